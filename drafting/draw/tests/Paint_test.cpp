/*
 * Runs command 263 in its three modes: selected figures (0), a window (1) and a point list (2),
 * and counts the type 17 elements that result. Input refused at a step is expected to beep, while
 * an outline that cannot be filled is reported in a message box. Tests that draw their own figures
 * move the before mark past them ahead of begin().
 */
#include "FigureFixture.h"

#include "bars/frmDrawPaint.h"

#include <QRadioButton>

namespace {

// Failures of both the figure mode and the point list mode are expected under this one caption.
const QString kCaption = QStringLiteral("点列塗潰し 不正");

struct Paint : FigureCommand {
    frmDrawPaint* bar = nullptr;
    void begin(short mode)
    {
        start(263);
        bar = strip<frmDrawPaint>();
        ASSERT_NE(bar, nullptr);
        // Read back by the window test as the colour of the new paint.
        bar->gnColor = 3;
        bar->opt1[mode]->click();
    }
    std::vector<PwElement> paints() const { return madeOfType(17); }
};

TEST_F(Paint, WindowIsPaintedAtOnceInTheStripColour)
{
    begin(1);
    EXPECT_EQ(guidance(), QStringLiteral("塗潰し領域の始点を指定してください"));
    click(0, 0);
    EXPECT_EQ(guidance(), QStringLiteral("塗潰し領域の終点を指定してください"));
    // Too small a window beeps, but the first corner is kept, so the next click at (5,3) completes
    // it.
    click(0.2, 0.1);
    EXPECT_EQ(script.beeps(), 1);
    click(5, 3);
    ASSERT_EQ(paints().size(), 1u);
    int color = -1, type = 0, width = 0, layer = 0;
    double pitch = 0;
    paints()[0].GetAttr(color, type, width, pitch, layer);
    EXPECT_EQ(color, 3);
    EXPECT_EQ(guidance(), QStringLiteral("塗潰し領域の始点を指定してください"));
}

// Figures already selected when the first click comes are painted by a confirm click.
TEST_F(Paint, SelectedFiguresArePaintedByAConfirmClick)
{
    const int c1 = doc->AddCircle(0, 0, 10), c2 = doc->AddCircle(50, 0, 10);
    before = c2;
    begin(0);
    EXPECT_EQ(guidance(), QStringLiteral("塗潰しを構成する要素を選択してください"));
    doc->AddSelect(c1);
    doc->AddSelect(c2);
    // Far from both circles, so the click picks nothing and only confirms. Each circle gets a
    // paint of its own.
    rightClick(200, 200);
    EXPECT_EQ(paints().size(), 2u);
}

TEST_F(Paint, CirclesAddedOneByOneAndEnterWithNothingBeeps)
{
    mdlSystemSettings::Values().AddSel = 1;
    doc->AddCircle(0, 0, 10);
    doc->AddCircle(50, 0, 10);
    doc->AddCircle(100, 0, 10);
    before = lastNumber();
    begin(0);
    // Confirming an empty selection beeps and leaves the command at the same step, ready for the
    // picks below.
    enter();
    EXPECT_EQ(script.beeps(), 1);
    click(10, 0);
    EXPECT_EQ(guidance(), QStringLiteral("追加または解除する図形を指定してください(右ｸﾘｯｸ:確定)"));
    click(60, 0);
    click(110, 0);
    rightClick(300, 300);
    EXPECT_EQ(paints().size(), 3u);
}

// A straight two-point polyline makes no paint: the circle painted before it goes again.
TEST_F(Paint, SelectionThatCannotBePaintedWholeLeavesNothing)
{
    mdlSystemSettings::Values().AddSel = 1;
    doc->AddCircle(0, 0, 10);
    doc->AddPoly(2, {40, 80}, {0, 0});
    before = lastNumber();
    begin(0);
    // Hits the circle at its rightmost point; the next click hits the polyline halfway between x =
    // 40 and x = 80.
    click(10, 0);
    click(60, 0);
    rightClick(300, 300);
    EXPECT_TRUE(paints().empty());
    EXPECT_TRUE(shownWith(script, QStringLiteral("図形塗潰しに失敗しました。"), kCaption));
}

TEST_F(Paint, TracedSquareAndOpenOutlineBox)
{
    doc->AddLine(0, 0, 100, 0);
    doc->AddLine(100, 0, 100, 100);
    doc->AddLine(100, 100, 0, 100);
    const int last = doc->AddLine(0, 100, 0, 0);
    before = last;
    begin(0);
    click(10, 0);
    ASSERT_EQ(paints().size(), 1u) << "painted as soon as the outline closes";
    // Removing the left side opens the outline. The count stays at 1 below because the earlier
    // paint is untouched.
    doc->Delete(1, {last});
    click(10, 0);
    EXPECT_TRUE(shownWith(script, QStringLiteral("図形塗潰しに失敗しました。"), kCaption));
    EXPECT_EQ(paints().size(), 1u);
}

TEST_F(Paint, PointListAndItsTooNearPoint)
{
    begin(2);
    click(0, 0);
    click(0.1, 0);
    EXPECT_EQ(script.beeps(), 1);
    // The beep count is cumulative: one for the near point, one for this early confirm. The first
    // point survives both, so the two clicks that follow complete a triangle.
    rightClick();
    EXPECT_EQ(script.beeps(), 2) << "one point is no outline";
    click(50, 0);
    click(50, 50);
    rightClick();
    ASSERT_EQ(paints().size(), 1u);
    EXPECT_EQ(guidance(), QStringLiteral("点列の始点を指定してください"));
    // Two points make a degenerate outline: whether the control paints it decides the box.
    click(0, 100);
    click(50, 100);
    enter();
    // The triangle is already counted, so 2 means this outline was painted too. The box must
    // appear exactly when it was not.
    const bool painted = paints().size() == 2;
    EXPECT_EQ(shownWith(script, QStringLiteral("点列塗潰しに失敗しました。"), kCaption), !painted);
}

// Paints lie behind what was drawn before them.
TEST_F(Paint, NewPaintGoesBehindEarlierLines)
{
    // Crosses the window painted below, since y = 2 lies between 0 and 5.
    const int line = doc->AddLine(-10, 2, 20, 2);
    before = line;
    begin(1);
    click(0, 0);
    click(10, 5);
    ASSERT_EQ(paints().size(), 1u);
    EXPECT_GT(paints()[0].GetZOrder(), doc->ElementByNo(line).GetZOrder()) << "larger is further back";
}

}  // namespace
