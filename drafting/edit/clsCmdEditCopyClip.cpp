/*
 * Collects figures through the inherited pick steps, then adds a step 3 of its own that asks for a
 * base point and copies the selection relative to it. Confirming the selection reaches Action,
 * which just raises toBase_; Dispatch reads that flag after the base class returns and moves to
 * step 3. With figures already selected, Execute goes straight there.
 */
#include "clsCmdEditCopyClip.h"

#include "mdlClipLayerFile.h"

#include "data/mdlZsh2.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"
#include "sys/MessageService.h"

namespace {
const QString kTitle = QStringLiteral("クリップボードコピー");
}

clsCmdEditCopyClip::clsCmdEditCopyClip()
    : clsCmdSetPick(335, kTitle,
                    {QStringLiteral("クリップボードコピー図形または領域1点目を指定してください"),
                     QStringLiteral("クリップボードコピー領域の2点目(対角点)を指定してください"),
                     QStringLiteral("追加または解除する図形を指定してください(右ｸﾘｯｸ:確定)")},
                    Figures, true)
{
}

bool clsCmdEditCopyClip::Execute(FrmDraw*)
{
    // Figures chosen before the command: the first click is already the base point.
    if (PwDocument* d = doc(); d && d->SelectedElements().Count() > 0)
        toBasePoint();
    return false;
}

void clsCmdEditCopyClip::toBasePoint()
{
    guidance(QStringLiteral("基準点を指定してください"));
    step_ = 3;
    mdlZsh2::SetGridSuspend(1, control());
}

bool clsCmdEditCopyClip::Action()
{
    // Nothing is copied yet, since the base point is still unknown. The flag tells Dispatch, which
    // is further up the call, to go on to step 3.
    toBase_ = true;
    return true;
}

void clsCmdEditCopyClip::Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton,
                                  double& dX, double& dY)
{
    // Step 3 is handled here in full and does not reach the base class. Confirm clicks are
    // ignored, and a point that takePoint refuses leaves the step open for another click.
    if (step_ == 3) {
        if (nEvtID != EvtButtonDown || isConfirm(nButton))
            return;
        if (!takePoint(nButton, dX, dY))
            return;
        f.Result = CopyFiguresToClipboard(dX, dY);
        f.End = true;
        f.Restart = true;
        return;
    }
    // Enter in the add/remove step goes to the base point whatever is selected.
    if (step_ == 2 && isEnter(nEvtID, cString)) {
        toBasePoint();
        return;
    }
    toBase_ = false;
    clsCmdSetPick::Dispatch(f, nEvtID, cString, dValue, nButton, dX, dY);
    if (toBase_) {
        toBase_ = false;
        // The selection is still needed for the base point, so a restart asked for by the base
        // class is withdrawn before the step changes.
        f.Restart = false;
        toBasePoint();
    }
}

bool clsCmdEditCopyClip::CopyFiguresToClipboard(double bx, double by)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return false;
    PwDocument& d = pw->Doc();
    d.PushAttr();
    bool result = false;
    try {
        const std::vector<int> list = d.SelectedElements().numbers();
        if (!list.empty()) {
            if (!pw->IsClipboardAvailable())
                pw->ClipboardEmpty();
            // The layer table is written after the figures were accepted, and the copy counts as
            // done when both succeed.
            if (pw->ClipboardCopy(int(list.size()), list, bx, by) && mdlClipLayerFile::Write(d)) {
                psys::MessageBox(QStringLiteral("クリップボードコピーが完了しました。"), kTitle + QStringLiteral(" 確認"),
                                 psys::MB_OK);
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

void clsCmdEditCopyClip::EndCommand(bool bEnd)
{
    clsCmdSetPick::EndCommand(bEnd);
    if (bEnd)
        keyInput(false);
    else
        mdlZsh2::SetGridSuspend(-1, control());
}
