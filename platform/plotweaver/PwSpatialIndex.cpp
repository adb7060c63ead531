#include "PwSpatialIndex.h"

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

void SpatialIndex::insert(int no, const Box& b)
{
    if (b.valid)
        d->tree.insert(Value(toB(b), no));
}

void SpatialIndex::remove(int no, const Box& b)
{
    if (b.valid)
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
    for (auto it = d->tree.qbegin(bgi::intersects(toB(r))); it != d->tree.qend(); ++it)
        out.push_back(it->second);
}

} // namespace pw
