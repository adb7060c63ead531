// A stand-in for the outside DWG converter, called as
//   <input folder> <output folder> ACAD2000 <DXF|DWG> 0 1 <*.DWG|*.DXF>
// (the converter takes other versions and flags; the suite sends only these). It checks the
// seven arguments and, for every file of the input folder that matches the filter
// (letter case free), writes a file of the other kind to the output folder. Its "DWG" is the DXF
// text itself, so a drawing exported and read back arrives whole; an input that is no DXF text
// (a real DWG) gives a small drawing of one line. Bad arguments: a message on stderr, code 2,
// no output.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

int usage(const char* why)
{
    std::fprintf(stderr, "converter stub: %s\n", why);
    return 2;
}

const char kOneLine[] =
    "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\nENDSEC\n"
    "  0\nSECTION\n  2\nENTITIES\n"
    "  0\nLINE\n  8\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n100.0\n 21\n50.0\n 31\n0.0\n"
    "  0\nENDSEC\n  0\nEOF\n";

bool isDxfText(const QByteArray& data)
{
    const QList<QByteArray> lines = data.left(256).split('\n');
    return lines.size() >= 2 && lines[0].trimmed() == "0" && lines[1].trimmed() == "SECTION";
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments().mid(1);
    if (a.size() != 7) return usage("seven arguments expected");
    const QString in = a[0], out = a[1], version = a[2], kind = a[3].toUpper(), filter = a[6];
    if (!QFileInfo(in).isDir()) return usage("input folder missing");
    if (!QFileInfo(out).isDir()) return usage("output folder missing");
    if (version != "ACAD2000") return usage("version must be ACAD2000");
    if (kind != "DXF" && kind != "DWG") return usage("output kind must be DXF or DWG");
    if (a[4] != "0" || a[5] != "1") return usage("no recursion (0) and auditing (1) expected");
    const QString from = kind == "DXF" ? "dwg" : "dxf";
    if (filter.compare("*." + from, Qt::CaseInsensitive) != 0) return usage("filter does not match the kind");

    const QDir dir(in);
    for (const QFileInfo& fi : dir.entryInfoList({"*"}, QDir::Files)) {
        if (fi.suffix().compare(from, Qt::CaseInsensitive) != 0) continue;
        QFile src(fi.absoluteFilePath());
        if (!src.open(QIODevice::ReadOnly)) return usage("cannot read input");
        QByteArray data = src.readAll();
        if (kind == "DXF" && !isDxfText(data)) data = kOneLine;
        QFile dst(QDir(out).filePath(fi.completeBaseName() + '.' + kind.toLower()));
        if (!dst.open(QIODevice::WriteOnly | QIODevice::Truncate) || dst.write(data) != data.size())
            return usage("cannot write output");
    }
    return 0;
}
