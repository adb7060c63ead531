// Painting a container: the walk over its elements, the pen set-up, and the renderers of
// lines, polylines and curves, arcs, and parts and images.

#include "Draw_canvas.h"
#include "Draw_lib.h"

#include "vorn150/element/Draw_math.h"
#include "vorn150/element/Draw_part.h"
#include "vorn150/Util.h"
#include "vorn150d/Utild.h"

#include <QPainterPath>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Remembers the painter currently open on a bitmap. Qt allows one active painter per image, so
// nested drawing has to find this one instead of opening a second.
struct OpenCanvas {
    QImage* image = nullptr;
    QPainter* painter = nullptr;
};
OpenCanvas g_open;

// An unknown pattern number gives no brush, so the fill then paints nothing.
Qt::BrushStyle fillStyle(int pattern)
{
    switch (pattern) {
    case 1: return Qt::SolidPattern;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::FDiagPattern;
    case 5: return Qt::BDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
    }
}

void setRop(QPainter* c, int rop)
{
    // 13 copies the pen; 7 (xor) is what rubber bands use.
    c->setCompositionMode(rop == 7 ? QPainter::RasterOp_SourceXorDestination
                                   : QPainter::CompositionMode_SourceOver);
}

DRAW2* docOf(PART* p)
{
    return p->document;
}

// With a document, the colour passes through its getcolor and the line width and style apply. A
// container without one gets a plain pen in the raw colour.
void penFor(PART* c, QPainter* canvas, LINEATTR& a)
{
    if (DRAW2* d = docOf(c))
        d->setlineattr(canvas, a);
    else
        canvas->setPen(QPen(draw_qcolor(static_cast<unsigned long>(a.線色))));
}

// A rethrown failure names where the walk stopped.
[[noreturn]] void rethrowWith(const std::exception& ex, const QString& suffix)
{
    // Nested containers rethrow through here in turn, so the message collects one suffix per
    // level, the innermost first.
    throw std::runtime_error(std::string(ex.what()) + suffix.toStdString());
}

} // namespace

DrawCanvas::DrawCanvas(QImage* b) : image_(b)
{
    if (!b || b->isNull())
        return;
    // The bitmap already has an open painter, so it is borrowed. own_ stays empty, which keeps the
    // destructor from ending a painter the outer call still needs.
    if (g_open.image == b && g_open.painter) {
        painter_ = g_open.painter;
        image_ = nullptr;
        return;
    }
    own_ = std::make_unique<QPainter>(b);
    painter_ = own_.get();
    g_open = {b, painter_};
}

DrawCanvas::~DrawCanvas()
{
    // Just the canvas that opened the painter ends it and clears the record. A record left behind
    // would hand out a dead painter on the next call.
    if (own_) {
        own_->end();
        g_open = {};
    }
}

void DRAW2::setlineattr(QPainter* c, LINEATTR& a)
{
    if (!c)
        return;
    const TVIEWSTAT* v = draw_viewstat();
    // A penFactor of zero or more scales the width independently of zoom; a negative one makes the
    // width follow the zoom. With 線太 5 and zoom 2, the latter gives 0.2 * 5 * 2 = 2 pixels.
    const int w = v->penFactor >= 0 ? int(Util::round(a.線太 * v->penFactor))
                                    : int(Util::round(0.2 * a.線太 * currentvertex().z));
    const unsigned long colour = getcolor(static_cast<unsigned long>(a.線色));
    if (w >= 2) {
        c->setPen(Utild::dcreatepen(w, a.線種, Utild::TColor(colour)));
    } else {
        // Widths below 2 modify the current pen instead of replacing it, so a 線種 outside 0 to 5
        // keeps the style already set. Being cosmetic, the pen draws a one-pixel line even at
        // width 0.
        c->setBrush(Qt::NoBrush);
        QPen pen = c->pen();
        pen.setColor(draw_qcolor(colour));
        pen.setWidth(w);
        pen.setCosmetic(true);
        switch (a.線種) {
        case 0: pen.setStyle(Qt::SolidLine); break;
        case 1: pen.setStyle(Qt::DashLine); break;
        case 2: pen.setStyle(Qt::DotLine); break;
        case 3: pen.setStyle(Qt::DashDotLine); break;
        case 4: pen.setStyle(Qt::DashDotDotLine); break;
        case 5: pen.setStyle(Qt::NoPen); break;
        default: break;
        }
        c->setPen(pen);
    }
    setRop(c, v->rop);
}

// Returns how many elements their renderers counted as drawn, or -1 if some element had a type
// without a renderer; the others are still drawn in that case. While printing, the print canvas is
// used and the bitmap is not opened here.
int PART::drawdraw(QImage* b)
{
    TVIEWSTAT* v = draw_viewstat();
    std::unique_ptr<DrawCanvas> own;
    QPainter* canvas = nullptr;
    if (v->printing) {
        canvas = draw_raster().printCanvas;
    } else if (b) {
        own = std::make_unique<DrawCanvas>(b);
        canvas = own->get();
    }
    // Has to come before the walk, since the renderers test element bounds against the clip
    // outline.
    if (dirty > 0)
        update();
    v->rop = 13;
    if (canvas) {
        canvas->setBackgroundMode(Qt::TransparentMode);
        canvas->setRenderHint(QPainter::Antialiasing, false);
    }
    int drawn = 0;
    bool noRenderer = false;
    // Declared outside the try block so that the handler can name the element at which the walk
    // stopped.
    int i = 0;
    try {
        for (i = 0; i < elements.count; ++i) {
            ELMATTR* e = elements[i];
            curElm = e;
            if (ishidden(e))
                continue;
            int r = 0;
            switch (e->dtype()) {
            case dtLine:
                curLine = static_cast<LINE*>(e);
                r = drawLine(canvas, curLine);
                break;
            case dtArc:
                curArc = static_cast<ARC*>(e);
                r = drawArc(canvas, curArc);
                break;
            case dtPolyline:
                curPolyline = static_cast<POLYLINE*>(e);
                r = drawPolyline(canvas, curPolyline);
                break;
            case dtPart:
                curPart = static_cast<PART*>(e);
                // Parts, texts and measures receive the bitmap rather than the canvas. A nested
                // container then opens its own DrawCanvas, which finds the painter already open
                // here.
                r = drawPart(b, curPart);
                break;
            case dtText:
                curText = static_cast<TEXTBOX*>(e);
                if (e->種類 == elmText)
                    r = drawText(b, curText, nullptr);
                break;
            case dtMeasure:
                curMeasure = static_cast<MEASURE*>(e);
                r = draw_measure(b, curMeasure, nullptr);
                break;
            default:
                noRenderer = true;
                r = 1;
                break;
            }
            if (r != 0)
                ++drawn;
        }
    } catch (const std::exception& ex) {
        rethrowWith(ex, QStringLiteral(" draw2::drawdraw index%1 type%2")
                            .arg(i)
                            .arg(QString::number(elements[i]->種類, 16)));
    }
    return noRenderer ? -1 : drawn;
}

// Without a canvas the element counts as drawn before the clip test is reached; with one, an
// element outside the clip outline counts as 0. The polyline and arc renderers follow the same
// order.
int PART::drawLine(QPainter* c, LINE* e)
{
    if (!e)
        return 0;
    if (!c)
        return 1;
    if (!fencehit(draw_clippolyline(), e))
        return 0;
    int x1, y1, x2, y2;
    viewpos(x1, y1, e->sX, e->sY);
    viewpos(x2, y2, e->eX, e->eY);
    c->save();
    penFor(this, c, e->attr);
    if (e->種類 == elmLine) {
        c->drawLine(x1, y1, x2, y2);
    } else if (e->種類 == 0x10000002) {
        // For this kind the two end points are opposite corners of an upright box, and the fifth
        // point closes it.
        const QPoint q[5] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
        c->drawPolyline(q, 5);
    }
    c->restore();
    return 1;
}

namespace {

// Point 0 is the start and each further group of three is two control points and an end point;
// last is an inclusive index. last = 6 gives two segments, while last = 5 gives one and ignores
// the two leftover points.
QPainterPath bezierPath(const std::vector<QPointF>& b, int last)
{
    QPainterPath path;
    if (last < 0)
        return path;
    path.moveTo(b[0]);
    for (int i = 1; i + 2 <= last; i += 3)
        path.cubicTo(b[std::size_t(i)], b[std::size_t(i + 1)], b[std::size_t(i + 2)]);
    return path;
}

// Reflects p through c: p = (10, 0) and c = (20, 5) give (30, 10). This continues a curve in the
// same direction beyond a node.
QPointF mirror(const QPointF& p, const QPointF& c)
{
    const DPoint m(c.x() - (p.x() - c.x()), c.y() - (p.y() - c.y()));
    return QPointF(dtopoint(m));
}

} // namespace

int PART::drawPolyline(QPainter* c, POLYLINE* e)
{
    if (!e)
        return 0;
    if (!c)
        return 1;
    if (!fencehit(draw_clippolyline(), e))
        return 0;
    const int n = e->構成点.count;
    if (n == 0)
        return 1;
    // Three spare places are the most that closing needs: a polyline adds its first point, a curve
    // two control points and its first point.
    std::vector<QPointF> buf(std::size_t(n) + 3);
    c->save();
    penFor(this, c, e->attr);
    int last = n - 1;
    for (int i = 0; i < n; ++i) {
        int x, y;
        viewpos(x, y, e->構成点[i]);
        buf[std::size_t(i)] = QPointF(x, y);
    }
    QPainterPath path;
    if (e->種類 == elmPolyline) {
        if (e->モード > 0) {
            buf[std::size_t(last + 1)] = buf[0];
            last += 1;
        }
        path.moveTo(buf[0]);
        for (int i = 1; i <= last; ++i)
            path.lineTo(buf[std::size_t(i)]);
    } else if (e->種類 == elmCurve) {
        // The closing segment mirrors the last control point through the last node and the first
        // control point through the first node, so both joins stay smooth. Four points become
        // seven, giving two segments. A single point has no neighbour to mirror and is left alone.
        if (e->モード > 0 && n >= 2) {
            buf[std::size_t(last + 1)] = mirror(buf[std::size_t(last - 1)], buf[std::size_t(last)]);
            buf[std::size_t(last + 2)] = mirror(buf[1], buf[0]);
            buf[std::size_t(last + 3)] = buf[0];
            last += 3;
        }
        path = bezierPath(buf, last);
    } else {
        c->restore();
        return 1;
    }
    if (e->模様 > 0) {
        // The fill closes a copy, so an open outline is still stroked without a closing line.
        QPainterPath fill = path;
        fill.closeSubpath();
        fill.setFillRule(Qt::OddEvenFill);
        QBrush brush(draw_qcolor(document ? document->getcolor(static_cast<unsigned long>(e->色))
                                          : static_cast<unsigned long>(e->色)),
                     fillStyle(e->模様));
        c->fillPath(fill, brush);
    }
    // drawPath would also fill with the painter's brush, so it is cleared before the outline is
    // stroked.
    c->setBrush(Qt::NoBrush);
    c->drawPath(path);
    c->restore();
    return 1;
}

int PART::drawArc(QPainter* c, ARC* e)
{
    if (!e)
        return 0;
    if (!c)
        return 1;
    if (!fencehit(draw_clippolyline(), e))
        return 0;
    c->save();
    penFor(this, c, e->attr);
    int cx, cy, sx, sy, ex, ey;
    viewpos(cx, cy, e->X, e->Y);
    viewpos(sx, sy, e->startPoint);
    viewpos(ex, ey, e->endPoint);
    Utild::TDPointArray bez;
    // The arc becomes Bezier points in drawing units, and these are mapped one by one, so rotation
    // and unequal radii need no special handling on the raster.
    Utild::d_draw_ellipse2beze(bez, e->X, e->Y, e->半径X, e->半径Y, e->角度, e->始点角度, e->終点角度, 0);
    std::vector<QPointF> buf(std::size_t(bez.size()));
    for (int i = 0; i < bez.size(); ++i) {
        int x, y;
        viewpos(x, y, bez[i].x, bez[i].y);
        buf[std::size_t(i)] = QPointF(x, y);
    }
    // A zero scale would divide by zero below, so it counts as 1.
    const double s = scale != 0 ? scale : 1.0;
    const double z = draw_raster().zoom;
    const double r = std::max(std::ceil(z * e->半径X / s), std::ceil(z * e->半径Y / s));
    QPainterPath F;
    // This kind is drawn as a true circle around the centre pixel while its radius stays below
    // 16383 pixels; beyond that the Bezier points are used. The extra 1 keeps the box centred on
    // that pixel: radius 10 spans 21 pixels.
    if (e->種類 == elmArc2 && r < 16383) {
        F.addEllipse(QRectF(cx - r, cy - r, 2 * r + 1, 2 * r + 1));
    } else {
        F = bezierPath(buf, int(buf.size()) - 1);
    }
    const bool sector = e->形状 == 1;
    const bool segment = e->形状 == 2 || e->fill == 1;
    if (e->模様 > 0) {
        QPainterPath fill = F;
        // The arc's own subpath fills up to its chord, and the triangle from the centre corrects
        // that under the odd-even rule. For a 90 degree arc the triangle lies outside the chord
        // area and is added; for 270 degrees it lies inside and is cut out. Both leave the sector.
        if (sector) {
            fill.moveTo(cx, cy);
            fill.lineTo(sx, sy);
            fill.lineTo(ex, ey);
            fill.lineTo(cx, cy);
        } else if (segment) {
            fill.moveTo(sx, sy);
            fill.lineTo(ex, ey);
        }
        fill.setFillRule(Qt::OddEvenFill);
        setRop(c, 13);
        c->fillPath(fill, QBrush(draw_qcolor(document ? document->getcolor(static_cast<unsigned long>(e->色))
                                                      : static_cast<unsigned long>(e->色)),
                                 fillStyle(e->模様)));
    }
    c->setBrush(Qt::NoBrush);
    c->drawPath(F);
    if (sector) {
        c->drawLine(cx, cy, sx, sy);
        c->drawLine(cx, cy, ex, ey);
    } else if (segment) {
        c->drawLine(sx, sy, ex, ey);
    }
    c->restore();
    return 1;
}

int PART::drawPart(QImage* b, PART* p)
{
    if (!p || !p->document)
        return 0;
    if (!fencehit(draw_clippolyline(), p))
        return 0;
    if (p->種類 != elmImage) {
        // The nested walk's count is not used: a part counts as one drawn element, whatever its
        // content returned.
        p->drawdraw(b);
        return 1;
    }
    if (p->image) {
        const int pw = p->image->width(), ph = p->image->height();
        if (pw == 0 && ph == 0)
            return 1;
        const DRECT R(p->X, p->Y, p->X + p->幅, p->Y + p->高さ);
        const DPoint centre(R.centerx(), R.centery());
        // Corners are rotated in drawing units before they are mapped to pixels. Their order has
        // to match S below, which puts the picture's first row along R.bottom.
        DPoint corner[4] = {{R.left, R.bottom}, {R.right, R.bottom}, {R.right, R.top}, {R.left, R.top}};
        QPoint D[4];
        for (int i = 0; i < 4; ++i) {
            corner[i].rotateabout(p->角度, centre);
            int x, y;
            viewpos(x, y, corner[i]);
            D[i] = QPoint(x, y);
        }
        const QPoint S[4] = {{0, 0}, {pw, 0}, {pw, ph}, {0, ph}};
        // mapquad writes to the off-screen rows in the shared raster state, not to b, so
        // setoffscreen must have been called for the bitmap being drawn.
        mapquad(D, S, 4, p->image);
        return 1;
    }
    // No picture: a dotted box with one diagonal; while printing on the printer's canvas too.
    QPainter* c = nullptr;
    std::unique_ptr<DrawCanvas> own;
    if (draw_viewstat()->printing && draw_raster().printCanvas) {
        c = draw_raster().printCanvas;
    } else if (b) {
        own = std::make_unique<DrawCanvas>(b);
        c = own->get();
    }
    if (!c)
        return 1;
    int x1, y1, x2, y2;
    viewpos(x1, y1, p->bounds.left, p->bounds.top);
    viewpos(x2, y2, p->bounds.right, p->bounds.bottom);
    c->save();
    c->setPen(QPen(QColor(128, 128, 128), 1, Qt::DotLine));
    // The first five points close the box, and the sixth runs on from the first corner to the
    // opposite one as the diagonal.
    const QPoint q[6] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}, {x2, y2}};
    c->drawPolyline(q, 6);
    c->restore();
    return 1;
}
