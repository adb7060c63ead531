/*
 * Steps through start point, second point and position, and leaves the making of the dimension to
 * the derived class's place(). Moves are passed on only while the position is awaited, and a
 * restart there goes back to the second point with the first one kept.
 */
#include "clsCmdDimTwoPoint.h"

#include "core/mdlManageCommand.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"

namespace {
const QString kPosition = QStringLiteral("引き出し位置を指定してください");
}

clsCmdDimTwoPoint::clsCmdDimTwoPoint(const QString& title, const QString& what, short secondBand, short extras)
    : clsCmdDimBase(title, what + QStringLiteral("の始点を指定してください"), true, false, extras),
      secondPrompt_(what + QStringLiteral("の終点を指定してください")), secondBand_(secondBand)
{
}

void clsCmdDimTwoPoint::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                 double& dY)
{
    if (isRestart(nEvtID, cString)) {
        if (step_ == 1) {
            f.Restart = true;
        } else if (step_ == 2) {
            // Called before the bands are set again, so a derived class can undo what its
            // onSecondPoint() did.
            backToSecond();
            rubber(1, x1_, y1_, 14);
            guidance(secondPrompt_);
            mdlManageCommand::AddInputPoint(-1, x1_, y1_, 0, false, 0, 0, 0);
            step_ = 1;
        }
        return;
    }
    if (nEvtID == EvtMove) {
        if (step_ == 2)
            onMove(dX, dY);
        return;
    }
    if (nEvtID != EvtButtonDown || isConfirm(nButton) || !takePoint(nButton, dX, dY))
        return;
    switch (step_) {
    case 0:
        x1_ = dX;
        y1_ = dY;
        mdlManageCommand::AddInputPoint(-1, x1_, y1_, 0, false, 0, 0, 0);
        rubber(1, x1_, y1_, 14);
        guidance(secondPrompt_);
        step_ = 1;
        break;
    case 1:
        // A span of 0.2 is below the 0.25 limit: it beeps, and step 1 goes on waiting. Without a
        // document dist() gives 0, which is refused too.
        if (dist(x1_, y1_, dX, dY) < kDimMinSpan) {
            beep();
            return;
        }
        x2_ = dX;
        y2_ = dY;
        mdlManageCommand::ClearInputPoints();
        if (::Plotweaver* pw = control())
            pw->ResetRubber();
        rubber(1, x1_, y1_, 0);
        rubber(2, x2_, y2_, secondBand_);
        guidance(kPosition);
        step_ = 2;
        // Runs last, when both points, the bands and the step are already in place.
        onSecondPoint();
        break;
    default:
        place(f, dX, dY);
    }
}

int clsCmdDimTwoPoint::addAligned(double x, double y, const QString& text)
{
    return doc()->AddLenDim(3, 2, {x1_, x2_}, {y1_, y2_}, 1, {x}, {y}, text);
}
