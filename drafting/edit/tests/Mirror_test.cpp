/*
 * Tests mirroring as a copy, command 331, and as a move, command 322. The order is the same for
 * both: pick the elements, give the axis start, then its end, after which the command asks for
 * another axis start and works on from the last result. Lines are compared as lists in ascending
 * order, and pipes and fixtures through their group names and records. Prompts show the step
 * reached after a restart key or a refusal.
 */
#include "TransformFixture.h"

using Lines = std::vector<TransformCommand::Line>;

TEST_F(TransformCommand, MirrorCopyReflectsAboutTheAxis)
{
    struct Case {
        double ax1, ay1, ax2, ay2;
        TransformCommand::Line copy;
    };
    // (10, 5)-(20, 7) about y = 0, about x = 0, about y = 0 given backwards, about y = x.
    const Case cases[] = {{0, 0, 10, 0, {10, -5, 20, -7}},
                          {0, 0, 0, 10, {-10, 5, -20, 7}},
                          {10, 0, 0, 0, {10, -5, 20, -7}},
                          {0, 0, 10, 10, {5, 10, 7, 20}}};
    for (const Case& c : cases) {
        const int line = lineOn(0, 10, 5, 20, 7);
        open(331);
        click(15, 6);
        EXPECT_EQ(guidance(), QStringLiteral("基準軸始点を指定してください。"));
        click(c.ax1, c.ay1);
        EXPECT_EQ(guidance(), QStringLiteral("基準軸終点を指定してください。"));
        click(c.ax2, c.ay2);
        EXPECT_EQ(guidance(), QStringLiteral("基準軸始点を指定してください。"));
        escape();
        Lines expected{{10, 5, 20, 7}, c.copy};
        // The copy may sort before or after the original depending on the axis, so the expected
        // list is put in order before it is compared.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(looseLines(), expected) << c.ax2 << "," << c.ay2;
        const PwElements all = doc->AllElements();
        // Numbers are gathered first and deleted in one call, so nothing is removed while the list
        // is being walked. The next case then starts with its own line alone.
        std::vector<int> doomed;
        for (int i = 0; i < all.Count(); ++i)
            doomed.push_back(all.Item(i).ElmNo());
        doc->Delete(int(doomed.size()), doomed);
        (void)line;
    }
}

TEST_F(TransformCommand, MirrorCopyMirrorsTheLastCopiesAgain)
{
    lineOn(0, 10, 5, 20, 7);
    open(331);
    click(15, 6);
    click(0, 0);
    click(10, 0);
    // The second axis, x = 0, acts on the copy and not on the original: (10, -5) becomes (-10,
    // -5). Mirroring the original again would have given (-10, 5), which must not appear.
    click(0, 0);
    click(0, 10);
    rightClick();
    EXPECT_EQ(looseLines(), (Lines{{-10, -5, -20, -7}, {10, -5, 20, -7}, {10, 5, 20, 7}}));
}

TEST_F(TransformCommand, MirrorMoveTwiceAboutOneAxisComesBack)
{
    const int line = lineOn(0, 10, 5, 20, 7);
    open(322);
    click(15, 6);
    click(0, 0);
    click(10, 0);
    EXPECT_EQ(looseLines(), (Lines{{10, -5, 20, -7}}));
    // No new pick is needed: the second axis applies to the line that the first one produced.
    click(0, 0);
    click(10, 0);
    escape();
    // The coordinates are back where they began, but the element is another one; the original
    // number stays deleted and a single line is live.
    EXPECT_TRUE(doc->IsDeleted(line));
    EXPECT_EQ(looseLines(), (Lines{{10, 5, 20, 7}}));
    EXPECT_EQ(liveOfType(2), 1);
}

TEST_F(TransformCommand, MirrorRestartKeyTakesReflectionsBack)
{
    lineOn(0, 10, 5, 20, 7);
    open(331);
    click(15, 6);
    click(0, 0);
    click(10, 0);
    // Gives an axis start without an end, so that the first restart has a half-given axis to drop.
    click(0, 0);
    restartKey();  // at the axis end: back to its start, the reflection stays
    EXPECT_EQ(guidance(), QStringLiteral("基準軸始点を指定してください。"));
    EXPECT_EQ(looseLines(), (Lines{{10, -5, 20, -7}, {10, 5, 20, 7}}));
    // With no axis begun, the key takes back the last reflection. Once none is left, the next
    // press returns to picking the elements.
    restartKey();
    EXPECT_EQ(looseLines(), (Lines{{10, 5, 20, 7}}));
    EXPECT_EQ(guidance(), QStringLiteral("基準軸始点を指定してください。"));
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("反転コピー図形または反転コピー領域1点目を指定してください"));
}

// An axis of one point has no direction: refused with a beep, the end is asked again.
TEST_F(TransformCommand, MirrorAxisOfOnePointIsRefused)
{
    lineOn(0, 10, 5, 20, 7);
    open(322);
    click(15, 6);
    click(3, 3);
    const int beeps = script.beeps();
    // The same point as the axis start, which leaves the axis without length.
    click(3, 3);
    EXPECT_EQ(script.beeps(), beeps + 1);
    EXPECT_EQ(guidance(), QStringLiteral("基準軸終点を指定してください。"));
    EXPECT_EQ(looseLines(), (Lines{{10, 5, 20, 7}}));
    // The start (3, 3) was kept, so this end makes the axis x = 3. Each x becomes 6 - x: 10 turns
    // into -4 and 20 into -14, while y stays.
    click(3, 10);
    escape();
    EXPECT_EQ(looseLines(), (Lines{{-4, 5, -14, 7}}));
}

TEST_F(TransformCommand, MirroredPipesKeepTheirGroupOrGetTheirOwn)
{
    const QString name = placePipe(10, 110, 20);
    open(322);
    click(60, 20);
    click(0, 0);
    click(10, 0);
    escape();
    // A move must keep the group name, so the list holds the same single name as before.
    EXPECT_EQ(pipeGroups(), QStringList{name});
    EXPECT_EQ(pipeAxis(name), (Line{10, -20, 110, -20}));

    open(331);
    // The move has left the pipe at y -20, so it is picked there for the copy.
    click(60, -20);
    click(0, 0);
    click(0, 10);
    escape();
    const QStringList groups = pipeGroups();
    // The copy needs a group of its own; sharing the name would leave one group here instead of
    // two.
    ASSERT_EQ(groups.size(), 2);
    Lines axes;
    for (const QString& g : groups)
        axes.push_back(pipeAxis(g));
    std::sort(axes.begin(), axes.end());
    EXPECT_EQ(axes, (Lines{{-10, -20, -110, -20}, {10, -20, 110, -20}}));
}

// A mirrored fixture's record follows it; the copy's record is its own.
TEST_F(TransformCommand, MirroredFixturesKeepConsistentRecords)
{
    const QString name = placePart(50, 20);
    open(322);
    // The two corners form a window from (30, 0) to (70, 40) around the fixture placed at (50,
    // 20).
    click(30, 0);
    click(70, 40);
    click(0, 0);
    click(10, 0);
    escape();
    EXPECT_EQ(partGroups(), QStringList{name});
    // A horizontal axis turns y 20 into -20 and leaves the third value at 0; the vertical axis
    // used for the copy below turns x 50 into -50 and that value into 180.
    EXPECT_EQ(partRecord(name), (Placed{50, -20, 0}));

    open(331);
    click(30, -40);
    click(70, 0);
    click(0, 0);
    click(0, 10);
    escape();
    const QStringList groups = partGroups();
    ASSERT_EQ(groups.size(), 2);
    // The order of the two groups is not assumed: the copy is whichever does not carry the
    // original name.
    const QString copy = groups[0] == name ? groups[1] : groups[0];
    EXPECT_EQ(partRecord(copy), (Placed{-50, -20, 180}));
    EXPECT_EQ(partRecord(name), (Placed{50, -20, 0}));
}

// A reflection the control refuses is told, and the next axis is asked with nothing placed.
TEST_F(TransformCommand, RefusedReflectionIsTold)
{
    const int line = lineOn(0, 10, 5, 20, 7);
    open(331);
    click(15, 6);
    // The line is deleted after it was picked, so the command still holds its number when the axis
    // is complete and the reflection has nothing live to work on.
    doc->Delete(1, {line});
    click(0, 0);
    click(10, 0);
    EXPECT_TRUE(failureShown(QStringLiteral("図形反転コピー")));
    EXPECT_EQ(guidance(), QStringLiteral("基準軸始点を指定してください。"));
    // The original is already gone, so a count of 0 shows that no copy was placed.
    EXPECT_EQ(liveOfType(2), 0);
}
