#include "hostviews/myTimerUpTimer.h"

#include <limits>

namespace hostviews {

myTimerUpTimer::myTimerUpTimer(std::int64_t startMillis, std::int64_t stepMillis, tk::Looper& looper)
    : baseMillis_(startMillis), stepMillis_(stepMillis > 0 ? stepMillis : 1), looper_(&looper) {}

void myTimerUpTimer::start() {
    if (running_) return;
    running_ = true;
    startedAt_ = looper_->now();
}

void myTimerUpTimer::cancel() {
    if (!running_) return;
    baseMillis_ = nowMillis();
    running_ = false;
}

std::int64_t myTimerUpTimer::nowMillis() const {
    if (!running_) return baseMillis_;
    const std::int64_t ticks = (looper_->now() - startedAt_) / stepMillis_;
    // Time only counts up: a start value near the top of the range stops there instead of wrapping round.
    std::int64_t counted = 0;
    if (__builtin_mul_overflow(ticks, stepMillis_, &counted) || __builtin_add_overflow(baseMillis_, counted, &counted)) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return counted;
}

std::int64_t myTimerUpTimer::getNowTime() const {
    const std::int64_t ms = nowMillis();
    // Rounds down for times before 1970 too, so a second never reads early; written without
    // negating, which the smallest value cannot survive.
    return ms / 1000 - (ms % 1000 < 0 ? 1 : 0);
}

}  // namespace hostviews
