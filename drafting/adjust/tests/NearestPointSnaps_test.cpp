#include "app/FrmDraw.h"
#include "app/tests/StartedProgram.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZshRubber.h"
#include "plotweaver/Plotweaver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kProbe = 29972;

// A line-drawing command: its first click sets its rubber band there, which is the snap base.
struct Probe : clsCommand {
    static inline std::vector<std::pair<double, double>> heard;
    bool Execute(FrmDraw*) override { return false; }
    bool EventAction(FrmDraw*, short id, const QString&, double, short, double& x, double& y) override
    {
        if (id == EvtButtonDown) {
            if (heard.empty())
                mdlZshRubber::SetRubberBand(mdlGlobal::ActiveDrawingControl(), 1, x, y, 1);
            heard.emplace_back(x, y);
        }
        return id == EvtEnd;
    }
};

struct NearestPointSnaps : StartedProgram {
    Plotweaver* pw = nullptr;
    PwDocument* doc = nullptr;
    void SetUp() override
    {
        StartedProgram::SetUp();
        pw = w->DrawForm()->ActiveControl();
        ASSERT_NE(pw, nullptr);
        doc = &pw->Doc();
        pw->SetViewArea(0, 0, 400, 300);
        // A small reach, so that the automatic snap leaves the clicks of these cases alone.
        doc->SelectAreaSize(1);
        Probe::heard.clear();
        mdlManageCommand::RegisterCommand(kProbe, [] { return std::make_unique<Probe>(); });
        mdlManageCommand::ExecuteCommand(kProbe);
    }
    void TearDown() override
    {
        mdlManageCommand::CancelAllCommands();
        StartedProgram::TearDown();
    }
    static bool click(double x, double y)
    {
        return mdlManageCommand::SendEventAction(EvtButtonDown, QString(), 0, BtnLeft, x, y);
    }
};

TEST_F(NearestPointSnaps, EachHandsDownThePointNearestItsReference)
{
    doc->AddLine(100, 20, 140, 20);       // horizontal, far right of the base point
    doc->AddCircle(300, 200, 20);
    doc->AddArc2(200, 100, 10, 0, 90);
    const double a = 45 * M_PI / 180;
    struct Row {
        const char* what;
        int snap;
        double x, y;  // the pick
        double ex, ey;
    } rows[] = {
        // The base point is (60, 60), the probe's first click.
        {"perpendicular foot beyond the line's end", 606, 110, 20, 60, 20},
        {"perpendicular onto a circle towards the base", 606, 280, 200, 300 - 20 * 240 / std::hypot(240.0, 140.0),
         200 - 20 * 140 / std::hypot(240.0, 140.0)},
        {"on-line arc", 607, 200 + 10.01 * std::cos(a), 100 + 10.01 * std::sin(a),
         200 + 10 * std::cos(a), 100 + 10 * std::sin(a)},
        {"on-line line", 607, 120, 20.01, 120, 20},
    };
    click(60, 60);
    for (const Row& r : rows) {
        Probe::heard.resize(1);
        mdlManageCommand::ExecuteCommand(r.snap, 1);
        click(r.x, r.y);
        EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), kProbe) << r.what;
        ASSERT_EQ(Probe::heard.size(), 2u) << r.what;
        EXPECT_NEAR(Probe::heard[1].first, r.ex, 1e-6) << r.what;
        EXPECT_NEAR(Probe::heard[1].second, r.ey, 1e-6) << r.what;
    }
}

TEST_F(NearestPointSnaps, ParallelHoldsTheCursorOnTheFiguresDirectionThroughTheBase)
{
    doc->AddLine(-50, 40, 50, 40);
    click(0, 0);
    mdlManageCommand::ExecuteCommand(605, 1);
    EXPECT_FALSE(click(20, 40));
    double bx, by, base, step;
    pw->GetAngleInfo(bx, by, base, step);
    EXPECT_NEAR(base, 180, 1e-9);
    EXPECT_NEAR(step, 180, 1e-9);
    EXPECT_TRUE(pw->GetAngleMode());
    // The restart key takes the snap back to its pick with the guide off.
    mdlManageCommand::SendEventAction(EvtText, CommandKeyword::Restart, 0, 0, 0, 0);
    EXPECT_FALSE(pw->GetAngleMode());
    EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), 605);
    click(20, 40);
    click(30, 0);
    EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), kProbe);
    ASSERT_EQ(Probe::heard.size(), 2u);
    EXPECT_NEAR(Probe::heard[1].second, 0, 1e-6);
}

}  // namespace
