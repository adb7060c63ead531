#include "PwView.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

void PwView::setWindowSize(QSize px)
{
    const bool had = hasWindow();
    win_ = px;
    if (!had && hasWindow())
        setViewArea(pending_.left(), pending_.top(), pending_.right(), pending_.bottom());
}

void PwView::setViewArea(double x1, double y1, double x2, double y2)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    const double w = std::abs(x2 - x1), h = std::abs(y2 - y1);
    if (w <= 0 && h <= 0)
        return;
    c_ = QPointF((x1 + x2) / 2, (y1 + y2) / 2);
    pending_ = QRectF(std::min(x1, x2), std::min(y1, y2), w, h);
    if (!hasWindow())
        return;
    const double kx = w > 0 ? win_.width() / w : 1e300;
    const double ky = h > 0 ? win_.height() / h : 1e300;
    k_ = std::clamp(std::min(kx, ky), 1e-9, 1e9);
}

QRectF PwView::viewArea() const
{
    if (!hasWindow())
        return pending_;
    const double w = win_.width() / k_, h = win_.height() / k_;
    return QRectF(c_.x() - w / 2, c_.y() - h / 2, w, h);
}

bool PwView::fit(const QRectF& extent)
{
    QRectF r = extent.normalized();
    if (!(r.width() > 0 || r.height() > 0) || !std::isfinite(r.width()) || !std::isfinite(r.height()))
        return false;
    const double mx = std::max(r.width(), r.height()) * 0.03;
    r.adjust(-mx, -mx, mx, mx);
    setViewArea(r.left(), r.top(), r.right(), r.bottom());
    return true;
}

void PwView::zoomAt(QPointF d, double factor)
{
    if (!(factor > 0) || !std::isfinite(factor))
        return;
    const double k = std::clamp(k_ * factor, 1e-9, 1e9);
    // Keep the point under the cursor where it is.
    c_ = d + (c_ - d) * (k_ / k);
    k_ = k;
    pending_ = viewArea();
}

void PwView::setCentreScale(QPointF centre, double pixelsPerUnit)
{
    if (!std::isfinite(centre.x()) || !std::isfinite(centre.y()) || !(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit))
        return;
    c_ = centre;
    k_ = std::clamp(pixelsPerUnit, 1e-9, 1e9);
    pending_ = viewArea();
}

void PwView::panPixels(QPointF deltaPx)
{
    c_ -= QPointF(deltaPx.x() / k_, -deltaPx.y() / k_);
    pending_ = viewArea();
}

QPointF PwView::toPixel(QPointF d) const
{
    return QPointF((d.x() - c_.x()) * k_ + win_.width() / 2.0,
                   win_.height() / 2.0 - (d.y() - c_.y()) * k_);
}

QPointF PwView::toDraw(QPointF px) const
{
    return QPointF((px.x() - win_.width() / 2.0) / k_ + c_.x(),
                   (win_.height() / 2.0 - px.y()) / k_ + c_.y());
}

QTransform PwView::transform() const
{
    // x' = k x + dx, y' = -k y + dy
    return QTransform(k_, 0, 0, -k_, win_.width() / 2.0 - c_.x() * k_,
                      win_.height() / 2.0 + c_.y() * k_);
}

QPointF PwView::gridPoint(const Grid& g, double i, double j)
{
    const double ax = qDegreesToRadians(g.angleX), ay = qDegreesToRadians(g.angleY);
    return QPointF(g.x1 + i * g.pitchX * std::cos(ax) + j * g.pitchY * std::cos(ay),
                   g.y1 + i * g.pitchX * std::sin(ax) + j * g.pitchY * std::sin(ay));
}

bool PwView::gridIndex(const Grid& g, QPointF d, double& i, double& j)
{
    const double ax = qDegreesToRadians(g.angleX), ay = qDegreesToRadians(g.angleY);
    const double a = g.pitchX * std::cos(ax), b = g.pitchY * std::cos(ay);
    const double c = g.pitchX * std::sin(ax), e = g.pitchY * std::sin(ay);
    const double det = a * e - b * c;
    if (!(std::abs(det) > 1e-12))
        return false;
    const double dx = d.x() - g.x1, dy = d.y() - g.y1;
    i = (e * dx - b * dy) / det;
    j = (a * dy - c * dx) / det;
    return std::isfinite(i) && std::isfinite(j);
}

QPointF PwView::snap(const Grid& g, QPointF d)
{
    if (!g.snap || !(g.pitchX > 0) || !(g.pitchY > 0))
        return d;
    const QRectF area = QRectF(QPointF(g.x1, g.y1), QPointF(g.x2, g.y2)).normalized();
    if (area.width() > 0 && area.height() > 0 && !area.contains(d))
        return d;
    double i, j;
    if (!gridIndex(g, d, i, j))
        return d;
    return gridPoint(g, std::round(i), std::round(j));
}
