#include "app/tests/StartedProgram.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "plotweaver/PwElement.h"
#include "settings/mdlSystemSettings.h"

#include <gtest/gtest.h>

namespace {

struct LineExtend : StartedDrawing {
    void SetUp() override
    {
        StartedDrawing::SetUp();
        w->resize(1200, 900);
        w->show();
        pw->SetViewArea(-50, -50, 50, 50);
        mdlSystemSettings::SelectionAddMode() = 0;
    }
    void TearDown() override
    {
        mdlManageCommand::CancelAllCommands();
        StartedDrawing::TearDown();
    }
    static bool click(double x, double y, short button = BtnLeft)
    {
        return mdlManageCommand::SendEventAction(EvtButtonDown, {}, 0, button, x, y);
    }
    std::vector<PwElement> lines()
    {
        std::vector<PwElement> out;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i)
            if (all.Item(i).Type() == mdlZsh::ElmLine)
                out.push_back(all.Item(i));
        return out;
    }
    // The line that is not the target, as its ends along x.
    std::pair<double, double> extended(int target)
    {
        for (const PwElement& e : lines())
            if (e.ElmNo() != target) {
                double x1, y1, x2, y2;
                e.GetLineData(x1, y1, x2, y2);
                return {x1, x2};
            }
        return {1e9, 1e9};
    }
};

struct ExtendCase {
    const char* name;
    double line[4];
    double pick[2];
    double x1, x2;
};

TEST_F(LineExtend, PickedLinesReachOrAreCutAtAVerticalTarget)
{
    const ExtendCase cases[] = {
        {"short of it: the nearer end reaches it", {0, 0, 10, 0}, {5, 0}, 0, 20},
        {"crossing it: the picked side survives", {0, 0, 30, 0}, {5, 0}, 0, 20},
        {"crossing it, picked beyond", {0, 0, 30, 0}, {25, 0}, 20, 30},
    };
    for (const ExtendCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const PwElement& e : lines())
            doc->Delete(1, {e.ElmNo()});
        const int target = doc->AddLine(20, -20, 20, 20);
        doc->AddLine(c.line[0], c.line[1], c.line[2], c.line[3]);
        mdlManageCommand::ExecuteCommand(352);
        ASSERT_EQ(mdlManageCommand::RunningCommandNumber(), 352);
        click(c.pick[0], c.pick[1]);
        click(20, 10);
        const auto [x1, x2] = extended(target);
        EXPECT_NEAR(x1, c.x1, 1e-9);
        EXPECT_NEAR(x2, c.x2, 1e-9);
        EXPECT_EQ(lines().size(), 2u);
        EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), 352);
        mdlManageCommand::CancelAllCommands();
    }
}

TEST_F(LineExtend, AWindowTakesEveryLineAndAParallelOneStays)
{
    const int target = doc->AddLine(20, -20, 20, 20);
    doc->AddLine(0, 0, 10, 0);
    doc->AddLine(0, 5, 10, 5);
    const int parallel = doc->AddLine(0, -10, 0, -5);
    mdlManageCommand::ExecuteCommand(352);
    click(-2, -12);
    // Corners too close: a beep and the command waits.
    click(-2.1, -12);
    click(12, 7);
    click(20, 10);
    int reached = 0;
    for (const PwElement& e : lines()) {
        double x1, y1, x2, y2;
        e.GetLineData(x1, y1, x2, y2);
        if (e.ElmNo() != target && std::abs(x2 - 20) < 1e-9)
            ++reached;
    }
    EXPECT_EQ(reached, 2);
    EXPECT_FALSE(doc->IsDeleted(parallel));
}

TEST_F(LineExtend, APolylineTargetActsThroughItsNearestSegment)
{
    doc->AddPoly(3, {20, 20, 40}, {-20, 20, 20});
    doc->AddLine(0, 0, 10, 0);
    mdlManageCommand::ExecuteCommand(352);
    click(5, 0);
    click(20, 0);
    const auto all = lines();
    ASSERT_EQ(all.size(), 1u);
    double x1, y1, x2, y2;
    all[0].GetLineData(x1, y1, x2, y2);
    EXPECT_NEAR(x2, 20, 1e-9);
}

}  // namespace
