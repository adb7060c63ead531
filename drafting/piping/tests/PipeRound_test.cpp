/*
 * Checks the replacement of pipe corners by tangent arcs, first as plain geometry and then as
 * pipes laid in the drawing. MakeTangentArc takes three points and a radius and tells through its
 * made flag whether an arc fits; the clamped variant shrinks the radius to fit and hands it back.
 * LayRoundedCorners does this along a run, draws each arc as a group of code 110 and returns the
 * straight legs as pairs of end points for the caller.
 */
#include "piping/mdlPipeRound.h"
#include "special/tests/SpecialDrawing.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace mdlPipeRound;

namespace {

struct PipeRound : SpecialDrawing {
    // Deleted elements are left out, so helper lines drawn and deleted again do not change the
    // count.
    int elementCount()
    {
        const PwElements all = doc->AllElements();
        int n = 0;
        for (int i = 0; i < all.Count(); ++i)
            n += doc->IsDeleted(all.Item(i).ElmNo()) ? 0 : 1;
        return n;
    }
    mdlSelmPipe::PipeRecord header()
    {
        mdlSelmPipe::PipeRecord t;
        t.PipeName = QStringLiteral("HIVP");
        t.Diameter = 20;
        t.PipeHeight = 0.6;
        t.JointScale = 1;
        return t;
    }
};

TEST_F(PipeRound, RightAngleCornerTakesArcInsideAndLeavesNoConstructionLines)
{
    const int before = elementCount();
    const bool lock = pw->DrawLock();
    for (double turn : {1.0, -1.0}) {
        double r = 200;
        bool made = false;
        TangentArc arc;
        // At a right angle the tangent points lie one radius from the corner: 1000 - 200 = 800 on
        // the first leg and 200 along the second.
        ASSERT_TRUE(MakeTangentArc({0, 1000, 1000}, {0, 0, 1000 * turn}, r, made, arc));
        ASSERT_TRUE(made);
        EXPECT_NEAR(arc.T1X, 800, 1e-6);
        EXPECT_NEAR(arc.T1Y, 0, 1e-6);
        EXPECT_NEAR(arc.T2X, 1000, 1e-6);
        EXPECT_NEAR(arc.T2Y, 200 * turn, 1e-6);
        EXPECT_NEAR(arc.CenterX, 800, 1e-6);
        EXPECT_NEAR(arc.CenterY, 200 * turn, 1e-6) << "left and right turns put the centre on opposite sides";
        EXPECT_EQ(arc.Radius, 200);
    }
    EXPECT_EQ(elementCount(), before);
    EXPECT_EQ(pw->DrawLock(), lock);
}

// The first case has no corner. In the other two the tangent points would lie past a leg: 5000 on
// legs of 300, and 200 on a leg of 100.
TEST_F(PipeRound, CollinearLegsOrARadiusPastALegMakeNoArc)
{
    struct Case { Vd x, y; double radius; };
    for (const Case& c : {Case{{0, 500, 1000}, {0, 0, 0}, 200}, Case{{0, 300, 300}, {0, 0, 300}, 5000},
                          Case{{0, 1000, 1000}, {0, 0, 100}, 200}}) {
        double r = c.radius;
        // Starts as true, so the test passes only if the call itself clears it.
        bool made = true;
        TangentArc arc;
        MakeTangentArc(c.x, c.y, r, made, arc);
        EXPECT_FALSE(made) << c.radius << " " << c.y[2];
    }
}

// 0.9 * 300 gives 270, and 0.9 * 123.4 = 111.06 comes back as 111.1, rounded to one decimal. A
// radius of 200 is below the limit of 900 and stays.
TEST_F(PipeRound, ClampedRadiusShrinksToNineTenthsOfTheShortLeg)
{
    struct Case { double leg1, leg2, radius, expected; };
    for (const Case c : {Case{300, 1000, 500, 270}, Case{123.4, 1000, 500, 111.1}, Case{1000, 300, 500, 270},
                         Case{1000, 1000, 200, 200}}) {
        double r = c.radius;
        bool made = false;
        TangentArc arc;
        ASSERT_TRUE(MakeTangentArcClamped(pw, {-c.leg1, 0, 0}, {0, 0, c.leg2}, r, made, arc));
        EXPECT_NEAR(r, c.expected, 1e-9) << c.leg1 << " " << c.leg2;
        EXPECT_TRUE(made);
        EXPECT_NEAR(arc.T1X, -c.expected, 1e-6);
    }
}

TEST_F(PipeRound, RightAngleRunLaysOneHeaderArcAndTwoShortenedLegs)
{
    int legs = 0;
    Vd lx, ly;
    ASSERT_TRUE(LayRoundedCorners(3, {0, 1000, 1000}, {0, 0, 1000}, true, 200, legs, lx, ly, header()));
    // The count is of end points, not legs: entries 0 and 1 are the first leg, 2 and 3 the second.
    ASSERT_EQ(legs, 4);
    EXPECT_NEAR(std::hypot(lx[1] - lx[0], ly[1] - ly[0]), 800, 1e-6);
    EXPECT_NEAR(std::hypot(lx[3] - lx[2], ly[3] - ly[2]), 800, 1e-6);
    EXPECT_NEAR(lx[2], 1000, 1e-6);
    EXPECT_NEAR(ly[2], 200, 1e-6);
    const QStringList arcs = groupsOfCode(110);
    ASSERT_EQ(arcs.size(), 1);
    short code = 0;
    mdlSelmPipe::PipeRecord rec;
    ASSERT_TRUE(mdlSelmPipe::ReadPipeGroup(arcs[0], code, rec, pw));
    EXPECT_EQ(code, 110);
    EXPECT_EQ(rec.AxisType, 4);
    EXPECT_EQ(rec.PipeName, QStringLiteral("HIVP"));
    EXPECT_NEAR(rec.Radius, 200, 1e-9);
    EXPECT_NEAR(rec.CenterX, 800, 1e-6);
    EXPECT_NEAR(rec.CenterY, 200, 1e-6);
    // The header's PipeHeight of 0.6 arrives as the arc's BaseHeight.
    EXPECT_NEAR(rec.BaseHeight, 0.6, 1e-9);
    EXPECT_NEAR(rec.StartX, 800, 1e-6);
    EXPECT_NEAR(rec.EndY, 200, 1e-6);
}

TEST_F(PipeRound, RunsWithoutArcsKeepTheirVertices)
{
    struct Case { const char* what; Vd x, y; bool round; int legs; };
    for (const Case& c : {Case{"two points", {0, 1000}, {0, 0}, true, 2},
                          Case{"rounding off", {0, 1000, 1000}, {0, 0, 1000}, false, 4},
                          Case{"collinear", {0, 500, 1000}, {0, 0, 0}, true, 4}}) {
        int legs = 0;
        Vd lx, ly;
        ASSERT_TRUE(LayRoundedCorners(int(c.x.size()), c.x, c.y, c.round, 200, legs, lx, ly, header())) << c.what;
        EXPECT_EQ(legs, c.legs) << c.what;
        // Without an arc the inner vertex appears twice: for i = 2 the leg runs from vertex 1 to
        // vertex 2.
        for (int i = 0; i + 1 < legs; i += 2) {
            EXPECT_EQ(lx[i], c.x[i / 2]) << c.what;
            EXPECT_EQ(lx[i + 1], c.x[i / 2 + 1]) << c.what;
        }
        EXPECT_TRUE(groupsOfCode(110).isEmpty()) << c.what;
    }
}

TEST_F(PipeRound, ClampedRunFitsTheArcIntoAShortLeg)
{
    int legs = 0;
    Vd lx, ly;
    ASSERT_TRUE(LayRoundedCornersClamped(pw, 3, {0, 300, 300}, {0, 0, 1000}, true, 500, legs, lx, ly, header()));
    ASSERT_EQ(legs, 4);
    // The radius of 500 is cut to 0.9 * 300 = 270, so the first leg ends at 300 - 270 = 30.
    EXPECT_NEAR(lx[1], 30, 1e-6);
    EXPECT_NEAR(ly[2], 270, 1e-6);
    ASSERT_EQ(groupsOfCode(110).size(), 1);
}

}  // namespace
