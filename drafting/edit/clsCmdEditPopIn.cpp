/*
 * Cuts away the figures lying under selected texts and parts, at the extent of each one. Dispatch
 * fills the document's selection, by a point row when SelectPoly is non-zero and by a two-corner
 * window otherwise, and PopInSelection then works from that selection. Once the cut is done
 * Dispatch sets the Restart flag, and EndCommand puts the command back to step 0.
 */
#include "clsCmdEditPopIn.h"

#include "data/mdlEditCommonElm.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshPointRow.h"
#include "data/mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"
#include "settings/mdlSystemSettings.h"

namespace {
const QString kFirst = QStringLiteral("ポップイン領域1点目を指定してください");
short selectPoly() { return short(mdlSystemSettings::Values().SelectPoly); }

// The border number is that of the selected element, so for a text line it is the whole text and
// not the line. Hatches are decomposed before the cut, which then works on the resulting parts.
void clearUnder(PwDocument& d, int border, const PwElement& boxOf, ::Plotweaver* pw)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!boxOf.GetArea(x1, y1, x2, y2))
        return;
    (void)d;
    mdlEditCommonElm::DecomposeHatchesInWindow(x1, y1, x2, y2);
    mdlEditCommonElm::CutElementsAtWindow({}, 0, x1, y1, x2, y2, border, -1, pw);
}
}  // namespace

clsCmdEditPopIn::clsCmdEditPopIn() : clsCmdDraw(QStringLiteral("領域ポップイン"), kFirst, true)
{
    if (selectPoly() != 0)
        mdlZshPointRow::ResetPointRowSelection(true);
    mdlZsh2::SetGridSuspend(-1, control());
}

void clsCmdEditPopIn::PopInSelection(::Plotweaver* pw)
{
    PwDocument& d = pw->Doc();
    // The numbers are copied out first because cutting changes the document while the loop runs;
    // an element deleted on the way is skipped.
    const std::vector<int> list = d.SelectedElements().numbers();
    for (int no : list) {
        if (d.IsDeleted(no))
            continue;
        const PwElement e = d.ElementByNo(no);
        if (e.Type() == 10 || e.Type() == 12) {
            clearUnder(d, no, e, pw);
        } else if (e.Type() == 11) {
            // Line by line: each string of the text has its own extent.
            const PwElements comps = e.CompElements();
            for (int i = 0; i < comps.Count(); ++i)
                if (comps.Item(i).Type() == 10)
                    clearUnder(d, no, comps.Item(i), pw);
        }
    }
}

void clsCmdEditPopIn::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                               double& dY)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return;
    PwDocument& d = pw->Doc();
    if (step_ == 0 && selectPoly() != 0 &&
        (nEvtID == EvtButtonDown || (nEvtID == EvtText && cString == CommandKeyword::Restart))) {
        // With a point row, Restart takes back one point instead of restarting the command.
        if (nEvtID == EvtText) {
            mdlZshPointRow::PointListBackStep(pw);
            return;
        }
        short code = 343;
        if (isConfirm(nButton)) {
            // If the row cannot be closed nothing is cut, and picking goes on in step 0.
            if (!mdlZshPointRow::PickPointRow(-1, dX, dY, code, pw))
                return;
            PopInSelection(pw);
            f.Restart = true;
        } else if (isPick(nButton)) {
            mdlZshPointRow::PickPointRow(0, dX, dY, code, pw);
        }
        return;
    }
    if (nEvtID == EvtText) {
        if (cString == CommandKeyword::SelectModeChanged || (step_ == 1 && cString == CommandKeyword::Restart))
            f.Restart = true;
        return;
    }
    if (nEvtID != EvtButtonDown || isConfirm(nButton))
        return;
    if (step_ == 0) {
        x1_ = dX;
        y1_ = dY;
        d.ClearSelect();
        pw->ResetRubber();
        pw->SetFixedPoint(1, dX, dY);
        pw->SetRubber(7);
        guidance(QStringLiteral("ポップイン領域2点目(対角点)を指定してください"));
        step_ = 1;
        return;
    }
    // A second corner too close to the first is refused; step 1 and the first corner stay valid.
    if (d.Get2PDist(x1_, y1_, dX, dY) < kClickSize) {
        beep();
        return;
    }
    pw->ResetRubber();
    d.ClearSelect();
    // Select mode 0 holds for this window only; the mode in force before is put back before the
    // cut.
    const int mode = d.SelectMode();
    d.SelectMode(0);
    d.ClearElementMask();
    mdlZshSelect::SelectInWindowFiltered(0, x1_, y1_, dX, dY);
    d.SelectMode(mode);
    PopInSelection(pw);
    f.Restart = true;
}

void clsCmdEditPopIn::EndCommand(bool bEnd)
{
    try {
        ResetControlState();
    } catch (...) {
    }
    step_ = 0;
    if (bEnd) {
        mdlZsh2::SetGridSuspend(1, control());
        keyInput(false);
    } else {
        if (PwDocument* d = doc())
            d->BeginCmd();
        guidance(kFirst);
        if (selectPoly() != 0)
            mdlZshPointRow::ResetPointRowSelection(true);
        keyInput(true);
    }
    redraw();
}
