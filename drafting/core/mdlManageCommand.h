#pragma once
// The command factory and the command stack: a command number becomes a command object on a
// stack of at most ten levels, and every later input goes to the command on top.
#include "CommandLevel.h"
#include "ICommandHost.h"

#include <functional>

namespace mdlManageCommand {

constexpr int MaxCommandLevels = 10;

using CommandFactory = std::function<std::unique_ptr<clsCommand>()>;

// The table that turns command numbers into classes. Each subsystem registers its own commands;
// a number that nobody registered takes the "コマンド未作成" path.
void RegisterCommand(int number, CommandFactory factory);
// A number whose class depends on the work kind (0 water, 1 sewer).
void RegisterCommand(int number, CommandFactory water, CommandFactory sewer);
bool IsCommandRegistered(int number);
// Run after every command ends, while it is still the running command (the drawing's groups
// are checked there).
void SetCommandEndCheck(std::function<void()> check);
// The registered command numbers, ascending.
QList<int> CommandNumberTable();
void ClearCommandTable();

void SetCommandHost(ICommandHost* host);
ICommandHost* CommandHost();
void SetWorkKind(short kind);

// True only when the started command finished within its Execute.
bool ExecuteCommand(const CommandStartRecord& record);
bool ExecuteCommand(int number, short nestFlag = 0);
// Whether the command on top ended.
bool SendEventAction(short nEvtID, const QString& cString, double dValue, short nButton, double dX, double dY);
// Sends every running command the end event and empties the stack.
void CancelAllCommands();

// The current level, 0 when no command runs.
int CommandStackDepth();
CommandLevel* CurrentLevel();
CommandLevel* LevelAt(int depth);  // 1-based
int RunningCommandNumber();
int LastCommandNumber();
int RepeatCommandNumber();
// The popup name (second OPTION value) of the item that started the last command.
QString CommandPopupName();

// Level services.
void SetGuidance(const QString& text);
void SetCommandName(const QString& text);
// The input box takes the keys (on) or gives them back to the drawing.
void SetInputKeyMode(bool on);
void AddInputPoint(short a, double x, double y, short b, bool angleOn, double baseAngle, double stepAngle, short source);
void RemoveInputPoint();
void ClearInputPoints();
void ClearAngleGuide();
// Renews the control's angle guide from the level's first input point and the angle settings.
void ApplyAngleGuide();
void ManageLevelRubber(short action, short rubberType, int fixedPoint, double x, double y);

// Snap hand-over: a snap stores its point in the call in which it ends; the point is replayed to
// the command below as a left click with "__snapCommand__".
bool StoreSnapPoint(double x, double y);
bool GetStoredSnapPoint(double& x, double& y);
void ClearSnapPoint();
extern short SnapSuppressed;

// The open candidate choice that the picking routines keep: while it holds more than one
// candidate, the drawing window hands button presses to it instead of to the command.
class CandidateRelay {
public:
    virtual ~CandidateRelay() = default;
    virtual int CandidateCount() const = 0;
    // 1 shows the next candidate, 2 accepts; True when the choice was accepted.
    virtual bool CycleCandidateHighlight(int button) = 0;
};
void SetCandidateRelay(CandidateRelay* relay);
CandidateRelay* CurrentCandidateRelay();

// The empty-stack prompt.
inline const QString IdlePrompt = QStringLiteral("コマンドを選択してください。");

}  // namespace mdlManageCommand

// Button roles compared by every EventAction: entry 1 pick, 2 pan, 3 confirm/end.
namespace ButtonTable {
void InitButtonCodes();
short Get(int role);
}  // namespace ButtonTable
