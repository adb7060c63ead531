/*
 * Labels a picked part with its name at the end of a leader. step_ 0 selects the part and step_ 1
 * collects the leader's points. The name is read from the selection at the first leader click, so
 * the selection must last until then. x_ and y_ grow and shrink together with the command
 * manager's list of input points, and finish turns them into one text.
 */
#include "clsCmdDrawStrPartNam.h"

#include "mdlDrawCommands.h"

#include "bars/StripCombo.h"
#include "bars/frmDrawString.h"
#include "core/ICommandHost.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZshRubber.h"
#include "data/mdlZshSelect.h"
#include "data/mdlZshSnap.h"
#include "envdialogs/mdlDialogHost.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"

#include <QRadioButton>

namespace {
const QString kPart = QStringLiteral("名前を表示する部品を指定してください");
const QString kStart = QStringLiteral("引出開始位置を指定してください");
const QString kMore = QStringLiteral("引出線の構成点を指定してください(右ｸﾘｯｸ:指定終了)");

void focusInputBox()
{
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->FocusInputBox();
}
}  // namespace

clsCmdDrawStrPartNam::clsCmdDrawStrPartNam() : clsCmdText(QStringLiteral("部品引出し文字列"), kStart)
{
    // The base class is given the leader prompt, but this command starts by asking for the part.
    guidance(kPart);
}

bool clsCmdDrawStrPartNam::Execute(FrmDraw*)
{
    // No text dialog: the part gives the text.
    strip_ = new frmDrawString(mdlDialogHost::MainWindow());
    mdlDialogHost::DockDialog(strip_, 0);
    if (strip_->cmbStrArw)
        strip_->cmbStrArw->setVisible(true);
    for (int i = 0; i < 3; ++i)
        strip_->optPoint(i)->setVisible(true);
    return false;
}

QString clsCmdDrawStrPartNam::ShownName(const QString& partName)
{
    // The ending has four characters: "door.prt" becomes "door", and a bare ".PRT" becomes an
    // empty name, for which no ghost is built.
    if (partName.endsWith(QStringLiteral(".PRT"), Qt::CaseInsensitive))
        return partName.left(partName.size() - 4);
    return partName;
}

short clsCmdDrawStrPartNam::pointMode() const
{
    // The index decides when Dispatch ends the leader: 0 at the second point, 1 at the third, 2 on
    // confirmation or at the limit. Without a strip or a checked button, 0 holds.
    if (strip_)
        for (short i = 0; i < 3; ++i)
            if (strip_->optPoint(i)->isChecked())
                return i;
    return 0;
}

bool clsCmdDrawStrPartNam::PickPartAtPoint(double x, double y)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return false;
    PwDocument& d = pw->Doc();
    d.ClearElementMask();
    // The selection is toggled, not replaced: a hit that was already selected drops out, and a new
    // hit joins if it is of type 12. With 5 and 8 selected, a click hitting 8 and a part 9 leaves
    // 5 and 9.
    std::vector<int> kept = d.SelectedElements().numbers();
    d.ClearSelect();
    int count = 0;
    PwElements found;
    const bool ok = mdlZshSelect::SelectAtPoint({x, x}, {y, y}, count, found, pw, -1, 0, 0);
    if (ok) {
        picked_.clear();
        for (int i = 0; i < found.Count(); ++i) {
            const PwElement e = found.Item(i);
            // Every hit goes into picked_, whatever its type, as the list for the candidate
            // choice.
            picked_.push_back(e.ElmNo());
            const auto at = std::find(kept.begin(), kept.end(), e.ElmNo());
            if (at != kept.end())
                kept.erase(at);
            else if (e.Type() == 12)
                kept.push_back(e.ElmNo());
        }
    }
    // This also runs after a failed search, and then puts the earlier selection back unchanged.
    for (int no : kept)
        d.AddSelect(no);
    d.ClearElementMask();
    return ok;
}

bool clsCmdDrawStrPartNam::BuildTextGhost()
{
    // Until a name has been read there is nothing to show, and text_ keeps its old value.
    const QString shown = ShownName(name_);
    if (shown.isEmpty())
        return false;
    text_ = shown;
    return clsCmdText::BuildTextGhost();
}

void clsCmdDrawStrPartNam::ClearRun()
{
    x_.clear();
    y_.clear();
    name_.clear();
    px_ = py_ = 0;
}

void clsCmdDrawStrPartNam::EndCommand(bool bEnd)
{
    // The base class runs first so that the part prompt is the last one set for the new run.
    clsCmdText::EndCommand(bEnd);
    if (!bEnd) {
        guidance(kPart);
        if (strip_)
            strip_->AllEnabledTrue();
    }
}

void clsCmdDrawStrPartNam::showBand()
{
    // Points before the last are drawn as fixed corners and the last one carries the moving end.
    // With three points the calls are 1 and 2 with kind 0, then 3 with kind 8. The band's numbers
    // start at 1, the vectors at 0.
    const int n = int(x_.size());
    for (int i = 1; i < n; ++i)
        rubber(i, x_[size_t(i - 1)], y_[size_t(i - 1)], 0, false);
    if (n > 0)
        rubber(n, x_.back(), y_.back(), 8, true);
}

bool clsCmdDrawStrPartNam::addPoint(double x, double y)
{
    // A point closer than kClickSize to the last one is refused before either list changes, so a
    // double click doesn't add a leader segment of no length.
    if (!x_.empty() && dist(x_.back(), y_.back(), x, y) < kClickSize) {
        beep();
        return false;
    }
    // Recorded in both lists, because a step back removes one entry from each.
    mdlManageCommand::AddInputPoint(-1, x, y, 0, false, 0, 0, 0);
    x_.push_back(x);
    y_.push_back(y);
    showBand();
    guidance(kMore);
    redraw();
    return true;
}

void clsCmdDrawStrPartNam::finish(Flags& f)
{
    const Vd xs = x_, ys = y_;
    const int n = int(xs.size());
    const QString shown = ShownName(name_);
    // With a single point the text is placed without a leader, and the last argument is then
    // false.
    f.Result = PlaceWith([&](PwDocument& d) { return d.AddString(n, xs, ys, shown); }, n > 1);
    if (strip_)
        for (int i = 0; i < 3; ++i)
            mdlDrawCommands::AddComboHistory(strip_->imtString(i));
    f.Restart = true;
}

void clsCmdDrawStrPartNam::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton,
                                    double& dX, double& dY)
{
    PwDocument* d = doc();
    const bool answer = isCandidateAnswer(nEvtID, cString);
    if (nEvtID == EvtText && !answer) {
        if (isRestart(nEvtID, cString)) {
            // A step back depends on how far the run is: an open candidate choice restarts, two or
            // more points lose the last one, a single point is cleared with its band, and no point
            // at all restarts. In step 0 without a choice only the redraw happens.
            if (mdlZshSelect::CandidateCount() >= 2 || step_ == 0) {
                if (step_ != 0 || mdlZshSelect::CandidateCount() >= 2)
                    f.Restart = true;
            } else if (x_.size() >= 2) {
                x_.pop_back();
                y_.pop_back();
                mdlManageCommand::RemoveInputPoint();
                showBand();
                guidance(kStart);
            } else if (x_.size() == 1) {
                control()->ResetRubber();
                setAngleMode(false);
                mdlManageCommand::ClearInputPoints();
                x_.clear();
                y_.clear();
            } else {
                f.Restart = true;
            }
            redraw();
            return;
        }
        if (cString == QStringLiteral("__subDlgOK__") || cString == QStringLiteral("__subDlgUP__")) {
            if (x_.empty())
                return;
            if (BuildTextGhost()) {
                guidance(kStart);
                step_ = 1;
            } else {
                guidance(kPart);
                step_ = 0;
            }
            focusInputBox();
            redraw();
            return;
        }
        // Text events mean nothing before a part has been picked, as the text comes from it.
        if (step_ == 0 && x_.empty())
            return;
        TextEvent(f, nEvtID, cString);
        return;
    }
    if (nEvtID != EvtButtonDown && !answer)
        return;
    if (answer)
        nButton = ButtonTable::Get(1);
    const bool confirm = isConfirm(nButton);
    if (step_ == 0) {
        if (confirm)
            return;
        if (!answer) {
            px_ = dX, py_ = dY;
            if (!PickPartAtPoint(px_, py_))
                d->ClearSelect();
            if (d->SelectedElements().Count() > 0) {
                short cycling = 1;
                mdlZshSelect::SelectCandidate(0, px_, py_, int(picked_.size()), picked_, cycling, control());
                // step_ stays 0 while the choice is open. The answer then skips the picking and
                // goes straight on to the leader.
                if (mdlZshSelect::CandidateCount() >= 2)
                    return;
            }
        }
        if (d->SelectedElements().Count() > 0 || answer) {
            step_ = 1;
            BuildTextGhost();
            guidance(kStart);
            keyInput(true);
        }
        return;
    }
    if (isPick(nButton) && !answer) {
        // If nothing is found to snap to, the click counts where it was made.
        double sx = dX, sy = dY;
        if (mdlZshSnap::SnapPoint(sx, sy, true, control()))
            dX = sx, dY = sy;
    }
    // Before the first leader point the selected part is asked for its name. If the first selected
    // element is not of type 12, the click is dropped. Of the values read, only the name is used.
    if (x_.empty()) {
        const PwElements sel = d->SelectedElements();
        if (sel.Count() == 0 || sel.Item(0).Type() != 12)
            return;
        QString name;
        int pos = 0, count = 0;
        Vd xs, ys;
        double angle = 0, scale = 1;
        bool mirror = false;
        sel.Item(0).GetPartData(name, pos, count, xs, ys, angle, scale, mirror);
        name_ = name;
        BuildTextGhost();
    }
    const int n = int(x_.size());
    const short mode = pointMode();
    // n counts the points before this click, so n == 1 means the click brings the second point and
    // n == 2 the third.
    if ((mode == 0 && n == 1) || (mode == 1 && n == 2)) {
        mdlManageCommand::AddInputPoint(0, dX, dY, 0, false, 0, 0, 0);
        x_.push_back(dX);
        y_.push_back(dY);
        finish(f);
        mdlZshRubber::SetRubberBand(control(), 1, dX, dY, 0, true);
        return;
    }
    // Once 100 points are in, the next click ends the leader and is not added itself. A
    // confirmation needs at least one point, otherwise it beeps.
    if (n >= kMaxPoints || confirm) {
        if (n >= 1)
            finish(f);
        else
            beep();
        return;
    }
    addPoint(dX, dY);
}
