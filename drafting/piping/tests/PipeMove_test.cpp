/*
 * Checks commands 1046 and 1047 by laying pipes and parts, picking one with a first click, giving
 * the destination with a second click or a typed length, and reading the axes back under the group
 * names kept from the laying. The picked end takes the attached pipes with it: some are stretched,
 * others carried whole, depending on the command, their direction and the part standing there.
 * Failures are provoked through ControlFaultHook, where returning true makes the named call fail.
 * The hook and the work mode are static state, so the order in which a test sets them matters.
 */
#include "ReshapeFixture.h"
#include "piping/clsCmdSWStrtc.h"
#include "settings/mdlSystemPath.h"

#include <gtest/gtest.h>

namespace {

using PipeMove = ReshapeCommand;

// Ends are compared in order, so a pipe that came back with its start and end swapped fails here.
void expectSeg(const ReshapeCommand::Seg& s, double x0, double y0, double x1, double y1, const char* what)
{
    EXPECT_NEAR(s.x0, x0, 1e-6) << what;
    EXPECT_NEAR(s.y0, y0, 1e-6) << what;
    EXPECT_NEAR(s.x1, x1, 1e-6) << what;
    EXPECT_NEAR(s.y1, y1, 1e-6) << what;
}

// The junction at the base's end slides: the pipe continuing the base in line is stretched, the
// branch there is carried along with what hangs on it.
TEST_F(PipeMove, TheJunctionSlidesAlongTheRun)
{
    // The base, the pipe ahead and the branch meet at (1000, 0); the fourth pipe touches only the
    // branch's far end, so it can move only by way of the branch.
    const QString base = pipe(0, 0, 1000, 0);
    const QString ahead = pipe(1000, 0, 2000, 0);
    const QString branch = pipe(1000, 0, 1000, 500);
    const QString beyond = pipe(1000, 500, 1400, 500);
    start(1046);
    strip(false, false);
    EXPECT_EQ(guidance(), QStringLiteral("移動基準となる配管部材を指定してください"));
    // At 990 the pick is nearer the end at 1000 than the one at 0, and the nearer end is the one
    // that moves.
    click(990, 0);
    EXPECT_EQ(guidance(), QStringLiteral("移動先の点を指定してください"));
    // The junction shifts by -200. The pipe ahead keeps its far end at 2000 and grows from 1000 to
    // 1200, while branch and beyond shift as they are, the latter from 1000..1400 to 800..1200.
    click(800, 0);
    expectSeg(axis(base), 0, 0, 800, 0, "base");
    expectSeg(axis(ahead), 800, 0, 2000, 0, "the pipe in line is stretched");
    expectSeg(axis(branch), 800, 0, 800, 500, "the branch is carried");
    expectSeg(axis(beyond), 800, 500, 1200, 500, "and what hangs on it");
    EXPECT_EQ(guidance(), QStringLiteral("移動基準となる配管部材を指定してください"));

    // A typed length is the base's new length from its fixed end.
    start(1046);
    strip(false, false);
    // The base now ends at 800, so the pick has to be near there.
    click(790, 0);
    value(1500);
    expectSeg(axis(base), 0, 0, 1500, 0, "typed");
    expectSeg(axis(ahead), 1500, 0, 2000, 0, "typed, in line");
    expectSeg(axis(branch), 1500, 0, 1500, 500, "typed, branch");
}

// With the same clicks 1046 would leave the far end at 2000; 1047 keeps the length of 1000
// instead, so 1000..2000 becomes 800..1800.
TEST_F(PipeMove, AStretchCarriesThePipeInLineWhole)
{
    const QString base = pipe(0, 0, 1000, 0);
    const QString ahead = pipe(1000, 0, 2000, 0);
    start(1047);
    strip(false, false);
    click(990, 0);
    click(800, 0);
    expectSeg(axis(base), 0, 0, 800, 0, "base");
    expectSeg(axis(ahead), 800, 0, 1800, 0, "moved whole by the stretch");
}

TEST_F(PipeMove, AFailedMoveIsReportedAndTakenBack)
{
    pipe(0, 0, 1000, 0);
    pipe(1000, 0, 2000, 0);
    pipe(1000, 0, 1000, 500);
    // Taken before the command starts, so the later comparison covers whatever the move touched.
    const auto before = snapshot();
    int calls = 0;
    // The && counts SetGroup calls only: the first two succeed and the third and later ones fail,
    // which stops the move after part of its work is done.
    mdlPipeReshape::ControlFaultHook() = [&](const char* call) { return QByteArray(call) == "SetGroup" && ++calls > 2; };
    start(1046);
    strip(false, false);
    click(990, 0);
    click(800, 0);
    EXPECT_TRUE(failureShownFor(QStringLiteral("配管移動")));
    EXPECT_EQ(snapshot(), before);
}

}  // namespace

namespace {

// A fixture standing on a run slides along it; the pipes ending at its outlet follow it.
TEST_F(PipeMove, APartSlidesAlongItsPipe)
{
    // Both pipes end at the valve's position; the third lies 300 away and shows that only touching
    // pipes follow.
    const QString a = pipe(0, 0, 500, 0);
    const QString b = pipe(500, 0, 1000, 0);
    const QString valve = part(500, 0);
    const QString away = pipe(0, 300, 1000, 300);
    start(1046);
    strip(false, false);
    // On the valve's figure, clear of the pipes.
    click(500, 6);
    const auto* cmd = dynamic_cast<clsCmdSWStrtc*>(mdlManageCommand::CurrentLevel()->Command.get());
    ASSERT_TRUE(cmd);
    // Proves that the click took the valve and not one of the pipes, without which the rest would
    // test a pipe move.
    ASSERT_EQ(cmd->Pass().Base.GroupName, valve);
    EXPECT_EQ(cmd->Step(), 2) << "a part goes straight to its destination";
    // The run still covers 0..1000: the first pipe grows from 500 to 700 and the second shrinks
    // from 500 to 300.
    click(700, 0);
    mdlSelmPart::PartRecord rec;
    short code = 0;
    ASSERT_TRUE(mdlSelmPart::ReadPartGroup(valve, code, rec, pw));
    EXPECT_NEAR(rec.X, 700, 1e-6);
    EXPECT_NEAR(rec.Y, 0, 1e-6);
    expectSeg(axis(a), 0, 0, 700, 0, "the pipe ending at the outlet is stretched");
    expectSeg(axis(b), 700, 0, 1000, 0, "from both sides");
    expectSeg(axis(away), 0, 300, 1000, 300, "a pipe elsewhere stays");
    EXPECT_FALSE(failureShownFor(QStringLiteral("配管移動")));
    EXPECT_EQ(guidance(), QStringLiteral("移動基準となる配管部材を指定してください"));
}

}  // namespace

namespace {

// The two faults strike at different stages. A refused EditMove leaves the part at 500 and the
// command at its destination step; a failing SetGroup comes after the part has reached 700, so the
// command reports it and returns to its first step.
TEST_F(PipeMove, APartMoveTellsWhatFailed)
{
    struct Case {
        const char* call;
        bool moved, reported;
        const char* what;
    } cases[] = {
        {"EditMove", false, false, "a refused move leaves the part and waits"},
        {"SetGroup", true, true, "a pipe that cannot follow is reported"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drawing and script are both emptied, so a message or pipe from the previous case cannot
        // satisfy this one.
        doc->Clear();
        script.clear();
        pipe(0, 0, 500, 0);
        pipe(500, 0, 1000, 0);
        const QString valve = part(500, 0);
        start(1046);
        strip(false, false);
        click(500, 6);
        // Installed after the pick, so only calls made by the destination click can fail, and
        // removed straight after it, before the part is read back.
        mdlPipeReshape::ControlFaultHook() = [&](const char* call) { return QByteArray(call) == c.call; };
        click(700, 0);
        mdlPipeReshape::ControlFaultHook() = nullptr;
        mdlSelmPart::PartRecord rec;
        short code = 0;
        ASSERT_TRUE(mdlSelmPart::ReadPartGroup(valve, code, rec, pw));
        EXPECT_NEAR(rec.X, c.moved ? 700 : 500, 1e-6);
        EXPECT_EQ(failureShownFor(QStringLiteral("配管移動")), c.reported);
        EXPECT_EQ(guidance(), c.moved ? QStringLiteral("移動基準となる配管部材を指定してください")
                                      : QStringLiteral("移動先の点を指定してください"));
        // The refused case still waits for a destination and has to be ended before the next
        // start.
        escape();
    }
}

}  // namespace

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

TEST_F(PipeMove, TheBundledMenuStartsBothCommands)
{
    for (const auto& [caption, number] : {std::pair{QStringLiteral("配管伸縮"), 1047},
                                          std::pair{QStringLiteral("配管伸縮移動"), 1046}}) {
        QAction* entry = nullptr;
        // The search is recursive, so entries in submenus are found too; mnemonic marks are
        // stripped before captions are compared.
        for (QMenu* m : w->menuBar()->findChildren<QMenu*>())
            for (QAction* a : m->actions())
                if (a->text().remove(QLatin1Char('&')) == caption)
                    entry = a;
        ASSERT_NE(entry, nullptr) << caption.toStdString();
        entry->trigger();
        EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), number);
        EXPECT_TRUE(mdlDialogHost::CurrentOptionStrip()) << "the strip is docked";
        escape();
        // An empty stack shows that the escape ended the command, so the second entry starts from
        // the same state as the first.
        EXPECT_EQ(mdlManageCommand::CommandStackDepth(), 0);
    }
}

}  // namespace

namespace {

// In sewer work a septic tank at the moved junction keeps every pipe there attached: each is
// stretched at the tank instead of being carried along.
TEST_F(PipeMove, AtASepticTankThePipesThereAreStretched)
{
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
    for (bool septic : {false, true}) {
        SCOPED_TRACE(septic ? "septic tank" : "other sump");
        doc->Clear();
        const QString base = pipe(0, 0, 1000, 0, 300);
        const QString branch = pipe(1000, 0, 1000, 500, 300);
        const QString tank = part(1000, 0, 410, QStringLiteral("汚水桝"));
        mdlSelmPart::PartRecord rec;
        short code = 0;
        ASSERT_TRUE(mdlSelmPart::ReadPartGroup(tank, code, rec, pw));
        // Both passes lay the same part and differ only in this name, so the name alone decides
        // between stretching and carrying.
        rec.KindName = septic ? QStringLiteral("浄化槽") : QStringLiteral("汚水桝");
        ASSERT_TRUE(mdlSelmPart::WritePartGroup(tank, code, rec, pw));
        start(1046);
        strip(false, false);
        click(990, 0);
        click(800, 0);
        expectSeg(axis(base), 0, 0, 800, 0, "base");
        // The branch starts as (1000, 0)-(1000, 500). At the tank only its near end goes to 800
        // and it becomes slanted; otherwise both ends shift by -200.
        if (septic)
            expectSeg(axis(branch), 800, 0, 1000, 500, "stretched at the tank");
        else
            expectSeg(axis(branch), 800, 0, 800, 500, "carried along");
    }
}

}  // namespace

namespace {

// In sewer work a sewer pipe that the moved part's outlet lands on is cut there, as water pipes are.
TEST_F(PipeMove, ASewerPipeUnderTheNewOutletIsCut)
{
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
    const QString a = pipe(0, 0, 500, 0, 300);
    pipe(500, 0, 1000, 0, 300);
    part(500, 0, 420, QStringLiteral("雨樋"));
    // The outlet will land on (700, 0), halfway along this pipe and away from its ends.
    const QString cross = pipe(700, -300, 700, 300, 300);
    start(1046);
    strip(false, false);
    click(500, 6);
    click(700, 0);
    expectSeg(axis(a), 0, 0, 700, 0, "the pipe ending at the outlet is stretched");
    int pipesOnTheCross = 0;
    // Both x values must be 700: the stretched pipe ends at 700 too, but starts at 0 and is not
    // counted.
    for (const QString& g : groupsOfCode(300)) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (mdlSelmPipe::GetGroupArcEnds(g, x1, y1, x2, y2, pw) && std::abs(x1 - 700) < 1e-6 && std::abs(x2 - 700) < 1e-6)
            ++pipesOnTheCross;
    }
    EXPECT_EQ(pipesOnTheCross, 2) << "the crossing pipe is in two at the outlet";
    // The work mode is static and would otherwise stay on sewer for later tests.
    mdlSystemPath::SetWorkMode(mdlSystemPath::WorkWater);
    (void)cross;
}

}  // namespace
