// Recalculation of a large sheet: item rows with column formulas, a subtotal every ten rows,
// a total at the end; with and without a column adding the sum of the column above to the amount
// (it doubles until its texts take an exponent, which sums read as the mantissa).
#include "vorn150d/grid/Exgrid.h"
#include "vorn150/sheet/ExgridCalc.h"
#include "vorn150/sheet/Gridlib.h"
#include "vorn150/sheet/GridlibCalc.h"

#include "script/LuaSide.h"

#if __has_include("vorn150/sheet/GridlibCode.h")
#include "vorn150/sheet/GridlibCode.h"
#define FORGET_COMPILED gscForgetAll
#else
#define FORGET_COMPILED nullptr
#endif

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

std::unique_ptr<TExGrid> makeSheet(int rows, bool runningSum, bool shown = false)
{
    auto g = shown ? std::make_unique<TExGrid>(nullptr) : std::make_unique<TExGrid>(nullptr, TExGrid::CellsOnly{});
    const int cols = runningSum ? 6 : 5;
    g->SetSize(cols, rows + 1);
    g->InitializeForm();
    const char* heads[] = {"", "品名", "数量", "単価", "金額", "累計"};
    for (int c = 1; c < cols; ++c)
        g->SetCells(c, 0, QString::fromUtf8(heads[c]));
    g->Form->SetCells(4, 0, QStringLiteral("%数量*%単価"));
    if (runningSum)
        g->Form->SetCells(5, 0, QStringLiteral("%SUM+%金額"));
    for (int r = 1; r <= rows; ++r) {
        if (r == rows) {
            g->Form->SetCells(4, r, QStringLiteral("%GOUKEI"));
        } else if (r % 10 == 0) {
            g->SetCells(1, r, QStringLiteral("小計"));
            g->Form->SetCells(4, r, QStringLiteral("%SYOUKEI"));
        } else {
            g->SetCells(1, r, QStringLiteral("材料%1").arg(r));
            g->SetCells(2, r, QString::number(r % 7 + 1));
            g->SetCells(3, r, QString::number(100 + r % 13));
        }
    }
    return g;
}

void BM_Recalc(benchmark::State& state)
{
    const int rows = int(state.range(0));
    auto g = makeSheet(rows, state.range(1) != 0);
    TExGridCalc view(g.get());
    TGridCalc calc;
    for (auto _ : state) {
        calc.errtext.clear();
        SheetCalc::calc(&calc, &view);
        if (calc.errorflag)
            state.SkipWithError(calc.errtext.left(200).toStdString().c_str());
    }
    benchmark::DoNotOptimize(g->Cells(4, rows));
    state.counters["rows"] = rows;
}
BENCHMARK(BM_Recalc)->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMillisecond)->Iterations(3);

// The same sheet's work in Lua: texts read as numbers, the amount written back as text, a
// subtotal every ten rows and the total at the end.
const char* kRecalcLua =
    "local rows = 10000\n"
    "local qty, price, amount = {}, {}, {}\n"
    "for r = 1, rows - 1 do\n"
    "  if r % 10 ~= 0 then qty[r] = tostring(r % 7 + 1); price[r] = tostring(100 + r % 13) end\n"
    "end\n"
    "local t0 = os.clock()\n"
    "local sub, total = 0, 0\n"
    "for r = 1, rows do\n"
    "  if r == rows then amount[r] = string.format('%.3f', total)\n"
    "  elseif r % 10 == 0 then amount[r] = tostring(sub); sub = 0\n"
    "  else\n"
    "    local v = tonumber(qty[r]) * tonumber(price[r])\n"
    "    amount[r] = tostring(v); sub = sub + tonumber(amount[r]); total = total + v\n"
    "  end\n"
    "end\n"
    "print(os.clock() - t0)\n"
    "print(amount[rows])\n";

// Recalculates the sheet beside Lua's time; range 1: cold (nothing compiled before each
// recalculation), 0: warm.
void recalcBesideLua(benchmark::State& state, double lua, TExGrid* g)
{
    TExGridCalc view(g);
    TGridCalc calc;
    luaside::measure(
        state, lua,
        [&](benchmark::State& st) {
            calc.errtext.clear();
            SheetCalc::calc(&calc, &view);
            if (calc.errorflag)
                st.SkipWithError(calc.errtext.left(200).toStdString().c_str());
        },
        state.range(0) != 0, FORGET_COMPILED);
}

void BM_RecalcBesideLua(benchmark::State& state)
{
    static const double lua = luaside::seconds(kRecalcLua);
    const int rows = 10000;
    auto g = makeSheet(rows, false);
    recalcBesideLua(state, lua, g.get());
    benchmark::DoNotOptimize(g->Cells(4, rows));
}
BENCHMARK(BM_RecalcBesideLua)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same sheet on screen, scrolled to the middle: every cell written asks for a repaint of
// its rectangle when it is in view.
void BM_RecalcShownBesideLua(benchmark::State& state)
{
    static const double lua = luaside::seconds(kRecalcLua);
    const int rows = 10000;
    auto g = makeSheet(rows, false, true);
    g->resize(800, 600);
    g->show();
    g->SetTopRow(rows / 2);
    QApplication::processEvents();
    if (!g->viewport()->isVisible())
        state.SkipWithError("the sheet is not on screen");
    recalcBesideLua(state, lua, g.get());
    QApplication::processEvents();
    benchmark::DoNotOptimize(g->Cells(4, rows));
}
BENCHMARK(BM_RecalcShownBesideLua)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
