#pragma once
// The timing every animation shares, on the looper's virtual clock: duration, start offset,
// repeats, fill rules, interpolator and listener. The start time is the frame time of the first
// frame drawn after View::startAnimation; listener calls are posted to the front of the looper, so
// they run right after that frame. Subclasses map the interpolated fraction to a transformation.

#include <cstdint>
#include <functional>
#include <vector>

#include "toolkit/Animation.h"
#include "toolkit/Interpolator.h"

namespace tk {

class BaseAnimation : public Animation {
public:
    /// The start time of an animation not yet drawn: the next frame sets it.
    static constexpr std::int64_t START_ON_FIRST_FRAME = -1;

    BaseAnimation();

    std::int64_t duration() const { return duration_; }
    /// Milliseconds; negative values count as 0.
    void setDuration(std::int64_t ms);
    std::int64_t startOffset() const { return startOffset_; }
    /// Delay after the start time before the change begins; waited again before every repeat.
    void setStartOffset(std::int64_t ms) { startOffset_ = ms; }
    int repeatCount() const { return repeatCount_; }
    /// Extra cycles after the first; INFINITE repeats for ever. Values below -1 count as INFINITE.
    void setRepeatCount(int count) { repeatCount_ = count < 0 ? INFINITE : count; }
    int repeatMode() const { return repeatMode_; }
    /// RESTART or REVERSE.
    void setRepeatMode(int mode) { repeatMode_ = mode; }
    bool fillAfter() const override { return fillAfter_; }
    /// When true the final state stays drawn until the animation is cleared.
    void setFillAfter(bool fill) { fillAfter_ = fill; }
    bool fillBefore() const { return fillBefore_; }
    /// When true (default) the from-state is drawn during the start offset.
    void setFillBefore(bool fill) { fillBefore_ = fill; }
    /// Off by default: the elapsed fraction is then clamped to 0..1 whatever the fill flags say.
    void setFillEnabled(bool enabled) { fillEnabled_ = enabled; }
    const Interpolator& interpolator() const { return interpolator_; }
    /// Null restores the default (accelerate-decelerate).
    void setInterpolator(Interpolator interpolator);
    void setAnimationListener(Listener listener) { listener_ = std::move(listener); }

    std::int64_t startTime() const { return startTime_; }
    /// Virtual milliseconds, or START_ON_FIRST_FRAME.
    void setStartTime(std::int64_t timeMs) { startTime_ = timeMs; }
    /// Starts again at the next frame drawn.
    void start() { startTime_ = START_ON_FIRST_FRAME; }

    bool getTransformation(std::int64_t frameTimeMs, Transformation& out, const View& view) override;
    bool hasStarted() const override { return started_; }
    bool hasEnded() const override { return ended_; }
    void cancel(const View& view) override;
    void reset() override;

protected:
    /// Called once at the first frame, with the view's size of that moment.
    virtual void initialize(const View& /*view*/) {}
    /// `fraction` is the interpolated fraction of the current cycle (reversed cycles included).
    virtual void applyTransformation(float fraction, Transformation& out) = 0;
    /// Posts the listener calls collected during one frame, in order, as one task at the front
    /// of the view's looper.
    static void postEvents(const View& view, std::vector<std::function<void()>> events);
    const Listener& listener() const { return listener_; }
    bool durationSet() const { return durationSet_; }
    bool initialized_ = false;
    bool started_ = false;
    bool ended_ = false;

private:
    std::int64_t duration_ = 0;
    bool durationSet_ = false;
    std::int64_t startOffset_ = 0;
    int repeatCount_ = 0;
    int repeatMode_ = RESTART;
    bool fillAfter_ = false;
    bool fillBefore_ = true;
    bool fillEnabled_ = false;
    Interpolator interpolator_;
    Listener listener_;
    std::int64_t startTime_ = START_ON_FIRST_FRAME;
    int repeated_ = 0;
    bool cycleFlip_ = false;
    bool more_ = true;
    bool oneMoreTime_ = true;
    bool canceled_ = false;
};

}  // namespace tk
