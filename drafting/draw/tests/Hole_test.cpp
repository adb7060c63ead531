/*
 * Drives commands 266 (hatchings) and 268 (paints) with simulated clicks and checks that a
 * finished cut deletes the chosen fill. A test first puts in its fill through hatching() or
 * paint(), then calls begin() to start the command and press a mode button, and reads progress
 * from the guidance text. The number kept in target belongs to the fill as first made, so after a
 * cut it names a deleted element and the result has to be looked up by type.
 */
#include "FigureFixture.h"

#include "bars/frmDrawHatch.h"
#include "data/mdlZsh2.h"
#include "settings/mdlSystemPath.h"

#include <QRadioButton>

namespace {

struct Hole : FigureCommand {
    frmDrawHatchEdit* bar = nullptr;
    int target = 0;
    // A hatching over the square (0,0)-(100,100) with its pattern record.
    void hatching()
    {
        doc->SetHatchInfo(mdlSystemPath::SystemInfFolder() + QStringLiteral("/HATCH.INI"), QStringLiteral("斜線"), 45,
                          0.5);
        target = doc->AddHatchPoly(0, 0, 5, {0, 100, 100, 0, 0}, {0, 0, 100, 100, 0});
        ASSERT_GT(target, 0);
        // Repeats the name, angle and scale given to SetHatchInfo. The first test reads these
        // three values back from the replacement fill.
        mdlZsh2::WriteHatchUserArea(target, QStringLiteral("斜線"), 45, 0.5, doc);
    }
    void paint()
    {
        target = doc->AddPaintPoly(5, {0, 100, 100, 0, 0}, {0, 0, 100, 100, 0}, 0xff);
        ASSERT_GT(target, 0);
    }
    // Mode 0 takes existing figures as holes, 1 a window given by two corners, 2 a point list. The
    // ASSERT_ macros need a void function, and a failure leaves this helper before bar is
    // dereferenced.
    void begin(int command, short mode)
    {
        start(command);
        bar = strip<frmDrawHatchEdit>();
        ASSERT_NE(bar, nullptr);
        bar->opt1[mode]->click();
    }
    // The live fill that replaced the target, with its hole count.
    std::vector<PwElement> fills(int type) const
    {
        std::vector<PwElement> out;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i)
            if (all.Item(i).Type() == type)
                out.push_back(all.Item(i));
        return out;
    }
};

TEST_F(Hole, CircleCutIntoAHatchingKeepsItsPatternRecord)
{
    hatching();
    const int circle = doc->AddCircle(50, 50, 10);
    begin(266, 0);
    EXPECT_EQ(guidance(), QStringLiteral("ハッチング図形を選択してください"));
    // Inside the square but well clear of the circle of radius 10, so only the hatching is hit.
    click(90, 90);
    EXPECT_EQ(guidance(), QStringLiteral("中抜き図形を選択してください"));
    EXPECT_TRUE(doc->isSelected(target)) << "the hatching stays shown as selected";
    // A point on the circle's outline: 50 + 10 = 60. Unlike the next test, this one does not set
    // AddSel, and the cut follows without a confirming click.
    click(60, 50);
    EXPECT_TRUE(doc->IsDeleted(target));
    const auto now = fills(15);
    ASSERT_EQ(now.size(), 1u);
    QString name;
    double angle = 0, scale = 0;
    ASSERT_TRUE(mdlZsh2::ReadHatchUserArea(now[0].ElmNo(), name, angle, scale, doc));
    EXPECT_EQ(name, QStringLiteral("斜線"));
    EXPECT_DOUBLE_EQ(angle, 45);
    EXPECT_DOUBLE_EQ(scale, 0.5);
    EXPECT_FALSE(doc->IsDeleted(circle));
    EXPECT_EQ(guidance(), QStringLiteral("ハッチング図形を選択してください"));
}

TEST_F(Hole, TwoCirclesEachCutIntoTheLastResult)
{
    // With this set, picked holes collect until a right click confirms them.
    mdlSystemSettings::Values().AddSel = 1;
    hatching();
    doc->AddCircle(30, 30, 5);
    doc->AddCircle(70, 70, 5);
    begin(266, 0);
    click(90, 10);
    click(35, 30);
    EXPECT_EQ(guidance(), QStringLiteral("追加または解除する図形を指定してください(右ｸﾘｯｸ:確定)"));
    click(75, 70);
    // "119" goes back to the hole figures, the target kept.
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("中抜き図形を選択してください"));
    EXPECT_EQ(doc->SelectedElements().numbers(), std::vector<int>{target});
    click(35, 30);
    click(75, 70);
    rightClick(200, 200);
    EXPECT_TRUE(doc->IsDeleted(target));
    ASSERT_EQ(fills(15).size(), 1u) << "the second cut replaced the first result";
}

TEST_F(Hole, SquareOfLinesTracedIntoAPaint)
{
    paint();
    doc->AddLine(20, 20, 40, 20);
    doc->AddLine(40, 20, 40, 40);
    doc->AddLine(40, 40, 20, 40);
    doc->AddLine(20, 40, 20, 20);
    begin(268, 0);
    EXPECT_EQ(guidance(), QStringLiteral("ペイント図形を選択してください"));
    click(80, 80);
    EXPECT_EQ(doc->SelectedElements().Count(), 0) << "the paint is shown in colour, not selected";
    // Lies on the bottom line only; the other three sides are found by following the joined ends.
    click(25, 20);
    EXPECT_TRUE(doc->IsDeleted(target));
    EXPECT_EQ(fills(17).size(), 1u);
}

TEST_F(Hole, ModeChangedAfterTheTargetAndWindowCut)
{
    paint();
    begin(268, 0);
    click(80, 80);
    // The new mode asks for its own first point straight away, so the paint picked before the
    // change must still be held.
    bar->opt1[1]->click();
    EXPECT_EQ(guidance(), QStringLiteral("中抜き領域の始点を指定してください"));
    click(10, 10);
    EXPECT_EQ(guidance(), QStringLiteral("中抜き領域の終点を指定してください"));
    click(30, 30);
    EXPECT_TRUE(doc->IsDeleted(target));
    EXPECT_EQ(guidance(), QStringLiteral("ペイント図形を選択してください"));
}

TEST_F(Hole, PointListClosedByEnter)
{
    hatching();
    begin(266, 2);
    click(90, 90);
    EXPECT_EQ(guidance(), QStringLiteral("点列の始点を指定してください"));
    click(10, 10);
    enter();
    EXPECT_FALSE(doc->IsDeleted(target)) << "one point cuts nothing";
    // With one point "119" goes back to the first point.
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("点列の始点を指定してください"));
    click(10, 10);
    click(40, 10);
    click(40, 40);
    // Three points are enough: the side from (40,40) back to (10,10) is never clicked.
    enter();
    EXPECT_TRUE(doc->IsDeleted(target));
}

TEST_F(Hole, NoTargetUnderTheClick)
{
    hatching();
    // Gives the click something to hit that is not a hatching.
    doc->AddLine(0, 200, 100, 200);
    begin(266, 0);
    click(50, 200);
    EXPECT_EQ(guidance(), QStringLiteral("ハッチング図形を選択してください"));
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("ハッチング図形を選択してください"));
    EXPECT_TRUE(script.shown().isEmpty());
    EXPECT_FALSE(doc->IsDeleted(target));
}

}  // namespace
