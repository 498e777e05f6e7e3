/*
 * Turns each frame time into a fraction of the current cycle, bends it with the interpolator and
 * passes it to the subclass's applyTransformation. The same fraction decides when a cycle expires
 * and whether it repeats or ends. Listener calls are collected along the way and posted together
 * once the frame's state is settled. Cancelling latches until reset(), which clears the playback
 * state but keeps the configured duration, repeats and listener.
 */
#include "toolkit/BaseAnimation.h"

#include <algorithm>

#include "toolkit/Context.h"
#include "toolkit/Looper.h"
#include "toolkit/View.h"

namespace tk {

BaseAnimation::BaseAnimation() : interpolator_(Interpolators::accelerateDecelerate()) {}

void BaseAnimation::setDuration(std::int64_t ms) {
    duration_ = std::max<std::int64_t>(0, ms);
    durationSet_ = true;
}

void BaseAnimation::setInterpolator(Interpolator interpolator) {
    interpolator_ = interpolator ? std::move(interpolator) : Interpolators::accelerateDecelerate();
}

void BaseAnimation::postEvents(const View& view, std::vector<std::function<void()>> events) {
    if (events.empty()) return;
    // One task keeps start, repeat and end of the same frame in the order they happened; front
    // posts among themselves run last-posted first.
    view.context().looper().postAtFront([events = std::move(events)] {
        for (const auto& event : events) event();
    });
}

bool BaseAnimation::getTransformation(std::int64_t frameTimeMs, Transformation& out, const View& view) {
    if (!initialized_) {
        initialize(view);
        initialized_ = true;
    }
    if (startTime_ == START_ON_FIRST_FRAME) startTime_ = frameTimeMs;

    std::vector<std::function<void()>> events;
    float n = 0;
    if (duration_ != 0) {
        // With start 1000, offset 200 and duration 400, frame 1300 gives 0.25 and frame 1100,
        // still inside the offset, gives -0.25.
        n = static_cast<float>(frameTimeMs - (startTime_ + startOffset_)) / static_cast<float>(duration_);
    } else {
        n = frameTimeMs < startTime_ ? 0.0f : 1.0f;
    }
    // Expiry is tested before any clamping or flipping, so a reversed cycle ends at the same time
    // as a forward one.
    const bool expired = n >= 1.0f || canceled_;
    more_ = !expired;
    // Without fillEnabled_ this makes the range test below pass on every frame, so the from-state
    // is drawn and onStart is posted even while the offset is still running.
    if (!fillEnabled_) n = std::clamp(n, 0.0f, 1.0f);

    if ((n >= 0 || fillBefore_) && (n <= 1 || fillAfter_)) {
        if (!started_) {
            started_ = true;
            if (listener_.onStart) events.push_back(listener_.onStart);
        }
        if (fillEnabled_) n = std::clamp(n, 0.0f, 1.0f);
        // Flipping before interpolation makes a reversed cycle retrace the same curve: 0.25 is
        // looked up as 0.75.
        if (cycleFlip_) n = 1 - n;
        applyTransformation(interpolator_(n), out);
    }

    if (expired) {
        // A count of 2 plays three cycles. INFINITE is -1 and `repeated_` stays 0 for it, so the
        // two never match and only a cancel ends the animation.
        if (repeatCount_ == repeated_ || canceled_) {
            if (!ended_) {
                ended_ = true;
                if (listener_.onEnd) events.push_back(listener_.onEnd);
            }
        } else {
            if (repeatCount_ > 0) ++repeated_;
            if (repeatMode_ == REVERSE) cycleFlip_ = !cycleFlip_;
            // The next cycle starts at the next frame, so the start offset is waited again.
            startTime_ = START_ON_FIRST_FRAME;
            more_ = true;
            if (listener_.onRepeat) events.push_back(listener_.onRepeat);
        }
    }
    postEvents(view, std::move(events));

    // The frame after the end still draws the final state; only then is the animation done.
    if (!more_ && oneMoreTime_) {
        oneMoreTime_ = false;
        return true;
    }
    return more_;
}

void BaseAnimation::cancel(const View& view) {
    // Setting `ended_` here keeps a later frame from posting the end event a second time.
    if (started_ && !ended_) {
        ended_ = true;
        std::vector<std::function<void()>> events;
        if (listener_.onEnd) events.push_back(listener_.onEnd);
        postEvents(view, std::move(events));
    }
    canceled_ = true;
    more_ = false;
    oneMoreTime_ = false;
}

void BaseAnimation::reset() {
    initialized_ = false;
    started_ = false;
    ended_ = false;
    startTime_ = START_ON_FIRST_FRAME;
    repeated_ = 0;
    cycleFlip_ = false;
    more_ = true;
    oneMoreTime_ = true;
    canceled_ = false;
}

}  // namespace tk
