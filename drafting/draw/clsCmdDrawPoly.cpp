/*
 * Builds a chain of lines click by click, drawing each segment as soon as its end is known. x_ and
 * y_ hold the vertices and segments_ the element numbers, one fewer than the vertices, so that a
 * back step can remove the last of each. Button 2 locks the direction for the next vertex, which
 * lockedVertex then places on the locked line. The chain's end is handled in EndCommand: finish()
 * may replace the drawn lines by an offset copy, and must run before the lists are cleared.
 */
#include "clsCmdDrawPoly.h"

#include "core/mdlManageCommand.h"
#include "data/mdlGeometry.h"
#include "data/mdlZshSnap.h"
#include "mdlDrawCommands.h"
#include "plotweaver/Plotweaver.h"

#include <cmath>

namespace {
const QString kFirst = QStringLiteral("連続線の始点を指定してください");
const QString kNext = QStringLiteral("連続線の構成点を指定してください(右ｸﾘｯｸ:指定終了)");
constexpr size_t kInitialRoom = 100;
// How far the locked direction and the reference lines reach for their crossing.
constexpr double kReach = 100;

std::function<void(bool)>& freeCursorHook()
{
    // One hook shared by all instances; while it is empty, freeCursor does nothing.
    static std::function<void(bool)> hook;
    return hook;
}
}  // namespace

void clsCmdDrawPoly::SetFreeCursorHook(std::function<void(bool)> hook) { freeCursorHook() = std::move(hook); }

void clsCmdDrawPoly::freeCursor(bool on)
{
    if (freeCursorHook())
        freeCursorHook()(on);
}

clsCmdDrawPoly::clsCmdDrawPoly() : clsCmdDraw(QStringLiteral("連続線作成"), kFirst)
{
    // Only room is reserved: the lists stay empty, and may grow beyond it.
    x_.reserve(kInitialRoom);
    y_.reserve(kInitialRoom);
}

bool clsCmdDrawPoly::Execute(FrmDraw*)
{
    if (const auto& s = mdlDrawCommands::CurrentPolylineOffsetStrip(); s.Dock)
        s.Dock();
    return false;
}

// Needs at least one vertex, because the lock starts from the last one. That input point is
// removed and entered again, with the angle when locking and without it when releasing.
void clsCmdDrawPoly::toggleLock()
{
    mdlManageCommand::RemoveInputPoint();
    ::Plotweaver* pw = control();
    const double lx = x_.back(), ly = y_.back();
    if (lock_) {
        mdlManageCommand::AddInputPoint(-1, lx, ly, 0, false, 0, 0, 0);
        pw->CursorFree(0);
        lock_ = false;
        return;
    }
    double cx = curX_, cy = curY_;
    pw->GetCurPos(cx, cy);
    // The angle runs from the last vertex to the cursor, in degrees: from (0,0) with the cursor at
    // (3,3) it is 45.
    theta_ = doc()->GetVectAngle(cx - lx, cy - ly);
    mdlManageCommand::AddInputPoint(-1, lx, ly, 0, true, theta_, 180, 0);
    pw->CursorFree(1);
    lock_ = true;
}

// On the locked direction, where it meets the reference-angle line or its perpendicular through
// the point, whichever is nearer the last point.
bool clsCmdDrawPoly::lockedVertex(double x, double y, double& vx, double& vy) const
{
    PwDocument* d = doc();
    double ref = 0, step = 0;
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->SettingsAngleGuide(ref, step);
    const double lx = x_.back(), ly = y_.back();
    const double t = mdlGeometry::DegToRad(theta_);
    const Vd dir = {lx, ly, lx + kReach * std::cos(t), ly + kReach * std::sin(t)};
    double b1x = 0, b1y = 0, b2x = 0, b2y = 0;
    d->GetAngPos(x, y, ref, kReach, b1x, b1y);
    d->GetAngPos(x, y, ref + 90, kReach, b2x, b2y);
    double i1x = 0, i1y = 0, i2x = 0, i2y = 0;
    const bool has1 = mdlGeometry::GetIntersection(2, dir, 2, {x, y, b1x, b1y}, i1x, i1y, -1, d);
    const bool has2 = mdlGeometry::GetIntersection(2, dir, 2, {x, y, b2x, b2y}, i2x, i2y, -1, d);
    // With the last vertex at (0,0), the lock at 135, reference angle 0 and a click at (-10,4),
    // the crossings are (-4,4) and (-10,10). The first is nearer and is taken.
    if (has1 && has2) {
        const bool second = dist(lx, ly, i2x, i2y) < dist(lx, ly, i1x, i1y);
        vx = second ? i2x : i1x;
        vy = second ? i2y : i1y;
        return true;
    }
    if (has1 || has2) {
        vx = has1 ? i1x : i2x;
        vy = has1 ? i1y : i2y;
        return true;
    }
    // vx and vy are left untouched, so the caller's preset, the clicked point, stands.
    return false;
}

void clsCmdDrawPoly::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                              double& dY)
{
    PwDocument* d = doc();
    const int n = int(x_.size());
    if (nEvtID == EvtMove) {
        curX_ = dX;
        curY_ = dY;
        return;
    }
    if (isRestart(nEvtID, cString)) {
        // Going back undoes one thing at a time: first the lock, then the last vertex with its
        // line, and with a single vertex left the command restarts.
        if (lock_) {
            mdlManageCommand::RemoveInputPoint();
            mdlManageCommand::AddInputPoint(-1, x_.back(), y_.back(), 0, false, 0, 0, 0);
            control()->CursorFree(0);
            lock_ = false;
        } else if (n > 1) {
            x_.pop_back();
            y_.pop_back();
            rubber(1, x_.back(), y_.back(), 1);
            mdlManageCommand::RemoveInputPoint();
            int last = segments_.back();
            segments_.pop_back();
            // A line that could not be added has no valid number, so there is nothing to delete
            // for it.
            if (last > 0)
                d->Delete(1, Vi{last});
            guidance(kNext);
        } else {
            f.Restart = true;
        }
        return;
    }
    if (nEvtID != EvtButtonDown)
        return;
    if (step_ == 0) {
        if (isConfirm(nButton) || !takePoint(nButton, dX, dY))
            return;
        // From here on x_ and y_ are never empty in step 1, which the calls to back() rely on.
        x_.assign(1, dX);
        y_.assign(1, dY);
        mdlManageCommand::AddInputPoint(-1, dX, dY, 0, false, 0, 0, 0);
        rubber(1, dX, dY, 1);
        guidance(kNext);
        step_ = 1;
        lock_ = false;
        freeCursor(true);
        return;
    }
    // A locked direction follows the cursor, unless the point was handed down or typed.
    if (lock_ && cString != CommandKeyword::SnapReplay && cString != CommandKeyword::TypedPoint) {
        dX = curX_;
        dY = curY_;
    }
    if (isConfirm(nButton)) {
        if (n > 1)
            f.Restart = true;
        else
            beep();
        return;
    }
    if (nButton == ButtonTable::Get(2)) {
        toggleLock();
        return;
    }
    if (isPick(nButton)) {
        // A point that does not snap is used as clicked.
        double sx = dX, sy = dY;
        if (mdlZshSnap::SnapPoint(sx, sy, true, control(), 0, lock_ ? 1 : 0)) {
            dX = sx;
            dY = sy;
        }
    }
    double vx = dX, vy = dY;
    // A lock serves one vertex only and is released here, whether or not a crossing was found.
    if (lock_) {
        lockedVertex(dX, dY, vx, vy);
        control()->CursorFree(0);
        lock_ = false;
    }
    if (dist(x_.back(), y_.back(), vx, vy) < kMinPointDistance) {
        beep();
        return;
    }
    mdlManageCommand::AddInputPoint(-1, vx, vy, 0, false, 0, 0, 0);
    const double px = x_.back(), py = y_.back();
    x_.push_back(vx);
    y_.push_back(vy);
    // The number is stored even if the line failed, which keeps segments_ in step with the
    // vertices.
    segments_.push_back(d->AddLine(px, py, vx, vy));
    redraw();
    rubber(1, vx, vy, 1);
    guidance(kNext);
}

void clsCmdDrawPoly::finish()
{
    const int n = int(x_.size());
    const auto& strip = mdlDrawCommands::CurrentPolylineOffsetStrip();
    if (n < 2 || !strip.Option)
        return;
    const short option = strip.Option();
    // Options other than 1 and 2 leave the lines as they were drawn.
    if (option != 1 && option != 2)
        return;
    bool numeric = false;
    double width = strip.WidthText ? strip.WidthText().trimmed().toDouble(&numeric) : 0;
    if (!numeric || !std::isfinite(width))
        width = 0;
    PwDocument* d = doc();
    Vi live;
    // Numbers of failed lines and of elements deleted meanwhile are left out of the deletion.
    for (int no : segments_)
        if (no > 0 && !d->IsDeleted(no))
            live.push_back(no);
    if (!live.empty())
        d->Delete(int(live.size()), live);
    short outCount = 0;
    Vd ox, oy;
    // The option picks the side through the sign: width 5 is passed as 5 for option 1 and as -5
    // for option 2. The count must equal n, because the loop below reads n points from the result.
    const bool offset = mdlGeometry::OffsetPolylinePoints(0, option == 1 ? width : -width, short(n), x_, y_, outCount,
                                                          ox, oy) &&
                        outCount == n;
    // Without a usable offset the chain is drawn again as clicked.
    const Vd& rx = offset ? ox : x_;
    const Vd& ry = offset ? oy : y_;
    for (int i = 1; i < n; ++i)
        d->AddLine(rx[size_t(i - 1)], ry[size_t(i - 1)], rx[size_t(i)], ry[size_t(i)]);
    redraw();
}

void clsCmdDrawPoly::EndCommand(bool bEnd)
{
    const auto& strip = mdlDrawCommands::CurrentPolylineOffsetStrip();
    // An exception from finish() must not stop the reset below, or the next run would begin with
    // old vertices and a locked cursor.
    try {
        finish();
    } catch (...) {
    }
    // The width is remembered before Release, which gives up the strip it comes from.
    if (strip.RememberWidth)
        strip.RememberWidth();
    ResetControlState();
    segments_.clear();
    step_ = 0;
    x_.clear();
    y_.clear();
    if (::Plotweaver* pw = control())
        pw->CursorFree(0);
    lock_ = false;
    freeCursor(false);
    if (bEnd) {
        if (strip.Release)
            strip.Release();
        keyInput(false);
    } else {
        if (PwDocument* d = doc())
            d->BeginCmd();
        guidance(firstPrompt_);
        keyInput(true);
    }
    redraw();
}
