/*
 * Reflects the selected figures about an axis given by two clicks, as a move or as a copy. Step 3
 * takes the axis start and step 4 its end; a successful reflection returns to step 3, so the next
 * axis works on the latest result. StepEvent handles each event it gets from step 3 on and leaves
 * earlier ones, bar the copy's Enter at step 2, to the base's selection. A move starts history_
 * with the original figures, a copy starts it empty.
 */
#include "clsCmdEditMirror.h"

#include "bars/frmEditTrim.h"
#include "core/EditDefaultRecords.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZshRubber.h"
#include "plotweaver/Plotweaver.h"
#include "special/mdlEditSpecialElm.h"
#include "special/mdlSelmHidePipe.h"
#include "sys/MessageService.h"

namespace {
::Plotweaver* control() { return mdlGlobal::ActiveDrawingControl(); }
}  // namespace

clsCmdEditMirror::clsCmdEditMirror(bool move, Texts texts) : clsCmdEditPlace(std::move(texts)), move_(move) {}

// The move's first level is the selection; the copy reflects the selection until it has copies.
void clsCmdEditMirror::toPlacement()
{
    clsCmdEditPlace::toPlacement();
    current_ = selection();
    history_.clear();
    if (move_)
        history_.push_back({current_, 0, 0});
}

bool clsCmdEditMirror::StepEvent(short nEvtID, const QString& cString, double, short nButton, double& dX, double& dY)
{
    ::Plotweaver* pw = control();
    PwDocument& doc = pw->Doc();
    const short ok = ButtonTable::Get(3);
    const bool enter = nEvtID == EvtText && cString == QStringLiteral("\r");
    if (step_ == 2 && !move_ && enter) {
        if (doc.SelectedElements().Count() > 0)
            toPlacement();
        return true;
    }
    if (step_ < 3)
        return false;
    // After a move's first reflection the scale is 1: with 2 on the strip the figures double once
    // and later axes keep that size. A copy reads the strip for each axis, so 2 and 2 again give 4
    // times the original.
    scale_ = move_ && placed_ ? 1 : comboScale();

    if (nEvtID == EvtText) {
        if (cString == CommandKeyword::Restart) {
            if (step_ == 4) {
                angleMode(false);
                mdlManageCommand::ClearInputPoints();
                mdlZshRubber::SetRubberBand(pw, 1, startX_, startY_, 0);
                mdlManageCommand::SetGuidance(texts_.Base);
                step_ = 3;
            } else if (reflected()) {
                takeBackTop();
                // With just the originals left, the next reflection has to read the strip's scale
                // again.
                if (move_ && history_.size() == 1)
                    placed_ = false;
            } else {
                EndCommand(false);
            }
        } else if (enter && step_ == 3 && (move_ || placed_)) {
            EndCommand(false);
        }
        pw->ReDraw();
        return true;
    }
    if (nEvtID != EvtButtonDown)
        return true;

    if (step_ == 3) {
        if (nButton == ok) {
            // Before a move's first reflection the ok button does not end the command: its point
            // becomes the axis start, unsnapped.
            if (!move_ || placed_) {
                EndCommand(false);
                return true;
            }
        } else if (!snapped(nButton, dX, dY)) {
            return true;
        }
        startX_ = dX;
        startY_ = dY;
        mdlManageCommand::AddInputPoint(-1, dX, dY, 0, false, 0, 0, 0);
        mdlZshRubber::SetRubberBand(pw, 1, dX, dY, 1);
        mdlManageCommand::SetGuidance(texts_.Target);
        step_ = 4;
        return true;
    }
    if (step_ == 4) {
        // As axis end the ok button counts for a move, unsnapped; a copy ignores it.
        if (nButton == ok ? !move_ : !snapped(nButton, dX, dY))
            return true;
        // An axis of one point has no direction.
        if (doc.Get2PDist(startX_, startY_, dX, dY) < 1e-5) {
            psys::Beep();
            return true;
        }
        endX_ = dX;
        endY_ = dY;
        mdlZshRubber::SetRubberBand(pw, 1, dX, dY, 0);
        if (MirrorAboutAxis()) {
            recordScale();
            placed_ = true;
        }
        mdlManageCommand::SetGuidance(texts_.Base);
        step_ = 3;
        angleMode(false);
        mdlManageCommand::ClearInputPoints();
    }
    return true;
}

// Mirrored about the horizontal through the axis midpoint, then turned by twice the axis angle
// about it: together the mirror image about the axis.
bool clsCmdEditMirror::MirrorAboutAxis()
{
    ::Plotweaver* pw = control();
    PwDocument& doc = pw->Doc();
    if (current_.empty())
        return false;
    const std::vector<int> source = move_ || history_.empty() ? current_ : history_.back().Elements;
    const double theta = doc.GetVectAngle(endX_ - startX_, endY_ - startY_);
    const double mx = (startX_ + endX_) / 2, my = (startY_ + endY_) / 2;
    // Read before EditCopy adds elements, since the regrouping of copies needs the highest number
    // from before it.
    const int lastBefore = lastElementNo();
    // For an axis from (0,0) to (10,10) the midpoint is (5,5) and the turn 90 degrees: the point
    // (10,0) flips to (10,10) and turns to (0,10). Base and target are both the midpoint, so
    // nothing shifts.
    if (!doc.EditCopy(int(source.size()), source, mx, my, 2 * theta, scale_, true, mx, my)) {
        failed();
        pw->ReDraw();
        return false;
    }
    std::vector<int> made = updatedElements();
    if (move_) {
        firstScale_ = firstScale_ < -1 ? scale_ : firstScale_ * scale_;
        // The former place is hidden, not deleted, so that takeBackTop can show it again;
        // commitMove deletes it.
        if (!history_.empty())
            for (int no : history_.back().Elements)
                if (!doc.IsDeleted(no))
                    doc.ElementByNo(no).Visible(false);
        history_.push_back({made, mx, my, scale_});
        current_ = made;
        doc.ClearSelect();
    } else {
        int count = int(made.size());
        mdlEditSpecialElm::RegroupCopiedSpecialElements(count, made, lastBefore, 2 * theta, scale_, -1, pw);
        made.resize(size_t(std::max(0, std::min(count, int(made.size())))));
        history_.push_back({made, mx, my, scale_});
    }
    for (int no : made)
        doc.AddSelect(no);
    pw->ReDraw();
    return true;
}

void clsCmdEditMirror::EndCommand(bool bEnd)
{
    ::Plotweaver* pw = control();
    // The history has to be used before endCommon clears it. A copy refreshes from entry 0, as its
    // history has no entry for the originals.
    if (move_) {
        commitMove();
    } else {
        refreshPlaced(0);
        if (!bEnd && pw) {
            short kind = -1;
            mdlSelmHidePipe::RefreshDrawingHiddenPipes(pw, kind, false, 0, 0, false, false);
        }
    }
    placed_ = false;
    endCommon(bEnd);
}
