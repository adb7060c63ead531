/*
 * Draws a series of lines parallel to a picked base. step_ goes from 0 (base) through 1 (start
 * point P1) and 2 (end point P2) to 3, where accepted clicks go to addParallel. alpha_ is the
 * base's direction and beta_, at a right angle to it, the side on which the next line falls.
 * current_ is the line the next spacing is measured from, and made_ records the new lines so that
 * stepBack can take them back one at a time. segment_, reference_ and ghost_ are helper elements
 * that EndCommand deletes.
 */
#include "clsCmdDrawLineH.h"

#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "data/mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"

namespace {
const QString kFirst = QStringLiteral("基本となる線分を指定して下さい");
const QString kStart = QStringLiteral("平行線の始点を指定して下さい(右ｸﾘｯｸ:選択図形の始点）");
const QString kEnd = QStringLiteral("平行線の終点を指定して下さい(右ｸﾘｯｸ:選択図形の終点）");
const QString kSpacing = QStringLiteral("間隔または点を指定して下さい(右ｸﾘｯｸ:終了）");
// How far the end point's direction is taken to project the base's end onto the parallel.
constexpr double kProjectionReach = 1000.0;
}  // namespace

clsCmdDrawLineH::clsCmdDrawLineH() : clsCmdDraw(QStringLiteral("平行線作成"), kFirst, false) {}

void clsCmdDrawLineH::readBase()
{
    doc()->ElementByNo(base_).GetLineData(b1x_, b1y_, b2x_, b2y_);
}

// The next point is held on the line through (x, y) parallel to the base.
bool clsCmdDrawLineH::setUpBase(double x, double y)
{
    const PwElement e = doc()->ElementByNo(base_);
    if (e.Type() != 2)
        return false;
    // Reading the base again and recomputing alpha_ also undoes the end swap and half turn that
    // takeEnd may have made, which matters when stepBack returns to the end point.
    readBase();
    alpha_ = doc()->GetVectAngle(b2x_ - b1x_, b2y_ - b1y_);
    control()->SetAngleInfo(x, y, alpha_, 180);
    setAngleMode(true);
    return true;
}

void clsCmdDrawLineH::pickBase(bool answer, double x, double y)
{
    PwDocument* d = doc();
    int chosen = 0;
    if (answer) {
        chosen = mdlZshSelect::AcceptedElement();
    } else {
        if (!PickElementsOfKind(false, {x, x}, {y, y}, {2, 5}))
            d->ClearSelect();
        if (d->SelectedElements().Count() == 0)
            return;
        // If cycling is still set after the call, a choice between candidates is open; the user's
        // reply comes back here with answer true.
        short cycling = -1;  // in: offer the choice; out: it has started
        chosen = mdlZshSelect::SelectCandidate(0, x, y, int(picked_.size()), picked_, cycling, control());
        if (cycling)
            return;
    }
    if (chosen <= 0)
        return;
    if (d->ElementByNo(chosen).Type() == 5) {
        // Only the segment nearest the click counts: a temporary line stands for it.
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (!mdlZsh::GetElementEndPoints(chosen, x, y, x1, y1, x2, y2))
            return;
        segment_ = d->AddLine(x1, y1, x2, y2);
        if (segment_ <= 0) {
            segment_ = 0;
            return;
        }
        polyline_ = chosen;
        d->ClearSelect();
        d->AddSelect(segment_);
        // From here on the helper line is the base, so later steps can read plain line data
        // whether a line or a polyline was picked.
        chosen = segment_;
    }
    base_ = chosen;
    current_ = base_;
    guidance(kStart);
    step_ = 1;
    keyInput(true);
}

void clsCmdDrawLineH::takeEnd(bool fromBase, double x, double y)
{
    PwDocument* d = doc();
    readBase();
    if (fromBase) {
        // The base's end projected onto the parallel through P1.
        double qx = 0, qy = 0;
        // P1 and a far point in direction alpha_ define the parallel, and the foot of B2 on it
        // becomes P2. For a base from (0, 0) to (50, 0) and P1 at (10, 20), the far point is
        // (1010, 20) and P2 is (50, 20).
        d->GetAngPos(p1x_, p1y_, alpha_, kProjectionReach, qx, qy);
        d->GetOnPoint(p1x_, p1y_, qx, qy, b2x_, b2y_, p2x_, p2y_);
    } else {
        p2x_ = x;
        p2y_ = y;
    }
    reference_ = d->AddLine(p1x_, p1y_, p2x_, p2y_);
    control()->DispElement(reference_, 30, -1, -1);
    d->ElementByNo(reference_).Visible(false);
    // B1 is the base end on the P1 side.
    if (dist(p1x_, p1y_, b1x_, b1y_) + dist(p2x_, p2y_, b2x_, b2y_) >
        dist(p1x_, p1y_, b2x_, b2y_) + dist(p2x_, p2y_, b1x_, b1y_)) {
        // The ends are swapped when the crossed pairing is shorter in total. For a base from (0,
        // 0) to (50, 0), P1 (50, 20) and P2 (0, 20), the direct pairing sums to about 107.7 and
        // the crossed one to 40. alpha_ must turn with the swap, because the side test in Dispatch
        // relies on it matching the direction from B1 to B2.
        alpha_ -= 180;
        std::swap(b1x_, b2x_);
        std::swap(b1y_, b2y_);
    }
    beta_ = alpha_ + 90;
    // A hidden copy of the line from P1 to P2 serves as the shape to drag, so the drag does not
    // depend on the reference line.
    ghost_ = d->AddLine(p1x_, p1y_, p2x_, p2y_);
    d->ElementByNo(ghost_).Visible(false);
    control()->SetDrag(1, Vi{ghost_}, p1x_, p1y_, 0, 1.0, false);
    // The foot of P1 on the base is where the spacing guide starts. It is kept in fx_ and fy_
    // because stepBack returns the guide there once the last new line is gone.
    d->GetOnPointElm(base_, p1x_, p1y_, fx_, fy_);
    control()->SetAngleInfo(fx_, fy_, beta_, 180);
    setAngleMode(true);
    mdlManageCommand::AddInputPoint(0, fx_, fy_, -1, false, 0, 0, 0);
    rubber(1, fx_, fy_, 1);
    guidance(kSpacing);
    step_ = 3;
}

// One more line, as far from the current one as the click, on the chosen side.
void clsCmdDrawLineH::addParallel(double x, double y, Flags& f)
{
    PwDocument* d = doc();
    double qx = 0, qy = 0, ax = 0, ay = 0, bx = 0, by = 0;
    if (d->GetOnPointElm(current_, x, y, qx, qy) < 0)
        return;
    // The spacing counts from the current line, not from the base: with the base at 0, a first
    // parallel at 10 and a click at 25, it is 15, and the new line lands at 25.
    const double spacing = dist(qx, qy, x, y);
    // Projecting P1 and P2 onto the current line gives the ends before the shift, so each new line
    // keeps the extent along the base that those two points set.
    if (d->GetOnPointElm(current_, p1x_, p1y_, ax, ay) < 0 || d->GetOnPointElm(current_, p2x_, p2y_, bx, by) < 0)
        return;
    double a2x = 0, a2y = 0, b2x = 0, b2y = 0;
    d->GetAngPos(ax, ay, beta_, spacing, a2x, a2y);
    d->GetAngPos(bx, by, beta_, spacing, b2x, b2y);
    const int no = d->AddLine(a2x, a2y, b2x, b2y);
    if (no == 0) {
        f.Result = false;
        return;
    }
    current_ = no;
    d->ClearSelect();
    d->AddSelect(no);
    // The end nearer P1 is stored first. Dispatch reads the stored ends as a direction when it
    // decides the cursor's side, and a reversed line would turn left into right.
    if (dist(p1x_, p1y_, a2x, a2y) > dist(p1x_, p1y_, b2x, b2y)) {
        std::swap(a2x, b2x);
        std::swap(a2y, b2y);
    }
    made_.push_back({no, a2x, a2y, b2x, b2y});
    rubber(1, a2x, a2y, 1);
    control()->SetAngleInfo(a2x, a2y, beta_, 180);
    setAngleMode(true);
}

// Undoes one action: step 2 returns to the start point, step 3 without new lines returns to the
// end point, and otherwise the newest line is deleted.
void clsCmdDrawLineH::stepBack()
{
    PwDocument* d = doc();
    if (step_ == 2) {
        mdlManageCommand::AddInputPoint(-1, rcx_, rcy_, 0, false, 0, 0, 0);
        guidance(kStart);
        setAngleMode(false);
        control()->ResetRubber();
        step_ = 1;
        redraw();
        return;
    }
    if (made_.empty()) {
        mdlManageCommand::AddInputPoint(-1, p1x_, p1y_, 0, false, 0, 0, 0);
        rubber(1, p1x_, p1y_, 1);
        setUpBase(p1x_, p1y_);
        deleteTemporary(reference_);
        // The drag is ended before its ghost is deleted, so the control is not left dragging an
        // element that is gone.
        control()->ResetDrag();
        deleteTemporary(ghost_);
        guidance(kEnd);
        step_ = 2;
        return;
    }
    int last = made_.back().elmNo;
    deleteTemporary(last);
    made_.pop_back();
    if (!made_.empty()) {
        const Made& m = made_.back();
        // The line before the deleted one becomes the starting point for the next spacing, and the
        // guide moves back to its stored start.
        current_ = m.elmNo;
        d->AddSelect(current_);
        rubber(1, m.sx, m.sy, 1);
        control()->SetAngleInfo(m.sx, m.sy, beta_, 180);
        setAngleMode(true);
        redraw();
        return;
    }
    if (reference_ > 0)
        d->ElementByNo(reference_).Visible(true);
    mdlManageCommand::AddInputPoint(-1, p1x_, p1y_, 0, false, 0, 0, 0);
    rubber(1, fx_, fy_, 1);
    control()->SetAngleInfo(fx_, fy_, beta_, 180);
    setAngleMode(true);
    guidance(kSpacing);
    // With no new lines left, the next spacing is measured from the base again.
    current_ = base_;
    d->AddSelect(base_);
}

void clsCmdDrawLineH::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton,
                               double& dX, double& dY)
{
    PwDocument* d = doc();
    const bool answer = isCandidateAnswer(nEvtID, cString);
    if (isRestart(nEvtID, cString)) {
        // Here the base itself is what is being taken back, so the whole round restarts; from step
        // 2 on the base is kept.
        if (mdlZshSelect::CandidateCount() >= 2 || step_ == 1)
            f.Restart = true;
        else if (step_ >= 2)
            stepBack();
        return;
    }
    const bool enter = isEnter(nEvtID, cString);
    if (nEvtID == EvtMove) {
        if (step_ != 3)
            return;
        // The side follows the cursor: left or right of the last line made, else of the base.
        double sx = b1x_, sy = b1y_, ex = b2x_, ey = b2y_;
        if (!made_.empty()) {
            sx = made_.back().sx;
            sy = made_.back().sy;
            ex = made_.back().ex;
            ey = made_.back().ey;
        }
        // A positive angle from the line to the cursor gives alpha_ + 90, otherwise alpha_ - 90;
        // with alpha_ 0 that is 90 or -90. addParallel shifts along beta_, so the last move before
        // a click decides the side.
        beta_ = d->Get2VectAngle(ex - sx, ey - sy, dX - sx, dY - sy) > 0 ? alpha_ + 90 : alpha_ - 90;
        return;
    }
    if (nEvtID == EvtValue && !answer)
        return;
    const short button = answer ? ButtonTable::Get(1) : nButton;
    if (!answer && !enter && nEvtID != EvtButtonDown)
        return;
    switch (step_) {
    case 0:
        if (enter || isConfirm(button))
            return;
        pickBase(answer, dX, dY);
        break;
    case 1:
        if (enter || isConfirm(button)) {
            // The start point becomes the base's own first end, not the event position. That
            // position is kept apart in rcx_ and rcy_, because stepBack hands it to AddInputPoint
            // again.
            rcx_ = dX;
            rcy_ = dY;
            readBase();
            p1x_ = b1x_;
            p1y_ = b1y_;
            p2x_ = b2x_;
            p2y_ = b2y_;
            mdlManageCommand::AddInputPoint(-1, dX, dY, 0, false, 0, 0, 0);
        } else {
            if (!takePoint(button, dX, dY))
                return;
            p1x_ = dX;
            p1y_ = dY;
            mdlManageCommand::AddInputPoint(0, p1x_, p1y_, -1, false, 0, 0, 0);
        }
        rubber(1, p1x_, p1y_, 1);
        setUpBase(p1x_, p1y_);
        guidance(kEnd);
        step_ = 2;
        break;
    case 2:
        if (enter) {
            // Enter takes the base's end without the spacing guide; the side follows the cursor.
            readBase();
            double qx = 0, qy = 0;
            d->GetAngPos(p1x_, p1y_, alpha_, kProjectionReach, qx, qy);
            d->GetOnPoint(p1x_, p1y_, qx, qy, b2x_, b2y_, p2x_, p2y_);
            reference_ = d->AddLine(p1x_, p1y_, p2x_, p2y_);
            control()->DispElement(reference_, 30, -1, -1);
            mdlManageCommand::AddInputPoint(-1, p2x_, p2y_, 0, false, 0, 0, 0);
            setAngleMode(false);
            rubber(1, p2x_, p2y_, 0);
            // A provisional side, replaced as soon as a mouse move at step 3 compares the cursor
            // with the base.
            beta_ = alpha_ + 90;
            guidance(kSpacing);
            step_ = 3;
        } else if (isConfirm(button)) {
            takeEnd(true, 0, 0);
        } else {
            if (!takePoint(button, dX, dY))
                return;
            // An end point this close to P1 would give no usable extent, so it beeps and step 2
            // goes on waiting.
            if (dist(p1x_, p1y_, dX, dY) < kClickSize) {
                beep();
                return;
            }
            takeEnd(false, dX, dY);
        }
        break;
    case 3:
        if (enter || isConfirm(button)) {
            f.Restart = true;
            return;
        }
        if (!takePoint(button, dX, dY))
            return;
        addParallel(dX, dY, f);
        break;
    default:
        break;
    }
}

void clsCmdDrawLineH::EndCommand(bool bEnd)
{
    ResetControlState();
    step_ = 0;
    picked_.clear();
    // Clears only the record: the parallels already drawn stay in the document, unlike the helper
    // elements deleted next.
    made_.clear();
    deleteTemporary(ghost_);
    deleteTemporary(segment_);
    deleteTemporary(reference_);
    polyline_ = 0;
    // base_ may hold the number of the helper segment just deleted, so it must not survive into
    // the next round.
    base_ = current_ = 0;
    if (bEnd) {
        keyInput(false);
    } else {
        if (PwDocument* d = doc())
            d->BeginCmd();
        guidance(firstPrompt_);
    }
    redraw();
}
