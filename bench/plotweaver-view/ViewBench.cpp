// Drawing speed of the widget: a full redraw of a large mixed drawing, and one frame of a
// rubber band over the cached picture of it (what each mouse move costs while a command runs).
#include "plotweaver/Plotweaver.h"

#include <QApplication>
#include <QMouseEvent>
#include <QElapsedTimer>
#include <QPainter>
#include <array>
#include <benchmark/benchmark.h>
#include <random>
#include <ctime>

namespace {


// 100,000 elements of every common kind over a 10 km x 6 km area.
Plotweaver& drawing()
{
    static Plotweaver* pw = [] {
        auto* w = new Plotweaver;
        w->resize(1920, 1080);
        PwDocument& d = w->Doc();
        w->SetDrawArea(0, 0, 10000, 6000, 1.0);
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> X(0, 10000), Y(0, 6000), S(2, 60);
        d.TextHeight2(8);
        d.TextWidth2(8);
        for (int i = 0; i < 100000; ++i) {
            const double x = X(rng), y = Y(rng), s = S(rng);
            d.LineColor(i % 16);
            d.LineType(i % 7 == 0 ? 1 + i % 12 : 0);
            d.LineWidth(1 + i % 3);
            switch (i % 20) {
            case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7:
                d.AddLine(x, y, x + s, y + s / 2);
                break;
            case 8: case 9:
                d.AddPoly(4, {x, x + s, x + s, x}, {y, y, y + s, y + s / 3});
                break;
            case 10: case 11:
                d.AddCircle(x, y, s / 2);
                break;
            case 12: case 13:
                d.AddArc2(x, y, s / 2, 10, 200);
                break;
            case 14: case 15:
                d.AddString(1, {x}, {y}, QStringLiteral("給水管φ20"));
                break;
            case 16:
                d.AddPoint(x, y);
                break;
            case 17:
                d.AddPaintPoly(3, {x, x + s, x}, {y, y, y + s}, 0x406080);
                break;
            case 18:
                d.AddEllips(x, y, x + s, y, x, y + s / 3);
                break;
            default:
                d.AddLenDim(1, 2, {x, x + s}, {y, y}, 1, {x}, {y + 10}, QString());
                break;
            }
        }
        w->ZoomFit();
        return w;
    }();
    return *pw;
}

void BM_FullRedraw(benchmark::State& st)
{
    Plotweaver& pw = drawing();
    pw.ZoomFit();
    QImage img(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : st) {
        QPainter p(&img);
        pw.renderTo(p, pw.view(), false);
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

// The same drawing zoomed to a street: the index keeps the off-screen elements out.
void BM_ZoomedRedraw(benchmark::State& st)
{
    Plotweaver& pw = drawing();
    pw.SetViewArea(4000, 2500, 4600, 2840);
    QImage img(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : st) {
        QPainter p(&img);
        pw.renderTo(p, pw.view(), false);
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
    pw.ZoomFit();
}
BENCHMARK(BM_ZoomedRedraw)->Unit(benchmark::kMillisecond);

// One mouse move with a window band running: the drawing comes from the cache.
void BM_RubberBandFrame(benchmark::State& st)
{
    Plotweaver& pw = drawing();
    pw.ZoomFit();
    pw.SetFixedPoint(1, 1000, 1000);
    pw.SetRubber(7);
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    pw.render(&frame);  // fills the cache once
    int i = 0;
    for (auto _ : st) {
        ++i;
        const QPointF at(400 + (i % 800), 300 + (i % 400));
        QMouseEvent e(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&pw, &e);
        pw.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
    pw.ResetRubber();
}
BENCHMARK(BM_RubberBandFrame)->Unit(benchmark::kMillisecond);

// A pan step at the fitted view: the picture moves and only the uncovered strips are drawn.
void BM_PanFrame(benchmark::State& st)
{
    Plotweaver& pw = drawing();
    pw.ZoomFit();
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    pw.render(&frame);
    double x1, y1, x2, y2;
    pw.GetViewArea(x1, y1, x2, y2);
    const double step = (x2 - x1) / 1920 * 8;  // eight pixels a frame
    int i = 0;
    for (auto _ : st) {
        const double d = (i++ % 2 ? -1 : 1) * step;
        pw.GetViewArea(x1, y1, x2, y2);
        pw.SetViewArea(x1 + d, y1, x2 + d, y2);
        pw.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_PanFrame)->Unit(benchmark::kMillisecond);


// 100,000 plain lines of a few colours and widths at 1920x1080, beside the limit: plain QPainter
// drawing the same lines, mapped the same way, one drawLine call each. Printed as a ratio.
struct LinesCase {
    Plotweaver* pw = nullptr;
    std::vector<QLineF> px;   // the same lines in window pixels
    std::vector<QPen> pens;
};

LinesCase& lines()
{
    static LinesCase c = [] {
        LinesCase r;
        r.pw = new Plotweaver;
        r.pw->resize(1920, 1080);
        PwDocument& d = r.pw->Doc();
        r.pw->SetDrawArea(0, 0, 10000, 6000, 1.0);
        std::mt19937 rng(11);
        std::uniform_real_distribution<double> X(0, 10000), Y(0, 6000), S(2, 60);
        std::vector<std::array<double, 4>> g;
        for (int i = 0; i < 100000; ++i) {
            const double x = X(rng), y = Y(rng), s = S(rng);
            d.LineColor(i % 16);
            d.LineWidth(1 + (i / 7) % 3);
            d.AddLine(x, y, x + s, y + s / 2);
            g.push_back({x, y, x + s, y + s / 2});
        }
        r.pw->ZoomFit();
        const PwView& v = r.pw->view();
        for (int i = 0; i < int(g.size()); ++i) {
            r.px.emplace_back(v.toPixel(QPointF(g[size_t(i)][0], g[size_t(i)][1])),
                              v.toPixel(QPointF(g[size_t(i)][2], g[size_t(i)][3])));
            QPen pen(QColor::fromHsv((i % 16) * 20, 200, 255), 1 + (i / 7) % 3);
            pen.setCapStyle(Qt::FlatCap);
            r.pens.push_back(pen);
        }
        return r;
    }();
    return c;
}

double plainQPainterMs(int reps)
{
    LinesCase& c = lines();
    QImage img(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    double best = 1e9;
    for (int k = 0; k < reps; ++k) {
        QElapsedTimer t;
        t.start();
        img.fill(Qt::black);
        QPainter p(&img);
        for (size_t i = 0; i < c.px.size(); ++i) {
            p.setPen(c.pens[i]);
            p.drawLine(c.px[i]);
        }
        p.end();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

void BM_PlainQPainterLines(benchmark::State& st)
{
    LinesCase& c = lines();
    QImage img(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : st) {
        img.fill(Qt::black);
        QPainter p(&img);
        for (size_t i = 0; i < c.px.size(); ++i) {
            p.setPen(c.pens[i]);
            p.drawLine(c.px[i]);
        }
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_PlainQPainterLines)->Unit(benchmark::kMillisecond);

void BM_LinesRedraw(benchmark::State& st)
{
    LinesCase& c = lines();
    QImage img(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    // The first redraw after the drawing was made, then warm ones.
    QElapsedTimer cold;
    cold.start();
    {
        QPainter p(&img);
        c.pw->renderTo(p, c.pw->view(), false);
    }
    st.counters["cold_ms"] = cold.nsecsElapsed() / 1e6;
    double total = 0;
    int n = 0;
    timespec c0, c1;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c0);
    for (auto _ : st) {
        QElapsedTimer t;
        t.start();
        QPainter p(&img);
        c.pw->renderTo(p, c.pw->view(), false);
        p.end();
        benchmark::DoNotOptimize(img.constBits());
        total += t.nsecsElapsed() / 1e6;
        ++n;
    }
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c1);
    st.counters["all_threads_cpu_ms"] = n ? ((c1.tv_sec - c0.tv_sec) * 1e3 + (c1.tv_nsec - c0.tv_nsec) / 1e6) / n : 0;
    // The limit measured in the same run, so machine load falls on both alike.
    const double limit = plainQPainterMs(3);
    st.counters["plain_qpainter_ms"] = limit;
    st.counters["ratio_to_plain"] = n ? (total / n) / limit : 0;
}
BENCHMARK(BM_LinesRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
