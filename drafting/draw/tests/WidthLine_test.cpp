/*
 * Checks the width line command, which draws a left and a right side along a clicked row of
 * points, and the offset of the polyline command. The helper begin starts the command and loads
 * widths, radius and switches into its strip; a test then clicks the row, finishes it and compares
 * the lines and arcs with expected coordinates. Elements are expected in the order centre line if
 * wanted, left side, right side, and the indexes used in the tests depend on that.
 */
#include "FigureFixture.h"

#include "bars/StripCombo.h"
#include "bars/frmDrawDline.h"
#include "bars/frmDrawPoly.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

struct WidthLine : FigureCommand {
    frmDrawDline* bar = nullptr;
    void begin(const char* left, const char* right, bool round = false, const char* radius = "0",
               bool closed = false, bool centre = false)
    {
        // The strip is looked up after the start because it belongs to the running command, and
        // again on each call because the table tests start the command once per case. Widths and
        // radius go in as text, so entries that are no numbers can be tested too.
        start(204);
        bar = strip<frmDrawDline>();
        ASSERT_NE(bar, nullptr);
        bar->imtDline[0]->setEditText(QString::fromUtf8(left));
        bar->imtDline[1]->setEditText(QString::fromUtf8(right));
        bar->imtDline[2]->setEditText(QString::fromUtf8(radius));
        bar->ckDline[0]->setChecked(round);
        bar->ckDline[1]->setChecked(closed);
        bar->ckDline[2]->setChecked(centre);
    }
    std::vector<Pts> lines() const
    {
        std::vector<Pts> out;
        for (const PwElement& e : madeOfType(2))
            out.push_back(lineEnds(e));
        return out;
    }
};

TEST_F(WidthLine, TwoSidesOfAnOpenRow)
{
    begin("10", "5");
    EXPECT_EQ(guidance(), QStringLiteral("幅線の始点を指定してください"));
    click(0, 0);
    EXPECT_EQ(guidance(), QStringLiteral("幅線の構成点を指定してください(右ｸﾘｯｸ:指定終了)"));
    rightClick();
    EXPECT_EQ(script.beeps(), 1) << "one point is no width line";
    click(100, 0);
    click(100, 100);
    EXPECT_EQ(mdlZshRubber::CurrentRubberType(), 8);
    rightClick();
    const auto l = lines();
    // Two segments on two sides make four lines. At the turn the left side meets at x = 100 - 10 =
    // 90 and the right side at x = 100 + 5 = 105.
    ASSERT_EQ(l.size(), 4u);
    // Left side 10 above / inside the turn, right side 5 below / outside.
    expectPoints(l[0], {{0, 10}, {90, 10}}, 1e-6);
    expectPoints(l[1], {{90, 10}, {90, 100}}, 1e-6);
    expectPoints(l[2], {{0, -5}, {105, -5}}, 1e-6);
    expectPoints(l[3], {{105, -5}, {105, 100}}, 1e-6);
    EXPECT_EQ(guidance(), QStringLiteral("幅線の始点を指定してください"));
}

TEST_F(WidthLine, ClosedLoopJoinsAtTheFirstPointAndZeroWidthLiesOnTheRow)
{
    begin("0", "10", false, "0", true);
    click(0, 0);
    click(100, 0);
    click(100, 100);
    enter();
    const auto l = lines();
    ASSERT_EQ(l.size(), 6u);
    expectPoints(l[0], {{0, 0}, {100, 0}}, 1e-6);
    expectPoints(l[2], {{100, 100}, {0, 0}}, 1e-6);
    // The right side's loop closes on its own first corner.
    EXPECT_NEAR(l[3][0].first, l[5][1].first, 1e-9);
    EXPECT_NEAR(l[3][0].second, l[5][1].second, 1e-9);
    // The first segment runs along y = 0, so its right side lies at y = -10. It meets the offset
    // of the diagonal at about (-24.14, -10), not straight below (0, 0).
    EXPECT_NEAR(l[3][0].second, -10, 1e-9);
}

TEST_F(WidthLine, RoundedCornersShareTheirCentre)
{
    begin("10", "10", true, "50");
    click(0, 0);
    click(200, 0);
    click(200, 200);
    click(400, 200);
    rightClick();
    // The row turns left at (200, 0), which gives radius 40 on the left side and 60 on the right,
    // then turns right at (200, 200), which gives 60 and 40. Checking the sum 100 and the
    // difference 20 fits both turns.
    const auto arcs = madeOfType(4);
    ASSERT_EQ(arcs.size(), 4u) << "two inner corners on each side";
    double cx[4], cy[4], r[4];
    for (int i = 0; i < 4; ++i) {
        double s = 0, e = 0;
        ASSERT_TRUE(arcs[size_t(i)].GetArcData(cx[i], cy[i], r[i], s, e));
    }
    // Per corner the left and right arcs have one centre and radii 50 ± 10.
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(cx[i], cx[i + 2], 1e-6);
        EXPECT_NEAR(cy[i], cy[i + 2], 1e-6);
        EXPECT_NEAR(r[i] + r[i + 2], 100, 1e-6);
        EXPECT_NEAR(std::fabs(r[i] - r[i + 2]), 20, 1e-6);
    }
}

// Which corners are rounded: inner corners where the arc fits, never the closing corner.
TEST_F(WidthLine, RoundedCornerCases)
{
    // At the 45 degree turn in (20, 0) a radius of 1000 would use up about 414 of each
    // neighbouring segment, and the first is only 20 long. The closed triangle is rounded at (200,
    // 0) and (200, 200), one arc per side at each, so 4 in all.
    const struct {
        const char* name;
        Pts row;
        bool closed;
        const char* radius;
        size_t arcs;  // both sides together
    } cases[] = {
        {"arc does not fit", {{0, 0}, {20, 0}, {40, 20}}, false, "1000", 0},
        {"closed triangle", {{0, 0}, {200, 0}, {200, 200}}, true, "20", 4},
        // Radius 0: the outer side turns about the corner by its width, the inner stays sharp.
        {"empty radius", {{0, 0}, {200, 0}, {200, 200}}, false, "", 1},
    };
    for (const auto& c : cases) {
        begin("5", "5", true, c.radius, c.closed);
        for (const auto& [x, y] : c.row)
            click(x, y);
        rightClick();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(madeOfType(4).size(), c.arcs);
        EXPECT_FALSE(madeOfType(2).empty());
        escape();
        // The counts above take in everything made so far, so the figures of one case have to go
        // before the next one is drawn.
        for (const PwElement& e : made())
            doc->Delete(1, {e.ElmNo()});
    }
}

TEST_F(WidthLine, CentreLineInTheStripAttributes)
{
    begin("5", "5", false, "", false, true);
    bar->gnColor = 6;
    bar->gnLine = 3;
    bar->gcLayer = QStringLiteral("カレント");
    click(0, 0);
    click(100, 0);
    rightClick();
    const auto l = madeOfType(2);
    // The centre line comes first, so l[0] carries the strip's colour and line type, and l[1] and
    // l[2] are the two sides.
    ASSERT_EQ(l.size(), 3u);
    expectPoints(lineEnds(l[0]), {{0, 0}, {100, 0}}, 1e-6);
    int color = 0, type = 0, width = 0, layer = -1;
    double pitch = 0;
    l[0].GetAttr(color, type, width, pitch, layer);
    EXPECT_EQ(color, 6);
    EXPECT_EQ(type, 3);
    l[1].GetAttr(color, type, width, pitch, layer);
    EXPECT_NE(type, 3) << "the width lines keep the current attributes";
}

// What cannot be drawn: the failure box and nothing left behind, or (radius with the centre
// line) the command waiting in its row.
TEST_F(WidthLine, Failures)
{
    const struct {
        const char *left, *radius;
        bool centre;
        bool box;
    } cases[] = {{"abc", "0", false, true}, {"", "0", true, true}, {"5", "x", true, false}, {"5", "x", false, true}};
    for (const auto& c : cases) {
        begin(c.left, "5", false, c.radius, false, c.centre);
        // Boxes from earlier cases stay in the list, so only the increase is compared.
        const int boxes = int(script.shown().size());
        click(0, 0);
        click(100, 0);
        rightClick();
        SCOPED_TRACE(std::string(c.left) + "/" + c.radius);
        EXPECT_TRUE(made().empty());
        EXPECT_EQ(int(script.shown().size()), boxes + (c.box ? 1 : 0));
        if (c.box) {
            EXPECT_TRUE(failureShown(QStringLiteral("幅線作成")));
        }
        EXPECT_EQ(guidance(), c.box ? QStringLiteral("幅線の始点を指定してください")
                                    : QStringLiteral("幅線の構成点を指定してください(右ｸﾘｯｸ:指定終了)"));
        escape();
    }
}

TEST_F(WidthLine, RestartKeyTakesThePointsBack)
{
    begin("5", "5");
    click(0, 0);
    click(100, 0);
    click(100, 100);
    restartKey();
    rightClick();
    // Two of the three points remain, which is one segment and so one line on each side.
    EXPECT_EQ(lines().size(), 2u);
    click(0, 0);
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("幅線の始点を指定してください"));
    click(0, 0);
    // This point is only about 0.14 from the one before and is refused with a beep.
    click(0.1, 0.1);
    EXPECT_EQ(script.beeps(), 1);
}

using PolylineStrip = FigureCommand;

// The polyline command docks the program's own strip and offsets the chain by it.
TEST_F(PolylineStrip, OffsetToTheLeftByTheStripWidth)
{
    start(210);
    auto* bar = strip<frmDrawPoly>();
    ASSERT_NE(bar, nullptr);
    bar->optOffset[1]->setChecked(true);
    bar->imnOffset->setEditText(QStringLiteral("500"));
    click(0, 0);
    click(1000, 0);
    click(1000, 1000);
    escape();
    EXPECT_EQ(strip<frmDrawPoly>(), nullptr);
    std::vector<Pts> live;
    for (const PwElement& e : madeOfType(2))
        live.push_back(lineEnds(e));
    // Only the offset lines are left, not the clicked chain. They lie at y = 500 and at x = 1000 -
    // 500 = 500, and so meet in (500, 500).
    ASSERT_EQ(live.size(), 2u);
    expectPoints(live[0], {{0, 500}, {500, 500}}, 1e-6);
    expectPoints(live[1], {{500, 500}, {500, 1000}}, 1e-6);
}

}  // namespace
