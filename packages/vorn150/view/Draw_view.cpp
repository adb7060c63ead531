// The document's view (paper extent, centre and zoom, drawing point to pixel and back), its
// colour mapping, the selection and the dragging of the selection or one of its handles.

#include "Draw_lib.h"

#include "vorn150/drawfile/Drawmain.h"
#include "vorn150/element/Draw_math.h"
#include "vorn150/element/Draw_part.h"

#include <cmath>

// ---- Drawing point and pixel ----

void PART::viewpos(int& px, int& py, double x, double y)
{
    // The order matters, as localpos undoes these steps in reverse: origin, turn, position, scale,
    // raster. With no turn, origin 0, X 100 and scale 50, x = 400 becomes 500 and then 10. A scale
    // of 0 counts as 1.
    x -= origin.x;
    y -= origin.y;
    if (角度 != 0)
        drotate0(x, y, 角度);
    x += X;
    y += Y;
    if (scale != 1 && scale != 0) {
        x /= scale;
        y /= scale;
    }
    rasterpos(px, py, x, y);
}

void PART::viewpos(int& px, int& py, const DPoint& p)
{
    viewpos(px, py, p.x, p.y);
}

tagPOINT PART::viewpos(const DPoint& p)
{
    tagPOINT t;
    viewpos(t.x, t.y, p.x, p.y);
    return t;
}

// The exact inverse of viewpos, whatever the container's position, turn, scale and origin.
void PART::localpos(double& x, double& y, int px, int py)
{
    rasterlocal(x, y, px, py);
    // Written as a negated comparison so that a NaN zoom leaves here too, with the values as
    // rasterlocal set them.
    if (!(draw_raster().zoom > 1e-10))
        return;
    // Continuing the example in viewpos, 10 becomes 500 and then 400 again.
    if (scale != 1 && scale != 0) {
        x *= scale;
        y *= scale;
    }
    x -= X;
    y -= Y;
    if (角度 != 0)
        drotate0(x, y, -角度);
    x += origin.x;
    y += origin.y;
}

DPoint PART::localpos(double px, double py)
{
    DPoint p;
    // Fractions of a pixel are cut off before the conversion.
    localpos(p.x, p.y, int(px), int(py));
    return p;
}

// ---- View ----

void DRAW2::set_viewsize(double w, double h, double pw, double ph)
{
    setrastersize(w, h, pw, ph);
}

void DRAW2::set_viewpos(TVertex v)
{
    setviewposglobal(v);
}

void DRAW2::set_offscr(QImage* bitmap)
{
    setoffscreen(bitmap);
}

int DRAW2::setview()
{
    const double s = scale != 0 ? scale : 1.0;
    // The paper extent is divided by the scale, as points are in viewpos.
    set_viewsize(0, 0, 幅 / s, 高さ / s);
    const TRasterState& r = draw_raster();
    double x1, y1, x2, y2;
    // The clip window is the raster's two opposite corners in drawing units. They are converted
    // after set_viewsize because localpos reads the raster state.
    localpos(x1, y1, 0, 0);
    localpos(x2, y2, r.rasterW, r.rasterH);
    setviewclip(x1, y1, x2, y2);
    return 0;
}

TVertex DRAW2::zoom(double x1, double y1, double x2, double y2)
{
    // The corners may come in any order. The method just computes the view that shows the area, as
    // centre and zoom; applying it is left to the caller.
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    const double s = scale != 0 ? scale : 1.0;
    double w = std::fabs(x2 - x1) / s, h = std::fabs(y2 - y1) / s;
    // A flat or empty area would divide by zero below, so a missing extent counts as 1.
    if (w == 0)
        w = 1.0;
    if (h == 0)
        h = 1.0;
    const TRasterState& r = draw_raster();
    // The width sets the zoom unless the height would then overflow. On an 801 by 601 raster an
    // area of 400 by 400 gives 2 first, but 800 exceeds 600, so the result is 1.5.
    double k = (r.rasterW - 1) / w;
    if (h * k > r.rasterH - 1)
        k = (r.rasterH - 1) / h;
    // A zero scale would divide the centre by zero; it counts as 1 here as for the extents.
    const double vx = ((x1 + x2) / 2 - 幅 / 2) / s;
    // The centre is counted from the middle of the paper with y reversed: an area whose middle has
    // the larger y gives a negative value.
    const double vy = -(((y1 + y2) / 2 - 高さ / 2) / s);
    return TVertex(vx, vy, k);
}

unsigned long DRAW2::getcolor(unsigned long c)
{
    if (draw_viewstat()->colorMode == 0)
        return c;
    // Larger values keep their low byte as the table index, so 0x1FF looks up entry 255.
    if (c > 255)
        c &= 255;
    return static_cast<unsigned long>(static_cast<unsigned int>(colortable_get(colors, int(c))));
}

// ---- Selection ----

int DRAW2::getsellist(Array<ELMATTR*>* list)
{
    if (!list)
        return 0;
    list->clear();
    for (int i = 0; i < elements.count; ++i) {
        ELMATTR* e = elements[i];
        // The list borrows pointers to the document's elements. Deleted ones can still carry the
        // selected flag and are left out here.
        if (e->selected == 1 && !e->deleted)
            list->add(e);
    }
    return 0;
}

void DRAW2::selclear()
{
    // Just the flags change; sellist, which dragpoint searches, is not touched.
    for (int i = 0; i < elements.count; ++i)
        elements[i]->selected = 0;
}

void DRAW2::selclear(Array<ELMATTR*>& list)
{
    for (int i = 0; i < list.count; ++i)
        if (list[i])
            list[i]->selected = 0;
}

void DRAW2::selall()
{
    // Deleted elements are flagged as well; getsellist and selmove filter them out.
    for (int i = 0; i < elements.count; ++i)
        elements[i]->selected = 1;
}

void DRAW2::selall(Array<ELMATTR*>& list)
{
    for (int i = 0; i < list.count; ++i)
        if (list[i])
            list[i]->selected = 1;
}

void DRAW2::seldel()
{
    for (int i = 0; i < elements.count; ++i)
        if (elements[i]->selected == 1)
            elements[i]->deleted = 1;
    // The cache would hold elements about to go.
    sellist.clear();
    updateindex();
}

// ---- Handles and dragging ----

ELMATTR* DRAW2::dragpoint(int& handle, DPoint& p)
{
    handle = 0;
    ELMATTR* result = nullptr;
    int mx, my;
    // Handles are compared in pixels, so they are equally easy to grab at any zoom.
    viewpos(mx, my, p);
    for (int k = 0; k < sellist.count; ++k) {
        ELMATTR* e = sellist[k];
        if (!e)
            continue;
        const DRECT& b = e->bounds;
        // A hit inside the bounds is kept as a candidate with handle 0, which moves the whole
        // element. The search goes on, so a handle on a later element wins over it, and among
        // plain hits the last one counts.
        if (b.left <= p.x && p.x <= b.right && b.top <= p.y && p.y <= b.bottom)
            result = e;
        Array<DPoint> pts;
        DynamicIntArray codes;
        e->getpoint(pts, codes);
        DPoint grabbed;
        for (int i = 0; i < pts.count; ++i) {
            int hx, hy;
            viewpos(hx, hy, pts[i]);
            // The catch area is 8 by 8 pixels, from 3 before the point to 4 after it. Handles are
            // numbered from 1 in getpoint's order, the numbering moveElement expects.
            if (mx >= hx - 3 && mx <= hx + 4 && my >= hy - 3 && my <= hy + 4) {
                handle = i + 1;
                grabbed = pts[i];
            }
        }
        if (handle != 0) {
            // The caller's point snaps to the handle, so the drag starts from its exact position
            // rather than from the click.
            p = grabbed;
            return e;
        }
    }
    return result;
}

namespace {

double directionTo(const DPoint& p, double cx, double cy)
{
    return dangle(cx, cy, p.x, p.y);
}

void moveElement(ELMATTR* e, int handle, const DPoint& p, double dx, double dy, double S)
{
    switch (e->種類) {
    case elmLine: {
        LINE* l = static_cast<LINE*>(e);
        if (handle == 2) {
            l->sX += dx;
            l->sY += dy;
        } else if (handle == 3) {
            l->eX += dx;
            l->eY += dy;
        } else {
            l->sX += dx;
            l->sY += dy;
            l->eX += dx;
            l->eY += dy;
        }
        break;
    }
    case elmPolyline:
    case elmCurve: {
        POLYLINE* l = static_cast<POLYLINE*>(e);
        if (handle >= 1) {
            // selmove passes one handle to all selected elements, so the number may exceed this
            // line's points.
            if (handle - 1 < l->構成点.count) {
                l->構成点[handle - 1].x += dx;
                l->構成点[handle - 1].y += dy;
            }
        } else {
            for (int i = 0; i < l->構成点.count; ++i) {
                l->構成点[i].x += dx;
                l->構成点[i].y += dy;
            }
        }
        break;
    }
    case elmArc:
    case elmArc2: {
        ARC* a = static_cast<ARC*>(e);
        switch (handle) {
        // Start and end angles are stored relative to the arc's own turn: a direction of 1.5 with
        // 角度 0.5 gives 1.0.
        case 2: a->始点角度 = directionTo(p, a->X, a->Y) - a->角度; break;
        case 3: a->終点角度 = directionTo(p, a->X, a->Y) - a->角度; break;
        // Corner handles change the radii about a fixed centre, signed so that pulling outward
        // enlarges: handle 5 moved by (2, -3) adds 2 and 3.
        case 4: a->半径X -= dx; a->半径Y -= dy; break;
        case 5: a->半径X += dx; a->半径Y -= dy; break;
        case 6: a->半径X += dx; a->半径Y += dy; break;
        case 7: a->半径X -= dx; a->半径Y += dy; break;
        case 8: a->角度 = directionTo(p, a->X, a->Y); break;
        default:
            a->X += dx;
            a->Y += dy;
            // The stored end points travel with the centre.
            a->startPoint.x += dx;
            a->startPoint.y += dy;
            a->endPoint.x += dx;
            a->endPoint.y += dy;
            break;
        }
        break;
    }
    case elmPart:
    case elmImage: {
        PART* q = static_cast<PART*>(e);
        switch (handle) {
        // The opposite side stays put: pulling the left edge by 5 adds 5 to X and takes 5 from 幅.
        case 2: q->X += dx; q->Y += dy; q->幅 -= dx; q->高さ -= dy; break;
        case 3: q->Y += dy; q->高さ -= dy; break;
        case 4: q->幅 += dx; q->Y += dy; q->高さ -= dy; break;
        case 5: q->X += dx; q->幅 -= dx; break;
        case 6: q->幅 += dx; break;
        case 7: q->X += dx; q->幅 -= dx; q->高さ += dy; break;
        case 8: q->高さ += dy; break;
        case 9: q->幅 += dx; q->高さ += dy; break;
        default: q->X += dx; q->Y += dy; break;
        }
        break;
    }
    case elmText: {
        TEXTBOX* t = static_cast<TEXTBOX*>(e);
        // The handle at the anchor code sits on the text's own position, so dragging it moves the
        // text. The others change pitch sideways and size up or down, divided by the scale: 50
        // drawing units at scale 50 add 1.
        if (handle == t->基準点) {
            t->X += dx;
            t->Y += dy;
            break;
        }
        switch (handle) {
        case 1: t->間隔 -= dx / S; t->サイズ -= dy / S; break;
        case 2: t->サイズ -= dy / S; break;
        case 3: t->間隔 += dx / S; t->サイズ -= dy / S; break;
        case 4: t->間隔 -= dx / S; break;
        case 6: t->間隔 += dx / S; break;
        case 7: t->間隔 -= dx / S; t->サイズ += dy / S; break;
        case 8: t->サイズ += dy / S; break;
        case 9: t->間隔 += dx / S; t->サイズ += dy / S; break;
        default: t->X += dx; t->Y += dy; break;
        }
        break;
    }
    case elmInput: {
        DRECT& r = e->bounds;
        switch (handle) {
        case 1: r.left += dx; r.top += dy; break;
        case 2: r.top += dy; break;
        case 3: r.right += dx; r.top += dy; break;
        case 4: r.left += dx; break;
        case 6: r.right += dx; break;
        case 7: r.left += dx; r.bottom += dy; break;
        case 8: r.bottom += dy; break;
        case 9: r.right += dx; r.bottom += dy; break;
        default: r.left += dx; r.right += dx; r.top += dy; r.bottom += dy; break;
        }
        break;
    }
    default:
        // Kinds without a case leave before the dirty mark is set.
        return;
    }
    e->dirty = 1;
}

} // namespace

int DRAW2::selmove(ELMATTR* e, int handle, DPoint p, double dx, double dy)
{
    if (elements.count == 0)
        return 0;
    // Text sizes stay in paper units; a zero scale would divide by zero.
    const double S = scale != 0 ? scale : 1.0;
    const auto treat = [&](ELMATTR* x) {
        // Even an element passed explicitly has to be selected and not deleted to be moved.
        if (x && x->selected && !x->deleted)
            moveElement(x, handle, p, dx, dy, S);
    };
    if (e)
        treat(e);
    else
        for (int i = 0; i < elements.count; ++i)
            treat(elements[i]);
    update();
    return 0;
}
