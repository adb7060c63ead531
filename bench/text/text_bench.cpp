// Drawing and sheet files of many megabytes go through the codec; ini readers ask hundreds of
// keys of one file.
#include "sys/Profile.h"
#include "text/Cp932.h"
#include "text/TextFile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Appends whole lines until the text holds at least chars characters, so the result can run over
// by less than one line. The reserve covers that overrun and spares reallocation. The line mixes
// ASCII, full-width and half-width characters, so one-byte and two-byte codes are both exercised.
QString sampleText(qsizetype chars)
{
    const QString line = QStringLiteral("L,1,120.500,340.250,給水管ＶＰ２０,①～㈱髙,ｱｲｳ,C:\\データ\\LineDef.Ini\r\n");
    QString s;
    s.reserve(chars + line.size());
    while (s.size() < chars) s += line;
    return s;
}

void Decode(benchmark::State& state)
{
    const QByteArray bytes = ptext::toCp932(sampleText(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ptext::fromCp932(bytes));
    // The range argument counts characters, so throughput is taken from the encoded size, where a
    // full-width character takes two bytes.
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(Decode)->Arg(1 << 20)->Arg(8 << 20);

void Encode(benchmark::State& state)
{
    const QString text = sampleText(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(ptext::toCp932(text));
    // QString holds UTF-16, two bytes per character, so this rate is not on the same base as
    // Decode's.
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(Encode)->Arg(1 << 20)->Arg(8 << 20);

void SplitLines(benchmark::State& state)
{
    const QString text = sampleText(8 << 20);
    for (auto _ : state) benchmark::DoNotOptimize(ptext::splitLines(text));
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(SplitLines);

// Reading every key of a 500-key section one by one, as definition readers do.
void ProfileReadAllKeys(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("LineDef.Ini");
    QStringList lines{"[LineDef]"};
    for (int i = 0; i < 500; ++i) lines << QStringLiteral("Line%1=%1,実線,0.25,1").arg(i);
    ptext::writeLines(file, lines);
    // Runs once, ahead of the timed loop, so passes after the first may profit from what earlier
    // ones cached.
    psys::clearProfileCache();
    for (auto _ : state) {
        for (const QString& k : psys::GetPrivateProfileKeys("LineDef", file))
            benchmark::DoNotOptimize(psys::GetPrivateProfileString("LineDef", k, QString(), file));
    }
    // One item is one key lookup; 500 must match the loop that writes the keys.
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(ProfileReadAllKeys)->Unit(benchmark::kMillisecond);

} // namespace
