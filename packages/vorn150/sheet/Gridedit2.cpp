// The sheet editor window: construction, menus, files, editing commands and keys.
#include "Gridedit2.h"

#include "ExgridCalc.h"
#include "Formcalcunit.h"
#include "Gridlib.h"
#include "GridlibCalc.h"
#include "GridlibSheet.h"
#include "sys/MessageService.h"
#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "vorn150d/Utild.h"
#include "vorn150d/UtildForm.h"
#include "vorn150d/grid/DgridlibGrid.h"
#include "vorn150d/grid/Exgrid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Callers use only the width and height of this, as the upper limit for the window. The available
// area leaves out task bars and the like. A widget without a screen gets the primary one, and with
// no screen at all the limit is 1024 by 768.
QRect fullScreen(const QWidget* w)
{
    const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Width of a vertical scroll bar in the current style. The sizing code adds it when the sheet is
// taller than the screen, so that the bar does not eat into the last column.
int thumbWidth(const QWidget* w) { return w->style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

// "SMD|*.SMD|CSV|*.CSV" as the file dialog's name filters.
QStringList nameFilters(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList out;
    // Labels and patterns come in pairs, and a last part without a partner is dropped. "SMD|*.SMD"
    // gives "SMD (*.SMD)". Qt separates patterns by blanks, so a semicolon between them becomes
    // one; the replacement works on a copy because parts is const.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << QStringLiteral("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(u';', u' '));
    return out;
}

} // namespace

// True only when the user accepted and a file came back. FileName and FilterIndex are written only
// then, so a cancelled dialog keeps the earlier name and filter for its next run.
bool TGridFileDialog::Execute(QWidget* owner)
{
    QFileDialog dlg(owner, Title);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    const QStringList filters = nameFilters(Filter);
    dlg.setNameFilters(filters);
    // FilterIndex counts from one while the list counts from zero: 2 picks filters[1]. Zero or a
    // number past the end selects nothing, and the dialog keeps its own default.
    if (FilterIndex >= 1 && FilterIndex <= filters.size())
        dlg.selectNameFilter(filters[FilterIndex - 1]);
    // Qt appends this only to a name typed without a suffix.
    dlg.setDefaultSuffix(DefaultExt);
    if (!FileName.isEmpty())
        dlg.selectFile(FileName);
    if (psys::runModal(&dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return false;
    FileName = dlg.selectedFiles().first();
    // Back to counting from one. A filter that is not in the list gives -1 and leaves the old
    // index alone.
    const int i = int(filters.indexOf(dlg.selectedNameFilter()));
    if (i >= 0)
        FilterIndex = i + 1;
    return true;
}

// The order matters. The sheets must exist before buildMenus, which hangs the popup menu on Grid,
// and both build methods must run before the layout takes MainMenu and PanelYesNo. The calculator
// comes last because its view wraps Grid.
TGridEditForm::TGridEditForm(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("gridEdit"));
    QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
    f.setPixelSize(13);
    setFont(f);
    setAcceptDrops(true);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    Grid = new TExGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->SetDefaultColWidth(10);
    Grid->SetDefaultRowHeight(10);
    QFont gf(QStringLiteral("ＭＳ ゴシック"));
    gf.setPixelSize(13);
    Grid->setFont(gf);
    // goRowSelect is not among these. While it is off, Enter and a double click are left to the
    // sheet; once a caller turns it on, both close the window with mrOk.
    Grid->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect |
                     goDrawFocusSelected | goRowSizing | goColSizing | goRowMoving | goColMoving | goEditing |
                     goTabs | goThumbTracking);
    Grid->SetSize(2, 2);
    GridForm = new TExGrid(this);
    GridForm->setObjectName(QStringLiteral("GridForm"));
    GridForm->SetDefaultColWidth(1);
    GridForm->SetDefaultRowHeight(1);
    // The formula view takes over the options of the value sheet, so these must be set on Grid
    // first.
    GridForm->SetOptions(Grid->Options());
    GridForm->hide();
    gridBuf = new TStringGrid(this);
    gridBuf->hide();
    // With no fixed column or row, cell (0, 0) of the one-cell buffer is ordinary data.
    // MEdit1Click writes its total there.
    gridBuf->SetFixedCols(0);
    gridBuf->SetFixedRows(0);
    gridBuf->SetColCount(1);
    gridBuf->SetRowCount(1);

    // Both sheets are given the same buffer, and Grid also knows its formula view. The destructor
    // has to undo the Form link.
    Grid->GridBuf = gridBuf;
    Grid->Form = GridForm;
    Grid->SetSize(2, 2);
    // Length of the undo ring. loadSheet reads the length back from hist and starts a new ring
    // with it after replacing the contents.
    Grid->InitializeHistory(100);
    GridForm->GridBuf = gridBuf;
    Grid->installEventFilter(this);
    Grid->viewport()->installEventFilter(this); // mouse events arrive at the viewport
    // Text entered in a cell comes back through GridUpdateCell, which stores it and then refreshes
    // the window.
    Grid->FOnUpdateCell = [this](QObject*, int c, int r, QString& text) { GridUpdateCell(c, r, text); };
    // Editing is permitted for every cell; the hook serves to show the cell's position in the menu
    // bar.
    Grid->FOnEditCell = [this](QObject*, int c, int r, bool& allowed) {
        GridSelectCell(c, r);
        allowed = true;
    };

    buildMenus();
    buildPanels();
    lay->setMenuBar(MainMenu);
    lay->addWidget(Grid, 1);
    // Both sheets share the layout with equal stretch. One of them is hidden at a time, and a
    // hidden widget takes no room, so the visible one fills the window.
    lay->addWidget(GridForm, 1);
    lay->addWidget(PanelYesNo);

    calcForm = new TFormCalc(this);
    calcForm->Grid = Grid;
    gridView = std::make_unique<TExGridCalc>(Grid);
    // The calculator gets a bare pointer; gridView stays owned by this window. It must therefore
    // be created before this line and outlive the pointer, which the destructor sees to.
    calcForm->Calc->grid = gridView.get();
    resize(491, 277);
}

TGridEditForm::~TGridEditForm()
{
    // The formula view is a child of the window: the sheet must not free it as its own.
    if (Grid)
        Grid->Form = nullptr;
    // calcForm is a child widget and is deleted by the base class, after the member gridView is
    // already gone. Clearing the pointer here keeps the calculator from holding a dead view in
    // between. A view set by someone else is left in place.
    if (calcForm && calcForm->Calc && calcForm->Calc->grid == gridView.get())
        calcForm->Calc->grid = nullptr;
}

// Needs Grid, because the popup menu is attached to it at the end. Menu bar and popup call the
// same handlers, so a command acts alike from either place.
void TGridEditForm::buildMenus()
{
    MainMenu = new QMenuBar(this);
    const auto item = [this](QMenu* m, const QString& text, void (TGridEditForm::*fn)()) {
        QAction* a = m->addAction(text);
        // Passing this as the context object makes sender() return the action inside the handler.
        // The handlers of checkable items rely on that to tell a menu trigger from a direct call.
        connect(a, &QAction::triggered, this, [this, fn] { (this->*fn)(); });
        return a;
    };
    MenuFile = MainMenu->addMenu(QStringLiteral("ﾌｧｲﾙ"));
    MenuFileAction = MenuFile->menuAction();
    item(MenuFile, QStringLiteral("開く"), &TGridEditForm::MenuLoadClick);
    item(MenuFile, QStringLiteral("保存"), &TGridEditForm::MenuSaveClick);
    item(MenuFile, QStringLiteral("名前を付けて保存"), &TGridEditForm::MenuSaveAsClick);
    item(MenuFile, QStringLiteral("閉じる"), &TGridEditForm::MenuFileCloseClick);
    item(MenuFile, QStringLiteral("再読み込み"), &TGridEditForm::MenuReLoadClick);
    MenuFile->addSeparator();
    item(MenuFile, QStringLiteral("EXCELに出力"), &TGridEditForm::EXCEL1Click);

    // The key names follow a tab; the keys themselves are handled by GridKeyDown.
    MenuEdit = MainMenu->addMenu(QStringLiteral("編集"));
    MenuEditAction = MenuEdit->menuAction();
    MenuEditUndo = item(MenuEdit, QStringLiteral("元に戻す\tCtrl+Z"), &TGridEditForm::MenuEditUndoClick);
    MenuEditRedo = item(MenuEdit, QStringLiteral("やり直し\tShift+Ctrl+Z"), &TGridEditForm::MenuEditRedoClick);
    MenuEdit->addSeparator();
    item(MenuEdit, QStringLiteral("行　挿入\tCtrl+I"), &TGridEditForm::MenuEditRowInsClick);
    item(MenuEdit, QStringLiteral("行　削除\tCtrl+D"), &TGridEditForm::MenuEditRowDelClick);
    MenuEdit->addSeparator();
    item(MenuEdit, QStringLiteral("列　挿入"), &TGridEditForm::MenuEditColInsClick);
    item(MenuEdit, QStringLiteral("列　削除"), &TGridEditForm::MenuEditColDelClick);
    MenuEdit->addSeparator();
    item(MenuEdit, QStringLiteral("切り取り\tCtrl+X"), &TGridEditForm::MenuEditCutClick);
    item(MenuEdit, QStringLiteral("コピー\tCtrl+C"), &TGridEditForm::MenuEditCopyClick);
    item(MenuEdit, QStringLiteral("貼り付け\tCtrl+V"), &TGridEditForm::MenuEditPasteClick);
    item(MenuEdit, QStringLiteral("削除\tDel"), &TGridEditForm::MenuEditDelClick);
    item(MenuEdit, QStringLiteral("すべて選択\tCtrl+A"), &TGridEditForm::MenuEditSelClick);
    MenuEdit->addSeparator();
    item(MenuEdit, QStringLiteral("計算"), &TGridEditForm::N18Click);
    item(MenuEdit, QStringLiteral("合計値をコピー"), &TGridEditForm::MEdit1Click);
    item(MenuEdit, QStringLiteral("同じ値にする"), &TGridEditForm::MEdit2Click);
    MenuEdit->addSeparator();
    item(MenuEdit, QStringLiteral("並べ替え（昇順）"), &TGridEditForm::N6Click);
    item(MenuEdit, QStringLiteral("並べ替え（降順）"), &TGridEditForm::N7Click);
    item(MenuEdit, QStringLiteral("列・行数指定"), &TGridEditForm::N16Click);

    MenuFont = MainMenu->addMenu(QStringLiteral("表示"));
    MenuFontAction = MenuFont->menuAction();
    item(MenuFont, QStringLiteral("文字大きく\tCtrl++"), &TGridEditForm::MenuFontBigClick);
    item(MenuFont, QStringLiteral("文字小さく\tCtrl+-"), &TGridEditForm::MenuFontSmallClick);
    MenuFont->addSeparator();
    MenuFont->addAction(QStringLiteral("列幅→統一"));
    item(MenuFont, QStringLiteral("列幅→自動"), &TGridEditForm::MenuFullSizeClick);
    MenuFont->addAction(QStringLiteral("列幅→閉じる"));
    MenuGridResize = item(MenuFont, QStringLiteral("自動調整"), &TGridEditForm::MenuGridResizeClick);
    MenuGridResize->setCheckable(true);
    // Starts checked. MenuGridResizeClick copies the mark into autoAdjust, which decides whether
    // the window follows the size of the sheet.
    MenuGridResize->setChecked(true);
    MenuStayOnTop = item(MenuFont, QStringLiteral("常に手前に表示"), &TGridEditForm::MenuStayOnTopClick);
    MenuStayOnTop->setCheckable(true);
    MenuFont->addSeparator();
    MViewCalc = item(MenuFont, QStringLiteral("計算式"), &TGridEditForm::MViewCalcClick);
    MViewCalc->setCheckable(true);
    MViewEdit = item(MenuFont, QStringLiteral("エディタモード"), &TGridEditForm::MViewEditClick);
    MViewEdit->setCheckable(true);
    MViewEdit->setVisible(false);

    MenuSum = MainMenu->addMenu(QStringLiteral("材料追加"));
    MenuSumAction = MenuSum->menuAction();
    // Hidden at first, but SetViewMode with a nonzero mode shows it together with the other three
    // menus.
    MenuSumAction->setVisible(false);
    // Not a command but a readout: GridSelectCell writes the cell position into its text.
    MInfo = MainMenu->addAction(QStringLiteral(" "));

    PopupMenu1 = new QMenu(this);
    item(PopupMenu1, QStringLiteral("切り取り"), &TGridEditForm::MenuEditCutClick);
    item(PopupMenu1, QStringLiteral("コピー"), &TGridEditForm::MenuEditCopyClick);
    item(PopupMenu1, QStringLiteral("貼り付け"), &TGridEditForm::MenuEditPasteClick);
    PopupMenu1->addSeparator();
    item(PopupMenu1, QStringLiteral("行削除"), &TGridEditForm::MenuEditRowDelClick);
    item(PopupMenu1, QStringLiteral("行挿入"), &TGridEditForm::MenuEditRowInsClick);
    PopupMenu1->addSeparator();
    item(PopupMenu1, QStringLiteral("計算"), &TGridEditForm::N18Click);
    item(PopupMenu1, QStringLiteral("合計値をコピー"), &TGridEditForm::MEdit1Click);
    item(PopupMenu1, QStringLiteral("同じ値にする"), &TGridEditForm::MEdit2Click);
    Grid->SetPopupMenu(PopupMenu1);
}

// Builds two panels that both start hidden. PanelYesNo is the button bar for use as a dialog;
// PanelMasu holds output settings and can be hosted by another dialog.
void TGridEditForm::buildPanels()
{
    PanelYesNo = new QWidget(this);
    PanelYesNo->setFixedHeight(28);
    auto* bar = new QHBoxLayout(PanelYesNo);
    bar->setContentsMargins(4, 2, 4, 2);
    PanelToolRow = new QWidget(PanelYesNo);
    auto* rowBar = new QHBoxLayout(PanelToolRow);
    rowBar->setContentsMargins(0, 0, 0, 0);
    Button3 = new QPushButton(QStringLiteral("追加"), PanelToolRow);
    Button4 = new QPushButton(QStringLiteral("削除"), PanelToolRow);
    rowBar->addWidget(Button3);
    rowBar->addWidget(Button4);
    PanelToolRow->hide();
    Button1 = new QPushButton(QStringLiteral("確定"), PanelYesNo);
    Button2 = new QPushButton(QStringLiteral("取消"), PanelYesNo);
    bar->addWidget(PanelToolRow);
    bar->addStretch(1);
    bar->addWidget(Button1);
    bar->addWidget(Button2);
    // gridEdit and OutEditButtonClick show this bar when the window is to end in an answer. Its
    // hidden state also decides whether the sizing code counts its height.
    PanelYesNo->hide();
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });

    PanelMasu = new QWidget(this);
    PanelMasu->hide();
    auto* form = new QVBoxLayout(PanelMasu);
    const auto row = [&](const QString& label, QWidget* w) {
        auto* h = new QHBoxLayout;
        h->addWidget(new QLabel(label, PanelMasu));
        h->addWidget(w, 1);
        form->addLayout(h);
    };
    OutTitleEdit = new QLineEdit(PanelMasu);
    row(QStringLiteral("タイトル"), OutTitleEdit);
    OutFontCombo = new QComboBox(PanelMasu);
    OutFontCombo->setEditable(true);
    OutFontCombo->addItems({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("ＭＳ 明朝")});
    row(QStringLiteral("フォント"), OutFontCombo);
    OutUDFontSize = new QSpinBox(PanelMasu);
    OutUDFontSize->setRange(0, 1000);
    OutUDFontSize->setValue(5);
    // The line edit belongs to the spin box, which deletes it; this is only a shortcut to its text
    // field. The same holds for the row count below.
    OutEditFontSize = OutUDFontSize->findChild<QLineEdit*>();
    row(QStringLiteral("高さ"), OutUDFontSize);
    OutUDRowCount = new QSpinBox(PanelMasu);
    OutUDRowCount->setRange(0, 4096);
    OutUDRowCount->setValue(0);
    OutEditRowCount = OutUDRowCount->findChild<QLineEdit*>();
    row(QStringLiteral("行数"), OutUDRowCount);
    auto* buttons = new QHBoxLayout;
    OutOkButton = new QPushButton(QStringLiteral("確定"), PanelMasu);
    OutCancelButton = new QPushButton(QStringLiteral("取消"), PanelMasu);
    OutEditButton = new QPushButton(QStringLiteral("編集"), PanelMasu);
    buttons->addWidget(OutOkButton);
    buttons->addWidget(OutCancelButton);
    buttons->addWidget(OutEditButton);
    form->addLayout(buttons);
    // Ends the dialog that hosts the panel. The host is looked up at each click, since the panel
    // may have been moved into another window after construction. While it still sits in this
    // window, the click does nothing.
    const auto closePanel = [this](int r) {
        if (auto* d = qobject_cast<QDialog*>(PanelMasu->window()); d && d != this)
            d->done(r);
    };
    connect(OutOkButton, &QPushButton::clicked, this, [closePanel] { closePanel(mrOk); });
    connect(OutCancelButton, &QPushButton::clicked, this, [closePanel] { closePanel(mrCancel); });
    connect(OutEditButton, &QPushButton::clicked, this, [this] { OutEditButtonClick(); });

    OpenDialog.DefaultExt = SaveDialog.DefaultExt = QStringLiteral("csv");
    OpenDialog.Filter = QStringLiteral("SMD|*.SMD|CSV|*.CSV|TXT|*.TXT|All files|*.*");
    SaveDialog.Filter = QStringLiteral("CSV|*.CSV|TXT|*.TXT|SMD|*.SMD|All files|*.*");
    // Makes Execute run in save mode, where a name that does not exist yet is accepted.
    SaveDialog.save = true;
}

// The flag and the visibility change together, because setScal and setFormSize read only the flag
// when they add the height of the menu bar.
void TGridEditForm::setMenuAttached(bool on)
{
    menuAttached = on;
    MainMenu->setVisible(on);
}

// ---------------------------------------------------------------- sizing

int TGridEditForm::fitColumns(TExGrid* grid, const QString& names)
{
    if (!grid)
        return 0;
    // Must come before the hiding below, so that the zero widths are the last ones set.
    grid->Expand();
    // The names are compared with the headings in row 0, ignoring case but not blanks. With "A,B"
    // and the headings A, C, B, column C gets width 0. Column 0 is not examined, and an empty list
    // hides nothing.
    if (!names.isEmpty()) {
        const QStringList keep = names.split(u',');
        for (int c = 1; c < grid->ColCount(); ++c) {
            const QString head = grid->Cells(c, 0);
            const bool listed = std::any_of(keep.begin(), keep.end(),
                                            [&](const QString& n) { return n.compare(head, Qt::CaseInsensitive) == 0; });
            if (!listed)
                grid->SetColWidths(c, 0);
        }
    }
    // The sum takes in column 0, and hidden columns add nothing to it.
    int sum = 0;
    for (int c = 0; c < grid->ColCount(); ++c)
        sum += grid->ColWidths(c);
    return sum;
}

// Sizes the window to the sheet, at least w by h and at most the screen. The sheet must have its
// final font, widths and contents by now, since they are measured here.
void TGridEditForm::setScal(int w, int h)
{
    // With automatic sizing off, not even the new minimum is remembered.
    if (!autoAdjust)
        return;
    // Kept for UpdateStatus, ShowSet and others, which call again with the same minimum after the
    // sheet has changed.
    minClientWidth = w;
    minClientHeight = h;
    int gw = Dgridlib::gridGetWidth(Grid);
    int gh = Dgridlib::gridGetHeight(Grid);
    // A sheet narrower than asked has its last column stretched to close the gap. For w = 400, gw
    // = 340 and a last column of 60, that column becomes 120.
    if (gw < w && Grid->ColCount() > 0) {
        const int last = Grid->ColCount() - 1;
        Grid->SetColWidths(last, Grid->ColWidths(last) + w - gw);
        gw = Dgridlib::gridGetWidth(Grid);
    }
    // isHidden tells whether the panel was hidden explicitly. isVisible would be false for a panel
    // in a window not yet shown, and gridEdit sizes the window before showing it.
    if (!PanelYesNo->isHidden())
        gh += PanelYesNo->height();
    const QRect screen = fullScreen(this);
    // A sheet this tall will need a vertical scroll bar, so room for it is added to the width.
    if (gh > screen.height())
        gw += thumbWidth(this);
    // The minimum is applied first and the screen last, so the screen wins. On a screen 1024 wide,
    // a sheet of 1500 gives 1024, and one of 200 with a minimum of 491 gives 491.
    gw = std::min(std::max(gw, w), screen.width());
    gh = std::min(std::max(gh, h), screen.height());
    // The menu bar lies inside the window's own area, so its height comes on top of that of the
    // sheet.
    resize(gw, gh + (menuAttached ? MainMenu->sizeHint().height() : 0));
    Utild::formPos(this);
}

// Fits the window to the sheet exactly. Unlike setScal it applies no minimum and no screen limit,
// leaves the columns alone and works with autoAdjust off.
void TGridEditForm::setFormSize()
{
    int h = Dgridlib::gridGetHeight(Grid);
    if (!PanelYesNo->isHidden())
        h += PanelYesNo->height();
    int w = Dgridlib::gridGetWidth(Grid);
    if (h > fullScreen(this).height())
        w += thumbWidth(this);
    resize(w, h + (menuAttached ? MainMenu->sizeHint().height() : 0));
    Utild::formPos(this);
}

void TGridEditForm::ShowSet()
{
    // One row and one column become fixed on the next line, so at least two of each are needed to
    // leave a cell for data.
    Grid->SetSize(std::max(Grid->ColCount(), 2), std::max(Grid->RowCount(), 2));
    Dgridlib::gridSetFixed(Grid, 1, 1);
    fitColumns(Grid, outCol);
    setScal(minClientWidth, minClientHeight);
}

void TGridEditForm::Calc()
{
    // The calculator's grid pointer can be changed from outside, so it is set again before each
    // run.
    calcForm->Calc->grid = gridView.get();
    SheetCalc::calc(calcForm->Calc, gridView.get());
}

// Editing commands end here to bring the window in line with the sheet: undo and redo items,
// formula results, then widths and window size.
void TGridEditForm::UpdateStatus()
{
    // While a cell editor is open nothing is recalculated or resized beneath it.
    if (Grid->EditMode)
        return;
    // The ring counts the steps done (histcnt) and the steps that can be redone up to (histmax).
    MenuEditUndo->setEnabled(Grid->histcnt > 0);
    // With 5 steps done and a limit of 7, two steps can be redone. At 7 of 7 the item is greyed.
    MenuEditRedo->setEnabled(Grid->histcnt < Grid->histmax);
    // Runs before the columns are fitted, because results can be longer or shorter than the text
    // they replace.
    Calc();
    if (autoAdjust) {
        fitColumns(Grid, outCol);
        setScal(minClientWidth, minClientHeight);
    }
}

// Shows or hides the four menus as a group. The second argument is ignored, and the position
// readout stays as it is.
void TGridEditForm::SetViewMode(int mode, int)
{
    const bool on = mode != 0;
    for (QAction* a : {MenuFileAction, MenuEditAction, MenuFontAction, MenuSumAction})
        a->setVisible(on);
}

// This also runs when the window is shown again, as after a change of window flags, so FormShow
// must stand being repeated.
void TGridEditForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TGridEditForm::FormShow()
{
    Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The icon lives beside the programs, never in whatever folder is current.
    const QString icon = QDir(PRM.EXEDIR.isEmpty() ? QApplication::applicationDirPath() : PRM.EXEDIR)
                             .filePath(QStringLiteral("icon.ico"));
    if (QFileInfo::exists(icon))
        QApplication::setWindowIcon(QIcon(icon));
}

// ---------------------------------------------------------------- files

void TGridEditForm::reportFileError(const QString& error)
{
    if (!error.isEmpty())
        Utild::d_messagebox(error, windowTitle(), psys::MB_OK | psys::MB_ICONERROR);
}

// Returns false for a missing file, silently, and for an unreadable one, after a message. Open
// tells the two apart by testing for the file again. The file names of the dialogs are left to the
// caller.
bool TGridEditForm::loadSheet(const QString& fileName)
{
    if (!QFileInfo::exists(fileName))
        return false;
    // Read into a copy first: a file that cannot be read leaves the sheet as it was.
    TExGrid scratch(nullptr, TExGrid::CellsOnly{});
    scratch.CopyAll(Grid);
    // The copy is thrown away after loading, so it keeps no undo steps.
    scratch.InitializeHistory(0);
    QString error;
    if (!gridLoadEx(&scratch, fileName, &error)) {
        reportFileError(error);
        return false;
    }
    // CopyAll takes over what the scratch sheet holds, whose history was just set to length 0. The
    // title and the ring length are saved here and put back afterwards.
    const QString title = Grid->Title;
    const int hist = int(Grid->hist.size());
    Grid->CopyAll(&scratch);
    Grid->Title = title;
    Grid->InitializeHistory(hist);
    return true;
}

// A stay-on-top window would hide the file dialog: it is a normal window while one runs.
bool TGridEditForm::runFileDialog(TGridFileDialog& dialog)
{
    const bool top = windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    // Must be read before the flag changes: Qt hides a window whose flags are set, so isVisible
    // would be false afterwards. For the same reason show() follows each change, but only for a
    // window that was visible.
    const bool visible = isVisible();
    if (top) {
        setWindowFlag(Qt::WindowStaysOnTopHint, false);
        if (visible)
            show();
    }
    const bool ok = dialog.Execute(this);
    if (top) {
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
        if (visible)
            show();
    }
    return ok;
}

void TGridEditForm::MenuLoadClick()
{
    const bool ok = runFileDialog(OpenDialog);
    if (!ok)
        return;
    SaveDialog.FileName = OpenDialog.FileName;
    Open(OpenDialog.FileName);
}

void TGridEditForm::Open(const QString& fileName)
{
    // Set before loading, so a name that does not exist yet is still where a later save goes.
    OpenDialog.FileName = SaveDialog.FileName = fileName;
    const QString ext = QFileInfo(fileName).suffix().toLower();
    // Positions counted from one in the filter strings set by buildPanels. "a.CSV" gives 2 here
    // and 1 for saving; "a.txt" is not singled out and gives 4, all files, in both.
    OpenDialog.FilterIndex = ext == QLatin1String("smd") ? 1 : ext == QLatin1String("csv") ? 2 : 4;
    // The save dialog lists its filters in another order: it takes the filter of the same kind.
    SaveDialog.FilterIndex = ext == QLatin1String("smd") ? 3 : ext == QLatin1String("csv") ? 1 : 4;
    // A missing file leaves the sheet as it is; one that cannot be read is refused outright.
    if (!loadSheet(fileName) && QFileInfo::exists(fileName))
        return;
    Grid->Expand(0, 30);
    Dgridlib::gridSetFixed(Grid, 1, 1);
    setWindowTitle(fileName);
}

void TGridEditForm::saveTo(const QString& fileName)
{
    QString error;
    bool ok;
    // The layout follows the file's kind, so a sheet read from CSV is written back as it was read.
    if (QFileInfo(fileName).suffix().compare(QLatin1String("smd"), Qt::CaseInsensitive) == 0)
        ok = gridSaveEx(Grid, fileName, QFileInfo(fileName).fileName(), &error);
    else
        ok = Dgridlib::gridSaveCsv(Grid, fileName, 1, 1, &error);
    if (!ok)
        reportFileError(error);
}

void TGridEditForm::MenuSaveClick()
{
    // No name is known for a new sheet or after MenuFileCloseClick, so the user is asked for one.
    if (SaveDialog.FileName.isEmpty()) {
        MenuSaveAsClick();
        return;
    }
    saveTo(SaveDialog.FileName);
}

// The accepted name stays in SaveDialog, so the next plain save writes there without asking.
// OpenDialog keeps its own name, which is the one that MenuReLoadClick reads.
void TGridEditForm::MenuSaveAsClick()
{
    SaveDialog.Title = QStringLiteral("名前を付けて保存");
    const bool ok = runFileDialog(SaveDialog);
    if (ok && !SaveDialog.FileName.isEmpty())
        saveTo(SaveDialog.FileName);
}

// Empties the cells of both sheets but keeps their sizes. With both names cleared, the next save
// asks for a name and a reload does nothing.
void TGridEditForm::MenuFileCloseClick()
{
    for (int r = 0; r < Grid->RowCount(); ++r)
        for (int c = 0; c < Grid->ColCount(); ++c)
            Grid->SetCells(c, r, QString());
    // The formula view is walked by its own counts, which need not match those of the value sheet.
    for (int r = 0; r < GridForm->RowCount(); ++r)
        for (int c = 0; c < GridForm->ColCount(); ++c)
            GridForm->SetCells(c, r, QString());
    OpenDialog.FileName.clear();
    SaveDialog.FileName.clear();
}

void TGridEditForm::MenuReLoadClick()
{
    // Reads the file again through loadSheet alone, so the window title, the filters and the save
    // name stay untouched.
    const QString name = OpenDialog.FileName;
    if (name.isEmpty() || !QFileInfo::exists(name))
        return;
    loadSheet(name);
    Grid->Expand();
}

void TGridEditForm::EXCEL1Click() { ExportEXCEL(Grid, QString()); }

void TGridEditForm::WMDropFiles(const QStringList& files)
{
    if (!Menu())
        return;
    activateWindow();
    // Each file replaces the one before, so of several dropped files the last one that loads is
    // what remains.
    for (const QString& f : files)
        loadSheet(f.left(260));
    Grid->Expand();
}

void TGridEditForm::dragEnterEvent(QDragEnterEvent* e)
{
    // Qt delivers a drop only after the drag was accepted here, so text and other content without
    // URLs is turned away at the edge of the window.
    if (Menu() && e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void TGridEditForm::dropEvent(QDropEvent* e)
{
    QStringList files;
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile())
            files << u.toLocalFile();
    WMDropFiles(files);
    e->acceptProposedAction();
}

// ---------------------------------------------------------------- view

void TGridEditForm::MenuFontBigClick()
{
    QFont f = Grid->font();
    // The constructor sets the font in pixels, for which QFont::pointSize() returns -1. QFontInfo
    // reports the size actually in use. setPointSize accepts only values above zero, hence the
    // lower limit of 1.
    f.setPointSize(std::max(1, QFontInfo(f).pointSize() + 1));
    Grid->setFont(f);
    UpdateStatus();
}

void TGridEditForm::MenuFontSmallClick()
{
    QFont f = Grid->font();
    // At size 1 the font stays at 1.
    f.setPointSize(std::max(1, QFontInfo(f).pointSize() - 1));
    Grid->setFont(f);
    UpdateStatus();
}

void TGridEditForm::MenuFullSizeClick()
{
    Grid->Expand();
    GridForm->Expand();
}

void TGridEditForm::MenuGridResizeClick()
{
    // A direct call toggles the mark; a menu trigger has toggled it already.
    if (sender() != MenuGridResize)
        MenuGridResize->setChecked(!MenuGridResize->isChecked());
    // From here on autoAdjust agrees with the mark, whichever way the call came. Switching it on
    // fits the window at once, switching it off leaves the present size.
    autoAdjust = MenuGridResize->isChecked();
    if (autoAdjust) {
        fitColumns(Grid, outCol);
        setScal(minClientWidth, minClientHeight);
    }
}

void TGridEditForm::MenuStayOnTopClick()
{
    if (sender() != MenuStayOnTop)
        MenuStayOnTop->setChecked(!MenuStayOnTop->isChecked());
    // Changing the flag hides the window, so its state is noted first and a visible window is
    // shown again.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, MenuStayOnTop->isChecked());
    if (visible)
        show();
}

void TGridEditForm::MViewCalcClick()
{
    // Which sheet is in front is judged by the hidden state, not by the menu mark, so the swap
    // works for a menu trigger and for a direct call alike.
    const bool toForm = GridForm->isHidden();
    TExGrid* from = toForm ? Grid : GridForm;
    TExGrid* to = toForm ? GridForm : Grid;
    // Selection and scroll position move along, so the user finds the same cells in the other
    // view.
    to->SetSelection(from->Selection());
    to->SetTopRow(from->TopRow());
    to->SetLeftCol(from->LeftCol());
    from->hide();
    to->show();
    Dgridlib::gridWidth(GridForm);
    // A fixed column needs at least one more beside it, so a sheet of one column or one row is
    // left without.
    if (GridForm->ColCount() > 1)
        GridForm->SetFixedCols(1);
    if (GridForm->RowCount() > 1)
        GridForm->SetFixedRows(1);
    // Copied after gridWidth, so the widths of the value sheet prevail. Both counts limit the loop
    // because the two sheets may differ in size; column 0 keeps what gridWidth gave it.
    for (int c = 1; c < GridForm->ColCount() && c < Grid->ColCount(); ++c)
        GridForm->SetColWidths(c, Grid->ColWidths(c));
    for (int r = 0; r < GridForm->RowCount() && r < Grid->RowCount(); ++r)
        GridForm->SetRowHeights(r, Grid->RowHeights(r));
    if (sender() != MViewCalc)
        MViewCalc->setChecked(!MViewCalc->isChecked());
    UpdateStatus();
}

void TGridEditForm::MViewEditClick()
{
    int o = Grid->Options();
    // After a menu trigger the mark already shows the new state, so unchecked means leaving. On a
    // direct call it still shows the old state, so checked means leaving. The comparison covers
    // both cases, and the mark is toggled below only for a direct call.
    if (MViewEdit->isChecked() == (sender() != MViewEdit))
        o |= goRangeSelect | goDrawFocusSelected; // leaving editor mode
    else
        o &= ~(goRangeSelect | goDrawFocusSelected);
    Grid->SetOptions(o);
    if (sender() != MViewEdit)
        MViewEdit->setChecked(!MViewEdit->isChecked());
}

// ---------------------------------------------------------------- editing

void TGridEditForm::MenuEditUndoClick()
{
    // These edit handlers share one form: the sheet does the work, then UpdateStatus renews the
    // undo items, the results and the sizes.
    Grid->Undo();
    UpdateStatus();
}
void TGridEditForm::MenuEditRedoClick()
{
    Grid->Redo();
    UpdateStatus();
}
void TGridEditForm::MenuEditRowInsClick()
{
    Grid->RowIns();
    UpdateStatus();
}
void TGridEditForm::MenuEditRowDelClick()
{
    Grid->RowDel();
    UpdateStatus();
}
void TGridEditForm::MenuEditColInsClick()
{
    Grid->ColIns();
    UpdateStatus();
}
void TGridEditForm::MenuEditColDelClick()
{
    Grid->ColDel();
    UpdateStatus();
}
void TGridEditForm::MenuEditCutClick()
{
    Grid->ClipCut();
    UpdateStatus();
}
void TGridEditForm::MenuEditCopyClick()
{
    Grid->ClipCopy();
    UpdateStatus();
}
void TGridEditForm::MenuEditPasteClick()
{
    Grid->ClipPaste();
    UpdateStatus();
}
void TGridEditForm::MenuEditDelClick()
{
    Grid->Del();
    UpdateStatus();
}

void TGridEditForm::MenuEditSelClick()
{
    // Row 0 and column 0 hold headings and stay out. A sheet of 5 columns and 10 rows is selected
    // from (1, 1) to (4, 9).
    Dgridlib::gridSelect(Grid, 1, 1, Grid->ColCount() - 1, Grid->RowCount() - 1);
}

// text goes in as the suggestion and comes back as the answer. On cancel it is left unchanged and
// the result is false.
bool TGridEditForm::askText(const QString& caption, const QString& prompt, QString& text)
{
    QInputDialog dlg(this);
    dlg.setWindowTitle(caption);
    dlg.setLabelText(prompt);
    dlg.setTextValue(text);
    if (psys::runModal(&dlg) != QDialog::Accepted)
        return false;
    text = dlg.textValue();
    return true;
}

// Applies one expression to each selected cell. With "%s*2", a cell holding 21 is evaluated as
// "21*2" and becomes 42.
void TGridEditForm::N18Click()
{
    QString expr = QStringLiteral("%s");
    if (!askText(QStringLiteral("選択範囲に対して計算をします"), QStringLiteral("式を入力(%sはセルの値)"), expr))
        return;
    expr = expr.left(1023);
    const TGridRect s = Grid->Selection();
    for (int r = s.Top; r <= s.Bottom; ++r)
        for (int c = s.Left; c <= s.Right; ++c) {
            // A fresh copy for each cell, since replace changes the string in place and the next
            // cell needs its %s again.
            QString e = expr;
            e.replace(QStringLiteral("%s"), Grid->Cells(c, r));
            const double v = Util::calcStr(e.left(1023));
            // The result is stored as a whole number; no decimals survive.
            Grid->SetCells(c, r, QString::number(static_cast<long long>(Util::round(v))));
            // The cell now holds a fixed value, so its formula is removed from the formula view.
            GridForm->SetCells(c, r, QString());
        }
}

void TGridEditForm::MEdit1Click()
{
    const TGridRect s = Grid->Selection();
    double total = 0;
    for (int r = s.Top; r <= s.Bottom; ++r)
        for (int c = s.Left; c <= s.Right; ++c)
            total += Utild::datof(Grid->Cells(c, r));
    // Shrinking the buffer to one cell drops what it held before, so that the total is its only
    // content. The sheet itself is not changed.
    gridBuf->SetColCount(1);
    gridBuf->SetRowCount(1);
    gridBuf->SetCells(0, 0, calcFloatToStr(Util::round2(total, -3)));
}

void TGridEditForm::MEdit2Click()
{
    const TGridRect s = Grid->Selection();
    // The source is the focused cell, which need not be the top left one of the selection.
    const QString text = Grid->Cells(Grid->Col(), Grid->Row());
    for (int r = s.Top; r <= s.Bottom; ++r)
        for (int c = s.Left; c <= s.Right; ++c)
            Grid->SetCells(c, r, text);
}

void TGridEditForm::N6Click()
{
    const TGridRect s = Grid->Selection();
    // Only the selected block is sorted. The formula view is handed over with the sheet; the last
    // argument is 0 for ascending and 1, in N7Click, for descending.
    gridSort2(Grid, GridForm, s.Left, s.Top, s.Right, s.Bottom, 0);
}

void TGridEditForm::N7Click()
{
    const TGridRect s = Grid->Selection();
    gridSort2(Grid, GridForm, s.Left, s.Top, s.Right, s.Bottom, 1);
}

void TGridEditForm::N16Click()
{
    // The counts shown leave out the heading row and column: a sheet of 6 by 21 appears as "5,20".
    QString text = QStringLiteral("%1,%2").arg(Grid->ColCount() - 1).arg(Grid->RowCount() - 1);
    if (!askText(QStringLiteral("列・行数指定"), QStringLiteral("列数,行数,"), text))
        return;
    // One is added back for the heading column, so "5" gives 6. Text that is no number converts to
    // 0 and, like 0 or a negative entry, ends at 2, which leaves one data column. Clamping to a
    // million first keeps the addition from overflowing. The rows follow the same rule.
    const int cols = std::max(2, calcClampInt(Utild::dcolval(text, 0, u',').toDouble(), -1e6, 1e6) + 1);
    const int rows = std::max(2, calcClampInt(Utild::dcolval(text, 1, u',').toDouble(), -1e6, 1e6) + 1);
    Grid->SetSize(cols, rows);
    Dgridlib::gridDefault(Grid, 1, 1);
    for (int c = 1; c < Grid->ColCount(); ++c)
        Grid->SetColWidths(c, 40);
}

// ---------------------------------------------------------------- buttons, cells and keys

void TGridEditForm::Button1Click() { done(mrOk); }

void TGridEditForm::Button3Click()
{
    // The new row goes below the last one, and setScal then lets the window grow with it.
    Grid->SetSize(Grid->ColCount(), Grid->RowCount() + 1);
    Dgridlib::gridSetFixed(Grid, 1, 1);
    setScal(minClientWidth, minClientHeight);
}

void TGridEditForm::Button4Click()
{
    // With only the heading and one data row left, that row is emptied instead of removed, so a
    // data row remains. With three rows, one is deleted and two stay.
    if (Grid->RowCount() > 2)
        Grid->RowDelete(Grid->Row(), 1);
    else
        Grid->RowClear(Grid->Row(), 1);
    Dgridlib::gridSetFixed(Grid, 1, 1);
}

void TGridEditForm::GridDblClick()
{
    // In a list that selects whole rows, a double click means choosing the row and closing.
    if (Grid->Options() & goRowSelect)
        done(mrOk);
}

void TGridEditForm::GridSelectCell(int col, int row)
{
    // Both numbers are padded to four places to keep the readout steady: column 3, row 12 shows as
    // "[   3:  12]".
    MInfo->setText(QString::asprintf("[%4d:%4d]", col, row));
}

void TGridEditForm::GridUpdateCell(int col, int row, const QString& text)
{
    Grid->SetCells(col, row, text);
    UpdateStatus();
}

// Handles the shortcuts named in the menus. True means the key is used up, and eventFilter then
// keeps it from the sheet; false lets the sheet act on it.
bool TGridEditForm::GridKeyDown(int key, Qt::KeyboardModifiers mods)
{
    // While a cell is being edited, keys such as Delete or Ctrl+V belong to the editor.
    if (Grid->EditMode)
        return false;
    const bool ctrl = mods & Qt::ControlModifier;
    const bool shift = mods & Qt::ShiftModifier;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Without row selection, Enter is left to the sheet.
        if (!(Grid->Options() & goRowSelect))
            return false;
        done(mrOk);
        return true;
    }
    // Delete is the only plain key taken here. Shift is not looked at, so Shift+Delete clears
    // cells too.
    if (!ctrl) {
        if (key == Qt::Key_Delete) {
            MenuEditDelClick();
            return true;
        }
        return false;
    }
    const auto box = [this](const QString& caption, QString& text) {
        return Utild::sheetentryBox(this, caption, text, -1, -1, 400, 300);
    };
    const int c = Grid->Col(), r = Grid->Row();
    // Each branch in this block returns, so a combination with Shift cannot fall through to the
    // plain Ctrl commands: Ctrl+Shift+V lists symbols and does not paste.
    if (shift) {
        switch (key) {
        case Qt::Key_Z: MenuEditRedoClick(); return true;
        case Qt::Key_E: {
            // Edits the formula behind the cell, not its value, and works whichever sheet is in
            // front. Once confirmed, only this cell is recalculated, with the calculator's grid
            // pointer set first as in Calc.
            QString f = GridForm->Cells(c, r);
            if (box(QStringLiteral("スクリプト"), f)) {
                GridForm->SetCells(c, r, f);
                calcForm->Calc->grid = gridView.get();
                SheetCalc::calcCell(calcForm->Calc, c, r);
            }
            return true;
        }
        case Qt::Key_L: {
            // A copy is shown and the answer of the box is ignored, so changes typed there do not
            // reach the calculator.
            QString t = calcForm->Calc->errtext;
            box(QStringLiteral("LOG"), t);
            return true;
        }
        case Qt::Key_V: {
            QString t;
            for (const TSymbol& s : calcForm->Calc->symbols)
                t += QStringLiteral("%1 , %2 , \r\n").arg(s.name).arg(s.type);
            box(QStringLiteral("予約語"), t);
            return true;
        }
        default: return false;
        }
    }
    switch (key) {
    case Qt::Key_A: MenuEditSelClick(); return true;
    case Qt::Key_X: MenuEditCutClick(); return true;
    case Qt::Key_C: MenuEditCopyClick(); return true;
    case Qt::Key_V: MenuEditPasteClick(); return true;
    case Qt::Key_Z: MenuEditUndoClick(); return true;
    case Qt::Key_I: MenuEditRowInsClick(); return true;
    case Qt::Key_D: MenuEditRowDelClick(); return true;
    case Qt::Key_E: {
        // Plain Ctrl+E edits the displayed value; the formula view is not touched.
        QString t = Grid->Cells(c, r);
        if (box(QStringLiteral("編集"), t))
            Grid->SetCells(c, r, t);
        return true;
    }
    // The key marked + (and ; on Japanese keyboards) and the key marked − of the main keyboard.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Semicolon: MenuFontBigClick(); return true;
    case Qt::Key_Minus: MenuFontSmallClick(); return true;
    default: return false;
    }
}

// Watches two objects, since keys arrive at the sheet and mouse events at its viewport. Everything
// not consumed goes on to the base class.
bool TGridEditForm::eventFilter(QObject* o, QEvent* e)
{
    if (o == Grid && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (GridKeyDown(k->key(), k->modifiers()))
            return true;
    }
    // Without row selection the double click passes through to the sheet.
    if (o == Grid->viewport() && e->type() == QEvent::MouseButtonDblClick && (Grid->Options() & goRowSelect)) {
        GridDblClick();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// ---------------------------------------------------------------- dialog use

void gridEdit(TExGrid* grid, const QString& caption, int, int, int width, int height)
{
    if (!grid)
        return;
    // The editor works on its own copy of the caller's sheet.
    TGridEditForm form(QApplication::activeWindow());
    form.Grid->CopyAll(grid);
    form.setWindowTitle(caption);
    // Shown before setScal so that the height of the bar is counted. The font and the column
    // widths are likewise set before it, as it measures them.
    form.PanelYesNo->show();
    QFont f = form.Grid->font();
    f.setPointSize(11);
    form.Grid->setFont(f);
    form.Grid->Expand(0, 80);
    form.setScal(width, height);
    Utild::formPosAlign(&form, 5);
    // The caller's sheet is written only on mrOk; any other way of closing leaves it as it was.
    if (psys::runModal(&form) == mrOk)
        grid->CopyAll(form.Grid);
}

// Opens a second editor window on a copy of this sheet, titled from the settings panel. Only mrOk
// brings the edited copy back into this window's sheet.
void TGridEditForm::OutEditButtonClick()
{
    TGridEditForm edit(QApplication::activeWindow());
    Utild::formPosAlign(&edit, 5);
    edit.Grid->CopyAll(Grid);
    edit.PanelYesNo->show();
    QFont f = edit.Grid->font();
    f.setPointSize(11);
    edit.Grid->setFont(f);
    edit.Grid->Expand();
    edit.setScal(400, 200);
    edit.setWindowTitle(OutTitleEdit->text());
    if (psys::runModal(&edit) == mrOk) {
        gridBuf->SetColCount(2);
        gridBuf->SetRowCount(2);
        Grid->CopyAll(edit.Grid);
    }
}
