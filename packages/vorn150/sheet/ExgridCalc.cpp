/*
 * Presents a TExGrid as a TCalcGrid by passing calls on to the grid it points to; with a null
 * grid, reads give empty or zero values and writes do nothing. Formula texts live in the grid's
 * Form, a second grid that may be absent. Copies between two of these adapters use the grid's own
 * copying, while other sources go through their cells. Format records are handed out as
 * TCalcCellInfo copies held here, and CellInfoSync carries their values to or from the grid.
 */
#include "ExgridCalc.h"

#include "vorn150d/grid/DgridlibGrid.h"
#include "vorn150d/grid/Exgrid.h"
#include "GridlibSheet.h"
#include "vorn150d/grid/DgridlibCell.h"

TExGridCalc::TExGridCalc(TExGrid* grid) : g(grid) {}

TExGrid* TExGridCalc::sheet() const { return g; }

int TExGridCalc::ColCount() const { return g ? g->ColCount() : 0; }
int TExGridCalc::RowCount() const { return g ? g->RowCount() : 0; }

void TExGridCalc::SetSize(int cols, int rows)
{
    if (g)
        g->SetSize(cols, rows);
}

QString TExGridCalc::Cell(int col, int row) const { return g ? g->Cells(col, row) : QString(); }

void TExGridCalc::SetCell(int col, int row, const QString& text)
{
    // A write outside the sheet is dropped, so a stray index does not grow it.
    if (g && col >= 0 && row >= 0 && col < g->ColCount() && row < g->RowCount())
        g->SetCells(col, row, text);
}

QString TExGridCalc::FormCell(int col, int row) const
{
    return g && g->Form ? g->Form->Cells(col, row) : QString();
}

void TExGridCalc::SetFormCell(int col, int row, const QString& text)
{
    // Checked against the size of Form itself, not that of the sheet.
    if (g && g->Form && col >= 0 && row >= 0 && col < g->Form->ColCount() && row < g->Form->RowCount())
        g->Form->SetCells(col, row, text);
}

QString TExGridCalc::Title() const { return g ? g->Title : QString(); }

void TExGridCalc::SetTitle(const QString& title)
{
    if (g)
        g->Title = title;
}

int TExGridCalc::Index() const { return g ? g->Index : 0; }
int TExGridCalc::ColWidth(int col) const { return g ? g->ColWidths(col) : 0; }

void TExGridCalc::SetColWidth(int col, int width)
{
    if (g && col >= 0 && col < g->ColCount())
        g->SetColWidths(col, width);
}

int TExGridCalc::RowHeight(int row) const { return g ? g->RowHeights(row) : 0; }

void TExGridCalc::SetRowHeight(int row, int height)
{
    if (g && row >= 0 && row < g->RowCount())
        g->SetRowHeights(row, height);
}

void TExGridCalc::Select(int left, int top, int right, int bottom)
{
    if (g)
        Dgridlib::gridSelect(g, left, top, right, bottom);
}

void TExGridCalc::RowInsert(int row, int count)
{
    if (g)
        g->RowInsert(row, count);
}

void TExGridCalc::RowDelete(int row, int count)
{
    if (g)
        g->RowDelete(row, count);
}

void TExGridCalc::RowSet(int y, const TCalcGrid* src, int srcRow, bool join)
{
    if (!g || !src)
        return;
    // When src wraps a TExGrid as well, the grid's own row copy does the work, and the caption
    // matching below is skipped.
    if (const auto* s = dynamic_cast<const TExGridCalc*>(src); s && s->g) {
        if (join)
            g->RowSetJoin(y, s->g, srcRow);
        else
            g->RowSet(y, s->g, srcRow);
        return;
    }
    // another kind of sheet: match the row-0 captions
    for (int sc = 0; sc < src->ColCount(); ++sc) {
        const QString cap = src->Cell(sc, 0);
        // An empty caption would otherwise match every column without one.
        if (cap.isEmpty())
            continue;
        for (int c = 0; c < ColCount(); ++c) {
            // The search goes on after a match, so each column with this caption gets the value.
            // If src repeats a caption, its later column overwrites the earlier one, unless join
            // is set and the later value is empty.
            if (Cell(c, 0).compare(cap, Qt::CaseInsensitive) == 0) {
                const QString v = src->Cell(sc, srcRow);
                if (!join || !v.isEmpty())
                    SetCell(c, y, v);
            }
        }
    }
}

void TExGridCalc::ColInsert(int col, int count)
{
    if (g && count > 0)
        g->ColInsert(col, count);
}

void TExGridCalc::ColDelete(int col, int count)
{
    if (g && count > 0)
        g->ColDelete(col, count);
}

void TExGridCalc::ColClear(int col, int count)
{
    if (g && count > 0)
        g->ColClear(col, count);
}

void TExGridCalc::RowClear(int row, int count)
{
    if (g && count > 0)
        g->RowClear(row, count);
}

void TExGridCalc::RowMove(int from, int to)
{
    // Both ends must be existing rows; a move past the end is ignored rather than clipped.
    if (g && from >= 0 && to >= 0 && from < g->RowCount() && to < g->RowCount())
        g->RowMove(from, to);
}

void TExGridCalc::ColMove(int from, int to)
{
    if (g && from >= 0 && to >= 0 && from < g->ColCount() && to < g->ColCount())
        g->ColMove(from, to);
}

void TExGridCalc::Clear()
{
    if (g)
        g->Clear();
}

void TExGridCalc::ClearForms()
{
    if (g && g->Form)
        Dgridlib::gridClear(g->Form);
}

int TExGridCalc::CellType(int col, int row)
{
    // The range is checked before the grid is asked for the cell's record.
    if (!g || !g->RengeCheck(col, row))
        return 0;
    const TCellInfo* ci = g->CellInfo(col, row);
    return ci ? ci->ctype : 0;
}

void TExGridCalc::Selection(int& left, int& top, int& right, int& bottom) const
{
    const TGridRect r = g ? g->Selection() : TGridRect{};
    left = r.Left;
    top = r.Top;
    right = r.Right;
    bottom = r.Bottom;
}

void TExGridCalc::Expand()
{
    if (g)
        g->Expand();
}

void TExGridCalc::Copy(int col, int row, const TCalcGrid* src, int left, int top, int right, int bottom)
{
    // Gives null for a null src or another kind of sheet. The base version then copies cell by
    // cell, or returns at once on null.
    const auto* s = dynamic_cast<const TExGridCalc*>(src);
    if (g && s && s->g)
        g->Copy(col, row, s->g, left, top, right, bottom);
    else
        TCalcGrid::Copy(col, row, src, left, top, right, bottom);
}

void TExGridCalc::CopyAll(const TCalcGrid* src)
{
    const auto* s = dynamic_cast<const TExGridCalc*>(src);
    if (g && s && s->g) {
        // Compares the grids, not the adapters, since two adapters can wrap the same grid.
        if (s->g != g)
            g->CopyAll(s->g);
    } else {
        TCalcGrid::CopyAll(src);
    }
}

void TExGridCalc::Sort(int col, int first, int lastCol, int last, int order)
{
    // Replaces the cell-by-cell sort of the base class; Form is handed over too and may be null.
    if (g)
        gridSort2(g, g->Form, col, first, lastCol, last, order);
}

bool TExGridCalc::HasForms() const { return g && g->Form; }

TCalcCellInfo* TExGridCalc::CellInfoRec(int col, int row, bool create)
{
    // With create false, a cell without a record gives null. With create true the grid itself
    // still gets none here; that happens when CellInfoSync is called with toSheet.
    if (!g || !g->RengeCheck(col, row) || (!create && !g->GetCellInfo(col, row)))
        return nullptr;
    // One copy per cell, kept in infos: asking again for the same cell returns the same pointer,
    // refreshed from the grid.
    auto& slot = infos[{col, row}];
    if (!slot) {
        slot = std::make_unique<TCalcCellInfo>();
        // CellInfoSync finds the cell again by this position, so it has to be set before the call
        // below.
        slot->x = col;
        slot->y = row;
    }
    CellInfoSync(slot.get(), false);
    return slot.get();
}

void TExGridCalc::CellInfoSync(TCalcCellInfo* ci, bool toSheet)
{
    // The sheet may have shrunk since the record was handed out; a position now outside it is left
    // alone.
    if (!g || !ci || !g->RengeCheck(ci->x, ci->y))
        return;
    // Writing creates the grid's record if needed, reading does not. A read that finds none leaves
    // the copy as it was, so a new one keeps its defaults.
    TCellInfo* own = toSheet ? g->CellInfoCreate(ci->x, ci->y) : g->GetCellInfo(ci->x, ci->y);
    if (!own)
        return;
    if (toSheet) {
        own->ctype = ci->ctype;
        own->align = std::int8_t(ci->align);
        own->cformat = ci->cformat;
        own->fontname = ci->fontname;
        own->fontsize = ci->fontsize;
        own->fontcolor = ci->fontcolor;
        own->color = ci->color;
    } else {
        ci->ctype = own->ctype;
        // The copy holds align unsigned: -1 in the grid reads as 255 here, and the cast above
        // turns it back into -1.
        ci->align = std::uint8_t(own->align);
        ci->cformat = own->cformat;
        ci->fontname = own->fontname;
        ci->fontsize = own->fontsize;
        ci->fontcolor = own->fontcolor;
        ci->color = own->color;
    }
}
