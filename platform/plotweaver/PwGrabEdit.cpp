// Grab-point editing: the handles the widget puts on elements or an area, and the edit a drag
// or a typed position makes of them.
#include "Plotweaver.h"

#include "PwGeometry.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

// A NaN or infinity in either coordinate fails the whole list, so a corner or typed position is
// taken or refused as one.
bool finite(std::initializer_list<double> vs)
{
    return std::all_of(vs.begin(), vs.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

// The order of the points is a contract: the position in the vector becomes the handle's index,
// which grabbedCopy turns back into places in g. Reordering the handles of a type here means
// changing its case there as well. A record with too few numbers yields no handles.
std::vector<QPointF> Plotweaver::grabPointsOf(const pw::Elm& e) const
{
    std::vector<QPointF> out;
    const auto& g = e.g;
    auto P = [&](size_t i) { return QPointF(g[i], g[i + 1]); };
    switch (e.type) {
    case pw::kLine:
        // Handles 0 and 1 are the ends and 2 the midpoint; grabbedCopy moves one end for the first
        // two and the whole line for the last.
        if (g.size() >= 4)
            out = {P(0), P(2), (P(0) + P(2)) / 2};
        break;
    case pw::kCircle:
        // Handles sit at 0, 90, 180 and 270 degrees. None sits on the centre, so dragging a
        // circle's handle changes its radius.
        if (g.size() >= 3)
            for (int a = 0; a < 360; a += 90)
                out.push_back(QPointF(g[0] + g[2] * std::cos(qDegreesToRadians(double(a))),
                                      g[1] + g[2] * std::sin(qDegreesToRadians(double(a)))));
        break;
    case pw::kArc:
        if (g.size() >= 5) {
            // Half the sweep is added to the start because an arc may pass through 0: from 350 to
            // 10 the sweep is 20, so the middle handle lands at 360, not at the mean of 180.
            const double sw = pw::geo::sweepDeg(g[3], g[4]);
            auto at = [&](double a) {
                return QPointF(g[0] + g[2] * std::cos(qDegreesToRadians(a)), g[1] + g[2] * std::sin(qDegreesToRadians(a)));
            };
            out = {at(g[3]), at(g[3] + sw / 2), at(g[3] + sw)};
        }
        break;
    case pw::kPoly:
    case pw::kBezier:
    case pw::kSpline:
        // A closed figure that repeats its first vertex gets two handles on one spot; grabbedCopy
        // keeps that pair together.
        for (size_t i = 0; i + 1 < g.size(); i += 2)
            out.push_back(P(i));
        break;
    case pw::kDim:
        for (size_t i = 0; i + 1 < g.size() && i < 4; i += 2)
            out.push_back(P(i));
        break;
    case pw::kString:
    case pw::kText:
        if (g.size() >= 2)
            out.push_back(P(g.size() - 2));
        break;
    case pw::kGroupRec:
    case pw::kPartDef:
        break;
    default:
        if (g.size() >= 2)
            out.push_back(P(0));
        break;
    }
    return out;
}

int Plotweaver::SetGrabPoint(int nFlag, int nCount, const Vi& nElmNo)
{
    if (nCount <= 0 || size_t(nCount) > nElmNo.size())
        return 0;
    PwGrabSet set;
    set.flag = nFlag;
    for (int i = 0; i < nCount; ++i) {
        const pw::Elm* e = doc_->elm(nElmNo[size_t(i)]);
        if (!e)
            continue;
        // A group record or part definition has no handles but is still listed, so a set can be
        // registered with elements and no points.
        set.elms.push_back(e->no);
        const auto pts = grabPointsOf(*e);
        for (int k = 0; k < int(pts.size()); ++k)
            set.points.push_back(PwGrabPoint{e->no, k, pts[size_t(k)]});
    }
    if (set.elms.empty())
        return 0;
    const int h = fb_.addGrab(std::move(set));
    update();
    return h;
}

// The corners must be given in order round the figure, since applyGrab takes the handles before
// and after a corner as its neighbours. Points carry element number 0 because no element stands
// behind them; index 4 is the centre.
int Plotweaver::SetGrabPointArea(int nFlag, const Vd& cornerX, const Vd& cornerY)
{
    if (cornerX.size() < 4 || cornerY.size() < 4)
        return 0;
    PwGrabSet set;
    set.flag = nFlag;
    set.area = true;
    QPointF c;
    for (int i = 0; i < 4; ++i) {
        const QPointF q(cornerX[size_t(i)], cornerY[size_t(i)]);
        if (!finite({q.x(), q.y()}))
            return 0;
        set.points.push_back(PwGrabPoint{0, i, q});
        c += q / 4;
    }
    set.points.push_back(PwGrabPoint{0, 4, c});
    const int h = fb_.addGrab(std::move(set));
    update();
    return h;
}

void Plotweaver::ResetGrabPoint(int nHandle)
{
    fb_.removeGrab(nHandle);
    // Handle 0 drops the current grab whichever set it belongs to, so a position typed later has
    // nothing to act on.
    if (nHandle == 0 || grab_.handle == nHandle)
        grab_ = GrabDrag{};
    update();
}

bool Plotweaver::GetGrabPoint(int nHandle, int nRoom, int& nCount, Vd& x, Vd& y) const
{
    const PwGrabSet* set = nullptr;
    for (const auto& g : fb_.grabs())
        if (g.handle == nHandle)
            set = &g;
    if (!set) {
        nCount = 0;
        return false;
    }
    // The full count is reported even when there is less room: with 5 points and room for 3,
    // nCount is 5 and three pairs are written. The arrays grow when needed and never shrink.
    nCount = int(set->points.size());
    const int n = std::clamp(nRoom, 0, nCount);
    if (int(x.size()) < n)
        x.resize(size_t(n));
    if (int(y.size()) < n)
        y.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        x[size_t(i)] = set->points[size_t(i)].at.x();
        y[size_t(i)] = set->points[size_t(i)].at.y();
    }
    return true;
}

void Plotweaver::FixGrabPointPos(double dX, double dY)
{
    if (!finite({dX, dY}) || grab_.handle == 0)
        return;
    grab_.fixed = QPointF(dX, dY);
    if (grab_.active)
        return;  // the release that raised the event applies it
    // A position typed while a grab point is current: the update runs now.
    const int h = grab_.handle, idx = grab_.index;
    const QPointF to = *grab_.fixed;
    // Handle, index and position are copied out first because this reset wipes them. Resetting
    // before the signal means a slot that calls back in finds no current grab.
    grab_ = GrabDrag{};
    bool rev = false;
    if (applyGrab(h, idx, to, rev))
        emit OnGrabUpdated(h, rev);
}

// Works out the edited element in a copy and leaves the document alone; applyGrab carries the
// result over. Area sets are refused because their points name no element.
bool Plotweaver::grabbedCopy(int handle, int index, QPointF to, pw::Elm& out, bool& arcReversed) const
{
    arcReversed = false;
    PwGrabSet* set = const_cast<PwFeedback&>(fb_).grab(handle);
    if (!set || index < 0 || index >= int(set->points.size()) || set->area)
        return false;
    const PwGrabPoint gp = set->points[size_t(index)];
    const pw::Elm* e = doc_->elm(gp.elm);
    if (!e)
        return false;
    out = *e;
    out.visible = true;
    auto& g = out.g;
    const int k = gp.index;
    // Angle, scale and mirroring keep their defaults, so the placement is a plain move by the
    // distance from the given point to the target.
    auto translate = [&](QPointF from) {
        pw::geo::Placement t;
        t.bx = from.x();
        t.by = from.y();
        t.px = to.x();
        t.py = to.y();
        pw::geo::transform(out, t);
    };
    switch (out.type) {
    case pw::kLine:
        if (k == 0 || k == 1) {
            g[size_t(2 * k)] = to.x();
            g[size_t(2 * k + 1)] = to.y();
        } else {
            translate(gp.at);
        }
        return true;
    case pw::kCircle: {
        // The centre stays and the radius becomes its distance to the target: centre (0, 0) and
        // target (3, 4) give 5. The negated test also refuses NaN.
        const double r = std::hypot(to.x() - g[0], to.y() - g[1]);
        if (!(r > 0))
            return false;
        g[2] = r;
        return true;
    }
    case pw::kArc: {
        std::vector<QPointF> pts = grabPointsOf(*e);
        if (pts.size() < 3)
            return false;
        // The dragged handle replaces its old place while the other two stay, and the circle is
        // fitted again through all three.
        pts[size_t(k)] = to;
        QPointF c;
        double r;
        if (!pwCircle3(pts[0], pts[1], pts[2], c, r))
            return false;
        auto ang = [&](QPointF q) { return pw::geo::normDeg(qRadiansToDegrees(std::atan2(q.y() - c.y(), q.x() - c.x()))); };
        // With start 0, middle 90 and end 180 the order is kept. Drag the middle to 270 and it is
        // off the arc from 0 to 180, so the arc is stored from 180 to 0 and reported as reversed.
        const double a0 = ang(pts[0]), am = ang(pts[1]), a1 = ang(pts[2]);
        g[0] = c.x();
        g[1] = c.y();
        g[2] = r;
        // Counter-clockwise from start through the middle point, or the other way round.
        if (pw::geo::angleOnArc(am, a0, a1)) {
            g[3] = a0;
            g[4] = a1;
        } else {
            g[3] = a1;
            g[4] = a0;
            arcReversed = true;
        }
        return true;
    }
    case pw::kPoly:
    case pw::kBezier:
    case pw::kSpline: {
        const size_t i = size_t(2 * k);
        if (i + 1 >= g.size())
            return false;
        // This must be read before the vertex is overwritten, since afterwards the first and last
        // points no longer match.
        const bool closed = g.size() >= 6 && g[0] == g[g.size() - 2] && g[1] == g[g.size() - 1];
        g[i] = to.x();
        g[i + 1] = to.y();
        if (closed && i == 0) {
            g[g.size() - 2] = to.x();
            g[g.size() - 1] = to.y();
        } else if (closed && i == g.size() - 2) {
            g[0] = to.x();
            g[1] = to.y();
        }
        return true;
    }
    case pw::kDim: {
        const size_t i = size_t(2 * k);
        if (i + 1 >= g.size())
            return false;
        g[i] = to.x();
        g[i + 1] = to.y();
        return true;
    }
    default:
        translate(gp.at);
        return true;
    }
}

bool Plotweaver::applyGrab(int handle, int index, QPointF to, bool& arcReversed)
{
    arcReversed = false;
    PwGrabSet* set = fb_.grab(handle);
    if (!set || index < 0 || index >= int(set->points.size()))
        return false;
    if (set->area) {
        // An area grab only moves its handles; the host reshapes the figure from them.
        auto& pts = set->points;
        if (index == 4) {
            const QPointF d = to - pts[4].at;
            for (auto& q : pts)
                q.at += d;
        } else {
            const QPointF old = pts[size_t(index)].at;
            // Each neighbour follows in the one coordinate it shared with the corner. For (0,0),
            // (4,0), (4,2), (0,2), dragging corner 0 to (1,1) gives (4,1) and (1,2); the opposite
            // corner stays and the centre becomes (2.5,1.5).
            for (int nb : {(index + 1) % 4, (index + 3) % 4}) {
                QPointF& q = pts[size_t(nb)].at;
                if (std::abs(q.x() - old.x()) < std::abs(q.y() - old.y()))
                    q.setX(to.x());
                else
                    q.setY(to.y());
            }
            pts[size_t(index)].at = to;
            pts[4].at = (pts[0].at + pts[1].at + pts[2].at + pts[3].at) / 4;
        }
        update();
        return true;
    }
    pw::Elm moved;
    if (!grabbedCopy(handle, index, to, moved, arcReversed))
        return false;
    const int old = set->points[size_t(index)].elm;
    doc_->BeginCmd();
    // The element is made again under a new number, as every edit that changes geometry does.
    int now = old;
    Vi grp, nos;
    // The zero move serves only to obtain the new number. If it yields none, now stays equal to
    // old and that element is changed in place.
    if (doc_->EditMove(1, {old}, 0, 0, 0, 1, false, 0, 0) && doc_->GetUpdatedElmNo(1, grp, nos) == 1 && !nos.empty())
        now = nos[0];
    const pw::Elm* src = doc_->elm(old);
    // grabbedCopy marks its copy visible, so the flag is taken from the document instead and a
    // hidden element stays hidden.
    const bool visible = src ? src->visible : doc_->elm(now) ? doc_->elm(now)->visible : true;
    if (!doc_->modify(now, [&](pw::Elm& x) {
            x.g = moved.g;
            x.extra = moved.extra;
            x.visible = visible;
            return true;
        }))
        return false;
    doc_->AddSelect(now);
    // The handle now belongs to the new element, at its new points.
    set = fb_.grab(handle);
    if (set) {
        for (int& n : set->elms)
            if (n == old)
                n = now;
        // Points of the whole set are rebuilt from the geometry. After a reversed arc, handles 0
        // and 2 have therefore changed places, which is what arcReversed tells the caller.
        std::vector<PwGrabPoint> pts;
        for (int n : set->elms)
            if (const pw::Elm* e = doc_->elm(n)) {
                const auto gp = grabPointsOf(*e);
                for (int k = 0; k < int(gp.size()); ++k)
                    pts.push_back(PwGrabPoint{n, k, gp[size_t(k)]});
            }
        set->points = std::move(pts);
    }
    invalidate();
    return true;
}
