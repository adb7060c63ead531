/*
 * Takes three clicks, keeps the first two in x_ and y_ and hands them with the third to AddArc. A
 * restart event at step 2 gives up only the point on the arc and asks for it again; at any other
 * step it restarts the command. Typed values are ignored.
 */
#include "clsCmdDrawArc3.h"

#include "core/mdlManageCommand.h"
#include "plotweaver/PwDocument.h"

namespace {
const QString kFirst = QStringLiteral("3点円弧の始点を指定してください");
const QString kThrough = QStringLiteral("円弧上(通過点)の点を入力してください");
}  // namespace

clsCmdDrawArc3::clsCmdDrawArc3() : clsCmdDraw(QStringLiteral("3点円弧作成"), kFirst) {}

void clsCmdDrawArc3::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                              double& dY)
{
    if (isRestart(nEvtID, cString)) {
        if (step_ == 2) {
            mdlManageCommand::RemoveInputPoint();
            rubber(1, x_[0], y_[0], 1);
            guidance(kThrough);
            step_ = 1;
        } else {
            f.Restart = true;
        }
        return;
    }
    if (nEvtID != EvtButtonDown || isConfirm(nButton) || !takePoint(nButton, dX, dY))
        return;
    switch (step_) {
    case 0:
        x_[0] = dX;
        y_[0] = dY;
        rubber(1, dX, dY, 1);
        guidance(kThrough);
        step_ = 1;
        break;
    case 1:
        // Without this test a double click would use up the through point; after the beep the step
        // stays 1 and another click is awaited.
        if (dist(dX, dY, x_[0], y_[0]) < kMinPointDistance) {
            beep();
            return;
        }
        x_[1] = dX;
        y_[1] = dY;
        rubber(1, x_[0], y_[0], 0);
        rubber(2, x_[1], y_[1], 5);
        guidance(QStringLiteral("3点円弧の終点を指定してください"));
        step_ = 2;
        break;
    case 2:
        // Coinciding or collinear points are the control's to refuse.
        try {
            f.Result = doc()->AddArc(x_[0], y_[0], x_[1], y_[1], dX, dY) != 0;
        } catch (...) {
            f.Result = false;
        }
        // Runs after a failure too: the result only sets the flag, and the command restarts either
        // way.
        rubber(1, dX, dY, 0);
        f.Restart = true;
        break;
    default:
        beep();
        f.Restart = true;
    }
}
