/*
 * Moves either a part along the pipe it stands on or the picked end of a pipe run, through the
 * steps of the base class. PickBaseMember chooses the mode: a part under the click fills
 * pass_.Base and puts the part on drag, otherwise the ordinary pipe pick runs. A pipe run then
 * goes through RunPass, a part through MovePart. The marker points and attached pipes are gathered
 * at pick time and hold positions from before the move, so MovePart can shift pipe ends and
 * RepairJointsAfterPartMove can treat both the old and the new places.
 */
#include "clsCmdSWStrtcMove.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "data/mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemPath.h"
#include "special/mdlSelmPipeSewer.h"
#include "special/mdlSelmPipeSplit.h"
#include "special/mdlSelmPipeWater.h"
#include "special/mdlSelmUpkeep.h"
#include "special/mdlZshSpecialSet.h"
#include "sys/MessageService.h"

#include <cmath>

using namespace mdlPipeReshape;

namespace {
// Any work kind other than water takes the sewer routines.
bool sewer() { return mdlSystemPath::WorkKind() != mdlSystemPath::WorkWater; }

// Both callers go by the names alone, so a search that leaves the list empty simply counts as no
// pipe at the point.
bool pipesAt(::Plotweaver* c, double x, double y, QStringList& names)
{
    int count = 0;
    names.clear();
    return sewer() ? mdlSelmPipeSewer::FindSewerPipesAt(c, x, y, 0, 0, 0, count, names)
                   : mdlSelmPipeWater::FindWaterPipesAt(c, x, y, 0, 0, count, names);
}
}  // namespace

clsCmdSWStrtcMove::clsCmdSWStrtcMove()
    : clsCmdSWStrtc({QStringLiteral("配管移動"), QStringLiteral("移動基準となる配管部材を指定してください"),
                     QStringLiteral("移動先の点を指定してください")})
{
}

void clsCmdSWStrtcMove::ClearOwnLists()
{
    pass_.SelectedNames.clear();
    pass_.SelectedMembers.clear();
    partElements_.clear();
    points_.clear();
    attached_.clear();
}

// True with an empty pipe means the part was read but no pipe of AxisType 2 was found there, so
// callers must test both. x and y are set once the part record is read, and the part's elements
// stay selected on return.
bool clsCmdSWStrtcMove::FindPartAxisPipe(const QString& part, QString& pipe, double& x, double& y)
{
    ::Plotweaver* c = control();
    pipe.clear();
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    const PwElements m = d.ElementsOfGroup(part);
    for (int i = 0; i < m.Count(); ++i)
        if (m.Item(i).Type() != mdlZsh::ElmGroupRecord)
            d.AddSelect(m.Item(i).ElmNo());
    short code = 0;
    mdlSelmPart::PartRecord rec;
    if (!mdlSelmPart::ReadPartGroup(part, code, rec, c))
        return false;
    x = rec.X, y = rec.Y;
    QStringList names;
    // The finder works through the selection; the part's own selection is put back after it.
    std::vector<int> selected;
    const PwElements s = d.SelectedElements();
    for (int i = 0; i < s.Count(); ++i)
        selected.push_back(s.Item(i).ElmNo());
    pipesAt(c, x, y, names);
    for (int no : selected)
        d.AddSelect(no);
    for (const QString& n : names) {
        short pc = 0;
        mdlSelmPipe::PipeRecord pr;
        // One unreadable pipe abandons the search, even if a later name would have matched.
        if (!mdlSelmPipe::ReadPipeGroup(n, pc, pr, c))
            return false;
        // The first match in the finder's order wins.
        if (pr.AxisType == 2) {
            pipe = n;
            break;
        }
    }
    return true;
}

// Records one point per marker circle and the pipes that end on it. It must run before the part
// moves, since the old centres are what the joint repair starts from.
bool clsCmdSWStrtcMove::CollectPartAttachedPipes(const QString& part)
{
    ::Plotweaver* c = control();
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    points_.clear();
    attached_.clear();
    int count = 0, highest = -1;
    std::vector<int> markers(256, 0);
    if (!mdlSelmPart::GetPartMarkerElements(c, part, count, highest, markers))
        return false;
    d.ClearElementMask();
    for (int i = 0; i <= highest; ++i) {
        double cx, cy, r;
        if (markers[size_t(i)] <= 0 || d.ElementByNo(markers[size_t(i)]).Type() != mdlZsh::ElmCircle ||
            !d.ElementByNo(markers[size_t(i)]).GetCircleData(cx, cy, r))
            continue;
        // Stored even if no pipe ends here; its Code then stays 0, which the second repair loop
        // skips.
        points_.push_back({cx, cy, 0});
        QStringList names;
        pipesAt(c, cx, cy, names);
        for (const QString& n : names) {
            int axis = 0;
            double x0, y0, x1, y1;
            if (!mdlSelmPipe::GetPipeAxisElement(n, axis, c) || !d.ElementByNo(axis).GetLineData(x0, y0, x1, y1))
                continue;
            // An axis from (0,0) to (100,0) with a circle at (100,0) gives s1 and End 1. A pipe
            // that merely passes through the centre matches neither end and is skipped; if both
            // ends match, End is 1.
            const bool s0 = std::abs(x0 - cx) <= 0.001 && std::abs(y0 - cy) <= 0.001;
            const bool s1 = std::abs(x1 - cx) <= 0.001 && std::abs(y1 - cy) <= 0.001;
            if (!s0 && !s1)
                continue;
            int code = 0;
            mdlZsh::GetElementKind(axis, code, &d);
            attached_.push_back({n, short(code), axis, short(s1 ? 1 : 0)});
            // With several pipes on one circle, the code of the last one stays.
            points_.back().Code = short(code);
        }
    }
    return true;
}

// Works on the positions in points_, which are those before the move: first the shifted points,
// then the places left behind. A false return stops midway, with the points handled so far already
// changed.
bool clsCmdSWStrtcMove::RepairJointsAfterPartMove(double angle, double distance)
{
    ::Plotweaver* c = control();
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    short code = 0;
    mdlSelmPart::PartRecord rec;
    mdlSelmPart::ReadPartGroup(pass_.Base.GroupName, code, rec, c);
    for (const MarkerPoint& p : points_) {
        double mx, my;
        // A shift of 50 along x turns a stored (100,0) into (150,0), where the pipes are split and
        // reconnected.
        d.GetAngPos(p.X, p.Y, angle, distance, mx, my);
        bool endCheck = true;
        if (sewer() ? !mdlSelmPipeSplit::SplitSewerPipesAt(c, mx, my, 0, 0, endCheck)
                    : !mdlSelmPipeSplit::SplitWaterPipesAt(c, mx, my))
            return false;
        mdlSelmPipe::UpdatePipeConnections(c, mx, my, QString(), QString(), false, 0, true, false);
    }
    for (const MarkerPoint& p : points_) {
        if (p.Code == 0)
            continue;
        mdlSelmPipeWater::RemoveRedundantJointAt(c, p.X, p.Y, QString());
        // Both ends get the same level, the sum of the two record values: Height 2 and GL 10 give
        // "12".
        const QString level = QString::number(rec.Height + rec.GL);
        mdlSelmPipe::UpdatePipeConnections(c, p.X, p.Y, level, level, false, 0, true, false);
        if (!mdlSelmUpkeep::UpdatePipesAtPoints(c, 1, {p.Code}, {p.X}, {p.Y}))
            return false;
        mdlSelmPipe::RebuildPipeJointAt(p.X, p.Y, c, false, 0);
    }
    return true;
}

// A fresh pick tries for a part first. Once a part is hit, the result rests on it alone: without a
// straight pipe beneath, the pick fails and does not fall back to a pipe.
bool clsCmdSWStrtcMove::PickBaseMember(double& x, double& y, bool toggle)
{
    ::Plotweaver* c = control();
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    // A part standing on a pipe: its marker circles or lines pick it.
    if (!toggle) {
        int count = 0;
        PwElements found;
        d.ClearSelect();
        if (mdlZshSelect::SelectAtPoint({x, x}, {y, y}, count, found, c)) {
            for (int i = 0; i < found.Count(); ++i) {
                const PwElement e = found.Item(i);
                int k = 2;
                if ((e.Type() != mdlZsh::ElmLine && e.Type() != mdlZsh::ElmCircle) || e.GetGroup().isEmpty() ||
                    !mdlZsh::GetElementKind(e.ElmNo(), k, &d))
                    continue;
                // A pipe listed ahead of any part ends the part search, so the order of the found
                // elements decides the mode.
                if (IsPipeCode(k))
                    break;
                if (!IsPartCode(k))
                    continue;
                const QString part = e.GetGroup();
                QString pipe;
                double bx = 0, by = 0;
                d.ClearSelect();
                if (!FindPartAxisPipe(part, pipe, bx, by) || pipe.isEmpty())
                    return false;
                ReshapeMember& b = pass_.Base;
                b = ReshapeMember();
                short pc = 0;
                int axis = 0;
                if (!mdlSelmPipe::ReadPipeGroup(pipe, pc, b.Pipe, c) || !mdlSelmPipe::GetPipeAxisElement(pipe, axis, c))
                    return false;
                short rc = 0;
                mdlSelmPart::ReadPartGroup(part, rc, b.Part, c);
                b.GroupName = part;
                b.Code = short(k);
                b.AxisElement = axis;
                // Index 0 is the part's base point, the end that moves; index 1 is the end point
                // of the pipe.
                b.X[0] = bx, b.Y[0] = by;
                b.X[1] = b.Pipe.EndX, b.Y[1] = b.Pipe.EndY;
                b.AxisAngle = d.GetVectAngle(b.Pipe.EndX - b.Pipe.StartX, b.Pipe.EndY - b.Pipe.StartY);
                b.PickedEnd = 0;
                partElements_.clear();
                const PwElements m = d.ElementsOfGroup(part);
                for (int j = 0; j < m.Count(); ++j)
                    if (m.Item(j).Type() != mdlZsh::ElmGroupRecord)
                        partElements_.push_back(m.Item(j).ElmNo());
                CollectPartAttachedPipes(part);
                partMode_ = true;
                baseAxis_ = 0;
                // The caller gets the part's base point back in place of the click, so the move is
                // measured from there.
                x = bx, y = by;
                c->SetDrag(int(partElements_.size()), partElements_, bx, by, 0, 1.0, false);
                c->ReDraw();
                return true;
            }
        }
    }
    partMode_ = false;
    const bool ok = pickPipeBase(x, y, toggle, false);
    // A toggle changes the listed members, not the base, so the remembered axis is left alone
    // then.
    if (ok && !toggle)
        baseAxis_ = pass_.Base.AxisElement;
    return ok;
}

bool clsCmdSWStrtcMove::RunPass(double x, double y)
{
    pass_.Control = control();
    return MovePipeRun(pass_, x, y);
}

// The return value says whether the move took place; false leaves the part where it was. Once it
// has moved, the result is true and failed reports trouble in any later step.
bool clsCmdSWStrtcMove::MovePart(double x, double y, bool& failed)
{
    ::Plotweaver* c = control();
    PwDocument& d = c->Doc();
    c->ResetDrag();
    ReshapeMember& b = pass_.Base;
    const double bx = b.X[0], by = b.Y[0];
    if (ControlFails("EditMove") ||
        !d.EditMove(int(partElements_.size()), partElements_, bx, by, 0, 1.0, false, x, y))
        return false;
    bool ok = true;
    short code = b.Code;
    mdlSelmPart::PartRecord rec;
    short rc = 0;
    if (mdlSelmPart::ReadPartGroup(b.GroupName, rc, rec, c)) {
        rec.X = x, rec.Y = y;
        ok = mdlSelmPart::WritePartGroup(b.GroupName, code, rec, c);
    } else {
        ok = false;
    }
    // The same displacement is applied to the attached pipe ends: from (0,0) to (30,40) the
    // distance is 50.
    const double angle = d.GetVectAngle(x - bx, y - by), distance = d.Get2PDist(bx, by, x, y);
    ReshapeWorkList work;
    // Emptied so that groups from an earlier pass are not carried into this one.
    pass_.RefreshList.clear();
    pass_.Control = c;
    d.PushAttr();
    for (const AttachedPipe& p : attached_) {
        short mode = p.End;
        // The call stands before "&& ok" so the remaining pipes still follow after one has failed.
        ok = MoveSpecialElm(pass_, p.GroupName, p.Code, p.AxisElement, mode, angle, distance, work) && ok;
    }
    d.PopAttr();
    // Committed once for all pipes, and before the joint repair, which looks for pipes at their
    // new places.
    CommitWorkList(c, work, true);
    ok = RepairJointsAfterPartMove(angle, distance) && ok;
    int found = 0;
    mdlZshSpecialSet::SearchSpecialElements(c, 0, 0, 0, 0, found, nullptr, QString(), -1, 0, 0, false, 0, 0);
    RefreshReshapedGroups(pass_);
    failed = !ok;
    return true;
}
