#pragma once
// One touch event; x and y are in the receiving view's local coordinates.

#include <cstdint>

namespace tk {

struct MotionEvent {
    enum class Action { Down, Move, Up, Cancel };
    Action action = Action::Down;
    float x = 0;
    float y = 0;
    float rawX = 0;  // screen coordinates
    float rawY = 0;
    std::int64_t timeMs = 0;

    MotionEvent offset(float dx, float dy) const {
        MotionEvent e = *this;
        e.x += dx;
        e.y += dy;
        return e;
    }
};

}  // namespace tk
