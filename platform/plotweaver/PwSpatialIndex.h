#pragma once
// Element extents in an R-tree, so picks and windows touch only what lies near.
#include "PwTypes.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace pw {

class SpatialIndex {
public:
    SpatialIndex();
    ~SpatialIndex();
    SpatialIndex(const SpatialIndex&) = delete;
    SpatialIndex& operator=(const SpatialIndex&) = delete;

    // One element's extent as a whole drawing hands them in: in single precision, widened
    // outwards so it holds the extent; 0 for an element that is not indexed.
    struct Item {
        float x1, y1, x2, y2;
        int no;
    };
    static Item item(int no, const Box& b);
    // The exact extent of an element, for the few hits a widened extent leaves in doubt.
    void exactBy(std::function<Box(int)> f);

    void insert(int no, const Box& b);
    void remove(int no, const Box& b);
    // Many at once: packed in place when the index is empty, far quicker than one by one. The
    // list is used up; items numbered 0 are left out.
    void insertMany(std::vector<Item>&& items);
    void clear();
    size_t size() const;
    // Numbers of the elements whose extent meets the rectangle (unordered).
    void query(const Box& r, std::vector<int>& out) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace pw
