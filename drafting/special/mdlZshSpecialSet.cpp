/*
 * Reads the pipe, part and riser groups of a drawing into one shared table of parallel arrays and
 * answers point searches on it. SearchSpecialElements is the way in: mode 0 fills the table, and
 * the other modes work on what it left there, so a build has to come first. Mode 3 marks each
 * table entry it finds as done and copies it to a working list, so repeated calls at successive
 * points gather a connected run without taking an entry twice. Riser ends are matched separately
 * through the index list that the build fills. Entries hold copies of the records, so after a
 * change in the drawing they need a re-read or a new build.
 */
#include "mdlZshSpecialSet.h"

#include "core/mdlGlobal.h"
#include "data/mdlGeometry.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlToolboxCatalog.h"
#include "settings/mdlWorkFile.h"

#include <cmath>

namespace mdlZshSpecialSet {

namespace {

::Plotweaver* use(::Plotweaver* c) { return c ? c : mdlGlobal::ActiveDrawingControl(); }

// The tolerance is per axis and strict: (10, 20) and (10.05, 20.05) count as one point, while a
// gap of 0.2 on either axis separates them.
bool at(double ax, double ay, double bx, double by) { return std::abs(ax - bx) < 0.1 && std::abs(ay - by) < 0.1; }
bool differs(double ax, double ay, double bx, double by) { return std::abs(ax - bx) > 0.1 || std::abs(ay - by) > 0.1; }

// This set and the two below do not overlap, so a code picks at most one reader in readGroup; a
// code in none of them leaves the entry at kind -1 and the group stays out of the table.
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
bool isRiserCode(int c) { return c == 220 || c == 221 || c == 440 || c == 441; }

// One group read into entry form: the kind (-1 none), its element, code and records.
struct ReadEntry {
    short kind = -1;
    int elmNo = 0;
    short code = 0;
    mdlSelmPipe::PipeRecord pipe;
    mdlSelmPart::PartRecord part;
    mdlSelmPart::RiserRecord riser;
};

// The kind is set only after the matching reader succeeds, so callers test it for -1 before using
// any record. With filter 3 only pipes and parts whose MainPipeFlag is 1 survive, and risers are
// turned away altogether.
ReadEntry readGroup(::Plotweaver* c, const QString& name, const PwElement& record, short filter)
{
    PwDocument& d = c->Doc();
    ReadEntry r;
    int kind = 0;
    mdlZsh::GetElementKind(record.ElmNo(), kind, &d);
    if (isPipeCode(kind)) {
        // A pipe is represented by its axis element; parts and risers get their element number
        // from the search further down.
        mdlSelmPipe::GetPipeAxisElement(name, r.elmNo, c);
        if (mdlSelmPipe::ReadPipeGroup(name, r.code, r.pipe, c))
            r.kind = KindPipe;
        if (filter == 3 && r.pipe.MainPipeFlag != 1)
            r.kind = -1;
    } else if (isPartCode(kind)) {
        if (mdlSelmPart::ReadPartGroup(name, r.code, r.part, c, false, false))
            r.kind = KindPart;
        if (filter == 3 && r.part.MainPipeFlag != 1)
            r.kind = -1;
    } else if (isRiserCode(kind)) {
        if (mdlSelmPart::ReadPartPlacement(name, r.code, r.riser, c))
            r.kind = filter == 3 ? short(-1) : short(KindRiser);
    }
    // Without an element number so far, the first element of the group that is not the group
    // record stands for the entry. A group with nothing but its record keeps 0, which build and
    // refresh both reject.
    if (r.elmNo == 0) {
        const PwElements m = d.ElementsOfGroup(name);
        for (int i = 0; i < m.Count(); ++i)
            if (m.Item(i).Type() != mdlZsh::ElmGroupRecord) {
                r.elmNo = m.Item(i).ElmNo();
                break;
            }
    }
    return r;
}

// The centres of a part's markers in marker order.
void markerPoints(::Plotweaver* c, const QString& name, EndPointList& pts, bool withFlags)
{
    int count = 0, highest = -1;
    std::vector<int> markers(256, 0);
    mdlSelmPart::GetPartMarkerElements(c, name, count, highest, markers);
    c->Doc().ClearElementMask();
    pts.X.clear();
    pts.Y.clear();
    // highest is itself a valid index, hence the <=. Empty slots and elements without circle data
    // are skipped, so positions in pts close up: with markers 12, 0, 15 and both elements circles,
    // the points are numbered 0 and 1, not 0 and 2.
    for (int i = 0; i <= highest; ++i) {
        double cx, cy, r;
        if (markers[size_t(i)] > 0 && c->Doc().ElementByNo(markers[size_t(i)]).GetCircleData(cx, cy, r)) {
            pts.X.push_back(cx);
            pts.Y.push_back(cy);
        }
    }
    pts.PointCount = short(pts.X.size());
    // Without the flags Z and Done keep their old size; findConnected sizes them itself when it
    // meets such a list.
    if (withFlags) {
        pts.Z.assign(pts.X.size(), 0.0);
        pts.Done.assign(pts.X.size(), false);
    }
}

// Index 0 is the start and index 1 the end. findConnected relies on this order when it marks which
// end of a segment was touched.
void pipePoints(const mdlSelmPipe::PipeRecord& p, EndPointList& pts)
{
    pts.X = {p.StartX, p.EndX};
    pts.Y = {p.StartY, p.EndY};
    pts.Z = {0.0, 0.0};
    pts.Done = {false, false};
    pts.PointCount = 2;
}

// Writes row i, growing every parallel array by one row when i lies past the end; since just one
// row is added, i may be at most the current size. EndPoints and Done of an existing row are not
// touched, so a re-read does not lose the search state.
void store(SpecialElementSet& t, int i, const QString& name, const ReadEntry& r)
{
    if (i >= int(t.Names.size())) {
        t.Names.append(name);
        t.ElementNos.push_back(0);
        t.Kinds.push_back(0);
        t.Codes.push_back(0);
        t.Pipes.emplace_back();
        t.Parts.emplace_back();
        t.Risers.emplace_back();
        t.EndPoints.emplace_back();
        t.Done.push_back(false);
    }
    t.Names[i] = name;
    t.ElementNos[size_t(i)] = r.elmNo;
    t.Kinds[size_t(i)] = r.kind;
    t.Codes[size_t(i)] = r.code;
    t.Pipes[size_t(i)] = r.pipe;
    t.Parts[size_t(i)] = r.part;
    t.Risers[size_t(i)] = r.riser;
}

void build(::Plotweaver* c, short filter)
{
    PwDocument& d = c->Doc();
    SpecialElementSet& t = SpecialTable();
    t.clear();
    t.IsElevation = mdlWorkFile::GetDrawingType(c, mdlGlobal::DrawingKind(), 0, 0) == 1 ? 1 : 0;
    int count = 0, flag = 0;
    // When the header cannot be read a default record replaces it, so nothing half filled reaches
    // the version test in selectAt.
    if (!mdlDrawingHeader::ReadDrawingHeader(c, t.Header, count, flag))
        t.Header = mdlDrawingHeader::DrawingInfoRecord();
    d.ClearElementMask();
    // The mask limits MaskedElements to group records, and it is cleared again as soon as the
    // result is taken so that later searches see all elements.
    d.SetElementMask(1, 1, {mdlZsh::ElmGroupRecord});
    const PwElements records = d.MaskedElements();
    d.ClearElementMask();
    for (int i = 0; i < records.Count(); ++i) {
        const PwElement rec = records.Item(i);
        const QString name = rec.GetGroupData();
        if (name.isEmpty())
            continue;
        const ReadEntry r = readGroup(c, name, rec, filter);
        if (r.kind < 0 || r.elmNo < 1)
            continue;
        const int k = t.Count;
        store(t, k, name, r);
        // Parts get marker points under every filter, pipes only above 2, and risers none at all.
        // As findConnected compares points, a riser is never found there; it is reached through
        // RiserIndex.
        if (r.kind == KindPart)
            markerPoints(c, name, t.EndPoints[size_t(k)], filter > 2);
        else if (r.kind == KindRiser)
            t.RiserIndex.push_back(k), ++t.RiserCount;
        else if (filter > 2)
            pipePoints(r.pipe, t.EndPoints[size_t(k)]);
        ++t.Count;
    }
}

// Updates an entry that is already in the table. A name that is not there is not added, and a
// group that no longer reads or no longer passes the filter leaves the old entry standing.
void refresh(::Plotweaver* c, const QString& name, short filter)
{
    SpecialElementSet& t = SpecialTable();
    const PwElement rec = c->Doc().GroupRecordElement(name);
    if (!rec.IsValid())
        return;
    const ReadEntry r = readGroup(c, name, rec, filter);
    if (r.kind < 0 || r.elmNo <= 0)
        return;
    for (int i = 0; i < t.Count; ++i) {
        if (t.Names[i] != name)
            continue;
        EndPointList keep = t.EndPoints[size_t(i)];
        store(t, i, name, r);
        if (r.kind == KindPart) {
            // Only coordinates and count come from the fresh markers; Z and the Done marks of the
            // points are carried over, so a search in progress goes on with the ends it has
            // already used.
            EndPointList fresh;
            markerPoints(c, name, fresh, false);
            keep.X = fresh.X;
            keep.Y = fresh.Y;
            keep.PointCount = fresh.PointCount;
        }
        t.EndPoints[size_t(i)] = keep;
        return;
    }
}

// Both ends share the pipe's PipeGL: a PipeHeight of 500 with a PipeGL of 100 gives a start level
// of 600.
double pipeStartLevel(const mdlSelmPipe::PipeRecord& p) { return p.PipeHeight + p.PipeGL; }
double pipeEndLevel(const mdlSelmPipe::PipeRecord& p) { return p.EpntHeight + p.PipeGL; }

// Whether the stroke (or the point) touches the segment a-b at a point not at (x2, y2).
bool touches(double x, double y, bool second, double x2, double y2, double ax, double ay, double bx, double by,
             double& tx, double& ty)
{
    // Without a second point the same point is passed twice, which makes the stroke a segment of
    // zero length.
    if (!second)
        return mdlGeometry::FindSegmentTouch(x, y, x, y, ax, ay, bx, by, tx, ty);
    return mdlGeometry::FindSegmentTouch(x, y, x2, y2, ax, ay, bx, by, tx, ty) && differs(tx, ty, x2, y2);
}

// Starts from an empty selection and leaves the matches selected; SearchSpecialElements hands them
// on and clears them afterwards.
void selectAt(::Plotweaver* c, double x, double y, double z, short kind, bool second, double x2, double y2,
              int& foundCount)
{
    PwDocument& d = c->Doc();
    SpecialElementSet& t = SpecialTable();
    foundCount = 0;
    d.ClearSelect();
    // Levels are compared only for water work on an elevation whose header version is at least
    // 101; otherwise z is ignored and plan position alone decides.
    const bool levelled = t.IsElevation == 1 && mdlDrawingHeader::HeaderVersionNumber(t.Header) >= 101;
    const bool water = mdlSystemPath::WorkKind() == mdlSystemPath::WorkWater;
    for (int i = 0; i < t.Count; ++i) {
        const short k = t.Kinds[size_t(i)];
        if (kind != -1 && k != kind)
            continue;
        bool match = false;
        double tx = 0, ty = 0;
        if (k == KindPipe) {
            const mdlSelmPipe::PipeRecord& p = t.Pipes[size_t(i)];
            if (levelled && water)
                match = (at(p.StartX, p.StartY, x, y) && std::abs(z - pipeStartLevel(p)) < 0.1) ||
                        (at(p.EndX, p.EndY, x, y) && std::abs(z - pipeEndLevel(p)) < 0.1);
            else
                match = at(p.StartX, p.StartY, x, y) || at(p.EndX, p.EndY, x, y);
            if (!match && second)
                match = touches(x, y, true, x2, y2, p.StartX, p.StartY, p.EndX, p.EndY, tx, ty);
        } else if (k == KindPart) {
            const mdlSelmPart::PartRecord& p = t.Parts[size_t(i)];
            const EndPointList& pts = t.EndPoints[size_t(i)];
            // A part has a single level, Height plus GL, which holds for all its markers, so it is
            // tested once before the loop.
            if (!levelled || !water || std::abs(z - (p.Height + p.GL)) < 0.1) {
                for (size_t j = 0; j < pts.X.size() && !match; ++j)
                    match = at(pts.X[j], pts.Y[j], x, y);
                // Only a fixed piece is treated as a line between its first two markers; other
                // parts have to be hit at a marker.
                if (!match && second && IsFixedMainPiece(p) && pts.X.size() > 1)
                    match = touches(x, y, true, x2, y2, pts.X[0], pts.Y[0], pts.X[1], pts.Y[1], tx, ty);
            }
        } else if (k == KindRiser) {
            const mdlSelmPart::RiserRecord& r = t.Risers[size_t(i)];
            match = at(r.X, r.Y, x, y);
            // A riser is a point, so the stroke hits it when the foot of the perpendicular falls
            // on the riser itself. One lying at the far end of the stroke does not count.
            if (!match && second && differs(r.X, r.Y, x2, y2)) {
                double fx = 0, fy = 0;
                match = d.GetOnPoint(x, y, x2, y2, r.X, r.Y, fx, fy) == 0 && at(fx, fy, r.X, r.Y);
            }
        }
        // The table can be older than the drawing, so elements deleted since the build are left
        // out here.
        if (match && !d.IsDeleted(t.ElementNos[size_t(i)])) {
            d.AddSelect(t.ElementNos[size_t(i)]);
            ++foundCount;
        }
    }
}

// Grows with five spare lists, so index 7 on an empty vector makes 12. The resize can move every
// list, so a reference from an earlier call must not be kept across this one.
SpecialElementSet& listAt(short index)
{
    std::vector<SpecialElementSet>& lists = SpecialLists();
    if (index >= int(lists.size()))
        lists.resize(size_t(index) + 5);
    return lists[size_t(index)];
}

// The riser-flag rules of a found entry.
void riserRules(::Plotweaver* c, SpecialElementSet& t, int i, int j)
{
    if (t.Kinds[size_t(i)] == KindPart) {
        EndPointList& pts = t.EndPoints[size_t(i)];
        if (pts.X.size() != 2)
            return;
        if (mdlSelmPart::IsSumpKindName(4, t.Parts[size_t(i)].KindName))
            return;
        // Marker 0 may meet only pipes with SupplyKind 0 and marker 1 only those with SupplyKind
        // 1. One pipe that breaks this leaves the marks as they are; if none does, both points are
        // closed.
        for (int e = 0; e < t.Count; ++e) {
            if (t.Kinds[size_t(e)] != KindPipe)
                continue;
            const mdlSelmPipe::PipeRecord& p = t.Pipes[size_t(e)];
            for (int k = 0; k < 2; ++k) {
                const bool atStart = at(p.StartX, p.StartY, pts.X[size_t(k)], pts.Y[size_t(k)]) &&
                                     std::abs(pipeStartLevel(p) - pts.Z[size_t(k)]) < 0.1;
                // Without a slope the far end lies at the start level, and EpntHeight is not used.
                const double endLevel = p.SlopeFlg ? pipeEndLevel(p) : pipeStartLevel(p);
                const bool atEnd = at(p.EndX, p.EndY, pts.X[size_t(k)], pts.Y[size_t(k)]) &&
                                   std::abs(endLevel - pts.Z[size_t(k)]) < 0.1;
                if ((atStart || atEnd) && p.SupplyKind != k)
                    return;
            }
        }
        std::fill(pts.Done.begin(), pts.Done.end(), true);
        return;
    }
    if (t.Kinds[size_t(i)] == KindPipe) {
        mdlSelmPipe::PipeRecord& p = t.Pipes[size_t(i)];
        if (p.RiserFlag == 1 && p.RiserMatch >= 10) {
            // The new value names the end opposite to the one found: found at 0 gives 11, found at
            // 1 gives 10. It is also written to the drawing, not just to the table.
            p.RiserMatch = short(11 - j);
            const short code = mdlZsh::GetGroupRecordInt(t.Names[i], 0, 0, &c->Doc());
            mdlSelmPipe::WritePipeGroup(t.Names[i], code, p, c);
        }
    }
}

// Appends every entry not yet done that meets the point, not just the first. The Done mark stays
// until the table is rebuilt, so an entry lands in one list at most.
void findConnected(::Plotweaver* c, double x, double y, double z, short filter, short listIndex, short riserFlag,
                   bool second, double x2, double y2)
{
    SpecialElementSet& t = SpecialTable();
    for (int i = 0; i < t.Count; ++i) {
        if (t.Done[size_t(i)])
            continue;
        EndPointList& pts = t.EndPoints[size_t(i)];
        const short k = t.Kinds[size_t(i)];
        // With filter 3 a pipe or fixed piece connects anywhere along its length; in all other
        // cases only its end points connect.
        const bool segment = filter == 3 && pts.X.size() > 1 &&
                             (k == KindPipe || (k == KindPart && IsFixedMainPiece(t.Parts[size_t(i)])));
        bool found = false;
        int foundAt = 0;
        for (size_t j = 0; j < pts.X.size() && !found; ++j) {
            if (pts.Done.size() < pts.X.size()) {
                pts.Done.resize(pts.X.size(), false);
                pts.Z.resize(pts.X.size(), 0.0);
            }
            double tx = 0, ty = 0;
            if (segment) {
                if (touches(x, y, second, x2, y2, pts.X[0], pts.Y[0], pts.X[1], pts.Y[1], tx, ty)) {
                    found = true;
                    foundAt = int(j);
                    PwDocument& d = c->Doc();
                    // A touch within 0.25 of an end uses up that end. A touch further along the
                    // segment closes neither, so both ends stay open for the search to continue.
                    if (d.Get2PDist(tx, ty, pts.X[0], pts.Y[0]) <= 0.25)
                        pts.Done[0] = true;
                    else if (d.Get2PDist(tx, ty, pts.X[1], pts.Y[1]) <= 0.25)
                        pts.Done[1] = true;
                    break;
                }
            }
            if (at(pts.X[j], pts.Y[j], x, y) && std::abs(z - pts.Z[j]) < 0.1) {
                found = true;
                foundAt = int(j);
                pts.Done[j] = true;
            }
        }
        if (!found)
            continue;
        t.Done[size_t(i)] = true;
        if (riserFlag)
            riserRules(c, t, i, foundAt);
        SpecialElementSet& list = listAt(listIndex);
        list.appendFrom(t, i);
    }
}

}  // namespace

void SpecialElementSet::clear() { *this = SpecialElementSet(); }

// ElementNos and Risers are not grown here, so in a working list they stay empty and must not be
// indexed by entry number.
void SpecialElementSet::appendFrom(const SpecialElementSet& from, int i)
{
    const size_t s = size_t(i);
    const int k = Count;
    if (k >= int(Names.size())) {
        Names.append(QString());
        Kinds.push_back(0);
        Codes.push_back(0);
        Pipes.emplace_back();
        Parts.emplace_back();
        EndPoints.emplace_back();
        Done.push_back(false);
    }
    Names[k] = from.Names[i];
    Kinds[size_t(k)] = from.Kinds[s];
    Codes[size_t(k)] = from.Codes[s];
    Pipes[size_t(k)] = from.Pipes[s];
    Parts[size_t(k)] = from.Parts[s];
    EndPoints[size_t(k)] = from.EndPoints[s];
    // In a list Done starts afresh, independent of the table's mark, which was set just before the
    // copy.
    Done[size_t(k)] = false;
    ++Count;
}

SpecialElementSet& SpecialTable()
{
    static SpecialElementSet t;
    return t;
}

std::vector<SpecialElementSet>& SpecialLists()
{
    static std::vector<SpecialElementSet> lists;
    return lists;
}

// Kept apart from the size of the vector, which listAt enlarges in steps and which therefore also
// counts unused lists.
int& SpecialListCount()
{
    static int n = 0;
    return n;
}

bool IsFixedMainPiece(const mdlSelmPart::PartRecord& part)
{
    if (part.IdentName.isEmpty())
        return false;
    // Starts at -1 so that a lookup which finds nothing, and leaves it alone, is not taken for a
    // match.
    int index = -1;
    const int kind = mdlToolboxCatalog::GetCatalogTextKind(part.IdentName, index);
    return index >= 0 && (kind == 2 || kind == 3);
}

// False means no control, a negative list index in mode 3 or a standard exception; found is then
// not written and the selection is not cleared. An unknown mode does nothing but still returns
// true. foundCount is set in mode 1 only.
bool SearchSpecialElements(::Plotweaver* control, short mode, double x, double y, double z, int& foundCount,
                           PwElements* found, const QString& groupName, short kindFilter, short listIndex,
                           short riserFlag, bool useSecondPoint, double x2, double y2)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    try {
        switch (mode) {
        case 0:
            build(c, kindFilter);
            break;
        case 1:
            selectAt(c, x, y, z, kindFilter, useSecondPoint, x2, y2, foundCount);
            break;
        case 2:
            refresh(c, groupName, kindFilter);
            break;
        case 3:
            if (listIndex < 0)
                return false;
            findConnected(c, x, y, z, kindFilter, listIndex, riserFlag, useSecondPoint, x2, y2);
            break;
        default:
            break;
        }
    } catch (const std::exception&) {
        return false;
    }
    // Has to be taken before the selection is emptied below.
    if (found)
        *found = d.SelectedElements();
    d.ClearSelect();
    return true;
}

// Both ends are tested, so if top and bottom lie at the same level the bottom wins. With TopLevel
// 3000 and RiserGL 200, a level of 3200 sets EndMatch to 0.
void SelectRiserEndAt(::Plotweaver* control, double x, double y, double level)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return;
    SpecialElementSet& t = SpecialTable();
    for (int n : t.RiserIndex) {
        mdlSelmPart::RiserRecord& r = t.Risers[size_t(n)];
        if (!at(r.X, r.Y, x, y))
            continue;
        const double ends[2] = {r.TopLevel, r.BottomLevel};
        for (short j = 0; j < 2; ++j) {
            if (std::abs(level - (ends[j] + r.RiserGL)) >= 0.1)
                continue;
            r.EndMatch = j;
            if (t.Codes[size_t(n)] == 220)
                mdlSelmPart::StorePartRecord(t.Names[n], 220, r, c);
        }
    }
}

// Any reference to a list or to an entry's data taken earlier is invalid after this.
void ClearSpecialSelection()
{
    SpecialListCount() = 0;
    SpecialLists().clear();
    SpecialTable().clear();
}

}  // namespace mdlZshSpecialSet
