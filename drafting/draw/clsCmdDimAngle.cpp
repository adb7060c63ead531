/*
 * Creates an angle dimension in four steps: two line picks, a click on the side to measure and a
 * click for the arc. step_ runs from 0 to 3 in Dispatch, and a restart event walks it back one
 * step from 3 or 2. The pick positions matter as much as the lines, since ResolveAngleSide takes
 * the directions of the arms from them and leaves start, vertex and end in defX_ and defY_ for
 * CreateAngleDimension.
 */
#include "clsCmdDimAngle.h"

#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"

namespace {
const QString kFirst = QStringLiteral("角度を構成する線分を選択してください(1つ目)");
const QString kSecond = QStringLiteral("角度を構成する線分を選択してください(2つ目)");
const QString kSide = QStringLiteral("求める角度の方向を指定してください");
const QString kPlace = QStringLiteral("寸法線配置位置を指定してください");
}  // namespace

clsCmdDimAngle::clsCmdDimAngle() : clsCmdDimBase(QStringLiteral("角度寸法線作成"), kFirst, false, true, 0)
{
    // Execute reads this flag when it docks the strip, so it has to be set by then.
    autoSnap_ = true;
}

void clsCmdDimAngle::ClearRun()
{
    for (int i = 0; i < 3; ++i)
        pickX_[i] = pickY_[i] = defX_[i] = defY_[i] = 0;
    deleteTemporary(temp1_);
    deleteTemporary(temp2_);
    l1_ = l2_ = 0;
}

void clsCmdDimAngle::pickLine(bool answer, double x, double y)
{
    PwDocument* d = doc();
    // An answer to the candidate choice is not taken as a new position: the click that opened the
    // choice stays in pickX_ and pickY_, which later decide the polyline segment and the arm
    // direction.
    if (!answer) {
        pickX_[step_] = lastX_ = x;
        pickY_[step_] = lastY_ = y;
    }
    int elm = candidatePick(answer, lastX_, lastY_,
                            [this](double px, double py) { return PickElementsOfKind(false, {px, px}, {py, py}, {2, 5}); });
    if (elm <= 0)
        return;
    if (d->ElementByNo(elm).Type() == 5) {
        // The segment near the pick stands in for the polyline as a line of its own.
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (!mdlZsh::GetElementEndPoints(elm, pickX_[step_], pickY_[step_], x1, y1, x2, y2))
            return;
        // The temporary line takes the polyline's attributes, and PopAttr gives the control its
        // own back before the result is checked.
        d->PushAttr();
        mdlZsh::ApplyElementAttr(d, elm);
        const int line = d->AddLine(x1, y1, x2, y2);
        d->PopAttr();
        if (line <= 0)
            return;
        (step_ == 0 ? temp1_ : temp2_) = line;
        elm = line;
    }
    if (step_ == 0) {
        l1_ = elm;
        d->ClearSelect();
        d->AddSelect(l1_);
        rubber(0, x, y, 0);
        guidance(kSecond);
        step_ = 1;
    } else {
        l2_ = elm;
        d->ClearSelect();
        d->AddSelect(l1_);
        d->AddSelect(l2_);
        guidance(kSide);
        step_ = 2;
        keyInput(true);
    }
}

bool clsCmdDimAngle::vertex(double& vx, double& vy) const
{
    PwDocument* d = doc();
    int n1 = 0, n2 = 0;
    Vd x1, y1, x2, y2;
    if (!d->GetIntersectPoint(l1_, l2_, n1, 100, x1, y1, n2, 100, x2, y2))
        return false;
    // The second list counts only when the first is empty; with both empty there is no vertex and
    // ResolveAngleSide fails.
    if (n1 > 0) {
        vx = x1[0];
        vy = y1[0];
        return true;
    }
    if (n2 > 0) {
        vx = x2[0];
        vy = y2[0];
        return true;
    }
    return false;
}

bool clsCmdDimAngle::ResolveAngleSide()
{
    PwDocument* d = doc();
    double vx = 0, vy = 0;
    if (!vertex(vx, vy))
        return false;
    const double a1 = d->GetVectAngle(pickX_[0] - vx, pickY_[0] - vy);
    double a2 = d->GetVectAngle(pickX_[1] - vx, pickY_[1] - vy);
    double a3 = d->GetVectAngle(pickX_[2] - vx, pickY_[2] - vy);
    // Angles below a1 gain a full turn, so all three run anticlockwise from the first arm. With
    // picks at 350 and 40 and a side click at 10 they become 350, 400 and 370, and the sweep
    // starts at the first pick. A side click at 200 becomes 560, past 400, and the sweep starts at
    // the second.
    if (a1 > a2)
        a2 += 360;
    if (a1 > a3)
        a3 += 360;
    // The sweep anticlockwise from the start that holds the side click.
    const int s = a2 > a3 ? 0 : 1, e = 1 - s;
    defX_[0] = pickX_[s];
    defY_[0] = pickY_[s];
    defX_[1] = vx;
    defY_[1] = vy;
    defX_[2] = pickX_[e];
    defY_[2] = pickY_[e];
    rubber(1, defX_[0], defY_[0], 0);
    rubber(2, vx, vy, 0);
    rubber(3, defX_[2], defY_[2], 25);
    return true;
}

bool clsCmdDimAngle::CreateAngleDimension(double x, double y)
{
    beginFrame(false);
    const int elm = doc()->AddAngDim(defX_[0], defY_[0], defX_[1], defY_[1], defX_[2], defY_[2], 1, {x}, {y}, 0, {x},
                                     {y}, QString());
    endFrame();
    return elm > 0;
}

void clsCmdDimAngle::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                              double& dY)
{
    PwDocument* d = doc();
    if (isRestart(nEvtID, cString)) {
        if (choiceOpen() || step_ == 1) {
            f.Restart = true;
        } else if (step_ == 2) {
            control()->ResetRubber();
            d->ClearSelect();
            d->AddSelect(l1_);
            guidance(kSecond);
            step_ = 1;
            keyInput(false);
            // temp1_ stays, because l1_ may be that line and remains the first pick.
            deleteTemporary(temp2_);
            redraw();
        } else if (step_ == 3) {
            guidance(kSide);
            step_ = 2;
            keyInput(true);
            control()->ResetRubber();
            setAngleMode(false);
            mdlManageCommand::ClearInputPoints();
        }
        return;
    }
    const bool answer = isCandidateAnswer(nEvtID, cString);
    if (nEvtID != EvtButtonDown && !answer)
        return;
    if (!answer && (isConfirm(nButton) || !takePoint(nButton, dX, dY)))
        return;
    switch (step_) {
    case 0:
    case 1:
        pickLine(answer, dX, dY);
        break;
    case 2: {
        // Stored first because ResolveAngleSide reads it. If that fails, step_ stays at 2 and
        // another side click is taken.
        pickX_[2] = dX;
        pickY_[2] = dY;
        // Parallel lines have no vertex to measure from.
        if (!ResolveAngleSide()) {
            beep();
            return;
        }
        mdlManageCommand::AddInputPoint(-1, defX_[1], defY_[1], 0, false, 0, 0, 0);
        guidance(kPlace);
        step_ = 3;
        break;
    }
    default:
        f.Result = CreateAngleDimension(dX, dY);
        rubber(0, dX, dY, 0);
        histories();
        f.Restart = true;
    }
}
