/*
 * Runs the delete command as a small state machine over picks, windows and polygon point rows.
 * EventAction moves step_ from 0 (first pick) through 1 (second corner) to 2 (add or remove) and
 * sets restart_ when a round is done. The work then goes to DeletePreselected for the selection,
 * DeleteSelected for what lies outside it, or cutWindow and cutOutsideWindow for cutting at the
 * window edge. Special groups are read before their elements are deleted, because the repair
 * points come from them. EndCommand resets the state between rounds and deletes the elements left
 * in pending_.
 */
#include "clsCmdEditDelete.h"

#include "mdlEditRepair.h"
#include "mdlEditSelect.h"

#include "bars/frmEditDelete.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlEditCommonElm.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshPointRow.h"
#include "data/mdlZshSelect.h"
#include "envdialogs/mdlDialogHost.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemSettings.h"
#include "settings/mdlWorkFile.h"
#include "special/mdlEditSpecialElm.h"
#include "special/mdlSelmHidePipe.h"
#include "special/mdlSelmPart.h"
#include "special/mdlSelmPartWater.h"
#include "special/mdlSelmPipe.h"
#include "special/mdlSelmPipeWater.h"
#include "special/mdlZshSpecialSet.h"
#include "sys/MessageService.h"

#include <QCheckBox>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace {

const QString kTitle = QStringLiteral("削除");
const QString kFirst = QStringLiteral("削除図形または削除領域1点目を指定してください");
const QString kSecond = QStringLiteral("削除領域の2点目(対角点)を指定してください");
const QString kAddRemove = QStringLiteral("追加または解除する図形を指定してください(右ｸﾘｯｸ:確定)");
const QString kFailed = QStringLiteral("削除に失敗しました。");
const QString kBadCaption = QStringLiteral("削除 不正");
const QString kNoAreaCut = QStringLiteral("切取ONで面積の全く無い領域指定をすることは出来ません。");
const QString kNoAreaOutside = QStringLiteral("選択外削除ONで面積の全く無い領域指定をすることは出来ません。");

// The hook is a function-local static, so it exists from its first use and is shared by every
// instance of the command.
std::function<void()>& resetHook()
{
    static std::function<void()> f;
    return f;
}

::Plotweaver* control() { return mdlGlobal::ActiveDrawingControl(); }
int addSel() { return mdlSystemSettings::Values().AddSel; }
bool checked(const QCheckBox* b) { return b && b->isChecked(); }

// The numbers are copied out of the document, so callers can clear the selection or delete
// elements while they still walk the list.
std::vector<int> selected(PwDocument& doc)
{
    std::vector<int> v;
    const PwElements s = doc.SelectedElements();
    for (int i = 0; i < s.Count(); ++i)
        v.push_back(s.Item(i).ElmNo());
    return v;
}

// A member counts for its special element unless it is a free text in the group.
bool specialMember(PwDocument& doc, const PwElement& e)
{
    if (e.GetGroupData().isEmpty())
        return false;
    return e.Type() != 11 || mdlZsh::IsPartText(e.ElmNo(), &doc);
}

// Reads the group's kind from the document, so it has to run while the group still exists. Kind 0
// loses its hidden pipe, kind 1 its part masks, and other kinds are left as they are.
void dropHidden(::Plotweaver* pw, const QString& name)
{
    const short kind = mdlZsh::GetGroupKind(name, &pw->Doc());
    if (kind == 0)
        mdlSelmHidePipe::DeleteHiddenPipeOf(pw, name);
    else if (kind == 1)
        mdlSelmHidePipe::DeletePartMasksOf(pw, name);
}

// The hidden pipes or masks go first, because dropHidden looks the group up by name and the next
// call deletes its elements.
void dropGroup(::Plotweaver* pw, const QString& name)
{
    dropHidden(pw, name);
    mdlZsh::DeleteGroupElements(name, true, true, &pw->Doc());
}

// Main-pipe pipes, or else main-pipe parts, meeting at the point besides the removed one.
int mainPipesMeetingAt(::Plotweaver* pw, double x, double y, const QString& removed)
{
    // The count stops at 2, so the result is 0, 1 or 2. Parts are looked up only when no other
    // pipe meets at the point, so pipes and parts are not added together.
    int count = 0, n = 0;
    QStringList names;
    mdlSelmPipeWater::FindWaterPipesAt(pw, x, y, 0, 0, count, names, false, 0, 0, 1);
    for (const QString& g : names)
        if (g != removed && ++n >= 2)
            return n;
    if (n > 0)
        return n;
    names.clear();
    count = 0;
    mdlSelmPartWater::FindWaterPartsAt(pw, x, y, true, 1, 0, count, names);
    for (const QString& g : names) {
        short code = 0;
        mdlSelmPart::PartRecord rec;
        // The pipe search returned earlier if it found anything, so n starts at 0 here and counts
        // only parts whose record carries the main-pipe flag.
        if (g != removed && mdlSelmPart::ReadPartGroup(g, code, rec, pw) && rec.MainPipeFlag == 1 && ++n >= 2)
            return n;
    }
    return n;
}

}  // namespace

// Replaces the hook for all instances. An empty function switches it off, since EndCommand tests
// it before calling.
void clsCmdEditDelete::SetResetControlState(std::function<void()> reset) { resetHook() = std::move(reset); }

clsCmdEditDelete::clsCmdEditDelete()
{
    mdlManageCommand::SetCommandName(kTitle);
    mdlManageCommand::SetGuidance(kFirst);
    if (mdlSystemSettings::Values().SelectPoly != 0)
        mdlZshPointRow::ResetPointRowSelection(true);
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->SetInputKeyMode(true);
    // The -1 is paired with the 1 that EndCommand(true) passes when the command ends.
    mdlZsh2::SetGridSuspend(-1, control());
}

clsCmdEditDelete::~clsCmdEditDelete()
{
    // bar_ is a QPointer, so it reads null if the strip has already been destroyed.
    // EndCommand(true) also sets it to null, and the dialog is then not released a second time.
    if (bar_) {
        mdlDialogHost::ReleaseDockedDialog();
        delete bar_.data();
    }
}

// With nothing selected beforehand the command simply waits for the first click. Otherwise it
// enters step 2 so the selection can be changed, or deletes at once and starts a new round,
// depending on AddSel.
bool clsCmdEditDelete::Execute(FrmDraw*)
{
    restart_ = false;
    result_ = true;
    bar_ = new frmEditDelete();
    mdlDialogHost::DockDialog(bar_, 0);
    ::Plotweaver* pw = control();
    if (!pw || pw->Doc().SelectedElements().Count() == 0)
        return false;
    if (addSel() == 1) {
        mdlManageCommand::SetGuidance(kAddRemove);
        step_ = 2;
    } else {
        result_ = DeletePreselected();
        EndCommand(false);
    }
    return false;
}

// Reads the strip on each call and stores the checked radio button's index, 0 to 4, in
// bar_->gnValue. The main-pipe check box overrides the returned value but not the stored one,
// which DeleteSelected relies on.
short clsCmdEditDelete::filter() const
{
    if (!bar_)
        return mdlEditSelect::All;
    for (short j = 0; j < 5; ++j)
        if (bar_->opt1[j] && bar_->opt1[j]->isChecked())
            bar_->gnValue = j;
    return checked(bar_->chkMainPipePick) ? short(mdlEditSelect::MainPipes) : bar_->gnValue;
}

// A single pick is passed as a window whose two corners are equal. picks_ is handed over as well,
// and the callers use it afterwards to step through overlapping candidates.
bool clsCmdEditDelete::ToggleSelectAt(bool add, double x0, double y0, double x1, double y1)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return false;
    return mdlEditSelect::SelectFilteredWindow(pw->Doc(), filter(), add, x0, y0, x1, y1, picks_, true);
}

// A main-pipe pick skips the add-or-remove step and deletes right away, as does an AddSel of 0.
void clsCmdEditDelete::stepTwoOrDelete()
{
    if (!checked(bar_ ? bar_->chkMainPipePick : nullptr) && addSel() != 0) {
        mdlManageCommand::SetGuidance(kAddRemove);
        step_ = 2;
    } else {
        result_ = DeletePreselected();
        restart_ = true;
    }
}

// The branches are tested in order, so the special cases for polygon rows and candidates come
// before the general button and text handling. The return value is true only when the command has
// ended.
bool clsCmdEditDelete::EventAction(FrmDraw*, short nEvtID, const QString& cString, double, short nButton,
                                   double& dX, double& dY)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return nEvtID == EvtEnd;
    PwDocument& doc = pw->Doc();
    result_ = true;
    restart_ = false;
    const bool cut = checked(bar_ ? bar_->chkNorTrim : nullptr);
    const short pick = ButtonTable::Get(1), ok = ButtonTable::Get(3);
    bool ended = false;

    // While a polygon is being entered, a restart text takes back the last point instead of
    // restarting the command. That is why this test comes before the other restart branches.
    if (step_ == 0 && mdlSystemSettings::Values().SelectPoly != 0 &&
        (nEvtID == EvtButtonDown || (nEvtID == EvtText && cString == CommandKeyword::Restart))) {
        if (nEvtID == EvtText) {
            mdlZshPointRow::PointListBackStep(pw);
            return false;
        }
        if (nButton == ok) {
            // The filter is folded into a negative code: radio index 0 gives -2 and index 3 gives
            // -5.
            short code = short(-2 - filter());
            // If the row is not accepted or encloses nothing, the step stays 0 and the command
            // keeps waiting.
            if (mdlZshPointRow::PickPointRow(-1, dX, dY, code, pw) && doc.SelectedElements().Count() > 0) {
                step_ = 2;
                if (addSel() == 1)
                    mdlManageCommand::SetGuidance(kAddRemove);
                else
                    confirm();
            }
        } else {
            short code = -1;
            mdlZshPointRow::PickPointRow(0, dX, dY, code, pw);
        }
    } else if (nEvtID == EvtText && cString == CommandKeyword::SelectModeChanged && step_ <= 2) {
        restart_ = true;
    } else if (nEvtID == EvtValue && cString == CommandKeyword::CandidateOK) {
        // The user has settled on one of several overlapping candidates, so the pick that was left
        // open in step 0 resumes here as a finished selection.
        step_ = 2;
        if (addSel() == 1 && !checked(bar_ ? bar_->chkMainPipePick : nullptr))
            mdlManageCommand::SetGuidance(kAddRemove);
        else
            confirm();
    } else if (nEvtID == EvtText && cString == CommandKeyword::Restart && mdlZshSelect::CandidateCount() >= 2) {
        restart_ = true;
    } else if (nEvtID == EvtButtonDown) {
        if (step_ == 0 && nButton != ok) {
            // The first click is kept for two uses: as the first corner of a window, and in
            // CloseMainPipeGap to decide which end of a removed main pipe stays in place.
            x1_ = dX;
            y1_ = dY;
            if (!ToggleSelectAt(false, dX, dY, dX, dY))
                doc.ClearSelect();
            if (doc.SelectedElements().Count() > 0) {
                short cycling = 1;
                mdlZshSelect::SelectCandidate(0, dX, dY, int(picks_.size()), picks_, cycling, pw);
                // With two or more candidates the step stays 0 and nothing is deleted yet; the
                // CandidateOK event carries on from here.
                if (mdlZshSelect::CandidateCount() >= 2)
                    return false;
            }
            const bool mainPipe = checked(bar_ ? bar_->chkMainPipePick : nullptr);
            // When cutting is on, an ordinary pick is not taken as a hit but becomes the first
            // window corner, because cutting needs a window. A main-pipe pick still counts as a
            // hit.
            if (doc.SelectedElements().Count() > 0 && (!cut || mainPipe)) {
                stepTwoOrDelete();
            } else if (!mainPipe) {
                // Reached on a miss or when cutting. With the main-pipe box checked a miss does
                // nothing, as that mode works by single picks and has no window.
                doc.ClearSelect();
                pw->ResetRubber();
                pw->SetFixedPoint(1, dX, dY);
                pw->SetRubber(7);
                mdlManageCommand::SetGuidance(kSecond);
                step_ = 1;
                if (bar_ && bar_->chkMainPipePick)
                    bar_->chkMainPipePick->setEnabled(false);
            }
        } else if (step_ == 1 && nButton != ok) {
            window(dX, dY);
        } else if (step_ == 2) {
            if (nButton == ok) {
                // Confirming an empty selection only beeps and stays in step 2, because
                // DeletePreselected would return false and raise the failure message.
                if (doc.SelectedElements().Count() == 0)
                    psys::Beep();
                else
                    confirm();
            } else {
                // Passing true adds to or removes from the current selection, where the first pick
                // passes false to start a new one.
                if (!ToggleSelectAt(true, dX, dY, dX, dY))
                    doc.ClearSelect();
                if (!picks_.empty()) {
                    short cycling = 1;
                    mdlZshSelect::SelectCandidate(-1, dX, dY, int(picks_.size()), picks_, cycling, pw);
                }
            }
        } else if (step_ > 2) {
            psys::Beep();
            restart_ = true;
        }
    } else if (nEvtID == EvtText) {
        if (cString == CommandKeyword::Restart) {
            restart_ = true;
        } else if (cString == QStringLiteral("\r") && step_ == 2 && doc.SelectedElements().Count() > 0) {
            result_ = DeletePreselected();
            restart_ = true;
        }
    } else if (nEvtID == EvtEnd) {
        ended = true;
    }

    // The message comes before EndCommand, and an end event wins over a pending restart.
    if (!result_)
        psys::MessageBox(kFailed, kBadCaption, psys::MB_ICONWARNING);
    if (ended)
        EndCommand(true);
    else if (restart_)
        EndCommand(false);
    return ended;
}

void clsCmdEditDelete::window(double x, double y)
{
    ::Plotweaver* pw = control();
    PwDocument& doc = pw->Doc();
    // Corners too close together are refused with a beep. The step and the rubber band stay, so
    // the user can click the second corner again.
    if (doc.Get2PDist(x1_, y1_, x, y) < mdlEditSelect::MinWindow) {
        psys::Beep();
        return;
    }
    x2_ = x;
    y2_ = y;
    pw->ResetRubber();
    const bool cut = checked(bar_ ? bar_->chkNorTrim : nullptr);
    const bool outside = checked(bar_ ? bar_->chkOutArea : nullptr);
    if (cut) {
        double a, b, c, d, scale = 1;
        doc.GetDrawArea(a, b, c, d, scale);
        // The smallest side shrinks as the drawing scale grows: a scale of 0.01 gives 0.1 and a
        // scale of 1 gives 0.001. A scale of zero or less is treated as 1 to avoid dividing by it.
        const double least = 0.001 / (scale > 0 ? scale : 1);
        // Each side is tested on its own, because a flat window of 100 by 0 has a long diagonal
        // and can pass the distance test above while enclosing no area.
        if (std::abs(x1_ - x2_) < least || std::abs(y1_ - y2_) < least) {
            psys::MessageBox(outside ? kNoAreaOutside : kNoAreaCut, kBadCaption,
                                       psys::MB_ICONWARNING);
            restart_ = true;
            return;
        }
        // Cutting runs at once and does not go through the add-or-remove step, whatever AddSel
        // says.
        result_ = outside ? cutOutsideWindow() : cutWindow();
        restart_ = true;
        return;
    }
    if (!ToggleSelectAt(false, x1_, y1_, x2_, y2_))
        doc.ClearSelect();
    // An empty window is no error: the round restarts without the failure message.
    if (doc.SelectedElements().Count() == 0) {
        restart_ = true;
        return;
    }
    if (addSel() == 1) {
        mdlManageCommand::SetGuidance(kAddRemove);
        step_ = 2;
        return;
    }
    result_ = outside ? DeleteSelected() : DeletePreselected();
    restart_ = true;
}

// Finishes step 2 according to the two check boxes as they stand now, which may differ from when
// the selection was made.
void clsCmdEditDelete::confirm()
{
    const bool outside = checked(bar_ ? bar_->chkOutArea : nullptr);
    const bool cut = checked(bar_ ? bar_->chkNorTrim : nullptr);
    ::Plotweaver* pw = control();
    if (cut && outside && pw && pw->Doc().Get2PDist(x1_, y1_, x2_, y2_) > 0) {
        // The stored window is handled again as its second corner.
        const short step = step_;
        window(x2_, y2_);
        step_ = step;
        return;
    }
    if (outside) {
        result_ = DeleteSelected();
    } else if (cut && pw) {
        result_ = DeletePreselected();
        PwDocument& doc = pw->Doc();
        const std::vector<double> rx{x1_, x2_, x2_, x1_, x1_}, ry{y1_, y1_, y2_, y2_, y1_};
        // A temporary rectangle serves as the cutting edge and is deleted afterwards if the cut
        // has left it alive. The corners are passed as local copies, so the stored window keeps
        // its values.
        const int rect = doc.AddPoly(5, rx, ry);
        double cx1 = x1_, cy1 = y1_, cx2 = x2_, cy2 = y2_;
        if (!mdlEditCommonElm::CutElementsAtWindow({}, 0, cx1, cy1, cx2, cy2, rect, -1, pw))
            result_ = false;
        if (rect > 0 && !doc.IsDeleted(rect))
            doc.Delete(1, {rect});
    } else {
        result_ = DeletePreselected();
    }
    restart_ = true;
}

// Leaves the cuttable figures selected and returns the ones that must stay whole, so the caller
// gets two separate sets from one window.
std::vector<int> clsCmdEditDelete::selectForCut(int mode)
{
    ::Plotweaver* pw = control();
    PwDocument& doc = pw->Doc();
    // Hatches are broken up before the selection is made, so that the selection sees the result.
    mdlEditCommonElm::DecomposeHatchesInWindow(x1_, y1_, x2_, y2_);
    // The select mode belongs to the document, so the old one is put back right after the
    // selection.
    const int saved = doc.SelectMode();
    doc.SelectMode(mode);
    doc.ClearElementMask();
    mdlZshSelect::SelectUngroupedInWindow(0, x1_, y1_, x2_, y2_, pw);
    doc.SelectMode(saved);
    std::vector<int> whole;
    QStringList groups;
    for (int no : selected(doc)) {
        const PwElement e = doc.ElementByNo(no);
        int kind = 0;
        mdlZsh::GetElementKind(no, kind, &doc);
        // The last digit must be 0 or 1 within either range: 210 and 211 match, while 205 and 212
        // do not.
        const bool partOrRiser = (kind >= 200 && kind <= 221 && kind % 10 <= 1) || (kind >= 400 && kind <= 441 && kind % 10 <= 1);
        if (partOrRiser) {
            const QString g = e.GetGroupData();
            if (g.isEmpty() || groups.contains(g))
                continue;
            groups << g;
            // One selected member brings in its whole group, including members outside the
            // selection, so the group is not torn apart. The name list makes sure each group is
            // added once.
            const PwElements m = doc.ElementsOfGroup(g);
            for (int i = 0; i < m.Count(); ++i)
                whole.push_back(m.Item(i).ElmNo());
        } else {
            const int t = e.Type();
            // These types cannot be cut at an edge. DeleteSelected counts 9 and 11 among texts and
            // 12 as parts.
            if (t == 9 || t == 11 || t == 12 || t == 15 || t == 17)
                whole.push_back(no);
        }
    }
    for (int no : whole)
        doc.RemoveSelect(no);
    return whole;
}

// Only what lies inside the window stays: the figures are cut at its edge, and every ungrouped
// figure on the user's layers outside it goes.
bool clsCmdEditDelete::cutOutsideWindow()
{
    ::Plotweaver* pw = control();
    PwDocument& doc = pw->Doc();
    // Mode 0 is the one cutWindow uses by default for a window dragged from right to left.
    const std::vector<int> whole = selectForCut(0);
    std::vector<int> cuttable = selected(doc);
    // A curve is clipped as the polyline of its drawn shape.
    doc.PushAttr();
    // The loop variable is a reference, so a replaced curve's entry becomes its polyline's number.
    // A curve with fewer than two points, or whose polyline cannot be made, stays in the list
    // unchanged.
    for (int& no : cuttable) {
        const PwElement e = doc.ElementByNo(no);
        if (e.Type() != 8 && e.Type() != 18)
            continue;
        std::vector<double> xs, ys;
        for (int i = 0; i < e.GetCurvePieceCount(); ++i) {
            int n = 0;
            std::vector<double> px, py;
            if (!e.GetCurvePiece(i, n, px, py))
                continue;
            xs.insert(xs.end(), px.begin(), px.end());
            ys.insert(ys.end(), py.begin(), py.end());
        }
        if (xs.size() < 2)
            continue;
        mdlZsh::ApplyElementAttr(&doc, no);
        const int poly = doc.AddPoly(int(xs.size()), xs, ys);
        if (poly <= 0)
            continue;
        doc.Delete(1, {no});
        no = poly;
    }
    doc.PopAttr();
    doc.ClearSelect();
    std::vector<int> keep;
    if (!cuttable.empty()) {
        // Source and target reference points are both (x2_, y2_) and the scale is 1, so the
        // clipped copies land exactly over the originals. A failure returns before the outside
        // figures are deleted.
        if (!doc.EditAreaCopy(int(cuttable.size()), cuttable, x1_, y1_, x2_, y2_, x2_, y2_, 0, 1.0, false, x2_, y2_))
            return false;
        std::vector<int> group, made;
        // The first call, with 0, only fetches the count; the second fills the list, which is then
        // cut to that count.
        const int n = doc.GetUpdatedElmNo(0, group, made);
        doc.GetUpdatedElmNo(n, group, made);
        made.resize(size_t(std::max(0, n)));
        keep = made;
    }
    // Only the clipped copies and the whole figures are protected. The originals of the clipped
    // figures are not in the list, so they are deleted below and the copies take their place.
    keep.insert(keep.end(), whole.begin(), whole.end());
    // Floor references and the system layer are never the user's figures to delete.
    std::vector<int> layers{0, 21, 22, 26};
    // The finished list holds 0, 21, 22, 26 and 28 to 255; layers 1 to 20, 23 to 25 and 27 are not
    // in it.
    for (int l = 28; l <= 255; ++l)
        layers.push_back(l);
    doc.ClearElementMask();
    doc.SetElementMask(2, int(layers.size()), layers);
    std::vector<int> doomed;
    const PwElements masked = doc.MaskedElements();
    for (int i = 0; i < masked.Count(); ++i) {
        const PwElement e = masked.Item(i);
        const int no = e.ElmNo();
        // Type 16 elements and members of groups are passed over, so special elements outside the
        // window survive this cut.
        if (e.Type() == 16 || !e.GetGroupData().isEmpty() || doc.IsDeleted(no) ||
            std::find(keep.begin(), keep.end(), no) != keep.end())
            continue;
        doomed.push_back(no);
    }
    doc.ClearElementMask();
    // The copies are the result here and have to stay, so nothing may be left for EndCommand to
    // delete.
    pending_.clear();
    if (!doomed.empty() && !doc.Delete(int(doomed.size()), doomed))
        return false;
    return true;
}

// The ungrouped figures in the window are cut at its edge and what lies inside goes; parts and
// other figures that cannot be cut go whole when they lie in the window.
bool clsCmdEditDelete::cutWindow()
{
    ::Plotweaver* pw = control();
    PwDocument& doc = pw->Doc();
    mdlEditCommonElm::DecomposeHatchesInWindow(x1_, y1_, x2_, y2_);
    const int saved = doc.SelectMode();
    // The drag direction picks the mode: right to left gives 0 and left to right gives 1. The
    // SelModeLRReverse setting swaps the two.
    int mode = x1_ > x2_ ? 0 : 1;
    if (mdlSystemSettings::Values().SelModeLRReverse == 1)
        mode = 1 - mode;
    doc.SelectMode(mode);
    doc.ClearElementMask();
    mdlZshSelect::SelectUngroupedInWindow(0, x1_, y1_, x2_, y2_, pw);
    doc.SelectMode(saved);
    std::vector<int> whole, cuttable;
    for (int no : selected(doc)) {
        const int t = doc.ElementByNo(no).Type();
        if (t == 9 || t == 11 || t == 12 || t == 15 || t == 17)
            whole.push_back(no);
        else
            cuttable.push_back(no);
    }
    doc.ClearSelect();
    if (!cuttable.empty()) {
        if (!doc.EditAreaCopy(int(cuttable.size()), cuttable, x1_, y1_, x2_, y2_, x2_, y2_, 0, 1.0, false, x2_, y2_))
            return false;
        std::vector<int> group, made;
        const int n = doc.GetUpdatedElmNo(0, group, made);
        doc.GetUpdatedElmNo(n, group, made);
        made.resize(size_t(std::max(0, n)));
        // The copies of the inner pieces are only noted here. window() sets restart_ after this
        // call, so EndCommand then deletes those still alive.
        pending_ = made;
    }
    const std::vector<double> rx{x1_, x2_, x2_, x1_, x1_}, ry{y1_, y1_, y2_, y2_, y1_};
    const int rect = doc.AddPoly(5, rx, ry);
    double cx1 = x1_, cy1 = y1_, cx2 = x2_, cy2 = y2_;
    const bool ok = mdlEditCommonElm::CutElementsAtWindow({}, 0, cx1, cy1, cx2, cy2, rect, -1, pw);
    if (rect > 0 && !doc.IsDeleted(rect))
        doc.Delete(1, {rect});
    // Figures that cannot be cut are deleted after the cut, and the returned result reflects the
    // cut alone.
    if (!whole.empty())
        doc.Delete(int(whole.size()), whole);
    return ok;
}

// Deletes the current selection: plain figures one by one, special elements as whole groups.
// Returns false without a drawing or with nothing selected, which EventAction reports as a
// failure.
bool clsCmdEditDelete::DeletePreselected()
{
    ::Plotweaver* pw = control();
    if (!pw)
        return false;
    PwDocument& doc = pw->Doc();
    const std::vector<int> sel = selected(doc);
    if (sel.empty())
        return false;
    const int kind = mdlWorkFile::GetDrawingType(pw, -1, 0, 0);
    int pointCount = 0;
    std::vector<double> xs, ys, zs;
    std::vector<short> codes;
    // The points to repair are collected before anything is deleted, because they are read from
    // the groups about to go. Drawing type 1 skips both this and the repair.
    if (kind != 1)
        mdlZshSpecialSet::CollectSpecialGroups(int(sel.size()), sel, pointCount, xs, ys, zs, codes, pw);
    QStringList groups;
    std::vector<int> plain;
    for (int no : sel) {
        const PwElement e = doc.ElementByNo(no);
        if (specialMember(doc, e)) {
            // Several selected members of one group yield a single name, so each group is deleted
            // once.
            if (!groups.contains(e.GetGroupData()))
                groups << e.GetGroupData();
        } else if (!doc.IsDeleted(no)) {
            plain.push_back(no);
        }
    }
    // The selection is cleared before its elements are deleted; sel already holds their numbers.
    doc.ClearSelect();
    if (!plain.empty() && !doc.Delete(int(plain.size()), plain))
        return false;
    for (const QString& g : groups)
        dropHidden(pw, g);
    const bool mainPipe = checked(bar_ ? bar_->chkMainPipePick : nullptr);
    if (mainPipe) {
        // The gap is closed before the groups are deleted, since CloseMainPipeGap reads the end
        // points from the group's record. Only the first group is handled, as this mode works on
        // one pick.
        mdlZshSpecialSet::ClearSpecialSelection();
        if (!groups.isEmpty())
            CloseMainPipeGap(groups.front());
    }
    for (const QString& g : groups)
        mdlZsh::DeleteGroupElements(g, true, true, &doc);
    if (kind != 1) {
        // The count is held within both arrays: a count of 5 with four x values gives 4, and a
        // negative count gives 0.
        const size_t n = size_t(std::clamp(pointCount, 0, int(std::min(xs.size(), ys.size()))));
        xs.resize(n);
        ys.resize(n);
        mdlEditRepair::RepairAt(pw, xs, ys, zs, codes);
    }
    // The earlier special selection was cleared and its elements have moved or gone, so the groups
    // are collected afresh from the drawing.
    if (mainPipe)
        mdlZshSpecialSet::CollectLiveSpecialGroups(pw, -1);
    mdlEditSpecialElm::CheckDrawingGroups(kTitle);
    return true;
}

void clsCmdEditDelete::CloseMainPipeGap(const QString& name)
{
    ::Plotweaver* pw = control();
    if (!pw || name.isEmpty())
        return;
    PwDocument& doc = pw->Doc();
    // An exception ends only the closing of the gap; DeletePreselected still goes on to delete the
    // group.
    try {
        std::vector<double> px, py;
        if (mdlZsh::GetGroupKind(name, &doc) != 0) {
            short code = 0;
            mdlSelmPart::PartRecord rec;
            if (mdlSelmPart::ReadPartGroup(name, code, rec, pw) && rec.MainPipeFlag == 1) {
                int count = 0, highest = 0;
                std::vector<int> markers;
                // A part has no start and end like a pipe, so the centres of its marker circles
                // serve as its connection points.
                mdlSelmPart::GetPartMarkerElements(pw, name, count, highest, markers);
                for (int m : markers) {
                    double cx, cy, r;
                    if (m > 0 && doc.ElementByNo(m).Type() == 3 && doc.ElementByNo(m).GetCircleData(cx, cy, r)) {
                        px.push_back(cx);
                        py.push_back(cy);
                    }
                }
            }
        } else {
            short code = 0;
            mdlSelmPipe::PipeRecord rec;
            if (mdlSelmPipe::ReadPipeGroup(name, code, rec, pw) && rec.MainPipeFlag == 1) {
                px = {rec.StartX, rec.EndX};
                py = {rec.StartY, rec.EndY};
            }
        }
        // Stays empty for anything without the main-pipe flag, so ordinary pipes and parts leave a
        // gap.
        if (px.empty())
            return;
        // With more than two points the second one takes no part.
        const int skipped = px.size() > 2 ? 1 : -1;
        int fixed = -1;
        double best = 1e8;
        for (int i = 0; i < int(px.size()); ++i) {
            if (i == skipped)
                continue;
            // The end nearest the first click stays fixed. With ends at (0,0) and (10,0) and a
            // click at (2,0), the distances are 2 and 8, so (0,0) is fixed and the run at (10,0)
            // moves there.
            const double dist = doc.Get2PDist(px[size_t(i)], py[size_t(i)], x1_, y1_);
            if (dist < best) {
                best = dist;
                fixed = i;
            }
        }
        // With no other main pipe or part at the fixed end there is nothing to join, so the far
        // run stays where it is.
        if (fixed < 0 || mainPipesMeetingAt(pw, px[size_t(fixed)], py[size_t(fixed)], name) == 0)
            return;
        bool built = false;
        for (int i = 0; i < int(px.size()); ++i) {
            if (i == fixed || i == skipped || mainPipesMeetingAt(pw, px[size_t(i)], py[size_t(i)], name) == 0)
                continue;
            // Collects the run beyond each far end, leaving out the removed group. The flag is
            // false on the first call and true once an earlier end has been collected.
            mdlZshSpecialSet::CollectSpecialElementLists(pw, built, px[size_t(i)], py[size_t(i)], name, 0, 0, 0, 0);
            built = true;
        }
        if (!built)
            return;
        const auto& lists = mdlZshSpecialSet::SpecialLists();
        // The reported count is limited to the size of the list, so the loop cannot run past its
        // end.
        const int listCount = std::min<int>(mdlZshSpecialSet::SpecialListCount(), int(lists.size()));
        for (int i = 0; i < int(px.size()); ++i) {
            if (i == fixed || i == skipped)
                continue;
            QStringList names;
            for (int l = 0; l < listCount; ++l) {
                const auto& set = lists[size_t(l)];
                // A list belongs to this end when its start matches within 0.01 in x and in y: for
                // an end at 10, a start at 10.005 matches and one at 10.02 does not.
                if (std::abs(set.StartX - px[size_t(i)]) > 0.01 || std::abs(set.StartY - py[size_t(i)]) > 0.01)
                    continue;
                for (const QString& g : set.Names)
                    if (g != name && !names.contains(g))
                        names << g;
            }
            std::vector<int> elms;
            for (const QString& g : names) {
                const PwElements m = doc.ElementsOfGroup(g);
                // Type 16 elements are left out of the move, as are deleted ones; only the figures
                // are shifted.
                for (int k = 0; k < m.Count(); ++k)
                    if (m.Item(k).Type() != 16 && !doc.IsDeleted(m.Item(k).ElmNo()))
                        elms.push_back(m.Item(k).ElmNo());
            }
            if (elms.empty())
                continue;
            // The shift runs from the far end to the fixed end at scale 1. The part records are
            // updated only if the move succeeded.
            if (mdlZsh::MoveElementsAndRenumber(int(elms.size()), elms, px[size_t(i)], py[size_t(i)], 1.0, &doc, 0,
                                                true, px[size_t(fixed)], py[size_t(fixed)], false))
                // The moved parts' records follow their figures.
                mdlEditSpecialElm::UpdateMovedPartRecord(int(elms.size()), elms, pw);
        }
    } catch (...) {
    }
}

// Despite its name, deletes what is not selected, limited by the strip's filter. The selection is
// the set to spare, and an empty one returns false instead of clearing the drawing.
bool clsCmdEditDelete::DeleteSelected()
{
    ::Plotweaver* pw = control();
    if (!pw)
        return false;
    PwDocument& doc = pw->Doc();
    const std::vector<int> sel = selected(doc);
    if (sel.empty())
        return false;
    QStringList groups;
    std::vector<int> plain;
    for (int no : sel) {
        const PwElement e = doc.ElementByNo(no);
        if (specialMember(doc, e)) {
            if (!groups.contains(e.GetGroupData()))
                groups << e.GetGroupData();
        } else if (!doc.IsDeleted(no)) {
            plain.push_back(no);
        }
    }
    // In main-pipe mode the radio button's stored index decides instead. filter() returns
    // MainPipes only when the strip exists, so bar_ is valid here.
    const short f = filter() == mdlEditSelect::MainPipes ? bar_->gnValue : filter();
    if (f != mdlEditSelect::Fixtures) {
        doc.ClearElementMask();
        // Floor references and the system layer are never the user's figures to delete.
        std::vector<int> layers{0, 21, 22, 26};
        for (int l = 28; l <= 255; ++l)
            layers.push_back(l);
        doc.SetElementMask(2, int(layers.size()), layers);
        // The type mask narrows the sweep to the chosen filter; other filters, All among them, set
        // no type mask.
        if (f == mdlEditSelect::Parts)
            doc.SetElementMask(1, 1, {12});
        else if (f == mdlEditSelect::Texts)
            doc.SetElementMask(1, 3, {11, 10, 9});
        else if (f == mdlEditSelect::Figures)
            doc.SetElementMask(1, 13, {1, 2, 3, 4, 5, 6, 7, 8, 14, 15, 16, 17, 18});
        doc.ClearSelect();
        const PwElements all = doc.AllElements();
        std::vector<int> doomed;
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            const int no = e.ElmNo();
            if (!doc.PassesMask(no) || e.Type() == 16 || doc.IsDeleted(no))
                continue;
            // The text of a part goes or stays with its group, which is handled further down, so
            // it is not deleted on its own.
            if (e.Type() == 11 && !e.GetGroupData().isEmpty() && mdlZsh::IsPartText(no, &doc))
                continue;
            // Spares the plain figures that were selected.
            if (std::find(plain.begin(), plain.end(), no) != plain.end())
                continue;
            doomed.push_back(no);
        }
        doc.ClearElementMask();
        if (!doomed.empty() && !doc.Delete(int(doomed.size()), doomed))
            return false;
    }
    // Special elements are swept only for the All and Fixtures filters. Their groups are found
    // through the type 16 elements that carry the group name.
    if (f == mdlEditSelect::All || f == mdlEditSelect::Fixtures) {
        doc.ClearElementMask();
        doc.SetElementMask(1, 1, {16});
        const PwElements records = doc.MaskedElements();
        QStringList others;
        for (int i = 0; i < records.Count(); ++i) {
            const QString g = records.Item(i).GetGroupData();
            // Selected groups are spared, and each remaining name is listed once.
            if (!g.isEmpty() && !groups.contains(g) && !others.contains(g))
                others << g;
        }
        doc.ClearElementMask();
        // The pipes left around the removed special elements are repaired as after a delete.
        std::vector<int> members;
        for (const QString& g : others) {
            const PwElements m = doc.ElementsOfGroup(g);
            for (int i = 0; i < m.Count(); ++i)
                members.push_back(m.Item(i).ElmNo());
        }
        const int kind = mdlWorkFile::GetDrawingType(pw, -1, 0, 0);
        int pointCount = 0;
        std::vector<double> xs, ys, zs;
        std::vector<short> codes;
        // As in DeletePreselected, the repair points have to be collected before dropGroup removes
        // the groups.
        if (kind != 1 && !members.empty())
            mdlZshSpecialSet::CollectSpecialGroups(int(members.size()), members, pointCount, xs, ys, zs, codes, pw);
        for (const QString& g : others)
            dropGroup(pw, g);
        if (kind != 1 && pointCount > 0) {
            const size_t n = size_t(std::clamp(pointCount, 0, int(std::min(xs.size(), ys.size()))));
            xs.resize(n);
            ys.resize(n);
            mdlEditRepair::RepairAt(pw, xs, ys, zs, codes);
        }
        mdlEditSpecialElm::CheckDrawingGroups(kTitle);
    }
    doc.ClearSelect();
    return true;
}

// Closes a round. With bEnd true the strip and the special selection go too; with false the
// prompts and input mode are set up again for the next first pick.
void clsCmdEditDelete::EndCommand(bool bEnd)
{
    ::Plotweaver* pw = control();
    if (resetHook())
        resetHook()();
    step_ = 0;
    if (pw && !pending_.empty()) {
        // Numbers deleted in the meantime are filtered out, so Delete gets only live elements and
        // is not called with an empty list.
        std::vector<int> live;
        for (int no : pending_)
            if (!pw->Doc().IsDeleted(no))
                live.push_back(no);
        if (!live.empty())
            pw->Doc().Delete(int(live.size()), live);
    }
    pending_.clear();
    picks_.clear();
    if (bar_ && bar_->chkMainPipePick)
        bar_->chkMainPipePick->setEnabled(true);
    if (bEnd) {
        if (pw)
            mdlZsh2::SetGridSuspend(1, pw);
        if (bar_) {
            mdlDialogHost::ReleaseDockedDialog();
            delete bar_.data();
        }
        // Cleared so that the destructor does not release the docked dialog again.
        bar_ = nullptr;
        mdlZshSpecialSet::ClearSpecialSelection();
    } else {
        // A new command section is begun in the document before the next round makes any changes.
        if (pw)
            pw->Doc().BeginCmd();
        mdlManageCommand::SetGuidance(kFirst);
        if (mdlSystemSettings::Values().SelectPoly != 0)
            mdlZshPointRow::ResetPointRowSelection(true);
        if (ICommandHost* h = mdlManageCommand::CommandHost())
            h->SetInputKeyMode(true);
    }
    // Redrawn last, so the screen shows the drawing after the pending elements are gone.
    if (pw)
        pw->ReDraw();
}
