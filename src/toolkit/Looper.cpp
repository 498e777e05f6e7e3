/*
 * Keeps tasks in a multimap ordered by time and then posting order, beside an index from id to
 * queue entry that lets cancel go straight to its task. Posting fills both, and running or
 * cancelling a task empties both.
 */
#include "toolkit/Looper.h"

#include <limits>

namespace tk {

Looper::TaskId Looper::postAt(std::int64_t timeMs, Task task) {
    TaskId id = nextId_++;
    // A time already past is raised to now: with the clock at 100, a post for 40 queues at 100,
    // behind earlier posts for 100.
    auto it = queue_.emplace(Key{std::max(timeMs, now_), nextOrder_++}, Entry{id, std::move(task)});
    index_.emplace(id, it);
    return id;
}

Looper::TaskId Looper::postAtFront(Task task) {
    TaskId id = nextId_++;
    // Orders below every ordinary post keep front posts ahead, and later front posts run first.
    auto it = queue_.emplace(Key{now_, --frontOrder_ - (std::int64_t{1} << 40)}, Entry{id, std::move(task)});
    index_.emplace(id, it);
    return id;
}

bool Looper::cancel(TaskId id) {
    auto found = index_.find(id);
    if (found == index_.end()) return false;
    queue_.erase(found->second);
    index_.erase(found);
    return true;
}

bool Looper::runOneDue(std::int64_t limit) {
    if (queue_.empty()) return false;
    auto first = queue_.begin();
    if (first->first.first > limit) return false;
    now_ = std::max(now_, first->first.first);
    Task task = std::move(first->second.task);
    // Both entries go before the task runs, so it may post or cancel freely, and cancelling its
    // own id returns false.
    index_.erase(first->second.id);
    queue_.erase(first);
    task();
    return true;
}

void Looper::runDue() {
    while (runOneDue(now_)) {
    }
}

std::int64_t Looper::later(std::int64_t ms) const {
    std::int64_t at = 0;
    if (__builtin_add_overflow(now_, std::max<std::int64_t>(0, ms), &at)) return std::numeric_limits<std::int64_t>::max();
    return at;
}

void Looper::advance(std::int64_t ms) {
    const std::int64_t target = later(ms);
    while (runOneDue(target)) {
    }
    now_ = target;
}

std::int64_t Looper::nextTaskTime() const { return queue_.empty() ? -1 : queue_.begin()->first.first; }

}  // namespace tk
