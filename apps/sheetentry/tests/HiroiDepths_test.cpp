/*
 * Checks hiroiDepths, which gives the members of a group one common dig depth, and
 * actualKanLength, the pipe length it weighs by. The first argument selects the work: 1 groups
 * pipes, 2 groups sumps and 4 sets one depth for the whole route. The fixture builds a route of
 * three sumps and two pipes, where the links of the sumps and the end sumps of the pipes have to
 * agree.
 */
#include "TakeoffFixture.h"

using namespace Hiroidasi;

namespace {

class HiroiDepths : public TakeoffFixture {
protected:
    void SetUp() override
    {
        TakeoffFixture::SetUp();
        // A(800) -> B(1000/1000) -> C(1200), pipes of one kind and size, 5 m and 4 m.
        sumps().count = 3;
        pipes().count = 2;
        const int in[] = {800, 1000, 1200}, out[] = {800, 1000, 1200};
        for (int i = 0; i < 3; ++i) {
            TKIGU& m = sumps().recs[i];
            m = TKIGU();
            m.label = QString(QChar(u'A' + i));
            m.depthIn = in[i];
            m.depthOut = out[i];
            // The first sump gets prev -1, and the last one has -1 for next and outPipe, which
            // ends the route on both sides.
            m.prev = i - 1;
            m.next = i < 2 ? i + 1 : -1;
            m.outPipe = i < 2 ? i : -1;
            m.flags = i == 2 ? kfFinal : 0;
        }
        for (int p = 0; p < 2; ++p) {
            TKIGU& r = pipes().recs[p];
            r = TKIGU();
            r.partName = "VU管";
            r.name = "VU100";
            r.size = "100";
            r.length = p ? 4000 : 5000;
            r.startMasu = p;
            r.endMasu = p + 1;
            r.digDepth = p ? 1101 : 900;
        }
    }
    void TearDown() override
    {
        pipes().count = sumps().count = 0;
        TakeoffFixture::TearDown();
    }
};

TEST_F(HiroiDepths, PipeGroupsShareTheirMeanDepth)
{
    hiroiDepths(1, false, nullptr);
    EXPECT_EQ(pipes().recs[0].digDepth, 1000);   // (900 + 1101) / 2, truncated
    EXPECT_EQ(pipes().recs[1].digDepth, 1000);
}

TEST_F(HiroiDepths, TableModeWeighsByLength)
{
    QStringList table;
    hiroiDepths(1, true, &table);
    // Per pipe, the mean of the two sump depths times the length: 0.90 x 5.00 = 4.50 and 1.10 x
    // 4.00 = 4.40. The total 8.90 / 9.00 gives 0.988889, stored as 988 mm. The preset dig depths
    // 900 and 1101 play no part.
    EXPECT_EQ(table, (QStringList{"A,100,0.80", "B,100,1.00,0.90,5.00,4.50", "B,100,1.00",
                                  "C,100,1.20,1.10,4.00,4.40", ",VU100,,,9.00,8.90,0.988889,0.99"}));
    EXPECT_EQ(pipes().recs[0].digDepth, 988);
}

TEST_F(HiroiDepths, SumpGroupsAndOneDepthForAll)
{
    sumps().recs[0].name = sumps().recs[1].name = "小口径";
    // The mean of -3 and 0 is -1.5, which integer division cuts to -1.
    sumps().recs[0].digDepth = -3;
    sumps().recs[1].digDepth = 0;
    hiroiDepths(2, false, nullptr);
    EXPECT_EQ(sumps().recs[0].digDepth, -1);   // toward zero
    EXPECT_EQ(sumps().recs[1].digDepth, -1);

    // With the links cut there is no route to average over, and the preset 1101 gives way to 0.
    for (int i = 0; i < 3; ++i)
        sumps().recs[i].next = -1;
    hiroiDepths(4, false, nullptr);
    EXPECT_EQ(pipes().recs[1].digDepth, 0);
}

TEST_F(HiroiDepths, OneDepthForAllWeighsByTheActualLengths)
{
    // depthB is the depth where a pipe leaves a sump and depthA where one arrives: pipe 0 lies at
    // 1.0 throughout, pipe 1 at 2.0. (5 x 1 + 4 x 2) / 9 = 1.444.
    sumps().recs[0].depthB = 1000;
    sumps().recs[1].depthA = 1000;
    sumps().recs[1].depthB = 2000;
    sumps().recs[2].depthA = 2000;
    sumps().recs[0].size = "2000";
    hiroiDepths(4, false, nullptr);
    EXPECT_EQ(pipes().recs[0].digDepth, 1444) << "5 m at 1.0 and 4 m at 2.0";

    // Half of each end sump off: 4 m and 4 m.
    PRM.meminis->setconst("Dparamet", "ActualSize", "1");
    // Half of 2000 comes off pipe 0 and leaves 4 m, so (4 x 1 + 4 x 2) / 8 = 1.5. The other sumps
    // have no size and take nothing off.
    hiroiDepths(4, false, nullptr);
    EXPECT_EQ(pipes().recs[0].digDepth, 1500);
    EXPECT_EQ(pipes().recs[1].digDepth, 1500);

    // Half of 20000 is more than the pipe, and the length stops at 0 instead of going negative.
    // Half of 1500 leaves 4250, which type 1 takes down to 4000 and type 2 up to 5000.
    struct Case {
        int actual, type, unit;
        const char* start;
        double length;
    } cases[] = {{0, 4, 0, "2000", 5000}, {1, 4, 0, "2000", 4000}, {1, 4, 0, "20000", 0}, {1, 1, 3, "1500", 4000},
                 {1, 2, 3, "1500", 5000}};
    for (const Case& c : cases) {
        settings().actualSize = c.actual;
        settings().roundTypeKan = c.type;
        settings().roundUnitKan = c.unit;
        sumps().recs[0].size = c.start;
        EXPECT_EQ(actualKanLength(0), c.length) << c.actual << ' ' << c.type << ' ' << c.start;
    }
    // Indexes outside the two pipes give 0.
    EXPECT_EQ(actualKanLength(-1), 0);
    EXPECT_EQ(actualKanLength(2), 0);
    settings().actualSize = settings().roundTypeKan = settings().roundUnitKan = 0;
}

} // namespace
