// libFuzzer target for the Jw_cad import: any bytes as a JWW file, read into a drawing, and
// its layer names read on their own.
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwJwc.h"
#include "plotweaver/PwJwcFormat.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

// Serves both the seed and every fuzzed input. The file is closed when f goes out of scope, so its
// bytes are complete on disk before a reader opens the path.
void writeSeed(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

// One record of each kind, a block holding a block, and a dimension.
QByteArray everyKind()
{
    using pwjwc::Rec;
    pwjwc::Drawing d;
    d.layerNames[1][2] = "haikan";
    // Fills the values from the front and leaves the others as Rec sets them. There is no bounds
    // check, so a list must not be longer than the array v.
    auto rec = [](Rec::Kind k, std::initializer_list<double> v, uint32_t n = 0) {
        Rec r;
        r.kind = k;
        size_t i = 0;
        for (double x : v)
            r.v[i++] = x;
        r.n = n;
        return r;
    };
    d.recs.push_back(rec(Rec::Sen, {0, 0, 10, 5}));
    d.recs.push_back(rec(Rec::Enko, {0, 0, 5, 0, 3.1, 0.2, 0.5}, 0));
    d.recs.push_back(rec(Rec::Enko, {0, 0, 5, 0, 6.3, 0, 1}, 1));
    d.recs.push_back(rec(Rec::Ten, {1, 1}));
    // Kept in a variable because the same text record is used twice, on its own and as the second
    // part of the dimension below.
    Rec m = rec(Rec::Moji, {0, 0, 10, 0, 2, 2, 0, 0}, 1);
    m.text = "abc";
    d.recs.push_back(m);
    Rec s = rec(Rec::Solid, {0, 0, 0, 1, 1, 0, 1, 1});
    s.b.penColor = 10;
    d.recs.push_back(s);
    // The last argument is the number of the block placed. This record places block 2, whose only
    // record places block 1, so reading it goes two levels deep before reaching a line.
    d.recs.push_back(rec(Rec::Block, {5, 5, 1, -1, 0.5}, 2));
    Rec dim = rec(Rec::Sunpou, {});
    // Eight parts in a fixed order: a line, its text, two more lines and four points.
    dim.parts = {rec(Rec::Sen, {0, 0, 10, 0}), m, rec(Rec::Sen, {0, 0, 0, 1}), rec(Rec::Sen, {10, 0, 10, 1}),
                 rec(Rec::Ten, {0, 0}), rec(Rec::Ten, {0, 0}), rec(Rec::Ten, {0, 0}), rec(Rec::Ten, {0, 0})};
    d.recs.push_back(dim);
    pwjwc::BlockDef b1, b2;
    b1.number = 1;
    b1.name = "v";
    b1.recs.push_back(rec(Rec::Sen, {0, 0, 1, 0}));
    b2.number = 2;
    b2.name = "w";
    b2.recs.push_back(rec(Rec::Block, {0, 0, 2, 2, 0}, 1));
    d.blocks = {b1, b2};
    return pwjwc::encode(d);
}

} // namespace

// Creates the application and, when PWFUZZ_SEED_DIR is set, writes two seeds. seed.jww passes
// through the export, while kinds.jww is encoded straight from records and so does not depend on
// what the export chooses to write.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int qargc = 1;
    static char name[] = "pwjwcfuzz";
    static char* qargv[] = {name, nullptr};
    static QCoreApplication app(qargc, qargv);
    if (const char* seeds = std::getenv("PWFUZZ_SEED_DIR")) {
        const QString dir = QString::fromLocal8Bit(seeds);
        PwDocument pw;
        pw.SetLayerNoInfo(3, QStringLiteral("配管"), true, true, true);
        pw.AddLine(0, 0, 10, 5);
        pw.AddArc2(0, 0, 5, 10, 200);
        pw.AddEllips(0, 0, 10, 0, 0, 4);
        pw.AddPoint(2, 2);
        pw.AddString(1, {1}, {1}, QStringLiteral("字"));
        pw.AddPaintPoly(3, {0, 1, 2}, {0, 1, 0}, 0x00FF00);
        PwJwc::SaveJWCFile(pw, PwJwcSettings(), dir + QStringLiteral("/seed.jww"));
        writeSeed(dir + QStringLiteral("/kinds.jww"), everyKind());
    }
    return 0;
}

// Puts the input in a file because both readers take a path. The layer names are read even when
// the load has failed, since that call parses the file by itself and has to cope with the same
// bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.jww"));
    writeSeed(path, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    PwDocument pw;
    PwJwcSettings s;
    QString err, skipped;
    PwJwc::LoadJWCFile(pw, s, path, &err, &skipped);
    QStringList names;
    PwJwc::GetJWCLayerName(true, path, names, &err);
    return 0;
}
