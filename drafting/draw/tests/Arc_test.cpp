/*
 * Runs the arc commands 230 and 231 with simulated clicks, typed values and keys, and checks the
 * prompts, the rubber type and the arc that results. Command 230 asks for centre, radius, start
 * angle and end angle; 231 asks for start, a point on the arc and end. The input calls of a test
 * must follow that order, since each one answers the prompt then open. Finished arcs are read back
 * through arcData, so the geometry is compared as well as the prompts.
 */
#include "DrawFixture.h"

namespace {

using Arc = DrawCommand;

// Returns void because the ASSERT macros leave the current function with a bare return.
void arcData(const PwElement& e, double& cx, double& cy, double& r, double& s, double& en)
{
    ASSERT_EQ(e.Type(), 4);
    ASSERT_TRUE(e.GetArcData(cx, cy, r, s, en));
}

TEST_F(Arc, CentreRadiusAndClickedAngles)
{
    start(230);
    EXPECT_EQ(guidance(), QStringLiteral("円弧の中心点を指定してください"));
    click(0, 0);
    EXPECT_EQ(guidance(), QStringLiteral("円弧の半径を指定してください"));
    click(50, 0);
    EXPECT_EQ(guidance(), QStringLiteral("円弧の始角を指定してください"));
    EXPECT_EQ(mdlZshRubber::CurrentRubberType(), 16);
    // The start angle is taken from the direction alone; the radius stays.
    click(0, 10);
    EXPECT_EQ(guidance(), QStringLiteral("円弧の終角を指定してください"));
    EXPECT_EQ(mdlZshRubber::CurrentRubberType(), 4);
    hover(-20, 0);
    // This click lies 20 from the centre, yet the radius stays 50: it gives the direction 180° and
    // nothing else.
    click(-20, 0);
    ASSERT_EQ(made().size(), 1u);
    double cx, cy, r, s, e;
    arcData(made()[0], cx, cy, r, s, e);
    EXPECT_NEAR(r, 50, 1e-9);
    EXPECT_NEAR(s, 90, 1e-9);
    EXPECT_NEAR(e, 180, 1e-9);
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_EQ(guidance(), QStringLiteral("円弧の中心点を指定してください"));
}

TEST_F(Arc, TypedRadiusAndAngles)
{
    // Each row types one value at one step of a freshly started command. The smallest radius lies
    // above 0.2 and at most at 0.25; 360 is still an angle, 370 is not. With the start at 45, ends
    // half a degree away are refused and ends 1.5 away are taken.
    struct Case {
        int step;  // 1 radius, 2 start, 3 end
        double v;
        bool taken;
    } cases[] = {
        {1, 0.2, false}, {1, 0.25, true}, {1, -5, false}, {1, 10, true},
        {2, 370, false}, {2, -1, false}, {2, 360, true}, {2, 45, true},
        {3, 45.5, false}, {3, 44.5, false}, {3, 46.5, true}, {3, 43.5, true}, {3, 400, false},
    };
    for (const Case& c : cases) {
        start(230);
        click(0, 0);
        // Brings the command to the tested step: step 3 needs both the radius 10 and the start
        // angle 45 first.
        if (c.step > 1)
            value(10);
        if (c.step > 2)
            value(45);
        // Drops what the script recorded on the way here, so the beep count belongs to the tested
        // value.
        script.clear();
        value(c.v);
        EXPECT_EQ(script.beeps(), c.taken ? 0 : 1) << c.step << " " << c.v;
        const QString stays[] = {QString(), QStringLiteral("円弧の半径を指定してください"),
                                 QStringLiteral("円弧の始角を指定してください"), QStringLiteral("円弧の終角を指定してください")};
        if (!c.taken) {
            EXPECT_EQ(guidance(), stays[c.step]) << c.v;
        }
        if (c.step == 3) {
            EXPECT_EQ(made().size(), c.taken ? 1u : 0u) << c.v;
        }
        // The arc of a taken row must go, or the size check of the next row would count it too.
        escape();
        for (const PwElement& e : made())
            doc->Delete(1, {e.ElmNo()});
    }
}

TEST_F(Arc, TypedEndAngleAddsTheArcCounterClockwise)
{
    start(230);
    click(5, 5);
    value(-3);  // refused: a negative radius
    value(10);
    // The end, 30, is smaller than the start, 300: the arc crosses 0° and spans 90°, and both
    // angles are stored as typed.
    value(300);
    value(30);
    ASSERT_EQ(made().size(), 1u);
    double cx, cy, r, s, e;
    arcData(made()[0], cx, cy, r, s, e);
    EXPECT_NEAR(cx, 5, 1e-9);
    EXPECT_NEAR(r, 10, 1e-9);
    EXPECT_NEAR(s, 300, 1e-9);
    EXPECT_NEAR(e, 30, 1e-9);
}

TEST_F(Arc, ButtonsNumbersAndStepBack)
{
    start(230);
    // A number at the centre step does nothing; the right button takes the point unsnapped.
    value(12);
    EXPECT_EQ(guidance(), QStringLiteral("円弧の中心点を指定してください"));
    rightClick(1, 2);
    EXPECT_EQ(guidance(), QStringLiteral("円弧の半径を指定してください"));
    click(11, 2);
    // The same point answers two prompts: first the radius 10 from (1, 2), then the start
    // direction 0°.
    click(11, 2);
    EXPECT_EQ(guidance(), QStringLiteral("円弧の終角を指定してください"));
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("円弧の始角を指定してください"));
    EXPECT_EQ(mdlZshRubber::CurrentRubberType(), 16);
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("円弧の半径を指定してください"));
    EXPECT_EQ(mdlZshRubber::CurrentRubberType(), 2);
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("円弧の中心点を指定してください"));
    EXPECT_TRUE(made().empty());
}

TEST_F(Arc, ThroughThreePoints)
{
    start(231);
    EXPECT_EQ(guidance(), QStringLiteral("3点円弧の始点を指定してください"));
    rightClick(0, 0);
    EXPECT_EQ(guidance(), QStringLiteral("3点円弧の始点を指定してください")) << "the right button does nothing";
    click(10, 0);
    // A passing point equal to the start is refused with a beep, and the step stays open for (0,
    // 10).
    click(10, 0);
    EXPECT_EQ(script.beeps(), 1);
    click(0, 10);
    EXPECT_EQ(guidance(), QStringLiteral("3点円弧の終点を指定してください"));
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("円弧上(通過点)の点を入力してください"));
    click(0, 10);
    click(-10, 0);
    ASSERT_EQ(made().size(), 1u);
    double cx, cy, r, s, e;
    arcData(made()[0], cx, cy, r, s, e);
    // All three points lie 10 from the origin, which fixes centre and radius.
    EXPECT_NEAR(cx, 0, 1e-9);
    EXPECT_NEAR(cy, 0, 1e-9);
    EXPECT_NEAR(r, 10, 1e-9);
}

TEST_F(Arc, CollinearThreePointsShowTheFailureAndStartAgain)
{
    start(231);
    click(0, 0);
    click(10, 0);
    click(20, 0);
    EXPECT_TRUE(made().empty());
    EXPECT_TRUE(failureShown(QStringLiteral("3点円弧作成")));
    EXPECT_EQ(guidance(), QStringLiteral("3点円弧の始点を指定してください"));
    EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), 231);
}

}  // namespace
