#pragma once
// What the adjust commands that edit figures share: the event frame (the warning box on a
// failure, restart or end), the pick of lines and arcs at a click, and the control's rest state.
#include "core/clsCommand.h"

#include <QString>
#include <functional>
#include <vector>

class Plotweaver;
class PwDocument;
class PwElement;

class clsCmdAdjustEdit : public clsCommand {
public:
    using Vd = std::vector<double>;
    using Vi = std::vector<int>;

    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) final;

protected:
    struct Flags {
        bool End = false;
        bool Restart = false;
    };
    // failName names the command in its failure box when it differs from the title.
    clsCmdAdjustEdit(const QString& title, const QString& firstPrompt, const QString& failName = {});

    virtual void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                          double& dY) = 0;
    virtual void EndCommand(bool bEnd);
    virtual void ClearRun() {}

    static ::Plotweaver* control();
    static PwDocument* doc();
    static bool isPick(short button);
    static bool isConfirm(short button);
    static void guidance(const QString& text);
    static void keyInput(bool on);
    static void beep();
    static void clearRubber();
    static void resetControlState();
    // Layers 23-25 hold the floor references, never edited here.
    static bool onReferenceLayer(PwDocument* d, int elmNo);
    // The user area copied as 16-bit values, two bytes at a time.
    static void copyUserArea(PwDocument* d, int from, int to);
    // The best of the picked elements (0: none or the chooser opened, then cycling is set).
    int chooseCandidate(double x, double y, short& cycling);
    // The stretching commands' pick: the hits that keep accepts, none on layers 23-25, left
    // selected and listed as candidates. False when the search did not run.
    bool findCandidates(double x1, double x2, double y1, double y2, short widen,
                        const std::function<bool(const PwElement&)>& keep);
    // A click on a special element's point takes that point, else the snap; False: neither.
    static bool pickOrSnap(double& x, double& y, const QString& passOver, bool lockFlag = false);

    const QString title_;
    const QString firstPrompt_;
    const QString failName_;
    short step_ = 0;
    Vi picked_;
};
