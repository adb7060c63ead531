#pragma once
// What every drawing command shares: the event frame (hourglass, dispatch, failure box, restart
// or end), taking a snapped point, the restart of the single-figure commands and the pick of
// elements by kind.
#include "core/clsCommand.h"

#include <QString>
#include <functional>
#include <vector>

class Plotweaver;
class PwDocument;

class clsCmdDraw : public clsCommand {
public:
    using Vd = std::vector<double>;
    using Vi = std::vector<int>;

    // Never ends the command: it stays on top and receives the events.
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) final;

    // The clean-up of the control's input state, registered at start-up.
    static void SetControlStateReset(std::function<void()> reset);
    static void ResetControlState();

protected:
    // The flags one event leaves: the command ended, it starts again, the figure was made.
    struct Flags {
        bool End = false;
        bool Restart = false;
        bool Result = true;
    };

    // keyInput False leaves the key input mode alone (the commands that start with a pick).
    clsCmdDraw(const QString& title, const QString& firstPrompt, bool keyInput = true);

    // One input other than the end event.
    virtual void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                          double& dY) = 0;
    // Restart (bEnd False) or end; the form of the single-figure commands unless overridden.
    virtual void EndCommand(bool bEnd);
    // What the single-figure EndCommand forgets besides the step.
    virtual void ClearRun() {}

    static ::Plotweaver* control();
    static PwDocument* doc();
    static bool isPick(short button);
    static bool isConfirm(short button);
    static bool isRestart(short nEvtID, const QString& cString);
    static bool isEnter(short nEvtID, const QString& cString);
    static bool isCandidateAnswer(short nEvtID, const QString& cString);
    // The pick button's point is snapped in place; False (after a beep) when it cannot be.
    static bool takePoint(short button, double& x, double& y);
    static void keyInput(bool on);
    static void guidance(const QString& text);
    static void setAngleMode(bool on);
    static void beep();
    static double dist(double x1, double y1, double x2, double y2);
    static bool rubber(int fixedPoint, double x, double y, short type, bool guide = true);
    static void redraw();

    // Picks the elements of the given types at the corners (a window, or a click given twice)
    // and toggles them in the selection; picked_ lists every one of those types found there.
    bool PickElementsOfKind(bool keep, const Vd& cornerX, const Vd& cornerY, const Vi& types);
    // Deletes a temporary element unless it is gone already, and forgets it.
    static void deleteTemporary(int& elmNo);

    const QString title_;
    const QString firstPrompt_;
    short step_ = 0;
    Vi picked_;

private:
    // The figure could not be made: "<title>に失敗しました。" in a box captioned "<title> 不正".
    void showFailure() const;
};

// Zero-length test of a second point, in drawing units.
inline constexpr double kMinPointDistance = 1e-5;
// A window smaller than this counts as a click; also the least span of a guided line.
inline constexpr double kClickSize = 0.25;
