// Row and column editing of a sheet through its cells, for sheets without editing of their own.
#include "CalcGrid.h"

#include "vorn150d/Utild.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace {
// Default bodies for work on whole rows and columns, built on the virtual cell, formula and size
// calls, so a derived sheet gets them by supplying those. A cell's text and its formula text
// travel together; widths, heights and the title are carried over by CopyAll alone. The
// constructors and the destructor also keep a set of the addresses of existing grids, which
// alive() consults. TCalcStrings reads and writes one column or row through the same cell calls.
QSet<const TCalcGrid*>& liveGrids()
{
    static QSet<const TCalcGrid*> set;
    return set;
}
} // namespace

TCalcGrid::TCalcGrid() { liveGrids().insert(this); }
// A copy has an address of its own and must register it; an implicit copy constructor would leave
// it out of the set and alive() would deny it.
TCalcGrid::TCalcGrid(const TCalcGrid&) { liveGrids().insert(this); }
TCalcGrid::~TCalcGrid() { liveGrids().remove(this); }
// Looks up the pointer value without dereferencing it, so it can be asked about a sheet already
// destroyed.
bool TCalcGrid::alive(const TCalcGrid* g) { return g && liveGrids().contains(g); }

namespace {
void copyCol(TCalcGrid* g, int to, int from)
{
    for (int r = 0; r < g->RowCount(); ++r) {
        g->SetCell(to, r, g->Cell(from, r));
        g->SetFormCell(to, r, g->FormCell(from, r));
    }
}

void copyRowCells(TCalcGrid* g, int to, int from)
{
    for (int c = 0; c < g->ColCount(); ++c) {
        g->SetCell(c, to, g->Cell(c, from));
        g->SetFormCell(c, to, g->FormCell(c, from));
    }
}

void emptyCol(TCalcGrid* g, int c)
{
    for (int r = 0; r < g->RowCount(); ++r) {
        g->SetCell(c, r, QString());
        g->SetFormCell(c, r, QString());
    }
}

void emptyRow(TCalcGrid* g, int r)
{
    for (int c = 0; c < g->ColCount(); ++c) {
        g->SetCell(c, r, QString());
        g->SetFormCell(c, r, QString());
    }
}
} // namespace

void TCalcGrid::ColInsert(int col, int count)
{
    if (count <= 0)
        return;
    const int n = ColCount();
    // A column outside the grid means append: with 4 columns, col 9 becomes 4.
    if (col < 0 || col > n)
        col = n;
    SetSize(n + count, RowCount());
    // Runs from the right so that no column is overwritten before it is read. With n = 4, col = 1,
    // count = 2, columns 3, 2, 1 go to 5, 4, 3; columns 1 and 2 still hold their old texts and are
    // emptied next.
    for (int c = n - 1; c >= col; --c)
        copyCol(this, c + count, c);
    for (int c = col; c < col + count; ++c)
        emptyCol(this, c);
}

void TCalcGrid::ColDelete(int col, int count)
{
    const int n = ColCount();
    if (col < 0 || col >= n || count <= 0)
        return;
    count = std::min(count, n - col);
    // Runs from the left, as the sources lie to the right. With n = 5, col = 1, count = 2, columns
    // 3 and 4 go to 1 and 2, and SetSize then cuts off the two leftover columns.
    for (int c = col; c + count < n; ++c)
        copyCol(this, c, c + count);
    SetSize(n - count, RowCount());
}

void TCalcGrid::ColClear(int col, int count)
{
    // Clips the range at both ends without shifting it: col -1 with count 3 clears columns 0 and
    // 1.
    for (int c = std::max(col, 0); c < std::min(ColCount(), col + count); ++c)
        emptyCol(this, c);
}

void TCalcGrid::RowClear(int row, int count)
{
    for (int r = std::max(row, 0); r < std::min(RowCount(), row + count); ++r)
        emptyRow(this, r);
}

void TCalcGrid::RowMove(int from, int to)
{
    const int n = RowCount();
    if (from < 0 || to < 0 || from >= n || to >= n || from == to)
        return;
    // The first copy below overwrites row from, so its texts are set aside until the other rows
    // have shifted.
    std::vector<QString> cells, forms;
    for (int c = 0; c < ColCount(); ++c) {
        cells.push_back(Cell(c, from));
        forms.push_back(FormCell(c, from));
    }
    // The rows in between move one place towards from. For 1 to 3, row 2 goes to 1 and row 3 to 2,
    // then the saved texts land in row 3.
    const int step = from < to ? 1 : -1;
    for (int r = from; r != to; r += step)
        copyRowCells(this, r, r + step);
    for (int c = 0; c < ColCount(); ++c) {
        SetCell(c, to, cells[std::size_t(c)]);
        SetFormCell(c, to, forms[std::size_t(c)]);
    }
}

void TCalcGrid::ColMove(int from, int to)
{
    const int n = ColCount();
    if (from < 0 || to < 0 || from >= n || to >= n || from == to)
        return;
    std::vector<QString> cells, forms;
    for (int r = 0; r < RowCount(); ++r) {
        cells.push_back(Cell(from, r));
        forms.push_back(FormCell(from, r));
    }
    // For 3 to 1 the step is -1: column 2 goes to 3, column 1 to 2, and the saved texts land in
    // column 1.
    const int step = from < to ? 1 : -1;
    for (int c = from; c != to; c += step)
        copyCol(this, c, c + step);
    for (int r = 0; r < RowCount(); ++r) {
        SetCell(to, r, cells[std::size_t(r)]);
        SetFormCell(to, r, forms[std::size_t(r)]);
    }
}

void TCalcGrid::Clear()
{
    for (int r = 0; r < RowCount(); ++r)
        emptyRow(this, r);
}

void TCalcGrid::ClearForms()
{
    for (int r = 0; r < RowCount(); ++r)
        for (int c = 0; c < ColCount(); ++c)
            SetFormCell(c, r, QString());
}

TCalcCellInfo* TCalcGrid::CellInfoRec(int, int, bool) { return nullptr; }

// Asks with create false, so looking up a type does not make a record. A sheet that keeps the
// default CellInfoRec answers 0.
int TCalcGrid::CellType(int col, int row)
{
    const TCalcCellInfo* ci = CellInfoRec(col, row, false);
    return ci ? ci->ctype : 0;
}

void TCalcGrid::Selection(int& left, int& top, int& right, int& bottom) const
{
    left = top = right = bottom = 0;
}

void TCalcGrid::Copy(int col, int row, const TCalcGrid* src, int left, int top, int right, int bottom)
{
    if (!src)
        return;
    // A negative right or bottom stands for the last column or row of src.
    if (right < 0)
        right = src->ColCount() - 1;
    if (bottom < 0)
        bottom = src->RowCount() - 1;
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, src->ColCount() - 1);
    bottom = std::min(bottom, src->RowCount() - 1);
    // Catches an empty src too, where the last column or row works out as -1.
    if (right < left || bottom < top)
        return;
    // Grows this sheet where needed but never shrinks it: columns 0 to 2 copied to col 2 need 2 +
    // 2 - 0 + 1 = 5 columns.
    SetSize(std::max(ColCount(), col + right - left + 1), std::max(RowCount(), row + bottom - top + 1));
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) {
            SetCell(col + c - left, row + r - top, src->Cell(c, r));
            SetFormCell(col + c - left, row + r - top, src->FormCell(c, r));
        }
}

void TCalcGrid::CopyAll(const TCalcGrid* src)
{
    // Copying a sheet onto itself has to stop here, or Clear would wipe the source before it is
    // read.
    if (!src || src == this)
        return;
    SetSize(src->ColCount(), src->RowCount());
    Clear();
    Copy(0, 0, src, 0, 0, -1, -1);
    for (int c = 0; c < src->ColCount(); ++c)
        SetColWidth(c, src->ColWidth(c));
    for (int r = 0; r < src->RowCount(); ++r)
        SetRowHeight(r, src->RowHeight(r));
    SetTitle(src->Title());
}

void TCalcGrid::Sort(int col, int first, int lastCol, int last, int order)
{
    // A stable sort of whole rows on the key columns; numbers by value, other texts as texts.
    const int rc = RowCount();
    if (rc <= 0 || col < 0 || col >= ColCount())
        return;
    first = std::max(first, 0);
    if (last < 0 || last >= rc)
        last = rc - 1;
    // A lastCol below col leaves col as the single key. The check on col above keeps the lower
    // bound of clamp from exceeding the upper one.
    lastCol = std::clamp(lastCol, col, ColCount() - 1);
    if (first >= last)
        return;
    struct Row {
        std::vector<QString> cells, forms;
    };
    // The rows are sorted in memory and written back over the same range, so all of them have to
    // be read first.
    std::vector<Row> rows;
    for (int r = first; r <= last; ++r) {
        Row x;
        for (int c = 0; c < ColCount(); ++c) {
            x.cells.push_back(Cell(c, r));
            x.forms.push_back(FormCell(c, r));
        }
        rows.push_back(std::move(x));
    }
    auto less = [&](const Row& a, const Row& b) {
        for (int c = col; c <= lastCol; ++c) {
            const QString& s = a.cells[std::size_t(c)];
            const QString& t = b.cells[std::size_t(c)];
            int cmp;
            // By value only when both texts are numbers, which puts 9 before 10; as texts 10 would
            // come first.
            if (Utild::disnumber(s) && Utild::disnumber(t)) {
                const double x = Utild::datof(s), y = Utild::datof(t);
                cmp = x < y ? -1 : (x > y ? 1 : 0);
            } else {
                cmp = s.compare(t);
            }
            // The first key column that differs decides. Equal rows give false in either
            // direction, so a descending sort keeps their order as well. An order of 0 ascends,
            // any other value descends.
            if (cmp)
                return order == 0 ? cmp < 0 : cmp > 0;
        }
        return false;
    };
    std::stable_sort(rows.begin(), rows.end(), less);
    for (int r = first; r <= last; ++r)
        for (int c = 0; c < ColCount(); ++c) {
            SetCell(c, r, rows[std::size_t(r - first)].cells[std::size_t(c)]);
            SetFormCell(c, r, rows[std::size_t(r - first)].forms[std::size_t(c)]);
        }
}

int TCalcStrings::count() const
{
    if (!g)
        return 0;
    return column ? g->RowCount() : g->ColCount();
}

QString TCalcStrings::at(int i) const
{
    if (!g)
        return QString();
    // In column mode index is the column and i the row; in row mode they change places.
    return column ? g->Cell(index, i) : g->Cell(i, index);
}

void TCalcStrings::set(int i, const QString& s)
{
    if (!g)
        return;
    if (column)
        g->SetCell(index, i, s);
    else
        g->SetCell(i, index, s);
}

void TCalcStrings::clear()
{
    // Empties the texts but keeps the length, which is the sheet's own row or column count.
    for (int i = 0; i < count(); ++i)
        set(i, QString());
}
