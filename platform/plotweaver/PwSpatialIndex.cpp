#include "PwSpatialIndex.h"

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <mutex>
#include <cmath>
#include <thread>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace pw {

using BPoint = bg::model::point<double, 2, bg::cs::cartesian>;
using BBox = bg::model::box<BPoint>;
using Value = std::pair<BBox, int>;

using Tree = bgi::rtree<Value, bgi::quadratic<16>>;

namespace {

constexpr size_t kFan = 16;

// The largest float not above v, the smallest not below.
float down(double v)
{
    float f = float(v);
    return double(f) > v ? std::nextafter(f, -INFINITY) : f;
}
float up(double v)
{
    float f = float(v);
    return double(f) < v ? std::nextafter(f, INFINITY) : f;
}

struct Rect {
    float x1, y1, x2, y2;
    bool meets(const Rect& q) const { return x1 <= q.x2 && q.x1 <= x2 && y1 <= q.y2 && q.y1 <= y2; }
    void add(const Rect& r)
    {
        x1 = std::min(x1, r.x1);
        y1 = std::min(y1, r.y1);
        x2 = std::max(x2, r.x2);
        y2 = std::max(y2, r.y2);
    }
};

using Item = SpatialIndex::Item;

Rect rectOf(const Item& i)
{
    return {i.x1, i.y1, i.x2, i.y2};
}

// A tree packed once from a whole drawing: the items themselves are its leaves, laid out so
// that runs of kFan lie near each other (sort-tile-recursive); each level above holds the
// boxes of kFan nodes of the level below. No node is allocated on its own.
struct Packed {
    std::vector<Item> leaves;
    std::vector<std::vector<Rect>> levels;  // levels[0] over the leaves, the last one the root's
    size_t live = 0;

    void build()
    {
        live = leaves.size();
        levels.clear();
        size_t n = leaves.size();
        bool first = true;
        while (n > 1 || first) {
            const size_t groups = (n + kFan - 1) / kFan;
            std::vector<Rect> up(groups);
            for (size_t gi = 0; gi < groups; ++gi) {
                const size_t b = gi * kFan, e = std::min(n, b + kFan);
                Rect r = first ? rectOf(leaves[b]) : levels.back()[b];
                for (size_t k = b + 1; k < e; ++k)
                    r.add(first ? rectOf(leaves[k]) : levels.back()[k]);
                up[gi] = r;
            }
            levels.push_back(std::move(up));
            n = groups;
            first = false;
        }
    }

    template <typename F>
    void visit(const Rect& q, F&& hit) const
    {
        if (leaves.empty())
            return;
        struct At {
            size_t level, node;
        };
        std::vector<At> stack{{levels.size() - 1, 0}};
        while (!stack.empty()) {
            const At a = stack.back();
            stack.pop_back();
            if (!levels[a.level][a.node].meets(q))
                continue;
            const size_t b = a.node * kFan;
            if (a.level == 0) {
                for (size_t k = b, e = std::min(leaves.size(), b + kFan); k < e; ++k)
                    if (leaves[k].no != 0 && rectOf(leaves[k]).meets(q))
                        if (hit(leaves[k]))
                            return;
            } else {
                for (size_t k = std::min(levels[a.level - 1].size(), b + kFan); k-- > b;)
                    stack.push_back({a.level - 1, k});
            }
        }
    }
};

// Orders a range for packing: by x in columns of whole leaves, each column by y.
// Centres of boxes that may reach infinity, never NaN.
float mid(float a, float b)
{
    return 0.5f * std::clamp(a, -FLT_MAX, FLT_MAX) + 0.5f * std::clamp(b, -FLT_MAX, FLT_MAX);
}

void tile(Item* b, Item* e)
{
    const auto cx = [](const Item& i) { return mid(i.x1, i.x2); };
    const auto cy = [](const Item& i) { return mid(i.y1, i.y2); };
    std::sort(b, e, [&](const Item& p, const Item& q) { return cx(p) < cx(q); });
    const size_t n = size_t(e - b);
    const size_t leaves = (n + kFan - 1) / kFan;
    const size_t cols = std::max<size_t>(1, size_t(std::ceil(std::sqrt(double(leaves)))));
    const size_t per = ((leaves + cols - 1) / cols) * kFan;
    for (size_t s = 0; s < n; s += per)
        std::sort(b + s, b + std::min(n, s + per), [&](const Item& p, const Item& q) { return cy(p) < cy(q); });
}

// Cuts a range into `parts` (a power of two) runs of whole leaves, each left of the next by x,
// halving on a new thread at each step, and tiles each run.
void split(Item* b, Item* e, size_t parts)
{
    if (parts <= 1) {
        tile(b, e);
        return;
    }
    Item* m = b + size_t(e - b) / 2 / kFan * kFan;
    std::nth_element(b, m, e, [](const Item& p, const Item& q) { return mid(p.x1, p.x2) < mid(q.x1, q.x2); });
    std::thread other([&] { split(m, e, parts / 2); });
    split(b, m, parts / 2);
    other.join();
}

} // namespace

// Additions wait in a list until the index is next asked or changed. Then a large batch (a
// whole drawing, an import) is packed into a tree of its own, a few into a tree that grows one
// by one. Packs are merged as a binary counter carries, so there are never many of them.
struct SpatialIndex::Impl {
    std::vector<Packed> packs;
    Tree live;
    std::vector<Item> pending;
    std::atomic<bool> hasPending{false};
    std::mutex lock;
    std::function<Box(int)> exact;

    void flush();
};

void SpatialIndex::exactBy(std::function<Box(int)> f)
{
    d->exact = std::move(f);
}

static BBox toB(const Box& b)
{
    return BBox(BPoint(b.x1, b.y1), BPoint(b.x2, b.y2));
}

SpatialIndex::SpatialIndex() : d(std::make_unique<Impl>()) {}
SpatialIndex::~SpatialIndex() = default;

// A box the tree can measure: finite corners whose extent does not overflow.
static bool indexable(double x1, double y1, double x2, double y2)
{
    return std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2) &&
           std::isfinite(x2 - x1) && std::isfinite(y2 - y1) && std::isfinite((x2 - x1) * (y2 - y1));
}

static bool indexable(const Box& b)
{
    return b.valid && indexable(b.x1, b.y1, b.x2, b.y2);
}

SpatialIndex::Item SpatialIndex::item(int no, const Box& b)
{
    if (!indexable(b))
        return {0, 0, 0, 0, 0};
    return {down(b.x1), down(b.y1), up(b.x2), up(b.y2), no};
}

void SpatialIndex::insert(int no, const Box& b)
{
    const Item i = item(no, b);
    if (i.no == 0)
        return;
    d->pending.push_back(i);
    d->hasPending.store(true, std::memory_order_release);
}

void SpatialIndex::insertMany(std::vector<Item>&& items)
{
    std::erase_if(items, [](const Item& i) { return i.no == 0; });
    if (d->pending.empty())
        d->pending = std::move(items);
    else
        d->pending.insert(d->pending.end(), items.begin(), items.end());
    std::vector<Item>().swap(items);
    d->hasPending.store(true, std::memory_order_release);
    d->flush();
}

void SpatialIndex::Impl::flush()
{
    if (!hasPending.load(std::memory_order_acquire))
        return;
    std::lock_guard g(lock);
    if (pending.empty())
        return;
    constexpr size_t kPackFrom = 4096;
    if (pending.size() < kPackFrom || !exact) {
        for (const Item& i : pending) {
            const Box b = exact ? exact(i.no) : Box{i.x1, i.y1, i.x2, i.y2, true};
            live.insert(Value(BBox(BPoint(b.x1, b.y1), BPoint(b.x2, b.y2)), i.no));
        }
        std::vector<Item>().swap(pending);
    } else {
        Packed p;
        p.leaves = std::move(pending);
        pending = {};
        // A pack at least half the size of the one before is merged into it, and so on.
        while (!packs.empty() && p.leaves.size() * 2 >= packs.back().live) {
            for (const Item& i : packs.back().leaves)
                if (i.no != 0)
                    p.leaves.push_back(i);
            packs.pop_back();
        }
        // Slabs by the x of the box centres, cut in halves on threads of their own, then each
        // tiled on its own thread.
        const size_t threads = std::clamp<size_t>(p.leaves.size() / 100000, 1, std::max(1u, std::min(8u, std::thread::hardware_concurrency())));
        size_t slabs = 1;
        while (slabs * 2 <= threads)
            slabs *= 2;
        split(p.leaves.data(), p.leaves.data() + p.leaves.size(), slabs);
        p.build();
        packs.push_back(std::move(p));
    }
    hasPending.store(false, std::memory_order_release);
}

void SpatialIndex::remove(int no, const Box& b)
{
    if (!indexable(b))
        return;
    d->flush();
    if (d->live.remove(Value(toB(b), no)))
        return;
    const Item w = item(no, b);
    for (Packed& p : d->packs) {
        bool found = false;
        p.visit(rectOf(w), [&](const Item& i) {
            if (i.no != no || i.x1 != w.x1 || i.y1 != w.y1 || i.x2 != w.x2 || i.y2 != w.y2)
                return false;
            const_cast<Item&>(i).no = 0;  // the slot stays; queries pass over it
            --p.live;
            return found = true;
        });
        if (found)
            return;
    }
}

void SpatialIndex::clear()
{
    d->live.clear();
    d->packs.clear();
    d->pending.clear();
    d->hasPending = false;
}

size_t SpatialIndex::size() const
{
    size_t n = d->live.size() + d->pending.size();
    for (const Packed& p : d->packs)
        n += p.live;
    return n;
}

void SpatialIndex::query(const Box& r, std::vector<int>& out) const
{
    d->flush();
    const size_t first = out.size();
    const BBox q = toB(r);
    for (auto it = d->live.qbegin(bgi::intersects(q)); it != d->live.qend(); ++it)
        out.push_back(it->second);
    // Widened extents meeting the widened window are hits unless an edge falls within a step
    // of single precision; those few are measured exactly.
    const Rect wide{down(r.x1), down(r.y1), up(r.x2), up(r.y2)};
    const Rect narrow{up(r.x1), up(r.y1), down(r.x2), down(r.y2)};
    for (const Packed& p : d->packs)
        p.visit(wide, [&](const Item& i) {
            const bool sure = i.x1 < narrow.x2 && narrow.x1 < i.x2 && i.y1 < narrow.y2 && narrow.y1 < i.y2;
            if (sure) {
                out.push_back(i.no);
            } else {
                const Box e = d->exact(i.no);
                if (e.x1 <= r.x2 && r.x1 <= e.x2 && e.y1 <= r.y2 && r.y1 <= e.y2)
                    out.push_back(i.no);
            }
            return false;
        });
    // In number order, so ties among hits never depend on how the trees were built.
    std::sort(out.begin() + std::ptrdiff_t(first), out.end());
}

} // namespace pw
