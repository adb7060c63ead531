/*
 * Exercises three commands that start by picking a base element: parallel lines (203),
 * perpendicular lines (202) and angled lines (201). The tests share one fixture under three alias
 * names, put in a base, mark it as old through base(), and then step through the prompts with
 * clicks, typed values and the restart key. The commands keep helper elements such as reference
 * lines and markers in the document while they run, so a count taken midway can include them and a
 * count at the end shows whether they were removed.
 */
#include "DrawFixture.h"

#include "data/mdlZshSelect.h"

#include <cmath>

namespace {

struct PickedBase : DrawCommand {
    // Elements put in before the command count as the drawing's own.
    int base(int no)
    {
        // The argument is evaluated before the call, so the new element already has its number
        // here and falls on the old side of the mark.
        before = lastNumber();
        return no;
    }
    static bool lineIs(const PwElement& e, double x1, double y1, double x2, double y2)
    {
        double a = 0, b = 0, c = 0, d = 0;
        // Loose enough for rounding in computed feet and end points, yet far below the distances
        // used in the tests.
        const double t = 1e-6;
        return e.Type() == 2 && e.GetLineData(a, b, c, d) && std::abs(a - x1) < t && std::abs(b - y1) < t &&
               std::abs(c - x2) < t && std::abs(d - y2) < t;
    }
    // A press as the drawing window receives it from the control.
    void press(double x, double y, short role = 1) { emit pw->OnButtonDown(ButtonTable::Get(role), x, y, 0); }
};

// ---- parallel lines (203) ----

using ParallelLine = PickedBase;

TEST_F(ParallelLine, SpanOfTheWholeBaseAndTwoSpacings)
{
    base(doc->AddLine(0, 0, 100, 0));
    start(203);
    EXPECT_EQ(guidance(), QStringLiteral("基本となる線分を指定して下さい"));
    // The base runs along y = 0, so this click is 60 units off and the prompt must not move on.
    click(40, 60);
    EXPECT_EQ(guidance(), QStringLiteral("基本となる線分を指定して下さい")) << "nothing there";
    click(50, 0);
    EXPECT_EQ(guidance(), QStringLiteral("平行線の始点を指定して下さい(右ｸﾘｯｸ:選択図形の始点）"));
    // The position of the right click does not matter: it takes the start of the base itself, and
    // the next one takes its end. That is why the lines expected below run from x = 0 to x = 100.
    rightClick(60, 60);
    EXPECT_EQ(guidance(), QStringLiteral("平行線の終点を指定して下さい(右ｸﾘｯｸ:選択図形の終点）"));
    rightClick(60, 60);
    EXPECT_EQ(guidance(), QStringLiteral("間隔または点を指定して下さい(右ｸﾘｯｸ:終了）"));
    click(50, 10);
    click(50, 20);
    // The other side of the last line: the cursor decides.
    move(50, 5);
    click(50, 5);
    rightClick();
    EXPECT_EQ(guidance(), QStringLiteral("基本となる線分を指定して下さい"));
    const auto m = made();
    ASSERT_EQ(m.size(), 3u) << "the reference and ghost lines are gone";
    EXPECT_TRUE(lineIs(m[0], 0, 10, 100, 10));
    EXPECT_TRUE(lineIs(m[1], 0, 20, 100, 20));
    EXPECT_TRUE(lineIs(m[2], 0, 5, 100, 5));
}

TEST_F(ParallelLine, ClickedSpanAndTheRestartKeyStepsBack)
{
    base(doc->AddLine(0, 0, 100, 0));
    start(203);
    click(50, 0);
    // Only the position along the base counts. The span clicked at y = 30 gives lines from x = 20
    // to x = 70, whose height comes from the spacing clicks.
    click(20, 30);
    // A span shorter than 0.25 beeps.
    click(20.1, 30);
    EXPECT_EQ(script.beeps(), 1);
    click(70, 30);
    for (double y : {40.0, 50.0, 60.0})
        click(45, y);
    ASSERT_EQ(shown().size(), 3u);
    // Each spacing is measured from the line before: the first from the base.
    EXPECT_TRUE(lineIs(shown()[0], 20, 40, 70, 40));
    EXPECT_TRUE(lineIs(shown()[1], 20, 50, 70, 50));
    EXPECT_TRUE(lineIs(shown()[2], 20, 60, 70, 60));
    // The first three presses each take back one line and stay at the spacing step. Only the
    // fourth, with no line left, returns to the end of the span.
    for (size_t left : {2u, 1u, 0u}) {
        restartKey();
        EXPECT_EQ(shown().size(), left + (left == 0 ? 1 : 0)) << "the reference line shows again with none left";
        EXPECT_EQ(guidance(), QStringLiteral("間隔または点を指定して下さい(右ｸﾘｯｸ:終了）"));
    }
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("平行線の終点を指定して下さい(右ｸﾘｯｸ:選択図形の終点）"));
    EXPECT_TRUE(made().empty()) << "the reference and ghost lines went with the step back";
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("平行線の始点を指定して下さい(右ｸﾘｯｸ:選択図形の始点）"));
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("基本となる線分を指定して下さい"));
}

TEST_F(ParallelLine, PolylineBaseUsesTheNearestSegmentOnly)
{
    const int poly = base(doc->AddPoly(3, {0, 100, 100}, {0, 0, 100}));
    start(203);
    // Hits the second segment, which runs from (100,0) to (100,100). The right clicks then take
    // that segment's ends, and a click 20 to its left gives the line at x = 80.
    click(100, 50);
    rightClick();
    rightClick();
    click(80, 50);
    EXPECT_EQ(shown().size(), 2u) << "the segment's temporary line and the new line";
    enter();
    const auto m = made();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(lineIs(m[0], 80, 0, 80, 100));
    EXPECT_FALSE(doc->IsDeleted(poly));
}

TEST_F(ParallelLine, OverlappingBasesAreChosenAmong)
{
    base(doc->AddLine(0, 0, 100, 0));
    doc->AddLine(0, 0, 100, 0);
    // base() set the mark after the first line only, so it is moved again to cover the second.
    before = lastNumber();
    start(203);
    click(50, 0);
    EXPECT_EQ(guidance(), mdlZshSelect::CandidateGuidance);
    // The restart key during the choice starts the command again.
    restartKey();
    EXPECT_EQ(mdlZshSelect::CandidateCount(), 0);
    EXPECT_EQ(guidance(), QStringLiteral("基本となる線分を指定して下さい"));
    click(50, 0);
    // The two lines coincide, so the result is the same whichever candidate is accepted.
    press(50, 0, 1);  // the next candidate
    press(50, 0, 3);  // accept the one shown
    EXPECT_EQ(guidance(), QStringLiteral("平行線の始点を指定して下さい(右ｸﾘｯｸ:選択図形の始点）"));
    rightClick();
    rightClick();
    move(50, -10);
    click(50, -10);
    rightClick();
    ASSERT_EQ(made().size(), 1u);
    EXPECT_TRUE(lineIs(made()[0], 0, -10, 100, -10));
}

// ---- perpendicular lines (202) ----

using PerpendicularLine = PickedBase;

TEST_F(PerpendicularLine, RightClickEndsOnTheBase)
{
    struct Case {
        const char* name;
        std::function<int(PwDocument&)> make;
        double pickX, pickY, p1x, p1y;
        double guide;  // degrees
        double endX, endY;
    };
    // Coordinate of the foot on the circle of radius 50 seen from (20,20): the 45 degree ray meets
    // it at about (35.36, 35.36).
    const double s = 50 / std::sqrt(2.0);
    // In the polyline row the start (150,-5) is only 5 from the line y = 0, but that segment ends
    // at x = 100. On the segment from (100,0) to (200,100) the foot is (50 - 5) / 2 = 22.5 along
    // each axis, giving (122.5, 22.5). The ellipse row starts inside the curve, so its
    // perpendicular goes outwards to (0,20).
    const Case cases[] = {
        {"line", [](PwDocument& d) { return d.AddLine(0, 0, 100, 0); }, 50, 0, 30, 40, 90, 30, 0},
        {"circle", [](PwDocument& d) { return d.AddCircle(0, 0, 50); }, 50, 0, 20, 20, 45, s, s},
        {"point", [](PwDocument& d) { return d.AddPoint(0, 0); }, 0, 0, 30, 40, std::atan2(40, 30) * 180 / M_PI, 0, 0},
        // The segment whose span holds the foot wins over a nearer one whose span does not.
        {"polyline", [](PwDocument& d) { return d.AddPoly(3, {0, 100, 200}, {0, 0, 100}); }, 50, 0, 150, -5, 135,
         122.5, 22.5},
        {"ellipse", [](PwDocument& d) { return d.AddEllips(0, 0, 50, 0, 0, 20); }, 50, 0, 0, 5, 90, 0, 20},
    };
    for (const Case& c : cases) {
        const int b = base(c.make(*doc));
        ASSERT_GT(b, 0) << c.name;
        start(202);
        click(c.pickX, c.pickY);
        ASSERT_EQ(guidance(), QStringLiteral("垂線の始点を指定して下さい")) << c.name;
        click(c.p1x, c.p1y);
        EXPECT_EQ(guidance(), QStringLiteral("垂線の終点を指定して下さい(右ｸﾘｯｸ:線上）")) << c.name;
        double gx = 0, gy = 0, ga = 0, gs = 0;
        pw->GetAngleInfo(gx, gy, ga, gs);
        // A guide has no direction, so angles are compared modulo 180: -90 and 90 both become 90.
        EXPECT_NEAR(std::fmod(ga + 360, 180), std::fmod(c.guide + 360, 180), 1e-6) << c.name;
        EXPECT_TRUE(pw->GetAngleMode()) << c.name;
        rightClick();
        ASSERT_EQ(made().size(), 1u) << c.name;
        EXPECT_TRUE(lineIs(made()[0], c.p1x, c.p1y, c.endX, c.endY)) << c.name;
        EXPECT_EQ(guidance(), QStringLiteral("基本となる要素を指定して下さい")) << c.name;
        // Ending the command and deleting both the result and the base leaves an empty drawing, so
        // the next row's pick cannot hit this row's elements.
        escape();
        doc->Delete(1, {made()[0].ElmNo()});
        doc->Delete(1, {b});
    }
}

TEST_F(PerpendicularLine, ClickedEndAndSteppingBack)
{
    base(doc->AddLine(0, 0, 100, 0));
    start(202);
    rightClick(50, 0);
    EXPECT_EQ(guidance(), QStringLiteral("基本となる要素を指定して下さい")) << "the confirm button picks nothing";
    click(50, 0);
    click(10, 10);
    click(10, 10.1);
    EXPECT_EQ(script.beeps(), 1) << "closer than 0.25";
    // Takes back the start point and switches the angle guide off with it; the base stays picked.
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("垂線の始点を指定して下さい"));
    EXPECT_FALSE(pw->GetAngleMode());
    click(20, 10);
    // Ends 50 above the base: a clicked end need not lie on it, unlike the right click end.
    click(20, 50);
    ASSERT_EQ(made().size(), 1u);
    EXPECT_TRUE(lineIs(made()[0], 20, 10, 20, 50));
    // A new base is picked for every perpendicular line.
    EXPECT_EQ(guidance(), QStringLiteral("基本となる要素を指定して下さい"));
}

// ---- angled lines (201) ----

using AngledLine = PickedBase;

TEST_F(AngledLine, TheBaseAngleIsTheSameWhicheverWayTheBaseRuns)
{
    // The typed angle is added to the base's own angle. In the first row that is 0 + 90, so 100
    // units from (50,10) end at (50,110). The second row reverses the base and must give the same
    // end, and the third shows that angle 0 still runs towards larger x.
    struct Case {
        double x1, y1, x2, y2, pickX, pickY;
        double angle;  // typed
        double endX, endY;  // after the typed length 100 from (50, 10)
    } cases[] = {
        {0, 0, 100, 0, 50, 0, 90, 50, 110},
        {100, 0, 0, 0, 50, 0, 90, 50, 110},
        {100, 0, 0, 0, 50, 0, 0, 150, 10},
        // A vertical base runs up from its lower end.
        {0, 100, 0, 0, 0, 50, 0, 50, 110},
    };
    for (const Case& c : cases) {
        const int b = base(doc->AddLine(c.x1, c.y1, c.x2, c.y2));
        start(201);
        EXPECT_EQ(guidance(), QStringLiteral("基本となる線分を指定して下さい"));
        click(c.pickX, c.pickY);
        EXPECT_EQ(guidance(), QStringLiteral("基本線となす角度を指定して下さい"));
        ASSERT_EQ(made().size(), 1u) << "the marker at the reference end";
        // Kept by number because the marker is deleted when the line is finished, and made() then
        // holds the line alone.
        const int marker = made()[0].ElmNo();
        click(1, 1);
        EXPECT_EQ(script.beeps(), 1) << "the angle is typed";
        value(c.angle);
        EXPECT_EQ(guidance(), QStringLiteral("始点を入力して下さい"));
        click(50, 10);
        EXPECT_EQ(guidance(), QStringLiteral("線分の長さまたは点を指定して下さい"));
        value(100);
        EXPECT_TRUE(doc->IsDeleted(marker));
        ASSERT_EQ(made().size(), 1u);
        EXPECT_TRUE(lineIs(made()[0], 50, 10, c.endX, c.endY)) << c.x1 << "," << c.y1 << " " << c.angle;
        escape();
        doc->Delete(1, {made()[0].ElmNo()});
        doc->Delete(1, {b});
        // Clears the beep from the refused click. Otherwise the next row would count 2 where it
        // expects 1.
        script.clear();
    }
}

TEST_F(AngledLine, ClickedEndAndSteppingBack)
{
    base(doc->AddLine(0, 0, 100, 0));
    start(201);
    click(50, 0);
    value(45);
    click(0, 0);
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("始点を入力して下さい"));
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("基本線となす角度を指定して下さい"));
    // The clicked end below is taken as it is: from (10,10) to (20,20) is 45 degrees, although 30
    // was typed.
    value(30);
    click(10, 10);
    move(20, 20);
    EXPECT_EQ(mdlZshRubber::CurrentRubberType(), 1);
    click(10.1, 10);
    EXPECT_EQ(script.beeps(), 1);
    click(20, 20);
    ASSERT_EQ(made().size(), 1u);
    EXPECT_TRUE(lineIs(made()[0], 10, 10, 20, 20));
    // The marker is gone with the end, and "119" at the angle restarts.
    start(201);
    click(50, 0);
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("基本となる線分を指定して下さい"));
    // The one element is the line finished earlier, so the restart has removed the second run's
    // marker.
    EXPECT_EQ(made().size(), 1u);
    EXPECT_TRUE(escape());
}

}  // namespace
