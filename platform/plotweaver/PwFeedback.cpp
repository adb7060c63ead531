/*
 * Paints the temporary graphics over a drawing view and answers geometry questions about them: the
 * rubber band that follows the cursor, numbered marks, grab squares and the angle guide. A band
 * takes its shape from rubber_ and the points stored by setFixedPoint; drawRubber offers the kind
 * to three painters in turn and falls back to a plain line. Bands are worked out in drawing units
 * with counter-clockwise degrees, then converted by PwView, while arrowheads, labels and grab
 * squares keep a fixed pixel size. The public drawing methods save the painter's state and restore
 * it.
 */
#include "PwFeedback.h"

#include "PwRenderLineTypes.h"
#include "PwView.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kArrowPx = 10;
constexpr double kArrowHalfPx = 3;

double angDeg(QPointF d) { return qRadiansToDegrees(std::atan2(d.y(), d.x())); }
double norm360(double a)
{
    // fmod keeps the sign of its argument, so -90 stays -90 here and the next line lifts it to
    // 270.
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360 : a;
}
QPointF polar(QPointF c, double r, double deg)
{
    const double a = qDegreesToRadians(deg);
    return c + QPointF(r * std::cos(a), r * std::sin(a));
}
double len(QPointF d) { return std::hypot(d.x(), d.y()); }

// Drawing-unit arc as a pixel polyline; the step follows the on-screen size.
QPolygonF arcPx(const PwView& v, QPointF c, double r, double start, double sweep)
{
    QPolygonF out;
    const double rpx = r * v.pixelsPerUnit();
    // The segment count grows with the root of the pixel radius: a full circle of 100 pixels gets
    // sqrt(100) * 8 = 80 segments, a quarter of it 20. The limits keep tiny arcs at 4 segments and
    // huge ones at 720. A negative sweep runs clockwise.
    int n = int(std::clamp(std::abs(sweep) / 360.0 * std::max(8.0, std::sqrt(std::max(rpx, 0.0)) * 8), 4.0, 720.0));
    for (int i = 0; i <= n; ++i)
        out << v.toPixel(polar(c, r, start + sweep * i / n));
    return out;
}

QPolygonF ellipsePx(const PwView& v, QPointF c, double r1, double r2, double ang, double start, double sweep)
{
    QPolygonF out;
    const double rpx = std::max(r1, r2) * v.pixelsPerUnit();
    int n = int(std::clamp(std::abs(sweep) / 360.0 * std::max(8.0, std::sqrt(std::max(rpx, 0.0)) * 8), 4.0, 720.0));
    const double ca = std::cos(qDegreesToRadians(ang)), sa = std::sin(qDegreesToRadians(ang));
    for (int i = 0; i <= n; ++i) {
        // Start and sweep count the ellipse's parameter, not the direction seen from the centre;
        // the two differ between the axes when r1 and r2 differ. The point is found in the
        // ellipse's own axes first and then turned by ang.
        const double t = qDegreesToRadians(start + sweep * i / n);
        const double x = r1 * std::cos(t), y = r2 * std::sin(t);
        out << v.toPixel(c + QPointF(x * ca - y * sa, x * sa + y * ca));
    }
    return out;
}

// The head lies at tip and points away from the second argument, which gives the direction only.
// When both fall on one spot there is no direction, and nothing is drawn.
void arrowPx(QPainter& p, QPointF tip, QPointF from)
{
    QPointF d = tip - from;
    const double l = len(d);
    if (l < 1e-9)
        return;
    d /= l;
    const QPointF n(-d.y(), d.x());
    const QPointF b = tip - d * kArrowPx;
    QPolygonF tri;
    tri << tip << b + n * kArrowHalfPx << b - n * kArrowHalfPx;
    p.save();
    p.setBrush(p.pen().color());
    p.drawPolygon(tri);
    p.restore();
}

void labelPx(QPainter& p, QPointF at, const QString& text, double angleDeg = 0)
{
    QFont f = p.font();
    f.setPixelSize(12);
    p.save();
    p.setFont(f);
    p.translate(at);
    // Keep band texts readable: never upside down.
    double a = norm360(angleDeg);
    // Texts pointing left are turned half round, so 135 becomes -45. Exactly 90 stays and reads
    // upwards, while 270 becomes 90 and reads the same way.
    if (a > 90 && a <= 270)
        a -= 180;
    // Angles here run counter-clockwise, but QPainter turns clockwise on a window whose y grows
    // downwards, hence the minus sign.
    p.rotate(-a);
    const QFontMetricsF fm(f);
    p.drawText(QPointF(-fm.horizontalAdvance(text) / 2, -3), text);
    p.restore();
}

// A dimension line between two drawing points with extension lines from the measured points.
void dimBand(QPainter& p, const PwView& v, QPointF m1, QPointF m2, QPointF d1, QPointF d2, double value)
{
    // The extension lines join each measured point to its end of the dimension line. The value
    // comes from the caller, since the length shown need not be the distance between m1 and m2.
    p.drawLine(v.toPixel(m1), v.toPixel(d1));
    p.drawLine(v.toPixel(m2), v.toPixel(d2));
    const QPointF a = v.toPixel(d1), b = v.toPixel(d2);
    p.drawLine(a, b);
    arrowPx(p, a, b);
    arrowPx(p, b, a);
    labelPx(p, (a + b) / 2, pwBandValue(value), angDeg(d2 - d1));
}

QPolygonF catmullPx(const PwView& v, const std::vector<QPointF>& pts)
{
    QPolygonF out;
    if (pts.size() < 2) {
        for (auto& q : pts)
            out << v.toPixel(q);
        return out;
    }
    const int n = int(pts.size());
    for (int i = 0; i + 1 < n; ++i) {
        // At both ends the missing neighbour is replaced by the end point itself, so the curve
        // starts and stops exactly on the given points.
        const QPointF p0 = pts[std::max(i - 1, 0)], p1 = pts[i], p2 = pts[i + 1], p3 = pts[std::min(i + 2, n - 1)];
        // Each stretch is sampled from t = 0 up to 15/16; its end is the next stretch's start. The
        // very last point therefore has to be added after the loop.
        for (int s = 0; s < 16; ++s) {
            const double t = s / 16.0, t2 = t * t, t3 = t2 * t;
            const QPointF q = 0.5 * ((2 * p1) + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 +
                                     (-p0 + 3 * p1 - 3 * p2 + p3) * t3);
            out << v.toPixel(q);
        }
    }
    out << v.toPixel(pts.back());
    return out;
}

}  // namespace

bool pwCircle3(QPointF a, QPointF b, QPointF c, QPointF& centre, double& r)
{
    // d is four times the signed area of the triangle, so it nears zero as the points fall into
    // line. For (0,0), (2,0), (0,2) it is 8, and the formulas below give centre (1,1) and radius
    // sqrt(2).
    const double d = 2 * (a.x() * (b.y() - c.y()) + b.x() * (c.y() - a.y()) + c.x() * (a.y() - b.y()));
    const double scale = std::max({len(b - a), len(c - b), len(a - c), 1e-300});
    // The limit grows with the square of the longest side, as an area does, so the test behaves
    // alike for small and large drawings.
    if (std::abs(d) < 1e-12 * scale * scale)
        return false;
    const double a2 = a.x() * a.x() + a.y() * a.y(), b2 = b.x() * b.x() + b.y() * b.y(),
                 c2 = c.x() * c.x() + c.y() * c.y();
    centre = QPointF((a2 * (b.y() - c.y()) + b2 * (c.y() - a.y()) + c2 * (a.y() - b.y())) / d,
                     (a2 * (c.x() - b.x()) + b2 * (a.x() - c.x()) + c2 * (b.x() - a.x())) / d);
    r = len(a - centre);
    // Three equal points pass the test above, because the squared scale underflows to 0 and 0 < 0
    // is false. The division then gives NaN, which is turned down here, with centre and r already
    // overwritten.
    return std::isfinite(r);
}

QString pwBandValue(double v)
{
    QString s = QString::number(v, 'f', 2);
    // Trailing zeros go only while a point is left, so 12.50 becomes 12.5 and 100.00 becomes 100,
    // not 1. A tiny negative value such as -0.001 ends as "-0", which the return turns into "0".
    while (s.contains('.') && (s.endsWith('0') || s.endsWith('.')))
        s.chop(1);
    return s == "-0" ? QStringLiteral("0") : s;
}

void PwFeedback::setFixedPoint(int n, QPointF p)
{
    fixed_[n] = p;
    // This is the number set last, not the highest one: setting point 1 again after point 5 cuts
    // rowPoints() back to a single point, though the others stay stored.
    lastFixed_ = n;
}

std::vector<QPointF> PwFeedback::rowPoints() const
{
    // Fixed points 1 .. the last number set, in order; numbers never set are skipped.
    std::vector<QPointF> out;
    for (auto it = fixed_.lower_bound(1); it != fixed_.end() && it->first <= lastFixed_; ++it)
        out.push_back(it->second);
    return out;
}

QPointF PwFeedback::fixedPoint(int n) const
{
    auto it = fixed_.find(n);
    // A number never set answers the origin, so callers can't tell it from a point really set at
    // (0,0).
    return it == fixed_.end() ? QPointF() : it->second;
}

bool PwFeedback::rubberArcMid(QPointF cursor, QPointF& mid) const
{
    // The centre, start and cursor give the arc, with the cursor setting its direction only. From
    // a start at 0 degrees and a cursor at 90 the middle lies at 45. The sweep rules must match
    // those in drawRoundBand, or the point leaves the arc on screen.
    if (rubber_ == 4) {
        const QPointF c = fixedPoint(1), s = fixedPoint(2);
        const double r = len(s - c);
        if (r <= 0 || len(cursor - c) <= 0)
            return false;
        const double a0 = angDeg(s - c);
        double sweep = norm360(angDeg(cursor - c) - a0);
        if (sweep <= 0)
            sweep = 360;
        mid = polar(c, r, a0 + sweep / 2);
        return true;
    }
    if (rubber_ == 5) {
        const QPointF a = fixedPoint(1), b = fixedPoint(2);
        QPointF c;
        double r;
        if (!pwCircle3(a, b, cursor, c, r))
            return false;
        // The arc runs from the first point through the second to the cursor.
        const double sa = angDeg(a - c), sb = norm360(angDeg(b - c) - sa), se = norm360(angDeg(cursor - c) - sa);
        // Both angles count counter-clockwise from the first point. If the second point comes
        // before the cursor, the arc runs that way; otherwise it runs clockwise. With sb = 200 and
        // se = 90 the sweep is -270, which does pass 200.
        const double sweep = sb < se ? se : se - 360;
        mid = polar(c, r, sa + sweep / 2);
        return true;
    }
    return false;
}

int PwFeedback::addMark(PwMark m)
{
    // The number comes from a running counter and not from the position, so removing a mark leaves
    // the numbers of the others valid.
    m.no = nextMark_++;
    marks_.push_back(std::move(m));
    return marks_.back().no;
}

bool PwFeedback::removeMark(int no)
{
    auto it = std::find_if(marks_.begin(), marks_.end(), [no](const PwMark& m) { return m.no == no; });
    if (it == marks_.end())
        return false;
    marks_.erase(it);
    return true;
}

void PwFeedback::setAngleInfo(QPointF base, double baseAngle, double step)
{
    angleBase_ = base;
    // A value that is not finite is stored as 0, which keeps NaN out of constrain(). A step of 0
    // means that only the base angle's line is allowed.
    angleBaseDeg_ = std::isfinite(baseAngle) ? baseAngle : 0;
    angleStep_ = std::isfinite(step) ? step : 0;
}

void PwFeedback::angleInfo(QPointF& base, double& baseAngle, double& step) const
{
    base = angleBase_;
    baseAngle = angleBaseDeg_;
    step = angleStep_;
}

QPointF PwFeedback::constrain(QPointF p) const
{
    if (!angleMode)
        return p;
    const QPointF d = p - angleBase_;
    if (len(d) < 1e-12)
        return p;
    double ray = angleBaseDeg_;
    const double step = std::abs(angleStep_);
    if (step > 1e-9) {
        // Rounds to the nearest allowed ray. With the base at the origin, base angle 0 and step
        // 45, the point (10,8) lies at about 38.7 degrees, so k is 1 and the ray is 45.
        const double k = std::round((angDeg(d) - angleBaseDeg_) / step);
        ray = angleBaseDeg_ + k * step;
    }
    const QPointF u(std::cos(qDegreesToRadians(ray)), std::sin(qDegreesToRadians(ray)));
    // The point is projected onto the ray, not swung onto it, so (10,8) is held at (9,9). With
    // step 0, t can be negative, and the held point then lies behind the base.
    const double t = d.x() * u.x() + d.y() * u.y();
    return angleBase_ + u * t;
}

int PwFeedback::addGrab(PwGrabSet set)
{
    set.handle = nextGrab_++;
    // The count goes back to 1 and not to 0, because removeGrab() reads handle 0 as all sets.
    if (nextGrab_ > 32000)
        nextGrab_ = 1;
    grabs_.push_back(std::move(set));
    return grabs_.back().handle;
}

bool PwFeedback::removeGrab(int handle)
{
    if (handle == 0) {
        const bool any = !grabs_.empty();
        grabs_.clear();
        return any;
    }
    auto it = std::find_if(grabs_.begin(), grabs_.end(), [handle](const PwGrabSet& g) { return g.handle == handle; });
    if (it == grabs_.end())
        return false;
    grabs_.erase(it);
    return true;
}

PwGrabSet* PwFeedback::grab(int handle)
{
    // The result points into grabs_, so use it only until the next addGrab() or removeGrab().
    for (auto& g : grabs_)
        if (g.handle == handle)
            return &g;
    return nullptr;
}

bool PwFeedback::hitGrab(const PwView& v, QPointF px, int& handle, int& index) const
{
    // The reach is the square's half size plus 2 pixels of slack. handle and index are left alone
    // when nothing is hit.
    double best = kGrabHalfPx + 2;
    bool found = false;
    // Later sets lie on top, so they win a tie.
    for (const auto& g : grabs_) {
        for (int i = 0; i < int(g.points.size()); ++i) {
            const QPointF q = v.toPixel(g.points[i].at);
            // The larger of the two offsets is compared, which makes the hit zone a square like
            // the one drawn.
            const double d = std::max(std::abs(q.x() - px.x()), std::abs(q.y() - px.y()));
            if (d <= best) {
                best = d;
                handle = g.handle;
                index = i;
                found = true;
            }
        }
    }
    return found;
}

// Circles, arcs and the ellipse.
bool PwFeedback::drawRoundBand(QPainter& p, const PwView& v, QPointF cur, const QPen& pen) const
{
    const QPointF f1 = fixedPoint(1), f2 = fixedPoint(2);
    const QPointF P1 = v.toPixel(f1), C = v.toPixel(cur);
    switch (rubber_) {
    case 2: {
        // The round kinds return true even where nothing can be drawn yet, which keeps
        // drawRubber() from adding its plain line. The dotted pen stays set on return, and
        // drawRubber() undoes it.
        const double r = len(cur - f1);
        p.drawPolyline(arcPx(v, f1, r, 0, 360));
        QPen thin = pen;
        thin.setStyle(Qt::DotLine);
        p.setPen(thin);
        p.drawLine(P1, C);
        return true;
    }
    case 4: {
        const double r = len(f2 - f1);
        if (r > 0) {
            const double a0 = angDeg(f2 - f1);
            double sweep = norm360(angDeg(cur - f1) - a0);
            // A cursor in the same direction as the start point means a full circle, not an empty
            // arc.
            if (sweep <= 0)
                sweep = 360;
            p.drawPolyline(arcPx(v, f1, r, a0, sweep));
        }
        QPen thin = pen;
        thin.setStyle(Qt::DotLine);
        p.setPen(thin);
        p.drawLine(P1, C);
        return true;
    }
    case 5: {
        QPointF cc;
        double r;
        // While the three points lie in line there is no circle, and a straight line to the cursor
        // stands in for the arc.
        if (pwCircle3(f1, f2, cur, cc, r)) {
            const double sa = angDeg(f1 - cc), sb = norm360(angDeg(f2 - cc) - sa), se = norm360(angDeg(cur - cc) - sa);
            p.drawPolyline(arcPx(v, cc, r, sa, sb < se ? se : se - 360));
        } else {
            p.drawLine(P1, C);
        }
        return true;
    }
    case 6: {
        const double r1 = len(f2 - f1);
        if (r1 > 0) {
            const QPointF u = (f2 - f1) / r1;
            const QPointF d = cur - f1;
            // The second radius is the cursor's distance from the line of the first axis. With
            // centre (0,0), axis end (10,0) and cursor (3,4) it is 4.
            const double r2 = std::abs(-u.y() * d.x() + u.x() * d.y());
            p.drawPolyline(ellipsePx(v, f1, r1, r2, angDeg(u), 0, 360));
        }
        return true;
    }
    default:
        return false;
    }
}

// Boxes, point rows, curves and polygons.
bool PwFeedback::drawOutlineBand(QPainter& p, const PwView& v, QPointF cur) const
{
    const QPointF f1 = fixedPoint(1), f2 = fixedPoint(2);
    const QPointF P1 = v.toPixel(f1), C = v.toPixel(cur);
    switch (rubber_) {
    case 7:
        // The corners are combined in pixels, so the box follows the window's axes.
        p.drawPolygon(QPolygonF() << P1 << QPointF(C.x(), P1.y()) << C << QPointF(P1.x(), C.y()));
        return true;
    case 8: {
        QPolygonF row;
        for (const QPointF& q : rowPoints())
            row << v.toPixel(q);
        row << C;
        p.drawPolyline(row);
        return true;
    }
    case 33:  // two segments: through fixed point 2 to the cursor
        p.drawPolyline(QPolygonF() << P1 << v.toPixel(f2) << C);
        return true;
    case 27: {
        std::vector<QPointF> pts = rowPoints();
        pts.push_back(cur);
        p.drawPolyline(catmullPx(v, pts));
        return true;
    }
    case 29: {
        const double l = len(f2 - f1);
        if (l > 0) {
            const QPointF n(-(f2 - f1).y() / l, (f2 - f1).x() / l);
            // h is the cursor's signed distance from the side f1-f2, so the rectangle opens
            // towards the side where the cursor is.
            const double h = (cur - f1).x() * n.x() + (cur - f1).y() * n.y();
            p.drawPolygon(QPolygonF() << P1 << v.toPixel(f2) << v.toPixel(f2 + n * h) << v.toPixel(f1 + n * h));
        } else {
            p.drawLine(P1, C);
        }
        return true;
    }
    case 46: case 47: {
        // The number of the last fixed point serves as the corner count too, and that point is the
        // centre: setting point 6 gives a hexagon around it. The centre is looked up by the
        // uncapped number.
        const int n = std::min(lastFixed_, 360);  // more corners than this read as a circle anyway
        const QPointF c = fixedPoint(lastFixed_);
        const double d = len(cur - c);
        if (n >= 3 && d > 0) {
            double r = d, a = angDeg(cur - c);
            if (rubber_ == 46) {
                // Here the cursor marks the middle of a side, so the corners lie further out and
                // half a step round. With n = 4 and d = 10 the corner radius is 14.14 and the turn
                // 45 degrees. Kind 47 has a corner at the cursor itself.
                r = d / std::cos(M_PI / n);
                a += 180.0 / n;
            }
            QPolygonF poly;
            for (int i = 0; i < n; ++i)
                poly << v.toPixel(polar(c, r, a + 360.0 * i / n));
            p.drawPolygon(poly);
        } else {
            p.drawLine(v.toPixel(c), C);
        }
        return true;
    }
    default:
        return false;
    }
}

// Dimensions, radii and diameters, chamfers and angles.
bool PwFeedback::drawDimensionBand(QPainter& p, const PwView& v, QPointF cur) const
{
    const QPointF f1 = fixedPoint(1), f2 = fixedPoint(2), f3 = fixedPoint(3);
    const QPointF P1 = v.toPixel(f1), C = v.toPixel(cur);
    switch (rubber_) {
    case 11:
        // The dimension line lies level at the cursor's height, and only the x distance counts:
        // points (0,0) and (30,40) show 30. Kind 13 does the same upright and shows 40.
        dimBand(p, v, f1, f2, QPointF(f1.x(), cur.y()), QPointF(f2.x(), cur.y()), std::abs(f2.x() - f1.x()));
        return true;
    case 13:
        dimBand(p, v, f1, f2, QPointF(cur.x(), f1.y()), QPointF(cur.x(), f2.y()), std::abs(f2.y() - f1.y()));
        return true;
    case 15: {
        const double l = len(f2 - f1);
        if (l > 0) {
            const QPointF n(-(f2 - f1).y() / l, (f2 - f1).x() / l);
            // off is the cursor's signed distance from the measured line, so the dimension line
            // stays parallel to it and moves across when the cursor does.
            const double off = (cur - f1).x() * n.x() + (cur - f1).y() * n.y();
            dimBand(p, v, f1, f2, f1 + n * off, f2 + n * off, l);
        } else {
            p.drawLine(P1, C);
        }
        return true;
    }
    case 16: case 17: case 18: case 19: {
        const double r = len(f2 - f1);
        // For 17 and 19 a third fixed point holds the direction, and the cursor then moves only
        // the end of the leader. Until that point is set the direction follows the cursor, as in
        // 16 and 18.
        const QPointF toward = (rubber_ == 17 || rubber_ == 19) && lastFixed_ >= 3 ? f3 : cur;
        const double a = len(toward - f1) > 0 ? angDeg(toward - f1) : 0;
        const QPointF e = v.toPixel(polar(f1, r, a));
        if (rubber_ <= 17) {
            p.drawLine(P1, e);
            arrowPx(p, e, P1);
            labelPx(p, (P1 + e) / 2, "R" + pwBandValue(r), a);
        } else {
            const QPointF s = v.toPixel(polar(f1, r, a + 180));
            p.drawLine(s, e);
            arrowPx(p, e, s);
            arrowPx(p, s, e);
            labelPx(p, (P1 + e) / 2, QString::fromUtf8("φ") + pwBandValue(2 * r), a);
        }
        // The leader is left out when the cursor is within a pixel of the arrow's end.
        if (len(cur - polar(f1, r, a)) * v.pixelsPerUnit() > 1)
            p.drawLine(e, C);
        return true;
    }
    case 23: case 24: {
        const QPointF P2 = v.toPixel(f2), m = (P1 + P2) / 2;
        p.drawLine(P1, P2);
        p.drawLine(m, C);
        arrowPx(p, m, C);
        // Dividing by sqrt(2) gives the leg of a chamfer at 45 degrees: from (10,0) to (0,10) the
        // length is 14.14 and the label reads C10.
        labelPx(p, C, "C" + pwBandValue(len(f2 - f1) / std::sqrt(2.0)));
        return true;
    }
    case 25: {
        // Point 2 is the vertex and point 1 lies on the first leg. The second leg follows the
        // cursor until point 3 is set; the cursor's distance from the vertex sets the arc's radius
        // throughout.
        const QPointF vtx = f2, end = lastFixed_ >= 3 ? f3 : cur;
        const double r = len(cur - vtx);
        const double a0 = angDeg(f1 - vtx), sweep = norm360(angDeg(end - vtx) - a0);
        p.drawLine(v.toPixel(vtx), P1);
        p.drawLine(v.toPixel(vtx), v.toPixel(end));
        if (r > 0) {
            const QPolygonF arc = arcPx(v, vtx, r, a0, sweep);
            p.drawPolyline(arc);
            if (arc.size() >= 2) {
                // The neighbouring arc sample gives each head its direction, so the heads follow
                // the arc's ends outwards. The label is turned along the tangent at the arc's
                // middle.
                arrowPx(p, arc.first(), arc[1]);
                arrowPx(p, arc.last(), arc[arc.size() - 2]);
            }
            labelPx(p, v.toPixel(polar(vtx, r, a0 + sweep / 2)), pwBandValue(sweep) + QString::fromUtf8("°"),
                    a0 + sweep / 2 - 90);
        }
        return true;
    }
    default:
        return false;
    }
}

void PwFeedback::drawRubber(QPainter& p, const PwView& v, QPointF cur, const QColor& c) const
{
    if (rubber_ == 0)
        return;
    p.save();
    QPen pen(c, 1);
    // A cosmetic pen keeps its width of one pixel whatever transform the painter carries.
    pen.setCosmetic(true);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // 1, 14 and the kinds that have no look of their own draw a line to the cursor.
    if (!drawRoundBand(p, v, cur, pen) && !drawOutlineBand(p, v, cur) && !drawDimensionBand(p, v, cur))
        p.drawLine(v.toPixel(fixedPoint(1)), v.toPixel(cur));
    p.restore();
}

void PwFeedback::drawMarks(QPainter& p, const PwView& v, const Palette& pal, const LineTypes& lineTypes,
                           double drawScale) const
{
    p.save();
    const QSize ws = v.windowSize();
    PwLineStroker stroker(p, QRectF(-64, -64, ws.width() + 128, ws.height() + 128));
    static const PwLineTypeDef solid;
    for (const PwMark& m : marks_) {
        // Flag 0 means the mark's coordinates are window pixels already; with other flags they are
        // drawing units, so the mark moves and grows with the view.
        const bool pix = m.flag == 0;
        auto P = [&](double x, double y) { return pix ? QPointF(x, y) : v.toPixel(QPointF(x, y)); };
        auto R = [&](double r) { return pix ? r : r * v.pixelsPerUnit(); };
        // Widths from 1 to 12 are taken as pixels; smaller ones become 1 and larger ones 3.
        QPen pen(pal(m.color), std::max(1, m.width > 12 ? 3 : m.width));
        pen.setCapStyle(Qt::FlatCap);
        p.setBrush(Qt::NoBrush);
        const PwLineTypeDef& lt = lineTypes && m.lineType > 0 ? lineTypes(m.lineType) : solid;
        // Pitches are paper millimetres: on the drawing's scale, or about 3.8 pixels each on the window.
        const double mmToPx = pix ? 96.0 / 25.4 : v.pixelsPerUnit() / (drawScale > 0 ? drawScale : 1.0);
        auto stroke = [&](const QPolygonF& poly) { stroker.stroke(poly, lt, mmToPx, pen, pen.color()); };
        // Pixel points of an (elliptic) arc; window-pixel marks have y downwards.
        auto curve = [&](double cx, double cy, double r1, double r2, double ang, double start, double sweep) {
            QPolygonF out;
            const double rpx = std::max(R(r1), R(r2));
            const int n = int(std::clamp(std::abs(sweep) / 360.0 * std::max(16.0, std::sqrt(std::max(rpx, 0.0)) * 6), 4.0, 720.0));
            const double ca = std::cos(qDegreesToRadians(ang)), sa = std::sin(qDegreesToRadians(ang));
            for (int i = 0; i <= n; ++i) {
                const double t = qDegreesToRadians(start + sweep * i / n);
                const double x = r1 * std::cos(t), y = r2 * std::sin(t);
                const double dx = x * ca - y * sa, dy = x * sa + y * ca;
                out << (pix ? QPointF(cx + dx, cy - dy) : v.toPixel(QPointF(cx + dx, cy + dy)));
            }
            return out;
        };
        const auto& g = m.v;
        switch (m.kind) {
        case PwMark::Line:
            // Each kind checks that it has enough values first; a mark with too few is skipped.
            if (g.size() >= 4)
                stroke(QPolygonF() << P(g[0], g[1]) << P(g[2], g[3]));
            break;
        case PwMark::Circle:
            if (g.size() >= 3)
                stroke(curve(g[0], g[1], g[2], g[2], 0, 0, 360));
            break;
        case PwMark::Arc:
            if (g.size() >= 5) {
                double sweep = norm360(g[4] - g[3]);
                if (sweep <= 0)
                    sweep = 360;
                stroke(curve(g[0], g[1], g[2], g[2], 0, g[3], sweep));
            }
            break;
        case PwMark::Ellipse:
        case PwMark::EllipseArc:
            if (g.size() >= 5) {
                double st = 0, sweep = 360;
                // An elliptic arc that lacks its start and end values is drawn as a whole ellipse.
                if (m.kind == PwMark::EllipseArc && g.size() >= 7) {
                    st = g[5];
                    sweep = norm360(g[6] - g[5]);
                    if (sweep <= 0)
                        sweep = 360;
                }
                stroke(curve(g[0], g[1], g[2], g[3], g[4], st, sweep));
            }
            break;
        case PwMark::Paint: {
            QPolygonF poly;
            for (const QPointF& q : m.poly)
                poly << P(q.x(), q.y());
            p.setPen(Qt::NoPen);
            // The mask keeps the 24 colour bits and drops whatever the number holds above them.
            p.setBrush(QColor::fromRgb(m.rgb & 0xFFFFFF));
            p.drawPolygon(poly);
            break;
        }
        case PwMark::Text:
            if (g.size() >= 5) {
                const double h = std::max(1.0, R(g[2]));
                QFont f(m.font.isEmpty() ? QStringLiteral("IPAGothic") : m.font);
                f.setPixelSize(std::max(1, int(std::lround(h))));
                const QFontMetricsF fm(f);
                const double w = fm.horizontalAdvance(m.text);
                // pos counts nine anchors, left to right and then bottom to top. With pos 7 the
                // column is 1 and the row 2, so the text is centred and hangs below its point.
                const int col = m.pos % 3, row = m.pos / 3;
                const double dx = col == 0 ? 0 : col == 1 ? -w / 2 : -w;
                const double dy = row == 0 ? 0 : row == 1 ? h / 2 : h;
                p.save();
                p.setFont(f);
                p.translate(P(g[0], g[1]));
                p.rotate(-g[4]);
                // The width is a character's: full-width glyphs are as wide as they are high.
                if (g[3] > 0 && g[2] > 0)
                    p.scale(g[3] / g[2], 1.0);
                p.drawText(QPointF(dx, dy - fm.descent() * (row == 0 ? 1 : 0)), m.text);
                p.restore();
            }
            break;
        }
    }
    p.restore();
}

void PwFeedback::drawGrabs(QPainter& p, const PwView& v, const QColor& c, int activeHandle, int activeIndex) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const auto& g : grabs_) {
        for (int i = 0; i < int(g.points.size()); ++i) {
            // Sets are painted in list order, so later squares cover earlier ones, in step with
            // hitGrab().
            const QPointF q = v.toPixel(g.points[i].at);
            const QRectF box(q.x() - kGrabHalfPx, q.y() - kGrabHalfPx, 2 * kGrabHalfPx, 2 * kGrabHalfPx);
            const bool active = g.handle == activeHandle && i == activeIndex;
            p.setPen(QPen(Qt::white, 1));
            p.setBrush(active ? QColor(255, 64, 32) : c);
            p.drawRect(box);
        }
    }
    p.restore();
}

void PwFeedback::drawAngleGuide(QPainter& p, const PwView& v, QPointF cursor, const QColor& c) const
{
    if (!angleMode)
        return;
    const QPointF held = constrain(cursor);
    const QPointF d = held - angleBase_;
    // Without a distance from the base the ray has no direction, and the division below would
    // fail.
    if (len(d) < 1e-12)
        return;
    // A thin dotted ray across the window through the held point.
    const double reach = (v.windowSize().width() + v.windowSize().height()) / v.pixelsPerUnit();
    const QPointF u = d / len(d);
    QPen pen(c, 1, Qt::DotLine);
    pen.setCosmetic(true);
    p.save();
    p.setPen(pen);
    p.drawLine(v.toPixel(angleBase_), v.toPixel(angleBase_ + u * reach));
    p.restore();
}
