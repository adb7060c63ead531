/*
 * Gathers a water meter and an outer-wall outline by clicks, then has the water piping laid from
 * them. EventAction runs the steps by step_: 0 takes the meter into meterGroups_, 1 and 2 take
 * walls by a click or a window, and 3 adds or drops walls until a confirm. The walls have no
 * member of their own: they travel as the document's selection, which has to stand until
 * RunWaterAutoPiping has built the outline. Failures come back as a false result or an exception,
 * and EventAction turns both into one message. EndCommand then either leaves the command or puts
 * it back to step 0.
 */
#include "clsCmdWPipeMakeAuto.h"

#include "frmWPipeMakeAute.h"
#include "mdlOuterWallChain.h"
#include "PipingCommon.h"

#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshPointRow.h"
#include "data/mdlZshSelect.h"
#include "settings/mdlSystemSettings.h"
#include "special/mdlSelmPart.h"
#include "special/mdlWaterAutoRoute.h"
#include "sys/MessageService.h"

#include <QApplication>

using pipingcmd::control;

namespace {

const QString kTitle = QStringLiteral("給水自動配管");
const QString kStep0 = QStringLiteral("メーターを指定してください");
const QString kStep1 = QStringLiteral("外壁の線または領域1点目を指定してください");
const QString kStep2 = QStringLiteral("変更領域の2点目(対角点)を指定してください");
const QString kStep3 = QStringLiteral("追加または解除する図形を指定してください(右ｸﾘｯｸ:確定)");
const QString kFailed = QStringLiteral("給水自動配管に失敗しました。");
const QString kFailedCaption = QStringLiteral("給水自動配管 不正");

// Both settings are read afresh at each call, so a change made while the command runs counts from
// the next event on.
bool addMode() { return mdlSystemSettings::Values().AddSel == 1; }
bool pointRowMode() { return mdlSystemSettings::Values().SelectPoly != 0; }

bool isMeterName(const QString& name)
{
    // The KC form turns half-width katakana into full-width, so a part named "ﾒｰﾀｰ" is matched by
    // "メーター" too.
    const QString n = name.normalized(QString::NormalizationForm_KC);
    return n.contains(QStringLiteral("メーター")) || n.contains(QStringLiteral("量水器"));
}

// Shared by the click and by the chain search, so a wall that can be picked can also be reached
// from its neighbour.
bool isWallType(int type) { return type == 2 || type == 4 || type == 5; }

}  // namespace

clsCmdWPipeMakeAuto::clsCmdWPipeMakeAuto()
{
    mdlManageCommand::SetCommandName(kTitle);
    mdlManageCommand::SetGuidance(kStep0);
    // The -1 is answered by the 1 in EndCommand(true); a restart leaves the suspension as it is.
    mdlZsh2::SetGridSuspend(-1, control());
}

bool clsCmdWPipeMakeAuto::Execute(FrmDraw*) { return false; }

// Collects the groups of the meters at the point and leaves their elements selected. True only
// says that the pick worked: with no meter among the hits the list and the selection are empty, so
// the caller tests the selection as well.
bool clsCmdWPipeMakeAuto::PickMeterGroups(double x, double y)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return false;
    PwDocument& d = pw->Doc();
    const bool lock = pw->DrawLock();
    pw->DrawLock(true);
    d.ClearElementMask();
    meterGroups_.clear();
    d.ClearSelect();
    int count = 0;
    PwElements found;
    // The same corner given twice makes this a pick at a point; SelectWallElementsAt passes two
    // different corners for a window.
    if (!mdlZshSelect::SelectAtPoint({x, x}, {y, y}, count, found, pw)) {
        pw->DrawLock(lock);
        return false;
    }
    for (int i = 0; i < found.Count(); ++i) {
        const PwElement e = found.Item(i);
        int colour = 0, lineType = 0, width = 0, layer = -1;
        double value = 0;
        e.GetAttr(colour, lineType, width, value, layer);
        // Layers 11 to 20 pass, both ends included; 10 and 21 do not.
        if (layer < 11 || layer > 20)
            continue;
        const QString group = e.GetGroupData();
        // Loose elements cannot be a meter here, and a group hit through several of its elements
        // is listed once.
        if (group.isEmpty() || meterGroups_.contains(group))
            continue;
        int kind = 0;
        const PwElement rec = d.GroupRecordElement(group);
        // A group whose record is absent or unreadable gets kind 0, which passes the tests below,
        // so it is kept as a meter.
        if (!rec.IsValid() || !mdlZsh::GetElementKind(rec.ElmNo(), kind, &d))
            kind = 0;
        if (kind == 200 || kind == 201) {
            short code = 0;
            mdlSelmPart::PartRecord p;
            // The name is tested only when the part record can be read. A joint part is dropped
            // whatever its name; a part with an unreadable record stays in.
            if (mdlSelmPart::ReadPartGroup(group, code, p, pw) && (p.JointPartMark == 1 || !isMeterName(p.PartName)))
                continue;
        } else if (kind == 211) {
            continue;
        }
        meterGroups_ << group;
    }
    pw->DrawLock(lock);
    d.ClearSelect();
    for (const QString& g : meterGroups_) {
        const PwElements m = d.ElementsOfGroup(g);
        for (int i = 0; i < m.Count(); ++i)
            d.AddSelect(m.Item(i).ElmNo());
    }
    pw->ReDraw();
    return true;
}

// Selects the wall elements in the window and lists the new ones in candidates_. With toggle, what
// was selected and is hit again drops out and the rest stays. With 5 and 7 selected and a click
// that hits 7 and 9, the selection ends as 9 and 5, and candidates_ holds 9 alone.
bool clsCmdWPipeMakeAuto::SelectWallElementsAt(double x1, double y1, double x2, double y2, bool toggle)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return false;
    PwDocument& d = pw->Doc();
    d.ClearElementMask();
    // Has to be copied before ClearSelect, or there would be nothing left to toggle against.
    const std::vector<int> before = toggle ? d.SelectedElements().numbers() : std::vector<int>{};
    d.ClearSelect();
    int count = 0;
    PwElements found;
    if (!mdlZshSelect::SelectAtPoint({x1, x2}, {y1, y2}, count, found, pw))
        return false;
    candidates_.clear();
    std::vector<int> hit;
    for (int i = 0; i < found.Count(); ++i) {
        const PwElement e = found.Item(i);
        int colour = 0, lineType = 0, width = 0, layer = -1;
        double value = 0;
        e.GetAttr(colour, lineType, width, value, layer);
        if (!mdlZsh2::IsFreeLayer(layer, true) || !isWallType(e.Type()))
            continue;
        // Noted before the toggle test, so that the last loop does not put an element back that
        // this click has just dropped.
        hit.push_back(e.ElmNo());
        if (toggle && std::find(before.begin(), before.end(), e.ElmNo()) != before.end())
            continue;
        // These layers come after the toggle test: an element on them can be dropped from the
        // selection but not newly added by this pick.
        if (layer == 23 || layer == 24 || layer == 25)
            continue;
        d.AddSelect(e.ElmNo());
        candidates_.push_back(e.ElmNo());
    }
    for (int n : before)
        if (std::find(hit.begin(), hit.end(), n) == hit.end())
            d.AddSelect(n);
    d.ClearElementMask();
    return true;
}

// Selects the wall and all that hangs together with it. The list is also the work queue: if 4
// touches 6, and 6 touches 4 and 9, it grows from {4} to {4, 6} to {4, 6, 9}. A number enters
// once, so rings of walls end too. A number of 0 or less leaves the selection as it was.
void clsCmdWPipeMakeAuto::ExpandWallChain(int elmNo)
{
    ::Plotweaver* pw = control();
    if (!pw || elmNo <= 0)
        return;
    PwDocument& d = pw->Doc();
    std::vector<int> list{elmNo};
    // An index is used because push_back inside the loop can move the vector's storage and would
    // break an iterator.
    for (size_t i = 0; i < list.size(); ++i) {
        // Cleared for each wall, so the selection read below holds only what this one touches.
        d.ClearSelect();
        d.CrossedSelect(false, list[i]);
        const PwElements s = d.SelectedElements();
        for (int k = 0; k < s.Count(); ++k) {
            const PwElement e = s.Item(k);
            // Grouped elements are left out, so the chain does not run on into parts or pipes that
            // touch a wall.
            if (isWallType(e.Type()) && e.GetGroupData().isEmpty() &&
                std::find(list.begin(), list.end(), e.ElmNo()) == list.end())
                list.push_back(e.ElmNo());
        }
    }
    d.ClearSelect();
    for (int n : list)
        d.AddSelect(n);
}

// Builds the outline, shows the options and lays the piping. False means a failure; closing the
// dialog without OK lays nothing and still answers true.
bool clsCmdWPipeMakeAuto::RunWaterAutoPiping()
{
    ::Plotweaver* pw = control();
    if (!pw)
        return false;
    PwDocument& d = pw->Doc();
    bool ok = true;
    try {
        int n = 0;
        std::vector<double> xs, ys;
        std::vector<int> arcs;
        // An outline that cannot be built is no failure yet: the dialog opens with 0 points and
        // empty lists, cleared of any partial result.
        if (!mdlOuterWallChain::BuildOuterWallChain(pw, n, xs, ys, arcs))
            n = 0, xs.clear(), ys.clear(), arcs.clear();
        // Only now may the selection go: the outline above was built while the picked walls were
        // still selected.
        d.ClearSelect();
        pw->ReDraw();
        // The first group alone is used even if the click found several; value(0) gives an empty
        // text for an empty list.
        const QString meter = meterGroups_.value(0);
        frmWPipeMakeAute dlg(QApplication::activeWindow());
        dlg.SetWPipeAutoInf(meter, n, xs, ys, arcs);
        psys::runModal(&dlg);
        if (dlg.gnRet == 1) {
            psys::HourglassCursor busy;
            mdlSelmPipeWater::WaterAutoPipingSettings s;
            mdlSelmPipeWater::ReadWaterAutoPipingSettings(s);
            // The whole piping is one undo step; a run that breaks off takes back what it laid.
            // The engine's False for no meter or no outline is no failure: nothing was to be laid.
            ok = LayAsOneUndoStep(pw, [&] {
                return mdlWaterAutoRoute::AutoRouteWaterPipes(pw, s, meter, n, xs, ys, arcs) || meter.isEmpty() ||
                       n <= 2;
            });
            pw->ReDraw();
        }
    } catch (...) {
        ok = false;
    }
    return ok;
}

bool clsCmdWPipeMakeAuto::LayAsOneUndoStep(::Plotweaver* control, const std::function<bool()>& lay)
{
    if (!control)
        return false;
    PwDocument& d = control->Doc();
    // Opens a step of its own, so the Undo below reaches back no further than what lay has done.
    d.BeginCmd();
    // New elements take fresh numbers and deleted ones leave the live list: either shows a change.
    const auto signature = [&d] {
        // The count alone would miss an exchange. With 50 elements ending in number 120, one
        // deleted and one added gives 50 and 121, which differs from 50 and 120.
        const PwElements all = d.AllElements();
        return std::pair{all.Count(), all.Count() > 0 ? all.Item(all.Count() - 1).ElmNo() : 0};
    };
    const auto before = signature();
    bool ok = false;
    try {
        ok = lay();
    } catch (...) {
        ok = false;
    }
    if (!ok && signature() != before)
        d.Undo();
    // Closes the step after success and after failure alike, so later work does not join it.
    d.BeginCmd();
    return ok;
}

void clsCmdWPipeMakeAuto::showMeters(int colour)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return;
    for (const QString& g : meterGroups_) {
        const PwElements m = pw->Doc().ElementsOfGroup(g);
        for (int i = 0; i < m.Count(); ++i)
            pw->DispElement(m.Item(i).ElmNo(), colour, -1, -1);
    }
}

void clsCmdWPipeMakeAuto::EndCommand(bool bEnd)
{
    ::Plotweaver* pw = control();
    if (pw) {
        pw->ResetDrag();
        pw->ResetRubber();
        pw->Doc().ClearSelect();
    }
    step_ = 0;
    candidates_.clear();
    // Must come before the list is cleared, since it is the list that says which meters to redraw
    // without the highlight.
    showMeters(-1);
    meterGroups_.clear();
    if (bEnd) {
        mdlZsh2::SetGridSuspend(1, pw);
    } else {
        if (pw)
            pw->Doc().BeginCmd();
        mdlManageCommand::SetGuidance(kStep0);
        pipingcmd::keyInput(true);
    }
    pipingcmd::redraw();
}

// With the add mode on, the walls can still be changed in step 3; otherwise the run starts at once
// and the caller is told to restart afterwards.
void clsCmdWPipeMakeAuto::afterWallPick(bool& restart, bool& result)
{
    if (addMode()) {
        mdlManageCommand::SetGuidance(kStep3);
        step_ = 3;
    } else {
        result = RunWaterAutoPiping();
        restart = true;
    }
}

// Answers true only when the command is over. A confirm click in steps 0 to 2 does nothing, except
// in step 1 with point rows, where it closes the row.
bool clsCmdWPipeMakeAuto::EventAction(FrmDraw*, short nEvtID, const QString& cString, double, short nButton,
                                      double& dX, double& dY)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return nEvtID == EvtEnd;
    PwDocument& d = pw->Doc();
    bool result = true, restart = false, ended = false;
    const bool pick = pipingcmd::isPick(nButton), ok = pipingcmd::isConfirm(nButton);
    auto selected = [&] { return d.SelectedElements().Count() > 0; };
    // A confirm click in step 3: the run, or a beep with nothing selected.
    auto confirm = [&] {
        if (!selected()) {
            psys::Beep();
            return;
        }
        result = RunWaterAutoPiping();
        restart = true;
    };
    try {
        if (nEvtID == EvtButtonDown) {
            // In point-row mode a pick only adds to the row. The confirm goes on when the row is
            // accepted and has left something selected.
            if (step_ == 1 && pointRowMode() && (pick || ok)) {
                short code = -1;
                if (pick) {
                    mdlZshPointRow::PickPointRow(0, dX, dY, code, pw);
                } else if (mdlZshPointRow::PickPointRow(-1, dX, dY, code, pw) && selected()) {
                    step_ = 3;
                    if (addMode())
                        mdlManageCommand::SetGuidance(kStep3);
                    else
                        confirm();
                }
            } else if (ok && step_ <= 2) {
            } else if (step_ == 0) {
                if (!PickMeterGroups(dX, dY))
                    d.ClearSelect();
                if (selected()) {
                    // The selection was only the sign that a meter was found. It is cleared so
                    // that in step 1 a selection can mean walls and nothing else.
                    d.ClearSelect();
                    showMeters(28);
                    pw->ResetRubber();
                    mdlManageCommand::SetGuidance(kStep1);
                    step_ = 1;
                }
            } else if (step_ == 1) {
                // Kept before the pick, because a click that hits no wall becomes the first corner
                // of the window in step 2.
                corner1_[0] = dX, corner1_[1] = dY;
                if (!SelectWallElementsAt(dX, dY, dX, dY, false))
                    d.ClearSelect();
                if (selected()) {
                    short cycling = 1;
                    const int best = mdlZshSelect::SelectCandidate(0, dX, dY, int(candidates_.size()), candidates_,
                                                                   cycling, pw);
                    // With two or more candidates the step stays open here; the CandidateOK event
                    // takes the choice up later.
                    if (mdlZshSelect::CandidateCount() >= 2)
                        return false;
                    // Takes the candidate chosen, else the first in the list, else 0, which
                    // ExpandWallChain ignores.
                    ExpandWallChain(best > 0 ? best : candidates_.empty() ? 0 : candidates_.front());
                }
                if (selected()) {
                    afterWallPick(restart, result);
                } else {
                    pw->ResetRubber();
                    pw->SetFixedPoint(1, dX, dY);
                    pw->SetRubber(7);
                    mdlManageCommand::SetGuidance(kStep2);
                    step_ = 2;
                }
            } else if (step_ == 2) {
                // A second corner nearer than 0.25 to the first is refused and step 2 goes on
                // waiting.
                if (d.Get2PDist(corner1_[0], corner1_[1], dX, dY) < 0.25) {
                    psys::Beep();
                } else {
                    // A window takes just the walls it selects; unlike a click, it is not extended
                    // along the chain.
                    if (!SelectWallElementsAt(corner1_[0], corner1_[1], dX, dY, false))
                        d.ClearSelect();
                    pw->ResetRubber();
                    if (!selected()) {
                        mdlManageCommand::SetGuidance(kStep1);
                        step_ = 1;
                    } else {
                        afterWallPick(restart, result);
                    }
                }
            } else if (step_ == 3) {
                if (ok) {
                    confirm();
                } else {
                    if (!SelectWallElementsAt(dX, dY, dX, dY, true))
                        d.ClearSelect();
                    if (!candidates_.empty()) {
                        short cycling = 1;
                        mdlZshSelect::SelectCandidate(-1, dX, dY, int(candidates_.size()), candidates_, cycling, pw);
                    }
                }
            } else {
                psys::Beep();
                restart = true;
            }
        } else if (nEvtID == EvtText) {
            // Tested before the plain restart below: while a row is being picked, the same keyword
            // takes back one point and not the whole command.
            if (cString == CommandKeyword::Restart && step_ == 1 && pointRowMode()) {
                mdlZshPointRow::PointListBackStep(pw);
            } else if (cString == CommandKeyword::SelectModeChanged) {
                // In step 3 the change of mode is ignored, so the walls gathered so far are not
                // lost.
                restart = step_ <= 2;
            } else if (cString == CommandKeyword::Restart) {
                restart = true;
            } else if (cString == QStringLiteral("\r") && step_ == 3 && selected()) {
                result = RunWaterAutoPiping();
                restart = true;
            }
        } else if (nEvtID == EvtValue && cString == CommandKeyword::CandidateOK) {
            if (addMode()) {
                mdlManageCommand::SetGuidance(kStep3);
                step_ = 3;
            } else {
                step_ = 3;
                // Without the add mode the chosen candidate is extended to its chain and run at
                // once; with it, the candidate stands alone until more walls are added.
                if (selected())
                    ExpandWallChain(d.SelectedElements().Item(0).ElmNo());
                confirm();
            }
        } else if (nEvtID == EvtEnd) {
            ended = true;
        }
    } catch (...) {
        result = false;
        restart = true;
    }
    // Shown before EndCommand, so the meters are still highlighted while the message is open.
    if (!result)
        psys::MessageBox(kFailed, kFailedCaption, psys::MB_ICONWARNING);
    if (ended)
        EndCommand(true);
    else if (restart)
        EndCommand(false);
    return ended;
}
