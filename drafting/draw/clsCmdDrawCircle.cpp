/*
 * Takes the centre by click, then the radius by a second click or a typed value. Both end in
 * AddCircle and a restart, and a return of 0 clears f.Result. A restart event starts over from
 * either step.
 */
#include "clsCmdDrawCircle.h"

#include "plotweaver/PwDocument.h"

clsCmdDrawCircle::clsCmdDrawCircle() : clsCmdDraw(QStringLiteral("円作成"), QStringLiteral("円の中心点を指定してください")) {}

void clsCmdDrawCircle::Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton,
                                double& dX, double& dY)
{
    if (isRestart(nEvtID, cString)) {
        f.Restart = true;
        return;
    }
    if (nEvtID == EvtValue) {
        // A value typed before the centre is known is ignored, as are zero, negatives and NaN, all
        // without a beep.
        if (step_ == 1 && dValue > 0) {
            // A typed radius the control refuses is reported like a clicked one.
            f.Result = doc()->AddCircle(cx_, cy_, dValue) != 0;
            f.Restart = true;
        }
        return;
    }
    if (nEvtID != EvtButtonDown || isConfirm(nButton) || !takePoint(nButton, dX, dY))
        return;
    switch (step_) {
    case 0:
        cx_ = dX;
        cy_ = dY;
        rubber(1, dX, dY, 2);
        guidance(QStringLiteral("円周上の１点を指定してください"));
        step_ = 1;
        break;
    case 1: {
        const double r = dist(cx_, cy_, dX, dY);
        if (r < kMinPointDistance) {
            beep();
            return;
        }
        f.Result = doc()->AddCircle(cx_, cy_, r) != 0;
        rubber(1, dX, dY, 0);
        f.Restart = true;
        break;
    }
    default:
        beep();
        f.Restart = true;
    }
}
