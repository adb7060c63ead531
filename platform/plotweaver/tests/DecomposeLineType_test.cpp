/*
 * Exercises PwDocument::DecomposeLineType, which replaces an element drawn with a patterned line
 * type by separate plain pieces. The fixture defines a dash type and sets the current colour,
 * width, group, tag and line type before each test, so an element added by a test starts with
 * them. A test adds a shape, decomposes it and reads the pieces through made(), which asks the
 * document what the last edit touched; it has to be called before another edit follows. The
 * remaining cases cover what is left alone and what is refused.
 */
#include "plotweaver/PwDocument.h"
#include "PwTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using pw::Elm;

// gtest builds a new fixture for each test, so line types, scales and elements set up by one test
// never reach the next.
class DecomposeLineTypeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A positive pitch is a dash and a negative one a gap, so {4, -2} draws 4, skips 2 and
        // repeats every 6.
        pw.SetLineTypeDef(20, 2, {4, -2}, QStringLiteral("dash"));
        pw.LineColor(5);
        pw.LineWidth(2);
        pw.SetCurrentGroup(QStringLiteral("管"));
        pw.SetCurrentTag(9);
        pw.LineType(20);
    }
    // The live elements made by the last edit, in the order it reports them.
    std::vector<const Elm*> made()
    {
        PwDocument::Vi grp, nos;
        // Two calls: the result of the inner one, made with size 0, is the size handed to the
        // outer one, and nos is read only after that.
        pw.GetUpdatedElmNo(pw.GetUpdatedElmNo(0, grp, nos), grp, nos);
        std::vector<const Elm*> out;
        for (int n : nos)
            out.push_back(pw.elm(n));
        return out;
    }
    // The member has the same name as the namespace. Before :: only namespaces, types and
    // templates are looked up, so pw::kLine still compiles inside the tests.
    PwDocument pw;
};

TEST_F(DecomposeLineTypeTest, LineBecomesOneSolidLinePerDashWithItsAttributesInOneStep)
{
    const int no = pw.AddLine(0, 0, 20, 0);
    // Only the layer is given. The checks below still find colour 5 and width 2, so -1 leaves an
    // attribute as it was.
    pw.AttrChange(no, -1, -1, -1, 7);
    // Opens a new undo step after the line and its layer are in place. Without it the single Undo
    // below could take back more than the decomposition and miss the state in before.
    pw.BeginCmd();
    const QString before = pw.dump();
    ASSERT_TRUE(pw.DecomposeLineType(no, 0));
    EXPECT_TRUE(pw.IsDeleted(no));
    const auto pieces = made();
    // With a repeat of 6 the dashes start at 0, 6, 12 and 18; the last would reach 22 and is cut
    // at the line's end, 20.
    const double want[][2] = {{0, 4}, {6, 10}, {12, 16}, {18, 20}};
    ASSERT_EQ(pieces.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const Elm& e = *pieces[i];
        ASSERT_EQ(e.type, pw::kLine);
        EXPECT_NEAR(e.g[0], want[i][0], 1e-9);
        EXPECT_NEAR(e.g[2], want[i][1], 1e-9);
        EXPECT_EQ(e.attr.lineType, 0);
        EXPECT_EQ(e.attr.color, 5);
        EXPECT_EQ(e.attr.lineWidth, 2);
        EXPECT_EQ(e.attr.layer, 7);
        EXPECT_EQ(e.group, QStringLiteral("管"));
        EXPECT_EQ(e.tag, 9);
    }
    ASSERT_TRUE(pw.Undo());
    EXPECT_EQ(dumpDiff(pw.dump(), before), "");
}

TEST_F(DecomposeLineTypeTest, PitchesScaleByLineScaleOverDrawingScale)
{
    // The first dash is 4 * lineScale / drawScale: 4 * 2 / 1 = 8 and 4 * 1 / 0.5 = 8. A line scale
    // of 0 counts as 1, so the last case gives 4 / 0.25 = 16.
    struct Case {
        double lineScale, drawScale, firstDash;
    } cases[] = {{1, 1, 4}, {2, 1, 8}, {1, 0.5, 8}, {0, 0.25, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lineScale);
        pw.SetDrawArea(0, 0, 420, 297, c.drawScale);
        pw.LineScale(c.lineScale);
        const int no = pw.AddLine(0, 0, 100, 0);
        ASSERT_TRUE(pw.DecomposeLineType(no, 0));
        const auto pieces = made();
        ASSERT_FALSE(pieces.empty());
        EXPECT_NEAR(pieces[0]->g[2] - pieces[0]->g[0], c.firstDash, 1e-9);
    }
}

// Whatever the shape, the dashes come out in order along it, each starting where the walk
// left the one before (a dash cut at a corner continues from the corner).
TEST_F(DecomposeLineTypeTest, PiecesRunInOrderAlongPolylinesArcsAndCircles)
{
    // There is no gap, so each dash must start exactly where the one before ended, which lets the
    // loop below check the chain. The zero pitch comes out as a point.
    pw.SetLineTypeDef(20, 2, {5, 0}, QStringLiteral("solid in pieces"));
    const int shapes[] = {
        pw.AddPoly(3, {0, 7, 7}, {0, 0, 9}),
        pw.AddArc2(0, 0, 10, 0, 90),
        pw.AddCircle(50, 50, 4),
    };
    for (int no : shapes) {
        SCOPED_TRACE(no);
        // A copy, because the decomposition deletes the element and its geometry is still compared
        // afterwards.
        const Elm orig = *pw.elm(no);
        ASSERT_TRUE(pw.DecomposeLineType(no, 0));
        double x = 0, y = 0;
        bool first = true;
        for (const Elm* e : made()) {
            if (e->type == pw::kPoint)
                continue;  // the zero pitch's dot
            ASSERT_EQ(e->type, pw::kLine);
            if (!first) {
                EXPECT_NEAR(e->g[0], x, 1e-9);
                EXPECT_NEAR(e->g[1], y, 1e-9);
            } else if (orig.type == pw::kPoly) {
                EXPECT_EQ(e->g[0], 0);
            }
            if (orig.type != pw::kPoly) {
                // Both ends of a piece must lie on the curve: their distance from the centre g[0],
                // g[1] equals the radius g[2].
                for (int k : {0, 2})
                    EXPECT_NEAR(std::hypot(e->g[k] - orig.g[0], e->g[k + 1] - orig.g[1]), orig.g[2], 1e-9);
            }
            first = false;
            x = e->g[2];
            y = e->g[3];
        }
        // Still true if no line came out at all, in which case the loop would have checked
        // nothing.
        EXPECT_FALSE(first);
        if (orig.type == pw::kPoly) {
            EXPECT_NEAR(x, 7, 1e-9);
            EXPECT_NEAR(y, 9, 1e-9);
        } else if (orig.type == pw::kArc) {
            EXPECT_NEAR(x, 0, 1e-9);
            EXPECT_NEAR(y, 10, 1e-9);
        }
    }
}

TEST_F(DecomposeLineTypeTest, UserFiguresArePlacedInTheLinesFrameWithTheirColour)
{
    pw.SetLineTypeDef(21, 2, {10, -10}, QStringLiteral("figured"));
    // A tick 1 mm up at the start of each dash and a circle in the middle of each gap.
    pw.AddLineTypeStrokeset(21, 0, 0, 0, 0, 10);
    // The pitches are 10 long and the figure numbers come out at a tenth: 50 puts the centre 5
    // into the gap, at 10 + 5 = 15, and 20 gives radius 2.
    pw.AddLineTypeFigCircle(21, 1, 50, 0, 20);
    // The figures' own colour is what tells the ticks from the dashes below, since both are lines.
    pw.LineTypeFigureColor(21, 3);
    pw.LineType(21);
    const int no = pw.AddLine(0, 0, 0, 40);  // straight up: the figures' left is -x
    ASSERT_TRUE(pw.DecomposeLineType(no, 0));
    std::vector<std::vector<double>> ticks, circles;
    for (const Elm* e : made()) {
        if (e->attr.color == 3 && e->type == pw::kLine)
            ticks.push_back(e->g);
        else if (e->type == pw::kCircle)
            circles.push_back(e->g);
        else
            EXPECT_EQ(e->attr.color, 5);
    }
    // 40 is two repeats of 20, so ticks stand at 0 and 20. The second runs from (0, 20) to (-1,
    // 20), to the left of the upward line.
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_NEAR(ticks[1][0], 0, 1e-9);
    EXPECT_NEAR(ticks[1][1], 20, 1e-9);
    EXPECT_NEAR(ticks[1][2], -1, 1e-9);
    EXPECT_NEAR(ticks[1][3], 20, 1e-9);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_NEAR(circles[0][0], 0, 1e-9);
    EXPECT_NEAR(circles[0][1], 15, 1e-9);
    EXPECT_NEAR(circles[0][2], 2, 1e-9);
}

TEST_F(DecomposeLineTypeTest, SolidTypesOtherKindsAndOversizedResultsLeaveTheDrawingAlone)
{
    pw.LineType(0);
    const int solid = pw.AddLine(0, 0, 10, 0);
    pw.LineType(20);
    const int text = pw.AddString(1, {0}, {0}, QStringLiteral("字"));
    const int ellipse = pw.AddEllips(0, 0, 5, 0, 0, 3);
    // At a drawing scale of 1 the repeat shrinks to 0.000006, so a line of a million would need
    // over 10^11 dashes.
    pw.LineScale(1e-6);
    const int dense = pw.AddLine(0, 0, 1e6, 0);
    const QString before = pw.dump();
    // Having nothing to decompose counts as success; false is kept for a result that is too large
    // and for an element number that does not exist.
    EXPECT_TRUE(pw.DecomposeLineType(solid, 0));
    EXPECT_TRUE(pw.DecomposeLineType(text, 0));
    EXPECT_TRUE(pw.DecomposeLineType(ellipse, 0));
    EXPECT_FALSE(pw.DecomposeLineType(dense, 0));
    EXPECT_FALSE(pw.DecomposeLineType(9999, 0));
    EXPECT_EQ(dumpDiff(pw.dump(), before), "");
}

} // namespace
