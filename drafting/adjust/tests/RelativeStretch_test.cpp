/*
 * Runs command 357 the way a user would: two clicks span a window, a third sets a base point and a
 * fourth the target, whose offset from the base is the stretch vector. Each test draws figures
 * around x = 1100, stretches, and reads the drawing or the stored group record back. Line ends,
 * polyline vertices and pipe ends inside the window move by the vector, while circles and parts
 * move whole. The last test saves a picture and runs only on request.
 */
#include "StretchFixture.h"
#include "data/mdlZsh2.h"
#include "special/mdlSelmPart.h"

namespace {

struct RelativeStretch : StretchDrawing {
    // A window drawn from right to left, then the vector (dx, dy).
    void stretch(double x1, double y1, double x2, double y2, double dx, double dy)
    {
        // The command stays running after the stretch, so a test that stretches in a loop has to
        // cancel it before the next round.
        start(357);
        click(x1, y1);
        click(x2, y2);
        // Only the difference to the next click matters: with dx 100 and dy 50 the target is
        // (3100, 3050).
        click(3000, 3000);
        click(3000 + dx, 3000 + dy);
        EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), 357);
    }
};

// The window covers x 1000 to 1200 and y -100 to 100. An end at (1000, 0) lies on its left edge
// and still moves to (1100, 50), while the other end at (0, 0) stays. A line that merely crosses
// the window keeps both ends.
TEST_F(RelativeStretch, LineEndsInsideTheWindowMoveItsEdgesIncluded)
{
    struct Case {
        const char* name;
        Seg line, left;
    } cases[] = {
        {"one end inside", {0, 0, 1000, 0}, {0, 0, 1100, 50}},
        {"both ends inside", {1050, -50, 1150, 50}, {1150, 0, 1250, 100}},
        {"crossing, both ends outside", {1100, -500, 1100, 500}, {1100, -500, 1100, 500}},
        {"an end on the window's edge", {0, 0, 1000, 100}, {0, 0, 1100, 150}},
        {"an end on its corner", {0, 0, 1000, -100}, {0, 0, 1100, -50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying the drawing keeps the count of one line true for each case.
        doc->Clear();
        doc->AddLine(c.line.x1, c.line.y1, c.line.x2, c.line.y2);
        stretch(1200, 100, 1000, -100, 100, 50);
        ASSERT_EQ(lines().size(), 1u);
        EXPECT_TRUE(hasLine(c.left));
        mdlManageCommand::CancelAllCommands();
    }
}

// The circle reaches from x = 1150 to 1450, so the window's edge at 1200 cuts it and its centre at
// 1300 lies outside, yet it moves whole to 1400. Of the polyline only the vertex (1100, 0) is
// inside and goes to 1200.
TEST_F(RelativeStretch, CirclesMoveWholeAndPolylinesOnlyTheirVerticesInside)
{
    doc->AddCircle(1300, 0, 150);
    doc->AddPoly(3, {0, 1100, 1100}, {0, 0, 1000});
    stretch(1200, 100, 1000, -100, 100, 0);
    const auto circles = live(3);
    ASSERT_EQ(circles.size(), 1u);
    double cx, cy, r;
    circles[0].GetCircleData(cx, cy, r);
    EXPECT_NEAR(cx, 1400, 1e-9);
    EXPECT_NEAR(r, 150, 1e-9);
    const auto polys = live(5);
    ASSERT_EQ(polys.size(), 1u);
    int n = 0;
    std::vector<double> x, y;
    ASSERT_TRUE(polys[0].GetPolyData(n, 3, x, y));
    EXPECT_NEAR(x[0], 0, 1e-9);
    EXPECT_NEAR(x[1], 1200, 1e-9);
    EXPECT_NEAR(x[2], 1100, 1e-9);
}

// The measured point at x = 1000 lies in the window from 900 to 1200 and moves by 500, so the
// length from 0 becomes 1500 and the text has to follow.
TEST_F(RelativeStretch, ALengthDimensionIsMeasuredAgain)
{
    mdlZsh2::ReadDimensionDefaults(doc, 0);
    const int dim = doc->AddLenDim(1, 2, {0, 1000}, {0, 0}, 1, {500}, {100}, QStringLiteral("1000"));
    mdlZsh2::WriteDimensionUserArea(dim, mdlZsh2::DimSettings(), doc);
    stretch(1200, 100, 900, -100, 500, 0);
    const auto dims = live(9);
    ASSERT_EQ(dims.size(), 1u);
    int type = 0, nDef = 0, nDsp = 0;
    std::vector<double> dx, dy, sx, sy;
    QString text;
    ASSERT_TRUE(dims[0].GetLenDimData(type, nDef, dx, dy, 10, nDsp, sx, sy, 10, text));
    EXPECT_NEAR(dx[1], 1500, 1e-9);
    // The text may carry a thousands separator, so both spellings pass.
    EXPECT_TRUE(text.contains(QStringLiteral("1500")) || text.contains(QStringLiteral("1,500"))) << text.toStdString();
}

// The record must agree with the moved figures: (1100, 0) plus (200, 100) gives (1300, 100).
TEST_F(RelativeStretch, APartMovesWholeWithItsRecord)
{
    const QString g = part(1100, 0);
    stretch(1200, 100, 1000, -100, 200, 100);
    ASSERT_TRUE(exists(g));
    short code = 0;
    mdlSelmPart::PartRecord rec;
    ASSERT_TRUE(mdlSelmPart::ReadPartGroup(g, code, rec, pw));
    EXPECT_NEAR(rec.X, 1300, 1e-6);
    EXPECT_NEAR(rec.Y, 100, 1e-6);
    for (int no : members(g))
        EXPECT_FALSE(doc->IsDeleted(no));
}

// The start at (0, 0) is outside and stays, so the pipe turns slanted and its record must hold
// both ends.
TEST_F(RelativeStretch, APipeEndInsideTheWindowMoves)
{
    const QString g = pipe(0, 0, 1100, 0);
    stretch(1200, 100, 1000, -100, 0, 300);
    ASSERT_TRUE(exists(g));
    short code = 0;
    mdlSelmPipe::PipeRecord rec;
    ASSERT_TRUE(mdlSelmPipe::ReadPipeGroup(g, code, rec, pw));
    EXPECT_TRUE(same({rec.StartX, rec.StartY, rec.EndX, rec.EndY}, {0, 0, 1100, 300}));
}

TEST_F(RelativeStretch, FloorReferencesStayAndTheRestartKeyAsksForTheBaseAgain)
{
    const int ref = doc->AddLine(0, 0, 1100, 0);
    doc->AttrChange(ref, -1, -1, -1, 23);
    doc->AddLine(0, 50, 1100, 50);
    start(357);
    click(1200, 100);
    click(1000, -100);
    click(3000, 3000);
    // Restart drops the base point but keeps the window, so the next two clicks give the vector
    // (100, 0) and the free line's end goes from 1100 to 1200.
    key(CommandKeyword::Restart);
    // The base point again, then the target.
    click(0, 0);
    click(100, 0);
    EXPECT_TRUE(hasLine({0, 50, 1200, 50}));
    EXPECT_FALSE(doc->IsDeleted(ref));
}

}  // namespace

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace {

TEST_F(RelativeStretch, ScreenshotAfterAStretch)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT not set";
    w->resize(1280, 860);
    w->show();
    // Letting events run first also lets the deferred zoom of a newly shown control finish, which
    // would otherwise replace the view set below.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    // Left of and below the sheet's origin, where the figures show on the dark ground.
    const double ox = -3000, oy = -1500;
    doc->AddPoly(4, {ox, ox + 1000, ox + 1000, ox}, {oy + 500, oy + 500, oy - 500, oy - 500});
    doc->AddLine(ox, oy, ox + 1100, oy);
    doc->AddCircle(ox + 1100, oy + 300, 100);
    pipe(ox, oy - 800, ox + 1100, oy - 800);
    // The window spans x -2100 to -1700 and y -2400 to -800, which takes in the right-hand ends
    // and the circle's centre.
    stretch(ox + 1300, oy + 700, ox + 900, oy - 900, 600, 0);
    start(357);
    pw->SetViewArea(ox - 500, oy - 1200, ox + 2500, oy + 1200);
    pw->ReDraw();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->grabWindow(w->winId()).save(path));
}

}  // namespace
