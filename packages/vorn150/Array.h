#pragma once
// Growable array of the drawing model: fixed growth step, and a default element that
// out-of-range reads fall back on instead of failing.

#include <cstddef>
#include <utility>
#include <vector>

// Storage of an Array<T>; a type whose elements are pointed at from elsewhere can choose a
// storage that does not move its elements when it grows (see Draw_elm.h).
template <class T>
struct ArrayStorage {
    using type = std::vector<T>;
};

template <class T>
class Array {
public:
    int capacity = 0;   // storage length asked for at the last growth (del does not lower it)
    int count = 0;      // elements in use: 0 .. count-1
    int step = 100;     // elements added to the storage when it is full
    int last = 0;       // index of the element added last
    T defaultItem{};    // returned for indexes outside 0 .. count-1
    // The storage; its size is the storage length (slots beyond count are constructed but
    // unused). Both storages grow without copying the whole list each step, so the
    // fixed-step length rule costs no quadratic copying on long lists.
    typename ArrayStorage<T>::type data;

    Array() = default;
    Array(const Array& src) { *this = src; }
    Array(Array&&) noexcept = default;
    Array& operator=(Array&&) noexcept = default;
    ~Array() { clear(); }

    Array& operator=(const Array& src)
    {
        if (this == &src)
            return *this;
        data = src.data;
        capacity = int(data.size());
        count = src.count;
        return *this;
    }

    T& operator[](int i)
    {
        if (i < 0 || i >= count)
            return defaultItem;
        return data[std::size_t(i)];
    }
    const T& operator[](int i) const
    {
        if (i < 0 || i >= count)
            return defaultItem;
        return data[std::size_t(i)];
    }

    T* add(const T& item)
    {
        ++count;
        if (int(data.size()) <= count) {
            T copy(item);   // item may live in this array's storage, which moves now
            capacity += step;
            data.resize(std::size_t(capacity));
            data[std::size_t(count - 1)] = std::move(copy);
        } else {
            data[std::size_t(count - 1)] = item;
        }
        last = count - 1;
        return &data[std::size_t(last)];
    }

    // An index outside the list changes nothing.
    int del(int i)
    {
        if (i < 0 || i >= count)
            return count;
        for (int j = i; j < count - 1; ++j)
            data[std::size_t(j)] = std::move(data[std::size_t(j + 1)]);
        --count;
        data.resize(std::size_t(count));
        return count;
    }

    void setsize(int n)
    {
        if (n < 0)
            n = 0;
        data.resize(std::size_t(n));
        capacity = n;
        count = n;
    }

    void clear()
    {
        data.clear();
        data.shrink_to_fit();
        count = 0;
        capacity = 0;
        step = 100;
    }

    int length() const { return int(data.size()); }
};

using DWordArray = Array<unsigned long>*;
