// The outline of a part mask on one pipe: where the pipe enters and leaves the part's
// elements, clamped to the pipe's ends, widened by the extension.
#include "mdlSelmHidePipe.h"

#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"

#include <cmath>

namespace mdlSelmHidePipe {

namespace {

// A point on the pipe with its position f from the pipe's start. On a straight pipe f is a
// distance, on an arc an angle in degrees, and it is negative for a point behind the start. The
// mask code compares f to keep the entry slot before the exit slot.
struct Slot {
    double x = 0, y = 0, f = 0;
};

// Decides whether a part element takes part in the crossing search and hands its type back in
// kind. Invisible elements count in outlineMode 1 alone, and an element tagged PART_ANG_POINT at
// user area offset 100 is left out.
bool lookedAt(PwDocument& d, int elmNo, short outlineMode, int& kind)
{
    const PwElement e = d.ElementByNo(elmNo);
    kind = e.IsValid() ? e.Type() : 1;
    if (kind != mdlZsh::ElmLine && kind != mdlZsh::ElmCircle && kind != mdlZsh::ElmArc && kind != mdlZsh::ElmPoly &&
        kind != mdlZsh::ElmPart)
        return false;
    if (!e.Visible() && outlineMode != 1)
        return false;
    return e.GetUserAreaStr(100) != QStringLiteral("PART_ANG_POINT");
}

// The hidden-line width of the drawing kind: the elevation's own on an elevation drawing,
// the work settings' plan width elsewhere.
double hiddenWidth(::Plotweaver* c, bool scaleFlag)
{
    double w = 50, s = 100;
    short t = 0;
    ReadHiddenLineSettings(c, w, t, s);
    if (mdlWorkFile::GetDrawingType(c, -1, 0, 0) != 1)
        w = mdlWorkFile::PlanHiddenLineWidth(mdlSystemPath::WorkKind() == mdlSystemPath::WorkSewer ? 1 : 0);
    return scaleFlag ? w * s / 100 : w;
}

// Gives hh, the half width of the mask across the pipe, and t, the length below which two points
// count as one. With scaling on, a scale of 50 gives hh = 6.25, and a grid value g of 0.01 gives t
// = 0.25. Without scaling they are 25 and 0.25.
void scales(::Plotweaver* c, bool scaleFlag, double& hh, double& t)
{
    double w = 0, s = 100;
    short type = 0;
    ReadHiddenLineSettings(c, w, type, s);
    double x1, y1, x2, y2, g = 0.01;
    c->Doc().GetDrawArea(x1, y1, x2, y2, g);
    hh = scaleFlag ? 12.5 * s / 100 : 25;
    t = scaleFlag && g > 0 ? 0.25 / (g * 100) : 0.25;
}

}  // namespace

// Collects crossings as slots, keeps the outermost two, snaps them to the pipe's ends where the
// part covers an end, and builds a rectangle round the stretch. True with vertexCount 0 means the
// part was met but the stretch is too short to mask, so callers must look at the count as well as
// the result.
bool PartMaskOnStraightPipe(::Plotweaver* control, int count, const std::vector<int>& elements, int axisElm, double e,
                            int& vertexCount, std::vector<double>& xs, std::vector<double>& ys, short outlineMode,
                            bool scaleFlag)
{
    vertexCount = 0;
    xs.clear();
    ys.clear();
    if (!control || count <= 0)
        return false;
    PwDocument& d = control->Doc();
    const PwElement axis = d.ElementByNo(axisElm);
    double x1, y1, x2, y2;
    if (!axis.IsValid() || axis.Type() != mdlZsh::ElmLine || !axis.GetLineData(x1, y1, x2, y2))
        return false;
    double hh = 25, t = 0.25;
    scales(control, scaleFlag, hh, t);
    // A direction a hair under 360 is brought to just below 0, so that a nearly horizontal pipe
    // does not carry an angle a full turn away.
    double th = d.GetVectAngle(x2 - x1, y2 - y1);
    if (th > 359.999)
        th -= 360;
    const double lp = d.Get2PDist(x1, y1, x2, y2);
    bool startCovered = false, endCovered = false, firstSet = false;
    double fx = 0, fy = 0;
    int state = 0;
    Slot s0, s1;
    const int n = std::min<int>(count, int(elements.size()));
    for (int i = 0; i < n && !(startCovered && endCovered); ++i) {
        int kind = 1;
        if (!lookedAt(d, elements[size_t(i)], outlineMode, kind))
            continue;
        int c1 = 0, c2 = 0;
        std::vector<double> ax(100), ay(100), bx(100), by(100);
        if (!d.GetIntersectPoint(axisElm, elements[size_t(i)], c1, 100, ax, ay, c2, 100, bx, by))
            continue;
        // Remembers the first crossing on the pipe itself. Without one the method returns false,
        // even if points on the extensions were collected; it is also the centre of the mask when
        // a single slot is found.
        if (!firstSet && c1 > 0) {
            firstSet = true;
            fx = ax[0], fy = ay[0];
        }
        std::vector<std::pair<double, double>> cand;
        for (int k = 0; k < c1; ++k)
            cand.emplace_back(ax[size_t(k)], ay[size_t(k)]);
        const PwElement pe = d.ElementByNo(elements[size_t(i)]);
        // Points of the second set are taken unchecked for circles and for invisible elements in
        // outlineMode 1. Otherwise the point must lie on the part element within 0.0001, and for
        // ElmPart on the pipe as well. For other kinds a point past the pipe's end is kept, since
        // it shows that the part reaches over that end.
        const bool every = (!pe.Visible() && outlineMode == 1) || kind == mdlZsh::ElmCircle;
        for (int k = 0; k < c2; ++k) {
            const double px = bx[size_t(k)], py = by[size_t(k)];
            if (!every) {
                double nx, ny;
                if (d.GetOnPointElm(elements[size_t(i)], px, py, nx, ny) != 0 || d.Get2PDist(nx, ny, px, py) > 0.0001)
                    continue;
                if (kind == mdlZsh::ElmPart &&
                    (d.GetOnPointElm(axisElm, px, py, nx, ny) != 0 || d.Get2PDist(nx, ny, px, py) > 0.0001))
                    continue;
            }
            cand.emplace_back(px, py);
        }
        for (const auto& [cx, cy] : cand) {
            if (startCovered && endCovered)
                break;
            double f = d.Get2PDist(x1, y1, cx, cy);
            double diff = std::abs(d.GetVectAngle(cx - x1, cy - y1) - th);
            if (diff > 180)
                diff = 360 - diff;
            // Distance alone has no sign, so a point lying backwards from the start gets a
            // negative f. The fold above makes angles such as 359 and 1 differ by 2, not 358.
            if (f > 0 && diff > 90)
                f = -f;
            // A crossing before or at the start, or at or past the end, marks that end as covered.
            // On a pipe of length 100 with crossings at 40 and 120, the second sets endCovered,
            // and the slots end up as 40 and 100.
            if (f < t)
                startCovered = true;
            else if (f >= lp - 0.0001)
                endCovered = true;
            const Slot c{cx, cy, f};
            // state counts the filled slots, 0 to 2. Once both are filled s0.f is below s1.f, and
            // later points can only push them outwards. A second point within 0.01 of the first is
            // taken as the same crossing and leaves state at 1.
            if (state == 0) {
                s0 = c;
                state = 1;
            } else if (state == 1) {
                if (std::abs(f - s0.f) > 0.01) {
                    if (s0.f < f) {
                        s1 = c;
                    } else {
                        s1 = s0;
                        s0 = c;
                    }
                    state = 2;
                }
            } else if (f < s0.f) {
                if (!startCovered || s0.f >= t)
                    s0 = c;
            } else if (f > s1.f) {
                if (!endCovered || s1.f < lp - 0.0001)
                    s1 = c;
            }
        }
    }
    // Covered ends are clamped to the pipe's end points after the loop, when both slots are final,
    // so that the mask does not start from a point on the pipe's extension.
    if (state == 2) {
        if (startCovered)
            s0 = {x1, y1, 0};
        if (endCovered)
            s1 = {x2, y2, lp};
    }
    if (!firstSet)
        return false;
    if (state == 0)
        return true;
    // One crossing gives one side of the stretch. The covered end supplies the other; if neither
    // end is covered, the mask reaches one hidden-line width from the first crossing towards each
    // pipe end.
    if (state == 1) {
        if (startCovered) {
            s1 = s0;
            s0 = {x1, y1, 0};
        } else if (endCovered) {
            s1 = {x2, y2, lp};
        } else {
            const double dd = hiddenWidth(control, scaleFlag);
            const Slot x{fx, fy, 0};
            d.GetAngPos(x.x, x.y, d.GetVectAngle(x1 - x.x, y1 - x.y), dd, s0.x, s0.y);
            d.GetAngPos(x.x, x.y, d.GetVectAngle(x2 - x.x, y2 - x.y), dd, s1.x, s1.y);
        }
    }
    double axx = s0.x, ayy = s0.y, bxx = s1.x, byy = s1.y;
    // The extension comes after clamping, so the mask may run past the pipe's ends by e. Slots at
    // 40 and 100 with e = 5 and hh = 25 give a rectangle from 35 to 105, reaching 25 to each side.
    if (e > t) {
        d.GetAngPos(s0.x, s0.y, th, -e, axx, ayy);
        d.GetAngPos(s1.x, s1.y, th, e, bxx, byy);
    }
    if (d.Get2PDist(axx, ayy, bxx, byy) < t)
        return true;
    double p[4][2];
    d.GetAngPos(axx, ayy, th + 90, hh, p[0][0], p[0][1]);
    d.GetAngPos(bxx, byy, th + 90, hh, p[1][0], p[1][1]);
    d.GetAngPos(bxx, byy, th + 90, -hh, p[2][0], p[2][1]);
    d.GetAngPos(axx, ayy, th + 90, -hh, p[3][0], p[3][1]);
    // Five passes over four corners repeat the first corner and close the outline. A non-finite
    // corner empties both lists and fails while vertexCount is still 0.
    for (int k = 0; k < 5; ++k) {
        if (!std::isfinite(p[k % 4][0]) || !std::isfinite(p[k % 4][1])) {
            xs.clear(), ys.clear();
            return false;
        }
        xs.push_back(p[k % 4][0]);
        ys.push_back(p[k % 4][1]);
    }
    vertexCount = 5;
    return true;
}

// First asks whether the part encloses the whole arc, using a temporary ray; if not, it works from
// the crossings on the arc itself. The outline is a ring segment about the arc's centre. As with
// the straight pipe, true with vertexCount 0 means there is nothing to mask.
bool PartMaskOnArcPipe(::Plotweaver* control, int count, const std::vector<int>& elements, int axisElm, double e,
                       int& vertexCount, std::vector<double>& xs, std::vector<double>& ys, short outlineMode,
                       bool scaleFlag)
{
    vertexCount = 0;
    xs.clear();
    ys.clear();
    if (!control)
        return false;
    PwDocument& d = control->Doc();
    const bool lock = control->DrawLock();
    control->DrawLock(true);
    int temp = 0;
    bool result = false;
    // Every return from here on has to go through finish: it deletes the temporary ray if it is
    // still in the document and puts the caller's draw lock back.
    auto finish = [&](bool r) {
        if (temp && !d.IsDeleted(temp))
            d.Delete(1, {temp});
        control->DrawLock(lock);
        return r;
    };
    const PwElement axis = d.ElementByNo(axisElm);
    mdlZsh::ElementGeometry g;
    short type = 0;
    if (count <= 0 || !axis.IsValid() || axis.Type() != mdlZsh::ElmArc ||
        !mdlZsh::ReadElementGeometry(&d, axisElm, type, g))
        return finish(false);
    double hh = 25, t = 0.25;
    scales(control, scaleFlag, hh, t);
    const double cx = g.Shape.CenterX, cy = g.Shape.CenterY, r = g.Shape.Radius;
    double a0 = g.Shape.StartAngle;
    const double a1 = g.Shape.EndAngle;
    // Makes the angles run upwards across zero. An arc from 350 to 20 becomes -10 to 20, and its
    // middle is 5 instead of 185.
    if (a0 > a1)
        a0 -= 360;
    const double p1x = g.Shape.X[0], p1y = g.Shape.Y[0], p2x = g.Shape.X[1], p2y = g.Shape.Y[1];
    const double thc = d.GetVectAngle(p2x - p1x, p2y - p1y);
    const int n = std::min<int>(count, int(elements.size()));

    // Whole-arc test: a ray from the centre through the middle of the arc.
    const double mid = (a0 + a1) / 2;
    double rx, ry;
    d.GetAngPos(cx, cy, mid, 10000000, rx, ry);
    temp = d.AddLine(cx, cy, rx, ry);
    bool outside = false, startSide = false, endSide = false;
    Slot s0, s1;
    bool enclosed = false;
    if (temp) {
        // The part can enclose the arc only if its outline crosses the ray farther from the centre
        // than the radius. The second loop runs when that holds, and looks for outline on both
        // sides of the ray.
        for (int i = 0; i < n && !outside; ++i) {
            int kind;
            if (!lookedAt(d, elements[size_t(i)], outlineMode, kind))
                continue;
            int c1 = 0, c2 = 0;
            std::vector<double> ax(2), ay(2), bx(2), by(2);
            if (d.GetIntersectPoint(temp, elements[size_t(i)], c1, 2, ax, ay, c2, 2, bx, by))
                for (int k = 0; k < c1; ++k)
                    if (d.Get2PDist(cx, cy, ax[size_t(k)], ay[size_t(k)]) > r)
                        outside = true;
        }
        for (int i = 0; outside && i < n && !(startSide && endSide); ++i) {
            int kind;
            if (!lookedAt(d, elements[size_t(i)], outlineMode, kind))
                continue;
            int c1 = 0, c2 = 0;
            std::vector<double> ax(2), ay(2), bx(2), by(2);
            if (!d.GetIntersectPoint(temp, elements[size_t(i)], c1, 2, ax, ay, c2, 2, bx, by))
                continue;
            for (int k = 0; k < c2; ++k) {
                const double qx = bx[size_t(k)], qy = by[size_t(k)];
                double nx, ny;
                d.GetOnPointElm(elements[size_t(i)], qx, qy, nx, ny);
                if (d.Get2PDist(nx, ny, qx, qy) > 0.001)
                    continue;
                const double fromRay = d.Get2VectAngle(rx - cx, ry - cy, qx - cx, qy - cy);
                // Our control keeps the ray's own crossings out of the extension set, so the
                // outline met behind the centre is what shows it runs round both ends.
                if (std::abs(fromRay) > 90) {
                    startSide = endSide = true;
                } else if (fromRay > 0) {
                    if (d.Get2VectAngle(p2x - cx, p2y - cy, qx - cx, qy - cy) > 0)
                        endSide = true;
                } else if (d.Get2VectAngle(p1x - cx, p1y - cy, qx - cx, qy - cy) < 0) {
                    startSide = true;
                }
            }
        }
        // The ray leaves the drawing before the real crossings are looked for, and the zeroed
        // number keeps finish from deleting it again.
        d.Delete(1, {temp});
        temp = 0;
    }
    // An enclosed arc is masked one degree past each end, so -10 to 20 becomes -11 to 21, and the
    // crossing search below is skipped.
    if (outside && startSide && endSide) {
        d.GetAngPos(cx, cy, a0 - 1, r, s0.x, s0.y);
        d.GetAngPos(cx, cy, a1 + 1, r, s1.x, s1.y);
        enclosed = true;
    }
    if (!enclosed) {
        int state = 0;
        bool endFlag = false;
        double ex = 0, ey = 0;
        for (int i = 0; i < n; ++i) {
            int kind;
            if (!lookedAt(d, elements[size_t(i)], outlineMode, kind))
                continue;
            int c1 = 0, c2 = 0;
            std::vector<double> ax(2), ay(2), bx(2), by(2);
            if (!d.GetIntersectPoint(axisElm, elements[size_t(i)], c1, 2, ax, ay, c2, 2, bx, by))
                continue;
            for (int k = 0; k < c1; ++k) {
                double px = ax[size_t(k)], py = ay[size_t(k)];
                double l0 = std::abs(d.Get2VectAngle(p1x - cx, p1y - cy, px - cx, py - cy));
                const double l1 = std::abs(d.Get2VectAngle(p2x - cx, p2y - cy, px - cx, py - cy));
                // A crossing within a quarter degree of either end is kept apart as an end touch
                // and fills no slot. If there are several, the last one found counts.
                if (l0 < 0.25 || l1 < 0.25) {
                    ex = px, ey = py;
                    endFlag = true;
                    continue;
                }
                double diff = std::abs(d.GetVectAngle(px - p1x, py - p1y) - thc);
                if (diff > 180)
                    diff = 360 - diff;
                // A point lying backwards from the start, measured against the chord, is moved
                // onto the start point and gets a negative position, so it sorts before the
                // others.
                if (diff > 90) {
                    px = p1x, py = p1y;
                    l0 = -l0;
                }
                const Slot c{px, py, l0};
                if (state == 0) {
                    s0 = c;
                    state = 1;
                } else if (state == 1) {
                    if (l0 > s0.f) {
                        s1 = c;
                    } else {
                        s1 = s0;
                        s0 = c;
                    }
                    state = 2;
                } else if (l0 < s0.f) {
                    s0 = c;
                } else if (l0 > s1.f) {
                    s1 = c;
                }
            }
        }
        // An end touch replaces the slot on the side of the pipe end it is nearer to. With one
        // slot filled, that slot becomes the other side of the stretch and the pipe's own end
        // point is used in place of the touch.
        if (state == 2 && endFlag) {
            if (d.Get2PDist(ex, ey, p2x, p2y) > d.Get2PDist(ex, ey, p1x, p1y))
                s0 = {ex, ey, 0};
            else
                s1 = {ex, ey, 0};
        } else if (state == 1 && endFlag) {
            if (std::abs(d.Get2VectAngle(p2x - cx, p2y - cy, ex - cx, ey - cy)) >
                std::abs(d.Get2VectAngle(p1x - cx, p1y - cy, ex - cx, ey - cy))) {
                s1 = s0;
                s0 = {p1x, p1y, 0};
            } else {
                s1 = {p2x, p2y, 0};
            }
        } else if (state == 1) {
            const double dd = hiddenWidth(control, scaleFlag);
            double qx1, qy1, qx2, qy2;
            // A lone crossing with no end touch gets a mask of one hidden-line width to each side.
            // ArcPointsAtOffset stops at the arc's ends, so this stretch does not leave the pipe.
            ArcPointsAtOffset(control, g, s0.x, s0.y, dd, qx1, qy1, qx2, qy2);
            s0 = {qx1, qy1, 0};
            s1 = {qx2, qy2, 0};
        } else if (state == 0) {
            return finish(true);
        }
    }
    double axx = s0.x, ayy = s0.y, bxx = s1.x, byy = s1.y;
    // The ends move along the chord direction, not round the arc. Only their angles about the
    // centre are used afterwards, so the distance from the centre that they pick up here does not
    // bend the band.
    if (e > t) {
        d.GetAngPos(s0.x, s0.y, thc, -e, axx, ayy);
        d.GetAngPos(s1.x, s1.y, thc, e, bxx, byy);
    }
    if (d.Get2PDist(axx, ayy, bxx, byy) < t)
        return finish(true);
    double b0 = d.GetVectAngle(axx - cx, ayy - cy);
    const double b1 = d.GetVectAngle(bxx - cx, byy - cy);
    if (b1 < b0)
        b0 -= 360;
    // Sized to the stretch: a long arc keeps its mask.
    std::vector<double> ox, oy, ix, iy;
    // Steps of 5 degrees, the last one clamped to b1. From 0 to 12 the angles are 0, 5, 10 and 12,
    // which makes 8 vertices. The 0.1 avoids a sliver step: 0 to 10.05 stops at 10.
    for (double b = b0; b < b1 + 5 - 0.1; b += 5) {
        const double at = b > b1 ? b1 : b;
        double px, py;
        d.GetAngPos(cx, cy, at, r + hh, px, py);
        ox.push_back(px), oy.push_back(py);
        d.GetAngPos(cx, cy, at, r - hh, px, py);
        ix.push_back(px), iy.push_back(py);
    }
    xs = ox, ys = oy;
    // The inner edge is appended backwards so that the outline goes round the band without
    // crossing itself. Unlike the straight mask, the first vertex is not repeated.
    xs.insert(xs.end(), ix.rbegin(), ix.rend());
    ys.insert(ys.end(), iy.rbegin(), iy.rend());
    vertexCount = int(xs.size());
    result = true;
    return finish(result);
}

}  // namespace mdlSelmHidePipe
