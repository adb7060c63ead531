// How one figure is cut or extended against the batch adjust's references.
#include "clsCmdAdjustBatch.h"

#include "data/mdlZsh.h"
#include "mdlAdjustPipeRepair.h"
#include "plotweaver/Plotweaver.h"

#include <algorithm>
#include <cmath>

namespace {
using Pt = clsCmdAdjustBatch::Pt;

// Dot product of O->A and O->B. For points on one line it is negative exactly when O lies between
// the others: A = -1, O = 0, B = 2 gives -2. The cutting tests below rest on this sign.
double dot(Pt a, Pt o, Pt b) { return (a.x - o.x) * (b.x - o.x) + (a.y - o.y) * (b.y - o.y); }
// P lies behind X seen from Y.
bool behind(Pt p, Pt x, Pt y) { return dot(p, x, y) < 0; }
// D lies right of the directed line U -> V.
bool rightOf(Pt u, Pt v, Pt d) { return (u.x - v.x) * (d.y - v.y) - (u.y - v.y) * (d.x - v.x) > 0; }
// Uses the same 0.1 tolerance per axis as the end test in AdjustAll.
bool coincide(Pt a, Pt b) { return std::abs(a.x - b.x) <= 0.1 && std::abs(a.y - b.y) <= 0.1; }

// The figure's attributes and tag current for the procedure, put back however it ends.
struct AttrScope {
    PwDocument* d;
    // The attributes are saved before the figure's own replace them. The destructor pops them on
    // early returns too, but sets tag and group to 0 and empty, not to their former values.
    AttrScope(PwDocument* doc, int elm) : d(doc)
    {
        d->PushAttr();
        mdlZsh::ApplyElementAttr(d, elm);
        d->SetCurrentTag(d->ElementByNo(elm).GetTag());
    }
    ~AttrScope()
    {
        d->SetCurrentTag(0);
        d->SetCurrentGroup(QString());
        d->PopAttr();
    }
};
}  // namespace

// Gives the point on a reference from which the side of D is judged. For a line it is the point
// GetOnPoint finds for D; for other references the meeting point X itself serves.
clsCmdAdjustBatch::Pt clsCmdAdjustBatch::footOn(int ref, Pt x, Pt d) const
{
    PwDocument* doc = this->doc();
    const PwElement e = doc->ElementByNo(ref);
    if (e.Type() != mdlZsh::ElmLine)
        return x;
    double ax, ay, bx, by, fx, fy;
    e.GetLineData(ax, ay, bx, by);
    doc->GetOnPoint(ax, ay, bx, by, d.x, d.y, fx, fy);
    return {fx, fy};
}

// Makes the layer recorded by AdjustAll current again for kinds above 18. It must follow
// AttrScope, which applies the figure's own attributes.
void clsCmdAdjustBatch::restoreLayerForSpecial(int elm)
{
    int kind = 0;
    if (mdlZsh::GetElementKind(elm, kind, doc()) && kind > 18 && !layerName_.isEmpty())
        doc()->SetLayerNameInfo(layerName_, true, layerVisible_, layerSelect_);
}

// Adds the line or lines that replace the figure and records each moved end. False means the
// figure stays unchanged; true lets the caller remove the original. The cases depend on how many
// meeting points lie inside the line and on where D lies.
bool clsCmdAdjustBatch::AdjustLine(int elm, Pt x1, Pt x2, bool has1, bool has2, Pt dp)
{
    PwDocument* d = doc();
    ::Plotweaver* pw = control();
    if (!d || d->IsDeleted(elm))
        return false;
    const PwElement e = d->ElementByNo(elm);
    Pt s, en;
    if (!e.GetLineData(s.x, s.y, en.x, en.y))
        return false;
    AttrScope scope(d, elm);
    const QString group = e.GetGroupData();
    // Both levels are read before any line is added, so the entries carry the state before the
    // change.
    const double levelS = mdlAdjustPipeRepair::PipeLevelAt(pw, group, s.x, s.y);
    const double levelE = mdlAdjustPipeRepair::PipeLevelAt(pw, group, en.x, en.y);
    // Exact comparison works because the points passed in are unaltered copies of the two ends.
    const auto levelAt = [&](Pt p) { return p.x == s.x && p.y == s.y ? levelS : levelE; };
    const auto add = [&](Pt a, Pt b) { return d->AddLine(a.x, a.y, b.x, b.y); };
    const auto entry = [&](Pt from, Pt to, int made) {
        ends_.push_back({from.x, from.y, to.x, to.y, group, elm, made, levelAt(from)});
    };
    // D lies beyond the reference seen from P.
    const auto beyond = [&](int ref, Pt x, Pt p) {
        const Pt f = footOn(ref, x, dp);
        return dot(p, f, dp) < 0;
    };

    if (has1 && has2) {
        // A meeting point lies inside the line when the two ends fall on different sides of it.
        // With the line from 0 to 10, X1 at 3 and X2 at 12, X1 counts and X2 does not, so m is 1.
        const int within1 = behind(s, x1, x2) != behind(en, x1, x2) ? 1 : 0;
        const int within2 = behind(s, x2, x1) != behind(en, x2, x1) ? 1 : 0;
        const int m = within1 + within2;
        const bool outside = beyond(ref1_, x1, x2) || beyond(ref2_, x2, x1);
        // D lies outside the pair of references, so the part between them is what remains,
        // lengthened to a reference the line did not reach.
        if (m >= 1 && outside) {
            d->SetCurrentGroup(group);
            const int made = add(x1, x2);
            entry(s, x1, made);
            entry(en, x2, made);
            return true;
        }
        if (m == 1) {
            d->SetCurrentGroup(group);
            // D lies between the references and one of them cuts the line. The part outside the
            // pair stays: for a line from 0 to 10, X1 at 3, X2 at 12 and D at 6, the new line runs
            // from 3 to 0 and the end at 10 counts as moved to 3.
            const bool atX1 = dot(s, x1, en) < 0;
            const Pt x = atX1 ? x1 : x2, y = atX1 ? x2 : x1;
            const bool keepS = behind(s, x, y);
            const Pt k = keepS ? s : en, other = keepS ? en : s;
            const int made = add(x, k);
            entry(other, x, made);
            return true;
        }
        // D lies between two cuts, so the middle goes and two pieces remain: 0 to 10 cut at 3 and
        // 7 leaves 0 to 3 and 7 to 10. No ends are recorded, so the pipe repair passes this figure
        // by and AdjustAll deletes the original.
        if (m == 2) {
            restoreLayerForSpecial(elm);
            if (behind(s, x1, x2)) {
                add(x1, s);
                add(x2, en);
            } else {
                add(x1, en);
                add(x2, s);
            }
            return true;
        }
        d->SetCurrentGroup(group);
        // The whole line lies outside the pair. ext counts the references D is beyond, seen from
        // the line. For a line from 0 to 2 with references at 5 and 9, D at 1 changes nothing, D
        // at 7 extends to 5 and D at 12 extends to 9.
        if (behind(s, x1, x2) || behind(s, x2, x1)) {
            const int ext = (beyond(ref1_, x1, s) ? 1 : 0) + (beyond(ref2_, x2, s) ? 1 : 0);
            if (ext == 0)
                return false;
            const Pt t = behind(s, x1, x2) ? (ext == 1 ? x1 : x2) : (ext == 1 ? x2 : x1);
            int made;
            Pt moved;
            // The end nearer the target point moves; the far end is kept.
            if (dot(t, s, en) > 0) {
                made = add(t, s);
                moved = en;
            } else {
                made = add(t, en);
                moved = s;
            }
            entry(moved, t, made);
            return true;
        }
        // The whole line lies between the references. With D between them too it vanishes, and
        // made = 0 records that; otherwise it is lengthened to both. The entries are needed in
        // either case, as the repair deletes the old figure through them.
        const Pt f1 = footOn(ref1_, x1, dp), f2 = footOn(ref2_, x2, dp);
        const int made = dot(f2, dp, f1) < 0 ? 0 : add(x1, x2);
        entry(s, x1, made);
        entry(en, x2, made);
        return true;
    }
    // One reference only.
    const int ref = has1 ? ref1_ : ref2_;
    const Pt x = has1 ? x1 : x2;
    d->SetCurrentGroup(group);
    const Pt f = footOn(ref, x, dp);
    // The reference cuts the line, and the part on D's side goes: for 0 to 10 cut at 4 with D at
    // 8, the part from 0 to 4 stays.
    if (dot(s, x, en) < 0) {
        int made;
        Pt moved;
        if (dot(s, f, dp) < 0) {
            made = add(x, s);
            moved = en;
        } else {
            made = add(x, en);
            moved = s;
        }
        entry(moved, x, made);
        return true;
    }
    // The reference lies off the line, so the end nearer to it is the one to move. The line is
    // extended only if D lies beyond the reference; with D on the line's own side it stays
    // unchanged.
    const bool keepE = dot(en, s, x) < 0;
    const Pt k = keepE ? en : s, moved = keepE ? s : en;
    if (dot(k, f, dp) >= 0)
        return false;
    const int made = add(x, k);
    entry(moved, x, made);
    return true;
}

// Cuts the arc or circle at its meeting points, ordered by angle, and keeps alternate pieces. It
// needs at least two points in total and returns false otherwise. It adds nothing to ends_, so no
// pipe repair follows.
bool clsCmdAdjustBatch::AdjustArc(int elm, const std::vector<Pt>& p1, const std::vector<Pt>& p2, Pt dp)
{
    PwDocument* d = doc();
    if (!d || d->IsDeleted(elm))
        return false;
    const PwElement e = d->ElementByNo(elm);
    const bool isArc = e.Type() == mdlZsh::ElmArc;
    double cx, cy, r, as = 0, ae = 360;
    if (isArc) {
        if (!e.GetArcData(cx, cy, r, as, ae))
            return false;
        // Makes the angles rise from start to end across zero: 350 to 20 becomes -10 to 20.
        if (as > ae)
            as -= 360;
    } else if (!e.GetCircleData(cx, cy, r)) {
        return false;
    }
    struct P {
        Pt p;
        int ref;
        double a;
    };
    std::vector<P> pts;
    // At most the first two points of each reference; a reference met once gives one.
    for (size_t i = 0; i < std::min<size_t>(2, p1.size()); ++i)
        pts.push_back({p1[i], 1, 0});
    for (size_t i = 0; i < std::min<size_t>(2, p2.size()); ++i)
        pts.push_back({p2[i], 2, 0});
    const int n = int(pts.size());
    if (n < 2)
        return false;
    for (P& q : pts) {
        q.a = d->GetVectAngle(q.p.x - cx, q.p.y - cy);
        // Brings the angle into the turn that begins at the arc's start, so it can be compared
        // with as and ae. With a start of -10, a point at 355 becomes -5.
        while (q.a < as)
            q.a += 360;
        while (q.a > as + 360)
            q.a -= 360;
    }
    // Sorts by angle, after which pts[0] is the first meeting point going up from the start. Equal
    // angles keep their order.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j + 1 < n - i; ++j)
            if (pts[size_t(j)].a > pts[size_t(j + 1)].a)
                std::swap(pts[size_t(j)], pts[size_t(j + 1)]);
    const auto R = [&](int u, int v) { return rightOf(pts[size_t(u)].p, pts[size_t(v)].p, dp); };
    bool split = false, keepFirst = false;
    // Two neighbouring points of one reference form a chord, and the side of D against it decides
    // whether the first piece stays. If four points form two chords that disagree about D, an arc
    // is handled as split. If neither the first two points nor the first and last share a
    // reference, the first piece goes.
    if (pts[0].ref == pts[1].ref) {
        split = isArc && n == 4 && R(1, 0) != R(3, 2);
        keepFirst = !split && !R(1, 0);
    } else if (pts[0].ref == pts[size_t(n - 1)].ref) {
        if (R(0, n - 1))
            keepFirst = (as < pts[0].a && ae < pts[0].a) ? true : (n > 2 && R(2, 1));
    }
    AttrScope scope(d, elm);
    std::vector<double> cuts;
    if (isArc && split) {
        // Draws the single piece from the last meeting point round through zero to the first.
        d->AddArc2(cx, cy, r, pts[size_t(n - 1)].a, pts[0].a);
        return true;
    }
    // The arc reaches past its first meeting point, so it is cut. An arc from 0 to 90 met at 30
    // and 60 gives the cuts 0, 30, 60, 90: either 0 to 30 and 60 to 90 stay, or 30 to 60. Points
    // beyond the arc's end are left out.
    if (isArc && ae > pts[0].a) {
        cuts.push_back(as);
        for (const P& q : pts)
            if (q.a <= ae)
                cuts.push_back(q.a);
        cuts.push_back(ae);
    } else if (isArc) {
        // The arc ends before its first meeting point, so it can only be extended to it, and that
        // depends on the side of D.
        if (!R(0, n - 1))
            return false;
        d->AddArc2(cx, cy, r, as, pts[0].a);
        return true;
    } else {
        // A circle has no start, so the cuts begin at the last point one turn earlier. Points at
        // 40 and 200 give -160, 40, 200, which covers the full circle.
        cuts.push_back(pts[size_t(n - 1)].a - 360);
        for (const P& q : pts)
            cuts.push_back(q.a);
    }
    bool keep = keepFirst;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        if (keep)
            d->AddArc2(cx, cy, r, cuts[i], cuts[i + 1]);
        keep = !keep;
    }
    return true;
}

// Walks along the polyline with the meeting points inserted and redraws the kept stretches as
// separate lines. Returns false, with nothing added, if fewer than two distinct split points are
// found. Like the arc routine it records no moved ends.
bool clsCmdAdjustBatch::AdjustPolyline(int elm, bool has1, bool has2, Pt dp)
{
    PwDocument* d = doc();
    if (!d || d->IsDeleted(elm))
        return false;
    const PwElement e = d->ElementByNo(elm);
    if (e.Type() != mdlZsh::ElmPoly)
        return false;
    int m = 0;
    Vd vx, vy;
    // The first call supplies the point count m, which the second uses to fetch the coordinates.
    if (!e.GetPolyData(m, 0, vx, vy) || m < 2 || !e.GetPolyData(m, m, vx, vy) || int(vx.size()) < m)
        return false;
    std::vector<Pt> v;
    for (int i = 0; i < m; ++i)
        v.push_back({vx[i], vy[i]});
    Pt c;
    // Leaves out the last vertex, which in a closed polyline repeats the first and would count
    // twice. The centre serves to give the vertices one sense of rotation, which the right-of
    // tests below depend on.
    for (int i = 0; i + 1 < m; ++i)
        c.x += v[size_t(i)].x, c.y += v[size_t(i)].y;
    c.x /= (m - 1), c.y /= (m - 1);
    if (d->Get2VectAngle(v[0].x - c.x, v[0].y - c.y, v[1].x - c.x, v[1].y - c.y) < 0)
        std::reverse(v.begin(), v.end());

    struct S {
        Pt p;
        int ref;
    };
    std::vector<S> splits;
    const auto collect = [&](int ref, int refNo) {
        int n1 = 0, n2 = 0;
        Vd x1, y1, x2, y2;
        // A reference that meets the polyline at a single point contributes no split.
        if (!d->GetIntersectPoint(elm, ref, n1, 20, x1, y1, n2, 20, x2, y2) || n1 + n2 <= 1)
            return;
        const auto take = [&](double x, double y) {
            double fx, fy;
            // Accepts a point only if it lies within 0.1 of the polyline itself.
            if (d->GetOnPointElm(elm, x, y, fx, fy) == 0 && d->Get2PDist(fx, fy, x, y) < 0.1)
                splits.push_back({{x, y}, refNo});
        };
        for (int i = 0; i < std::min<int>(n1, int(x1.size())); ++i)
            take(x1[i], y1[i]);
        for (int i = 0; i < std::min<int>(n2, int(x2.size())); ++i)
            take(x2[i], y2[i]);
    };
    if (has1)
        collect(ref1_, 1);
    if (has2)
        collect(ref2_, 2);
    // Where both references meet the polyline at the same spot, the first one's entry stays, since
    // it was collected first.
    std::vector<S> unique;
    for (const S& s : splits)
        if (std::none_of(unique.begin(), unique.end(), [&](const S& u) { return coincide(u.p, s.p); }))
            unique.push_back(s);
    if (unique.size() <= 1)
        return false;

    struct W {
        Pt p;
        bool split;
        int ref;
    };
    std::vector<W> walk{{v[0], false, 0}};
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        // Split points on this side are ordered by their distance from its start, so the walk
        // follows the polyline. A point on a shared vertex can turn up on both neighbouring sides;
        // the next loop merges such repeats.
        std::vector<std::pair<double, S>> on;
        for (const S& s : unique) {
            double fx, fy;
            if (d->GetOnPoint(v[i].x, v[i].y, v[i + 1].x, v[i + 1].y, s.p.x, s.p.y, fx, fy) == 0 &&
                d->Get2PDist(fx, fy, s.p.x, s.p.y) < 0.1)
                on.push_back({d->Get2PDist(v[i].x, v[i].y, s.p.x, s.p.y), s});
        }
        std::stable_sort(on.begin(), on.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& o : on)
            walk.push_back({o.second.p, true, o.second.ref});
        walk.push_back({v[i + 1], false, 0});
    }
    // Repeats of the entry before go (a split point on a vertex); the closing vertex of a
    // closed polyline stays, or its last side would be lost.
    std::vector<W> w;
    for (const W& x : walk) {
        if (!w.empty() && coincide(w.back().p, x.p)) {
            // When a vertex and a split point fall together, the entry already stored becomes the
            // split; otherwise the switch at that place would be lost.
            if (x.split && !w.back().split) {
                w.back().split = true;
                w.back().ref = x.ref;
            }
            continue;
        }
        w.push_back(x);
    }
    std::vector<W> I;
    for (const W& x : w)
        if (x.split)
            I.push_back(x);
    const int k = int(I.size());
    if (k < 2)
        return false;
    const auto R = [&](int a, int b) { return rightOf(I[size_t(a)].p, I[size_t(b)].p, dp); };
    bool keepFirst = false;
    // Decides whether the stretch before the first split stays. A walk that begins on a split
    // starts with keeping; the other cases judge D against the chords between splits, much as for
    // arcs.
    if (coincide(w.front().p, I[0].p))
        keepFirst = true;
    else if (I[0].ref == I[1].ref)
        keepFirst = (k == 4 && R(1, 0) != R(3, 2)) ? false : !R(1, 0);
    else if (I[0].ref == I[size_t(k - 1)].ref)
        keepFirst = !R(0, k - 1) ? false : (k == 4 ? R(2, 1) : true);
    // Opened after the last early return, so attributes are touched only when lines are going to
    // be added.
    AttrScope scope(d, elm);
    bool keep = keepFirst;
    // Keeping switches at each split, not at plain vertices. For the walk A, split P, B, split Q,
    // C with the first stretch kept, A to P and Q to C are drawn, while P to B and B to Q are
    // dropped.
    for (size_t l = 0; l + 1 < w.size(); ++l) {
        if (keep) {
            d->AddLine(w[l].p.x, w[l].p.y, w[l + 1].p.x, w[l + 1].p.y);
            if (w[l + 1].split)
                keep = false;
        } else if (w[l + 1].split) {
            keep = true;
        }
    }
    return true;
}
