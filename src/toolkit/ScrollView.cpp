/*
 * Shows one child through a padded viewport and shifts it by an offset that drags, direct calls
 * and a timed animation can change. Measuring leaves the child's height unbounded so that it can
 * exceed the viewport, and layout then brings the offset back into range. The animation steps pass
 * through scrollTo(), which limits the offset by the child's laid-out size. The two touch methods
 * share downY_, lastY_ and dragging_, so a drag recognised while intercepting carries on in
 * onTouchEvent().
 */
#include "toolkit/ScrollView.h"

#include <cstdio>

#include "toolkit/Context.h"
#include "toolkit/DragSlop.h"
#include "toolkit/Looper.h"
#include "toolkit/ToolkitError.h"

namespace tk {
namespace {

/// 0 when the content fits or n is negative, else n limited to the content's end.
float clampScroll(float n, float viewport, float content) {
    // Before the first layout paddings can make the viewport negative; it must not open a range.
    viewport = std::max(0.0f, viewport);
    if (viewport >= content || n < 0) return 0;
    // With a viewport of 100 and content of 250, n = 200 is cut to 150, while n = 80 stays.
    if (viewport + n > content) return content - viewport;
    return n;
}

}  // namespace

// A pending task holds only a weak pointer to the view, so cancelling just takes it off the
// looper, which must still exist here.
ScrollView::~ScrollView() { stopAnimation(); }

void ScrollView::setFillViewport(bool fill) {
    if (fill == fillViewport_) return;
    fillViewport_ = fill;
    requestLayout();
}

void ScrollView::onChildrenChanged() {
    if (childCount() > 1) {
        // Undo the addition before reporting it, so the view stays usable.
        View* extra = nullptr;
        for (const auto& c : children()) {
            // child_ still names the child from before the change, so the newcomer is found
            // wherever it was inserted.
            if (c.get() != child_) extra = c.get();
        }
        removeView(extra);
        throw ToolkitError("ScrollView can host only one direct child");
    }
    // A borrowed pointer: the child list owns the view, so this must be refreshed on every change
    // or it could dangle.
    child_ = childCount() == 1 ? childAt(0).get() : nullptr;
}

void ScrollView::onMeasure(MeasureSpec widthSpec, MeasureSpec heightSpec) {
    const Insets& pad = padding();
    float w = 0;
    float h = 0;
    if (child_ != nullptr && child_->visibility() != Visibility::Gone) {
        const LayoutParams& lp = child_->layoutParamsOrDefault();
        const float hMargins = lp.margins.left + lp.margins.right;
        const float vMargins = lp.margins.top + lp.margins.bottom;
        const MeasureSpec cw = childMeasureSpec(widthSpec, pad.left + pad.right + hMargins, lp.width);
        // The height is unspecified so the child can report its full content height; lp.height is
        // not consulted. The size passed along is what padding and margins leave: 300 with
        // paddings of 10 and margins of 5 on both sides gives 270.
        const MeasureSpec ch = MeasureSpec::unspecified(heightSpec.size - pad.top - pad.bottom - vMargins);
        child_->measure(cw, ch);
        w = child_->measuredWidth() + hMargins;
        h = child_->measuredHeight() + vMargins;
    }
    w = std::max(w + pad.left + pad.right, suggestedMinimumWidth());
    h = std::max(h + pad.top + pad.bottom, suggestedMinimumHeight());
    setMeasuredDimension(widthSpec.resolve(w), heightSpec.resolve(h));

    // Without a height limit there is no viewport to fill.
    if (!fillViewport_ || heightSpec.mode == MeasureSpec::Mode::Unspecified || child_ == nullptr ||
        child_->visibility() == Visibility::Gone) {
        return;
    }
    const LayoutParams& lp = child_->layoutParamsOrDefault();
    // Needs the view's own measured height, so it follows setMeasuredDimension(). At 400 with
    // paddings of 10 and margins of 5 on both sides the viewport is 370: a child 200 high is
    // measured again at exactly 370, one 500 high is left alone.
    const float viewport = measuredHeight() - pad.top - pad.bottom - lp.margins.top - lp.margins.bottom;
    if (child_->measuredHeight() < viewport) {
        const MeasureSpec cw =
            childMeasureSpec(widthSpec, pad.left + pad.right + lp.margins.left + lp.margins.right, lp.width);
        child_->measure(cw, MeasureSpec::exactly(viewport));
    }
}

void ScrollView::onLayout(bool changed) {
    FrameLayout::onLayout(changed);
    // The content may have shrunk; keep the offset inside the new range.
    scrollTo(scrollX(), scrollY());
}

float ScrollView::maxScrollY() const {
    if (child_ == nullptr) return 0;
    // A child 900 high in a view of 500 with paddings of 20 can scroll by 900 - 460 = 440.
    return std::max(0.0f, child_->height() - (height() - padding().top - padding().bottom));
}

void ScrollView::scrollTo(float x, float y) {
    if (child_ == nullptr) return;
    const Insets& pad = padding();
    // The call is qualified to reach the base class; unqualified it would call this method again
    // without end.
    View::scrollTo(clampScroll(x, width() - pad.left - pad.right, child_->width()),
        clampScroll(y, height() - pad.top - pad.bottom, child_->height()));
}

void ScrollView::smoothScrollTo(float x, float y) {
    if (child_ == nullptr) return;
    stopAnimation();
    const Insets& pad = padding();
    fromX_ = scrollX();
    fromY_ = scrollY();
    // The target is limited before the animation starts, so the easing covers only distance that
    // can be scrolled, and a request beyond the end while already there needs no animation.
    toX_ = clampScroll(x, width() - pad.left - pad.right, child_->width());
    toY_ = clampScroll(y, height() - pad.top - pad.bottom, child_->height());
    if (toX_ == fromX_ && toY_ == fromY_) return;
    animationStart_ = context().looper().now();
    // A weak pointer lets the view be destroyed while a step is pending; the task then finds
    // nothing to lock and does nothing.
    std::weak_ptr<View> self = weak_from_this();
    if (self.expired()) {
        scrollTo(toX_, toY_);  // not owned by a shared pointer: nothing can keep the animation safe
        return;
    }
    animationTask_ = context().looper().postDelayed(
        [self] {
            if (auto v = self.lock()) static_cast<ScrollView&>(*v).animationStep();
        },
        FRAME_INTERVAL_MS);
}

void ScrollView::animationStep() {
    // This task has already fired, so its identifier must not be cancelled later; a new one is
    // stored below if the animation goes on.
    animationTask_ = 0;
    const float t = std::min(1.0f,
        static_cast<float>(context().looper().now() - animationStart_) / static_cast<float>(SCROLL_DURATION_MS));
    if (t >= 1) {
        scrollTo(toX_, toY_);
        return;
    }
    // Half the time covers three quarters of the way: at t = 0.5 a scroll from 0 to 200 stands at
    // 150.
    const float eased = 1 - (1 - t) * (1 - t);  // decelerating
    scrollTo(fromX_ + (toX_ - fromX_) * eased, fromY_ + (toY_ - fromY_) * eased);
    std::weak_ptr<View> self = weak_from_this();
    animationTask_ = context().looper().postDelayed(
        [self] {
            if (auto v = self.lock()) static_cast<ScrollView&>(*v).animationStep();
        },
        FRAME_INTERVAL_MS);
}

void ScrollView::stopAnimation() {
    if (animationTask_ != 0) context().looper().cancel(animationTask_);
    animationTask_ = 0;
}

bool ScrollView::onInterceptTouchEvent(const MotionEvent& event) {
    using A = MotionEvent::Action;
    switch (event.action) {
        case A::Down:
            downY_ = lastY_ = event.y;
            // A touch during a scroll animation catches the content and belongs to the scroller.
            dragging_ = isScrolling();
            // Must follow the isScrolling() test above, which would otherwise find no animation to
            // catch.
            stopAnimation();
            break;
        case A::Move:
            if (!dragging_ && drag_slop::isPast(downY_, event.y, touchSlop())) {
                dragging_ = true;
                // The drag starts from the current position, so the distance spent passing the
                // slop does not make the content jump.
                lastY_ = event.y;
            }
            break;
        case A::Up:
        case A::Cancel: dragging_ = false; break;
    }
    return dragging_;
}

bool ScrollView::onTouchEvent(const MotionEvent& event) {
    using A = MotionEvent::Action;
    if (child_ == nullptr) return false;
    switch (event.action) {
        case A::Down:
            // dragging_ is left as it is, so a touch that caught a running animation in
            // onInterceptTouchEvent() scrolls from its first move without passing the slop.
            downY_ = lastY_ = event.y;
            stopAnimation();
            break;
        case A::Move:
            if (!dragging_) {
                // Reached when the drag was not already recognised while intercepting. Once an
                // origin is returned, the same event goes on to scroll by its distance from that
                // origin.
                if (auto origin = drag_slop::dragOrigin(downY_, event.y, touchSlop())) {
                    dragging_ = true;
                    lastY_ = *origin;
                }
            }
            if (dragging_) {
                // A finger moving up from 300 to 280 gives +20, so the offset grows and later
                // content comes into view.
                scrollBy(0, lastY_ - event.y);
                lastY_ = event.y;
            }
            break;
        case A::Up:
        case A::Cancel: dragging_ = false; break;
    }
    return true;
}

void ScrollView::dispatchDraw(DisplayList& out, std::int64_t frameTimeMs) {
    const Insets& pad = padding();
    out.save();
    // A view of 200 by 100 with paddings of 10 clips to (10, 10, 190, 90), keeping scrolled
    // content out of the padding. The surrounding save and restore confine the clip to the
    // children.
    out.add(ClipRectOp{{pad.left, pad.top, width() - pad.right, height() - pad.bottom}});
    FrameLayout::dispatchDraw(out, frameTimeMs);
    out.restore();
}

std::string ScrollView::describeDetails() const {
    char buf[48];
    // An overlong number is cut to fit the buffer.
    std::snprintf(buf, sizeof buf, ", scrollY=%.2f", static_cast<double>(scrollY()));
    return buf + FrameLayout::describeDetails();
}

}  // namespace tk
