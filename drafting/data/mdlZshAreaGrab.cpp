/*
 * Wraps one polyline in a rectangle aligned to its first edge, then turns a drag of that rectangle
 * into a moved or stretched polyline. Setting the grab stores four corners and the element number
 * in the shared grab state. Applying it compares the control's current grab points with those
 * stored corners, so setting has to come first and the stored corners must still describe the
 * rectangle before the drag.
 */
#include "mdlZshAreaGrab.h"

#include "mdlGeometry.h"
#include "mdlZsh.h"
#include "mdlZshGrab.h"

#include "core/mdlGlobal.h"
#include "plotweaver/Plotweaver.h"

#include <cmath>
#include <vector>

namespace mdlZshAreaGrab {
namespace {

using Vd = std::vector<double>;

::Plotweaver* useControl(::Plotweaver* c) { return c ? c : mdlGlobal::ActiveDrawingControl(); }

// Asks for the count with capacity 0, then sizes both arrays and reads again; false when there is
// no vertex.
bool vertices(const PwElement& e, Vd& px, Vd& py)
{
    int n = 0;
    if (!e.GetPolyData(n, 0, px, py) || n < 1)
        return false;
    px.assign(size_t(n), 0.0);
    py.assign(size_t(n), 0.0);
    return e.GetPolyData(n, n, px, py);
}

// Degrees compared round the circle: 359.95 and 0.03 differ by 359.92, which folds to 0.08 and
// counts as equal.
bool sameAngle(double a, double b)
{
    double d = std::fmod(std::fabs(a - b), 360.0);
    if (d > 180)
        d = 360 - d;
    return d <= 0.1;
}

bool within(double x1, double y1, double x2, double y2, double reach)
{
    return std::fabs(x1 - x2) <= reach && std::fabs(y1 - y2) <= reach;
}

// The foot of (x, y) on the line through a and b (beyond the segment too).
void foot(const PwDocument& d, double ax, double ay, double bx, double by, double x, double y, double& fx, double& fy)
{
    if (d.GetOnPoint(ax, ay, bx, by, x, y, fx, fy) < 0)
        fx = ax, fy = ay;
}

}  // namespace

short SetPolylineAreaGrab(int elmNo, ::Plotweaver* control)
{
    ::Plotweaver* c = useControl(control);
    if (!c)
        return 0;
    const PwDocument& d = c->Doc();
    Vd px, py;
    if (!vertices(PwElement(&c->Doc(), elmNo), px, py) || px.size() < 3)
        return 0;
    const double a = d.GetVectAngle(px[1] - px[0], py[1] - py[0]);
    double cx[4] = {px[0], px[1], 0, 0}, cy[4] = {py[0], py[1], 0, 0};
    double b = d.Get2PDist(px[0], py[0], px[1], py[1]);
    // Stretches the base cx[0]-cx[1], of length b, over the foot of each vertex. For (0,0), (4,0),
    // (6,3), (-1,3) the foot (6,0) makes b 6; then (-1,0) lies behind, is measured from the far
    // end and makes b 7.
    for (size_t i = 0; i < px.size(); ++i) {
        double fx = 0, fy = 0;
        foot(d, px[0], py[0], px[1], py[1], px[i], py[i], fx, fy);
        const bool ahead = sameAngle(d.GetVectAngle(fx - px[0], fy - py[0]), a);
        if (ahead) {
            const double dd = d.Get2PDist(cx[0], cy[0], fx, fy);
            if (dd > b)
                cx[1] = fx, cy[1] = fy, b = dd;
        } else {
            const double dd = d.Get2PDist(cx[1], cy[1], fx, fy);
            if (dd > b)
                cx[0] = fx, cy[0] = fy, b = dd;
        }
    }
    // The sign gives the side of the first edge on which the third vertex lies; in the example 4*3
    // - 0*6 = 12, so the height runs along a + 90.
    const double cross = (px[1] - px[0]) * (py[2] - py[0]) - (py[1] - py[0]) * (px[2] - px[0]);
    const double perp = cross > 0 ? a + 90 : a - 90;
    double ux = 0, uy = 0;
    d.GetAngPos(cx[0], cy[0], perp, 1, ux, uy);
    // Starting at 1 means a polyline no higher than 1 above its base gets no area grab.
    double h = 1;
    bool tall = false;
    for (size_t i = 0; i < px.size(); ++i) {
        double fx = 0, fy = 0;
        foot(d, cx[0], cy[0], ux, uy, px[i], py[i], fx, fy);
        const double dd = d.Get2PDist(cx[0], cy[0], fx, fy);
        if (dd > h)
            h = dd, cx[3] = fx, cy[3] = fy, tall = true;
    }
    if (!tall)
        return 0;  // every vertex on the first edge's line: no rectangle to offer
    // Corners run round the rectangle, so 0 and 2 are opposite; the centre taken in
    // ApplyPolylineAreaGrab relies on that.
    d.GetAngPos(cx[3], cy[3], a, b, cx[2], cy[2]);
    const short handle = short(c->SetGrabPointArea(1, {cx[0], cx[1], cx[2], cx[3]}, {cy[0], cy[1], cy[2], cy[3]}));
    auto& g = mdlZshGrab::Grab().AreaGrab;
    g.CornerCount = 4;
    for (int i = 0; i < 4; ++i)
        g.CornerX[i] = cx[i], g.CornerY[i] = cy[i];
    g.ElementNumber = elmNo;
    return handle;
}

bool ApplyPolylineAreaGrab(double x, double y, int handle, ::Plotweaver* control, int& newElmNo)
{
    newElmNo = 0;
    ::Plotweaver* c = useControl(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    auto& area = mdlZshGrab::Grab().AreaGrab;
    const int elm = area.ElementNumber;
    d.PushAttr();
    bool ok = false;
    // A lambda, so that each early return still reaches PopAttr and ReDraw below.
    [&] {
        int n = 0;
        Vd gx(10), gy(10);
        if (!c->GetGrabPoint(handle, 10, n, gx, gy) || n < 2)
            return;
        double curX = 0, curY = 0;
        c->GetCurPos(curX, curY);
        // The last grab point is the centre; those before it are corners.
        const int corners = n - 1;
        if (within(curX, curY, gx[size_t(n - 1)], gy[size_t(n - 1)], 0.1)) {
            d.RemoveSelect(elm);
            const double mx = (area.CornerX[0] + area.CornerX[2]) / 2, my = (area.CornerY[0] + area.CornerY[2]) / 2;
            newElmNo = mdlGeometry::MoveSingleElement(elm, mx, my, 0, 1, 0, x, y, &d);
            ok = newElmNo != 0;
            return;
        }
        // Carries the snap over to the corners. A side whose line passes through the current
        // position shifts at right angles to pass through (x, y); at a corner two sides do. From
        // (10,5) snapped to (10.2,5), a vertical side moves by 0.2.
        for (int i = 0; i < corners; ++i) {
            const int m = (i + 1) % corners;
            double fx = 0, fy = 0;
            foot(d, gx[size_t(i)], gy[size_t(i)], gx[size_t(m)], gy[size_t(m)], curX, curY, fx, fy);
            if (!within(fx, fy, curX, curY, 0.1))
                continue;
            double sx = 0, sy = 0;
            foot(d, gx[size_t(i)], gy[size_t(i)], gx[size_t(m)], gy[size_t(m)], x, y, sx, sy);
            const double ox = x - sx, oy = y - sy;
            gx[size_t(i)] += ox, gy[size_t(i)] += oy;
            gx[size_t(m)] += ox, gy[size_t(m)] += oy;
        }
        // A grab point still on a stored corner is the fixed corner of the stretch; hc is its
        // stored index.
        int g = -1, hc = -1;
        for (int i = 0; i < n && g < 0; ++i)
            for (int k = 0; k < area.CornerCount; ++k)
                if (within(gx[size_t(i)], gy[size_t(i)], area.CornerX[k], area.CornerY[k], 0.1)) {
                    g = i, hc = k;
                    break;
                }
        if (g < 0 || g >= corners)
            return;
        // The corner farthest from the fixed one is the diagonal; the other two give the axes.
        int l = -1;
        double far = 0;
        for (int i = 0; i < corners; ++i) {
            const double dd = d.Get2PDist(gx[size_t(g)], gy[size_t(g)], gx[size_t(i)], gy[size_t(i)]);
            if (dd > far)
                far = dd, l = i;
        }
        if (l < 0)
            return;
        std::vector<double> axisAngle, axisLength;
        for (int i = 0; i < corners; ++i) {
            if (i == g || i == l)
                continue;
            axisAngle.push_back(d.GetVectAngle(gx[size_t(i)] - gx[size_t(g)], gy[size_t(i)] - gy[size_t(g)]));
            axisLength.push_back(d.Get2PDist(gx[size_t(g)], gy[size_t(g)], gx[size_t(i)], gy[size_t(i)]));
        }
        if (axisAngle.size() != 2)
            return;
        double oldLen[2] = {0, 0};
        bool have[2] = {false, false};
        // Pairs old sides with new ones by direction. A side dragged past the fixed corner points
        // 180 degrees the other way, finds no partner, and the polyline stays as it was.
        for (int k = 0; k < area.CornerCount; ++k) {
            if (k == hc)
                continue;
            const double dx = area.CornerX[k] - gx[size_t(g)], dy = area.CornerY[k] - gy[size_t(g)];
            const double ang = d.GetVectAngle(dx, dy);
            for (int j = 0; j < 2; ++j)
                if (!have[j] && sameAngle(ang, axisAngle[size_t(j)])) {
                    oldLen[j] = d.Get2PDist(0, 0, dx, dy);
                    have[j] = true;
                    break;
                }
        }
        if (!have[0] || !have[1] || oldLen[0] <= 0 || oldLen[1] <= 0)
            return;
        // From 4 by 3 to 6 by 3 the factors are 1.5 and 1, so a vertex at (2,1) from the fixed
        // corner goes to (3,1).
        const double s1 = axisLength[0] / oldLen[0], s2 = axisLength[1] / oldLen[1];
        Vd px, py;
        if (!vertices(PwElement(&d, elm), px, py))
            return;
        const double ox = gx[size_t(g)], oy = gy[size_t(g)];
        for (size_t v = 0; v < px.size(); ++v) {
            double e1x = 0, e1y = 0, e2x = 0, e2y = 0, f1x = 0, f1y = 0, f2x = 0, f2y = 0;
            d.GetAngPos(ox, oy, axisAngle[0], 1, e1x, e1y);
            d.GetAngPos(ox, oy, axisAngle[1], 1, e2x, e2y);
            foot(d, ox, oy, e1x, e1y, px[v], py[v], f1x, f1y);
            foot(d, ox, oy, e2x, e2y, px[v], py[v], f2x, f2y);
            // Signed distances along each axis.
            const double d1 = (f1x - ox) * (e1x - ox) + (f1y - oy) * (e1y - oy);
            const double d2 = (f2x - ox) * (e2x - ox) + (f2y - oy) * (e2y - oy);
            double qx = 0, qy = 0;
            d.GetAngPos(ox, oy, axisAngle[0], d1 * s1, qx, qy);
            d.GetAngPos(qx, qy, axisAngle[1], d2 * s2, px[v], py[v]);
        }
        // The old attributes go to the new polyline, and the old one is deleted only after AddPoly
        // succeeded.
        mdlZsh::ApplyElementAttr(&d, elm);
        newElmNo = d.AddPoly(int(px.size()), px, py);
        if (newElmNo <= 0)
            return;
        d.Delete(1, {elm});
        area.ElementNumber = 0;
        ok = true;
    }();
    d.PopAttr();
    c->ReDraw();
    return ok;
}

}  // namespace mdlZshAreaGrab
