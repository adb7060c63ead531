#include "app/tests/StartedProgram.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "plotweaver/PwElement.h"

#include <gtest/gtest.h>

namespace {

struct LineJoin : StartedDrawing {
    void TearDown() override
    {
        mdlManageCommand::CancelAllCommands();
        StartedDrawing::TearDown();
    }
    static bool click(double x, double y, short button = BtnLeft)
    {
        return mdlManageCommand::SendEventAction(EvtButtonDown, {}, 0, button, x, y);
    }
    std::vector<PwElement> live(int type)
    {
        std::vector<PwElement> out;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i)
            if (all.Item(i).Type() == type)
                out.push_back(all.Item(i));
        return out;
    }
    void start()
    {
        w->resize(1200, 900);
        w->show();
        pw->SetViewArea(-50, -50, 50, 50);
        mdlManageCommand::ExecuteCommand(358);
        ASSERT_EQ(mdlManageCommand::RunningCommandNumber(), 358);
    }
};

struct LineCase {
    const char* name;
    double a[4], b[4];
    double pickA[2], pickB[2];
    bool joined;
    double x1, x2;  // the joined line's ends along x
};

TEST_F(LineJoin, LinesOnOneStraightLine)
{
    const LineCase cases[] = {
        {"end to end", {0, 0, 10, 0}, {10, 0, 15, 0}, {5, 0}, {12, 0}, true, 0, 15},
        {"end to end, other order", {10, 0, 15, 0}, {0, 0, 10, 0}, {12, 0}, {5, 0}, true, 15, 0},
        // The join spans both lines, also when one lies within the other.
        {"contained", {0, 0, 10, 0}, {3, 0.9, 7, 0.9}, {1, 0}, {5, 0.9}, true, 0, 10},
        {"parallel 0.8 away", {0, 0, 10, 0}, {10, 0.8, 15, 0.8}, {5, 0}, {12, 0.8}, true, 0, 15},
        {"parallel 1.5 away", {0, 0, 10, 0}, {10, 1.5, 15, 1.5}, {5, 0}, {12, 1.5}, false, 0, 0},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const PwElement& e : live(mdlZsh::ElmLine))
            doc->Delete(1, {e.ElmNo()});
        doc->AddLine(c.a[0], c.a[1], c.a[2], c.a[3]);
        doc->AddLine(c.b[0], c.b[1], c.b[2], c.b[3]);
        start();
        EXPECT_FALSE(click(c.pickA[0], c.pickA[1]));
        EXPECT_FALSE(click(c.pickB[0], c.pickB[1]));
        const auto lines = live(mdlZsh::ElmLine);
        if (!c.joined) {
            EXPECT_EQ(lines.size(), 2u);
        } else {
            ASSERT_EQ(lines.size(), 1u);
            double x1, y1, x2, y2;
            lines[0].GetLineData(x1, y1, x2, y2);
            EXPECT_NEAR(x1, c.x1, 1e-9);
            EXPECT_NEAR(x2, c.x2, 1e-9);
        }
        // The command waits for the next join.
        EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), 358);
        mdlManageCommand::CancelAllCommands();
    }
}

TEST_F(LineJoin, ArcsOfOneCircleAndTheSkippedSecondPick)
{
    doc->AddArc2(0, 0, 20, 0, 90);
    doc->AddArc2(0, 0, 20, 90, 180);
    start();
    // Near the common end: each arc keeps its far end.
    click(2, 19.9);
    click(-2, 19.9);
    auto arcs = live(mdlZsh::ElmArc);
    ASSERT_EQ(arcs.size(), 1u);
    double cx, cy, r, s, e;
    arcs[0].GetArcData(cx, cy, r, s, e);
    EXPECT_NEAR(s, 0, 1e-9);
    EXPECT_NEAR(e, 180, 1e-9);

    // An arc picked then skipped with the confirm button becomes its circle.
    click(0, 20);
    click(0, 0, BtnRight);
    EXPECT_TRUE(live(mdlZsh::ElmArc).empty());
    ASSERT_EQ(live(mdlZsh::ElmCircle).size(), 1u);
    live(mdlZsh::ElmCircle)[0].GetCircleData(cx, cy, r);
    EXPECT_NEAR(r, 20, 1e-9);
}

TEST_F(LineJoin, GroupedAndReferenceElementsCannotBePicked)
{
    doc->SetCurrentGroup(QStringLiteral("G1"));
    doc->AddLine(0, 0, 10, 0);
    doc->SetCurrentGroup(QString());
    doc->AddLine(10, 0, 15, 0);
    start();
    click(5, 0);
    click(12, 0);
    // The first pick found nothing: the command still waits for its first element.
    click(0, 0, BtnRight);
    EXPECT_EQ(live(mdlZsh::ElmLine).size(), 2u);
}

TEST_F(LineJoin, AJoinIsOneUndoStep)
{
    doc->AddLine(0, 0, 10, 0);
    doc->AddLine(10, 0, 15, 0);
    start();
    click(5, 0);
    click(12, 0);
    ASSERT_EQ(live(mdlZsh::ElmLine).size(), 1u);
    mdlManageCommand::CancelAllCommands();
    doc->Undo();
    EXPECT_EQ(live(mdlZsh::ElmLine).size(), 2u);
}

}  // namespace
