// The sump network walk upstream from every final sump, and the sump order by routes.
#include "Hiroidasi.h"

#include "vorn150/Vorndefp.h"

#include <cmath>
#include <vector>

namespace Hiroidasi {

namespace {

// Most pipes one sump's walk takes; further ones stay unlinked.
constexpr std::size_t kListMax = 1000;

} // namespace

// The route counter is shared by all final sumps, so numbering runs on from one network to the
// next. The walk may append joints to the table while this loop runs; they carry no final flag and
// are passed over.
void masuWalkAll()
{
    int route = 1;
    KiguTable& M = sumps();
    for (int s = 0; s < M.count; ++s) {
        if (!(M.recs[s].flags & kfFinal))
            continue;
        M.recs[s].finalMasu = s;
        masuWalk(s, route);
    }
}

// Links every free pipe that touches sump s to the sump at its far end, then walks on from each of
// those. All pipes at s are taken before the first recursive call, so a sump further up cannot
// claim them.
void masuWalk(int s, int& route)
{
    KiguTable& M = sumps();
    KiguTable& P = pipes();
    if (!M.has(s))
        return;
    if (M.recs[s].route < 0)
        M.recs[s].route = route;

    std::vector<int> list;   // upstream sumps found, kept on the heap
    int found = 0;
    for (int i = 0; i < P.count; ++i) {
        TKIGU& p = P.recs[i];
        // A pipe is marked as walked once taken, so it is not taken again from its other end, and
        // the recursion ends even where pipes form a loop.
        if (p.walked || (p.flags & kfOmitted) || (p.flags & kfExcluded))
            continue;
        const TKIGU& sm = M.recs[s];
        // A found flag rather than (0, 0) as "no far end", so pipes may end at the origin.
        bool hasFar = false;
        double fx = 0, fy = 0;
        if (std::abs(p.x2 - sm.x) < PRM.KANHIT && std::abs(p.y2 - sm.y) < PRM.KANHIT) {
            fx = p.x1, fy = p.y1, hasFar = true;
        }
        if (std::abs(p.x1 - sm.x) < PRM.KANHIT && std::abs(p.y1 - sm.y) < PRM.KANHIT) {
            fx = p.x2, fy = p.y2, hasFar = true;
        }
        if (!hasFar || i == sm.outPipe)
            continue;
        if (list.size() >= kListMax)
            break;
        ++found;
        if ((sm.flags & kfFinal) && (p.flags & kfOutflow))
            M.recs[s].outPipe = i;
        p.walked = 1;

        // Only sumps not yet linked are candidates. A later one replaces the best only if it is
        // nearer on both axes: after offsets (100, 50), a sump at (80, 60) is not chosen.
        int best = -1;
        double bx = PRM.MASUHIT, by = PRM.MASUHIT;
        for (int m = 0; m < M.count; ++m) {
            if (m == s || m == M.recs[s].next || M.recs[m].next >= 0 || M.recs[m].prev >= 0)
                continue;
            const double dx = std::abs(fx - M.recs[m].x), dy = std::abs(fy - M.recs[m].y);
            if (dx < bx && dy < by) {
                best = m;
                bx = dx;
                by = dy;
            }
        }
        // Distance from the final sump, cut to a whole number at each pipe: 0 + 1500.7 gives 1500,
        // and another 1500.7 gives 3000.
        const int distance = int(std::trunc(M.recs[s].distance + p.length));
        // With no sump at the far end, a joint record is appended so that the walk can go on
        // through the pipes beyond. An outflow pipe gets none, nor does any pipe once the table is
        // full; best then stays -1.
        if (best < 0 && !(p.flags & kfOutflow) && M.count < kTableSize) {
            TKIGU& j = M.recs[M.count];
            j = TKIGU();
            j.partName = QStringLiteral("管接合");
            j.outPipe = i;
            j.x = fx;
            j.y = fy;
            j.next = s;
            j.prev = -1;
            j.finalMasu = M.recs[s].finalMasu;
            j.route = route;
            j.distance = distance;
            j.flags = kfOmitted | kfJoint;
            best = M.count++;
        }
        if (best >= 0) {
            TKIGU& b = M.recs[best];
            b.next = s;
            b.finalMasu = M.recs[s].finalMasu;
            b.distance = distance;
            // An outgoing pipe that is already set is kept.
            if (b.outPipe == -1)
                b.outPipe = i;
        }
        p.startMasu = best;
        p.endMasu = s;
        if (M.recs[s].outPipe != i)
            p.next = M.recs[s].outPipe;
        if (found > 1)
            p.flags |= kfBranch;
        list.push_back(best);
    }

    for (std::size_t k = 0; k < list.size(); ++k) {
        const int out = M.recs[s].outPipe;
        // Brings forward an upstream sump whose pipe has the same route as the pipe leaving s. In
        // first place it continues the main line; the others become branches.
        if (list.size() >= 2 && out >= 0) {
            for (std::size_t j = 0; j < list.size(); ++j) {
                const int c = list[j];
                if (j == k || c < 0)
                    continue;
                if (P.at(M.at(c).outPipe).route == P.at(out).route) {
                    std::swap(list[j], list[k]);
                    break;
                }
            }
        }
        const int cur = list[k];
        if (cur < 0)
            continue;
        // Clearing the entry keeps later swaps from bringing a visited sump back.
        list[k] = -1;
        if (k == 0) {
            M.recs[s].prev = cur;
            if (P.has(out))
                P.recs[out].prev = M.recs[cur].outPipe;
        } else {
            M.recs[cur].flags |= kfBranch;
        }
        masuWalk(cur, route);
    }
    // No pipe comes in, so this is the top of a line. Raising the counter here gives the next
    // branch a new number: a final sump with plain upstream sumps A and B gets 1, A 1 and B 2.
    if (found == 0) {
        M.recs[s].flags |= kfMarker;
        ++route;
    }
}

// Lists each sump once, going downstream from each marker through the next links, route by route.
// With A on the main line to F and B a branch, the order is A, F, B. Mode 1 takes level 1 before
// level 2, mode 2 the reverse, and mode 0 ignores levels.
void masuOrder(QList<int>& list, int mode)
{
    KiguTable& M = sumps();
    list.clear();
    if (M.count == 0)
        return;
    int lo = M.recs[0].route, hi = M.recs[0].route;
    for (int i = 1; i < M.count; ++i) {
        lo = std::min(lo, M.recs[i].route);
        hi = std::max(hi, M.recs[i].route);
    }
    std::vector<char> listed(std::size_t(M.count), 0);
    const int passes = mode == 0 ? 1 : 2;
    for (int pass = 1; pass <= passes; ++pass) {
        for (int r = lo; r <= hi; ++r) {
            for (int d = 0; d < M.count; ++d) {
                // The level is the hundreds of attr: 215 is level 2.
                const int level = M.recs[d].attr / 100;
                if ((mode == 1 && level != pass) || (mode == 2 && level != 3 - pass))
                    continue;
                if (!(M.recs[d].flags & kfMarker) || M.recs[d].route != r)
                    continue;
                int e = d;
                while (true) {
                    if (listed[std::size_t(e)])
                        break;
                    list.append(e);
                    listed[std::size_t(e)] = 1;
                    // A branch sump is the last of its own line; the sump below it belongs to
                    // another line.
                    if (M.recs[e].flags & kfBranch)
                        break;
                    e = M.recs[e].next;
                    if (!M.has(e) || (M.recs[e].flags & kfMarker) || list.size() > M.count)
                        break;
                }
            }
        }
    }
    // Sumps that no line reached, or whose level matched neither pass, follow in table order.
    for (int i = 0; i < M.count; ++i)
        if (!listed[std::size_t(i)])
            list.append(i);
}

} // namespace Hiroidasi
