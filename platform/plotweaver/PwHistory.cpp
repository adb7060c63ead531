#include "PwHistory.h"

namespace pw {

bool History::wants(int no) const
{
    return limit_ != 0 && !open_.touched.count(no);
}

void History::record(int no, std::optional<Elm>&& before)
{
    if (!wants(no))
        return;
    if (open_.items.empty())
        redo_.clear();  // a new change makes the undone steps unreachable
    open_.touched.insert(no);
    open_.items.emplace_back(no, std::move(before));
}

void History::begin()
{
    if (open_.items.empty())
        return;
    undo_.push_back(std::move(open_));
    open_ = HistoryStep{};
    trim();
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
}

void History::setLimit(int n)
{
    limit_ = n < 0 ? -1 : n;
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
