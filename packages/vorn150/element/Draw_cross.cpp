// Where two elements meet, and the inside test of an outline.
#include "Draw_math.h"
#include "Draw_part.h"
#include "vorn150d/Utild.h"

#include <cmath>

namespace {

// Appends to the points already there, so pl has to start empty. The repeated first corner closes
// the ring.
void boxPolyline(POLYLINE& pl, const DRECT& b)
{
    pl.種類 = elmPolyline;
    const DPoint ring[5] = {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom},
                            {b.left, b.top}};
    for (const DPoint& p : ring)
        pl.構成点.add(p);
}

void arcCurve(POLYLINE& pl, const ARC& a)
{
    // A new polyline is typed elmPolyline; without this the Bezier points would be tested as
    // straight corners.
    pl.種類 = elmCurve;
    Utild::TDPointArray pts;
    Utild::d_draw_ellipse2beze(pts, a.X, a.Y, a.半径X, a.半径Y, a.角度, a.始点角度, a.終点角度, 0);
    for (const Utild::TDPoint& p : pts)
        pl.構成点.add(DPoint(p.x, p.y));
}

void append(Array<DPoint>& out, const Array<DPoint>& more)
{
    for (int i = 0; i < more.count; ++i)
        out.add(more[i]);
}

} // namespace

// The other shapes' tests come down to this one or to the curve routines. The type word of other
// picks the case, and a type not listed leaves out empty.
void LINE::getcllisionpoint(Array<DPoint>& out, ELMATTR* other, ELMATTR* exclude, int extend)
{
    out.clear();
    if (!other || other == this || other == exclude)
        return;
    DPoint q;
    switch (other->種類) {
    case elmLine:
        if (auto* o = dynamic_cast<LINE*>(other))
            if (dcross(q, sX, sY, eX, eY, o->sX, o->sY, o->eX, o->eY, extend))
                out.add(q);
        break;
    case elmPolyline:
        if (auto* o = dynamic_cast<POLYLINE*>(other)) {
            const Array<DPoint>& p = o->構成点;
            for (int i = 0; i + 1 < p.count; ++i)
                if (dcross(q, sX, sY, eX, eY, p[i].x, p[i].y, p[i + 1].x, p[i + 1].y, extend))
                    out.add(q);
            // A positive extend also tests the side from the last point back to the first: for
            // (0,0), (4,0), (4,3) that is the one from (4,3) to (0,0).
            if (extend > 0 && p.count > 0) {
                const DPoint& a = p[p.count - 1];
                const DPoint& b = p[0];
                if (dcross(q, sX, sY, eX, eY, a.x, a.y, b.x, b.y, extend))
                    out.add(q);
            }
        }
        break;
    case elmCurve:
        if (auto* o = dynamic_cast<POLYLINE*>(other))
            bezcrossline(out, sX, sY, eX, eY, o->構成点, extend);
        break;
    case elmArc:
    case elmArc2:
        if (auto* o = dynamic_cast<ARC*>(other)) {
            POLYLINE tmp;
            arcCurve(tmp, *o);
            // Recurses one level: tmp is typed elmCurve, so the call ends in that case. The points
            // are copied into out, so tmp may go afterwards.
            getcllisionpoint(out, &tmp, exclude, extend);
        }
        break;
    case elmPart:
    case elmImage:
    case elmInput: {
        POLYLINE tmp;
        // The bounding box stands for the whole element, so the points found lie on the box and
        // not on what is drawn inside it.
        boxPolyline(tmp, other->bounds);
        getcllisionpoint(out, &tmp, exclude, extend);
        break;
    }
    case elmText:
        if (auto* o = dynamic_cast<TEXTBOX*>(other))
            getcllisionpoint(out, &o->outline, exclude, extend);
        break;
    default:
        break;
    }
}

// A polyline is split into segments that are tested as lines; a curve instead hands the question
// to the other element, or to the curve routine when both are curves.
void POLYLINE::getcllisionpoint(Array<DPoint>& out, ELMATTR* other, ELMATTR* exclude, int extend)
{
    out.clear();
    if (!other || other == this || other == exclude || 構成点.count == 0)
        return;
    if (種類 == elmPolyline) {
        Array<DPoint> part;
        LINE seg;
        auto run = [&](const DPoint& a, const DPoint& b) {
            seg.sX = a.x;
            seg.sY = a.y;
            seg.eX = b.x;
            seg.eY = b.y;
            // This call clears part each time, so the points are gathered in out after every
            // segment.
            seg.getcllisionpoint(part, other, exclude, extend);
            append(out, part);
        };
        for (int i = 0; i + 1 < 構成点.count; ++i)
            run(構成点[i], 構成点[i + 1]);
        if (extend > 0)
            run(構成点[構成点.count - 1], 構成点[0]);
    } else if (種類 == elmCurve) {
        switch (other->種類) {
        case elmLine:
        case elmArc:
        case elmPolyline:
        case elmPart:
        case elmImage:
        case elmText:
        case elmInput:
            // The roles swap here: other does the test against this curve. The caller's exclude
            // was already checked above, and passing other in its place excludes nothing, as other
            // differs from this.
            other->getcllisionpoint(out, this, other, 0);
            break;
        case elmCurve:
            if (auto* o = dynamic_cast<POLYLINE*>(other))
                bezcrossbez(out, 構成点, o->構成点, 0);
            break;
        default:
            break;
        }
    }
}

void ARC::getcllisionpoint(Array<DPoint>& out, ELMATTR* other, ELMATTR* exclude, int)
{
    out.clear();
    // Has to be tested before the conversion: tmp is a separate object, so its own check for other
    // == this could not recognise the arc.
    if (!other || other == this || other == exclude)
        return;
    POLYLINE tmp;
    arcCurve(tmp, *this);
    tmp.getcllisionpoint(out, other, exclude, 0);
}

// Clearing out and turning away a null or excluded element are left to the outline's own call.
void TEXTBOX::getcllisionpoint(Array<DPoint>& out, ELMATTR* other, ELMATTR* exclude, int)
{
    outline.getcllisionpoint(out, other, exclude, 0);
}

void PART::getcllisionpoint(Array<DPoint>& out, ELMATTR* other, ELMATTR* exclude, int)
{
    out.clear();
    if (!other || other == this || other == exclude)
        return;
    POLYLINE tmp;
    // Reads bounds as they stand, so they must be up to date before the call.
    boxPolyline(tmp, bounds);
    tmp.getcllisionpoint(out, other, exclude, 0);
}

bool POLYLINE::in(DPoint p)
{
    const int n = 構成点.count;
    if (n == 0)
        return false;
    if (種類 != elmPolyline && 種類 != elmCurve)
        return true;
    // Equal neighbours from the second point on make the answer false. A ring that repeats its
    // first point only at the end is not affected, since those two are not neighbours in the list.
    for (int i = 1; i + 1 < n; ++i)
        if (構成点[i] == 構成点[i + 1])
            return false;
    // Even-odd crossings over the outline closed from its last point to its first: right for
    // any simple outline, concave ones included. A point on an edge is outside.
    bool inside = false;
    for (int i = 0; i < n; ++i) {
        const DPoint& a = 構成点[i];
        // The remainder leads from the last point back to the first. On a ring that already
        // repeats its first point this side has no length and is skipped below.
        const DPoint& b = 構成点[(i + 1) % n];
        if (a == b)
            continue;
        if (dside(a.x, a.y, b.x, b.y, p.x, p.y) == 0 && dwithinsegment(p.x, p.y, a.x, a.y, b.x, b.y))
            return false;
        // Counting one end as strictly above and the other as not makes a corner at the height of
        // p count once, and it rules out a level side, so the division below never meets zero. For
        // the square (0,0) to (4,4) and p (1,2), the right side crosses at 4 and flips, the left
        // at 0 does not: inside.
        if ((a.y > p.y) != (b.y > p.y)) {
            const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x)
                inside = !inside;
        }
    }
    return inside;
}

// Fewer than two points give false. In a closed ring the last point repeats the first, so leaving
// it out loses nothing.
bool POLYLINE::in(Array<DPoint>& points)
{
    if (points.count < 2)
        return false;
    for (int i = 0; i + 1 < points.count; ++i)
        if (!in(points[i]))
            return false;
    return true;
}
