/*
 * Splits a clicked line, circle or arc into equal pieces that take over its attributes and tag. A
 * click in step 0 stores the figure in element and asks for a number; the value event in step 1
 * passes that number to DivideElement, and EndCommand(false) returns to step 0 whether or not the
 * division worked. The original is deleted after the last piece exists.
 */
#include "clsCmdAdjustCapcut.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshRubber.h"
#include "data/mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"

#include <cmath>
#include <vector>

namespace {

const QString kPickPrompt = QStringLiteral("等分割要素を指定して下さい");
constexpr int kLine = 2, kCircle = 3, kArc = 4;

::Plotweaver* control() { return mdlGlobal::ActiveDrawingControl(); }

}  // namespace

clsCmdAdjustCapcut::clsCmdAdjustCapcut()
{
    mdlManageCommand::SetCommandName(QStringLiteral("等分割"));
    mdlManageCommand::SetGuidance(kPickPrompt);
    // The matching call with 1 is made in EndCommand(true); a restart leaves the suspension as it
    // is.
    mdlZsh2::SetGridSuspend(-1, control());
}

bool clsCmdAdjustCapcut::Execute(FrmDraw*) { return false; }

// Fills picked_ with the divisible figures at the point and returns true even when there are none,
// so the caller tests picked_. Figures that belong to a group are left out.
bool clsCmdAdjustCapcut::SelectDivisibleAt(double x1, double x2, double y1, double y2)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return false;
    PwDocument& d = pw->Doc();
    d.ClearElementMask();
    d.ClearSelect();
    picked_.clear();
    int count = 0;
    PwElements found;
    mdlZshSelect::SelectAtPoint({x1, x2}, {y1, y2}, count, found, pw, -1);
    for (int no : found.numbers()) {
        PwElement e = d.ElementByNo(no);
        const int t = e.Type();
        int c, lt, lw, layer;
        double v;
        if ((t != kLine && t != kCircle && t != kArc) || !e.GetGroupData().isEmpty())
            continue;
        if (!e.GetAttr(c, lt, lw, v, layer) || (layer >= 23 && layer <= 25))
            continue;
        picked_.push_back(no);
    }
    d.ClearElementMask();
    return true;
}

bool clsCmdAdjustCapcut::EventAction(FrmDraw*, short nEvtID, const QString& cString, double dValue, short nButton,
                                     double& dX, double& dY)
{
    // A confirmed candidate counts as a press of button 1. Because nEvtID changes here, it cannot
    // reach the step 1 branch below and be read as a number of pieces.
    if (nEvtID == EvtValue && cString == CommandKeyword::CandidateOK) {
        nEvtID = EvtButtonDown;
        nButton = ButtonTable::Get(1);
    }
    if (nEvtID == EvtText) {
        if (cString.compare(CommandKeyword::Restart, Qt::CaseInsensitive) == 0)
            EndCommand(false);
        return false;
    }
    if (nEvtID == EvtEnd) {
        EndCommand(true);
        return true;
    }
    if (nEvtID == EvtButtonDown && step_ == 0 && nButton != ButtonTable::Get(3)) {
        SelectDivisibleAt(dX, dX, dY, dY);
        if (picked_.empty())
            return false;
        short cycling = 0;
        const int elm = mdlZshSelect::SelectCandidate(0, dX, dY, int(picked_.size()), picked_, cycling, control());
        if (elm <= 0)
            return false;
        mdlZshRubber::SetRubberBand(control(), 0, dX, dY, 0);
        element = elm;
        if (::Plotweaver* pw = control()) {
            pw->Doc().ClearSelect();
            pw->Doc().AddSelect(elm);
        }
        mdlManageCommand::SetGuidance(QStringLiteral("分割数を指定して下さい"));
        step_ = 1;
        if (ICommandHost* h = mdlManageCommand::CommandHost())
            h->SetInputKeyMode(true);
        return false;
    }
    if (nEvtID == EvtValue && step_ == 1) {
        DivideElement(dValue);
        EndCommand(false);
    }
    return false;
}

bool clsCmdAdjustCapcut::DivideElement(double value)
{
    ::Plotweaver* pw = control();
    // NaN, infinity and far-off values are turned away before the cast to int, which is undefined
    // for values that int cannot hold.
    if (!pw || element <= 0 || !std::isfinite(value) || value < -32768.5 || value > 32767.5)
        return false;
    // Halves go to the even number: 2.5 gives 2 pieces, and 0.5 gives 0, which is refused.
    const int n = int(std::nearbyint(value));
    if (n < 1)
        return false;
    PwDocument& d = pw->Doc();
    PwElement e = d.ElementByNo(element);
    d.PushAttr();
    mdlZsh::ApplyElementAttr(&d, element);
    d.SetCurrentTag(e.GetTag());
    bool ok = true;
    std::vector<int> made;
    const int type = e.Type();
    if (type == kLine) {
        double sx, sy, ex, ey;
        ok = e.GetLineData(sx, sy, ex, ey);
        const double step = d.Get2PDist(sx, sy, ex, ey) / n, dir = d.GetVectAngle(ex - sx, ey - sy);
        double px = sx, py = sy;
        // The points are measured from the start of the line and not from the previous piece, so
        // rounding errors do not add up. A line from (0,0) to (12,0) with n = 3 has step 4 and
        // pieces ending at x = 4, 8 and 12.
        for (int i = 1; ok && i <= n; ++i) {
            double qx, qy;
            d.GetAngPos(sx, sy, dir, step * i, qx, qy);
            made.push_back(d.AddLine(px, py, qx, qy));
            ok = made.back() > 0;
            px = qx, py = qy;
        }
    } else if (type == kCircle || type == kArc) {
        double cx, cy, r, a0 = 0, a1 = 360;
        ok = type == kCircle ? e.GetCircleData(cx, cy, r) : e.GetArcData(cx, cy, r, a0, a1);
        // An arc that passes through zero needs an end angle above its start. From 300 to 60
        // becomes 300 to 420, and n = 4 gives steps of 30.
        if (a0 > a1)
            a1 += 360;
        const double step = (a1 - a0) / n;
        for (int i = 1; ok && i <= n; ++i) {
            made.push_back(d.AddArc2(cx, cy, r, a0 + step * (i - 1), a0 + step * i));
            ok = made.back() > 0;
        }
    } else {
        ok = false;
    }
    if (ok) {
        d.Delete(1, {element});
    } else {
        // A piece that could not be made leaves the figure whole.
        for (int no : made)
            if (no > 0)
                d.Delete(1, {no});
    }
    // The early returns lie above PushAttr, so success and failure both pass through here and the
    // attribute stack stays balanced.
    d.SetCurrentTag(0);
    d.PopAttr();
    return ok;
}

void clsCmdAdjustCapcut::EndCommand(bool bEnd)
{
    step_ = 0;
    element = 0;
    if (::Plotweaver* pw = control())
        pw->Doc().ClearSelect();
    if (bEnd)
        mdlZsh2::SetGridSuspend(1, control());
    else {
        if (::Plotweaver* pw = control())
            pw->Doc().BeginCmd();
        mdlManageCommand::SetGuidance(kPickPrompt);
    }
    if (::Plotweaver* pw = control())
        pw->ReDraw();
}
