// Finding hidden-pipe elements and the groups a refresh goes over.
#include "mdlSelmHidePipe.h"

#include "data/mdlZsh.h"
#include "data/mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlWorkFile.h"

namespace mdlSelmHidePipe {

// A filter of 0 drops the matching marker, 2 keeps nothing else, and any other value lets both
// through. markFilter tests MarkPartMask and bandFilter tests MarkHopHalo, so (0, 2) leaves hop
// halos alone. An element whose record cannot be read skips both tests and is listed.
bool CollectHiddenElements(::Plotweaver* control, short markFilter, short kinds, int& count, std::vector<int>& list,
                           short bandFilter)
{
    count = 0;
    list.clear();
    if (!control)
        return false;
    PwDocument& d = control->Doc();
    std::vector<int> types;
    if (kinds <= 0)
        types = {mdlZsh::ElmPaint};
    else if (kinds == 2)
        types = {mdlZsh::ElmPoly};
    else
        types = {mdlZsh::ElmPaint, mdlZsh::ElmPoly};
    // Mask conditions stay set on the document, so the old ones are cleared before the layer and
    // type conditions go in. The new ones are still set on return, and the caller has to clear
    // them.
    d.ClearElementMask();
    d.SetElementMask(2, 1, {HiddenLayer});
    d.SetElementMask(1, int(types.size()), types);
    const PwElements found = d.MaskedElements();
    for (int i = 0; i < found.Count(); ++i) {
        const int n = found.Item(i).ElmNo();
        if (d.IsDeleted(n))
            continue;
        HiddenPipeRecord r;
        if (ReadHiddenPipeRecord(control, n, r)) {
            if ((markFilter == 0 && r.Marker == MarkPartMask) || (markFilter == 2 && r.Marker != MarkPartMask) ||
                (bandFilter == 0 && r.Marker == MarkHopHalo) || (bandFilter == 2 && r.Marker != MarkHopHalo))
                continue;
        }
        list.push_back(n);
    }
    count = int(list.size());
    return true;
}

// Without all, markFilter is 0 and part masks survive; with it, they go too. Kinds 1 takes both
// paint and poly elements, and bandFilter 1 leaves hop halos in the list.
void DeleteHiddenElements(::Plotweaver* control, bool all)
{
    if (!control)
        return;
    PwDocument& d = control->Doc();
    const bool lock = control->DrawLock(), flicker = control->FlickerFree();
    d.PushAttr();
    int count = 0;
    std::vector<int> list;
    CollectHiddenElements(control, all ? 1 : 0, 1, count, list, 1);
    if (count > 0)
        d.Delete(count, list);
    // Removes the mask that CollectHiddenElements left behind, which would otherwise narrow the
    // next masked search.
    d.ClearElementMask();
    d.PopAttr();
    control->DrawLock(lock);
    control->ReDraw();
    control->FlickerFree(flicker);
}

// Returns group names, not elements: each group is listed once, in the order its first matching
// element is met. An empty list with true means that no live hidden element belongs to the given
// owners.
bool ListHiddenOwnerGroups(::Plotweaver* control, const QStringList& owners, QStringList& groups)
{
    groups.clear();
    if (!control)
        return false;
    PwDocument& d = control->Doc();
    const PwElements on = d.ElementsOfLayer(HiddenLayer);
    for (int i = 0; i < on.Count(); ++i) {
        const PwElement e = on.Item(i);
        HiddenPipeRecord r;
        if (d.IsDeleted(e.ElmNo()) || !ReadHiddenPipeRecord(control, e.ElmNo(), r) || !owners.contains(r.OwnerName))
            continue;
        const QString g = e.GetGroupData();
        if (!g.isEmpty() && !groups.contains(g))
            groups << g;
    }
    return true;
}

bool RefreshHiddenPipesAround(::Plotweaver* control, int elmNo, bool scaleFlag)
{
    if (!control)
        return false;
    PwDocument& d = control->Doc();
    d.PushAttr();
    const PwElement e = d.ElementByNo(elmNo);
    if (e.IsValid() && !e.GetGroupData().isEmpty())
        RefreshGroupHiddenPipe(control, e.GetGroupData(), scaleFlag);
    double x1, y1, x2, y2;
    QStringList groups;
    if (e.IsValid() && e.GetArea(x1, y1, x2, y2)) {
        int count = 0;
        PwElements found;
        // The two opposite corners of the element's area go in as coordinate pairs, and what comes
        // back is narrowed below to layers 11 to 20.
        mdlZshSelect::SelectAtPoint({x1, x2}, {y1, y2}, count, found, control);
        for (int i = 0; i < found.Count(); ++i) {
            const PwElement f = found.Item(i);
            int c, t, w, layer;
            double v;
            if (!f.GetAttr(c, t, w, v, layer) || layer < 11 || layer > 20)
                continue;
            const QString g = f.GetGroupData();
            const int code = mdlZsh::GetGroupRecordInt(g, 0, 0, &d);
            // Header parts make no masks on plans (their flag is not among the work settings read here).
            if (g.isEmpty() || code == 210 || code == 430 || groups.contains(g))
                continue;
            groups << g;
        }
    }
    // Names are gathered in full before the first refresh, so the found elements are not being
    // walked while RefreshGroupHiddenPipe works on the drawing.
    for (const QString& g : groups)
        RefreshGroupHiddenPipe(control, g, scaleFlag);
    d.PopAttr();
    return false;
}

bool ListHiddenRefreshGroups(QStringList& names, bool skipHeaders, ::Plotweaver* control, int kind)
{
    names.clear();
    if (!control)
        return false;
    PwDocument& d = control->Doc();
    // A kind below -9 falls back to -1, which also changes the third argument of GetDrawingType
    // from 1 to 0. For example, -12 is asked as (-1, 0) and 3 as (3, 1).
    const int k = kind >= -9 ? kind : -1;
    // On drawing type 1 the headers are listed whatever the caller asked; skipHeaders counts on
    // the other types alone.
    if (mdlWorkFile::GetDrawingType(control, k, k == -1 ? 0 : 1, 0) == 1)
        skipHeaders = false;
    d.PushAttr();
    const PwElements all = d.AllElements();
    for (int i = 0; i < all.Count(); ++i) {
        const PwElement e = all.Item(i);
        if (e.Type() != mdlZsh::ElmGroupRecord || d.IsDeleted(e.ElmNo()) || e.GetGroupData().isEmpty())
            continue;
        const int code = e.GetUserAreaInt(0);
        if (skipHeaders && (code == 210 || code == 430))
            continue;
        names << e.GetGroupData();
    }
    d.PopAttr();
    control->ReDraw();
    return true;
}

}  // namespace mdlSelmHidePipe
