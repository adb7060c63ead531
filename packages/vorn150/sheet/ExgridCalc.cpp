#include "ExgridCalc.h"

#include "vorn150d/grid/DgridlibGrid.h"
#include "vorn150d/grid/Exgrid.h"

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
    if (g && col >= 0 && row >= 0 && col < g->ColCount() && row < g->RowCount())
        g->SetCells(col, row, text);
}

QString TExGridCalc::FormCell(int col, int row) const
{
    return g && g->Form ? g->Form->Cells(col, row) : QString();
}

void TExGridCalc::SetFormCell(int col, int row, const QString& text)
{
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
        if (cap.isEmpty())
            continue;
        for (int c = 0; c < ColCount(); ++c) {
            if (Cell(c, 0).compare(cap, Qt::CaseInsensitive) == 0) {
                const QString v = src->Cell(sc, srcRow);
                if (!join || !v.isEmpty())
                    SetCell(c, y, v);
            }
        }
    }
}
