#include <gtest/gtest.h>

#include <limits>

#include "hostviews/myTimerUpTimer.h"
#include "toolkit/Looper.h"

namespace hostviews {
namespace {

TEST(myTimerUpTimerTest, counts_server_seconds_on_from_the_start_value_by_whole_steps) {
    tk::Looper looper;
    looper.advance(12345);  // the clock's own time does not matter, only the time since start()
    myTimerUpTimer timer(1700000000LL * 1000, 1000, looper);
    EXPECT_EQ(timer.getNowTime(), 1700000000);

    timer.start();
    const std::pair<std::int64_t, std::int64_t> steps[] = {{999, 1700000000}, {1, 1700000001}, {60000, 1700000061}};
    for (const auto& [ms, seconds] : steps) {
        SCOPED_TRACE(ms);
        looper.advance(ms);
        EXPECT_EQ(timer.getNowTime(), seconds);
    }
}

TEST(myTimerUpTimerTest, cancel_stops_the_clock_where_it_is) {
    tk::Looper looper;
    myTimerUpTimer timer(500, 1000, looper);
    timer.start();
    looper.advance(2000);
    EXPECT_EQ(timer.nowMillis(), 2500);
    EXPECT_EQ(timer.getNowTime(), 2);

    timer.cancel();
    looper.advance(10000);
    EXPECT_EQ(timer.nowMillis(), 2500);
    EXPECT_FALSE(timer.isRunning());

    timer.start();
    looper.advance(1000);
    EXPECT_EQ(timer.nowMillis(), 3500);
}

TEST(myTimerUpTimerTest, a_step_that_is_not_positive_counts_every_millisecond) {
    tk::Looper looper;
    myTimerUpTimer timer(0, 0, looper);
    timer.start();
    looper.advance(1234);
    EXPECT_EQ(timer.nowMillis(), 1234);
    EXPECT_EQ(timer.getNowTime(), 1);
}

TEST(myTimerUpTimerTest, start_values_at_the_ends_of_the_range_read_whole_seconds_rounded_down) {
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {lowest, lowest / 1000 - 1}, {-1, -1}, {-1000, -1}, {-1001, -2}, {highest, highest / 1000}};
    for (const auto& [start, seconds] : cases) {
        SCOPED_TRACE(start);
        tk::Looper looper;
        myTimerUpTimer timer(start, 1000, looper);
        EXPECT_EQ(timer.getNowTime(), seconds);
    }
}

TEST(myTimerUpTimerTest, a_clock_near_the_top_of_the_range_stops_there_instead_of_wrapping) {
    tk::Looper looper;
    myTimerUpTimer timer(std::numeric_limits<std::int64_t>::max() - 500, 1000, looper);
    timer.start();
    looper.advance(5000);
    EXPECT_EQ(timer.nowMillis(), std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace hostviews
