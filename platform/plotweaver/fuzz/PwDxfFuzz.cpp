// libFuzzer target for the DXF import: any bytes as a DXF file (ASCII or binary), read into a
// drawing, and what was read written out again.
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwDxf.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

// Entities the export does not write, so that the fuzzer starts from each of them.
const char* const kSeeds[] = {
    "  0\nSECTION\n  2\nENTITIES\n  0\nSPLINE\n 70\n8\n 71\n3\n 72\n8\n 73\n4\n 74\n0\n"
    " 40\n0\n 40\n0\n 40\n0\n 40\n0\n 40\n1\n 40\n1\n 40\n1\n 40\n1\n"
    " 10\n0\n 20\n0\n 10\n1\n 20\n2\n 10\n3\n 20\n2\n 10\n4\n 20\n0\n  0\nENDSEC\n  0\nEOF\n",
    "  0\nSECTION\n  2\nENTITIES\n  0\nHATCH\n  2\nANSI31\n 70\n0\n 91\n2\n 92\n1\n 93\n2\n"
    " 72\n1\n 10\n0\n 20\n0\n 11\n10\n 21\n0\n 72\n2\n 10\n5\n 20\n0\n 40\n5\n 50\n0\n 51\n180\n 73\n1\n 97\n0\n"
    " 92\n2\n 72\n1\n 73\n1\n 93\n3\n 10\n4\n 20\n1\n 42\n0.5\n 10\n6\n 20\n1\n 42\n0\n 10\n5\n 20\n2\n 42\n0\n 97\n0\n"
    " 75\n1\n 76\n1\n 52\n45\n 41\n2\n 77\n0\n 78\n1\n 53\n45\n 43\n0\n 44\n0\n 45\n0\n 46\n3\n 79\n0\n 98\n0\n"
    "  0\nENDSEC\n  0\nEOF\n",
    "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nB\n 10\n0\n 20\n0\n  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n"
    "  0\nENDBLK\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nINSERT\n  2\nB\n 66\n1\n 10\n5\n 20\n5\n 50\n30\n"
    "  0\nATTRIB\n 10\n5\n 20\n6\n 40\n1\n  1\nV\n  2\nT\n 70\n0\n  0\nSEQEND\n"
    "  0\nPOLYLINE\n 70\n1\n  0\nVERTEX\n 10\n0\n 20\n0\n 42\n1\n  0\nVERTEX\n 10\n4\n 20\n0\n  0\nSEQEND\n"
    "  0\nMTEXT\n 10\n0\n 20\n0\n 40\n2\n 71\n5\n  3\n{\\fA|b0;x}\n  1\nA\\PB\\U+4E2D\n"
    "  0\nDIMENSION\n  2\nB\n 70\n32\n 10\n0\n 20\n5\n 13\n0\n 23\n0\n 14\n10\n 24\n0\n  1\n<>\n"
    "  0\nSOLID\n 10\n0\n 20\n0\n 11\n1\n 21\n0\n 12\n0\n 22\n1\n  0\nIMAGE\n 10\n0\n 20\n0\n 11\n1\n 21\n0\n"
    " 12\n0\n 22\n1\n 13\n4\n 23\n2\n340\n2A\n  0\nENDSEC\n  0\nSECTION\n  2\nOBJECTS\n  0\nIMAGEDEF\n  5\n2A\n"
    "  1\nx.png\n  0\nENDSEC\n  0\nEOF\n",
    // Binary: the sentinel, two-byte codes, 0/SECTION 2/ENTITIES 0/LINE 10 (a real) ...
    "AutoCAD Binary DXF\r\n\x1a",
};

} // namespace

// Runs once before the inputs and creates the one Qt application of the process. When
// PWFUZZ_SEED_DIR is set it also fills that directory: seed.dxf comes from a drawing built through
// the document calls and saved by the export, and seed1.dxf onwards come from kSeeds. Together
// they start the fuzzer both from what the export writes and from what it doesn't.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // QCoreApplication keeps a reference to the count and uses the argument array for its whole
    // life, so both are static like the application itself. The count of 1 covers the name and
    // leaves out the closing null.
    static int qargc = 1;
    static char name[] = "pwdxffuzz";
    static char* qargv[] = {name, nullptr};
    static QCoreApplication app(qargc, qargv);
    if (const char* seeds = std::getenv("PWFUZZ_SEED_DIR")) {
        const QString dir = QString::fromLocal8Bit(seeds);
        PwDocument pw;
        pw.SetLayerNoInfo(3, QStringLiteral("配管"), true, true, true);
        pw.AddLine(0, 0, 10, 5);
        pw.AddArc2(0, 0, 5, 10, 200);
        pw.AddEllips(0, 0, 10, 0, 0, 4);
        pw.AddPoly(3, {0, 1, 2}, {0, 1, 0});
        pw.TextPosition(4);
        pw.AddString(1, {1}, {1}, QStringLiteral("字\r\n二行"));
        pw.AddLenDim(1, 2, {0, 100}, {0, 0}, 1, {50}, {10}, QString());
        pw.SetHatchInfo(QString(), QStringLiteral("ANSI31"), 45, 2);
        pw.AddHatchPoly(0, 0, 4, {200, 300, 300, 200}, {0, 0, 100, 100});
        // The returned number is needed to give the same element a second outline, a square from
        // 25 to 75 lying inside the first one from 0 to 100.
        const int paint = pw.AddPaintPoly(4, {0, 100, 100, 0}, {200, 200, 300, 300}, 0xFF0000);
        pw.EditPaintPoly(paint, 4, {25, 75, 75, 25}, {225, 225, 275, 275});
        PwDxf::SaveDXFFile(pw, PwDxfSettings(), dir + QStringLiteral("/seed.dxf"));
        int n = 0;
        for (const char* s : kSeeds) {
            // QFile does not create a missing directory, so it has to exist beforehand. A seed
            // that cannot be opened is skipped but still uses up its number.
            QFile f(dir + QStringLiteral("/seed%1.dxf").arg(++n));
            if (f.open(QIODevice::WriteOnly)) {
                QByteArray b(s);
                // A C string ends at its first zero byte, and binary DXF is full of them, so the
                // table holds just the sentinel. The zero that closes it and the whole body are
                // appended here.
                if (b.startsWith("AutoCAD Binary")) {
                    b.append('\0');
                    // Group codes go out as two bytes, low byte first: 62 becomes 3E 00. Strings
                    // carry their closing zero, which is what separates them from the next code.
                    auto code = [&](int c) { b.append(char(c & 0xFF)).append(char(c >> 8)); };
                    auto str = [&](const char* v) { b.append(v).append('\0'); };
                    code(0), str("SECTION"), code(2), str("ENTITIES"), code(0), str("LINE");
                    // Each coordinate has the value of its own code, so the line runs from (10,
                    // 20) to (11, 21). The eight bytes of the double are copied in the machine's
                    // own order.
                    for (int c : {10, 20, 11, 21}) {
                        code(c);
                        const double d = c;
                        b.append(reinterpret_cast<const char*>(&d), 8);
                    }
                    // The length is given because the value 3 contains a zero byte; without it
                    // append would stop after the first byte and shift everything that follows.
                    code(62), b.append("\x03\x00", 2);
                    code(0), str("ENDSEC"), code(0), str("EOF");
                }
                f.write(b);
            }
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One directory serves the whole run and is removed at exit. Each input overwrites the same
    // in.dxf, so the files do not pile up.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.dxf"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    f.write(reinterpret_cast<const char*>(data), qint64(size));
    // Closing flushes the buffered bytes. The import opens the file again by its path and would
    // otherwise see a short or empty one.
    f.close();
    PwDocument pw;
    PwDxfSettings s;
    QString err;
    PwDxfNotTaken nt;
    // The export runs only after a successful load that left at least one element number. Its
    // result is ignored: a refusal is a normal outcome here, and only a crash or a sanitizer
    // report counts.
    if (PwDxf::LoadDXFFile(pw, s, path, &err, &nt) && pw.lastElmNo() > 0)
        PwDxf::SaveDXFFile(pw, s, dir.filePath(QStringLiteral("out.dxf")), &err);
    return 0;
}
