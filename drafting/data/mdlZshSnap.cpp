/*
 * Moves an input point onto the nearest offered point of the elements picked there, and keeps the
 * base point and angle guide that steer this. SnapPoint picks candidates on the visible layers,
 * has CollectElementSnapPoints fill one SnapCandidate per element, keeps the nearest enabled kind
 * and may then replace it with a crossing of the line from the base point. A single State holds
 * the last points, the base point and the guide for all controls. SetSnapBasePoint and
 * SetAngleGuide therefore have to run before SnapPoint if their values are to count.
 */
#include "mdlZshSnap.h"

#include "mdlGeometry.h"
#include "mdlZsh.h"
#include "mdlZshRubber.h"
#include "mdlZshSelect.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemFile.h"
#include "settings/mdlSystemSettings.h"

#include <cmath>

namespace mdlZshSnap {
namespace {

using Vi = std::vector<int>;

// Shared by all controls, as st() takes none: a base point set through one control also steers
// snapping in another. baseX and baseY start the guide line in SnapPoint, while guideX and guideY
// are only what SetAngleGuide stores and gives back.
struct State {
    SnapPoints last;
    double baseX = 0, baseY = 0;
    double guideX = 0, guideY = 0;
    bool guideActive = false;
};
State& st()
{
    static State s;
    return s;
}

::Plotweaver* useControl(::Plotweaver* c) { return c ? c : mdlGlobal::ActiveDrawingControl(); }

// A kind is on only when its flag is exactly 1. An index past the end of the flag list reads as
// off, so a short list is no error.
bool kindOn(int k)
{
    const auto& f = mdlSystemFile::System().SnapFlags;
    return k < f.size() && f[k] == 1;
}

// Such elements are left out both as candidates and as partners in the intersection search. The
// number is cut to its low 16 bits before the comparison, so higher bits do not matter.
bool isMarker(const PwElement& e)
{
    return short(e.GetUserAreaInt(0)) == mdlZsh::PartMarkerMark || e.GetUserAreaStr(100) == mdlZsh::AnglePointMark;
}

// Keeps the control's DrawLock as it was on every way out.
struct LockGuard {
    ::Plotweaver* c;
    // Read before the lock is set. A guard inside another one therefore saves true and puts true
    // back, and only the outermost can unlock.
    bool was;
    explicit LockGuard(::Plotweaver* control) : c(control), was(control->DrawLock()) { c->DrawLock(true); }
    ~LockGuard() { c->DrawLock(was); }
};

// r holds smaller x, smaller y, larger x, larger y, in that order. A point on the border counts as
// inside.
bool inBox(const Vd& r, double px, double py) { return px >= r[0] && px <= r[2] && py >= r[1] && py <= r[3]; }

// Overwrites the kind's earlier point without comparing, so a search for the nearest point has to
// check the distance before calling.
void set(SnapCandidate& c, int k, double x, double y)
{
    c.Found[k] = -1;
    c.X[k] = x;
    c.Y[k] = y;
}

// The nearer end of a segment (the start unless it is farther) and its midpoint.
void segmentPoints(const PwDocument& d, double x1, double y1, double x2, double y2, double x, double y,
                   SnapCandidate& c)
{
    if (d.Get2PDist(x, y, x1, y1) > d.Get2PDist(x, y, x2, y2))
        set(c, SnapEnd, x2, y2);
    else
        set(c, SnapEnd, x1, y1);
    // Goes half the length from the first end in the segment's direction: from (0, 0) to (10, 0)
    // that is 5 along angle 0, giving (5, 0).
    const double a = d.GetVectAngle(x2 - x1, y2 - y1);
    double mx = 0, my = 0;
    d.GetAngPos(x1, y1, a, d.Get2PDist(x1, y1, x2, y2) / 2, mx, my);
    set(c, SnapMid, mx, my);
}

// The first call, with capacity 0, only asks for the count; the arrays are then sized and filled
// by the second. Fewer than two vertices make no segment, so callers may rely on at least one.
bool polyVertices(const PwElement& e, Vd& px, Vd& py)
{
    int n = 0;
    if (!e.GetPolyData(n, 0, px, py) || n < 2)
        return false;
    px.assign(size_t(n), 0.0);
    py.assign(size_t(n), 0.0);
    return e.GetPolyData(n, n, px, py);
}

// Count first, then fill, as in polyVertices, but a single point is accepted. Whatever is not a
// Bezier is read as a spline, so only these two types may be passed.
bool curveControlPoints(const PwElement& e, Vd& px, Vd& py)
{
    int n = 0;
    const bool bezier = e.Type() == mdlZsh::ElmBezier;
    if (!(bezier ? e.GetBezierData(n, 0, px, py) : e.GetSplineData(n, 0, px, py)) || n < 1)
        return false;
    px.assign(size_t(n), 0.0);
    py.assign(size_t(n), 0.0);
    return bezier ? e.GetBezierData(n, n, px, py) : e.GetSplineData(n, n, px, py);
}

// Steps after the kind's own points: intersections with the other candidates, the target box,
// the point on the element.
void tail(::Plotweaver* c, const PwDocument& d, const PwElement& e, double x, double y, int index,
          const PwElements& cands, SnapCandidate& out, bool crossFromControl, short noGuide)
{
    // With a crossing already supplied by the control, the search through the other candidates is
    // skipped. Otherwise each candidate is paired with this one, and the crossing nearest to the
    // click wins.
    if (!crossFromControl) {
        double best = 0;
        bool any = false;
        for (int j = 0; j < cands.Count(); ++j) {
            if (j == index)
                continue;
            const PwElement o = cands.Item(j);
            if (!o.IsValid() || isMarker(o) || o.Type() == mdlZsh::ElmPaint)
                continue;
            // Up to two points are asked for in the first list and none in the second. The nearer
            // of the two stands for this pair.
            int n1 = 0, n2 = 0;
            Vd x1(2), y1(2), x2, y2;
            if (!d.GetIntersectPoint(e.ElmNo(), o.ElmNo(), n1, 2, x1, y1, n2, 0, x2, y2) || n1 < 1)
                continue;
            double px = x1[0], py = y1[0];
            if (n1 >= 2 && d.Get2PDist(x, y, x1[0], y1[0]) > d.Get2PDist(x, y, x1[1], y1[1]))
                px = x1[1], py = y1[1];
            const double dd = d.Get2PDist(x, y, px, py);
            if (!any || dd < best) {
                any = true;
                best = dd;
                set(out, SnapCross, px, py);
            }
        }
    }
    Vd box;
    mdlZsh::GetPickRectangle(const_cast<PwDocument*>(&d), x, y, box);
    // Ends and crossings outside the pick box are dropped here, so that the point on the element
    // can take their place. With that kind off they stay, whatever their distance.
    if (kindOn(SnapOnElement)) {
        if (out.Found[SnapCross] && !inBox(box, out.X[SnapCross], out.Y[SnapCross]))
            out.Found[SnapCross] = 0;
        if (out.Found[SnapEnd] && !inBox(box, out.X[SnapEnd], out.Y[SnapEnd]))
            out.Found[SnapEnd] = 0;
    }
    // A crossing from the control must lie in the box even when the on-element kind is off.
    if (crossFromControl && out.Found[SnapCross] && !inBox(box, out.X[SnapCross], out.Y[SnapCross]))
        out.Found[SnapCross] = 0;
    // The point on the element would usually beat an end by distance, so it is offered only when
    // no end or crossing is left. Clicking (1, 1) by a line from (0, 0) to (10, 0) gives (1, 0) at
    // distance 1, against 1.41 for the end.
    bool compute = !out.Found[SnapEnd] && !out.Found[SnapCross];
    const CommandLevel* lv = mdlManageCommand::CurrentLevel();
    // With angle mode on and points already entered in the current command, an on-element point
    // found earlier, as for curves, is kept. Otherwise the result below replaces it.
    if (!noGuide && mdlSystemFile::System().AngleMode != 0 && lv && !lv->InputPoints.isEmpty())
        compute = compute && !out.Found[SnapOnElement];
    if (compute) {
        double fx = 0, fy = 0;
        if (d.GetOnPointElm(e.ElmNo(), x, y, fx, fy) == 0
            && (e.Type() != mdlZsh::ElmText || inBox(box, fx, fy)))
            set(out, SnapOnElement, fx, fy);
    }
    (void)c;
}

}  // namespace

SnapPoints& LastSnapPoints() { return st().last; }

// Empties out first, so nothing remains from an earlier element. False tells the caller to ignore
// the candidate, even if some points were already set. Lines, polylines, circles, arcs and curves
// are filled in without asking the kind switches; SnapPoint applies those when it chooses.
bool CollectElementSnapPoints(::Plotweaver* control, double x, double y, int index, const PwElements& candidates,
                              SnapCandidate& out, int, short noGuide)
{
    out = SnapCandidate{};
    ::Plotweaver* c = useControl(control);
    if (!c || index < 0 || index >= candidates.Count())
        return false;
    LockGuard lock(c);
    const PwDocument& d = c->Doc();
    const PwElement e = candidates.Item(index);
    if (!e.IsValid() || isMarker(e))
        return false;
    using namespace mdlZsh;
    switch (e.Type()) {
    case ElmPoint: {
        double px = 0, py = 0;
        if (!e.GetPointData(px, py))
            return false;
        set(out, SnapEnd, px, py);
        set(out, SnapCentre, px, py);
        // Returns before tail: a point element offers itself as end and centre, with no crossing,
        // box test or on-element point.
        return true;
    }
    case ElmLine: {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (!e.GetLineData(x1, y1, x2, y2))
            return false;
        segmentPoints(d, x1, y1, x2, y2, x, y, out);
        break;
    }
    case ElmPoly: {
        Vd px, py;
        int k = -1;
        // k is the index of the segment's second vertex, so k = 1 means vertices 0 and 1. A value
        // below 1 has no vertex before it and would index at -1.
        if (!polyVertices(e, px, py) || !mdlZsh::FindNearestPolySegment(&c->Doc(), x, y, e, k) || k < 1)
            return false;
        segmentPoints(d, px[size_t(k - 1)], py[size_t(k - 1)], px[size_t(k)], py[size_t(k)], x, y, out);
        break;
    }
    case ElmCircle: {
        double cx = 0, cy = 0, r = 0;
        if (!e.GetCircleData(cx, cy, r))
            return false;
        double best = 0;
        // A circle has no ends, so the nearest of its points at 0, 90, 180 and 270 degrees is
        // offered as the midpoint kind.
        for (int q = 0; q < 4; ++q) {
            double qx = 0, qy = 0;
            d.GetAngPos(cx, cy, q * 90.0, r, qx, qy);
            const double dd = d.Get2PDist(x, y, qx, qy);
            if (q == 0 || dd < best) {
                best = dd;
                set(out, SnapMid, qx, qy);
            }
        }
        set(out, SnapCentre, cx, cy);
        break;
    }
    case ElmArc: {
        double cx = 0, cy = 0, r = 0, s = 0, en = 0;
        if (!e.GetArcData(cx, cy, r, s, en))
            return false;
        double sx = 0, sy = 0, ex = 0, ey = 0, mx = 0, my = 0;
        d.GetAngPos(cx, cy, s, r, sx, sy);
        d.GetAngPos(cx, cy, en, r, ex, ey);
        if (d.Get2PDist(x, y, sx, sy) > d.Get2PDist(x, y, ex, ey))
            set(out, SnapEnd, ex, ey);
        else
            set(out, SnapEnd, sx, sy);
        // An arc running through 0 degrees has a start angle larger than its end. From 350 to 20
        // the sweep is 20 + 360 - 350 = 30, which puts the middle at 365, that is 5 degrees. Plain
        // subtraction would give the opposite side.
        const double sweep = s > en ? en + 360 - s : en - s;
        d.GetAngPos(cx, cy, s + sweep / 2, r, mx, my);
        set(out, SnapMid, mx, my);
        set(out, SnapCentre, cx, cy);
        break;
    }
    case ElmText: {
        double nx = 0, ny = 0;
        if (kindOn(SnapEnd) && d.EdgePoint(false, x, y, nx, ny))
            set(out, SnapEnd, nx, ny);
        if (kindOn(SnapCross) && d.CrossPoint(false, x, y, nx, ny))
            set(out, SnapCross, nx, ny);
        if (kindOn(SnapMid)) {
            // Midpoints of the text's own strokes near the click.
            const PwElements parts = e.CompElements();
            for (int i = 0; i < parts.Count(); ++i) {
                const PwElement p = parts.Item(i);
                double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                if (p.Type() == ElmLine) {
                    if (!p.GetLineData(x1, y1, x2, y2))
                        continue;
                } else if (p.Type() == ElmPoly) {
                    Vd px, py;
                    int k = -1;
                    if (!polyVertices(p, px, py) || !mdlZsh::FindNearestPolySegment(&c->Doc(), x, y, p, k) || k < 1)
                        continue;
                    x1 = px[size_t(k - 1)], y1 = py[size_t(k - 1)], x2 = px[size_t(k)], y2 = py[size_t(k)];
                } else {
                    continue;
                }
                double fx = 0, fy = 0;
                // A stroke counts only if the click projects onto it and lies closer than the
                // select area size; distant strokes of the same text are passed over.
                if (d.GetOnPoint(x1, y1, x2, y2, x, y, fx, fy) != 0 || !(d.SelectAreaSize() > d.Get2PDist(x, y, fx, fy)))
                    continue;
                const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
                // Later strokes replace the midpoint only when theirs is not farther, so at equal
                // distance the last one stays.
                if (out.Found[SnapMid] && d.Get2PDist(x, y, mx, my) > d.Get2PDist(x, y, out.X[SnapMid], out.Y[SnapMid]))
                    continue;
                set(out, SnapMid, mx, my);
            }
        }
        // With this kind on, the insertion point ends the work: tail is not run, so there is no
        // search for crossings and no on-element point. Ends, crossings and midpoints found above
        // still stand.
        if (kindOn(SnapText)) {
            int lines = 0;
            double tx = 0, ty = 0;
            QString text;
            if (!e.GetTextData(lines, 1, tx, ty, text))
                return false;
            set(out, SnapText, tx, ty);
            return true;
        }
        tail(c, d, e, x, y, index, candidates, out, out.Found[SnapCross] != 0, noGuide);
        return true;
    }
    // Ends and crossings come from the control and only when their kind is on. fromControl tells
    // tail whether it still has to search for a crossing itself.
    case ElmDimension:
    case ElmPart: {
        double nx = 0, ny = 0;
        if (kindOn(SnapEnd) && d.EdgePoint(false, x, y, nx, ny))
            set(out, SnapEnd, nx, ny);
        bool fromControl = false;
        if (kindOn(SnapCross) && d.CrossPoint(false, x, y, nx, ny)) {
            set(out, SnapCross, nx, ny);
            fromControl = true;
        }
        tail(c, d, e, x, y, index, candidates, out, fromControl, noGuide);
        return true;
    }
    case ElmBezier:
    case ElmSpline: {
        Vd px, py;
        if (!curveControlPoints(e, px, py))
            return false;
        double best = 1000000;
        int edge = -1;
        // Finds the edge of the control polygon nearest to the click. Only a negative result skips
        // an edge here, whereas the text strokes above accept nothing but 0.
        for (size_t i = 0; i + 1 < px.size(); ++i) {
            double fx = 0, fy = 0;
            if (d.GetOnPoint(px[i], py[i], px[i + 1], py[i + 1], x, y, fx, fy) < 0)
                continue;
            const double dd = d.Get2PDist(x, y, fx, fy);
            if (dd < best) {
                best = dd;
                edge = int(i);
            }
        }
        if (edge >= 0) {
            const size_t i = size_t(edge);
            // The end kind of a curve is thus a control point, the nearer one of the chosen edge,
            // and not necessarily where the curve starts or stops.
            if (d.Get2PDist(x, y, px[i], py[i]) > d.Get2PDist(x, y, px[i + 1], py[i + 1]))
                set(out, SnapEnd, px[i + 1], py[i + 1]);
            else
                set(out, SnapEnd, px[i], py[i]);
        }
        // The bound starts again for a second search, over the points of the curve's pieces. The
        // nearest becomes a first on-element point, which tail may keep or replace.
        best = 1000000;
        for (int p = 0; p < e.GetCurvePieceCount(); ++p) {
            int n = 0;
            Vd cx, cy;
            if (!e.GetCurvePiece(p, n, cx, cy))
                continue;
            for (int k = 0; k < n && k < int(cx.size()); ++k) {
                const double dd = d.Get2PDist(x, y, cx[size_t(k)], cy[size_t(k)]);
                if (dd < best) {
                    best = dd;
                    set(out, SnapOnElement, cx[size_t(k)], cy[size_t(k)]);
                }
            }
        }
        break;
    }
    // Other types, ellipses among them, offer no points of their own. They can still be the
    // partner in a crossing, and SnapPoint tests ellipses against the guide line.
    default:
        return false;
    }
    tail(c, d, e, x, y, index, candidates, out, false, noGuide);
    return true;
}

// The data layout follows the kind, as the calls in SnapPoint show: 2 takes two points, 3 centre
// and radius, 4 adds start and end angle, 6 and 7 take an ellipse and its arc. outX, outY and
// distance are written only on success.
bool GetNearestShapeIntersection(int kind1, const Vd& data1, int kind2, const Vd& data2, double x, double y,
                                 double& outX, double& outY, double& distance, ::Plotweaver* control)
{
    ::Plotweaver* c = useControl(control);
    if (!c)
        return false;
    const PwDocument& d = c->Doc();
    int n1 = 0, n2 = 0;
    Vd x1(10), y1(10), x2(10), y2(10);
    if (!d.GetIntersectPoint2(kind1, data1, kind2, data2, n1, 10, x1, y1, n2, 10, x2, y2) || n1 + n2 < 1)
        return false;
    double best = 1e8;
    bool any = false;
    // Runs over both result lists with the same bound, so the nearest point wins whichever list it
    // is in. The index is also held to the array size in case the count is larger.
    auto consider = [&](int n, const Vd& px, const Vd& py) {
        for (int i = 0; i < n && i < int(px.size()); ++i) {
            const double dd = d.Get2PDist(x, y, px[size_t(i)], py[size_t(i)]);
            if (dd < best) {
                best = dd;
                outX = px[size_t(i)];
                outY = py[size_t(i)];
                any = true;
            }
        }
    };
    consider(n1, x1, y1);
    consider(n2, x2, y2);
    if (any)
        distance = best;
    return any;
}

bool SnapPoint(double& x, double& y, bool, ::Plotweaver* control, short, short noGuide, short* kind)
{
    ::Plotweaver* c = useControl(control);
    if (!c)
        return true;
    PwDocument& d = c->Doc();
    bool gridDisp = false, gridSnap = false;
    c->GetGridMode(gridDisp, gridSnap);
    // Inside the grid area the point is returned as it came, and the stored last points are not
    // touched. The four corners are passed in order around the rectangle.
    if (gridSnap) {
        double gx1 = 0, gy1 = 0, gx2 = 0, gy2 = 0, px = 0, py = 0;
        int sx = 0, sy = 0;
        if (c->GetGridArea(gx1, gy1, gx2, gy2, px, py, sx, sy)
            && d.PointInPoly(x, y, 4, {gx1, gx2, gx2, gx1}, {gy1, gy1, gy2, gy2}))
            return true;
    }
    SnapPoints& last = st().last;
    // Done before the switches are tested, so the history also advances for points entered while
    // snapping is off.
    last.PrevX = last.CurX, last.PrevY = last.CurY;
    last.CurX = x, last.CurY = y;
    if (mdlSystemSettings::Values().SnapSwitch <= 0 || mdlManageCommand::SnapSuppressed)
        return true;

    Vi visible;
    for (int l = 0; l < 256; ++l) {
        QString name;
        bool active = false, vis = false, sel = false;
        if (d.GetLayerNoInfo(l, name, active, vis, sel) && vis)
            visible.push_back(l);
    }
    // Picks at the click with the display locked, then keeps only elements on the visible layers.
    // The mask is cleared before and after, so no earlier mask narrows the result and this one
    // does not linger. x and y must still be the click here, since the pick may run twice.
    auto pick = [&](PwElements& out) {
        int count = 0;
        PwElements found;
        {
            LockGuard lock(c);
            mdlZshSelect::SelectAtPoint({x, x}, {y, y}, count, found, c, 0, 0, 0, -1, 0);
        }
        d.ClearElementMask();
        d.SetElementMask(2, int(visible.size()), visible);
        out = found.MaskedItems();
        d.ClearElementMask();
    };

    Vi temporary;
    // Has to run on each way out once parts have been decomposed, or the temporary pieces would
    // stay in the drawing.
    auto cleanUp = [&] {
        if (!temporary.empty()) {
            d.Delete(int(temporary.size()), temporary);
            c->ReDraw();
        }
    };
    PwElements cands;
    pick(cands);
    if (cands.Count() == 0)
        return true;
    bool anyPart = false;
    for (int i = 0; i < cands.Count(); ++i) {
        const PwElement e = cands.Item(i);
        if (e.Type() != mdlZsh::ElmPart)
            continue;
        int n = 0;
        Vi pieces;
        // The pieces are real elements for a while, which lets the second pick find the lines and
        // arcs within a part. Their numbers are gathered for cleanUp.
        if (mdlZsh::DecomposePartCopy(&d, e.ElmNo(), n, pieces, true))
            temporary.insert(temporary.end(), pieces.begin(), pieces.end());
        anyPart = true;
    }
    if (anyPart) {
        pick(cands);
        if (cands.Count() == 0) {
            cleanUp();
            return true;
        }
    }

    bool found = false;
    double bestX = 0, bestY = 0, bestD = 0;
    short bestKind = -1;
    for (int i = 0; i < cands.Count(); ++i) {
        SnapCandidate sc;
        if (!CollectElementSnapPoints(c, x, y, i, cands, sc, 0, noGuide))
            continue;
        for (int k = 0; k < SnapKindCount; ++k) {
            if (k == SnapFoot || !kindOn(k) || !sc.Found[k])
                continue;
            const double dd = d.Get2PDist(x, y, sc.X[k], sc.Y[k]);
            // The strict comparison keeps the first of equal distances: the earlier candidate, and
            // within one candidate the lower kind index. A midpoint thus wins over an on-element
            // point at the same place.
            if (!found || dd < bestD) {
                found = true;
                bestX = sc.X[k], bestY = sc.Y[k], bestD = dd;
                bestKind = short(k);
            }
        }
    }

    const auto& sys = mdlSystemFile::System();
    const short rubber = mdlZshRubber::CurrentRubberType();
    // Runs after the general search because a hit here replaces its result. The guide runs from
    // the base point to the click, so x and y must not have been moved yet.
    if (!noGuide && sys.AngleMode == 1 && (rubber == 1 || rubber == 8) && c->GetAngleMode() && kindOn(SnapOnElement)) {
        Vd box;
        mdlZsh::GetPickRectangle(&d, x, y, box);
        const double bx = st().baseX, by = st().baseY;
        const Vd guide{bx, by, x, y};
        const double guideAngle = mdlGeometry::GetLineAngle(bx, by, x, y);
        // Starts afresh instead of from bestD: a crossing inside the pick box wins even over a
        // nearer point found above, and only guide crossings compete with each other.
        double bestGuide = 10000;
        auto offer = [&](bool ok, double px, double py, double dd) {
            if (ok && dd < bestGuide && inBox(box, px, py)) {
                bestGuide = dd;
                found = true;
                bestX = px, bestY = py;
                bestKind = SnapOnElement;
            }
        };
        auto segment = [&](double x1, double y1, double x2, double y2) {
            double ga = guideAngle, la = mdlGeometry::GetLineAngle(x1, y1, x2, y2);
            // Parallel lines have no single crossing, so they are left out before the intersection
            // is asked for.
            if (mdlGeometry::IsAngleParallel(ga, la))
                return;
            double px = 0, py = 0, dd = 0;
            const bool ok = GetNearestShapeIntersection(2, guide, 2, {x1, y1, x2, y2}, x, y, px, py, dd, c);
            offer(ok, px, py, dd);
        };
        for (int i = 0; i < cands.Count(); ++i) {
            const PwElement e = cands.Item(i);
            if (!e.IsValid() || isMarker(e))
                continue;
            double px = 0, py = 0, dd = 0;
            switch (e.Type()) {
            case mdlZsh::ElmLine: {
                double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                if (e.GetLineData(x1, y1, x2, y2))
                    segment(x1, y1, x2, y2);
                break;
            }
            case mdlZsh::ElmPoly: {
                // A closed outline repeats its first vertex, so an open one gets no closing
                // segment; each hit is judged as a line's.
                Vd vx, vy;
                if (!polyVertices(e, vx, vy))
                    break;
                const size_t n = vx.size();
                for (size_t k = 0; k + 1 < n; ++k)
                    segment(vx[k], vy[k], vx[k + 1], vy[k + 1]);
                break;
            }
            case mdlZsh::ElmCircle: {
                double cx = 0, cy = 0, r = 0;
                if (e.GetCircleData(cx, cy, r))
                    offer(GetNearestShapeIntersection(2, guide, 3, {cx, cy, r}, x, y, px, py, dd, c), px, py, dd);
                break;
            }
            case mdlZsh::ElmArc: {
                double cx = 0, cy = 0, r = 0, s = 0, en = 0;
                if (e.GetArcData(cx, cy, r, s, en))
                    offer(GetNearestShapeIntersection(2, guide, 4, {cx, cy, r, s, en}, x, y, px, py, dd, c), px, py,
                          dd);
                break;
            }
            case mdlZsh::ElmEllipse: {
                double cx = 0, cy = 0, r1 = 0, r2 = 0, a = 0;
                if (e.GetEllipsData(cx, cy, r1, r2, a))
                    offer(GetNearestShapeIntersection(2, guide, 6, {cx, cy, r1, r2, a}, x, y, px, py, dd, c), px, py,
                          dd);
                break;
            }
            case mdlZsh::ElmEllipseArc: {
                double cx = 0, cy = 0, r1 = 0, r2 = 0, a = 0, s = 0, en = 0;
                if (e.GetEllipsArcData(cx, cy, r1, r2, a, s, en))
                    offer(GetNearestShapeIntersection(2, guide, 7, {cx, cy, r1, r2, a, s, en}, x, y, px, py, dd, c),
                          px, py, dd);
                break;
            }
            default:
                break;
            }
        }
    }

    if (found) {
        // The click is overwritten only now, as all the distances above were measured from it. The
        // stored current point follows, so the next call hands on the snapped position as the
        // previous one.
        x = bestX, y = bestY;
        last.CurX = x, last.CurY = y;
        if (kind)
            *kind = bestKind;
    }
    // Comes last because the candidates may be temporary pieces, which the loops above still read.
    cleanUp();
    return true;
}

// With useSystem -1 the incoming x and y are ignored and overwritten; any other value stores them
// as given. The attributes are pushed and popped around the work so that drawing the mark does not
// change the current ones.
bool SetSnapBasePoint(::Plotweaver* control, double& x, double& y, short useSystem)
{
    ::Plotweaver* c = useControl(control);
    if (!c)
        return false;
    LockGuard lock(c);
    c->Doc().PushAttr();
    const auto& sys = mdlSystemFile::System();
    if (useSystem == -1) {
        x = sys.BaseMode == 0 ? sys.BaseX : 0;
        y = sys.BaseMode == 0 ? sys.BaseY : 0;
    }
    st().baseX = x, st().baseY = y;
    if (useSystem == -1)
        mdlZshRubber::DrawBasePointMark(c, x, y);
    c->Doc().PopAttr();
    return true;
}

void ResetSnapBasePoint(::Plotweaver* control)
{
    // Unlike the other functions, this one does not fall back to the active control: null leaves
    // the base point as it is.
    if (!control)
        return;
    double x = 0, y = 0;
    SetSnapBasePoint(control, x, y, -1);
}

void GetSnapBasePoint(::Plotweaver*, double& x, double& y)
{
    x = st().baseX;
    y = st().baseY;
}

// Mode 2 loads the stored guide point into x and y before SetAngleInfo reads them, so the guide is
// set up again from its old base. If the guide is inactive, the point is still given back but
// angle mode stays off.
bool SetAngleGuide(short mode, double& x, double& y, ::Plotweaver* control)
{
    ::Plotweaver* c = useControl(control);
    if (!c)
        return false;
    State& s = st();
    if (mode == 0)
        s.guideActive = false;
    else if (mode == 1)
        s.guideX = x, s.guideY = y, s.guideActive = true;
    else if (mode == 2)
        x = s.guideX, y = s.guideY;
    // Switched off first in all modes, then on again only if the guide is active and the system's
    // angle mode is not 0.
    c->SetAngleMode(false);
    const auto& sys = mdlSystemFile::System();
    if (mode != 0 && sys.AngleMode != 0 && s.guideActive) {
        c->SetAngleInfo(x, y, sys.BaseAngle, sys.CorrectionAngle);
        c->SetAngleMode(true);
    }
    return true;
}

// Tells whether a guide was set, not whether the control shows it: with the system's angle mode at
// 0 this can be true while the control's mode is off.
bool AngleGuideActive() { return st().guideActive; }

}  // namespace mdlZshSnap
