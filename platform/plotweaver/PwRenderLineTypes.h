#pragma once
// Line types as the renderer strokes them: dash pitches in paper millimetres (positive a dash,
// negative a gap, zero a dot) and, for user types, small figures drawn at the start of a pitch
// segment in the segment's own frame (x along the line, y to its left, tenths of a millimetre).

#include <QColor>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

struct PwLineFigure {
    enum Kind { Line, Circle, Arc } kind = Line;
    int segment = 0;
    // Line: x1 y1 x2 y2; Circle: cx cy r; Arc: cx cy r start end (tenths of a degree).
    double v[5] = {0, 0, 0, 0, 0};
};

struct PwLineTypeDef {
    QString name;
    std::vector<double> pitches;
    std::vector<PwLineFigure> figures;
    int figureColor = -1;  // palette number of the figures; -1 = the line's own colour
    bool defined() const { return !name.isEmpty(); }
    bool solid() const { return pitches.empty() && figures.empty(); }
};

namespace pw { struct LineTypeDef; }
// The document's definition in the renderer's form.
PwLineTypeDef pwLineTypeFrom(const pw::LineTypeDef& d);

// Strokes pixel-space polylines with a line type. mmToPx converts the pattern's paper millimetres
// into pixels at the current zoom; clip is the window (with margin) so off-screen dashes cost nothing.
class PwLineStroker {
public:
    PwLineStroker(QPainter& p, const QRectF& clip) : p_(p), clip_(clip) {}
    void stroke(const QPolygonF& px, const PwLineTypeDef& lt, double mmToPx, const QPen& pen,
                const QColor& figureColor, bool closed = false);

private:
    QPainter& p_;
    QRectF clip_;
    void strokeDashed(const QPolygonF& px, const std::vector<double>& pat, double penW, QPen pen);
    void strokeWalked(const QPolygonF& px, const PwLineTypeDef& lt, double mmToPx, const QPen& pen,
                      const QColor& figColor);
};

// Clips a segment to a rectangle (Liang-Barsky); t0/t1 are the kept part as fractions.
bool pwClipSegment(const QRectF& r, QPointF a, QPointF b, double& t0, double& t1);
