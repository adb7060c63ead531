/*
 * Collects an outline in one of three ways, asks for a base point and creates the hatching from
 * both. Dispatch sends each event to the step method of the running mode, and all three end in
 * basePoint, which calls makeHatching and requests a restart. step_ is 0 before the first input, 1
 * while the outline is being gathered, 2 while the base point is awaited and 3 at a branch of a
 * traced outline. The outline itself is kept as chain_ or the selection, as two corners, or as the
 * point list, and runMode_ tells makeHatching which of them to read.
 */
#include "clsCmdDrawHatchElm.h"

#include "bars/StripCombo.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshSelect.h"
#include "data/mdlZshSnap.h"
#include "envdialogs/mdlDialogHost.h"
#include "mdlDrawCommands.h"
#include "mdlFillPick.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemSettings.h"
#include "sys/MessageService.h"

#include <cmath>

namespace {
const QString kBaseFigure = QStringLiteral("ハッチング作成基準点を入力してください ");
const QString kBaseOther = QStringLiteral("ハッチング作成基準点を入力してください。");
const QString kSecondCorner = QStringLiteral("ハッチング領域の終点を指定してください");
constexpr int kOutlineColour = 28, kMarkerColour = 30, kMarkerWidth = 3;

bool numberOf(const QString& text, double& v)
{
    bool ok = false;
    v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v);
}
}  // namespace

clsCmdDrawHatchElm::clsCmdDrawHatchElm() : clsCmdDrawFill(QStringLiteral("ﾊｯﾁﾝｸﾞ"), true) {}

bool clsCmdDrawHatchElm::Execute(FrmDraw*)
{
    bar_.open();
    readMode(true);
    if (mode_ == PointList) {
        x_.clear();
        y_.clear();
    }
    return false;
}

short clsCmdDrawHatchElm::stripMode() const { return bar_ ? bar_->gnHatchTipe : 0; }
void clsCmdDrawHatchElm::setStripMode(short mode)
{
    if (bar_)
        bar_->gnHatchTipe = mode;
}
QRadioButton* const* clsCmdDrawHatchElm::optionButtons() const { return bar_ ? bar_->opt1 : nullptr; }

QString clsCmdDrawHatchElm::firstPrompt(short mode) const
{
    switch (mode) {
    case Figure: return QStringLiteral("ハッチングを構成する要素を選択してください ");
    case Window: return QStringLiteral("ハッチング領域の始点を指定してください");
    case PointList: return kFillFirstPoint;
    default: return QString();
    }
}

void clsCmdDrawHatchElm::failed(Flags& f)
{
    psys::MessageBox(QStringLiteral("図形ﾊｯﾁﾝｸﾞに失敗しました。"), QStringLiteral("図形ﾊｯﾁﾝｸﾞ 不正"),
                     psys::MB_OK | psys::MB_ICONEXCLAMATION);
    f.Restart = true;
}

// Draws the outline as a temporary polyline and keeps its number in outline_, so that stepping
// back or EndCommand can delete it. The attribute push and pop keep the preview's colour and line
// type from becoming the current ones.
void clsCmdDrawHatchElm::showOutline(const Vd& x, const Vd& y)
{
    PwDocument* d = doc();
    d->PushAttr();
    d->LineColor(kOutlineColour);
    d->LineType(0);
    mdlDialogHost::ApplyLineScale(d);
    outlineX_ = x;
    outlineY_ = y;
    outline_ = d->AddPoly(int(x.size()), x, y);
    d->PopAttr();
}

void clsCmdDrawHatchElm::toBasePoint(const QString& prompt)
{
    keep_ = true;
    guidance(prompt);
    step_ = 2;
}

// Returns true when the whole outline was hatched. Unreadable scale or angle text, a drawing scale
// of 0 or an outline without elements gives false and leaves no hatching behind.
bool clsCmdDrawHatchElm::makeHatching()
{
    PwDocument* d = doc();
    if (!d || !bar_)
        return false;
    d->PushAttr();
    d->LineColor(bar_->gnColor);
    const QString name = bar_->gcHatchName;
    double scale = 0, angle = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, drawScale = 0;
    d->GetDrawArea(x1, y1, x2, y2, drawScale);
    bool ok = numberOf(bar_->imnHatch[0]->currentText(), scale) && numberOf(bar_->imnHatch[1]->currentText(), angle) &&
              drawScale != 0;
    Vi made;
    if (ok) {
        // The entry is converted by the drawing scale: 10 on the strip with a drawScale of 2 goes
        // on as 5. This is why a drawScale of 0 was refused above.
        scale /= drawScale;
        d->SetHatchInfo(bar_->gcInifPath, name, angle, scale);
        if (runMode_ == Figure) {
            Vi items = chain_;
            if (items.empty())
                items = d->SelectedElements().numbers();
            // A traced chain is one outline made of several elements, while selected figures are
            // outlines one by one. Elements 5 and 8 in chain_ give a single hatching over both;
            // the same two merely selected give two hatchings.
            const bool each = chain_.empty();
            if (items.empty())
                ok = false;
            if (each) {
                for (int e : items) {
                    const int h = d->AddHatchElm(baseX_, baseY_, 1, Vi{e});
                    ok = ok && h > 0;
                    if (h > 0)
                        made.push_back(h);
                }
            } else {
                const int h = d->AddHatchElm(baseX_, baseY_, int(items.size()), items);
                ok = ok && h > 0;
                if (h > 0)
                    made.push_back(h);
            }
        } else if (runMode_ == Window) {
            // Four corners with the first repeated to close the ring. Corners (0,0) and (10,5)
            // give (10,5), (10,0), (0,0), (0,5), (10,5).
            const int h = d->AddHatchPoly(baseX_, baseY_, 5, {x2_, x2_, x1_, x1_, x2_}, {y2_, y1_, y1_, y2_, y2_});
            ok = h > 0;
            if (h > 0)
                made.push_back(h);
        } else if (x_.size() >= 2) {
            // The ring is closed on copies, so the list keeps the points as entered: three points
            // are passed on as four.
            Vd x = x_, y = y_;
            x.push_back(x_.front());
            y.push_back(y_.front());
            const int h = d->AddHatchPoly(baseX_, baseY_, int(x.size()), x, y);
            ok = h > 0;
            if (h > 0)
                made.push_back(h);
        } else {
            ok = false;
        }
        // Figures that cannot be hatched whole are hatched not at all.
        if (!ok && !made.empty()) {
            d->Delete(int(made.size()), made);
            made.clear();
        }
        // made is empty after a failure, so records go only to hatchings that stay. The scale
        // stored is the converted one, not the text of the strip.
        for (int h : made)
            mdlZsh2::WriteHatchUserArea(h, name, angle, scale, d);
    }
    d->PopAttr();
    mdlDrawCommands::AddComboHistory(bar_->imnHatch[0]);
    mdlDrawCommands::AddComboHistory(bar_->imnHatch[1]);
    return ok;
}

// Takes the base point and finishes the command. A pick button must find a snap point; if it does
// not, the step is left as it is and the user can click again, with a beep in window and list mode
// and silently in figure mode. Other buttons use the coordinates as given.
void clsCmdDrawHatchElm::basePoint(Flags& f, short nButton, double x, double y, bool beepOnSnapFailure)
{
    if (isPick(nButton)) {
        double sx = x, sy = y;
        if (!mdlZshSnap::SnapPoint(sx, sy, true, control())) {
            if (beepOnSnapFailure)
                beep();
            return;
        }
        x = sx;
        y = sy;
    }
    baseX_ = x;
    baseY_ = y;
    // The marker is a real element in the document, so EndCommand has to delete it again.
    marker_ = doc()->AddPoint(x, y);
    if (marker_ > 0)
        control()->DispElement(marker_, kMarkerColour, -1, kMarkerWidth);
    const bool ok = makeHatching();
    rubber(1, x, y, 0);
    if (!ok)
        failed(f);
    f.Restart = true;
}

// Steps of the figure mode. A restart event ends the whole input from any step here, whereas the
// window and list modes go back by one stage.
void clsCmdDrawHatchElm::figureStep(Flags& f, short nEvtID, const QString& cString, short nButton, double x, double y)
{
    PwDocument* d = doc();
    if (isRestart(nEvtID, cString)) {
        f.Restart = true;
        return;
    }
    const bool answer = isCandidateAnswer(nEvtID, cString);
    if (nEvtID != EvtButtonDown && !answer)
        return;
    // A candidate answer is given a button so that it can run through the same steps as a click.
    // In step 1 it gets table entry 3, and the confirm branch there lets an answer through without
    // counting the selection; elsewhere it gets entry 1.
    if (answer)
        nButton = step_ == 1 ? ButtonTable::Get(3) : ButtonTable::Get(1);
    switch (step_) {
    case 0: {
        if (isConfirm(nButton))
            return;
        const Outline o = figurePick(x, y, answer, mdlFillPick::FillKinds);
        switch (o) {
        case Outline::Closed: toBasePoint(kBaseFigure); return;
        case Outline::Branch:
            guidance(branchPrompt());
            step_ = 3;
            return;
        case Outline::Open: failed(f); return;
        case Outline::Figure:
            // With AddSel at 1 the user may go on adding and removing figures until confirming.
            // Otherwise the first pick leads straight to the base point, provided something is
            // selected.
            if (mdlSystemSettings::Values().AddSel == 1) {
                rubber(0, x, y, 0);
                guidance(kFillAddRemove);
                keep_ = true;
                step_ = 1;
            } else if (d->SelectedElements().Count() > 0) {
                toBasePoint(kBaseFigure);
            }
            return;
        default: return;
        }
    }
    case 1:
        if (isConfirm(nButton)) {
            if (answer || d->SelectedElements().Count() > 0)
                toBasePoint(kBaseFigure);
            return;
        }
        togglePick(x, y, mdlFillPick::FillKinds);
        return;
    case 2:
        if (isConfirm(nButton))
            return;
        basePoint(f, nButton, x, y, false);
        return;
    case 3: {
        // While the trace is still undecided neither test below applies, and step 3 simply waits
        // for the next click.
        const Outline o = branchClick(isConfirm(nButton));
        if (o == Outline::Closed)
            toBasePoint(kBaseFigure);
        else if (o == Outline::Open)
            failed(f);
        return;
    }
    default: return;
    }
}

void clsCmdDrawHatchElm::windowStep(Flags& f, short nEvtID, const QString& cString, short nButton, double& x,
                                    double& y)
{
    if (isRestart(nEvtID, cString)) {
        if (step_ == 1) {
            f.Restart = true;
        } else if (step_ == 2) {
            // The first corner is still in x1_ and y1_, so the rubber band restarts from it and
            // just the second corner has to be given again.
            rubber(1, x1_, y1_, 7);
            guidance(kSecondCorner);
            deleteTemporary(outline_);
            outlineX_.clear();
            outlineY_.clear();
            step_ = 1;
        }
        return;
    }
    if (nEvtID != EvtButtonDown || isConfirm(nButton))
        return;
    // This comes before takePoint because basePoint does its own snapping.
    if (step_ == 2) {
        basePoint(f, nButton, x, y, true);
        return;
    }
    if (!takePoint(nButton, x, y))
        return;
    if (step_ == 0) {
        x1_ = x;
        y1_ = y;
        rubber(1, x, y, 7);
        guidance(kSecondCorner);
        enableOptions(false);
        step_ = 1;
        return;
    }
    // A second corner closer than kClickSize to the first is refused; step_ stays 1 and the first
    // corner remains valid.
    if (dist(x1_, y1_, x, y) < kClickSize) {
        beep();
        return;
    }
    guidance(kBaseOther);
    step_ = 2;
    x2_ = x;
    y2_ = y;
    showOutline({x1_, x2_, x2_, x1_, x1_}, {y1_, y1_, y2_, y2_, y1_});
    rubber(1, x, y, 0);
}

void clsCmdDrawHatchElm::listStep(Flags& f, short nEvtID, const QString& cString, short nButton, double& x, double& y)
{
    psys::HourglassCursor hourglass;
    // Ends the list for both Enter and the confirm button. It registers one more input point,
    // which the way back from step 2 removes again with RemoveInputPoint.
    auto close = [&] {
        guidance(kBaseOther);
        step_ = 2;
        setAngleMode(false);
        mdlManageCommand::AddInputPoint(0, x, y, -1, false, 0, 0, 0);
        control()->ResetRubber();
        showOutline(x_, y_);
    };
    if (isRestart(nEvtID, cString)) {
        // Going back drops the last point; with one point or none there is nothing to drop and the
        // command restarts. From step 2 the same event also reopens the list: four points closed
        // and then stepped back leave three, in step 1 and without the preview.
        if (!listBackStep(kFillFurtherPoints)) {
            f.Restart = true;
            return;
        }
        if (step_ == 2) {
            mdlManageCommand::RemoveInputPoint();
            step_ = 1;
            deleteTemporary(outline_);
            outlineX_.clear();
            outlineY_.clear();
        }
        return;
    }
    if (isEnter(nEvtID, cString)) {
        if (step_ != 1)
            return;
        if (x_.size() < 2)
            beep();
        else
            close();
        return;
    }
    if (nEvtID != EvtButtonDown)
        return;
    if (step_ == 2) {
        if (!isConfirm(nButton))
            basePoint(f, nButton, x, y, true);
        return;
    }
    if (isConfirm(nButton)) {
        if (step_ == 1 && x_.size() >= 2)
            close();
        return;
    }
    if (!takePoint(nButton, x, y))
        return;
    if (step_ == 0) {
        firstListPoint(x, y, kFillFurtherPoints);
        step_ = 1;
        return;
    }
    furtherListPoint(x, y, kFillFurtherPoints);
}

void clsCmdDrawHatchElm::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                  double& dY)
{
    // While two or more candidates are on offer, a restart event drops the whole input instead of
    // going back one stage, so it must be caught before the step methods see it.
    if (isRestart(nEvtID, cString) && mdlZshSelect::CandidateCount() >= 2) {
        f.Restart = true;
        return;
    }
    // The strip reports a changed option as a text event. The new prompt appears only if nothing
    // has been entered yet. The strip's property is then overwritten, so from here on mode_ holds
    // the choice.
    if (nEvtID == EvtText && cString == QStringLiteral("オプションボタン")) {
        readMode(step_ == 0);
        setStripMode(10);
        return;
    }
    // The running mode is fixed once the first input is taken, so an option changed later cannot
    // send a half-entered outline to another step method.
    if (step_ == 0)
        runMode_ = mode_;
    switch (runMode_) {
    case Figure: figureStep(f, nEvtID, cString, nButton, dX, dY); break;
    case Window: windowStep(f, nEvtID, cString, nButton, dX, dY); break;
    case PointList: listStep(f, nEvtID, cString, nButton, dX, dY); break;
    default: break;
    }
}

// Removes this command's temporary elements before the shared clean-up. The strip stays open on a
// restart and is closed just when the command really ends.
void clsCmdDrawHatchElm::EndCommand(bool bEnd)
{
    deleteTemporary(marker_);
    deleteTemporary(outline_);
    outlineX_.clear();
    outlineY_.clear();
    fillEndCommand(bEnd, firstPrompt(mode_), true);
    if (bEnd)
        bar_.close();
}
