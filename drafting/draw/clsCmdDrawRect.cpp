/*
 * Draws a rectangle as a closed five-point polyline. The reference angle read at the first click
 * picks the path: near 0 or 180 degrees the second click is the opposite corner, otherwise it sets
 * the direction of the base edge and a third click gives the opposite corner. A typed second point
 * shortens the rotated path to two points. P0 and P2 carry the base edge to addRectangle, which
 * receives the opposite corner as its argument.
 */
#include "clsCmdDrawRect.h"

#include "core/mdlManageCommand.h"
#include "plotweaver/PwDocument.h"

#include <cmath>

namespace {
const QString kFirst = QStringLiteral("四角の始点を指定してください");
const QString kEnd = QStringLiteral("四角の終点を指定してください");
const QString kAngle = QStringLiteral("四角の角度を指定してください");
}  // namespace

clsCmdDrawRect::clsCmdDrawRect() : clsCmdDraw(QStringLiteral("四角作成"), kFirst) {}

// Stays 0 when there is no command host, which leads to the unrotated path.
double clsCmdDrawRect::referenceAngle()
{
    double ref = 0, step = 0;
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->SettingsAngleGuide(ref, step);
    return ref;
}

void clsCmdDrawRect::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                              double& dY)
{
    if (isRestart(nEvtID, cString)) {
        // From the third point the command goes back one step, keeping P0 and rho_; from other
        // states it starts afresh.
        if (angled_ && step_ == 2) {
            mdlManageCommand::AddInputPoint(-1, p0x_, p0y_, 0, true, rho_, 180, 0);
            rubber(1, p0x_, p0y_, 1);
            guidance(kAngle);
            step_ = 1;
        } else {
            f.Restart = true;
        }
        return;
    }
    if (nEvtID != EvtButtonDown || isConfirm(nButton) || !takePoint(nButton, dX, dY))
        return;
    PwDocument* d = doc();
    if (step_ == 0) {
        // The reference angle is read at every first corner, so a changed setting counts at once.
        rho_ = referenceAngle();
        // Within 0.1 degree of 0 or 180 the sides run parallel to the axes: 180.05 counts as
        // straight, 30 and 90 as angled.
        angled_ = std::fabs(rho_) > 0.1 && std::fabs(rho_ - 180) > 0.1;
        p0x_ = dX;
        p0y_ = dY;
        if (angled_) {
            mdlManageCommand::AddInputPoint(-1, p0x_, p0y_, 0, true, rho_, 180, 0);
            rubber(1, p0x_, p0y_, 1);
            guidance(kAngle);
        } else {
            rubber(1, p0x_, p0y_, 7);
            guidance(kEnd);
        }
        step_ = 1;
        return;
    }
    if (step_ == 1 && !angled_) {
        if (dist(p0x_, p0y_, dX, dY) < kMinPointDistance) {
            beep();
            return;
        }
        f.Result = addRectangle(dX, dY, false);
        rubber(1, dX, dY, 0);
        f.Restart = true;
        return;
    }
    if (step_ == 1) {
        if (dist(p0x_, p0y_, dX, dY) < kMinPointDistance) {
            beep();
            return;
        }
        if (cString != CommandKeyword::TypedPoint) {
            p2x_ = dX;
            p2y_ = dY;
            mdlManageCommand::AddInputPoint(0, p2x_, p2y_, 0, false, 0, 0, 0);
            rubber(1, p0x_, p0y_, 0);
            rubber(2, p2x_, p2y_, 29);
            guidance(kEnd);
            step_ = 2;
            return;
        }
        // A typed point is the opposite corner: the base edge runs along the reference angle.
        double ux = 0, uy = 0;
        // A point one unit from P0 along rho_ defines the base line, and P2 becomes the foot of
        // the typed point on it. With P0 (0,0), rho_ 90 and typed (4,6), P2 is (0,6).
        d->GetAngPos(p0x_, p0y_, rho_, 1.0, ux, uy);
        d->GetOnPoint(p0x_, p0y_, ux, uy, dX, dY, p2x_, p2y_);
        // A typed point on the base line itself would leave no height, so it is refused and step 1
        // goes on waiting.
        if (dist(p2x_, p2y_, dX, dY) < kMinPointDistance) {
            beep();
            return;
        }
        f.Result = addRectangle(dX, dY, true);
        rubber(1, dX, dY, 0);
        f.Restart = true;
        return;
    }
    if (step_ == 2 && angled_) {
        if (dist(p2x_, p2y_, dX, dY) < kMinPointDistance) {
            beep();
            return;
        }
        f.Result = addRectangle(dX, dY, true);
        rubber(1, dX, dY, 0);
        f.Restart = true;
        return;
    }
    beep();
    f.Restart = true;
}

bool clsCmdDrawRect::addRectangle(double qx, double qy, bool angled)
{
    try {
        PwDocument* d = doc();
        Vd x, y;
        if (!angled) {
            x = {p0x_, p0x_, qx, qx, p0x_};
            y = {p0y_, qy, qy, p0y_, p0y_};
        } else {
            // P2 lends its direction, not its distance: P0 (0,0), P2 (5,0) and Q (8,3) give the
            // corners (8,0) and (0,3), so the base is 8 long, not 5.
            const double theta = d->GetVectAngle(p2x_ - p0x_, p2y_ - p0y_);
            double ax = 0, ay = 0, q1x = 0, q1y = 0, q3x = 0, q3y = 0;
            // The corner under Q on the base edge, and the corner beside P0.
            d->GetAngPos(qx, qy, theta + 90, 100, ax, ay);
            d->GetOnPoint(qx, qy, ax, ay, p2x_, p2y_, q1x, q1y);
            d->GetAngPos(p0x_, p0y_, theta + 90, 100, ax, ay);
            d->GetOnPoint(p0x_, p0y_, ax, ay, qx, qy, q3x, q3y);
            x = {p0x_, q1x, qx, q3x, p0x_};
            y = {p0y_, q1y, qy, q3y, p0y_};
        }
        return d->AddPoly(5, x, y) != 0;
    } catch (...) {
        return false;
    }
}
