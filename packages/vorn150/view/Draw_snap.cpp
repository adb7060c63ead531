// Snapping a cursor point to the grid, characteristic points and intersections; the element
// search with a fence; the grips and construction lines of a selected element.

#include "Draw_lib.h"

#include "vorn150/element/Draw_math.h"
#include "vorn150/element/Draw_part.h"

#include <QPainter>

#include <cmath>

namespace {

// Nearest grid point; an axis without pitch keeps the coordinate.
double gridAxis(double v, int pitch, int origin)
{
    // This also keeps a zero pitch from dividing below. With pitch 10 and origin 5, the value 23
    // is 1.8 steps away, rounds to 2 and gives 25.
    if (pitch <= 0)
        return v;
    return origin + std::round((v - origin) / pitch) * pitch;
}

} // namespace

// Collects the points where elm meets the unmasked elements of the drawing. The list is emptied
// first, so a null elm returns no points rather than old ones. elm itself is not skipped by the
// loop.
void DRAW2::getsnappoint(Array<DPoint>& points, ELMATTR* elm, TSnapMode mode)
{
    points.clear();
    if (!elm)
        return;
    const int extend = (mode & snapExtend) ? 1 : 0;
    for (int i = 0; i < elements.count; ++i) {
        ELMATTR* e = elements[i];
        curElm = e;
        if (ismasked(e))
            continue;
        Array<DPoint> tmp;
        elm->getcllisionpoint(tmp, e, elm, extend);
        for (int k = 0; k < tmp.count; ++k)
            points.add(tmp[k]);
    }
}

// Returns pt unchanged when nothing is near and the grid is off. A grid point is accepted at any
// distance, but another candidate replaces it when it is nearer and within dist. With the grid
// point 3 away and dist 5, a candidate at 4 loses and one at 2 wins.
DPoint DRAW2::snap(ELMATTR*, DPoint pt, double dist, TSnapMode mode)
{
    DPoint result = pt;
    double best = 1.7e308;
    if (mode & snapGrid) {
        const TVIEWSTAT* v = draw_viewstat();
        result = DPoint(gridAxis(pt.x, v->gridPitchX, v->gridOriginX),
                        gridAxis(pt.y, v->gridPitchY, v->gridOriginY));
        best = ddistance(pt.x, pt.y, result.x, result.y);
    }
    // The square is a coarse search area. Its corners reach about 1.41 * dist, so the distance
    // test at the end is still needed.
    POLYLINE square;
    square.種類 = elmPolyline;
    square.構成点.add(DPoint(pt.x - dist, pt.y - dist));
    square.構成点.add(DPoint(pt.x + dist, pt.y - dist));
    square.構成点.add(DPoint(pt.x + dist, pt.y + dist));
    square.構成点.add(DPoint(pt.x - dist, pt.y + dist));
    square.構成点.add(DPoint(pt.x - dist, pt.y - dist));
    Array<ELMATTR*> found;
    findelm(found, &square, true, true, 0, 0, 0);

    Array<DPoint> candidates;
    for (int i = 0; i < found.count; ++i) {
        ELMATTR* e = found[i];
        curElm = e;
        Array<DPoint> pts;
        DynamicIntArray codes;
        e->getpoint(pts, codes);
        // A point is offered when its code shares a bit with the requested mode; points without a
        // code are left out.
        for (int k = 0; k < pts.count; ++k)
            if (k < codes.size() && (codes[k] & mode))
                candidates.add(pts[k]);
        if (mode & snapCross) {
            Array<DPoint> cross;
            getsnappoint(cross, e, mode);
            for (int k = 0; k < cross.count; ++k)
                candidates.add(cross[k]);
        }
    }
    for (int i = 0; i < candidates.count; ++i) {
        const DPoint& c = candidates[i];
        const double d = ddistance(pt.x, pt.y, c.x, c.y);
        if (d < best && d < dist) {
            result = c;
            best = d;
        }
    }
    return result;
}

// Appends to out without clearing it, so the returned count includes what the caller had there. A
// layer, group or type of 0 means no restriction, and 0 itself therefore cannot be searched for.
int DRAW2::findelm(Array<ELMATTR*>& out, POLYLINE* fence, bool selectableonly, bool unmaskedonly,
                   int layer, int group, int type)
{
    // fencehit compares bounds first, so a fence whose points were just set has to be updated
    // here.
    if (fence)
        fence->update();
    for (int i = 0; i < elements.count; ++i) {
        ELMATTR* e = elements[i];
        if (selectableonly && !(lay(e).state & lsSelect))
            continue;
        if (unmaskedonly && ismasked(e))
            continue;
        if (fence && !fencehit(fence, e))
            continue;
        if (layer != 0 && e->layer != layer)
            continue;
        if (group != 0 && e->group != group)
            continue;
        if (type != 0 && e->種類 != std::uint32_t(type))
            continue;
        out.add(e);
    }
    return out.count;
}

void DRAW2::drawSelectionGuide(QPainter* canvas, ELMATTR* elm, TSnapMode mode)
{
    if (!canvas || !elm)
        return;
    LINEATTR la(0, 0, 1, 0.0f);
    canvas->save();
    // This also sets the composition mode from the view's rop, so grips and guide lines are
    // painted in that mode until restore puts the old one back.
    setlineattr(canvas, la);
    Array<DPoint> pts;
    DynamicIntArray codes;
    elm->getpoint(pts, codes);
    for (int i = 0; i < pts.count; ++i) {
        if (i >= codes.size() || !(codes[i] & mode))
            continue;
        int x, y;
        viewpos(x, y, pts[i]);
        // Seven pixels from x - 3 to x + 3 centre the grip on its point.
        canvas->fillRect(QRect(x - 3, y - 3, 7, 7), QColor(128, 128, 128));
    }
    const auto seg = [&](const DPoint& a, const DPoint& b) {
        int x1, y1, x2, y2;
        viewpos(x1, y1, a);
        viewpos(x2, y2, b);
        canvas->drawLine(x1, y1, x2, y2);
    };
    switch (elm->種類) {
    case elmArc: {
        guideArc = elm;
        ARC* a = static_cast<ARC*>(elm);
        // The guide line runs to the eighth point from getpoint, so a shorter list must be ruled
        // out before indexing it.
        if (pts.count > 7)
            seg(DPoint(a->X, a->Y), pts[7]);
        break;
    }
    case elmCurve: {
        guideCurve = elm;
        POLYLINE* c = static_cast<POLYLINE*>(elm);
        const int n = c->構成点.count;
        // Nodes sit at 0, 3, 6 and so on, with two control points between them. Seven points give
        // the arms 0-1, 2-3, 3-4 and 5-6; the inner test drops an arm whose end node does not
        // exist.
        for (int i = 0; i < n - 1; i += 3) {
            seg(c->構成点[i], c->構成点[i + 1]);
            if (i + 3 < n)
                seg(c->構成点[i + 2], c->構成点[i + 3]);
        }
        break;
    }
    case elmPart:
        guidePart = elm;
        break;
    case elmText: {
        guideText = elm;
        TEXTBOX* t = static_cast<TEXTBOX*>(elm);
        int x, y;
        viewpos(x, y, t->X, t->Y);
        // The end pixel of each stroke is left out.
        canvas->drawLine(QLineF(x - 3, y - 3, x + 3, y + 3));
        canvas->drawLine(QLineF(x + 3, y - 3, x - 3, y + 3));
        break;
    }
    default:
        break;
    }
    canvas->restore();
}
