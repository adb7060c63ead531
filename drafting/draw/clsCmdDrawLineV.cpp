/*
 * Works in three steps kept in step_: 0 picks the base element, 1 takes the start point P1, 2
 * takes the end and adds the line. pickAt gathers the candidates in picked_, and when there is a
 * choice to make, step 0 waits for the answer before it sets base_. setUpGuide then turns base_
 * and P1 into the guide angle gamma_ and, for ellipses, into the foot that Dispatch uses when the
 * end is confirmed instead of clicked. A drawn line asks for a restart, and EndCommand brings the
 * state back to step 0.
 */
#include "clsCmdDrawLineV.h"

#include "core/mdlManageCommand.h"
#include "data/mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"

#include <algorithm>
#include <limits>

namespace {
const QString kFirst = QStringLiteral("基本となる要素を指定して下さい");
const QString kStart = QStringLiteral("垂線の始点を指定して下さい");
const QString kEnd = QStringLiteral("垂線の終点を指定して下さい(右ｸﾘｯｸ:線上）");
}  // namespace

clsCmdDrawLineV::clsCmdDrawLineV() : clsCmdDraw(QStringLiteral("垂線作成"), kFirst, false) {}

// Of the elements at the click, the points, lines, circles, arcs, polylines and ellipses.
bool clsCmdDrawLineV::pickAt(double x, double y)
{
    ::Plotweaver* pw = control();
    PwDocument& d = pw->Doc();
    // Dispatch takes the selection count as the result of this pick, so an earlier mask or
    // selection has to go first.
    d.ClearElementMask();
    d.ClearSelect();
    int count = 0;
    PwElements found;
    if (!mdlZshSelect::SelectAtPoint({x, x}, {y, y}, count, found, pw, -1, 0, 0))
        return false;
    picked_.clear();
    for (int i = 0; i < found.Count(); ++i) {
        const PwElement e = found.Item(i);
        // Other kinds are dropped here because setUpGuide has an angle rule only for types 1 to 7.
        if (e.Type() >= 1 && e.Type() <= 7) {
            d.AddSelect(e.ElmNo());
            picked_.push_back(e.ElmNo());
        }
    }
    return true;
}

// Reads base_ and P1, so both must be set before the call. Angles are in degrees.
void clsCmdDrawLineV::setUpGuide()
{
    PwDocument* d = doc();
    const PwElement e = d->ElementByNo(base_);
    switch (e.Type()) {
    case 1: {
        double x = 0, y = 0;
        e.GetPointData(x, y);
        gamma_ = d->GetVectAngle(p1x_ - x, p1y_ - y);
        break;
    }
    case 2: {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        e.GetLineData(x1, y1, x2, y2);
        // A line from (0,0) to (10,0) has angle 0, so the guide stands at 90.
        gamma_ = d->GetVectAngle(x2 - x1, y2 - y1) + 90;
        break;
    }
    case 3:
    case 4: {
        double cx = 0, cy = 0, r = 0, s = 0, en = 0;
        if (e.Type() == 3)
            e.GetCircleData(cx, cy, r);
        else
            e.GetArcData(cx, cy, r, s, en);
        // A normal of a circle passes through its centre, so the direction from the centre to P1
        // is already the perpendicular.
        gamma_ = d->GetVectAngle(p1x_ - cx, p1y_ - cy);
        break;
    }
    case 5: {
        // The nearest segment whose span holds the foot of P1; failing that, the nearest one.
        int n = 0;
        Vd px, py;
        if (!e.GetPolyData(n, 0, px, py) || n < 2 || !e.GetPolyData(n, n, px, py))
            break;
        // Segment i joins vertices i-1 and i, so valid numbers start at 1 and -1 means that none
        // was found.
        int within = -1, any = -1;
        double withinDist = std::numeric_limits<double>::infinity(), anyDist = withinDist;
        for (int i = 1; i < n; ++i) {
            double fx = 0, fy = 0;
            const int on = d->GetOnPoint(px[size_t(i - 1)], py[size_t(i - 1)], px[size_t(i)], py[size_t(i)], p1x_,
                                         p1y_, fx, fy);
            if (on < 0)
                continue;
            const double dd = d->Get2PDist(p1x_, p1y_, fx, fy);
            if (on == 0 && dd < withinDist) {
                withinDist = dd;
                within = i;
            }
            if (dd < anyDist) {
                anyDist = dd;
                any = i;
            }
        }
        const int seg = within > 0 ? within : any;
        if (seg > 0)
            gamma_ = d->GetVectAngle(px[size_t(seg)] - px[size_t(seg - 1)], py[size_t(seg)] - py[size_t(seg - 1)]) + 90;
        break;
    }
    case 6:
    case 7: {
        double cx = 0, cy = 0, r1 = 0, r2 = 0, ang = 0, s = 0, en = 0;
        if (e.Type() == 6)
            e.GetEllipsData(cx, cy, r1, r2, ang);
        else
            e.GetEllipsArcData(cx, cy, r1, r2, ang, s, en);
        gamma_ = d->GetVectAngle(p1x_ - cx, p1y_ - cy);
        // The ray from the centre through P1 meets the ellipse at the foot; the ray is asked of
        // the control as a shape, so looking leaves the drawing untouched.
        double tx = 0, ty = 0;
        // The ray is as long as the larger radius, so that it can reach the outline in whichever
        // direction P1 lies.
        d->GetAngPos(cx, cy, gamma_, std::max(r1, r2), tx, ty);
        Vd shape = {cx, cy, r1, r2, ang};
        // An elliptical arc is described by seven values, the ellipse's five followed by its start
        // and end angles.
        if (e.Type() == 7)
            shape.insert(shape.end(), {s, en});
        int n1 = 0, n2 = 0;
        Vd x1(10), y1(10), x2(10), y2(10);
        // P1 is the default, so a foot from an earlier run cannot survive when no crossing is
        // found.
        footX_ = p1x_;
        footY_ = p1y_;
        if (d->GetIntersectPoint2(2, {cx, cy, tx, ty}, e.Type(), shape, n1, 10, x1, y1, n2, 10, x2, y2)) {
            if (n1 > 0) {
                footX_ = x1[0];
                footY_ = y1[0];
            } else if (n2 > 0) {
                footX_ = x2[0];
                footY_ = y2[0];
            }
        }
        break;
    }
    default:
        break;
    }
    control()->SetAngleInfo(p1x_, p1y_, gamma_, 180);
    setAngleMode(true);
    redraw();
}

void clsCmdDrawLineV::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                               double& dY)
{
    PwDocument* d = doc();
    const bool answer = isCandidateAnswer(nEvtID, cString);
    if (isRestart(nEvtID, cString)) {
        // With a choice of candidates open, or no start point yet, the whole command restarts.
        // From step 2 only P1 is given up: base_ stays, and the next click is a new start point.
        if (mdlZshSelect::CandidateCount() >= 2 || step_ == 1) {
            f.Restart = true;
        } else if (step_ == 2) {
            guidance(kStart);
            setAngleMode(false);
            control()->ResetRubber();
            step_ = 1;
        }
        return;
    }
    const bool enter = isEnter(nEvtID, cString);
    // A candidate answer counts as a press of button 1, whatever nButton holds.
    const short button = answer ? ButtonTable::Get(1) : nButton;
    if (!answer && !enter && nEvtID != EvtButtonDown)
        return;
    // Tested before the general return for Enter and confirm below, because only step 2 gives them
    // a meaning.
    if (step_ == 2 && (enter || isConfirm(button))) {
        // The end on the element: the foot of P1.
        double x2 = footX_, y2 = footY_;
        const int type = d->ElementByNo(base_).Type();
        // Ellipses keep the foot that setUpGuide worked out; for the other types the element is
        // asked for it now.
        if (type != 6 && type != 7)
            d->GetOnPointElm(base_, p1x_, p1y_, x2, y2);
        f.Result = d->AddLine(p1x_, p1y_, x2, y2) != 0;
        setAngleMode(false);
        f.Restart = true;
        return;
    }
    if (enter || isConfirm(button))
        return;
    switch (step_) {
    case 0: {
        int chosen = 0;
        if (answer) {
            chosen = mdlZshSelect::AcceptedElement();
        } else {
            if (!pickAt(dX, dY))
                d->ClearSelect();
            if (d->SelectedElements().Count() == 0)
                return;
            short cycling = -1;  // in: offer the choice; out: it has started
            chosen = mdlZshSelect::SelectCandidate(0, dX, dY, int(picked_.size()), picked_, cycling, control());
            // The command stays at step 0, and the choice comes back later as a candidate answer,
            // read through AcceptedElement above.
            if (cycling)
                return;
        }
        if (chosen <= 0)
            return;
        base_ = chosen;
        guidance(kStart);
        step_ = 1;
        keyInput(true);
        break;
    }
    case 1:
        if (!takePoint(button, dX, dY))
            return;
        // P1 must be stored before setUpGuide, which takes the angle from these fields and not
        // from dX, dY.
        p1x_ = dX;
        p1y_ = dY;
        mdlManageCommand::AddInputPoint(-1, p1x_, p1y_, 0, false, 0, 0, 0);
        rubber(1, p1x_, p1y_, 1);
        setUpGuide();
        guidance(kEnd);
        step_ = 2;
        break;
    case 2:
        if (!takePoint(button, dX, dY))
            return;
        // An end too close to P1 is refused with a beep, and step 2 goes on waiting.
        if (dist(p1x_, p1y_, dX, dY) < kClickSize) {
            beep();
            return;
        }
        // Nothing here projects the click on the guide; the line ends where takePoint left dX, dY.
        f.Result = d->AddLine(p1x_, p1y_, dX, dY) != 0;
        setAngleMode(false);
        rubber(1, dX, dY, 0);
        f.Restart = true;
        break;
    default:
        break;
    }
}

// With bEnd false the command is made ready for another line, with a new BeginCmd and the first
// prompt. P1, gamma_ and the foot are not reset, since they are written again before step 2 reads
// them.
void clsCmdDrawLineV::EndCommand(bool bEnd)
{
    ResetControlState();
    step_ = 0;
    picked_.clear();
    base_ = 0;
    if (!bEnd) {
        if (PwDocument* d = doc())
            d->BeginCmd();
        guidance(firstPrompt_);
    }
    keyInput(false);
    redraw();
}
