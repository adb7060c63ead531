/*
 * Tests the pop-out command (344), which moves or deletes a text and joins the figures that a
 * pop-in had cut around it. The setup draws a text, a line and a circle and runs the pop-in (343),
 * so a test begins with two line pieces and an arc. The command then takes a window, a source
 * point and a target, unless deleting was chosen on the strip. Afterwards the tests count elements
 * by type and look for hidden ones left behind.
 */
#include "EditFixture.h"

#include "bars/frmEditTrim.h"

#include <QRadioButton>

namespace {

// A text over a line and a circle, first cleared by a pop-in.
struct PopOut : EditCommand {
    // Element numbers as given when the figures were drawn. The tests look figures up by type and
    // geometry instead, since the pop-in cuts the line and the circle.
    int txt = 0, line = 0, circle = 0;
    // The text's box before any move, and the height at which the line crosses it.
    double tx1 = 0, ty1 = 0, tx2 = 0, ty2 = 0, ymid = 0;
    void SetUp() override
    {
        // The base setup comes first. The text has to be drawn before the line and the circle,
        // whose positions are worked out from its box.
        EditCommand::SetUp();
        doc->PushAttr();
        doc->TextHeight2(10);
        doc->TextWidth2(10);
        doc->TextPosition(0);
        doc->TextAngle(0);
        txt = doc->AddString(1, {0}, {0}, QStringLiteral("文字"));
        doc->PopAttr();
        doc->ElementByNo(txt).GetArea(tx1, ty1, tx2, ty2);
        ymid = (ty1 + ty2) / 2;
        line = lineOn(30, -50, ymid, 100, ymid);
        // Its left part runs through the text's box, in at the top and out at the bottom.
        circle = doc->AddCircle(std::max(tx1, tx2) + 15, ymid, 20);
        // The circle's centre is 15 to the right of the text's box and its radius is 20, so it
        // reaches 5 units into the box and the pop-in has something to cut.
        doc->AttrChange(circle, -1, -1, -1, 31);
        start(343);
        click(-20, -30);
        click(std::max(tx1, tx2) + 5, 30);
        escape();
    }
    int count(int type) const
    {
        int n = 0;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i)
            n += all.Item(i).Type() == type;
        return n;
    }
    int invisible() const
    {
        // Elements of types 13 and 16 are left out of the count even when they are not visible.
        int n = 0;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i)
            n += !all.Item(i).Visible() && all.Item(i).Type() != 13 && all.Item(i).Type() != 16;
        return n;
    }
    bool wholeLineAndCircle() const
    {
        int lines = 0, circles = 0;
        const PwElements all = doc->AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            double x1, y1, x2, y2, cx, cy, r;
            if (e.Type() == 2 && e.GetLineData(x1, y1, x2, y2) && std::min(x1, x2) == -50 && std::max(x1, x2) == 100)
                ++lines;
            if (e.Type() == 3 && e.GetCircleData(cx, cy, r) && std::abs(r - 20) < 1e-6)
                ++circles;
        }
        // Finding the whole figures is not enough. The total of one line and no arcs also proves
        // that the cut pieces are gone.
        return lines == 1 && circles == 1 && count(2) == 1 && count(4) == 0;
    }
    void window()
    {
        // A failed ASSERT here leaves window() but not the test that called it.
        ASSERT_FALSE(click(-20, -30));
        ASSERT_FALSE(click(std::max(tx1, tx2) + 2, 30));
    }
};

TEST_F(PopOut, APopInCutsTheFiguresAndAPopOutMoveGivesBackOneLineAndAWholeCircle)
{
    ASSERT_EQ(count(2), 2) << "the pop-in cut the line in two";
    ASSERT_EQ(count(3), 0) << "and the circle into an arc";
    ASSERT_EQ(count(4), 1);
    start(344);
    EXPECT_EQ(guidance(), QStringLiteral("ポップアウト領域1点目を指定してください"));
    window();
    EXPECT_EQ(guidance(), QStringLiteral("移動元の点を指定してください。"));
    ASSERT_FALSE(click(0, 0));
    EXPECT_EQ(guidance(), QStringLiteral("移動先の点を指定してください。"));
    ASSERT_FALSE(click(200, 200));
    EXPECT_TRUE(wholeLineAndCircle());
    double m1, n1, m2, n2;
    bool found = false;
    const PwElements all = doc->AllElements();
    // Types 10 and 11 are both accepted as the text. The fixture draws a single one, so the loop
    // has at most one match to measure.
    for (int i = 0; i < all.Count(); ++i)
        if (all.Item(i).Type() == 10 || all.Item(i).Type() == 11) {
            all.Item(i).GetArea(m1, n1, m2, n2);
            found = all.Item(i).Visible();
        }
    ASSERT_TRUE(found);
    // The move from (0, 0) to (200, 200) must shift the text's box by 200 in both directions.
    EXPECT_NEAR(m1, tx1 + 200, 1e-6);
    EXPECT_NEAR(n1, ty1 + 200, 1e-6);
    EXPECT_EQ(invisible(), 0) << "no hidden copy is left";
    EXPECT_EQ(guidance(), QStringLiteral("ポップアウト領域1点目を指定してください")) << "restarts";
    EXPECT_TRUE(escape());
    EXPECT_EQ(invisible(), 0);
}

// The bar's "削除" deletes right after the window; Enter at the target deletes instead of moving.
void deleteCase(PopOut& t, bool bar)
{
    t.start(344);
    // The option has to be set before the window is given, because the deletion then follows the
    // second corner without asking for points. Without it the command goes on to the target step,
    // where Enter deletes.
    if (bar) {
        auto* b = t.bar<frmEditTrim>();
        ASSERT_TRUE(b);
        b->optMoveDelete[1]->setChecked(true);
    }
    t.window();
    if (!bar) {
        ASSERT_FALSE(t.click(0, 0));
        ASSERT_FALSE(t.enter());
    }
    EXPECT_TRUE(t.wholeLineAndCircle());
    EXPECT_EQ(t.count(10) + t.count(11), 0);
    EXPECT_EQ(t.invisible(), 0);
    EXPECT_EQ(t.guidance(), QStringLiteral("ポップアウト領域1点目を指定してください"));
    EXPECT_TRUE(t.escape());
}

TEST_F(PopOut, DeletingByTheBarJoinsTheFiguresAgain) { deleteCase(*this, true); }
TEST_F(PopOut, EnterAtTheTargetDeletesAndJoinsTheFiguresAgain) { deleteCase(*this, false); }

TEST_F(PopOut, AWindowWithoutTextsRestartsAndTheRestartKeyStepsBack)
{
    start(344);
    // This region lies clear of the text, so the command goes back to asking for a first corner
    // and the next window starts afresh.
    ASSERT_FALSE(click(60, 60));
    ASSERT_FALSE(click(90, 90));
    EXPECT_EQ(guidance(), QStringLiteral("ポップアウト領域1点目を指定してください"));
    window();
    ASSERT_FALSE(click(0, 0));
    ASSERT_FALSE(text(QStringLiteral("_key_code_rot")));
    // The restart key goes back one step, from the target to the source point, and the line is
    // still in its two pieces.
    ASSERT_FALSE(restartKey());
    EXPECT_EQ(guidance(), QStringLiteral("移動元の点を指定してください。"));
    EXPECT_EQ(count(2), 2) << "nothing moved yet";
    EXPECT_TRUE(escape());
    EXPECT_EQ(invisible(), 0);
}

}  // namespace

// With VORN_SCREENSHOT_POPOUT set, the program after a pop-out moved the text away: the line and
// the circle whole again, the pop-out strip docked and the command waiting for the next window.
TEST_F(PopOut, Screenshot)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT_POPOUT");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT_POPOUT not set";
    pw->SetViewArea(-80, -60, 220, 160);
    // In a colour the white paper shows.
    std::vector<int> numbers;
    // The numbers are gathered first, so the walk through the elements is over before their
    // attributes change.
    const PwElements all = doc->AllElements();
    for (int i = 0; i < all.Count(); ++i)
        numbers.push_back(all.Item(i).ElmNo());
    for (int no : numbers)
        doc->AttrChange(no, 1, -1, -1, -1);
    start(344);
    window();
    click(0, 0);
    click(120, 80);
    hover(60, 100);
    // Pending layout and paint events must run before the grab, or the picture may show an older
    // state.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(w->grab().save(path));
}
