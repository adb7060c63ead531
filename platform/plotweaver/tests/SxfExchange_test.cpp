// SXF import and export: hand-written files of both forms, the tables the import fills, a
// round trip through each form, and damaged files.
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwSxf.h"

#include "text/Cp932.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

namespace {

// Both builders put this text in front of their data, so a single header serves the
// feature-comment form and the exchange form. It stays plain ASCII because the builders widen it
// with fromLatin1.
const char* kHead = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('SCADEC level2 feature_mode'),'2;1');\n"
                    "FILE_NAME('t.sfc','2026-01-01T00:00:00',('a'),('b'),'SXF Ver.3.0','','');\n"
                    "FILE_SCHEMA(('ASSOCIATIVE_DRAUGHTING'));\nENDSEC;\nDATA;\n";
// Two damaged cases find their cutting point by this text: one searches for "END-ISO", the other
// for a feature's end mark directly followed by "ENDSEC". Changing the wording or the line break
// here changes what those cases damage.
const char* kTail = "ENDSEC;\nEND-ISO-10303-21;\n";

// Feature comments around each line ("3:" marks a member); CP932 bytes.
QByteArray sfc(const QStringList& features)
{
    QString s = QString::fromLatin1(kHead);
    // Automatic numbers start at 10 and are spent on features that bring no number of their own.
    // The four entries of kTables become #10 to #13 and the next plain feature #14, so explicit
    // numbers such as #50 or #90 are picked well above that range.
    int id = 10;
    for (QString f : features) {
        const bool member = f.startsWith(QLatin1String("3:"));
        // The marker has to go before the test for "#", otherwise "3:#51 = ..." would be seen as
        // unnumbered and get a second number in front.
        if (member)
            f = f.mid(2);
        if (!f.startsWith(QLatin1Char('#')))
            f = QStringLiteral("#%1 = ").arg(id++) + f;
        // The feature is pasted in unescaped, so a string that itself holds an end mark and a new
        // start mark yields two features with free text between them. The curve test uses this to
        // place a writer's note.
        s += member ? QStringLiteral("/*SXF3\n%1\nSXF3*/\n").arg(f) : QStringLiteral("/*SXF\n%1\nSXF*/\n").arg(f);
    }
    s += QString::fromLatin1(kTail);
    // The Japanese names must become code page 932 bytes here, since the reader is handed raw
    // bytes and not a QString.
    return ptext::toCp932(s);
}

// Each string is a whole instance with its number and semicolon; nothing is added except a line
// break. That lets a test leave the semicolon out or use a number before it is defined.
QByteArray p21(const QStringList& insts)
{
    QString s = QString::fromLatin1(kHead);
    for (const QString& i : insts)
        s += i + QStringLiteral("\n");
    return (s + QString::fromLatin1(kTail)).toLatin1();
}

// Features refer to these tables by position, counted from 1: layer 1 is 配管, layer 2 is 文字 and
// font 1 is ＭＳ 明朝. The user colour follows the format's 16 own colours and so has number 17.
// Reordering the entries or putting others in front would shift the numbers used throughout the
// tests.
const QStringList kTables{QStringLiteral("layer_feature('配管','1')"), QStringLiteral("layer_feature('文字','1')"),
                          QStringLiteral("user_defined_colour_feature('10','20','30')"),
                          QStringLiteral("text_font_feature('ＭＳ 明朝')")};

// Keeps the document alive together with the outcome of its import. The element pointers returned
// by elms() point into doc, so a test must hold on to this object for as long as it looks at them.
struct Loaded {
    PwDocument doc;
    PwSxfSettings s;
    QString err;
    bool ok = false;
};

// Passes the name t.sfc even for bytes made by p21(), so those tests also show that the form is
// told from the content and not from the ending. A failed import is not reported here; the caller
// has to check ok before using the document.
std::unique_ptr<Loaded> load(const QByteArray& bytes)
{
    auto l = std::make_unique<Loaded>();
    l->ok = PwSxf::LoadSXFBytes(l->doc, l->s, bytes, QStringLiteral("t.sfc"), &l->err);
    return l;
}

// Element numbers run from 1 up to and including lastElmNo(). Numbers without an element and group
// records are passed over, so an index into the result is not an element number. The document
// still owns the elements.
std::vector<const pw::Elm*> elms(const PwDocument& d)
{
    std::vector<const pw::Elm*> out;
    for (int n = 1; n <= d.lastElmNo(); ++n)
        if (const pw::Elm* e = d.elm(n); e && e->type != pw::kGroupRec)
            out.push_back(e);
    return out;
}

// The lookup hands back three flags besides the name; they are taken because the call demands them
// and then dropped.
QString layerName(const PwDocument& d, int layer)
{
    QString n;
    bool a, v, s;
    d.GetLayerNoInfo(layer, n, a, v, s);
    return n;
}

} // namespace

TEST(SxfRead, EachCurveFeatureBecomesItsElement)
{
    struct Case {
        const char* feature;
        int type;
        // The leading geometry values expected, in the order the element stores them. A line gives
        // both end points, a circle its centre and radius, an arc its centre, radius, start and
        // end angle.
        std::vector<double> g;
    };
    const Case cases[] = {
        {"line_feature('1','1','1','1','0','0','10','5')", pw::kLine, {0, 0, 10, 5}},
        {"polyline_feature('1','1','1','1','3','(0,1,2)','(0,1,0)')", pw::kPoly, {0, 0, 1, 1, 2, 0}},
        {"polyline_feature(1,1,1,1,3,(0.,1.,2.),(0.,1.,0.))\nSXF*/\n/* a writer's note */\n/*SXF\n#99 = line_feature('1','1','1','1','0','0','1','0')",
         pw::kPoly, {0, 0, 1, 1, 2, 0}},
        {"circle_feature('1','1','1','1','5','6','2')", pw::kCircle, {5, 6, 2}},
        {"arc_feature('1','1','1','1','0','0','3','1','10','80')", pw::kArc, {0, 0, 3, 10, 80}},
        // clockwise: the same arc counter-clockwise
        {"arc_feature('1','1','1','1','0','0','3','0','80','10')", pw::kArc, {0, 0, 3, 10, 80}},
        {"spline_feature('1','1','1','1','1','3','(0,5,10)','(0,5,0)')", pw::kSpline, {0, 0, 5, 5, 10, 0}},
        {"spline_feature('1','1','1','1','0','3','(0,5,10)','(0,5,0)')", pw::kSpline, {0, 0, 5, 5, 10, 0, 0, 0}},
        {"point_marker_feature('1','1','3','4','1','0','1')", pw::kPoint, {3, 4}},
    };
    // The table also covers unquoted numbers with a bare decimal point, and splines of both kinds.
    // With the flag '0' the spline is closed, so its first point 0,0 is expected again after 10,0,
    // giving eight values in place of six.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feature);
        const auto l = load(sfc(kTables + QStringList{QString::fromUtf8(c.feature)}));
        ASSERT_TRUE(l->ok) << l->err.toStdString();
        const auto es = elms(l->doc);
        // Asserted and not merely expected, because es[0] is read further down and would be out of
        // bounds on an empty result.
        ASSERT_GE(es.size(), 1u);
        EXPECT_EQ(es.size(), QByteArray(c.feature).contains("note") ? 2u : 1u);  // a comment between features
        EXPECT_EQ(es[0]->type, c.type);
        // The element may hold more values than the case lists; the listed ones are compared from
        // the front. The size is asserted first so that the loop cannot run past the end.
        ASSERT_GE(es[0]->g.size(), c.g.size());
        for (size_t i = 0; i < c.g.size(); ++i)
            EXPECT_NEAR(es[0]->g[i], c.g[i], 1e-9) << i;
        EXPECT_EQ(layerName(l->doc, es[0]->attr.layer), QStringLiteral("配管"));
        // Taken counts the elements drawn. The four table features in front of the curve do not
        // add to it, so one line gives 1 and not 5.
        EXPECT_EQ(l->s.report().taken, int(es.size()));
    }
}

TEST(SxfRead, EllipsesAndTextsKeepTheirShape)
{
    // The values of a text run layer, colour, font, string, x, y, height, extent, spacing, angle,
    // slant, base point and direction. The extent covers the whole string, so the width of one
    // character has to be worked out: 12 less one gap of 2 leaves 10 for two characters, 5 each.
    const auto l = load(sfc(kTables + QStringList{
        QStringLiteral("ellipse_feature('1','1','1','1','0','0','4','2','30')"),
        QStringLiteral("ellipse_arc_feature('1','1','1','1','0','0','4','2','1','0','10','100')"),
        // extent 12 wide for two full-width characters with spacing 2: each character 5 wide
        QStringLiteral("text_string_feature('2','17','1','管路','1','2','3','12','2','45','0','5','1')"),
        QStringLiteral("text_string_feature('2','1','1','縦','1','2','3','3','0','0','0','3','2')")}));
    ASSERT_TRUE(l->ok) << l->err.toStdString();
    const auto es = elms(l->doc);
    ASSERT_EQ(es.size(), 4u);
    EXPECT_EQ(es[0]->type, pw::kEllipse);
    // An ellipse holds centre, two radii and rotation. The arc adds its start and end angle behind
    // them, which is why its size is 7 and the angles sit at 5 and 6.
    ASSERT_EQ(es[0]->g.size(), 5u);
    EXPECT_NEAR(es[0]->g[2], 4, 1e-9);
    EXPECT_NEAR(es[0]->g[3], 2, 1e-9);
    EXPECT_NEAR(es[0]->g[4], 30, 1e-9);
    EXPECT_EQ(es[1]->type, pw::kEllipseArc);
    ASSERT_EQ(es[1]->g.size(), 7u);
    EXPECT_NEAR(es[1]->g[5], 10, 1e-9);
    EXPECT_NEAR(es[1]->g[6], 100, 1e-9);

    ASSERT_EQ(es[2]->type, pw::kText);
    EXPECT_EQ(es[2]->ex().text, QStringLiteral("管路"));
    const pw::TextAttr& t = *es[2]->ex().textAttr;
    EXPECT_NEAR(t.height2, 3, 1e-9);
    EXPECT_NEAR(t.width2, 5, 1e-9);
    EXPECT_NEAR(t.pitch2, 2, 1e-9);
    EXPECT_NEAR(t.angle, 45, 1e-9);
    EXPECT_EQ(t.position, 4);  // centre
    EXPECT_EQ(t.font, QStringLiteral("ＭＳ 明朝"));
    // File colours count from 1 and palette entries from 0, so colour 17 lands at index 16.
    EXPECT_EQ(t.color, 16);  // the first user colour
    EXPECT_EQ(layerName(l->doc, es[2]->attr.layer), QStringLiteral("文字"));
    // The base point cannot be converted by subtracting one: that would suit the centre, where 5
    // gives 4, but here 3 has to give 6 and not 2.
    EXPECT_EQ(es[3]->ex().textAttr->position, 6);  // base point 3: upper left
    // The file's direction 2 is stored as 1.
    EXPECT_EQ(es[3]->ex().textAttr->dir, 1);
}

TEST(SxfRead, PaletteAndLineTypesAreReplacedFromTheFirstFreeLineType)
{
    PwDocument doc;
    // Line types 0 to 4 get two pitches and a name, the rest are emptied. A type with no pitches
    // counts as free, so the import has to begin at 5 and file type n ends up at 4 + n.
    for (int n = 0; n < pw::kLineTypeCount; ++n)
        doc.SetLineTypeDef(n, n <= 4 ? 2 : 0, {3, -1}, n <= 4 ? QStringLiteral("own%1").arg(n) : QString());
    // The file brings 16 + 2 colours, which fill entries 0 to 17. Entry 20 lies behind them and
    // must keep this value.
    doc.PaletteColor(20, 0x777777);
    PwSxfSettings s;
    QString err;
    ASSERT_TRUE(PwSxf::LoadSXFBytes(doc, s,
                                    sfc(kTables + QStringList{QStringLiteral("user_defined_colour_feature('1','2','3')"),
                                                              QStringLiteral("user_defined_font_feature('mine','2','(4,1)')"),
                                                              QStringLiteral("line_feature('1','2','1','1','0','0','1','0')"),
                                                              QStringLiteral("line_feature('1','18','2','4','0','0','1','0')"),
                                                              QStringLiteral("line_feature('1','3','16','1','0','0','1','0')")}),
                                    QStringLiteral("t.sfc"), &err))
        << err.toStdString();
    // Colours 1-16 are the format's own; the file's colours follow at 16.
    struct C {
        int index;
        int64_t rgb;
    };
    // Colours are stored with red in the lowest byte: 0x0000FF is red, and the file's 10, 20, 30
    // becomes 0x1E140A.
    for (const C& c : {C{0, 0x000000}, C{1, 0x0000FF}, C{7, 0xFFFFFF}, C{9, 0x4080C0}, C{15, 0x808080},
                       C{16, 0x1E140A}, C{17, 0x030201}, C{20, 0x777777}})
        EXPECT_EQ(doc.PaletteColor(c.index), c.rgb) << c.index;
    int count = 0;
    std::vector<int> pitches;
    QString name;
    doc.GetLineTypeDef(4, count, pitches, name);
    EXPECT_EQ(name, QStringLiteral("own4"));  // below the first free one: untouched
    doc.GetLineTypeDef(5, count, pitches, name);
    EXPECT_EQ(name, QStringLiteral("continuous"));
    doc.GetLineTypeDef(6, count, pitches, name);
    EXPECT_EQ(name, QStringLiteral("dashed"));
    doc.GetLineTypeDef(20, count, pitches, name);
    EXPECT_EQ(name, QStringLiteral("mine"));
    // The file gives the pattern as 4 and 1; the second value is stored with its sign turned.
    EXPECT_EQ(pitches, (std::vector<int>{4, -1}));
    const auto es = elms(doc);
    ASSERT_EQ(es.size(), 3u);
    EXPECT_EQ(es[0]->attr.lineType, 5);
    EXPECT_EQ(es[0]->attr.color, 1);
    EXPECT_EQ(es[0]->attr.lineWidth, 13);  // 0.13 mm, in hundredths
    EXPECT_EQ(es[1]->attr.lineType, 6);
    EXPECT_EQ(es[1]->attr.color, 17);
    EXPECT_EQ(es[1]->attr.lineWidth, 35);
    // File type 16 is the one the file defines itself, directly behind the format's own types: 5 +
    // 15 = 20, the entry named "mine" above.
    EXPECT_EQ(es[2]->attr.lineType, 20);
}

TEST(SxfRead, LineTypesWithoutRoomAndColoursBeyondThePaletteFallBack)
{
    PwDocument doc;
    // With 0 to 24 occupied the first free line type is 25, which leaves too little room for the
    // file's types.
    for (int n = 0; n <= 24; ++n)
        doc.SetLineTypeDef(n, 2, {3, -1}, QStringLiteral("own%1").arg(n));
    QStringList f = kTables;
    // kTables already used colour 17, so these twenty are numbered from 18 on. The last one, at i
    // = 19, is number 37 and would need palette entry 36. The others are dark blues, so none of
    // them can be mistaken for the nearest colour to red.
    for (int i = 0; i < 20; ++i)  // colours 18-37; 37 is near red
        f << (i == 19 ? QStringLiteral("user_defined_colour_feature('250','0','0')")
                      : QStringLiteral("user_defined_colour_feature('1','1','%1')").arg(100 + i));
    f << QStringLiteral("line_feature('1','37','10','1','0','0','1','0')");
    PwSxfSettings s;
    QString err;
    ASSERT_TRUE(PwSxf::LoadSXFBytes(doc, s, sfc(f), QStringLiteral("t.sfc"), &err)) << err.toStdString();
    const auto es = elms(doc);
    ASSERT_EQ(es.size(), 1u);
    EXPECT_EQ(es[0]->attr.lineType, 0);  // 25 + 9 is past the table
    EXPECT_EQ(es[0]->attr.color, 1);     // nearest to 250,0,0 is red
}

TEST(SxfRead, CompositeCurvesFillsHatchesAndSymbols)
{
    // A member belongs to the curve opened before it, so the order of the strings matters. The
    // curves carry fixed numbers because the fills name them by number, and their last value '1'
    // keeps them from being drawn. Curve 50 stops at (0,10) without a side back to (0,0), and it
    // still has to serve as an outline.
    const QStringList outline{QStringLiteral("#50 = composite_curve_org_feature('1','1','1','1')"),
                              QStringLiteral("3:#51 = line_feature('1','1','1','1','0','0','10','0')"),
                              QStringLiteral("3:#52 = polyline_feature('1','1','1','1','3','(10,10,0)','(0,10,10)')"),
                              QStringLiteral("#60 = composite_curve_org_feature('1','1','1','1')"),
                              QStringLiteral("3:#61 = circle_feature('1','1','1','1','5','5','1')")};
    {
        // Both features use outline 50, so using it once must not consume it. The fill also names
        // curve 60 as a hole; the hatch gives a count of 0 and an empty list.
        const auto l = load(sfc(kTables + outline + QStringList{
            QStringLiteral("fill_area_style_colour_feature('1','17','50','1','(60)')"),
            QStringLiteral("externally_defined_hatch_feature('2','斜線','50','0','()')")}));
        ASSERT_TRUE(l->ok) << l->err.toStdString();
        const auto es = elms(l->doc);
        ASSERT_EQ(es.size(), 2u);  // the outlines themselves are not drawn
        EXPECT_EQ(es[0]->type, pw::kPaint);
        // A fill carries its colour as a value of its own, so file colour 17 is compared as
        // 0x1E140A and not as a palette index.
        EXPECT_EQ(es[0]->rgb, 0x1E140A);
        EXPECT_EQ(es[0]->ex().holes.size(), 1u);
        EXPECT_EQ(es[1]->type, pw::kHatch);
        EXPECT_EQ(layerName(l->doc, es[1]->attr.layer), QStringLiteral("文字"));
    }
    {  // a drawn composite curve gives its members
        // The last value '0' makes the curve visible. Its arc starts at (10,0), where the line
        // ends, yet the two come out as separate elements.
        const auto l = load(sfc(kTables + QStringList{QStringLiteral("composite_curve_org_feature('1','1','1','0')"),
                                                     QStringLiteral("3:line_feature('1','1','1','1','0','0','10','0')"),
                                                     QStringLiteral("3:arc_feature('1','1','1','1','10','5','5','1','270','90')")}));
        ASSERT_TRUE(l->ok) << l->err.toStdString();
        const auto es = elms(l->doc);
        ASSERT_EQ(es.size(), 2u);
        EXPECT_EQ(es[1]->type, pw::kArc);
    }
    {  // symbols: turned and scaled evenly they keep their kind; unevenly a circle follows its path
        const auto l = load(sfc(kTables + QStringList{
            QStringLiteral("sfig_org_feature('弁','2')"),
            QStringLiteral("3:line_feature('1','1','1','1','0','0','1','0')"),
            QStringLiteral("3:circle_feature('1','1','1','1','0','0','1')"),
            QStringLiteral("sfig_org_feature('二つ','2')"),
            QStringLiteral("3:sfig_locate_feature('1','弁','0','0','0','1','1')"),
            QStringLiteral("3:sfig_locate_feature('1','弁','10','0','0','1','1')"),
            QStringLiteral("sfig_locate_feature('1','弁','5','5','90','2','2')"),
            QStringLiteral("sfig_locate_feature('1','弁','0','0','0','2','1')"),
            QStringLiteral("sfig_locate_feature('1','二つ','0','100','0','1','1')")}));
        ASSERT_TRUE(l->ok) << l->err.toStdString();
        const auto es = elms(l->doc);
        // Definitions draw nothing by themselves. The two direct placements of 弁 give a line and a
        // circle each, elements 0 to 3; 二つ places 弁 twice, which adds elements 4 to 7.
        ASSERT_EQ(es.size(), 8u);
        EXPECT_EQ(es[0]->type, pw::kLine);
        EXPECT_NEAR(es[0]->g[2], 5, 1e-9);  // (1,0) turned a quarter, doubled, moved to (5,5)
        EXPECT_NEAR(es[0]->g[3], 7, 1e-9);
        EXPECT_EQ(es[1]->type, pw::kCircle);
        EXPECT_NEAR(es[1]->g[2], 2, 1e-9);
        EXPECT_EQ(es[3]->type, pw::kPoly);
        // Element 6 is the line of the second inner placement. Its start (0,0) is moved by (10,0)
        // inside the symbol and then by (0,100) with it, so both placements must be applied.
        EXPECT_NEAR(es[6]->g[0], 10, 1e-9);  // nested: second member of the inner placement
        EXPECT_NEAR(es[6]->g[1], 100, 1e-9);
    }
}

TEST(SxfRead, WhatIsNotTakenIsCountedByKind)
{
    const auto l = load(p21(QStringList{
        QStringLiteral("#1=LAYER_FEATURE('A','1');"),
        QStringLiteral("#2=LINE_FEATURE(1,1,1,1,0.,0.,1.,1.);"),
        QStringLiteral("#3=LINEAR_DIM_FEATURE(1,1,1,1,0.,0.,1.,1.);"),
        QStringLiteral("#4=LINEAR_DIM_FEATURE(1,1,1,1,0.,0.,1.,1.);"),
        QStringLiteral("#5=CLOTHOID_FEATURE(1,1,1,1,0.,0.,1.,1.);"),
        QStringLiteral("#6=(NAMED_UNIT(*)LENGTH_UNIT()SI_UNIT(.MILLI.,.METRE.));")}));
    ASSERT_TRUE(l->ok) << l->err.toStdString();
    EXPECT_EQ(l->s.report().taken, 1);
    // The whole map is compared, so an unexpected extra kind fails as well. Names are reported in
    // lower case although the file has capitals, and an instance made of several parts is counted
    // under its first part, in brackets.
    const std::map<QString, int> want{{QStringLiteral("linear_dim_feature"), 2},
                                      {QStringLiteral("clothoid_feature"), 1},
                                      {QStringLiteral("(named_unit)"), 1}};
    EXPECT_EQ(l->s.report().notTaken, want);
}

TEST(SxfRead, ExchangeFormReadsReferencesAndEscapes)
{
    const auto l = load(p21(QStringList{
        QStringLiteral("#1=LAYER_FEATURE('\\X2\\914D7BA1\\X0\\ it''s \\\\','1');"),
        QStringLiteral("#2=TEXT_FONT_FEATURE('\\X\\41B');"),
        QStringLiteral("#9=FILL_AREA_STYLE_COLOUR_FEATURE(1,1,#7,0,());"),  // forward reference
        QStringLiteral("#5=LINE_FEATURE(1,1,1,1,0.,0.,4.,0.);"),
        QStringLiteral("#6=POLYLINE_FEATURE(1,1,1,1,3,(4.,4.,0.),(0.,4.,0.));"),
        QStringLiteral("#7=COMPOSITE_CURVE_ORG_FEATURE(1,1,1,1,(#5,#6));"),
        QStringLiteral("#8=TEXT_STRING_FEATURE(1,1,1,'x',0.,0.,1.E+00,0.5,0.,0.,0.,1,1);")}));
    ASSERT_TRUE(l->ok) << l->err.toStdString();
    const auto es = elms(l->doc);
    // The line and the polyline went into the hidden outline, so the fill and the text are what
    // remains, in file order.
    ASSERT_EQ(es.size(), 2u);
    EXPECT_EQ(es[0]->type, pw::kPaint);
    EXPECT_EQ(layerName(l->doc, es[0]->attr.layer), QStringLiteral("配管 it's \\"));
    EXPECT_EQ(es[1]->ex().textAttr->font, QStringLiteral("AB"));
}

TEST(SxfRead, LayerMapSendsLayersToTheirTargets)
{
    PwDocument doc;
    PwSxfSettings s;
    // The map has to be in the settings before the load. The pattern * catches both layers of the
    // file, and the target 枠 is in neither the file nor the new document, so the import has to
    // create it.
    s.SetSXFImportLayer({QStringLiteral("*")}, {QStringLiteral("枠")});
    QString err;
    ASSERT_TRUE(PwSxf::LoadSXFBytes(doc, s,
                                    sfc(kTables + QStringList{QStringLiteral("line_feature('1','1','1','1','0','0','1','0')"),
                                                              QStringLiteral("line_feature('2','1','1','1','0','0','1','0')")}),
                                    QStringLiteral("t.sfc"), &err));
    const auto es = elms(doc);
    ASSERT_EQ(es.size(), 2u);
    EXPECT_EQ(es[0]->attr.layer, es[1]->attr.layer);
    EXPECT_EQ(layerName(doc, es[0]->attr.layer), QStringLiteral("枠"));
}

TEST(SxfRead, DamagedFilesAreRefusedAndTheDrawingStaysAsItWas)
{
    const QString line = QStringLiteral("line_feature('1','1','1','1','0','0','1','0')");
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* reason;
    };
    // Not const, because the "open comment" row changes it in place with replace(). Initialisers
    // in braces run from left to right, so the two rows that cut it come first and still see the
    // whole file; a row placed after them would get the changed bytes. Cutting 30 bytes removes
    // the 26 of kTail and four more, which breaks the last feature's end mark.
    QByteArray good = sfc(kTables + QStringList{line});
    const Case cases[] = {
        {"not an exchange file", "0\nSECTION\n", "ISO-10303-21"},
        {"cut off", good.left(good.indexOf("END-ISO")), "END-ISO-10303-21"},
        {"cut inside a feature", good.left(good.size() - 30), "閉じていません"},
        {"open string", sfc({QStringLiteral("layer_feature('A)")}), "文字列が閉じていません"},
        {"open comment", good.replace("SXF*/\nENDSEC", "ENDSEC"), "閉じていません"},
        {"undefined layer", sfc({QStringLiteral("layer_feature('A','1')"), QStringLiteral("line_feature('2','1','1','1','0','0','1','0')")}), "レイヤ番号 2"},
        {"undefined colour", sfc({QStringLiteral("layer_feature('A','1')"), QStringLiteral("line_feature('1','40','1','1','0','0','1','0')")}), "色番号 40"},
        {"undefined line type", sfc({QStringLiteral("layer_feature('A','1')"), QStringLiteral("line_feature('1','1','17','1','0','0','1','0')")}), "線種番号 17"},
        {"count against coordinates", sfc(kTables + QStringList{QStringLiteral("polyline_feature('1','1','1','1','900000','(0,1)','(0,1)')")}), "点の数 900000"},
        {"too few values", sfc(kTables + QStringList{QStringLiteral("line_feature('1','1','1','1','0','0')")}), "値が足りません"},
        {"not a number", sfc(kTables + QStringList{QStringLiteral("circle_feature('1','1','1','1','x','0','1')")}), "数値ではありません"},
        {"huge coordinate", sfc(kTables + QStringList{QStringLiteral("line_feature('1','1','1','1','1e300','0','1','0')")}), "範囲外"},
        {"zero radius", sfc(kTables + QStringList{QStringLiteral("circle_feature('1','1','1','1','0','0','0')")}), "半径"},
        {"member outside an org", sfc(kTables + QStringList{QStringLiteral("3:") + line}), "構成要素"},
        {"twice the same instance", sfc(kTables + QStringList{QStringLiteral("#10 = ") + line}), "二重"},
        {"outline not a composite curve", sfc(kTables + QStringList{QStringLiteral("#90 = ") + line, QStringLiteral("fill_area_style_colour_feature('1','1','90','0','()')")}), "複合曲線ではありません"},
        {"symbol placing itself", sfc(kTables + QStringList{QStringLiteral("sfig_org_feature('S','2')"), QStringLiteral("3:sfig_locate_feature('1','S','0','0','0','1','1')"), QStringLiteral("sfig_locate_feature('1','S','0','0','0','1','1')")}), "循環"},
        {"symbols placing each other without end", [] {
             // Seven levels of ten placements each end in features that are not taken.
             QStringList f = kTables;
             // The innermost symbol holds a feature the import does not take, so no element ever
             // comes out of the nesting. A limit that counted elements alone would not stop it.
             f << QStringLiteral("sfig_org_feature('S0','2')") << QStringLiteral("3:linear_dim_feature('1')");
             for (int level = 1; level <= 7; ++level) {
                 f << QStringLiteral("sfig_org_feature('S%1','2')").arg(level);
                 // Ten placements on seven levels multiply to 10,000,000 visits of S0, from a file
                 // of fewer than a hundred features.
                 for (int i = 0; i < 10; ++i)
                     f << QStringLiteral("3:sfig_locate_feature('1','S%1','0','0','0','1','1')").arg(level - 1);
             }
             f << QStringLiteral("sfig_locate_feature('1','S7','0','0','0','1','1')");
             return sfc(f);
         }(), "多くなりすぎ"},
        {"unknown symbol", sfc(kTables + QStringList{QStringLiteral("sfig_locate_feature('1','無','0','0','0','1','1')")}), "定義されていません"},
        {"dangling reference", p21({QStringLiteral("#1=LAYER_FEATURE('A','1');"), QStringLiteral("#2=FILL_AREA_STYLE_COLOUR_FEATURE(1,1,#99,0,());")}), "#99"},
        {"member shared by two curves", p21({QStringLiteral("#1=LAYER_FEATURE('A','1');"), QStringLiteral("#2=LINE_FEATURE(1,1,1,1,0.,0.,1.,0.);"), QStringLiteral("#3=COMPOSITE_CURVE_ORG_FEATURE(1,1,1,0,(#2));"), QStringLiteral("#4=COMPOSITE_CURVE_ORG_FEATURE(1,1,1,0,(#2));")}), "構成要素 #2"},
        {"curve its own member", p21({QStringLiteral("#1=LAYER_FEATURE('A','1');"), QStringLiteral("#3=COMPOSITE_CURVE_ORG_FEATURE(1,1,1,0,(#3));")}), "構成要素 #3"},
        {"lists nested without end", p21({QStringLiteral("#1=LAYER_FEATURE(") + QString(40, QLatin1Char('(')) + QString(40, QLatin1Char(')')) + QStringLiteral(");")}), "深すぎ"},
        {"bad escape", p21({QStringLiteral("#1=LAYER_FEATURE('\\X2\\00ZZ\\X0\\','1');")}), "符号"},
        {"missing semicolon", p21({QStringLiteral("#1=LAYER_FEATURE('A','1')"), QStringLiteral("#2=LAYER_FEATURE('B','1');")}), "「;」"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PwDocument doc;
        // The document starts with one line and one changed colour, so that elements or tables
        // left behind by a failed import can be noticed.
        doc.AddLine(0, 0, 1, 1);
        doc.PaletteColor(3, 0x010203);
        // A copy, taken after the set-up and before the load. Many of the files define valid
        // layers and colours ahead of their fault, so an import that wrote while still reading
        // would show up as a difference.
        const pw::Tables before = doc.tables();
        PwSxfSettings s;
        QString err;
        EXPECT_FALSE(PwSxf::LoadSXFBytes(doc, s, c.bytes, QStringLiteral("壊れ.sfc"), &err));
        EXPECT_TRUE(err.contains(QStringLiteral("壊れ.sfc"))) << err.toStdString();
        // The reason is a fragment of the message, often with the offending number in it. It shows
        // that the file was refused for the damage meant here and not for some other fault.
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.reason))) << err.toStdString();
        EXPECT_EQ(doc.lastElmNo(), 1);
        EXPECT_TRUE(doc.tables() == before);
    }
}
