/*
 * Places the text with a leader line through clicked points. The strip's three point buttons
 * choose how the leader ends: on the second point, on the third, or freely by a confirm click.
 * Points gather in x_ and y_, showBand keeps the band on the newest one, and finish or the Enter
 * branch passes the chain with text_ to AddString. A restart event takes back one point at a time.
 */
#include "clsCmdDrawStrLine3.h"

#include "mdlDrawCommands.h"

#include "bars/StripCombo.h"
#include "bars/frmDrawString.h"
#include "bars/frmMakeText.h"
#include "core/ICommandHost.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZshSnap.h"
#include "plotweaver/PwDocument.h"

#include <QRadioButton>

namespace {
const QString kNextLeader = QStringLiteral("引出開始位置を指定してください");
const QString kMorePoints = QStringLiteral("引出線の構成点を指定してください(右ｸﾘｯｸ:指定終了)");

void focusInputBox()
{
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->FocusInputBox();
}
}  // namespace

clsCmdDrawStrLine3::clsCmdDrawStrLine3() : clsCmdText(QStringLiteral("引出文字列作成"), kNextLeader) {}

void clsCmdDrawStrLine3::PrepareStrip(frmDrawString& strip)
{
    for (int i = 0; i < 3; ++i)
        strip.optPoint(i)->setVisible(true);
    if (strip.cmbStrArw)
        strip.cmbStrArw->setVisible(true);
}

// Falls back to 0, the two-point leader, without a strip or a checked button.
short clsCmdDrawStrLine3::pointMode() const
{
    if (strip_)
        for (short i = 0; i < 3; ++i)
            if (strip_->optPoint(i)->isChecked())
                return i;
    return 0;
}

void clsCmdDrawStrLine3::showBand()
{
    const int n = int(x_.size());
    // Bands before the last are set to kind 0 and the newest point gets kind 8: with three points,
    // bands 1 and 2 get 0 and band 3 gets 8.
    for (int i = 1; i < n; ++i)
        rubber(i, x_[size_t(i - 1)], y_[size_t(i - 1)], 0, false);
    if (n > 0)
        rubber(n, x_.back(), y_.back(), 8, true);
}

bool clsCmdDrawStrLine3::addPoint(double x, double y)
{
    if (!x_.empty() && dist(x_.back(), y_.back(), x, y) < kClickSize) {
        beep();
        return false;
    }
    mdlManageCommand::AddInputPoint(-1, x, y, 0, false, 0, 0, 0);
    x_.push_back(x);
    y_.push_back(y);
    showBand();
    guidance(kMorePoints);
    redraw();
    focusInputBox();
    return true;
}

void clsCmdDrawStrLine3::finish(Flags& f)
{
    const Vd xs = x_, ys = y_;
    const int n = int(xs.size());
    f.Result = PlaceWith([&](PwDocument& d) { return d.AddString(n, xs, ys, text_); }, n > 1);
    // Continuous mode goes on to the next leader without asking for a restart, and the dialog
    // stays out of the way.
    if (continuous()) {
        if (dialog_)
            dialog_->hide();
        ClearRun();
        rubber(0, 0, 0, 0, true);
        guidance(kNextLeader);
        return;
    }
    if (dialog_)
        dialog_->show();
    f.Restart = true;
}

void clsCmdDrawStrLine3::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                  double& dY)
{
    if (nEvtID == EvtButtonDown) {
        if (step_ == 0) {
            if (!isConfirm(nButton))
                beep();
            return;
        }
        // A point that cannot be snapped is taken as it came.
        if (isPick(nButton)) {
            double sx = dX, sy = dY;
            if (mdlZshSnap::SnapPoint(sx, sy, true, control())) {
                dX = sx;
                dY = sy;
            }
        }
        const int n = int(x_.size());
        const short mode = pointMode();
        if (mode == 2) {
            // At kMaxPoints any button ends the chain, and the point clicked then is not added. A
            // confirm with no point restarts; with one point it does nothing.
            if (n >= kMaxPoints || isConfirm(nButton)) {
                if (n == 0)
                    f.Restart = true;
                else if (n >= 2)
                    finish(f);
                return;
            }
            addPoint(dX, dY);
            return;
        }
        if (isConfirm(nButton)) {
            if (n == 0)
                f.Restart = true;
            return;
        }
        // last is the number of points held before the closing click: 1 in mode 0, 2 in mode 1.
        // The test below is >=, so a leader that already has two points when the strip is switched
        // to mode 0 still closes on the next click.
        const int last = mode == 0 ? 1 : 2;
        if (n >= last || n >= kMaxPoints) {
            mdlManageCommand::AddInputPoint(0, dX, dY, 0, false, 0, 0, 0);
            x_.push_back(dX);
            y_.push_back(dY);
            showBand();
            finish(f);
            return;
        }
        addPoint(dX, dY);
        return;
    }
    if (nEvtID != EvtText)
        return;
    if (isRestart(nEvtID, cString)) {
        const int n = int(x_.size());
        if (n == 0) {
            f.Restart = true;
        } else if (n == 1) {
            rubber(1, x_[0], y_[0], 0, true);
            ClearRun();
            // Clicks are refused in step 0, so step 1 is set again after ClearRun.
            step_ = 1;
            setAngleMode(false);
            mdlManageCommand::ClearInputPoints();
            guidance(kNextLeader);
            keyInput(true);
            focusInputBox();
        } else {
            x_.pop_back();
            y_.pop_back();
            mdlManageCommand::RemoveInputPoint();
            showBand();
            focusInputBox();
            guidance(kMorePoints);
        }
        redraw();
        return;
    }
    if (isEnter(nEvtID, cString)) {
        // Enter needs at least one point; a single point passes n > 1 as false. Unlike finish,
        // this branch restarts in continuous mode as well.
        if (x_.empty())
            return;
        const Vd xs = x_, ys = y_;
        const int n = int(xs.size());
        f.Result = PlaceWith([&](PwDocument& d) { return d.AddString(n, xs, ys, text_); }, n > 1);
        if (strip_)
            for (int i = 0; i < 3; ++i)
                mdlDrawCommands::AddComboHistory(strip_->imtString(i));
        if (dialog_)
            dialog_->show();
        f.Restart = true;
        return;
    }
    TextEvent(f, nEvtID, cString);
}

void clsCmdDrawStrLine3::EndCommand(bool bEnd)
{
    // The strip lives on into the next run, so its controls are enabled again; at the final end
    // this is skipped.
    if (!bEnd && strip_)
        strip_->AllEnabledTrue();
    clsCmdText::EndCommand(bEnd);
}
