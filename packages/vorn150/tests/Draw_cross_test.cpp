/*
 * Checks the points where elements cross, and the test for a point inside an outline. Each call
 * clears the result array and fills it with crossings of the calling element and another one; the
 * third argument names an element to leave out and the last one extends the caller. Results are
 * compared as sorted sets, exactly for straight edges and within a tolerance for curves. Helpers
 * build the shapes from plain numbers.
 */
#include "vorn150/element/Draw_part.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {
constexpr double pi = std::numbers::pi;

LINE segment(double x1, double y1, double x2, double y2)
{
    LINE l;
    l.sX = x1;
    l.sY = y1;
    l.eX = x2;
    l.eY = y2;
    return l;
}

POLYLINE poly(std::initializer_list<DPoint> pts, std::uint32_t type = elmPolyline)
{
    POLYLINE p;
    p.種類 = type;
    for (const DPoint& q : pts)
        p.構成点.add(q);
    return p;
}

// Equal start and end angles, the default here, give a full circle. The call to update comes last
// because it works from the fields set above.
ARC circle(double cx, double cy, double r, double from = 0, double to = 0)
{
    ARC a;
    a.X = cx;
    a.Y = cy;
    a.半径X = r;
    a.半径Y = r;
    a.始点角度 = from;
    a.終点角度 = to;
    a.update();
    return a;
}

// The order in which crossings are found is no part of the contract, so both sides are sorted by x
// and then y.
std::vector<DPoint> sorted(const Array<DPoint>& a)
{
    std::vector<DPoint> v;
    for (int i = 0; i < a.count; ++i)
        v.push_back(a[i]);
    std::sort(v.begin(), v.end(), [](const DPoint& p, const DPoint& q) {
        return p.x != q.x ? p.x < q.x : p.y < q.y;
    });
    return v;
}

// Each expected point is met by one found point within tol, and nothing else is found.
void expectPoints(const Array<DPoint>& got, std::vector<DPoint> want, double tol)
{
    const std::vector<DPoint> g = sorted(got);
    // The sizes must match before the loop, which indexes both lists with one counter.
    ASSERT_EQ(g.size(), want.size());
    std::sort(want.begin(), want.end(), [](const DPoint& p, const DPoint& q) {
        return p.x != q.x ? p.x < q.x : p.y < q.y;
    });
    for (std::size_t i = 0; i < g.size(); ++i) {
        EXPECT_NEAR(g[i].x, want[i].x, tol) << i;
        EXPECT_NEAR(g[i].y, want[i].y, tol) << i;
    }
}

// Tolerance of the Bezier form of a circle of radius r (its radial error is about 3e-4 r
// for 22.5° pieces) plus the root finder's width.
double curveTol(double r)
{
    return 0.01 * r;
}
} // namespace

TEST(DrawCrossings, LineWithLine)
{
    LINE a = segment(0, 0, 2, 2), b = segment(0, 2, 2, 0), c = segment(5, 0, 5, 1);
    Array<DPoint> out;
    a.getcllisionpoint(out, &b, &a, 0);
    expectPoints(out, {{1, 1}}, 1e-12);
    a.getcllisionpoint(out, &c, &a, 0);
    EXPECT_EQ(out.count, 0);
    a.getcllisionpoint(out, &c, &a, 1);   // this line taken as infinite
    // Extended, the diagonal meets x = 5 at (5,5), but c stops at y = 1. Only the calling line is
    // lengthened, never the other one.
    EXPECT_EQ(out.count, 0);              // meets only beyond c's end
    LINE d = segment(5, 0, 5, 10);
    a.getcllisionpoint(out, &d, &a, 1);
    expectPoints(out, {{5, 5}}, 1e-12);

    // An element has no crossings with itself, even when nothing is excluded.
    a.getcllisionpoint(out, &a, nullptr, 0);
    EXPECT_EQ(out.count, 0);
    // A leftover point shows that the array is emptied even when the call has nothing to compute.
    out.add(DPoint(9, 9));
    a.getcllisionpoint(out, &b, &b, 0);   // other is the excluded one: emptied
    EXPECT_EQ(out.count, 0);
}

TEST(DrawCrossings, LineWithPolylineClosingSegment)
{
    POLYLINE tri = poly({{0, 0}, {4, 0}, {0, 4}});
    LINE l = segment(-1, 1, 5, 1);
    Array<DPoint> out;
    l.getcllisionpoint(out, &tri, &l, 0);
    // At y = 1 the slanted edge from (4,0) to (0,4) is met at x = 3. The outline is open, so its
    // left side does not count yet.
    expectPoints(out, {{3, 1}}, 1e-12);
    l.getcllisionpoint(out, &tri, &l, 1);   // the closing edge (0,4)-(0,0) counts too
    expectPoints(out, {{3, 1}, {0, 1}}, 1e-12);
}

TEST(DrawCrossings, LineWithArcAndCircle)
{
    const ARC full = circle(0, 0, 10);
    LINE l = segment(-20, 5, 20, 5);
    Array<DPoint> out;
    l.getcllisionpoint(out, const_cast<ARC*>(&full), &l, 0);
    // On a circle of radius 10 at height 5, x is the root of 75, about 8.66.
    const double x = std::sqrt(100.0 - 25.0);
    expectPoints(out, {{-x, 5}, {x, 5}}, curveTol(10));

    // Only the drawn part of an arc: the upper right quarter.
    ARC quarter = circle(0, 0, 10, 0, pi / 2);
    l.getcllisionpoint(out, &quarter, &l, 0);
    // The crossing at -8.66 lies outside the quarter from 0 to 90 degrees and is dropped.
    expectPoints(out, {{x, 5}}, curveTol(10));

    // The arc asks the line: the same points, and extend makes no difference.
    quarter.getcllisionpoint(out, &l, &quarter, 1);
    expectPoints(out, {{x, 5}}, curveTol(10));
    // This line ends at x = 1, well short of 8.66, and the extend flag does not lengthen it.
    LINE shortLine = segment(0, 5, 1, 5);
    quarter.getcllisionpoint(out, &shortLine, &quarter, 1);
    EXPECT_EQ(out.count, 0);

    // A tilted ellipse against a line through its centre along its long axis.
    ARC e = circle(3, 4, 6);
    e.半径Y = 2;
    // The long half axis is 6 and tilted by 30 degrees, so a line along it leaves the ellipse 6
    // units from the centre on both sides.
    e.角度 = pi / 6;
    LINE axis = segment(3 - 20 * std::cos(pi / 6), 4 - 20 * std::sin(pi / 6),
                        3 + 20 * std::cos(pi / 6), 4 + 20 * std::sin(pi / 6));
    axis.getcllisionpoint(out, &e, &axis, 0);
    expectPoints(out, {{3 + 6 * std::cos(pi / 6), 4 + 6 * std::sin(pi / 6)},
                       {3 - 6 * std::cos(pi / 6), 4 - 6 * std::sin(pi / 6)}},
                 curveTol(6));
}

TEST(DrawCrossings, ArcWithArc)
{
    // The centres are 6 apart, so the crossings lie at x = 3 with y = ±4, from 25 - 9 = 16.
    ARC a = circle(0, 0, 5), b = circle(6, 0, 5);
    Array<DPoint> out;
    a.getcllisionpoint(out, &b, &a, 0);
    expectPoints(out, {{3, 4}, {3, -4}}, curveTol(5));
    // At 20 apart the centres are farther than the two radii together, 10, so nothing meets.
    ARC far = circle(20, 0, 5);
    a.getcllisionpoint(out, &far, &a, 0);
    EXPECT_EQ(out.count, 0);
}

TEST(DrawCrossings, CurveWithOthers)
{
    // Handle length for a cubic that stands in for a quarter circle, about 0.5523 of the radius.
    const double h = 4.0 / 3.0 * std::tan(pi / 8);
    POLYLINE curve = poly({{10, 0}, {10, 10 * h}, {10 * h, 10}, {0, 10}}, elmCurve);
    LINE l = segment(0, 0, 10, 10);
    Array<DPoint> out;
    curve.getcllisionpoint(out, &l, &curve, 0);
    const double s = 10 * std::sqrt(0.5);
    expectPoints(out, {{s, s}}, curveTol(10));

    POLYLINE box = poly({{0, 0}, {8, 0}, {8, 8}, {0, 8}, {0, 0}});
    curve.getcllisionpoint(out, &box, &curve, 0);
    // On the circle x = 8 gives y = 6, and by symmetry y = 8 gives x = 6: one crossing on the
    // right edge of the box and one on the top.
    const double y = std::sqrt(100.0 - 64.0);
    expectPoints(out, {{8, y}, {y, 8}}, curveTol(10));
    // Asking from the other side must give the same points.
    box.getcllisionpoint(out, &curve, &box, 0);
    expectPoints(out, {{8, y}, {y, 8}}, curveTol(10));
}

TEST(DrawCrossings, LineWithPartTextAndPolyline)
{
    PART p;
    // The part has no elements, so the crossings can only come from its bounding box.
    p.bounds = DRECT(0, 0, 4, 2);
    LINE l = segment(-1, 1, 5, 1);
    Array<DPoint> out;
    l.getcllisionpoint(out, &p, &l, 0);
    expectPoints(out, {{0, 1}, {4, 1}}, 1e-12);
    p.getcllisionpoint(out, &l, &p, 0);
    expectPoints(out, {{0, 1}, {4, 1}}, 1e-12);

    TEXTBOX t;
    t.文字列 = "AB";
    // The bounds are worked out by update, so it has to run before they are used to place the
    // line.
    t.update();
    const double midY = t.bounds.centery();
    LINE across = segment(t.bounds.left - 1, midY, t.bounds.right + 1, midY);
    across.getcllisionpoint(out, &t, &across, 0);
    expectPoints(out, {{t.bounds.left, midY}, {t.bounds.right, midY}}, 1e-12);
    // The other element is also the excluded one, so the result is empty although the line does
    // cross the text.
    t.getcllisionpoint(out, &across, &across, 0);
    EXPECT_EQ(out.count, 0);

    POLYLINE zig = poly({{0, 0}, {2, 2}, {4, 0}});
    LINE flat = segment(-1, 1, 5, 1);
    zig.getcllisionpoint(out, &flat, &zig, 0);
    expectPoints(out, {{1, 1}, {3, 1}}, 1e-12);
    POLYLINE empty;
    empty.getcllisionpoint(out, &flat, nullptr, 0);
    EXPECT_EQ(out.count, 0);

    // Dimensions yield no crossings.
    MEASURE m;
    l.getcllisionpoint(out, &m, &l, 0);
    EXPECT_EQ(out.count, 0);
}

TEST(DrawCrossings, InsideTest)
{
    POLYLINE sq = poly({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}});
    // The outline repeats its first point, so all four sides are there for the test.
    EXPECT_TRUE(sq.in(DPoint(1, 1)));
    EXPECT_FALSE(sq.in(DPoint(3, 1)));
    EXPECT_FALSE(sq.in(DPoint(2, 1)));   // on an edge

    // Concave outline (an L): the notch is outside.
    POLYLINE ell = poly({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}, {0, 0}});
    EXPECT_TRUE(ell.in(DPoint(0.5, 3)));
    EXPECT_TRUE(ell.in(DPoint(3, 0.5)));
    // (3,3) is within the bounding box of the L but not its area, so a check of the box alone
    // would fail.
    EXPECT_FALSE(ell.in(DPoint(3, 3)));

    POLYLINE rep = poly({{0, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}});
    EXPECT_FALSE(rep.in(DPoint(1, 1)));
    POLYLINE none;
    EXPECT_FALSE(none.in(DPoint(0, 0)));
    POLYLINE odd = poly({{0, 0}, {1, 0}});
    odd.種類 = 0x30000200;
    EXPECT_TRUE(odd.in(DPoint(50, 50)));

    Array<DPoint> pts;
    pts.add(DPoint(1, 1));
    pts.add(DPoint(0.5, 0.5));
    pts.add(DPoint(9, 9));   // the last point is not looked at
    EXPECT_TRUE(sq.in(pts));
}
