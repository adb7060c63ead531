/*
 * Keeps the grid as a vector of rows, each with a text and an owned object per column, beside a
 * parallel vector of column widths; m_cols is the length they all share. Calls that change the row
 * or column count resize this storage first, stamp the edit, then end with ResizeModel and
 * syncScrollBars. Qt mouse and key events go through the Grid... hooks into FocusCell, which moves
 * the cursor, rebuilds the selection from the anchor and scrolls. Painting, hit testing and cell
 * rectangles walk the same layout: fixed part first, then on from m_topRow and m_leftCol.
 */
#include "StringGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {
// One counter for all grids, raised without a lock, so grids must be edited from one thread, as Qt
// demands of widgets anyway.
std::uint64_t editStamps = 0;
}

// The increment comes first, so the first stamp handed out is 1 and a constructed grid does not
// report 0.
void TStringGrid::edited() { m_lastEdit = ++editStamps; }

// Builds the 5 by 5 start state directly rather than through the size setters; m_cols already
// holds 5 from its initializer, and the vectors must be brought to match it.
TStringGrid::TStringGrid(QWidget* parent) : QAbstractScrollArea(parent)
{
    edited();
    m_rows.resize(5);
    for (auto& r : m_rows) {
        r.cells.resize(m_cols);
        r.objs.resize(m_cols);
    }
    m_colWidths.assign(m_cols, -1);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends moves only while a button is held, and mouseMoveEvent could not
    // switch to the split cursor over a column border.
    viewport()->setMouseTracking(true);
    setFrameShape(QFrame::StyledPanel);
    syncScrollBars();
}

// Objects still in cells are freed here through the unique_ptrs in m_rows; those handed out by
// TakeObject belong to the caller.
TStringGrid::~TStringGrid() = default;

// ---------------------------------------------------------------- size

void TStringGrid::SetColCount(int n)
{
    n = std::max(n, 0);
    if (n == m_cols)
        return;
    // Shrinking frees the objects in the cut columns at once, so raw pointers obtained from
    // Objects for them dangle afterwards.
    for (auto& r : m_rows) {
        r.cells.resize(n);
        r.objs.resize(n);
    }
    m_colWidths.resize(n, -1);
    m_cols = n;
    edited();
    // Leaves at least one scrollable column when there is any: with 3 fixed columns, a new count
    // of 3 lowers the fixed count to 2, and a count of 0 lowers it to 0.
    if (m_fixedCols >= n)
        m_fixedCols = std::max(0, n - 1);
    // The cursor and scroll position are brought into range before ResizeModel, so an override of
    // that hook sees a consistent grid.
    clampCursor();
    ResizeModel();
    syncScrollBars();
}

void TStringGrid::SetRowCount(int n)
{
    n = std::max(n, 0);
    if (n == RowCount())
        return;
    const int old = RowCount();
    m_rows.resize(n);
    edited();
    // Fresh rows arrive with empty vectors and need m_cols entries before anything indexes them;
    // rows that were kept already have them.
    for (int i = old; i < n; ++i) {
        m_rows[i].cells.resize(m_cols);
        m_rows[i].objs.resize(m_cols);
    }
    if (m_fixedRows >= n)
        m_fixedRows = std::max(0, n - 1);
    clampCursor();
    ResizeModel();
    syncScrollBars();
}

void TStringGrid::SetFixedCols(int n)
{
    if (n < 0 || n >= m_cols)
        return;
    m_fixedCols = n;
    // Pushes the cursor, anchor and left column out of the newly fixed part: fixing 3 columns with
    // the cursor in column 1 moves it to column 3.
    clampCursor();
    syncScrollBars();
}

void TStringGrid::SetFixedRows(int n)
{
    if (n < 0 || n >= RowCount())
        return;
    m_fixedRows = n;
    clampCursor();
    syncScrollBars();
}

// Forces the cursor, anchor and scroll origin into the scrollable part, but holds the selection
// only to the whole grid, so it may cover fixed cells. SelectCell is not asked. In an empty grid
// everything lands on 0, an index that inside() still rejects, so users of m_col and m_row must
// check it.
void TStringGrid::clampCursor()
{
    const int maxc = std::max(m_cols - 1, 0), maxr = std::max(RowCount() - 1, 0);
    // The minimum is capped by the maximum because std::clamp is undefined when its lower bound
    // exceeds the upper one.
    const int minc = std::min(m_fixedCols, maxc), minr = std::min(m_fixedRows, maxr);
    m_col = std::clamp(m_col, minc, maxc);
    m_row = std::clamp(m_row, minr, maxr);
    m_anchorCol = std::clamp(m_anchorCol, minc, maxc);
    m_anchorRow = std::clamp(m_anchorRow, minr, maxr);
    m_sel.Left = std::clamp(m_sel.Left, 0, maxc);
    m_sel.Right = std::clamp(m_sel.Right, 0, maxc);
    m_sel.Top = std::clamp(m_sel.Top, 0, maxr);
    m_sel.Bottom = std::clamp(m_sel.Bottom, 0, maxr);
    m_topRow = std::clamp(m_topRow, minr, maxr);
    m_leftCol = std::clamp(m_leftCol, minc, maxc);
}

// ---------------------------------------------------------------- cells

void TStringGrid::SetCells(int col, int row, const QString& text)
{
    if (!inside(col, row))
        return;
    m_rows[row].cells[col] = text;
    // The stamp advances even when the new text equals the old one.
    edited();
    InvalidateCell(col, row);
}

// The pointer is only lent: it dies when the cell is cleared, given another object or deleted with
// its row or column.
TObject* TStringGrid::Objects(int col, int row) const
{
    return inside(col, row) ? m_rows[row].objs[col].get() : nullptr;
}

void TStringGrid::SetObjects(int col, int row, TObject* obj)
{
    // Ownership passes even for a cell outside the grid: the object is deleted, so the caller must
    // not touch it after the call.
    if (!inside(col, row)) {
        delete obj;
        return;
    }
    // Resetting a unique_ptr to the pointer it already holds would delete the object and keep the
    // dangling address. A null obj frees the cell's object. Object changes do not advance the edit
    // stamp.
    if (m_rows[row].objs[col].get() != obj)
        m_rows[row].objs[col].reset(obj);
}

std::unique_ptr<TObject> TStringGrid::TakeObject(int col, int row)
{
    if (!inside(col, row))
        return {};
    // Moving out leaves the cell's pointer null, so the object is not freed with the cell later.
    return std::move(m_rows[row].objs[col]);
}

QStringList TStringGrid::Rows(int row) const
{
    QStringList out;
    if (row >= 0 && row < RowCount())
        for (const auto& s : m_rows[row].cells)
            out << s;
    return out;
}

void TStringGrid::SetRows(int row, const QStringList& texts)
{
    if (row < 0 || row >= RowCount())
        return;
    edited();
    // A short list blanks the rest and a long one is cut: two texts in a 5-column grid empty
    // columns 2 to 4. The row's objects stay.
    for (int c = 0; c < m_cols; ++c)
        m_rows[row].cells[c] = c < texts.size() ? texts[c] : QString();
    viewport()->update();
}

QStringList TStringGrid::Cols(int col) const
{
    QStringList out;
    if (col >= 0 && col < m_cols)
        for (const auto& r : m_rows)
            out << r.cells[col];
    return out;
}

void TStringGrid::ClearCell(int col, int row)
{
    if (!inside(col, row))
        return;
    m_rows[row].cells[col].clear();
    edited();
    m_rows[row].objs[col].reset();
    InvalidateCell(col, row);
}

// Cursor, selection, fixed count and top row keep their indices, so after an insertion above the
// cursor it stands on different content.
void TStringGrid::InsertRows(int at, int n)
{
    if (n <= 0)
        return;
    at = std::clamp(at, 0, RowCount());
    std::vector<RowData> fresh(n);
    for (auto& r : fresh) {
        r.cells.resize(m_cols);
        r.objs.resize(m_cols);
    }
    // Rows hold unique_ptrs and cannot be copied, hence the move iterators.
    m_rows.insert(m_rows.begin() + at, std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
    edited();
    ResizeModel();
    syncScrollBars();
}

void TStringGrid::DeleteRows(int at, int n)
{
    if (n <= 0 || at < 0 || at >= RowCount())
        return;
    // Cuts the block at the last row: with 10 rows, deleting 5 from row 8 removes 2. Subtracting
    // also avoids the overflow that at + n could hit.
    n = std::min(n, RowCount() - at);
    m_rows.erase(m_rows.begin() + at, m_rows.begin() + at + n);
    edited();
    if (m_fixedRows >= RowCount())
        m_fixedRows = std::max(0, RowCount() - 1);
    clampCursor();
    ResizeModel();
    syncScrollBars();
}

void TStringGrid::InsertCols(int at, int n)
{
    if (n <= 0)
        return;
    at = std::clamp(at, 0, m_cols);
    for (auto& r : m_rows) {
        r.cells.insert(r.cells.begin() + at, n, QString());
        // The fill form of insert copies its value, which unique_ptr forbids, so the null pointers
        // go in one by one.
        for (int i = 0; i < n; ++i)
            r.objs.insert(r.objs.begin() + at, std::unique_ptr<TObject>());
    }
    m_colWidths.insert(m_colWidths.begin() + at, n, -1);
    m_cols += n;
    edited();
    ResizeModel();
    syncScrollBars();
}

void TStringGrid::DeleteCols(int at, int n)
{
    if (n <= 0 || at < 0 || at >= m_cols)
        return;
    n = std::min(n, m_cols - at);
    for (auto& r : m_rows) {
        r.cells.erase(r.cells.begin() + at, r.cells.begin() + at + n);
        r.objs.erase(r.objs.begin() + at, r.objs.begin() + at + n);
    }
    m_colWidths.erase(m_colWidths.begin() + at, m_colWidths.begin() + at + n);
    m_cols -= n;
    edited();
    if (m_fixedCols >= m_cols)
        m_fixedCols = std::max(0, m_cols - 1);
    clampCursor();
    ResizeModel();
    syncScrollBars();
}

// The row ends up at index to in either direction, since the insertion happens after the removal:
// moving 0 to 2 in A B C D gives B C D, then B C A D. The cursor and selection do not follow.
void TStringGrid::MoveRow(int from, int to)
{
    if (from < 0 || to < 0 || from >= RowCount() || to >= RowCount() || from == to)
        return;
    RowData r = std::move(m_rows[from]);
    m_rows.erase(m_rows.begin() + from);
    m_rows.insert(m_rows.begin() + to, std::move(r));
    edited();
    viewport()->update();
}

void TStringGrid::MoveColumn(int from, int to)
{
    if (from < 0 || to < 0 || from >= m_cols || to >= m_cols || from == to)
        return;
    for (auto& r : m_rows) {
        QString s = std::move(r.cells[from]);
        auto o = std::move(r.objs[from]);
        r.cells.erase(r.cells.begin() + from);
        r.objs.erase(r.objs.begin() + from);
        r.cells.insert(r.cells.begin() + to, std::move(s));
        r.objs.insert(r.objs.begin() + to, std::move(o));
    }
    // Widths live outside the rows and need the same erase and insert to stay lined up with their
    // columns.
    const int w = m_colWidths[from];
    m_colWidths.erase(m_colWidths.begin() + from);
    m_colWidths.insert(m_colWidths.begin() + to, w);
    edited();
    viewport()->update();
}

void TStringGrid::ExchangeRows(int a, int b)
{
    if (a < 0 || b < 0 || a >= RowCount() || b >= RowCount() || a == b)
        return;
    // Swaps whole RowData records, so texts, objects and height change places without copying any
    // cell.
    std::swap(m_rows[a], m_rows[b]);
    edited();
}

// ---------------------------------------------------------------- geometry

void TStringGrid::SetDefaultColWidth(int w)
{
    m_defaultColWidth = std::max(w, 0);
    // Drops the widths set for single columns, so all columns follow the new default.
    std::fill(m_colWidths.begin(), m_colWidths.end(), -1);
    syncScrollBars();
}

void TStringGrid::SetDefaultRowHeight(int h)
{
    m_defaultRowHeight = std::max(h, 0);
    for (auto& r : m_rows)
        r.height = -1;
    syncScrollBars();
}

int TStringGrid::ColWidths(int col) const
{
    // Zero for an index outside lets the summing loops here run without a check of their own.
    if (col < 0 || col >= m_cols)
        return 0;
    // A negative entry means the default, while 0 is a real width that hides the column.
    return m_colWidths[col] < 0 ? m_defaultColWidth : m_colWidths[col];
}

void TStringGrid::SetColWidths(int col, int w)
{
    if (col < 0 || col >= m_cols)
        return;
    m_colWidths[col] = std::max(w, 0);
    viewport()->update();
}

int TStringGrid::RowHeights(int row) const
{
    if (row < 0 || row >= RowCount())
        return 0;
    return m_rows[row].height < 0 ? m_defaultRowHeight : m_rows[row].height;
}

void TStringGrid::SetRowHeights(int row, int h)
{
    if (row < 0 || row >= RowCount())
        return;
    m_rows[row].height = std::max(h, 0);
    viewport()->update();
}

int TStringGrid::ClientWidth() const { return viewport()->width(); }
int TStringGrid::ClientHeight() const { return viewport()->height(); }

void TStringGrid::SetClientSize(int w, int h)
{
    // The difference covers the frame and any scroll bars shown at this moment; adding it back
    // makes the viewport, not the widget, take the requested size.
    const int fw = width() - viewport()->width(), fh = height() - viewport()->height();
    resize(w + fw, h + fh);
}

// Gives the x of a column's left edge, or -1 when it is scrolled away or past the right edge. With
// widths of 64, a line of 1, one fixed column and m_leftCol 3, column 0 is at 0, column 3 at 65,
// column 4 at 130, and column 2 gives -1.
int TStringGrid::columnLeft(int col) const
{
    // Fixed columns stay; scrollable ones start at the left column.
    int x = 0;
    for (int c = 0; c < m_fixedCols && c < m_cols; ++c) {
        if (c == col)
            return x;
        x += ColWidths(c) + m_gridLineWidth;
    }
    // Fixed columns have returned above, so a smaller index here is one hidden by scrolling.
    if (col < m_leftCol)
        return -1;
    for (int c = m_leftCol; c < m_cols; ++c) {
        if (c == col)
            return x;
        x += ColWidths(c) + m_gridLineWidth;
        if (x > viewport()->width())
            return -1;
    }
    return -1;
}

int TStringGrid::rowTop(int row) const
{
    int y = 0;
    for (int r = 0; r < m_fixedRows && r < RowCount(); ++r) {
        if (r == row)
            return y;
        y += RowHeights(r) + m_gridLineWidth;
    }
    if (row < m_topRow)
        return -1;
    for (int r = m_topRow; r < RowCount(); ++r) {
        if (r == row)
            return y;
        y += RowHeights(r) + m_gridLineWidth;
        if (y > viewport()->height())
            return -1;
    }
    return -1;
}

QRect TStringGrid::CellRect(int col, int row) const
{
    if (!inside(col, row))
        return {};
    const int x = columnLeft(col), y = rowTop(row);
    if (x < 0 || y < 0)
        return {};
    // The rectangle leaves out the grid line that follows the cell on the right and below.
    return QRect(x, y, ColWidths(col), RowHeights(row));
}

TGridCoord TStringGrid::MouseCoord(int x, int y) const
{
    TGridCoord out{-1, -1};
    int cx = 0;
    for (int c = 0; c < m_cols && cx <= x; ++c) {
        // Columns scrolled away take no space, so cx must not grow for them.
        if (c >= m_fixedCols && c < m_leftCol)
            continue;
        const int w = ColWidths(c) + m_gridLineWidth;
        if (x >= cx && x < cx + w) {
            out.X = c;
            break;
        }
        cx += w;
    }
    int cy = 0;
    for (int r = 0; r < RowCount() && cy <= y; ++r) {
        if (r >= m_fixedRows && r < m_topRow)
            continue;
        const int h = RowHeights(r) + m_gridLineWidth;
        if (y >= cy && y < cy + h) {
            out.Y = r;
            break;
        }
        cy += h;
    }
    if (out.X < 0 || out.Y < 0)
        return {-1, -1};
    return out;
}

int TStringGrid::SizingColumnAt(int x, int y) const
{
    if (m_fixedRows <= 0)
        return -1;
    // Only the first row serves as the sizing zone, even with several fixed rows.
    if (y >= RowHeights(0) + m_gridLineWidth)
        return -1;
    for (int c = 0; c < m_cols; ++c) {
        const int left = columnLeft(c);
        if (left < 0)
            continue;
        const int edge = left + ColWidths(c);
        // Two pixels of slack on both sides: a border at x = 64 answers from 62 to 66. Where two
        // borders are close, the left column wins.
        if (std::abs(x - edge) <= 2)
            return c;
    }
    return -1;
}

// Counts scrollable rows that fit completely; fixed rows use up height but are not counted. With a
// height of 100, one fixed row and 25 pixels per row with its line, the result is 3.
int TStringGrid::VisibleRowCount() const
{
    int y = 0;
    for (int r = 0; r < m_fixedRows; ++r)
        y += RowHeights(r) + m_gridLineWidth;
    int n = 0;
    for (int r = m_topRow; r < RowCount(); ++r) {
        y += RowHeights(r) + m_gridLineWidth;
        if (y > viewport()->height())
            break;
        ++n;
    }
    return n;
}

int TStringGrid::VisibleColCount() const
{
    int x = 0;
    for (int c = 0; c < m_fixedCols; ++c)
        x += ColWidths(c) + m_gridLineWidth;
    int n = 0;
    for (int c = m_leftCol; c < m_cols; ++c) {
        x += ColWidths(c) + m_gridLineWidth;
        if (x > viewport()->width())
            break;
        ++n;
    }
    return n;
}

// ---------------------------------------------------------------- cursor

void TStringGrid::SetCol(int c) { FocusCell(c, m_row); }
void TStringGrid::SetRow(int r) { FocusCell(m_col, r); }

// The one path for cursor moves by key, mouse, SetCol and SetRow. With moveAnchor false the anchor
// stays, and the selection stretches between it and the new cell.
void TStringGrid::FocusCell(int col, int row, bool moveAnchor)
{
    if (!inside(col, row))
        return;
    // SelectCell can veto a move, but is not asked when the cursor stays where it is.
    if ((col != m_col || row != m_row) && !SelectCell(col, row))
        return;
    // Stored before scrolling, because SetTopRow and SetLeftCol call TopLeftChanged, whose
    // override may read the cursor and selection.
    m_col = col;
    m_row = row;
    if (moveAnchor) {
        m_anchorCol = col;
        m_anchorRow = row;
    }
    m_sel = {std::min(m_anchorCol, col), std::min(m_anchorRow, row), std::max(m_anchorCol, col),
             std::max(m_anchorRow, row)};
    // Keep the cursor in view.
    if (row >= m_fixedRows && (row < m_topRow || (VisibleRowCount() > 0 && row >= m_topRow + VisibleRowCount())))
        SetTopRow(row < m_topRow ? row : std::max(m_fixedRows, row - std::max(VisibleRowCount(), 1) + 1));
    if (col >= m_fixedCols && (col < m_leftCol || (VisibleColCount() > 0 && col >= m_leftCol + VisibleColCount())))
        SetLeftCol(col < m_leftCol ? col : std::max(m_fixedCols, col - std::max(VisibleColCount(), 1) + 1));
    viewport()->update();
}

// Takes the rectangle as given and puts cursor and anchor on its top left cell if that exists. It
// neither asks SelectCell nor scrolls.
void TStringGrid::SetSelection(const TGridRect& r)
{
    m_sel = r;
    if (inside(r.Left, r.Top)) {
        m_col = r.Left;
        m_row = r.Top;
        m_anchorCol = r.Left;
        m_anchorRow = r.Top;
    }
    viewport()->update();
}

void TStringGrid::SetTopRow(int r)
{
    r = std::clamp(r, std::min(m_fixedRows, std::max(RowCount() - 1, 0)), std::max(RowCount() - 1, 0));
    if (r == m_topRow)
        return;
    // The early return above means TopLeftChanged fires only on a real change of the top row.
    m_topRow = r;
    syncScrollBars();
    viewport()->update();
    TopLeftChanged();
}

void TStringGrid::SetLeftCol(int c)
{
    c = std::clamp(c, std::min(m_fixedCols, std::max(m_cols - 1, 0)), std::max(m_cols - 1, 0));
    if (c == m_leftCol)
        return;
    m_leftCol = c;
    syncScrollBars();
    viewport()->update();
    TopLeftChanged();
}

void TStringGrid::InvalidateCell(int col, int row)
{
    // A hidden viewport takes no update; finding the cell's rectangle would be wasted.
    if (!viewport()->isVisible() || !viewport()->updatesEnabled())
        return;
    const QRect r = CellRect(col, row);
    // Cells out of view or of zero size give an empty rectangle. The extra pixel around the others
    // takes in their grid lines.
    if (!r.isEmpty())
        viewport()->update(r.adjusted(-1, -1, 1, 1));
}

void TStringGrid::syncScrollBars()
{
    // setRange and setValue can make the bars report a change, which reaches scrollContentsBy.
    // Without this flag a value cut by the new range would overwrite m_topRow before it is written
    // to the bar.
    m_syncing = true;
    verticalScrollBar()->setRange(0, std::max(0, RowCount() - 1 - m_fixedRows));
    verticalScrollBar()->setPageStep(std::max(1, VisibleRowCount()));
    // Bar values count from the first scrollable row: with 100 rows and 1 fixed, the range is 0 to
    // 98 and value 0 stands for top row 1.
    verticalScrollBar()->setValue(m_topRow - m_fixedRows);
    horizontalScrollBar()->setRange(0, std::max(0, m_cols - 1 - m_fixedCols));
    horizontalScrollBar()->setPageStep(std::max(1, VisibleColCount()));
    horizontalScrollBar()->setValue(m_leftCol - m_fixedCols);
    m_syncing = false;
}

void TStringGrid::scrollContentsBy(int, int)
{
    if (m_syncing)
        return;
    m_topRow = m_fixedRows + verticalScrollBar()->value();
    m_leftCol = m_fixedCols + horizontalScrollBar()->value();
    clampCursor();
    viewport()->update();
    TopLeftChanged();
}

// An override returns false to keep the cursor from entering a cell.
bool TStringGrid::SelectCell(int, int) { return true; }

// ---------------------------------------------------------------- painting

void TStringGrid::DrawCellText(QPainter& p, const QRect& rect, const QString& text, int flags)
{
    p.drawText(rect.adjusted(2, 0, -2, 0), flags | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

void TStringGrid::DrawCell(QPainter& p, int col, int row, const QRect& rect, TGridDrawState state)
{
    if (state & gdFixed)
        p.fillRect(rect, m_fixedColor);
    else if (state & gdSelected) {
        p.fillRect(rect, palette().color(QPalette::Highlight));
        p.setPen(palette().color(QPalette::HighlightedText));
    } else
        p.fillRect(rect, m_color);
    // Fixed cells keep the normal font colour even when the selected bit is set too, matching the
    // background order above.
    if (!(state & gdSelected) || (state & gdFixed))
        p.setPen(m_fontColor);
    DrawCellText(p, rect, Cells(col, row), Qt::AlignLeft);
}

void TStringGrid::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    p.setFont(font());
    p.fillRect(viewport()->rect(), m_color);
    const int vw = viewport()->width(), vh = viewport()->height();
    // Visible columns and their x positions are worked out once and reused for all rows.
    std::vector<int> cols, xs;
    int x = 0;
    for (int c = 0; c < m_cols && x < vw; ++c) {
        if (c >= m_fixedCols && c < m_leftCol)
            continue;
        cols.push_back(c);
        xs.push_back(x);
        x += ColWidths(c) + m_gridLineWidth;
    }
    const QColor line(192, 192, 192);
    int y = 0;
    // Fixed rows, then straight to the top row: only rows in view are visited.
    for (int r = 0; r < RowCount() && y < vh; 
         r = r + 1 < m_fixedRows ? r + 1 : std::max(r + 1, m_topRow)) {
        // Reached only without fixed rows, where the loop starts at row 0 although the top row is
        // further down; the step then jumps straight to m_topRow.
        if (r >= m_fixedRows && r < m_topRow)
            continue;
        const int h = RowHeights(r);
        for (size_t i = 0; i < cols.size(); ++i) {
            const int c = cols[i];
            const QRect rect(xs[i], y, ColWidths(c), h);
            if (rect.width() <= 0 || h <= 0)
                continue;
            TGridDrawState st = 0;
            if (c < m_fixedCols || r < m_fixedRows)
                st |= gdFixed;
            const bool inSel = c >= m_sel.Left && c <= m_sel.Right && r >= m_sel.Top && r <= m_sel.Bottom;
            // Without goDrawFocusSelected the cursor cell keeps its normal background inside a
            // selection: rows 1 to 3 with the cursor on 3 highlight only 1 and 2.
            if (inSel && !(st & gdFixed) && ((m_options & goDrawFocusSelected) || !(c == m_col && r == m_row)))
                st |= gdSelected;
            if (c == m_col && r == m_row)
                st |= gdFocused;
            // Saving and restoring keeps the clip and any pen or font set by a DrawCell override
            // from reaching the next cell.
            p.save();
            p.setClipRect(rect);
            DrawCell(p, c, r, rect, st);
            p.restore();
            if (m_gridLineWidth > 0) {
                p.setPen(line);
                // QRect::right() is the last pixel inside, so a cell at x 0 with width 64 has its
                // line at 64.
                p.drawLine(rect.right() + 1, rect.top(), rect.right() + 1, rect.bottom() + 1);
                p.drawLine(rect.left(), rect.bottom() + 1, rect.right() + 1, rect.bottom() + 1);
            }
            if ((st & gdFocused) && !(st & gdFixed) && hasFocus()) {
                p.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
                p.drawRect(rect.adjusted(0, 0, -1, -1));
            }
        }
        y += h + m_gridLineWidth;
    }
}

// ---------------------------------------------------------------- input

void TStringGrid::GridMouseDown(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    const int sc = (m_options & goColSizing) ? SizingColumnAt(pos.x(), pos.y()) : -1;
    if (sc >= 0 && e->button() == Qt::LeftButton) {
        m_sizingCol = sc;
        // Holds the mouse x at which the width would be 0: grabbing a 64 wide column at x = 130
        // stores 66, and dragging to 150 gives a width of 84.
        m_sizingStart = pos.x() - ColWidths(sc);
        return;
    }
    const TGridCoord g = MouseCoord(pos.x(), pos.y());
    // Also catches a miss, since MouseCoord then gives -1, below any fixed count.
    if (g.X < m_fixedCols || g.Y < m_fixedRows)
        return;
    const bool extend = (e->modifiers() & Qt::ShiftModifier) && (m_options & goRangeSelect);
    FocusCell(g.X, g.Y, !extend);
    m_dragging = e->button() == Qt::LeftButton && (m_options & goRangeSelect);
}

void TStringGrid::GridMouseUp(QMouseEvent*)
{
    m_dragging = false;
    m_sizingCol = -1;
}

void TStringGrid::GridDblClick(QMouseEvent*) {}

void TStringGrid::GridKeyDown(QKeyEvent* e)
{
    int c = m_col, r = m_row;
    switch (e->key()) {
    case Qt::Key_Up: --r; break;
    case Qt::Key_Down: ++r; break;
    case Qt::Key_Left: --c; break;
    case Qt::Key_Right: ++c; break;
    case Qt::Key_PageUp: r -= std::max(1, VisibleRowCount()); break;
    case Qt::Key_PageDown: r += std::max(1, VisibleRowCount()); break;
    case Qt::Key_Home: c = m_fixedCols; break;
    case Qt::Key_End: c = m_cols - 1; break;
    case Qt::Key_Tab:
        if (!(m_options & goTabs))
            return;
        ++c;
        break;
    default: return;
    }
    // FocusCell ignores cells outside the grid, so the target is clamped first: with 10 rows, Page
    // Down by 3 from row 8 lands on row 9 instead of doing nothing.
    c = std::clamp(c, m_fixedCols, std::max(m_fixedCols, m_cols - 1));
    r = std::clamp(r, m_fixedRows, std::max(m_fixedRows, RowCount() - 1));
    const bool extend = (e->modifiers() & Qt::ShiftModifier) && (m_options & goRangeSelect);
    FocusCell(c, r, !extend);
    e->accept();
}

void TStringGrid::GridKeyPress(QKeyEvent*) {}

void TStringGrid::mousePressEvent(QMouseEvent* e)
{
    setFocus();
    m_moveCol = m_moveRow = -1;
    if (e->button() == Qt::LeftButton) {
        const QPoint pos = e->position().toPoint();
        const TGridCoord g = MouseCoord(pos.x(), pos.y());
        // Only notes the header being dragged; the move happens on release. A press close to a
        // column border is left to sizing.
        if ((m_options & goColMoving) && g.Y >= 0 && g.Y < m_fixedRows && g.X >= m_fixedCols
            && SizingColumnAt(pos.x(), pos.y()) < 0)
            m_moveCol = g.X;
        if ((m_options & goRowMoving) && g.X >= 0 && g.X < m_fixedCols && g.Y >= m_fixedRows)
            m_moveRow = g.Y;
    }
    GridMouseDown(e);
}

void TStringGrid::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    if (m_sizingCol >= 0) {
        SetColWidths(m_sizingCol, std::max(0, pos.x() - m_sizingStart));
        // SetColWidths repaints but leaves the bars alone, and their page step depends on the
        // widths.
        syncScrollBars();
        return;
    }
    if (m_options & goColSizing)
        viewport()->setCursor(SizingColumnAt(pos.x(), pos.y()) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
    if (m_dragging && (e->buttons() & Qt::LeftButton)) {
        const TGridCoord g = MouseCoord(pos.x(), pos.y());
        // The anchor stays at the press, so the selection grows with the drag; over fixed cells or
        // outside the grid it holds its last extent.
        if (g.X >= m_fixedCols && g.Y >= m_fixedRows)
            FocusCell(g.X, g.Y, false);
    }
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    const TGridCoord g = MouseCoord(pos.x(), pos.y());
    // The marks are cleared before the hooks run, so whatever ColumnMoved or RowMoved does, no
    // drag is left pending.
    const int fromCol = m_moveCol, fromRow = m_moveRow;
    m_moveCol = m_moveRow = -1;
    if (fromCol >= 0 && g.X >= m_fixedCols && g.X != fromCol)
        ColumnMoved(fromCol, g.X);
    else if (fromRow >= 0 && g.Y >= m_fixedRows && g.Y != fromRow)
        RowMoved(fromRow, g.Y);
    GridMouseUp(e);
}
void TStringGrid::mouseDoubleClickEvent(QMouseEvent* e) { GridDblClick(e); }

void TStringGrid::keyPressEvent(QKeyEvent* e)
{
    GridKeyDown(e);
    // Runs after GridKeyDown whether or not that used the key. Return and Enter pass even when the
    // event carries no text.
    if (!e->text().isEmpty() || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        GridKeyPress(e);
}

void TStringGrid::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    // Page steps come from the number of rows and columns that fit, which the new size changes.
    syncScrollBars();
}
