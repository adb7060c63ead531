/*
 * Follows command 210, which draws a chain of separate lines while the points are being clicked.
 * The fixture hands the command a set of callbacks in place of an option strip, so a test picks
 * the offset side and width through plain fields and reads how often the strip was docked,
 * released or remembered. When the chain ends by right click or escape, a chosen offset replaces
 * the clicked lines by shifted ones. The restart key undoes the chain step by step.
 */
#include "DrawFixture.h"

#include "draw/mdlDrawCommands.h"

namespace {

// The callbacks capture this fixture and read its fields when they are called, so a test may
// change the option or width between two runs.
struct Polyline : DrawCommand {
    short option = 0;
    QString width;
    int docked = 0, released = 0, remembered = 0;
    void SetUp() override
    {
        DrawCommand::SetUp();
        // A stand-in for the option strip, so the offset can be chosen.
        mdlDrawCommands::SetPolylineOffsetStrip({[this] { ++docked; }, [this] { ++released; },
                                                 [this] { return option; }, [this] { return width; },
                                                 [this] { ++remembered; }});
    }
    void TearDown() override
    {
        DrawCommand::TearDown();
        // The callbacks point into this fixture and must not outlive it. They are cleared after
        // the base teardown, so they are still in place while that runs.
        mdlDrawCommands::SetPolylineOffsetStrip({});
    }
    // Elements that give no line data are skipped, and the order of the given elements is kept, so
    // results can be compared by position.
    static std::vector<std::array<double, 4>> lines(const std::vector<PwElement>& m)
    {
        std::vector<std::array<double, 4>> out;
        for (const PwElement& e : m) {
            std::array<double, 4> l{};
            if (e.GetLineData(l[0], l[1], l[2], l[3]))
                out.push_back(l);
        }
        return out;
    }
};

void expectLines(const std::vector<std::array<double, 4>>& got, const std::vector<std::array<double, 4>>& want)
{
    // A failed assertion leaves only this helper, not the calling test. It keeps the loop below
    // from reading past the shorter list.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i)
        for (size_t k = 0; k < 4; ++k)
            EXPECT_NEAR(got[i][k], want[i][k], 1e-6) << i << "," << k;
}

TEST_F(Polyline, SegmentsAppearAsTheyAreClickedAndRightClickFinishes)
{
    start(210);
    EXPECT_EQ(docked, 1);
    EXPECT_EQ(guidance(), QStringLiteral("連続線の始点を指定してください"));
    click(0, 0);
    EXPECT_TRUE(w->DrawForm()->FreeCursorMode);
    rightClick();
    EXPECT_EQ(script.beeps(), 1) << "one point is no chain";
    click(100, 0);
    EXPECT_EQ(made().size(), 1u) << "each segment is added at once";
    // Repeats the last point. The segment is refused but the chain goes on from (100, 0), as the
    // final list of two lines shows.
    click(100, 0);
    EXPECT_EQ(script.beeps(), 2) << "a zero-length segment";
    click(100, 100);
    EXPECT_EQ(guidance(), QStringLiteral("連続線の構成点を指定してください(右ｸﾘｯｸ:指定終了)"));
    rightClick();
    expectLines(lines(made()), {{0, 0, 100, 0}, {100, 0, 100, 100}});
    EXPECT_EQ(guidance(), QStringLiteral("連続線の始点を指定してください"));
    EXPECT_FALSE(w->DrawForm()->FreeCursorMode);
    EXPECT_TRUE(escape());
    EXPECT_EQ(released, 1);
}

// Left of the first segment is up, giving y = 500, and left of the second is towards smaller x,
// giving x = 500. The shifted lines are cut where they meet, at (500, 500), so the first ends
// there instead of at 1000. Just two lines may remain, which shows that the clicked ones were
// removed.
TEST_F(Polyline, EscapeWithALeftOffsetReplacesTheChain)
{
    option = 1;
    width = QStringLiteral("500");
    start(210);
    click(0, 0);
    click(1000, 0);
    click(1000, 1000);
    EXPECT_TRUE(escape());
    expectLines(lines(made()), {{0, 500, 500, 500}, {500, 500, 500, 1000}});
    EXPECT_EQ(remembered, 1);
}

// A segment running towards larger x has its right side below it, so width 10 gives y = -10. A
// width that is no number leaves the chain where it was clicked, and so does option 0 even with a
// valid width.
TEST_F(Polyline, RightOffsetAndAWidthThatIsNoNumber)
{
    struct Case {
        short option;
        const char* width;
        std::vector<std::array<double, 4>> want;
    } cases[] = {
        {2, "10", {{0, -10, 100, -10}}},
        {2, "abc", {{0, 0, 100, 0}}},
        {0, "10", {{0, 0, 100, 0}}},
    };
    for (const Case& c : cases) {
        option = c.option;
        width = QString::fromUtf8(c.width);
        start(210);
        click(0, 0);
        click(100, 0);
        rightClick();
        expectLines(lines(made()), c.want);
        escape();
        // Clears the result, since the next case compares the whole list of made lines.
        for (const PwElement& e : made())
            doc->Delete(1, {e.ElmNo()});
    }
}

// Each restart removes the newest segment and continues from that segment's start. After the first
// one the chain goes on from (50, 0), which is where the line to (0, 50) begins. Once no segment
// is left, one more restart drops the first point too.
TEST_F(Polyline, RestartKeyTakesBackSegmentsThenStartsAgain)
{
    start(210);
    click(0, 0);
    click(50, 0);
    click(50, 50);
    restartKey();
    expectLines(lines(made()), {{0, 0, 50, 0}});
    click(0, 50);
    expectLines(lines(made()), {{0, 0, 50, 0}, {50, 0, 0, 50}});
    restartKey();
    restartKey();
    EXPECT_TRUE(made().empty());
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("連続線の始点を指定してください"));
}

TEST_F(Polyline, MiddleClickLocksTheDirectionOfTheNextSegment)
{
    start(210);
    click(0, 0);
    click(100, 0);
    // Lock towards the cursor at 45 degrees; the next click meets it on the nearer of the
    // reference line and its perpendicular through the click.
    hover(150, 50);
    move(150, 50);
    click(150, 50, 2);
    // A restart while the direction is locked uses up the key press on the lock, so no segment is
    // lost. The lock then has to be set again below.
    restartKey();
    EXPECT_EQ(made().size(), 1u) << "the first restart key only frees the direction";
    hover(150, 50);
    move(150, 50);
    click(150, 50, 2);
    move(180, 60);
    click(180, 60);
    const auto l = lines(made());
    ASSERT_EQ(l.size(), 2u);
    // The locked line through (100, 0) is y = x - 100. The horizontal through the click (180, 60)
    // meets it at (160, 60), and that is the expected end, not the foot of the perpendicular,
    // which would be (170, 70).
    EXPECT_NEAR(l[1][2], 160, 1e-6);
    EXPECT_NEAR(l[1][3], 60, 1e-6);
}

}  // namespace
