/*
 * Checks the geometry that drawing elements derive from their raw fields: listed points, bounding
 * boxes and the helper points of a measure. Fields such as bounds are filled by update, so a test
 * changes the raw fields, calls it and then compares. An owner places its elements by subtracting
 * its origin, turning by its angle and then shifting by X and Y.
 */
#include "vorn150/element/Draw_geom.h"
#include "vorn150/element/Draw_math.h"
#include "vorn150/element/Draw_part.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
constexpr double pi = std::numbers::pi;

void expectNear(const DPoint& a, const DPoint& b, double tol = 1e-9)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}

void expectBox(const DRECT& r, double l, double t, double rr, double b, double tol = 1e-9)
{
    EXPECT_NEAR(r.left, l, tol);
    EXPECT_NEAR(r.top, t, tol);
    EXPECT_NEAR(r.right, rr, tol);
    EXPECT_NEAR(r.bottom, b, tol);
}
} // namespace

// getpoint has to replace what codes held: four stale 99s go in and three codes come out. The
// midpoint is listed first, then start and end, so the middle of 0..4 lands at 10 + 2 = 12.
TEST(DrawGeometry, LinePointsInOwnerPlace)
{
    PART owner;
    owner.X = 10;
    owner.Y = 5;
    LINE l;
    l.eX = 4;
    l.owner = &owner;
    Array<DPoint> pts;
    DynamicIntArray codes{99, 99, 99, 99};
    l.getpoint(pts, codes);
    ASSERT_EQ(pts.count, 3);
    ASSERT_EQ(codes.size(), 3);
    EXPECT_EQ(pts[0], DPoint(12, 5));
    EXPECT_EQ(codes[0], 6);
    EXPECT_EQ(pts[1], DPoint(10, 5));
    EXPECT_EQ(codes[1], 2);
    EXPECT_EQ(pts[2], DPoint(14, 5));
}

TEST(DrawGeometry, ArcEndsAndBox)
{
    ARC a;
    a.半径X = 2;
    a.半径Y = 1;
    a.終点角度 = pi / 2;
    a.update();
    expectNear(a.startPoint, DPoint(2, 0));
    expectNear(a.endPoint, DPoint(0, 1));
    // The box is that of the whole ellipse, although the arc covers just its first quarter.
    expectBox(a.bounds, -2, -1, 2, 1);
    EXPECT_EQ(a.dirty, 0);
    Array<DPoint> pts;
    DynamicIntArray codes;
    a.getpoint(pts, codes);
    ASSERT_EQ(pts.count, 8);
    EXPECT_EQ(codes[0], 10);
    expectNear(pts[7], DPoint(1, 0));
    expectNear(pts[3], DPoint(-2, -1));

    // Turned a quarter: the box of the whole ellipse turns with it.
    a.角度 = pi / 2;
    a.update();
    expectBox(a.bounds, -1, -2, 1, 2);
    expectNear(a.startPoint, DPoint(0, 2));
}

// Every class takes its owner's placement the same way, as the view does.
TEST(DrawGeometry, OneTransformForEveryClass)
{
    PART owner;
    owner.X = 10;
    owner.角度 = pi / 2;
    LINE l;
    l.eX = 1;
    l.owner = &owner;
    l.update();
    POLYLINE p;
    p.構成点.add(DPoint(0, 0));
    p.構成点.add(DPoint(1, 0));
    p.owner = &owner;
    p.update();
    expectBox(l.bounds, 10, 0, 10, 1);
    expectBox(p.bounds, 10, 0, 10, 1);

    // The origin is taken off before the turn: the start (0, 0) becomes (-1, 0), turns to (0, -1)
    // and lands at (10, -1).
    owner.origin = DPoint(1, 0);
    l.update();
    expectBox(l.bounds, 10, -1, 10, 0);
}

TEST(DrawGeometry, MeasureDerivedPoints)
{
    DRAW2 d;
    MEASURE m;
    m.p2 = DPoint(10, 0);
    m.p3 = DPoint(0, 5);
    m.d1 = DPoint(0, 2);
    m.text.文字列 = "10";
    MEASURE* s = d.addmeasure(m, elmMeasure);
    s->update();
    EXPECT_EQ(s->angle, 0);
    EXPECT_EQ(s->d3, DPoint(0, 5));
    EXPECT_EQ(s->d2, DPoint(0, 9));
    EXPECT_EQ(s->d4, DPoint(5, 0));
    EXPECT_EQ(s->d5, DPoint(5, 5));
    // The text sits at d6, which is the middle d5 = (5, 5) raised by the 2 from d1.
    EXPECT_EQ(s->d6, DPoint(5, 7));
    EXPECT_EQ(s->text.X, 5);
    EXPECT_EQ(s->text.Y, 7);
    EXPECT_TRUE(s->bounds.contains(0, 0, 10, 7));
    EXPECT_TRUE(s->bounds.contains(s->text.bounds.left, s->text.bounds.top, s->text.bounds.right,
                                   s->text.bounds.bottom));

    // Measured upward: the derived points turn with the direction.
    MEASURE v;
    v.p2 = DPoint(0, 10);
    v.p3 = DPoint(0, 5);
    v.update();
    EXPECT_DOUBLE_EQ(v.angle, dQuarter);
    // The quarter turn takes the offset (0, 5) to (-5, 0); d5 is the middle (0, 5) of the measured
    // length plus that offset.
    expectNear(v.d3, DPoint(-5, 0));
    expectNear(v.d5, DPoint(-5, 5));
}

TEST(DrawGeometry, TextAndPartPoints)
{
    TEXTBOX t;
    t.文字列 = "AB";
    t.update();
    EXPECT_FALSE(t.bounds.isempty());
    Array<DPoint> pts;
    DynamicIntArray codes;
    t.getpoint(pts, codes);
    ASSERT_EQ(pts.count, 9);
    EXPECT_EQ(codes[4], 10);
    EXPECT_EQ(pts[4], DPoint(t.bounds.centerx(), t.bounds.centery()));
    // The outline follows the box, closed.
    ASSERT_EQ(t.outline.構成点.count, 5);
    EXPECT_EQ(t.outline.構成点[0], t.outline.構成点[4]);

    TEXTBOX in;
    // An input box keeps the bounds it was given and has reversed edges swapped, so 5..1 and 3..0
    // become 1..5 and 0..3.
    in.種類 = elmInput;
    in.bounds = DRECT();
    in.bounds.left = 5;
    in.bounds.right = 1;
    in.bounds.top = 3;
    in.bounds.bottom = 0;
    in.update();
    expectBox(in.bounds, 1, 0, 5, 3);

    PART p;
    p.bounds = DRECT(0, 0, 4, 2);
    p.X = 100;
    p.角度 = pi / 2;
    p.origin = DPoint(1, 0);
    p.基準点.add(DPoint(2, 0));
    p.getpoint(pts, codes);
    // Nine box points and one 基準点 make ten; the arrays still held the text's nine entries, so
    // getpoint must start afresh.
    ASSERT_EQ(pts.count, 10);
    EXPECT_EQ(pts[0], DPoint(2, 1));
    EXPECT_EQ(codes[0], 10);
    // (2, 0) less the origin gives (1, 0), the quarter turn makes it (0, 1), and X adds 100.
    expectNear(pts[9], DPoint(100, 1));
}

TEST(DrawGeometry, PartBounds)
{
    DRAW2 d;
    d.bounds = DRECT(1, 1, 2, 2);
    d.update();
    expectBox(d.bounds, 1, 1, 2, 2);   // no elements: kept

    LINE a, b;
    a.sX = -1;
    a.eX = 3;
    b.sY = 4;
    b.eY = 8;
    d.addline(a, elmLine);
    d.addline(b, elmLine);
    d.update();
    EXPECT_EQ(d.elements.count, 2);
    expectBox(d.bounds, -1, 0, 3, 8);
    EXPECT_EQ(d.dirty, 0);
    EXPECT_EQ(d.lines[0].dirty, 0);

    PART img;
    img.X = 0;
    img.幅 = 4;
    img.高さ = 2;
    img.角度 = pi / 2;
    img.種類 = elmImage;
    img.update();
    // An image turns about the centre of its rectangle, here (2, 1), so the half sizes 2 and 1
    // change places: 2 ± 1 across and 1 ± 2 down.
    expectBox(img.bounds, 1, -1, 3, 3);

    PART holder;
    PART inner;
    LINE il;
    il.eX = 2;
    inner.addline(il, elmLine);
    PART* placed = holder.addpart(inner, elmPart);
    placed->X = 50;
    // The line finds its placement through owner, which therefore has to be the part held by
    // holder; X = 50 then moves 0..2 to 50..52.
    placed->lines[0].owner = placed;
    holder.update();
    expectBox(holder.bounds, 50, 0, 52, 0);
}

TEST(DrawGeometry, PartClearEmptiesEverything)
{
    DRAW2 d;
    MEASURE m;
    d.addmeasure(m, elmMeasure);
    PART p;
    d.addpart(p, elmPart);
    TLAYER t;
    t.name = "x";
    d.layadd(&t);
    d.update();
    // The qualified call runs the PART version whatever DRAW2 overrides. One layer must be left
    // over, since elements refer to layers by index.
    d.PART::clear();
    EXPECT_EQ(d.measures.count, 0);
    EXPECT_EQ(d.elements.count, 0);
    EXPECT_EQ(d.children.count, 0);
    EXPECT_EQ(d.layers.count, 1);
    EXPECT_EQ(d.groups.count, 1);
}
