#include "sim/runner/ViewFinder.h"

#include <functional>

#include "toolkit/TextView.h"
#include "toolkit/ViewGroup.h"

namespace sim {

namespace {

bool matches(const tk::View& view, const TargetSpec& target) {
    switch (target.kind) {
        case TargetSpec::Kind::Id:
            return view.id() == target.id;
        case TargetSpec::Kind::Text: {
            auto* text = dynamic_cast<const tk::TextView*>(&view);
            return text != nullptr && text->text() == target.text;
        }
        case TargetSpec::Kind::Point:
            return true;  // the point is tested against the visible bounds by the caller
    }
    return false;
}

// Topmost first: later children cover earlier ones, and every child covers its parent.
void collect(tk::View& view, const std::function<void(tk::View&)>& visit) {
    if (auto* group = dynamic_cast<tk::ViewGroup*>(&view)) {
        const auto children = group->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) collect(**it, visit);
    }
    visit(view);
}

}  // namespace

tk::RectF ViewFinder::visibleBounds(const tk::View& view, float screenWidth, float screenHeight) {
    tk::RectF r = view.screenBounds().intersect({0, 0, screenWidth, screenHeight});
    for (const tk::ViewGroup* p = view.parent(); p != nullptr; p = p->parent()) {
        if (p->clipChildren()) r = r.intersect(p->screenBounds());
    }
    if (r.isEmpty()) return {r.left, r.top, r.left, r.top};
    return r;
}

bool ViewFinder::isShown(const tk::View& view, float screenWidth, float screenHeight) {
    return view.isShown() && !visibleBounds(view, screenWidth, screenHeight).isEmpty();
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
            if (target.kind == TargetSpec::Kind::Point && !(m.shown && m.visibleBounds.contains(target.x, target.y))) {
                return;
            }
            out.push_back(m);
        });
    }
    return out;
}

std::optional<ViewMatch> ViewFinder::select(const TargetSpec& target) const {
    const auto all = findAll(target);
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

}  // namespace sim
