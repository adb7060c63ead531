/*
 * Rescales the selected figures so that a measured distance takes on a typed length. The selection
 * steps below 3 are passed over here; StepEvent then takes the start point, the end point with the
 * length dialog, and the fixed point. The ratio of typed to measured length is kept in factor_
 * until the fixed point is known, and ScaleSelectionAbout applies it to the figures held in
 * current_. EndCommand clears the points and the factor, so it has to run after the scaling.
 */
#include "clsCmdEditChgScale.h"

#include "bars/StripCombo.h"
#include "bars/frmEditChgScale.h"
#include "bars/frmEditTrim.h"
#include "core/EditDefaultRecords.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "data/mdlZshRubber.h"
#include "envdialogs/mdlDialogHost.h"
#include "plotweaver/Plotweaver.h"
#include "special/mdlEditSpecialElm.h"
#include "special/mdlSelmHidePipe.h"
#include "sys/MessageService.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {
const QString kStart = QStringLiteral("補正長さの始点を指定してください。");
const QString kEnd = QStringLiteral("補正長さの終点を指定してください。");
const QString kLength = QStringLiteral("補正後の長さを指定してください。");
const QString kFixed = QStringLiteral("補正する基準の点を指定してください。(右ｸﾘｯｸ/Enter:図面枠左下)");
::Plotweaver* control() { return mdlGlobal::ActiveDrawingControl(); }
}  // namespace

clsCmdEditChgScale::clsCmdEditChgScale()
    : clsCmdEditPlace({QStringLiteral("図形縮尺補正"), QStringLiteral("縮尺補正図形または縮尺補正領域1点目を指定してください"),
                       QStringLiteral("縮尺補正領域の2点目(対角点)を指定してください"), kStart, kEnd})
{
}

// The strip shows only its element filter: there is no cut and no scale to pick here.
bool clsCmdEditChgScale::Execute(FrmDraw* Form)
{
    clsCmdEditPlace::Execute(Form);
    if (bar_) {
        for (QWidget* hidden : {static_cast<QWidget*>(bar_->chkNorTrim), static_cast<QWidget*>(bar_->lblScale),
                                static_cast<QWidget*>(bar_->imnScale)})
            if (hidden)
                hidden->setVisible(false);
        if (bar_->frmSelect)
            bar_->frmSelect->move(mdlDialogHost::px(120), bar_->frmSelect->y());
        // The element filter starts from the default of the drawing defaults.
        const short kind = mdlCommandDefaults::GeneralDefaults().MaskKind;
        // The range test guards the index into opt1; a default outside 0 to 4 leaves the strip's
        // own choice standing.
        if (kind >= 0 && kind < 5 && bar_->opt1[kind])
            bar_->opt1[kind]->setChecked(true);
    }
    return false;
}

// Step 3 waits for the start point, 4 for the end point, 5 for the fixed point. False is returned
// only below step 3; from there on every event counts as handled, even one that changes nothing.
bool clsCmdEditChgScale::StepEvent(short nEvtID, const QString& cString, double, short nButton, double& dX,
                                   double& dY)
{
    if (step_ < 3)
        return false;
    ::Plotweaver* pw = control();
    PwDocument& doc = pw->Doc();
    const short ok = ButtonTable::Get(3);

    if (nEvtID == EvtText) {
        if (cString == CommandKeyword::Restart) {
            if (step_ == 3) {
                EndCommand(false);
            } else if (step_ == 4) {
                angleMode(false);
                pw->ResetRubber();
                mdlManageCommand::SetGuidance(kStart);
                step_ = 3;
            } else {
                // Going back from step 5 keeps the start point, so the band is drawn from it again
                // and only the end and the length are asked anew.
                mdlZshRubber::SetRubberBand(pw, 1, startX_, startY_, 1);
                mdlManageCommand::SetGuidance(kEnd);
                step_ = 4;
            }
        } else if (cString == QStringLiteral("\r") && step_ == 5) {
            scaleAndRestart(0, 0);
        }
        pw->ReDraw();
        return true;
    }
    if (nEvtID != EvtButtonDown)
        return true;

    switch (step_) {
    case 3:
        if (nButton == ok || !snapped(nButton, dX, dY))
            break;
        startX_ = dX;
        startY_ = dY;
        // The figures are captured here, and the later steps work on this list.
        current_ = selection();
        mdlZshRubber::SetRubberBand(pw, 1, dX, dY, 1);
        mdlManageCommand::SetGuidance(kEnd);
        step_ = 4;
        break;
    case 4: {
        if (nButton == ok || !snapped(nButton, dX, dY))
            break;
        const double measured = doc.Get2PDist(startX_, startY_, dX, dY);
        // Two ends on one point give no factor: the user picks the end again.
        if (measured < 1e-5) {
            failed();
            break;
        }
        endX_ = dX;
        endY_ = dY;
        angleMode(false);
        pw->ResetRubber();
        mdlManageCommand::SetGuidance(kLength);
        frmEditChgScale dlg(mdlDialogHost::MainWindow());
        // Fifteen digits keep the measured length practically intact, so confirming it unchanged
        // gives a factor of about 1.
        dlg.txtAns->setText(QString::number(measured, 'g', 15));
        psys::runModal(&dlg);
        if (dlg.gnRet != 1) {
            EndCommand(false);
            break;
        }
        bool numeric = false;
        const double typed = dlg.txtAns->text().trimmed().toDouble(&numeric);
        // Text that is no number, or a value of 1e-5 or less, falls back to the measured length.
        // Measured 50 and typed 100 give factor 2; typed 0 gives 50 / 50 = 1, and the command
        // still goes on to step 5.
        const double wanted = numeric && typed > 1e-5 ? typed : measured;
        factor_ = wanted / measured;
        mdlManageCommand::SetGuidance(kFixed);
        step_ = 5;
        break;
    }
    case 5:
        if (nButton == ok) {
            scaleAndRestart(0, 0);
        } else if (nButton == ButtonTable::Get(1)) {
            // A failed snap stays in step 5, so the point can be picked again.
            if (snapped(nButton, dX, dY))
                scaleAndRestart(dX, dY);
        } else {
            EndCommand(false);
        }
        break;
    default:
        break;
    }
    return true;
}

// Ends the command whether or not the scaling worked; a failure is only reported first.
void clsCmdEditChgScale::scaleAndRestart(double x, double y)
{
    if (!ScaleSelectionAbout(x, y))
        failed();
    if (::Plotweaver* pw = control())
        pw->ResetRubber();
    EndCommand(false);
}

bool clsCmdEditChgScale::ScaleSelectionAbout(double x, double y)
{
    ::Plotweaver* pw = control();
    if (!pw || current_.empty())
        return false;
    PwDocument& doc = pw->Doc();
    std::vector<int> figures;
    // Figures deleted since the capture are dropped; if none remain, nothing is scaled and false
    // is returned.
    for (int no : current_)
        if (!doc.IsDeleted(no))
            figures.push_back(no);
    if (figures.empty() || !doc.EditMove(int(figures.size()), figures, x, y, 0.0, factor_, false, x, y)) {
        pw->ReDraw();
        return false;
    }
    // The resulting figures are collected before the selection is cleared, and this list feeds the
    // record and group updates below.
    std::vector<int> made = updatedElements();
    doc.ClearSelect();
    pw->ReDraw();
    mdlEditSpecialElm::UpdateMovedPartRecord(int(made.size()), made, pw);
    mdlEditSpecialElm::ScaleSpecialRecords(int(made.size()), made, factor_, pw);
    int nameCount = 0;
    QStringList names;
    mdlZsh::CollectGroupNames(int(made.size()), made, nameCount, names, &doc);
    for (const QString& g : names) {
        const short kind = mdlZsh::GetGroupKind(g, &doc);
        if (kind == 0)
            mdlSelmHidePipe::DeleteHiddenPipeOf(pw, g);
        else if (kind == 1)
            mdlSelmHidePipe::DeletePartMasksOf(pw, g);
    }
    short kind = 0;
    // The refresh comes after the loop, once the old hidden pipes and masks of all the groups have
    // been deleted.
    if (!names.isEmpty())
        mdlSelmHidePipe::RefreshHiddenPipes(pw, int(names.size()), names, kind, true, false);
    pw->ReDraw();
    return true;
}

void clsCmdEditChgScale::EndCommand(bool bEnd)
{
    startX_ = startY_ = endX_ = endY_ = 0;
    factor_ = 1;
    endCommon(bEnd);
}
