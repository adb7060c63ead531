/*
 * Draws a plot document in a Qt widget, turns mouse, wheel and key input into signals, and renders
 * the same document to bitmaps, SVG and print devices. Drawing has two layers: ensureCache keeps
 * background, grid, elements and rear marks in an image, and paintEvent copies that image and
 * draws ghosts, rubber band, handles and cursor over it. Changes to cached content therefore go
 * through invalidate, pans and zooms through viewMoved, and overlay changes need just update.
 * Screen, bitmap and print output share renderTo, each with its own PwView. Mouse handlers store a
 * snapped or angle-constrained position in cursor_, which the overlays and the signals then use.
 */
#include "Plotweaver.h"

#include "PwClipboard.h"
#include "PwGeometry.h"
#include "PwViewKeys.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QRegion>
#if __has_include(<QSvgGenerator>)
#include <QSvgGenerator>
#define PW_HAVE_SVG 1
#endif
#include <QWheelEvent>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kDragStartPx = 3;     // a press that moves less is a click, not a drag
constexpr size_t kGhostFullLimit = 2000;  // larger ghosts show their extents only
constexpr double kScreenDpi = 96.0;

// True when no value is NaN or infinite. The setters test their coordinates with it before storing
// anything, so a rejected call leaves the earlier state as it was.
bool finite(std::initializer_list<double> vs)
{
    return std::all_of(vs.begin(), vs.end(), [](double v) { return std::isfinite(v); });
}


}  // namespace

Plotweaver::Plotweaver(QWidget* parent) : QWidget(parent), doc_(std::make_unique<PwDocument>())
{
    // Without tracking, Qt delivers move events only while a button is held, and the drawn cross,
    // rubber band and ghosts would not follow a free pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the widget before painting, so paintEvent has to cover the whole surface
    // itself, with the cache or with a black fill.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::BlankCursor);
    connect(doc_.get(), &PwDocument::changed, this, [this](int) { invalidate(); });
    double x1, y1, x2, y2, sc;
    // Start with the paper in view. The widget may not have its final size yet; syncSize and
    // resizeEvent pass the real size to the view later.
    doc_->GetDrawArea(x1, y1, x2, y2, sc);
    view_.setViewArea(x1, y1, x2, y2);
}

Plotweaver::~Plotweaver() = default;

// ---------------------------------------------------------------- state helpers

void Plotweaver::invalidate()
{
    // contentDirty_ rules out reuse by shiftCache, so the next paint renders the whole picture
    // again. Under a draw lock the flags are still set but no repaint is requested;
    // DrawLock(false) makes up for that.
    dirty_ = true;
    contentDirty_ = true;
    if (!drawLock_)
        update();
}

void Plotweaver::marksChanged()
{
    // Marks behind the drawing live in its cached picture; those in front are drawn per frame.
    if (fb_.markZOrder == 0)
        invalidate();
    else
        update();
}

// Sets dirty_ but leaves contentDirty_ alone. That difference is what lets shiftCache reuse the
// old picture after a pan; calling invalidate here would force a full render for each scroll step.
void Plotweaver::viewMoved()
{
    dirty_ = true;
    if (!drawLock_)
        update();
}

// Brings the view up to the widget's current size before coordinates are converted, since a call
// can arrive ahead of the resize event. The document receives the inverse of the scale: 4 pixels
// per unit gives 0.25 units per pixel.
void Plotweaver::syncSize() const
{
    if (view_.windowSize() != size()) {
        view_.setWindowSize(size());
        if (view_.pixelsPerUnit() > 0)
            doc_->UnitsPerPixel(1.0 / view_.pixelsPerUnit());
    }
}

void Plotweaver::syncUnitsPerPixel()
{
    if (view_.pixelsPerUnit() > 0)
        doc_->UnitsPerPixel(1.0 / view_.pixelsPerUnit());
}

PwView::Grid Plotweaver::gridOf() const
{
    PwView::Grid g;
    doc_->GetGridArea(g.x1, g.y1, g.x2, g.y2, g.pitchX, g.pitchY, g.stepX, g.stepY);
    doc_->GetGridMode(g.disp, g.snap);
    doc_->GetGridAngle(g.angleX, g.angleY);
    return g;
}

// Angle mode takes precedence over the grid: while it is on, the point is constrained by the angle
// guide and grid snapping is not applied on top, as that could pull it off the allowed direction.
QPointF Plotweaver::adjusted(QPointF d) const
{
    if (fb_.angleMode)
        return fb_.constrain(d);
    return PwView::snap(gridOf(), d);
}

// Builds the style for one rendering pass. Screen output shows the selection and the DispElement
// overrides and returns early; print output leaves out both, may turn the palette black, and
// scales points and pens to the device.
PwRenderStyle Plotweaver::styleFor(bool printing, QPaintDevice* dev) const
{
    PwRenderStyle s;
    PwRenderer::fillFromDocument(s, *doc_);
    s.selectColor = s.color(selectColor_);
    s.showSelection = !printing;
    s.overrides = printing ? nullptr : &overrides_;
    if (!printing) {
        s.pointSizePx = std::max(1, pointSize_);
        return s;
    }
    // Sizes are scaled from screen to device resolution: at 600 dpi the ratio is 600 / 96 = 6.25,
    // so a point size of 2 becomes 12.5 device pixels. Without a device the ratio is 1.
    const double ratio = dev ? dev->logicalDpiX() / kScreenDpi : 1.0;
    s.pointSizePx = std::max(1.0, pointSize_ * ratio);
    s.minTextPx = 1;
    if (!print_.inColor)
        s.palette.fill(Qt::black);
    // The lambda captures this local copy by value, so the style holds no reference to the
    // widget's settings and keeps its pen widths even if they change later.
    const PwPrintSettings ps = print_;
    s.penWidth = [ps, ratio](int w, int c, double) { return ps.penWidth(w, c, ratio); };
    return s;
}

// ---------------------------------------------------------------- painting

void Plotweaver::drawBackground(QPainter& p, const PwView& v, bool printing)
{
    // Paper output gets no background colour and no frame, so whatever the device already shows
    // stays visible between the elements.
    if (printing)
        return;
    const PwRenderStyle s = styleFor(false);
    p.fillRect(QRect(QPoint(0, 0), v.windowSize()), s.color(backColor_));
    double x1, y1, x2, y2, sc;
    doc_->GetDrawArea(x1, y1, x2, y2, sc);
    // Drawing Y runs upwards and pixel Y downwards, so the two converted corners come out
    // vertically swapped; normalized() restores a positive height, which the size test below
    // relies on.
    const QRectF paper = QRectF(v.toPixel(QPointF(x1, y1)), v.toPixel(QPointF(x2, y2))).normalized();
    if (paper.width() >= 1 && paper.height() >= 1) {
        if (drawAreaColor_ != backColor_)
            p.fillRect(paper, s.color(drawAreaColor_));
        QPen frame(s.color(gridColor_), 1);
        frame.setCosmetic(true);
        p.setPen(frame);
        p.setBrush(Qt::NoBrush);
        p.drawRect(paper);
    }
}

// Draws the grid points that fall inside both the grid area and the visible area, after thinning
// them to a readable spacing. Points on both major steps become small crosses, the rest single
// dots.
void Plotweaver::drawGrid(QPainter& p)
{
    const PwView::Grid g = gridOf();
    if (!g.disp || !(g.pitchX > 0) || !(g.pitchY > 0))
        return;
    QRectF area = QRectF(QPointF(g.x1, g.y1), QPointF(g.x2, g.y2)).normalized();
    const QRectF va = view_.viewArea();
    // A grid area without width or height sets no limits, so the grid then fills the whole view.
    if (!(area.width() > 0 && area.height() > 0))
        area = va;
    const QRectF show = area.intersected(va);
    if (show.isEmpty())
        return;
    // Lattice range covering the shown part.
    double imin = 1e300, imax = -1e300, jmin = 1e300, jmax = -1e300;
    // The grid axes can be tilted, so the lowest and highest index may occur at any corner of the
    // visible rectangle; all four are converted. If one cannot be, no grid is drawn.
    for (QPointF c : {show.topLeft(), show.topRight(), show.bottomLeft(), show.bottomRight()}) {
        double i, j;
        if (!PwView::gridIndex(g, c, i, j))
            return;
        imin = std::min(imin, i);
        imax = std::max(imax, i);
        jmin = std::min(jmin, j);
        jmax = std::max(jmax, j);
    }
    // Thin out a grid too dense to read: every step-th point, then doublings.
    const double k = view_.pixelsPerUnit();
    long si = 1, sj = 1;
    if (g.pitchX * k < 6)
        si = std::max(1, g.stepX);
    if (g.pitchY * k < 6)
        sj = std::max(1, g.stepY);
    // Doubles the stride until neighbours are at least 6 pixels apart. With pitch 1, step 5 and
    // 0.5 pixels per unit, the stride starts at 5 (2.5 px), goes to 10 (5 px) and stops at 20 (10
    // px). The upper bound ends the loop when the scale is extremely small.
    while (g.pitchX * si * k < 6 && si < (1L << 30))
        si *= 2;
    while (g.pitchY * sj * k < 6 && sj < (1L << 30))
        sj *= 2;
    // Rounds inwards to multiples of the stride: indices 7.3 to 23 with stride 5 give 10 to 20. As
    // the multiples count from index 0 and not from the view's edge, the same grid points stay
    // chosen while panning.
    const long i0 = long(std::ceil(imin / si)) * si, i1 = long(std::floor(imax / si)) * si;
    const long j0 = long(std::ceil(jmin / sj)) * sj, j1 = long(std::floor(jmax / sj)) * sj;
    // A range still this long would block painting, so the grid is left out altogether.
    if ((i1 - i0) / si > 4000 || (j1 - j0) / sj > 4000)
        return;
    const PwRenderStyle s = styleFor(false);
    const QColor col = s.color(gridColor_);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen dot(col, 1);
    p.setPen(dot);
    QPolygonF pts;
    QPolygonF major;
    for (long i = i0; i <= i1; i += si) {
        for (long j = j0; j <= j1; j += sj) {
            const QPointF d = PwView::gridPoint(g, double(i), double(j));
            // With tilted axes the index range also covers points outside the rectangle. The tiny
            // margin keeps points on the border that rounding has pushed just past it.
            if (!area.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(d))
                continue;
            const bool isMajor = g.stepX > 1 && g.stepY > 1 && i % g.stepX == 0 && j % g.stepY == 0;
            (isMajor ? major : pts) << view_.toPixel(d);
        }
    }
    p.drawPoints(pts);
    for (const QPointF& q : major) {
        p.drawLine(q - QPointF(2, 0), q + QPointF(2, 0));
        p.drawLine(q - QPointF(0, 2), q + QPointF(0, 2));
    }
    p.restore();
}

// Paints one full pass from back to front: background, grid, marks that lie behind the drawing,
// then the elements. A print pass has the elements alone. When only is given, it restricts which
// parts of the document are drawn; background and grid are held back by the painter's clip, which
// the caller sets.
void Plotweaver::renderTo(QPainter& p, const PwView& v, bool printing, const std::vector<QRectF>* only)
{
    drawBackground(p, v, printing);
    if (!printing)
        drawGrid(p);
    const PwRenderStyle s = styleFor(printing, p.device());
    if (!printing && fb_.markZOrder == 0)
        fb_.drawMarks(p, v, [&s](int n) { return s.color(n); }, [&s](int n) -> const PwLineTypeDef& {
            // Returned by reference, so the fallback must outlive the lambda call; a plain local
            // would dangle. It stands in for line type numbers outside the table.
            static const PwLineTypeDef solid;
            return n >= 0 && n < int(s.lineTypes.size()) ? s.lineTypes[size_t(n)] : solid;
        }, s.drawScale);
    if (only)
        renderer_.drawDocument(p, v, *doc_, s, *only);
    else
        renderer_.drawDocument(p, v, *doc_, s);
}

// Returns false when the old picture cannot be reused: content changed, size or scale differs, or
// the move is so large that nothing overlaps. ensureCache then renders everything. On success
// cache_ holds the complete new picture, and the view centre may have been moved slightly.
bool Plotweaver::shiftCache()
{
    // A pan at the same scale: move the old picture and draw only the strips it uncovers.
    const double k = view_.pixelsPerUnit();
    if (contentDirty_ || cache_.isNull() || cache_.size() != size() || !(cacheK_ > 0) ||
        std::abs(k - cacheK_) > 1e-9 * k)
        return false;
    // The picture moves against the centre: if the centre goes right, the old pixels go left. The
    // sign is reversed for Y because pixel rows count downwards.
    QPointF shift((cacheCentre_.x() - view_.centre().x()) * k, (view_.centre().y() - cacheCentre_.y()) * k);
    const QPointF whole(std::round(shift.x()), std::round(shift.y()));
    if (std::abs(whole.x()) >= width() || std::abs(whole.y()) >= height())
        return false;
    // Whole pixels only: the view moves by the fraction (under half a pixel) so the seams match.
    if (whole != shift || k != cacheK_) {
        // At 4 pixels per unit, a centre moved from x = 10 to 12.6 asks for a shift of -10.4
        // pixels. The picture moves by -10 and the centre becomes 10 + 10 / 4 = 12.5, so old and
        // newly drawn pixels share one raster.
        view_.setCentreScale(QPointF(cacheCentre_.x() - whole.x() / cacheK_, cacheCentre_.y() + whole.y() / cacheK_),
                             cacheK_);
        syncUnitsPerPixel();
    }
    const int dx = int(whole.x()), dy = int(whole.y());
    // A new QImage is uninitialised. The moved picture and the exposed strips together cover it
    // completely; were either left out, random pixels would show.
    QImage next(size(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&next);
    p.drawImage(dx, dy, cache_);
    const QRect all(QPoint(0, 0), size());
    QRegion exposed(all);
    exposed -= QRegion(all.translated(dx, dy));
    std::vector<QRectF> areas;
    for (const QRect& r : exposed) {
        // One pixel of overlap each side, for lines that straddle the seam.
        const QRectF px = QRectF(r).adjusted(-1, -1, 1, 1);
        areas.push_back(QRectF(view_.toDraw(px.topLeft()), view_.toDraw(px.bottomRight())).normalized());
    }
    // The clip is the exact strip, without the extra pixel used for choosing elements. Otherwise
    // antialiased lines would be blended a second time over pixels that are already finished.
    p.setClipRegion(exposed);
    renderTo(p, view_, false, &areas);
    p.end();
    cache_ = std::move(next);
    return true;
}

// Compares selection, drawing frame, grid and tables with the snapshots of the last check and
// stores the new ones. It does not stop at the first difference, because a snapshot left stale
// would cause another full render at the next paint.
bool Plotweaver::stateChangedUnseen()
{
    // The document does not signal these, so the picture compares what it was drawn with.
    std::vector<int> sel = doc_->SelectedElements().numbers();
    bool changed = false;
    if (sel != seenSelection_) {
        seenSelection_ = std::move(sel);
        changed = true;
    }
    std::vector<double> frame(16);
    int sx, sy;
    bool gd, gs;
    doc_->GetDrawArea(frame[0], frame[1], frame[2], frame[3], frame[4]);
    doc_->GetGridArea(frame[5], frame[6], frame[7], frame[8], frame[9], frame[10], sx, sy);
    doc_->GetGridMode(gd, gs);
    doc_->GetGridAngle(frame[11], frame[12]);
    // Packs both grid steps into one number: steps 5 and 10 give 10000005. Slots 0 to 4 hold the
    // drawing area, 5 to 10 the grid area and pitches, 11 and 12 the angles, 14 and 15 the grid
    // flags.
    frame[13] = sx + 1e6 * sy;
    frame[14] = gd;
    frame[15] = gs;
    if (frame != seenFrame_) {
        seenFrame_ = std::move(frame);
        changed = true;
    }
    if (!(doc_->tables() == seenTables_)) {
        seenTables_ = doc_->tables();
        changed = true;
    }
    return changed;
}

// Makes cache_ match document, view and widget size, doing the least work that will do: nothing, a
// shift, or a full render. The flags are cleared only after a render, so changes made under a draw
// lock stay pending.
void Plotweaver::ensureCache()
{
    if (stateChangedUnseen()) {
        dirty_ = true;
        contentDirty_ = true;
    }
    const QSize sz = size();
    if (!dirty_ && cache_.size() == sz)
        return;
    // While locked the old picture stays, unless there is none of the right size yet.
    if (drawLock_ && !cache_.isNull() && cache_.size() == sz)
        return;
    if (sz.isEmpty())
        return;
    if (contentDirty_) {
        // Handles of elements deleted meanwhile (an undo, a clear) go with them.
        for (PwGrabSet& g : fb_.grabs())
            std::erase_if(g.points, [this](const PwGrabPoint& q) { return q.elm != 0 && !doc_->elm(q.elm); });
    }
    if (!shiftCache()) {
        cache_ = QImage(sz, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&cache_);
        renderTo(p, view_, false);
        p.end();
    }
    // Read the centre back only now, since shiftCache may have nudged it to a whole pixel. Storing
    // the requested centre instead would let the error build up over many pans.
    cacheCentre_ = view_.centre();
    cacheK_ = view_.pixelsPerUnit();
    dirty_ = false;
    contentDirty_ = false;
}

// Draws what is being dragged at the cursor without changing the document. An area is just a
// dashed frame; elements and part members go through a placement that carries the base point to
// the cursor, or turns them about a fixed centre in rotate mode.
void Plotweaver::drawGhost(QPainter& p)
{
    const PwRenderStyle base = styleFor(false);
    const QColor col = base.color(rubberColor_);
    if (drag_.kind == Drag::Area) {
        const QPointF off = cursor_ - drag_.base;
        const QRectF r = drag_.area.translated(off);
        QPen pen(col, 1, Qt::DashLine);
        pen.setCosmetic(true);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(view_.toPixel(r.topLeft()), view_.toPixel(r.bottomRight())).normalized());
        return;
    }
    if (drag_.kind == Drag::None)
        return;
    pw::geo::Placement t;
    t.bx = drag_.base.x();
    t.by = drag_.base.y();
    t.angle = drag_.angle;
    t.scale = drag_.scale;
    t.rev = drag_.rev;
    t.px = cursor_.x();
    t.py = cursor_.y();
    if (drag_.rotate) {
        const QPointF d = cursor_ - drag_.rotateBase;
        t.bx = t.px = drag_.rotateBase.x();
        t.by = t.py = drag_.rotateBase.y();
        // The ghost's base point follows the cursor's direction about the rotation centre.
        const QPointF b = drag_.base - drag_.rotateBase;
        // The added turn is the cursor's direction minus the base point's direction, both seen
        // from the centre: base at 30 degrees and cursor at 120 turn the ghost by 90. A base lying
        // on the centre counts as direction 0, and a cursor on the centre adds no turn.
        const double from = std::hypot(b.x(), b.y()) > 1e-12 ? std::atan2(b.y(), b.x()) : 0.0;
        if (std::hypot(d.x(), d.y()) > 1e-12)
            t.angle = drag_.angle + qRadiansToDegrees(std::atan2(d.y(), d.x()) - from);
    }
    if (!t.valid())
        return;
    // These pointers are collected afresh for each paint and not kept. Elements are looked up by
    // number, so those deleted since SetDrag simply drop out of the ghost.
    std::vector<const pw::Elm*> src;
    if (drag_.kind == Drag::Elements) {
        for (int n : drag_.elms)
            if (const pw::Elm* e = doc_->elm(n))
                src.push_back(e);
    } else {
        for (const pw::Elm& m : drag_.partMembers)
            src.push_back(&m);
    }
    PwRenderStyle s = base;
    s.forceColor = col;
    s.showSelection = false;
    s.overrides = nullptr;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, src.size() < 200);
    if (simpleDrag_ || src.size() > kGhostFullLimit) {
        // Extents only: one frame per element, or one for all when there are very many.
        QPen pen(col, 1);
        pen.setCosmetic(true);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        pw::Box all;
        // Transforms the four corners one by one, so a rotated ghost shows a rotated frame and not
        // a larger upright box around it.
        auto frame = [&](const pw::Box& b) {
            const pw::geo::P c[4] = {t.apply(b.x1, b.y1), t.apply(b.x2, b.y1), t.apply(b.x2, b.y2), t.apply(b.x1, b.y2)};
            QPolygonF poly;
            for (auto& q : c)
                poly << view_.toPixel(QPointF(q.x, q.y));
            p.drawPolygon(poly);
        };
        for (const pw::Elm* e : src) {
            const pw::Box b = pw::geo::bbox(*e);
            if (src.size() > kGhostFullLimit)
                all.add(b);
            else if (b.valid)
                frame(b);
        }
        if (all.valid)
            frame(all);
    } else {
        for (const pw::Elm* e : src) {
            // Work on a copy: the transformation and the forced visibility must not reach the
            // element in the document.
            pw::Elm c = *e;
            c.visible = true;
            pw::geo::transform(c, t);
            renderer_.drawElement(p, view_, c, s);
        }
    }
    p.restore();
}

void Plotweaver::drawCursor(QPainter& p)
{
    if (!cursorIn_ || cursorType_ == 4)
        return;
    const PwRenderStyle s = styleFor(false);
    const QPointF c = view_.toPixel(cursor_);
    QPen pen(s.color(cursorColor_), 1);
    pen.setCosmetic(true);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Width plus height is longer than the window's diagonal, so type 0 lines reach the edges from
    // any position and at any angle. Other types use a short cross of at least 8 pixels to each
    // side.
    const double reach = cursorType_ == 0 ? double(width() + height()) : std::max(8, doc_->CursorSize() * 4);
    for (double a : {cursorAngle1_, cursorAngle2_}) {
        // The sine is negated because pixel Y points down; cursor angles thus count anticlockwise,
        // as in the drawing.
        const QPointF u(std::cos(qDegreesToRadians(a)), -std::sin(qDegreesToRadians(a)));
        p.drawLine(c - u * reach, c + u * reach);
    }
    const double box = std::max(2, doc_->SelectAreaSize());
    p.drawRect(QRectF(c.x() - box, c.y() - box, 2 * box, 2 * box));
    p.restore();
}

// Size and cache come first, as each overlay converts its points through view_, which both steps
// may adjust. The overlays are redrawn in each frame, so a mouse move costs an image copy and a
// few shapes and leaves the elements alone.
void Plotweaver::paintEvent(QPaintEvent*)
{
    syncSize();
    ensureCache();
    QPainter p(this);
    if (!cache_.isNull())
        p.drawImage(0, 0, cache_);
    else
        p.fillRect(rect(), Qt::black);
    const PwRenderStyle s = styleFor(false);
    if (fb_.markZOrder != 0)
        fb_.drawMarks(p, view_, [&s](int n) { return s.color(n); }, [&s](int n) -> const PwLineTypeDef& {
            static const PwLineTypeDef solid;
            return n >= 0 && n < int(s.lineTypes.size()) ? s.lineTypes[size_t(n)] : solid;
        }, s.drawScale);
    p.setRenderHint(QPainter::Antialiasing, true);
    drawGhost(p);
    // Shows the grabbed element as it would look at the current position. It is a preview copy;
    // the release handler applies the change.
    if (grab_.active && grab_.moved) {
        pw::Elm moved;
        bool rev = false;
        if (grabbedCopy(grab_.handle, grab_.index, grab_.at, moved, rev)) {
            PwRenderStyle gs = s;
            gs.forceColor = s.color(rubberColor_);
            gs.overrides = nullptr;
            renderer_.drawElement(p, view_, moved, gs);
        }
    }
    fb_.drawRubber(p, view_, cursor_, s.color(rubberColor_));
    fb_.drawAngleGuide(p, view_, cursor_, s.color(rubberColor_));
    fb_.drawGrabs(p, view_, s.selectColor, grab_.active ? grab_.handle : 0, grab_.index);
    drawCursor(p);
}

void Plotweaver::resizeEvent(QResizeEvent*)
{
    view_.setWindowSize(size());
    syncUnitsPerPixel();
    invalidate();
}

// ---------------------------------------------------------------- view members

void Plotweaver::GetDrawArea(double& dX1, double& dY1, double& dX2, double& dY2, double& dScale) const
{
    doc_->GetDrawArea(dX1, dY1, dX2, dY2, dScale);
}

bool Plotweaver::SetDrawArea(double dX1, double dY1, double dX2, double dY2, double dScale)
{
    const bool ok = doc_->SetDrawArea(dX1, dY1, dX2, dY2, dScale);
    invalidate();
    return ok;
}

// Synchronises the size first, so a caller asking before the first resize event still gets the
// area for the current window.
void Plotweaver::GetViewArea(double& dX1, double& dY1, double& dX2, double& dY2) const
{
    syncSize();
    const QRectF r = view_.viewArea();
    dX1 = r.left();
    dY1 = r.top();
    dX2 = r.right();
    dY2 = r.bottom();
}

// The size must be current before the area is set, since the resulting scale depends on it.
// viewMoved is enough here because no content changes.
void Plotweaver::SetViewArea(double dX1, double dY1, double dX2, double dY2)
{
    syncSize();
    view_.setViewArea(dX1, dY1, dX2, dY2);
    syncUnitsPerPixel();
    viewMoved();
}

// Fits the extents of all visible elements, or the paper area when there are none. Numbers without
// an element are skipped, as are part definitions and group records, whose extents would otherwise
// enlarge the view.
void Plotweaver::ZoomFit()
{
    syncSize();
    pw::Box b;
    for (int n = 1; n <= doc_->lastElmNo(); ++n) {
        const pw::Elm* e = doc_->elm(n);
        if (!e || !e->visible || e->type == pw::kPartDef || e->type == pw::kGroupRec)
            continue;
        b.add(pw::geo::bbox(*e));
    }
    QRectF r;
    if (b.valid)
        r = QRectF(QPointF(b.x1, b.y1), QPointF(b.x2, b.y2));
    if (!view_.fit(r)) {
        // Nothing drawn (or a single point): the paper area.
        double x1, y1, x2, y2, sc;
        doc_->GetDrawArea(x1, y1, x2, y2, sc);
        // A single point has no extent to fit, so a paper-sized rectangle is centred on it. For
        // paper 0..420 by 0..297 and a point at (1000, 500), the shift is 790 and 351.5, showing
        // 790..1210 by 351.5..648.5.
        if (b.valid && !view_.fit(QRectF(QPointF(x1, y1), QPointF(x2, y2)).translated(b.x1 - (x1 + x2) / 2, b.y1 - (y1 + y2) / 2)))
            return;
        if (!b.valid)
            view_.fit(QRectF(QPointF(x1, y1), QPointF(x2, y2)));
    }
    syncUnitsPerPixel();
    invalidate();
}

void Plotweaver::ReDraw()
{
    // The picture is made again at the next paint, into the cache first and shown in one piece,
    // so a redraw never flickers; hidden work controls make none at all.
    invalidate();
}

// Locking is a plain flag, not a counter: one call with false releases it however many calls with
// true came before. Changes made in between lead to one repaint at release.
void Plotweaver::DrawLock(bool b)
{
    drawLock_ = b;
    if (!b && dirty_)
        update();
}

bool Plotweaver::SetGridArea(double dX1, double dY1, double dX2, double dY2, double dPitchX, double dPitchY,
                             int nStepX, int nStepY)
{
    const bool ok = doc_->SetGridArea(dX1, dY1, dX2, dY2, dPitchX, dPitchY, nStepX, nStepY);
    invalidate();
    return ok;
}

bool Plotweaver::GetGridArea(double& dX1, double& dY1, double& dX2, double& dY2, double& dPitchX, double& dPitchY,
                             int& nStepX, int& nStepY) const
{
    return doc_->GetGridArea(dX1, dY1, dX2, dY2, dPitchX, dPitchY, nStepX, nStepY);
}

void Plotweaver::SetGridMode(bool bDisp, bool bSnap)
{
    doc_->SetGridMode(bDisp, bSnap);
    invalidate();
}

void Plotweaver::SetGridAngle(double dAngleX, double dAngleY)
{
    doc_->SetGridAngle(dAngleX, dAngleY);
    invalidate();
}

void Plotweaver::CursorType(int v)
{
    cursorType_ = v;
    // Type 4 is the plain pointer of a dialog in front; the others are drawn crosses.
    setCursor(v == 4 ? Qt::ArrowCursor : Qt::BlankCursor);
    update();
}

void Plotweaver::SetCursorAngle(double dAngle1, double dAngle2)
{
    if (finite({dAngle1, dAngle2})) {
        cursorAngle1_ = dAngle1;
        cursorAngle2_ = dAngle2;
    }
    update();
}

// Widget width in twips, 1440 to the inch, and not in pixels: 800 pixels at 96 dpi give 12000. The
// lower limit of 1 keeps the division valid.
int Plotweaver::Width() const
{
    const int dpi = std::max(1, logicalDpiX());
    return int(std::lround(width() * 1440.0 / dpi));
}

int Plotweaver::Height() const
{
    const int dpi = std::max(1, logicalDpiY());
    return int(std::lround(height() * 1440.0 / dpi));
}

// ---------------------------------------------------------------- rubber band, ghosts, marks

void Plotweaver::SetFixedPoint(int nNum, double dX, double dY)
{
    if (!finite({dX, dY}))
        return;
    fb_.setFixedPoint(nNum, QPointF(dX, dY));
    update();
}

void Plotweaver::SetRubber(int nType)
{
    fb_.setRubber(nType);
    update();
}

void Plotweaver::ResetRubber()
{
    fb_.resetRubber();
    update();
}

// Leaves dX and dY untouched when it returns false, that is, when the rubber band has no arc
// midpoint for the current cursor.
bool Plotweaver::GetRubberArcMPos(double& dX, double& dY) const
{
    QPointF m;
    if (!fb_.rubberArcMid(cursor_, m))
        return false;
    dX = m.x();
    dY = m.y();
    return true;
}

// Starts a ghost of the first nCount elements. Rotate mode and its centre are carried over from
// the previous state, so SetDragRotateMode may be called before or after this. Any other setting
// of an earlier drag is dropped.
void Plotweaver::SetDrag(int nCount, const Vi& nElmNo, double dBaseX, double dBaseY, double dAngle, double dScale,
                         bool bRevs)
{
    if (nCount < 0 || size_t(nCount) > nElmNo.size() || !finite({dBaseX, dBaseY, dAngle, dScale}))
        return;
    const bool rotate = drag_.rotate;
    const QPointF rb = drag_.rotateBase;
    drag_ = Drag{};
    drag_.kind = Drag::Elements;
    drag_.elms.assign(nElmNo.begin(), nElmNo.begin() + nCount);
    drag_.base = QPointF(dBaseX, dBaseY);
    drag_.angle = dAngle;
    drag_.scale = dScale;
    drag_.rev = bRevs;
    drag_.rotate = rotate;
    drag_.rotateBase = rb;
    update();
}

// Also ends rotate mode, since that is part of the same state.
void Plotweaver::ResetDrag()
{
    drag_ = Drag{};
    update();
}

void Plotweaver::SetDragRotateMode(bool bRotate, double dBaseX, double dBaseY)
{
    if (!finite({dBaseX, dBaseY}))
        return;
    drag_.rotate = bRotate;
    drag_.rotateBase = QPointF(dBaseX, dBaseY);
    update();
}

// Starts a ghost of a part definition found by name, ignoring case. It resets the whole drag state
// including rotate mode, so SetDragRotateMode has to follow this call. An unknown name returns
// false and leaves a running drag alone.
bool Plotweaver::SetPartDrag(const QString& cPartName, int nPos, double dAngle, double dScale, bool bRevs)
{
    if (!finite({dAngle, dScale}))
        return false;
    const pw::Elm* def = nullptr;
    // Searching downwards makes the definition with the highest number win when several share a
    // name.
    for (int n = doc_->lastElmNo(); n >= 1 && !def; --n) {
        const pw::Elm* e = doc_->elm(n);
        if (e && e->type == pw::kPartDef && e->ex().name.compare(cPartName, Qt::CaseInsensitive) == 0)
            def = e;
    }
    if (!def)
        return false;
    drag_ = Drag{};
    drag_.kind = Drag::Part;
    drag_.partMembers = def->ex().members;
    // Base point nPos of the definition (1 first); the first one when out of range.
    const int i = std::clamp(nPos, 1, std::max(1, def->pointCount())) - 1;
    if (def->pointCount() > 0)
        drag_.base = QPointF(def->g[size_t(2 * i)], def->g[size_t(2 * i + 1)]);
    drag_.angle = dAngle;
    drag_.scale = dScale;
    drag_.rev = bRevs;
    update();
    return true;
}

void Plotweaver::SetAreaDrag(double dX1, double dY1, double dX2, double dY2, double dBaseX, double dBaseY, double)
{
    if (!finite({dX1, dY1, dX2, dY2, dBaseX, dBaseY}))
        return;
    drag_ = Drag{};
    drag_.kind = Drag::Area;
    drag_.area = QRectF(QPointF(dX1, dY1), QPointF(dX2, dY2)).normalized();
    drag_.base = QPointF(dBaseX, dBaseY);
    update();
}

// Overrides how one element appears on screen; a negative value in all three arguments removes the
// override. The document itself is unchanged and print passes ignore it. Elements are part of the
// cached picture, hence the full invalidate.
void Plotweaver::DispElement(int nElmNo, int nColor, int nType, int nWidth)
{
    if (nColor < 0 && nType < 0 && nWidth < 0)
        overrides_.erase(nElmNo);
    else
        overrides_[nElmNo] = PwDispOverride{nColor, nType, nWidth};
    invalidate();
}

// Like the other AddMark functions, returns the number given by the feedback object, or 0 when the
// input is refused. That number is what MarkRemove takes.
int Plotweaver::AddMarkLine(int nFlag, int nColor, int nType, int nWidth, double dX1, double dY1, double dX2,
                            double dY2)
{
    if (!finite({dX1, dY1, dX2, dY2}))
        return 0;
    PwMark m;
    m.kind = PwMark::Line;
    m.flag = nFlag;
    m.color = nColor;
    m.lineType = nType;
    m.width = nWidth;
    // The meaning of each value depends on its position and on the mark's kind, so the order here
    // has to agree with the code that draws that kind.
    m.v = {dX1, dY1, dX2, dY2};
    const int n = fb_.addMark(std::move(m));
    marksChanged();
    return n;
}

int Plotweaver::AddMarkCircle(int nFlag, int nColor, int nType, int nWidth, double dX, double dY, double dR)
{
    if (!finite({dX, dY, dR}) || dR < 0)
        return 0;
    PwMark m;
    m.kind = PwMark::Circle;
    m.flag = nFlag;
    m.color = nColor;
    m.lineType = nType;
    m.width = nWidth;
    m.v = {dX, dY, dR};
    const int n = fb_.addMark(std::move(m));
    marksChanged();
    return n;
}

int Plotweaver::AddMarkArc(int nFlag, int nColor, int nType, int nWidth, double dX, double dY, double dR,
                           double dStart, double dEnd)
{
    if (!finite({dX, dY, dR, dStart, dEnd}) || dR < 0)
        return 0;
    PwMark m;
    m.kind = PwMark::Arc;
    m.flag = nFlag;
    m.color = nColor;
    m.lineType = nType;
    m.width = nWidth;
    m.v = {dX, dY, dR, dStart, dEnd};
    const int n = fb_.addMark(std::move(m));
    marksChanged();
    return n;
}

int Plotweaver::AddMarkEllips(int nFlag, int nColor, int nType, int nWidth, double dX, double dY, double dR1,
                              double dR2, double dAngle)
{
    if (!finite({dX, dY, dR1, dR2, dAngle}))
        return 0;
    PwMark m;
    m.kind = PwMark::Ellipse;
    m.flag = nFlag;
    m.color = nColor;
    m.lineType = nType;
    m.width = nWidth;
    m.v = {dX, dY, dR1, dR2, dAngle};
    const int n = fb_.addMark(std::move(m));
    marksChanged();
    return n;
}

int Plotweaver::AddMarkEllipsArc(int nFlag, int nColor, int nType, int nWidth, double dX, double dY, double dR1,
                                 double dR2, double dAngle, double dStart, double dEnd)
{
    if (!finite({dX, dY, dR1, dR2, dAngle, dStart, dEnd}))
        return 0;
    PwMark m;
    m.kind = PwMark::EllipseArc;
    m.flag = nFlag;
    m.color = nColor;
    m.lineType = nType;
    m.width = nWidth;
    m.v = {dX, dY, dR1, dR2, dAngle, dStart, dEnd};
    const int n = fb_.addMark(std::move(m));
    marksChanged();
    return n;
}

int Plotweaver::AddMarkPaint(int nFlag, int64_t rgb, int nCount, const Vd& dX, const Vd& dY)
{
    if (nCount < 3 || size_t(nCount) > dX.size() || size_t(nCount) > dY.size())
        return 0;
    PwMark m;
    m.kind = PwMark::Paint;
    m.flag = nFlag;
    // Keeps the low 24 bits, so 0x1FF8000 becomes 0xFF8000.
    m.rgb = unsigned(rgb & 0xFFFFFF);
    for (int i = 0; i < nCount; ++i) {
        // The mark is still local at this point, so a bad coordinate halfway through leaves no
        // partial polygon behind.
        if (!finite({dX[size_t(i)], dY[size_t(i)]}))
            return 0;
        m.poly << QPointF(dX[size_t(i)], dY[size_t(i)]);
    }
    const int n = fb_.addMark(std::move(m));
    marksChanged();
    return n;
}

int Plotweaver::AddMarkText(int nFlag, int nColor, double dX, double dY, double dHeight, double dWidth, double dAngle,
                            int nPos, const QString& cFont, const QString& cText)
{
    if (!finite({dX, dY, dHeight, dWidth, dAngle}))
        return 0;
    PwMark m;
    m.kind = PwMark::Text;
    m.flag = nFlag;
    m.color = nColor;
    m.v = {dX, dY, dHeight, dWidth, dAngle};
    // Out-of-range positions are pulled to the nearest limit and not refused: 12 becomes 8, -1
    // becomes 0.
    m.pos = std::clamp(nPos, 0, 8);
    m.font = PwRenderer::fontFamily(cFont);
    m.text = cText;
    const int n = fb_.addMark(std::move(m));
    marksChanged();
    return n;
}

bool Plotweaver::MarkRemove(int nMarkNo)
{
    const bool ok = fb_.removeMark(nMarkNo);
    marksChanged();
    return ok;
}

// Removes the whole list and then repaints once, where calling the single version in a loop would
// request a repaint for each mark.
void Plotweaver::MarkRemove(const Vi& nMarkNos)
{
    for (int n : nMarkNos)
        fb_.removeMark(n);
    marksChanged();
}

void Plotweaver::MarkClear()
{
    fb_.clearMarks();
    invalidate();
}

// Needs a full invalidate in both directions. On a change away from 0 the cached picture still
// contains the marks, and marksChanged, which looks at the new value, would just repaint the
// overlay and show them twice.
void Plotweaver::MarkZOrder(int v)
{
    fb_.markZOrder = v;
    invalidate();
}

// ---------------------------------------------------------------- angle guide and cursor

void Plotweaver::SetAngleInfo(double dBaseX, double dBaseY, double dBaseAngle, double dStepAngle)
{
    if (!finite({dBaseX, dBaseY, dBaseAngle, dStepAngle}))
        return;
    fb_.setAngleInfo(QPointF(dBaseX, dBaseY), dBaseAngle, dStepAngle);
    update();
}

void Plotweaver::GetAngleInfo(double& dBaseX, double& dBaseY, double& dBaseAngle, double& dStepAngle) const
{
    QPointF b;
    fb_.angleInfo(b, dBaseAngle, dStepAngle);
    dBaseX = b.x();
    dBaseY = b.y();
}

// cursor_ is not recalculated here; the new mode takes effect with the next mouse event that
// passes through adjusted.
void Plotweaver::SetAngleMode(bool bSnap)
{
    fb_.angleMode = bSnap;
    update();
}

// Gives the position after snapping or angle constraint, not the raw pointer. It stays at the last
// known point once the pointer has left the widget.
bool Plotweaver::GetCurPos(double& dX, double& dY) const
{
    dX = cursor_.x();
    dY = cursor_.y();
    return true;
}

// ---------------------------------------------------------------- events

int Plotweaver::buttonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 3;
    default: return 0;
    }
}

int Plotweaver::keyStateOf(Qt::KeyboardModifiers m) { return pwkeys::shiftMask(m); }

// Handles are hit-tested before the button signal goes out, so listeners receive OnGrabSelected
// first and then OnButtonDown for the same press. Only the left button can pick up a handle.
void Plotweaver::mousePressEvent(QMouseEvent* e)
{
    syncSize();
    const QPointF px = e->position();
    cursor_ = adjusted(view_.toDraw(px));
    cursorIn_ = true;
    const int b = buttonOf(e->button());
    const int ks = keyStateOf(e->modifiers());
    grabSelect_ = false;
    int h = 0, idx = 0;
    // Tests the raw pixel position. The snapped cursor_ may lie on a grid point some way off and
    // would miss a handle directly under the pointer.
    if (b == 1 && fb_.hitGrab(view_, px, h, idx)) {
        const PwGrabSet* set = fb_.grab(h);
        grab_ = GrabDrag{};
        grab_.active = true;
        grab_.handle = h;
        grab_.index = idx;
        grab_.pressPx = px;
        // Begins at the handle's own position and not at the cursor, so a click slightly beside it
        // does not count as a displacement.
        grab_.at = set ? set->points[size_t(idx)].at : cursor_;
        grabSelect_ = true;
        emit OnGrabSelected(h, grab_.at.x(), grab_.at.y());
    }
    emit OnButtonDown(b, cursor_.x(), cursor_.y(), ks);
    update();
}

void Plotweaver::mouseMoveEvent(QMouseEvent* e)
{
    syncSize();
    const QPointF px = e->position();
    cursor_ = adjusted(view_.toDraw(px));
    cursorIn_ = true;
    if (grab_.active) {
        // Once the threshold is passed, moved stays set for the rest of the press, so returning
        // close to the start is still a drag and not a click.
        if (!grab_.moved && QLineF(px, grab_.pressPx).length() >= kDragStartPx)
            grab_.moved = true;
        if (grab_.moved)
            grab_.at = cursor_;
    }
    const Qt::MouseButtons bs = e->buttons();
    // Reports a single button even if several are held, with left before right before middle; 0
    // means none.
    const int b = bs & Qt::LeftButton ? 1 : bs & Qt::RightButton ? 2 : bs & Qt::MiddleButton ? 3 : 0;
    emit OnMouseMove(b, cursor_.x(), cursor_.y(), keyStateOf(e->modifiers()));
    update();
}

// Finishes a handle drag, or treats the press as a click if the pointer never moved far enough.
// The grab signals go out before OnButtonUp, so listeners to that one find the change already
// applied.
void Plotweaver::mouseReleaseEvent(QMouseEvent* e)
{
    syncSize();
    cursor_ = adjusted(view_.toDraw(e->position()));
    const int b = buttonOf(e->button());
    const int ks = keyStateOf(e->modifiers());
    if (grab_.active && b == 1) {
        if (grab_.moved) {
            const int h = grab_.handle, idx = grab_.index;
            // Cleared just before the signal and read just after it, so only a position set by a
            // slot during this emission can replace the cursor position; one left from earlier has
            // no effect.
            grab_.fixed.reset();
            emit OnGrabBeforeUpdate(h, cursor_.x(), cursor_.y());
            const QPointF to = grab_.fixed.value_or(cursor_);
            // Handle and index were copied above, so the drag can be ended before the change is
            // applied. Slots triggered by the change then see no active drag, and a repaint draws
            // no preview.
            grab_ = GrabDrag{};
            bool rev = false;
            if (applyGrab(h, idx, to, rev))
                emit OnGrabUpdated(h, rev);
        } else {
            // A click on a grab point: it stays current for a typed position.
            grab_.active = false;
        }
    }
    emit OnButtonUp(b, cursor_.x(), cursor_.y(), ks);
    update();
}

void Plotweaver::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The second press of a double click is the double-click event alone; its release follows.
    cursor_ = adjusted(view_.toDraw(e->position()));
    emit OnDblClick();
}

void Plotweaver::wheelEvent(QWheelEvent* e)
{
    const Qt::MouseButtons bs = e->buttons();
    const int b = bs & Qt::LeftButton ? 1 : bs & Qt::RightButton ? 2 : bs & Qt::MiddleButton ? 3 : 0;
    // Falls back to the horizontal delta when there is no vertical one, as with a sideways wheel.
    // Qt counts in eighths of a degree, so a usual notch is 120.
    const int delta = e->angleDelta().y() != 0 ? e->angleDelta().y() : e->angleDelta().x();
    emit OnMouseWheel(delta, b, keyStateOf(e->modifiers()));
    e->accept();
}

// One key can produce two signals, OnKeyDown with the key code first and OnKeyPress with the
// character second. A code of 0 suppresses the signal concerned. Accepting the event keeps it from
// going on to the parent widget.
void Plotweaver::keyPressEvent(QKeyEvent* e)
{
    const int vk = pwkeys::virtualKey(*e);
    if (vk)
        emit OnKeyDown(vk, pwkeys::shiftMask(e->modifiers()));
    const int ch = pwkeys::charCode(*e);
    if (ch)
        emit OnKeyPress(ch);
    e->accept();
}

void Plotweaver::leaveEvent(QEvent*)
{
    cursorIn_ = false;
    update();
}

// ---------------------------------------------------------------- pictures

QImage Plotweaver::renderBitmap(double dX1, double dY1, double dX2, double dY2, int nWidth, int nHeight)
{
    // Each side may pass while the area is too large: 20000 by 20000 is 400 million pixels and is
    // refused, 10000 by 10000 is just allowed. At 4 bytes per pixel that is already 400 MB.
    if (!finite({dX1, dY1, dX2, dY2}) || nWidth <= 0 || nHeight <= 0 || nWidth > 20000 || nHeight > 20000 ||
        qint64(nWidth) * nHeight > 100LL * 1000 * 1000)
        return {};
    QImage img(nWidth, nHeight, QImage::Format_RGB32);
    if (img.isNull())
        return {};
    PwView v;
    v.setWindowSize(QSize(nWidth, nHeight));
    v.setViewArea(dX1, dY1, dX2, dY2);
    QPainter p(&img);
    // Uses a separate view, so the widget's own pan and zoom stay as they are. As this is a screen
    // pass, selection, grid and overrides appear in the bitmap too.
    renderTo(p, v, false);
    p.end();
    return img;
}

bool Plotweaver::CopyBitmap(double dX1, double dY1, double dX2, double dY2, int nWidth, int nHeight)
{
    const QImage img = renderBitmap(dX1, dY1, dX2, dY2, nWidth, nHeight);
    if (img.isNull() || !QGuiApplication::clipboard())
        return false;
    QGuiApplication::clipboard()->setImage(img);
    return true;
}

// Draws the listed elements into an SVG held in memory. Numbers without an element are skipped;
// the result is empty when none remain, when their extents are invalid, or when the count does not
// fit the list.
QByteArray Plotweaver::renderSvg(int nCount, const Vi& nElmNo)
{
#ifndef PW_HAVE_SVG
    return {};  // built without the SVG module: no vector pictures
#else
    if (nCount <= 0 || size_t(nCount) > nElmNo.size())
        return {};
    pw::Box b;
    std::vector<const pw::Elm*> es;
    for (int i = 0; i < nCount; ++i)
        if (const pw::Elm* e = doc_->elm(nElmNo[size_t(i)])) {
            es.push_back(e);
            b.add(pw::geo::bbox(*e));
        }
    if (es.empty() || !b.valid)
        return {};
    // One millimetre of drawing is 4 picture units, the picture sized to the elements.
    const double w = std::max(b.x2 - b.x1, 1e-6), h = std::max(b.y2 - b.y1, 1e-6);
    // The scale drops once the longer side would exceed 4000 units. Extents of 200 by 100 keep
    // factor 4 and give 808 by 408; 2000 by 1000 get factor 2 and give 4008 by 2008. The 8 extra
    // units leave a margin of about 4 on each side.
    const double k = std::min(4.0, 4000.0 / std::max(w, h));
    const QSize sz(std::max(1, int(std::ceil(w * k)) + 8), std::max(1, int(std::ceil(h * k)) + 8));
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    QSvgGenerator gen;
    gen.setOutputDevice(&buf);
    gen.setSize(sz);
    gen.setViewBox(QRect(QPoint(0, 0), sz));
    PwView v;
    v.setWindowSize(sz);
    v.setCentreScale(QPointF((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2), k);
    // The print style leaves out selection colours and overrides, and without a device its sizes
    // are not scaled.
    PwRenderStyle s = styleFor(true, nullptr);
    s.minTextPx = 0;
    QPainter p(&gen);
    for (const pw::Elm* e : es) {
        pw::Elm c = *e;
        c.visible = true;
        renderer_.drawElement(p, v, c, s);
    }
    // The painter has to finish before the buffer is read, because the generator completes the SVG
    // text only at the end.
    p.end();
    return buf.data();
#endif
}

bool Plotweaver::CopyMeta(int nCount, const Vi& nElmNo)
{
    const QByteArray svg = renderSvg(nCount, nElmNo);
    if (svg.isEmpty() || !QGuiApplication::clipboard())
        return false;
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("image/svg+xml"), svg);
    // The clipboard takes ownership of the data object, so it must not be deleted here. It is
    // created only after the checks above, which means no early return can leak it.
    QGuiApplication::clipboard()->setMimeData(mime);
    return true;
}

// ---------------------------------------------------------------- control clipboard

bool Plotweaver::ClipboardCopy(int nCount, const Vi& nElmNo, double dBaseX, double dBaseY)
{
    return PwClipboard::copy(*doc_, nCount, nElmNo, dBaseX, dBaseY);
}

// The picture is invalidated whatever the result, so it is also drawn again after a paste that
// reports failure.
bool Plotweaver::ClipboardPastEx(double dBaseX, double dBaseY, double dAngle, double dScale, bool bRev,
                                 bool bCurLayer, bool bGroup, bool bAddGroup, bool bAddPart)
{
    const bool ok = PwClipboard::paste(*doc_, dBaseX, dBaseY, dAngle, dScale, bRev, bCurLayer, bGroup, bAddGroup,
                                       bAddPart);
    invalidate();
    return ok;
}

// Short form of ClipboardPastEx: bGroup serves both group arguments, and adding parts is switched
// on.
bool Plotweaver::ClipboardPast(double dBaseX, double dBaseY, double dAngle, double dScale, bool bRev, bool bCurLayer,
                               bool bGroup)
{
    return ClipboardPastEx(dBaseX, dBaseY, dAngle, dScale, bRev, bCurLayer, bGroup, bGroup, true);
}

bool Plotweaver::IsClipboardAvailable() const { return PwClipboard::available(); }

void Plotweaver::ClipboardEmpty() { PwClipboard::empty(); }

// ---------------------------------------------------------------- printing

bool Plotweaver::PrintOut(QPaintDevice* hDC, double dX1, double dY1, double dScale)
{
    // The physical size is a divisor below, so a device that reports none is refused before any
    // painting begins on it.
    if (!hDC || !finite({dX1, dY1, dScale}) || !(dScale > 0) || hDC->widthMM() <= 0 || hDC->heightMM() <= 0)
        return false;
    QPainter p;
    if (!p.begin(hDC))
        return false;
    const double pxPerMm = double(hDC->width()) / hDC->widthMM();
    // dScale is millimetres on paper per drawing unit. A device 2100 pixels and 210 mm wide has 10
    // pixels per millimetre, so dScale 0.5 gives 5 pixels per unit and the page spans 420 units.
    const double k = dScale * pxPerMm;
    const QSize sz(hDC->width(), hDC->height());
    PwView v;
    v.setWindowSize(sz);
    // The view is set by its centre, so half a page is added to the given point, which puts (dX1,
    // dY1) at the lower left corner of the page. In the example above the centre lies 210 units to
    // its right.
    v.setCentreScale(QPointF(dX1 + sz.width() / 2.0 / k, dY1 + sz.height() / 2.0 / k), k);
    renderTo(p, v, true);
    return p.end();
}
