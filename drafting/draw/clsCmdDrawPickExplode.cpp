/*
 * Selects elements and then calls the derived class's explode(), with pick() deciding which
 * elements count. Step 0 takes a click, step 1 the second corner of a window opened by a click
 * that hit nothing, and step 2 adds or removes elements until the selection is confirmed. With
 * AddSel other than 1, step 2 is not waited in and the explosion follows the first selection. When
 * SelectPoly is not 0, clicks at step 0 go to the point row selection instead. The Texts given to
 * the constructor settle prompts and small differences in behaviour.
 */
#include "clsCmdDrawPickExplode.h"

#include "core/mdlManageCommand.h"
#include "data/mdlZshPointRow.h"
#include "data/mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemSettings.h"

namespace {
const QString kAddRemove = QStringLiteral("追加または解除する図形を指定してください(右ｸﾘｯｸ:確定)");
int addSel() { return mdlSystemSettings::Values().AddSel; }
int selectPoly() { return mdlSystemSettings::Values().SelectPoly; }
bool anySelected(PwDocument* d) { return d && d->SelectedElements().Count() > 0; }
}  // namespace

clsCmdDrawPickExplode::clsCmdDrawPickExplode(const QString& title, const Texts& texts)
    : clsCmdDraw(title, texts.first, texts.keyInputAtStart), texts_(texts)
{
    // Covers the first run; EndCommand does the same reset before each restart.
    if (selectPoly() != 0)
        mdlZshPointRow::ResetPointRowSelection(true);
}

// An empty selection only beeps and leaves the step alone, so the operator can go on picking.
void clsCmdDrawPickExplode::confirmStep2(Flags& f)
{
    if (!anySelected(doc())) {
        beep();
        return;
    }
    explode();
    f.Restart = true;
}

// A first selection: the add/remove step, or the explosion at once.
void clsCmdDrawPickExplode::selected(Flags& f, double x, double y)
{
    if (addSel() == 1) {
        guidance(kAddRemove);
        step_ = 2;
        return;
    }
    explode();
    rubber(1, x, y, 0);
    f.Restart = true;
}

void clsCmdDrawPickExplode::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton,
                                     double& dX, double& dY)
{
    ::Plotweaver* pw = control();
    PwDocument* d = doc();
    if (!pw)
        return;
    // Picks, confirmation and back steps belong to the point row here, and step_ stays 0 until the
    // row is confirmed with something selected. Other events fall through to the code below.
    if (step_ == 0 && selectPoly() != 0) {
        if (nEvtID == EvtButtonDown && isConfirm(nButton)) {
            short code = -1;
            if (!mdlZshPointRow::PickPointRow(-1, dX, dY, code, pw) || !anySelected(d))
                return;
            // confirmStep2 explodes at once when AddSel is not 1; otherwise the command waits in
            // step 2.
            step_ = 2;
            if (addSel() == 1) {
                guidance(kAddRemove);
                return;
            }
            confirmStep2(f);
            return;
        }
        if (nEvtID == EvtButtonDown && isPick(nButton)) {
            short code = -1;
            mdlZshPointRow::PickPointRow(0, dX, dY, code, pw);
            return;
        }
        if (isRestart(nEvtID, cString)) {
            mdlZshPointRow::PointListBackStep(pw);
            return;
        }
    }
    if (nEvtID == EvtText && cString == CommandKeyword::SelectModeChanged && step_ < 3) {
        f.Restart = true;
        return;
    }
    if (isCandidateAnswer(nEvtID, cString)) {
        // An answer can arrive while step_ is still 0, and the element is already chosen, so the
        // window step is skipped.
        step_ = 2;
        if (addSel() == 1)
            guidance(kAddRemove);
        else
            confirmStep2(f);
        return;
    }
    if (isRestart(nEvtID, cString)) {
        if (mdlZshSelect::CandidateCount() >= 2 || step_ > 0 || texts_.restartAtStep0)
            f.Restart = true;
        return;
    }
    if (isEnter(nEvtID, cString)) {
        if (texts_.enterExplodes && step_ == 2 && anySelected(d)) {
            explode();
            f.Restart = true;
        }
        return;
    }
    if (nEvtID != EvtButtonDown)
        return;
    // Confirming has a meaning only in step 2, where a selection may exist.
    if (step_ < 2 && isConfirm(nButton))
        return;
    short cycling = -1;
    switch (step_) {
    case 0:
        // Stored before the pick, because a click that hits nothing becomes the first window
        // corner.
        x1_ = dX;
        y1_ = dY;
        if (!pick(false, {dX, dX}, {dY, dY}))
            d->ClearSelect();
        if (!anySelected(d)) {
            rubber(1, dX, dY, 7);
            guidance(texts_.second);
            step_ = 1;
            if (texts_.keyInputForWindow)
                keyInput(true);
            return;
        }
        mdlZshSelect::SelectCandidate(0, dX, dY, int(picked_.size()), picked_, cycling, pw);
        // While a choice is being offered nothing is exploded; the candidate answer branch above
        // carries on.
        if (cycling)
            return;
        if (anySelected(d))
            selected(f, dX, dY);
        return;
    case 1:
        if (dist(x1_, y1_, dX, dY) < kClickSize) {
            beep();
            return;
        }
        rubber(0, dX, dY, 0);
        if (!pick(false, {x1_, dX}, {y1_, dY}))
            d->ClearSelect();
        if (!anySelected(d)) {
            beep();
            if (texts_.emptyWindowRestarts) {
                f.Restart = true;
            } else {
                step_ = 0;
                guidance(texts_.first);
            }
            return;
        }
        if (texts_.emptyWindowRestarts) {
            mdlManageCommand::AddInputPoint(0, dX, dY, 0, false, 0, 0, 0);
            pw->ResetRubber();
        }
        selected(f, dX, dY);
        return;
    case 2:
        if (isConfirm(nButton)) {
            confirmStep2(f);
            return;
        }
        rubber(0, dX, dY, 0);
        if (!pick(true, {dX, dX}, {dY, dY}))
            d->ClearSelect();
        {
            // Only what this click added is offered: one it took out must stay out.
            Vi added;
            // If the click hit 4 and 7, and 4 was selected before, the toggle took 4 out. Only 7
            // is then offered, so the choice cannot bring 4 back.
            for (int no : picked_)
                if (d->isSelected(no))
                    added.push_back(no);
            picked_ = added;
        }
        if (anySelected(d) && !picked_.empty())
            mdlZshSelect::SelectCandidate(1, dX, dY, int(picked_.size()), picked_, cycling, pw);
        return;
    default:
        return;
    }
}

void clsCmdDrawPickExplode::EndCommand(bool bEnd)
{
    ResetControlState();
    step_ = 0;
    picked_.clear();
    if (bEnd) {
        // Key input is switched off only if this command switched it on at the start.
        if (texts_.keyInputAtStart)
            keyInput(false);
    } else {
        if (PwDocument* d = doc())
            d->BeginCmd();
        guidance(texts_.first);
        if (texts_.keyInputAtStart)
            keyInput(true);
        if (selectPoly() != 0)
            mdlZshPointRow::ResetPointRowSelection(true);
    }
    redraw();
}
