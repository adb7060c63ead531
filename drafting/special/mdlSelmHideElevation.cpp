// Crossings on elevation drawings: which of two pipes is drawn in front, and the mark on the
// one that is cut.
#include "mdlSelmHidePipe.h"

#include "core/mdlDrawingHeader.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"

#include <algorithm>
#include <cmath>

namespace mdlSelmHidePipe {

namespace {

// Decides for each crossing on an elevation drawing which pipe is in front, adjusts the drawing
// order of the pipes and draws the marks. MarkElevationCrossings is the driver: for each pipe it
// collects the pipes crossing it, restacks its group against them and then marks them.
// ComparePipeStacking gives the order, by depth in the projection for a riser that reaches above
// the other pipe and by the plan rule IsPipeAbove otherwise. The marking relies on a flag in each
// axis element's user area, which the driver clears as it finishes a pipe.
double level(const mdlSelmPipe::PipeRecord& r) { return r.PipeHeight + r.PipeGL; }
double lowestY(const mdlZsh::ElementGeometry& g) { return std::min(g.Shape.Y[0], g.Shape.Y[1]); }

}  // namespace

// True when pipe b lies deeper than pipe a at the point where their projections meet, so that a is
// in front. False also stands for an unreadable drawing header and for projections that do not
// meet, and the caller cannot tell these cases apart.
bool CompareDepthAtCrossing(::Plotweaver* control, const mdlSelmPipe::PipeRecord& a, const mdlSelmPipe::PipeRecord& b)
{
    mdlDrawingHeader::DrawingInfoRecord h;
    int count = 0, flag = 0;
    if (!control || !mdlDrawingHeader::ReadDrawingHeader(control, h, count, flag))
        return false;
    double a1 = 30, a2 = 150;
    if (h.Projection == 1)
        a1 = 0, a2 = 45;
    else if (h.Projection == 2)
        a1 = h.ProjectionAngle1, a2 = h.ProjectionAngle2;
    const double r1 = a1 * M_PI / 180, r2 = a2 * M_PI / 180;
    struct Proj {
        double x[2], y[2], depth[2];
    };
    // Projects both pipe ends onto the drawing. The plan axes run at the two projection angles,
    // and the height is added to the drawing's Y. With 30 and 150 degrees, plan point (10, 10) at
    // height -1 gives x = 8.66 - 8.66 = 0, depth = 5 + 5 = 10 and y = 9. Depth is kept apart from
    // y because height must not count as distance from the viewer.
    auto project = [&](const mdlSelmPipe::PipeRecord& r) {
        Proj p;
        const double xs[2] = {r.PlanStartX, r.PlanEndX}, ys[2] = {r.PlanStartY, r.PlanEndY};
        // The end height differs from the start height when SlopeFlg is 1; otherwise the pipe is
        // level and EpntHeight is ignored.
        const double zs[2] = {r.PipeHeight + r.PipeGL, (r.SlopeFlg == 1 ? r.EpntHeight : r.PipeHeight) + r.PipeGL};
        for (int i = 0; i < 2; ++i) {
            p.x[i] = xs[i] * std::cos(r1) + ys[i] * std::cos(r2);
            p.depth[i] = xs[i] * std::sin(r1) + ys[i] * std::sin(r2);
            p.y[i] = p.depth[i] + zs[i];
        }
        return p;
    };
    const Proj pa = project(a), pb = project(b);
    PwDocument& d = control->Doc();
    int c1 = 0, c2 = 0;
    std::vector<double> x1(1), y1(1), x2(1), y2(1);
    if (!d.GetIntersectPoint2(mdlZsh::ElmLine, {pa.x[0], pa.y[0], pa.x[1], pa.y[1]}, mdlZsh::ElmLine,
                              {pb.x[0], pb.y[0], pb.x[1], pb.y[1]}, c1, 1, x1, y1, c2, 1, x2, y2))
        return false;
    double cx, cy;
    if (c1 > 0)
        cx = x1[0], cy = y1[0];
    else if (c2 > 0)
        cx = x2[0], cy = y2[0];
    else
        return false;
    auto depthAt = [&](const Proj& p) {
        const double len = d.Get2PDist(p.x[0], p.y[0], p.x[1], p.y[1]);
        // A pipe whose projected ends coincide has no direction to interpolate along, and dividing
        // by its length would fail, so its start depth is used.
        if (!(len > 0))
            return p.depth[0];
        const double t = d.Get2PDist(p.x[0], p.y[0], cx, cy) / len;
        // A distance has no sign, so the dot product tells on which side of the start the crossing
        // lies. With depth running from 0 to 10 over length 100, a crossing 25 along the pipe
        // gives 2.5 and one 25 before the start gives -2.5.
        const double dot = (p.x[1] - p.x[0]) * (cx - p.x[0]) + (p.y[1] - p.y[0]) * (cy - p.y[0]);
        return dot > 0 ? p.depth[0] + (p.depth[1] - p.depth[0]) * t : p.depth[0] - (p.depth[1] - p.depth[0]) * t;
    };
    return depthAt(pb) > depthAt(pa);
}

short ComparePipeStacking(::Plotweaver* control, const CrossingEntry& a, const CrossingEntry& b)
{
    const mdlSelmPipe::PipeRecord &ra = a.Record, &rb = b.Record;
    const double la = level(ra), lb = level(rb);
    const double riseA = ra.SlopeFlg == 1 ? std::abs(ra.EpntHeight - ra.PipeHeight) : 0;
    const double riseB = rb.SlopeFlg == 1 ? rb.EpntHeight - rb.PipeHeight : 0;
    // The projected depth is asked for when both pipes are on one floor, exactly one is a riser
    // and that riser reaches more than 0.1 above the other pipe's level. A riser from -1.0 rising
    // 0.8 ends at -0.2, above -0.6 + 0.1 = -0.5, so depth decides. Comparing start levels alone
    // would put this riser underneath.
    if (ra.FloorNo == rb.FloorNo &&
        ((ra.RiserFlag == 1 && rb.RiserFlag != 1 && la + riseA > lb + 0.1) ||
         (rb.RiserFlag == 1 && ra.RiserFlag != 1 && lb + riseB > la + 0.1)))
        return CompareDepthAtCrossing(control, ra, rb) ? 1 : 0;
    return IsPipeAbove(a.Code, ra, a.Geometry, b.Code, rb, b.Geometry) ? 1 : 0;
}

// Works in two passes per pipe, first the drawing order and then the marks, because a mark is
// placed relative to an axis and the axes must have been restacked by then. Halos wait until all
// pipes are done.
void MarkElevationCrossings(::Plotweaver* control, const std::vector<CrossingEntry>& pipes, short type, double w,
                            double h)
{
    if (!control)
        return;
    PwDocument& d = control->Doc();
    d.ClearSelect();
    d.ClearElementMask();
    d.SetElementMask(2, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    d.SetElementMask(1, 2, {mdlZsh::ElmLine, mdlZsh::ElmArc});
    std::vector<int> halos;
    for (const CrossingEntry& k : pipes) {
        const mdlZsh::ShapeRecord& ks = k.Geometry.Shape;
        d.CrossedSelect(false, k.AxisElement);
        const PwElements sel = d.SelectedElements();
        std::vector<CrossingEntry> crossing;
        for (int i = 0; i < sel.Count(); ++i) {
            const PwElement e = sel.Item(i);
            if (!d.PassesMask(e.ElmNo()))
                continue;
            double fx, fy, gx, gy;
            d.GetOnPointElm(e.ElmNo(), ks.X[0], ks.Y[0], fx, fy);
            d.GetOnPointElm(e.ElmNo(), ks.X[1], ks.Y[1], gx, gy);
            const QString g = e.GetGroupData();
            // An element touching one of this pipe's ends is joined to it, and one without a group
            // cannot be traced to a pipe, so neither counts as a crossing.
            if (d.Get2PDist(ks.X[0], ks.Y[0], fx, fy) <= 0.001 || d.Get2PDist(ks.X[1], ks.Y[1], gx, gy) <= 0.001 ||
                g.isEmpty())
                continue;
            CrossingEntry l;
            l.PipeName = g;
            l.AxisElement = e.ElmNo();
            short t = 0;
            if (!mdlZsh::GetElementAttrRecord(e.ElmNo(), t, l.Geometry, &d))
                continue;
            l.AxisKind = t;
            mdlSelmPipe::ReadPipeGroup(g, l.Code, l.Record, control);
            int c1 = 0, c2 = 0;
            std::vector<double> x(4), y(4), ex(4), ey(4);
            if (!d.GetIntersectPoint(k.AxisElement, e.ElmNo(), c1, 4, x, y, c2, 4, ex, ey) || c1 == 0)
                continue;
            // The first intersection point alone is kept, so each crossing element gets one mark
            // even where it meets the pipe several times.
            l.CrossX[0] = x[0], l.CrossY[0] = y[0];
            l.CrossingCount = 1;
            crossing.push_back(l);
        }
        if (!crossing.empty()) {
            std::vector<int> own = d.ElementsOfGroup(k.PipeName).numbers();
            std::erase_if(own, [&](int n) { return d.ElementByNo(n).Type() == mdlZsh::ElmGroupRecord; });
            std::stable_sort(own.begin(), own.end(), [&](int a, int b) {
                return d.ElementByNo(a).GetZOrder() < d.ElementByNo(b).GetZOrder();
            });
            // Gives 1 when this pipe goes over the other. For types other than 0 the order is
            // turned round, so the pipe judged to be in front is the one that carries the mark.
            auto frontRule = [&](const CrossingEntry& l) {
                const short f = ComparePipeStacking(control, k, l);
                return type == 0 ? f : short(1 - f);
            };
            for (const CrossingEntry& l : crossing) {
                const short dd = frontRule(l);
                const double zk = d.ElementByNo(k.AxisElement).GetZOrder(), zl = d.ElementByNo(l.AxisElement).GetZOrder();
                if (!((dd == 1 && zl < zk) || (dd == 0 && zk < zl)))
                    continue;
                // The reference is the outermost element of the other pipe's group, the lowest
                // order value for dd 1 and the highest for dd 0. The group is thus restacked
                // against the whole other pipe and not just against its axis.
                int ref = l.AxisElement;
                double zr = zl;
                const PwElements other = d.ElementsOfGroup(l.PipeName);
                for (int i = 0; i < other.Count(); ++i) {
                    const PwElement e = other.Item(i);
                    const int t = e.Type();
                    if (t != mdlZsh::ElmLine && t != mdlZsh::ElmArc && t != mdlZsh::ElmPart && t != mdlZsh::ElmPaint)
                        continue;
                    const double z = e.GetZOrder();
                    if ((dd == 1 && z < zr) || (dd == 0 && z > zr))
                        ref = e.ElmNo(), zr = z;
                }
                if (dd == 1)
                    for (auto it = own.rbegin(); it != own.rend(); ++it)
                        d.SetZOrder(*it, ref, 1);
                else
                    for (int n : own)
                        d.SetZOrder(n, ref, 0);
            }
            for (const CrossingEntry& l : crossing) {
                // A flag of 1 means the other pipe's own turn is still to come, and the pair is
                // left for then, so a pair is marked once. With A and B both flagged, A's turn
                // skips B and clears A's flag, and B's turn then draws the mark. The flags have to
                // be set before this method is called.
                if (d.ElementByNo(l.AxisElement).GetUserAreaInt(InSetOffset) == 1)
                    continue;
                const short dd = frontRule(l);
                int hop = 0, halo = 0;
                if (dd == 1) {
                    const int band = DrawCrossingMark(control, type, l.Geometry, l.CrossX[0], l.CrossY[0], w, h,
                                                      l.PipeName, k.PipeName, hop, halo);
                    if (band)
                        d.SetZOrder(band, l.AxisElement, 1);
                } else {
                    const int band = DrawCrossingMark(control, type, k.Geometry, l.CrossX[0], l.CrossY[0], w, h,
                                                      k.PipeName, l.PipeName, hop, halo);
                    if (band)
                        d.SetZOrder(band, k.AxisElement, 1);
                }
                if (hop)
                    d.ElementByNo(hop).ZOrderMove(1);
                if (halo)
                    halos.push_back(halo);
            }
        }
        d.ElementByNo(k.AxisElement).SetUserAreaInt(InSetOffset, 0);
    }
    // Later pipes may still restack the axes, so the halos are placed at the very end, each
    // directly over the axis of the first pipe its record names.
    for (int halo : halos) {
        HiddenPipeRecord r;
        int axis = 0;
        if (ReadHiddenPipeRecord(control, halo, r) && !r.Names.isEmpty() &&
            mdlSelmPipe::GetPipeAxisElement(r.Names[0], axis, control) && axis)
            d.SetZOrder(halo, axis, 1);
    }
    d.ClearElementMask();
}

}  // namespace mdlSelmHidePipe
