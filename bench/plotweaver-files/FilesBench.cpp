// Native save and load of a large drawing beside a plain read of the same bytes (DXF has its
// own benchmarks in bench/dxf).
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwFile.h"
#include "text/SafeFile.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

namespace {

constexpr int kElements = 1'000'000;

QTemporaryDir& tmp()
{
    static QTemporaryDir d;
    return d;
}

// Mostly lines and polylines on a few layers, every hundredth a text, with a drawing header
// in the drawing's user area as real drawings carry.
std::unique_ptr<PwDocument> bigDrawing(int n)
{
    auto pw = std::make_unique<PwDocument>();
    pw->UndoCount(0);
    pw->SetUserAreaStr(0, QStringLiteral("Ver-0004"));
    pw->SetUserAreaStr(100, QStringLiteral("図面情報"));
    for (int i = 0; i < n; ++i) {
        const double x = (i % 1000) * 10.0, y = (i / 1000) * 10.0;
        pw->SetLayerNoInfo(i % 8, QStringLiteral("L%1").arg(i % 8), true, true, true);
        if (i % 100 == 0)
            pw->AddString(1, {x}, {y}, QStringLiteral("口径２０"));
        else if (i % 10 == 0)
            pw->AddPoly(4, {x, x + 5, x + 5, x}, {y, y, y + 5, y + 5});
        else
            pw->AddLine(x, y, x + 8, y + 3);
    }
    return pw;
}

const QString& savedPath()
{
    static const QString p = [] {
        const QString path = tmp().filePath(QStringLiteral("big.sdr"));
        PwFile::SaveFile(*bigDrawing(kElements), path);
        return path;
    }();
    return p;
}

void BM_NativeSave(benchmark::State& state)
{
    auto pw = bigDrawing(kElements);
    const QString path = tmp().filePath(QStringLiteral("save.sdr"));
    for (auto _ : state)
        benchmark::DoNotOptimize(PwFile::SaveFile(*pw, path));
    state.counters["elements"] = kElements;
}
BENCHMARK(BM_NativeSave)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadBytesOnly(benchmark::State& state)
{
    const QString path = savedPath();
    for (auto _ : state) {
        QByteArray b;
        ptext::readFile(path, b);
        benchmark::DoNotOptimize(b.data());
        state.counters["MB"] = double(b.size()) / 1e6;
    }
}
BENCHMARK(BM_ReadBytesOnly)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_NativeDecodeOnly(benchmark::State& state)
{
    QByteArray b;
    ptext::readFile(savedPath(), b);
    for (auto _ : state) {
        pwfile::Drawing d;
        benchmark::DoNotOptimize(pwfile::decode(b, d).fault);
    }
}
BENCHMARK(BM_NativeDecodeOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_NativeLoad(benchmark::State& state)
{
    const QString path = savedPath();
    for (auto _ : state) {
        state.PauseTiming();
        auto pw = std::make_unique<PwDocument>();
        pw->UndoCount(0);
        state.ResumeTiming();
        benchmark::DoNotOptimize(PwFile::LoadFile(*pw, path));
        state.PauseTiming();
        pw.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NativeLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
