#pragma once
// Chooses how a recorded tap or swipe names its view, so that the scenario step does what the
// pointer did and reads well: a tap at a point becomes {"id": N} or {"text": "..."} of a view
// under the point when that target names one shown view only and a tap at that view's centre
// meets the same innermost view as the point; otherwise it stays the point {"x", "y"}.
// Screen device pixels; read-only.

#include <vector>

#include "sim/RecordJson.h"
#include "toolkit/View.h"
#include "toolkit/WindowManager.h"

namespace viewer {

class TargetChooser {
public:
    explicit TargetChooser(const tk::WindowManager& windows) : windows_(&windows) {}

    /// The target of a tap at (x, y). Inside a list's row a view whose id repeats in every row
    /// is named with its row ({"id": N, "row": R}); the list itself is not named for a tap
    /// that meets one of its rows.
    sim::Json tapTarget(float x, float y) const;
    /// A target naming alone the last drawn view at (x, y) that a target can name (with
    /// `textView`, a text view), by id, text or either with its row, for an expectation; null
    /// when none can be named. `found` receives the view.
    sim::Json viewTarget(float x, float y, bool textView, const tk::View** found = nullptr) const;
    /// The target of a swipe from (x, y): the innermost view group under the point whose id
    /// names it alone (a list, a pager), else the point.
    sim::Json swipeTarget(float x, float y) const;
    /// The views a touch at (x, y) passes, from the window's root down to the innermost shown
    /// view holding the point, in the topmost window that takes touches; empty when the point
    /// lies outside the dialog on top.
    std::vector<const tk::View*> chainAt(float x, float y) const;

private:
    /// The only shown view `target` names, or null when it names none or several.
    const tk::View* soleShown(const sim::Json& target) const;
    const tk::View* innermostAt(float x, float y) const;
    /// The ways a target may name `view`, plainest first.
    std::vector<sim::Json> namings(const tk::View& view) const;

    const tk::WindowManager* windows_;
};

}  // namespace viewer
