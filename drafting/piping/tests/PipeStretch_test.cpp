/*
 * Checks stretching with command 1047: the end nearest the pick moves, the other stays, and
 * whatever is attached follows. Pipes at the moved end are carried with all that hangs on them, a
 * branch along the base keeps its share of the length, and listed pipes are stretched alongside. A
 * normal pass goes from pick to destination and back to the first step, which the tests follow
 * through the guidance text; adding pipes by hand puts one more step in between. The strip's first
 * flag adds parallel pipes and its second frees the angle.
 */
#include "ReshapeFixture.h"
#include "piping/clsCmdSWStrtc.h"
#include "core/mdlDrawingHeader.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using PipeStretch = ReshapeCommand;
using mdlPipeReshape::ControlFaultHook;

// Shown at the first step, so reading it after a destination proves that the command has finished
// that pass.
const QString kStretchFirst = QStringLiteral("ストレッチ基準となる配管部材を指定してください");

void expectSeg(const ReshapeCommand::Seg& s, double x0, double y0, double x1, double y1, const char* what)
{
    EXPECT_NEAR(s.x0, x0, 1e-6) << what;
    EXPECT_NEAR(s.y0, y0, 1e-6) << what;
    EXPECT_NEAR(s.x1, x1, 1e-6) << what;
    EXPECT_NEAR(s.y1, y1, 1e-6) << what;
}

// A base pipe with a branch at 40 % of its length and a pipe turning off its end.
struct PipeRun {
    QString base, branch, turn, beyond;
};
// The branch touches the base between its ends, the turn meets its moving end and the last pipe
// hangs on the turn, so a single stretch shows all three ways of following.
PipeRun layRun(ReshapeCommand& t)
{
    PipeRun r;
    r.base = t.pipe(0, 0, 1000, 0);
    r.branch = t.pipe(400, 0, 400, 500);
    r.turn = t.pipe(1000, 0, 1000, 600);
    r.beyond = t.pipe(1000, 600, 1500, 600);
    return r;
}

TEST_F(PipeStretch, ATypedLengthStretchesTheBaseAndCarriesTheRest)
{
    const PipeRun r = layRun(*this);
    // Stands at the far end of the last pipe and is reached only by following the turn and that
    // pipe.
    const QString stand = riser(1500, 600, 0, 1);
    start(1047);
    EXPECT_EQ(guidance(), kStretchFirst);
    click(990, 2);
    EXPECT_EQ(guidance(), QStringLiteral("ストレッチ先の点を指定してください"));
    // The cursor has wandered off; the typed length still runs along the base from its fixed end.
    mdlManageCommand::SendEventAction(EvtMove, QString(), 0, 0, 300, 900);
    // The end moves by 500, from 1000 to 1500. The branch goes to 0.4 * 1500 = 600, while the
    // turn, the pipe beyond and the riser each shift by the full 500.
    value(1500);
    expectSeg(axis(r.base), 0, 0, 1500, 0, "the base is 1500 long from its fixed end");
    expectSeg(axis(r.branch), 600, 0, 600, 500, "the branch stays at 40 %");
    expectSeg(axis(r.turn), 1500, 0, 1500, 600, "the pipe at the moved end is carried whole");
    expectSeg(axis(r.beyond), 1500, 600, 2000, 600, "and what hangs on it follows");
    mdlSelmPart::RiserRecord rr;
    short code = 0;
    ASSERT_TRUE(mdlSelmPart::ReadPartPlacement(stand, code, rr, pw));
    EXPECT_NEAR(rr.X, 2000, 1e-6) << "a riser met on the way is moved whole, its record with it";
    EXPECT_NEAR(rr.Y, 600, 1e-6);
    EXPECT_EQ(guidance(), kStretchFirst) << "the command is back at its first step";
    EXPECT_FALSE(failureShownFor(QStringLiteral("配管ストレッチ")));
}

TEST_F(PipeStretch, AClickedDestinationKeepsABranchAtItsShare)
{
    const PipeRun r = layRun(*this);
    start(1047);
    strip(false, false);
    click(995, 0);
    click(2000, 0);
    expectSeg(axis(r.base), 0, 0, 2000, 0, "base");
    expectSeg(axis(r.branch), 800, 0, 800, 500, "a branch at 40 % of 1000 is at 40 % of 2000");

    // Picked near its start, the base shortens towards its other end.
    start(1047);
    strip(false, false);
    // Now the end at 0 is the nearer one, so 2000 stays fixed. With the start at 1000 the branch
    // lands at 1000 + 0.4 * 1000 = 1400.
    click(5, 0);
    click(1000, 0);
    expectSeg(axis(r.base), 1000, 0, 2000, 0, "start dragged");
    expectSeg(axis(r.branch), 1400, 0, 1400, 500, "still 40 % from the start");
}

// The limit lies between 0.2 and 0.3 from the fixed end. A refusal beeps once, changes nothing and
// keeps the command at its destination step.
TEST_F(PipeStretch, DestinationsAtOrBeyondTheFixedEndAreRefused)
{
    struct Case {
        double x, y;
        bool taken;
        const char* what;
    } cases[] = {
        {0.2, 0, false, "within 0.25 of the fixed end"},
        {0, 0, false, "on the fixed end"},
        {-50, 0, false, "beyond the fixed end"},
        {0.3, 0, true, "0.3 from the fixed end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc->Clear();
        const QString p = pipe(0, 0, 1000, 0);
        start(1047);
        click(990, 0);
        // Read anew for each case because the script's count keeps growing.
        const int beeps = script.beeps();
        click(c.x, c.y);
        if (c.taken) {
            expectSeg(axis(p), 0, 0, c.x, c.y, "stretched");
            EXPECT_EQ(guidance(), kStretchFirst);
        } else {
            EXPECT_EQ(script.beeps(), beeps + 1);
            expectSeg(axis(p), 0, 0, 1000, 0, "unchanged");
            EXPECT_EQ(guidance(), QStringLiteral("ストレッチ先の点を指定してください")) << "still waiting";
        }
        escape();
    }
}

TEST_F(PipeStretch, AControlFailurePartWayLeavesTheDrawingAsItWas)
{
    // A dry run counts the calls the stretch makes; the second run fails at its last-but-one.
    int calls = 0;
    // Returning false lets the calls through, so this run only counts them.
    ControlFaultHook() = [&](const char*) {
        ++calls;
        return false;
    };
    layRun(*this);
    riser(1500, 600, 0, 1);
    start(1047);
    strip(false, false);
    click(990, 0);
    value(1500);
    // Makes sure the chosen failure comes late enough for earlier calls to have changed something.
    ASSERT_GT(calls, 3);
    escape();

    doc->Clear();
    const PipeRun r = layRun(*this);
    riser(1500, 600, 0, 1);
    const auto before = snapshot();
    // Works because the second run repeats the same layout and input, and so the same sequence of
    // calls.
    const int failAt = calls - 1;
    // Reset after the pipes are laid, so laying them does not use up the count.
    calls = 0;
    // True for exactly one call: the calls that take the changes back afterwards are not made to
    // fail.
    ControlFaultHook() = [&](const char*) { return ++calls == failAt; };
    start(1047);
    strip(false, false);
    click(990, 0);
    value(1500);
    EXPECT_EQ(snapshot(), before) << "every re-created member is taken back, records too";
    EXPECT_TRUE(failureShownFor(QStringLiteral("配管ストレッチ")));
    EXPECT_EQ(guidance(), kStretchFirst);
    expectSeg(axis(r.base), 0, 0, 1000, 0, "base");
}

TEST_F(PipeStretch, ListedPipesAreStretchedWithTheBase)
{
    // With AddSel at 1 the pick is followed by a step for adding pipes, which the right click
    // closes before a destination is accepted.
    mdlSystemSettings::Values().AddSel = 1;
    const QString base = pipe(0, 0, 1000, 0);
    const QString twin = pipe(0, 300, 1000, 300);
    const QString joint = pipe(1000, 0, 1000, 300);
    const QString skew = pipe(0, 600, 1000, 620);
    start(1047);
    strip(false, false);
    click(990, 0);
    EXPECT_EQ(guidance(), QStringLiteral("追加または解除する図形を指定してください(右ｸﾘｯｸ:確定)"));
    click(990, 300);
    rightClick();
    const auto* cmd = dynamic_cast<clsCmdSWStrtc*>(mdlManageCommand::CurrentLevel()->Command.get());
    ASSERT_TRUE(cmd);
    EXPECT_EQ(cmd->Pass().StretchList, QStringList{twin});
    // Both touching ends move by 200, so the joint between them shifts whole from x = 1000 to x =
    // 1200.
    value(1200);
    expectSeg(axis(base), 0, 0, 1200, 0, "base");
    expectSeg(axis(twin), 0, 300, 1200, 300, "the listed twin is stretched at its touching end");
    expectSeg(axis(joint), 1200, 0, 1200, 300, "the pipe joining them is carried");
    expectSeg(axis(skew), 0, 600, 1000, 620, "an unlisted pipe elsewhere is left");

    // With 同時複数選択 the parallel pipe the pick's perpendicular crosses joins at once; one
    // turned a degree or more does not.
    mdlSystemSettings::Values().AddSel = 0;
    start(1047);
    strip(true, false);
    // The base now ends at 1200; the perpendicular at x = 1190 crosses the twin at y = 300.
    click(1190, 0);
    // The second start made a new command, so it is fetched again instead of using the earlier
    // pointer.
    const auto* cmd2 = dynamic_cast<clsCmdSWStrtc*>(mdlManageCommand::CurrentLevel()->Command.get());
    ASSERT_TRUE(cmd2);
    EXPECT_EQ(cmd2->Pass().StretchList, QStringList{twin});
    value(1000);
    expectSeg(axis(base), 0, 0, 1000, 0, "base");
    expectSeg(axis(twin), 0, 300, 1000, 300, "twin");
    expectSeg(axis(skew), 0, 600, 1000, 620, "skew");
}

}  // namespace

namespace {

TEST_F(PipeStretch, WithAnglesFreeTheBaseTurnsAboutItsFixedEnd)
{
    const QString base = pipe(0, 0, 1000, 0);
    start(1047);
    // With the angle free, the pipe may leave its old direction and only its fixed end is kept.
    strip(false, true);
    click(990, 0);
    // No destination check: the end may go anywhere, even back past the fixed end.
    click(-600, 800);
    expectSeg(axis(base), 0, 0, -600, 800, "clicked");

    // A typed length runs towards the cursor.
    start(1047);
    strip(false, true);
    click(-590, 790);
    // Has to come before the length, since the cursor gives the direction. The point (300, 400) is
    // exactly 500 from the fixed end, so the typed 500 ends on it.
    move(300, 400);
    value(500);
    expectSeg(axis(base), 0, 0, 300, 400, "typed towards the cursor");
}

TEST_F(PipeStretch, TheDirectionLockHoldsTheEndOnItsLineUntilReleased)
{
    const QString base = pipe(0, 0, 1000, 0);
    start(1047);
    strip(false, false);
    click(990, 0);
    // Seen from the picked end at (1000, 0) the cursor is 100 across and 100 up, which makes the
    // locked line run at 45 degrees.
    hover(1100, 100);
    middleClick(1100, 100);
    EXPECT_EQ(pw->CursorFree(), 1) << "locked";
    // The restart key releases the lock and keeps the command waiting for its destination.
    restartKey();
    EXPECT_EQ(pw->CursorFree(), 0);
    EXPECT_EQ(guidance(), QStringLiteral("ストレッチ先の点を指定してください"));
    hover(1100, 100);
    middleClick(1100, 100);
    middleClick(1100, 100);
    EXPECT_EQ(pw->CursorFree(), 0) << "a second middle click releases it";
    middleClick(1100, 100);
    // This point lies slightly off the locked line, where x = 1200 would need y = 200, so the end
    // has to be brought onto it.
    move(1200, 190);
    click(1500, -700);  // a real click while locked takes the last cursor position
    const Seg s = axis(base);
    EXPECT_NEAR(s.x0, 0, 1e-6);
    EXPECT_NEAR(s.y0, 0, 1e-6);
    // Only the side and the line are checked, not how far along it the end lands.
    EXPECT_GT(s.x1, 1000);
    EXPECT_NEAR(s.y1, s.x1 - 1000, 1e-6) << "on the locked 45 degree line from the picked end";
    EXPECT_EQ(pw->CursorFree(), 0);
    EXPECT_EQ(guidance(), kStretchFirst);
}

}  // namespace

namespace {

TEST_F(PipeStretch, OnAnElevationTheParallelSearchRunsAlongTheOtherAxis)
{
    mdlDrawingHeader::DrawingInfoRecord h;
    h.Kind = 1;
    h.Projection = 0;
    int count = 0;
    ASSERT_TRUE(mdlDrawingHeader::WriteDrawingHeader(pw, h, count));
    const short savedKind = mdlGlobal::DrawingKind();
    mdlGlobal::DrawingKind() = 1;
    // Puts the drawing kind back on leaving the test, even when a fatal assertion returns early.
    struct Restore {
        short k;
        ~Restore() { mdlGlobal::DrawingKind() = k; }
    } restore{savedKind};
    // A base at 30 degrees and its twin 300 away along 150 degrees.
    const double c30 = std::cos(M_PI / 6), s30 = 0.5;
    const double ox = -300 * c30, oy = 300 * s30;
    const QString base = pipe(0, 0, 1000 * c30, 1000 * s30, 101);
    const QString twin = pipe(ox, oy, ox + 1000 * c30, oy + 1000 * s30, 101);
    start(1047);
    strip(true, false);
    // Measured along the base, the twin covers -150 to 850, so a perpendicular from the pick at
    // 990 would miss it. A line at 150 degrees meets it 990 from its start, which is why the list
    // shows the search direction.
    click(990 * c30, 990 * s30);
    const auto* cmd = dynamic_cast<clsCmdSWStrtc*>(mdlManageCommand::CurrentLevel()->Command.get());
    ASSERT_TRUE(cmd);
    EXPECT_EQ(cmd->Pass().Base.GroupName, base);
    EXPECT_EQ(cmd->Pass().StretchList, QStringList{twin});
}

}  // namespace
