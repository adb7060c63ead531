#include "PwSpatialIndex.h"

#include <algorithm>
#include <cmath>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace pw {

using BPoint = bg::model::point<double, 2, bg::cs::cartesian>;
using BBox = bg::model::box<BPoint>;
using Value = std::pair<BBox, int>;

struct SpatialIndex::Impl {
    bgi::rtree<Value, bgi::quadratic<16>> tree;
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
        d->tree.insert(Value(toB(b), no));
}

void SpatialIndex::insertMany(const std::vector<std::pair<int, Box>>& items)
{
    std::vector<Value> vals;
    vals.reserve(items.size());
    for (const auto& [no, b] : items)
        if (indexable(b))
            vals.emplace_back(toB(b), no);
    if (d->tree.empty())
        d->tree = decltype(d->tree)(vals.begin(), vals.end());
    else
        d->tree.insert(vals.begin(), vals.end());
}

void SpatialIndex::remove(int no, const Box& b)
{
    if (indexable(b))
        d->tree.remove(Value(toB(b), no));
}

void SpatialIndex::clear()
{
    d->tree.clear();
}

size_t SpatialIndex::size() const
{
    return d->tree.size();
}

void SpatialIndex::query(const Box& r, std::vector<int>& out) const
{
    const size_t first = out.size();
    for (auto it = d->tree.qbegin(bgi::intersects(toB(r))); it != d->tree.qend(); ++it)
        out.push_back(it->second);
    // In number order, so ties among hits never depend on how the tree was built.
    std::sort(out.begin() + std::ptrdiff_t(first), out.end());
}

} // namespace pw
