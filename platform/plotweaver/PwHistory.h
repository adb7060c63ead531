#pragma once
// Command-step history. A step keeps, for each element it touched, the element's state
// before the step (none = it did not exist). Undo swaps those states with the live ones,
// which turns the step into its own redo step, so no whole-drawing copies are ever made.
#include "PwTypes.h"

#include <deque>
#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace pw {

struct HistoryStep {
    std::vector<std::pair<int, std::unique_ptr<Elm>>> items;
};

class History {
public:
    // Called before element no changes; keeps its prior state once per step.
    bool wants(int no) const;
    void record(int no, std::unique_ptr<Elm>&& before);
    void begin();                      // closes the open step
    bool canUndo() const;
    bool canRedo() const { return !redo_.empty(); }
    // Hands out the step to undo or redo; the caller swaps its states and gives it back.
    std::optional<HistoryStep> takeUndo();
    std::optional<HistoryStep> takeRedo();
    void pushRedo(HistoryStep&& s) { redo_.push_back(std::move(s)); }
    void pushUndo(HistoryStep&& s);
    void clearRedo() { redo_.clear(); }
    void clear();
    int limit() const { return limit_; }
    void setLimit(int n);              // -1 unlimited, 0 off (and empties), n steps
    size_t undoDepth() const { return undo_.size() + (open_.items.empty() ? 0 : 1); }

private:
    void trim();
    void closeOpen();
    std::deque<HistoryStep> undo_;
    // Step id that last recorded each element number: one look-up, no hashing.
    std::vector<uint32_t> stamp_;
    uint32_t stepId_ = 1;
    std::vector<HistoryStep> redo_;
    HistoryStep open_;
    int limit_ = -1;
};

} // namespace pw
