/*
 * Computes the boxes and snap points of drawing elements. The update() methods derive cached
 * geometry, above all bounds, from an element's own fields and its owner's placement, then reset
 * dirty. The getpoint() methods fill two parallel lists, points and their codes, and several of
 * them read the cached bounds, so update() has to run first. PART::update drives its children and
 * unites their boxes. Text boxes come from one replaceable measuring function held in this unit.
 */
#include "Draw_geom.h"

#include "Draw_math.h"
#include "Draw_part.h"

#include <cmath>

namespace {

void estimateText(PART*, TEXTBOX& t)
{
    // Half-width characters take half the character height, others a full one.
    const QStringList lines = t.文字列.split(QStringLiteral("\r\n"));
    double widest = 0;
    for (const QString& line : lines) {
        double w = 0;
        for (QChar c : line)
            w += (c.unicode() <= 0x7E || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F)) ? 0.5 : 1.0;
        // Spacing falls only between characters, hence the length minus one, held at zero for an
        // empty line. "ABC" at size 10, width ratio 1 and spacing 2 gives 3 * 0.5 * 10 + 2 * 2 =
        // 19.
        w = w * t.サイズ * t.幅比率 + std::max<qsizetype>(line.size() - 1, 0) * t.間隔;
        widest = std::max(widest, w);
    }
    // Without a positive line pitch the lines stack at the character size. An empty text still
    // splits into one empty line, so its box has zero width and the height of one character.
    const double pitch = t.改行幅 > 0 ? t.改行幅 : t.サイズ;
    const double h = t.サイズ + (lines.size() - 1) * pitch;
    t.bounds = DRECT(t.X, t.Y, t.X + widest, t.Y + h);
}

// Never null: draw_settextmeasure puts the estimate back when it is given a null function.
TDrawTextMeasure g_measure = estimateText;

PART* ownerOf(const ELMATTR& e)
{
    return e.owner ? e.owner : draw_defaultpart();
}

// The owner's placement: take away its origin, turn by its angle, move to its position.
// Every class uses this one, as the view does.
void ownerTransform(const ELMATTR& e, DRECT& r)
{
    const PART* o = ownerOf(e);
    if (!o || r.isempty())
        return;
    // The origin comes off first because the turn is about (0, 0), and the move must follow the
    // turn. With origin (10, 0), a quarter turn and position (100, 50), the point (15, 0) becomes
    // (5, 0), then (0, 5), then (100, 55).
    if (o->origin.x != 0 || o->origin.y != 0) {
        r.left -= o->origin.x;
        r.right -= o->origin.x;
        r.top -= o->origin.y;
        r.bottom -= o->origin.y;
    }
    if (o->角度 != 0)
        drect_rotate(r, &o->角度, DPoint(0, 0));
    r.left += o->X;
    r.right += o->X;
    r.top += o->Y;
    r.bottom += o->Y;
}

// Appends nine points and nine codes at matching indices: corners, edge middles and centre. The
// flag changes only the order, centre first or row by row from the top left.
void addBoxPoints(const DRECT& b, Array<DPoint>& pts, DynamicIntArray& codes, bool centreFirst)
{
    const double cx = b.centerx(), cy = b.centery();
    if (centreFirst) {
        const DPoint p[9] = {{cx, cy}, {b.left, b.top}, {cx, b.top}, {b.right, b.top}, {b.left, cy},
                             {b.right, cy}, {b.left, b.bottom}, {cx, b.bottom}, {b.right, b.bottom}};
        const int c[9] = {gpCentre, gpPoint, gpMiddle, gpPoint, gpMiddle, gpMiddle, gpPoint, gpMiddle, gpPoint};
        for (int i = 0; i < 9; ++i) {
            pts.add(p[i]);
            codes.append(c[i]);
        }
    } else {
        const DPoint p[9] = {{b.left, b.top}, {cx, b.top}, {b.right, b.top}, {b.left, cy}, {cx, cy},
                             {b.right, cy}, {b.left, b.bottom}, {cx, b.bottom}, {b.right, b.bottom}};
        const int c[9] = {gpPoint, gpMiddle, gpPoint, gpMiddle, gpCentre, gpMiddle, gpPoint, gpMiddle, gpPoint};
        for (int i = 0; i < 9; ++i) {
            pts.add(p[i]);
            codes.append(c[i]);
        }
    }
}

void reset(Array<DPoint>& pts, DynamicIntArray& codes)
{
    pts.clear();
    codes.clear();
}

} // namespace

void draw_settextmeasure(TDrawTextMeasure fn)
{
    g_measure = fn ? fn : estimateText;
}

void draw_measuretext(PART* owner, TEXTBOX& text)
{
    g_measure(owner, text);
}

// ---- LINE ----

void LINE::getpoint(Array<DPoint>& pts, DynamicIntArray& codes)
{
    reset(pts, codes);
    const PART* o = ownerOf(*this);
    double x1 = sX, y1 = sY, x2 = eX, y2 = eY;
    drotate0(x1, y1, o->角度);
    drotate0(x2, y2, o->角度);
    x1 += o->X;
    y1 += o->Y;
    x2 += o->X;
    y2 += o->Y;
    // Taken from the placed ends and added ahead of them, so the middle has index 0.
    pts.add(DPoint((x1 + x2) / 2, (y1 + y2) / 2));
    codes.append(gpMiddle);
    pts.add(DPoint(x1, y1));
    codes.append(gpPoint);
    pts.add(DPoint(x2, y2));
    codes.append(gpPoint);
}

void LINE::update()
{
    bounds = DRECT(sX, sY, eX, eY);
    ownerTransform(*this, bounds);
    dirty = 0;
}

// ---- ARC ----

void ARC::getpoint(Array<DPoint>& pts, DynamicIntArray& codes)
{
    reset(pts, codes);
    pts.add(DPoint(X, Y));
    codes.append(gpCentre);
    pts.add(startPoint);
    codes.append(gpPoint);
    pts.add(endPoint);
    codes.append(gpPoint);
    const DPoint corners[4] = {{bounds.left, bounds.top}, {bounds.right, bounds.top},
                               {bounds.right, bounds.bottom}, {bounds.left, bounds.bottom}};
    for (const DPoint& c : corners) {
        pts.add(c);
        codes.append(gpPoint);
    }
    // An extra point halfway along the X radius, turned with the ellipse about its centre.
    double gx = 半径X / 2, gy = 0;
    drotate0(gx, gy, 角度);
    pts.add(DPoint(X + gx, Y + gy));
    codes.append(gpPoint);
}

// The box is that of the whole ellipse, turned as a rectangle, so it can be larger than the arc
// that is drawn.
void ARC::update()
{
    bounds = DRECT(X - 半径X, Y - 半径Y, X + 半径X, Y + 半径Y);
    drect_rotate(bounds, &角度, DPoint(X, Y));
    ownerTransform(*this, bounds);
    const double cp = std::cos(角度), sp = std::sin(角度);
    // Point of the turned ellipse at parameter th. With radii 10 and 5, no turn and th a quarter
    // turn, it is (X, Y + 5).
    auto at = [&](double th) {
        return DPoint(X + cp * 半径X * std::cos(th) - sp * 半径Y * std::sin(th),
                      Y + cp * 半径Y * std::sin(th) + sp * 半径X * std::cos(th));
    };
    startPoint = at(始点角度);
    endPoint = at(終点角度);
    dirty = 0;
}

// ---- POLYLINE ----

void POLYLINE::getpoint(Array<DPoint>& pts, DynamicIntArray& codes)
{
    reset(pts, codes);
    for (int i = 0; i < 構成点.count; ++i) {
        pts.add(構成点[i]);
        codes.append(gpPoint);
    }
}

void POLYLINE::update()
{
    // For an empty list drect_bounds returns its inverted starting limits, which must not reach
    // the owner transform or a parent's union, so a default rectangle replaces them.
    bounds = drect_bounds(構成点);
    if (構成点.count == 0)
        bounds = DRECT();
    ownerTransform(*this, bounds);
    dirty = 0;
}

// ---- TEXTBOX ----

void TEXTBOX::getpoint(Array<DPoint>& pts, DynamicIntArray& codes)
{
    reset(pts, codes);
    addBoxPoints(bounds, pts, codes, false);
}

void TEXTBOX::update()
{
    if (種類 == elmInput) {
        // The field's rectangle is given in drawing coordinates; it is only put in order.
        bounds = DRECT(bounds.left, bounds.top, bounds.right, bounds.bottom);
        dirty = 0;
        return;
    }
    // The measuring function writes a box in container coordinates, so the owner's placement has
    // to come after it. Kinds other than text shrink to the point X, Y.
    if (種類 == elmText)
        draw_measuretext(ownerOf(*this), *this);
    else
        bounds = DRECT(X, Y, X, Y);
    ownerTransform(*this, bounds);
    // The outline is the text's box, closed, for intersections and fences.
    outline.構成点.clear();
    const DPoint ring[5] = {{bounds.left, bounds.top}, {bounds.right, bounds.top},
                            {bounds.right, bounds.bottom}, {bounds.left, bounds.bottom},
                            {bounds.left, bounds.top}};
    for (const DPoint& p : ring)
        outline.構成点.add(p);
    outline.bounds = bounds;
    dirty = 0;
}

// ---- Dimensions ----

void MEASURE::update()
{
    // p3 and d1 are offsets in the frame of the measured line, so both are turned by its angle.
    // With p1 (0, 0), p2 (10, 0), p3 (0, 5) and d1 (0, 0), the middle d4 is (5, 0), and d5 and d6
    // are both (5, 5).
    angle = dangle(p1.x, p1.y, p2.x, p2.y);
    d3 = p3;
    drotate0(d3.x, d3.y, angle);
    d2 = DPoint(p3.x, p3.y + text.サイズ);
    drotate0(d2.x, d2.y, angle);
    d4 = DPoint((p1.x + p2.x) / 2, (p1.y + p2.y) / 2);
    d5 = DPoint(d4.x + d3.x, d4.y + d3.y);
    DPoint off = d1;
    drotate0(off.x, off.y, angle);
    d6 = DPoint(d5.x + off.x, d5.y + off.y);
    // The text position must be set before the measuring below, which builds the text's box from
    // it.
    text.X = d6.x;
    text.Y = d6.y;
    bounds = DRECT(p1, p2);
    bounds.unite(DRECT(d4, d5));
    bounds.unite(DRECT(d5, d6));
    draw_measuretext(ownerOf(*this), text);
    bounds.unite(text.bounds);
    const PART* o = ownerOf(*this);
    bounds.left += o->X;
    bounds.right += o->X;
    bounds.top += o->Y;
    bounds.bottom += o->Y;
    dirty = 0;
}

void POLYMEASURE::update()
{
    bounds = DRECT();
    path.update();
    bounds.unite(path.bounds);
    const PART* o = ownerOf(*this);
    if (!bounds.isempty()) {
        bounds.left += o->X;
        bounds.right += o->X;
        bounds.top += o->Y;
        bounds.bottom += o->Y;
    }
    dirty = 0;
}

// ---- PART ----

void PART::getpoint(Array<DPoint>& pts, DynamicIntArray& codes)
{
    reset(pts, codes);
    addBoxPoints(bounds, pts, codes, true);
    for (int i = 0; i < 基準点.count; ++i) {
        // Base points take the same path as ownerTransform: origin off, turn, move.
        double x = 基準点[i].x - origin.x, y = 基準点[i].y - origin.y;
        drotate0(x, y, 角度);
        pts.add(DPoint(x + X, y + Y));
        codes.append(gpPoint);
    }
}

void PART::update()
{
    // Level 2 also asks for the index to be rebuilt, and this has to happen before dirty is reset.
    if (dirty == 2)
        updateindex();
    if (種類 == elmDrawing || 種類 == elmPart) {
        if (elements.count > 0)
            bounds = DRECT();
        // A dirty container refreshes all its children; a clean one refreshes only the dirty ones
        // and reuses the cached boxes of the rest.
        const bool all = dirty > 0;
        for (int i = 0; i < elements.count; ++i) {
            ELMATTR* e = elements[i];
            curElm = e;
            if (all || e->dirty > 0)
                e->update();
            bounds.unite(e->bounds);
        }
    } else {
        // Other kinds turn about the centre of their own rectangle first, and only the box of the
        // turned corners goes through the owner's placement.
        const DRECT box(X, Y, X + 幅, Y + 高さ);
        const DPoint c(box.centerx(), box.centery());
        DPoint corners[4] = {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom},
                             {box.left, box.bottom}};
        for (DPoint& p : corners)
            p.rotateabout(角度, c);
        drect_frompoints(bounds, corners, 4);
        ownerTransform(*this, bounds);
    }
    dirty = 0;
}

void DRAW2::update()
{
    PART::update();
    // Rebuilt from the selected flags on every update, in element order; histadd depends on this
    // before it reads the selection.
    sellist.clear();
    for (int i = 0; i < elements.count; ++i)
        if (elements[i]->selected == 1)
            sellist.add(elements[i]);
}
