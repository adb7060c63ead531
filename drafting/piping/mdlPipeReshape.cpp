/*
 * Moves or stretches a pipe together with the pipes, parts and risers joined to it. StretchPipeRun
 * and MovePipeRun set the rules and start runWaves, which spreads outward from the base pipe:
 * ReshapeLinkedMembers looks up the groups at a pipe end, MoveSpecialElm makes displaced copies,
 * and FollowConnectionPoint carries on through the markers of parts. Old elements stay in the
 * drawing during the pass, so searches keep meeting the old geometry, and the visited list stops a
 * group from being handled again. CommitWorkList finally deletes either the old elements or the
 * copies, restoring part and riser records on failure.
 */
#include "mdlPipeReshape.h"

#include "core/mdlGlobal.h"
#include "data/mdlGeometry.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"
#include "special/mdlSelmHidePipe.h"
#include "special/mdlZshSpecialSet.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace mdlPipeReshape {

namespace {

::Plotweaver* use(::Plotweaver* c) { return c ? c : mdlGlobal::ActiveDrawingControl(); }

// The tolerance is per coordinate, not a radius. A difference of exactly 0.1 satisfies neither
// this test nor the next, so the two are not strict opposites.
bool at(double ax, double ay, double bx, double by) { return std::abs(ax - bx) < 0.1 && std::abs(ay - by) < 0.1; }
bool away(double ax, double ay, double bx, double by) { return std::abs(ax - bx) > 0.1 || std::abs(ay - by) > 0.1; }
double dist(double ax, double ay, double bx, double by) { return std::hypot(ax - bx, ay - by); }

// Group names are compared without regard to case, here and therefore in addOnce and the visited,
// stretch and selection lists.
bool listed(const QStringList& l, const QString& n) { return l.contains(n, Qt::CaseInsensitive); }
void addOnce(QStringList& l, const QString& n)
{
    if (!listed(l, n))
        l << n;
}

bool isListedCode(int c) { return IsPipeCode(c) || IsPartCode(c) || IsRiserCode(c); }

// 0 stands for a group without a record element or with an unreadable kind; no pipe, part or riser
// code is 0.
int groupCode(PwDocument& d, const QString& name)
{
    const PwElement rec = d.GroupRecordElement(name);
    int kind = 0;
    if (!rec.IsValid() || !mdlZsh::GetElementKind(rec.ElmNo(), kind, &d))
        return 0;
    return kind;
}

// Leaves out the group's record element, so callers copy and delete drawn geometry only. Copies
// made earlier in the pass carry the same group name and would be returned too, which is one
// reason a group must not be moved twice.
std::vector<int> membersOf(PwDocument& d, const QString& name)
{
    std::vector<int> out;
    const PwElements m = d.ElementsOfGroup(name);
    for (int i = 0; i < m.Count(); ++i) {
        const PwElement e = m.Item(i);
        if (e.Type() != mdlZsh::ElmGroupRecord && !d.IsDeleted(e.ElmNo()))
            out.push_back(e.ElmNo());
    }
    return out;
}

// A pipe's carrying element: its first line or arc.
int axisOf(PwDocument& d, const QString& name, bool lineOnly = false)
{
    for (int no : membersOf(d, name)) {
        const int t = d.ElementByNo(no).Type();
        if (t == mdlZsh::ElmLine || (!lineOnly && t == mdlZsh::ElmArc))
            return no;
    }
    return 0;
}

// Ends are numbered as the element stores them: start and end of a line, or the points at an arc's
// first and second angle. The end numbers 0 and 1 used elsewhere refer to this order. Other
// element types give False.
bool axisEnds(PwDocument& d, int axis, double& x0, double& y0, double& x1, double& y1)
{
    const PwElement e = d.ElementByNo(axis);
    if (e.Type() == mdlZsh::ElmLine)
        return e.GetLineData(x0, y0, x1, y1);
    double cx, cy, r, s, t;
    if (e.Type() != mdlZsh::ElmArc || !e.GetArcData(cx, cy, r, s, t))
        return false;
    d.GetAngPos(cx, cy, s, r, x0, y0);
    d.GetAngPos(cx, cy, t, r, x1, y1);
    return true;
}

// Accepts lists holding zeros, repeats and elements already deleted, so work lists need no tidying
// first. Nothing is called when no live element is left.
void deleteLive(PwDocument& d, const std::vector<int>& elms)
{
    std::vector<int> live;
    for (int no : elms)
        if (no > 0 && !d.IsDeleted(no) && std::find(live.begin(), live.end(), no) == live.end())
            live.push_back(no);
    if (!live.empty())
        d.Delete(int(live.size()), live);
}

// Empty marker slots and markers that are not circles are skipped, so an index into xs is not a
// marker number. True with empty lists is possible; callers check the size before using a second
// centre.
bool markerCentres(::Plotweaver* c, const QString& name, std::vector<double>& xs, std::vector<double>& ys)
{
    int count = 0, highest = -1;
    std::vector<int> markers(256, 0);
    if (!mdlSelmPart::GetPartMarkerElements(c, name, count, highest, markers))
        return false;
    c->Doc().ClearElementMask();
    xs.clear();
    ys.clear();
    for (int i = 0; i <= highest; ++i) {
        double cx, cy, r;
        if (markers[size_t(i)] > 0 && c->Doc().ElementByNo(markers[size_t(i)]).GetCircleData(cx, cy, r))
            xs.push_back(cx), ys.push_back(cy);
    }
    return true;
}

// Adds to names without clearing it and lists a group once however many of its elements were hit.
// The document's element mask and selection are cleared before and after, so a caller's selection
// does not survive.
bool lookup(::Plotweaver* c, double x, double y, double h, bool crossing, double fx, double fy, short kind,
            QStringList& names, bool anyCode)
{
    PwDocument& d = c->Doc();
    d.ClearElementMask();
    d.ClearSelect();
    int n = 0;
    PwElements found;
    const bool ok = mdlZshSpecialSet::SearchSpecialElements(c, 1, x, y, h, n, &found, QString(), kind, 0, 0,
                                                            crossing, fx, fy);
    if (ok)
        for (int i = 0; i < found.Count(); ++i) {
            const PwElement e = found.Item(i);
            // An unreadable kind falls back to 2, which is no pipe, part or riser code, so such a
            // group is dropped unless anyCode is set.
            int code = 2;
            if (!mdlZsh::GetElementKind(e.ElmNo(), code, &d))
                code = 2;
            const QString name = e.GetGroup();
            if (!name.isEmpty() && (anyCode || isListedCode(code)))
                addOnce(names, name);
        }
    d.ClearElementMask();
    d.ClearSelect();
    return ok;
}

// A point that does not match the recorded start counts as the end. With PipeHeight 500,
// EpntHeight 450 and PipeGL 20, the start lies at 520 and the other end at 470.
double endLevel(const mdlSelmPipe::PipeRecord& r, double x, double y)
{
    return (at(x, y, r.StartX, r.StartY) ? r.PipeHeight : r.EpntHeight) + r.PipeGL;
}

// The first marker (or branch point) inside segment A-B, as a point on A-B more than 0.1 from
// both ends; the new place keeps its share of the new axis length.
bool proportional(::Plotweaver* c, int newAxis, double ax, double ay, double bx, double by, double fx, double fy,
                  double& angle, double& distance)
{
    PwDocument& d = c->Doc();
    // A point at either end has no share to keep. False leaves angle and distance untouched, so
    // the caller's full move stays in effect.
    if (!away(fx, fy, ax, ay) || !away(fx, fy, bx, by))
        return false;
    double n0x, n0y, n1x, n1y;
    if (newAxis <= 0 || d.IsDeleted(newAxis) || !d.ElementByNo(newAxis).GetLineData(n0x, n0y, n1x, n1y))
        return false;
    const double oldLen = dist(ax, ay, bx, by);
    if (oldLen <= 0)
        return false;
    // A is the end that stays. For A (0,0), B (1000,0) and a branch at (250,0), t is 0.25; if the
    // new axis runs from (0,0) to (1200,0), the branch belongs at (300,0) and the returned
    // distance is 50, against 200 for the moved end.
    const double t = dist(ax, ay, fx, fy) / oldLen;
    // The new axis points away from its end nearer to A.
    if (dist(n1x, n1y, ax, ay) < dist(n0x, n0y, ax, ay))
        std::swap(n0x, n1x), std::swap(n0y, n1y);
    const double dir = d.GetVectAngle(n1x - n0x, n1y - n0y);
    double px, py;
    d.GetAngPos(ax, ay, dir, t * dist(n0x, n0y, n1x, n1y), px, py);
    angle = d.GetVectAngle(px - fx, py - fy);
    distance = d.Get2PDist(fx, fy, px, py);
    return true;
}

// The foot of P on segment A-B when P lies on it (within 0.01).
bool footOnSegment(PwDocument& d, double ax, double ay, double bx, double by, double px, double py, double& fx,
                   double& fy)
{
    return d.GetOnPoint(ax, ay, bx, by, px, py, fx, fy) == 0 && dist(fx, fy, px, py) <= 0.01;
}

}  // namespace

// The hook is empty until someone sets it. It is handed the name of a drawing call and answers
// True to have that call treated as failed, which exercises the undo paths in MoveSpecialElm.
std::function<bool(const char*)>& ControlFaultHook()
{
    static std::function<bool(const char*)> hook;
    return hook;
}

bool ControlFails(const char* call) { return ControlFaultHook() && ControlFaultHook()(call); }

// The pipe, part and riser code sets do not overlap, so the order in which MoveSpecialElm and
// ReshapeLinkedMembers test them does not matter.
bool IsPipeCode(int c)
{
    switch (c) {
    case 100: case 101: case 110: case 111: case 300: case 301: case 310: case 311: case 320: case 321:
        return true;
    default:
        return false;
    }
}

bool IsPartCode(int c)
{
    switch (c) {
    case 200: case 201: case 210: case 211: case 400: case 401: case 410: case 411: case 420: case 421:
    case 430: case 431:
        return true;
    default:
        return false;
    }
}

bool IsRiserCode(int c) { return c == 220 || c == 440; }
// These codes are all part codes as well, so a header also passes IsPartCode.
bool IsHeaderCode(int c) { return c == 210 || c == 211 || c == 430 || c == 431; }

// done stays False only when there is no drawing control; otherwise the verdict is in accepted.
// Nothing is drawn or changed here.
void CheckReshapeTarget(const ReshapeMember& m, double x, double y, bool& done, bool& accepted, ::Plotweaver* control)
{
    done = false;
    accepted = false;
    ::Plotweaver* c = use(control);
    if (!c)
        return;
    PwDocument& d = c->Doc();
    const short p = m.PickedEnd == 1 ? 1 : 0, f = short(1 - p);
    // dp is how far the picked end travels and df the length left over. With the fixed end at
    // (0,0) and the picked end at (1000,0), a target of (-200,0) gives dp 1200 and df 200 and is
    // refused, while (2500,0) gives dp 1500 and df 2500 and is accepted.
    const double dp = d.Get2PDist(x, y, m.X[p], m.Y[p]);
    const double df = d.Get2PDist(x, y, m.X[f], m.Y[f]);
    const double len = d.Get2PDist(m.X[0], m.Y[0], m.X[1], m.Y[1]);
    done = true;
    // Shrunk to nothing, or carried past the fixed end: the member would collapse or turn over.
    accepted = !(df < 0.25) && !(dp > len && df < dp);
}

// Searches at a single point and height and keeps only pipe, part and riser groups. names is
// emptied first, so it is empty whenever the result is False.
bool CollectGroupsAt(::Plotweaver* control, double x, double y, double height, QStringList& names)
{
    names.clear();
    ::Plotweaver* c = use(control);
    return c && lookup(c, x, y, height, false, 0, 0, -1, names, false);
}

// Differs from CollectGroupsAt in turning on the crossing search, with the pipe's far end giving
// the second point, so that groups met along the pipe can be found and not just those at its end.
bool CollectLinkedGroups(::Plotweaver* control, double x, double y, double height, double farX, double farY,
                         QStringList& names)
{
    names.clear();
    ::Plotweaver* c = use(control);
    return c && lookup(c, x, y, height, true, farX, farY, -1, names, false);
}

// The first marker whose foot lies on A-B decides. If that marker sits at an end of A-B the result
// is False, and later markers are not tried.
bool ProportionalMarkerMove(::Plotweaver* control, int newAxis, double ax, double ay, double bx, double by,
                            const std::vector<double>& mx, const std::vector<double>& my, double& angle,
                            double& distance)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    for (size_t i = 0; i < mx.size() && i < my.size(); ++i) {
        double fx, fy;
        if (footOnSegment(c->Doc(), ax, ay, bx, by, mx[i], my[i], fx, fy))
            return proportional(c, newAxis, ax, ay, bx, by, fx, fy, angle, distance);
    }
    return false;
}

// A-B is the reshaped pipe's old axis and C-D the branch. False leaves angle and distance alone,
// so a branch joined at an end of A-B, or not touching it, takes the displacement the caller
// started with.
bool ProportionalBranchMove(::Plotweaver* control, int newAxis, double ax, double ay, double bx, double by,
                            double cx, double cy, double dx, double dy, double& angle, double& distance)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    double fx, fy;
    // A or B on the branch meets it at that end; C or D on A-B meets it at its foot.
    if (footOnSegment(d, cx, cy, dx, dy, ax, ay, fx, fy) || footOnSegment(d, cx, cy, dx, dy, bx, by, fx, fy))
        return false;
    if (footOnSegment(d, ax, ay, bx, by, cx, cy, fx, fy) || footOnSegment(d, ax, ay, bx, by, dx, dy, fx, fy))
        return proportional(c, newAxis, ax, ay, bx, by, fx, fy, angle, distance);
    return false;
}

// Replaces a group by displaced copies without deleting anything. Mode -1 shifts the whole group;
// 0 or 1 redraws a line pipe with that end moved and the other kept, and is refused for an arc.
// Parts and risers are always shifted whole, and mode is set to -1 for the caller too. On False
// the work list is as it was before the call.
bool MoveSpecialElm(ReshapePass& pass, const QString& name, short code, int axis, short& mode, double angle,
                    double distance, ReshapeWorkList& work)
{
    ::Plotweaver* c = use(pass.Control);
    if (!c || name.isEmpty())
        return false;
    PwDocument& d = c->Doc();
    std::vector<int> members;
    SavedRecord saved;
    saved.GroupName = name;
    saved.Code = code;
    mdlSelmPart::PartRecord part;
    mdlSelmPart::RiserRecord riser;
    double a0x = 0, a0y = 0, a1x = 0, a1y = 0;
    int axisType = 0;
    const std::vector<int> all = membersOf(d, name);
    if (all.empty())
        return false;
    if (IsPipeCode(code)) {
        if (axis <= 0 || d.IsDeleted(axis))
            return false;
        axisType = d.ElementByNo(axis).Type();
        if (!axisEnds(d, axis, a0x, a0y, a1x, a1y))
            return false;
        // The axis must come first: its replacement then lands first among the new elements, where
        // ReshapeLinkedMembers picks it up.
        members.push_back(axis);
        for (int no : all) {
            if (no == axis)
                continue;
            const PwElement e = d.ElementByNo(no);
            // Points left out here are neither copied nor listed as old, so they survive the
            // commit in place. With mode 1 end 0 stays, and a point less than 1.0 from it is
            // skipped.
            if (mode != -1 && e.Type() == mdlZsh::ElmPoint) {
                double px, py;
                e.GetPointData(px, py);
                // A point at the end that stays, stays.
                const double sx = mode == 1 ? a0x : a1x, sy = mode == 1 ? a0y : a1y;
                if (d.Get2PDist(px, py, sx, sy) < 1.0)
                    continue;
            }
            members.push_back(no);
        }
    } else if (IsPartCode(code)) {
        short read = 0;
        if (!mdlSelmPart::ReadPartGroup(name, read, part, c) || read != code)
            return false;
        // Saved before the position below is changed, because this is what CommitWorkList writes
        // back if the pass fails.
        saved.Part = part;
        members = all;
        mode = -1;
        d.GetAngPos(part.X, part.Y, angle, distance, part.X, part.Y);
    } else if (IsRiserCode(code)) {
        short read = 0;
        if (!mdlSelmPart::ReadPartPlacement(name, read, riser, c) || read != code)
            return false;
        saved.Riser = true;
        saved.RiserRec = riser;
        members = all;
        mode = -1;
        d.GetAngPos(riser.X, riser.Y, angle, distance, riser.X, riser.Y);
    } else {
        return false;
    }

    std::vector<int> made;
    const auto fail = [&] {
        deleteLive(d, made);
        return false;
    };
    if (mode == -1) {
        double dx, dy;
        d.GetAngPos(0, 0, angle, distance, dx, dy);
        // EditCopy does not hand back the new numbers, so the copies are recognised as the
        // elements added beyond the former count. Nothing else may add elements between the two
        // counts.
        const int before = d.AllElements().Count();
        if (ControlFails("EditCopy") || !d.EditCopy(int(members.size()), members, 0, 0, 0, 1.0, false, dx, dy))
            return false;
        const PwElements now = d.AllElements();
        for (int i = before; i < now.Count(); ++i)
            made.push_back(now.Item(i).ElmNo());
        // Old and new elements are paired by index further down, so a partial copy is undone
        // instead of used.
        if (made.size() != members.size())
            return fail();
    } else if ((mode == 0 || mode == 1) && axisType == mdlZsh::ElmLine) {
        // The axis is drawn anew rather than copied, so the old one's attributes are made current
        // first. runWaves brackets the pass with PushAttr and PopAttr to give the user's
        // attributes back.
        mdlZsh::ApplyElementAttr(&d, axis);
        double e[2][2] = {{a0x, a0y}, {a1x, a1y}};
        d.GetAngPos(e[mode][0], e[mode][1], angle, distance, e[mode][0], e[mode][1]);
        const int line = ControlFails("AddLine") ? 0 : d.AddLine(e[0][0], e[0][1], e[1][0], e[1][1]);
        if (line == 0)
            return false;
        made.push_back(line);
        // Half the move keeps a text at the middle. When a line from (0,0) to (1000,0) has its end
        // moved by 200, a text at 500 goes to 600, the middle of the new length.
        double hx, hy, fx, fy;
        d.GetAngPos(0, 0, angle, distance / 2, hx, hy);
        d.GetAngPos(0, 0, angle, distance, fx, fy);
        for (size_t i = 1; i < members.size(); ++i) {
            const PwElement m = d.ElementByNo(members[i]);
            // A member's own text stays midway; a text marked 999 rides with the end.
            const bool half = m.Type() == mdlZsh::ElmText && m.GetUserAreaInt(0) != 999;
            // Members are copied one at a time because their displacements differ; the copy is
            // then the last element in the drawing.
            const int before = d.AllElements().Count();
            if (ControlFails("EditCopy") ||
                !d.EditCopy(1, {members[i]}, 0, 0, 0, 1.0, false, half ? hx : fx, half ? hy : fy))
                return fail();
            const PwElements now = d.AllElements();
            if (now.Count() <= before)
                return fail();
            made.push_back(now.Item(now.Count() - 1).ElmNo());
        }
    } else {
        return false;
    }

    std::vector<int> grouped;
    for (size_t i = 0; i < made.size(); ++i) {
        const int no = ControlFails("SetGroup") ? 0 : d.SetGroup(made[i], name);
        if (no == 0)
            return fail();
        grouped.push_back(no);
    }
    // The saved record is queued before the write and taken off again if the write fails, so
    // Records holds only records that really were overwritten.
    if (IsPartCode(code) || IsRiserCode(code)) {
        work.Records.push_back(saved);
        short writeCode = code;
        const bool written = ControlFails("WriteRecord")
                                 ? false
                                 : (saved.Riser ? mdlSelmPart::StorePartRecord(name, code, riser, c)
                                                : mdlSelmPart::WritePartGroup(name, writeCode, part, c));
        if (!written) {
            work.Records.pop_back();
            deleteLive(d, grouped);
            return false;
        }
    }
    // Reached only when every step succeeded, so the work list never holds half a group.
    for (size_t i = 0; i < grouped.size(); ++i) {
        work.NewElements.push_back(grouped[i]);
        work.OldElements.push_back(members[i]);
    }
    addOnce(pass.RefreshList, name);
    return true;
}

// Decides how a pipe met under the Move rules behaves. An unselected pipe parallel to the base or
// to a selected pipe and sharing an end with it keeps its mode, so it takes up the move by
// changing length. Other unselected pipes are shifted whole and followed further. Selected pipes,
// and pipes at a septic tank, are not followed and keep the mode they came with.
void ClassifyLinkedPipe(ReshapePass& pass, const QString& name, double x0, double y0, double x1, double y1,
                        bool septicTank, bool& follow, short& mode, bool& applyAtOnce)
{
    applyAtOnce = false;
    if (septicTank) {
        follow = false;
        return;
    }
    ::Plotweaver* c = use(pass.Control);
    const double angle = c ? c->Doc().GetVectAngle(x1 - x0, y1 - y0) : 0;
    // Compares with the coordinates held in the pass, which stay those from before the move, as do
    // the axis ends passed in.
    const auto shares = [&](const ReshapeMember& m) {
        const bool end = at(x0, y0, m.X[0], m.Y[0]) || at(x0, y0, m.X[1], m.Y[1]) || at(x1, y1, m.X[0], m.Y[0]) ||
                         at(x1, y1, m.X[1], m.Y[1]);
        double a = angle, b = m.AxisAngle;
        return end && mdlGeometry::IsAngleParallel(a, b);
    };
    bool sharing = shares(pass.Base);
    for (const ReshapeMember& m : pass.SelectedMembers)
        sharing = sharing || shares(m);
    if (!listed(pass.SelectedNames, name)) {
        follow = !sharing;
        if (follow)
            mode = -1;
        return;
    }
    follow = false;
    applyAtOnce = sharing;
}

// Carries a displacement through everything joined at one point, calling itself for the other
// markers of parts. A group that cannot be moved is passed over; False comes only without a
// control or after an exception.
bool FollowConnectionPoint(ReshapePass& pass, double angle, double distance, double x, double y, double height,
                           bool crossing, double farX, double farY, ReshapeWorkList& work)
{
    ::Plotweaver* c = use(pass.Control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    try {
        // Parts: what hangs on their other markers first, then the part itself.
        QStringList parts;
        lookup(c, x, y, height, crossing, farX, farY, mdlZshSpecialSet::KindPart, parts, true);
        for (const QString& n : parts) {
            if (listed(pass.VisitedList, n))
                continue;
            mdlSelmPart::PartRecord rec;
            short code = 0;
            if (!mdlSelmPart::ReadPartGroup(n, code, rec, c))
                continue;
            // Marked before the recursion, so a ring of fittings that leads back to this part ends
            // here.
            pass.VisitedList << n;
            std::vector<double> mx, my;
            markerCentres(c, n, mx, my);
            const double level = rec.Height + rec.GL;
            if (mdlZshSpecialSet::IsFixedMainPiece(rec) && mx.size() > 1) {
                // Without a crossing search the arrival point itself serves as the touching point;
                // otherwise FindSegmentTouch supplies it.
                double tx = x, ty = y;
                const bool meets = !crossing || mdlGeometry::FindSegmentTouch(x, y, farX, farY, mx[0], my[0], mx[1],
                                                                              my[1], tx, ty);
                // A piece that the search segment does not touch is followed from both ends.
                // Otherwise only the end farther from the touching point is followed: touched at
                // (0,0) with markers at (0,0) and (300,0), the search goes on from (300,0).
                if (crossing && !meets) {
                    FollowConnectionPoint(pass, angle, distance, mx[0], my[0], level, true, mx[1], my[1], work);
                    FollowConnectionPoint(pass, angle, distance, mx[1], my[1], level, true, mx[0], my[0], work);
                } else {
                    const size_t f = dist(mx[1], my[1], tx, ty) > dist(mx[0], my[0], tx, ty) ? 1 : 0;
                    FollowConnectionPoint(pass, angle, distance, mx[f], my[f], level, true, mx[1 - f], my[1 - f],
                                          work);
                }
            } else {
                // The marker at the arrival point is skipped, as its neighbours are already being
                // handled by this call.
                for (size_t i = 0; i < mx.size(); ++i)
                    if (away(mx[i], my[i], x, y))
                        FollowConnectionPoint(pass, angle, distance, mx[i], my[i], level, false, 0, 0, work);
            }
            short mode = -1;
            MoveSpecialElm(pass, n, code, 0, mode, angle, distance, work);
        }
        // Risers: the first one only.
        QStringList risers;
        lookup(c, x, y, height, crossing, farX, farY, mdlZshSpecialSet::KindRiser, risers, true);
        for (const QString& n : risers) {
            if (listed(pass.VisitedList, n))
                continue;
            short mode = -1;
            MoveSpecialElm(pass, n, short(groupCode(d, n)), 0, mode, angle, distance, work);
            pass.VisitedList << n;
            // Leaves after the first riser not yet visited; those already visited do not count as
            // that one.
            break;
        }
        // Pipes: moved whole and followed, unless stretched with the base.
        QStringList pipes;
        lookup(c, x, y, height, crossing, farX, farY, mdlZshSpecialSet::KindPipe, pipes, true);
        for (const QString& n : pipes) {
            if (listed(pass.VisitedList, n))
                continue;
            // Only a straight axis will do here; a pipe made of arcs alone is passed over, unlike
            // in ReshapeLinkedMembers.
            const int axis = axisOf(d, n, true);
            double e0x, e0y, e1x, e1y;
            if (axis == 0 || !axisEnds(d, axis, e0x, e0y, e1x, e1y))
                continue;
            const double q0 = dist(e0x, e0y, x, y), q1 = dist(e1x, e1y, x, y);
            // farEnd is where the search continues and mode the end that moves. For a pipe whose
            // start is at the point, q0 is 0, so mode is 0 and farEnd 1. If neither end is within
            // 0.25 the pipe is met along its length: mode is -1 and farEnd 2, meaning both ends.
            const short farEnd = (q0 > 0.25 && q1 > 0.25) ? 2 : (q0 > q1 ? 0 : 1);
            short mode = q0 <= 0.25 ? 0 : (q1 <= 0.25 ? 1 : -1);
            bool follow = true, atOnce = false;
            if (pass.Rules == PassRules::Stretch) {
                // A pipe in the stretch list has just its near end moved, which absorbs the
                // displacement, so the search stops there.
                follow = !listed(pass.StretchList, n);
                if (follow)
                    mode = -1;
            } else {
                ClassifyLinkedPipe(pass, n, e0x, e0y, e1x, e1y, false, follow, mode, atOnce);
                // A pipe lying on the base's own line is moved but not followed further.
                const ReshapeMember& b = pass.Base;
                double f0x, f0y, f1x, f1y;
                if (b.AxisElement > 0 && IsPipeCode(b.Code) &&
                    d.GetOnPoint(b.X[0], b.Y[0], b.X[1], b.Y[1], e0x, e0y, f0x, f0y) >= 0 &&
                    d.GetOnPoint(b.X[0], b.Y[0], b.X[1], b.Y[1], e1x, e1y, f1x, f1y) >= 0 &&
                    std::abs(e0x - f0x) <= 0.1 && std::abs(e0y - f0y) <= 0.01 && std::abs(e1x - f1x) <= 0.1 &&
                    std::abs(e1y - f1y) <= 0.01)
                    follow = false;
            }
            pass.VisitedList << n;
            if (!MoveSpecialElm(pass, n, short(groupCode(d, n)), axis, mode, angle, distance, work) || !follow)
                continue;
            // This function has no next wave to hand back, so it runs the pipe's own waves to the
            // end before taking the next pipe. The pipe has already been moved, hence the final
            // false.
            std::vector<WaveEntry> wave{{n, farEnd, axis, angle, distance}};
            bool ok = true;
            while (!wave.empty() && ok) {
                std::vector<WaveEntry> next;
                for (const WaveEntry& e : wave) {
                    ok = e.End == 2 ? ReshapeLinkedMembers(pass, e.GroupName, e.AxisElement, 0, e.Angle, e.Distance,
                                                           work, next, false) &&
                                          ReshapeLinkedMembers(pass, e.GroupName, e.AxisElement, 1, e.Angle,
                                                               e.Distance, work, next, false)
                                    : ReshapeLinkedMembers(pass, e.GroupName, e.AxisElement, e.End, e.Angle,
                                                           e.Distance, work, next, false);
                    if (!ok)
                        break;
                }
                wave.swap(next);
            }
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// Handles what is joined at one end of a pipe, moving the pipe itself first when own is set. Pipes
// that must be followed further are added to nextWave instead of being recursed into. False makes
// the caller abandon its waves, unlike a group merely skipped with continue.
bool ReshapeLinkedMembers(ReshapePass& pass, const QString& name, int axis, short end, double angle,
                          double distance, ReshapeWorkList& work, std::vector<WaveEntry>& nextWave, bool own)
{
    ::Plotweaver* c = use(pass.Control);
    if (!c || name.isEmpty() || (end != 0 && end != 1) || axis <= 0)
        return false;
    PwDocument& d = c->Doc();
    short code = 0;
    mdlSelmPipe::PipeRecord rec;
    double p[2][2];
    // The ends are read from the old axis, which still exists because deletion waits for the
    // commit. Neighbours are found at these old coordinates, not at the new ones.
    if (!mdlSelmPipe::ReadPipeGroup(name, code, rec, c) || !axisEnds(d, axis, p[0][0], p[0][1], p[1][0], p[1][1]))
        return false;
    int newAxis = 0;
    if (own) {
        short mode = end;
        const size_t first = work.NewElements.size();
        if (!MoveSpecialElm(pass, name, code, axis, mode, angle, distance, work))
            return false;
        addOnce(pass.VisitedList, name);
        // MoveSpecialElm puts the axis first among the elements it adds, so the index noted before
        // the call is that of the new axis.
        newAxis = work.NewElements[first];
    }
    const double ex = p[end][0], ey = p[end][1], ox = p[1 - end][0], oy = p[1 - end][1];
    const double level = endLevel(rec, ex, ey);
    QStringList found;
    if (!CollectLinkedGroups(c, ex, ey, level, ox, oy, found))
        return false;

    // One matching part at this end affects all pipes found here: ClassifyLinkedPipe then stops
    // following them and leaves their near end as the one that moves.
    bool septic = false;
    if (pass.Rules == PassRules::Move)
        for (const QString& n : found) {
            const int k = groupCode(d, n);
            mdlSelmPart::PartRecord part;
            short rc = 0;
            if ((k == 410 || k == 411) && mdlSelmPart::ReadPartGroup(n, rc, part, c) &&
                mdlSelmPart::IsSumpKindName(2, part.KindName))
                septic = true;
        }

    for (const QString& n : found) {
        if (listed(pass.VisitedList, n))
            continue;
        const int k = groupCode(d, n);
        if (k == 0)
            continue;
        // Each neighbour starts from the incoming move. Only when the pipe itself was just
        // stretched can a neighbour part way along it get a smaller, proportional one.
        double a = angle, dd = distance;
        short mode = -1;
        bool follow = false;
        short farEnd = 2;
        int carrier = 0;
        if (IsPipeCode(k)) {
            carrier = axisOf(d, n);
            double n0x, n0y, n1x, n1y;
            if (carrier == 0 || !axisEnds(d, carrier, n0x, n0y, n1x, n1y))
                continue;
            // Within 0.25 of the point an end counts as joined; a pipe with neither end that close
            // is moved whole and searched at both ends.
            const double c0 = dist(n0x, n0y, ex, ey), c1 = dist(n1x, n1y, ex, ey);
            if (c0 > 0.25 && c1 > 0.25)
                mode = -1, farEnd = 2;
            else if (c0 <= 0.25)
                mode = 0, farEnd = 1;
            else
                mode = 1, farEnd = 0;
            if (own)
                ProportionalBranchMove(c, newAxis, ox, oy, ex, ey, n0x, n0y, n1x, n1y, a, dd);
            bool atOnce = false;
            if (pass.Rules == PassRules::Stretch) {
                follow = !listed(pass.StretchList, n);
                if (follow)
                    mode = -1;
            } else if (d.ElementByNo(carrier).Type() == mdlZsh::ElmLine) {
                ClassifyLinkedPipe(pass, n, n0x, n0y, n1x, n1y, septic, follow, mode, atOnce);
            } else {
                // An arc cannot be redrawn with one end moved, as MoveSpecialElm refuses that, so
                // it is shifted whole and its far side followed.
                follow = true;
                mode = -1;
            }
        } else if (IsPartCode(k)) {
            mdlSelmPart::PartRecord part;
            short rc = 0;
            std::vector<double> mx, my;
            if (!mdlSelmPart::ReadPartGroup(n, rc, part, c) || !markerCentres(c, n, mx, my))
                continue;
            // Marked before FollowConnectionPoint is called, because that search could otherwise
            // come back to this part and move it a second time.
            pass.VisitedList << n;
            const double plevel = part.Height + part.GL;
            if (mdlZshSpecialSet::IsFixedMainPiece(part) && mx.size() > 1) {
                if (own)
                    ProportionalBranchMove(c, newAxis, ox, oy, ex, ey, mx[0], my[0], mx[1], my[1], a, dd);
                // Both markers are followed, each search spanning the piece to the other marker,
                // so branches along it are met as well. The part itself is moved after its
                // neighbours, further down.
                FollowConnectionPoint(pass, a, dd, mx[0], my[0], plevel, true, mx[1], my[1], work);
                FollowConnectionPoint(pass, a, dd, mx[1], my[1], plevel, true, mx[0], my[0], work);
            } else {
                if (own)
                    ProportionalMarkerMove(c, newAxis, ox, oy, ex, ey, mx, my, a, dd);
                for (size_t i = 0; i < mx.size(); ++i)
                    if (away(mx[i], my[i], ex, ey))
                        FollowConnectionPoint(pass, a, dd, mx[i], my[i], plevel, false, 0, 0, work);
            }
        } else if (IsRiserCode(k)) {
            pass.VisitedList << n;
        } else {
            continue;
        }
        // A neighbour that cannot be moved fails the whole pass, so that the joint is not left
        // torn; runWaves then has everything undone.
        if (!MoveSpecialElm(pass, n, short(k), carrier, mode, a, dd, work))
            return false;
        if (IsPipeCode(k))
            addOnce(pass.VisitedList, n);
        // The displacement passed on is this neighbour's own, which may be the proportional one,
        // not the base's.
        if (follow)
            nextWave.push_back({n, farEnd, carrier, a, dd});
    }
    return true;
}

namespace {

// Runs one pass from start to commit. The base's displacement is measured from its picked end to
// (x, y), and the first wave holds the base alone.
bool runWaves(ReshapePass& pass, double x, double y)
{
    ::Plotweaver* c = use(pass.Control);
    if (!c)
        return false;
    pass.Control = c;
    PwDocument& d = c->Doc();
    // The caller's lock state is remembered and put back before the redraw, also when the pass
    // fails or throws.
    const bool lock = c->DrawLock();
    c->DrawLock(true);
    d.PushAttr();
    pass.RefreshList.clear();
    pass.VisitedList.clear();
    ReshapeMember& b = pass.Base;
    const short p = b.PickedEnd == 1 ? 1 : 0;
    b.MoveDistance = d.Get2PDist(b.X[p], b.Y[p], x, y);
    b.MoveAngle = d.GetVectAngle(x - b.X[p], y - b.Y[p]);
    ReshapeWorkList work;
    bool ok = true;
    try {
        if (pass.Rules == PassRules::Move) {
            pass.SelectedMembers.clear();
            // The selected pipes are read before anything is copied, so their ends and angles
            // describe the old layout. A name that cannot be read gets no member but still counts
            // as selected.
            for (const QString& n : pass.SelectedNames) {
                ReshapeMember m;
                m.GroupName = n;
                if (!mdlSelmPipe::ReadPipeGroup(n, m.Code, m.Pipe, c))
                    continue;
                m.X[0] = m.Pipe.StartX, m.Y[0] = m.Pipe.StartY, m.X[1] = m.Pipe.EndX, m.Y[1] = m.Pipe.EndY;
                m.AxisAngle = d.GetVectAngle(m.X[1] - m.X[0], m.Y[1] - m.Y[0]);
                pass.SelectedMembers.push_back(m);
            }
        }
        std::vector<WaveEntry> wave{{b.GroupName, p, b.AxisElement, b.MoveAngle, b.MoveDistance}};
        bool first = true;
        while (!wave.empty() && ok) {
            std::vector<WaveEntry> next;
            for (size_t i = 0; i < wave.size() && ok; ++i) {
                const WaveEntry& e = wave[i];
                // Only the first entry of the first wave, the base, is passed as own; later
                // entries were already moved when they were queued.
                if (e.End == 2)
                    ok = ReshapeLinkedMembers(pass, e.GroupName, e.AxisElement, 0, e.Angle, e.Distance, work, next,
                                              false) &&
                         ReshapeLinkedMembers(pass, e.GroupName, e.AxisElement, 1, e.Angle, e.Distance, work, next,
                                              false);
                else
                    ok = ReshapeLinkedMembers(pass, e.GroupName, e.AxisElement, e.End, e.Angle, e.Distance, work,
                                              next, first && i == 0);
            }
            first = false;
            wave.swap(next);
        }
    } catch (const std::exception&) {
        ok = false;
    }
    // Called for both outcomes and before the redraw, so the screen shows either the finished move
    // or the former state.
    CommitWorkList(c, work, ok);
    // After a failure no group has changed, so none needs refreshing.
    if (!ok)
        pass.RefreshList.clear();
    d.PopAttr();
    c->DrawLock(lock);
    c->ReDraw();
    return ok;
}

}  // namespace

// Under these rules StretchList decides which pipes absorb the move; SelectedNames is not
// consulted.
bool StretchPipeRun(ReshapePass& pass, double x, double y)
{
    pass.Rules = PassRules::Stretch;
    return runWaves(pass, x, y);
}

// Under these rules SelectedNames and the pipes' directions decide, and StretchList is not
// consulted.
bool MovePipeRun(ReshapePass& pass, double x, double y)
{
    pass.Rules = PassRules::Move;
    return runWaves(pass, x, y);
}

// Ends a pass by removing one of the two sets of elements. The lists are emptied afterwards, so a
// second call with the same work list changes nothing.
void CommitWorkList(::Plotweaver* control, ReshapeWorkList& work, bool success)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return;
    PwDocument& d = c->Doc();
    if (success) {
        deleteLive(d, work.OldElements);
    } else {
        deleteLive(d, work.NewElements);
        // Written back in reverse, so that if a group was recorded twice its earliest state is
        // written last and remains.
        for (auto it = work.Records.rbegin(); it != work.Records.rend(); ++it) {
            if (it->Riser) {
                mdlSelmPart::StorePartRecord(it->GroupName, it->Code, it->RiserRec, c);
            } else {
                short code = it->Code;
                mdlSelmPart::WritePartGroup(it->GroupName, code, it->Part, c);
            }
        }
    }
    work.OldElements.clear();
    work.NewElements.clear();
    work.Records.clear();
}

// To be called after a successful pass, since runWaves fills RefreshList but does not refresh the
// groups itself. The list is emptied at the end, so a repeated call has no effect; without a
// control it is kept.
void RefreshReshapedGroups(ReshapePass& pass)
{
    ::Plotweaver* c = use(pass.Control);
    if (!c)
        return;
    for (const QString& n : pass.RefreshList) {
        int found = 0;
        mdlZshSpecialSet::SearchSpecialElements(c, 2, 0, 0, 0, found, nullptr, n, -1, 0, 0, false, 0, 0);
    }
    if (!pass.RefreshList.isEmpty()) {
        short kind = 0;
        mdlSelmHidePipe::RefreshHiddenPipes(c, int(pass.RefreshList.size()), pass.RefreshList, kind, true, false);
    }
    pass.RefreshList.clear();
}

}  // namespace mdlPipeReshape
