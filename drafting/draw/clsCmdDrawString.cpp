/*
 * Places the dialog's text at each accepted click. TextEvent sees every event first, and what it
 * doesn't take reaches the click handling, which needs step_ to have left 0.
 */
#include "clsCmdDrawString.h"

#include "mdlDrawCommands.h"

#include "bars/StripCombo.h"
#include "bars/frmDrawString.h"
#include "plotweaver/PwDocument.h"

clsCmdDrawString::clsCmdDrawString() : clsCmdText(QStringLiteral("文字列作成"), QStringLiteral("文字列位置を指定してください")) {}

void clsCmdDrawString::PrepareStrip(frmDrawString& strip)
{
    if (strip.cmbStrFrame)
        strip.cmbStrFrame->setVisible(true);
}

void clsCmdDrawString::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                double& dY)
{
    if (TextEvent(f, nEvtID, cString))
        return;
    if (nEvtID != EvtButtonDown)
        return;
    if (step_ == 0) {
        beep();
        return;
    }
    if (isConfirm(nButton)) {
        f.Restart = true;
        return;
    }
    // takePoint may change dX and dY, so the position is copied only afterwards.
    if (!takePoint(nButton, dX, dY))
        return;
    const double x = dX, y = dY;
    f.Result = PlaceWith([&](PwDocument& d) { return d.AddString(1, Vd{x}, Vd{y}, text_); }, false);
    rubber(1, x, y, 0);
    // Decides whether the next click places the same text again or the run starts anew.
    ContinueOrRestart(f);
    if (strip_)
        for (int i = 0; i < 3; ++i)
            mdlDrawCommands::AddComboHistory(strip_->imtString(i));
}
