#include "piping/mdlAutoPipingPlan.h"

#include <gtest/gtest.h>

namespace {

using namespace mdlAutoPipingPlan;

// A sewer route A(0,0) → B(1000,0) → C(1000,1000).
const Point A{0, 0}, B{1000, 0}, C{1000, 1000};
const std::vector<Piece> route{{A, B}, {B, C}};

std::vector<int> rows(const std::vector<PlannedSump>& s)
{
    std::vector<int> r;
    for (const PlannedSump& p : s)
        r.push_back(p.Row);
    return r;
}

TEST(AutoPipingPlan, SumpRowsFollowTheJunctionsAlongTheRoute)
{
    const Point J1{400, 0}, J2{1000, 600};
    struct Case {
        const char* name;
        std::vector<Point> junctions;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {"J1 and J2", {J1, J2}, {0, 1, 1, 2, 3}},
        {"J2 recorded first", {J2, J1}, {0, 1, 1, 2, 3}},
        {"without J2 B takes row 2", {J1}, {0, 1, 2, 3}},
        {"no junctions", {}, {0, 2, 3}},
        {"a junction off the route is passed over", {{500, 300}}, {0, 2, 3}},
        // A junction on the corner or the end shares the sump standing there.
        {"a junction at the corner B", {J1, B, J2}, {0, 1, 1, 2, 3}},
        {"a junction at the end C", {J1, C}, {0, 1, 2, 3}},
        {"a junction within 0.1 of the start", {{0.05, 0}, J1}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rows(PlanSumps(route, c.junctions)), c.rows) << c.name;
    const std::vector<PlannedSump> s = PlanSumps(route, {J2, J1});
    EXPECT_DOUBLE_EQ(s[1].At.X, 400);
    EXPECT_DOUBLE_EQ(s[3].At.Y, 600);
    EXPECT_DOUBLE_EQ(s[4].At.Y, 1000);
}

TEST(AutoPipingPlan, ACornerBetweenUnjoinedPiecesKeepsItsJunctionSump)
{
    // A rounded corner leaves a gap between the pieces: the junction at the first piece's end
    // has no other sump.
    const std::vector<PlannedSump> s = PlanSumps({{A, {800, 0}}, {{1000, 200}, C}}, {{800, 0}});
    EXPECT_EQ(rows(s), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_DOUBLE_EQ(s[1].At.X, 800);
}

TEST(AutoPipingPlan, AOnePieceRouteWithItsJunctionAtTheStartHasNoSumpBeforeTheConnection)
{
    EXPECT_EQ(rows(PlanSumps({{A, B}}, {A})), (std::vector<int>{0, 3}));
}

TEST(AutoPipingPlan, JunctionsOnAPieceGoInOrderOfDistance)
{
    const std::vector<PlannedSump> s = PlanSumps({{A, B}}, {{700, 0}, {300, 0}});
    ASSERT_EQ(s.size(), 4u);
    EXPECT_DOUBLE_EQ(s[1].At.X, 300);
    EXPECT_DOUBLE_EQ(s[2].At.X, 700);
    EXPECT_EQ(rows(s), (std::vector<int>{0, 1, 2, 3}));
}

TEST(AutoPipingPlan, TheBranchTakesTheNearestFootWithinAPiece)
{
    Point f;
    ASSERT_TRUE(NearestFoot(route, {800, 100}, f));  // 100 from A–B, 200 from B–C
    EXPECT_DOUBLE_EQ(f.X, 800);
    EXPECT_DOUBLE_EQ(f.Y, 0);
    ASSERT_TRUE(NearestFoot(route, {1100, 100}, f));  // beyond A–B: only B–C has it
    EXPECT_DOUBLE_EQ(f.X, 1000);
    EXPECT_DOUBLE_EQ(f.Y, 100);
    ASSERT_TRUE(NearestFoot(route, {900, 100}, f));  // 100 from both: the earlier piece wins
    EXPECT_DOUBLE_EQ(f.X, 900);
    EXPECT_DOUBLE_EQ(f.Y, 0);
    EXPECT_FALSE(NearestFoot(route, {-100, -100}, f));
}

}  // namespace
