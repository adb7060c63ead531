/*
 * Takes the centre, a point on one axis, then a click or typed length for the other axis. x_ and
 * y_ hold centre and axis point; addEllipse adds the third point and turns a refusal or an
 * exception into false. A restart event at step 2 goes back to the first axis with the centre
 * kept, and at step 1 restarts the command.
 */
#include "clsCmdDrawEllips.h"

#include "core/mdlManageCommand.h"
#include "plotweaver/PwDocument.h"

#include <cmath>

namespace {
const QString kFirst = QStringLiteral("中心点を入力してください");
const QString kAxis1 = QStringLiteral("軸の長さまたは軸上の1点を入力してください");
}  // namespace

clsCmdDrawEllips::clsCmdDrawEllips() : clsCmdDraw(QStringLiteral("楕円作成"), kFirst) {}

bool clsCmdDrawEllips::addEllipse(double bx, double by)
{
    try {
        return doc()->AddEllips(x_[0], y_[0], x_[1], y_[1], bx, by) > 0;
    } catch (...) {
        return false;
    }
}

void clsCmdDrawEllips::Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton,
                                double& dX, double& dY)
{
    if (isRestart(nEvtID, cString)) {
        if (step_ == 2) {
            mdlManageCommand::AddInputPoint(-1, x_[0], y_[0], 0, false, 0, 0, 0);
            rubber(1, x_[0], y_[0], 1);
            guidance(kAxis1);
            step_ = 1;
        } else if (step_ == 1) {
            f.Restart = true;
        }
        return;
    }
    if (nEvtID == EvtValue) {
        // Written as !(dValue > 0) so that NaN is turned away as well; isfinite then stops
        // infinity.
        if (step_ != 2 || !(dValue > 0) || !std::isfinite(dValue))
            return;
        PwDocument* d = doc();
        // The typed length becomes a point square to the first axis: centre (0, 0) and axis point
        // (10, 0) give g 0, so 4 is laid off 4 from the centre in direction 90.
        const double g = d->GetVectAngle(x_[1] - x_[0], y_[1] - y_[0]);
        double bx = 0, by = 0;
        d->GetAngPos(x_[0], y_[0], g + 90, dValue, bx, by);
        f.Result = addEllipse(bx, by);
        f.Restart = true;
        return;
    }
    if (nEvtID != EvtButtonDown || isConfirm(nButton) || !takePoint(nButton, dX, dY))
        return;
    switch (step_) {
    case 0:
        x_[0] = dX;
        y_[0] = dY;
        mdlManageCommand::AddInputPoint(-1, dX, dY, 0, false, 0, 0, 0);
        rubber(1, dX, dY, 1);
        guidance(kAxis1);
        step_ = 1;
        break;
    case 1:
        // No distance test: a point on the centre is the control's to refuse.
        x_[1] = dX;
        y_[1] = dY;
        mdlManageCommand::AddInputPoint(-1, x_[0], y_[0], 0, false, 0, 0, 0);
        rubber(1, x_[0], y_[0], 0);
        rubber(2, x_[1], y_[1], 6);
        guidance(QStringLiteral("もう一方の軸の長さまたは軸上の1点を入力してください"));
        step_ = 2;
        break;
    case 2:
        // The click is passed as it is, not turned square to the first axis as a typed length is.
        f.Result = addEllipse(dX, dY);
        rubber(1, dX, dY, 0);
        f.Restart = true;
        break;
    default:
        beep();
        f.Restart = true;
    }
}
