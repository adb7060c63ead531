/*
 * Keeps a list of placed group names, can take back the last one, and joins pipes that are left
 * meeting in a straight line. Taking back notes the affected points, deletes the group, removes
 * joints no longer needed, merges pipes through UpdatePipesAtPoints and finally rebuilds the
 * joints. The list is shared by the whole process and lives until it is cleared through
 * DeleteSpecialElement or changed through the reference from PlacedList.
 */
#include "mdlSelmUpkeep.h"

#include "core/mdlGlobal.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemPath.h"
#include "special/mdlSelmHidePipe.h"
#include "special/mdlSelmPart.h"
#include "special/mdlSelmPartSewer.h"
#include "special/mdlSelmPipe.h"
#include "special/mdlSelmPipeSewer.h"
#include "special/mdlSelmPipeWater.h"
#include "special/mdlZshSpecialSet.h"

#include <cmath>

namespace mdlSelmUpkeep {

namespace {

::Plotweaver* use(::Plotweaver* c) { return c ? c : mdlGlobal::ActiveDrawingControl(); }

// A pipe read at the point. The merged flag marks one already replaced by a joined pipe: it is
// skipped in further pairing and deleted at the end of mergeAt.
struct FoundPipe {
    QString name;
    short code = 0;
    mdlSelmPipe::PipeRecord rec;
    bool merged = false;
};

// The list must not be empty; DeleteSpecialElement checks that before calling.
void takeBackLast(::Plotweaver* c)
{
    PwDocument& d = c->Doc();
    const QString name = PlacedList().back();
    const std::vector<int> members = d.ElementsOfGroup(name).numbers();
    mdlSelmHidePipe::DeletePartMasksOf(c, name);
    mdlSelmHidePipe::DeleteHiddenPipeOf(c, name);
    int count = 0;
    std::vector<double> xs, ys, zs;
    std::vector<short> codes;
    // The points are collected while the group's elements still exist, since the clean-up below
    // depends on them.
    if (!members.empty())
        mdlZshSpecialSet::CollectSpecialGroups(1, {members.front()}, count, xs, ys, zs, codes, c);
    // The steps above may already have deleted some members, so only those still alive are passed
    // on.
    std::vector<int> live;
    for (int n : members)
        if (!d.IsDeleted(n))
            live.push_back(n);
    // The record element is looked up before the members go, and tested again afterwards in case
    // it was deleted along with them.
    const int record = d.GroupRecordElement(name).ElmNo();
    if (!live.empty())
        d.Delete(int(live.size()), live);
    if (record > 0 && !d.IsDeleted(record))
        d.Delete(1, {record});
    // The name leaves the list only after the deletion, so an exception up to here keeps it there.
    PlacedList().removeLast();
    // Redundant joints go before the pipes are merged, and joints are rebuilt last, when it is
    // settled which pipes remain.
    for (int i = 0; i < count; ++i) {
        mdlSelmPipeWater::RemoveRedundantJointAt(c, xs[size_t(i)], ys[size_t(i)], QString());
        mdlSelmPipe::UpdatePipeConnections(c, xs[size_t(i)], ys[size_t(i)], QString(), QString(), true, zs[size_t(i)],
                                           false, false);
    }
    UpdatePipesAtPoints(c, count, codes, xs, ys);
    for (int i = 0; i < count; ++i)
        mdlSelmPipe::RebuildPipeJointAt(xs[size_t(i)], ys[size_t(i)], c, false, 1);
}

// True when a part at the point reads with code 400 or 420; mergeAt then leaves the pipes ending
// there separate.
bool sumpAt(::Plotweaver* c, double x, double y)
{
    int count = 0;
    QStringList parts;
    mdlSelmPartSewer::FindSewerPartsAt(c, x, y, false, 0, 0, count, parts);
    for (const QString& p : parts) {
        short code = 0;
        mdlSelmPart::PartRecord rec;
        if (mdlSelmPart::ReadPartGroup(p, code, rec, c, false, false) && (code == 400 || code == 420))
            return true;
    }
    return false;
}

// The pipe's end farther from the point (the start on a tie).
void farEnd(const mdlSelmPipe::PipeRecord& p, double x, double y, double& fx, double& fy)
{
    // For a pipe (0,0)-(10,0) and the point (10,0), s is 10 and e is 0, so the start is returned.
    const double s = std::hypot(p.StartX - x, p.StartY - y), e = std::hypot(p.EndX - x, p.EndY - y);
    if (e > s)
        fx = p.EndX, fy = p.EndY;
    else
        fx = p.StartX, fy = p.StartY;
}

// Two pipes may become one only if nothing that the joined record takes from the first would be
// wrong for the second. Heights -300 and -300.2 agree, -300 and -300.5 do not. The supply kind
// matters for codes 100 and 110, the sewer kind for 300 and 310, and the route number for 300
// only.
bool pairs(const FoundPipe& a, const FoundPipe& b)
{
    const mdlSelmPipe::PipeRecord& p = a.rec;
    const mdlSelmPipe::PipeRecord& q = b.rec;
    if (a.code != b.code || p.PipeName.compare(q.PipeName, Qt::CaseInsensitive) != 0 || p.SlopeFlg != q.SlopeFlg ||
        std::abs(p.PipeHeight - q.PipeHeight) > 0.25 || p.PutKind != q.PutKind)
        return false;
    if ((a.code == 100 || a.code == 110) && p.SupplyKind != q.SupplyKind)
        return false;
    if (a.code == 310 && p.SewerKind != q.SewerKind)
        return false;
    if (a.code == 300 && (p.SewerKind != q.SewerKind || p.RouteNo != q.RouteNo))
        return false;
    return true;
}

// Having nothing to merge is success. Only pipes with AxisType 2 and no slope flag are considered.
bool mergeAt(::Plotweaver* c, double x, double y, std::vector<FoundPipe>& pipes)
{
    if (sumpAt(c, x, y))
        return true;
    PwDocument& d = c->Doc();
    bool ok = true;
    try {
        for (size_t i = 0; i < pipes.size(); ++i) {
            FoundPipe& a = pipes[i];
            if (a.merged || a.rec.AxisType != 2 || a.rec.SlopeFlg != 0)
                continue;
            double ax, ay;
            farEnd(a.rec, x, y, ax, ay);
            for (size_t k = i + 1; k < pipes.size(); ++k) {
                FoundPipe& b = pipes[k];
                if (b.merged || b.rec.AxisType != 2 || b.rec.SlopeFlg != 0 || !pairs(a, b))
                    continue;
                double bx, by, fx, fy;
                farEnd(b.rec, x, y, bx, by);
                // The point must lie within 0.25 of the line between the far ends. Pipes
                // (0,0)-(10,0) and (10,0)-(20,0) pass with distance 0. If the second runs to
                // (10,10) instead, the foot is (5,5), about 7.07 away, and the corner stays.
                if (d.GetOnPoint(ax, ay, bx, by, x, y, fx, fy) != 0 || d.Get2PDist(fx, fy, x, y) > 0.25)
                    continue;
                // Everything but the end points is taken over from the first pipe.
                mdlSelmPipe::PipeRecord joined = a.rec;
                joined.StartX = ax, joined.StartY = ay, joined.EndX = bx, joined.EndY = by;
                joined.PlanStartX = ax, joined.PlanStartY = ay, joined.PlanEndX = bx, joined.PlanEndY = by;
                QString name;
                int count = 0;
                std::vector<int> elms;
                if (!mdlSelmPipe::CreatePipeElement(joined, a.code, c, name, count, elms))
                    continue;  // its pair stays as it is
                if (!mdlSelmPipe::WritePipeGroup(name, a.code, joined, c))
                    ok = false;
                int axis = 0;
                if (mdlSelmPipe::GetPipeAxisElement(name, axis, c) && axis > 0)
                    mdlSelmHidePipe::RefreshHiddenPipesAround(c, axis, false);
                a.merged = b.merged = true;
                break;
            }
        }
    } catch (const std::exception&) {
        ok = false;
    }
    // Runs after the try block, so pipes already replaced are removed even if a later pair threw;
    // otherwise they would lie under the joined pipe.
    for (const FoundPipe& p : pipes)
        if (p.merged)
            mdlZsh::DeleteGroupWithRecord(&d, p.name, true);
    return ok;
}

}  // namespace

QStringList& PlacedList()
{
    static QStringList names;
    return names;
}

// Mode 0 clears the list, 1 adds groupName, 2 returns the number of names and -1 takes back the
// last one. Other modes only redraw. The result is 0 except for mode 2, and exceptions end here as
// 0.
short DeleteSpecialElement(short mode, const QString& groupName, ::Plotweaver* control)
{
    ::Plotweaver* c = use(control);
    short result = 0;
    try {
        switch (mode) {
        case 0:
            PlacedList().clear();
            break;
        case 1:
            PlacedList().append(groupName);
            break;
        case 2:
            result = short(PlacedList().size());
            break;
        case -1:
            if (c && !PlacedList().isEmpty())
                takeBackLast(c);
            break;
        default:
            break;
        }
    } catch (const std::exception&) {
        result = 0;
    }
    if (c)
        c->ReDraw();
    return result;
}

// Handles each point on its own; a failed merge turns the result false but the remaining points
// are still processed.
bool UpdatePipesAtPoints(::Plotweaver* control, int count, const std::vector<short>& codes,
                         const std::vector<double>& xs, const std::vector<double>& ys)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    const bool flicker = c->FlickerFree();
    c->FlickerFree(true);
    // The loop switches the work kind to suit each point's code, so the guard has to span all of
    // it.
    mdlSystemPath::WorkKindGuard keep;
    bool ok = true;
    // Limited to the shortest list, so a count that is too large does no harm.
    const int n = std::min({count, int(codes.size()), int(xs.size()), int(ys.size())});
    for (int i = 0; i < n; ++i) {
        const short code = codes[size_t(i)];
        const double x = xs[size_t(i)], y = ys[size_t(i)];
        QStringList names;
        int found = 0;
        if (code == 100 || code == 110 || code == 200 || code == 210) {
            mdlSystemPath::SetWorkMode(mdlSystemPath::WorkWater);
            mdlSelmPipeWater::FindWaterPipesAt(c, x, y, 2, 0, found, names);
        } else if (code == 300 || code == 310 || code == 400 || code == 410 || code == 420 || code == 430) {
            mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
            mdlSelmPipeSewer::FindSewerPipesAt(c, x, y, 2, 0, 0, found, names);
        } else {
            continue;
        }
        // Only a point where exactly two pipes meet can be merged: one has no partner, and three
        // or more form a branch.
        if (names.size() != 2)
            continue;
        std::vector<FoundPipe> pipes;
        for (const QString& name : names) {
            FoundPipe p;
            p.name = name;
            if (mdlSelmPipe::ReadPipeGroup(name, p.code, p.rec, c))
                pipes.push_back(p);
        }
        if (!mergeAt(c, x, y, pipes))
            ok = false;
        c->ReDraw();
    }
    c->FlickerFree(flicker);
    return ok;
}

}  // namespace mdlSelmUpkeep
