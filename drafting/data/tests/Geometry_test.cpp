/*
 * Checks plane geometry helpers against values that can be worked out by hand: angles, sides of a
 * line, touching segments, arc lengths, offset polylines, rounding and sorting. Nearly all of them
 * work on bare coordinates. Only the last test makes a document active, because the line and move
 * routines there take element numbers. Many rows sit on a limit or on degenerate input, since that
 * is where a changed comparison shows first.
 */
#include "plotweaver/PwDocument.h"
#include "mdlGeometry.h"
#include "core/mdlGlobal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace mdlGeometry;

namespace {

TEST(Geometry, ParallelAngles)
{
    // Opposite directions count as parallel, within a small tolerance: 90 and 270.2 are 0.2 off
    // and pass, 10 and 10.3 are 0.3 off and fail. The last column is the first angle brought into
    // one turn, so -350 becomes 10 and 720 becomes 0.
    struct Row {
        double a, b;
        bool parallel;
        double aAfter;
    } rows[] = {
        {10, 190.1, true, 10}, {10, 10.3, false, 10}, {-350, 10, true, 10}, {359.9, 0.1, false, 359.9},
        {720, 0, true, 0}, {90, 270.2, true, 90},
    };
    for (const Row& r : rows) {
        // Copies are needed because the call changes both arguments and the row is const.
        double a = r.a, b = r.b;
        EXPECT_EQ(IsAngleParallel(a, b), r.parallel) << r.a << " " << r.b;
        EXPECT_NEAR(a, r.aAfter, 1e-9) << "normalised in place";
    }
}

TEST(Geometry, SidesAndDirections)
{
    EXPECT_TRUE(IsRightOfLine(5, -1, 0, 0, 10, 0));
    EXPECT_FALSE(IsRightOfLine(5, 1, 0, 0, 10, 0));
    EXPECT_FALSE(IsRightOfLine(5, 0, 0, 0, 10, 0)) << "on the line";
    // Only the distance along the line's direction counts, so the 5 sideways plays no part. It has
    // to be greater than zero.
    EXPECT_TRUE(IsAheadOnLine(1, 5, 0, 0, 10, 0));
    EXPECT_FALSE(IsAheadOnLine(0, 5, 0, 0, 10, 0)) << "level with A";
    EXPECT_FALSE(IsAheadOnLine(-1, 0, 0, 0, 10, 0));
}

TEST(Geometry, SameSegmentWithinAThousandth)
{
    EXPECT_TRUE(IsSameSegment(0, 0, 10, 0, 0, 0, 10, 0));
    EXPECT_TRUE(IsSameSegment(0, 0, 10, 0, 10, 0, 0, 0)) << "reversed";
    EXPECT_TRUE(IsSameSegment(0, 0, 10, 0, 0.0009, 0, 10, 0));
    // The limit itself is already outside: 0.0009 passes, 0.001 does not.
    EXPECT_FALSE(IsSameSegment(0, 0, 10, 0, 0.001, 0, 10, 0));
}

TEST(Geometry, SegmentTouch)
{
    double x = 0, y = 0;
    ASSERT_TRUE(FindSegmentTouch(0, 0, 10, 0, 10, 0, 10, 10, x, y));
    EXPECT_DOUBLE_EQ(x, 10);
    EXPECT_DOUBLE_EQ(y, 0);
    // T-junction: the end of the second segment lies on the first.
    ASSERT_TRUE(FindSegmentTouch(0, 0, 10, 0, 5, 0, 5, 10, x, y));
    EXPECT_DOUBLE_EQ(x, 5);
    EXPECT_DOUBLE_EQ(y, 0);
    // Short segments: only shared ends count.
    EXPECT_FALSE(FindSegmentTouch(0, 0, 0.05, 0, 0.02, 0, 0.02, 0.05, x, y));
    EXPECT_TRUE(FindSegmentTouch(0, 0, 0.05, 0, 0.05, 0, 0.05, 0.05, x, y));
}

TEST(Geometry, ArcLength)
{
    // Radius 2, a quarter turn either way.
    EXPECT_NEAR(GetArcLengthFromPoints({0, 0}, {2, 0}, {0, 2}), 3.141592654, 1e-9);
    // A quarter of the circumference 2π * 2 is π. Swapping the end points gives the same length
    // and not the other three quarters of the circle.
    EXPECT_NEAR(GetArcLengthFromPoints({0, 0}, {0, 2}, {2, 0}), 3.141592654, 1e-9);
    // Centre and first point coincide, which is what makes the radius zero.
    EXPECT_EQ(GetArcLengthFromPoints({1, 1}, {1, 1}, {2, 2}), 0) << "zero radius";
    EXPECT_EQ(GetArcLengthFromPoints({}, {2, 0}, {0, 2}), 0) << "bad arrays cannot fail into a length";
}

TEST(Geometry, OffsetRows)
{
    // An L: right along x, then up; offset 1 to the left of travel.
    short n = 0;
    Vd ox, oy;
    // The first argument is 0 for an open row and -1 for a closed one. The offset lines are y = 1
    // and x = 9, which meet at (9, 1), while the free ends move square to their own segments.
    ASSERT_TRUE(OffsetPolylinePoints(0, 1, 3, {0, 10, 10}, {0, 0, 10}, n, ox, oy));
    ASSERT_EQ(n, 3);
    EXPECT_NEAR(ox[0], 0, 1e-9);
    EXPECT_NEAR(oy[0], 1, 1e-9);
    EXPECT_NEAR(ox[1], 9, 1e-9) << "corner at the offset lines' intersection";
    EXPECT_NEAR(oy[1], 1, 1e-9);
    EXPECT_NEAR(ox[2], 9, 1e-9);
    EXPECT_NEAR(oy[2], 10, 1e-9);

    // A closed row of two points: first and last offset segment are the same line.
    EXPECT_FALSE(OffsetPolylinePoints(-1, 1, 2, {0, 10}, {0, 0}, n, ox, oy));

    // A closed square repeats its first vertex as its last.
    ASSERT_TRUE(OffsetPolylinePoints(-1, -1, 5, {0, 10, 10, 0, 0}, {0, 0, 10, 10, 0}, n, ox, oy));
    // The square runs counterclockwise, so offset -1, to the right of travel, pushes it outward.
    // The first and last points both become the same joined corner, which keeps the row closed.
    EXPECT_NEAR(ox[0], -1, 1e-9);
    EXPECT_NEAR(oy[0], -1, 1e-9);
    EXPECT_NEAR(ox[4], ox[0], 1e-9);
    EXPECT_NEAR(oy[4], oy[0], 1e-9);

    EXPECT_FALSE(OffsetPolylinePoints(0, 1, 4, {0, 1}, {0, 1}, n, ox, oy)) << "count past the arrays";
}

TEST(Geometry, SmallArithmetic)
{
    // Halves go away from zero on both sides, so -2.5 becomes -3 and not -2.
    struct Row {
        double v;
        short digits;
        double r;
    } rows[] = {{-2.5, 0, -3}, {2.5, 0, 3}, {1.234, 2, 1.23}, {-1.235, 2, -1.24}, {0, 0, 0}};
    for (const Row& r : rows)
        EXPECT_DOUBLE_EQ(RoundHalfAway(r.v, r.digits), r.r) << r.v;

    Vd out;
    ASSERT_TRUE(ReverseRealArray(0, {}, out));
    // Count 0 still succeeds and yields one element, so the size of the result is not the count.
    EXPECT_EQ(out.size(), 1u);
    ASSERT_TRUE(ReverseRealArray(3, {1, 2, 3}, out));
    EXPECT_EQ(out[0], 3);
    EXPECT_EQ(out[2], 1);

    EXPECT_NEAR(ArcCos(0), M_PI / 2, 1e-12);
    // Unlike std::acos, which returns 0 here, this one throws at 1, so a caller has to deal with
    // that value first.
    EXPECT_THROW(ArcCos(1), std::domain_error);
    EXPECT_EQ(GetTurnSign(0, 0, 1, 0, 0, 1), 1);
    EXPECT_EQ(GetTurnSign(0, 0, 1, 0, 0, -1), -1);
    EXPECT_EQ(GetTurnSign(0, 0, 1, 0, 2, 0), 0);
    EXPECT_EQ(GetTurnSign(0, 0, 0, 0, 2, 0), 0) << "zero vector";

    std::vector<int> idx;
    // The result holds positions, not values: in {3, 1, 2} the smallest is at 1, then 2, then 0.
    // Mode -1 sorts upward, 0 downward, and 5 leaves the input order.
    ASSERT_TRUE(SortIndexByValue(-1, {3, 1, 2}, 3, idx));
    EXPECT_EQ(idx, (std::vector<int>{1, 2, 0}));
    ASSERT_TRUE(SortIndexByValue(0, {3, 1, 2}, 3, idx));
    EXPECT_EQ(idx, (std::vector<int>{0, 2, 1}));
    ASSERT_TRUE(SortIndexByValue(5, {3, 1, 2}, 3, idx));
    EXPECT_EQ(idx, (std::vector<int>{0, 1, 2}));

    // Each segment is given as its x pair, then its y pair. Parallel gives 0, even with opposite
    // directions, perpendicular gives 1 and another angle -1.
    EXPECT_EQ(GetSegmentRelation({0, 10}, {0, 0}, {0, -5}, {1, 1}), 0);
    EXPECT_EQ(GetSegmentRelation({0, 10}, {0, 0}, {3, 3}, {0, 5}), 1);
    EXPECT_EQ(GetSegmentRelation({0, 10}, {0, 0}, {0, 5}, {0, 5}), -1);
}

TEST(Geometry, ControlBackedRoutines)
{
    PwDocument doc;
    mdlGlobal::SetActiveDocument(&doc);
    double x = 0, y = 0;
    // Parallel lines never meet.
    EXPECT_FALSE(GetIntersection(2, {0, 0, 10, 0}, 2, {0, 1, 10, 1}, x, y, 1));
    // Crossing only on the extensions.
    EXPECT_FALSE(GetIntersection(2, {0, 0, 1, 0}, 2, {5, -1, 5, 1}, x, y, 0));
    // The last argument set to 1 admits crossings on the extensions: the first line ends at x = 1
    // but is met at x = 5.
    ASSERT_TRUE(GetIntersection(2, {0, 0, 1, 0}, 2, {5, -1, 5, 1}, x, y, 1));
    EXPECT_NEAR(x, 5, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);

    const int a = doc.AddLine(0, 0, 10, 0);
    const int b = doc.AddLine(5, -5, 5, 5);
    EXPECT_EQ(GetLineRelation(a, b), 1);
    EXPECT_NEAR(std::fabs(GetLineCrossAngle(a, b)), 90, 1e-9);

    // The move returns the number of the resulting element, and the coordinates are read through
    // that number.
    const int moved = MoveSingleElement(a, 0, 0, 0, 1, 0, 100, 100);
    ASSERT_GT(moved, 0);
    double x1, y1, x2, y2;
    ASSERT_TRUE(doc.ElementByNo(moved).GetLineData(x1, y1, x2, y2));
    EXPECT_DOUBLE_EQ(x1, 100);
    EXPECT_DOUBLE_EQ(y2, 100);
    // The document is local to this test, so the global pointer must not keep it.
    mdlGlobal::SetActiveDocument(nullptr);
}

}  // namespace
