/*
 * Checks the functions that work out where texts and tables go, by giving them a small drawing and
 * comparing the coordinates they hand back. The fixture fixes what the results depend on, such as
 * the draw area and the size, pitch and angle of new texts. Answers come back through reference
 * arguments, so a test declares these first and reads them after the call.
 */
#include "core/mdlGlobal.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"

#include <gtest/gtest.h>

using namespace mdlZsh;

namespace {

struct TextPlacement : ::testing::Test {
    Plotweaver pw;
    // A reference into pw, so pw must stay declared above it.
    PwDocument& doc = pw.Doc();
    void SetUp() override
    {
        mdlGlobal::SetActiveDocument(&doc);
        for (int i = 0; i < 256; ++i)
            doc.SetLayerNoInfo(i, QString(), i == 0, true, true);
        doc.SetDrawArea(0, 0, 4000, 3000, 1);
        doc.TextHeight2(2.5);
        doc.TextWidth2(2.5);
        doc.TextPitch2(0);
        doc.TextAngle(0);
    }
    void TearDown() override { mdlGlobal::SetActiveDocument(nullptr); }
};

TEST_F(TextPlacement, CentredTextBoxLiesHalfEachWayRoundItsPoint)
{
    doc.TextPosition(4);
    const int t = doc.AddString(1, {100}, {100}, QStringLiteral("AB"));
    std::vector<double> xs, ys;
    ASSERT_TRUE(GetTextFrameCorners(t, xs, ys, &pw));
    // The two letters together are 2.5 wide and 2.5 high, so each side lies 1.25 from the point
    // (100, 100).
    const double want[4][2] = {{98.75, 98.75}, {101.25, 98.75}, {101.25, 101.25}, {98.75, 101.25}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(xs[size_t(i)], want[i][0], 1e-9) << i;
        EXPECT_NEAR(ys[size_t(i)], want[i][1], 1e-9) << i;
    }
    EXPECT_FALSE(GetTextFrameCorners(doc.AddLine(0, 0, 1, 1), xs, ys, &pw));
}

TEST_F(TextPlacement, LabelsStepAwayFromTheTextsTheyMeet)
{
    const int other = doc.AddString(1, {500}, {500}, QStringLiteral("既存"));
    // The label moves away from its anchor: with the anchor below, it goes up from 500 to 650;
    // with the anchor above, down to 350. With an empty list it stays at 500, although the other
    // text is still there.
    struct Row {
        double anchorY, labelY;
        std::vector<int> keep;
        double wantY;
    } rows[] = {{400, 500, {other}, 650}, {600, 500, {other}, 350}, {400, 500, {}, 500}};
    for (const Row& row : rows) {
        std::vector<double> xs{500, 500}, ys{row.anchorY, row.labelY};
        PlacePipeLengthText(xs, ys, QStringLiteral("VP20"), int(row.keep.size()), row.keep, &pw);
        EXPECT_DOUBLE_EQ(ys[1], row.wantY) << row.anchorY << " " << row.keep.size();
    }
}

TEST_F(TextPlacement, TableBesideTheFigureByAngle)
{
    doc.SetCurrentGroup(QStringLiteral("G"));
    doc.AddLine(0, 0, 100, 50);
    doc.SetCurrentGroup(QString());
    // The figure spans (0, 0) to (100, 50). In mode 0 the angle picks a corner or the middle of a
    // side: 0 gives (100, 25) and 15 gives (100, 50). The upper and lower codes change with the
    // side, 0 and 6 on the right, 2 and 8 on the left.
    struct Row {
        short mode;
        double angle;
        double x, y;
        short upper, lower;
    } rows[] = {{0, 0, 100, 25, 0, 6},   {0, 15, 100, 50, 0, 6},  {0, 75, 100, 50, 0, 6}, {0, 90, 50, 50, 1, 7},
                {0, 105, 0, 50, 2, 8},   {0, 180, 0, 25, 2, 8},   {0, 200, 0, 0, 2, 8},   {0, 250, 50, 0, 1, 7},
                {0, 345, 100, 0, 0, 6},  {1, 0, 50, 50, 1, 7},    {2, 0, 100, 0, 0, 6}};
    for (const Row& row : rows) {
        double x = -1, y = -1;
        short u = -1, l = -1;
        FitTableInView(row.mode, QStringLiteral("G"), row.angle, {}, {}, {}, x, y, u, l, &pw);
        EXPECT_DOUBLE_EQ(x, row.x) << row.mode << " " << row.angle;
        EXPECT_DOUBLE_EQ(y, row.y) << row.mode << " " << row.angle;
        EXPECT_EQ(u, row.upper) << row.angle;
        EXPECT_EQ(l, row.lower) << row.angle;
    }
    // Lines of the lower block raise a table put above the figure.
    double x, y;
    short u, l;
    FitTableInView(1, QStringLiteral("G"), 0, QStringLiteral("a"), QStringLiteral("b\r\nc"), {}, x, y, u, l, &pw);
    // The lower text has two lines of height 2.5, so y rises from 50 to 55.
    EXPECT_DOUBLE_EQ(y, 50 + 2 * 2.5);
}

TEST_F(TextPlacement, TablePositionAndSeparatorCounts)
{
    double x = 0, y = 0;
    ASSERT_TRUE(FindTablePosition(x, y, &pw));
    EXPECT_DOUBLE_EQ(x, 2000) << "no pipes: the draw area's centre";
    EXPECT_DOUBLE_EQ(y, 1500);
    EXPECT_EQ(CountOccurrences(QStringLiteral("a\r\nb\r\nc"), QStringLiteral("\r")), 2);
    EXPECT_EQ(CountOccurrences(QStringLiteral("##"), QStringLiteral("#")), 2);
    EXPECT_EQ(CountOccurrences(QStringLiteral("abc"), QStringLiteral("#")), 0);
}

}  // namespace
