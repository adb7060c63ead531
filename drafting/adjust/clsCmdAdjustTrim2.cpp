/*
 * Moves one end of a picked line, arc or polyline segment to a given point by adding a new element
 * and deleting the old one. Dispatch takes the figure at step 0 and the target at step 1; the
 * position of the first click is kept, since it decides which end moves. StretchToPoint builds the
 * replacement, copies over what the old element carried and, for pipes, has mdlAdjustPipeRepair
 * mend both the end that was left and the end that was reached.
 */
#include "clsCmdAdjustTrim2.h"

#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshSelect.h"
#include "mdlAdjustPipeRepair.h"
#include "plotweaver/Plotweaver.h"
#include "special/mdlEditSpecialElm.h"
#include "sys/MessageService.h"

#include <cmath>

namespace {
const QString kFirst = QStringLiteral("伸縮を行なう要素を選択して下さい");
const QString kPoint = QStringLiteral("伸縮点を指定して下さい");

// The two axis offsets are added up: 0.0006 in both x and y gives 0.0012 and misses a tolerance of
// 0.001.
bool nearTo(double ax, double ay, double bx, double by, double tol)
{
    return std::abs(ax - bx) + std::abs(ay - by) <= tol;
}
}  // namespace

clsCmdAdjustTrim2::clsCmdAdjustTrim2() : clsCmdAdjustEdit(QStringLiteral("2点伸縮"), kFirst, QStringLiteral("伸縮")) {}

void clsCmdAdjustTrim2::EndCommand(bool bEnd)
{
    chosen_ = 0;
    clsCmdAdjustEdit::EndCommand(bEnd);
    // These calls take back what Dispatch set when it accepted a figure.
    if (!bEnd) {
        keyInput(false);
        mdlZsh2::SetGridSuspend(-1, control());
    }
}

bool clsCmdAdjustTrim2::FindStretchCandidates(double x1, double x2, double y1, double y2)
{
    PwDocument* d = doc();
    return findCandidates(x1, x2, y1, y2, 0, [d](const PwElement& e) {
        const int t = e.Type();
        if (t != mdlZsh::ElmLine && t != mdlZsh::ElmArc && t != mdlZsh::ElmPoly)
            return false;
        // An element whose kind cannot be read is judged as kind 0 instead of being refused
        // outright.
        int kind = 0;
        if (!mdlZsh::GetElementKind(e.ElmNo(), kind, d))
            kind = 0;
        return !mdlAdjustPipeRepair::IsPartOrRiserCode(kind);
    });
}

void clsCmdAdjustTrim2::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                 double& dY)
{
    PwDocument* d = doc();
    if (!d)
        return;
    const bool answer = nEvtID == EvtValue && cString == CommandKeyword::CandidateOK;
    if (nEvtID == EvtText) {
        // There is no step back here: a restart begins the command anew even when a figure is
        // already chosen.
        if (cString == CommandKeyword::Restart)
            f.Restart = true;
        return;
    }
    if (!answer) {
        if (nEvtID != EvtButtonDown || isConfirm(nButton))
            return;
        if (!pickOrSnap(dX, dY, QString())) {
            beep();
            return;
        }
    }
    if (step_ == 0) {
        int chosen = 0;
        if (answer) {
            chosen = mdlZshSelect::AcceptedElement();
        } else {
            // Kept beyond this step, because StretchToPoint needs the place of the pick. When the
            // choice is settled by a candidate answer, the values of the click before it still
            // apply.
            pickX_ = dX;
            pickY_ = dY;
            if (!FindStretchCandidates(dX, dX, dY, dY) || picked_.empty()) {
                d->ClearSelect();
                return;
            }
            d->ClearSelect();
            short cycling = 0;
            chosen = chooseCandidate(dX, dY, cycling);
            if (cycling)
                return;
        }
        if (chosen <= 0)
            return;
        chosen_ = chosen;
        d->ClearSelect();
        d->AddSelect(chosen_);
        guidance(kPoint);
        step_ = 1;
        keyInput(true);
        mdlZsh2::SetGridSuspend(1, control());
        return;
    }
    if (answer)
        return;
    // The raw click is kept next to the projected target, since for a polyline the target is
    // worked out again on a single segment.
    clickX_ = dX;
    clickY_ = dY;
    double tx = dX, ty = dY;
    d->GetOnPointElm(chosen_, dX, dY, tx, ty);
    clearRubber();
    const bool ok = StretchToPoint(pickX_, pickY_, tx, ty);
    // Runs whether or not the stretch succeeded, and before the failure message is shown.
    mdlEditSpecialElm::RestoreSewerPipeEndPoints(control());
    if (!ok)
        psys::MessageBox(failName_ + QStringLiteral("に失敗しました"), failName_, psys::MB_OK | psys::MB_ICONEXCLAMATION);
    f.Restart = true;
}

// (kx, ky) is where the figure was picked and (tx, ty) is the target on it. The old element is
// deleted once its replacement exists.
bool clsCmdAdjustTrim2::StretchToPoint(double kx, double ky, double tx, double ty)
{
    PwDocument* d = doc();
    ::Plotweaver* pw = control();
    if (!d || chosen_ <= 0 || d->IsDeleted(chosen_))
        return false;
    const PwElement e = d->ElementByNo(chosen_);
    const QString group = e.GetGroupData();
    d->PushAttr();
    // Each way out after PushAttr has to run this, including the early returns and the catch
    // block; otherwise tag, group and attributes would stay set for later elements.
    const auto done = [&] {
        d->SetCurrentTag(0);
        d->SetCurrentGroup(QString());
        d->PopAttr();
    };
    try {
        mdlZsh::ApplyElementAttr(d, chosen_);
        // The new element joins the old one's group, which the pipe repair further down looks up
        // by the same name.
        d->SetCurrentGroup(group);
        d->SetCurrentTag(e.GetTag());
        int made = 0;
        double ox = 0, oy = 0;  // where the moved end was
        switch (e.Type()) {
        case mdlZsh::ElmLine: {
            double ax, ay, bx, by;
            e.GetLineData(ax, ay, bx, by);
            // n is the end nearer to the pick and f the other one.
            const bool aNear = d->Get2PDist(kx, ky, ax, ay) < d->Get2PDist(kx, ky, bx, by);
            const double fx = aNear ? bx : ax, fy = aNear ? by : ay, nx = aNear ? ax : bx, ny = aNear ? ay : by;
            if ((tx - fx) * (kx - fx) + (ty - fy) * (ky - fy) > 0) {
                made = d->AddLine(tx, ty, fx, fy);
                ox = nx, oy = ny;
            } else {
                made = d->AddLine(nx, ny, tx, ty);
                ox = fx, oy = fy;
            }
            break;
        }
        case mdlZsh::ElmArc: {
            double cx, cy, r, a0, a1;
            e.GetArcData(cx, cy, r, a0, a1);
            // Makes the start smaller than the end, so an arc from 300 to 60 is handled as -60 to
            // 60 and a target at 330 as -30.
            if (a0 > a1)
                a0 -= 360;
            double sx, sy, ex, ey;
            d->GetAngPos(cx, cy, a0, r, sx, sy);
            d->GetAngPos(cx, cy, a1, r, ex, ey);
            double t = d->GetVectAngle(tx - cx, ty - cy);
            // The angle of T on the arc's own turn, so that a start below 0 compares.
            if (t > a1)
                t -= 360;
            const auto turn = [&](double px, double py) {
                const double w = d->Get2VectAngle(sx - cx, sy - cy, px - cx, py - cy);
                return w < 0 ? 360 - std::abs(w) : w;
            };
            double n0 = a0, n1 = a1;
            if (a0 < t && t < a1) {
                // The target lies within the arc, so the side holding the pick is cut off. For 0
                // to 90 with the target at 60, a pick at 80 leaves 0 to 60 and a pick at 20 leaves
                // 60 to 90.
                if (turn(tx, ty) < turn(kx, ky)) {
                    n1 = t;
                    ox = ex, oy = ey;
                } else {
                    n0 = t;
                    ox = sx, oy = sy;
                }
            } else {
                // Taken afresh, because the value lowered by 360 served the inside test only. The
                // end closer in angle to the pick is then extended: for 0 to 90 picked at 80, a
                // target at 120 gives 0 to 120.
                t = d->GetVectAngle(tx - cx, ty - cy);
                const double gS = std::abs(d->Get2VectAngle(sx - cx, sy - cy, kx - cx, ky - cy));
                const double gE = std::abs(d->Get2VectAngle(ex - cx, ey - cy, kx - cx, ky - cy));
                if (gE > gS) {
                    n0 = t;
                    ox = sx, oy = sy;
                } else {
                    n1 = t;
                    ox = ex, oy = ey;
                }
            }
            made = d->AddArc2(cx, cy, r, n0, n1);
            break;
        }
        case mdlZsh::ElmPoly: {
            int n = 0;
            Vd vx, vy;
            if (!e.GetPolyData(n, 0, vx, vy) || n < 2 || !e.GetPolyData(n, n, vx, vy) || int(vx.size()) < n) {
                done();
                return false;
            }
            // The polyline is broken up into one line per segment, and lines keeps their element
            // numbers in segment order so that the picked one can be replaced.
            std::vector<int> lines;
            for (int i = 0; i + 1 < n; ++i)
                lines.push_back(d->AddLine(vx[i], vy[i], vx[i + 1], vy[i + 1]));
            double ax, ay, bx, by;
            if (!mdlZsh::GetElementEndPoints(chosen_, kx, ky, ax, ay, bx, by)) {
                done();
                return false;
            }
            const bool aNear = d->Get2PDist(kx, ky, ax, ay) < d->Get2PDist(kx, ky, bx, by);
            const double fx = aNear ? bx : ax, fy = aNear ? by : ay, nx = aNear ? ax : bx, ny = aNear ? ay : by;
            // Holds an element number, not an index; 0 means not found yet and keeps the loop
            // running. Both directions are compared, as the end points may come in either order.
            int seg = 0;
            for (int i = 0; i + 1 < n && !seg; ++i) {
                const bool fwd = nearTo(vx[i], vy[i], ax, ay, 0.001) && nearTo(vx[i + 1], vy[i + 1], bx, by, 0.001);
                const bool back = nearTo(vx[i], vy[i], bx, by, 0.001) && nearTo(vx[i + 1], vy[i + 1], ax, ay, 0.001);
                if (fwd || back)
                    seg = lines[size_t(i)];
            }
            if (seg > 0) {
                // The target is projected again onto the picked segment alone, because the nearest
                // place on the whole polyline may lie on another segment. Its line is then
                // removed, since the stretched one replaces it.
                d->GetOnPointElm(seg, clickX_, clickY_, tx, ty);
                d->Delete(1, {seg});
            }
            if ((tx - fx) * (kx - fx) + (ty - fy) * (ky - fy) > 0) {
                made = d->AddLine(fx, fy, tx, ty);
                ox = nx, oy = ny;
            } else {
                made = d->AddLine(nx, ny, tx, ty);
                ox = fx, oy = fy;
            }
            break;
        }
        default:
            done();
            return false;
        }
        if (made <= 0) {
            done();
            return false;
        }
        // User area, kind and pipe level are read while the old element still exists; after the
        // deletion below chosen_ could no longer supply them.
        copyUserArea(d, chosen_, made);
        int kind = 0;
        mdlZsh::GetElementKind(chosen_, kind, d);
        const double level = mdlAdjustPipeRepair::PipeLevelAt(pw, group, ox, oy);
        d->ClearSelect();
        if (!d->IsDeleted(chosen_))
            d->Delete(1, {chosen_});
        // For pipes, (ox, oy) is the place the moved end has left and (tx, ty) the place it has
        // reached. The groups are refreshed last, after both ends have been mended.
        if (mdlAdjustPipeRepair::IsPipeCode(kind)) {
            mdlAdjustPipeRepair::RepairLeftEnd(pw, kind, ox, oy, level);
            mdlAdjustPipeRepair::RepairReachedEnd(pw, group, tx, ty, false);
            mdlAdjustPipeRepair::RefreshGroups(pw, {group});
        }
    } catch (...) {
        done();
        throw;
    }
    done();
    return true;
}
