/*
 * Grows pipe routes by walking from part to part. HonkanLink takes each unlinked part as a seed
 * and hands it to linkPartNeighbours, which looks for a neighbour at the end point, then at the
 * start point, and calls itself on each part it links. The PartLinks hash carries the state
 * between these calls.
 */
#include "HonkanLink.h"

#include "sheetentry/Hiroidasi.h"
#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "vorn150/element/Draw_part.h"
#include "vorn150d/Vorndef.h"

#include <cmath>
#include <utility>

namespace {

constexpr int kLinkLog = 0x40;

bool planSymbol(const PART* p) { return p->名称.startsWith(QStringLiteral("平面_")); }

struct Ends {
    DPoint start, end;
};

Ends endsOf(PART* p)
{
    // Reference points are relative to the part's own position: a part at (100, 0) with points (0,
    // 0) and (50, 0) ends at (100, 0) and (150, 0).
    Array<DPoint>& r = p->基準点;
    const DPoint at(p->X, p->Y);
    const auto pt = [&](int i) { return DPoint(r[i].x + at.x, r[i].y + at.y); };
    if (r.count == 0)
        return {at, at};
    if (r.count == 1)
        return {pt(0), pt(0)};
    if (r.count == 2)
        return {pt(0), pt(1)};
    // From three points on, the ends are points 0 and 2; point 1 is passed over.
    return {pt(0), pt(2)};
}

bool pointPart(const Ends& e) { return e.start.x == e.end.x && e.start.y == e.end.y; }

double dist(const DPoint& a, const DPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }

QString hex8(const void* p) { return QString::asprintf("%8x", unsigned(reinterpret_cast<quintptr>(p))); }

QString summaryText(const PART* p)
{
    if (p->takeoffKind == 1 || p->takeoffKind == 5)
        return Hiroidasi::pipes().at(p->takeoffIndex).material;
    if (p->takeoffKind == 2)
        return Hiroidasi::symbols().at(p->takeoffIndex).material;
    return {};
}

// The candidate at point from of P: the first pipe within the tolerance, replaced by any later
// point part; a candidate with both ends near is decided by the second test.
PART* search(const QList<PART*>& parts, PART* P, const DPoint& from, bool forward, int& flip, PartLinks& links)
{
    PART* best = nullptr;
    flip = 0;
    const double hit = PRM.KANHIT;
    for (PART* Q : parts) {
        if (Q == P || planSymbol(Q))
            continue;
        // Parts already joined to P are skipped, so its two searches cannot take the same
        // neighbour twice.
        const PartLink& q = links[Q];
        if (q.next == P || q.prev == P)
            continue;
        const Ends e = endsOf(Q);
        if (best && !pointPart(e))
            continue;
        // The test is strict: a distance equal to KANHIT is no hit. Walking forward onto a start
        // point keeps the part's order (flip 0), while meeting its end point turns it.
        if (dist(from, e.start) < hit) {
            best = Q;
            flip = forward ? 0 : 1;
        }
        if (dist(from, e.end) < hit) {
            best = Q;
            flip = forward ? 1 : 0;
        }
    }
    return best;
}

} // namespace

void linkPartNeighbours(QWidget* window, const QList<PART*>& parts, PART* P, int route, PartLinks& links)
{
    if (!P || planSymbol(P))
        return;
    {
        // This reference into the hash must not outlive the block: the searches below may insert
        // entries, and a rehash would invalidate it.
        PartLink& l = links[P];
        Array<DPoint>& r = P->基準点;
        // At a tee a part is reached twice; its points are turned once.
        if (l.reverse == 1 && !l.swapped) {
            if (r.count >= 3)
                std::swap(r[0], r[2]);
            else if (r.count == 2)
                std::swap(r[0], r[1]);
            l.swapped = r.count >= 2;
        }
        l.routeno = QString::number(route);
        const Ends e = endsOf(P);
        LOGADDLINE(kLinkLog, hex8(P) + QString::asprintf(" x%6.0f y%6.0f x%6.0f y%6.0f ", e.start.x, e.start.y,
                                                         e.end.x, e.end.y)
                                 + P->名称 + u' ' + QString::number(l.reverse));
    }
    int flip = 0;
    PART* best = search(parts, P, endsOf(P).end, true, flip, links);
    if (best && !links[P].next) {
        // The direction is set before the call because the callee turns its points by it first.
        links[best].reverse = flip;
        links[P].next = best;
        links[best].prev = P;
        linkPartNeighbours(window, parts, best, route, links);
    }
    // Following the end point may have closed a loop back to P, so prev is tested only now.
    best = search(parts, P, endsOf(P).start, false, flip, links);
    if (best && !links[P].prev) {
        links[best].reverse = flip;
        links[P].prev = best;
        links[best].next = P;
        linkPartNeighbours(window, parts, best, route, links);
    }
}

void HonkanLink(QWidget* window, const QList<PART*>& parts, PART* pick, PartLinks& links)
{
    PRM.KANHIT = 50.0;
    LOGADDLINE(kLinkLog, QStringLiteral("HonkanLink"));
    int r = 0;
    for (PART* p : parts) {
        if (planSymbol(p))
            continue;
        const PartLink& l = links[p];
        if (l.next || l.prev)
            continue;
        linkPartNeighbours(window, parts, p, r, links);
        // A part without neighbours uses up a number too: A joined to B, then C alone, give routes
        // 0 and 1.
        ++r;
    }
    LOGADDLINE(kLinkLog, QString());
    for (PART* p : parts) {
        const PartLink& l = links[p];
        LOGADDLINE(kLinkLog, hex8(p) + QStringLiteral(" p ") + hex8(l.prev) + QStringLiteral(" n ") + hex8(l.next)
                                 + u' ' + p->名称 + summaryText(p) + u' ' + QString::number(l.reverse));
    }
}
