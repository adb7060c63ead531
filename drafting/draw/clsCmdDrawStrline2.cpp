/*
 * Builds an underlined leader text from a start, an elbow and a side. The number of points in x_
 * and y_ serves as the state: with two points in, cursor moves choose the side and the third click
 * places the text. side_ is the base point for both ghost and text, and left_ says whether it is
 * the left side, so the two must change together. The strip is forced to horizontal writing at
 * angle 0 while the command runs, and the user's values are put back at its end.
 */
#include "clsCmdDrawStrline2.h"

#include "mdlDrawCommands.h"

#include "bars/StripCombo.h"
#include "bars/frmDrawString.h"
#include "bars/frmMakeText.h"
#include "core/ICommandHost.h"
#include "core/TextSettingsRecord.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZshRubber.h"
#include "data/mdlZshSnap.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QString kStart = QStringLiteral("引出開始位置を指定してください");
const QString kElbow = QStringLiteral("引出線の構成点を指定してください");
const QString kSide = QStringLiteral("文字列の方向を指定してください");
constexpr short kUnderlineFrame = 8;
}  // namespace

clsCmdDrawStrline2::clsCmdDrawStrline2() : clsCmdText(QStringLiteral("(下線付き)引出文字列作成"), kStart) {}

void clsCmdDrawStrline2::PrepareStrip(frmDrawString& strip)
{
    if (strip.fraPos)
        strip.fraPos->setEnabled(false);
    for (int i = 0; i < 9; ++i)
        strip.optString(i)->setEnabled(false);
    // The user's values are read before they are overwritten, because EndCommand writes them back.
    keptVertical_ = strip.ckString(2)->isChecked();
    strip.ckString(2)->setChecked(false);
    strip.ckString(2)->setEnabled(false);
    keptAngle_ = strip.imtString(2)->currentText();
    strip.imtString(2)->setEditText(QStringLiteral("0"));
    strip.imtString(2)->setEnabled(false);
    if (strip.cmdRef)
        strip.cmdRef->setEnabled(false);
    if (strip.lblAngle)
        strip.lblAngle->setEnabled(false);
    if (strip.cmbStrArw)
        strip.cmbStrArw->setVisible(true);
    // Storing comes after the changes, so the text settings take over horizontal writing and angle
    // 0.
    strip.StoreTextStripValues();
}

bool clsCmdDrawStrline2::BuildTextGhost()
{
    // The ghost stands on the side the text will take.
    auto& ts = mdlCommandDefaults::TextSettings();
    // The base class takes the base point from the settings, so side_ is lent to them for this one
    // call. The old value goes back whether or not a ghost was made.
    const short kept = ts.BasePoint;
    ts.BasePoint = side_;
    const bool ok = clsCmdText::BuildTextGhost();
    ts.BasePoint = kept;
    if (ok && control() && ghost_ > 0) {
        dragAngle_ = 0;
        control()->ResetDrag();
        control()->SetDrag(1, Vi{ghost_}, handleX_, handleY_, 0, 1.0, false);
    }
    return ok;
}

void clsCmdDrawStrline2::ClearRun()
{
    x_.clear();
    y_.clear();
    // 0 and false belong together: the text starts out to the right of the elbow.
    side_ = 0;
    left_ = false;
}

void clsCmdDrawStrline2::EndCommand(bool bEnd)
{
    // Only the real end restores the strip; a restart needs it horizontal still. It happens before
    // the base class ends the command, while strip_ is in use.
    if (bEnd && strip_) {
        // The user's own vertical writing and angle stay in the text settings.
        strip_->ckString(2)->setChecked(keptVertical_);
        strip_->imtString(2)->setEditText(keptAngle_);
        strip_->StoreTextStripValues();
    }
    clsCmdText::EndCommand(bEnd);
}

void clsCmdDrawStrline2::showBand()
{
    const int n = int(x_.size());
    for (int i = 1; i < n; ++i)
        rubber(i, x_[size_t(i - 1)], y_[size_t(i - 1)], 0, false);
    if (n > 0)
        rubber(n, x_.back(), y_.back(), 8, true);
}

void clsCmdDrawStrline2::finish(Flags& f)
{
    const Vd xs = x_, ys = y_;
    const int n = int(xs.size());
    const short side = side_;
    f.Result = PlaceWith(
        [&](PwDocument& d) {
            // Frame and base point are set on the document for this text, so the strip's own
            // choices don't decide them.
            d.TextFrameType(kUnderlineFrame);
            d.TextPosition(side);
            return d.AddString(n, xs, ys, text_);
        },
        true);
    if (strip_)
        for (int i = 0; i < 3; ++i)
            mdlDrawCommands::AddComboHistory(strip_->imtString(i));
    // Continuous mode drops the points but leaves step_ alone, so the next click starts a new
    // leader with the same text. side_ and left_ carry over and still agree.
    if (continuous()) {
        if (dialog_)
            dialog_->hide();
        mdlManageCommand::AddInputPoint(0, 0, 0, 0, false, 0, 0, 0);
        mdlZshRubber::SetRubberBand(control(), 0, 0, 0, 0, true);
        x_.clear();
        y_.clear();
        setAngleMode(false);
        guidance(kStart);
        return;
    }
    if (dialog_)
        dialog_->show();
    f.Restart = true;
}

void clsCmdDrawStrline2::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                  double& dY)
{
    ::Plotweaver* pw = control();
    if (nEvtID == EvtMove) {
        // The ghost is rebuilt only when the cursor crosses the elbow. With the elbow at x = 100,
        // a move to 90 sets side_ to 2, a further move to 80 does nothing, and 110 brings it back
        // to 0. At exactly 100 the side stays. side_ is set first because BuildTextGhost reads it.
        if (x_.size() == 2) {
            if (dX > x_[1] && left_) {
                side_ = 0;
                BuildTextGhost();
                left_ = false;
            } else if (dX < x_[1] && !left_) {
                side_ = 2;
                BuildTextGhost();
                left_ = true;
            }
        }
        return;
    }
    if (nEvtID == EvtButtonDown) {
        if (step_ == 0) {
            if (isConfirm(nButton))
                f.Restart = true;
            else
                beep();
            return;
        }
        const int n = int(x_.size());
        // Confirming without points restarts, with one point does nothing, and with two ends the
        // leader at the elbow on the side shown by the ghost.
        if (isConfirm(nButton)) {
            if (n == 0)
                f.Restart = true;
            else if (n == 2)
                finish(f);
            return;
        }
        if (isPick(nButton)) {
            double sx = dX, sy = dY;
            if (mdlZshSnap::SnapPoint(sx, sy, true, pw))
                dX = sx, dY = sy;
        }
        // Compared after snapping, since two separate clicks can snap to the same point.
        if (n > 0 && dist(x_.back(), y_.back(), dX, dY) < kClickSize) {
            beep();
            return;
        }
        mdlManageCommand::AddInputPoint(-1, dX, dY, 0, false, 0, 0, 0);
        x_.push_back(dX);
        y_.push_back(dY);
        showBand();
        if (x_.size() == 1) {
            guidance(kElbow);
        } else if (x_.size() == 2) {
            double bx = 0, by = 0;
            // The angle base and step in force are saved for a step back. From the elbow the base
            // is 0 and the step 180, which holds the third point to the horizontal.
            pw->GetAngleInfo(bx, by, savedBase_, savedStep_);
            pw->SetAngleInfo(dX, dY, 0, 180);
            setAngleMode(true);
            guidance(kSide);
        } else {
            finish(f);
        }
        redraw();
        return;
    }
    if (nEvtID != EvtText)
        return;
    if (isRestart(nEvtID, cString)) {
        if (x_.size() == 1) {
            f.Restart = true;
        } else if (x_.size() == 2) {
            // Undoes the elbow: the point leaves both lists, the band starts from the first point
            // again and the saved angle base and step return.
            x_.pop_back();
            y_.pop_back();
            mdlManageCommand::RemoveInputPoint();
            mdlZshRubber::SetRubberBand(pw, 1, x_[0], y_[0], 8, true);
            pw->SetAngleInfo(x_[0], y_[0], savedBase_, savedStep_);
            setAngleMode(true);
            guidance(kStart);
        } else if (step_ == 0) {
            f.Restart = true;
        }
        redraw();
        return;
    }
    if (cString == QStringLiteral("_key_code_pchange"))
        return;
    TextEvent(f, nEvtID, cString);
}
