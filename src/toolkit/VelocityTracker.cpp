#include "toolkit/VelocityTracker.h"

namespace tk {

void VelocityTracker::add(std::int64_t timeMs, float position) {
    samples_.push_back({timeMs, position});
    while (samples_.size() > 2 && samples_.back().t - samples_.front().t > WINDOW_MS) samples_.pop_front();
}

float VelocityTracker::velocity() const {
    if (samples_.size() < 2) return 0;
    const auto dt = samples_.back().t - samples_.front().t;
    if (dt <= 0) return 0;
    return (samples_.back().position - samples_.front().position) * 1000.0f / static_cast<float>(dt);
}

}  // namespace tk
