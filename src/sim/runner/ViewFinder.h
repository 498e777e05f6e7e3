#pragma once
// Finds the views a scenario's TARGET names on the screen: every view of every window listed by
// the window manager, in drawing order from the topmost down (a window's later children before
// earlier ones, a child before its parent). Bounds are screen device pixels. Read-only.

#include <vector>

#include "sim/runner/ScenarioStep.h"
#include "toolkit/Geometry.h"
#include "toolkit/View.h"
#include "toolkit/WindowManager.h"

namespace sim {

struct ViewMatch {
    tk::View* view = nullptr;
    const tk::WindowManager::Window* window = nullptr;
    /// The part of the view on the screen: its bounds cut by every clipping ancestor and the screen.
    tk::RectF visibleBounds;
    bool shown = false;
};

class ViewFinder {
public:
    explicit ViewFinder(const tk::WindowManager& windows) : windows_(&windows) {}

    /// Every view the target names, topmost first; its index is not applied. A point names the
    /// shown views whose visible bounds hold it.
    std::vector<ViewMatch> findAll(const TargetSpec& target) const;
    /// The match a step acts on: the K-th when the target has an index, else the first shown one
    /// (or the first, when none is shown). Null when there is none.
    std::optional<ViewMatch> select(const TargetSpec& target) const;

    /// The view's bounds on the screen cut by its clipping ancestors and the screen.
    static tk::RectF visibleBounds(const tk::View& view, float screenWidth, float screenHeight);
    /// Visible with every ancestor visible, and a non-empty area on the screen.
    static bool isShown(const tk::View& view, float screenWidth, float screenHeight);

private:
    const tk::WindowManager* windows_;
};

}  // namespace sim
