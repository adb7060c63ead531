// The depth pass of the sewer recomputation.
#include "SumpRuns.h"
#include "mdlZshSumpUpdate.h"
#include "core/mdlGlobal.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"

#include <cmath>

using mdlSelmPart::PartRecord;
using mdlZshSump::PipeLink;

namespace mdlZshSumpUpdate {

using namespace sumpruns;

// Computes the depths of sewer sumps along their routes and writes the results to the drawing and
// the network lists. ComputeSumpDepths works on a copy of the collected network, traces a run per
// route and carries the outgoing depth of one sump to the next, adding pipe falls, drops and
// ground differences. Where a run begins at a SumpKind 1 sump, GetRunStartDepth works its depth
// back from the downstream end. Records go through one store step that keeps the drawing and both
// lists alike, because later runs and the closing steps read them back from there. The network has
// to be collected beforehand; without pipes nothing is computed.
bool CompletionDrawingsActive() { return mdlSystemPath::DrawingPhase() == 1; }

namespace {

bool hasLink(const PipeLink& p) { return p.StartLink != 0 || p.EndLink != 0; }
bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
short kindOf(const PartRecord& s) { return mdlZshSump::SumpKindIndexOf(s.KindName); }
// Index 7 belongs neither to this group nor to isD456, so code that treats it like 1 to 3 has to
// test for it separately.
bool isD123(const PartRecord& s) { const short k = kindOf(s); return k >= 1 && k <= 3; }
bool isD456(const PartRecord& s) { const short k = kindOf(s); return k >= 4 && k <= 6; }
// Slope is in percent: a Length of 5000 at a Slope of 2 falls 100.
double fallOf(const PipeLink& p) { return p.Length * p.Slope / 100; }
// Takes off the bore and one wall thickness, which leaves the depth of the pipe's outer top: depth
// 600, bore 100 and thickness 5 give 495.
double cover(double depth, double bore) { return depth - (bore + mdlManageFileIO::GetSewerPipeThickness(bore)); }

}  // namespace

// Walks downstream from the given pipe to the end of the route, takes the depth of the sump found
// there and walks back up, subtracting falls and drops. A junction depth of 1000 with first 100
// higher in ground and one pipe falling 100 gives 1000 + 100 - 100 = 1000 when no drops or
// rounding apply. Returns 0 without a drawing, without sumps or when no pipe has the given end
// points. The Visited marks of the caller's pipes are overwritten.
double GetRunStartDepth(const PartRecord& first, double x1, double y1, double x2, double y2, short routeNo,
                        const QVector<PartRecord>& sumps, QVector<PipeLink>& pipes)
{
    ::Plotweaver* c = mdlGlobal::ActiveDrawingControl();
    if (!c || sumps.isEmpty())
        return 0;
    PwDocument& d = c->Doc();
    const bool single = mdlWorkFile::Current().Sump.RoundOrder == 1;
    auto farther = [&](double ax, double ay, double bx, double by, double px, double py, double& ox, double& oy) {
        if (d.Get2PDist(ax, ay, px, py) >= d.Get2PDist(bx, by, px, py))
            ox = ax, oy = ay;
        else
            ox = bx, oy = by;
    };
    auto samePipe = [](const PipeLink& p, double a, double b, double e, double f) {
        return std::fabs(p.X1 - a) <= 0.1 && std::fabs(p.Y1 - b) <= 0.1 && std::fabs(p.X2 - e) <= 0.1 &&
               std::fabs(p.Y2 - f) <= 0.1;
    };
    // Only the start point is tested, so the pipe must touch the given point at one of its ends.
    // The point comes in by value, which lets callers pass the same variables as input and output.
    auto otherEnd = [&](const PipeLink& p, double px, double py, double& ox, double& oy) {
        if (within1(d, p.X1, p.Y1, px, py))
            ox = p.X2, oy = p.Y2;
        else
            ox = p.X1, oy = p.Y1;
    };
    auto atPoint = [&](const PipeLink& p, double px, double py) {
        return within1(d, p.X1, p.Y1, px, py) || within1(d, p.X2, p.Y2, px, py);
    };
    for (PipeLink& p : pipes)
        p.Visited = false;
    double dx = 0, dy = 0;
    // The end farther from the first sump gives the walking direction; from here on dx, dy is the
    // point still to be continued from.
    farther(x1, y1, x2, y2, first.X, first.Y, dx, dy);
    int cur = -1;
    // The end points must come in the same order as in the list, since a pipe given end for start
    // does not match.
    for (int i = 0; i < pipes.size() && cur < 0; ++i)
        if (samePipe(pipes[i], x1, y1, x2, y2))
            cur = i;
    if (cur < 0)
        return 0;
    pipes[cur].Visited = true;
    // Downstream to where the route ends.
    for (;;) {
        int next = -1;
        // A second pipe with the same end points is passed over, because stepping onto it would
        // lead straight back to where the current pipe began.
        for (int i = 0; i < pipes.size() && next < 0; ++i)
            if (!pipes[i].Visited && i != cur &&
                !samePipe(pipes[i], pipes[cur].X1, pipes[cur].Y1, pipes[cur].X2, pipes[cur].Y2) &&
                atPoint(pipes[i], dx, dy))
                next = i;
        // cur stays on the last pipe of this route when nothing continues or the pipe found
        // belongs to another route.
        if (next < 0 || pipes[next].RouteNo != routeNo)
            break;
        otherEnd(pipes[next], dx, dy, dx, dy);
        pipes[next].Visited = true;
        cur = next;
    }
    const int j = sumpNear(d, sumps, dx, dy);
    const PartRecord& junction = sumps[j < 0 ? 0 : j];
    // Depths are measured from each sump's own ground, so the ground difference restates the
    // junction's depth from the ground of the first sump.
    double s = j < 0 ? 0 : junction.SumpDepth + (first.GL - junction.GL);
    // Turns the walk round: dx, dy becomes the upstream end of the last pipe.
    farther(pipes[cur].X1, pipes[cur].Y1, pipes[cur].X2, pipes[cur].Y2, junction.X, junction.Y, dx, dy);
    const int si = sumpNear(d, sumps, dx, dy);
    const PartRecord& sumpI = sumps[si < 0 ? 0 : si];
    s -= sumpI.DropStep2;
    // The marks of the downstream walk must go, or the way back would find its pipes already used.
    for (PipeLink& p : pipes)
        p.Visited = false;
    pipes[cur].Visited = true;
    // The fall does not count for a pipe leaving a D-4 to D-6 sump, matching the forward
    // computation in ComputeSumpDepths.
    if (!isD456(sumpI))
        s -= fallOf(pipes[cur]);
    if (mdlSelmPart::IsSumpKindName(0, sumpI.KindName))
        s -= sumpI.DropHeight2;
    if (single)
        mdlZshSump::RoundSumpLevels(s, true);
    // Back upstream along the route.
    for (;;) {
        int next = -1;
        // The route number is part of the search here, so pipes of other routes meeting at the
        // point are passed over instead of ending the walk.
        for (int i = 0; i < pipes.size() && next < 0; ++i)
            if (!pipes[i].Visited && i != cur && atPoint(pipes[i], dx, dy) && pipes[i].RouteNo == routeNo)
                next = i;
        if (next < 0)
            break;
        const PipeLink& p = pipes[next];
        s -= fallOf(p);
        otherEnd(p, dx, dy, dx, dy);
        const int k = sumpNear(d, sumps, dx, dy);
        if (k >= 0) {
            const PartRecord& sk = sumps[k];
            s -= sk.DropStep2;
            if (mdlSelmPart::IsSumpKindName(0, sk.KindName)) {
                s -= sk.DropHeight2;
                // The fall was subtracted before the sump at the pipe's upper end was known; for
                // these kinds it is given back.
                if (isD456(sk))
                    s += fallOf(p);
            }
        }
        if (single)
            mdlZshSump::RoundSumpLevels(s, true);
        pipes[next].Visited = true;
        cur = next;
    }
    return s;
}

// Returns false without a drawing or pipes, or as soon as a write fails; records stored up to then
// stay changed. With completion drawings active the stored depths are kept, and mainly inverts,
// covers and the work fields are renewed.
bool ComputeSumpDepths()
{
    ::Plotweaver* c = mdlGlobal::ActiveDrawingControl();
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    NetworkLists& cur = CurrentNetwork();
    // Link changes and Visited marks stay in this copy; the shared network receives only the sump
    // records passed through store.
    NetworkLists net = cur;
    QVector<PipeLink>& pipes = net.Pipes;
    if (pipes.isEmpty())
        return false;
    const auto& set = mdlWorkFile::Current().Sump;
    const bool completion = CompletionDrawingsActive();
    const bool single = set.RoundOrder == 1;
    // Decides where a mismatch at the connection sump goes: into its own drop step when true, into
    // the sump before it when false.
    const bool atConnection = set.AdjustPos == 1;

    // The drawing is written first, so a failed write leaves both lists as they were. Names match
    // without regard to case.
    auto store = [&](const QString& name, PartRecord& rec) {
        short code = 400;
        if (!mdlSelmPart::WritePartGroup(name, code, rec, c))
            return false;
        for (int i = 0; i < net.SumpNames.size(); ++i)
            if (sameName(net.SumpNames[i], name))
                net.Sumps[i] = rec;
        for (int i = 0; i < cur.SumpNames.size(); ++i)
            if (sameName(cur.SumpNames[i], name))
                cur.Sumps[i] = rec;
        return true;
    };
    auto fromNetwork = [&](const QString& name, PartRecord& rec) {
        for (int i = 0; i < net.SumpNames.size(); ++i)
            if (sameName(net.SumpNames[i], name)) {
                rec = net.Sumps[i];
                return true;
            }
        return false;
    };

    // Step 1: runs from the upstream end of each route.
    QVector<SumpRun> runs;
    const QVector<int> ends = net.EndPipes;
    for (int pos = 0; pos < ends.size(); ++pos) {
        const int e = ends[pos];
        // The following entry is treated as the other end of the same route, so the two end pipes
        // of a route must be neighbours in the list.
        const int en = pos + 1 < ends.size() ? ends[pos + 1] : -1;
        PipeLink& pe = pipes[e];
        // A route that already has a run is skipped; one whose attempt made none gets another try
        // from its next end pipe.
        bool exists = false;
        for (const SumpRun& r : runs)
            exists = exists || r.RouteNo == pe.RouteNo;
        if (exists)
            continue;
        SumpRun run;
        bool made = false;
        // The trace has to start away from the connection sump, so the end pipe not lying at one
        // is chosen; if both lie there, no run is made.
        if (pe.AtConnectionSump || (en >= 0 && pipes[en].AtConnectionSump)) {
            if (hasLink(pe)) {
                if (pe.AtConnectionSump) {
                    if (en >= 0 && !pipes[en].AtConnectionSump)
                        made = trace(d, net, pipes, en, run);
                } else {
                    made = trace(d, net, pipes, e, run);
                }
            } else {
                // A lone pipe has no links to tell its ends apart, so one end is marked open,
                // chosen by SumpAtEnd, before tracing.
                if (pe.SumpAtEnd)
                    pe.EndLink = mdlZshSump::kOpenEnd;
                else
                    pe.StartLink = mdlZshSump::kOpenEnd;
                made = trace(d, net, pipes, e, run);
            }
        } else if (pe.JoinsOtherRoute) {
            if (en < 0) {
                made = trace(d, net, pipes, e, run);
            } else if (!pipes[en].JoinsOtherRoute) {
                made = trace(d, net, pipes, en, run);
                // A run beginning at a SumpKind 1 sump has no given depth at its head, so the
                // other end is tried instead.
                if (made && mdlZshSump::FindSumpTypeAt(run.Xs[0], run.Ys[0], int(net.Sumps.size()), net.Sumps, c) == 1)
                    made = trace(d, net, pipes, e, run);
            }
        } else {
            made = trace(d, net, pipes, e, run);
            if (made && en >= 0 &&
                mdlZshSump::FindSumpTypeAt(run.Xs[0], run.Ys[0], int(net.Sumps.size()), net.Sumps, c) == 1)
                made = trace(d, net, pipes, en, run);
        }
        if (made)
            runs << run;
    }

    // Step 2: cleanouts.
    mdlZshSump::SetCleanoutDrops(0, 0, {}, {});

    // Step 3: depths, each route once in ascending route number.
    const double GL = set.GL;
    // Connection sumps whose depth was already reduced in this call. It is shared by all runs, so
    // a sump reached by several routes is reduced once.
    QStringList adjusted;
    short lastRoute = 0;
    for (int ri = 0; ri < runs.size(); ++ri) {
        SumpRun& run = runs[ri];
        // The runs must already be in ascending order, as they are not sorted here; with lastRoute
        // starting at 0, route number 0 is skipped too.
        if (run.Code != 300 || run.RouteNo <= lastRoute || run.Pipes.isEmpty())
            continue;
        lastRoute = run.RouteNo;
        const int m = int(run.Names.size());
        QVector<PartRecord>& s = run.Recs;
        const PipeLink& firstPipe = pipes[run.Pipes[0]];
        // Pipe l - 1 leads into sump l. The clamp gives the first pipe for sump 0 and the last one
        // for an index past the end.
        auto pipeBefore = [&](int l) -> const PipeLink& {
            return pipes[run.Pipes[std::clamp(l - 1, 0, int(run.Pipes.size()) - 1)]];
        };
        // Has to follow each change of SumpDepth, or invert and cover go stale. With a datum GL of
        // 0, ground 200 and depth 900 the invert is -700. The first sump has no incoming pipe and
        // uses the bore of the one leaving it.
        auto derive = [&](int l) {
            s[l].InvertIn = GL + s[l].GL - s[l].SumpDepth;
            s[l].CoverDepth = cover(s[l].SumpDepth, l == 0 ? firstPipe.Bore : pipeBefore(l).Bore);
        };
        // Preparation.
        QVector<double> savedDepth(m), savedCopy(m);
        for (int l = 0; l < m; ++l) {
            // Kept before rounding and adjustment, since the reconciliation below starts from the
            // values as they were stored.
            savedDepth[l] = s[l].SumpDepth;
            savedCopy[l] = s[l].DropStep2;
            if (single && !completion) {
                mdlZshSump::RoundSumpLevels(s[l].SumpDepth, false);
                mdlZshSump::RoundDropValue(0, s[l].DropStep2);
                mdlZshSump::RoundDropValue(1, s[l].DropHeight2);
            }
            s[l].SumpWorkFlag = 0;
            s[l].SumpWork = 0;
            if (!completion) {
                // Undo the adjustment an earlier recomputation made.
                if (!atConnection && l > 0 && s[l].SumpKind == 2 && isD123(s[l - 1]) &&
                    !adjusted.contains(run.Names[l], Qt::CaseInsensitive))
                    s[l].SumpDepth += s[l].ExtraDepth;
                // Cleared only after it was added back: a sump stored as 850 with ExtraDepth 150
                // returns to 1000 first. Otherwise each recomputation would take the drop off
                // again.
                s[l].ExtraDepth = 0;
            }
        }
        // Computation.
        bool known = false;
        // State handed from sump to sump: base is the outgoing depth of the one before, prevGround
        // its ground, and the pending pair the drop the next sump records.
        double base = 0, prevGround = 0, pendingDrop = 0;
        short pendingKind = 0;
        int stoppedAt = -1;
        bool stoppedTakenOver = false;
        // The last sump of a later run may already have been computed by an earlier one. Its
        // stored record then replaces the traced copy, so both routes agree on it.
        auto takeOver = [&](int l) {
            if (ri == 0 || l != m - 1)
                return false;
            bool held = false;
            for (int o = 0; o < ri; ++o)
                held = held || runHas(runs[o], run.Names[l]);
            return held && fromNetwork(run.Names[l], s[l]);
        };
        // Depth at which the pipe from the previous sump arrives, measured from this sump's
        // ground. Base 800, fall 100 and ground going from 200 to 150 give 800 + 100 + 150 - 200 =
        // 850. Needs l > 0 and the values left by the previous pass of the loop.
        auto stepped = [&](int l) {
            double depth = 0;
            mdlZshSump::AddDropSumpDrop(0, base, s[l - 1], depth);
            if (!isD456(s[l - 1]))
                depth += fallOf(pipeBefore(l));
            return depth + s[l].GL - prevGround;
        };
        for (int l = 0; l < m; ++l) {
            // A reference, so a record replaced by takeOver is seen through r as well.
            PartRecord& r = s[l];
            bool takenOver = false;
            if (r.SumpKind == 0) {
                known = true;
                r.InvertIn = GL + r.GL - r.SumpDepth;
                r.CoverDepth = cover(r.SumpDepth, firstPipe.Bore);
                r.DropHeight = r.DropHeight2;
            } else if (r.SumpKind == 1) {
                if (!completion) {
                    if (known && takeOver(l)) {
                        takenOver = true;
                    } else {
                        // The first sump has nothing upstream to step from, so its depth is worked
                        // back from the downstream end.
                        if (l > 0)
                            r.SumpDepth = stepped(l);
                        else
                            r.SumpDepth = GetRunStartDepth(r, firstPipe.X1, firstPipe.Y1, firstPipe.X2, firstPipe.Y2,
                                                           run.RouteNo, net.Sumps, pipes);
                        known = true;
                        if (single)
                            mdlZshSump::RoundSumpLevels(r.SumpDepth, false);
                        // Starts again from the copies, because the reconciliation may have
                        // overwritten DropStep and DropHeight in an earlier recomputation.
                        r.DropStep = r.DropStep2;
                        r.DropHeight = r.DropHeight2;
                    }
                }
                if (!takenOver)
                    derive(l);
            } else if (r.SumpKind == 2) {
                if (!completion && takeOver(l)) {
                    takenOver = true;
                    // An earlier run has settled this sump, so it must not be reconciled a second
                    // time.
                    known = false;
                } else {
                    known = true;
                    if (!completion)
                        r.DropStep = r.DropStep2;
                    derive(l);
                }
            }
            // A: what the sump takes from upstream.
            if (r.SumpWorkFlag == 0) {
                // Preparation cleared the flag, so only a record taken over can arrive with it
                // set; that one keeps what the earlier run gave it.
                r.SumpWorkFlag = pendingKind;
                r.SumpWork = pendingDrop;
                if (!completion && l > 0) {
                    if (!takenOver)
                        mdlZshSump::AddDropSumpDrop(1, 0, s[l - 1], r.ExtraDepth);
                    if (!atConnection && r.SumpKind == 2 && isD123(s[l - 1]) &&
                        !adjusted.contains(run.Names[l], Qt::CaseInsensitive)) {
                        // Moves the upstream drop out of the depth into ExtraDepth: a given 1000
                        // with a drop of 150 becomes 850 and 150, and the sum stays 1000.
                        r.SumpDepth -= r.ExtraDepth;
                        derive(l);
                        adjusted << run.Names[l];
                    }
                }
            }
            if (!store(run.Names[l], r))
                return false;
            // The connection sump ends the run; sumps after it are not computed.
            if (r.SumpKind == 2) {
                stoppedAt = l;
                stoppedTakenOver = takenOver;
                break;
            }
            base = r.SumpDepth + r.DropStep + r.ExtraDepth;
            prevGround = r.GL;
            pendingKind = 0;
            pendingDrop = 0;
            // The kind decides who records the drop: 1, 2 and 7 pass it to the next sump, 4 keeps
            // it, and 3, 5 and 6 mark the cleanout on the outgoing pipe.
            const short k = kindOf(r);
            if (k == 1 || k == 2 || k == 7) {
                pendingKind = k;
                pendingDrop = r.DropHeight;
            } else if (k == 4) {
                r.SumpWorkFlag = 4;
                r.SumpWork = r.DropHeight;
                // The record was already stored above, so the work fields set since then need a
                // second write.
                if (!store(run.Names[l], r))
                    return false;
            } else if (k == 3 || k == 5 || k == 6) {
                mdlZshSump::SetCleanoutDrops(1, r.DropHeight, r.OutPipeGroup, r.KindName);
            }
        }
        // The connection sump reconciled with the depth the user gave there.
        if (completion || m < 2 || !known || stoppedAt < 1 || stoppedTakenOver)
            continue;
        // At least one sump lies before the connection sump here, which makes index D - 1 valid.
        const int D = stoppedAt;
        PartRecord& prev = s[D - 1];
        PartRecord& conn = s[D];
        const double fall = fallOf(pipeBefore(D));
        const double out = prev.SumpDepth + prev.DropStep + prev.ExtraDepth;
        const double given = conn.SumpDepth + conn.DropStep2 + conn.ExtraDepth;
        const short pk = kindOf(prev);
        if (atConnection) {
            double drop = 0;
            if (pk == 1 || pk == 2 || pk == 3 || pk == 7)
                drop = given - (out + fall) - prev.DropHeight;
            else if (pk >= 4 && pk <= 6)
                drop = given - (out + prev.DropHeight + prev.ExtraDepth);
            else
                drop = given - (out + fall);
            // out is measured from the previous sump's ground and given from this one's. With
            // grounds 200 and 150 the pipe arrives 50 shallower here, so the drop grows by 50.
            drop += prev.GL - conn.GL;
            // With out 900, fall 50, a given depth of 1000, no drops and level ground, the drop is
            // 50 and the depth becomes 950.
            conn.SumpDepth = savedDepth[D] + savedCopy[D] - drop;
            // The drop follows its copy, so that depth + drop stays the outgoing invert given.
            conn.DropStep2 = conn.DropStep = drop;
            derive(D);
            if (!store(run.Names[D], conn))
                return false;
            continue;
        }
        // Only a computed sump may absorb the difference; one with a given depth keeps its values.
        if (prev.SumpKind != 1)
            continue;
        // The connection depth restated from the previous sump's ground, so the two can be
        // subtracted.
        const double t = conn.SumpDepth + prev.GL - conn.GL;
        // What remains between the connection depth and the depth at which the pipe arrives by its
        // fall alone: 1000 against 800 + 100 leaves 100.
        auto rest = [&] {
            if (D == 1)
                return t - (s[0].SumpDepth + fallOf(firstPipe));
            double r = prev.SumpDepth + fall;
            if (single)
                mdlZshSump::RoundSumpLevels(r, false);
            return t - r;
        };
        if (pk == 1 || pk == 2 || pk == 3 || pk == 7) {
            prev.DropHeight = rest() - prev.DropStep - prev.ExtraDepth;
            mdlZshSump::RoundDropValue(1, prev.DropHeight);
            const double q = prev.DropHeight;
            // For D-1 to D-3 the earlier drop has already left conn.SumpDepth, so q is only the
            // remainder. With 850 and 150 there and an arrival at 800, q is 50 and the full drop
            // 200.
            prev.DropHeight = q + conn.ExtraDepth;
            if (std::fabs(q) > 0.1) {
                // Depth and ExtraDepth change by opposite amounts, which keeps their sum and lets
                // the next recomputation restore the given depth.
                conn.SumpDepth -= q;
                conn.ExtraDepth += q;
                derive(D);
                if (!store(run.Names[D], conn))
                    return false;
            }
        } else if (pk >= 4 && pk <= 6) {
            // No fall enters here, as for these kinds the whole difference counts as the drop.
            prev.DropHeight = t - (prev.SumpDepth + prev.DropStep + prev.ExtraDepth);
            mdlZshSump::RoundDropValue(1, prev.DropHeight);
        } else {
            prev.DropStep = rest() - prev.ExtraDepth;
        }
        // The first pass recorded the drop before reconciliation, so the new height is handed on
        // again by the same division of kinds.
        if (pk == 1 || pk == 2 || pk == 7) {
            conn.SumpWorkFlag = pk;
            conn.SumpWork = prev.DropHeight;
            if (!store(run.Names[D], conn))
                return false;
        } else if (pk == 4) {
            prev.SumpWorkFlag = 4;
            prev.SumpWork = prev.DropHeight;
        } else if (pk == 3 || pk == 5 || pk == 6) {
            mdlZshSump::SetCleanoutDrops(1, prev.DropHeight, prev.OutPipeGroup, prev.KindName);
        }
        if (!store(run.Names[D - 1], prev))
            return false;
    }

    // Step 4: rounding all at once.
    if (set.RoundOrder == 0 && !completion)
        for (const SumpRun& run : runs)
            for (const QString& name : run.Names) {
                PartRecord r;
                // Read back from the network, because the run's own copies can be older than what
                // another run stored.
                if (!fromNetwork(name, r))
                    continue;
                mdlZshSump::RoundSumpLevels(r.SumpDepth, false);
                if (!store(name, r))
                    return false;
            }

    // Step 5: the drop of D-4 to D-6 sumps goes into their outgoing pipes.
    for (const SumpRun& run : runs)
        for (const QString& name : run.Names) {
            PartRecord r;
            if (!fromNetwork(name, r) || !isD456(r) || r.OutPipeGroup.isEmpty())
                continue;
            short code = 0;
            mdlSelmPipe::PipeRecord p;
            // An unreadable pipe is passed over, while a failed write ends the computation. The
            // code read here goes back unchanged with the record.
            if (!mdlSelmPipe::ReadPipeGroup(r.OutPipeGroup, code, p, c))
                continue;
            p.DropHeight = r.DropHeight;
            p.DropSumpKind = kindOf(r);
            if (!mdlSelmPipe::WritePipeGroup(r.OutPipeGroup, code, p, c))
                return false;
        }

    // Step 6: the datum is the lowest outgoing invert.
    double lowest = 10000000;
    const PartRecord* low = nullptr;
    PartRecord r;
    for (const SumpRun& run : runs)
        for (const QString& name : run.Names) {
            PartRecord x;
            if (fromNetwork(name, x) && x.InvertIn < lowest) {
                lowest = x.InvertIn;
                // Copied out of the loop because x ends with each pass and low must still point to
                // a live record afterwards.
                r = x;
                low = &r;
            }
        }
    // Step and extra depth lead from the incoming to the outgoing invert: -700 with DL 0, step 20
    // and extra 150 gives -870. Without any sump found the datum stays as it was.
    if (low)
        mdlWorkFile::Current().Sump.Datum = low->InvertIn + set.DL - low->DropStep - low->ExtraDepth;
    return true;
}

}  // namespace mdlZshSumpUpdate
