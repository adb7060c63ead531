#pragma once
// What the dimension commands add to the drawing frame: the option strip from Execute to the
// end, the attribute and layer window around each add call, the user-area record, the candidate
// pick, and the end that gives the control back its extension-line angle.
#include "clsCmdDraw.h"

#include <functional>

class clsCmdDimBase : public clsCmdDraw {
public:
    bool Execute(FrmDraw* Form) override;

protected:
    // picking: the command starts with an element pick, so grid snapping is off while it runs.
    clsCmdDimBase(const QString& title, const QString& firstPrompt, bool keyInputOn, bool picking, short extras,
                  bool withStrip = true);

    void EndCommand(bool bEnd) override;

    // PushAttr, the dimension defaults, the dimension layer made active and, when asked, the
    // strip's decimals.
    void beginFrame(bool decimals = true);
    void endFrame();
    void writeUserArea(int elmNo);
    void histories(bool series = false);
    // The pick at a click or the accepted candidate: the element, 0 for none, -1 while the
    // choice is open.
    int candidatePick(bool answer, double x, double y, const std::function<bool(double, double)>& pick);
    // Only the first element of the given types at the click joins the selection.
    bool PickFirstElementOfKind(double x, double y, const Vi& types);
    static bool choiceOpen();

    const bool keyOn_;
    const bool picking_;
    const short extras_;
    const bool withStrip_;
    double savedDimAngle_ = 0;
    short savedAutoSnap_ = -1;
    bool autoSnap_ = false;  // the angle command keeps the automatic snap on while it runs
};
