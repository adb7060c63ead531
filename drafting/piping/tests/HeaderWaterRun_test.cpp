/*
 * Lays header water runs with LayHeaderWaterPipeRun and reads the result back from the pipe groups
 * left in the drawing. The cases cover a bend whose legs are too short for the requested radius, a
 * plain two-point run, a start on an existing pipe and a call with too few points.
 */
#include "PipeCommand.h"

#include "piping/mdlHeaderWaterRun.h"

#include <gtest/gtest.h>

namespace {

using HeaderWaterRun = PipeCommand;

TEST_F(HeaderWaterRun, ShortLegsLowerTheRadiusAndTwoPointsLayOneStraightPipe)
{
    struct Case { std::vector<double> x, y; std::vector<double> legs; double arcRadius; };
    for (const Case& c : {Case{{0, 300, 300}, {0, 0, 280}, {30, 10}, 270}, Case{{0, 1000}, {0, 0}, {1000}, 0}}) {
        // Pipes of the previous case have to go first, or pipes() would return them along with the
        // new run.
        for (const auto& p : pipes())
            mdlZsh::DeleteGroupElements(p.name, true, true, doc);
        ASSERT_TRUE(mdlHeaderWaterRun::LayHeaderWaterPipeRun(pw, int(c.x.size()), c.x, c.y, QStringLiteral("架橋ポリ管"),
                                                              13, 0.6, true, 500));
        std::vector<double> legs;
        double radius = 0;
        for (const auto& p : pipes()) {
            EXPECT_EQ(p.code, 110);
            EXPECT_EQ(p.rec.SupplyKind, 1);
            EXPECT_DOUBLE_EQ(p.rec.PipeHeight, 0.6);
            if (p.rec.AxisType == 4)
                radius = p.rec.Radius;
            else
                legs.push_back(std::round(p.length() * 1000) / 1000);
        }
        // The right-angle bend takes its radius off both legs: 300 - 270 = 30 and 280 - 270 = 10,
        // where the requested 500 would not fit.
        EXPECT_EQ(legs, c.legs);
        EXPECT_NEAR(radius, c.arcRadius, 1e-9);
    }
}

TEST_F(HeaderWaterRun, StartOnAStraightPipeCutsIt)
{
    const QString old = pipe(-500, -500, -500, 500, 100, 0.6);
    ASSERT_TRUE(mdlHeaderWaterRun::LayHeaderWaterPipeRun(pw, 2, {-500, 500}, {0, 0}, QStringLiteral("架橋ポリ管"), 13, 0.6,
                                                          false, 200));
    EXPECT_FALSE(exists(old));
    // The run starts at (-500, 0), the middle of the 1000 long pipe, so two code 100 pipes of 500
    // take its place.
    int halves = 0;
    for (const auto& p : pipes())
        halves += p.code == 100 && std::abs(p.length() - 500) < 1e-6;
    EXPECT_EQ(halves, 2);
}

TEST_F(HeaderWaterRun, FewerThanTwoPointsLayNothing)
{
    EXPECT_FALSE(mdlHeaderWaterRun::LayHeaderWaterPipeRun(pw, 1, {0}, {0}, QStringLiteral("架橋ポリ管"), 13, 0.6, false, 200));
    EXPECT_TRUE(pipes().empty());
}

}  // namespace
