/*
 * Draws two crossing centre lines through a figure chosen by one click. Dispatch selects what lies
 * under the click and lets SelectCandidate settle which element is meant, at once or through a
 * later answer event; both ways lead to DrawCentreLines and then drawn, which asks for a restart.
 * The strip bar_ supplies margin, layer, line type and colour, and stays open from Execute until
 * EndCommand(true).
 */
#include "clsCmdDrawCirLine.h"

#include "bars/StripCombo.h"
#include "data/mdlZshSelect.h"
#include "mdlDrawCommands.h"
#include "mdlStripLine.h"
#include "plotweaver/Plotweaver.h"

namespace {
const QString kFirst = QStringLiteral("円、円弧、楕円、楕円弧、矩形を指定してください");
const clsCmdDraw::Vi kKinds = {2, 3, 4, 5, 6, 7};
}  // namespace

clsCmdDrawCirLine::clsCmdDrawCirLine() : clsCmdDraw(QStringLiteral("中心線作成"), kFirst, false) {}

bool clsCmdDrawCirLine::Execute(FrmDraw*)
{
    bar_.open();
    return false;
}

bool clsCmdDrawCirLine::DrawCentreLines(int elmNo)
{
    PwDocument* d = doc();
    if (!d || !bar_)
        return true;
    const QString current = mdlStripLine::CurrentLayerName(d);
    // The strip's attributes hold only between PushAttr and PopAttr. The cases below leave by
    // break so that PopAttr is reached; a return among them would leave the pushed attributes in
    // force.
    d->PushAttr();
    const double a = mdlStripLine::NumberOr0(bar_->txtCirLine ? bar_->txtCirLine->currentText() : QString());
    mdlStripLine::Apply(d, bar_->gcLayer, current, bar_->gnLine, bar_->gnColor);
    const PwElement e = d->ElementByNo(elmNo);
    // One line through the centre along the direction, half-length h each way.
    auto axis = [d](double cx, double cy, double dir, double h) {
        // The negative length steps from the centre the opposite way. A circle of radius 10 with
        // margin 3 gets h 13, so each line is 26 long.
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        d->GetAngPos(cx, cy, dir, h, x1, y1);
        d->GetAngPos(cx, cy, dir, -h, x2, y2);
        d->AddLine(x1, y1, x2, y2);
    };
    double cx = 0, cy = 0, r = 0, r2 = 0, th = 0, s = 0, t = 0;
    switch (e.Type()) {
    case 3:
        if (e.GetCircleData(cx, cy, r)) {
            axis(cx, cy, 0, r + a);
            axis(cx, cy, 90, r + a);
        }
        break;
    case 4:
        // The arc's start and end angles s and t are read but not used: an arc gets the same full
        // lines as a circle.
        if (e.GetArcData(cx, cy, r, s, t)) {
            axis(cx, cy, 0, r + a);
            axis(cx, cy, 90, r + a);
        }
        break;
    case 5: {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (e.GetArea(x1, y1, x2, y2)) {
            // The centre is found from the corner x1, y1, taken as the lower one. A 10 by 6 area
            // at (0, 0) with margin 2 gives w 5, h 3 and centre (5, 3), and lines from 12 to -2
            // across and 8 to -2 upright.
            const double w = d->Get2PDist(x1, y1, x2, y1) / 2, h = d->Get2PDist(x1, y1, x1, y2) / 2;
            cx = x1 + w;
            cy = y1 + h;
            d->AddLine(cx + w + a, cy, cx - w - a, cy);
            d->AddLine(cx, cy + h + a, cx, cy - h - a);
        }
        break;
    }
    case 6:
        if (e.GetEllipsData(cx, cy, r, r2, th)) {
            // The lines follow the ellipse's own tilt th, each with the half-length of its axis.
            axis(cx, cy, th, r + a);
            axis(cx, cy, th + 90, r2 + a);
        }
        break;
    case 7:
        if (e.GetEllipsArcData(cx, cy, r, r2, th, s, t)) {
            axis(cx, cy, th, r + a);
            axis(cx, cy, th + 90, r2 + a);
        }
        break;
    default:
        break;
    }
    d->PopAttr();
    return true;
}

void clsCmdDrawCirLine::drawn(double x, double y, Flags& f)
{
    if (bar_)
        mdlDrawCommands::AddComboHistory(bar_->txtCirLine);
    rubber(1, x, y, 0);
    f.Restart = true;
}

void clsCmdDrawCirLine::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                 double& dY)
{
    if (isCandidateAnswer(nEvtID, cString)) {
        const int chosen = mdlZshSelect::AcceptedElement();
        if (chosen > 0)
            DrawCentreLines(chosen);
        drawn(dX, dY, f);
        return;
    }
    if (isRestart(nEvtID, cString)) {
        if (mdlZshSelect::CandidateCount() >= 2)
            f.Restart = true;
        return;
    }
    if (nEvtID != EvtButtonDown || isConfirm(nButton))
        return;
    PwDocument* d = doc();
    if (!PickElementsOfKind(false, {dX, dX}, {dY, dY}, kKinds))
        return;
    const PwElements sel = d->SelectedElements();
    if (sel.Count() == 0)
        return;
    Vi candidates;
    for (int i = 0; i < sel.Count(); ++i)
        candidates.push_back(sel.Item(i).ElmNo());
    // Starts nonzero, so the code goes on only once the call has set it to 0. Otherwise the
    // command waits, without a restart, for the candidate answer handled at the top.
    short cycling = -1;
    const int chosen = mdlZshSelect::SelectCandidate(0, dX, dY, int(candidates.size()), candidates, cycling, control());
    if (cycling)
        return;
    if (chosen > 0)
        DrawCentreLines(chosen);
    drawn(dX, dY, f);
}

void clsCmdDrawCirLine::EndCommand(bool bEnd)
{
    ResetControlState();
    step_ = 0;
    picked_.clear();
    if (bEnd) {
        bar_.close();
    } else {
        if (PwDocument* d = doc())
            d->BeginCmd();
        guidance(firstPrompt_);
    }
    redraw();
}
