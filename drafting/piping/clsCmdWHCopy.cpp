/*
 * Copies a selection to a new point and replaces the copied parts by their "(湯)" counterparts from
 * the catalogue. EventAction passes events to handle, a state machine on selectStep_: 0 first
 * pick, 1 opposite corner, 2 add or remove, 3 source point, 4 target point. The target click runs
 * CopyOnce, then ConvertCopiedParts, then EndCommand(false), which returns to step 0. The
 * document's selection carries the work from step to step, and copyLevels_ holds the source set
 * first and the copy after it, so EndCommand can refresh hidden pipes for the copy alone.
 */
#include "clsCmdWHCopy.h"

#include "PipingCommon.h"
#include "mdlPipingCommands.h"

#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshPointRow.h"
#include "data/mdlZshRubber.h"
#include "data/mdlZshSelect.h"
#include "data/mdlZshSnap.h"
#include "settings/mdlSystemSettings.h"
#include "settings/mdlToolboxCatalog.h"
#include "special/mdlEditSpecialElm.h"
#include "special/mdlSelmHidePipe.h"
#include "special/mdlSelmPart.h"
#include "sys/MessageService.h"

#include <QCursor>

#include <algorithm>
#include <numeric>

namespace {

const QString kTitle = QStringLiteral("給湯コピー");
const QString kFirst = QStringLiteral("コピー図形またはコピー領域1点目を指定してください");
const QString kCorner = QStringLiteral("コピー領域の2点目(対角点)を指定してください");
const QString kAddRemove = QStringLiteral("追加または解除する図形を指定してください(右ｸﾘｯｸ:確定)");
const QString kSource = QStringLiteral("コピー元の点を指定してください");
const QString kTarget = QStringLiteral("コピー先の点を指定してください(右ｸﾘｯｸ:終了)");
const QString kHot = QStringLiteral("(湯)");

using pipingcmd::control;

// Puts the add-or-remove step between the first selection and the source point.
bool addMode() { return mdlSystemSettings::Values().AddSel == 1; }
// The area is then given as a row of points instead of two corners.
bool pointRowMode() { return mdlSystemSettings::Values().SelectPoly != 0; }

// Both bounds are included, so range(0, 11) yields 12 values. to must not be less than from - 1,
// as the size is cast to unsigned.
std::vector<int> range(int from, int to)
{
    std::vector<int> v(size_t(to - from + 1));
    std::iota(v.begin(), v.end(), from);
    return v;
}

int layerOf(const PwElement& e)
{
    int c = 0, t = 0, w = 0, layer = 0;
    double v = 0;
    e.GetAttr(c, t, w, v, layer);
    return layer;
}

// A snapshot of element numbers, which stays usable after the selection is cleared or rebuilt.
std::vector<int> selectionOf(PwDocument& doc)
{
    std::vector<int> out;
    const PwElements sel = doc.SelectedElements();
    for (int i = 0; i < sel.Count(); ++i)
        out.push_back(sel.Item(i).ElmNo());
    return out;
}

// Kinds that ConvertCopiedParts deletes from the copy instead of converting.
bool isRiser(int kind) { return kind == 220 || kind == 221 || kind == 440 || kind == 441; }

}  // namespace

clsCmdWHCopy::clsCmdWHCopy()
{
    mdlManageCommand::SetCommandName(kTitle);
    mdlManageCommand::SetGuidance(kFirst);
    if (pointRowMode())
        mdlZshPointRow::ResetPointRowSelection(true);
    pipingcmd::keyInput(true);
    mdlZsh2::SetGridSuspend(-1, control());
}

// Elements selected before the command starts take the place of the first pick, so step 0 is
// skipped.
bool clsCmdWHCopy::Execute(FrmDraw*)
{
    ::Plotweaver* pw = control();
    if (pw && pw->Doc().SelectedElements().Count() > 0)
        selected();
    return false;
}

void clsCmdWHCopy::selected()
{
    if (addMode()) {
        mdlManageCommand::SetGuidance(kAddRemove);
        selectStep_ = 2;
    } else {
        toSourceStep();
    }
}

void clsCmdWHCopy::toSourceStep()
{
    mdlManageCommand::SetGuidance(kSource);
    selectStep_ = 3;
    mdlZsh2::SetGridSuspend(1, control());
}

// Issued again after each change of angle, mirror or source, because the drag takes these values
// as arguments. Needs a live control, which EventAction checks before calling handle.
void clsCmdWHCopy::ghost()
{
    ::Plotweaver* pw = control();
    pw->ResetDrag();
    pw->SetDrag(int(dragElements_.size()), dragElements_, sourceX_, sourceY_, copyAngle_, copyScale_, copyMirror_);
}

// Needs two coordinates each in x and y; equal pairs make a point pick. Without toggle the result
// replaces the selection. With toggle, hits already selected drop out and new ones join: {5,8}
// selected and {8,9} hit gives {5,9}, with 9 as the one entry in pickCandidates_.
bool clsCmdWHCopy::SelectForCopy(bool toggle, const std::vector<double>& x, const std::vector<double>& y)
{
    ::Plotweaver* pw = control();
    if (!pw || x.size() < 2 || y.size() < 2)
        return false;
    PwDocument& doc = pw->Doc();
    doc.ClearElementMask();
    const std::vector<int> before = toggle ? selectionOf(doc) : std::vector<int>{};
    doc.ClearSelect();
    // Layers the user draws on with the part layers; pipes (1-10) stay behind. Every element type
    // but placed figures.
    std::vector<int> layers{0};
    for (int l = 11; l <= 20; ++l)
        layers.push_back(l);
    for (int l = 30; l <= 35; ++l)
        layers.push_back(l);
    for (int l = 50; l <= 255; ++l)
        layers.push_back(l);
    // The two ranges leave out type 12.
    std::vector<int> types = range(0, 11);
    for (int t = 13; t <= 18; ++t)
        types.push_back(t);
    doc.SetElementMask(2, int(layers.size()), layers);
    doc.SetElementMask(1, int(types.size()), types);
    int count = 0;
    PwElements found;
    const bool ok = mdlZshSelect::SelectAtPoint({x[0], x[1]}, {y[0], y[1]}, count, found, pw, -1, 0, 1);
    // The masks are lifted straight after the search, whatever its result, so they do not narrow
    // later picks.
    doc.ClearElementMask();
    pickCandidates_.clear();
    if (!ok) {
        // A failed search puts the earlier selection back; without toggle that list is empty.
        for (int no : before)
            doc.AddSelect(no);
        return false;
    }
    std::vector<int> hit;
    for (int i = 0; i < found.Count(); ++i) {
        const PwElement e = found.Item(i);
        const int no = e.ElmNo();
        hit.push_back(no);
        if (std::find(before.begin(), before.end(), no) != before.end())
            continue;
        const int layer = layerOf(e);
        // Tested on top of the layer mask, so a hit on layers 23 to 25 is neither selected nor
        // offered as a candidate.
        if (layer >= 23 && layer <= 25)
            continue;
        doc.AddSelect(no);
        pickCandidates_.push_back(no);
    }
    // Elements the click missed keep their place in the selection.
    for (int no : before)
        if (std::find(hit.begin(), hit.end(), no) == hit.end())
            doc.AddSelect(no);
    return true;
}

// On success the copies become the selection, the drag elements and the last entry of copyLevels_,
// which is the state ConvertCopiedParts works from. It needs both a selection and drag elements,
// and reports false otherwise.
bool clsCmdWHCopy::CopyOnce()
{
    ::Plotweaver* pw = control();
    if (!pw)
        return false;
    PwDocument& doc = pw->Doc();
    struct Redraw {
        ::Plotweaver* pw;
        // Runs on each way out of the function from here on, so refused copies redraw as well.
        ~Redraw() { pw->ReDraw(); }
    } redraw{pw};
    if (doc.SelectedElements().Count() == 0 || dragElements_.empty())
        return false;
    // The highest number in use before the copy, handed to the regrouping as the border between
    // old elements and new.
    int lastBefore = 0;
    const PwElements all = doc.AllElements();
    for (int i = 0; i < all.Count(); ++i)
        lastBefore = std::max(lastBefore, all.Item(i).ElmNo());
    if (!doc.EditCopy(int(dragElements_.size()), dragElements_, sourceX_, sourceY_, copyAngle_, copyScale_,
                      copyMirror_, targetX_, targetY_))
        return false;
    std::vector<int> group, made;
    int n = doc.GetUpdatedElmNo(0, group, made);
    // The count from the first call goes into the second. The list is then cut to the smaller of
    // count and size, so 5 reported with 3 in the list leaves 3.
    n = doc.GetUpdatedElmNo(n, group, made);
    made.resize(size_t(std::max(0, std::min(n, int(made.size())))));
    int regrouped = int(made.size());
    mdlEditSpecialElm::RegroupCopiedSpecialElements(regrouped, made, lastBefore, copyAngle_, copyScale_,
                                                    copyMirror_ ? -1 : 0, pw);
    // Regrouping can change both the count and the list, so the same limit is applied again.
    made.resize(size_t(std::max(0, std::min(regrouped, int(made.size())))));
    dragElements_ = made;
    doc.ClearSelect();
    for (int no : made)
        doc.AddSelect(no);
    copyLevels_.push_back({made, sourceX_, sourceY_});
    return true;
}

// Runs on the selection CopyOnce leaves. Grouped elements on layers 11 to 20 are converted group
// by group; other elements stay as plain copies. A group that cannot be converted is deleted, so
// the copy holds no part under its old name among those that reach that test.
void clsCmdWHCopy::ConvertCopiedParts()
{
    ::Plotweaver* pw = control();
    if (!pw)
        return;
    PwDocument& doc = pw->Doc();
    const std::vector<int> copies = selectionOf(doc);
    if (copies.empty())
        return;
    QStringList groups;
    for (int no : copies) {
        if (doc.IsDeleted(no))
            continue;
        const PwElement e = doc.ElementByNo(no);
        const int layer = layerOf(e);
        const QString g = e.GetGroupData();
        // A part has several elements with one group name, so a name already listed is passed over
        // and the part is converted once.
        if (layer < 11 || layer > 20 || g.isEmpty() || groups.contains(g))
            continue;
        groups << g;
    }
    std::vector<int> kept;
    for (const QString& g : groups) {
        const PwElement recElm = doc.GroupRecordElement(g);
        if (!recElm.IsValid() || doc.IsDeleted(recElm.ElmNo()))
            continue;
        int kind = 0;
        mdlZsh::GetElementKind(recElm.ElmNo(), kind, &doc);
        if (isRiser(kind)) {
            mdlZsh::DeleteGroupElements(g, true, true, &doc);
            continue;
        }
        short code = 0;
        mdlSelmPart::PartRecord rec;
        mdlSelmPart::Definition def;
        if (!mdlSelmPart::ReadPartGroup(g, code, rec, pw, true, true, &def)) {
            mdlZsh::DeleteGroupElements(g, true, true, &doc);
            continue;
        }
        // The suffix goes on both the part name and the catalogue key: "A" becomes "A(湯)", and the
        // display name follows the part name.
        rec.PartName += kHot;
        rec.DisplayName = rec.PartName;
        rec.IdentName += kHot;
        mdlToolboxCatalog::CatalogEntry entry;
        QString fresh;
        int count = 0;
        std::vector<int> elms;
        mdlSelmPart::Definition hotDef;
        const bool found = mdlToolboxCatalog::FindCatalogEntry(rec.IdentName, entry);
        // The two catalogue texts are taken before the part is drawn, so the record written below
        // carries them.
        if (found) {
            rec.CatPartName = entry.Option.Text[14];
            rec.TallyName = entry.Option.Text[15];
        }
        // A hot-water part that cannot be drawn goes like one the catalogue lacks.
        if (!found || !mdlSelmPart::LoadPartDefinition(code, rec.PartName, hotDef, true) ||
            !mdlSelmPart::CreatePartElement(rec, code, rec.X, rec.Y, pw, fresh, count, elms)) {
            mdlZsh::DeleteGroupElements(g, true, true, &doc);
            continue;
        }
        for (int e : elms)
            doc.ElementByNo(e).Visible(true);
        // Start and target are the same point, so the part stays in place and just takes the
        // record's angle and scale about its base point.
        doc.EditMove(int(elms.size()), elms, rec.X, rec.Y, rec.Angle, rec.Scale, false, rec.X, rec.Y);
        // The old group goes once its replacement has been drawn.
        mdlZsh::DeleteGroupElements(g, true, true, &doc);
        // A drawn part whose record cannot be written is removed too, and the spot stays empty.
        if (!mdlSelmPart::WritePartGroup(fresh, code, rec, pw)) {
            mdlZsh::DeleteGroupElements(fresh, true, true, &doc);
            continue;
        }
        mdlEditSpecialElm::RebuildPartLabels(fresh, pw);
        // Read after the labels are rebuilt, so the list matches the group's final contents.
        const PwElements m = doc.ElementsOfGroup(fresh);
        for (int k = 0; k < m.Count(); ++k)
            kept.push_back(m.Item(k).ElmNo());
    }
    // The copy's level lists what now stands, so the end refreshes the masks of the new parts.
    if (!copyLevels_.empty()) {
        std::vector<int>& level = copyLevels_.back().Elements;
        // With {10,11,12} in the level, 11 and 12 deleted and {20,21} newly drawn, the level
        // becomes {10,20,21}.
        level.erase(std::remove_if(level.begin(), level.end(), [&](int no) { return doc.IsDeleted(no); }),
                    level.end());
        level.insert(level.end(), kept.begin(), kept.end());
    }
    doc.ClearSelect();
    if (!copyLevels_.empty())
        for (int no : copyLevels_.back().Elements)
            doc.AddSelect(no);
}

// With bEnd true the command closes; with false it clears its state and waits at the first step
// again. Copies already made stay in the drawing either way.
void clsCmdWHCopy::EndCommand(bool bEnd)
{
    ::Plotweaver* pw = control();
    mdlPipingCommands::ResetControlState(1);
    selectStep_ = 0;
    copyAngle_ = 0;
    copyMirror_ = false;
    dragElements_.clear();
    pickCandidates_.clear();
    stepSelection_.clear();
    if (pw) {
        pw->ResetDrag();
        // Entry 0 is the source selection, which has not changed, so the refresh starts at 1 and
        // does nothing if no copy was made.
        for (size_t k = 1; k < copyLevels_.size(); ++k) {
            int nameCount = 0;
            QStringList names;
            const std::vector<int>& elms = copyLevels_[k].Elements;
            std::vector<int> live;
            // Numbers recorded at copy time may have been deleted since, and those are left out
            // before the group names are collected.
            for (int no : elms)
                if (!pw->Doc().IsDeleted(no))
                    live.push_back(no);
            mdlZsh::CollectGroupNames(int(live.size()), live, nameCount, names, &pw->Doc());
            short kind = -1;
            if (!names.isEmpty())
                mdlSelmHidePipe::RefreshHiddenPipes(pw, int(names.size()), names, kind, false, false);
        }
    }
    // Cleared after the loop above, which still needs the lists.
    copyLevels_.clear();
    if (bEnd) {
        pipingcmd::keyInput(false);
        mdlZsh2::SetGridSuspend(1, pw);
    } else {
        if (pw)
            pw->Doc().BeginCmd();
        mdlManageCommand::SetGuidance(kFirst);
        if (pointRowMode())
            mdlZshPointRow::ResetPointRowSelection(true);
        pipingcmd::keyInput(true);
        mdlZsh2::SetGridSuspend(-1, pw);
    }
    if (pw)
        pw->ReDraw();
}

bool clsCmdWHCopy::EventAction(FrmDraw*, short nEvtID, const QString& cString, double, short nButton, double& dX,
                               double& dY)
{
    // Handled ahead of the control check, so the command can end even when no control exists. This
    // is the one event answered with true.
    if (nEvtID == EvtEnd) {
        EndCommand(true);
        return true;
    }
    if (nEvtID == EvtButtonUp || nEvtID == EvtMove || !control())
        return false;
    psys::HourglassCursor wait;
    try {
        handle(nEvtID, cString, nButton, dX, dY);
    } catch (const std::exception&) {
        // A standard exception in any step abandons the round and returns to the first pick
        // instead of leaving a half-finished step.
        EndCommand(false);
    }
    return false;
}

void clsCmdWHCopy::handle(short nEvtID, const QString& cString, short nButton, double& dX, double& dY)
{
    ::Plotweaver* pw = control();
    PwDocument& doc = pw->Doc();
    const short ok = ButtonTable::Get(3);
    // Two or more candidates lie under the click and the user is still choosing among them.
    const bool pending = mdlZshSelect::CandidateCount() >= 2;

    // Accepting a candidate finishes the choice that step 0 left open. Without the add step, an
    // empty selection beeps and stays at step 2, where more can be picked.
    if (nEvtID == EvtValue) {
        if (cString != CommandKeyword::CandidateOK)
            return;
        if (addMode()) {
            mdlManageCommand::SetGuidance(kAddRemove);
            selectStep_ = 2;
        } else {
            selectStep_ = 2;
            if (doc.SelectedElements().Count() == 0)
                psys::Beep();
            else
                toSourceStep();
        }
        return;
    }

    if (nEvtID == EvtText) {
        // Comes before the general restart: in a point row, going back removes a single point and
        // must not drop the whole row.
        if (selectStep_ == 0 && pointRowMode() && cString == CommandKeyword::Restart) {
            mdlZshPointRow::PointListBackStep(pw);
            return;
        }
        if (selectStep_ <= 2 && cString == CommandKeyword::SelectModeChanged) {
            EndCommand(false);
            return;
        }
        if (pending && cString == CommandKeyword::Restart) {
            EndCommand(false);
            return;
        }
        if (cString == CommandKeyword::Restart) {
            // From steps 1 to 3 the way back leads to the very start; from the target step it
            // leads to the source step, with the selection kept.
            if (selectStep_ >= 1 && selectStep_ <= 3) {
                EndCommand(false);
            } else if (selectStep_ == 4) {
                copyAngle_ = 0;
                copyMirror_ = false;
                copyLevels_.clear();
                dragElements_.clear();
                pw->ResetDrag();
                pw->SetAngleMode(false);
                mdlManageCommand::ClearInputPoints();
                mdlZshRubber::SetRubberBand(pw, 1, dX, dY, 1);
                mdlManageCommand::SetGuidance(kSource);
                selectStep_ = 3;
            }
            pw->ReDraw();
            return;
        }
        // The keys below alter the ghost, which exists in the target step alone.
        if (selectStep_ != 4)
            return;
        if (cString == QStringLiteral("_key_code_rot")) {
            copyAngle_ += mdlSystemSettings::Values().DragStepAngle;
        } else if (cString == QStringLiteral("_key_code_rev")) {
            copyMirror_ = !copyMirror_;
        } else if (cString == QStringLiteral("_key_code_lrrev")) {
            copyMirror_ = !copyMirror_;
            // Mirroring plus a half turn flips the ghost along the other axis: an angle of 30
            // becomes 210.
            copyAngle_ += 180;
        } else if (cString == CommandKeyword::DialogUp) {
            // Returns to the state saved when the source point was set: selection, elements and
            // source, with scale 1 and no turn or mirror.
            doc.ClearSelect();
            for (int no : stepSelection_)
                doc.AddSelect(no);
            copyScale_ = 1;
            copyAngle_ = 0;
            copyMirror_ = false;
            dragElements_ = stepSelection_;
            sourceX_ = stepX_;
            sourceY_ = stepY_;
            pw->setFocus();
        } else {
            return;
        }
        ghost();
        return;
    }

    if (nEvtID != EvtButtonDown)
        return;
    // Both of these steps wait for a point, so the confirm button means nothing in them.
    if (nButton == ok && (selectStep_ == 1 || selectStep_ == 3))
        return;

    switch (selectStep_) {
    case 0:
        if (pointRowMode()) {
            short code = -1;
            if (nButton == ok) {
                // Confirm closes the row; if that selects nothing, the command stays in step 0.
                if (mdlZshPointRow::PickPointRow(-1, dX, dY, code, pw) && doc.SelectedElements().Count() > 0) {
                    if (addMode()) {
                        mdlManageCommand::SetGuidance(kAddRemove);
                        selectStep_ = 2;
                    } else {
                        toSourceStep();
                    }
                }
            } else {
                mdlZshPointRow::PickPointRow(0, dX, dY, code, pw);
            }
            break;
        }
        if (nButton == ok)
            break;
        firstX_ = dX;
        firstY_ = dY;
        if (!SelectForCopy(false, {dX, dX}, {dY, dY}))
            doc.ClearSelect();
        if (doc.SelectedElements().Count() > 0) {
            short cycling = 1;
            mdlZshSelect::SelectCandidate(0, dX, dY, int(pickCandidates_.size()), pickCandidates_, cycling, pw);
            // The step stays at 0 until CandidateOK arrives in the EvtValue branch.
            if (mdlZshSelect::CandidateCount() >= 2)
                break;
        }
        if (doc.SelectedElements().Count() > 0) {
            selected();
        } else {
            // Nothing under the click, so the same point becomes the first corner of an area.
            pw->ResetRubber();
            pw->SetFixedPoint(1, dX, dY);
            pw->SetRubber(7);
            mdlManageCommand::SetGuidance(kCorner);
            selectStep_ = 1;
        }
        break;
    case 1:
        // Corners this close give no usable area: (10,10) and (10.1,10.1) lie about 0.14 apart, so
        // it beeps and keeps waiting for the corner.
        if (doc.Get2PDist(firstX_, firstY_, dX, dY) < 0.25) {
            psys::Beep();
            break;
        }
        pw->ResetRubber();
        if (!SelectForCopy(false, {firstX_, dX}, {firstY_, dY}))
            doc.ClearSelect();
        if (doc.SelectedElements().Count() == 0) {
            mdlManageCommand::SetGuidance(kFirst);
            EndCommand(false);
            break;
        }
        selected();
        break;
    case 2:
        if (nButton == ok) {
            if (doc.SelectedElements().Count() == 0)
                psys::Beep();
            else
                toSourceStep();
            break;
        }
        if (!SelectForCopy(true, {dX, dX}, {dY, dY}))
            doc.ClearSelect();
        if (!pickCandidates_.empty()) {
            short cycling = 1;
            mdlZshSelect::SelectCandidate(-1, dX, dY, int(pickCandidates_.size()), pickCandidates_, cycling, pw);
        }
        break;
    case 3: {
        double sx = dX, sy = dY;
        // A pick must snap to a point, and a failed snap leaves the step waiting. Points that come
        // with another button are taken as given.
        if (pipingcmd::isPick(nButton) && !mdlZshSnap::SnapPoint(sx, sy, true, pw))
            break;
        sourceX_ = sx;
        sourceY_ = sy;
        dragElements_ = selectionOf(doc);
        // Kept apart from dragElements_, which CopyOnce overwrites, so the DialogUp key can
        // restore it.
        stepSelection_ = dragElements_;
        stepX_ = sx;
        stepY_ = sy;
        ghost();
        copyLevels_.clear();
        copyLevels_.push_back({dragElements_, sx, sy});
        mdlManageCommand::AddInputPoint(-1, sx, sy, 0, false, 0, 0, 1);
        mdlZshRubber::SetRubberBand(pw, 1, sx, sy, 1);
        mdlManageCommand::SetGuidance(kTarget);
        selectStep_ = 4;
        break;
    }
    case 4: {
        // Confirm here ends the round without copying.
        if (nButton == ok) {
            EndCommand(false);
            break;
        }
        double tx = dX, ty = dY;
        if (pipingcmd::isPick(nButton) && !mdlZshSnap::SnapPoint(tx, ty, true, pw))
            break;
        targetX_ = tx;
        targetY_ = ty;
        mdlZshRubber::SetRubberBand(pw, 0, tx, ty, 0);
        if (!CopyOnce()) {
            // The refused copy changed nothing; the ghost stays for another target.
            psys::MessageBox(QStringLiteral("給湯コピーに失敗しました。"), QStringLiteral("給湯コピー 不正"),
                             psys::MB_ICONWARNING);
            mdlZshRubber::SetRubberBand(pw, 1, sourceX_, sourceY_, 1);
            break;
        }
        // Must follow a successful CopyOnce directly, since it reads the new selection and edits
        // the last level.
        ConvertCopiedParts();
        mdlZshRubber::SetRubberBand(pw, 1, sourceX_, sourceY_, 1);
        mdlManageCommand::AddInputPoint(-1, tx, ty, 0, false, 0, 0, 1);
        // Refreshes hidden pipes for the copy and goes back to the first pick, so one round makes
        // one copy.
        EndCommand(false);
        break;
    }
    default:
        break;
    }
}
