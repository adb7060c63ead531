/*
 * Runs the radius and the diameter dimension commands as one step machine, with diameter_ choosing
 * the text, the rubber bands and the way of picking. Step 0 takes a circle or arc and stores its
 * centre and radius, step 1 takes the position, and step 2 takes the end of the dimension line or
 * leaves it out. A finished run sets Restart, which makes the base class clear up and begin again.
 * The stored centre and radius survive a step back, so a restart in step 2 needs no second pick.
 */
#include "clsCmdDimRadius.h"

#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"

#include <cmath>

namespace {
const QString kPosition = QStringLiteral("寸法作成位置を指定してください");
const QString kEnd = QStringLiteral("寸法線の終点を指定してください(右ｸﾘｯｸ:省略）");
}  // namespace

clsCmdDimR::clsCmdDimR()
    : clsCmdDimRadius(QStringLiteral("半径寸法線作成"), QStringLiteral("半径寸法を作成する円または円弧を指定してください"),
                      false)
{
}

clsCmdDim2R::clsCmdDim2R()
    : clsCmdDimRadius(QStringLiteral("直径寸法線作成"), QStringLiteral("直径寸法を作成する円または円弧を指定してください"),
                      true)
{
}

clsCmdDimRadius::clsCmdDimRadius(const QString& title, const QString& firstPrompt, bool diameter)
    : clsCmdDimBase(title, firstPrompt, false, true, 0), diameter_(diameter)
{
}

// Works from Q, where the ray from the centre through P cuts the circle. With P outside, the end
// may not pass outward beyond the tangent at Q: centre (0,0), r 10, P (20,0) and K (15,0) give s =
// -50 and so the end (10,0), while K (4,3) gives 60 and stays. With P inside, the limit is the
// perpendicular through P: P (5,0) and K (8,0) give 15, so the end falls back to (5,0).
void clsCmdDimRadius::ClampDimensionLineEnd(double cx, double cy, double r, double px, double py, double kx,
                                            double ky, double& ex, double& ey)
{
    ex = kx;
    ey = ky;
    const double d = std::hypot(px - cx, py - cy);
    // A position at the centre gives no direction to hold the end to.
    if (d <= 0)
        return;
    const double qx = cx + (px - cx) * r / d, qy = cy + (py - cy) * r / d;
    if (d > r) {
        const double s = (cx - qx) * (kx - qx) + (cy - qy) * (ky - qy);
        if (s < 0) {
            ex = qx;
            ey = qy;
        }
    } else if (d < r) {
        const double s = (qx - px) * (kx - px) + (qy - py) * (ky - py);
        if (s > 0) {
            ex = px;
            ey = py;
        }
    } else {
        // On the circle the line has no length to keep: it ends at the position.
        ex = px;
        ey = py;
    }
}

void clsCmdDimRadius::picked(int elm)
{
    PwDocument* d = doc();
    if (diameter_) {
        d->ClearSelect();
        d->AddSelect(elm);
    }
    const PwElement e = d->ElementByNo(elm);
    // The pick asks for kinds 4 and 3, so whatever is not a circle here is read as an arc; its two
    // angles are not needed and are dropped.
    if (e.Type() == 3) {
        e.GetCircleData(cx_, cy_, r_);
    } else {
        double a = 0, b = 0;
        e.GetArcData(cx_, cy_, r_, a, b);
    }
    rubber(1, cx_, cy_, 0);
    rubber(2, cx_ + r_, cy_, diameter_ ? 18 : 16);
    mdlManageCommand::AddInputPoint(-1, cx_, cy_, 0, false, 0, 0, 0);
    guidance(kPosition);
    step_ = 1;
    keyInput(true);
}

void clsCmdDimRadius::backToPosition()
{
    control()->ResetRubber();
    guidance(kPosition);
    step_ = 1;
    keyInput(true);
    setAngleMode(false);
    rubber(1, cx_, cy_, 0);
    rubber(2, cx_ + r_, cy_, diameter_ ? 18 : 16);
    mdlManageCommand::AddInputPoint(-1, cx_, cy_, 0, false, 0, 0, 0);
}

int clsCmdDimRadius::add(int defCount, const Vd& xs, const Vd& ys, double kx, double ky)
{
    PwDocument* d = doc();
    beginFrame();
    // The two points only span the length to print: with r 5 the diameter text measures 10, the
    // radius text 5.
    const QString text = diameter_
                             ? mdlZsh2::FormatDimensionValue(mdlZsh2::DimSettings(), 5, cx_, cy_, cx_ + 2 * r_, cy_, d)
                             : mdlZsh2::FormatDimensionValue(mdlZsh2::DimSettings(), 4, cx_, cy_, cx_ + r_, cy_, d);
    const int elm = d->AddRadDim(diameter_ ? 2 : 1, cx_, cy_, r_, defCount, xs, ys, 0, {kx}, {ky}, text);
    writeUserArea(elm);
    endFrame();
    histories();
    return elm;
}

void clsCmdDimRadius::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                               double& dY)
{
    if (isRestart(nEvtID, cString)) {
        if (choiceOpen() || step_ == 1)
            f.Restart = true;
        else if (step_ == 2)
            backToPosition();
        return;
    }
    const bool answer = isCandidateAnswer(nEvtID, cString);
    if (nEvtID != EvtButtonDown && !answer)
        return;
    // A candidate answer counts as a pick click but skips takePoint, so a failed snap cannot turn
    // it away.
    if (answer)
        nButton = ButtonTable::Get(1);
    if (!answer && !takePoint(nButton, dX, dY))
        return;
    const bool confirm = isConfirm(nButton);
    switch (step_) {
    case 0: {
        if (confirm)
            return;
        const int elm = candidatePick(answer, dX, dY, [this](double x, double y) {
            return diameter_ ? PickElementsOfKind(false, {x, x}, {y, y}, {4, 3}) : PickFirstElementOfKind(x, y, {4, 3});
        });
        if (elm > 0)
            picked(elm);
        break;
    }
    case 1:
        if (confirm) {
            // The diameter can be written at once, centred.
            if (diameter_) {
                f.Result = add(1, {cx_}, {cy_}, dX, dY) > 0;
                f.Restart = true;
            }
            return;
        }
        px_ = dX;
        py_ = dY;
        control()->ResetRubber();
        rubber(1, cx_, cy_, 0);
        rubber(2, cx_ + r_, cy_, 0);
        rubber(3, px_, py_, diameter_ ? 19 : 17);
        control()->SetAngleInfo(px_, py_, doc()->GetVectAngle(px_ - cx_, py_ - cy_), 180.0);
        setAngleMode(true);
        guidance(kEnd);
        step_ = 2;
        break;
    default:
        if (confirm) {
            // Leaving the end out passes one definition point, P alone; a clicked end passes two,
            // P and the clamped end.
            f.Result = add(1, {px_}, {py_}, dX, dY) > 0;
            if (diameter_)
                rubber(0, dX, dY, 0);
        } else {
            double ex = 0, ey = 0;
            ClampDimensionLineEnd(cx_, cy_, r_, px_, py_, dX, dY, ex, ey);
            f.Result = add(2, {px_, ex}, {py_, ey}, dX, dY) > 0;
            rubber(0, dX, dY, 0);
        }
        f.Restart = true;
    }
}
