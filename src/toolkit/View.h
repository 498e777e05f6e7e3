#pragma once
// The base of every view: identity, visibility, padding, layout params, background, alpha,
// measuring and layout in device pixels, drawing into a display list, and touch handling.
// Views are held by shared_ptr: a parent owns its children, and whoever keeps a view owns it too.
// A parent pointer is a plain back-reference, cleared when the child is removed.

#include <any>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "toolkit/Animation.h"
#include "toolkit/Constants.h"
#include "toolkit/DisplayList.h"
#include "toolkit/Drawable.h"
#include "toolkit/Geometry.h"
#include "toolkit/LayoutParams.h"
#include "toolkit/MeasureSpec.h"
#include "toolkit/MotionEvent.h"

namespace tk {

class Context;
class ViewGroup;
class View;

using ViewPtr = std::shared_ptr<View>;

/// Set on the root of a window's tree; lets any view of that tree ask for a new frame.
class AttachInfo {
public:
    virtual ~AttachInfo() = default;
    virtual void scheduleTraversal() = 0;
};

class View : public std::enable_shared_from_this<View> {
public:
    using ClickListener = std::function<void(View&)>;
    /// Returns true when it consumed the event.
    using TouchListener = std::function<bool(View&, const MotionEvent&)>;
    /// Returns true when it consumed the long press (the release then gives no click).
    using LongClickListener = std::function<bool(View&)>;

    explicit View(Context& context);
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    virtual ~View();

    /// Views alive in this process; tests use it to show that a dropped screen leaves none.
    static long liveCount() { return liveCount_.load(); }
    /// Views made in this process so far, dropped or not; benchmarks use it to size their floors.
    static long madeCount() { return madeCount_.load(); }

    Context& context() const { return *context_; }
    /// The class name dumps and log lines show.
    virtual std::string typeName() const { return "View"; }
    /// A one-line text form: type, id, bounds, visibility and the view's own details.
    std::string describe() const;

    // Identity and tree
    int id() const { return id_; }
    void setId(int id) { id_ = id; }
    ViewGroup* parent() const { return parent_; }
    /// The first view of this subtree with the id, depth first, the view itself first.
    virtual View* findViewById(int id);
    template <typename T>
    T* findViewByIdAs(int id) {
        return dynamic_cast<T*>(findViewById(id));
    }
    const std::any& tag() const { return tag_; }
    void setTag(std::any tag) { tag_ = std::move(tag); }

    // Visibility and appearance
    Visibility visibility() const { return visibility_; }
    void setVisibility(Visibility v);
    /// Visible, with every ancestor visible, in a tree that is in a window.
    bool isShown() const;
    bool isVisibleWithAncestors() const;
    float alpha() const { return alpha_; }
    void setAlpha(float a);
    const DrawablePtr& background() const { return background_; }
    /// Nine-patch padding replaces the view's padding; other drawables leave it.
    void setBackground(DrawablePtr drawable);
    void setBackgroundColor(ColorInt color);
    const Insets& padding() const { return padding_; }
    void setPadding(float left, float top, float right, float bottom);
    float minimumWidth() const { return minWidth_; }
    float minimumHeight() const { return minHeight_; }
    void setMinimumWidth(float w);
    void setMinimumHeight(float h);

    // Layout
    const std::optional<LayoutParams>& layoutParams() const { return layoutParams_; }
    /// The params, created with the parent's default kind if the view has none yet.
    LayoutParams& layoutParamsOrDefault();
    void setLayoutParams(LayoutParams params);
    void measure(MeasureSpec widthSpec, MeasureSpec heightSpec);
    float measuredWidth() const { return measuredWidth_; }
    float measuredHeight() const { return measuredHeight_; }
    /// Sets the frame in the parent's coordinates and lays out the children.
    void layout(float left, float top, float right, float bottom);
    float left() const { return frame_.left; }
    float top() const { return frame_.top; }
    float right() const { return frame_.right; }
    float bottom() const { return frame_.bottom; }
    float width() const { return frame_.width(); }
    float height() const { return frame_.height(); }
    const RectF& frame() const { return frame_; }
    /// This view's frame in screen coordinates (the window's origin plus every ancestor's offset).
    RectF screenBounds() const;
    /// The baseline from the view's top, or -1 when the view has none.
    virtual float baseline() const { return -1; }
    void requestLayout();
    bool isLayoutRequested() const { return layoutRequested_; }
    void invalidate();

    float scrollX() const { return scrollX_; }
    float scrollY() const { return scrollY_; }
    virtual void scrollTo(float x, float y);
    void scrollBy(float dx, float dy) { scrollTo(scrollX_ + dx, scrollY_ + dy); }

    // Drawing
    /// Appends this view and its subtree, in the parent's coordinates, at frame time `frameTimeMs`.
    void draw(DisplayList& out, std::int64_t frameTimeMs);
    void startAnimation(AnimationPtr animation);
    void clearAnimation();
    const AnimationPtr& animation() const { return animation_; }

    // Input
    bool isClickable() const { return clickable_; }
    void setClickable(bool c) { clickable_ = c; }
    bool isLongClickable() const { return longClickable_; }
    void setLongClickable(bool c) { longClickable_ = c; }
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool e) { enabled_ = e; }
    bool isPressed() const { return pressed_; }
    bool isFocusable() const { return focusable_; }
    void setFocusable(bool f) { focusable_ = f; }
    bool isFocusableInTouchMode() const { return focusableInTouchMode_; }
    void setFocusableInTouchMode(bool f);
    bool isFocused() const { return focused_; }
    bool requestFocus();
    void clearFocus() { focused_ = false; }
    void setOnClickListener(ClickListener listener);
    void setOnTouchListener(TouchListener listener) { touchListener_ = std::move(listener); }
    const TouchListener& touchListener() const { return touchListener_; }
    /// Held LONG_PRESS_TIMEOUT_MS on the view without leaving it runs the listener.
    void setOnLongClickListener(LongClickListener listener);
    bool hasOnClickListener() const { return static_cast<bool>(clickListener_); }
    /// Calls the click listener directly; false when there is none.
    bool performClick();
    /// Calls the long-click listener directly; its answer, false when there is none.
    bool performLongClick();
    /// Routes a touch in this view's coordinates; true when this view or a child consumed it.
    virtual bool dispatchTouchEvent(const MotionEvent& event);
    virtual bool onTouchEvent(const MotionEvent& event);

    // Posting on the user-interface thread
    void post(std::function<void()> task);
    void postDelayed(std::function<void()> task, std::int64_t delayMs);

    /// The window root's attach info, when the view is in a window.
    AttachInfo* attachInfo() const;
    void setAttachInfo(AttachInfo* info) { attachInfo_ = info; }

protected:
    /// Sets the measured size; every onMeasure must call it.
    void setMeasuredDimension(float width, float height);
    virtual void onMeasure(MeasureSpec widthSpec, MeasureSpec heightSpec);
    /// Lays out children; the frame is already set.
    virtual void onLayout(bool /*changed*/) {}
    /// Draws the view's own content in its local coordinates (after the background).
    virtual void onDraw(DisplayList& /*out*/, std::int64_t /*frameTimeMs*/) {}
    /// Draws the children; containers override.
    virtual void dispatchDraw(DisplayList& /*out*/, std::int64_t /*frameTimeMs*/) {}
    /// Extra text for describe(), starting with ", ".
    virtual std::string describeDetails() const { return {}; }
    virtual void onVisibilityChanged() {}
    /// max(minimum size, background's intrinsic size).
    float suggestedMinimumWidth() const;
    float suggestedMinimumHeight() const;
    float touchSlop() const;

private:
    friend class ViewGroup;
    void setParent(ViewGroup* parent) { parent_ = parent; }
    void cancelLongPress();

    static std::atomic<long> liveCount_;
    static std::atomic<long> madeCount_;

    Context* context_;
    ViewGroup* parent_ = nullptr;
    AttachInfo* attachInfo_ = nullptr;
    int id_ = NO_ID;
    std::any tag_;
    Visibility visibility_ = Visibility::Visible;
    float alpha_ = 1;
    DrawablePtr background_;
    Insets padding_;
    float minWidth_ = 0;
    float minHeight_ = 0;
    std::optional<LayoutParams> layoutParams_;
    float measuredWidth_ = 0;
    float measuredHeight_ = 0;
    RectF frame_;
    bool layoutRequested_ = true;
    float scrollX_ = 0;
    float scrollY_ = 0;
    AnimationPtr animation_;
    bool clickable_ = false;
    bool longClickable_ = false;
    bool longPressPerformed_ = false;
    std::uint64_t longPressTask_ = 0;
    bool enabled_ = true;
    bool pressed_ = false;
    bool focusable_ = false;
    bool focusableInTouchMode_ = false;
    bool focused_ = false;
    ClickListener clickListener_;
    TouchListener touchListener_;
    LongClickListener longClickListener_;
};

}  // namespace tk
