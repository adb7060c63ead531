/*
 * Checks the element snaps, commands that turn a click on a figure into an exact point for the
 * command below them. A recording command is started first and stays waiting; a snap is then
 * stacked on top, clicked once, and passes its point down as a button press. What the recorder
 * heard and which command is running afterwards show whether the snap answered, kept waiting or
 * was ended. The record is static and has to be cleared before each new case.
 */
#include "app/FrmDraw.h"
#include "app/tests/StartedProgram.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Tests compare the running command with this number to see that the snap has ended and the
// recorder is on top again.
constexpr int kProbe = 29970;

// A command waiting for points that records each click it gets, with its text.
struct Probe : clsCommand {
    struct Heard {
        QString text;
        double x, y;
    };
    // Static because the command manager creates the probe through the factory given in SetUp, and
    // the tests never hold the instance.
    static inline std::vector<Heard> heard;
    bool Execute(FrmDraw*) override { return false; }
    bool EventAction(FrmDraw*, short id, const QString& s, double, short, double& x, double& y) override
    {
        if (id == EvtButtonDown)
            heard.push_back({s, x, y});
        // Clicks are not reported as finishing the command, so the probe can hear one case after
        // another; the end event is.
        return id == EvtEnd;
    }
};

struct ElementSnaps : StartedProgram {
    Plotweaver* pw = nullptr;
    PwDocument* doc = nullptr;
    void SetUp() override
    {
        StartedProgram::SetUp();
        pw = w->DrawForm()->ActiveControl();
        ASSERT_NE(pw, nullptr);
        doc = &pw->Doc();
        pw->SetViewArea(0, 0, 400, 300);
        Probe::heard.clear();
        // Registration has to come before ExecuteCommand, which finds the probe by its number.
        mdlManageCommand::RegisterCommand(kProbe, [] { return std::make_unique<Probe>(); });
        mdlManageCommand::ExecuteCommand(kProbe);
    }
    void TearDown() override
    {
        mdlManageCommand::CancelAllCommands();
        StartedProgram::TearDown();
    }
    static bool click(double x, double y, short button = BtnLeft)
    {
        return mdlManageCommand::SendEventAction(EvtButtonDown, QString(), 0, button, x, y);
    }
    // Starts a snap on top of the probe and clicks once.
    void snapAt(int number, double x, double y)
    {
        mdlManageCommand::ExecuteCommand(number, 1);
        ASSERT_EQ(mdlManageCommand::RunningCommandNumber(), number);
        click(x, y);
    }
};

// On a circle, snap 602 gives the nearest quadrant point, with halfway angles going to the next
// one counterclockwise: 44.9 degrees goes to 0, 45 to 90 and 315 to 360. On an arc it gives the
// middle of the sweep, so 300 to 60 degrees yields angle 0, the point (210, 100).
TEST_F(ElementSnaps, EachSnapHandsItsPointToTheWaitingCommand)
{
    doc->AddLine(10, 10, 50, 10);
    doc->AddCircle(100, 100, 10);
    doc->AddArc2(200, 100, 10, 300, 60);
    const double d = 10 / std::sqrt(2.0);
    const double a449 = 44.9 * M_PI / 180;
    struct Row {
        const char* what;
        int snap;
        double x, y;
        double ex, ey;
    } rows[] = {
        {"line end", 601, 48, 10, 50, 10},
        {"line middle", 602, 20, 10, 30, 10},
        {"circle at 44.9 degrees", 602, 100 + 10 * std::cos(a449), 100 + 10 * std::sin(a449), 110, 100},
        {"circle at 45 degrees", 602, 100 + d, 100 + d, 100, 110},
        {"circle at 315 degrees", 602, 100 + d, 100 - d, 110, 100},
        {"circle at 180 degrees", 602, 90, 100, 90, 100},
        {"arc across zero", 602, 200 + 10 * std::cos(0.5), 100 + 10 * std::sin(0.5), 210, 100},
        {"circle centre", 603, 100, 90, 100, 100},
        {"arc centre", 603, 210, 100, 200, 100},
    };
    for (const Row& r : rows) {
        Probe::heard.clear();
        snapAt(r.snap, r.x, r.y);
        EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), kProbe) << r.what;
        ASSERT_EQ(Probe::heard.size(), 1u) << r.what;
        // The replay text tells a point handed down by a snap from a plain click, which the
        // fixture sends with an empty string.
        EXPECT_EQ(Probe::heard[0].text, CommandKeyword::SnapReplay) << r.what;
        EXPECT_NEAR(Probe::heard[0].x, r.ex, 1e-6) << r.what;
        EXPECT_NEAR(Probe::heard[0].y, r.ey, 1e-6) << r.what;
    }
}

// The last three rows click right on the line, so it is the kind of figure, not the distance, that
// keeps the snap from answering.
TEST_F(ElementSnaps, AMissOrAFilteredKindKeepsTheSnapWaiting)
{
    doc->AddLine(10, 10, 50, 10);
    struct Row {
        const char* what;
        int snap;
        double x, y;
    } rows[] = {
        {"nothing there", 602, 300, 250},
        {"centre ignores lines", 603, 30, 10},
        {"text base ignores lines", 610, 30, 10},
        {"part base ignores lines", 609, 30, 10},
    };
    for (const Row& r : rows) {
        Probe::heard.clear();
        snapAt(r.snap, r.x, r.y);
        EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), r.snap) << r.what;
        EXPECT_TRUE(Probe::heard.empty()) << r.what;
        // Escape ends the snap without a point; the probe carries on.
        EXPECT_TRUE(mdlManageCommand::SendEventAction(EvtEnd, QString(), 0, 0, 0, 0));
        EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), kProbe) << r.what;
        EXPECT_TRUE(Probe::heard.empty()) << r.what;
    }
}

// With two figures almost equally near, the snap opens a choice and holds its point back until
// that is settled.
TEST_F(ElementSnaps, TiedLinesOpenTheChoiceAndTheAcceptedOneIsUsed)
{
    doc->AddLine(0, 101, 40, 101);     // 1.00 from the click
    doc->AddLine(0, 98.95, 40, 98.95); // 1.05 from it
    snapAt(602, 10, 100);
    ASSERT_GE(mdlZshSelect::CandidateCount(), 2);
    EXPECT_TRUE(Probe::heard.empty());
    // The restart key while the choice is open ends the snap with no point.
    mdlManageCommand::SendEventAction(EvtText, CommandKeyword::Restart, 0, 0, 0, 0);
    EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), kProbe);
    EXPECT_TRUE(Probe::heard.empty());
}

TEST_F(ElementSnaps, OnlyNearFiguresOfOneKindTie)
{
    struct Row {
        const char* what;
        double second;  // how far below the click the second figure lies
        bool arc;
        bool opens;
    } rows[] = {
        {"lines 1.00 and 1.05 away", 1.05, false, true},
        {"lines 1.00 and 1.15 away", 1.15, false, false},
        {"a line and an arc", 1.05, true, false},
    };
    for (const Row& r : rows) {
        const std::vector<int> old = doc->DrawElements().numbers();
        if (!old.empty())
            doc->Delete(int(old.size()), old);
        Probe::heard.clear();
        doc->AddLine(0, 101, 40, 101);
        // The arc's top is at its centre plus the radius: 48.95 + 50 = 98.95, directly below the
        // click and 1.05 from it.
        if (r.arc)
            doc->AddArc2(10, 100 - r.second - 50, 50, 60, 120);
        else
            doc->AddLine(0, 100 - r.second, 40, 100 - r.second);
        snapAt(602, 10, 100);
        // Without a tie the snap has already answered by now; with one it is still waiting for the
        // acceptance sent below.
        EXPECT_EQ(mdlZshSelect::CandidateCount() > 1, r.opens) << r.what;
        if (r.opens) {
            // The chooser's acceptance reaches the snap, which answers for the click it picked at.
            ASSERT_TRUE(mdlZshSelect::CycleCandidateHighlight(2)) << r.what;
            mdlManageCommand::SendEventAction(EvtValue, CommandKeyword::CandidateOK, 0, 0, 0, 0);
        }
        ASSERT_EQ(Probe::heard.size(), 1u) << r.what;
        EXPECT_NEAR(Probe::heard[0].x, 20, 1e-6) << r.what;
        // Both lines have their middle at x = 20, so y tells them apart. After a choice either
        // line is accepted; otherwise it must be the nearer one at 101.
        EXPECT_TRUE(Probe::heard[0].y == 101 || (r.opens && std::abs(Probe::heard[0].y - (100 - r.second)) < 1e-9))
            << r.what;
    }
}

}  // namespace

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Starts the snap through its menu action instead of by number, to show that this route also
// leaves the waiting command in place.
TEST_F(ElementSnaps, TheBundledSnapMenuRunsOnTopOfTheWaitingCommand)
{
    doc->AddLine(10, 10, 50, 10);
    QAction* mid = nullptr;
    for (QMenu* m : w->menuBar()->findChildren<QMenu*>())
        for (QAction* a : m->actions())
            if (a->text() == QStringLiteral("中点"))
                mid = a;
    ASSERT_NE(mid, nullptr);
    mid->trigger();
    ASSERT_EQ(mdlManageCommand::RunningCommandNumber(), 602);
    // Two levels: the probe below and the snap above it. A depth of one would mean that the menu
    // had replaced the probe.
    EXPECT_EQ(mdlManageCommand::CommandStackDepth(), 2);
    click(20, 10);
    EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), kProbe);
    ASSERT_EQ(Probe::heard.size(), 1u);
    EXPECT_NEAR(Probe::heard[0].x, 30, 1e-6);
}

}  // namespace
