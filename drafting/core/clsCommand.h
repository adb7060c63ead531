#pragma once
// The protocol every drafting command follows: Execute once when started, then EventAction for
// each later input until one of them answers True (the command has ended).
#include <QString>

class FrmDraw;

// Event codes handed to EventAction (nEvtID).
enum : short {
    EvtButtonDown = 1,  // a button went down at (dX, dY)
    EvtButtonUp = 2,
    EvtText = 3,        // a keyword in cString
    EvtValue = 4,       // a typed number in dValue, or a confirmed candidate
    EvtEnd = 5,         // Escape, or cancel of every level
    EvtMove = 6,        // cursor moved to (dX, dY)
};

// Buttons (nButton).
enum : short { BtnLeft = 1, BtnRight = 2, BtnMiddle = 3 };

// Keywords that reach a running command as EvtText (compared without regard to case).
namespace CommandKeyword {
inline const QString Restart = QStringLiteral("119");
inline const QString SnapReplay = QStringLiteral("__snapCommand__");
inline const QString RealPress = QStringLiteral("0");
inline const QString TypedPoint = QStringLiteral("数値入力");
inline const QString CandidateOK = QStringLiteral("候補選択OK");
inline const QString SelectModeChanged = QStringLiteral("選択モード変更");
inline const QString DialogOK = QStringLiteral("__subDlgOK__");
inline const QString DialogUp = QStringLiteral("__subDlgUP__");
inline const QString SelChange = QStringLiteral("selchange");
inline const QString DialogChange = QStringLiteral("_dlg_change_");
inline const QString OptionButton = QStringLiteral("オプションボタン");
inline const QString Restarted = QStringLiteral("連続起動");
}  // namespace CommandKeyword

class clsCommand {
public:
    virtual ~clsCommand() = default;
    // True when the command did all its work and leaves the stack at once.
    virtual bool Execute(FrmDraw* Form) = 0;
    // dX, dY are drawing units; a snap may move them in place.
    virtual bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue,
                             short nButton, double& dX, double& dY) = 0;
    // Set by a command that wants to be started again once it has ended.
    bool RestartRequested = false;
};
