/*
 * Runs the elevation services on bare Plotweaver controls, without a program window. The header
 * test and the area test first call a service while no drawing header exists and expect false,
 * then write a header with the cells from elevationCells and call it again. The outline test needs
 * no header: it puts one circle into a named group and sends rays at it.
 */
#include "core/mdlDrawingHeader.h"
#include "plotweaver/Plotweaver.h"
#include "sets/mdlSelmElevation.h"

#include <gtest/gtest.h>

using namespace mdlSelmElevation;

namespace {

QStringList elevationCells()
{
    // Cells not set below keep the text "0", so each value the tests expect comes from one of the
    // named cells.
    QStringList cells(25, QStringLiteral("0"));
    cells[TextSizeCell] = QStringLiteral("2.5");
    cells[HideCell] = QStringLiteral("0");  // hidden lines off in the header
    cells[HideWidthCell] = QStringLiteral("80");
    cells[HideTypeCell] = QStringLiteral("2");
    cells[LenTextColorCell] = QStringLiteral("5");
    return cells;
}

TEST(ElevationServices, HeaderValuesAreReadWhateverTheHiddenLineSwitchSays)
{
    Plotweaver pw;
    short mode = 0, type = 0, flags[2] = {0, 0};
    // The start values differ from the header's 80, 2.5 and 5, so an untouched output can be told
    // from one that was filled.
    double gap = 7, height = 9;
    short colour = 4;
    EXPECT_FALSE(GetElevationHidePipeGap(&pw, mode, gap, type, flags));
    EXPECT_FALSE(GetElevationTextAttr(&pw, height, colour));
    EXPECT_EQ(gap, 7) << "outputs untouched without a header";
    EXPECT_EQ(colour, 4);

    mdlDrawingHeader::DrawingInfoRecord h;
    h.Kind = 1;
    h.ElevationSettings = elevationCells();
    int count = 0;
    ASSERT_TRUE(mdlDrawingHeader::WriteDrawingHeader(&pw, h, count));
    ASSERT_TRUE(GetElevationHidePipeGap(&pw, mode, gap, type, flags));
    // Mode is 1 and both flags are -1 although HideCell holds "0": the switch changes none of the
    // results.
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(gap, 80);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(flags[0], -1);
    EXPECT_EQ(flags[1], -1);
    ASSERT_TRUE(GetElevationTextAttr(&pw, height, colour));
    EXPECT_EQ(height, 2.5);
    EXPECT_EQ(colour, 5);
}

TEST(ElevationServices, AreaSettingsFollowTheHeaderOnly)
{
    Plotweaver a, b;
    EXPECT_FALSE(CopyDrawingAreaSettings(&a, &b));
    double x1, y1, x2, y2, s;
    b.Doc().GetDrawArea(x1, y1, x2, y2, s);
    mdlDrawingHeader::DrawingInfoRecord h;
    h.Scale = 50;
    h.ElevationSettings = elevationCells();
    int count = 0;
    ASSERT_TRUE(mdlDrawingHeader::WriteDrawingHeader(&a, h, count));
    // The factor 0.02 is 1/50, in step with the header's Scale of 50.
    ASSERT_TRUE(a.Doc().SetDrawArea(0, 0, 8400, 5940, 0.02));
    a.SetGridAngle(30, 120);
    a.SetGridMode(true, false);
    ASSERT_TRUE(CopyDrawingAreaSettings(&a, &b));
    mdlDrawingHeader::DrawingInfoRecord got;
    int flag = 0;
    ASSERT_TRUE(mdlDrawingHeader::ReadDrawingHeader(&b, got, count, flag));
    EXPECT_EQ(got.Scale, 50);
    EXPECT_EQ(got.ElevationSettings, h.ElevationSettings);
    b.Doc().GetDrawArea(x1, y1, x2, y2, s);
    EXPECT_EQ(x2, 8400);
    EXPECT_DOUBLE_EQ(s, 0.02);
    double ax, ay;
    b.GetGridAngle(ax, ay);
    EXPECT_EQ(ax, 30);
    // Both start as the opposite of what is expected, so a getter that wrote nothing would fail
    // the test.
    bool disp = false, snap = true;
    b.GetGridMode(disp, snap);
    EXPECT_TRUE(disp);
    EXPECT_FALSE(snap);
}

TEST(ElevationServices, OutlineExitIsTheFarthestCrossingAlongTheRay)
{
    Plotweaver pw;
    PwDocument& d = pw.Doc();
    // AddCircle puts the new element into the current group, so the name is set before it and
    // cleared after it.
    d.SetCurrentGroup(QStringLiteral("200_止水栓1"));
    const int circle = d.AddCircle(0, 0, 10);
    d.SetCurrentGroup(QString());
    double x = 0, y = 0;
    QString g;
    // From the centre towards (100, 0) the ray meets the circle of radius 10 at (10, 0); the
    // group's name comes back in g.
    EXPECT_FALSE(GetGroupOutlineExit(&pw, circle, 0, 0, 100, 0, x, y, g)) << "its callers ignore the answer";
    EXPECT_EQ(g, QStringLiteral("200_止水栓1"));
    EXPECT_NEAR(x, 10, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);
    // Nothing met: the start itself.
    g = QStringLiteral("200_止水栓1");
    // Element 0 is passed here and the group is named through g. The ray along y = 50 stays clear
    // of the circle.
    GetGroupOutlineExit(&pw, 0, 50, 50, 150, 50, x, y, g);
    EXPECT_NEAR(x, 50, 1e-9);
    EXPECT_NEAR(y, 50, 1e-9);
}

}  // namespace
