/*
 * Exercises hiroiInit, the preparation pass that turns attribute digits into flags, links pipe
 * ends to sumps and symbols, works out depths and merges segments. The builders append to the
 * shared tables and return the record, so a test can fill in more fields before the pass runs.
 * masuDepthSet and masuDropKind are also called on their own, to check the depth rules without the
 * rest of the pass. Results are read from the same tables by index.
 */
#include "TakeoffFixture.h"

using namespace Hiroidasi;

namespace {

class HiroiInit : public TakeoffFixture {
protected:
    void SetUp() override
    {
        TakeoffFixture::SetUp();
        for (KiguTable* t : {&pipes(), &symbols(), &sumps(), &risers()})
            t->count = 0;
    }
    TKIGU& pipe(double x1, double y1, double x2, double y2, int attr = 0)
    {
        TKIGU& p = pipes().recs[pipes().count++];
        p = TKIGU();
        p.x1 = x1, p.y1 = y1, p.x2 = x2, p.y2 = y2, p.attr = attr;
        // The pass is given a ready length, taken from the plan coordinates alone.
        p.length = std::hypot(x2 - x1, y2 - y1);
        return p;
    }
    TKIGU& sump(double x, double y, int dig, int attr = 10)
    {
        TKIGU& m = sumps().recs[sumps().count++];
        m = TKIGU();
        m.x = x, m.y = y, m.digDepth = dig, m.attr = attr;
        return m;
    }
};

TEST_F(HiroiInit, AttributeDigitsGiveClasses)
{
    // Reading 232 from the left: hundreds 2 sets kfLevel2, tens 3 kfOutflow and units 2 kfUnits2.
    // Tens 2, as in 123, means kfExcluded. On a sump tens 3 means kfFinal instead.
    pipe(0, 0, 100, 0, 232);
    pipe(0, 5000, 100, 5000, 132);
    pipe(0, 9000, 100, 9000, 123);
    // The records lie thousands apart, so no ends join and the flags come from the digits, apart
    // from the marker masked out below.
    sump(50000, 50000, 0, 230);
    hiroiInit();
    EXPECT_EQ(kiguAt(0).flags, kfLevel2 | kfOutflow | kfUnits2);
    EXPECT_EQ(kiguAt(1).flags, kfOutflow | kfUnits2);
    EXPECT_EQ(kiguAt(2).flags, kfExcluded | kfUnits3);
    EXPECT_EQ(masuAt(0).flags & ~kfMarker, kfLevel2 | kfFinal);   // the walk marks it a route head
}

TEST_F(HiroiInit, PipeDepthIsTheMeanOfItsSumps)
{
    // The mean is rounded to the nearest 10: 1102.5 becomes 1100 and 1107.5 becomes 1110.
    struct Case { int out, in, depth; } cases[] = {{1200, 1000, 1100}, {1205, 1000, 1100}, {1215, 1000, 1110}};
    for (const Case& c : cases) {
        pipes().count = sumps().count = 0;
        sump(0, 0, c.out);
        sump(1000, 0, c.in);
        pipe(0, 0, 1000, 0);
        hiroiInit();
        EXPECT_EQ(kiguAt(0).digDepth, c.depth) << c.out;
        EXPECT_EQ(kiguAt(0).startMasu, 0);
        EXPECT_EQ(kiguAt(0).endMasu, 1);
    }
}

TEST_F(HiroiInit, LowerInvertAtTheStartExchangesTheSumps)
{
    // The pipe is drawn from sump 0 to sump 1, but the invert at its start is the lower one. The
    // pass therefore takes sump 1 as the start; the mean depth is the same either way.
    sump(0, 0, 1000).invertLow = 10;
    sump(1000, 0, 1200).invertLow = 20;
    pipe(0, 0, 1000, 0);
    hiroiInit();
    EXPECT_EQ(kiguAt(0).startMasu, 1);
    EXPECT_EQ(kiguAt(0).endMasu, 0);
    EXPECT_EQ(kiguAt(0).digDepth, 1100);
}

TEST_F(HiroiInit, SumpDepthsByDropKind)
{
    TKIGU& m = sump(0, 0, 1500);
    // Without a drop kind, seal and sediment come off the dig depth, 1500 - 50 - 150 = 1300 for
    // the outflow, and the drop comes off that for the inflow, 1200. The drop kind takes 1500 as
    // the inflow depth and adds all three for the outflow, 1800.
    m.seal = 50, m.sediment = 150, m.drop1 = 100;
    masuDepthSet(0);
    EXPECT_EQ(m.depthOut, 1300);
    EXPECT_EQ(m.depthIn, 1200);
    m.partName = QStringLiteral("ドロップ桝");
    masuDepthSet(0);
    EXPECT_EQ(m.dropKind, 1);
    EXPECT_EQ(m.depthOut, 1800);
    EXPECT_EQ(m.depthIn, 1500);
    masuDepthSet(5);   // outside the table: nothing
    EXPECT_EQ(masuDropKind(-1), 0);
}

TEST_F(HiroiInit, DropKinds)
{
    // 0 is no drop and 1 a plain one; from 10 up the type number is added, so 2型 gives 12 and D-3
    // gives 13. Of two types in the name the last counts. A remark can make a plain sump a drop
    // sump, while the final flag rules a drop out.
    struct Case { const char16_t* partName; const char16_t* name; const char16_t* remark; int attr; int kind; } cases[] = {
        {u"桝", u"", u"", 10, 0},
        {u"DR桝", u"1型 2型", u"", 10, 12},
        {u"桝", u"", u"a;D-3", 10, 13},
        {u"桝", u"", u"a;DR", 10, 1},
        {u"副管桝", u"", u"", 10, 10},
        {u"DR桝", u"", u"", 30, 0},
        {u"グリース桝", u"", u"", 10, 0},
    };
    for (const Case& c : cases) {
        sumps().count = 0;
        TKIGU& m = sump(0, 0, 0, c.attr);
        m.partName = QString::fromUtf16(c.partName);
        m.name = QString::fromUtf16(c.name);
        m.remark = QString::fromUtf16(c.remark);
        // hiroiInit does not run here, so the flag it would derive from the attribute is set by
        // hand.
        if (c.attr == 30)
            m.flags |= kfFinal;
        EXPECT_EQ(masuDropKind(0), c.kind) << QString::fromUtf16(c.partName).toStdString();
        EXPECT_EQ(m.dropKind, c.kind);
    }
    // The last case left a sump without the final flag, so the 0 below comes from the setting
    // alone.
    writeIni(QStringLiteral("apparea.ini"), {"[Dparamet]", "MasuBukaDrop=1"});
    reloadIni();
    masuAt(0).partName = QStringLiteral("DR桝");
    EXPECT_EQ(masuDropKind(0), 0);
}

TEST_F(HiroiInit, GreaseSumpUsesItsInflowDepthForTheLeavingPipe)
{
    TKIGU& up = sump(0, 0, 1500);
    up.partName = QStringLiteral("グリース桝");
    // The outflow depth is 1500 and the inflow depth 1200. Using the latter, the pipe gets 1100;
    // the outflow depth would give 1250.
    up.drop1 = 300;
    sump(1000, 0, 1000);
    pipe(0, 0, 1000, 0);
    hiroiInit();
    EXPECT_EQ(masuAt(0).dropKind, 0);
    EXPECT_EQ(kiguAt(0).digDepth, (1200 + 1000) / 2);
}

TEST_F(HiroiInit, SymbolsAtPipeEnds)
{
    TKIGU& s = symbols().recs[symbols().count++];
    s = TKIGU();
    s.x = 0, s.y = 0;
    pipe(0, 0, 0, 1000).size = QStringLiteral("150");
    pipe(-1000, 0, 0, 0).size = QStringLiteral("100");
    pipe(30, 30, 1000, 30).size = QStringLiteral("150");   // within the symbol distance, outside the pipe one
    hiroiInit();
    EXPECT_EQ(s.joinPipe1, 1);
    EXPECT_EQ(s.joinPipe2, 0);
    EXPECT_EQ(s.outPipe, 1);   // the last pipe ending within the pipe distance
    // The link is kept on both sides: the pipes that touch the symbol carry its index, and the one
    // that is merely near keeps -1.
    EXPECT_EQ(kiguAt(0).startKigo, 0);
    EXPECT_EQ(kiguAt(1).endKigo, 0);
    EXPECT_EQ(kiguAt(2).startKigo, -1);
}

TEST_F(HiroiInit, AmpersandSegmentsMergeDuringThePreparation)
{
    writeIni(QStringLiteral("sumcode.ini"), {"[common]", "length=-1"});
    const double ends[][2] = {{0, 1000}, {1000, 3000}, {3000, 4500}};
    for (const auto& e : ends) {
        TKIGU& p = pipe(e[0], 0, e[1], 0);
        // The & in the remark marks the segment for merging, so no flag is set by hand; 1000 +
        // 2000 + 1500 = 4500.
        p.remark = QStringLiteral("A&");
        p.size = QStringLiteral("100");
        p.material = QStringLiteral("VU");
    }
    hiroiInit();
    EXPECT_DOUBLE_EQ(kiguAt(0).length, 4500);
    EXPECT_EQ(kiguAt(1).flags & kfOmitted, kfOmitted);
    EXPECT_EQ(kiguAt(2).flags & kfOmitted, kfOmitted);
}

} // namespace
