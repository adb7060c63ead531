/*
 * Checks command 350, which takes a pick on a figure and two points and removes the part between
 * them. The fixture shows the window with a view around the origin, and cut() performs one whole
 * cut and then cancels the command. The tests read the remaining pieces back by type and compare
 * their ends: lines, arcs and circles keep their kind of geometry, while polylines and curves fall
 * apart into lines. Grouped figures stay as they are.
 */
#include "app/tests/StartedProgram.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "plotweaver/PwElement.h"

#include <gtest/gtest.h>

namespace {

struct TwoPointCut : StartedDrawing {
    void SetUp() override
    {
        StartedDrawing::SetUp();
        w->resize(1200, 900);
        w->show();
        // The figures of these tests lie within 20 units of the origin on each axis, so this view
        // holds them whole.
        pw->SetViewArea(-30, -30, 30, 30);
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
    std::vector<PwElement> of(int type)
    {
        std::vector<PwElement> out;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i)
            if (all.Item(i).Type() == type)
                out.push_back(all.Item(i));
        return out;
    }
    // The numbers are gathered first and deleted in one call, so the list is not changed while it
    // is being walked.
    void clear()
    {
        const PwElements all = doc->AllElements();
        std::vector<int> nos;
        for (int i = 0; i < all.Count(); ++i)
            nos.push_back(all.Item(i).ElmNo());
        if (!nos.empty())
            doc->Delete(int(nos.size()), nos);
    }
    // The first point picks the figure and the other two bound the part to remove. Since 350
    // starts itself again after a cut, it has to be cancelled here to leave no command waiting.
    void cut(double px, double py, double x1, double y1, double x2, double y2)
    {
        mdlManageCommand::ExecuteCommand(350);
        ASSERT_EQ(mdlManageCommand::RunningCommandNumber(), 350);
        click(px, py);
        click(x1, y1);
        click(x2, y2);
        // The command starts again for the next cut.
        EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), 350);
        mdlManageCommand::CancelAllCommands();
    }
};

// Pieces run from a cut point out to the line's end, and the piece at the first point comes first.
// Cutting 0 to 20 at 5 and 12 leaves 5 to 0 and 12 to 20; with 12 and 5 the two change places. A
// first point at 0.9 would leave a piece 0.9 long, which is dropped.
TEST_F(TwoPointCut, LinePiecesOfOneOrLessAreDropped)
{
    struct Case {
        const char* name;
        double c1, c2;
        std::vector<std::pair<double, double>> left;
    } cases[] = {
        {"middle", 5, 12, {{5, 0}, {12, 20}}},
        {"0.9 from the start", 0.9, 12, {{12, 20}}},
        {"points given backwards", 12, 5, {{12, 20}, {5, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        // The tag is put back to 0 before the cut, so a 7 on the pieces can only come from the cut
        // line.
        doc->SetCurrentTag(7);
        doc->AddLine(0, 0, 20, 0);
        doc->SetCurrentTag(0);
        cut(8, 0, c.c1, 0, c.c2, 0);
        const auto lines = of(mdlZsh::ElmLine);
        ASSERT_EQ(lines.size(), c.left.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            double x1, y1, x2, y2;
            lines[i].GetLineData(x1, y1, x2, y2);
            EXPECT_NEAR(x1, c.left[i].first, 1e-9);
            EXPECT_NEAR(x2, c.left[i].second, 1e-9);
            EXPECT_EQ(lines[i].GetTag(), 7);
        }
        EXPECT_TRUE(of(mdlZsh::ElmPoint).empty());
    }
}

// The order of the points decides which part stays, not the pick, which is (10, 0) both times.
// First at 90 degrees and second at 270 leaves the arc from 270 through 0 to 90; swapping them
// leaves 90 to 270.
TEST_F(TwoPointCut, ACircleKeepsTheArcFromTheSecondPointToTheFirst)
{
    for (bool backwards : {false, true}) {
        SCOPED_TRACE(backwards);
        clear();
        doc->AddCircle(0, 0, 10);
        if (backwards)
            cut(10, 0, 0, -10, 0, 10);
        else
            cut(10, 0, 0, 10, 0, -10);
        const auto arcs = of(mdlZsh::ElmArc);
        ASSERT_EQ(arcs.size(), 1u);
        EXPECT_TRUE(of(mdlZsh::ElmCircle).empty());
        double cx, cy, r, s, e;
        arcs[0].GetArcData(cx, cy, r, s, e);
        EXPECT_NEAR(r, 10, 1e-9);
        EXPECT_NEAR(s, backwards ? 90 : 270, 1e-6);
        EXPECT_NEAR(e, backwards ? 270 : 90, 1e-6);
    }
}

// Unlike on the circle, the order of the points does not matter here: they are given as 120 and
// then 60 degrees, and the arc from 0 to 180 still leaves 0 to 60 and 120 to 180.
TEST_F(TwoPointCut, AnArcKeepsBothOuterParts)
{
    doc->AddArc2(0, 0, 10, 0, 180);
    double ax, ay, bx, by;
    doc->GetAngPos(0, 0, 60, 10, ax, ay);
    doc->GetAngPos(0, 0, 120, 10, bx, by);
    cut(0, 10, bx, by, ax, ay);
    const auto arcs = of(mdlZsh::ElmArc);
    ASSERT_EQ(arcs.size(), 2u);
    double cx, cy, r, s, e;
    arcs[0].GetArcData(cx, cy, r, s, e);
    EXPECT_NEAR(s, 0, 1e-6);
    EXPECT_NEAR(e, 60, 1e-6);
    arcs[1].GetArcData(cx, cy, r, s, e);
    EXPECT_NEAR(s, 120, 1e-6);
    EXPECT_NEAR(e, 180, 1e-6);
}

// The points (15, 0) and (20, 5) lie on different segments, so the removed part goes round the
// corner at (20, 0). What stays is x 0 to 15 of the first segment and y 5 to 20 of the second.
TEST_F(TwoPointCut, APolylineLosesTheShorterWayAndBecomesLines)
{
    doc->AddPoly(3, {0, 20, 20}, {0, 0, 20});
    cut(10, 0, 15, 0, 20, 5);
    const auto lines = of(mdlZsh::ElmLine);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(of(mdlZsh::ElmPoly).empty());
    double x1, y1, x2, y2;
    lines[0].GetLineData(x1, y1, x2, y2);
    EXPECT_NEAR(x1, 0, 1e-9);
    EXPECT_NEAR(x2, 15, 1e-9);
    lines[1].GetLineData(x1, y1, x2, y2);
    EXPECT_NEAR(y1, 5, 1e-9);
    EXPECT_NEAR(y2, 20, 1e-9);
}

// The same cut on a free line would leave two pieces, so a count of one shows that the line was
// not taken.
TEST_F(TwoPointCut, GroupedFiguresCannotBePicked)
{
    doc->SetCurrentGroup(QStringLiteral("G1"));
    doc->AddLine(0, 0, 20, 0);
    doc->SetCurrentGroup(QString());
    cut(8, 0, 5, 0, 12, 0);
    EXPECT_EQ(of(mdlZsh::ElmLine).size(), 1u);
}

}  // namespace

namespace {

TEST_F(TwoPointCut, ACurveLosesWholeSegmentsOfItsDrawnShape)
{
    for (int type : {mdlZsh::ElmBezier, mdlZsh::ElmSpline}) {
        SCOPED_TRACE(type);
        clear();
        const int curve = type == mdlZsh::ElmBezier ? doc->AddBezier(4, {0, 5, 15, 20}, {0, 10, 10, 0})
                                                    : doc->AddSpline(4, {0, 5, 15, 20}, {0, 8, 8, 0});
        int n = 0;
        std::vector<double> vx, vy;
        // The vertices of the drawn shape are read before the cut, because the curve itself is
        // deleted by it.
        ASSERT_TRUE(doc->ElementByNo(curve).GetCurvePiece(0, n, vx, vy));
        // Vertex 6 must exist and have segments after it for the cut below to make sense.
        ASSERT_GT(n, 8);
        const int segments = n - 1;
        // One point inside segment 2, the other exactly on vertex 6 (shared by segments 5 and 6).
        const double ax = (vx[2] + vx[3]) / 2, ay = (vy[2] + vy[3]) / 2;
        // The pick on vertex 1 lies outside the part that goes.
        cut(vx[1], vy[1], ax, ay, vx[6], vy[6]);
        EXPECT_TRUE(doc->IsDeleted(curve));
        const auto lines = of(mdlZsh::ElmLine);
        // Segments 2 to 4 go; the one where the second point lies stays whole, and the rest.
        EXPECT_EQ(int(lines.size()), segments - 3);
        for (const PwElement& l : lines) {
            double x1, y1, x2, y2;
            l.GetLineData(x1, y1, x2, y2);
            // Segment 2 starts at vertex 2, so no remaining line may start there.
            EXPECT_FALSE(std::abs(x1 - vx[2]) < 1e-9 && std::abs(y1 - vy[2]) < 1e-9);
        }
    }
}

}  // namespace
