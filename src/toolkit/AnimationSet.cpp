/*
 * Runs several child animations as one. The first frame after a reset hands the set's start time,
 * and optionally its duration and interpolator, down to the children; after that each frame asks
 * every child for its transformation and folds the results together in insertion order. The set's
 * own started and ended flags are derived from the children's, so its listener reports the group
 * while the children still post their own events.
 */
#include "toolkit/AnimationSet.h"

#include <cmath>
#include <numbers>

#include "toolkit/View.h"

namespace tk {

void AnimationSet::addAnimation(std::shared_ptr<BaseAnimation> animation) {
    if (animation) children_.push_back(std::move(animation));
}

Transformation AnimationSet::compose(const Transformation& first, const Transformation& second) {
    Transformation r;
    r.alpha = first.alpha * second.alpha;
    // With at most one rotation there is nothing to chain, so its angle and pivot carry over
    // unchanged. The first child of a frame takes this path, because it is composed with an
    // identity transformation.
    if (!first.hasRotation || !second.hasRotation) {
        const Transformation& rot = first.hasRotation ? first : second;
        r.hasRotation = rot.hasRotation;
        r.degrees = rot.degrees;
        r.pivotX = rot.pivotX;
        r.pivotY = rot.pivotY;
        return r;
    }
    // A rotation about c maps p to M p + (I - M) c; chain the two and find the pivot of the sum.
    auto radians = [](float deg) { return static_cast<double>(deg) * std::numbers::pi / 180.0; };
    const double a1 = radians(first.degrees);
    const double a2 = radians(second.degrees);
    const double c1 = std::cos(a1), s1 = std::sin(a1);
    const double c2 = std::cos(a2), s2 = std::sin(a2);
    const double t1x = (1 - c1) * first.pivotX + s1 * first.pivotY;
    const double t1y = -s1 * first.pivotX + (1 - c1) * first.pivotY;
    const double t2x = (1 - c2) * second.pivotX + s2 * second.pivotY;
    const double t2y = -s2 * second.pivotX + (1 - c2) * second.pivotY;
    // The second rotation also turns the first one's shift: M2 (M1 p + t1) + t2 = M2 M1 p + (M2 t1
    // + t2).
    const double tx = c2 * t1x - s2 * t1y + t2x;
    const double ty = s2 * t1x + c2 * t1y + t2y;
    const double a = a1 + a2;
    const double c = std::cos(a), s = std::sin(a);
    // This is the determinant of I - M for the summed angle. It is zero when the angles add up to
    // a multiple of 360, such as 90 and -90, and then no pivot can be solved for.
    const double det = (1 - c) * (1 - c) + s * s;
    r.hasRotation = true;
    r.degrees = first.degrees + second.degrees;
    if (det < 1e-9) {
        r.pivotX = first.pivotX;
        r.pivotY = first.pivotY;
    } else {
        // Solves (I - M) pivot = t. For example, 90 degrees about (0,0) and then 90 about (10,0)
        // gives t = (10,-10) and det = 4, so the result is 180 degrees about (5,-5).
        r.pivotX = static_cast<float>(((1 - c) * tx - s * ty) / det);
        r.pivotY = static_cast<float>((s * tx + (1 - c) * ty) / det);
    }
    return r;
}

bool AnimationSet::getTransformation(std::int64_t frameTimeMs, Transformation& out, const View& view) {
    if (!initialized_) {
        initialized_ = true;
        if (startTime() == START_ON_FIRST_FRAME) setStartTime(frameTimeMs);
        for (auto& child : children_) {
            // The reset has to come first because it clears the child's start time, which is
            // assigned below. With a set start of 1000 and an offset of 200 the child starts at
            // 1200, and its own offset is added to that.
            child->reset();
            if (durationSet()) child->setDuration(duration());
            if (shareInterpolator_) child->setInterpolator(interpolator());
            child->setStartTime(startTime() + startOffset());
        }
    }
    std::vector<std::function<void()>> events;
    // An empty set starts and ends on its first frame and leaves `out` as the caller passed it.
    if (children_.empty()) {
        if (!started_) {
            started_ = true;
            if (listener().onStart) events.push_back(listener().onStart);
        }
        if (!ended_) {
            ended_ = true;
            if (listener().onEnd) events.push_back(listener().onEnd);
        }
        postEvents(view, std::move(events));
        return false;
    }

    Transformation combined;
    bool more = false;
    bool anyStarted = false;
    bool allEnded = true;
    for (auto& child : children_) {
        Transformation t;
        // The child call stands left of the `||` so that short-circuiting cannot skip a child once
        // an earlier one has more to draw.
        more = child->getTransformation(frameTimeMs, t, view) || more;
        combined = compose(combined, t);
        anyStarted = anyStarted || child->hasStarted();
        allEnded = allEnded && child->hasEnded();
    }
    out = combined;
    if (anyStarted && !started_) {
        started_ = true;
        if (listener().onStart) events.push_back(listener().onStart);
    }
    if (allEnded && !ended_) {
        ended_ = true;
        if (listener().onEnd) events.push_back(listener().onEnd);
    }
    postEvents(view, std::move(events));
    return more;
}

void AnimationSet::cancel(const View& view) {
    // Each child that is running posts its own end event; the base call then does the same for the
    // set.
    for (auto& child : children_) child->cancel(view);
    BaseAnimation::cancel(view);
}

void AnimationSet::reset() {
    BaseAnimation::reset();
    // Clears the children's started and ended flags now instead of at the next frame.
    for (auto& child : children_) child->reset();
}

}  // namespace tk
