/*
 * Draws an arrow along a chain of clicked points, stored as a leader string whose text is one
 * blank. Each further click adds a point to x_ and y_ and a temporary preview line to segments_; a
 * confirm click or Enter hands the chain to AddArrowLeader, and a restart event takes back one
 * point at a time. The preview lines are real document elements, so EndCommand deletes them
 * whether the arrow was made or not. The strip is created in Execute, read when the arrow is
 * stored and destroyed by closeStrip.
 */
#include "clsCmdDrawStrArrow.h"

#include "mdlDrawCommands.h"

#include "bars/StripCombo.h"
#include "bars/frmDrawString.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZshSnap.h"
#include "envdialogs/mdlDialogHost.h"
#include "plotweaver/PwDocument.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {
const QString kStart = QStringLiteral("矢印の始点を指定してください");
const QString kMore = QStringLiteral("矢印の構成点を指定してください(右ｸﾘｯｸ:指定終了)");
}  // namespace

clsCmdDrawStrArrow::clsCmdDrawStrArrow() : clsCmdDraw(QStringLiteral("矢印作成"), kStart) {}

clsCmdDrawStrArrow::~clsCmdDrawStrArrow() { closeStrip(); }

bool clsCmdDrawStrArrow::Execute(FrmDraw*)
{
    strip_ = new frmDrawString(mdlDialogHost::MainWindow());
    mdlDialogHost::DockDialog(strip_, 0);
    for (QWidget* w : {static_cast<QWidget*>(strip_->fraPos), static_cast<QWidget*>(strip_->cmbLayer),
                       static_cast<QWidget*>(strip_->cmdSetting)})
        if (w)
            w->setVisible(false);
    for (QWidget* w : {static_cast<QWidget*>(strip_->cmbStrArw), static_cast<QWidget*>(strip_->txtArwSize),
                       static_cast<QWidget*>(strip_->btnArwCol), static_cast<QWidget*>(strip_->chkDblSideArw(0)),
                       static_cast<QWidget*>(strip_->chkDblSideArw(1))})
        if (w)
            w->setVisible(true);
    // The arrow keeps its own colour.
    strip_->ckString(4)->setChecked(false);
    return false;
}

void clsCmdDrawStrArrow::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                  double& dY)
{
    if (nEvtID == EvtButtonDown) {
        if (step_ == 0) {
            if (isConfirm(nButton) || !takePoint(nButton, dX, dY))
                return;
            x_ = {dX};
            y_ = {dY};
            mdlManageCommand::AddInputPoint(-1, dX, dY, 0, false, 0, 0, 0);
            rubber(1, dX, dY, 1);
            guidance(kMore);
            step_ = 1;
            return;
        }
        // A confirm with a single point beeps and keeps the chain, since a leader needs two
        // points.
        if (isConfirm(nButton)) {
            if (x_.size() >= 2) {
                f.Result = AddArrowLeader();
                f.Restart = true;
            } else {
                beep();
            }
            return;
        }
        // A later point that cannot be snapped is used as clicked, whereas the first one is
        // refused when takePoint fails.
        if (isPick(nButton)) {
            double sx = dX, sy = dY;
            if (mdlZshSnap::SnapPoint(sx, sy, true, control())) {
                dX = sx;
                dY = sy;
            }
        }
        if (dist(x_.back(), y_.back(), dX, dY) < kClickSize) {
            beep();
            return;
        }
        mdlManageCommand::AddInputPoint(-1, dX, dY, 0, false, 0, 0, 0);
        if (PwDocument* d = doc())
            if (const int line = d->AddLine(x_.back(), y_.back(), dX, dY))
                segments_.push_back(line);
        x_.push_back(dX);
        y_.push_back(dY);
        redraw();
        rubber(1, dX, dY, 1);
        guidance(kMore);
        return;
    }
    if (nEvtID != EvtText)
        return;
    if (isEnter(nEvtID, cString)) {
        if (x_.size() >= 2) {
            f.Result = AddArrowLeader();
            f.Restart = true;
        } else {
            beep();
        }
    } else if (isRestart(nEvtID, cString)) {
        // Three points with two preview lines go back to two points and one line; once the start
        // point alone is left, the next restart event begins the command anew.
        if (x_.size() >= 2) {
            x_.pop_back();
            y_.pop_back();
            rubber(1, x_.back(), y_.back(), 1);
            mdlManageCommand::RemoveInputPoint();
            if (!segments_.empty()) {
                int last = segments_.back();
                segments_.pop_back();
                deleteTemporary(last);
            }
            guidance(kMore);
        } else {
            f.Restart = true;
        }
    }
}

bool clsCmdDrawStrArrow::AddArrowLeader()
{
    PwDocument* d = doc();
    if (!d || x_.size() < 2)
        return false;
    // Both settings are switched off for the blank text and put back after the try block, so an
    // exception does not leave them changed.
    const bool underline = d->TextUnderLine();
    const int frame = d->TextFrameType();
    int no = 0;
    try {
        // Runs before the other setters so that the frame colour, arrow type, underline and frame
        // type set below have the last word.
        mdlDrawCommands::ApplyTextSettings(d);
        d->TextFrameColor(d->TextArrowColor());
        const bool startHead = strip_ && strip_->chkDblSideArw(0)->isChecked();
        const bool endHead = strip_ && strip_->chkDblSideArw(1)->isChecked();
        Vd xs = x_, ys = y_;
        // The order of the points decides which end gets the head. With just the end box ticked A,
        // B, C is passed as C, B, A; with the start box ticked the order stays, and with neither
        // the arrow type is set to 0.
        if (endHead && !startHead) {
            std::reverse(xs.begin(), xs.end());
            std::reverse(ys.begin(), ys.end());
        } else if (!endHead && !startHead) {
            d->TextArrowType(0);
        }
        d->TextUnderLine(false);
        d->TextFrameType(0);
        no = d->AddString(int(xs.size()), xs, ys, QStringLiteral(" "));
    } catch (...) {
        no = 0;
    }
    d->TextUnderLine(underline);
    d->TextFrameType(frame);
    redraw();
    return no != 0;
}

void clsCmdDrawStrArrow::EndCommand(bool bEnd)
{
    // An exception here must not stop the cleanup that follows, or the preview lines would stay in
    // the drawing.
    try {
        ResetControlState();
    } catch (...) {
    }
    if (PwDocument* d = doc()) {
        Vi live;
        for (int no : segments_)
            if (!d->IsDeleted(no))
                live.push_back(no);
        if (!live.empty())
            d->Delete(int(live.size()), live);
    }
    segments_.clear();
    step_ = 0;
    x_.clear();
    y_.clear();
    // With bEnd false the strip stays open with its settings, ready for the next arrow.
    if (bEnd) {
        closeStrip();
        keyInput(false);
    } else {
        if (PwDocument* d = doc())
            d->BeginCmd();
        guidance(kStart);
        keyInput(true);
    }
    redraw();
}

void clsCmdDrawStrArrow::closeStrip()
{
    if (!strip_)
        return;
    delete strip_;
    strip_ = nullptr;
    mdlDialogHost::ReleaseDockedDialog();
}
