/*
 * Places the dialog's text along a picked line. step_ leads the way: at 1 a click or a candidate
 * answer gives the line, and at 2 each accepted click places a text. The line's direction goes
 * into angle_, which turns both the drag ghost and the placed text, so both follow the same line.
 * GapDirection and gap serve the ghost and the placement alike, which keeps the preview and the
 * result at the same distance from the line.
 */
#include "clsCmdDrawStrOnline.h"

#include "mdlDrawCommands.h"

#include "bars/StripCombo.h"
#include "bars/frmDrawString.h"
#include "bars/frmMakeText.h"
#include "core/ICommandHost.h"
#include "core/TextSettingsRecord.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "data/mdlZshRubber.h"
#include "data/mdlZshSelect.h"
#include "data/mdlZshSnap.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"

#include <QLabel>
#include <QPushButton>

namespace {
const QString kLine = QStringLiteral("文字列を配置する位置(線上)を指定してください");
const QString kPlace = QStringLiteral("配置位置を指定してください");

void focusInputBox()
{
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->FocusInputBox();
}
}  // namespace

clsCmdDrawStrOnline::clsCmdDrawStrOnline() : clsCmdText(QStringLiteral("線上文字列作成"), kLine) {}

void clsCmdDrawStrOnline::PrepareStrip(frmDrawString& strip)
{
    // The picked line gives the angle, so the strip's angle field, its label and the reference
    // button are switched off.
    strip.imtString(2)->setEnabled(false);
    if (strip.lblAngle)
        strip.lblAngle->setEnabled(false);
    if (strip.cmdRef)
        strip.cmdRef->setEnabled(false);
    if (strip.txtSpan)
        strip.txtSpan->setVisible(true);
    if (strip.cmbStrFrame)
        strip.cmbStrFrame->setVisible(true);
}

double clsCmdDrawStrOnline::LineAngle(const PwDocument& d, double x1, double y1, double x2, double y2)
{
    // A line drawn right to left is read from its other end: from (10,0) to (0,5) the vector is
    // (10,-5), not (-10,5), so the text doesn't stand on its head. With equal x values the drawn
    // direction stays.
    return x2 < x1 ? d.GetVectAngle(x1 - x2, y1 - y2) : d.GetVectAngle(x2 - x1, y2 - y1);
}

bool clsCmdDrawStrOnline::GapDirection(int position, int dir, double& relative)
{
    // Base points count in rows of three from the lower left. For dir 0 the row decides: 0 to 2
    // give 90, 6 to 8 give -90 and the middle row gives no gap. For dir 1 the column decides
    // instead.
    if (dir == 0) {
        if (position >= 0 && position <= 2)
            return relative = 90, true;
        if (position >= 6 && position <= 8)
            return relative = -90, true;
        return false;
    }
    if (dir == 1) {
        if (position == 2 || position == 5 || position == 8)
            return relative = 90, true;
        if (position == 0 || position == 3 || position == 6)
            return relative = -90, true;
    }
    // On false, relative is left untouched, and both callers then keep their point unmoved.
    return false;
}

double clsCmdDrawStrOnline::gap() const
{
    // The setting is multiplied by the drawing scale: a LineGap of 2 at scale 100 keeps the text
    // 200 drawing units away.
    return mdlCommandDefaults::TextSettings().LineGap * mdlGlobal::ActiveDrawingScale();
}

bool clsCmdDrawStrOnline::BuildTextGhost()
{
    if (!clsCmdText::BuildTextGhost())
        return false;
    PwDocument* d = doc();
    ::Plotweaver* pw = control();
    // PlaceWith's callback moves the text by +relative, so the handle has to move the other way.
    // Negating is enough because relative is 90 or -90 whenever GapDirection returns true. The
    // line's angle is left out here, since SetDrag receives it separately.
    double relative = 0;
    // The handle moves away from the text, so the ghost stands off the cursor by the gap.
    if (GapDirection(d->TextPosition(), d->TextDir(), relative))
        d->GetAngPos(handleX_, handleY_, -relative, gap(), handleX_, handleY_);
    dragAngle_ = angle_;
    pw->ResetDrag();
    pw->SetDrag(1, Vi{ghost_}, handleX_, handleY_, dragAngle_, 1.0, false);
    return true;
}

void clsCmdDrawStrOnline::ClearRun()
{
    // Also removes the temporary line that stands in for a polyline segment, so it doesn't stay in
    // the drawing after the run.
    setAngleMode(false);
    angle_ = 0;
    deleteTemporary(temp_);
}

void clsCmdDrawStrOnline::backToLine()
{
    if (PwDocument* d = doc())
        d->ClearSelect();
    // angle_ must be zero before the ghost is rebuilt, because BuildTextGhost copies it into the
    // drag angle.
    angle_ = 0;
    setAngleMode(false);
    BuildTextGhost();
    deleteTemporary(temp_);
    step_ = 1;
    guidance(kLine);
}

void clsCmdDrawStrOnline::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                   double& dY)
{
    PwDocument* d = doc();
    const bool answer = isCandidateAnswer(nEvtID, cString);
    if (nEvtID == EvtText && isRestart(nEvtID, cString)) {
        // An open choice between candidates, or step 1, restarts the run. From step 2 only the
        // line is given up and the text is kept.
        if (mdlZshSelect::CandidateCount() >= 2 || step_ == 1)
            f.Restart = true;
        else if (step_ == 2)
            backToLine();
        redraw();
        return;
    }
    if (nEvtID == EvtText && cString == QStringLiteral("_key_code_rot"))
        return;
    if (nEvtID != EvtButtonDown && !answer) {
        TextEvent(f, nEvtID, cString);
        return;
    }
    // An answer to the candidate choice goes through the switch as a press of button 1.
    if (answer)
        nButton = ButtonTable::Get(1);
    const bool confirm = isConfirm(nButton);
    switch (step_) {
    case 0:
        if (!confirm)
            beep();
        return;
    case 1: {
        if (confirm)
            return;
        int elm = 0;
        if (answer) {
            elm = mdlZshSelect::AcceptedElement();
        } else {
            // The click is kept in members because a candidate answer arrives as a later event and
            // still needs it to find the segment of the picked element.
            px_ = dX, py_ = dY;
            if (!PickElementsOfKind(false, {px_, px_}, {py_, py_}, {2, 5}))
                d->ClearSelect();
            if (d->SelectedElements().Count() == 0)
                return;
            short cycling = 1;
            elm = mdlZshSelect::SelectCandidate(0, px_, py_, int(picked_.size()), picked_, cycling, control());
            // With two or more candidates step_ stays 1, and the answer comes back to this case
            // through AcceptedElement.
            if (mdlZshSelect::CandidateCount() >= 2)
                return;
        }
        if (elm <= 0)
            return;
        if (d->ElementByNo(elm).Type() == 5) {
            double a, b, c, e;
            if (!mdlZsh::GetElementEndPoints(elm, px_, py_, a, b, c, e))
                return;
            // A segment gets a temporary line of its own with the element's attributes. The push
            // and pop bring the current attributes back, and the pop comes before the test so that
            // a failed AddLine leaves none pushed.
            d->PushAttr();
            mdlZsh::ApplyElementAttr(d, elm);
            deleteTemporary(temp_);
            temp_ = d->AddLine(a, b, c, e);
            d->PopAttr();
            if (temp_ <= 0)
                return;
            elm = temp_;
            d->AddSelect(temp_);
        }
        double x1, y1, x2, y2;
        if (!d->ElementByNo(elm).GetLineData(x1, y1, x2, y2))
            return;
        angle_ = LineAngle(*d, x1, y1, x2, y2);
        control()->SetAngleInfo(x1, y1, angle_, 180);
        setAngleMode(true);
        // The ghost is built after angle_ is set, so it already lies along the line.
        BuildTextGhost();
        guidance(kPlace);
        step_ = 2;
        return;
    }
    default: {
        if (confirm) {
            f.Restart = true;
            return;
        }
        if (isPick(nButton) && !answer) {
            double sx = dX, sy = dY;
            if (!mdlZshSnap::SnapPoint(sx, sy, true, control())) {
                beep();
                return;
            }
            dX = sx, dY = sy;
        }
        // Example: for a line at 30 degrees, dir 0 and base point 1, the text goes g away from the
        // click in direction 30 + 90 = 120. With base point 4 it stands on the click itself.
        const double cx = dX, cy = dY, g = gap(), lineAngle = angle_;
        f.Result = PlaceWith(
            [&](PwDocument& doc) {
                doc.TextAngle(lineAngle);
                double bx = cx, by = cy, relative = 0;
                if (GapDirection(doc.TextPosition(), doc.TextDir(), relative))
                    doc.GetAngPos(cx, cy, lineAngle + relative, g, bx, by);
                return doc.AddString(1, {bx}, {by}, text_);
            },
            false);
        mdlZshRubber::SetRubberBand(control(), 1, dX, dY, 0, true);
        if (strip_) {
            for (int i = 0; i < 3; ++i)
                mdlDrawCommands::AddComboHistory(strip_->imtString(i));
            mdlDrawCommands::AddComboHistory(strip_->txtSpan);
        }
        // In continuous mode step_ and angle_ are left as they are here, so the next click can
        // place another text along the same line.
        if (!continuous()) {
            if (dialog_)
                dialog_->show();
            f.Restart = true;
        }
        focusInputBox();
    }
    }
}
