// Selection, the element mask, and the geometric queries.
#include "PwDocument.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <algorithm>
#include <cmath>

using namespace pw;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Reads the first n entries of both vectors with no check of its own, so callers run pointsOk on
// the count and the lists first.
geo::Path pathOf(int n, const std::vector<double>& x, const std::vector<double>& y)
{
    geo::Path p;
    for (int i = 0; i < n; ++i)
        p.push_back({x[size_t(i)], y[size_t(i)]});
    return p;
}

// Reports and fills separately: count gets the full number of points, while at most room of them
// are written. With 3 points and room 2, count is 3 and two pairs are stored, so a caller can tell
// that its room was too small.
void writeOut(const std::vector<geo::P>& pts, int room, int& count, std::vector<double>& x, std::vector<double>& y)
{
    count = int(pts.size());
    // A negative room is clamped to 0, which leaves the arrays as they were while count is still
    // set.
    const int k = std::clamp(room, 0, count);
    // The arrays grow when needed but do not shrink, so entries past the written ones keep their
    // earlier values.
    x.resize(std::max(x.size(), size_t(k)));
    y.resize(std::max(y.size(), size_t(k)));
    for (int i = 0; i < k; ++i) {
        x[size_t(i)] = pts[size_t(i)].x;
        y[size_t(i)] = pts[size_t(i)].y;
    }
}

} // namespace

// ---------------------------------------------------------------- selection

bool PwDocument::selectable(const Elm& e) const
{
    // Group records and part definitions are refused whatever their visibility or layer.
    if (!e.visible || e.type == kGroupRec || e.type == kPartDef)
        return false;
    // The layer number is clamped before indexing, so an element with a number outside the table
    // is judged by the first or last layer instead of reading past the array.
    const Layer& l = tables_.layers[size_t(std::clamp(e.attr.layer, 0, kLayerCount - 1))];
    return l.visible && l.select;
}

void PwDocument::ClearSelect()
{
    sel_.clear();
}

// Checks the number alone and does not consult selectable, so visibility and layer flags do not
// stop an element from being added this way. True means the number was valid, not that the
// selection grew.
bool PwDocument::AddSelect(int nElmNo)
{
    if (!validNo(nElmNo))
        return false;
    sel_.add(nElmNo);
    return true;
}

bool PwDocument::RemoveSelect(int nElmNo)
{
    return sel_.remove(nElmNo);
}

bool PwDocument::PassesMask(int nElmNo) const
{
    const Elm* e = elm(nElmNo);
    return e && mask_.passes(*e);
}

// Keeps the first nCount entries; longer input lists are cut there. On bad input the mask set
// earlier stays in force.
bool PwDocument::SetElementMask(int nMaskType, int nCount, const Vi& nMaskData)
{
    if (nMaskType < 1 || nMaskType > 5 || !listOk(nCount, nMaskData))
        return false;
    mask_.set(nMaskType, Vi(nMaskData.begin(), nMaskData.begin() + nCount));
    return true;
}

// Shared last step of the pick functions. Without bAppend the old selection is cleared even when
// nos is empty, so a pick that hits nothing deselects. Numbers are added in the order given, which
// is why pick sorts before calling.
bool PwDocument::selectWhere(bool bAppend, const std::vector<int>& nos)
{
    if (!bAppend)
        sel_.clear();
    for (int n : nos)
        sel_.add(n);
    return !nos.empty();
}

// Common body of Select and MaskedSelect. The index narrows the candidates by box, then the exact
// geometry test decides. The result counts the elements hit, including those that were already
// selected when appending. Non-finite coordinates return before the selection is touched.
int PwDocument::pick(bool bAppend, double x1, double y1, double x2, double y2, bool masked)
{
    if (!geo::allFinite({x1, y1, x2, y2}))
        return 0;
    std::vector<int> hits, taken;
    auto ok = [&](const Elm& e) { return selectable(e) && (!masked || mask_.passes(e)); };
    Box r;
    const bool atPoint = x1 == x2 && y1 == y2;
    // The tolerance is half the larger pixel size, in drawing units. With sizes 10 and 4 and 0.5
    // units per pixel it is 10 * 0.5 / 2 = 2.5, a window 5 units wide. The floor of 1 pixel keeps
    // the window from collapsing when both sizes are 0.
    if (atPoint) {
        // A point pick is a window of the pick box round the point.
        const double tol = std::max(1, std::max(selectAreaSize_, cursorSize_)) * unitsPerPixel_ / 2.0;
        r.add(x1 - tol, y1 - tol);
        r.add(x1 + tol, y1 + tol);
    } else {
        r.add(x1, y1);
        r.add(x2, y2);
    }
    index_.query(r, hits);  // creation order
    for (int n : hits) {
        const Elm& e = *store_[size_t(n)];
        if (!ok(e))
            continue;
        // Mode 1 needs the whole element inside the window; other modes accept a touch. This holds
        // for point picks too, where the window is the small pick box.
        if (selectMode_ == 1 ? geo::insideRect(e, r) : geo::touchesRect(e, r))
            taken.push_back(n);
    }
    if (atPoint) {
        // Nearest first, the front one first on a tie.
        std::vector<std::pair<std::pair<double, double>, int>> order;
        // The key pairs distance with z, so z matters just when distances are equal, and the lower
        // z then comes first.
        for (int n : taken) {
            const Elm& e = *store_[size_t(n)];
            order.push_back({{geo::distance(e, x1, y1), e.z}, n});
        }
        // The comparison ignores the element number; the stable sort lets full ties keep the
        // creation order from the index.
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < order.size(); ++i)
            taken[i] = order[i].second;
    }
    selectWhere(bAppend, taken);
    return int(taken.size());
}

int PwDocument::Select(bool bAppend, double dX1, double dY1, double dX2, double dY2)
{
    return pick(bAppend, dX1, dY1, dX2, dY2, false);
}

int PwDocument::MaskedSelect(bool bAppend, double dX1, double dY1, double dX2, double dY2)
{
    return pick(bAppend, dX1, dY1, dX2, dY2, true);
}

// True means the number resolved, not that the shape yielded primitives, so a caller that needs a
// certain number of them must check the vector.
bool PwDocument::elmPrims(int no, std::vector<geo::Prim>& out) const
{
    const Elm* e = elm(no);
    if (!e)
        return false;
    geo::primitives(*e, out);
    return true;
}

// Selects the elements that meet the given one. The candidates must be selectable and pass the
// element mask, but the reference element itself need not, and it is left out of the result.
int PwDocument::CrossedSelect(bool bAppend, int nElmNo)
{
    const Elm* e = elm(nElmNo);
    if (!e)
        return 0;
    std::vector<geo::Prim> mine;
    geo::primitives(*e, mine);
    std::vector<int> hits, taken;
    Box b = geo::bbox(*e);
    // Widens the box by the same 1e-7 that the point test below allows. Without it a point element
    // lying just outside the exact box would be dropped by the index before its distance is
    // measured.
    b.add(b.x1 - 1e-7, b.y1 - 1e-7);
    b.add(b.x2 + 1e-7, b.y2 + 1e-7);
    index_.query(b, hits);
    for (int n : hits) {
        if (n == nElmNo)
            continue;
        const Elm& o = *store_[size_t(n)];
        if (!selectable(o) || !mask_.passes(o))
            continue;
        std::vector<geo::Prim> theirs;
        geo::primitives(o, theirs);
        std::vector<geo::P> on, ext;
        geo::intersect(mine, theirs, on, ext);
        // Points returned in ext do not count as a touch here; one entry in on is enough.
        bool touch = !on.empty();
        // A point element gets a second chance by distance, for when the primitives report no
        // intersection with it.
        if (!touch && o.type == kPoint && o.g.size() >= 2)
            touch = geo::distance(*e, o.g[0], o.g[1]) < 1e-7;
        if (touch)
            taken.push_back(n);
    }
    selectWhere(bAppend, taken);
    return int(taken.size());
}

// Same two stages as pick: the polygon's bounding box queries the index, then the polygon itself
// decides. The element mask is not applied. Fewer than 3 points or bad lists return 0 and leave
// the selection alone.
int PwDocument::PolySelect(bool bAppend, int nCount, const Vd& dX, const Vd& dY)
{
    std::vector<double> g;
    if (!pointsOk(nCount, dX, dY, g, 3))
        return 0;
    const geo::Path poly = pathOf(nCount, dX, dY);
    Box r;
    for (const auto& p : poly)
        r.add(p.x, p.y);
    std::vector<int> hits, taken;
    index_.query(r, hits);
    for (int n : hits) {
        const Elm& e = *store_[size_t(n)];
        if (!selectable(e))
            continue;
        if (selectMode_ == 1 ? geo::insidePoly(e, poly) : geo::touchesPoly(e, poly))
            taken.push_back(n);
    }
    selectWhere(bAppend, taken);
    return int(taken.size());
}

// ---------------------------------------------------------------- plain geometry

double PwDocument::Get2PDist(double dX1, double dY1, double dX2, double dY2) const
{
    return std::hypot(dX2 - dX1, dY2 - dY1);
}

// The zero vector has no direction and gives 0, the same value as a vector along +X, so callers
// that care must test for it beforehand.
double PwDocument::GetVectAngle(double dX, double dY) const
{
    if ((dX == 0 && dY == 0) || !std::isfinite(dX) || !std::isfinite(dY))
        return 0;
    return geo::normDeg(std::atan2(dY, dX) * 180.0 / kPi);
}

// Signed angle from the first vector to the second, from the cross and dot products, so the
// lengths cancel out. (1,0) to (0,1) gives atan2(1, 0) = 90; swapping the two gives -90.
double PwDocument::Get2VectAngle(double dX1, double dY1, double dX2, double dY2) const
{
    if ((dX1 == 0 && dY1 == 0) || (dX2 == 0 && dY2 == 0))
        return 0;
    double a = std::atan2(dX1 * dY2 - dY1 * dX2, dX1 * dX2 + dY1 * dY2) * 180.0 / kPi;
    // atan2 yields -180 when the cross product is a negative zero; folding it keeps opposite
    // vectors at 180 and the range above -180.
    if (a <= -180.0)
        a += 360.0;
    // NaN input passes the zero test and would come out as NaN; it is turned into 0 here.
    return std::isfinite(a) ? a : 0;
}

// The angle is in degrees, counter-clockwise from +X: from (0,0) with angle 90 and length 10 the
// result is (0,10), up to rounding.
void PwDocument::GetAngPos(double dX, double dY, double dAngle, double dLength, double& dPosX, double& dPosY) const
{
    const double a = dAngle * kPi / 180.0;
    dPosX = dX + dLength * std::cos(a);
    dPosY = dY + dLength * std::sin(a);
}

// Drops a perpendicular onto the infinite line. Returns 0 if the foot lies on the segment, 1 if it
// lies on the extension, and -1 with the outputs untouched if there is no answer. For (0,0)-(10,0)
// and the point (12,3), t is 120 / 100 = 1.2, so the foot is (12,0) and the result 1.
int PwDocument::GetOnPoint(double dX1, double dY1, double dX2, double dY2, double dX, double dY, double& dXP,
                           double& dYP) const
{
    if (!geo::allFinite({dX1, dY1, dX2, dY2, dX, dY}))
        return -1;
    const double dx = dX2 - dX1, dy = dY2 - dY1, l2 = dx * dx + dy * dy;
    // Coinciding end points give no direction, and the division by l2 below would fail.
    if (l2 <= 0)
        return -1;
    const double t = ((dX - dX1) * dx + (dY - dY1) * dy) / l2;
    dXP = dX1 + t * dx;
    dYP = dY1 + t * dy;
    // The slack applies to t, a fraction of the segment's length, so rounding at an end point does
    // not turn 0 into 1.
    return t >= -1e-12 && t <= 1 + 1e-12 ? 0 : 1;
}

// Uses the return codes of GetOnPoint for any element: 0 on the shape, 1 on its extension, -1 for
// none. SnapPoint relies on -1 meaning that the outputs were not set.
int PwDocument::GetOnPointElm(int nElmNo, double dX, double dY, double& dXP, double& dYP) const
{
    const Elm* e = elm(nElmNo);
    if (!e || !std::isfinite(dX) || !std::isfinite(dY))
        return -1;
    const auto& g = e->g;
    switch (e->type) {
    case kLine:
        return GetOnPoint(g[0], g[1], g[2], g[3], dX, dY, dXP, dYP);
    case kCircle:
    case kArc: {
        const double d = std::hypot(dX - g[0], dY - g[1]);
        // From the exact centre each point of the circle is equally near, and the division by d
        // would fail.
        if (d <= 0)
            return -1;
        // Scales the vector from the centre to the radius. Centre (0,0), radius 5 and point (6,8)
        // give d = 10 and the foot (3,4).
        dXP = g[0] + g[2] * (dX - g[0]) / d;
        dYP = g[1] + g[2] * (dY - g[1]) / d;
        if (e->type == kCircle)
            return 0;
        // The foot was found on the full circle; if its angle falls outside the arc's span it
        // counts as lying on the extension.
        return geo::angleOnArc(std::atan2(dYP - g[1], dXP - g[0]) * 180.0 / kPi, g[3], g[4]) ? 0 : 1;
    }
    case kPoint:
        dXP = g[0];
        dYP = g[1];
        return 0;
    default: {
        // Nearest point of the drawn shape; polylines answer beyond their ends like lines.
        std::vector<geo::Path> ps;
        geo::flatten(*e, ps);
        double best = INFINITY;
        for (const auto& p : ps)
            for (size_t i = 0; i + 1 < p.size(); ++i) {
                double fx, fy;
                const int r = GetOnPoint(p[i].x, p[i].y, p[i + 1].x, p[i + 1].y, dX, dY, fx, fy);
                if (r < 0)
                    continue;
                double cx = fx, cy = fy;
                if (r != 0) {  // clamp to the piece
                    // The foot missed this piece, so the piece's nearer end point stands in for it
                    // when distances are compared.
                    const double d1 = std::hypot(dX - p[i].x, dY - p[i].y), d2 = std::hypot(dX - p[i + 1].x, dY - p[i + 1].y);
                    cx = d1 < d2 ? p[i].x : p[i + 1].x;
                    cy = d1 < d2 ? p[i].y : p[i + 1].y;
                }
                const double d = std::hypot(dX - cx, dY - cy);
                if (d < best) {
                    best = d;
                    dXP = cx;
                    dYP = cy;
                }
            }
        // No piece had any length, so the outputs are still unset.
        if (std::isinf(best))
            return -1;
        // Off an open polyline's end, the foot on that end piece's extension, as for a line.
        if (e->type == kPoly && g.size() >= 4) {
            const size_t n = g.size();
            for (int end = 0; end < 2; ++end) {
                const double ex = end ? g[n - 2] : g[0], ey = end ? g[n - 1] : g[1];
                const double ox = end ? g[n - 4] : g[2], oy = end ? g[n - 3] : g[3];
                // The extension matters just where the nearest point found above is this very end
                // of the polyline.
                if (std::hypot(dXP - ex, dYP - ey) > 1e-12)
                    continue;
                double fx, fy;
                // Code 1 alone does not say which side the foot is on; being farther from the
                // inner vertex than the end is puts it past the end. With an end piece
                // (0,0)-(10,0) and the point (12,3), the foot (12,0) is 12 away against 10, so it
                // replaces (10,0).
                if (GetOnPoint(ox, oy, ex, ey, dX, dY, fx, fy) == 1 &&
                    std::hypot(fx - ox, fy - oy) > std::hypot(ex - ox, ey - oy)) {
                    dXP = fx;
                    dYP = fy;
                    return 1;
                }
            }
        }
        return 0;
    }
    }
}

// Mode 1 counts the boundary as inside. For circles the other modes need the point to be more than
// 1e-9 inside the radius; for other shapes they leave the boundary to the polygon test.
bool PwDocument::PointInElm(double dX, double dY, int nMode, int nElmNo) const
{
    const Elm* e = elm(nElmNo);
    if (!e || !std::isfinite(dX) || !std::isfinite(dY))
        return false;
    const auto& g = e->g;
    const double tol = 1e-9;
    if (e->type == kCircle) {
        const double d = std::hypot(dX - g[0], dY - g[1]);
        return nMode == 1 ? d <= g[2] + tol : d < g[2] - tol;
    }
    std::vector<geo::Path> ps;
    geo::flatten(*e, ps);
    // An outline with fewer than 3 points, such as a plain line, encloses nothing.
    if (ps.empty() || ps[0].size() < 3)
        return false;
    if (nMode == 1 && geo::distance(*e, dX, dY) <= tol && e->type != kPaint && e->type != kHatch)
        return true;
    if (!geo::pointInPoly(dX, dY, ps[0]))
        return false;
    // For fills the first path is the outer boundary and the later ones are holes, so a point
    // inside a hole is outside the fill.
    for (size_t i = 1; i < ps.size(); ++i)  // holes of fills
        if ((e->type == kPaint || e->type == kHatch) && geo::pointInPoly(dX, dY, ps[i]))
            return false;
    return true;
}

bool PwDocument::PointInPoly(double dX, double dY, int nCount, const Vd& dPolyX, const Vd& dPolyY) const
{
    std::vector<double> g;
    if (!std::isfinite(dX) || !std::isfinite(dY) || !pointsOk(nCount, dPolyX, dPolyY, g, 3))
        return false;
    return geo::pointInPoly(dX, dY, pathOf(nCount, dPolyX, dPolyY));
}

// True means both elements exist and differ, not that they meet: the counts may both be 0. Each
// count may also exceed its room, as writeOut reports the full number.
bool PwDocument::GetIntersectPoint(int nElm1, int nElm2, int& nCount1, int nRoom1, Vd& dX1, Vd& dY1, int& nCount2,
                                   int nRoom2, Vd& dX2, Vd& dY2) const
{
    std::vector<geo::Prim> a, b;
    if (!elmPrims(nElm1, a) || !elmPrims(nElm2, b) || nElm1 == nElm2)
        return false;
    std::vector<geo::P> on, ext;
    geo::intersect(a, b, on, ext);
    writeOut(on, nRoom1, nCount1, dX1, dY1);
    writeOut(ext, nRoom2, nCount2, dX2, dY2);
    return true;
}

// Same result as GetIntersectPoint, but the shapes come as raw numbers and are built as temporary
// elements that do not enter the store.
bool PwDocument::GetIntersectPoint2(int nKind1, const Vd& dData1, int nKind2, const Vd& dData2, int& nCount1,
                                    int nRoom1, Vd& dX1, Vd& dY1, int& nCount2, int nRoom2, Vd& dX2, Vd& dY2) const
{
    auto make = [](int kind, const Vd& d, Elm& e) {
        // Numbers needed per kind, in the layout of Elm::g. Any other kind gets 0 and is refused.
        const size_t need = kind == kLine ? 4 : kind == kCircle ? 3 : kind == kArc ? 5 : kind == kEllipse ? 5
                          : kind == kEllipseArc                 ? 7
                                                                : 0;
        // The size is tested before the range is built, since d.begin() + need would run past the
        // end of a short list. Extra values are ignored.
        if (!need || d.size() < need || !geo::allFinite(Vd(d.begin(), d.begin() + long(need))))
            return false;
        e.type = kind;
        e.g.assign(d.begin(), d.begin() + long(need));
        return true;
    };
    Elm e1, e2;
    if (!make(nKind1, dData1, e1) || !make(nKind2, dData2, e2))
        return false;
    std::vector<geo::Prim> a, b;
    geo::primitives(e1, a);
    geo::primitives(e2, b);
    if (a.empty() || b.empty())
        return false;
    std::vector<geo::P> on, ext;
    geo::intersect(a, b, on, ext);
    writeOut(on, nRoom1, nCount1, dX1, dY1);
    writeOut(ext, nRoom2, nCount2, dX2, dY2);
    return true;
}

// Works on elements that consist of exactly one primitive, so a shape that breaks into several is
// refused. nCount is the full number of arcs, while the four arrays receive at most nRoom.
bool PwDocument::GetTangentArc(bool bFlag, int nElm1, int nElm2, double dRadius, int nRoom, int& nCount, Vd& dCx,
                               Vd& dCy, Vd& dStart, Vd& dEnd) const
{
    std::vector<geo::Prim> a, b;
    if (!elmPrims(nElm1, a) || !elmPrims(nElm2, b) || a.size() != 1 || b.size() != 1)
        return false;
    std::vector<geo::TangentArc> arcs;
    if (!geo::tangentArcs(a[0], b[0], dRadius, !bFlag, arcs))
        return false;
    nCount = int(arcs.size());
    const int k = std::clamp(nRoom, 0, nCount);
    for (Vd* v : {&dCx, &dCy, &dStart, &dEnd})
        v->resize(std::max(v->size(), size_t(k)));
    for (int i = 0; i < k; ++i) {
        dCx[size_t(i)] = arcs[size_t(i)].cx;
        dCy[size_t(i)] = arcs[size_t(i)].cy;
        dStart[size_t(i)] = arcs[size_t(i)].start;
        dEnd[size_t(i)] = arcs[size_t(i)].end;
    }
    return true;
}

// polyArea is signed by the direction of travel; fabs makes the result independent of it. Invalid
// input gives 0, just like a polygon without area.
double PwDocument::GetAreaSizePoly(int nCount, const Vd& dX, const Vd& dY) const
{
    std::vector<double> g;
    if (!pointsOk(nCount, dX, dY, g, 3))
        return 0;
    return std::fabs(geo::polyArea(pathOf(nCount, dX, dY)));
}

// A single element answers with its own closed area; several are joined into one loop, each
// contributing its first flattened path.
double PwDocument::GetAreaSizeElm(int nCount, const Vi& nElmNo) const
{
    if (!listOk(nCount, nElmNo) || nCount < 1)
        return 0;
    if (nCount == 1) {
        const Elm* e = elm(nElmNo[0]);
        double a = 0;
        return e && geo::closedArea(*e, a) ? a : 0;
    }
    std::vector<geo::Path> pieces;
    for (int i = 0; i < nCount; ++i) {
        const Elm* e = elm(nElmNo[size_t(i)]);
        // One number that does not resolve voids the whole sum, since the loop would have a gap.
        if (!e)
            return 0;
        std::vector<geo::Path> ps;
        geo::flatten(*e, ps);
        if (!ps.empty())
            pieces.push_back(ps[0]);
    }
    const geo::Path loop = geo::chainLoop(pieces);
    return loop.size() >= 3 ? std::fabs(geo::polyArea(loop)) : 0;
}

bool PwDocument::GetGravPointElm(int nElmNo, double& dX, double& dY) const
{
    const Elm* e = elm(nElmNo);
    return e && geo::centroid(*e, dX, dY);
}

bool PwDocument::GetBoolPolyLine(int nOp, int nCount1, const Vi& arcFlags1, const Vd& dX1, const Vd& dY1,
                                 int nCount2, const Vi& arcFlags2, const Vd& dX2, const Vd& dY2, int& nCount, Vi& flags,
                                 Vd& dX, Vd& dY) const
{
    namespace bg = boost::geometry;
    using Pt = bg::model::d2::point_xy<double>;
    using Poly = bg::model::polygon<Pt>;
    using Multi = bg::model::multi_polygon<Poly>;
    std::vector<double> g1, g2;
    if (nOp < 1 || nOp > 3 || !pointsOk(nCount1, dX1, dY1, g1, 3) || !pointsOk(nCount2, dX2, dY2, g2, 3))
        return false;
    // correct closes the ring and sets the orientation the polygon type expects, so callers may
    // pass points in either direction and without repeating the first.
    auto toPoly = [](const std::vector<double>& g) {
        Poly p;
        for (size_t i = 0; i + 1 < g.size(); i += 2)
            p.outer().push_back(Pt(g[i], g[i + 1]));
        bg::correct(p);
        return p;
    };
    const Poly a = toPoly(g1), b = toPoly(g2);
    Multi out;
    // Boost throws on input its overlay cannot process, such as some self-crossing rings. The
    // outputs have not been written yet, so a failure leaves them alone.
    try {
        if (nOp == 1)
            bg::intersection(a, b, out);
        else if (nOp == 2)
            bg::union_(a, b, out);
        else
            bg::difference(a, b, out);
    } catch (const std::exception&) {
        return false;
    }
    // One loop is the answer: the largest one.
    const Poly* best = nullptr;
    double ba = 0;
    // For disjoint squares of 10 by 10 and 2 by 2, a union gives areas 100 and 4, and the first is
    // kept. Starting from 0 means an empty result or pieces without area leave best null and the
    // call returns false.
    for (const Poly& p : out) {
        const double ar = std::fabs(bg::area(p));
        if (ar > ba) {
            ba = ar;
            best = &p;
        }
    }
    if (!best)
        return false;
    const auto& r = best->outer();
    // Counter-clockwise, without the closing repeat.
    std::vector<Pt> pts(r.begin(), r.end());
    if (pts.size() >= 2 && bg::equals(pts.front(), pts.back()))
        pts.pop_back();
    geo::Path path;
    for (const Pt& p : pts)
        path.push_back({p.x(), p.y()});
    // Boost's default polygon keeps outer rings clockwise, which polyArea reports as negative.
    if (geo::polyArea(path) < 0)
        std::reverse(path.begin(), path.end());
    // Unlike writeOut, this sizes the arrays to exactly the result, with no room limit.
    nCount = int(path.size());
    dX.resize(path.size());
    dY.resize(path.size());
    flags.assign(path.size(), 0);
    for (size_t i = 0; i < path.size(); ++i) {
        dX[i] = path[i].x;
        dY[i] = path[i].y;
    }
    return true;
}

namespace {
// The nearest candidate point within the snap distance.
struct Nearest {
    double x, y, best;
    bool found = false;
    // best starts as the snap tolerance and shrinks with each hit, so a candidate exactly at the
    // tolerance still counts and the later of two equally near ones wins. The outputs are written
    // on a hit alone.
    void offer(const geo::P& q, double& outX, double& outY)
    {
        const double d = std::hypot(q.x - x, q.y - y);
        if (d <= best) {
            best = d;
            outX = q.x;
            outY = q.y;
            found = true;
        }
    }
};
}  // namespace

// Collects the elements near the point and returns the radius for the caller to filter with, since
// the square's corners lie farther away than tol. The radius is not halved as in pick: sizes 10
// and 4 at 0.5 units per pixel give 5.
double PwDocument::snapHits(double dX, double dY, std::vector<int>& hits) const
{
    const double tol = std::max(1, std::max(selectAreaSize_, cursorSize_)) * unitsPerPixel_;
    Box r;
    r.add(dX - tol, dY - tol);
    r.add(dX + tol, dY + tol);
    query(r, hits);
    return tol;
}

bool PwDocument::EdgePoint(bool bMove, double dX, double dY, double& dNewX, double& dNewY) const
{
    if (!std::isfinite(dX) || !std::isfinite(dY))
        return false;
    std::vector<int> hits;
    // snapHits fills hits while supplying the starting distance, so this line must come before the
    // loop.
    Nearest near{dX, dY, snapHits(dX, dY, hits)};
    for (int n : hits) {
        const Elm& e = *store_[size_t(n)];
        std::vector<geo::Path> ps;
        // Full circles and ellipses have no ends, and flattening would offer their arbitrary start
        // point as one.
        if (e.type == kCircle || e.type == kEllipse)
            continue;
        geo::flatten(e, ps);
        // Offers the first and last point of each path, so inner vertices of a polyline are not
        // snap targets.
        for (const auto& p : ps)
            for (const geo::P& q : {p.front(), p.back()})
                near.offer(q, dNewX, dNewY);
    }
    return near.found;
}

bool PwDocument::CrossPoint(bool bMove, double dX, double dY, double& dNewX, double& dNewY) const
{
    if (!std::isfinite(dX) || !std::isfinite(dY))
        return false;
    std::vector<int> hits;
    Nearest near{dX, dY, snapHits(dX, dY, hits)};
    // j starts after i, so each pair is intersected once and no element is paired with itself. The
    // work grows with the square of the hits.
    for (size_t i = 0; i < hits.size(); ++i)
        for (size_t j = i + 1; j < hits.size(); ++j) {
            std::vector<geo::Prim> a, b;
            geo::primitives(*store_[size_t(hits[i])], a);
            geo::primitives(*store_[size_t(hits[j])], b);
            std::vector<geo::P> on, ext;
            geo::intersect(a, b, on, ext);
            for (const geo::P& q : on)
                near.offer(q, dNewX, dNewY);
        }
    return near.found;
}

bool PwDocument::SnapPoint(bool bAppend, double dX, double dY, double& dNewX, double& dNewY) const
{
    if (!std::isfinite(dX) || !std::isfinite(dY))
        return false;
    // Local results keep the caller's outputs untouched until a winner is known.
    double ex = 0, ey = 0, cx = 0, cy = 0;
    const bool edge = EdgePoint(false, dX, dY, ex, ey);
    const bool cross = CrossPoint(false, dX, dY, cx, cy);
    if (edge || cross) {
        const bool useEdge = edge && (!cross || std::hypot(ex - dX, ey - dY) <= std::hypot(cx - dX, cy - dY));
        dNewX = useEdge ? ex : cx;
        dNewY = useEdge ? ey : cy;
        return true;
    }
    // Same radius as in snapHits, so the fallback looks no farther than the two searches before
    // it.
    const double tol = std::max(1, std::max(selectAreaSize_, cursorSize_)) * unitsPerPixel_;
    Box r;
    r.add(dX - tol, dY - tol);
    r.add(dX + tol, dY + tol);
    std::vector<int> hits;
    query(r, hits);
    double best = tol;
    bool found = false;
    for (int n : hits) {
        double fx, fy;
        // Code 1 is accepted as well, so a foot on an extension can be snapped to if it is within
        // the radius.
        if (GetOnPointElm(n, dX, dY, fx, fy) < 0)
            continue;
        const double d = std::hypot(fx - dX, fy - dY);
        if (d <= best) {
            best = d;
            dNewX = fx;
            dNewY = fy;
            found = true;
        }
    }
    return found;
}
