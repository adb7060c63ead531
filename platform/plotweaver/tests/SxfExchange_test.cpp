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

const char* kHead = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('SCADEC level2 feature_mode'),'2;1');\n"
                    "FILE_NAME('t.sfc','2026-01-01T00:00:00',('a'),('b'),'SXF Ver.3.0','','');\n"
                    "FILE_SCHEMA(('ASSOCIATIVE_DRAUGHTING'));\nENDSEC;\nDATA;\n";
const char* kTail = "ENDSEC;\nEND-ISO-10303-21;\n";

// Feature comments around each line ("3:" marks a member); CP932 bytes.
QByteArray sfc(const QStringList& features)
{
    QString s = QString::fromLatin1(kHead);
    int id = 10;
    for (QString f : features) {
        const bool member = f.startsWith(QLatin1String("3:"));
        if (member)
            f = f.mid(2);
        if (!f.startsWith(QLatin1Char('#')))
            f = QStringLiteral("#%1 = ").arg(id++) + f;
        s += member ? QStringLiteral("/*SXF3\n%1\nSXF3*/\n").arg(f) : QStringLiteral("/*SXF\n%1\nSXF*/\n").arg(f);
    }
    s += QString::fromLatin1(kTail);
    return ptext::toCp932(s);
}

QByteArray p21(const QStringList& insts)
{
    QString s = QString::fromLatin1(kHead);
    for (const QString& i : insts)
        s += i + QStringLiteral("\n");
    return (s + QString::fromLatin1(kTail)).toLatin1();
}

const QStringList kTables{QStringLiteral("layer_feature('配管','1')"), QStringLiteral("layer_feature('文字','1')"),
                          QStringLiteral("user_defined_colour_feature('10','20','30')"),
                          QStringLiteral("text_font_feature('ＭＳ 明朝')")};

struct Loaded {
    PwDocument doc;
    PwSxfSettings s;
    QString err;
    bool ok = false;
};

std::unique_ptr<Loaded> load(const QByteArray& bytes)
{
    auto l = std::make_unique<Loaded>();
    l->ok = PwSxf::LoadSXFBytes(l->doc, l->s, bytes, QStringLiteral("t.sfc"), &l->err);
    return l;
}

std::vector<const pw::Elm*> elms(const PwDocument& d)
{
    std::vector<const pw::Elm*> out;
    for (int n = 1; n <= d.lastElmNo(); ++n)
        if (const pw::Elm* e = d.elm(n); e && e->type != pw::kGroupRec)
            out.push_back(e);
    return out;
}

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
        std::vector<double> g;
    };
    const Case cases[] = {
        {"line_feature('1','1','1','1','0','0','10','5')", pw::kLine, {0, 0, 10, 5}},
        {"polyline_feature('1','1','1','1','3','(0,1,2)','(0,1,0)')", pw::kPoly, {0, 0, 1, 1, 2, 0}},
        {"polyline_feature(1,1,1,1,3,(0.,1.,2.),(0.,1.,0.))", pw::kPoly, {0, 0, 1, 1, 2, 0}},
        {"circle_feature('1','1','1','1','5','6','2')", pw::kCircle, {5, 6, 2}},
        {"arc_feature('1','1','1','1','0','0','3','1','10','80')", pw::kArc, {0, 0, 3, 10, 80}},
        // clockwise: the same arc counter-clockwise
        {"arc_feature('1','1','1','1','0','0','3','0','80','10')", pw::kArc, {0, 0, 3, 10, 80}},
        {"spline_feature('1','1','1','1','1','3','(0,5,10)','(0,5,0)')", pw::kSpline, {0, 0, 5, 5, 10, 0}},
        {"spline_feature('1','1','1','1','0','3','(0,5,10)','(0,5,0)')", pw::kSpline, {0, 0, 5, 5, 10, 0, 0, 0}},
        {"point_marker_feature('1','1','3','4','1','0','1')", pw::kPoint, {3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feature);
        const auto l = load(sfc(kTables + QStringList{QString::fromUtf8(c.feature)}));
        ASSERT_TRUE(l->ok) << l->err.toStdString();
        const auto es = elms(l->doc);
        ASSERT_EQ(es.size(), 1u);
        EXPECT_EQ(es[0]->type, c.type);
        ASSERT_GE(es[0]->g.size(), c.g.size());
        for (size_t i = 0; i < c.g.size(); ++i)
            EXPECT_NEAR(es[0]->g[i], c.g[i], 1e-9) << i;
        EXPECT_EQ(layerName(l->doc, es[0]->attr.layer), QStringLiteral("配管"));
        EXPECT_EQ(l->s.report().taken, 1);
    }
}
