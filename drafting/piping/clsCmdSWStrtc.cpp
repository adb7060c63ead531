/*
 * Stretches pipes by moving the picked end of a base pipe, or of a header, to a new position.
 * EventAction takes step_ from 0, picking the base, through an optional 1, adding or removing
 * further pipes, to 2, choosing the destination, where runAt starts the stretch. pass_ carries the
 * base and ListedMembers the further groups from the pick to the stretch, and headerMode_, set by
 * the pick, decides which kind of stretch runs. A base must therefore be picked first, and
 * EndCommand resets this state after a pass.
 */
#include "clsCmdSWStrtc.h"

#include "bars/frmDrawPaint.h"
#include "mdlHeaderStretch.h"
#include "mdlPipingCommands.h"

#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlGeometry.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshRubber.h"
#include "data/mdlZshSelect.h"
#include "data/mdlZshSnap.h"
#include "envdialogs/mdlDialogHost.h"
#include "plotweaver/Plotweaver.h"
#include "core/mdlDrawingHeader.h"
#include "settings/mdlSystemFile.h"
#include "settings/mdlWorkFile.h"
#include "settings/mdlSystemSettings.h"
#include "special/mdlZshSpecialPick.h"
#include "special/mdlZshSpecialSet.h"
#include "sys/MessageService.h"

#include <QCheckBox>
#include <cmath>

using namespace mdlPipeReshape;

namespace {
const QString kWait = QStringLiteral("･･･平面図表示調整中です･･･しばらくお待ちください");
const QString kAddRemove = QStringLiteral("追加または解除する図形を指定してください(右ｸﾘｯｸ:確定)");
double dist(double ax, double ay, double bx, double by) { return std::hypot(ax - bx, ay - by); }

// Returns 0 when the group has no record or its kind cannot be read.
int groupCode(PwDocument& d, const QString& name)
{
    const PwElement rec = d.GroupRecordElement(name);
    int kind = 0;
    if (!rec.IsValid() || !mdlZsh::GetElementKind(rec.ElmNo(), kind, &d))
        return 0;
    return kind;
}
}  // namespace

clsCmdSWStrtc::clsCmdSWStrtc()
    : clsCmdSWStrtc({QStringLiteral("配管ストレッチ"), QStringLiteral("ストレッチ基準となる配管部材を指定してください"),
                     QStringLiteral("ストレッチ先の点を指定してください")})
{
}

clsCmdSWStrtc::clsCmdSWStrtc(Texts texts) : texts_(std::move(texts))
{
    // The parameter has been moved from by the time the body runs, so the wording is read from
    // texts_.
    mdlManageCommand::SetCommandName(texts_.Title);
    mdlManageCommand::SetGuidance(texts_.First);
    mdlZsh2::SetGridSuspend(-1, control());
}

clsCmdSWStrtc::~clsCmdSWStrtc()
{
    // EndCommand(true) sets bar_ to null, so this acts only when the command goes away without it.
    // The dialog is undocked before it is deleted.
    if (bar_) {
        mdlDialogHost::ReleaseDockedDialog();
        delete bar_.data();
    }
}

::Plotweaver* clsCmdSWStrtc::control() const { return mdlGlobal::ActiveDrawingControl(); }
// Both options read as off while there is no bar.
bool clsCmdSWStrtc::noAngle() const { return bar_ && bar_->ckStretchNoAngSet->isChecked(); }
bool clsCmdSWStrtc::multiple() const { return bar_ && bar_->ckStretchSelect->isChecked(); }

bool clsCmdSWStrtc::Execute(FrmDraw*)
{
    int found = 0;
    mdlZshSpecialSet::SearchSpecialElements(control(), 0, 0, 0, 0, found, nullptr, QString(), -1, 0, 0, false, 0, 0);
    bar_ = new frmDrawStretch();
    mdlDialogHost::DockDialog(bar_, 0);
    return false;
}

// Selects the base group and then the listed groups, leaving out their record elements. It only
// adds to the selection, so the caller has to clear it first.
void clsCmdSWStrtc::selectListed()
{
    ::Plotweaver* c = control();
    if (!c)
        return;
    PwDocument& d = c->Doc();
    QStringList groups = ListedMembers();
    if (!pass_.Base.GroupName.isEmpty())
        groups.prepend(pass_.Base.GroupName);
    for (const QString& g : groups) {
        const PwElements m = d.ElementsOfGroup(g);
        for (int i = 0; i < m.Count(); ++i)
            if (m.Item(i).Type() != mdlZsh::ElmGroupRecord)
                d.AddSelect(m.Item(i).ElmNo());
    }
}

// Every pipe across the drawing parallel to the base (within 1 degree) that the line through
// the pick at right angles to the base crosses.
void clsCmdSWStrtc::addParallelPipes(double px, double py)
{
    ::Plotweaver* c = control();
    PwDocument& d = c->Doc();
    double dir = pass_.Base.AxisAngle + 90;
    // On an elevation the search runs along the other of the drawing's two axis directions.
    if (mdlWorkFile::GetDrawingType(c, mdlGlobal::DrawingKind(), 0, 0) == 1) {
        mdlDrawingHeader::DrawingInfoRecord h;
        int count = 0, flag = 0;
        if (!mdlDrawingHeader::ReadDrawingHeader(c, h, count, flag))
            h = mdlDrawingHeader::DrawingInfoRecord();
        double a = 30, b = 150;
        if (h.Projection == 1)
            a = 0, b = 45;
        else if (h.Projection == 2)
            a = h.ProjectionAngle1, b = h.ProjectionAngle2;
        const double axis = pass_.Base.AxisAngle;
        // The direction nearer the base is taken as the base's own, and the search uses the other.
        // With 30 and 150, a base at 28 degrees is 2 away from 30 and 122 from 150, giving dir
        // 150. Subtracting 180 covers a base drawn the opposite way, so 208 gives 150 too.
        const double da = std::min(std::abs(axis - a), std::abs(axis - 180 - a));
        const double db = std::min(std::abs(axis - b), std::abs(axis - 180 - b));
        dir = db < da ? a : b;
    }
    double qx, qy;
    d.GetAngPos(px, py, dir, 100, qx, qy);
    const PwElements all = d.AllElements();
    for (int i = 0; i < all.Count(); ++i) {
        const PwElement e = all.Item(i);
        const QString g = e.GetGroup();
        // Only lines of other pipe groups count, and groups already listed are passed over, so no
        // name is added twice.
        if (e.Type() != mdlZsh::ElmLine || g.isEmpty() || g == pass_.Base.GroupName || ListedMembers().contains(g) ||
            !IsPipeCode(groupCode(d, g)))
            continue;
        double x0, y0, x1, y1;
        e.GetLineData(x0, y0, x1, y1);
        const double a = d.GetVectAngle(x1 - x0, y1 - y0);
        // Folds the difference into 0 to 90, so that a pipe drawn the opposite way still counts as
        // parallel: 190.4 against 10 gives 180.4, then 0.4, and passes.
        double diff = std::fmod(std::abs(a - pass_.Base.AxisAngle), 180.0);
        diff = std::min(diff, 180.0 - diff);
        if (diff >= 1.0)
            continue;
        // The pick's perpendicular meets the segment between its ends.
        const double s0 = (qx - px) * (y0 - py) - (qy - py) * (x0 - px);
        const double s1 = (qx - px) * (y1 - py) - (qy - py) * (x1 - px);
        // s0 and s1 tell on which side of the search line each end lies: opposite signs mean the
        // pipe crosses it, and 0 means an end touches it. The line has no end, so distance from
        // the pick does not matter.
        if ((s0 <= 0 && s1 >= 0) || (s0 >= 0 && s1 <= 0))
            ListedMembers() << g;
    }
}

// Takes the first suitable grouped line at the click and makes it the base, or with toggle set
// adds or removes its group in the list. When a base is picked, x and y come back as its end
// nearer the click. Returns false if nothing suitable is hit or its data cannot be read.
bool clsCmdSWStrtc::pickPipeBase(double& x, double& y, bool toggle, bool acceptHeader)
{
    ::Plotweaver* c = control();
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    // A fresh pick drops the old base at once, so a failed pick leaves no base name behind.
    if (!toggle) {
        pass_.Base = ReshapeMember();
        headerMode_ = false;
    }
    const bool lock = c->DrawLock();
    c->DrawLock(true);
    d.PushAttr();
    d.ClearElementMask();
    d.ClearSelect();
    bool ok = false;
    // Each return after this point goes through finish, which undoes PushAttr and the draw lock. A
    // toggle reselects even when it hit nothing, because the selection is cleared before the
    // search.
    const auto finish = [&] {
        if (toggle || ok)
            selectListed();
        d.PopAttr();
        c->DrawLock(lock);
        c->ReDraw();
        return ok;
    };
    int count = 0;
    PwElements found;
    if (!mdlZshSelect::SelectAtPoint({x, x}, {y, y}, count, found, c))
        return finish();
    d.ClearSelect();
    QString group;
    int code = 0, line = 0;
    for (int i = 0; i < found.Count() && group.isEmpty(); ++i) {
        const PwElement e = found.Item(i);
        if (e.Type() != mdlZsh::ElmLine || e.GetGroup().isEmpty())
            continue;
        int k = 2;
        if (!mdlZsh::GetElementKind(e.ElmNo(), k, &d))
            k = 2;
        // Add picks list pipes only: a header joins as the base of its own pass.
        if (IsPipeCode(k) || (acceptHeader && !toggle && IsHeaderCode(k))) {
            group = e.GetGroup();
            code = k;
            line = e.ElmNo();
        }
    }
    if (group.isEmpty())
        return finish();
    if (IsHeaderCode(code))
        headerMode_ = true;
    if (toggle) {
        QStringList& l = ListedMembers();
        // Picking a listed pipe again removes it; the base itself is not added to the list.
        if (l.contains(group))
            l.removeAll(group);
        else if (group != pass_.Base.GroupName)
            l << group;
        ok = true;
        return finish();
    }
    ReshapeMember& b = pass_.Base;
    if (IsHeaderCode(code)) {
        short rc = 0;
        int n = 0, highest = -1;
        std::vector<int> markers(256, 0);
        if (!mdlSelmPart::ReadPartGroup(group, rc, b.Part, c) ||
            !mdlSelmPart::GetPartMarkerElements(c, group, n, highest, markers))
            return finish();
        d.ClearElementMask();
        // For a header the axis is built from the part's own position to the marker circle
        // farthest from it. With circles 0, 300 and 600 away, the one at 600 becomes end 1.
        b.X[0] = b.Part.X, b.Y[0] = b.Part.Y;
        double far = -1;
        for (int i = 0; i <= highest; ++i) {
            double cx, cy, r;
            if (markers[size_t(i)] > 0 && d.ElementByNo(markers[size_t(i)]).GetCircleData(cx, cy, r) &&
                dist(cx, cy, b.X[0], b.Y[0]) > far) {
                far = dist(cx, cy, b.X[0], b.Y[0]);
                b.X[1] = cx, b.Y[1] = cy;
            }
        }
        // No marker away from the part's position means no axis, and the pick fails.
        if (far <= 0)
            return finish();
        b.Pipe.StartX = b.X[0], b.Pipe.StartY = b.Y[0], b.Pipe.EndX = b.X[1], b.Pipe.EndY = b.Y[1];
    } else {
        short rc = 0;
        if (!mdlSelmPipe::ReadPipeGroup(group, rc, b.Pipe, c) ||
            !d.ElementByNo(line).GetLineData(b.X[0], b.Y[0], b.X[1], b.Y[1]))
            return finish();
    }
    // The end nearer the click is the one that moves; the other becomes the anchor. On a base from
    // (0, 0) to (100, 0) a click at (70, 0) picks end 1. An exact tie goes to end 0.
    b.PickedEnd = dist(x, y, b.X[0], b.Y[0]) > dist(x, y, b.X[1], b.Y[1]) ? 1 : 0;
    const short p = b.PickedEnd, f = short(1 - p);
    anchorX_ = b.X[f], anchorY_ = b.Y[f];
    double nx = x, ny = y;
    // nx and ny keep the picked spot for the parallel search, since x and y are about to become
    // the end point.
    d.GetOnPointElm(line, x, y, nx, ny);
    mdlZshSpecialPick::DrawPipeEndArrows(b.Pipe, b.X[p], b.Y[p], -1, c);
    b.GroupName = group;
    b.Code = short(code);
    b.AxisElement = line;
    b.AxisAngle = d.GetVectAngle(b.X[1] - b.X[0], b.Y[1] - b.Y[0]);
    x = b.X[p], y = b.Y[p];
    if (headerMode_) {
        // The groups to stretch with a header are collected circle by circle; one reached from two
        // circles is entered once.
        int n = 0, highest = -1;
        std::vector<int> markers(256, 0);
        mdlSelmPart::GetPartMarkerElements(c, group, n, highest, markers);
        d.ClearElementMask();
        for (int i = 0; i <= highest; ++i) {
            double cx, cy, r;
            QStringList names;
            if (markers[size_t(i)] > 0 && d.ElementByNo(markers[size_t(i)]).GetCircleData(cx, cy, r) &&
                mdlHeaderStretch::CollectHeaderStretchList(c, group, cx, cy, b.Part.Height + b.Part.GL, b.AxisAngle,
                                                           names))
                for (const QString& s : names)
                    if (!pass_.StretchList.contains(s))
                        pass_.StretchList << s;
        }
    } else if (multiple()) {
        addParallelPipes(nx, ny);
    }
    ok = true;
    return finish();
}

bool clsCmdSWStrtc::PickBaseMember(double& x, double& y, bool toggle) { return pickPipeBase(x, y, toggle, true); }

void clsCmdSWStrtc::startRubber()
{
    ::Plotweaver* c = control();
    if (!c)
        return;
    // Without the angle limit a pipe turns freely about its anchor, so the rubber band starts
    // there. Otherwise, and for a header, it starts at the picked end and is held to the axis
    // angle.
    if (noAngle() && !headerMode_) {
        mdlManageCommand::AddInputPoint(-1, anchorX_, anchorY_, 0, false, 0, 0, 0);
        c->SetAngleMode(false);
        mdlZshRubber::SetRubberBand(c, 1, anchorX_, anchorY_, 1);
    } else {
        mdlManageCommand::AddInputPoint(-1, pickedX_, pickedY_, 0, false, 0, 0, 0);
        c->SetAngleInfo(pickedX_, pickedY_, pass_.Base.AxisAngle, 180.0);
        c->SetAngleMode(true);
        mdlZshRubber::SetRubberBand(c, 1, pickedX_, pickedY_, 1);
    }
}

void clsCmdSWStrtc::enterTarget()
{
    startRubber();
    mdlManageCommand::SetGuidance(texts_.Target);
    step_ = 2;
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->SetInputKeyMode(true);
    lock_ = false;
    mdlPipingCommands::SetFreeCursorMode(true);
}

// On the locked line, where the lines through the click at the reference angle and at right
// angles to it meet it, the one nearer the picked point.
void clsCmdSWStrtc::lockedPoint(double& x, double& y) const
{
    ::Plotweaver* c = control();
    PwDocument& d = c->Doc();
    double ref = 0, step = 0;
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->SettingsAngleGuide(ref, step);
    const double t = lockAngle_ * M_PI / 180.0;
    const std::vector<double> lockLine = {pickedX_, pickedY_, pickedX_ + 100 * std::cos(t), pickedY_ + 100 * std::sin(t)};
    double b1x, b1y, b2x, b2y;
    d.GetAngPos(x, y, ref, 100, b1x, b1y);
    d.GetAngPos(x, y, ref + 90, 100, b2x, b2y);
    double i1x = 0, i1y = 0, i2x = 0, i2y = 0;
    const bool has1 = mdlGeometry::GetIntersection(2, lockLine, 2, {x, y, b1x, b1y}, i1x, i1y, -1, &d);
    const bool has2 = mdlGeometry::GetIntersection(2, lockLine, 2, {x, y, b2x, b2y}, i2x, i2y, -1, &d);
    // With a single crossing that one is used, and with none the point stays as it was.
    if (has1 && has2) {
        const bool second = dist(pickedX_, pickedY_, i2x, i2y) < dist(pickedX_, pickedY_, i1x, i1y);
        x = second ? i2x : i1x, y = second ? i2y : i1y;
    } else if (has1 || has2) {
        x = has1 ? i1x : i2x, y = has1 ? i1y : i2y;
    }
}

// Unlocking goes through startRubber, which puts back the input point for the current mode.
// Locking fixes the direction from the picked end to the cursor.
void clsCmdSWStrtc::toggleLock()
{
    ::Plotweaver* c = control();
    mdlManageCommand::RemoveInputPoint();
    if (lock_) {
        startRubber();
        c->CursorFree(0);
        lock_ = false;
        return;
    }
    double cx = lastX_, cy = lastY_;
    c->GetCurPos(cx, cy);
    lockAngle_ = c->Doc().GetVectAngle(cx - pickedX_, cy - pickedY_);
    mdlManageCommand::AddInputPoint(-1, pickedX_, pickedY_, 0, true, lockAngle_, 180, 0);
    c->CursorFree(1);
    lock_ = true;
}

bool clsCmdSWStrtc::RunPass(double x, double y)
{
    pass_.Control = control();
    if (headerMode_)
        return mdlHeaderStretch::StretchHeaderRun(pass_, x, y);
    return StretchPipeRun(pass_, x, y);
}

// False when the destination was refused and the command waits for another.
bool clsCmdSWStrtc::runAt(double x, double y, bool& failed)
{
    ::Plotweaver* c = control();
    // Without the angle limit a pipe may go to any point, so the check is skipped; a header is
    // checked regardless.
    if (!noAngle() || headerMode_) {
        bool done = false, accepted = false;
        CheckReshapeTarget(pass_.Base, x, y, done, accepted, c);
        if (!done || !accepted) {
            psys::Beep();
            return false;
        }
    }
    mdlManageCommand::SetGuidance(kWait);
    pass_.Control = c;
    const bool ok = RunPass(x, y);
    mdlZshRubber::SetRubberBand(c, 1, x, y, 0, true);
    RefreshReshapedGroups(pass_);
    // Failure is reported separately: the return value stays true, so the caller restarts after a
    // failed stretch too.
    failed = !ok;
    return true;
}

// Returns true only for EvtEnd. An exception counts as a failed stretch: the user is told and the
// command goes back to its first pick.
bool clsCmdSWStrtc::EventAction(FrmDraw*, short nEvtID, const QString& cString, double dValue, short nButton,
                                double& dX, double& dY)
{
    psys::HourglassCursor hourglass;
    bool end = false, restart = false, failed = false;
    ::Plotweaver* c = control();
    try {
        if (!c) {
            end = nEvtID == EvtEnd;
        } else if (nEvtID == EvtEnd) {
            end = true;
        } else if (nEvtID == EvtMove) {
            lastX_ = dX, lastY_ = dY;
        } else if (nEvtID == EvtText) {
            if (cString.compare(CommandKeyword::Restart, Qt::CaseInsensitive) == 0) {
                // With a lock on, restart only releases it; a second one gives up the base.
                if (lock_) {
                    mdlManageCommand::RemoveInputPoint();
                    mdlManageCommand::AddInputPoint(-1, pickedX_, pickedY_, 0, false, 0, 0, 0);
                    c->CursorFree(0);
                    lock_ = false;
                } else {
                    restart = true;
                }
            }
        } else if (nEvtID == EvtValue && step_ == 2 && !partMode_) {
            // A typed value is the new length from the fixed end, not an amount to add: with the
            // fixed end at (0, 0) and the picked end at (100, 0), 150 puts the target at (150, 0).
            // Without the angle limit the direction comes from the last cursor position.
            const ReshapeMember& b = pass_.Base;
            const short f = short(1 - b.PickedEnd);
            PwDocument& d = c->Doc();
            const double dir = noAngle() && !headerMode_ ? d.GetVectAngle(lastX_ - b.X[f], lastY_ - b.Y[f])
                                                         : d.GetVectAngle(b.X[b.PickedEnd] - b.X[f],
                                                                          b.Y[b.PickedEnd] - b.Y[f]);
            double x, y;
            d.GetAngPos(b.X[f], b.Y[f], dir, dValue, x, y);
            restart = runAt(x, y, failed);
        } else if (nEvtID == EvtButtonDown) {
            double x = dX, y = dY;
            if (step_ == 0) {
                if (nButton == ButtonTable::Get(1)) {
                    if (PickBaseMember(x, y, false) && !pass_.Base.GroupName.isEmpty()) {
                        // x and y are read after the pick, which may have moved them; the angle
                        // lock starts from this point.
                        pickedX_ = x, pickedY_ = y;
                        if (mdlSystemSettings::Values().AddSel == 1 && !partMode_) {
                            mdlManageCommand::SetGuidance(kAddRemove);
                            step_ = 1;
                        } else {
                            enterTarget();
                        }
                    } else {
                        psys::Beep();
                    }
                }
            } else if (step_ == 1) {
                if (nButton == ButtonTable::Get(3)) {
                    if (c->Doc().SelectedElements().Count() == 0)
                        psys::Beep();
                    else
                        enterTarget();
                } else {
                    PickBaseMember(x, y, true);
                }
            } else if (step_ == 2) {
                // While locked, the last cursor position counts instead of the click, except for
                // replayed or typed points.
                if (lock_ && cString != CommandKeyword::SnapReplay && cString != CommandKeyword::TypedPoint)
                    x = lastX_, y = lastY_;
                if (nButton == ButtonTable::Get(1)) {
                    mdlZshSpecialPick::DrawPipeEndArrows(pass_.Base.Pipe, 0, 0, 0, c);
                    // AngleMode is a shared setting; it is forced to 1 for this one snap and then
                    // put back.
                    int& angleSwitch = mdlSystemFile::System().AngleMode;
                    const int savedSwitch = angleSwitch;
                    angleSwitch = 1;
                    mdlZshSnap::SnapPoint(x, y, lock_, c);
                    angleSwitch = savedSwitch;
                    // The lock is applied after the snap, so that the snapped point is brought
                    // onto the locked line.
                    if (lock_) {
                        lockedPoint(x, y);
                        c->CursorFree(0);
                        lock_ = false;
                    }
                    if (partMode_)
                        restart = MovePart(x, y, failed);
                    else
                        restart = runAt(x, y, failed);
                } else if (nButton == ButtonTable::Get(2) && !partMode_) {
                    toggleLock();
                }
            } else {
                psys::Beep();
                restart = true;
            }
        }
    } catch (...) {
        failed = true;
        restart = true;
    }
    if (failed)
        psys::MessageBox(texts_.Title + QStringLiteral("に失敗しました。"), texts_.Title + QStringLiteral(" 不正"),
                         psys::MB_ICONWARNING);
    if (end) {
        EndCommand(true);
        return true;
    }
    if (restart)
        EndCommand(false);
    return false;
}

void clsCmdSWStrtc::EndCommand(bool bEnd)
{
    ::Plotweaver* c = control();
    try {
        pass_.VisitedList.clear();
        // This call takes the pipe from Base, so it has to come before Base is reset.
        if (c)
            mdlZshSpecialPick::DrawPipeEndArrows(pass_.Base.Pipe, 0, 0, 0, c);
        mdlPipingCommands::ResetControlState(0);
        step_ = 0;
        ListedMembers().clear();
        pass_.StretchList.clear();
        ClearOwnLists();
        pass_.Base = ReshapeMember();
        headerMode_ = false;
        partMode_ = false;
        if (c)
            c->CursorFree(0);
        lock_ = false;
        mdlPipingCommands::SetFreeCursorMode(false);
        // Leaving the command releases the bar; otherwise the bar stays docked for the next pick
        // and a new undo step begins.
        if (bEnd) {
            mdlZsh2::SetGridSuspend(1, c);
            if (bar_) {
                mdlDialogHost::ReleaseDockedDialog();
                delete bar_.data();
            }
            bar_ = nullptr;
            mdlZshSpecialSet::ClearSpecialSelection();
        } else {
            if (c)
                c->Doc().BeginCmd();
            mdlManageCommand::SetGuidance(texts_.First);
        }
        if (c)
            c->ReDraw();
    } catch (...) {
        // The reset carries on regardless; nothing here changes the drawing.
    }
}
