/*
 * Tests the command stack against a fake host, with small commands registered under made-up
 * numbers. A number given to ExecuteCommand becomes a command on the stack, SendEventAction feeds
 * the one on top, and the checks read the stack depth, the calls counted in FakeHost and the
 * events the commands wrote to the shared log. The stack, the host pointer and the command table
 * are global, so the fixture resets them around each of its tests. The commands hold pointers to
 * the fixture's host and log and must be gone before the fixture is.
 */
#include "core/mdlManageCommand.h"

#include <gtest/gtest.h>

using namespace mdlManageCommand;

namespace {

// Records what the framework asks of the windows and the control.
struct FakeHost : ICommandHost {
    bool ready = true;
    QString guidance, name;
    QStringList messages;
    int beginCmd = 0, clearRedo = 0, modified = 0, views = 0, resets = 0;
    // Stands in for the drawing's element state. TestCommand raises its numbers to imitate an
    // added element, which is how a test makes the framework see a changed drawing.
    ElementSnapshot snap;
    bool canUndo = true, canRedo = true;
    int visibleWindows = 1;

    // A null window is enough here, because the commands in these tests ignore the FrmDraw pointer
    // they are given.
    FrmDraw* DrawWindow() override { return nullptr; }
    bool ProgramReady() const override { return ready; }
    void ShowGuidance(const QString& t) override { guidance = t; }
    void ShowCommandName(const QString& t) override { name = t; }
    void SetInputKeyMode(bool) override {}
    void ShowDrawWindow() override {}
    void FocusInputBox() override {}
    void FocusDrawing() override {}
    int VisibleDrawingWindowCount() const override { return visibleWindows; }
    void RunViewCommand(int) override { ++views; }
    void ActivateCurrentDrawing(bool) override {}
    void ControlBeginCmd() override { ++beginCmd; }
    void ControlClearCurrentGroup() override {}
    ElementSnapshot ControlSnapshot() override { return snap; }
    bool ControlIsCanUndo() override { return canUndo; }
    bool ControlIsCanRedo() override { return canRedo; }
    void ControlClearRedo() override { ++clearRedo; }
    void ControlSetModified() override { ++modified; }
    QList<long long> ControlSelection() override { return {}; }
    void ControlRestoreSelection(const QList<long long>&) override {}
    void ControlResetRubber() override {}
    void ControlApplyRubber(const LevelRubber&) override {}
    void ControlSetAngleMode(bool) override {}
    void ControlSetAngleInfo(double, double, double, double) override {}
    bool SettingsAngleGuide(double&, double&) override { return false; }
    void ResetDrawingInput() override { ++resets; }
    void SetHourglass(bool) override {}
    void ClearDialogBusy() override {}
    // Caption and text are joined with a bar so that one comparison checks both, as in
    // "内部エラー|コマンド未作成".
    void ShowMessage(const QString& text, const QString& caption) override { messages << caption + "|" + text; }
};

// One EventAction call as the command received it; the numeric value argument is not kept.
struct Event {
    short id;
    QString text;
    short button;
    double x, y;
};

// A waiting command that ends on the event code it is told to end on.
struct TestCommand : clsCommand {
    QString label;
    short endOn;
    bool endInExecute;
    QList<Event>* log;
    FakeHost* host;
    bool addsElement;
    TestCommand(QString l, short e, bool ex, QList<Event>* lg, FakeHost* h, bool adds = false)
        : label(std::move(l)), endOn(e), endInExecute(ex), log(lg), host(h), addsElement(adds) {}
    bool Execute(FrmDraw*) override
    {
        SetCommandName(label);
        SetGuidance(label + "の点を指示");
        // Both numbers rise, so a snapshot taken before Execute differs from one taken after it in
        // count and in last number.
        if (addsElement)
            host->snap.Count++, host->snap.LastNumber++;
        return endInExecute;
    }
    bool EventAction(FrmDraw*, short id, const QString& s, double, short b, double& x, double& y) override
    {
        // The event is logged before the end is decided, so the event that ends the command is in
        // the log too. The cancel test relies on this to see EvtEnd.
        log->append({id, s, b, x, y});
        return id == endOn;
    }
};

// A snap: ends on its first click, handing a moved point down.
struct TestSnap : clsCommand {
    bool Execute(FrmDraw*) override { return false; }
    bool EventAction(FrmDraw*, short id, const QString&, double, short, double& x, double& y) override
    {
        // Moves and other input leave the snap waiting on top of the stack.
        if (id != EvtButtonDown)
            return false;
        // The result of storing the point is also the "ended" answer. The shift of 100 lets a test
        // tell the replayed point from the raw click: (1, 2) arrives below as (101, 102).
        return StoreSnapPoint(x + 100, y + 100);
    }
};

struct CommandStackTest : ::testing::Test {
    FakeHost host;
    QList<Event> log;
    void SetUp() override
    {
        // The fake host is set before the cancel, so whatever the cancel shows goes to this test's
        // host and not to an earlier one.
        ClearCommandTable();
        SetCommandHost(&host);
        CancelAllCommands();
        // The factories capture this fixture, so they must not stay in the global table after it;
        // TearDown clears the table for that reason.
        RegisterCommand(200, [this] { return std::make_unique<TestCommand>("線", EvtEnd, false, &log, &host); });
        RegisterCommand(201, [this] { return std::make_unique<TestCommand>("即時", EvtEnd, true, &log, &host, true); });
        RegisterCommand(300, [this] { return std::make_unique<TestCommand>("編集", EvtEnd, false, &log, &host); });
        RegisterCommand(600, [] { return std::make_unique<TestSnap>(); });
    }
    void TearDown() override
    {
        // Cancelling comes first because running commands still write to log on the end event and
        // log dies with the fixture.
        CancelAllCommands();
        SetCommandHost(nullptr);
        ClearCommandTable();
    }
};

TEST_F(CommandStackTest, WaitingCommandGetsEventsUntilItEnds)
{
    EXPECT_FALSE(ExecuteCommand(200));
    EXPECT_EQ(CommandStackDepth(), 1);
    EXPECT_EQ(host.beginCmd, 1);
    EXPECT_EQ(host.guidance, "線の点を指示");

    EXPECT_FALSE(SendEventAction(EvtButtonDown, "0", 0, BtnLeft, 1.5, 2.5));
    EXPECT_FALSE(SendEventAction(EvtMove, "", 0, 0, 3, 4));
    // Two entries for two events: Execute is not logged, and starting the command sends it no
    // event of its own.
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0].id, EvtButtonDown);
    EXPECT_DOUBLE_EQ(log[0].x, 1.5);

    EXPECT_TRUE(SendEventAction(EvtEnd, "", 0, 0, 0, 0));
    EXPECT_EQ(CommandStackDepth(), 0);
    EXPECT_EQ(host.guidance, IdlePrompt);
    EXPECT_FALSE(SendEventAction(EvtButtonDown, "0", 0, BtnLeft, 0, 0)) << "nothing runs";
}

TEST_F(CommandStackTest, NestedCommandPopsBackToTheLevelBelow)
{
    ExecuteCommand(200);
    ExecuteCommand(300, 1);
    EXPECT_EQ(CommandStackDepth(), 2);
    EXPECT_EQ(host.beginCmd, 1) << "BeginCmd only at depth 1";
    SendEventAction(EvtEnd, "", 0, 0, 0, 0);
    EXPECT_EQ(CommandStackDepth(), 1);
    // TestCommand sets its texts only in Execute, which does not run again here, so the framework
    // itself must bring back the guidance and name of the level below.
    EXPECT_EQ(host.guidance, "線の点を指示");
    EXPECT_EQ(host.name, "線");
}

TEST_F(CommandStackTest, WithoutNestFlagRunningCommandsAreCancelled)
{
    ExecuteCommand(200);
    ExecuteCommand(300);
    EXPECT_EQ(CommandStackDepth(), 1);
    ASSERT_FALSE(log.isEmpty());
    // Only command 200 can have written this entry, since 300 has just started and has been sent
    // nothing.
    EXPECT_EQ(log.back().id, EvtEnd);
    EXPECT_EQ(RunningCommandNumber(), 300);
}

TEST_F(CommandStackTest, EleventhLevelIsRefused)
{
    // The nest flag keeps the running commands, and 300 waits after Execute, so each turn adds one
    // level even though the number repeats.
    for (int i = 0; i < MaxCommandLevels; ++i)
        ExecuteCommand(300, 1);
    EXPECT_EQ(CommandStackDepth(), MaxCommandLevels);
    EXPECT_FALSE(ExecuteCommand(300, 1));
    EXPECT_EQ(CommandStackDepth(), MaxCommandLevels);
}

TEST_F(CommandStackTest, SnapPointReachesTheCommandBelowAsALeftClick)
{
    ExecuteCommand(200);
    ExecuteCommand(600, 1);
    EXPECT_EQ(CommandStackDepth(), 2);
    SendEventAction(EvtButtonDown, "0", 0, BtnLeft, 1, 2);
    EXPECT_EQ(CommandStackDepth(), 1);
    // The raw click goes to the snap alone, so the replayed point is the only event the line
    // command sees.
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].id, EvtButtonDown);
    EXPECT_EQ(log[0].text, CommandKeyword::SnapReplay);
    EXPECT_EQ(log[0].button, BtnLeft);
    EXPECT_DOUBLE_EQ(log[0].x, 101);
    EXPECT_DOUBLE_EQ(log[0].y, 102);
    double x, y;
    EXPECT_FALSE(GetStoredSnapPoint(x, y)) << "the point is delivered once";
    EXPECT_EQ(SnapSuppressed, 0);
}

TEST_F(CommandStackTest, CommandEndingInExecuteMarksTheDrawingWhenElementsChanged)
{
    // Command 201 adds an element and ends inside Execute, so the call returns true and no event
    // is needed to finish it.
    EXPECT_TRUE(ExecuteCommand(201));
    EXPECT_EQ(CommandStackDepth(), 0);
    EXPECT_EQ(host.clearRedo, 1);
    EXPECT_EQ(host.modified, 1);
    EXPECT_EQ(host.guidance, IdlePrompt);
}

TEST_F(CommandStackTest, UnknownAndBuiltInNumbers)
{
    // Each row holds a number, the message boxes expected and the view commands expected. 5 does
    // neither, 22 and 27 are passed to RunViewCommand, and 9999 has no registered class and shows
    // one box.
    struct Row {
        int number;
        int messages;
        int views;
    } rows[] = {{5, 0, 0}, {22, 0, 1}, {27, 0, 1}, {9999, 1, 0}};
    for (const Row& r : rows) {
        host.messages.clear();
        host.views = 0;
        EXPECT_FALSE(ExecuteCommand(r.number)) << r.number;
        EXPECT_EQ(host.messages.size(), r.messages) << r.number;
        EXPECT_EQ(host.views, r.views) << r.number;
        EXPECT_EQ(CommandStackDepth(), 0);
    }
    ExecuteCommand(9999);
    EXPECT_EQ(host.messages.back(), "内部エラー|コマンド未作成");
}

TEST_F(CommandStackTest, NotReadyStartsNothing)
{
    host.ready = false;
    EXPECT_FALSE(ExecuteCommand(200));
    EXPECT_EQ(CommandStackDepth(), 0);
}

// A command that throws is ended with the failure box and leaves the stack consistent.
TEST_F(CommandStackTest, FailingCommandShowsItsFailureBox)
{
    // Execute succeeds and leaves the command waiting, so the exception comes out of an event and
    // not out of the start.
    struct Throwing : clsCommand {
        bool Execute(FrmDraw*) override
        {
            SetCommandName("寸法設置");
            return false;
        }
        bool EventAction(FrmDraw*, short, const QString&, double, short, double&, double&) override
        {
            throw std::runtime_error("fault");
        }
    };
    RegisterCommand(250, [] { return std::make_unique<Throwing>(); });
    CommandStartRecord r;
    r.CMDID = 250;
    r.Caption = "寸法設置";
    ExecuteCommand(r);
    // A command that fails counts as ended, so the event call returns true.
    EXPECT_TRUE(SendEventAction(EvtButtonDown, "0", 0, BtnLeft, 0, 0));
    EXPECT_EQ(CommandStackDepth(), 0);
    ASSERT_FALSE(host.messages.isEmpty());
    EXPECT_EQ(host.messages.back(), "寸法設置 不正|寸法設置に失敗しました。");
}

// A command that starts another without the nest flag from inside its own EventAction ends
// itself; nothing is freed while it still runs.
TEST_F(CommandStackTest, CommandReplacedFromItsOwnEventAction)
{
    struct Replacer : clsCommand {
        bool Execute(FrmDraw*) override { return false; }
        bool EventAction(FrmDraw*, short id, const QString&, double, short, double&, double&) override
        {
            // The check on the event code matters: the cancel inside ExecuteCommand sends this
            // same object the end event, which must not start yet another command.
            if (id == EvtText)
                ExecuteCommand(300);
            return false;
        }
    };
    RegisterCommand(700, [] { return std::make_unique<Replacer>(); });
    ExecuteCommand(700);
    SendEventAction(EvtText, "x", 0, 0, 0, 0);
    // One level is left, because the replaced command was taken off although its EventAction
    // returned false.
    EXPECT_EQ(CommandStackDepth(), 1);
    EXPECT_EQ(RunningCommandNumber(), 300);
}

TEST(ButtonTableTest, Roles)
{
    ButtonTable::InitButtonCodes();
    EXPECT_EQ(ButtonTable::Get(1), BtnLeft);
    EXPECT_EQ(ButtonTable::Get(2), BtnMiddle);
    EXPECT_EQ(ButtonTable::Get(3), BtnRight);
    // Role 4 and role 99 have no button and both give -1.
    EXPECT_EQ(ButtonTable::Get(4), -1);
    EXPECT_EQ(ButtonTable::Get(99), -1);
}

}  // namespace
