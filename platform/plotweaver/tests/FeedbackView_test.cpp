// What the widget shows over the drawing (bands, marks, ghosts) and how its view is kept.
#include "Plotweaver.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

// The square 200-pixel window over a 100-unit view gives exactly 2 pixels per unit, with y running
// upwards: drawing point (30, 50) is pixel (60, 100). The probes below rely on this scale. A test
// that changes the view or the window size must convert its points itself.
struct OverlayFixture : ::testing::Test {
    Plotweaver pw;
    // Refers to the document owned by pw, so it has to be declared after pw.
    PwDocument& d = pw.Doc();
    void SetUp() override
    {
        // The size comes before the view, because a view area is fitted to the shape the window
        // has at that moment.
        pw.resize(200, 200);
        pw.SetDrawArea(0, 0, 100, 100, 1.0);
        pw.SetViewArea(0, 0, 100, 100);
        // Background, drawing area and grid share one colour, so whatever stands out in a probe
        // was drawn by the test.
        pw.BackColor(31);
        pw.DrawAreaColor(31);
        pw.GridColor(31);
        pw.CursorType(4);  // no drawn cursor over the probes
        pw.RubberColor(6);  // cyan
    }
    void moveTo(double x, double y)
    {
        const QPointF p(2 * x, 200 - 2 * y);
        // Sent directly to the widget, so the move has been handled when the call returns and no
        // event loop is needed. No button is held: bands and ghosts follow a plain move.
        QMouseEvent e(QEvent::MouseMove, p, pw.mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&pw, &e);
    }
    QImage screen() { return pw.grab().toImage(); }
    // Returns the brightest of the 3 by 3 pixels about a drawing point, so a thin line that lands
    // one pixel aside is still found. A check for darkness is therefore strict: all nine pixels
    // must be dark. The probe itself has to lie in the window, with x below 100 and y above 0.
    static QColor at(const QImage& img, double x, double y)
    {
        const int cx = int(std::lround(2 * x)), cy = int(std::lround(200 - 2 * y));
        QColor best = img.pixelColor(cx, cy);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const QColor c = img.pixelColor(std::clamp(cx + dx, 0, 199), std::clamp(cy + dy, 0, 199));
                if (c.red() + c.green() + c.blue() > best.red() + best.green() + best.blue())
                    best = c;
            }
        return best;
    }
    // The low red limit tells the band from the drawing's colour 1, which the tests recognise by
    // its red, and the green limit tells it from the blue marks.
    static bool cyan(QColor c) { return c.green() > 100 && c.blue() > 100 && c.red() < 80; }
};

TEST_F(OverlayFixture, RubberArcMiddleFollowsTheCursor)
{
    // In the first case the radius is 10, from centre to start, and the cursor gives just the
    // direction. The arc runs from 0 to 90 degrees and its middle lies at 45 degrees, about (7.07,
    // 7.07), although the cursor is 20 away. The last case is a band without an arc, for which the
    // query must return false.
    struct Case {
        int type;
        QPointF f1, f2, cursor;
        bool has;
        QPointF mid;
    } cases[] = {
        // centre, start, towards the cursor: a quarter counter-clockwise
        {4, {0, 0}, {10, 0}, {0, 20}, true, {10 * M_SQRT1_2, 10 * M_SQRT1_2}},
        // through three points
        {5, {-10, 0}, {0, 10}, {10, 0}, true, {0, 10}},
        {5, {-10, 0}, {0, -10}, {10, 0}, true, {0, -10}},
        {1, {0, 0}, {10, 0}, {0, 20}, false, {}},
    };
    // 100 units over 200 pixels keep 2 pixels per unit, so each cursor falls on a whole pixel, (0,
    // 20) on (100, 60), and the 1e-6 tolerance below can hold. The origin is now in the middle, so
    // moveTo no longer fits and toPixel is used instead.
    pw.SetViewArea(-50, -50, 50, 50);
    for (const Case& c : cases) {
        pw.SetFixedPoint(1, c.f1.x(), c.f1.y());
        pw.SetFixedPoint(2, c.f2.x(), c.f2.y());
        pw.SetRubber(c.type);
        const QPointF px = pw.toPixel(c.cursor);
        QMouseEvent e(QEvent::MouseMove, px, pw.mapToGlobal(px), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&pw, &e);
        double x = 0, y = 0;
        EXPECT_EQ(pw.GetRubberArcMPos(x, y), c.has) << c.type;
        if (c.has) {
            EXPECT_NEAR(x, c.mid.x(), 1e-6) << c.type;
            EXPECT_NEAR(y, c.mid.y(), 1e-6) << c.type;
        }
    }
    pw.ResetRubber();
    double x, y;
    EXPECT_FALSE(pw.GetRubberArcMPos(x, y));
}

TEST_F(OverlayFixture, BandIsDrawnOverTheDrawingAndGoesAway)
{
    // The line stands across the band at x = 50. The band is probed on both sides of it, at 30 and
    // 85, and the line at y = 30, well away from the crossing.
    d.LineColor(1);
    d.AddLine(50, 10, 50, 90);
    pw.SetFixedPoint(1, 10, 50);
    pw.SetRubber(1);
    moveTo(90, 50);
    QImage img = screen();
    EXPECT_TRUE(cyan(at(img, 30, 50)));
    EXPECT_TRUE(cyan(at(img, 85, 50)));
    EXPECT_GT(at(img, 50, 30).red(), 100);  // the drawing is still there
    pw.ResetRubber();
    img = screen();
    EXPECT_FALSE(cyan(at(img, 30, 50)));
}

TEST_F(OverlayFixture, PolygonBandTakesItsCornerCountFromTheFixedPointNumber)
{
    pw.SetFixedPoint(1, 50, 50);
    pw.SetFixedPoint(4, 50, 50);  // a square about the centre
    pw.SetRubber(47);             // vertex mode: the cursor is a corner
    moveTo(80, 50);
    const QImage img = screen();
    EXPECT_TRUE(cyan(at(img, 65, 65)));  // middle of the edge from (80, 50) to (50, 80)
    EXPECT_TRUE(cyan(at(img, 50, 80)));
    // The corners are (80, 50), (50, 80), (20, 50) and (50, 20). Were the cursor taken as the
    // middle of an edge instead, the square would have a corner here.
    EXPECT_FALSE(cyan(at(img, 80, 80)));
}

TEST_F(OverlayFixture, MarksLieInFrontUnlessToldOtherwise)
{
    d.AddPaintPoly(4, {20, 80, 80, 20}, {20, 20, 80, 80}, 0x00FF00);
    // The mark runs from 10 to 90 while the paint covers 20 to 80, so its ends stick out on both
    // sides. Window pixel (100, 100) is drawing point (50, 50), where the two overlap.
    const int m = pw.AddMarkLine(-1, 3, 0, 3, 10, 50, 90, 50);
    ASSERT_GT(m, 0);
    EXPECT_GT(screen().pixelColor(100, 100).blue(), 200);
    pw.MarkZOrder(0);
    EXPECT_EQ(screen().pixelColor(100, 100), QColor(0, 255, 0));
    EXPECT_GT(at(screen(), 15, 50).blue(), 200);  // beside the paint it still shows
    pw.MarkZOrder(1);
    const int px = pw.AddMarkLine(0, 1, 0, 1, 0, 10, 199, 10);  // window pixels
    EXPECT_GT(screen().pixelColor(100, 10).red(), 200);
    EXPECT_TRUE(pw.MarkRemove(m));
    // The number was used up by the first removal, so a second one must report failure.
    EXPECT_FALSE(pw.MarkRemove(m));
    EXPECT_EQ(screen().pixelColor(100, 100), QColor(0, 255, 0));
    // The mark given in window pixels is still there at this point; clearing has to take it away
    // too.
    pw.MarkClear();
    EXPECT_LT(screen().pixelColor(100, 10).red(), 50);
    (void)px;
}

TEST_F(OverlayFixture, GhostFollowsTheCursorWhileItsHiddenSourceStaysHidden)
{
    d.LineColor(1);
    const int l = d.AddLine(0, 0, 20, 0);
    d.ElementByNo(l).Visible(false);
    // Base point (0, 0), turned by 90 degrees at scale 1: with the cursor at (50, 30) the 20-unit
    // line stands from (50, 30) to (50, 50). Unturned it would pass through (60, 30), which is why
    // that point is probed as well.
    pw.SetDrag(1, {l}, 0, 0, 90, 1, false);
    moveTo(50, 30);
    QImage img = screen();
    EXPECT_TRUE(cyan(at(img, 50, 40)));  // turned upright from the cursor
    EXPECT_FALSE(cyan(at(img, 60, 30)));
    // The hidden source lies along y = 0. The probe sits half a unit higher, on the last pixel
    // row, to stay inside the window.
    EXPECT_LT(at(img, 10, 0.5).red(), 50);
    moveTo(20, 30);
    img = screen();
    EXPECT_TRUE(cyan(at(img, 20, 40)));
    EXPECT_FALSE(cyan(at(img, 50, 40)));
    pw.ResetDrag();
    EXPECT_FALSE(cyan(at(screen(), 20, 40)));
}

TEST_F(OverlayFixture, AreaDragShowsTheRectangleAtTheCursor)
{
    // The 40 by 20 rectangle has its base point at its lower left corner, so with the cursor at
    // (30, 30) it spans 30 to 70 across and 30 to 50 up.
    pw.SetAreaDrag(0, 0, 40, 20, 0, 0, 0);
    moveTo(30, 30);
    const QImage img = screen();
    EXPECT_TRUE(cyan(at(img, 30, 40)));  // left edge
    EXPECT_TRUE(cyan(at(img, 70, 35)));  // right edge
}

TEST(View, ViewAreaKeepsTheWindowsShapeAndZoomFitShowsEverything)
{
    Plotweaver pw;
    pw.resize(200, 100);
    // 100 units of height on 100 pixels need one unit per pixel, so the 200-pixel width shows 200
    // units. The extra 100 are shared equally between both sides: -50 to 150.
    pw.SetViewArea(0, 0, 100, 100);
    double x1, y1, x2, y2;
    pw.GetViewArea(x1, y1, x2, y2);
    EXPECT_NEAR(x1, -50, 1e-9);
    EXPECT_NEAR(x2, 150, 1e-9);
    EXPECT_NEAR(y1, 0, 1e-9);
    EXPECT_NEAR(y2, 100, 1e-9);
    EXPECT_NEAR(pw.Doc().UnitsPerPixel(), 1.0, 1e-9);

    pw.Doc().AddLine(1000, 1000, 1400, 1100);
    pw.Doc().AddCircle(1200, 900, 50);
    // Line and circle together cover 1000 to 1400 across and 850 to 1100 up. In this 2:1 window
    // the height of 250 decides and needs a width of 500; the limit of 600 below leaves room for a
    // margin.
    pw.ZoomFit();
    pw.GetViewArea(x1, y1, x2, y2);
    EXPECT_LE(x1, 1000);
    EXPECT_GE(x2, 1400);
    EXPECT_LE(y1, 850);
    EXPECT_GE(y2, 1100);
    EXPECT_LT(x2 - x1, 600);  // and not much more

    pw.SetViewArea(0, 0, 0, 0);  // nothing to show: the view stays
    double a1, b1, a2, b2;
    pw.GetViewArea(a1, b1, a2, b2);
    EXPECT_EQ(a1, x1);
}

TEST(View, SizeInTwipsAndAnEmptyDrawingFitsThePaper)
{
    Plotweaver pw;
    pw.resize(300, 150);
    // A twip is 1/1440 inch, so at 96 dots per inch 300 pixels are 4500.
    EXPECT_EQ(pw.Width(), 300 * 1440 / pw.logicalDpiX());
    EXPECT_EQ(pw.Height(), 150 * 1440 / pw.logicalDpiY());
    pw.SetDrawArea(0, 0, 840, 594, 0.5);
    pw.ZoomFit();
    double x1, y1, x2, y2;
    pw.GetViewArea(x1, y1, x2, y2);
    EXPECT_LE(x1, 0);
    EXPECT_GE(x2, 840);
}

TEST_F(OverlayFixture, DrawLockKeepsTheOldPictureUntilRedrawn)
{
    // Makes the picture that the lock then has to hold on to. The line added under the lock must
    // not show in it, even after a redraw request.
    screen();
    pw.DrawLock(true);
    d.LineColor(1);
    d.AddLine(10, 50, 90, 50);
    EXPECT_LT(at(screen(), 50, 50).red(), 50);
    pw.ReDraw();  // still locked
    EXPECT_LT(at(screen(), 50, 50).red(), 50);
    pw.DrawLock(false);
    pw.FlickerFree(true);
    pw.ReDraw();
    EXPECT_GT(at(screen(), 50, 50).red(), 100);
}

}  // namespace

namespace {

TEST_F(OverlayFixture, PartGhostPlacesItsBasePointAtTheCursor)
{
    const int m = d.AddLine(100, 100, 120, 100);  // base point at the line's start
    ASSERT_TRUE(d.DefPart(1, {m}, 1, {100}, {100}, QStringLiteral("弁")));
    // With the original gone, the ghost can only come from the part's definition.
    d.Delete(1, {m});
    EXPECT_FALSE(pw.SetPartDrag(QStringLiteral("無い部品"), 1, 0, 1, false));
    ASSERT_TRUE(pw.SetPartDrag(QStringLiteral("弁"), 1, 0, 1, false));
    moveTo(30, 30);
    QImage img = screen();
    // The part's line runs from 100 to 120 with its base point at 100, so at the cursor it spans
    // 30 to 50. Point 40 is its middle, and 60 lies beyond its end.
    EXPECT_TRUE(cyan(at(img, 40, 30)));
    EXPECT_FALSE(cyan(at(img, 60, 30)));
    // The simple display shows the ghost's extent only: the same span, as a frame.
    pw.SimpleDragDisplay(true);
    img = screen();
    EXPECT_TRUE(cyan(at(img, 40, 30)));
    pw.ResetDrag();
    EXPECT_FALSE(cyan(at(screen(), 40, 30)));
}

}  // namespace

namespace {

TEST(View, PanReusesThePictureAndMatchesAFullRedraw)
{
    // The same drawing in two widgets: one pans from a drawn picture, one draws afresh.
    auto fill = [](Plotweaver& pw) {
        pw.resize(300, 200);
        pw.BackColor(31);
        pw.DrawAreaColor(31);
        PwDocument& d = pw.Doc();
        d.SetDrawArea(0, 0, 400, 300, 1);
        for (int i = 0; i < 40; ++i) {
            d.LineColor(1 + i % 6);
            d.AddLine(i * 10, 0, 400 - i * 7, 300);
            d.AddCircle(i * 9, 150 + (i % 5) * 20, 5 + i % 7);
        }
        d.TextHeight2(12);
        d.TextWidth2(12);
        d.AddString(1, {100}, {140}, QStringLiteral("配水管"));
    };
    Plotweaver a, b;
    fill(a);
    fill(b);
    a.SetViewArea(0, 0, 300, 200);
    // Without this first picture there would be nothing for the pan to reuse, and the test would
    // compare two full redraws.
    a.grab();
    // Panned by a whole and a fractional number of pixels in both directions.
    a.SetViewArea(37.3, -21.6, 337.3, 178.4);
    const QImage panned = a.grab().toImage();
    double x1, y1, x2, y2;
    a.GetViewArea(x1, y1, x2, y2);
    EXPECT_NEAR(x1, 37.3, 0.5);  // held to whole pixels
    // The view is taken from what the first widget really holds, not from the numbers asked for.
    // Otherwise the two pictures could be up to half a pixel apart and differ nearly everywhere.
    b.SetViewArea(x1, y1, x2, y2);
    const QImage fresh = b.grab().toImage();
    ASSERT_EQ(panned.size(), fresh.size());
    int differ = 0;
    for (int y = 0; y < panned.height(); ++y)
        for (int x = 0; x < panned.width(); ++x)
            differ += panned.pixel(x, y) != fresh.pixel(x, y) ? 1 : 0;
    // A few pixels may differ, for instance along line edges: at 300 by 200 pixels fewer than 120
    // out of 60000.
    EXPECT_LT(differ, panned.width() * panned.height() / 500);
}

}  // namespace

namespace {

TEST_F(OverlayFixture, PointRowBandRunsThroughTheFixedPointsSet)
{
    pw.SetFixedPoint(1, 10, 10);
    pw.SetFixedPoint(2, 10, 60);
    pw.SetRubber(8);
    moveTo(60, 60);
    QImage img = screen();
    EXPECT_TRUE(cyan(at(img, 10, 35)));
    EXPECT_TRUE(cyan(at(img, 35, 60)));
    // This point lies on the straight way from the first fixed point to the cursor, so it would be
    // lit if the row skipped the second point.
    EXPECT_FALSE(cyan(at(img, 35, 35)));
    // A wild fixed-point number neither hangs the band nor invents points.
    pw.SetFixedPoint(2000000000, 90, 90);
    pw.SetRubber(8);
    img = screen();
    EXPECT_TRUE(cyan(at(img, 10, 35)));
    pw.SetRubber(46);
    // Nothing is probed here: with the wild number still set, drawing this band just has to come
    // to an end.
    screen();
}

}  // namespace

namespace {

TEST_F(OverlayFixture, EveryBandTheCommandsUseShowsSomething)
{
    const int types[] = {1, 2, 4, 5, 6, 7, 8, 11, 13, 14, 15, 16, 17, 18, 19, 23, 24, 25, 27, 29, 33, 46, 47};
    for (int t : types) {
        pw.ResetRubber();
        pw.SetFixedPoint(1, 30, 30);
        pw.SetFixedPoint(2, 70, 30);
        pw.SetFixedPoint(3, 70, 70);
        if (t == 46 || t == 47)
            pw.SetFixedPoint(5, 50, 50);
        pw.SetRubber(t);
        moveTo(40, 80);
        const QImage img = screen();
        // The bands differ in shape, so the whole window is counted instead of probing points. At
        // 2 pixels per unit, 20 pixels are about 10 units of a thin line.
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += cyan(img.pixelColor(x, y)) ? 1 : 0;
        EXPECT_GT(n, 20) << "rubber type " << t;
    }
}

}  // namespace

namespace {

TEST_F(OverlayFixture, MarksAddedBehindTheDrawingShowAtOnce)
{
    pw.MarkZOrder(0);
    screen();  // the cached picture exists
    pw.AddMarkLine(-1, 3, 0, 3, 10, 50, 90, 50);
    // The mark must appear although a finished picture without it was already there to be shown
    // again.
    EXPECT_GT(at(screen(), 50, 50).blue(), 200);
    pw.MarkClear();
    EXPECT_LT(at(screen(), 50, 50).blue(), 50);
}

}  // namespace

namespace {

TEST_F(OverlayFixture, ChangesTheDocumentDoesNotSignalStillShow)
{
    // One line goes through a chain of changes, each followed by a new picture. Its colour index
    // stays 1 throughout; what that index looks like, or whether the line shows at all, is what
    // changes.
    d.LineColor(1);
    pw.SelectColor(3);
    const int n = d.AddLine(10, 50, 90, 50);
    EXPECT_GT(at(screen(), 50, 50).red(), 100);
    d.AddSelect(n);  // selection colour
    EXPECT_GT(at(screen(), 50, 50).blue(), 100);
    // The selection colour would otherwise cover the palette change that follows.
    d.ClearSelect();
    d.PaletteColor(1, 0x00FF00);  // palette
    EXPECT_GT(at(screen(), 50, 50).green(), 100);
    d.SetLayerNoInfo(0, QString(), true, false, true);  // layer shown no more
    EXPECT_LT(at(screen(), 50, 50).green(), 50);
}

}  // namespace

namespace {

TEST_F(OverlayFixture, MarksUseTheDrawingsLineTypes)
{
    pw.AddMarkLine(-1, 3, 1, 1, 5, 50, 95, 50);  // dashed
    pw.AddMarkLine(-1, 3, 0, 1, 5, 30, 95, 30);  // solid
    const QImage img = screen();
    // Counts the columns where the mark is missing. A one-pixel line at a whole unit may fall on
    // either of two neighbouring rows, so a column is a gap only when both are dark. Columns 20 to
    // 179 stay clear of the mark's ends, at pixels 10 and 190.
    auto gaps = [&](double y) {
        int n = 0;
        for (int x = 20; x < 180; ++x)
            n += img.pixelColor(x, int(200 - 2 * y)).blue() < 50 && img.pixelColor(x, int(199 - 2 * y)).blue() < 50 ? 1 : 0;
        return n;
    };
    EXPECT_GT(gaps(50), 10);
    EXPECT_EQ(gaps(30), 0);
}

}  // namespace
