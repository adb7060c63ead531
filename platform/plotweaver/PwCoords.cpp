/*
 * Holds the parts of the coordinate list that move storage: growing, inserting and erasing.
 * Positions are turned into indexes first, because growing can replace the block they point into.
 */
#include "PwCoords.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace pw {

void Coords::reserve(size_t n)
{
    if (n <= cap_)
        return;
    if (n > UINT32_MAX)
        throw std::bad_alloc();
    const size_t cap = std::max<size_t>(n, kInline * 2);
    // The old values are copied before heap_ is set, since heap_ overlays the inline values, and
    // cap_ changes last because data() chooses the storage by it. If the allocation throws, the
    // list is unchanged.
    auto* p = new double[cap];
    if (size_ > 0)
        std::memcpy(p, data(), size_t(size_) * sizeof(double));
    if (cap_ > kInline)
        delete[] heap_;
    heap_ = p;
    cap_ = uint32_t(cap);
}

void Coords::resize(size_t n, double v)
{
    reserve(n);
    double* d = data();
    for (size_t i = size_; i < n; ++i)
        d[i] = v;
    size_ = uint32_t(n);
}

double* Coords::insertValues(const double* pos, const double* p, size_t n)
{
    const size_t at = size_t(pos - begin());
    const std::vector<double> add(p, p + n);  // p may point into this list
    if (size_ + n > cap_)
        reserve(std::max<size_t>(size_ + n, size_t(cap_) * 2));
    double* d = data();
    std::memmove(d + at + n, d + at, (size_ - at) * sizeof(double));
    if (n > 0)
        std::memcpy(d + at, add.data(), n * sizeof(double));
    size_ += uint32_t(n);
    return d + at;
}

double* Coords::erase(const double* first, const double* last)
{
    const size_t at = size_t(first - begin()), n = size_t(last - first);
    double* d = data();
    std::memmove(d + at, d + at + n, (size_ - at - n) * sizeof(double));
    size_ -= uint32_t(n);
    return d + at;
}

} // namespace pw
