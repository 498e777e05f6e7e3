/*
 * Walks a table of nodes to create, refill or empty a screen's handles struct. Building goes depth
 * first: a view is made, stored, styled, given its picture and padding, and attached to its parent
 * before its children are built. Releasing runs the table's steps while the handles are still
 * filled and drops the whole tree afterwards. The struct travels as an untyped pointer, so its
 * type is carried alongside and compared before a node's handle is used.
 */
#include "module/views/ViewBuilder.h"

#include <cmath>
#include <string>

#include "module/ScreenContext.h"
#include "module/base/ModuleError.h"
#include "module/scaling/Scaling.h"
#include "module/views/ImageBinder.h"
#include "module/views/ViewFactory.h"
#include "toolkit/Color.h"
#include "toolkit/ViewGroup.h"

namespace opsui {

namespace {

void requireViews(const ViewHandle& handle, const std::type_info& type) {
    // A table is written for one handles struct; another would be written through as if it were.
    if (!handle.views || *handle.views != type)
        throw ModuleError("ViewBuilder: a table node names another screen's views");
}

bool isZero(const DesignInsets& insets) {
    return insets.left == 0 && insets.top == 0 && insets.right == 0 && insets.bottom == 0;
}

}  // namespace

// The plain view, the list and the pager are constructed here; the other kinds come from the view
// factory. The throw after the switch is reached only by a value that matches none of the cases.
tk::ViewPtr ViewBuilder::make(ViewKind kind, tk::Context& context) const {
    const ViewFactory& views = ctx_->views();
    switch (kind) {
        case ViewKind::View:
            return std::make_shared<tk::View>(context);
        case ViewKind::RelativeLayout:
            return views.RelativeLayout(context);
        case ViewKind::LinearLayout:
            return views.LinearLayout(context);
        case ViewKind::TextView:
            return views.TextView(context);
        case ViewKind::EditText:
            return views.EditText(context);
        case ViewKind::ImageView:
            return views.ImageView(context);
        case ViewKind::ImageButton:
            return views.ImageButton(context);
        case ViewKind::Button:
            return views.Button(context);
        case ViewKind::ScrollView:
            return views.ScrollView(context);
        case ViewKind::ListView:
            return std::make_shared<tk::ListView>(context);
        case ViewKind::ViewPager:
            return std::make_shared<tk::ViewPager>(context);
    }
    throw ModuleError("ViewBuilder: an unknown view kind");
}

// Sets only what the node states. An empty string, a zero size or an absent optional leaves the
// view's own default alone.
void ViewBuilder::dress(const ViewNode& node, tk::View& view) const {
    const Scaling& s = ctx_->scaling();
    if (node.id) view.setId(*node.id);
    if (!node.backgroundColor.empty())
        view.setBackgroundColor(tk::Color::parseColor(std::string(node.backgroundColor)));
    if (auto* text = dynamic_cast<tk::TextView*>(&view)) {
        if (node.text) {
            const TextStyle& style = *node.text;
            if (!style.text.empty()) text->setText(std::string(style.text));
            if (style.size != 0) {
                // With wholeSize, a scaled size of 23.7 is set as 23.
                const double size = s.getTextSize(style.size);
                text->setTextSize(static_cast<float>(style.wholeSize ? std::floor(size) : size));
            }
            if (style.maxEms > 0) text->setMaxEms(style.maxEms);
            if (style.bold) text->setBold(true);
            if (style.singleLine) text->setSingleLine(true);
            if (style.maxLines > 0) text->setMaxLines(style.maxLines);
            if (style.ellipsize != tk::TruncateAt::None) text->setEllipsize(style.ellipsize);
            if (!style.color.empty())
                text->setTextColor(tk::Color::parseColor(std::string(style.color)));
        }
        // Outside the style block, so a text view can be given a gravity without having a text
        // style.
        if (node.gravity) text->setGravity(*node.gravity);
    } else if (node.text) {
        throw ModuleError("ViewBuilder: a text style on a view that shows no text");
    }
    if (auto* linear = dynamic_cast<tk::LinearLayout*>(&view)) {
        if (node.orientation) linear->setOrientation(*node.orientation);
        if (node.gravity) linear->setGravity(*node.gravity);
    }
    if (node.scaleType) {
        auto* image = dynamic_cast<tk::ImageView*>(&view);
        if (!image) throw ModuleError("ViewBuilder: a scale type on a view that is no image view");
        image->setScaleType(*node.scaleType);
    }
    if (node.clickable) view.setClickable(true);
    // Gone wins when a node sets both flags.
    if (node.gone) {
        view.setVisibility(tk::Visibility::Gone);
    } else if (node.invisible) {
        view.setVisibility(tk::Visibility::Invisible);
    }
}

void ViewBuilder::pad(const ViewNode& node, tk::View& view) const {
    // Four zeros mean "not stated": the call is skipped so that padding brought by a background
    // survives.
    if (isZero(node.padding)) return;
    const Scaling& s = ctx_->scaling();
    auto m = [&s](double n) { return static_cast<float>(s.marginLeftTen(n)); };
    view.setPadding(
        m(node.padding.left), m(node.padding.top), m(node.padding.right), m(node.padding.bottom));
}

tk::LayoutParams ViewBuilder::placement(const ViewNode& node) const {
    const Scaling& s = ctx_->scaling();
    // True only when both sides fill the parent. The linear and relative branches then take
    // ready-made parameters instead of scaling a size.
    const bool fills = node.size.width == MATCH_PARENT && node.size.height == MATCH_PARENT;
    // One side filling or wrapping passes unscaled; the other is scaled alone.
    auto side = [&s](double n) {
        return n == MATCH_PARENT || n == WRAP_CONTENT ? static_cast<float>(n)
                                                      : static_cast<float>(s.marginLeftTen(n));
    };
    tk::LayoutParams params;
    if (node.parent == ParentKind::List) {
        params = s.getAbsListViewParams(node.size.width, node.size.height);
    } else if (node.parent == ParentKind::Frame) {
        params = tk::LayoutParams(side(node.size.width), side(node.size.height),
            tk::LayoutParams::Kind::Frame);
    } else if (node.parent == ParentKind::Linear) {
        // A linear child has three cases: both sides filling, at least one side filling or
        // wrapping, and two plain sizes. A width of MATCH_PARENT with a height of 80 is the
        // second: the width passes unchanged and only the 80 is scaled.
        const bool special = node.size.width == MATCH_PARENT || node.size.width == WRAP_CONTENT ||
            node.size.height == MATCH_PARENT || node.size.height == WRAP_CONTENT;
        if (fills) params = s.getLinearLayoutMatchParentParams();
        else if (special)
            params = tk::LayoutParams(side(node.size.width), side(node.size.height),
                tk::LayoutParams::Kind::Linear);
        else params = s.getLinearLayoutParams(node.size.width, node.size.height);
    } else {
        params = fills ? s.getRelaLayoutMatchParentParams()
                       : s.getRelaLayoutParams(node.size.width, node.size.height);
    }
    // The rules go on after the parameters are chosen, since each branch above replaces the whole
    // object.
    for (const PlacementRule& rule : node.rules) params.addRule(rule.verb, rule.anchor);
    if (node.alignWithParentIfMissing) params.alignWithParentIfMissing = true;
    // Zero margins are not scaled: a filling view needs no metrics.
    auto m = [&s](double n) { return n == 0 ? 0.0f : static_cast<float>(s.marginLeftTen(n)); };
    params.margins.left = m(node.margins.left);
    params.margins.top = m(node.margins.top);
    params.margins.right = m(node.margins.right);
    params.margins.bottom = m(node.margins.bottom);
    // Overrides the left and top margins set just above; right and bottom keep theirs. On a 1920
    // by 1080 screen with a rate of 1.5, an 800 by 600 node gets left (1920 - 1200) / 2 = 360 and
    // top (1080 - 900) / 2 = 90.
    if (node.centredOnScreen) {
        // Both offsets use the one scale factor, so the panel keeps its design proportions.
        params.margins.left =
            static_cast<float>((s.screenWidth() - node.size.width * s.widthRate()) / 2);
        params.margins.top =
            static_cast<float>((s.screenHeight() - node.size.height * s.widthRate()) / 2);
    }
    return params;
}

tk::ViewPtr ViewBuilder::buildNode(const ViewNode& node, tk::Context& context, void* views,
    const std::type_info& type, tk::ViewGroup* parent) const {
    requireViews(node.view, type);
    tk::ViewPtr view = make(node.view.kind, context);
    // Stored before the steps that can throw, so that after a failure part way the handles struct
    // already names this view and drop() can clear it.
    node.view.store(views, view);
    dress(node, *view);
    if (node.picture) {
        // A picture is decoded at its own size if the node gives one, otherwise at the node's
        // unscaled design size.
        const DesignSize decode = node.pictureSize.value_or(node.size);
        pictures_.bind(view, *node.picture, decode.width, decode.height, node.pictureAs);
    }
    // After the picture: a nine-patch background brings padding of its own, which the node's
    // padding replaces.
    pad(node, *view);
    if (parent) {
        // The layout parameters depend on the parent kind named in the node, not on the type of
        // the actual parent, so the two must agree in the table.
        parent->addView(view, placement(node));
    } else {
        view->setLayoutParams(placement(node));
    }
    if (!node.children.empty()) {
        // The cast is made only for nodes with children, so a leaf may be any kind of view.
        auto* group = dynamic_cast<tk::ViewGroup*>(view.get());
        if (!group) throw ModuleError("ViewBuilder: children under a view that holds none");
        for (const ViewNode& child : node.children) buildNode(child, context, views, type, group);
    }
    return view;
}

void ViewBuilder::releaseSteps(const ViewTable& table, void* views, const std::type_info& type,
    const std::function<void()>& screenPart) const {
    // The steps load their views from the handles, so they have to run before the tree is dropped.
    runSteps(table.release, views, type, screenPart);
    dropNode(table.root, views, type);
}

void ViewBuilder::runSteps(const std::vector<ReleaseStep>& steps, void* views,
    const std::type_info& type, const std::function<void()>& screenPart) const {
    const ImageBinder& images = ctx_->images();
    for (const ReleaseStep& step : steps) {
        // A screen step is handled before the handle check because it uses no view. With no
        // function supplied it does nothing.
        if (step.action == Release::Screen) {
            if (screenPart) screenPart();
            continue;
        }
        requireViews(step.view, type);
        // This local pointer keeps the view alive for the whole step. A null one passes through
        // harmlessly: both clearing calls return on null, and the cast below gives null.
        const tk::ViewPtr view = step.view.load(views);
        const int children = step.withChildren ? hasChild : noChild;
        switch (step.action) {
            case Release::ClearLayoutNinePatch:
                images.clearLayoutNinePatch(view, children);
                break;
            case Release::ClearBitmap:
                images.clearBitmap(view, children);
                break;
            case Release::RemoveAllViews:
                if (auto* group = dynamic_cast<tk::ViewGroup*>(view.get())) group->removeAllViews();
                break;
            // Drop needs no work of its own, as the handle is dropped after the switch for every
            // step that gets there.
            case Release::Drop:
            case Release::Screen:
                break;
        }
        step.view.drop(views);
    }
}

// Clears the parent's handle before those of its children, checking the struct type at each node.
void ViewBuilder::dropNode(const ViewNode& node, void* views, const std::type_info& type) const {
    requireViews(node.view, type);
    node.view.drop(views);
    for (const ViewNode& child : node.children) dropNode(child, views, type);
}

}  // namespace opsui

namespace opsui {

bool ViewBuilder::findNode(const ViewNode& node, tk::View& root, const tk::ViewPtr& self,
    void* views, const std::type_info& type) const {
    requireViews(node.view, type);
    // Only the table's root arrives with a view in hand; its children are passed null and have to
    // be looked up.
    tk::ViewPtr view = self;
    if (!view) {
        if (!node.id) return true;  // a node without an id cannot be found again; it stays empty
        // The search starts at the root of the tree each time, not at the parent's view, so an id
        // used twice in one table could lead to the wrong view.
        tk::View* found = root.findViewById(*node.id);
        if (!found) return false;
        // Shares ownership with the pointers that already hold the view instead of starting a
        // second count.
        view = found->shared_from_this();
    }
    // Checked before storing, so a view of the wrong kind never reaches a typed handle.
    if (!node.view.accepts(*view)) return false;
    node.view.store(views, view);
    for (const ViewNode& child : node.children) {
        // The first failure ends the search. Handles stored up to then stay filled until the
        // calling find() drops them.
        if (!findNode(child, root, nullptr, views, type)) return false;
    }
    return true;
}

}  // namespace opsui
