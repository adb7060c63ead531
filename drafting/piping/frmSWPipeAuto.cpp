/*
 * Edits the stored rows of automatic piping parts as two tables, one per route kind, and reads and
 * writes them as comma-separated lines of an ini file. One table is shown at a time, and the
 * fields below it exchange values with its current row through CopyGridRow, in a direction set by
 * the mode. flags_ holds one entry per row for both tables and decides whether a row is handled as
 * a sump or as a pipe. Handlers do nothing until loaded_ is set at the end of construction. Edits
 * stay in the tables until SaveGrids, which checks both tables before it writes.
 */
#include "frmSWPipeAuto.h"

#include "mdlPipeAutoSettings.h"

#include "bars/mdlPanelRecords.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlToolboxCatalog.h"
#include "sys/MessageService.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const QString kSection = QStringLiteral("設定");
constexpr int kColumns = 21;  // column 0 unused; the file's columns 1 to 20

// Blanks around the text are trimmed first, so padded cells read from the file still count as
// numbers.
bool num(const QString& t, double& v) { return mdlPanelRecords::IsNumber(t.trimmed(), v); }
}  // namespace

frmSWPipeAuto::frmSWPipeAuto(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSWPipeAuto"));
    setWindowTitle(QStringLiteral("部品配置基本情報の設定"));
    setModal(true);
    // Must be known before the controls are built: the row count, the captions, the default flags
    // and the name lists depend on it.
    sewer_ = mdlSystemPath::WorkKind() == mdlSystemPath::WorkSewer;

    auto* top = new QVBoxLayout(this);
    frmType_ = new QGroupBox(QStringLiteral("路線の種類"), this);
    auto* tl = new QHBoxLayout(frmType_);
    const QString names[2][2] = {{QStringLiteral("給水"), QStringLiteral("給湯")},
                                 {QStringLiteral("汚水"), QStringLiteral("雨水")}};
    for (int i = 0; i < 2; ++i) {
        optType_[i] = new QRadioButton(names[sewer_ ? 1 : 0][i], frmType_);
        tl->addWidget(optType_[i]);
        // clicked is emitted for user clicks but not for setChecked, so code that sets the option
        // itself has to call ShowRouteKind afterwards, as SetRouteKind does.
        connect(optType_[i], &QRadioButton::clicked, this, [this] { ShowRouteKind(); });
    }
    optType_[0]->setChecked(true);
    top->addWidget(frmType_);

    const int rows = sewer_ ? 6 : 2;
    const QStringList captions =
        sewer_ ? QStringList{QStringLiteral("起点桝"), QStringLiteral("中間桝"), QStringLiteral("接続桝の手前"),
                             QStringLiteral("接続桝"), QStringLiteral("屋外管"), QStringLiteral("枝管")}
               : QStringList{QStringLiteral("屋外管"), QStringLiteral("枝管")};
    // Default flags: sewer work gives 1,1,1,1,0,0 (four sump rows, then two pipe rows) and other
    // work gives 0,0. LoadGrids replaces them with the flags stored in the file.
    flags_.assign(rows, 0);
    for (int r = 0; r < rows; ++r)
        flags_[r] = sewer_ && r < 4 ? 1 : 0;
    for (int g = 0; g < 2; ++g) {
        grids_[g] = new QTableWidget(rows, kColumns, this);
        grids_[g]->setColumnHidden(0, true);
        grids_[g]->setSelectionMode(QAbstractItemView::SingleSelection);
        for (int r = 0; r < rows; ++r) {
            // Cells need an item from the start, because setCell silently skips a cell without
            // one.
            for (int c = 0; c < kColumns; ++c)
                grids_[g]->setItem(r, c, new QTableWidgetItem());
            setCell(g, r, 2, captions[r]);
        }
        grids_[g]->setCurrentCell(0, 1);
        // The mouse press has already made the row current when cellClicked arrives, so
        // MarkClicked can work on the current row and needs no row argument.
        connect(grids_[g], &QTableWidget::cellClicked, this, [this, g](int, int c) {
            if (c == 1)
                MarkClicked(g);
        });
        connect(grids_[g], &QTableWidget::currentCellChanged, this, [this, g] { activeRowChanged(g); });
        top->addWidget(grids_[g]);
    }
    top->addWidget(new QLabel(QStringLiteral("（属性尺単位：mm）"), this));
    chkGetData_ = new QCheckBox(QStringLiteral("行選択で入力欄に反映"), this);
    chkGetData_->setChecked(true);
    top->addWidget(chkGetData_);

    auto* fields = new QHBoxLayout;
    auto* pipeBox = new QGroupBox(this);
    auto* pl = new QGridLayout(pipeBox);
    lstPipe_ = new QListWidget(pipeBox);
    pl->addWidget(lstPipe_, 0, 0, 1, 3);
    const QString pipeCaps[3] = {QStringLiteral("口径"), QStringLiteral("高さ"), QStringLiteral("勾配")};
    const QString pipeUnits[3] = {QStringLiteral("mm"), QStringLiteral("mm"), QStringLiteral("％")};
    for (int i = 0; i < 3; ++i) {
        txtPipe_[i] = new QLineEdit(QStringLiteral("0"), pipeBox);
        pl->addWidget(new QLabel(pipeCaps[i], pipeBox), i + 1, 0);
        pl->addWidget(txtPipe_[i], i + 1, 1);
        pl->addWidget(new QLabel(pipeUnits[i], pipeBox), i + 1, 2);
    }
    cmdUpdatePipe_ = new QPushButton(QStringLiteral("更新"), pipeBox);
    pl->addWidget(cmdUpdatePipe_, 4, 1);
    fields->addWidget(pipeBox);

    frame2_ = new QGroupBox(QStringLiteral("桝属性"), this);
    auto* sl = new QGridLayout(frame2_);
    lstSump_ = new QListWidget(frame2_);
    sl->addWidget(lstSump_, 0, 0, 1, 3);
    const QString sumpCaps[8] = {QStringLiteral("桝口径"), QStringLiteral("桝深"), QStringLiteral("地盤高"),
                                 QStringLiteral("土被り"), QStringLiteral("泥溜"), QStringLiteral("封水深"),
                                 QStringLiteral("落差(ｽﾃｯﾌﾟ)"), QStringLiteral("倍率")};
    for (int i = 0; i < 8; ++i) {
        // The last box is a multiplier and starts at 1; the other seven are lengths and start at
        // 0.
        txtSump_[i] = new QLineEdit(i == 7 ? QStringLiteral("1") : QStringLiteral("0"), frame2_);
        sl->addWidget(new QLabel(sumpCaps[i], frame2_), i + 1, 0);
        sl->addWidget(txtSump_[i], i + 1, 1);
        sl->addWidget(new QLabel(i == 7 ? QStringLiteral("倍") : QStringLiteral("mm"), frame2_), i + 1, 2);
    }
    auto* trap = new QGroupBox(QStringLiteral("トラップ種類"), frame2_);
    auto* trl = new QHBoxLayout(trap);
    trapGroup_ = new QButtonGroup(this);
    const QString traps[7] = {QStringLiteral("無し"), QStringLiteral("1L型"), QStringLiteral("2L型"),
                              QStringLiteral("J型"),  QStringLiteral("T型"),  QStringLiteral("V型"),
                              QStringLiteral("P型")};
    for (int i = 0; i < 7; ++i) {
        optTrap_[i] = new QRadioButton(traps[i], trap);
        // The button id equals the array index, so checkedId can go straight into column 12 and
        // come back as an index into optTrap_.
        trapGroup_->addButton(optTrap_[i], i);
        trl->addWidget(optTrap_[i]);
    }
    optTrap_[0]->setChecked(true);
    sl->addWidget(trap, 9, 0, 1, 3);
    cmdUpdateSump_ = new QPushButton(QStringLiteral("更新"), frame2_);
    sl->addWidget(cmdUpdateSump_, 10, 1);
    fields->addWidget(frame2_);
    // Outside sewer work the whole box is disabled, which also keeps its update button disabled
    // whatever activeRowChanged sets on it.
    frame2_->setEnabled(sewer_);
    top->addLayout(fields);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("確定"), this);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    // The dialog stays open when SaveGrids refuses, so the missing rows can still be filled in.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (SaveGrids())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Both update buttons make the same call; CopyGridRow picks the pipe or the sump fields from
    // the flag of the current row.
    connect(cmdUpdatePipe_, &QPushButton::clicked, this, [this] { CopyGridRow(visibleGrid(), 1); });
    connect(cmdUpdateSump_, &QPushButton::clicked, this, [this] { CopyGridRow(visibleGrid(), 1); });

    // The order matters: ShowRouteKind fills the lists from the names gathered here, and it needs
    // loaded_ to be true, or activeRowChanged would return without filling the fields from the
    // current row.
    BuildNameLists();
    mdlDialogSettings::ManageDialogSettings(true, this, windowTitle(), true, false, false);
    LoadGrids();
    loaded_ = true;
    highlight(0);
    highlight(1);
    ShowRouteKind();
}

frmSWPipeAuto::~frmSWPipeAuto()
{
    mdlDialogSettings::ManageDialogSettings(false, this, windowTitle(), true, false, false);
}

QString frmSWPipeAuto::cell(int g, int r, int c) const
{
    const QTableWidgetItem* it = grids_[g]->item(r, c);
    return it ? it->text() : QString();
}

void frmSWPipeAuto::setCell(int g, int r, int c, const QString& text)
{
    if (QTableWidgetItem* it = grids_[g]->item(r, c))
        it->setText(text);
}

void frmSWPipeAuto::BuildNameLists()
{
    for (const mdlToolboxCatalog::CatalogEntry& e : mdlToolboxCatalog::Catalog(mdlSystemPath::WorkKind())) {
        mdlToolboxCatalog::CatalogOption o;
        if (!mdlToolboxCatalog::FindCatalogEntry(e.Name, o))
            continue;
        // The option field that splits the names by route kind is number 4 for sewer work and 13
        // otherwise. The text "1" puts the entry in the second list, anything else in the first.
        const int k = mdlPanelRecords::OptionText(o, sewer_ ? 4 : 13) == QStringLiteral("1") ? 1 : 0;
        // Kind 0 entries are pipes in either work kind. The contains tests drop repeated names and
        // keep the catalog order.
        if (e.Kind == 0 && !pipeNames_[k].contains(e.Name))
            pipeNames_[k] << e.Name;
        else if (sewer_ && e.Kind != 0 && e.CommandNumber == 1200 && !sumpNames_[k].contains(e.Name))
            sumpNames_[k] << e.Name;
    }
}

int frmSWPipeAuto::RouteKind() const { return optType_[1]->isChecked() ? 1 : 0; }

void frmSWPipeAuto::SetRouteKind(int kind)
{
    optType_[kind == 1 ? 1 : 0]->setChecked(true);
    ShowRouteKind();
}

// isVisibleTo asks whether the table would show if the dialog did, so the answer is also right
// before the dialog is on screen.
int frmSWPipeAuto::visibleGrid() const { return grids_[1]->isVisibleTo(this) ? 1 : 0; }

void frmSWPipeAuto::LoadGrids()
{
    const QString path = mdlPipeAutoSettings::SettingsFilePath();
    // Without a file the tables keep their captions and blank cells, and the first route kind
    // stays chosen.
    if (!QFileInfo::exists(path))
        return;
    const QString type = mdlIniFile::ReadIniValue(path, kSection, QStringLiteral("TYPE"));
    if (!type.isEmpty())
        optType_[type.trimmed() == QStringLiteral("1") ? 1 : 0]->setChecked(true);
    const int rows = int(flags_.size());
    for (int g = 0; g < 2; ++g)
        for (int r = 0; r < rows; ++r) {
            // The table counts from 0 and the row from 1 in the key, so "1_3" is the third row of
            // the second table.
            const QString v = mdlIniFile::ReadIniValue(path, kSection, QStringLiteral("%1_%2").arg(g).arg(r + 1));
            const QStringList f = v.split(QLatin1Char(','));
            if (v.isEmpty() || f.size() <= 1)
                continue;
            // Field 0 is the row flag and field n goes to column n. For "0,1,A,B,20,-300,2" the
            // flag is 0, column 1 is 1, column 3 is B and columns 4 to 6 are 20, -300 and 2. Text
            // that is no number gives flag 0.
            flags_[r] = short(f[0].trimmed().toInt());
            // Both bounds are needed: a short line leaves the remaining cells as they are, and
            // surplus fields are ignored.
            for (int c = 1; c < kColumns && c < f.size(); ++c)
                setCell(g, r, c, f[c]);
        }
}

bool frmSWPipeAuto::SaveGrids()
{
    // First pass over both tables, the hidden one included. Column 1 must hold a number other than
    // 0; checking everything before the first write keeps a refused save from leaving a
    // half-updated file.
    const int rows = int(flags_.size());
    for (int g = 0; g < 2; ++g)
        for (int r = 0; r < rows; ++r) {
            double d = 0;
            if (!num(cell(g, r, 1), d) || d == 0) {
                psys::MessageBox(QStringLiteral("全ての部品が登録されていません"), QStringLiteral("自動配管設定"),
                                 psys::MB_OK | psys::MB_ICONEXCLAMATION);
                return false;
            }
        }
    const QString path = mdlPipeAutoSettings::SettingsFilePath();
    mdlIniFile::WriteIniValue(path, kSection, QStringLiteral("TYPE"), RouteKind() == 1 ? "1" : "0");
    for (int g = 0; g < 2; ++g)
        for (int r = 0; r < rows; ++r) {
            QString v = QString::number(flags_[r]);
            // Blank columns are written too, so a line has 21 fields and the positions match those
            // LoadGrids expects.
            for (int c = 1; c < kColumns; ++c)
                v += QLatin1Char(',') + cell(g, r, c);
            mdlIniFile::WriteIniValue(path, kSection, QStringLiteral("%1_%2").arg(g).arg(r + 1), v);
        }
    return true;
}

void frmSWPipeAuto::ShowRouteKind()
{
    const int k = RouteKind();
    grids_[k]->setVisible(true);
    grids_[1 - k]->setVisible(false);
    lstPipe_->clear();
    lstPipe_->addItems(pipeNames_[k]);
    lstSump_->clear();
    lstSump_->addItems(sumpNames_[k]);
    // A first item is selected so that currentItem is not null when CopyGridRow reads the list.
    // The call to activeRowChanged comes last, because the name stored in the row must win over
    // this default.
    if (lstPipe_->count())
        lstPipe_->setCurrentRow(0);
    if (lstSump_->count())
        lstSump_->setCurrentRow(0);
    activeRowChanged(k);
}

void frmSWPipeAuto::highlight(int g)
{
    // With no current row this is -1, which matches no row, and the table turns white throughout.
    const int row = grids_[g]->currentRow();
    for (int r = 0; r < grids_[g]->rowCount(); ++r)
        for (int c = 0; c < kColumns; ++c)
            if (QTableWidgetItem* it = grids_[g]->item(r, c))
                it->setBackground(r == row ? QColor(192, 255, 255) : QColor(Qt::white));
}

void frmSWPipeAuto::activeRowChanged(int g)
{
    if (!loaded_)
        return;
    highlight(g);
    if (chkGetData_->isChecked())
        CopyGridRow(g, 0);
    // No current row counts as row 0 here, so exactly one of the two update buttons is switched
    // on.
    const int r = std::max(0, grids_[g]->currentRow());
    const bool sump = r < int(flags_.size()) && flags_[r] != 0;
    cmdUpdateSump_->setEnabled(sump);
    cmdUpdatePipe_->setEnabled(!sump);
}

void frmSWPipeAuto::MarkClicked(int g)
{
    // Write first, then refresh: activeRowChanged may copy the row back into the fields, which
    // would discard what was typed if it ran before this.
    CopyGridRow(g, 1);
    activeRowChanged(g);
}

void frmSWPipeAuto::CopyGridRow(int g, int mode)
{
    if (!loaded_)
        return;
    const int r = grids_[g]->currentRow();
    if (r < 0 || r >= int(flags_.size()))
        return;
    const bool sump = flags_[r] != 0;
    // Column 1 is the registration mark. Text that is no number counts as 0, meaning not
    // registered.
    double d = 0;
    if (!num(cell(g, r, 1), d))
        d = 0;
    // Row 0 is chosen first as the fallback, so a stored name that is no longer in the list ends
    // on the first item and not on the previous row's choice.
    auto select = [](QListWidget* list, const QString& text) {
        if (list->count())
            list->setCurrentRow(0);
        const auto found = list->findItems(text, Qt::MatchExactly);
        if (!found.isEmpty())
            list->setCurrentItem(found.first());
    };
    if (mode == 0) {
        // An unregistered row leaves the fields untouched, so values typed for one row can be
        // carried to the next.
        if (d == 0)
            return;
        double v = 0;
        if (sump) {
            select(lstSump_, cell(g, r, 3));
            // Sump rows keep the name in column 3, the eight values in columns 4 to 11 and the
            // trap number in column 12. Pipe rows use column 3 and columns 4 to 6.
            for (int i = 0; i < 8; ++i)
                txtSump_[i]->setText(num(cell(g, r, 4 + i), v) ? QString::number(v) : QStringLiteral("0"));
            // Stored 7 stands for no trap button checked, as written below; it fails the range
            // test and leaves the buttons as they are.
            if (num(cell(g, r, 12), v) && v >= 0 && v < 7)
                optTrap_[int(v)]->setChecked(true);
        } else {
            select(lstPipe_, cell(g, r, 3));
            for (int i = 0; i < 3; ++i)
                txtPipe_[i]->setText(num(cell(g, r, 4 + i), v) ? QString::number(v) : QStringLiteral("0"));
        }
        return;
    }
    // Texts holding a comma cannot be stored in the file's unquoted rows.
    auto clean = [](QString t) { return t.remove(QLatin1Char(',')); };
    // An unregistered row gets blanks, so writing to it clears its values. In a registered row
    // "150" stays "150" and text that is no number becomes "0".
    auto value = [&](QLineEdit* box) {
        double v = 0;
        return d == 0 ? QString() : (num(box->text(), v) ? QString::number(v) : QStringLiteral("0"));
    };
    if (sump) {
        setCell(g, r, 3, d != 0 && lstSump_->currentItem() ? clean(lstSump_->currentItem()->text()) : QString());
        for (int i = 0; i < 8; ++i)
            setCell(g, r, 4 + i, value(txtSump_[i]));
        const int t = trapGroup_->checkedId();
        setCell(g, r, 12, d == 0 ? QString() : QString::number(t < 0 ? 7 : t));
    } else {
        setCell(g, r, 3, d != 0 && lstPipe_->currentItem() ? clean(lstPipe_->currentItem()->text()) : QString());
        for (int i = 0; i < 3; ++i)
            setCell(g, r, 4 + i, value(txtPipe_[i]));
    }
}
