#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwElement.h"
#include "sys/MessageService.h"
#include "text/TextFile.h"
#include "mdlCsvNomalElm.h"
#include "mdlSfiCsv.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using mdlCsvNomalElm::CsvElmState;
using mdlCsvNomalElm::GetCsvNomalElm;

struct ElementLines : ::testing::Test {
    Plotweaver pw;
    PwDocument& d = pw.Doc();
    CsvElmState state;
    void SetUp() override { d.SetDrawArea(0, 0, 42000, 29700, 0.01); }
    QStringList linesOf(std::initializer_list<int> elms)
    {
        QString out;
        for (int n : elms)
            EXPECT_EQ(GetCsvNomalElm(out, &pw, n, 0, state), "");
        EXPECT_TRUE(out.endsWith("\r\n"));
        out.chop(2);
        return out.split("\r\n");
    }
};

TEST_F(ElementLines, LinesAndSharedAttributes)
{
    d.LineColor(3), d.LineType(1), d.LineWidth(2), d.LineScale(1.5);
    const int a = d.AddLine(0, 0, 1000, 500.25);
    d.SetGroup(a, "G1");
    const int b = d.AddLine(1, 2, 3, 4);
    const int c = d.AddPoly(3, {0, 10.005, 20}, {0, 5, -0.001});
    EXPECT_EQ(linesOf({a, b, c}), (QStringList{
                                       "100,3,1,2,1.5,",
                                       "2,0,G1,0,0,1000,500.25",
                                       "2,0,,1,2,3,4",
                                       "6,0,,3,0.00,0.00,10.01,5.00,20.00,0.00",
                                   }));
}

TEST_F(ElementLines, TextsQuoteWholeAndKeepTheirAttributes)
{
    d.TextHeight2(3.5), d.TextWidth2(3.5), d.TextColor(5), d.TextFont("ＭＳ ゴシック");
    const int t = d.AddString(1, {100}, {200}, "径\"25\"\r\n二行目");
    const QStringList lines = linesOf({t});
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1].toStdString(), "102,3.500,\"1.00000\",0.000,1,1.000,0.000,0,5,0,1,\"ＭＳ ゴシック\",0,4");
    EXPECT_TRUE(lines[3].startsWith("11,0,,\"径\"\"25\"\"\\n二行目\",100.00,200.00,")) << lines[3].toStdString();
}

TEST_F(ElementLines, UnknownKindsAreComments)
{
    const int bez = d.AddBezier(4, {0, 1, 2, 3}, {0, 1, 1, 0});
    EXPECT_EQ(linesOf({bez}).last(), QStringLiteral("//%1").arg(pw::kBezier));
    QString out;
    EXPECT_EQ(GetCsvNomalElm(out, &pw, 9999, 0, state), "");
    EXPECT_EQ(out, "");
}

// Every shape written comes back from the element file reader as the same shape.
TEST_F(ElementLines, ReadBackGivesTheSameShapes)
{
    d.LineColor(2), d.LineWidth(1);
    const int line = d.AddLine(0, 0, 100, 0);
    const int circle = d.AddCircle(50, 50, 25);
    const int arc = d.AddArc2(0, 0, 40, 10, 80);
    double mx = 0, my = 0, nx = 0, ny = 0;
    d.GetAngPos(0, 0, 30, 60, mx, my);
    d.GetAngPos(0, 0, 120, 20, nx, ny);
    const int ell = d.AddEllips(0, 0, mx, my, nx, ny);
    d.TextHeight2(4), d.TextWidth2(4);
    const int text = d.AddString(1, {10}, {20}, "a,\"b\"\r\nc");
    QString out;
    for (int n : {line, circle, arc, ell, text})
        ASSERT_EQ(GetCsvNomalElm(out, &pw, n, 0, state), "");

    QTemporaryDir dir;
    const QString path = dir.filePath("往復.sfi");
    ASSERT_TRUE(ptext::writeText(path, out));
    Plotweaver back;
    back.Doc().SetDrawArea(0, 0, 42000, 29700, 0.01);
    psys::MessageScript boxes;
    ASSERT_TRUE(mdlSfiCsv::LoadSfiCsv(&back.Doc(), path));
    EXPECT_TRUE(boxes.shown().isEmpty());
    const PwElements got = back.Doc().AllElements();
    ASSERT_EQ(got.Count(), 5);
    EXPECT_EQ(got.Item(0).Type(), pw::kLine);
    double cx = 0, cy = 0, r = 0, s = 0, e = 0, r2 = 0, rot = 0;
    ASSERT_TRUE(got.Item(1).GetCircleData(cx, cy, r));
    EXPECT_DOUBLE_EQ(r, 25);
    ASSERT_TRUE(got.Item(2).GetArcData(cx, cy, r, s, e));
    EXPECT_NEAR(s, 10, 1e-9);
    EXPECT_NEAR(e, 80, 1e-9);
    ASSERT_TRUE(got.Item(3).GetEllipsData(cx, cy, r, r2, rot));
    EXPECT_NEAR(r, 60, 1e-6);
    EXPECT_NEAR(r2, 20, 1e-6);
    EXPECT_NEAR(rot, 30, 1e-6);
    double x = 0, y = 0;
    QString t;
    ASSERT_TRUE(got.Item(4).GetStringData(x, y, t));
    EXPECT_EQ(t, "a,\"b\"\r\nc");
    int color = 0, type = 0, width = 0, layer = 0;
    double scale = 0;
    ASSERT_TRUE(got.Item(0).GetAttr(color, type, width, scale, layer));
    EXPECT_EQ(color, 2);
    EXPECT_DOUBLE_EQ(scale, 1);
}

}  // namespace
