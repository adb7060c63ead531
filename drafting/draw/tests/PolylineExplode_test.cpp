/*
 * Checks command 217, which replaces polylines by one line per segment. The fixture puts a
 * three-segment polyline with its own attributes into the document, and the tests reach it by a
 * direct pick, a two-corner window, an add/remove selection and a row of points. Each way is
 * judged by which source elements are deleted and how many lines are new.
 */
#include "FigureFixture.h"

namespace {

// Colour 4, type 2, width 3 and layer 51 are set just for the polyline. Afterwards the attributes
// are popped and layer 0 is made current, so lines that carry those values must have taken them
// from the polyline and not from the current settings.
struct PolylineExplode : FigureCommand {
    int polyline = 0;
    void SetUp() override
    {
        FigureCommand::SetUp();
        doc->PushAttr();
        doc->LineColor(4);
        doc->LineType(2);
        doc->LineWidth(3);
        doc->SetLayerNoInfo(51, QString(), true, true, true);
        polyline = doc->AddPoly(4, {0, 40, 40, 80}, {0, 0, 40, 40});
        doc->PopAttr();
        doc->SetLayerNoInfo(0, QString(), true, true, true);
        // Elements up to this number do not count as made. A test that adds a line of its own has
        // to raise the value, or that line would be counted among the segments.
        before = polyline;
    }
};

TEST_F(PolylineExplode, PickedPolylineBecomesItsSegmentsWithItsAttributes)
{
    start(217);
    EXPECT_EQ(guidance(), QStringLiteral("折線分解する図形または領域1点目を指定して下さい"));
    // The point lies on the first segment, from (0, 0) to (40, 0). A direct pick explodes at once,
    // with no confirming click.
    click(20, 0);
    EXPECT_TRUE(doc->IsDeleted(polyline));
    const auto lines = madeOfType(2);
    ASSERT_EQ(lines.size(), 3u);
    expectPoints(lineEnds(lines[0]), {{0, 0}, {40, 0}});
    expectPoints(lineEnds(lines[2]), {{40, 40}, {80, 40}});
    for (const PwElement& e : lines) {
        int color = 0, type = 0, width = 0, layer = -1;
        double pitch = 0;
        e.GetAttr(color, type, width, pitch, layer);
        EXPECT_EQ(color, 4);
        EXPECT_EQ(type, 2);
        EXPECT_EQ(width, 3);
        EXPECT_EQ(layer, 51);
    }
    EXPECT_EQ(guidance(), QStringLiteral("折線分解する図形または領域1点目を指定して下さい"));
}

// Five points with the first repeated give four segments. If the closing one were lost, three
// lines would remain. The fixture's polyline was not picked and has to survive.
TEST_F(PolylineExplode, ClosedPolylineKeepsItsClosingSegment)
{
    const int square = doc->AddPoly(5, {100, 120, 120, 100, 100}, {0, 0, 20, 20, 0});
    start(217);
    click(110, 0);
    EXPECT_TRUE(doc->IsDeleted(square));
    EXPECT_EQ(madeOfType(2).size(), 4u);
    EXPECT_FALSE(doc->IsDeleted(polyline));
}

// A click on a line starts a window; a small window beeps; an empty one beeps and restarts.
TEST_F(PolylineExplode, WindowSteps)
{
    const int line = doc->AddLine(0, -50, 100, -50);
    before = line;
    start(217);
    click(50, -50);
    EXPECT_EQ(guidance(), QStringLiteral("領域2点目を指定して下さい"));
    // Only 0.1 away from the first corner in each direction. The beep leaves that corner in force,
    // which is why the next click can still complete the window.
    click(50.1, -50.1);
    EXPECT_EQ(script.beeps(), 1);
    // The window from (50, -50) to (150, -100) holds no polyline, so the selection is empty and
    // the command goes back to its first prompt.
    click(150, -100);
    EXPECT_EQ(script.beeps(), 2);
    EXPECT_EQ(guidance(), QStringLiteral("折線分解する図形または領域1点目を指定して下さい"));
    // A window round the polyline and the line explodes the polyline only.
    click(-10, -60);
    click(90, 50);
    EXPECT_TRUE(doc->IsDeleted(polyline));
    EXPECT_FALSE(doc->IsDeleted(line));
    EXPECT_EQ(madeOfType(2).size(), 3u);
}

TEST_F(PolylineExplode, AddRemoveStepDeselectsASecondClick)
{
    // With this setting a pick does not explode at once. It opens a step in which each further
    // click adds a figure or takes out one already chosen, until a right click confirms.
    mdlSystemSettings::Values().AddSel = 1;
    const int other = doc->AddPoly(3, {0, 40, 80}, {100, 100, 140});
    before = other;
    start(217);
    click(20, 0);
    EXPECT_EQ(guidance(), QStringLiteral("追加または解除する図形を指定してください(右ｸﾘｯｸ:確定)"));
    click(20, 100);
    click(20, 0);  // out again
    rightClick();
    EXPECT_FALSE(doc->IsDeleted(polyline));
    EXPECT_TRUE(doc->IsDeleted(other));
    // The polyline left in the selection has three points and so gives two lines. Three more would
    // appear if the first one had stayed selected.
    EXPECT_EQ(madeOfType(2).size(), 2u);
    EXPECT_FALSE(doc->IsDeleted(polyline));
    // Confirm with nothing selected beeps.
    click(20, 0);
    // The second click takes the polyline out again, so the right click confirms an empty
    // selection.
    click(20, 0);
    rightClick();
    EXPECT_EQ(script.beeps(), 1);
}

TEST_F(PolylineExplode, PointRowLeavesOtherElementsAlone)
{
    // With this setting the region is a row of clicked points, closed by a right click, instead of
    // two corners.
    mdlSystemSettings::Values().SelectPoly = 2;
    // The line lies wholly inside the region, so it survives because of its type and not because
    // of its position.
    const int line = doc->AddLine(10, 10, 30, 10);
    before = line;
    start(217);
    for (auto [x, y] : Pts{{-10, -10}, {90, -10}, {90, 50}, {-10, 50}})
        click(x, y);
    rightClick(-10, 50);
    EXPECT_TRUE(doc->IsDeleted(polyline));
    EXPECT_FALSE(doc->IsDeleted(line));
    EXPECT_EQ(madeOfType(2).size(), 3u);
}

}  // namespace
