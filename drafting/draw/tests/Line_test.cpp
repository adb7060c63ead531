#include "DrawFixture.h"

namespace {

using Line = DrawCommand;

bool lineIs(const PwElement& e, double x1, double y1, double x2, double y2)
{
    double a = 0, b = 0, c = 0, d = 0;
    return e.Type() == 2 && e.GetLineData(a, b, c, d) && std::abs(a - x1) < 1e-9 && std::abs(b - y1) < 1e-9 &&
           std::abs(c - x2) < 1e-9 && std::abs(d - y2) < 1e-9;
}

TEST_F(Line, TwoClicksDrawOneSegmentAndTheCommandWaitsForTheNext)
{
    start(200);
    EXPECT_EQ(mdlManageCommand::CurrentLevel()->CommandName, QStringLiteral("線分作成"));
    EXPECT_EQ(guidance(), QStringLiteral("線分の始点を指定してください"));
    EXPECT_FALSE(click(10, 20));
    EXPECT_EQ(guidance(), QStringLiteral("線分の終点を指定してください"));
    EXPECT_FALSE(click(110, 70));
    EXPECT_EQ(guidance(), QStringLiteral("線分の始点を指定してください"));
    // The end is not the next start: the next segment needs two clicks of its own.
    EXPECT_FALSE(click(0, 0));
    EXPECT_FALSE(click(0, 50));
    const auto m = made();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_TRUE(lineIs(m[0], 10, 20, 110, 70));
    EXPECT_TRUE(lineIs(m[1], 0, 0, 0, 50));
    EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), 200);
    EXPECT_TRUE(escape());
    EXPECT_EQ(mdlManageCommand::CommandStackDepth(), 0);
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(Line, EachSegmentIsOneUndoStep)
{
    start(200);
    click(0, 0);
    click(100, 0);
    click(0, 10);
    click(100, 10);
    ASSERT_EQ(made().size(), 2u);
    ASSERT_TRUE(doc->Undo());
    const auto m = made();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(lineIs(m[0], 0, 0, 100, 0));
}

// The second point: 1e-5 away is taken, nearer beeps and the step stays.
TEST_F(Line, SecondPointCloserThanTheZeroLengthBeeps)
{
    struct Case {
        double dx;
        bool taken;
    } cases[] = {{0, false}, {0.5e-5, false}, {0.99e-5, false}, {1e-5, true}, {2e-5, true}};
    for (const Case& c : cases) {
        start(200);
        script.clear();
        click(0, 0);
        click(c.dx, 0);
        EXPECT_EQ(script.beeps(), c.taken ? 0 : 1) << c.dx;
        EXPECT_EQ(made().size(), c.taken ? 1u : 0u) << c.dx;
        EXPECT_EQ(guidance(), c.taken ? QStringLiteral("線分の始点を指定してください")
                                      : QStringLiteral("線分の終点を指定してください"))
            << c.dx;
        if (!c.taken) {
            // The start stays: a third click elsewhere draws from it.
            click(30, 40);
            ASSERT_EQ(made().size(), 1u);
            EXPECT_TRUE(lineIs(made()[0], 0, 0, 30, 40));
        }
        escape();
        for (const PwElement& e : made())
            doc->Delete(1, {e.ElmNo()});
    }
}

TEST_F(Line, RightClickRestartKeyAndEnd)
{
    start(200);
    click(0, 0);
    // The confirm button changes nothing: no beep, same prompt, the band stays.
    rightClick(50, 50);
    EXPECT_EQ(script.beeps(), 0);
    EXPECT_EQ(guidance(), QStringLiteral("線分の終点を指定してください"));
    EXPECT_EQ(mdlZshRubber::CurrentRubberType(), 1);
    // Other texts are ignored; the restart key drops the start point.
    text(QStringLiteral("abc"));
    EXPECT_EQ(guidance(), QStringLiteral("線分の終点を指定してください"));
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("線分の始点を指定してください"));
    EXPECT_EQ(mdlZshRubber::CurrentRubberType(), 0);
    click(10, 10);
    click(20, 10);
    ASSERT_EQ(made().size(), 1u);
    EXPECT_TRUE(lineIs(made()[0], 10, 10, 20, 10));
    // The end event ends from either step and leaves key input off.
    click(5, 5);
    EXPECT_TRUE(escape());
    EXPECT_EQ(mdlManageCommand::CommandStackDepth(), 0);
    EXPECT_FALSE(w->GetInputKeyMode());
}

}  // namespace

namespace {

TEST_F(Line, PickButtonPointsSnapOtherButtonsTakeThePointAsClicked)
{
    doc->AddLine(0, 0, 100, 0);
    before = lastNumber();
    mdlSystemSettings::Values().SnapSwitch = 1;
    start(200);
    click(101, 1);
    click(1, 1, 2);
    const auto m = made();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(lineIs(m[0], 100, 0, 1, 1));
}

}  // namespace
