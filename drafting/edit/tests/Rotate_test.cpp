/*
 * Covers the rotate move (321) and rotate copy (333), and checks how these and the mirror,
 * repeated copy and scale commands start from the menu and their strips. A rotation takes a
 * figure, a centre, a source direction and then targets, given as points or typed angles. A turn
 * is measured from the previous target, so the results chain. Results are compared as sorted line
 * coordinates, and for pipes and fixtures also through their group records.
 */
#include "TransformFixture.h"

using Lines = std::vector<TransformCommand::Line>;

TEST_F(TransformCommand, RotateCopyTurnsAboutTheCentreAndChainsFromTheLastTarget)
{
    lineOn(0, 10, 0, 20, 0);
    open(333);
    click(15, 0);
    EXPECT_EQ(guidance(), QStringLiteral("回転の基準点を指定してください"));
    click(0, 0);
    EXPECT_EQ(guidance(), QStringLiteral("コピー元の点、または角度を指定して下さい"));
    // An element of type 1 marks the centre while the rotation is under way. It must be gone once
    // the placing ends.
    EXPECT_EQ(liveOfType(1), 1);  // the centre marker
    // The source direction is 0 degrees and the targets lie at 90 and 180, so each click adds a
    // quarter turn. The line from (10, 0) to (20, 0) goes to (0, 10)-(0, 20) and then to (-10,
    // 0)-(-20, 0).
    click(10, 0);
    EXPECT_EQ(guidance(), QStringLiteral("コピー先の点または角度を指定して下さい。(右ｸﾘｯｸ:終了)"));
    click(0, 10);   // a quarter turn
    click(-10, 0);  // another quarter from the first target
    EXPECT_EQ(looseLines(), (Lines{{-10, 0, -20, 0}, {0, 10, 0, 20}, {10, 0, 20, 0}}));
    rightClick();
    EXPECT_EQ(guidance(), QStringLiteral("回転コピー図形または回転コピー領域1点目を指定してください"));
    EXPECT_EQ(liveOfType(1), 0);
    EXPECT_EQ(looseLines(), (Lines{{-10, 0, -20, 0}, {0, 10, 0, 20}, {10, 0, 20, 0}}));
}

TEST_F(TransformCommand, RotateMoveByTypedAnglesLeavesOnlyTheLastTurn)
{
    const int line = lineOn(0, 10, 0, 20, 0);
    open(321);
    click(15, 0);
    EXPECT_EQ(guidance(), QStringLiteral("回転の基準点を指定してください｡"));
    click(0, 0);
    // A typed angle needs the cursor away from the centre; close to it the angle is refused.
    hover(50, 50);
    value(45);
    EXPECT_EQ(guidance(), QStringLiteral("移動先の点または角度を指定して下さい｡(右ｸﾘｯｸ:終了)"));
    // The second 45 adds to the first, so the line ends 90 degrees from where it began.
    value(45);
    escape();
    EXPECT_TRUE(doc->IsDeleted(line));
    EXPECT_EQ(looseLines(), (Lines{{0, 10, 0, 20}}));
    EXPECT_EQ(liveOfType(1), 0);
}

TEST_F(TransformCommand, TypedAngleOnTheCentreIsRefused)
{
    struct Case {
        int command;
        QString title;
    };
    const Case cases[] = {{321, QStringLiteral("図形回転移動 不正")}, {333, QStringLiteral("図形回転コピー 不正")}};
    lineOn(0, 10, 0, 20, 0);
    for (const Case& c : cases) {
        // Messages from the case before are dropped, so they can't satisfy this one.
        script.clear();
        open(c.command);
        click(15, 0);
        click(0, 0);
        // The cursor is about 0.28 from the centre, too close to give a direction. The message
        // appears under the running command's title and nothing is placed.
        hover(0.2, 0.2);
        value(30);
        EXPECT_TRUE(shownWith(script,
                              QStringLiteral("回転角度が割り出せません。回転基準点からカーソルを離してください。"),
                              c.title))
            << c.command;
        EXPECT_EQ(looseLines(), (Lines{{10, 0, 20, 0}})) << c.command;
        escape();
        doc->ClearSelect();
    }
}

TEST_F(TransformCommand, RestartKeyTakesRotationsBackThenAsksTheCentreAgain)
{
    lineOn(0, 10, 0, 20, 0);
    open(333);
    click(15, 0);
    click(0, 0);
    click(10, 0);
    click(0, 10);
    click(-10, 0);
    click(0, -10);
    // Of the copies at 90, 180 and 270 degrees the two restarts remove the last two.
    restartKey();
    restartKey();
    EXPECT_EQ(looseLines(), (Lines{{0, 10, 0, 20}, {10, 0, 20, 0}}));
    // The ghost follows from the first copy: the next target turns that copy.
    click(-10, 0);
    EXPECT_EQ(looseLines(), (Lines{{-10, 0, -20, 0}, {0, 10, 0, 20}, {10, 0, 20, 0}}));
    // Two copies are placed at this point, so the first two restarts remove them and the third
    // steps back to the source direction. One more returns to the centre and removes its marker.
    restartKey();
    restartKey();
    restartKey();  // nothing placed: back to the source step
    EXPECT_EQ(guidance(), QStringLiteral("コピー元の点、または角度を指定して下さい"));
    restartKey();
    EXPECT_EQ(guidance(), QStringLiteral("回転の基準点を指定してください"));
    EXPECT_EQ(liveOfType(1), 0);
    escape();
    EXPECT_EQ(looseLines(), (Lines{{10, 0, 20, 0}}));
}

// An unplaced confirm click of the move is a target where it was clicked.
TEST_F(TransformCommand, RotateMoveConfirmBeforeAnyPlacementPlaces)
{
    lineOn(0, 10, 0, 20, 0);
    open(321);
    click(15, 0);
    click(0, 0);
    click(10, 0);
    // Nothing has been placed yet, so this right click counts as the target at 90 degrees. The
    // next one, with a placement made, ends the move.
    rightClick(0, 10);
    EXPECT_EQ(looseLines(), (Lines{{0, 10, 0, 20}}));
    rightClick();
    EXPECT_EQ(guidance(), QStringLiteral("回転移動図形または回転移動領域1点目を指定してください｡"));
}

TEST_F(TransformCommand, RotatedPipesKeepTheirGroupOrGetTheirOwn)
{
    const QString name = placePipe(10, 110);
    open(321);
    // The pipe lies on the x axis from 10 to 110 and is picked at its middle. After the quarter
    // turn it lies on the y axis, which is why the copy below picks it at (0, 60).
    click(60, 0);
    click(0, 0);
    click(10, 0);
    click(0, 10);
    escape();
    EXPECT_EQ(pipeGroups(), QStringList{name});
    EXPECT_EQ(pipeAxis(name), (Line{0, 10, 0, 110}));

    open(333);
    click(0, 60);
    click(0, 0);
    click(0, 10);
    click(-10, 0);
    click(0, -10);
    escape();
    const QStringList groups = pipeGroups();
    // The moved pipe keeps its group and the two copies bring one each.
    ASSERT_EQ(groups.size(), 3);
    Lines axes;
    for (const QString& g : groups)
        axes.push_back(pipeAxis(g));
    // The axes are sorted so that the comparison doesn't depend on the order in which the groups
    // are listed.
    std::sort(axes.begin(), axes.end());
    EXPECT_EQ(axes, (Lines{{-10, 0, -110, 0}, {0, -10, 0, -110}, {0, 10, 0, 110}}));
}

// With VORN_SCREENSHOT_ROTATE set, the program after a rotate copy: the copy turned a quarter
// about the centre marker and the ghost of the next turn under the cursor.
TEST_F(TransformCommand, ScreenshotAfterRotateCopy)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT_ROTATE");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT_ROTATE not set";
    pw->SetViewArea(-220, -160, 220, 160);
    doc->LineColor(1);
    doc->AddLine(20, 10, 120, 10);
    doc->AddLine(120, 10, 120, 60);
    open(333);
    click(-10, -10);
    click(130, 70);
    click(0, 0);
    click(120, 10);
    // This is the source point (120, 10) turned exactly a quarter about the origin.
    click(-10, 120);
    hover(-110, -40);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(w->grab().save(path));
}

#include <QMenuBar>

// The bundled edit menu starts each of these commands.
TEST_F(TransformCommand, TheEditMenuStartsTheCommands)
{
    struct Case {
        const char* entry;
        int command;
        const char* guidance;
    };
    const Case cases[] = {{"回転移動", 321, "回転移動図形または回転移動領域1点目を指定してください｡"},
                          {"回転複写", 333, "回転コピー図形または回転コピー領域1点目を指定してください"},
                          {"反転移動", 322, "反転移動図形または反転移動領域1点目を指定してください"},
                          {"反転複写", 331, "反転コピー図形または反転コピー領域1点目を指定してください"},
                          {"連続複写", 334, "コピー図形またはコピー領域1点目を指定してください"},
                          {"尺度変更", 338, "縮尺補正図形または縮尺補正領域1点目を指定してください"}};
    QMenu* edit = nullptr;
    // The menu is matched by the start of its title, so text after the name doesn't matter, while
    // the entries below must match in full.
    for (QAction* a : w->menuBar()->actions())
        if (a->menu() && a->text().startsWith(QStringLiteral("編集")))
            edit = a->menu();
    ASSERT_NE(edit, nullptr);
    for (const Case& c : cases) {
        QAction* entry = nullptr;
        for (QAction* a : edit->actions())
            if (a->text() == QString::fromUtf8(c.entry))
                entry = a;
        ASSERT_NE(entry, nullptr) << c.entry;
        entry->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), c.command) << c.entry;
        EXPECT_EQ(guidance(), QString::fromUtf8(c.guidance)) << c.entry;
        escape();
    }
}

#include "bars/StripCombo.h"
#include "core/EditDefaultRecords.h"

// Each strip starts from its command's defaults of the drawing defaults.
TEST_F(TransformCommand, StripsStartFromTheDrawingDefaults)
{
    // A reference to the shared defaults, so the changes act on the strips at once and the saved
    // copy has to be written back at the end.
    auto& d = mdlCommandDefaults::GeneralDefaults();
    const auto saved = d;
    d.MoveScale = {1, 3, 4};
    d.CopyScale = {1, 5, 6, 7};
    d.MaskKind = 2;
    struct Case {
        int command;
        QString scale;
    };
    // Moves read MoveScale and copies read CopyScale, at a different index for each command. For
    // example 321 takes MoveScale[2] = 4 and 333 takes CopyScale[2] = 6. The expected numbers all
    // differ, so a mixed-up index shows.
    const Case cases[] = {{321, "4"}, {333, "6"}, {322, "3"}, {331, "5"}, {334, "7"}};
    for (const Case& c : cases) {
        start(c.command);
        ASSERT_TRUE(bar<frmEditTrim>());
        EXPECT_EQ(bar<frmEditTrim>()->imnScale->currentText(), c.scale) << c.command;
        escape();
    }
    start(338);
    ASSERT_TRUE(bar<frmEditTrim>());
    EXPECT_TRUE(bar<frmEditTrim>()->opt1[2]->isChecked());
    // isVisibleTo asks whether the box would show inside its strip, so the answer doesn't depend
    // on the strip itself being on screen.
    EXPECT_FALSE(bar<frmEditTrim>()->imnScale->isVisibleTo(bar<frmEditTrim>()));
    escape();
    d = saved;
}

// Only the first turn scales; the ones after it turn what it made.
TEST_F(TransformCommand, RotateCopyScalesTheFirstTurnOnly)
{
    lineOn(0, 10, 0, 20, 0);
    open(333);
    bar<frmEditTrim>()->imnScale->setEditText(QStringLiteral("2"));
    click(15, 0);
    click(0, 0);
    click(10, 0);
    click(0, 10);
    click(-10, 0);
    rightClick();
    // The first quarter turn doubles 10 to 20 into 20 to 40. The second keeps that length; scaling
    // again would have given 40 to 80.
    EXPECT_EQ(looseLines(), (Lines{{-20, 0, -40, 0}, {0, 20, 0, 40}, {10, 0, 20, 0}}));
}


// A turned fixture's record follows it: the base point and the angle of the moved one, and a
// record of its own at the copy's place for the copy.
TEST_F(TransformCommand, RotatedFixturesKeepConsistentRecords)
{
    const QString name = placePart(50, 0);
    open(321);
    // The window from (30, -20) to (70, 20) is laid around the fixture's base point at (50, 0).
    click(30, -20);
    click(70, 20);
    click(0, 0);
    click(50, 0);
    click(0, 50);
    escape();
    EXPECT_EQ(partGroups(), QStringList{name});
    // A quarter turn about the origin takes the base point (50, 0) to (0, 50) and the angle to 90.
    EXPECT_EQ(partRecord(name), (Placed{0, 50, 90}));

    open(333);
    click(-20, 30);
    click(20, 70);
    click(0, 0);
    click(0, 50);
    click(-50, 0);
    escape();
    const QStringList groups = partGroups();
    ASSERT_EQ(groups.size(), 2);
    // The order of the groups isn't assumed: the copy is the one that doesn't carry the first
    // fixture's name.
    const QString copy = groups[0] == name ? groups[1] : groups[0];
    // The copy starts from the fixture already turned by 90, so another quarter gives 180 at (-50,
    // 0).
    EXPECT_EQ(partRecord(copy), (Placed{-50, 0, 180}));
    EXPECT_EQ(partRecord(name), (Placed{0, 50, 90}));
}

#include <QCheckBox>

// With "切取" a click on a figure still starts the window that cuts.
TEST_F(TransformCommand, RotateCopyCutsAtTheWindowFromAClickOnAFigure)
{
    lineOn(0, 0, 0, 100, 0);
    open(333);
    bar<frmEditTrim>()->chkNorTrim->setChecked(true);
    click(20, 0);
    EXPECT_EQ(guidance(), QStringLiteral("回転コピー領域の2点目(対角点)を指定してください"));
    click(40, 10);
    click(0, 0);
    click(10, 0);
    click(0, 10);
    rightClick();
    // The window spans x 20 to 40, so just that piece of the line is copied and turned to (0,
    // 20)-(0, 40). The source stays whole from 0 to 100.
    EXPECT_EQ(looseLines(), (Lines{{0, 0, 100, 0}, {0, 20, 0, 40}}));
}
