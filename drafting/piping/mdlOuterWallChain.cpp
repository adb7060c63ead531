/*
 * Finds the outline around the selected walls. The selection is cut at its crossings into line and
 * arc pieces, pieces with a free end are marked as dropped, and a loop is traced from each
 * remaining piece. Loops that can be merged are joined in pairs, and the one with the largest area
 * is returned without its straight-through points. A loop repeats its first point at the end, so
 * Count() - 1 is the number of points to work on. Dropped pieces stay in the list and are skipped
 * by a flag, which keeps the indices valid.
 */
#include "mdlOuterWallChain.h"

#include "data/mdlGeometry.h"
#include "plotweaver/Plotweaver.h"

#include <algorithm>
#include <cmath>

namespace mdlOuterWallChain {

namespace {

// Used both for matching ends and as the shortest length a piece may have. same() tests each axis
// alone, so ends 0.0009 apart in both x and y still join.
constexpr double kSame = 0.001;

bool same(double x1, double y1, double x2, double y2)
{
    return std::fabs(x1 - x2) < kSame && std::fabs(y1 - y2) < kSame;
}

// Takes the mean of the points without the closing repeat. The square (0, 0), (4, 0), (4, 4), (0,
// 4), (0, 0) gives (2, 2); counting the repeat would pull it to (1.6, 1.6), and the centre would
// depend on where the trace began.
void finishLoop(WallLoop& loop)
{
    const int n = loop.Count() - 1;
    loop.CenterX = loop.CenterY = 0;
    if (n < 1)
        return;
    for (int i = 0; i < n; ++i) {
        loop.CenterX += loop.X[size_t(i)];
        loop.CenterY += loop.Y[size_t(i)];
    }
    loop.CenterX /= n;
    loop.CenterY /= n;
}

// Keeps the three vectors the same length. An arc value of 1 marks a point in the middle of an
// arc, 0 an ordinary corner.
void push(WallLoop& loop, double x, double y, int arc)
{
    loop.X.push_back(x);
    loop.Y.push_back(y);
    loop.Arc.push_back(arc);
}

// atStart is set only on a match, so callers may read it only after true.
bool endAt(const WallPiece& p, double x, double y, bool& atStart)
{
    if (same(p.StartX, p.StartY, x, y)) {
        atStart = true;
        return true;
    }
    if (same(p.EndX, p.EndY, x, y)) {
        atStart = false;
        return true;
    }
    return false;
}

bool touchesOther(const PieceList& pieces, const std::vector<char>& dropped, size_t self, double x, double y)
{
    for (size_t j = 0; j < pieces.size(); ++j) {
        if (j == self || dropped[j])
            continue;
        bool s = false;
        if (endAt(pieces[j], x, y, s))
            return true;
    }
    return false;
}

// Pieces with a free end go, and so does the run that hangs on them up to the next junction.
void dropDangling(const PieceList& pieces, std::vector<char>& dropped)
{
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (dropped[i])
            continue;
        const WallPiece& p = pieces[i];
        const bool freeStart = !touchesOther(pieces, dropped, i, p.StartX, p.StartY);
        const bool freeEnd = !touchesOther(pieces, dropped, i, p.EndX, p.EndY);
        if (!freeStart && !freeEnd)
            continue;
        dropped[i] = 1;
        // A piece free at both ends stands alone, so there is no run to follow.
        if (freeStart && freeEnd)
            continue;
        // The walk goes on from the end that was attached.
        double cx = freeStart ? p.EndX : p.StartX, cy = freeStart ? p.EndY : p.StartY;
        for (;;) {
            int hit = -1, hits = 0;
            bool atStart = false, hitAtStart = false;
            for (size_t j = 0; j < pieces.size(); ++j)
                if (!dropped[j] && endAt(pieces[j], cx, cy, atStart)) {
                    ++hits;
                    hit = int(j);
                    hitAtStart = atStart;
                }
            // Exactly one piece left at the point means it has just lost its only neighbour and
            // must go too. Two or more still hold each other, so the run ends at that junction;
            // none means it has run out.
            if (hits != 1)
                break;
            dropped[size_t(hit)] = 1;
            const WallPiece& q = pieces[size_t(hit)];
            cx = hitAtStart ? q.EndX : q.StartX;
            cy = hitAtStart ? q.EndY : q.StartY;
        }
    }
}

// Walks from piece to piece until it is back at its first point. It returns false when no unused
// piece leads on. Each step uses up a piece, so the walk has to end.
bool traceLoop(Plotweaver* control, const PieceList& pieces, const std::vector<char>& dropped, size_t first,
               WallLoop& loop)
{
    std::vector<char> taken(pieces.size(), 0);
    const WallPiece& p = pieces[first];
    // Starts from left to right, or upwards when the piece is vertical within 0.01, so the way a
    // wall was drawn doesn't decide the direction.
    const bool forward = p.EndX > p.StartX || (std::fabs(p.EndX - p.StartX) < 0.01 && p.EndY > p.StartY);
    const double sx = forward ? p.StartX : p.EndX, sy = forward ? p.StartY : p.EndY;
    const double ex = forward ? p.EndX : p.StartX, ey = forward ? p.EndY : p.StartY;
    push(loop, sx, sy, 0);
    if (p.Kind == 4)
        push(loop, p.MidX, p.MidY, 1);
    push(loop, ex, ey, 0);
    taken[first] = 1;
    double px = sx, py = sy, cx = ex, cy = ey;
    for (;;) {
        int best = -1;
        double bestAngle = 0, fx = 0, fy = 0;
        for (size_t j = 0; j < pieces.size(); ++j) {
            bool atStart = false;
            if (dropped[j] || taken[j] || !endAt(pieces[j], cx, cy, atStart))
                continue;
            const double farX = atStart ? pieces[j].EndX : pieces[j].StartX;
            const double farY = atStart ? pieces[j].EndY : pieces[j].StartY;
            // The angle is taken at the previous point, between the current point and the
            // candidate's far end. The smallest value wins, and on a tie the earlier piece stays.
            const double a = control->Doc().Get2VectAngle(cx - px, cy - py, farX - px, farY - py);
            if (best < 0 || a < bestAngle) {
                best = int(j);
                bestAngle = a;
                fx = farX;
                fy = farY;
            }
        }
        if (best < 0)
            return false;
        if (pieces[size_t(best)].Kind == 4)
            push(loop, pieces[size_t(best)].MidX, pieces[size_t(best)].MidY, 1);
        push(loop, fx, fy, 0);
        taken[size_t(best)] = 1;
        // Only the first point closes the loop; meeting another point of the path again does not.
        if (same(loop.X.back(), loop.Y.back(), loop.X.front(), loop.Y.front()))
            return true;
        px = cx, py = cy, cx = fx, cy = fy;
    }
}

}  // namespace

// False means the piece is too short. A segment already in the list returns true without being
// added again, so walls drawn on top of each other give one piece.
bool AddLinePiece(PieceList& pieces, double x1, double y1, double x2, double y2)
{
    if (std::hypot(x2 - x1, y2 - y1) < kSame)
        return false;
    for (const WallPiece& p : pieces)
        if (p.Kind == 2 && mdlGeometry::IsSameSegment(p.StartX, p.StartY, p.EndX, p.EndY, x1, y1, x2, y2))
            return true;
    WallPiece p;
    p.Kind = 2;
    p.StartX = x1, p.StartY = y1, p.EndX = x2, p.EndY = y2;
    pieces.push_back(p);
    return true;
}

// The angles must already run upwards, because the middle point is taken at their mean: -30 and 90
// give 30. With 330 instead of -30 it would land at 210, on the wrong side.
bool AddArcPiece(Plotweaver* control, PieceList& pieces, double cx, double cy, double r, double a1, double a2)
{
    const PwDocument& doc = control->Doc();
    WallPiece p;
    p.Kind = 4;
    doc.GetAngPos(cx, cy, a1, r, p.StartX, p.StartY);
    doc.GetAngPos(cx, cy, a2, r, p.EndX, p.EndY);
    doc.GetAngPos(cx, cy, (a1 + a2) / 2, r, p.MidX, p.MidY);
    if (std::hypot(p.EndX - p.StartX, p.EndY - p.StartY) < kSame)
        return false;
    // Both halves are compared through the middle point, since two arcs can share their ends and
    // still bulge differently.
    for (const WallPiece& q : pieces)
        if (q.Kind == 4 && mdlGeometry::IsSameSegment(q.StartX, q.StartY, q.MidX, q.MidY, p.StartX, p.StartY, p.MidX,
                                                      p.MidY) &&
            mdlGeometry::IsSameSegment(q.MidX, q.MidY, q.EndX, q.EndY, p.MidX, p.MidY, p.EndX, p.EndY))
            return true;
    pieces.push_back(p);
    return true;
}

bool CollectWallPieces(Plotweaver* control, PieceList& pieces)
{
    PwDocument& doc = control->Doc();
    pieces.clear();
    pieces.reserve(100);
    std::vector<int> elms, temporary;
    const PwElements selected = doc.SelectedElements();
    // Failures are noted here instead of returning at once, because the temporary lines must be
    // deleted at the end in every case.
    bool ok = true;
    for (int i = 0; i < selected.Count() && ok; ++i) {
        const PwElement e = selected.Item(i);
        if (e.Type() != 5) {
            elms.push_back(e.ElmNo());
            continue;
        }
        int n = 0;
        std::vector<double> x, y;
        // The first call asks for no points and gets the count, the second fetches that many.
        if (!e.GetPolyData(n, 0, x, y) || !e.GetPolyData(n, n, x, y)) {
            ok = false;
            break;
        }
        for (int k = 0; k + 1 < n; ++k) {
            if (same(x[size_t(k)], y[size_t(k)], x[size_t(k + 1)], y[size_t(k + 1)]))
                continue;
            // Polylines are broken into real lines because the crossing search below works on
            // element numbers.
            const int no = doc.AddLine(x[size_t(k)], y[size_t(k)], x[size_t(k + 1)], y[size_t(k + 1)]);
            if (no == 0) {
                ok = false;
                break;
            }
            temporary.push_back(no);
            elms.push_back(no);
        }
    }
    for (size_t i = 0; i < elms.size() && ok; ++i) {
        const PwElement e = doc.ElementByNo(elms[i]);
        std::vector<double> hx, hy;
        for (size_t j = 0; j < elms.size(); ++j) {
            if (j == i)
                continue;
            int n1 = 0, n2 = 0;
            std::vector<double> x1(30), y1(30), x2(30), y2(30);
            if (!doc.GetIntersectPoint(elms[i], elms[j], n1, 30, x1, y1, n2, 30, x2, y2))
                continue;
            // The buffers hold 30 points, so a larger count must not be read past them.
            for (int k = 0; k < std::min(n1, 30); ++k) {
                hx.push_back(x1[size_t(k)]);
                hy.push_back(y1[size_t(k)]);
            }
        }
        if (e.Type() == 2) {
            double sx = 0, sy = 0, tx = 0, ty = 0;
            e.GetLineData(sx, sy, tx, ty);
            std::vector<size_t> order(hx.size());
            for (size_t k = 0; k < order.size(); ++k)
                order[k] = k;
            // Crossings come in the order of the other elements and must be sorted along the line.
            // For a line from 0 to 10 crossed at 7 and 3, the pieces are 0 to 3, 3 to 7 and 7 to
            // 10. A crossing found twice gives a piece of no length, which AddLinePiece refuses.
            std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
                return std::hypot(hx[a] - sx, hy[a] - sy) < std::hypot(hx[b] - sx, hy[b] - sy);
            });
            double ax = sx, ay = sy;
            for (size_t k : order) {
                AddLinePiece(pieces, ax, ay, hx[k], hy[k]);
                ax = hx[k], ay = hy[k];
            }
            AddLinePiece(pieces, ax, ay, tx, ty);
        } else if (e.Type() == 4) {
            double cx = 0, cy = 0, r = 0, a0 = 0, a1 = 0;
            e.GetArcData(cx, cy, r, a0, a1);
            // Brings an arc that passes zero onto one rising scale: 330 to 30 becomes -30 to 30. A
            // crossing at 350 lies above 30 and becomes -10 below, while one at 10 stays.
            if (a0 > a1)
                a0 -= 360;
            std::vector<double> angles;
            for (size_t k = 0; k < hx.size(); ++k) {
                double a = doc.GetVectAngle(hx[k] - cx, hy[k] - cy);
                if (a > a1)
                    a -= 360;
                angles.push_back(a);
            }
            std::sort(angles.begin(), angles.end());
            double from = a0;
            for (double a : angles) {
                AddArcPiece(control, pieces, cx, cy, r, from, a);
                from = a;
            }
            AddArcPiece(control, pieces, cx, cy, r, from, a1);
        }
    }
    if (!temporary.empty())
        doc.Delete(int(temporary.size()), temporary);
    return ok;
}

// merged is written only after the call has succeeded with at least three points; after false it
// is unchanged.
bool MergeWallLoops(Plotweaver* control, const WallLoop& a, const WallLoop& b, WallLoop& merged)
{
    int n = 0;
    std::vector<int> flags;
    std::vector<double> x, y;
    if (!control->Doc().GetBoolPolyLine(2, a.Count(), a.Arc, a.X, a.Y, b.Count(), b.Arc, b.X, b.Y, n, flags, x, y) ||
        n < 3)
        return false;
    merged = WallLoop();
    // Points beyond the end of flags count as ordinary corners.
    for (int i = 0; i < n; ++i)
        push(merged, x[size_t(i)], y[size_t(i)], size_t(i) < flags.size() ? flags[size_t(i)] : 0);
    // Loops here end on their first point again.
    if (!same(merged.X.back(), merged.Y.back(), merged.X.front(), merged.Y.front()))
        push(merged, merged.X.front(), merged.Y.front(), merged.Arc.front());
    finishLoop(merged);
    return true;
}

// The outputs are cleared first and filled last, so they are empty whenever the result is false.
bool BuildOuterWallChain(Plotweaver* control, int& nPolyCnt, std::vector<double>& dPolyX,
                         std::vector<double>& dPolyY, std::vector<int>& nArc)
{
    nPolyCnt = 0;
    dPolyX.clear();
    dPolyY.clear();
    nArc.clear();
    PieceList pieces;
    if (!control || !CollectWallPieces(control, pieces))
        return false;
    std::vector<char> dropped(pieces.size(), 0);
    dropDangling(pieces, dropped);

    std::vector<WallLoop> loops;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (dropped[i])
            continue;
        WallLoop loop;
        // Three entries are just two points and the repeat, which enclose nothing. An arc closed
        // by its chord has start, middle, end and start, four entries, and is kept.
        if (!traceLoop(control, pieces, dropped, i, loop) || loop.Count() <= 3)
            continue;
        finishLoop(loop);
        // The same loop is traced again from its other pieces: a plain square comes up four times.
        // An equal point count and centre mark the repeats.
        const bool known = std::any_of(loops.begin(), loops.end(), [&](const WallLoop& l) {
            return l.Count() == loop.Count() && same(l.CenterX, l.CenterY, loop.CenterX, loop.CenterY);
        });
        if (!known)
            loops.push_back(std::move(loop));
    }

    std::vector<char> combined(loops.size(), 0);
    for (size_t i = 0; i < loops.size(); ++i) {
        if (combined[i])
            continue;
        for (size_t m = i + 1; m < loops.size(); ++m) {
            WallLoop merged;
            if (combined[m] || !MergeWallLoops(control, loops[i], loops[m], merged))
                continue;
            // Merged loops join the end of the list and are reached by the same outer loop, so
            // chains work out: of loops 0, 1 and 2, the first two become 3, and then 2 and 3
            // become 4. combined has to grow in step.
            loops.push_back(std::move(merged));
            combined.push_back(0);
            combined[i] = combined[m] = 1;
            break;
        }
    }

    const WallLoop* best = nullptr;
    double bestArea = 0;
    for (const WallLoop& l : loops) {
        const double area = control->Doc().GetAreaSizePoly(l.Count(), l.X, l.Y);
        if (!best || area > bestArea) {
            // The pointer stays valid because loops no longer grows from here on.
            best = &l;
            bestArea = area;
        }
    }
    if (!best)
        return false;

    const int m = best->Count() - 1;
    for (int i = 0; i < m; ++i) {
        // Neighbours wrap around the distinct points: with four of them, point 0 lies between 3
        // and 1.
        const int a = (i + m - 1) % m, b = (i + 1) % m;
        const double px = best->X[size_t(i)], py = best->Y[size_t(i)];
        const double turn = control->Doc().Get2VectAngle(best->X[size_t(a)] - px, best->Y[size_t(a)] - py,
                                                         best->X[size_t(b)] - px, best->Y[size_t(b)] - py);
        // Near 180 degrees the outline runs straight on, as where a crossing wall cut a line: of
        // (0, 0), (5, 0), (10, 0) the middle one goes. The middle of an arc stays as long as it
        // bends by more than 0.1 degrees.
        if (std::fabs(turn) > 179.9)
            continue;
        dPolyX.push_back(px);
        dPolyY.push_back(py);
        nArc.push_back(best->Arc[size_t(i)]);
    }
    if (dPolyX.empty())
        return false;
    // Closes the chain again on the first point that was kept, which may not be the loop's own
    // first point.
    dPolyX.push_back(dPolyX.front());
    dPolyY.push_back(dPolyY.front());
    nArc.push_back(nArc.front());
    nPolyCnt = int(dPolyX.size());
    return true;
}

}  // namespace mdlOuterWallChain
