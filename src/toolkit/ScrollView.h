#pragma once
// A vertical scroller around exactly one child (adding a second throws ToolkitError). The child
// is measured with an unlimited height; the scroll offset is clamped to [0, child height -
// viewport], is re-clamped after every layout, and so has no lasting effect before the first
// layout. Dragging past the touch slop scrolls and cancels the child's gesture; a tap reaches
// the child. smoothScrollTo animates on the looper for 250 ms and ends exactly on the clamped
// target; no fling follows a drag (the content stops where the finger leaves it).

#include "toolkit/FrameLayout.h"

namespace tk {

class ScrollView : public FrameLayout {
public:
    static constexpr int SCROLL_DURATION_MS = 250;

    explicit ScrollView(Context& context) : FrameLayout(context) {}
    ~ScrollView() override;
    std::string typeName() const override { return "ScrollView"; }

    /// A child shorter than the viewport is stretched to fill it.
    void setFillViewport(bool fill);
    bool isFillViewport() const { return fillViewport_; }

    /// Clamped to the scroll range; ignored without a child.
    void scrollTo(float x, float y) override;
    void smoothScrollTo(float x, float y);
    void smoothScrollBy(float dx, float dy) { smoothScrollTo(scrollX() + dx, scrollY() + dy); }
    /// max(0, child height - (height - vertical paddings)).
    float maxScrollY() const;
    bool isScrolling() const { return animationTask_ != 0; }

    bool onInterceptTouchEvent(const MotionEvent& event) override;
    bool onTouchEvent(const MotionEvent& event) override;

protected:
    void onMeasure(MeasureSpec widthSpec, MeasureSpec heightSpec) override;
    void onLayout(bool changed) override;
    void dispatchDraw(DisplayList& out, std::int64_t frameTimeMs) override;
    void onChildrenChanged() override;
    std::string describeDetails() const override;

private:
    void stopAnimation();
    void animationStep();

    bool fillViewport_ = false;
    View* child_ = nullptr;
    // Dragging
    bool dragging_ = false;
    float downY_ = 0;
    float lastY_ = 0;
    // Smooth scrolling
    std::uint64_t animationTask_ = 0;
    std::int64_t animationStart_ = 0;
    float fromX_ = 0;
    float fromY_ = 0;
    float toX_ = 0;
    float toY_ = 0;
};

}  // namespace tk
