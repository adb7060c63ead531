// libFuzzer target for the SXF import: any bytes as a feature-comment or exchange-structure file.
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwSxf.h"

#include <QCoreApplication>
#include <cstdlib>

// Draws one document and saves it in both syntaxes, seed.sfc and seed.p21, with different
// settings, so the fuzzer has a starting point for each reader.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int qargc = 1;
    static char name[] = "pwsxffuzz";
    static char* qargv[] = {name, nullptr};
    static QCoreApplication app(qargc, qargv);
    if (const char* seeds = std::getenv("PWFUZZ_SEED_DIR")) {
        PwDocument pw;
        pw.SetLayerNoInfo(3, QStringLiteral("配管"), true, true, true);
        pw.AddLine(0, 0, 10, 5);
        pw.AddArc2(0, 0, 5, 10, 200);
        pw.AddEllips(0, 0, 10, 0, 0, 4);
        pw.AddEllipsArc(0, 0, 10, 0, 0, 4, 10, 100);
        pw.AddPoly(3, {0, 1, 2}, {0, 1, 0});
        pw.AddSpline(3, {0, 1, 2}, {0, 1, 0});
        pw.AddPoint(4, 4);
        // The text holds an apostrophe and a single backslash. Both have a special meaning inside
        // exchange-structure strings, so the seeds include escaped text.
        pw.AddString(1, {1}, {1}, QStringLiteral("字'\\a"));
        pw.AddPaintPoly(3, {0, 4, 0}, {0, 0, 4}, 0x123456);
        pw.AddHatchPoly(0, 0, 4, {0, 4, 4, 0}, {0, 0, 4, 4});
        const QString dir = QString::fromLocal8Bit(seeds);
        PwSxf::SaveSXFFileEx(pw, dir + QStringLiteral("/seed.sfc"), 3, -1, 0, 0, 0.01);
        PwSxf::SaveSXFFileEx(pw, dir + QStringLiteral("/seed.p21"), 9, 0, 500, 300, 1);
    }
    return 0;
}

// Parses straight from memory, with no temporary file. The name passed stays in.sfc whatever the
// bytes hold, and a new document for each input keeps one run from affecting the next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PwDocument pw;
    PwSxfSettings s;
    QString err;
    PwSxf::LoadSXFBytes(pw, s, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)),
                        QStringLiteral("in.sfc"), &err);
    return 0;
}
