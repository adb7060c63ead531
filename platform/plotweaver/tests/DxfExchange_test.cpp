/*
 * Tests PwDxf export and import by round trips, by a hand-built sample file, by damaged files and
 * by the ezdxf reader. Most tests fill a PwDocument or write sampleDxf to a temporary folder, save
 * or load it with a PwDxfSettings, and compare layers, types and attributes through countByLayer
 * or seen. The settings object carries the maps for colours, line types, fonts and layers, so the
 * tests run both without and with them. Failed loads must give a reason and leave the drawing as
 * it was.
 */
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwDxf.h"
#include "text/Cp932.h"
#include "text/SafeFile.h"
#include "PwTestUtil.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <map>

namespace {

using Counts = std::map<std::pair<QString, int>, int>;  // (layer name, type) → elements

// The key uses the layer's name, since an import may put a layer under another number than it had
// in the source drawing.
Counts countByLayer(PwDocument& pw)
{
    Counts c;
    auto all = pw.AllElements();
    for (int i = 0; i < all.Count(); ++i) {
        int color, lt, lw, layer;
        double v;
        all.Item(i).GetAttr(color, lt, lw, v, layer);
        QString name;
        bool a, vis, sel;
        pw.GetLayerNoInfo(layer, name, a, vis, sel);
        ++c[{name, all.Item(i).Type()}];
    }
    return c;
}

// One DXF entity for each element: what another reader must count alike.
void fillPlain(PwDocument& pw)
{
    // The first flag makes the layer current, so what follows lands on it: two lines and a circle
    // here, then an arc, a polyline, a point and a text on layer 60.
    pw.SetLayerNoInfo(7, QStringLiteral("配管レイヤ"), true, true, true);
    pw.AddLine(0, 0, 100, 0);
    pw.AddLine(0, 10, 100, 10);
    pw.AddCircle(50, 50, 10);
    pw.SetLayerNoInfo(60, QStringLiteral("下水"), true, true, true);
    pw.AddArc2(0, 0, 20, 10, 80);
    pw.AddPoly(3, {0, 10, 20}, {0, 5, 0});
    pw.AddPoint(3, 4);
    pw.TextHeight2(3.5);
    pw.AddString(1, {10}, {20}, QStringLiteral("口径２０㎜ 仕切弁"));
}

// The temporary folder belongs to the fixture and is deleted with it, so file names can repeat
// between tests.
class DxfExchange : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* n) const { return dir.filePath(QString::fromLatin1(n)); }
};

TEST_F(DxfExchange, WrittenFileReadsBackWithLayersAndJapaneseText)
{
    PwDocument src;
    fillPlain(src);
    PwDxfSettings s;
    QString err;
    ASSERT_TRUE(PwDxf::SaveDXFFile(src, s, path("out.dxf"), &err)) << err.toStdString();
    QByteArray bytes;
    ASSERT_TRUE(ptext::readFile(path("out.dxf"), bytes));
    // Looks at the raw bytes: the text must be stored in CP932 and the header must name that code
    // page, or another reader would decode it wrongly. A round trip alone would not show this.
    EXPECT_TRUE(bytes.contains(ptext::toCp932(QStringLiteral("口径２０㎜ 仕切弁"))));
    EXPECT_TRUE(bytes.contains("ANSI_932"));

    PwDocument back;
    ASSERT_TRUE(PwDxf::LoadDXFFile(back, s, path("out.dxf"), &err)) << err.toStdString();
    EXPECT_EQ(countByLayer(back), countByLayer(src));
    auto all = back.AllElements();
    // The drawing has one text, so these end up holding it; with none found, text stays empty and
    // the comparison fails.
    QString text;
    double x = 0, y = 0;
    for (int i = 0; i < all.Count(); ++i)
        if (all.Item(i).Type() == pw::kText)
            all.Item(i).GetStringData(x, y, text);
    EXPECT_EQ(text, QStringLiteral("口径２０㎜ 仕切弁"));
    EXPECT_DOUBLE_EQ(x, 10);
    EXPECT_DOUBLE_EQ(y, 20);
    // The equal counts above already prove that an arc exists, so the check in the loop cannot be
    // passed over.
    double cx, cy, r, a1, a2;
    for (int i = 0; i < all.Count(); ++i)
        if (all.Item(i).Type() == pw::kArc) {
            ASSERT_TRUE(all.Item(i).GetArcData(cx, cy, r, a1, a2));
            EXPECT_NEAR(r, 20, 1e-9);
            EXPECT_NEAR(a1, 10, 1e-9);
            EXPECT_NEAR(a2, 80, 1e-9);
        }
}

// An older-version file as real ones come: CP932 text, a layer table, a block insert.
QByteArray sampleDxf(const QByteArray& version = "AC1009")
{
    // From version AC1021 on, texts are UTF-8.
    const bool utf8 = version >= "AC1021";
    auto enc = [&](const QString& t) { return utf8 ? t.toUtf8() : ptext::toCp932(t); };
    QByteArray d;
    // DXF is a list of pairs, a group code on one line and its value on the next. Leaving out
    // either line would shift the meaning of everything after it.
    auto pair = [&](int code, const QByteArray& v) { d += QByteArray::number(code) + "\r\n" + v + "\r\n"; };
    pair(0, "SECTION");
    pair(2, "HEADER");
    pair(9, "$ACADVER");
    pair(1, version);
    pair(0, "ENDSEC");
    pair(0, "SECTION");
    pair(2, "TABLES");
    pair(0, "TABLE");
    pair(2, "LAYER");
    pair(70, "2");
    // WALL has colour 3 and DASHED. The line on it below gives neither, so it must take both from
    // here.
    pair(0, "LAYER");
    pair(2, "WALL");
    pair(70, "0");
    pair(62, "3");
    pair(6, "DASHED");
    pair(0, "LAYER");
    pair(2, enc(QStringLiteral("文字")));
    pair(70, "0");
    pair(62, "5");
    pair(6, "CONTINUOUS");
    pair(0, "ENDTAB");
    pair(0, "ENDSEC");
    pair(0, "SECTION");
    pair(2, "BLOCKS");
    pair(0, "BLOCK");
    pair(8, "0");
    pair(2, "VALVE");
    pair(70, "0");
    pair(10, "1.0");
    pair(20, "0.0");
    pair(0, "LINE");
    // An entity on layer 0 inside a block goes to the layer of its INSERT, so this line is
    // expected on WALL.
    pair(8, "0");
    pair(10, "1.0");
    pair(20, "0.0");
    pair(11, "3.0");
    pair(21, "0.0");
    pair(0, "ENDBLK");
    pair(8, "0");
    pair(0, "ENDSEC");
    pair(0, "SECTION");
    pair(2, "ENTITIES");
    pair(0, "LINE");
    pair(8, "WALL");
    pair(370, "35");
    pair(10, "0.0");
    pair(20, "0.0");
    pair(11, "10.0");
    pair(21, "0.0");
    pair(0, "CIRCLE");
    pair(8, enc(QStringLiteral("文字")));
    // A line type given on the entity goes before its layer's CONTINUOUS; the colour is not given
    // and comes from the layer.
    pair(6, "CENTER");
    pair(10, "5.0");
    pair(20, "5.0");
    pair(40, "2.0");
    pair(0, "TEXT");
    pair(8, enc(QStringLiteral("文字")));
    pair(10, "1.0");
    pair(20, "2.0");
    pair(40, "2.5");
    // %%c is DXF's code for the diameter sign and is expected back as φ.
    pair(1, enc(QStringLiteral("仕切弁%%c75")));
    pair(7, "ROMANS");
    pair(0, "INSERT");
    pair(8, "WALL");
    pair(2, "VALVE");
    pair(10, "100.0");
    pair(20, "0.0");
    pair(41, "2.0");
    pair(42, "2.0");
    pair(50, "90.0");
    pair(0, "ENDSEC");
    pair(0, "EOF");
    return d;
}

// A plain copy of what the import tests compare, taken so that the checks need not go through
// element records again.
struct Seen {
    QString layer;
    int type, color, lineType, width;
    std::vector<double> g;
    QString text, font;
    double height;
};

std::vector<Seen> seen(PwDocument& pw)
{
    std::vector<Seen> out;
    auto all = pw.AllElements();
    for (int i = 0; i < all.Count(); ++i) {
        const pw::Elm* e = all.Item(i).rec();
        // Zeroed first, so an element without text attributes has height 0 instead of an undefined
        // value.
        Seen s{};
        bool a, v, sel;
        pw.GetLayerNoInfo(e->attr.layer, s.layer, a, v, sel);
        s.type = e->type;
        s.color = e->attr.color;
        s.lineType = e->attr.lineType;
        s.width = e->attr.lineWidth;
        s.g = e->g;
        s.text = e->ex().text;
        // Only elements that carry text attributes have this pointer set, so it is tested before
        // the font is read.
        if (e->ex().textAttr) {
            s.font = e->ex().textAttr->font;
            s.height = e->ex().textAttr->height2;
        }
        out.push_back(s);
    }
    return out;
}

TEST_F(DxfExchange, ImportMapsColoursLineTypesFontsAndLayers)
{
    QFile f(path("in.dxf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(sampleDxf());
    f.close();

    {
        SCOPED_TRACE("no maps");
        PwDocument pw;
        PwDxfSettings s;
        ASSERT_TRUE(PwDxf::LoadDXFFile(pw, s, path("in.dxf")));
        const auto v = seen(pw);
        ASSERT_EQ(v.size(), 4u);
        EXPECT_EQ(v[0].layer, QStringLiteral("WALL"));
        EXPECT_EQ(v[0].color, 2);      // DXF colour 3 by layer → (3 - 1) mod 16
        EXPECT_EQ(v[0].lineType, 1);   // DASHED by layer
        EXPECT_EQ(v[0].width, 35);     // line weight in hundredths of a millimetre
        EXPECT_EQ(v[1].layer, QStringLiteral("文字"));
        EXPECT_EQ(v[1].lineType, 2);   // CENTER
        EXPECT_EQ(v[2].text, QStringLiteral("仕切弁φ75"));
        EXPECT_DOUBLE_EQ(v[2].height, 2.5);
        // The block's line from its base point (1, 0), doubled and turned by 90° at (100, 0).
        EXPECT_EQ(v[3].layer, QStringLiteral("WALL"));
        ASSERT_EQ(v[3].g.size(), 4u);
        // Less the base point the line is (0, 0)-(2, 0), doubled (0, 0)-(4, 0), turned (0, 0)-(0,
        // 4), and placed (100, 0)-(100, 4).
        EXPECT_NEAR(v[3].g[0], 100, 1e-9);
        EXPECT_NEAR(v[3].g[1], 0, 1e-9);
        EXPECT_NEAR(v[3].g[2], 100, 1e-9);
        EXPECT_NEAR(v[3].g[3], 4, 1e-9);
        EXPECT_EQ(pw.currentAttr().line.layer, 0);  // the current attributes are left as they were
    }
    {
        SCOPED_TRACE("maps");
        PwDocument pw;
        // The target layer is named but not current, so the import has to find it by name.
        pw.SetLayerNoInfo(9, QStringLiteral("DRAWLAYER"), false, true, true);
        PwDxfSettings s;
        // Indexed by DXF colour number, 0 to 256. Layer colour 3 becomes 9 and 5 becomes 11; the
        // map is applied to colours taken from the layer too.
        std::vector<int> colors(257, 0);
        colors[3] = 9;
        colors[5] = 11;
        s.SetDXFImportColor(colors);
        s.SetDXFImportLineType({QStringLiteral("CENTER"), QStringLiteral("DASHED")}, {5, 7});
        s.SetDXFImportFont({QStringLiteral("ROMANS")}, {QStringLiteral("ＭＳ 明朝")});
        // The pattern "*" matches any layer name, so WALL and 文字 both end up on DRAWLAYER.
        s.SetDXFImportLayer(QStringList(256, QStringLiteral("*")), QStringList(256, QStringLiteral("DRAWLAYER")));
        // The factor multiplies text heights: 2.5 * 2 gives the 5.0 checked below.
        s.DXFTextFactor(2.0);
        ASSERT_TRUE(PwDxf::LoadDXFFile(pw, s, path("in.dxf")));
        const auto v = seen(pw);
        ASSERT_EQ(v.size(), 4u);
        for (const Seen& e : v)
            EXPECT_EQ(e.layer, QStringLiteral("DRAWLAYER"));
        EXPECT_EQ(v[0].color, 9);
        EXPECT_EQ(v[0].lineType, 7);
        EXPECT_EQ(v[1].color, 11);
        EXPECT_EQ(v[1].lineType, 5);
        EXPECT_EQ(v[2].font, QStringLiteral("ＭＳ 明朝"));
        EXPECT_DOUBLE_EQ(v[2].height, 5.0);
    }
}

// With every layer named, the figures go to the layer that was current and no name changes.
TEST_F(DxfExchange, NewerFilesCarryTheirTextsInUtf8)
{
    QFile f(path("u.dxf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // AC1027 makes sampleDxf encode layer names and texts as UTF-8; they must come out the same as
    // from the CP932 file.
    f.write(sampleDxf("AC1027"));
    f.close();
    PwDocument pw;
    PwDxfSettings s;
    ASSERT_TRUE(PwDxf::LoadDXFFile(pw, s, path("u.dxf")));
    const auto v = seen(pw);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[1].layer, QStringLiteral("文字"));
    EXPECT_EQ(v[2].text, QStringLiteral("仕切弁φ75"));
}

// A layer without a name counts as free for an import. Here each one has a name and none is WALL
// or 文字, so the figures fall back to layer 5, the one made current, and it must still be current
// afterwards.
TEST_F(DxfExchange, ImportWithoutAFreeLayerUsesTheCurrentOne)
{
    QFile f(path("in.dxf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(sampleDxf());
    f.close();
    PwDocument pw;
    for (int i = 0; i < pw::kLayerCount; ++i)
        pw.SetLayerNoInfo(i, QStringLiteral("L%1").arg(i), i == 5, true, true);
    PwDxfSettings s;
    ASSERT_TRUE(PwDxf::LoadDXFFile(pw, s, path("in.dxf")));
    const auto v = seen(pw);
    ASSERT_EQ(v.size(), 4u);
    for (const Seen& e : v)
        EXPECT_EQ(e.layer, QStringLiteral("L5"));
    EXPECT_EQ(pw.currentAttr().line.layer, 5);
}

TEST_F(DxfExchange, ExportMapsColoursLineTypesFontsAndLayers)
{
    PwDocument src;
    src.SetLayerNoInfo(7, QStringLiteral("配管レイヤ"), true, true, true);
    src.LineColor(4);
    src.LineType(2);
    src.AddLine(0, 0, 1, 1);
    src.TextFont(QStringLiteral("ＭＳ ゴシック"));
    src.AddString(1, {0}, {0}, QStringLiteral("字"));
    PwDxfSettings s;
    // The colour and line type maps are indexed by our own numbers: entry 4 turns colour 4 into
    // 41, and entry 2 below names line type 2 CENTER.
    s.SetDXFExportColor({0, 0, 0, 0, 41});
    s.SetDXFExportLineType({QString(), QString(), QStringLiteral("CENTER")});
    s.SetDXFExportFont({QStringLiteral("ＭＳ ゴシック")}, {QStringLiteral("EXTFONT")});
    s.SetDXFExportLayer({QStringLiteral("配管レイヤ")}, {QStringLiteral("PIPE")});
    ASSERT_TRUE(PwDxf::SaveDXFFile(src, s, path("m.dxf")));
    QByteArray b;
    ASSERT_TRUE(ptext::readFile(path("m.dxf"), b));
    const QList<QByteArray> lines = b.split('\n');
    // Finds the first entity of that name, then steps through its code and value lines two at a
    // time until the next code 0. trimmed() drops the carriage return and any padding; an empty
    // result means the code was not found.
    auto valueAfter = [&](const QByteArray& entity, int code) {
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].trimmed() == "0" && lines[i + 1].trimmed() == entity)
                for (qsizetype j = i + 2; j + 1 < lines.size() && lines[j].trimmed() != "0"; j += 2)
                    if (lines[j].trimmed().toInt() == code)
                        return lines[j + 1].trimmed();
        return QByteArray();
    };
    EXPECT_EQ(valueAfter("LINE", 8), "PIPE");
    EXPECT_EQ(valueAfter("LINE", 62), "41");
    EXPECT_EQ(valueAfter("LINE", 6), "CENTER");
    EXPECT_EQ(valueAfter("TEXT", 7), "EXTFONT");
}

// While exporting, a circle drawn with a figured line type goes out as plain lines; one of a
// plain line type stays a circle.
TEST_F(DxfExchange, ExportLineDecompWritesFiguredLineTypesAsLines)
{
    PwDocument src;
    // Line type 14 gets a circle as a figure on its dash, which makes it a figured type; type 1,
    // used for the second circle, is left plain.
    src.SetLineTypeDef(14, 2, {4, -1}, QStringLiteral("図形付"));
    src.AddLineTypeFigCircle(14, 0, 0, 0, 5);
    src.LineType(14);
    src.AddCircle(0, 0, 10);
    src.LineType(1);
    src.AddCircle(50, 0, 10);
    PwDxfSettings s;
    for (bool decomp : {false, true}) {
        s.ExportLineDecomp(decomp);
        ASSERT_TRUE(PwDxf::SaveDXFFile(src, s, path("d.dxf")));
        PwDocument back;
        ASSERT_TRUE(PwDxf::LoadDXFFile(back, s, path("d.dxf")));
        // Sums over the layers, since only the types matter here. Looking up a type that did not
        // occur gives 0, which the expectation for polylines relies on.
        Counts c;
        for (const auto& [key, n] : countByLayer(back))
            c[{QString(), key.second}] += n;
        EXPECT_EQ(c[std::make_pair(QString(), int(pw::kCircle))], decomp ? 1 : 2) << decomp;
        // The decomposed circle comes back as one polyline, so the split is 1 circle and 1
        // polyline with the option, 2 circles and none without.
        EXPECT_EQ(c[std::make_pair(QString(), int(pw::kPoly))], decomp ? 1 : 0) << decomp;
    }
}

// Covers a file with foreign content and a path that does not exist. Both must set the error text
// and leave the line already in the drawing untouched.
TEST_F(DxfExchange, FilesThatAreNoDxfAreRefused)
{
    QFile f(path("junk.dxf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\x89PNG\r\n\x1a\n not a drawing at all");
    f.close();
    PwDocument pw;
    pw.AddLine(0, 0, 1, 1);
    const QString before = pw.dump();
    PwDxfSettings s;
    for (const char* n : {"junk.dxf", "missing.dxf"}) {
        QString err;
        EXPECT_FALSE(PwDxf::LoadDXFFile(pw, s, path(n), &err)) << n;
        EXPECT_FALSE(err.isEmpty()) << n;
    }
    EXPECT_EQ(dumpDiff(before, pw.dump()), "");
}

// Every line of a real-looking file spoiled or the file cut after it: the load never fails hard
// (the sanitizers watch) and a refusal always says why.
TEST_F(DxfExchange, SpoiledFilesAreReadSafely)
{
    // Splitting at the line feed leaves the carriage return on each line, which is why the
    // replacement values carry their own.
    const QList<QByteArray> lines = sampleDxf().split('\n');
    PwDxfSettings s;
    for (qsizetype i = 0; i < lines.size(); ++i)
        for (const QByteArray& junk : {QByteArray("-1\r"), QByteArray("99999999999\r"), QByteArray("\r"), QByteArray("1e308\r"), QByteArray()}) {
            QList<QByteArray> l = lines;
            // The null array stands for the cut: the first i lines are kept, so i = 0 gives an
            // empty file. The "\r" entry is different, an empty value in a whole file.
            if (junk.isNull())
                l = l.mid(0, i);
            else
                l[i] = junk;
            QFile f(path("bad.dxf"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(l.join('\n'));
            f.close();
            PwDocument pw;
            QString err;
            // A damaged file may still load, for example when the changed value is not used, so
            // only a refusal is checked for its reason.
            if (!PwDxf::LoadDXFFile(pw, s, path("bad.dxf"), &err)) {
                ASSERT_FALSE(err.isEmpty()) << i;
            }
        }
}

// Another DXF reader counts the same entities on the same layers. Debian's python3-ezdxf is
// used when it is installed.
TEST_F(DxfExchange, AnotherReaderCountsTheSameEntitiesPerLayer)
{
    const QString py = QStringLiteral("/usr/bin/python3");
    // A non-zero result covers both a missing interpreter and a missing module; either skips the
    // test.
    if (QProcess::execute(py, {QStringLiteral("-c"), QStringLiteral("import ezdxf")}) != 0) {
        GTEST_SKIP() << "python3-ezdxf is not installed";
    }
    PwDocument src;
    fillPlain(src);
    PwDxfSettings s;
    ASSERT_TRUE(PwDxf::SaveDXFFile(src, s, path("x.dxf")));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    p.setProcessEnvironment(env);
    p.start(py, {QStringLiteral("-c"),
                 QStringLiteral("import sys, ezdxf, collections\n"
                                "d = ezdxf.readfile(sys.argv[1])\n"
                                "c = collections.Counter(e.dxf.layer for e in d.modelspace())\n"
                                "for k, v in sorted(c.items()): print(k + '\\t' + str(v))\n"),
                 path("x.dxf")});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    std::map<QString, int> theirs, ours;
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        theirs[l.section(QLatin1Char('\t'), 0, 0)] = l.section(QLatin1Char('\t'), 1).toInt();
    // The script counts per layer only, so the types are added up here: 3 on the first layer and 4
    // on the second.
    for (const auto& [key, n] : countByLayer(src))
        ours[key.first] += n;
    EXPECT_EQ(theirs, ours);
}

} // namespace
