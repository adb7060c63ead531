// The refresh the pipe and part commands call after an edit: the masks of the listed groups and
// of every part their pipes cross are drawn again and the drawing order put right.
#include "mdlSelmHidePipe.h"
#include "mdlSelmPipe.h"

#include "core/mdlDrawingHeader.h"
#include "core/mdlDrawingTable.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"

namespace mdlSelmHidePipe {

namespace {

// These two code tests sort the groups for the refreshes. The riser codes 220, 221, 440 and 441
// are in neither list, so a riser named to RefreshHiddenPipes is passed by, and
// RefreshDrawingHiddenPipes has to add them itself.
bool isPipeCode(int c)
{
    switch (c) {
    case 100: case 101: case 110: case 111: case 300: case 301: case 310: case 311: case 320: case 321:
        return true;
    default:
        return false;
    }
}

bool isPartCode(int c)
{
    switch (c) {
    case 200: case 201: case 210: case 211: case 400: case 401: case 410: case 411: case 420: case 421:
    case 430: case 431:
        return true;
    default:
        return false;
    }
}

// Ungrouped paints and bitmaps, then the floor reference layers, to the back.
void reorderHiddenPipeElements(PwDocument& d)
{
    // Only paints and bitmaps without a group qualify, because the masks and crossing paints carry
    // a group name and must keep their place above the pipes.
    const PwElements all = d.AllElements();
    std::vector<int> back;
    for (int i = 0; i < all.Count(); ++i) {
        const PwElement e = all.Item(i);
        if ((e.Type() == mdlZsh::ElmPaint || e.Type() == mdlZsh::ElmBitmap) && e.GetGroupData().isEmpty() &&
            !d.IsDeleted(e.ElmNo()))
            back.push_back(e.ElmNo());
    }
    for (int n : back)
        d.ElementByNo(n).ZOrderMove(2);
    // Each move puts an element behind everything moved earlier, so these layers end up behind the
    // paints above, with layer 25 lowest.
    for (int layer = 23; layer <= 25; ++layer) {
        const PwElements on = d.ElementsOfLayer(layer);
        for (int i = 0; i < on.Count(); ++i) {
            PwElement e = on.Item(i);
            if (!d.IsDeleted(e.ElmNo()) && e.Type() != mdlZsh::ElmGroupRecord)
                e.ZOrderMove(2);
        }
    }
}

}  // namespace

// Sorts the names into pipes and parts, adds the groups the pipe axes cross, then deletes and
// redraws the masks of both lists. On return kind holds 1 for an elevation drawing and 0
// otherwise; with a count of 0 or less it is left as it came.
void RefreshHiddenPipes(::Plotweaver* control, int count, const QStringList& names, short& kind, bool deleteFirst,
                        bool scaleByDrawing)
{
    if (!control)
        return;
    PwDocument& d = control->Doc();
    const bool flicker = control->FlickerFree();
    control->FlickerFree(true);
    control->ReDraw();
    if (count > 0) {
        const short k = mdlDrawingTable::CurrentDrawingKind();
        // The caller's kind counts only when it is not negative and the current drawing kind is 4.
        // With kind -1 and k 4 the lookup uses 4; with kind 2 and k 4 it uses 2; with k 3 it uses
        // 3 whatever was passed.
        if (kind < 0 || k != 4)
            kind = mdlWorkFile::GetDrawingType(control, k, 1, 0) == 1 ? 1 : 0;
        else
            kind = mdlWorkFile::GetDrawingType(control, kind, 1, 0) == 1 ? 1 : 0;

        QStringList pipes, others;
        std::vector<int> axes;
        std::vector<CrossingEntry> entries;
        const int n = std::min<int>(count, int(names.size()));
        for (int i = 0; i < n; ++i) {
            const QString& name = names[i];
            const short code = mdlZsh::GetGroupRecordInt(name, 0, 0, &d);
            if (isPipeCode(code)) {
                int axis = 0;
                short c = 0;
                mdlSelmPipe::PipeRecord rec;
                // A pipe whose axis or record cannot be read is left out of all three lists, so
                // its old masks stay as they are.
                if (!mdlSelmPipe::GetPipeAxisElement(name, axis, control) || axis == 0 ||
                    !mdlSelmPipe::ReadPipeGroup(name, c, rec, control))
                    continue;
                pipes << name;
                axes.push_back(axis);
                CrossingEntry ce;
                ce.PipeName = name;
                ce.Code = c;
                ce.Record = rec;
                ce.AxisElement = axis;
                short t = 0;
                mdlZsh::GetElementAttrRecord(axis, t, ce.Geometry, &d);
                ce.AxisKind = t;
                entries.push_back(ce);
                // The call works on a copy of the axis number, so the flag below goes to the same
                // element that axes and entries hold.
                int a = axis;
                mdlSelmPipe::DrawPipeEndParts(name, c, rec, control, a);
                // MarkElevationCrossings expects this flag to be 1 on its listed pipes when it
                // starts.
                d.ElementByNo(axis).SetUserAreaInt(InSetOffset, 1);
            } else if (isPartCode(code)) {
                others << name;
            }
        }
        // The parts the pipes run under.
        d.ClearElementMask();
        d.SetElementMask(2, 10, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
        // Whatever group the selection finds is added without looking at its code. The contains
        // test keeps a part that was named by the caller, or that lies over several pipes, from
        // being handled twice.
        for (int axis : axes) {
            d.CrossedSelect(false, axis);
            const PwElements sel = d.SelectedElements();
            for (int i = 0; i < sel.Count(); ++i) {
                const PwElement e = sel.Item(i);
                if (!d.PassesMask(e.ElmNo()))
                    continue;
                const QString g = e.GetGroupData();
                if (!g.isEmpty() && !others.contains(g))
                    others << g;
            }
        }
        d.ClearElementMask();
        // All deletions come before the first redraw. DeleteHiddenPipeOf also takes hidden
        // elements lying in the pipe's group, so running it between the redraws could remove a
        // mask just drawn.
        if (deleteFirst) {
            for (const QString& g : others)
                DeletePartMasksOf(control, g);
            for (const QString& p : pipes)
                DeleteHiddenPipeOf(control, p);
        }
        for (const QString& p : pipes)
            RefreshGroupHiddenPipe(control, p, scaleByDrawing);
        for (const QString& g : others)
            RefreshGroupHiddenPipe(control, g, scaleByDrawing);
        if (mdlWorkFile::GetDrawingType(control, k, 1, 0) == 1) {
            double w = 50, s = 100;
            short type = 0;
            ReadHiddenLineSettings(control, w, type, s);
            // Scaled sizes follow the drawing scale: at 1/50, s is 50, so h becomes 6.25 and a
            // width of 50 becomes 25. Unscaled, h is 25 and the width is used as stored.
            const double h = scaleByDrawing ? 12.5 * s / 100 : 25;
            MarkElevationCrossings(control, entries, type, scaleByDrawing ? w * s / 100 : w, h);
        }
        // The drawing order is settled last, since elements drawn after it would lie above the
        // part symbols and texts it brings forward.
        RebuildHiddenPipeDisplay(control);
        reorderHiddenPipeElements(d);
    }
    control->FlickerFree(flicker);
    // Drops the selection that the axis searches leave behind.
    d.ClearSelect();
}

void RefreshDrawingHiddenPipes(::Plotweaver* control, short& kind, bool useGiven, double width, short type,
                               bool drawEndParts, bool scaleByDrawing)
{
    if (!control)
        return;
    PwDocument& d = control->Doc();
    const bool flicker = control->FlickerFree();
    control->FlickerFree(true);
    control->ReDraw();
    const short k = mdlDrawingTable::CurrentDrawingKind();
    if (kind < 0 || k != 4)
        kind = mdlWorkFile::GetDrawingType(control, k, 1, 0) == 1 ? 1 : 0;
    else
        kind = mdlWorkFile::GetDrawingType(control, kind, 1, 0) == 1 ? 1 : 0;
    // With given values the routines below read them from the header; it is put back at the end.
    mdlDrawingHeader::DrawingInfoRecord kept;
    int hcount = 0, hflag = 0;
    // The given width and type take effect only on an elevation drawing whose header can be read;
    // otherwise swapped stays false and the header is not touched.
    const bool swapped = kind == 1 && useGiven && mdlDrawingHeader::ReadDrawingHeader(control, kept, hcount, hflag);
    if (swapped) {
        mdlDrawingHeader::DrawingInfoRecord given = kept;
        // Pads the list until index 16 exists, as a header may hold fewer settings; a list of 10
        // gets 7 zeros.
        while (given.ElevationSettings.size() <= ElevationHideTypeCell)
            given.ElevationSettings << QStringLiteral("0");
        given.ElevationSettings[ElevationHideWidthCell] = QString::number(width, 'g', 15);
        given.ElevationSettings[ElevationHideTypeCell] = QString::number(type);
        mdlDrawingHeader::WriteDrawingHeader(control, given, hcount);
    }

    // Every grouped paint goes: the part masks and the crossing paints are drawn again below.
    std::vector<int> paints;
    const PwElements all = d.AllElements();
    QStringList groups;
    for (int i = 0; i < all.Count(); ++i) {
        const PwElement e = all.Item(i);
        if (d.IsDeleted(e.ElmNo()))
            continue;
        if (e.Type() == mdlZsh::ElmPaint && !e.GetGroupData().isEmpty())
            paints.push_back(e.ElmNo());
        // Group names are taken from the group record elements, and the riser codes are let in for
        // the riser pass further down.
        if (e.Type() == mdlZsh::ElmGroupRecord && !e.GetGroupData().isEmpty()) {
            const int code = e.GetUserAreaInt(0);
            if (isPipeCode(code) || isPartCode(code) || code == 220 || code == 221 || code == 440 || code == 441)
                groups << e.GetGroupData();
        }
    }
    if (!paints.empty())
        d.Delete(int(paints.size()), paints);
    // End parts are drawn before the masks because a pipe is also masked under its own end part
    // symbols.
    if (drawEndParts)
        for (const QString& g : groups) {
            short code = 0;
            mdlSelmPipe::PipeRecord rec;
            int axis = 0;
            if (mdlZsh::GetGroupKind(g, &d) == mdlZsh::GroupPipe && mdlSelmPipe::ReadPipeGroup(g, code, rec, control))
                mdlSelmPipe::DrawPipeEndParts(g, code, rec, control, axis);
        }
    for (const QString& g : groups)
        RefreshGroupHiddenPipe(control, g, scaleByDrawing);
    // Plan branch: old crossing marks go first, since the hop lines are polylines and outlived the
    // deletion of paints above. The width comes from the work file here, not from the width
    // argument.
    if (k == 4 && kind == 0) {
        DeleteCrossingMarks(control);
        const int work = mdlSystemPath::WorkKind() == mdlSystemPath::WorkSewer ? 1 : 0;
        RebuildPipeCrossings(control, mdlWorkFile::PlanHiddenLineWidth(work), true, scaleByDrawing);
        for (const QString& g : groups)
            if (mdlZsh::GetGroupKind(g, &d) == mdlZsh::GroupRiser)
                RefreshRiserMasks(control, g, scaleByDrawing);
    }
    if (kind == 1) {
        DeleteCrossingMarks(control);
        double w = 50, s = 100;
        short t = 0;
        ReadHiddenLineSettings(control, w, t, s);
        if (scaleByDrawing)
            w = w * s / 100;
        const double h = scaleByDrawing ? 12.5 * s / 100 : 25;
        std::vector<CrossingEntry> list;
        for (const QString& g : groups) {
            CrossingEntry e;
            e.PipeName = g;
            short type2 = 0;
            // The order of these tests matters: the axis element must be found before its geometry
            // can be read. A group failing one of them gets no flag and takes no part in the
            // stacking.
            if (mdlZsh::GetGroupKind(g, &d) != mdlZsh::GroupPipe || !mdlSelmPipe::ReadPipeGroup(g, e.Code, e.Record, control) ||
                !mdlSelmPipe::GetPipeAxisElement(g, e.AxisElement, control) || !e.AxisElement ||
                !mdlZsh::GetElementAttrRecord(e.AxisElement, type2, e.Geometry, &d))
                continue;
            e.AxisKind = type2;
            d.ElementByNo(e.AxisElement).SetUserAreaInt(InSetOffset, 1);
            list.push_back(e);
        }
        // Sorts from back to front: a pipe that lies in front of a later one changes places with
        // it. If A is in front of B, the list A, B becomes B, A. ComparePipeStacking also answers
        // 1 on an error, so such a pair is swapped too.
        for (size_t i = 0; i < list.size(); ++i)
            for (size_t j = i + 1; j < list.size(); ++j)
                if (ComparePipeStacking(control, list[i], list[j]) == 1)
                    std::swap(list[i], list[j]);
        // Each pipe is moved to the front in turn, so the last in the list, the frontmost, ends on
        // top.
        for (const CrossingEntry& e : list)
            d.ElementByNo(e.AxisElement).ZOrderMove(1);
        MarkElevationCrossings(control, list, t, w, h);
    }
    RebuildHiddenPipeDisplay(control);
    reorderHiddenPipeElements(d);
    control->FlickerFree(flicker);
    // The kept header goes back only now, because ReadHiddenLineSettings above had to find the
    // given values in it. An early return added before this point would leave them in the drawing.
    if (swapped)
        mdlDrawingHeader::WriteDrawingHeader(control, kept, hcount);
}

}  // namespace mdlSelmHidePipe
