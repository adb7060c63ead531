/*
 * Widens selections to whole groups, filters them through the selection mask and makes window and
 * polygon selections. The document's selection and its element mask are the shared working state:
 * a routine sets a mask, reads the masked items and rewrites the selection, so an element mask
 * left standing can affect the next call. LoadLineTypeAndLayerNames fills the one mask record and
 * then raises the ready flag, before which ApplySelectionMask changes nothing. SelectWholeGroup
 * and ApplySelectionMask share the test in counts for which group members matter.
 */
#include "mdlZshSelect.h"

#include "core/mdlGlobal.h"
#include "data/mdlZsh.h"
#include "data/mdlZsh2.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemFile.h"

#include <QHash>
#include <QMap>

#include <algorithm>

namespace mdlZshSelect {

namespace {

::Plotweaver* useControl(::Plotweaver* c) { return c ? c : mdlGlobal::ActiveDrawingControl(); }
PwDocument* useDoc(PwDocument* d) { return d ? d : mdlGlobal::ActiveDocument(); }

constexpr int HouseFigureLayer = 32;
constexpr int SystemLayer = 27;

// A member counts for widening and for the mask unless it is paint or a text that is no part
// label; free texts and hidden-pipe covers never join by widening.
bool counts(PwDocument* d, const PwElement& e)
{
    const int t = e.Type();
    if (t == mdlZsh::ElmPaint || t == mdlZsh::ElmGroupRecord || t <= 0)
        return false;
    return t != mdlZsh::ElmText || mdlZsh::IsPartText(e.ElmNo(), d);
}

int layerOf(const PwElement& e)
{
    int c = 0, lt = 0, lw = 0, layer = 0;
    double v = 0;
    e.GetAttr(c, lt, lw, v, layer);
    return layer;
}

// Puts back the lock state found at construction instead of plain false, so a lock the caller
// already held survives the scope.
struct DrawLockGuard {
    ::Plotweaver* c;
    bool was;
    explicit DrawLockGuard(::Plotweaver* control) : c(control), was(control->DrawLock()) { c->DrawLock(true); }
    ~DrawLockGuard() { c->DrawLock(was); }
};

}  // namespace

// ---- the selection mask ----

SelectionMaskRecord& SelectionMask()
{
    static SelectionMaskRecord m;
    return m;
}

bool& SelectionMaskReady()
{
    static bool ready = false;
    return ready;
}

const QStringList& SelectionMaskKindNames()
{
    // The order must match the values LoadLineTypeAndLayerNames puts into list 3: 16 names for 16
    // values, the last one for MaskSpecialMembers.
    static const QStringList names = {
        QStringLiteral("点"),       QStringLiteral("線分"),     QStringLiteral("円"),         QStringLiteral("円弧"),
        QStringLiteral("折線"),     QStringLiteral("楕円"),     QStringLiteral("楕円弧"),     QStringLiteral("ベジェ"),
        QStringLiteral("寸法線"),   QStringLiteral("文字"),     QStringLiteral("部品"),       QStringLiteral("ビットマップ"),
        QStringLiteral("ハッチング"), QStringLiteral("ペイント"), QStringLiteral("スプライン"), QStringLiteral("配管器具"),
    };
    return names;
}

void LoadLineTypeAndLayerNames()
{
    SelectionMaskRecord& m = SelectionMask();
    // Gives Flags and Values the same length; excludedBy and allowedValues pair them by index.
    auto fill = [](MaskList& l, const std::vector<short>& values) {
        l.Values = values;
        l.Flags.assign(values.size(), -1);
        l.Count = short(values.size());
    };
    std::vector<short> v;
    // The clamp keeps the colour list between empty and 0-15: a UserCount of 20 still gives 16
    // entries, a negative one gives none.
    const int userColours = std::clamp(mdlSystemFile::System().Colors.UserCount, 0, 16);
    for (short i = 0; i < userColours; ++i)
        v.push_back(i);
    fill(m.Lists[0], v);

    v.clear();
    PwDocument fallback;  // the built-in line types, when no drawing control exists yet
    ::Plotweaver* active = mdlGlobal::ActiveDrawingControl();
    const PwDocument& d = active ? active->Doc() : fallback;
    for (short t = 0; t <= 32; ++t) {
        int n = 0;
        Vi pitches;
        QString name;
        // Undefined or unnamed line types are left out, so the values can have gaps and an index
        // into the list is not a line type number.
        if (d.GetLineTypeDef(t, n, pitches, name) && !name.isEmpty())
            v.push_back(t);
    }
    fill(m.Lists[1], v);

    v.clear();
    for (short w = 0; w <= 12; ++w)
        v.push_back(w);
    fill(m.Lists[2], v);

    fill(m.Lists[3], {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 15, 17, 18, mdlZsh::MaskSpecialMembers});

    // Entries 1, 11 and 6 stand for ranges that allowedValues expands, so layers such as 2 or 17
    // get no entry of their own. From 21 up, a layer is listed singly if IsExportLayer accepts it.
    v = {0, 1, 11, 6};
    for (short l = 21; l <= 255; ++l) {
        QString unused;
        if (l != 1 && l != 6 && l != 11 && mdlZsh2::IsExportLayer(l, unused))
            v.push_back(l);
    }
    fill(m.Lists[4], v);
    // Raised last, once all five lists are filled, because ApplySelectionMask takes it as leave to
    // read them.
    SelectionMaskReady() = true;
}

// ---- element-mask helpers ----

void SetElementFilter(short keep, short maskType, short value1, short value2, PwDocument* pw)
{
    PwDocument* d = useDoc(pw);
    if (!d)
        return;
    if (keep == 0)
        d->ClearElementMask();
    // value2 may be 0, which is a valid layer; only a negative one is left out.
    // SetElementFilter(0, 2, 32, -1, d) therefore masks on layer 32 alone.
    Vi values{value1};
    if (value2 >= 0)
        values.push_back(value2);
    d->SetElementMask(maskType, int(values.size()), values);
}

void ListSelectableElementTypes(short& count, std::vector<short>& types)
{
    types = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 17, 18};
    count = short(types.size());
}

void SetSpecialLayerMask(short keep, short workKind, short kind, short subKind, PwDocument* pw)
{
    PwDocument* d = useDoc(pw);
    if (!d)
        return;
    if (keep == 0)
        d->ClearElementMask();
    Vi layers;
    // subKind is the index into the table for the chosen work and kind. For workKind 0, kind 1 and
    // subKind 3 it picks {12}, and adding 14 and 20 gives the mask 12, 14, 20. An index outside
    // the table picks nothing, but the common layers of kinds 1 and 2 are still added.
    auto pick = [&](std::initializer_list<std::initializer_list<int>> bySub) {
        if (subKind >= 0 && size_t(subKind) < bySub.size())
            layers = Vi(std::data(bySub)[subKind]);
    };
    if (workKind == 0 && kind == 0) {
        pick({{1, 2, 6}, {1, 6}, {2}});
    } else if (workKind == 1 && kind == 0) {
        pick({{6, 7, 8}, {7, 8}, {6}, {8}});
    } else if (workKind == 0 && kind == 1) {
        pick({{11, 12, 13, 16}, {11, 16}, {11, 12, 16}, {12}, {13}});
        layers.insert(layers.end(), {14, 20});
    } else if (workKind == 1 && kind == 1) {
        pick({{16, 17, 18, 19}, {18}});
        layers.push_back(20);
    } else if (workKind == 1 && kind == 2) {
        pick({{19}});
        layers.push_back(20);
    }
    // With no layers picked no mask is set, yet keep 0 has already cleared the former one.
    if (!layers.empty())
        d->SetElementMask(2, int(layers.size()), layers);
}

// ---- widening ----

bool SelectWholeGroup(PwElements& collection, short mode, ::Plotweaver* control, int elmNo)
{
    ::Plotweaver* c = useControl(control);
    if (!c)
        return false;
    PwDocument* d = &c->Doc();
    // A single element is widened without looking at mode, which is why the picking code can pass
    // -1. Members are added to whatever is selected already, and the collection returned is that
    // entire selection. A caller that wants just the group must clear the selection first.
    if (elmNo >= 1) {
        const PwElement e = d->ElementByNo(elmNo);
        if (!e.IsValid())
            return false;
        const QString g = e.GetGroupData();
        if (g.isEmpty()) {
            // House-plan figures carry no group name and are held together by a positive tag
            // instead.
            if (layerOf(e) == HouseFigureLayer && e.GetTag() > 0) {
                const PwElements tagged = d->ElementsOfTag(e.GetTag());
                for (int i = 0; i < tagged.Count(); ++i)
                    if (!tagged.Item(i).Selected())
                        d->AddSelect(tagged.Item(i).ElmNo());
            }
        } else if (counts(d, e)) {
            const PwElements members = d->AllElements().GroupElements(g);
            for (int i = 0; i < members.Count(); ++i) {
                const PwElement m = members.Item(i);
                if (counts(d, m) && !m.Selected())
                    d->AddSelect(m.ElmNo());
            }
        }
        collection = d->SelectedElements();
        return true;
    }
    // Without an element number the mode must be 0 or 1; otherwise the selection stays as it is.
    if (collection.Count() == 0 || (mode != 0 && mode != 1))
        return false;

    // Tag groups of the house-plan figures.
    SetElementFilter(0, 2, HouseFigureLayer, -1, d);
    // The layer mask behind this call is not cleared before returning, so SelectAtPoint clears the
    // element mask after widening.
    const PwElements onFigureLayer = collection.MaskedItems();
    QList<int> tags;
    for (int i = 0; i < onFigureLayer.Count(); ++i)
        if (const int t = onFigureLayer.Item(i).GetTag(); t > 0 && !tags.contains(t))
            tags << t;
    for (int t : tags) {
        const PwElements tagged = d->ElementsOfTag(t);
        // Mode 0 leaves this true and so completes the group. In mode 1 one visible, unselected
        // element makes it false. With three of four visible elements selected, mode 0 adds the
        // fourth and mode 1 deselects the three. Were the fourth invisible, mode 1 would add it
        // too.
        bool whole = true;
        if (mode == 1)
            for (int i = 0; i < tagged.Count() && whole; ++i)
                if (tagged.Item(i).Visible() && !tagged.Item(i).Selected())
                    whole = false;
        for (int i = 0; i < tagged.Count(); ++i) {
            const PwElement e = tagged.Item(i);
            if (whole && !e.Selected())
                d->AddSelect(e.ElmNo());
            else if (!whole && e.Selected())
                d->RemoveSelect(e.ElmNo());
        }
    }

    // Special elements, once per group name.
    QStringList groups;
    for (int i = 0; i < collection.Count(); ++i) {
        const PwElement e = collection.Item(i);
        const QString g = e.GetGroupData();
        // Each name is noted once, so a group with many selected members is settled a single time.
        // Names come from the collection as passed in, not from what the tag step added.
        if (!g.isEmpty() && !groups.contains(g) && counts(d, e))
            groups << g;
    }
    for (const QString& g : groups) {
        const PwElements all = d->AllElements().GroupElements(g);
        std::vector<PwElement> members;
        for (int i = 0; i < all.Count(); ++i)
            if (counts(d, all.Item(i)))
                members.push_back(all.Item(i));
        bool outside = false;
        if (mode == 1)
            for (const PwElement& m : members) {
                if (!m.Visible() || m.Selected())
                    continue;
                double cx = 0, cy = 0, r = 0;
                // A visible, unselected circle with a radius of 0.01 or less does not make the
                // group count as lying outside; if the group is kept, the circle is then selected
                // with the rest.
                if (m.Type() == mdlZsh::ElmCircle && m.GetCircleData(cx, cy, r) && r <= 0.01)
                    continue;  // marker circles do not decide
                outside = true;
                break;
            }
        for (const PwElement& m : members) {
            if (outside)
                d->RemoveSelect(m.ElmNo());
            else if (!m.Selected())
                d->AddSelect(m.ElmNo());
        }
    }
    // Read again from the document, because the steps above changed its selection and not the
    // collection.
    collection = d->SelectedElements();
    return true;
}

// ---- the selection mask over a selection ----

namespace {

// What the mask needs to know about an element that the control's attribute masks do not judge. A
// value of -1 means that attribute is not checked.
struct Entry {
    int elmNo = 0;
    int colour = -1, lineType = -1, width = -1;
    bool member = false;
    bool excluded = false;
};

// Only a listed value with flag 0 excludes. An attribute of -1 passes, and so does a value the
// list does not hold, such as colour 29 when the list ends at 15.
bool excludedBy(const MaskList& l, int value)
{
    if (value < 0)
        return false;
    for (size_t i = 0; i < l.Values.size() && i < l.Flags.size(); ++i)
        if (l.Values[i] == value)
            return l.Flags[i] == 0;
    return false;
}

// Turns one list into the values handed to SetElementMask. Just entries flagged -1 go in, and the
// grouped layer entries are spread out: entry 6 yields 6-10 and 16-20.
Vi allowedValues(const MaskList& l, int listIndex)
{
    Vi v;
    for (size_t i = 0; i < l.Values.size() && i < l.Flags.size(); ++i) {
        if (l.Flags[i] != -1)
            continue;
        const int value = l.Values[i];
        if (listIndex == 4 && value == 1)
            for (int k = 1; k <= 5; ++k) v.push_back(k);
        else if (listIndex == 4 && value == 11)
            for (int k = 11; k <= 15; ++k) v.push_back(k);
        else if (listIndex == 4 && value == 6) {
            for (int k = 6; k <= 10; ++k) v.push_back(k);
            for (int k = 16; k <= 20; ++k) v.push_back(k);
        } else
            v.push_back(value);
    }
    // Values past the end of the list cannot be switched off by it, so they are always allowed.
    // With colours 0-15 listed, 16-31 are added; with widths up to 12 listed, 13-255 are. For an
    // empty list the range starts at 0.
    const int last = l.Values.empty() ? -1 : l.Values.back();
    if (listIndex == 0 || listIndex == 1)
        for (int k = last + 1; k <= 31; ++k) v.push_back(k);
    else if (listIndex == 2)
        for (int k = last + 1; k <= 255; ++k) v.push_back(k);
    else if (listIndex == 3)
        v.push_back(mdlZsh::ElmString);
    return v;
}

// Mask type for SetElementMask by list index: colours go to 3, line types to 4, widths to 5, kinds
// to 1 and layers to 2.
constexpr int MaskTypeOfList[5] = {3, 4, 5, 1, 2};

}  // namespace

// Splits the selection in two. Plain elements are judged by the control's own masks, list by list.
// Dimensions, texts, bitmaps, paints and group members are judged here through Entry, because
// their deciding colour is not simply the element's own, and they rejoin later for the lists that
// still concern them. The document's selection is rewritten with the survivors; collection and
// count report it.
bool ApplySelectionMask(::Plotweaver* control, PwElements* collection, int& count)
{
    // An unfilled mask returns true with the selection, collection and count untouched, so the
    // caller must already hold a valid count.
    if (!SelectionMaskReady())
        return true;
    ::Plotweaver* c = useControl(control);
    if (!c)
        return false;
    PwDocument* d = &c->Doc();
    d->PushAttr();
    c->DrawLock(true);

    // Placed parts outside special elements are judged by decomposed copies of their parts.
    struct PartCopy {
        int part = 0;
        Vi components;
        bool removed = false;
    };
    std::vector<PartCopy> parts;
    // The copies leave the drawing on every road out.
    auto removeCopies = [&]() {
        for (PartCopy& p : parts)
            if (!p.removed) {
                // Gathers only numbers that still name a valid element, so Delete is not given one
                // that has gone meanwhile.
                Vi live;
                for (int n : p.components)
                    if (!d->IsDeleted(n) && d->ElementByNo(n).IsValid())
                        live.push_back(n);
                if (!live.empty())
                    d->Delete(int(live.size()), live);
                p.removed = true;
            }
    };
    // Every return from here on goes through this, or the pushed attributes, the lock and the part
    // copies would stay behind.
    auto finish = [&](bool result) {
        removeCopies();
        d->PopAttr();
        c->DrawLock(false);
        return result;
    };

    d->ClearElementMask();
    d->SetElementMask(1, 1, {mdlZsh::ElmPart});
    const PwElements placed = d->SelectedElements().MaskedItems();
    for (int i = 0; i < placed.Count(); ++i) {
        const PwElement e = placed.Item(i);
        if (!e.GetGroupData().isEmpty())
            continue;
        PartCopy p;
        p.part = e.ElmNo();
        int n = 0;
        if (mdlZsh::DecomposePartCopy(d, p.part, n, p.components, true)) {
            // Trims the list to the reported count but never beyond its real size: a count of 3
            // with 5 numbers keeps 3, a negative count keeps none.
            p.components.resize(size_t(std::max(0, std::min(n, int(p.components.size())))));
            // Selecting the copies sends them through the same lists as the other elements; the
            // part itself is taken out below.
            for (int no : p.components)
                d->AddSelect(no);
        }
        // Noted even when decomposing failed; with no components the part then does not come back
        // at the end.
        parts.push_back(std::move(p));
    }

    const SelectionMaskRecord& m = SelectionMask();
    std::vector<Entry> entries;
    QHash<QString, Entry> groupLook;
    const PwElements selected = d->SelectedElements();
    for (int i = 0; i < selected.Count(); ++i) {
        const PwElement e = selected.Item(i);
        const int t = e.Type();
        const QString g = e.GetGroupData();
        Entry en;
        en.elmNo = e.ElmNo();
        // A free text is judged alone even if it carries a group name; a part label is judged with
        // its group.
        if (g.isEmpty() || (t == mdlZsh::ElmText && !mdlZsh::IsPartText(en.elmNo, d))) {
            if (t == mdlZsh::ElmPart) {
                d->RemoveSelect(en.elmNo);  // its components stand in for it
                continue;
            }
            if (t != mdlZsh::ElmDimension && t != mdlZsh::ElmText && t != mdlZsh::ElmBitmap && t != mdlZsh::ElmPaint)
                continue;  // plain rest, judged by the control's mask below
            // Makes the element's attributes the document's current ones, which is how its text,
            // dimension or line colour can be read. PushAttr above and PopAttr in finish shield
            // the caller's settings.
            mdlZsh::ApplyElementAttr(d, en.elmNo);
            en.colour = t == mdlZsh::ElmDimension ? d->DimTextColor()
                        : t == mdlZsh::ElmText    ? d->TextColor()
                        : t == mdlZsh::ElmPaint   ? d->LineColor()
                                                  : -1;
        } else if (counts(d, e)) {
            en.member = true;
            // One look per group is worked out and reused, so all counted members get the same
            // verdict on colour, line type and width and a group is not split by them.
            auto it = groupLook.find(g);
            if (it == groupLook.end()) {
                // The colour most members carry (ties to the lowest), the first member's type and width.
                QMap<int, int> tally;
                const PwElements members = d->ElementsOfGroup(g);
                for (int k = 0; k < members.Count(); ++k) {
                    const PwElement mm = members.Item(k);
                    if (mm.Type() == mdlZsh::ElmText || mm.Type() == mdlZsh::ElmPaint)
                        continue;
                    mdlZsh::ApplyElementAttr(d, mm.ElmNo());
                    ++tally[d->LineColor()];
                }
                Entry look;
                look.colour = 0;
                int best = 0;
                // QMap runs through its keys in ascending order and only a larger tally replaces
                // the best. Colours 3, 3, 5, 5 therefore give 3.
                for (auto t2 = tally.cbegin(); t2 != tally.cend(); ++t2)
                    if (t2.value() > best) {
                        best = t2.value();
                        look.colour = t2.key();
                    }
                int col = 0, lt = 0, lw = 0, layer = 0;
                double v = 0;
                e.GetAttr(col, lt, lw, v, layer);
                look.lineType = lt;
                look.width = lw;
                it = groupLook.insert(g, look);
            }
            en.colour = it->colour;
            en.lineType = it->lineType;
            en.width = it->width;
        } else {
            continue;
        }
        // Settles the first three lists only; kind and layer are left to the mask loop below.
        en.excluded = excludedBy(m.Lists[0], en.colour) || excludedBy(m.Lists[1], en.lineType) ||
                      excludedBy(m.Lists[2], en.width);
        entries.push_back(en);
    }

    // Takes the separately judged elements out, so that the colour, line type and width masks see
    // just the plain ones.
    for (const Entry& en : entries)
        d->RemoveSelect(en.elmNo);
    PwElements working = d->SelectedElements();
    const bool anyMember = std::any_of(entries.begin(), entries.end(), [](const Entry& e) { return e.member; });
    const bool anyLone = std::any_of(entries.begin(), entries.end(), [](const Entry& e) { return !e.member; });
    if (working.Count() == 0 && !anyMember && !anyLone)
        return finish(false);

    // The masks narrow working but not the document's selection, so the selection is rebuilt from
    // working before the entries that passed are added. Without that, elements already filtered
    // out would return.
    auto join = [&](bool members) {
        const std::vector<int> rest = working.numbers();
        d->ClearSelect();
        for (int n : rest)
            d->AddSelect(n);
        for (const Entry& en : entries)
            if (en.member == members && !en.excluded)
                d->AddSelect(en.elmNo);
        working = d->SelectedElements();
    };
    bool membersAllowed = false;
    // Group members are let in as a whole by this one entry of the kinds list, not by their own
    // element kinds.
    for (size_t i = 0; i < m.Lists[3].Values.size() && i < m.Lists[3].Flags.size(); ++i)
        if (m.Lists[3].Values[i] == mdlZsh::MaskSpecialMembers)
            membersAllowed = m.Lists[3].Flags[i] == -1;
    // The order matters. Lists 0-2 see only plain elements; lone entries join before the kinds
    // list, and group members after it, so that a member line survives when lines are switched
    // off. The layer list then judges everyone.
    for (int list = 0; list < 5; ++list) {
        if (list == 3)
            join(false);
        if (list == 4 && membersAllowed)
            join(true);
        d->ClearElementMask();
        const Vi allowed = allowedValues(m.Lists[list], list);
        d->SetElementMask(MaskTypeOfList[list], int(allowed.size()), allowed);
        working = working.MaskedItems();
    }

    const std::vector<int> kept = working.numbers();
    d->ClearSelect();
    for (int n : kept)
        d->AddSelect(n);
    for (PartCopy& p : parts) {
        // A part stays only if all its components passed: with five components and one on an
        // excluded layer, the part is dropped.
        const bool whole = !p.components.empty() &&
                           std::all_of(p.components.begin(), p.components.end(),
                                       [d](int n) { return d->isSelected(n); });
        if (whole)
            d->AddSelect(p.part);
    }
    // Runs before the result is read; the removed flags make the second call from finish do
    // nothing.
    removeCopies();
    const PwElements result = d->SelectedElements();
    if (collection)
        *collection = result;
    count = result.Count();
    return finish(true);
}

// ---- window and polygon selections ----

int SelectUngroupedInWindow(short append, double x1, double y1, double x2, double y2, ::Plotweaver* control,
                            int crossing, int minimum)
{
    ::Plotweaver* c = useControl(control);
    if (!c)
        return 0;
    PwDocument* d = &c->Doc();
    d->ClearElementMask();
    Vi layers;
    // Lists layers 0-22 and 26-255.
    for (int l = 0; l < 256; ++l)
        if (l < 23 || l > 25)
            layers.push_back(l);
    if (!d->SetElementMask(2, int(layers.size()), layers))
        return 0;
    int reported = 0;
    PwElements taken;
    if (crossing > 0) {
        d->CrossedSelect(append != 0, crossing);
        // Appends here whatever append says, because the crossing selection just made must be
        // kept. The earlier append choice was already used by CrossedSelect.
        reported = d->MaskedSelect(true, x1, y1, x2, y2);
        taken = d->SelectedElements().MaskedItems();
    } else {
        reported = d->MaskedSelect(append != 0, x1, y1, x2, y2);
        taken = d->SelectedElements();
    }
    for (int i = 0; i < taken.Count(); ++i) {
        const PwElement e = taken.Item(i);
        // This also looks at elements selected before an appending call. With minimum 10, an
        // element holding 4 is dropped; a negative minimum turns the test off. The returned count
        // was taken before these removals and can be higher than what remains.
        if (!e.GetGroupData().isEmpty() || (minimum >= 0 && e.GetUserAreaLong(0) < minimum))
            d->RemoveSelect(e.ElmNo());
    }
    return reported;
}

int SelectInWindowFiltered(short append, double x1, double y1, double x2, double y2)
{
    ::Plotweaver* c = useControl(nullptr);
    if (!c)
        return 0;
    PwDocument* d = &c->Doc();
    Vi layers{0, 21, 22};
    for (int l = 26; l < 256; ++l)
        layers.push_back(l);
    if (!d->SetElementMask(2, int(layers.size()), layers))
        return 0;
    // keep is 1 so that the layer mask set just above stays in force together with the kind mask.
    SetElementFilter(1, 1, mdlZsh::ElmText, mdlZsh::ElmPart, d);
    return d->MaskedSelect(append != 0, x1, y1, x2, y2);
}

bool SelectInsidePolyline(PwElements& collection)
{
    ::Plotweaver* c = useControl(nullptr);
    if (!c)
        return false;
    PwDocument* d = &c->Doc();
    bool found = false;
    {
        // The inner scope ends the lock before ReDraw is called.
        DrawLockGuard lock(c);
        SetElementFilter(0, 2, SystemLayer, -1, d);
        SetElementFilter(1, 1, mdlZsh::ElmPoly, -1, d);
        const PwElements polys = d->MaskedElements();
        if (polys.Count() > 0) {
            found = true;
            // Cleared only once a polyline is known to exist, so a fruitless call leaves the
            // selection alone.
            d->ClearSelect();
            for (int i = 0; i < polys.Count(); ++i) {
                int n = 0;
                Vd xs, ys;
                // The first call asks with size 0 to learn the point count, the second fetches
                // that many points.
                if (!polys.Item(i).GetPolyData(n, 0, xs, ys) || n < 1)
                    continue;
                // Appends, so the contents of several polylines add up.
                if (polys.Item(i).GetPolyData(n, n, xs, ys))
                    d->PolySelect(true, n, xs, ys);
            }
            collection = d->SelectedElements();
        }
    }
    c->ReDraw();
    return found;
}

}  // namespace mdlZshSelect
