#pragma once
// How a child wants to be placed in its parent. One type serves every container: each container
// reads the fields it understands (rules for relative, weight and gravity for linear, gravity for
// frame) and ignores the others.

#include <array>
#include <string>

#include "toolkit/Constants.h"
#include "toolkit/Geometry.h"

namespace tk {

namespace RelativeRule {
inline constexpr int LEFT_OF = 0;
inline constexpr int RIGHT_OF = 1;
inline constexpr int ABOVE = 2;
inline constexpr int BELOW = 3;
inline constexpr int ALIGN_BASELINE = 4;
inline constexpr int ALIGN_LEFT = 5;
inline constexpr int ALIGN_TOP = 6;
inline constexpr int ALIGN_RIGHT = 7;
inline constexpr int ALIGN_BOTTOM = 8;
inline constexpr int ALIGN_PARENT_LEFT = 9;
inline constexpr int ALIGN_PARENT_TOP = 10;
inline constexpr int ALIGN_PARENT_RIGHT = 11;
inline constexpr int ALIGN_PARENT_BOTTOM = 12;
inline constexpr int CENTER_IN_PARENT = 13;
inline constexpr int CENTER_HORIZONTAL = 14;
inline constexpr int CENTER_VERTICAL = 15;
inline constexpr int COUNT = 16;
/// The value of a rule that takes no anchor; 0 means the rule is not set.
inline constexpr int ON = -1;
}  // namespace RelativeRule

struct LayoutParams {
    /// Which container the params were made for; only informs log lines.
    enum class Kind { Plain, Relative, Linear, Frame, List };

    Kind kind = Kind::Plain;
    float width = WRAP_CONTENT;  // device pixels, MATCH_PARENT or WRAP_CONTENT
    float height = WRAP_CONTENT;
    Insets margins;
    int gravity = -1;  // layout gravity in linear and frame containers; -1 = none
    float weight = 0;  // linear containers
    std::array<int, RelativeRule::COUNT> rules{};  // anchor id, RelativeRule::ON, or 0
    bool alignWithParentIfMissing = false;

    LayoutParams() = default;
    LayoutParams(float w, float h, Kind k = Kind::Plain) : kind(k), width(w), height(h) {}

    void addRule(int verb, int anchor = RelativeRule::ON) { rules.at(static_cast<std::size_t>(verb)) = anchor; }
    void removeRule(int verb) { rules.at(static_cast<std::size_t>(verb)) = 0; }
    int rule(int verb) const { return rules.at(static_cast<std::size_t>(verb)); }
    void setMargins(float left, float top, float right, float bottom) { margins = {left, top, right, bottom}; }
    /// Whether a container of kind `k` reads the container-specific fields (rules, weight,
    /// gravity): params made for another container keep only their sizes and margins there.
    bool isFor(Kind k) const { return kind == k || kind == Kind::Plain; }

    std::string describe() const;
};

}  // namespace tk
