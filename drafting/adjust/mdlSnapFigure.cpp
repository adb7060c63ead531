#include "mdlSnapFigure.h"

#include "data/mdlZsh2.h"
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwElement.h"

#include <cmath>
#include <functional>
#include <vector>

namespace mdlSnapFigure {
namespace {

constexpr double kFar = 1e8;  // the running best of every scan starts here
constexpr double kDeg = 3.14159265358979323846 / 180;

using SegmentFn = std::function<void(double, double, double, double)>;

// The straight pieces of a component: a line, or each piece of a polyline. The control reports
// the outline of a hatch or fill, and a text's frame, as one polyline.
void forEachSegment(const PwElement& c, const SegmentFn& fn)
{
    if (c.Type() == 2) {
        double x1, y1, x2, y2;
        if (c.GetLineData(x1, y1, x2, y2))
            fn(x1, y1, x2, y2);
        return;
    }
    if (c.Type() != 5)
        return;
    int n = 0;
    std::vector<double> xs, ys;
    if (!c.GetPolyData(n, 0, xs, ys) || n < 2 || !c.GetPolyData(n, n, xs, ys))
        return;
    for (size_t i = 0; i + 1 < xs.size() && i + 1 < ys.size(); ++i)
        fn(xs[i], ys[i], xs[i + 1], ys[i + 1]);
}

// The end of a segment nearer its foot; the start only when strictly nearer.
void nearerEnd(const PwDocument& doc, double x1, double y1, double x2, double y2, double fx, double fy, double& ox,
               double& oy)
{
    const bool start = doc.Get2PDist(fx, fy, x1, y1) < doc.Get2PDist(fx, fy, x2, y2);
    ox = start ? x1 : x2;
    oy = start ? y1 : y2;
}

// An arc counts for a click whose angle lies strictly inside its range.
bool clickInsideArc(const PwDocument& doc, double cx, double cy, double s, double t, double x, double y)
{
    double a = doc.GetVectAngle(x - cx, y - cy);
    if (s > t)
        s -= 360;
    if (a > t)
        a -= 360;
    return s < a && a < t;
}

void arcMiddle(const PwDocument& doc, double cx, double cy, double r, double s, double t, double& ox, double& oy)
{
    if (s > t)
        s -= 360;
    doc.GetAngPos(cx, cy, (s + t) / 2, r, ox, oy);
}

bool textLastPoint(const PwElement& e, double& ox, double& oy)
{
    int n = 0;
    std::vector<double> xs, ys;
    QString text;
    if (!e.GetTextData(n, 0, xs, ys, text) || n <= 0 || !e.GetTextData(n, n, xs, ys, text) || xs.empty() ||
        ys.empty())
        return false;
    ox = xs.back();
    oy = ys.back();
    return true;
}

// A text frame circle is caught within its radius and one and a half cursor sizes.
bool nearCircleFrame(const PwDocument& doc, double cx, double cy, double r, double x, double y)
{
    return doc.Get2PDist(x, y, cx, cy) < r + 1.5 * doc.CursorSize();
}

bool edgeOfText(const PwDocument& doc, const PwElement& e, double x, double y, double& ox, double& oy)
{
    if (!textLastPoint(e, ox, oy))
        return false;
    double best = kFar;
    const PwElements comps = e.CompElements();
    for (int i = 0; i < comps.Count(); ++i) {
        const PwElement c = comps.Item(i);
        if (c.Type() == 3) {
            double cx, cy, r;
            if (c.GetCircleData(cx, cy, r) && nearCircleFrame(doc, cx, cy, r, x, y)) {
                ox = cx;
                oy = cy;
                break;
            }
            continue;
        }
        forEachSegment(c, [&](double x1, double y1, double x2, double y2) {
            double fx, fy;
            const double d = SegmentNearness(doc, x1, y1, x2, y2, x, y, fx, fy);
            if (d < best) {
                best = d;
                nearerEnd(doc, x1, y1, x2, y2, fx, fy, ox, oy);
            }
        });
    }
    return true;
}

bool edgeOfFill(const PwDocument& doc, const PwElement& e, double x, double y, double& ox, double& oy)
{
    ox = x;
    oy = y;
    double best = kFar;
    const PwElements comps = e.CompElements();
    for (int i = 0; i < comps.Count(); ++i)
        forEachSegment(comps.Item(i), [&](double x1, double y1, double x2, double y2) {
            double fx, fy;
            const double d = SegmentNearness(doc, x1, y1, x2, y2, x, y, fx, fy);
            if (d < best) {
                best = d;
                nearerEnd(doc, x1, y1, x2, y2, fx, fy, ox, oy);
            }
        });
    return true;
}

// The middle of a part's nearest line, or of its arc when the click lies inside it, where
// nearer than best.
void nearerMiddle(const PwDocument& doc, const PwElement& c, double x, double y, double& best, double& ox, double& oy)
{
    if (c.Type() == 4) {
        double cx, cy, r, s, t;
        if (!c.GetArcData(cx, cy, r, s, t) || !clickInsideArc(doc, cx, cy, s, t, x, y))
            return;
        const double d = std::abs(doc.Get2PDist(x, y, cx, cy) - r);
        if (d < best) {
            best = d;
            arcMiddle(doc, cx, cy, r, s, t, ox, oy);
        }
        return;
    }
    forEachSegment(c, [&](double x1, double y1, double x2, double y2) {
        double fx, fy;
        const double d = SegmentNearness(doc, x1, y1, x2, y2, x, y, fx, fy);
        if (d < best) {
            best = d;
            ox = (x1 + x2) / 2;
            oy = (y1 + y2) / 2;
        }
    });
}

// The middle of the nearest line or of an arc the click lies inside, over a composite's parts.
bool middleOfComponents(const PwDocument& doc, const PwElement& e, double x, double y, double& ox, double& oy)
{
    double best = kFar;
    const PwElements comps = e.CompElements();
    for (int i = 0; i < comps.Count(); ++i) {
        const PwElement c = comps.Item(i);
        nearerMiddle(doc, c, x, y, best, ox, oy);
    }
    return best < kFar;
}

bool middleOfText(const PwDocument& doc, const PwElement& e, double x, double y, double& ox, double& oy)
{
    if (!textLastPoint(e, ox, oy))
        return false;
    double best = kFar;
    const PwElements comps = e.CompElements();
    for (int i = 0; i < comps.Count(); ++i) {
        const PwElement c = comps.Item(i);
        if (c.Type() == 3) {
            double cx, cy, r;
            if (c.GetCircleData(cx, cy, r) && nearCircleFrame(doc, cx, cy, r, x, y)) {
                QuadrantPoint(doc, cx, cy, r, x, y, ox, oy);
                break;
            }
            continue;
        }
        nearerMiddle(doc, c, x, y, best, ox, oy);
    }
    return true;
}

// The nearest point over a composite's parts (lines by their segment, arcs and circles by the
// ring); the foot or ring point towards r is the candidate. True when a part counted.
bool nearestOfParts(const PwDocument& doc, const PwElement& e, double rx, double ry, double clickX, double clickY,
                    bool onLine, bool circles, double& best, double& ox, double& oy)
{
    const PwElements comps = e.CompElements();
    for (int i = 0; i < comps.Count(); ++i) {
        const PwElement c = comps.Item(i);
        const int t = c.Type();
        if (t == 3 || t == 4) {
            double cx, cy, r, s = 0, f = 0;
            if (t == 3 ? !circles || !c.GetCircleData(cx, cy, r) : !c.GetArcData(cx, cy, r, s, f))
                continue;
            if (t == 4 && onLine && !clickInsideArc(doc, cx, cy, s, f, clickX, clickY))
                continue;
            const double d = std::abs(doc.Get2PDist(rx, ry, cx, cy) - r);
            if (d < best) {
                best = d;
                doc.GetAngPos(cx, cy, doc.GetVectAngle(rx - cx, ry - cy), r, ox, oy);
            }
            continue;
        }
        forEachSegment(c, [&](double x1, double y1, double x2, double y2) {
            double fx, fy;
            const double d = SegmentNearness(doc, x1, y1, x2, y2, rx, ry, fx, fy);
            if (d < best) {
                best = d;
                ox = fx;
                oy = fy;
            }
        });
    }
    return best < kFar;
}

// The control's own end point at the click stands for kinds without a point of their own.
bool controlEdge(const PwDocument& doc, double x, double y, double& ox, double& oy)
{
    ox = x;
    oy = y;
    doc.EdgePoint(true, x, y, ox, oy);
    return true;
}

}  // namespace

double SegmentNearness(const PwDocument& doc, double x1, double y1, double x2, double y2, double x, double y,
                       double& fx, double& fy)
{
    if (doc.GetOnPoint(x1, y1, x2, y2, x, y, fx, fy) == 0)
        return doc.Get2PDist(x, y, fx, fy);
    return std::min(doc.Get2PDist(x, y, x1, y1), doc.Get2PDist(x, y, x2, y2));
}

void QuadrantPoint(const PwDocument& doc, double cx, double cy, double r, double x, double y, double& ox,
                   double& oy)
{
    const double t = doc.GetVectAngle(x - cx, y - cy);
    ox = cx;
    oy = cy;
    if (t >= 45 && t < 135)
        oy = cy + r;
    else if (t >= 135 && t < 225)
        ox = cx - r;
    else if (t >= 225 && t < 315)
        oy = cy - r;
    else
        ox = cx + r;
}

bool EllipseRayPoint(const PwElement& e, double angle, double& ox, double& oy)
{
    double cx, cy, r1, r2, turn;
    if (!e.GetEllipsData(cx, cy, r1, r2, turn) || !(r1 > 0) || !(r2 > 0))
        return false;
    // In the ellipse's own axes the ray meets x²/r1² + y²/r2² = 1 at this distance.
    const double u = (angle - turn) * kDeg;
    const double rho = 1 / std::sqrt(std::pow(std::cos(u) / r1, 2) + std::pow(std::sin(u) / r2, 2));
    ox = cx + rho * std::cos(angle * kDeg);
    oy = cy + rho * std::sin(angle * kDeg);
    return std::isfinite(ox) && std::isfinite(oy);
}

bool EdgeOfFigure(PwDocument& doc, PwElement& e, double x, double y, double& ox, double& oy)
{
    switch (e.Type()) {
    case 9: return mdlZsh2::GetDimensionGeometry(e.ElmNo(), ox, oy, &doc);
    case 11: return edgeOfText(doc, e, x, y, ox, oy);
    case 17: return edgeOfFill(doc, e, x, y, ox, oy);
    default:
        ox = x;
        oy = y;
        return true;
    }
}

bool MiddleOfFigure(PwDocument& doc, PwElement& e, double x, double y, double& ox, double& oy)
{
    switch (e.Type()) {
    case 2: {
        double x1, y1, x2, y2;
        if (!e.GetLineData(x1, y1, x2, y2))
            return false;
        ox = (x1 + x2) / 2;
        oy = (y1 + y2) / 2;
        return true;
    }
    case 3: {
        double cx, cy, r;
        if (!e.GetCircleData(cx, cy, r))
            return false;
        QuadrantPoint(doc, cx, cy, r, x, y, ox, oy);
        return true;
    }
    case 4: {
        double cx, cy, r, s, t;
        if (!e.GetArcData(cx, cy, r, s, t))
            return false;
        if (t < s)
            t += 360;
        doc.GetAngPos(cx, cy, (s + t) / 2, r, ox, oy);
        return true;
    }
    case 5: {
        double best = kFar;
        forEachSegment(e, [&](double x1, double y1, double x2, double y2) {
            double fx, fy;
            const double d = SegmentNearness(doc, x1, y1, x2, y2, x, y, fx, fy);
            if (d < best) {
                best = d;
                ox = (x1 + x2) / 2;
                oy = (y1 + y2) / 2;
            }
        });
        return best < kFar;
    }
    case 6: {
        double cx, cy, r1, r2, turn;
        if (!e.GetEllipsData(cx, cy, r1, r2, turn))
            return false;
        // The click's quadrant picks the axis direction, as for a circle.
        double qx, qy;
        QuadrantPoint(doc, cx, cy, 1, x, y, qx, qy);
        return EllipseRayPoint(e, doc.GetVectAngle(qx - cx, qy - cy), ox, oy);
    }
    case 7: {
        double cx, cy, r1, r2, turn, s, t;
        if (!e.GetEllipsArcData(cx, cy, r1, r2, turn, s, t))
            return false;
        if (t < s)
            t += 360;
        // The control measures an elliptic arc's ends by the ellipse's parameter, so the middle
        // is the point at the middle parameter, which always lies on the arc.
        const double m = (s + t) / 2 * kDeg, a = turn * kDeg;
        const double u = r1 * std::cos(m), v = r2 * std::sin(m);
        ox = cx + u * std::cos(a) - v * std::sin(a);
        oy = cy + u * std::sin(a) + v * std::cos(a);
        return true;
    }
    case 9:
    case 15:
    case 17: return middleOfComponents(doc, e, x, y, ox, oy);
    case 11: return middleOfText(doc, e, x, y, ox, oy);
    default: return controlEdge(doc, x, y, ox, oy);
    }
}

bool NearestPoint(PwDocument& doc, PwElement& e, double rx, double ry, double clickX, double clickY, bool onLine,
                  double& ox, double& oy)
{
    switch (e.Type()) {
    case 2: {
        double x1, y1, x2, y2;
        if (!e.GetLineData(x1, y1, x2, y2))
            return false;
        return doc.GetOnPoint(x1, y1, x2, y2, rx, ry, ox, oy) >= 0;
    }
    case 3:
    case 4: {
        double cx, cy, r, s, t;
        if (!(e.Type() == 3 ? e.GetCircleData(cx, cy, r) : e.GetArcData(cx, cy, r, s, t)))
            return false;
        doc.GetAngPos(cx, cy, doc.GetVectAngle(rx - cx, ry - cy), r, ox, oy);
        return true;
    }
    case 5: {
        // The click chooses the segment whose carrying line passes nearest; r gives the foot.
        double best = kFar, sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0;
        forEachSegment(e, [&](double x1, double y1, double x2, double y2) {
            double fx, fy;
            if (doc.GetOnPoint(x1, y1, x2, y2, clickX, clickY, fx, fy) < 0)
                return;
            const double d = doc.Get2PDist(clickX, clickY, fx, fy);
            if (d < best) {
                best = d;
                sx1 = x1, sy1 = y1, sx2 = x2, sy2 = y2;
            }
        });
        return best < kFar && doc.GetOnPoint(sx1, sy1, sx2, sy2, rx, ry, ox, oy) >= 0;
    }
    case 6:
    case 7: {
        // The guide from the centre towards r is long enough to reach the ellipse; on an
        // elliptic arc the crossing off the arc is still the nearer of the two on the ellipse.
        double cx, cy, r1, r2, turn;
        if (!e.GetEllipsData(cx, cy, r1, r2, turn))
            return false;
        return EllipseRayPoint(e, doc.GetVectAngle(rx - cx, ry - cy), ox, oy);
    }
    case 9:
    case 15:
    case 17: {
        double best = kFar;
        return nearestOfParts(doc, e, rx, ry, clickX, clickY, onLine, false, best, ox, oy);
    }
    case 11: {
        if (!textLastPoint(e, ox, oy))
            return false;
        double best = kFar;
        nearestOfParts(doc, e, rx, ry, clickX, clickY, onLine, true, best, ox, oy);
        return true;
    }
    default: return controlEdge(doc, clickX, clickY, ox, oy);
    }
}

}  // namespace mdlSnapFigure
