// A drawing of many elements: adding them, building the index and finding each by number.
#include "vorn150/element/Draw_part.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Elements spread over a few layers, most on the first, as drawings usually are.
void fill(DRAW2& d, int n)
{
    LINE l;
    for (int i = 0; i < n; ++i) {
        l.sX = i;
        l.eX = i + 1;
        // Nine of ten elements go to layer 0. Every tenth moves through layers 0 to 4: element 10
        // goes to layer 1, 40 to layer 4 and 50 back to layer 0.
        l.layer = (i % 10 == 0) ? (i / 10) % 5 : 0;
        d.addline(l, elmLine);
    }
}

void BM_AddElements(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        // The drawing is created and destroyed inside the timed loop, so the cost per element
        // includes both.
        auto d = std::make_unique<DRAW2>();
        fill(*d, n);
        benchmark::DoNotOptimize(d->lines.count);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AddElements)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_AddAndIndex(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        auto d = std::make_unique<DRAW2>();
        fill(*d, n);
        d->updateindex();
        benchmark::DoNotOptimize(d->elements.count);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AddAndIndex)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_FindEachByNumber(benchmark::State& state)
{
    const int n = int(state.range(0));
    DRAW2 d;
    fill(d, n);
    d.updateindex();
    // Called before the loop so that building the table stays out of the timing.
    d.findelm(1);   // the number table is built on first use
    for (auto _ : state) {
        long sum = 0;
        // Numbers run from 1, not 0, and the result is used without a null check, so every number
        // up to n has to exist.
        for (int k = 1; k <= n; ++k)
            sum += d.findelm(unsigned(k))->layer;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FindEachByNumber)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_DeleteTenthAndRebuild(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        // Deleting uses the drawing up, so each pass needs a full one; pausing the clock keeps
        // filling and first indexing out of the result.
        state.PauseTiming();
        auto d = std::make_unique<DRAW2>();
        fill(*d, n);
        d->updateindex();
        state.ResumeTiming();
        // Takes numbers 1, 11, 21 and so on: 100,000 of 1,000,000.
        for (int k = 1; k <= n; k += 10)
            d->deleteelm(k);
        d->updateindex();
        benchmark::DoNotOptimize(d->elements.count);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DeleteTenthAndRebuild)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
