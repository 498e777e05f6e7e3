#include "hostviews/myTimerUpTimer.h"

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
    return baseMillis_ + ticks * stepMillis_;
}

std::int64_t myTimerUpTimer::getNowTime() const {
    const std::int64_t ms = nowMillis();
    // Rounds down for times before 1970 too, so a second never reads early.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

}  // namespace hostviews
