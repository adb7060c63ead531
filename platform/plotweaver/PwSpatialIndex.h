#pragma once
// Element extents in an R-tree, so picks and windows touch only what lies near.
#include "PwTypes.h"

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

    void insert(int no, const Box& b);
    void remove(int no, const Box& b);
    // Many at once: packed in one pass when the index is empty, far quicker than one by one.
    // The list is used up.
    void insertMany(std::vector<std::pair<int, Box>>&& items);
    void clear();
    size_t size() const;
    // Numbers of the elements whose extent meets the rectangle (unordered).
    void query(const Box& r, std::vector<int>& out) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace pw
