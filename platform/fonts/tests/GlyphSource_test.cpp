#include "fonts/GlyphSource.h"

#include <gtest/gtest.h>

#include <cmath>

using pfonts::GlyphSource;
using pfonts::Writing;

namespace {

constexpr double kSize = 100;  // pixels; the boxes below are in hundredths of the cell

struct Box {
    double x0, y0, x1, y1;
};

void expectBox(const QRectF& r, const Box& b, const char* what)
{
    // Glyph designs differ by a few hundredths between font versions; the placement is what counts.
    const double tol = 6;
    EXPECT_NEAR(r.left(), b.x0, tol) << what;
    EXPECT_NEAR(r.top(), b.y0, tol) << what;
    EXPECT_NEAR(r.right(), b.x1, tol) << what;
    EXPECT_NEAR(r.bottom(), b.y1, tol) << what;
}

} // namespace

TEST(GlyphSource, OutlinesStandInTheirCellInBothWritings)
{
    GlyphSource g(QStringLiteral("ＭＳ ゴシック"), kSize);
    ASSERT_TRUE(g.isValid());
    ASSERT_EQ(g.family(), QStringLiteral("IPAGothic"));
    ASSERT_NEAR(g.ascent() + g.descent(), kSize, 1);
    struct Case {
        char16_t ch;
        Writing w;
        Box box;
    } cases[] = {
        // A wide kana stands upright in both.
        {u'あ', Writing::Horizontal, {10, 8, 89, 85}},
        {u'あ', Writing::Vertical, {10, 8, 89, 85}},
        // The long vowel mark: a flat bar across, a tall bar down the column.
        {u'ー', Writing::Horizontal, {9, 43, 91, 50}},
        {u'ー', Writing::Vertical, {50, 9, 57, 91}},
        // The ideographic full stop: lower left across, upper right down a column.
        {u'。', Writing::Horizontal, {5, 64, 31, 88}},
        {u'。', Writing::Vertical, {69, 12, 95, 36}},
        // An opening bracket lies on its side, its top to the right, so it opens downward.
        {u'（', Writing::Horizontal, {66, 5, 92, 88}},
        {u'（', Writing::Vertical, {12, 66, 95, 92}},
        // A narrow letter is half a cell across, and half a cell long down a column.
        {u'A', Writing::Horizontal, {2, 12, 48, 77}},
        {u'A', Writing::Vertical, {23, 2, 88, 48}},
    };
    for (const Case& c : cases) {
        const std::string what =
            QString(QChar(c.ch)).toStdString() + (c.w == Writing::Vertical ? " vertical" : " horizontal");
        const QPainterPath p = g.outline(c.ch, c.w);
        ASSERT_FALSE(p.isEmpty()) << what;
        expectBox(p.boundingRect(), c.box, what.c_str());
    }
    EXPECT_NEAR(g.cell(u'あ').width(), kSize, 0.5);
    EXPECT_NEAR(g.cell(u'A').width(), kSize / 2, 0.5);
    EXPECT_NEAR(g.cell(u'A', Writing::Vertical).height(), kSize / 2, 0.5);
}

TEST(GlyphSource, WidthRatioSqueezesAcrossOnly)
{
    GlyphSource full(QStringLiteral("ＭＳ 明朝"), kSize), half(QStringLiteral("ＭＳ 明朝"), kSize, 0.5);
    const QRectF a = full.outline(u'漢').boundingRect(), b = half.outline(u'漢').boundingRect();
    EXPECT_NEAR(b.left(), a.left() / 2, 0.5);
    EXPECT_NEAR(b.width(), a.width() / 2, 0.5);
    EXPECT_NEAR(b.top(), a.top(), 0.5);
    EXPECT_NEAR(b.height(), a.height(), 0.5);
    EXPECT_NEAR(half.cell(u'漢').width(), kSize / 2, 0.5);
}

TEST(GlyphSource, MissingAndBlankGlyphsAreEmpty)
{
    GlyphSource g(QStringLiteral("ＭＳ ゴシック"), kSize);
    // U+0378 is unassigned; a space has an advance but nothing to draw.
    EXPECT_TRUE(g.outline(u'\u0378').isEmpty());
    EXPECT_TRUE(g.outline(u' ').isEmpty());
    EXPECT_EQ(g.bitmap(u' ').width, 0);
    EXPECT_NEAR(g.cell(u' ').width(), kSize / 2, 0.5);
    // A size that is no size gives no font rather than a crash.
    for (double bad : {0.0, -5.0, std::nan(""), 1e12, HUGE_VAL})
        EXPECT_TRUE(GlyphSource(QStringLiteral("ＭＳ ゴシック"), bad).outline(u'あ').isEmpty()) << bad;
}

TEST(GlyphSource, BitmapCoversTheOutline)
{
    GlyphSource g(QStringLiteral("ＭＳ ゴシック"), 40);
    for (Writing w : {Writing::Horizontal, Writing::Vertical}) {
        const QRectF r = g.outline(u'ー', w).boundingRect();
        const pfonts::GlyphBitmap bm = g.bitmap(u'ー', w);
        ASSERT_GT(bm.width, 0);
        EXPECT_EQ(bm.stride % 4, 0);
        EXPECT_GE(bm.stride * 8, bm.width);
        EXPECT_NEAR(bm.left, r.left(), 1);
        EXPECT_NEAR(bm.top, r.top(), 1);
        EXPECT_NEAR(bm.left + bm.width, r.right(), 1);
        EXPECT_NEAR(bm.top + bm.height, r.bottom(), 1);
        // The bar is solid through its middle and the padding bits stay clear.
        EXPECT_TRUE(bm.pixel(bm.width / 2, bm.height / 2));
        for (int y = 0; y < bm.height; ++y) {
            for (int x = bm.width; x < bm.stride * 8; ++x)
                ASSERT_FALSE((uchar(bm.bits[y * bm.stride + x / 8]) >> (7 - x % 8)) & 1) << x << "," << y;
        }
    }
    // The vertical bar is the horizontal one turned: its bitmap is tall where the other is wide.
    const pfonts::GlyphBitmap h = g.bitmap(u'ー'), v = g.bitmap(u'ー', Writing::Vertical);
    EXPECT_GT(h.width, 4 * h.height);
    EXPECT_GT(v.height, 4 * v.width);
}

TEST(GlyphSource, BoldAndItalicAreMadeFromTheRegularFace)
{
    const QString font = QStringLiteral("ＭＳ ゴシック");
    const GlyphSource plain(font, kSize);
    const QRectF regular = plain.outline(u'I').boundingRect();
    const QRectF bold = GlyphSource(font, kSize, 1.0, GlyphSource::Bold).outline(u'I').boundingRect();
    const QRectF italic = GlyphSource(font, kSize, 1.0, GlyphSource::Italic).outline(u'I').boundingRect();
    // Bold: the same height, wider by the second strike.
    EXPECT_NEAR(bold.top(), regular.top(), 0.5);
    EXPECT_NEAR(bold.bottom(), regular.bottom(), 0.5);
    EXPECT_NEAR(bold.width(), regular.width() + kSize / 32, 0.5);
    // Italic: every point leans right by a fifth of its height above the baseline.
    const double baseline = plain.ascent();
    EXPECT_NEAR(italic.height(), regular.height(), 0.5);
    EXPECT_NEAR(italic.right(), regular.right() + 0.2 * (baseline - regular.top()), 0.5);
    EXPECT_NEAR(italic.left(), regular.left() + 0.2 * (baseline - regular.bottom()), 0.5);
}
