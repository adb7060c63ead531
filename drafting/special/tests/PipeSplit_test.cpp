/*
 * Checks the cutting of pipes at a point and the rejoining of pipes at a rounded corner, for water
 * and sewer work. The tests draw pipes, call the function at one point, and then judge by group
 * names: a cut pipe's old group is gone and new groups of the same code hold the pieces. A point
 * where nothing can be cut is still a success, so the return value alone does not tell whether the
 * drawing changed. The sewer tests also change the program's work settings and put them back.
 */
#include "special/mdlSelmPipeSplit.h"
#include "settings/mdlWorkFile.h"
#include "special/tests/SpecialDrawing.h"

#include <gtest/gtest.h>

using namespace mdlSelmPipeSplit;

namespace {

struct PipeSplit : SpecialDrawing {
    mdlSelmPipe::PipeRecord rec(const QString& g)
    {
        short code = 0;
        mdlSelmPipe::PipeRecord r;
        EXPECT_TRUE(mdlSelmPipe::ReadPipeGroup(g, code, r, pw));
        return r;
    }
};

TEST_F(PipeSplit, MidpointCutsTheStraightPipeInTwoWithItsAttributes)
{
    const QString old = pipe(0, 0, 1000, 0, 100, 0.6);
    ASSERT_TRUE(SplitWaterPipesAt(pw, 400, 0));
    EXPECT_FALSE(exists(old));
    const QStringList now = groupsOfCode(100);
    ASSERT_EQ(now.size(), 2);
    std::vector<double> lengths;
    for (const QString& g : now) {
        // The order in which the two halves come back is not relied on; the one starting at x = 0
        // is taken as the first.
        const auto r = rec(g);
        EXPECT_EQ(r.PipeName, QStringLiteral("VP"));
        EXPECT_DOUBLE_EQ(r.PipeHeight, 0.6);
        EXPECT_EQ(r.DispLengthSet, 1);
        const bool first = r.StartX == 0;
        EXPECT_DOUBLE_EQ(first ? r.EndX : r.StartX, 400);
        EXPECT_DOUBLE_EQ(first ? r.StartX : r.EndX, first ? 0 : 1000);
        lengths.push_back(mdlSelmPipe::PipeGeometryLength(100, r));
    }
    EXPECT_DOUBLE_EQ(lengths[0] + lengths[1], 1000);
    // The halves are 400 and 600. Together with the sum of 1000, unequal lengths rule out a cut at
    // the middle of the pipe.
    EXPECT_NE(lengths[0], lengths[1]);
}

TEST_F(PipeSplit, PointsNearAnEndOffTheAxisOrOnAnArcSplitNothing)
{
    struct Case { const char* what; double x, y; };
    // The first two points lie on the axis but only 0.05 from an end, and the third lies inside
    // the length but 0.3 off it. They cover the two separate reasons for leaving a pipe whole.
    for (const Case c : {Case{"0.05 from the end", 999.95, 0}, Case{"0.05 from the start", 0.05, 0},
                         Case{"0.3 off the axis", 500, 0.3}}) {
        const QString g = pipe(0, 0, 1000, 0);
        ASSERT_TRUE(SplitWaterPipesAt(pw, c.x, c.y)) << c.what;
        EXPECT_TRUE(exists(g)) << c.what;
        EXPECT_EQ(groupsOfCode(100), QStringList{g}) << c.what;
        // The pipe is removed before the next case, since the check above expects exactly one
        // code-100 group.
        mdlZsh::DeleteGroupWithRecord(doc, g, true);
    }
    mdlSelmPipe::PipeRecord a;
    a.AxisType = 4;
    a.StartX = 500, a.StartY = 0, a.EndX = 0, a.EndY = 500;
    a.CenterX = 0, a.CenterY = 0, a.Radius = 500, a.StartAngle = 0, a.EndAngle = 90;
    a.PipeName = QStringLiteral("HIVP");
    a.Diameter = 20;
    const QString arc = pipeOf(a, 110);
    // The point at 45 degrees on the arc, about (353.55, 353.55), lies on the pipe and far from
    // both ends, so only its being an arc can prevent the cut.
    const double h = 500 / std::sqrt(2.0);
    ASSERT_TRUE(SplitWaterPipesAt(pw, h, h));
    EXPECT_EQ(groupsOfCode(110), QStringList{arc});
}

TEST_F(PipeSplit, StraightPipeThroughARoundedCornerEndJoinsTheCornerAgain)
{
    // Legs along y = 0 and x = 1000, the corner rounded with radius 200.
    const QString first = pipe(0, 0, 800, 0);
    mdlSelmPipe::PipeRecord a;
    a.AxisType = 4;
    a.StartX = 800, a.StartY = 0, a.EndX = 1000, a.EndY = 200;
    // The angles must agree with the points: from the centre (800, 200), 270 degrees at radius 200
    // gives (800, 0) and 0 degrees gives (1000, 200).
    a.CenterX = 800, a.CenterY = 200, a.Radius = 200, a.StartAngle = 270, a.EndAngle = 0;
    a.PipeName = QStringLiteral("HIVP");
    a.Diameter = 20;
    const QString arc = pipeOf(a, 110);
    const QString second = pipe(1000, 200, 1000, 1000);
    // This pipe starts at the arc's first end and runs on along y = 0, through (1000, 0) where the
    // two legs would meet without the rounding.
    const QString extra = pipe(800, 0, 1500, 0);
    ASSERT_TRUE(ReconnectWaterPipesAt(pw, 800, 0));
    EXPECT_FALSE(exists(arc));
    EXPECT_TRUE(groupsOfCode(110).isEmpty());
    const QStringList now = groupsOfCode(100);
    // The arc is replaced by the sharp corner (1000, 0). There are still three straight pipes, and
    // all of them now have an end at that corner.
    ASSERT_EQ(now.size(), 3);
    int atCorner = 0;
    for (const QString& g : now) {
        const auto r = rec(g);
        atCorner += (r.StartX == 1000 && r.StartY == 0) || (r.EndX == 1000 && r.EndY == 0);
    }
    EXPECT_EQ(atCorner, 3);
    (void)first, (void)second, (void)extra;
}

TEST_F(PipeSplit, ThreeStraightPipesAtTheArcEndAreLeftAlone)
{
    pipe(0, 0, 800, 0);
    pipe(800, 0, 1500, 0);
    // A third straight pipe at (800, 0) is the difference from the test before. With it the arc
    // has to stay, and the four straight pipes remain four.
    pipe(800, 0, 800, -500);
    mdlSelmPipe::PipeRecord a;
    a.AxisType = 4;
    a.StartX = 800, a.StartY = 0, a.EndX = 1000, a.EndY = 200;
    a.CenterX = 800, a.CenterY = 200, a.Radius = 200, a.StartAngle = 270, a.EndAngle = 0;
    a.PipeName = QStringLiteral("HIVP");
    const QString arc = pipeOf(a, 110);
    pipe(1000, 200, 1000, 1000);
    ASSERT_TRUE(ReconnectWaterPipesAt(pw, 800, 0));
    EXPECT_TRUE(exists(arc));
    EXPECT_EQ(groupsOfCode(100).size(), 4);
}

}  // namespace

namespace {

// Sewer work: a code-300 main run through (400, 0) and a branch ending on it there.
struct SewerSplit : PipeSplit {
    mdlWorkFile::WorkRecord saved;
    void SetUp() override
    {
        PipeSplit::SetUp();
        mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
        // The sewer settings are copied before a test adds style entries, and TearDown writes the
        // copy back so that the entries do not reach later tests.
        saved = mdlWorkFile::Current().Work[1];
    }
    void TearDown() override
    {
        mdlWorkFile::Current().Work[1] = saved;
        PipeSplit::TearDown();
    }
    // An individual style entry for the pipe name whose eighteenth value is the mark.
    void styleBranches(const QString& name, int mark)
    {
        mdlWorkFile::DrawAttrRecord e;
        e.Name = name;
        e.Flags[8] = mark;
        mdlWorkFile::Current().Work[1].UniqPipe.push_front(e);
    }
};

TEST_F(SewerSplit, MainRunIsCutUnlessOnlyMarkedBranchesEndThere)
{
    // A code-320 branch with the mark leaves the main run whole and turns endCheck off. Without
    // the mark, or with the mark on a code-300 pipe, the run is cut. At 999.9 the point is too
    // near the end to cut, and endCheck stays on.
    struct Case { short branchCode; int mark; double x; bool cut; bool endCheck; };
    for (const Case c : {Case{320, 1, 400, false, false}, Case{320, 0, 400, true, true}, Case{300, 1, 400, true, true},
                         Case{320, 1, 999.9, false, true}}) {
        for (int code : {300, 320})
            for (const QString& g : groupsOfCode(code))
                mdlZsh::DeleteGroupElements(g, true, true, doc);
        // Starting again from the saved settings drops the style entry of the previous case, so
        // just one mark is in force for the branch name.
        mdlWorkFile::Current().Work[1] = saved;
        styleBranches(QStringLiteral("支管"), c.mark);
        const QString main = pipe(0, 0, 1000, 0, 300, 0, QStringLiteral("VU"));
        pipe(c.x, 0, c.x, 500, c.branchCode, 0, QStringLiteral("支管"));
        bool endCheck = true;
        ASSERT_TRUE(SplitSewerPipesAt(pw, c.x, 0, 0, 0, endCheck));
        EXPECT_EQ(endCheck, c.endCheck) << c.branchCode << " " << c.mark << " " << c.x;
        EXPECT_EQ(exists(main), !c.cut) << c.branchCode << " " << c.mark << " " << c.x;
        if (c.cut) {
            std::vector<double> lengths;
            for (const QString& g : groupsOfCode(300)) {
                const auto r = rec(g);
                // When the branch itself has code 300 it is listed here too. Its upright line from
                // (400, 0) to (400, 500) fails this test, so only the pieces of the main run are
                // measured.
                if (std::abs(r.StartY) < 1e-9 && std::abs(r.EndY) < 1e-9)
                    lengths.push_back(std::abs(r.EndX - r.StartX));
            }
            std::sort(lengths.begin(), lengths.end());
            EXPECT_EQ(lengths, (std::vector<double>{400, 600})) << c.branchCode << " " << c.mark;
        }
    }
}

}  // namespace
