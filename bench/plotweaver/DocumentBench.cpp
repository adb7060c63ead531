// Drawing-document timings at the sizes the drawings reach: a million lines, and edits of a
// hundred thousand elements.
#include "plotweaver/PwDocument.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <memory>
#include <numeric>

namespace {

// Short lines spread evenly over a 10 km square (one per 10 x 10 cell), as a large network
// drawing has them.
void fill(PwDocument& pw, int n)
{
    for (int i = 0; i < n; ++i) {
        // Example: i = 1234 gives x = 2340 + 2 and y = 10 + 4, ending at (2343.5, 14.5). The
        // offsets reach at most 6 and 4, so a line never leaves its own cell.
        const double x = (i % 1000) * 10.0 + (i % 7), y = (i / 1000) * 10.0 + (i % 5);
        pw.AddLine(x, y, x + 1.5, y + 0.5);
    }
}

// Built on first use and then shared by the selection benchmarks, which call it before their timed
// loops. Whatever one of them sets on the document stays set for the next.
PwDocument& million()
{
    static std::unique_ptr<PwDocument> doc;
    if (!doc) {
        doc = std::make_unique<PwDocument>();
        fill(*doc, 1000000);
    }
    return *doc;
}

void BM_AddMillionLines(benchmark::State& st)
{
    for (auto _ : st) {
        // Declared inside the loop, so creating and destroying the document count in the time
        // along with the adding.
        PwDocument pw;
        fill(pw, 1000000);
        benchmark::DoNotOptimize(pw.liveCount());
    }
}
BENCHMARK(BM_AddMillionLines)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_WindowSelectInMillion(benchmark::State& st)
{
    PwDocument& pw = million();
    int n = 0;
    for (auto _ : st)
        n = pw.Select(false, 5000, 5000, 5100, 5100);
    st.counters["selected"] = n;
}
BENCHMARK(BM_WindowSelectInMillion)->Unit(benchmark::kMicrosecond);

void BM_PointPickInMillion(benchmark::State& st)
{
    PwDocument& pw = million();
    // Set before the loop because it belongs to the shared document; it is not put back
    // afterwards.
    pw.UnitsPerPixel(0.5);
    int n = 0;
    for (auto _ : st)
        n = pw.Select(false, 5000.75, 5000.25, 5000.75, 5000.25);
    st.counters["picked"] = n;
}
BENCHMARK(BM_PointPickInMillion)->Unit(benchmark::kMicrosecond);

void BM_UndoDelete100k(benchmark::State& st)
{
    for (auto _ : st) {
        st.PauseTiming();
        PwDocument pw;
        fill(pw, 100000);
        pw.BeginCmd();
        std::vector<int> all(100000);
        // Numbers 1 to 100000, one for each line added, counted from 1 and not from 0.
        std::iota(all.begin(), all.end(), 1);
        pw.Delete(int(all.size()), all);
        // With a BeginCmd on either side, the delete is a command apart from the fill, so the
        // timed Undo has just the delete to take back.
        pw.BeginCmd();
        st.ResumeTiming();
        pw.Undo();
        benchmark::DoNotOptimize(pw.liveCount());
    }
}
BENCHMARK(BM_UndoDelete100k)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Delete100k(benchmark::State& st)
{
    for (auto _ : st) {
        st.PauseTiming();
        // A new document each pass, since the delete uses up its lines. It is destroyed with the
        // timer running, so that cost is included.
        PwDocument pw;
        fill(pw, 100000);
        pw.BeginCmd();
        std::vector<int> all(100000);
        std::iota(all.begin(), all.end(), 1);
        st.ResumeTiming();
        pw.Delete(int(all.size()), all);
    }
}
BENCHMARK(BM_Delete100k)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EditCopy100k(benchmark::State& st)
{
    for (auto _ : st) {
        st.PauseTiming();
        // Copying adds elements, so reusing one document would make each pass start from a larger
        // drawing.
        PwDocument pw;
        fill(pw, 100000);
        std::vector<int> all(100000);
        std::iota(all.begin(), all.end(), 1);
        st.ResumeTiming();
        pw.EditCopy(int(all.size()), all, 0, 0, 30, 1, false, 20000, 0);
        benchmark::DoNotOptimize(pw.liveCount());
    }
}
BENCHMARK(BM_EditCopy100k)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
