/*
 * Measures, hit-tests and moves drawing elements whose coordinates sit in a flat list of numbers.
 * Flattening turns an element into polylines, and picking, window and polygon tests run on those,
 * with direct formulas for lines, circles and arcs where they are cheap and exact. The bounding
 * box follows the same split and is what the inside-a-window test relies on. Angles are in
 * degrees, counter-clockwise with y pointing up. Nothing is kept between calls. The checks for a
 * well-formed element and a valid placement only report; the measuring and moving code does not
 * call them itself.
 */
#include "PwGeometry.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace pw::geo {

namespace {

constexpr double kPi = 3.14159265358979323846;
inline double rad(double d) { return d * kPi / 180.0; }
inline double deg(double r) { return r * 180.0 / kPi; }

P ellPoint(double cx, double cy, double r1, double r2, double angDeg, double tDeg)
{
    const double t = rad(tDeg), a = rad(angDeg);
    const double x = r1 * std::cos(t), y = r2 * std::sin(t);
    return {cx + x * std::cos(a) - y * std::sin(a), cy + x * std::sin(a) + y * std::cos(a)};
}

// Steps are at most 5 degrees, and never fewer than 8 in number, so short arcs stay smooth. A full
// turn gives 72 steps, a 20 degree arc gives 8. Both ends are included, so a full turn returns to
// its first point.
void arcPath(Path& p, double cx, double cy, double r1, double r2, double ang, double s, double e, bool full)
{
    const double sw = full ? 360.0 : sweepDeg(s, e);
    const int n = std::max(8, int(std::ceil(sw / 5.0)));
    for (int i = 0; i <= n; ++i)
        p.push_back(ellPoint(cx, cy, r1, r2, ang, s + sw * i / n));
}

// Reads x, y pairs; an unpaired last value is dropped.
Path pointsOf(std::span<const double> g)
{
    Path p;
    for (size_t i = 0; i + 1 < g.size(); i += 2)
        p.push_back({g[i], g[i + 1]});
    return p;
}

// De Casteljau's scheme: for each t, neighbouring control points are blended until one is left.
// The step count grows with the control points, so four of them give 64 steps and 65 points. Fewer
// than two points come back unchanged, which also keeps c.size() - 1 from wrapping.
Path bezierPath(const Path& c)
{
    Path out;
    if (c.size() < 2)
        return c;
    const int n = std::max(16, int(c.size()) * 16);
    std::vector<P> w(c.size());
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        w = c;
        // Working in place is sound because j rises: w[j + 1] still holds the previous level when
        // w[j] is overwritten. Running j downwards would mix levels.
        for (size_t k = c.size() - 1; k > 0; --k)
            for (size_t j = 0; j < k; ++j)
                w[j] = {w[j].x + (w[j + 1].x - w[j].x) * t, w[j].y + (w[j + 1].y - w[j].y) * t};
        out.push_back(w[0]);
    }
    return out;
}

// Catmull-Rom through the points; a closed list (last = first) wraps round.
Path splinePath(const Path& c)
{
    // Two points or fewer define no curve, so the input itself is the path.
    if (c.size() < 3)
        return c;
    const bool closed = std::hypot(c.front().x - c.back().x, c.front().y - c.back().y) < kEps;
    const size_t n = c.size();
    // Supplies the neighbours beyond the ends. In a closed list the last point repeats the first,
    // so the period is one less than the size: for A, B, C, A index -1 gives C and index 4 gives
    // B. An open list repeats its end points instead.
    auto at = [&](long i) -> P {
        if (closed) {
            const long m = long(n) - 1;
            return c[size_t(((i % m) + m) % m)];
        }
        return c[size_t(std::clamp(i, 0L, long(n) - 1))];
    };
    Path out;
    for (size_t i = 0; i + 1 < n; ++i) {
        const P p0 = at(long(i) - 1), p1 = at(long(i)), p2 = at(long(i) + 1), p3 = at(long(i) + 2);
        // Each span stops at t = 15/16, because its end is the first sample of the next span. That
        // leaves the very last point to be added after the loop.
        for (int k = 0; k < 16; ++k) {
            const double t = k / 16.0, t2 = t * t, t3 = t2 * t;
            auto f = [&](double a, double b, double cc, double d) {
                return 0.5 * (2 * b + (-a + cc) * t + (2 * a - 5 * b + 4 * cc - d) * t2 + (-a + 3 * b - 3 * cc + d) * t3);
            };
            out.push_back({f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    out.push_back(c.back());
    return out;
}

// The signs of the cross products tell on which side of one segment the ends of the other lie;
// opposite signs both ways mean a true crossing. The second test adds touching ends and collinear
// overlap, so mere contact counts as crossing too.
bool segsCross(const P& a, const P& b, const P& c, const P& d)
{
    auto cr = [](const P& o, const P& p, const P& q) { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); };
    const double d1 = cr(c, d, a), d2 = cr(c, d, b), d3 = cr(a, b, c), d4 = cr(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    auto onSeg = [](const P& p, const P& q, const P& r) {
        return std::min(p.x, q.x) - kEps <= r.x && r.x <= std::max(p.x, q.x) + kEps &&
               std::min(p.y, q.y) - kEps <= r.y && r.y <= std::max(p.y, q.y) + kEps;
    };
    return (std::fabs(d1) < kEps && onSeg(c, d, a)) || (std::fabs(d2) < kEps && onSeg(c, d, b)) ||
           (std::fabs(d3) < kEps && onSeg(a, b, c)) || (std::fabs(d4) < kEps && onSeg(a, b, d));
}

} // namespace

// The box is widened by kEps on all sides, so points on its border count as inside.
bool inBox(const P& p, const Box& r)
{
    return p.x >= r.x1 - kEps && p.x <= r.x2 + kEps && p.y >= r.y1 - kEps && p.y <= r.y2 + kEps;
}

// Liang-Barsky: the part of a-b inside r as parameters [t0, t1].
bool clipSeg(const P& a, const P& b, const Box& r, double& t0, double& t1)
{
    // Each of the four borders narrows the range. For (0,0) to (10,0) and a box spanning x 2 to 5
    // and y -1 to 1, the left border lifts t0 to 0.2 and the right lowers t1 to 0.5. On a false
    // result t0 and t1 hold no usable range.
    t0 = 0;
    t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - r.x1, r.x2 - a.x, a.y - r.y1, r.y2 - a.y};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this border has no crossing parameter; it is either wholly beyond
        // it or not limited by it. This also avoids a division by zero and lets a zero-length
        // segment be tested as a point.
        if (std::fabs(p[i]) < 1e-15) {
            if (q[i] < 0)
                return false;
        } else {
            const double t = q[i] / p[i];
            if (p[i] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
        }
    }
    return t0 <= t1;
}


bool finite(double v) { return std::isfinite(v); }

// An empty list passes.
bool allFinite(std::span<const double> v)
{
    return std::all_of(v.begin(), v.end(), [](double d) { return std::isfinite(d); });
}

// Brings an angle into 0 up to but not including 360. NaN and infinity become 0.
double normDeg(double a)
{
    if (!std::isfinite(a))
        return 0;
    double r = std::fmod(a, 360.0);
    if (r < 0)
        r += 360.0;
    // A tiny negative remainder plus 360 can round to exactly 360, which would break the range
    // without this step.
    if (r >= 360.0)
        r -= 360.0;
    return r;
}

// Counter-clockwise sweep from start to end: 350 to 10 gives 20. Equal ends mean a full turn, not
// an empty arc, so the result is never 0.
double sweepDeg(double start, double end)
{
    const double s = normDeg(end - start);
    return s < 1e-12 ? 360.0 : s;
}

bool angleOnArc(double a, double start, double end)
{
    const double sw = sweepDeg(start, end);
    const double d = normDeg(a - start);
    // The second test accepts an angle a hair before the start, whose difference wraps to almost
    // 360 instead of almost 0.
    return d <= sw + 1e-7 || d >= 360.0 - 1e-7;
}

// Checks the number and range of an element's values, including holes and nested members. Only
// circles, arcs and ellipses may have an odd count, since they mix a centre with radii and angles.
// Radii must be above zero.
bool wellFormed(const Elm& e)
{
    const size_t n = e.g.size();
    if (!allFinite(e.g) || n % 2 == 1 && e.type != kCircle && e.type != kArc && e.type != kEllipse &&
                               e.type != kEllipseArc)
        return false;
    bool ok = true;
    // The count is tested before g[2] or g[3] is read, so short lists fail without an access past
    // the end. A type not named here is refused, so a new type needs its own case.
    switch (e.type) {
    case kPoint: ok = n == 2; break;
    case kLine: case kBitmap: ok = n == 4; break;
    case kCircle: ok = n == 3 && e.g[2] > 0; break;
    case kArc: ok = n == 5 && e.g[2] > 0; break;
    case kEllipse: ok = n == 5 && e.g[2] > 0 && e.g[3] > 0; break;
    case kEllipseArc: ok = n == 7 && e.g[2] > 0 && e.g[3] > 0; break;
    case kPoly: case kBezier: case kSpline: ok = n >= 4; break;
    case kString: case kText: ok = n >= 2; break;
    case kHatch: case kPaint: ok = n >= 6; break;
    case kDim: case kPart: case kPartDef: case kGroupRec: break;
    default: return false;
    }
    if (!ok || !e.extra)
        return ok;
    const Extra& x = *e.extra;
    if (!allFinite(x.xy2) || !allFinite(x.sc) || x.xy2.size() % 2)
        return false;
    // A hole needs at least three x, y pairs.
    for (const auto& h : x.holes)
        if (h.size() < 6 || h.size() % 2 || !allFinite(h))
            return false;
    for (const Elm& m : x.members)
        if (!wellFormed(m))
            return false;
    return true;
}

bool halfWidth(QChar c)
{
    // The characters code page 932 holds in one byte: ASCII and half-width katakana.
    const char16_t u = c.unicode();
    return u < 0x80 || (u >= 0xFF61 && u <= 0xFF9F);
}

// Half-width characters take half of width2, and pitch2 is added between characters but not after
// the last. Two half-width and one full-width character with width2 4 and pitch2 1 give 2 + 2 + 4
// + 2 = 10.
double lineWidth(const QString& s, const TextAttr& t)
{
    double w = 0;
    for (QChar c : s)
        w += halfWidth(c) ? t.width2 / 2 : t.width2;
    return w + std::max<qsizetype>(0, s.size() - 1) * t.pitch2;
}

// Lays the text out around an anchor at (0, 0), unrotated; textBoxes then turns and moves the
// result. Width and height must be known first, because the anchor position and the line offsets
// both derive from them.
TextLayout textLayout(const Elm& e)
{
    TextLayout out;
    const TextAttr def;
    const TextAttr& t = e.ex().textAttr ? *e.ex().textAttr : def;
    QString s = e.ex().text;
    // The two-character break must be replaced first; otherwise its \n would become a second \r
    // and add an empty line.
    s.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    s.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    const QStringList lines = s.split(QLatin1Char('\r'));
    const double h = t.height2, w = t.width2, pitch = t.pitch2, gap = t.linePitch2;
    const bool vertical = t.dir != 0;
    const double n = double(lines.size());
    qsizetype maxChars = 0;
    double maxWidth = 0;
    for (const QString& l : lines) {
        maxChars = std::max(maxChars, l.size());
        maxWidth = std::max(maxWidth, lineWidth(l, t));
    }
    // In vertical writing each character takes the full height, half-width ones included, so only
    // the count matters.
    auto column = [&](qsizetype chars) { return double(chars) * h + double(std::max<qsizetype>(0, chars - 1)) * pitch; };
    if (!vertical) {
        out.W = maxWidth;
        out.H = n * h + (n - 1) * gap;
    } else {
        out.W = n * w + (n - 1) * gap;
        out.H = column(maxChars);
    }
    // Horizontal: column left/middle/right, row lower/middle/upper. Vertical writing reads the
    // code turned a quarter: the column runs along the reading (top to bottom) and the lower
    // row is the left side, so "lower left" is the visual upper left.
    const int pos = std::clamp(t.position, 0, 8);
    // For a 20 by 8 block and position 5, horizontal text gets column 2 and row 1, so the offset
    // is (-20, -4). Vertical text swaps the roles and gets (-10, 0).
    out.ox = vertical ? -out.W * (pos / 3) / 2.0 : -out.W * (pos % 3) / 2.0;
    out.oy = vertical ? -out.H * (2 - pos % 3) / 2.0 : -out.H * (pos / 3) / 2.0;
    // Lines are set left in the block and from its top; columns from its right.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        TextLayout::Line l;
        l.text = lines[i];
        if (!vertical) {
            l.x0 = out.ox;
            l.x1 = out.ox + lineWidth(lines[i], t);
            l.y1 = out.oy + out.H - double(i) * (h + gap);
            l.y0 = l.y1 - h;
        } else {
            // Columns advance leftwards. With two columns of width 4 and a gap of 1 the block is 9
            // wide, and they start at 5 and 0 from its left edge.
            l.x0 = out.ox + out.W - double(i + 1) * w - double(i) * gap;
            l.x1 = l.x0 + w;
            l.y1 = out.oy + out.H;
            l.y0 = l.y1 - column(lines[i].size());
        }
        out.lines.push_back(std::move(l));
    }
    return out;
}

void textBoxes(const Elm& e, std::vector<Path>& out)
{
    if (e.g.size() < 2)
        return;
    const TextAttr def;
    const TextAttr& t = e.ex().textAttr ? *e.ex().textAttr : def;
    // The anchor is the last point of the list, so a text with a leader is placed at the leader's
    // end.
    const double ax = e.g[e.g.size() - 2], ay = e.g[e.g.size() - 1];
    const double c = std::cos(rad(t.angle)), sn = std::sin(rad(t.angle));
    auto put = [&](double x, double y) -> P { return {ax + x * c - y * sn, ay + x * sn + y * c}; };
    for (const TextLayout::Line& l : textLayout(e).lines)
        out.push_back({put(l.x0, l.y0), put(l.x1, l.y0), put(l.x1, l.y1), put(l.x0, l.y1), put(l.x0, l.y0)});
}

// Appends to out without clearing it, which lets parts collect their members' paths by recursion.
// Paths may be empty or hold a single point, so callers must handle both. The size tests keep
// short lists from being read past their end.
void flatten(const Elm& e, std::vector<Path>& out)
{
    const auto& g = e.g;
    switch (e.type) {
    case kPoint:
        if (g.size() >= 2)
            out.push_back({{g[0], g[1]}});
        break;
    case kLine:
        if (g.size() >= 4)
            out.push_back({{g[0], g[1]}, {g[2], g[3]}});
        break;
    case kCircle:
        if (g.size() >= 3) {
            Path p;
            arcPath(p, g[0], g[1], g[2], g[2], 0, 0, 360, true);
            out.push_back(std::move(p));
        }
        break;
    case kArc:
        if (g.size() >= 5) {
            Path p;
            arcPath(p, g[0], g[1], g[2], g[2], 0, g[3], g[4], false);
            out.push_back(std::move(p));
        }
        break;
    case kEllipse:
        if (g.size() >= 5) {
            Path p;
            arcPath(p, g[0], g[1], g[2], g[3], g[4], 0, 360, true);
            out.push_back(std::move(p));
        }
        break;
    case kEllipseArc:
        if (g.size() >= 7) {
            Path p;
            arcPath(p, g[0], g[1], g[2], g[3], g[4], g[5], g[6], false);
            out.push_back(std::move(p));
        }
        break;
    case kPoly:
        out.push_back(pointsOf(g));
        break;
    case kBezier:
        out.push_back(bezierPath(pointsOf(g)));
        break;
    case kSpline:
        out.push_back(splinePath(pointsOf(g)));
        break;
    case kString:
        textBoxes(e, out);
        break;
    case kText:
        textBoxes(e, out);
        if (e.g.size() >= 4)  // leader
            out.push_back(pointsOf(g));
        break;
    case kDim: {
        Path def = pointsOf(g), dsp = pointsOf(e.ex().xy2);
        // Joins each point in g to the point of the same index in xy2; surplus points on either
        // side get no connecting line.
        for (size_t i = 0; i < def.size() && i < dsp.size(); ++i)
            out.push_back({def[i], dsp[i]});
        // The line runs through the xy2 points when there are at least two, otherwise through the
        // points in g.
        if (dsp.size() >= 2)
            out.push_back(dsp);
        else if (def.size() >= 2)
            out.push_back(def);
        else if (!def.empty())
            out.push_back(def);
        break;
    }
    case kBitmap:
        if (g.size() >= 4)
            out.push_back({{g[0], g[1]}, {g[2], g[1]}, {g[2], g[3]}, {g[0], g[3]}, {g[0], g[1]}});
        break;
    case kHatch:
    case kPaint: {
        Path p = pointsOf(g);
        if (!p.empty() && (p.front().x != p.back().x || p.front().y != p.back().y))
            p.push_back(p.front());
        out.push_back(std::move(p));
        for (const auto& h : e.ex().holes) {
            Path q = pointsOf(h);
            if (!q.empty())
                q.push_back(q.front());
            out.push_back(std::move(q));
        }
        break;
    }
    case kPart:
    case kPartDef:
        for (const Elm& m : e.ex().members)
            flatten(m, out);
        // A part without members still yields its own points, so it can be found and measured.
        if (e.ex().members.empty() && g.size() >= 2)
            out.push_back(pointsOf(g));
        break;
    default:
        break;
    }
}

Box bbox(const Elm& e)
{
    Box b;
    if (e.type == kPartDef || e.type == kGroupRec)
        return b;  // definitions and group records are not drawn, so not indexed
    const auto& g = e.g;
    if (e.type == kCircle && g.size() >= 3) {
        b.add(g[0] - g[2], g[1] - g[2]);
        b.add(g[0] + g[2], g[1] + g[2]);
        return b;
    }
    if ((e.type == kArc && g.size() >= 5) || (e.type == kEllipse && g.size() >= 5) ||
        (e.type == kEllipseArc && g.size() >= 7)) {
        // The ends and every axis extreme that lies on the arc.
        const bool circ = e.type == kArc;
        const double r1 = g[2], r2 = circ ? g[2] : g[3], ang = circ ? 0 : g[4];
        const bool full = e.type == kEllipse;
        const double s = circ ? g[3] : (full ? 0 : g[5]), en = circ ? g[4] : (full ? 360 : g[6]);
        const double a = rad(ang);
        // Parameters where the slope of x, then of y, along the rotated ellipse is zero; the
        // opposite extreme lies 180 degrees further. Without rotation they are 0 and 90.
        const double tx = deg(std::atan2(-r2 * std::sin(a), r1 * std::cos(a)));
        const double ty = deg(std::atan2(r2 * std::cos(a), r1 * std::sin(a)));
        // Only extremes on the arc count. An arc of radius 10 from 45 to 135 reaches its top at
        // 90, so the box goes up to 10 although both ends are at about 7.07.
        for (double t : {tx, tx + 180, ty, ty + 180})
            if (full || angleOnArc(t, s, en)) {
                const P p = ellPoint(g[0], g[1], r1, r2, ang, t);
                b.add(p.x, p.y);
            }
        if (!full) {
            const P p1 = ellPoint(g[0], g[1], r1, r2, ang, s), p2 = ellPoint(g[0], g[1], r1, r2, ang, en);
            b.add(p1.x, p1.y);
            b.add(p2.x, p2.y);
        }
        return b;
    }
    if (e.type == kPoint || e.type == kLine || e.type == kPoly || e.type == kBitmap || e.type == kHatch ||
        e.type == kPaint || e.type == kBezier) {
        for (size_t i = 0; i + 1 < g.size(); i += 2)  // a Bezier curve stays inside its hull
            b.add(g[i], g[i + 1]);
        return b;
    }
    // Splines come this way because the curve can swing outside its points, so a box of the points
    // alone could be too small.
    std::vector<Path> paths;
    flatten(e, paths);
    for (const Path& p : paths)
        for (const P& q : p)
            b.add(q.x, q.y);
    return b;
}

// The projection is clamped to the segment, so beyond an end the distance is to that end. A
// zero-length segment is treated as a point.
double distToSeg(double px, double py, const P& a, const P& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

double distance(const Elm& e, double x, double y)
{
    const auto& g = e.g;
    if (e.type == kLine && g.size() >= 4)
        return distToSeg(x, y, {g[0], g[1]}, {g[2], g[3]});
    if (e.type == kCircle && g.size() >= 3)
        return std::fabs(std::hypot(x - g[0], y - g[1]) - g[2]);
    // Within the sweep the distance is measured radially. Beside it the code falls through to the
    // flattened path, where the ends limit the result.
    if (e.type == kArc && g.size() >= 5) {
        const double a = deg(std::atan2(y - g[1], x - g[0]));
        if (angleOnArc(a, g[3], g[4]))
            return std::fabs(std::hypot(x - g[0], y - g[1]) - g[2]);
    }
    std::vector<Path> paths;
    flatten(e, paths);
    // Stays infinite when the element yields no points, so it can never win as the nearest.
    double best = INFINITY;
    for (const Path& p : paths) {
        if (p.size() == 1)
            best = std::min(best, std::hypot(x - p[0].x, y - p[0].y));
        for (size_t i = 0; i + 1 < p.size(); ++i)
            best = std::min(best, distToSeg(x, y, p[i], p[i + 1]));
    }
    // Filled shapes and texts are also taken from inside.
    if ((e.type == kPaint || e.type == kHatch || e.type == kString || e.type == kText || e.type == kBitmap) &&
        !paths.empty()) {
        for (const Path& p : paths)
            if (p.size() >= 3 && pointInPoly(x, y, p))
                return 0;
    }
    return best;
}

// Even-odd rule: counts the edges crossed by a ray towards larger x. The path need not be closed,
// as the first edge runs from the last point to the first; a repeated closing point does no harm.
// An empty path gives false.
bool pointInPoly(double x, double y, const Path& poly)
{
    bool in = false;
    const size_t n = poly.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const P& a = poly[i];
        const P& b = poly[j];
        // Counting only one end of an edge as above makes a shared corner count once. It also
        // skips horizontal edges, so the division is never by zero.
        if (((a.y > y) != (b.y > y)) && (x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x))
            in = !in;
    }
    return in;
}

bool touchesRect(const Elm& e, const Box& r)
{
    std::vector<Path> paths;
    flatten(e, paths);
    // All outlines are tried first. When the filled-shape test below is reached, no edge meets the
    // window, so it lies wholly on one side of each outline and one corner is enough to decide.
    for (const Path& p : paths) {
        if (p.size() == 1 && inBox(p[0], r))
            return true;
        for (size_t i = 0; i + 1 < p.size(); ++i) {
            double t0, t1;
            if (clipSeg(p[i], p[i + 1], r, t0, t1))
                return true;
        }
    }
    // A window wholly inside a closed filled shape also touches it.
    if (e.type == kPaint || e.type == kHatch)
        for (const Path& p : paths)
            if (p.size() >= 3 && pointInPoly(r.x1, r.y1, p))
                return true;
    return false;
}

bool insideRect(const Elm& e, const Box& r)
{
    const Box b = bbox(e);
    // An element whose box is not valid is never inside.
    return b.valid && b.x1 >= r.x1 - kEps && b.x2 <= r.x2 + kEps && b.y1 >= r.y1 - kEps && b.y2 <= r.y2 + kEps;
}

bool insidePoly(const Elm& e, const Path& poly)
{
    std::vector<Path> paths;
    flatten(e, paths);
    bool any = false;
    for (const Path& p : paths)
        for (const P& q : p) {
            any = true;
            // An empty polygon also ends here, before its front() is read below.
            if (!pointInPoly(q.x, q.y, poly))
                return false;
        }
    if (!any)
        return false;
    Path closed = poly;
    closed.push_back(poly.front());
    // Points inside are not enough with a concave polygon: a segment between two of them can leave
    // through a notch. Contact with the outline counts as crossing, so such an element is refused.
    for (const Path& p : paths)
        for (size_t i = 0; i + 1 < p.size(); ++i)
            for (size_t k = 0; k + 1 < closed.size(); ++k)
                if (segsCross(p[i], p[i + 1], closed[k], closed[k + 1]))
                    return false;
    return true;
}

bool touchesPoly(const Elm& e, const Path& poly)
{
    std::vector<Path> paths;
    flatten(e, paths);
    Path closed = poly;
    // The first point is repeated so that the pairwise loop covers the closing edge as well. The
    // polygon must therefore have at least one point.
    closed.push_back(poly.front());
    for (const Path& p : paths) {
        for (const P& q : p)
            if (pointInPoly(q.x, q.y, poly))
                return true;
        for (size_t i = 0; i + 1 < p.size(); ++i)
            for (size_t k = 0; k + 1 < closed.size(); ++k)
                if (segsCross(p[i], p[i + 1], closed[k], closed[k + 1]))
                    return true;
    }
    return false;
}

// The order is fixed: shift the base point to the origin, mirror, rotate, scale, move to the
// target. With base (1,1), mirror, 90 degrees, scale 2 and target (10,10), the point (3,2) becomes
// (2,-1) after mirroring and ends at (12,14).
P Placement::apply(double x, double y) const
{
    double dx = x - bx, dy = y - by;
    if (rev)
        dy = -dy;
    const double c = std::cos(rad(angle)), s = std::sin(rad(angle));
    return {px + scale * (dx * c - dy * s), py + scale * (dx * s + dy * c)};
}

bool Placement::valid() const
{
    // A scale of zero or less would turn radii into values that wellFormed refuses.
    return finite(bx) && finite(by) && finite(angle) && finite(scale) && finite(px) && finite(py) && scale > 0;
}

namespace {

template <typename V>
void movePoints(V& v, const Placement& t)
{
    for (size_t i = 0; i + 1 < v.size(); i += 2) {
        const P p = t.apply(v[i], v[i + 1]);
        v[i] = p.x;
        v[i + 1] = p.y;
    }
}

// Angles of an arc after the placement; a mirror reverses the direction, so the ends swap.
void moveArcAngles(double& s, double& e, const Placement& t)
{
    // An arc from 0 to 90 becomes 270 to 0, still a sweep of 90. Negating without the swap would
    // describe the remaining 270 degrees.
    if (t.rev) {
        const double ns = -e, ne = -s;
        s = ns;
        e = ne;
    }
    s = normDeg(s + t.angle);
    e = normDeg(e + t.angle);
}

} // namespace

// Changes the element in place, nested members included. Types with radii or angles need their own
// case, because the default treats the list as pure x, y pairs.
void transform(Elm& e, const Placement& t)
{
    auto& g = e.g;
    switch (e.type) {
    case kCircle:
        if (g.size() >= 3) {
            const P c = t.apply(g[0], g[1]);
            g = {c.x, c.y, g[2] * t.scale};
        }
        break;
    case kArc:
        if (g.size() >= 5) {
            const P c = t.apply(g[0], g[1]);
            double s = g[3], en = g[4];
            moveArcAngles(s, en, t);
            g = {c.x, c.y, g[2] * t.scale, s, en};
        }
        break;
    case kEllipse:
    case kEllipseArc:
        if (g.size() >= 5) {
            const P c = t.apply(g[0], g[1]);
            g[0] = c.x;
            g[1] = c.y;
            g[2] *= t.scale;
            g[3] *= t.scale;
            g[4] = normDeg((t.rev ? -g[4] : g[4]) + t.angle);
            // These ends are measured from the ellipse's own axis, which already took the
            // rotation, so t.angle is not added again. Only a mirror changes them.
            if (e.type == kEllipseArc && g.size() >= 7 && t.rev) {
                const double ns = -g[6], ne = -g[5];
                g[5] = normDeg(ns);
                g[6] = normDeg(ne);
            }
        }
        break;
    default:
        movePoints(g, t);
        break;
    }
    if (!e.extra)
        return;
    Extra& x = e.exMut();
    movePoints(x.xy2, t);
    for (auto& h : x.holes)
        movePoints(h, t);
    for (Elm& m : x.members)
        transform(m, t);
    if (x.textAttr) {
        // The attributes are held by shared pointer, so a changed copy is put in place and other
        // holders keep their values.
        auto ta = std::make_shared<TextAttr>(*x.textAttr);
        ta->angle = normDeg((t.rev ? -ta->angle : ta->angle) + t.angle);
        ta->height2 *= t.scale;
        ta->width2 *= t.scale;
        ta->pitch2 *= t.scale;
        ta->linePitch2 *= t.scale;
        x.textAttr = ta;
    }
    if (e.type == kDim) {
        // Radial dimensions keep centre and radius; angle and chamfer dimensions their points.
        if (x.kind % 10 >= 3 && x.kind % 10 <= 5 && x.sc.size() >= 3) {
            const P c = t.apply(x.sc[0], x.sc[1]);
            x.sc[0] = c.x;
            x.sc[1] = c.y;
            x.sc[2] *= t.scale;
        } else {
            movePoints(x.sc, t);
        }
    }
    if (e.type == kPart && x.sc.size() >= 4) {
        x.sc[0] = normDeg((t.rev ? -x.sc[0] : x.sc[0]) + t.angle);
        x.sc[1] *= t.scale;
        x.sc[2] *= t.scale;
        // Mirroring flips the flag, so a second mirror restores it.
        if (t.rev)
            x.sc[3] = x.sc[3] != 0 ? 0 : 1;
    }
    if (e.type == kHatch && x.sc.size() >= 1)
        x.sc[0] = normDeg(x.sc[0] + t.angle);
}

} // namespace pw::geo
