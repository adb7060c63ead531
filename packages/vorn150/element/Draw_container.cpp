// The container side of a part: element lists, numbering, the layer-sorted index, layers
// and groups.
#include "Draw_part.h"
#include "raster/Raster.h"
#include "sys/OptionalLibrary.h"
#include "vorn150/MemoryStream.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace {

// Stamps the element and stores a copy of it; the caller's e gets the type, owner and number too.
// The number comes from serial and not from count, so deleting does not free numbers: with serial
// 7 and five elements left, the next one is 8. The copy is missing from elements until updateindex
// runs.
template <class T>
T* addTo(PART& c, Array<T>& list, T& e, TElmType t)
{
    e.種類 = t;
    e.owner = &c;
    c.serial += 1;
    e.elno = c.serial;
    T* s = list.add(e);
    c.last = s;
    s->dirty = 1;
    c.dirty = 2;
    c.count += 1;
    return s;
}

// The image loader of the form library, bound on first use; Qt's own reader otherwise.
using LoadBitmapFn = int (*)(QImage*, const char16_t*);

// The static object opens the library on the first call only. A null result sends loadImage to the
// built-in reader.
LoadBitmapFn boundLoadBitmap()
{
    // Only the program folder's library is ours; it stays loaded for the process.
    static psys::OptionalLibrary lib(QStringLiteral("VornGl"));
    return lib.function<LoadBitmapFn>("loadbitmap");
}

void loadImage(QImage* img, const QString& path)
{
    if (LoadBitmapFn fn = boundLoadBitmap()) {
        fn(img, reinterpret_cast<const char16_t*>(path.utf16()));
        return;
    }
    // When this reader fails too, *img keeps what the caller put in it, which for addpart is the 1
    // x 1 placeholder.
    const QImage loaded = raster::load(path);
    if (!loaded.isNull())
        *img = loaded.convertToFormat(QImage::Format_ARGB32);
}

// Documents can hold Windows paths, and outside Windows Qt does not take a backslash as a
// separator.
QString localPath(const QString& windowsPath)
{
    QString p = windowsPath;
    p.replace(u'\\', u'/');
    return p;
}

QString bareName(const QString& path)
{
    const QString p = localPath(path);
    // Without a slash lastIndexOf gives -1, so mid(0) returns the whole name.
    return p.mid(p.lastIndexOf(u'/') + 1);
}

int keyOf(const ELMATTR* e)
{
    return e->layer;
}

// Minimum of the keys over positions, to find the first smaller key past a position.
class KeyTree {
public:
    // Covers keys[lo..hi] as a binary tree in an array: node i has children 2i and 2i + 1, and the
    // leaf of a position is size_ + position - lo. Five keys give size_ 8 with leaves 8 to 12;
    // leaves 13 to 15 stay INT_MAX and so are never below a searched key. The key array is
    // borrowed and must outlive the tree.
    KeyTree(const int* keys, int lo, int hi) : keys_(keys), lo_(lo), n_(hi - lo + 1)
    {
        size_ = 1;
        while (size_ < n_)
            size_ *= 2;
        tree_.assign(std::size_t(2 * size_), INT_MAX);
        for (int i = 0; i < n_; ++i)
            tree_[std::size_t(size_ + i)] = keys[lo + i];
        for (int i = size_ - 1; i >= 1; --i)
            tree_[std::size_t(i)] = std::min(tree_[std::size_t(2 * i)], tree_[std::size_t(2 * i + 1)]);
    }
    // Has to follow every change of a key, or firstBelow will search by outdated minima.
    void refresh(int pos)
    {
        int i = size_ + (pos - lo_);
        tree_[std::size_t(i)] = keys_[pos];
        for (i /= 2; i >= 1; i /= 2) {
            const int m = std::min(tree_[std::size_t(2 * i)], tree_[std::size_t(2 * i + 1)]);
            if (tree_[std::size_t(i)] == m)
                break;   // nothing above changes either
            tree_[std::size_t(i)] = m;
        }
    }
    // The first position after pos whose key is below t, or -1.
    int firstBelow(int pos, int t) const
    {
        // For keys 3, 1, 2, 0 the leaves are nodes 4 to 7. firstBelow(0, 1) starts at node 5,
        // whose key 1 is not below 1. Node 5 is a right child, so the climb goes to node 2 and on
        // to its neighbour 3, whose minimum is 0. The descent passes over node 6 and ends at node
        // 7, position 3.
        const int from = pos - lo_ + 1;
        if (from >= n_)
            return -1;
        int i = size_ + from;
        if (tree_[std::size_t(i)] >= t) {
            // Up while this is a right child, then on to the right neighbour, until a
            // subtree holds a smaller key.
            for (;;) {
                while (i & 1) {
                    i >>= 1;
                    // The root counts as odd as well, so reaching 0 means that nothing lies
                    // further to the right.
                    if (i == 0)
                        return -1;
                }
                ++i;
                if (tree_[std::size_t(i)] < t)
                    break;
            }
            // Trying the left child first makes the result the nearest matching position, not just
            // some match.
            while (i < size_)
                i = tree_[std::size_t(2 * i)] < t ? 2 * i : 2 * i + 1;
        }
        return i - size_ + lo_;
    }

private:
    const int* keys_;
    int lo_, n_, size_;
    std::vector<int> tree_;
};

// The exchange sort taken when a partition made no progress: for each position not equal
// to its predecessor, every later element with a smaller key is exchanged into it in turn.
// The exchanges form a chain through the successive smaller keys, so they are found with
// the key tree instead of by scanning the whole tail; the result is the same permutation.
void exchangeSort(ELMATTR** list, int* keys, int lo, int hi)
{
    if (hi <= lo)
        return;
    KeyTree tree(keys, lo, hi);
    for (int i = lo; i < hi; ++i) {
        // Once position i - 1 is done, no later key is smaller than its key, so an equal key
        // already stands in its place.
        if (i > lo && keys[i] == keys[i - 1])
            continue;
        int p = i;
        for (;;) {
            const int k = tree.firstBelow(p, keys[i]);
            if (k < 0)
                break;
            std::swap(list[i], list[k]);
            std::swap(keys[i], keys[k]);
            tree.refresh(i);
            tree.refresh(k);
            // The search goes on from k because the positions before it held nothing below the
            // larger key just replaced. Keys 3, 1, 2, 0 become 1, 3, 2, 0 and then 0, 3, 2, 1 in
            // the pass for position 0.
            p = k;
        }
    }
}

// lo..hi is the range to sort and plo..phi the range it was split from. When the two are equal,
// the split removed nothing.
struct Range {
    int lo, hi, plo, phi;
};

} // namespace

// ---- Adding ----

LINE* PART::addline(LINE& e, TElmType t)
{
    return addTo(*this, lines, e, t);
}

POLYLINE* PART::addpolyline(POLYLINE& e, TElmType t)
{
    return addTo(*this, polylines, e, t);
}

ARC* PART::addarc(ARC& e, TElmType t)
{
    return addTo(*this, arcs, e, t);
}

TEXTBOX* PART::addtext(TEXTBOX& e, TElmType t)
{
    return addTo(*this, texts, e, t);
}

MEASURE* PART::addmeasure(MEASURE& e, TElmType t)
{
    // The dimension's text is an element of its own inside the measure and needs its owner set
    // before the measure is copied into the list.
    e.text.owner = this;
    return addTo(*this, measures, e, t);
}

// children holds pointers, so addTo does not fit: the copy is made on the heap, and this container
// owns it until updateindex deletes it once it is marked.
PART* PART::addpart(PART& e, TElmType t)
{
    e.種類 = t;
    e.owner = this;
    serial += 1;
    e.elno = serial;
    e.document = document;
    auto* p = new PART(e);
    p->setdocument(document);
    children.add(p);
    last = p;
    curPart = p;
    if (t == elmImage && !p->image) {
        QString path = p->ファイル;
        // A picture missing at its stored path is looked for by its bare name in the folder of
        // text5. With text5 "D:\job\plan.drw" and the picture "C:\img\a.png" that is
        // "D:/job/a.png", and the part keeps just "a.png", whether or not the file is there.
        if (!QFileInfo::exists(localPath(path))) {
            const QString dir = QFileInfo(localPath(text5)).path();
            const QString name = bareName(path);
            path = QDir(dir).filePath(name);
            p->ファイル = name;
        }
        const QString local = localPath(path);
        if (QFileInfo(local).isFile()) {
            p->image = new QImage(1, 1, QImage::Format_ARGB32);
            loadImage(p->image, local);
        }
    }
    p->dirty = 2;
    dirty = 2;
    count += 1;
    return p;
}

// Adds a copy of e through the method for its class. The local copies matter because those methods
// write type, owner and number into their argument, which would otherwise change the source
// element. A null or unknown element gives null.
ELMATTR* PART::addelm(ELMATTR* e, unsigned long n)
{
    if (!e)
        return nullptr;
    ELMATTR* r = nullptr;
    const auto t = TElmType(e->種類);
    switch (e->dtype()) {
    case dtPolyline:
        if (auto* s = dynamic_cast<POLYLINE*>(e)) {
            POLYLINE copy = *s;
            r = addpolyline(copy, t);
        }
        break;
    case dtLine:
        if (auto* s = dynamic_cast<LINE*>(e)) {
            LINE copy = *s;
            r = addline(copy, t);
        }
        break;
    case dtArc:
        if (auto* s = dynamic_cast<ARC*>(e)) {
            ARC copy = *s;
            r = addarc(copy, t);
        }
        break;
    case dtPart:
        if (auto* s = dynamic_cast<PART*>(e)) {
            PART copy = *s;
            r = addpart(copy, t);
        }
        break;
    case dtText:
        if (auto* s = dynamic_cast<TEXTBOX*>(e)) {
            TEXTBOX copy = *s;
            r = addtext(copy, t);
        }
        break;
    case dtMeasure:
        // Dimensions are copied like every other class, so undo, redo and copies keep them.
        if (auto* s = dynamic_cast<MEASURE*>(e)) {
            MEASURE copy = *s;
            r = addmeasure(copy, t);
        }
        break;
    default:
        break;
    }
    // A given n replaces the fresh number, so a restored element can keep its old one; serial has
    // still gone up by one. Zero means keep the fresh number.
    if (r && n != 0)
        r->elno = int(n);
    return r;
}

ELMATTR* DRAW2::addelmdata(TMemoryStream* stream)
{
    if (!stream)
        return nullptr;
    // The record is read twice: first as a plain ELMATTR to learn its class, then from the same
    // start as the full class. If the first read fails, the stream is put back where it was.
    const qint64 start = stream->position();
    ELMATTR head;
    if (head.readdata(stream) < 0) {
        stream->seek(start);
        return nullptr;
    }
    stream->seek(start);
    const auto t = TElmType(head.種類);
    auto readInto = [&](ELMATTR& e) {
        e.種類 = head.種類;
        return e.readdata(stream) >= 0;
    };
    switch (head.dtype()) {
    case dtPolyline: {
        POLYLINE e;
        return readInto(e) ? addpolyline(e, t) : nullptr;
    }
    case dtLine: {
        LINE e;
        return readInto(e) ? addline(e, t) : nullptr;
    }
    case dtArc: {
        ARC e;
        return readInto(e) ? addarc(e, t) : nullptr;
    }
    case dtPart: {
        PART e;
        return readInto(e) ? addpart(e, t) : nullptr;
    }
    case dtText: {
        TEXTBOX e;
        return readInto(e) ? addtext(e, t) : nullptr;
    }
    default:
        return nullptr;
    }
}

// ---- Finding, exchanging, deleting ----

void PART::buildNumbers()
{
    // Maps each number to its position in elements. emplace keeps the first of equal numbers: 4,
    // 7, 4 gives 4 at 0 and 7 at 1, and sets numDup_.
    numPos_.clear();
    numPos_.reserve(std::size_t(elements.count));
    numDup_ = false;
    for (int i = 0; i < elements.count; ++i)
        if (!numPos_.emplace(static_cast<unsigned long>(elements.data[std::size_t(i)]->elno), i).second)
            numDup_ = true;
    numStale_ = false;
}

// The table is rebuilt only when a lookup finds it stale. A hit is checked against the element
// itself, but a miss is not, so code that gives an indexed element a new number should set
// numStale_ for that number to be found.
int PART::indexofelno(unsigned long n)
{
    if (numStale_)
        buildNumbers();
    auto it = numPos_.find(n);
    if (it != numPos_.end() && it->second < elements.count
        && static_cast<unsigned long>(elements.data[std::size_t(it->second)]->elno) == n)
        return it->second;
    if (it != numPos_.end()) {   // a number changed behind the table's back
        buildNumbers();
        it = numPos_.find(n);
        return it == numPos_.end() ? -1 : it->second;
    }
    return -1;
}

ELMATTR* DRAW2::findelm(unsigned long n)
{
    const int i = indexofelno(n);
    // A miss gives the result of draw_blankelm(), so callers should not rely on a null test to
    // notice it.
    return i < 0 ? draw_blankelm() : elements.data[std::size_t(i)];
}

namespace {

// Exchanges the whole values, number included, while both objects stay where they are. A pointer
// to a afterwards sees what b held.
template <class T>
bool swapAs(ELMATTR* a, ELMATTR* b)
{
    auto* x = dynamic_cast<T*>(a);
    auto* y = dynamic_cast<T*>(b);
    if (!x || !y)
        return false;
    T tmp = *x;
    *x = *y;
    *y = tmp;
    return true;
}

} // namespace

int DRAW2::swapelm(ELMATTR* a, ELMATTR* b)
{
    if (!a || !b || a->dtype() != b->dtype())
        return -1;
    // Where the two sit in the index, before their numbers move with them.
    const unsigned long na = static_cast<unsigned long>(a->elno);
    const unsigned long nb = static_cast<unsigned long>(b->elno);
    const int pa = indexofelno(na);
    const int pb = indexofelno(nb);
    const bool aIn = pa >= 0 && elements.data[std::size_t(pa)] == a;
    const bool bIn = pb >= 0 && elements.data[std::size_t(pb)] == b;
    bool swapped = false;
    switch (a->dtype()) {
    case dtPolyline: swapped = swapAs<POLYLINE>(a, b); break;
    case dtLine: swapped = swapAs<LINE>(a, b); break;
    case dtArc: swapped = swapAs<ARC>(a, b); break;
    case dtPart: swapped = swapAs<PART>(a, b); break;
    case dtText: swapped = swapAs<TEXTBOX>(a, b); break;
    default: break;
    }
    if (!swapped || na == nb)
        return 0;
    // With repeated numbers the table knows only the first position of each, so it cannot be
    // patched here and is rebuilt at the next lookup.
    if (numDup_) {
        numStale_ = true;
        return 0;
    }
    // With number 5 at position 2 and number 9 at position 6, position 2 now holds 9 and position
    // 6 holds 5.
    if (aIn && bIn) {
        numPos_[na] = pb;
        numPos_[nb] = pa;
    } else if (aIn || bIn) {
        // Only one of the two is in the index, and its place now carries the other's number. If
        // that number is already in the table, the lower position wins, as in buildNumbers.
        const int pos = aIn ? pa : pb;
        const unsigned long gone = aIn ? na : nb;
        const unsigned long came = aIn ? nb : na;
        numPos_.erase(gone);
        auto it = numPos_.find(came);
        if (it == numPos_.end())
            numPos_.emplace(came, pos);
        else if (pos < it->second)
            it->second = pos;
    }
    return 0;
}

// Only marks the element, which stays in its list and in elements until updateindex removes it.
// When numbers repeat, all elements with this number are marked. A number that is not found still
// returns 0.
int DRAW2::deleteelm(int n)
{
    if (numStale_)
        buildNumbers();
    if (numDup_) {
        for (int i = 0; i < elements.count; ++i)
            if (elements.data[std::size_t(i)]->elno == n)
                elements.data[std::size_t(i)]->deleted = 1;
    } else {
        const int i = indexofelno(static_cast<unsigned long>(n));
        if (i >= 0)
            elements.data[std::size_t(i)]->deleted = 1;
    }
    if (document)
        document->dirty = 2;
    else
        dirty = 2;
    return 0;
}

int PART::updateelm(ELMATTR* e)
{
    if (!e)
        return -1;
    e->update();
    // The bounds only grow here: an element that moved inward leaves the old extent in place.
    bounds.unite(e->bounds);
    return 0;
}

// ---- Index ----

namespace {

// Removes the marked elements of a list, keeping the order of the rest, in one pass.
// Pointers of `tracked` into the list go into `map` (the new place, or null when removed).
template <class T>
int compact(Array<T>& list, const std::unordered_set<const ELMATTR*>& tracked,
            std::unordered_map<const ELMATTR*, ELMATTR*>& map)
{
    // w is the next free place and never passes i. From A, B (marked), C, element C moves to the
    // second place, and the map sends B to null and C to that place. B's old address is now C's
    // new one, so a held pointer may be looked up only once.
    int w = 0;
    for (int i = 0; i < list.count; ++i) {
        T& e = list.data[std::size_t(i)];
        const bool keep = !e.deleted;
        if (!tracked.empty() && tracked.count(&e))
            map[&e] = keep ? &list.data[std::size_t(w)] : nullptr;
        if (keep) {
            if (w != i)
                list.data[std::size_t(w)] = std::move(e);
            ++w;
        }
    }
    const int removed = list.count - w;
    if (removed > 0) {
        list.count = w;
        list.data.resize(std::size_t(w));
    }
    return removed;
}

} // namespace

// Removes marked elements, repairs the pointers held elsewhere, and rebuilds elements sorted by
// layer. Surviving elements can change address, so a pointer into the lists that is not tracked
// below is stale after this call.
PART* PART::updateindex()
{
    // Checked first so that the usual call, with nothing marked, does not collect and remap
    // pointers.
    const bool anyDeleted = [&] {
        auto marked = [](auto& list) {
            for (int i = 0; i < list.count; ++i)
                if (list.data[std::size_t(i)].deleted)
                    return true;
            return false;
        };
        if (marked(lines) || marked(polylines) || marked(arcs) || marked(texts) || marked(measures))
            return true;
        for (int i = 0; i < children.count; ++i)
            if (children.data[std::size_t(i)] && children.data[std::size_t(i)]->deleted)
                return true;
        return false;
    }();

    int removed = 0;
    if (anyDeleted) {
        // Pointers held outside the lists follow their elements to their new places.
        std::unordered_set<const ELMATTR*> tracked;
        auto track = [&](const ELMATTR* p) {
            if (p)
                tracked.insert(p);
        };
        track(last);
        track(curElm);
        track(curLine);
        track(curPolyline);
        track(curArc);
        track(curPart);
        track(curText);
        track(curMeasure);
        for (int i = 0; i < layers.count; ++i)
            for (int k = 0; k < layers.data[std::size_t(i)].elms.count; ++k)
                track(layers.data[std::size_t(i)].elms.data[std::size_t(k)]);
        for (int i = 0; i < groups.count; ++i)
            for (int k = 0; k < groups.data[std::size_t(i)].elms.count; ++k)
                track(groups.data[std::size_t(i)].elms.data[std::size_t(k)]);
        if (auto* d = dynamic_cast<DRAW2*>(this)) {
            for (int k = 0; k < d->sellist.count; ++k)
                track(d->sellist.data[std::size_t(k)]);
            for (int k = 0; k < d->sellist2.count; ++k)
                track(d->sellist2.data[std::size_t(k)]);
        }
        PtrMap map;
        removed += compact(lines, tracked, map);
        removed += compact(polylines, tracked, map);
        removed += compact(arcs, tracked, map);
        // Child parts stay at their heap addresses and only the pointer list closes up, so only
        // the removed ones need an entry in the map.
        std::vector<PART*> dropped;
        int w = 0;
        for (int i = 0; i < children.count; ++i) {
            PART* c = children.data[std::size_t(i)];
            if (c && c->deleted) {
                dropped.push_back(c);
                map[c] = nullptr;
            } else {
                children.data[std::size_t(w++)] = c;
            }
        }
        if (w != children.count) {
            removed += children.count - w;
            children.count = w;
            children.data.resize(std::size_t(w));
        }
        removed += compact(texts, tracked, map);
        removed += compact(measures, tracked, map);
        if (!map.empty())
            remapPointers(map, false);
        // Freed only after remapPointers has run with their null entries.
        for (PART* c : dropped)
            delete c;
    }

    elements.clear();
    auto addAll = [&](auto& list) {
        for (int i = 0; i < list.count; ++i)
            elements.add(&list.data[std::size_t(i)]);
    };
    addAll(lines);
    addAll(polylines);
    addAll(arcs);
    for (int i = 0; i < children.count; ++i)
        if (children.data[std::size_t(i)])
            elements.add(children.data[std::size_t(i)]);
    addAll(texts);
    addAll(measures);
    // plo and phi of 0 cannot equal a range of two or more elements, so the first pass always
    // partitions. The sort is not stable: layers 2, 2, 1 exchange first and last, which reverses
    // the two elements of layer 2.
    if (elements.count > 1)
        quicksort(elements.data.data(), 0, elements.count - 1, 0, 0, 0);
    if (removed > 0)
        elements.data.resize(std::size_t(elements.count));
    // Every position may have changed, so the number table is rebuilt at the next lookup.
    numStale_ = true;
    // Only the value 2 is cleared; a 1 stays.
    if (dirty == 2)
        dirty = 0;
    return this;
}

void PART::quicksort(ELMATTR** list, int lo, int hi, int plo, int phi, int)
{
    if (!list || hi < lo)
        return;
    // The levels of the recursion as a work list: they sort disjoint ranges, so their order
    // does not change the result, and a long run of uneven partitions cannot exhaust the stack.
    // Keys beside the pointers: the elements themselves are not visited again while sorting.
    std::vector<int> keyStore(std::size_t(hi + 1));
    // The keys use the same indexes as list, so each exchange below has to be made in both arrays.
    for (int i = lo; i <= hi; ++i)
        keyStore[std::size_t(i)] = keyOf(list[i]);
    int* keys = keyStore.data();
    std::vector<Range> work{{lo, hi, plo, phi}};
    while (!work.empty()) {
        const Range r = work.back();
        work.pop_back();
        // When the pivot is the smallest key, the left part is empty and the right part is the
        // whole range again. Partitioning it once more would never end, so the exchange sort
        // finishes it.
        if (r.lo == r.plo && r.hi == r.phi) {
            exchangeSort(list, keys, r.lo, r.hi);
            continue;
        }
        const int pivot = keys[(r.lo + r.hi) / 2];
        int i = r.lo, j = r.hi;
        while (j >= i) {
            // Keys below the pivot collect on the left, keys equal to it or above on the right.
            while (i <= r.hi && pivot > keys[i])
                ++i;
            while (j >= r.lo && pivot <= keys[j])
                --j;
            if (j < i)
                break;
            std::swap(list[i], list[j]);
            std::swap(keys[i], keys[j]);
            ++i;
            --j;
        }
        // The scans end with j just before i, so the two parts meet without overlap. Parts of one
        // element are already in place and are not queued.
        const int leftEnd = i - 1;
        const int rightStart = j + 1;
        if (leftEnd > r.lo)
            work.push_back({r.lo, leftEnd, r.lo, r.hi});
        if (rightStart < r.hi)
            work.push_back({rightStart, r.hi, r.lo, r.hi});
    }
}

// ---- Layers and groups ----

TLAYER& PART::lay(ELMATTR* e)
{
    // The reference points into the layer table itself, so a change through it affects every
    // element on that layer.
    return e ? layers[e->layer] : layers.defaultItem;
}

TLAYER& PART::grp(ELMATTR* e)
{
    return e ? groups[e->group] : groups.defaultItem;
}

int PART::layidx(const QString& name)
{
    for (int i = 0; i < layers.count; ++i)
        if (layers[i].name == name)
            return i;
    return -1;
}

// Returns the last layer of that name, where layidx returns the first: for "A", "B", "A" it gives
// 2 and layidx gives 0.
int DRAW2::layindex(const QString& name)
{
    int found = -1;
    for (int i = 0; i < layers.count; ++i)
        if (layers[i].name == name)
            found = i;
    return found;
}

int PART::layadd(TLAYER* t)
{
    if (!t)
        return -1;
    // The name is the key. If it exists, its index is returned and the number and state in t are
    // not applied; laychange does that.
    const int k = layidx(t->name);
    if (k >= 0)
        return k;
    layers.add(*t);
    return layers.count - 1;
}

int PART::laychange(TLAYER* t)
{
    if (!t)
        return -1;
    // The last layer of that name is changed. An unknown name changes no layer and returns -1, but
    // update still runs.
    int k = -1;
    for (int i = 0; i < layers.count; ++i)
        if (layers[i].name == t->name)
            k = i;
    if (k >= 0) {
        TLAYER& l = layers[k];
        l.name = t->name;
        l.elms = t->elms;
        l.number = t->number;
        l.state = t->state;
    }
    update();
    return k;
}

namespace {

// After table entry k went, the entries behind it moved down one place: so do the numbers
// that name them, in every list, indexed or not yet.
void lowerAfter(PART& p, int k, bool groups)
{
    auto lower = [&](ELMATTR& e) {
        int& v = groups ? e.group : e.layer;
        // With k = 2 an element on 3 goes to 2, while 0 and 1 stay. Elements on k itself are not
        // touched, so the caller must have marked or moved them first.
        if (v > k)
            --v;
    };
    auto all = [&](auto& list) {
        for (int i = 0; i < list.count; ++i)
            lower(list.data[std::size_t(i)]);
    };
    all(p.lines);
    all(p.polylines);
    all(p.arcs);
    all(p.texts);
    all(p.measures);
    for (int i = 0; i < p.children.count; ++i)
        if (p.children.data[std::size_t(i)])
            lower(*p.children.data[std::size_t(i)]);
    if (auto* d = dynamic_cast<DRAW2*>(&p)) {
        int& cur = groups ? d->curgrp : d->curlay;
        if (cur > k)
            --cur;
    }
}

} // namespace

int PART::laydel(int k)
{
    if (k < 0)
        return -1;
    // Marking comes before the numbers shift. Afterwards k would name the next layer, and that
    // layer's elements would be deleted instead.
    for (int i = 0; i < elements.count; ++i)
        if (elements.data[std::size_t(i)]->layer == k)
            elements.data[std::size_t(i)]->deleted = 1;
    if (k < layers.count) {
        layers.del(k);
        lowerAfter(*this, k, false);
    }
    updateindex();
    return k;
}

// Exchanges two layers and does not shift those between them: moving 0 to 2 turns A, B, C into C,
// B, A. Indexes outside the table are clamped to its ends.
int PART::laymove(int a, int b)
{
    if (layers.count == 0)
        return 0;
    a = std::clamp(a, 0, layers.count - 1);
    b = std::clamp(b, 0, layers.count - 1);
    if (a != b) {
        std::swap(layers.data[std::size_t(a)], layers.data[std::size_t(b)]);
        for (int i = 0; i < elements.count; ++i) {
            ELMATTR* e = elements.data[std::size_t(i)];
            // The else matters: two separate tests would send an element that had just gone from b
            // to a straight back to b.
            if (e->layer == b)
                e->layer = a;
            else if (e->layer == a)
                e->layer = b;
        }
    }
    update();
    return 0;
}

int PART::laymarge(int a, int b)
{
    // Merging a layer into itself would drop the layer while its elements still name it.
    if (b < 0 || b >= layers.count || a == b)
        return 0;
    for (int i = 0; i < elements.count; ++i)
        if (elements.data[std::size_t(i)]->layer == b)
            elements.data[std::size_t(i)]->layer = a;
    layers.del(b);
    // This corrects the target too when it lies behind b. With a = 3 and b = 1 the moved elements
    // get 3 and are then lowered to 2, the new place of layer a.
    lowerAfter(*this, b, false);
    update();
    return 0;
}

int PART::grpidx(const QString& name)
{
    for (int i = 0; i < groups.count; ++i)
        if (groups[i].name == name)
            return i;
    return -1;
}

int PART::grpadd(const QString& name, TLayerState s)
{
    // An existing group is returned as it is, and the state s is then ignored.
    const int k = grpidx(name);
    if (k >= 0)
        return k;
    TLAYER g;
    g.number = 0;
    g.name = name;
    g.state = s;
    groups.add(g);
    return groups.count - 1;
}

// Deletes the first group of that name together with its indexed elements, marking them before the
// numbers shift, as laydel does. The result is the index the group had, which may now belong to
// the next group.
int PART::grpdel(const QString& name)
{
    const int g = grpidx(name);
    if (g < 0)
        return -1;
    for (int i = 0; i < elements.count; ++i)
        if (elements.data[std::size_t(i)]->group == g)
            elements.data[std::size_t(i)]->deleted = 1;
    groups.del(g);
    lowerAfter(*this, g, true);
    updateindex();
    return g;
}

int PART::ishidden(ELMATTR* e)
{
    if (!e)
        return drawTrue;
    const int state = lay(e).state;
    // While printing, a layer needs both bits: one with lsPrint but without lsShow is still hidden
    // by the next test.
    if (draw_viewstat()->printing && !(state & lsPrint))
        return drawTrue;
    if (!(state & lsShow))
        return drawTrue;
    return 0;
}

int PART::ismasked(ELMATTR* e)
{
    const TVIEWSTAT* v = draw_viewstat();
    // With the mask off nothing is masked, not even a null element; with it on, null counts as
    // masked.
    if (!v->maskOn)
        return 0;
    if (!e)
        return drawTrue;
    if (v->maskTypes & e->種類)
        return drawTrue;
    // The element's group and its layer must both be selectable; one without lsSelect is enough to
    // mask it.
    if (!(grp(e).state & lsSelect) || !(lay(e).state & lsSelect))
        return drawTrue;
    return 0;
}
