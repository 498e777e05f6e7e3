#include "toolkit/View.h"

#include <cstdio>

#include "toolkit/Context.h"
#include "toolkit/DrawableDrawing.h"
#include "toolkit/Looper.h"
#include "toolkit/ViewGroup.h"

namespace tk {

std::atomic<long> View::liveCount_{0};
std::atomic<long> View::madeCount_{0};

View::View(Context& context) : context_(&context) {
    ++liveCount_;
    madeCount_.fetch_add(1, std::memory_order_relaxed);
}

View::~View() { --liveCount_; }

std::string View::describe() const {
    const char* vis = visibilityName(visibility_);
    char buf[160];
    std::snprintf(buf, sizeof buf, "{id=%d, [%.2f,%.2f %.2fx%.2f], %s", id_,
        static_cast<double>(frame_.left), static_cast<double>(frame_.top),
        static_cast<double>(frame_.width()), static_cast<double>(frame_.height()), vis);
    return typeName() + buf + describeDetails() + "}";
}

View* View::findViewById(int id) { return id_ == id ? this : nullptr; }

void View::setVisibility(Visibility v) {
    if (v == visibility_) return;
    bool layoutChanges = v == Visibility::Gone || visibility_ == Visibility::Gone;
    visibility_ = v;
    if (v != Visibility::Visible) pressed_ = false;
    onVisibilityChanged();
    if (layoutChanges) {
        requestLayout();
    } else {
        invalidate();
    }
}

bool View::isVisibleWithAncestors() const {
    for (const View* v = this; v != nullptr; v = v->parent()) {
        if (v->visibility_ != Visibility::Visible) return false;
    }
    return true;
}

bool View::isShown() const {
    // A tree that is in no window (detached from the screen, or never added) is not on screen.
    return isVisibleWithAncestors() && attachInfo() != nullptr;
}

void View::setAlpha(float a) {
    alpha_ = std::clamp(a, 0.0f, 1.0f);
    invalidate();
}

void View::setBackground(DrawablePtr drawable) {
    background_ = std::move(drawable);
    if (background_) {
        if (auto p = background_->padding()) padding_ = *p;
    }
    requestLayout();
}

void View::setBackgroundColor(ColorInt color) { setBackground(std::make_shared<ColorDrawable>(color)); }

void View::setPadding(float left, float top, float right, float bottom) {
    padding_ = {left, top, right, bottom};
    requestLayout();
}

void View::setMinimumWidth(float w) {
    minWidth_ = w;
    requestLayout();
}

void View::setMinimumHeight(float h) {
    minHeight_ = h;
    requestLayout();
}

LayoutParams& View::layoutParamsOrDefault() {
    if (!layoutParams_) {
        layoutParams_ = parent_ != nullptr ? parent_->generateDefaultLayoutParams() : LayoutParams{};
    }
    return *layoutParams_;
}

void View::setLayoutParams(LayoutParams params) {
    layoutParams_ = std::move(params);
    requestLayout();
}

void View::measure(MeasureSpec widthSpec, MeasureSpec heightSpec) { onMeasure(widthSpec, heightSpec); }

void View::setMeasuredDimension(float width, float height) {
    measuredWidth_ = std::max(0.0f, width);
    measuredHeight_ = std::max(0.0f, height);
}

void View::onMeasure(MeasureSpec widthSpec, MeasureSpec heightSpec) {
    // A view without content fills what it is offered, even when asked to wrap.
    auto size = [](MeasureSpec spec, float minimum) {
        return spec.mode == MeasureSpec::Mode::Unspecified ? minimum : spec.size;
    };
    setMeasuredDimension(size(widthSpec, suggestedMinimumWidth()), size(heightSpec, suggestedMinimumHeight()));
}

float View::suggestedMinimumWidth() const {
    float bg = background_ ? background_->intrinsicWidth() : 0;
    return std::max(minWidth_, std::max(0.0f, bg));
}

float View::suggestedMinimumHeight() const {
    float bg = background_ ? background_->intrinsicHeight() : 0;
    return std::max(minHeight_, std::max(0.0f, bg));
}

void View::layout(float left, float top, float right, float bottom) {
    RectF next{left, top, std::max(left, right), std::max(top, bottom)};
    bool changed = next != frame_;
    frame_ = next;
    onLayout(changed);
    layoutRequested_ = false;
}

RectF View::screenBounds() const {
    float x = frame_.left;
    float y = frame_.top;
    for (const ViewGroup* p = parent_; p != nullptr; p = p->parent()) {
        x += p->left() - p->scrollX();
        y += p->top() - p->scrollY();
    }
    return {x, y, x + frame_.width(), y + frame_.height()};
}

void View::requestLayout() {
    View* root = this;
    for (View* v = this; v != nullptr; v = v->parent_) {
        v->layoutRequested_ = true;
        root = v;
    }
    if (root->attachInfo_ != nullptr) root->attachInfo_->scheduleTraversal();
}

void View::invalidate() {
    if (auto* info = attachInfo()) info->scheduleTraversal();
}

void View::scrollTo(float x, float y) {
    if (x == scrollX_ && y == scrollY_) return;
    scrollX_ = x;
    scrollY_ = y;
    invalidate();
}

AttachInfo* View::attachInfo() const {
    const View* root = this;
    while (root->parent_ != nullptr) root = root->parent_;
    return root->attachInfo_;
}

void View::draw(DisplayList& out, std::int64_t frameTimeMs) {
    const bool animating = animation_ != nullptr;
    // An attached animation keeps a hidden view drawn, so fade-then-hide works.
    if (visibility_ != Visibility::Visible && !animating) return;

    out.save();
    out.add(TranslateOp{frame_.left, frame_.top});
    bool dropAnimation = false;
    if (animating) {
        Transformation t;
        bool more = animation_->getTransformation(frameTimeMs, t, *this);
        if (t.alpha < 1) out.add(AlphaOp{t.alpha});
        if (t.hasRotation) out.add(RotateOp{t.degrees, t.pivotX, t.pivotY});
        if (more) {
            invalidate();
        } else if (!animation_->fillAfter()) {
            dropAnimation = true;
        }
    }
    if (alpha_ < 1) out.add(AlphaOp{alpha_});
    const RectF local{0, 0, frame_.width(), frame_.height()};
    if (background_) drawDrawable(out, *background_, local);
    onDraw(out, frameTimeMs);
    dispatchDraw(out, frameTimeMs);
    out.add(ViewMarkerOp{local, id_, typeName()});
    out.restore();
    if (dropAnimation) {
        // The next frame draws the view without the animation's last state.
        animation_.reset();
        invalidate();
    }
}

void View::startAnimation(AnimationPtr animation) {
    if (animation_ && animation_ != animation) animation_->cancel(*this);
    animation_ = std::move(animation);
    // Starting an animation object again plays it from the beginning at the next frame.
    if (animation_) animation_->reset();
    invalidate();
}

void View::clearAnimation() {
    if (!animation_) return;
    animation_->cancel(*this);
    animation_.reset();
    invalidate();
}

void View::setFocusableInTouchMode(bool f) {
    focusableInTouchMode_ = f;
    if (f) focusable_ = true;
}

namespace {

void clearFocusBelow(View& view, const View* keep) {
    if (&view != keep && view.isFocused()) view.clearFocus();
    if (auto* group = dynamic_cast<ViewGroup*>(&view)) {
        for (const auto& child : group->children()) clearFocusBelow(*child, keep);
    }
}

}  // namespace

bool View::requestFocus() {
    if (!focusable_ || !focusableInTouchMode_ || !enabled_ || !isVisibleWithAncestors()) return false;
    if (focused_) return true;
    // One focused view per window: the tree's root stands for the window.
    View* root = this;
    while (root->parent_ != nullptr) root = root->parent_;
    clearFocusBelow(*root, this);
    focused_ = true;
    return true;
}

void View::setOnClickListener(ClickListener listener) {
    clickListener_ = std::move(listener);
    clickable_ = true;
}

void View::setOnLongClickListener(LongClickListener listener) {
    longClickListener_ = std::move(listener);
    longClickable_ = true;
}

bool View::performLongClick() {
    if (!longClickListener_) return false;
    auto keep = weak_from_this().lock();
    auto listener = longClickListener_;
    return listener(*this);
}

void View::cancelLongPress() {
    if (longPressTask_ != 0) context_->looper().cancel(longPressTask_);
    longPressTask_ = 0;
}

bool View::performClick() {
    if (!clickListener_) return false;
    // The listener may replace itself or drop the view; run a copy on a kept reference.
    auto keep = weak_from_this().lock();
    auto listener = clickListener_;
    listener(*this);
    return true;
}

bool View::dispatchTouchEvent(const MotionEvent& event) {
    if (enabled_ && touchListener_) {
        auto listener = touchListener_;
        if (listener(*this, event)) return true;
    }
    return onTouchEvent(event);
}

float View::touchSlop() const { return context_->displayMetrics().dpToPx(TOUCH_SLOP_DP); }

bool View::onTouchEvent(const MotionEvent& event) {
    using A = MotionEvent::Action;
    const bool clickable = clickable_ || longClickable_;
    if (!enabled_) {
        if (event.action == A::Up || event.action == A::Cancel) {
            pressed_ = false;
            cancelLongPress();
        }
        return clickable;  // a disabled clickable view still swallows the touch
    }
    if (!clickable) return false;
    switch (event.action) {
        case A::Down:
            pressed_ = true;
            longPressPerformed_ = false;
            cancelLongPress();
            if (longClickable_) {
                std::weak_ptr<View> self = weak_from_this();
                longPressTask_ = context_->looper().postDelayed([self] {
                    auto v = self.lock();
                    if (!v) return;
                    v->longPressTask_ = 0;
                    if (v->pressed_ && v->performLongClick()) v->longPressPerformed_ = true;
                }, LONG_PRESS_TIMEOUT_MS);
            }
            break;
        case A::Move: {
            float slop = touchSlop();
            if (pressed_ && (event.x < -slop || event.y < -slop || event.x >= width() + slop ||
                                event.y >= height() + slop)) {
                pressed_ = false;  // leaving the view cancels the click for good
                cancelLongPress();
            }
            break;
        }
        case A::Up:
            cancelLongPress();
            if (pressed_ && !longPressPerformed_) {
                pressed_ = false;
                // The first tap on a view that can take focus by touch only focuses it; when it
                // cannot take focus after all, the tap is an ordinary click.
                bool focusTaken = focusable_ && focusableInTouchMode_ && !focused_ && requestFocus();
                if (!focusTaken && clickable_) {
                    std::weak_ptr<View> self = weak_from_this();
                    context_->looper().post([self] {
                        if (auto v = self.lock()) v->performClick();
                    });
                }
            }
            pressed_ = false;
            break;
        case A::Cancel:
            pressed_ = false;
            cancelLongPress();
            break;
    }
    return true;
}

void View::post(std::function<void()> task) { context_->looper().post(std::move(task)); }

void View::postDelayed(std::function<void()> task, std::int64_t delayMs) {
    context_->looper().postDelayed(std::move(task), delayMs);
}

}  // namespace tk
