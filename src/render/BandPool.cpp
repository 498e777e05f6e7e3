#include "render/BandPool.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>

namespace render {

namespace {

// The cores this process may run on (taskset, a container's limit), not every core the machine has.
unsigned usableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0) return static_cast<unsigned>(n);
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

// More threads than this buy a picture nothing: it has no more bands.
constexpr unsigned MAX_THREADS = 31;

}  // namespace

struct BandPool::Job {
    const std::function<void(unsigned)>* work = nullptr;
    unsigned count = 0;
    std::atomic<unsigned> next{0};      // the next band to take
    std::atomic<unsigned> finished{0};  // bands done
    std::atomic<unsigned> helpers{0};   // pool threads inside take(); changed under the mutex
};

BandPool& BandPool::shared() {
    static BandPool pool(std::min(usableCores(), MAX_THREADS + 1) - 1);
    return pool;
}

BandPool::BandPool(unsigned threads) {
    for (unsigned i = 0; i < threads; ++i) {
        try {
            threads_.emplace_back([this] { serve(); });
        } catch (const std::exception&) {
            break;  // the system starts no more threads: the ones there are do the work
        }
    }
}

BandPool::~BandPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        closing_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

void BandPool::take(Job& job) {
    for (unsigned i; (i = job.next.fetch_add(1, std::memory_order_relaxed)) < job.count;) {
        (*job.work)(i);
        job.finished.fetch_add(1, std::memory_order_acq_rel);
    }
}

void BandPool::serve() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
        if (closing_) return;
        Job* job = jobs_.front();
        // Every band of it is taken once this thread is in: nobody else need find it.
        if (job->next.load(std::memory_order_relaxed) + 1 >= job->count) jobs_.pop_front();
        ++job->helpers;
        lock.unlock();
        take(*job);
        lock.lock();
        --job->helpers;
        // The caller waits for its bands and for every thread to be out of its job before the job goes.
        done_.notify_all();
    }
}

void BandPool::run(unsigned count, const std::function<void(unsigned)>& work) {
    if (count == 0) return;
    if (count == 1 || threads_.empty()) {
        for (unsigned i = 0; i < count; ++i) work(i);
        return;
    }
    Job job;
    job.work = &work;
    job.count = count;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(&job);
    }
    // One thread per band beyond the caller's, as far as there are threads.
    if (count - 1 >= threads_.size()) {
        wake_.notify_all();
    } else {
        for (unsigned i = 1; i < count; ++i) wake_.notify_one();
    }
    take(job);
    // The last bands are short: waiting for them without sleeping keeps this thread on its core
    // (and the caches it had) rather than woken on another.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
    while (job.finished.load(std::memory_order_acquire) != count && std::chrono::steady_clock::now() < giveUp) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
    std::unique_lock<std::mutex> lock(mutex_);
    // Bands nobody took yet are all taken by now; the job leaves the queue if still in it.
    const auto at = std::find(jobs_.begin(), jobs_.end(), &job);
    if (at != jobs_.end()) jobs_.erase(at);
    done_.wait(lock, [&] { return job.helpers.load() == 0 && job.finished.load(std::memory_order_acquire) == count; });
}

}  // namespace render
