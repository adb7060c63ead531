#include "clsCmdSnapPoints.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshRubber.h"
#include "data/mdlZshSnap.h"
#include "plotweaver/Plotweaver.h"
#include "sys/MessageService.h"

namespace {

::Plotweaver* control() { return mdlGlobal::ActiveDrawingControl(); }

const QString kCenterFirst = QStringLiteral("中間点を求める第1点を指定してください");
const QString kRelFirst = QStringLiteral("基準点を指定または入力して下さい");

void keyInputOn()
{
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->SetInputKeyMode(true);
}

bool isRestart(short id, const QString& s)
{
    return id == EvtText && s.compare(CommandKeyword::Restart, Qt::CaseInsensitive) == 0;
}

// A pick-button click goes through the automatic snap; other buttons give the point as it comes.
bool takePoint(short button, double& x, double& y)
{
    if (button == ButtonTable::Get(1) && !mdlZshSnap::SnapPoint(x, y, false, control())) {
        psys::Beep();
        return false;
    }
    return true;
}

}  // namespace

// ---- halfway between two points ----

clsCmdSnapCenter::clsCmdSnapCenter()
{
    mdlManageCommand::SetCommandName(QStringLiteral("中間点スナップ"));
    mdlManageCommand::SetGuidance(kCenterFirst);
    keyInputOn();
    mdlZsh2::SetGridSuspend(-1, control());
}

bool clsCmdSnapCenter::Execute(FrmDraw*)
{
    keyInputOn();
    return false;
}

void clsCmdSnapCenter::EndCommand()
{
    keyInputOn();
    mdlZsh2::SetGridSuspend(1, control());
}

bool clsCmdSnapCenter::EventAction(FrmDraw*, short nEvtID, const QString& cString, double, short nButton,
                                   double& dX, double& dY)
{
    ::Plotweaver* pw = control();
    if (!pw || nEvtID == EvtEnd) {
        if (pw && step_ == 1)
            mdlZshRubber::SetRubberBand(pw, 1, 0, 0, 0, true);
        EndCommand();
        return true;
    }
    if (isRestart(nEvtID, cString)) {
        if (step_ == 1) {
            mdlZshRubber::SetRubberBand(pw, 1, 0, 0, 0, true);
            mdlManageCommand::SetGuidance(kCenterFirst);
            step_ = 0;
        }
        return false;
    }
    if (nEvtID != EvtButtonDown || nButton == ButtonTable::Get(3))
        return false;
    double x = dX, y = dY;
    if (!takePoint(nButton, x, y))
        return false;
    if (step_ == 0) {
        firstX_ = x;
        firstY_ = y;
        mdlZshRubber::SetRubberBand(pw, 1, x, y, 1, true);
        mdlManageCommand::SetGuidance(QStringLiteral("中間点を求める第2点を指定してください"));
        step_ = 1;
        return false;
    }
    mdlManageCommand::StoreSnapPoint((firstX_ + x) / 2, (firstY_ + y) / 2);
    mdlZshRubber::SetRubberBand(pw, 1, x, y, 0, true);
    EndCommand();
    return true;
}

// ---- relative chain ----

clsCmdSnapRel::clsCmdSnapRel()
{
    mdlManageCommand::SetCommandName(QStringLiteral("相対移動点スナップ"));
    mdlManageCommand::SetGuidance(kRelFirst);
    keyInputOn();
}

bool clsCmdSnapRel::Execute(FrmDraw*)
{
    keyInputOn();
    return false;
}

void clsCmdSnapRel::EndCommand()
{
    keyInputOn();
    mdlManageCommand::ClearAngleGuide();
}

void clsCmdSnapRel::chain(double x, double y)
{
    ::Plotweaver* pw = control();
    curX_ = x;
    curY_ = y;
    mdlZshRubber::SetRubberBand(pw, 1, x, y, 1, true);
    double reference = 0, step = 0;
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->SettingsAngleGuide(reference, step);
    // The cursor is held to right angles from the reference angle, measured from this point.
    mdlManageCommand::AddInputPoint(1, x, y, 0, true, reference, 90, 2);
    if (step_ == 0) {
        pw->SetAngleMode(true);
        mdlManageCommand::SetGuidance(QStringLiteral("相対移動量を入力、または点を指定してください(右ｸﾘｯｸ:確定)"));
        step_ = 1;
    }
}

bool clsCmdSnapRel::EventAction(FrmDraw*, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                double& dY)
{
    ::Plotweaver* pw = control();
    if (!pw || nEvtID == EvtEnd) {
        if (pw && step_ == 1)
            mdlZshRubber::SetRubberBand(pw, 1, dX, dY, 0, true);
        EndCommand();
        return true;
    }
    if (isRestart(nEvtID, cString)) {
        if (step_ == 1) {
            mdlZshRubber::SetRubberBand(pw, 1, dX, dY, 0, true);
            pw->SetAngleMode(false);
            mdlManageCommand::SetGuidance(kRelFirst);
            step_ = 0;
        }
        return false;
    }
    if (nEvtID != EvtButtonDown)
        return false;
    if (nButton == ButtonTable::Get(3)) {
        if (step_ == 0)
            return false;
        mdlManageCommand::StoreSnapPoint(curX_, curY_);
        mdlZshRubber::SetRubberBand(pw, 1, curX_, curY_, 0, true);
        EndCommand();
        return true;
    }
    double x = dX, y = dY;
    // Typed points arrive exactly where the entry put them.
    if (cString != CommandKeyword::TypedPoint && !takePoint(nButton, x, y))
        return false;
    chain(x, y);
    return false;
}
