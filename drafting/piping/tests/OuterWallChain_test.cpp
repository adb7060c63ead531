// The outer wall traced from selected wall elements as the user leaves them in a drawing.
#include "piping/mdlOuterWallChain.h"
#include "special/tests/SpecialDrawing.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

namespace {

// Holds the outputs of the chain builder: the point count, the coordinates and a flag per point
// that marks the middle of an arc.
struct WallChain : SpecialDrawing {
    int n = 0;
    std::vector<double> x, y;
    std::vector<int> arc;
    void selectAll()
    {
        // Selecting starts from nothing, so elements of an earlier drawing can't stay in the
        // selection.
        doc->ClearSelect();
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i)
            doc->AddSelect(all.Item(i).ElmNo());
    }
    bool build()
    {
        selectAll();
        return mdlOuterWallChain::BuildOuterWallChain(pw, n, x, y, arc);
    }
    // The closing point repeats the first and is left out. A set of rounded corners makes the
    // comparison independent of the corner the chain starts at and of its direction. With n at 0
    // the result is empty.
    std::set<std::pair<long, long>> corners() const
    {
        std::set<std::pair<long, long>> s;
        for (int i = 0; i + 1 < n; ++i)
            s.insert({std::lround(x[size_t(i)]), std::lround(y[size_t(i)])});
        return s;
    }
};

const std::set<std::pair<long, long>> kBox{{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}};

struct Walls {
    const char* what;
    std::function<void(PwDocument&)> draw;
};

TEST_F(WallChain, RectangularHouseGivesItsFourCornersClosed)
{
    const Walls cases[] = {
        {"four separate lines in mixed directions",
         [](PwDocument& d) {
             d.AddLine(4000, 0, 0, 0);
             d.AddLine(4000, 0, 4000, 3000);
             d.AddLine(0, 3000, 4000, 3000);
             d.AddLine(0, 3000, 0, 0);
         }},
        {"one closed polyline",
         [](PwDocument& d) {
             d.AddPoly(5, {0, 4000, 4000, 0, 0}, {0, 0, 3000, 3000, 0});
         }},
        {"walls running past the corners",
         [](PwDocument& d) {
             // The overrunning ends are cut back to the crossings: the wall from -300 to 4300 ends
             // up between 0 and 4000.
             d.AddLine(-300, 0, 4300, 0);
             d.AddLine(4000, -200, 4000, 3000);
             d.AddLine(0, 3000, 4000, 3000);
             d.AddLine(0, 3500, 0, 0);
         }},
        {"an inner wall splitting the house in two rooms",
         [](PwDocument& d) {
             d.AddLine(0, 0, 4000, 0);
             d.AddLine(4000, 0, 4000, 3000);
             d.AddLine(4000, 3000, 0, 3000);
             d.AddLine(0, 3000, 0, 0);
             // The inner wall meets the outer ones at (1500, 0) and (1500, 3000), and neither
             // point may appear as a corner.
             d.AddLine(1500, 0, 1500, 3000);
         }},
    };
    for (const Walls& c : cases) {
        SCOPED_TRACE(c.what);
        doc->Clear();
        c.draw(*doc);
        const int before = doc->AllElements().Count();
        ASSERT_TRUE(build());
        // Four corners and the repeated first one make five points.
        EXPECT_EQ(n, 5);
        EXPECT_EQ(corners(), kBox);
        EXPECT_DOUBLE_EQ(x.front(), x.back());
        EXPECT_DOUBLE_EQ(y.front(), y.back());
        EXPECT_EQ(std::count(arc.begin(), arc.end(), 1), 0);
        // Temporary lines of an exploded polyline are gone again.
        EXPECT_EQ(doc->AllElements().Count(), before);
    }
}

TEST_F(WallChain, BayWindowArcKeepsItsMiddlePointFlagged)
{
    // The right wall bulges out as a half circle about (4000, 1500).
    doc->AddLine(0, 0, 4000, 0);
    // The arc runs from (4000, 0) to (4000, 3000) and reaches furthest out at 4000 + 1500 = 5500,
    // halfway up.
    doc->AddArc2(4000, 1500, 1500, 270, 90);
    doc->AddLine(4000, 3000, 0, 3000);
    doc->AddLine(0, 3000, 0, 0);
    ASSERT_TRUE(build());
    // Four corners, the arc's middle point and the closing point make six.
    ASSERT_EQ(n, 6);
    int flagged = -1;
    for (int i = 0; i < n; ++i)
        if (arc[size_t(i)] == 1)
            flagged = i;
    ASSERT_GE(flagged, 0);
    EXPECT_NEAR(x[size_t(flagged)], 5500, 1e-6);
    EXPECT_NEAR(y[size_t(flagged)], 1500, 1e-6);
}

TEST_F(WallChain, OpenWallsGiveNoChain)
{
    doc->AddLine(0, 0, 4000, 0);
    doc->AddLine(4000, 0, 4000, 3000);
    // The left wall is missing, so the trace can't get back to its start.
    doc->AddLine(4000, 3000, 0, 3000);
    EXPECT_FALSE(build());
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(x.empty());
    doc->Clear();
    doc->ClearSelect();
    // Called directly instead of through build(), to cover a call with nothing drawn and nothing
    // selected.
    EXPECT_FALSE(mdlOuterWallChain::BuildOuterWallChain(pw, n, x, y, arc));
    EXPECT_EQ(n, 0);
}

}  // namespace
