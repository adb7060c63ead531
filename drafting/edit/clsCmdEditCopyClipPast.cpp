/*
 * Pastes the clipboard once outside the view, hides the result and uses it as the source for the
 * ghost and for each click's copy. Execute prepares that source, Dispatch turns the ghost or
 * places a copy, and EndCommand deletes the source again. The members pasted_, baseX_, baseY_,
 * angle_ and mirror_ describe the source and its placement, so ghost and copy are built from the
 * same values.
 */
#include "clsCmdEditCopyClipPast.h"

#include "mdlClipLayerFile.h"

#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshRubber.h"
#include "data/mdlZshSnap.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"
#include "settings/mdlSystemSettings.h"
#include "settings/mdlWorkFile.h"
#include "special/mdlEditSpecialElm.h"
#include "special/mdlSelmPartUpkeep.h"
#include "sys/MessageService.h"

#include <QStringList>

#include <cmath>

namespace {
const QString kTitle = QStringLiteral("クリップボード貼り付け");
}

clsCmdEditCopyClipPast::clsCmdEditCopyClipPast()
    : clsCmdDraw(kTitle, QStringLiteral("貼り付ける位置を指定してください(右ｸﾘｯｸ:終了)"), false)
{
}

// The plan word is tested first, so a text holding both words gives 0, as does a text holding
// neither.
short clsCmdEditCopyClipPast::PasteKindOf(const QString& itemText)
{
    if (itemText.contains(QStringLiteral("平面"), Qt::CaseInsensitive))
        return 0;
    if (itemText.contains(QStringLiteral("立面"), Qt::CaseInsensitive))
        return 1;
    return 0;
}

bool clsCmdEditCopyClipPast::Execute(FrmDraw*)
{
    ::Plotweaver* pw = control();
    if (!pw || !pw->IsClipboardAvailable()) {
        psys::MessageBox(QStringLiteral("クリップボードにデータがありません。"), kTitle + QStringLiteral(" 不正"),
                         psys::MB_OK | psys::MB_ICONEXCLAMATION);
        return true;
    }
    if (!PreparePasteGhost()) {
        psys::MessageBox(kTitle + QStringLiteral("に失敗しました。"), kTitle + QStringLiteral(" 不正"),
                         psys::MB_OK | psys::MB_ICONEXCLAMATION);
        mdlZsh2::ApplyDragLimitOption(0, pw);
        // The paste may have got as far as filling pasted_ before it failed; EndCommand deletes
        // those figures and clears the list.
        EndCommand(true);
        return true;
    }
    if (const CommandLevel* lv = mdlManageCommand::CurrentLevel())
        pasteKind_ = PasteKindOf(lv->Title + QLatin1Char(' ') + lv->CommandRecordText);
    return false;
}

bool clsCmdEditCopyClipPast::PreparePasteGhost()
{
    ::Plotweaver* pw = control();
    PwDocument& d = pw->Doc();
    d.PushAttr();
    bool result = false;
    try {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        pw->GetViewArea(x1, y1, x2, y2);
        // Two view widths and heights beyond the view: the source lands out of sight.
        const double px = x2 + 2 * std::abs(x2 - x1), py = y2 + 2 * std::abs(y2 - y1);
        // The control's paste hands back no element numbers here, so the new figures are
        // recognised by position: whatever stands at or after the old count was added by the
        // paste.
        const int before = d.AllElements().Count();
        pw->ClipboardPastEx(px, py, 0, 1.0, false, false, true, true, true);
        const PwElements all = d.AllElements();
        pasted_.clear();
        for (int i = before; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            // Elements of types 13 and 16 are left out of pasted_, so they are neither part of the
            // ghost nor copied by a click.
            if (e.Type() != 16 && e.Type() != 13)
                pasted_.push_back(e.ElmNo());
        }
        if (!pasted_.empty()) {
            for (int no : pasted_)
                d.ElementByNo(no).Visible(false);
            // The point the clipboard was pasted at becomes the base, so the copy's base point is
            // what follows the cursor. With a view from 0 to 100, px is 100 + 2 * 100 = 300.
            baseX_ = px;
            baseY_ = py;
            showGhost();
            result = true;
        }
    } catch (...) {
        result = false;
    }
    d.PopAttr();
    return result;
}

void clsCmdEditCopyClipPast::showGhost()
{
    ::Plotweaver* pw = control();
    // The drag is rebuilt from nothing after a turn or a mirror, since angle and mirror are handed
    // over when it is set up.
    pw->ResetDrag();
    mdlZsh2::ApplyDragLimitOption(int(pasted_.size()), pw);
    pw->SetDrag(int(pasted_.size()), pasted_, baseX_, baseY_, angle_, 1.0, mirror_);
}

void clsCmdEditCopyClipPast::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton,
                                      double& dX, double& dY)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return;
    if (nEvtID == EvtButtonDown) {
        if (isConfirm(nButton)) {
            f.End = true;
            f.Restart = true;
            return;
        }
        if (!takePoint(nButton, dX, dY))
            return;
        f.Result = PasteAtPoint(dX, dY);
        mdlZshRubber::SetRubberBand(pw, 1, dX, dY, 0, true);
        return;
    }
    if (nEvtID == EvtText) {
        if (cString == QLatin1String("_key_code_rot")) {
            angle_ += mdlSystemSettings::Values().DragStepAngle;
            // Brings the angle back into one turn: 350 with a step of 15 becomes 365 and then 5.
            if (angle_ > 360)
                angle_ -= 360;
            showGhost();
        } else if (cString == QLatin1String("_key_code_rev")) {
            mirror_ = !mirror_;
            showGhost();
        } else if (cString == QLatin1String("_key_code_lrrev")) {
            // Mirroring and then turning by 180 degrees equals mirroring about the other axis, so
            // this key needs no second mirror flag.
            mirror_ = !mirror_;
            angle_ += 180;
            showGhost();
        }
        pw->ReDraw();
    }
}

bool clsCmdEditCopyClipPast::PasteAtPoint(double x, double y)
{
    ::Plotweaver* pw = control();
    PwDocument& d = pw->Doc();
    d.PushAttr();
    bool result = false;
    try {
        // Read before the copy, so that the regrouping below can tell the new figures from the
        // older ones.
        const int last = mdlZsh::LastElementNumber(d);
        if (d.EditCopy(int(pasted_.size()), pasted_, baseX_, baseY_, angle_, 1.0, mirror_, x, y)) {
            // The copies are read before the layers are named: a layer change is an update too.
            Vi group, made;
            // The first call gets the count, the second fills the lists for that count. The resize
            // then brings made and m to the same length, never beyond what was really delivered.
            int m = d.GetUpdatedElmNo(0, group, made);
            m = d.GetUpdatedElmNo(m, group, made);
            made.resize(size_t(std::max(0, std::min(m, int(made.size())))));
            m = int(made.size());
            // The layers are named outside the pushed attributes; the new push afterwards is the
            // partner of the PopAttr at the end.
            d.PopAttr();
            mdlClipLayerFile::NameUnnamedLayers(d);
            d.PushAttr();
            if (m > 0) {
                // Every copy of the hidden source is shown, also one the regrouping leaves out.
                for (int no : made)
                    d.ElementByNo(no).Visible(true);
                mdlEditSpecialElm::RegroupCopiedSpecialElements(m, made, last, angle_, 1.0, mirror_ ? -1 : 0, pw);
                // The regrouping may change both the count and the list, so they are matched again
                // before the list is walked.
                made.resize(size_t(std::max(0, std::min(m, int(made.size())))));
                QStringList groups;
                std::vector<short> kinds;
                for (int no : made) {
                    PwElement e = d.ElementByNo(no);
                    e.Visible(true);
                    if (e.Type() == 12)
                        continue;
                    const QString g = e.GetGroup();
                    // Each group is entered once, and groups and kinds grow together so that the
                    // same index means the same group in both.
                    if (!g.isEmpty() && !groups.contains(g)) {
                        groups << g;
                        kinds.push_back(mdlZsh::GetGroupKind(g, &d));
                    }
                }
                const int k = mdlWorkFile::GetDrawingType(pw, -1, 0, 0);
                // Kind 0 agrees with a drawing type other than 1 and 4, kind 1 with a type other
                // than 0 and 4. Type 2 therefore agrees with both kinds, and type 4 with neither.
                const bool agree = (pasteKind_ == 0 && k != 1 && k != 4) || (pasteKind_ == 1 && k != 0 && k != 4);
                // Pasted into its own kind of drawing the parts stand as they were copied.
                if (!agree && !groups.isEmpty()) {
                    int count = int(made.size());
                    mdlSelmPartUpkeep::CopyElementsToDrawing(count, made, int(groups.size()), groups, kinds, pw, pw,
                                                             pasteKind_);
                }
                result = true;
            }
        }
    } catch (...) {
        result = false;
    }
    d.PopAttr();
    pw->ReDraw();
    return result;
}

void clsCmdEditCopyClipPast::EndCommand(bool bEnd)
{
    ::Plotweaver* pw = control();
    try {
        ResetControlState();
    } catch (...) {
    }
    if (pw) {
        PwDocument& d = pw->Doc();
        // Deleting one figure may take others with it, so each number is tested just before its
        // own deletion.
        for (int no : pasted_)
            if (!d.IsDeleted(no))
                d.Delete(1, {no});
        pw->ResetDrag();
    }
    // An emptied list lets EndCommand run a second time without touching figures again.
    pasted_.clear();
    angle_ = 0;
    mirror_ = false;
    if (bEnd && pw)
        mdlZsh2::ApplyDragLimitOption(0, pw);
    redraw();
}
