/*
 * Edits named presets as table rows and writes them to one ini section, with the name as key and
 * nine comma-separated fields as value. The constructor loads the rows, the buttons add, delete or
 * register them, and clicks in two of the columns open pickers. Edits stay in the table until
 * Register has checked the rows; names of deleted rows wait in deleted_ and leave the file only
 * then. The last row's name decides whether another row may be added, so updateAdd runs after
 * changes to the table.
 */
#include "frmDrawDlineSet.h"

#include "frmUtilSubColor.h"
#include "frmUtilSubLType.h"
#include "core/mdlGlobal.h"
#include "data/mdlZsh2.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemFile.h"
#include "settings/mdlSystemPath.h"
#include "sys/MessageService.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

const QString frmDrawDlineSet::kSection = QStringLiteral("LstDline");

namespace {

// ColName is the ini key. The other columns stand in the order of the stored fields, so field i
// belongs to column i + 1: field 6, the line type, is column 7. ColumnCount has to stay last.
enum Column { ColName, ColLeft, ColRight, ColCorner, ColR, ColClose, ColBase, ColLineType, ColColour, ColLayer, ColumnCount };
constexpr int kFields = 9;
// A colour cell shows a background and no text; its colour number is kept under this role for
// RowColour.
const int kColourRole = Qt::UserRole + 1;

// Cells of a row that was loaded with its name alone have no item; they read as empty text here
// and as unticked in checked().
QString cell(const QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* it = g->item(r, c);
    return it ? it->text() : QString();
}

void setText(QTableWidget* g, int r, int c, const QString& text) { g->setItem(r, c, new QTableWidgetItem(text)); }

void setCheck(QTableWidget* g, int r, int c, bool on)
{
    auto* it = new QTableWidgetItem;
    // ItemIsEditable is left out, so the cell can be ticked but takes no text.
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    g->setItem(r, c, it);
}

bool checked(const QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* it = g->item(r, c);
    return it && it->checkState() == Qt::Checked;
}

// Unpacks a colour stored with red in the low byte: 0x0000FF gives red 255, green 0, blue 0. A
// number outside 0 to 15 gives black.
QColor userColour(int k)
{
    const auto& c = mdlSystemFile::System().Colors;
    const quint32 v = k >= 0 && k < 16 ? c.UserColours[size_t(k)] : 0;
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

void setColour(QTableWidget* g, int r, int k)
{
    auto* it = new QTableWidgetItem;
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    it->setBackground(userColour(k));
    it->setData(kColourRole, k);
    g->setItem(r, ColColour, it);
}

// Names become ini keys and list entries: refuse what would break the key or the list.
bool badName(const QString& name)
{
    return name.contains(QLatin1Char('=')) || name.contains(QLatin1Char(',')) || name.startsWith(QLatin1Char('[')) ||
           name != name.trimmed();
}

// Returns false in all cases, so that a failed check in Register can show its message and leave in
// one statement.
bool say(const QString& text)
{
    psys::MessageBox(text, QStringLiteral("幅線設定"), psys::MB_OK);
    return false;
}

}  // namespace

frmDrawDlineSet::frmDrawDlineSet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDrawDlineSet"));
    setWindowTitle(QStringLiteral("幅線設定"));
    vaDouble = new QTableWidget(0, ColumnCount, this);
    vaDouble->setObjectName(QStringLiteral("vaDouble"));
    vaDouble->setHorizontalHeaderLabels({QStringLiteral("名称"), QStringLiteral("左幅(mm)"), QStringLiteral("右幅(mm)"),
                                         QStringLiteral("自動角取"), QStringLiteral("半径(mm)"), QStringLiteral("開閉"),
                                         QStringLiteral("基準線"), QStringLiteral("基準線線種"), QStringLiteral("基準線色"),
                                         QStringLiteral("基準線レイヤ")});
    vaDouble->verticalHeader()->hide();
    vaDouble->setMinimumWidth(760);
    const char* captions[4] = {"登録", "追加", "削除", "取消"};
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 4; ++i) {
        btnDouble[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        btnDouble[i]->setObjectName(QStringLiteral("btnDouble(%1)").arg(i));
        buttons->addWidget(btnDouble[i]);
    }
    auto* all = new QVBoxLayout(this);
    all->addWidget(vaDouble);
    all->addLayout(buttons);
    // The dialog closes only when Register succeeded; after a failed check the rows stay open for
    // correction.
    connect(btnDouble[0], &QPushButton::clicked, this, [this] {
        if (Register()) {
            mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false);
            accept();
        }
    });
    connect(btnDouble[1], &QPushButton::clicked, this, &frmDrawDlineSet::AddRow);
    connect(btnDouble[2], &QPushButton::clicked, this, &frmDrawDlineSet::DeleteRow);
    connect(btnDouble[3], &QPushButton::clicked, this, &frmDrawDlineSet::reject);
    connect(vaDouble, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column == ColLineType)
            PickLineType(row);
        else if (column == ColColour)
            PickColour(row);
    });
    // Typing a name into the last row enables the add button, and clearing it disables the button
    // again.
    connect(vaDouble, &QTableWidget::itemChanged, this, [this] { updateAdd(); });

    // The layer names as the layer lists offer them, the current-layer entry first.
    QComboBox layers;
    // The combo box serves just to collect its entries; AddRow takes the first of them when the
    // caller gave no layer.
    mdlZsh2::FillLayerCombo(&layers, 0, false);
    for (int i = 0; i < layers.count(); ++i)
        layers_ << layers.itemText(i);

    const QString ini = mdlSystemPath::SettingsIniPath();
    QStringList keys;
    mdlIniFile::GetIniKeyNames(ini, kSection, keys);
    // Keeps itemChanged quiet while rows are half built; updateAdd runs once after the loop
    // instead.
    const bool blocked = vaDouble->blockSignals(true);
    for (const QString& key : keys) {
        if (key.isEmpty())
            break;
        const int r = vaDouble->rowCount();
        vaDouble->insertRow(r);
        setText(vaDouble, r, ColName, key);
        const QStringList v = mdlIniFile::ReadIniValue(ini, kSection, key).split(QLatin1Char(','));
        // A value without exactly nine fields leaves a row that has just its name. Empty fields
        // count, so "1,2,0,,0,0,x,3,y" is complete. Register refuses an incomplete row until its
        // widths are typed in.
        if (v.size() != kFields)
            continue;
        setText(vaDouble, r, ColLeft, v[0]);
        setText(vaDouble, r, ColRight, v[1]);
        setCheck(vaDouble, r, ColCorner, v[2].trimmed() == QLatin1String("1"));
        setText(vaDouble, r, ColR, v[3]);
        setCheck(vaDouble, r, ColClose, v[4].trimmed() == QLatin1String("1"));
        setCheck(vaDouble, r, ColBase, v[5].trimmed() == QLatin1String("1"));
        setText(vaDouble, r, ColLineType, v[6]);
        // With an empty colour field the cell gets no item; RowColour then answers 0, and Register
        // writes that 0.
        if (!v[7].isEmpty())
            setColour(vaDouble, r, v[7].toInt());
        setText(vaDouble, r, ColLayer, v[8]);
    }
    vaDouble->blockSignals(blocked);
    if (vaDouble->rowCount() > 0)
        vaDouble->setCurrentCell(vaDouble->rowCount() - 1, ColName);
    updateAdd();
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);
}

void frmDrawDlineSet::updateAdd()
{
    const int n = vaDouble->rowCount();
    btnDouble[1]->setEnabled(n == 0 || !cell(vaDouble, n - 1, ColName).isEmpty());
}

int frmDrawDlineSet::RowColour(int row) const
{
    const QTableWidgetItem* it = vaDouble->item(row, ColColour);
    return it ? it->data(kColourRole).toInt() : 0;
}

void frmDrawDlineSet::AddRow()
{
    // Repeats the test of updateAdd, because this method is public and can be called without the
    // button.
    const int n = vaDouble->rowCount();
    if (n > 0 && cell(vaDouble, n - 1, ColName).isEmpty())
        return;
    // Without the block the first setText would run updateAdd on a row that is not finished.
    const bool blocked = vaDouble->blockSignals(true);
    vaDouble->insertRow(n);
    setText(vaDouble, n, ColName, QString());
    setText(vaDouble, n, ColLeft, gcLeft);
    setText(vaDouble, n, ColRight, gcRight);
    setCheck(vaDouble, n, ColCorner, gnCorner != 0);
    setText(vaDouble, n, ColR, gcR);
    setCheck(vaDouble, n, ColClose, gnClose != 0);
    setCheck(vaDouble, n, ColBase, gnBase != 0);
    setText(vaDouble, n, ColLineType, gcLineText);
    setColour(vaDouble, n, gnColor);
    setText(vaDouble, n, ColLayer, gcLayText.isEmpty() ? layers_.value(0) : gcLayText);
    vaDouble->blockSignals(blocked);
    vaDouble->setCurrentCell(n, ColName);
    updateAdd();
}

void frmDrawDlineSet::DeleteRow()
{
    const int r = vaDouble->currentRow();
    if (r < 0 || r >= vaDouble->rowCount())
        return;
    // The ini key stays in the file until Register, so a cancel undoes the deletion. A row without
    // a name has no key to remove.
    const QString name = cell(vaDouble, r, ColName);
    if (!name.isEmpty())
        deleted_ << name;
    vaDouble->removeRow(r);
    updateAdd();
}

bool frmDrawDlineSet::Register()
{
    const int n = vaDouble->rowCount();
    if (n == 0)
        return false;
    for (int r = 0; r < n; ++r)
        if (cell(vaDouble, r, ColName).isEmpty())
            return say(QStringLiteral("名前を入力してください"));
    // Each pair is compared once and case is ignored, so "A" and "a" count as the same name.
    for (int r = 0; r < n; ++r)
        for (int s = r + 1; s < n; ++s)
            if (cell(vaDouble, r, ColName).compare(cell(vaDouble, s, ColName), Qt::CaseInsensitive) == 0)
                return say(QStringLiteral("同じ名前があります"));
    for (int r = 0; r < n; ++r)
        if (badName(cell(vaDouble, r, ColName)))
            return say(QStringLiteral("名前に「=」「,」、先頭の「[」や前後の空白は使えません"));
    for (int r = 0; r < n; ++r) {
        if (cell(vaDouble, r, ColLeft).trimmed().isEmpty())
            return say(QStringLiteral("左幅の値を入れてください"));
        if (cell(vaDouble, r, ColRight).trimmed().isEmpty())
            return say(QStringLiteral("右幅の値を入れてください"));
        // The radius may stay empty as long as the corner box is not ticked.
        if (checked(vaDouble, r, ColCorner) && cell(vaDouble, r, ColR).trimmed().isEmpty())
            return say(QStringLiteral("半径の値を入れてください"));
    }
    const QString ini = mdlSystemPath::SettingsIniPath();
    bool ok = true;
    if (!deleted_.isEmpty()) {
        QStringList gone;
        // A name deleted and then entered again in another row must not be removed. The comparison
        // heeds case: after deleting "A" and adding "a", the key "A" is still removed. This runs
        // before the writing loop, so that the removal cannot take away a row just written.
        for (const QString& d : deleted_) {
            bool kept = false;
            for (int r = 0; r < n; ++r)
                kept = kept || cell(vaDouble, r, ColName) == d;
            if (!kept)
                gone << d;
        }
        ok = mdlZsh2::RemoveIniKeys(ini, kSection, gone);
    }
    for (int r = 0; ok && r < n; ++r) {
        // The order is the file format and must match the indices the constructor reads. Widths of
        // 50, a ticked corner and radius 10 give a value starting "50,50,1,10".
        const QStringList v{cell(vaDouble, r, ColLeft),
                            cell(vaDouble, r, ColRight),
                            QString::number(checked(vaDouble, r, ColCorner) ? 1 : 0),
                            cell(vaDouble, r, ColR),
                            QString::number(checked(vaDouble, r, ColClose) ? 1 : 0),
                            QString::number(checked(vaDouble, r, ColBase) ? 1 : 0),
                            cell(vaDouble, r, ColLineType),
                            QString::number(RowColour(r)),
                            cell(vaDouble, r, ColLayer)};
        ok = mdlIniFile::WriteIniValue(ini, kSection, cell(vaDouble, r, ColName), v.join(QLatin1Char(',')));
    }
    if (!ok)
        return say(QStringLiteral("幅線設定を保存できませんでした。"));
    // Cleared only after everything was written, so another try after a failure removes the names
    // again.
    deleted_.clear();
    return true;
}

// The table holds the name of a line type while the picker works with its number. The name is
// therefore looked up among types 0 to 32 before the picker opens, and the chosen number is turned
// back into a name afterwards. A name that is not found leaves the picker's own starting value.
void frmDrawDlineSet::PickLineType(int row)
{
    ::Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    // A global switch: it is set before the picker is built and taken back right after it closes,
    // ahead of the first return, so that other pickers are not affected.
    mdlGlobal::StandardLineTypesOnly() = true;
    frmUtilSubLType picker(this);
    const QString current = cell(vaDouble, row, ColLineType);
    for (int t = 0; pw && t <= 32; ++t) {
        int count = 0;
        std::vector<int> pitches;
        QString name;
        pw->Doc().GetLineTypeDef(t, count, pitches, name);
        if (!name.isEmpty() && name == current) {
            picker.gnSetLType = short(t);
            break;
        }
    }
    const short before = picker.gnSetLType;
    const QRect g = vaDouble->geometry();
    // 3240 / 15 places the picker 216 pixels left of the table's right edge, level with the top of
    // the dialog.
    picker.move(mapToGlobal(QPoint(g.right() - 3240 / 15, 0)));
    psys::runModal(&picker);
    mdlGlobal::StandardLineTypesOnly() = false;
    // A changed number counts as a choice even if the picker did not end with Accepted.
    if (picker.result() != QDialog::Accepted && picker.gnSetLType == before)
        return;
    QString name;
    if (pw) {
        int count = 0;
        std::vector<int> pitches;
        pw->Doc().GetLineTypeDef(picker.gnSetLType, count, pitches, name);
    }
    // Without a drawing, or for a type that has no name, the cell keeps its text.
    if (!name.isEmpty())
        setText(vaDouble, row, ColLineType, name);
}

void frmDrawDlineSet::PickColour(int row)
{
    frmUtilSubColor picker(this);
    const QRect g = vaDouble->geometry();
    picker.move(mapToGlobal(QPoint(g.right() - 3000 / 15, 0)));
    psys::runModal(&picker);
    // A negative number means that nothing was picked, and the cell stays as it is.
    if (picker.gnSetCol >= 0)
        setColour(vaDouble, row, picker.gnSetCol);
}
