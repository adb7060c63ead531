/*
 * Runs an interactive extend-or-cut of lines against a target as a small state machine. Dispatch
 * moves step_ from the first pick (0) through an optional area corner (1) and an add/remove round
 * (2) to the target pick (3). The lines gather in list_, and rows_ holds at the same index where
 * each was picked, so the two must change together. atTarget turns the target click into one
 * element, and ExtendLinesTo then replaces each line that meets it with a new one.
 */
#include "clsCmdAdjustLineExt.h"

#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "data/mdlZshRubber.h"
#include "data/mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemSettings.h"
#include "special/mdlEditSpecialElm.h"
#include "special/mdlSelmPipe.h"
#include "special/mdlSelmPipeWater.h"
#include "special/mdlSelmUpkeep.h"

#include <algorithm>
#include <cmath>

namespace {
const QString kFirst = QStringLiteral("延長を行なう線分または領域1点目を指定して下さい");
const QString kAdd = QStringLiteral("追加または解除する図形を指定してください");
const QString kTarget = QStringLiteral("対象図形を指定して下さい");
const QString kCorner = QStringLiteral("領域2点目を指定してください");

bool isPipeCode(int k)
{
    static const int codes[] = {100, 101, 110, 111, 300, 301, 310, 311, 320, 321};
    return std::find(std::begin(codes), std::end(codes), k) != std::end(codes);
}

// SelectLinesAt drops elements of these kinds, whether lines or targets are being picked.
bool isPartOrRiserCode(int k)
{
    static const int codes[] = {200, 201, 210, 211, 220, 221, 400, 401, 410, 411, 420, 421, 430, 431, 440, 441};
    return std::find(std::begin(codes), std::end(codes), k) != std::end(codes);
}

bool addSel() { return mdlSystemSettings::SelectionAddMode() == 1; }
}  // namespace

clsCmdAdjustLineExt::clsCmdAdjustLineExt() : clsCmdAdjustEdit(QStringLiteral("線延長"), kFirst) { keyInput(true); }

void clsCmdAdjustLineExt::ClearRun()
{
    list_.clear();
    rows_.clear();
}

// An element picked again gets its row overwritten, not a second entry, so each line is processed
// once and the latest pick decides which side is kept.
void clsCmdAdjustLineExt::AddExtendLine(int elmNo, double x, double y)
{
    auto it = std::find(list_.begin(), list_.end(), elmNo);
    if (it != list_.end()) {
        rows_[size_t(it - list_.begin())] = Row{{x}, {y}};
        return;
    }
    list_.push_back(elmNo);
    rows_.push_back(Row{{x}, {y}});
}

// Refills the document selection and picked_ from a click or an area. With toggle, earlier
// selected elements survive unless hit again: with 4 and 7 selected and a pick that hits 7 and 9,
// the selection becomes 9 and 4, while picked_ holds just 9. Without toggle the old selection is
// lost. The result tells whether the pick ran, so it can be true with picked_ empty.
bool clsCmdAdjustLineExt::SelectLinesAt(bool toggle, double x1, double x2, double y1, double y2, bool target)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return false;
    PwDocument& d = pw->Doc();
    d.ClearElementMask();
    std::vector<std::pair<int, bool>> kept;
    if (toggle) {
        const PwElements sel = d.SelectedElements();
        for (int i = 0; i < sel.Count(); ++i)
            kept.emplace_back(sel.Item(i).ElmNo(), false);
    }
    d.ClearSelect();
    int count = 0;
    PwElements found;
    const bool ok = mdlZshSelect::SelectAtPoint({x1, x2}, {y1, y2}, count, found, pw, -1, 0, 0);
    d.ClearElementMask();
    picked_.clear();
    if (ok) {
        for (int i = 0; i < found.Count(); ++i) {
            const PwElement e = found.Item(i);
            const int t = e.Type();
            // The target test is a range check, so it depends on the numeric order of the element
            // type constants from ElmLine to ElmPoly.
            const bool typeOk = t == mdlZsh::ElmLine || (target && t >= mdlZsh::ElmLine && t <= mdlZsh::ElmPoly);
            int kind = 0;
            mdlZsh::GetElementKind(e.ElmNo(), kind, &d);
            if (!typeOk || isPartOrRiserCode(kind) || onReferenceLayer(&d, e.ElmNo()))
                continue;
            auto it = std::find_if(kept.begin(), kept.end(), [&](const auto& k) { return k.first == e.ElmNo(); });
            if (it != kept.end()) {
                it->second = true;
                continue;
            }
            d.AddSelect(e.ElmNo());
            picked_.push_back(e.ElmNo());
        }
    }
    // Runs after a failed pick too, so a toggle click that finds nothing leaves the earlier
    // selection intact.
    for (const auto& [no, again] : kept)
        if (!again)
            d.AddSelect(no);
    return ok;
}

void clsCmdAdjustLineExt::toTarget()
{
    guidance(kTarget);
    step_ = 3;
    keyInput(false);
}

void clsCmdAdjustLineExt::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                   double& dY)
{
    PwDocument* d = doc();
    if (!d)
        return;
    if (nEvtID == EvtText) {
        // A change of selection mode restarts the run up to step 2; once the target is awaited,
        // just the restart keyword does.
        if ((cString == CommandKeyword::SelectModeChanged && step_ <= 2) || cString == CommandKeyword::Restart)
            f.Restart = true;
        return;
    }
    const bool answer = nEvtID == EvtValue && cString == CommandKeyword::CandidateOK;
    if (answer) {
        const int chosen = mdlZshSelect::AcceptedElement();
        if (step_ == 3) {
            atTarget(chosen);
            f.Restart = true;
            return;
        }
        if (chosen > 0)
            AddExtendLine(chosen, pickX_, pickY_);
        step_ = 2;
        if (addSel()) {
            guidance(kAdd);
            return;
        }
        // Without the add step the answer goes on as the confirmation.
        nEvtID = EvtButtonDown;
        nButton = ButtonTable::Get(3);
    }
    if (nEvtID != EvtButtonDown)
        return;
    const bool confirm = isConfirm(nButton);
    switch (step_) {
    case 0: {
        if (confirm)
            return;
        // Stored in members because a choice among several candidates is answered by a later
        // event, and that branch reads the click from here.
        pickX_ = dX;
        pickY_ = dY;
        SelectLinesAt(false, dX, dX, dY, dY, false);
        if (!picked_.empty()) {
            short cycling = 0;
            // SelectLinesAt has selected every line under the click; clear them so that just the
            // chosen one is selected again below.
            d->ClearSelect();
            const int chosen = chooseCandidate(dX, dY, cycling);
            if (cycling || chosen <= 0)
                return;
            d->AddSelect(chosen);
            AddExtendLine(chosen, pickX_, pickY_);
            if (addSel()) {
                guidance(kAdd);
                step_ = 2;
            } else {
                toTarget();
            }
            return;
        }
        // No usable line under the click, so it becomes the first corner of a selection area.
        cornerX_ = dX;
        cornerY_ = dY;
        if (::Plotweaver* pw = control())
            mdlZshRubber::SetRubberBand(pw, 1, dX, dY, 7);
        guidance(kCorner);
        step_ = 1;
        return;
    }
    case 1: {
        if (confirm)
            return;
        // An area whose corners lie closer than 0.25 is refused with a beep, and step 1 goes on
        // waiting for a corner.
        if (d->Get2PDist(cornerX_, cornerY_, dX, dY) < 0.25) {
            beep();
            return;
        }
        SelectLinesAt(false, cornerX_, dX, cornerY_, dY, false);
        const PwElements sel = d->SelectedElements();
        if (sel.Count() == 0) {
            f.Restart = true;
            return;
        }
        clearRubber();
        // The area outline is stored closed, with the first corner repeated, so that neighbouring
        // points give all four sides. Corners (0,0) and (10,5) give (0,0), (0,5), (10,5), (10,0),
        // (0,0). ExtendLinesTo tells an area from a click by the number of points.
        const Row rect{{cornerX_, cornerX_, dX, dX, cornerX_}, {cornerY_, dY, dY, cornerY_, cornerY_}};
        list_.clear();
        rows_.clear();
        for (int i = 0; i < sel.Count(); ++i) {
            list_.push_back(sel.Item(i).ElmNo());
            rows_.push_back(rect);
        }
        if (::Plotweaver* pw = control())
            pw->ResetRubber();
        if (addSel()) {
            guidance(kAdd);
            step_ = 2;
        } else {
            toTarget();
        }
        return;
    }
    case 2: {
        if (confirm) {
            if (d->SelectedElements().Count() == 0) {
                beep();
                return;
            }
            // Clicking a line off in step 2 changes only the selection, so list_ may still hold
            // it. Filter both lists by the selection here, keeping their indexes aligned.
            Vi keepList;
            std::vector<Row> keepRows;
            for (size_t i = 0; i < list_.size(); ++i)
                if (d->ElementByNo(list_[i]).Selected()) {
                    keepList.push_back(list_[i]);
                    keepRows.push_back(rows_[i]);
                }
            list_ = keepList;
            rows_ = keepRows;
            toTarget();
            return;
        }
        pickX_ = dX;
        pickY_ = dY;
        clearRubber();
        SelectLinesAt(true, dX, dX, dY, dY, false);
        // Empty when the click hit nothing new, for instance when it only deselected a line; there
        // is then no row to record.
        if (!picked_.empty()) {
            short cycling = -1;
            const int chosen = mdlZshSelect::SelectCandidate(-1, dX, dY, int(picked_.size()), picked_, cycling,
                                                             control());
            if (!cycling && chosen > 0)
                AddExtendLine(chosen, dX, dY);
        }
        return;
    }
    case 3: {
        if (confirm)
            return;
        pickX_ = dX;
        pickY_ = dY;
        clearRubber();
        // This replaces the selection with the target candidates. The lines to extend are carried
        // by list_ from here on, not by the selection.
        SelectLinesAt(false, dX, dX, dY, dY, true);
        if (picked_.empty())
            return;
        d->ClearSelect();
        short cycling = 0;
        const int chosen = chooseCandidate(dX, dY, cycling);
        if (cycling || chosen <= 0)
            return;
        atTarget(chosen);
        f.Restart = true;
        return;
    }
    default:
        return;
    }
}

void clsCmdAdjustLineExt::atTarget(int chosen)
{
    PwDocument* d = doc();
    if (chosen <= 0)
        return;
    int target = chosen, temporary = 0;
    const PwElement t = d->ElementByNo(chosen);
    if (t.Type() == mdlZsh::ElmPoly) {
        // The polyline acts through its segment nearest the click.
        int n = 0;
        Vd xs, ys;
        t.GetPolyData(n, 0, xs, ys);
        t.GetPolyData(n, n, xs, ys);
        // The strict comparison lets the first of equally near segments win. With fewer than two
        // points seg stays -1 and nothing is changed.
        double best = 1e300;
        int seg = -1;
        for (int i = 0; i + 1 < n; ++i) {
            double fx, fy;
            d->GetOnPoint(xs[i], ys[i], xs[i + 1], ys[i + 1], pickX_, pickY_, fx, fy);
            const double dist = d->Get2PDist(fx, fy, pickX_, pickY_);
            if (dist < best) {
                best = dist;
                seg = i;
            }
        }
        if (seg < 0)
            return;
        // A real line element stands in for the segment because ExtendLinesTo takes an element
        // number. It has to be deleted on the normal path and on the exception path, or it would
        // stay in the drawing.
        temporary = d->AddLine(xs[seg], ys[seg], xs[seg + 1], ys[seg + 1]);
        target = temporary;
    }
    try {
        ExtendLinesTo(target, pickX_, pickY_);
    } catch (...) {
        if (temporary > 0 && !d->IsDeleted(temporary))
            d->Delete(1, {temporary});
        throw;
    }
    if (temporary > 0 && !d->IsDeleted(temporary))
        d->Delete(1, {temporary});
    mdlEditSpecialElm::RestoreSewerPipeEndPoints(control());
}

// For each listed line, takes the crossing with the target nearest the click (x, y), adds a line
// from one old end to that crossing and deletes the old element. Lines without a crossing stay
// untouched, and the result is true even then.
bool clsCmdAdjustLineExt::ExtendLinesTo(int target, double x, double y)
{
    PwDocument* d = doc();
    ::Plotweaver* pw = control();
    d->PushAttr();
    QStringList groups;
    try {
        for (size_t i = 0; i < list_.size(); ++i) {
            const int no = list_[i];
            if (no == target || d->IsDeleted(no))
                continue;
            const PwElement line = d->ElementByNo(no);
            // The attributes, tag and group of the old line become the current ones before
            // AddLine, so that the replacement is created under them.
            mdlZsh::ApplyElementAttr(d, no);
            d->SetCurrentTag(line.GetTag());
            const QString group = line.GetGroupData();
            d->SetCurrentGroup(group);
            double sx, sy, ex, ey;
            line.GetLineData(sx, sy, ex, ey);
            int n1 = 0, n2 = 0;
            Vd x1, y1, x2, y2;
            d->GetIntersectPoint(target, no, n1, 10, x1, y1, n2, 10, x2, y2);
            Vd cx, cy;
            // Both result sets go into one list. The loops stop at the reported count and at the
            // vector size, so a count larger than the vector cannot read past its end.
            for (int k = 0; k < n1 && k < int(x1.size()); ++k) {
                cx.push_back(x1[k]);
                cy.push_back(y1[k]);
            }
            for (int k = 0; k < n2 && k < int(x2.size()); ++k) {
                cx.push_back(x2[k]);
                cy.push_back(y2[k]);
            }
            if (cx.empty()) {
                d->SetCurrentGroup(QString());
                continue;
            }
            double best = 1e8, px = 0, py = 0;
            for (size_t k = 0; k < cx.size(); ++k) {
                const double dist = d->Get2PDist(cx[k], cy[k], x, y);
                if (dist < best) {
                    best = dist;
                    px = cx[k];
                    py = cy[k];
                }
            }
            double fx, fy;
            // When the crossing lies on the line the line is cut, otherwise it is lengthened; the
            // choice of the end to keep depends on this.
            const bool onLine = d->GetOnPoint(sx, sy, ex, ey, px, py, fx, fy) == 0;
            // The side the user meant: the pick, or the mean crossing of the point row.
            bool haveRef = false;
            double rx = 0, ry = 0;
            const Row& row = rows_[i];
            if (row.X.size() == 1) {
                rx = row.X[0];
                ry = row.Y[0];
                haveRef = true;
            } else {
                // For an area the reference is the mean of the points where its sides cross the
                // line. A line from (0,0) to (10,0) and an area over x 2 to 4 give 3. A line
                // wholly inside the area crosses no side, so haveRef stays false.
                int hits = 0;
                for (size_t k = 0; k + 1 < row.X.size(); ++k) {
                    int m1 = 0, m2 = 0;
                    Vd a1, b1, a2, b2;
                    d->GetIntersectPoint2(2, {row.X[k], row.Y[k], row.X[k + 1], row.Y[k + 1]}, 2,
                                          {sx, sy, ex, ey}, m1, 10, a1, b1, m2, 10, a2, b2);
                    if (m1 > 0 && !a1.empty()) {
                        rx += a1[0];
                        ry += b1[0];
                        ++hits;
                    }
                }
                if (hits > 0) {
                    rx /= hits;
                    ry /= hits;
                    haveRef = true;
                }
            }
            bool keepStart;
            // A positive dot product means the reference lies on the start's side of the crossing.
            // With the start at 0, the reference at 3 and the crossing at 6, (3 - 6) * (0 - 6) =
            // 18, so the part from 0 to 6 is kept.
            if (onLine && haveRef)
                keepStart = (rx - px) * (sx - px) + (ry - py) * (sy - py) > 0;
            else
                keepStart = d->Get2PDist(px, py, sx, sy) > d->Get2PDist(px, py, ex, ey);
            const int made = keepStart ? d->AddLine(sx, sy, px, py) : d->AddLine(px, py, ex, ey);
            // The end being given up, needed after the old line is gone to bring the pipe joints
            // there up to date.
            const double qx = keepStart ? ex : sx, qy = keepStart ? ey : sy;
            int kind = 0;
            // The kind and the user area are read from the old element, so both steps must come
            // before its deletion.
            mdlZsh::GetElementKind(no, kind, d);
            copyUserArea(d, no, made);
            if (!d->IsDeleted(no))
                d->Delete(1, {no});
            if (isPipeCode(kind)) {
                mdlSelmUpkeep::UpdatePipesAtPoints(pw, 1, {short(kind)}, {qx}, {qy});
                mdlSelmPipeWater::RemoveRedundantJointAt(pw, qx, qy, QString());
                mdlSelmPipe::RebuildPipeJointAt(qx, qy, pw, false, 0);
                if (!groups.contains(group))
                    groups << group;
            }
            d->SetCurrentGroup(QString());
        }
    } catch (...) {
        // Restore the group, tag and attributes before passing the exception on, or later drawing
        // would inherit those of the line being processed.
        d->SetCurrentGroup(QString());
        d->SetCurrentTag(0);
        d->PopAttr();
        throw;
    }
    d->SetCurrentTag(0);
    d->PopAttr();
    return true;
}
