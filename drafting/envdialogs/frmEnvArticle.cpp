/*
 * Edits the settings of one project: its drawing list, the default and per-item drawing attributes
 * and, for sewer work, the sump rules. The constructor copies the current work kind's records into
 * mdlWorkFile::Working() and the settings pages change that copy, while the drawing grid collects
 * additions, renames, deletions and moves as row values. ApplyOK carries these out through the
 * Services callbacks, rebuilds the floor table from the grid, copies the working records back and
 * saves. busy_ and loaded_ keep changes made by code from being handled as user edits.
 */
#include "frmEnvArticle.h"

#include "frmUtilSubColor.h"
#include "frmUtilSubLType.h"
#include "controls/NumberBox.h"
#include "core/mdlGlobal.h"
#include "plotweaver/Plotweaver.h"
#include "core/mdlDrawingTable.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlSystemFile.h"
#include "settings/mdlSystemMisc.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"
#include "sys/MessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// One set of callbacks shared by every instance of the dialog and empty until SetServices is
// called. A callback may be unset, so each use tests it first; an unset rename or add counts as a
// failure, the others are skipped.
frmEnvArticle::Services& services()
{
    static frmEnvArticle::Services s;
    return s;
}

const QString kBasicRefusal = QStringLiteral("基本図面は操作できません");
const QString kTitle = QStringLiteral("物件環境設定");

// The busy flag for the length of a fill or store, restored on every way out.
struct BusyScope {
    bool& flag;
    // The value found on entry, not simply false: scopes nest, as when InitializeControls calls
    // ListDrawings, which calls appendRow. The inner ones put back true and only the outermost one
    // clears the flag.
    bool was;
    explicit BusyScope(bool& f) : flag(f), was(f) { flag = true; }
    ~BusyScope() { flag = was; }
};

}  // namespace

void frmEnvArticle::SetServices(const Services& s) { services() = s; }

frmEnvArticle::frmEnvArticle(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEnvArticle"));
    setWindowTitle(kTitle);
    sewer_ = mdlSystemPath::WorkKind() == mdlSystemPath::WorkSewer;

    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));

    // Tab 0: floors (hidden, see InitializeControls) and drawings.
    auto* page0 = new QWidget;
    auto* floorFrame = new QGroupBox(QStringLiteral("階高設定"), page0);
    floorFrame->setObjectName(QStringLiteral("fraFloor"));
    vaFloor = new QTableWidget(0, 3, floorFrame);
    vaFloor->setObjectName(QStringLiteral("vaFloor"));
    vaFloor->setHorizontalHeaderLabels({QStringLiteral("階名称"), QStringLiteral("階高(mm)"), QStringLiteral("type")});
    vaFloor->setEditTriggers(QAbstractItemView::NoEditTriggers);
    (new QVBoxLayout(floorFrame))->addWidget(vaFloor);

    auto* drawFrame = new QGroupBox(QStringLiteral("図面作成状況"), page0);
    drawFrame->setObjectName(QStringLiteral("fraDraw"));
    vaDrawFile = new QTableWidget(0, cCount, drawFrame);
    vaDrawFile->setObjectName(QStringLiteral("vaDrawFile"));
    vaDrawFile->setHorizontalHeaderLabels({QStringLiteral("No."), QStringLiteral("図面名称"), QStringLiteral("表示"),
                                           QStringLiteral("階数"), QStringLiteral("階Idx"), QStringLiteral("図面Idx"),
                                           QStringLiteral("名称"), QStringLiteral("通No"), QStringLiteral("追加Flg"),
                                           QStringLiteral("図面Type"), QStringLiteral("表示"), QString()});
    vaDrawFile->verticalHeader()->hide();
    vaDrawFile->setSelectionMode(QAbstractItemView::SingleSelection);
    vaDrawFile->setSelectionBehavior(QAbstractItemView::SelectRows);
    vaDrawFile->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    // What the user works with; the rest is the grid's own bookkeeping.
    for (int c = cFloor; c < cCount; ++c)
        vaDrawFile->setColumnHidden(c, true);
    vaDrawFile->setColumnWidth(cNo, 40);
    vaDrawFile->setColumnWidth(cName, 200);
    vaDrawFile->setColumnWidth(cShown, 40);
    vaDrawFile->setColumnWidth(cBasic, 90);
    // A hidden queue of the drawings the user removed. Nothing is deleted until ApplyOK walks it,
    // so a cancel drops the queue together with the dialog.
    lstDelete = new QListWidget(drawFrame);
    lstDelete->setObjectName(QStringLiteral("lstDelete"));
    lstDelete->hide();
    static const char* const captions[5] = {"↑", "↓", "追加", "削除", "複製"};
    auto* buttons = new QVBoxLayout;
    for (int i = 0; i < 5; ++i) {
        cmdDrw[i] = new QPushButton(QString::fromUtf8(captions[i]), drawFrame);
        cmdDrw[i]->setObjectName(QStringLiteral("cmdDrw%1").arg(i));
        connect(cmdDrw[i], &QPushButton::clicked, this, [this, i] { DrawingButton(i); });
        buttons->addWidget(cmdDrw[i]);
    }
    buttons->addStretch();
    auto* drawLay = new QHBoxLayout(drawFrame);
    drawLay->addWidget(vaDrawFile, 1);
    drawLay->addLayout(buttons);
    auto* lay0 = new QHBoxLayout(page0);
    lay0->addWidget(floorFrame);
    lay0->addWidget(drawFrame, 1);
    tabs->addTab(page0, QStringLiteral("階/図面ﾌｧｲﾙ"));

    // Has to exist before buildDefaultPage runs, because that method places it in its layout.
    chkHeaderHidden = new QCheckBox(QStringLiteral("平面図ヘッダー陰線"));
    chkHeaderHidden->setObjectName(QStringLiteral("chkHeaderHidden"));
    // The order of these calls fixes the tab indexes: InitializeControls hides the sump page as
    // tab 3 and renames tab 0, so a page inserted in between means changing those numbers as well.
    tabs->addTab(buildDefaultPage(), QStringLiteral("初期作画"));
    tabs->addTab(buildUniquePage(), QStringLiteral("個別作画"));
    tabs->addTab(buildSumpPage(), QStringLiteral("下水設定"));

    cmdDefault = new QPushButton(QStringLiteral("初期値に戻す"), this);
    cmdDefault->setObjectName(QStringLiteral("cmdDefault"));
    cmdOK = new QPushButton(QStringLiteral("確定"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("取消"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cmdDefault);
    bottom->addStretch();
    bottom->addWidget(cmdOK);
    bottom->addWidget(cmdCancel);
    auto* all = new QVBoxLayout(this);
    all->addWidget(tabs);
    all->addLayout(bottom);
    connect(cmdOK, &QPushButton::clicked, this, &frmEnvArticle::ApplyOK);
    connect(cmdCancel, &QPushButton::clicked, this, &frmEnvArticle::reject);
    connect(cmdDefault, &QPushButton::clicked, this, &frmEnvArticle::RestoreDefaults);
    connect(vaDrawFile, &QTableWidget::cellChanged, this, &frmEnvArticle::nameEdited);
    connect(vaDrawFile, &QTableWidget::currentCellChanged, this, [this] { highlightActiveRow(vaDrawFile); });
    connect(vaFloor, &QTableWidget::currentCellChanged, this, [this] { highlightActiveRow(vaFloor); });
    resize(980, 560);

    // Load: working copies of the work kind's records; the floor and drawing tables change
    // only on 確定.
    loaded_ = false;
    const int kind = mdlSystemPath::WorkKind();
    // Refreshed from the current records each time the dialog is built, so edits left in the
    // working copy by a cancelled showing do not come back.
    mdlWorkFile::Working().Work[kind] = mdlWorkFile::Current().Work[kind];
    mdlWorkFile::Working().Notation[kind] = mdlWorkFile::Current().Notation[kind];
    mdlWorkFile::Working().Sump = mdlWorkFile::Current().Sump;
    InitializeControls();
    // Set only after the first fill. From here on nameEdited reacts to cell changes, and
    // ShowSumpSettings refuses to run while busy_ is set.
    loaded_ = true;
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);
    if (vaDrawFile->rowCount() > 0)
        vaDrawFile->setCurrentCell(0, cName);
    if (vaFloor->rowCount() > 0)
        vaFloor->setCurrentCell(0, 0);
    highlightActiveRow(vaDrawFile);
    highlightActiveRow(vaFloor);
}

frmEnvArticle::~frmEnvArticle() = default;

// Runs the whole first fill under one busy scope, so the change signals of the grids and lists
// store nothing. The name snapshot comes last because it has to match the finished rows.
void frmEnvArticle::InitializeControls()
{
    BusyScope busy(busy_);
    // This edition edits no floors: the floor rows pass through 確定 unchanged.
    findChild<QGroupBox*>(QStringLiteral("fraFloor"))->hide();
    vaDrawFile->horizontalHeaderItem(cBasic)->setText(QStringLiteral("基本図面"));
    tabs->setTabText(0, QStringLiteral("図面ファイル"));
    for (QComboBox* c : cmbSumpNoType) {
        c->clear();
        c->addItems({QStringLiteral("123"), QStringLiteral("ABC"), QStringLiteral("abc"), QStringLiteral("アイウ"),
                     QStringLiteral("あいう")});
        c->setCurrentIndex(0);
    }
    ShowFloorTable();
    ListDrawings();
    // The sump page is always built and only its tab is hidden for other work. ApplyOK tests
    // sewer_ as well, so the unfilled controls of a hidden page are never stored.
    tabs->setTabVisible(3, sewer_);
    if (sewer_)
        ShowSumpSettings();
    // Where the flag lies among the notation values is not known, so it starts off and is not
    // written back (the header masks follow the same reading).
    chkHeaderHidden->setChecked(false);
    ShowDefaultDrawSettings(true);
    ShowUniqueDrawSettings(0);
    ShowUniqueDrawSettings(1);
    KeepDrawingNames();
}

void frmEnvArticle::ShowFloorTable()
{
    const auto& floors = mdlWorkFile::Current().Floors;
    vaFloor->setRowCount(int(floors.size()));
    for (int r = 0; r < floors.size(); ++r) {
        vaFloor->setItem(r, 0, new QTableWidgetItem(floors[r].Name));
        vaFloor->setItem(r, 1, new QTableWidgetItem(QString::number(floors[r].Height)));
        vaFloor->setItem(r, 2, new QTableWidgetItem(QString::number(floors[r].Kind)));
    }
}

// Lists the drawings of all floors by their order number, not floor by floor: each pass looks for
// the drawing numbered n and the first number not found ends the list. The numbers therefore have
// to run 1, 2, 3 without a gap; with 1, 2 and 4 the last one would not be listed. ApplyOK
// renumbers them that way.
void frmEnvArticle::ListDrawings()
{
    vaDrawFile->setRowCount(0);
    const auto& floors = mdlWorkFile::Current().Floors;
    for (int n = 1;; ++n) {
        bool found = false;
        for (int f = 0; f < floors.size() && !found; ++f) {
            for (int e = 0; e < floors[f].Drawings.size() && !found; ++e) {
                const mdlWorkFile::FloorDrawing& d = floors[f].Drawings[e];
                if (d.Order != n)
                    continue;
                found = true;
                // A basic drawing is the first entry of its floor with kind 0. Its floor's name
                // goes into the cBasic column, and a text there is what isBasic later tests.
                const bool basic = e == 0 && d.Kind == 0;
                // The values are matched to the columns by position. Name and shown state are each
                // entered twice, once for the user to change and once as listed, so ApplyOK can
                // find renames and toggles by comparing the two.
                appendRow({QString(), d.Name, QString::number(d.Shown ? 1 : 0), basic ? floors[f].Name : QString(),
                           QString::number(f), QString::number(e), d.Name, QString::number(d.Order), QString(),
                           QString::number(d.Kind), QString::number(d.Shown ? 1 : 0),
                           QString()});
            }
        }
        if (!found)
            break;
    }
    RenumberDrawingRows();
}

// Missing trailing values become empty cells. Only the name can be typed into; the shown column is
// a check box. The busy scope is needed because each inserted item raises cellChanged, which would
// otherwise reach nameEdited.
void frmEnvArticle::appendRow(const QStringList& cols)
{
    BusyScope busy(busy_);
    const int r = vaDrawFile->rowCount();
    vaDrawFile->insertRow(r);
    for (int c = 0; c < cCount; ++c) {
        auto* it = new QTableWidgetItem(cols.value(c));
        if (c != cName)
            it->setFlags(it->flags() & ~Qt::ItemIsEditable);
        if (c == cShown) {
            it->setFlags((it->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
            it->setCheckState(cols.value(c) == QLatin1String("1") ? Qt::Checked : Qt::Unchecked);
            // The state now lives in the check box alone, so the "1" or "0" is removed from view;
            // cell and setCell translate between the two forms.
            it->setText(QString());
        }
        vaDrawFile->setItem(r, c, it);
    }
}

// Gives one text form for every column: the shown column answers "1" or "0" from its check box,
// and a cell without an item answers an empty string. The comparisons in ApplyOK depend on this
// form.
QString frmEnvArticle::cell(int row, int col) const
{
    const QTableWidgetItem* it = vaDrawFile->item(row, col);
    if (!it)
        return {};
    if (col == cShown)
        return it->checkState() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
    return it->text();
}

// Counterpart of cell for changes made by code. The busy scope keeps nameEdited from checking the
// text as if the user had typed it; a cell without an item is left alone.
void frmEnvArticle::setCell(int row, int col, const QString& text)
{
    BusyScope busy(busy_);
    QTableWidgetItem* it = vaDrawFile->item(row, col);
    if (!it)
        return;
    if (col == cShown)
        it->setCheckState(text == QLatin1String("1") ? Qt::Checked : Qt::Unchecked);
    else
        it->setText(text);
}

// A floor's basic drawing is the row that names its floor; other plans share kind 0.
bool frmEnvArticle::isBasic(int row) const { return !cell(row, cBasic).isEmpty(); }

QStringList frmEnvArticle::DrawingNames() const
{
    QStringList names;
    for (int r = 0; r < vaDrawFile->rowCount(); ++r)
        names << cell(r, cName);
    return names;
}

void frmEnvArticle::RenumberDrawingRows()
{
    for (int r = 0; r < vaDrawFile->rowCount(); ++r)
        setCell(r, cNo, QString::number(r + 1));
}

// The snapshot is matched to the grid by row number, so it has to be taken again after any change
// to the rows or their names.
void frmEnvArticle::KeepDrawingNames() { snapshot_ = DrawingNames(); }

void frmEnvArticle::highlightActiveRow(QTableWidget* grid)
{
    // Without a current row this is -1, which matches no row, so the whole grid turns white.
    const int active = grid->currentRow();
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            if (QTableWidgetItem* it = grid->item(r, c))
                it->setBackground(r == active ? QColor(192, 255, 255) : QColor(Qt::white));
}

// A proposed name is returned as it is, without a check against the list. Otherwise the lowest
// free number is used: with "new ～(1)" and "new ～(3)" present the result is "new ～(2)". Case is
// ignored, so names differing only in case count as the same.
QString frmEnvArticle::NewDrawingName(const QStringList& names, const QString& proposed)
{
    if (!proposed.isEmpty())
        return proposed;
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("new ～(%1)").arg(n);
        if (!names.contains(name, Qt::CaseInsensitive))
            return name;
    }
}

// Numbers are counted separately for each source name: copying "A" twice gives "ｺﾋﾟｰ ～A(1)" and
// then "ｺﾋﾟｰ ～A(2)".
QString frmEnvArticle::CopyDrawingName(const QStringList& names, const QString& source)
{
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("ｺﾋﾟｰ ～%1(%2)").arg(source).arg(n);
        if (!names.contains(name, Qt::CaseInsensitive))
            return name;
    }
}

// Checks a name the user typed against the file rules. An accepted name becomes the new snapshot;
// a refused one is answered with a message and the names of the snapshot are put back. The file
// itself is renamed only in ApplyOK.
void frmEnvArticle::nameEdited(int row, int col)
{
    if (busy_ || !loaded_)
        return;
    if (col != cName) {
        highlightActiveRow(vaDrawFile);
        return;
    }
    const QString name = cell(row, cName);
    // cellChanged is also raised when only the background of a cell changes. An unchanged text
    // ends the call here, so colouring a row does not run the name check.
    if (name == snapshot_.value(row))
        return;
    QString path;
    const char* refusal = nullptr;
    switch (mdlManageFileIO::CheckNewDrawingName(name, path)) {
    case -1: refusal = "名称を入力してください"; break;
    case 1: refusal = "同名のタブが存在します"; break;
    case 2: refusal = "同名の図面が存在します"; break;
    case 3: refusal = "禁止文字が使用されています"; break;
    default: break;
    }
    if (refusal) {
        psys::MessageBox(QString::fromUtf8(refusal), QStringLiteral("名称変更 不正"), psys::MB_ICONWARNING);
        // setCell works under the busy flag, so putting the old names back does not start this
        // check again.
        for (int r = 0; r < vaDrawFile->rowCount() && r < snapshot_.size(); ++r)
            setCell(r, cName, snapshot_[r]);
        return;
    }
    KeepDrawingNames();
}

// Handles the five buttons by index: 0 up, 1 down, 2 add, 3 delete, 4 copy. They change only the
// grid and the delete queue; the drawings themselves follow in ApplyOK.
void frmEnvArticle::DrawingButton(int index)
{
    const int row = vaDrawFile->currentRow();
    const int rows = vaDrawFile->rowCount();
    int col = vaDrawFile->currentColumn() < 0 ? cName : vaDrawFile->currentColumn();
    auto swapRows = [this](int a, int b) {
        for (int c = cName; c <= cListedShown; ++c) {
            const QString t = cell(a, c);
            setCell(a, c, cell(b, c));
            setCell(b, c, t);
        }
    };
    switch (index) {
    case 0:
    case 1: {
        const int other = index == 0 ? row - 1 : row + 1;
        // Stops when no row is current and at both ends of the grid, where there is no neighbour
        // to change places with.
        if (row < 0 || other < 0 || other >= rows)
            break;
        // Neither side of a swap may be a basic drawing. ApplyOK hands the basic rows to the
        // floors in row order, the first one to floor 0, so letting two of them change places
        // would give each the other's floor.
        if (isBasic(row) || isBasic(other)) {
            psys::MessageBox(kBasicRefusal, kTitle, psys::MB_ICONINFORMATION);
            break;
        }
        swapRows(row, other);
        vaDrawFile->setCurrentCell(other, col);
        break;
    }
    case 2:
        // "1" in the added column marks a new, empty drawing and "-1" is its kind. The listed name
        // stays empty because no file exists yet, which also keeps the row out of the rename pass.
        appendRow({QString(), NewDrawingName(DrawingNames()), QStringLiteral("1"), QString(), QString(), QString(),
                   QString(), QString(), QStringLiteral("1"), QStringLiteral("-1"), QString(), QString()});
        RenumberDrawingRows();
        break;
    case 3:
        if (row < 0)
            break;
        if (isBasic(row)) {
            psys::MessageBox(kBasicRefusal, kTitle, psys::MB_ICONINFORMATION);
            break;
        }
        {
            // A row added in this showing has no drawing yet: nothing to delete on 確定.
            const bool added = !cell(row, cAdded).isEmpty();
            // A drawing renamed in the grid and then deleted still has its old file name, because
            // its row is gone before the rename pass runs. The listed name is therefore the one to
            // queue.
            const QString name = cell(row, cListedName).isEmpty() ? cell(row, cName) : cell(row, cListedName);
            vaDrawFile->removeRow(row);
            RenumberDrawingRows();
            if (!added)
                lstDelete->addItem(name);
        }
        break;
    case 4: {
        if (row < 0)
            break;
        const QString source = cell(row, cName);
        // A copy needs the source open in a tab; without one the request is refused here rather
        // than failing later in ApplyOK.
        if (mdlDrawingTable::FindDrawingTab(source) < 0) {
            psys::MessageBox(QStringLiteral("図面が表示状態ではないので複製出来ません。"), kTitle, psys::MB_ICONINFORMATION);
            break;
        }
        QStringList cols;
        for (int c = 0; c < cCount; ++c)
            cols << cell(row, c);
        const QString name = CopyDrawingName(DrawingNames(), source);
        cols[cName] = cols[cListedName] = name;
        // A copy of a basic drawing is an ordinary one: without the floor name isBasic is false,
        // so the copy can be moved and deleted.
        cols[cBasic].clear();
        cols[cShown] = QStringLiteral("1");
        // "2" marks a copy. ApplyOK passes mode 1 with the source name for it, where a new drawing
        // has mode 0 and no source.
        cols[cAdded] = QStringLiteral("2");
        cols[cKind] = QStringLiteral("-1");
        cols[cSource] = source;
        appendRow(cols);
        RenumberDrawingRows();
        break;
    }
    default: break;
    }
    // Rows may have shifted, and nameEdited compares by row number. With an old snapshot, each
    // name below a deleted row would look like a change.
    KeepDrawingNames();
    highlightActiveRow(vaDrawFile);
}

// The order of the passes matters: renames, additions, deletions, show or hide, tab order, and
// only then the floor table, which is built from the names and states that the passes left in the
// grid. A failed drawing is collected in failed and reported at the end; it does not stop the
// rest.
void frmEnvArticle::ApplyOK()
{
    Services& s = services();
    const int kind = mdlSystemPath::WorkKind();
    // The sump controls are read only here. The attribute grids write each change to the working
    // copy at once and need no such step.
    if (sewer_)
        StoreSumpSettings();
    QStringList failed;
    const int rows = vaDrawFile->rowCount();
    // Marks rows whose drawing could not be made. The later passes leave them out, so no entry
    // points to a drawing that does not exist.
    std::vector<bool> skip(size_t(rows), false);

    for (int r = 0; r < rows; ++r) {
        const QString name = cell(r, cName), old = cell(r, cListedName);
        // Leaves only listed drawings whose name has changed. Added rows have no old file to
        // rename, even when a copied row carries a listed name.
        if (name == old || old.isEmpty() || !cell(r, cAdded).isEmpty())
            continue;
        // A refused rename keeps the old name, so the floor table keeps naming the real file.
        if (!s.RenameDrawingFile || !s.RenameDrawingFile(old, name)) {
            setCell(r, cName, old);
            failed << old;
        }
    }
    for (int r = 0; r < rows; ++r) {
        const QString added = cell(r, cAdded);
        if (added != QLatin1String("1") && added != QLatin1String("2"))
            continue;
        short floor = 0, entry = 0;
        const bool ok = s.AddArticleDrawing &&
                        s.AddArticleDrawing(added == QLatin1String("1") ? 0 : 1, short(cell(r, cKind).toInt()),
                                            cell(r, cName), cell(r, cSource), true, floor, entry,
                                            cell(r, cShown) == QLatin1String("1"), QString());
        if (ok) {
            // A new drawing counts as already shown. If its box is ticked, the show or hide pass
            // below finds no difference; if it is not, the "0" differs from this "1" and the
            // drawing is closed there.
            setCell(r, cListedShown, QStringLiteral("1"));
            setCell(r, cFloor, QString::number(floor));
            setCell(r, cEntry, QString::number(entry));
        } else {
            // No drawing was made: the row stays out of the floor table and the file.
            skip[size_t(r)] = true;
            failed << cell(r, cName);
        }
    }
    for (int i = 0; i < lstDelete->count(); ++i)
        if (s.DeleteDrawing)
            s.DeleteDrawing(lstDelete->item(i)->text());
    // By name: the deletions have shifted the floor-list entries the rows were listed with.
    for (int r = 0; r < rows; ++r) {
        if (skip[size_t(r)] || cell(r, cShown) == cell(r, cListedShown))
            continue;
        const QString name = cell(r, cName);
        if (cell(r, cShown) == QLatin1String("0")) {
            if (s.CloseDrawing)
                s.CloseDrawing(name, QString(), 0);
        } else if (s.AddArticleDrawing) {
            short floor = 0, entry = 0;
            // Mode 2 opens a drawing that already exists, unlike modes 0 and 1 above, which make
            // one. The floor and entry it reports are not used, because both are assigned again
            // from the grid below.
            s.AddArticleDrawing(2, short(cell(r, cKind).toInt()), name, QString(), false, floor, entry, true, QString());
        }
    }
    // The names are collected in row order, so the row order of the grid becomes the order
    // requested for the open drawings.
    QStringList shownNames;
    for (int r = 0; r < rows; ++r)
        if (!skip[size_t(r)] && cell(r, cShown) == QLatin1String("1"))
            shownNames << cell(r, cName);
    if (s.ReorderDrawings)
        s.ReorderDrawings(int(shownNames.size()), shownNames);

    // Floor table from the grid, order numbers equal to the rows' positions.
    auto& floors = mdlWorkFile::Current().Floors;
    for (auto& f : floors)
        f.Drawings.clear();
    int nextFloor = 0, order = 0;
    QVector<mdlWorkFile::FloorDrawing> others;
    QVector<int> otherRows;
    for (int r = 0; r < rows; ++r) {
        if (skip[size_t(r)])
            continue;
        mdlWorkFile::FloorDrawing d;
        d.Name = cell(r, cName);
        d.Kind = cell(r, cKind).toInt();
        d.Shown = cell(r, cShown) == QLatin1String("1") ? 1 : 0;
        // Counted over the rows that are kept, not taken from the row number: if the second of
        // three rows failed, the others get 1 and 2. ListDrawings would stop at a gap.
        d.Order = ++order;
        // Basic rows take the floors in turn and go to the front of their list, since ListDrawings
        // recognises a basic drawing by entry 0. With two floors and the rows basic A, plan P,
        // basic B, plan Q, floor 0 gets A, P, Q and floor 1 gets B, with orders 1, 2, 4 for floor
        // 0 and 3 for floor 1.
        if (isBasic(r) && nextFloor < floors.size()) {
            floors[nextFloor].Drawings.prepend(d);
            setCell(r, cFloor, QString::number(nextFloor));
            setCell(r, cEntry, QStringLiteral("0"));
            ++nextFloor;
        } else {
            others << d;
            otherRows << r;
        }
    }
    if (!floors.isEmpty()) {
        // Runs after the basic drawings are placed, so the other drawings follow floor 0's own one
        // and the list size is the next entry number. The loop ends when floor 0 holds
        // kMaxFloorDrawings.
        for (int i = 0; i < others.size() && floors[0].Drawings.size() < mdlWorkFile::kMaxFloorDrawings; ++i) {
            setCell(otherRows[i], cFloor, QStringLiteral("0"));
            setCell(otherRows[i], cEntry, QString::number(floors[0].Drawings.size()));
            floors[0].Drawings << others[i];
        }
    }
    if (s.RelinkDrawingFloors)
        s.RelinkDrawingFloors();

    // Until this point the current attribute records are untouched, which is why a cancel needs no
    // undo for the settings pages.
    mdlWorkFile::Current().Work[kind] = mdlWorkFile::Working().Work[kind];
    mdlWorkFile::Current().Notation[kind] = mdlWorkFile::Working().Notation[kind];
    if (sewer_)
        mdlWorkFile::Current().Sump = mdlWorkFile::Working().Sump;
    if (!failed.isEmpty())
        psys::MessageBox(QStringLiteral("次の図面を変更できませんでした。\n%1").arg(failed.join(QLatin1Char('\n'))), kTitle,
                         psys::MB_ICONWARNING);
    // A failed save is reported, but the dialog still closes and the current records in memory
    // keep the new values.
    if (!mdlWorkFile::SaveWorkFiles(-1))
        psys::MessageBox(QStringLiteral("物件環境設定の保存に失敗しました。元のファイルは変更されていません。\n%1")
                             .arg(mdlWorkFile::LastWorkFileError()),
                         kTitle, psys::MB_ICONWARNING);
    if (s.ActivateDrawing)
        s.ActivateDrawing(-1, -1);
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false);
    accept();
}

// Replaces the working settings only, so the defaults take effect on confirm and a cancel still
// drops them. The drawing list is left out, and the question names its tab by the present caption.
// If the defaults cannot be read, the pages stay as they are.
void frmEnvArticle::RestoreDefaults()
{
    const QString text = tabs->tabText(0) + QStringLiteral("以外の設定を初期値に戻しますがよろしいですか？");
    if (psys::MessageBox(text, QStringLiteral("確認"), psys::MB_OKCANCEL | psys::MB_ICONQUESTION) != psys::IDOK)
        return;
    if (!mdlWorkFile::ReadDefaultWorkBlocks(0))
        return;
    if (sewer_)
        ShowSumpSettings();
    ShowDefaultDrawSettings(true);
    ShowUniqueDrawSettings(0);
    ShowUniqueDrawSettings(1);
    chkHeaderHidden->setChecked(false);
}

// ---- The sump page ----

QWidget* frmEnvArticle::buildSumpPage()
{
    auto* page = new QWidget;
    auto* number = new QGroupBox(QStringLiteral("桝番号設定"), page);
    auto* main = new QGroupBox(QStringLiteral("振り方向（メイン管）"), number);
    auto* mainLay = new QVBoxLayout(main);
    static const char* const mainOpts[2] = {"起点桝", "接続桝"};
    for (int i = 0; i < 2; ++i) {
        optMOrder[i] = new QRadioButton(QString::fromUtf8(mainOpts[i]), main);
        optMOrder[i]->setObjectName(QStringLiteral("optMOrder%1").arg(i));
        mainLay->addWidget(optMOrder[i]);
    }
    static const char* const masu[4] = {"No振り無し", "最終Noに指定", "0番から開始", "公桝の一つ  手前を最終No"};
    for (int i = 0; i < 4; ++i) {
        chkKMasu[i] = new QCheckBox(QString::fromUtf8(masu[i]));
        chkKMasu[i]->setObjectName(QStringLiteral("chkKMasu%1").arg(i));
    }
    // The boxes are laid out by meaning, not by index: 2 belongs to the main pipe group and 0, 1
    // and 3 to the public sump group. The index decides which record field a box stands for in
    // ShowSumpSettings and StoreSumpSettings.
    mainLay->addWidget(chkKMasu[2]);
    auto* pub = new QGroupBox(QStringLiteral("公設桝設定"), main);
    auto* pubLay = new QVBoxLayout(pub);
    pubLay->addWidget(chkKMasu[0]);
    pubLay->addWidget(chkKMasu[1]);
    pubLay->addWidget(chkKMasu[3]);
    mainLay->addWidget(pub);
    // The two last-number rules exclude each other.
    connect(chkKMasu[1], &QCheckBox::toggled, this, [this](bool on) {
        if (on && !busy_)
            chkKMasu[3]->setChecked(false);
    });
    connect(chkKMasu[3], &QCheckBox::toggled, this, [this](bool on) {
        if (on && !busy_)
            chkKMasu[1]->setChecked(false);
    });
    auto* branch = new QGroupBox(QStringLiteral("振り方向(分岐路線)"), number);
    auto* branchLay = new QVBoxLayout(branch);
    static const char* const branchOpts[4] = {"起点桝", "下流", "分岐路線優先", "合流後分岐路線優先"};
    for (int i = 0; i < 4; ++i) {
        optEOrder[i] = new QRadioButton(QString::fromUtf8(branchOpts[i]), branch);
        optEOrder[i]->setObjectName(QStringLiteral("optEOrder%1").arg(i));
        branchLay->addWidget(optEOrder[i]);
    }
    chkSeqNum = new QCheckBox(QStringLiteral("汚水・雨水で連番"), number);
    chkSeqNum->setObjectName(QStringLiteral("chkSeqNum"));
    auto* types = new QGroupBox(QStringLiteral("桝番号タイプ"), number);
    auto* typesLay = new QGridLayout(types);
    static const char* const typeLabels[2] = {"汚水 ：", "雨水 ："};
    for (int i = 0; i < 2; ++i) {
        cmbSumpNoType[i] = new QComboBox(types);
        cmbSumpNoType[i]->setObjectName(QStringLiteral("cmbSumpNoType%1").arg(i));
        typesLay->addWidget(new QLabel(QString::fromUtf8(typeLabels[i]), types), i, 0);
        typesLay->addWidget(cmbSumpNoType[i], i, 1);
    }
    auto* numLay = new QGridLayout(number);
    numLay->addWidget(main, 0, 0, 3, 1);
    numLay->addWidget(branch, 0, 1);
    numLay->addWidget(chkSeqNum, 1, 1);
    numLay->addWidget(types, 2, 1);

    auto* depth = new QGroupBox(QStringLiteral("桝深設定"), page);
    auto* depthLay = new QGridLayout(depth);
    auto numberBox = [depth](const char* name, double lo, double hi) {
        auto* b = new pctl::NumberBox(depth);
        b->setObjectName(QString::fromUtf8(name));
        b->setFormat(QStringLiteral("##########0.0"));
        b->setMinValue(lo);
        b->setMaxValue(hi);
        return b;
    };
    imGlVal = numberBox("imGlVal", -99999999, 99999999);
    imDLVal = numberBox("imDLVal", -99999, 99999999);
    depthLay->addWidget(new QLabel(QStringLiteral("GL"), depth), 0, 0);
    depthLay->addWidget(imGlVal, 0, 1);
    depthLay->addWidget(new QLabel(QStringLiteral("mm"), depth), 0, 2);
    depthLay->addWidget(new QLabel(QStringLiteral("DLの仮基準面"), depth), 1, 0);
    depthLay->addWidget(imDLVal, 1, 1);
    depthLay->addWidget(new QLabel(QStringLiteral("mm"), depth), 1, 2);
    auto optionPair = [depth](QRadioButton** out, const char* title, const char* a, const char* b, const char* name) {
        // Each pair gets a group box of its own because radio buttons exclude each other among the
        // children of one parent. Placed directly in depth, the four buttons would allow a single
        // choice between them.
        auto* g = new QGroupBox(QString::fromUtf8(title), depth);
        auto* l = new QHBoxLayout(g);
        const char* const caps[2] = {a, b};
        for (int i = 0; i < 2; ++i) {
            out[i] = new QRadioButton(QString::fromUtf8(caps[i]), g);
            out[i]->setObjectName(QStringLiteral("%1%2").arg(QString::fromUtf8(name)).arg(i));
            l->addWidget(out[i]);
        }
        return g;
    };
    depthLay->addWidget(optionPair(optAdjustSump, "計算調整位置", "1個前の桝", "接続桝", "optAdjustSump"), 2, 0, 1, 3);
    depthLay->addWidget(optionPair(optMsDept, "丸め順序", "一括", "個別", "optMsDept"), 3, 0, 1, 3);

    auto* trig = new QGroupBox(QStringLiteral("桝自動計算契機"), page);
    auto* trigLay = new QVBoxLayout(trig);
    // The position in this list is the index into the record's Triggers, so the captions cannot be
    // reordered on their own.
    static const char* const trigs[7] = {"桝配置時", "桝属性変更時", "桝表作成時", "桝表編集時",
                                         "自動配管時", "延長自動表示時", "材料集計時"};
    for (int i = 0; i < 7; ++i) {
        chkKMasuCalcTrigger[i] = new QCheckBox(QString::fromUtf8(trigs[i]), trig);
        chkKMasuCalcTrigger[i]->setObjectName(QStringLiteral("chkKMasuCalcTrigger%1").arg(i));
        trigLay->addWidget(chkKMasuCalcTrigger[i]);
    }
    auto* lay = new QGridLayout(page);
    lay->addWidget(number, 0, 0, 1, 2);
    lay->addWidget(depth, 1, 0);
    lay->addWidget(trig, 1, 1);
    return page;
}

void frmEnvArticle::ShowSumpSettings()
{
    // The first fill runs with busy_ set but loaded_ still false, so it passes. After that, a call
    // made during another fill or store is turned away.
    if (busy_ && loaded_)
        return;
    BusyScope busy(busy_);
    const mdlWorkFile::SumpSettingsRecord& s = mdlWorkFile::Working().Sump;
    // A value outside the group selects nothing. As StoreSumpSettings changes a field only when a
    // button is chosen, such a value stays in the record until the user picks one.
    auto choose = [](QRadioButton* const* opts, int n, int v) {
        if (v >= 0 && v < n)
            opts[v]->setChecked(true);
    };
    choose(optMOrder, 2, s.MainOrder);
    chkKMasu[0]->setChecked(s.PublicNoNumber != 0);
    chkKMasu[1]->setChecked(s.PublicLast != 0);
    chkKMasu[2]->setChecked(s.StartAtZero != 0);
    chkKMasu[3]->setChecked(s.BeforePublicLast != 0);
    choose(optEOrder, 4, s.BranchOrder);
    chkSeqNum->setChecked(s.OneSequence != 0);
    // Unlike the option groups, an unknown number type falls back to the first entry: 7 is shown
    // as "123", and the next store writes 0.
    cmbSumpNoType[0]->setCurrentIndex(s.NumTypeFoul >= 0 && s.NumTypeFoul < 5 ? s.NumTypeFoul : 0);
    cmbSumpNoType[1]->setCurrentIndex(s.NumTypeRain >= 0 && s.NumTypeRain < 5 ? s.NumTypeRain : 0);
    imGlVal->setValue(s.GL);
    imDLVal->setValue(s.DL);
    choose(optAdjustSump, 2, s.AdjustPos);
    choose(optMsDept, 2, s.RoundOrder);
    for (int i = 0; i < 7; ++i)
        chkKMasuCalcTrigger[i]->setChecked(s.Triggers[size_t(i)] != 0);
}

void frmEnvArticle::StoreSumpSettings()
{
    if (busy_)
        return;
    {
        // The inner block releases busy_ before the redisplay at the end. If the flag were still
        // set there, ShowSumpSettings would return at once, since loaded_ is true by then.
        BusyScope busy(busy_);
        mdlWorkFile::SumpSettingsRecord& s = mdlWorkFile::Working().Sump;
        // An option group with none chosen keeps its value.
        auto chosen = [](QRadioButton* const* opts, int n, int& v) {
            for (int i = 0; i < n; ++i)
                if (opts[i]->isChecked())
                    v = i;
        };
        chosen(optMOrder, 2, s.MainOrder);
        s.PublicNoNumber = chkKMasu[0]->isChecked();
        s.PublicLast = chkKMasu[1]->isChecked();
        s.StartAtZero = chkKMasu[2]->isChecked();
        s.BeforePublicLast = chkKMasu[3]->isChecked();
        chosen(optEOrder, 4, s.BranchOrder);
        s.OneSequence = chkSeqNum->isChecked();
        s.NumTypeFoul = cmbSumpNoType[0]->currentIndex();
        s.NumTypeRain = cmbSumpNoType[1]->currentIndex();
        s.GL = imGlVal->Value();
        s.DL = imDLVal->Value();
        chosen(optAdjustSump, 2, s.AdjustPos);
        chosen(optMsDept, 2, s.RoundOrder);
        for (int i = 0; i < 7; ++i)
            s.Triggers[size_t(i)] = chkKMasuCalcTrigger[i]->isChecked();
    }
    if (loaded_)
        ShowSumpSettings();
}

// ---- The drawing-settings pages ----

namespace {

// Widths that keep all six columns of a settings grid in view.
void sizeColumns(QTableWidget* g)
{
    const int w[6] = {110, 60, 64, 44, 96, 52};
    for (int c = 0; c < 6; ++c)
        g->setColumnWidth(c, w[c]);
}

struct RowLabel {
    QString kind, drawing, placement;
};

// The rows of a default grid: each group's label over its drawing and placement pattern.
QVector<RowLabel> defaultRows(bool part, int work)
{
    // The rows are joined to the stored records by index alone, so order and count are part of the
    // data format. Pipes have 8+8 = 16 rows for work 0 and 8+8+6+6 = 28 for work 1; parts have
    // 2x6+1 = 13 and 8x6+1 = 49.
    static const char* const eight[8][2] = {{"平面", "新設"}, {"平面", "既設"}, {"平面", "撤去"}, {"平面", "本管"},
                                            {"立面", "新設"}, {"立面", "既設"}, {"立面", "撤去"}, {"立面", "本管"}};
    static const char* const six[6][2] = {{"平面", "新設"}, {"平面", "既設"}, {"平面", "撤去"},
                                          {"立面", "新設"}, {"立面", "既設"}, {"立面", "撤去"}};
    QVector<RowLabel> rows;
    auto group = [&rows](const char* label, bool eightRows) {
        for (int i = 0; i < (eightRows ? 8 : 6); ++i)
            rows.push_back({QString::fromUtf8(label), QString::fromUtf8(eightRows ? eight[i][0] : six[i][0]),
                            QString::fromUtf8(eightRows ? eight[i][1] : six[i][1])});
    };
    if (!part && work == 0) {
        group("給水管", true);
        group("可変長本管", true);
    } else if (!part) {
        group("雨水メイン管", true);
        group("汚水メイン管", true);
        group("雨水枝管", false);
        group("汚水枝管", false);
    } else {
        const QList<const char*> groups =
            work == 0 ? QList<const char*>{"給水器具(部品)", "固定長本管"}
                      : QList<const char*>{"汚水器具(部品)", "雨水器具(部品)", "汚水 起点桝", "雨水 起点桝",
                                           "汚水 中間桝", "雨水 中間桝", "汚水 接続桝", "雨水 接続桝"};
        for (const char* g : groups)
            group(g, false);
        // One closing row for both kinds of work. Its placement text is not among the four that
        // StoreDefaultDrawSettings knows, so it is stored as -1.
        rows.push_back({QStringLiteral("立上り"), QStringLiteral("平面"), QStringLiteral("全て")});
    }
    return rows;
}

int& mainFlag(mdlWorkFile::DrawAttrRecord& r, bool part)
{
    // Pipes and parts keep the flag in different places. The result is a reference, so callers can
    // set the flag through it as well as read it.
    return part ? mdlWorkFile::PartMainFlag(r) : mdlWorkFile::PipeMainFlag(r);
}

QString lineTypeName(int n)
{
    ::Plotweaver* pw = mdlGlobal::ActiveDrawingControl();
    // Without an active drawing there are no definitions to ask, and the number itself serves as
    // the name. lineTypeNumber searches through this same function, so "5" is still found as 5.
    if (!pw)
        return QString::number(n);
    int count = 0;
    std::vector<int> pitches;
    QString name;
    return pw->Doc().GetLineTypeDef(n, count, pitches, name) ? name : QString();
}

// The number whose name the cell shows, or `none`.
int lineTypeNumber(const QString& text, int last, int none)
{
    // Searches by the displayed name, so the lowest number wins when two types share one. An empty
    // text matches nothing; otherwise a type without a name could be taken for it.
    for (int n = 0; n <= last; ++n)
        if (!text.isEmpty() && lineTypeName(n) == text)
            return n;
    return none;
}

QColor userColour(int n)
{
    const auto& c = mdlSystemFile::System().Colors;
    if (n < 0 || n >= 16)
        return Qt::white;
    // The red part is in the lowest byte, then green, then blue: 0xFF8000 gives red 0, green 128,
    // blue 255.
    const quint32 v = c.UserColours[size_t(n)];
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

QTableWidgetItem* fixedItem(const QString& text)
{
    auto* it = new QTableWidgetItem(text);
    it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    return it;
}

// The colour cell: the number in its own colour on that colour; 16 shows " *".
QTableWidgetItem* colourItem(int n)
{
    QTableWidgetItem* it = fixedItem(n == 16 ? QStringLiteral(" *") : QString::number(n));
    // The store methods read the number from here and not from the text, which for 16 is " *" and
    // could not be turned back into a number.
    it->setData(Qt::UserRole, n);
    const QColor c = n == 16 ? QColor(Qt::white) : userColour(n);
    it->setBackground(c);
    if (n != 16)
        it->setForeground(c);
    return it;
}

QComboBox* listCell(QTableWidget* grid, int row, int col, const QStringList& items, int index)
{
    auto* c = new QComboBox(grid);
    c->addItems(items);
    // The index is set before the caller connects the change signal, so filling a grid does not
    // start a store. An index of -1 leaves the box blank.
    c->setCurrentIndex(index);
    grid->setCellWidget(row, col, c);
    return c;
}

int listIndex(QTableWidget* grid, int row, int col)
{
    auto* c = qobject_cast<QComboBox*>(grid->cellWidget(row, col));
    // Answers -1 both for a cell without a list and for a list with nothing chosen; the callers
    // take that as "no choice made".
    return c ? c->currentIndex() : -1;
}

QStringList widths(bool withDefault)
{
    // The index is the width minus one: index 0 is width 1 and index 11 is width 12. The optional
    // "*" is index 12, which the per-item records store as 13.
    QStringList w;
    for (int i = 1; i <= 12; ++i)
        w << QString::number(i);
    if (withDefault)
        w << QStringLiteral("*");
    return w;
}

}  // namespace

QWidget* frmEnvArticle::buildDefaultPage()
{
    auto* page = new QWidget;
    auto* lay = new QGridLayout(page);
    for (int part = 0; part < 2; ++part) {
        auto* frame = new QGroupBox(part ? QStringLiteral("初期作画設定(部品)") : QStringLiteral("初期作画設定(配管)"), page);
        auto* fl = new QVBoxLayout(frame);
        // Both work kinds get their grids here; ShowDefaultDrawSettings then shows the pair that
        // belongs to the current one.
        for (int work = 0; work < 2; ++work) {
            auto* g = new QTableWidget(0, 6, frame);
            g->setObjectName(QStringLiteral("%1%2").arg(part ? "vasDefPart" : "vasDefPipe").arg(work));
            g->setHorizontalHeaderLabels({part ? QStringLiteral("部品種別") : QStringLiteral("配管種別"), QStringLiteral("図面"),
                                          QStringLiteral("配置"), QStringLiteral("作画色"), QStringLiteral("作画線種"),
                                          QStringLiteral("作画線太")});
            g->verticalHeader()->hide();
            g->setEditTriggers(QAbstractItemView::NoEditTriggers);
            sizeColumns(g);
            (part ? vasDefPart : vasDefPipe)[work] = g;
            // Only the current work kind's grids are shown and react.
            connect(g, &QTableWidget::cellClicked, this, [this, part, work](int r, int c) {
                if (work == mdlSystemPath::WorkKind())
                    defaultClicked(part, r, c);
            });
            fl->addWidget(g);
        }
        lay->addWidget(frame, 0, part);
    }
    lay->addWidget(chkHeaderHidden, 1, 0);
    return page;
}

QWidget* frmEnvArticle::buildUniquePage()
{
    auto* page = new QWidget;
    auto* lay = new QGridLayout(page);
    static const char* const frames[2][2] = {{"固有作画設定(配管)", "固有作画設定(部品)"},
                                             {"固有作画設定(可変長本管)", "固有作画設定(固定長本管)"}};
    // The two grids in a column share one record list. Grid 0 holds the ordinary entries and grid
    // 1 those with the main flag, divided at the index that ordinaryCount returns.
    for (int g = 0; g < 2; ++g) {
        for (int part = 0; part < 2; ++part) {
            auto* frame = new QGroupBox(QString::fromUtf8(frames[g][part]), page);
            auto* grid = new QTableWidget(0, 6, frame);
            grid->setObjectName(QStringLiteral("%1%2").arg(part ? "vasUniqPart" : "vasUniqPipe").arg(g));
            grid->setHorizontalHeaderLabels({part ? QStringLiteral("部品名(種別)") : QStringLiteral("管種名称(種別)"),
                                             QStringLiteral("図面"), QStringLiteral("配置"), QStringLiteral("作画色"),
                                             QStringLiteral("作画線種"), QStringLiteral("作画線太")});
            grid->verticalHeader()->hide();
            grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
            sizeColumns(grid);
            (part ? vasUniqPart : vasUniqPipe)[g] = grid;
            connect(grid, &QTableWidget::cellClicked, this,
                    [this, part, g](int r, int c) { uniqueClicked(part, g, r, c); });
            (new QVBoxLayout(frame))->addWidget(grid);
            lay->addWidget(frame, g, part);
        }
    }
    return page;
}

// Without refill only the visibility follows the work kind. With it, both kinds' grids are rebuilt
// from the working records, replacing the items and width lists.
void frmEnvArticle::ShowDefaultDrawSettings(bool refill)
{
    const int kind = mdlSystemPath::WorkKind();
    for (int work = 0; work < 2; ++work) {
        vasDefPipe[work]->setVisible(work == kind);
        vasDefPart[work]->setVisible(work == kind);
    }
    chkHeaderHidden->setVisible(kind == 0);
    if (!refill)
        return;
    BusyScope busy(busy_);
    for (int part = 0; part < 2; ++part) {
        for (int work = 0; work < 2; ++work) {
            QTableWidget* g = (part ? vasDefPart : vasDefPipe)[work];
            const QVector<RowLabel> rows = defaultRows(part, work);
            const auto& recs = part ? mdlWorkFile::Working().Work[size_t(work)].DefPart
                                    : mdlWorkFile::Working().Work[size_t(work)].DefPipe;
            g->setRowCount(int(rows.size()));
            // Stops at the shorter of labels and records, so a short record list leaves the
            // remaining rows without items.
            for (int r = 0; r < rows.size() && r < recs.size(); ++r) {
                const mdlWorkFile::DrawAttrRecord& rec = recs[r];
                g->setItem(r, 0, fixedItem(rows[r].kind));
                g->setItem(r, 1, fixedItem(rows[r].drawing));
                g->setItem(r, 2, fixedItem(rows[r].placement));
                // A colour outside 0 to 16 is displayed as 0, and the next store writes that 0 to
                // the record.
                g->setItem(r, 3, colourItem(rec.Colour >= 0 && rec.Colour <= 16 ? rec.Colour : 0));
                g->setItem(r, 4, fixedItem(lineTypeName(rec.LineType)));
                // Width 3 selects index 2. A width outside 1 to 12 shows a blank list, which
                // StoreDefaultDrawSettings treats as no choice, so the record keeps its number.
                QComboBox* w = listCell(g, r, 5, widths(false), rec.LineWidth >= 1 && rec.LineWidth <= 12 ? rec.LineWidth - 1 : -1);
                connect(w, &QComboBox::currentIndexChanged, this, [this] {
                    if (!busy_)
                        StoreDefaultDrawSettings();
                });
            }
        }
    }
}

// Reads the visible grids back into the working records, taking drawing and placement from the
// label texts. It covers only the current work kind.
void frmEnvArticle::StoreDefaultDrawSettings()
{
    if (busy_)
        return;
    BusyScope busy(busy_);
    const int kind = mdlSystemPath::WorkKind();
    for (int part = 0; part < 2; ++part) {
        QTableWidget* g = (part ? vasDefPart : vasDefPipe)[kind];
        auto& recs = part ? mdlWorkFile::Working().Work[size_t(kind)].DefPart : mdlWorkFile::Working().Work[size_t(kind)].DefPipe;
        // Has the same limits as the fill, so the items read below exist as long as the record
        // list has not grown since the last refill.
        for (int r = 0; r < g->rowCount() && r < recs.size(); ++r) {
            mdlWorkFile::DrawAttrRecord& rec = recs[r];
            rec.Name.clear();
            const QString d = g->item(r, 1)->text(), p = g->item(r, 2)->text();
            rec.Drawing = d == QStringLiteral("立面") ? 1 : 0;
            static const QStringList places{QStringLiteral("新設"), QStringLiteral("既設"), QStringLiteral("撤去"), QStringLiteral("本管")};
            // The position in the list is the code: 新設 0, 既設 1, 撤去 2, 本管 3. The riser row reads
            // 全て, which is not found and gives -1, the same number that ※全て has in the per-item
            // grids.
            rec.Placement = int(places.indexOf(p));
            rec.Colour = g->item(r, 3)->data(Qt::UserRole).toInt();
            // A name that is not found keeps the old number, so a type whose name came out empty
            // is not lost by a store.
            rec.LineType = lineTypeNumber(g->item(r, 4)->text(), 31, rec.LineType);
            const int w = listIndex(g, r, 5);
            if (w >= 0)
                rec.LineWidth = w + 1;
        }
    }
}

// Counts the entries ahead of the first one with the main flag. This works as a dividing line only
// while the ordinary entries stand before the main ones, an order that StoreUniqueDrawSettings and
// uniqueClicked keep. With the flags 0, 0, 1 the result is 2: grid 0 shows entries 0 and 1, grid 1
// shows entry 2.
int frmEnvArticle::ordinaryCount(bool part) const
{
    const int kind = mdlSystemPath::WorkKind();
    auto& list = part ? mdlWorkFile::Working().Work[size_t(kind)].UniqPart : mdlWorkFile::Working().Work[size_t(kind)].UniqPipe;
    int n = 0;
    while (n < list.size() && mainFlag(list[n], part) != 1)
        ++n;
    return n;
}

void frmEnvArticle::ShowUniqueDrawSettings(int g)
{
    BusyScope busy(busy_);
    const int kind = mdlSystemPath::WorkKind();
    const int defLType = mdlSystemMisc::DefaultLineTypeNumber();
    for (int part = 0; part < 2; ++part) {
        QTableWidget* grid = (part ? vasUniqPart : vasUniqPipe)[g];
        auto& list = part ? mdlWorkFile::Working().Work[size_t(kind)].UniqPart : mdlWorkFile::Working().Work[size_t(kind)].UniqPipe;
        const int first = g == 0 ? 0 : ordinaryCount(part);
        const int last = g == 0 ? ordinaryCount(part) : int(list.size());
        QStringList places{QStringLiteral("※全て"), QStringLiteral("新設"), QStringLiteral("既設"), QStringLiteral("撤去")};
        if (!part)
            places << QStringLiteral("本管");
        // Going through zero rows removes the old items and lists, so no cell from an earlier fill
        // is left behind.
        grid->setRowCount(0);
        // One row more than there are entries: the blank last row is where a click on the name
        // column adds a new entry.
        grid->setRowCount(last - first + 1);
        for (int r = 0; r < grid->rowCount(); ++r) {
            const bool entry = first + r < last;
            const mdlWorkFile::DrawAttrRecord rec = entry ? list[first + r] : mdlWorkFile::DrawAttrRecord();
            grid->setItem(r, 0, fixedItem(entry ? rec.Name : QString()));
            // Drawing and placement are stored from -1 up, with -1 for ※全て, so the list index is
            // the value plus one. In the width list 13 selects the "*" at index 12, 1 to 12 select
            // the value minus one, and anything else stays blank.
            QComboBox* lists[3] = {
                listCell(grid, r, 1, {QStringLiteral("※全て"), QStringLiteral("平面"), QStringLiteral("立面")}, entry ? rec.Drawing + 1 : 0),
                listCell(grid, r, 2, places, entry ? rec.Placement + 1 : 0),
                listCell(grid, r, 5, widths(true), !entry ? -1 : rec.LineWidth == 13 ? 12 : rec.LineWidth >= 1 && rec.LineWidth <= 12 ? rec.LineWidth - 1 : -1),
            };
            for (QComboBox* c : lists)
                connect(c, &QComboBox::currentIndexChanged, this, [this] {
                    if (!busy_)
                        StoreUniqueDrawSettings();
                });
            if (entry) {
                grid->setItem(r, 3, colourItem(rec.Colour >= 0 && rec.Colour <= 16 ? rec.Colour : 0));
                // The default line type is shown as " *", not by its name, and
                // StoreUniqueDrawSettings turns this exact text back into the default number. A
                // negative type shows a blank cell.
                grid->setItem(r, 4, fixedItem(rec.LineType == defLType ? QStringLiteral(" *")
                                              : rec.LineType < 0      ? QString()
                                                                      : lineTypeName(rec.LineType)));
            } else {
                grid->setItem(r, 3, fixedItem(QString()));
                grid->setItem(r, 4, fixedItem(QString()));
            }
        }
    }
}

// Rebuilds the whole entry list from both grids and then redraws them. A choice made in the blank
// last row has no name to belong to, so the redraw clears it again.
void frmEnvArticle::StoreUniqueDrawSettings()
{
    if (busy_)
        return;
    {
        BusyScope busy(busy_);
        const int kind = mdlSystemPath::WorkKind();
        const int defLType = mdlSystemMisc::DefaultLineTypeNumber();
        for (int part = 0; part < 2; ++part) {
            auto& list = part ? mdlWorkFile::Working().Work[size_t(kind)].UniqPart : mdlWorkFile::Working().Work[size_t(kind)].UniqPipe;
            // Rebuilt from the named rows: the grids' empty last rows hold no entry.
            QVector<mdlWorkFile::DrawAttrRecord> out;
            for (int g = 0; g < 2; ++g) {
                QTableWidget* grid = (part ? vasUniqPart : vasUniqPipe)[g];
                // Still the old dividing line, because the list is replaced only after both grids
                // have been read. Writing entries back during the loop could shift the rows that
                // grid 1 is matched with.
                const int first = g == 0 ? 0 : ordinaryCount(part);
                for (int r = 0; r < grid->rowCount(); ++r) {
                    const QString name = grid->item(r, 0) ? grid->item(r, 0)->text() : QString();
                    if (name.isEmpty())
                        continue;
                    // Starts from the existing record so that fields without a column keep their
                    // values.
                    mdlWorkFile::DrawAttrRecord rec = first + r < list.size() ? list[first + r] : mdlWorkFile::DrawAttrRecord();
                    rec.Name = name;
                    if (const int i = listIndex(grid, r, 1); i >= 0)
                        rec.Drawing = i - 1;
                    if (const int i = listIndex(grid, r, 2); i >= 0)
                        rec.Placement = i - 1;
                    rec.Colour = grid->item(r, 3) ? grid->item(r, 3)->data(Qt::UserRole).toInt() : 0;
                    const QString lt = grid->item(r, 4) ? grid->item(r, 4)->text() : QString();
                    rec.LineType = lt == QLatin1String(" *") ? defLType : lineTypeNumber(lt, 31, rec.LineType);
                    const int w = listIndex(grid, r, 5);
                    // Reverses the display: index 12 becomes 13, a blank list becomes 0, and index
                    // 0 to 11 becomes width 1 to 12.
                    rec.LineWidth = w == 12 ? 13 : w < 0 ? 0 : w + 1;
                    // Appending grid 0 before grid 1, each with its own flag, keeps the order that
                    // ordinaryCount depends on.
                    mainFlag(rec, part) = g;
                    out << rec;
                }
            }
            list = out;
        }
    }
    ShowUniqueDrawSettings(0);
    ShowUniqueDrawSettings(1);
}

// Returns the picked colour number; the callers take a negative one as nothing picked. withDefault
// prepares the picker for the per-item grids, where a colour can also be left at the default.
short frmEnvArticle::PickColor(bool withDefault)
{
    frmUtilSubColor picker(this);
    picker.gcSaveName = windowTitle();
    if (withDefault)
        picker.UniqueFormInitialize();
    psys::runModal(&picker);
    return picker.gnSetCol;
}

bool frmEnvArticle::PickLineType(bool withDefault, short& lineType)
{
    const bool standard = mdlGlobal::StandardLineTypesOnly();
    // The flag is global, so it is switched off only while the picker exists and runs, and put
    // back before either return below can be taken.
    mdlGlobal::StandardLineTypesOnly() = false;
    frmUtilSubLType picker(this);
    picker.gcSaveName = windowTitle();
    if (withDefault)
        picker.UniqueFormInitialize();
    picker.gnSetLType = lineType;
    const int result = psys::runModal(&picker);
    mdlGlobal::StandardLineTypesOnly() = standard;
    // A cancel keeps the preset, which may be no line type at all.
    if (result != QDialog::Accepted)
        return false;
    // lineType is written only after a confirm, so on a cancel the caller still has its own value.
    // The picker's extra entry is translated into the default line type number, which the per-item
    // grids show as " *".
    lineType = withDefault && picker.gnSetLType == picker.ExtraEntry() ? short(mdlSystemMisc::DefaultLineTypeNumber())
                                                                       : picker.gnSetLType;
    return true;
}

// Handles a click in a default grid: column 3 picks the colour, column 4 the line type. The record
// and the cell are both updated, because the closing store reads the cells and would otherwise
// write the old value back.
void frmEnvArticle::defaultClicked(bool part, int row, int col)
{
    const int kind = mdlSystemPath::WorkKind();
    QTableWidget* g = (part ? vasDefPart : vasDefPipe)[kind];
    if (busy_)
        return;
    auto& recs = part ? mdlWorkFile::Working().Work[size_t(kind)].DefPart : mdlWorkFile::Working().Work[size_t(kind)].DefPipe;
    if (row < 0 || row >= recs.size())
        return;
    if (col == 3) {
        const short c = PickColor(false);
        if (c >= 0) {
            recs[row].Colour = c;
            ShowDefaultDrawSettings(true);
        }
    } else if (col == 4) {
        // Preselects the type named in the cell; when no name matches, the picker starts from 33.
        short t = short(lineTypeNumber(g->item(row, 4)->text(), 32, 33));
        if (PickLineType(false, t)) {
            recs[row].LineType = t;
            g->item(row, 4)->setText(lineTypeName(t));
        }
    }
    StoreDefaultDrawSettings();
}

// The name column adds, renames or removes an entry, the colour and line type columns open their
// pickers, and a click on another column stores the grids. Except in the name column, clicks on
// the blank last row do nothing.
void frmEnvArticle::uniqueClicked(bool part, int g, int row, int col)
{
    if (busy_)
        return;
    const int kind = mdlSystemPath::WorkKind();
    QTableWidget* grid = (part ? vasUniqPart : vasUniqPipe)[g];
    auto& list = part ? mdlWorkFile::Working().Work[size_t(kind)].UniqPart : mdlWorkFile::Working().Work[size_t(kind)].UniqPipe;
    // Turns the grid row into an index of the shared list. With two ordinary entries, row 1 of
    // grid 1 is entry 3.
    const int i = row + (g == 0 ? 0 : ordinaryCount(part));
    // False for the blank last row, whose index may already belong to another entry: in grid 0 it
    // equals that of the first main entry.
    const bool entry = row < grid->rowCount() - 1 && i < list.size();
    if (col == 0) {
        QString name = grid->item(row, 0) ? grid->item(row, 0)->text() : QString();
        const Services& s = services();
        int answer = 0;
        if (!part && g == 0)
            answer = s.PickPipeName ? s.PickPipeName(name) : 0;
        else
            answer = s.PickPartName ? s.PickPartName(name, short(part ? (g == 0 ? 0 : 4) : 3)) : 0;
        // The answer decides the action: 1 takes the name, a negative number removes the entry,
        // and 0 changes nothing.
        if (answer == 1 && !name.isEmpty()) {
            if (!entry) {
                mdlWorkFile::DrawAttrRecord rec;
                mdlWorkFile::ClearAttrRecord(rec);
                // The blank row of grid 0 inserts right before the first main entry and that of
                // grid 1 appends at the end, so the ordinary entries stay in front. With the flags
                // 0, 0, 1 these are the indexes 2 and 3.
                list.insert(std::min(i, int(list.size())), rec);
            }
            list[i].Name = name;
            mainFlag(list[i], part) = g;
        } else if (answer < 0 && entry) {
            list.remove(i);
        }
        // Both grids are redrawn, since adding or removing an ordinary entry moves the dividing
        // line between them.
        if (answer != 0) {
            ShowUniqueDrawSettings(0);
            ShowUniqueDrawSettings(1);
        }
        return;
    }
    if (!entry)
        return;
    if (col == 3) {
        short c = PickColor(true);
        if (c >= 0) {
            // The number just past the user's colours stands for the default and is stored as 16,
            // which the cell shows as " *". With 8 user colours a pick of 8 becomes 16. Without
            // this the entry would change its meaning when the number of colours changes.
            if (c == std::clamp(mdlSystemFile::System().Colors.UserCount, 0, 16))
                c = 16;
            list[i].Colour = c;
            ShowUniqueDrawSettings(g);
        }
        return;
    } else if (col == 4) {
        const QString text = grid->item(row, 4)->text();
        short t = short(text == QLatin1String(" *") ? mdlSystemMisc::DefaultLineTypeNumber() : lineTypeNumber(text, 32, 33));
        if (PickLineType(true, t)) {
            list[i].LineType = t;
            // The record is already changed, so showing it again is enough and no store is needed.
            ShowUniqueDrawSettings(g);
        }
        return;
    }
    StoreUniqueDrawSettings();
}
