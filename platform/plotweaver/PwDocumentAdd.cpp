// Adding elements: each member checks its input, builds a record from the current
// attributes and stores it, answering the new number or 0.
#include "PwDocument.h"

#include <QFileInfo>
#include <QStringList>
#include <cmath>

using namespace pw;

namespace {

constexpr double kPi = 3.14159265358979323846;

// atan2 takes dy before dx, so (0, 1) gives 90 and (0, -1) gives -90 before geo::normDeg folds it.
// A zero vector yields 0 rather than an error, so a caller that needs a real direction has to test
// the length itself.
double angOf(double dx, double dy)
{
    return geo::normDeg(std::atan2(dy, dx) * 180.0 / kPi);
}

} // namespace

// Interleaves the two arrays into g as x0, y0, x1, y1, the layout that point-based elements keep
// in Elm::g. nCount may be smaller than the arrays, and the surplus is ignored. On false, g may be
// cleared or half filled, so callers must use it only after true. A minCount of 0 lets an empty
// list pass, which addDim relies on.
bool PwDocument::pointsOk(int nCount, const Vd& x, const Vd& y, std::vector<double>& g, int minCount) const
{
    if (nCount < minCount || size_t(nCount) > x.size() || size_t(nCount) > y.size())
        return false;
    g.clear();
    g.reserve(size_t(2 * nCount));
    for (int i = 0; i < nCount; ++i) {
        // One NaN or infinite coordinate refuses the whole list, so no partial shape gets stored.
        if (!std::isfinite(x[size_t(i)]) || !std::isfinite(y[size_t(i)]))
            return false;
        g.push_back(x[size_t(i)]);
        g.push_back(y[size_t(i)]);
    }
    return true;
}

int PwDocument::AddPoint(double dX, double dY)
{
    Elm e = newElm(kPoint);
    e.g = {dX, dY};
    return geo::allFinite(e.g) ? addElm(std::move(e)) : 0;
}

int PwDocument::AddLine(double dX1, double dY1, double dX2, double dY2)
{
    Elm e = newElm(kLine);
    e.g = {dX1, dY1, dX2, dY2};
    return geo::allFinite(e.g) ? addElm(std::move(e)) : 0;
}

// Two points are the least that make a polyline. The record is handed to addElm only after the
// points pass, so a bad list leaves the store alone.
int PwDocument::AddPoly(int nCount, const Vd& dX, const Vd& dY)
{
    Elm e = newElm(kPoly);
    std::vector<double> g;
    if (!pointsOk(nCount, dX, dY, g, 2))
        return 0;
    e.g = g;
    return addElm(std::move(e));
}

int PwDocument::AddCircle(double dCx, double dCy, double dR)
{
    Elm e = newElm(kCircle);
    e.g = {dCx, dCy, dR};
    return geo::allFinite(e.g) && dR > 0 ? addElm(std::move(e)) : 0;
}

// Finds the circle through three points, then lets AddArc2 store it. Worked from the first point:
// (1,0), (0,1), (-1,0) give a = (-1,1), b = (-2,0), d = 4, a2 = 2, b2 = 4, so the centre is (0,0)
// and r is 1. The angles are s = 0, m = 90 and t = 180.
int PwDocument::AddArc(double dX1, double dY1, double dX2, double dY2, double dX3, double dY3)
{
    if (!geo::allFinite({dX1, dY1, dX2, dY2, dX3, dY3}))
        return 0;
    const double ax = dX2 - dX1, ay = dY2 - dY1, bx = dX3 - dX1, by = dY3 - dY1;
    const double d = 2 * (ax * by - ay * bx);
    // d grows with the square of the distances, so the tolerance is scaled by squared lengths,
    // with a floor of 1.0 for small figures. Two equal points also make d zero and end here,
    // before the divisions below.
    if (std::fabs(d) < 1e-12 * std::max(1.0, ax * ax + ay * ay + bx * bx + by * by))
        return 0;  // the three points lie on one line
    const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by;
    const double cx = dX1 + (by * a2 - ay * b2) / d, cy = dY1 + (ax * b2 - bx * a2) / d;
    const double r = std::hypot(dX1 - cx, dY1 - cy);
    const double s = angOf(dX1 - cx, dY1 - cy), m = angOf(dX2 - cx, dY2 - cy), t = angOf(dX3 - cx, dY3 - cy);
    // An arc is stored by start and end angle alone, so the middle point decides which of the two
    // possible arcs is meant. If m is not on the way from s to t, the ends are swapped. The order
    // in which the points were given is therefore not kept.
    return AddArc2(cx, cy, r, geo::angleOnArc(m, s, t) ? s : t, geo::angleOnArc(m, s, t) ? t : s);
}

int PwDocument::AddArc2(double dCx, double dCy, double dR, double dStart, double dEnd)
{
    Elm e = newElm(kArc);
    e.g = {dCx, dCy, dR, geo::normDeg(dStart), geo::normDeg(dEnd)};
    // The raw angles are tested, not just the normalised ones in e.g. Writing the radius test as
    // !(dR > 0) makes zero, negative and NaN fail alike.
    if (!geo::allFinite({dCx, dCy, dR, dStart, dEnd}) || !(dR > 0))
        return 0;
    return addElm(std::move(e));
}

// The radius comes from the first point only; the second gives just a direction. With centre
// (0,0), the points (2,0) and (0,5) make an arc of radius 2 from 0 to 90 degrees. Neither point
// may coincide with the centre, since it would then have no direction.
int PwDocument::AddArc3(double dCx, double dCy, double dX1, double dY1, double dX2, double dY2)
{
    if (!geo::allFinite({dCx, dCy, dX1, dY1, dX2, dY2}))
        return 0;
    const double r = std::hypot(dX1 - dCx, dY1 - dCy);
    if (!(r > 0) || std::hypot(dX2 - dCx, dY2 - dCy) <= 0)
        return 0;
    return AddArc2(dCx, dCy, r, angOf(dX1 - dCx, dY1 - dCy), angOf(dX2 - dCx, dY2 - dCy));
}

// The span 0 to 360 makes AddEllipsArc take its whole-ellipse branch, so both share the same axis
// checks.
int PwDocument::AddEllips(double dCx, double dCy, double dX1, double dY1, double dX2, double dY2)
{
    return AddEllipsArc(dCx, dCy, dX1, dY1, dX2, dY2, 0, 360);
}

// The first point is the end of one axis and sets r1 and the rotation. The second only has to lie
// off that axis, because r2 is its distance from the axis line. A whole ellipse is stored with
// five numbers; an arc adds its start and end angle as the sixth and seventh.
int PwDocument::AddEllipsArc(double dCx, double dCy, double dX1, double dY1, double dX2, double dY2,
                             double dStart, double dEnd)
{
    if (!geo::allFinite({dCx, dCy, dX1, dY1, dX2, dY2, dStart, dEnd}))
        return 0;
    const double ux = dX1 - dCx, uy = dY1 - dCy, r1 = std::hypot(ux, uy);
    if (!(r1 > 0))
        return 0;
    // The cross product divided by the axis length is the perpendicular distance. With centre
    // (0,0), first point (4,0) and second (1,3), it is 12 / 4 = 3. A second point on the axis
    // gives 0 and is refused below.
    const double r2 = std::fabs(ux * (dY2 - dCy) - uy * (dX2 - dCx)) / r1;
    if (!(r2 > 0))
        return 0;
    // Equal angles count as a full turn, not as an empty arc. This must be decided from the raw
    // angles, before normalising, while 0 and 360 can still be told apart.
    const bool whole = std::fabs(dEnd - dStart) >= 360.0 - 1e-12 || dStart == dEnd;
    Elm e = newElm(whole ? kEllipse : kEllipseArc);
    e.g = {dCx, dCy, r1, r2, angOf(ux, uy)};
    if (!whole) {
        e.g.push_back(geo::normDeg(dStart));
        e.g.push_back(geo::normDeg(dEnd));
    }
    return addElm(std::move(e));
}

int PwDocument::AddBezier(int nCount, const Vd& dX, const Vd& dY)
{
    Elm e = newElm(kBezier);
    std::vector<double> g;
    if (!pointsOk(nCount, dX, dY, g, 2))
        return 0;
    e.g = g;
    return addElm(std::move(e));
}

int PwDocument::AddSpline(int nCount, const Vd& dX, const Vd& dY)
{
    Elm e = newElm(kSpline);
    std::vector<double> g;
    if (!pointsOk(nCount, dX, dY, g, 2))
        return 0;
    e.g = g;
    return addElm(std::move(e));
}

int PwDocument::AddString(int nCount, const Vd& dX, const Vd& dY, const QString& cStr)
{
    // Always a text (type 11); strings (type 10) are what texts break into.
    std::vector<double> g;
    if (cStr.isEmpty() || !pointsOk(nCount, dX, dY, g, 1))
        return 0;
    Elm e = newElm(kText);
    e.g = std::move(g);
    // Texts added in a row share one TextAttr, copied from cur_.text when first needed. Whatever
    // changes cur_.text must also reset textShared_, or later texts would go on using the old
    // settings. The shared object must not be altered in place, since that would change every text
    // holding it.
    if (!textShared_)
        textShared_ = std::make_shared<TextAttr>(cur_.text);
    Extra& x = e.exMut();
    x.text = cStr;
    x.textAttr = textShared_;
    return addElm(std::move(e));
}

// Spreads the text over the distance between two points by adjusting the gap between characters.
// Only the first point is stored; the second survives as the angle and the pitch. The attributes
// are a private copy, because these values suit this one text and must not reach textShared_.
int PwDocument::AddDistributeString(double dX1, double dY1, double dX2, double dY2, const QString& cStr)
{
    if (cStr.isEmpty() || !geo::allFinite({dX1, dY1, dX2, dY2}))
        return 0;
    const double len = std::hypot(dX2 - dX1, dY2 - dY1);
    if (!(len > 0))
        return 0;
    Elm e = newElm(kText);
    e.g = {dX1, dY1};
    auto t = std::make_shared<TextAttr>(cur_.text);
    const int n = int(cStr.size());
    t->angle = angOf(dX2 - dX1, dY2 - dY1);
    t->position = 0;
    // The pitch has to be zero before geo::lineWidth measures, so that the width covers the
    // characters alone. A text 60 wide with five characters over a length of 100 gets (100 - 60) /
    // 4 = 10. A text wider than the distance gets a negative pitch.
    t->pitch2 = 0;
    if (n > 1)
        t->pitch2 = (len - geo::lineWidth(cStr, *t)) / (n - 1);
    else
        t->width2 = geo::halfWidth(cStr.at(0)) ? 2 * len : len;
    Extra& x = e.exMut();
    x.text = cStr;
    x.textAttr = t;
    return addElm(std::move(e));
}

// Common end of the dimension members: they fill x.sc and choose the kind, and this adds the
// points, text and attributes. Definition points go to g, display points to xy2. Both lists may be
// empty here, so minimum counts are the callers' task.
int PwDocument::addDim(Elm&& e, int kind, int nDefCount, const Vd& dx, const Vd& dy, int nDspCount, const Vd& sx,
                       const Vd& sy, const QString& text)
{
    std::vector<double> def, dsp;
    if (!pointsOk(nDefCount, dx, dy, def, 0) || !pointsOk(nDspCount, sx, sy, dsp, 0))
        return 0;
    e.g = std::move(def);
    // Works as textShared_ does: dimensions added in a row share one copy of cur_.dim until
    // dimShared_ is reset.
    if (!dimShared_)
        dimShared_ = std::make_shared<DimAttr>(cur_.dim);
    Extra& x = e.exMut();
    x.kind = kind;
    x.xy2 = std::move(dsp);
    x.text = text;
    x.dimAttr = dimShared_;
    // AddRadDim does not test its centre and radius for infinity or its centre for NaN, and
    // depends on this check.
    if (!geo::allFinite(x.sc))
        return 0;
    return addElm(std::move(e));
}

// The value text of a new dimension by the current dimension settings: rounding (0 half up,
// 1 cut, 2 up) at the decimals, digit grouping (1 ",", 2 a blank before the last three digits),
// trailing zeros after the point dropped, prefix and suffix. The marks are the renderer's.
static QString dimValue(double v, const DimAttr& a)
{
    const int n = std::clamp(a.decimal, 0, 8);
    const double p = std::pow(10.0, n);
    // Rounding works on the magnitude and the sign is put back at the end, so -2.5 and 2.5 round
    // to the same digits.
    const double av = std::fabs(v) * p;
    // A hair of tolerance keeps 2.675-style binary noise from deciding the digit.
    double r = a.rndType == 1 ? std::floor(av + 1e-9) : a.rndType == 2 ? std::ceil(av - 1e-9) : std::floor(av + 0.5 + 1e-9);
    r /= p;
    // Format 'f' writes exactly n decimals with a plain point and no grouping, whatever the
    // locale. The split below relies on that.
    QString t = QString::number(r, 'f', n);
    const int point = t.indexOf(QLatin1Char('.'));
    QString ip = point < 0 ? t : t.left(point);
    const QString fp = point < 0 ? QString() : t.mid(point);
    if ((a.textSepType == 1 || a.textSepType == 2) && ip.size() > 3) {
        if (a.textSepType == 1) {
            // Goes from right to left, so an inserted comma does not shift the places still to
            // come: "1234567" gets one at 4, then at 1, giving "1,234,567".
            for (int i = int(ip.size()) - 3; i > 0; i -= 3)
                ip.insert(i, QLatin1Char(','));
        } else {
            ip.insert(ip.size() - 3, QLatin1Char(' '));
        }
    }
    t = ip + fp;
    // The test for a point protects whole numbers: without it "100" would shrink to "1". "12.500"
    // becomes "12.5", and "12.000" loses its point as well.
    if (a.zeroSup && t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    // A value that rounds to zero gets no sign: -0.004 at two decimals reads 0.00, or 0 with the
    // zeros dropped.
    if (v < 0 && r != 0)
        t.prepend(QLatin1Char('-'));
    return a.beforeStr + t + a.afterStr;
}

int PwDocument::AddLenDim(int nDimType, int nDefCount, const Vd& dDefX, const Vd& dDefY, int nDspCount,
                          const Vd& dDspX, const Vd& dDspY, const QString& cStr)
{
    // Types 11 to 13 are the same three measures as 1 to 3, stored with 10 added to the kind. Type
    // 12 gives base 2 and kind 11. Anything above 13 leaves a base over 3 and is refused.
    const int base = nDimType > 10 ? nDimType - 10 : nDimType;
    if (base < 1 || base > 3 || nDefCount < 2 || nDspCount < 1)
        return 0;
    QString text = cStr;
    if (text.isEmpty() && listOk(nDefCount, {}) == false && dDefX.size() >= 2 && dDefY.size() >= 2) {
        // Only the first two definition points are measured. From (1,1) to (4,5), base 1 gives the
        // horizontal 3, base 2 the vertical 4 and base 3 the direct distance 5.
        const double ddx = std::fabs(dDefX[1] - dDefX[0]), ddy = std::fabs(dDefY[1] - dDefY[0]);
        text = dimValue(base == 1 ? ddx : base == 2 ? ddy : std::hypot(ddx, ddy), cur_.dim);
    }
    Elm e = newElm(kDim);
    return addDim(std::move(e), base - 1 + (nDimType > 10 ? 10 : 0), nDefCount, dDefX, dDefY, nDspCount, dDspX,
                  dDspY, text);
}

// The kinds follow on from those of AddLenDim: base 1 to 3 becomes 3 to 5, or 13 to 15 for the
// types above 10. A text given by the caller is kept as it is; an empty one is replaced by the
// radius, or by the diameter for base 2.
int PwDocument::AddRadDim(int nDimType, double dCx, double dCy, double dR, int nDefCount, const Vd& dDefX,
                          const Vd& dDefY, int nDspCount, const Vd& dDspX, const Vd& dDspY, const QString& cStr)
{
    const int base = nDimType > 10 ? nDimType - 10 : nDimType;
    if (base < 1 || base > 3 || !(dR > 0) || nDefCount < 1)
        return 0;
    Elm e = newElm(kDim);
    e.exMut().sc = {dCx, dCy, dR};
    QString text = cStr;
    if (text.isEmpty())
        text = dimValue(base == 2 ? 2 * dR : dR, cur_.dim);
    return addDim(std::move(e), base + 2 + (nDimType > 10 ? 10 : 0), nDefCount, dDefX, dDefY, nDspCount, dDspX,
                  dDspY, text);
}

int PwDocument::AddAngDim(double dSx, double dSy, double dCx, double dCy, double dEx, double dEy, int nDefCount,
                          const Vd& dDefX, const Vd& dDefY, int nDspCount, const Vd& dDspX, const Vd& dDspY,
                          const QString& cStr)
{
    if (!geo::allFinite({dSx, dSy, dCx, dCy, dEx, dEy}))
        return 0;
    // Both sides of the angle need a length, since angOf would otherwise report 0 for a side that
    // has no direction.
    if (std::hypot(dSx - dCx, dSy - dCy) <= 0 || std::hypot(dEx - dCx, dEy - dCy) <= 0)
        return 0;
    Elm e = newElm(kDim);
    e.exMut().sc = {dSx, dSy, dCx, dCy, dEx, dEy};
    QString text = cStr;
    if (text.isEmpty()) {
        const double a = geo::sweepDeg(angOf(dSx - dCx, dSy - dCy), angOf(dEx - dCx, dEy - dCy));
        text = dimValue(a, cur_.dim) + QStringLiteral("°");
    }
    return addDim(std::move(e), 6, nDefCount, dDefX, dDefY, nDspCount, dDspX, dDspY, text);
}

// Without a text, the value is the distance divided by the root of 2, the leg of a 45 degree
// slope. From (0,0) to (3,3) the distance is 4.243 and the value 3. This kind has no display
// points, hence the empty lists passed to addDim.
int PwDocument::AddFilDim(double dSx, double dSy, double dEx, double dEy, int nDefCount, const Vd& dDefX,
                          const Vd& dDefY, const QString& cStr)
{
    if (!geo::allFinite({dSx, dSy, dEx, dEy}) || nDefCount < 1 || nDefCount > 2)
        return 0;
    Elm e = newElm(kDim);
    e.exMut().sc = {dSx, dSy, dEx, dEy};
    QString text = cStr;
    if (text.isEmpty())
        text = dimValue(std::hypot(dEx - dSx, dEy - dSy) / std::sqrt(2.0), cur_.dim);
    return addDim(std::move(e), 7, nDefCount, dDefX, dDefY, 0, {}, {}, text);
}

void PwDocument::SetHatchInfo(const QString& cPatternFileName, const QString& cPatternName, double dAngle,
                              double dScale)
{
    // Bad values are dropped without a report and the earlier pattern stays current.
    if (!std::isfinite(dAngle) || !std::isfinite(dScale) || dScale <= 0)
        return;
    mutCur().hatch = {cPatternFileName, cPatternName, dAngle, dScale};
}

// Joins the listed elements into one ring for the hatch, paint and hole members. Each element
// contributes only its first flattened path. The ring comes back open, without its first point
// repeated at the end, and with at least three points. Four lines forming a square give eight
// numbers.
bool PwDocument::outlineOf(int nCount, const Vi& nos, std::vector<double>& g) const
{
    if (!listOk(nCount, nos) || nCount < 1)
        return false;
    std::vector<geo::Path> pieces;
    for (int i = 0; i < nCount; ++i) {
        const Elm* e = elm(nos[size_t(i)]);
        if (!e)
            return false;
        std::vector<geo::Path> ps;
        geo::flatten(*e, ps);
        if (!ps.empty())
            pieces.push_back(ps[0]);
    }
    geo::Path loop = geo::chainLoop(pieces);
    g.clear();
    for (const auto& p : loop) {
        // Elements that meet share an end point, which would otherwise stand in the ring twice. A
        // repeat closer than 1e-9 to the last kept point is skipped.
        if (g.size() >= 2 && std::hypot(g[g.size() - 2] - p.x, g.back() - p.y) < 1e-9)
            continue;
        g.push_back(p.x);
        g.push_back(p.y);
    }
    if (g.size() >= 4 && std::hypot(g[0] - g[g.size() - 2], g[1] - g.back()) < 1e-9) {
        g.pop_back();
        g.pop_back();
    }
    return g.size() >= 6;
}

int PwDocument::AddHatchPoly(double dBaseX, double dBaseY, int nCount, const Vd& dPosX, const Vd& dPosY)
{
    Elm e = newElm(kHatch);
    std::vector<double> g;
    if (!std::isfinite(dBaseX) || !std::isfinite(dBaseY) || !pointsOk(nCount, dPosX, dPosY, g, 3))
        return 0;
    e.g = g;
    // Refuses points that enclose nothing, such as three on one line. The absolute value is taken
    // because the sign of the area depends on the direction of the outline.
    if (std::fabs(geo::polyArea([&] {
            geo::Path p;
            for (size_t i = 0; i + 1 < e.g.size(); i += 2)
                p.push_back({e.g[i], e.g[i + 1]});
            return p;
        }())) < 1e-12)
        return 0;
    Extra& x = e.exMut();
    // The pattern settings are copied into the element, so a later SetHatchInfo does not change
    // this hatch.
    x.file = cur_.hatch.file;
    x.name = cur_.hatch.name;
    x.sc = {cur_.hatch.angle, cur_.hatch.scale};
    x.xy2 = {dBaseX, dBaseY};
    return addElm(std::move(e));
}

int PwDocument::AddHatchElm(double dBaseX, double dBaseY, int nCount, const Vi& nElmNo)
{
    std::vector<double> g;
    if (!outlineOf(nCount, nElmNo, g))
        return 0;
    Vd xs, ys;
    for (size_t i = 0; i + 1 < g.size(); i += 2) {
        xs.push_back(g[i]);
        ys.push_back(g[i + 1]);
    }
    const int no = AddHatchPoly(dBaseX, dBaseY, int(xs.size()), xs, ys);
    // The new number is also the index into store_, so the source elements can be noted on the
    // stored record. The outline itself is a copy in g; refs only tells where it came from.
    if (no)
        store_[size_t(no)]->exMut().refs.assign(nElmNo.begin(), nElmNo.begin() + nCount);
    return no;
}

int PwDocument::AddPaintPoly(int nCount, const Vd& dPosX, const Vd& dPosY, int64_t PaintColor)
{
    Elm e = newElm(kPaint);
    std::vector<double> g;
    // The colour has to fit in 24 bits. It is kept in rgb, apart from the line attributes that
    // newElm sets.
    if (PaintColor < 0 || PaintColor > 0xFFFFFF || !pointsOk(nCount, dPosX, dPosY, g, 3))
        return 0;
    e.g = g;
    e.rgb = PaintColor;
    return addElm(std::move(e));
}

int PwDocument::AddPaintElm(int nCount, const Vi& nElmNo, int64_t PaintColor)
{
    std::vector<double> g;
    if (!outlineOf(nCount, nElmNo, g))
        return 0;
    Vd xs, ys;
    for (size_t i = 0; i + 1 < g.size(); i += 2) {
        xs.push_back(g[i]);
        ys.push_back(g[i + 1]);
    }
    const int no = AddPaintPoly(int(xs.size()), xs, ys, PaintColor);
    if (no)
        store_[size_t(no)]->exMut().refs.assign(nElmNo.begin(), nElmNo.begin() + nCount);
    return no;
}

// The corners may be given in any order and are sorted to smallest and largest. The file must
// exist when the picture is added, but only its name is stored, not its contents.
int PwDocument::AddBitmap(double dX1, double dY1, double dX2, double dY2, const QString& cFileName)
{
    if (!geo::allFinite({dX1, dY1, dX2, dY2}) || dX1 == dX2 || dY1 == dY2)
        return 0;
    if (cFileName.isEmpty() || !QFileInfo(cFileName).isFile())
        return 0;
    Elm e = newElm(kBitmap);
    e.g = {std::min(dX1, dX2), std::min(dY1, dY2), std::max(dX1, dX2), std::max(dY1, dY2)};
    e.exMut().name = cFileName;
    return addElm(std::move(e));
}
