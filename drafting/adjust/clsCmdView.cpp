#include "clsCmdView.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZshGrab.h"
#include "data/mdlZshRubber.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlWorkFile.h"
#include "sys/MessageService.h"

namespace {

constexpr double kMinZoomWindow = 0.25;
constexpr double kFitMarginDivisor = 10;
constexpr double kFlowHeightFactor = 2.3;
constexpr double kFlowDownShift = 0.2;

::Plotweaver* control() { return mdlGlobal::ActiveDrawingControl(); }

void saveView(::Plotweaver* pw)
{
    double x1, y1, x2, y2;
    pw->GetViewArea(x1, y1, x2, y2);
    mdlGlobal::PreviousViewArea() = {x1, y1, x2, y2};
}

bool isFlowDiagram(::Plotweaver* pw) { return mdlWorkFile::GetDrawingType(pw, -1, 0, 1) == 3; }

// A flow diagram is shown taller than its extent, its lower edge moved down.
void flowStretch(::Plotweaver* pw, double x1, double y1, double x2, double y2)
{
    const double h = y2 - y1;
    pw->SetViewArea(x1, y1 - kFlowDownShift * h, x2, y1 + kFlowHeightFactor * h - kFlowDownShift * h);
}

bool isPick(short button) { return button == ButtonTable::Get(1); }

bool runsAlone() { return mdlManageCommand::CommandStackDepth() == 1; }

}  // namespace

// ---- zoom into a window ----

clsCmdViewZoomIn::clsCmdViewZoomIn()
{
    mdlManageCommand::SetCommandName(QStringLiteral("拡大表示"));
    mdlManageCommand::SetGuidance(QStringLiteral("拡大領域の1点目を指定して下さい"));
}

bool clsCmdViewZoomIn::Execute(FrmDraw*) { return false; }

bool clsCmdViewZoomIn::finish()
{
    if (::Plotweaver* pw = control()) {
        pw->ResetRubber();
        pw->ReDraw();
    }
    step_ = 0;
    return true;
}

bool clsCmdViewZoomIn::EventAction(FrmDraw*, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                   double& dY)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return finish();
    if (nEvtID == EvtEnd || (nEvtID == EvtText && cString == CommandKeyword::Restart))
        return finish();
    if (nEvtID != EvtButtonDown)
        return false;
    if (step_ == 0) {
        if (!isPick(nButton))
            return false;
        firstX_ = dX;
        firstY_ = dY;
        pw->SetFixedPoint(1, dX, dY);
        pw->SetRubber(7);
        mdlManageCommand::SetGuidance(QStringLiteral("拡大領域の2点目(対角点)を指定して下さい"));
        step_ = 1;
        return false;
    }
    if (step_ == 1) {
        if (!isPick(nButton))
            return false;
        if (pw->Doc().Get2PDist(firstX_, firstY_, dX, dY) < kMinZoomWindow) {
            psys::Beep();
            return false;
        }
        mdlZshRubber::RedrawViewMarks(false);
        saveView(pw);
        pw->SetViewArea(firstX_, firstY_, dX, dY);
        mdlGlobal::AfterViewChange(pw);
        return finish();
    }
    psys::Beep();
    return finish();
}

// ---- zoom out about a point ----

clsCmdViewZoomOut::clsCmdViewZoomOut()
{
    mdlManageCommand::SetCommandName(QStringLiteral("縮小表示"));
    mdlManageCommand::SetGuidance(QStringLiteral("縮小基準位置を指定して下さい"));
}

bool clsCmdViewZoomOut::Execute(FrmDraw*) { return false; }

bool clsCmdViewZoomOut::finish()
{
    // Alone it cleans up like any command; on top of another it leaves that one's input.
    if (runsAlone())
        if (ICommandHost* h = mdlManageCommand::CommandHost())
            h->ResetDrawingInput();
    return true;
}

bool clsCmdViewZoomOut::EventAction(FrmDraw*, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                    double& dY)
{
    ::Plotweaver* pw = control();
    if (!pw || nEvtID == EvtEnd || (nEvtID == EvtText && cString == CommandKeyword::Restart))
        return finish();
    if (nEvtID != EvtButtonDown || !isPick(nButton))
        return false;
    double x1, y1, x2, y2;
    pw->GetViewArea(x1, y1, x2, y2);
    mdlGlobal::PreviousViewArea() = {x1, y1, x2, y2};
    const double w = x1 - x2, h = y1 - y2;
    mdlZshRubber::RedrawViewMarks(false);
    pw->SetViewArea(dX - w, dY - h, dX + w, dY + h);
    mdlGlobal::AfterViewChange(pw);
    pw->ReDraw();
    return finish();
}

// ---- the immediate ones ----

bool clsCmdViewImmediate::EventAction(FrmDraw*, short, const QString&, double, short, double&, double&)
{
    return true;
}

clsCmdViewZoomfit::clsCmdViewZoomfit()
{
    mdlManageCommand::SetCommandName(QStringLiteral("全図形表示"));
    mdlManageCommand::SetGuidance(QString());
}

bool clsCmdViewZoomfit::Execute(FrmDraw*)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return true;
    PwDocument& doc = pw->Doc();
    // Every kind but part definitions and group records.
    doc.ClearElementMask();
    doc.SetElementMask(1, 16, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 17, 18});
    const int n = doc.MaskedElements().Count();
    doc.ClearElementMask();
    saveView(pw);
    if (n == 0) {
        double x1, y1, x2, y2, scale;
        pw->GetDrawArea(x1, y1, x2, y2, scale);
        pw->SetViewArea(x1, y1, x2, y2);
    } else {
        pw->ZoomFit();
    }
    double x1, y1, x2, y2;
    pw->GetViewArea(x1, y1, x2, y2);
    if (isFlowDiagram(pw)) {
        flowStretch(pw, x1, y1, x2, y2);
    } else if (n > 0) {
        const double m = (x2 - x1) / kFitMarginDivisor;
        pw->SetViewArea(x1 - m, y1 - m, x2 + m, y2 + m);
    }
    mdlGlobal::AfterViewChange(pw);
    pw->ReDraw();
    return true;
}

bool clsCmdViewDrawfit::Execute(FrmDraw*)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return true;
    double x1, y1, x2, y2, scale;
    pw->GetDrawArea(x1, y1, x2, y2, scale);
    saveView(pw);
    pw->SetViewArea(x1, y1, x2, y2);
    if (isFlowDiagram(pw))
        flowStretch(pw, x1, y1, x2, y2);
    mdlGlobal::AfterViewChange(pw);
    pw->ReDraw();
    return true;
}

bool clsCmdViewRedraw::Execute(FrmDraw*)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return true;
    // On top of another command only the picture is renewed, so that command keeps its input.
    if (runsAlone())
        mdlZshGrab::ResetDrawingInput(pw, true);
    pw->ReDraw();
    return true;
}

bool clsCmdViewUndo::Execute(FrmDraw*)
{
    ::Plotweaver* pw = control();
    mdlGlobal::ViewArea& v = mdlGlobal::PreviousViewArea();
    // Only all four zero means none saved: a view round the origin is a real one.
    if (pw && !v.IsNone()) {
        pw->SetViewArea(v.X1, v.Y1, v.X2, v.Y2);
        mdlGlobal::AfterViewChange(pw);
        pw->ReDraw();
        v = {};
    }
    return true;
}
