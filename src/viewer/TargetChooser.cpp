#include "viewer/TargetChooser.h"

#include <cmath>

#include "sim/runner/Scenario.h"
#include "sim/runner/ViewFinder.h"
#include "toolkit/Constants.h"
#include "toolkit/ListView.h"
#include "toolkit/TextView.h"
#include "toolkit/ViewGroup.h"

namespace viewer {

using sim::Json;

namespace {

// Device points as a scenario writes them: two decimals are finer than a pixel.
Json pointTarget(float x, float y) {
    auto round2 = [](float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; };
    return Json{{"x", round2(x)}, {"y", round2(y)}};
}

}  // namespace

std::vector<const tk::View*> TargetChooser::chainAt(float x, float y) const {
    std::vector<const tk::View*> chain;
    const float w = windows_->screenWidth();
    const float h = windows_->screenHeight();
    const auto windows = windows_->windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        const tk::WindowManager::Window* window = *it;
        if (window->kind == tk::WindowManager::Window::Kind::Toast || !window->root) continue;
        // A dialog takes every touch; one outside its frame reaches no view.
        if (window->kind == tk::WindowManager::Window::Kind::Dialog && !window->frame.contains(x, y)) return chain;
        const tk::View* view = window->root.get();
        if (!sim::ViewFinder::isShown(*view, w, h) || !sim::ViewFinder::visibleBounds(*view, w, h).contains(x, y)) {
            return chain;
        }
        while (view != nullptr) {
            chain.push_back(view);
            const auto* group = dynamic_cast<const tk::ViewGroup*>(view);
            const tk::View* next = nullptr;
            if (group != nullptr) {
                const auto& children = group->children();
                // Later children lie on top.
                for (auto c = children.rbegin(); c != children.rend() && next == nullptr; ++c) {
                    const tk::View& child = **c;
                    if (sim::ViewFinder::isShown(child, w, h) && sim::ViewFinder::visibleBounds(child, w, h).contains(x, y)) {
                        next = &child;
                    }
                }
            }
            view = next;
        }
        return chain;
    }
    return chain;
}

const tk::View* TargetChooser::innermostAt(float x, float y) const {
    const auto chain = chainAt(x, y);
    return chain.empty() ? nullptr : chain.back();
}

const tk::View* TargetChooser::soleShown(const Json& target) const {
    const sim::TargetSpec spec = sim::parseTarget(target, "target");
    const tk::View* found = nullptr;
    for (const auto& m : sim::ViewFinder(*windows_).findAll(spec)) {
        if (!m.shown) continue;
        if (found != nullptr) return nullptr;
        found = m.view;
    }
    return found;
}

std::vector<Json> TargetChooser::namings(const tk::View& view) const {
    std::vector<Json> out;
    if (view.id() != tk::NO_ID) out.push_back(Json{{"id", view.id()}});
    const auto* text = dynamic_cast<const tk::TextView*>(&view);
    if (text != nullptr && !text->text().empty()) out.push_back(Json{{"text", text->text()}});
    // Rows of a list repeat their ids and often their texts: the row tells them apart.
    if (const auto place = sim::ViewFinder::listPlace(view); place && !out.empty()) {
        const std::size_t plain = out.size();
        for (std::size_t i = 0; i < plain; ++i) {
            Json withRow = out[i];
            withRow["row"] = place->row;
            out.push_back(std::move(withRow));
        }
    }
    return out;
}

Json TargetChooser::tapTarget(float x, float y) const {
    const auto chain = chainAt(x, y);
    if (chain.empty()) return pointTarget(x, y);
    const tk::View* innermost = chain.back();
    const float w = windows_->screenWidth();
    const float h = windows_->screenHeight();
    // From the innermost view outwards: the first view a target names alone whose centre leads
    // a tap to the same innermost view. Within one view both points meet the same row of a
    // list and the same button, so the tap does what the pointer did.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const tk::View& view = **it;
        // A tap on a row is the row's: the list's centre may meet another row later.
        if (dynamic_cast<const tk::ListView*>(&view) != nullptr && &view != innermost) continue;
        for (const Json& target : namings(view)) {
            if (soleShown(target) != &view) continue;
            const tk::RectF b = sim::ViewFinder::visibleBounds(view, w, h);
            if (innermostAt((b.left + b.right) / 2, (b.top + b.bottom) / 2) == innermost) return target;
        }
    }
    return pointTarget(x, y);
}

Json TargetChooser::viewTarget(float x, float y, bool textView, const tk::View** found) const {
    // Every shown view at the point in the topmost window there, the last drawn first: an
    // expectation is about what the eye meets, which may lie under a view that takes no touch.
    sim::TargetSpec point;
    point.kind = sim::TargetSpec::Kind::Point;
    point.x = x;
    point.y = y;
    const auto all = sim::ViewFinder(*windows_).findAll(point);
    if (all.empty()) return Json();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (it->window != all.front().window) continue;
        const tk::View& view = *it->view;
        if (textView && dynamic_cast<const tk::TextView*>(&view) == nullptr) continue;
        for (const Json& target : namings(view)) {
            if (soleShown(target) != &view) continue;
            if (found) *found = &view;
            return target;
        }
    }
    return Json();
}

Json TargetChooser::swipeTarget(float x, float y) const {
    const auto chain = chainAt(x, y);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const tk::View& view = **it;
        if (dynamic_cast<const tk::ViewGroup*>(&view) == nullptr || view.id() == tk::NO_ID) continue;
        const Json target{{"id", view.id()}};
        if (soleShown(target) == &view) return target;
    }
    return pointTarget(x, y);
}

}  // namespace viewer
