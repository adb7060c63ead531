/*
 * Carries one selection through several drawing controls, each with its own record in windows_,
 * the indexes work_, source_ and ghostSource_ pointing into that list. EventAction first lets the
 * active drawing become the working one, then hands the event to the base class with that drawing
 * made current; StepEvent handles the base point and the target clicks. basePoint loads the
 * clipboard and the hidden pastes, placeCopy turns the ghost into real copies and reloads the
 * clipboard from them, and takeBack or changeScale rebuild it from an earlier list. history_ and
 * levelWindows_ grow and shrink together, and EndCommand clears the temporaries in all records.
 */
#include "clsCmdEditCopyOt.h"

#include "bars/StripCombo.h"
#include "bars/frmEditTrim.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshRubber.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemSettings.h"
#include "settings/mdlWorkFile.h"
#include "special/mdlEditSpecialElm.h"
#include "special/mdlSelmHidePipe.h"
#include "special/mdlSelmPartUpkeep.h"
#include "sys/MessageService.h"

#include <QCheckBox>
#include <QCursor>

#include <algorithm>
#include <set>

namespace {

// One static instance, shared by all commands of this class. A function left unset makes
// controls() and activeIndex() fall back to the drawing table.
clsCmdEditCopyOt::WindowServices& services()
{
    static clsCmdEditCopyOt::WindowServices s;
    return s;
}

std::vector<::Plotweaver*> controls()
{
    if (services().Controls)
        return services().Controls();
    std::vector<::Plotweaver*> out;
    for (const mdlDrawingTable::DrawingEntry& e : mdlDrawingTable::DrawingTable())
        out.push_back(e.Control);
    return out;
}

// The result indexes windows_, so it must count in the same order as the list controls() returned
// when the command was constructed.
int activeIndex()
{
    if (services().ActiveIndex)
        return services().ActiveIndex();
    return mdlDrawingTable::GetCurrentDrawingIndex();
}

// The helpers of the selection steps work on the current drawing: while an event is handled the
// working drawing is the current one, and afterwards the current one is what it was.
struct WorkingIsCurrent {
    int index;
    PwDocument* doc;
    explicit WorkingIsCurrent(::Plotweaver* pw)
        : index(mdlDrawingTable::GetCurrentDrawingIndex()), doc(mdlGlobal::ActiveDocument())
    {
        // A null control, or one the drawing table does not know, leaves the current drawing as it
        // is; the destructor then merely sets the same values again.
        const short i = pw ? mdlDrawingTable::FindDrawingByControl(pw) : short(-1);
        if (i >= 0) {
            mdlDrawingTable::SetCurrentDrawingIndex(i);
            mdlGlobal::SetActiveDocument(&pw->Doc());
        }
    }
    // Being a destructor, this also runs when an event handler leaves by an exception, so the
    // caller gets its own current drawing back.
    ~WorkingIsCurrent()
    {
        mdlDrawingTable::SetCurrentDrawingIndex(index);
        mdlGlobal::SetActiveDocument(doc);
    }
};

std::vector<int> updatedOf(PwDocument& doc)
{
    std::vector<int> group, made, out;
    // The count from the first call is passed into the second, which uses the same two vectors.
    int n = doc.GetUpdatedElmNo(0, group, made);
    n = doc.GetUpdatedElmNo(n, group, made);
    // The reported count is held between 0 and the real size before resizing, so the list can only
    // shrink: a count of 5 with 3 numbers keeps 3, a count of -1 keeps none.
    made.resize(size_t(std::max(0, std::min(n, int(made.size())))));
    for (int no : made)
        if (no > 0)
            out.push_back(no);
    return out;
}


// The kind of the drawing tab the control shows.
int kindOf(::Plotweaver* pw)
{
    const short tab = mdlDrawingTable::FindDrawingTab(mdlDrawingTable::GetDrawingNameByControl(pw));
    return mdlWorkFile::GetDrawingType(pw, tab >= 0 ? mdlDrawingTable::GetDrawingKindAt(tab) : -1, 0, 0);
}
bool isElevation(::Plotweaver* pw) { return kindOf(pw) == 1; }
bool isPlan(::Plotweaver* pw) { return kindOf(pw) == 0; }

}  // namespace

// The control list is read once, in the constructor, so Controls has to be set before the command
// is created. ActiveIndex is asked again on later events.
void clsCmdEditCopyOt::SetWindowServices(WindowServices s) { services() = std::move(s); }

clsCmdEditCopyOt::clsCmdEditCopyOt()
    : clsCmdEditPlace({QStringLiteral("図形コピー"), QStringLiteral("コピー図形またはコピー領域1点目を指定してください"),
                       QStringLiteral("コピー領域の2点目(対角点)を指定してください"),
                       QStringLiteral("コピー元の点を指定してください"),
                       QStringLiteral("コピー先の点を指定してください(右ｸﾘｯｸ:終了)")})
{
    // The records keep the order of the controls and are not added to or removed afterwards, so an
    // index into windows_ stays valid for the life of the command.
    for (::Plotweaver* pw : controls()) {
        CopyWindowRecord w;
        w.Control = pw;
        windows_.push_back(w);
    }
}

::Plotweaver* clsCmdEditCopyOt::working() const
{
    // Null for an index outside the list, which also covers a command created without any drawing;
    // EventAction tests for this before it does anything else.
    return work_ >= 0 && size_t(work_) < windows_.size() ? windows_[size_t(work_)].Control : nullptr;
}

bool clsCmdEditCopyOt::Execute(FrmDraw* Form)
{
    const int a = activeIndex();
    // An active index outside the records falls back to the first one: with 2 records, index 3 or
    // -1 gives 0.
    work_ = source_ = ghostSource_ = (a >= 0 && size_t(a) < windows_.size()) ? a : 0;
    lastActive_ = work_;
    WorkingIsCurrent current(working());
    return clsCmdEditPlace::Execute(Form);
}

bool clsCmdEditCopyOt::EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton,
                                   double& dX, double& dY)
{
    // Without a working drawing only the end event is reported as handled.
    if (windows_.empty() || !working())
        return nEvtID == EvtEnd;
    psys::HourglassCursor wait;
    // The window under the cursor becomes the working one before anything else is done.
    if (nEvtID == EvtText || ((nEvtID == EvtMove || nEvtID == EvtButtonDown) && (step_ == 0 || step_ == 4)))
        followActive(dX, dY);
    // Remembers the drawing in which the selection starts, because EndCommand looks for the cut
    // pieces there.
    if (nEvtID == EvtButtonDown && step_ == 0)
        source_ = work_;
    // Has to come after followActive, which may have changed work_, and stands outside the try
    // block so that the cleanup in the handler still runs with the working drawing current.
    WorkingIsCurrent current(working());
    bool result = nEvtID == EvtEnd;
    try {
        result = clsCmdEditPlace::EventAction(Form, nEvtID, cString, dValue, nButton, dX, dY);
    } catch (const std::exception&) {
        failed();
        EndCommand(false);
    }
    return result;
}

void clsCmdEditCopyOt::followActive(double x, double y)
{
    const int a = activeIndex();
    // lastActive_ makes the switch happen once per change of the active index; further moves
    // inside the same drawing stop here.
    if (a < 0 || size_t(a) >= windows_.size() || a == lastActive_ || !windows_[size_t(a)].Control)
        return;
    lastActive_ = a;
    if (a != work_)
        switchTo(a, x, y);
}

void clsCmdEditCopyOt::switchTo(int index, double x, double y)
{
    mdlZsh2::SetGridSuspend(1, working());
    work_ = index;
    ::Plotweaver* pw = working();
    mdlZsh2::SetGridSuspend(-1, pw);
    if (step_ >= 3)
        mdlZsh2::SetGridSuspend(1, pw);
    pw->setFocus();
    // Before the target step there is no ghost, so changing the drawing needs nothing more than
    // the grid state and the focus.
    if (step_ != 4)
        return;
    CopyWindowRecord& w = windows_[size_t(index)];
    // Prepared means the ghost in this drawing still matches the clipboard. Otherwise the old one
    // is dropped and the clipboard pasted again; placing, taking back and a new scale all reset
    // the flag for all drawings.
    if (!w.Prepared) {
        dropGhost(w);
        w.Ghost = hiddenPaste(w);
        w.GhostPresent = !w.Ghost.empty();
        pw->Doc().ClearSelect();
        for (int no : w.Ghost)
            pw->Doc().AddSelect(no);
        if (index != ghostSource_) {
            mdlManageCommand::AddInputPoint(-1, x, y, 0, true, 0, 0, 1);
            pw->ResetRubber();
        }
    }
    // changeScale copies inside the working document, so the source list must hold numbers of this
    // drawing: its own hidden paste of the selection, with the base point it was pasted at.
    sourceList_ = w.Pasted;
    sourceX_ = w.PasteX;
    sourceY_ = w.PasteY;
    current_ = w.Ghost;
    showGhost();
}

// The ghost in the working drawing only; its hidden source shown while the ghost is taken.
void clsCmdEditCopyOt::showGhost()
{
    // The drag is cleared in all drawings first, so a ghost left behind in the previous one
    // disappears when the cursor moves on.
    for (CopyWindowRecord& w : windows_)
        if (w.Control)
            w.Control->ResetDrag();
    ::Plotweaver* pw = working();
    PwDocument& doc = pw->Doc();
    std::vector<int> hidden;
    // Only figures that are hidden now are noted, so that real copies, which are visible after a
    // placement, are not hidden afterwards. Type 13, the part definitions, keeps its state.
    for (int no : current_)
        if (!doc.IsDeleted(no) && !doc.ElementByNo(no).Visible() && doc.ElementByNo(no).Type() != 13) {
            doc.ElementByNo(no).Visible(true);
            hidden.push_back(no);
        }
    mdlZsh2::ApplyDragLimitOption(int(current_.size()), pw);
    pw->SetDrag(int(current_.size()), current_, baseX_, baseY_, angle_, scale_, mirror_);
    for (int no : hidden)
        doc.ElementByNo(no).Visible(false);
}

std::vector<int> clsCmdEditCopyOt::hiddenPaste(CopyWindowRecord& w, bool definitions)
{
    std::vector<int> added;
    PwDocument& doc = w.Control->Doc();
    // The paste's elements by number: the drawing's own order need not put them last.
    std::set<int> before;
    {
        const PwElements all = doc.AllElements();
        for (int i = 0; i < all.Count(); ++i)
            before.insert(all.Item(i).ElmNo());
    }
    if (!w.Control->ClipboardPastEx(baseX_, baseY_, 0, 1.0, false, false, true, false, definitions))
        return added;
    const PwElements all = doc.AllElements();
    for (int i = 0; i < all.Count(); ++i) {
        PwElement e = all.Item(i);
        if (before.count(e.ElmNo()) || doc.IsDeleted(e.ElmNo()))
            continue;
        added.push_back(e.ElmNo());
        if (e.Type() != 13)
            e.Visible(false);
    }
    w.Control->ReDraw();
    return added;
}

void clsCmdEditCopyOt::removeTemporaries(::Plotweaver* pw, const std::vector<int>& elms)
{
    if (!pw)
        return;
    // Numbers that are zero, negative or already deleted are skipped, so a list that is partly out
    // of date can be passed in.
    PwDocument& doc = pw->Doc();
    for (int no : elms)
        if (no > 0 && !doc.IsDeleted(no))
            doc.SetGroup(no, QString());
    // emptying a group can take its record with it
    mdlZsh::DeleteLiveElements(doc, elms);
}

void clsCmdEditCopyOt::dropGhost(CopyWindowRecord& w)
{
    // After a placement Ghost lists the real copies with GhostPresent false. They are then only
    // forgotten here, not deleted; setting the flag for them would remove the user's figures.
    if (w.GhostPresent)
        removeTemporaries(w.Control, w.Ghost);
    w.GhostPresent = false;
    w.Ghost.clear();
}

bool clsCmdEditCopyOt::StepEvent(short nEvtID, const QString& cString, double, short nButton, double& dX, double& dY)
{
    const short ok = ButtonTable::Get(3);
    if (nEvtID == EvtMove)
        return true;
    if (step_ == 3 && nEvtID == EvtButtonDown) {
        // At the base point step the button from entry 3 of the table is consumed without effect;
        // at the target step the same button ends the command.
        if (nButton == ok)
            return true;
        if (snapped(nButton, dX, dY))
            basePoint(dX, dY);
        return true;
    }
    if (step_ != 4)
        return false;
    if (nEvtID == EvtButtonDown) {
        if (nButton == ok) {
            if (bar_ && bar_->chkNorTrim)
                bar_->chkNorTrim->setChecked(false);
            EndCommand(false);
        } else {
            target(nButton, dX, dY);
        }
        return true;
    }
    if (nEvtID != EvtText)
        return false;
    if (cString == QStringLiteral("\r")) {
        if (bar_ && bar_->chkNorTrim)
            bar_->chkNorTrim->setChecked(false);
        EndCommand(false);
    } else if (cString == CommandKeyword::Restart) {
        // The first history entry is the selection itself, so a size of 1 means nothing has been
        // placed and the command ends. After two placements there are 3 entries, and one step back
        // leaves 2.
        if (history_.size() > 1)
            takeBack();
        else
            EndCommand(false);
    } else if (cString == QStringLiteral("_key_code_rot") || cString == QStringLiteral("_key_code_rev") ||
               cString == QStringLiteral("_key_code_lrrev")) {
        if (cString == QStringLiteral("_key_code_rot")) {
            angle_ += mdlSystemSettings::Values().DragStepAngle;
        } else {
            // A mirror followed by a half turn equals a mirror about the perpendicular axis, so
            // the two reversal keys share the toggle and differ only by the 180 degrees.
            mirror_ = !mirror_;
            if (cString == QStringLiteral("_key_code_lrrev"))
                angle_ += 180;
        }
        showGhost();
    } else if (cString == CommandKeyword::DialogUp) {
        changeScale();
    } else {
        return false;
    }
    if (::Plotweaver* pw = working())
        pw->ReDraw();
    return true;
}

void clsCmdEditCopyOt::basePoint(double x, double y)
{
    ::Plotweaver* pw = working();
    PwDocument& doc = pw->Doc();
    baseX_ = x;
    baseY_ = y;
    source_ = ghostSource_ = work_;
    current_ = doc.SelectedElements().numbers();
    // With nothing selected the step stays at 3, and the next click is taken as a base point
    // again.
    if (current_.empty())
        return;
    angle_ = 0;
    mirror_ = false;
    history_.clear();
    levelWindows_.clear();
    // Entry 0 of both lists describes the original selection. takeBack finally returns to it, and
    // EndCommand starts after it.
    history_.push_back({current_, baseX_, baseY_});
    levelWindows_.push_back(work_);
    CopyWindowRecord& src = windows_[size_t(work_)];
    // In the source drawing Pasted holds the user's own figures, not temporaries, which is why
    // EndCommand leaves this list alone for source_.
    src.Pasted = current_;
    src.PasteX = baseX_;
    src.PasteY = baseY_;
    sourceList_ = current_;
    sourceX_ = baseX_;
    sourceY_ = baseY_;

    // Loose placed figures bring their definitions along into the other drawings.
    QStringList partNames;
    for (int no : current_) {
        const PwElement e = doc.ElementByNo(no);
        // Type 12 is a placed part. Only those outside a group are looked at, and each definition
        // name is collected once.
        if (e.Type() != 12 || !e.GetGroupData().isEmpty())
            continue;
        QString name;
        int pos = 0, n = 0;
        std::vector<double> px, py;
        double a = 0, s = 1;
        bool m = false;
        if (e.GetPartData(name, pos, n, px, py, a, s, m) && !partNames.contains(name))
            partNames << name;
    }
    std::vector<int> defs;
    if (!partNames.isEmpty()) {
        const PwElements all = doc.AllElements();
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            QString name;
            int n = 0;
            std::vector<double> px, py;
            if (e.Type() == 13 && !doc.IsDeleted(e.ElmNo()) && e.GetPartDefData(name, n, px, py) &&
                partNames.contains(name))
                defs.push_back(e.ElmNo());
        }
    }
    auto others = [&](auto&& f) {
        for (size_t k = 0; k < windows_.size(); ++k)
            if (int(k) != work_ && windows_[k].Control && windows_[k].Control->isVisible())
                f(windows_[k]);
    };
    // The definitions go through the clipboard first. The selection must be the last thing copied,
    // since switchTo later pastes whatever the clipboard holds.
    if (!defs.empty()) {
        if (pw->IsClipboardAvailable())
            pw->ClipboardEmpty();
        pw->ClipboardCopy(int(defs.size()), defs, baseX_, baseY_);
        others([&](CopyWindowRecord& w) {
            const std::vector<int> added = hiddenPaste(w, true);
            w.Definitions.insert(w.Definitions.end(), added.begin(), added.end());
        });
    }
    if (pw->IsClipboardAvailable())
        pw->ClipboardEmpty();
    pw->ClipboardCopy(int(current_.size()), current_, baseX_, baseY_);
    others([&](CopyWindowRecord& w) {
        // The paste from an earlier base point is removed before its list is overwritten;
        // otherwise those hidden figures could no longer be found.
        removeTemporaries(w.Control, w.Pasted);
        w.Pasted = hiddenPaste(w);
        w.PasteX = baseX_;
        w.PasteY = baseY_;
    });
    // The source drawing also gets a hidden paste to serve as its ghost, so the selected figures
    // themselves are not the ones being shown and hidden.
    dropGhost(src);
    src.Ghost = hiddenPaste(src);
    if (src.Ghost.empty()) {
        EndCommand(false);
        return;
    }
    src.GhostPresent = true;
    doc.ClearSelect();
    for (int no : src.Ghost)
        doc.AddSelect(no);
    current_ = src.Ghost;
    src.Prepared = true;
    scale_ = comboScale();
    showGhost();
    if (bar_ && bar_->imnScale)
        bar_->imnScale->setEnabled(false);
    mdlManageCommand::AddInputPoint(-1, baseX_, baseY_, 0, true, 0, 0, 1);
    mdlZshRubber::SetRubberBand(pw, 1, baseX_, baseY_, 1);
    mdlManageCommand::SetGuidance(texts_.Target);
    step_ = 4;
}

void clsCmdEditCopyOt::target(short nButton, double x, double y)
{
    if (!snapped(nButton, x, y))
        return;
    targetX_ = x;
    targetY_ = y;
    mdlManageCommand::AddInputPoint(-1, x, y, 0, true, 0, 0, 1);
    // The rubber band may have been started in another drawing, so it is cleared in all of them
    // before the copy is placed.
    for (CopyWindowRecord& w : windows_)
        if (w.Control)
            w.Control->ResetRubber();
    if (!placeCopy()) {
        failed();
        EndCommand(false);
        return;
    }
    mdlZshRubber::SetRubberBand(working(), 1, baseX_, baseY_, 1);
}

bool clsCmdEditCopyOt::placeCopy()
{
    ::Plotweaver* pw = working();
    PwDocument& doc = pw->Doc();
    CopyWindowRecord& w = windows_[size_t(work_)];
    if (current_.empty())
        return false;
    // Taken before the copy, so that the regrouping below is given the last number that existed
    // ahead of the new elements.
    const int lastBefore = mdlZsh::LastElementNumber(doc);
    // The hidden source is copied shown, so the copies are never hidden.
    for (int no : current_)
        if (!doc.IsDeleted(no) && doc.ElementByNo(no).Type() != 13)
            doc.ElementByNo(no).Visible(true);
    const bool copied =
        doc.EditCopy(int(current_.size()), current_, baseX_, baseY_, angle_, scale_, mirror_, targetX_, targetY_);
    // Runs before the result is tested, so a failed copy leaves the temporaries hidden too. When
    // current_ holds real copies from the previous click, GhostPresent is false and they stay
    // visible.
    if (w.GhostPresent)
        for (int no : w.Ghost)
            if (!doc.IsDeleted(no) && doc.ElementByNo(no).Type() != 13)
                doc.ElementByNo(no).Visible(false);
    if (!copied)
        return false;
    std::vector<int> made = updatedOf(doc);
    doc.ClearRedo();
    mdlDrawingTable::SetDrawingModified(pw);
    ::Plotweaver* from = windows_[size_t(ghostSource_)].Control;
    int count = int(made.size());
    mdlEditSpecialElm::RegroupCopiedSpecialElements(count, made, lastBefore, angle_, scale_, mirror_ ? -1 : 0, pw,
                                                    from);
    made.resize(size_t(std::max(0, std::min(count, int(made.size())))));
    // The old temporaries must go before Ghost is overwritten with the new copies further down, as
    // their numbers are kept nowhere else.
    dropGhost(w);
    if (work_ != ghostSource_) {
        CopyLayerBrankNameLocal(from, pw);
        const bool fromElevation = isElevation(from);
        // True for a copy into an elevation from any other kind, and from an elevation into a
        // plan. Plan to plan and elevation to elevation skip this, as does an elevation copied to
        // a kind that is neither.
        if ((isElevation(pw) && !fromElevation) || (fromElevation && isPlan(pw))) {
            QStringList groups;
            std::vector<short> kinds;
            for (int no : made) {
                PwElement e = doc.ElementByNo(no);
                e.Visible(true);
                const QString g = e.GetGroupData();
                // Each group is listed once, with its kind at the same position in kinds, so the
                // two lists must grow together. Placed parts and ungrouped figures do not add a
                // group.
                if (e.Type() == 12 || g.isEmpty() || groups.contains(g))
                    continue;
                groups << g;
                kinds.push_back(mdlZsh::GetGroupKind(g, &doc));
            }
            if (!groups.isEmpty()) {
                int n = int(made.size());
                mdlSelmPartUpkeep::CopyElementsToDrawing(n, made, int(groups.size()), groups, kinds, pw, from,
                                                         fromElevation ? 1 : 0);
                made.resize(size_t(std::max(0, std::min(n, int(made.size())))));
            }
        }
    }
    doc.ClearSelect();
    for (int no : made) {
        if (doc.IsDeleted(no))
            continue;
        doc.ElementByNo(no).Visible(true);
        doc.AddSelect(no);
    }
    current_ = made;
    w.Ghost = made;
    w.Received = true;
    baseX_ = targetX_;
    baseY_ = targetY_;
    // Rotation, mirror and scale are already part of the new copies. Without the reset they would
    // be applied again: a copy placed at scale 2 would come out at 4 times the size on the next
    // click.
    angle_ = 0;
    mirror_ = false;
    scale_ = 1;
    showGhost();
    pw->ReDraw();
    // The clipboard now holds the copies just placed, so with Prepared cleared below, the next
    // drawing entered pastes these and not the first selection.
    if (pw->IsClipboardAvailable())
        pw->ClipboardEmpty();
    pw->ClipboardCopy(int(made.size()), made, baseX_, baseY_);
    for (CopyWindowRecord& r : windows_)
        r.Prepared = false;
    ghostSource_ = work_;
    history_.push_back({made, baseX_, baseY_, 1});
    levelWindows_.push_back(work_);
    return true;
}

// "119" after a placement: the last copies go and the ghost stands at the copies before them.
void clsCmdEditCopyOt::takeBack()
{
    // Needs at least two history entries, which StepEvent checks, because the code below reads the
    // new last entry after removing one. The copies may lie in a drawing other than the working
    // one.
    const int at = levelWindows_.back();
    ::Plotweaver* lpw = windows_[size_t(at)].Control;
    PwDocument& ldoc = lpw->Doc();
    std::vector<int> doomed;
    QStringList groups;
    for (int no : history_.back().Elements) {
        if (ldoc.IsDeleted(no))
            continue;
        const PwElement e = ldoc.ElementByNo(no);
        const QString g = e.GetGroupData();
        // A grouped figure puts its whole group on the list, once; ungrouped figures are deleted
        // singly. A type 16 element that belongs to a group is put on neither list. Two lines in
        // group A and one loose arc give one group and one single number.
        if (!g.isEmpty() && e.Type() != 16) {
            if (!groups.contains(g))
                groups << g;
        } else if (e.Type() != 16 || g.isEmpty()) {
            doomed.push_back(no);
        }
    }
    for (const QString& g : groups)
        mdlZsh::DeleteGroupElements(g, true, true, &ldoc);
    removeTemporaries(lpw, doomed);
    windows_[size_t(at)].Ghost.clear();
    history_.pop_back();
    levelWindows_.pop_back();
    angle_ = 0;
    mirror_ = false;
    const PlacementStep& top = history_.back();
    const int topWindow = levelWindows_.back();
    ::Plotweaver* tpw = windows_[size_t(topWindow)].Control;
    baseX_ = top.X;
    baseY_ = top.Y;
    tpw->Doc().ClearSelect();
    for (int no : top.Elements)
        tpw->Doc().AddSelect(no);
    if (tpw->IsClipboardAvailable())
        tpw->ClipboardEmpty();
    // The earlier copies are read from the drawing they lie in, while prepareWorking pastes them
    // into the working one, so the base point and the clipboard must both be set before that call.
    tpw->ClipboardCopy(int(top.Elements.size()), top.Elements, baseX_, baseY_);
    for (CopyWindowRecord& r : windows_)
        r.Prepared = false;
    prepareWorking();
    // Back at the original selection the strip's scale applies again; earlier copies already
    // contain it and go on with 1.
    if (history_.size() == 1) {
        scale_ = comboScale();
        } else {
        scale_ = 1;
    }
    showGhost();
    ghostSource_ = topWindow;
    mdlManageCommand::AddInputPoint(-1, baseX_, baseY_, 0, true, 0, 0, 1);
    mdlZshRubber::SetRubberBand(working(), 1, baseX_, baseY_, 1);
}

void clsCmdEditCopyOt::prepareWorking()
{
    CopyWindowRecord& w = windows_[size_t(work_)];
    dropGhost(w);
    w.Ghost = hiddenPaste(w);
    w.GhostPresent = !w.Ghost.empty();
    // Lets switchTo reuse this ghost if the cursor leaves the drawing and returns before the
    // clipboard changes.
    w.Prepared = true;
    PwDocument& doc = w.Control->Doc();
    doc.ClearSelect();
    for (int no : w.Ghost)
        doc.AddSelect(no);
    current_ = w.Ghost;
}

// The strip's scale changed at the target step: the ghost starts again from the source list.
void clsCmdEditCopyOt::changeScale()
{
    ::Plotweaver* pw = working();
    PwDocument& doc = pw->Doc();
    // The ghost goes back to the first selection and its base point even after placements. The
    // history is not touched, so copies already placed can still be taken back.
    baseX_ = sourceX_;
    baseY_ = sourceY_;
    if (pw->IsClipboardAvailable())
        pw->ClipboardEmpty();
    pw->ClipboardCopy(int(sourceList_.size()), sourceList_, baseX_, baseY_);
    for (CopyWindowRecord& r : windows_)
        r.Prepared = false;
    doc.ClearSelect();
    CopyWindowRecord& w = windows_[size_t(work_)];
    dropGhost(w);
    std::vector<int> made;
    if (!sourceList_.empty() &&
        doc.EditCopy(int(sourceList_.size()), sourceList_, baseX_, baseY_, 0, 1.0, false, baseX_, baseY_))
        made = updatedOf(doc);
    for (int no : made) {
        if (doc.ElementByNo(no).Type() != 13)
            doc.ElementByNo(no).Visible(false);
        doc.AddSelect(no);
    }
    w.Ghost = made;
    w.GhostPresent = !made.empty();
    current_ = made;
    scale_ = comboScale();
    angle_ = 0;
    mirror_ = false;
    showGhost();
    ghostSource_ = work_;
    pw->setFocus();
}

short clsCmdEditCopyOt::CopyLayerBrankNameLocal(::Plotweaver* source, ::Plotweaver* target)
{
    if (!source || !target || source == target)
        return 0;
    PwDocument& s = source->Doc();
    PwDocument& t = target->Doc();
    bool used[256] = {};
    const PwElements all = t.AllElements();
    for (int i = 0; i < all.Count(); ++i) {
        const PwElement e = all.Item(i);
        const int type = e.Type();
        // Only live elements of types 1 to 18 count as using a layer, without 13 and 16. placeCopy
        // calls this after copying, so the layers of the new copies are included.
        if (type < 1 || type > 18 || type == 13 || type == 16 || t.IsDeleted(e.ElmNo()))
            continue;
        int c = 0, lt = 0, wd = 0, layer = 0;
        double v = 0;
        e.GetAttr(c, lt, wd, v, layer);
        if (layer >= 0 && layer < 256)
            used[layer] = true;
    }
    for (int n = 0; n < 256; ++n) {
        if (!used[n])
            continue;
        QString sn, tn;
        bool sa, sv, ss, ta, tv, ts;
        if (!s.GetLayerNoInfo(n, sn, sa, sv, ss) || !t.GetLayerNoInfo(n, tn, ta, tv, ts))
            continue;
        // A name the target already has is kept, and its three layer flags are written back
        // unchanged. If layer 5 is named in the source and blank in the target it takes the name;
        // a layer 6 named in both stays as it is.
        if (!sn.isEmpty() && tn.isEmpty())
            t.SetLayerNoInfo(n, sn, ta, tv, ts);
    }
    return 0;
}

void clsCmdEditCopyOt::EndCommand(bool bEnd)
{
    // The cut pieces lie in the source drawing.
    if (source_ >= 0 && size_t(source_) < windows_.size())
        removeTemporaries(windows_[size_t(source_)].Control, cutPieces_);
    cutPieces_.clear();
    for (size_t k = 0; k < windows_.size(); ++k) {
        CopyWindowRecord& w = windows_[k];
        if (!w.Control)
            continue;
        // Every drawing, shown or not, is left without hidden temporaries.
        w.Control->ResetDrag();
        w.Control->ResetRubber();
        w.Control->Doc().ClearElementMask();
        w.Control->Doc().ClearSelect();
        w.Control->SetAngleMode(false);
        dropGhost(w);
        if (int(k) != source_)
            removeTemporaries(w.Control, w.Pasted);
        // Definitions brought in for copies that were never placed here go again.
        if (!w.Received)
            removeTemporaries(w.Control, w.Definitions);
        w.Pasted.clear();
        w.Definitions.clear();
        w.Prepared = false;
        w.Received = false;
        w.Control->ReDraw();
    }
    // Starts at 1 to leave out the original selection. Figures taken back or deleted since are
    // filtered out, and the remaining group names are refreshed in the drawing each placement went
    // to.
    for (size_t k = 1; k < history_.size() && k < levelWindows_.size(); ++k) {
        ::Plotweaver* pw = windows_[size_t(levelWindows_[k])].Control;
        int nameCount = 0;
        QStringList names;
        std::vector<int> live;
        for (int no : history_[k].Elements)
            if (!pw->Doc().IsDeleted(no))
                live.push_back(no);
        mdlZsh::CollectGroupNames(int(live.size()), live, nameCount, names, &pw->Doc());
        short kind = 0;
        if (!names.isEmpty())
            mdlSelmHidePipe::RefreshHiddenPipes(pw, int(names.size()), names, kind, true, false);
    }
    history_.clear();
    levelWindows_.clear();
    sourceList_.clear();
    {
        WorkingIsCurrent current(working());
        endCommon(bEnd);
    }
    source_ = 0;
    // No valid index equals -1, so the next event checked by followActive compares the active
    // drawing afresh.
    lastActive_ = -1;
    if (bEnd)
        for (CopyWindowRecord& w : windows_)
            if (w.Control) {
                mdlZsh2::ApplyDragLimitOption(0, w.Control);
                w.Control->ReDraw();
            }
}
