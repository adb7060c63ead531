// Crossings of plan pipes: which pipe lies on top where two cross, and the marks drawn there.
#include "mdlSelmHidePipe.h"

#include "core/mdlDrawingHeader.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlWorkFile.h"

#include <cmath>

namespace mdlSelmHidePipe {

namespace {

// Finds where plan pipes cross, ranks the pipes at each crossing point and has the marks drawn
// there. RebuildPipeCrossings reads the pipe groups into entries and takes each entry against the
// ones before it; CollectPlanCrossings computes the shared points, and MarkPlanCrossingPoints asks
// PickTopPipeAtPoint for the top pipe of each point and marks the others against it. A pipe or
// point that fails turns the result false without stopping the rest. DeleteCrossingMarks removes
// what was drawn and is a separate call.
double level(const mdlSelmPipe::PipeRecord& r) { return r.PipeHeight + r.PipeGL; }
double lowestY(const mdlZsh::ElementGeometry& g) { return std::min(g.Shape.Y[0], g.Shape.Y[1]); }
bool isWater(short c) { return c >= 100 && c <= 111; }

// Distance within which two points count as the same one. In scale mode it shrinks as the draw
// area's scale s grows: s = 0.01 gives 0.25 / 1 = 0.25, s = 0.02 gives 0.25 / 2 = 0.125. A scale
// of 0 or less falls back to 0.25, which also avoids a division by zero.
double tolerance(::Plotweaver* c, bool scaleMode)
{
    double x1, y1, x2, y2, s = 0.01;
    c->Doc().GetDrawArea(x1, y1, x2, y2, s);
    return scaleMode && s > 0 ? 0.25 / (100 * s) : 0.25;
}

// Fills an entry from a pipe's group name and succeeds when the group, its axis element and the
// axis geometry can all be read. The entry is reset first, so nothing of an earlier pipe survives
// a failed read. AxisKind is set inside the last condition, and an axis that is neither line nor
// arc is refused.
bool readEntry(::Plotweaver* c, const QString& name, CrossingEntry& e)
{
    e = CrossingEntry();
    e.PipeName = name;
    short type = 0;
    return mdlSelmPipe::ReadPipeGroup(name, e.Code, e.Record, c) &&
           mdlSelmPipe::GetPipeAxisElement(name, e.AxisElement, c) && e.AxisElement != 0 &&
           mdlZsh::GetElementAttrRecord(e.AxisElement, type, e.Geometry, &c->Doc()) &&
           ((e.AxisKind = type) == mdlZsh::ElmLine || type == mdlZsh::ElmArc);
}

}  // namespace

bool IsPipeAbove(short codeA, const mdlSelmPipe::PipeRecord& a, const mdlZsh::ElementGeometry& ga, short codeB,
                 const mdlSelmPipe::PipeRecord& b, const mdlZsh::ElementGeometry& gb)
{
    if (a.FloorNo < b.FloorNo)
        return false;
    // Levels closer than 0.01 count as equal, so -1.200 and -1.205 do not decide the order. Two
    // water pipes of different supply kind are then ranked by kind, with kind 0 under kind 1;
    // otherwise the pipe reaching the lower Y on the drawing is on top, and equal Y values go to
    // pipe a.
    if (std::abs(level(a) - level(b)) < 0.01) {
        if (isWater(codeA) && isWater(codeB) && a.SupplyKind != b.SupplyKind)
            return !(a.SupplyKind == 0 && b.SupplyKind == 1);
        return !(lowestY(gb) < lowestY(ga));
    }
    return level(a) > level(b);
}

// Quick test whether anything crosses the pipe's axis, made before the costlier intersection work.
// It looks at the ends of the named pipe alone; a pipe that ends on this one still passes here and
// is dropped later by CollectPlanCrossings. The element mask and selection stay changed on return,
// and RebuildPipeCrossings clears them after its loop.
bool PipeCrossesPipe(::Plotweaver* control, const QString& name)
{
    if (!control)
        return false;
    PwDocument& d = control->Doc();
    int axis = 0;
    if (!mdlSelmPipe::GetPipeAxisElement(name, axis, control) || axis == 0)
        return false;
    double x1, y1, x2, y2;
    mdlZsh::ElementGeometry g;
    short type = 0;
    if (!mdlZsh::GetElementAttrRecord(axis, type, g, &d))
        return false;
    x1 = g.Shape.X[0], y1 = g.Shape.Y[0], x2 = g.Shape.X[1], y2 = g.Shape.Y[1];
    d.ClearSelect();
    d.ClearElementMask();
    d.SetElementMask(2, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    d.SetElementMask(1, 2, {mdlZsh::ElmLine, mdlZsh::ElmArc});
    d.CrossedSelect(false, axis);
    const PwElements sel = d.SelectedElements();
    for (int i = 0; i < sel.Count(); ++i) {
        const int n = sel.Item(i).ElmNo();
        double fx, fy, gx, gy;
        d.GetOnPointElm(n, x1, y1, fx, fy);
        d.GetOnPointElm(n, x2, y2, gx, gy);
        // Both ends of the pipe must lie more than 0.001 off the other element. A pipe that merely
        // starts or stops on another one is joined to it, not crossing it.
        if (d.Get2PDist(x1, y1, fx, fy) > 0.001 && d.Get2PDist(x2, y2, gx, gy) > 0.001)
            return true;
    }
    return false;
}

// Finds the top pipe at one point by a running comparison. The pipe itself starts as top, and each
// entry with a crossing point within the tolerance either replaces the top or joins the list under
// it. On return upper is the index of the top entry, or -1 when the pipe itself stays on top, and
// under names all the other pipes met here.
bool PickTopPipeAtPoint(::Plotweaver* control, double x, double y, const CrossingEntry& pipe,
                        std::vector<CrossingEntry>& entries, int& upper, QStringList& under, bool scaleMode)
{
    upper = -1;
    under.clear();
    if (!control)
        return false;
    PwDocument& d = control->Doc();
    const double t = tolerance(control, scaleMode);
    const CrossingEntry* top = &pipe;
    for (int i = 0; i < int(entries.size()); ++i) {
        CrossingEntry& e = entries[size_t(i)];
        bool here = false;
        for (int k = 0; k < e.CrossingCount; ++k)
            if (d.Get2PDist(x, y, e.CrossX[k], e.CrossY[k]) <= t) {
                e.PointUsed[k] = true;
                here = true;
            }
        if (!here)
            continue;
        bool wins = false;
        if (e.Record.FloorNo > top->Record.FloorNo) {
            wins = true;
        } else {
            if (std::abs(level(e.Record) - level(top->Record)) < 0.01) {
                if (isWater(e.Code) && isWater(top->Code) && e.Record.SupplyKind != top->Record.SupplyKind)
                    wins = top->Record.SupplyKind == 0 && e.Record.SupplyKind == 1;
                else
                    wins = lowestY(e.Geometry) < lowestY(top->Geometry);
            } else {
                wins = level(e.Record) > level(top->Record);
            }
        }
        // The loser of each comparison goes to under, so the old top is listed when it is
        // replaced. On one floor, pipe P at -1.0 meets A at -0.8 and B at -0.9: A wins and under
        // is [P], then B loses to A and under is [P, B], with upper at A's index.
        if (wins) {
            under << top->PipeName;
            top = &e;
            upper = i;
        } else {
            under << e.PipeName;
        }
    }
    return true;
}

bool MarkPlanCrossingPoints(::Plotweaver* control, short type, double w, const CrossingEntry& pipe,
                            std::vector<CrossingEntry>& entries, bool scaleMode)
{
    if (!control)
        return false;
    PwDocument& d = control->Doc();
    double width = 50, s = 100;
    short t0 = 0;
    ReadHiddenLineSettings(control, width, t0, s);
    const double t = scaleMode ? 0.25 * s / 100 : 0.25;
    const double h = scaleMode ? 12.5 * s / 100 : 25;
    std::vector<std::pair<double, double>> points;
    for (const CrossingEntry& e : entries)
        for (int k = 0; k < e.CrossingCount; ++k) {
            // Several pipes may cross at one spot, and PickTopPipeAtPoint already handles all of
            // them together, so a spot must be visited once or its marks would be drawn again.
            // Nearness is the sum of the X and Y differences: with t = 0.25, (10, 10) and (10.1,
            // 10.1) give 0.2 and are merged.
            bool repeat = false;
            for (const auto& [px, py] : points)
                if (std::abs(px - e.CrossX[k]) + std::abs(py - e.CrossY[k]) < t)
                    repeat = true;
            if (!repeat)
                points.emplace_back(e.CrossX[k], e.CrossY[k]);
        }
    bool ok = true;
    for (const auto& [px, py] : points) {
        int upper = -1;
        QStringList under;
        if (!PickTopPipeAtPoint(control, px, py, pipe, entries, upper, under, scaleMode)) {
            ok = false;
            continue;
        }
        const CrossingEntry& top = upper < 0 ? pipe : entries[size_t(upper)];
        for (const QString& name : under) {
            const CrossingEntry* c = nullptr;
            for (const CrossingEntry& e : entries)
                if (e.PipeName.compare(name, Qt::CaseInsensitive) == 0)
                    c = &e;
            // The pipe being processed is not among the entries, so when it lies under another one
            // it has to be looked up separately.
            if (!c && pipe.PipeName.compare(name, Qt::CaseInsensitive) == 0)
                c = &pipe;
            if (!c) {
                ok = false;
                continue;
            }
            // A type outside 0 to 2 draws no mark and is not counted as a failure.
            if (type < 0 || type > 2)
                continue;
            int hop = 0, halo = 0;
            // Type 0 lays the mark along the lower pipe. Types 1 and 2 lay it along the pipe
            // ranked on top.
            const mdlZsh::ElementGeometry& cut = type == 0 ? c->Geometry : top.Geometry;
            const int band = DrawCrossingMark(control, type, cut, px, py, w, h, top.PipeName, c->PipeName, hop, halo);
            if (!band) {
                ok = false;
                continue;
            }
            auto back = [&](int n) {
                if (n)
                    d.ElementByNo(n).ZOrderMove(2);
            };
            // Each call sends its element behind everything else, so the last one sent ends up
            // lowest and the order of calls is the stacking from top to bottom. For type 0 the
            // lower pipe lies under the band that covers it; for types 1 and 2 the pipe ranked on
            // top is the one beneath the band. Swapping two calls would leave the band behind the
            // line it should cover.
            if (type == 0) {
                back(band);
                back(c->AxisElement);
            } else if (type == 1) {
                back(band);
                back(top.AxisElement);
            } else {
                back(halo);
                back(c->AxisElement);
                back(band);
                back(top.AxisElement);
            }
            if (hop)
                d.ElementByNo(hop).ZOrderMove(1);
        }
    }
    return ok;
}

// Gathers the points where one pipe crosses the earlier ones and passes them on for marking. It
// works on copies of the earlier entries, so their crossing fields stay as they were for the
// caller. Drawing is locked meanwhile, and the lock and attributes are put back before returning.
// No crossing at all counts as success.
bool CollectPlanCrossings(::Plotweaver* control, short type, double gap, const CrossingEntry& entry,
                          const std::vector<CrossingEntry>& earlier, bool scaleMode)
{
    if (!control)
        return false;
    PwDocument& d = control->Doc();
    const bool lock = control->DrawLock();
    d.PushAttr();
    control->DrawLock(true);
    const double t = tolerance(control, scaleMode);
    const mdlZsh::ShapeRecord& a = entry.Geometry.Shape;
    std::vector<CrossingEntry> list;
    for (const CrossingEntry& src : earlier) {
        if (src.PipeName == entry.PipeName)
            continue;
        CrossingEntry e = src;
        e.PointUsed[0] = e.PointUsed[1] = false;
        e.CrossingCount = 0;
        int c1 = 0, c2 = 0;
        std::vector<double> x(2), y(2), ex(2), ey(2);
        if (!d.GetIntersectPoint(entry.AxisElement, e.AxisElement, c1, 2, x, y, c2, 2, ex, ey))
            continue;
        const mdlZsh::ShapeRecord& b = e.Geometry.Shape;
        // Further points only come of overlapping pipes; two are kept.
        for (int k = 0; k < c1 && e.CrossingCount < 2; ++k) {
            const double px = x[size_t(k)], py = y[size_t(k)];
            // A point near an end of either pipe is a joint, such as a branch meeting its main,
            // and gets no mark.
            if (d.Get2PDist(px, py, a.X[0], a.Y[0]) < t || d.Get2PDist(px, py, a.X[1], a.Y[1]) < t ||
                d.Get2PDist(px, py, b.X[0], b.Y[0]) < t || d.Get2PDist(px, py, b.X[1], b.Y[1]) < t)
                continue;
            e.CrossX[e.CrossingCount] = px;
            e.CrossY[e.CrossingCount] = py;
            ++e.CrossingCount;
        }
        if (e.CrossingCount > 0)
            list.push_back(e);
    }
    const bool ok = list.empty() || MarkPlanCrossingPoints(control, type, gap, entry, list, scaleMode);
    d.PopAttr();
    control->DrawLock(lock);
    return ok;
}

bool RebuildPipeCrossings(::Plotweaver* control, double width, bool includeAll, bool scaleMode)
{
    if (!control)
        return false;
    PwDocument& d = control->Doc();
    const bool lock = control->DrawLock();
    QStringList names;
    const PwElements all = d.AllElements();
    for (int i = 0; i < all.Count(); ++i) {
        const PwElement e = all.Item(i);
        if (e.Type() != mdlZsh::ElmGroupRecord || d.IsDeleted(e.ElmNo()))
            continue;
        const int code = e.GetUserAreaInt(0);
        if (code == 100 || code == 300 || code == 310 || (includeAll && (code == 110 || code == 320)))
            if (!e.GetGroupData().isEmpty())
                names << e.GetGroupData();
    }
    if (names.isEmpty())
        return true;
    double w = 50, s = 100;
    short t0 = 0;
    ReadHiddenLineSettings(control, w, t0, s);
    // In scale mode the width follows the drawing scale: width 50 at scale 200 gives a gap of 100.
    const double gap = scaleMode ? width * s / 100 : width;
    // A pipe that cannot be read is left out; the others still get their marks.
    bool ok = true;
    std::vector<CrossingEntry> list;
    for (const QString& n : names) {
        CrossingEntry e;
        if (readEntry(control, n, e))
            list.push_back(e);
        else
            ok = false;
    }
    const short type = short(mdlWorkFile::PlanHiddenLineType(mdlWorkFile::CurrentWorkSettings()));
    // Each pipe is compared with those before it in the list, so a pair is met once, at its later
    // member. Index 0 has nothing before it and is left out.
    for (int i = int(list.size()) - 1; i >= 1; --i) {
        if (!PipeCrossesPipe(control, list[size_t(i)].PipeName))
            continue;
        const std::vector<CrossingEntry> earlier(list.begin(), list.begin() + i);
        // The call stands left of && so that it still runs after an earlier pipe has failed.
        ok = CollectPlanCrossings(control, type, gap, list[size_t(i)], earlier, scaleMode) && ok;
    }
    d.ClearElementMask();
    d.ClearSelect();
    control->DrawLock(lock);
    return ok;
}

// Deletes the paints and polylines of the hidden layer except part masks, which belong to covering
// groups and are refreshed on their own. An element whose record cannot be read is deleted as
// well. The numbers are collected first and deleted in one call, so the layer's list is not
// changed while it is walked.
bool DeleteCrossingMarks(::Plotweaver* control)
{
    if (!control)
        return false;
    PwDocument& d = control->Doc();
    std::vector<int> gone;
    const PwElements on = d.ElementsOfLayer(HiddenLayer);
    for (int i = 0; i < on.Count(); ++i) {
        const PwElement e = on.Item(i);
        if (d.IsDeleted(e.ElmNo()) || (e.Type() != mdlZsh::ElmPaint && e.Type() != mdlZsh::ElmPoly))
            continue;
        HiddenPipeRecord r;
        if (ReadHiddenPipeRecord(control, e.ElmNo(), r) && r.Marker == MarkPartMask)
            continue;
        gone.push_back(e.ElmNo());
    }
    return gone.empty() || d.Delete(int(gone.size()), gone);
}

}  // namespace mdlSelmHidePipe
