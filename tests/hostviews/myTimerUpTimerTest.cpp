#include <gtest/gtest.h>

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

}  // namespace
}  // namespace hostviews
