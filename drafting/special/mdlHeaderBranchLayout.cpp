/*
 * Lays the water branches from the outlets of a header to its fixtures. Outlets and fixtures are
 * sorted and paired, each pair gets a route of right-angled legs, and a route that would cross the
 * room's wall is led along the inside of it instead. The finished segments are appended to a
 * shared route, which is flushed once per branch. The leg lengths and the number of detours are
 * passed by reference from branch to branch, so the order of laying decides how far neighbouring
 * pipes keep apart.
 */
#include "mdlHeaderBranchLayout.h"

#include "data/mdlGeometry.h"
#include "mdlSelmPart.h"
#include "plotweaver/Plotweaver.h"

#include <algorithm>
#include <cmath>

namespace mdlHeaderBranchLayout {

namespace {

using Pts = std::vector<double>;

double dist(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// Within 0.01 of the segment, its foot on it.
bool onSegment(const PwDocument& doc, double x1, double y1, double x2, double y2, double x, double y)
{
    // The foot alone is not enough: a result other than 0 is refused even if the point is near the
    // line.
    double fx = 0, fy = 0;
    return doc.GetOnPoint(x1, y1, x2, y2, x, y, fx, fy) == 0 && dist(fx, fy, x, y) < 0.01;
}

void foot(const PwDocument& doc, double x1, double y1, double x2, double y2, double x, double y, double& fx,
          double& fy)
{
    // The result is ignored on purpose of the callers' geometry: they pass two points that merely
    // give a direction, often 1 apart, and want the foot on the line through them.
    doc.GetOnPoint(x1, y1, x2, y2, x, y, fx, fy);
}

bool cross(PwDocument& doc, double a1, double b1, double a2, double b2, double c1, double d1, double c2, double d2,
           short extension, double& x, double& y)
{
    return mdlGeometry::GetIntersection(2, {a1, b1, a2, b2}, 2, {c1, d1, c2, d2}, x, y, extension, &doc);
}

// Sums the legs of an open polyline; an empty list or a single point gives 0.
double length(const Pts& x, const Pts& y)
{
    double s = 0;
    for (size_t i = 0; i + 1 < x.size(); ++i)
        s += dist(x[i], y[i], x[i + 1], y[i + 1]);
    return s;
}

// Appends the legs to the shared route, with a flag that is false for the first leg and true for
// those that continue it. The first leg's length then sets the next branch's step: a leg of 1500
// gives 1200. Fewer than two points leave the step unchanged.
void routeBranch(const Pts& x, const Pts& y, double& s1)
{
    for (size_t i = 0; i + 1 < x.size(); ++i)
        mdlSelmPipeWater::AppendRouteSegment(i > 0, x[i], y[i], x[i + 1], y[i + 1]);
    if (x.size() >= 2)
        s1 = 0.8 * dist(x[0], y[0], x[1], y[1]);
}

}  // namespace

// Replaces the part of the branch between its first and last wall crossing by the shorter way
// round the wall, shifted inwards. On false nothing has been appended to the route and neither
// reference has changed, so the caller can still lay the direct route. The chain has to repeat its
// first point at the end, as edges are taken between consecutive points.
bool DetourBranchAlongWall(::Plotweaver* control, int count, const std::vector<double>& bx,
                           const std::vector<double>& by, double& s1, const WallChain& chain, int& detours)
{
    PwDocument& doc = control->Doc();
    if (count < 2 || chain.Count < 3 || int(bx.size()) < count || int(by.size()) < count ||
        int(chain.X.size()) < chain.Count || int(chain.Y.size()) < chain.Count)
        return false;
    // Grows with the detours already made, so that detoured pipes don't lie on each other: 100 for
    // the first, 150 for the second, 200 for the third.
    const double d = 100 + 50.0 * detours;
    const int segs = count - 1, edges = chain.Count - 1;
    struct Hit {
        double x, y;
        bool used = false;
    };
    std::vector<Hit> hits;
    for (int l = 0; l < segs; ++l)
        for (int m = 0; m < edges; ++m) {
            double x = 0, y = 0;
            if (cross(doc, bx[size_t(l)], by[size_t(l)], bx[size_t(l + 1)], by[size_t(l + 1)], chain.X[size_t(m)],
                      chain.Y[size_t(m)], chain.X[size_t(m + 1)], chain.Y[size_t(m + 1)], 0, x, y))
                hits.push_back({x, y});
        }
    if (hits.empty())
        return false;

    bool haveI1 = false;
    double i1x = 0, i1y = 0, i2x = 0, i2y = 0;
    for (int l = 0; l < segs; ++l) {
        const double sx = bx[size_t(l)], sy = by[size_t(l)];
        int nearest = -1, farthest = -1;
        for (size_t k = 0; k < hits.size(); ++k) {
            Hit& h = hits[k];
            if (h.used || !onSegment(doc, sx, sy, bx[size_t(l + 1)], by[size_t(l + 1)], h.x, h.y))
                continue;
            // A crossing at a corner of the branch lies on two legs; marking it gives it to the
            // earlier one.
            h.used = true;
            const double r = dist(sx, sy, h.x, h.y);
            if (nearest < 0 || r < dist(sx, sy, hits[size_t(nearest)].x, hits[size_t(nearest)].y))
                nearest = int(k);
            if (farthest < 0 || r > dist(sx, sy, hits[size_t(farthest)].x, hits[size_t(farthest)].y))
                farthest = int(k);
        }
        if (nearest < 0)
            continue;
        // The entry point is the nearest crossing on the first leg that has one; the exit is
        // overwritten until the last such leg and is the farthest crossing there.
        if (!haveI1) {
            haveI1 = true;
            i1x = hits[size_t(nearest)].x, i1y = hits[size_t(nearest)].y;
        }
        i2x = hits[size_t(farthest)].x, i2y = hits[size_t(farthest)].y;
    }
    if (!haveI1)
        return false;

    // The closed chain split at the two crossings into the two ways round between them.
    Pts ax{chain.X[0]}, ay{chain.Y[0]}, bxs, bys, cx, cy;
    int cuts = 0;
    bool met1 = false, met2 = false;
    // Gives the list being filled: before the first cut, between the cuts, or after the second.
    auto current = [&]() -> std::pair<Pts*, Pts*> {
        if (cuts == 0)
            return {&ax, &ay};
        if (cuts == 1)
            return {&bxs, &bys};
        if (cuts == 2)
            return {&cx, &cy};
        return {nullptr, nullptr};
    };
    // The cut point ends one list and starts the next, so both ways round contain both crossings.
    auto cut = [&](double x, double y) {
        auto [px, py] = current();
        if (px) {
            px->push_back(x);
            py->push_back(y);
        }
        ++cuts;
        auto [nx, ny] = current();
        if (nx && cuts < 3) {
            nx->push_back(x);
            ny->push_back(y);
        }
    };
    for (int m = 0; m < edges; ++m) {
        const double x1 = chain.X[size_t(m)], y1 = chain.Y[size_t(m)];
        const double x2 = chain.X[size_t(m + 1)], y2 = chain.Y[size_t(m + 1)];
        if (!met1 && onSegment(doc, x1, y1, x2, y2, i1x, i1y)) {
            met1 = true;
            cut(i1x, i1y);
        }
        if (!met2 && onSegment(doc, x1, y1, x2, y2, i2x, i2y)) {
            met2 = true;
            cut(i2x, i2y);
        }
        auto [px, py] = current();
        if (px) {
            px->push_back(x2);
            py->push_back(y2);
        }
    }
    // The piece after the second cut and the piece before the first form one way round, joined at
    // the chain's start. The first point of the earlier piece is dropped, because the closed chain
    // ends on that same point.
    if (!cx.empty()) {
        cx.insert(cx.end(), ax.begin() + 1, ax.end());
        cy.insert(cy.end(), ay.begin() + 1, ay.end());
        ax = std::move(cx);
        ay = std::move(cy);
    }
    Pts wx = ax, wy = ay;
    // With ways of 11000 and 5000 between the crossings, the one of 5000 is followed.
    if (length(ax, ay) > length(bxs, bys)) {
        wx = bxs;
        wy = bys;
    }
    if (wx.size() < 2)
        return false;
    // The chosen way may run against the branch; it is turned round so that it begins at the entry
    // crossing.
    if (dist(wx.front(), wy.front(), i1x, i1y) > 0.001) {
        wx.assign(wx.rbegin(), wx.rend());
        wy.assign(wy.rbegin(), wy.rend());
    }

    // Which side of the wall is inside.
    const double e0 = doc.GetVectAngle(wx[1] - wx[0], wy[1] - wy[0]);
    double tx = 0, ty = 0;
    // Probes a point 0.5 beside the middle of the first wall edge. If it is in the polygon, the
    // offset goes to +90 degrees, otherwise to -90, and this holds for all edges since they run in
    // one direction.
    doc.GetAngPos((wx[0] + wx[1]) / 2, (wy[0] + wy[1]) / 2, e0 + 90, 0.5, tx, ty);
    const double side = doc.PointInPoly(tx, ty, chain.Count, chain.X, chain.Y) ? 90 : -90;

    const size_t we = wx.size() - 1;
    Pts msx(we), msy(we), mex(we), mey(we);
    for (size_t k = 0; k < we; ++k) {
        const double a = doc.GetVectAngle(wx[k + 1] - wx[k], wy[k + 1] - wy[k]);
        doc.GetAngPos(wx[k], wy[k], a + side, d, msx[k], msy[k]);
        doc.GetAngPos(wx[k + 1], wy[k + 1], a + side, d, mex[k], mey[k]);
    }
    Pts ox{msx[0]}, oy{msy[0]};
    for (size_t k = 0; k + 1 < we; ++k) {
        double x = 0, y = 0;
        // Neighbouring offset edges are joined where their lines meet. If no meeting point is
        // found, as with parallel edges, the start of the next offset edge serves as the corner.
        if (!cross(doc, msx[k], msy[k], mex[k], mey[k], msx[k + 1], msy[k + 1], mex[k + 1], mey[k + 1], 1, x, y)) {
            x = msx[k + 1];
            y = msy[k + 1];
        }
        ox.push_back(x);
        oy.push_back(y);
    }
    ox.push_back(mex[we - 1]);
    oy.push_back(mey[we - 1]);

    // Finds the first leg of the original branch that passes through a point, or -1. An offset end
    // lies on the branch if the branch meets the wall squarely, but generally not if it meets it
    // at a slant.
    auto carrier = [&](double x, double y) {
        for (int l = 0; l < segs; ++l)
            if (onSegment(doc, bx[size_t(l)], by[size_t(l)], bx[size_t(l + 1)], by[size_t(l + 1)], x, y))
                return l;
        return -1;
    };
    Pts nx, ny;
    const int first = carrier(ox.front(), oy.front());
    // With no such leg, all points but the last are kept. For four points and first = 0, just
    // point 0 stays ahead of the detour; for first = -1, points 0 to 2 do.
    const int upTo = first >= 0 ? first : count - 2;
    for (int i = 0; i <= upTo; ++i) {
        nx.push_back(bx[size_t(i)]);
        ny.push_back(by[size_t(i)]);
    }
    nx.insert(nx.end(), ox.begin(), ox.end());
    ny.insert(ny.end(), oy.begin(), oy.end());
    const int last = carrier(ox.back(), oy.back());
    if (last >= 0) {
        // Rejoins the branch at the end of the leg that carries the last offset point, which
        // leaves out the points passed by the detour.
        for (int l = last; l < segs; ++l) {
            nx.push_back(bx[size_t(l + 1)]);
            ny.push_back(by[size_t(l + 1)]);
        }
    } else {
        // The branch still has to reach its fixture.
        nx.push_back(bx[size_t(count - 1)]);
        ny.push_back(by[size_t(count - 1)]);
    }
    routeBranch(nx, ny, s1);
    ++detours;
    return true;
}

// Builds the corner points for one branch, from the outlet in direction a1 to the fixture, in one
// of three ways depending on where the fixture lies. Both steps may be shortened for the next
// branch on the same side.
void LayHeaderBranch(::Plotweaver* control, double hx, double hy, double a1, double a2, double px, double py,
                     double& s1, double& s2, const WallChain& chain, int& detours,
                     const mdlSelmPipeWater::WaterAutoPipingSettings& settings, const QString& partName)
{
    PwDocument& doc = control->Doc();
    // A detour is tried just for a branch with both ends in the polygon; with one end outside, the
    // wall has to be crossed anyway.
    const bool inside = chain.Count >= 3 && doc.PointInPoly(hx, hy, chain.Count, chain.X, chain.Y) &&
                        doc.PointInPoly(px, py, chain.Count, chain.X, chain.Y);
    double tx = 0, ty = 0;
    doc.GetAngPos(hx, hy, a1, 1.0, tx, ty);
    Pts x, y;
    auto add = [&](double a, double b) {
        x.push_back(a);
        y.push_back(b);
    };
    double p1 = a1, p2 = a2;
    if (mdlGeometry::IsAheadOnLine(tx, ty, hx, hy, px, py)) {
        double kx = 0, ky = 0;
        foot(doc, hx, hy, tx, ty, px, py, kx, ky);
        if (settings.HeaderRType == 0) {
            add(hx, hy), add(kx, ky), add(px, py);
        } else {
            // The turn is put halfway to the foot. From (0, 0) along x to a fixture at (1000,
            // 400), the corners are (500, 0) and (500, 400).
            double ux = (hx + kx) / 2, uy = (hy + ky) / 2;
            const double r = dist(hx, hy, ux, uy);
            // An equal half distance would put this turn on top of the previous one. If the last
            // first leg was 500, s1 is 400 and 400 / 0.8 is 500 again, so the turn moves to 400.
            // The value 2000 is the starting step and doesn't count as a previous branch.
            if (std::fabs(s1 - 2000) > 0.1 && std::fabs(r - s1 / 0.8) < 0.1)
                doc.GetAngPos(hx, hy, doc.GetVectAngle(ux - hx, uy - hy), 0.8 * r, ux, uy);
            double qx = 0, qy = 0;
            doc.GetAngPos(ux, uy, doc.GetVectAngle(px - kx, py - ky), dist(kx, ky, px, py), qx, qy);
            add(hx, hy), add(ux, uy), add(qx, qy), add(px, py);
        }
    } else if (!mdlGeometry::IsAngleParallel(p1, p2)) {
        // The fixture is not ahead of the outlet, so the branch steps out by s1 and turns along
        // a2. If the fixture is then ahead, the foot on that line is the last corner.
        doc.GetAngPos(hx, hy, a1, s1, tx, ty);
        double ux = 0, uy = 0;
        doc.GetAngPos(tx, ty, a2, 1.0, ux, uy);
        if (mdlGeometry::IsAheadOnLine(ux, uy, tx, ty, px, py)) {
            double kx = 0, ky = 0;
            foot(doc, tx, ty, ux, uy, px, py, kx, ky);
            add(hx, hy), add(tx, ty), add(kx, ky), add(px, py);
        } else {
            // The fixture lies behind this second line too, so the branch goes on by s2 and
            // returns against a1 until it is level with the fixture.
            doc.GetAngPos(tx, ty, a2, s2, ux, uy);
            double vx = 0, vy = 0, kx = 0, ky = 0;
            doc.GetAngPos(ux, uy, a1 - 180, 1.0, vx, vy);
            foot(doc, ux, uy, vx, vy, px, py, kx, ky);
            add(hx, hy), add(tx, ty), add(ux, uy), add(kx, ky), add(px, py);
            // The next branch that has to go round turns inside this one: 2000 is followed by
            // 1600, then 1280.
            s2 = 0.8 * dist(tx, ty, ux, uy);
        }
    } else {
        // Both directions agree and the fixture lies behind, so the branch makes a short step
        // forward, moves sideways and runs back. With HeaderR 50, an outlet at (0, 0) along x and
        // a fixture at (-300, 400), the corners are (100, 0) and (100, 400).
        doc.GetAngPos(hx, hy, a1, 2 * settings.HeaderR, tx, ty);
        double kx = 0, ky = 0, qx = 0, qy = 0;
        foot(doc, hx, hy, tx, ty, px, py, kx, ky);
        doc.GetAngPos(tx, ty, doc.GetVectAngle(px - kx, py - ky), dist(kx, ky, px, py), qx, qy);
        add(hx, hy), add(tx, ty), add(qx, qy), add(px, py);
    }
    // Exactly one of the two appends the route: the detour when it succeeds, the direct one
    // otherwise. The flush below then finds a single branch.
    if (!inside || !DetourBranchAlongWall(control, int(x.size()), x, y, s1, chain, detours))
        routeBranch(x, y, s1);
    mdlSelmPipeWater::FlushWaterRoute(control, 2, settings, partName);
}

// Pairs outlets with fixtures and lays them one after another. If the markers or the record of the
// header can't be read, nothing is laid; surplus outlets or fixtures are left without a branch.
void LayHeaderBranches(::Plotweaver* control, const QString& header, const QStringList& fixtures,
                       const WallChain& chain, int& detours,
                       const mdlSelmPipeWater::WaterAutoPipingSettings& settings)
{
    PwDocument& doc = control->Doc();
    int count = 0, highest = -1;
    std::vector<int> markers(20, 0);
    const bool gotMarkers = mdlSelmPart::GetPartMarkerElements(control, header, count, highest, markers);
    doc.ClearElementMask();
    // The marker list holds 20 entries, and marker 0 is a reference and no outlet, so at least two
    // markers are needed.
    count = std::min(count, 20);
    if (!gotMarkers || count < 2)
        return;
    std::vector<double> mx(size_t(count), 0), my(size_t(count), 0);
    for (int i = 0; i < count; ++i) {
        double r = 0;
        if (!doc.ElementByNo(markers[size_t(i)]).GetCircleData(mx[size_t(i)], my[size_t(i)], r))
            return;
    }
    // Outlets by their distance from marker 0, nearest first.
    std::vector<int> outlets;
    std::vector<double> reach;
    for (int i = 1; i < count; ++i) {
        outlets.push_back(i);
        reach.push_back(dist(mx[0], my[0], mx[size_t(i)], my[size_t(i)]));
    }
    for (size_t l = 0; l < outlets.size(); ++l)
        for (size_t m = l + 1; m < outlets.size(); ++m)
            if (reach[m] < reach[l]) {
                std::swap(reach[l], reach[m]);
                std::swap(outlets[l], outlets[m]);
            }

    // The centre is the mean of all markers, marker 0 included; the fixtures' angles are measured
    // round it from the header's axis.
    double cx = 0, cy = 0;
    for (int i = 0; i < count; ++i)
        cx += mx[size_t(i)], cy += my[size_t(i)];
    cx /= count, cy /= count;
    short code = 0;
    mdlSelmPart::PartRecord headerRec;
    if (!mdlSelmPart::ReadPartGroup(header, code, headerRec, control))
        return;
    const double theta = headerRec.Angle;
    double dx = 0, dy = 0;
    doc.GetAngPos(cx, cy, theta, 1.0, dx, dy);

    struct Fixture {
        double x = 0, y = 0, angle = 0;
        QString key;
    };
    std::vector<Fixture> list;
    for (const QString& name : fixtures) {
        Fixture f;
        mdlSelmPart::PartRecord pr;
        mdlSelmPart::RiserRecord rr;
        short c = 0;
        // A name is tried as a part first and then as a riser; one that is neither is dropped from
        // the pairing.
        if (mdlSelmPart::ReadPartGroup(name, c, pr, control)) {
            f.x = pr.X, f.y = pr.Y, f.key = pr.IdentName;
        } else if (mdlSelmPart::ReadPartPlacement(name, c, rr, control)) {
            f.x = rr.X, f.y = rr.Y, f.key = rr.FigureName;
        } else {
            continue;
        }
        f.angle = doc.Get2VectAngle(dx - cx, dy - cy, f.x - cx, f.y - cy);
        list.push_back(f);
    }
    // Larger angles (the left of the axis) first.
    for (size_t l = 0; l < list.size(); ++l)
        for (size_t m = l + 1; m < list.size(); ++m)
            if (list[m].angle > list[l].angle)
                std::swap(list[l], list[m]);

    // Each side has its own pair of steps, which LayHeaderBranch shortens, so branches on one side
    // don't affect those on the other.
    double left1 = 2000, left2 = 2000, right1 = 2000, right2 = 2000;
    int front = 0, back = int(list.size()) - 1;
    bool leftTurn = true;
    for (size_t o = 0; o < outlets.size() && front <= back; ++o) {
        const int slot = outlets[o];
        bool left = true;
        if (settings.HeaderType == 1)
            left = false;
        else if (settings.HeaderType == 2)
            left = leftTurn;
        // The left side takes fixtures from the front and the right side from the back, so none is
        // used twice. With HeaderType 2 and fixtures A to E in sorted order, the outlets get A, E,
        // B, D, C; with 1 they get E, D, C, B, A.
        const Fixture& f = left ? list[size_t(front++)] : list[size_t(back--)];
        leftTurn = !leftTurn;
        double& s1 = left ? left1 : right1;
        double& s2 = left ? left2 : right2;
        double a1 = left ? theta + 90 : theta - 90;
        // The outlet with the highest marker number leaves along the axis rather than sideways.
        // Its step starts afresh at 2000, which also resets the shared step for that side.
        if (slot == count - 1) {
            s1 = 2000;
            a1 = theta;
        }
        LayHeaderBranch(control, mx[size_t(slot)], my[size_t(slot)], a1, theta, f.x, f.y, s1, s2, chain, detours,
                        settings, f.key);
    }
}

}  // namespace mdlHeaderBranchLayout
