/*
 * Strokes polylines in pixels with a line type. stroke picks one of three ways: a plain polyline
 * for solid or very dense patterns, Qt's own dash pattern for types with pitches alone, and a walk
 * through the pattern for types that also carry figures. Work outside the window is skipped by
 * clip_, yet the phase still counts from the start of the whole line.
 */
#include "PwRenderLineTypes.h"

#include "PwLineWalk.h"
#include "PwTables.h"

#include <QPainter>
#include <QtMath>
#include <cmath>

namespace {

constexpr double kDotPx = 1.0;      // a dot is one pixel long at any zoom
constexpr double kMinPeriodPx = 4;  // denser patterns read as a solid line anyway

}  // namespace

PwLineTypeDef pwLineTypeFrom(const pw::LineTypeDef& d)
{
    PwLineTypeDef out;
    out.name = d.name;
    out.figureColor = d.figColor;
    out.pitches.assign(d.pitches.begin(), d.pitches.end());
    for (int s = 0; s < int(d.figs.size()); ++s) {
        for (const pw::LineFig& f : d.figs[size_t(s)]) {
            PwLineFigure g;
            // Kinds 2 and 3 become circle and arc, other numbers a line; segment ties the figure
            // to the pitch at whose start it is drawn.
            g.kind = f.kind == 2 ? PwLineFigure::Circle : f.kind == 3 ? PwLineFigure::Arc : PwLineFigure::Line;
            g.segment = s;
            for (int i = 0; i < 5; ++i)
                g.v[i] = f.v[size_t(i)];
            out.figures.push_back(g);
        }
    }
    return out;
}

bool pwClipSegment(const QRectF& r, QPointF a, QPointF b, double& t0, double& t1)
{
    t0 = 0;
    t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: the segment lies wholly outside it or is not limited by it.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p enters across this side and can raise t0, a positive one leaves and can
        // lower t1; the segment misses once they cross. From x -10 to 10 against a left side at 0,
        // p is -20 and q is -10, so t0 becomes 0.5.
        if (p[i] < 0) {
            if (t > t1)
                return false;
            if (t > t0)
                t0 = t;
        } else {
            if (t < t0)
                return false;
            if (t < t1)
                t1 = t;
        }
    }
    return true;
}

void PwLineStroker::stroke(const QPolygonF& px, const PwLineTypeDef& lt, double mmToPx, const QPen& pen,
                           const QColor& figureColor, bool closed)
{
    if (px.size() < 2)
        return;
    QPolygonF pts = px;
    if (closed && pts.first() != pts.last())
        pts << pts.first();
    double period = 0;
    for (double v : lt.pitches)
        period += std::abs(v) * mmToPx;
    // The negated test sends a NaN period to the plain line as well.
    if (lt.solid() || !(period >= kMinPeriodPx) || !std::isfinite(period)) {
        p_.setPen(pen);
        p_.drawPolyline(pts);
        return;
    }
    if (lt.figures.empty()) {
        std::vector<double> pat;
        pat.reserve(lt.pitches.size());
        for (double v : lt.pitches)
            pat.push_back(v * mmToPx);
        strokeDashed(pts, pat, std::max(1.0, pen.widthF()), pen);
        return;
    }
    strokeWalked(pts, lt, mmToPx, pen, figureColor);
}

void PwLineStroker::strokeDashed(const QPolygonF& px, const std::vector<double>& pat, double penW, QPen pen)
{
    // Qt wants alternating dash/space lengths in pen widths; merge runs of the same sign.
    QList<qreal> dashes;
    for (double v : pat) {
        const bool isDash = v >= 0;
        // With a pen 2 wide, pitches of 8, -4, 0 and -4 pixels become 4, 2, 0.5 and 2; the zero
        // pitch got its one pixel first.
        const double len = (isDash ? std::max(v, kDotPx) : -v) / penW;
        if (dashes.isEmpty()) {
            // Qt reads the first length as a dash, so a leading gap needs an empty dash before it.
            if (!isDash)
                dashes << 0.0;
            dashes << len;
            continue;
        }
        const bool lastIsDash = (dashes.size() - 1) % 2 == 0;
        if (lastIsDash == isDash)
            dashes.last() += len;
        else
            dashes << len;
    }
    if (dashes.size() % 2)
        dashes << 0.0;
    double period = 0;
    for (qreal d : dashes)
        period += d;
    if (!(period > 0)) {
        p_.setPen(pen);
        p_.drawPolyline(px);
        return;
    }
    pen.setDashPattern(dashes);
    pen.setCapStyle(Qt::FlatCap);
    // Each segment is clipped to the window and drawn with the phase it has along the whole line.
    double along = 0;
    for (int i = 0; i + 1 < px.size(); ++i) {
        const QPointF a = px[i], b = px[i + 1];
        const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
        double t0, t1;
        if (len > 0 && pwClipSegment(clip_, a, b, t0, t1) && t1 > t0) {
            const double start = along + t0 * len;
            // The offset counts in pen widths like the pattern; the remainder within one period
            // gives the same phase without handing Qt a huge number.
            pen.setDashOffset(std::fmod(start / penW, period));
            p_.setPen(pen);
            p_.drawLine(a + (b - a) * t0, a + (b - a) * t1);
        }
        // Counted for clipped segments too, or the dashes after them would shift as the view
        // moves.
        along += len;
    }
}

void PwLineStroker::strokeWalked(const QPolygonF& px, const PwLineTypeDef& lt, double mmToPx, const QPen& pen,
                                 const QColor& figColor)
{
    const auto& pat = lt.pitches;
    const int n = int(pat.size());
    double total = 0;
    for (int i = 0; i + 1 < px.size(); ++i)
        total += QLineF(px[i], px[i + 1]).length();
    double period = 0;
    for (double v : pat)
        period += std::abs(v) * mmToPx;
    // Beyond 20000 repeats the line is drawn plain, which bounds the walk however far the view is
    // zoomed in.
    if (n == 0 || !(period > 0) || total / period > 20000) {
        p_.setPen(pen);
        p_.drawPolyline(px);
        return;
    }
    QPen figPen = pen;
    figPen.setColor(figColor);
    figPen.setStyle(Qt::SolidLine);
    const double figScale = mmToPx / 10.0;  // figures are in tenths of a millimetre
    // Dashes and figures are tested by single points. No dash is longer than a period, so one that
    // crosses the window has an end inside this wider area.
    const QRectF near = clip_.adjusted(-period, -period, period, period);

    const auto drawFigures = [&](int s, QPointF at, QPointF dir) {
        if (!near.contains(at))
            return;
        // The pixel frame has y down; figure y is to the left of the line direction.
        const QPointF left(dir.y(), -dir.x());
        auto map = [&](double x, double y) { return at + dir * (x * figScale) + left * (y * figScale); };
        p_.setPen(figPen);
        for (const PwLineFigure& f : lt.figures) {
            if (f.segment != s)
                continue;
            if (f.kind == PwLineFigure::Line) {
                p_.drawLine(map(f.v[0], f.v[1]), map(f.v[2], f.v[3]));
            } else {
                const double r = f.v[2] * figScale;
                const QPointF c = map(f.v[0], f.v[1]);
                if (f.kind == PwLineFigure::Circle) {
                    p_.drawEllipse(c, r, r);
                } else {
                    // Qt counts arc angles anticlockwise while pixel y runs down, hence the minus;
                    // base turns the figure's angles along with the line.
                    const double base = qRadiansToDegrees(std::atan2(-dir.y(), dir.x()));
                    const double st = f.v[3] / 10.0, en = f.v[4] / 10.0;
                    // Start 2700 and end 900 are 270 and 90 degrees: the difference of -180
                    // becomes a sweep of 180. Equal ends give a full turn.
                    double sweep = std::fmod(en - st, 360.0);
                    if (sweep <= 0)
                        sweep += 360;
                    p_.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), int((base + st) * 16), int(sweep * 16));
                }
            }
        }
    };
    std::vector<double> scaled;
    scaled.reserve(pat.size());
    for (double v : pat)
        scaled.push_back(v * mmToPx);
    PwPatternWalk walk;
    walk.segmentStart = drawFigures;
    walk.dash = [&](QPointF a, QPointF b) {
        if (near.contains(a) || near.contains(b)) {
            p_.setPen(pen);
            p_.drawLine(a, b);
        }
    };
    walk.dot = [&](QPointF at, QPointF dir) {
        if (near.contains(at)) {
            p_.setPen(pen);
            p_.drawLine(at, at + dir * kDotPx);
        }
    };
    pwWalkPattern(px, scaled, walk, 1000000);
}
