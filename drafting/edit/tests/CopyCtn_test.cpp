/*
 * Drives command 334, which copies a selection several times in a row at an equal pitch. Control
 * runs through four inputs: pick the figures, give a source point, give a target point or a typed
 * distance, then give the count. The vector from source to target is the pitch, and copy k lies k
 * pitches away from the original. The tests cover rounding and refusal of counts, stepping back,
 * the group or record each copied pipe and fixture needs, and figures cut at the border of a
 * window.
 */
#include "TransformFixture.h"

using Lines = std::vector<TransformCommand::Line>;

struct CopyRow : TransformCommand {
    // The selection (a line at the origin) given source (0, 0) and target (10, 0).
    void toCount()
    {
        lineOn(0, 0, 0, 5, 0);
        open(334);
        click(2, 0);
        EXPECT_EQ(guidance(), QStringLiteral("コピー元の点を指定してください。"));
        click(0, 0);
        EXPECT_EQ(guidance(), QStringLiteral("コピー先の点、又は距離を指定してください。"));
        click(10, 0);
        EXPECT_EQ(guidance(), QStringLiteral("個数を指定して下さい(右ｸﾘｯｸ:1個)"));
    }
    // Expected result for toCount followed by n copies: the original plus one line every 10 units.
    // row(2) is x from 0 to 5, 10 to 15 and 20 to 25; row(0) is the original alone.
    static Lines row(int n)
    {
        Lines v{{0, 0, 5, 0}};
        for (int k = 1; k <= n; ++k)
            v.push_back({10.0 * k, 0, 10.0 * k + 5, 0});
        return v;
    }
};

TEST_F(CopyRow, CountThreeCopiesAtOnePitchEach)
{
    toCount();
    value(3);
    EXPECT_EQ(looseLines(), row(3));
    EXPECT_EQ(guidance(), QStringLiteral("コピー図形またはコピー領域1点目を指定してください"));
}

TEST_F(CopyRow, TypedCountsRoundHalvesToEven)
{
    struct Case {
        double typed;
        int copies;
    };
    // A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The value 0.4 is
    // accepted, rounds to 0 and ends the round without a copy, unlike a typed 0, which keeps the
    // step.
    const Case cases[] = {{2.6, 3}, {2.5, 2}, {3.5, 4}, {1.2, 1}, {0.4, 0}};
    for (const Case& c : cases) {
        toCount();
        value(c.typed);
        EXPECT_EQ(looseLines(), row(c.copies)) << c.typed;
        EXPECT_EQ(guidance(), QStringLiteral("コピー図形またはコピー領域1点目を指定してください")) << c.typed;
        // End the command before its figures are deleted. The drawing must then be emptied,
        // because looseLines sees every line and the next case expects only its own.
        escape();
        const PwElements all = doc->AllElements();
        std::vector<int> doomed;
        for (int i = 0; i < all.Count(); ++i)
            doomed.push_back(all.Item(i).ElmNo());
        doc->Delete(int(doomed.size()), doomed);
    }
}

TEST_F(CopyRow, ConfirmOrEnterMakesOneCopy)
{
    for (bool useEnter : {false, true}) {
        toCount();
        if (useEnter)
            enter();
        else
            rightClick();
        EXPECT_EQ(looseLines(), row(1)) << useEnter;
        escape();
        const PwElements all = doc->AllElements();
        std::vector<int> doomed;
        for (int i = 0; i < all.Count(); ++i)
            doomed.push_back(all.Item(i).ElmNo());
        doc->Delete(int(doomed.size()), doomed);
    }
}

// Nothing to count, or more than a count can hold: the count is asked again.
TEST_F(CopyRow, UnusableCountsKeepTheStep)
{
    toCount();
    const int beeps = script.beeps();
    value(0);
    value(-2);
    value(40000);
    // The three refused values together give a single beep, counted from the number noted after
    // toCount.
    EXPECT_EQ(script.beeps(), beeps + 1);
    EXPECT_EQ(guidance(), QStringLiteral("個数を指定して下さい(右ｸﾘｯｸ:1個)"));
    EXPECT_EQ(looseLines(), row(0));
    value(2);
    EXPECT_EQ(looseLines(), row(2));
}

TEST_F(CopyRow, RestartKeyStepsBackToTheTargetAndTheSource)
{
    toCount();
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("コピー先の点、又は距離を指定してください。"));
    // Only the target was dropped; the source is still (0, 0). The new pitch is (0, 10), so two
    // copies lie at y = 10 and y = 20.
    click(0, 10);
    value(2);
    EXPECT_EQ(looseLines(), (Lines{{0, 0, 5, 0}, {0, 10, 5, 10}, {0, 20, 5, 20}}));
}

TEST_F(CopyRow, CopiedPipesGetAGroupEach)
{
    const QString name = placePipe(0, 100);
    open(334);
    click(50, 0);
    click(0, 0);
    click(0, 30);
    value(2);
    escape();
    const QStringList groups = pipeGroups();
    ASSERT_EQ(groups.size(), 3);
    EXPECT_TRUE(groups.contains(name));
    Lines axes;
    for (const QString& g : groups)
        axes.push_back(pipeAxis(g));
    // The groups come in no promised order, so the axes are sorted before they are compared; the
    // same is done for the fixtures below.
    std::sort(axes.begin(), axes.end());
    EXPECT_EQ(axes, (Lines{{0, 0, 100, 0}, {0, 30, 100, 30}, {0, 60, 100, 60}}));
}

#include "data/mdlZshInput.h"

#include <QLineEdit>

// A distance typed for the target lies that far from the source towards the cursor.
TEST_F(CopyRow, TypedDistanceSetsThePitchTowardsTheCursor)
{
    lineOn(0, 0, 0, 5, 0);
    open(334);
    click(2, 0);
    click(0, 0);
    QLineEdit* box = nullptr;
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        if (e->placeholderText() == QStringLiteral("座標・数値入力"))
            box = e;
    ASSERT_NE(box, nullptr);
    // The cursor gives only the direction. It is 100 away from the source, yet the pitch becomes
    // the typed 25, straight up.
    hover(0, 100);
    box->setText(QStringLiteral("25"));
    EXPECT_TRUE(mdlZshInput::HandleTypedInput(13));
    EXPECT_EQ(guidance(), QStringLiteral("個数を指定して下さい(右ｸﾘｯｸ:1個)"));
    value(2);
    EXPECT_EQ(looseLines(), (Lines{{0, 0, 5, 0}, {0, 25, 5, 25}, {0, 50, 5, 50}}));
}

TEST_F(CopyRow, CopiedFixturesGetARecordEach)
{
    const QString name = placePart(0, 0);
    open(334);
    // Two corners of a window round the fixture, not a click on it. The next two clicks are source
    // and target, 40 apart.
    click(-20, -20);
    click(20, 20);
    click(0, 0);
    click(40, 0);
    value(2);
    escape();
    const QStringList groups = partGroups();
    ASSERT_EQ(groups.size(), 3);
    std::vector<Placed> placed;
    for (const QString& g : groups)
        placed.push_back(partRecord(g));
    std::sort(placed.begin(), placed.end());
    EXPECT_EQ(placed, (std::vector<Placed>{{0, 0, 0}, {40, 0, 0}, {80, 0, 0}}));
}

#include <QCheckBox>

// With "切取" the window's figures are copied cut at its border; the pieces cut for it go when
// the command ends, the figures themselves stay whole.
TEST_F(CopyRow, CutWindowCopiesWhatLiesInside)
{
    lineOn(0, -50, 0, 50, 0);
    const QString fixture = placePart(20, 0);
    open(334);
    bar<frmEditTrim>()->chkNorTrim->setChecked(true);
    click(-10, -15);  // on nothing: the window starts
    click(30, 15);
    EXPECT_EQ(guidance(), QStringLiteral("コピー元の点を指定してください。"));
    click(0, 0);
    click(0, 40);
    value(1);
    escape();
    // The line runs from x = -50 to 50 and the window from -10 to 30, so the copied piece is 40
    // long and lies 40 higher. The original must still have its full length.
    EXPECT_EQ(looseLines(), (Lines{{-50, 0, 50, 0}, {-10, 40, 30, 40}}));
    const QStringList groups = partGroups();
    ASSERT_EQ(groups.size(), 2);
    std::vector<Placed> placed;
    for (const QString& g : groups)
        placed.push_back(partRecord(g));
    std::sort(placed.begin(), placed.end());
    // The fixture lies wholly inside the window, so it is copied as a placed part with its own
    // record.
    EXPECT_EQ(placed, (std::vector<Placed>{{20, 0, 0}, {20, 40, 0}}));
}
