// Marked pipe chains merged into the segment where they were entered, and symbol chains.
#include "Hiroidasi.h"

#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "vorn150d/Utild.h"

#include <cmath>

namespace Hiroidasi {

namespace {

int sizeOf(const TKIGU& r) { return Utild::datoi(r.size); }

double rounded(double length) { return Util::round2(length, settings().lengthRoundPower + 3); }

bool sameKind(const TKIGU& a, const TKIGU& b) { return sizeOf(a) == sizeOf(b) && a.material == b.material; }

} // namespace

// Each axis is tested by itself and height is ignored: with KANHIT 5, points 4 apart in both x and
// y still meet.
bool nearKan(double ax, double ay, double bx, double by)
{
    return std::abs(ax - bx) < PRM.KANHIT && std::abs(ay - by) < PRM.KANHIT;
}

// Merges a neighbour only where exactly one marked pipe of the same size and material meets an end
// of p. f is left out of the search and receives the lengths, so it must be a valid index; only p
// is checked.
void kanChainMerge(int p, int f)
{
    KiguTable& P = pipes();
    KiguTable& R = risers();
    if (!P.has(p) || !(P.recs[p].flags & kfMarker))
        return;
    TKIGU& a = P.recs[p];
    int nS = 0, nE = 0, cS = -1, cE = -1;
    for (int q = 0; q < P.count; ++q) {
        const TKIGU& b = P.recs[q];
        if (!(b.flags & kfMarker) || (b.flags & kfOmitted) || q == p || q == f || !sameKind(a, b))
            continue;
        if (nearKan(b.x2, b.y2, a.x1, a.y1))
            ++nS, cS = q;
        if (nearKan(b.x1, b.y1, a.x1, a.y1))
            ++nS, cS = q;
        if (nearKan(b.x2, b.y2, a.x2, a.y2))
            ++nE, cE = q;
        if (nearKan(b.x1, b.y1, a.x2, a.y2))
            ++nE, cE = q;
    }
    for (int i = 0; i < R.count; ++i) {
        TKIGU& r = R.recs[i];
        if ((r.flags & kfOmitted) || !(r.flags & kfMarker) || !sameKind(a, r))
            continue;
        auto end = [&](double x, double y, int& n, int c) {
            // A riser near both ends counts once, as the second call finds the flag set by the
            // first.
            if (!nearKan(r.x, r.y, x, y) || (r.flags & kfOmitted))
                return;
            // A riser joins when no pipe meets this end, or when the one that does lies at another
            // height. c is -1 while n is 0, so n must be tested first.
            if (n == 0 || (n == 1 && std::abs(P.recs[c].z1 - a.z1) > 1.0)) {
                a.length += rounded(r.length);
                a.length2 += rounded(r.length);
                r.flags |= kfOmitted;
            } else {
                n = 2;   // ambiguous: this end is not merged
            }
        };
        end(a.x1, a.y1, nS, cS);
        end(a.x2, a.y2, nE, cE);
    }
    auto absorb = [&](int c) {
        P.recs[c].flags |= kfOmitted;
        // Deeper levels add to c, so its length is read only afterwards. Started with f equal to
        // p, a chain of lengths 1, 2, 3, 4 gives, before rounding, c = 2 + 4 = 6 and p = 1 + 3 + 6
        // = 10.
        kanChainMerge(c, p);
        P.recs[f].length += rounded(P.recs[c].length);
        P.recs[f].length2 += rounded(P.recs[c].length2);
    };
    if (nS == 1)
        absorb(cS);
    if (nE == 1)
        absorb(cE);
}

// Walks from pipe to pipe and needs neither the marker nor equal size and material, unlike
// kanChainMerge.
void kigoChainTag(int p, int prev, int tag)
{
    KiguTable& P = pipes();
    KiguTable& R = risers();
    int steps = 0;
    int v = prev;
    while (P.has(p)) {
        // Tagged pipes stay in the search, so a ring would never end by itself; this stops it
        // after P.count + 1 passes.
        if (steps > P.count)
            break;
        ++steps;
        TKIGU& a = P.recs[p];
        a.kigoNo = tag;
        int nS = 0, nE = 0, cS = -1, cE = -1;
        for (int q = 0; q < P.count; ++q) {
            const TKIGU& b = P.recs[q];
            if ((b.flags & kfOmitted) || q == p || q == v)
                continue;
            if (nearKan(a.x1, a.y1, b.x2, b.y2))
                ++nS, cS = q;
            if (nearKan(a.x1, a.y1, b.x1, b.y1))
                ++nS, cS = q;
            if (nearKan(a.x2, a.y2, b.x2, b.y2))
                ++nE, cE = q;
            if (nearKan(a.x2, a.y2, b.x1, b.y1))
                ++nE, cE = q;
        }
        for (int i = 0; i < R.count; ++i) {
            TKIGU& r = R.recs[i];
            if (r.flags & kfOmitted)
                continue;
            auto end = [&](double x, double y, int& n, int c) {
                if (!nearKan(r.x, r.y, x, y))
                    return;
                if (n == 0 || (n == 1 && std::abs(P.recs[c].z1 - a.z1) > 1.0))
                    r.kigoNo = tag;
                else
                    n = 2;
            };
            end(a.x1, a.y1, nS, cS);
            end(a.x2, a.y2, nE, cE);
        }
        // Must be set before p moves on, or the next pass could turn back to the pipe just left.
        v = p;
        if (nS == 1)
            p = cS;
        if (nE == 1)
            p = cE;
        if (nS == 0 && nE == 0)
            break;
    }
}

} // namespace Hiroidasi
