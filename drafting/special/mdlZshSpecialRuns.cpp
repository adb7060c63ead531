// mdlZshSpecialSet, second file: the working lists of runs and the riser-run pass.
#include "mdlZshSpecialSet.h"

#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"
#include "special/mdlSelmHidePipe.h"

namespace mdlZshSpecialSet {

namespace {

::Plotweaver* use(::Plotweaver* c) { return c ? c : mdlGlobal::ActiveDrawingControl(); }

short filterOf(short selectionMode) { return selectionMode == 0 ? 3 : selectionMode == 1 ? 4 : 5; }

// Grows the store on demand: asking for index 4 of four lists resizes it to 9. Growth can move the
// sets, so a reference obtained earlier must not be used after a call that may enlarge the store.
SpecialElementSet& list(int i)
{
    std::vector<SpecialElementSet>& lists = SpecialLists();
    if (i >= int(lists.size()))
        lists.resize(size_t(i) + 5);
    return lists[size_t(i)];
}

// Level handed to SelectRiserEndAt while a run is followed. A sloped pipe counts with its end
// height unless it is the first entry: with PipeHeight 100, EpntHeight 80 and PipeGL 10, entry 0
// gives 110 and a later one 90.
double entryLevel(const SpecialElementSet& l, int j)
{
    if (l.Kinds[size_t(j)] == KindPipe) {
        const mdlSelmPipe::PipeRecord& p = l.Pipes[size_t(j)];
        if (j != 0 && p.SlopeFlg)
            return p.EpntHeight + p.PipeGL;
        return p.PipeHeight + p.PipeGL;
    }
    const mdlSelmPart::PartRecord& p = l.Parts[size_t(j)];
    return p.Height + p.GL;
}

// A place from which MarkPipeRunDirections starts collecting.
struct StartPoint {
    double x, y, level;
};

}  // namespace

// Searches at (x, y), opens one list per element found there, then follows each list from end
// point to end point until none is left open. With built false the lists are emptied and prepared
// first; with true the new ones are added behind those present.
bool CollectSpecialElementLists(::Plotweaver* control, bool built, double x, double y, const QString& excluded,
                                short selectionMode, double z, short riserFlag, double riserLevel)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    const short filter = filterOf(selectionMode);
    int found = 0;
    if (!built) {
        SpecialListCount() = 0;
        SpecialLists().assign(4, SpecialElementSet());
        if (!SearchSpecialElements(c, 0, 0, 0, 0, found, nullptr, QString(), filter, 0, 0, false, 0, 0))
            return false;
    }
    // The slot just past the lists in use takes the seed search. It is not counted, and may hold
    // old entries, hence the clear.
    const int scratch = SpecialListCount();
    list(scratch).clear();
    const bool risers = selectionMode == 2 && riserFlag;
    // In riser mode this precedes each search: here with the caller's level, further on with the
    // level of the entry being followed.
    if (risers)
        SelectRiserEndAt(c, x, y, riserLevel);
    if (!SearchSpecialElements(c, 3, x, y, z, found, nullptr, QString(), filter, short(scratch), riserFlag, false, 0,
                               0))
        return false;

    // A copy is needed, because the first list opened below occupies the scratch slot itself and
    // clears it.
    const SpecialElementSet first = list(scratch);
    const int firstList = SpecialListCount();
    for (int i = 0; i < first.Count; ++i) {
        // Applied to the seeds alone and, unlike in the point pick, even when the excluded element
        // is the only one found.
        if (!excluded.isEmpty() && first.Names[i] == excluded)
            continue;
        SpecialElementSet& l = list(SpecialListCount());
        l.clear();
        l.appendFrom(first, i);
        l.StartX = x;
        l.StartY = y;
        ++SpecialListCount();
    }

    // The bounds are read afresh on each turn, so entries that a search adds to list n are
    // followed in the same pass. The Done flags keep an end point from being searched twice.
    for (int n = firstList; n < SpecialListCount(); ++n) {
        for (int j = 0; j < list(n).Count; ++j) {
            if (list(n).Done[size_t(j)])
                continue;
            for (size_t k = 0; k < list(n).EndPoints[size_t(j)].X.size(); ++k) {
                // Every search may grow the lists, so the entry is looked up afresh each time.
                EndPointList pts = list(n).EndPoints[size_t(j)];
                if (k < pts.Done.size() && pts.Done[k])
                    continue;
                const double px = pts.X[k], py = pts.Y[k], pz = k < pts.Z.size() ? pts.Z[k] : 0;
                if (risers)
                    SelectRiserEndAt(c, px, py, entryLevel(list(n), j));
                const short kind = list(n).Kinds[size_t(j)];
                // For a pipe or fixed main piece in mode 0 the search also receives the opposite
                // end: point 1 for k = 0, otherwise point 0.
                const bool segment = selectionMode == 0 && pts.X.size() > 1 &&
                                     (kind == KindPipe || (kind == KindPart && IsFixedMainPiece(list(n).Parts[size_t(j)])));
                if (segment) {
                    const size_t o = k == 0 ? 1 : 0;
                    SearchSpecialElements(c, 3, px, py, pz, found, nullptr, QString(), filter, short(n), riserFlag,
                                          true, pts.X[o], pts.Y[o]);
                } else {
                    SearchSpecialElements(c, 3, px, py, pz, found, nullptr, QString(), filter, short(n), riserFlag,
                                          false, 0, 0);
                }
                // pts is a copy, so the flag has to be set in the stored entry, looked up again
                // after the search.
                EndPointList& live = list(n).EndPoints[size_t(j)];
                if (k < live.Done.size())
                    live.Done[k] = true;
            }
            list(n).Done[size_t(j)] = true;
        }
    }
    return true;
}

// Passes the groups whose record element still exists to RefreshHiddenPipes in one call. An index
// outside the lists, such as -1, takes them all; finding no live group is still a success.
bool CollectLiveSpecialGroups(::Plotweaver* control, int listIndex)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    QStringList names;
    const bool one = listIndex >= 0 && listIndex < SpecialListCount();
    for (int n = one ? listIndex : 0; n < (one ? listIndex + 1 : SpecialListCount()); ++n) {
        const SpecialElementSet& l = list(n);
        for (int j = 0; j < l.Count; ++j) {
            const PwElement rec = d.GroupRecordElement(l.Names[j]);
            if (rec.IsValid() && !d.IsDeleted(rec.ElmNo()))
                names << l.Names[j];
        }
    }
    if (!names.isEmpty()) {
        short kind = -1;
        mdlSelmHidePipe::RefreshHiddenPipes(c, int(names.size()), names, kind, true, false);
    }
    return true;
}

// One shared set of switches; MarkPipeRunDirections reads it on each call, so a change takes
// effect at the next one.
RiserRunSettings& CurrentRiserRunSettings()
{
    static RiserRunSettings s;
    return s;
}

// Works on water drawings of type 0 or 1 whose switch is on. It gathers starting points, collects
// the runs from them into the shared lists and clears the selection at the end.
void MarkPipeRunDirections(::Plotweaver* control)
{
    ::Plotweaver* c = use(control);
    if (!c || mdlSystemPath::WorkKind() != mdlSystemPath::WorkWater)
        return;
    const int t = mdlWorkFile::GetDrawingType(c, mdlGlobal::DrawingKind(), 0, 0);
    const RiserRunSettings& s = CurrentRiserRunSettings();
    if (!((t == 0 && s.OnPlan) || (t == 1 && s.OnElevation)))
        return;
    PwDocument& d = c->Doc();
    const int floor = t == 0 ? mdlWorkFile::GetFloorNumber(mdlDrawingTable::GetCurrentDrawingName()) : -999;

    std::vector<StartPoint> risers, pipes;
    d.ClearElementMask();
    d.SetElementMask(1, 1, {mdlZsh::ElmGroupRecord});
    const PwElements records = d.MaskedElements();
    d.ClearElementMask();
    for (int i = 0; i < records.Count(); ++i) {
        const QString name = records.Item(i).GetGroupData();
        if (name.isEmpty())
            continue;
        short code = 0;
        const short kind = mdlZsh::GetGroupKind(name, &d);
        if (kind == mdlZsh::GroupRiser) {
            mdlSelmPart::RiserRecord r;
            // On floor 2 the riser counts with its top, elsewhere with its bottom: TopLevel 300,
            // BottomLevel -200 and RiserGL 100 give 400 or -100.
            if (mdlSelmPart::ReadPartPlacement(name, code, r, c) && r.RiserKind == 2)
                risers.push_back({r.X, r.Y, (floor == 2 ? r.TopLevel : r.BottomLevel) + r.RiserGL});
        } else if (kind == mdlZsh::GroupPipe) {
            mdlSelmPipe::PipeRecord p;
            if (mdlSelmPipe::ReadPipeGroup(name, code, p, c) && p.PutKind == 3)
                pipes.push_back({p.StartX, p.StartY, p.PipeHeight + p.PipeGL});
        }
    }

    // The sources are ranked: the first pipe with PutKind 3 stands alone; without one, type 0 uses
    // all the risers gathered, and type 1 with drawing kind 3 looks for a marked text.
    std::vector<StartPoint> starts;
    if (!pipes.empty()) {
        starts.push_back(pipes.front());
    } else if (t == 0) {
        starts = risers;
    } else if (mdlGlobal::DrawingKind() == 3) {
        d.SetElementMask(1, 1, {mdlZsh::ElmText});
        const PwElements texts = d.MaskedElements();
        d.ClearElementMask();
        for (int i = 0; i < texts.Count(); ++i) {
            const PwElement e = texts.Item(i);
            if (e.GetUserAreaInt(0) != 999 || e.GetUserAreaInt(10) != 1)
                continue;
            double x = 0, y = 0;
            QString text;
            int lines = 0;
            if (e.GetTextData(lines, 0, x, y, text))
                starts.push_back({x, y, e.GetUserAreaDouble(2)});
            // The first text with matching marks ends the search, whether or not its data could be
            // read.
            break;
        }
    }

    // Only the first start empties the lists; the later ones add to them.
    bool built = false;
    for (const StartPoint& p : starts) {
        // Type 1 passes the level as z. Type 2 selection passes it as the riser level instead,
        // which switches riser mode on.
        if (t == 1)
            CollectSpecialElementLists(c, built, p.x, p.y, QString(), 1, p.level, 1, 0);
        else
            CollectSpecialElementLists(c, built, p.x, p.y, QString(), 2, 0, 1, p.level);
        built = true;
    }
    ClearSpecialSelection();
}

// Reduces elements to the points of their groups. The four output vectors run in parallel,
// pointCount long, and are emptied even when there is no control.
bool CollectSpecialGroups(int count, const std::vector<int>& elmNos, int& pointCount, std::vector<double>& xs,
                          std::vector<double>& ys, std::vector<double>& zs, std::vector<short>& codes,
                          ::Plotweaver* control)
{
    pointCount = 0;
    xs.clear(), ys.clear(), zs.clear(), codes.clear();
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    QStringList handled;
    auto add = [&](double x, double y, double z, short code) {
        xs.push_back(x), ys.push_back(y), zs.push_back(z), codes.push_back(code);
        ++pointCount;
    };
    const int n = std::min<int>(count, int(elmNos.size()));
    for (int i = 0; i < n; ++i) {
        const PwElement e = d.ElementByNo(elmNos[size_t(i)]);
        const QString name = e.GetGroupData();
        // Text and paint are passed over without marking the group as handled, so another of its
        // elements can still bring it in.
        if (name.isEmpty() || e.Type() == mdlZsh::ElmText || e.Type() == mdlZsh::ElmPaint || handled.contains(name))
            continue;
        int code = 0;
        mdlZsh::GetElementKind(e.ElmNo(), code, &d);
        short c2 = 0;
        const short kind = mdlZsh::GetGroupKind(name, &d, code);
        if (kind == mdlZsh::GroupPipe) {
            // Marked before reading, so a group that cannot be read is not tried again for its
            // other elements.
            handled << name;
            mdlSelmPipe::PipeRecord p;
            if (!mdlSelmPipe::ReadPipeGroup(name, c2, p, c))
                continue;
            add(p.StartX, p.StartY, p.PipeHeight + p.PipeGL, short(code));
            // The end has its own height only on a sloped pipe: PipeHeight 100, EpntHeight 80 and
            // PipeGL 10 give 110 at the start and 90 here, but 110 at both without the slope.
            add(p.EndX, p.EndY, (p.SlopeFlg ? p.EpntHeight : p.PipeHeight) + p.PipeGL, short(code));
        } else if (kind == mdlZsh::GroupPart) {
            handled << name;
            mdlSelmPart::PartRecord p;
            if (!mdlSelmPart::ReadPartGroup(name, c2, p, c, true, true))
                continue;
            int mc = 0, highest = -1;
            std::vector<int> markers(256, 0);
            mdlSelmPart::GetPartMarkerElements(c, name, mc, highest, markers);
            d.ClearElementMask();
            // A part yields one point per marker circle, all at the part's level; highest at -1
            // yields none.
            for (int m = 0; m <= highest; ++m) {
                double cx, cy, r;
                if (markers[size_t(m)] > 0 && d.ElementByNo(markers[size_t(m)]).GetCircleData(cx, cy, r))
                    add(cx, cy, p.Height + p.GL, short(code));
            }
        }
    }
    return true;
}

}  // namespace mdlZshSpecialSet
