/*
 * Works out how long connected pipes are and writes the lengths into labels. Pipes are held as
 * parallel arrays of records and group names plus a count, and runs are followed from one pipe end
 * to the next. GroupPipeRuns and CollectPipeLengthRows walk such arrays, while CollectPipeRun
 * searches the drawing. The label side shares one list: ResetPipeLengthList and
 * AddPipeLengthRecord prepare it, BuildPipeLengthLabel reads it and notes groups for removal, and
 * DeletePipeLengthLabels then deletes their texts. OrderSpecialElements stands apart and sorts
 * groups by position.
 */
#include "mdlZshHeader.h"
#include "mdlParamSetLabel.h"
#include "mdlSelmPart.h"
#include "mdlSelmPartSewer.h"
#include "mdlSelmPartWater.h"
#include "mdlSelmPipeSewer.h"
#include "mdlSelmPipeWater.h"
#include "core/mdlGlobal.h"
#include "data/mdlGeometry.h"
#include "data/mdlZsh.h"
#include "data/mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlToolboxCatalog.h"

#include <cmath>

using mdlSelmPipe::PipeRecord;

namespace mdlZshHeader {

namespace {

::Plotweaver* use(::Plotweaver* c) { return c ? c : mdlGlobal::ActiveDrawingControl(); }
bool sewerWork() { return mdlSystemPath::WorkKind() == mdlSystemPath::WorkSewer; }
// Compares x and y separately, so the reach is a square and not a circle. Callers choose tol, from
// 0.0005 for joined ends up to 0.1 for markers.
bool near(double ax, double ay, double bx, double by, double tol)
{
    return std::fabs(ax - bx) < tol && std::fabs(ay - by) < tol;
}
// Looks at the first count names, since an array may be longer than its valid part. Group names
// are compared without regard to case.
bool listed(const QStringList& names, int count, const QString& n)
{
    for (int i = 0; i < count && i < names.size(); ++i)
        if (names[i].compare(n, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
// The name must match exactly, but the diameter may differ by 0.01, so rounding does not split a
// run.
bool sameItem(const PipeRecord& a, const PipeRecord& b)
{
    return a.PipeName == b.PipeName && std::fabs(a.Diameter - b.Diameter) <= 0.01;
}
// A display length flagged as set takes the place of the geometric one.
double setLength(const PipeRecord& r) { return r.DispLengthSet == 1 ? r.DispLength : PipeRecordLength(r); }

// The work settings' style row for the current special attributes.
bool styleRow(bool part, mdlWorkFile::DrawAttrRecord& row)
{
    // The lookup reads the global special attributes, so the caller fills them beforehand. On
    // false, row is left untouched.
    int index = 0;
    bool individual = false;
    if (!mdlZsh::GetSpecialElementStyleIndex(index, individual))
        return false;
    const mdlWorkFile::WorkRecord& w = mdlWorkFile::Current().Work[sewerWork() ? 1 : 0];
    const auto& list = individual ? (part ? w.UniqPart : w.UniqPipe) : (part ? w.DefPart : w.DefPipe);
    if (index < 0 || index >= list.size())
        return false;
    row = list[index];
    return true;
}
bool pipeStyle(short code, const PipeRecord& p, mdlWorkFile::DrawAttrRecord& row)
{
    // Borrows the global special attributes: they are saved, filled from the pipe, read by
    // styleRow and put back. Clearing them first keeps values of an earlier element out of the
    // lookup.
    mdlZsh::SpecialAttrRecord& a = mdlZsh::CurrentSpecialAttr();
    const mdlZsh::SpecialAttrRecord saved = a;
    a = {};
    a.TypeCode = code;
    a.HotWater = p.SupplyKind;
    a.Name = p.PipeName;
    a.Kind = p.PutKind;
    a.Diameter = p.Diameter;
    a.SewerKind = p.SewerKind;
    a.SewerValueB = p.BranchFlag;
    const bool ok = styleRow(false, row);
    a = saved;
    return ok;
}

// The pipes ending at a point in the current work kind.
QStringList pipesAt(::Plotweaver* c, double x, double y)
{
    int n = 0;
    QStringList names;
    if (sewerWork())
        mdlSelmPipeSewer::FindSewerPipesAt(c, x, y, 2, 0, 0, n, names);
    else
        mdlSelmPipeWater::FindWaterPipesAt(c, x, y, 2, 0, n, names);
    return names;
}
QStringList partsAt(::Plotweaver* c, double x, double y)
{
    int n = 0;
    QStringList names;
    if (sewerWork())
        mdlSelmPartSewer::FindSewerPartsAt(c, x, y, false, 0, 0, n, names);
    else
        mdlSelmPartWater::FindWaterPartsAt(c, x, y, false, 0, 0, n, names);
    return names;
}

}  // namespace

// One list for the whole program, made on first use; callers get the same object by reference.
PipeLengthList& PipeLengths()
{
    static PipeLengthList l;
    return l;
}

// The arrays start with 101 default entries while Count is 0, so readers go by Count and not by
// the array size.
void ResetPipeLengthList()
{
    PipeLengthList& l = PipeLengths();
    l.Count = l.RemovalCount = 0;
    l.Names = QStringList(101);
    l.Records = QVector<PipeRecord>(101);
    l.Attributes = QVector<mdlWorkFile::DrawAttrRecord>(101);
    l.RemovalNames = QStringList(101);
}

void AddPipeLengthRecord(const QString& name, const PipeRecord& rec, const mdlWorkFile::DrawAttrRecord& attr,
                         double x1, double y1, double x2, double y2)
{
    PipeLengthList& l = PipeLengths();
    // Grows while one spare entry is still left: with 101 entries and Count 100, 100 >= 100 holds
    // and the arrays become 111 long. One index serves all three, so they are resized together.
    if (l.Count >= l.Names.size() - 1) {
        const int size = l.Count + 10 + 1;
        l.Names.resize(size);
        l.Records.resize(size);
        l.Attributes.resize(size);
    }
    // The ends passed in replace those of rec, in a copy; the caller's record stays as it is.
    PipeRecord r = rec;
    r.StartX = x1, r.StartY = y1, r.EndX = x2, r.EndY = y2;
    l.Names[l.Count] = name;
    l.Records[l.Count] = r;
    l.Attributes[l.Count] = attr;
    ++l.Count;
}

// Returns 1 when (x, y) is the pipe's start and its end was handed out, otherwise 0 with the
// start. The second case is not checked: a point at neither end also yields the start, so callers
// pass a known end.
short OtherPipeEnd(const PipeRecord& r, double x, double y, double& ox, double& oy)
{
    if (near(r.StartX, r.StartY, x, y, 0.0005)) {
        ox = r.EndX, oy = r.EndY;
        return 1;
    }
    ox = r.StartX, oy = r.StartY;
    return 0;
}

// The result tells whether there was input, not whether a pipe was found; outCount says that. A
// group name listed twice is counted once, which matters because callers read a count of 2 as a
// plain joint.
bool PipesEndingAt(const QVector<PipeRecord>& records, const QStringList& names, int count, double x, double y,
                   int& outCount, QVector<PipeRecord>& outRecords, QStringList& outNames)
{
    outCount = 0;
    outRecords.clear();
    outNames.clear();
    count = std::min({count, int(records.size()), int(names.size())});
    for (int i = 0; i < count; ++i) {
        const PipeRecord& r = records[i];
        if (!near(r.StartX, r.StartY, x, y, 0.0005) && !near(r.EndX, r.EndY, x, y, 0.0005))
            continue;
        if (listed(outNames, outCount, names[i]))
            continue;
        outRecords << r;
        outNames << names[i];
        ++outCount;
    }
    return count > 0;
}

// AxisType 2 is measured as a straight line and 4 as an arc, unless it is flagged as a riser;
// anything else gives 0. Levels play no part: (0, 0) to (300, 400) gives 500 whatever the height
// difference.
double PipeRecordLength(const PipeRecord& r)
{
    if (r.AxisType == 2)
        return std::hypot(r.EndX - r.StartX, r.EndY - r.StartY);
    if (r.AxisType == 4 && r.RiserFlag != 1)
        return mdlGeometry::GetArcLengthFromPoints({r.CenterX, r.CenterY}, {r.StartX, r.StartY}, {r.EndX, r.EndY});
    return 0;
}

// Collects the pipes that continue the start pipe, first from its start and then from its end, so
// the result is in order of discovery and not along the line. With append, entries already listed
// count as walked and are not entered again, but both ends of the start pipe are searched even if
// it is listed itself.
void CollectPipeRun(const PipeRecord& start, const QString& startName, short code, QVector<PipeRecord>& records,
                    QStringList& names, int& count, bool excludeVertical, bool stopAtSumps, ::Plotweaver* control,
                    bool append)
{
    ::Plotweaver* c = use(control);
    if (!c)
        return;
    if (!append) {
        records.clear();
        names.clear();
        count = 0;
    }
    auto add = [&](const PipeRecord& r, const QString& n) {
        // Cuts the arrays to the valid count first, because << adds at the very end and the
        // caller's arrays may be longer than count.
        records.resize(count);
        names.resize(count);
        records << r;
        names << n;
        ++count;
    };
    if (!listed(names, count, startName))
        add(start, startName);
    for (int end = 0; end < 2; ++end) {
        // p is the end to continue from; q is the other end of the same pipe, kept for the
        // direction test below.
        double px = end ? start.EndX : start.StartX, py = end ? start.EndY : start.StartY;
        double qx = end ? start.StartX : start.EndX, qy = end ? start.StartY : start.EndY;
        // A ring of pipes ends where the walk meets its own pipes.
        for (int guard = 0; guard < 9999; ++guard) {
            // A part at the point ends the walk unless its style row lets pipes pass; one without
            // a style row ends it too. Parts with AutoFlag 1 are ignored.
            if (stopAtSumps) {
                bool stop = false;
                int n = 0;
                QStringList parts;
                mdlSelmPartSewer::FindSewerPartsAt(c, px, py, false, 0, 0, n, parts);
                for (const QString& g : parts) {
                    short pc = 0;
                    mdlSelmPart::PartRecord pr;
                    if (!mdlSelmPart::ReadPartGroup(g, pc, pr, c, false, false))
                        continue;
                    if (pr.AutoFlag == 1)
                        continue;
                    // The global attributes are borrowed as in pipeStyle and must be back in place
                    // before the loop is left.
                    mdlZsh::SpecialAttrRecord& a = mdlZsh::CurrentSpecialAttr();
                    const mdlZsh::SpecialAttrRecord saved = a;
                    a = {};
                    a.TypeCode = pc;
                    a.HotWater = pr.SupplyKind;
                    a.Name = pr.IdentName.isEmpty() ? pr.PartName : pr.IdentName;
                    a.Kind = pr.PutKind;
                    a.Diameter = pr.SumpDiameter;
                    a.SewerKind = pr.SewerKind;
                    a.SumpType = pr.SumpKind;
                    mdlWorkFile::DrawAttrRecord row;
                    const bool passes = styleRow(true, row) && PassThrough(row) == 1;
                    a = saved;
                    if (!passes) {
                        stop = true;
                        break;
                    }
                }
                if (stop)
                    break;
            }
            const QStringList at = pipesAt(c, px, py);
            QVector<PipeRecord> recs;
            QVector<short> codes;
            QStringList ns;
            for (const QString& g : at) {
                short pc = 0;
                PipeRecord r;
                if (mdlSelmPipe::ReadPipeGroup(g, pc, r, c)) {
                    recs << r;
                    codes << pc;
                    ns << g;
                }
            }
            bool leaves = false;
            // With three or more pipes at the point, an unvisited one whose two ends appear from q
            // at angles more than 1 apart leaves the line, and the walk stops at this branch. With
            // two pipes the test is skipped, so a bend is followed.
            if (at.size() > 2)
                for (int i = 0; i < recs.size() && !leaves; ++i) {
                    if (listed(names, count, ns[i]))
                        continue;
                    const double a1 = mdlGeometry::GetLineAngle(qx, qy, recs[i].StartX, recs[i].StartY);
                    const double a2 = mdlGeometry::GetLineAngle(qx, qy, recs[i].EndX, recs[i].EndY);
                    leaves = std::fabs(a1 - a2) > 1;
                }
            if (leaves)
                break;
            bool appended = false;
            // The new position is held apart, because px and py must stay fixed while the other
            // pipes at this point are compared with them. The last pipe taken sets where the walk
            // goes on.
            double nx = px, ny = py, mx = qx, my = qy;
            for (int i = 0; i < recs.size(); ++i) {
                const PipeRecord& r = recs[i];
                if (listed(names, count, ns[i]) || codes[i] != code || !sameItem(r, start))
                    continue;
                // A pipe whose levels differ by more than 0.1 counts as vertical here.
                if (excludeVertical && std::fabs(r.RiserTop - r.RiserBottom) > 0.1)
                    continue;
                add(r, ns[i]);
                appended = true;
                // The nearer end is taken as the joint, so the two ends need not coincide exactly.
                const bool startNear = std::hypot(r.StartX - px, r.StartY - py) <= std::hypot(r.EndX - px, r.EndY - py);
                nx = startNear ? r.EndX : r.StartX;
                ny = startNear ? r.EndY : r.StartY;
                mx = startNear ? r.StartX : r.EndX;
                my = startNear ? r.StartY : r.EndY;
            }
            if (!appended)
                break;
            px = nx, py = ny, qx = mx, qy = my;
        }
    }
}

// Joins the given pipes into runs and reports for each one a label pipe, its name and the total
// length. Open ends are found first, then each run is walked from one of them. True means there
// was input; runCount may still be 0.
bool GroupPipeRuns(const QVector<PipeRecord>& records, const QStringList& names, int count,
                   const QVector<double>& joinXs, const QVector<double>& joinYs, int joinCount,
                   QVector<PipeRecord>& runRecords, QStringList& runNames, QVector<double>& runLengths, int& runCount,
                   ::Plotweaver* control, bool joinPointsOnly, bool strictJoints)
{
    runRecords.clear();
    runNames.clear();
    runLengths.clear();
    runCount = 0;
    count = std::min({count, int(records.size()), int(names.size())});
    if (count <= 0)
        return false;
    ::Plotweaver* c = use(control);
    joinCount = std::min({joinCount, int(joinXs.size()), int(joinYs.size())});
    // PutKind and SewerKind must match along with the item; the route number counts unless
    // strictJoints is set.
    auto compatible = [&](const PipeRecord& a, const PipeRecord& b) {
        return sameItem(a, b) && a.PutKind == b.PutKind && a.SewerKind == b.SewerKind &&
               (strictJoints || a.RouteNo == b.RouteNo);
    };
    auto atJoin = [&](double x, double y) {
        for (int j = 0; j < joinCount; ++j)
            if (near(joinXs[j], joinYs[j], x, y, 0.1))
                return true;
        return false;
    };
    // The count includes the pipe asked about, so 2 means that pipe and one neighbour. A null like
    // counts pipes of all kinds.
    auto endsAt = [&](double x, double y, const PipeRecord* like) {
        int n = 0;
        for (int i = 0; i < count; ++i) {
            const PipeRecord& r = records[i];
            if ((near(r.StartX, r.StartY, x, y, 0.1) || near(r.EndX, r.EndY, x, y, 0.1)) &&
                (!like || compatible(*like, r)))
                ++n;
        }
        return n;
    };
    // Run ends: each pipe starts a run at its last open end.
    QVector<int> startEnd(count, -1);
    // For three equal pipes A, B and C in a row, the outer ends count 1 and the inner joints 2. A
    // and C get an open end, while B keeps -1 and is reached by walking.
    for (int i = 0; i < count; ++i)
        for (int end = 0; end < 2; ++end) {
            const double x = end ? records[i].EndX : records[i].StartX, y = end ? records[i].EndY : records[i].StartY;
            bool open = false;
            if (strictJoints && endsAt(x, y, nullptr) != 2)
                open = true;
            else if (joinPointsOnly && !atJoin(x, y))
                open = true;
            else
                open = endsAt(x, y, &records[i]) != 2;
            if (open)
                startEnd[i] = end;
        }
    QVector<bool> used(count, false);
    // Marks by name, so a pipe listed twice is used up in both entries.
    auto markUsed = [&](const QString& n) {
        for (int i = 0; i < count; ++i)
            if (names[i].compare(n, Qt::CaseInsensitive) == 0)
                used[i] = true;
    };
    for (int s = 0; s < count; ++s) {
        // The walk from A above also uses up C, so the run is not reported again from its other
        // end.
        if (startEnd[s] < 0 || used[s])
            continue;
        int cur = s;
        double total = setLength(records[s]);
        // The first pipe carries the label until a longer straight pipe turns up on the way.
        int label = s;
        double best = setLength(records[s]);
        double px = startEnd[s] ? records[s].EndX : records[s].StartX;
        double py = startEnd[s] ? records[s].EndY : records[s].StartY;
        for (int step = 0; step < 9999; ++step) {
            markUsed(names[cur]);
            double ex = 0, ey = 0;
            OtherPipeEnd(records[cur], px, py, ex, ey);
            // In this mode a run may cross join points and nothing else; any other end closes it.
            if (joinPointsOnly && !atJoin(ex, ey))
                break;
            // Under strictJoints a part of code 400 or 401 at the joint ends the run. Without a
            // control the drawing cannot be asked and the test is left out.
            if (strictJoints && c) {
                int n = 0;
                QStringList parts;
                mdlSelmPartSewer::FindSewerPartsAt(c, ex, ey, false, 0, 0, n, parts);
                bool sump = false;
                for (const QString& g : parts) {
                    const int code = c->Doc().GroupRecordElement(g).GetUserAreaInt(0);
                    sump = sump || code == 400 || code == 401;
                }
                if (sump)
                    break;
            }
            int n = 0;
            QVector<PipeRecord> rs;
            QStringList ns;
            PipesEndingAt(records, names, count, ex, ey, n, rs, ns);
            if ((strictJoints && n != 2) || n < 2)
                break;
            int next = -1;
            // PipesEndingAt returns copies, so the candidate is traced back by name to its index
            // in records, which cur and used rely on.
            for (int k = 0; k < n && next < 0; ++k) {
                if (ns[k].compare(names[cur], Qt::CaseInsensitive) == 0 || !compatible(records[cur], rs[k]))
                    continue;
                int idx = -1;
                for (int i = 0; i < count && idx < 0; ++i)
                    if (names[i].compare(ns[k], Qt::CaseInsensitive) == 0)
                        idx = i;
                if (idx < 0)
                    continue;
                // A pipe already walked, arc or line, would lead back into the run.
                if (!used[idx])
                    next = idx;
            }
            if (next < 0)
                break;
            // The joint becomes the near end of the next pipe, from which OtherPipeEnd finds the
            // far one.
            px = ex, py = ey;
            cur = next;
            total += setLength(records[cur]);
            if (PipeRecordLength(records[cur]) > best && records[cur].AxisType == 2) {
                best = PipeRecordLength(records[cur]);
                label = cur;
            }
        }
        runRecords << records[label];
        runNames << names[label];
        runLengths << total;
        ++runCount;
    }
    return true;
}

// Uses up its input: both ways out go through finish, which empties records, names and count, and
// the results stand in the run arrays. Runs also end at part markers here, and in plan the heights
// of risers on a run are added.
bool CollectPipeLengthRows(QVector<PipeRecord>& records, QStringList& names, int& count,
                           QVector<PipeRecord>& runRecords, QStringList& runNames, QVector<double>& runLengths,
                           int& runCount, int& riserCount, QStringList& riserNames, ::Plotweaver* control)
{
    runRecords.clear();
    runNames.clear();
    runLengths.clear();
    runCount = riserCount = 0;
    riserNames.clear();
    ::Plotweaver* c = use(control);
    count = std::min({count, int(records.size()), int(names.size())});
    auto finish = [&](bool ok) {
        count = 0;
        records.clear();
        names.clear();
        return ok;
    };
    if (count <= 0 || !c)
        return finish(false);
    PwDocument& d = c->Doc();
    const bool sewer = sewerWork();
    const bool plan = mdlGlobal::DrawingKind() == 0;
    // Break points: the part markers.
    QVector<double> bx, by;
    // The mask narrows the element list for this one query and is cleared at once, because it is
    // state of the document that later queries would meet.
    mdlZshSelect::SetSpecialLayerMask(0, sewer ? 1 : 0, 1, sewer ? 2 : 5, &d);
    const PwElements marks = d.MaskedElements();
    d.ClearElementMask();
    for (int i = 0; i < marks.Count(); ++i) {
        double x = 0, y = 0, r = 0;
        if (marks.Item(i).Type() == mdlZsh::ElmCircle && marks.Item(i).GetCircleData(x, y, r))
            bx << x, by << y;
    }
    auto onBreak = [&](double x, double y) {
        for (int i = 0; i < bx.size(); ++i)
            if (near(bx[i], by[i], x, y, 0.01))
                return true;
        return false;
    };
    auto compatible = [](const PipeRecord& a, const PipeRecord& b) { return sameItem(a, b) && a.PutKind == b.PutKind; };
    // One style for each input pipe under the same index; if pipeStyle finds no row, the default
    // record stays.
    QVector<mdlWorkFile::DrawAttrRecord> styles(count);
    QVector<int> startEnd(count, -1);
    for (int i = 0; i < count; ++i) {
        pipeStyle(sewer ? 320 : 110, records[i], styles[i]);
        // Stops at the first open end, so a pipe that is open at both ends is walked from its
        // start.
        for (int end = 0; end < 2 && startEnd[i] < 0; ++end) {
            const double x = end ? records[i].EndX : records[i].StartX, y = end ? records[i].EndY : records[i].StartY;
            bool open = onBreak(x, y);
            if (!open) {
                int n = 0;
                QVector<PipeRecord> rs;
                QStringList ns;
                PipesEndingAt(records, names, count, x, y, n, rs, ns);
                if (n == 2) {
                    const int other = ns[0].compare(names[i], Qt::CaseInsensitive) == 0 ? 1 : 0;
                    // An unlike neighbour counts as none: n = 1 makes this end open.
                    if (!compatible(records[i], rs[other]))
                        n = 1;
                }
                // Label mode 1 also splits a run where the joint involves something outside the
                // given pipes: in plan any part found there, in other drawings a pipe that is not
                // in the list.
                if (n == 2 && LengthLabelMode(styles[i]) == 1) {
                    if (plan)
                        open = !partsAt(c, x, y).isEmpty();
                    else
                        for (const QString& g : pipesAt(c, x, y))
                            open = open || !listed(names, count, g);
                }
                open = open || n != 2;
            }
            if (open)
                startEnd[i] = end;
        }
    }
    QVector<bool> used(count, false);
    QVector<QVector<std::pair<double, double>>> runPoints;
    QVector<int> runStyle;
    for (int s = 0; s < count; ++s) {
        if (startEnd[s] < 0 || used[s])
            continue;
        int cur = s;
        double total = setLength(records[s]);
        int label = s;
        // A first pipe with a level difference of 1 or more starts with best 0, so the label can
        // move to a straight, level pipe. After levels 0 and 2500, even a pipe 300 long takes it
        // over.
        double best = std::fabs(records[s].RiserTop - records[s].RiserBottom) >= 1 ? 0 : setLength(records[s]);
        double px = startEnd[s] ? records[s].EndX : records[s].StartX;
        double py = startEnd[s] ? records[s].EndY : records[s].StartY;
        QVector<std::pair<double, double>> points{{px, py}};
        for (int step = 0; step < 9999; ++step) {
            used[cur] = true;
            double ex = 0, ey = 0;
            OtherPipeEnd(records[cur], px, py, ex, ey);
            points << std::pair{ex, ey};
            if (onBreak(ex, ey))
                break;
            int n = 0;
            QVector<PipeRecord> rs;
            QStringList ns;
            PipesEndingAt(records, names, count, ex, ey, n, rs, ns);
            if (n != 2)
                break;
            const int k = ns[0].compare(names[cur], Qt::CaseInsensitive) == 0 ? 1 : 0;
            int idx = -1;
            for (int i = 0; i < count && idx < 0; ++i)
                if (names[i].compare(ns[k], Qt::CaseInsensitive) == 0)
                    idx = i;
            if (idx < 0 || used[idx] || !compatible(records[cur], rs[k]))
                break;
            px = ex, py = ey;
            cur = idx;
            const double len = setLength(records[cur]);
            total += len;
            if (len > best && records[cur].AxisType == 2 && std::fabs(records[cur].RiserTop - records[cur].RiserBottom) < 1)
                best = len, label = cur;
        }
        // The points were gathered from the open end onward; reversed, the riser search below
        // begins at the far end of the run.
        std::reverse(points.begin(), points.end());
        runRecords << records[label];
        runNames << names[label];
        runLengths << total;
        runPoints << points;
        // The first pipe's style, not the label pipe's, decides the label mode of the run.
        runStyle << s;
        ++runCount;
    }
    // Risers on the run add their height.
    if (plan) {
        // Shared by all runs, so a riser standing where two runs meet is added to one of them and
        // not to both.
        QStringList counted;
        for (int r = 0; r < runCount; ++r) {
            const int mode = LengthLabelMode(styles[runStyle[r]]);
            if ((mode != 0 && mode != 3) || runPoints[r].size() <= 1)
                continue;
            for (const auto& p : runPoints[r]) {
                for (const QString& g : partsAt(c, p.first, p.second)) {
                    if (counted.contains(g, Qt::CaseInsensitive))
                        continue;
                    short code = 0;
                    mdlSelmPart::RiserRecord riser;
                    if (!mdlSelmPart::ReadPartPlacement(g, code, riser, c) || riser.Entries.isEmpty())
                        continue;
                    const mdlSelmPart::PartOption& o = riser.Entries[mdlSelmPart::FindActiveOption(riser)];
                    // The riser has to belong to this run's pipe: name and diameter of its active
                    // option must agree, and on water work PutKind too.
                    if (o.PieceName[0] != runRecords[r].PipeName || std::fabs(o.Diameter - runRecords[r].Diameter) > 0.01)
                        continue;
                    if (!sewer && o.PutKind != runRecords[r].PutKind)
                        continue;
                    int n = 0;
                    QVector<PipeRecord> rs;
                    QStringList ns;
                    PipesEndingAt(records, names, count, p.first, p.second, n, rs, ns);
                    int compatibleCount = 0;
                    for (const PipeRecord& x : rs)
                        compatibleCount += compatible(x, runRecords[r]) ? 1 : 0;
                    // At a branch where more than one pipe matches the run, the riser cannot be
                    // assigned to a single one and is passed over.
                    if (n > 2 && compatibleCount > 1)
                        continue;
                    counted << g;
                    // Levels 2800 and 500 add 2300 to the run. In mode 3 the height is added but
                    // the riser is not listed.
                    runLengths[r] += std::fabs(riser.TopLevel - riser.BottomLevel);
                    if (mode != 3) {
                        riserNames << g;
                        ++riserCount;
                    }
                    break;
                }
            }
        }
    }
    return finish(true);
}

// Returns the numbers of group records, one for each group, and not of the elements passed in.
// Groups without a readable record or of another kind drop out, so count may be smaller than the
// input; an empty input gives true and 0.
bool OrderSpecialElements(const PwElements& elements, double x0, double y0, int& count, QVector<int>& elmNos,
                          ::Plotweaver* control, short mode, double x1, double y1)
{
    count = 0;
    elmNos.clear();
    ::Plotweaver* c = use(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    d.PushAttr();
    QStringList seen;
    struct Item {
        int Elm;
        double X, Y;
    };
    QVector<Item> items;
    for (int i = 0; i < elements.Count(); ++i) {
        const PwElement e = elements.Item(i);
        const QString g = e.GetGroupData();
        if (g.isEmpty() || seen.contains(g, Qt::CaseInsensitive))
            continue;
        seen << g;
        const PwElement rec = d.GroupRecordElement(g);
        if (!rec.IsValid())
            continue;
        const int kind = rec.GetUserAreaInt(0);
        double x = 0, y = 0;
        bool ok = false;
        if (mdlSelmPipe::IsWaterPipeClass(kind) || mdlSelmPipe::IsSewerPipeClass(kind)) {
            short code = 0;
            PipeRecord p;
            ok = mdlSelmPipe::ReadPipeGroup(g, code, p, c);
            x = (p.StartX + p.EndX) / 2, y = (p.StartY + p.EndY) / 2;
        } else if (kind == 220 || kind == 221 || kind == 440 || kind == 441) {
            short code = 0;
            mdlSelmPart::RiserRecord r;
            ok = mdlSelmPart::ReadPartPlacement(g, code, r, c);
            x = r.X, y = r.Y;
        } else if (mdlSelmPart::IsWaterPartClass(kind) || mdlSelmPart::IsSewerPartClass(kind)) {
            short code = 0;
            mdlSelmPart::PartRecord r;
            ok = mdlSelmPart::ReadPartGroup(g, code, r, c, false, false);
            x = r.X, y = r.Y;
        }
        if (!ok)
            continue;
        // Mode -1 sorts by the coordinates themselves; other modes sort by the distances from (x0,
        // y0) in x and y, with the sign dropped.
        if (mode == -1)
            items.push_back({rec.ElmNo(), x, y});
        else
            items.push_back({rec.ElmNo(), std::fabs(x0 - x), std::fabs(y0 - y)});
    }
    const int n = int(items.size());
    if (mode == -1) {
        // The two points give the direction: y1 above y0 sorts Y upward, and x1 beyond x0 sorts X
        // from large to small.
        const bool up = y1 > y0, rightToLeft = x1 > x0;
        for (int k = 0; k < n; ++k)
            for (int i = k + 1; i < n; ++i)
                if (up ? items[i].Y < items[k].Y : items[i].Y > items[k].Y)
                    std::swap(items[k], items[i]);
        // Sorts within rows. The inner loop ends at the first item 0.1 or more away in Y, which
        // relies on the pass before having sorted by Y.
        for (int k = 0; k < n; ++k)
            for (int i = k + 1; i < n && std::fabs(items[i].Y - items[k].Y) < 0.1; ++i)
                if (rightToLeft ? items[i].X > items[k].X : items[i].X < items[k].X)
                    std::swap(items[k], items[i]);
    } else {
        // Nearest in Y comes first, and within a row the farthest in X. From (0, 0), the points
        // (5, 100), (9, 100) and (1, 20) come out as (1, 20), (9, 100), (5, 100).
        for (int k = 0; k < n; ++k)
            for (int i = k + 1; i < n; ++i)
                if (items[i].Y < items[k].Y)
                    std::swap(items[k], items[i]);
        for (int k = 0; k < n; ++k)
            for (int i = k + 1; i < n && std::fabs(items[i].Y - items[k].Y) < 0.1; ++i)
                if (items[i].X > items[k].X)
                    std::swap(items[k], items[i]);
    }
    for (const Item& it : items)
        elmNos << it.Elm;
    count = n;
    d.PopAttr();
    c->ReDraw();
    return true;
}

// Works from the names that BuildPipeLengthLabel left in the shared list, so it belongs after the
// labels are built. RemovalCount is left standing; ResetPipeLengthList sets it to 0.
void DeletePipeLengthLabels(::Plotweaver* control)
{
    ::Plotweaver* c = use(control);
    PipeLengthList& l = PipeLengths();
    if (!c || l.RemovalCount <= 0)
        return;
    PwDocument& d = c->Doc();
    // Collected first and deleted in one call, so no group is read while it changes. Texts that
    // IsPartText recognises are kept.
    std::vector<int> texts;
    for (int i = 0; i < l.RemovalCount && i < l.RemovalNames.size(); ++i) {
        const PwElements m = d.ElementsOfGroup(l.RemovalNames[i]);
        for (int k = 0; k < m.Count(); ++k)
            if (m.Item(k).Type() == mdlZsh::ElmText && !mdlZsh::IsPartText(m.Item(k).ElmNo(), &d, true))
                texts.push_back(m.Item(k).ElmNo());
    }
    if (!texts.empty())
        d.Delete(int(texts.size()), texts);
}

}  // namespace mdlZshHeader

namespace mdlZshHeader {

// Replaces each length block in text by its expanded content. A block is head, selector,
// semicolon, template and tail: in $(配管延長表示｢^)2;ABC$(｣) the selector is 2 and the template ABC.
// The shared pipe list has to be filled beforehand; a text without a head stays unchanged.
void BuildPipeLengthLabel(::Plotweaver* control, const QString& partGroup, short partCode,
                          const QString& catalogName, QString& text, const mdlParamSetLabel::LabelRequest* request)
{
    static const QString head = QStringLiteral(u"$(配管延長表示｢^)");
    static const QString tail = QStringLiteral(u"$(｣)");
    static const QString up = QStringLiteral(u"口径昇順"), down = QStringLiteral(u"口径降順");
    ::Plotweaver* c = use(control);
    if (!c || !text.contains(head))
        return;
    PwDocument& d = c->Doc();
    PipeLengthList& list = PipeLengths();
    const int n = std::min({list.Count, int(list.Names.size()), int(list.Records.size())});

    // 1. Sump-kind code of the part's catalogue entry.
    QString kindCode;
    bool permitted = true;
    mdlToolboxCatalog::CatalogOption option;
    // An entry without a kind code forbids the lengths, and each block is then replaced by
    // nothing. With no entry at all they are permitted and kindCode stays empty.
    if (mdlToolboxCatalog::FindCatalogEntry(catalogName, option)) {
        kindCode = mdlToolboxCatalog::PickSumpKindCode(1, option.Text[18]);
        permitted = !kindCode.isEmpty();
    }
    int markerCount = 0, highest = -1;
    std::vector<int> markers(64, 0);
    const bool haveMarkers = mdlSelmPart::GetPartMarkerElements(c, partGroup, markerCount, highest, markers);
    d.ClearElementMask();
    QVector<std::pair<double, double>> points;
    // Marker 0 is passed over here and serves below as the fallback when no other marker gives a
    // point.
    for (int i = 1; i <= highest && i < int(markers.size()); ++i) {
        double x = 0, y = 0, r = 0;
        if (markers[size_t(i)] && d.ElementByNo(markers[size_t(i)]).GetCircleData(x, y, r))
            points << std::pair{x, y};
    }
    if (points.isEmpty() && haveMarkers && markers[0]) {
        double x = 0, y = 0, r = 0;
        if (d.ElementByNo(markers[0]).GetCircleData(x, y, r))
            points << std::pair{x, y};
    }

    // 2. The pipes at the markers ordered by diameter.
    QVector<std::pair<int, int>> ordered;   // entry, the end at the marker
    const bool ascending = text.contains(head + up);
    if (ascending || text.contains(head + down)) {
        for (const auto& m : points)
            for (int i = 0; i < n; ++i) {
                const PipeRecord& r = list.Records[i];
                if (near(r.StartX, r.StartY, m.first, m.second, 0.1))
                    ordered.push_back({i, 0});
                else if (near(r.EndX, r.EndY, m.first, m.second, 0.1))
                    ordered.push_back({i, 1});
            }
        for (int k = 0; k < ordered.size(); ++k)
            for (int i = k + 1; i < ordered.size(); ++i) {
                const double a = list.Records[ordered[k].first].Diameter, b = list.Records[ordered[i].first].Diameter;
                if (ascending ? b < a : b > a)
                    std::swap(ordered[k], ordered[i]);
            }
    }
    int nextPair = 0;
    const bool sump = partCode == 400 || partCode == 401;
    const bool plan = mdlGlobal::DrawingKind() == 0;

    // 3. Block by block.
    qsizetype from = 0;
    for (;;) {
        const qsizetype a = text.indexOf(head, from);
        if (a < 0)
            break;
        const qsizetype e = text.indexOf(tail, a + head.size());
        // An unclosed block, or further down one without a semicolon, ends the work and leaves the
        // rest of the text as it stands.
        if (e < 0)
            break;
        const QString body = text.mid(a + head.size(), e - a - head.size());
        const qsizetype semi = body.indexOf(QLatin1Char(';'));
        if (semi < 0)
            break;
        const QString h = body.left(semi), inner = body.mid(semi + 1);
        QString t;
        if (permitted && !points.isEmpty()) {
            QVector<int> run;
            int current = -1;
            // s is where the run starts, p the moving front and e the last end reached; s and e
            // are later searched for risers.
            double px = 0, py = 0, sx = 0, sy = 0, ex = 0, ey = 0;
            bool go = true;
            if (h == up || h == down) {
                // Each block with a diameter selector takes the next pipe of the ordered list.
                // Once the list is used up, a further block becomes empty.
                if (nextPair < ordered.size()) {
                    const auto pair = ordered[nextPair++];
                    const PipeRecord& r = list.Records[pair.first];
                    current = pair.first;
                    run << current;
                    sx = pair.second ? r.EndX : r.StartX;
                    sy = pair.second ? r.EndY : r.StartY;
                    px = pair.second ? r.StartX : r.EndX;
                    py = pair.second ? r.StartY : r.EndY;
                    ex = px, ey = py;
                    go = LengthLabelMode(list.Attributes.value(current)) == 0 ||
                         LengthLabelMode(list.Attributes.value(current)) == 3;
                } else {
                    go = false;
                }
            } else {
                bool ok = false;
                const int k = h.toInt(&ok);
                // Selector 2 means points[1]. A number out of range or a word such as 本管 falls
                // back to the first point.
                const auto& m = ok && k >= 1 && k <= points.size() ? points[k - 1] : points[0];
                px = sx = ex = m.first;
                py = sy = ey = m.second;
            }
            const bool mainOnly = h == QStringLiteral(u"本管"), branchOnly = h == QStringLiteral(u"枝管");
            int lastExamined = current;
            while (go) {
                QVector<int> cands;
                for (int i = 0; i < n; ++i) {
                    // Pipes already in the run are left out, so the walk cannot turn back.
                    if (i == current || run.contains(i))
                        continue;
                    const PipeRecord& r = list.Records[i];
                    if (mainOnly && !(r.Layer == 6 && r.ConnPipeFlag == 0))
                        continue;
                    if (branchOnly && r.Layer != 7)
                        continue;
                    if (near(r.StartX, r.StartY, px, py, 0.1) || near(r.EndX, r.EndY, px, py, 0.1))
                        cands << i;
                }
                int taken = -1;
                bool stopAfter = false;
                // For part codes 400 and 401 the last matching pipe is taken and the walk ends
                // after it. Otherwise a single candidate is followed, while two or more mean a
                // branch and end the run.
                if (sump && !cands.isEmpty()) {
                    taken = cands.back();
                    stopAfter = true;
                } else if (cands.size() == 1) {
                    taken = cands[0];
                }
                if (taken < 0)
                    break;
                const PipeRecord& r = list.Records[taken];
                const bool startHere = near(r.StartX, r.StartY, px, py, 0.1);
                px = startHere ? r.EndX : r.StartX;
                py = startHere ? r.EndY : r.StartY;
                ex = px, ey = py;
                run << taken;
                current = taken;
                lastExamined = taken;
                const int mode = LengthLabelMode(list.Attributes.value(taken));
                // The pipe just taken stays in the run even when its mode forbids going further.
                if (stopAfter || (mode != 0 && mode != 3))
                    break;
            }
            if (!run.isEmpty()) {
                QVector<PipeRecord> recs;
                for (int i : run) {
                    PipeRecord r = list.Records[i];
                    // Fixes the length in the copy so that riser heights can be added to
                    // DispLength below; the shared list keeps its values.
                    if (r.DispLengthSet != 1) {
                        r.DispLength = PipeRecordLength(r);
                        r.DispLengthSet = 1;
                    }
                    recs << r;
                }
                QString firstGroup = list.Names[run[0]];
                mdlSelmPart::RiserRecord riser;
                const int lastMode = lastExamined >= 0 ? LengthLabelMode(list.Attributes.value(lastExamined)) : 0;
                if (plan) {
                    auto riserAt = [&](double x, double y, QString& group, double& height) {
                        for (const QString& g : partsAt(c, x, y)) {
                            short code = 0;
                            if (mdlSelmPart::ReadPartPlacement(g, code, riser, c)) {
                                group = g;
                                height = std::fabs(riser.TopLevel - riser.BottomLevel);
                                return true;
                            }
                        }
                        return false;
                    };
                    QString g;
                    double hgt = 0;
                    // A riser at the far end lengthens the last pipe, and one at the start the
                    // first. With a single pipe both heights go to the same record.
                    if ((lastMode == 0 || lastMode == 3) && riserAt(ex, ey, g, hgt))
                        recs.back().DispLength += hgt;
                    if (riserAt(sx, sy, g, hgt)) {
                        if (lastMode == 0 || lastMode == 3) {
                            recs.front().DispLength += hgt;
                        } else {
                            // In the other modes the riser stands in for the first pipe: its
                            // height becomes the length, and its group decides the type code of
                            // the request.
                            recs.front().DispLength = hgt;
                            firstGroup = g;
                        }
                    }
                }
                PipeRecord runRecord = recs.front();
                int kind = 0;
                const PwElement rec = d.GroupRecordElement(firstGroup);
                if (rec.IsValid())
                    mdlZsh::GetElementKind(rec.ElmNo(), kind, &d);
                // The label shows the sum of the run, so 1200, 800 and 500 give 2500. For part
                // codes 400 and 401 the first record keeps its own length.
                if (!sump) {
                    double total = 0;
                    for (const PipeRecord& r : recs)
                        total += r.DispLength;
                    runRecord.DispLength = total;
                    if (kindCode == QLatin1String("KJ"))
                        for (int i : run) {
                            // DeletePipeLengthLabels goes by these names later. The array grows by
                            // 10 entries when it is full, so the index written next exists.
                            if (list.RemovalCount >= list.RemovalNames.size())
                                list.RemovalNames.resize(list.RemovalCount + 10);
                            list.RemovalNames[list.RemovalCount++] = list.Names[i];
                        }
                }
                // Starts from the caller's request and overrides what belongs to this run. Pipe
                // and Riser point at locals of this block, so the request must not be kept beyond
                // the call.
                mdlParamSetLabel::LabelRequest inner_request;
                if (request)
                    inner_request = *request;
                inner_request.Group = partGroup;
                inner_request.TypeCode = short(kind);
                inner_request.Pipe = &runRecord;
                inner_request.Part = nullptr;
                inner_request.Riser = &riser;
                t = mdlParamSetLabel::ExpandLabelTemplate(inner, inner_request);
            }
        }
        text = text.left(a) + t + text.mid(e + tail.size());
        // The search goes on behind the inserted text, so a head inside it is not expanded again
        // and the loop comes to an end.
        from = a + t.size();
    }
}

}  // namespace mdlZshHeader
