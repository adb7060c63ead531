// Painting a drawing of many lines into an off-screen bitmap, against plain QPainter drawing the
// same pixel lines (the limit); the ratio is printed beside each run. Cold: a drawing painted
// the first time; warm: painted again.
#include "vorn150/element/Draw_part.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int kLines = 100000;

std::unique_ptr<DRAW2> makeDrawing()
{
    auto d = std::make_unique<DRAW2>();
    LINE l;
    for (int i = 0; i < kLines; ++i) {
        l.sX = (i * 7) % 290;
        l.sY = (i * 13) % 200;
        l.eX = l.sX + 5;
        l.eY = l.sY + 3;
        d->addline(l, elmLine);
    }
    d->update();
    return d;
}

void show(DRAW2& d, QImage& img)
{
    d.set_offscr(&img);
    d.set_viewpos(TVertex(0, 0, 4));
    d.setview();
}

// Seconds plain QPainter takes for the same pixel lines.
double plainSeconds(DRAW2& d, QImage& img)
{
    std::vector<QLine> lines;
    lines.reserve(std::size_t(kLines));
    for (int i = 0; i < d.lines.count; ++i) {
        int x1, y1, x2, y2;
        d.viewpos(x1, y1, d.lines[i].sX, d.lines[i].sY);
        d.viewpos(x2, y2, d.lines[i].eX, d.lines[i].eY);
        lines.emplace_back(x1, y1, x2, y2);
    }
    const auto t0 = std::chrono::steady_clock::now();
    QPainter p(&img);
    for (const QLine& l : lines) {
        p.setPen(QPen(Qt::black, 0));
        p.drawLine(l);
    }
    p.end();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void run(benchmark::State& state, bool cold)
{
    QImage img(1200, 900, QImage::Format_RGB32);
    auto d = makeDrawing();
    show(*d, img);
    const double limit = plainSeconds(*d, img);
    double spent = 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            d = makeDrawing();
            show(*d, img);
            state.ResumeTiming();
        }
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(d->drawdraw(&img));
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["x_QPainter"] = spent / double(state.iterations()) / limit;
    state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_PaintLinesCold(benchmark::State& state) { run(state, true); }
void BM_PaintLinesWarm(benchmark::State& state) { run(state, false); }
BENCHMARK(BM_PaintLinesCold)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PaintLinesWarm)->Unit(benchmark::kMillisecond);

} // namespace
