/*
 * Places a text spread between the left and right sides of a box given by two corner clicks.
 * PrepareBoxText first takes the text from the dialog and puts the text settings on the document;
 * the clicks then lead from step 1 (first corner) through step 2 (second corner) to AddBoxText. In
 * continuous mode the command goes straight back to step 1 for another box, otherwise the dialog
 * is shown again and the command restarts. Text events not handled here go on to the inherited
 * TextEvent.
 */
#include "clsCmdDrawStrInBox.h"

#include "mdlDrawCommands.h"

#include "bars/StripCombo.h"
#include "bars/frmDrawString.h"
#include "bars/frmMakeText.h"
#include "core/TextSettingsRecord.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZshRubber.h"
#include "data/mdlZshSnap.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {
const QString kFirst = QStringLiteral("文字配置枠始点を指定してください");
const QString kSecond = QStringLiteral("文字配置枠終点を指定してください");
constexpr double kLeastBox = 0.1;
}  // namespace

clsCmdDrawStrInBox::clsCmdDrawStrInBox() : clsCmdText(QStringLiteral("枠内文字列作成"), kFirst) {}

void clsCmdDrawStrInBox::PrepareStrip(frmDrawString& strip)
{
    strip.imtString(1)->setEnabled(false);
    strip.imtString(2)->setEnabled(false);
    if (strip.lblAngle)
        strip.lblAngle->setEnabled(false);
    if (strip.cmdRef)
        strip.cmdRef->setEnabled(false);
    strip.ckString(2)->setEnabled(false);
    if (strip.fraPos)
        strip.fraPos->setEnabled(false);
    for (int i = 0; i < 9; ++i)
        strip.optString(i)->setEnabled(false);
    if (strip.cmbStrFrame)
        strip.cmbStrFrame->setVisible(true);
}

bool clsCmdDrawStrInBox::PrepareBoxText()
{
    if (::Plotweaver* pw = control())
        pw->ResetDrag();
    // An empty entry returns false and leaves the earlier text_ untouched; blanks alone count as
    // text.
    const QString typed = dialog_ ? dialog_->txtString->toPlainText() : QString();
    if (!typed.isEmpty())
        text_ = typed;
    if (typed.isEmpty())
        return false;
    PwDocument* d = doc();
    if (!d)
        return false;
    const auto& t = mdlCommandDefaults::TextSettings();
    // An exception skips the rest of the settings, but those already made stay and the method
    // still returns true.
    try {
        d->TextColor(d->LineColor());
        d->TextFrameColor(d->LineColor());
        d->TextFrameLnType(d->LineType());
        d->TextFrameLnWidth(d->LineWidth());
        d->TextDir(t.Vertical);
        d->TextFont(t.Font);
        // Sizes in tenths of a paper millimetre.
        const auto tenths = [](double mm) { return int(std::lround(mm * 10)); };
        // tenths rounds to whole units: 3.5 becomes 35 and 2.54 becomes 25. The frame size is
        // passed on just when the frame is fixed.
        d->TextFrameFixed(t.FrameFixed == 1);
        if (t.FrameFixed == 1)
            d->TextFrameSize(tenths(t.FrameSize));
        d->TextFrameType(t.FrameType);
        d->TextHeight(tenths(t.Height));
        d->TextItalic(t.Italic == 1);
        d->TextPosition(t.BasePoint);
        d->TextUnderLine(t.Underline == 1);
        d->TextWidth(tenths(t.Width));
        d->TextPitch(tenths(t.Pitch));
        d->TextLinePitch(tenths(t.LinePitch));
    } catch (...) {
    }
    return true;
}

bool clsCmdDrawStrInBox::AddBoxText()
{
    // The corners may come in either order: (50,20) and (10,5) give a text from (10,5) to (50,5).
    // The height of the box plays no part in the call.
    const double y = std::min(y_[0], y_[1]);
    const double x1 = std::min(x_[0], x_[1]), x2 = std::max(x_[0], x_[1]);
    return PlaceWith(
        [&](PwDocument& d) {
            // Set inside the callback, directly before the call that relies on it, because
            // PrepareBoxText has put the BasePoint setting there.
            d.TextPosition(0);
            return d.AddDistributeString(x1, y, x2, y, text_);
        },
        false);
}

void clsCmdDrawStrInBox::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                  double& dY)
{
    ::Plotweaver* pw = control();
    if (nEvtID == EvtButtonDown) {
        if (isConfirm(nButton)) {
            // A confirm restarts while the first corner is awaited; in other steps it is ignored.
            if (step_ == 1)
                f.Restart = true;
            return;
        }
        if (step_ == 0) {
            beep();
            return;
        }
        if (isPick(nButton)) {
            double sx = dX, sy = dY;
            if (!mdlZshSnap::SnapPoint(sx, sy, true, pw)) {
                beep();
                return;
            }
            dX = sx, dY = sy;
        }
        if (step_ == 1) {
            x_[0] = dX, y_[0] = dY;
            step_ = 2;
            mdlZshRubber::SetRubberBand(pw, 1, dX, dY, 7, true);
            guidance(kSecond);
            return;
        }
        // The distance is the diagonal; a second click closer than 0.1 is refused and the first
        // corner stays valid.
        if (dist(x_[0], y_[0], dX, dY) < kLeastBox) {
            beep();
            return;
        }
        x_[1] = dX, y_[1] = dY;
        step_ = 3;
        mdlZshRubber::SetRubberBand(pw, 1, x_[0], y_[0], 0, true);
        f.Result = AddBoxText();
        if (strip_)
            for (int i = 0; i < 3; ++i)
                mdlDrawCommands::AddComboHistory(strip_->imtString(i));
        mdlZshRubber::SetRubberBand(pw, 1, x_[1], y_[1], 0, true);
        if (continuous()) {
            if (dialog_)
                dialog_->hide();
            step_ = 1;
            guidance(kFirst);
        } else {
            if (dialog_)
                dialog_->show();
            f.Restart = true;
        }
        return;
    }
    if (nEvtID != EvtText)
        return;
    if (isRestart(nEvtID, cString)) {
        if (step_ >= 2) {
            step_ = 1;
            mdlZshRubber::SetRubberBand(pw, 1, x_[0], y_[0], 0, true);
            guidance(kFirst);
        } else {
            f.Restart = true;
        }
        return;
    }
    // These two texts end here and do not reach TextEvent.
    if (cString == QStringLiteral("_key_code_rot") || cString == QStringLiteral("_key_code_pchange"))
        return;
    TextEvent(f, nEvtID, cString);
}
