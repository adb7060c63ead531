/*
 * Draws a rectangle from a base point, the end of the first side and a point or length for the
 * second side. Mouse points and typed lengths are both turned into one point (px, py), which the
 * switch on step_ then handles alike. After the first side a temporary guide line stands in the
 * document until the step is undone or the run is cleared, and alpha_ holds its direction for the
 * second side.
 */
#include "clsCmdDrawRectAngle.h"

#include "core/mdlManageCommand.h"
#include "plotweaver/Plotweaver.h"

#include <cmath>

namespace {
const QString kFirst = QStringLiteral("描画の基準点を指定してください");
const QString kSide1 = QStringLiteral("横方向の長さまたは点を入力してください");
const QString kSide2 = QStringLiteral("縦方向の長さまたは点を入力してください");
}  // namespace

clsCmdDrawRectAngle::clsCmdDrawRectAngle() : clsCmdDraw(QStringLiteral("長方形作成"), kFirst) {}

void clsCmdDrawRectAngle::ClearRun()
{
    deleteTemporary(guideLine_);
    band_ = false;
}

void clsCmdDrawRectAngle::Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton,
                                   double& dX, double& dY)
{
    PwDocument* d = doc();
    if (isRestart(nEvtID, cString)) {
        if (step_ == 1) {
            f.Restart = true;
        } else if (step_ == 2) {
            deleteTemporary(guideLine_);
            mdlManageCommand::AddInputPoint(-1, x_[0], y_[0], 0, false, 0, 0, 0);
            rubber(1, x_[0], y_[0], 1);
            band_ = true;
            guidance(kSide1);
            step_ = 1;
        }
        return;
    }
    if (nEvtID == EvtMove) {
        // band_ marks that the band of the present step is already up, so the first move after a
        // click sets it and later moves leave it alone.
        if (step_ == 1 && !band_) {
            mdlManageCommand::AddInputPoint(-1, x_[0], y_[0], 0, false, 0, 0, 0);
            rubber(1, x_[0], y_[0], 1);
            band_ = true;
        } else if (step_ == 2 && !band_) {
            rubber(1, x_[1], y_[1], 1);
            control()->SetAngleInfo(x_[1], y_[1], alpha_ + 90, 180);
            setAngleMode(true);
            mdlManageCommand::AddInputPoint(-1, x_[1], y_[1], -1, false, 0, 0, 0);
            band_ = true;
        }
        return;
    }
    double px = dX, py = dY;
    if (nEvtID == EvtValue) {
        if (step_ == 0 || !std::isfinite(dValue))
            return;
        // A typed first side runs at angle 0, a typed second side at right angles to the first:
        // base (10,10) with 50 and then 30 gives (60,10) and (60,40).
        if (step_ == 1)
            d->GetAngPos(x_[0], y_[0], 0, dValue, px, py);
        else
            d->GetAngPos(x_[1], y_[1], alpha_ + 90, dValue, px, py);
        if (!std::isfinite(px) || !std::isfinite(py))
            return;
    } else if (nEvtID == EvtButtonDown) {
        if (isConfirm(nButton) || !takePoint(nButton, dX, dY))
            return;
        px = dX;
        py = dY;
    } else {
        return;
    }
    switch (step_) {
    case 0:
        x_[0] = px;
        y_[0] = py;
        band_ = false;
        guidance(kSide1);
        step_ = 1;
        break;
    case 1: {
        x_[1] = px;
        y_[1] = py;
        guideLine_ = d->AddLine(x_[0], y_[0], x_[1], y_[1]);
        if (guideLine_ > 0)
            control()->DispElement(guideLine_, 30, -1, -1);
        mdlManageCommand::AddInputPoint(0, x_[1], y_[1], 0, false, 0, 0, 0);
        rubber(0, x_[1], y_[1], 0);
        alpha_ = d->GetVectAngle(x_[1] - x_[0], y_[1] - y_[0]);
        band_ = false;
        guidance(kSide2);
        step_ = 2;
        break;
    }
    case 2:
        f.Result = addRectangle(px, py);
        rubber(1, px, py, 0);
        f.Restart = true;
        break;
    default:
        beep();
        f.Restart = true;
    }
}

// Q is used as it comes; the right angle stems from the alpha_ + 90 guide or the typed length
// beforehand. (0,0), (50,0) and Q (50,30) give (0,30) as the fourth corner.
bool clsCmdDrawRectAngle::addRectangle(double qx, double qy)
{
    try {
        // The fourth corner is Q moved by the first side backwards.
        const double q2x = qx + (x_[0] - x_[1]), q2y = qy + (y_[0] - y_[1]);
        const Vd x = {x_[0], x_[1], qx, q2x, x_[0]}, y = {y_[0], y_[1], qy, q2y, y_[0]};
        return doc()->AddPoly(5, x, y) > 0;
    } catch (...) {
        return false;
    }
}
