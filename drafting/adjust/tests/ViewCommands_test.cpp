/*
 * Checks the commands that change the view: 400 zooms to a window, 410 zooms out round a point,
 * 420 fits the figures, 421 shows the paper and 431 goes back to the stored view. The tests set a
 * view, run a command and compare the area the control reports afterwards. The stored view is one
 * global value, so the fixture empties it before each test. The commands are also run on top of a
 * waiting one, which must survive them.
 */
#include "app/FrmDraw.h"
#include "app/tests/StartedProgram.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "plotweaver/Plotweaver.h"

#include <gtest/gtest.h>

namespace {

struct Area {
    double x1, y1, x2, y2;
};

struct ViewCommands : StartedProgram {
    Plotweaver* pw = nullptr;
    PwDocument* doc = nullptr;
    void SetUp() override
    {
        StartedProgram::SetUp();
        pw = w->DrawForm()->ActiveControl();
        ASSERT_NE(pw, nullptr);
        doc = &pw->Doc();
        // A view left by an earlier test would otherwise give 431 something to go back to.
        mdlGlobal::PreviousViewArea() = {};
    }
    void TearDown() override
    {
        mdlManageCommand::CancelAllCommands();
        StartedProgram::TearDown();
    }
    Area view() const
    {
        Area a{};
        pw->GetViewArea(a.x1, a.y1, a.x2, a.y2);
        return a;
    }
    // What the control shows for an asked area: it keeps the window's aspect.
    Area shown(Area a)
    {
        const Area keep = view();
        pw->SetViewArea(a.x1, a.y1, a.x2, a.y2);
        const Area got = view();
        pw->SetViewArea(keep.x1, keep.y1, keep.x2, keep.y2);
        return got;
    }
    static bool send(short id, double x, double y, short button = BtnLeft, const QString& s = {})
    {
        return mdlManageCommand::SendEventAction(id, s, 0, button, x, y);
    }
    static bool click(double x, double y) { return send(EvtButtonDown, x, y); }
};

// As a macro it reports a failure at the line of the test. Each argument is evaluated four times,
// so it must have no side effects.
#define EXPECT_AREA(a, b)                     \
    do {                                      \
        EXPECT_NEAR((a).x1, (b).x1, 1e-6);    \
        EXPECT_NEAR((a).y1, (b).y1, 1e-6);    \
        EXPECT_NEAR((a).x2, (b).x2, 1e-6);    \
        EXPECT_NEAR((a).y2, (b).y2, 1e-6);    \
    } while (0)

// The corners (100, 100) and (140, 130) end the command. The shown area may be larger than asked
// because of the window's aspect, so it is compared with shown() and checked to contain the asked
// width.
TEST_F(ViewCommands, ZoomWindowThenBackWorksOnce)
{
    pw->SetViewArea(0, 0, 400, 300);
    const Area before = view();
    mdlManageCommand::ExecuteCommand(400);
    ASSERT_EQ(mdlManageCommand::RunningCommandNumber(), 400);
    EXPECT_FALSE(click(100, 100));
    // Corners 0.2 apart are too close: a beep and the command waits for another corner.
    EXPECT_FALSE(click(100.2, 100));
    EXPECT_AREA(view(), before);
    EXPECT_TRUE(click(140, 130));
    EXPECT_EQ(mdlManageCommand::CommandStackDepth(), 0);
    const Area zoomed = view();
    EXPECT_AREA(zoomed, shown({100, 100, 140, 130}));
    EXPECT_GE(zoomed.x2, 140 - 1e-6);
    EXPECT_LE(zoomed.x1, 100 + 1e-6);

    mdlManageCommand::ExecuteCommand(431);
    EXPECT_AREA(view(), before);
    EXPECT_EQ(mdlManageCommand::CommandStackDepth(), 0);
    // One level only: a second back leaves the view where it is.
    pw->SetViewArea(10, 10, 50, 40);
    const Area moved = view();
    mdlManageCommand::ExecuteCommand(431);
    EXPECT_AREA(view(), moved);
}

// An empty key stands for the end event here. Both ways out come after the first corner, and
// neither may store a previous view.
TEST_F(ViewCommands, RestartOrEndLeavesTheViewUnzoomed)
{
    for (const QString& key : {CommandKeyword::Restart, QString()}) {
        pw->SetViewArea(0, 0, 400, 300);
        const Area before = view();
        mdlManageCommand::ExecuteCommand(400);
        click(100, 100);
        EXPECT_TRUE(key.isEmpty() ? send(EvtEnd, 0, 0) : send(EvtText, 0, 0, 0, key));
        EXPECT_EQ(mdlManageCommand::CommandStackDepth(), 0);
        EXPECT_AREA(view(), before);
        EXPECT_TRUE(mdlGlobal::PreviousViewArea().IsNone());
    }
}

// The widths are compared as the control reports them, since the asked 400 may already have been
// widened to the window's aspect.
TEST_F(ViewCommands, ZoomOutCentresOnThePointAndDoublesTheWidth)
{
    pw->SetViewArea(0, 0, 400, 300);
    const Area before = view();
    mdlManageCommand::ExecuteCommand(410);
    EXPECT_TRUE(click(300, 250));
    const Area after = view();
    EXPECT_NEAR((after.x1 + after.x2) / 2, 300, 1e-6);
    EXPECT_NEAR((after.y1 + after.y2) / 2, 250, 1e-6);
    EXPECT_NEAR(after.x2 - after.x1, 2 * (before.x2 - before.x1), 1e-6);
    mdlManageCommand::ExecuteCommand(431);
    EXPECT_AREA(view(), before);
}

TEST_F(ViewCommands, FitLeavesATenthOfTheWidthRoundTheFigures)
{
    doc->AddLine(100, 100, 150, 120);
    pw->ZoomFit();
    const Area fitted = view();
    pw->SetViewArea(0, 0, 400, 300);
    mdlManageCommand::ExecuteCommand(420);
    EXPECT_EQ(mdlManageCommand::CommandStackDepth(), 0);
    // The margin is a tenth of the width on all four sides, so a fitted view 60 wide gets 6 above
    // and below as well.
    const double m = (fitted.x2 - fitted.x1) / 10;
    EXPECT_AREA(view(), shown({fitted.x1 - m, fitted.y1 - m, fitted.x2 + m, fitted.y2 + m}));
    EXPECT_LT(view().x2 - view().x1, 400);
    EXPECT_FALSE(mdlGlobal::PreviousViewArea().IsNone());
}

TEST_F(ViewCommands, FitOnAnEmptyDrawingAndFitPaperShowThePaper)
{
    double x1, y1, x2, y2, scale;
    pw->GetDrawArea(x1, y1, x2, y2, scale);
    for (int number : {420, 421}) {
        // Starting from a small view makes sure that a command which does nothing fails the test.
        pw->SetViewArea(10, 10, 20, 20);
        mdlManageCommand::ExecuteCommand(number);
        const Area a = view();
        const Area paper = shown({x1, y1, x2, y2});
        EXPECT_NEAR(a.x1, paper.x1, 1e-6) << number;
        EXPECT_NEAR(a.x2, paper.x2, 1e-6) << number;
    }
}

// The second argument 1 runs a view command on top, so 400 remains the running one. Its first
// corner at (100, 100) must outlive the four changes of view, so that the click at (200, 200)
// completes the window from 100 to 200.
TEST_F(ViewCommands, ViewCommandsOnTopKeepTheWaitingCommandAndItsRubberBand)
{
    mdlManageCommand::ExecuteCommand(400);
    click(100, 100);
    pw->SetViewArea(0, 0, 400, 300);
    for (int number : {430, 420, 421, 431}) {
        mdlManageCommand::ExecuteCommand(number, 1);
        EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), 400) << number;
    }
    pw->SetViewArea(0, 0, 400, 300);
    EXPECT_TRUE(click(200, 200));
    const Area a = view();
    EXPECT_LE(a.x1, 100 + 1e-6);
    EXPECT_GE(a.x2, 200 - 1e-6);
    EXPECT_LT(a.x2 - a.x1, 400);
}

TEST_F(ViewCommands, AViewAroundTheOriginIsRestoredToo)
{
    pw->SetViewArea(-50, -50, 40, 40);
    const Area aroundOrigin = view();
    pw->SetViewArea(0, 0, 400, 300);
    mdlManageCommand::ExecuteCommand(420);
    ASSERT_FALSE(mdlGlobal::PreviousViewArea().IsNone());
    // The stored view is replaced by one with corners on both sides of zero, which must count as a
    // real view and not as none.
    mdlGlobal::PreviousViewArea() = {aroundOrigin.x1, aroundOrigin.y1, aroundOrigin.x2, aroundOrigin.y2};
    mdlManageCommand::ExecuteCommand(431);
    EXPECT_AREA(view(), aroundOrigin);
    // Going back uses the stored view up.
    EXPECT_TRUE(mdlGlobal::PreviousViewArea().IsNone());
}

}  // namespace
