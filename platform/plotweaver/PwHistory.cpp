/*
 * Keeps undo and redo as steps of earlier element states. Changes gather in an open step, which is
 * closed by begin and also before a step is handed out. The caller must swap the states of a step
 * it took and push it onto the opposite stack, or the step is lost.
 */
#include "PwHistory.h"

#include <algorithm>

namespace pw {

bool History::wants(int no) const
{
    return limit_ != 0 && (no < 0 || size_t(no) >= stamp_.size() || stamp_[size_t(no)] != stepId_);
}

void History::record(int no, std::unique_ptr<Elm>&& before)
{
    if (!wants(no) || no < 0)
        return;
    if (open_.items.empty())
        redo_.clear();  // a new change makes the undone steps unreachable
    if (size_t(no) >= stamp_.size())
        stamp_.resize(std::max(size_t(no) + 1, stamp_.size() * 2), 0);
    stamp_[size_t(no)] = stepId_;
    open_.items.emplace_back(no, std::move(before));
}

void History::closeOpen()
{
    if (open_.items.empty())
        return;
    undo_.push_back(std::move(open_));
    open_ = HistoryStep{};
    // Advancing the id outdates all stamps at once, so each element can be recorded again without
    // clearing the array.
    ++stepId_;
    trim();
}

void History::begin()
{
    closeOpen();
}

bool History::canUndo() const
{
    return !undo_.empty() || !open_.items.empty();
}

std::optional<HistoryStep> History::takeUndo()
{
    begin();
    if (undo_.empty())
        return std::nullopt;
    HistoryStep s = std::move(undo_.back());
    undo_.pop_back();
    return s;
}

std::optional<HistoryStep> History::takeRedo()
{
    begin();
    if (redo_.empty())
        return std::nullopt;
    HistoryStep s = std::move(redo_.back());
    redo_.pop_back();
    return s;
}

void History::pushUndo(HistoryStep&& s)
{
    undo_.push_back(std::move(s));
    trim();
}

void History::clear()
{
    undo_.clear();
    redo_.clear();
    open_ = HistoryStep{};
    ++stepId_;
}

void History::setLimit(int n)
{
    limit_ = n < 0 ? -1 : n;
    // With limit 0 wants() also refuses, so nothing gathers afterwards.
    if (limit_ == 0)
        clear();
    trim();
}

void History::trim()
{
    if (limit_ < 0)
        return;
    while (undo_.size() > size_t(limit_))
        undo_.pop_front();
}

} // namespace pw
