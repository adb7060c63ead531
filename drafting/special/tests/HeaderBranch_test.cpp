// Indoor branches from a header's outlets, laid into the started program's drawing.
#include "data/mdlZsh.h"
#include "special/mdlSelmPart.h"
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

// A header along +x with marker 0 at (1000, 1500) and outlets 300, 600 and 900 further on.
QString layHeader(Plotweaver* pw)
{
    PwDocument& d = pw->Doc();
    const QString name = QStringLiteral("210_HD");
    std::vector<int> elms;
    const auto add = [&](int no) {
        d.AttrChange(no, -1, -1, -1, 14);
        elms.push_back(no);
        return no;
    };
    add(d.AddLine(1000, 1480, 1900, 1480));
    add(d.AddLine(1000, 1520, 1900, 1520));
    for (short i = 0; i < 4; ++i)
        mdlSelmPart::WritePartMarker(add(d.AddCircle(1000 + 300.0 * i, 1500, 10)), i, pw);
    for (int no : elms)
        d.SetGroup(no, name);
    mdlSelmPart::PartRecord rec;
    rec.PartName = QStringLiteral("ヘッダー");
    rec.X = 1000, rec.Y = 1500;
    short code = 210;
    EXPECT_TRUE(mdlSelmPart::WritePartGroup(name, code, rec, pw));
    return name;
}

using Seg = std::array<long, 4>;

std::vector<Seg> undirected(std::vector<Seg> v)
{
    for (Seg& p : v)
        if (std::make_pair(p[0], p[1]) > std::make_pair(p[2], p[3]))
            p = {p[2], p[3], p[0], p[1]};
    std::sort(v.begin(), v.end());
    return v;
}

TEST_F(HeaderBranch, OutletsArePairedWithFixturesByHeaderSide)
{
    struct Case {
        short headerType;
        std::vector<Seg> wanted;
    } cases[] = {
        // Both sides: left to the largest angle, right to the smallest, the last outlet straight on.
        {2,
         {{1300, 1500, 1300, 2500}, {1300, 2500, 1200, 2500}, {1600, 1500, 1600, 500}, {1600, 500, 1500, 500},
          {1900, 1500, 3500, 1500}, {3500, 1500, 3500, 1450}}},
        // Left only: the second branch nests at 0.8 of the first leg, the last outlet goes
        // 2 x HeaderR along the axis before it turns.
        {0,
         {{1300, 1500, 1300, 2500}, {1300, 2500, 1200, 2500}, {1600, 1500, 1600, 2300}, {1600, 2300, 3500, 2300},
          {3500, 2300, 3500, 1450}, {1900, 1500, 2200, 1500}, {2200, 1500, 2200, 500}, {2200, 500, 1500, 500}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headerType);
        doc->Clear();
        const QString header = layHeader(pw);
        const QStringList fixtures{part(3500, 1450), part(1200, 2500), part(1500, 500)};
        const auto before = pipes();
        settings.HeaderType = c.headerType;
        int detours = 0;
        LayHeaderBranches(pw, header, fixtures, house, detours, settings);
        EXPECT_EQ(detours, 0);
        std::vector<Seg> laid;
        for (const Seg& p : pipes())
            if (std::find(before.begin(), before.end(), p) == before.end())
                laid.push_back(p);
        EXPECT_EQ(undirected(laid), undirected(c.wanted));
    }
}

TEST_F(HeaderBranch, MissingOutletsOrFixturesLayNoBranch)
{
    const QString header = layHeader(pw);
    int detours = 0;
    // More outlets than fixtures: only the nearest outlet gets one.
    settings.HeaderType = 0;
    LayHeaderBranches(pw, header, {part(1200, 2500)}, house, detours, settings);
    EXPECT_EQ(undirected(pipes()), undirected({{1300, 1500, 1300, 2500}, {1300, 2500, 1200, 2500}}));
    doc->Clear();
    // A header with its marker 0 alone.
    mdlSelmPart::WritePartMarker(doc->AddCircle(0, 0, 10), 0, pw);
    LayHeaderBranches(pw, QStringLiteral("nothing"), {part(1200, 2500)}, house, detours, settings);
    EXPECT_TRUE(pipes().empty());
}

}  // namespace
