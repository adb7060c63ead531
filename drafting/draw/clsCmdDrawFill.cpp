/*
 * Shared ground of the fill commands, which get their outline either from picked elements or from
 * a list of clicked points. figurePick settles on one element and, for types that need neighbours,
 * lets TraceBoundaryChain follow touching elements into chain_. Where the way forks, the trace
 * stops with the choices in branch_, and branchClick moves through them or resumes. The point list
 * lives in x_ and y_ and is worked by firstListPoint, furtherListPoint and listBackStep.
 * fillEndCommand clears all of this between runs.
 */
#include "clsCmdDrawFill.h"

#include "core/mdlManageCommand.h"
#include "data/mdlZshSelect.h"
#include "mdlFillPick.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemSettings.h"

#include <QRadioButton>
#include <algorithm>

namespace {
constexpr int kHighlight = 13, kCurrent = 11;
constexpr int kPointRoom = 101;
}  // namespace

clsCmdDrawFill::clsCmdDrawFill(const QString& title, bool keyInputOn) : clsCmdDraw(title, QString(), keyInputOn)
{
    x_.reserve(kPointRoom);
    y_.reserve(kPointRoom);
}

QString clsCmdDrawFill::branchPrompt() const { return mdlZshSelect::CandidateGuidance; }

void clsCmdDrawFill::readMode(bool prompt)
{
    mode_ = stripMode();
    mdlManageCommand::SetCommandName(title_);
    if (prompt && mode_ >= 0 && mode_ <= 2)
        guidance(firstPrompt(mode_));
}

void clsCmdDrawFill::enableOptions(bool on)
{
    // optionButtons may give null, and so may single entries; otherwise it must point to at least
    // three.
    if (QRadioButton* const* b = optionButtons())
        for (int i = 0; i < 3; ++i)
            if (b[i])
                b[i]->setEnabled(on);
}

clsCmdDrawFill::Outline clsCmdDrawFill::figurePick(double x, double y, bool answer, const Vi& kinds,
                                                   bool floorLayersToo)
{
    ::Plotweaver* pw = control();
    PwDocument* d = doc();
    int e = 0;
    if (answer) {
        e = mdlZshSelect::AcceptedElement();
    } else {
        // Kept for TraceBoundaryChain, which measures from the click. An answer comes in a later
        // event and does not overwrite it.
        pickX_ = x;
        pickY_ = y;
        if (!mdlFillPick::SelectFigureElements(pw, false, {x, x}, {y, y}, kinds, picked_, floorLayersToo))
            return Outline::Nothing;
        if (d->SelectedElements().Count() == 0)
            return Outline::Nothing;
        enableOptions(false);
        short cycling = -1;
        e = mdlZshSelect::SelectCandidate(0, x, y, int(picked_.size()), picked_, cycling, pw);
        if (cycling)
            return Outline::Pending;
    }
    if (e <= 0)
        return Outline::Nothing;
    enableOptions(false);
    const int type = d->ElementByNo(e).Type();
    // Types 2 and 4 need others to make an outline, so the trace decides; any other type counts as
    // an outline by itself.
    if (type == 2 || type == 4)
        return TraceBoundaryChain(false, e);
    return Outline::Figure;
}

bool clsCmdDrawFill::togglePick(double x, double y, const Vi& kinds, bool floorLayersToo)
{
    ::Plotweaver* pw = control();
    PwDocument* d = doc();
    if (!mdlFillPick::SelectFigureElements(pw, true, {x, x}, {y, y}, kinds, picked_, floorLayersToo))
        return false;
    if (!picked_.empty()) {
        short cycling = -1;
        mdlZshSelect::SelectCandidate(1, x, y, int(picked_.size()), picked_, cycling, pw);
        if (cycling)
            return false;
    }
    // Stays true only while the toggling has left something selected. It is not updated when the
    // pick fails or candidates are still being cycled.
    keep_ = d->SelectedElements().Count() > 0;
    return true;
}

clsCmdDrawFill::Outline clsCmdDrawFill::TraceBoundaryChain(bool cont, int element)
{
    PwDocument* d = doc();
    // When a trace resumes after a fork, the last link is the element the fork was met on. A new
    // trace (cont False) expects chain_ to be empty, since its front is taken as the element to
    // come back to.
    int prev = cont && !chain_.empty() ? chain_.back() : 0;
    chain_.push_back(element);
    const int first = chain_.front();
    d->ClearElementMask();
    d->SetElementMask(1, 3, {2, 4, 5});
    Outline result = Outline::Open;
    // The loop leaves by break so that the mask is cleared and the selection rebuilt below. Should
    // the guard run out, the result is still Open.
    for (size_t guard = 0; guard < 100000; ++guard) {
        d->ClearSelect();
        const int n = d->CrossedSelect(false, element);
        const PwElements sel = d->SelectedElements();
        Vi touching;
        for (int i = 0; i < sel.Count(); ++i)
            touching.push_back(sel.Item(i).ElmNo());
        // The element come from touches this one too and is in the count, so b is the number of
        // ways on.
        const int b = prev > 0 ? n - 1 : n;
        if (b <= 0) {
            // Two elements that meet at both ends (an arc closed by one line) close on each other.
            if (chain_.size() == 2 && prev == first) {
                int c1 = 0, c2 = 0;
                Vd ax, ay, bx, by;
                if (d->GetIntersectPoint(element, first, c1, 8, ax, ay, c2, 8, bx, by) && c1 >= 2) {
                    bool apart = false;
                    // Two crossings reported at one spot are no proof of two meeting ends; one
                    // must lie apart from the first. A half circle of radius 5 on its diameter
                    // meets it at points 10 apart, so it closes.
                    for (int i = 1; i < c1 && !apart; ++i)
                        apart = d->Get2PDist(ax[0], ay[0], ax[size_t(i)], ay[size_t(i)]) > kMinPointDistance;
                    if (apart) {
                        result = Outline::Closed;
                        break;
                    }
                }
            }
            result = Outline::Open;
            break;
        }
        if (b == 1) {
            // The element come from may be listed first; then the other one is the way on.
            int next = touching.empty() ? 0 : touching[0];
            if (next == prev && touching.size() > 1)
                next = touching[1];
            if (chain_.size() > 1 && next == first) {
                result = Outline::Closed;
                break;
            }
            // A chain never lists an element twice: coming round to a middle one is no outline.
            if (std::find(chain_.begin(), chain_.end(), next) != chain_.end()) {
                result = Outline::Open;
                break;
            }
            chain_.push_back(next);
            prev = element;
            element = next;
            continue;
        }
        // At the first element several ways on are normal, as a side of a square touches two
        // others. The one nearest the click is taken without asking: from side A to B, then C and
        // D by single ways, and D finds A again, which closes the chain.
        if (element == first) {
            int best = 0;
            double bestDist = 1e8;
            for (int no : touching) {
                double px = 0, py = 0;
                if (d->GetOnPointElm(no, pickX_, pickY_, px, py) < 0)
                    continue;
                const double dd = d->Get2PDist(pickX_, pickY_, px, py);
                if (dd < bestDist) {
                    bestDist = dd;
                    best = no;
                }
            }
            if (best == 0) {
                result = Outline::Open;
                break;
            }
            chain_.push_back(best);
            prev = element;
            element = best;
            continue;
        }
        // At a later fork, reaching the first element wins over asking. The test against prev
        // keeps the second link from closing straight back on the first.
        if (std::find(touching.begin(), touching.end(), first) != touching.end() && first != prev) {
            result = Outline::Closed;
            break;
        }
        // The element come from is no choice; the rest wait for branchClick.
        branch_.clear();
        for (int no : touching)
            if (no != prev)
                branch_.push_back(no);
        branchIndex_ = 0;
        showBranch(false);
        result = Outline::Branch;
        break;
    }
    d->ClearElementMask();
    d->ClearSelect();
    // CrossedSelect used the selection as working space, so it is set anew from the chain, also
    // when the outline is open or forked.
    for (int no : chain_)
        d->AddSelect(no);
    return result;
}

void clsCmdDrawFill::showBranch(bool normal)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return;
    for (int no : branch_)
        pw->DispElement(no, normal ? -1 : kHighlight, -1, -1);
    // Drawn after the loop, or the general highlight would cover the current choice.
    if (!normal && !branch_.empty())
        pw->DispElement(branch_[size_t(branchIndex_)], kCurrent, -1, -1);
}

clsCmdDrawFill::Outline clsCmdDrawFill::branchClick(bool confirm)
{
    if (branch_.empty())
        return Outline::Open;
    if (!confirm) {
        // Wraps round: with three choices the index goes 0, 1, 2, 0.
        branchIndex_ = (branchIndex_ + 1) % int(branch_.size());
        showBranch(false);
        return Outline::Branch;
    }
    // The normal display is restored while branch_ still lists the elements, and the choice is
    // read before the list is cleared.
    showBranch(true);
    const int chosen = branch_[size_t(branchIndex_)];
    branch_.clear();
    branchIndex_ = 0;
    return TraceBoundaryChain(true, chosen);
}

void clsCmdDrawFill::forgetBranch()
{
    showBranch(true);
    branch_.clear();
    branchIndex_ = 0;
}

void clsCmdDrawFill::firstListPoint(double x, double y, const QString& prompt)
{
    x_.assign(1, x);
    y_.assign(1, y);
    mdlManageCommand::AddInputPoint(-1, x, y, 0, false, 0, 0, 0);
    rubber(1, x, y, 1);
    guidance(prompt);
    enableOptions(false);
}

bool clsCmdDrawFill::furtherListPoint(double x, double y, const QString& prompt)
{
    // False leaves the list and the band untouched, either because no first point exists or
    // because the click is within 0.25 of the last one.
    if (x_.empty() || dist(x_.back(), y_.back(), x, y) < kClickSize)
        return false;
    x_.push_back(x);
    y_.push_back(y);
    const int count = int(x_.size());
    // With three points, fixed points 1 and 2 repeat the first two and 3 carries the band.
    for (int i = 0; i <= count - 2; ++i)
        rubber(i + 1, x_[size_t(i)], y_[size_t(i)], 0, false);
    mdlManageCommand::AddInputPoint(-1, x, y, 0, false, 0, 0, 0);
    rubber(count, x_.back(), y_.back(), 8);
    guidance(prompt);
    return true;
}

bool clsCmdDrawFill::listBackStep(const QString& prompt)
{
    // The first point is not taken off here; False leaves it to the caller what to do then.
    if (x_.size() <= 1)
        return false;
    x_.pop_back();
    y_.pop_back();
    const int count = int(x_.size());
    for (int i = 0; i + 1 < count; ++i)
        rubber(i + 1, x_[size_t(i)], y_[size_t(i)], 0, false);
    rubber(count, x_.back(), y_.back(), 8);
    mdlManageCommand::RemoveInputPoint();
    guidance(prompt);
    return true;
}

void clsCmdDrawFill::fillEndCommand(bool bEnd, const QString& prompt, bool keyInputOnRestart)
{
    // Exceptions from the control are swallowed so that the lists and the step are cleared in any
    // case.
    try {
        ResetControlState();
    } catch (...) {
    }
    keep_ = false;
    step_ = 0;
    picked_.clear();
    x_.clear();
    y_.clear();
    chain_.clear();
    try {
        // Puts the display of a fork left undecided back to normal and empties branch_.
        forgetBranch();
    } catch (...) {
    }
    if (bEnd) {
        keyInput(false);
    } else {
        enableOptions(true);
        if (PwDocument* d = doc())
            d->BeginCmd();
        guidance(prompt);
        keyInput(keyInputOnRestart);
    }
    redraw();
}
