#pragma once
// The glyph renderer of the package's own text layout: one character at a pixel point, turned
// by any angle, from 1-bit glyph bitmaps (small sizes) or filled outlines (large ones and the
// printer).

#include <QPainterPath>
#include <QPoint>

#include <cstdint>

class QImage;
class QPainter;

namespace pfonts {
class GlyphSource;
}

// Alignment codes: 7, the point is the cell's top-left; 1, its bottom-left.
void drawglyph(QImage* b, int x, int y, char16_t c, float angle, unsigned long colour, int align,
               const pfonts::GlyphSource& font);
// 1-bit rows, stride bytes apart, most significant bit leftmost, drawn in colour at (x, y).
void blitglyph(QImage* b, int x, int y, const std::uint8_t* bits, int stride, int w, int h,
               unsigned long colour);
// Appends one contour record to a path: kind 1 straight lines to each point; kind 2 a quadratic
// B-spline from the current point (implied on-curve points midway between off-curve ones).
void drawcontour(QPainterPath& path, const QPointF* points, int count, int kind);
std::int32_t tofixed(double a);
void fromfixed(std::int32_t v, double& whole, double& frac);
