#pragma once
// Elements by number. A drawing loaded from a file keeps its elements in the block they were
// decoded into (one allocation for the lot); an element made or changed later has a cell of its
// own. Undo and redo hand elements in and out as owned cells.
#include "PwTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace pw {

class ElmStore {
public:
    ElmStore() = default;
    ElmStore(const ElmStore&) = delete;
    ElmStore& operator=(const ElmStore&) = delete;
    ~ElmStore() { clear(); }

    size_t size() const { return slots_.size(); }
    void resize(size_t n);  // grows only; new slots are empty
    void reserve(size_t n);
    void emplace_back() { resize(slots_.size() + 1); }
    // The element under a number, null for an empty slot.
    Elm* operator[](size_t no) const { return slots_[no]; }
    // The slot takes e's element (empty when e is null); e gets the slot's previous one.
    void swap(size_t no, std::unique_ptr<Elm>& e);
    // Every slot empty; the numbers stay.
    void clear();
    // Takes a decoded block whole: slot nos[i] (0 = none) holds block[i] from now on.
    void adopt(std::vector<Elm>&& block, const std::vector<int>& nos);
    // Puts e in an empty slot, in a shared block rather than a cell of its own (an import
    // adds many at once); close() ends the block, so later additions get cells again.
    Elm* place(size_t no, Elm&& e);
    void close() { open_ = nullptr; }

private:
    void release(size_t no);
    std::vector<Elm*> slots_;
    std::vector<uint8_t> owned_;  // 1: the slot's element is a cell of its own
    std::vector<std::unique_ptr<std::vector<Elm>>> blocks_;
    std::vector<Elm>* open_ = nullptr;  // the block place() fills, never grown past its room
};

} // namespace pw
