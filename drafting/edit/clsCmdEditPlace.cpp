/*
 * Runs the steps that move and copy commands share. EventAction drives step_: 0 takes the first
 * pick, 1 the window's second corner, 2 adds or removes figures, 3 takes the base point and 4
 * places at each target click. From the base click on, current_ holds the figures the next
 * placement works from, and history_ one entry per placement above an entry for the originals.
 * Place pushes an entry and stepBack pops one. A move hides the places it leaves and deletes them
 * at commit; a copy keeps them.
 */
#include "clsCmdEditPlace.h"

#include "mdlEditSelect.h"

#include "bars/StripCombo.h"
#include "bars/frmEditTrim.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "draw/mdlDrawCommands.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshPointRow.h"
#include "data/mdlZshSelect.h"
#include "data/mdlZshSnap.h"
#include "envdialogs/mdlDialogHost.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemSettings.h"
#include "special/mdlEditSpecialElm.h"
#include "special/mdlSelmHidePipe.h"
#include "sys/MessageService.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

const QString kAddRemove = QStringLiteral("追加または解除する図形を指定してください(右ｸﾘｯｸ:確定)");

std::function<void()>& resetHook()
{
    // A static inside the function is built on first use, so the hook can be set whatever the
    // order in which source files initialise.
    static std::function<void()> f;
    return f;
}
::Plotweaver* control() { return mdlGlobal::ActiveDrawingControl(); }
int addSel() { return mdlSystemSettings::Values().AddSel; }

}  // namespace

void clsCmdEditPlace::SetResetControlState(std::function<void()> reset) { resetHook() = std::move(reset); }

// The body reads texts_, since the parameter has been moved from. Nothing here may call Moves(),
// which is pure virtual and has no override yet during construction; the strip that depends on it
// is built in Execute.
clsCmdEditPlace::clsCmdEditPlace(Texts texts) : texts_(std::move(texts))
{
    mdlManageCommand::SetCommandName(texts_.Title);
    mdlManageCommand::SetGuidance(texts_.First);
    if (mdlSystemSettings::Values().SelectPoly != 0)
        mdlZshPointRow::ResetPointRowSelection(true);
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->SetInputKeyMode(true);
    mdlZsh2::SetGridSuspend(-1, control());
}

clsCmdEditPlace::~clsCmdEditPlace()
{
    // bar_ is a QPointer, so it is null if the strip was already destroyed, which prevents a
    // second delete.
    if (bar_) {
        mdlDialogHost::ReleaseDockedDialog();
        delete bar_.data();
    }
}

bool clsCmdEditPlace::Execute(FrmDraw*)
{
    bar_ = new frmEditTrim();
    // The move keeps the figures it moves whole, so it has no cut at the window.
    if (bar_->chkNorTrim)
        bar_->chkNorTrim->setVisible(!Moves());
    if (bar_->chkPopin)
        bar_->chkPopin->setVisible(false);
    for (QRadioButton* b : bar_->optMoveDelete)
        if (b)
            b->setVisible(false);
    for (QWidget* shown : {static_cast<QWidget*>(bar_->frmSelect), static_cast<QWidget*>(bar_->lblScale),
                           static_cast<QWidget*>(bar_->imnScale)})
        if (shown)
            shown->setVisible(true);
    // The strip's own "__subDlgUP__" came while it was being made, before it was ours.
    initStrip();
    mdlDialogHost::DockDialog(bar_, 0);
    firstScale_ = -2;
    ::Plotweaver* pw = control();
    if (pw && pw->Doc().SelectedElements().Count() > 0)
        selected(false);
    return false;
}

short clsCmdEditPlace::filter() const
{
    if (!bar_)
        return mdlEditSelect::All;
    // The checked button's index, 0 to 4, is stored in the strip; with none checked the last
    // stored value stays in force.
    for (short j = 0; j < 5; ++j)
        if (bar_->opt1[j] && bar_->opt1[j]->isChecked())
            bar_->gnValue = j;
    return bar_->gnValue;
}

double clsCmdEditPlace::comboScale() const
{
    bool ok = false;
    const double v = bar_ && bar_->imnScale ? bar_->imnScale->currentText().toDouble(&ok) : 1;
    return ok && v > 0 ? v : 1;
}

// A selection was made: the add/remove picks follow, or the base point.
void clsCmdEditPlace::selected(bool)
{
    if (addSel() == 1) {
        mdlManageCommand::SetGuidance(kAddRemove);
        step_ = 2;
    } else {
        toPlacement();
    }
}

void clsCmdEditPlace::toPlacement()
{
    mdlManageCommand::SetGuidance(texts_.Base);
    step_ = 3;
    // The constructor and restartGuidance pass -1 for the selection steps; from the base point on
    // it is 1.
    mdlZsh2::SetGridSuspend(1, control());
}

void clsCmdEditPlace::ghost()
{
    ::Plotweaver* pw = control();
    pw->ResetDrag();
    mdlZsh2::ApplyDragLimitOption(int(current_.size()), pw);
    pw->SetDrag(int(current_.size()), current_, baseX_, baseY_, angle_, scale_, mirror_);
}

// True is returned only for EvtEnd. The order of the tests matters: what returns before StepEvent
// never reaches a derived command, and what StepEvent handles never reaches the steps below it.
bool clsCmdEditPlace::EventAction(FrmDraw*, short nEvtID, const QString& cString, double dValue, short nButton,
                                  double& dX, double& dY)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return nEvtID == EvtEnd;
    PwDocument& doc = pw->Doc();
    const short ok = ButtonTable::Get(3);
    // The strip's scale counts until the first placement. After it Place leaves scale_ at 1, so
    // with 2 on the strip the figures double once and later targets keep that size.
    scale_ = step_ == 4 && !history_.empty() && history_.size() > 1 ? scale_ : comboScale();

    if (nEvtID == EvtEnd) {
        EndCommand(true);
        return true;
    }
    if (step_ == 0 && mdlSystemSettings::Values().SelectPoly != 0 &&
        (nEvtID == EvtButtonDown || (nEvtID == EvtText && cString == CommandKeyword::Restart))) {
        if (nEvtID == EvtText) {
            mdlZshPointRow::PointListBackStep(pw);
        } else if (nButton == ok) {
            // The ok button finishes the point row, with the filter packed into the code: filter 0
            // gives -2, filter 3 gives -5. Other buttons pass their point on with code -1.
            short code = short(-2 - filter());
            if (mdlZshPointRow::PickPointRow(-1, dX, dY, code, pw) && doc.SelectedElements().Count() > 0)
                selected(false);
        } else {
            short code = -1;
            mdlZshPointRow::PickPointRow(0, dX, dY, code, pw);
        }
        return false;
    }
    if (nEvtID == EvtText && cString == CommandKeyword::SelectModeChanged) {
        // Past step 2 a change of the select mode is ignored, so it cannot discard figures being
        // placed.
        if (step_ <= 2)
            EndCommand(false);
        return false;
    }
    if (nEvtID == EvtValue && cString == CommandKeyword::CandidateOK) {
        if (addSel() == 1) {
            mdlManageCommand::SetGuidance(kAddRemove);
            step_ = 2;
        } else if (doc.SelectedElements().Count() > 0) {
            toPlacement();
        }
        return false;
    }
    // Tested before StepEvent, so that taking back an open choice of candidates restarts the
    // command for derived classes too.
    if (nEvtID == EvtText && cString == CommandKeyword::Restart && step_ <= 2 && mdlZshSelect::CandidateCount() >= 2) {
        EndCommand(false);
        return false;
    }
    if (StepEvent(nEvtID, cString, dValue, nButton, dX, dY))
        return false;
    if (nEvtID == EvtText && cString == CommandKeyword::DialogUp) {
        if (!stripReady_)
            initStrip();
        else if (step_ == 4)
            applyStripScale();
        return false;
    }
    if (nEvtID == EvtText && step_ == 4) {
        if (cString == QStringLiteral("_key_code_rot")) {
            angle_ += mdlSystemSettings::Values().DragStepAngle;
        } else if (cString == QStringLiteral("_key_code_rev")) {
            mirror_ = !mirror_;
        } else if (cString == QStringLiteral("_key_code_lrrev")) {
            // A flip about the horizontal plus a half turn is a left-right flip: (3,1) goes to
            // (3,-1), then to (-3,1).
            mirror_ = !mirror_;
            angle_ += 180;
        } else if (cString == CommandKeyword::Restart) {
            stepBack();
            return false;
        } else {
            return false;
        }
        ghost();
        return false;
    }
    if (nEvtID == EvtText && cString == CommandKeyword::Restart && step_ <= 3) {
        EndCommand(false);
        return false;
    }
    if (nEvtID != EvtButtonDown)
        return false;

    switch (step_) {
    case 0:
        if (nButton == ok)
            break;
        x1_ = dX;
        y1_ = dY;
        // A window of no size at the click finds the figures under it. With two or more candidates
        // the step stays 0, and CandidateOK carries on from there.
        mdlEditSelect::SelectFilteredWindow(doc, filter(), false, dX, dY, dX, dY, picks_);
        if (doc.SelectedElements().Count() > 0) {
            short cycling = 1;
            mdlZshSelect::SelectCandidate(0, dX, dY, int(picks_.size()), picks_, cycling, pw);
            if (mdlZshSelect::CandidateCount() >= 2)
                break;
        }
        // With the cut on, a click always starts the window that cuts.
        if (doc.SelectedElements().Count() > 0 && !(cutOn() && CutFromFirstClick())) {
            selected(false);
        } else {
            pw->ResetRubber();
            pw->SetFixedPoint(1, dX, dY);
            pw->SetRubber(7);
            mdlManageCommand::SetGuidance(texts_.Corner);
            step_ = 1;
        }
        break;
    case 1:
        if (nButton == ok)
            break;
        // A corner too close to the first only beeps; the window stays open for another click.
        if (doc.Get2PDist(x1_, y1_, dX, dY) < mdlEditSelect::MinWindow) {
            psys::Beep();
            break;
        }
        if (cutOn()) {
            cutAtWindow(dX, dY);
            break;
        }
        mdlEditSelect::SelectFilteredWindow(doc, filter(), false, x1_, y1_, dX, dY, picks_);
        if (doc.SelectedElements().Count() == 0) {
            EndCommand(false);
            break;
        }
        pw->ResetRubber();
        selected(true);
        break;
    case 2:
        if (nButton == ok) {
            if (doc.SelectedElements().Count() == 0)
                psys::Beep();
            else
                toPlacement();
            break;
        }
        mdlEditSelect::SelectFilteredWindow(doc, filter(), true, dX, dY, dX, dY, picks_);
        if (!picks_.empty()) {
            short cycling = 1;
            mdlZshSelect::SelectCandidate(-1, dX, dY, int(picks_.size()), picks_, cycling, pw);
        }
        break;
    case 3: {
        if (nButton == ok)
            break;
        baseX_ = dX;
        baseY_ = dY;
        current_.clear();
        const PwElements sel = doc.SelectedElements();
        for (int i = 0; i < sel.Count(); ++i)
            current_.push_back(sel.Item(i).ElmNo());
        // Entry 0 stands for the originals, so a history of one entry means that nothing has been
        // placed.
        history_.clear();
        history_.push_back({current_, baseX_, baseY_});
        angle_ = 0;
        mirror_ = false;
        ghost();
        mdlManageCommand::SetGuidance(texts_.Target);
        step_ = 4;
        break;
    }
    case 4:
        if (nButton == ok) {
            EndCommand(false);
            break;
        }
        targetX_ = dX;
        targetY_ = dY;
        // Later placements do not read the strip's scale, so the box is locked once one succeeds;
        // stepBack to the base step and endCommon unlock it.
        if (Place() && bar_ && bar_->imnScale)
            bar_->imnScale->setEnabled(false);
        break;
    default:
        break;
    }
    return false;
}

bool clsCmdEditPlace::Place()
{
    ::Plotweaver* pw = control();
    PwDocument& doc = pw->Doc();
    if (current_.empty())
        return false;
    // The highest element number has to be read before EditCopy adds new ones; the regrouping of
    // copies needs the earlier value.
    int lastBefore = 0;
    const PwElements all = doc.AllElements();
    for (int i = 0; i < all.Count(); ++i)
        lastBefore = std::max(lastBefore, all.Item(i).ElmNo());
    if (!doc.EditCopy(int(current_.size()), current_, baseX_, baseY_, angle_, scale_, mirror_, targetX_, targetY_)) {
        // A refused placement changes nothing, but the user is told.
        psys::MessageBox(texts_.Title + QStringLiteral("に失敗しました。"), texts_.Title + QStringLiteral(" 不正"),
                         psys::MB_ICONWARNING);
        return false;
    }
    std::vector<int> group, made;
    int n = doc.GetUpdatedElmNo(0, group, made);
    n = doc.GetUpdatedElmNo(n, group, made);
    // A negative count would turn into a huge size_t, so it is cut to 0.
    made.resize(size_t(std::max(0, n)));
    if (!Moves()) {
        int count = int(made.size());
        mdlEditSpecialElm::RegroupCopiedSpecialElements(count, made, lastBefore, angle_, scale_, mirror_ ? -1 : 0, pw);
        made.resize(size_t(std::max(0, std::min(count, int(made.size())))));
    }
    doc.ClearSelect();
    for (int no : made)
        doc.AddSelect(no);
    if (Moves()) {
        // The records follow every scale the geometry took, not only the first.
        firstScale_ = firstScale_ < -1 ? scale_ : firstScale_ * scale_;
        // Hidden before the push below, while back() is still the place the figures leave. They
        // are not deleted, so that taking back can show them again.
        for (int no : history_.back().Elements)
            doc.ElementByNo(no).Visible(false);
    }
    // Kept before scale_ goes back to 1, because takeBackTop divides firstScale_ by it.
    const double applied = scale_;
    current_ = made;
    // The next placement starts from this one: with base (0,0) and targets (10,0) and (30,0), the
    // second shifts the new figures by 20, not 30.
    baseX_ = targetX_;
    baseY_ = targetY_;
    angle_ = 0;
    mirror_ = false;
    scale_ = 1;
    history_.push_back({made, baseX_, baseY_, applied});
    ghost();
    pw->ReDraw();
    return true;
}

// "119" at the target step: the last placement goes and the one before comes back.
void clsCmdEditPlace::stepBack()
{
    ::Plotweaver* pw = control();
    // Nothing is placed, so the base point itself is taken back; the selection stays, and the next
    // base click rebuilds current_ and history_ from it.
    if (history_.size() <= 1) {
        history_.clear();
        angle_ = 0;
        mirror_ = false;
        current_.clear();
        pw->ResetDrag();
        pw->ResetRubber();
        if (bar_ && bar_->imnScale)
            bar_->imnScale->setEnabled(true);
        mdlManageCommand::SetGuidance(texts_.Base);
        step_ = 3;
        return;
    }
    takeBackTop();
    angle_ = 0;
    mirror_ = false;
    scale_ = history_.size() == 1 ? comboScale() : 1;
    ghost();
    pw->ReDraw();
}

void clsCmdEditPlace::takeBackTop()
{
    ::Plotweaver* pw = control();
    PwDocument& doc = pw->Doc();
    if (history_.empty())
        return;
    std::vector<int> doomed;
    QStringList groups;
    for (int no : history_.back().Elements) {
        if (doc.IsDeleted(no))
            continue;
        const PwElement e = doc.ElementByNo(no);
        const QString g = e.GetGroupData();
        // Grouped elements of a copy go by whole group, each group once; type 16, ungrouped
        // elements and those of a move go by number.
        if (!Moves() && e.Type() != 16 && !g.isEmpty()) {
            if (!groups.contains(g))
                groups << g;
        } else {
            doomed.push_back(no);
        }
    }
    for (const QString& g : groups)
        mdlZsh::DeleteGroupElements(g, true, true, &doc);
    std::vector<int> live;
    // The group deletions may have taken some of these, so they are checked again.
    for (int no : doomed)
        if (!doc.IsDeleted(no))
            live.push_back(no);
    if (!live.empty())
        doc.Delete(int(live.size()), live);
    // Has to precede the pop, which loses the entry's scale. After scales 2 and 1 firstScale_ is
    // 2, and taking back the second leaves 2 / 1 = 2.
    if (Moves() && firstScale_ > -1 && history_.back().Scale > 0)
        firstScale_ /= history_.back().Scale;
    history_.pop_back();
    // The mirror copy gets here, as its history has no entry for the originals.
    if (history_.empty()) {
        doc.ClearSelect();
        for (int no : current_)
            doc.AddSelect(no);
        return;
    }
    const PlacementStep& top = history_.back();
    current_ = top.Elements;
    baseX_ = top.X;
    baseY_ = top.Y;
    doc.ClearSelect();
    for (int no : current_) {
        if (Moves())
            doc.ElementByNo(no).Visible(true);
        doc.AddSelect(no);
    }
    // At the originals no scale has been taken; -2 makes the next placement set the product afresh
    // instead of multiplying it.
    if (history_.size() == 1 && Moves())
        firstScale_ = -2;
}

// The positions the figures left are deleted now; only the last placement stays.
void clsCmdEditPlace::commitMove()
{
    ::Plotweaver* pw = control();
    if (!pw || history_.size() <= 1)
        return;
    PwDocument& doc = pw->Doc();
    const PlacementStep& last = history_.back();
    std::vector<int> lastElms = last.Elements;
    mdlEditSpecialElm::UpdateMovedPartRecord(int(lastElms.size()), lastElms, pw);
    // Here -2 means that no scale was recorded, and 1 would change nothing.
    if (firstScale_ > -1 && firstScale_ != 1)
        mdlEditSpecialElm::ScaleSpecialRecords(int(lastElms.size()), lastElms, firstScale_, pw);
    int nameCount = 0;
    QStringList names;
    // The group names are read from the originals, so this has to come before they are deleted
    // below.
    mdlZsh::CollectGroupNames(int(history_[0].Elements.size()), history_[0].Elements, nameCount, names, &doc);
    for (const QString& g : names) {
        const short kind = mdlZsh::GetGroupKind(g, &doc);
        if (kind == 0)
            mdlSelmHidePipe::DeleteHiddenPipeOf(pw, g);
        else if (kind == 1)
            mdlSelmHidePipe::DeletePartMasksOf(pw, g);
    }
    std::vector<int> doomed;
    // Each entry but the last: after two placements entries 0 and 1 go and entry 2 stays.
    for (size_t k = 0; k + 1 < history_.size(); ++k)
        for (int no : history_[k].Elements)
            if (no > 0 && !doc.IsDeleted(no))
                doomed.push_back(no);
    if (!doomed.empty())
        doc.Delete(int(doomed.size()), doomed);
    names.clear();
    nameCount = 0;
    // Done after the deletion, so that the refresh works on a drawing without the old positions.
    mdlZsh::CollectGroupNames(int(lastElms.size()), lastElms, nameCount, names, &doc);
    short kind = 0;
    if (!names.isEmpty())
        mdlSelmHidePipe::RefreshHiddenPipes(pw, int(names.size()), names, kind, true, false);
    mdlEditSpecialElm::CheckDrawingGroups(texts_.Title);
}

void clsCmdEditPlace::refreshPlaced(size_t from)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return;
    for (size_t k = from; k < history_.size(); ++k) {
        int nameCount = 0;
        QStringList names;
        mdlZsh::CollectGroupNames(int(history_[k].Elements.size()), history_[k].Elements, nameCount, names,
                                  &pw->Doc());
        short kind = 0;
        if (!names.isEmpty())
            mdlSelmHidePipe::RefreshHiddenPipes(pw, int(names.size()), names, kind, true, false);
    }
}

void clsCmdEditPlace::recordScale()
{
    if (bar_ && bar_->imnScale)
        mdlDrawCommands::AddComboHistory(bar_->imnScale);
}

bool clsCmdEditPlace::snapped(short nButton, double& x, double& y)
{
    // Only the button Get(1) snaps. x and y change only when a snap point is found, so after a
    // failure the caller's point is untouched.
    if (nButton != ButtonTable::Get(1))
        return true;
    double sx = x, sy = y;
    if (!mdlZshSnap::SnapPoint(sx, sy, true, control())) {
        psys::Beep();
        return false;
    }
    x = sx;
    y = sy;
    return true;
}

void clsCmdEditPlace::angleMode(bool on)
{
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->ControlSetAngleMode(on);
    else if (::Plotweaver* pw = control())
        pw->SetAngleMode(on);
}

void clsCmdEditPlace::keyInput(bool on) { mdlManageCommand::SetInputKeyMode(on); }

void clsCmdEditPlace::failed() const
{
    psys::MessageBox(texts_.Title + QStringLiteral("に失敗しました。"), texts_.Title + QStringLiteral(" 不正"),
                     psys::MB_ICONWARNING);
}

// The numbers are copied out, so a caller can change the selection while going through them.
std::vector<int> clsCmdEditPlace::selection() const
{
    std::vector<int> out;
    if (::Plotweaver* pw = control()) {
        const PwElements sel = pw->Doc().SelectedElements();
        for (int i = 0; i < sel.Count(); ++i)
            out.push_back(sel.Item(i).ElmNo());
    }
    return out;
}

// Call it before another edit replaces the result. The list is cut to the numbers received, and
// those of 0 or less are dropped, so callers get element numbers they can look up.
std::vector<int> clsCmdEditPlace::updatedElements()
{
    std::vector<int> group, made, out;
    ::Plotweaver* pw = control();
    if (!pw)
        return out;
    int n = pw->Doc().GetUpdatedElmNo(0, group, made);
    n = pw->Doc().GetUpdatedElmNo(n, group, made);
    made.resize(size_t(std::max(0, std::min(n, int(made.size())))));
    for (int no : made)
        if (no > 0)
            out.push_back(no);
    return out;
}

int clsCmdEditPlace::lastElementNo()
{
    ::Plotweaver* pw = control();
    return pw ? mdlZsh::LastElementNumber(pw->Doc()) : 0;
}

bool clsCmdEditPlace::cutOn() const
{
    // isVisibleTo asks whether the box would show with the strip, so it holds even while the strip
    // itself is hidden. Execute hides the box for a move.
    return !Moves() && bar_ && bar_->chkNorTrim && bar_->chkNorTrim->isVisibleTo(bar_) && bar_->chkNorTrim->isChecked();
}

// The window's figures copied in place cut at its border become the figures to copy; parts,
// risers, texts, dimensions, hatches and fills go whole. The cut pieces go when the command ends.
void clsCmdEditPlace::cutAtWindow(double x2, double y2)
{
    ::Plotweaver* pw = control();
    PwDocument& doc = pw->Doc();
    pw->ResetRubber();
    doc.ClearElementMask();
    // Everything the window touches, so that what crosses its border is cut there.
    mdlEditSelect::SelectFilteredWindow(doc, filter(), false, x1_, y1_, x2, y2, picks_, false, 0);
    if (doc.SelectedElements().Count() == 0) {
        EndCommand(false);
        return;
    }
    std::vector<int> whole;
    QStringList groups;
    for (int no : selection()) {
        const PwElement e = doc.ElementByNo(no);
        int kind = 0;
        mdlZsh::GetElementKind(no, kind, &doc);
        // Kinds 200 to 221 and 400 to 441 count when their last digit is 0 or 1: 210 and 211 do,
        // 212 does not.
        const bool fixture = (kind >= 200 && kind <= 221 && kind % 10 <= 1) || (kind >= 400 && kind <= 441 && kind % 10 <= 1);
        const QString g = e.GetGroupData();
        // One hit takes the whole group, members outside the window included, and further hits in
        // that group are skipped.
        if (fixture && !g.isEmpty()) {
            if (groups.contains(g))
                continue;
            groups << g;
            const PwElements members = doc.ElementsOfGroup(g);
            for (int k = 0; k < members.Count(); ++k)
                whole.push_back(members.Item(k).ElmNo());
        } else if (fixture || e.Type() == 11 || e.Type() == 9 || e.Type() == 12 || e.Type() == 15 || e.Type() == 17) {
            whole.push_back(no);
        }
    }
    for (int no : whole)
        doc.RemoveSelect(no);
    const std::vector<int> rest = selection();
    cutPieces_.clear();
    // Base and target are the same corner, with no turn and scale 1, so the pieces lie exactly
    // where they were cut.
    if (!rest.empty() &&
        doc.EditAreaCopy(int(rest.size()), rest, x1_, y1_, x2, y2, x2, y2, 0, 1.0, false, x2, y2))
        cutPieces_ = updatedElements();
    // The selection becomes the pieces and the whole figures; the originals of the cut ones drop
    // out of it and stay in the drawing.
    doc.ClearSelect();
    for (int no : cutPieces_) {
        pw->DispElement(no, 9, -1, -1);
        doc.AddSelect(no);
    }
    for (int no : whole)
        doc.AddSelect(no);
    if (doc.SelectedElements().Count() == 0) {
        EndCommand(false);
        return;
    }
    // Goes straight to the base point: the add/remove step is passed over even when AddSel is 1.
    toPlacement();
}

void clsCmdEditPlace::restartGuidance()
{
    mdlManageCommand::SetGuidance(texts_.First);
    if (mdlSystemSettings::Values().SelectPoly != 0)
        mdlZshPointRow::ResetPointRowSelection(true);
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->SetInputKeyMode(true);
    mdlZsh2::SetGridSuspend(-1, control());
}

void clsCmdEditPlace::EndCommand(bool bEnd) { endCommon(bEnd); }

// With bEnd true the command closes and the strip is deleted; with false the strip stays and the
// command begins again at step 0. Overrides have to be done with history_ and firstScale_ before
// they call this.
void clsCmdEditPlace::endCommon(bool bEnd)
{
    ::Plotweaver* pw = control();
    if (resetHook())
        resetHook()();
    step_ = 0;
    if (pw) {
        std::vector<int> live;
        // A piece may already be gone, so live ones alone are deleted, and this happens before
        // BeginCmd below starts the next run.
        for (int no : cutPieces_)
            if (!pw->Doc().IsDeleted(no))
                live.push_back(no);
        if (!live.empty())
            pw->Doc().Delete(int(live.size()), live);
    }
    cutPieces_.clear();
    current_.clear();
    picks_.clear();
    history_.clear();
    angle_ = 0;
    mirror_ = false;
    firstScale_ = -2;
    if (pw)
        pw->ResetDrag();
    if (bar_ && bar_->imnScale)
        bar_->imnScale->setEnabled(true);
    if (bEnd) {
        if (bar_) {
            mdlDialogHost::ReleaseDockedDialog();
            delete bar_.data();
        }
        bar_ = nullptr;
        if (ICommandHost* h = mdlManageCommand::CommandHost())
            h->SetInputKeyMode(false);
        if (pw) {
            mdlZsh2::SetGridSuspend(1, pw);
            mdlZsh2::ApplyDragLimitOption(0, pw);
        }
    } else {
        if (pw)
            pw->Doc().BeginCmd();
        restartGuidance();
    }
    if (pw)
        pw->ReDraw();
}
