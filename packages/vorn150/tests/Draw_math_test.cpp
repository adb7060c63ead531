/*
 * Pins down the plane geometry helpers with values worked out by hand: angles, rotation, side
 * tests, crossings, boxes and cubic Bezier curves. The curve tests go from the parts to the whole:
 * point, split and hull range, then the roots of a cubic in Bernstein form, then crossings with
 * lines and other curves. Tolerances appear where rounding, root finding or the curve's
 * approximation to a circle comes in.
 */
#include "vorn150/element/Draw_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
constexpr double pi = std::numbers::pi;

Array<DPoint> pointsOf(std::initializer_list<DPoint> l)
{
    Array<DPoint> a;
    for (const DPoint& p : l)
        a.add(p);
    return a;
}
} // namespace

// Angles run from 0 up to a full turn, and two equal points give 0. The comparison is exact, so
// dangle must use these very constants, which have fewer digits than a double holds; with pi / 2
// in its place the first case would fail.
TEST(DrawMath, Angles)
{
    struct Case {
        double x2, y2, expected;
    } cases[] = {
        {0, 5, 1.570796326794895}, {0, -5, 4.712388980384685}, {-5, 0, 3.14159265358979},
        {5, 0, 0},                 {0, 0, 0},                  {-1, -1, std::atan(1.0) + 3.14159265358979},
        {1, -1, std::atan(-1.0) + 6.28318530717958},           {1, 1, pi / 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dangle(0, 0, c.x2, c.y2), c.expected) << c.x2 << "," << c.y2;
}

TEST(DrawMath, PointsAndRotation)
{
    // Halves round away from zero, on the negative side too.
    EXPECT_EQ(dtopoint(DPoint(2.5, -2.5)), QPoint(3, -3));
    EXPECT_EQ(dlength(0, 0, 3, 4), 5);
    double x = 1, y = 0;
    drotate0(x, y, pi / 2);
    EXPECT_NEAR(x, 0, 1e-15);
    EXPECT_NEAR(y, 1, 1e-15);
    double rx, ry;
    // (2, 1) lies one to the right of the centre (1, 1), so a half turn puts it at (0, 1).
    drotate(2, 1, pi, 1, 1, rx, ry);
    EXPECT_NEAR(rx, 0, 1e-15);
    EXPECT_NEAR(ry, 1, 1e-15);
    DPoint p(2, 0);
    p.rotateabout(pi / 2, DPoint(1, 0));
    EXPECT_NEAR(p.x, 1, 1e-15);
    EXPECT_NEAR(p.y, 1, 1e-15);
}

// The sign follows the edge's direction: 1 is left of it with y upward, and swapping the ends
// gives -1. For the far edge the cross product taken from its start is 1000 * 500.001 - 1000 * 500
// = 1, small beside coordinates of 1e6.
TEST(DrawMath, SidesAndSegments)
{
    EXPECT_EQ(dside(0, 0, 2, 0, 1, 0), 0);
    EXPECT_EQ(dside(0, 0, 2, 0, 1, 1), 1);
    EXPECT_EQ(dside(2, 0, 0, 0, 1, 1), -1);
    // Far from the origin, a point a hair off a long edge keeps its side.
    EXPECT_EQ(dside(1e6, 1e6, 1e6 + 1000, 1e6 + 1000, 1e6 + 500, 1e6 + 500.001), 1);
    EXPECT_EQ(dwithinsegment(1, 0, 0, 0, 2, 0), 1);
    EXPECT_EQ(dwithinsegment(3, 0, 0, 0, 2, 0), 0);
    EXPECT_EQ(dwithinsegment(0, 0, 1, 1, 1, 1), 0);
}

TEST(DrawMath, Crossings)
{
    DPoint q;
    EXPECT_EQ(dcross(q, 0, 0, 2, 0, 1, -1, 1, 1, 0), 1);
    EXPECT_EQ(q, DPoint(1, 0));
    EXPECT_EQ(dcross(q, 0, 0, 1, 0, 1, 0, 1, 1, 0), 1);   // touching at an end
    EXPECT_EQ(dcross(q, 0, 0, 1, 0, 2, -1, 2, 1, 0), 0);
    // Mode 1 prolongs the first line alone, while mode 0 prolongs neither and mode 2 both.
    EXPECT_EQ(dcross(q, 0, 0, 1, 0, 2, -1, 2, 1, 1), 1);
    EXPECT_EQ(q, DPoint(2, 0));
    EXPECT_EQ(dcross(q, 0, 0, 1, 0, 2, 5, 2, 6, 1), 0);   // beyond the second segment
    EXPECT_EQ(dcross(q, 0, 0, 1, 0, 2, 5, 2, 6, 2), 1);   // two infinite lines
    EXPECT_EQ(q, DPoint(2, 0));
    // Parallel lines have no crossing in any of the three modes.
    for (int mode = 0; mode < 3; ++mode)
        EXPECT_EQ(dcross(q, 0, 0, 1, 0, 0, 1, 1, 1, mode), 0) << mode;
}

TEST(DrawMath, Boxes)
{
    Array<DPoint> none;
    const DRECT e = drect_bounds(none);
    // No points give an inside-out box, so merging a first point by minimum and maximum would set
    // the edges from it.
    EXPECT_EQ(e.left, 1.7e308);
    EXPECT_EQ(e.bottom, -1.7e308);
    const DRECT b = drect_bounds(pointsOf({{1, 5}, {-2, 3}, {4, -1}}));
    EXPECT_EQ(b, DRECT(-2, -1, 4, 5));

    DRECT r(0, 0, 2, 2);
    const double quarter = pi / 2;
    drect_rotate(r, &quarter, DPoint(1, 1));
    EXPECT_NEAR(r.left, 0, 1e-12);
    EXPECT_NEAR(r.right, 2, 1e-12);
    DRECT s(0, 0, 2, 2);
    const double eighth = pi / 4;
    drect_rotate(s, &eighth, DPoint(1, 1));
    // After 45 degrees the square's corners point along the axes, √2 away from the centre (1, 1).
    EXPECT_NEAR(s.left, 1 - std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(s.bottom, 1 + std::sqrt(2.0), 1e-12);

    const DRECT a(0, 0, 1, 1), touch(1, 0, 2, 1), apart(1.5, 0, 2, 1);
    // Sharing an edge does not count as outside.
    EXPECT_EQ(a.outside(touch), 0);
    EXPECT_EQ(a.outside(apart), 1);
    EXPECT_EQ(a.contains(a), 1);
    EXPECT_EQ(a.contains(touch), 0);

    DRECT f(9, 9, 9, 9);
    const DPoint pts[3] = {{1, 2}, {3, -4}, {0, 0}};
    // The old box is overwritten, not widened, so no 9 remains; null points further down leave it
    // as it was.
    drect_frompoints(f, pts, 3);
    EXPECT_EQ(f, DRECT(0, -4, 3, 2));
    drect_frompoints(f, nullptr, 3);
    EXPECT_EQ(f, DRECT(0, -4, 3, 2));
}

TEST(DrawMath, BezierBasics)
{
    const DPoint p[4] = {{0, 0}, {1, 2}, {3, 2}, {4, 0}};
    EXPECT_EQ(bezpoint(0, p[0], p[1], p[2], p[3]), p[0]);
    EXPECT_EQ(bezpoint(1, p[0], p[1], p[2], p[3]), p[3]);
    // By the weights 1, 3, 3, 1 over 8: x = (0 + 3 + 9 + 4) / 8 = 2 and y = (0 + 6 + 6 + 0) / 8 =
    // 1.5.
    EXPECT_EQ(bezpoint(0.5, p[0], p[1], p[2], p[3]), DPoint(2, 1.5));

    const double v[4] = {0, 3, 6, 9};
    double l[4], r[4];
    bezsplit(v, l, r, 0.5);
    EXPECT_EQ(l[3], 4.5);
    EXPECT_EQ(r[0], 4.5);
    EXPECT_EQ(l[0], 0);
    EXPECT_EQ(r[3], 9);

    const double w[4] = {-1, -1, 1, 1};
    // The values stand at t = 0, 1/3, 2/3 and 1. The hull edge from (0, -1) to (2/3, 1) meets zero
    // at 1/3 and the one from (1/3, -1) to (1, 1) at 2/3, so a root must lie between them.
    const DPoint h = bezhullrange(1.0 / 3, w);
    EXPECT_NEAR(h.x, 1.0 / 3, 1e-15);
    EXPECT_NEAR(h.y, 2.0 / 3, 1e-15);
    const double pos[4] = {1, 2, 3, 4};
    // A start after the end stands for an empty range: all four values are positive, so there is
    // no root.
    EXPECT_EQ(bezhullrange(1.0 / 3, pos), DPoint(1, 0));
}

// Roots of explicit cubics against the polynomial's own roots.
TEST(DrawMath, BezierRoots)
{
    // B(t) = (t - a)(t - b)(t - c) in Bernstein form.
    auto bern = [](double a, double b, double c, double v[4]) {
        // Power coefficients of t^3 + k2 t^2 + k1 t + k0.
        const double k2 = -(a + b + c), k1 = a * b + b * c + a * c, k0 = -a * b * c;
        // The outer coefficients are B(0) and B(1); for the roots 0.2, 0.45 and 0.8 they are
        // -0.072 and 0.088.
        v[0] = k0;
        v[1] = k0 + k1 / 3;
        v[2] = k0 + 2 * k1 / 3 + k2 / 3;
        v[3] = k0 + k1 + k2 + 1;
    };
    struct Case {
        double a, b, c;
        int inside;
    } cases[] = {{0.2, 0.45, 0.8, 3}, {0.3, 1.5, 2.0, 1}, {-1, 0.45, 3, 1}, {1.5, 2, 3, 0}, {0.1, 0.9, 5, 2}};
    for (const auto& c : cases) {
        double v[4], roots[8];
        bern(c.a, c.b, c.c, v);
        for (double& x : v)
            x *= 50;   // a scale of drawing distances
        const int n = bezroots(v, roots);
        // The count must hold first, as the loop below reads that many entries of roots. They are
        // expected in ascending order, like a, b and c.
        ASSERT_EQ(n, c.inside) << c.a << " " << c.b << " " << c.c;
        int k = 0;
        for (double want : {c.a, c.b, c.c})
            if (want >= 0 && want <= 1) {
                EXPECT_NEAR(roots[k++], want, 0.005);
            }
    }
}

TEST(DrawMath, BezierAgainstLine)
{
    // A quarter circle by its classic control points.
    const double h = 4.0 / 3.0 * std::tan(pi / 8);
    Array<DPoint> bez = pointsOf({{1, 0}, {1, h}, {h, 1}, {0, 1}});
    Array<DPoint> out;
    bezcrossline(out, 0, 0, 2, 2, bez, 0);
    ASSERT_EQ(out.count, 1);
    EXPECT_NEAR(out[0].x, std::sqrt(0.5), 1e-3);
    EXPECT_NEAR(out[0].y, std::sqrt(0.5), 1e-3);

    // The crossing lies beyond the short segment: only the infinite line finds it.
    out.clear();
    bezcrossline(out, 0, 0, 0.1, 0.1, bez, 0);
    EXPECT_EQ(out.count, 0);
    bezcrossline(out, 0, 0, 0.1, 0.1, bez, 1);
    EXPECT_EQ(out.count, 1);

    // Control points all on the line: one root at the middle.
    Array<DPoint> flat = pointsOf({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    out.clear();
    bezcrossline(out, -1, 0, 5, 0, flat, 0);
    ASSERT_EQ(out.count, 1);
    EXPECT_NEAR(out[0].x, 1.5, 1e-9);
    out.clear();
    // Two equal points give no direction, so nothing is found even in the infinite mode.
    bezcrossline(out, 1, 1, 1, 1, bez, 1);
    EXPECT_EQ(out.count, 0);
}

TEST(DrawMath, BezierAgainstBezier)
{
    const double h = 4.0 / 3.0 * std::tan(pi / 8);
    // Quarter circles of radius 1 about (0, 0) and about (1, 0) meet at (0.5, √0.75).
    Array<DPoint> a = pointsOf({{1, 0}, {1, h}, {h, 1}, {0, 1}});
    Array<DPoint> b = pointsOf({{1, 1}, {1 - h, 1}, {0, h}, {0, 0}});
    Array<DPoint> out;
    bezcrossbez(out, a, b, 0);
    ASSERT_EQ(out.count, 1);
    // The crossing is equally far from both centres, so x is 0.5 and y is √(1 - 0.25). Both curves
    // stray slightly from their circles, hence the wider tolerance.
    EXPECT_NEAR(out[0].x, 0.5, 2e-3);
    EXPECT_NEAR(out[0].y, std::sqrt(0.75), 2e-3);
}
