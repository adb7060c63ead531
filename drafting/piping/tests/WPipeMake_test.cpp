/*
 * Plays a user laying pipe runs: each test starts command 1100 or 1101, enters points and then
 * reads back the pipes, the strip and the guidance. A run gathers points until a right click,
 * Escape or a hit on a fixture turns its legs into pipes, and the command then waits for the next
 * run unless Escape ended it. Tests that loop over cases share one document, so they delete the
 * pipes before each case and cancel the command after it.
 */
#include "PipeCommand.h"

#include "piping/clsCmdWPipeMake.h"

#include <gtest/gtest.h>

namespace {

using WPipeMake = PipeCommand;

TEST_F(WPipeMake, ToolboxItemLaysOneWaterPipeALegAndWaitsForTheNextRun)
{
    ASSERT_TRUE(mdlManageCommand::IsCommandRegistered(1100));
    ASSERT_TRUE(mdlManageCommand::IsCommandRegistered(1101));
    start(1100, QStringLiteral("給水管"));
    EXPECT_EQ(commandName(), QStringLiteral("配管(給水)作成"));
    EXPECT_EQ(guidance(), QStringLiteral("配管の始点を指定してください"));
    EXPECT_FALSE(strip()->imnWsp[3]->isVisible()) << "a straight kind has no bend radius";
    // The height is typed before the first click, and both legs are expected to carry it as
    // PipeHeight and as BaseHeight.
    strip()->imnWsp[0]->setEditText(QStringLiteral("0.6"));

    click(0, 0);
    EXPECT_EQ(guidance(), QStringLiteral("配管の通過点を指定してください(右ｸﾘｯｸ:指定終了)"));
    EXPECT_FALSE(strip()->imtWspName->isEnabled()) << "the kind is fixed while a run is entered";
    click(1000, 0);
    click(1000, 1000);
    EXPECT_EQ(looseLines(), 2) << "a preview line a leg";
    // The three points (0, 0), (1000, 0) and (1000, 1000) make two legs of 1000. The right click
    // returns false because it ends the run and not the command.
    EXPECT_FALSE(rightClick());

    const auto laid = pipes();
    ASSERT_EQ(laid.size(), 2u);
    for (const auto& p : laid) {
        EXPECT_EQ(p.code, 100);
        EXPECT_EQ(p.rec.SupplyKind, 0);
        EXPECT_EQ(p.rec.PipeName, QStringLiteral("給水管"));
        EXPECT_DOUBLE_EQ(p.rec.PipeHeight, 0.6);
        EXPECT_DOUBLE_EQ(p.rec.BaseHeight, 0.6);
        EXPECT_NEAR(p.length(), 1000, 1e-9);
    }
    EXPECT_EQ(looseLines(), 0) << "the previews are gone";
    EXPECT_EQ(guidance(), QStringLiteral("配管の始点を指定してください"));
    EXPECT_TRUE(strip()->imtWspName->isEnabled());
    EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), 1100);

    // Escape with a pending run lays it and ends the command.
    click(0, 500);
    click(500, 500);
    click(500, 1500);
    // The second run keeps clear of the first two pipes, so nothing is cut and its two legs bring
    // the total from 2 to 4.
    EXPECT_TRUE(escape());
    EXPECT_EQ(pipes().size(), 4u);
    EXPECT_EQ(mdlManageCommand::CommandStackDepth(), 0);
    EXPECT_EQ(strip(), nullptr) << "the strip closes with the command";
}

TEST_F(WPipeMake, APassPointOnAFixtureEndsTheRunThere)
{
    part(1000, 0);
    start(1100, QStringLiteral("給水管"));
    click(0, 0);
    // The click is 3 off the part at (1000, 0) and no right click follows, so this one pick has to
    // move the end onto the part and also finish the run.
    click(1000, 3);
    const auto laid = pipes();
    ASSERT_EQ(laid.size(), 1u);
    EXPECT_NEAR(laid[0].rec.EndX, 1000, 1e-6) << "the point is the fixture's";
    EXPECT_NEAR(laid[0].rec.EndY, 0, 1e-6);
    EXPECT_EQ(guidance(), QStringLiteral("配管の始点を指定してください"));
}

// Apart from its name, 1101 is told from 1100 by the SupplyKind of what it lays: 1 here, 0 in the
// cold water test.
TEST_F(WPipeMake, HotWaterCommandNamesItselfAndLaysHotWaterPipes)
{
    start(1101, QStringLiteral("給湯管"));
    EXPECT_EQ(commandName(), QStringLiteral("配管(給湯)作成"));
    run({{0, 0}, {800, 0}});
    const auto laid = pipes();
    ASSERT_EQ(laid.size(), 1u);
    EXPECT_EQ(laid[0].rec.SupplyKind, 1);
}

TEST_F(WPipeMake, RefusedInputsBeepAndLayNothing)
{
    start(1100, QStringLiteral("給水管"));
    // A run of one point.
    click(0, 0);
    int beeps = script.beeps();
    // The refused right click must keep the point at (0, 0), because the next check measures its
    // distance from there.
    rightClick();
    EXPECT_EQ(script.beeps(), beeps + 1);
    // A point nearer than 0.25 to the last.
    beeps = script.beeps();
    // 0.2 is below the limit of 0.25, so the point is dropped and no preview leg appears.
    click(0.2, 0);
    EXPECT_EQ(script.beeps(), beeps + 1);
    EXPECT_EQ(looseLines(), 0);
    // The restart key takes the last point back, then restarts with one point.
    click(500, 0);
    click(500, 500);
    // The run now has three points and two previews. The first restart drops (500, 500) and leaves
    // one preview, the second drops (500, 0), and the third finds only the start point and goes
    // back to asking for one.
    text(CommandKeyword::Restart);
    EXPECT_EQ(looseLines(), 1);
    text(CommandKeyword::Restart);
    text(CommandKeyword::Restart);
    EXPECT_EQ(guidance(), QStringLiteral("配管の始点を指定してください"));
    EXPECT_TRUE(pipes().empty());
    EXPECT_EQ(looseLines(), 0);
    // A right click before any start point.
    beeps = script.beeps();
    rightClick();
    EXPECT_EQ(script.beeps(), beeps + 1);
    EXPECT_TRUE(pipes().empty());
}

// At a right angle the arc's tangent points lie one radius from the corner. With radius 200 at
// (1000, 0) they are (800, 0) and (1000, 200), so each leg shrinks from 1000 to 800 and the centre
// is (800, 200). The legs come first in the list, with AxisType 2, and the arc last, with AxisType
// 4.
TEST_F(WPipeMake, HeaderKindRoundsTheCornerWithOneArcAndShortensBothLegs)
{
    addHeaderKind(QStringLiteral("PEX管"), QStringLiteral("200"));
    start(1100, QStringLiteral("PEX管"));
    EXPECT_TRUE(strip()->imnWsp[3]->isVisible()) << "the bend radius shows for a header kind";
    EXPECT_EQ(strip()->imnWsp[3]->currentText(), QStringLiteral("200"));
    run({{0, 0}, {1000, 0}, {1000, 1000}});

    const auto laid = pipes();
    ASSERT_EQ(laid.size(), 3u);
    for (const auto& p : laid)
        EXPECT_EQ(p.code, 110);
    EXPECT_EQ(laid[0].rec.AxisType, 2);
    EXPECT_EQ(laid[1].rec.AxisType, 2);
    EXPECT_NEAR(laid[0].length(), 800, 1e-6);
    EXPECT_NEAR(laid[1].length(), 800, 1e-6);
    const auto& arc = laid[2].rec;
    EXPECT_EQ(arc.AxisType, 4);
    EXPECT_NEAR(arc.Radius, 200, 1e-9);
    EXPECT_NEAR(arc.CenterX, 800, 1e-6);
    EXPECT_NEAR(arc.CenterY, 200, 1e-6);
}

// The old pipe runs from (1000, 0) to (1000, 1000), and the new run ends on its start. Taking it
// in gives the same shape as a run with a corner there: two straight pieces of 800 and one arc,
// three pipes in place of two.
TEST_F(WPipeMake, HeaderRunEndingOnAHeaderPipeAtItsLevelTakesItInAndRoundsTheJunction)
{
    addHeaderKind(QStringLiteral("PEX管"), QStringLiteral("200"));
    mdlSelmPipe::PipeRecord old;
    old.StartX = 1000, old.EndX = 1000, old.EndY = 1000;
    old.PipeName = QStringLiteral("PEX管");
    old.Diameter = 13, old.PipeHeight = 0.6;
    const QString oldName = pipeOf(old, 110);
    start(1100, QStringLiteral("PEX管"));
    run({{0, 0}, {1000, 0}});

    const auto laid = pipes();
    ASSERT_EQ(laid.size(), 3u);
    EXPECT_NEAR(laid[0].length(), 800, 1e-6);
    EXPECT_NEAR(laid[1].length(), 800, 1e-6);
    EXPECT_EQ(laid[2].rec.AxisType, 4);
    EXPECT_NEAR(laid[2].rec.CenterX, 800, 1e-6);
    EXPECT_NEAR(laid[2].rec.CenterY, 200, 1e-6);
    bool reachesOldEnd = false;
    // One piece must still end at (1000, 1000), which shows that the far part of the old pipe was
    // laid again and not lost.
    for (const auto& p : laid)
        reachesOldEnd |= std::abs(p.rec.EndX - 1000) < 1e-6 && std::abs(p.rec.EndY - 1000) < 1e-6;
    EXPECT_TRUE(reachesOldEnd) << "the run continues over the old pipe";
    for (const auto& p : laid)
        EXPECT_FALSE(p.rec.StartX == 1000 && p.rec.StartY == 0 && p.rec.EndY == 1000) << "the old pipe is gone";
    (void)oldName;
}

// No kind is added here, so both the kind and its radius of 150 must already be known to the
// program. The single corner must give exactly one arc.
TEST_F(WPipeMake, BundledHeaderKindOffersItsBendRadius)
{
    start(1100, QStringLiteral("架橋ポリ管"));
    EXPECT_TRUE(strip()->imnWsp[3]->isVisible());
    EXPECT_EQ(strip()->imnWsp[3]->currentText(), QStringLiteral("150"));
    run({{0, 0}, {1000, 0}, {1000, 1000}});
    std::vector<double> radii;
    for (const auto& p : pipes()) {
        EXPECT_EQ(p.code, 110);
        EXPECT_EQ(p.rec.PipeName, QStringLiteral("架橋ポリ管"));
        if (p.rec.AxisType == 4)
            radii.push_back(p.rec.Radius);
    }
    EXPECT_EQ(radii, std::vector<double>{150});
}

TEST_F(WPipeMake, TakingTheHeightFromPipesTakesTheLowest)
{
    pipe(0, 0, 1000, 0, 100, 1.2);
    pipe(500, -500, 500, 500, 100, 0.8);
    start(1100, QStringLiteral("給水管"));
    strip()->ckGetH->setChecked(true);
    // The two pipes cross at (500, 0) with heights 1.2 and 0.8, so this click hits both and the
    // strip must show the lower one.
    click(500, 0);
    EXPECT_EQ(strip()->imnWsp[0]->currentText(), QStringLiteral("0.8"));
    click(500, 800);
    rightClick();
    bool found = false;
    // The old pipes lie between y -500 and 500, so no piece of them can end at y 800, and a match
    // is the new leg whether or not they were cut.
    for (const auto& p : pipes())
        if (std::abs(p.rec.StartY - 0) < 1e-6 && std::abs(p.rec.EndY - 800) < 1e-6) {
            found = true;
            EXPECT_DOUBLE_EQ(p.rec.PipeHeight, 0.8);
        }
    EXPECT_TRUE(found);
}

// A run started on an existing pipe: cut there only when the point is on its axis and away from
// its ends. The view is close enough that a pick does not reach 0.3.
TEST_F(WPipeMake, ExistingPipeIsCutOnlyWhereTheRunStartsOnItsMiddle)
{
    struct Case { double x, y; bool noCut; std::vector<double> lengths; };
    // Starting at 400 splits the pipe of 1000 into 400 and 600. It stays whole when ckNoSnap is
    // checked, when the start is only 0.05 from its end, and when the start is 0.3 off its axis.
    for (const Case& c : {Case{400, 0, false, {400, 600}}, Case{400, 0, true, {1000}}, Case{0.05, 0, false, {1000}},
                          Case{400, 0.3, false, {1000}}}) {
        for (const auto& p : pipes())
            mdlZsh::DeleteGroupElements(p.name, true, true, doc);
        const QString old = pipe(0, 0, 1000, 0, 100, 0.6);
        pw->SetViewArea(c.x - 5, c.y - 5, c.x + 5, c.y + 5);
        start(1100, QStringLiteral("給水管"));
        strip()->ckNoSnap->setChecked(c.noCut);
        run({{c.x, c.y}, {c.x, c.y + 500}});
        std::vector<double> lengths;
        // Only pieces with both ends on y 0 are measured, which leaves out the new leg, as it ends
        // 500 further up. Rounding to three decimals and sorting allow an exact comparison
        // whatever order the pieces come in.
        for (const auto& p : pipes())
            if (std::abs(p.rec.StartY) < 1e-9 && std::abs(p.rec.EndY) < 1e-9)
                lengths.push_back(std::round(p.length() * 1000) / 1000);
        std::sort(lengths.begin(), lengths.end());
        EXPECT_EQ(lengths, c.lengths) << c.x << " " << c.y << " " << c.noCut;
        // A cut replaces the pipe by new ones, so its old name survives only where a single length
        // is expected.
        EXPECT_EQ(exists(old), c.lengths.size() == 1) << c.x << " " << c.y;
        mdlManageCommand::CancelAllCommands();
    }
}

// For a run towards +x, side 1 is the left of the direction (y 100) and side 2 the right (y -100).
TEST_F(WPipeMake, OffsetLaysTheRunBesideThePickedPoints)
{
    struct Case { int side; double y; };
    for (const Case c : {Case{1, 100}, Case{2, -100}}) {
        for (const auto& p : pipes())
            mdlZsh::DeleteGroupElements(p.name, true, true, doc);
        start(1100, QStringLiteral("給水管"));
        strip()->optOffset[c.side]->setChecked(true);
        strip()->imnOffset->setEditText(QStringLiteral("100"));
        run({{0, 0}, {1000, 0}});
        const auto laid = pipes();
        ASSERT_EQ(laid.size(), 1u) << c.side;
        EXPECT_NEAR(laid[0].rec.StartY, c.y, 1e-6) << c.side;
        EXPECT_NEAR(laid[0].rec.EndY, c.y, 1e-6) << c.side;
        mdlManageCommand::CancelAllCommands();
    }
}

}  // namespace
