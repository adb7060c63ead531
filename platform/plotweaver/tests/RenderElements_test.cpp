// Elements drawn into a bitmap and probed pixel by pixel. The fixture shows the square 0..100 at
// 2 pixels per drawing unit on a black background, so drawing (x, y) is pixel (2x, 200 - 2y).
#include "Plotweaver.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so elements, colours and overrides never carry
// over from one test to the next.
struct RenderFixture : ::testing::Test {
    Plotweaver pw;
    // Refers into pw and so has to be declared after it: members are initialised in the order of
    // their declaration.
    PwDocument& d = pw.Doc();
    void SetUp() override
    {
        pw.resize(200, 200);
        pw.SetDrawArea(0, 0, 100, 100, 1.0);
        // Ground, drawing area and grid share one colour number, so the grid can't show up as a
        // stray bright pixel in the probes.
        pw.BackColor(31);
        pw.DrawAreaColor(31);
        pw.GridColor(31);
        // Tests that set no colour of their own rely on this one when they ask for reddish().
        d.LineColor(1);  // red
        d.LineWidth(1);
    }
    // Renders anew on each call, so a test can change the document or an override between two
    // shots and compare them.
    QImage shot() { return pw.renderBitmap(0, 0, 100, 100, 200, 200); }
    // Reads a single pixel, for places where a fill or a wide pen covers it fully and the exact
    // colour is known. The point must map into the bitmap: x below 99.75 and y above 0.25, since x
    // = 100 would already be pixel 200 of 0..199.
    static QColor at(const QImage& img, double x, double y)
    {
        return img.pixelColor(int(std::lround(2 * x)), int(std::lround(200 - 2 * y)));
    }
    // The strongest colour within a pixel of the point: thin smoothed lines spread over two.
    static QColor near(const QImage& img, double x, double y)
    {
        const int cx = int(std::lround(2 * x)), cy = int(std::lround(200 - 2 * y));
        QColor best = img.pixelColor(cx, cy);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                // Only the neighbours are clamped; the centre pixel read above must lie in the
                // bitmap by itself.
                const QColor c = img.pixelColor(std::clamp(cx + dx, 0, 199), std::clamp(cy + dy, 0, 199));
                // Strongest means the largest sum of the three channels. When dark() accepts the
                // result, no pixel of the nine sums to more than 117.
                if (c.red() + c.green() + c.blue() > best.red() + best.green() + best.blue())
                    best = c;
            }
        return best;
    }
    // A line pixel half covered by smoothing, about 127 red on black, still passes. Red from 40 to
    // 100 is neither reddish nor dark, so a failed reddish() doesn't imply dark().
    static bool reddish(QColor c) { return c.red() > 100 && c.green() < 100 && c.blue() < 100; }
    static bool dark(QColor c) { return c.red() < 40 && c.green() < 40 && c.blue() < 40; }
    // Counts pixels of a row span that pass a test.
    template <typename F>
    static int countRow(const QImage& img, double y, double x1, double x2, F pass)
    {
        int n = 0;
        // Both ends are included: x from 10 to 90 looks at pixels 20 to 180, which is 161 of them.
        for (int px = int(2 * x1); px <= int(2 * x2); ++px)
            n += pass(img.pixelColor(px, int(std::lround(200 - 2 * y)))) ? 1 : 0;
        return n;
    }
};

// The bright probes sit half a unit inside the ends. The dark ones stay 3 units away, 6 pixels, so
// that neither smoothing nor the one-pixel reach of near() can touch the line.
TEST_F(RenderFixture, LineIsDrawnBetweenItsEndsOnly)
{
    d.AddLine(10, 50, 90, 50);
    const QImage img = shot();
    EXPECT_TRUE(reddish(near(img, 10.5, 50)));
    EXPECT_TRUE(reddish(near(img, 89.5, 50)));
    EXPECT_TRUE(reddish(near(img, 50, 50)));
    EXPECT_TRUE(dark(near(img, 7, 50)));
    EXPECT_TRUE(dark(near(img, 93, 50)));
    EXPECT_TRUE(dark(near(img, 50, 53)));
}

TEST_F(RenderFixture, WidthNumberSetsThePen)
{
    d.LineWidth(1);
    d.AddLine(10, 30, 90, 30);
    d.LineWidth(8);
    d.AddLine(10, 70, 90, 70);
    const QImage img = shot();
    // Three pixels off the centre line: only the wide pen reaches there.
    auto off = [&](double y) { return img.pixelColor(100, int(std::lround(200 - 2 * y)) + 3); };
    EXPECT_TRUE(dark(off(30)));
    EXPECT_TRUE(reddish(off(70)));
}

TEST_F(RenderFixture, PaintFillsItsOutlineAndLeavesItsHole)
{
    const int n = d.AddPaintPoly(4, {20, 80, 80, 20}, {20, 20, 80, 80}, 0x00FF00);
    ASSERT_GT(n, 0);
    // The second outline goes to the element number the first call returned and cuts a hole in
    // that fill rather than making a new element.
    ASSERT_GT(d.EditPaintPoly(n, 4, {40, 60, 60, 40}, {40, 40, 60, 60}), 0);
    const QImage img = shot();
    EXPECT_EQ(at(img, 30, 30), QColor(0, 255, 0));
    EXPECT_TRUE(dark(near(img, 50, 50)));
    EXPECT_TRUE(dark(near(img, 90, 90)));
}

TEST_F(RenderFixture, HiddenElementsAndHiddenLayersAreNotDrawn)
{
    const int a = d.AddLine(10, 20, 90, 20);
    // This call also makes layer 5 the current one, which is how the next line gets onto it.
    d.SetLayerNoInfo(5, QStringLiteral("隠し"), true, true, true);
    d.AddLine(10, 60, 90, 60);
    // Shows that the line was visible at first, so the dark probe further down is due to the
    // hiding.
    ASSERT_TRUE(reddish(near(shot(), 50, 20)));
    d.ElementByNo(a).Visible(false);
    d.SetLayerNoInfo(5, QStringLiteral("隠し"), false, false, true);
    const QImage img = shot();
    EXPECT_TRUE(dark(near(img, 50, 20)));
    EXPECT_TRUE(dark(near(img, 50, 60)));
}

TEST_F(RenderFixture, DisplayOverrideChangesTheLookUntilReset)
{
    const int n = d.AddLine(10, 50, 90, 50);
    // The arguments after the element number are colour, line type and width; -1 leaves that
    // attribute as the element has it.
    pw.DispElement(n, 3, -1, 8);  // blue and wide
    QImage img = shot();
    EXPECT_EQ(at(img, 50, 50), QColor(0, 0, 255));
    // Row 103 is three pixels below the centre line, within reach of the wide pen only, so it
    // tests the width apart from the colour.
    EXPECT_EQ(img.pixelColor(100, 103), QColor(0, 0, 255));
    // With -1 for all three nothing is overridden any more, and the next shot has to show the thin
    // red line again.
    pw.DispElement(n, -1, -1, -1);
    img = shot();
    EXPECT_TRUE(reddish(near(img, 50, 50)));
    EXPECT_TRUE(dark(img.pixelColor(100, 103)));
    int c, t, w, layer;
    double v;
    d.ElementByNo(n).GetAttr(c, t, w, v, layer);
    EXPECT_EQ(c, 1);  // the element itself never changed
}

TEST_F(RenderFixture, LineTypesLeaveGapsAndSolidDoesNot)
{
    // Built-in and user types: a pattern long enough to show at this zoom.
    ASSERT_TRUE(d.SetLineTypeDef(13, 2, {4, -4}, QStringLiteral("USER")));
    struct Case {
        int lineType;
        bool gaps;
    } cases[] = {{0, false}, {1, true}, {13, true}};
    // The lines lie at y = 20, 40 and 60; the checking loop below has to step through the same
    // values in the same order.
    double y = 20;
    for (const Case& cs : cases) {
        d.LineType(cs.lineType);
        d.AddLine(5, y, 95, y);
        y += 20;
    }
    const QImage img = shot();
    y = 20;
    for (const Case& cs : cases) {
        // The span 10 to 90 stays inside the line's 5 to 95, so the ground beyond its ends isn't
        // counted as a gap.
        const int on = countRow(img, y, 10, 90, reddish);
        const int off = countRow(img, y, 10, 90, dark);
        EXPECT_GT(on, 10) << cs.lineType;
        // Broken types need more than ten dark pixels, while the solid line must have ten at most.
        EXPECT_EQ(off > 10, cs.gaps) << cs.lineType;
        y += 20;
    }
}

TEST_F(RenderFixture, LineTypeFiguresUseTheirOwnColour)
{
    ASSERT_TRUE(d.SetLineTypeDef(14, 2, {10, -10}, QStringLiteral("FIG")));
    // A circle of radius 3 mm at the start of each dash.
    ASSERT_TRUE(d.AddLineTypeFigCircle(14, 0, 0, 0, 30));
    // The line itself keeps the fixture's red, so blue pixels can come only from the figures.
    d.LineTypeFigureColor(14, 3);
    d.LineType(14);
    d.AddLine(0, 50, 100, 50);
    const QImage img = shot();
    // Rows 80 to 119 are y from 60 down to about 40, a band around the line at row 100.
    int blue = 0;
    for (int px = 0; px < 200; ++px)
        for (int py = 80; py < 120; ++py)
            blue += img.pixelColor(px, py).blue() > 150 && img.pixelColor(px, py).red() < 100 ? 1 : 0;
    EXPECT_GT(blue, 20);
}

TEST_F(RenderFixture, ArcsAndCirclesFollowTheirGeometry)
{
    d.AddArc2(50, 50, 30, 0, 90);  // counter-clockwise, upper right quarter
    d.AddCircle(50, 50, 10);
    const QImage img = shot();
    // The middle of the quarter, about (71.2, 71.2). The next probe is its mirror image at about
    // (28.8, 28.8), on the same circle but outside 0 to 90 degrees.
    EXPECT_TRUE(reddish(near(img, 50 + 30 * std::cos(M_PI / 4), 50 + 30 * std::sin(M_PI / 4))));
    EXPECT_TRUE(dark(near(img, 50 - 30 * std::cos(M_PI / 4), 50 - 30 * std::sin(M_PI / 4))));
    EXPECT_TRUE(reddish(near(img, 40, 50)));
    // The centre is dark because a circle is drawn as an outline and not filled.
    EXPECT_TRUE(dark(near(img, 50, 50)));
}

TEST_F(RenderFixture, CurvesEllipsesAndPolylinesAreDrawn)
{
    // Centre (50, 80) and axis ends (70, 80) and (50, 85) give half axes of 20 and 5, so the curve
    // tops out at 85 and the probe at (50, 95) must find nothing.
    d.AddEllips(50, 80, 70, 80, 50, 85);
    d.AddBezier(3, {10, 50, 90}, {10, 40, 10});
    d.AddSpline(4, {10, 30, 60, 90}, {50, 60, 50, 60});
    d.AddPoly(3, {10, 10, 30}, {90, 70, 70});
    const QImage img = shot();
    EXPECT_TRUE(reddish(near(img, 70, 80)));   // end of the long axis
    EXPECT_TRUE(reddish(near(img, 10, 10)));   // Bezier start
    EXPECT_TRUE(reddish(near(img, 90, 60)));   // spline end
    EXPECT_TRUE(reddish(near(img, 10, 80)));   // polyline leg
    EXPECT_TRUE(dark(near(img, 50, 95)));
}

TEST_F(RenderFixture, TextIsDrawnInItsBoxInBothWritings)
{
    d.TextColor(2);
    d.TextHeight2(10);
    d.TextWidth2(10);
    d.TextPosition(0);
    d.AddString(1, {10}, {60}, QStringLiteral("水道管"));
    d.TextDir(1);
    d.TextPosition(0);  // vertical codes are turned: 0 is the column's visual upper left
    d.AddString(1, {80}, {50}, QStringLiteral("下水"));
    const QImage img = shot();
    // The upper pixel bounds are left out, unlike in countRow, so the box 10 to 40 covers pixel
    // columns 20 to 79.
    auto greenIn = [&](double x1, double y1, double x2, double y2) {
        int n = 0;
        for (int px = int(2 * x1); px < int(2 * x2); ++px)
            for (int py = int(200 - 2 * y2); py < int(200 - 2 * y1); ++py)
                n += img.pixelColor(px, py).green() > 150 ? 1 : 0;
        return n;
    };
    EXPECT_GT(greenIn(10, 60, 40, 70), 30);  // horizontal: three cells of 10
    // Starts two units right of the text's end at 40, to keep edge smoothing of the last cell out
    // of the count.
    EXPECT_EQ(greenIn(42, 60, 60, 70), 0);
    EXPECT_GT(greenIn(80, 30, 90, 50), 30);  // vertical: two cells downwards from the anchor
    EXPECT_EQ(greenIn(80, 52, 90, 70), 0);
}

TEST_F(RenderFixture, TextFrameAndLeaderArrow)
{
    // Text, frame and arrow each get a colour of their own, so a probe tells which part it hit.
    d.TextColor(2);
    d.TextHeight2(8);
    d.TextWidth2(8);
    d.TextFrameType(1);
    d.TextFrameColor(3);
    d.TextArrowType(1);
    d.TextArrowSize2(6);
    d.TextArrowColor(1);
    d.TextPosition(0);
    // The first point is the start of the leader and the last the text's anchor. The leader rises
    // at 45 degrees from (10, 20), which puts the probe (11.5, 21.5) inside the arrow head.
    d.AddString(2, {10, 40}, {20, 50}, QStringLiteral("AB"));
    const QImage img = shot();
    // The frame's left edge stands a quarter height left of the anchor.
    EXPECT_GT(near(img, 38, 54).blue(), 100);
    // The arrow head at the leader start is filled.
    EXPECT_TRUE(reddish(near(img, 11.5, 21.5)));
}

TEST_F(RenderFixture, LengthDimensionDrawsLineExtensionsAndValue)
{
    d.DimArrowColor(1);
    d.DimSlineColor(3);
    d.DimTextColor(2);
    d.DimTextHeight2(6);
    d.DimTextWidth2(6);
    // Measures from (20, 20) to (80, 20) with the dimension line through (50, 40), so that line
    // lies at y = 40 and an extension line climbs at x = 20.
    ASSERT_GT(d.AddLenDim(1, 2, {20, 80}, {20, 20}, 1, {50}, {40}, QString()), 0);
    const QImage img = shot();
    EXPECT_TRUE(reddish(near(img, 50, 40)));                 // dimension line
    EXPECT_GT(near(img, 20, 30).blue(), 100);               // extension line
    int green = 0;                                          // the value text above the line
    // Columns 70 to 129 and rows 100 to 118 are x from 35 to about 65 and y from 50 to 41, just
    // above the dimension line in row 120.
    for (int px = 70; px < 130; ++px)
        for (int py = 100; py < 119; ++py)
            green += img.pixelColor(px, py).green() > 150 ? 1 : 0;
    EXPECT_GT(green, 10);
}

TEST_F(RenderFixture, HatchReadsItsPatternFile)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("HATCH.INI"));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first field is the angle and the fifth the spacing, so this gives level lines at each
    // multiple of 10: y = 50 is on one and y = 55 halfway between two.
    f.write("[HORIZ]\r\nLine1=0,0,0,0,10\r\n");
    // QFile buffers its writes, so the file must be closed before the renderer reads it.
    f.close();
    // The name differs in case from the section [HORIZ] and still has to find it.
    d.SetHatchInfo(ini, QStringLiteral("horiz"), 0, 1);
    ASSERT_GT(d.AddHatchPoly(0, 0, 4, {5, 95, 95, 5}, {5, 5, 95, 95}), 0);
    const QImage img = shot();
    EXPECT_TRUE(reddish(near(img, 50, 50)));  // on a pattern line
    EXPECT_TRUE(dark(near(img, 50, 55)));     // between two lines
    EXPECT_TRUE(dark(near(img, 50, 98)));     // outside the outline
}

TEST_F(RenderFixture, UnknownHatchPatternStillHatches)
{
    d.SetHatchInfo(QStringLiteral("/nonexistent/HATCH.INI"), QStringLiteral("NONE"), 0, 1);
    ASSERT_GT(d.AddHatchPoly(0, 0, 4, {20, 80, 80, 20}, {20, 20, 80, 80}), 0);
    const QImage img = shot();
    int red = 0;
    // Columns 50 to 149 are x from 25 to about 75, inside the outline's 20 to 80, so a drawn
    // outline alone couldn't satisfy the count.
    for (int px = 50; px < 150; ++px)
        red += reddish(img.pixelColor(px, 100)) ? 1 : 0;
    EXPECT_GT(red, 3);
}

TEST_F(RenderFixture, BitmapShowsThePictureOrAFrameWhenUnreadable)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pic.bmp"));
    QImage pic(10, 10, QImage::Format_RGB32);
    pic.fill(QColor(0, 0, 255));
    ASSERT_TRUE(pic.save(file, "BMP"));
    d.AddBitmap(10, 10, 40, 40, file);
    QFile broken(dir.filePath(QStringLiteral("broken.bmp")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The file exists and starts like a BMP but can't be decoded. The element is made all the
    // same, and a frame stands in for the picture.
    broken.write("BM not a picture");
    broken.close();
    ASSERT_GT(d.AddBitmap(60, 60, 90, 90, broken.fileName()), 0);
    const QImage img = shot();
    EXPECT_EQ(at(img, 25, 25), QColor(0, 0, 255));
    // At x = 70 the diagonals of the square 60 to 90 pass through y = 70 and y = 80, so (70, 85)
    // lies clear of the cross.
    EXPECT_TRUE(dark(near(img, 70, 85)));
    EXPECT_TRUE(reddish(near(img, 75, 75)));  // on the cross of the frame
}

TEST_F(RenderFixture, PlacedPartsDrawTheirMembers)
{
    const int a = d.AddLine(0, 0, 10, 0);
    ASSERT_TRUE(d.DefPart(1, {a}, 1, {0}, {0}, QStringLiteral("P1")));
    // With the original deleted, the placed part can only draw from what the definition kept.
    d.Delete(1, {a});
    // The member runs along x from the part's base point, so at 90 degrees it rises from (50, 50);
    // unturned it would pass through (60, 50), which must stay dark.
    ASSERT_GT(d.AddPart(QStringLiteral("P1"), 50, 50, 1, 90, 2, false), 0);
    const QImage img = shot();
    EXPECT_TRUE(reddish(near(img, 50, 60)));  // turned up and doubled
    EXPECT_TRUE(dark(near(img, 60, 50)));
}

TEST_F(RenderFixture, SelectionShowsInTheSelectColour)
{
    const int n = d.AddLine(10, 50, 90, 50);
    d.AddSelect(n);
    // Set after the selection was made: the colour is taken when the picture is drawn.
    pw.SelectColor(2);
    const QColor c = near(shot(), 50, 50);
    EXPECT_GT(c.green(), 100);
    EXPECT_LT(c.red(), 50);
}

TEST_F(RenderFixture, FrontElementsCoverBackOnes)
{
    // With the blue expected below, this shows that paint colours are read as 0xRRGGBB; the green
    // used elsewhere would look the same in either byte order.
    const int back = d.AddPaintPoly(4, {20, 80, 80, 20}, {20, 20, 80, 80}, 0x0000FF);
    const int front = d.AddPaintPoly(4, {40, 60, 60, 40}, {40, 40, 60, 60}, 0x00FF00);
    EXPECT_EQ(at(shot(), 50, 50), QColor(0, 255, 0));
    // Moves the large square to the front, where it now hides the small one completely.
    d.ElementByNo(back).ZOrderMove(1);
    EXPECT_EQ(at(shot(), 50, 50), QColor(0, 0, 255));
    (void)front;
}

}  // namespace

namespace {

TEST(RenderHatchFile, LinesThatCannotHatchAreSkipped)
{
    // In BAD the lines fail in turn for a zero spacing, too few fields, a field that is no number
    // and an infinite spacing. Fields after the fifth are dash lengths, negative for gaps.
    const auto pats = PwHatchPatterns::parse(QStringLiteral(
        "[ハッチングパターン名]\r\n1=GOOD\r\n"
        "[GOOD]\r\nLine1=45,0,0,0,2.5,1,-0.5\r\nLine2=135,0,0,0,2.5\r\n"
        "[BAD]\r\nLine1=0,0,0,0,0\r\nLine2=0,0,0\r\nLine3=0,0,0,0,abc\r\nLine4=0,0,0,0,inf\r\n"));
    ASSERT_TRUE(pats.contains(QStringLiteral("GOOD")));
    const PwHatchPattern& g = pats[QStringLiteral("GOOD")];
    // Stops the test before the families are indexed if one is missing.
    ASSERT_EQ(g.families.size(), 2u);
    EXPECT_EQ(g.families[0].dashes, (std::vector<double>{1, -0.5}));
    EXPECT_EQ(g.families[1].angle, 135);
    EXPECT_FALSE(pats.contains(QStringLiteral("BAD")));  // nothing usable in it
    PwHatchPatterns cache;
    EXPECT_EQ(cache.get(QString(), QStringLiteral("BAD")).families.size(), 1u);  // the plain fallback
}

}  // namespace

namespace {

TEST_F(RenderFixture, VerticalPositionCodesAreTurnedAQuarter)
{
    // Stored code -> which quarter around the anchor the column fills (dx, dy signs).
    struct Case {
        int code, sx, sy;
    } cases[] = {{0, +1, -1}, {2, +1, +1}, {6, -1, -1}, {8, -1, +1}};
    // Set once before the loop, which relies on Clear removing the elements but keeping these text
    // settings.
    d.TextColor(2);
    d.TextHeight2(10);
    d.TextWidth2(10);
    d.TextDir(1);
    for (const Case& c : cases) {
        d.Clear();
        d.TextPosition(c.code);
        d.AddString(1, {50}, {50}, QStringLiteral("縦書"));
        const QImage img = shot();
        auto greenIn = [&](int sx, int sy) {
            int n = 0;
            for (int px = 0; px < 200; ++px)
                for (int py = 0; py < 200; ++py) {
                    // Turns a pixel back into drawing units relative to the anchor: pixel (120,
                    // 140) becomes (10, -20), the far corner of the column for code 0.
                    const double x = px / 2.0 - 50, y = (200 - py) / 2.0 - 50;
                    // The margin of one unit leaves pixels along the axes to no quarter, so
                    // smoothing at the anchor can't count for a neighbour.
                    if (x * sx > 1 && y * sy > 1 && img.pixelColor(px, py).green() > 150)
                        ++n;
                }
            return n;
        };
        EXPECT_GT(greenIn(c.sx, c.sy), 30) << c.code;
        EXPECT_EQ(greenIn(-c.sx, c.sy) + greenIn(c.sx, -c.sy), 0) << c.code;
    }
}

}  // namespace

namespace {

TEST_F(RenderFixture, DirectRgbColourOverridesThePalette)
{
    const int n = d.AddLine(10, 50, 90, 50);
    ASSERT_TRUE(d.ElementByNo(n).SetRGBColor(0x00FF00));
    QColor c = near(shot(), 50, 50);
    EXPECT_GT(c.green(), 100);
    EXPECT_LT(c.red(), 50);
    // The order of precedence is thus display override, then the element's RGB colour, then its
    // palette number.
    pw.DispElement(n, 3, -1, -1);  // a display override still wins
    c = near(shot(), 50, 50);
    EXPECT_GT(c.blue(), 100);
}

}  // namespace
