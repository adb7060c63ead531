/*
 * Changes colour, line type, width, pitch, layer and hatch settings of the selected elements
 * through a modal dialog. EventAction keeps its state in step_: 0 waits for a pick or a first
 * window corner, 1 for the opposite corner, 2 for additions, removals and the confirm.
 * ApplyAttributeChange then fills the dialog, runs it and hands the entries to applyDialog, where
 * -1 or an empty text means that the element keeps its own value. Some kinds are changed in place;
 * leader texts, parts and patterned hatchings are built anew and get new element numbers.
 */
#include "clsCmdEditChgAttr.h"

#include "mdlEditSelect.h"

#include "core/EditDefaultRecords.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "data/mdlZshPointRow.h"
#include "data/mdlZshSelect.h"
#include "envdialogs/frmChgAttr2.h"
#include "envdialogs/mdlDialogHost.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlSystemSettings.h"
#include "sys/MessageService.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

// kFirst, kSecond and kAddRemove are the prompts that belong to steps 0, 1 and 2, so a change of
// step_ and its prompt go together.
const QString kTitle = QStringLiteral("図形属性変更");
const QString kFirst = QStringLiteral("変更図形または図形属性変更領域1点目を指定してください");
const QString kSecond = QStringLiteral("変更領域の2点目(対角点)を指定してください");
const QString kAddRemove = QStringLiteral("追加または解除する図形を指定してください(右ｸﾘｯｸ:確定)");
const QString kFailed = QStringLiteral("図形属性変更に失敗しました。");
const QString kBadCaption = QStringLiteral("図形属性変更 不正");

// Being a local static, the function object is built on first use, so SetResetControlState can be
// called at any time. A later call replaces the earlier callback.
std::function<void()>& resetHook()
{
    static std::function<void()> f;
    return f;
}
::Plotweaver* control() { return mdlGlobal::ActiveDrawingControl(); }
// With 1 a pick can still be added to or reduced until it is confirmed; with other values the
// dialog opens as soon as something is picked.
int addSel() { return mdlSystemSettings::Values().AddSel; }
// Filters what a click or window can pick in ToggleAttrTargetsAt. Texts (10), leader texts (11)
// and dimensions (9) are not among the kinds, but a selection made before the command starts does
// not pass through here, so the dialog code still has to handle such elements.
bool takenKind(int t) { return (t >= 1 && t <= 8) || t == 12 || t == 14 || t == 15 || t == 17 || t == 18; }
// Layers 1 to 20, 23 to 29 and 36 to 49 are refused.
bool takenLayer(int l) { return l == 0 || l == 21 || l == 22 || (l >= 30 && l <= 35) || l >= 50; }
double drawScale(PwDocument& doc)
{
    double a, b, c, d, s = 1;
    doc.GetDrawArea(a, b, c, d, s);
    // Callers divide by the result, so a scale of zero or less is replaced by 1.
    return s > 0 ? s : 1;
}
// The text is read back on OK, so a shown pitch is kept to three decimals: 1.23456 is shown and
// written back as 1.235.
QString pitchText(double v) { return QString::number(v, 'f', 3); }

struct Attr {
    int color = 0, lineType = 0, width = 1, layer = 0;
    double pitch = 1;
};
// A part's own attributes are replaced by those of its first drawn member, so the dialog shows
// what the user sees. ok reports whether GetAttr succeeded; the caller must not use the values
// when it is false.
Attr readAttr(PwDocument& doc, int no, bool& ok)
{
    Attr a;
    const PwElement e = doc.ElementByNo(no);
    ok = e.GetAttr(a.color, a.lineType, a.width, a.pitch, a.layer);
    if (ok && e.Type() == 12)
        clsCmdEditChgAttr::GetPartDrawAttr(doc, no, a.color, a.lineType, a.width, a.pitch, a.layer);
    return a;
}

// A text made again with the current attributes: every point, its group and user area kept.
int remakeText(PwDocument& doc, int no)
{
    // The caller sets the wanted text attributes before this call and restores them after it. The
    // old text is left in the drawing, and the caller deletes it once a number above 0 comes back;
    // 0 means that nothing was made.
    const PwElement e = doc.ElementByNo(no);
    int n = 0;
    std::vector<double> x, y;
    QString text;
    if (!e.GetTextPoints(n, 0, x, y, text) || n <= 0)
        return 0;
    e.GetTextPoints(n, n, x, y, text);
    const QString group = e.GetGroupData();
    int made = doc.AddString(n, x, y, text);
    if (made <= 0)
        return 0;
    if (!group.isEmpty()) {
        // SetGroup can hand back another element number, and from then on that one is the copy. If
        // it fails, the ungrouped copy is still returned.
        const int grouped = doc.SetGroup(made, group);
        if (grouped > 0)
            made = grouped;
    }
    PwElement copy = doc.ElementByNo(made);
    const int size = e.GetUserAreaSize();
    // The user area is copied as integers at offsets 0, 2, 4 and so on, as long as a full pair
    // fits: a size of 6 gives the offsets 0, 2 and 4.
    for (int m = 0; m + 1 < size; m += 2)
        copy.SetUserAreaInt(m, e.GetUserAreaInt(m));
    return made;
}

}  // namespace

void clsCmdEditChgAttr::SetResetControlState(std::function<void()> reset) { resetHook() = std::move(reset); }

clsCmdEditChgAttr::clsCmdEditChgAttr()
{
    mdlManageCommand::SetCommandName(kTitle);
    mdlManageCommand::SetGuidance(kFirst);
    // The counterpart with 1 is in EndCommand(true); a restart through EndCommand(false) leaves
    // the grid setting alone.
    mdlZsh2::SetGridSuspend(-1, control());
}

// EndCommand(true) may have deleted the dialog already and set the pointer to null, in which case
// this does nothing.
clsCmdEditChgAttr::~clsCmdEditChgAttr() { delete dialog_.data(); }

bool clsCmdEditChgAttr::Execute(FrmDraw*)
{
    // One dialog serves the command for its whole life. It is created before the selection is
    // looked at, because ApplyAttributeChange gives up without it.
    dialog_ = new frmChgAttr2(mdlDialogHost::MainWindow());
    ::Plotweaver* pw = control();
    if (!pw || pw->Doc().SelectedElements().Count() == 0)
        return false;
    // Elements selected beforehand count as already picked: they either wait for the confirm in
    // step 2 or go straight to the dialog, after which the command starts over and waits for new
    // picks.
    if (addSel() == 1) {
        mdlManageCommand::SetGuidance(kAddRemove);
        step_ = 2;
    } else {
        ApplyAttributeChange();
        EndCommand(false);
    }
    return false;
}

// Selects the elements found in the window, a point being a window of size zero. Without add the
// old selection is replaced. With add, found elements that were selected drop out and the others
// join: selected 4 and 7, found 7 and 9 leaves 9 and 4 selected, with only 9 in picks_. Returns
// false only when there is no drawing control.
bool clsCmdEditChgAttr::ToggleAttrTargetsAt(bool add, double x0, double y0, double x1, double y1)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return false;
    PwDocument& doc = pw->Doc();
    std::vector<int> kept;
    if (add) {
        const PwElements s = doc.SelectedElements();
        for (int i = 0; i < s.Count(); ++i)
            kept.push_back(s.Item(i).ElmNo());
    }
    // Runs parallel to kept: a true entry was found again and is therefore not selected anew
    // below.
    std::vector<bool> hit(kept.size(), false);
    const std::vector<int> found = mdlEditSelect::SearchFiltered(doc, mdlEditSelect::All, x0, y0, x1, y1);
    doc.ClearSelect();
    picks_.clear();
    for (int no : found) {
        const PwElement e = doc.ElementByNo(no);
        int c, lt, w, layer;
        double v;
        if (!takenKind(e.Type()) || !e.GetAttr(c, lt, w, v, layer) || !takenLayer(layer))
            continue;
        const auto it = std::find(kept.begin(), kept.end(), no);
        if (it != kept.end()) {
            hit[size_t(it - kept.begin())] = true;
            continue;
        }
        doc.AddSelect(no);
        picks_.push_back(no);
    }
    for (size_t i = 0; i < kept.size(); ++i)
        if (!hit[i])
            doc.AddSelect(kept[i]);
    // Drops any element mask, so that later searches are not limited by it.
    doc.ClearElementMask();
    return true;
}

// Looks up the part's definition by name and takes colour, line type, width and pitch from its
// first line, circle, arc or polyline. The layer stays that of the placed part. If the element is
// no part or its definition is not found, the arguments keep the values they came with, so callers
// fill them beforehand. An element mask set by the caller is lost.
void clsCmdEditChgAttr::GetPartDrawAttr(PwDocument& doc, int part, int& color, int& lineType, int& lineWidth,
                                        double& pitch, int& layer)
{
    QString name;
    int pos = 0, count = 0;
    std::vector<double> x, y;
    double angle = 0, scale = 1;
    bool mirror = false;
    if (!doc.ElementByNo(part).GetPartData(name, pos, count, x, y, angle, scale, mirror))
        return;
    doc.ClearElementMask();
    // Kind 13 is the part definitions. The mask is cleared again right after the list is taken, so
    // it does not limit anything else.
    doc.SetElementMask(1, 1, {13});
    const PwElements defs = doc.MaskedElements();
    doc.ClearElementMask();
    for (int i = 0; i < defs.Count(); ++i) {
        QString defName;
        int n = 0;
        std::vector<double> bx, by;
        if (!defs.Item(i).GetPartDefData(defName, n, bx, by) || defName.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        doc.ElementByNo(part).GetAttr(color, lineType, lineWidth, pitch, layer);
        const PwElements members = defs.Item(i).CompElements();
        for (int k = 0; k < members.Count(); ++k) {
            const int t = members.Item(k).Type();
            if (t >= 2 && t <= 5) {
                // The member's layer goes into a local that is thrown away, as the layer of the
                // placement is the one that counts.
                int l = 0;
                members.Item(k).GetAttr(color, lineType, lineWidth, pitch, l);
                break;
            }
        }
        return;
    }
}

// Builds a new hatching from temporary copies of the old one's boundary, then deletes the copies
// and, if that worked, the old hatching. Colour, line type, width or layer below 0 keep the old
// hatching's value. Returns the new number or 0, in which case the old hatching is still there;
// exceptions end here and are not passed on.
int clsCmdEditChgAttr::RecreateHatchWithAttr(PwDocument& doc, int hatch, int color, int lineType, int lineWidth,
                                             int layer, const QString& pattern, double angle, double scale)
{
    std::map<int, std::vector<int>> loops;  // by loop number: the outline 0, each hole another
    // order keeps the loops in the sequence they were met, for adding the holes; copies lists
    // every temporary element for the clean-up at the end.
    std::vector<int> order, copies;
    int made = 0;
    try {
        const PwElements boundary = doc.ElementByNo(hatch).BoundaryElements();
        doc.PushAttr();
        for (int i = 0; i < boundary.Count(); ++i) {
            const PwElement b = boundary.Item(i);
            int c, lt, w, loop;
            double v;
            // On a boundary element the value in the layer's place is read as the loop number.
            b.GetAttr(c, lt, w, v, loop);
            if (doc.IsDeleted(b.ElmNo()))
                continue;
            if (!loops.count(loop))
                order.push_back(loop);
            double x1, y1, x2, y2, r, s, e;
            int copy = 0;
            if (b.Type() == 2 && b.GetLineData(x1, y1, x2, y2))
                copy = doc.AddLine(x1, y1, x2, y2);
            else if (b.Type() == 4 && b.GetArcData(x1, y1, r, s, e))
                copy = doc.AddArc2(x1, y1, r, s, e);
            else if (b.Type() == 3 && b.GetCircleData(x1, y1, r))
                copy = doc.AddCircle(x1, y1, r);
            else if (b.Type() == 5) {
                int n = 0;
                std::vector<double> px, py;
                b.GetPolyData(n, 0, px, py);
                b.GetPolyData(n, n, px, py);
                copy = doc.AddPoly(n, px, py);
            }
            loops[loop].push_back(copy);
            if (copy > 0)
                copies.push_back(copy);
        }
        // A hatching whose boundary is no longer in the drawing is rebuilt from its own outline.
        if (copies.empty()) {
            int n = 0;
            std::vector<double> px, py;
            const PwElement h = doc.ElementByNo(hatch);
            h.GetPolyData(n, 0, px, py);
            h.GetPolyData(n, n, px, py);
            // Needs at least three points. The result is a single loop 0, so holes are not rebuilt
            // on this way.
            const int copy = n >= 3 ? doc.AddPoly(n, px, py) : 0;
            if (copy > 0) {
                loops.clear();
                order = {0};
                loops[0] = {copy};
                copies.push_back(copy);
            }
        }
        doc.PopAttr();
        doc.PushAttr();
        // The old hatching's attributes are loaded first and the given ones laid over them, so
        // whatever is passed as -1 stays as it was.
        mdlZsh::ApplyElementAttr(&doc, hatch);
        if (color >= 0)
            doc.LineColor(color);
        if (lineType >= 0)
            doc.LineType(lineType);
        if (lineWidth >= 0)
            doc.LineWidth(lineWidth);
        if (layer >= 0) {
            QString name;
            bool a, v, s;
            doc.GetLayerNoInfo(layer, name, a, v, s);
            // The layer keeps how it is shown and whether it can be picked.
            doc.SetLayerNoInfo(layer, name, true, v, s);
        }
        doc.SetHatchInfo(mdlSystemPath::SystemInfFolder() + QStringLiteral("/HATCH.INI"), pattern, angle, scale);
        // Loop 0 is the outline. Without it no hatching is made and the old one stays.
        if (loops.count(0))
            made = doc.AddHatchElm(0, 0, int(loops[0].size()), loops[0]);
        doc.PopAttr();
        if (made > 0) {
            // Holes can only be added to a hatching that exists, so they follow the outline, one
            // loop at a time.
            for (int loop : order)
                if (loop > 0)
                    doc.EditHatchElm(made, int(loops[loop].size()), loops[loop]);
            // The pattern, angle and scale are stored with the element, because ReadHatchUserArea
            // takes them from there when the hatching is next changed.
            mdlZsh2::WriteHatchUserArea(made, pattern, angle, scale, &doc);
        }
    } catch (...) {
    }
    // This part stands after the catch, so the temporary copies are removed after a failure as
    // well. Copies that are already gone are left out of the deletion.
    std::vector<int> live;
    for (int c : copies)
        if (!doc.IsDeleted(c))
            live.push_back(c);
    if (!live.empty())
        doc.Delete(int(live.size()), live);
    if (made > 0)
        doc.Delete(1, {hatch});
    return made;
}

// Gives the first free name of the form head(n). A number in brackets at the end is cut off first:
// with DOOR(1) and DOOR(3) defined, DOOR(3) leads to DOOR(2). Brackets without a number belong to
// the name, so DOOR(A) leads to DOOR(A)(1).
QString clsCmdEditChgAttr::NextPartName(PwDocument& doc, const QString& name)
{
    QString head = name;
    if (name.endsWith(QLatin1Char(')'))) {
        const int open = name.lastIndexOf(QLatin1Char('('));
        bool numeric = false;
        if (open >= 0)
            name.mid(open + 1, name.size() - open - 2).toDouble(&numeric);
        if (numeric)
            head = name.left(open);
    }
    doc.ClearElementMask();
    doc.SetElementMask(1, 1, {13});
    const PwElements defs = doc.MaskedElements();
    doc.ClearElementMask();
    QStringList names;
    for (int i = 0; i < defs.Count(); ++i) {
        QString n;
        int c = 0;
        std::vector<double> x, y;
        // Names are folded because definitions are matched without regard to case; otherwise
        // door(1) would not block DOOR(1).
        if (defs.Item(i).GetPartDefData(n, c, x, y))
            names << n.toCaseFolded();
    }
    for (int n = 1;; ++n) {
        const QString candidate = head + QStringLiteral("(%1)").arg(n);
        if (!names.contains(candidate.toCaseFolded()))
            return candidate;
    }
}

// Takes the placed part apart, gives its members the new attributes and defines and places them as
// a new part under a free name. The definition under the old name is not redefined, so the change
// is meant for this one placement. Returns the number of the new placement or 0.
int clsCmdEditChgAttr::RedefinePartWithAttr(PwDocument& doc, int part, int color, int lineType, int lineWidth,
                                            double pitch, int layer)
{
    QString name;
    int pos = 0, count = 0;
    std::vector<double> bx, by;
    double angle = 0, scale = 1;
    bool mirror = false;
    if (!doc.ElementByNo(part).GetPartData(name, pos, count, bx, by, angle, scale, mirror) || bx.empty())
        return 0;
    const double baseX = bx[0], baseY = by[0];
    // Elements numbered above this come from taking the part apart. Nothing else may be added to
    // the drawing until fresh has been collected, or it would end up in the new part.
    const int last = mdlZsh::LastElementNumber(doc);
    if (!doc.PartDecomp(part))
        return 0;
    // Nested parts come apart too.
    for (bool again = true; again;) {
        again = false;
        const PwElements all = doc.AllElements();
        for (int i = all.Count() - 1; i >= 0; --i) {
            const PwElement e = all.Item(i);
            if (e.ElmNo() > last && e.Type() == 12 && !doc.IsDeleted(e.ElmNo())) {
                doc.PartDecomp(e.ElmNo());
                // The list was taken before this part came apart, so the scan starts over with a
                // new one.
                again = true;
                break;
            }
        }
    }
    std::vector<int> fresh;
    {
        const PwElements all = doc.AllElements();
        for (int i = all.Count() - 1; i >= 0; --i)
            if (all.Item(i).ElmNo() > last && !doc.IsDeleted(all.Item(i).ElmNo()))
                fresh.push_back(all.Item(i).ElmNo());
    }
    // members goes into the new definition. old holds texts and dimensions for which a remade
    // element has taken the place.
    std::vector<int> members, old;
    for (int no : fresh) {
        PwElement e = doc.ElementByNo(no);
        e.SetAttr2(color, lineType, lineWidth, pitch, layer);
        const int t = e.Type();
        // Texts have their own colours and line types for lettering, frame and arrow. They are
        // loaded from the old text, overwritten with the new values and used by remakeText, all
        // between PushAttr and PopAttr so the drawing's current settings come back.
        if (t == 10 || t == 11) {
            doc.PushAttr();
            mdlZsh::ApplyElementAttr(&doc, no);
            doc.TextColor(color);
            doc.TextFrameColor(color);
            doc.TextArrowColor(color);
            doc.TextArrowLnType(lineType);
            doc.TextFrameLnType(lineType);
            doc.TextArrowLnWidth(lineWidth);
            doc.TextFrameLnWidth(lineWidth);
            const int made = remakeText(doc, no);
            doc.PopAttr();
            if (made > 0) {
                doc.ElementByNo(made).SetAttr2(color, lineType, lineWidth, pitch, layer);
                old.push_back(no);
                members.push_back(made);
            } else {
                // If the text cannot be remade, the old one stays a member, so no content is lost.
                members.push_back(no);
            }
        } else if (t == 9) {
            doc.PushAttr();
            mdlZsh::ApplyElementAttr(&doc, no);
            doc.DimArrowColor(color);
            doc.DimSlineColor(color);
            doc.DimTextColor(color);
            doc.DimArrowLnType(lineType);
            doc.DimSlineLnType(lineType);
            doc.DimArrowLnWidth(lineWidth);
            doc.DimSlineLnWidth(lineWidth);
            QString text;
            const int made = mdlZsh2::RecreateDimension(no, text, &doc, false, 0, 0, 0, 0, true);
            doc.PopAttr();
            if (made > 0) {
                doc.ElementByNo(made).SetAttr2(color, lineType, lineWidth, pitch, layer);
                old.push_back(no);
                members.push_back(made);
            } else {
                members.push_back(no);
            }
        } else {
            members.push_back(no);
        }
    }
    // The replaced originals have to go here, since they are not in members and the deletion at
    // the end would leave them lying under the new part.
    if (!old.empty())
        doc.Delete(int(old.size()), old);
    const QString newName = NextPartName(doc, name);
    doc.PushAttr();
    int placed = 0;
    // The smaller of the two sizes is used so that neither coordinate list is read past its end.
    const int bases = int(std::min(bx.size(), by.size()));
    if (doc.DefPart(int(members.size()), members, bases, bx, by, newName)) {
        // Placed by its first base point, where the old placement stood.
        placed = doc.AddPart(newName, baseX, baseY, bases > 0 ? 1 : 0, 0.0, 1.0, false);
        if (placed > 0)
            doc.ElementByNo(placed).SetAttr2(color, lineType, lineWidth, pitch, layer);
    }
    doc.PopAttr();
    // The loose members go only once the new part stands in their place; until then they are all
    // that is left of the old one.
    if (placed > 0)
        doc.Delete(int(members.size()), members);
    return placed;
}

// Fills the dialog from the selection: one element shows its own values, several show only what
// they have in common and leave the rest at unchanged. sel must not be empty, as the first entry
// is read without a check; the callers of ApplyAttributeChange test the selection first.
void clsCmdEditChgAttr::prepareDialog(PwDocument& doc, const std::vector<int>& sel)
{
    frmChgAttr2& f = *dialog_;
    // The dialog is used again for each change, so fields that an earlier selection disabled are
    // enabled first.
    f.txtLnWide->setEnabled(true);
    f.txtLnPitch->setEnabled(true);
    f.Combo1->setEnabled(true);
    f.lblLayer->setEnabled(true);
    bool ok = true;
    // On a layer that is not free the box is disabled, which applyDialog reads as keeping the
    // layer.
    auto showLayer = [&](int layer) {
        QString name;
        bool a, v, s;
        if (mdlZsh2::IsFreeLayer(layer, true) && doc.GetLayerNoInfo(layer, name, a, v, s)) {
            mdlZsh2::SelectComboItem(f.Combo1, name);
            f.gnLayer = short(layer);
        } else {
            f.Combo1->setCurrentIndex(f.Combo1->count() - 1);
            f.gnLayer = 0;
            f.Combo1->setEnabled(false);
            f.lblLayer->setEnabled(false);
        }
    };
    QString hatchName, hatchAngle, hatchScale;
    // The three flags stand for pattern, angle and scale. Values are compared as the texts the
    // dialog would show.
    bool haveHatch = false, hatchMixed[3] = {false, false, false};
    for (int no : sel) {
        if (doc.ElementByNo(no).Type() != 15)
            continue;
        QString p;
        double a = 0, s = 0;
        mdlZsh2::ReadHatchUserArea(no, p, a, s, &doc);
        // The stored scale is multiplied by the drawing scale for display: 0.5 at a drawing scale
        // of 100 shows as 50. applyDialog divides again.
        const QString at = QString::number(a), st = QString::number(s * drawScale(doc));
        if (!haveHatch) {
            hatchName = p;
            hatchAngle = at;
            hatchScale = st;
            haveHatch = true;
        } else {
            hatchMixed[0] |= p != hatchName;
            hatchMixed[1] |= at != hatchAngle;
            hatchMixed[2] |= st != hatchScale;
        }
    }
    if (sel.size() == 1) {
        const int no = sel[0];
        const Attr a = readAttr(doc, no, ok);
        int color = a.color;
        // A text is seen in its text colour, which can differ from the element's colour, so it is
        // read through the text's loaded attributes.
        if (doc.ElementByNo(no).Type() == 10) {
            doc.PushAttr();
            mdlZsh::ApplyElementAttr(&doc, no);
            color = doc.TextColor();
            doc.PopAttr();
        }
        f.txtLnWide->setText(QString::number(a.width));
        f.imgcmbLnType->setCurrentIndex(std::clamp(a.lineType, 0, 12));
        f.PaintColour(short(color));
        f.txtLnPitch->setText(pitchText(a.pitch));
        showLayer(a.layer);
        // Kind 1 has no width or pitch to set; applyDialog also fixes its width at 1.
        if (doc.ElementByNo(no).Type() == 1) {
            f.txtLnWide->setEnabled(false);
            f.txtLnPitch->setEnabled(false);
        }
    } else {
        f.txtLnWide->clear();
        f.txtLnPitch->clear();
        // kUnchangedLineType counts from 1 and the box from 0, hence the -1 here and the +1 in
        // applyDialog.
        f.imgcmbLnType->setCurrentIndex(frmChgAttr2::kUnchangedLineType - 1);
        f.PaintColour(-1);
        f.Combo1->setCurrentIndex(f.Combo1->count() - 1);
        f.gnLayer = 0;
        std::vector<Attr> attrs;
        std::vector<bool> fill;
        for (int no : sel) {
            attrs.push_back(readAttr(doc, no, ok));
            fill.push_back(doc.ElementByNo(no).Type() == 17);
        }
        bool sameColor = true, sameLayer = true, sameWidth = true, sameType = true, samePitch = true;
        // Index of the first element that is not a fill. Width, line type and pitch are compared
        // with it and fills are passed over: a fill followed by two lines of width 2 still shows
        // 2. Colour and layer are compared over all elements.
        int ref = -1;
        for (size_t i = 0; i < attrs.size(); ++i) {
            sameColor &= attrs[i].color == attrs[0].color;
            sameLayer &= attrs[i].layer == attrs[0].layer;
            // A single element on a layer that is not free blocks the layer for the whole
            // selection.
            if (!mdlZsh2::IsFreeLayer(attrs[i].layer, true)) {
                f.Combo1->setEnabled(false);
                f.lblLayer->setEnabled(false);
            }
            if (fill[i])
                continue;
            if (ref < 0) {
                ref = int(i);
                continue;
            }
            sameWidth &= attrs[i].width == attrs[size_t(ref)].width;
            sameType &= attrs[i].lineType == attrs[size_t(ref)].lineType;
            samePitch &= std::abs(attrs[i].pitch - attrs[size_t(ref)].pitch) < 1e-9;
        }
        if (sameColor)
            f.PaintColour(short(attrs[0].color));
        if (sameLayer && f.Combo1->isEnabled())
            showLayer(attrs[0].layer);
        if (ref >= 0) {
            const Attr& r = attrs[size_t(ref)];
            if (sameWidth)
                f.txtLnWide->setText(QString::number(r.width));
            if (sameType)
                f.imgcmbLnType->setCurrentIndex(std::clamp(r.lineType, 0, 12));
            if (samePitch)
                f.txtLnPitch->setText(pitchText(r.pitch));
        }
    }
    const bool allFill = std::all_of(sel.begin(), sel.end(), [&](int n) { return doc.ElementByNo(n).Type() == 17; });
    const bool all14 = std::all_of(sel.begin(), sel.end(), [&](int n) { return doc.ElementByNo(n).Type() == 14; });
    // Hidden fields are read as unchanged by applyDialog, so hiding also protects the values.
    // ApplyAttributeChange shows these widgets again afterwards.
    for (QWidget* w : std::initializer_list<QWidget*>{f.txtLnWide, f.imgcmbLnType, f.udLnWide, f.txtLnPitch})
        w->setVisible(!allFill && !all14);
    f.btnLineCol->setVisible(!all14);
    f.frmHatch->setEnabled(haveHatch);
    // If the patterns differ the name stays empty, and each hatching then keeps its own.
    f.gcHatchName = haveHatch && !hatchMixed[0] ? hatchName : QString();
    f.SetHatchTag(f.gcHatchName);
    f.imnHatch[0]->setText(haveHatch && !hatchMixed[1] && !hatchName.isEmpty() ? hatchAngle : QString());
    f.imnHatch[1]->setText(haveHatch && !hatchMixed[2] && !hatchName.isEmpty() ? hatchScale : QString());
    f.AddHatch();
    if (mdlCommandDefaults::GeneralDefaults().KeepLastValues != 0) {
        // The remembered entries replace what was just filled in from the selection. They can
        // bring a layer with them, so a disabled layer box is set back afterwards.
        f.ReadAttrChgRWDlgPosiAnData();
        if (!f.Combo1->isEnabled()) {
            f.Combo1->setCurrentIndex(f.Combo1->count() - 1);
            f.gnLayer = 0;
        }
    }
}

// Turns the entries into values, with -1 for unchanged, and lays them over each element's own
// attributes. An element that fails makes the result false, but the others are still changed.
bool clsCmdEditChgAttr::applyDialog(PwDocument& doc, const std::vector<int>& sel)
{
    frmChgAttr2& f = *dialog_;
    if (mdlCommandDefaults::GeneralDefaults().KeepLastValues != 0)
        f.WriteAttrChgRWDlgPosiAnData();
    bool numeric = false;
    // A hidden or disabled field changes nothing.
    int width = f.txtLnWide->text().toInt(&numeric);
    if (!numeric || !f.txtLnWide->isEnabled() || f.txtLnWide->isHidden())
        width = -1;
    double pitch = f.txtLnPitch->text().toDouble(&numeric);
    if (!numeric || !f.txtLnPitch->isEnabled() || f.txtLnPitch->isHidden())
        pitch = -1;
    const int type = f.imgcmbLnType->currentIndex() + 1 == frmChgAttr2::kUnchangedLineType || f.imgcmbLnType->isHidden()
                         ? -1
                         : f.imgcmbLnType->currentIndex();
    const int color = f.ColourUnchanged() || f.btnLineCol->isHidden() ? -1 : f.gnLineCol;
    const int layer = f.Combo1->isEnabled() && !f.Combo1->currentText().isEmpty() ? f.gnLayer : -1;
    const QString pattern = f.HatchTag();
    const QString angleText = f.imnHatch[0]->text().trimmed(), scaleText = f.imnHatch[1]->text().trimmed();

    bool ok = true;
    // The first element changed through SetAttr2; its attributes are passed to AttrChange after
    // the loop. Leader texts and parts leave the loop earlier and do not count.
    int remembered = 0;
    for (int no : sel) {
        // An element may have gone while an earlier one was being rebuilt.
        if (doc.IsDeleted(no))
            continue;
        bool read = true;
        Attr a = readAttr(doc, no, read);
        if (!read) {
            ok = false;
            continue;
        }
        if (color >= 0)
            a.color = color;
        if (type >= 0)
            a.lineType = type;
        if (width >= 0)
            a.width = width;
        if (pitch >= 0)
            a.pitch = pitch;
        if (layer >= 0)
            a.layer = layer;
        PwElement e = doc.ElementByNo(no);
        const int t = e.Type();
        if (t == 1)
            a.width = 1;
        // A leader text is made again with its old settings and the new values over them. The
        // layer must be current before remakeText adds the element, and the old text goes only if
        // the new one was made.
        if (t == 11) {
            doc.PushAttr();
            mdlZsh::ApplyElementAttr(&doc, no);
            if (color >= 0) {
                doc.LineColor(color);
                doc.TextColor(color);
                doc.TextFrameColor(color);
            }
            if (type >= 0) {
                doc.LineType(type);
                doc.TextFrameLnType(type);
            }
            if (width >= 0) {
                doc.LineWidth(width);
                doc.TextFrameLnWidth(width);
            }
            if (layer >= 0) {
                QString name;
                bool ac, v, s;
                doc.GetLayerNoInfo(layer, name, ac, v, s);
                doc.SetLayerNoInfo(layer, name, true, v, s);
            }
            mdlDialogHost::ApplyLineScale(&doc);
            const int made = remakeText(doc, no);
            doc.PopAttr();
            if (made > 0)
                doc.Delete(1, {no});
            else
                ok = false;
            continue;
        }
        // A fill has an RGB colour besides its colour number, so the palette entry is set here and
        // the number by SetAttr2 below.
        if (t == 17 && color >= 0)
            e.SetRGBColor(doc.PaletteColor(color));
        if (t == 12) {
            if (RedefinePartWithAttr(doc, no, a.color, a.lineType, a.width, a.pitch, a.layer) <= 0)
                ok = false;
            continue;
        }
        e.SetAttr2(a.color, a.lineType, a.width, a.pitch, a.layer);
        if (remembered == 0)
            remembered = no;
        // Empty entries keep the hatching's own pattern, angle and scale. Without a pattern,
        // stored or entered, nothing is rebuilt and only the attributes set above change.
        if (t == 15) {
            QString p;
            double angle = 0, scale = 0;
            mdlZsh2::ReadHatchUserArea(no, p, angle, scale, &doc);
            if (!pattern.isEmpty())
                p = pattern;
            if (!angleText.isEmpty())
                angle = angleText.toDouble();
            if (!scaleText.isEmpty())
                scale = scaleText.toDouble() / drawScale(doc);
            if (!p.isEmpty()) {
                // A scale of 0 is replaced by the general default, converted by the drawing scale
                // like an entered one.
                if (scale == 0)
                    scale = mdlCommandDefaults::GeneralDefaults().HatchScale / drawScale(doc);
                const int made = RecreateHatchWithAttr(doc, no, a.color, a.lineType, a.width, a.layer, p, angle, scale);
                // The rebuilt hatching has a new number and the old one is deleted, so remembered
                // has to follow.
                if (made > 0 && remembered == no)
                    remembered = made;
            }
        }
    }
    if (remembered > 0 && !doc.IsDeleted(remembered)) {
        bool read = true;
        const Attr a = readAttr(doc, remembered, read);
        doc.AttrChange(remembered, a.color, a.lineType, a.width, a.layer);
    }
    return ok;
}

// Runs the dialog for the current selection and applies it on OK. Cancelling returns true, since
// false makes EventAction show the failure box. The drawing's attribute settings are pushed first
// and popped after the catch, so they are restored after an exception too.
bool clsCmdEditChgAttr::ApplyAttributeChange()
{
    ::Plotweaver* pw = control();
    if (!pw || !dialog_)
        return false;
    PwDocument& doc = pw->Doc();
    doc.PushAttr();
    bool result = true;
    try {
        // EventAction sets this to 1 when the dialog's OK keyword arrives while runModal is still
        // running, so it has to be cleared before, or an earlier OK would count again.
        accepted_ = 0;
        // The numbers are copied, because applying deletes and replaces elements while the list is
        // being worked through.
        std::vector<int> sel;
        const PwElements s = doc.SelectedElements();
        for (int i = 0; i < s.Count(); ++i)
            sel.push_back(s.Item(i).ElmNo());
        prepareDialog(doc, sel);
        psys::runModal(dialog_);
        // EndCommand(true) deletes the dialog and sets the pointer to null, so it is tested again
        // after the modal run.
        if (accepted_ == 1 && dialog_)
            result = applyDialog(doc, sel);
    } catch (...) {
        result = false;
    }
    doc.PopAttr();
    if (dialog_) {
        for (QWidget* w : std::initializer_list<QWidget*>{dialog_->txtLnWide, dialog_->imgcmbLnType, dialog_->udLnWide,
                                                          dialog_->txtLnPitch, dialog_->btnLineCol})
            w->setVisible(true);
    }
    return result;
}

// Handles one event according to step_ and returns true only when the command is over. Branches
// set restart instead of cleaning up themselves, so a failure message and EndCommand come once at
// the bottom. The early returns leave the state as it is for the next event.
bool clsCmdEditChgAttr::EventAction(FrmDraw*, short nEvtID, const QString& cString, double, short nButton, double& dX,
                                    double& dY)
{
    ::Plotweaver* pw = control();
    if (!pw)
        return nEvtID == EvtEnd;
    PwDocument& doc = pw->Doc();
    const short ok = ButtonTable::Get(3);
    bool result = true, restart = false, ended = false;
    auto afterPick = [&] {
        if (addSel() == 1) {
            mdlManageCommand::SetGuidance(kAddRemove);
            step_ = 2;
        } else {
            result = ApplyAttributeChange();
            restart = true;
        }
    };
    try {
        // With this setting on, clicks in step 0 build a row of points instead of picking. Other
        // buttons add a point, the restart keyword takes one back, and the confirm button closes
        // the row and selects by it.
        if (step_ == 0 && mdlSystemSettings::Values().SelectPoly != 0 &&
            (nEvtID == EvtButtonDown || (nEvtID == EvtText && cString == CommandKeyword::Restart))) {
            if (nEvtID == EvtText) {
                mdlZshPointRow::PointListBackStep(pw);
                return false;
            }
            short code = -1;
            if (nButton != ok) {
                mdlZshPointRow::PickPointRow(0, dX, dY, code, pw);
                return false;
            }
            if (!mdlZshPointRow::PickPointRow(-1, dX, dY, code, pw))
                return false;
            if (addSel() == 1) {
                mdlManageCommand::SetGuidance(kAddRemove);
                step_ = 2;
                return false;
            }
            step_ = 2;  // goes on as a confirm click
        } else if (nEvtID == EvtText && cString == CommandKeyword::SelectModeChanged && step_ <= 2) {
            EndCommand(false);
            return false;
        } else if (nEvtID == EvtValue && cString == CommandKeyword::CandidateOK) {
            // A chosen candidate is a finished pick: it waits in step 2 when additions are
            // allowed, otherwise the event is turned into a confirm click and opens the dialog
            // below.
            step_ = 2;
            if (addSel() == 1) {
                mdlManageCommand::SetGuidance(kAddRemove);
                return false;
            }
            nEvtID = EvtButtonDown;
            nButton = ok;
        } else if (nEvtID == EvtText && cString == CommandKeyword::Restart && mdlZshSelect::CandidateCount() >= 2) {
            EndCommand(false);
            return false;
        }

        if (nEvtID == EvtText) {
            if (cString == CommandKeyword::Restart)
                restart = true;
            else if (cString == CommandKeyword::DialogOK)
                accepted_ = 1;
            else if (cString == QStringLiteral("\r") && step_ == 2 && doc.SelectedElements().Count() > 0) {
                result = ApplyAttributeChange();
                restart = true;
            }
        } else if (nEvtID == EvtEnd) {
            ended = restart = true;
        } else if (nEvtID == EvtButtonDown) {
            if (step_ == 0 && nButton != ok) {
                // The point is kept as the first window corner in case nothing lies under the
                // click.
                x1_ = dX;
                y1_ = dY;
                if (!ToggleAttrTargetsAt(false, dX, dY, dX, dY))
                    doc.ClearSelect();
                if (doc.SelectedElements().Count() > 0) {
                    short cycling = 1;
                    mdlZshSelect::SelectCandidate(0, dX, dY, int(picks_.size()), picks_, cycling, pw);
                    // With several elements under the click the command stays in step 0 until one
                    // is confirmed through CandidateOK.
                    if (mdlZshSelect::CandidateCount() >= 2)
                        return false;
                }
                if (doc.SelectedElements().Count() > 0) {
                    afterPick();
                } else {
                    pw->ResetRubber();
                    pw->SetFixedPoint(1, dX, dY);
                    pw->SetRubber(7);
                    mdlManageCommand::SetGuidance(kSecond);
                    step_ = 1;
                }
            } else if (step_ == 1 && nButton != ok) {
                // Too small a window only beeps; the first corner stays and another second point
                // can be given.
                if (doc.Get2PDist(x1_, y1_, dX, dY) < mdlEditSelect::MinWindow) {
                    psys::Beep();
                } else {
                    pw->ResetRubber();
                    if (!ToggleAttrTargetsAt(false, x1_, y1_, dX, dY))
                        doc.ClearSelect();
                    if (doc.SelectedElements().Count() == 0)
                        restart = true;
                    else
                        afterPick();
                }
            } else if (step_ == 2) {
                if (nButton == ok) {
                    // Everything may have been removed again in step 2. The command then stays
                    // there and waits for a new pick.
                    if (doc.SelectedElements().Count() == 0) {
                        psys::Beep();
                    } else {
                        result = ApplyAttributeChange();
                        restart = true;
                    }
                } else {
                    if (!ToggleAttrTargetsAt(true, dX, dY, dX, dY))
                        doc.ClearSelect();
                    // picks_ holds only newly added elements, so a click that merely removes some
                    // starts no choice between candidates.
                    if (!picks_.empty()) {
                        short cycling = 1;
                        mdlZshSelect::SelectCandidate(-1, dX, dY, int(picks_.size()), picks_, cycling, pw);
                    }
                }
            } else {
                // Reached by the confirm button before anything is picked, in step 0 or 1.
                psys::Beep();
                restart = true;
            }
        }
    } catch (...) {
        result = false;
        restart = true;
    }
    if (!result)
        psys::MessageBox(kFailed, kBadCaption, psys::MB_ICONWARNING);
    if (restart)
        EndCommand(ended);
    return ended;
}

// Clears rubber, selection and picks. With false the command is set up for another round and keeps
// its dialog; with true the grid setting is given back and the dialog deleted.
void clsCmdEditChgAttr::EndCommand(bool bEnd)
{
    ::Plotweaver* pw = control();
    if (pw) {
        pw->ResetDrag();
        pw->ResetRubber();
        pw->Doc().ClearSelect();
    }
    step_ = 0;
    picks_.clear();
    if (bEnd) {
        if (pw)
            mdlZsh2::SetGridSuspend(1, pw);
        delete dialog_.data();
        dialog_ = nullptr;
    } else {
        if (pw)
            pw->Doc().BeginCmd();
        mdlManageCommand::SetGuidance(kFirst);
        mdlManageCommand::SetInputKeyMode(true);
    }
    if (pw)
        pw->ReDraw();
}
