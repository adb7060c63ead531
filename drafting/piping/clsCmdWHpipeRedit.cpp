/*
 * Lets the user pick pipe corner arcs and gives them all one new radius, or closes the corners at
 * radius zero. EventAction drives the selection through selectStep_: 0 waits for a pick or a first
 * area corner, 1 for the opposite corner, 2 for arcs to add or drop until confirmed. The
 * document's own selection carries the chosen arcs from one event to the next. change() hands them
 * to ChangeHeaderPipeRadius, which finds the two straight neighbours of each arc and redraws all
 * three pipes. EndCommand then clears the selection and returns to step 0.
 */
#include "clsCmdWHpipeRedit.h"

#include "PipingCommon.h"
#include "frmChangePipeRadi.h"
#include "mdlPipeRound.h"
#include "mdlPipingCommands.h"

#include "data/mdlGeometry.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshSelect.h"
#include "settings/mdlSystemSettings.h"
#include "special/mdlSelmPipeWater.h"
#include "sys/MessageService.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace pipingcmd;

namespace {
const QString kTitle = QStringLiteral("ヘッダ管Ｒ変更");
const QString kFirst = QStringLiteral("変更図形または変更領域1点目を指定してください");
const QString kSecond = QStringLiteral("変更領域の2点目(対角点)を指定してください");
const QString kToggle = QStringLiteral("追加または解除する図形を指定してください(右ｸﾘｯｸ:確定)");
// Tolerance for treating two points as one, tested on each axis separately: ends 0.0004 apart in x
// and y still match, 0.0006 do not.
constexpr double kSame = 5e-4;

bool same(double ax, double ay, double bx, double by) { return std::fabs(ax - bx) < kSame && std::fabs(ay - by) < kSame; }

// Draws the pipe again in its own group from the record, and then removes the figure it had
// (its axis, end points and end parts); texts and the record element stay.
bool redrawInGroup(::Plotweaver* pw, const QString& name, short code, mdlSelmPipe::PipeRecord rec)
{
    PwDocument& d = pw->Doc();
    // The old element numbers are gathered before the new figure is drawn into the same group;
    // gathered later, the list would hold the new elements too and the delete would remove them.
    std::vector<int> old;
    const PwElements members = d.ElementsOfGroup(name);
    for (int i = 0; i < members.Count(); ++i) {
        const PwElement e = members.Item(i);
        if (e.Type() != mdlZsh::ElmGroupRecord && e.Type() != mdlZsh::ElmText && !d.IsDeleted(e.ElmNo()))
            old.push_back(e.ElmNo());
    }
    QString group = name;
    int count = 0;
    std::vector<int> elms;
    rec.DispLength = 0;
    // Returning here leaves the old figure in place, because nothing has been deleted yet.
    if (!mdlSelmPipe::CreatePipeElement(rec, code, pw, group, count, elms) || count <= 0)
        return false;
    const bool ok = mdlSelmPipe::WritePipeGroup(group, code, rec, pw);
    if (!old.empty())
        d.Delete(int(old.size()), old);
    return ok;
}

// Moves the end of the pipe that is not at the far point f onto (x, y).
void moveNearEnd(mdlSelmPipe::PipeRecord& rec, double fx, double fy, double x, double y)
{
    // With a pipe from (0,0) to (90,0), far point (0,0) and target (100,0), the start matches the
    // far point, so the end becomes (100,0). If the start does not match, the start is the end
    // that moves.
    if (same(rec.StartX, rec.StartY, fx, fy))
        rec.EndX = x, rec.EndY = y;
    else
        rec.StartX = x, rec.StartY = y;
}

}  // namespace

clsCmdWHpipeRedit::clsCmdWHpipeRedit()
{
    mdlManageCommand::SetCommandName(kTitle);
    mdlManageCommand::SetGuidance(kFirst);
    // The -1 here is answered by the 1 in EndCommand(true), so the command has to finish through
    // that path to keep the two calls paired.
    mdlZsh2::SetGridSuspend(-1, control());
}

bool clsCmdWHpipeRedit::Execute(FrmDraw*) { return false; }

// Returns true only for the end event. A handler just sets restart or end; the clean-up itself
// runs once, after the event has been dealt with.
bool clsCmdWHpipeRedit::EventAction(FrmDraw*, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                    double& dY)
{
    psys::HourglassCursor hourglass;
    bool restart = false, end = false;
    ::Plotweaver* pw = control();
    const bool addMode = mdlSystemSettings::SelectionAddMode() == 1;
    try {
        if (nEvtID == EvtEnd) {
            end = true;
        } else if (nEvtID == EvtText) {
            // A changed selection mode also starts over, since the mode is read anew at each event
            // and a half-made selection may belong to the other way of working.
            if (cString == CommandKeyword::SelectModeChanged || cString == CommandKeyword::Restart)
                restart = true;
        } else if (nEvtID == EvtButtonDown) {
            const double x = dX, y = dY;
            if (selectStep_ == 0 && isPick(nButton)) {
                cornerX_ = x, cornerY_ = y;
                // Passing the same coordinate twice turns the two-corner search into a pick at one
                // point.
                if (!SelectHeaderArcs(false, {x, x}, {y, y}))
                    pw->Doc().ClearSelect();
                // A click that selects no arc becomes the first corner of an area.
                if (pw->Doc().SelectedElements().Count() == 0) {
                    pw->ResetRubber();
                    pw->SetFixedPoint(1, x, y);
                    pw->SetRubber(7);
                    mdlManageCommand::SetGuidance(kSecond);
                    selectStep_ = 1;
                } else if (addMode) {
                    mdlManageCommand::SetGuidance(kToggle);
                    selectStep_ = 2;
                } else {
                    change(restart);
                }
            } else if (selectStep_ == 1 && isPick(nButton)) {
                // An area whose diagonal is under 0.25 is refused and the step stays at 1, so the
                // user can click the opposite corner again. From (10,10) to (10.1,10.1) is about
                // 0.14 and only beeps.
                if (pw->Doc().Get2PDist(cornerX_, cornerY_, x, y) < 0.25) {
                    psys::Beep();
                } else {
                    if (!SelectHeaderArcs(false, {cornerX_, x}, {cornerY_, y}))
                        pw->Doc().ClearSelect();
                    // An area without arcs goes back to the first prompt.
                    if (pw->Doc().SelectedElements().Count() == 0) {
                        restart = true;
                    } else if (addMode) {
                        pw->ResetRubber();
                        mdlManageCommand::SetGuidance(kToggle);
                        selectStep_ = 2;
                    } else {
                        change(restart);
                    }
                }
            } else if (selectStep_ == 2) {
                if (isConfirm(nButton)) {
                    if (pw->Doc().SelectedElements().Count() == 0)
                        psys::Beep();
                    else
                        change(restart);
                } else if (isPick(nButton) && !SelectHeaderArcs(true, {x, x}, {y, y})) {
                    pw->Doc().ClearSelect();
                }
            }
        }
    } catch (...) {
    }
    // Runs in a block of its own, so a restart or end decided before an exception above is still
    // carried out.
    try {
        if (end)
            EndCommand(true);
        else if (restart)
            EndCommand(false);
    } catch (...) {
    }
    return end;
}

// Sets restart whatever the outcome, so the command is ready for the next pick after success,
// failure or a cancelled dialog. The message lists the group names of the failed corners, one per
// line.
void clsCmdWHpipeRedit::change(bool& restart)
{
    QStringList failed;
    if (!ChangeHeaderPipeRadius(failed)) {
        QString text = kTitle + QStringLiteral("に失敗しました。");
        if (!failed.isEmpty())
            text += QStringLiteral("\n") + failed.join(QStringLiteral("\n"));
        psys::MessageBox(text, kTitle + QStringLiteral(" 不正"), psys::MB_OK | psys::MB_ICONEXCLAMATION);
    }
    restart = true;
}

// Without toggle the found arcs replace the selection. With toggle the result is the difference of
// both sets: A and B selected, B and C found, gives C and A. The filter looks only at element type
// and layer; whether an arc belongs to a readable pipe is settled later, in
// ChangeHeaderPipeRadius.
bool clsCmdWHpipeRedit::SelectHeaderArcs(bool toggle, const std::vector<double>& x, const std::vector<double>& y)
{
    ::Plotweaver* pw = control();
    PwDocument& d = pw->Doc();
    d.ClearElementMask();
    std::vector<int> before;
    if (toggle) {
        const PwElements sel = d.SelectedElements();
        for (int i = 0; i < sel.Count(); ++i)
            before.push_back(sel.Item(i).ElmNo());
    }
    d.ClearSelect();
    int count = 0;
    PwElements found;
    if (!mdlZshSelect::SelectAtPoint(x, y, count, found, pw)) {
        for (int no : before)
            d.AddSelect(no);
        return false;
    }
    d.SetElementMask(2, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const PwElements masked = found.MaskedItems();
    // Plain element numbers are kept, because the mask that MaskedItems works with is cleared
    // before they are used.
    std::vector<int> candidates;
    for (int i = 0; i < masked.Count(); ++i)
        candidates.push_back(masked.Item(i).ElmNo());
    d.ClearElementMask();
    for (int no : candidates) {
        if (std::find(before.begin(), before.end(), no) != before.end())
            continue;
        const PwElement e = d.ElementByNo(no);
        int color = 0, lineType = 0, lineWidth = 0, layer = 0;
        double value = 0;
        e.GetAttr(color, lineType, lineWidth, value, layer);
        if (layer != 23 && layer != 24 && layer != 25 && e.Type() == mdlZsh::ElmArc)
            d.AddSelect(no);
    }
    for (int no : before)
        if (std::find(candidates.begin(), candidates.end(), no) == candidates.end())
            d.AddSelect(no);
    return true;
}

bool clsCmdWHpipeRedit::ChangeHeaderPipeRadius(QStringList& failed)
{
    ::Plotweaver* pw = control();
    PwDocument& d = pw->Doc();
    d.PushAttr();
    // Restores the attributes on each way out of the method, including the early returns and
    // exceptions.
    struct Pop {
        PwDocument& d;
        ~Pop() { d.PopAttr(); }
    } pop{d};
    // The numbers are copied first, since the loop below draws and deletes elements in the
    // document.
    std::vector<int> arcs;
    const PwElements sel = d.SelectedElements();
    for (int i = 0; i < sel.Count(); ++i)
        arcs.push_back(sel.Item(i).ElmNo());
    std::vector<double> radii;
    for (int no : arcs) {
        short code = 0;
        mdlSelmPipe::PipeRecord rec;
        if (mdlSelmPipe::ReadPipeGroup(d.ElementByNo(no).GetGroupData(), code, rec, pw))
            radii.push_back(rec.Radius);
    }
    auto dlg = std::make_unique<frmChangePipeRadi>();
    // The dialog is prefilled only when the radii that could be read all agree: 50 and 50 shows
    // 50, while 50 and 80 leaves the field as the dialog made it.
    if (!radii.empty() && std::all_of(radii.begin(), radii.end(), [&](double r) { return r == radii.front(); }))
        dlg->txtRadi->setText(QString::number(radii.front(), 'g', 12));
    psys::runModal(dlg.get());
    // Cancelling counts as success, so change() shows no message.
    if (!dlg->gbOK)
        return true;
    const double r = dlg->gdRadi;
    dlg.reset();

    bool ok = true;
    for (int no : arcs) {
        const QString arcName = d.ElementByNo(no).GetGroupData();
        short arcCode = 0;
        mdlSelmPipe::PipeRecord arc;
        if (arcName.isEmpty() || !mdlSelmPipe::ReadPipeGroup(arcName, arcCode, arc, pw))
            continue;  // a corner that cannot be read is passed over
        const double ex[2] = {arc.StartX, arc.EndX}, ey[2] = {arc.StartY, arc.EndY};
        QString nb[2];
        mdlSelmPipe::PipeRecord nrec[2];
        short ncode[2] = {0, 0};
        double fx[2] = {0, 0}, fy[2] = {0, 0};
        bool both = true;
        for (int j = 0; j < 2 && both; ++j) {
            int count = 0;
            QStringList names;
            // Exactly two pipes must meet at each arc end, the arc itself and its neighbour. With
            // a third pipe there the neighbour would be ambiguous, so the corner counts as failed.
            mdlSelmPipeWater::FindWaterPipesAt(pw, ex[j], ey[j], 2, 0, count, names, false, 0, 0, 0);
            if (names.size() != 2) {
                both = false;
                break;
            }
            nb[j] = names[1].compare(arcName, Qt::CaseInsensitive) != 0 ? names[1] : names[0];
            if (!mdlSelmPipe::ReadPipeGroup(nb[j], ncode[j], nrec[j], pw)) {
                both = false;
                break;
            }
            // The far end is the one away from the arc. It stays fixed and later tells moveNearEnd
            // which end to move.
            const bool startHere = same(nrec[j].StartX, nrec[j].StartY, ex[j], ey[j]);
            fx[j] = startHere ? nrec[j].EndX : nrec[j].StartX;
            fy[j] = startHere ? nrec[j].EndY : nrec[j].StartY;
        }
        double cx = 0, cy = 0;
        if (both) {
            // The neighbours stop short of each other at the arc, so the corner is where their
            // axes cross when extended: (0,0)-(90,0) and (100,10)-(100,100) give (100,0).
            const std::vector<double> l0{nrec[0].StartX, nrec[0].StartY, nrec[0].EndX, nrec[0].EndY};
            const std::vector<double> l1{nrec[1].StartX, nrec[1].StartY, nrec[1].EndX, nrec[1].EndY};
            both = nrec[0].AxisType == 2 && nrec[1].AxisType == 2 &&
                   mdlGeometry::GetIntersection(2, l0, 2, l1, cx, cy, -1, &d);
        }
        if (!both) {
            // Stops the change; the corners done so far keep it.
            failed << arcName;
            return false;
        }
        // A radius of less than 0.01 either side of zero counts as zero: both neighbours are
        // stretched to the corner point.
        if (std::fabs(r) < 0.01) {
            for (int j = 0; j < 2; ++j) {
                moveNearEnd(nrec[j], fx[j], fy[j], cx, cy);
                redrawInGroup(pw, nb[j], ncode[j], nrec[j]);
            }
            // The arc goes with its corner, so that a later failure leaves no corner twice.
            mdlZsh::DeleteGroupElements(arcName, true, true, &d);
        } else if (!RebuildCornerArc(arcName, nb, fx, fy, cx, cy, r, arc.PipeName)) {
            // Unlike a corner whose neighbours do not fit, a failed rebuild does not stop the
            // loop; the remaining arcs are still tried.
            failed << arcName;
            ok = false;
        }
    }
    return ok;
}

bool clsCmdWHpipeRedit::RebuildCornerArc(const QString& arcName, const QString (&nb)[2], const double (&fx)[2],
                                         const double (&fy)[2], double cx, double cy, double r,
                                         const QString& pipeName)
{
    ::Plotweaver* pw = control();
    SavedState saved(pw);
    double radius = r;
    bool made = false;
    mdlPipeRound::TangentArc t;
    // Checked before anything is drawn, so a radius that gives no usable arc leaves the corner
    // untouched. For far points (0,0) and (100,100), corner (100,0) and radius 20, the tangent
    // points are (80,0) and (100,20) and the centre is (80,20).
    if (!mdlPipeRound::MakeTangentArc({fx[0], cx, fx[1]}, {fy[0], cy, fy[1]}, radius, made, t) || !made ||
        same(t.T1X, t.T1Y, t.T2X, t.T2Y))
        return false;
    bool ok = true;
    short code = 0;
    mdlSelmPipe::PipeRecord arc;
    // The stored record is the starting point, so the fields not set below carry over to the new
    // arc.
    if (mdlSelmPipe::ReadPipeGroup(arcName, code, arc, pw)) {
        arc.PipeName = pipeName;
        arc.AxisType = 4;
        arc.CenterX = t.CenterX, arc.CenterY = t.CenterY, arc.Radius = t.Radius;
        arc.StartAngle = t.StartAngle, arc.EndAngle = t.EndAngle;
        arc.StartX = t.T1X, arc.StartY = t.T1Y, arc.EndX = t.T2X, arc.EndY = t.T2Y;
        ok = redrawInGroup(pw, arcName, 110, arc);
    }
    // Index 0 and 1 must keep the order of fx and nb: T1 lies on the leg towards the first far
    // point, T2 on the other.
    const double tx[2] = {t.T1X, t.T2X}, ty[2] = {t.T1Y, t.T2Y};
    for (int j = 0; j < 2; ++j) {
        short nc = 0;
        mdlSelmPipe::PipeRecord n;
        if (!mdlSelmPipe::ReadPipeGroup(nb[j], nc, n, pw)) {
            ok = false;
            continue;
        }
        moveNearEnd(n, fx[j], fy[j], tx[j], ty[j]);
        // The redraw stands before "&& ok" so that it runs even when an earlier step has failed.
        ok = redrawInGroup(pw, nb[j], nc, n) && ok;
    }
    return ok;
}

void clsCmdWHpipeRedit::EndCommand(bool bEnd)
{
    if (::Plotweaver* pw = control()) {
        pw->ResetDrag();
        pw->ResetRubber();
        pw->Doc().ClearSelect();
    }
    selectStep_ = 0;
    if (bEnd) {
        mdlZsh2::SetGridSuspend(1, control());
    } else {
        if (::Plotweaver* pw = control())
            pw->Doc().BeginCmd();
        mdlManageCommand::SetGuidance(kFirst);
        keyInput(true);
    }
    redraw();
}
