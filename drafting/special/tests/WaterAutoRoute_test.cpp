// The water automatic piping run on a rectangular house in the started program's drawing.
#include "data/mdlZsh.h"
#include "settings/mdlToolboxCatalog.h"
#include "special/mdlSelmPart.h"
#include "special/mdlWaterAutoRoute.h"
#include "special/tests/SpecialDrawing.h"

#include <gtest/gtest.h>

#include <array>

using namespace mdlSelmPipeWater;

namespace {

using Seg = std::array<double, 4>;

struct WaterAutoRoute : SpecialDrawing {
    // The house 6000 x 4000; with the ring 500 out its corners are (-500, -500) and (6500, 4500).
    std::vector<double> cx{0, 6000, 6000, 0, 0}, cy{0, 0, 4000, 4000, 0};
    std::vector<int> arcs{0, 0, 0, 0, 0};
    WaterAutoPipingSettings settings;
    QVector<mdlToolboxCatalog::CatalogEntry> savedCatalog;
    QString meter;
    void SetUp() override
    {
        SpecialDrawing::SetUp();
        ClearRoute();
        savedCatalog = mdlToolboxCatalog::Catalog(0);
        mdlToolboxCatalog::CatalogEntry e;
        e.Name = QStringLiteral("HIVP");
        e.CommandNumber = 1100;
        e.Option.OptionType = 1;
        mdlToolboxCatalog::Catalog(0).push_back(e);
        settings.PipeType = settings.PartPipeType = settings.HeaderPartPipeType = e.Name;
        settings.PipeCaliber = 25, settings.PartPipeCaliber = 20, settings.HeaderPartPipeCaliber = 13;
        settings.WallPipeDist = 500;
        settings.MeterPipeOutLeng = 300;
        settings.PipeRoot = 0;
        meter = layMeter();
    }
    void TearDown() override
    {
        ClearRoute();
        mdlToolboxCatalog::Catalog(0) = savedCatalog;
        SpecialDrawing::TearDown();
    }
    // A meter below the house, its outlet (marker 1) facing up; another group name for another.
    QString layMeter(double x0 = 1000, double y0 = -1500, double x1 = 1000, double y1 = -1200,
                     const QString& name = QStringLiteral("200_MT"))
    {
        std::vector<int> elms;
        const auto add = [&](int no) {
            doc->AttrChange(no, -1, -1, -1, 14);
            elms.push_back(no);
            return no;
        };
        add(doc->AddLine(x0 - 50, y0, x1 - 50, y1));
        mdlSelmPart::WritePartMarker(add(doc->AddCircle(x0, y0, 10)), 0, pw);
        mdlSelmPart::WritePartMarker(add(doc->AddCircle(x1, y1, 10)), 1, pw);
        for (int no : elms)
            doc->SetGroup(no, name);
        mdlSelmPart::PartRecord rec;
        rec.PartName = QStringLiteral("量水器");
        rec.IdentName = rec.PartName;
        rec.X = x0, rec.Y = y0, rec.Angle = 90;
        short code = 200;
        EXPECT_TRUE(mdlSelmPart::WritePartGroup(name, code, rec, pw));
        return name;
    }
    std::vector<Seg> pipes()
    {
        std::vector<Seg> out;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            if (e.Type() != mdlZsh::ElmGroupRecord || doc->IsDeleted(e.ElmNo()))
                continue;
            short code = 0;
            mdlSelmPipe::PipeRecord r;
            if (mdlSelmPipe::ReadPipeGroup(e.GetGroupData(), code, r, pw))
                out.push_back({r.StartX, r.StartY, r.EndX, r.EndY});
        }
        return out;
    }
    static bool onSeg(const Seg& s, double x, double y)
    {
        const double lx = s[2] - s[0], ly = s[3] - s[1], len = std::hypot(lx, ly);
        if (len < 1e-9)
            return std::hypot(x - s[0], y - s[1]) < 0.01;
        const double t = ((x - s[0]) * lx + (y - s[1]) * ly) / (len * len);
        const double d = std::fabs((x - s[0]) * ly - (y - s[1]) * lx) / len;
        return t > -1e-6 && t < 1 + 1e-6 && d < 0.01;
    }
    // The laid pipes cover the wanted path exactly: no gap in it, nothing beside it.
    void expectLaid(const std::vector<Seg>& wanted)
    {
        const auto laid = pipes();
        for (const Seg& w : wanted)
            for (int k = 0; k <= 20; ++k) {
                const double x = w[0] + (w[2] - w[0]) * k / 20, y = w[1] + (w[3] - w[1]) * k / 20;
                EXPECT_TRUE(std::any_of(laid.begin(), laid.end(), [&](const Seg& p) { return onSeg(p, x, y); }))
                    << "nothing laid at " << x << ", " << y;
            }
        for (const Seg& p : laid)
            for (int k = 0; k <= 4; ++k) {
                const double x = p[0] + (p[2] - p[0]) * k / 4, y = p[1] + (p[3] - p[1]) * k / 4;
                EXPECT_TRUE(std::any_of(wanted.begin(), wanted.end(), [&](const Seg& w) { return onSeg(w, x, y); }))
                    << "stray pipe through " << x << ", " << y;
            }
    }
    bool run() { return mdlWaterAutoRoute::AutoRouteWaterPipes(pw, settings, meter, 5, cx, cy, arcs); }
};

TEST_F(WaterAutoRoute, RingAtWallDistanceWithSquareAndLBranches)
{
    part(2000, 1000);   // foot on the bottom of the ring
    part(3000, 2500);   // foot on the top
    // Beyond the upper right corner: no foot on any edge, so L-branches 20, 40, 60, 80 % down
    // the right edge from its upper end.
    part(7500, 5500);
    part(7600, 5600);
    part(7400, 5700);
    part(7700, 5400);
    ASSERT_TRUE(run());
    expectLaid({
        // meter leg, then clockwise round the ring back to the last connection point
        {1000, -1200, 1000, -900}, {1000, -900, 1000, -500}, {1000, -500, -500, -500}, {-500, -500, -500, 4500},
        {-500, 4500, 6500, 4500}, {6500, 4500, 6500, -500}, {6500, -500, 2000, -500},
        // square branches
        {2000, 1000, 2000, -500}, {3000, 2500, 3000, 4500},
        // L-branches
        {7500, 5500, 7500, 3500}, {7500, 3500, 6500, 3500},
        {7600, 5600, 7600, 2500}, {7600, 2500, 6500, 2500},
        {7400, 5700, 7400, 1500}, {7400, 1500, 6500, 1500},
        {7700, 5400, 7700, 500}, {7700, 500, 6500, 500},
    });
}

TEST_F(WaterAutoRoute, NothingToLayEndsQuietly)
{
    struct Case {
        const char* what;
        QString meterGroup;
        int count;
        bool result;
    } cases[] = {
        {"no meter", QString(), 5, false},
        {"a chain of two points", QStringLiteral("200_MT"), 2, false},
        {"no fixture besides the meter", QStringLiteral("200_MT"), 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pw->DrawLock(false);
        EXPECT_EQ(mdlWaterAutoRoute::AutoRouteWaterPipes(pw, settings, c.meterGroup, c.count, cx, cy, arcs), c.result);
        EXPECT_FALSE(pw->DrawLock());
        EXPECT_TRUE(pipes().empty());
    }
    // Header method without a header: nothing, even with a fixture.
    part(2000, 1000);
    settings.HeaderFlg = 1;
    EXPECT_TRUE(run());
    EXPECT_TRUE(pipes().empty());
}

// The trunk's sense of rotation on the house of the first test, with one fixture below and one
// above: counter-clockwise runs right along the bottom first; both ways gives the meter leg a run
// of its own and lays each side up to its farthest connection.
TEST_F(WaterAutoRoute, TrunkSenseFollowsPipeRoot)
{
    const std::vector<Seg> meterLeg{{1000, -1200, 1000, -900}, {1000, -900, 1000, -500}};
    const std::vector<Seg> branches{{2000, 1000, 2000, -500}, {3000, 2500, 3000, 4500}};
    struct Case {
        short root;
        std::vector<Seg> trunk;
    } cases[] = {
        {1, {{1000, -500, 6500, -500}, {6500, -500, 6500, 4500}, {6500, 4500, 3000, 4500}}},
        {2, {{1000, -500, 2000, -500}, {1000, -500, -500, -500}, {-500, -500, -500, 4500}, {-500, 4500, 3000, 4500}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        doc->Clear();
        ClearRoute();
        meter = layMeter();
        part(2000, 1000);
        part(3000, 2500);
        settings.PipeRoot = c.root;
        ASSERT_TRUE(run());
        std::vector<Seg> wanted = meterLeg;
        wanted.insert(wanted.end(), c.trunk.begin(), c.trunk.end());
        wanted.insert(wanted.end(), branches.begin(), branches.end());
        expectLaid(wanted);
    }
}

TEST_F(WaterAutoRoute, MeterFacingAwaySidestepsToTheRing)
{
    doc->Clear();
    meter = layMeter(1000, -1500, 1000, -1800);
    part(2000, 1000);
    part(3000, 2500);
    settings.MeterPipeLRLeng = 300;
    ASSERT_TRUE(run());
    expectLaid({
        // out of the outlet, aside by 300 and straight up to the ring
        {1000, -1800, 1000, -2100}, {1000, -2100, 1300, -2100}, {1300, -2100, 1300, -500},
        {1300, -500, -500, -500}, {-500, -500, -500, 4500}, {-500, 4500, 6500, 4500}, {6500, 4500, 6500, -500},
        {6500, -500, 2000, -500},
        {2000, 1000, 2000, -500}, {3000, 2500, 3000, 4500},
    });
}

// A meter beyond the corner: its leg misses the ring's edge. With the correction the left ring
// edge moves out onto the leg; without it the leg turns along the bottom to the corner.
TEST_F(WaterAutoRoute, CorrectionAtTheMeterMovesTheConnectionEdge)
{
    const std::vector<Seg> branches{{2000, 1000, 2000, -500}, {3000, 2500, 3000, 4500}};
    struct Case {
        short adjust;
        std::vector<Seg> route;
    } cases[] = {
        {1,
         {{-1500, -1200, -1500, -500}, {-1500, -500, -1500, 4500}, {-1500, 4500, 6500, 4500},
          {6500, 4500, 6500, -500}, {6500, -500, 2000, -500}}},
        {0,
         {{-1500, -1200, -1500, -500}, {-1500, -500, -500, -500}, {-500, -500, -500, 4500},
          {-500, 4500, 6500, 4500}, {6500, 4500, 6500, -500}, {6500, -500, 2000, -500}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adjust);
        doc->Clear();
        ClearRoute();
        meter = layMeter(-1500, -1500, -1500, -1200);
        part(2000, 1000);
        part(3000, 2500);
        settings.WallPipeDistAdjust = c.adjust;
        ASSERT_TRUE(run());
        std::vector<Seg> wanted = c.route;
        wanted.insert(wanted.end(), branches.begin(), branches.end());
        expectLaid(wanted);
    }
}

TEST_F(WaterAutoRoute, ABayArcIsBridgedByTheNeighbouringWalls)
{
    cx = {0, 2500, 3000, 3500, 6000, 6000, 0, 0};
    cy = {0, 0, -300, 0, 0, 4000, 4000, 0};
    arcs = {0, 0, 1, 0, 0, 0, 0, 0};
    part(2000, 1000);
    part(3000, 2500);
    ASSERT_TRUE(mdlWaterAutoRoute::AutoRouteWaterPipes(pw, settings, meter, 8, cx, cy, arcs));
    // The ring runs straight past the bay, as round the plain rectangle.
    expectLaid({
        {1000, -1200, 1000, -900}, {1000, -900, 1000, -500}, {1000, -500, -500, -500}, {-500, -500, -500, 4500},
        {-500, 4500, 6500, 4500}, {6500, 4500, 6500, -500}, {6500, -500, 2000, -500},
        {2000, 1000, 2000, -500}, {3000, 2500, 3000, 4500},
    });
}

// With the header method the trunk feeds the header and the fixtures fixed outside; the other
// fixtures hang off the header's outlets indoors, in the indoor pipe kind.
TEST_F(WaterAutoRoute, HeaderMethodFeedsTheHeaderAndFixedOutsideFixtures)
{
    mdlToolboxCatalog::CatalogEntry indoor;
    indoor.Name = QStringLiteral("XPEP");
    indoor.CommandNumber = 1100;
    indoor.Option.OptionType = 1;
    mdlToolboxCatalog::Catalog(0).push_back(indoor);
    settings.HeaderPartPipeType = indoor.Name;
    settings.HeaderFlg = 1;
    settings.HeaderR = 100;
    settings.SettingPartCnt = 1;
    settings.Rows = {AutoPipingPartRow{QStringLiteral("散水栓"), 1, QStringLiteral("HIVP"), 20, 0,
                                       QStringLiteral("XPEP"), 13, 0},
                     AutoPipingPartRow{}};
    // A header along +x inside the house, its outlets 300, 600 and 900 on.
    const QString header = QStringLiteral("210_HD");
    std::vector<int> elms;
    const auto add = [&](int no) {
        doc->AttrChange(no, -1, -1, -1, 14);
        elms.push_back(no);
        return no;
    };
    add(doc->AddLine(1000, 1480, 1900, 1480));
    for (short i = 0; i < 4; ++i)
        mdlSelmPart::WritePartMarker(add(doc->AddCircle(1000 + 300.0 * i, 1500, 10)), i, pw);
    for (int no : elms)
        doc->SetGroup(no, header);
    mdlSelmPart::PartRecord rec;
    rec.PartName = QStringLiteral("ヘッダー");
    rec.X = 1000, rec.Y = 1500;
    short code = 210;
    ASSERT_TRUE(mdlSelmPart::WritePartGroup(header, code, rec, pw));
    part(2500, 2500);                                                        // fed indoors
    part(5000, 800, 200, QStringLiteral("止水栓"), 0, QStringLiteral("散水栓"));  // fixed outside
    ASSERT_TRUE(run());

    auto endsAt = [&](const QString& kind, double x, double y) {
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            short c = 0;
            mdlSelmPipe::PipeRecord r;
            if (e.Type() != mdlZsh::ElmGroupRecord || doc->IsDeleted(e.ElmNo()) ||
                !mdlSelmPipe::ReadPipeGroup(e.GetGroupData(), c, r, pw) || r.PipeName != kind)
                continue;
            if ((std::fabs(r.StartX - x) < 0.01 && std::fabs(r.StartY - y) < 0.01) ||
                (std::fabs(r.EndX - x) < 0.01 && std::fabs(r.EndY - y) < 0.01))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(endsAt(QStringLiteral("HIVP"), 1000, 1500)) << "an outdoor branch to the header";
    EXPECT_TRUE(endsAt(QStringLiteral("HIVP"), 5000, 800)) << "an outdoor branch to the fixture fixed outside";
    EXPECT_TRUE(endsAt(QStringLiteral("XPEP"), 2500, 2500)) << "the fixture inside is fed from the header";
    EXPECT_FALSE(endsAt(QStringLiteral("HIVP"), 2500, 2500));
}

}  // namespace
