/*
 * Checks how a hatch is broken up into outline polylines and pattern lines. Each test makes the
 * same holed square through hatch(), notes the last element number, calls HatchDecomp, and then
 * looks only at elements with higher numbers through linesAfter() and polysAfter(). The expected
 * coordinates are worked out by hand from the small patterns that SetUp() writes.
 */
#include "plotweaver/PwDocument.h"
#include "PwTestUtil.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

namespace {

using pw::Elm;

// A 10 x 10 hatch with a 2 x 2 hole in the middle, patterns from a file of our own.
class DecomposeHatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("HATCH.INI"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // As the tests use them, a line gives its angle, its origin x and y, a value that is zero
        // throughout, and the spacing; dash lengths follow, with gaps negative. The file is
        // complete once f closes at the end of SetUp().
        f.write("[GRID]\nLine1=0,0,0,0,2\nLine2=90,0,0,0,2\n"
                "[DASH]\nLine1=0,0,0,0,2,1,-1\n"
                "[DENSE]\nLine1=0,0,0,0,0.00001\n");
    }
    // The pattern starts from (1, 1), so its lines pass through that point and not through the
    // square's corner. Colour, group and tag are set beforehand because linesAfter() expects every
    // line piece to inherit them.
    int hatch(const char* pattern, double scale)
    {
        pw.SetHatchInfo(file, QString::fromLatin1(pattern), 0, scale);
        pw.LineColor(4);
        pw.SetCurrentGroup(QStringLiteral("区画"));
        pw.SetCurrentTag(6);
        const int h = pw.AddHatchPoly(1, 1, 4, {0, 10, 10, 0}, {0, 0, 10, 10});
        return pw.EditHatchPoly(h, 4, {4, 6, 6, 4}, {4, 4, 6, 6});
    }
    // The line pieces made after number 'after', as (x1 y1 x2 y2) sorted for comparison.
    std::vector<std::vector<double>> linesAfter(int after)
    {
        std::vector<std::vector<double>> out;
        for (int n = after + 1; n <= pw.lastElmNo(); ++n) {
            const Elm* e = pw.elm(n);
            if (!e || e->type != pw::kLine)
                continue;
            EXPECT_EQ(e->attr.color, 4);
            EXPECT_EQ(e->attr.lineType, 0);
            EXPECT_EQ(e->group, QStringLiteral("区画"));
            EXPECT_EQ(e->tag, 6);
            std::vector<double> g = e->g;
            // Rounds to six decimals so that the cut points compare exactly, and adds 0.0 to turn
            // a negative zero into a plain one.
            for (double& v : g)
                v = std::round(v * 1e6) / 1e6 + 0.0;
            out.push_back(g);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    int polysAfter(int after)
    {
        int n = 0;
        for (int i = after + 1; i <= pw.lastElmNo(); ++i)
            n += pw.elm(i) && pw.elm(i)->type == pw::kPoly;
        return n;
    }
    QTemporaryDir dir;
    QString file;
    PwDocument pw;
};

TEST_F(DecomposeHatchTest, OutlineOnlyLeavesTheOutlineAndHoles)
{
    const int h = hatch("GRID", 1);
    const int last = pw.lastElmNo();
    ASSERT_TRUE(pw.HatchDecomp(h, true, false, 0, 0));
    EXPECT_TRUE(pw.IsDeleted(h));
    EXPECT_EQ(polysAfter(last), 2);
    EXPECT_TRUE(linesAfter(last).empty());
}

// Differs from the test before only in the second argument: true left just the outlines, false
// gives the lines as well.
TEST_F(DecomposeHatchTest, TheCallersFlagsGiveTheLinesToo)
{
    const int h = hatch("GRID", 1);
    const int last = pw.lastElmNo();
    ASSERT_TRUE(pw.HatchDecomp(h, false, false, 0, 0));
    EXPECT_EQ(polysAfter(last), 2);
    EXPECT_FALSE(linesAfter(last).empty());
}

TEST_F(DecomposeHatchTest, PatternLinesAreCutToTheAreaAroundTheHoleInOneStep)
{
    const int h = hatch("GRID", 1);
    // Begins a new undo step after the hatch was made, so the single Undo() below has to bring the
    // hatch back and remove all the pieces together.
    pw.BeginCmd();
    const QString before = pw.dump();
    const int last = pw.lastElmNo();
    ASSERT_TRUE(pw.HatchDecomp(h, false, true, 0, 0));
    EXPECT_EQ(polysAfter(last), 2);
    std::vector<std::vector<double>> want;
    // Spacing 2 from the origin at 1 gives lines at 1, 3, 5, 7 and 9. Four of them miss the hole,
    // which spans 4 to 6, and run the full width; the one at 5 is cut into 0 to 4 and 6 to 10, in
    // both directions.
    for (double c : {1, 3, 7, 9}) {
        want.push_back({0, c, 10, c});
        want.push_back({c, 0, c, 10});
    }
    for (auto w : std::vector<std::vector<double>>{{0, 5, 4, 5}, {6, 5, 10, 5}, {5, 0, 5, 4}, {5, 6, 5, 10}})
        want.push_back(w);
    const auto got = linesAfter(last);
    // A vertical family runs either way; compare each line with its ends in order.
    std::vector<std::vector<double>> norm;
    for (auto g : got) {
        if (std::make_pair(g[0], g[1]) > std::make_pair(g[2], g[3]))
            g = {g[2], g[3], g[0], g[1]};
        norm.push_back(g);
    }
    std::sort(norm.begin(), norm.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(norm, want);
    ASSERT_TRUE(pw.Undo());
    EXPECT_EQ(dumpDiff(pw.dump(), before), "");
}

TEST_F(DecomposeHatchTest, DashesKeepTheirPhaseFromTheFamilyOriginAndScaleWithTheHatch)
{
    const int h = hatch("DASH", 2);  // lines 4 apart through y = 1, dash 2 gap 2 from x = 1
    const int last = pw.lastElmNo();
    ASSERT_TRUE(pw.HatchDecomp(h, false, true, 0, 0));
    std::vector<std::vector<double>> want;
    // With a period of 4 from x = 1 the dashes are 1 to 3, 5 to 7 and 9 to 11, the last cut at the
    // edge, 10. On y = 5 the hole takes 5 to 6 away and leaves 6 to 7; the phase does not start
    // again after the hole.
    for (double y : {1, 9})
        for (auto x : std::vector<std::pair<double, double>>{{1, 3}, {5, 7}, {9, 10}})
            want.push_back({x.first, y, x.second, y});
    for (auto x : std::vector<std::pair<double, double>>{{1, 3}, {6, 7}, {9, 10}})
        want.push_back({x.first, 5, x.second, 5});
    std::sort(want.begin(), want.end());
    EXPECT_EQ(linesAfter(last), want);
}

TEST_F(DecomposeHatchTest, MissingPatternHatchesWithThePlainDiagonal)
{
    const int h = hatch("NONE", 1);
    const int last = pw.lastElmNo();
    ASSERT_TRUE(pw.HatchDecomp(h, false, true, 0, 0));
    const auto got = linesAfter(last);
    ASSERT_FALSE(got.empty());
    // A 45 degree line covers equal distances in x and y. The tolerance leaves room for the
    // rounding in linesAfter().
    for (const auto& g : got)
        EXPECT_NEAR(std::abs(g[2] - g[0]), std::abs(g[3] - g[1]), 1e-5);
}

// A spacing of 0.00001 over a height of 10 would need about a million lines. The refusal has to
// come without any change to the drawing, which the two dumps show. An element that is not a hatch
// is refused too.
TEST_F(DecomposeHatchTest, TooManyLinesAreRefusedAndLeaveTheHatch)
{
    const int h = hatch("DENSE", 1);
    const QString before = pw.dump();
    EXPECT_FALSE(pw.HatchDecomp(h, false, true, 0, 0));
    EXPECT_EQ(dumpDiff(pw.dump(), before), "");
    EXPECT_FALSE(pw.HatchDecomp(pw.AddLine(0, 0, 1, 1), false, true, 0, 0));
}

} // namespace
