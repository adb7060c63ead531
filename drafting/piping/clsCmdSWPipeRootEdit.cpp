/*
 * Replaces a run of connected pipes with a new route that the user clicks. The first pick traces
 * the run both ways and records its pipes, joint parts and two ends. The route starts at one end,
 * later clicks append pass points, and the confirm button adds the other end, deletes the old run
 * and lays new pipes from the picked pipe's record. step_ is 0 while waiting for the pick and 1
 * while collecting points, when x_ and y_ hold at least one point. EndCommand clears this state
 * before the next pick.
 */
#include "clsCmdSWPipeRootEdit.h"

#include "PipingCommon.h"
#include "mdlPipeRound.h"
#include "mdlPipingCommands.h"

#include "bars/mdlOCXInfArea.h"
#include "bars/mdlPanelRecords.h"
#include "data/mdlGeometry.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshRubber.h"
#include "data/mdlZshSnap.h"
#include "settings/mdlToolboxCatalog.h"
#include "special/mdlSelmPart.h"
#include "special/mdlSelmPartSewer.h"
#include "special/mdlSelmPartWater.h"
#include "special/mdlSelmPipeSewer.h"
#include "special/mdlSelmPipeWater.h"
#include "special/mdlZshSpecialPick.h"
#include "sys/MessageService.h"

#include <cmath>

using namespace pipingcmd;

namespace {
const QString kTitle = QStringLiteral("配管ルート変更");
const QString kPick = QStringLiteral("配管編集する樹脂管を指定してください");
const QString kFirstPass = QStringLiteral("Ｄ通過点を指定してください(右ｸﾘｯｸ:樹脂配管点指定終了)");
const QString kPass = QStringLiteral("通過点を指定してください");
constexpr size_t kRoom = 101;
constexpr double kReach = 100;

// Returns true if the name was added; names differing only in case count as one. In a closed run
// both walks reach the same joint, which must be listed once.
bool addOnce(QStringList& list, const QString& name)
{
    if (name.isEmpty() || list.contains(name, Qt::CaseInsensitive))
        return false;
    list << name;
    return true;
}

// The ends of a pipe's axis element; an arc also gives its radius.
bool axisEnds(PwDocument& d, int axis, double& x1, double& y1, double& x2, double& y2, double* radius)
{
    const PwElement e = d.ElementByNo(axis);
    // A line leaves radius untouched, so a value the caller already holds survives; only an arc
    // overwrites it.
    if (e.Type() == mdlZsh::ElmLine)
        return e.GetLineData(x1, y1, x2, y2);
    double cx, cy, r, s, t;
    if (e.Type() != mdlZsh::ElmArc || !e.GetArcData(cx, cy, r, s, t))
        return false;
    d.GetAngPos(cx, cy, s, r, x1, y1);
    d.GetAngPos(cx, cy, t, r, x2, y2);
    if (radius)
        *radius = r;
    return true;
}

// Sewer pipes are searched only when no water pipe is found, so the result never mixes the two
// kinds.
QStringList pipesAt(::Plotweaver* pw, double x, double y, short endMode)
{
    int count = 0;
    QStringList names;
    mdlSelmPipeWater::FindWaterPipesAt(pw, x, y, endMode, 0, count, names, false, 0, 0, 0);
    if (names.isEmpty())
        mdlSelmPipeSewer::FindSewerPipesAt(pw, x, y, endMode, 0, 0, count, names, false, 0, 0, 0);
    return names;
}

}  // namespace

clsCmdSWPipeRootEdit::clsCmdSWPipeRootEdit()
{
    x_.reserve(kRoom);
    y_.reserve(kRoom);
    mdlManageCommand::SetCommandName(kTitle);
    mdlManageCommand::SetGuidance(kPick);
    mdlZsh2::SetGridSuspend(-1, control());
}

bool clsCmdSWPipeRootEdit::Execute(FrmDraw*) { return false; }

bool clsCmdSWPipeRootEdit::EventAction(FrmDraw*, short nEvtID, const QString& cString, double, short nButton,
                                       double& dX, double& dY)
{
    psys::HourglassCursor hourglass;
    bool restart = false, end = false, failed = false;
    ::Plotweaver* pw = control();
    try {
        if (nEvtID == EvtEnd) {
            end = true;
        } else if (nEvtID == EvtMove) {
            curX_ = dX, curY_ = dY;
        } else if (nEvtID == EvtText && cString.compare(CommandKeyword::Restart, Qt::CaseInsensitive) == 0) {
            // Restart steps back one stage at a time: first it drops an angle lock, then the last
            // pass point, and with only the start point left it gives up the run.
            if (lock_) {
                mdlManageCommand::RemoveInputPoint();
                mdlManageCommand::AddInputPoint(-1, x_.back(), y_.back(), 0, false, 0, 0, 0);
                pw->CursorFree(0);
                lock_ = false;
            } else if (x_.size() > 1) {
                x_.pop_back();
                y_.pop_back();
                anchorRubber();
                mdlManageCommand::RemoveInputPoint();
                mdlManageCommand::SetGuidance(x_.size() == 1 ? kFirstPass : kPass);
            } else {
                restart = true;
            }
        } else if (nEvtID == EvtButtonDown && step_ == 0) {
            double x = dX, y = dY;
            if (isPick(nButton) && traceRun(x, y)) {
                endX_[0] = x, endY_[0] = y;
                x_.assign(1, x);
                y_.assign(1, y);
                mdlManageCommand::AddInputPoint(-1, x, y, 0, false, 0, 0, 0);
                mdlZshRubber::SetRubberBand(pw, 1, x, y, 1, true);
                mdlManageCommand::SetGuidance(kFirstPass);
                step_ = 1;
                keyInput(true);
                mdlZsh2::SetGridSuspend(1, pw);
                lock_ = false;
                mdlPipingCommands::SetFreeCursorMode(true);
            }
        } else if (nEvtID == EvtButtonDown && step_ == 1) {
            if (isPick(nButton)) {
                passPoint(cString, dX, dY);
            } else if (isConfirm(nButton)) {
                pw->ResetRubber();
                // The route has to finish at the far end of the run, so that end is added unless
                // the last pass point is already there. With no pass points it is added
                // regardless, giving the layout its minimum of two points.
                const bool atEnd = x_.size() > 1 && std::fabs(x_.back() - endX_[1]) < 0.001 &&
                                   std::fabs(y_.back() - endY_[1]) < 0.001;
                if (!atEnd) {
                    x_.push_back(endX_[1]);
                    y_.push_back(endY_[1]);
                }
                PwDocument& d = pw->Doc();
                // The change is its own undo step, so that a failed layout can put the old run back.
                d.BeginCmd();
                deleteOldRun();
                bool laid = false;
                // An exception here must count as a failed layout: if it reached the outer catch,
                // Undo would be skipped and the old run would stay deleted.
                try {
                    // A positive radius_ rounds the corners; 0 or -1 means none is known and gives
                    // plain straight legs.
                    laid = radius_ > 0 ? layRounded() : layStraight();
                } catch (...) {
                    laid = false;
                }
                if (!laid) {
                    d.Undo();
                    failed = true;
                }
                restart = true;
            } else if (isPan(nButton)) {
                toggleLock();
            }
        }
    } catch (...) {
    }
    if (failed)
        psys::MessageBox(kTitle + QStringLiteral("に失敗しました。"), kTitle + QStringLiteral(" 不正"),
                         psys::MB_OK | psys::MB_ICONEXCLAMATION);
    try {
        if (end)
            EndCommand(true);
        else if (restart)
            EndCommand(false);
    } catch (...) {
    }
    return end;
}

// Walks outwards from the picked pipe, once from each end of its axis, until a part blocks the way
// or no single further pipe follows. On success x and y are moved from the click to end 0. An
// exception counts as nothing found, and the draw lock state is put back either way.
bool clsCmdSWPipeRootEdit::traceRun(double& x, double& y)
{
    ::Plotweaver* pw = control();
    PwDocument& d = pw->Doc();
    const bool lock = pw->DrawLock();
    d.ClearElementMask();
    d.ClearSelect();
    bool found = false;
    try {
        const QStringList first = pipesAt(pw, x, y, 0);
        if (!first.isEmpty() && mdlSelmPipe::ReadPipeGroup(first.first(), pickedCode_, picked_, pw)) {
            mdlToolboxCatalog::CatalogEntry e;
            double r = 0;
            // The bend radius has up to three sources, later ones winning: a numeric catalogue
            // option, the picked pipe if it is an arc, then each arc met on the walks. With 300 in
            // the catalogue and one arc of 450 in the run, radius_ ends as 450.
            if (mdlToolboxCatalog::FindCatalogEntry(picked_.PipeName, e)) {
                const QString t = mdlPanelRecords::OptionText(e.Option, 16);
                if (!t.isEmpty())
                    radius_ = mdlPanelRecords::IsNumber(t, r) ? r : 0;
            }
            int axis = 0;
            double ex[2], ey[2];
            runPipes_ = {first.first()};
            jointParts_.clear();
            if (mdlSelmPipe::GetPipeAxisElement(first.first(), axis, pw) && axis > 0 &&
                axisEnds(d, axis, ex[0], ey[0], ex[1], ey[1], &radius_)) {
                for (int e = 0; e < 2; ++e) {
                    double px = ex[e], py = ey[e];
                    for (int guard = 0; guard < 100000; ++guard) {
                        // Parts at the point: joint parts go with the run, anything else ends it.
                        int count = 0;
                        QStringList parts;
                        mdlSelmPartWater::FindWaterPartsAt(pw, px, py, true, 0, 0, count, parts);
                        if (parts.isEmpty())
                            mdlSelmPartSewer::FindSewerPartsAt(pw, px, py, true, 0, 0, count, parts);
                        bool blocked = false;
                        QStringList junctions;
                        for (const QString& p : parts) {
                            short code = 0;
                            mdlSelmPart::PartRecord rec;
                            if (!mdlSelmPart::ReadPartGroup(p, code, rec, pw, true, true))
                                continue;
                            // A marked joint part is listed at once, so one at the outer end of
                            // the run is deleted with it. A 400 or 401 part with AutoFlag 1 is
                            // listed only if the walk goes on to another pipe, so at the outer end
                            // it stays. Other readable parts stop the walk.
                            if ((code == 200 || code == 201 || code == 410 || code == 411) && rec.JointPartMark == 1)
                                addOnce(jointParts_, p);
                            else if ((code == 400 || code == 401) && rec.AutoFlag == 1)
                                junctions << p;
                            else
                                blocked = true;
                        }
                        if (blocked)
                            break;
                        const QStringList ends = pipesAt(pw, px, py, 2);
                        // Two pipes meeting means the current one and its successor. One is a free
                        // end and three or more a branch, and both end the run.
                        if (ends.size() != 2)
                            break;
                        QString next;
                        double n1x = 0, n1y = 0, n2x = 0, n2y = 0, nr = 0;
                        for (const QString& p : ends) {
                            int a = 0;
                            double r = 0;
                            // Skipping pipes already in the run keeps the walk from turning back
                            // and ends it in a closed loop.
                            if (runPipes_.contains(p, Qt::CaseInsensitive) || !mdlSelmPipe::GetPipeAxisElement(p, a, pw) ||
                                a <= 0 || !axisEnds(d, a, n1x, n1y, n2x, n2y, &r))
                                continue;
                            // The break leaves n1 and n2 holding this pipe's ends, which the step
                            // to the next point relies on.
                            if (d.Get2PDist(n1x, n1y, px, py) < 1 || d.Get2PDist(n2x, n2y, px, py) < 1) {
                                next = p;
                                nr = r;
                                break;
                            }
                        }
                        if (next.isEmpty())
                            break;
                        runPipes_ << next;
                        for (const QString& j : junctions)
                            addOnce(jointParts_, j);
                        if (nr > 0)
                            radius_ = nr;
                        // Move on to the end away from the current point: standing at (100, 0), a
                        // pipe from (100, 0) to (250, 0) leads to (250, 0).
                        if (d.Get2PDist(n1x, n1y, px, py) < 1)
                            px = n2x, py = n2y;
                        else
                            px = n1x, py = n1y;
                    }
                    endX_[e] = px, endY_[e] = py;
                }
                found = true;
                x = endX_[0], y = endY_[0];
            }
        }
    } catch (...) {
        found = false;
    }
    pw->DrawLock(lock);
    if (!found) {
        // A half traced run must not be left for deleteOldRun.
        runPipes_.clear();
        jointParts_.clear();
    }
    return found;
}

// Band numbers run one ahead of the point index: with three points, band 3 belongs to the newest.
// Needs at least one point, since it reads x_.back().
void clsCmdSWPipeRootEdit::anchorRubber()
{
    ::Plotweaver* pw = control();
    const size_t n = x_.size();
    for (size_t i = 0; i + 1 < n; ++i)
        mdlZshRubber::SetRubberBand(pw, int(i + 1), x_[i], y_[i], 0, false);
    mdlZshRubber::SetRubberBand(pw, int(n), x_.back(), y_.back(), n > 1 ? 8 : 1, true);
}

// Locking fixes the direction from the last route point to the cursor. The input point is replaced
// in both cases, because it carries the direction limit.
void clsCmdSWPipeRootEdit::toggleLock()
{
    ::Plotweaver* pw = control();
    mdlManageCommand::RemoveInputPoint();
    const double lx = x_.back(), ly = y_.back();
    if (lock_) {
        mdlManageCommand::AddInputPoint(-1, lx, ly, 0, false, 0, 0, 0);
        pw->CursorFree(0);
        lock_ = false;
        return;
    }
    double cx = curX_, cy = curY_;
    pw->GetCurPos(cx, cy);
    lockAngle_ = pw->Doc().GetVectAngle(cx - lx, cy - ly);
    mdlManageCommand::AddInputPoint(-1, lx, ly, 0, true, lockAngle_, 180, 0);
    pw->CursorFree(1);
    lock_ = true;
}

// Turns a click into a route point: the special element pick is tried first, then the ordinary
// snap, and last the result is brought onto the locked direction.
void clsCmdSWPipeRootEdit::passPoint(const QString& cString, double x, double y)
{
    ::Plotweaver* pw = control();
    PwDocument& d = pw->Doc();
    // While locked, the last EvtMove position replaces the click, except for replayed or typed
    // points, which keep their own coordinates.
    if (lock_ && cString != CommandKeyword::SnapReplay && cString != CommandKeyword::TypedPoint)
        x = curX_, y = curY_;
    const size_t n = x_.size();
    bool resolved = false;
    if (n > 1) {
        short partPoint = 0;
        int marker = 0;
        QString pipe, part;
        double px = x, py = y;
        resolved = mdlZshSpecialPick::PickSpecialElementPoint(px, py, partPoint, 0, x_.back(), y_.back(), x_.back(),
                                                              y_.back(), 0, pipe, marker, part, QString());
        if (resolved)
            x = px, y = py;
    }
    if (!resolved) {
        double sx = x, sy = y;
        if (mdlZshSnap::SnapPoint(sx, sy, n > 1, pw, 0, lock_ ? 1 : 0))
            x = sx, y = sy;
    }
    if (lock_) {
        double ref = 0, step = 0;
        if (ICommandHost* h = mdlManageCommand::CommandHost())
            h->SettingsAngleGuide(ref, step);
        const double lx = x_.back(), ly = y_.back();
        const double t = mdlGeometry::DegToRad(lockAngle_);
        // Two lines through the point, at the reference angle and at right angles to it, are cut
        // with the locked direction, and the crossing nearer the last point wins. Locked at 45
        // degrees from (0, 0) with reference 0, the point (60, 40) gives (40, 40) and (60, 60), so
        // (40, 40) is taken.
        const std::vector<double> dir = {lx, ly, lx + kReach * std::cos(t), ly + kReach * std::sin(t)};
        double b1x = 0, b1y = 0, b2x = 0, b2y = 0, i1x = 0, i1y = 0, i2x = 0, i2y = 0;
        d.GetAngPos(x, y, ref, kReach, b1x, b1y);
        d.GetAngPos(x, y, ref + 90, kReach, b2x, b2y);
        const bool has1 = mdlGeometry::GetIntersection(2, dir, 2, {x, y, b1x, b1y}, i1x, i1y, -1, &d);
        const bool has2 = mdlGeometry::GetIntersection(2, dir, 2, {x, y, b2x, b2y}, i2x, i2y, -1, &d);
        if (has1 && (!has2 || d.Get2PDist(lx, ly, i2x, i2y) >= d.Get2PDist(lx, ly, i1x, i1y)))
            x = i1x, y = i1y;
        else if (has2)
            x = i2x, y = i2y;
        pw->CursorFree(0);
        lock_ = false;
    }
    // Clicking twice on one spot must not add a tiny leg: (0.1, 0.2) after (0, 0) is about 0.22
    // away and is refused.
    if (d.Get2PDist(x_.back(), y_.back(), x, y) < 0.25) {
        psys::Beep();
        return;
    }
    x_.push_back(x);
    y_.push_back(y);
    double gx = x, gy = y;
    mdlZshSnap::SetAngleGuide(1, gx, gy, pw);
    mdlManageCommand::AddInputPoint(-1, x, y, 0, false, 0, 0, 0);
    anchorRubber();
    mdlManageCommand::SetGuidance(kPass);
}

void clsCmdSWPipeRootEdit::deleteOldRun()
{
    PwDocument& d = control()->Doc();
    for (const QStringList* list : {&runPipes_, &jointParts_})
        for (const QString& g : *list)
            mdlZsh::DeleteGroupWithRecord(&d, g, true);
}

// Lays one pipe per pair of neighbouring points, each a copy of picked_ with a new axis. A leg
// that fails does not stop the others but makes the result false, and the caller then undoes them
// all.
bool clsCmdSWPipeRootEdit::layStraight()
{
    ::Plotweaver* pw = control();
    const size_t n = x_.size();
    if (n < 2)
        return false;
    SavedState saved(pw);
    QStringList made;
    bool ok = true;
    for (size_t i = 1; i < n; ++i) {
        mdlSelmPipe::PipeRecord leg = picked_;
        leg.AxisType = 2;
        leg.StartX = x_[i - 1], leg.StartY = y_[i - 1], leg.EndX = x_[i], leg.EndY = y_[i];
        const QString g = layPipe(pw, leg, pickedCode_);
        if (g.isEmpty())
            ok = false;
        else
            made << g;
    }
    pw->DrawLock(false);
    pw->FlickerFree(true);
    pw->ReDraw();
    const QString upper = QString::number(picked_.PipeHeight + picked_.PipeGL, 'g', 12);
    // Connections are updated only now, when both pipes that meet at a point have been laid.
    for (size_t i = 0; i < n; ++i)
        mdlSelmPipe::UpdatePipeConnections(pw, x_[i], y_[i], QString(), upper, false, 0, true, false);
    for (const QString& g : made)
        mdlSelmHidePipe::RefreshGroupHiddenPipe(pw, g, false);
    refreshAround(pw, made);
    pw->ReDraw();
    return ok;
}

// Like layStraight, but an inner corner becomes an arc where one fits. For (0, 0), (1000, 0),
// (1000, 1000) and radius 200 the first leg stops at (800, 0), the arc turns round (800, 200), and
// the second leg starts at (1000, 200).
bool clsCmdSWPipeRootEdit::layRounded()
{
    ::Plotweaver* pw = control();
    PwDocument& d = pw->Doc();
    const size_t n = x_.size();
    if (n < 2)
        return false;
    SavedState saved(pw);
    std::vector<double> wx = x_, wy = y_;
    QStringList made;
    bool ok = true;
    for (size_t i = 1; i < n; ++i) {
        bool rounded = false;
        mdlPipeRound::TangentArc t;
        if (i < n - 1) {
            double r = radius_;
            bool made1 = false;
            // A corner stays sharp if no arc was made or its tangent points coincide within 0.0005
            // on both axes.
            rounded = mdlPipeRound::MakeTangentArc({wx[i - 1], wx[i], wx[i + 1]}, {wy[i - 1], wy[i], wy[i + 1]}, r,
                                                   made1, t) &&
                      made1 && (std::fabs(t.T1X - t.T2X) >= 0.0005 || std::fabs(t.T1Y - t.T2Y) >= 0.0005);
        }
        mdlSelmPipe::PipeRecord leg = picked_;
        leg.AxisType = 2;
        leg.StartX = wx[i - 1], leg.StartY = wy[i - 1];
        leg.EndX = rounded ? t.T1X : wx[i], leg.EndY = rounded ? t.T1Y : wy[i];
        QString g = layPipe(pw, leg, pickedCode_);
        if (g.isEmpty())
            ok = false;
        else
            made << g;
        if (!rounded)
            continue;
        mdlSelmPipe::PipeRecord arc = picked_;
        arc.AxisType = 4;
        arc.CenterX = t.CenterX, arc.CenterY = t.CenterY, arc.Radius = t.Radius;
        arc.StartAngle = t.StartAngle, arc.EndAngle = t.EndAngle;
        // The end points are worked out from the angles, so they match StartAngle and EndAngle
        // whichever way the route turns.
        d.GetAngPos(t.CenterX, t.CenterY, t.StartAngle, t.Radius, arc.StartX, arc.StartY);
        d.GetAngPos(t.CenterX, t.CenterY, t.EndAngle, t.Radius, arc.EndX, arc.EndY);
        g = layPipe(pw, arc, pickedCode_);
        if (g.isEmpty())
            ok = false;
        else
            made << g;
        wx[i] = t.T2X, wy[i] = t.T2Y;
    }
    pw->DrawLock(false);
    pw->FlickerFree(true);
    pw->ReDraw();
    // Only the two run ends are connected here. wx and wy still hold the original ends, because
    // only inner points were moved.
    for (size_t i : {size_t(0), n - 1}) {
        mdlSelmPipeWater::RemoveRedundantJointAt(pw, wx[i], wy[i], QString());
        mdlSelmPipe::UpdatePipeConnections(pw, wx[i], wy[i], QStringLiteral("True"), QString(), false, 0, true, false);
    }
    refreshAround(pw, made);
    pw->ReDraw();
    return ok;
}

// Clears the route state. With bEnd false it also opens a new undo step and asks for the next
// pick.
void clsCmdSWPipeRootEdit::EndCommand(bool bEnd)
{
    mdlPipingCommands::ResetControlState(1);
    step_ = 0;
    x_.clear();
    y_.clear();
    runPipes_.clear();
    jointParts_.clear();
    radius_ = -1;
    if (::Plotweaver* pw = control())
        pw->CursorFree(0);
    lock_ = false;
    mdlPipingCommands::SetFreeCursorMode(false);
    if (bEnd) {
        mdlZsh2::SetGridSuspend(1, control());
        mdlOCXInfArea::ConfigurePipeAttributePanel(0, true, true);
    } else {
        if (::Plotweaver* pw = control())
            pw->Doc().BeginCmd();
        x_.reserve(kRoom);
        y_.reserve(kRoom);
        mdlManageCommand::SetGuidance(kPick);
        mdlZsh2::SetGridSuspend(-1, control());
    }
    redraw();
}
