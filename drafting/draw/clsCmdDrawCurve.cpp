/*
 * Gathers a row of points and makes one curve of them through AddCurve, which the spline and
 * Bezier classes fill in. x_ and y_ grow and shrink together, and the control's input points and
 * rubber band are kept in step with them. The confirm button or Enter finishes the row; a restart
 * event takes off the last point, or restarts when no more than one is left.
 */
#include "clsCmdDrawCurve.h"

#include "core/mdlManageCommand.h"
#include "plotweaver/PwDocument.h"

namespace {
const QString kFirst = QStringLiteral("曲線の始点を指定してください");
const QString kNext = QStringLiteral("曲線の構成点を指定してください(右ｸﾘｯｸ:指定終了)");
constexpr size_t kInitialRoom = 101;
}  // namespace

clsCmdDrawCurve::clsCmdDrawCurve(int leastPoints) : clsCmdDraw(QStringLiteral("曲線作成"), kFirst), least_(leastPoints)
{
    // Only spares reallocation; a longer row still fits.
    x_.reserve(kInitialRoom);
    y_.reserve(kInitialRoom);
}

int clsCmdDrawSpline::AddCurve(int count, const Vd& x, const Vd& y) { return doc()->AddSpline(count, x, y); }
int clsCmdDrawBezier::AddCurve(int count, const Vd& x, const Vd& y) { return doc()->AddBezier(count, x, y); }

void clsCmdDrawCurve::ClearRun()
{
    x_.clear();
    y_.clear();
}

// Fixed points 1 to n hold the row; the last one carries the band (a line band from the start
// point alone).
void clsCmdDrawCurve::anchorBand()
{
    // With three points, fixed points 1 and 2 hold the first two and 3 carries the curve band.
    // After a step back to one point the plain line band returns.
    const int n = int(x_.size());
    for (int i = 1; i < n; ++i)
        rubber(i, x_[size_t(i - 1)], y_[size_t(i - 1)], 0, false);
    if (n == 1)
        rubber(1, x_[0], y_[0], 1);
    else
        rubber(n, x_[size_t(n - 1)], y_[size_t(n - 1)], 27);
}

bool clsCmdDrawCurve::addCurve()
{
    const int n = int(x_.size());
    if (n < least_)
        return false;
    try {
        return AddCurve(n, x_, y_) != 0;
    } catch (...) {
        return false;
    }
}

void clsCmdDrawCurve::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                               double& dY)
{
    const int n = int(x_.size());
    if (isRestart(nEvtID, cString)) {
        if (n > 1) {
            x_.pop_back();
            y_.pop_back();
            anchorBand();
            mdlManageCommand::RemoveInputPoint();
            guidance(kNext);
        } else {
            f.Restart = true;
        }
        return;
    }
    if (isEnter(nEvtID, cString)) {
        if (step_ != 1)
            return;
        // Enter needs just two points here; a row still shorter than least_ makes addCurve return
        // false, so it counts as a failure and restarts. The confirm button beeps instead and
        // keeps the row.
        if (n > 1) {
            f.Result = addCurve();
            f.Restart = true;
        } else {
            beep();
        }
        return;
    }
    if (nEvtID != EvtButtonDown)
        return;
    if (step_ == 0) {
        if (isConfirm(nButton) || !takePoint(nButton, dX, dY))
            return;
        x_.assign(1, dX);
        y_.assign(1, dY);
        mdlManageCommand::AddInputPoint(-1, dX, dY, 0, false, 0, 0, 0);
        rubber(1, dX, dY, 1);
        guidance(kNext);
        step_ = 1;
        return;
    }
    if (step_ != 1) {
        beep();
        f.Restart = true;
        return;
    }
    if (isConfirm(nButton)) {
        if (n >= least_) {
            f.Result = addCurve();
            f.Restart = true;
        } else {
            beep();
        }
        return;
    }
    if (!takePoint(nButton, dX, dY))
        return;
    // Compared with the last point alone, so a click 0.2 from it is refused while one on an
    // earlier point is accepted.
    if (dist(dX, dY, x_.back(), y_.back()) < kClickSize) {
        beep();
        return;
    }
    mdlManageCommand::AddInputPoint(-1, dX, dY, 0, false, 0, 0, 0);
    x_.push_back(dX);
    y_.push_back(dY);
    anchorBand();
    guidance(kNext);
}
