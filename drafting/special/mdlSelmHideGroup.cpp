// Part masks of groups: made, replaced and deleted per covering group, and the drawing order
// that keeps symbols above their masks.
#include "mdlSelmHidePipe.h"
#include "mdlSelmPart.h"
#include "mdlSelmPipe.h"
#include "mdlSelmPipeSewer.h"
#include "mdlSelmPipeWater.h"

#include "data/mdlZsh.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"

#include <cmath>

namespace mdlSelmHidePipe {

namespace {

// Makes, replaces and deletes the filled masks that hide a pipe where a part or riser covers it,
// and restores the drawing order around them. RefreshGroupHiddenPipe and RefreshRiserMasks check
// the group and its style, then RefreshPartMasks finds the pipes under the group and calls
// DrawPartMaskOnPipe for each. A mask joins the pipe's group while its record names the covering
// group as owner, and the deleting methods rely on that link. RebuildHiddenPipeDisplay redoes the
// stacking of the whole drawing without making any mask.
bool isHiddenElement(const PwElement& e)
{
    if (!e.IsValid() || (e.Type() != mdlZsh::ElmPaint && e.Type() != mdlZsh::ElmPoly))
        return false;
    int c, t, w, layer;
    double v;
    return e.GetAttr(c, t, w, v, layer) && layer == HiddenLayer;
}

// Every element of layer 27 of the given kinds, in the control's order (no limit on the count).
std::vector<int> hiddenElements(PwDocument& d, bool polylinesToo)
{
    std::vector<int> out;
    const PwElements all = d.ElementsOfLayer(HiddenLayer);
    for (int i = 0; i < all.Count(); ++i) {
        const PwElement e = all.Item(i);
        if (d.IsDeleted(e.ElmNo()))
            continue;
        if (e.Type() == mdlZsh::ElmPaint || (polylinesToo && e.Type() == mdlZsh::ElmPoly))
            out.push_back(e.ElmNo());
    }
    return out;
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool headerMasksOn()
{
    // The plan-header flag of the work settings; its place in the notation values is not known
    // here, so header parts make no masks on plans.
    return false;
}

}  // namespace

// Deletes the masks one covering group has laid on pipes. They are found by the owner in their
// record, since their own group is the pipe's. Crossing marks are left alone, and finding nothing
// to delete is a success.
bool DeletePartMasksOf(::Plotweaver* control, const QString& ownerName)
{
    if (!control)
        return false;
    PwDocument& d = control->Doc();
    std::vector<int> gone;
    for (int n : hiddenElements(d, false)) {
        HiddenPipeRecord r;
        if (ReadHiddenPipeRecord(control, n, r) && r.Marker == MarkPartMask && sameName(r.OwnerName, ownerName))
            gone.push_back(n);
    }
    return gone.empty() || d.Delete(int(gone.size()), gone);
}

// Deletes the hidden-layer elements that belong to a pipe or covering group of this name. An empty
// name is refused because it would match elements that have no group or owner.
bool DeleteHiddenPipeOf(::Plotweaver* control, const QString& name)
{
    if (!control || name.isEmpty())
        return false;
    PwDocument& d = control->Doc();
    std::vector<int> gone;
    for (int n : hiddenElements(d, true)) {
        HiddenPipeRecord r;
        bool match = false;
        if (ReadHiddenPipeRecord(control, n, r)) {
            // A crossing mark or hop halo goes by this test when its record names this pipe alone;
            // one naming two pipes also concerns the other pipe. Any kind of record goes when its
            // owner has the name.
            match = ((r.Marker == MarkCrossing || r.Marker == MarkHopHalo) && r.NameCount == 1 &&
                     sameName(r.Names.value(0), name)) ||
                    sameName(r.OwnerName, name);
        }
        // The element's own group is the last resort. It also catches elements whose record cannot
        // be read.
        if (!match)
            match = sameName(d.ElementByNo(n).GetGroupData(), name);
        if (match)
            gone.push_back(n);
    }
    return gone.empty() || d.Delete(int(gone.size()), gone);
}

// Lays one mask on one pipe in the shape of the given members. Success does not mean a mask was
// drawn: members that do not cover the pipe also give true, and newElement stays 0 then. Callers
// must look at newElement to know whether there is a mask.
bool DrawPartMaskOnPipe(::Plotweaver* control, const QString& ownerName, const std::vector<int>& members,
                        const QString& pipeName, double extension, short outlineSource, bool replaceOld,
                        bool scaleFlag, int& newElement)
{
    newElement = 0;
    if (!control || members.empty())
        return false;
    PwDocument& d = control->Doc();
    int axis = 0;
    if (!mdlSelmPipe::GetPipeAxisElement(pipeName, axis, control) || axis == 0)
        return false;
    const int axisType = d.ElementByNo(axis).Type();
    int count = 0;
    std::vector<double> xs, ys;
    bool ok = false;
    // The outline is computed along the pipe, so a straight and a curved axis need different
    // methods. An axis of another type cannot be masked and ends the call before any old mask is
    // touched.
    if (axisType == mdlZsh::ElmLine)
        ok = PartMaskOnStraightPipe(control, int(members.size()), members, axis, extension, count, xs, ys,
                                    outlineSource == 1 ? 1 : 0, scaleFlag);
    else if (axisType == mdlZsh::ElmArc)
        ok = PartMaskOnArcPipe(control, int(members.size()), members, axis, extension, count, xs, ys,
                               outlineSource == 1 ? 1 : 0, scaleFlag);
    else
        return false;
    // The owner's old mask is removed before the new outline is judged. A part moved off the pipe
    // gives an empty outline, and its former mask would otherwise go on hiding the pipe.
    if (replaceOld) {
        const PwElements pipeMembers = d.ElementsOfGroup(pipeName);
        for (int i = 0; i < pipeMembers.Count(); ++i) {
            const PwElement e = pipeMembers.Item(i);
            if (e.Type() != mdlZsh::ElmPaint || d.IsDeleted(e.ElmNo()))
                continue;
            HiddenPipeRecord r;
            if (!ReadHiddenPipeRecord(control, e.ElmNo(), r))
                r = HiddenPipeRecord();
            if (sameName(r.OwnerName, ownerName)) {
                d.Delete(1, {e.ElmNo()});
                break;
            }
        }
    }
    if (!ok)
        return false;
    if (count == 0)
        return true;
    double s = 100, w = 0;
    short t = 0;
    ReadHiddenLineSettings(control, w, t, s);
    // An outline with next to no area would hide nothing visible. The limit is 0.01, or in scale
    // mode 0.01 times the scale, which is 1 at scale 100. The absolute value makes the direction
    // of the outline irrelevant.
    if (std::abs(d.GetAreaSizePoly(count, xs, ys)) < (scaleFlag ? 0.01 * s : 0.01))
        return true;
    d.PushAttr();
    PrepareHiddenLayer(control);
    // Drawing with the pipe's group as current group puts the mask into that group, where the
    // replacing step above looks for it on the next refresh.
    d.SetCurrentGroup(pipeName);
    const int mask = d.AddPaintPoly(count, xs, ys, d.PaletteColor(31));
    d.SetCurrentGroup(QString());
    d.PopAttr();
    if (mask == 0)
        return true;  // the pipe simply stays visible
    HiddenPipeRecord r;
    r.Marker = MarkPartMask;
    r.OwnerName = ownerName;
    const bool written = WriteHiddenPipeRecord(control, mask, r);
    // The mask goes directly above the axis so that it hides the pipe. The covering group is then
    // raised so that its symbol is not hidden too.
    d.SetZOrder(mask, axis, 1);
    // Outline source 2 serves a pipe's own parts, where the covering group can be the pipe itself.
    // Raising that group would lift the axis back over its mask.
    if (outlineSource != 2) {
        const PwElements cover = d.ElementsOfGroup(ownerName);
        for (int i = 0; i < cover.Count(); ++i) {
            PwElement e = cover.Item(i);
            if (e.Type() != mdlZsh::ElmGroupRecord && e.Visible() && !d.IsDeleted(e.ElmNo()))
                e.ZOrderMove(1);
        }
    }
    d.ClearElementMask();
    newElement = mask;
    return written;
}

// Renews the masks of one group on the pipes found in its extent. The outline source selects what
// shapes the mask: 0 takes the group's elements together, 1 its invisible polylines and 2 its
// parts. A group without an extent is left as it is, with a true result.
bool RefreshPartMasks(::Plotweaver* control, const QString& groupName, bool extend, short outlineSource,
                      bool scaleFlag)
{
    if (!control)
        return false;
    PwDocument& d = control->Doc();
    const bool lock = control->DrawLock();
    d.PushAttr();
    bool ok = true;
    std::vector<double> ext(4);
    if (mdlZsh::GetGroupExtent(&d, groupName, ext) && ext.size() >= 4) {
        int n = 0;
        QStringList pipes;
        // From the far corner back: a window drawn right to left takes what it crosses.
        if (mdlSystemPath::WorkKind() == mdlSystemPath::WorkSewer)
            mdlSelmPipeSewer::FindSewerPipesAt(control, ext[2], ext[3], 0, 0, -1, n, pipes, true, ext[0], ext[1]);
        else
            mdlSelmPipeWater::FindWaterPipesAt(control, ext[2], ext[3], 0, 0, n, pipes, true, ext[0], ext[1]);
        double w = 50, s = 100;
        short t = 0;
        ReadHiddenLineSettings(control, w, t, s);
        const double gap = extend ? w : 0;
        std::vector<int> members;
        const PwElements all = d.ElementsOfGroup(groupName);
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            // Masks and marks already on the hidden layer must not shape a new mask. A pipe's
            // group contains such masks, so without this test a refresh would build on its own
            // earlier result.
            if (d.IsDeleted(e.ElmNo()) || e.Type() == mdlZsh::ElmGroupRecord || isHiddenElement(e))
                continue;
            if ((outlineSource == 1 && (e.Type() != mdlZsh::ElmPoly || e.Visible())) ||
                (outlineSource == 2 && e.Type() != mdlZsh::ElmPart))
                continue;
            members.push_back(e.ElmNo());
        }
        for (const QString& p : pipes) {
            // A group does not mask itself, except with source 2, where a pipe's parts cover the
            // pipe's own axis.
            if (sameName(p, groupName) && outlineSource != 2)
                continue;
            int made = 0;
            // Source 0 makes one mask per pipe out of all members at once, so the old one can be
            // replaced each time.
            if (outlineSource == 0) {
                ok = DrawPartMaskOnPipe(control, groupName, members, p, gap, 0, true, scaleFlag, made) && ok;
                continue;
            }
            // Here each member gets a mask of its own, all with the same owner. Replacing stops
            // after the first one is drawn, or each member would delete the mask of the one
            // before. With three parts of which the first misses the pipe, the second still
            // replaces and the third only adds.
            bool replace = true;
            for (int m : members) {
                ok = DrawPartMaskOnPipe(control, groupName, {m}, p, gap, outlineSource, replace, scaleFlag, made) &&
                     ok;
                if (made)
                    replace = false;
            }
        }
    }
    control->DrawLock(lock);
    d.PopAttr();
    return ok;
}

// Chooses the refresh by the kind of group. A pipe is masked under its own parts if it has any,
// and the outcome of that is not reported. A riser gives false and is handled by
// RefreshRiserMasks, while kinds that cover nothing give true.
bool RefreshGroupHiddenPipe(::Plotweaver* control, const QString& groupName, bool scaleFlag)
{
    if (!control || groupName.isEmpty())
        return false;
    PwDocument& d = control->Doc();
    const short cls = mdlZsh::GetGroupKind(groupName, &d);
    if (cls == mdlZsh::GroupPipe) {
        const PwElements all = d.ElementsOfGroup(groupName);
        for (int i = 0; i < all.Count(); ++i)
            if (all.Item(i).Type() == mdlZsh::ElmPart) {
                RefreshPartMasks(control, groupName, false, 2, scaleFlag);
                break;
            }
        return true;
    }
    if (cls == mdlZsh::GroupRiser)
        return false;
    if (cls != mdlZsh::GroupPart)
        return true;
    short code = 0;
    mdlSelmPart::PartRecord rec;
    if (!mdlSelmPart::ReadPartGroup(groupName, code, rec, control, false, false))
        return false;
    if ((code == 210 || code == 430) && !headerMasksOn())
        return true;
    // The style lookup takes its search values from this shared record. It is saved, emptied so
    // that no field of an earlier element takes part, filled, and put back straight after the
    // lookup, before any return, so that the user's current settings survive.
    mdlZsh::SpecialAttrRecord& a = mdlZsh::CurrentSpecialAttr();
    const mdlZsh::SpecialAttrRecord saved = a;
    a = mdlZsh::SpecialAttrRecord();
    a.TypeCode = code;
    a.HotWater = rec.SupplyKind;
    a.Name = rec.IdentName;
    a.Kind = rec.PutKind;
    // The diameter takes part in the search for codes 400 and 401 and is 0 for other parts.
    a.Diameter = (code == 400 || code == 401) ? rec.SumpDiameter : 0;
    a.SewerKind = rec.SewerKind;
    a.SumpType = rec.SumpKind;
    mdlZsh::DrawAttrRecord style;
    const bool found = mdlZsh::GetSpecialElementStyle(style);
    a = saved;
    if (!found)
        return false;
    // The style entries carry no mask switches yet: every part masks, unextended, by all its elements.
    return RefreshPartMasks(control, groupName, false, 0, scaleFlag);
}

// Counterpart of RefreshGroupHiddenPipe for risers, codes 220 and 440. The values for the style
// search come from the riser's active option, and the figure name stands in when that option has
// no text. Without a matching style no mask is made and the result is false.
bool RefreshRiserMasks(::Plotweaver* control, const QString& groupName, bool scaleFlag)
{
    if (!control || groupName.isEmpty())
        return false;
    short code = 0;
    mdlSelmPart::RiserRecord rec;
    if (!mdlSelmPart::ReadPartPlacement(groupName, code, rec, control) || (code != 220 && code != 440))
        return false;
    const short active = mdlSelmPart::FindActiveOption(rec);
    const mdlSelmPart::PartOption option = rec.Entries.value(active);
    mdlZsh::SpecialAttrRecord& a = mdlZsh::CurrentSpecialAttr();
    const mdlZsh::SpecialAttrRecord saved = a;
    a = mdlZsh::SpecialAttrRecord();
    a.TypeCode = code;
    a.HotWater = option.SupplyKind;
    a.Name = option.EntryText.isEmpty() ? rec.FigureName : option.EntryText;
    a.Kind = option.PutKind;
    a.Diameter = option.Diameter;
    a.SewerKind = option.SupplyKind;
    mdlZsh::DrawAttrRecord style;
    const bool found = mdlZsh::GetSpecialElementStyle(style);
    a = saved;
    if (!found)
        return false;
    return RefreshPartMasks(control, groupName, false, 0, scaleFlag);
}

// Restacks the whole drawing. Each step brings its elements to the front, so a later step ends up
// above an earlier one: crossing marks, then parts of layers 1 to 10, then layers 11 to 20, then
// grouped texts. Changing the order of the steps would let marks cover symbols or symbols cover
// labels.
void RebuildHiddenPipeDisplay(::Plotweaver* control)
{
    if (!control)
        return;
    PwDocument& d = control->Doc();
    const bool lock = control->DrawLock(), flicker = control->FlickerFree();
    d.PushAttr();
    d.ClearElementMask();
    for (int n : hiddenElements(d, false)) {
        HiddenPipeRecord r;
        // Part masks are not raised. They have to stay just above their pipe, and at the front
        // they would hide other things drawn there. A fill without a readable record is treated as
        // a crossing mark.
        if (!ReadHiddenPipeRecord(control, n, r) || r.Marker == MarkPartMask)
            d.ElementByNo(n).ZOrderMove(1);
    }
    for (int layer = 1; layer <= 10; ++layer) {
        const PwElements on = d.ElementsOfLayer(layer);
        for (int i = 0; i < on.Count(); ++i) {
            PwElement e = on.Item(i);
            if (e.Type() == mdlZsh::ElmPart && e.Visible() && !d.IsDeleted(e.ElmNo()))
                e.ZOrderMove(1);
        }
    }
    for (int layer = 11; layer <= 20; ++layer) {
        const PwElements on = d.ElementsOfLayer(layer);
        for (int i = 0; i < on.Count(); ++i) {
            PwElement e = on.Item(i);
            if (e.Type() != mdlZsh::ElmGroupRecord && e.Visible() && !d.IsDeleted(e.ElmNo()))
                e.ZOrderMove(1);
        }
    }
    const PwElements all = d.AllElements();
    for (int i = 0; i < all.Count(); ++i) {
        PwElement e = all.Item(i);
        if (e.Type() == mdlZsh::ElmText && !e.GetGroupData().isEmpty() && !d.IsDeleted(e.ElmNo()))
            e.ZOrderMove(1);
    }
    control->DrawLock(lock);
    d.ClearElementMask();
    d.PopAttr();
    control->ReDraw();
    control->FlickerFree(flicker);
}

}  // namespace mdlSelmHidePipe
