#pragma once
// Walking a polyline through a line type's pitch pattern. The renderer strokes with it in
// pixels and the document breaks elements with it in drawing units, so both agree on where
// each dash, dot and figure falls.
#include <QPointF>
#include <QPolygonF>
#include <cmath>
#include <functional>
#include <vector>

struct PwPatternWalk {
    // Start of pattern segment seg at a point, the straight piece running along dir (unit).
    std::function<void(int seg, QPointF at, QPointF dir)> segmentStart;
    // The part of a dash that lies on one straight piece.
    std::function<void(QPointF a, QPointF b)> dash;
    // A zero pitch: a dot at a point.
    std::function<void(QPointF at, QPointF dir)> dot;
};

// pitches are in the polyline's units (positive a dash, negative a gap, zero a dot). False,
// with the walk cut short, when it would take more than maxSteps pattern segments.
bool pwWalkPattern(const QPolygonF& pts, const std::vector<double>& pitches, const PwPatternWalk& cb,
                   long maxSteps);

// Drawing units per paper millimetre of a pattern: the element's line scale (1 when unset)
// over the drawing's scale (paper units per drawing unit).
inline double pwPatternUnitsPerMm(double lineScale, double drawScale)
{
    const double ls = lineScale > 0 && std::isfinite(lineScale) ? lineScale : 1.0;
    return ls / (drawScale > 0 && std::isfinite(drawScale) ? drawScale : 1.0);
}
