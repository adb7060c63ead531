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
    // A meter below the house, its outlet (marker 1) facing up.
    QString layMeter()
    {
        const QString name = QStringLiteral("200_MT");
        std::vector<int> elms;
        const auto add = [&](int no) {
            doc->AttrChange(no, -1, -1, -1, 14);
            elms.push_back(no);
            return no;
        };
        add(doc->AddLine(950, -1500, 950, -1200));
        mdlSelmPart::WritePartMarker(add(doc->AddCircle(1000, -1500, 10)), 0, pw);
        mdlSelmPart::WritePartMarker(add(doc->AddCircle(1000, -1200, 10)), 1, pw);
        for (int no : elms)
            doc->SetGroup(no, name);
        mdlSelmPart::PartRecord rec;
        rec.PartName = QStringLiteral("量水器");
        rec.IdentName = rec.PartName;
        rec.X = 1000, rec.Y = -1500, rec.Angle = 90;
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

}  // namespace
