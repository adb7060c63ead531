/*
 * Reads the sumps and sewer pipes of the drawing into one shared network, then numbers them along
 * their routes. CollectSewerNetwork gathers the groups, adds points at bare pipe ends, links the
 * pipes and classifies the end pipes; NumberSumpsAndPipes needs that result and works on a copy of
 * it. The numbering traces one run per route, weighs the sumps, walks the pipes and then the
 * sumps, and writes the records into the drawing as it goes. The shared network receives the new
 * records only when the whole pass succeeds, so after a stop the drawing may already hold some new
 * numbers.
 */
#include "mdlZshSumpUpdate.h"
#include "SumpRuns.h"
#include "core/mdlGlobal.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlWorkFile.h"
#include "sys/MessageService.h"

#include <cmath>

using mdlSelmPart::PartRecord;
using mdlSelmPipe::PipeRecord;
using mdlZshSump::PipeLink;

namespace mdlZshSumpUpdate {

NetworkLists& CurrentNetwork()
{
    static NetworkLists n;
    return n;
}

namespace sumpruns {

bool within1(PwDocument& d, double ax, double ay, double bx, double by) { return d.Get2PDist(ax, ay, bx, by) < 1; }
// Compares the axes separately, so r is half the side of a square and a difference of exactly r is
// outside. Callers choose r by need: 0.3 for finding bare ends, 0.1 for joining pipes and sumps,
// 0.01 for the pipe step.
bool inBox(double ax, double ay, double bx, double by, double r)
{
    return std::fabs(ax - bx) < r && std::fabs(ay - by) < r;
}

// Returns the index of the first sump closer than 1 to the point, or -1. When two sumps lie that
// close, list order decides.
int sumpNear(PwDocument& d, const QVector<PartRecord>& sumps, double x, double y)
{
    for (int i = 0; i < sumps.size(); ++i)
        if (within1(d, sumps[i].X, sumps[i].Y, x, y))
            return i;
    return -1;
}

// Fills a run from the end pipe it starts at. Names and Recs are parallel, but vertices without a
// sump are skipped, so an index into them is not an index into Xs and Ys. Recs holds copies: a
// sump on two runs has two records, and a change to one does not reach the other.
bool trace(PwDocument& d, const NetworkLists& net, const QVector<PipeLink>& pipes, int from, SumpRun& run)
{
    int pc = 0, ptc = 0;
    QVector<double> xs, ys;
    if (!mdlZshSump::TraceSewerRun(int(pipes.size()), pipes, from, pc, run.Pipes, ptc, xs, ys) || pc == 0)
        return false;
    const PipeLink& first = pipes[run.Pipes[0]];
    run.RouteNo = first.RouteNo;
    run.Code = first.Code;
    run.SewerKind = first.SewerKind;
    run.StartPipe = from;
    run.Xs = xs;
    run.Ys = ys;
    run.Names.clear();
    run.Recs.clear();
    for (int v = 0; v < xs.size(); ++v) {
        const int s = sumpNear(d, net.Sumps, xs[v], ys[v]);
        if (s < 0)
            continue;
        run.Names << net.SumpNames[s];
        run.Recs << net.Sumps[s];
    }
    run.Written = QVector<bool>(run.Names.size(), false);
    return true;
}

void stopped(const QString& where)
{
    psys::MessageBox(QStringLiteral("桝番号の付け直しを途中で終了しました。\r\n%1").arg(where),
                     QStringLiteral("桝番号"), psys::MB_OK | psys::MB_ICONEXCLAMATION);
}

}  // namespace sumpruns

using namespace sumpruns;

namespace {

const mdlWorkFile::SumpSettingsRecord& numbering() { return mdlWorkFile::Current().Sump; }
int notation2(int n) { return mdlWorkFile::Current().Notation[1].i2(n); }

bool hasLink(const PipeLink& p) { return p.StartLink != 0 || p.EndLink != 0; }

}  // namespace

// Works in two passes: first it lists the bare pipe ends, then it creates a group for each of
// them. The names and records it appends stay parallel; sumpCount rises with them. On failure the
// points finished so far stay in the lists.
bool AddMissingSumpPoints(int pipeCount, const QVector<PipeLink>& pipes, int& sumpCount, QStringList& sumpNames,
                          QVector<PartRecord>& sumps)
{
    ::Plotweaver* c = mdlGlobal::ActiveDrawingControl();
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    d.PushAttr();
    bool ok = true;
    QString layerName;
    bool active = false, visible = false, select = false;
    if (d.GetLayerNoInfo(19, layerName, active, visible, select))
        d.SetLayerNoInfo(19, layerName, true, visible, select);

    QVector<PartRecord> scratch;
    for (const QString& g : sumpNames) {
        short code = 0;
        PartRecord r;
        mdlSelmPart::ReadPartGroup(g, code, r, c, false, true);
        scratch << r;
    }
    struct Added {
        double X, Y;
        short SewerKind;
    };
    QVector<Added> added;
    // Points into scratch, which must not grow from here on. The first sump that is not of kind
    // name 0 becomes the pattern for part and ident names; without one nothing is added and the
    // result is still true.
    const PartRecord* tmpl = nullptr;
    for (int i = 0; i < pipeCount && i < pipes.size(); ++i) {
        for (int end = 0; end < 2; ++end) {
            const double x = end ? pipes[i].X2 : pipes[i].X1, y = end ? pipes[i].Y2 : pipes[i].Y1;
            // An end shared by two pipes gets one point. If pipes meet at (1000, 0), the first
            // adds the point and the second finds it within 0.3, so the point keeps the sewer kind
            // of the first pipe.
            bool near = false;
            for (const Added& a : added)
                near = near || inBox(a.X, a.Y, x, y, 0.3);
            if (near)
                continue;
            bool has = false;
            for (const PartRecord& s : scratch) {
                if (!tmpl && !mdlSelmPart::IsSumpKindName(0, s.KindName))
                    tmpl = &s;
                has = has || inBox(s.X, s.Y, x, y, 0.3);
            }
            if (!has)
                added.push_back({x, y, pipes[i].SewerKind});
        }
    }
    if (tmpl) {
        const PartRecord t = *tmpl;
        for (const Added& a : added) {
            QString g;
            if (!mdlZsh::MakeSpecialGroupName(t.IdentName, 400, &d, g)) {
                ok = false;
                break;
            }
            // Elements drawn from here on belong to the new group, so this must come before both
            // circles. The current group is reset after the loop.
            d.SetCurrentGroup(g);
            const int marker = d.AddCircle(a.X, a.Y, 0.005);
            int colour = 0, lineType = 0, width = 0, layer = 0;
            double v = 0;
            PwElement m = d.ElementByNo(marker);
            // The marker lies on a marker layer, where the part's markers are looked for.
            if (marker <= 0 || !m.GetAttr(colour, lineType, width, v, layer) ||
                !m.SetAttr(colour, lineType, width, 20) || !mdlSelmPart::WritePartMarker(marker, 0, c, 1)) {
                ok = false;
                break;
            }
            // The first circle was moved to layer 20 as the marker; this second one keeps the
            // current attributes.
            d.AddCircle(a.X, a.Y, 0.005);
            PartRecord r;
            r.SewerKind = a.SewerKind;
            r.SumpSewerKind = a.SewerKind;
            r.SumpKind = 1;
            // The numbering reads this flag: such a point weighs nothing, so it uses up no number
            // and is written with -1.
            r.AutoFlag = 1;
            r.X = a.X;
            r.Y = a.Y;
            r.PartName = t.PartName;
            r.IdentName = t.IdentName;
            short code = 400;
            if (!mdlSelmPart::WritePartGroup(g, code, r, c)) {
                ok = false;
                break;
            }
            // The lists grow only after the group was written, so a name in them has a record in
            // the drawing. SumpCodes is not passed in, and the collection fills it up afterwards.
            sumpNames << g;
            sumps << r;
            ++sumpCount;
        }
    }
    d.PopAttr();
    d.SetCurrentGroup(QString());
    return ok;
}

// Builds the network in a local value and assigns it at the end, so callers see either a finished
// network or an empty one. Stages run in a fixed order: read, add points, shorten lengths, link
// ends, list end pipes, classify them.
bool CollectSewerNetwork()
{
    NetworkLists& out = CurrentNetwork();
    ::Plotweaver* c = mdlGlobal::ActiveDrawingControl();
    if (!c) {
        out = {};
        return false;
    }
    PwDocument& d = c->Doc();
    NetworkLists net;
    d.ClearElementMask();
    d.SetElementMask(1, 1, {mdlZsh::ElmGroupRecord});
    const PwElements recs = d.MaskedElements();
    d.ClearElementMask();
    for (int i = 0; i < recs.Count(); ++i) {
        const PwElement e = recs.Item(i);
        const QString g = e.GetGroupData();
        // A group record can remain without elements; such a record is passed over, as is one
        // without a name.
        if (g.isEmpty() || d.ElementsOfGroup(g).Count() == 0)
            continue;
        int kind = 0;
        if (!mdlZsh::GetElementKind(e.ElmNo(), kind, &d))
            continue;
        if (kind == 400) {
            short code = 0;
            PartRecord r;
            // A sump that can't be read empties the network and ends the collection, while an
            // unreadable pipe is just left out. Pipes with ConnPipeFlag set are left out too and
            // take no part in linking or numbering.
            if (!mdlSelmPart::ReadPartGroup(g, code, r, c, false, false)) {
                out = {};
                return false;
            }
            net.SumpNames << g;
            net.Sumps << r;
            net.SumpCodes << code;
        } else if (kind == 300 || kind == 301) {
            short code = 0;
            PipeRecord r;
            if (!mdlSelmPipe::ReadPipeGroup(g, code, r, c) || r.ConnPipeFlag != 0)
                continue;
            PipeLink l;
            l.GroupName = g;
            l.Code = code;
            l.Record = r;
            l.SewerKind = r.SewerKind;
            l.X1 = r.StartX, l.Y1 = r.StartY, l.X2 = r.EndX, l.Y2 = r.EndY;
            l.RouteNo = r.RouteNo;
            l.Slope = r.Slope;
            // A positive DispLength wins over the distance between the end points.
            l.Length = r.DispLength > 0 ? r.DispLength : d.Get2PDist(l.X1, l.Y1, l.X2, l.Y2);
            l.Bore = r.Diameter;
            l.Numbered = !mdlZshSump::IsPipeNumberSuppressed(code, r);
            net.Pipes << l;
        }
    }
    if (net.Pipes.isEmpty()) {
        out = {};
        return false;
    }
    int sumpCount = int(net.Sumps.size());
    AddMissingSumpPoints(int(net.Pipes.size()), net.Pipes, sumpCount, net.SumpNames, net.Sumps);
    while (net.SumpCodes.size() < net.Sumps.size())
        net.SumpCodes << 400;
    // Measures pipes between the sump walls instead of the centres. A pipe of 5000 with a sump of
    // 300 at both ends becomes 5000 - 150 - 150 = 4700. New automatic points are in the list
    // already.
    if (notation2(24) == 1) {
        for (PipeLink& p : net.Pipes)
            for (const PartRecord& s : net.Sumps) {
                if (inBox(p.X1, p.Y1, s.X, s.Y, 0.1))
                    p.Length -= s.SumpDiameter / 2;
                if (inBox(p.X2, p.Y2, s.X, s.Y, 0.1))
                    p.Length -= s.SumpDiameter / 2;
            }
    }
    // Linking must come before the classification below, which reads StartLink and EndLink; 0
    // there means that nothing joins that end.
    mdlZshSump::LinkSewerPipeEnds(int(net.Pipes.size()), net.Pipes);
    int n = 0;
    mdlZshSump::ListRunEndPipes(int(net.Pipes.size()), net.Pipes, n, net.EndPipes);
    auto connectionAt = [&](double x, double y) {
        for (const PartRecord& s : net.Sumps)
            if (s.SumpKind == 2 && within1(d, s.X, s.Y, x, y))
                return true;
        return false;
    };
    for (int idx : net.EndPipes) {
        PipeLink& p = net.Pipes[idx];
        const bool startLinked = p.StartLink != 0, endLinked = p.EndLink != 0;
        // Exactly one end is linked, so the other is the free end of the run. It is tested for a
        // sump of kind 2 first, and for pipes of another route only when none is found.
        if (startLinked != endLinked) {
            const double fx = startLinked ? p.X2 : p.X1, fy = startLinked ? p.Y2 : p.Y1;
            if (connectionAt(fx, fy)) {
                p.AtConnectionSump = true;
                continue;
            }
            for (const PipeLink& o : net.Pipes)
                if (o.RouteNo != p.RouteNo && (within1(d, fx, fy, o.X1, o.Y1) || within1(d, fx, fy, o.X2, o.Y2)))
                    p.JoinsOtherRoute = true;
        } else if (!startLinked) {
            if (connectionAt(p.X1, p.Y1)) {
                p.AtConnectionSump = true;
            } else if (connectionAt(p.X2, p.Y2)) {
                p.AtConnectionSump = true;
                p.SumpAtEnd = true;
            }
        }
    }
    out = net;
    return true;
}

// ---- numbering ----

namespace {

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

int positionIn(const SumpRun& r, const QString& name)
{
    for (int i = 0; i < r.Names.size(); ++i)
        if (sameName(r.Names[i], name))
            return i;
    return -1;
}

// Puts a run ahead of the branches that hang on it, then turns the size of each branch into
// weights on the runs it meets. BranchOrder 2 and 3 use these weights to leave a gap in the
// numbers, which the branch fills when its turn comes.
void reorderBranchFirst(QVector<SumpRun>& runs)
{
    const int n = int(runs.size());
    QVector<bool> placed(n, false);
    QVector<int> order;
    auto place = [&](int j) {
        placed[j] = true;
        order << j;
    };
    for (int i = 0; i < n; ++i) {
        if (placed[i])
            continue;
        place(i);
        for (const QString& s : runs[i].Names) {
            // Runs placed from here on belong to this sump. The loop over q rereads order.size(),
            // so branches of branches found on the way are followed before the next sump is looked
            // at.
            const int mark = int(order.size());
            for (int j = i + 1; j < n; ++j)
                if (!placed[j] && runHas(runs[j], s)) {
                    place(j);
                    break;
                }
            for (int q = mark; q < order.size(); ++q)
                for (const QString& t : runs[order[q]].Names)
                    for (int j = 0; j < n; ++j)
                        if (!placed[j] && runHas(runs[j], t))
                            place(j);
        }
    }
    QVector<SumpRun> sorted;
    for (int j : order)
        sorted << runs[j];
    runs = sorted;
    // Goes backwards because branches stand after the run they hang on: a branch's total must be
    // in its parent's weights before the parent's own total is summed.
    for (int i = int(runs.size()) - 1; i >= 0; --i) {
        SumpRun& r = runs[i];
        if (r.Names.isEmpty())
            continue;
        int N = 0, Q = 0;
        for (int k = 0; k < r.Names.size(); ++k)
            N += r.NumW[k], Q += r.PipeW[k];
        // A run whose sumps all weigh nothing still counts as 1 where it meets another run.
        if (N == 0)
            N = 1;
        if (Q == 0)
            Q = 1;
        const QString ends[2] = {r.Names.front(), r.Names.back()};
        for (const QString& e : ends)
            for (int j = 0; j < runs.size(); ++j) {
                if (j == i)
                    continue;
                // With main sumps A, B, C and a branch D, E, B of weight 1 each, the branch total
                // 3 is written to B on the main run. BranchOrder 2 then gives A 1, B 4, C 5 and
                // the branch 2 and 3; BranchOrder 3 gives A 1, B 2, C 5 and the branch 3 and 4.
                for (int k = 0; k < runs[j].Names.size(); ++k)
                    if (sameName(runs[j].Names[k], e))
                        runs[j].NumW[k] = N, runs[j].PipeW[k] = Q;
            }
    }
}

// False when the queue outgrew its table.
bool isMixed(const QVector<SumpRun>& runs, int sumpCount, bool& mixed)
{
    mixed = false;
    for (int r = 0; r < runs.size() && !mixed; ++r)
        for (int k = 0; k < runs[r].Names.size() && !mixed; ++k) {
            const PartRecord& conn = runs[r].Recs[k];
            if (conn.SumpKind != 2)
                continue;
            // Searches outwards from the connection sump, one entry per run and the position at
            // which it was entered. That position is skipped because the run before it has already
            // looked at the same sump.
            QVector<std::pair<int, int>> queue{{r, k}};
            for (int q = 0; q < queue.size() && !mixed; ++q) {
                const SumpRun& run = runs[queue[q].first];
                for (int j = 0; j < run.Names.size() && !mixed; ++j) {
                    if (j == queue[q].second)
                        continue;
                    if (run.Recs[j].SewerKind != conn.SewerKind) {
                        mixed = true;
                        break;
                    }
                    for (int o = 0; o < runs.size(); ++o) {
                        bool queued = false;
                        for (int u = 0; u <= q; ++u)
                            queued = queued || queue[u].first == o;
                        if (queued || !runHas(runs[o], run.Names[j]))
                            continue;
                        queue.push_back({o, positionIn(runs[o], run.Names[j])});
                        // The cap ends a search that keeps growing. With 5 sumps, 6 entries fit
                        // and the seventh returns false, which stops the numbering before anything
                        // is written.
                        if (queue.size() > sumpCount + 1)
                            return false;
                    }
                }
            }
        }
    return true;
}

}  // namespace

bool NumberSumpsAndPipes()
{
    ::Plotweaver* c = mdlGlobal::ActiveDrawingControl();
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    // A copy, so that link marks, flow ends and numbers don't reach the shared network if the pass
    // stops early.
    NetworkLists net = CurrentNetwork();
    QVector<PipeLink>& pipes = net.Pipes;
    const int S = int(net.Sumps.size()), P = int(pipes.size());
    const auto& set = numbering();
    if (P == 0)
        return false;

    // Step 1: one run per route number.
    QVector<SumpRun> runs;
    const QVector<int>& ends = net.EndPipes;
    auto routeRun = [&](short route) {
        for (const SumpRun& r : runs)
            if (r.RouteNo == route)
                return true;
        return false;
    };
    for (int pos = 0; pos < ends.size(); ++pos) {
        const int e = ends[pos];
        // The next end pipe is taken as the other end of the route when the route number is the
        // same; -1 means there is no next one.
        const int en = pos + 1 < ends.size() ? ends[pos + 1] : -1;
        PipeLink& pe = pipes[e];
        // One run per route, and only pipes of code 300 can start one.
        if (routeRun(pe.RouteNo) || pe.Code != 300)
            continue;
        const bool nextSame = en >= 0 && pipes[en].RouteNo == pe.RouteNo;
        int from = e;
        int direction = 0;
        if (pe.AtConnectionSump || (en >= 0 && pipes[en].AtConnectionSump)) {
            // MainOrder 1 starts at the connection sump and goes against the flow, hence direction
            // 1. Otherwise the run starts at the far end and goes towards the sump.
            if (set.MainOrder == 1) {
                if (hasLink(pe))
                    from = nextSame && !pe.AtConnectionSump ? en : e;
                else if (pe.SumpAtEnd)
                    pe.StartLink = mdlZshSump::kOpenEnd;
                else
                    pe.EndLink = mdlZshSump::kOpenEnd;
                direction = 1;
            } else {
                if (hasLink(pe)) {
                    if (nextSame && pe.AtConnectionSump) {
                        // Both ends lie at a connection sump. The route isn't dropped: its second
                        // end pipe comes next in the loop and is tried as the start.
                        if (pipes[en].AtConnectionSump)
                            continue;
                        from = en;
                    }
                } else if (pe.SumpAtEnd) {
                    pe.EndLink = mdlZshSump::kOpenEnd;
                } else {
                    pe.StartLink = mdlZshSump::kOpenEnd;
                }
            }
        } else if (set.BranchOrder == 1) {
            // BranchOrder 1 starts a branch where it joins the other route. If neither end joins
            // one, the route is left to its second end pipe.
            if (nextSame && !pe.JoinsOtherRoute) {
                if (!pipes[en].JoinsOtherRoute)
                    continue;
                from = en;
            }
            direction = 1;
        } else if (nextSame && pe.JoinsOtherRoute) {
            if (pipes[en].JoinsOtherRoute)
                continue;
            from = en;
        }
        SumpRun run;
        if (!trace(d, net, pipes, from, run))
            continue;
        run.Direction = direction;
        runs << run;
    }

    // Step 2: weights.
    for (SumpRun& r : runs) {
        // One entry more than there are sumps, with weight 0 at the end, because BranchOrder 2
        // reads NumW[k + 1] at the last sump as well.
        r.NumW = QVector<int>(r.Names.size() + 1, 1);
        r.PipeW = QVector<int>(r.Names.size() + 1, 1);
        r.NumW.back() = r.PipeW.back() = 0;
        for (int k = 0; k < r.Names.size(); ++k) {
            const PartRecord& s = r.Recs[k];
            const bool automatic = s.AutoFlag == 1;
            // Weight 0 in NumW means that the sump uses no number. Weight 0 in PipeW means that
            // the pipes on both sides of the sump share one number.
            if (automatic || mdlZshSump::IsSumpStyleFlagged(s))
                r.NumW[k] = 0;
            if (automatic || mdlZshSump::IsSumpPipeStepSuppressed(s))
                r.PipeW[k] = 0;
        }
    }

    // Step 3: branch-first orders.
    if (set.BranchOrder == 2 || set.BranchOrder == 3)
        reorderBranchFirst(runs);

    // Step 4: a connection sump serving both sewer kinds numbers everything in one sweep.
    bool mixed = false;
    if (!isMixed(runs, S, mixed)) {
        stopped(QStringLiteral("桝の数を超える路線のつながりがあります。"));
        return false;
    }

    // Step 5: numbering.
    const int lowest = set.StartAtZero ? 0 : 1;
    // BranchOrder 2 adds the weight before a sump is numbered, so it starts one lower: 0 plus a
    // first weight of 1 gives 1.
    auto startN = [&] {
        int n = 1;
        if (set.MainOrder == 1 && set.StartAtZero)
            n = 0;
        if (set.BranchOrder == 2)
            n -= 1;
        return n;
    };
    int n = startN(), p = 1;
    QVector<bool> sumpTaken(S + 1, false), pipeTaken(P + 1, false);
    QStringList numbered;
    for (PipeLink& l : pipes)
        l.Visited = false;
    // Written marks the copies that hold the values stored in the drawing; step 6 relies on it.
    auto writeSump = [&](SumpRun& r, int k) {
        short code = 400;
        if (!mdlSelmPart::WritePartGroup(r.Names[k], code, r.Recs[k], c))
            return false;
        r.Written[k] = true;
        return true;
    };
    auto fail = [&](const QString& where) {
        stopped(where);
        return false;
    };
    // Sweep 0 takes sewer kind 0 and sweep 1 kind 1. With mixed set, sweep 0 takes all runs and
    // sweep 1 is not entered.
    for (int sweep = 0; sweep < 2; ++sweep) {
        if (sweep == 1) {
            if (mixed)
                break;
            // Without OneSequence the second kind starts its numbers again; with it, the taken
            // tables and counters carry on.
            if (!set.OneSequence) {
                sumpTaken.fill(false);
                pipeTaken.fill(false);
                n = startN();
                p = 1;
            }
        }
        QVector<std::pair<int, int>> deferred;   // run, position
        for (int ri = 0; ri < runs.size(); ++ri) {
            SumpRun& r = runs[ri];
            if (!mixed && r.SewerKind != sweep)
                continue;
            const QString where = QStringLiteral("路線番号 %1").arg(r.RouteNo);
            if (set.BranchOrder == 2 && !r.NumW.isEmpty())
                n += r.NumW[0];
            // Moves to the lowest free number, which is how a branch lands in the gap left for it.
            // If no number below S is free, n becomes S.
            if (n > 0) {
                int m = S;
                for (int k = lowest; k <= S - 1; ++k)
                    if (!sumpTaken[k]) {
                        m = k;
                        break;
                    }
                n = m;
            }
            if (p > 0)
                for (int k = lowest; k <= P - 1; ++k)
                    if (!pipeTaken[k]) {
                        p = k;
                        break;
                    }
            // The pipe walk from the run's first sump.
            if (!r.Names.isEmpty()) {
                const double sx = r.Recs[0].X, sy = r.Recs[0].Y;
                int cur = -1;
                double cx = 0, cy = 0;
                for (int i = 0; i < P && cur < 0; ++i) {
                    if (pipes[i].RouteNo != r.RouteNo)
                        continue;
                    if (inBox(pipes[i].X2, pipes[i].Y2, sx, sy, 0.1))
                        cur = i, cx = pipes[i].X2, cy = pipes[i].Y2;
                    else if (inBox(pipes[i].X1, pipes[i].Y1, sx, sy, 0.1))
                        cur = i, cx = pipes[i].X1, cy = pipes[i].Y1;
                }
                while (cur >= 0) {
                    PipeLink& l = pipes[cur];
                    // The side at which the walk enters the pipe is the upstream end, 0 for the
                    // start point and 1 for the end point. Direction 1 walks against the flow and
                    // swaps them. The sump loop below needs this value, so the pipe walk must run
                    // first.
                    const bool atStart = inBox(l.X1, l.Y1, cx, cy, 0.1);
                    l.FlowStartEnd = short(atStart ? 0 : 1);
                    if (r.Direction == 1)
                        l.FlowStartEnd = short(1 - l.FlowStartEnd);
                    l.Record.PipeNo = l.Numbered ? p : 0;
                    l.Record.DropHeight = 0.0;
                    l.Record.DropSumpKind = 0;
                    if (!mdlSelmPipe::WritePipeGroup(l.GroupName, l.Code, l.Record, c))
                        return fail(where);
                    if (atStart)
                        cx = l.X2, cy = l.Y2;
                    else
                        cx = l.X1, cy = l.Y1;
                    l.Visited = true;
                    if (l.Numbered) {
                        if (p < 0 || p > P)
                            return fail(where);
                        pipeTaken[p] = true;
                        for (int k = 0; k < r.Names.size(); ++k)
                            if (inBox(r.Recs[k].X, r.Recs[k].Y, cx, cy, 0.01)) {
                                // The number moves on only at a sump. At a vertex without one, or
                                // with weight 0, the next pipe keeps the same number.
                                p += r.PipeW[k];
                                break;
                            }
                    }
                    cur = -1;
                    // Visited keeps the walk from turning back into the pipe it came from; the
                    // walk ends when no unvisited pipe of the route touches this point.
                    for (int i = 0; i < P; ++i)
                        if (!pipes[i].Visited && pipes[i].RouteNo == r.RouteNo &&
                            (inBox(pipes[i].X1, pipes[i].Y1, cx, cy, 0.1) ||
                             inBox(pipes[i].X2, pipes[i].Y2, cx, cy, 0.1))) {
                            cur = i;
                            break;
                        }
                }
            }
            // The sumps of the run.
            for (int k = 0; k < r.Names.size(); ++k) {
                // A sump on several runs is handled once, by the first run to reach it. Later runs
                // skip it without moving n.
                if (numbered.contains(r.Names[k], Qt::CaseInsensitive))
                    continue;
                PartRecord& s = r.Recs[k];
                enum { None, Last, Numbered } treat = Numbered;
                if (s.AutoFlag == 1 || mdlZshSump::IsSumpStyleFlagged(s)) {
                    treat = None;
                } else if (s.SumpKind == 2) {
                    if (set.PublicNoNumber)
                        treat = None;
                    else if (set.PublicLast)
                        treat = Last;
                } else if (set.BeforePublicLast && r.Names.size() > 1 &&
                           ((k > 0 && r.Recs[k - 1].SumpKind == 2) ||
                            (k + 1 < r.Names.size() && r.Recs[k + 1].SumpKind == 2))) {
                    treat = Last;
                }
                // Finds the pipe that leaves this sump: one that touches it with its upstream end.
                // Its straight length and group name are stored; BuildSumpLevelTexts works out the
                // fall from them.
                s.OutPipeLength = 0;
                s.OutPipeGroup.clear();
                for (const PipeLink& l : pipes) {
                    short at = -1;
                    if (inBox(l.X2, l.Y2, s.X, s.Y, 0.1))
                        at = 1;
                    else if (inBox(l.X1, l.Y1, s.X, s.Y, 0.1))
                        at = 0;
                    if (at >= 0 && l.FlowStartEnd == at) {
                        s.OutPipeLength = d.Get2PDist(l.X1, l.Y1, l.X2, l.Y2);
                        s.OutPipeGroup = l.GroupName;
                        break;
                    }
                }
                if (treat == None) {
                    s.SumpNo = s.ShownSumpNo = -1;
                    if (!writeSump(r, k))
                        return fail(where);
                } else if (treat == Last) {
                    bool there = false;
                    for (const auto& dp : deferred)
                        there = there || sameName(runs[dp.first].Names[dp.second], r.Names[k]);
                    if (!there)
                        deferred.push_back({ri, k});
                } else {
                    if (n < 0 || n > S)
                        return fail(where);
                    s.SumpNo = s.ShownSumpNo = n;
                    if (!writeSump(r, k))
                        return fail(where);
                    sumpTaken[n] = true;
                }
                // BranchOrder 2 has counted this sump's own number in advance, so a sump left
                // without one gives it back before the next weight is added. The other orders move
                // on only after a number was used.
                if (set.BranchOrder == 2) {
                    if (treat != Numbered && r.NumW[k] > 0)
                        n -= 1;
                    n += r.NumW[k + 1];
                } else if (treat == Numbered) {
                    n += r.NumW[k];
                }
                numbered << r.Names[k];
            }
        }
        // The deferred sumps take the last numbers.
        n = S;
        for (int k = 1; k <= S - 1; ++k)
            if (!sumpTaken[k]) {
                n = k;
                break;
            }
        for (const auto& dp : deferred) {
            SumpRun& r = runs[dp.first];
            // Running past S stops the pass, since the taken table ends there.
            if (n > S)
                return fail(QStringLiteral("路線番号 %1").arg(r.RouteNo));
            PartRecord& s = r.Recs[dp.second];
            s.SumpNo = s.ShownSumpNo = n;
            if (!writeSump(r, dp.second))
                return fail(QStringLiteral("路線番号 %1").arg(r.RouteNo));
            sumpTaken[n] = true;
            ++n;
            for (SumpRun& o : runs) {
                const int at = positionIn(o, r.Names[dp.second]);
                if (at >= 0) {
                    o.Recs[at] = s;
                    o.Written[at] = true;
                    break;
                }
            }
        }
    }

    // Step 6: the network lists follow the records written.
    NetworkLists& cur = CurrentNetwork();
    for (const SumpRun& r : runs)
        for (int k = 0; k < r.Names.size(); ++k) {
            // Copies that weren't written can hold old numbers of a sump shared with another run,
            // and would overwrite the new ones here.
            if (!r.Written[k])
                continue;
            for (int i = 0; i < cur.SumpNames.size(); ++i)
                if (sameName(cur.SumpNames[i], r.Names[k]))
                    cur.Sumps[i] = r.Recs[k];
        }
    for (const PipeLink& l : pipes)
        for (PipeLink& o : cur.Pipes)
            if (sameName(o.GroupName, l.GroupName))
                o.Record = l.Record;
    return true;
}

}  // namespace mdlZshSumpUpdate
