/*
 * Fills an outline with the strip's colour, by one of three step machines that Dispatch chooses
 * from runMode_: figureStep for picked elements or a traced chain, windowStep for two corners,
 * listStep for clicked points. Each one collects its outline, makes the fill through the document
 * and ends in painted, which reports a failure and asks for a restart in either case. The colour
 * is set between PushAttr and PopAttr, so the user's own attributes return afterwards. The strip
 * bar_ supplies mode and colour and stays open across restarts.
 */
#include "clsCmdDrawPaintElm.h"

#include "core/mdlManageCommand.h"
#include "data/mdlZshSelect.h"
#include "data/mdlZshSnap.h"
#include "mdlFillPick.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemSettings.h"
#include "sys/MessageService.h"

namespace {
const QString kSecondCorner = QStringLiteral("塗潰し領域の終点を指定してください");
}  // namespace

clsCmdDrawPaintElm::clsCmdDrawPaintElm() : clsCmdDrawFill(QStringLiteral("塗潰し"), true) {}

bool clsCmdDrawPaintElm::Execute(FrmDraw*)
{
    // The strip is opened before the mode is read, because stripMode() can only answer 0 without
    // it.
    bar_.open();
    readMode(true);
    return false;
}

short clsCmdDrawPaintElm::stripMode() const { return bar_ ? bar_->gnPaintType : 0; }
void clsCmdDrawPaintElm::setStripMode(short mode)
{
    if (bar_)
        bar_->gnPaintType = mode;
}
QRadioButton* const* clsCmdDrawPaintElm::optionButtons() const { return bar_ ? bar_->opt1 : nullptr; }

QString clsCmdDrawPaintElm::firstPrompt(short mode) const
{
    switch (mode) {
    case Figure: return QStringLiteral("塗潰しを構成する要素を選択してください");
    case Window: return QStringLiteral("塗潰し領域の始点を指定してください");
    case PointList: return kFillFirstPoint;
    default: return QString();
    }
}

// Every box of this command carries the point-list caption, whatever the mode.
void clsCmdDrawPaintElm::painted(Flags& f, bool ok, bool figure)
{
    if (!ok)
        psys::MessageBox(figure ? QStringLiteral("図形塗潰しに失敗しました。") : QStringLiteral("点列塗潰しに失敗しました。"),
                         QStringLiteral("点列塗潰し 不正"), psys::MB_OK | psys::MB_ICONEXCLAMATION);
    f.Restart = true;
}

// Paints chain_ as one outline if there is one; otherwise each selected element becomes a fill of
// its own. An empty selection counts as a failure. The selection is cleared on success and on
// failure alike.
bool clsCmdDrawPaintElm::PaintSelection()
{
    PwDocument* d = doc();
    if (!d || !bar_)
        return false;
    d->PushAttr();
    d->LineColor(bar_->gnColor);
    const int64_t rgb = d->PaletteColor(d->LineColor());
    bool ok = true;
    Vi made;
    if (chain_.empty()) {
        const Vi items = d->SelectedElements().numbers();
        ok = !items.empty();
        for (int e : items) {
            // Each element is passed as an outline of one, so three selected circles give three
            // separate fills.
            const int p = d->AddPaintElm(1, Vi{e}, rgb);
            if (p == 0) {
                ok = false;
                break;
            }
            made.push_back(p);
        }
        // A selection that cannot be painted whole is painted not at all.
        if (!ok && !made.empty())
            d->Delete(int(made.size()), made);
    } else {
        // The chain's elements bound one area together, so they go into a single call and give one
        // fill.
        ok = d->AddPaintElm(int(chain_.size()), chain_, rgb) > 0;
    }
    d->ClearSelect();
    d->PopAttr();
    return ok;
}

bool clsCmdDrawPaintElm::PaintOutlineList()
{
    PwDocument* d = doc();
    if (!d || !bar_ || x_.size() < 2)
        return false;
    d->PushAttr();
    d->LineColor(bar_->gnColor);
    // The outline is closed on copies, so x_ and y_ keep just the clicked points. Clicks at (0,0),
    // (4,0), (4,3) are passed on as four points, the last being (0,0) again.
    Vd x = x_, y = y_;
    x.push_back(x_.front());
    y.push_back(y_.front());
    const bool ok = d->AddPaintPoly(int(x.size()), x, y, d->PaletteColor(d->LineColor())) > 0;
    d->PopAttr();
    return ok;
}

void clsCmdDrawPaintElm::figureStep(Flags& f, short nEvtID, const QString& cString, short nButton, double x, double y)
{
    PwDocument* d = doc();
    if (isRestart(nEvtID, cString)) {
        f.Restart = true;
        return;
    }
    if (isEnter(nEvtID, cString)) {
        // With nothing selected and no chain, Enter only beeps and the step stays as it is.
        if (d->SelectedElements().Count() == 0 && chain_.empty())
            beep();
        else
            painted(f, PaintSelection(), true);
        return;
    }
    const bool answer = isCandidateAnswer(nEvtID, cString);
    if (nEvtID != EvtButtonDown && !answer)
        return;
    // A candidate answer brings no button of its own. In step 1 it stands for button 3, elsewhere
    // for button 1.
    if (answer)
        nButton = step_ == 1 ? ButtonTable::Get(3) : ButtonTable::Get(1);
    switch (step_) {
    case 0: {
        if (isConfirm(nButton)) {
            // Figures chosen before the command started.
            if (d->SelectedElements().Count() > 0)
                painted(f, PaintSelection(), true);
            return;
        }
        // A closed outline is painted at once, and a branch waits in step 2 for the way to go on.
        // An open one is reported as a failure without any attempt to paint.
        const Outline o = figurePick(x, y, answer, mdlFillPick::FillKinds);
        switch (o) {
        case Outline::Closed: painted(f, PaintSelection(), true); return;
        case Outline::Branch:
            guidance(branchPrompt());
            step_ = 2;
            return;
        case Outline::Open: painted(f, false, true); return;
        case Outline::Figure:
            keep_ = true;
            // With AddSel at 1 the figure only starts a selection that step 1 can extend or
            // reduce; otherwise it is painted straight away.
            if (mdlSystemSettings::Values().AddSel == 1) {
                guidance(kFillAddRemove);
                step_ = 1;
            } else if (d->SelectedElements().Count() > 0) {
                const bool ok = PaintSelection();
                rubber(1, x, y, 0);
                painted(f, ok, true);
            }
            return;
        default: return;
        }
    }
    case 1:
        if (isConfirm(nButton)) {
            if (answer || d->SelectedElements().Count() > 0)
                painted(f, PaintSelection(), true);
            return;
        }
        togglePick(x, y, mdlFillPick::FillKinds);
        return;
    case 2: {
        // Outcomes other than Closed and Open leave step 2 running, so a chain may take several
        // branch clicks.
        const Outline o = branchClick(isConfirm(nButton));
        if (o == Outline::Closed)
            painted(f, PaintSelection(), true);
        else if (o == Outline::Open)
            painted(f, false, true);
        return;
    }
    default: return;
    }
}

void clsCmdDrawPaintElm::windowStep(Flags& f, short nEvtID, const QString& cString, short nButton, double& x,
                                    double& y)
{
    if (isRestart(nEvtID, cString)) {
        f.Restart = true;
        return;
    }
    // takePoint comes last, so it runs only for a button press that is not a confirmation. It gets
    // x and y by reference, and the code below uses them as it leaves them.
    if (nEvtID != EvtButtonDown || isConfirm(nButton) || !takePoint(nButton, x, y))
        return;
    if (step_ == 0) {
        x1_ = x;
        y1_ = y;
        rubber(1, x, y, 7);
        guidance(kSecondCorner);
        // The mode buttons are locked once the first corner is down, as the second click belongs
        // to the same window.
        enableOptions(false);
        step_ = 1;
        return;
    }
    if (dist(x1_, y1_, x, y) < kClickSize) {
        beep();
        return;
    }
    x2_ = x;
    y2_ = y;
    PwDocument* d = doc();
    d->PushAttr();
    d->LineColor(bar_ ? bar_->gnColor : d->LineColor());
    // The rectangle is walked from the second corner round and back to it. Corners (1,2) and (5,6)
    // give (5,6), (5,2), (1,2), (1,6), (5,6).
    const bool ok = d->AddPaintPoly(5, {x2_, x2_, x1_, x1_, x2_}, {y2_, y1_, y1_, y2_, y2_},
                                    d->PaletteColor(d->LineColor())) > 0;
    d->PopAttr();
    rubber(1, x, y, 0);
    painted(f, ok, false);
}

void clsCmdDrawPaintElm::listStep(Flags& f, short nEvtID, const QString& cString, short nButton, double& x, double& y)
{
    psys::HourglassCursor hourglass;
    if (isRestart(nEvtID, cString)) {
        // Going back takes off points while listBackStep can; once it returns false the command
        // restarts.
        if (!listBackStep(kFillFurtherPoints))
            f.Restart = true;
        return;
    }
    const bool close = (nEvtID == EvtButtonDown && isConfirm(nButton)) || isEnter(nEvtID, cString);
    if (close) {
        // Before the first point there is nothing to close, so the confirmation is ignored without
        // a beep.
        if (step_ != 1)
            return;
        if (x_.size() < 2) {
            beep();
            return;
        }
        painted(f, PaintOutlineList(), false);
        return;
    }
    if (nEvtID != EvtButtonDown)
        return;
    if (step_ == 0) {
        if (!takePoint(nButton, x, y))
            return;
        firstListPoint(x, y, kFillFurtherPoints);
        step_ = 1;
        return;
    }
    // A point that does not snap is taken as clicked.
    if (isPick(nButton)) {
        double sx = x, sy = y;
        if (mdlZshSnap::SnapPoint(sx, sy, true, control())) {
            x = sx;
            y = sy;
        }
    }
    if (!furtherListPoint(x, y, kFillFurtherPoints))
        beep();
}

void clsCmdDrawPaintElm::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                  double& dY)
{
    if (isRestart(nEvtID, cString) && mdlZshSelect::CandidateCount() >= 2) {
        f.Restart = true;
        return;
    }
    if (nEvtID == EvtText && cString == QStringLiteral("オプションボタン")) {
        // The strip's mode is overwritten with 10 just below, so readMode has to come first.
        readMode(step_ == 0);
        setStripMode(10);
        return;
    }
    // The mode is taken over only at step 0. A change made halfway through an outline cannot hand
    // its points to another step function.
    if (step_ == 0)
        runMode_ = mode_;
    switch (runMode_) {
    case Figure: figureStep(f, nEvtID, cString, nButton, dX, dY); break;
    case Window: windowStep(f, nEvtID, cString, nButton, dX, dY); break;
    case PointList: listStep(f, nEvtID, cString, nButton, dX, dY); break;
    default: break;
    }
}

void clsCmdDrawPaintElm::EndCommand(bool bEnd)
{
    // Uses mode_ and not runMode_, so the prompt already fits the mode of the next run.
    fillEndCommand(bEnd, firstPrompt(mode_), true);
    mdlFillPick::ReorderHiddenPipeElements(control());
    redraw();
    // A restart passes bEnd false and leaves the strip open, with the operator's colour and mode.
    if (bEnd)
        bar_.close();
}
