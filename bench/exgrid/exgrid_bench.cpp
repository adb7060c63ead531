// Sheets run to ten thousand rows: a repaint must cost what the visible cells cost, and
// scrolling, typing into a cell and a row delete with its undo must not grow with the sheet.
#include "vorn150d/grid/Exgrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <benchmark/benchmark.h>

namespace {

void fill(TExGrid& g, int rows)
{
    g.SetSize(8, rows);
    g.InitializeForm();
    for (int r = 1; r < rows; ++r)
        for (int c = 1; c < 8; ++c)
            g.SetCells(c, r, QString::number(r * 10 + c));
    TCellInfo* h = g.CellInfoCreate(3, 0);
    h->ctype = 2;
    h->cformat = "#,##0.00";
    g.ColorRow2 = 0xF0F0F0;
}

void Repaint(benchmark::State& state)
{
    TExGrid g;
    g.resize(640, 400);
    fill(g, int(state.range(0)));
    g.SetTopRow(int(state.range(0)) / 2);
    QPixmap pm(g.viewport()->size());
    for (auto _ : state)
        g.viewport()->render(&pm);
}
BENCHMARK(Repaint)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void ScrollAndPaint(benchmark::State& state)
{
    TExGrid g;
    g.resize(640, 400);
    fill(g, int(state.range(0)));
    QPixmap pm(g.viewport()->size());
    int top = 1;
    for (auto _ : state) {
        top = top + 7 < g.RowCount() - 20 ? top + 7 : 1;
        g.SetTopRow(top);
        g.viewport()->render(&pm);
    }
}
BENCHMARK(ScrollAndPaint)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void EditCell(benchmark::State& state)
{
    TExGrid g;
    g.resize(640, 400);
    fill(g, int(state.range(0)));
    g.InitializeHistory(100);
    g.show();
    g.FocusCell(2, int(state.range(0)) / 2);
    for (auto _ : state) {
        g.ShowObject();
        g.Edit->setText(QStringLiteral("123"));
        g.HideObject(true);
    }
}
BENCHMARK(EditCell)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void RowDeleteUndo(benchmark::State& state)
{
    TExGrid g;
    fill(g, int(state.range(0)));
    g.InitializeHistory(50);
    for (auto _ : state) {
        g.Select(1, 5, 1, 6);
        g.RowDel();
        g.Undo();
    }
}
BENCHMARK(RowDeleteUndo)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The sort exchanges rows pairwise, as the sheets have always ordered ties; this shows its cost.
void SortText(benchmark::State& state)
{
    TExGrid g;
    fill(g, int(state.range(0)));
    for (int r = 1; r < g.RowCount(); ++r)
        g.SetCells(2, r, QString::number((r * 7919) % 1000));
    for (auto _ : state) {
        g.Sort(2, 1, -1, 2);
        g.Sort(2, 1, -1, 3);
    }
}
BENCHMARK(SortText)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
