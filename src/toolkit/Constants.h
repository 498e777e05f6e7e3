#pragma once
// The toolkit's named constants; values match the platform codes the screens are written against.

#include <cstdint>

namespace tk {

enum class Visibility : int { Visible = 0, Invisible = 4, Gone = 8 };

/// "visible", "invisible" or "gone", as views describe themselves.
constexpr const char* visibilityName(Visibility v) {
    switch (v) {
        case Visibility::Invisible:
            return "invisible";
        case Visibility::Gone:
            return "gone";
        case Visibility::Visible:
            break;
    }
    return "visible";
}

/// Special layout sizes. Any value >= 0 is an exact size in device pixels.
inline constexpr float MATCH_PARENT = -1;
inline constexpr float FILL_PARENT = -1;
inline constexpr float WRAP_CONTENT = -2;

inline constexpr int NO_ID = -1;

namespace Gravity {
inline constexpr int NO_GRAVITY = 0x00;
inline constexpr int CENTER_HORIZONTAL = 0x01;
inline constexpr int LEFT = 0x03;
inline constexpr int RIGHT = 0x05;
inline constexpr int FILL_HORIZONTAL = 0x07;
inline constexpr int CENTER_VERTICAL = 0x10;
inline constexpr int TOP = 0x30;
inline constexpr int BOTTOM = 0x50;
inline constexpr int FILL_VERTICAL = 0x70;
inline constexpr int CENTER = 0x11;
inline constexpr int FILL = 0x77;
inline constexpr int START = 0x00800003;
inline constexpr int END = 0x00800005;
inline constexpr int HORIZONTAL_GRAVITY_MASK = 0x07;
inline constexpr int VERTICAL_GRAVITY_MASK = 0x70;

/// A container's or a text's gravity with its missing parts filled in: no horizontal bits means
/// LEFT, no vertical bits TOP.
constexpr int withDefaults(int gravity) {
    if ((gravity & HORIZONTAL_GRAVITY_MASK) == 0) gravity |= LEFT;
    if ((gravity & VERTICAL_GRAVITY_MASK) == 0) gravity |= TOP;
    return gravity;
}
}  // namespace Gravity

enum class TruncateAt { None, Start, Middle, End, Marquee };

enum class ScaleType { Matrix, FitXY, FitStart, FitCenter, FitEnd, Center, CenterCrop, CenterInside };

/// Touch slop and timings, in dp and milliseconds.
inline constexpr float TOUCH_SLOP_DP = 8;
inline constexpr int TAP_TIMEOUT_MS = 100;
inline constexpr int LONG_PRESS_TIMEOUT_MS = 400;  // the current platforms' value (older: 500)
inline constexpr int FRAME_INTERVAL_MS = 16;

}  // namespace tk
