/*
 * Runs the drafting commands as a stack of levels. ExecuteCommand finds a factory by number,
 * pushes a level, makes the command and runs it; SendEventAction hands later events to the top
 * level until its command reports the end. Popping a level checks whether the drawing changed and
 * brings back the prompt, selection and rubber band of the level below. Commands may call back
 * into these functions, so removed levels live on until the outermost dispatch returns. A host
 * must be set before a command can start, since all work on windows and the drawing goes through
 * it.
 */
#include "mdlManageCommand.h"

#include "mdlGlobal.h"

#include <QHash>
#include <algorithm>
#include <exception>
#include <vector>

namespace mdlManageCommand {

// SendEventAction sets this to 1 while it replays a stored snap point; a command start puts it
// back to 0.
short SnapSuppressed = 0;

namespace {

struct TableEntry {
    CommandFactory water;
    CommandFactory sewer;  // empty when one class serves both kinds
};

struct State {
    QHash<int, TableEntry> table;
    ICommandHost* host = nullptr;
    short workKind = 0;
    // The last element is the running command. The levels are held by pointer, so a CommandLevel
    // reference stays good when a nested start makes the vector grow.
    std::vector<std::unique_ptr<CommandLevel>> levels;
    int lastCommandNumber = 0;
    QString popupName;
    int repeatCommandNumber = 0;
    bool snapStored = false;
    double snapX = 0, snapY = 0;
    // A command may end the stack from inside its own Execute or EventAction; levels taken off
    // meanwhile are freed only once the outermost call has returned.
    std::vector<std::unique_ptr<CommandLevel>> graveyard;
    int dispatchDepth = 0;
    std::function<void()> endCheck;
};

State& st()
{
    static State s;
    return s;
}

// Counts nested calls by scope, so the count also falls when an exception leaves the function. A
// command started from inside an EventAction raises the depth to 2; its return gives 1 and frees
// nothing, and the outer return gives 0 and empties the graveyard.
struct Dispatch {
    Dispatch() { ++st().dispatchDepth; }
    ~Dispatch()
    {
        if (--st().dispatchDepth == 0)
            st().graveyard.clear();
    }
};

// Takes a level off the stack (wherever it stands) and keeps it until the dispatch is over.
bool removeLevel(const CommandLevel* level)
{
    auto& lv = st().levels;
    for (auto it = lv.begin(); it != lv.end(); ++it) {
        if (it->get() == level) {
            // Only the owning pointer moves. The level keeps its address, so callers further up
            // may go on using their references to it.
            st().graveyard.push_back(std::move(*it));
            lv.erase(it);
            return true;
        }
    }
    return false;
}

// Covers 200 to 399 and everything from 781 up; 780 itself takes no snapshot.
bool takesSnapshot(int number) { return (number >= 200 && number <= 399) || number > 780; }

void failureBox(const CommandLevel& level)
{
    const QString caption = level.Title.isEmpty() ? level.CommandName : level.Title;
    if (st().host)
        st().host->ShowMessage(caption + QStringLiteral("に失敗しました。"), caption + QStringLiteral(" 不正"));
}

// Redo is cleared and the drawing marked modified when the command changed the element count
// or the last element number.
void applySnapshotCheck(const CommandLevel& level)
{
    ICommandHost* h = st().host;
    if (!h || !level.HasSnapshot)
        return;
    if (h->ControlSnapshot() == level.Snapshot)
        return;
    if (h->ControlIsCanRedo())
        h->ControlClearRedo();
    if (h->ControlIsCanUndo())
        h->ControlSetModified();
}

// An empty stack shows the idle prompt. Otherwise the level below gets back the selection
// ExecuteCommand saved when the nested command started, and the rubber band, prompt and name kept
// on its level.
void restoreLevelBelow()
{
    ICommandHost* h = st().host;
    if (!h)
        return;
    h->ControlClearCurrentGroup();
    if (st().levels.empty()) {
        h->ShowGuidance(IdlePrompt);
        h->ShowCommandName(QString());
        h->FocusInputBox();
        return;
    }
    CommandLevel& below = *st().levels.back();
    h->ControlRestoreSelection(below.SavedSelection);
    h->ControlApplyRubber(below.Rubber);
    h->ShowGuidance(below.Guidance);
    h->ShowCommandName(below.CommandName);
}

// Takes an ended command's level off the stack and brings back the level below.
void popLevel(const CommandLevel* level)
{
    // The check sees the ended command still as the running one.
    if (st().endCheck && !st().levels.empty() && st().levels.back().get() == level)
        st().endCheck();
    // A level already gone was taken off by a CancelAllCommands called from inside the command,
    // which has done the snapshot check itself; going on would do it twice.
    if (!removeLevel(level))
        return;
    // removeLevel has just put the level at the end of the graveyard, and the caller's Dispatch
    // keeps it alive there.
    applySnapshotCheck(*st().graveyard.back());
    restoreLevelBelow();
}

// Sets the control's angle guide from the newest input point, which stands at the front because
// AddInputPoint prepends. A KeepGuide of -1 leaves the guide as it is, and a Kind other than -1
// turns it off.
void setGuideFromFront(CommandLevel& level)
{
    ICommandHost* h = st().host;
    if (!h)
        return;
    if (level.InputPoints.isEmpty()) {
        h->ControlSetAngleMode(false);
        return;
    }
    const InputPoint& p = level.InputPoints.front();
    if (p.KeepGuide == -1)
        return;
    if (p.Kind != -1) {
        h->ControlSetAngleMode(false);
        return;
    }
    double ref = 0, step = 0;
    const bool settingsOn = h->SettingsAngleGuide(ref, step);
    double base = 0, pitch = 0;
    bool have = false;
    if (level.Angle.On) {
        have = true;
        // Source decides which half comes from the settings. With a command base of 10 and step of
        // 15, and settings of 30 and 45 switched on, source 1 gives base 10 and pitch 45, source 2
        // gives 30 and 15, and other values give 10 and 15.
        switch (level.Angle.Source) {
        case 1:
            base = level.Angle.BaseAngle;
            pitch = settingsOn ? step : level.Angle.StepAngle;
            break;
        case 2:
            base = ref;
            pitch = level.Angle.StepAngle;
            break;
        default:
            base = level.Angle.BaseAngle;
            pitch = level.Angle.StepAngle;
            break;
        }
    } else if (settingsOn) {
        // A command without angle data of its own follows the settings entirely.
        have = true;
        base = ref;
        pitch = step;
    }
    if (have) {
        h->ControlSetAngleInfo(p.X, p.Y, base, pitch);
        h->ControlSetAngleMode(true);
    } else {
        h->ControlSetAngleMode(false);
    }
}

bool endsIn(int number, std::initializer_list<int> list)
{
    for (int n : list)
        if (n == number)
            return true;
    return false;
}

}  // namespace

void SetCommandEndCheck(std::function<void()> check) { st().endCheck = std::move(check); }

// Registering a number again replaces its earlier entry. The sewer factory stays empty, so the one
// factory serves both work kinds.
void RegisterCommand(int number, CommandFactory factory) { st().table[number] = {std::move(factory), {}}; }

void RegisterCommand(int number, CommandFactory water, CommandFactory sewer)
{
    st().table[number] = {std::move(water), std::move(sewer)};
}

bool IsCommandRegistered(int number) { return st().table.contains(number); }

QList<int> CommandNumberTable()
{
    QList<int> numbers = st().table.keys();
    // QHash returns its keys in no particular order.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

QString CommandPopupName() { return st().popupName; }
void ClearCommandTable() { st().table.clear(); }

void SetCommandHost(ICommandHost* host) { st().host = host; }
ICommandHost* CommandHost() { return st().host; }
void SetWorkKind(short kind) { st().workKind = kind; }

int CommandStackDepth() { return int(st().levels.size()); }
CommandLevel* CurrentLevel() { return st().levels.empty() ? nullptr : st().levels.back().get(); }
// Depth counts from 1 at the bottom of the stack, so depth 3 reads levels[2]; depth 0 gives
// nullptr.
CommandLevel* LevelAt(int depth)
{
    if (depth < 1 || depth > int(st().levels.size()))
        return nullptr;
    return st().levels[depth - 1].get();
}
int RunningCommandNumber() { return st().levels.empty() ? 0 : st().levels.back()->CommandNumber; }
int LastCommandNumber() { return st().lastCommandNumber; }
int RepeatCommandNumber() { return st().repeatCommandNumber; }

// Ends the commands from the top down. A command that throws at its end gets a failure box, and
// the levels under it are still ended.
void CancelAllCommands()
{
    Dispatch guard;
    ICommandHost* h = st().host;
    while (!st().levels.empty()) {
        CommandLevel* top = st().levels.back().get();
        // Taken off before EvtEnd is sent, so a handler that cancels again does not meet its own
        // level a second time. The guard keeps top readable until the function returns.
        removeLevel(top);
        double x = 0, y = 0;
        try {
            // Command is empty while the factory is still making it; such a level is dropped
            // without an event.
            if (top->Command)
                top->Command->EventAction(h ? h->DrawWindow() : nullptr, EvtEnd, QString(), 0, 0, x, y);
        } catch (const std::exception&) {
            failureBox(*top);
        }
        applySnapshotCheck(*top);
    }
    if (h) {
        h->ControlClearCurrentGroup();
        h->ShowGuidance(IdlePrompt);
        h->ShowCommandName(QString());
    }
}

bool ExecuteCommand(int number, short nestFlag)
{
    CommandStartRecord r;
    r.CMDID = number;
    r.Option.Value = nestFlag;
    return ExecuteCommand(r);
}

// True only when the command finished within its own Execute. False means either a refused start
// or a command that is still running and waits for events.
bool ExecuteCommand(const CommandStartRecord& recordIn)
{
    Dispatch guard;
    ICommandHost* h = st().host;
    if (!h || !h->ProgramReady())
        return false;
    if (int(st().levels.size()) >= MaxCommandLevels)
        return false;

    CommandStartRecord record = recordIn;
    int number = record.CMDID;

    // Only option value 1 nests the new command; any other value first ends everything that is
    // running.
    if (record.Option.Value != 1)
        CancelAllCommands();

    if (!st().levels.empty()) {
        CommandLevel& cur = *st().levels.back();
        // restoreLevelBelow hands this selection back. The rubber band is reset on the control
        // only; the level keeps its own copy for the return.
        cur.SavedSelection = h->ControlSelection();
        h->ControlResetRubber();
        h->ControlSetAngleMode(false);
    } else if (!(number >= 310 && number <= 342) && !(number >= 400 && number <= 430)) {
        h->ResetDrawingInput();
    }
    SnapSuppressed = 0;
    mdlGlobal::DimensionEditFlag() = false;

    // Swapped before the lookup, so the level and the repeat number carry 337. A restart begins
    // again from the caller's record with 330 and counts the windows anew.
    if (number == 330 && h->VisibleDrawingWindowCount() >= 2)
        number = 337;

    auto it = st().table.constFind(number);
    // Of the unregistered numbers, 0 to 21 are refused silently, 22 to 27 go to the host as view
    // commands without a level, and the rest bring up an error message.
    if (it == st().table.constEnd()) {
        if (number >= 0 && number <= 21)
            return false;
        if (number >= 22 && number <= 27) {
            h->RunViewCommand(number);
            return false;
        }
        h->ShowMessage(QStringLiteral("コマンド未作成"), QStringLiteral("内部エラー"));
        h->ShowDrawWindow();
        return false;
    }

    // Work kind 1 takes the sewer factory when there is one and otherwise falls back to the common
    // one.
    const CommandFactory& make = (st().workKind == 1 && it->sewer) ? it->sewer : it->water;
    st().popupName = record.Option.PopupName;
    // The level stands before the command is made, so that the command's own initialisation
    // (its name and first prompt) lands on its level and not on the one below.
    auto level = std::make_unique<CommandLevel>();
    level->CommandNumber = number;
    level->Start = record;
    level->Title = record.Caption;
    level->CommandRecordText = record.ParamText;
    // Taken before the move and still good after it, since moving a unique_ptr leaves the object
    // where it is.
    CommandLevel& lv = *level;
    st().levels.push_back(std::move(level));
    std::unique_ptr<clsCommand> made;
    try {
        // A factory that throws and one that returns null end the same way: the level pushed for
        // it is popped and the error shown.
        made = make();
    } catch (const std::exception&) {
        made.reset();
    }
    if (!made) {
        popLevel(&lv);
        h->ShowMessage(QStringLiteral("コマンド未作成"), QStringLiteral("内部エラー"));
        h->ShowDrawWindow();
        return false;
    }
    lv.Command = std::move(made);

    // Only the bottom level begins a command on the control; nested ones run within it.
    if (st().levels.size() == 1)
        h->ControlBeginCmd();
    if (takesSnapshot(number)) {
        lv.HasSnapshot = true;
        // Taken before Execute, so that changes made there already count when the level is popped.
        lv.Snapshot = h->ControlSnapshot();
    }

    bool ended = false;
    bool restart = false;
    h->SetHourglass(true);
    try {
        ended = lv.Command->Execute(h->DrawWindow());
    } catch (const std::exception&) {
        failureBox(lv);
        ended = true;
    }
    h->SetHourglass(false);
    // A command that has not ended keeps its level, and SendEventAction carries it on from there.
    if (ended) {
        restart = lv.Command && lv.Command->RestartRequested;
        popLevel(&lv);
    }

    if (number == 26000 || number == 26001)
        h->ActivateCurrentDrawing(number == 26001);
    h->ShowDrawWindow();
    if (number == 1045 || number == 1165)
        h->FocusDrawing();
    else if (!endsIn(number, {116, 240, 241, 242, 243, 283, 25000, 25500}))
        h->FocusInputBox();

    // These four leave the repeat number alone: running 210 and then 500 leaves 210 to be repeated
    // and 500 as the last command. Both numbers are written after Execute, so an outer command
    // overwrites what one nested inside its Execute wrote.
    if (!endsIn(number, {500, 501, 701, 40}))
        st().repeatCommandNumber = number;
    st().lastCommandNumber = number;

    if (restart) {
        // Starts from the caller's record, so the nesting option is kept; the text tells the new
        // command that it is a restart. The result returned is still that of the first run.
        CommandStartRecord again = recordIn;
        again.ParamText = CommandKeyword::Restarted;
        ExecuteCommand(again);
    }
    return ended;
}

bool SendEventAction(short nEvtID, const QString& cString, double dValue, short nButton, double dX, double dY)
{
    Dispatch guard;
    // Drops any older point, so the replay below can only use one stored during this very event.
    ClearSnapPoint();
    ICommandHost* h = st().host;
    if (st().levels.empty())
        return false;
    CommandLevel& top = *st().levels.back();
    if (!top.Command)
        return false;  // still being made
    bool ended = false;
    if (h)
        h->SetHourglass(true);
    double x = dX, y = dY;
    try {
        ended = top.Command->EventAction(h ? h->DrawWindow() : nullptr, nEvtID, cString, dValue, nButton, x, y);
    } catch (const std::exception&) {
        failureBox(top);
        ended = true;
    }
    if (h) {
        h->ClearDialogBusy();
        h->SetHourglass(false);
    }
    if (!ended)
        return false;

    const bool restart = top.Command && top.Command->RestartRequested;
    CommandStartRecord again = top.Start;
    popLevel(&top);

    double sx = 0, sy = 0;
    // A command that stored a snap point and then ended passes it to the level below as a left
    // button press. This takes precedence over a restart.
    if (!st().levels.empty() && GetStoredSnapPoint(sx, sy)) {
        ClearSnapPoint();
        // Saved and put back around the replay, because the nested call may itself reach this
        // branch.
        const short saved = SnapSuppressed;
        SnapSuppressed = 1;
        SendEventAction(EvtButtonDown, CommandKeyword::SnapReplay, 0, BtnLeft, sx, sy);
        SnapSuppressed = saved;
    } else if (restart) {
        again.ParamText = CommandKeyword::Restarted;
        // With a level still below, the restart must nest, or ExecuteCommand would cancel that
        // level; on an empty stack 0 will do.
        again.Option.Value = st().levels.empty() ? 0 : 1;
        ExecuteCommand(again);
    }
    return true;
}

void SetInputKeyMode(bool on)
{
    if (st().host)
        st().host->SetInputKeyMode(on);
}

void SetGuidance(const QString& text)
{
    // Kept on the level too, so that restoreLevelBelow can show the prompt again after a nested
    // command.
    if (CommandLevel* lv = CurrentLevel())
        lv->Guidance = text;
    if (st().host)
        st().host->ShowGuidance(text);
}

void SetCommandName(const QString& text)
{
    if (CommandLevel* lv = CurrentLevel())
        lv->CommandName = text;
    if (st().host)
        st().host->ShowCommandName(text);
}

void AddInputPoint(short a, double x, double y, short b, bool angleOn, double baseAngle, double stepAngle, short source)
{
    CommandLevel* lv = CurrentLevel();
    if (!lv)
        return;
    lv->InputPoints.prepend(InputPoint{a, x, y, b});
    // The level holds one set of angle data, not one per point: a point added without an angle
    // wipes what the previous one set.
    if (angleOn)
        lv->Angle = AngleData{true, baseAngle, stepAngle, source};
    else
        lv->Angle = AngleData{};
    setGuideFromFront(*lv);
}

void RemoveInputPoint()
{
    CommandLevel* lv = CurrentLevel();
    if (!lv || lv->InputPoints.isEmpty())
        return;
    // The next older point becomes the front, but the angle data stays as last set.
    lv->InputPoints.removeFirst();
    setGuideFromFront(*lv);
}

void ClearInputPoints()
{
    CommandLevel* lv = CurrentLevel();
    if (!lv)
        return;
    lv->InputPoints.clear();
    if (st().host)
        st().host->ControlSetAngleMode(false);
}

// Unlike setGuideFromFront, this uses the settings alone and ignores the level's own angle data.
void ApplyAngleGuide()
{
    ICommandHost* h = st().host;
    CommandLevel* lv = CurrentLevel();
    if (!h || !lv)
        return;
    if (!lv->InputPoints.isEmpty() && lv->InputPoints.front().KeepGuide == -1)
        return;
    double ref = 0, step = 0;
    const bool on = h->SettingsAngleGuide(ref, step);
    if (on && !lv->InputPoints.isEmpty() && lv->InputPoints.front().Kind == -1) {
        const InputPoint& p = lv->InputPoints.front();
        h->ControlSetAngleInfo(p.X, p.Y, ref, step);
        h->ControlSetAngleMode(true);
    } else {
        h->ControlSetAngleMode(false);
    }
}

// Clears the stored data only; the guide on the control stays until something sets it again.
void ClearAngleGuide()
{
    if (CommandLevel* lv = CurrentLevel())
        lv->Angle = AngleData{};
}

// Action -1 clears the rubber band, 0 adds a point to the level without showing it, 1 shows the
// level's own and 2 that of the level below.
void ManageLevelRubber(short action, short rubberType, int fixedPoint, double x, double y)
{
    CommandLevel* lv = CurrentLevel();
    ICommandHost* h = st().host;
    switch (action) {
    case -1:
        if (lv)
            lv->Rubber = LevelRubber{};
        if (h)
            h->ControlResetRubber();
        break;
    case 0:
        if (lv) {
            lv->Rubber.RubberType = rubberType;
            // The three lists grow together, so one index stands for one point. The type is a
            // single value, and the last call decides it.
            lv->Rubber.FixedPoints.append(fixedPoint);
            lv->Rubber.X.append(x);
            lv->Rubber.Y.append(y);
        }
        break;
    case 1:
        if (lv && h)
            h->ControlApplyRubber(lv->Rubber);
        break;
    case 2: {
        const int depth = CommandStackDepth();
        // With one level on the stack this asks for depth 0, gets nullptr and shows nothing.
        if (CommandLevel* below = LevelAt(depth - 1); below && h)
            h->ControlApplyRubber(below->Rubber);
        break;
    }
    default:
        break;
    }
}

bool StoreSnapPoint(double x, double y)
{
    st().snapStored = true;
    st().snapX = x;
    st().snapY = y;
    return true;
}

bool GetStoredSnapPoint(double& x, double& y)
{
    if (!st().snapStored)
        return false;
    x = st().snapX;
    y = st().snapY;
    return true;
}

void ClearSnapPoint() { st().snapStored = false; }

namespace {
// Not owned: it is only stored and handed out, so whoever sets it must reset it before the relay
// goes away.
CandidateRelay* g_relay = nullptr;
}
void SetCandidateRelay(CandidateRelay* relay) { g_relay = relay; }
CandidateRelay* CurrentCandidateRelay() { return g_relay; }

}  // namespace mdlManageCommand

namespace ButtonTable {
namespace {
// Button codes by role. Roles 1 to 3 get a code and the others hold -1.
short table[16];
bool ready = false;
}  // namespace

void InitButtonCodes()
{
    for (short& v : table)
        v = -1;
    table[1] = BtnLeft;    // pick
    table[2] = BtnMiddle;  // pan, handled by the drawing window
    table[3] = BtnRight;   // confirm / end
    ready = true;
}

short Get(int role)
{
    // Filled on first use, so Get needs no earlier InitButtonCodes. Roles outside 0 to 15 give -1,
    // just like unused ones.
    if (!ready)
        InitButtonCodes();
    if (role < 0 || role >= 16)
        return -1;
    return table[role];
}
}  // namespace ButtonTable
