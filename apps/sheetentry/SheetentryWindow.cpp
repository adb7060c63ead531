// The input window's own commands: its buttons and keys, the grid item's pages, clipboard, row
// and sum commands, the calculator and the save of the input grid.
#include "Sheetentrymain.h"

#include "Formview.h"
#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "vorn150/sheet/CalcGrid.h"
#include "vorn150/sheet/Formcalcunit.h"
#include "vorn150/sheet/GridlibCalc.h"
#include "vorn150/sheet/GridlibSheet.h"
#include "vorn150d/Utild.h"
#include "vorn150d/UtildForm.h"
#include "vorn150d/grid/DgridlibGrid.h"
#include "vorn150d/grid/Exgrid.h"
#include "sys/MessageService.h"
#include "sys/OutsidePrograms.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>

namespace {

// The form type that ItemBox::formType answers for an item edited in the grid; the other types use
// a single field.
constexpr int kGridItem = 3;

// The rows of page k of a "rows" list: a 0 or missing count repeats the one before (before the
// first: first).
int pageCount(const QString& rows, int k, int before)
{
    // The list is read from its start on every call, so a gap takes the last count given before
    // it. For "20,,15" pages 0, 1 and 2 have 20, 20 and 15 rows; for ",15" page 0 has the value of
    // before.
    int count = before;
    for (int i = 0; i <= k; ++i) {
        const int c = Utild::datoi(Utild::stringindexstring(rows, i, QStringLiteral(",")));
        if (c != 0)
            count = c;
    }
    return count;
}

// Available geometry leaves out areas such as the task bar. The fixed size stands in when there is
// no screen at all.
QRect fullScreen(const QWidget* w)
{
    const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

// Reads the current item, which evaluate also sets, so the answer follows whatever item was set
// last.
bool TSheetentryForm::gridItem() { return ItemBox::formType(item) == kGridItem; }

// Called once, from the constructor, after the widgets and menus exist. A second call would
// connect everything again and run each command twice per click.
void TSheetentryForm::bindWindowCommands()
{
    connect(ButtonOk, &QPushButton::clicked, this, [this] { ButtonOkClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
    connect(ButtonNext, &QPushButton::clicked, this, [this] { ButtonNextClick(); });
    connect(ButtonPrev, &QPushButton::clicked, this, [this] { ButtonPrevClick(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    connect(ButtonAdd, &QPushButton::clicked, this, [this] { ButtonAddClick(); });
    connect(ButtonDel, &QPushButton::clicked, this, [this] { ButtonDelClick(); });
    // The page text follows the spin box for every item, but only a grid item has rows to move to.
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int v) {
        EditPage->setText(QString::number(v));
        if (gridItem())
            UpDown1Click();
    });
    // The inner lambda copies slot because it runs long after this function has returned; a
    // reference to the parameter would dangle.
    const auto add = [this](const char* caption, void (TSheetentryForm::*slot)()) {
        QAction* a = PopupMenu1->addAction(QString::fromUtf8(caption));
        connect(a, &QAction::triggered, this, [this, slot] { (this->*slot)(); });
    };
    add("切り取り", &TSheetentryForm::MECutClick);
    add("コピー", &TSheetentryForm::MECopyClick);
    add("貼り付け", &TSheetentryForm::MEPasteClick);
    PopupMenu1->addSeparator();
    add("合計値コピー", &TSheetentryForm::MESumClick);
    add("行削除", &TSheetentryForm::MERowDelClick);
    add("行挿入", &TSheetentryForm::MERowInsClick);
    add("名前を付けて保存", &TSheetentryForm::MESaveClick);
    PopupMenu2->addAction(QStringLiteral("MgetItemData"));
    PopupMenu2->addAction(QStringLiteral("MsetData"));
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(Grid->mapToGlobal(p)); });
    // Takes the place of the empty handler the constructor sets, so that a cell edit recalculates
    // the sheet and refits the window.
    Grid->FOnUpdateCell = [this](QObject*, int col, int row, QString& text) { GridUpdateCell(col, row, text); };
    for (QWidget* w : std::initializer_list<QWidget*>{Edit, ComboBox, CheckBox, Grid, Grid->viewport()})
        w->installEventFilter(this);
}

// The filter sees a key before the focused child does, and answering true withholds it from that
// child. This is how Enter or Page Down reaches the window's commands while a text field has the
// focus.
bool TSheetentryForm::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (FormKeyDown(k->key(), k->modifiers()))
            return true;
    }
    return QDialog::eventFilter(watched, e);
}

// The four closing commands leave their answer in result and step: 1 with 0 to confirm, 1 with 1
// or -1 to confirm and move to the next or previous item, and 0 with 0 to cancel. Both are set
// before done, which ends the modal run.
void TSheetentryForm::ButtonOkClick()
{
    result = 1;
    step = 0;
    done(mrOk);
}

void TSheetentryForm::ButtonCancelClick()
{
    result = 0;
    step = 0;
    done(mrCancel);
}

void TSheetentryForm::ButtonNextClick()
{
    result = 1;
    step = 1;
    done(mrOk);
}

void TSheetentryForm::ButtonPrevClick()
{
    result = 1;
    step = -1;
    done(mrOk);
}

// Runs at each show event. Result starts at 0, so a window closed by its frame and not by a button
// counts as cancelled.
void TSheetentryForm::FormShow()
{
    result = 0;
    setWindowTitle(ItemBox::heading(item));
    // The relative name is looked up in the current directory, which SheetentryInit moves to the
    // project folder when one is set.
    if (QFileInfo(QStringLiteral("icon.ico")).isFile())
        QApplication::setWindowIcon(QIcon(QStringLiteral("icon.ico")));
    Utild::formPos(this);
}

void TSheetentryForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

// Serves keys that arrive at the dialog itself; those of the watched children come through
// eventFilter. Both share FormKeyDown, so a key means the same in either place.
void TSheetentryForm::keyPressEvent(QKeyEvent* e)
{
    if (FormKeyDown(e->key(), e->modifiers()))
        e->accept();
    else
        QDialog::keyPressEvent(e);
}

// The box edits a copy. The caller's text changes only when the box is confirmed and store is set,
// so the same box also serves for display alone.
void TSheetentryForm::showBox(const QString& caption, QString& text, bool store)
{
    QString t = text;
    if (Utild::sheetentryBox(this, caption, t, -1, -1, 400, 300) && store)
        text = t;
}

// Answers true when the key was used. Ctrl+Shift combinations are tested first and work for each
// item type; after them a grid item and a single-field item have separate key sets.
bool TSheetentryForm::FormKeyDown(int key, Qt::KeyboardModifiers mods)
{
    const bool ctrl = mods & Qt::ControlModifier, shift = mods & Qt::ShiftModifier;
    TGridCalc* calc = calcForm->Calc;
    if (ctrl && shift) {
        if (key == Qt::Key_E) {
            // For a grid item the formula of the current cell can be edited. For other items the
            // definition line is only shown, and changes made in the box are dropped.
            if (gridItem()) {
                QString f = GridForm->Cells(Grid->Col(), Grid->Row());
                showBox(QStringLiteral("スクリプト"), f, true);
                GridForm->SetCells(Grid->Col(), Grid->Row(), f);
            } else {
                QString line = Util::getProfileString(QStringLiteral("items"), item.ラベル, QString(), definitions);
                showBox(QStringLiteral("スクリプト"), line, false);
            }
            return true;
        }
        if (key == Qt::Key_K) {
            QString t;
            for (const TSymbol& s : calc->symbols)
                t += s.name + QStringLiteral(" , ") + QString::number(int(s.type)) + QStringLiteral(" , \n");
            showBox(QStringLiteral("予約語"), t, false);
            return true;
        }
        if (key == Qt::Key_L) {
            // A copy is shown, so typing in the box cannot alter the message log.
            QString t = calc->errtext;
            showBox(QStringLiteral("LOG"), t, false);
            return true;
        }
        return false;
    }
    if (gridItem()) {
        // Plain Enter, Escape and Page keys are left to the grid, where they move or edit instead
        // of closing the window.
        if (!ctrl)
            return false;
        switch (key) {
        case Qt::Key_C: Grid->ClipCopy(); return true;
        case Qt::Key_V: Grid->ClipPaste(); return true;
        case Qt::Key_X: Grid->ClipCut(); return true;
        case Qt::Key_W:
            Dgridlib::gridWidth(Grid);
            Dgridlib::gridWidth(GridForm);
            return true;
        default: return false;
        }
    }
    // The modifiers are not tested here, so Ctrl+Enter confirms just as Enter does.
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: ButtonOkClick(); return true;
    case Qt::Key_PageDown: ButtonNextClick(); return true;
    case Qt::Key_PageUp: ButtonPrevClick(); return true;
    case Qt::Key_Escape: ButtonCancelClick(); return true;
    default: return false;
    }
}

// Sums the row heights, column widths and grid lines, adds the panels and then limits the result
// to the screen. isHidden is asked rather than isVisible because it also tells the panels' state
// before the window itself is shown.
void TSheetentryForm::fitToGrid()
{
    const int line = Grid->GridLineWidth();
    int h = 2, w = 2;
    for (int r = 0; r < Grid->RowCount(); ++r)
        h += Grid->RowHeights(r) + line;
    if (!Panel1->isHidden())
        h += Panel1->sizeHint().height();
    if (!Panel2->isHidden())
        h += Panel2->sizeHint().height();
    for (int c = 0; c < Grid->ColCount(); ++c)
        w += Grid->ColWidths(c) + line;
    if (Grid->frameShape() != QFrame::NoFrame) {
        w += 4;
        h += 4;
    }
    const QRect screen = fullScreen(this);
    const int thumb = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // A grid wider than the screen gets a horizontal scroll bar, whose thickness is added to the
    // height before the height is limited.
    if (w > screen.width()) {
        w = screen.width();
        h += thumb;
    }
    h = std::min(h, screen.height());
    w = std::max(w, 375);
    // The difference is the title bar and frame. With 40 for these, a height of 1020 on a screen
    // of 1040 makes 1060, so a vertical scroll bar is expected and the width grows by its
    // thickness.
    if (frameGeometry().height() - height() + h > screen.height())
        w += thumb;
    resize(w, h);
    Utild::formPos(this);
}

// The text is stored before the calculation so that formulas reading this cell see the new value;
// the grid is expanded and the window fitted last, when the results are in place.
void TSheetentryForm::GridUpdateCell(int col, int row, const QString& text)
{
    Grid->SetCells(col, row, text);
    depth = 0;
    TGridCalc* calc = calcForm->Calc;
    if (calc->grid)
        SheetCalc::calc(calc, calc->grid);
    Grid->Expand();
    fitToGrid();
}

// The spin box counts pages from 1, the calculation form from 0. Row 0 is the header, so the first
// page starts at row 1. With rows "20,30" the third page starts at 1 + 20 + 30 = 51, has 30 rows
// and needs a grid of 81 rows.
void TSheetentryForm::UpDown1Click()
{
    const int page = UpDown1->value() - 1;
    calcForm->Page = page;
    QString section = ItemBox::form(item), key = section;
    calcForm->getItemSection(section, key, ItemBox::storage(item), -1);
    const QString rows = Util::getProfileString(key, QStringLiteral("rows"), QString(), definitions);
    int first = 1;
    int before = 1;
    for (int k = 0; k < page; ++k) {
        before = pageCount(rows, k, 1);
        first += before;
    }
    const int count = pageCount(rows, page, 1);
    // The grid only grows here, so turning back to an early page keeps the rows of later ones. The
    // formula grid gets the same count to stay in step.
    if (Grid->RowCount() < first + count) {
        Grid->SetRowCount(first + count);
        GridForm->SetRowCount(first + count);
    }
    Grid->SetTopRow(first);
    Grid->FocusCell(1, first);
    pageTopRow = first;
    fitToGrid();
}

void TSheetentryForm::MECutClick() { Grid->ClipCut(); }
void TSheetentryForm::MECopyClick() { Grid->ClipCopy(); }
void TSheetentryForm::MEPasteClick() { Grid->ClipPaste(); }
void TSheetentryForm::MERowDelClick() { Grid->RowDel(); }
void TSheetentryForm::MERowInsClick() { Grid->RowIns(); }

void TSheetentryForm::ButtonDelClick()
{
    const TGridRect s = Grid->Selection();
    // The header row cannot be deleted. From three rows on, one data row is left after the
    // deletion.
    if (s.Top < 1)
        return;
    if (Grid->RowCount() >= 3) {
        Grid->RowDel();
        return;
    }
    // The one data row is emptied: the grid keeps its header and a row to type in.
    for (int c = 0; c < Grid->ColCount(); ++c) {
        Grid->SetCells(c, 1, QString());
        GridForm->SetCells(c, 1, QString());
    }
}

void TSheetentryForm::MESumClick()
{
    const TGridRect s = Grid->Selection();
    double sum = 0;
    for (int r = s.Top; r <= s.Bottom; ++r)
        for (int c = s.Left; c <= s.Right; ++c)
            sum += Utild::datof(Grid->Cells(c, r));
    // The sum goes as a single cell into the buffer the constructor gave to Grid, replacing what
    // was there.
    GridBuf->SetSize(1, 1);
    GridBuf->SetCells(0, 0, QString::number(Util::round2(sum, -3)));
}

// Each grid is flipped by its own hidden flag, so exactly one shows as long as they start out
// opposite; the constructor hides the formula grid. Widths and heights are copied so that a
// formula stands where its value stood.
void TSheetentryForm::Button8Click()
{
    GridForm->setVisible(GridForm->isHidden());
    Grid->setVisible(Grid->isHidden());
    for (int c = 0; c < Grid->ColCount(); ++c)
        GridForm->SetColWidths(c, Grid->ColWidths(c));
    for (int r = 0; r < Grid->RowCount(); ++r)
        GridForm->SetRowHeights(r, Grid->RowHeights(r));
}

void TSheetentryForm::Button7Click()
{
    psys::OutsideStart how;
    how.workDir = PRM.EXEDIR;
    how.quiet = true;
    psys::startOutsideProgram(QStringLiteral("calc.exe"), {}, how);
}

void TSheetentryForm::MESaveClick()
{
    QFileDialog dialog(this, QStringLiteral("ページを名前を付けて保存"), PRM.userdir);
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    // The filter does not choose the extension: a name typed without one gets .csv even under
    // another filter.
    dialog.setNameFilters({QStringLiteral("カンマ区切り (*.csv)"), QStringLiteral("見積ファイル (*.smd)"),
                           QStringLiteral("ALL (*.*)")});
    dialog.selectFile(ItemBox::heading(item));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (psys::runModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString file = dialog.selectedFiles().first();
    QString error;
    // gridSaveEx gets the path as chosen; a failure is shown with the file and the reason, and the
    // window stays open.
    if (!gridSaveEx(Grid, file, QString(), &error))
        psys::MessageBox(file + QStringLiteral("\n保存できません：") + error, windowTitle(),
                         psys::MB_OK | psys::MB_ICONERROR);
}
