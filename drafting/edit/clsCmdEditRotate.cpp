/*
 * Turns figures about a centre, either moving them or leaving copies, by picked points or typed
 * angles. StepEvent handles step 3 for the centre, 4 for the source point and 5 for the targets,
 * and returns false for earlier steps. Both kinds of input end in placeTurned, which copies the
 * figures, adds the result to history_ and makes it the source of the next turn. A move only hides
 * the figures it leaves behind until EndCommand calls commitMove.
 */
#include "clsCmdEditRotate.h"

#include "bars/StripCombo.h"
#include "bars/frmEditTrim.h"
#include "core/EditDefaultRecords.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshRubber.h"
#include "plotweaver/Plotweaver.h"
#include "special/mdlEditSpecialElm.h"
#include "special/mdlSelmHidePipe.h"
#include "sys/MessageService.h"

namespace {

const QString kNoAngle = QStringLiteral("回転角度が割り出せません。回転基準点からカーソルを離してください。");

::Plotweaver* control() { return mdlGlobal::ActiveDrawingControl(); }

}  // namespace

clsCmdEditRotate::clsCmdEditRotate(bool move, RotateTexts texts)
    : clsCmdEditPlace(std::move(texts.Place)), move_(move), source_(std::move(texts.Source))
{
}

bool clsCmdEditRotate::StepEvent(short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                                 double& dY)
{
    if (step_ < 3)
        return false;
    ::Plotweaver* pw = control();
    PwDocument& doc = pw->Doc();
    const short ok = ButtonTable::Get(3);
    // Only the first placement scales; the placed figures already carry it.
    scale_ = placed_ ? 1 : comboScale();

    if (nEvtID == EvtText) {
        if (cString == CommandKeyword::Restart) {
            if (step_ == 3) {
                EndCommand(false);
            } else if (step_ == 4) {
                deleteMarker();
                angleMode(false);
                mdlManageCommand::ClearInputPoints();
                mdlManageCommand::SetGuidance(texts_.Base);
                step_ = 3;
            } else if (history_.size() > 1) {
                // The first entry of history_ is the source, not a placement. Going from three
                // entries to two keeps placed_ true; going from two to one clears it, and the
                // scale of the strip applies again.
                takeBackTop();
                placed_ = history_.size() > 1;
                rotateGhost(placed_ ? 1 : comboScale());
            } else {
                // With nothing placed, Restart gives up the source point and returns to step 4,
                // where the scale can be edited again.
                history_.clear();
                current_.clear();
                placed_ = false;
                pw->ResetDrag();
                if (bar_ && bar_->imnScale)
                    bar_->imnScale->setEnabled(true);
                mdlManageCommand::SetGuidance(source_);
                step_ = 4;
            }
        } else if (cString == QStringLiteral("\r") && step_ == 5) {
            EndCommand(false);
        }
        pw->ReDraw();
        return true;
    }
    if (nEvtID == EvtValue) {
        // A value typed before the centre is set is consumed without effect.
        if (step_ != 4 && step_ != 5)
            return true;
        double cx = 0, cy = 0;
        pw->GetCurPos(cx, cy);
        // The typed angle turns from the cursor's direction; on the centre there is none.
        if (doc.Get2PDist(cx, cy, centreX_, centreY_) < 1) {
            psys::MessageBox(kNoAngle, texts_.Title + QStringLiteral(" 不正"), psys::MB_ICONWARNING);
            return true;
        }
        // RotateByAngle looks at step_ to see whether a source entry is still needed, so step_ may
        // change to 5 only after the call.
        if (RotateByAngle(dValue)) {
            placed_ = true;
            if (bar_ && bar_->imnScale)
                bar_->imnScale->setEnabled(false);
            mdlManageCommand::SetGuidance(texts_.Target);
            step_ = 5;
            if (move_) {
                recordScale();
                mdlManageCommand::AddInputPoint(-1, centreX_, centreY_, 0, false, 0, 0, 0);
            }
            pw->ReDraw();
        }
        return true;
    }
    if (nEvtID != EvtButtonDown)
        return true;

    switch (step_) {
    case 3:
        if (nButton == ok || !snapped(nButton, dX, dY))
            break;
        centreX_ = dX;
        centreY_ = dY;
        mdlManageCommand::AddInputPoint(-1, dX, dY, 0, false, 0, 0, 0);
        mdlZshRubber::SetRubberBand(pw, 1, dX, dY, 0);
        // The previous marker goes first, because marker_ can hold only one number.
        deleteMarker();
        marker_ = doc.AddPoint(dX, dY);
        if (marker_ > 0)
            pw->DispElement(marker_, 30, -1, 4);
        mdlManageCommand::SetGuidance(source_);
        step_ = 4;
        break;
    case 4:
        if (nButton == ok || !snapped(nButton, dX, dY))
            break;
        current_ = selection();
        // Without a selection the step stays at 4 and the click has no effect.
        if (current_.empty())
            break;
        baseX_ = dX;
        baseY_ = dY;
        history_.clear();
        history_.push_back({current_, dX, dY});
        rotateGhost(scale_);
        if (bar_ && bar_->imnScale)
            bar_->imnScale->setEnabled(false);
        mdlManageCommand::SetGuidance(texts_.Target);
        step_ = 5;
        break;
    case 5:
        if (nButton == ok) {
            // The move takes an unplaced confirm click as a target where it was clicked.
            if (!move_ || placed_) {
                EndCommand(false);
                break;
            }
        } else if (!snapped(nButton, dX, dY)) {
            break;
        }
        mdlZshRubber::SetRubberBand(pw, 1, dX, dY, 0);
        if (RotateToPoint(dX, dY)) {
            placed_ = true;
            recordScale();
        }
        break;
    default:
        break;
    }
    return true;
}

bool clsCmdEditRotate::RotateToPoint(double x, double y)
{
    const std::vector<int> figures = selection();
    if (figures.empty())
        return false;
    // The turn is the angle at the centre between the last source point and the target: with the
    // centre at (0,0), from (10,0) to (0,10) is a quarter turn.
    return placeTurned(figures, AngleAboutCentre(centreX_, centreY_, baseX_, baseY_, x, y), x, y);
}

double clsCmdEditRotate::AngleAboutCentre(double cx, double cy, double x1, double y1, double x2, double y2) const
{
    return control()->Doc().Get2VectAngle(x1 - cx, y1 - cy, x2 - cx, y2 - cy);
}

bool clsCmdEditRotate::RotateByAngle(double angle)
{
    ::Plotweaver* pw = control();
    const std::vector<int> figures = selection();
    if (figures.empty())
        return false;
    double cx = 0, cy = 0;
    pw->GetCurPos(cx, cy);
    // An angle typed in step 4 skips the pick of a source point, so the cursor position stands in
    // for it and the source entry is made here.
    if (step_ == 4) {
        history_.clear();
        history_.push_back({figures, cx, cy});
    }
    return placeTurned(figures, angle, cx, cy);
}

// One placement turned by angle about the centre; (refX, refY) becomes the source point.
bool clsCmdEditRotate::placeTurned(const std::vector<int>& figures, double angle, double refX, double refY)
{
    ::Plotweaver* pw = control();
    PwDocument& doc = pw->Doc();
    // Must be read before EditCopy adds its elements.
    const int lastBefore = lastElementNo();
    // The centre is both the point copied from and the point copied to, so the figures turn about
    // it without any shift.
    if (!doc.EditCopy(int(figures.size()), figures, centreX_, centreY_, angle, scale_, false, centreX_, centreY_)) {
        failed();
        pw->ReDraw();
        return false;
    }
    std::vector<int> made = updatedElements();
    if (move_) {
        // A value below -1 means that no scale has been taken yet. The first placement sets it,
        // later ones multiply: 2 and then 1 stays 2.
        firstScale_ = firstScale_ < -1 ? scale_ : firstScale_ * scale_;
    } else {
        int count = int(made.size());
        mdlEditSpecialElm::RegroupCopiedSpecialElements(count, made, lastBefore, angle, scale_, 0, pw);
        // Regrouping can change the count, so the list is cut to it before the elements are
        // selected.
        made.resize(size_t(std::max(0, std::min(count, int(made.size())))));
    }
    doc.ClearSelect();
    for (int no : made)
        if (no > 0)
            doc.AddSelect(no);
    // Has to run before the push_back below, while back() is still the entry being left.
    if (move_ && !history_.empty())
        for (int no : history_.back().Elements)
            if (no > 0 && !doc.IsDeleted(no))
                doc.ElementByNo(no).Visible(false);
    history_.push_back({made, refX, refY, scale_});
    current_ = made;
    baseX_ = refX;
    baseY_ = refY;
    scale_ = 1;
    rotateGhost(1);
    pw->ReDraw();
    return true;
}

void clsCmdEditRotate::rotateGhost(double scale)
{
    ::Plotweaver* pw = control();
    pw->ResetDrag();
    mdlZsh2::ApplyDragLimitOption(int(current_.size()), pw);
    // The drag itself starts at angle 0; the rotate mode set after it turns the figures about the
    // centre.
    pw->SetDrag(int(current_.size()), current_, baseX_, baseY_, 0, scale, false);
    pw->SetDragRotateMode(true, centreX_, centreY_);
}

void clsCmdEditRotate::deleteMarker()
{
    ::Plotweaver* pw = control();
    // The marker is a real element of the document and would stay in the drawing if not deleted.
    // Clearing marker_ makes a second call do nothing.
    if (pw && marker_ > 0 && !pw->Doc().IsDeleted(marker_))
        pw->Doc().Delete(1, {marker_});
    marker_ = 0;
}

void clsCmdEditRotate::EndCommand(bool bEnd)
{
    ::Plotweaver* pw = control();
    if (pw)
        pw->ResetDrag();
    deleteMarker();
    if (move_) {
        commitMove();
    } else {
        refreshPlaced(1);
        // The hidden pipes are refreshed only for a copy that goes on to another round, not when
        // the command ends.
        if (!bEnd && pw) {
            short kind = -1;
            mdlSelmHidePipe::RefreshDrawingHiddenPipes(pw, kind, false, 0, 0, false, false);
        }
    }
    placed_ = false;
    endCommon(bEnd);
}
