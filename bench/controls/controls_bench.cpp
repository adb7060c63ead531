// Dialog grids hold up to a few thousand rows (the layer list, sheets with many sections); a
// repaint must cost what the visible cells cost, and filling or recolouring a grid must stay
// linear in its cells.
#include "controls/SpreadGrid.h"

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

namespace {

void fill(pctl::SpreadGrid& g, int rows, int cols)
{
    g.setMaxCols(cols);
    g.setMaxRows(rows);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            g.SetText(c, r, QString::number(r * 100 + c));
}

// One repaint of a 640 × 400 grid window, by the number of rows the grid holds.
void Repaint(benchmark::State& state)
{
    pctl::SpreadGrid g;
    g.resize(640, 400);
    fill(g, int(state.range(0)), 8);
    g.setCol(3);
    g.setRow(-1);
    g.setCellType(pctl::CellType::CheckBox);
    g.setTopRow(int(state.range(0)) / 2);
    QPixmap target(g.size());
    for (auto _ : state)
        g.render(&target);
}
BENCHMARK(Repaint)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Writing every cell through the cell API.
void FillCells(benchmark::State& state)
{
    for (auto _ : state) {
        pctl::SpreadGrid g;
        fill(g, int(state.range(0)), 8);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 8);
}
BENCHMARK(FillCells)->Arg(256)->Arg(4096)->Unit(benchmark::kMillisecond);

// The active-row marker of the dialogs: every cell white, then one row light cyan.
void HighlightActiveRow(benchmark::State& state)
{
    pctl::SpreadGrid g;
    fill(g, int(state.range(0)), 8);
    int row = 1;
    for (auto _ : state) {
        g.setBlockMode(true);
        g.setCol(1);
        g.setRow(1);
        g.setCol2(g.MaxCols());
        g.setRow2(g.MaxRows());
        g.setBackColor(pctl::RGB(255, 255, 255));
        g.setRow(row);
        g.setRow2(row);
        g.setBackColor(pctl::RGB(192, 255, 255));
        g.setBlockMode(false);
        row = row % g.MaxRows() + 1;
    }
}
BENCHMARK(HighlightActiveRow)->Arg(239)->Arg(4096);

} // namespace
