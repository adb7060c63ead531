/*
 * Collects a set of elements and then runs Action on it. A click selects what lies under it; if
 * that is nothing, it becomes the first corner of a window. With the SelectPoly setting on, a row
 * of points does the collecting instead. The AddSel setting then decides whether Action runs at
 * once or step_ 2 lets further clicks add and remove elements until confirmed. The variant narrows
 * what may be selected, and picked_ holds the new hits for the candidate choice.
 */
#include "clsCmdSetPick.h"

#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshPointRow.h"
#include "data/mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"
#include "settings/mdlSystemSettings.h"

#include <algorithm>

namespace {
// New hits on layers 23 to 25 are not added to the selection.
bool floorLayer(int layer) { return layer >= 23 && layer <= 25; }
short selectPoly() { return short(mdlSystemSettings::Values().SelectPoly); }
short addSel() { return short(mdlSystemSettings::Values().AddSel); }
}  // namespace

clsCmdSetPick::clsCmdSetPick(int number, const QString& title, const Prompts& prompts, Variant variant, bool keyOn,
                             bool attribute)
    : clsCmdDraw(title, prompts.first, keyOn), number_(number), prompts_(prompts), variant_(variant), keyOn_(keyOn),
      attribute_(attribute)
{
    // The Figures variant keeps a selection made before the command; the others start with none.
    if (variant_ != Figures)
        if (PwDocument* d = doc())
            d->ClearSelect();
    if (selectPoly() != 0)
        mdlZshPointRow::ResetPointRowSelection(true);
    // The matching call with 1 is made in EndCommand when the command really ends, not on a
    // restart.
    mdlZsh2::SetGridSuspend(-1, control());
}

bool clsCmdSetPick::SelectWindowToggle(bool keep, const Vd& xs, const Vd& ys)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return false;
    PwDocument& d = pw->Doc();
    bool result = false;
    try {
        d.ClearElementMask();
        // With keep set, the hits toggle the present selection: from 4 and 7, a click hitting 7
        // and 9 leaves 9 and 4. Without it kept stays empty and the hits replace the selection.
        std::vector<int> kept;
        if (keep)
            kept = d.SelectedElements().numbers();
        // Runs parallel to kept and marks what was hit again; marked elements are not put back
        // below.
        std::vector<bool> hit(kept.size(), false);
        d.ClearSelect();
        int count = 0;
        PwElements found;
        if (mdlZshSelect::SelectAtPoint(xs, ys, count, found, pw, -1, 0, 0)) {
            // The mask is applied to the hits before the toggle, so for Dimensions an element
            // outside it neither joins nor drops out.
            if (variant_ == Dimensions) {
                d.ClearElementMask();
                d.SetElementMask(1, 1, {9});
                found = found.MaskedItems();
            }
            picked_.clear();
            for (int i = 0; i < found.Count(); ++i) {
                const PwElement e = found.Item(i);
                const int no = e.ElmNo();
                if (const auto at = std::find(kept.begin(), kept.end(), no); at != kept.end()) {
                    hit[size_t(at - kept.begin())] = true;
                    continue;
                }
                // Texts accepts types 10 and 11, but not a text that belongs to a part.
                if (variant_ == Texts && ((e.Type() != 11 && e.Type() != 10) || mdlZsh::IsPartText(no, &d)))
                    continue;
                int c = 0, t = 0, w = 0, layer = 0;
                double p = 0;
                e.GetAttr(c, t, w, p, layer);
                if (floorLayer(layer))
                    continue;
                d.AddSelect(no);
                // Only newly added elements are listed, so a click that merely removes something
                // leaves picked_ empty.
                picked_.push_back(no);
            }
            for (size_t i = 0; i < kept.size(); ++i)
                if (!hit[i])
                    d.AddSelect(kept[i]);
            // True says that the search worked, not that something was selected; callers check the
            // selection count for that.
            result = true;
        }
    } catch (...) {
        result = false;
    }
    d.ClearElementMask();
    return result;
}

void clsCmdSetPick::act(Flags& f, bool confirmed)
{
    // The confirm button, a candidate answer and a window's second corner count as confirmed. A
    // direct hit by the first click and the Enter key do not, and skip this step.
    if (confirmed)
        BeforeConfirmedAction();
    f.Result = Action();
    f.Restart = true;
}

void clsCmdSetPick::afterCollect(Flags& f, bool confirmed)
{
    if (addSel() == 1) {
        guidance(prompts_.addRemove);
        step_ = 2;
    } else {
        act(f, confirmed);
    }
}

void clsCmdSetPick::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                             double& dY)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return;
    PwDocument& d = pw->Doc();
    const bool confirm = nEvtID == EvtButtonDown && isConfirm(nButton);

    // While a point row is being collected, clicks and the restart keyword stay in this branch.
    // Restart takes back one point here instead of starting over.
    if (step_ == 0 && selectPoly() != 0 &&
        (nEvtID == EvtButtonDown || (nEvtID == EvtText && cString == CommandKeyword::Restart))) {
        if (nEvtID == EvtText) {
            mdlZshPointRow::PointListBackStep(pw);
            return;
        }
        short code = short(number_);
        if (confirm) {
            // The confirming click closes the row. If that fails or selects nothing, step_ stays 0
            // and the command goes on waiting.
            if (!mdlZshPointRow::PickPointRow(-1, dX, dY, code, pw) || d.SelectedElements().Count() == 0)
                return;
            step_ = 2;
            if (addSel() == 1)
                guidance(prompts_.addRemove);
            else
                act(f, true);
        } else {
            mdlZshPointRow::PickPointRow(0, dX, dY, code, pw);
        }
        return;
    }
    if (nEvtID == EvtText && cString == CommandKeyword::SelectModeChanged && step_ < 3) {
        f.Restart = true;
        return;
    }
    if (isCandidateAnswer(nEvtID, cString)) {
        // step_ moves on before the test, so an answer that leaves nothing selected still allows
        // further clicks to add elements.
        step_ = 2;
        if (addSel() == 1)
            guidance(prompts_.addRemove);
        else if (d.SelectedElements().Count() > 0)
            act(f, true);
        return;
    }
    if (nEvtID == EvtText) {
        if (cString == CommandKeyword::Restart) {
            f.Restart = true;
        } else if (isEnter(nEvtID, cString) && step_ == 2 && d.SelectedElements().Count() > 0) {
            act(f, false);
        }
        return;
    }
    if (nEvtID != EvtButtonDown)
        return;
    switch (step_) {
    case 0: {
        if (confirm)
            return;
        x1_ = dX;
        y1_ = dY;
        // Both corners are the same point, so the window search works as a click.
        if (!SelectWindowToggle(false, {dX, dX}, {dY, dY}))
            d.ClearSelect();
        if (d.SelectedElements().Count() > 0) {
            short cycling = 1;
            mdlZshSelect::SelectCandidate(0, dX, dY, int(picked_.size()), picked_, cycling, pw);
            // The choice is still open: step_ stays 0 and the answer arrives as a later event.
            if (mdlZshSelect::CandidateCount() >= 2)
                return;
        }
        // Counted again, because the candidate choice may have changed the selection.
        if (d.SelectedElements().Count() > 0) {
            afterCollect(f, false);
        } else {
            pw->ResetRubber();
            pw->SetFixedPoint(1, dX, dY);
            pw->SetRubber(7);
            guidance(prompts_.corner2);
            step_ = 1;
        }
        break;
    }
    case 1: {
        if (confirm)
            return;
        // A second corner within kClickSize of the first gives no usable window, so the click is
        // ignored and the first corner stays.
        if (d.Get2PDist(x1_, y1_, dX, dY) < kClickSize) {
            if (variant_ != Figures)
                beep();
            return;
        }
        if (!SelectWindowToggle(false, {x1_, dX}, {y1_, dY}))
            d.ClearSelect();
        if (d.SelectedElements().Count() == 0) {
            // After an empty window, attribute commands go back to the first click within the same
            // run; the others ask for a restart.
            if (attribute_) {
                d.ClearSelect();
                pw->ResetRubber();
                guidance(prompts_.first);
                step_ = 0;
                beep();
            } else {
                if (variant_ != Figures)
                    beep();
                f.Restart = true;
            }
            return;
        }
        pw->ResetRubber();
        afterCollect(f, true);
        break;
    }
    case 2:
        if (confirm) {
            if (d.SelectedElements().Count() == 0) {
                if (variant_ != Figures)
                    beep();
                return;
            }
            act(f, true);
            return;
        }
        if (!SelectWindowToggle(true, {dX, dX}, {dY, dY}))
            d.ClearSelect();
        // Nothing new means that the click only removed elements or missed, so there are no
        // candidates to choose from.
        if (!picked_.empty()) {
            short cycling = 1;
            mdlZshSelect::SelectCandidate(-1, dX, dY, int(picked_.size()), picked_, cycling, pw);
        }
        break;
    default:
        beep();
        f.Restart = true;
    }
}

void clsCmdSetPick::EndCommand(bool bEnd)
{
    // A failure here must not keep the steps below from resetting the run.
    try {
        ResetControlState();
    } catch (...) {
    }
    step_ = 0;
    picked_.clear();
    ClearRun();
    if (bEnd) {
        mdlZsh2::SetGridSuspend(1, control());
    } else {
        // A restart prepares the next run: the document begins a command again, the first prompt
        // returns and a point row starts empty.
        if (PwDocument* d = doc())
            d->BeginCmd();
        guidance(prompts_.first);
        if (selectPoly() != 0)
            mdlZshPointRow::ResetPointRowSelection(true);
        if (keyOn_)
            keyInput(true);
    }
    redraw();
}
