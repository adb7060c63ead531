// Indoor branches from a header's outlets, laid into the started program's drawing.
#include "data/mdlZsh.h"
#include "settings/mdlToolboxCatalog.h"
#include "special/mdlHeaderBranchLayout.h"
#include "special/tests/SpecialDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace mdlHeaderBranchLayout;

namespace {

struct HeaderBranch : SpecialDrawing {
    WallChain house;  // 4000 x 3000
    mdlSelmPipeWater::WaterAutoPipingSettings settings;
    QVector<mdlToolboxCatalog::CatalogEntry> savedCatalog;
    void SetUp() override
    {
        SpecialDrawing::SetUp();
        mdlSelmPipeWater::ClearRoute();
        house.Count = 5;
        house.X = {0, 4000, 4000, 0, 0};
        house.Y = {0, 0, 3000, 3000, 0};
        house.Arc = {0, 0, 0, 0, 0};
        savedCatalog = mdlToolboxCatalog::Catalog(0);
        mdlToolboxCatalog::CatalogEntry e;
        e.Name = QStringLiteral("架橋PE");
        e.CommandNumber = 1100;
        e.Option.OptionType = 1;
        mdlToolboxCatalog::Catalog(0).push_back(e);
        settings.HeaderPartPipeType = e.Name;
        settings.HeaderPartPipeCaliber = 13;
        settings.HeaderR = 150;
    }
    void TearDown() override
    {
        mdlSelmPipeWater::ClearRoute();
        mdlToolboxCatalog::Catalog(0) = savedCatalog;
        SpecialDrawing::TearDown();
    }
    // The laid pipes as (x1, y1, x2, y2), rounded.
    std::vector<std::array<long, 4>> pipes()
    {
        std::vector<std::array<long, 4>> out;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            if (e.Type() != mdlZsh::ElmGroupRecord || doc->IsDeleted(e.ElmNo()))
                continue;
            short code = 0;
            mdlSelmPipe::PipeRecord r;
            if (mdlSelmPipe::ReadPipeGroup(e.GetGroupData(), code, r, pw))
                out.push_back({std::lround(r.StartX), std::lround(r.StartY), std::lround(r.EndX), std::lround(r.EndY)});
        }
        std::sort(out.begin(), out.end());
        return out;
    }
};

// A branch that leaves the house through the bottom wall and comes back in.
void outAndBack(double shift, std::vector<double>& x, std::vector<double>& y)
{
    x = {1000 + shift, 1000 + shift, 3000 - shift, 3000 - shift};
    y = {1500, -1000, -1000, 1500};
}

TEST_F(HeaderBranch, DetoursRunInsideTheWallFurtherEachTime)
{
    int detours = 0;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        std::vector<double> x, y;
        outAndBack(100 * k, x, y);
        double s1 = 2000;
        ASSERT_TRUE(DetourBranchAlongWall(pw, 4, x, y, s1, house, detours));
        const double d = 100 + 50 * k;
        EXPECT_EQ(mdlSelmPipeWater::RouteXs(), (QVector<double>{x[0], x[0], x[3], x[3]}));
        EXPECT_EQ(mdlSelmPipeWater::RouteYs(), (QVector<double>{1500, d, d, 1500}));
        EXPECT_DOUBLE_EQ(s1, 0.8 * (1500 - d));
        mdlSelmPipeWater::ClearRoute();
    }
    EXPECT_EQ(detours, 3);
    // Not crossing the wall: nothing rerouted, the counter stays.
    double s1 = 2000;
    EXPECT_FALSE(DetourBranchAlongWall(pw, 2, {1000, 2000}, {1000, 1000}, s1, house, detours));
    EXPECT_EQ(detours, 3);
    EXPECT_TRUE(mdlSelmPipeWater::RouteXs().isEmpty());
}

TEST_F(HeaderBranch, DetourTakesTheShorterWayRoundTheWall)
{
    // Leaves through the left wall and comes back through the bottom one, near the corner.
    int detours = 0;
    double s1 = 2000;
    ASSERT_TRUE(DetourBranchAlongWall(pw, 5, {500, -500, -500, 1000, 1000}, {500, 500, -500, -500, 500}, s1, house,
                                      detours));
    // Round the inner corner at (100, 100), not round the far side of the house.
    EXPECT_EQ(mdlSelmPipeWater::RouteXs(), (QVector<double>{500, 100, 100, 1000, 1000}));
    EXPECT_EQ(mdlSelmPipeWater::RouteYs(), (QVector<double>{500, 500, 100, 100, 500}));
}

TEST_F(HeaderBranch, SidewaysBranchesNestAndOnlyInsideOnesAreRerouted)
{
    int detours = 0;
    double s1 = 2000, s2 = 2000;
    // Outlet and fixture inside: the 2000 first leg would leave the house, so it is led along the wall.
    LayHeaderBranch(pw, 1000, 1500, 270, 0, 3000, 1500, s1, s2, house, detours, settings, QStringLiteral("台所"));
    EXPECT_EQ(detours, 1);
    const auto inside = pipes();
    const std::vector<std::array<long, 4>> wanted{
        {1000, 100, 3000, 100}, {1000, 1500, 1000, 100}, {3000, 100, 3000, 1500}};
    EXPECT_EQ(inside, wanted);
    EXPECT_DOUBLE_EQ(s1, 0.8 * 1400);

    // The next branch on that side nests inside the first one's leg.
    doc->Clear();
    LayHeaderBranch(pw, 1200, 1500, 270, 0, 2800, 1500, s1, s2, house, detours, settings, QString());
    EXPECT_EQ(detours, 1);
    const std::vector<std::array<long, 4>> nested{
        {1200, 1500, 1200, 380}, {1200, 380, 2800, 380}, {2800, 380, 2800, 1500}};
    auto got = pipes();
    for (auto& p : got)  // direction of the middle leg is not what is asked here
        if (p[1] == p[3] && p[0] > p[2])
            std::swap(p[0], p[2]);
    std::sort(got.begin(), got.end());
    auto want = nested;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);

    // A fixture outside the house: never rerouted, even across the wall.
    doc->Clear();
    s1 = 2000;
    LayHeaderBranch(pw, 1000, 1500, 270, 0, 3000, -1500, s1, s2, house, detours, settings, QString());
    EXPECT_EQ(detours, 1);
    const std::vector<std::array<long, 4>> straight{{1000, -1500, 3000, -1500}, {1000, 1500, 1000, -1500}};
    EXPECT_EQ(pipes(), straight);
    EXPECT_DOUBLE_EQ(s1, 0.8 * 3000);
}

}  // namespace
