#pragma once
// A pointer to data copies of an element share until one of them changes it: one word, with
// the count beside the data (the element records are kept small).
#include <atomic>
#include <utility>

namespace pw {

template <typename T>
class Cow {
public:
    Cow() = default;
    Cow(const Cow& o) : b_(o.b_) { ref(); }
    Cow(Cow&& o) noexcept : b_(std::exchange(o.b_, nullptr)) {}
    ~Cow() { unref(); }
    Cow& operator=(const Cow& o)
    {
        if (b_ != o.b_) {
            o.ref();
            unref();
            b_ = o.b_;
        }
        return *this;
    }
    Cow& operator=(Cow&& o) noexcept
    {
        if (this != &o) {
            unref();
            b_ = std::exchange(o.b_, nullptr);
        }
        return *this;
    }
    template <typename... A>
    static Cow make(A&&... a)
    {
        Cow c;
        c.b_ = new Block{{1}, T(std::forward<A>(a)...)};
        return c;
    }
    explicit operator bool() const { return b_ != nullptr; }
    const T& operator*() const { return b_->v; }
    const T* operator->() const { return &b_->v; }
    const T* get() const { return b_ ? &b_->v : nullptr; }
    long use_count() const { return b_ ? b_->n.load(std::memory_order_acquire) : 0; }
    void reset()
    {
        unref();
        b_ = nullptr;
    }
    // The data for writing: made when there is none, copied first when shared.
    T& mut()
    {
        if (!b_)
            *this = make();
        else if (use_count() > 1)
            *this = make(b_->v);
        return b_->v;
    }

private:
    struct Block {
        std::atomic<long> n;
        T v;
    };
    void ref() const
    {
        if (b_)
            b_->n.fetch_add(1, std::memory_order_relaxed);
    }
    void unref()
    {
        if (b_ && b_->n.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete b_;
    }
    Block* b_ = nullptr;
};

} // namespace pw
