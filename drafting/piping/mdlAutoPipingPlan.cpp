#include "mdlAutoPipingPlan.h"

#include <cmath>

namespace mdlAutoPipingPlan {

namespace {
double dist(const Point& a, const Point& b) { return std::hypot(a.X - b.X, a.Y - b.Y); }
}  // namespace

bool FootOnPiece(const Piece& piece, const Point& p, Point& foot)
{
    const double dx = piece.End.X - piece.Start.X, dy = piece.End.Y - piece.Start.Y;
    const double len2 = dx * dx + dy * dy;
    if (len2 <= 0) {
        foot = piece.Start;
        return dist(p, foot) < 1e-9;
    }
    const double t = ((p.X - piece.Start.X) * dx + (p.Y - piece.Start.Y) * dy) / len2;
    foot = {piece.Start.X + t * dx, piece.Start.Y + t * dy};
    constexpr double eps = 1e-9;
    return t >= -eps && t <= 1 + eps;
}

bool NearestFoot(const std::vector<Piece>& pieces, const Point& p, Point& foot)
{
    double best = 1e8;
    bool found = false;
    for (const Piece& piece : pieces) {
        Point q;
        if (!FootOnPiece(piece, p, q))
            continue;
        const double d = dist(p, q);
        if (d < best) {
            best = d;
            foot = q;
            found = true;
        }
    }
    return found;
}

std::vector<PlannedSump> PlanSumps(const std::vector<Piece>& pieces, const std::vector<Point>& junctions)
{
    std::vector<PlannedSump> out;
    std::vector<bool> used(junctions.size(), false);
    for (size_t k = 0; k < pieces.size(); ++k) {
        struct Entry {
            Point At;
            double D;
        };
        std::vector<Entry> list{{pieces[k].Start, 0}};
        for (size_t j = 0; j < junctions.size(); ++j) {
            if (used[j])
                continue;
            Point q;
            if (!FootOnPiece(pieces[k], junctions[j], q) || dist(junctions[j], q) >= 0.1)
                continue;
            // A junction at the piece's end has the sump that stands there: the next piece's
            // start or the connection sump.
            if (dist(pieces[k].End, junctions[j]) <= 0.1) {
                const bool joined = k + 1 < pieces.size() && dist(pieces[k + 1].Start, pieces[k].End) <= 0.1;
                if (!joined)
                    used[j] = true;
                if (joined || k + 1 == pieces.size())
                    continue;
            }
            const double d = dist(pieces[k].Start, junctions[j]);
            if (d > 0.1) {
                list.push_back({q, d});
                used[j] = true;
            }
        }
        // Stable for equal distances: only a strictly nearer later entry moves forward.
        for (size_t a = 0; a < list.size(); ++a)
            for (size_t b = a + 1; b < list.size(); ++b)
                if (list[b].D < list[a].D)
                    std::swap(list[a], list[b]);
        for (size_t e = 0; e < list.size(); ++e) {
            int row = 1;
            if (out.empty())
                row = 0;
            else if (k + 1 == pieces.size() && e + 1 == list.size())
                row = 2;
            out.push_back({list[e].At, row});
        }
    }
    if (!pieces.empty())
        out.push_back({pieces.back().End, 3});
    return out;
}

}  // namespace mdlAutoPipingPlan
