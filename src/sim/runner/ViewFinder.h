#pragma once
// Finds the views a scenario's TARGET names on the screen, in document order: windows from the
// topmost down, and inside a window parents before children and siblings in their order (so the
// first row of a list comes first). Bounds are screen device pixels. Read-only.

#include <optional>
#include <string>
#include <vector>

#include "sim/runner/ScenarioStep.h"
#include "toolkit/Geometry.h"
#include "toolkit/View.h"
#include "toolkit/WindowManager.h"

namespace tk {
class ListView;
}

namespace sim {

/// Where a view lies in a list: the nearest list around it and the row (adapter position, from
/// 0) that holds it.
struct ListPlace {
    const tk::ListView* list = nullptr;
    int row = 0;
};

struct ViewMatch {
    tk::View* view = nullptr;
    const tk::WindowManager::Window* window = nullptr;
    /// The part of the view on the screen: its bounds cut by every clipping ancestor and the screen.
    tk::RectF visibleBounds;
    bool shown = false;
    std::optional<ListPlace> place;
};

class ViewFinder {
public:
    explicit ViewFinder(const tk::WindowManager& windows) : windows_(&windows) {}

    /// Every view the target names (inside its row, when it gives one), in document order; its
    /// index is not applied. A point names the shown views whose visible bounds hold it.
    std::vector<ViewMatch> findAll(const TargetSpec& target) const;
    /// The match a step acts on: the K-th when the target has an index, else the first shown one
    /// (or the first, when none is shown). Null when there is none.
    std::optional<ViewMatch> select(const TargetSpec& target) const;
    /// Every shown view, in document order.
    std::vector<ViewMatch> shownViews() const;

    /// The view's bounds on the screen cut by its clipping ancestors and the screen.
    static tk::RectF visibleBounds(const tk::View& view, float screenWidth, float screenHeight);
    /// Visible with every ancestor visible, and a non-empty area on the screen.
    static bool isShown(const tk::View& view, float screenWidth, float screenHeight);
    /// The row of the nearest list that holds `view`; for a list itself, the row under the screen
    /// point (x, y) when one is given. Nullopt outside any list.
    static std::optional<ListPlace> listPlace(const tk::View& view, std::optional<tk::PointF> at = std::nullopt);
    /// "Button #3 activitiesPanelbackId \"关闭\" [100, 80, 200, 60]" for messages.
    static std::string describe(const ViewMatch& match);
    /// "[100, 80, 200, 60]": left, top, width and height rounded to two decimals.
    static std::string boundsText(const tk::RectF& bounds);
    /// " in row 2 of ListView #12 activitiesPanelleftListViewId", or "" outside any list.
    static std::string describePlace(const std::optional<ListPlace>& place);

private:
    const tk::WindowManager* windows_;
};

}  // namespace sim
