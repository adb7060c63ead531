/*
 * Checks the mapping between paper and screen, the colour lookup, and the selecting and dragging
 * of elements. The fixture starts with an 800 × 600 raster at zoom 2 whose centre shows the paper
 * point (148.5, 105). Selection tests set the selected flag and then call update, which rebuilds
 * sellist; dragpoint tells which handle lies under a point, and selmove applies a movement to that
 * handle.
 */
#include "ViewFixture.h"

#include "vorn150/drawfile/Drawmain.h"

#include <cmath>
#include <numbers>

namespace {
using View = ViewFixture;
}

TEST_F(View, PaperPointsToPixels)
{
    int px, py;
    d.viewpos(px, py, 148.5, 105);
    EXPECT_EQ(px, 400);
    EXPECT_EQ(py, 300);
    // 400 - 148.5 × 2 = 103, and 300 + 105 × 2 = 510, because paper y grows upwards.
    d.viewpos(px, py, 0, 0);
    EXPECT_EQ(px, 103);
    EXPECT_EQ(py, 510);
    // A point one unit higher lands zoom pixels higher; viewX moves the view right.
    d.viewpos(px, py, 148.5, 106);
    EXPECT_EQ(py, 298);
    // The offsets 10 and 5 bring (148.5 + 10, 105 - 5) to the raster's centre.
    show(2.0, 10, 5);
    d.viewpos(px, py, 158.5, 100);
    EXPECT_EQ(px, 400);
    EXPECT_EQ(py, 300);
}

TEST_F(View, PixelToPointIsTheInverse)
{
    for (const DPoint p : {DPoint(0, 0), DPoint(12.3, 45.6), DPoint(297, 210), DPoint(-5.5, 300.25)}) {
        const tagPOINT t = d.viewpos(p);
        const DPoint q = d.localpos(t.x, t.y);
        // Pixels are whole numbers, so the way back may be off by half a pixel, which is 0.25
        // paper units at zoom 2.
        EXPECT_NEAR(q.x, p.x, 0.5 / 2);
        EXPECT_NEAR(q.y, p.y, 0.5 / 2);
    }
}

// Parts moved, turned, scaled and with a rotation base still map back to the same point.
TEST_F(View, PixelToPointInsideAPlacedPart)
{
    struct Case {
        double X, Y, angle, scale, ox, oy;
    } cases[] = {
        {10, 20, 0, 1, 0, 0},
        {0, 0, std::numbers::pi / 3, 1, 0, 0},
        {0, 0, 0, 4, 0, 0},
        {30, -7, 0.7, 2.5, 3, 9},
    };
    // A high zoom keeps the rounding error small enough to notice a wrong order of moving, turning
    // and scaling.
    show(50);
    for (const Case& c : cases) {
        PART p;
        p.X = c.X;
        p.Y = c.Y;
        p.角度 = c.angle;
        p.scale = c.scale;
        p.origin = DPoint(c.ox, c.oy);
        const DPoint pt(14.25, 3.5);
        int px, py;
        p.viewpos(px, py, pt);
        double x, y;
        p.localpos(x, y, px, py);
        // One pixel is 1/50 paper unit, times the scale in the part's units.
        EXPECT_NEAR(x, pt.x, c.scale / 50) << c.X << " " << c.angle << " " << c.scale;
        EXPECT_NEAR(y, pt.y, c.scale / 50) << c.X << " " << c.angle << " " << c.scale;
    }
}

TEST_F(View, ZeroZoomMapsEverythingToTheCorner)
{
    show(0);
    // Starting from -1 shows that the zeros are written by viewpos and not left over.
    int px = -1, py = -1;
    d.viewpos(px, py, 100, 100);
    EXPECT_EQ(px, 0);
    EXPECT_EQ(py, 0);
    const DPoint q = d.localpos(300, 200);
    EXPECT_EQ(q.x, 0);
    EXPECT_EQ(q.y, 0);
}

TEST_F(View, ZoomFitsARectangle)
{
    // One pixel more than the paper each way: the fit uses width - 1 and height - 1, so 297 / 297
    // and 210 / 210 give exactly 1.
    QImage small(298, 211, QImage::Format_RGB32);
    d.set_offscr(&small);
    const TVertex v = d.zoom(0, 0, 297, 210);
    EXPECT_DOUBLE_EQ(v.x, 0);
    EXPECT_DOUBLE_EQ(v.y, 0);
    EXPECT_DOUBLE_EQ(v.z, 1.0);
    // Swapped corners describe the same rectangle.
    const TVertex w = d.zoom(297, 210, 0, 0);
    EXPECT_DOUBLE_EQ(w.x, v.x);
    EXPECT_DOUBLE_EQ(w.y, v.y);
    EXPECT_DOUBLE_EQ(w.z, v.z);
    // A flat rectangle counts as one unit high; the narrower side limits the zoom.
    const TVertex f = d.zoom(10, 50, 20, 50);
    // 297 / 10 = 29.7 against 210 / 1 = 210, and the smaller value wins.
    EXPECT_DOUBLE_EQ(f.z, 29.7);
    // The raster is a local image, so the drawing must let go of it before the function returns.
    d.set_offscr(nullptr);
}

TEST_F(View, ViewSizeOfZeroKeepsTheRaster)
{
    d.set_viewsize(0, 0, 100, 50);
    EXPECT_EQ(rastersize().x, 800);
    EXPECT_EQ(draw_raster().halfViewW, 50);
    EXPECT_EQ(draw_raster().halfViewH, 25);
}

// With colorMode 0 a colour number passes through unchanged. With colorMode 1, numbers inside the
// table pick their entry, and others fall back to the entry that colors[0] names, here 3.
TEST_F(View, ColourMapping)
{
    for (int i = 0; i < 16; ++i)
        colortable_set(d.colors, i, 0x100 + i);
    d.colors[0] = 3;   // current entry
    EXPECT_EQ(d.getcolor(300), 300u);
    draw_viewstat()->colorMode = 1;
    EXPECT_EQ(d.getcolor(5), 0x105u);
    EXPECT_EQ(d.getcolor(300), unsigned(colortable_get(d.colors, 44)));
    EXPECT_EQ(d.getcolor(300), unsigned(colortable_get(d.colors, 3)));
}

TEST_F(View, SelectionLists)
{
    for (int i = 0; i < 3; ++i) {
        LINE l = makeLine(i, 0, i, 10);
        d.addline(l, elmLine);
    }
    d.update();
    EXPECT_EQ(d.sellist.count, 0);
    d.selall();
    d.elements[1]->selected = 0;
    d.update();
    ASSERT_EQ(d.sellist.count, 2);
    Array<ELMATTR*> list;
    // The null entry shows that getsellist empties the list it is given before filling it;
    // otherwise the count would be 3.
    list.add(nullptr);
    d.getsellist(&list);
    EXPECT_EQ(list.count, 2);
    // Only the selected elements go; the second line, unselected above, is the one left.
    d.seldel();
    d.update();
    EXPECT_EQ(d.sellist.count, 0);
    EXPECT_EQ(d.elements.count, 1);
    d.selclear();
    d.getsellist(&list);
    EXPECT_EQ(list.count, 0);
}

TEST_F(View, DragPointFindsHandles)
{
    // A line so short that its three handles overlap on screen: the last one wins.
    LINE l = makeLine(100, 100, 100.5, 100);
    LINE* s = d.addline(l, elmLine);
    d.update();
    int handle = -1;
    DPoint p(100.25, 100);
    // An unselected element offers no handles, and the handle number is reset from -1 to 0.
    EXPECT_EQ(d.dragpoint(handle, p), nullptr);
    EXPECT_EQ(handle, 0);

    s->selected = 1;
    d.update();
    EXPECT_EQ(d.dragpoint(handle, p), s);
    EXPECT_EQ(handle, 3);
    // The point is also moved onto the handle that was found, here the line's end.
    EXPECT_EQ(p, DPoint(100.5, 100));

    // Inside the bounds but away from any handle: the element, handle 0.
    LINE m = makeLine(0, 0, 50, 0);
    LINE* t = d.addline(m, elmLine);
    t->selected = 1;
    d.update();
    // The handles of this line sit at 0, 25 and 50, so 12 is far from each of them and the point
    // stays as it was.
    DPoint q(12, 0);
    EXPECT_EQ(d.dragpoint(handle, q), t);
    EXPECT_EQ(handle, 0);
    EXPECT_EQ(q, DPoint(12, 0));
}

TEST_F(View, SelMoveByTypeAndHandle)
{
    LINE l = makeLine(0, 0, 10, 0);
    LINE* line = d.addline(l, elmLine);
    TEXTBOX t;
    t.文字列 = "A";
    t.基準点 = 5;
    t.サイズ = 3;
    TEXTBOX* text = d.addtext(t, elmText);
    POLYLINE p;
    p.構成点.add(DPoint(0, 0));
    p.構成点.add(DPoint(5, 5));
    POLYLINE* poly = d.addpolyline(p, elmPolyline);
    d.update();
    line->selected = text->selected = poly->selected = 1;

    // For a line, handle 2 moves the start alone and handle 1 moves both ends.
    d.selmove(line, 2, DPoint(), 1, 0);
    EXPECT_EQ(line->sX, 1);
    EXPECT_EQ(line->eX, 10);
    d.selmove(line, 1, DPoint(), 0, 2);
    EXPECT_EQ(line->sY, 2);
    EXPECT_EQ(line->eY, 2);

    // Polyline handles count from 1, so handle 2 moves the point at index 1.
    d.selmove(poly, 2, DPoint(), 1, 1);
    EXPECT_EQ(poly->構成点[1], DPoint(6, 6));
    EXPECT_EQ(poly->構成点[0], DPoint(0, 0));

    d.selmove(text, 5, DPoint(), 2, 3);
    EXPECT_EQ(text->X, 2);
    EXPECT_EQ(text->Y, 3);
    d.scale = 100;
    // Handle 9 is not this text's base point, so it resizes: the movement is divided by the scale,
    // 2 / 100 = 0.02, and added to pitch and size. Handle 5, the base point itself, moved the text
    // above.
    d.selmove(text, 9, DPoint(), 2, 2);
    EXPECT_NEAR(text->間隔, 0.02, 1e-12);
    EXPECT_NEAR(text->サイズ, 3.02, 1e-12);

    // Unselected or deleted elements stay; a null element treats the whole selection.
    line->selected = 0;
    d.selmove(nullptr, 0, DPoint(), 5, 0);
    EXPECT_EQ(line->sX, 1);
    EXPECT_EQ(poly->構成点[0], DPoint(5, 0));
}

// A drawing whose scale is 0 maps, fits and resizes texts as at scale 1 instead of dividing by 0.
TEST_F(View, ZeroScaleCountsAsOne)
{
    d.scale = 0;
    int px, py;
    d.viewpos(px, py, 148.5, 105);
    EXPECT_EQ(px, 400);
    EXPECT_EQ(py, 300);
    const TVertex v = d.zoom(0, 0, 297, 210);
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    TEXTBOX t;
    t.文字列 = "A";
    t.基準点 = 5;
    TEXTBOX* s = d.addtext(t, elmText);
    d.update();
    s->selected = 1;
    // Dividing by a scale taken as 1 adds the whole movement of 1 to the size.
    d.selmove(s, 8, DPoint(), 0, 1);
    EXPECT_DOUBLE_EQ(s->サイズ, t.サイズ + 1);
}
