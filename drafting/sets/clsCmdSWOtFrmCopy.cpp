/*
 * Copies figures picked in one drawing into the active one, as a sequence of clicks tracked in
 * step_: 0 first pick, 1 second corner of an area, 2 adding or removing figures, 3 base point, 4
 * drop point. The selection lives in the source control's document. At step 3 the figures pass
 * through the control clipboard into the active document, where they wait hidden, their numbers in
 * copy_, until step 4 moves them into place or dropCopy deletes them. After a drop the command
 * starts over.
 */
#include "clsCmdSWOtFrmCopy.h"

#include "mdlSetsCommands.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZshSelect.h"
#include "data/mdlZshSnap.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwClipboard.h"
#include "settings/mdlSystemSettings.h"
#include "sys/MessageService.h"

#include <algorithm>

namespace {

const QString kFirst = QStringLiteral("コピー対象図形を選択して下さい");
const QString kBase = QStringLiteral("コピー元の点を指定してください");

// Without the service, the current drawing counts as the one last clicked.
short lastMouseControl()
{
    const auto& s = mdlSetsCommands::Services().LastMouseControl;
    return s ? s() : short(mdlDrawingTable::GetCurrentDrawingIndex());
}

::Plotweaver* controlAt(int index)
{
    // A lookup that throws becomes null, which makes the first click do nothing.
    try {
        return mdlDrawingTable::GetDrawingControl(index);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Gives -1 when the attributes can't be read; pick then treats the figure as selectable.
int layerOf(const PwElement& e)
{
    int c, t, w, l;
    double v;
    return e.GetAttr(c, t, w, v, l) ? l : -1;
}

void resetControls()
{
    if (mdlSetsCommands::Services().ResetControlState)
        mdlSetsCommands::Services().ResetControlState();
}

}  // namespace

clsCmdSWOtFrmCopy::clsCmdSWOtFrmCopy()
{
    mdlManageCommand::SetCommandName(QStringLiteral("他図面コピー"));
    mdlManageCommand::SetGuidance(kFirst);
}

bool clsCmdSWOtFrmCopy::inSource() const { return source_ && lastMouseControl() == sourceIndex_; }

// Rebuilds the source's selection from what is hit at the point or in the area. With toggle, hits
// already selected drop out and the rest stay: {5, 8} selected and {8, 9} hit gives {9, 5}. False
// means nothing was hit and leaves the selection empty, even when toggling. True may also leave it
// empty, as new figures on layers 23 to 25 are passed over, so callers check the count.
bool clsCmdSWOtFrmCopy::pick(bool toggle, double x1, double y1, double x2, double y2)
{
    PwDocument& d = source_->Doc();
    d.ClearElementMask();
    std::vector<int> kept;
    if (toggle)
        kept = d.SelectedElements().numbers();
    std::vector<bool> hit(kept.size(), false);
    d.ClearSelect();
    int count = 0;
    PwElements found;
    mdlZshSelect::SelectAtPoint({x1, x2}, {y1, y2}, count, found, source_);
    if (count <= 0 || found.Count() == 0)
        return false;
    d.ClearSelect();
    for (int i = 0; i < found.Count(); ++i) {
        const PwElement e = found.Item(i);
        const auto at = std::find(kept.begin(), kept.end(), e.ElmNo());
        if (at != kept.end()) {
            hit[size_t(at - kept.begin())] = true;
            continue;
        }
        const int l = layerOf(e);
        if (l < 23 || l > 25)
            d.AddSelect(e.ElmNo());
    }
    for (size_t i = 0; i < kept.size(); ++i)
        if (!hit[i])
            d.AddSelect(kept[i]);
    return true;
}

void clsCmdSWOtFrmCopy::afterChoice()
{
    if (mdlSystemSettings::SelectionAddMode() == 1) {
        mdlManageCommand::SetGuidance(QStringLiteral("追加または解除する図形を指定してください"));
        step_ = 2;
    } else {
        mdlManageCommand::SetGuidance(kBase);
        step_ = 3;
    }
}

// Takes the waiting copy out of the active drawing. Whatever copy_ lists is deleted, so it must
// hold only figures not yet dropped.
void clsCmdSWOtFrmCopy::dropCopy()
{
    if (::Plotweaver* cur = mdlGlobal::ActiveDrawingControl()) {
        cur->ResetDrag();
        if (!copy_.empty())
            cur->Doc().Delete(int(copy_.size()), copy_);
    }
    copy_.clear();
}

// Clears the copy, the source's selection and the rubber, then either ends (true) or returns to
// step 0 after a new BeginCmd (false). The result is handed on as EventAction's own.
bool clsCmdSWOtFrmCopy::EndCommand(bool bEnd)
{
    resetControls();
    step_ = 0;
    dropCopy();
    if (source_) {
        source_->Doc().ClearSelect();
        source_->ResetRubber();
        source_->ReDraw();
    }
    source_ = nullptr;
    sourceIndex_ = -1;
    if (::Plotweaver* cur = mdlGlobal::ActiveDrawingControl())
        cur->ReDraw();
    if (bEnd)
        return true;
    if (::Plotweaver* cur = mdlGlobal::ActiveDrawingControl())
        cur->Doc().BeginCmd();
    mdlManageCommand::SetGuidance(kFirst);
    return false;
}

bool clsCmdSWOtFrmCopy::EventAction(FrmDraw*, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                    double& dY)
{
    psys::HourglassCursor wait;
    if (nEvtID == EvtEnd)
        return EndCommand(true);
    const bool confirm = nButton == ButtonTable::Get(3);
    const bool pickButton = nButton == ButtonTable::Get(1);
    if (nEvtID == EvtText) {
        if (cString == CommandKeyword::Restart) {
            // From the drop point a restart goes back one stage only, keeping the source
            // selection; from steps 1 to 3 it begins anew.
            if (step_ == 4) {
                dropCopy();
                mdlManageCommand::SetGuidance(kBase);
                step_ = 3;
                return false;
            }
            return step_ >= 1 ? EndCommand(false) : false;
        }
        if (cString == QStringLiteral("\r") && step_ >= 2) {
            ::Plotweaver* cur = mdlGlobal::ActiveDrawingControl();
            if (cur && cur->Doc().SelectedElements().Count() > 0) {
                if (step_ == 4)
                    dropCopy();
                mdlManageCommand::SetGuidance(kBase);
                step_ = 3;
            }
        }
        return false;
    }
    if (nEvtID != EvtButtonDown)
        return false;

    switch (step_) {
    case 0: {
        sourceIndex_ = lastMouseControl();
        source_ = controlAt(sourceIndex_);
        if (!source_)
            return false;
        firstX_ = dX, firstY_ = dY;
        // The same point twice makes this a pick at a point; if it selects nothing, the click
        // becomes the first corner of an area.
        if (!pick(false, dX, dY, dX, dY))
            source_->Doc().ClearSelect();
        if (source_->Doc().SelectedElements().Count() > 0) {
            afterChoice();
        } else {
            source_->ResetRubber();
            source_->SetFixedPoint(1, dX, dY);
            source_->SetRubber(7);
            mdlManageCommand::SetGuidance(QStringLiteral("領域の2点目を指定してください"));
            step_ = 1;
        }
        return false;
    }
    case 1:
        if (!inSource())
            return false;
        if (!pick(false, firstX_, firstY_, dX, dY))
            source_->Doc().ClearSelect();
        // An area with nothing to copy starts the command over.
        if (source_->Doc().SelectedElements().Count() == 0)
            return EndCommand(false);
        source_->ResetRubber();
        afterChoice();
        return false;
    case 2:
        if (!inSource())
            return false;
        // The confirm button moves on only with something selected; other buttons toggle the
        // figure under the click.
        if (confirm) {
            if (source_->Doc().SelectedElements().Count() == 0) {
                psys::Beep();
                return false;
            }
            mdlManageCommand::SetGuidance(kBase);
            step_ = 3;
        } else if (!pick(true, dX, dY, dX, dY)) {
            source_->Doc().ClearSelect();
        }
        return false;
    case 3: {
        if (!inSource())
            return false;
        // Button 1 must find a snap point; other buttons use the position as clicked.
        if (pickButton && !mdlZshSnap::SnapPoint(dX, dY, false, source_)) {
            psys::Beep();
            return false;
        }
        ::Plotweaver* cur = mdlGlobal::ActiveDrawingControl();
        if (!cur)
            return false;
        const std::vector<int> chosen = source_->Doc().SelectedElements().numbers();
        PwDocument& d = cur->Doc();
        // Elements past this count after the paste are taken as the copies.
        const int before = d.AllElements().Count();
        {
            // What the user put on the control clipboard outlives the transfer.
            PwClipboard::KeepContent keep;
            if (chosen.empty() || !source_->ClipboardCopy(int(chosen.size()), chosen, dX, dY))
                return false;
            cur->ClipboardPastEx(0, 0, 0, 1.0, false, true, false, true, true);
        }
        const PwElements all = d.AllElements();
        copy_.clear();
        for (int i = before; i < all.Count(); ++i)
            copy_.push_back(all.Item(i).ElmNo());
        cur->SetDrag(int(copy_.size()), copy_, 0, 0, 0, 1.0, false);
        for (int n : copy_)
            d.ElementByNo(n).Visible(false);
        cur->ReDraw();
        mdlManageCommand::SetGuidance(QStringLiteral("コピー先の点を指定してください(右ｸﾘｯｸ:終了)"));
        step_ = 4;
        return false;
    }
    case 4: {
        if (confirm)
            return EndCommand(true);
        ::Plotweaver* cur = mdlGlobal::ActiveDrawingControl();
        if (!cur)
            return false;
        if (pickButton && !mdlZshSnap::SnapPoint(dX, dY, false, cur)) {
            psys::Beep();
            return false;
        }
        // Unlike the base point, the drop must be clicked in the current drawing.
        if (lastMouseControl() != mdlDrawingTable::GetCurrentDrawingIndex()) {
            psys::MessageBox(QStringLiteral("現在作業中の図面を指定してください"), QStringLiteral("他図面コピー"),
                             psys::MB_OK | psys::MB_ICONWARNING);
            return false;
        }
        PwDocument& d = cur->Doc();
        cur->ResetDrag();
        for (int n : copy_)
            d.ElementByNo(n).Visible(true);
        d.EditMove(int(copy_.size()), copy_, 0, 0, 0, 1.0, false, dX, dY);
        // Emptied before EndCommand, whose dropCopy would otherwise delete the figures just
        // placed.
        copy_.clear();
        mdlDrawingTable::SetDrawingModified(cur);
        return EndCommand(false);
    }
    default:
        return false;
    }
}
