/*
 * Lifts texts and parts out of an area, mends the figures that were cut around them, and moves or
 * deletes the lifted set. Dispatch runs on step_: 0 and 1 gather the area, formSet turns the
 * selection into set_, step 3 takes the base point and step 4 the target. Each member keeps its
 * old boxes and, where the copy succeeds, an invisible copy, so the old place can still be mended
 * after the original has moved. The strip built in Execute is read at the moment of use for scale,
 * deletion and pop-in. EndCommand clears the set both when the command ends and when it starts
 * again.
 */
#include "clsCmdEditPopOut.h"

#include "bars/StripCombo.h"
#include "bars/frmEditTrim.h"
#include "core/EditDefaultRecords.h"
#include "core/mdlManageCommand.h"
#include "data/mdlEditCommonElm.h"
#include "draw/mdlDrawCommands.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshPointRow.h"
#include "data/mdlZshRubber.h"
#include "data/mdlZshSelect.h"
#include "envdialogs/mdlDialogHost.h"
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwDocument.h"
#include "settings/mdlSystemSettings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {
const QString kFirst = QStringLiteral("ポップアウト領域1点目を指定してください");
const QString kBase = QStringLiteral("移動元の点を指定してください。");
short selectPoly() { return short(mdlSystemSettings::Values().SelectPoly); }
}  // namespace

clsCmdEditPopOut::clsCmdEditPopOut() : clsCmdDraw(QStringLiteral("領域ポップアウト"), kFirst, true)
{
    if (selectPoly() != 0)
        mdlZshPointRow::ResetPointRowSelection(true);
    mdlZsh2::SetGridSuspend(-1, control());
}

clsCmdEditPopOut::~clsCmdEditPopOut()
{
    // bar_ is a QPointer, so it is null here if the strip has already been deleted, for example by
    // EndCommand(true). The dock is released before the widget goes.
    if (bar_) {
        mdlDialogHost::ReleaseDockedDialog();
        delete bar_.data();
    }
}

bool clsCmdEditPopOut::Execute(FrmDraw*)
{
    bar_ = new frmEditTrim();
    if (bar_->chkNorTrim)
        bar_->chkNorTrim->setVisible(false);
    if (bar_->frmSelect)
        bar_->frmSelect->setVisible(false);
    // Only the first two of the three buttons apply here; index 1 is the one deleting() reads.
    for (int i = 0; i < 3; ++i)
        if (bar_->optMoveDelete[i])
            bar_->optMoveDelete[i]->setVisible(i < 2);
    for (QWidget* shown : {static_cast<QWidget*>(bar_->chkPopin), static_cast<QWidget*>(bar_->lblScale),
                           static_cast<QWidget*>(bar_->imnScale)})
        if (shown)
            shown->setVisible(true);
    fillBar();
    mdlDialogHost::DockDialog(bar_, 0);
    return false;
}

// The pop-out defaults of the general settings; the strip's own "__subDlgUP__" came before it
// was ours.
void clsCmdEditPopOut::fillBar()
{
    // A stored scale of 0 or less is shown as 1, and a PopOutMode other than 1 selects the first
    // button, the move.
    const auto& g = mdlCommandDefaults::GeneralDefaults();
    if (bar_->imnScale)
        bar_->imnScale->setEditText(QString::number(g.PopOutScale > 0 ? g.PopOutScale : 1));
    if (bar_->chkPopin)
        bar_->chkPopin->setChecked(g.PopOutPopIn != 0);
    if (QRadioButton* b = bar_->optMoveDelete[g.PopOutMode == 1 ? 1 : 0])
        b->setChecked(true);
}

bool clsCmdEditPopOut::deleting() const
{
    return bar_ && bar_->optMoveDelete[1] && bar_->optMoveDelete[1]->isChecked();
}

double clsCmdEditPopOut::magnification() const
{
    // Text that is no number, and numbers of 0 or less, count as 1: "0.5" gives 0.5, while "abc"
    // and "-2" give 1. Without a strip ok stays false, which also gives 1.
    bool ok = false;
    const double v = bar_ && bar_->imnScale ? bar_->imnScale->currentText().toDouble(&ok) : 1;
    return ok && v > 0 ? v : 1;
}

std::vector<clsCmdEditPopOut::Box> clsCmdEditPopOut::boxesOf(PwDocument& d, int elm)
{
    // Types 10 and 12 give one box, type 11 one box for each component of type 10, so a text of
    // three such lines gives three boxes. Other types, and elements without an area, give an empty
    // list.
    std::vector<Box> out;
    const PwElement e = d.ElementByNo(elm);
    Box b{};
    if (e.Type() == 10 || e.Type() == 12) {
        if (e.GetArea(b.x1, b.y1, b.x2, b.y2))
            out.push_back(b);
    } else if (e.Type() == 11) {
        const PwElements comps = e.CompElements();
        for (int i = 0; i < comps.Count(); ++i)
            if (comps.Item(i).Type() == 10 && comps.Item(i).GetArea(b.x1, b.y1, b.x2, b.y2))
                out.push_back(b);
    }
    return out;
}

void clsCmdEditPopOut::formSet(Flags& f)
{
    ::Plotweaver* pw = control();
    PwDocument& d = pw->Doc();
    const std::vector<int> picked = d.SelectedElements().numbers();
    d.ClearSelect();
    const CommandLevel* lv = mdlManageCommand::CurrentLevel();
    // On the level titled "建具" only type 12 is taken; on other levels types 10 and 11 are taken as
    // well.
    const bool fittings = lv && lv->Title == QStringLiteral("建具");
    set_.clear();
    for (int no : picked) {
        const int t = d.ElementByNo(no).Type();
        if (!(t == 12 || ((t == 10 || t == 11) && !fittings)))
            continue;
        Member m;
        m.elm = no;
        m.boxes = boxesOf(d, no);
        set_.push_back(m);
    }
    for (Member& m : set_) {
        // The copy is made in place: no shift, no turn, scale 1. If it fails, hidden stays 0 and
        // later steps use the number of the original instead.
        if (d.EditCopy(1, {m.elm}, 0, 0, 0, 1.0, false, 0, 0)) {
            Vi group, made;
            // The first call, with 0, only asks for the count; the second uses that count to fetch
            // the numbers.
            int n = d.GetUpdatedElmNo(0, group, made);
            n = d.GetUpdatedElmNo(n, group, made);
            if (n > 0 && !made.empty()) {
                m.hidden = made.front();
                for (int i = 0; i < n && size_t(i) < made.size(); ++i)
                    d.ElementByNo(made[size_t(i)]).Visible(false);
            }
        }
        d.AddSelect(m.elm);
    }
    pw->ReDraw();
    if (set_.empty()) {
        beep();
        f.Restart = true;
        return;
    }
    // Deleting needs no base or target point, so the command finishes here without reaching step
    // 3.
    if (deleting()) {
        deleteSet(true);
        f.Restart = true;
        return;
    }
    pw->ResetRubber();
    guidance(kBase);
    mdlZsh2::SetGridSuspend(1, pw);
    step_ = 3;
}

void clsCmdEditPopOut::deleteSet(bool withHidden)
{
    ::Plotweaver* pw = control();
    PwDocument& d = pw->Doc();
    for (const Member& m : set_) {
        if (d.IsDeleted(m.elm))
            continue;
        // The mending has to come before the delete: the boxes are read from the living element,
        // and without a hidden copy its number is also the one handed to RejoinCutFigures.
        for (const Box& b : boxesOf(d, m.elm))
            RejoinCutFigures(pw, b.x1, b.y1, b.x2, b.y2, withHidden && m.hidden > 0 ? m.hidden : m.elm);
        d.Delete(1, {m.elm});
    }
    pw->ReDraw();
}

void clsCmdEditPopOut::ghost()
{
    ::Plotweaver* pw = control();
    Vi list;
    for (const Member& m : set_)
        list.push_back(m.elm);
    // The drag figure is rebuilt from the current angle, mirror and scale, so this must be called
    // again after a change to one of them.
    pw->ResetDrag();
    pw->SetDrag(int(list.size()), list, baseX_, baseY_, angle_, magnification(), mirror_);
}

void clsCmdEditPopOut::Dispatch(Flags& f, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                double& dY)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return;
    PwDocument& d = pw->Doc();
    if (nEvtID == EvtText) {
        // A change in the strip can alter the scale, and only step 4 has a drag figure that must
        // show it.
        if (cString == QLatin1String("__subDlgUP__")) {
            if (step_ == 4)
                ghost();
            redraw();
            return;
        }
        if (step_ == 0 && selectPoly() != 0 && cString == CommandKeyword::Restart) {
            mdlZshPointRow::PointListBackStep(pw);
        } else if (cString == CommandKeyword::Restart && (step_ == 1 || step_ == 3)) {
            f.Restart = true;
        } else if (cString == CommandKeyword::Restart && step_ == 4) {
            // From step 4 Restart goes back just one step: the set is kept and a new base point is
            // asked for, with turn and mirror cleared. From steps 1 and 3 it restarts the whole
            // command.
            pw->ResetDrag();
            setAngleMode(false);
            mdlManageCommand::ClearInputPoints();
            pw->ResetRubber();
            angle_ = 0;
            mirror_ = false;
            guidance(kBase);
            step_ = 3;
        } else if (cString == CommandKeyword::SelectModeChanged && step_ <= 1) {
            f.Restart = true;
        } else if (isEnter(nEvtID, cString) && step_ == 4) {
            // Enter while dragging deletes the set instead of placing it, whichever button the
            // strip shows.
            pw->ResetDrag();
            deleteSet(false);
            f.Restart = true;
        } else if (step_ == 4 && cString == QLatin1String("_key_code_rot")) {
            angle_ += mdlSystemSettings::Values().DragStepAngle;
            ghost();
        } else if (step_ == 4 && cString == QLatin1String("_key_code_rev")) {
            mirror_ = !mirror_;
            ghost();
        } else if (step_ == 4 && cString == QLatin1String("_key_code_lrrev")) {
            // A mirror followed by a half turn equals a mirror about the other axis, so one flag
            // and one angle cover both directions. From an unmirrored 0 degrees this gives
            // mirrored at 180.
            mirror_ = !mirror_;
            angle_ += 180;
            ghost();
        }
        redraw();
        return;
    }
    if (nEvtID != EvtButtonDown)
        return;
    const bool confirm = isConfirm(nButton);
    if (step_ == 0 && selectPoly() != 0) {
        short code = 344;
        if (confirm) {
            // Both conditions matter: a row that closes around nothing leaves the command in step
            // 0.
            if (mdlZshPointRow::PickPointRow(-1, dX, dY, code, pw) && d.SelectedElements().Count() > 0) {
                step_ = 1;
                formSet(f);
            }
        } else if (isPick(nButton)) {
            mdlZshPointRow::PickPointRow(0, dX, dY, code, pw);
        }
        return;
    }
    switch (step_) {
    case 0:
        if (confirm)
            return;
        x1_ = dX;
        y1_ = dY;
        d.ClearSelect();
        pw->ResetRubber();
        pw->SetFixedPoint(1, dX, dY);
        pw->SetRubber(7);
        guidance(QStringLiteral("ポップアウト領域2点目(対角点)を指定してください"));
        step_ = 1;
        return;
    case 1: {
        if (confirm)
            return;
        if (d.Get2PDist(x1_, y1_, dX, dY) < kClickSize) {
            beep();
            return;
        }
        pw->ResetRubber();
        d.ClearElementMask();
        d.ClearSelect();
        const int mode = d.SelectMode();
        d.SelectMode(0);
        mdlZshSelect::SelectInWindowFiltered(0, x1_, y1_, dX, dY);
        d.SelectMode(mode);
        if (d.SelectedElements().Count() == 0) {
            f.Restart = true;
            return;
        }
        formSet(f);
        return;
    }
    case 3:
        if (confirm || !takePoint(nButton, dX, dY))
            return;
        baseX_ = dX;
        baseY_ = dY;
        angle_ = 0;
        mirror_ = false;
        ghost();
        mdlZshRubber::SetRubberBand(pw, 1, dX, dY, 1);
        guidance(QStringLiteral("移動先の点を指定してください。"));
        step_ = 4;
        return;
    case 4: {
        // Confirm in step 4 places nothing; the originals stay where they are and only the scale
        // text goes into the combo's history.
        if (confirm) {
            pw->ResetDrag();
            if (bar_ && bar_->imnScale)
                mdlDrawCommands::AddComboHistory(bar_->imnScale);
            f.Restart = true;
            return;
        }
        if (!takePoint(nButton, dX, dY))
            return;
        pw->ResetRubber();
        pw->ResetDrag();
        Vi list;
        for (const Member& m : set_)
            list.push_back(m.elm);
        // A failed move leaves before any mending, so the figures at the old place remain cut.
        if (!d.EditMove(int(list.size()), list, baseX_, baseY_, angle_, magnification(), mirror_, dX, dY)) {
            f.Result = false;
            f.Restart = true;
            return;
        }
        Vi group, made;
        int n = d.GetUpdatedElmNo(0, group, made);
        n = d.GetUpdatedElmNo(n, group, made);
        // Trimmed to the reported count, so that surplus entries are not taken for moved elements:
        // a count of 2 with five entries keeps two, a negative count keeps none.
        made.resize(size_t(std::max(0, std::min(n, int(made.size())))));
        moved_ = made;
        // The old places: the figures cut around them are joined again.
        for (const Member& m : set_)
            for (const Box& b : m.boxes)
                RejoinCutFigures(pw, b.x1, b.y1, b.x2, b.y2, m.hidden > 0 ? m.hidden : m.elm);
        // The copies may go only after the loop above, because their numbers were handed to
        // RejoinCutFigures. Setting hidden to 0 marks them as dealt with.
        for (Member& m : set_)
            if (m.hidden > 0 && !d.IsDeleted(m.hidden)) {
                d.Delete(1, {m.hidden});
                m.hidden = 0;
            }
        d.ClearSelect();
        for (int no : moved_)
            d.AddSelect(no);
        // The boxes are read again from the moved elements, since those kept in the members
        // describe the old place.
        if (bar_ && bar_->chkPopin && bar_->chkPopin->isChecked()) {
            for (int no : moved_)
                for (Box b : boxesOf(d, no)) {
                    mdlEditCommonElm::DecomposeHatchesInWindow(b.x1, b.y1, b.x2, b.y2);
                    mdlEditCommonElm::CutElementsAtWindow(moved_, int(moved_.size()), b.x1, b.y1, b.x2, b.y2, no, -1,
                                                          pw);
                }
        }
        f.Restart = true;
        return;
    }
    default:
        return;
    }
}

void clsCmdEditPopOut::EndCommand(bool bEnd)
{
    ::Plotweaver* pw = control();
    try {
        ResetControlState();
    } catch (...) {
    }
    if (pw) {
        PwDocument& d = pw->Doc();
        pw->ResetDrag();
        // Removes the copies that remain when step 4 was left without a move or the set was
        // deleted. It must run before set_ is cleared, as only set_ knows their numbers.
        for (const Member& m : set_)
            if (m.hidden > 0 && !d.IsDeleted(m.hidden))
                d.Delete(1, {m.hidden});
    }
    set_.clear();
    moved_.clear();
    step_ = 0;
    angle_ = 0;
    mirror_ = false;
    if (bEnd) {
        if (bar_) {
            mdlDialogHost::ReleaseDockedDialog();
            delete bar_.data();
        }
        bar_ = nullptr;
        keyInput(false);
        mdlZsh2::SetGridSuspend(1, pw);
    } else {
        if (PwDocument* d = doc())
            d->BeginCmd();
        guidance(kFirst);
        if (selectPoly() != 0)
            mdlZshPointRow::ResetPointRowSelection(true);
        keyInput(true);
        mdlZsh2::SetGridSuspend(-1, pw);
    }
    redraw();
}
