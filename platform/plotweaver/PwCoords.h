/*
 * Stores a list of doubles either inside the object or in a block it owns, and cap_ alone tells
 * which: at kInline the values are inside, above it they are in heap_. Reads go through data(),
 * which makes that choice, so pointers and iterators end when the list grows, moves or is
 * assigned. A list that has grown keeps its block when it is cleared or shortened.
 */
#pragma once
// An element's coordinates. Most elements have at most four values (points, lines, circles,
// strings, bitmaps), so those live in the record itself; longer lists have a block of their
// own. The interface is the part of std::vector the drawing code uses.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

namespace pw {

class Coords {
public:
    using value_type = double;
    using size_type = size_t;
    using difference_type = std::ptrdiff_t;
    using reference = double&;
    using const_reference = const double&;
    using pointer = double*;
    using const_pointer = const double*;
    using iterator = double*;
    using const_iterator = const double*;
    static constexpr size_t kInline = 4;

    Coords() noexcept {}
    Coords(std::initializer_list<double> v) { assign(v.begin(), v.end()); }
    Coords(const std::vector<double>& v) { assign(v.data(), v.data() + v.size()); }
    Coords(std::span<const double> v) { assign(v.data(), v.data() + v.size()); }
    // Without the integer test, two integers would be accepted here as a pair of iterators.
    template <typename It, typename = std::enable_if_t<!std::is_integral_v<It>>>
    Coords(It first, It last) { assign(first, last); }
    Coords(const Coords& o) { assign(o.begin(), o.end()); }
    Coords(Coords&& o) noexcept { take(o); }
    ~Coords() { drop(); }
    Coords& operator=(const Coords& o)
    {
        if (this != &o)
            assign(o.begin(), o.end());
        return *this;
    }
    Coords& operator=(Coords&& o) noexcept
    {
        if (this != &o) {
            // The own block must go first, because take() overwrites the pointer to it.
            drop();
            take(o);
        }
        return *this;
    }
    Coords& operator=(const std::vector<double>& v)
    {
        assign(v.data(), v.data() + v.size());
        return *this;
    }
    Coords& operator=(std::initializer_list<double> v)
    {
        assign(v.begin(), v.end());
        return *this;
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    size_t capacity() const { return cap_; }
    double* data() { return cap_ > kInline ? heap_ : in_; }
    const double* data() const { return cap_ > kInline ? heap_ : in_; }
    double* begin() { return data(); }
    double* end() { return data() + size_; }
    const double* begin() const { return data(); }
    const double* end() const { return data() + size_; }
    const double* cbegin() const { return begin(); }
    const double* cend() const { return end(); }
    double& operator[](size_t i) { return data()[i]; }
    const double& operator[](size_t i) const { return data()[i]; }
    double& front() { return data()[0]; }
    const double& front() const { return data()[0]; }
    double& back() { return data()[size_ - 1]; }
    const double& back() const { return data()[size_ - 1]; }

    void reserve(size_t n);
    void resize(size_t n, double v = 0.0);
    // Keeps the capacity, so refilling the list up to that size needs no new block.
    void clear() { size_ = 0; }
    void push_back(double v)
    {
        // Doubling keeps repeated appends cheap: 4 inline values, then blocks of 8, 16 and so on.
        // The value is passed by copy, so appending one of the list's own values survives the move
        // to a new block.
        if (size_ == cap_)
            reserve(size_t(cap_) * 2);
        data()[size_++] = v;
    }
    void pop_back() { --size_; }
    template <typename It>
    void assign(It first, It last)
    {
        std::vector<double> tmp;
        const double* p;
        size_t n;
        // Pointers are read in place; other iterators are first gathered into tmp, which also
        // gives the count.
        if constexpr (std::is_pointer_v<It>) {
            p = first;
            n = size_t(last - first);
        } else {
            tmp.assign(first, last);
            p = tmp.data();
            n = tmp.size();
        }
        if (p >= begin() && p < end()) {  // from itself: keep a copy first
            tmp.assign(p, p + n);
            p = tmp.data();
        }
        // With the size at zero, reserve() does not copy old values that are about to be
        // overwritten.
        size_ = 0;
        reserve(n);
        for (size_t i = 0; i < n; ++i)
            data()[i] = p[i];
        size_ = uint32_t(n);
    }
    void assign(size_t n, double v)
    {
        size_ = 0;
        resize(n, v);
    }
    template <typename It>
    double* insert(const double* pos, It first, It last)
    {
        // The copy gives insertValues() the contiguous doubles it needs, whatever kind of iterator
        // came in.
        const std::vector<double> add(first, last);
        return insertValues(pos, add.data(), add.size());
    }
    double* insert(const double* pos, double v) { return insertValues(pos, &v, 1); }
    double* insert(const double* pos, std::initializer_list<double> v) { return insertValues(pos, v.begin(), v.size()); }
    double* erase(const double* first, const double* last);
    double* erase(const double* pos) { return erase(pos, pos + 1); }

    operator std::vector<double>() const { return std::vector<double>(begin(), end()); }
    operator std::span<const double>() const { return {data(), size_}; }
    std::span<const double> span() const { return {data(), size_}; }

    friend bool operator==(const Coords& a, const Coords& b) { return a.span_eq(b.data(), b.size()); }
    friend bool operator==(const Coords& a, const std::vector<double>& b) { return a.span_eq(b.data(), b.size()); }

private:
    // Compares by value, not by bytes: 0.0 equals -0.0, and a list holding a NaN is not equal even
    // to itself.
    bool span_eq(const double* p, size_t n) const
    {
        if (n != size_)
            return false;
        for (size_t i = 0; i < n; ++i)
            if (!(data()[i] == p[i]))
                return false;
        return true;
    }
    double* insertValues(const double* pos, const double* p, size_t n);
    // Returns the object to the empty inline state, so a second call frees nothing.
    void drop() noexcept
    {
        if (cap_ > kInline)
            delete[] heap_;
        cap_ = kInline;
        size_ = 0;
    }
    // Expects that this object owns no block. The source is left empty and inline, so its
    // destructor does not free the block that has changed hands.
    void take(Coords& o) noexcept
    {
        size_ = o.size_;
        cap_ = o.cap_;
        if (o.cap_ > kInline)
            heap_ = o.heap_;
        else
            for (size_t i = 0; i < o.size_; ++i)
                in_[i] = o.in_[i];
        o.cap_ = kInline;
        o.size_ = 0;
    }
    // The two share their storage, so writing heap_ destroys the first inline value.
    union {
        double in_[kInline] = {};
        double* heap_;
    };
    uint32_t size_ = 0;
    uint32_t cap_ = kInline;  // above kInline: heap_ holds cap_ values
};

} // namespace pw
