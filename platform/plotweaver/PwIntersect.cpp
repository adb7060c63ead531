// Intersections, tangent arcs, areas and window clipping (see PwGeometry.h).
#include "PwGeometry.h"

#include <algorithm>
#include <cmath>

namespace pw::geo {

namespace {

constexpr double kPi = 3.14159265358979323846;
inline double rad(double d) { return d * kPi / 180.0; }
inline double deg(double r) { return r * 180.0 / kPi; }

// A candidate point with whether it lies on each primitive proper and on its extension.
struct Cand {
    P p;
    bool onA, extA, onB, extB;
};

// on means the drawn piece itself, ext the piece or a permitted extension of it; on therefore
// implies ext.
struct Loc {
    bool on, ext;
};

// t runs from 0 at the start to 1 at the end. At t = 1.2 the point is off the segment and counts
// as virtual only if extEnd is set.
Loc segLoc(const Prim& s, double t)
{
    const double tol = 1e-9;
    if (t >= -tol && t <= 1 + tol)
        return {true, true};
    return {false, (t < 0 && s.extStart) || (t > 1 && s.extEnd)};
}

// For an ellipse the angle must be the curve parameter from ellParam, as its start and end are
// compared on that scale.
Loc arcLoc(const Prim& c, double angDeg)
{
    if (c.full)
        return {true, true};
    const double s = c.kind == Prim::Circ ? c.a[3] : c.a[5];
    const double e = c.kind == Prim::Circ ? c.a[4] : c.a[6];
    if (angleOnArc(angDeg, s, e))
        return {true, true};
    return {false, c.extArc};
}

// Parameter of a point on an ellipse primitive, in its own axes.
double ellParam(const Prim& e, const P& p)
{
    const double a = rad(e.a[4]);
    const double dx = p.x - e.a[0], dy = p.y - e.a[1];
    const double x = dx * std::cos(a) + dy * std::sin(a), y = -dx * std::sin(a) + dy * std::cos(a);
    // Dividing by the radii first gives the parameter, not the angle seen from the centre: with
    // radii 4 and 2, the point at parameter 45 is seen at about 26.6 degrees.
    return deg(std::atan2(y / e.a[3], x / e.a[2]));
}

// segT is read for segments only; for the other kinds the caller may pass anything.
Loc locOf(const Prim& q, const P& p, double segT)
{
    if (q.kind == Prim::Seg)
        return segLoc(q, segT);
    if (q.kind == Prim::Circ)
        return arcLoc(q, deg(std::atan2(p.y - q.a[1], p.x - q.a[0])));
    return arcLoc(q, ellParam(q, p));
}

// Projects the point onto the line and gives its place as a fraction of the length, unclamped, so
// values outside 0 to 1 show which end was passed. A segment without length gives 0.
double segParam(const Prim& s, const P& p)
{
    const double dx = s.a[2] - s.a[0], dy = s.a[3] - s.a[1], l2 = dx * dx + dy * dy;
    return l2 > 0 ? ((p.x - s.a[0]) * dx + (p.y - s.a[1]) * dy) / l2 : 0;
}

void lineLine(const Prim& a, const Prim& b, std::vector<P>& out)
{
    const double x1 = a.a[0], y1 = a.a[1], dx1 = a.a[2] - x1, dy1 = a.a[3] - y1;
    const double x2 = b.a[0], y2 = b.a[1], dx2 = b.a[2] - x2, dy2 = b.a[3] - y2;
    // The cross product equals the two lengths times the sine of the angle between them, so
    // comparing it with l makes the parallel test independent of size. Parallel lines give no
    // point, even where they overlap.
    const double den = dx1 * dy2 - dy1 * dx2;
    const double l = std::hypot(dx1, dy1) * std::hypot(dx2, dy2);
    if (l <= 0 || std::fabs(den) < 1e-12 * l)
        return;
    // For (0,0)-(2,0) and (5,-1)-(5,1), den is 4 and t is 2.5, giving (5, 0). That lies past the
    // first segment's end; whether it counts is left to the caller.
    const double t = ((x2 - x1) * dy2 - (y2 - y1) * dx2) / den;
    out.push_back({x1 + t * dx1, y1 + t * dy1});
}

// Infinite line through s against a circle (cx, cy, r).
void lineCircle(const Prim& s, double cx, double cy, double r, std::vector<P>& out)
{
    const double x1 = s.a[0], y1 = s.a[1], dx = s.a[2] - x1, dy = s.a[3] - y1;
    const double A = dx * dx + dy * dy;
    if (A <= 0)
        return;
    // Solves for t where the line meets the circle. For (-10,3)-(10,3) and radius 5 about the
    // origin, A is 400, B is -400, C is 84 and D is 25600, so t is 0.3 and 0.7 and x is -4 and 4.
    const double B = 2 * (dx * (x1 - cx) + dy * (y1 - cy));
    const double C = (x1 - cx) * (x1 - cx) + (y1 - cy) * (y1 - cy) - r * r;
    double D = B * B - 4 * A * C;
    const double tol = 1e-10 * std::max(1.0, B * B);
    if (D < -tol)
        return;
    // A discriminant this close to zero counts as touching and gives one point, so rounding does
    // not split a tangency into two nearly equal points.
    if (D < tol) {
        const double t = -B / (2 * A);
        out.push_back({x1 + t * dx, y1 + t * dy});
        return;
    }
    D = std::sqrt(D);
    for (double t : {(-B - D) / (2 * A), (-B + D) / (2 * A)})
        out.push_back({x1 + t * dx, y1 + t * dy});
}

void circleCircle(double x1, double y1, double r1, double x2, double y2, double r2, std::vector<P>& out)
{
    const double d = std::hypot(x2 - x1, y2 - y1);
    // No points for circles with a common centre, even equal ones, for circles too far apart, or
    // for one lying inside the other. The small allowance keeps touching circles in.
    if (d < kEps || d > r1 + r2 + 1e-9 || d < std::fabs(r1 - r2) - 1e-9)
        return;
    // a is the distance from the first centre to the common chord and h half the chord's length.
    // Radii 5 and 5 with centres (0,0) and (8,0) give a = 4 and h = 3, hence (4,-3) and (4,3).
    const double a = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
    const double h2 = r1 * r1 - a * a;
    // At a tangency rounding can push h2 just below zero, where a square root would give NaN.
    const double h = h2 > 0 ? std::sqrt(h2) : 0;
    const double mx = x1 + a * (x2 - x1) / d, my = y1 + a * (y2 - y1) / d;
    if (h < 1e-9) {
        out.push_back({mx, my});
        return;
    }
    out.push_back({mx + h * (y2 - y1) / d, my - h * (x2 - x1) / d});
    out.push_back({mx - h * (y2 - y1) / d, my + h * (x2 - x1) / d});
}

// Line against ellipse: into the ellipse's unit-circle frame and back.
void lineEllipse(const Prim& s, const Prim& e, std::vector<P>& out)
{
    const double a = rad(e.a[4]), c = std::cos(a), sn = std::sin(a);
    // Turning and scaling keep straight lines straight, so the transformed segment can go to
    // lineCircle against the unit circle and the results be mapped back. The radii must not be
    // zero.
    auto to = [&](double x, double y) -> P {
        const double dx = x - e.a[0], dy = y - e.a[1];
        return {(dx * c + dy * sn) / e.a[2], (-dx * sn + dy * c) / e.a[3]};
    };
    Prim u = s;
    const P p1 = to(s.a[0], s.a[1]), p2 = to(s.a[2], s.a[3]);
    u.a[0] = p1.x;
    u.a[1] = p1.y;
    u.a[2] = p2.x;
    u.a[3] = p2.y;
    std::vector<P> pts;
    lineCircle(u, 0, 0, 1, pts);
    for (const P& p : pts) {
        const double x = p.x * e.a[2], y = p.y * e.a[3];
        out.push_back({e.a[0] + x * c - y * sn, e.a[1] + x * sn + y * c});
    }
}

// Ellipse against a circle or ellipse: sign changes of the other's implicit form along the
// ellipse, refined by bisection.
void ellipseCurve(const Prim& e, const Prim& o, std::vector<P>& out)
{
    auto pt = [&](double t) -> P {
        const double a = rad(e.a[4]), x = e.a[2] * std::cos(t), y = e.a[3] * std::sin(t);
        return {e.a[0] + x * std::cos(a) - y * std::sin(a), e.a[1] + x * std::sin(a) + y * std::cos(a)};
    };
    // Negative inside the other curve, positive outside and zero on it; only the sign and the
    // exact zero are used below.
    auto f = [&](const P& p) {
        if (o.kind == Prim::Circ)
            return std::hypot(p.x - o.a[0], p.y - o.a[1]) - o.a[2];
        const double a = rad(o.a[4]), dx = p.x - o.a[0], dy = p.y - o.a[1];
        const double x = dx * std::cos(a) + dy * std::sin(a), y = -dx * std::sin(a) + dy * std::cos(a);
        return std::hypot(x / o.a[2], y / o.a[3]) - 1.0;
    };
    const int n = 1440;
    double t0 = 0, f0 = f(pt(0));
    for (int i = 1; i <= n; ++i) {
        const double t1 = 2 * kPi * i / n, f1 = f(pt(t1));
        // A root exactly on a sample is reported once: the step that ends on it passes it over and
        // the next one, starting there, adds it. The last sample is the same point as the first.
        if (f0 == 0)
            out.push_back(pt(t0));
        else if ((f0 < 0) != (f1 < 0) && f1 != 0) {
            double lo = t0, hi = t1, flo = f0;
            for (int k = 0; k < 60; ++k) {
                const double m = 0.5 * (lo + hi), fm = f(pt(m));
                if ((fm < 0) == (flo < 0)) {
                    lo = m;
                    flo = fm;
                } else {
                    hi = m;
                }
            }
            out.push_back(pt(0.5 * (lo + hi)));
        }
        t0 = t1;
        f0 = f1;
    }
}

// Here segments count as endless lines and arcs as whole circles or ellipses, so the points may
// lie off the drawn pieces. Callers must filter them, as intersect does with locOf and tangentArcs
// with its touch test.
void candidates(const Prim& a, const Prim& b, std::vector<P>& pts)
{
    using K = Prim::Kind;
    if (a.kind == K::Seg && b.kind == K::Seg)
        lineLine(a, b, pts);
    else if (a.kind == K::Seg && b.kind == K::Circ)
        lineCircle(a, b.a[0], b.a[1], b.a[2], pts);
    else if (a.kind == K::Circ && b.kind == K::Seg)
        lineCircle(b, a.a[0], a.a[1], a.a[2], pts);
    else if (a.kind == K::Circ && b.kind == K::Circ)
        circleCircle(a.a[0], a.a[1], a.a[2], b.a[0], b.a[1], b.a[2], pts);
    else if (a.kind == K::Seg && b.kind == K::Ell)
        lineEllipse(a, b, pts);
    else if (a.kind == K::Ell && b.kind == K::Seg)
        lineEllipse(b, a, pts);
    else if (a.kind == K::Ell)
        ellipseCurve(a, b, pts);
    else
        ellipseCurve(b, a, pts);
}

// The first of several near-equal points is kept. A crossing at a vertex is found on both
// adjoining segments and would otherwise be listed twice.
void addUnique(std::vector<P>& v, const P& p)
{
    for (const P& q : v)
        if (std::hypot(q.x - p.x, q.y - p.y) < 1e-7)
            return;
    v.push_back(p);
}

void segPrims(std::span<const double> g, bool closed, bool ext, std::vector<Prim>& out)
{
    const size_t n = g.size() / 2;
    // out may already hold the pieces of other elements, so the extension flags below must go on
    // the first piece added here.
    const size_t first = out.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        Prim p;
        p.a[0] = g[2 * i];
        p.a[1] = g[2 * i + 1];
        p.a[2] = g[2 * i + 2];
        p.a[3] = g[2 * i + 3];
        // Pieces without length have no direction. Leaving them out also means the extension flags
        // fall on pieces that can be extended.
        if (p.a[0] == p.a[2] && p.a[1] == p.a[3])
            continue;
        out.push_back(p);
    }
    // Adds the closing edge only where the outline does not repeat its first point: three distinct
    // corners give three segments, and so do the same corners with the first repeated at the end.
    if (closed && n >= 3 && (g[0] != g[2 * n - 2] || g[1] != g[2 * n - 1])) {
        Prim p;
        p.a[0] = g[2 * n - 2];
        p.a[1] = g[2 * n - 1];
        p.a[2] = g[0];
        p.a[3] = g[1];
        out.push_back(p);
    }
    if (ext && out.size() > first && !closed) {
        out[first].extStart = true;
        out.back().extEnd = true;
    }
}

} // namespace

// Appends to out without clearing it, so members of a part add to one list. Records with missing
// numbers or radii that are not positive add nothing.
void primitives(const Elm& e, std::vector<Prim>& out)
{
    const auto& g = e.g;
    Prim p;
    switch (e.type) {
    case kLine:
        segPrims(g, false, true, out);
        return;
    case kPoly:
        segPrims(g, false, true, out);
        return;
    case kCircle:
        if (g.size() < 3 || g[2] <= 0)
            return;
        p.kind = Prim::Circ;
        std::copy(g.begin(), g.begin() + 3, p.a);
        p.full = true;
        out.push_back(p);
        return;
    case kArc:
        if (g.size() < 5 || g[2] <= 0)
            return;
        p.kind = Prim::Circ;
        std::copy(g.begin(), g.begin() + 5, p.a);
        p.extArc = true;
        out.push_back(p);
        return;
    case kEllipse:
    case kEllipseArc:
        if (g.size() < 5 || g[2] <= 0 || g[3] <= 0)
            return;
        p.kind = Prim::Ell;
        // An ellipse may carry only five numbers; its start and end then stay 0, which does no
        // harm because full makes arcLoc skip them.
        std::copy(g.begin(), g.begin() + std::min<size_t>(g.size(), 7), p.a);
        p.full = e.type == kEllipse;
        p.extArc = true;
        out.push_back(p);
        return;
    case kHatch:
    case kPaint:
        segPrims(g, true, false, out);
        for (const auto& h : e.ex().holes)
            segPrims(h, true, false, out);
        return;
    case kPart:
    case kPartDef:
        for (const Elm& m : e.ex().members)
            primitives(m, out);
        return;
    default: {
        // Curves, texts, dimensions, bitmaps: their drawn shape, no extensions.
        std::vector<Path> paths;
        flatten(e, paths);
        for (const Path& path : paths) {
            std::vector<double> v;
            for (const P& q : path) {
                v.push_back(q.x);
                v.push_back(q.y);
            }
            segPrims(v, false, false, out);
        }
    }
    }
}

void intersect(const std::vector<Prim>& a, const std::vector<Prim>& b, std::vector<P>& onBoth,
               std::vector<P>& onExt)
{
    std::vector<P> pts;
    for (const Prim& pa : a)
        for (const Prim& pb : b) {
            pts.clear();
            candidates(pa, pb, pts);
            for (const P& p : pts) {
                // Each point is judged against both pieces separately. On both it is a true
                // intersection; if each piece at least reaches it by a permitted extension it is
                // virtual; otherwise it is dropped.
                const Loc la = locOf(pa, p, pa.kind == Prim::Seg ? segParam(pa, p) : 0);
                const Loc lb = locOf(pb, p, pb.kind == Prim::Seg ? segParam(pb, p) : 0);
                if (la.on && lb.on)
                    addUnique(onBoth, p);
                else if (la.ext && lb.ext)
                    addUnique(onExt, p);
            }
        }
    // A point found on one pair of pieces may be virtual for a neighbour piece only.
    std::erase_if(onExt, [&](const P& p) {
        return std::any_of(onBoth.begin(), onBoth.end(),
                           [&](const P& q) { return std::hypot(q.x - p.x, q.y - p.y) < 1e-7; });
    });
}

// False means the input cannot be handled: an ellipse, or a radius that is not positive and
// finite. When no tangent arc exists the result is still true and out gains nothing.
bool tangentArcs(const Prim& a, const Prim& b, double r, bool onlyOnShapes, std::vector<TangentArc>& out)
{
    if (!(r > 0) || !finite(r) || a.kind == Prim::Ell || b.kind == Prim::Ell)
        return false;
    // Offsets of each shape by r; the centres are where the offsets meet.
    auto offsets = [&](const Prim& p) {
        std::vector<Prim> v;
        if (p.kind == Prim::Seg) {
            const double dx = p.a[2] - p.a[0], dy = p.a[3] - p.a[1], l = std::hypot(dx, dy);
            if (l <= 0)
                return v;
            // Shifts the segment by r along its unit normal, once to each side, since a centre may
            // lie on either.
            for (double s : {1.0, -1.0}) {
                Prim q = p;
                q.a[0] += s * r * -dy / l;
                q.a[1] += s * r * dx / l;
                q.a[2] += s * r * -dy / l;
                q.a[3] += s * r * dx / l;
                v.push_back(q);
            }
        } else {
            // A centre lies at the sum of the radii when the circles touch from outside and at
            // their difference when the arc lies inside: radius 5 and r = 2 give 7 and 3.
            for (double rr : {p.a[2] + r, p.a[2] - r}) {
                if (rr <= 1e-12)
                    continue;
                Prim q = p;
                q.a[2] = rr;
                // The offset is taken as a whole circle; whether the tangent point falls on the
                // original arc is decided later by touch.
                q.full = true;
                v.push_back(q);
            }
        }
        return v;
    };
    // The tangent point is the foot of the perpendicular from the centre on a segment, or the
    // point of the circle in the direction of the centre. ok tells whether it lies on the drawn
    // shape, and the point is set even when it lies on an extension.
    auto touch = [&](const Prim& p, const P& c, P& t, bool& ok) {
        if (p.kind == Prim::Seg) {
            const double u = segParam(p, c);
            t = {p.a[0] + u * (p.a[2] - p.a[0]), p.a[1] + u * (p.a[3] - p.a[1])};
            ok = u >= -1e-9 && u <= 1 + 1e-9;
        } else {
            const double d = std::hypot(c.x - p.a[0], c.y - p.a[1]);
            if (d < kEps) {
                ok = false;
                return;
            }
            t = {p.a[0] + p.a[2] * (c.x - p.a[0]) / d, p.a[1] + p.a[2] * (c.y - p.a[1]) / d};
            ok = p.full || angleOnArc(deg(std::atan2(t.y - p.a[1], t.x - p.a[0])), p.a[3], p.a[4]);
        }
    };
    std::vector<P> centres;
    for (const Prim& oa : offsets(a))
        for (const Prim& ob : offsets(b)) {
            std::vector<P> pts;
            candidates(oa, ob, pts);
            for (const P& p : pts)
                addUnique(centres, p);
        }
    for (const P& c : centres) {
        P t1, t2;
        bool ok1 = false, ok2 = false;
        touch(a, c, t1, ok1);
        touch(b, c, t2, ok2);
        if (onlyOnShapes && !(ok1 && ok2))
            continue;
        if (a.kind != Prim::Seg && std::hypot(c.x - a.a[0], c.y - a.a[1]) < kEps)
            continue;
        double s = normDeg(deg(std::atan2(t1.y - c.y, t1.x - c.x)));
        double e = normDeg(deg(std::atan2(t2.y - c.y, t2.x - c.x)));
        // The arc runs the short way round, counter-clockwise from start to end.
        if (sweepDeg(s, e) > 180.0)
            std::swap(s, e);
        out.push_back({c.x, c.y, s, e});
    }
    return true;
}

// Half the sum of cross products of neighbouring points. The index wraps round, so an open path is
// closed implicitly and a repeated last point adds nothing. The corners (0,0), (2,0), (2,1), (0,1)
// sum to 4 and give 2.
double polyArea(const Path& p)
{
    double a = 0;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const P& u = p[i];
        const P& v = p[(i + 1) % n];
        a += u.x * v.y - v.x * u.y;
    }
    return a / 2;
}

bool closedArea(const Elm& e, double& area)
{
    const auto& g = e.g;
    switch (e.type) {
    case kCircle:
        if (g.size() < 3)
            return false;
        area = kPi * g[2] * g[2];
        return true;
    case kEllipse:
        if (g.size() < 5)
            return false;
        area = kPi * g[2] * g[3];
        return true;
    case kPoly:
    case kSpline:
    case kBezier: {
        std::vector<Path> paths;
        flatten(e, paths);
        if (paths.empty() || paths[0].size() < 3)
            return false;
        // The outline is not tested for closure: polyArea joins the last point to the first, so an
        // open polyline yields the area cut off by that chord.
        area = std::fabs(polyArea(paths[0]));
        return true;
    }
    case kHatch:
    case kPaint: {
        std::vector<Path> paths;
        flatten(e, paths);
        if (paths.empty() || paths[0].size() < 3)
            return false;
        area = std::fabs(polyArea(paths[0]));
        // Paths after the first are subtracted by absolute area, so the direction in which they
        // run does not matter: an outline of 10 with a hole of 2 leaves 8.
        for (size_t i = 1; i < paths.size(); ++i)
            area -= std::fabs(polyArea(paths[i]));
        return true;
    }
    default:
        return false;
    }
}

// Joins pieces greedily: each round appends the unused piece with an end nearest to the loop's
// current end. There is no limit on the gap, shared end points appear twice, and the quadratic
// search suits short lists.
Path chainLoop(const std::vector<Path>& pieces)
{
    Path loop;
    std::vector<bool> used(pieces.size(), false);
    for (size_t k = 0; k < pieces.size(); ++k) {
        size_t best = pieces.size();
        bool flip = false;
        double bd = INFINITY;
        for (size_t i = 0; i < pieces.size(); ++i) {
            // Empty pieces must be passed over, since front() and back() on them are undefined. If
            // only such pieces remain, best stays out of range and the loop ends.
            if (used[i] || pieces[i].empty())
                continue;
            if (loop.empty()) {
                best = i;
                break;
            }
            const P& end = loop.back();
            const double d1 = std::hypot(pieces[i].front().x - end.x, pieces[i].front().y - end.y);
            const double d2 = std::hypot(pieces[i].back().x - end.x, pieces[i].back().y - end.y);
            if (d1 < bd) {
                bd = d1;
                best = i;
                flip = false;
            }
            // A strict comparison means a tie keeps the piece's own direction; it is reversed only
            // if its last point is truly nearer.
            if (d2 < bd) {
                bd = d2;
                best = i;
                flip = true;
            }
        }
        if (best == pieces.size())
            break;
        used[best] = true;
        Path p = pieces[best];
        if (flip)
            std::reverse(p.begin(), p.end());
        // The first piece may run either way: turn it towards the rest.
        if (loop.empty() && pieces.size() > 1) {
            double dFront = INFINITY, dBack = INFINITY;
            for (size_t i = 0; i < pieces.size(); ++i) {
                if (i == best || pieces[i].empty())
                    continue;
                for (const P& q : {pieces[i].front(), pieces[i].back()}) {
                    dFront = std::min(dFront, std::hypot(q.x - p.front().x, q.y - p.front().y));
                    dBack = std::min(dBack, std::hypot(q.x - p.back().x, q.y - p.back().y));
                }
            }
            // If the first piece runs (0,0)-(5,0) and the other starts at (0,0), dFront is 0 and
            // dBack is 5. Reversing makes the loop end at (0,0), where the other piece can join.
            if (dFront < dBack)
                std::reverse(p.begin(), p.end());
        }
        loop.insert(loop.end(), p.begin(), p.end());
    }
    return loop;
}

bool centroid(const Elm& e, double& x, double& y)
{
    const auto& g = e.g;
    if ((e.type == kCircle || e.type == kEllipse) && g.size() >= 2) {
        x = g[0];
        y = g[1];
        return true;
    }
    std::vector<Path> paths;
    flatten(e, paths);
    if (paths.empty() || paths[0].empty())
        return false;
    const Path& p = paths[0];
    const bool closed = p.size() >= 4 && std::hypot(p.front().x - p.back().x, p.front().y - p.back().y) < 1e-9;
    const double a = polyArea(p);
    // Fills count as closed even without a repeated last point. An outline with almost no area
    // drops to the length-based centre below, which avoids dividing by nearly zero.
    if ((closed || e.type == kHatch || e.type == kPaint) && std::fabs(a) > 1e-12) {
        double cx = 0, cy = 0;
        for (size_t i = 0; i < p.size(); ++i) {
            const P& u = p[i];
            const P& v = p[(i + 1) % p.size()];
            // The products carry the sign of the path's direction and so does a, so the signs
            // cancel and both directions give the same centre.
            const double c = u.x * v.y - v.x * u.y;
            cx += (u.x + v.x) * c;
            cy += (u.y + v.y) * c;
        }
        x = cx / (6 * a);
        y = cy / (6 * a);
        return true;
    }
    // Open figures: the centre of their length.
    double len = 0, sx = 0, sy = 0;
    for (const Path& q : paths)
        for (size_t i = 0; i + 1 < q.size(); ++i) {
            const double l = std::hypot(q[i + 1].x - q[i].x, q[i + 1].y - q[i].y);
            len += l;
            sx += l * (q[i].x + q[i + 1].x) / 2;
            sy += l * (q[i].y + q[i + 1].y) / 2;
        }
    // With no length at all the points coincide or there is just one, so the first one serves as
    // the centre.
    if (len <= 0) {
        x = p[0].x;
        y = p[0].y;
        return true;
    }
    x = sx / len;
    y = sy / len;
    return true;
}

namespace {

// The copy keeps the source's attributes while the number is cleared and type and geometry are
// replaced, as a cut circle becomes an arc.
Elm piece(const Elm& src, int type, std::vector<double> g)
{
    Elm e = src;
    e.no = 0;
    e.type = type;
    e.g = std::move(g);
    return e;
}

// Parameter ranges of a circle or ellipse that lie inside the window, by sampling then
// bisection of each crossing.
void arcRanges(const Elm& e, const Box& r, double s, double sw, std::vector<std::pair<double, double>>& out)
{
    const auto& g = e.g;
    const bool circ = e.type == kCircle || e.type == kArc;
    auto pt = [&](double t) {
        const double r1 = g[2], r2 = circ ? g[2] : g[3], ang = circ ? 0 : rad(g[4]);
        const double x = r1 * std::cos(rad(t)), y = r2 * std::sin(rad(t));
        return P{g[0] + x * std::cos(ang) - y * std::sin(ang), g[1] + x * std::sin(ang) + y * std::cos(ang)};
    };
    auto in = [&](double t) {
        const P p = pt(t);
        return p.x >= r.x1 && p.x <= r.x2 && p.y >= r.y1 && p.y <= r.y2;
    };
    // lo stays on the side it started on and hi on the other, so the same code finds both entering
    // and leaving crossings. It needs one end inside and one outside.
    auto edge = [&](double lo, double hi) {
        const bool inLo = in(lo);
        for (int k = 0; k < 50; ++k) {
            const double m = 0.5 * (lo + hi);
            if (in(m) == inLo)
                lo = m;
            else
                hi = m;
        }
        return 0.5 * (lo + hi);
    };
    const int n = 720;
    // NaN stands for being outside the window at the moment; a number is the angle at which the
    // current range began.
    double start = in(s) ? s : NAN;
    for (int i = 1; i <= n; ++i) {
        const double t0 = s + sw * (i - 1) / n, t1 = s + sw * i / n;
        const bool a = in(t0), b = in(t1);
        if (!a && b)
            start = edge(t0, t1);
        else if (a && !b) {
            out.push_back({start, edge(t0, t1)});
            start = NAN;
        }
    }
    // The figure ended while still inside, so the last range closes at its end. Angles here run on
    // past 360 and are only brought back by the caller.
    if (!std::isnan(start))
        out.push_back({start, s + sw});
}

} // namespace

void clipToRect(const Elm& e, const Box& r, std::vector<Elm>& out)
{
    const auto& g = e.g;
    switch (e.type) {
    case kLine:
    case kPoly:
    case kBezier:
    case kSpline: {
        Path p;
        if (e.type == kBezier || e.type == kSpline) {
            std::vector<Path> ps;
            flatten(e, ps);
            if (!ps.empty())
                p = ps[0];
        } else {
            for (size_t i = 0; i + 1 < g.size(); i += 2)
                p.push_back({g[i], g[i + 1]});
        }
        // An element wholly inside is passed on unchanged, so curves keep their type. One that is
        // cut comes out as lines and polylines, because it was flattened first.
        if (insideRect(e, r)) {
            out.push_back(e);
            return;
        }
        std::vector<double> cur;
        // cur holds x, y pairs of the run being built. Four numbers make a line and more a
        // polyline; a lone point is discarded.
        auto flush = [&]() {
            if (cur.size() >= 4)
                out.push_back(piece(e, cur.size() == 4 ? kLine : kPoly, cur));
            cur.clear();
        };
        for (size_t i = 0; i + 1 < p.size(); ++i) {
            double t0, t1;
            if (!clipSeg(p[i], p[i + 1], r, t0, t1)) {
                flush();
                continue;
            }
            const P a{p[i].x + t0 * (p[i + 1].x - p[i].x), p[i].y + t0 * (p[i + 1].y - p[i].y)};
            const P b{p[i].x + t1 * (p[i + 1].x - p[i].x), p[i].y + t1 * (p[i + 1].y - p[i].y)};
            // A run goes on only if this segment is inside from its very start and begins where
            // the last one ended; otherwise it re-enters the window and needs a new piece.
            if (!cur.empty() && (t0 > 1e-12 || std::hypot(cur[cur.size() - 2] - a.x, cur.back() - a.y) > 1e-9))
                flush();
            if (cur.empty()) {
                cur.push_back(a.x);
                cur.push_back(a.y);
            }
            cur.push_back(b.x);
            cur.push_back(b.y);
            // The segment leaves the window before its end, so the run stops here. In a window
            // from 0 to 10, the path (-5,5), (5,5), (5,15) gives one polyline (0,5), (5,5),
            // (5,10).
            if (t1 < 1 - 1e-12)
                flush();
        }
        flush();
        return;
    }
    case kCircle:
    case kArc:
    case kEllipse:
    case kEllipseArc: {
        if (insideRect(e, r)) {
            out.push_back(e);
            return;
        }
        const bool circ = e.type == kCircle || e.type == kArc;
        double s = 0, sw = 360;
        if (e.type == kArc) {
            s = g[3];
            sw = sweepDeg(g[3], g[4]);
        } else if (e.type == kEllipseArc) {
            s = g[5];
            sw = sweepDeg(g[5], g[6]);
        }
        std::vector<std::pair<double, double>> ranges;
        arcRanges(e, r, s, sw, ranges);
        // A full figure cut open at its start joins its first and last range.
        if ((e.type == kCircle || e.type == kEllipse) && ranges.size() >= 2 &&
            std::fabs(ranges.front().first - s) < 1e-9 && std::fabs(ranges.back().second - (s + sw)) < 1e-9) {
            // A circle inside the window over 0 to 30 and 330 to 360 would come out as two arcs.
            // Taking 360 from the last start gives -30 to 30, which normDeg turns into one arc
            // from 330 to 30.
            ranges.front().first = ranges.back().first - 360.0;
            ranges.pop_back();
        }
        for (const auto& [a, b] : ranges) {
            // Ranges of almost no width come from a mere touch; their start and end could fall
            // together, which sweepDeg reads as a full turn.
            if (b - a < 1e-9)
                continue;
            if (circ)
                out.push_back(piece(e, kArc, {g[0], g[1], g[2], normDeg(a), normDeg(b)}));
            else
                out.push_back(piece(e, kEllipseArc, {g[0], g[1], g[2], g[3], g[4], normDeg(a), normDeg(b)}));
        }
        return;
    }
    case kPoint:
        if (g.size() >= 2 && inBox({g[0], g[1]}, r))
            out.push_back(e);
        return;
    default:
        // Texts, dimensions, parts, fills, bitmaps are not cut: taken whole when inside.
        if (insideRect(e, r))
            out.push_back(e);
        return;
    }
}

} // namespace pw::geo
