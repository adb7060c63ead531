/*
 * Drives the ellipse command (222) and the curve commands (235 and 236) as a user would, and
 * checks prompts, beeps, failure boxes and the elements made. A click, typed value or key moves
 * the command a step on or back, and the prompt tells which step it has reached. Made elements are
 * those numbered above the mark taken at set-up, so a test that makes one curve after another must
 * delete the first.
 */
#include "DrawFixture.h"

namespace {

using Ellipse = DrawCommand;
using Curve = DrawCommand;

TEST_F(Ellipse, CentreAxisPointAndTypedOtherAxis)
{
    start(222);
    EXPECT_EQ(guidance(), QStringLiteral("中心点を入力してください"));
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("中心点を入力してください")) << "nothing at the centre step";
    rightClick(3, 3);
    EXPECT_EQ(guidance(), QStringLiteral("中心点を入力してください")) << "the right button does nothing";
    click(10, 10);
    EXPECT_EQ(guidance(), QStringLiteral("軸の長さまたは軸上の1点を入力してください"));
    click(10, 50);
    EXPECT_EQ(guidance(), QStringLiteral("もう一方の軸の長さまたは軸上の1点を入力してください"));
    EXPECT_EQ(mdlZshRubber::CurrentRubberType(), 6);
    // Nothing for a length of 0 or below, and no beep.
    value(0);
    value(-5);
    EXPECT_TRUE(made().empty());
    EXPECT_EQ(script.beeps(), 0);
    // One step back drops the axis point but keeps the centre, so the click below gives the same
    // axis again.
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("軸の長さまたは軸上の1点を入力してください"));
    click(10, 50);
    value(20);
    ASSERT_EQ(made().size(), 1u);
    double cx = 0, cy = 0, r1 = 0, r2 = 0, ang = 0;
    ASSERT_EQ(made()[0].Type(), 6);
    ASSERT_TRUE(made()[0].GetEllipsData(cx, cy, r1, r2, ang));
    EXPECT_NEAR(cx, 10, 1e-9);
    EXPECT_NEAR(cy, 10, 1e-9);
    // The order of the two radii is left open. The larger is the distance from (10,10) to (10,50),
    // which is 40, and the smaller is the typed 20.
    EXPECT_NEAR(std::max(r1, r2), 40, 1e-9);
    EXPECT_NEAR(std::min(r1, r2), 20, 1e-9);
    EXPECT_EQ(guidance(), QStringLiteral("中心点を入力してください"));
}

// A zero-length axis is not refused when it is clicked; the failure box comes only after the third
// point, and the command then starts over.
TEST_F(Ellipse, AxisPointOnTheCentreIsTakenAndTheEllipseFails)
{
    start(222);
    click(10, 10);
    click(10, 10);
    EXPECT_EQ(script.beeps(), 0);
    click(10, 30);
    EXPECT_TRUE(made().empty());
    EXPECT_TRUE(failureShown(QStringLiteral("楕円作成")));
    EXPECT_EQ(guidance(), QStringLiteral("中心点を入力してください"));
}

// The least number of points: a Bezier curve needs 3, a spline 4.
TEST_F(Curve, RightClickMakesTheCurveOnceThereAreEnoughPoints)
{
    struct Case {
        int command;
        int type;
        int least;
    } cases[] = {{236, 8, 3}, {235, 18, 4}};
    for (const Case& c : cases) {
        start(c.command);
        EXPECT_EQ(guidance(), QStringLiteral("曲線の始点を指定してください"));
        rightClick();
        EXPECT_EQ(guidance(), QStringLiteral("曲線の始点を指定してください")) << c.command;
        // Clears what was recorded so far, so that the single beep expected below belongs to this
        // round.
        script.clear();
        // One point short of the least: (0,0) and (10,10) for the Bezier curve, with (20,0) added
        // for the spline.
        for (int i = 0; i < c.least - 1; ++i)
            click(10.0 * i, i % 2 ? 10 : 0);
        rightClick();
        EXPECT_EQ(script.beeps(), 1) << c.command << ": too few points";
        EXPECT_TRUE(made().empty()) << c.command;
        click(10.0 * (c.least - 1), 5);
        rightClick();
        ASSERT_EQ(made().size(), 1u) << c.command;
        EXPECT_EQ(made()[0].Type(), c.type);
        EXPECT_EQ(guidance(), QStringLiteral("曲線の始点を指定してください"));
        EXPECT_FALSE(failureShown(QStringLiteral("曲線作成")));
        escape();
        // The mark in before does not move between rounds, so this curve would be counted again
        // with the next one.
        doc->Delete(1, {made()[0].ElmNo()});
    }
}

// Enter is refused with a beep only at one point, and that point is kept. With two points it tries
// the curve and fails, where the right button would beep and wait for more.
TEST_F(Curve, EnterWithTooFewPointsShowsTheFailure)
{
    start(236);
    click(0, 0);
    enter();
    EXPECT_EQ(script.beeps(), 1) << "one point";
    click(10, 10);
    enter();
    EXPECT_TRUE(made().empty());
    EXPECT_TRUE(failureShown(QStringLiteral("曲線作成")));
    EXPECT_EQ(guidance(), QStringLiteral("曲線の始点を指定してください"));
}

TEST_F(Curve, PointsTooCloseAreDroppedAndTheRowGrows)
{
    start(235);
    click(0, 0);
    click(0.2, 0);
    EXPECT_EQ(script.beeps(), 1);
    click(0.25, 0);
    EXPECT_EQ(script.beeps(), 1) << "0.25 away is taken";
    // A hundred more points, at least 1 apart in x. With (0,0) and (0.25,0) that makes 102; the
    // refused (0.2,0) is not among them.
    for (int i = 2; i < 102; ++i)
        click(0.25 + i, (i % 3) * 2.0);
    rightClick();
    ASSERT_EQ(made().size(), 1u);
    int n = 0;
    std::vector<double> x, y;
    made()[0].GetPolyData(n, 0, x, y);
    EXPECT_EQ(n, 102);
}

// Three points are taken back one at a time: two left, then the start point alone, then none and
// the first prompt again.
TEST_F(Curve, RestartKeyTakesBackPointsThenStartsAgain)
{
    start(236);
    click(0, 0);
    click(10, 10);
    click(20, 0);
    restartKey();
    EXPECT_EQ(mdlZshRubber::CurrentRubberType(), 27);
    EXPECT_EQ(guidance(), QStringLiteral("曲線の構成点を指定してください(右ｸﾘｯｸ:指定終了)"));
    restartKey();
    EXPECT_EQ(mdlZshRubber::CurrentRubberType(), 1) << "the line band from the start point";
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("曲線の始点を指定してください"));
    // The taken-back points are gone: three new ones make the curve.
    click(0, 0);
    click(5, 5);
    click(10, 0);
    rightClick();
    ASSERT_EQ(made().size(), 1u);
    int n = 0;
    std::vector<double> x, y;
    made()[0].GetPolyData(n, 0, x, y);
    EXPECT_EQ(n, 3);
}

}  // namespace
