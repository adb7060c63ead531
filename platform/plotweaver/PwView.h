#pragma once
// View state of the drawing widget: which part of the drawing the window shows, the draw
// (paper) area, the grid and its snap. Pure arithmetic, no Qt widgets, so it is tested alone.

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QTransform>

class PwView {
public:
    // Window size in pixels; the view keeps its centre and scale when the window changes.
    void setWindowSize(QSize px);
    QSize windowSize() const { return win_; }

    // Visible rectangle in drawing units. Setting keeps the window's aspect ratio: the whole
    // requested rectangle is shown, centred, and the other direction widens.
    void setViewArea(double x1, double y1, double x2, double y2);
    QRectF viewArea() const;
    double pixelsPerUnit() const { return k_; }
    QPointF centre() const { return c_; }

    // Fits a rectangle with a small margin; false (nothing changed) for an empty one.
    bool fit(const QRectF& extent);
    void zoomAt(QPointF drawPoint, double factor);
    // Centre and pixels per drawing unit given directly (printing, bitmaps).
    void setCentreScale(QPointF centre, double pixelsPerUnit);
    void panPixels(QPointF deltaPx);

    QPointF toPixel(QPointF d) const;
    QPointF toDraw(QPointF px) const;
    // Drawing units -> window pixels (y flipped).
    QTransform transform() const;

    // Grid as the document keeps it; the view only draws it and snaps to it.
    struct Grid {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        double pitchX = 10, pitchY = 10;
        int stepX = 1, stepY = 1;
        double angleX = 0, angleY = 90;
        bool disp = false, snap = false;
    };
    // Nearest grid point when snapping is on and the point lies in the grid area.
    static QPointF snap(const Grid& g, QPointF d);
    static QPointF gridPoint(const Grid& g, double i, double j);
    // Lattice coordinates of a drawing point; false when the axes are parallel.
    static bool gridIndex(const Grid& g, QPointF d, double& i, double& j);

private:
    QSize win_{0, 0};
    QPointF c_{210, 148.5};
    double k_ = 2.0;
    QRectF pending_{0, 0, 420, 297};  // requested area while the window has no size
    bool hasWindow() const { return win_.width() > 0 && win_.height() > 0; }
};
