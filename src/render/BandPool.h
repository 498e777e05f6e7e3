#pragma once
// Threads kept for the life of the process to run the bands of a picture at once: run(count, work)
// calls work(0) ... work(count - 1), each exactly once, on the caller's thread and the pool's, and
// returns when all are done. Callers on several threads share the pool; `work` must not throw.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace render {

class BandPool {
public:
    /// The process's pool, with a thread for each core this process may run on but one (the
    /// caller's), started on first use.
    static BandPool& shared();

    /// A pool of `threads` threads beside the caller (0: everything runs on the caller's thread).
    explicit BandPool(unsigned threads);
    ~BandPool();
    BandPool(const BandPool&) = delete;
    BandPool& operator=(const BandPool&) = delete;

    void run(unsigned count, const std::function<void(unsigned)>& work);

    /// Threads beside the caller's; fewer than asked when the system would start no more.
    unsigned threads() const { return static_cast<unsigned>(threads_.size()); }

private:
    struct Job;
    void serve();
    static void take(Job& job);

    std::mutex mutex_;
    std::condition_variable wake_;  // a job was queued, or the pool is closing
    std::condition_variable done_;  // a job's last band finished, or a thread left a job
    std::deque<Job*> jobs_;         // jobs with bands nobody has taken yet
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace render
