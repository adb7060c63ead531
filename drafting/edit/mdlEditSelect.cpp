/*
 * Turns a click or a dragged window into a list of element numbers that pass the chosen filter.
 * SearchFiltered sets mask and mode on the document, selects, widens the result to groups, copies
 * the numbers out and then clears what it set. SelectFilteredWindow builds on it, merging the
 * result with the earlier selection and dropping the reference layers. The document's selection
 * serves as working space, so anything to be kept must be copied before the search.
 */
#include "mdlEditSelect.h"

#include "data/mdlZsh.h"
#include "data/mdlZshSelect.h"
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwElement.h"
#include "settings/mdlSystemSettings.h"

#include <algorithm>
#include <numeric>

namespace mdlEditSelect {

namespace {

// Both ends are included: range(1, 8) gives eight values. to must not be less than from - 1, or
// the size wraps round.
std::vector<int> range(int from, int to)
{
    std::vector<int> v(size_t(to - from + 1));
    std::iota(v.begin(), v.end(), from);
    return v;
}
std::vector<int> join(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void setMask(PwDocument& doc, int type, const std::vector<int>& values)
{
    doc.SetElementMask(type, int(values.size()), values);
}

// Adds the other members of each selected group, as far as the mask lets them pass.
void expandToGroups(PwDocument& doc)
{
    // Each group is widened once, however many of its members are selected, and elements without a
    // group are skipped. The mask of the current search must still be set here, since PassesMask
    // decides which members join.
    const PwElements sel = doc.SelectedElements();
    std::vector<QString> seen;
    for (int i = 0; i < sel.Count(); ++i) {
        const PwElement e = sel.Item(i);
        const QString g = e.GetGroupData();
        // A free text in a group stands alone; only a part label speaks for its part.
        if (e.Type() == 11 && !mdlZsh::IsPartText(e.ElmNo(), &doc))
            continue;
        if (g.isEmpty() || std::find(seen.begin(), seen.end(), g) != seen.end())
            continue;
        seen.push_back(g);
        const PwElements members = doc.ElementsOfGroup(g);
        for (int k = 0; k < members.Count(); ++k)
            if (doc.PassesMask(members.Item(k).ElmNo()))
                doc.AddSelect(members.Item(k).ElmNo());
    }
}

bool floorLayer(const PwElement& e, bool systemLayer)
{
    int c = 0, t = 0, w = 0, layer = 0;
    double v = 0;
    e.GetAttr(c, t, w, v, layer);
    return (layer >= 23 && layer <= 25) || (systemLayer && layer == 27);
}

}  // namespace

int WindowMode(const PwDocument& doc, double x0, double y0, double x1, double y1)
{
    if (doc.Get2PDist(x0, y0, x1, y1) < MinWindow)
        return 0;
    // A drag from x 0 to x 10 gives 1 and one from 10 to 0 gives 0; a straight vertical drag has
    // equal x and counts as leftward. The user's setting then swaps the two.
    int mode = x0 < x1 ? 1 : 0;
    if (mdlSystemSettings::Values().SelModeLRReverse == 1)
        mode = 1 - mode;
    return mode;
}

std::vector<int> SearchFiltered(PwDocument& doc, short filter, double x0, double y0, double x1, double y1, int mode)
{
    const int savedMode = doc.SelectMode();
    doc.ClearSelect();
    doc.ClearElementMask();
    // Any mode other than 0 or 1, such as the default -1, is replaced by the one the window's
    // direction gives.
    doc.SelectMode(mode == 0 || mode == 1 ? mode : WindowMode(doc, x0, y0, x1, y1));
    bool whole = false;
    switch (filter) {
    case Texts:
        setMask(doc, 1, {9, 10, 11});
        setMask(doc, 2, join(range(0, 10), range(21, 255)));
        break;
    case Parts:
        setMask(doc, 1, {12, 13});
        break;
    case Figures:
        setMask(doc, 1, join(range(1, 8), range(14, 18)));
        setMask(doc, 2, join({0}, range(21, 255)));
        break;
    case Fixtures:
        setMask(doc, 2, range(1, 20));
        whole = true;
        break;
    case MainPipes:
        setMask(doc, 2, {6, 16});
        whole = true;
        break;
    default:
        whole = true;
        break;
    }
    if (filter == All)
        doc.Select(false, x0, y0, x1, y1);
    else
        doc.MaskedSelect(false, x0, y0, x1, y1);
    expandToGroups(doc);
    if (whole) {
        PwElements sel = doc.SelectedElements();
        mdlZshSelect::SelectWholeGroup(sel, short(doc.SelectMode()));
    }
    // The numbers are copied out before the selection is cleared. The selection is empty on
    // return; only the mode is put back to its earlier value.
    std::vector<int> found;
    const PwElements sel = doc.SelectedElements();
    for (int i = 0; i < sel.Count(); ++i)
        found.push_back(sel.Item(i).ElmNo());
    doc.ClearSelect();
    doc.ClearElementMask();
    doc.SelectMode(savedMode);
    return found;
}

bool SelectFilteredWindow(PwDocument& doc, short filter, bool keep, double x0, double y0, double x1, double y1,
                          std::vector<int>& picks, bool systemLayer, int mode)
{
    // Saved first because SearchFiltered empties the selection.
    std::vector<int> kept;
    if (keep) {
        const PwElements sel = doc.SelectedElements();
        for (int i = 0; i < sel.Count(); ++i)
            kept.push_back(sel.Item(i).ElmNo());
    }
    std::vector<bool> hit(kept.size(), false);
    const std::vector<int> found = SearchFiltered(doc, filter, x0, y0, x1, y1, mode);
    picks.clear();
    for (int no : found) {
        // Tested before the layer check, so a figure already selected can be deselected even when
        // it lies on an excluded layer.
        auto it = std::find(kept.begin(), kept.end(), no);
        if (it != kept.end()) {
            hit[size_t(it - kept.begin())] = true;
            continue;
        }
        if (floorLayer(doc.ElementByNo(no), systemLayer))
            continue;
        doc.AddSelect(no);
        picks.push_back(no);
    }
    // Clearing also drops the new picks added above, which then live in picks alone. With 5 and 7
    // selected and 7 and 9 found, 5 stays selected, 7 is deselected and 9 is in picks. If nothing
    // was selected before, this block is skipped and the picks stay selected.
    if (!kept.empty()) {
        doc.ClearSelect();
        for (size_t i = 0; i < kept.size(); ++i)
            if (!hit[i])
                doc.AddSelect(kept[i]);
    }
    return true;
}

}  // namespace mdlEditSelect
