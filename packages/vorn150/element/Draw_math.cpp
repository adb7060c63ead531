/*
 * Supplies plane geometry for the drawing code: rotation, angles, side and crossing tests,
 * rectangles and cubic Bezier curves. For a curve against a line, bezcrossline turns control
 * points into signed distances, bezroots finds their zeros by clipping and halving, and bezpoint
 * maps the parameters back to points. For two curves, crossSegs halves both until they are flat
 * and crosses the chords. The root search passes each result through g_root, which the next root
 * found overwrites, so it must be read straight after a return of 1.
 */
#include "Draw_math.h"

#include "vorn150d/Utild.h"

#include <algorithm>
#include <cmath>

namespace {
double g_root = 0.0;
// Values within this distance of zero count as neither positive nor negative in the end tests of
// bezclipstep.
constexpr double kSignTol = 1e-6;
constexpr int kMaxRoots = 8;
}

double bez_lastroot()
{
    return g_root;
}

QPoint dtopoint(const DPoint& p)
{
    return QPoint(Utild::d_roundi(p.x), Utild::d_roundi(p.y));
}

double dlength(double x1, double y1, double x2, double y2)
{
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double ddistance(double x1, double y1, double x2, double y2)
{
    return dlength(x1, y1, x2, y2);
}

// Both results are computed before either is stored, since each needs the old x and y. A quarter
// turn takes (1, 0) to (0, 1).
void drotate0(double& x, double& y, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    const double nx = x * c - y * s;
    const double ny = x * s + y * c;
    x = nx;
    y = ny;
}

void drotate(double x, double y, double angle, double cx, double cy, double& rx, double& ry)
{
    double dx = x - cx, dy = y - cy;
    drotate0(dx, dy, angle);
    rx = dx + cx;
    ry = dy + cy;
}

DPoint& DPoint::rotateabout(double angle, const DPoint& centre)
{
    // x and y serve as input and output at once; this works because drotate takes its inputs by
    // value.
    drotate(x, y, angle, centre.x, centre.y, x, y);
    return *this;
}

// Direction from the first point to the second, from 0 up to but not including a full turn;
// coinciding points give 0.
double dangle(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1, dy = y2 - y1;
    if (dx == 0 && dy == 0)
        return 0;
    if (dx == 0)
        return dy > 0 ? dQuarter : dThreeQuarter;
    if (dy == 0)
        return dx > 0 ? 0 : dHalf;
    // atan covers only the right half plane, so the quadrant is put back by hand. For (-1, -1) it
    // yields an eighth of a turn, and adding half a turn gives five eighths; (1, -1) yields minus
    // an eighth and becomes seven eighths.
    const double a = std::atan(dy / dx);
    if (dx < 0)
        return a + dHalf;
    if (dy < 0)
        return a + dFull;
    return a;
}

int dside(double x1, double y1, double x2, double y2, double px, double py)
{
    // Full double precision: rounding the coefficients to single precision put points near
    // long edges on the wrong side.
    const double a = y1 - y2, b = x2 - x1, c = x1 * y2 - x2 * y1;
    // Twice the signed area of the triangle. For the line (0, 0) to (10, 0) and the point (0, 1)
    // it is 10, so the result is 1. Zero is tested exactly, without a tolerance.
    const double v = a * px + b * py + c;
    return v == 0 ? 0 : (v < 0 ? -1 : 1);
}

// Tests only where the foot of the perpendicular falls, not how far the point is from the line:
// (5, 7) counts as within (0, 0) to (10, 0). A segment of no length contains nothing.
int dwithinsegment(double px, double py, double ax, double ay, double bx, double by)
{
    const double lx = ax - bx, ly = ay - by;
    const double len2 = lx * lx + ly * ly;
    if (len2 == 0)
        return 0;
    const double t = ((px - bx) * lx + (py - by) * ly) / len2;
    return t >= 0 && t <= 1 ? 1 : 0;
}

int dcross(DPoint& result, double x1, double y1, double x2, double y2, double x3, double y3,
           double x4, double y4, int mode)
{
    const double det = (x3 - x4) * (y1 - y2) - (x1 - x2) * (y3 - y4);
    if (std::fabs(det) < 1e-7)
        return 0;
    // t runs from 0 at point 4 to 1 at point 3. For (0, 0)-(10, 0) against (4, -5)-(4, 5), det is
    // -100 and t is 0.5, which gives (4, 0); s below is then 0.6, counted from point 2.
    const double t = ((x1 - x2) * (y4 - y2) - (x4 - x2) * (y1 - y2)) / det;
    if (mode < 2 && (t < 0 || t > 1))
        return 0;
    result.x = x3 * t + (1 - t) * x4;
    result.y = y3 * t + (1 - t) * y4;
    if (mode != 0)
        return 1;
    const double s = ((x3 - x4) * (y2 - y4) - (x2 - x4) * (y3 - y4)) / (-det);
    return s >= 0 && s <= 1 ? 1 : 0;
}

void polyaddv(Array<DPoint>& list, const DPoint& p)
{
    list.add(p);
}

void drect_frompoints(DRECT& r, const DPoint* points, int count)
{
    // Nothing to read without points.
    if (!points || count <= 0)
        return;
    // Starting from the first point discards the rectangle's old content, which a plain union
    // would keep.
    r.left = r.right = points[0].x;
    r.top = r.bottom = points[0].y;
    for (int i = 1; i < count; ++i)
        r.unite(points[i]);
}

DRECT drect_bounds(const Array<DPoint>& points)
{
    DRECT r;
    // Inverted limits let the first point set all four sides. An empty list returns them
    // unchanged, so callers must handle that case.
    r.left = r.top = 1.7e308;
    r.right = r.bottom = -1.7e308;
    for (int i = 0; i < points.count; ++i)
        r.unite(points[i]);
    return r;
}

// Replaces the rectangle by the upright box of its turned corners, so it can grow: a unit square
// turned by an eighth of a turn becomes about 1.414 wide. Turning back doesn't restore it. A null
// angle counts as 0.
void drect_rotate(DRECT& r, const double* angle, const DPoint& centre)
{
    Array<DPoint> pts;
    const double a = angle ? *angle : 0.0;
    const DPoint corners[5] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom},
                               {r.left, r.bottom}, {r.left, r.top}};
    for (DPoint p : corners)
        pts.add(p.rotateabout(a, centre));
    r = drect_bounds(pts);
}

int drect_disjoint(const DRECT& a, const double* left, const double* top, const double* right,
                   const double* bottom)
{
    // The comparisons are strict, so rectangles that merely touch are not disjoint.
    return (a.right < *left || a.left > *right || a.bottom < *top || a.top > *bottom) ? 1 : 0;
}

int DRECT::outside(const DRECT& r) const
{
    return drect_disjoint(*this, &r.left, &r.top, &r.right, &r.bottom);
}

int DRECT::contains(const DRECT& r) const
{
    return (left <= r.left && right >= r.right && top <= r.top && bottom >= r.bottom) ? 1 : 0;
}

// ---- Bezier ----

DPoint bezpoint(double t, const DPoint& p0, const DPoint& p1, const DPoint& p2, const DPoint& p3)
{
    double x[4] = {p0.x, p1.x, p2.x, p3.x};
    double y[4] = {p0.y, p1.y, p2.y, p3.y};
    // Repeated interpolation in place: each round leaves one value fewer. Going upwards in i is
    // essential, as x[i + 1] must still hold the previous round's value.
    for (int k = 1; k <= 3; ++k)
        for (int i = 0; i <= 3 - k; ++i) {
            x[i] += t * (x[i + 1] - x[i]);
            y[i] += t * (y[i + 1] - y[i]);
        }
    return DPoint(x[0], y[0]);
}

void bezsplit(const double v[4], double left[4], double right[4], double t)
{
    double tri[4][4];
    for (int i = 0; i < 4; ++i)
        tri[0][i] = v[i];
    for (int k = 1; k < 4; ++k)
        for (int i = 0; i < 4 - k; ++i)
            tri[k][i] = tri[k - 1][i] + t * (tri[k - 1][i + 1] - tri[k - 1][i]);
    // The left piece takes the first entry of each row, the right piece the last entries from the
    // bottom row up. For 0, 1, 1, 0 at t = 0.5 they are 0, 0.5, 0.75, 0.75 and 0.75, 0.75, 0.5, 0.
    for (int k = 0; k < 4; ++k) {
        left[k] = tri[k][0];
        right[k] = tri[3 - k][k];
    }
}

DPoint bezhullrange(double scale, const double v[4])
{
    double mn = 3, mx = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if ((v[i] > 0 && v[j] < 0) || (v[i] < 0 && v[j] > 0)) {
                const double x = v[i] / (v[i] - v[j]) * (j - i) + i;
                mn = std::min(mn, x);
                mx = std::max(mx, x);
            }
    return DPoint(mn * scale, mx * scale);
}

// Trims the share t off the start and the share u off the end, in place.
void bezclip(double v[4], double t, double u)
{
    for (int k = 1; k <= 3; ++k)
        for (int i = 0; i <= 3 - k; ++i)
            v[i] += t * (v[i + 1] - v[i]);
    if (u > 0.999999 || 1 - t <= 0)
        return;
    // u is measured on the whole curve but applied to what is left after the first cut: t = 0.25
    // and u = 0.25 leave 0.75, of which a third must go.
    const double s = u / (1 - t);
    for (int k = 1; k <= 3; ++k)
        for (int j = 3; j >= k; --j)
            v[j] += s * (v[j - 1] - v[j]);
}

// Narrows t0..t1 around a root. Returns 1 with the root in g_root, 0 for none, or -1 if the range
// may hold several and must be split. The values are clipped in a local copy, so after -1 the
// caller has to clip its own to the narrowed range.
int bezclipstep(const double values[4], double& t0, double& t1, double scale)
{
    double v[4] = {values[0], values[1], values[2], values[3]};
    for (int step = 0; step < 10; ++step) {
        // Ends on the same side, such as 1, -1, -1, 1, may hide two roots if an inner value lies
        // across; otherwise the hull rules out a crossing.
        if (v[0] > kSignTol && v[3] > kSignTol)
            return (v[1] < -kSignTol || v[2] < -kSignTol) ? -1 : 0;
        if (v[0] < -kSignTol && v[3] < -kSignTol)
            return (v[1] > kSignTol || v[2] > kSignTol) ? -1 : 0;
        const DPoint r = bezhullrange(scale, v);
        const double w = t1 - t0;
        if (r.x > r.y) {
            // No sign change. A curve lying on the line has its root in the middle; one that
            // only touches the line with an end value has it at that end, not in the middle.
            const bool onLine = std::fabs(v[0]) <= kSignTol && std::fabs(v[1]) <= kSignTol
                && std::fabs(v[2]) <= kSignTol && std::fabs(v[3]) <= kSignTol;
            if (onLine)
                g_root = t0 + w / 2;
            else if (std::fabs(v[0]) <= kSignTol)
                g_root = t0;
            else if (std::fabs(v[3]) <= kSignTol)
                g_root = t1;
            else
                return 0;
            t0 = t1 = g_root;
            return 1;
        }
        // Both new limits are computed from the old t0 before it is overwritten.
        const double n0 = t0 + w * r.x;
        const double n1 = t0 + w * r.y;
        t0 = n0;
        t1 = n1;
        if (t1 - t0 < 0.005) {
            g_root = (t0 + t1) / 2;
            return 1;
        }
        // The hull still spans nearly the whole range, so clipping gains nothing and the caller
        // should split.
        if (r.x < 0.02 && r.y > 0.98)
            return -1;
        bezclip(v, r.x, 1 - r.y);
    }
    return 0;
}

namespace {

int subdivide(double v[4], double t0, double t1, int count, double roots[8], double scale, int depth)
{
    double halves[2][4];
    bezsplit(v, halves[0], halves[1], 0.5);
    const double mid = t0 + (t1 - t0) * 0.5;
    const double from[2] = {t0, mid};
    const double to[2] = {mid, t1};
    for (int h = 0; h < 2; ++h) {
        const double a = from[h];
        const double w = to[h] - from[h];
        double a2 = a, b2 = a + w;
        const int r = bezclipstep(halves[h], a2, b2, scale);
        if (r == 1) {
            // A root on the split point is found by both halves: keep it once.
            const bool again = count > 0 && std::fabs(roots[std::min(count, kMaxRoots) - 1] - g_root) < 0.005;
            if (!again) {
                if (count < kMaxRoots)
                    roots[count] = g_root;
                ++count;
            }
        } else if (r == -1 && depth < 64) {   // a tangent root could otherwise split forever
            if (b2 - a2 < 0.98 * w)
                bezclip(halves[h], (a2 - a) / w, 1 - (b2 - a) / w);
            count = subdivide(halves[h], a2, b2, count, roots, scale, depth + 1);
        }
    }
    return std::min(count, kMaxRoots);
}

} // namespace

int bezsubdivide(double v[4], double t0, double t1, int count, double roots[8], double scale)
{
    return subdivide(v, t0, t1, count, roots, scale, 0);
}

// Finds the parameters in 0..1 where the curve with these control values is zero, and returns
// their count, at most 8. v may be clipped on the way, so callers shouldn't reuse it.
int bezroots(double v[4], double roots[8])
{
    double t0 = 0, t1 = 1;
    const double scale = 1.0 / 3.0;
    const int r = bezclipstep(v, t0, t1, scale);
    if (r == 1) {
        roots[0] = g_root;
        return 1;
    }
    if (r == 0)
        return 0;
    if (t1 - t0 < 0.98)
        bezclip(v, t0, 1 - t1);
    return bezsubdivide(v, t0, t1, 0, roots, scale);
}

void bezcrossline(Array<DPoint>& out, double x1, double y1, double x2, double y2,
                  const Array<DPoint>& bez, int mode)
{
    const double L = std::sqrt((y1 - y2) * (y1 - y2) + (x2 - x1) * (x2 - x1));
    if (L == 0)
        return;
    // Dividing by the length makes d a true signed distance. These distances are themselves
    // control values of a cubic, whose zeros are the crossings, and the tolerances of the root
    // search then apply in drawing units.
    const double a = (y1 - y2) / L, b = (x2 - x1) / L, c = -(a * x1 + b * y1);
    // Only points added by this call are checked for duplicates; those already in out are left
    // alone.
    const int first = out.count;
    // Neighbouring pieces share their joint, so 7 points make two pieces, 0 to 3 and 3 to 6. A
    // non-empty list must hold 3n + 1 points, because i + 3 is read.
    for (int i = 0; i < bez.count - 1; i += 3) {
        const DPoint p[4] = {bez[i], bez[i + 1], bez[i + 2], bez[i + 3]};
        double d[4];
        for (int k = 0; k < 4; ++k)
            d[k] = a * p[k].x + b * p[k].y + c;
        double roots[8];
        const int n = bezroots(d, roots);
        for (int r = 0; r < n; ++r) {
            const DPoint q = bezpoint(roots[r], p[0], p[1], p[2], p[3]);
            if (mode != 0 || dwithinsegment(q.x, q.y, x1, y1, x2, y2)) {
                // A crossing at the joint of two pieces is found by both.
                bool seen = false;
                for (int k = first; k < out.count && !seen; ++k)
                    seen = std::fabs(out[k].x - q.x) < 1e-9 && std::fabs(out[k].y - q.y) < 1e-9;
                if (!seen)
                    out.add(q);
            }
        }
    }
}

namespace {

struct Seg {
    DPoint p[4];
};

DRECT segBox(const Seg& s)
{
    DRECT r;
    for (const DPoint& q : s.p)
        r.unite(q);
    return r;
}

void splitSeg(const Seg& s, Seg& l, Seg& r)
{
    double xl[4], xr[4], yl[4], yr[4];
    const double x[4] = {s.p[0].x, s.p[1].x, s.p[2].x, s.p[3].x};
    const double y[4] = {s.p[0].y, s.p[1].y, s.p[2].y, s.p[3].y};
    bezsplit(x, xl, xr, 0.5);
    bezsplit(y, yl, yr, 0.5);
    for (int k = 0; k < 4; ++k) {
        l.p[k] = DPoint(xl[k], yl[k]);
        r.p[k] = DPoint(xr[k], yr[k]);
    }
}

// Deviation of the control points from the chord.
double flatness(const Seg& s)
{
    const double dx = s.p[3].x - s.p[0].x, dy = s.p[3].y - s.p[0].y;
    const double len = std::sqrt(dx * dx + dy * dy);
    double worst = 0;
    for (int k = 1; k <= 2; ++k) {
        const double ex = s.p[k].x - s.p[0].x, ey = s.p[k].y - s.p[0].y;
        const double d = len > 0 ? std::fabs(ex * dy - ey * dx) / len : std::sqrt(ex * ex + ey * ey);
        worst = std::max(worst, d);
    }
    return worst;
}

// Drops pairs whose boxes don't meet, otherwise halves a until it is flat and then b, and crosses
// the chords at the end. The depth limit ends the recursion even if flatness is never reached.
void crossSegs(Array<DPoint>& out, const Seg& a, const Seg& b, double tol, int depth)
{
    const DRECT ra = segBox(a), rb = segBox(b);
    if (ra.outside(rb))
        return;
    const bool flatA = flatness(a) <= tol, flatB = flatness(b) <= tol;
    if ((flatA && flatB) || depth > 48) {
        // The chords are tiny here, so parallel is judged relative to their lengths, not by
        // the absolute tolerance of dcross.
        const double ux = a.p[3].x - a.p[0].x, uy = a.p[3].y - a.p[0].y;
        const double vx = b.p[3].x - b.p[0].x, vy = b.p[3].y - b.p[0].y;
        const double det = ux * vy - uy * vx;
        const double scale = std::sqrt((ux * ux + uy * uy) * (vx * vx + vy * vy));
        if (scale == 0 || std::fabs(det) <= 1e-12 * scale)
            return;
        const double wx = b.p[0].x - a.p[0].x, wy = b.p[0].y - a.p[0].y;
        // s and t are the shares along the chords of a and b. For (0, 0)-(4, 0) and (1, -1)-(1,
        // 3), det is 16 and both are 0.25, which gives (1, 0).
        const double s = (wx * vy - wy * vx) / det;
        const double t = (wx * uy - wy * ux) / det;
        if (s >= 0 && s <= 1 && t >= 0 && t <= 1) {
            const DPoint q(a.p[0].x + s * ux, a.p[0].y + s * uy);
            for (int i = 0; i < out.count; ++i)
                if (std::fabs(out[i].x - q.x) <= tol * 4 && std::fabs(out[i].y - q.y) <= tol * 4)
                    return;   // the same crossing met from two neighbouring pieces
            out.add(q);
        }
        return;
    }
    Seg l, r;
    if (!flatA) {
        splitSeg(a, l, r);
        crossSegs(out, l, b, tol, depth + 1);
        crossSegs(out, r, b, tol, depth + 1);
    } else {
        splitSeg(b, l, r);
        crossSegs(out, a, l, tol, depth + 1);
        crossSegs(out, a, r, tol, depth + 1);
    }
}

} // namespace

void bezcrossbez(Array<DPoint>& out, const Array<DPoint>& a, const Array<DPoint>& b, int)
{
    DRECT all = drect_bounds(a);
    all.unite(drect_bounds(b));
    // The tolerance follows the common size of both curves: at size 1000 it is 1e-6, and crossings
    // within 4e-6 on both axes are merged. The lower bound keeps it above zero when all points
    // coincide.
    const double size = std::max({all.width(), all.height(), 1e-9});
    const double tol = size * 1e-9;
    for (int i = 0; i < a.count - 1; i += 3) {
        const Seg sa{{a[i], a[i + 1], a[i + 2], a[i + 3]}};
        for (int j = 0; j < b.count - 1; j += 3) {
            const Seg sb{{b[j], b[j + 1], b[j + 2], b[j + 3]}};
            crossSegs(out, sa, sb, tol, 0);
        }
    }
}
