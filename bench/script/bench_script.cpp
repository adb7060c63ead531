// Interpreter speed: a loop of arithmetic and text work, and the time per statement.
#include "vorn150/sheet/Gridlib.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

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
} // namespace
