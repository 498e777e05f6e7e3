#pragma once
// When a pointer's movement becomes a drag, the rule every scrolling container shares: along the
// drag's axis the pointer must have moved more than the touch slop (View::touchSlop(), 8 dp) from
// where it went down, and the drag then runs from the slop's edge, so the content does not jump
// by the slop when it starts to follow the finger.

#include <cmath>
#include <optional>

namespace tk::drag_slop {

/// True once `now` lies more than `slop` from `down` (at exactly the slop it is still a tap).
inline bool isPast(float down, float now, float slop) { return std::abs(now - down) > slop; }

/// Where the drag starts from once the slop is passed: `down` moved by the slop toward `now`;
/// empty while the pointer is still within the slop.
inline std::optional<float> dragOrigin(float down, float now, float slop) {
    if (!isPast(down, now, slop)) return std::nullopt;
    return now > down ? down + slop : down - slop;
}

}  // namespace tk::drag_slop
