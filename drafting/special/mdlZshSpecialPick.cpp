/*
 * Turns a click into a definite point on the piping and draws the arrows beside a picked pipe end.
 * The pick has two stages: connection points, riser bases and floor-reference markers compete by
 * distance to the click, and pipe axes are tried when none of those was offered. To test and
 * measure, it adds temporary lines and points to the drawing, and one clean-up step removes them
 * on both the normal and the exception path. The arrows stay in the drawing between calls, their
 * element numbers held in the shared GuideLines array. The remaining functions answer questions
 * about ends and angles without adding elements.
 */
#include "mdlZshSpecialPick.h"

#include "core/mdlGlobal.h"
#include "data/mdlZsh.h"
#include "data/mdlZshSnap.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemPath.h"
#include "special/mdlSelmPart.h"
#include "special/mdlSelmPartSewer.h"
#include "special/mdlSelmPartWater.h"
#include "special/mdlSelmPipe.h"
#include "special/mdlSelmPipeSewer.h"
#include "special/mdlSelmPipeWater.h"
#include "special/mdlZshSpecialSet.h"

#include <cmath>

namespace mdlZshSpecialPick {

namespace {

::Plotweaver* use(::Plotweaver* c) { return c ? c : mdlGlobal::ActiveDrawingControl(); }

// With found = {A} and A excluded, A is still accepted; with found = {A, B}, A is passed over and
// B remains.
bool skip(const QString& name, const QString& excluded, const QStringList& found)
{
    return !excluded.isEmpty() && found.size() > 1 && name == excluded;
}

// A line gives its ends directly; an arc's are worked out from centre, radius and its two angles,
// the start angle first. Other element types give false, and the coordinates may be used only
// after true.
bool axisEnds(PwDocument& d, int elm, double& x1, double& y1, double& x2, double& y2, bool& arc)
{
    const PwElement e = d.ElementByNo(elm);
    arc = e.Type() == mdlZsh::ElmArc;
    if (e.Type() == mdlZsh::ElmLine)
        return e.GetLineData(x1, y1, x2, y2);
    double cx, cy, r, s, t;
    if (!arc || !e.GetArcData(cx, cy, r, s, t))
        return false;
    d.GetAngPos(cx, cy, s, r, x1, y1);
    d.GetAngPos(cx, cy, t, r, x2, y2);
    return true;
}

// Picks with SelectMode 0 for the call.
template <class F>
auto withSelectMode0(PwDocument& d, F f)
{
    const int keep = d.SelectMode();
    d.SelectMode(0);
    auto r = f();
    d.SelectMode(keep);
    return r;
}

// An axis to test in the second stage. An empty name stands for the temporary axis of a
// fixed-length piece; an axis number below 1 makes the loop pass the candidate over.
struct Candidate {
    QString name;
    int axis = 0;
};

}  // namespace

// x and y serve as the click throughout and are written once at the end, so a pick that finds
// nothing leaves them as they were.
bool PickSpecialElementPoint(double& x, double& y, short& partPoint, short crossing, double lx1, double ly1,
                             double lx2, double ly2, short unused, QString& pipeName, int& markerElm,
                             QString& partName, const QString& excluded)
{
    Q_UNUSED(unused);
    ::Plotweaver* c = mdlGlobal::ActiveDrawingControl();
    partPoint = 0;
    pipeName.clear();
    partName.clear();
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    const bool sewer = mdlSystemPath::WorkKind() == mdlSystemPath::WorkSewer;
    double bx = x, by = y, best = 1e9;
    bool found = false;
    std::vector<int> tempLines;
    int tempPoint = 0;
    d.PushAttr();
    // Balances the PushAttr above, so it has to run on each way out from here on. The temporary
    // elements are checked with IsDeleted first, as some may be gone already; tempPoint is still
    // set only when the pick was interrupted between adding that point and deleting it.
    auto cleanUp = [&] {
        d.ClearElementMask();
        d.PopAttr();
        d.ClearSelect();
        std::vector<int> temps;
        for (int n : tempLines)
            if (n > 0 && !d.IsDeleted(n))
                temps.push_back(n);
        if (tempPoint > 0 && !d.IsDeleted(tempPoint))
            temps.push_back(tempPoint);
        if (!temps.empty())
            d.Delete(int(temps.size()), temps);
        c->ReDraw();
    };
    try {
        // One contest for parts, risers and markers together. An equal distance is refused, so the
        // earlier source keeps its place: offers at 8, 5 and 5 units leave the second one
        // standing. The result tells the caller whether to record the element it came from.
        auto offer = [&](double px, double py) {
            const double dist = d.Get2PDist(px, py, x, y);
            if (dist >= best)
                return false;
            best = dist;
            bx = px, by = py;
            partPoint = -1;
            return true;
        };

        // Parts: their connection points; a fixed-length piece becomes a temporary axis.
        QStringList parts;
        int count = 0;
        // The water search reports failure through its result, and the list is emptied then so
        // that no leftover name enters the loop.
        if (sewer)
            mdlSelmPartSewer::FindSewerPartsAt(c, x, y, false, 0, 0, count, parts);
        else if (!mdlSelmPartWater::FindWaterPartsAt(c, x, y, false, 1, 0, count, parts, true))
            parts.clear();
        for (const QString& p : parts) {
            if (skip(p, excluded, parts))
                continue;
            short code = 0;
            mdlSelmPart::PartRecord rec;
            if (!mdlSelmPart::ReadPartGroup(p, code, rec, c, true, true))
                continue;
            // Slots are indexed by marker number, so the loop below runs up to and including
            // highest and passes over empty slots. A highest below 0 means there is nothing to
            // offer.
            int mc = 0, highest = -1;
            std::vector<int> markers(256, 0);
            const bool got = mdlSelmPart::GetPartMarkerElements(c, p, mc, highest, markers);
            d.ClearElementMask();
            if (!got || highest < 0)
                continue;
            std::vector<std::pair<double, double>> centres;
            for (int i = 0; i <= highest; ++i) {
                double cx, cy, r;
                if (markers[size_t(i)] > 0 && d.ElementByNo(markers[size_t(i)]).GetCircleData(cx, cy, r))
                    centres.push_back({cx, cy});
            }
            // Such a piece is picked along its length like a pipe, so its markers are not offered
            // as points. The line between its first two centres waits in tempLines and is tested
            // only if the first stage yields no point.
            if (mdlZshSpecialSet::IsFixedMainPiece(rec) && centres.size() >= 2) {
                tempLines.push_back(d.AddLine(centres[0].first, centres[0].second, centres[1].first, centres[1].second));
                partName = p;
                continue;
            }
            for (const auto& m : centres)
                if (offer(m.first, m.second))
                    partName = p;
        }

        // Risers: their base points.
        QStringList risers;
        if (sewer)
            mdlSelmPartSewer::FindSewerPartsAt(c, x, y, false, 0, 3, count, risers);
        else if (!mdlSelmPartWater::FindWaterPartsAt(c, x, y, false, 2, 0, count, risers, false))
            risers.clear();
        for (const QString& r : risers) {
            if (skip(r, excluded, risers))
                continue;
            short code = 0;
            mdlSelmPart::RiserRecord rec;
            if (mdlSelmPart::ReadPartPlacement(r, code, rec, c))
                offer(rec.X, rec.Y);
        }

        // Floor-reference markers under the click.
        d.ClearSelect();
        d.ClearElementMask();
        d.SetElementMask(2, 3, {23, 24, 25});
        d.SetElementMask(1, 1, {mdlZsh::ElmCircle});
        // Both corners are the click, which makes this a pick at a point, limited by the two masks
        // above.
        withSelectMode0(d, [&] { return d.MaskedSelect(false, x, y, x, y); });
        const PwElements refs = d.SelectedElements();
        // The numbers are taken out before selection and mask are cleared, so the loop below
        // depends on neither. ReadPartMarker then decides whether a circle counts as a marker.
        std::vector<int> refNos;
        for (int i = 0; i < refs.Count(); ++i)
            refNos.push_back(refs.Item(i).ElmNo());
        d.ClearSelect();
        d.ClearElementMask();
        for (int n : refNos) {
            short index = 0;
            double cx, cy, r;
            if (mdlSelmPart::ReadPartMarker(c, n, index) && d.ElementByNo(n).GetCircleData(cx, cy, r) &&
                offer(cx, cy))
                markerElm = n;
        }
        // One accepted offer closes the pick: pipe axes are not considered afterwards, even if one
        // passes nearer to the click.
        found = partPoint == -1;

        if (!found) {
            QStringList pipes;
            if (sewer)
                mdlSelmPipeSewer::FindSewerPipesAt(c, x, y, 0, 0, 0, count, pipes);
            else if (!mdlSelmPipeWater::FindWaterPipesAt(c, x, y, 0, 0, count, pipes, false, 0, 0, -1, true))
                pipes.clear();
            std::vector<Candidate> cands;
            for (const QString& p : pipes) {
                if (skip(p, excluded, pipes))
                    continue;
                Candidate k{p, 0};
                mdlSelmPipe::GetPipeAxisElement(p, k.axis, c);
                cands.push_back(k);
            }
            // These follow the pipes, and the loop stops at the first candidate that yields a
            // point, so a pipe that answers the click comes before a fixed-length piece.
            for (int n : tempLines)
                cands.push_back({QString(), n});
            double cx = x, cy = y;
            // A snapped crossing replaces the click as the point tested below. Other snap kinds,
            // or a crossing within 0.0005 of the click, leave the click in use.
            if (!cands.empty()) {
                double sx = x, sy = y;
                short kind = 0;
                mdlZshSnap::SnapPoint(sx, sy, false, c, 0, 0, &kind);
                if (kind == mdlZshSnap::SnapCross && d.Get2PDist(sx, sy, x, y) > 0.0005)
                    cx = sx, cy = sy;
            }
            for (size_t i = 0; i < cands.size() && !found; ++i) {
                const Candidate& k = cands[i];
                if (k.axis < 1)
                    continue;
                double x1, y1, x2, y2;
                bool arc = false;
                if (!axisEnds(d, k.axis, x1, y1, x2, y2, arc))
                    continue;
                // Just the end nearer to the test point is tried; at equal distances it is the
                // second one.
                const bool start = d.Get2PDist(x1, y1, cx, cy) < d.Get2PDist(x2, y2, cx, cy);
                const double ex = start ? x1 : x2, ey = start ? y1 : y2;
                // The drawing's own pick decides whether the end was hit: a point is placed on the
                // end, a pick is made at the test point, and the end counts if that point comes
                // back selected. The reach is therefore that of the pick and not a number kept
                // here. tempPoint returns to 0 after the delete so that the clean-up has nothing
                // left to do for it.
                tempPoint = d.AddPoint(ex, ey);
                d.ClearSelect();
                withSelectMode0(d, [&] { return d.Select(false, cx, cy, cx, cy); });
                const bool onEnd = tempPoint > 0 && d.ElementByNo(tempPoint).Selected();
                d.ClearSelect();
                d.Delete(1, {tempPoint});
                tempPoint = 0;
                if (onEnd) {
                    bx = ex, by = ey;
                    found = true;
                    // An arc's end fixes the point but gives no name. A line's name stands unless
                    // another candidate, temporary axes included, has an end less than 0.1 away in
                    // both x and y: with this end at (100, 50), one at (100.05, 50) clears the
                    // name and one at (100.2, 50) does not.
                    if (!arc) {
                        pipeName = k.name;
                        for (size_t j = 0; j < cands.size(); ++j) {
                            double a1, b1, a2, b2;
                            bool a = false;
                            if (j == i || cands[j].axis < 1 || !axisEnds(d, cands[j].axis, a1, b1, a2, b2, a))
                                continue;
                            auto near = [&](double px, double py) {
                                return std::abs(px - ex) < 0.1 && std::abs(py - ey) < 0.1;
                            };
                            if (near(a1, b1) || near(a2, b2))
                                pipeName.clear();
                        }
                    }
                    break;
                }
                // Reached when the nearer end was not hit, so an end takes precedence over the
                // crossing with the given line.
                if (crossing) {
                    short type = 0;
                    mdlZsh::ElementGeometry geo;
                    if (!mdlZsh::GetElementAttrRecord(k.axis, type, geo, &d, false) ||
                        (type != mdlZsh::ElmLine && type != mdlZsh::ElmArc))
                        continue;
                    // The intersection call takes a shape as plain numbers: both ends for a line;
                    // centre, radius and the two angles for an arc.
                    const mdlZsh::ShapeRecord& s = geo.Shape;
                    const std::vector<double> axis =
                        type == mdlZsh::ElmLine ? std::vector<double>{s.X[0], s.Y[0], s.X[1], s.Y[1]}
                                                : std::vector<double>{s.CenterX, s.CenterY, s.Radius, s.StartAngle,
                                                                      s.EndAngle};
                    int n1 = 0, n2 = 0;
                    std::vector<double> xs1, ys1, xs2, ys2;
                    if (!d.GetIntersectPoint2(mdlZsh::ElmLine, {lx1, ly1, lx2, ly2}, type, axis, n1, 1, xs1, ys1, n2,
                                              1, xs2, ys2))
                        continue;
                    // The first solution is preferred to the second. With neither, the next
                    // candidate gets its turn.
                    if (n1 > 0)
                        bx = xs1[0], by = ys1[0];
                    else if (n2 > 0)
                        bx = xs2[0], by = ys2[0];
                    else
                        continue;
                    found = true;
                } else {
                    // Between its ends an axis gives the point on it that belongs to the test
                    // point; a result other than 0 passes the candidate over. pipeName stays empty
                    // here.
                    double fx = 0, fy = 0;
                    if (d.GetOnPointElm(k.axis, cx, cy, fx, fy) == 0) {
                        bx = fx, by = fy;
                        found = true;
                    }
                }
            }
        }
    } catch (const std::exception&) {
        cleanUp();
        return false;
    }
    x = bx, y = by;
    cleanUp();
    return found;
}

// A single set shared by all callers, handed out by reference so that DrawPipeEndArrows can
// replace the numbers in place. They are valid for the drawing the arrows were drawn in.
std::array<int, 6>& GuideLines()
{
    static std::array<int, 6> lines{};
    return lines;
}

// A point that does not match the start within 0.0005 in x and y is treated as the end, wherever
// it lies. For a pipe from (0, 0) to (10, 0), both (10, 0) and (5, 0) give (0, 0) and false.
bool GetPipeOtherEnd(const mdlSelmPipe::PipeRecord& pipe, double x, double y, double& endX, double& endY)
{
    const bool atStart = std::abs(x - pipe.StartX) <= 0.0005 && std::abs(y - pipe.StartY) <= 0.0005;
    endX = atStart ? pipe.EndX : pipe.StartX;
    endY = atStart ? pipe.EndY : pipe.StartY;
    return atStart;
}

// Earlier arrows are removed before the mode is looked at, so a new set replaces the old one. True
// also comes back when nothing is drawn.
bool DrawPipeEndArrows(const mdlSelmPipe::PipeRecord& pipe, double x, double y, short mode, ::Plotweaver* control)
{
    ::Plotweaver* c = use(control);
    if (mdlGlobal::ProgramClosing() || !c)
        return false;
    PwDocument& d = c->Doc();
    d.PushAttr();
    std::vector<int> old;
    for (int& n : GuideLines()) {
        if (n > 0 && !d.IsDeleted(n))
            old.push_back(n);
        // Cleared even for a line already deleted, so a stale number is not tried again.
        n = 0;
    }
    if (!old.empty())
        d.Delete(int(old.size()), old);
    if (mode == -1) {
        double x1, y1, x2, y2;
        c->GetViewArea(x1, y1, x2, y2);
        // A thousandth of the view width keeps the arrows the same size on screen at different
        // zooms: in a view 2000 wide, u is 2 and each shaft is 60 long.
        const double u = (x2 - x1) / 1000;
        double ex, ey;
        GetPipeOtherEnd(pipe, x, y, ex, ey);
        const double a = d.GetVectAngle(ex - x, ey - y);
        // p[0] lies 15u beside the pipe end, p[1] and p[4] 30u from it towards and away from the
        // other end. The rest are barb tips, 15u long and turned 25 degrees off the shaft. Later
        // points build on earlier ones, so the order counts.
        double p[7][2];
        d.GetAngPos(x, y, a - 90, 15 * u, p[0][0], p[0][1]);
        d.GetAngPos(p[0][0], p[0][1], a, 30 * u, p[1][0], p[1][1]);
        d.GetAngPos(p[1][0], p[1][1], a + 155, 15 * u, p[2][0], p[2][1]);
        d.GetAngPos(p[1][0], p[1][1], a - 155, 15 * u, p[3][0], p[3][1]);
        d.GetAngPos(p[0][0], p[0][1], a - 180, 30 * u, p[4][0], p[4][1]);
        d.GetAngPos(p[4][0], p[4][1], a + 25, 15 * u, p[5][0], p[5][1]);
        d.GetAngPos(p[4][0], p[4][1], a - 25, 15 * u, p[6][0], p[6][1]);
        // One coordinate that is not finite drops the whole figure, leaving GuideLines at zeros.
        bool finite = true;
        for (const auto& q : p)
            finite = finite && std::isfinite(q[0]) && std::isfinite(q[1]);
        if (finite) {
            d.LineType(0);
            d.LineColor(28);
            d.LineWidth(1);
            d.LineScale(1.0);  // the solid line's pitch plays no part
            // Index pairs into p: shaft 0-1 with barbs 1-2 and 1-3, then shaft 0-4 with barbs 4-5
            // and 4-6.
            const int from[6] = {0, 1, 1, 0, 4, 4}, to[6] = {1, 2, 3, 4, 5, 6};
            for (int i = 0; i < 6; ++i)
                GuideLines()[size_t(i)] = d.AddLine(p[from[i]][0], p[from[i]][1], p[to[i]][0], p[to[i]][1]);
        }
    }
    d.PopAttr();
    c->ReDraw();
    return true;
}

// Circles are measured to their centre, lines and arcs to the nearer end; other elements keep a
// distance of -1 and do not count. Of two groups equally near, the one earlier in the list is
// returned.
QString FindNearestGroupEnd(int count, const QStringList& groups, double x, double y, ::Plotweaver* control)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return QString();
    PwDocument& d = c->Doc();
    d.PushAttr();
    double best = 10000000;
    QString result;
    const int n = std::min<int>(count, int(groups.size()));
    for (int i = 0; i < n; ++i) {
        const PwElements m = d.ElementsOfGroup(groups[i]);
        for (int k = 0; k < m.Count(); ++k) {
            const PwElement e = m.Item(k);
            double dist = -1;
            if (e.Type() == mdlZsh::ElmLine || e.Type() == mdlZsh::ElmArc) {
                double x1, y1, x2, y2;
                bool arc = false;
                if (axisEnds(d, e.ElmNo(), x1, y1, x2, y2, arc))
                    dist = std::min(d.Get2PDist(x1, y1, x, y), d.Get2PDist(x2, y2, x, y));
            } else if (e.Type() == mdlZsh::ElmCircle) {
                double cx, cy, r;
                if (e.GetCircleData(cx, cy, r))
                    dist = d.Get2PDist(cx, cy, x, y);
            }
            if (dist >= 0 && dist < best) {
                best = dist;
                result = groups[i];
            }
        }
    }
    d.PopAttr();
    c->ReDraw();
    return result;
}

// On a polyline the segment nearest to (x, y) supplies the direction; on a single line the point
// plays no part.
double GetLineAngleAt(int elmNo, double x, double y, ::Plotweaver* control)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return 0;
    PwDocument& d = c->Doc();
    const PwElement e = d.ElementByNo(elmNo);
    double x1, y1, x2, y2;
    if (e.Type() == mdlZsh::ElmLine) {
        if (!e.GetLineData(x1, y1, x2, y2))
            return 0;
    } else if (e.Type() == mdlZsh::ElmPoly) {
        int n = 0;
        std::vector<double> xs, ys;
        // The first call obtains the number of points, the second fetches that many. Fewer than
        // two make no segment.
        if (!e.GetPolyData(n, 0, xs, ys) || n < 2 || !e.GetPolyData(n, n, xs, ys))
            return 0;
        double best = -1;
        for (int i = 0; i + 1 < n; ++i) {
            double fx, fy;
            if (d.GetOnPoint(xs[size_t(i)], ys[size_t(i)], xs[size_t(i) + 1], ys[size_t(i) + 1], x, y, fx, fy) < 0)
                continue;
            const double dist = d.Get2PDist(fx, fy, x, y);
            if (best < 0 || dist < best) {
                best = dist;
                x1 = xs[size_t(i)], y1 = ys[size_t(i)], x2 = xs[size_t(i) + 1], y2 = ys[size_t(i) + 1];
            }
        }
        // x1 to y2 hold a segment only once best has been set, so this test must come before they
        // are used.
        if (best < 0)
            return 0;
    } else {
        return 0;
    }
    // Ordering the ends makes the angle independent of the drawing direction: (10, 5)-(0, 5) is
    // measured as the vector (10, 0). With x equal within 0.0005 the lower y comes first, so (5,
    // 10)-(5, 2) is measured as (0, 8).
    if (std::abs(x1 - x2) < 0.0005) {
        if (y1 > y2)
            std::swap(y1, y2);
    } else if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    return d.GetVectAngle(x2 - x1, y2 - y1);
}

}  // namespace mdlZshSpecialPick
