/*
 * Checks kanChainMerge, which folds a run of like pipe segments and the riser between them into
 * one record, and kigoChainTag, which spreads a symbol number along a run. The builders append to
 * the shared tables, so a record's index is the order in which it was built. Both functions work
 * on those tables by index, and the tests read the same records back afterwards.
 */
#include "TakeoffFixture.h"

using namespace Hiroidasi;

namespace {

class HiroiChain : public TakeoffFixture {
protected:
    void SetUp() override
    {
        TakeoffFixture::SetUp();
        for (KiguTable* t : {&pipes(), &symbols(), &sumps(), &risers()})
            t->count = 0;
        PRM.KANHIT = 10;
        settings().lengthRoundPower = -1;
    }
    TKIGU& pipe(double x1, double x2, bool marked = true, const char* size = "100")
    {
        TKIGU& p = pipes().recs[pipes().count++];
        // Tests set the count back to 0 and build again, so the record may still hold the length
        // and flags of an earlier scenario.
        p = TKIGU();
        p.x1 = x1, p.x2 = x2;
        p.length = p.length2 = x2 - x1;
        p.size = QString::fromLatin1(size);
        p.material = QStringLiteral("VU");
        // The merge tests use marked pipes and the symbol test unmarked ones.
        p.flags = marked ? kfMarker : 0;
        return p;
    }
    TKIGU& riser(double x, double length)
    {
        TKIGU& r = risers().recs[risers().count++];
        r = TKIGU();
        r.x = x;
        r.length = length;
        r.size = QStringLiteral("100");
        r.material = QStringLiteral("VU");
        r.flags = kfMarker;
        return r;
    }
};

TEST_F(HiroiChain, MarkedSegmentsMergeIntoTheFirst)
{
    pipe(0, 1000);
    pipe(1000, 3000);
    pipe(3000, 4500);
    kanChainMerge(0, 0);
    EXPECT_DOUBLE_EQ(kiguAt(0).length, 4500);
    EXPECT_DOUBLE_EQ(kiguAt(0).length2, 4500);
    EXPECT_EQ(kiguAt(0).flags & kfOmitted, 0u);
    EXPECT_EQ(kiguAt(1).flags & kfOmitted, kfOmitted);
    EXPECT_EQ(kiguAt(2).flags & kfOmitted, kfOmitted);
}

TEST_F(HiroiChain, OtherSizeOrMaterialOrATeeStopsTheMerge)
{
    pipe(0, 1000);
    pipe(1000, 2000, true, "150");
    kanChainMerge(0, 0);
    EXPECT_DOUBLE_EQ(kiguAt(0).length, 1000);
    EXPECT_DOUBLE_EQ(kiguAt(1).length, 1000);
    EXPECT_EQ(kiguAt(1).flags & kfOmitted, 0u);

    pipes().count = 0;
    pipe(0, 1000);
    // The second scenario closes both ends of pipe 0: another material at x = 1000, and two
    // candidates instead of one at x = 0.
    pipe(1000, 2000).material = QStringLiteral("HP");
    pipe(-1000, 0);
    pipe(0, 500);   // a tee at the start of the first
    kanChainMerge(0, 0);
    EXPECT_DOUBLE_EQ(kiguAt(0).length, 1000);
    EXPECT_EQ(kiguAt(2).flags & kfOmitted, 0u);
}

TEST_F(HiroiChain, RiserBetweenSegments)
{
    // With a step of 500 the riser is part of the run: 1000 + 800 + 1000 = 2800. With 0.5 nothing
    // is folded in, though the ends meet in plan.
    struct Case { double z1b; double length; bool merged; } cases[] = {{500, 2800, true}, {0.5, 1000, false}};
    for (const Case& c : cases) {
        pipes().count = risers().count = 0;
        pipe(0, 1000);
        pipe(1000, 2000).z1 = c.z1b;
        riser(1000, 800);
        kanChainMerge(0, 0);
        EXPECT_DOUBLE_EQ(kiguAt(0).length, c.length) << c.z1b;
        EXPECT_EQ((risers().recs[0].flags & kfOmitted) != 0, c.merged) << c.z1b;
        EXPECT_EQ((kiguAt(1).flags & kfOmitted) != 0, c.merged) << c.z1b;
    }
}

TEST_F(HiroiChain, SymbolChainsFollowSingleContinuations)
{
    pipe(0, 1000, false);
    pipe(1000, 2000, false, "150");
    pipe(2000, 3000, false);
    riser(2000, 300);
    // The last pipe starts 50 above the end of the middle one, with the riser standing at that
    // point.
    pipes().recs[2].z1 = 50;
    kigoChainTag(0, 0, 7);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(kiguAt(i).kigoNo, 7) << i;
    EXPECT_EQ(risers().recs[0].kigoNo, 7);

    for (int i = 0; i < 3; ++i)
        pipes().recs[i].kigoNo = -1;
    // Started at pipe 1, the number moves on to pipe 2 but not back to pipe 0. The other size of
    // pipe 1 does not stop a symbol chain as it stops a merge.
    kigoChainTag(1, 1, 4);
    EXPECT_EQ(kiguAt(0).kigoNo, -1);
    EXPECT_EQ(kiguAt(1).kigoNo, 4);
    EXPECT_EQ(kiguAt(2).kigoNo, 4);
    // Nothing is asserted here: the call just has to return without using -1 as an index.
    kigoChainTag(-1, -1, 9);   // a symbol on no pipe
}

} // namespace
