#pragma once
// The selection (in selection order) and the element mask.
#include "PwTypes.h"

#include <array>
#include <optional>
#include <unordered_set>
#include <vector>

namespace pw {

class Selection {
public:
    bool add(int no);
    bool remove(int no);
    void clear();
    bool contains(int no) const { return set_.count(no) != 0; }
    const std::vector<int>& list() const;  // selection order
    size_t size() const { return set_.size(); }

private:
    mutable std::vector<int> order_;
    mutable size_t removed_ = 0;  // entries of order_ no longer in set_
    std::unordered_set<int> set_;
};

// Allowed-value lists: 0 types, 1 layers, 2 colours, 3 line types, 4 widths. An element
// passes when it passes every list that is set.
class ElementMask {
public:
    void set(int maskType, std::vector<int> values);  // maskType 1-5
    void clear();
    bool passes(const Elm& e) const;
    bool any() const;
    const std::array<std::optional<std::vector<int>>, 5>& lists() const { return lists_; }

private:
    std::array<std::optional<std::vector<int>>, 5> lists_;
    std::array<std::vector<bool>, 5> bits_;
};

} // namespace pw
