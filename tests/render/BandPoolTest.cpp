#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "render/BandPool.h"

namespace {

// Each caller's bands are run exactly once and all are done when run() returns, however many
// callers share the pool and however the band counts compare with its threads.
TEST(BandPoolTest, every_band_of_every_caller_runs_once_before_its_run_returns) {
    struct Case {
        const char* name;
        unsigned threads;
        unsigned callers;
        unsigned bands;
    };
    const Case cases[] = {{"no threads", 0, 1, 9}, {"one band", 3, 1, 1}, {"no bands", 3, 1, 0},
        {"fewer bands than threads", 7, 1, 3}, {"many bands", 3, 1, 100}, {"callers at once", 4, 6, 37}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        render::BandPool pool(c.threads);
        EXPECT_LE(pool.threads(), c.threads);
        std::vector<std::thread> callers;
        std::atomic<int> wrong{0};
        for (unsigned k = 0; k < c.callers; ++k) {
            callers.emplace_back([&] {
                for (int round = 0; round < 20; ++round) {
                    std::vector<std::atomic<int>> runs(c.bands);
                    pool.run(c.bands, [&](unsigned i) { runs[i].fetch_add(1); });
                    for (auto& r : runs) {
                        if (r.load() != 1) wrong.fetch_add(1);
                    }
                }
            });
        }
        for (auto& t : callers) t.join();
        EXPECT_EQ(wrong.load(), 0);
    }
}

TEST(BandPoolTest, the_shared_pool_runs_bands_on_other_threads_too) {
    // A pool with threads puts some of a slow job's bands on them, not all on the caller.
    render::BandPool& pool = render::BandPool::shared();
    if (pool.threads() == 0) GTEST_SKIP() << "one core: every band runs on the caller's thread";
    const auto caller = std::this_thread::get_id();
    std::atomic<int> elsewhere{0};
    pool.run(pool.threads() + 1, [&](unsigned) {
        if (std::this_thread::get_id() != caller) elsewhere.fetch_add(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    });
    EXPECT_GT(elsewhere.load(), 0);
}

}  // namespace
