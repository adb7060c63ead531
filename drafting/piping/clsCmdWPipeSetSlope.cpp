/*
 * Sets the slope of one water pipe at a time and makes the connections at its ends follow. A click
 * goes to PickSlopePipe, which takes a pipe joined at both ends, marks them and keeps its group in
 * picked_. EditPipeSlope then runs the dialog on that group; the OK reaches EventAction as a text
 * event during the modal run and sets ok_, which is read when the dialog has closed. EndCommand
 * removes the marks and waits for the next pipe, or gives up the dialog and the grid suspension.
 */
#include "clsCmdWPipeSetSlope.h"

#include "frmWPipeSlope.h"
#include "mdlPipingCommands.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshSelect.h"
#include "envdialogs/mdlDialogHost.h"
#include "plotweaver/Plotweaver.h"
#include "special/mdlSelmPipe.h"
#include "special/mdlSelmPipeWater.h"
#include "sys/MessageService.h"

namespace {
const QString kTitle = QStringLiteral("配管スロープ設定");
const QString kPick = QStringLiteral("スロープ設定する配管部材を指定してください");
const QString kDialog = QStringLiteral("スロープの情報をダイアログで設定してください");


// More than one pipe (this one counted) ends at the point; main pipes left out.
bool joinedAt(::Plotweaver* c, double x, double y)
{
    int count = 0;
    QStringList names;
    // The answer goes by the names found: a free end yields at most the pipe itself, so more than
    // one name is needed.
    mdlSelmPipeWater::FindWaterPipesAt(c, x, y, 2, 0, count, names, false, 0, 0, 0);
    return names.size() > 1;
}
}  // namespace

clsCmdWPipeSetSlope::clsCmdWPipeSetSlope()
{
    dlg_ = new frmWPipeSlope(mdlDialogHost::MainWindow());
    mdlManageCommand::SetCommandName(kTitle);
    mdlManageCommand::SetGuidance(kPick);
    mdlZsh2::SetGridSuspend(-1, control());
}

// The main window owns the dialog as well. The QPointer turns null if the window goes first, so
// the delete then does nothing.
clsCmdWPipeSetSlope::~clsCmdWPipeSetSlope() { delete dlg_.data(); }

frmWPipeSlope* clsCmdWPipeSetSlope::Dialog() const { return dlg_; }

::Plotweaver* clsCmdWPipeSetSlope::control() const { return mdlGlobal::ActiveDrawingControl(); }

bool clsCmdWPipeSetSlope::Execute(FrmDraw*)
{
    mdlManageCommand::SetInputKeyMode(true);
    return false;
}

bool clsCmdWPipeSetSlope::EventAction(FrmDraw*, short nEvtID, const QString& cString, double, short, double& dX,
                                      double& dY)
{
    psys::HourglassCursor hourglass;
    bool restart = false;
    try {
        if (nEvtID == EvtButtonDown) {
            // A refused pick only beeps: there is no restart, and the command goes on waiting for
            // a click.
            if (PickSlopePipe(dX, dY) && !picked_.isEmpty()) {
                mdlManageCommand::SetGuidance(kDialog);
                EditPipeSlope();
                restart = true;
            } else {
                psys::Beep();
            }
        } else if (nEvtID == EvtText) {
            if (cString.compare(CommandKeyword::Restart, Qt::CaseInsensitive) == 0)
                restart = true;
            else if (cString.compare(CommandKeyword::DialogOK, Qt::CaseInsensitive) == 0)
                ok_ = true;
        } else if (nEvtID == EvtEnd) {
            EndCommand(true);
            return true;
        }
    } catch (...) {
        restart = true;
    }
    if (restart)
        EndCommand(false);
    return false;
}

// Zero stands for no mark, so it can be called again, or after a pick that drew only some of the
// marks.
void clsCmdWPipeSetSlope::clearMarks()
{
    ::Plotweaver* c = control();
    for (int& m : marks_) {
        if (m && c)
            c->Doc().Delete(1, {m});
        m = 0;
    }
}

// Looks for the first pipe line at the point that has a neighbour at both ends, and marks it.
// picked_ is emptied first and filled only when the three marks exist, so a failed pick leaves no
// old pipe to edit.
bool clsCmdWPipeSetSlope::PickSlopePipe(double x, double y)
{
    picked_.clear();
    ::Plotweaver* c = control();
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    const bool lock = c->DrawLock();
    c->DrawLock(true);
    // Paired with PopAttr below, because the marks are drawn by changing the document's current
    // line colour.
    d.PushAttr();
    d.ClearElementMask();
    d.ClearSelect();
    bool ok = false;
    int count = 0;
    PwElements found;
    if (mdlZshSelect::SelectAtPoint({x, x}, {y, y}, count, found, c)) {
        d.ClearSelect();
        QString group;
        for (int i = 0; i < found.Count() && group.isEmpty(); ++i) {
            const PwElement e = found.Item(i);
            if (e.Type() != mdlZsh::ElmLine || e.GetGroup().isEmpty())
                continue;
            int k = 2;
            // The fallback 2 is neither of the two kinds accepted below, so an element of unknown
            // kind is skipped.
            if (!mdlZsh::GetElementKind(e.ElmNo(), k, &d))
                k = 2;
            if (k != 100 && k != 110)
                continue;
            double x1, y1, x2, y2;
            e.GetLineData(x1, y1, x2, y2);
            short code = 0;
            mdlSelmPipe::PipeRecord r;
            if (!mdlSelmPipe::ReadPipeGroup(e.GetGroup(), code, r, c))
                continue;
            if (joinedAt(c, r.StartX, r.StartY) && joinedAt(c, r.EndX, r.EndY))
                group = e.GetGroup();
        }
        short code = 0;
        mdlSelmPipe::PipeRecord r;
        // Read again, as the records in the loop were local to each candidate.
        if (!group.isEmpty() && mdlSelmPipe::ReadPipeGroup(group, code, r, c)) {
            d.LineColor(c->SelectColor());
            double ax, ay, bx, by, cx, cy, ex, ey;
            // The four points lie 200 from the end at 45, 135, 225 and 315 degrees; opposite ones
            // are joined, giving two strokes of 400 that cross on the pipe's end.
            d.GetAngPos(r.EndX, r.EndY, 45, 200.0, ax, ay);
            d.GetAngPos(r.EndX, r.EndY, 225, 200.0, bx, by);
            d.GetAngPos(r.EndX, r.EndY, 135, 200.0, cx, cy);
            d.GetAngPos(r.EndX, r.EndY, 315, 200.0, ex, ey);
            marks_[0] = d.AddCircle(r.StartX, r.StartY, 200.0);
            // Each mark is drawn only if the one before succeeded; a 0 carries through and fails
            // the test below.
            marks_[1] = marks_[0] > 0 ? d.AddLine(ax, ay, bx, by) : 0;
            marks_[2] = marks_[1] > 0 ? d.AddLine(cx, cy, ex, ey) : 0;
            if (marks_[0] > 0 && marks_[1] > 0 && marks_[2] > 0) {
                picked_ = group;
                int n = 0;
                mdlZsh::SelectGroupElementsByType(group, n, 0, 0, &d);
                ok = true;
            }
        }
    }
    d.PopAttr();
    c->DrawLock(lock);
    c->ReDraw();
    return ok;
}

bool clsCmdWPipeSetSlope::EditPipeSlope()
{
    ::Plotweaver* c = control();
    if (!c || !dlg_)
        return false;
    ok_ = false;
    bool success = false;
    if (dlg_->SettingEditUpdnInf(picked_, QString())) {
        short code = 0;
        mdlSelmPipe::PipeRecord r;
        if (mdlSelmPipe::ReadPipeGroup(picked_, code, r, c)) {
            // The levels are taken before the dialog runs, so they are those from before the edit.
            // Height 300, ground level 50 and a sloped end at 200 give 350 and 250; without a
            // slope the end level is just 50 and is passed on with a false flag.
            const double startLevel = r.PipeHeight + r.PipeGL;
            const bool endFlag = r.SlopeFlg == 1;
            const double endLevel = (r.SlopeFlg == 1 ? r.EpntHeight : 0) + r.PipeGL;
            psys::runModal(dlg_);
            if (ok_) {
                int axis = 0;
                success = true;
                if (mdlSelmPipe::GetPipeAxisElement(picked_, axis, c) && axis > 0
                    && c->Doc().ElementByNo(axis).Type() == mdlZsh::ElmLine) {
                    // Read after the dialog has closed, in contrast to the levels. A pipe whose
                    // axis is no line has no ends to update here, and the result stays true.
                    double x[2], y[2];
                    c->Doc().ElementByNo(axis).GetLineData(x[0], y[0], x[1], y[1]);
                    const bool flags[2] = {true, endFlag};
                    const double levels[2] = {startLevel, endLevel};
                    for (int i = 0; i < 2; ++i) {
                        // The redundant joint goes first, so that the update works on the
                        // connections that remain. If one end fails the other is still handled.
                        mdlSelmPipeWater::RemoveRedundantJointAt(c, x[i], y[i], r.PipeName);
                        if (!mdlSelmPipe::UpdatePipeConnections(c, x[i], y[i], QString(), QString(), flags[i],
                                                                levels[i], true, false))
                            success = false;
                    }
                }
            }
        }
    }
    c->Doc().ClearElementMask();
    return success;
}

// Errors are swallowed here, so a failed clean-up does not reach the caller. The marks are deleted
// before BeginCmd, which keeps their removal out of the next pipe's undo step.
void clsCmdWPipeSetSlope::EndCommand(bool bEnd)
{
    ::Plotweaver* c = control();
    try {
        clearMarks();
        mdlPipingCommands::ResetControlState(0);
        if (bEnd) {
            mdlZsh2::SetGridSuspend(1, c);
            delete dlg_.data();
            dlg_ = nullptr;
        } else {
            if (c)
                c->Doc().BeginCmd();
            mdlManageCommand::SetGuidance(kPick);
            mdlManageCommand::SetInputKeyMode(true);
        }
        if (c)
            c->ReDraw();
    } catch (...) {
    }
}
