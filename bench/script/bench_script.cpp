// Interpreter speed: a loop of arithmetic and text work, and the time per statement; the same
// work beside Lua 5.4, cold (nothing compiled yet) and warm.
#include "vorn150/sheet/Gridlib.h"
#include "script/LuaSide.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#if __has_include("vorn150/sheet/GridlibCode.h")
#include "vorn150/sheet/GridlibCode.h"
#define FORGET_COMPILED gscForgetAll
#else
#define FORGET_COMPILED nullptr
#endif

namespace {
const char* kLoop =
    "s = 0\r\n"
    "t = ''\r\n"
    "for i = 1 to %1\r\n"
    "s = s + i * 2 - 1\r\n"
    "t = LEFT('abc' & i, 4)\r\n"
    "next\r\n"
    "s";

void BM_ScriptLoop(benchmark::State& state)
{
    const int n = int(state.range(0));
    const QString script = QString::fromLatin1(kLoop).arg(n);
    TGridCalc calc;
    calc.steplimit = 1ll << 40;
    for (auto _ : state) {
        const TSymbol r = calc.runtext(script, QStringLiteral("bench"), false);
        if (calc.errorflag)
            state.SkipWithError(calc.errtext.toStdString().c_str());
        benchmark::DoNotOptimize(r.value);
    }
    // two body statements per pass; the counter shows seconds per statement
    state.counters["per_statement"] = benchmark::Counter(double(n) * 2 * double(state.iterations()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ScriptLoop)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FormulaRun(benchmark::State& state)
{
    TGridCalc calc;
    for (auto _ : state) {
        const TSymbol r = calc.run(2, 3, QStringLiteral("ROUND(ICOL * 1.08 + IROW / 3, -2) & '円'"));
        benchmark::DoNotOptimize(r.text);
    }
}
BENCHMARK(BM_FormulaRun);

// One cell formula, with nothing compiled before each run.
void BM_FormulaRunCold(benchmark::State& state)
{
    TGridCalc calc;
    luaside::measure(
        state, 0,
        [&](benchmark::State&) {
            const TSymbol r = calc.run(2, 3, QStringLiteral("ROUND(ICOL * 1.08 + IROW / 3, -2) & '円'"));
            benchmark::DoNotOptimize(r.text);
        },
        true, FORGET_COMPILED);
}
BENCHMARK(BM_FormulaRunCold);

// ---------------------------------------------------------------- beside Lua

const char* kMixed =
    "s = 0\r\n"
    "t = ''\r\n"
    "for i = 1 to 1000000\r\n"
    "s = s + i * 2 - (i mod 7)\r\n"
    "if i mod 1000 = 0 then t = t & STR(i mod 10)\r\n"
    "next\r\n"
    "s & ' ' & LEN(t)";
const char* kMixedLua =
    "local t0 = os.clock()\n"
    "local s, t = 0, ''\n"
    "for i = 1, 1000000 do\n"
    "  s = s + i * 2 - (i % 7)\n"
    "  if i % 1000 == 0 then t = t .. tostring(i % 10) end\n"
    "end\n"
    "local r = string.format('%d %d', s, #t)\n"
    "print(os.clock() - t0)\n"
    "print(r)\n";

const char* kFib =
    "sub fib(n As Integer) As Integer\r\n"
    "if n < 2 then\r\n"
    "return n\r\n"
    "end\r\n"
    "return fib(n - 1) + fib(n - 2)\r\n"
    "end sub\r\n"
    "fib(20)";
const char* kFibLua =
    "local t0 = os.clock()\n"
    "local function fib(n) if n < 2 then return n end return fib(n - 1) + fib(n - 2) end\n"
    "local r = fib(20)\n"
    "print(os.clock() - t0)\n"
    "print(r)\n";

const char* kBuild =
    "t = ''\r\n"
    "for i = 1 to 20000\r\n"
    "t = t & STR(i mod 10) & ','\r\n"
    "next\r\n"
    "LEN(t)";
const char* kBuildLua =
    "local t0 = os.clock()\n"
    "local t = ''\n"
    "for i = 1, 20000 do t = t .. tostring(i % 10) .. ',' end\n"
    "local r = #t\n"
    "print(os.clock() - t0)\n"
    "print(r)\n";

const char* kCalls =
    "sub inc(n As Variant)\r\n"
    "return n + 1\r\n"
    "end sub\r\n"
    "x = 0\r\n"
    "for i = 1 to 100000\r\n"
    "x = inc(x)\r\n"
    "next\r\n"
    "x";
const char* kCallsLua =
    "local t0 = os.clock()\n"
    "local function inc(n) return n + 1 end\n"
    "local x = 0\n"
    "for i = 1, 100000 do x = inc(x) end\n"
    "print(os.clock() - t0)\n"
    "print(x)\n";

// grid: the sheet the script runs on, if any
void runScript(benchmark::State& state, const char* script, const char* expect, bool global, TCalcGrid* grid = nullptr)
{
    TGridCalc calc;
    calc.steplimit = 1ll << 40;
    calc.globaldef = global; // a Sub that calls itself must be seen from inside its own call
    calc.grid = grid;
    const TSymbol r = calc.runtext(QString::fromLatin1(script), QStringLiteral("bench"), false);
    if (calc.errorflag)
        state.SkipWithError(calc.errtext.toStdString().c_str());
    else if (TGridCalc::formatnum(&r) != QLatin1String(expect))
        state.SkipWithError(("unexpected result " + TGridCalc::formatnum(&r)).toStdString().c_str());
}

void besideLua(benchmark::State& state, const char* script, const char* lua, const char* expect, bool global,
               TCalcGrid* grid = nullptr)
{
    static QHash<const char*, double> luaTimes;
    if (!luaTimes.contains(lua))
        luaTimes.insert(lua, luaside::seconds(lua));
    const bool cold = state.range(0) != 0;
    luaside::measure(
        state, luaTimes.value(lua), [&](benchmark::State& st) { runScript(st, script, expect, global, grid); }, cold,
        FORGET_COMPILED);
}

// range 1: cold (nothing compiled before each run), 0: warm
void BM_LuaLoop(benchmark::State& state) { besideLua(state, kMixed, kMixedLua, "999998000002 1000", false); }
BENCHMARK(BM_LuaLoop)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LuaRecursion(benchmark::State& state) { besideLua(state, kFib, kFibLua, "6765", true); }
BENCHMARK(BM_LuaRecursion)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

// a Sub called from a loop's body: the loop's names stay found across the calls
void BM_LuaCallsInLoop(benchmark::State& state) { besideLua(state, kCalls, kCallsLua, "100000", false); }
BENCHMARK(BM_LuaCallsInLoop)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LuaStringBuild(benchmark::State& state) { besideLua(state, kBuild, kBuildLua, "40000", false); }
BENCHMARK(BM_LuaStringBuild)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- a loop inside a Sub

namespace {
// a Sub whose for loop calls another Sub and runs a block if on every pass, called from a loop
const char* kSubLoop =
    "sub sq(x As Variant)\r\n"
    "return x * x\r\n"
    "end sub\r\n"
    "sub tot(n As Variant)\r\n"
    "s = 0\r\n"
    "for i = 1 to n\r\n"
    "s = s + sq(i)\r\n"
    "if i mod 3 = 0 then\r\n"
    "s = s - 1\r\n"
    "end\r\n"
    "next\r\n"
    "return s\r\n"
    "end sub\r\n"
    "x = 0\r\n"
    "for k = 1 to 2000\r\n"
    "x = x + tot(10)\r\n"
    "next\r\n"
    "x";
const char* kSubLoopLua =
    "local t0 = os.clock()\n"
    "local function sq(x) return x * x end\n"
    "local function tot(n)\n"
    "  local s = 0\n"
    "  for i = 1, n do\n"
    "    s = s + sq(i)\n"
    "    if i % 3 == 0 then s = s - 1 end\n"
    "  end\n"
    "  return s\n"
    "end\n"
    "local x = 0\n"
    "for k = 1, 2000 do x = x + tot(10) end\n"
    "print(os.clock() - t0)\n"
    "print(x)\n";

void BM_LuaLoopInSub(benchmark::State& state) { besideLua(state, kSubLoop, kSubLoopLua, "764000", false); }
BENCHMARK(BM_LuaLoopInSub)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

// a loop of the script's own text whose body is a block if with an else
const char* kBlocks =
    "s = 0\r\n"
    "t = 0\r\n"
    "for i = 1 to 200000\r\n"
    "if i mod 3 = 0 then\r\n"
    "t = t + 1\r\n"
    "else\r\n"
    "s = s + i\r\n"
    "end\r\n"
    "next\r\n"
    "s & ' ' & t";
const char* kBlocksLua =
    "local t0 = os.clock()\n"
    "local s, t = 0, 0\n"
    "for i = 1, 200000 do\n"
    "  if i % 3 == 0 then t = t + 1 else s = s + i end\n"
    "end\n"
    "local r = string.format('%d %d', s, t)\n"
    "print(os.clock() - t0)\n"
    "print(r)\n";

void BM_LuaLoopWithBlocks(benchmark::State& state)
{
    besideLua(state, kBlocks, kBlocksLua, "13333466667 66666", false);
}
BENCHMARK(BM_LuaLoopWithBlocks)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- loops leaving early inside a Sub

namespace {
// a Sub whose while loop skips passes with continue and whose for loop leaves with exit,
// called from a loop
const char* kSubExits =
    "sub scan(n As Variant)\r\n"
    "s = 0\r\n"
    "i = 0\r\n"
    "while i < n\r\n"
    "i = i + 1\r\n"
    "if i mod 5 = 0 then continue\r\n"
    "s = s + i\r\n"
    "wend\r\n"
    "for j = 1 to n\r\n"
    "if j > 50 then exit\r\n"
    "s = s + 1\r\n"
    "next\r\n"
    "return s\r\n"
    "end sub\r\n"
    "x = 0\r\n"
    "for k = 1 to 2000\r\n"
    "x = x + scan(100)\r\n"
    "next\r\n"
    "x";
const char* kSubExitsLua =
    "local t0 = os.clock()\n"
    "local function scan(n)\n"
    "  local s, i = 0, 0\n"
    "  while i < n do\n"
    "    i = i + 1\n"
    "    if i % 5 ~= 0 then s = s + i end\n"
    "  end\n"
    "  for j = 1, n do\n"
    "    if j > 50 then break end\n"
    "    s = s + 1\n"
    "  end\n"
    "  return s\n"
    "end\n"
    "local x = 0\n"
    "for k = 1, 2000 do x = x + scan(100) end\n"
    "print(os.clock() - t0)\n"
    "print(x)\n";

void BM_LuaSubLoopExits(benchmark::State& state) { besideLua(state, kSubExits, kSubExitsLua, "8100000", false); }
BENCHMARK(BM_LuaSubLoopExits)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- built-ins taking arguments

#include "vorn150/sheet/ExgridCalc.h"
#include "vorn150d/grid/Exgrid.h"

namespace {
// a loop reading a sheet's cells through built-ins and cutting and formatting their texts
const char* kCells =
    "s = 0\r\n"
    "t = ''\r\n"
    "for i = 1 to 100000\r\n"
    "s = s + LEN(CELL(1, i mod 10)) + POS(CELL(0, i mod 10), 'b')\r\n"
    "t = FORMAT('%s-%g', CELL(0, i mod 10), i mod 7)\r\n"
    "next\r\n"
    "s & ' ' & t";
const char* kCellsLua =
    "local t0 = os.clock()\n"
    "local cells = {}\n"
    "for r = 0, 9 do cells[r] = {'ab' .. r, string.rep('x', r + 1)} end\n"
    "local s, t = 0, ''\n"
    "for i = 1, 100000 do\n"
    "  local c = cells[i % 10]\n"
    "  s = s + #c[2] + string.find(c[1], 'b', 1, true)\n"
    "  t = string.format('%s-%g', c[1], i % 7)\n"
    "end\n"
    "local r = s .. ' ' .. t\n"
    "print(os.clock() - t0)\n"
    "print(r)\n";

void BM_LuaBuiltinsWithArguments(benchmark::State& state)
{
    TExGrid ex;
    ex.SetSize(2, 10);
    for (int r = 0; r < 10; ++r) {
        ex.SetCells(0, r, QStringLiteral("ab") + QString::number(r));
        ex.SetCells(1, r, QString(r + 1, QLatin1Char('x')));
    }
    TExGridCalc view(&ex);
    besideLua(state, kCells, kCellsLua, "750000 ab0-5", false, &view);
}
BENCHMARK(BM_LuaBuiltinsWithArguments)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- sheet cells read through members
#include "vorn150/tests/CalcTestGrid.h"

namespace {
// a loop reading a sheet's cells through a sheet variable's members, beside Lua reading tables
const char* kMemberCells =
    "g = SELF\r\n"
    "s = 0\r\n"
    "n = 0\r\n"
    "for i = 1 to 100000\r\n"
    "s = s + g.CELL(2, i mod 100 + 1)\r\n"
    "if g.CELL(1, i mod 100 + 1) = 'x' then n = n + 1\r\n"
    "next\r\n"
    "s & ' ' & n";
const char* kMemberCellsLua =
    "local nums, texts = {}, {}\n"
    "for r = 1, 100 do nums[r] = r; texts[r] = (r % 2 == 1) and 'ab' or 'x' end\n"
    "local t0 = os.clock()\n"
    "local s, n = 0, 0\n"
    "for i = 1, 100000 do\n"
    "  s = s + nums[i % 100 + 1]\n"
    "  if texts[i % 100 + 1] == 'x' then n = n + 1 end\n"
    "end\n"
    "local r = string.format('%d %d', s, n)\n"
    "print(os.clock() - t0)\n"
    "print(r)\n";

void BM_LuaCellMembers(benchmark::State& state)
{
    MemGrid g(3, 101);
    for (int r = 1; r <= 100; ++r) {
        g.SetCell(1, r, r % 2 ? QStringLiteral("ab") : QStringLiteral("x"));
        g.SetCell(2, r, QString::number(r));
    }
    besideLua(state, kMemberCells, kMemberCellsLua, "5050000 50000", false, &g);
}
BENCHMARK(BM_LuaCellMembers)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- ranges summed over a sheet

namespace {
// a loop summing two cells of a sheet's column through a range, beside Lua summing a table
const char* kRangeSums =
    "s = 0\r\n"
    "for i = 1 to 100000\r\n"
    "s = s + SUM($[2, i mod 8 + 1, 2, i mod 8 + 2])\r\n"
    "next\r\n"
    "s";
const char* kRangeSumsLua =
    "local col = {}\n"
    "for r = 1, 9 do col[r] = r * 10 end\n"
    "local t0 = os.clock()\n"
    "local s = 0\n"
    "for i = 1, 100000 do\n"
    "  local top = i % 8 + 1\n"
    "  for r = top, top + 1 do s = s + col[r] end\n"
    "end\n"
    "local r = string.format('%d', s)\n"
    "print(os.clock() - t0)\n"
    "print(r)\n";

void BM_LuaRangeSums(benchmark::State& state)
{
    MemGrid g(3, 10);
    for (int r = 1; r <= 9; ++r)
        g.SetCell(2, r, QString::number(r * 10));
    besideLua(state, kRangeSums, kRangeSumsLua, "10000000", false, &g);
}
BENCHMARK(BM_LuaRangeSums)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// The script's own level run as a compiled body: block ifs and a goto loop outside any loop
// statement (every goto also looks at the window's events).
namespace {
const char* kTopGoto =
    "s = 0\r\n"
    "c = 0\r\n"
    "label again\r\n"
    "c = c + 1\r\n"
    "if c mod 3 = 0 then\r\n"
    "s = s + c\r\n"
    "else\r\n"
    "if c mod 2 = 0 then\r\n"
    "s = s - 1\r\n"
    "end\r\n"
    "end\r\n"
    "if c < 20000 then goto again\r\n"
    "s & ' ' & c";
const char* kTopGotoLua =
    "local t0 = os.clock()\n"
    "local s, c = 0, 0\n"
    "::again::\n"
    "c = c + 1\n"
    "if c % 3 == 0 then s = s + c elseif c % 2 == 0 then s = s - 1 end\n"
    "if c < 20000 then goto again end\n"
    "local r = string.format('%d %d', s, c)\n"
    "print(os.clock() - t0)\n"
    "print(r)\n";

void BM_LuaTopLevelGotoLoop(benchmark::State& state)
{
    besideLua(state, kTopGoto, kTopGotoLua, "66656666 20000", false);
}
BENCHMARK(BM_LuaTopLevelGotoLoop)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- chains reached through Sub calls
namespace {
// a loop calling a Sub that reads cells through a chain headed by a Sub and through Sub calls in
// a chain's list, beside Lua indexing a table a function returns
const char* kSubChainCells =
    "sub h(k As Variant)\r\n"
    "return SELF\r\n"
    "end sub\r\n"
    "sub r(i As Variant)\r\n"
    "return i mod 100 + 1\r\n"
    "end sub\r\n"
    "sub pick(i As Variant)\r\n"
    "return h(1).CELL(2, r(i)) + SELF.CELL(2, r(i + 1))\r\n"
    "end sub\r\n"
    "s = 0\r\n"
    "for i = 1 to 20000\r\n"
    "s = s + pick(i)\r\n"
    "next\r\n"
    "s";
const char* kSubChainCellsLua =
    "local nums = {}\n"
    "for r = 1, 100 do nums[r] = r end\n"
    "local function h(k) return nums end\n"
    "local function r(i) return i % 100 + 1 end\n"
    "local function pick(i) return h(1)[r(i)] + nums[r(i + 1)] end\n"
    "local t0 = os.clock()\n"
    "local s = 0\n"
    "for i = 1, 20000 do s = s + pick(i) end\n"
    "local out = string.format('%d', s)\n"
    "print(os.clock() - t0)\n"
    "print(out)\n";

void BM_LuaChainsThroughSubs(benchmark::State& state)
{
    MemGrid g(3, 101);
    for (int r = 1; r <= 100; ++r)
        g.SetCell(2, r, QString::number(r));
    besideLua(state, kSubChainCells, kSubChainCellsLua, "2020000", false, &g);
}
BENCHMARK(BM_LuaChainsThroughSubs)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- a loop of the script's own level
namespace {
// block ifs, one inside the other, and an exit from the inner one near the loop's end
const char* kTopLoopExit =
    "s = 0\r\n"
    "t = 0\r\n"
    "for i = 1 to 100000\r\n"
    "if i mod 3 = 0 then\r\n"
    "s = s + i\r\n"
    "else\r\n"
    "t = t + 1\r\n"
    "if i = 99998 then\r\n"
    "exit\r\n"
    "end\r\n"
    "end\r\n"
    "next\r\n"
    "s & ' ' & t & ' ' & i";
const char* kTopLoopExitLua =
    "local t0 = os.clock()\n"
    "local s, t, last = 0, 0, 0\n"
    "for i = 1, 100000 do\n"
    "  last = i\n"
    "  if i % 3 == 0 then s = s + i\n"
    "  else\n"
    "    t = t + 1\n"
    "    if i == 99998 then break end\n"
    "  end\n"
    "end\n"
    "local r = string.format('%d %d %d', s, t, last)\n"
    "print(os.clock() - t0)\n"
    "print(r)\n";

void BM_LuaTopLevelLoopExit(benchmark::State& state)
{
    besideLua(state, kTopLoopExit, kTopLoopExitLua, "1666583334 66666 99998", false);
}
BENCHMARK(BM_LuaTopLevelLoopExit)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- calls heading chains, statements led by chains
namespace {
// a Sub body reading a cell through a chain headed by a call among built-in calls, and a
// statement led by a chain among calls, called from a loop; beside Lua doing the same
const char* kCallHeadsInBody =
    "sub h(k As Variant)\r\n"
    "return SELF\r\n"
    "end sub\r\n"
    "sub pick(i As Variant)\r\n"
    "t = h(1).CELL(2, i mod 100 + 1) + LEN('ab')\r\n"
    "SELF.ROWCOUNT + LEN('a')\r\n"
    "return t\r\n"
    "end sub\r\n"
    "s = 0\r\n"
    "for i = 1 to 20000\r\n"
    "s = s + pick(i)\r\n"
    "next\r\n"
    "s";
const char* kCallHeadsInBodyLua =
    "local nums = {}\n"
    "for r = 1, 100 do nums[r] = r end\n"
    "local function h(k) return nums end\n"
    "local function pick(i)\n"
    "  local t = h(1)[i % 100 + 1] + string.len('ab')\n"
    "  local _ = #nums + string.len('a')\n"
    "  return t\n"
    "end\n"
    "local t0 = os.clock()\n"
    "local s = 0\n"
    "for i = 1, 20000 do s = s + pick(i) end\n"
    "local out = string.format('%d', s)\n"
    "print(os.clock() - t0)\n"
    "print(out)\n";

void BM_LuaCallHeadsInSubBody(benchmark::State& state)
{
    MemGrid g(3, 101);
    for (int r = 1; r <= 100; ++r)
        g.SetCell(2, r, QString::number(r));
    besideLua(state, kCallHeadsInBody, kCallHeadsInBodyLua, "1050000", false, &g);
}
BENCHMARK(BM_LuaCallHeadsInSubBody)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- calls with several arguments

namespace {
const char* kCallCostArgs =
    "sub mix(a As Variant, b As Variant, c As Integer)\r\n"
    "if a > b then\r\n"
    "return a - b + c\r\n"
    "end\r\n"
    "return b - a + c\r\n"
    "end sub\r\n"
    "s = 0\r\n"
    "for i = 1 to 100000\r\n"
    "s = s + mix(i mod 7, 3, 1)\r\n"
    "next\r\n"
    "s";
const char* kCallCostArgsLua =
    "local t0 = os.clock()\n"
    "local function mix(a, b, c) if a > b then return a - b + c end return b - a + c end\n"
    "local s = 0\n"
    "for i = 1, 100000 do s = s + mix(i % 7, 3, 1) end\n"
    "local r = string.format('%d', s)\n"
    "print(os.clock() - t0)\n"
    "print(r)\n";

// range 1: cold, 0: warm
void BM_LuaCallsWithArguments(benchmark::State& state)
{
    besideLua(state, kCallCostArgs, kCallCostArgsLua, "271426", false);
}
BENCHMARK(BM_LuaCallsWithArguments)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- do loops

namespace {
const char* kDoLoops =
    "sub tally(n As Variant)\r\n"
    "k = 0\r\n"
    "t = 0\r\n"
    "do while k < n\r\n"
    "k = k + 1\r\n"
    "if k mod 3 = 0 then t = t + k\r\n"
    "loop\r\n"
    "return t\r\n"
    "end sub\r\n"
    "i = 0\r\n"
    "s = 0\r\n"
    "do\r\n"
    "i = i + 1\r\n"
    "s = s + i * 2 - i mod 5\r\n"
    "loop until i >= 60000\r\n"
    "s + tally(60000)";
const char* kDoLoopsLua =
    "local t0 = os.clock()\n"
    "local function tally(n)\n"
    "  local k, t = 0, 0\n"
    "  while k < n do k = k + 1 if k % 3 == 0 then t = t + k end end\n"
    "  return t\n"
    "end\n"
    "local i, s = 0, 0\n"
    "repeat i = i + 1 s = s + i * 2 - i % 5 until i >= 60000\n"
    "local r = string.format('%d', s + tally(60000))\n"
    "print(os.clock() - t0)\n"
    "print(r)\n";

// range 1: cold, 0: warm
void BM_LuaDoLoops(benchmark::State& state)
{
    besideLua(state, kDoLoops, kDoLoopsLua, "4199970000", false);
}
BENCHMARK(BM_LuaDoLoops)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- gotos out of block ifs

#include <string>

namespace {
// A goto loop through a block if, in a Sub and at the own level: each pass leaves the if
// pending, so every pass reads one level deeper and takes one "end" on the way out.
std::string gotoIfLoopScript()
{
    std::string ends;
    for (int i = 1; i < 300; ++i)
        ends += "end\r\n";
    return "sub tri(n As Variant)\r\n"
           "c = 0\r\n"
           "s = 0\r\n"
           "label top\r\n"
           "c = c + 1\r\n"
           "s = s + c * 2\r\n"
           "if c < n then\r\n"
           "goto top\r\n"
           "end\r\n"
        + ends
        + "return s\r\n"
          "end sub\r\n"
          "t = 0\r\n"
          "for k = 1 to 20\r\n"
          "t = t + tri(300)\r\n"
          "next\r\n"
          "c = 0\r\n"
          "label again\r\n"
          "c = c + 1\r\n"
          "if c < 300 then\r\n"
          "goto again\r\n"
          "end\r\n"
        + ends + "t + c";
}
const char* kGotoIfLoopLua =
    "local t0 = os.clock()\n"
    "local function tri(n)\n"
    "  local c, s = 0, 0\n"
    "  while true do c = c + 1 s = s + c * 2 if not (c < n) then break end end\n"
    "  return s\n"
    "end\n"
    "local t = 0\n"
    "for k = 1, 20 do t = t + tri(300) end\n"
    "local c = 0\n"
    "while true do c = c + 1 if not (c < 300) then break end end\n"
    "local r = string.format('%d', t + c)\n"
    "print(os.clock() - t0)\n"
    "print(r)\n";

// range 1: cold, 0: warm
void BM_LuaGotoOutOfBlockIf(benchmark::State& state)
{
    static const std::string script = gotoIfLoopScript();
    besideLua(state, script.c_str(), kGotoIfLoopLua, "1806300", false);
}
BENCHMARK(BM_LuaGotoOutOfBlockIf)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- statements led by ranges

namespace {
const char* kRangesFirst =
    "s = 0\r\n"
    "for i = 1 to 20000\r\n"
    "s = s + i mod 7\r\n"
    "if s > 0 then\r\n"
    "$[i, 2, i + 1, 3] + s\r\n"
    "end\r\n"
    "next\r\n"
    "s";
const char* kRangesFirstLua =
    "local t0 = os.clock()\n"
    "local s, v = 0, 0\n"
    "for i = 1, 20000 do\n"
    "  s = s + i % 7\n"
    "  if s > 0 then local r = {i, 2, i + 1, 3} v = s end\n"
    "end\n"
    "local r = string.format('%d', s)\n"
    "print(os.clock() - t0)\n"
    "print(r)\n";

// range 1: cold, 0: warm
void BM_LuaRangesFirst(benchmark::State& state)
{
    besideLua(state, kRangesFirst, kRangesFirstLua, "59998", false);
}
BENCHMARK(BM_LuaRangesFirst)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- item variables alone

namespace {
const char* kBareItemLoop =
    "n = 0\r\n"
    "for i = 1 to 100000\r\n"
    "t = abcd & i\r\n"
    "n = n + LEN(t)\r\n"
    "next\r\n"
    "n";
const char* kBareItemLoopLua =
    "local t0 = os.clock()\n"
    "local abcd = ''\n"
    "local n = 0\n"
    "for i = 1, 100000 do local t = abcd .. tostring(i) n = n + #t end\n"
    "local r = string.format('%d', n)\n"
    "print(os.clock() - t0)\n"
    "print(r)\n";

// the script on a calculator holding an item variable, as a form's items are handed in
void runWithBareItem(benchmark::State& state)
{
    TGridCalc calc;
    calc.steplimit = 1ll << 40;
    TSymbol item;
    item.type = symItem;
    item.name = QStringLiteral("abcd");
    calc.setvar(item.name, &item);
    const TSymbol r = calc.runtext(QString::fromLatin1(kBareItemLoop), QStringLiteral("bench"), false);
    if (calc.errorflag)
        state.SkipWithError(calc.errtext.toStdString().c_str());
    else if (TGridCalc::formatnum(&r) != QLatin1String("488895"))
        state.SkipWithError(("unexpected result " + TGridCalc::formatnum(&r)).toStdString().c_str());
}

// range 1: cold, 0: warm
void BM_LuaBareItemLoop(benchmark::State& state)
{
    static const double lua = luaside::seconds(kBareItemLoopLua);
    luaside::measure(state, lua, runWithBareItem, state.range(0) != 0, FORGET_COMPILED);
}
BENCHMARK(BM_LuaBareItemLoop)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- loop passes left by exit and continue

namespace {
// numeric loop bodies with a one-line continue and a one-line exit, at the script's own level
// and in a Sub called from a loop; beside Lua doing the same
const char* kPassExits =
    "sub part(n As Variant)\r\n"
    "t = 0\r\n"
    "for j = 1 to n\r\n"
    "if j mod 4 = 0 then continue\r\n"
    "t = t + j\r\n"
    "if t > 5000 then exit\r\n"
    "t = t - 1\r\n"
    "next\r\n"
    "return t\r\n"
    "end sub\r\n"
    "s = 0\r\n"
    "i = 0\r\n"
    "while i < 60000\r\n"
    "i = i + 1\r\n"
    "if i mod 3 = 0 then continue\r\n"
    "s = s + i mod 7\r\n"
    "if s > 1000000000 then exit\r\n"
    "wend\r\n"
    "for k = 1 to 500\r\n"
    "s = s + part(k)\r\n"
    "next\r\n"
    "s";
const char* kPassExitsLua =
    "local t0 = os.clock()\n"
    "local function part(n)\n"
    "  local t = 0\n"
    "  for j = 1, n do\n"
    "    if j % 4 ~= 0 then\n"
    "      t = t + j\n"
    "      if t > 5000 then break end\n"
    "      t = t - 1\n"
    "    end\n"
    "  end\n"
    "  return t\n"
    "end\n"
    "local s, i = 0, 0\n"
    "while i < 60000 do\n"
    "  i = i + 1\n"
    "  if i % 3 ~= 0 then\n"
    "    s = s + i % 7\n"
    "    if s > 1000000000 then break end\n"
    "  end\n"
    "end\n"
    "for k = 1, 500 do s = s + part(k) end\n"
    "local r = string.format('%d', s)\n"
    "print(os.clock() - t0)\n"
    "print(r)\n";

// range 1: cold, 0: warm
void BM_LuaLoopPassExits(benchmark::State& state)
{
    besideLua(state, kPassExits, kPassExitsLua, "2264264", false);
}
BENCHMARK(BM_LuaLoopPassExits)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
// fib written with an else: the else-part read skipping after each return is counted, not read
const char* kFibElse =
    "sub fib(n As Integer) As Integer\r\n"
    "if n < 2 then\r\n"
    "return n\r\n"
    "else\r\n"
    "return fib(n - 1) + fib(n - 2)\r\n"
    "end\r\n"
    "end sub\r\n"
    "fib(20)";
const char* kFibElseLua =
    "local t0 = os.clock()\n"
    "local function fib(n) if n < 2 then return n else return fib(n - 1) + fib(n - 2) end end\n"
    "local r = fib(20)\n"
    "print(os.clock() - t0)\n"
    "print(r)\n";

// range 1: cold, 0: warm
void BM_LuaRecursionElse(benchmark::State& state) { besideLua(state, kFibElse, kFibElseLua, "6765", true); }
BENCHMARK(BM_LuaRecursionElse)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

// a Sub's if whose skipped part holds loops, a label and an else statement on its line
const char* kSkippedLoops =
    "sub part(n As Variant)\r\n"
    "t = 0\r\n"
    "for j = 1 to n\r\n"
    "if j mod 3 then\r\n"
    "t = t + j\r\n"
    "else\r\n"
    "for k = 1 to 0\r\n"
    "t = t - k\r\n"
    "next\r\n"
    "while t < 0\r\n"
    "t = t + 1\r\n"
    "wend\r\n"
    "end\r\n"
    "if t > 1000000 then\r\n"
    "t = 0\r\n"
    "else t = t + 1\r\n"
    "next\r\n"
    "return t\r\n"
    "end sub\r\n"
    "s = 0\r\n"
    "for i = 1 to 200\r\n"
    "s = s + part(300)\r\n"
    "next\r\n"
    "s";
const char* kSkippedLoopsLua =
    "local t0 = os.clock()\n"
    "local function part(n)\n"
    "  local t = 0\n"
    "  for j = 1, n do\n"
    "    if j % 3 ~= 0 then\n"
    "      t = t + j\n"
    "    else\n"
    "      for k = 1, 0 do t = t - k end\n"
    "      while t < 0 do t = t + 1 end\n"
    "    end\n"
    "    if t > 1000000 then t = 0 else t = t + 1 end\n"
    "  end\n"
    "  return t\n"
    "end\n"
    "local s = 0\n"
    "for i = 1, 200 do s = s + part(300) end\n"
    "local r = string.format('%d', s)\n"
    "print(os.clock() - t0)\n"
    "print(r)\n";

// range 1: cold, 0: warm
void BM_LuaSkippedLoops(benchmark::State& state)
{
    besideLua(state, kSkippedLoops, kSkippedLoopsLua, "6060000", false);
}
BENCHMARK(BM_LuaSkippedLoops)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// A while loop whose condition starts with a range, its body read statement by statement with
// an if led by a range and an if whose condition calls a built-in; then a goto loop adding up a call with a list after it as an argument;
// beside Lua doing the same
namespace {
const char* kRangeLedLists =
    "t = 'abc'\r\n"
    "s = 0\r\n"
    "i = 0\r\n"
    "while $[1, 1] + i < 20000\r\n"
    "i = i + 1\r\n"
    "if $[1, i mod 8 + 1] + i mod 2 = 0 then s = s + 1\r\n"
    "if LEN(t) + i mod 3 > 3 then s = s + 1\r\n"
    "wend\r\n"
    "c = 0\r\n"
    "label again\r\n"
    "c = c + 1\r\n"
    "s = s + LEN(COLSTRINGS(2)(c mod 8 + 1))\r\n"
    "if c < 20000 then goto again\r\n"
    "s";
const char* kRangeLedListsLua =
    "local t = 'abc'\n"
    "local t0 = os.clock()\n"
    "local s, i = 0, 0\n"
    "while i < 20000 do\n"
    "  i = i + 1\n"
    "  if i % 2 == 0 then s = s + 1 end\n"
    "  if #t + i % 3 > 3 then s = s + 1 end\n"
    "end\n"
    "for c = 1, 20000 do s = s + #tostring(c % 8 + 1) end\n"
    "local r = string.format('%d', s)\n"
    "print(os.clock() - t0)\n"
    "print(r)\n";

// range 1: cold, 0: warm
void BM_LuaRangeLedLists(benchmark::State& state)
{
    MemGrid g(3, 10);
    for (int r = 1; r <= 9; ++r)
        g.SetCell(2, r, QString::number(r * 10));
    besideLua(state, kRangeLedLists, kRangeLedListsLua, "43334", false, &g);
}
BENCHMARK(BM_LuaRangeLedLists)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- gotos out of loop passes

namespace {
// A goto loop out of a for pass, in a Sub and at the own level: each goto leaves the loop
// pending, so every pass reads one level deeper; on the way out each level takes its pass
// step at the "next" after the loop and ends at its own.
std::string gotoForLoopScript()
{
    const std::string rest = "next\r\n"
                             "e = e + 1\r\n";
    return "sub tri(n As Variant)\r\n"
           "c = 0\r\n"
           "s = 0\r\n"
           "e = 0\r\n"
           "label top\r\n"
           "c = c + 1\r\n"
           "s = s + c * 2\r\n"
           "for i = 1 to 1\r\n"
           "if c < n then goto top\r\n"
        + rest
        + "if e = n then return s\r\n"
          "next\r\n"
          "end sub\r\n"
          "t = 0\r\n"
          "for k = 1 to 20\r\n"
          "t = t + tri(300)\r\n"
          "next\r\n"
          "c = 0\r\n"
          "e = 0\r\n"
          "label again\r\n"
          "c = c + 1\r\n"
          "for i = 1 to 1\r\n"
          "if c < 300 then goto again\r\n"
        + rest
        + "if e = 300 then return t + c\r\n"
          "next\r\n";
}

// range 1: cold, 0: warm; Lua does the same sums as for the goto loop through a block if
void BM_LuaGotoOutOfForPass(benchmark::State& state)
{
    static const std::string script = gotoForLoopScript();
    besideLua(state, script.c_str(), kGotoIfLoopLua, "1806300", false);
}
BENCHMARK(BM_LuaGotoOutOfForPass)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- Sub definitions in parts

namespace {
// Definitions chosen by an if, one in a Sub body's one-line if and one in a part no pass takes:
// each is declared or passed over as a statement of the compiled body, the loop calling the
// Subs on every pass.
const char* kDefinitionsInParts =
    "mode = 2\r\n"
    "if mode = 1 then\r\n"
    "sub area(w As Variant, h As Variant)\r\n"
    "return w * h\r\n"
    "end sub\r\n"
    "else\r\n"
    "sub area(w As Variant, h As Variant)\r\n"
    "return w * h / 2\r\n"
    "end sub\r\n"
    "end\r\n"
    "sub note(n As Variant)\r\n"
    "if n < 0 then sub negative(m As Variant)\r\n"
    "return -m\r\n"
    "end sub\r\n"
    "t = 0\r\n"
    "for i = 1 to 20000\r\n"
    "if i = 0 then\r\n"
    "sub never(n As Variant)\r\n"
    "return n\r\n"
    "end sub\r\n"
    "end\r\n"
    "note(i)\r\n"
    "t = t + area(i, 2)\r\n"
    "next\r\n"
    "t";
const char* kDefinitionsInPartsLua =
    "local t0 = os.clock()\n"
    "local mode = 2\n"
    "local area\n"
    "if mode == 1 then area = function(w, h) return w * h end else area = function(w, h) return w * h / 2 end end\n"
    "local function note(n) if n < 0 then local negative = function(m) return -m end end end\n"
    "local t = 0\n"
    "for i = 1, 20000 do\n"
    "  if i == 0 then local never = function(n) return n end end\n"
    "  note(i)\n"
    "  t = t + area(i, 2)\n"
    "end\n"
    "print(os.clock() - t0)\n"
    "print(t)\n";

// range 1: cold, 0: warm
void BM_LuaDefinitionsInParts(benchmark::State& state)
{
    besideLua(state, kDefinitionsInParts, kDefinitionsInPartsLua, "200010000", false);
}
BENCHMARK(BM_LuaDefinitionsInParts)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- statements and returns led by chains

namespace {
// A loop calling Subs whose bodies are a chain-led statement and returns of chains and of the
// sheet alone, the sheet's members read from what they return
const char* kChainLedBodies =
    "sub h(k As Variant)\r\n"
    "return SELF\r\n"
    "end sub\r\n"
    "sub p(k As Variant)\r\n"
    "SELF.ROWCOUNT & k\r\n"
    "x = h(k).COLCOUNT\r\n"
    "return SELF.ROWCOUNT + k + x\r\n"
    "end sub\r\n"
    "t = 0\r\n"
    "for i = 1 to 20000\r\n"
    "t = t + p(i)\r\n"
    "next\r\n"
    "t";
const char* kChainLedBodiesLua =
    "local t0 = os.clock()\n"
    "local sheet = {rows = 10, cols = 3}\n"
    "local function h(k) return sheet end\n"
    "local function p(k) local _ = sheet.rows .. k local x = h(k).cols return sheet.rows + k + x end\n"
    "local t = 0\n"
    "for i = 1, 20000 do t = t + p(i) end\n"
    "local r = string.format('%d', t)\n"
    "print(os.clock() - t0)\n"
    "print(r)\n";

// range 1: cold, 0: warm
void BM_LuaChainLedBodies(benchmark::State& state)
{
    MemGrid g(3, 10);
    besideLua(state, kChainLedBodies, kChainLedBodiesLua, "200270000", false, &g);
}
BENCHMARK(BM_LuaChainLedBodies)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- loop headers and passes

namespace {
// A for with a comment line in each pass, a while whose condition is on the line after it,
// a do with its while on the next line, a do whose until's condition is on a later line, and
// numeric passes handing an if with a call to the compiled pass.
const char* kLoopHeaders =
    "s = 0\r\n"
    "for i = 1 to 100000\r\n"
    "// a comment line in each pass\r\n"
    "s = s + i mod 7\r\n"
    "next\r\n"
    "k = 0\r\n"
    "while\r\n"
    "k < 60000\r\n"
    "k = k + 1\r\n"
    "wend\r\n"
    "j = 0\r\n"
    "do\r\n"
    "while j < 60000\r\n"
    "j = j + 1\r\n"
    "loop\r\n"
    "h = 0\r\n"
    "do\r\n"
    "h = h + 2\r\n"
    "loop until\r\n"
    "h >= 100000\r\n"
    "t = ''\r\n"
    "for i = 1 to 20000\r\n"
    "if i mod 1000 = 0 then t = t & STR(i mod 10)\r\n"
    "next\r\n"
    "s + k + j + h + LEN(t)";
const char* kLoopHeadersLua =
    "local t0 = os.clock()\n"
    "local s = 0\n"
    "for i = 1, 100000 do s = s + i % 7 end\n"
    "local k = 0\n"
    "while k < 60000 do k = k + 1 end\n"
    "local j = 0\n"
    "while j < 60000 do j = j + 1 end\n"
    "local h = 0\n"
    "repeat h = h + 2 until h >= 100000\n"
    "local t = ''\n"
    "for i = 1, 20000 do if i % 1000 == 0 then t = t .. tostring(i % 10) end end\n"
    "local r = s + k + j + h + #t\n"
    "print(os.clock() - t0)\n"
    "print(r)\n";

// range 1: cold, 0: warm
void BM_LuaLoopHeaders(benchmark::State& state) { besideLua(state, kLoopHeaders, kLoopHeadersLua, "520020", false); }
BENCHMARK(BM_LuaLoopHeaders)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- statements led by a range, lists after calls

namespace {
// A goto loop in a Sub whose every round runs a statement led by a range, the range read with
// the symbol after the statement before it; beside Lua making the same pair each round
const char* kRangeLedInSubLoop =
    "sub f(n As Variant)\r\n"
    "s = 0\r\n"
    "c = 0\r\n"
    "label again\r\n"
    "c = c + 1\r\n"
    "s\r\n"
    "$[1, c mod 8 + 1] = 0\r\n"
    "s = s + c\r\n"
    "if c < n then goto again\r\n"
    "return s\r\n"
    "end sub\r\n"
    "f(20000)";
const char* kRangeLedInSubLoopLua =
    "local t0 = os.clock()\n"
    "local function f(n)\n"
    "  local s = 0\n"
    "  local c = 0\n"
    "  repeat\n"
    "    c = c + 1\n"
    "    local r = {1, c % 8 + 1}\n"
    "    local z = r[1] == 0\n"
    "    s = s + c\n"
    "  until c >= n\n"
    "  return s\n"
    "end\n"
    "local r = string.format('%d', f(20000))\n"
    "print(os.clock() - t0)\n"
    "print(r)\n";

// range 1: cold, 0: warm
void BM_LuaRangeLedInSubLoop(benchmark::State& state)
{
    besideLua(state, kRangeLedInSubLoop, kRangeLedInSubLoopLua, "200010000", false);
}
BENCHMARK(BM_LuaRangeLedInSubLoop)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

// A goto loop in a Sub whose value and condition take a list after a Sub's call, read by the
// value's class member; beside Lua taking the same lengths
const char* kListsInSubLoop =
    "sub cs(k As Variant)\r\n"
    "return COLSTRINGS(k)\r\n"
    "end sub\r\n"
    "sub f(n As Variant)\r\n"
    "s = 0\r\n"
    "c = 0\r\n"
    "label again\r\n"
    "c = c + 1\r\n"
    "s = s + LEN(cs(2)(3))\r\n"
    "if LEN(cs(2)(1)) = 1 then s = s + 1\r\n"
    "if c < n then goto again\r\n"
    "return s\r\n"
    "end sub\r\n"
    "f(20000)";
const char* kListsInSubLoopLua =
    "local t0 = os.clock()\n"
    "local col = {'10', '20', '30'}\n"
    "local row = {'1', '2'}\n"
    "local function f(n)\n"
    "  local s, c = 0, 0\n"
    "  repeat\n"
    "    c = c + 1\n"
    "    s = s + #col[3]\n"
    "    if #row[2] == 1 then s = s + 1 end\n"
    "  until c >= n\n"
    "  return s\n"
    "end\n"
    "local r = string.format('%d', f(20000))\n"
    "print(os.clock() - t0)\n"
    "print(r)\n";

// range 1: cold, 0: warm
void BM_LuaListsInSubLoop(benchmark::State& state)
{
    MemGrid g(3, 10);
    for (int r = 1; r <= 9; ++r)
        g.SetCell(2, r, QString::number(r * 10));
    besideLua(state, kListsInSubLoop, kListsInSubLoopLua, "40000", false, &g);
}
BENCHMARK(BM_LuaListsInSubLoop)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- the sheet's properties by name

namespace {
// a Sub's loop reading the sheet's properties by their names alone, in a value, beside a chain
// and as a target
const char* kPropsInSubLoop =
    "sub f(n As Variant)\r\n"
    "t = 0\r\n"
    "for i = 1 to n\r\n"
    "t = t + ROWCOUNT * 2\r\n"
    "w = SELF.COLCOUNT + ROWCOUNT\r\n"
    "COLCOUNT = w - ROWCOUNT\r\n"
    "next\r\n"
    "return t & w\r\n"
    "end sub\r\n"
    "f(20000)";
const char* kPropsInSubLoopLua =
    "local t0 = os.clock()\n"
    "local sheet = {rows = 10, cols = 3}\n"
    "local function f(n)\n"
    "  local t, w = 0, 0\n"
    "  for i = 1, n do\n"
    "    t = t + sheet.rows * 2\n"
    "    w = sheet.cols + sheet.rows\n"
    "    sheet.cols = w - sheet.rows\n"
    "  end\n"
    "  return string.format('%d%d', t, w)\n"
    "end\n"
    "local r = f(20000)\n"
    "print(os.clock() - t0)\n"
    "print(r)\n";

// range 1: cold, 0: warm
void BM_LuaPropsInSubLoop(benchmark::State& state)
{
    MemGrid g(3, 10);
    besideLua(state, kPropsInSubLoop, kPropsInSubLoopLua, "40000013", false, &g);
}
BENCHMARK(BM_LuaPropsInSubLoop)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- script files read in the caller's scope

#include <QFile>
#include <QTemporaryDir>

#include <utility>

namespace {
// a Sub's loop reading a file of a few statements, a block if among them, on every pass; beside
// Lua running the same file on every pass
const char* kInportStep = "s = s + i\r\nif i mod 3 = 0 then\r\nt = t + 1\r\nelse\r\nu = u + 1\r\nend\r\n";
const char* kInportStepLua = "s = s + i\nif i % 3 == 0 then\n  t = t + 1\nelse\n  u = u + 1\nend\n";

// range 1: cold, 0: warm
void BM_LuaInportInSubLoop(benchmark::State& state)
{
    static QTemporaryDir dir;
    static QByteArray script, lua;
    if (script.isEmpty()) {
        const QByteArray at = dir.path().toUtf8();
        for (const auto& [name, body] : {std::pair{"/step.txt", kInportStep}, {"/step.lua", kInportStepLua}}) {
            QFile f(dir.path() + QLatin1String(name));
            if (f.open(QIODevice::WriteOnly))
                f.write(body);
        }
        script = "sub f(n As Variant)\r\ns = 0\r\nt = 0\r\nu = 0\r\nfor i = 1 to n\r\nINPORT('" + at
            + "/step.txt')\r\nnext\r\nreturn s & ' ' & t & ' ' & u\r\nend sub\r\nf(3000)";
        lua = "local t0 = os.clock()\ns, t, u = 0, 0, 0\nfor k = 1, 3000 do\n  i = k\n  dofile('" + at
            + "/step.lua')\nend\nlocal r = string.format('%d %d %d', s, t, u)\nprint(os.clock() - t0)\nprint(r)\n";
    }
    besideLua(state, script.constData(), lua.constData(), "4501500 1000 2000", false);
}
BENCHMARK(BM_LuaInportInSubLoop)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- loops read skipping

namespace {
// each pass of a Sub's loop runs a for that starts past its end: its body, loops of each kind,
// is read skipping
const char* kSkippedLoopsInSubLoop =
    "sub f(n As Variant)\r\n"
    "t = 0\r\n"
    "for i = 1 to n\r\n"
    "t = t + i\r\n"
    "for j = i to 0\r\n"
    "for k = 1 to 3 step 2\r\n"
    "t = t - k\r\n"
    "next\r\n"
    "while t < 0\r\n"
    "t = t + 1\r\n"
    "wend\r\n"
    "do until t\r\n"
    "t = 0\r\n"
    "loop while t < -1\r\n"
    "next\r\n"
    "next\r\n"
    "return t\r\n"
    "end sub\r\n"
    "f(20000)";
const char* kSkippedLoopsInSubLoopLua =
    "local t0 = os.clock()\n"
    "local function f(n)\n"
    "  local t = 0\n"
    "  for i = 1, n do\n"
    "    t = t + i\n"
    "    for j = i, 0 do\n"
    "      for k = 1, 3, 2 do t = t - k end\n"
    "      while t < 0 do t = t + 1 end\n"
    "      repeat\n"
    "        if t ~= 0 then break end\n"
    "        t = 0\n"
    "      until not (t < -1)\n"
    "    end\n"
    "  end\n"
    "  return t\n"
    "end\n"
    "local r = string.format('%d', f(20000))\n"
    "print(os.clock() - t0)\n"
    "print(r)\n";

// range 1: cold, 0: warm
void BM_LuaSkippedLoopsInSubLoop(benchmark::State& state)
{
    besideLua(state, kSkippedLoopsInSubLoop, kSkippedLoopsInSubLoopLua, "200010000", false);
}
BENCHMARK(BM_LuaSkippedLoopsInSubLoop)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- a comment after a block if

namespace {
// a goto loop around a for whose passes hold a block if followed by a comment line
const char* kCommentAfterIf =
    "c = 0\r\n"
    "s = 0\r\n"
    "label top\r\n"
    "c = c + 1\r\n"
    "for i = 1 to 3\r\n"
    "if i = 2 then\r\n"
    "s = s + i\r\n"
    "end\r\n"
    "// the middle pass only\r\n"
    "next\r\n"
    "if c < 20000 then goto top\r\n"
    "s";
const char* kCommentAfterIfLua =
    "local t0 = os.clock()\n"
    "local c, s = 0, 0\n"
    "repeat\n"
    "  c = c + 1\n"
    "  for i = 1, 3 do\n"
    "    if i == 2 then s = s + i end\n"
    "    -- the middle pass only\n"
    "  end\n"
    "until c >= 20000\n"
    "print(os.clock() - t0)\n"
    "print(s)\n";

// range 1: cold, 0: warm
void BM_LuaCommentAfterIf(benchmark::State& state)
{
    besideLua(state, kCommentAfterIf, kCommentAfterIfLua, "40000", false);
}
BENCHMARK(BM_LuaCommentAfterIf)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- statements led by chains, passed over

namespace {
// a Sub's loop passing over a part of chain-led statements and targets in most passes; the
// part, when it runs, calls a Sub whose target's list calls another
const char* kChainsPassedOver =
    "sub w(k As Variant)\r\n"
    "return k mod 3 + 1\r\n"
    "end sub\r\n"
    "sub put(k As Variant)\r\n"
    "SELF.CELLS(2, w(k)).TEXT = 'v' & k\r\n"
    "return 1\r\n"
    "end sub\r\n"
    "sub f(n As Variant)\r\n"
    "t = 0\r\n"
    "for i = 1 to n\r\n"
    "if i mod 100 = 0 then\r\n"
    "t = t + put(i)\r\n"
    "SELF.ROWCOUNT & i\r\n"
    "z = SELF.CELL(2, w(i)) + i\r\n"
    "SELF.NAME = 'r' & i\r\n"
    "else\r\n"
    "t = t + 0\r\n"
    "end\r\n"
    "next\r\n"
    "return t & SELF.CELLS(2, 2).TEXT\r\n"
    "end sub\r\n"
    "f(20000)";
const char* kChainsPassedOverLua =
    "local t0 = os.clock()\n"
    "local sheet = {rows = 10, name = '', cells = {}}\n"
    "local function w(k) return k % 3 + 1 end\n"
    "local function put(k) sheet.cells[w(k)] = 'v' .. k return 1 end\n"
    "local function f(n)\n"
    "  local t, z = 0, 0\n"
    "  for i = 1, n do\n"
    "    if i % 100 == 0 then\n"
    "      t = t + put(i)\n"
    "      local _ = sheet.rows .. i\n"
    "      z = (tonumber(sheet.cells[w(i)]) or 0) + i\n"
    "      sheet.name = 'r' .. i\n"
    "    else\n"
    "      t = t + 0\n"
    "    end\n"
    "  end\n"
    "  return string.format('%d', t) .. (sheet.cells[2] or '')\n"
    "end\n"
    "local r = f(20000)\n"
    "print(os.clock() - t0)\n"
    "print(r)\n";

// range 1: cold, 0: warm
void BM_LuaChainsPassedOver(benchmark::State& state)
{
    MemGrid g(3, 10);
    besideLua(state, kChainsPassedOver, kChainsPassedOverLua, "200v20000", true, &g);
}
BENCHMARK(BM_LuaChainsPassedOver)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- conditions

namespace {
// a Sub's while loop whose condition holds a range, and a one-line if whose else returns: the
// else skipped on every pass, its value read after the if
const char* kCondsInSubLoop =
    "sub f(n As Variant)\r\n"
    "i = 0\r\n"
    "t = 0\r\n"
    "while $[2, 1] + i < n\r\n"
    "i = i + 1\r\n"
    "if i > 0 then t = t + i else return 0\r\n"
    "wend\r\n"
    "return t\r\n"
    "end sub\r\n"
    "f(20000)";
const char* kCondsInSubLoopLua =
    "local t0 = os.clock()\n"
    "local cell = {}\n"
    "local function f(n)\n"
    "  local i, t = 0, 0\n"
    "  while (cell[1] or 0) + i < n do\n"
    "    i = i + 1\n"
    "    if i > 0 then t = t + i else return 0 end\n"
    "  end\n"
    "  return t\n"
    "end\n"
    "local r = string.format('%d', f(20000))\n"
    "print(os.clock() - t0)\n"
    "print(r)\n";

// range 1: cold, 0: warm
void BM_LuaCondsInSubLoop(benchmark::State& state)
{
    MemGrid g(3, 10);
    besideLua(state, kCondsInSubLoop, kCondsInSubLoopLua, "200010000", false, &g);
}
BENCHMARK(BM_LuaCondsInSubLoop)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- statements a range stands at

namespace {
// a Sub's loop whose statements read ranges as the symbol after a value, over lines and
// after another range
const char* kRangesInSubLoop =
    "sub f(n As Variant)\r\n"
    "t = 0\r\n"
    "for i = 1 to n\r\n"
    "t = t + 1\r\n"
    "t\r\n"
    "$[i, 1, i, 2] + 1\r\n"
    "i\r\n"
    "$[i,\r\n"
    "2] & ''\r\n"
    "i\r\n"
    "$[1, i] $[i, 1] & t\r\n"
    "next\r\n"
    "return t & i\r\n"
    "end sub\r\n"
    "f(20000)";
const char* kRangesInSubLoopLua =
    "local t0 = os.clock()\n"
    "local function range(l, t, r, b) return {l, t, r or l, b or t} end\n"
    "local function f(n)\n"
    "  local t, i, x = 0, 0, nil\n"
    "  for k = 1, n do\n"
    "    i = k\n"
    "    t = t + 1\n"
    "    x = range(i, 1, i, 2)\n"
    "    x = range(i, 2)\n"
    "    x = range(1, i)\n"
    "    x = range(i, 1)\n"
    "  end\n"
    "  return string.format('%d%d', t, i + 1)\n"
    "end\n"
    "local r = f(20000)\n"
    "print(os.clock() - t0)\n"
    "print(r)\n";

// range 1: cold, 0: warm
void BM_LuaRangesInSubLoop(benchmark::State& state)
{
    besideLua(state, kRangesInSubLoop, kRangesInSubLoopLua, "2000020001", false);
}
BENCHMARK(BM_LuaRangesInSubLoop)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- values and returns led by a sign

namespace {
// a Sub returning by a sign, the else-part's signed value and return read skipping after it
const char* kSignedInSub =
    "sub f(n As Variant)\r\n"
    "if n mod 2 then\r\n"
    "return -n\r\n"
    "else\r\n"
    "-n\r\n"
    "return +n * 2\r\n"
    "end\r\n"
    "end sub\r\n"
    "s = 0\r\n"
    "for i = 1 to 20000\r\n"
    "s = s + f(i)\r\n"
    "next\r\n"
    "s";
const char* kSignedInSubLua =
    "local t0 = os.clock()\n"
    "local function f(n)\n"
    "  if n % 2 ~= 0 then return -n end\n"
    "  return n * 2\n"
    "end\n"
    "local s = 0\n"
    "for i = 1, 20000 do s = s + f(i) end\n"
    "print(os.clock() - t0)\n"
    "print(string.format('%d', s))\n";

// range 1: cold, 0: warm
void BM_LuaSignedInSub(benchmark::State& state) { besideLua(state, kSignedInSub, kSignedInSubLua, "100020000", false); }
BENCHMARK(BM_LuaSignedInSub)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- values continued on later lines

namespace {
// a Sub whose assignment goes on over two line ends, called with its argument continued too
const char* kContinuedInSub =
    "sub f(n As Variant)\r\n"
    "t = n * 2 +\r\n"
    "n mod 7 -\r\n"
    "1\r\n"
    "return t\r\n"
    "end sub\r\n"
    "s = 0\r\n"
    "for i = 1 to 20000\r\n"
    "s = s +\r\n"
    "f(i)\r\n"
    "next\r\n"
    "s";
const char* kContinuedInSubLua =
    "local t0 = os.clock()\n"
    "local function f(n)\n"
    "  local t = n * 2 +\n"
    "    n % 7 -\n"
    "    1\n"
    "  return t\n"
    "end\n"
    "local s = 0\n"
    "for i = 1, 20000 do s = s +\n"
    "  f(i) end\n"
    "print(os.clock() - t0)\n"
    "print(string.format('%d', s))\n";

// range 1: cold, 0: warm
void BM_LuaContinuedInSub(benchmark::State& state)
{
    besideLua(state, kContinuedInSub, kContinuedInSubLua, "400059998", false);
}
BENCHMARK(BM_LuaContinuedInSub)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- signed values over line ends

namespace {
// a Sub returning a value led by a sign that goes on over two line ends, after a loop whose
// end is led by "#"
const char* kSignedSpanInSub =
    "sub f(n As Variant)\r\n"
    "s = 0\r\n"
    "for j = 1 to # 3\r\n"
    "s = s + j\r\n"
    "next\r\n"
    "if n then\r\n"
    "return -n\r\n"
    "* 2\r\n"
    "+ s\r\n"
    "end\r\n"
    "return 0\r\n"
    "end sub\r\n"
    "t = 0\r\n"
    "for i = 1 to 20000\r\n"
    "t = t + f(i)\r\n"
    "next\r\n"
    "t";
const char* kSignedSpanInSubLua =
    "local t0 = os.clock()\n"
    "local function f(n)\n"
    "  local s = 0\n"
    "  for j = 1, 3 do s = s + j end\n"
    "  if n ~= 0 then\n"
    "    return -n\n"
    "      * 2\n"
    "      + s\n"
    "  end\n"
    "  return 0\n"
    "end\n"
    "local t = 0\n"
    "for i = 1, 20000 do t = t + f(i) end\n"
    "print(os.clock() - t0)\n"
    "print(string.format('%d', t))\n";

// range 1: cold, 0: warm
void BM_LuaSignedSpanInSub(benchmark::State& state)
{
    besideLua(state, kSignedSpanInSub, kSignedSpanInSubLua, "-399900000", false);
}
BENCHMARK(BM_LuaSignedSpanInSub)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- chains in parts passed over

namespace {
// a loop whose if-part, passed over in most passes, assigns a value read through a member chain
const char* kChainPassedOver =
    "sub f(n As Variant)\r\n"
    "c = 0\r\n"
    "for i = 1 to n\r\n"
    "if i mod 100 = 0 then\r\n"
    "x = SHEETS.COUNT + i\r\n"
    "c = c + 1\r\n"
    "end\r\n"
    "next\r\n"
    "return c\r\n"
    "end sub\r\n"
    "f(20000)";
const char* kChainPassedOverLua =
    "local t0 = os.clock()\n"
    "local sheets = {count = 0}\n"
    "local function f(n)\n"
    "  local c = 0\n"
    "  for i = 1, n do\n"
    "    if i % 100 == 0 then\n"
    "      local x = sheets.count + i\n"
    "      c = c + 1\n"
    "    end\n"
    "  end\n"
    "  return c\n"
    "end\n"
    "local r = f(20000)\n"
    "print(os.clock() - t0)\n"
    "print(string.format('%d', r))\n";

// range 1: cold, 0: warm
void BM_LuaChainPassedOver(benchmark::State& state)
{
    besideLua(state, kChainPassedOver, kChainPassedOverLua, "200", false);
}
BENCHMARK(BM_LuaChainPassedOver)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- returns led by a range

namespace {
// a Sub whose returns are values led by a range, called in a loop
const char* kRangeReturns =
    "sub f(m As Variant)\r\n"
    "if m mod 3 = 0 then\r\n"
    "return $[m mod 9, 2] & m\r\n"
    "end\r\n"
    "return $[1, m mod 5] & 'a'\r\n"
    "end sub\r\n"
    "n = 0\r\n"
    "for i = 1 to 20000\r\n"
    "n = n + LEN(f(i))\r\n"
    "next\r\n"
    "n";
const char* kRangeReturnsLua =
    "local t0 = os.clock()\n"
    "local function f(m)\n"
    "  if m % 3 == 0 then\n"
    "    local r = {m % 9, 2, m % 9, 2}\n"
    "    return '' .. m\n"
    "  end\n"
    "  local r = {1, m % 5, 1, m % 5}\n"
    "  return 'a'\n"
    "end\n"
    "local n = 0\n"
    "for i = 1, 20000 do n = n + #f(i) end\n"
    "print(os.clock() - t0)\n"
    "print(string.format('%d', n))\n";

// range 1: cold, 0: warm
void BM_LuaRangeReturns(benchmark::State& state) { besideLua(state, kRangeReturns, kRangeReturnsLua, "42962", false); }
BENCHMARK(BM_LuaRangeReturns)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- lists left after a call's value

namespace {
// a Sub taking no arguments called with a list after it: the list is a statement of its own
const char* kListAfterCall =
    "sub g()\r\n"
    "return 5\r\n"
    "end sub\r\n"
    "sub m(n As Variant)\r\n"
    "s = 0\r\n"
    "for i = 1 to n\r\n"
    "s = s + g(i)\r\n"
    "next\r\n"
    "return s\r\n"
    "end sub\r\n"
    "m(20000)";
const char* kListAfterCallLua =
    "local t0 = os.clock()\n"
    "local function g() return 5 end\n"
    "local function m(n)\n"
    "  local s = 0\n"
    "  for i = 1, n do s = s + g(); local _ = i end\n"
    "  return s\n"
    "end\n"
    "local s = m(20000)\n"
    "print(os.clock() - t0)\n"
    "print(s)\n";

// range 1: cold, 0: warm
void BM_LuaListAfterCall(benchmark::State& state) { besideLua(state, kListAfterCall, kListAfterCallLua, "100000", false); }
BENCHMARK(BM_LuaListAfterCall)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- one-line ifs whose else returns

namespace {
// the else-part returns a value going on over a line end
const char* kElseReturns =
    "sub g(k As Variant)\r\n"
    "s = 0\r\n"
    "for i = 1 to k\r\n"
    "if i < 50 then s = s + i else return -s\r\n"
    "- 1\r\n"
    "next\r\n"
    "return s\r\n"
    "end sub\r\n"
    "n = 0\r\n"
    "for j = 1 to 400\r\n"
    "n = n + g(60)\r\n"
    "next\r\n"
    "n";
const char* kElseReturnsLua =
    "local t0 = os.clock()\n"
    "local function g(k)\n"
    "  local s = 0\n"
    "  for i = 1, k do\n"
    "    if i < 50 then s = s + i else return -s - 1 end\n"
    "  end\n"
    "  return s\n"
    "end\n"
    "local n = 0\n"
    "for j = 1, 400 do n = n + g(60) end\n"
    "print(os.clock() - t0)\n"
    "print(string.format('%d', n))\n";

// range 1: cold, 0: warm
void BM_LuaElseReturns(benchmark::State& state) { besideLua(state, kElseReturns, kElseReturnsLua, "-490400", false); }
BENCHMARK(BM_LuaElseReturns)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- a call before its group

namespace {
// g takes no arguments: it is called by its name, and "() * (i))" is read as a statement of
// its own after it, the comment after that
const char* kCallThenGroup =
    "sub g()\r\n"
    "return 5\r\n"
    "end sub\r\n"
    "sub m(n As Variant)\r\n"
    "s = 0\r\n"
    "for i = 1 to n\r\n"
    "x = g() * (i)) // x\r\n"
    "s = s + x\r\n"
    "next\r\n"
    "return s\r\n"
    "end sub\r\n"
    "m(20000)";
const char* kCallThenGroupLua =
    "local t0 = os.clock()\n"
    "local function g() return 5 end\n"
    "local function m(n)\n"
    "  local s = 0\n"
    "  for i = 1, n do local x = g(); local _ = x * i; s = s + x end\n"
    "  return s\n"
    "end\n"
    "local s = m(20000)\n"
    "print(os.clock() - t0)\n"
    "print(s)\n";

// range 1: cold, 0: warm
void BM_LuaCallThenGroup(benchmark::State& state) { besideLua(state, kCallThenGroup, kCallThenGroupLua, "100000", false); }
BENCHMARK(BM_LuaCallThenGroup)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- comments after a hand-over

namespace {
// "z = g())" is read by the reader; the Sub's body goes on compiled from the comments after it
const char* kCommentsAfterHandover =
    "sub g()\r\n"
    "return 5\r\n"
    "end sub\r\n"
    "sub m(n As Variant)\r\n"
    "z = g())\r\n"
    "// the value of g\r\n"
    "// and n\r\n"
    "s = z + n\r\n"
    "// done\r\n"
    "return s\r\n"
    "end sub\r\n"
    "t = 0\r\n"
    "for i = 1 to 20000\r\n"
    "t = t + m(i)\r\n"
    "next\r\n"
    "t";
const char* kCommentsAfterHandoverLua =
    "local t0 = os.clock()\n"
    "local function g() return 5 end\n"
    "local function m(n)\n"
    "  local z = g()\n"
    "  local s = z + n\n"
    "  return s\n"
    "end\n"
    "local t = 0\n"
    "for i = 1, 20000 do t = t + m(i) end\n"
    "print(os.clock() - t0)\n"
    "print(string.format('%d', t))\n";

// range 1: cold, 0: warm
void BM_LuaCommentsAfterHandover(benchmark::State& state)
{
    besideLua(state, kCommentsAfterHandover, kCommentsAfterHandoverLua, "200110000", false);
}
BENCHMARK(BM_LuaCommentsAfterHandover)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- ranges in assignments read skipping

namespace {
// the Sub's body goes on compiled past an assignment holding a range, read skipping in each pass
const char* kRangeAssignSkipped =
    "sub f(n As Variant)\r\n"
    "s = 0\r\n"
    "for i = 1 to 20\r\n"
    "if i > 100 then\r\n"
    "r = $[i, n * 2]\r\n"
    "end\r\n"
    "s = s + i\r\n"
    "next\r\n"
    "return s\r\n"
    "end sub\r\n"
    "t = 0\r\n"
    "for k = 1 to 2000\r\n"
    "t = t + f(k)\r\n"
    "next\r\n"
    "t";
const char* kRangeAssignSkippedLua =
    "local t0 = os.clock()\n"
    "local function f(n)\n"
    "  local s = 0\n"
    "  for i = 1, 20 do\n"
    "    if i > 100 then local r = {i, n * 2} end\n"
    "    s = s + i\n"
    "  end\n"
    "  return s\n"
    "end\n"
    "local t = 0\n"
    "for k = 1, 2000 do t = t + f(k) end\n"
    "print(os.clock() - t0)\n"
    "print(string.format('%d', t))\n";

// range 1: cold, 0: warm
void BM_LuaRangeAssignSkipped(benchmark::State& state)
{
    besideLua(state, kRangeAssignSkipped, kRangeAssignSkippedLua, "420000", false);
}
BENCHMARK(BM_LuaRangeAssignSkipped)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- one-line ifs assigning over line ends

namespace {
// a one-line if whose then-part's value goes on over a line end, in a Sub's loop
const char* kIfPartOverLines =
    "sub m(n As Variant)\r\n"
    "s = 0\r\n"
    "for i = 1 to n\r\n"
    "if i mod 2 then s = s +\r\n"
    "i\r\n"
    "next\r\n"
    "return s\r\n"
    "end sub\r\n"
    "m(20000)";
const char* kIfPartOverLinesLua =
    "local t0 = os.clock()\n"
    "local function m(n)\n"
    "  local s = 0\n"
    "  for i = 1, n do if i % 2 ~= 0 then s = s +\n    i end end\n"
    "  return s\n"
    "end\n"
    "local s = m(20000)\n"
    "print(os.clock() - t0)\n"
    "print(string.format('%d', s))\n";

// range 1: cold, 0: warm
void BM_LuaIfPartOverLines(benchmark::State& state)
{
    besideLua(state, kIfPartOverLines, kIfPartOverLinesLua, "100000000", false);
}
BENCHMARK(BM_LuaIfPartOverLines)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- Subs holding a label

namespace {
// a Sub looping by a label, calling itself once, called from the script's loop
const char* kSubWithLabel =
    "sub f(n As Variant)\r\n"
    "c = 0\r\n"
    "label top\r\n"
    "c = c + 1\r\n"
    "if c < 3 then goto top\r\n"
    "if n > 0 then c = c + f(0)\r\n"
    "return c + n\r\n"
    "end sub\r\n"
    "k = 0\r\n"
    "for i = 1 to 2000\r\n"
    "k = k + f(i)\r\n"
    "next\r\n"
    "k";
const char* kSubWithLabelLua =
    "local t0 = os.clock()\n"
    "local c = 0\n"
    "local function f(n)\n"
    "  c = 0\n"
    "  repeat c = c + 1 until c >= 3\n"
    "  if n > 0 then c = c + f(0) end\n"
    "  return c + n\n"
    "end\n"
    "local k = 0\n"
    "for i = 1, 2000 do k = k + f(i) end\n"
    "print(os.clock() - t0)\n"
    "print(string.format('%d', k))\n";

// range 1: cold, 0: warm
void BM_LuaSubWithLabel(benchmark::State& state)
{
    besideLua(state, kSubWithLabel, kSubWithLabelLua, "2013000", false);
}
BENCHMARK(BM_LuaSubWithLabel)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- a loop header holding a division

namespace {
// a Sub whose for loop runs to half its argument, a comment after the header, called from a loop
const char* kHalfLoop =
    "sub half(n As Variant)\r\n"
    "s = 0\r\n"
    "for i = 1 to n / 2 // the lower half\r\n"
    "s = s + i\r\n"
    "next\r\n"
    "return s\r\n"
    "end sub\r\n"
    "k = 0\r\n"
    "for j = 1 to 400\r\n"
    "k = k + half(j)\r\n"
    "next\r\n"
    "k";
const char* kHalfLoopLua =
    "local t0 = os.clock()\n"
    "local function half(n)\n"
    "  local s = 0\n"
    "  for i = 1, math.floor(n / 2) do s = s + i end\n"
    "  return s\n"
    "end\n"
    "local k = 0\n"
    "for j = 1, 400 do k = k + half(j) end\n"
    "print(os.clock() - t0)\n"
    "print(string.format('%d', k))\n";

// range 1: cold, 0: warm
void BM_LuaHalfLoop(benchmark::State& state)
{
    besideLua(state, kHalfLoop, kHalfLoopLua, "2686700", false);
}
BENCHMARK(BM_LuaHalfLoop)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

// ---------------------------------------------------------------- values over lines holding calls

namespace {
// a recursive Sub whose returned value goes on over a line end after its call
const char* kCallOverLines =
    "sub f(n As Variant)\r\n"
    "if n < 1 then\r\n"
    "return 0\r\n"
    "end\r\n"
    "return -f(n - 1)\r\n"
    "- n\r\n"
    "end sub\r\n"
    "k = 0\r\n"
    "for i = 1 to 2000\r\n"
    "k = k + f(20)\r\n"
    "next\r\n"
    "k";
const char* kCallOverLinesLua =
    "local t0 = os.clock()\n"
    "local function f(n)\n"
    "  if n < 1 then return 0 end\n"
    "  return -f(n - 1)\n"
    "    - n\n"
    "end\n"
    "local k = 0\n"
    "for i = 1, 2000 do k = k + f(20) end\n"
    "print(os.clock() - t0)\n"
    "print(string.format('%d', k))\n";

// range 1: cold, 0: warm
void BM_LuaCallOverLines(benchmark::State& state)
{
    besideLua(state, kCallOverLines, kCallOverLinesLua, "-20000", true);
}
BENCHMARK(BM_LuaCallOverLines)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
