/*
 * Works on TStringGrid objects as sheets: sizing, clearing, inserting and deleting, searching,
 * clipboard-style editing, copying between grids, measuring and CSV files. The functions keep no
 * state of their own; the contents, selection and scroll position all live in the grids passed in.
 * Edit commands read the grid's selection and use a second grid as the clipboard. CSV loading goes
 * line by line through gridSetRowCsv, and saving goes through gridGetRowCsv. Rows and columns
 * count from 0, and row 0 serves as the caption row where captions are looked up.
 */
#include "DgridlibGrid.h"
#include "vorn150d/Utild.h"
#include "vorn150d/UtildIni.h"
#include "text/TextFile.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>

namespace Dgridlib {

namespace {

void emptyRow(TStringGrid* g, int row)
{
    for (int c = 0; c < g->ColCount(); ++c)
        g->ClearCell(c, row);
}

void emptyCol(TStringGrid* g, int col)
{
    for (int r = 0; r < g->RowCount(); ++r)
        g->ClearCell(col, r);
}

int textWidth(TStringGrid* g, const QString& s)
{
    return QFontMetrics(g->font()).horizontalAdvance(s);
}

int textHeight(TStringGrid* g, const QString& s)
{
    return QFontMetrics(g->font()).boundingRect(s).height();
}

// Takes in every row, captions included; a grid without rows gives 0.
int widestText(TStringGrid* g, int col)
{
    int w = 0;
    for (int r = 0; r < g->RowCount(); ++r)
        w = std::max(w, textWidth(g, g->Cells(col, r)));
    return w;
}

// The interpreter's reference shifter sees the grid through its text interface.
class GridTexts : public DGridTexts {
public:
    // Holds a plain pointer, so the adapter must not outlive the grid; gridFormMove keeps it on
    // the stack for one call.
    explicit GridTexts(TStringGrid* g) : m_g(g) {}
    int colCount() const override { return m_g->ColCount(); }
    int rowCount() const override { return m_g->RowCount(); }
    QString cellText(int c, int r) const override { return m_g->Cells(c, r); }
    void setCellText(int c, int r, const QString& t) override { m_g->SetCells(c, r, t); }

private:
    TStringGrid* m_g;
};

} // namespace

// Ignores case and returns the first match, or -1.
int listIndexOf(const QStringList& list, const QString& s)
{
    for (int i = 0; i < list.size(); ++i)
        if (list[i].compare(s, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void gridSetSize(TStringGrid* grid, int cols, int rows)
{
    if (!grid)
        return;
    // The old counts mark where the new cells begin. New rows are emptied over the old columns,
    // then new columns over all rows, so cells that were there before keep their contents.
    const int oldRows = grid->RowCount(), oldCols = grid->ColCount();
    grid->SetRowCount(rows);
    for (int r = oldRows; r < grid->RowCount(); ++r)
        emptyRow(grid, r);
    grid->SetColCount(cols);
    for (int c = oldCols; c < grid->ColCount(); ++c)
        emptyCol(grid, c);
}

void gridSetRowCount(TStringGrid* grid, int rows)
{
    if (!grid)
        return;
    const int old = grid->RowCount();
    // The loop below reads the count back from the grid instead of relying on the requested one.
    grid->SetRowCount(rows);
    for (int r = old; r < grid->RowCount(); ++r)
        emptyRow(grid, r);
}

void gridSetFixed(TStringGrid* grid, int cols, int rows)
{
    if (!grid)
        return;
    // A grid with a single column or row keeps its fixed count, since nothing would be left to
    // scroll.
    if (grid->ColCount() > 1)
        grid->SetFixedCols(cols);
    if (grid->RowCount() > 1)
        grid->SetFixedRows(rows);
}

// The two arguments act as switches: a positive value makes sure of at least two rows or columns
// with one of them fixed. Larger counts already set are not lowered.
void gridDefault(TStringGrid* grid, int fixcol, int fixrow)
{
    if (!grid)
        return;
    if (fixrow > 0) {
        if (grid->RowCount() < 2)
            grid->SetRowCount(2);
        if (grid->FixedRows() < 1)
            grid->SetFixedRows(1);
    }
    if (fixcol > 0) {
        if (grid->ColCount() < 2)
            grid->SetColCount(2);
        if (grid->FixedCols() < 1)
            grid->SetFixedCols(1);
    }
    if (grid->ColCount() > 0) {
        // Whole-pixel division: a client width of 100 over 3 columns gives 33 each and leaves 1
        // over.
        const int w = grid->ClientWidth() / grid->ColCount();
        for (int c = 0; c < grid->ColCount(); ++c)
            grid->SetColWidths(c, w);
    }
}

// Numbers column 0 downwards and row 0 across; a negative first index skips that side. With
// firstrow 2 and rownumber 10, row 5 gets 13.
void gridSetFixedNumber(TStringGrid* grid, int firstcol, int firstrow, int colnumber, int rownumber)
{
    if (!grid)
        return;
    if (firstrow >= 0)
        for (int r = firstrow; r < grid->RowCount(); ++r)
            grid->SetCells(0, r, QString::number(rownumber + r - firstrow));
    if (firstcol >= 0)
        for (int c = firstcol; c < grid->ColCount(); ++c)
            grid->SetCells(c, 0, QString::number(colnumber + c - firstcol));
}

// Finds the column by caption in head but writes to target, so both grids need the same column
// layout. The number of values sets the count, and surplus names are not looked at.
void gridSetTextHead(TStringGrid* head, TStringGrid* target, const QString& names, const QString& values, int row)
{
    if (!head || !target)
        return;
    const QStringList caps = head->Rows(0);
    const int n = Utild::dcolcnt(values, u',');
    for (int i = 0; i < n; ++i) {
        const int c = listIndexOf(caps, Utild::d_col(names, i));
        // A name that is not found, or is found in column 0, is passed over.
        if (c >= 1)
            target->SetCells(c, row, Utild::d_col(values, i));
    }
}

// Writes to every row whose key matches exactly, case included. A key that is not there adds no
// row.
void gridSetSectionString(TStringGrid* grid, const QString& key, const QString& value)
{
    if (!grid)
        return;
    for (int r = 0; r < grid->RowCount(); ++r)
        if (grid->Cells(0, r) == key)
            grid->SetCells(1, r, value);
}

// A blank counts as content here, unlike in gridGetRowCsv, which trims before it tests.
int gridRowEmpty(TStringGrid* grid, int row)
{
    if (!grid)
        return 1;
    for (int c = 0; c < grid->ColCount(); ++c)
        if (!grid->Cells(c, row).isEmpty())
            return 0;
    return 1;
}

int gridFindStrings(TStringGrid* grid, int startcol, int startrow, const QStringList& values)
{
    if (!grid || values.isEmpty())
        return -1;
    // Empty values at the end are not compared. The values A, B and two empty ones give last = 1,
    // so columns from 2 on may hold anything.
    int last = -1;
    for (int i = int(values.size()) - 1; i >= 0; --i)
        if (!values[i].isEmpty()) {
            last = i;
            break;
        }
    if (last < 0)
        return -1;
    last = std::min(last, grid->ColCount() - 1);
    for (int r = std::max(startrow, 0); r < grid->RowCount(); ++r) {
        bool all = true;
        // values is indexed by grid column, not from startcol: with startcol 1 the first
        // comparison uses values[1].
        for (int c = std::max(startcol, 0); c <= last && all; ++c)
            all = Utild::stringcompare(grid->Cells(c, r), c < values.size() ? values[c] : QString());
        if (all)
            return r;
    }
    return -1;
}

// Empties the cells but keeps the size; the result is 1 in every case.
int gridClear(TStringGrid* grid)
{
    if (grid)
        for (int r = 0; r < grid->RowCount(); ++r)
            emptyRow(grid, r);
    return 1;
}

void gridRowClear(TStringGrid* grid, int row, int n)
{
    if (!grid)
        return;
    row = std::max(row, 0);
    for (int r = row; r < row + n && r < grid->RowCount(); ++r)
        emptyRow(grid, r);
}

void gridColClear(TStringGrid* grid, int col, int n)
{
    if (!grid)
        return;
    col = std::max(col, 0);
    for (int c = col; c < col + n && c < grid->ColCount(); ++c)
        emptyCol(grid, c);
}

void gridRowDelete(TStringGrid* grid, int row, int n)
{
    if (!grid || n < 0 || row < 0 || row >= grid->RowCount())
        return;
    // The count is cut to what is left: 5 rows from row 8 of a 10-row grid deletes 2.
    grid->DeleteRows(row, std::min(n, grid->RowCount() - row));
}

void gridColDelete(TStringGrid* grid, int col, int n)
{
    if (!grid || n < 0 || col < 0 || col >= grid->ColCount())
        return;
    grid->DeleteCols(col, std::min(n, grid->ColCount() - col));
}

void gridRowDelete(TStringGrid* grid, int row) { gridRowDelete(grid, row, 1); }
void gridColDelete(TStringGrid* grid, int col) { gridColDelete(grid, col, 1); }

void gridRowInsert(TStringGrid* grid, int row, int n)
{
    if (!grid || n < 0)
        return;
    // A position outside the grid means append, where deleting with such a position does nothing.
    if (row < 0 || row >= grid->RowCount())
        row = grid->RowCount();
    grid->InsertRows(row, n);
}

void gridColInsert(TStringGrid* grid, int col, int n)
{
    if (!grid || n < 0)
        return;
    if (col < 0 || col >= grid->ColCount())
        col = grid->ColCount();
    grid->InsertCols(col, n);
}

void gridRowInsert(TStringGrid* grid, int row) { gridRowInsert(grid, row, 1); }
void gridColInsert(TStringGrid* grid, int col) { gridColInsert(grid, col, 1); }

// Each row goes in at the current end, so the position is read anew every time round. The null
// test sits in the loop condition.
void gridRowAdd(TStringGrid* grid, int n)
{
    for (int i = 0; grid && i < n; ++i)
        grid->InsertRows(grid->RowCount(), 1);
}

void gridColAdd(TStringGrid* grid, int n)
{
    for (int i = 0; grid && i < n; ++i)
        grid->InsertCols(grid->ColCount(), 1);
}

// Moves the selection to the top left cell before it appends a row and fills it.
void gridRowAdd(TStringGrid* grid, const QStringList& strings)
{
    if (!grid)
        return;
    grid->SetSelection({0, 0, 0, 0});
    grid->InsertRows(grid->RowCount(), 1);
    grid->SetRows(grid->RowCount() - 1, strings);
}

// Captions are unique: when row 0 already holds this one, compared with case, no column is added.
void gridColAdd(TStringGrid* grid, const QString& caption)
{
    if (!grid)
        return;
    for (int c = 0; c < grid->ColCount(); ++c)
        if (grid->Cells(c, 0) == caption)
            return;
    grid->InsertCols(grid->ColCount(), 1);
    grid->SetCells(grid->ColCount() - 1, 0, caption);
}

// Empties the selected texts without moving other cells. The second grid is not used; it gives the
// function the same form as copy, cut and paste.
void gridEditDel(TStringGrid* grid, TStringGrid*)
{
    if (!grid)
        return;
    const TGridRect s = grid->Selection();
    for (int r = s.Top; r <= s.Bottom; ++r)
        for (int c = s.Left; c <= s.Right; ++c)
            grid->SetCells(c, r, QString());
}

void gridEditCopy(TStringGrid* grid, TStringGrid* clip)
{
    if (!grid || !clip)
        return;
    const TGridRect s = grid->Selection();
    // The clip grid is made exactly as large as the block, because gridEditPaste takes the extent
    // from it. Columns 2 to 4 and rows 1 to 2 give 3 by 2.
    gridSetSize(clip, s.Right - s.Left + 1, s.Bottom - s.Top + 1);
    for (int r = s.Top; r <= s.Bottom; ++r)
        for (int c = s.Left; c <= s.Right; ++c)
            clip->SetCells(c - s.Left, r - s.Top, grid->Cells(c, r));
}

void gridEditCut(TStringGrid* grid, TStringGrid* clip)
{
    // The copy has to come first, since deleting empties the cells it reads.
    gridEditCopy(grid, clip);
    gridEditDel(grid, clip);
}

// Only the top left corner of the selection matters; the size comes from the clip grid. The target
// does not grow, and cells past its edge are dropped by SetCells.
void gridEditPaste(TStringGrid* grid, TStringGrid* clip)
{
    if (!grid || !clip)
        return;
    const TGridRect s = grid->Selection();
    for (int r = 0; r < clip->RowCount(); ++r)
        for (int c = 0; c < clip->ColCount(); ++c)
            grid->SetCells(s.Left + c, s.Top + r, clip->Cells(c, r));
}

void gridEditRowDel(TStringGrid* grid)
{
    if (!grid)
        return;
    const TGridRect s = grid->Selection();
    gridRowDelete(grid, s.Top, s.Bottom - s.Top + 1);
}

// Inserts as many rows as are selected, at the top of the selection, so rows 3 to 4 put two new
// rows at 3.
void gridEditRowIns(TStringGrid* grid)
{
    if (!grid)
        return;
    const TGridRect s = grid->Selection();
    gridRowInsert(grid, s.Top, s.Bottom - s.Top + 1);
}

void gridEditColDel(TStringGrid* grid)
{
    if (!grid)
        return;
    const TGridRect s = grid->Selection();
    gridColDelete(grid, s.Left, s.Right - s.Left + 1);
}

// Selected columns 2 to 4 put three new columns at 2.
void gridEditColIns(TStringGrid* grid)
{
    if (!grid)
        return;
    const TGridRect s = grid->Selection();
    gridColInsert(grid, s.Left, s.Right - s.Left + 1);
}

void gridSelect(TStringGrid* grid, int left, int top, int right, int bottom)
{
    if (!grid)
        return;
    // An empty grid would give an upper limit of -1, and std::clamp needs its limits in order,
    // hence the max with 0.
    const int mc = std::max(grid->ColCount() - 1, 0), mr = std::max(grid->RowCount() - 1, 0);
    grid->SetSelection({std::clamp(left, 0, mc), std::clamp(top, 0, mr), std::clamp(right, 0, mc),
                        std::clamp(bottom, 0, mr)});
}

void gridShowSelection(TStringGrid* grid)
{
    if (!grid || grid->RowCount() <= 0)
        return;
    // Scrolls only when the first selected row is out of view, and then puts it about the middle:
    // row 30 with 10 visible rows gives top row 25. The top row is kept at 1 or more.
    const int top = grid->Selection().Top;
    const int vis = grid->VisibleRowCount();
    if (top < grid->TopRow() || top >= grid->TopRow() + vis)
        grid->SetTopRow(std::max(1, top - vis / 2));
}

// Makes dst the size of src and copies texts and fixed counts; column widths and row heights are
// left to gridCopyFixed.
void gridCopy(TStringGrid* dst, TStringGrid* src)
{
    if (!dst || !src || dst == src)
        return;
    const int left = dst->LeftCol();
    // The fixed counts are dropped before the resize and set again at the end, so the old ones
    // never meet the new size.
    dst->SetFixedCols(0);
    dst->SetFixedRows(0);
    dst->SetRowCount(src->RowCount());
    dst->SetColCount(src->ColCount());
    for (int r = 0; r < src->RowCount(); ++r)
        dst->SetRows(r, src->Rows(r));
    dst->SetFixedCols(src->FixedCols());
    dst->SetFixedRows(src->FixedRows());
    // Put back last, because the resize and the fixed counts can change the scroll position.
    dst->SetLeftCol(left);
}

void gridCopy(TStringGrid* dst, TStringGrid* src, int col, int row)
{
    if (!dst || !src)
        return;
    // The target grows when needed but does not shrink: three source columns at column 2 ask for
    // at least 5.
    if (dst->ColCount() < col + src->ColCount())
        dst->SetColCount(col + src->ColCount());
    if (dst->RowCount() < row + src->RowCount())
        dst->SetRowCount(row + src->RowCount());
    for (int r = 0; r < src->RowCount(); ++r)
        for (int c = 0; c < src->ColCount(); ++c)
            dst->SetCells(col + c, row + r, src->Cells(c, r));
}

void gridCopy(TStringGrid* dst, int col, int row, TStringGrid* src, int left, int top, int right, int bottom)
{
    if (!dst || !src)
        return;
    // A negative right or bottom stands for the last column or row of the source.
    if (right < 0)
        right = src->ColCount() - 1;
    if (bottom < 0)
        bottom = src->RowCount() - 1;
    if (dst->ColCount() < col + (right - left))
        dst->SetColCount(col + (right - left));
    if (dst->RowCount() < row + (bottom - top))
        dst->SetRowCount(row + (bottom - top));
    // Cells of the block past the source are empty; those past dst are dropped by SetCells.
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            dst->SetCells(col + c - left, row + r - top, src->Cells(c, r));
}

// Kind 0 takes over widths and heights, 1 only widths, 2 only heights; other values stop at the
// fixed counts.
void gridCopyFixed(TStringGrid* dst, TStringGrid* src, int kind)
{
    if (!dst || !src)
        return;
    dst->SetFixedCols(src->FixedCols());
    dst->SetFixedRows(src->FixedRows());
    if (kind == 0 || kind == 1)
        for (int c = 0; c < dst->ColCount(); ++c)
            dst->SetColWidths(c, src->ColWidths(c));
    if (kind == 0 || kind == 2)
        for (int r = 0; r < dst->RowCount(); ++r)
            dst->SetRowHeights(r, src->RowHeights(r));
}

int gridGetWidth(TStringGrid* grid)
{
    if (!grid)
        return 0;
    // Three columns of 50 with 1-pixel lines come to 2 + 153 = 155, or 159 with the 3D border.
    int w = 2;
    for (int c = 0; c < grid->ColCount(); ++c)
        w += grid->ColWidths(c) + grid->GridLineWidth();
    return grid->Ctl3D() ? w + 4 : w;
}

int gridGetHeight(TStringGrid* grid)
{
    if (!grid)
        return 0;
    int h = 2;
    for (int r = 0; r < grid->RowCount(); ++r)
        h += grid->RowHeights(r) + grid->GridLineWidth();
    return grid->Ctl3D() ? h + 4 : h;
}

// Measures only; gridColColExpand sets the width as well. Five pixels are added to the widest
// text.
int gridGetColWidth(TStringGrid* grid, int col)
{
    return grid ? widestText(grid, col) + 5 : 0;
}

int gridColColExpand(TStringGrid* grid, int col, int minwidth)
{
    if (!grid)
        return 0;
    const int w = std::max(widestText(grid, col) + 5, minwidth);
    grid->SetColWidths(col, w);
    return w;
}

int gridColExpand(TStringGrid* grid, int minwidth)
{
    if (!grid)
        return 0;
    int total = 0;
    for (int c = 0; c < grid->ColCount(); ++c) {
        const int w = std::max(widestText(grid, c) + 5, minwidth);
        grid->SetColWidths(c, w);
        total += w + grid->GridLineWidth();
    }
    // A column wider than the whole client area is cut to half of it, so others stay in view: with
    // 400 pixels a width of 700 becomes 200, while 300 stays.
    const int cw = grid->ClientWidth();
    for (int c = 0; c < grid->ColCount(); ++c)
        if (grid->ColWidths(c) > cw)
            grid->SetColWidths(c, cw / 2);
    // A full-width character sets the height, whatever the cells hold.
    grid->SetDefaultRowHeight(textHeight(grid, QStringLiteral("あ")) + 2);
    return total + 4;
}

// Not a mere query: it sets every column width on the way.
int gridWidth(TStringGrid* grid) { return gridColExpand(grid, 0); }

int gridHeight(TStringGrid* grid)
{
    if (!grid)
        return 0;
    // Changes the grid, unlike gridGetHeight; the height is set first so that the sum below uses
    // it.
    grid->SetDefaultRowHeight(textHeight(grid, QStringLiteral("あ")) + 2);
    int h = 0;
    for (int r = 0; r < grid->RowCount(); ++r)
        h += grid->RowHeights(r) + grid->GridLineWidth();
    return h + (grid->Ctl3D() ? 4 : 2);
}

void gridFitPanel(TStringGrid* grid, QWidget* control)
{
    if (!grid || !control)
        return;
    // The frame is the difference between outer and inner size, and is added again so that the
    // grid fits inside it.
    const int fw = control->width() - control->contentsRect().width();
    const int fh = control->height() - control->contentsRect().height();
    control->resize(gridGetWidth(grid) + fw, gridGetHeight(grid) + fh);
}

TGridRect gridRect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }

// All four edges belong to the rectangle.
bool gridPosInRect(int col, int row, const TGridRect& r)
{
    return r.Left <= col && col <= r.Right && r.Top <= row && row <= r.Bottom;
}

QString gridGetRowCsv(TStringGrid* grid, int startcol, int row)
{
    if (!grid || startcol >= grid->ColCount())
        return QString();
    startcol = std::max(startcol, 0);
    // Blank cells at the end are left off: A, empty, B, empty gives three fields. A row of blanks
    // still gives its first cell.
    int last = startcol;
    for (int c = grid->ColCount() - 1; c >= startcol; --c)
        if (!grid->Cells(c, row).trimmed().isEmpty()) {
            last = c;
            break;
        }
    QStringList parts;
    for (int c = startcol; c <= last; ++c)
        parts << Utild::d_dquotedstr(grid->Cells(c, row));
    return parts.join(u',');
}

// Widens the grid when the line needs it but does not narrow it. Cells behind the last field are
// emptied, so nothing of the old row remains. Returns the column count.
int gridSetRowCsv(TStringGrid* grid, int startcol, int row, const QString& line)
{
    if (!grid)
        return 0;
    startcol = std::max(startcol, 0);
    const int n = Utild::dcolcnt(line, u',');
    if (grid->ColCount() < startcol + n)
        grid->SetColCount(startcol + n);
    for (int c = startcol; c < grid->ColCount(); ++c)
        grid->SetCells(c, row, c - startcol < n ? Utild::d_col(line, c - startcol) : QString());
    return grid->ColCount();
}

bool gridLoadCsv(TStringGrid* grid, const QString& file, int startcol, int startrow, QString* error)
{
    // A missing file counts as success and leaves the grid as it was.
    if (!grid || !QFileInfo::exists(file))
        return true;
    QStringList lines;
    QString err;
    // The reading comes before any change, so a failure also leaves the grid untouched.
    if (!ptext::readLines(file, lines, &err, ptext::Encoding::Cp932, true)) {
        if (error)
            *error = err.isEmpty() ? QStringLiteral("ファイルを読み込めません: %1").arg(file) : err;
        return false;
    }
    startrow = std::max(startrow, 0);
    // Rows above the start row (captions) stay as they were in the columns that remain.
    std::vector<QStringList> above;
    for (int r = 0; r < startrow && r < grid->RowCount(); ++r)
        above.push_back(grid->Rows(r));
    gridSetRowCount(grid, startrow + int(lines.size()));
    // Back to one column so that the result is as wide as the longest line: startcol 1 and four
    // fields make 5 columns. This cuts the caption rows, which is why they were saved above.
    grid->SetColCount(1);
    for (int i = 0; i < lines.size(); ++i)
        gridSetRowCsv(grid, startcol, startrow + i, lines[i]);
    for (int r = 0; r < int(above.size()); ++r)
        grid->SetRows(r, above[r]);
    return true;
}

bool gridSaveCsv(TStringGrid* grid, const QString& file, int startcol, int startrow, QString* error)
{
    if (!grid)
        return false;
    QStringList lines;
    // Blank rows are written too, which keeps the later rows in their places on reloading.
    for (int r = std::max(startrow, 0); r < grid->RowCount(); ++r)
        lines << gridGetRowCsv(grid, startcol, r);
    return Utild::saveconf(lines, file, error);
}

void gridFormMove(TStringGrid* grid, int col, int row, int dcol, int drow)
{
    if (!grid)
        return;
    GridTexts t(grid);
    // The adapter's address picks the DGridTexts overload; passing grid would call this function
    // again.
    gridFormMove(&t, col, row, dcol, drow);
}

// For each row of a, looks up its key in column col of b, ignoring case, and copies the cell to
// the right of the first match. Rows without a match keep their value.
void gridCommonRow(TStringGrid* a, TStringGrid* b, int col)
{
    if (!a || !b)
        return;
    const QStringList keys = b->Cols(col);
    for (int r = 0; r < a->RowCount(); ++r) {
        const int i = listIndexOf(keys, a->Cells(col, r));
        if (i >= 0)
            a->SetCells(col + 1, r, b->Cells(col + 1, i));
    }
}

void MemoScrool(QPlainTextEdit* memo)
{
    if (!memo)
        return;
    // Scrolls to the end, then sets the cursor at the start of the last block; an empty document
    // has one block too.
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
    QTextCursor cur(memo->document()->lastBlock());
    cur.movePosition(QTextCursor::StartOfBlock);
    memo->setTextCursor(cur);
}

} // namespace Dgridlib
