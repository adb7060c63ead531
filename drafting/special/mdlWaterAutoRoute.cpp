/*
 * Computes and draws a water layout from a wall polygon and a meter group. The order is fixed:
 * read the meter's markers, sort part and riser groups into direct and outside targets, offset the
 * wall into a closed ring, pick where the meter leg joins it, give each target a point on the
 * ring, then lay trunk and branches. The ring lives in vx, vy and n; its last vertex repeats the
 * first, and later steps index it on that basis. The leg is gathered as a pending route and is
 * laid with, or just before, the trunk.
 */
#include "mdlWaterAutoRoute.h"

#include "data/mdlGeometry.h"
#include "data/mdlZsh.h"
#include "mdlHeaderBranchLayout.h"
#include "mdlSelmPart.h"
#include "plotweaver/Plotweaver.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mdlWaterAutoRoute {

using namespace mdlSelmPipeWater;

namespace {

// A fixture, riser or header to connect: (x, y) is its own base point and (cx, cy) the point where
// its branch meets the ring.
struct Target {
    QString group, key;
    double x = 0, y = 0;
    double cx = 0, cy = 0;
    bool connected = false;
    // -1 means a straight branch from a perpendicular foot; otherwise the ring edge from vertex
    // mark to mark + 1, and the branch gets a corner.
    int mark = -1;
};

// Gives the FixedOutside value of the first settings row with this name. 0 stands both for an
// unlisted name and for a run without the header method, so without a header all targets land in
// the direct list.
int classOf(const WaterAutoPipingSettings& s, const QString& ident)
{
    if (s.HeaderFlg != 1)
        return 0;
    for (int i = 0; i < s.SettingPartCnt && i < s.Rows.size(); ++i)
        if (s.Rows[i].Name == ident)
            return s.Rows[i].FixedOutside;
    return 0;
}

bool isMeterName(const QString& name)
{
    // NFKC folds half-width katakana to full width, so ﾒｰﾀｰ matches メーター as well.
    const QString n = name.normalized(QString::NormalizationForm_KC);
    return n.contains(QStringLiteral("メーター")) || n.contains(QStringLiteral("量水器"));
}

// Fetches the point and name a branch needs. Kind 220 is read as a riser and gives its FigureName;
// any other kind is read as a part and gives its IdentName. On false the outputs are not to be
// used.
bool basePoint(::Plotweaver* control, const QString& group, double& x, double& y, QString& key)
{
    int kind = 0;
    const PwElement rec = control->Doc().GroupRecordElement(group);
    if (!rec.IsValid() || !mdlZsh::GetElementKind(rec.ElmNo(), kind, &control->Doc()))
        return false;
    short code = 0;
    if (kind == 220) {
        mdlSelmPart::RiserRecord r;
        if (!mdlSelmPart::ReadPartPlacement(group, code, r, control))
            return false;
        x = r.X, y = r.Y, key = r.FigureName;
        return true;
    }
    mdlSelmPart::PartRecord p;
    if (!mdlSelmPart::ReadPartGroup(group, code, p, control))
        return false;
    x = p.X, y = p.Y, key = p.IdentName;
    return true;
}

}  // namespace

bool AutoRouteWaterPipes(::Plotweaver* control, const WaterAutoPipingSettings& settings, const QString& cMeterGroup,
                         int nPolyCnt, const std::vector<double>& dPolyX, const std::vector<double>& dPolyY,
                         const std::vector<int>& nArc)
{
    if (!control)
        return false;
    PwDocument& doc = control->Doc();
    const bool lock = control->DrawLock();
    control->DrawLock(true);
    // From here on each return goes through finish, which puts the caller's draw lock back and
    // repaints; a plain return would leave the drawing locked.
    auto finish = [&](bool result) {
        control->DrawLock(lock);
        control->ReDraw();
        return result;
    };
    if (cMeterGroup.isEmpty() || nPolyCnt <= 2 || int(dPolyX.size()) < nPolyCnt || int(dPolyY.size()) < nPolyCnt)
        return finish(false);
    // nArc may be shorter than the polygon; a missing entry counts as no arc.
    auto arcAt = [&](int i) { return size_t(i) < nArc.size() && nArc[size_t(i)] == 1; };

    // Meter.
    int mcount = 0, highest = -1;
    std::vector<int> markers(20, 0);
    mdlSelmPart::GetPartMarkerElements(control, cMeterGroup, mcount, highest, markers);
    doc.ClearElementMask();
    // A meter without markers gives no starting point and ends as success with nothing drawn,
    // while a first or second marker that is not a circle is a failure.
    if (mcount < 1)
        return finish(true);
    double m0x = 0, m0y = 0, m1x = 0, m1y = 0, r = 0;
    if (!doc.ElementByNo(markers[0]).GetCircleData(m0x, m0y, r))
        return finish(false);
    // With one marker both points coincide. With two, the meter axis runs from m0 to m1 and the
    // leg leaves at m1.
    m1x = m0x, m1y = m0y;
    if (mcount >= 2 && !doc.ElementByNo(markers[1]).GetCircleData(m1x, m1y, r))
        return finish(false);

    // Targets.
    QStringList direct, outside;
    QString header;
    doc.ClearElementMask();
    doc.SetElementMask(1, 1, {mdlZsh::ElmGroupRecord});
    const PwElements groups = doc.MaskedElements();
    doc.ClearElementMask();
    for (int i = 0; i < groups.Count(); ++i) {
        const PwElement e = groups.Item(i);
        const QString g = e.GetGroup();
        int kind = 0;
        if (!mdlZsh::GetElementKind(e.ElmNo(), kind, &doc))
            continue;
        short code = 0;
        if (kind == 200) {
            mdlSelmPart::PartRecord p;
            if (!mdlSelmPart::ReadPartGroup(g, code, p, control))
                return finish(false);
            if (p.MainPipeFlag == 1 || p.SupplyKind != 0 || isMeterName(p.PartName))
                continue;
            (classOf(settings, p.IdentName) == 1 ? outside : direct) << g;
        } else if (kind == 210 && settings.HeaderFlg == 1) {
            mdlSelmPart::PartRecord p;
            if (!mdlSelmPart::ReadPartGroup(g, code, p, control))
                return finish(false);
            // The first matching header wins; later ones are skipped because header is no longer
            // empty.
            if (p.MainPipeFlag == 1 || p.SupplyKind != 0 || !header.isEmpty())
                continue;
            header = g;
        } else if (kind == 220) {
            mdlSelmPart::RiserRecord rr;
            if (!mdlSelmPart::ReadPartPlacement(g, code, rr, control))
                return finish(false);
            if (rr.RiserKind == 0)
                continue;
            (classOf(settings, rr.FigureName) == 1 ? outside : direct) << g;
        }
    }
    // The header method needs a header but no fixtures; the other method needs at least one direct
    // target. Otherwise nothing is drawn and the result is still true.
    if (!((settings.HeaderFlg == 0 && !direct.isEmpty()) || (settings.HeaderFlg == 1 && !header.isEmpty())))
        return finish(true);

    // Outer side and the ring.
    const double ea = doc.GetVectAngle(dPolyX[1] - dPolyX[0], dPolyY[1] - dPolyY[0]);
    double tx = 0, ty = 0;
    // The polygon may run either way round, so a test point 0.5 to one side of the first edge's
    // middle decides: if it is inside, the outer side lies at -90 to each edge, otherwise at +90.
    doc.GetAngPos((dPolyX[0] + dPolyX[1]) / 2, (dPolyY[0] + dPolyY[1]) / 2, ea + 90, 0.5, tx, ty);
    const double outer = doc.PointInPoly(tx, ty, nPolyCnt, dPolyX, dPolyY) ? -90 : 90;
    std::vector<std::array<double, 4>> kept;
    for (int l = 0; l <= nPolyCnt - 2; ++l) {
        // Edges touching a vertex flagged as an arc are dropped, and the kept neighbours are
        // joined by their intersection below. The last edge is kept whatever its flags.
        if (l < nPolyCnt - 2 && (arcAt(l) || arcAt(l + 1)))
            continue;
        const double a = doc.GetVectAngle(dPolyX[size_t(l + 1)] - dPolyX[size_t(l)], dPolyY[size_t(l + 1)] - dPolyY[size_t(l)]);
        std::array<double, 4> s{};
        doc.GetAngPos(dPolyX[size_t(l)], dPolyY[size_t(l)], a + outer, settings.WallPipeDist, s[0], s[1]);
        doc.GetAngPos(dPolyX[size_t(l + 1)], dPolyY[size_t(l + 1)], a + outer, settings.WallPipeDist, s[2], s[3]);
        kept.push_back(s);
    }
    if (kept.size() < 2)
        return finish(false);
    auto meet = [&](const std::array<double, 4>& a, const std::array<double, 4>& b, double& x, double& y) {
        // When the two edges give no intersection, as with parallel ones, the start of the second
        // serves as the corner.
        if (!mdlGeometry::GetIntersection(2, {a[0], a[1], a[2], a[3]}, 2, {b[0], b[1], b[2], b[3]}, x, y, 1, &doc))
            x = b[0], y = b[1];
    };
    QVector<double> vx, vy;
    double x = 0, y = 0;
    // The ring begins at the corner between the last and first kept edges and is closed by
    // repeating it. Four kept edges of a rectangle give four corners plus the repeat, so n = 5 and
    // indices 0 and 4 are the same place.
    meet(kept.back(), kept.front(), x, y);
    vx << x, vy << y;
    for (size_t k = 0; k + 1 < kept.size(); ++k) {
        meet(kept[k], kept[k + 1], x, y);
        vx << x, vy << y;
    }
    if (doc.Get2PDist(vx.front(), vy.front(), vx.back(), vy.back()) > 0.01)
        vx << vx.front(), vy << vy.front();
    int n = int(vx.size());

    // Connection vertex and edge.
    int R = 0;
    for (int k = 1; k < n; ++k)
        if (doc.Get2PDist(vx[k], vy[k], m0x, m0y) < doc.Get2PDist(vx[R], vy[R], m0x, m0y))
            R = k;
    const bool away = !mdlGeometry::IsAheadOnLine(vx[R], vy[R], m0x, m0y, m1x, m1y);
    // Steps over the repeated vertex: with n = 5, both vertex 0 and its twin 4 have the neighbours
    // 3 and 1.
    const int prev = R == 0 ? n - 2 : R - 1, next = R == n - 1 ? 1 : R + 1;
    double a0x, a0y, a1x, a1y;
    const int g0 = doc.GetOnPoint(vx[prev], vy[prev], vx[R], vy[R], m0x, m0y, a0x, a0y);
    const int g1 = doc.GetOnPoint(vx[next], vy[next], vx[R], vy[R], m0x, m0y, a1x, a1y);
    int U = next;
    // If m0 projects outside both edges at R, the edge whose distance changes less between m0 and
    // m1 is taken, which is the one closer to parallel with the meter axis. Distances 3 and 3 beat
    // 3 and 5.
    if (g0 == g1 && g0 != 0 && !away) {
        auto off = [&](int o) {
            double f0x, f0y, f1x, f1y;
            doc.GetOnPoint(vx[o], vy[o], vx[R], vy[R], m0x, m0y, f0x, f0y);
            doc.GetOnPoint(vx[o], vy[o], vx[R], vy[R], m1x, m1y, f1x, f1y);
            return std::fabs(doc.Get2PDist(m0x, m0y, f0x, f0y) - doc.Get2PDist(m1x, m1y, f1x, f1y));
        };
        U = off(next) > off(prev) ? prev : next;
    } else if (g0 == g1) {
        U = doc.Get2PDist(m0x, m0y, a0x, a0y) < doc.Get2PDist(m0x, m0y, a1x, a1y) ? prev : next;
    } else {
        U = g0 != 0 ? next : prev;
    }
    // Swaps an index for its twin at the other end of the ring so that R and U differ by one. With
    // n = 5, R = 0 and U = 3 become 4 and 3, an edge a point can be inserted into.
    if (R == 0 && U == n - 2)
        R = n - 1;
    else if (R == n - 1 && U == 1)
        R = 0;
    else if (U == 0 && R == n - 2)
        U = n - 1;
    else if (U == n - 1 && R == 1)
        U = 0;

    // Meter leg.
    ClearRoute();
    const double a = doc.GetVectAngle(m1x - m0x, m1y - m0y);
    auto footOnEdge = [&](double px, double py, double& fx, double& fy) {
        return doc.GetOnPoint(vx[R], vy[R], vx[U], vy[U], px, py, fx, fy) == 0;
    };
    int inserted = -1;
    auto insert = [&](double px, double py) { inserted = InsertRoutePoint(n, vx, vy, R, U, px, py); };
    double p1x, p1y, fx, fy;
    doc.GetAngPos(m1x, m1y, a, settings.MeterPipeOutLeng, p1x, p1y);
    if (away) {
        AppendRouteSegment(false, m1x, m1y, p1x, p1y);
        const bool on = footOnEdge(p1x, p1y, fx, fy);
        double b = doc.GetVectAngle(fx - p1x, fy - p1y), aa = a;
        // The direct way from the outlet is refused when its foot misses the edge or when it would
        // run parallel to the meter axis; the leg then steps sideways by MeterPipeLRLeng first.
        if (!on || mdlGeometry::IsAngleParallel(aa, b)) {
            const bool right = mdlGeometry::IsRightOfLine(m1x, m1y, m0x, m0y, fx, fy);
            const bool in = doc.PointInPoly(m1x, m1y, nPolyCnt, dPolyX, dPolyY);
            const double side = right ? (in ? 90 : -90) : (in ? -90 : 90);
            double p2x, p2y, f2x, f2y;
            doc.GetAngPos(p1x, p1y, a + side, settings.MeterPipeLRLeng, p2x, p2y);
            AppendRouteSegment(true, p1x, p1y, p2x, p2y);
            if (footOnEdge(p2x, p2y, f2x, f2y)) {
                insert(f2x, f2y);
                AppendRouteSegment(true, p2x, p2y, f2x, f2y);
            } else {
                double p3x, p3y, f3x, f3y;
                // The side step still has no foot on the edge, so the leg turns back parallel to
                // the meter by MeterPipeReturnLeng and tries again from there.
                doc.GetAngPos(p2x, p2y, a + 180, settings.MeterPipeReturnLeng, p3x, p3y);
                if (footOnEdge(p3x, p3y, f3x, f3y)) {
                    insert(f3x, f3y);
                    AppendRouteSegment(true, p2x, p2y, p3x, p3y);
                    AppendRouteSegment(true, p3x, p3y, f3x, f3y);
                } else {
                    double f4x, f4y;
                    // Last resort: the leg ends at vertex R itself, with a corner square to it on
                    // the return line. No point is inserted, so R remains the start of the trunk.
                    doc.GetOnPoint(p2x, p2y, p3x, p3y, vx[R], vy[R], f4x, f4y);
                    if (doc.Get2PDist(f4x, f4y, vx[R], vy[R]) < 0.001) {
                        AppendRouteSegment(true, p2x, p2y, vx[R], vy[R]);
                    } else {
                        AppendRouteSegment(true, p2x, p2y, f4x, f4y);
                        AppendRouteSegment(true, f4x, f4y, vx[R], vy[R]);
                    }
                }
            }
        } else {
            insert(fx, fy);
            AppendRouteSegment(true, p1x, p1y, fx, fy);
        }
    } else {
        double kx, ky;
        doc.GetOnPoint(m0x, m0y, m1x, m1y, vx[R], vy[R], kx, ky);
        if (doc.Get2PDist(kx, ky, vx[R], vy[R]) < 0.001) {
            AppendRouteSegment(false, m1x, m1y, vx[R], vy[R]);
        } else if (!footOnEdge(p1x, p1y, fx, fy)) {
            if (settings.WallPipeDistAdjust == 1) {
                // Here the edge is moved to suit the pipe: d and ang lead from the foot to the
                // outlet, so shifting both ends by them puts the edge's line through p1. If an end
                // is the first or last vertex, its twin moves too, which keeps the ring closed.
                const double d = doc.Get2PDist(p1x, p1y, fx, fy), ang = doc.GetVectAngle(p1x - fx, p1y - fy);
                for (int idx : {R, U}) {
                    doc.GetAngPos(vx[idx], vy[idx], ang, d, vx[idx], vy[idx]);
                    if (idx == 0 || idx == n - 1) {
                        const int other = idx == 0 ? n - 1 : 0;
                        vx[other] = vx[idx], vy[other] = vy[idx];
                    }
                }
                AppendRouteSegment(false, m1x, m1y, vx[R], vy[R]);
            } else {
                AppendRouteSegment(false, m1x, m1y, kx, ky);
                AppendRouteSegment(true, kx, ky, vx[R], vy[R]);
            }
        } else {
            insert(fx, fy);
            AppendRouteSegment(false, m1x, m1y, p1x, p1y);
            AppendRouteSegment(true, p1x, p1y, fx, fy);
        }
    }
    // The trunk has to start where the leg arrives, so an inserted point takes the place of the
    // vertex.
    if (inserted >= 0)
        R = inserted;

    // Far vertex.
    int far = -1;
    for (int k = 0; k < n; ++k)
        if (k != R && (far < 0 || doc.Get2PDist(vx[k], vy[k], vx[R], vy[R]) > doc.Get2PDist(vx[far], vy[far], vx[R], vy[R])))
            far = k;

    // Targets and their connection points.
    std::vector<Target> targets;
    // With the header method the direct fixtures are left for LayHeaderBranches; the ring then
    // serves the header and the outside ones.
    const QStringList names = settings.HeaderFlg == 1 && !header.isEmpty() ? QStringList{header} + outside : direct;
    for (const QString& g : names) {
        Target t;
        t.group = g;
        if (!basePoint(control, g, t.x, t.y, t.key))
            return finish(false);
        double best = 0;
        for (int e = 0; e + 1 < n; ++e) {
            double qx, qy;
            if (doc.GetOnPoint(vx[e], vy[e], vx[e + 1], vy[e + 1], t.x, t.y, qx, qy) != 0)
                continue;
            const double d = doc.Get2PDist(t.x, t.y, qx, qy);
            if (!t.connected || d < best) {
                t.connected = true;
                best = d;
                t.cx = qx, t.cy = qy;
            }
        }
        targets.push_back(t);
    }
    // Second pass for targets with no foot on any edge, such as one beyond a corner. It follows
    // the first pass so that the clash test knows the points already taken.
    for (Target& t : targets) {
        if (t.connected)
            continue;
        int e = 0;
        for (int k = 1; k + 1 < n; ++k)
            if (doc.Get2PDist(t.x, t.y, (vx[k] + vx[k + 1]) / 2, (vy[k] + vy[k + 1]) / 2) <
                doc.Get2PDist(t.x, t.y, (vx[e] + vx[e + 1]) / 2, (vy[e] + vy[e + 1]) / 2))
                e = k;
        const bool nearStart = doc.Get2PDist(t.x, t.y, vx[e], vy[e]) < doc.Get2PDist(t.x, t.y, vx[e + 1], vy[e + 1]);
        const int s = nearStart ? e : e + 1, o = nearStart ? e + 1 : e;
        const double dir = doc.GetVectAngle(vx[o] - vx[s], vy[o] - vy[s]);
        const double step = 0.2 * doc.Get2PDist(vx[e], vy[e], vx[e + 1], vy[e + 1]);
        double cx = 0, cy = 0;
        // Tries 20, 40, 60 and 80 per cent of the edge from the nearer end and takes the first
        // point with no other connection within 0.1 in both x and y. On an edge 10 long these are
        // 2, 4, 6 and 8; if all clash, the last is used.
        for (int k = 1; k <= 4; ++k) {
            doc.GetAngPos(vx[s], vy[s], dir, step * k, cx, cy);
            const bool clash = std::any_of(targets.begin(), targets.end(), [&](const Target& u) {
                return &u != &t && u.connected && std::fabs(u.cx - cx) < 0.1 && std::fabs(u.cy - cy) < 0.1;
            });
            if (!clash)
                break;
        }
        t.cx = cx, t.cy = cy, t.connected = true, t.mark = e;
    }
    QVector<double> cxs, cys;
    for (const Target& t : targets)
        cxs << t.cx, cys << t.cy;
    const int m = int(cxs.size());

    // Trunk.
    const int s = R == n - 1 ? 0 : R;
    const bool chord = !mdlGeometry::IsRightOfLine(vx[s + 1], vy[s + 1], vx[s], vy[s], vx[far], vy[far]);
    // PipeRoot 2 lays two trunks, one each way round, both bound for the far vertex. The meter leg
    // they share is flushed beforehand.
    if (settings.PipeRoot == 2) {
        FlushWaterRoute(control, 0, settings, QString());
        for (bool forward : {true, false}) {
            double ex, ey;
            if (FindFirstPointOnOutline(control, n, vx, vy, forward, R, far, m, cxs, cys, ex, ey))
                WalkOutlineLayWater(control, n, vx, vy, forward, R, far, ex, ey, settings);
            ClearRoute();
        }
    } else {
        // A single trunk goes round from R back to R. PipeRoot 0 and 1 give opposite directions,
        // and chord ties them to the side on which the far vertex lies. With no connection point
        // to reach, the meter leg alone is laid.
        const bool forward = (chord && settings.PipeRoot == 0) || (!chord && settings.PipeRoot == 1);
        double ex, ey;
        if (FindFirstPointOnOutline(control, n, vx, vy, forward, R, R, m, cxs, cys, ex, ey))
            WalkOutlineLayWater(control, n, vx, vy, forward, R, R, ex, ey, settings);
        else
            FlushWaterRoute(control, 0, settings, QString());
    }
    ClearRoute();

    // Outdoor branches.
    for (const Target& t : targets) {
        if (t.mark < 0) {
            LayWaterRouteSegment(control, 1, t.x, t.y, t.cx, t.cy, settings, t.key);
            continue;
        }
        // q lies off the connection point by the target's distance from the edge line, so the
        // first piece runs parallel to the edge and the second is square to it.
        double ffx, ffy, qx, qy;
        doc.GetOnPoint(vx[t.mark], vy[t.mark], vx[t.mark + 1], vy[t.mark + 1], t.x, t.y, ffx, ffy);
        doc.GetAngPos(t.cx, t.cy, doc.GetVectAngle(t.x - ffx, t.y - ffy), doc.Get2PDist(t.x, t.y, ffx, ffy), qx, qy);
        AppendRouteSegment(false, t.x, t.y, qx, qy);
        AppendRouteSegment(true, qx, qy, t.cx, t.cy);
        FlushWaterRoute(control, 1, settings, t.key);
    }

    if (settings.HeaderFlg == 1 && !header.isEmpty()) {
        mdlHeaderBranchLayout::WallChain chain{nPolyCnt, dPolyX, dPolyY, nArc};
        int detours = 0;
        mdlHeaderBranchLayout::LayHeaderBranches(control, header, direct, chain, detours, settings);
    }
    return finish(true);
}

}  // namespace mdlWaterAutoRoute
