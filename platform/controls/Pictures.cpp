/*
 * Draws the small sample pixmaps on a transparent ground, so they can stand on any background. The
 * line sample walks its pitch list from left to right, repeating it until the width is used up.
 * The arrow sample draws its head at the left first and then the shaft, which starts where the
 * head left off.
 */
#include "Pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace pctl {

QPixmap lineTypePicture(const QVector<double>& pitches, QSize size, const QColor& color, double pixelsPerMm)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(color, 1);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    // One pixel row without antialiasing keeps strokes and gaps sharp.
    const int y = size.height() / 2;
    const double x0 = 2, x1 = size.width() - 2;
    double period = 0;
    for (double d : pitches)
        period += std::fabs(d);
    // A list of nothing but zeros has no length to repeat, so it gives the solid line too.
    if (pitches.isEmpty() || period <= 0 || pixelsPerMm <= 0) {
        p.drawLine(QPointF(x0, y), QPointF(x1, y));
        return pm;
    }
    double x = x0;
    // A pattern too fine to show still ends after a bounded number of strokes.
    for (int guard = 0; x < x1 && guard < 4096; ++guard) {
        // At 2 pixels per millimetre the pitches 6, -3, 0, -3 give a 12 pixel stroke, a 6 pixel
        // gap, a dot and another 6 pixel gap.
        const double d = pitches[guard % pitches.size()];
        const double len = std::fabs(d) * pixelsPerMm;
        if (d > 0)
            p.drawLine(QPointF(x, y), QPointF(std::min(x + len, x1), y));
        else if (d == 0)
            p.drawPoint(QPointF(x, y));
        // The minimum step keeps x moving for dots and for pitches that shrink to almost nothing.
        x += std::max(len, d == 0 ? 1.0 : 0.5);
    }
    return pm;
}

QPixmap arrowPicture(int kind, QSize size, const QColor& color)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(color, 1.2));
    const double y = size.height() / 2.0;
    const double tip = 3, right = size.width() - 3;
    // A picture 16 pixels high gives h = 6 and a head 13.2 pixels long.
    const double h = std::max(2.0, size.height() / 2.0 - 2);  // half the head's height
    const double len = h * 2.2;                                // head length
    double lineStart = tip;
    auto head = [&](bool filled, bool closed) {
        QPainterPath path;
        path.moveTo(tip + len, y - h);
        path.lineTo(tip, y);
        path.lineTo(tip + len, y + h);
        if (closed)
            path.closeSubpath();
        p.setBrush(filled ? QBrush(color) : QBrush(Qt::NoBrush));
        p.drawPath(path);
        // A closed head starts the shaft at its base, so the line does not cross a hollow one; an
        // open head lets it run to the tip.
        lineStart = closed ? tip + len : tip;
    };
    switch (kind) {
    case 1: head(false, false); break;
    case 2: head(true, true); break;
    case 3: head(false, true); break;
    case 4:
        p.setBrush(color);
        p.drawEllipse(QPointF(tip + h * 0.6, y), h * 0.6, h * 0.6);
        break;
    case 5:
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(tip + h, y), h, h);
        // The shaft starts at the circle's right edge to leave the inside empty. The filled dot
        // needs no such shift, since the line has the fill's colour.
        lineStart = tip + 2 * h;
        break;
    case 6: p.drawLine(QPointF(tip + h * 0.2, y + h), QPointF(tip + h * 1.4, y - h)); break;
    case 7:
        p.drawLine(QPointF(tip, y - h), QPointF(tip + 2 * h, y + h));
        p.drawLine(QPointF(tip, y + h), QPointF(tip + 2 * h, y - h));
        break;
    case 8:
        p.setBrush(color);
        p.drawRect(QRectF(tip, y - h * 0.7, h * 1.4, h * 1.4));
        break;
    case 9:
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(tip, y - h * 0.7, h * 1.4, h * 1.4));
        lineStart = tip + h * 1.4;
        break;
    case 10: {
        QPainterPath path;
        path.moveTo(tip, y);
        path.lineTo(tip + len, y - h);
        path.lineTo(tip + len, y);
        path.closeSubpath();
        p.setBrush(color);
        p.drawPath(path);
        break;
    }
    case 11:
        head(false, false);
        p.drawLine(QPointF(tip + len * 0.6 + len, y - h), QPointF(tip + len * 0.6, y));
        p.drawLine(QPointF(tip + len * 0.6, y), QPointF(tip + len * 0.6 + len, y + h));
        break;
    default: break;
    }
    p.setBrush(Qt::NoBrush);
    // Drawn after the switch because the kind chosen there decides lineStart.
    p.drawLine(QPointF(lineStart, y), QPointF(right, y));
    return pm;
}

} // namespace pctl
