/*
 * Builds an arc in four steps counted by step_: centre, radius, start angle, end angle. A clicked
 * or typed radius or start ends in takeRadius or takeStart, which stores the value, moves the
 * rubber band and sets the next step. The end angle makes the arc: typed, it goes straight to
 * AddArc2; clicked, addByBand first finds which side the band shows. A restart event at step 2 or
 * 3 goes back one step, otherwise it sets the restart flag.
 */
#include "clsCmdDrawArc.h"

#include "core/mdlManageCommand.h"
#include "plotweaver/Plotweaver.h"

#include <cmath>

namespace {
const QString kFirst = QStringLiteral("円弧の中心点を指定してください");
const QString kRadius = QStringLiteral("円弧の半径を指定してください");
const QString kStart = QStringLiteral("円弧の始角を指定してください");
const QString kEnd = QStringLiteral("円弧の終角を指定してください");

// Both 0 and 360 pass; NaN fails the comparisons and is turned away.
bool angleInRange(double a) { return a >= 0 && a <= 360; }
}  // namespace

clsCmdDrawArc::clsCmdDrawArc() : clsCmdDraw(QStringLiteral("円弧作成"), kFirst) {}

void clsCmdDrawArc::ClearRun() { r_ = as_ = ae_ = 0; }

// rx, ry is the far end of the radius line, kept because stepping back from the end angle puts the
// band on it again. r_ has to be set before takeStart, which places the start point with it.
void clsCmdDrawArc::takeRadius(double rx, double ry, double r)
{
    rx_ = rx;
    ry_ = ry;
    r_ = r;
    rubber(1, cx_, cy_, 0);
    rubber(2, rx_, ry_, 16);
    mdlManageCommand::AddInputPoint(-1, cx_, cy_, 0, false, 0, 0, 0);
    guidance(kStart);
    step_ = 2;
}

void clsCmdDrawArc::takeStart(double angle)
{
    as_ = angle;
    // The start is moved onto the circle: with radius 10, a click 25 from the centre still gives a
    // point 10 from it.
    doc()->GetAngPos(cx_, cy_, as_, r_, sx_, sy_);
    mdlManageCommand::AddInputPoint(-1, cx_, cy_, 0, false, 0, 0, 0);
    rubber(1, cx_, cy_, 0);
    rubber(2, sx_, sy_, 4);
    guidance(kEnd);
    step_ = 3;
}

// The end must lie more than one degree from the start, either way round.
bool clsCmdDrawArc::endAngleFits(double angle) const
{
    if (!angleInRange(angle))
        return false;
    const double e = std::fabs(as_ - angle);
    // The second test catches angles that are close across 0: start 359.5 and end 0.2 differ by
    // 359.3, which is 0.7 short of 360, so they are refused.
    return !(e < 1 || std::fabs(e - 360) < 1);
}

void clsCmdDrawArc::Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton,
                             double& dX, double& dY)
{
    PwDocument* d = doc();
    if (isRestart(nEvtID, cString)) {
        if (step_ == 3) {
            rubber(1, cx_, cy_, 0);
            rubber(2, rx_, ry_, 16);
            guidance(kStart);
            mdlManageCommand::AddInputPoint(-1, cx_, cy_, 0, false, 0, 0, 0);
            step_ = 2;
        } else if (step_ == 2) {
            mdlManageCommand::AddInputPoint(0, cx_, cy_, 0, false, 0, 0, 0);
            rubber(1, cx_, cy_, 2);
            guidance(kRadius);
            step_ = 1;
        } else {
            f.Restart = true;
        }
        return;
    }
    if (nEvtID == EvtValue) {
        const double v = dValue;
        // NaN would slip through the radius test below, since NaN < kClickSize is false.
        if (!std::isfinite(v))
            return;
        switch (step_) {
        case 1:
            // A negative radius would draw an arc the user did not ask for.
            if (v < kClickSize) {
                beep();
                return;
            }
            takeRadius(cx_ + v, cy_, v);
            break;
        case 2:
            if (!angleInRange(v)) {
                beep();
                return;
            }
            takeStart(v);
            break;
        case 3: {
            if (!endAngleFits(v)) {
                beep();
                return;
            }
            ae_ = v;
            double ex = 0, ey = 0;
            d->GetAngPos(cx_, cy_, ae_, r_, ex, ey);
            // A typed arc the control refuses is reported like a clicked one.
            f.Result = d->AddArc2(cx_, cy_, r_, as_, ae_) != 0;
            rubber(1, ex, ey, 0);
            f.Restart = true;
            break;
        }
        default:
            break;
        }
        return;
    }
    // Every button takes a point here, the right one too; only the pick button snaps.
    if (nEvtID != EvtButtonDown || !takePoint(nButton, dX, dY))
        return;
    switch (step_) {
    case 0:
        cx_ = dX;
        cy_ = dY;
        rubber(1, cx_, cy_, 2);
        guidance(kRadius);
        step_ = 1;
        break;
    case 1: {
        const double r = dist(dX, dY, cx_, cy_);
        if (r < kMinPointDistance) {
            beep();
            return;
        }
        takeRadius(dX, dY, r);
        break;
    }
    case 2: {
        const double a = d->GetVectAngle(dX - cx_, dY - cy_);
        if (!angleInRange(a)) {
            beep();
            return;
        }
        takeStart(a);
        // dX and dY are the caller's variables, so the caller gets the point on the circle instead
        // of the click.
        dX = sx_;
        dY = sy_;
        break;
    }
    case 3: {
        const double a = d->GetVectAngle(dX - cx_, dY - cy_);
        if (!endAngleFits(a)) {
            beep();
            return;
        }
        ae_ = a;
        d->GetAngPos(cx_, cy_, ae_, r_, dX, dY);
        f.Result = addByBand();
        rubber(1, dX, dY, 0);
        f.Restart = true;
        break;
    }
    default:
        beep();
        f.Restart = true;
    }
}

// Of the two arcs between the start and the end, the one the rubber band shows.
bool clsCmdDrawArc::addByBand()
{
    try {
        PwDocument* d = doc();
        double ex = 0, ey = 0;
        d->GetAngPos(cx_, cy_, ae_, r_, ex, ey);
        double a0 = d->GetVectAngle(sx_ - cx_, sy_ - cy_);
        double a1 = d->GetVectAngle(ex - cx_, ey - cy_);
        double mx = 0, my = 0;
        if (!control()->GetRubberArcMPos(mx, my))
            return false;
        const double am = d->GetVectAngle(mx - cx_, my - cy_);
        const double dm = am < a0 ? am - a0 + 360 : am - a0;
        const double de = a1 < a0 ? a1 - a0 + 360 : a1 - a0;
        // dm and de measure the band's middle and the end from the start, upwards from 0. Start
        // 350 and end 80 give de 90: a middle at 35 gives dm 45 and the order stays, one at 200
        // gives dm 210 and the ends are swapped, so the arc goes from 80 to 350.
        if (dm > de)
            std::swap(a0, a1);
        return d->AddArc2(cx_, cy_, dist(cx_, cy_, sx_, sy_), a0, a1) != 0;
    } catch (...) {
        return false;
    }
}
