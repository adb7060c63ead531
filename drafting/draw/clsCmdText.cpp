/*
 * Carries a text command from typing the text to placing it. Execute opens the strip and the entry
 * dialog, and their answers arrive as text events in TextEvent, which builds a hidden ghost and
 * moves step_ from 0 (asking for text) to 1 (placing). A placement runs through PlaceWith around
 * the caller's add call, and ContinueOrRestart then either leaves step_ alone or requests a
 * restart. The steps share text_, ghost_, the handle point and dragAngle_. EndCommand removes the
 * ghost and sets step and angle back to 0, closing the forms only at a real end.
 */
#include "clsCmdText.h"

#include "mdlDrawCommands.h"

#include "bars/StripCombo.h"
#include "bars/frmDrawString.h"
#include "bars/frmMakeText.h"
#include "core/ICommandHost.h"
#include "core/TextSettingsRecord.h"
#include "core/mdlManageCommand.h"
#include "data/mdlEditCommonElm.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshLabels.h"
#include "envdialogs/mdlDialogHost.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"
#include "settings/mdlSystemSettings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <cmath>

namespace {
// TextEvent compares with these exact strings, so whatever raises the events has to send the same
// spelling.
const QString kOK = QStringLiteral("__subDlgOK__");
const QString kUp = QStringLiteral("__subDlgUP__");
const QString kRot = QStringLiteral("_key_code_rot");
const QString kBase = QStringLiteral("_key_code_pchange");

void focusInputBox()
{
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->FocusInputBox();
}
}  // namespace

void clsCmdText::EllipseArcEndPoints(double cx, double cy, double rotation, double startAngle, double& endAngle,
                                     double a, double b, double& xs, double& ys, double& xe, double& ye)
{
    mdlEditCommonElm::GetEllipseArcEndPoints(cx, cy, rotation, startAngle, endAngle, a, b, xs, ys, xe, ye);
}

QString clsCmdText::askTextPrompt() { return QStringLiteral("作成する文字列をダイアログで入力または指定してください"); }

clsCmdText::clsCmdText(const QString& title, const QString& placePrompt)
    : clsCmdDraw(title, askTextPrompt(), false), placePrompt_(placePrompt)
{
}

// closeForms nulls the pointers it frees, so this does nothing more when EndCommand(true) has
// already closed the forms.
clsCmdText::~clsCmdText() { closeForms(); }

// The dialog is modeless and the call returns without waiting for it, so the drawing can be used
// while text is typed. PrepareStrip runs after docking and before the dialog exists, so an
// override must not touch dialog_.
bool clsCmdText::Execute(FrmDraw*)
{
    strip_ = new frmDrawString(mdlDialogHost::MainWindow());
    mdlDialogHost::DockDialog(strip_, 0);
    PrepareStrip(*strip_);
    dialog_ = new frmMakeText(mdlDialogHost::MainWindow());
    dialog_->chkContinue->setVisible(true);
    dialog_->chkCountUp->setVisible(true);
    dialog_->chkAddText->setVisible(true);
    dialog_->setModal(false);
    dialog_->show();
    dialog_->txtString->setFocus();
    return false;
}

bool clsCmdText::continuous() const { return dialog_ && dialog_->chkContinue->isChecked(); }

// An empty result tells PlaceWith to leave the layers as they are; it arises when the strip names
// no particular layer and the lookup of the current one fails.
QString clsCmdText::layerName() const
{
    QString name = strip_ && strip_->cmbLayer ? strip_->cmbLayer->currentText() : QString();
    if (name.isEmpty() || name == QStringLiteral("カレント")) {
        bool current = false, display = false, flag3 = false;
        int layer = 0;
        QString cur;
        if (mdlZsh2::FindCurrentLayer(cur, current, display, flag3, doc(), layer))
            name = cur;
        else
            name.clear();
    }
    return name;
}

// True means the event is consumed. The rotate and base-point keys are consumed even while step_
// is 0, where they change nothing.
bool clsCmdText::TextEvent(Flags& f, short nEvtID, const QString& cString)
{
    if (nEvtID != EvtText)
        return false;
    if (isRestart(nEvtID, cString)) {
        f.Restart = true;
        return true;
    }
    // Placing starts only with a ghost to drag. Without one, for example when no text has been
    // entered yet, the command goes back to asking.
    if (cString == kOK) {
        if (BuildTextGhost()) {
            step_ = 1;
            guidance(placePrompt_);
            keyInput(true);
            focusInputBox();
        } else {
            step_ = 0;
            guidance(askTextPrompt());
        }
        redraw();
        return true;
    }
    if (cString == kUp) {
        // During placing the ghost is rebuilt to pick up changed settings; before that there is
        // none, so only the focus goes back to the text box.
        if (step_ != 0) {
            BuildTextGhost();
            focusInputBox();
        } else if (dialog_) {
            dialog_->txtString->setFocus();
        }
        redraw();
        return true;
    }
    if (cString == kRot) {
        if (step_ == 0 || !strip_)
            return true;
        StripCombo* angleBox = strip_->imtString(2);
        if (angleBox->currentText().trimmed().isEmpty())
            angleBox->setEditText(QStringLiteral("0"));
        // With a step of 15, 350 becomes 365 and wraps to 5, while 345 becomes 360 and is kept. A
        // box text that is no number counts as 0.
        double angle = angleBox->currentText().toDouble() + mdlSystemSettings::Values().DragStepAngle;
        // Only values above a full turn wrap, so 360 itself stays.
        if (angle > 360)
            angle -= 360;
        angleBox->setEditText(QString::number(angle));
        strip_->StoreTextStripValues();
        dragAngle_ = angle;
        // Only the drag is renewed. The ghost element is drawn at angle 0 and turned by the drag,
        // so it need not be added again.
        if (::Plotweaver* pw = control()) {
            pw->ResetDrag();
            if (ghost_ > 0)
                pw->SetDrag(1, Vi{ghost_}, handleX_, handleY_, dragAngle_, 1.0, false);
        }
        redraw();
        return true;
    }
    if (cString == kBase) {
        if (step_ == 0 || !strip_)
            return true;
        int checked = 0;
        for (int i = 0; i < 9; ++i)
            if (strip_->optString(i)->isChecked())
                checked = i;
        // The nine buttons form a ring: 3 is followed by 4, and 8 by (8 + 1) % 9 = 0.
        strip_->optString((checked + 1) % 9)->setChecked(true);
        strip_->StoreTextStripValues();
        // Unlike a rotation, a new base point changes how the text sits on its insertion point, so
        // the ghost has to be added afresh.
        BuildTextGhost();
        redraw();
        return true;
    }
    return false;
}

bool clsCmdText::BuildTextGhost()
{
    ::Plotweaver* pw = control();
    PwDocument* d = doc();
    if (!pw || !d)
        return false;
    pw->ResetDrag();
    deleteTemporary(ghost_);
    const QString typed = dialog_ ? dialog_->txtString->toPlainText() : QString();
    // An empty box keeps the earlier text_, so OK can be used again without retyping.
    if (!typed.isEmpty())
        text_ = typed;
    if (text_.isEmpty())
        return false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    pw->GetViewArea(x1, y1, x2, y2);
    // Well outside the visible area: only the drag shows the ghost.
    handleX_ = x1 - 2 * std::abs(x2 - x1);
    // With a view from y 0 to 100 the handle lies at 0 - 2 * 100 = -200. AddString and SetDrag
    // must get the same point, or the ghost would follow the cursor with an offset.
    handleY_ = y1 - 2 * std::abs(y2 - y1);
    try {
        mdlDrawCommands::ApplyTextSettings(d);
    } catch (...) {
    }
    // Overrides the angle from the text settings. The rotation is passed to SetDrag as dragAngle_
    // and would otherwise count twice.
    d->TextAngle(0);
    ghost_ = d->AddString(1, Vd{handleX_}, Vd{handleY_}, text_);
    if (ghost_ == 0)
        return false;
    try {
        d->ElementByNo(ghost_).Visible(false);
        dragAngle_ = strip_ ? strip_->imtString(2)->currentText().toDouble() : 0;
        pw->ResetDrag();
        pw->SetDrag(1, Vi{ghost_}, handleX_, handleY_, dragAngle_, 1.0, false);
    } catch (...) {
        deleteTemporary(ghost_);
        return false;
    }
    return true;
}

// PushAttr stands before the try and PopAttr after the catch, so the pair stays balanced when a
// step throws. An exception gives false, just as a 0 from add does.
bool clsCmdText::PlaceWith(const std::function<int(PwDocument&)>& add, bool leader)
{
    PwDocument* d = doc();
    if (!d)
        return false;
    d->PushAttr();
    int no = 0;
    try {
        mdlDrawCommands::ApplyTextSettings(d);
        const QString name = layerName();
        if (!name.isEmpty()) {
            int layerNo = 0;
            bool active = false, visible = true, select = true;
            if (d->GetLayerNameInfo(name, layerNo, active, visible, select))
                d->SetLayerNameInfo(name, true, visible, select);
        }
        no = add(*d);
        if (no != 0) {
            if (mdlCommandDefaults::TextSettings().PopIn == 1 || (strip_ && strip_->ckString(3)->isChecked())) {
                std::vector<int> texts;
                // A leader is made of several parts, so the cut uses the area of each type 10 part
                // instead of the whole figure with its line.
                if (leader) {
                    const PwElements parts = d->ElementByNo(no).CompElements();
                    for (int i = 0; i < parts.Count(); ++i)
                        if (parts.Item(i).Type() == 10)
                            texts.push_back(parts.Item(i).ElmNo());
                } else {
                    texts.push_back(no);
                }
                for (int t : texts) {
                    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                    if (!d->ElementByNo(t).GetArea(x1, y1, x2, y2))
                        continue;
                    mdlEditCommonElm::DecomposeHatchesInWindow(x1, y1, x2, y2);
                    mdlEditCommonElm::CutElementsAtWindow({no, t}, 2, x1, y1, x2, y2, t, -1, control());
                }
            }
            if (dialog_)
                dialog_->StringRecordUpdate();
            // Counting up waits for a successful add, so a failed placement does not use up a
            // label.
            if (dialog_ && dialog_->chkCountUp->isChecked())
                text_ = mdlZsh::NextLabelText(text_);
        }
    } catch (...) {
        no = 0;
    }
    d->PopAttr();
    redraw();
    return no != 0;
}

// Staying leaves step_ and text_ untouched, so the next event is again treated as a placement.
void clsCmdText::ContinueOrRestart(Flags& f)
{
    if (continuous()) {
        if (dialog_)
            dialog_->hide();
        return;
    }
    if (dialog_)
        dialog_->show();
    f.Restart = true;
}

// text_ is not cleared here.
void clsCmdText::EndCommand(bool bEnd)
{
    try {
        // A failure in the reset is swallowed so that the ghost and the forms are still cleaned up
        // below.
        ResetControlState();
    } catch (...) {
    }
    deleteTemporary(ghost_);
    step_ = 0;
    dragAngle_ = 0;
    ClearRun();
    if (bEnd) {
        closeForms();
        keyInput(false);
    } else {
        if (PwDocument* d = doc())
            d->BeginCmd();
        guidance(askTextPrompt());
        if (dialog_) {
            dialog_->show();
            dialog_->txtString->setFocus();
        }
        QCoreApplication::processEvents();
    }
    redraw();
}

void clsCmdText::closeForms()
{
    if (dialog_) {
        delete dialog_;
        dialog_ = nullptr;
    }
    // The docked dialog is released only if this object still had a strip, so a second call cannot
    // undock one that belongs to another command.
    if (strip_) {
        delete strip_;
        strip_ = nullptr;
        mdlDialogHost::ReleaseDockedDialog();
    }
}
