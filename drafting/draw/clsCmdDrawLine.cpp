/*
 * Draws one segment from two accepted points. Dispatch keeps the first in startX_ and startY_
 * while step_ is 0 and adds the line when the second arrives at step_ 1. Restart is requested
 * whether or not the add succeeds; f.Result carries the outcome.
 */
#include "clsCmdDrawLine.h"

#include "core/mdlManageCommand.h"
#include "plotweaver/PwDocument.h"

clsCmdDrawLine::clsCmdDrawLine()
    : clsCmdDraw(QStringLiteral("線分作成"), QStringLiteral("線分の始点を指定してください"))
{
}

bool clsCmdDrawLine::Execute(FrmDraw*)
{
    keyInput(true);
    return false;
}

void clsCmdDrawLine::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                              double& dY)
{
    if (isRestart(nEvtID, cString)) {
        f.Restart = true;
        return;
    }
    if (nEvtID != EvtButtonDown || isConfirm(nButton) || !takePoint(nButton, dX, dY))
        return;
    switch (step_) {
    case 0:
        startX_ = dX;
        startY_ = dY;
        mdlManageCommand::AddInputPoint(-1, dX, dY, 0, false, 0, 0, 0);
        rubber(1, dX, dY, 1);
        guidance(QStringLiteral("線分の終点を指定してください"));
        step_ = 1;
        break;
    case 1: {
        // A second point too close to the first only beeps: step_ stays 1 and the start point is
        // kept.
        if (dist(startX_, startY_, dX, dY) < kMinPointDistance) {
            beep();
            return;
        }
        f.Result = doc()->AddLine(startX_, startY_, dX, dY) != 0;
        rubber(1, dX, dY, 0);
        f.Restart = true;
        break;
    }
    default:
        beep();
        f.Restart = true;
    }
}
