/*
 * Walks the view trees of the windows and turns the views that fit a target into matches carrying
 * their window, visible area and list row. One recursive walk serves both the search for a target
 * and the listing of shown views; visibility and list place are worked out per view by climbing
 * its parents. Choosing a single match is a separate step on top of the full search. Matches hold
 * raw pointers into the live trees, so they must be used before a view or window goes away.
 */
#include "sim/runner/ViewFinder.h"

#include <cmath>
#include <functional>
#include <sstream>

#include "sim/Transcript.h"
#include "sim/runner/ViewIdNames.h"
#include "toolkit/ImageView.h"
#include "toolkit/ListView.h"
#include "toolkit/TextView.h"
#include "toolkit/ViewGroup.h"

namespace sim {

namespace {

// Text and picture sources must be equal in full, with no trimming or partial match. A picture
// target fits a view's background as well as an image view's drawable.
bool matches(const tk::View& view, const TargetSpec& target) {
    switch (target.kind) {
        case TargetSpec::Kind::Id:
            return view.id() == target.id;
        case TargetSpec::Kind::Text: {
            auto* text = dynamic_cast<const tk::TextView*>(&view);
            return text != nullptr && text->text() == target.text;
        }
        case TargetSpec::Kind::Picture: {
            if (view.background() && view.background()->source() == target.text) return true;
            auto* image = dynamic_cast<const tk::ImageView*>(&view);
            return image != nullptr && image->drawable() && image->drawable()->source() == target.text;
        }
        case TargetSpec::Kind::Point:
            return true;  // the point is tested against the visible bounds by the caller
    }
    return false;
}

// Document order: a parent before its children, children in their order.
void collect(tk::View& view, const std::function<void(tk::View&)>& visit) {
    visit(view);
    if (auto* group = dynamic_cast<tk::ViewGroup*>(&view)) {
        for (const auto& child : group->children()) collect(*child, visit);
    }
}

// The row of `list` whose child holds `child` directly.
int rowOfChild(const tk::ListView& list, const tk::View& child) {
    // The list's children stand for consecutive rows, so the index is counted from the first
    // visible position: with that at 4, the child at index 2 is row 6.
    const auto children = list.children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i].get() == &child) return list.firstVisiblePosition() + static_cast<int>(i);
    }
    return -1;
}

std::string rounded(float v) {
    std::ostringstream out;
    out << std::round(v * 100.0f) / 100.0f;
    return out.str();
}

std::string idAndName(const tk::View& view) {
    if (view.id() == tk::NO_ID) return view.typeName() + " (no id)";
    std::string out = view.typeName() + " #" + std::to_string(view.id());
    const std::string name = ViewIdNames::nameOf(view.id());
    if (!name.empty()) out += " " + name;
    return out;
}

}  // namespace

// Cuts the view by the screen, then by each ancestor that clips; one that doesn't is skipped, so a
// view may show outside it. A view from 80 to 130 across in a clipping parent from 0 to 100 keeps
// 80 to 100.
tk::RectF ViewFinder::visibleBounds(const tk::View& view, float screenWidth, float screenHeight) {
    tk::RectF r = view.screenBounds().intersect({0, 0, screenWidth, screenHeight});
    for (const tk::ViewGroup* p = view.parent(); p != nullptr; p = p->parent()) {
        if (p->clipChildren()) r = r.intersect(p->screenBounds());
    }
    // An empty cut becomes a zero-size rectangle, so its width and height come out as 0.
    if (r.isEmpty()) return {r.left, r.top, r.left, r.top};
    return r;
}

bool ViewFinder::isShown(const tk::View& view, float screenWidth, float screenHeight) {
    return view.isShown() && !visibleBounds(view, screenWidth, screenHeight).isEmpty();
}

std::optional<ListPlace> ViewFinder::listPlace(const tk::View& view, std::optional<tk::PointF> at) {
    if (auto* list = dynamic_cast<const tk::ListView*>(&view); list != nullptr && at) {
        for (const auto& child : list->children()) {
            if (child->isShown() && child->screenBounds().contains(at->x, at->y)) {
                return ListPlace{list, rowOfChild(*list, *child)};
            }
        }
    }
    // `inner` trails one level behind `p`, so at a list it is the direct child that stands for the
    // row. A list passed in without a point is thus placed in an outer list, not in itself.
    const tk::View* inner = &view;
    for (const tk::ViewGroup* p = view.parent(); p != nullptr; inner = p, p = p->parent()) {
        if (auto* list = dynamic_cast<const tk::ListView*>(p)) {
            const int row = rowOfChild(*list, *inner);
            if (row >= 0) return ListPlace{list, row};
        }
    }
    return std::nullopt;
}

std::vector<ViewMatch> ViewFinder::findAll(const TargetSpec& target) const {
    std::vector<ViewMatch> out;
    const float w = windows_->screenWidth();
    const float h = windows_->screenHeight();
    const auto windows = windows_->windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        const tk::WindowManager::Window* window = *it;
        if (!window->root) continue;
        collect(*window->root, [&](tk::View& view) {
            if (!matches(view, target)) return;
            ViewMatch m;
            m.view = &view;
            m.window = window;
            m.visibleBounds = visibleBounds(view, w, h);
            m.shown = view.isShown() && !m.visibleBounds.isEmpty();
            // Hidden views stay in for the other kinds, which lets a caller say why they are not
            // shown.
            if (target.kind == TargetSpec::Kind::Point && !(m.shown && m.visibleBounds.contains(target.x, target.y))) {
                return;
            }
            m.place = listPlace(view);
            if (target.row && !(m.place && m.place->row == *target.row)) return;
            out.push_back(m);
        });
    }
    return out;
}

std::optional<ViewMatch> ViewFinder::select(const TargetSpec& target) const {
    const auto all = findAll(target);
    // The index counts from 0 over hidden matches too: index 1 gives the second match even when it
    // is not shown. One past the end gives nothing rather than another view.
    if (target.index) {
        if (*target.index < static_cast<int>(all.size())) return all[static_cast<std::size_t>(*target.index)];
        return std::nullopt;
    }
    for (const auto& m : all) {
        if (m.shown) return m;
    }
    if (!all.empty()) return all.front();
    return std::nullopt;
}

std::vector<ViewMatch> ViewFinder::shownViews() const {
    TargetSpec everything;
    everything.kind = TargetSpec::Kind::Point;
    std::vector<ViewMatch> out;
    const float w = windows_->screenWidth();
    const float h = windows_->screenHeight();
    const auto windows = windows_->windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        const tk::WindowManager::Window* window = *it;
        if (!window->root) continue;
        collect(*window->root, [&](tk::View& view) {
            ViewMatch m;
            m.view = &view;
            m.window = window;
            m.visibleBounds = visibleBounds(view, w, h);
            m.shown = view.isShown() && !m.visibleBounds.isEmpty();
            // Leaving the visitor skips this view alone; the walk still goes on to its children,
            // which can show outside a parent that does not clip.
            if (!m.shown) return;
            m.place = listPlace(view);
            out.push_back(m);
        });
    }
    return out;
}

std::string ViewFinder::describe(const ViewMatch& match) {
    std::string out = idAndName(*match.view);
    if (auto* text = dynamic_cast<const tk::TextView*>(match.view); text != nullptr && !text->text().empty()) {
        out += " " + Transcript::format(Json(text->text()));
    }
    // The bounds are the visible part, not the view's full size.
    return out + " " + boundsText(match.visibleBounds);
}

std::string ViewFinder::boundsText(const tk::RectF& b) {
    return "[" + rounded(b.left) + ", " + rounded(b.top) + ", " + rounded(b.width()) + ", " + rounded(b.height()) + "]";
}

std::string ViewFinder::describePlace(const std::optional<ListPlace>& place) {
    if (!place) return {};
    return " in row " + std::to_string(place->row) + " of " + idAndName(*place->list);
}

}  // namespace sim
