/*
 * Checks how pipes are joined into runs, measured, ordered and turned into label text. The plain
 * tests pass records built by line() straight to the list and grouping functions, while the
 * DrawnRuns tests draw pipes in a document first. The pipe length list is shared by the whole
 * program: AddPipeLengthRecord fills it and BuildPipeLengthLabel reads it later. A test therefore
 * resets the list before filling it, or pipes from an earlier test would turn up in its labels.
 */
#include "app/tests/StartedProgram.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlManageFileIO.h"
#include "settings/mdlSystemPath.h"
#include "special/mdlSelmPart.h"
#include "special/mdlSelmPipe.h"
#include "special/mdlZshHeader.h"

#include <gtest/gtest.h>

using namespace mdlSelmPipe;
using namespace mdlZshHeader;

namespace {

// A negative setLength leaves the displayed length unset, so the length has to come from the
// geometry; 0 already counts as a set length.
PipeRecord line(double x1, double y1, double x2, double y2, double setLength = -1)
{
    PipeRecord r;
    r.AxisType = 2;
    r.StartX = x1, r.StartY = y1, r.EndX = x2, r.EndY = y2;
    r.PipeName = QStringLiteral("HIVP");
    r.Diameter = 20;
    if (setLength >= 0)
        r.DispLength = setLength, r.DispLengthSet = 1;
    return r;
}

TEST(PipeRuns, TheListGrowsPastItsFirstHundred)
{
    ResetPipeLengthList();
    // An empty list already holds 101 slots, so the size of Names and Records says nothing about
    // how many pipes are stored; only Count does.
    EXPECT_EQ(PipeLengths().Names.size(), 101);
    for (int i = 0; i < 100; ++i)
        AddPipeLengthRecord(QString::number(i), line(0, 0, 1, 0), {}, 0, 0, 1, 0);
    EXPECT_EQ(PipeLengths().Names.size(), 101);
    // The 101st pipe raises the size from 101 to 111, a step of ten, while Count becomes 101. Its
    // record sits at index 100.
    AddPipeLengthRecord(QStringLiteral("100"), line(0, 0, 1, 0), {}, 5, 6, 7, 8);
    EXPECT_EQ(PipeLengths().Names.size(), 111);
    EXPECT_EQ(PipeLengths().Records.size(), 111);
    EXPECT_EQ(PipeLengths().Count, 101);
    EXPECT_EQ(PipeLengths().Records[100].EndY, 8) << "the points given replace the pipe's ends";
    ResetPipeLengthList();
    EXPECT_EQ(PipeLengths().Count, 0);
}

TEST(PipeRuns, ChainsBecomeOneRunLabelledOnItsLongestStraightPipe)
{
    // A quarter circle about (3000, 1000) from (3000, 0) to (4000, 1000). Its length is 1000 times
    // pi / 2, about 1570.8, and no Radius is given here, so the points have to be enough to work
    // it out.
    PipeRecord arc;
    arc.AxisType = 4;
    arc.CenterX = 3000, arc.CenterY = 1000;
    arc.StartX = 3000, arc.StartY = 0, arc.EndX = 4000, arc.EndY = 1000;
    arc.PipeName = QStringLiteral("HIVP");
    arc.Diameter = 20;
    // Set lengths count over drawn ones; the arc is long but never carries the label.
    const QVector<PipeRecord> recs{line(0, 0, 1000, 0, 1100), line(1000, 0, 3000, 0, 2000), arc,
                                   line(4000, 1000, 4000, 1500, 500)};
    const QStringList names{"a", "b", "c", "d"};
    QVector<PipeRecord> runs;
    QStringList runNames;
    QVector<double> lengths;
    int n = 0;
    ASSERT_TRUE(GroupPipeRuns(recs, names, 4, {}, {}, 0, runs, runNames, lengths, n, nullptr));
    ASSERT_EQ(n, 1);
    // Pipe b, at 2000, beats a at 1100 and d at 500. The run's length is 1100 + 2000 + 1570.8 +
    // 500, about 5170.8, which uses the 1100 set for a and not its drawn 1000.
    EXPECT_EQ(runNames[0], "b");
    EXPECT_NEAR(lengths[0], 1100 + 2000 + PipeRecordLength(arc) + 500, 1e-6);
    EXPECT_NEAR(PipeRecordLength(arc), 3.141592654 * 500, 0.01);

    // Another size breaks the chain on both sides of the odd pipe.
    QVector<PipeRecord> mixed = recs;
    mixed[1].Diameter = 25;
    ASSERT_TRUE(GroupPipeRuns(mixed, names, 4, {}, {}, 0, runs, runNames, lengths, n, nullptr));
    // a stands alone, b stands alone with its size of 25, and c and d still join, which makes
    // three runs.
    EXPECT_EQ(n, 3);
    EXPECT_FALSE(GroupPipeRuns({}, {}, 0, {}, {}, 0, runs, runNames, lengths, n, nullptr));

    double x = 0, y = 0;
    // The result names the end that was found: 1 when the point given is the start and x, y
    // receive the end, 0 for the reverse.
    EXPECT_EQ(OtherPipeEnd(recs[0], 0, 0, x, y), 1);
    EXPECT_EQ(x, 1000);
    EXPECT_EQ(OtherPipeEnd(recs[0], 1000, 0, x, y), 0);
    EXPECT_EQ(x, 0);
}

struct DrawnRuns : StartedDrawing {
    QString pipe(double x1, double y1, double x2, double y2)
    {
        PipeRecord r = line(x1, y1, x2, y2);
        QString g;
        int count = 0;
        std::vector<int> elms;
        // Creating comes first because it yields the group name under which the record is then
        // written.
        EXPECT_TRUE(CreatePipeElement(r, 100, pw, g, count, elms));
        EXPECT_TRUE(WritePipeGroup(g, 100, r, pw));
        return g;
    }
    PipeRecord read(const QString& g)
    {
        short code = 0;
        PipeRecord r;
        EXPECT_TRUE(ReadPipeGroup(g, code, r, pw));
        return r;
    }
};

TEST_F(DrawnRuns, AWalkStopsWhereABranchLeavesTheLine)
{
    const QString a = pipe(0, 0, 1000, 0);
    const QString b = pipe(1000, 0, 2000, 0);
    pipe(2000, 0, 3000, 0);
    pipe(1000, 0, 1000, 800);
    QVector<PipeRecord> recs;
    QStringList names;
    int count = 0;
    // Three pipes meet at (1000, 0), so the walk from a cannot go on past its own end.
    CollectPipeRun(read(a), a, 100, recs, names, count, false, false, pw);
    EXPECT_EQ(count, 1);
    // The second walk appends to the same lists and count, so these have to be handed on unchanged
    // between the two calls.
    CollectPipeRun(read(b), b, 100, recs, names, count, false, false, pw);
    EXPECT_EQ(count, 2);

    // The rows leave the caller's list empty.
    QVector<PipeRecord> runs;
    QStringList runNames, risers;
    QVector<double> lengths;
    int runCount = 0, riserCount = 0;
    ASSERT_TRUE(CollectPipeLengthRows(recs, names, count, runs, runNames, lengths, runCount, riserCount, risers, pw));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(names.isEmpty());
    ASSERT_EQ(runCount, 1);
    // The 2000 is a and b at 1000 apiece; neither the third pipe nor the 800 branch is counted in.
    EXPECT_NEAR(lengths[0], 2000, 1e-6);
}

TEST_F(DrawnRuns, LabelOrderByPosition)
{
    const QString low = pipe(0, 0, 100, 0);
    const QString lowRight = pipe(500, 0, 600, 0);
    const QString high = pipe(0, 1000, 100, 1000);
    std::vector<int> nos;
    // The groups go in with the high one first, so the expected order cannot simply be the order
    // of input.
    for (const QString& g : {high, low, lowRight}) {
        const PwElements m = doc->ElementsOfGroup(g);
        for (int i = 0; i < m.Count(); ++i)
            nos.push_back(m.Item(i).ElmNo());
    }
    const PwElements picked(doc, nos);
    int count = 0;
    QVector<int> order;
    ASSERT_TRUE(OrderSpecialElements(picked, 0, 0, count, order, pw, -1, 10, 10));
    // All members of the three groups were passed in, yet the result has one element number for
    // each group.
    ASSERT_EQ(count, 3);
    auto nameOf = [&](int elm) { return doc->ElementByNo(elm).GetGroupData(); };
    EXPECT_EQ(nameOf(order[0]), lowRight) << "bottom row first, right to left";
    EXPECT_EQ(nameOf(order[1]), low);
    EXPECT_EQ(nameOf(order[2]), high);
}

TEST_F(DrawnRuns, PipeLengthBlocksListThePipesAtThePart)
{
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
    mdlManageFileIO::ClearPartInfoCache();
    mdlSelmPart::PartRecord p;
    p.PartName = p.IdentName = QStringLiteral("汚水桝");
    p.SumpDiameter = 300;
    short code = 400;
    QString sump;
    int count = 0;
    std::vector<int> elms;
    ASSERT_TRUE(mdlSelmPart::CreatePartElement(p, code, 0, 0, pw, sump, count, elms));
    ASSERT_TRUE(mdlSelmPart::WritePartGroup(sump, code, p, pw));
    // Labels are built from this shared list and not from drawn pipes, so it must hold just the
    // three pipes added below.
    ResetPipeLengthList();
    const struct {
        const char* name;
        double dia, x, y;
    } pipes[] = {{"A50", 50, 1000, 0}, {"B20", 20, 0, 1000}, {"C30", 30, -1000, 0}};
    // The three pipes start at (0, 0), where the sump stands, which is what ties them to its
    // label. They are added with bores 50, 20, 30, so neither the order of adding nor its reverse
    // gives the sorted text.
    for (const auto& q : pipes) {
        PipeRecord r = line(0, 0, q.x, q.y);
        r.PipeName = QString::fromUtf8(q.name);
        r.Diameter = q.dia;
        AddPipeLengthRecord(r.PipeName, r, {}, 0, 0, q.x, q.y);
    }
    const QString block = QStringLiteral(u"$(配管延長表示｢^)口径昇順;$(表示名)$(｣)");
    // Four equal blocks for three pipes: the blocks take the pipes in ascending bore, 20, 30, 50,
    // and the fourth has none left. The text around the blocks, slashes included, stays.
    QString t = QStringLiteral("x") + block + "/" + block + "/" + block + "/" + block + QStringLiteral("end");
    BuildPipeLengthLabel(pw, sump, 200, QString(), t);
    EXPECT_EQ(t, "xB20/C30/A50/end") << "blocks past the last pipe vanish";

    // A sump labels one pipe at its marker, the last one found there.
    QString s = QStringLiteral(u"$(配管延長表示｢^)2;$(表示名)$(｣)");
    BuildPipeLengthLabel(pw, sump, 400, QString(), s);
    EXPECT_EQ(s, "C30");
    // A ring of pipes from the part and back ends where the walk meets the run again.
    ResetPipeLengthList();
    // The third pipe leads back to (0, 0), so a walk without a check for pipes already taken would
    // go round for ever.
    const double ring[][4] = {{0, 0, 1000, 0}, {1000, 0, 1000, 1000}, {1000, 1000, 0, 0}};
    for (const auto& q : ring) {
        PipeRecord r = line(q[0], q[1], q[2], q[3]);
        AddPipeLengthRecord(QStringLiteral("R%1").arg(q[2]), r, {}, q[0], q[1], q[2], q[3]);
    }
    QString r = QStringLiteral(u"$(配管延長表示｢^)口径降順;[$(表示名)]$(｣)");
    BuildPipeLengthLabel(pw, sump, 200, QString(), r);
    // One bracket pair means the three pipes were joined into one run. The text is the PipeName
    // from the record, not the R name under which the pipe was listed.
    EXPECT_EQ(r, "[HIVP]");

    QString plain = QStringLiteral("φ$(口径)");
    // Text without a length block has to come back untouched, even though it holds another $( )
    // field.
    BuildPipeLengthLabel(pw, sump, 400, QString(), plain);
    EXPECT_EQ(plain, "φ$(口径)");
    // The work mode is shared by the whole program, so it goes back to water for the tests that
    // follow.
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkWater);
}

}  // namespace
