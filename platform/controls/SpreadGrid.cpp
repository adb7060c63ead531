/*
 * Joins a Qt table view to the sheet model and turns mouse, keyboard and editor activity into the
 * grid's own signals. Cells count from 1, with row 0 and column 0 as headers, while Qt's indexes
 * count from 0. The selection is kept as blocks in the model; Qt's own selection is switched off.
 * User moves go through moveActive, which ends an open edit and asks LeaveCell before the active
 * cell changes. Edits start in edit and end in closeEditor, which report them in pairs, and user
 * changes are announced through userEdited. Sizes live in the model and are copied to the view by
 * the sync functions.
 */
#include "SpreadGrid.h"

#include "KeyCodes.h"
#include "NumberFormat.h"
#include "SpreadDelegate.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

namespace pctl {

namespace {

// Header cells may carry their own back and text colours (input columns are marked so).
class SpreadHeader : public QHeaderView {
public:
    SpreadHeader(Qt::Orientation o, SpreadModel* m, QWidget* parent) : QHeaderView(o, parent), model_(m) {}

protected:
    void paintSection(QPainter* p, const QRect& rect, int logicalIndex) const override
    {
        const int n = logicalIndex + 1;
        // Column headers take their colours from the sheet's row 0, row headers from column 0.
        const Cell& c = orientation() == Qt::Horizontal ? model_->cell(n, 0) : model_->cell(0, n);
        // Without colours of its own a header keeps the style's normal look. One colour is enough
        // to switch to the drawing below, which takes the missing one from the palette.
        if (!c.back && !c.fore) {
            QHeaderView::paintSection(p, rect, logicalIndex);
            return;
        }
        p->save();
        p->fillRect(rect, c.back ? toQColor(*c.back) : palette().color(QPalette::Button));
        p->setPen(palette().color(QPalette::Mid));
        p->drawLine(rect.topRight(), rect.bottomRight());
        p->drawLine(rect.bottomLeft(), rect.bottomRight());
        p->setPen(c.fore ? toQColor(*c.fore) : palette().color(QPalette::ButtonText));
        p->drawText(rect.adjusted(3, 0, -3, 0), Qt::AlignCenter | Qt::TextSingleLine,
                    model_->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString());
        p->restore();
    }

private:
    SpreadModel* model_;
};

} // namespace

SpreadGrid::SpreadGrid(QWidget* parent)
    : QTableView(parent), model_(new SpreadModel(this)), delegate_(new SpreadDelegate(this))
{
    // Rows and columns moving under an open editor end the edit first (the view itself would
    // drop the editor unreported).
    connect(model_, &SpreadModel::structureAboutToChange, this, [this] { commitOpenEditor(); });
    // The headers keep a pointer to the model, so they are made after it.
    setHorizontalHeader(new SpreadHeader(Qt::Horizontal, model_, this));
    setVerticalHeader(new SpreadHeader(Qt::Vertical, model_, this));
    setModel(model_);
    setItemDelegate(delegate_);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Per-pixel scrolling is also what lets setLeftCol and setTopRow use section positions as
    // scroll bar values.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setGridStyle(Qt::SolidLine);
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    // Fixed stops rows from being dragged taller; heights set from code still apply.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(model_->defaultRowHeight());
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    verticalHeader()->setSectionsClickable(true);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);

    connect(horizontalHeader(), &QHeaderView::sectionPressed, this,
            [this](int s) { headerPressed(Qt::Horizontal, s); });
    connect(verticalHeader(), &QHeaderView::sectionPressed, this,
            [this](int s) { headerPressed(Qt::Vertical, s); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int s, int, int w) {
        // A width that syncColumn just applied comes back here equal to the model's and stops,
        // which prevents a loop. Hiding a column reports width 0, which must not overwrite its
        // stored width.
        if (model_->colWidth(s + 1) != w && !model_->colHidden(s + 1) && w > 0)
            model_->setColWidth(s + 1, w);
    });
    connect(model_, &SpreadModel::rowHeightChanged, this, &SpreadGrid::syncRowHeight);
    connect(model_, &SpreadModel::colLayoutChanged, this, &SpreadGrid::syncColumn);
    connect(model_, &QAbstractItemModel::rowsInserted, this, [this] { syncAll(); });
    connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] { syncAll(); });
    connect(model_, &QAbstractItemModel::columnsInserted, this, [this] { syncAll(); });
    connect(model_, &QAbstractItemModel::columnsRemoved, this, [this] { syncAll(); });
    connect(model_, &SpreadModel::selectionChanged, viewport(), qOverload<>(&QWidget::update));
    connect(model_, &SpreadModel::activeCellChanged, this, [this](int c, int r) {
        const QModelIndex i = model_->index(r - 1, c - 1);
        // Moving the current index also commits and closes an open editor.
        if (i.isValid() && currentIndex() != i) {
            selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
            scrollTo(i);
        }
        updateInputMethod();
        viewport()->update();
    });
    // A data change may turn the active cell into a number cell or back, so the input method is
    // checked here as well as on a move.
    connect(model_, &QAbstractItemModel::dataChanged, this, [this] { updateInputMethod(); });
}

void SpreadGrid::updateInputMethod()
{
    // Typing into a number cell starts its editor; no conversion may catch the first key.
    const bool number = model_->cell(ActiveCol(), ActiveRow()).type == pctl::CellType::Number;
    // The two are equal exactly when the attribute is the opposite of what the cell needs, so it
    // is touched only for a real switch.
    if (testAttribute(Qt::WA_InputMethodEnabled) == number)
        setAttribute(Qt::WA_InputMethodEnabled, !number);
}

SpreadGrid::~SpreadGrid() = default;

// The property setters below go through here: the change is made to the block from col_, row_ to
// col2_, row2_ in block mode, otherwise to the single cell col_, row_.
template <class F> void SpreadGrid::apply(F f)
{
    if (blockMode_)
        model_->changeBlock(col_, row_, col2_, row2_, f);
    else
        model_->change(col_, row_, f);
}

void SpreadGrid::setText(const QString& t)
{
    apply([&](Cell& c) {
        c.text = t;
        // Keeps the list index in step with the text; text that is not in the list gives -1.
        if (c.type == pctl::CellType::ComboBox)
            c.listIndex = int(c.items.indexOf(t));
    });
}

void SpreadGrid::setCellType(pctl::CellType t) { apply([&](Cell& c) { c.type = t; }); }
void SpreadGrid::setLock(bool on) { apply([&](Cell& c) { c.lock = on; }); }
// Reads the cell at col_, row_ even in block mode, and gives white when the cell has no back
// colour of its own.
COLORREF SpreadGrid::BackColor() const { return model_->cell(col_, row_).back.value_or(RGB(255, 255, 255)); }
void SpreadGrid::setBackColor(COLORREF v) { apply([&](Cell& c) { c.back = v; }); }
COLORREF SpreadGrid::ForeColor() const { return model_->cell(col_, row_).fore.value_or(RGB(0, 0, 0)); }
void SpreadGrid::setForeColor(COLORREF v) { apply([&](Cell& c) { c.fore = v; }); }
void SpreadGrid::setTypeHAlign(HAlign a) { apply([&](Cell& c) { c.align = a; }); }
// -1 stands for no fixed number of places.
void SpreadGrid::setTypeNumberDecPlaces(int n) { apply([&](Cell& c) { c.decimals = std::clamp(n, -1, 15); }); }
void SpreadGrid::setTypeNumberMin(double v) { apply([&](Cell& c) { c.numMin = v; }); }
void SpreadGrid::setTypeNumberMax(double v) { apply([&](Cell& c) { c.numMax = v; }); }
// 0 means no limit; the delegate then leaves the editor's maximum length alone.
void SpreadGrid::setTypeMaxEditLen(int n) { apply([&](Cell& c) { c.maxEditLen = std::max(n, 0); }); }
void SpreadGrid::setTypeButtonText(const QString& t) { apply([&](Cell& c) { c.buttonText = t; }); }
void SpreadGrid::setTypeButtonColor(COLORREF v) { apply([&](Cell& c) { c.buttonColor = v; }); }
void SpreadGrid::setTypeCheckCenter(bool on) { apply([&](Cell& c) { c.checkCenter = on; }); }

void SpreadGrid::setTypeComboBoxList(const QStringList& items)
{
    apply([&](Cell& c) {
        c.items = items;
        // Looks the present text up again, so the text may be set before the list or after it.
        c.listIndex = int(items.indexOf(c.text));
    });
}

void SpreadGrid::setTypeComboBoxList(const QString& tabSeparated)
{
    // Splitting an empty string would give one empty item, not an empty list.
    setTypeComboBoxList(tabSeparated.isEmpty() ? QStringList() : tabSeparated.split(u'\t'));
}

void SpreadGrid::setTypeComboBoxCurSel(int index)
{
    apply([&](Cell& c) {
        // Checked against each cell's own items, so in block mode one index can be valid in one
        // cell and clear another with a shorter list.
        c.listIndex = index >= 0 && index < c.items.size() ? index : -1;
        c.text = c.listIndex >= 0 ? c.items[c.listIndex] : QString();
    });
}

void SpreadGrid::ClearRange(int col, int row, int col2, int row2, bool dataOnly)
{
    model_->changeBlock(col, row, col2, row2, [&](Cell& c) {
        // Clearing the data keeps type, colours, lock and list items. A full clear puts back a
        // default cell and loses all of these.
        if (dataOnly) {
            c.text.clear();
            c.listIndex = -1;
        } else {
            c = Cell();
        }
    });
}

bool SpreadGrid::GetText(int col, int row, QString& out) const
{
    // The text is handed out even when the result is false; false means an empty text or a
    // position that is no cell.
    out = model_->text(col, row);
    return model_->isCell(col, row) && !out.isEmpty();
}

bool SpreadGrid::GetFloat(int col, int row, double& out) const
{
    return parseNumber(model_->value(col, row), out);
}

// Written with up to ten decimals and no trailing zeros: 2.0 becomes "2". An infinite or undefined
// value empties the cell. This path does not go through userEdited, so it emits no Change itself.
void SpreadGrid::SetFloat(int col, int row, double v)
{
    NumberPicture pic;
    pic.decMax = 10;
    model_->setText(col, row, formatNumber(v, pic));
}

bool SpreadGrid::GetInteger(int col, int row, long& out) const
{
    double v = 0;
    // The limit is the same on both sides, so -2147483648 is refused as well. Halves round away
    // from zero: 2.5 gives 3 and -2.5 gives -3.
    if (!parseNumber(model_->value(col, row), v) || std::fabs(v) > 2147483647.0)
        return false;
    out = long(std::lround(v));
    return true;
}

void SpreadGrid::SetInteger(int col, int row, long v) { model_->setText(col, row, QString::number(v)); }

int SpreadGrid::TextWidthNeeded(const QString& text) const
{
    // The 12 extra pixels cover the 3 pixel inset the delegate leaves at either side of the text,
    // with some to spare.
    return fontMetrics().horizontalAdvance(text) + 12;
}

bool SpreadGrid::DisplayColHeaders() const { return !horizontalHeader()->isHidden(); }
void SpreadGrid::setDisplayColHeaders(bool on) { horizontalHeader()->setVisible(on); }
bool SpreadGrid::DisplayRowHeaders() const { return !verticalHeader()->isHidden(); }
void SpreadGrid::setDisplayRowHeaders(bool on) { verticalHeader()->setVisible(on); }

void SpreadGrid::setReDraw(bool on)
{
    if (redraw_ == on)
        return;
    redraw_ = on;
    setUpdatesEnabled(on);
    if (on)
        viewport()->update();
}

// Moves without asking LeaveCell, unlike moveActive. The position is read back from the model, so
// the selected block matches the cell that is really active.
void SpreadGrid::SetActiveCell(int col, int row)
{
    model_->setActiveCell(col, row);
    model_->selectBlock(Block{model_->activeCol(), model_->activeRow(), model_->activeCol(), model_->activeRow()}, false);
}

void SpreadGrid::setEditMode(bool on)
{
    // startEditAt may decline, for instance on a cell that is not editable, so turning the mode on
    // does not guarantee an open editor.
    if (on && !editing_)
        startEditAt(ActiveCol(), ActiveRow(), QString());
    else if (!on && editing_)
        commitOpenEditor();
}

// The SelBlock functions describe the newest block and fall back to the active cell when there is
// none. Blocks made from a header carry -1 for the rows or columns they span entirely.
int SpreadGrid::SelBlockCol() const { return model_->blocks().isEmpty() ? ActiveCol() : model_->blocks().back().col; }
int SpreadGrid::SelBlockRow() const { return model_->blocks().isEmpty() ? ActiveRow() : model_->blocks().back().row; }
int SpreadGrid::SelBlockCol2() const { return model_->blocks().isEmpty() ? ActiveCol() : model_->blocks().back().col2; }
int SpreadGrid::SelBlockRow2() const { return model_->blocks().isEmpty() ? ActiveRow() : model_->blocks().back().row2; }

bool SpreadGrid::GetSelection(int index, int& col, int& row, int& col2, int& row2) const
{
    // The index counts from 0, unlike cell positions. On false the four outputs are left
    // unchanged.
    const auto& b = model_->blocks();
    if (index < 0 || index >= b.size())
        return false;
    col = b[index].col;
    row = b[index].row;
    col2 = b[index].col2;
    row2 = b[index].row2;
    return true;
}

void SpreadGrid::SelectBlock(int col, int row, int col2, int row2)
{
    model_->selectBlock(Block{col, row, col2, row2}, false);
}

int SpreadGrid::LeftCol() const
{
    const int c = columnAt(0);
    // With no column at the left edge, as in an empty grid, 1 is returned.
    return c < 0 ? 1 : c + 1;
}

void SpreadGrid::setLeftCol(int col)
{
    if (col < 1 || col > MaxCols())
        return;
    horizontalScrollBar()->setValue(horizontalHeader()->sectionPosition(col - 1));
}

int SpreadGrid::TopRow() const
{
    const int r = rowAt(0);
    return r < 0 ? 1 : r + 1;
}

void SpreadGrid::setTopRow(int row)
{
    if (row < 1 || row > MaxRows())
        return;
    verticalScrollBar()->setValue(verticalHeader()->sectionPosition(row - 1));
}

bool SpreadGrid::GetCellFromScreenCoord(int& col, int& row, int x, int y) const
{
    // The point is relative to the grid widget, headers included. Left of or above the viewport
    // means a header and gives 0.
    const QPoint vp = viewport()->mapFrom(this, QPoint(x, y));
    col = vp.x() < 0 ? 0 : columnAt(vp.x()) + 1;
    row = vp.y() < 0 ? 0 : rowAt(vp.y()) + 1;
    // columnAt gives -1 beyond the last column, which becomes 0 here. Inside the viewport that 0
    // means no cell, whereas over a header it is a valid answer.
    if (vp.x() >= 0 && col == 0)
        return false;
    if (vp.y() >= 0 && row == 0)
        return false;
    return true;
}

// Takes viewport coordinates and leaves col and row alone when the point hits no cell.
bool SpreadGrid::cellAt(const QPoint& p, int& col, int& row) const
{
    const QModelIndex i = indexAt(p);
    if (!i.isValid())
        return false;
    col = i.column() + 1;
    row = i.row() + 1;
    return true;
}

// Returns true when the cell is active afterwards, including when it was already, in which case
// nothing is emitted. False means a position outside the sheet or a refusal by the handler. The
// selection is not changed here; callers set it after success.
bool SpreadGrid::moveActive(int col, int row)
{
    if (col < 1 || row < 1 || col > MaxCols() || row > MaxRows())
        return false;
    const int oc = ActiveCol(), orow = ActiveRow();
    if (oc == col && orow == row)
        return true;
    // The edit ends before the cell is left, so the leave handler reads the new text.
    commitOpenEditor();
    bool cancel = false;
    // The handler answers through a pointer to a local variable, so it has to run directly, before
    // the emit returns.
    emit LeaveCell(oc, orow, col, row, &cancel);
    if (cancel)
        return false;
    model_->setActiveCell(col, row);
    return true;
}

void SpreadGrid::toggleCheck(int col, int row)
{
    if (model_->isLockedNow(col, row))
        return;
    const QString before = model_->value(col, row);
    // Anything but "1" counts as off, so the first toggle of an empty cell turns it on.
    const bool on = before != u"1";
    model_->setText(col, row, on ? QStringLiteral("1") : QStringLiteral("0"));
    emit ButtonClicked(col, row, on ? 1 : 0);
    // Compares after the ButtonClicked handlers have run: if one of them puts the old value back,
    // no Change follows.
    userEdited(col, row, before);
}

void SpreadGrid::userEdited(int col, int row, const QString& before)
{
    if (model_->value(col, row) != before)
        emit Change(col, row);
}

void SpreadGrid::startEditAt(int col, int row, const QString& seed)
{
    // An invalid index, a cell that cannot be edited or an editor already open ends the call
    // without effect.
    const QModelIndex i = model_->index(row - 1, col - 1);
    if (!i.isValid() || !model_->isEditable(col, row) || state() == EditingState)
        return;
    QTableView::edit(i);
    // Without a seed the editor keeps the cell's text, selected by the delegate. The state is
    // checked again because opening can fail.
    if (seed.isEmpty() || state() != EditingState)
        return;
    // The key that opened the editor replaces the text, as typing over a cell does.
    if (auto* e = qobject_cast<QLineEdit*>(delegate_->lastEditor())) {
        e->clear();
        QString t = seed;
        int pos = int(t.size());
        // setText does not consult the validator, so the seed is tested by hand. Typing "a" on a
        // number cell opens an empty editor.
        if (!e->validator() || e->validator()->validate(t, pos) != QValidator::Invalid)
            e->setText(seed);
    }
}

bool SpreadGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Edit requests arrive here from startEditAt and from the view itself. Comparing the state
    // before and after reports a start once, not again for a call made while an editor is open.
    const bool was = state() == EditingState;
    const bool ok = QTableView::edit(index, trigger, event);
    if (ok && !was && state() == EditingState) {
        editing_ = true;
        editCol_ = index.column() + 1;
        editRow_ = index.row() + 1;
        // Kept so that closeEditor can tell whether the edit changed the cell.
        editBefore_ = model_->value(editCol_, editRow_);
        emit EditModeChanged(editCol_, editRow_, 1, false);
    }
    return ok;
}

void SpreadGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab out of an editor moves the active cell here, so that the move is reported as any other.
    const int step = hint == QAbstractItemDelegate::EditNextItem       ? 1
                     : hint == QAbstractItemDelegate::EditPreviousItem ? -1
                                                                       : 0;
    // Next and previous hints are withheld from the base class, which would otherwise move the
    // current cell itself without asking LeaveCell. Other hints, such as the one for Esc, pass
    // through.
    QTableView::closeEditor(editor, step != 0 ? QAbstractItemDelegate::NoHint : hint);
    if (editing_) {
        // Cleared before the signal, so a handler already sees the edit as ended and a second
        // close is not reported again.
        editing_ = false;
        const bool changed = model_->value(editCol_, editRow_) != editBefore_;
        emit EditModeChanged(editCol_, editRow_, 0, changed);
    }
    if (step != 0) {
        int c = ActiveCol() + step;
        // Hidden columns are skipped. Past the first or last column the cell stays where it is;
        // there is no wrap to another row.
        while (c >= 1 && c <= MaxCols() && model_->colHidden(c))
            c += step;
        if (c >= 1 && c <= MaxCols() && moveActive(c, ActiveRow()))
            model_->selectBlock(Block{c, ActiveRow(), c, ActiveRow()}, false);
    }
}

void SpreadGrid::commitOpenEditor()
{
    if (state() != EditingState)
        return;
    if (QWidget* e = delegate_->lastEditor()) {
        // Committing must come first, since closing discards the editor's text. Change is
        // therefore emitted before the report that the edit ended.
        commitData(e);
        closeEditor(e, QAbstractItemDelegate::NoHint);
    }
}

void SpreadGrid::headerPressed(Qt::Orientation o, int section)
{
    const Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
    const int n = section + 1;
    // -1 stands for the whole extent: pressing column 3 gives the block 3, -1, 3, -1.
    Block b = o == Qt::Horizontal ? Block{n, -1, n, -1} : Block{-1, n, -1, n};
    if ((mods & Qt::ShiftModifier) && !model_->blocks().isEmpty()) {
        // Shift extends the newest block only if it is of the same kind. After column 2, Shift on
        // column 5 spans 2 to 5, but after a row block it starts afresh at column 5.
        const Block last = model_->blocks().back();
        if (o == Qt::Horizontal && last.row == -1)
            b = Block{last.col, -1, n, -1};
        else if (o == Qt::Vertical && last.col == -1)
            b = Block{-1, last.row, -1, n};
    }
    // The active cell goes to the first visible row of the pressed column, or the first visible
    // column of the pressed row, so the view need not jump. If the move is refused, no click is
    // reported and the selection stays.
    const bool moved = o == Qt::Horizontal ? moveActive(n, std::max(TopRow(), 1)) : moveActive(std::max(LeftCol(), 1), n);
    if (!moved)
        return;
    emit Click(o == Qt::Horizontal ? n : 0, o == Qt::Horizontal ? 0 : n);
    if ((mods & Qt::ShiftModifier) && !model_->blocks().isEmpty())
        model_->replaceLastBlock(b);
    else
        model_->selectBlock(b, mods & Qt::ControlModifier);
    emit BlockSelected(b.col, b.row, b.col2, b.row2);
}

void SpreadGrid::mousePressEvent(QMouseEvent* e)
{
    int col = 0, row = 0;
    // Presses outside the cells go to the base class. Presses on a cell are handled entirely here,
    // so focus has to be set by hand.
    if (!cellAt(e->position().toPoint(), col, row)) {
        QTableView::mousePressEvent(e);
        return;
    }
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    if (e->button() == Qt::RightButton) {
        // A right press is reported without moving the active cell or changing the selection.
        emit RightClick(1, col, row, e->position().toPoint().x(), e->position().toPoint().y());
        return;
    }
    if (e->button() != Qt::LeftButton)
        return;
    const Qt::KeyboardModifiers mods = e->modifiers();
    // Taken before the move, because afterwards the active cell is the pressed one and the start
    // of a Shift range would be lost.
    const int anchorCol = ActiveCol(), anchorRow = ActiveRow();
    if (!moveActive(col, row))
        return;
    if (mods & Qt::ShiftModifier) {
        Block b{anchorCol, anchorRow, col, row};
        if (!model_->blocks().isEmpty()) {
            // An existing block keeps its own starting corner, so repeated Shift clicks stretch
            // the same block.
            const Block last = model_->blocks().back();
            b.col = last.col;
            b.row = last.row;
        }
        model_->replaceLastBlock(b);
        dragBlock_ = b;
    } else {
        dragBlock_ = Block{col, row, col, row};
        model_->selectBlock(dragBlock_, mods & Qt::ControlModifier);
    }
    dragging_ = true;
    emit Click(col, row);

    // Looked up after the Click handlers have run, so a type or lock they changed takes effect for
    // this press.
    const Cell& c = model_->cell(col, row);
    const bool locked = model_->isLockedNow(col, row);
    if (c.type == pctl::CellType::CheckBox) {
        toggleCheck(col, row);
    } else if ((c.type == pctl::CellType::Button || c.type == pctl::CellType::Color) && !locked) {
        // A button fires on release, not now. The flag also keeps mouse moves from dragging out a
        // block meanwhile.
        pressOnButton_ = true;
        pressCol_ = col;
        pressRow_ = row;
        delegate_->setPressed(col, row);
        viewport()->update();
    } else if (c.type == pctl::CellType::ComboBox && !locked) {
        // The list opens at once, so the drag is ended here rather than left waiting for a
        // release.
        dragging_ = false;
        startEditAt(col, row, QString());
    }
}

void SpreadGrid::mouseMoveEvent(QMouseEvent* e)
{
    if (!dragging_ || pressOnButton_ || !(e->buttons() & Qt::LeftButton))
        return;
    int col = 0, row = 0;
    if (!cellAt(e->position().toPoint(), col, row))
        return;
    // Nothing happens until the mouse enters another cell. The starting corner stays fixed while
    // col2 and row2 follow, so they may be smaller than it.
    if (col == dragBlock_.col2 && row == dragBlock_.row2)
        return;
    dragBlock_.col2 = col;
    dragBlock_.row2 = row;
    model_->replaceLastBlock(dragBlock_);
}

void SpreadGrid::mouseReleaseEvent(QMouseEvent* e)
{
    if (pressOnButton_) {
        // The press is ended before ButtonClicked, so a handler that runs its own event loop, such
        // as a dialog, does not find the button still held down.
        pressOnButton_ = false;
        delegate_->setPressed(0, 0);
        viewport()->update();
        int col = 0, row = 0;
        // Sliding off the button before releasing cancels the click.
        if (cellAt(e->position().toPoint(), col, row) && col == pressCol_ && row == pressRow_)
            emit ButtonClicked(col, row, 1);
    }
    if (dragging_) {
        dragging_ = false;
        const Block& b = dragBlock_;
        if (b.col != b.col2 || b.row != b.row2) {
            // Corners are put in order for the signal: a drag from column 4, row 6 to column 2,
            // row 3 reports 2, 3, 4, 6. A single cell reports no block.
            const Block n{std::min(b.col, b.col2), std::min(b.row, b.row2), std::max(b.col, b.col2),
                          std::max(b.row, b.row2)};
            emit BlockSelected(n.col, n.row, n.col2, n.row2);
        }
    }
}

void SpreadGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    int col = 0, row = 0;
    if (!cellAt(e->position().toPoint(), col, row))
        return;
    if (e->button() == Qt::RightButton) {
        emit RightClick(2, col, row, e->position().toPoint().x(), e->position().toPoint().y());
        return;
    }
    emit DblClick(col, row);
    const Cell& c = model_->cell(col, row);
    // Qt sends a double click in place of the second press, so toggling here makes two quick
    // clicks count as two.
    if (c.type == pctl::CellType::CheckBox)
        toggleCheck(col, row);
    else if (c.type == pctl::CellType::Edit || c.type == pctl::CellType::Number)
        startEditAt(col, row, QString());
}

void SpreadGrid::keyPressEvent(QKeyEvent* e)
{
    int vk = virtualKey(e);
    // The delegate already announced this key from the editor; announcing it again would run the
    // handlers twice.
    if (e == reportedKey_) {
        reportedKey_ = nullptr;
    } else if (vk != 0) {
        emit KeyDown(&vk, shiftState(e->modifiers()));
        // A handler that sets the key to 0 has used it up, and the grid does nothing more with it.
        if (vk == 0) {
            e->accept();
            return;
        }
    }
    // Read after the KeyDown handlers, which may have moved the active cell.
    int col = ActiveCol(), row = ActiveRow();
    // Finds the next row with a height, or returns the current row at the sheet's edge. It reads
    // row by reference, which the page keys rely on.
    auto stepRow = [&](int d) {
        for (int r = row + d; r >= 1 && r <= MaxRows(); r += d)
            if (model_->rowHeight(r) > 0)
                return r;
        return row;
    };
    auto stepCol = [&](int d) {
        for (int c = col + d; c >= 1 && c <= MaxCols(); c += d)
            if (!model_->colHidden(c))
                return c;
        return col;
    };
    int nc = col, nr = row;
    switch (e->key()) {
    case Qt::Key_Up: nr = stepRow(-1); break;
    case Qt::Key_Down: nr = stepRow(1); break;
    case Qt::Key_Left: nc = stepCol(-1); break;
    case Qt::Key_Right: case Qt::Key_Tab: nc = stepCol(1); break;
    case Qt::Key_Backtab: nc = stepCol(-1); break;
    case Qt::Key_Home:
        nc = 1;
        while (nc < MaxCols() && model_->colHidden(nc))
            ++nc;
        break;
    case Qt::Key_End:
        nc = MaxCols();
        while (nc > 1 && model_->colHidden(nc))
            --nc;
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // One row less than fits, so a row of the old page stays in sight: a height of 200 with
        // rows of 20 gives 9 steps.
        const int page = std::max(1, viewport()->height() / std::max(1, model_->defaultRowHeight()) - 1);
        const int d = e->key() == Qt::Key_PageUp ? -1 : 1;
        for (int k = 0; k < page; ++k) {
            const int r = stepRow(d);
            if (r == row)
                break;
            row = r;
        }
        nr = row;
        // The loop used row as its running position. It is set back to the active row so that the
        // comparison below notices the move.
        row = ActiveRow();
        break;
    }
    case Qt::Key_F2: startEditAt(col, row, QString()); e->accept(); return;
    case Qt::Key_Space:
        if (model_->cell(col, row).type == pctl::CellType::CheckBox) {
            toggleCheck(col, row);
            e->accept();
            return;
        }
        break;
    case Qt::Key_Delete:
        // Combo boxes are left out, since clearing the text alone would not reset their list
        // index.
        if (model_->isEditable(col, row) && model_->cell(col, row).type != pctl::CellType::ComboBox) {
            const QString before = model_->value(col, row);
            model_->setText(col, row, QString());
            userEdited(col, row, before);
        }
        e->accept();
        return;
    // Enter does nothing here beyond the KeyDown report and is kept from the parent widget.
    case Qt::Key_Return: case Qt::Key_Enter:
        e->accept();
        return;
    default: break;
    }
    if (nc != col || nr != row) {
        // The key is used up even when the move is refused.
        if (moveActive(nc, nr))
            model_->selectBlock(Block{nc, nr, nc, nr}, false);
        e->accept();
        return;
    }
    const QString t = e->text();
    // Shortcuts with Ctrl or Alt do not start an edit. A space does in an Edit cell, as it counts
    // as printable.
    if (!t.isEmpty() && t[0].isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const auto type = model_->cell(col, row).type;
        if (type == pctl::CellType::Edit || type == pctl::CellType::Number) {
            startEditAt(col, row, t);
            e->accept();
            return;
        }
    }
    // Unused keys, including arrows at the sheet's edge, go on to the parent widget.
    e->ignore();
}

void SpreadGrid::focusInEvent(QFocusEvent* e)
{
    QTableView::focusInEvent(e);
    // Focus coming back from the grid's own editor is no new focus.
    if (e->reason() != Qt::OtherFocusReason || !editing_)
        emit GotFocus();
    viewport()->update();
}

void SpreadGrid::focusOutEvent(QFocusEvent* e)
{
    QTableView::focusOutEvent(e);
    QWidget* f = QApplication::focusWidget();
    // Focus moving to a child, such as the cell editor, still counts as being in the grid.
    if (!(f && isAncestorOf(f)))
        emit LostFocus();
    viewport()->update();
}

void SpreadGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    const int l = LeftCol(), t = TopRow();
    // Pixel scrolling often stays within the same first column and row, and then nothing is
    // reported.
    if (l != lastLeft_ || t != lastTop_) {
        const int ol = lastLeft_, ot = lastTop_;
        // Stored before the signal, so a handler that scrolls again is compared with the new
        // position.
        lastLeft_ = l;
        lastTop_ = t;
        emit TopLeftChange(ol, ot, l, t);
    }
}

void SpreadGrid::syncRowHeight(int row)
{
    if (row == 0) {
        // Row 0 is the column header, whose height belongs to the header widget and not to a
        // section.
        horizontalHeader()->setFixedHeight(std::max(model_->rowHeight(0), 0));
        return;
    }
    if (row < 1 || row > MaxRows())
        return;
    const int h = model_->rowHeight(row);
    // Height 0 is the model's way of hiding a row, and keyboard moves skip such rows too.
    if (h == 0) {
        setRowHidden(row - 1, true);
    } else {
        setRowHidden(row - 1, false);
        // The qualified call reaches the view's own setter, which counts rows from 0.
        QTableView::setRowHeight(row - 1, h);
    }
}

void SpreadGrid::syncColumn(int col)
{
    if (col == 0) {
        verticalHeader()->setFixedWidth(std::max(model_->colWidth(0), 0));
        return;
    }
    if (col < 1 || col > MaxCols())
        return;
    setColumnHidden(col - 1, model_->colHidden(col));
    // A hidden column keeps its width in the model, and it is applied when the column is shown
    // again.
    if (!model_->colHidden(col))
        setColumnWidth(col - 1, model_->colWidth(col));
}

// Inserting or removing shifts the numbers of the rows or columns behind, so all sizes are applied
// again. Headers at 0 do not shift and are left out.
void SpreadGrid::syncAll()
{
    for (int r = 1; r <= MaxRows(); ++r)
        syncRowHeight(r);
    for (int c = 1; c <= MaxCols(); ++c)
        syncColumn(c);
}

} // namespace pctl
