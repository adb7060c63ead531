// Document core: the element store and its bookkeeping, attributes, tables, groups, tags,
// the drawing's own user area, history and the drawing frame.
#include "PwDocument.h"
#include "PwBulkAdd.h"
#include "PwWorkPool.h"

#include "PwUserArea.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

using namespace pw;

// Slot 0 stays empty, so element numbers start at 1 and 0 can mean "none". The index gets a way to
// work out an extent from a number; it reads the slot directly, so that slot must be filled when
// it is called.
PwDocument::PwDocument(QObject* parent) : QObject(parent)
{
    store_.resize(1);
    index_.exactBy([this](int no) { return geo::bbox(*store_[size_t(no)]); });
}

PwDocument::~PwDocument() = default;

// Scales and rounds to whole tenths: at scale 2, 1.25 becomes 25, and fromTenths() turns 25 back
// into 1.25. A value that is not finite or reaches 2e9 gives 0, which keeps the conversion within
// the range of int.
int PwDocument::tenths(double v) const
{
    const double t = v * area_[4] * 10.0;
    return std::isfinite(t) && std::fabs(t) < 2e9 ? int(std::lround(t)) : 0;
}

double PwDocument::fromTenths(int v) const
{
    return v / 10.0 / area_[4];
}

// Changes to the current attributes go through here, so that shared text and dimension attributes
// made from the older values are dropped first. Use the reference at once; a later write through a
// kept one would miss that step.
PwDocument::CurAttr& PwDocument::mutCur()
{
    textShared_.reset();
    dimShared_.reset();
    return cur_;
}

// ---------------------------------------------------------------- attributes

void PwDocument::PushAttr()
{
    attrStack_.push_back(cur_);
}

void PwDocument::PopAttr()
{
    if (attrStack_.empty())
        return;
    // Goes through mutCur() because text and dimension attributes may change with the restored
    // set.
    mutCur() = attrStack_.back();
    attrStack_.pop_back();
}

bool PwDocument::SetElmAttr(int nElmNo)
{
    const Elm* e = elm(nElmNo);
    if (!e)
        return false;
    // Makes the element's attributes the current ones. Text and dimension attributes are replaced
    // only when the element has its own; otherwise the current ones stay.
    CurAttr& c = mutCur();
    c.line = e->attr;
    if (e->ex().textAttr)
        c.text = *e->ex().textAttr;
    if (e->ex().dimAttr)
        c.dim = *e->ex().dimAttr;
    return true;
}

// ---------------------------------------------------------------- palette and line types

int64_t PwDocument::PaletteColor(int i) const
{
    return i >= 0 && i < kPaletteSize ? tables_.palette[size_t(i)] : 0;
}

void PwDocument::PaletteColor(int i, int64_t rgb)
{
    if (i >= 0 && i < kPaletteSize && rgb >= 0 && rgb <= 0xFFFFFF)
        tables_.palette[size_t(i)] = rgb;
}

QString PwDocument::ColorPallets() const
{
    QStringList l;
    for (int64_t c : tables_.palette)
        l << QString::number(c);
    return l.join(QLatin1Char(','));
}

void PwDocument::ColorPallets(const QString& list)
{
    // All or nothing: a damaged list leaves the palette as it was.
    const QStringList l = list.split(QLatin1Char(','));
    // Works on a copy that starts from the present palette, so a short list changes just the first
    // entries: "255,0" sets two colours. Entries past the palette's size are not read.
    std::array<int64_t, kPaletteSize> p = tables_.palette;
    for (int i = 0; i < l.size() && i < kPaletteSize; ++i) {
        bool ok = false;
        const qlonglong v = l[i].trimmed().toLongLong(&ok);
        if (!ok || v < 0 || v > 0xFFFFFF)
            return;
        p[size_t(i)] = v;
    }
    tables_.palette = p;
}

int PwDocument::LineTypeFigureColor(int lineType) const
{
    return lineType >= 0 && lineType < kLineTypeCount ? tables_.lineTypes[size_t(lineType)].figColor : -1;
}

void PwDocument::LineTypeFigureColor(int lineType, int color)
{
    if (lineType >= 0 && lineType < kLineTypeCount)
        tables_.lineTypes[size_t(lineType)].figColor = color;
}

bool PwDocument::GetLineTypeDef(int nLineType, int& nCount, Vi& nPitches, QString& cName) const
{
    if (nLineType < 0 || nLineType >= kLineTypeCount)
        return false;
    const LineTypeDef& d = tables_.lineTypes[size_t(nLineType)];
    nCount = int(d.pitches.size());
    nPitches = d.pitches;
    cName = d.name;
    return true;
}

bool PwDocument::SetLineTypeDef(int nLineType, int nCount, const Vi& nPitches, const QString& cName)
{
    // nCount may be smaller than the list, and then just the first nCount pitches are taken.
    if (nLineType < 0 || nLineType >= kLineTypeCount || !listOk(nCount, nPitches))
        return false;
    LineTypeDef& d = tables_.lineTypes[size_t(nLineType)];
    d.pitches.assign(nPitches.begin(), nPitches.begin() + nCount);
    d.name = cName;
    // No element has number 0, so a signal with 0 speaks of the drawing as a whole.
    emit changed(0);
    return true;
}

bool PwDocument::ClearLineTypeFig(int nLineType, int nSegment)
{
    if (nLineType < 0 || nLineType >= kLineTypeCount || nSegment < 0 || nSegment >= kLineTypeSegments)
        return false;
    tables_.lineTypes[size_t(nLineType)].figs[size_t(nSegment)].clear();
    return true;
}

// Shared end of the three calls below: checks both indexes and appends to the figures of that
// segment. The first number tells the kind (1 stroke, 2 circle, 3 arc), and values a kind does not
// need are 0.
static bool addFig(Tables& t, int lt, int seg, LineFig f)
{
    if (lt < 0 || lt >= kLineTypeCount || seg < 0 || seg >= kLineTypeSegments)
        return false;
    t.lineTypes[size_t(lt)].figs[size_t(seg)].push_back(f);
    return true;
}

bool PwDocument::AddLineTypeStrokeset(int nLineType, int nSegment, int x1, int y1, int x2, int y2)
{
    return addFig(tables_, nLineType, nSegment, {1, {x1, y1, x2, y2, 0}});
}

bool PwDocument::AddLineTypeFigCircle(int nLineType, int nSegment, int cx, int cy, int r)
{
    return r > 0 && addFig(tables_, nLineType, nSegment, {2, {cx, cy, r, 0, 0}});
}

bool PwDocument::AddLineTypeFigArc(int nLineType, int nSegment, int cx, int cy, int r, int start, int end)
{
    return r > 0 && addFig(tables_, nLineType, nSegment, {3, {cx, cy, r, start, end}});
}

// ---------------------------------------------------------------- layers

bool PwDocument::GetLayerNoInfo(int nLayerNo, QString& cLayerName, bool& bActive, bool& bVisible,
                                bool& bSelect) const
{
    if (nLayerNo < 0 || nLayerNo >= kLayerCount)
        return false;
    const Layer& l = tables_.layers[size_t(nLayerNo)];
    cLayerName = l.name;
    // Being active is not stored with the layer but read from the current attributes, so exactly
    // one layer number can be active at a time.
    bActive = cur_.line.layer == nLayerNo;
    bVisible = l.visible;
    bSelect = l.select;
    return true;
}

bool PwDocument::SetLayerNoInfo(int nLayerNo, const QString& cLayerName, bool bActive, bool bVisible, bool bSelect)
{
    if (nLayerNo < 0 || nLayerNo >= kLayerCount)
        return false;
    // Applies while the drawing has no elements. With layer 0 named "A", a call for number 0 with
    // the name "B" goes to the layer already called "B", or else to the lowest unnamed one from 1
    // up. When neither exists, layer 0 itself is renamed.
    if (nLayerNo == 0 && live_ == 0 && !cLayerName.isEmpty() && !tables_.layers[0].name.isEmpty() &&
        tables_.layers[0].name != cLayerName) {
        // Tools that set up an empty drawing name their layers through number 0, one call per
        // name: the name goes to the layer that carries it, else to the lowest unnamed layer.
        int to = 0;
        for (int k = 1; k < kLayerCount && !to; ++k)
            if (tables_.layers[size_t(k)].name == cLayerName)
                to = k;
        for (int k = 1; k < kLayerCount && !to; ++k)
            if (tables_.layers[size_t(k)].name.isEmpty())
                to = k;
        if (to)
            nLayerNo = to;
    }
    Layer& l = tables_.layers[size_t(nLayerNo)];
    const bool look = l.visible != bVisible;
    l.name = cLayerName;
    l.visible = bVisible;
    l.select = bSelect;
    // Passing false does not deactivate the layer; it stays current until another one is made
    // active.
    if (bActive)
        mutCur().line.layer = nLayerNo;
    if (look)
        emit changed(0);
    return true;
}

bool PwDocument::GetLayerNameInfo(const QString& cLayerName, int& nLayerNo, bool& bActive, bool& bVisible,
                                  bool& bSelect) const
{
    if (cLayerName.isEmpty())
        return false;
    // When several layers share the name, the lowest number answers.
    for (int i = 0; i < kLayerCount; ++i)
        if (tables_.layers[size_t(i)].name == cLayerName) {
            QString name;
            nLayerNo = i;
            return GetLayerNoInfo(i, name, bActive, bVisible, bSelect);
        }
    return false;
}

bool PwDocument::SetLayerNameInfo(const QString& cLayerName, bool bActive, bool bVisible, bool bSelect)
{
    if (cLayerName.isEmpty())
        return false;
    bool found = false;
    for (int i = 0; i < kLayerCount; ++i)
        if (tables_.layers[size_t(i)].name == cLayerName) {
            // Sets all layers with this name, but only the first may become active. The name
            // passed is the layer's own, so the special rule for number 0 does not redirect the
            // call.
            SetLayerNoInfo(i, cLayerName, bActive && !found, bVisible, bSelect);
            found = true;
        }
    return found;
}

// ---------------------------------------------------------------- store

const Elm* PwDocument::elm(int no) const
{
    // The pointer is for immediate use: put() swaps another record into the slot when the element
    // changes.
    return validNo(no) ? &*store_[size_t(no)] : nullptr;
}

Elm PwDocument::newElm(int type)
{
    Elm e;
    e.type = type;
    e.attr = cur_.line;
    // The value comes from the current line scale, whatever cur_.line holds.
    e.attr.value = cur_.lineScale;
    // A group record starts without a group; its caller fills in the name of the group it stands
    // for.
    e.group = type == kGroupRec ? QString() : curGroup_;
    e.tag = curTag_;
    return e;
}

int PwDocument::addElm(Elm&& e)
{
    if (store_.size() >= size_t(std::numeric_limits<int>::max() - 2))
        return 0;
    // Finite values whose extent overflows (a radius of 1e308) make an element nothing can
    // measure or pick; it is refused like a non-finite one.
    if (const Box b = geo::bbox(e); b.valid && !(std::isfinite(b.x2 - b.x1) && std::isfinite(b.y2 - b.y1) &&
                                                   std::isfinite((b.x2 - b.x1) * (b.y2 - b.y1))))
        return 0;
    // The first element of a group brings the group's record with it. The nested call ends after
    // one level, because records skip this block.
    if (!e.group.isEmpty() && e.type != kGroupRec) {
        auto it = groups_.find(e.group);
        if (it == groups_.end() || it->second.record == 0) {
            Elm r = newElm(kGroupRec);
            r.group = e.group;
            r.tag = 0;
            addElm(std::move(r));
        }
    }
    // Taken after the record was added, since the record uses up a number of its own.
    const int no = int(store_.size());
    // put() expects the slot to exist, so an empty one is appended first.
    store_.emplace_back();
    e.no = no;
    e.z = frontZ_;
    frontZ_ -= 1;  // newer elements are drawn in front
    put(no, std::move(e));
    return no;
}

// Exchanges the slot's content with e and keeps index, groups, live count and selection in step.
// On return e holds the previous state, or null when the slot was empty, so a second call with the
// same e reverses the first. Undo and Redo are built on that.
void PwDocument::swapIn(int no, std::unique_ptr<Elm>& e)
{
    auto account = [&](const Elm& x, int d) {
        if (x.group.isEmpty())
            return;
        GroupInfo& gi = groups_[x.group];
        // On removal the record is cleared only if this element is still the one noted, so a
        // record that has taken its place is kept.
        if (x.type == kGroupRec)
            gi.record = d > 0 ? x.no : (gi.record == x.no ? 0 : gi.record);
        else if (d > 0)
            gi.members.insert(x.no);
        else
            gi.members.erase(x.no);
    };
    // The old element must leave the index and its group before the swap, while its extent and
    // group name can still be read from the slot.
    if (const Elm* cur = store_[size_t(no)]) {
        index_.remove(no, geo::bbox(*cur));
        account(*cur, -1);
        --live_;
    }
    store_.swap(size_t(no), e);
    if (const Elm* cur = store_[size_t(no)]) {
        index_.insert(no, geo::bbox(*cur));
        account(*cur, +1);
        ++live_;
    } else {
        // The slot is now empty, so the number must not stay selected.
        sel_.remove(no);
    }
}

// Stores, replaces or, with an empty e, deletes the element at no. The previous state goes to the
// history, and the groups touched are noted for settleGroups(), which the caller runs when a group
// may have lost its last member.
void PwDocument::put(int no, std::optional<Elm>&& e)
{
    // Only the first filling of an empty slot takes this way. Changes and deletions during a bulk
    // addition go the usual way below, just without a signal.
    if (bulk_ > 0 && e && !store_[size_t(no)]) {
        // A new element of a bulk addition: no cell of its own, and signalled with the rest.
        noteGroup(e->group);
        const Elm* cur = store_.place(size_t(no), std::move(*e));
        index_.insert(no, geo::bbox(*cur));
        if (!cur->group.isEmpty()) {
            GroupInfo& gi = groups_[cur->group];
            if (cur->type == kGroupRec)
                gi.record = no;
            else
                gi.members.insert(no);
        }
        ++live_;
        // A null state says the slot was empty before, so undoing the step removes the element.
        if (history_.wants(no))
            history_.record(no, nullptr);
        return;
    }
    std::unique_ptr<Elm> old = e ? std::make_unique<Elm>(std::move(*e)) : nullptr;
    if (old)
        noteGroup(old->group);
    swapIn(no, old);  // old now holds the previous state
    // The group being left is noted as well as the one joined, because it may now be without
    // members.
    if (old)
        noteGroup(old->group);
    if (history_.wants(no))
        history_.record(no, std::move(old));
    if (bulk_ == 0)
        emit changed(no);
}

// Removes the records of groups that have lost their last member, then the groups themselves. If
// element 7 was the only member of a group with record 6, deleting 7 leads here to the deletion of
// 6 and of the group's entry.
void PwDocument::settleGroups()
{
    // The notes are moved out first, because put() below adds new ones while the loop runs.
    auto pending = std::move(pendingGroups_);
    pendingGroups_.clear();
    for (const QString& g : pending) {
        auto it = groups_.find(g);
        if (it == groups_.end())
            continue;
        if (it->second.members.empty() && it->second.record) {
            put(it->second.record, std::nullopt);
            // Looked up again, since put() works on the same map. The entry is erased only once
            // both its members and its record are gone.
            it = groups_.find(g);
        }
        if (it != groups_.end() && it->second.members.empty() && it->second.record == 0)
            groups_.erase(it);
    }
    pendingGroups_.clear();
}

// Changes an element through a copy: f may alter it freely, and when f returns false the element
// stays as it was and nothing is recorded. Calls are refused while Undo or Redo is swapping
// states.
bool PwDocument::modify(int no, const std::function<bool(Elm&)>& f)
{
    const Elm* cur = elm(no);
    if (!cur || restoring_)
        return false;
    Elm copy = *cur;
    if (!f(copy))
        return false;
    // f may replace the whole record, as pasting does, so the number is set again to match the
    // slot.
    copy.no = no;
    put(no, std::move(copy));
    settleGroups();
    return true;
}

void PwDocument::query(const Box& r, std::vector<int>& out) const
{
    // The index finds candidates by place; elements that are hidden or lie on a hidden layer are
    // dropped here. The layer number is clamped before it is used as an index. Hits are appended,
    // so out keeps what it held.
    std::vector<int> hits;
    index_.query(r, hits);
    for (int n : hits) {
        const Elm& e = *store_[size_t(n)];
        if (e.visible && tables_.layers[size_t(std::clamp(e.attr.layer, 0, kLayerCount - 1))].visible)
            out.push_back(n);
    }
}

// ---------------------------------------------------------------- groups and tags

int PwDocument::SetGroup(int nElmNo, const QString& cGroupName)
{
    // Returns the element's number, or 0 when it does not exist or is a group record, which cannot
    // join another group.
    const Elm* e = elm(nElmNo);
    if (!e || e->type == kGroupRec)
        return 0;
    // Nothing to change, so no history entry and no signal arise.
    if (e->group == cGroupName)
        return nElmNo;
    // modify() does not make group records, so a new group's record has to be added here first. It
    // survives without members for that moment, because groups are settled only after the element
    // has joined.
    if (!cGroupName.isEmpty()) {
        auto it = groups_.find(cGroupName);
        if (it == groups_.end() || it->second.record == 0) {
            const QString keep = curGroup_;
            curGroup_.clear();
            Elm r = newElm(kGroupRec);
            r.group = cGroupName;
            r.tag = 0;
            curGroup_ = keep;
            addElm(std::move(r));
        }
    }
    modify(nElmNo, [&](Elm& x) {
        x.group = cGroupName;
        return true;
    });
    return nElmNo;
}

PwElement PwDocument::GroupRecordElement(const QString& cGroupName)
{
    // Uses find() so that asking for an unknown group does not create an entry. Number 0 stands
    // for a group without a record.
    auto it = groups_.find(cGroupName);
    return PwElement(this, it == groups_.end() || cGroupName.isEmpty() ? 0 : it->second.record);
}

// The list holds the numbers that match at the time of the call, in rising order; later changes to
// the drawing do not alter it.
PwElements PwDocument::listWhere(const std::function<bool(const Elm&)>& keep)
{
    std::vector<int> v;
    for (size_t i = 1; i < store_.size(); ++i)
        if (store_[i] && keep(*store_[i]))
            v.push_back(int(i));
    return PwElements(this, std::move(v));
}

PwElements PwDocument::ElementsOfGroup(const QString& cGroupName)
{
    auto it = groups_.find(cGroupName);
    if (cGroupName.isEmpty() || it == groups_.end())
        return PwElements(this, {});
    // Holds the members only; the group's record is reached through GroupRecordElement().
    return PwElements(this, std::vector<int>(it->second.members.begin(), it->second.members.end()));
}

PwElements PwDocument::ElementsOfTag(int nTag)
{
    return listWhere([&](const Elm& e) { return e.tag == nTag; });
}

// Includes group records and hidden elements, unlike query().
PwElements PwDocument::AllElements()
{
    std::vector<int> v;
    v.reserve(size_t(live_));
    for (size_t i = 1; i < store_.size(); ++i)
        if (store_[i])
            v.push_back(int(i));
    return PwElements(this, std::move(v));
}

PwElements PwDocument::SelectedElements()
{
    std::vector<int> v = sel_.list();
    return PwElements(this, std::move(v));
}

PwElements PwDocument::ElementsOfLayer(int n)
{
    return listWhere([&](const Elm& e) { return e.attr.layer == n; });
}

PwElements PwDocument::MaskedElements()
{
    return listWhere([&](const Elm& e) { return mask_.passes(e); });
}

// ---------------------------------------------------------------- drawing user area

bool PwDocument::SetUserAreaInt(int offset, int value)
{
    // The field has 16 bits, so a value such as 40000 is refused instead of being stored as
    // -25536.
    if (value < -32768 || value > 32767)
        return false;
    return ua::setI2(docArea_, offset, int16_t(value));
}
int PwDocument::GetUserAreaInt(int offset) const { return ua::getI2(docArea_, offset); }
bool PwDocument::SetUserAreaLong(int offset, int value) { return ua::setI4(docArea_, offset, value); }
int PwDocument::GetUserAreaLong(int offset) const { return ua::getI4(docArea_, offset); }
bool PwDocument::SetUserAreaDouble(int offset, double value) { return ua::setR8(docArea_, offset, value); }
double PwDocument::GetUserAreaDouble(int offset) const { return ua::getR8(docArea_, offset); }
bool PwDocument::SetUserAreaStr(int offset, const QString& value) { return ua::setStr(docArea_, offset, value); }
QString PwDocument::GetUserAreaStr(int offset) const { return ua::getStr(docArea_, offset); }
int PwDocument::GetUserAreaSize() const { return ua::size(docArea_); }
void PwDocument::ClearUserArea() { docArea_ = UserArea{}; }

// ---------------------------------------------------------------- history

void PwDocument::BeginCmd()
{
    history_.begin();
}

bool PwDocument::Undo()
{
    auto step = history_.takeUndo();
    if (!step)
        return false;
    // The states are swapped in directly instead of through put(), so undoing is not itself
    // recorded as a change, and modify() is blocked meanwhile.
    restoring_ = true;
    // Goes from the last item to the first. Each swap leaves the newer state in the step: if
    // element 5 had moved from x = 1 to x = 4, the slot gets 1 and the step now holds 4, ready for
    // Redo.
    for (auto it = step->items.rbegin(); it != step->items.rend(); ++it)
        swapIn(it->first, it->second);
    restoring_ = false;
    history_.pushRedo(std::move(*step));
    emit changed(0);
    return true;
}

bool PwDocument::Redo()
{
    auto step = history_.takeRedo();
    if (!step)
        return false;
    restoring_ = true;
    // Runs in the original order, the reverse of Undo, and leaves the older states in the step for
    // the next Undo.
    for (auto& [no, st] : step->items)
        swapIn(no, st);
    restoring_ = false;
    history_.pushUndo(std::move(*step));
    emit changed(0);
    return true;
}

// ---------------------------------------------------------------- delete and clear

bool PwDocument::Delete(int nCount, const Vi& nElmNo)
{
    if (!listOk(nCount, nElmNo) || nCount == 0)
        return false;
    // All numbers are checked before the first deletion. With {3, 3} both pass here, and the
    // second 3 is skipped below because its slot is empty by then.
    for (int i = 0; i < nCount; ++i)
        if (!validNo(nElmNo[size_t(i)]))
            return false;  // all or nothing
    for (int i = 0; i < nCount; ++i)
        if (validNo(nElmNo[size_t(i)]))  // a number may be listed twice
            put(nElmNo[size_t(i)], std::nullopt);
    // Done once after the loop, when all the listed members are gone.
    settleGroups();
    return true;
}

bool PwDocument::IsDeleted(int nElmNo) const
{
    // Also true for a number that was never given out.
    return !validNo(nElmNo);
}

void PwDocument::Clear()
{
    // Numbers stay unused after a clear, so a number kept from before never names a new element.
    store_.clear();
    // Drops everything tied to elements, including the history, so a clear cannot be undone.
    // Palette, line types, layers, current attributes, drawing frame and grid stay.
    index_.clear();
    live_ = 0;
    groups_.clear();
    pendingGroups_.clear();
    sel_.clear();
    mask_.clear();
    history_.clear();
    updated_.clear();
    docArea_ = UserArea{};
    curGroup_.clear();
    curTag_ = 0;
    emit changed(0);
}

// ---------------------------------------------------------------- drawing frame and grid

void PwDocument::GetDrawArea(double& dX1, double& dY1, double& dX2, double& dY2, double& dScale) const
{
    dX1 = area_[0];
    dY1 = area_[1];
    dX2 = area_[2];
    dY2 = area_[3];
    dScale = area_[4];
}

bool PwDocument::SetDrawArea(double dX1, double dY1, double dX2, double dY2, double dScale)
{
    // All values are checked before the first is stored, so a refused call leaves the frame
    // unchanged.
    for (double v : {dX1, dY1, dX2, dY2, dScale})
        if (!std::isfinite(v))
            return false;
    // The scale has to be positive because fromTenths() divides by it.
    if (dScale <= 0)
        return false;
    area_[0] = dX1;
    area_[1] = dY1;
    area_[2] = dX2;
    area_[3] = dY2;
    area_[4] = dScale;
    emit changed(0);
    return true;
}

bool PwDocument::SetGridArea(double dX1, double dY1, double dX2, double dY2, double dPitchX, double dPitchY,
                             int nStepX, int nStepY)
{
    for (double v : {dX1, dY1, dX2, dY2, dPitchX, dPitchY})
        if (!std::isfinite(v))
            return false;
    // Zero or negative pitches are refused; as above, nothing is stored until all checks have
    // passed.
    if (dPitchX <= 0 || dPitchY <= 0)
        return false;
    grid_.x1 = dX1;
    grid_.y1 = dY1;
    grid_.x2 = dX2;
    grid_.y2 = dY2;
    grid_.pitchX = dPitchX;
    grid_.pitchY = dPitchY;
    grid_.stepX = nStepX;
    grid_.stepY = nStepY;
    return true;
}

bool PwDocument::GetGridArea(double& dX1, double& dY1, double& dX2, double& dY2, double& dPitchX, double& dPitchY,
                             int& nStepX, int& nStepY) const
{
    dX1 = grid_.x1;
    dY1 = grid_.y1;
    dX2 = grid_.x2;
    dY2 = grid_.y2;
    dPitchX = grid_.pitchX;
    dPitchY = grid_.pitchY;
    nStepX = grid_.stepX;
    nStepY = grid_.stepY;
    return true;
}

void PwDocument::SetGridAngle(double a1, double a2)
{
    // Both angles are taken or neither.
    if (std::isfinite(a1) && std::isfinite(a2)) {
        grid_.angleX = a1;
        grid_.angleY = a2;
    }
}

// ---------------------------------------------------------------- restore

void PwDocument::setTables(const Tables& t)
{
    tables_ = t;
    emit changed(0);
}

// A gap in the numbers costs a slot per number, so a damaged file cannot ask for gigabytes.
static constexpr int kMaxNumberGap = 1 << 20;

void PwDocument::reserveNumbers(int last)
{
    // Only ever extends the store. After reserveNumbers(100) new elements start at 101, unless the
    // numbers already reach that far or the gap is too wide, when the call does nothing.
    if (last > lastElmNo() && last - lastElmNo() <= kMaxNumberGap)
        store_.resize(size_t(last) + 1);
}

// Checks an element from a file before it gets a number. The layer test matters because layer
// numbers are used as indexes into the layer table.
bool PwDocument::restorable(const Elm& e) const
{
    return e.type >= 1 && e.type <= kMaxElmType && e.attr.layer >= 0 && e.attr.layer < kLayerCount &&
           geo::wellFormed(e) && std::isfinite(e.z) && std::isfinite(e.attr.value);
}

// Its own number when above every number in use and within the gap bound, else the next one;
// the slot exists afterwards.
int PwDocument::restoreNo(int fileNo)
{
    // If the last number is 10, an element numbered 15 in the file keeps 15, while one numbered 8
    // gets 11.
    int no = int(store_.size());
    if (fileNo > lastElmNo() && fileNo - lastElmNo() <= kMaxNumberGap)
        no = fileNo;
    if (size_t(no) >= store_.size())
        store_.resize(size_t(no) + 1);
    return no;
}

int PwDocument::restoreElement(Elm e)
{
    if (!restorable(e))
        return 0;
    const int no = restoreNo(e.no);
    e.no = no;
    // The element keeps its depth from the file, and the limits move to enclose it: with z = -5
    // the next new element gets -6 or less and is still drawn in front.
    frontZ_ = std::min(frontZ_, e.z - 1);
    backZ_ = std::max(backZ_, e.z);
    put(no, std::move(e));
    return no;
}

std::vector<int> PwDocument::restoreElements(std::vector<Elm>&& elms)
{
    // The same steps as put() on an empty slot, with the index built once at the end. The
    // checks and extents, the costly part, are worked out on the pool's threads first.
    const size_t n = elms.size();
    // One entry per input element: 0 for refused, -1 for accepted but not yet numbered, then the
    // final number. The caller gets the list back in input order.
    std::vector<int> nos(n, 0);
    std::vector<SpatialIndex::Item> boxes(n);
    WorkPool& pool = WorkPool::shared();
    // One part per 16384 elements, at least one and at most twice the pool's width, so small lists
    // are not split.
    const int parts = int(std::clamp<size_t>(n / 16384, 1, size_t(pool.width()) * 2));
    pool.forEach(parts, [&](int t) {
        // The ranges meet without gap or overlap: 50000 elements in 3 parts split at 16666 and
        // 33333. Each part writes just its own entries of boxes and nos, so no lock is needed.
        for (size_t i = n * size_t(t) / size_t(parts), end = n * size_t(t + 1) / size_t(parts); i < end; ++i) {
            if (!restorable(elms[i])) {
                boxes[i].no = 0;
                continue;
            }
            boxes[i] = SpatialIndex::item(-1, geo::bbox(elms[i]));
            nos[i] = -1;  // restorable
        }
    });
    store_.reserve(store_.size() + n);
    // Neighbours often share a group, so the last entry is remembered to save a lookup. An element
    // without a group resets it, and the next grouped element looks up again.
    const Name* lastGroup = nullptr;
    GroupInfo* gi = nullptr;  // map nodes stay put on rehash
    bool any = false;
    for (size_t i = 0; i < n; ++i) {
        Elm& e = elms[i];
        if (nos[i] == 0)
            continue;
        const int no = restoreNo(e.no);
        e.no = no;
        frontZ_ = std::min(frontZ_, e.z - 1);
        backZ_ = std::max(backZ_, e.z);
        if (!e.group.isEmpty()) {
            if (!lastGroup || !(*lastGroup == e.group)) {
                noteGroup(e.group);
                gi = &groups_[e.group];
            }
            if (e.type == kGroupRec)
                gi->record = no;
            else
                gi->members.insert(gi->members.end(), no);  // numbers only rise here
        }
        // An entry marked 0 keeps its 0 instead of taking the element's number.
        if (boxes[i].no != 0)
            boxes[i].no = no;
        any = true;
        lastGroup = e.group.isEmpty() ? nullptr : &e.group;  // the block keeps its place
        ++live_;
        if (history_.wants(no))
            history_.record(no, nullptr);
        nos[i] = no;
    }
    // The slots are filled before the index is built, because the index's own extent callback
    // reads them.
    store_.adopt(std::move(elms), nos);
    if (!any)
        return nos;
    index_.insertMany(std::move(boxes));
    emit changed(0);
    return nos;
}

namespace pw {

BulkAdd::BulkAdd(PwDocument& doc) : doc_(doc)
{
    // A counter rather than a flag, so bulk additions may be nested; put() stays in bulk mode
    // until the outermost one ends.
    ++doc_.bulk_;
}

BulkAdd::~BulkAdd()
{
    // Only the outermost object closes the store's shared blocks and signals, and it signals even
    // if nothing was added.
    if (--doc_.bulk_ > 0)
        return;
    doc_.store_.close();
    emit doc_.changed(0);
}

} // namespace pw
