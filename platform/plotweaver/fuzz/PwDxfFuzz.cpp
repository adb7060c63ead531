// libFuzzer target for the DXF import: any bytes as a DXF file, read into a drawing.
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwDxf.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int qargc = 1;
    static char name[] = "pwdxffuzz";
    static char* qargv[] = {name, nullptr};
    static QCoreApplication app(qargc, qargv);
    if (const char* seeds = std::getenv("PWFUZZ_SEED_DIR")) {
        PwDocument pw;
        pw.SetLayerNoInfo(3, QStringLiteral("配管"), true, true, true);
        pw.AddLine(0, 0, 10, 5);
        pw.AddArc2(0, 0, 5, 10, 200);
        pw.AddEllips(0, 0, 10, 0, 0, 4);
        pw.AddPoly(3, {0, 1, 2}, {0, 1, 0});
        pw.AddString(1, {1}, {1}, QStringLiteral("字"));
        PwDxf::SaveDXFFile(pw, PwDxfSettings(), QString::fromLocal8Bit(seeds) + QStringLiteral("/seed.dxf"));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.dxf"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    f.write(reinterpret_cast<const char*>(data), qint64(size));
    f.close();
    PwDocument pw;
    PwDxfSettings s;
    QString err;
    PwDxf::LoadDXFFile(pw, s, path, &err);
    return 0;
}
