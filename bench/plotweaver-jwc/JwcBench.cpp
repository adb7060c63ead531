// Loading a JWW drawing of 100,000 lines beside loading the same drawing from DXF, the limit
// it is held to, as a ratio; the first load of each in the process is shown apart.
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwDxf.h"
#include "plotweaver/PwJwc.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace {

constexpr int kLines = 100'000;

// Writes one drawing to disk in both formats, so the two loaders read the same lines. The
// directory goes when this object does, so it must outlive each load; the benchmark holds it as a
// static.
struct Files {
    QTemporaryDir dir;
    QString jww, dxf;
    bool ok = false;
    Files()
    {
        PwDocument pw;
        pw.UndoCount(0);
        for (int i = 0; i < kLines; ++i) {
            // A thousand lines to a row, 100 rows: i = 1234 starts at x = 2340, y = 10.
            const double x = (i % 1000) * 10.0, y = (i / 1000) * 10.0;
            pw.SetLayerNoInfo(i % 8, QStringLiteral("L%1").arg(i % 8), true, true, true);
            pw.AddLine(x, y, x + 8, y + 3);
        }
        jww = dir.filePath(QStringLiteral("big.jww"));
        dxf = dir.filePath(QStringLiteral("big.dxf"));
        // A failed JWW save skips the DXF save; either failure leaves ok false and the benchmark
        // is skipped with an error.
        ok = PwJwc::SaveJWCFile(pw, PwJwcSettings(), jww) && PwDxf::SaveDXFFile(pw, PwDxfSettings(), dxf);
    }
};

// Gives each load an empty document of its own. Creating it falls before the timer starts, and
// freeing it comes after the result is computed, so neither is in the milliseconds returned.
double timedLoad(const std::function<bool(PwDocument&)>& load)
{
    auto pw = std::make_unique<PwDocument>();
    pw->UndoCount(0);
    QElapsedTimer t;
    t.start();
    benchmark::DoNotOptimize(load(*pw));
    return double(t.nsecsElapsed()) / 1e6;
}

void BM_JwwLoadAgainstDxf(benchmark::State& state)
{
    static Files f;
    if (!f.ok) {
        state.SkipWithError("the drawing could not be written (DXF library missing?)");
        return;
    }
    auto jww = [&](PwDocument& pw) { return PwJwc::LoadJWCFile(pw, PwJwcSettings(), f.jww); };
    auto dxf = [&](PwDocument& pw) { return PwDxf::LoadDXFFile(pw, PwDxfSettings(), f.dxf); };
    // Must run before the loop, while neither loader has been used in this process. Being static,
    // the values survive if the function is entered again.
    static const double firstJww = timedLoad(jww), firstDxf = timedLoad(dxf);
    double jwwMs = 0, dxfMs = 0;
    int n = 0;
    for (auto _ : state) {
        jwwMs += timedLoad(jww);
        // The DXF load is kept out of the benchmark's own time, which reports JWW alone.
        state.PauseTiming();
        dxfMs += timedLoad(dxf);
        ++n;
        state.ResumeTiming();
    }
    state.counters["jww_ms"] = jwwMs / n;
    state.counters["dxf_ms"] = dxfMs / n;
    // Both sums cover the same n passes, so their quotient equals the ratio of the averages.
    state.counters["ratio_to_dxf"] = dxfMs > 0 ? jwwMs / dxfMs : 0;
    state.counters["first_jww_ms"] = firstJww;
    state.counters["first_dxf_ms"] = firstDxf;
    state.counters["first_ratio_to_dxf"] = firstDxf > 0 ? firstJww / firstDxf : 0;
    state.counters["lines"] = kLines;
}
BENCHMARK(BM_JwwLoadAgainstDxf)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
