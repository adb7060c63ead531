// Reading sheet files (.smd) of 1 and 4 MB, against reading the same file's lines alone (the
// limit): a cell of many lines, many cells, many pages. Reading is linear in the file, so the
// ratio to the raw read stays flat as the file grows. The first read of each file is timed cold
// (its pages dropped from the cache beforehand) beside the warm runs. Each page is a sheet
// widget of its own, so pages are kept to a realistic size.
#include "text/Cp932.h"
#include "text/TextFile.h"
#include "vorn150/sheet/GridlibSheet.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

namespace {

enum Shape { LongCell = 0, ManyCells = 1, ManyPages = 2 };

// Lines of about 64 bytes until the file holds `bytes`.
QStringList sheetLines(Shape shape, qint64 bytes)
{
    const QString line = QStringLiteral("給水管 φ20 HIVP 継手込み 単価表より 0123456789abcdef");
    const qint64 perLine = ptext::toCp932(line).size() + 3;
    const int n = int(bytes / perLine) + 1;
    QStringList l{QStringLiteral("[pages]")};
    auto page = [&](int k, int cols, int rows) {
        const QString sec = gridPageSection(k);
        l << QString() << u'[' + sec + u']' << QStringLiteral("size=%1,%2").arg(cols).arg(rows)
          << QString() << u'[' + sec + QStringLiteral("data]") << QStringLiteral("#0,0");
    };
    if (shape == LongCell) {
        l << QStringLiteral("count=1") << QStringLiteral("0=表");
        page(0, 1, 1);
        l << u' ' + line;
        for (int i = 1; i < n; ++i)
            l << u'\\' + line;
    } else if (shape == ManyCells) {
        const int cols = 8, rows = n / cols + 1;
        l << QStringLiteral("count=1") << QStringLiteral("0=表");
        page(0, cols, rows);
        for (int i = 0; i < cols * rows; ++i)
            l << u' ' + line;
    } else {
        // Pages of 8 × 8 cells, the last of each with a further line.
        const int pages = n / 65 + 1;
        l << QStringLiteral("count=%1").arg(pages);
        for (int k = 0; k < pages; ++k)
            l << QStringLiteral("%1=表%1").arg(k);
        for (int k = 0; k < pages; ++k) {
            page(k, 8, 8);
            for (int i = 0; i < 64; ++i)
                l << u' ' + line;
            l << u'\\' + line;
        }
    }
    return l;
}

void dropFromCache(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

double rawRead(const QString& path)
{
    QElapsedTimer t;
    t.start();
    QStringList lines;
    ptext::readLines(path, lines, nullptr, ptext::Encoding::Cp932, true);
    benchmark::DoNotOptimize(lines.size());
    return double(t.nsecsElapsed());
}

double smdRead(const QString& path)
{
    QElapsedTimer t;
    t.start();
    TGridList sheets;
    if (sheets.LoadSmd(path) < 0)
        return -1;
    benchmark::DoNotOptimize(sheets.count);
    return double(t.nsecsElapsed());
}

void BM_SmdRead(benchmark::State& state)
{
    const Shape shape = Shape(state.range(0));
    const qint64 bytes = state.range(1) << 20;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.smd"));
    if (!ptext::writeLines(path, sheetLines(shape, bytes))) {
        state.SkipWithError("cannot write the file");
        return;
    }
    const qint64 size = QFileInfo(path).size();
    dropFromCache(path);
    const double coldRaw = rawRead(path);
    dropFromCache(path);
    const double cold = smdRead(path);
    if (cold < 0) {
        state.SkipWithError("cannot read the file");
        return;
    }
    double warm = 0;
    for (auto _ : state) {
        const double t = smdRead(path);
        state.SetIterationTime(t / 1e9);
        warm += t;
    }
    warm /= double(state.iterations());
    double raw = 0;
    for (int i = 0; i < 3; ++i)
        raw += rawRead(path) / 3;
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["MB"] = double(size) / (1 << 20);
    state.counters["cold_ms"] = cold / 1e6;
    state.counters["cold_x_raw"] = cold / coldRaw;
    state.counters["warm_x_raw"] = warm / raw;
}
BENCHMARK(BM_SmdRead)
    ->ArgsProduct({{LongCell, ManyCells, ManyPages}, {1, 4}})
    ->ArgNames({"shape", "MB"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
