// Speed of the drawing files and of the transfer into the drawing control, on a sheet-sized
// drawing of 20,000 mixed elements on a handful of layers.
#include "vorn150/drawfile/Drawmain.h"

#include "plotweaver/PwDocument.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

namespace {

// Creates the application on the first call and never deletes it. argc and argv are static because
// QApplication keeps referring to them for as long as it lives, and the platform variable must be
// set before the constructor reads it.
QApplication* app()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QApplication* a = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return a;
}

// The benchmarks share this one drawing, built on first use, so none of them may change it.
DRAW2& drawing()
{
    app();
    static DRAW2* d = [] {
        auto* dr = new DRAW2;
        for (const char* name : {"配管", "注記層１", "図面枠", "下書線層"}) {
            TLAYER t;
            t.name = QString::fromUtf8(name);
            dr->layadd(&t);
        }
        // The fixed seed gives the same coordinates on every run, which keeps timings comparable.
        std::mt19937 rng(11);
        std::uniform_real_distribution<double> X(0, 297), Y(0, 210), S(1, 30);
        for (int i = 0; i < 20000; ++i) {
            // The kind follows i % 4 and the layer i % 5. As 4 and 5 share no factor, every kind
            // lands on every layer, 1000 elements per pairing.
            const int layer = i % 5;
            switch (i % 4) {
            case 0: {
                LINE l;
                l.sX = X(rng);
                l.sY = Y(rng);
                l.eX = X(rng);
                l.eY = Y(rng);
                l.layer = layer;
                // Here i is a multiple of 4, so the colours are 0, 4, 8 and 12.
                l.attr.線色 = i % 16;
                dr->addline(l, elmLine);
                break;
            }
            case 1: {
                ARC a;
                a.X = X(rng);
                a.Y = Y(rng);
                a.半径X = S(rng);
                a.半径Y = i % 8 ? a.半径X : S(rng);
                a.終点角度 = i % 3 ? 1.5 : 0;
                a.layer = layer;
                dr->addarc(a, elmArc);
                break;
            }
            case 2: {
                POLYLINE p;
                for (int k = 0; k < 6; ++k)
                    p.構成点.add(DPoint(X(rng), Y(rng)));
                p.layer = layer;
                // In this case i % 8 is 2 or 6, so curves and plain polylines alternate.
                dr->addpolyline(p, i % 8 == 2 ? elmCurve : elmPolyline);
                break;
            }
            default: {
                TEXTBOX t;
                t.文字列 = QStringLiteral("給水管 φ%1").arg(i % 50);
                t.X = X(rng);
                t.Y = Y(rng);
                t.サイズ = 2.5 + i % 3;
                t.layer = layer;
                dr->addtext(t, elmText);
                break;
            }
            }
        }
        // Called once after the last element, not once per element.
        dr->update();
        return dr;
    }();
    return *d;
}

void BM_CsvSave(benchmark::State& state)
{
    DRAW2& d = drawing();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.sfi"));
    // Each pass writes to the same path, so the time includes replacing the file of the pass
    // before.
    for (auto _ : state)
        benchmark::DoNotOptimize(draw_save(&d, path));
}
BENCHMARK(BM_CsvSave)->Unit(benchmark::kMillisecond);

void BM_KeywordSave(benchmark::State& state)
{
    DRAW2& d = drawing();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.sfi"));
    for (auto _ : state)
        benchmark::DoNotOptimize(draw_saveh(&d, path));
}
BENCHMARK(BM_KeywordSave)->Unit(benchmark::kMillisecond);

void BM_KeywordRead(benchmark::State& state)
{
    DRAW2& d = drawing();
    QStringList list;
    // Builds the text in memory outside the timed loop: an opening line at level 0, the elements
    // and the closing line at level 1. The loop then measures parsing without disk access.
    draw_writeline(list, 0, QStringLiteral("object draw"));
    for (int i = 0; i < d.elements.count; ++i)
        draw_writeelm(d.elements[i], list, 1);
    draw_writeline(list, 1, QStringLiteral("end"));
    for (auto _ : state) {
        // A new drawing for each pass keeps elements from piling up; creating and destroying it is
        // part of the time.
        DRAW2 r;
        int index = 0;
        draw_readelm(&r, list, index, 0);
        benchmark::DoNotOptimize(r.elements.count);
    }
}
BENCHMARK(BM_KeywordRead)->Unit(benchmark::kMillisecond);

void BM_PushIntoControl(benchmark::State& state)
{
    DRAW2& d = drawing();
    for (auto _ : state) {
        // A fresh document per pass, so no pass starts with the elements of the one before.
        PwDocument pw;
        benchmark::DoNotOptimize(draw_save_pw(&d, &pw, QString()));
    }
}
BENCHMARK(BM_PushIntoControl)->Unit(benchmark::kMillisecond);

} // namespace
