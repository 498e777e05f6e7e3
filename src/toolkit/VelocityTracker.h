#pragma once
// The speed of a pointer along one axis, as scrolling containers read it at the release: the
// distance between the oldest and the newest sample of the last 100 ms over the time between
// them. At least the last two samples are kept, so a slow last move still has a speed.

#include <cstdint>
#include <deque>

namespace tk {

class VelocityTracker {
public:
    static constexpr std::int64_t WINDOW_MS = 100;

    void clear() { samples_.clear(); }
    /// A position along the axis, px, at `timeMs`; times are expected in order.
    void add(std::int64_t timeMs, float position);
    /// Pixels per second, positive toward larger positions; 0 with fewer than two samples or
    /// none of them apart in time.
    float velocity() const;

private:
    struct Sample {
        std::int64_t t;
        float position;
    };
    std::deque<Sample> samples_;
};

}  // namespace tk
