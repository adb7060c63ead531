/*
 * Edits print widths in three grids and converts the whole dialog state to one comma-separated
 * record and back. The same record serves the last confirmed settings, the named sets and the
 * snapshot for cancel, so Record and ApplyRecord must agree on the field order. The mode only
 * decides which grids are enabled; the values of disabled grids are still recorded. The
 * constructor fills in defaults and then lays the stored record over them. Named sets are written
 * to the ini file at once, so cancelling the dialog does not undo them.
 */
#include "frmFilePrintLW.h"

#include "settings/mdlDialogSettings.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"
#include "core/mdlDrawingTable.h"
#include "data/mdlZsh2.h"
#include "core/mdlGlobal.h"
#include "plotweaver/Plotweaver.h"
#include "sys/MessageService.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kCurrent = QStringLiteral("CurrentPrintSetting");
// In this section each key is the name of a set and its value is a full record.
const QString kSets = QStringLiteral("LstPrintWidth");

QTableWidget* grid(int rows, QWidget* parent)
{
    auto* g = new QTableWidget(rows, 3, parent);
    g->verticalHeader()->hide();
    g->setHorizontalHeaderLabels({QStringLiteral("番号"), QString(), QStringLiteral("線巾(mm)")});
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 3; ++c) {
            auto* it = new QTableWidgetItem;
            // Only the width column is open to editing; the first two columns identify the row.
            if (c != 2)
                it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            // Every cell gets an item here, because setCell and Widths use the item of column 2
            // without testing for null.
            g->setItem(r, c, it);
        }
    return g;
}

void setCell(QTableWidget* g, int r, const QString& v)
{
    if (r < g->rowCount())
        g->item(r, 2)->setText(v);
}

}  // namespace

frmFilePrintLW::frmFilePrintLW(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFilePrintLW"));
    setWindowTitle(QStringLiteral("印刷線巾設定"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* top = new QVBoxLayout(this);
    auto* modes = new QHBoxLayout;
    optMode[0] = new QRadioButton(QStringLiteral("線色"), this);
    optMode[1] = new QRadioButton(QStringLiteral("線太"), this);
    modes->addWidget(optMode[0]);
    modes->addWidget(optMode[1]);
    modes->addWidget(new QLabel(QStringLiteral("点倍率:"), this));
    imPoint = new QLineEdit(this);
    modes->addWidget(imPoint);
    top->addLayout(modes);

    auto* grids = new QGridLayout;
    grids->addWidget(new QLabel(QStringLiteral("色:"), this), 0, 0);
    grids->addWidget(new QLabel(QStringLiteral("線太→線太（mm）:"), this), 0, 1);
    // The row counts 16, 12 and 3 fix the positions in the record: colour widths from field 2,
    // widths from 18, the check box at 30 and the last three from 31.
    vaCol = grid(16, this);
    vaW = grid(12, this);
    vaSelmW = grid(3, this);
    grids->addWidget(vaCol, 1, 0);
    grids->addWidget(vaW, 1, 1);
    auto* selm = new QVBoxLayout;
    chkSelm = new QCheckBox(QStringLiteral("配管器具"), this);
    selm->addWidget(chkSelm);
    selm->addWidget(vaSelmW);
    grids->addLayout(selm, 1, 2);
    top->addLayout(grids);

    auto* sets = new QHBoxLayout;
    lstName = new QListWidget(this);
    imName = new QLineEdit(this);
    auto* add = new QPushButton(QStringLiteral("追加"), this);
    auto* upd = new QPushButton(QStringLiteral("更新"), this);
    auto* del = new QPushButton(QStringLiteral("削除"), this);
    auto* setButtons = new QVBoxLayout;
    setButtons->addWidget(imName);
    setButtons->addWidget(add);
    setButtons->addWidget(upd);
    setButtons->addWidget(del);
    sets->addWidget(lstName);
    sets->addLayout(setButtons);
    top->addLayout(sets);
    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    auto* ok = new QPushButton(QStringLiteral("確定"), this);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    top->addLayout(buttons);

    for (int r = 0; r < 16; ++r) {
        vaCol->item(r, 0)->setText(QString::number(r));
        Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
        const quint32 rgb = pw ? quint32(pw->Doc().PaletteColor(r)) : 0;
        // QRgb also holds red in the high byte, so the palette value needs no swap of red and
        // blue.
        vaCol->item(r, 1)->setBackground(QColor(QRgb(rgb & 0xFFFFFF)));
        setCell(vaCol, r, QStringLiteral("1"));
    }
    for (int r = 0; r < 12; ++r) {
        vaW->item(r, 0)->setText(QString::number(r + 1));
        vaW->item(r, 1)->setText(QString::number(r + 1));
        setCell(vaW, r, QString::number(r + 1));
    }
    const QString selmNames[3] = {QStringLiteral("配管"), QStringLiteral("器具"), QStringLiteral("桝")};
    for (int r = 0; r < 3; ++r) {
        vaSelmW->item(r, 0)->setText(selmNames[r]);
        setCell(vaSelmW, r, QString::number(r + 1));
    }
    chkSelm->setChecked(false);
    // The pipe, fixture and sump widths belong to print drawings only.
    const bool printDrawing = mdlDrawingTable::CurrentDrawingKind() == mdlDrawingTable::KindPrint;
    // Hiding affects the display only. Record still writes these fields for other kinds of
    // drawing, so the layout stays the same.
    chkSelm->setVisible(printDrawing);
    vaSelmW->setVisible(printDrawing);
    optMode[0]->setChecked(true);
    imPoint->setText(QStringLiteral("1"));
    fillNames();

    // One connection covers both modes, since the buttons exclude each other and the first one
    // toggles on either change.
    connect(optMode[0], &QRadioButton::toggled, this, [this] { modeChanged(); });
    connect(lstName, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
        // The name is copied to the edit box so that 更新 writes back to the set just loaded. The
        // loaded widths become the current settings only through cmdOk.
        imName->setText(it->text());
        ApplyRecord(mdlIniFile::ReadIniValue(mdlSystemPath::SettingsIniPath(), kSets, it->text()));
    });
    connect(add, &QPushButton::clicked, this, [this] { cmdAdd(false); });
    connect(upd, &QPushButton::clicked, this, [this] { cmdAdd(true); });
    connect(del, &QPushButton::clicked, this, [this] { cmdDelete(); });
    connect(ok, &QPushButton::clicked, this, [this] { cmdOk(); });
    connect(cancel, &QPushButton::clicked, this, [this] { cmdCancel(); });

    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);
    ApplyRecord(mdlIniFile::ReadIniValue(mdlSystemPath::SettingsIniPath(), kCurrent, QStringLiteral("LineWidth")));
    // ApplyRecord returns early on an empty or short record, and the default mode was checked
    // before the signal was connected. This call sets the enabled state of the grids in those
    // cases.
    modeChanged();
}

frmFilePrintLW::~frmFilePrintLW() = default;

// An empty cell still yields an empty field, which keeps later fields in their places. The text is
// trimmed but not tested for being a number.
QStringList frmFilePrintLW::Widths(const QTableWidget* g)
{
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r)
        out << g->item(r, 2)->text().trimmed();
    return out;
}

// Text that is not a number gives 0.
double frmFilePrintLW::PointScale() const { return imPoint->text().toDouble(); }

QString frmFilePrintLW::Record() const
{
    QStringList f;
    f << (optMode[1]->isChecked() ? QStringLiteral("1") : QStringLiteral("0")) << imPoint->text().trimmed();
    f << Widths(vaCol) << Widths(vaW);
    f << (chkSelm->isChecked() ? QStringLiteral("1") : QStringLiteral("0")) << Widths(vaSelmW);
    return f.join(QLatin1Char(','));
}

void frmFilePrintLW::ApplyRecord(const QString& record)
{
    if (record.trimmed().isEmpty())
        return;
    const QStringList f = record.split(QLatin1Char(','));
    // A shorter record is dropped whole rather than applied in part. The highest index read
    // without a further test is 18 + 11 = 29, so 30 fields are the least that will do.
    if (f.size() < 30)
        return;
    optMode[f[0].trimmed() == QLatin1String("1") ? 1 : 0]->setChecked(true);
    imPoint->setText(f[1].trimmed());
    for (int r = 0; r < 16; ++r)
        setCell(vaCol, r, f[2 + r].trimmed());
    for (int r = 0; r < 12; ++r)
        setCell(vaW, r, f[18 + r].trimmed());
    if (f.size() > 30) {
        chkSelm->setChecked(f[30].trimmed() == QLatin1String("1"));
        // The value call gives an empty string past the end, so a record cut off after the check
        // box clears these widths instead of reading out of range.
        for (int r = 0; r < 3; ++r)
            setCell(vaSelmW, r, f.value(31 + r).trimmed());
    } else {
        chkSelm->setChecked(false);
        for (int r = 0; r < 3; ++r)
            setCell(vaSelmW, r, QString::number(r + 1));
    }
    modeChanged();
}

void frmFilePrintLW::KeepDefData() { snapshot_ = Record(); }

// Colour mode opens the colour grid alone; the other mode opens the width grid and the pipe and
// fixture group.
void frmFilePrintLW::modeChanged()
{
    const bool byColour = optMode[0]->isChecked();
    vaCol->setEnabled(byColour);
    vaW->setEnabled(!byColour);
    vaSelmW->setEnabled(!byColour);
    chkSelm->setEnabled(!byColour);
}

void frmFilePrintLW::fillNames()
{
    // Clearing the list also drops the selection, so after an addition or a deletion a set has to
    // be clicked again before it can be deleted.
    lstName->clear();
    QStringList names;
    const int n = mdlIniFile::GetIniKeyNames(mdlSystemPath::SettingsIniPath(), kSets, names);
    for (int i = 0; i < n; ++i)
        lstName->addItem(names[i]);
}

// Both buttons store the present grids under the typed name, and the flag changes only the prompt
// for an empty name. A name already in the section gets the new record.
void frmFilePrintLW::cmdAdd(bool update)
{
    const QString name = imName->text().trimmed();
    if (name.isEmpty()) {
        psys::MessageBox(update ? QStringLiteral("更新を行う名称を選択してください") : QStringLiteral("追加する名称を入力してください"),
                         QApplication::applicationName(), psys::MB_OK);
        return;
    }
    mdlIniFile::WriteIniValue(mdlSystemPath::SettingsIniPath(), kSets, name, Record());
    fillNames();
}

void frmFilePrintLW::cmdDelete()
{
    QListWidgetItem* it = lstName->currentItem();
    // A list can have a current item that is not selected, so both are tested before anything is
    // removed.
    if (it && it->isSelected())
        mdlZsh2::RemoveIniKeys(mdlSystemPath::SettingsIniPath(), kSets, {it->text()});
    fillNames();
}

void frmFilePrintLW::cmdOk()
{
    gnRet = 1;
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false);
    // This is the key the constructor reads, so the next dialog starts from these values.
    mdlIniFile::WriteIniValue(mdlSystemPath::SettingsIniPath(), kCurrent, QStringLiteral("LineWidth"), Record());
    accept();
}

void frmFilePrintLW::cmdCancel()
{
    // A record always contains commas, so an empty snapshot can only mean that KeepDefData has not
    // run, and the fields then stay as edited.
    if (!snapshot_.isEmpty())
        ApplyRecord(snapshot_);
    reject();
}
