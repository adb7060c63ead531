// Texts and dimensions laid out and drawn character by character from the font's glyphs.

#include "Draw_canvas.h"
#include "Draw_lib.h"
#include "Draw_text.h"

#include "fonts/FontAlias.h"
#include "fonts/GlyphSource.h"
#include "vorn150/drawfile/Drawmain.h"
#include "vorn150/element/Draw_geom.h"
#include "vorn150/element/Draw_math.h"
#include "vorn150/element/Draw_part.h"
#include "vorn150d/Utild.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr double kRadToDeg = 57.29577951308232;
// Full-width characters that vertical writing lays on their side. In drawText they get the same
// quarter turn as half-width characters; other full-width ones stay upright.
const QString kTurnTable = QStringLiteral("ー―‐～∥｜…‥（）〔〕［］｛｝〈〉《》「」『』【】");

int charClass(char16_t c)
{
    // The result counts half cells: 1 for codes below 0x7F and for the half-width block 0xFF61 to
    // 0xFF9F, 2 for the rest. drawText advances by this count times half the text size, so at size
    // 10 an A takes 5 and a kanji 10, before the pitch is added.
    return (c < 0x7F || (c >= 0xFF61 && c <= 0xFF9F)) ? 1 : 2;
}

char16_t printReplace(char16_t c)
{
    const QString& pairs = draw_viewstat()->printreplacechar;
    // The string is read as from/to pairs; a zero character ends the table and an odd last
    // character is ignored. The loop goes on after a match, so pairs chain: with A to B followed
    // by B to C, an A comes out as C.
    for (int i = 0; i + 1 < pairs.size(); i += 2) {
        const char16_t from = pairs[i].unicode(), to = pairs[i + 1].unicode();
        if (from == 0 || to == 0)
            break;
        if (c == from)
            c = to;
    }
    return c;
}

// The canvas glyphs go to: the printer's while printing, else the bitmap's.
QPainter* glyphDevice(QPainter* bitmapCanvas)
{
    // With printing on but no printer canvas this gives null, which drawText takes as a request to
    // lay out without drawing glyphs, even when it was handed a bitmap.
    return draw_viewstat()->printing ? draw_raster().printCanvas : bitmapCanvas;
}

// Text boxes measure themselves by the layout they are drawn with (the measuring form draws
// nothing, also while a page is being printed). The box is in the container's own
// coordinates; the element adds its owner's placement.
void measureByLayout(PART* owner, TEXTBOX& t)
{
    if (!owner)
        return;
    TVIEWSTAT* v = draw_viewstat();
    const int printing = v->printing;
    // Measuring keeps the stored width ratio: a file that holds 0 writes 0 back.
    const double ratio = t.幅比率;
    // With printing off and a null bitmap, glyphDevice returns null, so drawText skips its size
    // and clip exits and reaches the outline. Left on, the flag would send the glyphs to the page
    // being printed.
    v->printing = 0;
    owner->drawText(nullptr, &t, nullptr);
    v->printing = printing;
    t.幅比率 = ratio;
    t.bounds = DRECT();
    // The outline corners are already turned by the text's own angle, so the result is the upright
    // box around the turned text.
    for (int i = 0; i < t.outline.構成点.count; ++i)
        t.bounds.unite(t.outline.構成点[i]);
}

// The comma expression registers measureByLayout while this file's static objects are initialised;
// the bool exists just to carry that call.
const bool g_measureInstalled = (draw_settextmeasure(measureByLayout), true);

} // namespace

std::int32_t tofixed(double a)
{
    return std::int32_t(a * 65535.0);
}

void fromfixed(std::int32_t v, double& whole, double& frac)
{
    // The shift rounds down and the low 16 bits are taken as unsigned, so the fraction is never
    // negative: -32768 splits into -1 and about 0.5.
    whole = double(v >> 16);
    frac = double(v & 0xFFFF) * 1.5258789e-5;
}

void drawcontour(QPainterPath& path, const QPointF* pts, int count, int kind)
{
    if (count <= 0)
        return;
    if (kind == 1) {
        for (int i = 0; i < count; ++i)
            path.lineTo(pts[i]);
        return;
    }
    // The curve starts where the path stands, so the caller must have placed the path at the
    // contour's first on-curve point.
    QPointF start = path.currentPosition();
    for (int i = 0; i < count - 1; ++i) {
        const QPointF ctl = pts[i];
        // Every point but the last is a control point. With three points, the first curve bends at
        // pts[0] and ends midway between pts[0] and pts[1]; the second bends at pts[1] and ends on
        // pts[2].
        const QPointF end = i + 2 < count ? (pts[i] + pts[i + 1]) / 2 : pts[i + 1];
        // QPainterPath gets the quadratic as an equal cubic: each cubic control point lies two
        // thirds of the way from an end to the quadratic's control point.
        path.cubicTo(start + (ctl - start) * (2.0 / 3.0), end + (ctl - end) * (2.0 / 3.0), end);
        start = end;
    }
    if (count == 1)
        path.lineTo(pts[0]);
}

void blitglyph(QImage* b, int x, int y, const std::uint8_t* bits, int stride, int w, int h,
               unsigned long colour)
{
    const TRasterState& r = draw_raster();
    const bool printing = draw_viewstat()->printing != 0;
    // The clip limits are the extents in the raster state, for printer and bitmap alike, so those
    // extents must be current before glyphs are drawn.
    if (!bits || x >= r.rasterW || y >= r.rasterH || x + w < 0 || y + h < 0)
        return;
    // Right and bottom are clipped by shortening w and h. Left and top are clipped in the loops
    // instead, so row and col keep indexing the glyph's own bits: at x = -3 the first column read
    // is 3 and lands on pixel 0.
    if (x + w > r.rasterW)
        w = r.rasterW - x;
    if (y + h > r.rasterH)
        h = r.rasterH - y;
    QPainter* printer = printing ? r.printCanvas : nullptr;
    const int bw = b ? b->width() : 0, bh = b ? b->height() : 0;
    const std::uint32_t px = draw_topixel(std::uint32_t(colour));
    for (int row = 0; row < h; ++row) {
        const int yy = y + row;
        if (yy < 0)
            continue;
        const std::uint8_t* line = bits + std::size_t(row) * std::size_t(stride);
        for (int col = std::max(0, -x); col < w; ++col) {
            // Column 10 is tested in byte 1 with mask 0x20, as the leftmost pixel is the top bit.
            if (!(line[col >> 3] & (0x80 >> (col & 7))))
                continue;
            const int xx = x + col;
            if (printer) {
                // The raster extents need not match the bitmap, so the bitmap branch below checks
                // its own width and height again before writing. It stores whole 32-bit pixels,
                // which requires a bitmap with four bytes a pixel.
                printer->fillRect(xx, yy, 1, 1, draw_qcolor(colour));
            } else if (b && xx < bw && yy < bh) {
                reinterpret_cast<std::uint32_t*>(b->scanLine(yy))[xx] = px;
            }
        }
    }
}

void drawglyph(QImage* b, int x, int y, char16_t c, float angle, unsigned long colour, int align,
               const pfonts::GlyphSource& font)
{
    const bool printing = draw_viewstat()->printing != 0;
    QPainter* printer = printing ? draw_raster().printCanvas : nullptr;
    if (printing ? !printer : !b)
        return;
    // Characters are swapped for the printer alone; the screen shows the text as stored.
    if (printing)
        c = printReplace(c);
    const double cellH = font.ascent() + font.descent();
    // Cell coordinates (y down, top-left origin) to pixels: turned about the point by the angle
    // (counter-clockwise on paper is clockwise in rows that grow downward).
    QTransform tr;
    tr.translate(x, y);
    tr.rotateRadians(-double(angle));
    // Qt applies the transform added last first: the cell is lifted by its height, then turned,
    // then moved to the point. That puts the cell's bottom-left corner on the point at any angle.
    if (align == 1)
        tr.translate(0, -cellH);
    // Small glyphs on the screen take the 1-bit route through blitglyph. Printing, and fonts with
    // cells of 64 pixels or more, fill the outline at the end of this method.
    if (!printing && font.maxCharWidth() < 64) {
        // The font's ready bitmap fits just the unturned, top-left case; any other angle or
        // alignment has to be rasterised from the outline.
        if (angle == 0.0f && align == 7) {
            const pfonts::GlyphBitmap g = font.bitmap(c);
            if (g.width > 0 && g.height > 0)
                blitglyph(b, x + g.left, y + g.top, reinterpret_cast<const std::uint8_t*>(g.bits.constData()),
                          g.stride, g.width, g.height, colour);
            return;
        }
        // A turned glyph: its outline filled into a 1-bit bitmap without smoothing.
        const QPainterPath path = tr.map(font.outline(c));
        if (path.isEmpty())
            return;
        const QRect box = path.boundingRect().toAlignedRect();
        if (box.isEmpty())
            return;
        QImage cover(box.size(), QImage::Format_ARGB32_Premultiplied);
        cover.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the pixels of cover are read. The box can
            // start anywhere, even at negative pixels, so the path is shifted to the image's
            // origin and blitglyph gets the box's position back.
            QPainter p(&cover);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.translate(-box.topLeft());
            p.fillPath(path, QBrush(Qt::black));
        }
        // Packed as the glyph bitmaps are: rows padded to 32 bits, leftmost pixel in the top bit.
        const int stride = (box.width() + 31) / 32 * 4;
        std::vector<std::uint8_t> bits(std::size_t(stride) * std::size_t(box.height()), 0);
        for (int yy = 0; yy < box.height(); ++yy) {
            const QRgb* row = reinterpret_cast<const QRgb*>(cover.constScanLine(yy));
            for (int xx = 0; xx < box.width(); ++xx)
                if (qAlpha(row[xx]) > 127)
                    bits[std::size_t(yy) * std::size_t(stride) + std::size_t(xx >> 3)] |= std::uint8_t(0x80 >> (xx & 7));
        }
        blitglyph(b, box.left(), box.top(), bits.data(), stride, box.width(), box.height(), colour);
        return;
    }
    QPainterPath path = tr.map(font.outline(c));
    if (path.isEmpty())
        return;
    // Odd-even filling keeps the holes of a glyph open whichever way its contours run.
    path.setFillRule(Qt::OddEvenFill);
    QPainter* dev = printer;
    std::unique_ptr<DrawCanvas> own;
    if (!dev) {
        own = std::make_unique<DrawCanvas>(b);
        dev = own->get();
    }
    if (!dev)
        return;
    // The printer canvas is shared with the other drawing on the page, so the mode and hint set
    // here are undone afterwards.
    dev->save();
    dev->setCompositionMode(QPainter::CompositionMode_SourceOver);
    dev->setRenderHint(QPainter::Antialiasing, false);
    dev->fillPath(path, QBrush(draw_qcolor(colour)));
    dev->restore();
}

// ---- Texts ----

int PART::drawText(QImage* b, TEXTBOX* t, DRECT* r)
{
    if (!t)
        return 0;
    // Within a document the text's colour is an index into its colour table; without one the
    // number is used as the colour itself. The step through unsigned int prevents sign extension
    // where unsigned long has 64 bits.
    const unsigned long k = document ? static_cast<unsigned long>(static_cast<unsigned int>(
                                           colortable_get(document->colors, t->色)))
                                     : static_cast<unsigned long>(t->色);
    const double c = scale;
    // Sizes are stored in paper units and the layout runs in drawing units. Size 3 at scale 50 is
    // laid out as 150, which viewpos divides back to 3; the font below is therefore sized from the
    // stored value and the zoom, without the scale.
    const double S = t->サイズ * c, P = t->間隔 * c, L = t->改行幅 * c;
    std::unique_ptr<DrawCanvas> frameOwn;
    QPainter* frameCanvas = nullptr;
    const bool printing = draw_viewstat()->printing != 0;
    if (printing && draw_raster().printCanvas) {
        // Frames go with the text to the printer.
        frameCanvas = draw_raster().printCanvas;
    } else if (b) {
        frameOwn = std::make_unique<DrawCanvas>(b);
        frameCanvas = frameOwn->get();
    }
    QPainter* device = glyphDevice(b ? frameCanvas : nullptr);
    // A ratio near zero or below would collapse the text, so it becomes 1. This writes to the text
    // itself, which is why measureByLayout saves and restores the value.
    if (t->幅比率 < 0.001)
        t->幅比率 = 1.0;
    const double R = t->幅比率;
    const double zoom = draw_raster().zoom;
    std::unique_ptr<pfonts::GlyphSource> font;
    if (device) {
        // Text under 4 pixels high, or missed by the clip fence, is skipped with 0 and its outline
        // stays as last laid out. Measuring has no device and passes both tests by.
        if (t->サイズ * zoom < 4.0)
            return 0;
        if (!fencehit(draw_clippolyline(), t))
            return 0;
        font = std::make_unique<pfonts::GlyphSource>(t->フォント, int(t->サイズ * zoom), R, t->スタイル);
    }
    // The extents start at the anchor point, so the outline contains it even for an empty text.
    double minX = t->X, maxX = t->X, minY = t->Y, maxY = t->Y;
    try {
        const QStringList lines = t->文字列.split(QStringLiteral("\r\n"));
        const int n = int(lines.size());
        // Line gaps lie between lines, not after the last: three lines of size 10 with a gap of 2
        // make 34.
        const double H = n * (S + L) - L;
        for (int i = 0; i < n; ++i) {
            const QString& line = lines[i];
            const int m = int(line.size());
            // An empty line is handled apart because (m - 1) * P would give it a width of minus
            // one pitch.
            const double W = m == 0 ? 0.0 : (S / 2) * Utild::d_ansistrlen(QStringView(line)) + (m - 1) * P;
            double A, B, C = 0, D;
            // A and B bound the sideways shift, C and D the upward one. Horizontal lines start at
            // their left end and run right, so their shift is negative; vertical columns start at
            // the block's right edge and run left, so theirs is positive.
            if (t->縦書 == 0) {
                A = -R * W;
                B = 0;
                D = H;
            } else {
                A = 0;
                B = H * R;
                D = W;
            }
            const double mx = (A + B) / 2, my = (C + D) / 2;
            double ox = 0, oy = 0;
            // The anchor codes follow a numeric keypad: 1 to 3 put the anchor on the bottom edge,
            // 4 to 6 in the middle, 7 to 9 on the top. A horizontal line of width 20 and height 10
            // at ratio 1 with code 5 starts 10 left of the anchor and 5 above it. W belongs to the
            // line, so each line is aligned separately.
            switch (t->基準点) {
            case 1: ox = B; oy = D; break;
            case 2: ox = mx; oy = D; break;
            case 3: ox = A; oy = D; break;
            case 4: ox = B; oy = my; break;
            case 5: ox = mx; oy = my; break;
            case 6: ox = A; oy = my; break;
            case 7: ox = B; oy = 0; break;
            case 8: ox = mx; oy = 0; break;
            case 9: ox = A; oy = 0; break;
            default: break;
            }
            double x, y;
            if (t->縦書 == 0) {
                x = t->X + ox;
                y = t->Y + oy - i * (S + L);
                // The extents are gathered before the line is turned; the four corners are turned
                // together once all lines are in.
                minX = std::min(minX, x);
                maxX = std::max(maxX, x + R * W);
                maxY = std::max(maxY, y);
                minY = std::min(minY, y - S);
            } else {
                x = t->X + ox - i * (S + L) * R;
                y = t->Y + oy;
                minX = std::min(minX, x - S);
                maxX = std::max(maxX, x);
                maxY = std::max(maxY, y);
                minY = std::min(minY, y - W);
                // The extents above use the column's right edge. Glyphs are placed by their left
                // side, so x then moves one column pitch left.
                x -= (S + L) * R;
            }
            drotate(x, y, t->列角度, t->X, t->Y, x, y);
            if (!device)
                continue;   // measuring: the glyphs would draw nothing
            for (QChar qc : line) {
                const char16_t ch = qc.unicode();
                const int w = charClass(ch);
                int px, py;
                // Each character is converted from the running double position, so pixel rounding
                // does not add up along the line.
                viewpos(px, py, x, y);
                double ax, ay;
                if (t->縦書 == 0) {
                    ax = (w * S / 2 + P) * R;
                    ay = 0;
                } else {
                    ax = 0;
                    ay = -(w * S / 2 + P);
                }
                drotate0(ax, ay, t->列角度);
                // Adding three quarters of a turn counter-clockwise equals a quarter clockwise.
                // With the bottom-left corner on the point, the turned cell reaches right and down
                // from it, just as an upright cell placed by its top-left does.
                if (t->縦書 != 0 && (w == 1 || kTurnTable.contains(qc)))
                    drawglyph(b, px, py, ch, float(t->列角度 + 4.71238898038469), k, 1, *font);
                else
                    drawglyph(b, px, py, ch, float(t->列角度), k, 7, *font);
                x += ax;
                y += ay;
            }
        }
        POLYLINE& o = t->outline;
        o.構成点.clear();
        // The corners run from the lower left counter-clockwise, y growing upward, and the first
        // is repeated to close the shape. The frame code below relies on this order.
        const DPoint corners[4] = {{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}};
        for (const DPoint& p : corners) {
            double rx, ry;
            drotate(p.x, p.y, t->列角度, t->X, t->Y, rx, ry);
            o.構成点.add(DPoint(rx, ry));
        }
        o.構成点.add(o.構成点[0]);
        o.owner = this;
        o.update();
        if (r)
            *r = o.bounds;
    } catch (const std::exception& ex) {
        // The text is added to the message so that the failing element can be found in the
        // drawing.
        throw std::runtime_error(std::string(ex.what()) +
                                 (QStringLiteral(" draw2::drawtext [") + t->文字列 + QStringLiteral("]")).toStdString());
    }
    if (device && frameCanvas) {
        POLYLINE& o = t->outline;
        switch (t->frame.枠タイプ) {
        case 1:
        case 2:
            o.attr.線色 = t->色;
            drawPolyline(frameCanvas, &o);
            break;
        case 3: {
            ARC a;
            const DPoint p0 = o.構成点[0], p2 = o.構成点[2];
            a.X = (p0.x + p2.x) / 2;
            a.Y = (p0.y + p2.y) / 2;
            // Points 0 and 2 are opposite corners, so the circle passes through all four: a box of
            // 30 by 40 gets radius 25.
            a.半径X = a.半径Y = dlength(p0.x, p0.y, p2.x, p2.y) / 2;
            a.attr.線色 = t->色;
            a.owner = this;
            a.update();
            drawArc(frameCanvas, &a);
            break;
        }
        case 4:
        case 5: {
            LINE l;
            // Points 0 and 1 are the ends of the lower edge, so this line underlines the text and
            // turns with it.
            l.sX = o.構成点[0].x;
            l.sY = o.構成点[0].y;
            l.eX = o.構成点[1].x;
            l.eY = o.構成点[1].y;
            l.attr.線色 = t->色;
            l.owner = this;
            l.update();
            drawLine(frameCanvas, &l);
            break;
        }
        default:
            break;
        }
    }
    return 1;
}

// ---- Dimensions ----

int PART::draw_measure(QImage* b, MEASURE* e, DRECT*)
{
    const bool printing = draw_viewstat()->printing != 0;
    QPainter* c = nullptr;
    std::unique_ptr<DrawCanvas> own;
    if (printing && draw_raster().printCanvas) {
        // A printout carries its dimensions as the screen does.
        c = draw_raster().printCanvas;
    } else if (b) {
        own = std::make_unique<DrawCanvas>(b);
        c = own->get();
    }
    if (!e || !c)
        return 0;
    c->save();
    if (document)
        document->setlineattr(c, e->attr);
    const auto seg = [&](const DPoint& a, const DPoint& z) {
        int x1, y1, x2, y2;
        viewpos(x1, y1, a);
        viewpos(x2, y2, z);
        c->drawLine(x1, y1, x2, y2);
    };
    // A negative length draws backwards. With phi 0 the strokes at q1 run to the right and those
    // at q2 to the left, so both arrowheads open towards the dimension line.
    const auto stroke = [&](const DPoint& q, double beta, double s) {
        seg(q, DPoint(q.x + s * std::cos(beta), q.y + s * std::sin(beta)));
    };
    const double phi = e->angle, al = e->arrowAngle, a = e->arrowLength;
    // Lines and arrows belong to form 1; for other values the text alone is drawn.
    if (e->form == 1) {
        DPoint textPoint = e->d6;
        if (!(e->p1 == e->p2)) {
            if (e->p3.y != 0) {
                seg(e->p1, DPoint(e->p1.x + e->d2.x, e->p1.y + e->d2.y));
                seg(e->p2, DPoint(e->p2.x + e->d2.x, e->p2.y + e->d2.y));
            }
            const DPoint q1(e->p1.x + e->d3.x, e->p1.y + e->d3.y);
            const DPoint q2(e->p2.x + e->d3.x, e->p2.y + e->d3.y);
            seg(q1, q2);
            if (e->arrow == 1) {
                stroke(q1, phi - al, a);
                stroke(q1, phi + al, a);
                stroke(q2, phi - al, -a);
                stroke(q2, phi + al, -a);
            } else if (e->arrow == 2) {
                stroke(q1, phi + al, a);
                stroke(q2, phi - al, -a);
            }
        } else {
            // Coinciding measured points leave no direction to take from them, so one leader from
            // d4 to d5 is drawn and its arrow follows the leader's own direction.
            seg(e->d4, e->d5);
            const double psi = dangle(0, 0, e->d5.x - e->d4.x, e->d5.y - e->d4.y);
            if (e->arrow == 1) {
                stroke(e->d4, psi - al, a);
                stroke(e->d4, psi + al, a);
            } else if (e->arrow == 2) {
                stroke(e->d4, psi - al, a);
            }
            textPoint = e->d5;
        }
        if (2 * e->text.サイズ < e->d1.y)
            seg(e->d5, textPoint);
    }
    // The pen state is put back and this canvas given up before drawText opens its own on the same
    // bitmap.
    c->restore();
    own.reset();

    const int u = e->upperLines;
    const QString s = e->text.文字列;
    QString first;
    int pos = 1, pieces = 0;
    // The first upperLines lines are collected in first and the remainder goes to second; a count
    // of 0 takes all lines into first. pos counts from 1, and the loop stops if a call fails to
    // advance it.
    while (pos <= s.size()) {
        QString piece;
        const int before = pos;
        Utild::stringstring(piece, s, pos, QStringLiteral("\r\n"));
        first += (pieces ? QStringLiteral("\r\n") : QString()) + piece;
        ++pieces;
        if ((u != 0 && pieces >= u) || pos <= before)
            break;
    }
    const QString second = pos <= s.size() ? s.mid(pos - 1) : QString();
    TEXTBOX& t = e->text;
    if (second.isEmpty()) {
        drawText(b, &t, &t.bounds);
    } else {
        const int bp = t.基準点, ft = t.frame.枠タイプ;
        t.文字列 = first;
        drawText(b, &t, &t.bounds);
        t.文字列 = second;
        // Mirroring the anchor between top and bottom puts the two blocks on opposite sides of the
        // same point: with code 2 the first stands above it, and the rest, with code 8, hangs
        // below.
        switch (bp) {
        case 1: t.基準点 = 7; break;
        case 7: t.基準点 = 1; break;
        case 2: t.基準点 = 8; break;
        case 8: t.基準点 = 2; break;
        case 3: t.基準点 = 9; break;
        case 9: t.基準点 = 3; break;
        default: break;
        }
        // The frame belongs to the first block, so it is off for the second. Text, anchor and
        // frame type are then restored, as they are the element's stored data.
        t.frame.枠タイプ = 0;
        drawText(b, &t, &t.bounds);
        t.文字列 = s;
        t.基準点 = bp;
        t.frame.枠タイプ = ft;
    }
    return 1;
}

// ---- Font set-up for host programs ----

void DRAW2::setTextAttr(QPainter* canvas, TEXTATTR1& a)
{
    if (!canvas)
        return;
    const unsigned long colour = static_cast<unsigned long>(static_cast<unsigned int>(colortable_get(colors, a.color)));
    QFont f(pfonts::familyFor(draw_getwide(a.font, 256)));
    f.setFixedPitch(true);
    // Qt does not accept a pixel size of 0 or less, so tiny text is held at 1.
    f.setPixelSize(std::max(1, int(a.size * z * scale)));
    f.setLetterSpacing(QFont::AbsoluteSpacing, int(a.pitch * z * scale));
    canvas->setFont(f);
    QPen pen = canvas->pen();
    pen.setColor(draw_qcolor(colour));
    canvas->setPen(pen);
}

void DRAW2::setTextAttr2(QPainter* canvas, TEXTATTR2& a)
{
    if (!canvas)
        return;
    QPen pen = canvas->pen();
    // Unlike the text colour in setTextAttr, the frame colour is used directly and not looked up
    // in the colour table.
    pen.setColor(draw_qcolor(static_cast<unsigned long>(a.frameColor)));
    pen.setWidth(a.frameWidth);
    canvas->setPen(pen);
}
