/*
 * Checks that the looper's clock and due times stop at the largest 64-bit value instead of
 * overflowing, and that tasks still run there in order of due time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "toolkit/Looper.h"

namespace {

constexpr std::int64_t END = std::numeric_limits<std::int64_t>::max();

TEST(LooperTest, the_clock_holds_at_the_end_of_its_range_instead_of_wrapping) {
    tk::Looper looper;
    std::vector<int> ran;
    looper.postDelayed([&] { ran.push_back(1); }, 1000);
    looper.advance(END);
    EXPECT_EQ(looper.now(), END);
    EXPECT_EQ(ran, std::vector<int>{1});
    // Further steps and delays stay at the end; a task posted for "later" there still runs.
    looper.advance(END);
    EXPECT_EQ(looper.now(), END);
    looper.postDelayed([&] { ran.push_back(2); }, END);
    EXPECT_EQ(looper.nextTaskTime(), END);
    looper.runDue();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(looper.later(-5), END);
}

TEST(LooperTest, a_step_of_the_whole_range_from_a_later_time_runs_what_is_due_in_order) {
    tk::Looper looper;
    looper.advance(5);
    std::vector<std::int64_t> at;
    // Posted at time 5, this would be due at END + 4 and is held at END. The task posted after it
    // is due at 15 and so runs first.
    looper.postDelayed([&] { at.push_back(looper.now()); }, END - 1);
    looper.postDelayed([&] { at.push_back(looper.now()); }, 10);
    looper.advance(END - 1);
    EXPECT_EQ(at, (std::vector<std::int64_t>{15, END}));
}

}  // namespace
