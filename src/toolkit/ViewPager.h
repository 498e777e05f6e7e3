#pragma once
// Pages side by side, one in view at rest, fed by a PagerAdapter. Keeps the current page and
// offscreenPageLimit() pages either side (at least 1); swipes and setCurrentItem scroll between
// them, settling on the looper in at most 600 ms. Sizes are device pixels; the pager itself
// fills what it is offered (WRAP_CONTENT too) and measures pages EXACTLY at its content size.
// A swipe changes page when it passes 60 % of a page, or is a fling (more than 25 dp at more
// than 400 dp/s). Choice: a touch listener on the pager sees every event of every gesture on
// it, before the pages do (even when a page consumes the touch); returning true consumes it.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "toolkit/PagerAdapter.h"
#include "toolkit/ScrollAnimator.h"
#include "toolkit/VelocityTracker.h"
#include "toolkit/ViewGroup.h"

namespace tk {

class ViewPager : public ViewGroup {
public:
    static constexpr int SCROLL_STATE_IDLE = 0;
    static constexpr int SCROLL_STATE_DRAGGING = 1;
    static constexpr int SCROLL_STATE_SETTLING = 2;
    static constexpr std::int64_t MAX_SETTLE_DURATION_MS = 600;

    /// onPageScrolled(position, offset in [0, 1), offset in px): `position` is the page at the
    /// left edge. onPageSelected fires when the current item changes (before a settle ends).
    /// onPageScrollStateChanged fires only on a real change of state.
    struct OnPageChangeListener {
        std::function<void(int position, float positionOffset, float positionOffsetPixels)> onPageScrolled;
        std::function<void(int position)> onPageSelected;
        std::function<void(int state)> onPageScrollStateChanged;
    };
    using ListenerId = int;

    explicit ViewPager(Context& context);
    ~ViewPager() override;
    std::string typeName() const override { return "ViewPager"; }

    const PagerAdapterPtr& adapter() const { return adapter_; }
    /// Destroys the old adapter's pages; the current item becomes 0.
    void setAdapter(PagerAdapterPtr adapter);

    int currentItem() const { return curItem_; }
    /// Smooth once the pager has been laid out, immediate before.
    void setCurrentItem(int item);
    /// `item` is clamped to the pages; without pages nothing happens, nor for the current item.
    void setCurrentItem(int item, bool smoothScroll);

    int offscreenPageLimit() const { return offscreenLimit_; }
    void setOffscreenPageLimit(int limit);
    /// A gap between pages, px.
    void setPageMargin(float px);
    float pageMargin() const { return pageMargin_; }
    int scrollState() const { return scrollState_; }

    ListenerId addOnPageChangeListener(OnPageChangeListener listener);
    void removeOnPageChangeListener(ListenerId id);
    void clearOnPageChangeListeners() { listeners_.clear(); }

    bool dispatchTouchEvent(const MotionEvent& event) override;
    bool onInterceptTouchEvent(const MotionEvent& event) override;
    bool onTouchEvent(const MotionEvent& event) override;

protected:
    void onMeasure(MeasureSpec widthSpec, MeasureSpec heightSpec) override;
    void onLayout(bool changed) override;
    std::string describeDetails() const override;

private:
    struct ItemInfo {
        std::any key;
        int position = 0;
        float widthFactor = 1;
        float offset = 0;  // in page widths from page 0
        bool scrolling = false;
    };

    float clientWidth() const;
    float marginOffset() const;
    float offsetFor(int position) const;
    float lastOffset() const;
    float destXFor(int item) const;
    const ItemInfo* infoForChild(const View& child) const;
    const ItemInfo* infoForCurrentScrollPosition() const;
    bool hasItem(int position) const;
    void populate(int newCurrentItem);
    void dataSetChanged();
    void setCurrentItemInternal(int item, bool smooth, bool always, float velocity);
    void scrollToItem(int item, bool smooth, float velocity, bool dispatchSelected);
    void smoothScrollTo(float x, float velocity);
    void completeScroll();
    void pageScrolled(float xpos);
    void setScrollState(int state);
    void dispatchSelected(int position);
    /// Remembers where a gesture went down and starts its velocity afresh.
    void beginGesture(const MotionEvent& down);
    bool startDragIfPastSlop(const MotionEvent& e);
    void performDrag(float x);
    int determineTargetPage(int currentPage, float pageOffset, float velocity, float deltaX) const;
    void endDrag();

    PagerAdapterPtr adapter_;
    PagerAdapter::ObserverId observer_ = 0;
    std::vector<ItemInfo> items_;
    int curItem_ = 0;
    int offscreenLimit_ = 1;
    float pageMargin_ = 0;
    bool firstLayout_ = true;
    int scrollState_ = SCROLL_STATE_IDLE;
    std::map<ListenerId, OnPageChangeListener> listeners_;
    ListenerId nextListener_ = 1;
    ScrollAnimator scroller_;

    bool beingDragged_ = false;
    bool unableToDrag_ = false;
    float initialX_ = 0;
    float initialY_ = 0;
    float lastMotionX_ = 0;
    VelocityTracker velocity_;
};

}  // namespace tk
