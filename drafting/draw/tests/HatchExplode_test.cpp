#include "FigureFixture.h"

#include "settings/mdlSystemPath.h"

namespace {

struct HatchExplode : FigureCommand {
    int hatch(double x0, double y0)
    {
        doc->SetHatchInfo(mdlSystemPath::SystemInfFolder() + QStringLiteral("/HATCH.INI"), QStringLiteral("斜線"), 0, 1);
        return doc->AddHatchPoly(x0, y0, 5, {x0, x0 + 20, x0 + 20, x0, x0}, {y0, y0, y0 + 20, y0 + 20, y0});
    }
};

TEST_F(HatchExplode, ClickedHatchingBecomesPlainElements)
{
    const int h = hatch(0, 0);
    ASSERT_GT(h, 0);
    before = h;
    start(270);
    EXPECT_EQ(guidance(), QStringLiteral("ハッチング分解する図形を指定してください"));
    click(10, 10);
    EXPECT_TRUE(doc->IsDeleted(h));
    EXPECT_FALSE(madeOfType(2).empty());
    EXPECT_EQ(guidance(), QStringLiteral("ハッチング分解する図形を指定してください"));
}

// A window over two hatchings and a text takes the hatchings; a hatching on a floor reference
// layer is never taken; the add/remove step lets one go again.
TEST_F(HatchExplode, WindowTakesHatchingsOnly)
{
    mdlSystemSettings::Values().AddSel = 1;
    const int a = hatch(0, 0), b = hatch(40, 0), ref = hatch(80, 0);
    const int line = doc->AddLine(-10, -10, 150, -10);
    {
        int color = 0, type = 0, width = 0, layer = 0;
        double pitch = 0;
        PwElement e = doc->ElementByNo(ref);
        e.GetAttr(color, type, width, pitch, layer);
        e.SetAttr(color, type, width, 23);
    }
    start(270);
    click(-5, -10);  // on the line: no hatching there, a window starts
    EXPECT_EQ(guidance(), QStringLiteral("終点を指定してください"));
    click(-5.1, -10.1);
    EXPECT_EQ(script.beeps(), 1);
    click(110, 30);
    EXPECT_EQ(guidance(), QStringLiteral("追加または解除する図形を指定してください(右ｸﾘｯｸ:確定)"));
    auto sel = doc->SelectedElements().numbers();
    std::sort(sel.begin(), sel.end());
    EXPECT_EQ(sel, (std::vector<int>{a, b}));
    click(50, 10);  // b out again
    rightClick();
    EXPECT_TRUE(doc->IsDeleted(a));
    EXPECT_FALSE(doc->IsDeleted(b));
    EXPECT_FALSE(doc->IsDeleted(ref));
    EXPECT_FALSE(doc->IsDeleted(line));
}

TEST_F(HatchExplode, EmptyWindowBeepsAndStartsAgain)
{
    start(270);
    click(300, 300);
    click(350, 350);
    EXPECT_EQ(script.beeps(), 1);
    EXPECT_EQ(guidance(), QStringLiteral("ハッチング分解する図形を指定してください"));
}

}  // namespace
