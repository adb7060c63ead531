/*
 * Checks how sewer sumps and the pipes between them get depths, inverts, drops and numbers, and
 * how these values are formatted, parsed, rounded and put into texts. The network cases draw sumps
 * and pipes, set global options, call RecalculateAllSumps and read the group records again, since
 * the results are stored in the drawing. CollectSewerNetwork gathers the sumps and pipes into a
 * shared network that the numbering then works from, so it has to run first when steps are called
 * one by one. Several cases recompute and compare the records byte for byte, because a second run
 * must change nothing. The later cases call the number, link and text functions directly.
 */
#include "app/tests/StartedProgram.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"
#include "special/mdlParamSetLabel.h"
#include "special/mdlSelmPart.h"
#include "special/mdlSelmPipe.h"
#include "special/mdlZshSump.h"
#include "special/mdlZshSumpUpdate.h"

#include <gtest/gtest.h>

using namespace mdlSelmPipe;
using namespace mdlSelmPart;
using namespace mdlZshSump;
using namespace mdlZshSumpUpdate;

namespace {

// A sewer drawing with the numbering and notation settings the cases set.
struct SumpNetwork : StartedDrawing {
    // Copies of the global settings the cases overwrite. TearDown writes them back, so a case may
    // change any option without undoing it.
    mdlWorkFile::WorkData saved;
    PipeLengthRule savedRule;
    void SetUp() override
    {
        StartedDrawing::SetUp();
        saved = mdlWorkFile::Current();
        savedRule = CurrentPipeLengthRule();
        CurrentPipeLengthRule() = PipeLengthRule{2, 0, 1};
        mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
        // The part information cache is emptied here and in TearDown, so entries loaded by one
        // test are not met by another.
        mdlManageFileIO::ClearPartInfoCache();
        // Every sump option starts from its default, and only the ones set below differ. With GL
        // at 10000 an invert level is 10000 minus the depth, which is the sum the cases rely on.
        auto& s = mdlWorkFile::Current().Sump;
        s = {};
        s.GL = 10000;
        s.AdjustPos = 1;
        s.RoundOrder = 1;
        // The notation slots used here count from 1. All fifty are zeroed before slot 50 is set,
        // so no earlier notation choice affects a result.
        auto& n = mdlWorkFile::Current().Notation[1];
        for (int i = 1; i <= 50; ++i)
            n.set2(i, 0);
        n.set2(50, 1);   // values kept in mm
    }
    void TearDown() override
    {
        mdlWorkFile::Current() = saved;
        CurrentPipeLengthRule() = savedRule;
        // The drawing phase is not part of the saved settings and has to be reset by itself.
        mdlSystemPath::DrawingPhase() = 0;
        mdlSystemPath::SetWorkMode(mdlSystemPath::WorkWater);
        mdlManageFileIO::ClearPartInfoCache();
        StartedDrawing::TearDown();
    }
    // Draws a sump and returns its group name. Kind 0 is an origin, 1 an intermediate sump and 2
    // the connection sump. A nonzero sewer value makes it a rain water sump in both the name and
    // the two sewer kind fields.
    QString sump(double x, double y, short kind, double depth, double drop = 0, const QString& kindName = {},
                 short sewer = 0)
    {
        PartRecord p;
        p.PartName = sewer ? QStringLiteral("雨水桝") : QStringLiteral("汚水桝");
        p.IdentName = p.PartName;
        p.SumpDiameter = 300;
        p.SumpKind = kind;
        p.SumpDepth = depth;
        p.DropStep = p.DropStep2 = drop;
        p.KindName = kindName;
        p.SewerKind = p.SumpSewerKind = sewer;
        short code = 400;
        QString g;
        int count = 0;
        std::vector<int> elms;
        EXPECT_TRUE(CreatePartElement(p, code, x, y, pw, g, count, elms));
        // Creating the elements yields the group name, and only then can the full record be
        // written under it.
        EXPECT_TRUE(WritePartGroup(g, code, p, pw));
        return g;
    }
    // Draws a sewer pipe and returns its group name. The slope is in percent: the default 1 lowers
    // a pipe of length 10000 by 100. Code 300 is a main pipe, 310 a branch pipe.
    QString pipe(double x1, double y1, double x2, double y2, short route, double slope = 1, short sewer = 0,
                 short code = 300)
    {
        PipeRecord r;
        r.AxisType = 2;
        r.StartX = x1, r.StartY = y1, r.EndX = x2, r.EndY = y2;
        r.PipeName = QStringLiteral("VU");
        r.Diameter = 150;
        r.RouteNo = route;
        r.Slope = slope;
        r.SewerKind = sewer;
        r.EndPointsFlag = 1;
        QString g;
        int count = 0;
        std::vector<int> elms;
        EXPECT_TRUE(CreatePipeElement(r, code, pw, g, count, elms));
        EXPECT_TRUE(WritePipeGroup(g, code, r, pw));
        return g;
    }
    // Origin, four intermediate sumps and the connection sump, 10000 apart along x.
    QStringList straightRoute(double connectionDepth = 1600)
    {
        // Names are returned in order along the route, so index i is the sump at x = i * 10000.
        // The intermediate sumps get depth 0, which the recomputation has to replace.
        QStringList s;
        s << sump(0, 0, 0, 1000);
        for (int i = 1; i <= 4; ++i)
            s << sump(i * 10000, 0, 1, 0);
        s << sump(50000, 0, 2, connectionDepth);
        for (int i = 0; i < 5; ++i)
            pipe(i * 10000, 0, (i + 1) * 10000, 0, 1);
        return s;
    }
    // Returns a copy of the stored record. A copy taken before a recomputation is out of date
    // afterwards, so the cases read again.
    PartRecord read(const QString& g)
    {
        short code = 0;
        PartRecord r;
        EXPECT_TRUE(ReadPartGroup(g, code, r, pw));
        return r;
    }
    // Every byte of every group record.
    QMap<QString, QByteArray> records()
    {
        // Keyed by group name, so two snapshots compare equal whatever order the elements are
        // listed in.
        QMap<QString, QByteArray> out;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            // The element list can still contain deleted entries, which must not count as records.
            if (e.Type() != mdlZsh::ElmGroupRecord || doc->IsDeleted(e.ElmNo()))
                continue;
            QByteArray b;
            for (int k = 0; k < e.GetUserAreaSize(); ++k)
                b.append(char(e.GetUserAreaInt(k) & 0xff));
            out[e.GetGroupData()] = b;
        }
        return out;
    }
};

TEST_F(SumpNetwork, DepthsFollowTheSlopesAndARecomputationChangesNothing)
{
    const QStringList s = straightRoute();
    RecalculateAllSumps();
    // Each pipe is 10000 long at slope 1 and adds 100, so the depths rise from the origin's 1000
    // in equal steps.
    const double depths[] = {1000, 1100, 1200, 1300, 1400};
    for (int i = 0; i < 5; ++i) {
        const PartRecord r = read(s[i]);
        EXPECT_NEAR(r.SumpDepth, depths[i], 1e-6) << i;
        EXPECT_NEAR(r.InvertIn, 10000 - depths[i], 1e-6) << i;
    }
    // The connection sump keeps its outgoing invert; its drop takes up the difference.
    const PartRecord c = read(s[5]);
    // The fifth pipe brings the incoming depth to 1400 + 100 = 1500. The sump was given 1600, and
    // the remaining 100 becomes its drop.
    EXPECT_NEAR(c.SumpDepth, 1500, 1e-6);
    EXPECT_NEAR(c.DropStep, 100, 1e-6);
    EXPECT_NEAR(c.DropStep2, 100, 1e-6);

    EXPECT_NEAR(GetMaxSumpDepth(true, false), 1600, 1e-6) << "the connection sump's outgoing invert depth";

    const auto first = records();
    RecalculateAllSumps();
    // Comparing whole records also catches drift in fields that the checks above do not read.
    EXPECT_EQ(records(), first);
}

TEST_F(SumpNetwork, GroundDifferencesAndShallowConnection)
{
    QStringList s;
    s << sump(0, 0, 0, 1000);
    s << sump(10000, 0, 1, 0);
    s << sump(20000, 0, 2, 1100);
    pipe(0, 0, 10000, 0, 1);
    pipe(10000, 0, 20000, 0, 1);
    // The intermediate sump stands 50 higher.
    PartRecord mid = read(s[1]);
    // A sump's GL is a difference from the base level in the settings, not a level of its own.
    mid.GL = 50;
    short code = 400;
    ASSERT_TRUE(WritePartGroup(s[1], code, mid, pw));
    RecalculateAllSumps();
    // The invert is still 1000 + 100 below the base level; the ground standing 50 higher makes the
    // sump 1150 deep.
    EXPECT_NEAR(read(s[1]).SumpDepth, 1150, 1e-6);
    // Given shallower than the computed incoming invert: the drop turns negative.
    const PartRecord c = read(s[2]);
    // Two falls of 100 bring the incoming depth to 1200, while the sump was given 1100. The drop
    // absorbs the gap, so depth plus drop still equals the given value.
    EXPECT_LT(c.DropStep, 0);
    EXPECT_NEAR(c.SumpDepth + c.DropStep, 1100, 1e-6);
}

TEST_F(SumpNetwork, CompletionDrawingsKeepTheDepths)
{
    const QStringList s = straightRoute();
    mdlSystemPath::DrawingPhase() = 1;
    RecalculateAllSumps();
    const PartRecord r = read(s[2]);
    // The sump was drawn with depth 0 and keeps it, where the normal phase would give 1200. The
    // invert is still derived from the kept depth: 10000 - 0.
    EXPECT_EQ(r.SumpDepth, 0);
    EXPECT_NEAR(r.InvertIn, 10000, 1e-6);
}

TEST_F(SumpNetwork, NumberingStyles)
{
    auto& set = mdlWorkFile::Current().Sump;
    // Expected numbers are listed by position from origin to connection sump, and -1 means no
    // number. Putting the connection last changes nothing when counting from the origin, where it
    // comes last anyway; counting from the connection it gives 5 4 3 2 1 6 instead of 6 5 4 3 2 1.
    struct Case {
        const char* name;
        int publicLast, noNumber, startAtZero, mainOrder;
        int expected[6];
    } cases[] = {
        {"in order", 0, 0, 0, 0, {1, 2, 3, 4, 5, 6}},
        {"connection last", 1, 0, 0, 0, {1, 2, 3, 4, 5, 6}},
        {"connection unnumbered", 0, 1, 0, 0, {1, 2, 3, 4, 5, -1}},
        {"from the connection sump", 0, 0, 0, 1, {6, 5, 4, 3, 2, 1}},
        {"from the connection sump at 0", 0, 0, 1, 1, {5, 4, 3, 2, 1, 0}},
        {"connection last from the connection sump", 1, 0, 0, 1, {5, 4, 3, 2, 1, 6}},
    };
    for (const Case& k : cases) {
        // The route is drawn again at the same place for every row, so the old one must go first.
        // Each row also sets all four options, so none carries over.
        mdlZsh::DeleteAllElements(doc);
        set.PublicLast = k.publicLast;
        set.PublicNoNumber = k.noNumber;
        set.StartAtZero = k.startAtZero;
        set.MainOrder = k.mainOrder;
        const QStringList s = straightRoute();
        RecalculateAllSumps();
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(read(s[i]).SumpNo, k.expected[i]) << k.name << " sump " << i;
    }
}

TEST_F(SumpNetwork, PipesAreNumberedAndSumpsKnowTheirOutgoingPipe)
{
    const QStringList s = straightRoute();
    RecalculateAllSumps();
    const PartRecord origin = read(s[0]);
    EXPECT_NEAR(origin.OutPipeLength, 10000, 1e-6);
    short code = 0;
    PipeRecord p;
    // The sump stores the group name of the pipe leaving it, and that name leads to the pipe's
    // record. The pipe starting at 30000 is the fourth one and gets number 4.
    ASSERT_TRUE(ReadPipeGroup(origin.OutPipeGroup, code, p, pw));
    EXPECT_EQ(p.PipeNo, 1);
    EXPECT_NEAR(p.StartX, 0, 1e-9);
    ASSERT_TRUE(ReadPipeGroup(read(s[3]).OutPipeGroup, code, p, pw));
    EXPECT_EQ(p.PipeNo, 4);
}

TEST_F(SumpNetwork, AutomaticPointsTakeNoNumber)
{
    // Pipe ends 0.2 from a sump count as at it; a free end gets an automatic point.
    sump(0, 0, 0, 1000);
    const QString conn = sump(20000, 0, 2, 1400);
    pipe(0.2, 0, 10000, 0, 1);
    pipe(10000, 0, 20000, 0, 1);
    ASSERT_TRUE(CollectSewerNetwork());
    const NetworkLists& net = CurrentNetwork();
    // Two drawn sumps plus one point made at x = 10000, where two pipes meet without a sump. The
    // new point is added after the drawn ones, at index 2.
    ASSERT_EQ(net.Sumps.size(), 3);
    EXPECT_EQ(net.Sumps[2].AutoFlag, 1);
    EXPECT_NEAR(net.Sumps[2].X, 10000, 1e-9);
    // The name is copied because net refers to the shared network, which a later collection fills
    // again.
    const QString automatic = net.SumpNames[2];
    RecalculateAllSumps();
    EXPECT_EQ(read(automatic).SumpNo, -1);
    // The connection sump gets 2 although the automatic point lies before it: a point numbered -1
    // does not use up a number.
    EXPECT_EQ(read(conn).SumpNo, 2);
    // The second collection finds the point and makes no other.
    ASSERT_TRUE(CollectSewerNetwork());
    EXPECT_EQ(CurrentNetwork().Sumps.size(), 3);
}

TEST_F(SumpNetwork, OnlyMainSewerPipesMakeTheNetwork)
{
    const QString a = sump(0, 0, 0, 1000);
    EXPECT_FALSE(CollectSewerNetwork()) << "sumps without pipes";
    pipe(0, 0, 5000, 0, 1, 1, 0, 310);
    EXPECT_FALSE(CollectSewerNetwork()) << "branch pipes are not part of it";
    // With only a branch pipe the collection fails, and the recomputation must then leave the
    // sump's record untouched to the byte.
    const QString before = records()[a];
    RecalculateAllSumps();
    EXPECT_EQ(records()[a], before);
}

TEST_F(SumpNetwork, SewageAndRainNumberedApartOrTogether)
{
    auto& set = mdlWorkFile::Current().Sump;
    // Two separate routes lie 5000 apart, one sewage and one rain. With OneSequence off each
    // counts 1, 2; with it on the rain route continues with 3, 4.
    for (int together = 0; together < 2; ++together) {
        mdlZsh::DeleteAllElements(doc);
        set.OneSequence = together;
        const QString a = sump(0, 0, 0, 1000);
        const QString b = sump(10000, 0, 2, 1200);
        pipe(0, 0, 10000, 0, 1);
        const QString c = sump(0, 5000, 0, 1000, 0, {}, 1);
        const QString d = sump(10000, 5000, 2, 1200, 0, {}, 1);
        pipe(0, 5000, 10000, 5000, 2, 1, 1);
        RecalculateAllSumps();
        EXPECT_EQ(read(a).SumpNo, 1);
        EXPECT_EQ(read(b).SumpNo, 2);
        EXPECT_EQ(read(c).SumpNo, together ? 3 : 1);
        EXPECT_EQ(read(d).SumpNo, together ? 4 : 2);
    }
}

TEST_F(SumpNetwork, DropSumpsAndTheSumpBeforeTheConnection)
{
    // A D-4 sump: no fall after it, its drop instead; the pipe leaving it records the drop.
    QStringList s;
    s << sump(0, 0, 0, 1000) << sump(10000, 0, 1, 0, 0, QStringLiteral("D-4")) << sump(20000, 0, 1, 0)
      << sump(30000, 0, 2, 1600);
    PartRecord d4 = read(s[1]);
    // The drop height has to be in the record before the recomputation, since the sump helper does
    // not set it.
    d4.DropHeight2 = 200;
    short code = 400;
    ASSERT_TRUE(WritePartGroup(s[1], code, d4, pw));
    for (int i = 0; i < 3; ++i)
        pipe(i * 10000, 0, (i + 1) * 10000, 0, 1);
    RecalculateAllSumps();
    EXPECT_NEAR(read(s[1]).SumpDepth, 1100, 1e-6);
    // The depth is 1100 plus the drop of 200. The pipe leaving the D-4 sump adds no fall of its
    // own, otherwise this would be 1400.
    EXPECT_NEAR(read(s[2]).SumpDepth, 1300, 1e-6);
    EXPECT_EQ(read(s[1]).SumpWorkFlag, 4);
    PipeRecord out;
    short pc = 0;
    ASSERT_TRUE(ReadPipeGroup(read(s[1]).OutPipeGroup, pc, out, pw));
    EXPECT_EQ(out.DropSumpKind, 4);
    EXPECT_NEAR(out.DropHeight, 200, 1e-6);

    // With "1個前の桝" the sump before a shallow connection sump takes the difference.
    mdlZsh::DeleteAllElements(doc);
    // With this position the difference goes to the sump before the connection instead of the
    // connection sump itself.
    mdlWorkFile::Current().Sump.AdjustPos = 0;
    QStringList t;
    t << sump(0, 0, 0, 1000) << sump(10000, 0, 1, 0) << sump(20000, 0, 2, 1050);
    pipe(0, 0, 10000, 0, 1);
    pipe(10000, 0, 20000, 0, 1);
    RecalculateAllSumps();
    // Without adjustment the connection sump would come to 1200, but it was given 1050. The sump
    // before it takes the -150: 1100 - 150 = 950, and the last fall of 100 gives 1050.
    EXPECT_NEAR(read(t[1]).DropStep, -150, 1e-6);
    EXPECT_NEAR(read(t[2]).SumpDepth, 1050, 1e-6);
    const auto first = records();
    RecalculateAllSumps();
    EXPECT_EQ(records(), first);
}

TEST_F(SumpNetwork, ABranchStartingAtAnIntermediateSumpTakesItsDepthFromDownstream)
{
    const QStringList s = straightRoute();
    // The branch starts at an intermediate sump, so no origin supplies a depth. It is worked out
    // backwards from the junction: 1100 less a fall of 100 is 1000.
    const QString branchStart = sump(10000, 10000, 1, 0);
    pipe(10000, 10000, 10000, 0, 2);
    RecalculateAllSumps();
    EXPECT_NEAR(read(s[1]).SumpDepth, 1100, 1e-6) << "the junction keeps the main route's depth";
    EXPECT_NEAR(read(branchStart).SumpDepth, 1000, 1e-6);
    // The shared sump keeps the number the main route gave it; the branch sump takes the next.
    EXPECT_EQ(read(s[1]).SumpNo, 2);
    // The main route uses 1 to 6, the shared sump included, so the first free number is 7.
    EXPECT_EQ(read(branchStart).SumpNo, 7);
}

TEST_F(SumpNetwork, ADropSumpBeforeTheConnectionIsAdjustedOncePerRecomputation)
{
    mdlWorkFile::Current().Sump.AdjustPos = 0;
    QStringList s;
    s << sump(0, 0, 0, 1000) << sump(10000, 0, 1, 0, 0, QStringLiteral("D-1")) << sump(20000, 0, 2, 1300);
    PartRecord d1 = read(s[1]);
    d1.DropHeight2 = 50;
    short code = 400;
    ASSERT_TRUE(WritePartGroup(s[1], code, d1, pw));
    pipe(0, 0, 10000, 0, 1);
    pipe(10000, 0, 20000, 0, 1);
    RecalculateAllSumps();
    const PartRecord c = read(s[2]);
    // Only the sum is fixed: whatever depth the adjustment takes from the connection sump must
    // appear in ExtraDepth, so that both add up to the given 1300.
    EXPECT_GT(c.ExtraDepth, 0);
    EXPECT_NEAR(c.SumpDepth + c.ExtraDepth, 1300, 1e-6) << "the adjustment moves depth into the drop adjustment";
    EXPECT_EQ(c.SumpWorkFlag, 1) << "the drop-pipe kind of the D-1 before it";
    // An adjustment built on top of the previous one would change the depth at every run, which
    // the comparison of the two snapshots would show.
    const auto first = records();
    RecalculateAllSumps();
    EXPECT_EQ(records(), first) << "the next recomputation undoes the adjustment before making it again";
}

TEST_F(SumpNetwork, RouteZeroKeepsItsDepths)
{
    const QString a = sump(0, 0, 0, 1000);
    // The slope would give 1100 here, so an unchanged 777 shows that pipes on route 0 do not drive
    // depths.
    const QString b = sump(10000, 0, 1, 777);
    sump(20000, 0, 2, 1600);
    pipe(0, 0, 10000, 0, 0);
    pipe(10000, 0, 20000, 0, 0);
    RecalculateAllSumps();
    EXPECT_EQ(read(b).SumpDepth, 777);
}

TEST_F(SumpNetwork, AutomaticPointsGoWhenNoOtherPipeEndsThere)
{
    sump(0, 0, 0, 1000);
    const QString p1 = pipe(0, 0, 10000, 0, 1);
    ASSERT_TRUE(CollectSewerNetwork());
    ASSERT_EQ(CurrentNetwork().Sumps.size(), 2);
    // Only one sump was drawn, so index 1 is the automatic point made at the free end of the pipe.
    const QString automatic = CurrentNetwork().SumpNames[1];
    const QString p2 = pipe(10000, 0, 20000, 0, 1);
    // The pipe named in the call is left out when looking for others ending at the point. Here p2
    // still ends there, so the point stays; once p2 is deleted, p1 alone does not hold it.
    ASSERT_TRUE(DeleteFlaggedSumpsAt(pw, 10000, 0, p1));
    EXPECT_EQ(doc->ElementsOfGroup(automatic).Count(), 2) << "another pipe still ends there";
    ASSERT_TRUE(mdlZsh::DeleteGroupWithRecord(doc, p2, true));
    ASSERT_TRUE(DeleteFlaggedSumpsAt(pw, 10000, 0, p1));
    EXPECT_EQ(doc->ElementsOfGroup(automatic).Count(), 0);

    int serial = 0;
    ASSERT_TRUE(NextSumpSerial(pw, serial));
    ASSERT_TRUE(NextSumpSerial(pw, serial));
    // In this new drawing the second call gives 2, so each call moves the serial on by one.
    EXPECT_EQ(serial, 2);
}

TEST_F(SumpNetwork, ANumberingThatStopsPartWaySaysSo)
{
    straightRoute();
    ASSERT_TRUE(CollectSewerNetwork());
    // A pipe gone between the collection and the numbering cannot take its number.
    ASSERT_TRUE(mdlZsh::DeleteGroupWithRecord(doc, CurrentNetwork().Pipes[2].GroupName, true));
    EXPECT_FALSE(NumberSumpsAndPipes());
    bool told = false;
    // Only the opening of the message is compared, so the text after it may vary.
    for (const psys::ShownMessage& m : script.shown())
        told = told || m.text.startsWith(QStringLiteral("桝番号の付け直しを途中で終了しました。"));
    EXPECT_TRUE(told);
}

TEST_F(SumpNetwork, AConnectionSumpServingBothKindsNumbersThemTogether)
{
    // The connection sump is the end of a sewage route and of a rain route. OneSequence is off,
    // yet the shared sump joins both into one count, and the rain origin gets 3.
    const QString a = sump(0, 0, 0, 1000);
    const QString conn = sump(10000, 0, 2, 1200);
    pipe(0, 0, 10000, 0, 1);
    const QString rain = sump(10000, 10000, 0, 1000, 0, {}, 1);
    pipe(10000, 10000, 10000, 0, 2, 1, 1);
    RecalculateAllSumps();
    EXPECT_EQ(read(a).SumpNo, 1);
    EXPECT_EQ(read(conn).SumpNo, 2);
    EXPECT_EQ(read(rain).SumpNo, 3) << "one sweep: the rain route does not start again at 1";
}

TEST(SumpNumbers, FormatAndParse)
{
    // Letters count without a zero digit: 26 is Z, 27 is AA and 53 is 2 * 26 + 1, so BA. Two
    // letters end at 26 * 26 + 26 = 702, and 703 gives an empty text. The kana styles repeat after
    // 46 characters, so 47 is a doubled first one. Style 0 writes negative numbers plainly, the
    // letter style leaves them empty.
    struct F {
        short style;
        int n;
        const char* text;
    } formats[] = {{1, 26, "Z"},  {1, 27, "AA"}, {1, 52, "AZ"}, {1, 53, "BA"}, {1, 702, "ZZ"}, {1, 703, ""},
                   {2, 27, "aa"}, {1, 0, "0"},   {1, -3, ""},   {0, -3, "-3"}, {3, 1, "ア"},   {4, 47, "ああ"},
                   {5, 1, ""}};
    for (const F& f : formats)
        EXPECT_EQ(FormatSumpNumber(f.style, f.n), QString::fromUtf8(f.text)) << f.style << " " << f.n;
    // Parsing is more lenient than formatting: letters may be in either case, each kana style
    // accepts the other's script, and digits are read in a letter style. Three letters, text that
    // is no number in style 0 or an unknown style give -1.
    struct P {
        short style;
        const char* text;
        short n;
    } parses[] = {{1, "ab", 28}, {3, "あ", 1}, {4, "ア", 1}, {1, "ABC", -1}, {2, "12", 12}, {0, "x", -1}, {7, "1", -1}};
    for (const P& p : parses)
        EXPECT_EQ(ParseSumpNumber(p.style, QString::fromUtf8(p.text)), p.n) << p.text;
    QString t = QStringLiteral("副管");
    short i = 0;
    // The first argument sets the direction: 0 turns the text into an index, 1 turns the index
    // into a text. Index 8 has no text, so the string is emptied and does not keep its old value.
    EXPECT_EQ(GetSumpKindIndex(0, t, i), 7);
    i = 8;
    GetSumpKindIndex(1, t, i);
    EXPECT_TRUE(t.isEmpty());
}

TEST(SumpNumbers, RoundingByTheDepthSettings)
{
    // This case has no fixture to restore the settings, so it saves them and writes them back
    // itself.
    const auto saved = mdlWorkFile::Current();
    auto& n = mdlWorkFile::Current().Notation[1];
    // Method 0 rounds up, 1 half up and 2 down. Reverse moves the result one step the other way:
    // 1234 in steps of 10 goes up to 1240 and back to 1230. With unit 0 the step is 1, so 1233.05
    // goes to 1234 and back to 1233. Metres with two decimals also have a step of 10 mm.
    struct R {
        int unit, method, decimals;
        bool reverse;
        double in, out;
    } rows[] = {
        {1, 0, 0, false, 1234, 1240}, {1, 0, 0, true, 1234, 1230}, {1, 2, 0, false, 1234, 1230},
        {1, 2, 0, true, 1234, 1240},  {0, 1, 0, false, 1234.5, 1235},
        // The upstream correction is one step of the unit in use, not a fixed 10 mm.
        {0, 0, 0, true, 1233.05, 1233}, {2, 1, 2, false, 1234, 1230},
    };
    for (const R& r : rows) {
        n.set2(1, r.unit);
        n.set2(2, r.method);
        n.set2(4, r.decimals);
        n.set2(47, 0);
        // Slot 50 would keep values in mm, so it is cleared to let the unit under test take
        // effect.
        n.set2(50, 0);
        double v = r.in;
        RoundSumpLevels(v, r.reverse);
        EXPECT_NEAR(v, r.out, 1e-9) << r.unit << " " << r.method << " " << r.reverse << " " << r.in;
    }
    mdlWorkFile::Current() = saved;
}

TEST(SumpNumbers, LinksAndTraces)
{
    // Three pipes lie in one line at 0-10, 10-20 and 20-30. The last belongs to another route, so
    // the touch at 20 must not link.
    QVector<PipeLink> e(3);
    auto set = [&](int i, double x1, double x2, short route) {
        e[i].X1 = x1, e[i].X2 = x2, e[i].RouteNo = route;
        e[i].GroupName = QString::number(i);
    };
    set(0, 0, 10, 1);
    set(1, 10, 20, 1);
    set(2, 20, 30, 2);
    LinkSewerPipeEnds(3, e);
    // Reversed within the route: entry 0 is now the pipe 10-20.
    EXPECT_EQ(e[0].GroupName, "1");
    EXPECT_EQ(e[0].StartLink, 2);   // its start meets the end of entry 1
    // A link holds the other entry's index plus one, positive when it meets that pipe's end and
    // negative when it meets its start. So 2 is the end of entry 1, and -1 is the start of entry
    // 0.
    EXPECT_EQ(e[1].EndLink, -1);
    EXPECT_EQ(e[2].StartLink, kOpenEnd) << "only another route's pipe touches it";
    int n = 0;
    QVector<int> ends;
    ListRunEndPipes(3, e, n, ends);
    // Each pipe has an end without a link inside its own route: entry 0 at 20, entry 1 at 0 and
    // entry 2 at both ends.
    EXPECT_EQ(ends, (QVector<int>{0, 1, 2}));
    int pc = 0, ptc = 0;
    QVector<int> pipes;
    QVector<double> xs, ys;
    ASSERT_TRUE(TraceSewerRun(3, e, 1, pc, pipes, ptc, xs, ys));
    EXPECT_EQ(pipes, (QVector<int>{1, 0}));
    // Two pipes give three points, because the shared point at 10 is listed once. The trace stops
    // at 20, where the other route begins.
    EXPECT_EQ(xs, (QVector<double>{0, 10, 20}));

    // A chain whose links lead back into itself ends.
    QVector<PipeLink> ring(2);
    // Entry 0 leads on to entry 1, and both links of entry 1 lead back to entry 0, so no open end
    // stops the walk. It must not count more pipes than there are.
    ring[0].StartLink = 0, ring[0].EndLink = 2;
    ring[1].StartLink = 1, ring[1].EndLink = 1;
    ASSERT_TRUE(TraceSewerRun(2, ring, 0, pc, pipes, ptc, xs, ys));
    EXPECT_LE(pc, 2);
}

TEST_F(SumpNetwork, LevelTexts)
{
    auto& n = mdlWorkFile::Current().Notation[1];
    n.set2(50, 0);
    PartRecord s;
    // The invert lies 10000 - 8500 = 1500 below ground. With the mud depth of 150 the incoming
    // depth reads 1650, and the drop of 30 makes the outgoing one 1680.
    s.InvertIn = 8500;
    s.DropStep = s.DropStep2 = 30;
    s.MudDepth = 150;
    BuildSumpLevelTexts(s, false);
    // A reference to the shared texts: each later build shows through t without fetching them
    // again.
    const auto& t = SumpLevelTexts();
    EXPECT_EQ(t[TxtDepthIn], "1650");
    EXPECT_EQ(t[TxtDepthOut], "1680");
    EXPECT_EQ(t[TxtStep], "30");
    EXPECT_EQ(t[TxtDropSumpDrop], "") << "not a drop sump";
    n.set2(23, 1);   // 桝深=管底
    BuildSumpLevelTexts(s, true);
    // Measured to the invert, the mud depth no longer counts, so 1650 becomes 1500 and 1680
    // becomes 1530.
    EXPECT_EQ(t[TxtDepthIn], "1500");
    EXPECT_EQ(t[TxtDepthOut], "1530");
    EXPECT_EQ(t[TxtDrop], "30");

    // The label placeholders of a sump read the same texts.
    mdlParamSetLabel::LabelRequest req;
    req.TypeCode = 400;
    // The request holds a pointer to the sump, which therefore has to outlive the expansion.
    req.Part = &s;
    EXPECT_EQ(mdlParamSetLabel::ExpandLabelTemplate(QStringLiteral(u"$(入側桝深)/$(出側桝深)"), req), "1500/1530");

    // Ground texts are left out of labels when not shown; the dialog still has them.
    n.set2(17, 3);
    BuildSumpLevelTexts(s, true);
    EXPECT_TRUE(t[TxtGround].isEmpty());
    BuildSumpLevelTexts(s, false);
    EXPECT_FALSE(t[TxtGround].isEmpty());
    // Depth unit m, half up, 2 decimals.
    n.set2(1, 2);
    n.set2(2, 1);
    n.set2(4, 2);
    s.MudDepth = 1234;
    BuildSumpLevelTexts(s, true);
    // 1234 mm is 1.234 m, which two decimals shorten to 1.23.
    EXPECT_EQ(t[TxtMud], "1.23");
}

}  // namespace
