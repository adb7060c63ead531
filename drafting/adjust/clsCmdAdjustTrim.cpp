/*
 * Cuts the part between two points out of a picked figure and puts new elements in its place.
 * Dispatch moves step_ from 0 (choose the figure) through 1 (first point) to 2 (second point),
 * keeping the choice in chosen_, the projected points in p1x_ to p2y_ and a temporary point
 * element in mark_. CutBetweenPoints then adds the remains according to the element type, handing
 * Bezier and spline curves to CutCurveOutline. The picked figure is deleted after its remains have
 * been added, so a refused cut leaves it in the drawing.
 */
#include "clsCmdAdjustTrim.h"

#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshRubber.h"
#include "data/mdlZshSelect.h"
#include "data/mdlZshSnap.h"
#include "plotweaver/Plotweaver.h"
#include "sys/MessageService.h"

#include <cmath>

namespace {
const QString kFirst = QStringLiteral("切取を行なう要素を選択して下さい");
const QString kPoint1 = QStringLiteral("切取1点目を指定して下さい");
const QString kPoint2 = QStringLiteral("切取2点目を指定して下さい");

// Compares each axis on its own: an offset of 0.0004 in both x and y still counts as the same
// point, 0.0006 in one of them does not.
bool same(double ax, double ay, double bx, double by) { return std::abs(ax - bx) <= 5e-4 && std::abs(ay - by) <= 5e-4; }
}  // namespace

clsCmdAdjustTrim::clsCmdAdjustTrim()
    : clsCmdAdjustEdit(QStringLiteral("2点間切取"), kFirst, QStringLiteral("切取"))
{
}

// A mark_ of 0 means that no temporary point exists. Resetting it here lets the restart, the
// second click and EndCommand call this in any order without deleting an element twice.
void clsCmdAdjustTrim::dropMark()
{
    if (mark_ > 0)
        if (PwDocument* d = doc(); d && !d->IsDeleted(mark_))
            d->Delete(1, {mark_});
    mark_ = 0;
}

void clsCmdAdjustTrim::EndCommand(bool bEnd)
{
    // A command ended while it waits for the second point would otherwise leave the temporary
    // point in the drawing.
    dropMark();
    chosen_ = 0;
    clsCmdAdjustEdit::EndCommand(bEnd);
    if (!bEnd) {
        keyInput(false);
        mdlZsh2::SetGridSuspend(-1, control());
    }
}

// True means that the hit test ran, not that something usable was hit; the caller must also look
// at picked_.
bool clsCmdAdjustTrim::FindTrimCandidates(double x1, double x2, double y1, double y2)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return false;
    PwDocument& d = pw->Doc();
    d.ClearElementMask();
    d.ClearSelect();
    picked_.clear();
    int count = 0;
    PwElements found;
    const bool ok = mdlZshSelect::SelectAtPoint({x1, x2}, {y1, y2}, count, found, pw, -1, 0, 0);
    d.ClearElementMask();
    if (!ok)
        return false;
    for (int i = 0; i < found.Count(); ++i) {
        const PwElement e = found.Item(i);
        const int t = e.Type();
        // Besides the type, membership of a group or a place on a reference layer rules an element
        // out, so such elements cannot become chosen_ by a plain click.
        const bool typeOk = t == 2 || t == 3 || t == 4 || t == 5 || t == 8 || t == 18;
        if (!typeOk || !e.GetGroupData().isEmpty() || onReferenceLayer(&d, e.ElmNo()))
            continue;
        d.AddSelect(e.ElmNo());
        picked_.push_back(e.ElmNo());
    }
    return true;
}

void clsCmdAdjustTrim::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                double& dY)
{
    PwDocument* d = doc();
    if (!d)
        return;
    // The user's answer after cycling through overlapping figures comes as a value event without a
    // new click; the element number is then read from AcceptedElement.
    const bool answer = nEvtID == EvtValue && cString == CommandKeyword::CandidateOK;
    if (nEvtID == EvtText) {
        if (cString != CommandKeyword::Restart)
            return;
        // Restart goes back a single step from step 2 only. At step 1, or while several candidates
        // are on offer, the whole command starts again.
        if (mdlZshSelect::CandidateCount() > 1 || step_ == 1) {
            f.Restart = true;
        } else if (step_ == 2) {
            // The mark belongs to the first point, which is about to be asked for again; chosen_
            // stays as it is.
            dropMark();
            step_ = 1;
            guidance(kPoint1);
        }
        if (::Plotweaver* pw = control())
            pw->ReDraw();
        return;
    }
    if (!answer) {
        if (nEvtID != EvtButtonDown || isConfirm(nButton))
            return;
        if (isPick(nButton)) {
            // The snap works on copies, so a failed one leaves the caller's coordinates untouched.
            double sx = dX, sy = dY;
            if (!mdlZshSnap::SnapPoint(sx, sy, true, control())) {
                beep();
                return;
            }
            dX = sx;
            dY = sy;
        }
    }
    if (step_ == 0) {
        int chosen = 0;
        if (answer) {
            chosen = mdlZshSelect::AcceptedElement();
        } else {
            pickX_ = dX;
            pickY_ = dY;
            if (!FindTrimCandidates(dX, dX, dY, dY) || picked_.empty()) {
                d->ClearSelect();
                return;
            }
            d->ClearSelect();
            short cycling = 0;
            chosen = chooseCandidate(dX, dY, cycling);
            // Several figures lie under the click and the choice is still open. step_ stays 0, so
            // the later answer event comes back into this branch.
            if (cycling)
                return;
        }
        if (chosen <= 0)
            return;
        clearRubber();
        chosen_ = chosen;
        d->ClearSelect();
        d->AddSelect(chosen_);
        keyInput(true);
        guidance(kPoint1);
        step_ = 1;
        mdlZsh2::SetGridSuspend(1, control());
        return;
    }
    // From here on a position is needed, which a candidate answer does not bring.
    if (answer)
        return;
    if (step_ == 1) {
        // The click is moved onto the figure first, because the cutting code expects its points to
        // lie on it.
        d->GetOnPointElm(chosen_, dX, dY, p1x_, p1y_);
        clearRubber();
        // The colour is changed for the mark alone and put back at once, so it does not carry over
        // to later elements.
        const int colour = d->LineColor();
        d->LineColor(11);
        mark_ = d->AddPoint(p1x_, p1y_);
        d->LineColor(colour);
        guidance(kPoint2);
        step_ = 2;
        return;
    }
    // Points too close together are refused and step 2 goes on waiting. With the first point at
    // (10, 10), a click at (10.1, 10.2) is about 0.22 away and gets a beep.
    if (d->Get2PDist(p1x_, p1y_, dX, dY) < 0.25) {
        beep();
        return;
    }
    d->GetOnPointElm(chosen_, dX, dY, p2x_, p2y_);
    clearRubber();
    dropMark();
    if (!CutBetweenPoints())
        psys::MessageBox(failName_ + QStringLiteral("に失敗しました"), failName_, psys::MB_OK | psys::MB_ICONEXCLAMATION);
    f.Restart = true;
}

// Expects p1 and p2 on the figure chosen_. Returns false, with the figure kept, for an element
// type it has no case for and for a polyline it cannot read or locate the points on.
bool clsCmdAdjustTrim::CutBetweenPoints()
{
    PwDocument* d = doc();
    if (!d || chosen_ <= 0)
        return false;
    const PwElement e = d->ElementByNo(chosen_);
    // The pushed attributes and the current tag must be reset on the normal path and in the catch
    // block alike, or later drawing would inherit those of the cut figure.
    d->PushAttr();
    bool done = false;
    try {
        mdlZsh::ApplyElementAttr(d, chosen_);
        d->SetCurrentTag(e.GetTag());
        const double x1 = p1x_, y1 = p1y_, x2 = p2x_, y2 = p2y_;
        done = true;
        switch (e.Type()) {
        case mdlZsh::ElmLine: {
            double ax, ay, bx, by;
            e.GetLineData(ax, ay, bx, by);
            // Remains of length 1 or less are dropped.
            const auto keep = [&](double px, double py, double qx, double qy) {
                if (d->Get2PDist(px, py, qx, qy) > 1)
                    d->AddLine(px, py, qx, qy);
            };
            // Pairs each cut point with the end on its own side, whatever the click order. For a
            // line from 0 to 100 with clicks at 70 and then 30, the else branch keeps 70 to 100
            // and 30 to 0.
            if (d->Get2PDist(x1, y1, ax, ay) < d->Get2PDist(x2, y2, ax, ay)) {
                keep(x1, y1, ax, ay);
                keep(x2, y2, bx, by);
            } else {
                keep(x1, y1, bx, by);
                keep(x2, y2, ax, ay);
            }
            break;
        }
        case mdlZsh::ElmCircle: {
            double cx, cy, r;
            e.GetCircleData(cx, cy, r);
            // The second point is handed over before the first, so here the click order decides
            // which part of the circle stays.
            d->AddArc3(cx, cy, x2, y2, x1, y1);
            break;
        }
        case mdlZsh::ElmArc: {
            double cx, cy, r, a0, a1;
            e.GetArcData(cx, cy, r, a0, a1);
            double sx, sy, ex, ey;
            d->GetAngPos(cx, cy, a0, r, sx, sy);
            d->GetAngPos(cx, cy, a1, r, ex, ey);
            double t1 = d->GetVectAngle(x1 - cx, y1 - cy), t2 = d->GetVectAngle(x2 - cx, y2 - cy);
            double q1x, q1y, q2x, q2y;
            d->GetAngPos(cx, cy, t1, r, q1x, q1y);
            d->GetAngPos(cx, cy, t2, r, q2x, q2y);
            // Turn from the arc's start to a point, brought into 0 to 360: a signed angle of -90
            // becomes 270. This ranks the points along the arc even when it passes through 0.
            const auto sweep = [&](double px, double py) {
                const double w = d->Get2VectAngle(sx - cx, sy - cy, px - cx, py - cy);
                return w < 0 ? 360 - std::abs(w) : w;
            };
            const double w1 = sweep(x1, y1), w2 = sweep(x2, y2);
            if (std::abs(w1) < std::abs(w2)) {
                // Keeps each remaining arc running forward. On an arc from 300 to 60 with cuts at
                // 10 and 40, the 10 becomes 370, giving 300 to 370 and 40 to 60.
                if (t1 < a0)
                    t1 += 360;
                if (t2 > a1)
                    t2 -= 360;
                // A cut at the very start or end of the arc leaves nothing on that side, so no arc
                // of zero turn is added.
                if (!same(q1x, q1y, sx, sy))
                    d->AddArc2(cx, cy, r, a0, t1);
                if (!same(q2x, q2y, ex, ey))
                    d->AddArc2(cx, cy, r, t2, a1);
            } else {
                if (t2 < a0)
                    t2 += 360;
                if (t1 > a1)
                    t1 -= 360;
                if (!same(q2x, q2y, sx, sy))
                    d->AddArc2(cx, cy, r, a0, t2);
                if (!same(q1x, q1y, ex, ey))
                    d->AddArc2(cx, cy, r, t1, a1);
            }
            break;
        }
        case mdlZsh::ElmPoly: {
            int n = 0;
            Vd vx, vy;
            // The first call, with room 0, fetches the vertex count; the second fills the vectors.
            if (!e.GetPolyData(n, 0, vx, vy) || n < 2 || !e.GetPolyData(n, n, vx, vy) || int(vx.size()) < n) {
                done = false;
                break;
            }
            double total = 0;
            for (int j = 0; j + 1 < n; ++j)
                total += d->Get2PDist(vx[j], vy[j], vx[j + 1], vy[j + 1]);
            // Gives the length s along the polyline to a point and the index of its segment, or -1
            // if it lies on none. For (0,0), (10,0), (10,10) and the point (10,0) both segments
            // match: s becomes 10, the second match adds 0, and seg ends as 1.
            const auto locate = [&](double px, double py, double& s, int& seg) {
                s = 0;
                seg = -1;
                double before = 0;
                bool first = true;
                for (int i = 0; i + 1 < n; ++i) {
                    double fx, fy;
                    const bool on = d->GetOnPoint(vx[i], vy[i], vx[i + 1], vy[i + 1], px, py, fx, fy) == 0 &&
                                    d->Get2PDist(fx, fy, px, py) < 5e-5;
                    if (on) {
                        if (first)
                            s = before;
                        first = false;
                        s += d->Get2PDist(vx[i], vy[i], px, py);
                        seg = i;
                    }
                    if (first)
                        before += d->Get2PDist(vx[i], vy[i], vx[i + 1], vy[i + 1]);
                }
            };
            double s1, s2;
            int i1, i2;
            locate(x1, y1, s1, i1);
            locate(x2, y2, s2, i2);
            if (i1 < 0 || i2 < 0) {
                done = false;
                break;
            }
            const bool firstP = s1 <= s2;
            const double px = firstP ? x1 : x2, py = firstP ? y1 : y2, qx = firstP ? x2 : x1, qy = firstP ? y2 : y1;
            const int ip = firstP ? i1 : i2, iq = firstP ? i2 : i1;
            // The shorter part is the one removed. With a total of 100 and points at 10 and 80,
            // the distance 70 exceeds 50, so the middle stays; with points at 10 and 40 the middle
            // goes and both ends stay.
            if (std::abs(s1 - s2) > total / 2) {
                // With both points on one segment a single line is enough; going by way of the
                // next vertex would overshoot q.
                if (ip == iq) {
                    d->AddLine(px, py, qx, qy);
                } else {
                    d->AddLine(px, py, vx[ip + 1], vy[ip + 1]);
                    for (int j = ip + 1; j < iq; ++j)
                        d->AddLine(vx[j], vy[j], vx[j + 1], vy[j + 1]);
                    d->AddLine(vx[iq], vy[iq], qx, qy);
                }
            } else {
                for (int j = 0; j < ip; ++j)
                    d->AddLine(vx[j], vy[j], vx[j + 1], vy[j + 1]);
                d->AddLine(vx[ip], vy[ip], px, py);
                d->AddLine(qx, qy, vx[iq + 1], vy[iq + 1]);
                for (int j = iq + 1; j + 1 < n; ++j)
                    d->AddLine(vx[j], vy[j], vx[j + 1], vy[j + 1]);
            }
            break;
        }
        case mdlZsh::ElmBezier:
        case mdlZsh::ElmSpline:
            done = CutCurveOutline(e);
            break;
        default:
            done = false;
            break;
        }
        // The selection still holds the chosen figure, so it is emptied before that element is
        // deleted.
        if (done) {
            d->ClearSelect();
            if (!d->IsDeleted(chosen_))
                d->Delete(1, {chosen_});
        }
    } catch (...) {
        d->SetCurrentTag(0);
        d->PopAttr();
        throw;
    }
    d->SetCurrentTag(0);
    d->PopAttr();
    return done;
}

// Replaces the curve by straight lines, one for each kept segment of its drawn shape. Deleting the
// curve itself is left to CutBetweenPoints.
bool clsCmdAdjustTrim::CutCurveOutline(const PwElement& e)
{
    PwDocument* d = doc();
    d->PushAttr();
    try {
        mdlZsh::ApplyElementAttr(d, e.ElmNo());
        d->SetCurrentTag(e.GetTag());
        const int pieces = e.GetCurvePieceCount();
        std::vector<Vd> px(size_t(std::max(pieces, 0))), py(px.size());
        for (int i = 0; i < pieces; ++i) {
            int n = 0;
            // A piece that cannot be read is emptied, and eachSegment then passes over it.
            if (!e.GetCurvePiece(i, n, px[size_t(i)], py[size_t(i)]))
                px[size_t(i)].clear(), py[size_t(i)].clear();
        }
        const auto eachSegment = [&](const auto& f) {
            for (size_t i = 0; i < px.size(); ++i)
                for (size_t k = 0; k + 1 < px[i].size(); ++k)
                    f(px[i][k], py[i][k], px[i][k + 1], py[i][k + 1]);
        };
        // The cut points onto the drawn shape: the nearest foot on a segment.
        const auto snap = [&](double& x, double& y) {
            double best = 1e8, bx = x, by = y;
            eachSegment([&](double ax, double ay, double cx, double cy) {
                double fx, fy;
                if (d->GetOnPoint(ax, ay, cx, cy, x, y, fx, fy) != 0)
                    return;
                const double dist = d->Get2PDist(fx, fy, x, y);
                if (dist < best) {
                    best = dist;
                    bx = fx, by = fy;
                }
            });
            x = bx, y = by;
        };
        // The members themselves are overwritten, because the walk below recognises a cut point
        // only within 0.005 of a segment.
        snap(p1x_, p1y_);
        snap(p2x_, p2y_);
        // A point on a vertex lies on both of its segments; it toggles once, at the first.
        bool inside = false, used1 = false, used2 = false;
        // The toggle comes before the drawing test, so whole segments go or stay. With the points
        // on segments 2 and 5, segments 2, 3 and 4 are left out and drawing resumes with 5.
        eachSegment([&](double ax, double ay, double cx, double cy) {
            const auto on = [&](double x, double y) {
                double fx, fy;
                return d->GetOnPoint(ax, ay, cx, cy, x, y, fx, fy) == 0 && d->Get2PDist(fx, fy, x, y) < 0.005;
            };
            if (!used1 && on(p1x_, p1y_)) {
                inside = !inside;
                used1 = true;
            }
            if (!used2 && on(p2x_, p2y_)) {
                inside = !inside;
                used2 = true;
            }
            if (!inside)
                d->AddLine(ax, ay, cx, cy);
        });
    } catch (...) {
        d->SetCurrentTag(0);
        d->PopAttr();
        throw;
    }
    d->SetCurrentTag(0);
    d->PopAttr();
    if (::Plotweaver* pw = control())
        pw->ReDraw();
    return true;
}
