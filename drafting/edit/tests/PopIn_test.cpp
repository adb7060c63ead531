/*
 * Runs the pop-in command (343), which cuts lines where a text inside the chosen region covers
 * them. The tests place a text and a line, give the region by two corners and compare the pieces
 * left along the line's height. The command goes back to its first step after a region, so escape
 * is needed to end it.
 */
#include "EditFixture.h"

#include <algorithm>

namespace {

struct PopIn : EditCommand {
    int textAt(int layer, double x, double y)
    {
        // The text settings are changed between PushAttr and PopAttr, so they don't carry over to
        // what is drawn later.
        doc->PushAttr();
        doc->TextHeight2(10);
        doc->TextWidth2(10);
        doc->TextPosition(0);
        doc->TextAngle(0);
        const int no = doc->AddString(1, {x}, {y}, QStringLiteral("文字"));
        doc->PopAttr();
        doc->AttrChange(no, -1, -1, -1, layer);
        return no;
    }
    struct Seg {
        double x1, x2;
    };
    // The live lines along y, ends ordered, left to right.
    std::vector<Seg> linesAt(double y) const
    {
        std::vector<Seg> out;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            double x1, y1, x2, y2;
            // A line counts if both ends lie on y, which keeps the cut pieces and drops anything
            // slanted or elsewhere.
            if (e.Type() != 2 || !e.GetLineData(x1, y1, x2, y2) || std::abs(y1 - y) > 1e-9 || std::abs(y2 - y) > 1e-9)
                continue;
            out.push_back({std::min(x1, x2), std::max(x1, x2)});
        }
        std::sort(out.begin(), out.end(), [](const Seg& a, const Seg& b) { return a.x1 < b.x1; });
        return out;
    }
};

TEST_F(PopIn, ALineUnderATextIsCutAtTheTextsExtent)
{
    const int t = textAt(0, 0, 0);
    double tx1, ty1, tx2, ty2;
    ASSERT_TRUE(doc->ElementByNo(t).GetArea(tx1, ty1, tx2, ty2));
    // Half way up the text's box, so the line is sure to run through it.
    const double y = (ty1 + ty2) / 2;
    lineOn(30, -50, y, 100, y);
    start(343);
    EXPECT_EQ(guidance(), QStringLiteral("ポップイン領域1点目を指定してください"));
    ASSERT_FALSE(click(-10, -10));
    EXPECT_EQ(guidance(), QStringLiteral("ポップイン領域2点目(対角点)を指定してください"));
    // The refused click leaves the command at the second corner, so the next click still completes
    // the same region.
    ASSERT_FALSE(click(-10.1, -10.1));
    EXPECT_EQ(script.beeps(), 1) << "a second corner this close beeps";
    ASSERT_FALSE(click(tx2 + 10, ty2 + 10));
    // The line from -50 to 100 must end at the text's left edge and go on from its right edge,
    // with the outer ends untouched.
    const std::vector<Seg> segs = linesAt(y);
    ASSERT_EQ(segs.size(), 2u);
    EXPECT_DOUBLE_EQ(segs[0].x1, -50);
    EXPECT_NEAR(segs[0].x2, std::min(tx1, tx2), 1e-6);
    EXPECT_NEAR(segs[1].x1, std::max(tx1, tx2), 1e-6);
    EXPECT_DOUBLE_EQ(segs[1].x2, 100);
    EXPECT_TRUE(live(t));
    EXPECT_EQ(guidance(), QStringLiteral("ポップイン領域1点目を指定してください")) << "restarts after each region";
    EXPECT_TRUE(escape());
}

TEST_F(PopIn, WindowsWithoutTextsOrWithTextsOnReservedLayersChangeNothing)
{
    struct Row {
        int layer;  // -1 no text at all
    } rows[] = {{-1}, {5}, {24}};
    for (const Row& r : rows) {
        const double y = 200;
        if (r.layer >= 0)
            textAt(r.layer, 0, y - 5);
        const int line = lineOn(30, -50, y, 100, y);
        start(343);
        ASSERT_FALSE(click(-20, y - 30));
        ASSERT_FALSE(click(60, y + 30));
        EXPECT_TRUE(live(line)) << r.layer;
        EXPECT_EQ(linesAt(y).size(), 1u) << r.layer;
        EXPECT_TRUE(escape());
        // The rows draw their line at the same y, so a line left over would make the next count 2.
        doc->Delete(1, {line});
    }
}

}  // namespace
