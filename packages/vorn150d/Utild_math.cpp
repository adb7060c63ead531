// Rounding, angle, colour and curve helpers of Utild.
#include "Utild.h"

#include <QBrush>
#include <QColor>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace Utild {

namespace {

double pow10i(int n)   // 10^n by repeated multiplication, exact for the unit sizes in use
{
    double p = 1.0;
    for (int i = 0; i < std::abs(n); ++i)
        p *= 10.0;
    return n < 0 ? 1.0 / p : p;
}

// Scale by 10^-n, and back. Dividing by an inexact 10^-n would add noise for n > 0, so the
// way back multiplies by 10^n instead.
double scaleUp(double v, int n)
{
    // n is the power of ten to round to: n = 2 means hundreds, n = -2 two decimals, so 1.234
    // becomes 123.4. Either way the power passed on is 1 or larger and thus a whole number.
    return n > 0 ? v / pow10i(n) : v * pow10i(-n);
}

double scaleDown(double v, int n)
{
    return n > 0 ? v * pow10i(n) : v / pow10i(-n);
}

double halfAway(double v)
{
    // Halves go away from zero on both sides: 2.5 gives 3 and -2.5 gives -3.
    return v >= 0 ? std::trunc(v + 0.5) : std::trunc(v - 0.5);
}

} // namespace

double d_tround(d_troundtype mode, double x, int n)
{
    // A lower bound above the upper one (1 > 0) means "no bounds".
    return d_tround(mode, x, n, 1.0, 0.0);
}

// Rounds x to a multiple of 10^n in the chosen mode, then limits it to [a, b]. An unknown mode
// skips the rounding but not the limits.
double d_tround(d_troundtype mode, double x, int n, double a, double b)
{
    double result = x;
    if (mode == troundMid || mode == troundDown || mode == troundUp || mode == troundMidMid) {
        // Snapping to 1/10000 of the unit removes binary noise first. 0.29 at n = -2 scales to
        // 28.999999999999996, which floor would turn into 28; snapped, it is 29 and stays 0.29.
        const double scaled = std::nearbyint(scaleUp(x, n) * 10000.0);
        // Converting a NaN, an infinity or a value beyond 64 bits to an integer is undefined, so x
        // leaves here as it came, without the bounds.
        if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.0e18)
            return x;   // beyond 64 bits there is no noise left to remove
        const auto f = static_cast<std::int64_t>(scaled);
        const double v = double(f) / 10000.0;
        switch (mode) {
        case troundMid:
            result = scaleDown(halfAway(v), n);
            break;
        // Down and up follow the number line, not the distance from zero: -1.2 goes down to -2 and
        // up to -1.
        case troundDown:
            result = scaleDown(std::floor(v), n);
            break;
        case troundUp:
            result = scaleDown(std::ceil(v), n);
            break;
        case troundMidMid: {
            // Rounds to half units, with limits at .3 and .8: 1.4 gives hi = 2 and lo = 1, so 1.5,
            // while 1.2 gives 1 and 1.8 gives 2. Integer division cuts toward zero, hence the
            // mirrored offsets for negative x.
            const std::int64_t hi = x >= 0 ? (f + 7000) / 10000 : (f - 7000) / 10000;
            const std::int64_t lo = x >= 0 ? (f + 2000) / 10000 : (f - 2000) / 10000;
            result = scaleDown(double(hi + lo) / 2.0, n);
            break;
        }
        default:
            break;
        }
    }
    if (a > b)
        return result;
    // Bounds given: keep the result within [a, b].
    if (result < a)
        result = a;
    if (result > b)
        result = b;
    return result;
}

// The same half-unit rounding as troundMidMid, but in plain doubles and without noise removal, so
// values right at .3 or .8 can fall to either side.
double d_mround(double x, int n)
{
    const double c = scaleUp(x, n);
    const double r = c >= 0 ? (std::trunc(c + 0.7) + std::trunc(c + 0.2)) * 0.5
                            : (std::trunc(c - 0.7) + std::trunc(c - 0.2)) * 0.5;
    return scaleDown(r, n);
}

// Rounds without the noise removal of d_tround: 1.005 at n = -2 scales to just under 100.5 and
// gives 1, where troundMid gives 1.01.
double d_round2(double x, int n)
{
    return scaleDown(halfAway(scaleUp(x, n)), n);
}

std::int32_t d_roundi(double x)
{
    const double r = d_round2(x, 0);
    // Written as a negated test so that NaN, for which every comparison is false, also ends here.
    // Out-of-range values stop at the limits because casting them would be undefined.
    if (!(r >= double(std::numeric_limits<std::int32_t>::min())))
        return std::numeric_limits<std::int32_t>::min();
    if (r > double(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return std::int32_t(r);
}

int ditrim(int v, int low, int high)
{
    if (v < low)
        v = low;
    // Tested last, so high wins if the limits are given the wrong way round.
    if (v > high)
        v = high;
    return v;
}

std::int8_t d_sgn(float x)
{
    return x > 0 ? 1 : (x < 0 ? -1 : 0);
}

double d_fmod(double x, double y)
{
    // Without a positive divisor the subtraction would never end.
    if (!(y > 0) || !std::isfinite(x) || x <= y)
        return x;
    const double r = std::fmod(x, y);
    // The result lies in (0, y]: an exact multiple gives y rather than 0, so 720 with 360 is 360.
    // Values not above y, negative ones included, have already been returned unchanged.
    return r == 0.0 ? y : r;
}

// Difference in degrees, taken the short way round: 350 and 10 give 340, then -20. A single turn
// is corrected, which is enough for angles within 0 to 360.
double d_anglediff(double a, double b)
{
    double d = a - b;
    if (d > 180)
        d -= 360;
    if (d < -180)
        d += 360;
    return d;
}

Trgb color2rgb(int r, int g, int b)
{
    // Values outside 0 to 255 wrap instead of being limited: 256 becomes 0.
    return Trgb{std::uint8_t(r & 0xFF), std::uint8_t(g & 0xFF), std::uint8_t(b & 0xFF)};
}

// Red is the lowest byte, then green and blue; bits above the 24th are ignored, so they do not
// survive a trip through rgb2color.
void color2rgb(Trgb& out, TColor c)
{
    out.r = std::uint8_t(c & 0xFF);
    out.g = std::uint8_t((c >> 8) & 0xFF);
    out.b = std::uint8_t((c >> 16) & 0xFF);
}

TColor rgb2color(const Trgb& c)
{
    return TColor(c.r) + TColor(c.g) * 256u + TColor(c.b) * 65536u;
}

namespace {

// Applies op to each channel. The channels arrive as int, so a sum up to 510 is still intact when
// op limits it; op must return 0 to 255.
template <class Op>
TColor perChannel(TColor c1, TColor c2, Op op)
{
    Trgb a, b;
    color2rgb(a, c1);
    color2rgb(b, c2);
    Trgb r{std::uint8_t(op(a.r, b.r)), std::uint8_t(op(a.g, b.g)), std::uint8_t(op(a.b, b.b))};
    return rgb2color(r);
}

} // namespace

TColor coloradd(TColor c1, TColor c2)
{
    return perChannel(c1, c2, [](int a, int b) { return std::min(a + b, 255); });
}

TColor colormid(TColor c1, TColor c2)
{
    return perChannel(c1, c2, [](int a, int b) { return (a + b) / 2; });
}

TColor colorsub(TColor c1, TColor c2)
{
    return perChannel(c1, c2, [](int a, int b) { return std::max(a - b, 0); });
}

QPen dcreatepen(int width, int style, TColor colour)
{
    Trgb c;
    color2rgb(c, colour);
    Qt::PenStyle ps = Qt::SolidLine;
    switch (style) {
    case 1: ps = Qt::DashLine; break;
    case 2: ps = Qt::DotLine; break;
    case 3: ps = Qt::DashDotLine; break;
    case 4: ps = Qt::DashDotDotLine; break;
    case 5: ps = Qt::NoPen; break;
    default: ps = Qt::SolidLine; break;
    }
    QPen pen(QBrush(QColor(c.r, c.g, c.b), Qt::SolidPattern), width, ps, Qt::SquareCap, Qt::BevelJoin);
    // A non-cosmetic pen lets the line width scale with the painter's transformation.
    pen.setCosmetic(false);
    return pen;
}

// Replaces points with 3k + 1 Bezier points for an elliptical arc; neighbouring segments share an
// end point. Angles are in radians. The arc is built on the unit circle from angle 0, then turned,
// stretched and moved into place.
bool d_draw_ellipse2beze(TDPointArray& points, double cx, double cy, double rx, double ry,
                         double rot, double start, double end, int count)
{
    constexpr double pi = std::numbers::pi;
    // Equal angles mean the full ellipse. An end before the start runs on through zero: from 3π/2
    // to π/2 the sweep is 2π - π = π.
    double w = start != end ? std::fabs(end - start) : 2 * pi;
    if (end < start)
        w = 2 * pi - w;
    if (count > 255)
        count = 255;
    int k = count / 3;
    // Count 0 picks segments of about π/8: a full ellipse gets 16 + 1 = 17 of them, or 52 points.
    if (count == 0)
        k = int(std::nearbyint(w / (pi / 8))) + 1;
    if (k < 1)
        k = 1;
    points.resize(3 * k + 1);

    const double m = w / k;
    const double cm = std::cos(m), sm = std::sin(m), ch = std::cos(m / 2), sh = std::sin(m / 2);
    // The inner control points keep the curve tangent to the circle at both ends and put its
    // midpoint exactly on the circle at angle m / 2.
    const double y1 = -4 * cm * (cm + 1 - 2 * ch) / (3 * sm) + 4 * (2 * sh - sm) / 3;
    const double x2 = (8 * ch - cm - 4) / 3;
    const double y2 = sm + 4 * cm * (cm + 1 - 2 * ch) / (3 * sm);
    points[0] = {1, 0};
    points[1] = {1, y1};
    points[2] = {x2, y2};
    points[3] = {cm, sm};
    // Each further segment is the previous one turned by m, so the trigonometry is done once.
    for (int j = 1; j < k; ++j) {
        for (int t = 1; t <= 3; ++t) {
            const TDPoint p = points[3 * (j - 1) + t];
            points[3 * j + t] = {p.x * cm - p.y * sm, p.x * sm + p.y * cm};
        }
    }
    // Sets the end directly, dropping the error the repeated turning has built up.
    points[3 * k] = {std::cos(w), std::sin(w)};

    const double cs = std::cos(start), ss = std::sin(start), cr = std::cos(rot), sr = std::sin(rot);
    // Turning by start must come before the stretch by rx and ry, and the tilt by rot after it; in
    // another order the ellipse would be distorted.
    for (TDPoint& p : points) {
        const double u = p.x * cs - p.y * ss;
        const double v = p.x * ss + p.y * cs;
        p = {cr * rx * u - sr * ry * v + cx, ry * cr * v + rx * sr * u + cy};
    }
    return true;
}

} // namespace Utild
