#pragma once
// Glyph outlines and 1-bit glyph bitmaps of single characters, for the renderers that lay text
// out themselves (turned texts, width ratios, Japanese vertical writing). Coordinates are pixels,
// y down, with the origin at the top-left corner of the character's cell:
// - horizontal: the cell is the character's advance wide and ascent + descent high;
// - vertical: the cell is the column (ascent + descent wide). Upright characters stand as in
//   horizontal writing; narrow characters and the brackets, dashes and long vowel mark of the
//   turn table lie on their side (a quarter turn clockwise, top to the right); the ideographic
//   comma and full stop and their full-width Latin kin move to the cell's upper right.
#include <QByteArray>
#include <QPainterPath>
#include <QRawFont>
#include <QRectF>
#include <QString>

namespace pfonts {

enum class Writing { Horizontal, Vertical };

// 1-bit rows, each padded to 32 bits, most significant bit leftmost.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;  // of the bitmap's top-left pixel, in cell coordinates
    int stride = 0;         // bytes from one row to the next
    QByteArray bits;
    bool pixel(int x, int y) const;
};

// Characters turned on their side in vertical writing (wide ones; narrow ones always turn).
bool turnsInVertical(char16_t ch);
// The ideographic comma and full stop (and the full-width comma and period) that move to the
// upper right of their cell in vertical writing.
bool movesInVertical(char16_t ch);
// Narrow cell: below U+007F and the half-width katakana U+FF61-U+FF9F; all others are wide.
bool isNarrow(char16_t ch);

class GlyphSource {
public:
    // Style bits as the texts store them.
    enum Style { Bold = 1, Italic = 2 };

    // fontName as stored in the data (mapped through the alias table); pixelSize is the
    // character height (the cell); a wide character is pixelSize × widthRatio across, a narrow
    // one half of that. The IPA faces have no bold or italic of their own, so both are made from
    // the regular outlines, as the platform makes them for such a face: bold strikes the glyph
    // twice a thirty-second of the size apart, italic slants it by a fifth.
    GlyphSource(const QString& fontName, double pixelSize, double widthRatio = 1.0, int style = 0);

    bool isValid() const { return raw_.isValid(); }
    QString family() const { return family_; }
    double ascent() const;
    double descent() const;
    double maxCharWidth() const;

    // Empty for a character the font does not have (the layout still advances by its class).
    QPainterPath outline(char16_t ch, Writing w = Writing::Horizontal) const;
    // The outline filled without antialiasing; empty (0 × 0) for a blank glyph.
    GlyphBitmap bitmap(char16_t ch, Writing w = Writing::Horizontal) const;
    // Cell size of the character in the given writing (see above).
    QSizeF cell(char16_t ch, Writing w = Writing::Horizontal) const;

private:
    QPainterPath horizontal(char16_t ch, double* advance) const;

    QString family_;
    QRawFont raw_;
    double ratio_ = 1.0;
    double xScale_ = 1.0;  // horizontal scale of the raw glyphs
    int style_ = 0;
};

} // namespace pfonts
