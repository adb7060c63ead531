#include "GlyphSource.h"

#include "FontAlias.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTransform>

#include <cmath>

namespace pfonts {

namespace {

// Wide characters that lie on their side in a vertical column, as the drawings expect them.
const char16_t kTurnTable[] = u"ー―‐～∥｜…‥（）〔〕［］｛｝〈〉《》「」『』【】";
const char16_t kMoveTable[] = u"、。，．";

bool inTable(const char16_t* table, char16_t ch)
{
    for (const char16_t* p = table; *p; ++p) {
        if (*p == ch)
            return true;
    }
    return false;
}

// A bitmap beyond this many pixels a side is no glyph; it is refused rather than allocated.
constexpr int kMaxBitmapSide = 4096;

} // namespace

bool GlyphBitmap::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return false;
    const auto byte = static_cast<unsigned char>(bits[y * stride + x / 8]);
    return (byte >> (7 - x % 8)) & 1;
}

bool turnsInVertical(char16_t ch) { return inTable(kTurnTable, ch); }
bool movesInVertical(char16_t ch) { return inTable(kMoveTable, ch); }
bool isNarrow(char16_t ch) { return ch < 0x7F || (ch >= 0xFF61 && ch <= 0xFF9F); }

GlyphSource::GlyphSource(const QString& fontName, double pixelSize, double widthRatio, int style)
    : family_(familyFor(fontName)), ratio_(widthRatio > 0.001 ? widthRatio : 1.0), style_(style)
{
    // Beyond this a character is no text any device shows; it is refused, not made.
    constexpr double kMaxPixelSize = 100000;
    if (!(pixelSize > 0) || !(pixelSize <= kMaxPixelSize))
        return;
    QFont f(family_);
    f.setPixelSize(qMax(1, int(pixelSize)));
    raw_ = QRawFont::fromFont(f);
    if (!raw_.isValid())
        return;
    // The cell (ascent + descent) is the character height, as with a font made by its cell
    // height; the em then spans a little less, and the glyphs are widened so that a wide
    // character is one character height across and a narrow one half of it.
    raw_.setPixelSize(pixelSize);
    const double cellAtSize = raw_.ascent() + raw_.descent();
    if (cellAtSize > 0)
        raw_.setPixelSize(pixelSize * pixelSize / cellAtSize);
    xScale_ = ratio_ * pixelSize / raw_.pixelSize();
}

double GlyphSource::ascent() const { return raw_.isValid() ? raw_.ascent() : 0.0; }
double GlyphSource::descent() const { return raw_.isValid() ? raw_.descent() : 0.0; }
double GlyphSource::maxCharWidth() const { return raw_.isValid() ? raw_.maxCharWidth() * xScale_ : 0.0; }

QPainterPath GlyphSource::horizontal(char16_t ch, double* advance) const
{
    *advance = 0;
    if (!raw_.isValid())
        return {};
    const QList<quint32> glyphs = raw_.glyphIndexesForString(QString(QChar(ch)));
    if (glyphs.size() != 1 || glyphs[0] == 0)
        return {};
    const QList<QPointF> adv = raw_.advancesForGlyphIndexes(glyphs);
    *advance = (adv.isEmpty() ? 0.0 : adv[0].x()) * xScale_;
    const double ascent = raw_.ascent();
    // Slanted about the baseline; then from the baseline origin to the cell's top-left.
    const double slant = (style_ & Italic) ? 0.2 : 0.0;
    const QTransform t(xScale_, 0, -slant, 1, 0, ascent);
    QPainterPath p = t.map(raw_.pathForGlyph(glyphs[0]));
    if (style_ & Bold) {
        const double dx = (ascent + raw_.descent()) / 32;
        p.addPath(p.translated(dx, 0));
        *advance += dx;
    }
    // Overlapping strokes fill as one.
    p.setFillRule(Qt::WindingFill);
    return p;
}

QSizeF GlyphSource::cell(char16_t ch, Writing w) const
{
    double advance = 0;
    horizontal(ch, &advance);
    const double h = ascent() + descent();
    if (w == Writing::Horizontal)
        return {advance, h};
    return {h, advance};
}

QPainterPath GlyphSource::outline(char16_t ch, Writing w) const
{
    double advance = 0;
    QPainterPath p = horizontal(ch, &advance);
    if (w == Writing::Horizontal || p.isEmpty())
        return p;
    const double h = ascent() + descent();
    if (isNarrow(ch) || turnsInVertical(ch)) {
        // A quarter turn clockwise on a y-down page: (x, y) -> (h - y, x).
        const QTransform turn(0, 1, -1, 0, h, 0);
        return turn.map(p);
    }
    // Upright, centred across the column.
    p.translate((h - advance) / 2, 0);
    if (movesInVertical(ch)) {
        // Mirror the mark's place through the cell's centre: lower left becomes upper right.
        const QPointF c = p.boundingRect().center();
        p.translate(h - 2 * c.x(), advance - 2 * c.y());
    }
    return p;
}

GlyphBitmap GlyphSource::bitmap(char16_t ch, Writing w) const
{
    GlyphBitmap bm;
    const QPainterPath p = outline(ch, w);
    if (p.isEmpty())
        return bm;
    const QRectF r = p.boundingRect();
    const double x0 = std::floor(r.left()), y0 = std::floor(r.top());
    const double x1 = std::ceil(r.right()), y1 = std::ceil(r.bottom());
    if (!(x1 - x0 >= 1 && y1 - y0 >= 1) || x1 - x0 > kMaxBitmapSide || y1 - y0 > kMaxBitmapSide)
        return bm;
    bm.left = int(x0);
    bm.top = int(y0);
    bm.width = int(x1 - x0);
    bm.height = int(y1 - y0);
    bm.stride = (bm.width + 31) / 32 * 4;
    QImage img(bm.width, bm.height, QImage::Format_Grayscale8);
    img.fill(0);
    {
        QPainter painter(&img);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.translate(-x0, -y0);
        painter.fillPath(p, Qt::white);
    }
    bm.bits = QByteArray(bm.stride * bm.height, '\0');
    for (int y = 0; y < bm.height; ++y) {
        const uchar* row = img.constScanLine(y);
        char* out = bm.bits.data() + y * bm.stride;
        for (int x = 0; x < bm.width; ++x) {
            if (row[x] >= 128)
                out[x / 8] = char(uchar(out[x / 8]) | (0x80 >> (x % 8)));
        }
    }
    return bm;
}

} // namespace pfonts
