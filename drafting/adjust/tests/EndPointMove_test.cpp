#include "StretchFixture.h"

namespace {

struct EndPointMove : StretchDrawing {
    void pick(double x, double y)
    {
        start(359);
        click(x, y);
    }
    // The arc's points at its start, end and the given angle lie on its circle, in its sweep.
    static bool arcPasses(const PwElement& arc, double x, double y)
    {
        double cx, cy, r, s, e;
        arc.GetArcData(cx, cy, r, s, e);
        if (std::fabs(std::hypot(x - cx, y - cy) - r) > 1e-6)
            return false;
        double a = std::atan2(y - cy, x - cx) * 180 / M_PI;
        const auto norm = [](double v) { return std::fmod(std::fmod(v, 360) + 360, 360); };
        return norm(a - s) <= norm(e - s) + 1e-9;
    }
};

TEST_F(EndPointMove, ATypedNumberPutsTheEndThatFarFromTheFixedEnd)
{
    doc->AddLine(0, 0, 500, 0);
    pick(30, 0);
    move(500, 300);
    typed(100);
    // The moved end goes 100 from the fixed end towards the cursor; the line keeps its direction.
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_TRUE(hasLine({500, 100, 500, 0}));
    EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), 359);

    mdlManageCommand::CancelAllCommands();
    doc->Clear();
    doc->AddCircle(0, 0, 300);
    pick(300, 0);
    typed(100);
    const auto circles = live(3);
    ASSERT_EQ(circles.size(), 1u);
    double cx, cy, r;
    circles[0].GetCircleData(cx, cy, r);
    EXPECT_NEAR(r, 100, 1e-9);
}

TEST_F(EndPointMove, TheNearEndOfALineGoesToTheClick)
{
    doc->AddLine(0, 0, 500, 0);
    pick(480, 0);
    click(600, 200);
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_TRUE(hasLine({0, 0, 600, 200}));
}

TEST_F(EndPointMove, TheLockKeepsTheLineOnItsDirection)
{
    doc->AddLine(0, 0, 500, 0);
    pick(480, 0);
    move(400, 0);
    click(0, 0, ButtonTable::Get(2));
    move(700, 300);
    click(700, 300);
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_TRUE(hasLine({0, 0, 700, 0}));
}

TEST_F(EndPointMove, AnArcKeepsItsThroughPointAcrossMoves)
{
    doc->AddArc2(0, 0, 500, 0, 90);
    const double m = 500 / std::sqrt(2.0);
    pick(0, 500);
    click(-300, 400);
    auto arcs = live(4);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_TRUE(arcPasses(arcs[0], m, m));
    EXPECT_TRUE(arcPasses(arcs[0], -300, 400));
    // Its end again: the through point stays, not the new arc's midpoint.
    click(-300, 400);
    click(-400, 300);
    arcs = live(4);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_TRUE(arcPasses(arcs[0], m, m));
    EXPECT_TRUE(arcPasses(arcs[0], -400, 300));
    EXPECT_TRUE(arcPasses(arcs[0], 500, 0));
}

TEST_F(EndPointMove, AnArcEndInLineWithItsOtherPointsIsRefused)
{
    const int arc = doc->AddArc2(0, 0, 500, 0, 90);
    const double m = 500 / std::sqrt(2.0);
    pick(0, 500);
    // On the line from the fixed end (500, 0) through the midpoint: no arc passes there.
    click(500 + 2 * (m - 500), 2 * m);
    EXPECT_FALSE(doc->IsDeleted(arc));
    EXPECT_EQ(live(4).size(), 1u);
    // The step stays: another click moves the end.
    click(-300, 400);
    EXPECT_TRUE(doc->IsDeleted(arc));
}

TEST_F(EndPointMove, TheFirstVertexOfAClosedPolylineTakesTheLastWithIt)
{
    doc->AddPoly(5, {0, 1000, 1000, 0, 0}, {0, 0, 1000, 1000, 0});
    pick(20, 20);
    click(-200, -200);
    EXPECT_TRUE(live(5).empty());
    ASSERT_EQ(lines().size(), 4u);
    EXPECT_TRUE(hasLine({-200, -200, 1000, 0}));
    EXPECT_TRUE(hasLine({0, 1000, -200, -200}));
}

TEST_F(EndPointMove, AnInnerControlPointRebuildsTheCurve)
{
    doc->AddBezier(4, {0, 300, 700, 1000}, {0, 600, 600, 0});
    // A point of the curve nearest the second control point.
    pick(343.2, 409.5);
    click(300, 900);
    const auto curves = live(8);
    ASSERT_EQ(curves.size(), 1u);
    int n = 0;
    std::vector<double> x, y;
    ASSERT_TRUE(curves[0].GetBezierData(n, 4, x, y));
    ASSERT_EQ(n, 4);
    EXPECT_NEAR(x[1], 300, 1e-9);
    EXPECT_NEAR(y[1], 900, 1e-9);
    EXPECT_NEAR(y[2], 600, 1e-9);
}

TEST_F(EndPointMove, APipeEndMovesAndThePipeKeepsItsRecord)
{
    const QString g = pipe(0, 0, 1000, 0);
    pick(950, 0);
    click(1000, 500);
    ASSERT_TRUE(exists(g));
    short code = 0;
    mdlSelmPipe::PipeRecord rec;
    ASSERT_TRUE(mdlSelmPipe::ReadPipeGroup(g, code, rec, pw));
    EXPECT_TRUE(same({rec.StartX, rec.StartY, rec.EndX, rec.EndY}, {0, 0, 1000, 500}));
}

}  // namespace
