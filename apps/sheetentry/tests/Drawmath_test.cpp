/*
 * Checks the angle comparison of the drawing maths, the growing array and the symbol table lookup
 * of Hiroidasi, each in a test of its own. The last works on a table obtained from a function, so
 * it tidies up afterwards.
 */
#include "Drawmath.h"
#include "Hiroidasi.h"
#include "vorn150/Array.h"
#include "vorn150/element/Draw_part.h"
#include "vorn150/sheet/Gridlib.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(Drawmath, AngleDiffComparesDirectionsAsGiven)
{
    // Each d equals |a - b| - 180, so 0 means opposite directions. The difference is not wrapped
    // round the circle: 350 and 10 give 340 - 180 = 160.
    struct Row {
        double a, b, d;
    } rows[] = {{10, 190, 0}, {190, 10, 0}, {45, 45, -180}, {0, 90, -90}, {350, 10, 160}, {-90, 90, 0}};
    for (const Row& r : rows)
        EXPECT_DOUBLE_EQ(angleDiff(r.a, r.b), r.d) << r.a << " " << r.b;
    EXPECT_TRUE(std::isnan(angleDiff(NAN, 1)));
    EXPECT_TRUE(std::isnan(angleDiff(1, NAN)));
}

TEST(SharedBuilds, ArraysTheProgramKeeps)
{
    Array<TSymbol> symbols;
    TSymbol s;
    s.name = "x";
    EXPECT_EQ(symbols.add(s)->name, "x");
    EXPECT_EQ(symbols.capacity, 100);
    EXPECT_EQ(symbols.last, 0);
    // Brings the total to 99, the most that capacity 100 holds with a slot still free.
    for (int i = 1; i < 99; ++i)
        symbols.add(s);
    EXPECT_EQ(symbols.capacity, 100);
    symbols.add(s); // the 100th leaves no free slot: grow
    EXPECT_EQ(symbols.capacity, 200);
    EXPECT_GT(symbols.length(), symbols.count);

    Array<DPoint> points;
    points.step = 7;
    points.setsize(3);
    points[1] = DPoint(2, 3);
    // Growing keeps the elements already set, and new ones read as defaults.
    points.setsize(5);
    EXPECT_EQ(points.count, 5);
    EXPECT_EQ(points[1].x, 2);
    EXPECT_EQ(points[4].x, 0);
    points.setsize(1);
    EXPECT_EQ(points[1].x, 0) << "outside the array: the default point";
    points.setsize(0);
    EXPECT_EQ(points.capacity, 0);
    EXPECT_EQ(points.length(), 0);
    EXPECT_EQ(points.step, 7);

    THistoryItem h; // no snapshot: nothing to delete
    EXPECT_EQ(h.snapshot, nullptr);
}

TEST(Takeoff, FixtureTablesAnswerTheSpareRecordOutside)
{
    using namespace Hiroidasi;
    KiguTable& t = symbols();
    const int kept = t.count;
    // With a count of 1, index 1 is the first one outside.
    t.count = 1;
    t.recs[0].name = "仕切弁";
    EXPECT_EQ(kigoAt(0).name, "仕切弁");
    EXPECT_TRUE(kigoAt(1).name.isEmpty());
    EXPECT_TRUE(kigoAt(-1).name.isEmpty());
    t.recs[0] = TKIGU();
    t.count = kept;
}
