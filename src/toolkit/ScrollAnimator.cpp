/*
 * Runs a chain of one-shot looper tasks, each computing the value from elapsed time and posting
 * the next until the duration is over. Because progress comes from the clock and not from a step
 * count, a late step does not stretch the run. A nonzero task_ marks a run under way, and start(),
 * abort() and step() all keep it current.
 */
#include "toolkit/ScrollAnimator.h"

#include <algorithm>

#include "toolkit/Constants.h"

namespace tk {

void ScrollAnimator::start(float from, float to, std::int64_t durationMs, Interpolator interpolator, Step onStep,
    Done onDone) {
    abort();
    from_ = from;
    to_ = to;
    startMs_ = looper_->now();
    durationMs_ = std::max<std::int64_t>(0, durationMs);
    interpolator_ = interpolator ? std::move(interpolator) : Interpolators::linear();
    onStep_ = std::move(onStep);
    onDone_ = std::move(onDone);
    // A run shorter than a frame gets its only step at its end; a zero duration posts with no
    // delay.
    task_ = looper_->postDelayed([this] { step(); }, std::min<std::int64_t>(FRAME_INTERVAL_MS, durationMs_));
}

void ScrollAnimator::abort() {
    if (task_ != 0) looper_->cancel(task_);
    task_ = 0;
}

float ScrollAnimator::currentValue() const {
    if (task_ == 0) return to_;
    // Keeps the division below from dividing by zero.
    if (durationMs_ == 0) return to_;
    float n = std::clamp(static_cast<float>(looper_->now() - startMs_) / static_cast<float>(durationMs_), 0.0f, 1.0f);
    return from_ + (to_ - from_) * interpolator_(n);
}

void ScrollAnimator::step() {
    // Cleared first, so isRunning() is already false when the last step's callbacks run.
    task_ = 0;
    const bool last = looper_->now() - startMs_ >= durationMs_;
    const float value = last ? to_ : from_ + (to_ - from_) * interpolator_(
        static_cast<float>(looper_->now() - startMs_) / static_cast<float>(durationMs_));
    if (!last) {
        const std::int64_t remaining = startMs_ + durationMs_ - looper_->now();
        // Posted before the callbacks, so an abort() made inside onStep cancels this task.
        task_ = looper_->postDelayed([this] { step(); }, std::min<std::int64_t>(FRAME_INTERVAL_MS, remaining));
    }
    // Callbacks last, from copies: they may start another run or abort this one.
    auto onStep = onStep_;
    auto onDone = last ? onDone_ : Done{};
    if (onStep) onStep(value);
    if (onDone) onDone();
}

}  // namespace tk
