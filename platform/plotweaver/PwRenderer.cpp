/*
 * Paints a drawing, or one element, through a view. drawDocument collects the visible element
 * numbers, sorts them back to front and passes them to drawList, which gathers solid lines in a
 * LineRun and sends the rest through drawIn to drawShape. Parts come back into drawIn for their
 * members, and dimensions build a text element for drawText. A Ctx carries painter, view,
 * override, selection and RGB colour through these calls. Long lists on a plain image may be split
 * over threads by drawBanded, with a separate PwRenderer for each further run.
 */
#include "PwRenderer.h"

#include "PwLineWalk.h"
#include "PwDocument.h"
#include "PwGeometry.h"
#include "PwView.h"
#include "fonts/FontAlias.h"
#include "raster/Raster.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <thread>

namespace {

// Parts can hold parts; this bound ends the recursion however deep they are nested.
constexpr int kMaxPartDepth = 8;
constexpr double kFontPx = 100.0;  // glyphs are laid out at this size and scaled to the text height

// A premultiplied pixel scaled by a/255, rounded as the painter's own blending rounds.
inline QRgb blendScaled(QRgb x, uint a)
{
    // Works on two channels at once, red and blue here, alpha and green below, each with eight
    // spare bits above it. Adding the value's own high byte and 0x80 before the shift divides by
    // 255 with rounding: 255 times 128 is 32640, plus 127 and 128 is 32895, and the shift gives
    // 128.
    uint t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

// Red sits in the high byte: 0xFF8000 is red 255, green 128, blue 0.
QColor rgbColor(int64_t v) { return QColor(int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF)); }
// fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
double norm360(double a)
{
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360 : a;
}
// Anticlockwise sweep from s to e in degrees: 350 to 10 gives 20. Equal angles mean a full turn,
// not an empty arc, and the tolerance catches those that differ by rounding.
double sweepOf(double s, double e)
{
    const double w = norm360(e - s);
    return w < 1e-12 ? 360.0 : w;
}
QPointF polar(QPointF c, double r, double deg)
{
    const double a = qDegreesToRadians(deg);
    return c + QPointF(r * std::cos(a), r * std::sin(a));
}
double angleOf(QPointF d) { return qRadiansToDegrees(std::atan2(d.y(), d.x())); }
double lenOf(QPointF d) { return std::hypot(d.x(), d.y()); }

// A separator goes before a digit when the digits from it to the end are a multiple of three, so
// 1234567 becomes 1,234,567. It counts characters, so a sign or decimal point must be taken off
// first.
QString groupDigits(const QString& digits, QChar sep)
{
    QString out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += sep;
        out += digits[i];
    }
    return out;
}

}  // namespace

// forceColor wins over the palette, and a number outside the palette falls back to entry 0.
QColor PwRenderStyle::color(int n) const
{
    if (forceColor)
        return *forceColor;
    if (n < 0 || n >= int(palette.size()))
        return palette[0];
    return palette[size_t(n)];
}

// Numbers 2 to 12 are their own width in pixels and 253 to 255 give 3; the others, 0 and 13 among
// them, give 1.
double PwRenderStyle::screenWidth(int widthNo)
{
    if (widthNo >= 2 && widthNo <= 12)
        return widthNo;
    if (widthNo >= 253 && widthNo <= 255)
        return 3;
    return 1;
}

// What one element draw needs: painter, view and its pen.
struct PwRenderer::Ctx {
    QPainter& p;
    const PwView& v;
    const PwRenderStyle& s;
    PwLineStroker stroker;
    // Borrowed from the style's override map, which must stay unchanged while the element is
    // drawn.
    const PwDispOverride* ov = nullptr;
    bool selected = false;
    // Pixels per drawing unit, read once from the view when the Ctx is made, so the view must keep
    // its zoom for as long as the Ctx is used.
    double k = 1;

    Ctx(QPainter& p_, const PwView& v_, const PwRenderStyle& s_, const QRectF& clip)
        : p(p_), v(v_), s(s_), stroker(p_, clip), k(v_.pixelsPerUnit())
    {
    }
    QPointF px(double x, double y) const { return v.toPixel(QPointF(x, y)); }
    QPointF px(QPointF d) const { return v.toPixel(d); }

    int64_t rgb = -1;  // the element's own RGB colour, when it has one

    // The order of precedence is selection highlight, override colour, the element's own RGB, then
    // its palette number. A forced colour switches off the highlight and the RGB, and s.color then
    // answers with it for whatever number is left.
    QColor colorOf(int n) const
    {
        if (selected && s.showSelection && !s.forceColor)
            return s.selectColor;
        if (ov && ov->color >= 0)
            n = ov->color;
        else if (rgb >= 0 && !s.forceColor)
            return rgbColor(rgb);
        return s.color(n);
    }
    // Pixel width of a pen, as pen() makes it.
    double penPx(int color, int width, double real = 0) const
    {
        if (ov && ov->width >= 0)
            width = ov->width;
        const int c = ov && ov->color >= 0 ? ov->color : color;
        // Without a penWidth function in the style the fixed screen widths apply. The function
        // also gets the colour number, after an override has replaced it, so that widths can
        // follow colours; a negative result becomes 0.
        return std::max(s.penWidth ? s.penWidth(width, c, real) : PwRenderStyle::screenWidth(width), 0.0);
    }
    QPen pen(int color, int width, double real = 0) const { return penOf(colorOf(color), penPx(color, width, real)); }
    static QPen penOf(const QColor& col, double w)
    {
        QPen q(col, w);
        // Round ends only where they show; thin pens take the stroker's fast path.
        q.setCapStyle(w > 4 ? Qt::RoundCap : Qt::FlatCap);
        q.setJoinStyle(w > 4 ? Qt::RoundJoin : Qt::MiterJoin);
        // A cosmetic pen keeps its width whatever the painter's transform, so width 0 stays the
        // thinnest line under the scaling and turning done for texts.
        if (w <= 0)
            q.setCosmetic(true);
        return q;
    }
    const PwLineTypeDef& lineType(int lt) const
    {
        if (ov && ov->lineType >= 0)
            lt = ov->lineType;
        // A number outside the list gets a definition without pitches or figures, which strokes as
        // a solid line. It is static because the caller receives a reference.
        static const PwLineTypeDef solid;
        return lt >= 0 && lt < int(s.lineTypes.size()) ? s.lineTypes[size_t(lt)] : solid;
    }
    double mmToPx(double lineScale) const
    {
        // At 2 pixels per unit, line scale 1 and a drawing scale of 0.01, a paper millimetre is
        // 100 units and so 200 pixels.
        return k * pwPatternUnitsPerMm(lineScale, s.drawScale);
    }
    void stroke(const QPolygonF& poly, int color, int lt, int width, double value, bool closed = false)
    {
        const PwLineTypeDef& def = lineType(lt);
        // value serves twice: as the real width handed to pen and as the line scale of the pattern
        // in mmToPx.
        const QPen q = pen(color, width, value);
        // The figures' colour passes through colorOf as well, so a highlight or override recolours
        // them along with the line.
        const QColor fig = def.figureColor >= 0 ? colorOf(def.figureColor) : q.color();
        stroker.stroke(poly, def, mmToPx(value), q, fig, closed);
    }
    void stroke(const QPolygonF& poly, const pw::LineAttr& a, bool closed = false)
    {
        stroke(poly, a.color, a.lineType, a.lineWidth, a.value, closed);
    }
    QPolygonF arc(QPointF c, double r, double start, double sweep) const
    {
        QPolygonF out;
        const double rpx = r * k;
        // Enough segments that the chord error stays under a quarter pixel.
        const double perTurn = std::clamp(std::sqrt(std::max(rpx, 0.0)) * 4.5, 8.0, 2000.0);
        // A quarter turn at a radius of 100 pixels: perTurn is 45, so n is 11. At least two
        // segments are kept for the smallest sweep, and the upper bound limits the points at deep
        // zoom.
        const int n = int(std::clamp(std::abs(sweep) / 360.0 * perTurn, 2.0, 2000.0));
        out.reserve(n + 1);
        // Points by rotation in window pixels: one sine and cosine per arc, not per point.
        const QPointF cp = px(c);
        const double a0 = qDegreesToRadians(start), da = qDegreesToRadians(sweep) / n;
        const double cd = std::cos(da), sd = std::sin(da);
        double x = rpx * std::cos(a0), y = rpx * std::sin(a0);
        for (int i = 0; i <= n; ++i) {
            // Angles run anticlockwise but window y runs down, so y is subtracted.
            out << QPointF(cp.x() + x, cp.y() - y);
            // Turns the point by da. The new x is held in nx because the next line still needs the
            // old one.
            const double nx = x * cd - y * sd;
            y = x * sd + y * cd;
            x = nx;
        }
        return out;
    }
    QPolygonF ellipse(QPointF c, double r1, double r2, double ang, double start, double sweep) const
    {
        QPolygonF out;
        const double rpx = std::max(r1, r2) * k;
        const int n = int(std::clamp(std::abs(sweep) / 360.0 * std::max(16.0, std::sqrt(std::max(rpx, 0.0)) * 6),
                                     2.0, 2000.0));
        const double ca = std::cos(qDegreesToRadians(ang)), sa = std::sin(qDegreesToRadians(ang));
        for (int i = 0; i <= n; ++i) {
            // t is the ellipse's parameter before the tilt by ang, not the direction from the
            // centre: with radii 20 and 10, a t of 45 degrees gives the point (14.1, 7.1), which
            // is not on the 45-degree ray.
            const double t = qDegreesToRadians(start + sweep * i / n);
            const double x = r1 * std::cos(t), y = r2 * std::sin(t);
            out << px(c + QPointF(x * ca - y * sa, x * sa + y * ca));
        }
        return out;
    }
    QPolygonF pts(std::span<const double> g, size_t from = 0, size_t count = size_t(-1)) const
    {
        QPolygonF out;
        out.reserve(qsizetype(std::min(count, g.size() / 2)));
        // from counts numbers while count counts points. A lone number at the end is dropped, and
        // the default count sets no limit.
        for (size_t i = from; i + 1 < g.size() && size_t(out.size()) < count; i += 2)
            out << px(g[i], g[i + 1]);
        return out;
    }
    // Arrow head at tip pointing away from `from`, size in drawing units.
    void arrow(int kind, QPointF tip, QPointF from, double size, int color, int width)
    {
        // The sign does not change the shape; drawText reads a negative kind as a request for a
        // second arrow at the other end.
        kind = std::abs(kind);
        if (kind == 0 || !(size > 0))
            return;
        const QPointF t = px(tip), f = px(from);
        QPointF d = t - f;
        const double l = lenOf(d);
        // When both points fall on one pixel position there is no direction to point in, and
        // dividing by the length would fail.
        if (l < 1e-9)
            return;
        d /= l;
        const double L = size * k;
        const QPointF n(-d.y(), d.x());
        const QPen q = pen(color, width);
        p.setPen(q);
        switch (kind) {
        case 2: {  // open arrow
            // b lies one arrow length behind the tip. Going 0.29 of that length to either side
            // sets the barbs about 16 degrees off the shaft.
            const QPointF b = t - d * L;
            p.drawLine(t, b + n * (L * 0.29));
            p.drawLine(t, b - n * (L * 0.29));
            break;
        }
        case 3: {  // dot
            // The brush must go back to none afterwards, or a rectangle or open circle drawn next
            // for the same element would come out filled.
            p.setBrush(q.color());
            p.drawEllipse(t, L * 0.25, L * 0.25);
            p.setBrush(Qt::NoBrush);
            break;
        }
        case 4: {  // oblique tick
            // d + n points 45 degrees off the line; 0.35 of the size along it to both sides makes
            // a tick about as long as the arrow size.
            const QPointF a = (d + n) * (L * 0.35);
            p.drawLine(t - a, t + a);
            break;
        }
        case 5:  // open circle
            p.drawEllipse(t, L * 0.25, L * 0.25);
            break;
        default: {  // filled arrow
            const QPointF b = t - d * L;
            QPolygonF tri;
            tri << t << b + n * (L * 0.25) << b - n * (L * 0.25);
            p.setBrush(q.color());
            p.drawPolygon(tri);
            p.setBrush(Qt::NoBrush);
            break;
        }
        }
    }
};

PwRenderer::PwRenderer() = default;

PwRenderer::FontEntry& PwRenderer::fontFor(const QString& name, bool italic)
{
    // The control character keeps the key of an italic font apart from the plain name, so the two
    // styles get separate entries with their own metrics and advances.
    const QString key = name + (italic ? QStringLiteral("\x01i") : QString());
    auto it = fonts_.find(key);
    if (it != fonts_.end())
        return *it;
    FontEntry fe;
    fe.font = QFont(fontFamily(name));
    fe.font.setPixelSize(int(kFontPx));
    fe.font.setItalic(italic);
    const QFontMetricsF fm(fe.font);
    fe.ascent = fm.ascent();
    fe.descent = fm.descent();
    // The reference points into the hash, and adding another font may move the entries, so a
    // caller must be done with it before asking for the next font.
    return *fonts_.insert(key, fe);
}

QString PwRenderer::fontFamily(const QString& name)
{
    return pfonts::familyFor(name);
}

// Copies palette, line types and scale into the style, so later changes to the document's tables
// show once this has been called again.
void PwRenderer::fillFromDocument(PwRenderStyle& s, const PwDocument& doc)
{
    const pw::Tables& t = doc.tables();
    for (int i = 0; i < pw::kPaletteSize; ++i)
        s.palette[size_t(i)] = rgbColor(t.palette[size_t(i)]);
    for (int i = 0; i < pw::kLineTypeCount; ++i)
        s.lineTypes[size_t(i)] = pwLineTypeFrom(t.lineTypes[size_t(i)]);
    double x1, y1, x2, y2, sc;
    doc.GetDrawArea(x1, y1, x2, y2, sc);
    // Pattern lengths are divided by this scale, so zero, negative, infinite and NaN values become
    // 1.
    s.drawScale = sc > 0 && std::isfinite(sc) ? sc : 1.0;
}

std::vector<int> PwRenderer::visibleInOrder(const PwView& v, const PwDocument& doc)
{
    const QRectF va = v.viewArea();
    // The area grows by 2 percent of its longer side, so an element just outside whose pen reaches
    // into the view is still found. A view of 400 by 300 units grows by 8 on each side.
    const double m = std::max(va.width(), va.height()) * 0.02;
    return visibleInOrder({va.adjusted(-m, -m, m, m)}, doc);
}

std::vector<int> PwRenderer::visibleInOrder(const std::vector<QRectF>& areas, const PwDocument& doc)
{
    std::vector<int> nos;
    for (const QRectF& r : areas) {
        pw::Box b;
        b.add(r.left(), r.top());
        b.add(r.right(), r.bottom());
        doc.query(b, nos);
    }
    // An element that touches two areas is reported by both queries and would be painted twice,
    // which shows with half-transparent or smoothed edges. unique removes neighbours alone, hence
    // the sort before it.
    if (areas.size() > 1) {
        std::sort(nos.begin(), nos.end());
        nos.erase(std::unique(nos.begin(), nos.end()), nos.end());
    }
    const auto& layers = doc.tables().layers;
    std::vector<const pw::Elm*> es;
    es.reserve(nos.size());
    for (int n : nos) {
        const pw::Elm* e = doc.elm(n);
        if (!e || !e->visible || e->type == pw::kPartDef || e->type == pw::kGroupRec)
            continue;
        // A layer number outside the table hides nothing; the range test also keeps the lookup
        // inside the array.
        if (e->attr.layer >= 0 && e->attr.layer < pw::kLayerCount && !layers[size_t(e->attr.layer)].visible)
            continue;
        es.push_back(e);
    }
    // Larger z lies further back, so it is drawn first; equal z keeps creation order. Elements
    // drawn in the order they were made already come so from the index (number order).
    const auto back = [](const pw::Elm* a, const pw::Elm* b) { return a->z != b->z ? a->z > b->z : a->no < b->no; };
    if (!std::is_sorted(es.begin(), es.end(), back))
        std::sort(es.begin(), es.end(), back);
    std::vector<int> out;
    out.reserve(es.size());
    for (const pw::Elm* e : es)
        out.push_back(e->no);
    return out;
}

void PwRenderer::drawDocument(QPainter& p, const PwView& v, const PwDocument& doc, const PwRenderStyle& s,
                              const std::vector<QRectF>& only)
{
    // The given areas are used without a margin and no clip is set here. An element that merely
    // touches an area is drawn in full, so a caller who wants just the strip repainted must clip
    // the painter first.
    const std::vector<int> order = visibleInOrder(only, doc);
    p.save();
    // A strip matches the picture it completes.
    p.setRenderHint(QPainter::Antialiasing, lastAntialias_);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    drawList(p, v, doc, s, order);
    p.restore();
}

void PwRenderer::drawDocument(QPainter& p, const PwView& v, const PwDocument& doc, const PwRenderStyle& s)
{
    const std::vector<int> order = visibleInOrder(v, doc);
    p.save();
    // Anti-aliasing costs most where there are most lines and helps least there.
    lastAntialias_ = s.antialias && order.size() < 20000;
    p.setRenderHint(QPainter::Antialiasing, lastAntialias_);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // A false answer comes before anything has been painted, so drawList can still draw the whole
    // list.
    if (!drawBanded(p, v, doc, s, order))
        drawList(p, v, doc, s, order);
    p.restore();
}

// A large plain picture (no smoothing of lines) is drawn by several renderers side by side: the
// drawing order is cut into consecutive runs, the first drawn straight into the picture and each
// other into a clear layer of its own; the layers are then laid over the picture in order. Every
// run is clipped by the whole picture, so lines fall on the pixels one pass gives them; only the
// smoothed edges of texts may differ by a step of rounding.
bool PwRenderer::drawBanded(QPainter& p, const PwView& v, const PwDocument& doc, const PwRenderStyle& s,
                            const std::vector<int>& order)
{
    constexpr size_t kMinElements = 20000;
    QPaintDevice* dev = p.device();
    // Threads are started for long lists alone, and the target must be an image because the layers
    // are merged by writing its pixels. depth_ must be 0, which means that no part is being drawn.
    if (order.size() < kMinElements || lastAntialias_ || !dev || dev->devType() != QInternal::Image || depth_ != 0)
        return false;
    auto* img = static_cast<QImage*>(dev);
    // The merge writes rows of the image past the painter. A transform, clip, opacity or other
    // blending mode would not reach those pixels, and another pixel format would be misread by the
    // blending.
    if (img->format() != QImage::Format_ARGB32_Premultiplied || img->devicePixelRatio() != 1.0 ||
        !p.worldTransform().isIdentity() || p.hasClipping() ||
        p.compositionMode() != QPainter::CompositionMode_SourceOver || p.opacity() != 1.0)
        return false;
    // hardware_concurrency may answer 0 when the count is unknown; that falls under the test below
    // and the picture is drawn in one pass.
    const int runs = std::min(mostBands_, int(std::thread::hardware_concurrency()));
    if (runs < 2)
        return false;
    // Fonts, pictures and depth_ change during drawing without a lock, so each further run needs a
    // renderer of its own. They are kept for the next picture together with what they have cached.
    while (int(bandRenderers_.size()) < runs - 1)
        bandRenderers_.push_back(std::make_unique<PwRenderer>());
    for (auto& r : bandRenderers_)
        r->hatch_ = hatch_;  // shared until a run reads a file of its own
    // The layers stay allocated between pictures and are replaced when the image size changes.
    // Their old pixels are cleared in drawRun.
    layers_.resize(size_t(runs - 1));
    for (QImage& l : layers_)
        if (l.size() != img->size())
            l = QImage(img->size(), QImage::Format_ARGB32_Premultiplied);
    // Rounded up so that no element is left over: 20001 elements in 4 runs give three runs of 5001
    // and a last one of 4998.
    const size_t per = (order.size() + size_t(runs) - 1) / size_t(runs);
    const QPainter::RenderHints hints = p.renderHints();
    auto drawRun = [&](int k) {
        // Both ends are capped at the list's size because rounding up can leave the last run
        // short.
        const size_t from = std::min(order.size(), size_t(k) * per), to = std::min(order.size(), from + per);
        const std::vector<int> part(order.begin() + std::ptrdiff_t(from), order.begin() + std::ptrdiff_t(to));
        if (k == 0) {
            drawList(p, v, doc, s, part);
            return;
        }
        QImage& layer = layers_[size_t(k - 1)];
        // The layer may still hold the previous picture, and whatever remained would be laid over
        // this one.
        layer.fill(Qt::transparent);
        QPainter lp(&layer);
        lp.setRenderHints(hints);
        PwRenderer& r = *bandRenderers_[size_t(k - 1)];
        r.lastAntialias_ = lastAntialias_;
        r.drawList(lp, v, doc, s, part);
    };
    std::vector<std::thread> workers;
    workers.reserve(size_t(runs - 1));
    for (int k = 1; k < runs; ++k)
        workers.emplace_back(drawRun, k);
    // The calling thread draws the first run itself, so the caller's painter is used by no other
    // thread.
    drawRun(0);
    // Every layer has to be finished before the first row is merged.
    for (std::thread& t : workers)
        t.join();
    // Layers over the picture in order, rows shared out among the threads.
    const int H = img->height(), W = img->width();
    // Rounded up like the runs: 1000 rows over 3 threads give rows 0-333, 334-667 and 668-999. No
    // two threads share a row, so the merge needs no lock.
    const int rowsPer = (H + runs - 1) / runs;
    auto lay = [&](int k) {
        const int y0 = k * rowsPer, y1 = std::min(H, y0 + rowsPer);
        for (int y = y0; y < y1; ++y) {
            auto* dst = reinterpret_cast<QRgb*>(img->scanLine(y));
            // The layers follow the drawing order, so a later run must be laid over the earlier
            // ones; swapping this loop would change which element lies on top.
            for (const QImage& l : layers_) {
                const auto* src = reinterpret_cast<const QRgb*>(l.constScanLine(y));
                for (int x = 0; x < W; ++x) {
                    const QRgb c = src[x];
                    const uint a = qAlpha(c);
                    // An opaque pixel replaces the one below and a clear one leaves it alone. In
                    // between, the colour is already multiplied by its alpha, so it is added to
                    // the part of the lower pixel that shows through.
                    if (a == 255)
                        dst[x] = c;
                    else if (a != 0)
                        dst[x] = c + blendScaled(dst[x], 255 - a);
                }
            }
        }
    };
    workers.clear();
    for (int k = 1; k < runs; ++k)
        workers.emplace_back(lay, k);
    lay(0);
    for (std::thread& t : workers)
        t.join();
    return true;
}

// Runs of solid lines that share a pen go to the painter in one call; anything else flushes the
// run first, so the drawing order is exactly the element order.
struct PwRenderer::LineRun {
    QPainter& p;
    std::vector<QLineF> lines;
    QRgb rgb = 0;
    // Pens have a width of 0 or more, so this value matches none and the first line sets the run's
    // pen.
    double width = -1;
    // Pens by colour and width: a drawing uses few, and a QPen costs an allocation.
    std::vector<std::pair<std::pair<QRgb, double>, QPen>> pens;

    explicit LineRun(QPainter& p_) : p(p_) { lines.reserve(4096); }
    void add(const QColor& col, double w, QPointF a, QPointF b)
    {
        const QRgb c = col.rgba();
        if (c != rgb || w != width) {
            // Must come before rgb and width change, because flush draws the collected lines with
            // the pen those two describe.
            flush();
            rgb = c;
            width = w;
        }
        lines.emplace_back(a, b);
    }
    void flush()
    {
        if (lines.empty())
            return;
        p.setPen(penFor(rgb, width));
        p.drawLines(lines.data(), int(lines.size()));
        lines.clear();
    }
    const QPen& penFor(QRgb c, double w)
    {
        for (const auto& [k, pen] : pens)
            if (k.first == c && k.second == w)
                return pen;
        // Emptying the list keeps the search through it short. This also ends references handed
        // out before, which is why flush passes the pen to the painter at once.
        if (pens.size() > 64)
            pens.clear();
        pens.emplace_back(std::make_pair(c, w), Ctx::penOf(QColor::fromRgba(c), w));
        return pens.back().second;
    }
};

void PwRenderer::drawList(QPainter& p, const PwView& v, const PwDocument& doc, const PwRenderStyle& s,
                          const std::vector<int>& order)
{
    const QSize ws = v.windowSize();
    // The 64 pixels beyond the window keep the cut ends of clipped lines, and the width of thick
    // pens there, out of sight.
    const QRectF clip(-64, -64, ws.width() + 128, ws.height() + 128);
    Ctx c(p, v, s, clip);
    LineRun run(p);
    for (int n : order) {
        const pw::Elm* e = doc.elm(n);
        if (!e)
            continue;
        c.selected = doc.isSelected(n);
        // Set anew for each element, or the override of the one before would carry over.
        c.ov = nullptr;
        if (s.overrides && !s.overrides->empty()) {
            auto it = s.overrides->find(e->no);
            if (it != s.overrides->end())
                c.ov = &it->second;
        }
        // Solid lines are collected here instead of going through drawShape. Dashed ones need the
        // stroker, and entries with fewer than four numbers go on to drawShape, which draws
        // nothing for them.
        if (e->type == pw::kLine && e->g.size() >= 4 && c.lineType(e->attr.lineType).solid()) {
            const auto& g = e->g;
            const QPointF p1 = c.px(g[0], g[1]), p2 = c.px(g[2], g[3]);
            // Lines under a pixel are drawn as a dot by the general path.
            if (std::abs(p1.x() - p2.x()) + std::abs(p1.y() - p2.y()) >= 1) {
                // This way goes round drawIn, so the element's RGB has to be set before colorOf
                // reads it and cleared again afterwards.
                c.rgb = e->rgb >= 0 && e->rgb <= 0xFFFFFF ? e->rgb : -1;
                run.add(c.colorOf(e->attr.color), c.penPx(e->attr.color, e->attr.lineWidth, e->attr.value), p1, p2);
                c.rgb = -1;
                continue;
            }
        }
        // Lines collected so far come earlier in the order; drawn after this element they would
        // lie on top of it.
        run.flush();
        drawIn(c, *e);
    }
    // The last run has no following element to flush it.
    run.flush();
}

// Draws one element without looking at its visibility or its layer, and leaves the painter's
// render hints as the caller set them.
void PwRenderer::drawElement(QPainter& p, const PwView& v, const pw::Elm& e, const PwRenderStyle& s, bool selected)
{
    const QSize ws = v.windowSize();
    const QRectF clip(-64, -64, ws.width() + 128, ws.height() + 128);
    Ctx c(p, v, s, clip);
    c.selected = selected;
    if (s.overrides) {
        auto it = s.overrides->find(e.no);
        if (it != s.overrides->end())
            c.ov = &it->second;
    }
    drawIn(c, e);
}

void PwRenderer::drawIn(Ctx& c, const pw::Elm& e)
{
    // A direct RGB colour holds for the element's every part; members of a part keep their own.
    const int64_t outerRgb = c.rgb;
    // A value outside 24 bits counts as no colour of its own, and the palette number decides.
    c.rgb = e.rgb >= 0 && e.rgb <= 0xFFFFFF ? e.rgb : -1;
    drawShape(c, e);
    c.rgb = outerRgb;
}

void PwRenderer::drawShape(Ctx& c, const pw::Elm& e)
{
    QPainter& p = c.p;
    const PwRenderStyle& s = c.s;
    const auto& g = e.g;
    const pw::LineAttr& a = e.attr;
    // Outlines must not be filled with a brush left by whatever was drawn before. The branches
    // below test how many numbers g holds before reading them, so an element with too few draws
    // nothing.
    p.setBrush(Qt::NoBrush);
    switch (e.type) {
    case pw::kPoint:
        if (g.size() >= 2) {
            // A small square dot: as clear as a disc at these sizes and much cheaper.
            const QColor col = c.colorOf(a.color);
            // At least half a pixel to each side, so a point stays visible even with a size
            // setting of 0.
            const double r = std::max(0.5, s.pointSizePx / 2);
            const QPointF q = c.px(g[0], g[1]);
            p.fillRect(QRectF(q.x() - r, q.y() - r, 2 * r, 2 * r), col);
        }
        break;
    case pw::kLine:
        if (g.size() >= 4) {
            const QPointF p1 = c.px(g[0], g[1]), p2 = c.px(g[2], g[3]);
            // The sum of both distances is tested, without a square root. A line this short has no
            // visible direction, so one point stands for it.
            if (std::abs(p1.x() - p2.x()) + std::abs(p1.y() - p2.y()) < 1) {
                p.setPen(c.pen(a.color, a.lineWidth));
                p.drawPoint(p1);
            } else {
                c.stroke(QPolygonF() << p1 << p2, a);
            }
        }
        break;
    case pw::kCircle:
        if (g.size() >= 3) {
            // The radius in pixels picks the way: under 0.75 a dot, solid circles between 40 and
            // 20000 the painter's own ellipse, and the rest, dashed ones included, a polygon from
            // arc. A radius of 3 units at 10 pixels per unit is 30 and takes the polygon.
            const double rpx = g[2] * c.k;
            if (rpx < 0.75) {
                p.setPen(c.pen(a.color, a.lineWidth));
                p.drawPoint(c.px(g[0], g[1]));
            } else if (c.lineType(a.lineType).solid() && rpx > 40 && rpx < 20000) {
                p.setPen(c.pen(a.color, a.lineWidth, a.value));
                p.drawEllipse(c.px(g[0], g[1]), rpx, rpx);
            } else {
                c.stroke(c.arc(QPointF(g[0], g[1]), g[2], 0, 360), a);
            }
        }
        break;
    case pw::kArc:
        if (g.size() >= 5)
            c.stroke(c.arc(QPointF(g[0], g[1]), g[2], g[3], sweepOf(g[3], g[4])), a);
        break;
    case pw::kEllipse:
        if (g.size() >= 5)
            c.stroke(c.ellipse(QPointF(g[0], g[1]), g[2], g[3], g[4], 0, 360), a);
        break;
    case pw::kEllipseArc:
        if (g.size() >= 7)
            c.stroke(c.ellipse(QPointF(g[0], g[1]), g[2], g[3], g[4], g[5], sweepOf(g[5], g[6])), a);
        break;
    case pw::kPoly:
        c.stroke(c.pts(g), a);
        break;
    case pw::kBezier:
    case pw::kSpline: {
        std::vector<pw::geo::Path> paths;
        pw::geo::flatten(e, paths);
        // Each path is stroked by itself, so the line type's pattern starts again at the beginning
        // of each.
        for (const auto& path : paths) {
            QPolygonF poly;
            poly.reserve(qsizetype(path.size()));
            for (const auto& q : path)
                poly << c.px(q.x, q.y);
            c.stroke(poly, a);
        }
        break;
    }
    case pw::kString:
    case pw::kText:
        drawText(c, e);
        break;
    case pw::kDim:
        drawDim(c, e);
        break;
    case pw::kPart:
        drawPart(c, e);
        break;
    case pw::kBitmap:
        drawBitmap(c, e);
        break;
    case pw::kHatch:
        drawHatch(c, e);
        break;
    case pw::kPaint:
        drawPaint(c, e);
        break;
    default:  // part definitions and group records have no look of their own
        break;
    }
}

void PwRenderer::drawPart(Ctx& c, const pw::Elm& e)
{
    // depth_ counts the drawPart calls now open on this renderer; eight nested levels are drawn
    // and a part on the ninth is left out.
    if (depth_ >= kMaxPartDepth)
        return;
    ++depth_;
    // The placed part's override and highlight reach its members.
    for (const pw::Elm& m : e.ex().members)
        if (m.visible)
            drawIn(c, m);
    --depth_;
}

void PwRenderer::drawText(Ctx& c, const pw::Elm& e)
{
    const auto& g = e.g;
    if (g.size() < 2)
        return;
    static const pw::TextAttr defAttr;
    const pw::TextAttr& t = e.ex().textAttr ? *e.ex().textAttr : defAttr;
    // The last point is the anchor the text hangs on; with a leader, the points before it form the
    // rest of the leader.
    const QPointF anchor(g[g.size() - 2], g[g.size() - 1]);
    const double h = t.height2, w = t.width2, pitch = t.pitch2;
    const bool vertical = t.dir != 0;

    // Leader of a text: its points, anchor last, with the arrow at the first.
    if (e.type == pw::kText && g.size() >= 4) {
        QPolygonF lead = c.pts(g);
        c.stroke(lead, t.arrowColor, t.arrowLnType, t.arrowLnWidth, e.attr.value);
        const QPointF p0(g[0], g[1]), p1(g[2], g[3]);
        c.arrow(t.arrowType, p0, p1, t.arrowSize2, t.arrowColor, t.arrowLnWidth);
        // With points A, B and C the first arrow sits at A and points away from B; this second one
        // sits at C and points away from B too.
        if (t.arrowType < 0 && g.size() >= 4) {
            const size_t n = g.size();
            c.arrow(t.arrowType, QPointF(g[n - 2], g[n - 1]), QPointF(g[n - 4], g[n - 3]), t.arrowSize2,
                    t.arrowColor, t.arrowLnWidth);
        }
    }
    // Checked after the leader, which is therefore drawn even for a text without a usable height.
    if (!(h > 0) || !std::isfinite(h))
        return;

    // Layout in the text's own frame, the same the document picks and measures by.
    const pw::geo::TextLayout lay = pw::geo::textLayout(e);
    const double ox = lay.ox, oy = lay.oy, W = lay.W, H = lay.H;
    QPainter& p = c.p;
    p.save();
    // From here on the origin is the anchor and the axes turn with the text. The angle is negated
    // because a positive painter rotation runs clockwise on a window whose y points down.
    p.translate(c.px(anchor));
    p.rotate(-t.angle);
    const double k = c.k;
    auto L = [k](double x, double y) { return QPointF(x * k, -y * k); };  // local units -> pixels
    const QPen textPen = c.pen(t.color, 0);

    // Too small to read, or so large that one glyph would cover many windows: the boxes.
    const bool greek = h * k < c.s.minTextPx || h * k > 20000;
    FontEntry& fe = fontFor(t.font, t.italic);
    const double emH = fe.ascent + fe.descent;
    // Width of a character at the layout size, measured once per font entry and then taken from
    // fe.advances.
    auto advance = [&fe](QChar ch) {
        auto it = fe.advances.find(ch);
        if (it == fe.advances.end())
            it = fe.advances.insert(ch, QFontMetricsF(fe.font).horizontalAdvance(ch));
        return *it;
    };
    const QFont& font = fe.font;
    p.setFont(font);
    p.setPen(textPen);
    for (const pw::geo::TextLayout::Line& ln : lay.lines) {
        const QString& line = ln.text;
        if (!vertical) {
            const double lw = ln.x1 - ln.x0;
            const double bottom = ln.y0;
            if (greek) {
                if (!line.trimmed().isEmpty())
                    p.drawRect(QRectF(L(ox, bottom + h), L(ox + lw, bottom)).normalized());
            } else {
                double x = ox;
                for (int j = 0; j < line.size(); ++j) {
                    const double cw = pw::geo::halfWidth(line[j]) ? 0.5 : 1.0;
                    const double adv = advance(line[j]);
                    p.save();
                    p.translate(L(x, bottom));
                    // The glyph fills its cell: full-width glyphs a whole one, half-width ones half.
                    p.scale(adv > 0 ? cw * w * k / adv : w * k / kFontPx, h * k / emH);
                    // The next cell starts after the cell width and the pitch, whatever font is
                    // used, so the line keeps the same length when a font is replaced.
                    x += cw * w + pitch;
                    // The baseline stands one descent above the cell's bottom, so ascent and
                    // descent together fill the text height.
                    p.drawText(QPointF(0, -fe.descent), QString(line[j]));
                    p.restore();
                }
            }
            if (t.underline)
                p.drawLine(L(ox, bottom - h * 0.1), L(ox + lw, bottom - h * 0.1));
        } else {
            const double x = ln.x0;
            if (greek) {
                if (!line.trimmed().isEmpty())
                    p.drawRect(QRectF(L(x, ln.y1), L(x + w, ln.y0)).normalized());
            } else {
                for (int j = 0; j < line.size(); ++j) {
                    // Cells are counted down from the column's top: with height 10 and pitch 2,
                    // the third character has its bottom at y1 - 34.
                    const double bottom = ln.y1 - j * (h + pitch) - h;
                    p.save();
                    p.translate(L(x, bottom));
                    p.scale(w * k / kFontPx, h * k / emH);
                    p.drawText(QPointF(0, -fe.descent), QString(line[j]));
                    p.restore();
                }
            }
            if (t.underline)
                p.drawLine(L(x - w * 0.1, ln.y1), L(x - w * 0.1, ln.y0));
        }
    }

    // Frame around the whole text.
    if (t.frameType != 0) {
        // The frame keeps a quarter of the text height as margin around the block that starts at
        // (ox, oy) and measures W by H.
        const double m = 0.25 * h;
        double fx1 = ox - m, fy1 = oy - m, fx2 = ox + W + m, fy2 = oy + H + m;
        // A fixed frame is a square of side frameSize2 on the text's centre. It takes no account
        // of the text's extent, so a long text can reach beyond it.
        if (t.frameFixed && t.frameSize2 > 0) {
            const double cx = ox + W / 2, cy = oy + H / 2, hs = t.frameSize2 / 2;
            fx1 = cx - hs;
            fx2 = cx + hs;
            fy1 = cy - hs;
            fy2 = cy + hs;
        }
        // Frames are laid out in the text's frame and stroked in window pixels.
        auto rectPoly = [&](double a1, double b1, double a2, double b2) {
            return QPolygonF() << L(a1, b1) << L(a2, b1) << L(a2, b2) << L(a1, b2) << L(a1, b1);
        };
        auto stroke = [&](const QPolygonF& poly) {
            // Local pixels -> window pixels for the clipped stroker.
            const QTransform tr = p.transform();
            p.save();
            p.resetTransform();
            c.stroke(tr.map(poly), t.frameColor, t.frameLnType, t.frameLnWidth, e.attr.value);
            p.restore();
        };
        switch (t.frameType) {
        case 4:  // underline under the last line
        case 8:  // underline of a leader label, the width of the text
            stroke(QPolygonF() << L(ox - m, oy - m * 0.5) << L(ox + W + m, oy - m * 0.5));
            break;
        case 3:
        case 7: {  // circle
            const double cx = ox + W / 2, cy = oy + H / 2;
            // A free circle passes through the corners of the block with its margin: for W 60, H
            // 10 and m 2.5 the radius is hypot(32.5, 7.5), about 33.4.
            const double r = t.frameFixed && t.frameSize2 > 0 ? t.frameSize2 / 2
                                                               : std::hypot(W / 2 + m, H / 2 + m);
            QPolygonF circ;
            for (int i = 0; i <= 72; ++i) {
                const double a = 2 * M_PI * i / 72;
                circ << L(cx + r * std::cos(a), cy + r * std::sin(a));
            }
            stroke(circ);
            break;
        }
        case 5: {  // oval
            const double cx = ox + W / 2, cy = oy + H / 2;
            // Half sides times the square root of 2 give the ellipse that keeps the rectangle's
            // proportions and passes through its four corners.
            const double rx = (fx2 - fx1) / 2 * M_SQRT2, ry = (fy2 - fy1) / 2 * M_SQRT2;
            QPolygonF ov;
            for (int i = 0; i <= 72; ++i) {
                const double a = 2 * M_PI * i / 72;
                ov << L(cx + rx * std::cos(a), cy + ry * std::sin(a));
            }
            stroke(ov);
            break;
        }
        case 2: {  // rounded rectangle
            // Capped at half of either side, or the corner arcs of a small frame would overlap.
            const double r = std::min({m * 2, (fx2 - fx1) / 2, (fy2 - fy1) / 2});
            QPolygonF rr;
            // Centre and start angle of each corner, anticlockwise from the lower right. Every
            // corner adds seven points over 90 degrees, and joining one arc to the next draws the
            // straight sides.
            const double cs[4][3] = {{fx2 - r, fy1 + r, 270}, {fx2 - r, fy2 - r, 0}, {fx1 + r, fy2 - r, 90},
                                     {fx1 + r, fy1 + r, 180}};
            for (auto& q : cs)
                for (int i = 0; i <= 6; ++i) {
                    const double a = qDegreesToRadians(q[2] + 90.0 * i / 6);
                    rr << L(q[0] + r * std::cos(a), q[1] + r * std::sin(a));
                }
            rr << rr.first();
            stroke(rr);
            break;
        }
        case 6:  // double rectangle
            stroke(rectPoly(fx1, fy1, fx2, fy2));
            stroke(rectPoly(fx1 - m * 0.5, fy1 - m * 0.5, fx2 + m * 0.5, fy2 + m * 0.5));
            break;
        default:  // 1 and any other closed kind: rectangle
            stroke(rectPoly(fx1, fy1, fx2, fy2));
            break;
        }
    }
    p.restore();
}

// Value text of a dimension by its attributes.
static QString dimValueText(double value, const pw::DimAttr& d)
{
    // Keeps the power of ten and the printed decimals within 0 to 6, whatever the attribute holds.
    const int dec = std::clamp(d.decimal, 0, 6);
    const double f = std::pow(10.0, dec);
    double x = std::abs(value) * f;
    // Type 1 rounds down, 2 rounds up, the others round half up. The 1e-9 absorbs floating-point
    // error: 0.29 times 100 comes out just below 29 and would otherwise be cut to 28.
    x = d.rndType == 1 ? std::floor(x + 1e-9) : d.rndType == 2 ? std::ceil(x - 1e-9) : std::floor(x + 0.5 + 1e-9);
    QString s = QString::number(x / f, 'f', dec);
    // 12.50 becomes 12.5 and 12.00 becomes 12. Without the test for a point, 100 would lose its
    // zeros as well.
    if (d.zeroSup && s.contains('.')) {
        while (s.endsWith('0'))
            s.chop(1);
        if (s.endsWith('.'))
            s.chop(1);
    }
    if (d.textSepType == 1 || d.textSepType == 2) {
        const int dot = int(s.indexOf('.'));
        // Grouping is for the digits before the point; fp keeps the point itself, so 1234.5678
        // becomes 1,234.5678.
        const QString ip = dot < 0 ? s : s.left(dot), fp = dot < 0 ? QString() : s.mid(dot);
        s = groupDigits(ip, d.textSepType == 1 ? QChar(',') : QChar(' ')) + fp;
    }
    return s;
}

void PwRenderer::drawDim(Ctx& c, const pw::Elm& e)
{
    static const pw::DimAttr defAttr;
    const pw::Extra& x = e.ex();
    const pw::DimAttr& d = x.dimAttr ? *x.dimAttr : defAttr;
    const auto& g = e.g;
    // The last digit picks the shape: 0 to 2 a straight distance, 3 to 5 a radius or diameter, 6
    // an angle, 7 a slanting edge. For 8 and 9 nothing is drawn.
    const int kind = x.kind % 10;
    auto line = [&](QPointF a, QPointF b, int col, int lt, int w) {
        c.stroke(QPolygonF() << c.px(a) << c.px(b), col, lt, w, e.attr.value);
    };
    auto arrowAt = [&](QPointF tip, QPointF from) {
        c.arrow(d.arrowType, tip, from, d.arrowSize2, d.arrowColor, d.arrowLnWidth);
    };
    // Value text centred at `at`, along `angle`, never upside down.
    auto label = [&](const QString& s, QPointF at, double angle) {
        if (s.isEmpty())
            return;
        // A temporary text element lets drawText do the layout. With its single point and the
        // kString type it gets no leader, and it takes the dimension's own text settings.
        pw::Elm t;
        t.type = pw::kString;
        t.no = e.no;
        t.attr = e.attr;
        t.g = {at.x(), at.y()};
        auto& tx = t.exMut();
        tx.text = s;
        auto ta = std::make_shared<pw::TextAttr>();
        ta->height2 = d.textHeight2;
        ta->width2 = d.textWidth2;
        ta->pitch2 = d.textPitch2;
        ta->font = d.textFont;
        ta->italic = d.textItalic;
        ta->color = d.textColor;
        double a = norm360(angle);
        // A label at 120 degrees is turned to -60 and one at 270 to 90. The small tolerance keeps
        // an angle of 90 that is off by rounding from being flipped.
        if (a > 90.0001 && a <= 270.0001)
            a -= 180;
        ta->angle = a;
        ta->position = 1;  // lower middle: the text sits on its line
        tx.textAttr = ta;
        drawText(c, t);
    };
    auto decorate = [&](const QString& value) {
        // A stored text replaces the measured value together with the strings around it; the
        // tolerances follow in both cases, so 12 with +0.1 and -0.2 reads "12 +0.1/-0.2".
        QString s = x.text.isEmpty() ? d.beforeStr + value + d.afterStr : x.text;
        if (!d.toleStr1.isEmpty() || !d.toleStr2.isEmpty())
            s += QStringLiteral(" ") + d.toleStr1 + (d.toleStr2.isEmpty() ? QString() : QStringLiteral("/") + d.toleStr2);
        return s;
    };

    if (kind <= 2) {
        if (g.size() < 4)
            return;
        const QPointF d1(g[0], g[1]), d2(g[2], g[3]);
        // u is the measuring direction: x for kind 0, y for kind 1, along the two points for kind
        // 2. through is a point the dimension line passes, the first measured point when none is
        // stored.
        QPointF u = kind == 0 ? QPointF(1, 0) : kind == 1 ? QPointF(0, 1) : d2 - d1;
        QPointF through = x.xy2.size() >= 2 ? QPointF(x.xy2[0], x.xy2[1]) : d1;
        // Two stored points fix the line's direction whatever the kind, unless they coincide and
        // give none.
        if (x.xy2.size() >= 4) {
            const QPointF q(x.xy2[2] - x.xy2[0], x.xy2[3] - x.xy2[1]);
            if (lenOf(q) > 1e-12)
                u = q;
        }
        if (lenOf(u) < 1e-12)
            return;
        u /= lenOf(u);
        const QPointF n(-u.y(), u.x());
        // Drops a point at right angles onto the dimension line: with u along x and through at (0,
        // 20), the point (5, 3) lands on (5, 20).
        auto foot = [&](QPointF q) {
            const QPointF r = q - through;
            return through + u * (r.x() * u.x() + r.y() * u.y());
        };
        const QPointF f1 = foot(d1), f2 = foot(d2);
        auto ext = [&](QPointF from, QPointF to) {
            QPointF dir = to - from;
            const double l = lenOf(dir);
            if (l < 1e-12)
                return;
            dir /= l;
            // The line leaves a gap of slineDist2 at the measured point and runs slineOver2 past
            // the dimension line: over a distance of 10 with a gap of 2 and an overrun of 1 it
            // covers 2 to 11. It is left out when the gap takes up the whole distance.
            if (l > d.slineDist2)
                line(from + dir * d.slineDist2, to + dir * d.slineOver2, d.slineColor, d.slineLnType, d.slineLnWidth);
        };
        if (d.slineS)
            ext(d1, f1);
        if (d.slineE)
            ext(d2, f2);
        line(f1, f2, d.arrowColor, d.arrowLnType, d.arrowLnWidth);
        arrowAt(f1, f2);
        arrowAt(f2, f1);
        // Only the part along u counts: points (0, 0) and (30, 40) measure 30 for kind 0, 40 for
        // kind 1 and 50 for kind 2, when no stored points set another direction.
        const double len = std::abs((d2 - d1).x() * u.x() + (d2 - d1).y() * u.y());
        QPointF side = n;
        double ang = angleOf(u);
        if (norm360(ang) > 90.0001 && norm360(ang) <= 270.0001)
            side = -n;  // the flipped text must still stand on the outer side
        label(decorate(dimValueText(len, d)), (f1 + f2) / 2 + side * d.textDist2, ang);
        return;
    }
    if (kind >= 3 && kind <= 5) {
        if (x.sc.size() < 3)
            return;
        const QPointF cc(x.sc[0], x.sc[1]);
        const double r = x.sc[2];
        // This point gives just the direction of the dimension line, not its length. Without one,
        // or with one on the centre, the line points along x.
        QPointF toward = g.size() >= 2 ? QPointF(g[0], g[1]) : cc + QPointF(r, 0);
        if (lenOf(toward - cc) < 1e-12)
            toward = cc + QPointF(r, 0);
        const double a = angleOf(toward - cc);
        const QPointF onC = polar(cc, r, a);
        const bool dia = kind == 4;
        // A diameter runs from the opposite side of the circle through the centre, a radius from
        // the centre itself; the far end gets its own arrow for a diameter alone.
        const QPointF from = dia ? polar(cc, r, a + 180) : cc;
        line(from, onC, d.arrowColor, d.arrowLnType, d.arrowLnWidth);
        arrowAt(onC, from);
        if (dia)
            arrowAt(from, onC);
        // The end of the dimension line, when given beyond the circle.
        if (g.size() >= 4)
            line(onC, QPointF(g[2], g[3]), d.arrowColor, d.arrowLnType, d.arrowLnWidth);
        // The mark goes before the measured value; before a stored text it is added just when the
        // text does not begin with it already, so R25 does not become RR25.
        const QString mark = dia ? (d.diameterMark ? QStringLiteral("φ") : QString())
                                 : (d.radiusMark ? QStringLiteral("R") : QString());
        const QString v = dimValueText(dia ? 2 * r : r, d);
        const QPointF at = x.xy2.size() >= 2 ? QPointF(x.xy2[0], x.xy2[1]) : (from + onC) / 2;
        // The stored text is the value; the mark is the dimension's display setting.
        label(x.text.isEmpty() ? decorate(mark + v) : x.text.startsWith(mark) ? x.text : mark + x.text, at, a);
        return;
    }
    if (kind == 6) {
        if (x.sc.size() < 6)
            return;
        const QPointF s(x.sc[0], x.sc[1]), cc(x.sc[2], x.sc[3]), en(x.sc[4], x.sc[5]);
        // This point sets how far from the corner the arc runs; its direction is not used.
        QPointF on = x.xy2.size() >= 2 ? QPointF(x.xy2[0], x.xy2[1]) : (g.size() >= 2 ? QPointF(g[0], g[1]) : s);
        const double r = lenOf(on - cc);
        if (!(r > 0))
            return;
        // The sweep runs anticlockwise from s to en, so their order matters: directions of 10 and
        // 80 degrees measure 70, the other way round 290.
        const double a0 = angleOf(s - cc), sweep = sweepOf(a0, angleOf(en - cc));
        const QPolygonF arc = c.arc(cc, r, a0, sweep);
        c.stroke(arc, d.arrowColor, d.arrowLnType, d.arrowLnWidth, e.attr.value);
        const QPointF A = polar(cc, r, a0), B = polar(cc, r, a0 + sweep);
        // The arrow needs a point to come from, and one up to 5 degrees along the arc lets the
        // head follow the curve. min keeps that point within a narrower angle.
        arrowAt(A, polar(cc, r, a0 + std::min(sweep, 5.0)));
        arrowAt(B, polar(cc, r, a0 + sweep - std::min(sweep, 5.0)));
        if (d.slineS)
            line(s, A, d.slineColor, d.slineLnType, d.slineLnWidth);
        if (d.slineE)
            line(en, B, d.slineColor, d.slineLnType, d.slineLnWidth);
        const double mid = a0 + sweep / 2;
        // The label stands outside the arc at its middle. Turning it by -90 sets it across the
        // radius, so at the top of the arc, where mid is 90, it is level.
        label(decorate(dimValueText(sweep, d) + QStringLiteral("°")), polar(cc, r + d.textDist2, mid), mid - 90);
        return;
    }
    if (kind == 7) {
        if (x.sc.size() < 4)
            return;
        const QPointF s(x.sc[0], x.sc[1]), en(x.sc[2], x.sc[3]);
        const QPointF mid = (s + en) / 2;
        const QPointF at = g.size() >= 2 ? QPointF(g[0], g[1]) : mid;
        line(mid, at, d.arrowColor, d.arrowLnType, d.arrowLnWidth);
        arrowAt(mid, at);
        // The value shown is one leg of an edge at 45 degrees: ends 14.14 apart give 10.
        const double leg = lenOf(en - s) / M_SQRT2;
        const QString mark = d.filletMark ? QStringLiteral("C") : QString();
        label(x.text.isEmpty() ? decorate(mark + dimValueText(leg, d)) : x.text.startsWith(mark) ? x.text : mark + x.text,
              at, 0);
        return;
    }
}

void PwRenderer::drawPaint(Ctx& c, const pw::Elm& e)
{
    QPainterPath path;
    // With odd-even filling a hole's outline inside the outer one leaves its inside unpainted,
    // whichever way round its points run.
    path.setFillRule(Qt::OddEvenFill);
    const QPolygonF outer = c.pts(e.g);
    if (outer.size() < 3)
        return;
    path.addPolygon(outer);
    path.closeSubpath();
    for (const auto& h : e.ex().holes) {
        const QPolygonF hole = c.pts(h);
        if (hole.size() >= 3) {
            path.addPolygon(hole);
            path.closeSubpath();
        }
    }
    // Does not use colorOf, which would paint a selected fill in the highlight colour. The later
    // tests win: an override replaces the element's own colour, and a forced colour replaces both.
    QColor col = e.rgb >= 0 ? rgbColor(e.rgb) : c.s.color(e.attr.color);
    if (c.ov && c.ov->color >= 0)
        col = c.s.color(c.ov->color);
    if (c.s.forceColor)
        col = *c.s.forceColor;
    if (c.selected && c.s.showSelection) {
        // Keep the fill visible but show the selection by its outline.
        c.p.fillPath(path, col);
        QPen q(c.s.selectColor, 2);
        c.p.setPen(q);
        c.p.drawPath(path);
        return;
    }
    c.p.fillPath(path, col);
}

void PwRenderer::drawHatch(Ctx& c, const pw::Elm& e)
{
    const pw::Extra& x = e.ex();
    QPainterPath clip;
    clip.setFillRule(Qt::OddEvenFill);
    const QPolygonF outer = c.pts(e.g);
    if (outer.size() < 3)
        return;
    clip.addPolygon(outer);
    clip.closeSubpath();
    for (const auto& h : x.holes) {
        const QPolygonF hole = c.pts(h);
        if (hole.size() >= 3) {
            clip.addPolygon(hole);
            clip.closeSubpath();
        }
    }
    const PwHatchPlacement place = pwHatchPlacement(e);
    const double hAngle = place.angle, hScale = place.scale;
    const QPointF base = place.base;
    const PwHatchPattern& pat = hatch_.get(x.file, x.name);

    // Drawing-unit extent of the outline, cut to what the window shows.
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (size_t i = 0; i + 1 < e.g.size(); i += 2) {
        minX = std::min(minX, e.g[i]);
        maxX = std::max(maxX, e.g[i]);
        minY = std::min(minY, e.g[i + 1]);
        maxY = std::max(maxY, e.g[i + 1]);
    }
    // Cutting the extent to the view bounds the number of hatch lines made for a large outline at
    // deep zoom; nothing is left to draw when the two do not meet.
    const QRectF ext = QRectF(QPointF(minX, minY), QPointF(maxX, maxY)).intersected(c.v.viewArea());
    if (!(ext.width() > 0) || !(ext.height() > 0))
        return;

    QPainter& p = c.p;
    p.save();
    // Intersecting keeps a clip the painter already has. The lines below may then run across the
    // whole extent and still end at the outline and the holes.
    p.setClipPath(clip, Qt::IntersectClip);
    const QPen q = c.pen(e.attr.color, e.attr.lineWidth, e.attr.value);
    for (const PwHatchFamily& f : pat.families) {
        PwHatchFamilyFrame fr;
        if (!pwHatchFamilyFrame(f, hAngle, hScale, base, ext, fr))
            continue;
        const double spPx = fr.spacing * c.k;
        // Counted before drawing, so a family of very many lines becomes a tone instead of a long
        // loop.
        const double lines = fr.count();
        if (spPx < 1.5 || lines > 20000) {
            // Too dense to show line by line: a light tone of the pen's colour.
            QColor tone = q.color();
            tone.setAlphaF(0.35);
            p.fillPath(clip, tone);
            continue;
        }
        QPen lp = q;
        double period = 0;
        QList<qreal> dash;
        if (!f.dashes.empty()) {
            const double pw = std::max(1.0, lp.widthF());
            for (double dv : f.dashes) {
                // Lengths are in pen widths, as Qt expects, and a zero entry is made one pixel
                // long so that it shows as a dot.
                const double l = std::max(std::abs(dv) * hScale * c.k, dv >= 0 ? 1.0 : 0.0) / pw;
                const bool isDash = dv >= 0;
                const bool lastIsDash = dash.size() % 2 == 1;
                if (dash.isEmpty() && !isDash)
                    dash << 0.0;
                if (!dash.isEmpty() && lastIsDash == isDash)
                    dash.last() += l;
                else
                    dash << l;
                period += l;
            }
            if (dash.size() % 2)
                dash << 0.0;
            // period times pw is the pattern's length in pixels. Under 3 the lines are drawn
            // unbroken, and setting period to 0 also switches off the phase set for each line
            // below.
            if (period * pw >= 3) {
                lp.setDashPattern(dash);
                lp.setCapStyle(Qt::FlatCap);
            } else {
                period = 0;
            }
        }
        p.setPen(lp);
        for (long kk = fr.kFirst; kk <= fr.kLast; ++kk) {
            const QPointF lineO = fr.origin(kk);
            double s0, s1;
            fr.span(kk, ext, s0, s1);
            const QPointF a = lineO + fr.u * s0, b = lineO + fr.u * s1;
            if (period > 0) {
                const double pw = std::max(1.0, lp.widthF());
                // s0 is the distance from the line's own origin to where the visible part begins.
                // Taking the phase from it keeps the dashes in place on the drawing while the view
                // moves.
                lp.setDashOffset(std::fmod(s0 * c.k / pw, period));
                p.setPen(lp);
            }
            p.drawLine(c.px(a), c.px(b));
        }
    }
    p.restore();
}

void PwRenderer::drawBitmap(Ctx& c, const pw::Elm& e)
{
    const auto& g = e.g;
    if (g.size() < 4)
        return;
    // The corners may be stored in either order and y turns over on the way to the window, so the
    // rectangle has to be normalized before the picture is drawn into it.
    const QRectF r = QRectF(c.px(g[0], g[1]), c.px(g[2], g[3])).normalized();
    const QString file = e.ex().name;
    // Pictures are kept by file name. One that failed to load is kept as a null image too, so the
    // file is not read again at each redraw.
    auto it = images_.find(file);
    if (it == images_.end()) {
        // The picture loader judges the file by its bytes, refuses cut-off and oversized files,
        // and never hands an outside file to any other image reader.
        it = images_.insert(file, raster::load(file));
    }
    QPainter& p = c.p;
    if (!it->isNull()) {
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(r, *it);
        p.restore();
        if (c.selected && c.s.showSelection) {
            p.setPen(QPen(c.s.selectColor, 2));
            p.drawRect(r);
        }
        return;
    }
    // A picture that cannot be read shows as a crossed frame.
    p.setPen(c.pen(e.attr.color, 0));
    p.drawRect(r);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}
