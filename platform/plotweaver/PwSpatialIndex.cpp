#include "PwSpatialIndex.h"

#include <algorithm>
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

// What a drawing brought in bulk is packed into a few trees built side by side; what is added
// later goes into one more tree. A query asks them all.
struct SpatialIndex::Impl {
    std::vector<Tree> packed;
    Tree live;
};

static BBox toB(const Box& b)
{
    return BBox(BPoint(b.x1, b.y1), BPoint(b.x2, b.y2));
}

SpatialIndex::SpatialIndex() : d(std::make_unique<Impl>()) {}
SpatialIndex::~SpatialIndex() = default;

// A box the tree can measure: finite corners whose extent does not overflow.
static bool indexable(const Box& b)
{
    return b.valid && std::isfinite(b.x1) && std::isfinite(b.y1) && std::isfinite(b.x2) && std::isfinite(b.y2) &&
           std::isfinite(b.x2 - b.x1) && std::isfinite(b.y2 - b.y1) && std::isfinite((b.x2 - b.x1) * (b.y2 - b.y1));
}

void SpatialIndex::insert(int no, const Box& b)
{
    if (indexable(b))
        d->live.insert(Value(toB(b), no));
}

void SpatialIndex::insertMany(std::vector<std::pair<int, Box>>&& items)
{
    std::vector<Value> vals;
    vals.reserve(items.size());
    for (const auto& [no, b] : items)
        if (indexable(b))
            vals.emplace_back(toB(b), no);
    std::vector<std::pair<int, Box>>().swap(items);
    if (size() != 0) {
        d->live.insert(vals.begin(), vals.end());
        return;
    }
    // Slabs by the x of the box centres, one tree each, packed on threads of their own.
    constexpr size_t kPerSlab = 100000;
    const size_t slabs = std::clamp<size_t>(vals.size() / kPerSlab, 1, std::max(1u, std::min(8u, std::thread::hardware_concurrency())));
    const auto cx = [](const Value& v) { return v.first.min_corner().get<0>() + v.first.max_corner().get<0>(); };
    std::vector<size_t> cut{0};
    for (size_t k = 1; k < slabs; ++k)
        cut.push_back(vals.size() * k / slabs);
    cut.push_back(vals.size());
    for (size_t k = 1; k + 1 < cut.size(); ++k)
        std::nth_element(vals.begin() + std::ptrdiff_t(cut[k - 1]), vals.begin() + std::ptrdiff_t(cut[k]), vals.end(),
                         [&](const Value& a, const Value& b) { return cx(a) < cx(b); });
    d->packed.resize(slabs);
    auto build = [&](size_t k) {
        d->packed[k] = Tree(vals.begin() + std::ptrdiff_t(cut[k]), vals.begin() + std::ptrdiff_t(cut[k + 1]));
    };
    std::vector<std::thread> workers;
    for (size_t k = 1; k < slabs; ++k)
        workers.emplace_back(build, k);
    build(0);
    for (std::thread& t : workers)
        t.join();
}

void SpatialIndex::remove(int no, const Box& b)
{
    if (!indexable(b))
        return;
    const Value v(toB(b), no);
    if (d->live.remove(v))
        return;
    for (Tree& t : d->packed)
        if (t.remove(v))
            return;
}

void SpatialIndex::clear()
{
    d->live.clear();
    d->packed.clear();
}

size_t SpatialIndex::size() const
{
    size_t n = d->live.size();
    for (const Tree& t : d->packed)
        n += t.size();
    return n;
}

void SpatialIndex::query(const Box& r, std::vector<int>& out) const
{
    const size_t first = out.size();
    const BBox q = toB(r);
    for (auto it = d->live.qbegin(bgi::intersects(q)); it != d->live.qend(); ++it)
        out.push_back(it->second);
    for (const Tree& t : d->packed)
        for (auto it = t.qbegin(bgi::intersects(q)); it != t.qend(); ++it)
            out.push_back(it->second);
    // In number order, so ties among hits never depend on how the trees were built.
    std::sort(out.begin() + std::ptrdiff_t(first), out.end());
}

} // namespace pw
