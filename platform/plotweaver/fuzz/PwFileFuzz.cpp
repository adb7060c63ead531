// libFuzzer target for the native file reader. The checksums are made to fit each input, so
// the fuzzer reaches the record checks behind them instead of stopping at the first CRC.
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <cstring>

namespace {

// Writes one encoded drawing that mixes elements, user areas, a group, a part and a line type, so
// mutation starts from records the reader accepts. The directory is created first because QFile
// would not do it.
void writeSeeds(const QString& dir)
{
    QDir().mkpath(dir);
    PwDocument pw;
    pw.SetUserAreaStr(0, QStringLiteral("Ver-0004"));
    const int poly = pw.AddPoly(3, {0, 10, 5}, {0, 0, 8});
    pw.SetCurrentGroup(QStringLiteral("G"));
    pw.AddString(2, {0, 5}, {0, 5}, QStringLiteral("字"));
    pw.AddLenDim(0, 2, {0, 10}, {0, 0}, 2, {0, 10}, {-3, -3}, QString());
    pw.AddHatchElm(0, 0, 1, {poly});
    pw.ElementByNo(poly).SetUserAreaStr(4, QStringLiteral("ab"));
    pw.AddCircle(1, 1, 1);
    // The part is made from the circle through lastElmNo(), so no other element may be added
    // between AddCircle and this call. The hatch above depends on the polyline in the same way,
    // through its saved number.
    pw.DefPart(1, {pw.lastElmNo()}, 1, {1}, {1}, QStringLiteral("P"));
    pw.AddPart(QStringLiteral("P"), 3, 3, 1, 0, 1, false);
    pw.SetLineTypeDef(14, 2, {3, -1}, QStringLiteral("u"));
    pw.AddLineTypeFigCircle(14, 0, 1, 1, 2);
    QFile f(dir + QStringLiteral("/drawing.bin"));
    if (f.open(QIODevice::WriteOnly))
        f.write(PwFile::encodeDrawing(pw, pwcodec::Kind::Drawing));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static int qargc = 1;
    static char name[] = "pwfuzz";
    static char* qargv[] = {name, nullptr};
    static QCoreApplication app(qargc, qargv);
    if (const char* seeds = std::getenv("PWFUZZ_SEED_DIR"))
        writeSeeds(QString::fromLocal8Bit(seeds));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray b(reinterpret_cast<const char*>(data), qsizetype(size));
    // Inputs shorter than a header are passed on unchanged, which keeps the writes below inside
    // the buffer and still tries the reader on short files.
    if (b.size() >= pwcodec::kHeaderSize) {
        // The QByteArray holds its own copy, so patching it leaves the fuzzer's input untouched,
        // as libFuzzer demands.
        char* p = b.data();
        const uint64_t len = uint64_t(b.size() - pwcodec::kHeaderSize);
        std::memcpy(p + 16, &len, 8);
        const uint32_t crc = pwcodec::crc32(p + pwcodec::kHeaderSize, size_t(len));
        std::memcpy(p + 24, &crc, 4);
        // Has to come last: this checksum covers bytes 0 to 27, which include the length at 16 and
        // the body checksum at 24 that were just written.
        const uint32_t h = pwcodec::crc32(p, 28);
        std::memcpy(p + 28, &h, 4);
    }
    PwDocument pw;
    QString err;
    if (!PwFile::loadDrawingBytes(pw, b, QStringLiteral("f"), &err) && err.isEmpty())
        std::abort();  // a refusal always says why
    return 0;
}
