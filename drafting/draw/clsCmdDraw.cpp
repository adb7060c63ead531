/*
 * Carries the event cycle shared by the drawing commands, with helpers for snapping, picking,
 * rubber bands and prompts. EventAction() hands an event to the derived class's Dispatch(), which
 * reports back through the flags; a false Result brings up the failure message and Restart leads
 * to EndCommand(). That puts the control and the command's own state back to rest, then either
 * prompts for a new run or switches key input off.
 */
#include "clsCmdDraw.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZshRubber.h"
#include "data/mdlZshSelect.h"
#include "data/mdlZshSnap.h"
#include "plotweaver/Plotweaver.h"
#include "sys/MessageService.h"

#include <algorithm>

namespace {

std::function<void()>& resetHook()
{
    // A static inside the function is built on first use, so a hook can be registered from other
    // start-up code whatever the order.
    static std::function<void()> hook;
    return hook;
}

// Without the windows (no hook registered) the control and the level are put back to rest here.
void localReset()
{
    if (::Plotweaver* pw = mdlGlobal::ActiveDrawingControl()) {
        pw->ResetGrabPoint(0);
        pw->ResetDrag();
        pw->ResetRubber();
        pw->Doc().ClearElementMask();
        pw->Doc().ClearSelect();
        pw->SetAngleMode(false);
    }
    if (CommandLevel* lv = mdlManageCommand::CurrentLevel()) {
        lv->Angle = AngleData{};
        lv->InputPoints.clear();
        lv->Rubber = LevelRubber{};
    }
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->SetInputKeyMode(false);
    mdlManageCommand::ClearSnapPoint();
}

}  // namespace

void clsCmdDraw::SetControlStateReset(std::function<void()> reset) { resetHook() = std::move(reset); }

void clsCmdDraw::ResetControlState()
{
    // A registered hook replaces localReset() rather than adding to it; the band type is cleared
    // either way.
    if (resetHook())
        resetHook()();
    else
        localReset();
    // Typed input reads the remembered band: with none running a number is a value again.
    mdlZshRubber::CurrentRubberType() = 0;
}

clsCmdDraw::clsCmdDraw(const QString& title, const QString& firstPrompt, bool keyInputOn)
    : title_(title), firstPrompt_(firstPrompt)
{
    mdlManageCommand::SetCommandName(title_);
    mdlManageCommand::SetGuidance(firstPrompt_);
    if (keyInputOn)
        keyInput(true);
}

bool clsCmdDraw::Execute(FrmDraw*) { return false; }

// The return value is true only for the end event. That event skips Dispatch() and sets Restart as
// well, because the clearing up hangs on Restart alone.
bool clsCmdDraw::EventAction(FrmDraw*, short nEvtID, const QString& cString, double dValue, short nButton,
                             double& dX, double& dY)
{
    psys::HourglassCursor hourglass;
    Flags f;
    try {
        if (nEvtID == EvtEnd) {
            f.End = true;
            f.Restart = true;
        } else {
            Dispatch(f, nEvtID, cString, dValue, nButton, dX, dY);
        }
    } catch (...) {
        // A failure inside the step runs the tail with the flags as they stood.
    }
    // Shown before EndCommand() clears anything. An exception by itself brings no message: what
    // counts is the value Result had by then.
    if (!f.Result)
        showFailure();
    if (f.Restart) {
        try {
            EndCommand(f.End);
        } catch (...) {
        }
    }
    return f.End;
}

void clsCmdDraw::showFailure() const
{
    psys::MessageBox(title_ + QStringLiteral("に失敗しました。"), title_ + QStringLiteral(" 不正"),
                     psys::MB_OK | psys::MB_ICONEXCLAMATION);
}

void clsCmdDraw::EndCommand(bool bEnd)
{
    ResetControlState();
    step_ = 0;
    picked_.clear();
    // The derived class drops its own points and temporary elements here, with step_ already 0.
    // The redraw at the end comes after this, so the view shows the cleared state.
    ClearRun();
    if (bEnd) {
        keyInput(false);
    } else {
        if (PwDocument* d = doc())
            d->BeginCmd();
        guidance(firstPrompt_);
        keyInput(true);
    }
    redraw();
}

::Plotweaver* clsCmdDraw::control() { return mdlGlobal::ActiveDrawingControl(); }

PwDocument* clsCmdDraw::doc()
{
    ::Plotweaver* pw = control();
    return pw ? &pw->Doc() : nullptr;
}

bool clsCmdDraw::isPick(short button) { return button == ButtonTable::Get(1); }
bool clsCmdDraw::isConfirm(short button) { return button == ButtonTable::Get(3); }

bool clsCmdDraw::isRestart(short nEvtID, const QString& cString)
{
    return nEvtID == EvtText && cString == CommandKeyword::Restart;
}

bool clsCmdDraw::isEnter(short nEvtID, const QString& cString)
{
    return nEvtID == EvtText && cString == QStringLiteral("\r");
}

bool clsCmdDraw::isCandidateAnswer(short nEvtID, const QString& cString)
{
    return nEvtID == EvtValue && cString == CommandKeyword::CandidateOK;
}

// Snaps pick clicks only; other buttons pass with the point as it came, which lets a confirm click
// through anywhere. The snap works on copies, so a failed one leaves x and y untouched.
bool clsCmdDraw::takePoint(short button, double& x, double& y)
{
    if (!isPick(button))
        return true;
    double sx = x, sy = y;
    if (!mdlZshSnap::SnapPoint(sx, sy, true, control())) {
        beep();
        return false;
    }
    x = sx;
    y = sy;
    return true;
}

void clsCmdDraw::keyInput(bool on) { mdlManageCommand::SetInputKeyMode(on); }

void clsCmdDraw::guidance(const QString& text) { mdlManageCommand::SetGuidance(text); }

void clsCmdDraw::setAngleMode(bool on)
{
    // With a host present the mode goes through it; the control is addressed directly only without
    // one.
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->ControlSetAngleMode(on);
    else if (::Plotweaver* pw = control())
        pw->SetAngleMode(on);
}

void clsCmdDraw::beep() { psys::Beep(); }

double clsCmdDraw::dist(double x1, double y1, double x2, double y2)
{
    PwDocument* d = doc();
    return d ? d->Get2PDist(x1, y1, x2, y2) : 0;
}

bool clsCmdDraw::rubber(int fixedPoint, double x, double y, short type, bool guide)
{
    return mdlZshRubber::SetRubberBand(control(), fixedPoint, x, y, type, guide);
}

void clsCmdDraw::redraw()
{
    if (::Plotweaver* pw = control())
        pw->ReDraw();
}

void clsCmdDraw::deleteTemporary(int& elmNo)
{
    if (elmNo > 0)
        if (PwDocument* d = doc(); d && !d->IsDeleted(elmNo))
            d->Delete(1, Vi{elmNo});
    // Zeroed in every case, so a second call with the same variable does nothing.
    elmNo = 0;
}

// Picks at the given corners and leaves the elements of the wanted kinds in picked_. With keep, a
// second pick of a selected element takes it out: if 5 and 7 were selected and the pick finds 7
// and 9, then 9 and 5 are added and 7 is not, while picked_ holds 7 and 9. The result is that of
// the pick itself, so it can be true with picked_ empty when nothing found is of a wanted kind.
bool clsCmdDraw::PickElementsOfKind(bool keep, const Vd& cornerX, const Vd& cornerY, const Vi& types)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return false;
    PwDocument& d = pw->Doc();
    d.ClearElementMask();
    // The selection kept, each with a mark set once it is picked again.
    std::vector<std::pair<int, bool>> kept;
    if (keep) {
        const PwElements sel = d.SelectedElements();
        for (int i = 0; i < sel.Count(); ++i)
            kept.emplace_back(sel.Item(i).ElmNo(), false);
    }
    d.ClearSelect();
    int count = 0;
    PwElements found;
    bool ok = mdlZshSelect::SelectAtPoint(cornerX, cornerY, count, found, pw, -1, 0, 0);
    if (ok) {
        // The mask goes on after the pick, so it filters what was found and not what the pick may
        // see.
        d.ClearElementMask();
        d.SetElementMask(1, int(types.size()), types);
        const PwElements masked = found.MaskedItems();
        picked_.clear();
        for (int i = 0; i < masked.Count(); ++i) {
            const int no = masked.Item(i).ElmNo();
            auto it = std::find_if(kept.begin(), kept.end(), [no](const auto& k) { return k.first == no; });
            if (it != kept.end())
                it->second = true;
            else
                d.AddSelect(no);
            picked_.push_back(no);
        }
        for (const auto& [no, again] : kept)
            if (!again)
                d.AddSelect(no);
    }
    // Cleared on both outcomes, so the filter does not carry over into later work on the document.
    d.ClearElementMask();
    return ok;
}
