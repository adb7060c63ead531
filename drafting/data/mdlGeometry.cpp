/*
 * Plane geometry on plain coordinates, plus a few calls that query or move elements of a document.
 * Directions come from VectAngle as degrees from 0 up to 360, turns from TwoVectAngle as signed
 * degrees, and the arc, offset and line-angle functions build on these two. The functions taking a
 * document fall back to the active one, fetch coordinates or intersection points from it and leave
 * the arithmetic to the coordinate functions. No state is kept between calls. Bad input is mostly
 * reported as false, 0 or -1, whereas ArcCos throws.
 */
#include "mdlGeometry.h"

#include "plotweaver/PwDocument.h"
#include "core/mdlGlobal.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mdlGeometry {

namespace {

// The active document can itself be null, so callers test the result before using it.
PwDocument* use(PwDocument* pw) { return pw ? pw : mdlGlobal::ActiveDocument(); }

double dist(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// Foot of P on segment A-B; 0 when it lies on the segment (ends included), 1 beyond, -1 for
// a degenerate segment.
int footOn(double ax, double ay, double bx, double by, double px, double py, double& fx, double& fy)
{
    const double dx = bx - ax, dy = by - ay;
    const double l2 = dx * dx + dy * dy;
    if (l2 <= 0) {
        fx = ax;
        fy = ay;
        return -1;
    }
    // Position of the foot as a fraction of A-B: 0 at A, 1 at B. For A (0,0), B (10,0), P (4,3) it
    // is 40/100 = 0.4, so the foot is (4,0).
    const double t = ((px - ax) * dx + (py - ay) * dy) / l2;
    fx = ax + t * dx;
    fy = ay + t * dy;
    return (t >= -1e-12 && t <= 1 + 1e-12) ? 0 : 1;
}

// Intersection of the infinite lines through two segments; real when it lies on both.
bool lineCross(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy, double& x,
               double& y, bool& real)
{
    const double rX = bx - ax, rY = by - ay, sX = dx - cx, sY = dy - cy;
    const double den = rX * sY - rY * sX;
    const double scale = std::hypot(rX, rY) * std::hypot(sX, sY);
    // den is the product of both lengths and the sine of the angle between the lines. Scaling the
    // limit by the lengths makes this a test of the angle alone; a zero-length segment is refused
    // here too, before the division.
    if (scale <= 0 || std::fabs(den) <= 1e-12 * scale)
        return false;
    const double t = ((cx - ax) * sY - (cy - ay) * sX) / den;
    const double u = ((cx - ax) * rY - (cy - ay) * rX) / den;
    x = ax + t * rX;
    y = ay + t * rY;
    const double eps = 1e-9;
    real = t >= -eps && t <= 1 + eps && u >= -eps && u <= 1 + eps;
    return true;
}

}  // namespace

double VectAngle(double dx, double dy)
{
    if (dx == 0 && dy == 0)
        return 0;
    double a = std::atan2(dy, dx) * 180.0 / M_PI;
    if (a < 0)
        a += 360;
    // A tiny negative angle plus 360 can round to exactly 360; this keeps the result below it.
    if (a >= 360)
        a -= 360;
    return a;
}

double TwoVectAngle(double x1, double y1, double x2, double y2)
{
    if ((x1 == 0 && y1 == 0) || (x2 == 0 && y2 == 0))
        return 0;
    // The raw difference can jump by a full turn where atan2 wraps. From 170 to -170 degrees it is
    // -340, which the loops bring to 20. The result lies above -180 and up to 180, positive for a
    // counterclockwise turn.
    double a = (std::atan2(y2, x2) - std::atan2(y1, x1)) * 180.0 / M_PI;
    while (a <= -180)
        a += 360;
    while (a > 180)
        a -= 360;
    return a;
}

void SwapValues(double& a, double& b) { std::swap(a, b); }

double DegToRad(double degrees) { return degrees * Pi / 180; }

bool IsRightOfLine(double px, double py, double ax, double ay, double bx, double by)
{
    // Sign of the cross product, with Y pointing up. For A (0,0), B (10,0), P (5,-1) it is 10, so
    // P is on the right. A point on the line, or A equal to B, gives false.
    return (px - ax) * (by - ay) - (py - ay) * (bx - ax) > 0;
}

bool IsAheadOnLine(double px, double py, double ax, double ay, double bx, double by)
{
    // Compares P with the perpendicular through A only: a point beyond B still counts as ahead, a
    // point level with A does not.
    return (px - ax) * (bx - ax) + (py - ay) * (by - ay) > 0;
}

bool ReverseRealArray(short count, const Vd& source, Vd& out)
{
    if (count < 0 || size_t(count) > source.size())
        return false;
    // out gets one element more than count, left at 0: {1,2,3} becomes {3,2,1,0}. It is
    // overwritten before source is read, so the two must be different vectors.
    out.assign(size_t(count) + 1, 0.0);
    for (int i = 0; i < count; ++i)
        out[size_t(count - 1 - i)] = source[size_t(i)];
    return true;
}

double GetLineAngle(double x1, double y1, double x2, double y2)
{
    double a = VectAngle(x2 - x1, y2 - y1);
    if (a > 360)
        a -= 360;
    return a;
}

// Both arguments are changed: they come back normalised to one turn.
bool IsAngleParallel(double& a, double& b)
{
    auto norm = [](double& v) {
        // Adding or subtracting 360 leaves an infinite value infinite, so the loops below would
        // never end.
        if (!std::isfinite(v))
            return;
        while (v <= -0.000001)
            v += 360;
        while (v >= 359.999999)
            v -= 360;
    };
    norm(a);
    norm(b);
    // Accepts equal as well as opposite directions: 10 and 190.1 pass the second test with a
    // difference of 0.1.
    return std::fabs(a - b) < 0.25 || std::fabs(a + 180 - b) < 0.25 || std::fabs(a - (b + 180)) < 0.25;
}

double GetArcLengthFromPoints(const Vd& centre, const Vd& start, const Vd& end)
{
    if (centre.size() < 2 || start.size() < 2 || end.size() < 2)
        return 0;
    const double r = dist(centre[0], centre[1], start[0], start[1]);
    if (!(r > 0))
        return 0;
    // The radius comes from the start point; the end point only supplies a direction. As the turn
    // never exceeds 180 degrees, the shorter of the two possible arcs is measured, whichever way
    // it runs.
    const double sweep = TwoVectAngle(start[0] - centre[0], start[1] - centre[1], end[0] - centre[0], end[1] - centre[1]);
    return std::fabs(sweep / 360 * 2 * Pi * r);
}

bool IsSameSegment(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    // The tolerance applies to each coordinate separately, and the segments may run in opposite
    // directions.
    auto near = [](double a, double b) { return std::fabs(a - b) < 0.001; };
    if (near(x1, x3) && near(y1, y3) && near(x2, x4) && near(y2, y4))
        return true;
    return near(x1, x4) && near(y1, y4) && near(x2, x3) && near(y2, y3);
}

bool GetIntersection(int kind1, const Vd& data1, int kind2, const Vd& data2, double& x, double& y, short extension,
                     PwDocument* pw)
{
    PwDocument* d = use(pw);
    if (!d)
        return false;
    int n1 = 0, n2 = 0;
    Vd x1(1), y1(1), x2(1), y2(1);
    const bool ok = d->GetIntersectPoint2(kind1, data1, kind2, data2, n1, 1, x1, y1, n2, 1, x2, y2);
    // With extension set, even a failed call goes on to the point counts below; without it, a
    // point in the first list is required.
    if (!((ok && n1 > 0) || extension != 0))
        return false;
    if (n1 > 0) {
        x = x1[0];
        y = y1[0];
        return true;
    }
    // The second list is a fallback, used only when the first is empty. x and y stay untouched
    // when false is returned.
    if (n2 > 0 && extension != 0) {
        x = x2[0];
        y = y2[0];
        return true;
    }
    return false;
}

bool FindSegmentTouch(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      double& x, double& y)
{
    // Ends are compared with ends first, then ends with the inside of the other segment. Two
    // segments that merely cross in their middles do not touch in this sense. The point returned
    // is always an existing end, not the computed foot.
    const double a[2][2] = {{x1, y1}, {x2, y2}};
    const double b[2][2] = {{x3, y3}, {x4, y4}};
    for (const auto& p : a)
        for (const auto& q : b)
            if (dist(p[0], p[1], q[0], q[1]) < 0.01) {
                x = p[0];
                y = p[1];
                return true;
            }
    double fx = 0, fy = 0;
    // A segment no longer than 0.1 is matched by its ends alone.
    if (dist(x3, y3, x4, y4) > 0.1)
        for (const auto& p : a)
            if (footOn(x3, y3, x4, y4, p[0], p[1], fx, fy) == 0 && dist(fx, fy, p[0], p[1]) < 0.01) {
                x = p[0];
                y = p[1];
                return true;
            }
    if (dist(x1, y1, x2, y2) > 0.1)
        for (const auto& q : b)
            if (footOn(x1, y1, x2, y2, q[0], q[1], fx, fy) == 0 && dist(fx, fy, q[0], q[1]) < 0.01) {
                x = q[0];
                y = q[1];
                return true;
            }
    return false;
}

bool OffsetPolylinePoints(short closed, double distance, short count, const Vd& x, const Vd& y, short& outCount,
                          Vd& outX, Vd& outY)
{
    // Stays 0 until every corner has been found, so a failed call leaves a zero count even though
    // the output arrays may be partly filled.
    outCount = 0;
    if (count < 0 || size_t(count) > x.size() || size_t(count) > y.size() || !std::isfinite(distance))
        return false;
    outX.assign(size_t(count) + 1, 0.0);
    outY.assign(size_t(count) + 1, 0.0);
    // Directions within 0.01 degrees of the X axis are treated as exactly 0, so the offset vector
    // of nearly axis-parallel segments carries no small stray component.
    auto snapAngle = [](double a) {
        if (std::fabs(a) < 0.01 || std::fabs(a - 360) < 0.01)
            return 0.0;
        return a;
    };
    // The offset segments, start and end of each.
    Vd sx(size_t(count) + 1), sy(size_t(count) + 1), ex(size_t(count) + 1), ey(size_t(count) + 1);
    // Corner where the offset lines of segments a and b meet, extended if necessary, so outer
    // corners work like inner ones. Parallel or zero-length segments have no such point, which
    // makes the whole offset fail.
    auto cornerOf = [&](int a, int b, double& px, double& py) {
        bool real = false;
        return lineCross(sx[size_t(a)], sy[size_t(a)], ex[size_t(a)], ey[size_t(a)], sx[size_t(b)], sy[size_t(b)],
                         ex[size_t(b)], ey[size_t(b)], px, py, real);
    };
    // Segment i runs from point i-1 to point i; index 0 of the segment arrays is unused. For
    // (0,0), (10,0), (10,10) and distance 1 the offset lines are y = 1 and x = 9, giving (0,1),
    // (9,1), (9,10).
    for (int i = 1; i < count; ++i) {
        const double dirA = snapAngle(VectAngle(x[size_t(i)] - x[size_t(i - 1)], y[size_t(i)] - y[size_t(i - 1)]));
        // The normal points left of the direction of travel, so a positive distance shifts left
        // and a negative one right.
        double normal = dirA + 90;
        if (normal >= 360)
            normal -= 360;
        normal = snapAngle(normal);
        const double r = DegToRad(normal);
        const double ox = distance * std::cos(r), oy = distance * std::sin(r);
        sx[size_t(i)] = x[size_t(i - 1)] + ox;
        sy[size_t(i)] = y[size_t(i - 1)] + oy;
        ex[size_t(i)] = x[size_t(i)] + ox;
        ey[size_t(i)] = y[size_t(i)] + oy;
        if (i == 1) {
            outX[0] = sx[1];
            outY[0] = sy[1];
        }
        // Provisional: the next pass replaces this end with the corner. Only the last point of an
        // open polyline keeps it.
        outX[size_t(i)] = ex[size_t(i)];
        outY[size_t(i)] = ey[size_t(i)];
        if (i >= 2) {
            double px = 0, py = 0;
            if (!cornerOf(i - 1, i, px, py))
                return false;
            outX[size_t(i - 1)] = px;
            outY[size_t(i - 1)] = py;
        }
        // A closed polyline must repeat its first point as its last. The corner between the last
        // and the first segment then goes to both ends, so the result is closed as well.
        if (closed == -1 && i == count - 1) {
            double px = 0, py = 0;
            if (!cornerOf(1, i, px, py))
                return false;
            outX[0] = px;
            outY[0] = py;
            outX[size_t(i)] = px;
            outY[size_t(i)] = py;
        }
    }
    outCount = count;
    return true;
}

int MoveSingleElement(int elmNo, double baseX, double baseY, double angle, double scale, short flip, double targetX,
                      double targetY, PwDocument* pw)
{
    PwDocument* d = use(pw);
    if (!d)
        return 0;
    int result = 0;
    // There is no return between here and PopAttr, so a failed move also pops what was pushed.
    d->PushAttr();
    d->SetElmAttr(elmNo);
    if (d->EditMove(1, {elmNo}, baseX, baseY, angle, scale, flip != 0, targetX, targetY)) {
        std::vector<int> groups, numbers;
        // The first call only yields the count; the vectors are then sized to it and filled by the
        // second. The first number is returned, or 0 if the move or either query gave nothing.
        const int n = d->GetUpdatedElmNo(0, groups, numbers);
        if (n > 0) {
            groups.assign(size_t(n), 0);
            numbers.assign(size_t(n), 0);
            if (d->GetUpdatedElmNo(n, groups, numbers) == 1 && !numbers.empty())
                result = numbers[0];
        }
    }
    d->PopAttr();
    return result;
}

double DotProduct3(const Vd& a, const Vd& b)
{
    // Too short a vector gives 0, the same answer as for perpendicular vectors.
    if (a.size() < 3 || b.size() < 3)
        return 0;
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double RoundHalfAway(double value, short digits)
{
    const double p = std::pow(10.0, digits);
    // Each sign needs its own formula to round halves away from zero: with digits 0, 2.5 gives
    // floor(3.0) = 3 and -2.5 gives trunc(-3.0) = -3.
    if (value > 0)
        return std::floor(value * p + 0.5) / p;
    return std::trunc(value * p - 0.5) / p;
}

double ArcCos(double x)
{
    // -1 and 1 are refused along with values outside them, because the root used as divisor is
    // zero there. The negated test also catches NaN. The result is in radians.
    if (!(x > -1 && x < 1))
        throw std::domain_error("ArcCos");
    return std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0);
}

int GetTurnSign(double ax, double ay, double bx, double by, double cx, double cy)
{
    const double lu = dist(ax, ay, bx, by), lv = dist(ax, ay, cx, cy);
    if (!(lu > 0) || !(lv > 0))
        return 0;
    const double ux = (bx - ax) / lu, uy = (by - ay) / lu, vx = (cx - ax) / lv, vy = (cy - ay) / lv;
    const double c = ux * vy - vx * uy;
    if (!std::isfinite(c))
        return 0;
    // c is the sine of the turn at A from B to C, so rounding yields -1, 0 or 1. Turns under 30
    // degrees or over 150 count as straight: 20 degrees gives 0.34 and thus 0, 45 degrees gives
    // 0.71 and thus 1.
    return int(std::nearbyint(c));
}

// Sorts positions and leaves the values where they are: -1 ascending, 0 descending, any other
// order keeps 0, 1, 2 and so on. {30,10,20} ascending gives {1,2,0}. Equal values may change their
// relative order: {2,2,1} gives {2,1,0}.
bool SortIndexByValue(short order, const Vd& values, short count, std::vector<int>& index)
{
    if (count < 0 || size_t(count) > values.size())
        return false;
    index.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        index[size_t(i)] = i;
    if (order != -1 && order != 0)
        return true;
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j) {
            // Read afresh on each pass, since a swap changes the entry at i.
            const double a = values[size_t(index[size_t(i)])], b = values[size_t(index[size_t(j)])];
            if (order == -1 ? a > b : a < b)
                std::swap(index[size_t(i)], index[size_t(j)]);
        }
    return true;
}

bool GetArcPointAtLength(const Vd& centre, const Vd& start, const Vd& end, short fromStart, double length, double& x,
                         double& y)
{
    if (centre.size() < 2 || start.size() < 2 || end.size() < 2)
        return false;
    const double r = dist(centre[0], centre[1], start[0], start[1]);
    if (!(r > 0) || !std::isfinite(length))
        return false;
    const Vd& from = fromStart ? start : end;
    double a = VectAngle(from[0] - centre[0], from[1] - centre[1]);
    // Length divided by the arc length of one degree. The point moves clockwise from the start or
    // counterclockwise from the end, so the arc is taken to run clockwise from start to end. With
    // centre (0,0), start (0,10) and length 15.708 the step is 90 degrees and the point (10,0).
    // The length is not limited to the arc.
    const double step = length / (2 * Pi * r / 360);
    a = fromStart ? a - step : a + step;
    const double rad = a * M_PI / 180;
    x = centre[0] + r * std::cos(rad);
    y = centre[1] + r * std::sin(rad);
    return true;
}

int GetSegmentRelation(const Vd& x1, const Vd& y1, const Vd& x2, const Vd& y2)
{
    if (x1.size() < 2 || y1.size() < 2 || x2.size() < 2 || y2.size() < 2)
        return -1;
    const double l1 = dist(x1[0], y1[0], x1[1], y1[1]), l2 = dist(x2[0], y2[0], x2[1], y2[1]);
    if (!(l1 > 0) || !(l2 > 0))
        return -1;
    // Absolute cosine of the angle between the segments, so their direction does not matter. Above
    // 0.9, within about 25 degrees, they count as parallel (0); below 0.1, beyond about 84
    // degrees, as perpendicular (1); 45 degrees gives -1.
    const double c = std::fabs(((x1[1] - x1[0]) * (x2[1] - x2[0]) + (y1[1] - y1[0]) * (y2[1] - y2[0])) / (l1 * l2));
    if (std::fabs(c - 1) < 0.1)
        return 0;
    if (c < 0.1)
        return 1;
    return -1;
}

int GetLineRelation(int elm1, int elm2, PwDocument* pw)
{
    PwDocument* d = use(pw);
    if (!d)
        return -1;
    PwElement a = d->ElementByNo(elm1), b = d->ElementByNo(elm2);
    // An element of another type yields -1, which callers cannot tell from two oblique lines.
    if (a.Type() != 2 || b.Type() != 2)
        return -1;
    Vd x1(2), y1(2), x2(2), y2(2);
    if (!a.GetLineData(x1[0], y1[0], x1[1], y1[1]) || !b.GetLineData(x2[0], y2[0], x2[1], y2[1]))
        return -1;
    return GetSegmentRelation(x1, y1, x2, y2);
}

double GetVectorAngleAt(double ax, double ay, double bx, double by, double cx, double cy)
{
    double a = TwoVectAngle(bx - ax, by - ay, cx - ax, cy - ay);
    if (a > 360)
        a -= 360;
    return a;
}

double GetLineCrossAngle(int elm1, int elm2, PwDocument* pw)
{
    PwDocument* d = use(pw);
    if (!d)
        return 0;
    double ax1, ay1, ax2, ay2, bx1, by1, bx2, by2;
    if (!d->ElementByNo(elm1).GetLineData(ax1, ay1, ax2, ay2) || !d->ElementByNo(elm2).GetLineData(bx1, by1, bx2, by2))
        return 0;
    int n1 = 0, n2 = 0;
    Vd rx(1), ry(1), exX(1), exY(1);
    if (!d->GetIntersectPoint(elm1, elm2, n1, 1, rx, ry, n2, 1, exX, exY))
        return 0;
    double px, py;
    if (n1 > 0) {
        px = rx[0];
        py = ry[0];
    } else if (n2 > 0) {
        px = exX[0];
        py = exY[0];
    } else {
        return 0;
    }
    // The far end gives each line its direction, because the near end may coincide with the
    // crossing point and leave a zero vector. On a tie the start point is taken.
    auto farEnd = [&](double sx, double sy, double ex, double ey, double& fx, double& fy) {
        if (dist(px, py, ex, ey) > dist(px, py, sx, sy)) {
            fx = ex;
            fy = ey;
        } else {
            fx = sx;
            fy = sy;
        }
    };
    double f1x, f1y, f2x, f2y;
    farEnd(ax1, ay1, ax2, ay2, f1x, f1y);
    farEnd(bx1, by1, bx2, by2, f2x, f2y);
    // The angle is signed, so swapping the elements reverses its sign unless it is 180. The 0
    // returned on failure equals that of two lines pointing the same way.
    return GetVectorAngleAt(px, py, f1x, f1y, f2x, f2y);
}

}  // namespace mdlGeometry
