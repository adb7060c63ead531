#include "clsCmdAdjustPMove.h"

#include "core/mdlManageCommand.h"
#include "data/mdlGeometry.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshRubber.h"
#include "data/mdlZshSelect.h"
#include "mdlAdjustPipeRepair.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemFile.h"
#include "settings/mdlSystemPath.h"
#include "special/mdlEditSpecialElm.h"

#include <cmath>

namespace {
const QString kFirst = QStringLiteral("端点移動図形を指定してください");
const QString kTarget = QStringLiteral("移動先を指定してください");
constexpr double kPi = 3.141592654;
}  // namespace

clsCmdAdjustPMove::clsCmdAdjustPMove() : clsCmdAdjustEdit(QStringLiteral("端点移動"), kFirst) {}

void clsCmdAdjustPMove::EndCommand(bool bEnd)
{
    if (elm_ > 0)
        if (PwDocument* d = doc(); d && !d->IsDeleted(elm_))
            d->ElementByNo(elm_).Visible(true);
    type_ = 0;
    bx_.clear();
    by_.clear();
    moving_ = twin_ = 0;
    axis_ = 0;
    keptAxis_ = 0;
    elm_ = 0;
    lock_ = false;
    cursorKnown_ = false;
    if (::Plotweaver* pw = control())
        pw->CursorFree(0);
    if (bEnd)
        through_.clear();
    clsCmdAdjustEdit::EndCommand(bEnd);
    if (!bEnd)
        mdlZsh2::SetGridSuspend(-1, control());
}

bool clsCmdAdjustPMove::FindEndMoveCandidates(double x1, double x2, double y1, double y2)
{
    PwDocument* d = doc();
    return findCandidates(x1, x2, y1, y2, 0, [d](const PwElement& e) {
        const int t = e.Type();
        if (t != 2 && t != 3 && t != 4 && t != 5 && t != 6 && t != 18 && t != 8)
            return false;
        int kind = 0;
        if (!mdlZsh::GetElementKind(e.ElmNo(), kind, d))
            kind = 0;
        return !mdlAdjustPipeRepair::IsPartOrRiserCode(kind);
    });
}

bool clsCmdAdjustPMove::PrepareEndMove(const PwElement& e, double kx, double ky)
{
    PwDocument* d = doc();
    ::Plotweaver* pw = control();
    bx_.clear();
    by_.clear();
    moving_ = twin_ = 0;
    const auto addBase = [&] {
        mdlManageCommand::ClearInputPoints();
        mdlManageCommand::AddInputPoint(0, baseX_, baseY_, 0, false, 0, 0, 0);
    };
    switch (e.Type()) {
    case mdlZsh::ElmLine: {
        double ax, ay, bx, by;
        e.GetLineData(ax, ay, bx, by);
        const bool aNear = d->Get2PDist(kx, ky, ax, ay) < d->Get2PDist(kx, ky, bx, by);
        baseX_ = aNear ? bx : ax, baseY_ = aNear ? by : ay;
        oldX_ = aNear ? ax : bx, oldY_ = aNear ? ay : by;
        bx_ = {baseX_};
        by_ = {baseY_};
        mdlZshRubber::SetRubberBand(pw, 1, baseX_, baseY_, 1);
        addBase();
        break;
    }
    case mdlZsh::ElmCircle: {
        double cx, cy, r;
        e.GetCircleData(cx, cy, r);
        baseX_ = cx, baseY_ = cy;
        bx_ = {cx};
        by_ = {cy};
        mdlZshRubber::SetRubberBand(pw, 1, cx, cy, 2);
        break;
    }
    case mdlZsh::ElmArc: {
        double cx, cy, r, a0, a1;
        e.GetArcData(cx, cy, r, a0, a1);
        double sx, sy, ex, ey;
        d->GetAngPos(cx, cy, a0, r, sx, sy);
        d->GetAngPos(cx, cy, a1, r, ex, ey);
        const bool sNear = d->Get2PDist(kx, ky, sx, sy) < d->Get2PDist(kx, ky, ex, ey);
        baseX_ = sNear ? ex : sx, baseY_ = sNear ? ey : sy;
        oldX_ = sNear ? sx : ex, oldY_ = sNear ? sy : ey;
        bool remembered = false;
        for (const Through& t : through_)
            if (t.elm == e.ElmNo()) {
                thruX_ = t.x, thruY_ = t.y;
                remembered = true;
            }
        if (!remembered) {
            const double w = std::abs(d->Get2VectAngle(sx - cx, sy - cy, ex - cx, ey - cy));
            d->GetAngPos(cx, cy, a0 + w / 2, r, thruX_, thruY_);
        }
        bx_ = {baseX_, thruX_};
        by_ = {baseY_, thruY_};
        mdlZshRubber::SetRubberBand(pw, 1, baseX_, baseY_, 0);
        mdlZshRubber::SetRubberBand(pw, 2, thruX_, thruY_, 5);
        break;
    }
    case mdlZsh::ElmPoly: {
        int n = 0;
        if (!e.GetPolyData(n, 0, bx_, by_) || n < 1 || !e.GetPolyData(n, n, bx_, by_) || int(bx_.size()) < n)
            return false;
        bx_.resize(size_t(n));
        by_.resize(size_t(n));
        double best = 1e300;
        for (int i = 0; i < n; ++i) {
            const double dist = std::abs(bx_[i] - kx) + std::abs(by_[i] - ky);
            if (dist < best) {
                best = dist;
                moving_ = i + 1;
            }
        }
        const bool closed = n > 2 && std::abs(bx_[0] - bx_[n - 1]) + std::abs(by_[0] - by_[n - 1]) < 0.001;
        baseX_ = bx_[moving_ - 1], baseY_ = by_[moving_ - 1];
        const bool end = moving_ == 1 || moving_ == n;
        if (!end || closed) {
            const int prev = moving_ == 1 ? n - 1 : moving_ - 1;
            const int next = moving_ == n ? 2 : moving_ + 1;
            pw->SetFixedPoint(1, bx_[prev - 1], by_[prev - 1]);
            pw->SetFixedPoint(2, baseX_, baseY_);
            pw->SetFixedPoint(3, bx_[next - 1], by_[next - 1]);
            mdlZshRubber::SetRubberBand(pw, -2, kx, ky, 33);
            if (closed)
                twin_ = moving_ == 1 ? n : (moving_ == n ? 1 : 0);
        } else if (n > 1) {
            const int nb = moving_ == 1 ? 2 : n - 1;
            mdlZshRubber::SetRubberBand(pw, 1, bx_[nb - 1], by_[nb - 1], 1);
        }
        addBase();
        break;
    }
    case mdlZsh::ElmEllipse: {
        double cx, cy, r1, r2, rot;
        e.GetEllipsData(cx, cy, r1, r2, rot);
        double p1x, p1y, p2x, p2y;
        d->GetAngPos(cx, cy, rot, r1, p1x, p1y);
        d->GetAngPos(cx, cy, rot + 90, r2, p2x, p2y);
        baseX_ = cx, baseY_ = cy;
        bx_ = {cx};
        by_ = {cy};
        const double d1 = d->Get2PDist(kx, ky, p1x, p1y), d2 = d->Get2PDist(kx, ky, p2x, p2y);
        if (d1 < d2) {
            axis_ = 1;
            keptAxis_ = d->Get2PDist(p2x, p2y, cx, cy);
        } else if (d2 < d1) {
            axis_ = 2;
            keptAxis_ = d->Get2PDist(p1x, p1y, cx, cy);
        } else {
            axis_ = 0;
        }
        break;
    }
    case mdlZsh::ElmBezier:
    case mdlZsh::ElmSpline: {
        int n = 0;
        const bool bez = e.Type() == mdlZsh::ElmBezier;
        const auto read = [&](int room) {
            return bez ? e.GetBezierData(n, room, bx_, by_) : e.GetSplineData(n, room, bx_, by_);
        };
        if (!read(0) || n < 1 || !read(n) || int(bx_.size()) < n)
            return false;
        bx_.resize(size_t(n));
        by_.resize(size_t(n));
        double best = 1e300;
        for (int i = 0; i < n; ++i)
            best = std::min(best, d->Get2PDist(kx, ky, bx_[i], by_[i]));
        for (int i = 0; i < n; ++i)
            if (d->Get2PDist(kx, ky, bx_[i], by_[i]) <= best + 0.005)
                moving_ = i + 1;
        baseX_ = bx_[moving_ - 1], baseY_ = by_[moving_ - 1];
        if (moving_ == 1 || moving_ == n) {
            Vd ox = bx_, oy = by_;
            if (moving_ == 1) {
                std::reverse(ox.begin(), ox.end());
                std::reverse(oy.begin(), oy.end());
            }
            for (int k = 1; k <= n - 2; ++k)
                mdlZshRubber::SetRubberBand(pw, k, ox[k - 1], oy[k - 1], 0);
            if (n > 1)
                mdlZshRubber::SetRubberBand(pw, n - 1, ox[n - 2], oy[n - 2], 27);
        } else {
            for (int i = 1; i <= n; ++i)
                pw->SetFixedPoint(i == moving_ ? -i : i, bx_[i - 1], by_[i - 1]);
            pw->SetRubber(35);
        }
        break;
    }
    default:
        return false;
    }
    type_ = short(e.Type());
    elm_ = e.ElmNo();
    pw->ReDraw();
    return true;
}

bool clsCmdAdjustPMove::TypedEndMovePoint(double dist, double& x, double& y)
{
    PwDocument* d = doc();
    if (type_ == mdlZsh::ElmLine) {
        double cx = curX_, cy = curY_;
        if (!cursorKnown_)
            control()->GetCurPos(cx, cy);
        d->GetAngPos(baseX_, baseY_, d->GetVectAngle(cx - baseX_, cy - baseY_), dist, x, y);
        return true;
    }
    if (type_ == mdlZsh::ElmCircle) {
        d->GetAngPos(baseX_, baseY_, 0, dist, x, y);
        return true;
    }
    return false;
}

void clsCmdAdjustPMove::setLock(bool on)
{
    ::Plotweaver* pw = control();
    if (on) {
        double cx = curX_, cy = curY_;
        if (!cursorKnown_)
            pw->GetCurPos(cx, cy);
        lockAngle_ = doc()->GetVectAngle(cx - baseX_, cy - baseY_);
        mdlManageCommand::RemoveInputPoint();
        mdlManageCommand::AddInputPoint(0, baseX_, baseY_, 0, true, lockAngle_, 180, 0);
        pw->CursorFree(1);
    } else {
        mdlManageCommand::RemoveInputPoint();
        mdlManageCommand::AddInputPoint(0, baseX_, baseY_, 0, false, 0, 0, 0);
        pw->CursorFree(0);
    }
    lock_ = on;
}

void clsCmdAdjustPMove::lockOnto(double& x, double& y) const
{
    PwDocument* d = doc();
    const double a = lockAngle_ * kPi / 180;
    const double dx = baseX_ + 100 * std::cos(a), dy = baseY_ + 100 * std::sin(a);
    const double ref = mdlSystemFile::System().BaseAngle;
    double g1x, g1y, g2x, g2y;
    d->GetAngPos(x, y, ref, 100, g1x, g1y);
    d->GetAngPos(x, y, ref + 90, 100, g2x, g2y);
    double i1x = 0, i1y = 0, i2x = 0, i2y = 0;
    const bool h1 = mdlGeometry::GetIntersection(2, {baseX_, baseY_, dx, dy}, 2, {x, y, g1x, g1y}, i1x, i1y, 1, d);
    const bool h2 = mdlGeometry::GetIntersection(2, {baseX_, baseY_, dx, dy}, 2, {x, y, g2x, g2y}, i2x, i2y, 1, d);
    if (h1 && h2) {
        const bool first = d->Get2PDist(baseX_, baseY_, i1x, i1y) <= d->Get2PDist(baseX_, baseY_, i2x, i2y);
        x = first ? i1x : i2x, y = first ? i1y : i2y;
    } else if (h1) {
        x = i1x, y = i1y;
    } else if (h2) {
        x = i2x, y = i2y;
    }
}

void clsCmdAdjustPMove::afterMove(Flags& f, bool moved, double x, double y)
{
    if (moved)
        elm_ = 0;
    mdlZshRubber::SetRubberBand(control(), 1, x, y, 0);
    mdlEditSpecialElm::RestoreSewerPipeEndPoints(control());
    if (moved)
        f.Restart = true;
}

void clsCmdAdjustPMove::Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton,
                                 double& dX, double& dY)
{
    PwDocument* d = doc();
    ::Plotweaver* pw = control();
    if (!d)
        return;
    const bool answer = nEvtID == EvtValue && cString == CommandKeyword::CandidateOK;
    if (nEvtID == EvtMove) {
        curX_ = dX, curY_ = dY;
        cursorKnown_ = true;
        return;
    }
    if (nEvtID == EvtText) {
        if (cString != CommandKeyword::Restart)
            return;
        if (mdlZshSelect::CandidateCount() > 1)
            f.Restart = true;
        else if (lock_)
            setLock(false);
        else if (step_ == 1)
            f.Restart = true;
        return;
    }
    if (nEvtID == EvtValue && !answer) {
        if (step_ != 1)
            return;
        double x = dX, y = dY;
        const bool made = TypedEndMovePoint(dValue, x, y);
        bool moved = false;
        if (made && d->Get2PDist(x, y, baseX_, baseY_) >= 1e-5 && type_ != mdlZsh::ElmArc)
            moved = MoveEndPoint(x, y);
        afterMove(f, moved, x, y);
        return;
    }
    if (!answer && (nEvtID != EvtButtonDown || isConfirm(nButton)))
        return;
    if (step_ == 0) {
        int chosen = 0;
        if (answer) {
            chosen = mdlZshSelect::AcceptedElement();
        } else {
            pickX_ = dX;
            pickY_ = dY;
            if (!FindEndMoveCandidates(dX, dX, dY, dY))
                d->ClearSelect();
            if (picked_.empty())
                return;
            d->ClearSelect();
            short cycling = 0;
            chosen = chooseCandidate(dX, dY, cycling);
            if (cycling)
                return;
        }
        if (chosen < 1)
            return;
        d->ClearSelect();
        d->AddSelect(chosen);
        if (!PrepareEndMove(d->ElementByNo(chosen), pickX_, pickY_))
            return;
        guidance(kTarget);
        step_ = 1;
        keyInput(true);
        mdlZsh2::SetGridSuspend(1, pw);
        lock_ = false;
        return;
    }
    if (answer)
        return;
    double x = dX, y = dY;
    if (lock_ && cString != CommandKeyword::SnapReplay && cString != CommandKeyword::TypedPoint && cursorKnown_)
        x = curX_, y = curY_;
    if (isPick(nButton)) {
        const QString own = elm_ > 0 && !d->IsDeleted(elm_) ? d->ElementByNo(elm_).GetGroupData() : QString();
        if (!pickOrSnap(x, y, own, lock_)) {
            beep();
            return;
        }
    } else if (nButton == ButtonTable::Get(2)) {
        if (type_ == mdlZsh::ElmLine)
            setLock(!lock_);
        return;
    }
    if (lock_) {
        lockOnto(x, y);
        pw->CursorFree(0);
        lock_ = false;
    }
    if (d->Get2PDist(x, y, baseX_, baseY_) < 1e-5) {
        beep();
        return;
    }
    const bool moved = MoveEndPoint(x, y);
    if (!moved) {
        beep();
        return;
    }
    afterMove(f, moved, x, y);
}

bool clsCmdAdjustPMove::MoveEndPoint(double px, double py)
{
    PwDocument* d = doc();
    ::Plotweaver* pw = control();
    if (!d || elm_ <= 0 || d->IsDeleted(elm_))
        return false;
    const PwElement e = d->ElementByNo(elm_);
    const QString group = e.GetGroupData();
    // An arc end on the line through its fixed end and through point makes no arc.
    double w = 0;
    if (type_ == mdlZsh::ElmArc) {
        w = (thruX_ - baseX_) * (py - baseY_) - (thruY_ - baseY_) * (px - baseX_);
        if (std::abs(w) < 1e-9)
            return false;
    }
    if (type_ == mdlZsh::ElmEllipse && axis_ == 0)
        return false;
    d->PushAttr();
    const auto done = [&] {
        d->SetCurrentTag(0);
        d->SetCurrentGroup(QString());
        d->PopAttr();
    };
    try {
        mdlZsh::ApplyElementAttr(d, elm_);
        d->SetCurrentGroup(group);
        d->SetCurrentTag(e.GetTag());
        int made = 0;
        switch (type_) {
        case mdlZsh::ElmLine: {
            double ax, ay, bx, by;
            e.GetLineData(ax, ay, bx, by);
            const bool startFixed = std::abs(ax - baseX_) <= 0.1 && std::abs(ay - baseY_) <= 0.1;
            made = startFixed ? d->AddLine(baseX_, baseY_, px, py) : d->AddLine(px, py, baseX_, baseY_);
            break;
        }
        case mdlZsh::ElmCircle:
            made = d->AddCircle(baseX_, baseY_, d->Get2PDist(px, py, baseX_, baseY_));
            break;
        case mdlZsh::ElmArc: {
            made = w > 0 ? d->AddArc(baseX_, baseY_, thruX_, thruY_, px, py)
                         : d->AddArc(px, py, thruX_, thruY_, baseX_, baseY_);
            bool kept = false;
            for (auto it = through_.rbegin(); it != through_.rend(); ++it)
                if (std::abs(it->x - thruX_) <= 0.005 && std::abs(it->y - thruY_) <= 0.005) {
                    it->elm = made;
                    kept = true;
                    break;
                }
            if (!kept)
                through_.push_back({thruX_, thruY_, made});
            break;
        }
        case mdlZsh::ElmPoly: {
            Vd vx = bx_, vy = by_;
            vx[size_t(moving_ - 1)] = px, vy[size_t(moving_ - 1)] = py;
            if (twin_ > 0)
                vx[size_t(twin_ - 1)] = px, vy[size_t(twin_ - 1)] = py;
            for (size_t i = 0; i + 1 < vx.size(); ++i) {
                made = d->AddLine(vx[i], vy[i], vx[i + 1], vy[i + 1]);
                copyUserArea(d, elm_, made);
            }
            break;
        }
        case mdlZsh::ElmEllipse: {
            const double cx = baseX_, cy = baseY_;
            double a1, l1, a2, l2;
            if (axis_ == 1) {
                a1 = d->GetVectAngle(px - cx, py - cy), l1 = d->Get2PDist(px, py, cx, cy);
                a2 = a1 + 90, l2 = keptAxis_;
            } else {
                a2 = d->GetVectAngle(px - cx, py - cy), l2 = d->Get2PDist(px, py, cx, cy);
                a1 = a2 + 270, l1 = keptAxis_;
            }
            double q1x, q1y, q2x, q2y;
            d->GetAngPos(cx, cy, a1, l1, q1x, q1y);
            d->GetAngPos(cx, cy, a2, l2, q2x, q2y);
            made = d->AddEllips(cx, cy, q1x, q1y, q2x, q2y);
            break;
        }
        case mdlZsh::ElmBezier:
        case mdlZsh::ElmSpline: {
            Vd vx = bx_, vy = by_;
            vx[size_t(moving_ - 1)] = px, vy[size_t(moving_ - 1)] = py;
            made = type_ == mdlZsh::ElmBezier ? d->AddBezier(int(vx.size()), vx, vy)
                                               : d->AddSpline(int(vx.size()), vx, vy);
            break;
        }
        default:
            break;
        }
        if (made <= 0) {
            done();
            return false;
        }
        copyUserArea(d, elm_, made);
        d->SetCurrentGroup(QString());
        int kind = 0;
        mdlZsh::GetElementKind(elm_, kind, d);
        const double level = mdlAdjustPipeRepair::PipeLevelAt(pw, group, oldX_, oldY_);
        d->ClearSelect();
        if (!d->IsDeleted(elm_))
            d->Delete(1, {elm_});
        if (mdlAdjustPipeRepair::IsPipeCode(kind)) {
            mdlAdjustPipeRepair::RepairLeftEnd(pw, kind, oldX_, oldY_, level);
            mdlAdjustPipeRepair::RepairReachedEnd(pw, group, px, py, true);
            mdlAdjustPipeRepair::RefreshGroups(pw, {group});
        }
    } catch (...) {
        done();
        throw;
    }
    done();
    return true;
}
