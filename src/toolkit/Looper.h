#pragma once
// The user-interface thread's message queue on a virtual clock. Nothing sleeps: time moves only
// when advance() is called, running everything that falls due in order of time, then of posting.

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>

namespace tk {

class Looper {
public:
    using Task = std::function<void()>;
    using TaskId = std::uint64_t;

    /// Virtual milliseconds since the looper was made.
    std::int64_t now() const { return now_; }

    TaskId post(Task task) { return postAt(now_, std::move(task)); }
    /// Runs before everything else already queued for now.
    TaskId postAtFront(Task task);
    TaskId postDelayed(Task task, std::int64_t delayMs) { return postAt(later(delayMs), std::move(task)); }
    TaskId postAt(std::int64_t timeMs, Task task);
    /// Removes a queued task; false when it has run or was never queued.
    bool cancel(TaskId id);
    bool isQueued(TaskId id) const { return index_.count(id) != 0; }

    /// Runs every task due at the current time, including tasks those tasks post for now.
    void runDue();
    /// Moves the clock on by `ms`, running each task when its time comes. The clock stops at the
    /// end of its range rather than wrapping round.
    void advance(std::int64_t ms);
    /// The time `ms` from now (a negative `ms` counts as 0), held at the end of the clock's range.
    std::int64_t later(std::int64_t ms) const;
    /// Time of the earliest queued task, or -1 when the queue is empty.
    std::int64_t nextTaskTime() const;
    std::size_t pendingCount() const { return queue_.size(); }

private:
    using Key = std::pair<std::int64_t, std::int64_t>;  // time, order
    struct Entry {
        TaskId id;
        Task task;
    };
    bool runOneDue(std::int64_t limit);

    std::int64_t now_ = 0;
    std::int64_t nextOrder_ = 1;
    std::int64_t frontOrder_ = 0;
    TaskId nextId_ = 1;
    std::multimap<Key, Entry> queue_;
    std::unordered_map<TaskId, std::multimap<Key, Entry>::iterator> index_;
};

}  // namespace tk
