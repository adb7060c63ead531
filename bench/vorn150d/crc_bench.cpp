// Drawing and sheet files of several megabytes are checksummed whole.
#include "vorn150d/Crc.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The product alone would repeat every 256 bytes; the shifted index changes the pattern every 128.
// For i = 128 the low byte of the product is 128, and XOR with 1 gives 129.
QByteArray sample(qsizetype n)
{
    QByteArray b(n, '\0');
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char((i * 131) ^ (i >> 7));
    return b;
}

void Buffer(benchmark::State& state)
{
    const QByteArray b = sample(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Crc::crc32(0, b.constData(), size_t(b.size())));
    state.SetBytesProcessed(state.iterations() * b.size());
}
BENCHMARK(Buffer)->Arg(64 << 10)->Arg(8 << 20);

void File(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("drawing.sdr");
    QFile f(path);
    // After SkipWithError the function must return without running the loop.
    if (!f.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write sample");
        return;
    }
    const QByteArray b = sample(state.range(0));
    f.write(b);
    // Closing writes out what QFile still buffers, so the checksum reads the complete sample from
    // disk.
    f.close();
    for (auto _ : state)
        benchmark::DoNotOptimize(Crc::crc32file(path));
    state.SetBytesProcessed(state.iterations() * b.size());
}
BENCHMARK(File)->Arg(8 << 20);

} // namespace
