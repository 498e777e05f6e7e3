#pragma once
// Legacy view animations: they change only how a view is drawn (alpha, rotation), never its
// layout or its hit area. Times are virtual milliseconds of the looper's clock.

#include <cstdint>
#include <functional>
#include <memory>

namespace tk {

class View;

/// What an animation does to a view's drawing at one frame.
struct Transformation {
    float alpha = 1;
    bool hasRotation = false;
    float degrees = 0;  // clockwise
    float pivotX = 0;   // view-local device pixels
    float pivotY = 0;
};

class Animation {
public:
    struct Listener {
        std::function<void()> onStart;
        std::function<void()> onEnd;
        std::function<void()> onRepeat;
    };

    // Repeat modes and counts, and pivot kinds, with the platform's codes.
    static constexpr int RESTART = 1;
    static constexpr int REVERSE = 2;
    static constexpr int INFINITE = -1;
    static constexpr int ABSOLUTE = 0;
    static constexpr int RELATIVE_TO_SELF = 1;
    static constexpr int RELATIVE_TO_PARENT = 2;

    virtual ~Animation() = default;

    /// Computes the transformation for the frame at `frameTimeMs`; false once the animation has
    /// ended (the frame that returns false still draws the final state). Listener calls are
    /// posted to the front of the view's looper.
    virtual bool getTransformation(std::int64_t frameTimeMs, Transformation& out, const View& view) = 0;
    virtual bool hasStarted() const = 0;
    virtual bool hasEnded() const = 0;
    virtual bool fillAfter() const = 0;
    /// Detaching before the end fires the end listener if the animation had started.
    virtual void cancel(const View& view) = 0;
    /// Back to the state before its first frame; View::startAnimation calls it, so an animation
    /// object can be played again and its start time is the next frame drawn.
    virtual void reset() = 0;
};

using AnimationPtr = std::shared_ptr<Animation>;

}  // namespace tk
