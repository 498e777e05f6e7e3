#pragma once
// Looks over the shown screen for layout faults a player would meet: texts cut (lines dropped,
// ellipsized) or overflowing their view, views outside the screen or sticking out of (or cut by)
// their parent, tappable views partly covered by another tappable view of the same window, and
// tap targets smaller than a stated size. Bounds are screen device pixels. Read-only.

#include <string>
#include <vector>

#include "toolkit/WindowManager.h"

namespace sim {

struct LayoutFinding {
    enum class Kind { TextCut, TextOverflow, OffScreen, OutsideParent, Overlapped, SmallTarget };
    Kind kind = Kind::TextCut;
    /// The view's id; tk::NO_ID when it has none.
    int id = -1;
    /// "text cut: TextView #8 activitiesPanelItemContentId \"...\" [60, 410, 380, 90] shows 2 of 3 lines".
    std::string message;
};

class LayoutCheck {
public:
    struct Options {
        /// The smallest tap target's width and height, in device pixels; 0 leaves the check out.
        float minTapPx = 0;
        /// How far past an edge a view may lie, in device pixels, before it counts (rounding).
        float slackPx = 0.5f;
    };
    /// Every finding, in document order (windows bottom to top), each kind at most once per view.
    static std::vector<LayoutFinding> run(const tk::WindowManager& windows, const Options& options);
    /// "text cut", "text overflows", "off screen", "outside its parent", "overlapped", "small tap target".
    static const char* kindName(LayoutFinding::Kind kind);
};

}  // namespace sim
