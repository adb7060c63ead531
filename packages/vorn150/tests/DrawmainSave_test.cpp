/*
 * Checks the text that draw_save writes for a drawing, record by record. Tests fill the fixture's
 * DRAW2, and save() writes it, reads the file back, decodes CP932 and returns the lines; body()
 * drops the header so that element records can be compared alone. Attribute and layer records come
 * out when the state changes, which is why the expected lists mix them with elements and why
 * positions in a list depend on them.
 */
#include "vorn150/element/Draw_math.h"
#include "vorn150/drawfile/Drawmain.h"

#include "text/Cp932.h"
#include "text/SafeFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

class CsvSave : public ::testing::Test {
protected:
    QTemporaryDir dir;
    DRAW2 d;

    QString path() const { return dir.filePath(QStringLiteral("out.sfi")); }

    // Saves again on each call, so changes to d between two calls show up in the second result.
    // The raw bytes stay in a member for tests that look at the encoding.
    QStringList save()
    {
        EXPECT_EQ(draw_save(&d, path()), 1);
        QFile f(path());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        bytes = f.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        QString text = ptext::fromCp932(bytes);
        QStringList lines = text.split(QStringLiteral("\r\n"));
        // The text ends in CR LF, so the split leaves an empty piece after the last record, which
        // is dropped here.
        lines.removeLast();
        return lines;
    }
    // The element lines after the header.
    QStringList body()
    {
        QStringList l = save();
        if (!l.isEmpty())
            l.removeFirst();
        return l;
    }
    // Returns the element held by the drawing, so a test can still change its attributes, group or
    // user number before saving.
    LINE* addLine(double x1, double y1, double x2, double y2, int layer = 0, int colour = 1)
    {
        LINE l;
        l.sX = x1;
        l.sY = y1;
        l.eX = x2;
        l.eY = y2;
        l.layer = layer;
        l.attr.線色 = colour;
        return d.addline(l, elmLine);
    }
    int addLayer(const QString& name, int state = 7)
    {
        TLAYER t;
        t.name = name;
        t.state = state;
        return d.layadd(&t);
    }
    QByteArray bytes;
};

TEST_F(CsvSave, EmptyDrawingIsTheHeaderAlone)
{
    d.名称 = QStringLiteral("配管図");
    d.情報 = QStringLiteral("info");
    d.ファイル = QStringLiteral("A－12.sfi");
    d.幅 = 420.4;
    const QStringList l = save();
    ASSERT_EQ(l.size(), 1);
    // The scale is written as its reciprocal, 1 here, and the width 420.4 is rounded to 420. The
    // bounds behind the paper size are left out of the comparison, as an empty drawing has no
    // extent to check.
    EXPECT_TRUE(l[0].startsWith(QStringLiteral("2000,A－12.sfi,配管図,info,1.000000,0,0,420,210,"))) << l[0].toStdString();
    // Written in CP932, not UTF-8.
    EXPECT_TRUE(bytes.contains(ptext::toCp932(u"配管図")));
}

TEST_F(CsvSave, HeaderCarriesBoundsAndAScaleThatReadsBack)
{
    d.scale = 300;   // 1/300 must not come back as 300.03
    addLine(10, 20, 110.5, 70.25);
    const QStringList l = save();
    const QStringList f = l[0].split(u',');
    ASSERT_EQ(f.size(), 13);
    // Six decimals would give 0.003333, whose reciprocal is about 300.03. The field must have
    // enough digits for exactly 300 to come back.
    EXPECT_EQ(1.0 / f[4].toDouble(), 300.0);
    EXPECT_EQ(f.mid(9), (QStringList{"10.000", "20.000", "110.500", "70.250"}));
}

TEST_F(CsvSave, StateRecordsAreWrittenOnlyWhenTheyChange)
{
    const int b = addLayer(QStringLiteral("配管"), 5);
    addLine(0, 0, 10, 0);
    addLine(0, 0, 0, 10);
    addLine(1, 2, 3, 4, b);
    LINE* l = addLine(5, 6, 7, 8, b);
    l->attr = LINEATTR(3, 2, 2, 0.25f);
    // The second line repeats the state and gets no record. The third changes just the layer and
    // the fourth just the attributes, so one record precedes each. Type 2 is written as 4,
    // thickness 2 as 1, and the width 0.25 with one decimal as 0.2.
    EXPECT_EQ(body(), (QStringList{
                          "100,1,0,0,0.0",
                          "1000,標準,7",
                          "2,0,,0.000000,0.000000,10.000000,0.000000",
                          "2,0,,0.000000,0.000000,0.000000,10.000000",
                          "1000,配管,5",
                          "2,0,,1.000000,2.000000,3.000000,4.000000",
                          "100,3,4,1,0.2",
                          "2,0,,5.000000,6.000000,7.000000,8.000000",
                      }));
}

TEST_F(CsvSave, LineTypesAreMappedAndGroupAndUserLead)
{
    const int g = d.grpadd(QStringLiteral("G1"), TLayerState(7));
    // Pairs of the type in the drawing and the type in the file. The 9 has no mapping and must
    // pass through unchanged. No type equals the one before it, so each line needs its own record
    // 100 and k must reach 7.
    const int types[][2] = {{0, 0}, {1, 1}, {2, 4}, {3, 7}, {4, 10}, {5, 12}, {9, 9}};
    for (const auto& t : types) {
        LINE* l = addLine(0, 0, 1, 1);
        l->attr.線種 = t[0];
        l->group = g;
        l->user = 42;
    }
    const QStringList l = body();
    int k = 0;
    for (const QString& s : l) {
        if (s.startsWith(u"100,")) {
            ASSERT_LT(k, 7);
            EXPECT_EQ(s, QStringLiteral("100,1,%1,0,0.0").arg(types[k][1]));
            ++k;
        } else if (s.startsWith(u"2,")) {
            EXPECT_TRUE(s.startsWith(u"2,42,G1,")) << s.toStdString();
        }
    }
    EXPECT_EQ(k, 7);
}

TEST_F(CsvSave, LayerNameWithACommaIsWrittenAsItStands)
{
    addLine(0, 0, 1, 1, addLayer(QStringLiteral("a,b")));
    // Index 0 is the attribute record, so the layer record is at 1. The name is not quoted, and
    // its comma looks like a field separator.
    EXPECT_EQ(body()[1], QStringLiteral("1000,a,b,7"));
}

TEST_F(CsvSave, ArcsPickTheirRecordByAnglesAndRadii)
{
    struct Case {
        double rx, ry, rot, start, end;
        QString line;
    };
    const double pi = std::numbers::pi;
    // Equal angles give a closed shape, records 3 and 7, others an arc, records 4 and 8; equal
    // radii pick the circle form. Ellipses are written as the centre and the end points of both
    // half axes: centre 1,2 with radii 20 and 10 gives 21,2 and 1,12, and turned by pi/2 it gives
    // 1,22 and -9,2. Start and end angles are in degrees, but the rotation 0.5 in record 4 stays
    // in radians.
    const Case cases[] = {
        {12, 12, 0, 0, 0, "3,0,,1.0,2.0,12.0"},
        {5, 5, 0.5, 0, pi / 2, "4,0,,1.0,2.0,5.0,0.5,0.0,90.0"},
        {20, 10, 0, 0, 0, "7,0,,1.0,2.0,21.0,2.0,1.0,12.0"},
        {20, 10, pi / 2, pi, 2 * pi, "8,0,,1.0,2.0,1.0,22.0,-9.0,2.0,180.0,360.0"},
        {pi, pi, 0, 0, 0, "3,0,,1.0,2.0,3.142"},
    };
    for (const Case& c : cases) {
        d.clear();
        ARC a;
        a.X = 1;
        a.Y = 2;
        a.半径X = c.rx;
        a.半径Y = c.ry;
        a.角度 = c.rot;
        a.始点角度 = c.start;
        a.終点角度 = c.end;
        d.addarc(a, elmArc);
        const QStringList l = body();
        // Attribute record, layer record and arc. Three lines are expected after each save, so the
        // state records are written anew and not remembered from the save before.
        ASSERT_EQ(l.size(), 3);
        EXPECT_EQ(l[2], c.line);
    }
}

TEST_F(CsvSave, PolylinesPartsAndImages)
{
    POLYLINE p;
    p.構成点.add(DPoint(0, 0));
    p.構成点.add(DPoint(1.234, 5.678));
    d.addpolyline(p, elmCurve);
    PART part;
    part.ファイル = QStringLiteral("弁.spp");
    part.名称 = QStringLiteral("弁");
    part.X = 10.25;
    part.Y = 20;
    part.z = 1.5;
    part.角度 = 0.5;
    LINE inner;
    part.addline(inner, elmLine);
    d.addpart(part, elmPart);
    PART img;
    img.ファイル = QStringLiteral("/nonexistent/p.bmp");
    img.名称 = QStringLiteral("写真");
    img.幅 = 30;
    img.高さ = 20;
    d.addpart(img, elmImage);
    const QStringList l = body();
    // A curve is written as record 6 like a plain polyline, with its point count first and two
    // decimals.
    EXPECT_TRUE(l.contains(QStringLiteral("6,0,,2,0.00,0.00,1.23,5.68")));
    // The part's rotation is written in radians as it is held, 0.5 as 0.500, and its position with
    // one decimal, so 10.25 becomes 10.2.
    EXPECT_TRUE(l.contains(QStringLiteral("10,0,,弁.spp,弁,,10.2,20.0,1.500,0.500,1,0")));
    const auto img17 = l.filter(QRegularExpression(QStringLiteral("^17,")));
    ASSERT_EQ(img17.size(), 1);
    // Just the file name of the picture is written, without its directory, and a picture that does
    // not exist does not stop the save.
    EXPECT_TRUE(img17[0].startsWith(QStringLiteral("17,0,,p.bmp,写真,"))) << img17[0].toStdString();
    // The part's own elements are not written.
    EXPECT_EQ(l.filter(QRegularExpression(QStringLiteral("^2,"))).size(), 0);
}

TEST_F(CsvSave, TextsAndTheirAttributeRecords)
{
    TEXTBOX t;
    t.文字列 = QStringLiteral("一行目\r\n二行目 \"引用\"");
    t.X = 10;
    t.Y = 20.005;
    t.サイズ = 3.5;
    t.列角度 = std::numbers::pi / 2;
    t.色 = 2;
    t.基準点 = 7;
    t.フォント = QStringLiteral("ＭＳ 明朝");
    t.frame.枠タイプ = 1;
    t.frame.arrowSize = 2.5f;
    t.frame.frameSize = 1.25f;
    d.addtext(t, elmText);
    // A text without characters must leave no trace, neither a record of its own nor attribute
    // records for its different defaults. The third text therefore finds the state of the first
    // still current and is written without new records.
    TEXTBOX empty;
    d.addtext(empty, elmText);
    TEXTBOX same = t;
    same.文字列 = QStringLiteral("x");
    d.addtext(same, elmText);
    // A line break becomes a backslash and an n, which keeps the record on one line, and quotes
    // are doubled. The column angle pi/2 is written as 90.00 degrees.
    EXPECT_EQ(body(), (QStringList{
                          "102,3.50,1.00,0.00,1.00,0.00,90.00,0.00,2,0,7,ＭＳ 明朝,0,0",
                          "103,1,2.500000,0,0,0,1.25,0",
                          "1000,標準,7",
                          "11,0,,\"一行目\\n二行目 \"\"引用\"\"\",10.00,20.00",
                          "11,0,,\"x\",10.00,20.00",
                      }));
}

TEST_F(CsvSave, InputFramesFollowTheElementsWithTheirFixedLinesOnce)
{
    for (const char* label : {"番号", "名前"}) {
        TEXTBOX f;
        f.ラベル = QString::fromUtf8(label);
        f.bounds = DRECT(1, 2, 30, 12);
        d.addtext(f, elmInput);
    }
    // Added last, yet written before the frames. The two records ahead of the frames, 103 and the
    // layer 図面枠, appear once for both frames, and the test never created that layer itself.
    addLine(0, 0, 1, 1);
    const QStringList l = body();
    ASSERT_EQ(l.size(), 7);
    EXPECT_TRUE(l[2].startsWith(u"2,"));
    EXPECT_EQ(l.mid(3), (QStringList{"103,1,3.000000,0,0,2,1.00,2", "1000,図面枠,7", "14,0,番号,\"   \",1.00,2.00,30.00,12.00",
                                     "14,0,名前,\"   \",1.00,2.00,30.00,12.00"}));
}

TEST_F(CsvSave, UnknownElementGivesMinusOne)
{
    LINE* l = addLine(0, 0, 1, 1);
    l->user = 7;
    // Changes the kind of a stored element to one the writer does not know. It still gets its
    // layer record and user number, but no attribute record 100.
    l->種類 = 0x50000001;
    const QStringList b = body();
    ASSERT_EQ(b.size(), 2);
    EXPECT_EQ(b[0], QStringLiteral("1000,標準,7"));
    EXPECT_EQ(b[1], QStringLiteral("-1,7,"));
}

TEST_F(CsvSave, DimensionIsItsTextAndLines)
{
    MEASURE m;
    m.p1 = DPoint(0, 0);
    m.p2 = DPoint(100, 0);
    m.p3 = DPoint(0, 10);
    m.arrow = 1;
    m.arrowLength = 3;
    m.text.文字列 = QStringLiteral("100");
    m.attr.線色 = 4;
    MEASURE* dm = d.addmeasure(m, elmMeasure);
    dm->user = 5;
    QStringList b = body();
    ASSERT_GE(b.size(), 4);
    // The text position is read from the stored dimension after the save. The dimension's user
    // number 5 is passed on to its text and to its lines.
    EXPECT_TRUE(b.contains(QStringLiteral("11,5,,\"100\",%1,%2").arg(dm->text.X, 0, 'f', 2).arg(dm->text.Y, 0, 'f', 2)));
    const QStringList lines = b.filter(QRegularExpression(QStringLiteral("^2,")));
    // Two extension lines, the dimension line and four arrow strokes.
    ASSERT_EQ(lines.size(), 7);
    // One end of the dimension line is the measured point p1 moved by the offset d3. The first
    // arrow stroke starts there: a vector of length 3 turned by the line's angle less the arrow
    // angle.
    const DPoint A1(dm->p1.x + dm->d3.x, dm->p1.y + dm->d3.y);
    EXPECT_EQ(lines[2], QString::asprintf("2,5,,%f,%f,%f,%f", A1.x, A1.y, dm->p2.x + dm->d3.x, dm->p2.y + dm->d3.y));
    double ax = 0, ay = 0;
    drotate(3, 0, dm->angle - dm->arrowAngle, 0, 0, ax, ay);
    EXPECT_EQ(lines[3], QString::asprintf("2,5,,%f,%f,%f,%f", A1.x, A1.y, A1.x + ax, A1.y + ay));
    EXPECT_TRUE(b.contains(QStringLiteral("100,4,0,0,0.0")));

    // A leader (both points equal) with arrow 2: the leader and its shelf only.
    dm->p2 = dm->p1;
    dm->arrow = 2;
    // The fields above were changed directly, so the stored layout no longer fits them; the mark
    // has to be set by hand before the next save.
    dm->dirty = 1;
    b = body();
    EXPECT_EQ(b.filter(QRegularExpression(QStringLiteral("^2,"))).size(), 2);
}

TEST_F(CsvSave, FailedSaveKeepsTheOldFileAndNamesThePlace)
{
    addLine(0, 0, 1, 1);
    {
        // The inner scope closes the file, so its content is complete before the save tries to
        // replace it.
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    ptext::setSafeFileFault(ptext::SafeFileStep::Write);
    try {
        draw_save(&d, path());
        ADD_FAILURE() << "no error";
    } catch (const EDrawFileError& e) {
        EXPECT_TRUE(e.message.contains(QStringLiteral("\r\ndrawsave index"))) << e.message.toStdString();
    }
    // The fault setting is global and must be cleared, or later saves would fail too.
    ptext::setSafeFileFault(ptext::SafeFileStep::None);
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
    // A null drawing gives 0 and no exception, unlike the write error above.
    EXPECT_EQ(draw_save(nullptr, path()), 0);
}

} // namespace
