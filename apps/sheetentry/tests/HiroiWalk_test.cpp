/*
 * Places pipes and sumps by coordinates alone, runs masuWalkAll and checks how it joins them up:
 * next and previous sump, the sumps at both pipe ends, route numbers and distances. Pipe ends are
 * matched to sumps by position, with the final sump as the point everything drains to. Where a
 * pipe end meets no usable sump, the walk adds a record to the sump table itself.
 */
#include "TakeoffFixture.h"

using namespace Hiroidasi;

namespace {

class HiroiWalk : public TakeoffFixture {
protected:
    void SetUp() override
    {
        TakeoffFixture::SetUp();
        // pipe() and sump() append at the current count, so indexes in the tests hold only if
        // every table starts at 0.
        for (KiguTable* t : {&pipes(), &symbols(), &sumps(), &risers()})
            t->count = 0;
        PRM.KANHIT = 10;
        PRM.MASUHIT = 50;
    }
    // Returns the record in the table, not a copy, so that a caller can still set flags on it.
    TKIGU& pipe(double x1, double y1, double x2, double y2, int route = -1)
    {
        TKIGU& p = pipes().recs[pipes().count++];
        p = TKIGU();
        p.x1 = x1, p.y1 = y1, p.x2 = x2, p.y2 = y2, p.route = route;
        p.length = std::hypot(x2 - x1, y2 - y1);
        return p;
    }
    int sump(double x, double y, std::uint32_t flags = 0)
    {
        TKIGU& m = sumps().recs[sumps().count];
        m = TKIGU();
        m.x = x, m.y = y, m.flags = flags;
        return sumps().count++;
    }
};

TEST_F(HiroiWalk, OneUpstreamSumpAtTheOrigin)
{
    const int up = sump(0, 0);
    // The odd 0.6 shows that the distance is cut, not rounded: 1000, not 1001.
    const int fin = sump(1000.6, 0, kfFinal);
    pipe(0, 0, 1000.6, 0);
    masuWalkAll();
    EXPECT_EQ(masuAt(up).next, fin);
    EXPECT_EQ(masuAt(up).distance, 1000);
    EXPECT_EQ(masuAt(up).route, 1);
    EXPECT_EQ(masuAt(up).flags, kfMarker);
    EXPECT_EQ(masuAt(fin).prev, up);
    EXPECT_EQ(kiguAt(0).startMasu, up);
    EXPECT_EQ(kiguAt(0).endMasu, fin);
    QList<int> order;
    masuOrder(order, 0);
    EXPECT_EQ(order, QList<int>({up, fin}));
}

TEST_F(HiroiWalk, PipesMeetingAwayFromSumpsGetAJunction)
{
    const int fin = sump(1000, 0, kfFinal);
    pipe(500, 0, 1000, 0);
    // This pipe ends at (500, 0), where the first one begins and no sump lies, so sump 1 is added
    // there, 500 from the final one. Its open end gets sump 2, at 500 + 500 = 1000.
    pipe(500, 500, 500, 0);
    masuWalkAll();
    ASSERT_EQ(sumps().count, 3);
    const TKIGU& j = masuAt(1);
    EXPECT_EQ(j.partName, QStringLiteral("管接合"));
    EXPECT_EQ(j.flags & (kfOmitted | kfJoint), kfOmitted | kfJoint);
    EXPECT_EQ(j.next, fin);
    EXPECT_EQ(j.route, 1);
    EXPECT_EQ(j.distance, 500);
    EXPECT_EQ(kiguAt(1).endMasu, 1);
    EXPECT_EQ(kiguAt(1).startMasu, 2);
    EXPECT_EQ(masuAt(2).distance, 1000);
}

TEST_F(HiroiWalk, TheSumpOnTheOutflowRouteIsTheMainUpstream)
{
    const int fin = sump(1000, 0, kfFinal);
    // The outflow pipe and the pipe from b share route 5. That makes b the main upstream with
    // route 1, although a was added first; a and c become branches numbered 2 and 3.
    pipe(1000, 0, 2000, 0, 5).flags = kfOutflow;
    const int a = sump(1000, -1000), b = sump(0, 0), c = sump(1000, 1000);
    pipe(1000, -1000, 1000, 0);
    pipe(0, 0, 1000, 0, 5);
    pipe(1000, 1000, 1000, 0);
    masuWalkAll();
    EXPECT_EQ(masuAt(fin).outPipe, 0);
    EXPECT_EQ(masuAt(fin).prev, b);
    EXPECT_EQ(kiguAt(0).prev, 2);
    EXPECT_EQ(kiguAt(0).startMasu, -1);
    EXPECT_EQ(masuAt(b).flags & kfBranch, 0u);
    EXPECT_EQ(masuAt(a).flags & kfBranch, kfBranch);
    EXPECT_EQ(masuAt(c).flags & kfBranch, kfBranch);
    EXPECT_EQ(masuAt(b).route, 1);
    EXPECT_EQ(masuAt(a).route, 2);
    EXPECT_EQ(masuAt(c).route, 3);
}

TEST_F(HiroiWalk, LinkedSumpsAreNotChosenAgainAndAFullTableMakesNoJunction)
{
    const int fin = sump(1000, 0, kfFinal);
    const int linked = sump(0, 0);
    // A sump that already has a next one counts as linked, so the pipe starting at the same point
    // may not take it.
    masuAt(linked).next = 7;
    pipe(0, 0, 1000, 0);
    // One slot is left free. The first pipe's start uses it for a junction; the second finds the
    // table full and keeps startMasu at -1, yet still ends at the final sump.
    sumps().count = kTableSize - 1;
    sumps().recs[linked].next = 7;
    for (int i = 2; i < kTableSize - 1; ++i) {
        sumps().recs[i] = TKIGU();
        // The fillers lie far away so that no pipe end can match them.
        sumps().recs[i].x = sumps().recs[i].y = 1e9;
    }
    pipe(500, 500, 1000, 0);
    masuWalkAll();
    EXPECT_EQ(sumps().count, kTableSize);   // one junction, for the first pipe
    EXPECT_EQ(kiguAt(0).startMasu, kTableSize - 1);
    EXPECT_EQ(kiguAt(1).startMasu, -1);
    EXPECT_EQ(kiguAt(1).endMasu, fin);
}

} // namespace
