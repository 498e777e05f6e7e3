/*
 * Keeps a list of child views, sizes and places them, draws them, and routes touch gestures to
 * them. Adding goes through addViewInLayout and removal through detach, so the list, the
 * children's parent pointers and the touch target change together. A layout pass measures first
 * and then places children by the sizes just measured. For touches, Down picks an owner, either a
 * child or the group itself, and the later events of that gesture follow this choice until Up or
 * Cancel, unless the group takes over from a child.
 */
#include "toolkit/ViewGroup.h"

#include <algorithm>
#include <deque>

#include "toolkit/ToolkitError.h"

namespace tk {

namespace {

// The children a draw walks: drawing may start or end animations that change the list, so it
// walks a copy. The copies are kept in buffers of the thread, one for each depth of nesting, and
// reused: a copy allocated anew for every group of every frame was the commonest allocation of a
// session. A buffer is emptied as its draw ends, so it keeps no view alive.
class ChildrenCopy {
public:
    // Takes the current depth as its slot and raises the depth for groups drawn inside this one:
    // the outermost group gets 0, a group within it 1, and that group's next sibling gets 1 again.
    explicit ChildrenCopy(const std::vector<ViewPtr>& children) : depth_(depth()++) {
        std::deque<std::vector<ViewPtr>>& all = buffers();
        if (all.size() <= depth_) all.resize(depth_ + 1);
        // The copied pointers hold the children, so one removed during the draw lives until the
        // walk ends.
        all[depth_].assign(children.begin(), children.end());
    }
    ~ChildrenCopy() {
        // Clearing drops the references but leaves the vector's capacity for the next draw at this
        // depth.
        buffers()[depth_].clear();
        --depth();
    }
    // A copy would lower the depth a second time for a single raise, so copying is ruled out.
    ChildrenCopy(const ChildrenCopy&) = delete;
    ChildrenCopy& operator=(const ChildrenCopy&) = delete;

    const std::vector<ViewPtr>& views() const { return buffers()[depth_]; }

private:
    // A deque, so that a buffer added for a deeper draw moves none of those being walked.
    static std::deque<std::vector<ViewPtr>>& buffers() {
        thread_local std::deque<std::vector<ViewPtr>> all;
        return all;
    }
    static std::size_t& depth() {
        thread_local std::size_t now = 0;
        return now;
    }
    std::size_t depth_;
};

}  // namespace

// A child can outlive the group when someone else holds it, and must not be left pointing at a
// destroyed parent.
ViewGroup::~ViewGroup() {
    for (auto& child : children_) child->setParent(nullptr);
}

void ViewGroup::addView(const ViewPtr& child, int index) {
    if (!child) throw ToolkitError("addView: null child");
    // Params the child already carries win over the group's default. They are copied, as
    // addViewInLayout overwrites the child's own.
    LayoutParams params = child->layoutParams() ? *child->layoutParams() : generateDefaultLayoutParams();
    addView(child, index, std::move(params));
}

void ViewGroup::addView(const ViewPtr& child, int index, LayoutParams params) {
    addViewInLayout(child, index, std::move(params));
    child->requestLayout();  // marks the new child and every ancestor, and asks for a frame
}

// The checks run before anything changes, so a refused child leaves the list and its own state as
// they were.
void ViewGroup::addViewInLayout(const ViewPtr& child, int index, LayoutParams params) {
    if (!child) throw ToolkitError("addView: null child");
    if (child->parent() != nullptr) {
        throw ToolkitError("The specified child already has a parent: " + child->describe());
    }
    if (child.get() == this) throw ToolkitError("addView: a view cannot contain itself");
    // Any index outside the list means the end: with 3 children, -1 and 7 both append, and 0 puts
    // the child at the bottom of the drawing order.
    auto at = index < 0 || index > childCount() ? children_.end() : children_.begin() + index;
    children_.insert(at, child);
    // Parent and params are set before onChildrenChanged, so an override sees a fully attached
    // child.
    child->setParent(this);
    child->layoutParams_ = std::move(params);
    onChildrenChanged();
}

void ViewGroup::removeViewInLayout(View* child) {
    int index = indexOfChild(child);
    if (index < 0) return;
    // Holds the child past the erase, since the list may have had the last reference and detach
    // still needs it.
    ViewPtr kept = children_[static_cast<std::size_t>(index)];
    children_.erase(children_.begin() + index);
    detach(*kept);
    onChildrenChanged();
}

// Forgets the gesture only if it belonged to this child. The rest of that gesture then finds no
// owner, and dispatchTouchEvent answers false.
void ViewGroup::detach(View& child) {
    if (touchTarget_.get() == &child) touchTarget_.reset();
    child.setParent(nullptr);
}

void ViewGroup::removeView(View* child) {
    int index = indexOfChild(child);
    if (index >= 0) removeViewAt(index);
}

void ViewGroup::removeViewAt(int index) {
    if (index < 0 || index >= childCount()) return;
    ViewPtr child = children_[static_cast<std::size_t>(index)];
    children_.erase(children_.begin() + index);
    detach(*child);
    onChildrenChanged();
    requestLayout();
}

void ViewGroup::removeAllViews() {
    if (children_.empty()) return;
    // Moved to a local list first, so the children stay alive while they are detached and the
    // group already counts as empty.
    auto old = std::move(children_);
    children_.clear();
    for (auto& child : old) detach(*child);
    onChildrenChanged();
    requestLayout();
}

int ViewGroup::indexOfChild(const View* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) return static_cast<int>(i);
    }
    return -1;
}

View* ViewGroup::findViewById(int id) {
    if (this->id() == id) return this;
    for (auto& child : children_) {
        if (View* found = child->findViewById(id)) return found;
    }
    return nullptr;
}

// The child's wish is tested before the parent's mode, so a fixed size is not cut to the space.
// With an exact parent size of 300 and padding 20, a child size of 100 gives exactly 100, 400
// gives exactly 400, MATCH_PARENT gives exactly 280, and wrapping gives at most 280.
MeasureSpec ViewGroup::childMeasureSpec(MeasureSpec parentSpec, float padding, float childSize) {
    using M = MeasureSpec::Mode;
    const float avail = std::max(0.0f, parentSpec.size - padding);
    if (childSize >= 0) return MeasureSpec::exactly(childSize);
    if (childSize == MATCH_PARENT) {
        if (parentSpec.mode == M::Exactly) return MeasureSpec::exactly(avail);
        if (parentSpec.mode == M::AtMost) return MeasureSpec::atMost(avail);
        return MeasureSpec::unspecified(avail);
    }
    if (parentSpec.mode == M::Unspecified) return MeasureSpec::unspecified(avail);
    return MeasureSpec::atMost(avail);
}

// Padding, margins and used space are summed into the one padding argument of childMeasureSpec.
void ViewGroup::measureChildWithMargins(View& child, MeasureSpec widthSpec, float widthUsed,
    MeasureSpec heightSpec, float heightUsed) {
    const LayoutParams& lp = child.layoutParamsOrDefault();
    const Insets& pad = padding();
    auto w = childMeasureSpec(widthSpec,
        pad.left + pad.right + lp.margins.left + lp.margins.right + widthUsed, lp.width);
    auto h = childMeasureSpec(heightSpec,
        pad.top + pad.bottom + lp.margins.top + lp.margins.bottom + heightUsed, lp.height);
    child.measure(w, h);
}

void ViewGroup::onMeasure(MeasureSpec widthSpec, MeasureSpec heightSpec) {
    // A plain container stacks its children at its padding's corner, like a frame without gravity.
    float w = 0;
    float h = 0;
    for (auto& child : children_) {
        // Gone children take no room; any other visibility still counts.
        if (child->visibility() == Visibility::Gone) continue;
        measureChildWithMargins(*child, widthSpec, 0, heightSpec, 0);
        const auto& m = child->layoutParamsOrDefault().margins;
        w = std::max(w, child->measuredWidth() + m.left + m.right);
        h = std::max(h, child->measuredHeight() + m.top + m.bottom);
    }
    const Insets& pad = padding();
    // A widest child of 80 with margins 5 and 5 and padding 10 and 10 wishes for 110; a minimum of
    // 120 would raise that to 120 before the spec has its say.
    w = std::max(w + pad.left + pad.right, suggestedMinimumWidth());
    h = std::max(h + pad.top + pad.bottom, suggestedMinimumHeight());
    setMeasuredDimension(widthSpec.resolve(w), heightSpec.resolve(h));
}

// Frames ignore the scroll position, which is applied when drawing and when mapping touches.
void ViewGroup::onLayout(bool /*changed*/) {
    const Insets& pad = padding();
    for (auto& child : children_) {
        if (child->visibility() == Visibility::Gone) continue;
        const auto& m = child->layoutParamsOrDefault().margins;
        float l = pad.left + m.left;
        float t = pad.top + m.top;
        child->layout(l, t, l + child->measuredWidth(), t + child->measuredHeight());
    }
}

void ViewGroup::dispatchDraw(DisplayList& out, std::int64_t frameTimeMs) {
    if (children_.empty()) return;
    out.save();
    // The clip comes before the scroll translation, so it stays on the group's own bounds and does
    // not move with the content.
    if (clipChildren_) out.add(ClipRectOp{{0, 0, width(), height()}});
    if (scrollX() != 0 || scrollY() != 0) out.add(TranslateOp{-scrollX(), -scrollY()});
    // Drawing may start or end animations that change the list; iterate over a copy.
    const ChildrenCopy children(children_);
    for (const auto& child : children.views()) child->draw(out, frameTimeMs);
    out.restore();
}

std::string ViewGroup::describeDetails() const { return ", children=" + std::to_string(children_.size()); }

// A child that is not visible still takes touches while it has an animation. The far edges are
// excluded, so two children side by side never both claim the shared edge. With scrollX 300, a
// touch at x 10 falls at 10 inside a child whose left is 300.
bool ViewGroup::canReceiveTouch(const View& child, float x, float y) const {
    if (child.visibility() != Visibility::Visible && !child.animation()) return false;
    float lx = x + scrollX() - child.left();
    float ly = y + scrollY() - child.top();
    return lx >= 0 && ly >= 0 && lx < child.width() && ly < child.height();
}

bool ViewGroup::dispatchTouchEvent(const MotionEvent& event) {
    using A = MotionEvent::Action;
    if (event.action == A::Down) {
        // Clears what a gesture that never saw its Up or Cancel may have left behind.
        touchTarget_.reset();
        selfHandlesGesture_ = false;
        if (onInterceptTouchEvent(event)) {
            selfHandlesGesture_ = true;
            return View::dispatchTouchEvent(event);
        }
        // Topmost child first; a child's handler may change the list, so walk a copy.
        auto children = children_;
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            View& child = **it;
            if (!canReceiveTouch(child, event.x, event.y)) continue;
            if (child.dispatchTouchEvent(event.offset(scrollX() - child.left(), scrollY() - child.top()))) {
                touchTarget_ = *it;
                return true;
            }
        }
        // No child wanted the Down. If the group declines too, the later events of this gesture
        // fall through to the final false.
        selfHandlesGesture_ = View::dispatchTouchEvent(event);
        return selfHandlesGesture_;
    }

    if (touchTarget_) {
        // A Cancel goes straight to the child, as there is nothing left to take over.
        if (event.action != A::Cancel && onInterceptTouchEvent(event)) {
            // Taking over mid-gesture: the child learns it lost the touch.
            auto target = std::move(touchTarget_);
            MotionEvent cancel = event.offset(scrollX() - target->left(), scrollY() - target->top());
            cancel.action = A::Cancel;
            target->dispatchTouchEvent(cancel);
            // The event that caused the takeover is not passed to the group's own handling, which
            // starts with the next one. An override that needs its movement must use it inside
            // onInterceptTouchEvent.
            selfHandlesGesture_ = true;
            return true;
        }
        // A second reference, because the handler may remove the child, and detach then resets
        // touchTarget_.
        auto target = touchTarget_;
        bool handled = target->dispatchTouchEvent(event.offset(scrollX() - target->left(), scrollY() - target->top()));
        if (event.action == A::Up || event.action == A::Cancel) touchTarget_.reset();
        return handled;
    }
    // Once the group owns the gesture, onInterceptTouchEvent is not asked again.
    if (selfHandlesGesture_) {
        bool handled = View::dispatchTouchEvent(event);
        if (event.action == A::Up || event.action == A::Cancel) selfHandlesGesture_ = false;
        return handled;
    }
    return false;
}

}  // namespace tk
