// DXF import and export of a 200,000-entity drawing beside another DXF library's readfile and
// saveas of the same file (python3-ezdxf), and beside tokenizing the file's bytes alone, which
// is as fast as a reader can be. Each ratio is ours over the other; a cold first run of each
// is timed apart from the warm ones.
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwDxf.h"
#include "plotweaver/PwDxfModel.h"
#include "plotweaver/PwDxfTokens.h"
#include "text/SafeFile.h"

#include <benchmark/benchmark.h>

#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

namespace {

// Must equal the number of elements drawing() adds, because import() compares the loaded count
// with it.
constexpr int kEntities = 200'000;

// Made on first use and shared by all the benchmarks; the folder goes with its files when the
// program ends.
QTemporaryDir& tmp()
{
    static QTemporaryDir d;
    return d;
}

// Mostly lines, then polylines, circles, arcs and Japanese texts on a few layers.
std::unique_ptr<PwDocument> drawing()
{
    auto pw = std::make_unique<PwDocument>();
    pw->UndoCount(0);
    for (int l = 0; l < 8; ++l)
        pw->SetLayerNoInfo(l, QStringLiteral("配管%1").arg(l), false, true, true);
    for (int i = 0; i < kEntities; ++i) {
        // Lays the elements on a grid of 1000 a row, 10 units apart. The division by 1000 is
        // whole, so element 12345 starts at x 3450, y 120.
        const double x = (i % 1000) * 10.0, y = (i / 1000) * 10.0;
        pw->SetLayerNoInfo(i % 8, QStringLiteral("配管%1").arg(i % 8), true, true, true);
        // Of every 20 elements 2 are texts, 3 polylines, 2 circles, 1 an arc and 12 lines. Each
        // pass adds exactly one, which keeps the total at kEntities.
        switch (i % 20) {
        case 0: case 1:
            pw->AddString(1, {x}, {y}, QStringLiteral("口径２０ 仕切弁"));
            break;
        case 2: case 3: case 4:
            pw->AddPoly(5, {x, x + 5, x + 5, x, x + 1}, {y, y, y + 5, y + 5, y + 1});
            break;
        case 5: case 6:
            pw->AddCircle(x, y, 3);
            break;
        case 7:
            pw->AddArc2(x, y, 4, 10, 120);
            break;
        default:
            pw->AddLine(x, y, x + 8, y + 3);
            break;
        }
    }
    return pw;
}

// The first call builds and saves the whole drawing, which is slow; call it before a timed
// stretch, never inside one.
const QString& file()
{
    static const QString p = [] {
        const QString path = tmp().filePath(QStringLiteral("big.dxf"));
        PwDxf::SaveDXFFile(*drawing(), PwDxfSettings(), path);
        return path;
    }();
    return p;
}

using Clock = std::chrono::steady_clock;
double seconds(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// The other library's times: first and second readfile, first and second saveas.
struct Peer {
    // Seconds. They stay 0 when the other library could not be run, and ratio() then leaves its
    // counter out.
    double readCold = 0, readWarm = 0, saveCold = 0, saveWarm = 0;
    bool ok = false;
};
// Runs both reads and both saves in one Python process, once for the whole program, so that the
// second of each pair is a warm one. The caller waits for it, for up to ten minutes.
const Peer& peer()
{
    static const Peer p = [] {
        Peer r;
        QProcess py;
        py.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, time, ezdxf\n"
                                 "def t(f):\n"
                                 "    s = time.perf_counter(); v = f(); return time.perf_counter() - s, v\n"
                                 "r1, d = t(lambda: ezdxf.readfile(sys.argv[1]))\n"
                                 "r2, d = t(lambda: ezdxf.readfile(sys.argv[1]))\n"
                                 "w1, _ = t(lambda: d.saveas(sys.argv[2]))\n"
                                 "w2, _ = t(lambda: d.saveas(sys.argv[2]))\n"
                                 "print(r1, r2, w1, w2)\n"),
                  file(), tmp().filePath(QStringLiteral("peer.dxf"))});
        if (py.waitForFinished(600000) && py.exitCode() == 0) {
            const QList<QByteArray> v = py.readAllStandardOutput().trimmed().split(' ');
            // The script prints four numbers with single spaces between them; other output leaves
            // the result at its zeros.
            if (v.size() == 4) {
                r = {v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble(), true};
            }
        }
        return r;
    }();
    return p;
}

double tokenizeOnce(const QByteArray& b)
{
    const auto t0 = Clock::now();
    // The tokens are read from a view of the caller's bytes, so b has to stay alive and unchanged
    // until the loop ends.
    pwdxf::Tokens t(std::string_view(b.constData(), size_t(b.size())));
    pwdxf::Pair p;
    int64_t n = 0;
    while (t.next(p))
        ++n;
    // Keeps the compiler from dropping the loop, whose count nothing else uses.
    benchmark::DoNotOptimize(n);
    return seconds(t0);
}

// The tokenizing time the other benchmarks divide by, with 0 for not yet measured.
// BM_DxfTokenizeOnly stores its best run here; import() fills in a single run if it comes first.
// BM_DxfReadOnly run alone finds 0 and reports no x_tokenize.
double& tokenizeBest()
{
    static double best = 0;
    return best;
}

void ratio(benchmark::State& state, const char* name, double ours, double theirs)
{
    if (theirs > 0)
        state.counters[name] = ours / theirs;
}

void BM_DxfTokenizeOnly(benchmark::State& state)
{
    QByteArray b;
    ptext::readFile(file(), b);
    double best = 1e9;
    for (auto _ : state) {
        const double s = tokenizeOnce(b);
        // The benchmarks here are registered with manual time, so the seconds given here are what
        // gets reported.
        state.SetIterationTime(s);
        best = std::min(best, s);
    }
    tokenizeBest() = best;
    state.counters["MB"] = double(b.size()) / 1e6;
}

// The reader alone, up to the model the drawing is made from: what the import costs beyond
// tokenizing before the document adds its elements.
void BM_DxfReadOnly(benchmark::State& state)
{
    QByteArray b;
    ptext::readFile(file(), b);
    double best = 1e9;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        pwdxf::Model m;
        QString err;
        benchmark::DoNotOptimize(pwdxf::readModel(std::string_view(b.constData(), size_t(b.size())), m, err));
        // Taken before m goes out of scope, so freeing the model is not counted.
        const double s = seconds(t0);
        state.SetIterationTime(s);
        best = std::min(best, s);
    }
    ratio(state, "x_tokenize", best, tokenizeBest());
}

// cold only chooses which of the other library's times to compare with; the run itself is cold
// through being registered first, with one iteration.
void import(benchmark::State& state, bool cold)
{
    const QString path = file();
    // Fetched before the loop, so that the Python run does not fall between the timed imports.
    const Peer& p = peer();
    if (tokenizeBest() == 0) {
        QByteArray b;
        ptext::readFile(path, b);
        tokenizeBest() = tokenizeOnce(b);
    }
    double best = 1e9, bestRead = 1e9;
    for (auto _ : state) {
        // The limit: the file's bytes read into fresh memory, just before each import.
        state.PauseTiming();
        {
            // The inner block frees these bytes before the import begins.
            QByteArray b;
            const auto r0 = Clock::now();
            ptext::readFile(path, b);
            bestRead = std::min(bestRead, seconds(r0));
        }
        state.ResumeTiming();
        // A fresh document for each pass, made before the clock starts; otherwise the elements
        // would add up and the count below would not match.
        auto pw = std::make_unique<PwDocument>();
        pw->UndoCount(0);
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(PwDxf::LoadDXFFile(*pw, PwDxfSettings(), path));
        const double s = seconds(t0);
        state.SetIterationTime(s);
        best = std::min(best, s);
        // Checked after the time is taken. Each text, polyline, circle, arc and line has to come
        // back as one element.
        if (pw->AllElements().Count() != kEntities)
            state.SkipWithError("the import lost entities");
    }
    ratio(state, "x_raw_read", best, bestRead);
    ratio(state, "x_tokenize", best, tokenizeBest());
    ratio(state, "x_ezdxf_readfile", best, cold ? p.readCold : p.readWarm);
    state.counters["entities"] = kEntities;
}
void BM_DxfImportCold(benchmark::State& state) { import(state, true); }
void BM_DxfImport(benchmark::State& state) { import(state, false); }

void exportRun(benchmark::State& state, bool cold)
{
    const Peer& p = peer();
    // Built once outside the timing, so each pass saves the same document.
    auto pw = drawing();
    // A name of its own, as writing over big.dxf would change the input of the import benchmarks.
    const QString out = tmp().filePath(QStringLiteral("ours.dxf"));
    double best = 1e9;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(PwDxf::SaveDXFFile(*pw, PwDxfSettings(), out));
        const double s = seconds(t0);
        state.SetIterationTime(s);
        best = std::min(best, s);
    }
    ratio(state, "x_ezdxf_saveas", best, cold ? p.saveCold : p.saveWarm);
    state.counters["entities"] = kEntities;
}
void BM_DxfExportCold(benchmark::State& state) { exportRun(state, true); }
void BM_DxfExport(benchmark::State& state) { exportRun(state, false); }

// Cold runs first, each once, before anything warms the codec tables and caches.
BENCHMARK(BM_DxfImportCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DxfExportCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
// Stands before the read and warm import runs because benchmarks run in the order they are
// registered, and both divide by its best time.
BENCHMARK(BM_DxfTokenizeOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DxfReadOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DxfImport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DxfExport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
