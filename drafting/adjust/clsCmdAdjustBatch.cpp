/*
 * Runs the interactive batch adjust as a state machine on step_: 0 takes the first pick, 1 the
 * second area corner, 2 adds or drops figures, 3 and 4 take the references, 5 the direction point.
 * Dispatch moves between the steps and at the direction click calls AdjustAll, which finds where
 * the targets meet the references and hands them to the line, arc or polyline routine. Those add
 * the new figures but leave the old ones in place. Ends moved by the line routine collect in
 * ends_, from which RepairAdjustedPipes mends pipes before the remaining old figures are deleted.
 */
#include "clsCmdAdjustBatch.h"

#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshPointRow.h"
#include "data/mdlZshRubber.h"
#include "data/mdlZshSelect.h"
#include "mdlAdjustPipeRepair.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemSettings.h"
#include "special/mdlEditSpecialElm.h"

#include <algorithm>
#include <cmath>

namespace {
const QString kFirst = QStringLiteral("調整を行なう要素または領域1点目を指定して下さい");
const QString kCorner = QStringLiteral("領域2点目を指定して下さい");
const QString kAddRemove = QStringLiteral("追加または解除する図形を指定してください");
const QString kRef1 = QStringLiteral("調整基準の図形１を指定して下さい");
const QString kRef2 = QStringLiteral("調整基準の図形２を指定して下さい(右ｸﾘｯｸ:省略)");
const QString kDirection = QStringLiteral("調整方向を指定して下さい");

// With add mode on, a first selection leads to step 2, where figures can be added or dropped until
// the confirm button; otherwise it goes straight to the first reference.
bool addSel() { return mdlSystemSettings::SelectionAddMode() == 1; }
bool pointRow() { return mdlSystemSettings::Values().SelectPoly != 0; }
}  // namespace

clsCmdAdjustBatch::clsCmdAdjustBatch() : clsCmdAdjustEdit(QStringLiteral("一括調整"), kFirst)
{
    if (pointRow())
        mdlZshPointRow::ResetPointRowSelection(true);
    keyInput(true);
}

// Forgets the references, targets and moved ends of the finished run. When the command stays
// active, point-row picking and key input are set up again as in the constructor.
void clsCmdAdjustBatch::EndCommand(bool bEnd)
{
    ref1_ = ref2_ = 0;
    targets_.clear();
    ends_.clear();
    clsCmdAdjustEdit::EndCommand(bEnd);
    if (!bEnd) {
        if (pointRow())
            mdlZshPointRow::ResetPointRowSelection(true);
        keyInput(true);
    }
}

// Selects the figures at a point (equal corners) or in an area. With toggle, a figure found that
// was already selected is dropped, a new one is added, and the others stay: {5, 7} selected and
// {7, 9} found gives {9, 5}. picked_ receives just the newly added ones, here {9}. Returns false
// when the search fails, with the selection empty.
bool clsCmdAdjustBatch::SelectTargets(double x1, double x2, double y1, double y2, bool toggle)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return false;
    PwDocument& d = pw->Doc();
    d.ClearElementMask();
    Vi before;
    // Must be read before ClearSelect empties the selection.
    if (toggle)
        before = d.SelectedElements().numbers();
    d.ClearSelect();
    int count = 0;
    PwElements found;
    if (!mdlZshSelect::SelectAtPoint({x1, x2}, {y1, y2}, count, found, pw, -1, 0, 0)) {
        d.ClearElementMask();
        return false;
    }
    // Cleared again after the search, so that the selection holds only what passes the filters
    // below.
    d.ClearSelect();
    picked_.clear();
    Vi seen;
    for (int i = 0; i < found.Count(); ++i) {
        const PwElement e = found.Item(i);
        const int t = e.Type();
        if (t != 2 && t != 3 && t != 4 && t != 5)
            continue;
        const int no = e.ElmNo();
        // Noted before the skips below, so that a figure found but skipped is not put back by the
        // loop over before.
        seen.push_back(no);
        if (d.IsDeleted(no) || onReferenceLayer(&d, no))
            continue;
        if (toggle && std::find(before.begin(), before.end(), no) != before.end())
            continue;
        d.AddSelect(no);
        picked_.push_back(no);
    }
    if (toggle)
        for (int no : before)
            if (std::find(seen.begin(), seen.end(), no) == seen.end())
                d.AddSelect(no);
    d.ClearElementMask();
    return true;
}

// Returns the number of the first undeleted figure of type 2, 3 or 4 at the point, or 0 when there
// is none. Type 5 can be a target but not a reference.
int clsCmdAdjustBatch::pickReference(double x, double y)
{
    ::Plotweaver* pw = control();
    PwDocument& d = pw->Doc();
    int count = 0;
    PwElements found;
    mdlZshRubber::SetRubberBand(pw, 0, x, y, 0);
    if (!mdlZshSelect::SelectAtPoint({x, x}, {y, y}, count, found, pw, 0, 0, 0))
        return 0;
    for (int i = 0; i < found.Count(); ++i) {
        const PwElement e = found.Item(i);
        const int t = e.Type();
        if ((t == 2 || t == 3 || t == 4) && !d.IsDeleted(e.ElmNo()))
            return e.ElmNo();
    }
    return 0;
}

// Fixes the targets by number. From here on the document's selection serves to show the
// references, so targets_ is what remembers the figures.
void clsCmdAdjustBatch::takeSelection()
{
    targets_ = doc()->SelectedElements().numbers();
    guidance(kRef1);
    keyInput(false);
    step_ = 3;
}

// Point-row picks, mode changes and candidate events are looked at first; they return or are
// turned into a press of the confirm button. After them the Restart text steps back, and what
// remains is a button press for the current step.
void clsCmdAdjustBatch::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                 double& dY)
{
    PwDocument* d = doc();
    ::Plotweaver* pw = control();
    if (!d)
        return;
    const short ok = ButtonTable::Get(3);
    bool asConfirm = false;
    // In point-row mode this block takes over step 0. Restart takes back the last point, an
    // ordinary button adds one, and the confirm button closes the row, going on only if figures
    // are selected.
    if (step_ == 0 && pointRow() &&
        (nEvtID == EvtButtonDown || (nEvtID == EvtText && cString == CommandKeyword::Restart))) {
        if (nEvtID == EvtText) {
            mdlZshPointRow::PointListBackStep(pw);
            return;
        }
        short code = -1;
        if (nButton != ok) {
            mdlZshPointRow::PickPointRow(0, dX, dY, code, pw);
            return;
        }
        if (!mdlZshPointRow::PickPointRow(-1, dX, dY, code, pw) || d->SelectedElements().Count() == 0)
            return;
        step_ = 2;
        if (addSel()) {
            guidance(kAddRemove);
            return;
        }
        asConfirm = true;
    }
    if (!asConfirm) {
        // A changed selection mode restarts the command while targets are still being chosen; from
        // step 3 on the event is ignored by the text branch below.
        if (nEvtID == EvtText && cString.compare(CommandKeyword::SelectModeChanged, Qt::CaseInsensitive) == 0 &&
            step_ <= 2) {
            f.Restart = true;
            return;
        }
        if (nEvtID == EvtText && cString == CommandKeyword::Restart && mdlZshSelect::CandidateCount() > 1) {
            f.Restart = true;
            return;
        }
        if (nEvtID == EvtValue && cString == CommandKeyword::CandidateOK) {
            step_ = 2;
            if (addSel()) {
                guidance(kAddRemove);
                return;
            }
            asConfirm = true;
        }
    }
    // Recasts the event as a confirm press. step_ is already 2 here, so the switch takes the
    // selection over just as for a real press.
    if (asConfirm) {
        nEvtID = EvtButtonDown;
        nButton = ok;
    }
    if (nEvtID == EvtText) {
        if (cString != CommandKeyword::Restart)
            return;
        // Restart goes back one step from 4 or 5, but from 1 to 3 it restarts the whole command.
        if (step_ >= 1 && step_ <= 3) {
            f.Restart = true;
        } else if (step_ == 4) {
            // Step 3 had replaced the selection with the first reference, so the targets that
            // still exist are selected again.
            d->RemoveSelect(ref1_);
            ref1_ = 0;
            for (int no : targets_)
                if (!d->IsDeleted(no))
                    d->AddSelect(no);
            guidance(kRef1);
            keyInput(false);
            step_ = 3;
        } else if (step_ == 5) {
            if (ref2_ > 0)
                d->RemoveSelect(ref2_);
            ref2_ = 0;
            guidance(kRef2);
            keyInput(false);
            step_ = 4;
        }
        return;
    }
    if (nEvtID != EvtButtonDown)
        return;
    const bool confirm = nButton == ok;
    // The confirm button has a meaning in two steps only: in 2 it ends the choice of targets, in 4
    // it skips the second reference.
    if (confirm && (step_ == 0 || step_ == 1 || step_ == 3 || step_ == 5))
        return;
    switch (step_) {
    case 0: {
        c1x_ = dX, c1y_ = dY;
        if (!SelectTargets(dX, dX, dY, dY, false))
            d->ClearSelect();
        // The search above only tells whether something lies at the point. If so, the selection is
        // emptied and chooseCandidate makes the actual pick. While it is cycling through
        // candidates the step stays 0, and the CandidateOK event later carries on from step 2.
        // With nothing selected, the click becomes the first corner of an area.
        if (d->SelectedElements().Count() > 0) {
            short cycling = 0;
            d->ClearSelect();
            chooseCandidate(dX, dY, cycling);
            if (cycling)
                return;
        }
        if (d->SelectedElements().Count() > 0) {
            if (addSel()) {
                guidance(kAddRemove);
                step_ = 2;
            } else {
                takeSelection();
            }
        } else {
            mdlZshRubber::SetRubberBand(pw, 1, dX, dY, 7);
            guidance(kCorner);
            step_ = 1;
        }
        return;
    }
    case 1: {
        // A second corner closer than 0.25 to the first is refused, and the step keeps waiting for
        // another.
        if (d->Get2PDist(c1x_, c1y_, dX, dY) < 0.25) {
            beep();
            return;
        }
        if (!SelectTargets(c1x_, dX, c1y_, dY, false))
            d->ClearSelect();
        // An empty area drops the first corner as well and returns to step 0.
        if (d->SelectedElements().Count() == 0) {
            pw->ResetRubber();
            d->ClearSelect();
            guidance(kFirst);
            beep();
            step_ = 0;
            return;
        }
        mdlZshRubber::SetRubberBand(pw, 0, dX, dY, 0);
        pw->ResetRubber();
        if (addSel()) {
            guidance(kAddRemove);
            step_ = 2;
        } else {
            takeSelection();
        }
        return;
    }
    case 2:
        if (confirm) {
            if (d->SelectedElements().Count() == 0) {
                beep();
                return;
            }
            takeSelection();
            return;
        }
        mdlZshRubber::SetRubberBand(pw, 0, dX, dY, 0);
        SelectTargets(dX, dX, dY, dY, true);
        if (!picked_.empty()) {
            short cycling = 0;
            mdlZshSelect::SelectCandidate(-1, dX, dY, int(picked_.size()), picked_, cycling, pw);
        }
        return;
    case 3: {
        const int ref = pickReference(dX, dY);
        if (ref < 1)
            return;
        ref1_ = ref;
        // Clearing the selection loses no targets, as targets_ holds them.
        d->ClearSelect();
        d->AddSelect(ref1_);
        guidance(kRef2);
        keyInput(false);
        step_ = 4;
        return;
    }
    case 4: {
        // On the confirm button ref2_ stays 0, which the later code reads as no second reference.
        // Picking the first reference again is ignored.
        if (!confirm) {
            const int ref = pickReference(dX, dY);
            if (ref < 1 || ref == ref1_)
                return;
            ref2_ = ref;
            d->ClearSelect();
            d->AddSelect(ref1_);
            d->AddSelect(ref2_);
        }
        guidance(kDirection);
        step_ = 5;
        return;
    }
    case 5:
        // The point must be stored before AdjustAll, which reads it from dir_. The clean-up of
        // pipe remains follows because it works on the adjusted drawing.
        dir_ = {dX, dY};
        AdjustAll();
        mdlZshRubber::SetRubberBand(pw, 1, dX, dY, 0);
        mdlEditSpecialElm::DeleteOrphanPipeRemains(pw);
        mdlEditSpecialElm::RestoreSewerPipeEndPoints(pw);
        f.Restart = true;
        return;
    default:
        return;
    }
}

// Adjusts the targets one by one and deletes the originals only at the end, since the pipe repair
// still reads from them. Returns true even if no figure changed.
bool clsCmdAdjustBatch::AdjustAll()
{
    PwDocument* d = doc();
    ::Plotweaver* pw = control();
    d->PushAttr();
    int layer = 0;
    // Records the current layer before figure attributes are applied; AdjustLine makes it current
    // again for some kinds.
    mdlZsh2::FindCurrentLayer(layerName_, layerCurrent_, layerVisible_, layerSelect_, d, layer);
    // Figures numbered above this mark were added by the adjustment, and the last loop redraws
    // just those.
    int highest = 0;
    for (int no : d->DrawElements().numbers())
        highest = std::max(highest, no);
    Vi processed;
    try {
        for (int t : targets_) {
            // A reference that was also selected as a target is left as it is.
            if (t == ref1_ || t == ref2_ || d->IsDeleted(t))
                continue;
            const PwElement e = d->ElementByNo(t);
            const int type = e.Type();
            Pt s, en;
            bool hasEnds = false;
            if (type == mdlZsh::ElmLine) {
                e.GetLineData(s.x, s.y, en.x, en.y);
                hasEnds = true;
            } else if (type == mdlZsh::ElmArc) {
                double cx, cy, r, a0, a1;
                e.GetArcData(cx, cy, r, a0, a1);
                d->GetAngPos(cx, cy, a0, r, s.x, s.y);
                d->GetAngPos(cx, cy, a1, r, en.x, en.y);
                hasEnds = true;
            } else if (type != mdlZsh::ElmCircle && type != mdlZsh::ElmPoly) {
                continue;
            }
            // Collects the points where the target meets one reference; reference 0 gives none.
            // Arcs and circles take both result lists, lines and polylines take the second only if
            // the first is empty. The counts are capped at the vector sizes so the loops stay
            // within bounds.
            const auto meet = [&](int ref) {
                std::vector<Pt> out;
                if (ref <= 0)
                    return out;
                int n1 = 0, n2 = 0;
                Vd x1, y1, x2, y2;
                d->GetIntersectPoint(ref, t, n1, 10, x1, y1, n2, 10, x2, y2);
                n1 = std::min<int>(n1, int(x1.size()));
                n2 = std::min<int>(n2, int(x2.size()));
                if (type == mdlZsh::ElmArc || type == mdlZsh::ElmCircle) {
                    for (int i = 0; i < n1; ++i)
                        out.push_back({x1[i], y1[i]});
                    for (int i = 0; i < n2; ++i)
                        out.push_back({x2[i], y2[i]});
                } else if (n1 > 0) {
                    for (int i = 0; i < n1; ++i)
                        out.push_back({x1[i], y1[i]});
                } else {
                    for (int i = 0; i < n2; ++i)
                        out.push_back({x2[i], y2[i]});
                }
                return out;
            };
            const std::vector<Pt> p1 = meet(ref1_), p2 = meet(ref2_);
            if (p1.empty() && p2.empty())
                continue;
            // A figure that already ends at a meeting point is left alone. The tolerance is 0.1 in
            // x and in y: an end at (10, 5) matches a meeting point at (10.05, 5).
            if (hasEnds) {
                bool atEnd = false;
                for (const auto* list : {&p1, &p2})
                    for (const Pt& p : *list)
                        for (const Pt& q : {s, en})
                            if (std::abs(p.x - q.x) <= 0.1 && std::abs(p.y - q.y) <= 0.1)
                                atEnd = true;
                if (atEnd)
                    continue;
            }
            const int savedRef1 = ref1_;
            bool done = false;
            if (type == mdlZsh::ElmLine) {
                // A reference can meet a line more than once, so one point is chosen: for the
                // first reference the one nearest the line's start, for the second the one nearest
                // that choice. Distance is the sum of the x and y differences, so (0, 0) to (3, 4)
                // counts 7.
                const auto nearest = [](const std::vector<Pt>& list, Pt to) {
                    Pt best = list.front();
                    double dist = std::abs(best.x - to.x) + std::abs(best.y - to.y);
                    for (const Pt& p : list) {
                        const double dd = std::abs(p.x - to.x) + std::abs(p.y - to.y);
                        if (dd < dist) {
                            dist = dd;
                            best = p;
                        }
                    }
                    return best;
                };
                Pt x1, x2;
                if (!p1.empty())
                    x1 = nearest(p1, s);
                if (!p2.empty())
                    x2 = p1.empty() ? p2.front() : nearest(p2, x1);
                done = AdjustLine(t, x1, x2, !p1.empty(), !p2.empty(), dir_);
            } else if (type == mdlZsh::ElmPoly) {
                // Passes only whether each reference is met; the polyline routine computes its own
                // meeting points.
                done = AdjustPolyline(t, !p1.empty(), !p2.empty(), dir_);
            } else {
                done = AdjustArc(t, p1, p2, dir_);
            }
            ref1_ = savedRef1;
            if (done)
                processed.push_back(t);
        }
        // Has to run before the loop below, because it copies data from the old figures. It
        // deletes those listed in ends_; the loop then removes the other processed ones, such as
        // arcs, polylines and lines split in two.
        if (!ends_.empty())
            RepairAdjustedPipes();
        for (int t : processed)
            if (!d->IsDeleted(t))
                d->Delete(1, {t});
        for (int no : d->DrawElements().numbers())
            if (no > highest)
                pw->DispElement(no, -1, -1, -1);
    } catch (...) {
        // Tag, group, mask and attributes are put back before the exception goes on, so the
        // PushAttr above stays paired.
        d->SetCurrentTag(0);
        d->SetCurrentGroup(QString());
        d->ClearElementMask();
        d->PopAttr();
        throw;
    }
    d->PopAttr();
    return true;
}

// Works through the moved ends in the order they were recorded. A line changed at both ends has
// two neighbouring entries with the same new figure, so the group and the user area are handled at
// the first of them.
bool clsCmdAdjustBatch::RepairAdjustedPipes()
{
    PwDocument* d = doc();
    ::Plotweaver* pw = control();
    QStringList groups;
    int previous = -1;
    for (const AdjustedEnd& a : ends_) {
        const bool changed = a.newElm != previous;
        previous = a.newElm;
        if (changed)
            d->SetCurrentGroup(a.group);
        int kind = 0;
        // The kind comes from the new figure if there is one, else from the old, so it must be
        // read before the old figure is deleted below.
        if (!(a.newElm > 0 && mdlZsh::GetElementKind(a.newElm, kind, d)))
            mdlZsh::GetElementKind(a.elm, kind, d);
        // The user area as it was, before the old figure goes.
        if (changed && a.newElm > 0 && !d->IsDeleted(a.elm))
            copyUserArea(d, a.elm, a.newElm);
        if (!d->IsDeleted(a.elm))
            d->Delete(1, {a.elm});
        // Other figures need no more than the deletion above.
        if (!mdlAdjustPipeRepair::IsPipeCode(kind))
            continue;
        // The old position is mended with the level recorded before the change, since the old
        // figure is gone by now. The new position is mended only if a figure was made.
        mdlAdjustPipeRepair::RepairLeftEnd(pw, kind, a.ox, a.oy, a.level);
        if (a.newElm > 0)
            mdlAdjustPipeRepair::RepairReachedEnd(pw, a.group, a.nx, a.ny, false);
        groups << a.group;
    }
    // Runs once after the last end is mended, not once per end; the list can name a group twice.
    mdlAdjustPipeRepair::RefreshGroups(pw, groups);
    d->SetCurrentGroup(QString());
    return true;
}
