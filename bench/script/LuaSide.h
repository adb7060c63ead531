#pragma once
// Runs the same work in Lua 5.4 (when installed) so a benchmark can print its ratio beside it.
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace luaside {

// Seconds the Lua script reports for its own work (the best of three runs); 0 without Lua.
// The script must print the seconds it took on its first output line.
inline double seconds(const char* script)
{
    const QString lua = QStandardPaths::findExecutable(QStringLiteral("lua5.4"));
    if (lua.isEmpty())
        return 0;
    QTemporaryFile f;
    if (!f.open())
        return 0;
    f.write(script);
    f.flush();
    double best = 0;
    for (int i = 0; i < 3; ++i) {
        QProcess p;
        p.start(lua, {f.fileName()});
        if (!p.waitForFinished(120000) || p.exitCode() != 0)
            return 0;
        const double s = QString::fromUtf8(p.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).toDouble();
        best = i == 0 ? s : std::min(best, s);
    }
    return best;
}

// Times the body per iteration and prints its ratio to Lua's time for the same work.
template <typename F>
void measure(benchmark::State& state, double luaSeconds, F&& body, bool coldEach = false,
             void (*reset)() = nullptr)
{
    double total = 0;
    for (auto _ : state) {
        if (coldEach && reset) {
            state.PauseTiming();
            reset();
            state.ResumeTiming();
        }
        const auto t0 = std::chrono::steady_clock::now();
        body(state);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    const double per = total / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["ours_ms"] = per * 1000;
    if (luaSeconds > 0) {
        state.counters["lua_ms"] = luaSeconds * 1000;
        state.counters["x_lua"] = per / luaSeconds;
    }
}

} // namespace luaside
