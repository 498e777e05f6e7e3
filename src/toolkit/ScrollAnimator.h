#pragma once
// Moves a value from one number to another over a duration on the looper's virtual clock, one
// step every FRAME_INTERVAL_MS, the last step landing exactly on the target. Owned by the view
// that scrolls; destroying it cancels the pending step.

#include <cstdint>
#include <functional>

#include "toolkit/Interpolator.h"
#include "toolkit/Looper.h"

namespace tk {

class ScrollAnimator {
public:
    using Step = std::function<void(float value)>;
    using Done = std::function<void()>;

    explicit ScrollAnimator(Looper& looper) : looper_(&looper) {}
    ~ScrollAnimator() { abort(); }
    ScrollAnimator(const ScrollAnimator&) = delete;
    ScrollAnimator& operator=(const ScrollAnimator&) = delete;

    /// Replaces any run under way (without its done call). `onStep` gets each new value, `onDone`
    /// runs after the last step.
    void start(float from, float to, std::int64_t durationMs, Interpolator interpolator, Step onStep, Done onDone);
    /// Stops where it is; no done call.
    void abort();
    bool isRunning() const { return task_ != 0; }
    float from() const { return from_; }
    float to() const { return to_; }
    /// The value at the looper's current time.
    float currentValue() const;

private:
    void step();

    Looper* looper_;
    Looper::TaskId task_ = 0;
    float from_ = 0;
    float to_ = 0;
    std::int64_t startMs_ = 0;
    std::int64_t durationMs_ = 0;
    Interpolator interpolator_;
    Step onStep_;
    Done onDone_;
};

}  // namespace tk
