/*
 * Cuts elements along a closed border, clips curves to a window, joins touching lines into
 * polylines and breaks marked line type figures into plain lines. Cutting finds where an element
 * meets the border, tests the middle of each stretch for inside or outside, and has Cutter redraw
 * the wanted stretches; curves are split at their outline points instead. New elements take the
 * document's current attributes, so the source element's attributes are applied before drawing,
 * between PushAttr and PopAttr. The explode mark in the user area ties the steps together: cutting
 * and joining pass it on, and ExplodeMarkedFigureLines works only on elements that carry it.
 */
#include "mdlEditCommonElm.h"

#include "core/mdlGlobal.h"
#include "mdlZsh.h"
#include "mdlGeometry.h"
#include "mdlUniqueSetLine.h"
#include "mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace mdlEditCommonElm {

namespace {

constexpr double kPi = 3.14159265358979;
// Multiplying by it turns degrees into radians, and dividing by it turns radians into degrees.
constexpr double kDeg = kPi / 180.0;

::Plotweaver* use(::Plotweaver* c) { return c ? c : mdlGlobal::ActiveDrawingControl(); }

struct Pt {
    double x = 0, y = 0;
};

// The closed border the cut works against.
struct Border {
    std::vector<double> xs, ys;  // N vertices, not repeated at the end
    int n() const { return int(xs.size()); }
};

bool inside(PwDocument& d, const Border& b, double x, double y) { return d.PointInPoly(x, y, b.n(), b.xs, b.ys); }

// The parameters (0 … 1 along a-b) at which the segment meets the border's edges, sorted.
std::vector<double> segmentCrossings(const Border& b, Pt a, Pt c)
{
    std::vector<double> ts;
    const int n = b.n();
    for (int i = 0; i < n; ++i) {
        const Pt p{b.xs[size_t(i)], b.ys[size_t(i)]}, q{b.xs[size_t((i + 1) % n)], b.ys[size_t((i + 1) % n)]};
        const double rx = c.x - a.x, ry = c.y - a.y, sx = q.x - p.x, sy = q.y - p.y;
        // The cross product of the two directions, near zero for parallel lines. For the segment
        // (0,0)-(10,0) and the edge (4,-5)-(4,5) it is 100, giving t = 40/100 = 0.4 along the
        // segment and u = 50/100 = 0.5 along the edge. An edge that the segment runs along is
        // skipped; the neighbouring edges give the crossings at its ends.
        const double den = rx * sy - ry * sx;
        if (std::abs(den) < 1e-12)
            continue;
        const double t = ((p.x - a.x) * sy - (p.y - a.y) * sx) / den;
        const double u = ((p.x - a.x) * ry - (p.y - a.y) * rx) / den;
        // The small margin lets a touch at an end count in spite of rounding, and the clamp then
        // brings t back into 0 … 1 so that callers can use it as a cut position.
        if (t >= -1e-9 && t <= 1 + 1e-9 && u >= -1e-9 && u <= 1 + 1e-9)
            ts.push_back(std::clamp(t, 0.0, 1.0));
    }
    std::sort(ts.begin(), ts.end());
    // A segment through a corner meets two edges at the same t, so near-equal values are merged.
    // Callers rely on the number of entries, for example one entry meaning one touch or crossing.
    ts.erase(std::unique(ts.begin(), ts.end(), [](double l, double r) { return std::abs(l - r) < 1e-9; }), ts.end());
    return ts;
}

Pt along(Pt a, Pt c, double t) { return {a.x + (c.x - a.x) * t, a.y + (c.y - a.y) * t}; }

// The angles (degrees, unit-circle frame) at which the border meets a circle or ellipse given by
// its centre, semi-axes and axis angle; parametric angles for an ellipse.
std::vector<double> conicCrossings(const Border& b, double cx, double cy, double ra, double rb, double axis)
{
    std::vector<double> out;
    const double ca = std::cos(axis * kDeg), sa = std::sin(axis * kDeg);
    // Moves, turns and scales a point so that the conic becomes the unit circle at the origin.
    // With centre (0,0), semi-axes 10 and 5 and axis 0, the point (6,4) becomes (0.6, 0.8), which
    // lies on the circle at 53.13 degrees. The semi-axes are divisors and must not be zero.
    auto toUnit = [&](double x, double y) {
        const double dx = x - cx, dy = y - cy;
        return Pt{(dx * ca + dy * sa) / ra, (-dx * sa + dy * ca) / rb};
    };
    const int n = b.n();
    for (int i = 0; i < n; ++i) {
        const Pt p = toUnit(b.xs[size_t(i)], b.ys[size_t(i)]);
        const Pt q = toUnit(b.xs[size_t((i + 1) % n)], b.ys[size_t((i + 1) % n)]);
        const double dx = q.x - p.x, dy = q.y - p.y;
        // Coefficients of the quadratic in t that puts the edge point p + t·d at distance 1 from
        // the origin.
        const double A = dx * dx + dy * dy, B = 2 * (p.x * dx + p.y * dy), C = p.x * p.x + p.y * p.y - 1;
        // An edge of no length would divide by zero below.
        if (A < 1e-18)
            continue;
        const double disc = B * B - 4 * A * C;
        // The edge's line misses the conic. A tangent line gives the same root twice, and the
        // duplicate is merged after the sort.
        if (disc < 0)
            continue;
        const double r = std::sqrt(disc);
        for (double t : {(-B - r) / (2 * A), (-B + r) / (2 * A)})
            if (t >= -1e-9 && t <= 1 + 1e-9) {
                double ang = std::atan2(p.y + dy * t, p.x + dx * t) / kDeg;
                // atan2 answers from -180 to 180; angles are kept from 0 upward, so -53.13 becomes
                // 306.87.
                if (ang < 0)
                    ang += 360;
                out.push_back(ang);
            }
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end(), [](double l, double r) { return std::abs(l - r) < 1e-7; }),
              out.end());
    return out;
}

// The reverse of the mapping in conicCrossings. For an ellipse the angle is the parameter, not the
// direction seen from the centre: semi-axes 10 and 5 at 45 degrees give (7.07, 3.54), which is not
// on the 45 degree ray.
Pt conicPoint(double cx, double cy, double ra, double rb, double axis, double angle)
{
    const double ca = std::cos(axis * kDeg), sa = std::sin(axis * kDeg);
    const double u = ra * std::cos(angle * kDeg), v = rb * std::sin(angle * kDeg);
    return {cx + u * ca - v * sa, cy + u * sa + v * ca};
}

// Angle spans of a closed conic (start .. start + 360) or of an arc (start .. end, counter-
// clockwise) cut at the crossings; each span as (from, to) with to > from.
std::vector<std::pair<double, double>> spans(std::vector<double> cuts, bool closed, double start, double end)
{
    std::vector<std::pair<double, double>> out;
    if (closed) {
        for (size_t k = 0; k < cuts.size(); ++k) {
            const double a = cuts[k];
            // The last span wraps round to the first cut: cuts at 90 and 270 give (90, 270) and
            // (270, 450). No cuts give no spans, so callers handle that case before coming here.
            double b = k + 1 < cuts.size() ? cuts[k + 1] : cuts[0] + 360;
            if (b <= a)
                b += 360;
            out.push_back({a, b});
        }
        return out;
    }
    // The end is lifted above the start, so an arc from 300 to 60 is handled as 300 to 420.
    double e = end;
    while (e <= start)
        e += 360;
    std::vector<double> list{start};
    for (double a : cuts) {
        // Cuts are lifted into the same range as the arc. For the arc 300 to 420 a crossing at 20
        // becomes 380 and cuts it, while one at 100 becomes 460 and is left out.
        while (a < start)
            a += 360;
        if (a > start && a < e)
            list.push_back(a);
    }
    list.push_back(e);
    std::sort(list.begin(), list.end());
    // Drops slivers, which appear when a crossing falls almost on another cut or on an end of the
    // arc.
    for (size_t k = 0; k + 1 < list.size(); ++k)
        if (list[k + 1] - list[k] > 0.0005)
            out.push_back({list[k], list[k + 1]});
    return out;
}

// What a cut element leaves: True when it is to be deleted (its pieces, if any, already added).
struct Cutter {
    // The document and the border are held by reference, so a Cutter must not outlive either of
    // them.
    PwDocument& d;
    const Border& b;
    int savedOrder = 0;
    // The two carry flags say whether the source element's saved order and explode mark are to be
    // handed on; mark() combines them with what each kind of piece may take.
    bool carryOrder = false;
    bool carryMark = false;
    // The pieces drawn so far, in order. CutElementsAtWindow deletes them when the cut fails half
    // way, and the clipping functions return them as their result.
    std::vector<int> made;

    void mark(int n, bool order, bool explode)
    {
        // Takes the result of an Add call. Zero or less means that nothing was drawn, and the
        // exception stops the cut before the original can be deleted for pieces that do not exist.
        if (n <= 0)
            throw std::runtime_error("piece refused");
        // Recorded before the user area is written, so a failure in those writes still leaves the
        // piece on the list for removal.
        made.push_back(n);
        PwElement e = d.ElementByNo(n);
        if (order && carryOrder)
            e.SetUserAreaLong(SavedOrderOffset, savedOrder);
        if (explode && carryMark)
            e.SetUserAreaInt(ExplodeMarkOffset, ExplodeMark);
    }
    bool out(double x, double y) { return !inside(d, b, x, y); }

    bool line(Pt s, Pt e)
    {
        const std::vector<double> ts = segmentCrossings(b, s, e);
        // Without a crossing the line lies on one side, so its middle decides: inside means
        // delete, outside means leave.
        if (ts.empty())
            return !out((s.x + e.x) / 2, (s.y + e.y) / 2);
        if (ts.size() == 1) {
            const Pt p = along(s, e, ts[0]);
            const double d0 = d.Get2PDist(s.x, s.y, p.x, p.y), d1 = d.Get2PDist(e.x, e.y, p.x, p.y);
            const bool so = out(s.x, s.y), eo = out(e.x, e.y);
            // Touching the border at an end: the far end decides.
            if (d0 < 0.005)
                return !eo;
            if (d1 < 0.005)
                return !so;
            // Both ends outside with a single meeting point is a line that only brushes a corner,
            // so it stays whole.
            if (so && eo)
                return false;
        }
        std::vector<double> cuts{0};
        cuts.insert(cuts.end(), ts.begin(), ts.end());
        cuts.push_back(1);
        std::vector<std::pair<double, double>> keep;
        bool anyInside = false;
        for (size_t k = 0; k + 1 < cuts.size(); ++k) {
            // A crossing at t = 0 or 1 repeats an end of the line and makes a stretch of no
            // length.
            if (cuts[k + 1] - cuts[k] < 1e-9)
                continue;
            const Pt m = along(s, e, (cuts[k] + cuts[k + 1]) / 2);
            if (out(m.x, m.y))
                keep.push_back({cuts[k], cuts[k + 1]});
            else
                anyInside = true;
        }
        // The line meets the border but has no stretch inside, so it stays as the original instead
        // of being redrawn in pieces.
        if (!anyInside)
            return false;
        // For the line (0,0)-(10,0) and a border covering x from 4 to 6, the cuts are 0, 0.4, 0.6
        // and 1. The kept pieces are drawn (0,0)-(4,0) and (10,0)-(6,0), each starting at an end
        // of the original.
        for (const auto& [a, c] : keep) {
            const Pt p = along(s, e, a), q = along(s, e, c);
            // A piece that keeps an end runs from that end, as the element ran from it.
            if (c >= 1 && a > 0)
                mark(d.AddLine(e.x, e.y, p.x, p.y), true, true);
            else
                mark(d.AddLine(p.x, p.y, q.x, q.y), true, true);
        }
        return true;
    }

    bool polyline(const std::vector<double>& xs, const std::vector<double>& ys)
    {
        const size_t n = xs.size();
        if (n < 2)
            return false;
        struct Piece {
            Pt a, c;
        };
        std::vector<Piece> pieces;
        bool anyCross = false, anyInside = false;
        // Every segment is cut on its own, and the pieces are only collected here. Nothing is
        // drawn until the whole polyline is known to need cutting.
        for (size_t k = 0; k + 1 < n; ++k) {
            const Pt s{xs[k], ys[k]}, e{xs[k + 1], ys[k + 1]};
            const std::vector<double> ts = segmentCrossings(b, s, e);
            anyCross = anyCross || !ts.empty();
            std::vector<double> cuts{0};
            cuts.insert(cuts.end(), ts.begin(), ts.end());
            cuts.push_back(1);
            for (size_t j = 0; j + 1 < cuts.size(); ++j) {
                if (cuts[j + 1] - cuts[j] < 1e-9)
                    continue;
                const Pt m = along(s, e, (cuts[j] + cuts[j + 1]) / 2);
                if (out(m.x, m.y))
                    pieces.push_back({along(s, e, cuts[j]), along(s, e, cuts[j + 1])});
                else
                    anyInside = true;
            }
        }
        if (!anyCross)
            return !out(xs[0], ys[0]);  // wholly on one side: its first vertex tells which
        // The polyline touches the border without going in, so it is left as one element.
        if (!anyInside)
            return false;
        // The remains become separate lines, also for segments the border does not meet. They take
        // the explode mark but not the saved order, unlike the pieces of a line.
        for (const Piece& p : pieces)
            mark(d.AddLine(p.a.x, p.a.y, p.c.x, p.c.y), false, true);
        return true;
    }

    bool conic(double cx, double cy, double ra, double rb, double axis, bool closed, double start, double end,
               bool ellipse)
    {
        // A circle or circular arc comes in with equal semi-axes and axis 0, so the same steps
        // serve circles and ellipses.
        const std::vector<double> cuts = conicCrossings(b, cx, cy, ra, rb, axis);
        if (!closed) {
            const Pt s = conicPoint(cx, cy, ra, rb, axis, start), e = conicPoint(cx, cy, ra, rb, axis, end);
            for (double a : cuts) {
                const Pt p = conicPoint(cx, cy, ra, rb, axis, a);
                if (d.Get2PDist(p.x, p.y, s.x, s.y) < 0.005 || d.Get2PDist(p.x, p.y, e.x, e.y) < 0.005)
                    return false;  // ends on the border: stays whole
            }
        }
        if (cuts.empty() || (closed && cuts.size() == 1)) {
            // Wholly on one side (or touching at one point): a point on the element tells which.
            const double mid = closed ? 0 : start + std::fmod(end - start + 720, 360) / 2;
            // For an arc the test point lies half way along its sweep: from 300 to 60, fmod(480,
            // 360) = 120, and half of that added to 300 gives 360.
            const Pt p = conicPoint(cx, cy, ra, rb, axis, mid);
            return !out(p.x, p.y) && cuts.empty();
        }
        std::vector<std::pair<double, double>> keep;
        bool anyInside = false;
        // A crossing outside the arc's own sweep adds no cut, so such an arc comes back as one
        // span and its middle point settles it as a whole.
        for (const auto& s : spans(cuts, closed, start, end)) {
            const Pt m = conicPoint(cx, cy, ra, rb, axis, (s.first + s.second) / 2);
            if (out(m.x, m.y))
                keep.push_back(s);
            else
                anyInside = true;
        }
        if (!anyInside)
            return false;
        for (const auto& [a, c] : keep) {
            // Spans may run past 360, so the angles are brought back for drawing: (270, 450) is
            // drawn from 270 to 90.
            const double a1 = std::fmod(a, 360), c1 = std::fmod(c, 360);
            if (ellipse) {
                // The axes are passed as points. With one semi-axis set to zero, conicPoint
                // returns the end of the other: angle 0 for the first axis and 90 for the second.
                const Pt p = conicPoint(cx, cy, ra, 0, axis, 0), q = conicPoint(cx, cy, 0, rb, axis, 90);
                mark(d.AddEllipsArc(cx, cy, p.x, p.y, q.x, q.y, a1, c1), false, false);
            } else {
                mark(d.AddArc2(cx, cy, ra, a1, c1), true, false);
            }
        }
        return true;
    }

    // Runs of outline points on the wanted side; True when the element is to go.
    bool curve(const PwElement& e, bool keepInside, std::vector<std::vector<Pt>>* runsOut)
    {
        // No crossing points are computed here. The curve is split between its outline points, so
        // a cut end lies on the last point of the wanted side and not on the border itself.
        std::vector<std::vector<Pt>> runs;
        bool unwanted = false;
        std::vector<Pt> run;
        for (int i = 0; i < e.GetCurvePieceCount(); ++i) {
            int cnt = 0;
            std::vector<double> xs, ys;
            if (!e.GetCurvePiece(i, cnt, xs, ys))
                continue;
            for (int k = 0; k < cnt && k < int(xs.size()); ++k) {
                // A run goes on from one curve piece into the next and is closed only by a point
                // on the unwanted side.
                if (inside(d, b, xs[size_t(k)], ys[size_t(k)]) == keepInside) {
                    run.push_back({xs[size_t(k)], ys[size_t(k)]});
                } else {
                    unwanted = true;
                    if (!run.empty())
                        runs.push_back(run);
                    run.clear();
                }
            }
        }
        if (!run.empty())
            runs.push_back(run);
        if (runsOut)
            *runsOut = runs;
        // One point on the unwanted side is enough. A curve wholly on that side returns true with
        // no runs, so it is deleted without a replacement.
        return unwanted;
    }
    void addRuns(const std::vector<std::vector<Pt>>& runs)
    {
        for (const auto& r : runs) {
            // A single point cannot make a polyline and is dropped.
            if (r.size() < 2)
                continue;
            std::vector<double> xs, ys;
            for (const Pt& p : r)
                xs.push_back(p.x), ys.push_back(p.y);
            mark(d.AddPoly(int(xs.size()), xs, ys), false, false);
        }
    }
};

// The border polygon of a text's frame, its frame polyline added to the drawing.
bool textBorder(PwDocument& d, int text, Border& b, int& framePoly)
{
    const PwElement e = d.ElementByNo(text);
    int count = 0;
    std::vector<double> xs, ys;
    QString s;
    // The first call, with capacity 0, only fetches the count; the second reads that many entries.
    // The same two-step read is used for polylines.
    if (!e.GetTextData(count, 0, xs, ys, s) || count < 1 || !e.GetTextData(count, count, xs, ys, s))
        return false;
    const int frame = d.TextFrameType();
    if (frame == 0 || frame == 4 || frame == 8)
        d.TextFrameType(1);
    // The frame's outline is taken from the components of a temporary copy of the text, drawn at
    // the last position read.
    const int copy = d.AddString(1, {xs.back()}, {ys.back()}, s);
    if (copy <= 0)
        return false;
    const PwElements parts = d.ElementByNo(copy).CompElements();
    for (int i = 0; i < parts.Count() && b.xs.empty(); ++i) {
        const PwElement p = parts.Item(i);
        if (p.Type() == mdlZsh::ElmPoly) {
            int n = 0;
            std::vector<double> px, py;
            if (p.GetPolyData(n, 0, px, py) && n > 0 && p.GetPolyData(n, n, px, py)) {
                // Border does not repeat its first vertex, since the edge loops close it with a
                // modulo, so a closing vertex is taken off.
                if (n > 1 && px[0] == px[size_t(n) - 1] && py[0] == py[size_t(n) - 1])
                    --n;
                b.xs.assign(px.begin(), px.begin() + n);
                b.ys.assign(py.begin(), py.begin() + n);
            }
        } else if (p.Type() == mdlZsh::ElmCircle) {
            double cx, cy, r;
            // A round frame is replaced by a polygon of 24 corners, one every 15 degrees.
            if (p.GetCircleData(cx, cy, r))
                for (int k = 0; k < 24; ++k) {
                    double px, py;
                    d.GetAngPos(cx, cy, 15.0 * k, r, px, py);
                    b.xs.push_back(px), b.ys.push_back(py);
                }
        }
    }
    d.Delete(1, {copy});
    d.TextFrameType(frame);
    if (b.xs.size() < 3)
        return false;
    // The polyline needs its first vertex again at the end to look closed. Its number goes back
    // through framePoly, because the caller has to leave it out of the cutting and delete it
    // afterwards.
    std::vector<double> px = b.xs, py = b.ys;
    px.push_back(b.xs[0]), py.push_back(b.ys[0]);
    framePoly = d.AddPoly(int(px.size()), px, py);
    return true;
}

// A hidden-pipe cover's outline: its component polyline, or its component lines chained.
bool coverBorder(PwDocument& d, int cover, Border& b)
{
    const PwElements parts = d.ElementByNo(cover).CompElements();
    std::vector<std::array<double, 4>> lines;
    for (int i = 0; i < parts.Count(); ++i) {
        const PwElement p = parts.Item(i);
        // The first readable polyline wins, and component lines are used only when there is none.
        if (p.Type() == mdlZsh::ElmPoly && b.xs.empty()) {
            int n = 0;
            std::vector<double> px, py;
            if (p.GetPolyData(n, 0, px, py) && n > 0 && p.GetPolyData(n, n, px, py)) {
                if (n > 1 && px[0] == px[size_t(n) - 1] && py[0] == py[size_t(n) - 1])
                    --n;
                b.xs.assign(px.begin(), px.begin() + n);
                b.ys.assign(py.begin(), py.begin() + n);
            }
        } else if (p.Type() == mdlZsh::ElmLine) {
            std::array<double, 4> l{};
            if (p.GetLineData(l[0], l[1], l[2], l[3]))
                lines.push_back(l);
        }
    }
    if (b.xs.empty() && !lines.empty()) {
        std::vector<bool> used(lines.size(), false);
        used[0] = true;
        std::vector<Pt> chain{{lines[0][0], lines[0][1]}, {lines[0][2], lines[0][3]}};
        auto near = [](double ax, double ay, double bx, double by) {
            return std::abs(ax - bx) < 0.1 && std::abs(ay - by) < 0.1;
        };
        // Grows the outline from the first line, at its far end only. Each pass takes one unused
        // line that starts or ends within 0.1 in x and y of the last point and appends its other
        // end; a pass that finds none stops the loop. Lines may be stored in any order and
        // direction.
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t i = 0; i < lines.size() && !grew; ++i) {
                if (used[i])
                    continue;
                const auto& l = lines[i];
                const Pt last = chain.back();
                if (near(l[0], l[1], last.x, last.y))
                    chain.push_back({l[2], l[3]}), used[i] = grew = true;
                else if (near(l[2], l[3], last.x, last.y))
                    chain.push_back({l[0], l[1]}), used[i] = grew = true;
            }
        }
        // A closed chain comes back to its start, and Border must not hold that vertex twice.
        if (chain.size() > 1 && near(chain.front().x, chain.front().y, chain.back().x, chain.back().y))
            chain.pop_back();
        for (const Pt& p : chain)
            b.xs.push_back(p.x), b.ys.push_back(p.y);
    }
    return b.xs.size() >= 3;
}

}  // namespace

bool CutElementsAtWindow(const std::vector<int>& excluded, int excludedCount, double& x1, double& y1, double& x2,
                         double& y2, int border, int orderThreshold, ::Plotweaver* control, bool carryMark)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    // Exceptions are caught further down and turned into the return value, so the closing steps
    // with PopAttr still run after a failed cut.
    d.PushAttr();
    // The corners are references: the caller gets them back with the smaller values in x1 and y1.
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    Border b;
    b.xs = {x1, x2, x2, x1};
    b.ys = {y1, y1, y2, y2};
    int framePoly = 0;
    std::vector<int> gone;
    bool ok = true;
    try {
        if (border > 0 && !d.IsDeleted(border)) {
            // Applied before the outline is read, so that the frame polyline is drawn with the
            // border element's attributes.
            mdlZsh::ApplyElementAttr(&d, border);
            const int type = d.ElementByNo(border).Type();
            Border own;
            // A border that yields no outline leaves the window itself as the border.
            if (type == mdlZsh::ElmText && textBorder(d, border, own, framePoly))
                b = own;
            else if (type == mdlZsh::ElmPaint && coverBorder(d, border, own))
                b = own;
        }
        d.ClearSelect();
        d.ClearElementMask();
        // Candidates come from the window widened by 1 on each side, also when the cut itself
        // follows the outline of a text frame or a cover.
        mdlZshSelect::SelectUngroupedInWindow(0, x1 - 1, y1 - 1, x2 + 1, y2 + 1, c, framePoly, orderThreshold);
        // The smaller of the two counts is used, so an excludedCount larger than the list does not
        // read past its end.
        const int n = std::min<int>(excludedCount, int(excluded.size()));
        for (int i = 0; i < n; ++i)
            d.RemoveSelect(excluded[size_t(i)]);
        std::vector<int> todo;
        const PwElements sel = d.SelectedElements();
        // The numbers are copied out first, because the selection is cleared and new elements are
        // added while the loop below runs. The border, its frame polyline and grouped elements are
        // left out.
        for (int i = 0; i < sel.Count(); ++i) {
            const int no = sel.Item(i).ElmNo();
            if (no != border && no != framePoly && sel.Item(i).GetGroupData().isEmpty())
                todo.push_back(no);
        }
        d.ClearSelect();
        for (int no : todo) {
            const PwElement e = d.ElementByNo(no);
            mdlZsh::ApplyElementAttr(&d, no);
            d.SetCurrentGroup(QString());
            d.SetCurrentTag(e.GetTag());
            Cutter cut{d, b};
            // A threshold below 0 means that the saved order plays no part, and the pieces then
            // get none.
            cut.carryOrder = orderThreshold >= 0;
            cut.savedOrder = e.GetUserAreaLong(SavedOrderOffset);
            cut.carryMark = carryMark && short(e.GetUserAreaInt(ExplodeMarkOffset)) == ExplodeMark;
            bool remove = false;
            try {
                switch (e.Type()) {
                case mdlZsh::ElmLine: {
                    double a, bb, cc, dd;
                    // If the data cannot be read, remove stays false and the element is left
                    // alone; the other cases work the same way.
                    if (e.GetLineData(a, bb, cc, dd))
                        remove = cut.line({a, bb}, {cc, dd});
                    break;
                }
                case mdlZsh::ElmCircle: {
                    double cx, cy, r;
                    if (e.GetCircleData(cx, cy, r))
                        remove = cut.conic(cx, cy, r, r, 0, true, 0, 360, false);
                    break;
                }
                case mdlZsh::ElmArc: {
                    double cx, cy, r, s, t;
                    if (e.GetArcData(cx, cy, r, s, t))
                        remove = cut.conic(cx, cy, r, r, 0, false, s, t, false);
                    break;
                }
                case mdlZsh::ElmPoly: {
                    int cnt = 0;
                    std::vector<double> xs, ys;
                    if (e.GetPolyData(cnt, 0, xs, ys) && cnt > 0 && e.GetPolyData(cnt, cnt, xs, ys))
                        remove = cut.polyline(xs, ys);
                    break;
                }
                case mdlZsh::ElmEllipse: {
                    double cx, cy, r1, r2, ang;
                    if (e.GetEllipsData(cx, cy, r1, r2, ang))
                        remove = cut.conic(cx, cy, r1, r2, ang, true, 0, 360, true);
                    break;
                }
                case mdlZsh::ElmEllipseArc: {
                    double cx, cy, r1, r2, ang, s, t;
                    if (e.GetEllipsArcData(cx, cy, r1, r2, ang, s, t))
                        remove = cut.conic(cx, cy, r1, r2, ang, false, s, t, true);
                    break;
                }
                case mdlZsh::ElmBezier:
                case mdlZsh::ElmSpline: {
                    std::vector<std::vector<Pt>> runs;
                    // A curve wholly outside stays as it is.
                    if (cut.curve(e, false, &runs)) {
                        cut.addRuns(runs);
                        remove = true;
                    }
                    break;
                }
                // Types without a case, such as text, stay whole even when they lie inside the
                // border.
                default:
                    break;
                }
            } catch (const std::exception&) {
                // Its own pieces go; the element itself stays whole.
                if (!cut.made.empty())
                    d.Delete(int(cut.made.size()), cut.made);
                // Passing the exception on ends the whole loop. Later elements stay uncut and the
                // function returns false, but elements already on the gone list are still deleted,
                // because their pieces are in the drawing.
                throw;
            }
            if (remove)
                gone.push_back(no);
        }
    } catch (const std::exception&) {
        ok = false;
    }
    if (!gone.empty())
        d.Delete(int(gone.size()), gone);
    // The frame polyline was only a help for the cut, so it goes after a failure as well.
    if (framePoly > 0 && !d.IsDeleted(framePoly))
        d.Delete(1, {framePoly});
    d.ClearSelect();
    d.SetCurrentGroup(QString());
    d.SetCurrentTag(0);
    d.PopAttr();
    return ok;
}

void DecomposeHatchesInWindow(double x1, double y1, double x2, double y2)
{
    ::Plotweaver* c = mdlGlobal::ActiveDrawingControl();
    if (!c)
        return;
    PwDocument& d = c->Doc();
    // The caller's select mode is kept and put back at the end, since the search below runs in
    // mode 0.
    const int mode = d.SelectMode();
    d.SelectMode(0);
    mdlZshSelect::SelectUngroupedInWindow(0, x1, y1, x2, y2, c, 0, -1);
    // The hatch numbers are collected before the first one is decomposed, so the loop does not
    // walk the selection while the drawing changes.
    std::vector<int> hatches;
    const PwElements sel = d.SelectedElements();
    for (int i = 0; i < sel.Count(); ++i)
        if (sel.Item(i).Type() == mdlZsh::ElmHatch)
            hatches.push_back(sel.Item(i).ElmNo());
    if (!hatches.empty())
        mdlZshSelect::SetElementFilter(0, 1, mdlZsh::ElmHatch, -1, &d);
    for (int h : hatches)
        d.HatchDecomp(h, false, false, 0, 0);
    d.ClearSelect();
    d.SelectMode(mode);
}

bool CutCurveOutline(bool keepInside, int elmNo, double ax, double ay, double bx, double by, double cx, double cy,
                     double dx, double dy, int& count, std::vector<int>& elmNos, bool deleteElement,
                     ::Plotweaver* control, bool fourCorners)
{
    count = 0;
    elmNos.clear();
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    const PwElement e = d.ElementByNo(elmNo);
    d.PushAttr();
    mdlZsh::ApplyElementAttr(&d, elmNo);
    d.SetCurrentTag(e.GetTag());
    Border b;
    // With four corners the points a, b, c and d are the border in that order. Otherwise a and b
    // are opposite corners of an upright rectangle, and c and d are ignored.
    if (fourCorners)
        b.xs = {ax, bx, cx, dx}, b.ys = {ay, by, cy, dy};
    else
        b.xs = {ax, bx, bx, ax}, b.ys = {ay, ay, by, by};
    bool ok = true;
    try {
        Cutter cut{d, b};
        std::vector<std::vector<Pt>> runs;
        // The answer of curve() is not used: the wanted runs are drawn, and the original is
        // deleted when asked, even if the curve lies wholly on one side. The count may therefore
        // be 0 after a successful call.
        cut.curve(e, keepInside, &runs);
        cut.addRuns(runs);
        elmNos = cut.made;
        count = int(elmNos.size());
        if (deleteElement)
            d.Delete(1, {elmNo});
    } catch (const std::exception&) {
        ok = false;
    }
    d.SetCurrentTag(e.GetTag());
    d.PopAttr();
    c->ReDraw();
    return ok;
}

bool ClipCurvesToWindow(bool keepInside, double x1, double y1, double x2, double y2, int& count,
                        std::vector<int>& elmNos, bool deleteCurves, ::Plotweaver* control)
{
    count = 0;
    elmNos.clear();
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    d.PushAttr();
    // The search below changes the selection, so the caller's selection is remembered here and
    // rebuilt at the end without the elements deleted meanwhile.
    std::vector<int> kept;
    const PwElements before = d.SelectedElements();
    for (int i = 0; i < before.Count(); ++i)
        kept.push_back(before.Item(i).ElmNo());
    bool made = false;
    try {
        mdlZshSelect::SelectUngroupedInWindow(0, x1, y1, x2, y2, c, 0, -1);
        std::vector<int> curves;
        const PwElements sel = d.SelectedElements();
        for (int i = 0; i < sel.Count(); ++i)
            if (sel.Item(i).Type() == mdlZsh::ElmBezier || sel.Item(i).Type() == mdlZsh::ElmSpline)
                curves.push_back(sel.Item(i).ElmNo());
        Border b;
        // Sorting with min and max lets the caller give the two corners in any order.
        b.xs = {std::min(x1, x2), std::max(x1, x2), std::max(x1, x2), std::min(x1, x2)};
        b.ys = {std::min(y1, y2), std::min(y1, y2), std::max(y1, y2), std::max(y1, y2)};
        for (int n : curves) {
            const PwElement e = d.ElementByNo(n);
            mdlZsh::ApplyElementAttr(&d, n);
            d.SetCurrentTag(e.GetTag());
            Cutter cut{d, b};
            std::vector<std::vector<Pt>> runs;
            cut.curve(e, keepInside, &runs);
            cut.addRuns(runs);
            elmNos.insert(elmNos.end(), cut.made.begin(), cut.made.end());
        }
        count = int(elmNos.size());
        made = count > 0;
        // If no curve left a piece, all of them stay. Once there is at least one piece, every
        // curve found goes, including those that left none.
        if (made && deleteCurves && !curves.empty())
            d.Delete(int(curves.size()), curves);
    } catch (const std::exception&) {
        made = false;
    }
    d.SetCurrentTag(0);
    d.ClearSelect();
    for (int n : kept)
        if (!d.IsDeleted(n))
            d.AddSelect(n);
    d.PopAttr();
    c->ReDraw();
    return made;
}

void JoinFigureLines(::Plotweaver* control)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return;
    PwDocument& d = c->Doc();
    d.PushAttr();
    struct Line {
        int no, color, type, width, layer;
        Pt a, b;
        bool used = false;
    };
    std::vector<Line> lines;
    const PwElements all = d.AllElements();
    for (int i = 0; i < all.Count(); ++i) {
        const PwElement e = all.Item(i);
        int col, lt, w, layer;
        double v;
        Line l{};
        // Only lines with a line type number above 12 take part. The attributes are read in the
        // same condition because the joining compares them.
        if (e.Type() != mdlZsh::ElmLine || !e.GetAttr(col, lt, w, v, layer) || lt <= 12 ||
            !e.GetLineData(l.a.x, l.a.y, l.b.x, l.b.y))
            continue;
        l.no = e.ElmNo(), l.color = col, l.type = lt, l.width = w, l.layer = layer;
        lines.push_back(l);
    }
    // Measures the sum of the x and y differences: 0.04 and 0.05 apart joins, 0.06 and 0.05 does
    // not.
    auto near = [](Pt p, Pt q) { return std::abs(p.x - q.x) + std::abs(p.y - q.y) < 0.1; };
    for (size_t j = 0; j < lines.size(); ++j) {
        if (lines[j].used)
            continue;
        const Line& first = lines[j];
        // Follows unused later lines of the same attributes from a point, one end to the other.
        auto chain = [&](Pt from, std::vector<int>& nos) {
            std::vector<Pt> pts;
            for (bool grew = true; grew;) {
                grew = false;
                // The search covers later lines only. An earlier line is either used already or
                // was tried as the first line and found no partner. After each hit the search
                // starts again, because the point to match has moved.
                for (size_t k = j + 1; k < lines.size(); ++k) {
                    Line& l = lines[k];
                    if (l.used || l.color != first.color || l.type != first.type || l.width != first.width ||
                        l.layer != first.layer)
                        continue;
                    if (near(l.a, from) || near(l.b, from)) {
                        // Steps to the far end of the line just found, whichever way it was drawn.
                        // That end is the next vertex and the next point to match.
                        from = near(l.a, from) ? l.b : l.a;
                        l.used = true;
                        nos.push_back(l.no);
                        pts.push_back(from);
                        grew = true;
                        break;
                    }
                }
            }
            return pts;
        };
        std::vector<int> nos{first.no};
        // The chain from the start runs first and marks its lines as used, so the chain from the
        // end cannot take them again. A closed ring ends up wholly in the first chain.
        const std::vector<Pt> back = chain(first.a, nos), fwd = chain(first.b, nos);
        // True only when both chains are empty; a line without a partner stays a line.
        if (back.size() + fwd.size() + 2 <= 2)
            continue;
        lines[j].used = true;
        std::vector<double> xs, ys;
        // The first chain was walked away from the line, so it is written backwards. For the line
        // (10,0)-(20,0) with neighbours reaching (0,0) and (30,0), the vertices become x = 0, 10,
        // 20, 30.
        for (auto it = back.rbegin(); it != back.rend(); ++it)
            xs.push_back(it->x), ys.push_back(it->y);
        xs.push_back(first.a.x), ys.push_back(first.a.y);
        xs.push_back(first.b.x), ys.push_back(first.b.y);
        for (const Pt& p : fwd)
            xs.push_back(p.x), ys.push_back(p.y);
        // The mark and the attributes must be read before the delete, as they come from one of the
        // lines being removed.
        const short mark = short(d.ElementByNo(first.no).GetUserAreaInt(ExplodeMarkOffset));
        mdlZsh::ApplyElementAttr(&d, first.no);
        d.Delete(int(nos.size()), nos);
        const int poly = d.AddPoly(int(xs.size()), xs, ys);
        if (poly > 0)
            d.ElementByNo(poly).SetUserAreaInt(ExplodeMarkOffset, mark);
    }
    d.PopAttr();
}

namespace {

struct Side {
    int elm = 0;
    Pt p[2];  // [0] the end nearer the segment's start
};
// A line gives one of these, with both ends free. A polyline gives two, its first and its last
// segment, each with p[0] at the outer end and p[1] at the inner vertex.
struct FigureSegment {
    int main = 0;
    // Only a free end may be moved to meet another line; the inner vertex of a polyline segment is
    // not free.
    bool free[2] = {true, true};
    Pt p[2];
    // One stroke may serve two segments, and the side list grows as elements are added, so
    // positions are kept and not pointers.
    std::vector<int> sides;  // indexes into the side list
};

double dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The crossing of the infinite lines a-b and c-e.
bool lineCross(Pt a, Pt b, Pt c, Pt e, Pt& x)
{
    // Solved for the position along a-b, which may lie outside 0 … 1, so an end can be lengthened
    // as well as shortened. For parallel lines x is left unchanged.
    const double rx = b.x - a.x, ry = b.y - a.y, sx = e.x - c.x, sy = e.y - c.y;
    const double den = rx * sy - ry * sx;
    if (std::abs(den) < 1e-12)
        return false;
    const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / den;
    x = {a.x + rx * t, a.y + ry * t};
    return true;
}

// A stroke parallel to the segment at an even distance (at most maxDist when given); its ends
// ordered from the segment's start.
bool sideOf(PwDocument& d, Pt a, Pt b, Pt e1, Pt e2, double maxDist, Side& side)
{
    double f1x, f1y, f2x, f2y;
    if (d.GetOnPoint(a.x, a.y, b.x, b.y, e1.x, e1.y, f1x, f1y) < 0 ||
        d.GetOnPoint(a.x, a.y, b.x, b.y, e2.x, e2.y, f2x, f2y) < 0)
        return false;
    const double d1 = dist(e1, {f1x, f1y}), d2 = dist(e2, {f2x, f2y});
    double s1 = d.GetVectAngle(b.x - a.x, b.y - a.y), s2 = d.GetVectAngle(e2.x - e1.x, e2.y - e1.y);
    if (std::abs(d1 - d2) >= 0.1 || !mdlGeometry::IsAngleParallel(s1, s2) || (maxDist >= 0 && d1 > maxDist))
        return false;
    // Orders the ends by the distance of their foot points from a. For the segment (0,0)-(10,0)
    // and the stroke (9,2)-(1,2) the feet lie at 9 and 1, so the stroke is turned and p[0] becomes
    // (1,2).
    const bool flip = dist(a, {f1x, f1y}) > dist(a, {f2x, f2y});
    side.p[0] = flip ? e2 : e1;
    side.p[1] = flip ? e1 : e2;
    return true;
}

std::vector<int> partsOf(PwDocument& d, int elm)
{
    int count = 0;
    std::vector<int> parts;
    mdlZsh::ExplodeLineTypeElement(&d, elm, 0, count, parts, true);
    return parts;
}

int colourOf(const PwElement& e)
{
    int c, t, w, l;
    double v;
    // An element whose attributes cannot be read gives -1, which matches neither of the marker
    // colours 1 and 2.
    return e.GetAttr(c, t, w, v, l) ? c : -1;
}

void recolour(PwDocument& d, int elm, int colour)
{
    PwElement e = d.ElementByNo(elm);
    int c, t, w, l;
    double v;
    if (e.GetAttr(c, t, w, v, l))
        e.SetElementAttr(colour, t, w, v, l);
}

// Replaces a line by one with new ends and the same attributes. The old line is deleted only after
// the new one exists; if drawing fails, the old number comes back. The caller must keep the
// returned number.
int redraw(PwDocument& d, int elm, Pt a, Pt b)
{
    mdlZsh::ApplyElementAttr(&d, elm);
    const int n = d.AddLine(a.x, a.y, b.x, b.y);
    if (n > 0)
        d.Delete(1, {elm});
    return n > 0 ? n : elm;
}

}  // namespace

void ExplodeMarkedFigureLines(::Plotweaver* control)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return;
    PwDocument& d = c->Doc();
    d.PushAttr();
    std::vector<FigureSegment> segs;
    std::vector<Side> sides;
    try {
        std::vector<int> marked;
        const PwElements all = d.AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            int col, lt, w, l;
            double v;
            if ((e.Type() == mdlZsh::ElmLine || e.Type() == mdlZsh::ElmPoly) && e.GetAttr(col, lt, w, v, l) && lt > 12 &&
                short(e.GetUserAreaInt(ExplodeMarkOffset)) == ExplodeMark)
                marked.push_back(e.ElmNo());
        }
        for (int elm : marked) {
            PwElement e = d.ElementByNo(elm);
            int col, lt, w, layer;
            double v;
            if (!e.GetAttr(col, lt, w, v, layer))
                continue;
            mdlZsh::ApplyElementAttr(&d, elm);
            // The true colours are saved, then the element is set to colour 1 and its line type's
            // figure to colour 2. After the explode, the colour of a part tells whether it belongs
            // to the main line or to the figure.
            const int c0 = d.LineColor(), s0 = d.LineTypeFigureColor(lt);
            e.SetElementAttr(1, lt, w, v, layer);
            d.LineTypeFigureColor(lt, 2);
            std::vector<FigureSegment> mine;
            std::vector<Pt> vx;
            if (e.Type() == mdlZsh::ElmLine) {
                Pt a, b;
                e.GetLineData(a.x, a.y, b.x, b.y);
                FigureSegment s;
                s.p[0] = a, s.p[1] = b;
                mine.push_back(s);
            } else {
                int n = 0;
                std::vector<double> xs, ys;
                // At most 500 vertices of a polyline are read.
                if (e.GetPolyData(n, 0, xs, ys) && n >= 2 && e.GetPolyData(n, std::min(n, 500), xs, ys))
                    for (int k = 0; k < std::min(n, 500); ++k)
                        vx.push_back({xs[size_t(k)], ys[size_t(k)]});
                if (vx.size() >= 2) {
                    FigureSegment f, l;
                    f.p[0] = vx[0], f.p[1] = vx[1], f.free[1] = false;
                    l.p[0] = vx.back(), l.p[1] = vx[vx.size() - 2], l.free[1] = false;
                    mine = {f, l};
                }
            }
            const std::vector<int> parts = mine.empty() ? std::vector<int>() : partsOf(d, elm);
            // The figure colour belongs to the line type and not to this one element, so it is put
            // back as soon as the parts are made.
            d.LineTypeFigureColor(lt, s0);
            const bool poly = e.Type() == mdlZsh::ElmPoly;
            // A figure height that cannot be read (0) sets no limit on the side lines' distance.
            const double h = poly ? mdlUniqueSetLine::GetLineTypeFigureHeight(&d, lt) : -1;
            const double height = h > 0 ? h : -1;
            // An element that breaks into too many parts is left whole: a line may give up to 7, a
            // polyline up to 7 for each vertex read, so 21 for three vertices.
            bool ok = !mine.empty() && (poly ? parts.size() <= 7 * vx.size() : parts.size() < 8);
            int mains = 0;
            std::vector<Side> found;
            for (size_t i = 0; i < parts.size() && ok; ++i) {
                const PwElement p = d.ElementByNo(parts[i]);
                Pt a, b;
                const bool isLine = p.Type() == mdlZsh::ElmLine && p.GetLineData(a.x, a.y, b.x, b.y);
                if (colourOf(p) == 1) {
                    if (!poly) {
                        // A line must have a single main part; a second one rejects the element.
                        ok = ++mains < 2;
                        mine[0].main = parts[i];
                    } else if (isLine) {
                        // Matches a main part of a polyline to its first or last segment by both
                        // ends within 0.01, in either direction.
                        for (FigureSegment& s : mine)
                            if ((dist(a, s.p[0]) < 0.01 && dist(b, s.p[1]) < 0.01) ||
                                (dist(b, s.p[0]) < 0.01 && dist(a, s.p[1]) < 0.01))
                                s.main = parts[i];
                    }
                } else if (colourOf(p) == 2 && isLine) {
                    bool counted = false;
                    for (FigureSegment& s : mine) {
                        Side side;
                        if (sideOf(d, s.p[0], s.p[1], a, b, height, side)) {
                            side.elm = parts[i];
                            if (!counted)
                                found.push_back(side);
                            counted = true;
                            // The position the stroke will have once found is appended to sides:
                            // with 4 sides stored, the first stroke found gets 4 + 1 - 1 = 4. A
                            // rejected element drops its segments too, so no index is left
                            // pointing at nothing. A stroke beside both segments is stored once
                            // and shared.
                            s.sides.push_back(int(sides.size() + found.size() - 1));
                        }
                    }
                }
            }
            // Without a side line there is nothing to fit, so the element gets its colour back and
            // its parts are removed.
            ok = ok && !found.empty();
            if (!ok) {
                e.SetElementAttr(c0, lt, w, v, layer);
                if (!parts.empty())
                    d.Delete(int(parts.size()), parts);
                continue;
            }
            // Replaces the marker colours by the real ones. A negative figure colour means none of
            // its own, so those parts take the element's colour.
            for (int p : parts) {
                const int pc = colourOf(d.ElementByNo(p));
                if (pc == 1)
                    recolour(d, p, c0);
                else if (pc == 2)
                    recolour(d, p, s0 >= 0 ? s0 : c0);
            }
            d.Delete(1, {elm});
            sides.insert(sides.end(), found.begin(), found.end());
            segs.insert(segs.end(), mine.begin(), mine.end());
        }

        // The free ends meet the lines they abut.
        for (size_t si = 0; si < segs.size(); ++si) {
            FigureSegment& s = segs[si];
            bool cand[2] = {false, false};
            Pt candA[2], candB[2];
            // The middle of the segment is projected onto each side line, and crossings are looked
            // for from that foot towards both ends.
            const Pt m{(s.p[0].x + s.p[1].x) / 2, (s.p[0].y + s.p[1].y) / 2};
            for (int k : s.sides) {
                const Side& side = sides[size_t(k)];
                double fx, fy;
                if (d.GetOnPoint(side.p[0].x, side.p[0].y, side.p[1].x, side.p[1].y, m.x, m.y, fx, fy) < 0)
                    continue;
                const Pt f{fx, fy};
                // These distances shrink with every crossing accepted, so the crossing nearest to
                // the foot wins for each end. One beyond the end of the stroke is not taken.
                double e0 = dist(f, side.p[0]), e1 = dist(f, side.p[1]);
                const double b0 = d.GetVectAngle(side.p[0].x - fx, side.p[0].y - fy);
                const double b1 = d.GetVectAngle(side.p[1].x - fx, side.p[1].y - fy);
                for (size_t oi = 0; oi < segs.size(); ++oi) {
                    if (oi == si)
                        continue;
                    for (int ok2 : segs[oi].sides) {
                        const Side& o = sides[size_t(ok2)];
                        double xx, xy;
                        if (!mdlGeometry::GetIntersection(2, {side.p[0].x, side.p[0].y, side.p[1].x, side.p[1].y}, 2,
                                                          {o.p[0].x, o.p[0].y, o.p[1].x, o.p[1].y}, xx, xy, 0, &d))
                            continue;
                        const double dir = d.GetVectAngle(xx - fx, xy - fy), fxd = dist(f, {xx, xy});
                        // The direction from the foot tells which end the crossing belongs to. The
                        // other stroke is remembered as the line to which this end will be fitted.
                        if (std::abs(dir - b0) < 0.1 && s.free[0] && fxd < e0)
                            e0 = fxd, cand[0] = true, candA[0] = o.p[0], candB[0] = o.p[1];
                        else if (std::abs(dir - b1) < 0.1 && s.free[1] && fxd < e1)
                            e1 = fxd, cand[1] = true, candA[1] = o.p[0], candB[1] = o.p[1];
                    }
                }
            }
            for (int k = 0; k < 2; ++k) {
                // A second look at each free end, at the elements within 0.01 of it; what is found
                // here overrides the crossing from the side lines.
                if (!s.free[k])
                    continue;
                const int mode = d.SelectMode();
                d.SelectMode(0);
                mdlZshSelect::SelectUngroupedInWindow(0, s.p[k].x - 0.01, s.p[k].y - 0.01, s.p[k].x + 0.01,
                                                      s.p[k].y + 0.01, c, 0, -1);
                d.SelectMode(mode);
                const PwElements sel = d.SelectedElements();
                d.ClearSelect();
                for (int i = 0; i < sel.Count(); ++i) {
                    const PwElement o = sel.Item(i);
                    const int n = o.ElmNo();
                    bool own = n == s.main;
                    for (int sk : s.sides)
                        own = own || sides[size_t(sk)].elm == n;
                    if (own || (o.Type() != mdlZsh::ElmLine && o.Type() != mdlZsh::ElmArc))
                        continue;
                    Pt a, b;
                    if (o.Type() == mdlZsh::ElmLine) {
                        o.GetLineData(a.x, a.y, b.x, b.y);
                    } else {
                        // An arc takes part through its two end points only.
                        double cx, cy, r, st, en;
                        o.GetArcData(cx, cy, r, st, en);
                        d.GetAngPos(cx, cy, st, r, a.x, a.y);
                        d.GetAngPos(cx, cy, en, r, b.x, b.y);
                    }
                    // The end meets another element end to end, so it is a plain joint and is not
                    // fitted.
                    if (dist(a, s.p[k]) < 0.001 || dist(b, s.p[k]) < 0.001) {
                        cand[k] = false;
                        break;
                    }
                    double fx, fy;
                    // The end rests on the body of another line, so that line becomes the one to
                    // fit to.
                    if (o.Type() == mdlZsh::ElmLine && d.GetOnPoint(a.x, a.y, b.x, b.y, s.p[k].x, s.p[k].y, fx, fy) == 0 &&
                        dist({fx, fy}, s.p[k]) < 0.001) {
                        cand[k] = true, candA[k] = a, candB[k] = b;
                        break;
                    }
                }
            }
            if (!cand[0] && !cand[1])
                continue;
            for (int k = 0; k < 2; ++k) {
                if (!cand[k])
                    continue;
                Pt x;
                // The main line and its side lines are each brought to the same target line, so
                // they finish flush along it even when it runs at a slant. A line parallel to the
                // target keeps its end.
                if (lineCross(s.p[0], s.p[1], candA[k], candB[k], x))
                    s.p[k] = x;
                for (int sk : s.sides) {
                    Side& side = sides[size_t(sk)];
                    if (lineCross(side.p[0], side.p[1], candA[k], candB[k], x))
                        side.p[k] = x;
                }
            }
            // Redrawing gives the element a new number, which is stored back because later
            // segments may share the side or compare against it.
            if (s.main > 0)
                s.main = redraw(d, s.main, s.p[0], s.p[1]);
            for (int sk : s.sides) {
                Side& side = sides[size_t(sk)];
                side.elm = redraw(d, side.elm, side.p[0], side.p[1]);
            }
        }
    } catch (const std::exception&) {
    }
    d.PopAttr();
}

void GetEllipseArcEndPoints(double cx, double cy, double axisAngle, double startAngle, double& endAngle, double a,
                            double b, double& sx, double& sy, double& ex, double& ey)
{
    // The end angle is a reference, so the caller sees the reduced value: 400 becomes 40.
    if (endAngle > 360)
        endAngle -= 360;
    const double al = axisAngle * kPi / 180;
    auto point = [&](double theta, double& x, double& y) {
        double phi = (theta - axisAngle) * kPi / 180;
        if (phi < 0)
            phi += 2 * kPi;
        // Turns a direction seen from the centre into the ellipse's parameter. With a = 10, b = 5,
        // axis 0 and 45 degrees, as = 7.07 and bc = 3.54 give t = 63.43 degrees and the point
        // (4.47, 4.47), which does lie on the 45 degree ray. conicPoint, in contrast, takes the
        // parameter directly.
        const double bc = b * std::cos(phi), as = a * std::sin(phi);
        double t;
        // Close to the second axis the cosine term is only rounding noise, so t is set to exactly
        // 90 or 270 degrees.
        if (std::abs(bc) < 5e-5)
            t = as > 0 ? kPi / 2 : as < 0 ? 3 * kPi / 2 : 0;
        else
            t = std::atan2(as, bc);
        if (t < 0)
            t += 2 * kPi;
        x = cx + a * std::cos(al) * std::cos(t) - b * std::sin(al) * std::sin(t);
        y = cy + a * std::sin(al) * std::cos(t) + b * std::cos(al) * std::sin(t);
    };
    point(startAngle, sx, sy);
    point(endAngle, ex, ey);
}

}  // namespace mdlEditCommonElm
