/*
 * Exercises snapping, element search and the selection guide on the document and image supplied by
 * the fixture. Lines are added and update is called, then snap is asked about a position:
 * candidates allowed by the mode compete by distance, and the position itself comes back if none
 * is near enough. The guide tests paint into the image and read single pixels back.
 */
#include "ViewFixture.h"

#include <QPainter>

namespace {

class Snap : public ViewFixture {
protected:
    LINE* add(double x1, double y1, double x2, double y2)
    {
        LINE l = makeLine(x1, y1, x2, y2);
        return d.addline(l, elmLine);
    }
};

} // namespace

TEST_F(Snap, PointsOfALine)
{
    add(0, 0, 10, 0);
    d.update();
    struct Case {
        DPoint pt;
        double dist;
        TSnapMode mode;
        DPoint want;
    } cases[] = {
        {{0.4, 0.3}, 1, snapPoint, {0, 0}},
        {{5.2, 0.1}, 1, snapPoint, {5, 0}},   // the midpoint carries the point flag too
        {{5.2, 0.1}, 1, snapMiddle, {5, 0}},
        {{0.4, 0.3}, 1, snapMiddle, {0.4, 0.3}},
        {{20, 20}, 1, snapPoint, {20, 20}},   // nothing within reach
    };
    for (const Case& c : cases) {
        const DPoint r = d.snap(nullptr, c.pt, c.dist, c.mode);
        EXPECT_EQ(r, c.want) << c.pt.x << "," << c.pt.y << " mode " << c.mode;
    }
}

// The line's start is 5 away by the 3-4-5 triangle, so a reach of 5 refuses it and 5.0001 takes
// it: the comparison is strict.
TEST_F(Snap, ACandidateAtExactlyTheDistanceIsRejected)
{
    add(0, 0, 0, -20);
    d.update();
    EXPECT_EQ(d.snap(nullptr, DPoint(3, 4), 5, snapPoint), DPoint(3, 4));
    EXPECT_EQ(d.snap(nullptr, DPoint(3, 4), 5.0001, snapPoint), DPoint(0, 0));
}

// A later candidate must be strictly nearer to replace the one held. Both starts are 1 away, so
// the line added first decides.
TEST_F(Snap, EquallyNearCandidatesGiveTheFirstFound)
{
    add(1, 0, 3, 0);
    add(-1, 0, -3, 0);
    d.update();
    EXPECT_EQ(d.snap(nullptr, DPoint(0, 0), 1.5, snapPoint), DPoint(1, 0));
}

// 23 and -17 go to 20 and -20, about 4.2 away, whatever the reach of 0.1 says. The element point
// (24, -16) is about 1.4 away and inside the reach of 2. With the origin at 5 the columns stand at
// 5, 15 and 25, so 13 goes to 15.
TEST_F(Snap, Grid)
{
    TVIEWSTAT* v = draw_viewstat();
    v->gridPitchX = v->gridPitchY = 10;
    v->gridOriginX = v->gridOriginY = 0;
    // Far from any element the grid point is taken however far it is.
    EXPECT_EQ(d.snap(nullptr, DPoint(23, -17), 0.1, snapGrid), DPoint(20, -20));
    add(24, -16, 30, -16);
    d.update();
    // An element point nearer than the grid point and within reach wins.
    EXPECT_EQ(d.snap(nullptr, DPoint(23, -17), 2, TSnapMode(snapGrid | snapPoint)), DPoint(24, -16));
    v->gridOriginX = 5;
    EXPECT_EQ(d.snap(nullptr, DPoint(13, 3), 0.1, snapGrid), DPoint(15, 0));
}

TEST_F(Snap, Crossings)
{
    add(0, 0, 10, 10);
    add(0, 10, 10, 0);
    add(20, 0, 24, 0);
    add(25, -5, 25, 5);
    d.update();
    const DPoint c = d.snap(nullptr, DPoint(5.3, 4.9), 1, snapCross);
    EXPECT_NEAR(c.x, 5, 1e-9);
    EXPECT_NEAR(c.y, 5, 1e-9);
    // The short line meets the upright one only when prolonged.
    EXPECT_EQ(d.snap(nullptr, DPoint(24.6, 0.2), 1, snapCross), DPoint(24.6, 0.2));
    // Prolonged, the short line meets the upright one at (25, 0), about 0.45 from the position.
    const DPoint e = d.snap(nullptr, DPoint(24.6, 0.2), 1, TSnapMode(snapCross | snapExtend));
    EXPECT_NEAR(e.x, 25, 1e-9);
    EXPECT_NEAR(e.y, 0, 1e-9);
}

TEST_F(Snap, FindElmFilters)
{
    LINE* a = add(0, 0, 10, 0);
    LINE* b = add(50, 50, 60, 60);
    b->layer = 0;
    b->group = 2;
    d.update();
    Array<ELMATTR*> out;
    out.add(nullptr);
    // Found elements are appended and the answer is the array's full count: the null already there
    // plus the two lines.
    EXPECT_EQ(d.findelm(out, nullptr, false, false, 0, 0, 0), 3);
    EXPECT_EQ(out[1], d.elements[0]);

    Array<ELMATTR*> g;
    // Group 2 picks b alone; a 0 in that place, as above, lets both lines through.
    EXPECT_EQ(d.findelm(g, nullptr, false, false, 0, 2, 0), 1);
    EXPECT_EQ(g[0], b);

    // A triangular fence whose box holds the element's box finds it although its outline
    // does not reach it.
    POLYLINE fence;
    fence.構成点.add(DPoint(40, 40));
    fence.構成点.add(DPoint(70, 40));
    fence.構成点.add(DPoint(40, 70));
    fence.構成点.add(DPoint(40, 40));
    Array<ELMATTR*> f;
    EXPECT_EQ(d.findelm(f, &fence, false, false, 0, 0, 0), 1);
    EXPECT_EQ(f[0], b);
    (void)a;
}

TEST_F(Snap, GuideGripsFollowTheMode)
{
    LINE* l = add(100, 100, 120, 100);
    d.update();
    int sx, sy;
    d.viewpos(sx, sy, 100, 100);
    {
        // The block ends the painter before the image's pixels are read.
        QPainter p(&img);
        d.drawSelectionGuide(&p, l, TSnapMode(0));
    }
    EXPECT_EQ(at(sx, sy), 0xFFFFFFu);
    {
        QPainter p(&img);
        d.drawSelectionGuide(&p, l, snapPoint);
    }
    EXPECT_EQ(at(sx, sy), 0x808080u);
    // The grip is a square of 7 by 7 pixels, 3 to either side of the point, so an offset of 4 is
    // still background.
    EXPECT_EQ(at(sx - 3, sy - 3), 0x808080u);
    EXPECT_EQ(at(sx + 3, sy + 3), 0x808080u);
    EXPECT_EQ(at(sx + 4, sy + 4), 0xFFFFFFu);
}

TEST_F(Snap, GuideOfATextMarksItsPoint)
{
    TEXTBOX t;
    t.文字列 = "A";
    t.X = 100;
    t.Y = 100;
    TEXTBOX* s = d.addtext(t, elmText);
    d.update();
    {
        QPainter p(&img);
        // The text's point is marked even in mode 0, where a line shows no grip, and the text is
        // remembered in guideText.
        d.drawSelectionGuide(&p, s, TSnapMode(0));
    }
    EXPECT_EQ(d.guideText, s);
    int x, y;
    d.viewpos(x, y, 100, 100);
    EXPECT_EQ(at(x, y), 0u);
    EXPECT_EQ(at(x + 2, y - 2), 0u);
}
