/*
 * Keeps the selected element numbers in a set, which decides membership, beside a vector that
 * holds their order. Removal touches only the set, and list() rebuilds the vector when next asked.
 * The mask keeps each value list twice, as given and as a bit table that passes() looks up.
 */
#include "PwSelection.h"

#include <algorithm>

namespace pw {

bool Selection::add(int no)
{
    if (!set_.insert(no).second)
        return false;
    order_.push_back(no);
    return true;
}

bool Selection::remove(int no)
{
    if (!set_.erase(no))
        return false;
    ++removed_;  // order_ is compacted lazily, so removing many stays linear
    return true;
}

void Selection::clear()
{
    set_.clear();
    order_.clear();
    removed_ = 0;
}

const std::vector<int>& Selection::list() const
{
    if (removed_) {
        // A number taken out and added again stands where it was added last.
        std::unordered_set<int> seen;
        std::vector<int> kept;
        kept.reserve(set_.size());
        // Walking backwards meets the latest entry of a number first: adding 5 and 7, removing 5
        // and adding it again leaves 5, 7, 5 here and yields 7, 5.
        for (auto it = order_.rbegin(); it != order_.rend(); ++it)
            if (set_.count(*it) && seen.insert(*it).second)
                kept.push_back(*it);
        order_.assign(kept.rbegin(), kept.rend());
        removed_ = 0;
    }
    return order_;
}

void ElementMask::set(int maskType, std::vector<int> values)
{
    if (maskType < 1 || maskType > 5)
        return;
    const size_t i = size_t(maskType - 1);
    std::vector<bool> b;
    for (int v : values)
        if (v >= 0 && v < 1 << 20) {
            if (b.size() <= size_t(v))
                b.resize(size_t(v) + 1, false);
            b[size_t(v)] = true;
        }
    bits_[i] = std::move(b);
    lists_[i] = std::move(values);
}

void ElementMask::clear()
{
    for (auto& l : lists_)
        l.reset();
    for (auto& b : bits_)
        b.clear();
}

bool ElementMask::any() const
{
    return std::any_of(lists_.begin(), lists_.end(), [](const auto& l) { return l.has_value(); });
}

bool ElementMask::passes(const Elm& e) const
{
    const int vals[5] = {e.type, e.attr.layer, e.attr.color, e.attr.lineType, e.attr.lineWidth};
    for (size_t i = 0; i < 5; ++i) {
        // A list that was not set restricts nothing, while one set to no values lets no element
        // pass, since its bit table is empty.
        if (!lists_[i])
            continue;
        const int v = vals[i];
        if (v < 0 || size_t(v) >= bits_[i].size() || !bits_[i][size_t(v)])
            return false;
    }
    return true;
}

} // namespace pw
