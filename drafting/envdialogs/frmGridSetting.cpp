/*
 * Runs one dialog body in three variants and moves grid data between the preset table, the entry
 * boxes, the system settings and the active drawing. The constructor fills the table from the
 * stored presets, then takes the switches from the settings (Editor) or the boxes and switches
 * from the drawing (the other two). Table edits reach the settings through StoreRows, called by
 * Register, by accept in the Editor and by ApplyBoxes in the Initial variant. The boxes reach the
 * drawing through ApplyBoxes, and a refused value there keeps the dialog open.
 */
#include "frmGridSetting.h"

#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"
#include "data/mdlZsh2.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlSystemFile.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlSystemSettings.h"
#include "sys/MessageService.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

// These two texts are data as well as captions: the kind cells hold them, and CopyRowToBoxes and
// StoreRows compare cells with kTwoD. The settings hold "1" or "0" instead.
const QString kTwoD = QStringLiteral("２次元");
const QString kThreeD = QStringLiteral("３次元");
// The order must match the header labels set in the constructor, and ColumnCount must stay last
// because it sizes the table.
enum Column { ColSelect, ColName, ColX, ColY, ColSplit, ColKind, ColAngle, ColumnCount };

// The whole trimmed text must be one finite number: "2.5" passes, while "", "2mm" and "inf" return
// false. v can be overwritten even then, so use it only after true.
bool number(const QString& text, double& v)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    v = t.toDouble(&ok);
    return ok && std::isfinite(v);
}

// A cell without an item reads as empty text. Rows made by AddRow have such cells until the user
// types in them.
QString cell(QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* it = g->item(r, c);
    return it ? it->text() : QString();
}

void setCell(QTableWidget* g, int r, int c, const QString& text)
{
    auto* it = new QTableWidgetItem(text);
    g->setItem(r, c, it);
}

void refuse(const QString& text)
{
    psys::MessageBox(text, QStringLiteral("グリッド設定"), psys::MB_ICONWARNING);
}

}  // namespace

// The order inside matters: widgets first, then connections, then fillRows, and only then
// CopyRowToBoxes, which needs the rows to exist. itemChanged is already connected when the rows
// are filled, so fillRows blocks the table's signals.
frmGridSettingBase::frmGridSettingBase(Variant variant, QWidget* parent) : QDialog(parent), variant_(variant)
{
    setObjectName(variant == Editor ? QStringLiteral("frmGridSetting")
                                    : variant == MainWindow ? QStringLiteral("frmGridSetting2") : QStringLiteral("frmGridSetting3"));
    setWindowTitle(variant == Initial ? QStringLiteral("方眼初期設定") : QStringLiteral("方眼設定"));
    vaGridList = new QTableWidget(0, ColumnCount, this);
    vaGridList->setObjectName(QStringLiteral("vaGridList"));
    vaGridList->setHorizontalHeaderLabels({QStringLiteral("選択"), QStringLiteral("名称"),
                                           variant == Editor ? QStringLiteral("サイズ横(mm)") : QStringLiteral("横(mm)"),
                                           variant == Editor ? QStringLiteral("サイズ縦(mm)") : QStringLiteral("縦(mm)"),
                                           QStringLiteral("分割数"), QStringLiteral("種類"), QStringLiteral("角度(°)")});
    vaGridList->verticalHeader()->hide();
    vaGridList->setSelectionBehavior(QAbstractItemView::SelectRows);
    vaGridList->setMinimumWidth(520);

    auto* boxes = new QGridLayout;
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setFixedWidth(70);
        return e;
    };
    txtX = edit("txtX");
    txtY = edit("txtY");
    txtSplit = edit("txtSplit");
    txtAng = edit("txtAng");
    boxes->addWidget(new QLabel(QStringLiteral("横(mm)"), this), 0, 0);
    boxes->addWidget(txtX, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("縦(mm)"), this), 0, 2);
    boxes->addWidget(txtY, 0, 3);
    boxes->addWidget(new QLabel(QStringLiteral("分割数"), this), 1, 0);
    boxes->addWidget(txtSplit, 1, 1);
    boxes->addWidget(new QLabel(QStringLiteral("角度"), this), 1, 2);
    boxes->addWidget(txtAng, 1, 3);
    // Both radio buttons have the dialog as parent, so Qt treats them as one exclusive pair
    // without a button group.
    optType[0] = new QRadioButton(kTwoD, this);
    optType[1] = new QRadioButton(kThreeD, this);
    ckGridOpt[0] = new QCheckBox(QStringLiteral("スナップ"), this);
    ckGridOpt[1] = new QCheckBox(QStringLiteral("表示"), this);
    for (int i = 0; i < 2; ++i) {
        optType[i]->setObjectName(QStringLiteral("optType(%1)").arg(i));
        ckGridOpt[i]->setObjectName(QStringLiteral("ckGridOpt(%1)").arg(i));
        boxes->addWidget(optType[i], 2, i);
        boxes->addWidget(ckGridOpt[i], 3, i);
    }
    // Gives the pair a defined state even when no drawing is open and ReadActiveGrid returns
    // early.
    optType[0]->setChecked(true);
    auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    cmdApplyRow = button("cmdApplyRow", QStringLiteral("反映"));
    cmdAdd = button("cmdAdd", QStringLiteral("追　加"));
    cmdDelete = button("cmdDelete", QStringLiteral("削　除"));
    cmdRegister = button("cmdRegister", QStringLiteral("登　録"));
    cmdOK = button("cmdOK", QStringLiteral("確　定"));
    cmdCancel = button("cmdCancel", QStringLiteral("取　消"));
    boxes->addWidget(cmdApplyRow, 4, 0);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdDelete, cmdRegister})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* top = new QHBoxLayout;
    top->addWidget(vaGridList);
    top->addLayout(boxes);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(buttons);
    if (variant == Editor) {
        // The editor keeps presets and the default switches only.
        for (QWidget* w : std::initializer_list<QWidget*>{txtX, txtY, txtSplit, txtAng, optType[0], optType[1], cmdApplyRow})
            w->hide();
        // The captions have no members, so they are found by type. A label added to the dialog
        // above this point would be hidden in the Editor as well.
        for (QLabel* l : findChildren<QLabel*>())
            l->hide();
    }

    connect(cmdAdd, &QPushButton::clicked, this, &frmGridSettingBase::AddRow);
    connect(cmdDelete, &QPushButton::clicked, this, &frmGridSettingBase::DeleteRow);
    connect(cmdRegister, &QPushButton::clicked, this, &frmGridSettingBase::Register);
    connect(cmdOK, &QPushButton::clicked, this, &frmGridSettingBase::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &frmGridSettingBase::reject);
    connect(cmdApplyRow, &QPushButton::clicked, this, [this] { CopyRowToBoxes(vaGridList->currentRow()); });
    // Makes the ticks behave like a radio group. Unticking is not handled, so it is possible that
    // no row is ticked; StoreRows then keeps the earlier selected index.
    connect(vaGridList, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (it->column() == ColSelect && it->checkState() == Qt::Checked)
            tickOnly(it->row());
    });
    // In the Initial variant a click on a row is enough to load the boxes; the other variants
    // leave that to cmdApplyRow. copying_ stops a click signal raised during the copy from
    // starting another one.
    connect(vaGridList, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (variant_ == Initial && !copying_) {
            copying_ = true;
            CopyRowToBoxes(row);
            copying_ = false;
        }
    });

    fillRows();
    const auto& grid = mdlSystemFile::System().Grid;
    if (variant == Editor) {
        ckGridOpt[0]->setChecked(grid.Snap != 0);
        ckGridOpt[1]->setChecked(grid.Display != 0);
    } else {
        // The drawing's grid goes in first. In the Initial variant the selected preset then
        // replaces sizes, divisions, kind and angle, while the snap and display switches remain
        // those of the drawing. With a selected index outside the table the drawing's values stay.
        ReadActiveGrid();
        if (variant == Initial)
            CopyRowToBoxes(mdlSystemSettings::Values().GridSelected);
    }
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);
}

void frmGridSettingBase::fillRows()
{
    const auto& presets = mdlSystemFile::System().Grid.Presets;
    const int selected = mdlSystemSettings::Values().GridSelected;
    // Setting a tick below would otherwise reach tickOnly through itemChanged. The earlier
    // blocking state is restored at the end instead of being forced to false.
    const bool blocked = vaGridList->blockSignals(true);
    vaGridList->setRowCount(int(presets.size()));
    for (int r = 0; r < presets.size(); ++r) {
        const auto& p = presets[r];
        auto* tick = new QTableWidgetItem;
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        // The Initial variant starts with no tick, so storing its rows changes the selected preset
        // only after the user ticks one.
        tick->setCheckState(variant_ != Initial && r == selected ? Qt::Checked : Qt::Unchecked);
        vaGridList->setItem(r, ColSelect, tick);
        setCell(vaGridList, r, ColName, p.Name);
        setCell(vaGridList, r, ColX, QString::number(p.SpacingX));
        setCell(vaGridList, r, ColY, QString::number(p.SpacingY));
        // One number stands for both axes: DivisionsX is shown, and StoreRows writes the cell to
        // DivisionsX and DivisionsY alike.
        setCell(vaGridList, r, ColSplit, QString::number(p.DivisionsX));
        // Only a trimmed "1" means three-dimensional; empty or other text shows as
        // two-dimensional.
        setCell(vaGridList, r, ColKind, p.Unused.trimmed() == QLatin1String("1") ? kThreeD : kTwoD);
        setCell(vaGridList, r, ColAngle, QString::number(p.Angle));
    }
    vaGridList->blockSignals(blocked);
    if (!presets.isEmpty())
        vaGridList->setCurrentCell(0, ColName);
}

// Clears the ticks of the other rows and leaves the given row as it is, since the caller has just
// seen it ticked.
void frmGridSettingBase::tickOnly(int row)
{
    const bool blocked = vaGridList->blockSignals(true);
    for (int r = 0; r < vaGridList->rowCount(); ++r)
        if (r != row)
            if (QTableWidgetItem* it = vaGridList->item(r, ColSelect))
                it->setCheckState(Qt::Unchecked);
    vaGridList->blockSignals(blocked);
}

// The new row has no name, and StoreRows skips nameless rows, so an untouched row does not become
// a preset. Its number cells get no items and would be stored as 0.
void frmGridSettingBase::AddRow()
{
    const int r = vaGridList->rowCount();
    vaGridList->insertRow(r);
    auto* tick = new QTableWidgetItem;
    tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    tick->setCheckState(Qt::Unchecked);
    vaGridList->setItem(r, ColSelect, tick);
    setCell(vaGridList, r, ColKind, kTwoD);
    vaGridList->setCurrentCell(r, ColName);
}

// Takes the row out of the table only; the stored presets stay as they are until StoreRows runs.
// currentRow is -1 when nothing is current, hence the range check.
void frmGridSettingBase::DeleteRow()
{
    const int r = vaGridList->currentRow();
    if (r >= 0 && r < vaGridList->rowCount())
        vaGridList->removeRow(r);
}

void frmGridSettingBase::CopyRowToBoxes(int row)
{
    // The row can be -1 from currentRow or a stored index that no longer fits the table; the boxes
    // then keep their contents.
    if (row < 0 || row >= vaGridList->rowCount())
        return;
    txtX->setText(cell(vaGridList, row, ColX));
    txtY->setText(cell(vaGridList, row, ColY));
    txtSplit->setText(cell(vaGridList, row, ColSplit));
    optType[cell(vaGridList, row, ColKind) == kTwoD ? 0 : 1]->setChecked(true);
    txtAng->setText(cell(vaGridList, row, ColAngle));
}

bool frmGridSettingBase::StoreRows()
{
    auto& grid = mdlSystemFile::System().Grid;
    int& selected = mdlSystemSettings::Values().GridSelected;
    // The list is built aside and replaces the stored one in a single assignment after the loop.
    QVector<mdlSystemFile::GridPreset> presets;
    int newSelected = selected;
    for (int r = 0; r < vaGridList->rowCount(); ++r) {
        const QString name = cell(vaGridList, r, ColName);
        if (name.isEmpty())
            continue;
        const QTableWidgetItem* tick = vaGridList->item(r, ColSelect);
        // The index counts stored presets, not table rows. With the rows "A", an unnamed one and a
        // ticked "B", presets holds one entry here, so B is selected as 1 although it is table row
        // 2.
        if (tick && tick->checkState() == Qt::Checked)
            newSelected = int(presets.size());
        // Empty or unreadable number cells become 0 rather than stopping the store.
        auto value = [&](int c) {
            double v = 0;
            return number(cell(vaGridList, r, c), v) ? v : 0.0;
        };
        mdlSystemFile::GridPreset p;
        p.InUse = 1;
        p.Name = name;
        // Presets keep whole numbers, rounded half away from zero: 12.4 is stored as 12 and 2.5 as
        // 3.
        p.SpacingX = int(std::lround(value(ColX)));
        p.SpacingY = int(std::lround(value(ColY)));
        p.DivisionsX = p.DivisionsY = int(std::lround(value(ColSplit)));
        p.Angle = int(std::lround(value(ColAngle)));
        const QString kind = cell(vaGridList, r, ColKind);
        p.Unused = !kind.isEmpty() && kind != kTwoD ? QStringLiteral("1") : QStringLiteral("0");
        presets.push_back(p);
    }
    grid.Presets = presets;
    // The separate count has to follow the length of the list.
    mdlSystemSettings::Values().GridPresetCount = int(presets.size());
    selected = newSelected;
    return true;
}

void frmGridSettingBase::ReadActiveGrid()
{
    ::Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    if (!pw)
        return;
    mdlZsh2::SetGridSuspend(2, pw);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, px = 0, py = 0;
    int sx = 0, sy = 0;
    pw->GetGridArea(x1, y1, x2, y2, px, py, sx, sy);
    double ax = 0, ay = 0;
    pw->GetGridAngle(ax, ay);
    bool disp = false, snap = false;
    pw->GetGridMode(disp, snap);
    // The control's count is one less than the number of divisions, and its pitch is that of one
    // division. A count of 4 with pitch 2 gives 5 divisions and a spacing of 10; ApplyBoxes
    // reverses this with 10 / 5 and 5 - 1.
    const int divisions = sx + 1;
    txtSplit->setText(QString::number(divisions));
    // Twelve significant digits hide floating-point residue, so 0.1 * 3 shows as 0.3.
    txtX->setText(QString::number(px * divisions, 'g', 12));
    txtY->setText(QString::number(py * divisions, 'g', 12));
    txtAng->setText(QString::number(ax, 'g', 12));
    // Mirrors ApplyBoxes, which sets an angle of 30 as (30, 30) for two dimensions and (30, 0) for
    // three. An angle of 0 gives (0, 0) either way and reads back as two-dimensional.
    optType[ax > 0 && std::fabs(ay) < 0.00005 ? 1 : 0]->setChecked(true);
    ckGridOpt[0]->setChecked(snap);
    ckGridOpt[1]->setChecked(disp);
}

// All boxes are checked before anything is stored or drawn, so a refusal leaves settings and
// drawing unchanged.
bool frmGridSettingBase::ApplyBoxes()
{
    double x = 0, y = 0, split = 0, angle = 0;
    // A spacing or division count that is not above zero would give a grid of no size.
    if (!number(txtX->text(), x) || !number(txtY->text(), y) || x <= 0 || y <= 0) {
        refuse(QStringLiteral("間隔が不正です"));
        return false;
    }
    // The comparison with floor refuses fractions such as 2.5. A value of 1 is allowed and gives
    // the control a count of 0.
    if (!number(txtSplit->text(), split) || split < 1 || split != std::floor(split)) {
        refuse(QStringLiteral("分割数が不正です"));
        return false;
    }
    if (!number(txtAng->text(), angle)) {
        refuse(QStringLiteral("角度が不正です"));
        return false;
    }
    // The Initial variant also keeps the presets and switches in the system settings, even when no
    // drawing is open.
    if (variant_ == Initial) {
        if (!StoreRows())
            return false;
        auto& grid = mdlSystemFile::System().Grid;
        grid.Snap = ckGridOpt[0]->isChecked();
        grid.Display = ckGridOpt[1]->isChecked();
    }
    ::Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    if (pw) {
        const int divisions = int(split);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, px = 0, py = 0;
        int sx = 0, sy = 0;
        // Fetches the present corners so they can be handed back unchanged; pitch and count are
        // replaced.
        pw->GetGridArea(x1, y1, x2, y2, px, py, sx, sy);
        pw->SetGridArea(x1, y1, x2, y2, x / divisions, y / divisions, divisions - 1, divisions - 1);
        pw->SetGridAngle(angle, optType[0]->isChecked() ? angle : 0);
        pw->SetGridMode(ckGridOpt[1]->isChecked(), ckGridOpt[0]->isChecked());
        mdlZsh2::SetGridSuspend(0, pw);
        if (variant_ == MainWindow)
            mdlDrawingTable::SetDrawingModified(pw);
    }
    return true;
}

// Saves the table without closing the dialog or applying the boxes. StoreRows has already replaced
// the presets in memory when saving fails, so the message concerns the file alone.
void frmGridSettingBase::Register()
{
    if (!StoreRows())
        return;
    bool ok = true;
    if (variant_ == Editor)
        ok = mdlSystemFile::SaveSystemFiles(mdlSystemPath::WorkKind());
    else
        ok = mdlSystemSettings::SaveSystemSettings(6);
    if (!ok)
        psys::MessageBox(QStringLiteral("方眼設定を保存できませんでした。"), windowTitle(), psys::MB_ICONWARNING);
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false);
}

// The Editor writes presets and switches to memory and does not touch the drawing. In the
// MainWindow variant table edits are not stored here; they need Register.
void frmGridSettingBase::accept()
{
    if (variant_ == Editor) {
        StoreRows();
        auto& grid = mdlSystemFile::System().Grid;
        grid.Snap = ckGridOpt[0]->isChecked();
        grid.Display = ckGridOpt[1]->isChecked();
    } else if (!ApplyBoxes()) {
        return;
    }
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false);
    QDialog::accept();
}
