/*
 * Picks figures for the fill commands and moves paints and bitmaps in the drawing order.
 * SelectFigureElements rebuilds the selection from what a pick finds, using the former selection
 * only when keep is set. ReorderHiddenPipeElements works on the whole drawing and does not touch
 * the selection. Both do nothing without a control.
 */
#include "mdlFillPick.h"

#include "data/mdlZshSelect.h"
#include "plotweaver/Plotweaver.h"

#include <algorithm>

namespace mdlFillPick {

// With 5 and 8 selected and keep set, a pick that finds 8 and 9 drops 8, selects 9 and puts 5
// back, and picked holds only 9. When the pick fails, picked keeps its old content.
bool SelectFigureElements(::Plotweaver* control, bool keep, const Vd& xs, const Vd& ys, const Vi& kinds, Vi& picked,
                          bool floorLayersToo)
{
    if (!control)
        return false;
    PwDocument& d = control->Doc();
    d.ClearElementMask();
    // Element number and whether the pick hit it again. The numbers are copied before ClearSelect
    // empties the selection.
    std::vector<std::pair<int, bool>> kept;
    if (keep) {
        const PwElements sel = d.SelectedElements();
        for (int i = 0; i < sel.Count(); ++i)
            kept.emplace_back(sel.Item(i).ElmNo(), false);
    }
    d.ClearSelect();
    int count = 0;
    PwElements found;
    const bool ok = mdlZshSelect::SelectAtPoint(xs, ys, count, found, control, -1, 0, 0);
    if (ok) {
        picked.clear();
        for (int i = 0; i < found.Count(); ++i) {
            const PwElement e = found.Item(i);
            // Tested before the toggle, so a selected element of another kind is not deselected by
            // a hit and returns with the rest of kept.
            if (std::find(kinds.begin(), kinds.end(), e.Type()) == kinds.end())
                continue;
            const int no = e.ElmNo();
            auto it = std::find_if(kept.begin(), kept.end(), [no](const auto& k) { return k.first == no; });
            if (it != kept.end()) {
                it->second = true;
                continue;
            }
            int color = 0, lineType = 0, width = 0, layer = 0;
            double pitch = 0;
            e.GetAttr(color, lineType, width, pitch, layer);
            // This comes after the toggle, so an element of layers 23 to 25 that is already
            // selected can still be deselected.
            if (!floorLayersToo && layer >= 23 && layer <= 25)
                continue;
            if (std::find(picked.begin(), picked.end(), no) != picked.end())
                continue;
            d.AddSelect(no);
            picked.push_back(no);
        }
        for (const auto& [no, again] : kept)
            if (!again)
                d.AddSelect(no);
    }
    d.ClearElementMask();
    return ok;
}

}  // namespace mdlFillPick

namespace mdlFillPick {

// Type 17 is finished before type 14 starts. Elements with group data are left where they are.
void ReorderHiddenPipeElements(::Plotweaver* control)
{
    if (!control)
        return;
    PwDocument& d = control->Doc();
    const PwElements all = d.AllElements();
    for (int kind : {17, 14}) {
        std::vector<std::pair<double, int>> items;
        for (int i = 0; i < all.Count(); ++i) {
            const PwElement e = all.Item(i);
            if (e.Type() == kind && e.GetGroupData().isEmpty())
                items.emplace_back(e.GetZOrder(), e.ElmNo());
        }
        // The order values are copied into items and sorted before the first move of that kind,
        // since moving changes them. The stable sort keeps elements of equal value in the order
        // they were read.
        std::stable_sort(items.begin(), items.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& it : items)
            d.ElementByNo(it.second).MoveZOrder(2);
    }
}

}  // namespace mdlFillPick
