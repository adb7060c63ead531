/*
 * Checks how texts and dimensions are measured and drawn, by comparing bounds and by reading
 * pixels back from a raster. The geometry tests hand drawText a null bitmap and look at the
 * rectangle it fills in; the drawing tests set a zoom with show, call update, draw into img and
 * count inked pixels. Paper y grows upwards and pixel y downwards, so the top of a DRECT is its
 * smaller paper y. Zoom, print canvas and printing flag are global state, so a drawing made inside
 * a test uses the view that show set.
 */
#include "ViewFixture.h"

#include "vorn150/view/Draw_text.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

class Text : public ViewFixture {
protected:
    // With size 10, pitch 1 and ratio 1, a line of n single-byte characters is 5n + (n - 1) long,
    // so ABC measures 15 + 2 = 17. The returned element is the one d holds, so tests change it in
    // place afterwards.
    TEXTBOX* add(const QString& s, int base, double x = 0, double y = 0)
    {
        TEXTBOX t;
        t.文字列 = s;
        t.サイズ = 10;
        t.間隔 = 1;
        t.幅比率 = 1;
        t.基準点 = base;
        t.X = x;
        t.Y = y;
        return d.addtext(t, elmText);
    }
};

void expectRect(const DRECT& r, double l, double t, double rt, double b)
{
    EXPECT_NEAR(r.left, l, 1e-9);
    EXPECT_NEAR(r.top, t, 1e-9);
    EXPECT_NEAR(r.right, rt, 1e-9);
    EXPECT_NEAR(r.bottom, b, 1e-9);
}

} // namespace

// Base points are laid out like a number pad: 7 hangs the text from its top left corner, 1 stands
// it on its bottom left, 9 uses the top right and 5 the centre. Hence 7 gives y from -10 to 0 and
// 1 gives 0 to 10.
TEST_F(Text, FrameByBasePoint)
{
    struct Case {
        int base;
        DRECT want;
    } cases[] = {
        {7, DRECT(0, -10, 17, 0)},
        {1, DRECT(0, 0, 17, 10)},
        {9, DRECT(-17, -10, 0, 0)},
        {5, DRECT(-8.5, -5, 8.5, 5)},
    };
    for (const Case& c : cases) {
        TEXTBOX* t = add("ABC", c.base);
        DRECT r;
        // Without a bitmap the call still measures and returns 1, and it leaves the same rectangle
        // in the element's outline.
        EXPECT_EQ(d.drawText(nullptr, t, &r), 1);
        expectRect(r, c.want.left, c.want.top, c.want.right, c.want.bottom);
        expectRect(t->outline.bounds, c.want.left, c.want.top, c.want.right, c.want.bottom);
    }
}

TEST_F(Text, LinesAreCentredOneByOne)
{
    // Base point 2 is the bottom centre. The longer line decides the block's width, and the lines
    // stack without a gap, so two of them are 2 × 10 = 20 high.
    TEXTBOX* t = add("AB\r\nABCD", 2, 50, 0);
    DRECT r;
    d.drawText(nullptr, t, &r);
    // ABCD is 10 / 2 × 4 + 3 = 23 long and centred on X; the block's bottom is at Y.
    expectRect(r, 50 - 11.5, 0, 50 + 11.5, 20);
}

TEST_F(Text, WidthRatio)
{
    TEXTBOX* t = add("ABC", 7);
    // The ratio scales the pitch along with the characters: 17 × 0.5 = 8.5, where an unscaled
    // pitch would give 7.5 + 2 = 9.5.
    t->幅比率 = 0.5;
    DRECT r;
    d.drawText(nullptr, t, &r);
    expectRect(r, 0, -10, 8.5, 0);
    // A ratio of 0 counts as 1, and drawText writes that 1 back into the element.
    t->幅比率 = 0;
    d.drawText(nullptr, t, &r);
    EXPECT_EQ(t->幅比率, 1.0);
    expectRect(r, 0, -10, 17, 0);
}

TEST_F(Text, TurnedTextTurnsItsFrame)
{
    TEXTBOX* t = add("ABC", 7);
    // A quarter turn anticlockwise takes (x, y) to (-y, x), so the frame of x 0..17, y -10..0
    // becomes x 0..10, y 0..17.
    t->列角度 = std::numbers::pi / 2;
    DRECT r;
    d.drawText(nullptr, t, &r);
    expectRect(r, 0, 0, 10, 17);
}

// Base point 9 pins the top right corner at (100, 100), so the columns grow leftwards and
// downwards from there; the longer column sets the height.
TEST_F(Text, VerticalColumns)
{
    // Two columns of あい: each column 10 wide, the second (S + L) × R to the left.
    TEXTBOX* t = add(QStringLiteral("あい\r\nう"), 9, 100, 100);
    t->縦書 = 1;
    DRECT r;
    d.drawText(nullptr, t, &r);
    EXPECT_NEAR(r.right, 100, 1e-9);
    EXPECT_NEAR(r.left, 80, 1e-9);
    EXPECT_NEAR(r.bottom, 100, 1e-9);
    EXPECT_NEAR(r.top, 100 - 21, 1e-9);   // 10 / 2 × 4 bytes + 1 pitch
}

TEST_F(Text, DrawnGlyphsAndTheirFrame)
{
    // Ten pixels per paper unit turn the 17 × 10 frame into 170 × 100 pixels. The expected 81 for
    // the left edge is rows 260 to 340 with both ends counted, so a single gap in the line would
    // fail.
    show(10);
    TEXTBOX* t = add("ABC", 5, 148.5, 105);
    t->色 = 0;
    t->frame.枠タイプ = 1;
    d.update();
    EXPECT_EQ(d.drawdraw(&img), 1);
    // Ink inside the 170 × 100 pixel frame around the centre, none outside it.
    EXPECT_GT(inkIn(QRect(320, 255, 160, 90)), 200);
    EXPECT_EQ(inkIn(QRect(0, 0, 300, 200)), 0);
    // The frame's left edge at x = 400 - 85.
    EXPECT_EQ(inkRows(315, 260, 340), 81);

    // Under four pixels high nothing is drawn.
    img.fill(Qt::white);
    // 10 × 0.3 is 3 pixels. The frame is dropped together with the characters, and the return
    // value 0 reports it.
    show(0.3);
    EXPECT_EQ(d.drawText(&img, t, nullptr), 0);
    EXPECT_EQ(inkIn(img.rect()), 0);
}

TEST_F(Text, LargeGlyphsAreFilledOutlines)
{
    show(10);
    TEXTBOX* t = add(QStringLiteral("■"), 5, 148.5, 105);
    t->サイズ = 20;   // 200 pixels: outlines
    d.update();
    d.drawdraw(&img);
    // The centre of the solid square must be black, which proves that the outline was filled and
    // not just stroked.
    EXPECT_EQ(at(400, 300), 0u);
}

// The text is a single blank, so any ink found comes from the frame. Its width is one byte, 10 / 2
// = 5 units or 50 pixels. The three probes look at the bottom edge, the left side and a strip just
// above the top edge; kind 6 inks none of them, yet drawText still returns 1.
TEST_F(Text, FrameKinds)
{
    struct Case {
        int kind;
        bool bottom, side, outsideCorner;
    } cases[] = {
        {1, true, true, false}, {3, false, false, true}, {4, true, false, false}, {6, false, false, false},
    };
    show(10);
    for (const Case& c : cases) {
        DRAW2 doc;
        TEXTBOX t;
        t.文字列 = " ";
        t.サイズ = 10;
        t.間隔 = 0;
        t.基準点 = 5;
        t.X = 148.5;
        t.Y = 105;
        t.frame.枠タイプ = c.kind;
        TEXTBOX* s = doc.addtext(t, elmText);
        doc.update();
        img.fill(Qt::white);
        EXPECT_EQ(doc.drawText(&img, s, nullptr), 1);
        // The frame is 50 × 100 pixels: x 375..425, y 250..350.
        EXPECT_EQ(inkRows(400, 348, 352) > 0, c.bottom) << c.kind;
        EXPECT_EQ(inkRows(375, 270, 330) > 0, c.side) << c.kind;
        EXPECT_EQ(inkIn(QRect(390, 240, 20, 8)) > 0, c.outsideCorner) << c.kind;
    }
}

// With upperLines = 1 the two lines are drawn as two blocks of one line each. To do so,
// draw_measure changes the element's text, base point and frame for a while, and it must put them
// back or the next drawing would start from half a text.
TEST_F(Text, DimensionTextSplitsOverBothSides)
{
    MEASURE m;
    m.form = 2;
    m.text.文字列 = "12\r\n34";
    m.text.サイズ = 10;
    m.text.基準点 = 1;
    m.text.frame.枠タイプ = 1;
    m.upperLines = 1;
    MEASURE* e = d.addmeasure(m, elmMeasure);
    d.update();
    // Nothing is drawn without a bitmap unless printing is on.
    EXPECT_EQ(d.draw_measure(nullptr, e, nullptr), 0);
    EXPECT_EQ(d.draw_measure(&img, e, nullptr), 1);
    // Restored afterwards; the bounds are those of the second side's line 34 set from the top.
    EXPECT_EQ(e->text.文字列, QStringLiteral("12\r\n34"));
    EXPECT_EQ(e->text.基準点, 1);
    EXPECT_EQ(e->text.frame.枠タイプ, 1);
    EXPECT_NEAR(e->text.bounds.bottom - e->text.bounds.top, 10, 1e-9);
    // The second block hangs from the text position, so its larger y equals Y; base point 1 would
    // have put the smaller y there.
    EXPECT_NEAR(e->text.bounds.bottom, e->text.Y, 1e-9);

    // With no upper lines the text is not split, and both lines form one block 2 × 10 high.
    e->upperLines = 0;
    d.draw_measure(&img, e, nullptr);
    EXPECT_NEAR(e->text.bounds.bottom - e->text.bounds.top, 20, 1e-9);
}

// At zoom 10, d4 lies at pixel x 400 - 85 = 315 and d5 at 415, both on row 300. The empty text
// leaves only lines to find.
TEST_F(Text, DimensionLinesAndArrows)
{
    show(10);
    MEASURE m;
    m.form = 1;
    m.arrow = 1;
    m.p1 = DPoint(140, 105);
    m.p2 = DPoint(140, 105);
    m.d4 = DPoint(140, 105);
    m.d5 = DPoint(150, 105);
    m.arrowLength = 1;
    m.arrowAngle = 0.3;
    m.text.文字列 = "";
    // 線色 keeps red in its low byte while the raster is read with red in the high byte, so 0x0000FF
    // shows up as 0xFF0000.
    m.attr.線色 = 0x0000FF;
    MEASURE* e = d.addmeasure(m, elmMeasure);
    d.update();
    // The points are set again after update, so the checks rest on these positions whatever update
    // derived from the element.
    e->d4 = DPoint(140, 105);
    e->d5 = DPoint(150, 105);
    e->p1 = e->p2 = DPoint(140, 105);
    d.draw_measure(&img, e, nullptr);
    // The leader from d4 to d5 and its arrow strokes at d4.
    EXPECT_EQ(at(350, 300), 0xFF0000u);
    // The arrow opens from its tip at 315 towards d5: column 320 crosses a stroke about 5 × tan
    // 0.3 = 1.5 pixels above the line, and column 310, behind the tip, stays empty.
    EXPECT_GT(inkRows(320, 290, 299), 0);
    EXPECT_EQ(inkRows(310, 280, 320), 0);
}

TEST_F(Text, PrintedDimensionsGoToThePrinter)
{
    QImage page(800, 600, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter printer(&page);
    // With the printing flag set, draw_measure paints on this canvas and needs no bitmap.
    draw_setprintcanvas(&printer);
    draw_viewstat()->printing = 1;
    MEASURE m;
    m.form = 1;
    m.arrow = 0;
    m.text.文字列 = "";
    MEASURE* e = d.addmeasure(m, elmMeasure);
    d.update();
    e->p1 = e->p2 = DPoint(140, 105);
    e->d4 = DPoint(140, 105);
    e->d5 = DPoint(150, 105);
    EXPECT_EQ(d.draw_measure(nullptr, e, nullptr), 1);
    printer.end();
    // At zoom 2 the leader runs from pixel x 383 to 403, so column 390 on row 300 lies on it.
    EXPECT_EQ(page.pixel(390, 300) & 0xFFFFFF, 0u);
}

TEST(Glyph, FixedPointAndContours)
{
    // The expected values fit a factor of 65535 with truncation towards zero: -0.5 gives -32767.5
    // and so -32767. The way back differs: it splits the high word 2 from the low word 0x8000 /
    // 65536 = 0.5.
    EXPECT_EQ(tofixed(1.0), 65535);
    EXPECT_EQ(tofixed(-0.5), -32767);
    double whole, frac;
    fromfixed(0x00028000, whole, frac);
    EXPECT_EQ(whole, 2);
    EXPECT_NEAR(frac, 0.5, 1e-6);

    // From (0,0): off-curve (2,2), (4,2), on-curve end (6,0): two pieces meeting at (3,2).
    QPainterPath path;
    path.moveTo(0, 0);
    const QPointF pts[3] = {{2, 2}, {4, 2}, {6, 0}};
    drawcontour(path, pts, 3, 2);
    // One move plus two cubics of three elements each make 7; elements 3 and 6 are the ends of the
    // two pieces. A quadratic piece becomes a cubic whose first control lies two thirds of the way
    // to the off-curve point: 2 × 2/3 = 4/3.
    ASSERT_EQ(path.elementCount(), 7);
    EXPECT_EQ(QPointF(path.elementAt(3)), QPointF(3, 2));
    EXPECT_EQ(QPointF(path.elementAt(6)), QPointF(6, 0));
    EXPECT_NEAR(path.elementAt(1).x, 4.0 / 3, 1e-12);
    EXPECT_NEAR(path.elementAt(1).y, 4.0 / 3, 1e-12);
}

TEST_F(Text, BlitClipsAtTheRasterEdges)
{
    // One row, 16 pixels, every bit set; stride 4.
    const std::uint8_t bits[4] = {0xFF, 0xFF, 0, 0};
    // Of the pixels -5 to 10 only 0 to 10 are on the raster, so 11 is the first white one.
    blitglyph(&img, -5, 10, bits, 4, 16, 1, 0);
    EXPECT_EQ(at(0, 10), 0u);
    EXPECT_EQ(at(10, 10), 0u);
    EXPECT_EQ(at(11, 10), 0xFFFFFFu);
    // Pixels 800 to 810 would run past the end of the last row and have to be cut off.
    blitglyph(&img, 795, 599, bits, 4, 16, 1, 0);
    EXPECT_EQ(at(799, 599), 0u);
    blitglyph(&img, 10, -1, bits, 4, 16, 1, 0);   // the row lies above the raster
    EXPECT_EQ(inkIn(QRect(10, 0, 16, 1)), 0);
}

TEST_F(Text, ElementsMeasureThemselvesByTheLayout)
{
    TEXTBOX* t = add("ABC", 9, 40, 30);
    // Measuring through update counts ratio 0 as 1 but does not store the 1, unlike drawText.
    t->幅比率 = 0;
    d.update();
    expectRect(t->bounds, 40 - 17, 30 - 10, 40, 30);
    EXPECT_EQ(t->幅比率, 0.0);   // the stored value stays
    // A part placed at (100, 0) moves the box with it.
    PART part;
    part.X = 100;
    PART* p = d.addpart(part, elmPart);
    TEXTBOX u;
    u.文字列 = "ABC";
    u.サイズ = 10;
    u.間隔 = 1;
    u.基準点 = 7;
    TEXTBOX* s = p->addtext(u, elmText);
    s->update();
    expectRect(s->bounds, 100, -10, 117, 0);
}

// While printing, glyphs and frames go to the print canvas with the printer's character pairs
// applied, and nothing to the bitmap.
TEST_F(Text, PrintedTextUsesThePrinterPairs)
{
    show(10);
    // Each call makes its own page, then switches printing off and takes the canvas away before
    // the painter and page go out of scope, since the global pointer would outlive them.
    const auto print = [&](const QString& s, const QString& pairs) {
        QImage page(800, 600, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter printer(&page);
        draw_setprintcanvas(&printer);
        draw_viewstat()->printing = 1;
        draw_viewstat()->printreplacechar = pairs;
        DRAW2 doc;
        TEXTBOX t;
        t.文字列 = s;
        t.サイズ = 10;
        t.基準点 = 5;
        t.X = 148.5;
        t.Y = 105;
        t.frame.枠タイプ = 1;
        TEXTBOX* e = doc.addtext(t, elmText);
        doc.update();
        EXPECT_EQ(doc.drawdraw(nullptr), 1);
        printer.end();
        draw_viewstat()->printing = 0;
        draw_setprintcanvas(nullptr);
        (void)e;
        return page;
    };
    const QImage plain = print(QStringLiteral("B"), QString());
    // The pairs are applied in order, each to the result of the one before: A becomes C, then C
    // becomes B. The comparison with an unreplaced A below shows that the pages can differ at all.
    const QImage swapped = print(QStringLiteral("A"), QStringLiteral("AC") + QStringLiteral("CB"));
    EXPECT_EQ(plain, swapped);
    EXPECT_NE(plain, print(QStringLiteral("A"), QString()));
    // The frame is printed too.
    EXPECT_EQ(plain.pixel(400 - 25, 300) & 0xFFFFFF, 0u);
    EXPECT_EQ(inkIn(img.rect()), 0);
}

// Turned glyphs (a turned line, and the characters that lie on their side in vertical writing)
// are drawn as well as upright ones.
TEST_F(Text, TurnedGlyphsAreDrawn)
{
    struct Case {
        const char16_t* text;
        int vertical;
        double angle;
    } cases[] = {{u"ABC", 0, std::numbers::pi / 6}, {u"（a", 1, 0}, {u"ABC", 0, std::numbers::pi}};
    // At zoom 3 the characters are 30 pixels high, well above the limit under which text is
    // skipped.
    show(3);
    for (const Case& c : cases) {
        DRAW2 doc;
        TEXTBOX t;
        t.文字列 = QString::fromUtf16(c.text);
        t.サイズ = 10;
        t.基準点 = 5;
        t.X = 148.5;
        t.Y = 105;
        t.縦書 = c.vertical;
        t.列角度 = c.angle;
        TEXTBOX* s = doc.addtext(t, elmText);
        doc.update();
        img.fill(Qt::white);
        EXPECT_EQ(doc.drawText(&img, s, nullptr), 1);
        EXPECT_GT(inkIn(QRect(340, 240, 120, 120)), 40) << c.vertical << " " << c.angle;
    }
}
