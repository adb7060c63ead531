// Native save and load of a large drawing beside a plain read of the same bytes (DXF has its
// own benchmarks in bench/dxf).
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwFile.h"
#include "text/SafeFile.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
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
        pwcodec::Drawing d;
        benchmark::DoNotOptimize(pwcodec::decode(b, d).fault);
    }
}
BENCHMARK(BM_NativeDecodeOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

// A plain read of the file into fresh memory, as a load's limit in the same process.
double warmReadMs(const QString& path)
{
    QByteArray b;
    QElapsedTimer t;
    t.start();
    ptext::readFile(path, b);
    benchmark::DoNotOptimize(b.data());
    return double(t.nsecsElapsed()) / 1e6;
}

// Loads in this process after the first (its threads started, the file in the page cache),
// each beside a warm read of the same file just before it.
void BM_NativeLoad(benchmark::State& state)
{
    const QString path = savedPath();
    double loadMs = 0, readMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        readMs += warmReadMs(path);
        auto pw = std::make_unique<PwDocument>();
        pw->UndoCount(0);
        QElapsedTimer t;
        t.start();
        state.ResumeTiming();
        benchmark::DoNotOptimize(PwFile::LoadFile(*pw, path));
        state.PauseTiming();
        loadMs += double(t.nsecsElapsed()) / 1e6;
        pw.reset();
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["load_ms"] = loadMs / n;
    state.counters["warm_read_ms"] = readMs / n;
    state.counters["ratio_to_warm_read"] = readMs > 0 ? loadMs / readMs : 0;
}
BENCHMARK(BM_NativeLoad)->Unit(benchmark::kMillisecond)->Iterations(3);


// A first load in a fresh process beside a plain read of the same bytes in another fresh
// process, with the peak memory of each, as ratios. The probe sits beside this program.
struct Probe {
    bool ok = false;
    double ms = 0;
    double peakMiB = 0;
};

Probe runProbe(const char* what, const QString& path)
{
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/vorn_plotweaver_load_probe"),
            {QString::fromLatin1(what), path});
    Probe r;
    if (!p.waitForFinished(120000))
        return r;
    const QStringList f = QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char(' '));
    if (f.size() >= 3 && f[0] == QLatin1String("1")) {
        r.ok = true;
        r.ms = f[1].toDouble();
        r.peakMiB = f[2].toDouble() / 1024.0;
    }
    return r;
}

// Each iteration is a first load: the probe starts afresh, with the file in the page cache as
// right after it was saved or opened once before.
void BM_FirstLoadFreshProcess(benchmark::State& state)
{
    const QString path = savedPath();
    const double fileMiB = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
    double loadMs = 0, readMs = 0, loadPeak = 0, readPeak = 0;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Probe read = runProbe("read", path);
        state.ResumeTiming();
        const Probe load = runProbe("load", path);
        if (!read.ok || !load.ok) {
            state.SkipWithError("the load probe did not run");
            return;
        }
        loadMs += load.ms;
        readMs += read.ms;
        loadPeak = std::max(loadPeak, load.peakMiB);
        readPeak = std::max(readPeak, read.peakMiB);
        ++n;
    }
    // Limits: the raw read in a fresh process and in this warm one.
    const double warmMs = warmReadMs(path);
    state.counters["load_ms"] = loadMs / n;
    state.counters["raw_read_ms"] = readMs / n;
    state.counters["ratio_to_read"] = readMs > 0 ? loadMs / readMs : 0;
    state.counters["ratio_to_warm_read"] = warmMs > 0 ? loadMs / n / warmMs : 0;
    state.counters["peak_MiB"] = loadPeak;
    state.counters["file_MiB"] = fileMiB;
    state.counters["peak_to_file"] = loadPeak / fileMiB;
}
BENCHMARK(BM_FirstLoadFreshProcess)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
