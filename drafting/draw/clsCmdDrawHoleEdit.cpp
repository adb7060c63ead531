/*
 * Cuts holes into one existing hatching or paint; paint_ selects which of the two the same steps
 * work on. Step 0 picks the target, step 1 begins the hole in the running mode, and the later
 * steps complete it from figures, a window or a point list. One of the three CutHole methods then
 * sends the outline to the document, and cutDone takes over the element number that comes back.
 * target_ is thus the state that ties the steps together, and it can change with a cut. After
 * cutting, the command restarts.
 */
#include "clsCmdDrawHoleEdit.h"

#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshSelect.h"
#include "mdlFillPick.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemSettings.h"
#include "sys/MessageService.h"

#include <QRadioButton>

namespace {
const QString kHoleFigure = QStringLiteral("中抜き図形を選択してください");
const QString kFirstCorner = QStringLiteral("中抜き領域の始点を指定してください");
const QString kSecondCorner = QStringLiteral("中抜き領域の終点を指定してください");
const clsCmdDraw::Vi kHoleKinds = {2, 3, 4, 5, 6, 7};
constexpr int kHatching = 15, kPaint = 17, kTargetColour = 28;
}  // namespace

clsCmdDrawHoleEdit::clsCmdDrawHoleEdit(bool paint)
    : clsCmdDrawFill(paint ? QStringLiteral("中抜き(ﾍﾟｲﾝﾄ)") : QStringLiteral("中抜き(ﾊｯﾁﾝｸﾞ)"), false), paint_(paint)
{
    if (!paint_)
        keyInput(false);
}

bool clsCmdDrawHoleEdit::Execute(FrmDraw*)
{
    bar_.open();
    readMode(true);
    if (mode_ == PointList) {
        x_.clear();
        y_.clear();
    }
    return false;
}

short clsCmdDrawHoleEdit::stripMode() const { return bar_ ? bar_->gnHatchTipe : 0; }
void clsCmdDrawHoleEdit::setStripMode(short mode)
{
    if (bar_)
        bar_->gnHatchTipe = mode;
}
QRadioButton* const* clsCmdDrawHoleEdit::optionButtons() const { return bar_ ? bar_->opt1 : nullptr; }

// The mode is ignored because the first step picks the target whichever way the hole will be
// drawn; holePrompt supplies the texts that depend on the mode.
QString clsCmdDrawHoleEdit::firstPrompt(short) const
{
    return paint_ ? QStringLiteral("ペイント図形を選択してください") : QStringLiteral("ハッチング図形を選択してください");
}

QString clsCmdDrawHoleEdit::branchPrompt() const
{
    return paint_ ? mdlZshSelect::CandidateGuidance : mdlZshSelect::CandidateGuidance.trimmed();
}

QString clsCmdDrawHoleEdit::holePrompt(short mode) const
{
    switch (mode) {
    case Figure: return kHoleFigure;
    case Window: return kFirstCorner;
    case PointList: return kFillFirstPoint;
    default: return QString();
    }
}

void clsCmdDrawHoleEdit::failed(Flags& f)
{
    psys::MessageBox(QStringLiteral("要素中抜きに失敗しました。"), QStringLiteral("要素中抜き 不正"),
                     psys::MB_OK | psys::MB_ICONEXCLAMATION);
    f.Restart = true;
}

// step_ decides what can be hit: in step 0 just the target's own type, afterwards the kinds that
// can form a hole. step_ must therefore be up to date before this is called.
bool clsCmdDrawHoleEdit::SelectHoleElements(bool keep, const Vd& xs, const Vd& ys)
{
    const Vi kinds = step_ == 0 ? Vi{paint_ ? kPaint : kHatching} : kHoleKinds;
    return mdlFillPick::SelectFigureElements(control(), keep, xs, ys, kinds, picked_, true);
}

// A hatching target stays in the selection while the hole is chosen, so it is added again after
// picks that may have rebuilt the selection. A paint target is marked by colour instead and is
// left out.
void clsCmdDrawHoleEdit::reselectTarget()
{
    if (!paint_ && target_ > 0)
        doc()->AddSelect(target_);
}

// Finds the element to cut. When several lie under the click, cycling is set and step 0 remains;
// the user's choice then comes back as an answer and is read through AcceptedElement.
void clsCmdDrawHoleEdit::pickTarget(double x, double y, bool answer)
{
    PwDocument* d = doc();
    int chosen = 0;
    if (answer) {
        chosen = mdlZshSelect::AcceptedElement();
    } else {
        if (!SelectHoleElements(true, {x, x}, {y, y}))
            d->ClearSelect();
        if (d->SelectedElements().Count() == 0)
            return;
        short cycling = -1;
        chosen = mdlZshSelect::SelectCandidate(0, x, y, int(picked_.size()), picked_, cycling, control());
        if (cycling)
            return;
    }
    if (chosen <= 0)
        return;
    target_ = chosen;
    guidance(holePrompt(runMode_));
    step_ = 1;
    // Window corners and list points may also be typed, so key input is opened for those two
    // modes.
    if (runMode_ != Figure)
        keyInput(true);
    // The paint leaves the selection and is shown in the target colour; CutHoleByFigures and
    // EndCommand display it again with -1 arguments instead of that colour.
    if (paint_) {
        d->ClearSelect();
        control()->DispElement(target_, kTargetColour, -1, -1);
        mdlFillPick::ReorderHiddenPipeElements(control());
        redraw();
    }
}

int clsCmdDrawHoleEdit::cutPoints(const Vd& x, const Vd& y)
{
    PwDocument* d = doc();
    return paint_ ? d->EditPaintPoly(target_, int(x.size()), x, y) : d->EditHatchPoly(target_, int(x.size()), x, y);
}

int clsCmdDrawHoleEdit::cutElements(const Vi& elements)
{
    PwDocument* d = doc();
    return paint_ ? d->EditPaintElm(target_, int(elements.size()), elements)
                  : d->EditHatchElm(target_, int(elements.size()), elements);
}

// The hatching keeps its pattern record through every cut.
void clsCmdDrawHoleEdit::cutDone(int result, const QString& name, double angle, double scale)
{
    if (paint_) {
        if (result != 0)
            target_ = result;
        return;
    }
    target_ = result;
    if (result != 0)
        mdlZsh2::WriteHatchUserArea(result, name, angle, scale, doc());
}

void clsCmdDrawHoleEdit::CutHoleByList()
{
    if (x_.size() < 2)
        return;
    QString name;
    double angle = 0, scale = 0;
    // The record has to be read before the cut, because cutDone moves target_ to the number the
    // cut returns and writes the values there.
    if (!paint_)
        mdlZsh2::ReadHatchUserArea(target_, name, angle, scale, doc());
    cutDone(cutPoints(x_, y_), name, angle, scale);
}

void clsCmdDrawHoleEdit::CutHoleByWindow()
{
    QString name;
    double angle = 0, scale = 0;
    if (!paint_)
        mdlZsh2::ReadHatchUserArea(target_, name, angle, scale, doc());
    // The rectangle is passed as five points, the first repeated to close it.
    cutDone(cutPoints({x1_, x2_, x2_, x1_, x1_}, {y1_, y1_, y2_, y2_, y1_}), name, angle, scale);
}

void clsCmdDrawHoleEdit::CutHoleByFigures()
{
    PwDocument* d = doc();
    // The target must leave the selection before numbers() is read, or it would be taken for one
    // of its own holes.
    d->RemoveSelect(target_);
    if (paint_)
        control()->DispElement(target_, -1, -1, -1);
    const Vi holes = d->SelectedElements().numbers();
    // Without a chain each selected figure is a hole of its own. The record is read again in every
    // pass because target_ may have moved: with target 40 and figures 7 and 9, cutting 7 may
    // return 41, and 9 is then cut from 41.
    if (chain_.empty()) {
        for (int e : holes) {
            QString name;
            double angle = 0, scale = 0;
            if (!paint_)
                mdlZsh2::ReadHatchUserArea(target_, name, angle, scale, d);
            cutDone(cutElements(Vi{e}), name, angle, scale);
        }
    } else {
        // The elements of a chain form one outline together, so they go into a single cut.
        QString name;
        double angle = 0, scale = 0;
        if (!paint_)
            mdlZsh2::ReadHatchUserArea(target_, name, angle, scale, d);
        cutDone(cutElements(chain_), name, angle, scale);
    }
}

void clsCmdDrawHoleEdit::figureStep(Flags& f, short nEvtID, const QString& cString, short nButton, double x, double y)
{
    PwDocument* d = doc();
    const bool answer = isCandidateAnswer(nEvtID, cString);
    if (isRestart(nEvtID, cString)) {
        // Up to step 1 no hole has been started, so the command restarts. Later the event discards
        // just the hole, and the user is back at step 1 with the same target.
        if (step_ <= 1) {
            f.Restart = true;
            return;
        }
        forgetBranch();
        chain_.clear();
        d->ClearSelect();
        d->AddSelect(target_);
        enableOptions(true);
        guidance(kHoleFigure);
        step_ = 1;
        return;
    }
    // An answer after step 0 concerns the hole, not the target. With AddSel at 1 it opens the add
    // and remove step; otherwise it is passed on as table entry 3 in step 2, where the confirm
    // branch accepts an answer without counting the selection and cuts.
    if (answer && step_ >= 1) {
        if (mdlSystemSettings::Values().AddSel == 1) {
            reselectTarget();
            guidance(kFillAddRemove);
            step_ = 2;
            return;
        }
        step_ = 2;
        nButton = ButtonTable::Get(3);
    } else if (nEvtID != EvtButtonDown && !answer) {
        return;
    }
    switch (step_) {
    case 0:
        if (!answer && isConfirm(nButton))
            return;
        pickTarget(x, y, answer);
        return;
    case 1: {
        pickX_ = x;
        pickY_ = y;
        if (!SelectHoleElements(false, {x, x}, {y, y}))
            return;
        if (!picked_.empty()) {
            short cycling = -1;
            const int chosen = mdlZshSelect::SelectCandidate(0, x, y, int(picked_.size()), picked_, cycling, control());
            // Several candidates lie under the click; step 1 waits for the answer, and the options
            // stay enabled until a figure is settled.
            if (cycling)
                return;
            enableOptions(false);
            const int type = chosen > 0 ? d->ElementByNo(chosen).Type() : 0;
            // These two types are followed through their neighbours to a closed boundary. The
            // other kinds are outlines by themselves and continue below as plain selected figures.
            if (type == 2 || type == 4) {
                const Outline o = TraceBoundaryChain(false, chosen);
                reselectTarget();
                if (o == Outline::Open) {
                    failed(f);
                } else if (o == Outline::Closed) {
                    CutHoleByFigures();
                    f.Restart = true;
                } else {
                    // The trace met a choice, so step 3 lets the user decide how it goes on.
                    guidance(branchPrompt());
                    step_ = 3;
                }
                return;
            }
        }
        reselectTarget();
        // Nothing usable was hit: a hatching is then alone in the selection, while for a paint,
        // which is not kept selected, the selection is empty.
        if (d->SelectedElements().numbers() == Vi{target_} || d->SelectedElements().Count() == 0)
            return;
        if (mdlSystemSettings::Values().AddSel == 1) {
            rubber(0, x, y, 0);
            guidance(kFillAddRemove);
            keep_ = true;
            step_ = 2;
        } else {
            CutHoleByFigures();
            f.Restart = true;
        }
        return;
    }
    case 2:
        if (isConfirm(nButton)) {
            if (answer || d->SelectedElements().Count() > 0) {
                CutHoleByFigures();
                f.Restart = true;
            }
            return;
        }
        if (SelectHoleElements(keep_, {x, x}, {y, y}) && !picked_.empty()) {
            short cycling = -1;
            mdlZshSelect::SelectCandidate(keep_ ? 1 : 0, x, y, int(picked_.size()), picked_, cycling, control());
            if (cycling)
                return;
        }
        reselectTarget();
        // keep_ is passed to the next pick and depends on whether anything is still selected.
        keep_ = d->SelectedElements().Count() > 0;
        return;
    case 3: {
        const Outline o = branchClick(isConfirm(nButton));
        // The target is put back before the result is examined, so it is selected again even if
        // the branch stays undecided and step 3 continues.
        reselectTarget();
        if (o == Outline::Closed) {
            CutHoleByFigures();
            f.Restart = true;
        } else if (o == Outline::Open) {
            failed(f);
        }
        return;
    }
    default: return;
    }
}

void clsCmdDrawHoleEdit::windowStep(Flags& f, short nEvtID, const QString& cString, short nButton, double& x,
                                    double& y)
{
    if (isRestart(nEvtID, cString)) {
        if (step_ <= 1) {
            f.Restart = true;
            return;
        }
        // From the second corner the user returns to the first; the target stays chosen and the
        // mode may be changed again.
        rubber(1, x, y, 0);
        enableOptions(true);
        step_ = 1;
        guidance(kFirstCorner);
        return;
    }
    // A typed value is given table entry 1 and so takes the same path as a click. Events that are
    // neither a value, a click nor a candidate answer are dropped.
    const bool answer = isCandidateAnswer(nEvtID, cString);
    if (nEvtID == EvtValue && !answer)
        nButton = ButtonTable::Get(1);
    else if (nEvtID != EvtButtonDown && !answer)
        return;
    if (step_ == 0) {
        if (answer || !isConfirm(nButton))
            pickTarget(x, y, answer);
        return;
    }
    if (isConfirm(nButton) || !takePoint(nButton, x, y))
        return;
    if (step_ == 1) {
        x1_ = x;
        y1_ = y;
        rubber(1, x, y, 7);
        guidance(kSecondCorner);
        enableOptions(false);
        step_ = 2;
        return;
    }
    // A corner too near the first is refused and step 2 goes on waiting, so no cut is tried with
    // such a small window.
    if (dist(x1_, y1_, x, y) < kClickSize) {
        beep();
        return;
    }
    x2_ = x;
    y2_ = y;
    CutHoleByWindow();
    rubber(1, x, y, 0);
    f.Restart = true;
}

void clsCmdDrawHoleEdit::listStep(Flags& f, short nEvtID, const QString& cString, short nButton, double& x, double& y)
{
    psys::HourglassCursor hourglass;
    if (isRestart(nEvtID, cString)) {
        if (step_ <= 1) {
            f.Restart = true;
            return;
        }
        // With two or more points one is taken off. A single remaining point empties the list,
        // including the registered input points, and leads back to step 1 with the target kept:
        // three points need two steps back to reach one, and a third to start afresh.
        if (x_.size() >= 2) {
            listBackStep(kFillFurtherPoints);
            return;
        }
        setAngleMode(false);
        mdlManageCommand::ClearInputPoints();
        rubber(1, x, y, 0);
        enableOptions(true);
        x_.clear();
        y_.clear();
        step_ = 1;
        guidance(kFillFirstPoint);
        return;
    }
    const bool answer = isCandidateAnswer(nEvtID, cString);
    // Enter and the confirm button both finish the list. With fewer than two points the event is
    // swallowed and the list stays open.
    const bool close = (nEvtID == EvtButtonDown && isConfirm(nButton)) || isEnter(nEvtID, cString);
    if (step_ == 2 && close) {
        if (x_.size() >= 2) {
            CutHoleByList();
            f.Restart = true;
        }
        return;
    }
    if (nEvtID == EvtValue && !answer)
        nButton = ButtonTable::Get(1);
    else if (nEvtID != EvtButtonDown && !answer)
        return;
    if (step_ == 0) {
        if (answer || !isConfirm(nButton))
            pickTarget(x, y, answer);
        return;
    }
    if (isConfirm(nButton) || !takePoint(nButton, x, y))
        return;
    if (step_ == 1) {
        firstListPoint(x, y, kFillFurtherPoints);
        step_ = 2;
        return;
    }
    furtherListPoint(x, y, kFillFurtherPoints);
}

void clsCmdDrawHoleEdit::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                  double& dY)
{
    // As long as two or more candidates are offered, a restart event abandons everything, target
    // included, before a step method could treat it as one stage back.
    if (isRestart(nEvtID, cString) && mdlZshSelect::CandidateCount() >= 2) {
        f.Restart = true;
        return;
    }
    if (nEvtID == EvtText && cString == QStringLiteral("オプションボタン")) {
        readMode(false);
        // Before the target is chosen the prompt is the same for all modes. Afterwards it must
        // follow the new mode, and key input is switched on for the window and the point list and
        // off for figures.
        if (step_ == 0) {
            guidance(firstPrompt(mode_));
        } else if (mode_ >= 0 && mode_ <= 2) {
            guidance(holePrompt(mode_));
            keyInput(mode_ != Figure);
            if (mode_ != Figure)
                mdlZsh2::FocusInputBox();
        }
        setStripMode(10);
        return;
    }
    // The mode may still change after the target has been picked, since the hole itself begins
    // with step 1. From step 2 on it is fixed, so corners, points or figures already entered stay
    // with their own step method.
    if (step_ < 2)
        runMode_ = mode_;
    switch (runMode_) {
    case Figure: figureStep(f, nEvtID, cString, nButton, dX, dY); break;
    case Window: windowStep(f, nEvtID, cString, nButton, dX, dY); break;
    case PointList: listStep(f, nEvtID, cString, nButton, dX, dY); break;
    default: break;
    }
}

void clsCmdDrawHoleEdit::EndCommand(bool bEnd)
{
    ::Plotweaver* pw = control();
    // Takes the target colour off the paint and changes its place in the drawing order. The
    // deletion test matters because target_ may name an element that is no longer there.
    if (paint_ && target_ > 0 && pw && !pw->Doc().IsDeleted(target_)) {
        pw->DispElement(target_, -1, -1, -1);
        pw->Doc().ElementByNo(target_).MoveZOrder(2);
    }
    fillEndCommand(bEnd, firstPrompt(mode_), false);
    // Cleared after the block above, which still needs the number, and before the next run, which
    // must pick a target of its own.
    target_ = 0;
    if (paint_)
        mdlFillPick::ReorderHiddenPipeElements(pw);
    if (bEnd)
        bar_.close();
}
