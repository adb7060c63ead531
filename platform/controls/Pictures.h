#pragma once
// Small pictures of the image combos: line-type samples and leader-arrow kinds.
#include <QColor>
#include <QPixmap>
#include <QVector>

namespace pctl {

// A horizontal sample of a dash pattern; pitches in millimetres, positive a stroke, negative
// a gap, 0 a dot. No pitches gives a solid line.
QPixmap lineTypePicture(const QVector<double>& pitches, QSize size, const QColor& color = Qt::black,
                        double pixelsPerMm = 2.0);

// Leader-arrow kinds as the arrow lists show them: 0 a plain line without a head, 1 open arrow,
// 2 filled arrow, 3 hollow arrow, 4 dot, 5 circle, 6 slash, 7 cross, 8 filled square,
// 9 hollow square, 10 half arrow, 11 double open arrow. Other kinds draw the plain line.
QPixmap arrowPicture(int kind, QSize size, const QColor& color = Qt::black);

} // namespace pctl
