#pragma once
// A view that holds children: it owns them, places them, draws them in index order (later on top)
// and routes touches to the topmost child under the finger.

#include <vector>

#include "toolkit/View.h"

namespace tk {

class ViewGroup : public View {
public:
    explicit ViewGroup(Context& context) : View(context) {}
    ~ViewGroup() override;
    std::string typeName() const override { return "ViewGroup"; }

    /// Adds at `index` (-1 = last). A view that already has a parent is an error.
    void addView(const ViewPtr& child, int index = -1);
    void addView(const ViewPtr& child, LayoutParams params) { addView(child, -1, std::move(params)); }
    void addView(const ViewPtr& child, int index, LayoutParams params);
    void removeView(View* child);
    void removeViewAt(int index);
    void removeAllViews();
    int childCount() const { return static_cast<int>(children_.size()); }
    const ViewPtr& childAt(int index) const { return children_.at(static_cast<std::size_t>(index)); }
    const std::vector<ViewPtr>& children() const { return children_; }
    int indexOfChild(const View* child) const;
    View* findViewById(int id) override;

    /// The params a child gets when added without any.
    virtual LayoutParams generateDefaultLayoutParams() const { return {WRAP_CONTENT, WRAP_CONTENT}; }
    void setClipChildren(bool clip) { clipChildren_ = clip; }
    bool clipChildren() const { return clipChildren_; }

    bool dispatchTouchEvent(const MotionEvent& event) override;
    /// The child that the gesture under way goes to; null when there is none or this group
    /// handles the gesture itself. Lets a test harness say which view a touch reached.
    View* touchTarget() const { return touchTarget_.get(); }
    /// Containers that scroll take over a gesture by returning true.
    virtual bool onInterceptTouchEvent(const MotionEvent& /*event*/) { return false; }

    /// The measure spec for a child under the generic rule: `used` is space already taken on the
    /// axis, `padding` the parent's padding on it, `margins` the child's margins on it.
    static MeasureSpec childMeasureSpec(MeasureSpec parentSpec, float padding, float childSize);
    void measureChildWithMargins(View& child, MeasureSpec widthSpec, float widthUsed,
        MeasureSpec heightSpec, float heightUsed);

protected:
    void onMeasure(MeasureSpec widthSpec, MeasureSpec heightSpec) override;
    void onLayout(bool changed) override;
    void dispatchDraw(DisplayList& out, std::int64_t frameTimeMs) override;
    std::string describeDetails() const override;
    /// Called after a child joined or left; containers drop caches here.
    virtual void onChildrenChanged() {}
    /// Whether a child receives touches at this point of the parent's coordinates.
    bool canReceiveTouch(const View& child, float x, float y) const;
    /// Add and remove without asking for a new layout, for containers that place the child
    /// themselves in the pass under way (list rows, pages). A gesture in progress on a child that
    /// stays is kept.
    void addViewInLayout(const ViewPtr& child, int index, LayoutParams params);
    void removeViewInLayout(View* child);

private:
    void detach(View& child);

    std::vector<ViewPtr> children_;
    ViewPtr touchTarget_;
    bool clipChildren_ = true;
    bool selfHandlesGesture_ = false;
};

}  // namespace tk
