/*
 * Keeps a sheet's cell texts, sizes, title and selection in plain members that a test can set and
 * read directly. Reads outside the sheet give an empty string or 0, and writes there are ignored.
 * A subclass adds per-cell records made on demand. The two fill helpers size a grid and load fixed
 * rows under a caption row, which RowSet uses to match columns by name.
 */
#pragma once
// An in-memory sheet for interpreter tests.
#include "vorn150/sheet/CalcGrid.h"

#include <QVector>

#include <map>
#include <utility>

class MemGrid : public TCalcGrid {
public:
    // SetSize is virtual, but inside this constructor the call reaches MemGrid's own version, even
    // when an InfoGrid is being built.
    MemGrid(int cols, int rows) { SetSize(cols, rows); }
    QVector<QVector<QString>> cells, forms;
    QVector<int> widths, heights;
    QString title;
    int index = 0;
    int sel[4] = {0, 0, 0, 0};

    // Width is read from the first row, so a sheet with no rows reports 0 columns whatever width
    // SetSize was given.
    int ColCount() const override { return cells.isEmpty() ? 0 : int(cells[0].size()); }
    int RowCount() const override { return int(cells.size()); }
    void SetSize(int cols, int rows) override
    {
        cols = std::max(cols, 0);
        rows = std::max(rows, 0);
        // Resizing keeps the cells that still fit. Added rows start as empty vectors, so the loops
        // below must widen every row.
        cells.resize(rows);
        forms.resize(rows);
        for (auto& r : cells)
            r.resize(cols);
        for (auto& r : forms)
            r.resize(cols);
        widths.resize(cols);
        heights.resize(rows);
    }
    bool in(int c, int r) const { return r >= 0 && r < RowCount() && c >= 0 && c < ColCount(); }
    QString Cell(int c, int r) const override { return in(c, r) ? cells[r][c] : QString(); }
    void SetCell(int c, int r, const QString& t) override
    {
        if (in(c, r))
            cells[r][c] = t;
    }
    QString FormCell(int c, int r) const override { return in(c, r) ? forms[r][c] : QString(); }
    void SetFormCell(int c, int r, const QString& t) override
    {
        if (in(c, r))
            forms[r][c] = t;
    }
    QString Title() const override { return title; }
    void SetTitle(const QString& t) override { title = t; }
    int Index() const override { return index; }
    int ColWidth(int c) const override { return c >= 0 && c < widths.size() ? widths[c] : 0; }
    void SetColWidth(int c, int w) override
    {
        if (c >= 0 && c < widths.size())
            widths[c] = w;
    }
    int RowHeight(int r) const override { return r >= 0 && r < heights.size() ? heights[r] : 0; }
    void SetRowHeight(int r, int h) override
    {
        if (r >= 0 && r < heights.size())
            heights[r] = h;
    }
    void Select(int l, int t, int r, int b) override
    {
        sel[0] = l;
        sel[1] = t;
        sel[2] = r;
        sel[3] = b;
    }
    void RowInsert(int row, int count) override
    {
        // An out-of-range row means append: -1 on a 9-row sheet becomes 9.
        if (row < 0 || row > RowCount())
            row = RowCount();
        for (int i = 0; i < count; ++i) {
            cells.insert(row, QVector<QString>(ColCount()));
            forms.insert(row, QVector<QString>(ColCount()));
            heights.insert(row, 0);
        }
    }
    void RowDelete(int row, int count) override
    {
        if (row < 0 || row >= RowCount() || count < 0)
            return;
        // Deleting 5 rows from row 7 of 9 removes only 2, and the three vectors stay equally long.
        count = std::min(count, RowCount() - row);
        cells.remove(row, count);
        forms.remove(row, count);
        heights.remove(row, count);
    }
    void RowSet(int y, const TCalcGrid* src, int srcRow, bool join) override
    {
        for (int sc = 0; sc < src->ColCount(); ++sc) {
            const QString cap = src->Cell(sc, 0);
            for (int c = 0; c < ColCount(); ++c) {
                // Captions in row 0 of both grids pair the columns, ignoring case. A blank caption
                // pairs with nothing, and a caption repeated in this grid fills each matching
                // column.
                if (!cap.isEmpty() && Cell(c, 0).compare(cap, Qt::CaseInsensitive) == 0) {
                    const QString v = src->Cell(sc, srcRow);
                    // With join, a blank source value leaves the target cell as it was; without
                    // it, the blank overwrites.
                    if (!join || !v.isEmpty())
                        SetCell(c, y, v);
                }
            }
        }
    }
};

// An in-memory sheet that keeps format records.
class InfoGrid : public MemGrid {
public:
    using MemGrid::MemGrid;
    std::map<std::pair<int, int>, TCalcCellInfo> infos;
    TCalcCellInfo* CellInfoRec(int c, int r, bool create) override
    {
        auto it = infos.find({c, r});
        if (it != infos.end())
            return &it->second;
        if (!create)
            return nullptr;
        // std::map does not move its nodes, so the returned pointer stays valid while other
        // records are added.
        TCalcCellInfo& ci = infos[{c, r}];
        ci.x = c;
        ci.y = r;
        return &ci;
    }
};

// 4 columns, 9 rows: captions in row 0, labels in column 0, texts in column 1, numbers in column 2.
inline void fillCaptioned(MemGrid& g)
{
    g.SetSize(4, 9);
    const char* names[] = {"", "name", "kin", "biko"};
    for (int c = 0; c < 4; ++c)
        g.SetCell(c, 0, QString::fromLatin1(names[c]));
    for (int r = 1; r < 9; ++r) {
        g.SetCell(0, r, QStringLiteral("r%1").arg(r));
        g.SetCell(1, r, r % 2 ? QStringLiteral("ab") : QStringLiteral("x"));
        g.SetCell(2, r, QString::number(r * 10));
    }
    // Replaces the label r8; the row keeps x and 80 in the next two columns.
    g.SetCell(0, 8, QStringLiteral("tot"));
}

// the source of an insert: a header of column names over its rows
inline void fillInsertSource(MemGrid& s, int rows)
{
    s.SetSize(3, rows);
    const char* names[] = {"code", "name", "kin"};
    const char* codes[] = {"A1", "B2", "A3", "C4", "B5"};
    for (int c = 0; c < 3; ++c)
        s.SetCell(c, 0, names[c]);
    for (int r = 1; r < rows; ++r) {
        s.SetCell(0, r, codes[(r - 1) % 5]);
        // Even rows get an empty name, so a joining RowSet leaves the target's name alone for
        // them.
        s.SetCell(1, r, r % 2 ? "p" : "");
        s.SetCell(2, r, QString::number(r * 3));
    }
}
