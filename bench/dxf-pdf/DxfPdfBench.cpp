// A DXF file of 100,000 lines turned into a PDF page (imported, then printed through the
// control), beside its limit in the same run: the same lines drawn by plain QPainter into a
// PDF of the same page, one call each, and the file's bytes read. A cold first run is timed
// apart from the warm ones.
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwDxf.h"
#include "text/SafeFile.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

namespace {

constexpr int kLines = 100'000;
constexpr double kWidth = 10'010, kHeight = 1'010;  // the drawing's extent

QTemporaryDir& tmp()
{
    static QTemporaryDir d;
    return d;
}

QLineF lineAt(int i)
{
    const double x = (i % 1000) * 10.0, y = (i / 1000) * 10.0;
    return {x, y, x + 8, y + 3};
}

const QString& file()
{
    static const QString p = [] {
        PwDocument pw;
        pw.UndoCount(0);
        for (int i = 0; i < kLines; ++i) {
            pw.SetLayerNoInfo(i % 8, QStringLiteral("配管%1").arg(i % 8), true, true, true);
            const QLineF l = lineAt(i);
            pw.AddLine(l.x1(), l.y1(), l.x2(), l.y2());
        }
        const QString path = tmp().filePath(QStringLiteral("lines.dxf"));
        PwDxf::SaveDXFFile(pw, PwDxfSettings(), path);
        return path;
    }();
    return p;
}

using Clock = std::chrono::steady_clock;
double seconds(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

void page(QPdfWriter& w)
{
    w.setPageSize(QPageSize(QPageSize::A3));
    w.setPageOrientation(QPageLayout::Landscape);
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    w.setResolution(600);
}

constexpr double kScale = 420.0 / kWidth;  // paper mm per drawing unit

// Ours: the file imported into a control and printed onto one page.
double convert(const QString& out)
{
    const auto t0 = Clock::now();
    Plotweaver pw;
    pw.Doc().UndoCount(0);
    if (!PwDxf::LoadDXFFile(pw.Doc(), PwDxfSettings(), file()))
        return -1;
    QPdfWriter w(out);
    page(w);
    if (!pw.PrintOut(&w, 0, 0, kScale))
        return -1;
    return seconds(t0);
}

// The limit: the same lines, one call each, with the same pen, onto the same page.
double plainPdf(const QString& out)
{
    const auto t0 = Clock::now();
    QPdfWriter w(out);
    page(w);
    QPainter p(&w);
    const double dotsPerUnit = kScale * w.resolution() / 25.4;
    p.translate(0, w.height());
    p.scale(dotsPerUnit, -dotsPerUnit);
    QPen pen(Qt::black, 0);
    p.setPen(pen);
    for (int i = 0; i < kLines; ++i)
        p.drawLine(lineAt(i));
    p.end();
    return seconds(t0);
}

double rawRead()
{
    QByteArray b;
    const auto t0 = Clock::now();
    ptext::readFile(file(), b);
    benchmark::DoNotOptimize(b.data());
    return seconds(t0);
}

void run(benchmark::State& state)
{
    const QString ours = tmp().filePath(QStringLiteral("ours.pdf")), plain = tmp().filePath(QStringLiteral("plain.pdf"));
    double best = 1e9, bestPlain = 1e9, bestRead = 1e9;
    for (auto _ : state) {
        const double s = convert(ours);
        if (s < 0) {
            state.SkipWithError("the conversion failed");
            return;
        }
        state.SetIterationTime(s);
        best = std::min(best, s);
        bestPlain = std::min(bestPlain, plainPdf(plain));
        bestRead = std::min(bestRead, rawRead());
    }
    state.counters["plain_qpainter_ms"] = bestPlain * 1e3;
    state.counters["x_plain_qpainter"] = best / bestPlain;
    state.counters["x_raw_read"] = best / bestRead;
    state.counters["pdf_KiB"] = double(QFileInfo(ours).size()) / 1024;
    state.counters["plain_pdf_KiB"] = double(QFileInfo(plain).size()) / 1024;
}

void BM_DxfToPdfCold(benchmark::State& state) { run(state); }
void BM_DxfToPdf(benchmark::State& state) { run(state); }

BENCHMARK(BM_DxfToPdfCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DxfToPdf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
