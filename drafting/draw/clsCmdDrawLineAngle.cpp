/*
 * Works through four stages held in step_: 0 picks a line or polyline segment, 1 takes the angle,
 * 2 the start point and 3 a length or an end point. pickBase stores the picked direction in alpha_
 * by way of referenceEnd; the typed angle is added to it to give delta_, which serves both the
 * angle guide and the length calculation. A restart event goes back one stage from 3 or 2 and asks
 * for a full restart from 1. EndCommand clears the state between rounds.
 */
#include "clsCmdDrawLineAngle.h"

#include "core/mdlManageCommand.h"
#include "data/mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"

#include <cmath>
#include <limits>

namespace {
const QString kFirst = QStringLiteral("基本となる線分を指定して下さい");
const QString kAngle = QStringLiteral("基本線となす角度を指定して下さい");
const QString kStart = QStringLiteral("始点を入力して下さい");
const QString kEnd = QStringLiteral("線分の長さまたは点を指定して下さい");
// Lines whose ends differ by less than this in x count as vertical.
constexpr double kVerticalX = 5e-4;
}  // namespace

clsCmdDrawLineAngle::clsCmdDrawLineAngle() : clsCmdDraw(QStringLiteral("傾線作成"), kFirst, false) {}

// The base's reference end is its left end (the lower one of a vertical line), so a line drawn
// either way gives the same angle.
double clsCmdDrawLineAngle::referenceEnd(int elmNo, double x, double y)
{
    PwDocument* d = doc();
    const PwElement e = d->ElementByNo(elmNo);
    if (e.Type() == 2) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (e.GetLineData(x1, y1, x2, y2)) {
            // For a line from (10, 0) to (0, 10) the test x1 <= x2 fails, so (0, 10) becomes the
            // reference and the direction is (10, -10), just as if the line had been drawn the
            // other way.
            const bool firstIsRef = std::fabs(x1 - x2) < kVerticalX ? y1 <= y2 : x1 <= x2;
            rx_ = firstIsRef ? x1 : x2;
            ry_ = firstIsRef ? y1 : y2;
            ex_ = firstIsRef ? x2 : x1;
            ey_ = firstIsRef ? y2 : y1;
            return d->GetVectAngle(ex_ - rx_, ey_ - ry_);
        }
    } else if (e.Type() == 5) {
        int n = 0;
        Vd px, py;
        if (e.GetPolyData(n, 0, px, py) && n > 1 && e.GetPolyData(n, n, px, py)) {
            int best = -1;
            double bestDist = std::numeric_limits<double>::infinity();
            // Segment i runs from point i - 1 to point i. The one whose foot point is nearest the
            // click wins; on equal distances the earlier one stays, since the comparison is
            // strict.
            for (int i = 1; i < n; ++i) {
                double fx = 0, fy = 0;
                if (d->GetOnPoint(px[size_t(i - 1)], py[size_t(i - 1)], px[size_t(i)], py[size_t(i)], x, y, fx, fy) < 0)
                    continue;
                const double dd = d->Get2PDist(fx, fy, x, y);
                if (dd < bestDist) {
                    bestDist = dd;
                    best = i;
                }
            }
            if (best > 0) {
                const size_t a = size_t(best - 1), b = size_t(best);
                const bool firstIsRef = px[a] <= px[b];
                rx_ = firstIsRef ? px[a] : px[b];
                ry_ = firstIsRef ? py[a] : py[b];
                ex_ = firstIsRef ? px[b] : px[a];
                ey_ = firstIsRef ? py[b] : py[a];
                return d->GetVectAngle(ex_ - rx_, ey_ - ry_);
            }
        }
    }
    return 0;
}

// Can run twice for one base: a click fills picked_ and may open a choice between candidates, and
// the user's reply then arrives with answer true, when the accepted element is read instead of
// picking again.
void clsCmdDrawLineAngle::pickBase(bool answer, double x, double y)
{
    ::Plotweaver* pw = control();
    PwDocument* d = doc();
    int chosen = 0;
    if (answer) {
        chosen = mdlZshSelect::AcceptedElement();
    } else {
        if (!PickElementsOfKind(false, {x, x}, {y, y}, {2, 5}))
            d->ClearSelect();
        if (d->SelectedElements().Count() == 0)
            return;
        short cycling = -1;  // in: offer the choice; out: it has started
        chosen = mdlZshSelect::SelectCandidate(0, x, y, int(picked_.size()), picked_, cycling, pw);
        if (cycling)
            return;
    }
    if (chosen <= 0)
        return;
    base_ = chosen;
    d->ClearSelect();
    d->AddSelect(base_);
    alpha_ = referenceEnd(base_, x, y);
    // The marker shows the end the angle is measured from. Push and pop keep its colour from
    // carrying over to the lines drawn later.
    d->PushAttr();
    d->LineColor(9);
    marker_ = d->AddPoint(rx_, ry_);
    d->PopAttr();
    guidance(kAngle);
    step_ = 1;
    keyInput(true);
}

void clsCmdDrawLineAngle::Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton,
                                   double& dX, double& dY)
{
    PwDocument* d = doc();
    const bool answer = isCandidateAnswer(nEvtID, cString);
    if (isRestart(nEvtID, cString)) {
        // While several candidates are on offer, or the angle is awaited, going back gives up the
        // base too. The later stages go back by one and keep it.
        if (mdlZshSelect::CandidateCount() >= 2 || step_ == 1) {
            f.Restart = true;
        } else if (step_ == 2) {
            guidance(kAngle);
            step_ = 1;
            if (ICommandHost* h = mdlManageCommand::CommandHost())
                h->FocusInputBox();
        } else if (step_ == 3) {
            setAngleMode(false);
            rubber(1, p1x_, p1y_, 0);
            guidance(kStart);
            step_ = 2;
        }
        return;
    }
    if (nEvtID == EvtValue && !answer) {
        if (!std::isfinite(dValue))
            return;
        if (step_ == 1) {
            // With alpha_ 30 and 45 typed, delta_ becomes 75. alpha_ stays unchanged, so going
            // back from step 2 and typing 60 gives 90, not 135.
            delta_ = alpha_ + dValue;
            guidance(kStart);
            step_ = 2;
        } else if (step_ == 3) {
            double qx = 0, qy = 0;
            d->GetAngPos(p1x_, p1y_, delta_, dValue, qx, qy);
            f.Result = d->AddLine(p1x_, p1y_, qx, qy) != 0;
            rubber(1, qx, qy, 0);
            f.Restart = true;
        }
        return;
    }
    if (nEvtID == EvtMove) {
        // The first move after the start point starts the rubber band; band_ stops later moves
        // from starting it again.
        if (step_ == 3 && !band_) {
            rubber(1, p1x_, p1y_, 1);
            band_ = true;
        }
        return;
    }
    // A candidate answer is not a button event, so it is given a button value here instead of
    // relying on nButton.
    const short button = answer ? ButtonTable::Get(1) : nButton;
    if ((nEvtID != EvtButtonDown && !answer) || isConfirm(button))
        return;
    switch (step_) {
    case 0:
        pickBase(answer, dX, dY);
        break;
    case 1:
        beep();
        break;
    case 2:
        if (!takePoint(button, dX, dY))
            return;
        p1x_ = dX;
        p1y_ = dY;
        // Holds the next point to the direction delta_ through the start point, so a clicked end
        // keeps the typed angle.
        control()->SetAngleInfo(p1x_, p1y_, delta_, 180);
        setAngleMode(true);
        mdlManageCommand::AddInputPoint(-1, p1x_, p1y_, -1, false, 0, 0, 0);
        band_ = false;
        guidance(kEnd);
        step_ = 3;
        break;
    case 3:
        if (!takePoint(button, dX, dY))
            return;
        if (dist(p1x_, p1y_, dX, dY) < kClickSize) {
            beep();
            return;
        }
        f.Result = d->AddLine(p1x_, p1y_, dX, dY) != 0;
        rubber(1, dX, dY, 0);
        mdlManageCommand::AddInputPoint(0, p1x_, p1y_, 0, false, 0, 0, 0);
        f.Restart = true;
        break;
    default:
        beep();
    }
}

void clsCmdDrawLineAngle::EndCommand(bool bEnd)
{
    ResetControlState();
    step_ = 0;
    alpha_ = 0;
    band_ = false;
    picked_.clear();
    // The marker is a real element in the document, so it has to be deleted here or it would stay
    // among the drawn lines.
    deleteTemporary(marker_);
    base_ = 0;
    if (!bEnd) {
        if (PwDocument* d = doc())
            d->BeginCmd();
        guidance(firstPrompt_);
    }
    // Key input stays off until the next base is picked.
    redraw();
}
