// The calculation window's cell and formula set-up panel, the column-display check list and
// the text panel.
#include "Formcalcunit.h"
#include "Gridlib.h"
#include "ExgridCalc.h"
#include "GridlibCalc.h"

#include "vorn150d/Utild.h"
#include "vorn150d/UtildForm.h"
#include "vorn150d/UtildIni.h"
#include "vorn150d/Vorndef.h"
#include "vorn150d/grid/DgridlibCell.h"
#include "vorn150d/grid/DgridlibGrid.h"
#include "vorn150d/grid/Exgrid.h"
#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "sys/MessageService.h"

#include <QColorDialog>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {
QFont gothic(int px, bool proportional = false)
{
    QFont f(proportional ? QStringLiteral("ＭＳ Ｐゴシック") : QStringLiteral("ＭＳ ゴシック"));
    f.setPixelSize(px);
    return f;
}

// The result is the record text that TCellInfo::SetText reads. An empty name skips the lookup and
// gives an empty record text.
QString cellTypeText(const QString& name)
{
    return name.isEmpty() ? QString() : Utild::GetIniString(QStringLiteral("celltypes"), name, QString(), PRM.INIFILE);
}

void showColour(QPushButton* b, int colour)
{
    b->setStyleSheet(QStringLiteral("background-color: %1").arg(TExGrid::fromTColor(colour).name()));
}
} // namespace

// Builds the three panels together on first use, so testing CellSetPanel is enough for all of
// them. Methods that may run before the panels exist call this first. Qt parent ownership frees
// the widgets along with the window.
void TFormCalc::buildSetupPanels()
{
    if (CellSetPanel)
        return;
    CellSetPanel = new QWidget(this);
    CellSetPanel->setObjectName(QStringLiteral("CellSetPanel"));
    CellSetPanel->resize(309, 169);
    auto* g = new QGridLayout(CellSetPanel);
    g->setContentsMargins(4, 4, 4, 4);
    g->setSpacing(3);
    g->addWidget(new QLabel(QStringLiteral("種類"), CellSetPanel), 0, 0);
    CellSetTypeNameCombo = new QComboBox(CellSetPanel);
    CellSetTypeNameCombo->setMaxVisibleItems(16);
    CellSetTypeNameCombo->addItems(CellTypeNames);
    g->addWidget(CellSetTypeNameCombo, 0, 1);
    CellSetFormEdit = new QLineEdit(CellSetPanel);
    g->addWidget(CellSetFormEdit, 0, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("値"), CellSetPanel), 1, 0);
    CellSetTextEdit = new QPlainTextEdit(CellSetPanel);
    CellSetTextEdit->setFont(gothic(13));
    // One line of text plus 10 pixels.
    CellSetTextEdit->setFixedHeight(QFontMetrics(gothic(13)).height() + 10);
    g->addWidget(CellSetTextEdit, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("式"), CellSetPanel), 2, 0, Qt::AlignTop);
    CellSetFormulaEdit = new QPlainTextEdit(CellSetPanel);
    CellSetFormulaEdit->setFont(gothic(13));
    // Tab types a tab into the formula instead of moving to the next field.
    CellSetFormulaEdit->setTabChangesFocus(false);
    CellSetFormulaEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    g->addWidget(CellSetFormulaEdit, 2, 1, 1, 2);
    CellSetButton = new QPushButton(QStringLiteral(".."), CellSetPanel);
    CellSetButton->setFixedWidth(24);
    g->addWidget(CellSetButton, 2, 3, Qt::AlignTop);
    g->setRowStretch(2, 1);
    auto* bar = new QHBoxLayout;
    CellSetAdd = new QPushButton(QStringLiteral("選択範囲の合計"), CellSetPanel);
    CellSetClear = new QPushButton(QStringLiteral("選択範囲の式を削除"), CellSetPanel);
    CellSetOk = new QPushButton(QStringLiteral("設定"), CellSetPanel);
    CellSetCancel = new QPushButton(QStringLiteral("閉じる"), CellSetPanel);
    for (QPushButton* b : {CellSetAdd, CellSetClear, CellSetOk, CellSetCancel})
        bar->addWidget(b);
    g->addLayout(bar, 3, 0, 1, 4);
    // The controls hidden from here on still take part: the colour button's background is set by
    // showColour, and UpdateButton is clicked from CellSetOkClick.
    CellSetColorPanel = new QPushButton(QStringLiteral("背景色"), CellSetPanel);
    CellSetColorPanel->hide();
    CellSetFormuraNameCombo = new QComboBox(CellSetPanel);
    CellSetFormuraNameCombo->addItems(FormTypeNames);
    CellSetFormuraNameCombo->hide();
    UpdateButton = new QPushButton(QStringLiteral("update"), CellSetPanel);
    UpdateButton->hide();
    PopupMenu1 = new QMenu(this);
    PopupMenu1->addAction(QStringLiteral("Cell('')"));
    CellSetPanel->hide();

    // Connected after the combo box was filled, because adding the first item already selects it
    // and would run the handler.
    connect(CellSetTypeNameCombo, &QComboBox::currentTextChanged, this, [this] { CellSetTypeNameComboChange(); });
    connect(CellSetButton, &QPushButton::clicked, this, [this] { CellSetButtonClick(); });
    connect(CellSetAdd, &QPushButton::clicked, this, [this] { CellSetAddClick(); });
    connect(CellSetClear, &QPushButton::clicked, this, [this] { CellSetClearClick(); });
    connect(CellSetOk, &QPushButton::clicked, this, [this] { CellSetOkClick(); });
    connect(CellSetCancel, &QPushButton::clicked, this, [this] { CellSetCancelClick(); });
    connect(CellSetColorPanel, &QPushButton::clicked, this, [this] { CellSetColorPanelClick(); });

    CheckListPanel = new QWidget(this);
    CheckListPanel->setObjectName(QStringLiteral("CheckListPanel"));
    CheckListPanel->resize(185, 89);
    auto* v = new QVBoxLayout(CheckListPanel);
    v->setContentsMargins(0, 0, 0, 0);
    CheckList = new QListWidget(CheckListPanel);
    CheckList->setFont(gothic(15, true));
    v->addWidget(CheckList);
    auto* cbar = new QHBoxLayout;
    CheckListPanelOk = new QPushButton(QStringLiteral("全て選択"), CheckListPanel);
    CheckListPanelCancel = new QPushButton(QStringLiteral("閉じる"), CheckListPanel);
    cbar->addWidget(CheckListPanelOk);
    cbar->addWidget(CheckListPanelCancel);
    v->addLayout(cbar);
    CheckListPanel->hide();
    // CheckListClickCheck works on the current item, so the item that changed is made current
    // first. Code that sets check marks itself must block the list's signals, or each mark will
    // resize a sheet column.
    connect(CheckList, &QListWidget::itemChanged, this, [this](QListWidgetItem* it) {
        CheckList->setCurrentItem(it);
        CheckListClickCheck();
    });
    connect(CheckListPanelOk, &QPushButton::clicked, this, [this] { CheckListPanelOkClick(); });
    connect(CheckListPanelCancel, &QPushButton::clicked, this, [this] {
        // The panel is shown inside a separate dialog by SelectColView, and that is the dialog to
        // end. The test against this keeps the button from closing the calculation window.
        if (auto* d = qobject_cast<QDialog*>(CheckListPanel->window()); d && d != this)
            d->done(1);
    });

    PanelReplase = new QWidget(this);
    PanelReplase->setObjectName(QStringLiteral("PanelReplase"));
    PanelReplase->resize(365, 81);
    auto* r = new QGridLayout(PanelReplase);
    EditS = new QLineEdit(PanelReplase);
    EditR = new QLineEdit(PanelReplase);
    r->addWidget(EditS, 0, 0);
    r->addWidget(EditR, 1, 0);
    ReplaseButtonAdd = new QPushButton(QStringLiteral("末尾に追加"), PanelReplase);
    ReplaseButtonIns = new QPushButton(QStringLiteral("先頭に挿入"), PanelReplase);
    r->addWidget(ReplaseButtonAdd, 0, 1);
    r->addWidget(ReplaseButtonIns, 1, 1);
    PanelReplase->hide();
    connect(ReplaseButtonAdd, &QPushButton::clicked, this, [this] { ReplaseButtonAddClick(); });
    connect(ReplaseButtonIns, &QPushButton::clicked, this, [this] { ReplaseButtonInsClick(); });
}

void TFormCalc::FormulaSetColor(TExGrid* sheet)
{
    if (!sheet)
        return;
    sheet->ColorSelect = ColSelect;
    sheet->ColorSelectSub = ColSelectSub;
    sheet->SetColor(TExGrid::fromTColor(ColGrid));
    sheet->SetFormColor(ColRow1, ColRow2, ColFormCell, ColFormHead);
}

// Loads the panel from the current selection and shows it. SelRect keeps the cells as selected,
// while FormulaRect is the area that CellSetOkClick will write to.
void TFormCalc::FormulaSetShow()
{
    if (!Grid)
        return;
    buildSetupPanels();
    SelRect = Grid->Selection();
    FormulaRect = SelRect;
    const int lastRow = Grid->RowCount() - 1, lastCol = Grid->ColCount() - 1;
    // A selection of all data rows stands for the whole column and is addressed through row 0. In
    // a sheet of 10 rows, rows 1 to 9 of column 3 become cell (3, 0). Full-width selections go to
    // column 0 in the same way.
    if (SelRect.Top == 1 && SelRect.Bottom == lastRow)
        FormulaRect.Top = FormulaRect.Bottom = 0;
    if (SelRect.Left == 1 && SelRect.Right == lastCol)
        FormulaRect.Left = FormulaRect.Right = 0;
    setWindowTitle(QStringLiteral("計算式設定　%1,%2").arg(FormulaRect.Left).arg(FormulaRect.Top));
    PanelCalc->hide();
    PanelC->hide();
    // the window takes the panel's size, widened where the captions need more
    resize(CellSetPanel->size().expandedTo(CellSetPanel->minimumSizeHint()));
    CellSetPanel->setGeometry(rect());
    CellSetPanel->show();
    // Value, type and format start out blank, and for a selection of several cells they stay so;
    // CellSetOkClick takes blank there as "leave unchanged".
    CellSetTextEdit->clear();
    {
        // Without the blocker, resetting the combo box would run its handler, which overwrites
        // Grid->CI and the format box.
        const QSignalBlocker quiet(CellSetTypeNameCombo);
        CellSetTypeNameCombo->setCurrentIndex(-1);
    }
    CellSetFormEdit->clear();
    FormulaSetColor(Grid);
    // Reached for a single cell and also for one whole column or row, which was collapsed to a
    // single cell above.
    if (FormulaRect.Left == FormulaRect.Right && FormulaRect.Top == FormulaRect.Bottom) {
        const int c = FormulaRect.Left, r = FormulaRect.Top;
        TCellInfo* own = Grid->CellInfo(c, r);
        const QSignalBlocker quiet(CellSetTypeNameCombo);
        // Finds the type whose record equals that of the cell. A cell without its own record is
        // given the first type in the list, which is also assigned to CI.
        for (int i = 0; i < CellSetTypeNameCombo->count(); ++i) {
            // CI doubles as the record of a cell without one, so it is compared through a copy
            TCellInfo probe;
            probe.SetText(cellTypeText(CellSetTypeNameCombo->itemText(i)));
            if (own == Grid->CI) {
                Grid->CI->Assign(&probe);
                CellSetTypeNameCombo->setCurrentIndex(i);
                break;
            }
            if (own && probe.equal(own)) {
                CellSetTypeNameCombo->setCurrentIndex(i);
                break;
            }
        }
        CellSetFormulaEdit->setPlainText(Grid->Form ? Grid->Form->Cells(c, r) : QString());
        CellSetTextEdit->setPlainText(Grid->Cells(c, r));
        if (own) {
            CellSetFormEdit->setText(own->cformat);
            CellSetColor = own->color;
        }
        showColour(CellSetColorPanel, CellSetColor);
    }
    // Marks the cells as the user selected them, not the collapsed area, until FormulaSetClose
    // resets the mark.
    Grid->SubSelection = SelRect;
    Grid->viewport()->update();
    formulaSetShown = true;
    show();
}

void TFormCalc::FormulaSetClose()
{
    if (Grid) {
        Grid->SubSelection = TGridRect{0, 0, 0, 0};
        FormulaSetColor(Grid);
    }
    if (CellSetPanel)
        CellSetPanel->hide();
    FormClose();
}

// Writes the panel to the cells of FormulaRect. For one cell the value, formula and format are
// stored even when empty, so they can be erased; for several cells an empty box leaves that
// property alone.
void TFormCalc::CellSetOkClick()
{
    if (!Grid || !Grid->CI)
        return;
    const TGridRect a = FormulaRect;
    // The number of cells, both ends included: columns 2 to 4 and rows 3 to 5 give 3 * 3 = 9.
    const int n = (a.Right - a.Left + 1) * (a.Bottom - a.Top + 1);
    const QString typeName = CellSetTypeNameCombo->currentText();
    Grid->CI->SetText(cellTypeText(typeName));
    // Must follow SetText, which can bring in the type's own format; the format shown in the box
    // takes precedence.
    Grid->CI->cformat = CellSetFormEdit->text();
    // Recorded ahead of the loop, while the cells still hold their old contents.
    Grid->HistoryAdd(GRID_CHANGE, false, Grid->Rect(a.Left, a.Top, a.Right, a.Bottom), QString(),
                     QStringLiteral("セル属性編集"));
    const QString formula = CellSetFormulaEdit->toPlainText();
    const QString text = CellSetTextEdit->toPlainText();
    for (int r = a.Top; r <= a.Bottom; ++r)
        for (int c = a.Left; c <= a.Right; ++c) {
            TCellInfo* ci = Grid->CellInfoCreate(c, r);
            if (!ci)
                continue;
            // Just kind and alignment come from the chosen type; the format is handled separately
            // below.
            if (!typeName.isEmpty()) {
                ci->ctype = Grid->CI->ctype;
                ci->align = Grid->CI->align;
            }
            if (n == 1 || !Grid->CI->cformat.isEmpty())
                ci->cformat = Grid->CI->cformat;
            if ((n == 1 || !formula.isEmpty()) && Grid->Form)
                Grid->Form->SetCells(c, r, formula);
            if (n == 1 || !text.isEmpty())
                Grid->SetCells(c, r, text);
            // Unlike the other properties, the colour is written to all cells of the area, even
            // when nobody picked a new one.
            ci->color = CellSetColor;
        }
    UpdateButton->click();
    // Reloads the panel from the sheet, so it shows what was actually stored.
    FormulaSetShow();
}

// CI serves as a scratch record here: the type's text is loaded into it and its format is offered
// for editing. CellSetOkClick then copies the result to the cells.
void TFormCalc::CellSetTypeNameComboChange()
{
    if (!Grid || !Grid->CI)
        return;
    Grid->CI->SetText(cellTypeText(CellSetTypeNameCombo->currentText()));
    CellSetFormEdit->setText(Grid->CI->cformat);
}

void TFormCalc::CellSetColorPanelClick()
{
    QColorDialog dlg(TExGrid::fromTColor(CellSetColor), this);
    if (psys::runModal(&dlg) == QDialog::Accepted) {
        // The colour is merely remembered here and reaches the cells with CellSetOkClick.
        // Cancelling the dialog keeps the previous one.
        CellSetColor = TExGrid::toTColor(dlg.selectedColor());
        showColour(CellSetColorPanel, CellSetColor);
    }
}

void TFormCalc::CellSetAddClick()
{
    if (!Grid)
        return;
    // Uses the selection at the moment of the click, not SelRect, so the cells to be summed can be
    // picked while the panel is open. The target in FormulaRect does not move.
    const TGridRect s = Grid->Selection();
    SumRect = s;
    QString f = CellSetFormulaEdit->toPlainText();
    if (!f.isEmpty())
        f += QLatin1Char('+');
    // The order is left, top, right, bottom: column 2, rows 1 to 5 gives SUM($[2,1,2,5]). An
    // existing formula X becomes X+SUM($[2,1,2,5]).
    f += QStringLiteral("SUM($[%1,%2,%3,%4])").arg(s.Left).arg(s.Top).arg(s.Right).arg(s.Bottom);
    CellSetFormulaEdit->setPlainText(f);
}

// Acts on the sheet at once, without waiting for CellSetOkClick. It empties the formulas of the
// current selection, then recalculates the sheet.
void TFormCalc::CellSetClearClick()
{
    if (!Grid)
        return;
    const TGridRect s = Grid->Selection();
    if (Grid->Form)
        for (int r = s.Top; r <= s.Bottom; ++r)
            for (int c = s.Left; c <= s.Right; ++c)
                Grid->Form->SetCells(c, r, QString());
    CellSetFormulaEdit->clear();
    // Skipped while a calculation is running, so that a second one is not started inside it.
    if (Calc && !SheetCalc::busy()) {
        TExGridCalc view(Grid);
        SheetCalc::calc(Calc, &view);
    }
}

void TFormCalc::CellSetCancelClick() { close(); }

// Offers the sheet's headings as a menu, columns first and then rows. Names that differ just in
// case appear once, in the spelling met first.
void TFormCalc::CellSetButtonClick()
{
    if (!Grid)
        return;
    QStringList names;
    auto addName = [&](const QString& s) {
        for (const QString& n : names)
            if (n.compare(s, Qt::CaseInsensitive) == 0)
                return;
        names.append(s);
    };
    for (int c = 1; c < Grid->ColCount(); ++c)
        addName(Grid->Cells(c, 0));
    for (int r = 1; r < Grid->RowCount(); ++r)
        addName(Grid->Cells(0, r));
    PopupMenu1->clear();
    // the menu breaks into a new column every 16 names; Qt lays out columns by height, so each
    // column is a section headed by a separator
    QMenu* column = PopupMenu1;
    for (int i = 0; i < names.size(); ++i) {
        if (names[i].isEmpty())
            continue;
        // Counting from 0, a separator comes before names 15, 31 and so on. An empty name adds no
        // entry but still counts.
        if (i % 16 == 15)
            column->addSeparator();
        QAction* act = column->addAction(QLatin1Char('\'') + names[i] + QLatin1Char('\''));
        // popup() returns at once, so the handler captures the action and not the local list. The
        // connection disappears with the action when the menu is next cleared.
        connect(act, &QAction::triggered, this, [this, act] { Cell1Click(act); });
    }
    PopupMenu1->popup(QCursor::pos());
}

void TFormCalc::Cell1Click(QObject* sender)
{
    auto* act = qobject_cast<QAction*>(sender);
    if (!act || !CellSetFormulaEdit)
        return;
    // Goes in at the cursor and replaces any text selected in the formula.
    CellSetFormulaEdit->insertPlainText(act->text());
}

// Makes the sheet's columns match the ticked list and returns the ticked names, comma separated,
// in list order. With quiet set, names A and B and a sheet with columns B and C: A is added, C is
// deleted, and the result is "A,B".
QString TFormCalc::SelectColView(TExGrid* sheet, const QString& names, bool quiet)
{
    buildSetupPanels();
    CheckList->clear();
    // While the list is filled, itemChanged must not reach CheckListClickCheck, which would resize
    // columns of Grid.
    const QSignalBlocker quietList(CheckList);
    for (const QString& n : names.split(QRegularExpression(QStringLiteral("\r\n|\n")), Qt::SkipEmptyParts)) {
        // the names asked for are shown
        auto* it = new QListWidgetItem(n, CheckList);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Checked);
    }
    if (!sheet)
        return QString();
    // Starts at 1, so the label column is not offered for removal.
    for (int c = 1; c < sheet->ColCount(); ++c) {
        const QString h = sheet->Cells(c, 0);
        QListWidgetItem* match = nullptr;
        for (int i = 0; i < CheckList->count() && !match; ++i)
            if (CheckList->item(i)->text().compare(h, Qt::CaseInsensitive) == 0)
                match = CheckList->item(i);
        if (!match) {
            auto* it = new QListWidgetItem(h, CheckList);
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            // In quiet mode a column nobody asked for is left unticked and deleted below.
            // Otherwise it starts ticked, and the user decides.
            it->setCheckState(quiet ? Qt::Unchecked : Qt::Checked);
        } else {
            match->setCheckState(Qt::Checked);
        }
    }
    if (!quiet) {
        // Signals pass while the dialog is open, so ticking shows or hides a column immediately.
        // They are blocked again before the result is read.
        CheckList->blockSignals(false);
        Utild::formPanelShowModal(this, CheckListPanel, QStringLiteral("列の表示"), -1, -1, -1, 350);
        CheckList->blockSignals(true);
    }
    QStringList picked;
    for (int i = 0; i < CheckList->count(); ++i) {
        QListWidgetItem* it = CheckList->item(i);
        QStringList header;
        // Read anew for each item, because an earlier pass may have added or deleted a column and
        // shifted the numbers.
        for (int c = 0; c < sheet->ColCount(); ++c)
            header.append(sheet->Cells(c, 0));
        const int col = Util::gridColNo(header, it->text());
        if (it->checkState() == Qt::Checked) {
            if (col < 0) {
                const int at = sheet->ColAdd(it->text(), -1);
                sheet->ColExpand(at, 10);
            }
            picked.append(it->text());
        } else if (col >= 1) {
            sheet->ColDelete(col, 1);
        }
    }
    // The history is set up afresh at its old size, since the columns may have been renumbered.
    sheet->InitializeHistory(sheet->HistorySize());
    return picked.join(QLatin1Char(','));
}

// Toggles the current item for clicks at x = 12 or further right. Signals are blocked during the
// change because the handler is called directly afterwards and would otherwise run twice.
void TFormCalc::CheckListClick(int x)
{
    if (!CheckList || x < 12)
        return;
    if (QListWidgetItem* it = CheckList->currentItem()) {
        const QSignalBlocker quiet(CheckList);
        it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    CheckListClickCheck();
}

// Applies the current item's tick to Grid. Clearing it sets the column width to 0, which hides the
// column but keeps its cells, so it can be shown again. A name without a column in the sheet has
// no effect.
void TFormCalc::CheckListClickCheck()
{
    if (!Grid || !CheckList)
        return;
    QListWidgetItem* it = CheckList->currentItem();
    if (!it)
        return;
    int col = -1;
    for (int c = 0; c < Grid->ColCount() && col < 0; ++c)
        if (Grid->Cells(c, 0).compare(it->text(), Qt::CaseInsensitive) == 0)
            col = c;
    if (it->checkState() == Qt::Checked) {
        if (col >= 1)
            Dgridlib::gridColColExpand(Grid, col, 10);
    } else if (col >= 0) {
        Grid->SetColWidths(col, 0);
    }
}

void TFormCalc::CheckListPanelOkClick()
{
    if (!CheckList)
        return;
    // The ticks are set without running CheckListClickCheck for each item; SelectColView reads
    // them once the dialog has closed.
    const QSignalBlocker quiet(CheckList);
    for (int i = 0; i < CheckList->count(); ++i)
        CheckList->item(i)->setCheckState(Qt::Checked);
}

namespace {
// Adds text to the selected cells that contain find, without replacing anything. The match
// respects case, and the text goes in once however often find occurs: with find "A" and add "-1",
// "AB" becomes "AB-1" or "-1AB".
void addToCells(TExGrid* g, const QString& find, const QString& add, bool after)
{
    // An empty search text has to be refused, because contains() is true for it in every cell.
    if (!g || find.isEmpty())
        return;
    const TGridRect s = g->Selection();
    for (int r = s.Top; r <= s.Bottom; ++r)
        for (int c = s.Left; c <= s.Right; ++c) {
            const QString t = g->Cells(c, r);
            if (t.contains(find))
                g->SetCells(c, r, after ? t + add : add + t);
        }
}
} // namespace

void TFormCalc::ReplaseButtonAddClick()
{
    // Makes sure EditS and EditR exist before they are read.
    buildSetupPanels();
    addToCells(Grid, EditS->text(), EditR->text(), true);
}

void TFormCalc::ReplaseButtonInsClick()
{
    buildSetupPanels();
    addToCells(Grid, EditS->text(), EditR->text(), false);
}
