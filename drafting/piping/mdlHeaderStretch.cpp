/*
 * Stretches a header by building a replacement for each element of its group, regrouping the new
 * ones under the same name and rewriting the part record; the old elements are merely listed for
 * the commit step. StretchHeaderRun is the outer pass: it notes where the outlets were, calls
 * StretchHeader, sends FollowConnectionPoint from the outlets away from the fixed end, and commits
 * or rolls back through one shared work list. StretchHeader needs the marker numbers filled
 * beforehand, because it swaps old numbers for new ones in that vector and the run then reads the
 * moved positions through it. CollectHeaderStretchList is a separate walk that names the parallel
 * pipes on a branch.
 */
#include "mdlHeaderStretch.h"

#include "core/mdlGlobal.h"
#include "data/mdlGeometry.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"

#include <cmath>
#include <exception>

namespace mdlHeaderStretch {

using namespace mdlPipeReshape;

namespace {

::Plotweaver* use(::Plotweaver* c) { return c ? c : mdlGlobal::ActiveDrawingControl(); }
// The tolerance holds per axis, not for the distance: (0, 0) and (0.08, 0.09) count as one place
// although they lie 0.12 apart.
bool away(double ax, double ay, double bx, double by) { return std::abs(ax - bx) > 0.1 || std::abs(ay - by) > 0.1; }
double dist(double ax, double ay, double bx, double by) { return std::hypot(ax - bx, ay - by); }

// Zero covers both a group without a record element and a record whose kind can't be read.
int groupCode(PwDocument& d, const QString& name)
{
    const PwElement rec = d.GroupRecordElement(name);
    int kind = 0;
    if (!rec.IsValid() || !mdlZsh::GetElementKind(rec.ElmNo(), kind, &d))
        return 0;
    return kind;
}

bool readMarkers(::Plotweaver* c, const QString& name, std::vector<int>& markers)
{
    int count = 0, highest = -1;
    markers.assign(256, 0);
    const bool ok = mdlSelmPart::GetPartMarkerElements(c, name, count, highest, markers);
    c->Doc().ClearElementMask();
    // highest is the last index in use, so 3 keeps four slots, and the initial -1 gives an empty
    // vector. Slots that hold 0 are refused later by centre().
    markers.resize(size_t(std::max(highest + 1, 0)));
    return ok;
}

bool centre(PwDocument& d, int no, double& x, double& y)
{
    double r;
    // The number is tested first, so an empty marker slot never reaches the element lookup.
    return no > 0 && d.ElementByNo(no).GetCircleData(x, y, r);
}

// The foot of P on the infinite line A-B.
void foot(PwDocument& d, double ax, double ay, double bx, double by, double px, double py, double& fx, double& fy)
{
    // A negative result means no foot was found; P itself then stands in, so fx and fy are set on
    // both paths.
    if (d.GetOnPoint(ax, ay, bx, by, px, py, fx, fy) < 0)
        fx = px, fy = py;
}

// Takes the last entry of the element list as the newest one. copyOne relies on this just after it
// has seen the list grow.
int lastNumber(PwDocument& d)
{
    const PwElements all = d.AllElements();
    return all.Count() > 0 ? all.Item(all.Count() - 1).ElmNo() : 0;
}

// A copy of one element from (bx, by) to (px, py); 0 when refused.
int copyOne(PwDocument& d, int no, double bx, double by, double px, double py)
{
    const int before = d.AllElements().Count();
    if (ControlFails("EditCopy") || !d.EditCopy(1, {no}, bx, by, 0, 1.0, false, px, py))
        return 0;
    // EditCopy gives a yes or no here, not a number, so the copy is recognised by the longer list.
    // A call that succeeds but adds nothing also ends as 0.
    return d.AllElements().Count() > before ? lastNumber(d) : 0;
}

}  // namespace

// A breadth-first walk over connection points, each with the height at which groups are looked up.
// Parts pass it on to their other outlets, non-parallel pipes to their far end, and a parallel
// pipe is named and ends its branch. An empty list still returns true; false means there was no
// control.
bool CollectHeaderStretchList(::Plotweaver* control, const QString& header, double x, double y, double height,
                              double axisAngle, QStringList& names)
{
    names.clear();
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    struct Q {
        double x, y, h;
    };
    std::vector<Q> queue{{x, y, height}};
    // The header counts as passed from the start, otherwise the walk would run back through it
    // into its other outlets.
    QStringList passed{header};
    for (size_t qi = 0; qi < queue.size(); ++qi) {
        // Copied, not referenced: the push_back calls below can reallocate the queue and would
        // leave a reference dangling.
        const Q q = queue[qi];
        QStringList found;
        if (!CollectGroupsAt(c, q.x, q.y, q.h, found))
            continue;
        for (const QString& n : found) {
            if (passed.contains(n, Qt::CaseInsensitive))
                continue;
            const int k = groupCode(d, n);
            if (IsPartCode(k)) {
                mdlSelmPart::PartRecord rec;
                short rc = 0;
                std::vector<int> markers;
                if (!mdlSelmPart::ReadPartGroup(n, rc, rec, c) || !readMarkers(c, n, markers))
                    continue;
                for (int m : markers) {
                    double mx, my;
                    // The outlet the walk came in by is skipped, so it goes on through the others
                    // alone.
                    if (centre(d, m, mx, my) && away(mx, my, q.x, q.y))
                        queue.push_back({mx, my, rec.Height + rec.GL});
                }
                passed << n;
            } else if (IsPipeCode(k)) {
                const PwElements m = d.ElementsOfGroup(n);
                int axis = 0;
                for (int i = 0; i < m.Count() && axis == 0; ++i)
                    if (m.Item(i).Type() == mdlZsh::ElmLine || m.Item(i).Type() == mdlZsh::ElmArc)
                        axis = m.Item(i).ElmNo();
                // A pipe group with neither line nor arc has no run in plan to follow, which is
                // how a riser ends the walk.
                if (axis == 0)
                    continue;
                double x0, y0, x1, y1;
                const PwElement e = d.ElementByNo(axis);
                if (e.Type() == mdlZsh::ElmLine && e.GetLineData(x0, y0, x1, y1)) {
                    double a = d.GetVectAngle(x1 - x0, y1 - y0), b = axisAngle;
                    if (mdlGeometry::IsAngleParallel(a, b)) {
                        names << n;
                        continue;
                    }
                }
                mdlSelmPipe::PipeRecord rec;
                short rc = 0;
                if (!mdlSelmPipe::ReadPipeGroup(n, rc, rec, c))
                    continue;
                // Finds the end away from q. For a pipe from (0, 0) to (5, 0) reached at (5, 0),
                // the start is 5 away, so the start becomes the next point.
                const bool startTouches = dist(rec.StartX, rec.StartY, q.x, q.y) <= 0.25;
                const double fx = startTouches ? rec.EndX : rec.StartX, fy = startTouches ? rec.EndY : rec.StartY;
                // The two ends can differ in height: the start takes PipeHeight and the other end
                // EpntHeight. The wrong one would make the next group lookup search at the wrong
                // level.
                const bool atStart = !away(fx, fy, rec.StartX, rec.StartY);
                queue.push_back({fx, fy, (atStart ? rec.PipeHeight : rec.EpntHeight) + rec.PipeGL});
                passed << n;
            }
        }
    }
    return true;
}

// Rebuilds the members in three passes: lines through the axis ends, then the lines attached to
// the moving end, then the rest in proportion. The group, record, work list and markers are
// touched only after every member has its replacement.
bool StretchHeader(ReshapePass& pass, const QString& header, const ReshapeMember& base, double tx, double ty,
                   ReshapeWorkList& work, std::vector<int>& markers)
{
    ::Plotweaver* c = use(pass.Control);
    if (!c || header.isEmpty())
        return false;
    PwDocument& d = c->Doc();
    d.PushAttr();
    std::vector<int> made;
    // Every return after PushAttr has to go through here, so that the attributes are popped once
    // and, on failure, the replacements made so far are deleted.
    const auto leave = [&](bool ok) {
        if (!ok)
            for (int no : made)
                if (no > 0 && !d.IsDeleted(no))
                    d.Delete(1, {no});
        d.PopAttr();
        return ok;
    };
    // e is the end that moves and f the one that stays. Any PickedEnd other than 1 counts as end
    // 0.
    const short e = base.PickedEnd == 1 ? 1 : 0, f = short(1 - e);
    const double ex = base.X[e], ey = base.Y[e], fxe = base.X[f], fye = base.Y[f];
    double Fx, Fy;
    // Dragging sideways has no effect, since just the foot of the target on the axis is used.
    foot(d, base.X[0], base.Y[0], base.X[1], base.Y[1], tx, ty, Fx, Fy);
    const double oldLen = dist(ex, ey, fxe, fye), newLen = dist(Fx, Fy, fxe, fye);
    // A header without length has no direction and would make the ratio below divide by zero.
    if (oldLen <= 0)
        return leave(false);
    // With the fixed end at (0, 0), the moving end at (10, 0) and a target of (13, 2), the foot is
    // (13, 0), r is 1.3 and change is 3. An outlet 4 along the axis goes to 5.2. When the header
    // gets shorter, change is negative.
    const double r = newLen / oldLen;
    const double change = newLen - oldLen;

    std::vector<int> members;
    const PwElements g = d.ElementsOfGroup(header);
    for (int i = 0; i < g.Count(); ++i)
        if (g.Item(i).Type() != mdlZsh::ElmGroupRecord && !d.IsDeleted(g.Item(i).ElmNo()))
            members.push_back(g.Item(i).ElmNo());
    if (members.empty())
        return leave(false);
    // Runs parallel to members. Zero means not rebuilt yet, and the later passes use that to pick
    // what is left.
    std::vector<int> fresh(members.size(), 0);
    const auto lineOf = [&](size_t i, double& x0, double& y0, double& x1, double& y1) {
        const PwElement m = d.ElementByNo(members[i]);
        return m.Type() == mdlZsh::ElmLine && m.GetLineData(x0, y0, x1, y1);
    };
    // Tests the line's infinite extension, within 0.5. A line along the axis therefore passes both
    // ends, and a line across one end passes that end alone. Elements other than lines give false
    // and are left to the last pass.
    const auto onLine = [&](size_t i, double px, double py) {
        double x0, y0, x1, y1, qx, qy;
        if (!lineOf(i, x0, y0, x1, y1))
            return false;
        foot(d, x0, y0, x1, y1, px, py, qx, qy);
        return dist(qx, qy, px, py) <= 0.5;
    };
    // A line through the end that moves, pushed outward along its own direction.
    const auto pushEnd = [&](size_t i, int whichEnd) {
        double p[2][2];
        lineOf(i, p[0][0], p[0][1], p[1][0], p[1][1]);
        const int o = 1 - whichEnd;
        // The direction runs from the other end to the moved one, so a positive change lengthens
        // the line and a negative one shortens it.
        const double dir = d.GetVectAngle(p[whichEnd][0] - p[o][0], p[whichEnd][1] - p[o][1]);
        d.GetAngPos(p[whichEnd][0], p[whichEnd][1], dir, change, p[whichEnd][0], p[whichEnd][1]);
        // Has to come before AddLine, so that the new line is drawn with the old one's attributes.
        mdlZsh::ApplyElementAttr(&d, members[i]);
        return ControlFails("AddLine") ? 0 : d.AddLine(p[0][0], p[0][1], p[1][0], p[1][1]);
    };

    try {
        std::vector<size_t> moving;
        for (size_t i = 0; i < members.size(); ++i) {
            const bool atFixed = onLine(i, fxe, fye), atMoving = onLine(i, ex, ey);
            if (atFixed && atMoving) {
                // The body along the axis: its end at the moving end goes with it.
                double x0, y0, x1, y1;
                lineOf(i, x0, y0, x1, y1);
                fresh[i] = pushEnd(i, dist(x1, y1, ex, ey) < dist(x0, y0, ex, ey) ? 1 : 0);
            } else if (atFixed) {
                // Copied with no shift. A line at the fixed end stays in place but still needs a
                // new element, because the whole old set is handed over for replacement.
                fresh[i] = copyOne(d, members[i], 0, 0, 0, 0);
            } else if (atMoving) {
                // Held back, because the first of these lines is used below to find the side lines
                // that end on it.
                moving.push_back(i);
                continue;
            } else {
                continue;
            }
            if (fresh[i] == 0)
                return leave(false);
            made.push_back(fresh[i]);
        }
        if (!moving.empty()) {
            double u[2][2];
            lineOf(moving[0], u[0][0], u[0][1], u[1][0], u[1][1]);
            for (size_t i = 0; i < members.size(); ++i) {
                if (fresh[i] != 0 || std::find(moving.begin(), moving.end(), i) != moving.end())
                    continue;
                double m[2][2];
                if (!lineOf(i, m[0][0], m[0][1], m[1][0], m[1][1]))
                    continue;
                // With an end line from (10, -1) to (10, 1), a side line from (0, 1) to (10, 1)
                // matches at its end 1, which is pushed by 3 to (13, 1).
                int which = -1;
                for (int ue = 0; ue < 2; ++ue)
                    for (int me = 0; me < 2; ++me)
                        if (!away(u[ue][0], u[ue][1], m[me][0], m[me][1]))
                            which = me;
                // A line that doesn't meet the end line belongs to an outlet or other detail and
                // is left to the proportional pass.
                if (which < 0)
                    continue;
                if ((fresh[i] = pushEnd(i, which)) == 0)
                    return leave(false);
                made.push_back(fresh[i]);
            }
            for (size_t i : moving) {
                if ((fresh[i] = copyOne(d, members[i], ex, ey, Fx, Fy)) == 0)
                    return leave(false);
                made.push_back(fresh[i]);
            }
        }
        // Declared outside the loop on purpose: an element whose position can't be read keeps the
        // anchor of the one before it, or the fixed end if it is the first, and so gets the same
        // shift.
        double rx = fxe, ry = fye;
        for (size_t i = 0; i < members.size(); ++i) {
            if (fresh[i] != 0)
                continue;
            const PwElement m = d.ElementByNo(members[i]);
            double px = rx, py = ry, cr, s, t;
            double x0, y0, x1, y1;
            bool known = true;
            if (m.Type() == mdlZsh::ElmPoint)
                m.GetPointData(px, py);
            else if (m.Type() == mdlZsh::ElmCircle)
                m.GetCircleData(px, py, cr);
            else if (m.Type() == mdlZsh::ElmArc)
                m.GetArcData(px, py, cr, s, t);
            else if (m.Type() == mdlZsh::ElmLine && m.GetLineData(x0, y0, x1, y1)) {
                double f0x, f0y, f1x, f1y;
                foot(d, base.X[0], base.Y[0], base.X[1], base.Y[1], x0, y0, f0x, f0y);
                foot(d, base.X[0], base.Y[0], base.X[1], base.Y[1], x1, y1, f1x, f1y);
                // The line end nearer the axis is the anchor. A stub from (4, 0) to (4, 1) is
                // placed by (4, 0).
                const bool first = dist(x0, y0, f0x, f0y) < dist(x1, y1, f1x, f1y);
                px = first ? x0 : x1, py = first ? y0 : y1;
            } else
                known = false;
            if (known)
                foot(d, base.X[0], base.Y[0], base.X[1], base.Y[1], px, py, rx, ry);
            double qx, qy;
            // The anchor's distance from the fixed end is scaled by r and the element is shifted
            // by the difference. A circle at (4, 1) has its anchor at (4, 0), which goes to (5.2,
            // 0), so the circle lands at (5.2, 1) and keeps its offset from the axis.
            d.GetAngPos(fxe, fye, d.GetVectAngle(rx - fxe, ry - fye), dist(rx, ry, fxe, fye) * r, qx, qy);
            if ((fresh[i] = copyOne(d, members[i], rx, ry, qx, qy)) == 0)
                return leave(false);
            made.push_back(fresh[i]);
        }

        mdlSelmPart::PartRecord part;
        short code = 0;
        if (!mdlSelmPart::ReadPartGroup(header, code, part, c))
            return leave(false);
        // Keeps the record as it was before the base point is changed below, so that a rollback
        // has the old values.
        SavedRecord saved;
        saved.GroupName = header;
        saved.Code = code;
        saved.Part = part;
        // The base point is end 0: it moves only when end 0 is the one dragged.
        if (e == 0)
            part.X = Fx, part.Y = Fy;

        std::vector<int> grouped;
        for (size_t i = 0; i < members.size(); ++i) {
            // The number SetGroup returns is the one that counts from here on, which is why
            // grouped and not fresh goes into the work list and the markers.
            const int no = ControlFails("SetGroup") ? 0 : d.SetGroup(fresh[i], header);
            if (no == 0)
                return leave(false);
            grouped.push_back(no);
        }
        // Listed before the write and taken off again when the write is refused, since there is
        // then no changed record to restore.
        work.Records.push_back(saved);
        short writeCode = code;
        if (ControlFails("WriteRecord") || !mdlSelmPart::WritePartGroup(header, writeCode, part, c)) {
            work.Records.pop_back();
            return leave(false);
        }
        // Element numbers enter the work list only now, when nothing more can be refused. Until
        // then leave() alone cleans up the replacements.
        for (size_t i = 0; i < members.size(); ++i) {
            work.OldElements.push_back(members[i]);
            work.NewElements.push_back(grouped[i]);
            for (int& m : markers)
                if (m == members[i])
                    m = grouped[i];
        }
        if (!pass.RefreshList.contains(header, Qt::CaseInsensitive))
            pass.RefreshList << header;
    } catch (const std::exception&) {
        return leave(false);
    }
    return leave(true);
}

bool StretchHeaderRun(ReshapePass& pass, double x, double y)
{
    ::Plotweaver* c = use(pass.Control);
    if (!c)
        return false;
    pass.Control = c;
    PwDocument& d = c->Doc();
    // The caller may already hold the lock, so its state is put back at the end instead of simply
    // being switched off.
    const bool lock = c->DrawLock();
    c->DrawLock(true);
    d.PushAttr();
    pass.RefreshList.clear();
    pass.VisitedList.clear();
    ReshapeMember& b = pass.Base;
    const short e = b.PickedEnd == 1 ? 1 : 0, f = short(1 - e);
    // Distance and angle describe the raw drag, not its projection: from (10, 0) to (13, 2) the
    // distance is about 3.61, although the end moves 3 along the axis.
    b.MoveDistance = d.Get2PDist(b.X[e], b.Y[e], x, y);
    b.MoveAngle = d.GetVectAngle(x - b.X[e], y - b.Y[e]);
    ReshapeWorkList work;
    bool ok = false;
    try {
        mdlSelmPart::PartRecord part;
        short code = 0;
        std::vector<int> markers;
        if (mdlSelmPart::ReadPartGroup(b.GroupName, code, part, c) && readMarkers(c, b.GroupName, markers)) {
            // The old centres must be read before StretchHeader, which replaces the numbers in
            // markers with those of the moved circles.
            std::vector<double> ox(markers.size()), oy(markers.size());
            std::vector<bool> has(markers.size(), false);
            for (size_t i = 0; i < markers.size(); ++i)
                has[i] = centre(d, markers[i], ox[i], oy[i]);
            if (StretchHeader(pass, b.GroupName, b, x, y, work, markers)) {
                pass.VisitedList << b.GroupName;
                for (size_t i = 0; i < markers.size(); ++i) {
                    double nx, ny;
                    // An outlet on the fixed end has not moved, so nothing there has to follow.
                    if (!has[i] || !away(ox[i], oy[i], b.X[f], b.Y[f]) || !centre(d, markers[i], nx, ny))
                        continue;
                    // Each outlet passes on its own shift, not that of the dragged end: one going
                    // from 4 to 5.2 moves what hangs on it by 1.2.
                    FollowConnectionPoint(pass, d.GetVectAngle(nx - ox[i], ny - oy[i]), d.Get2PDist(ox[i], oy[i], nx, ny),
                                          ox[i], oy[i], part.Height + part.GL, false, 0, 0, work);
                }
                ok = true;
            }
        }
    } catch (const std::exception&) {
        ok = false;
    }
    // Called after a failure as well; ok tells it whether to keep the new state or bring back the
    // old one.
    CommitWorkList(c, work, ok);
    if (!ok)
        pass.RefreshList.clear();
    d.PopAttr();
    c->DrawLock(lock);
    c->ReDraw();
    return ok;
}

}  // namespace mdlHeaderStretch
