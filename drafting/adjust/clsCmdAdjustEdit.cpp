/*
 * Frames an editing command that derived classes fill in: the end event is handled here, other
 * events go to Dispatch, and the Flags it sets decide whether EndCommand runs and whether the
 * command is over. The pick helpers share picked_: findCandidates fills it together with the
 * document's selection, and chooseCandidate then picks from that list. The constructor's
 * SetGridSuspend(-1) is matched by the SetGridSuspend(1) in EndCommand(true).
 */
#include "clsCmdAdjustEdit.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshRubber.h"
#include "data/mdlZshSelect.h"
#include "data/mdlZshSnap.h"
#include "plotweaver/Plotweaver.h"
#include "special/mdlZshSpecialPick.h"
#include "sys/MessageService.h"

clsCmdAdjustEdit::clsCmdAdjustEdit(const QString& title, const QString& firstPrompt, const QString& failName)
    : title_(title), firstPrompt_(firstPrompt), failName_(failName.isEmpty() ? title : failName)
{
    mdlManageCommand::SetCommandName(title_);
    mdlManageCommand::SetGuidance(firstPrompt_);
    mdlZsh2::SetGridSuspend(-1, control());
}

bool clsCmdAdjustEdit::Execute(FrmDraw*) { return false; }

bool clsCmdAdjustEdit::EventAction(FrmDraw*, short nEvtID, const QString& cString, double dValue, short nButton,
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
        // The flags keep what Dispatch set before it threw, so a failure restarts the command only
        // if Restart was already true; otherwise step_ and picked_ stay as they were left.
        psys::MessageBox(failName_ + QStringLiteral("に失敗しました"), failName_, psys::MB_OK | psys::MB_ICONEXCLAMATION);
    }
    // End without Restart returns true but skips EndCommand, so a Dispatch that ends the command
    // must set both flags to get the closing grid call and the cleared control.
    if (f.Restart) {
        try {
            EndCommand(f.End);
        } catch (...) {
        }
    }
    return f.End;
}

void clsCmdAdjustEdit::EndCommand(bool bEnd)
{
    resetControlState();
    step_ = 0;
    picked_.clear();
    // The derived class drops its run data after step_ and picked_ are back at rest, so an
    // override can no longer read the old picks here.
    ClearRun();
    if (bEnd) {
        mdlZsh2::SetGridSuspend(1, control());
    } else {
        if (PwDocument* d = doc())
            d->BeginCmd();
        guidance(firstPrompt_);
    }
    if (::Plotweaver* pw = control())
        pw->ReDraw();
}

::Plotweaver* clsCmdAdjustEdit::control() { return mdlGlobal::ActiveDrawingControl(); }

PwDocument* clsCmdAdjustEdit::doc()
{
    ::Plotweaver* pw = control();
    return pw ? &pw->Doc() : nullptr;
}

bool clsCmdAdjustEdit::isPick(short button) { return button == ButtonTable::Get(1); }
bool clsCmdAdjustEdit::isConfirm(short button) { return button == ButtonTable::Get(3); }
void clsCmdAdjustEdit::guidance(const QString& text) { mdlManageCommand::SetGuidance(text); }

void clsCmdAdjustEdit::keyInput(bool on) { mdlManageCommand::SetInputKeyMode(on); }

void clsCmdAdjustEdit::beep() { psys::Beep(); }

void clsCmdAdjustEdit::clearRubber()
{
    if (::Plotweaver* pw = control())
        mdlZshRubber::SetRubberBand(pw, 0, 0, 0, 0, false);
}

void clsCmdAdjustEdit::resetControlState()
{
    if (::Plotweaver* pw = control()) {
        pw->ResetRubber();
        pw->Doc().ClearElementMask();
        pw->Doc().ClearSelect();
    }
    if (CommandLevel* lv = mdlManageCommand::CurrentLevel()) {
        lv->InputPoints.clear();
        lv->Rubber = LevelRubber{};
    }
    keyInput(false);
    mdlManageCommand::ClearSnapPoint();
    mdlZshRubber::CurrentRubberType() = 0;
}

bool clsCmdAdjustEdit::onReferenceLayer(PwDocument* d, int elmNo)
{
    int colour = 0, type = 0, width = 0, layer = 0;
    double value = 0;
    d->ElementByNo(elmNo).GetAttr(colour, type, width, value, layer);
    return layer >= 23 && layer <= 25;
}

void clsCmdAdjustEdit::copyUserArea(PwDocument* d, int from, int to)
{
    const PwElement a = d->ElementByNo(from);
    PwElement b = d->ElementByNo(to);
    const int size = a.GetUserAreaSize();
    // Offsets advance by the two bytes of one value: a size of 6 copies offsets 0, 2 and 4.
    for (int off = 0; off < size; off += 2)
        b.SetUserAreaInt(off, a.GetUserAreaInt(off));
}

int clsCmdAdjustEdit::chooseCandidate(double x, double y, short& cycling)
{
    cycling = -1;  // in: offer the choice; out: it has started
    const int chosen =
        mdlZshSelect::SelectCandidate(0, x, y, int(picked_.size()), picked_, cycling, control());
    return cycling ? 0 : chosen;
}

bool clsCmdAdjustEdit::findCandidates(double x1, double x2, double y1, double y2, short widen,
                                      const std::function<bool(const PwElement&)>& keep)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return false;
    PwDocument& d = pw->Doc();
    d.ClearElementMask();
    d.ClearSelect();
    picked_.clear();
    int count = 0;
    PwElements found;
    const bool ok = mdlZshSelect::SelectAtPoint({x1, x2}, {y1, y2}, count, found, pw, widen, 0, 0);
    // Cleared before the early return as well, so a search that fails leaves no mask behind.
    d.ClearElementMask();
    if (!ok)
        return false;
    for (int i = 0; i < found.Count(); ++i) {
        const PwElement e = found.Item(i);
        // A hit that passes goes into both the selection and picked_, which keeps the two in step.
        // When nothing passes the result is still true, so callers must look at picked_ to learn
        // whether anything was hit.
        if (d.IsDeleted(e.ElmNo()) || !keep(e) || onReferenceLayer(&d, e.ElmNo()))
            continue;
        d.AddSelect(e.ElmNo());
        picked_.push_back(e.ElmNo());
    }
    return true;
}

bool clsCmdAdjustEdit::pickOrSnap(double& x, double& y, const QString& passOver, bool lockFlag)
{
    // Both attempts work on copies, so x and y change only when a point was found; the snap starts
    // again from the click because the first attempt may have altered px and py.
    double px = x, py = y;
    short partPoint = 0;
    QString pipe, part;
    int marker = 0;
    if (mdlZshSpecialPick::PickSpecialElementPoint(px, py, partPoint, 0, 0, 0, 0, 0, 0, pipe, marker, part,
                                                   passOver)) {
        x = px;
        y = py;
        return true;
    }
    double sx = x, sy = y;
    if (!mdlZshSnap::SnapPoint(sx, sy, lockFlag, control()))
        return false;
    x = sx;
    y = sy;
    return true;
}
