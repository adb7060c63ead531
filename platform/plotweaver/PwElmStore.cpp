/*
 * Maps numbers to elements held in two ways: cells freed one by one, and blocks freed only by
 * clear(). The owned_ flag tells them apart, so slots_ and owned_ keep equal length and change
 * together. Slots point straight into a block, so a block must not reallocate once it is in use.
 */
#include "PwElmStore.h"

namespace pw {

void ElmStore::resize(size_t n)
{
    if (n > slots_.size()) {
        slots_.resize(n, nullptr);
        owned_.resize(n, 0);
    }
}

void ElmStore::reserve(size_t n)
{
    slots_.reserve(n);
    owned_.reserve(n);
}

void ElmStore::release(size_t no)
{
    if (slots_[no] && owned_[no])
        delete slots_[no];
    slots_[no] = nullptr;
    owned_[no] = 0;
}

void ElmStore::swap(size_t no, std::unique_ptr<Elm>& e)
{
    std::unique_ptr<Elm> prev;
    if (Elm* cur = slots_[no]) {
        // A cell changes hands as it is; a block element can't be freed singly, so its content
        // moves to a new cell.
        if (owned_[no])
            prev.reset(cur);
        else
            prev = std::make_unique<Elm>(std::move(*cur));  // its place in the block stays unused
    }
    slots_[no] = e.release();
    owned_[no] = slots_[no] ? 1 : 0;
    e = std::move(prev);
}

void ElmStore::clear()
{
    for (size_t i = 0; i < slots_.size(); ++i)
        release(i);
    blocks_.clear();
    open_ = nullptr;
}

void ElmStore::adopt(std::vector<Elm>&& block, const std::vector<int>& nos)
{
    auto b = std::make_unique<std::vector<Elm>>(std::move(block));
    for (size_t i = 0; i < b->size() && i < nos.size(); ++i)
        if (nos[i] > 0) {
            release(size_t(nos[i]));
            slots_[size_t(nos[i])] = &(*b)[i];
        }
    blocks_.push_back(std::move(b));
}

Elm* ElmStore::place(size_t no, Elm&& e)
{
    constexpr size_t kBlock = 4096;
    // A full block is left as it stands and a new one begun, since growing it would move its
    // elements.
    if (!open_ || open_->size() == open_->capacity()) {
        auto b = std::make_unique<std::vector<Elm>>();
        b->reserve(kBlock);
        open_ = b.get();
        blocks_.push_back(std::move(b));
    }
    release(no);
    open_->push_back(std::move(e));  // within its room: the places already handed out stay
    slots_[no] = &open_->back();
    owned_[no] = 0;
    return slots_[no];
}

} // namespace pw
