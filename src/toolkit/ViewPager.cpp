/*
 * Shows an adapter's pages side by side and scrolls between them by drag, fling or call. items_
 * holds the pages around curItem_, sorted by position, and populate keeps it in step with the
 * adapter. Page offsets are counted in client widths, and multiplying by clientWidth gives scroll
 * pixels. onInterceptTouchEvent and onTouchEvent turn movement into drags; a release picks a page
 * and lets scroller_ settle on it, after which completeScroll returns the state to idle and drops
 * pages no longer needed. Scrolling is done before pageScrolled, which reads the new scroll
 * position.
 */
#include "toolkit/ViewPager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "toolkit/Context.h"
#include "toolkit/DragSlop.h"

namespace tk {
namespace {

constexpr float FLING_DISTANCE_DP = 25;
constexpr float MIN_PAGE_FLING_VELOCITY_DP = 400;  // dp per second
constexpr float CLOSE_ENOUGH_DP = 2;

// Gives about -0.23 at 0, 0 at 0.5 and about 0.23 at 1, so the distance used for timing grows
// slowly with the real one.
float distanceInfluenceForSnapDuration(float f) {
    return static_cast<float>(std::sin((static_cast<double>(f) - 0.5) * 0.3 * std::numbers::pi / 2.0));
}

// Quick start, long gentle stop.
float settleInterpolation(float t) {
    // Shifts t to run from -1 to 0: halfway through the time, (-0.5)^5 + 1 gives about 0.97 of the
    // way.
    t -= 1.0f;
    return t * t * t * t * t + 1.0f;
}

}  // namespace

ViewPager::ViewPager(Context& context) : ViewGroup(context), scroller_(context.looper()) {}

ViewPager::~ViewPager() {
    // The observer's callback captures this pager, so the adapter must not keep it once the pager
    // is gone.
    if (adapter_) adapter_->unregisterDataSetObserver(observer_);
}

ViewPager::ListenerId ViewPager::addOnPageChangeListener(OnPageChangeListener listener) {
    ListenerId id = nextListener_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void ViewPager::removeOnPageChangeListener(ListenerId id) { listeners_.erase(id); }

// Built on the measured width, since onMeasure needs it before the frame is set.
float ViewPager::clientWidth() const { return measuredWidth() - padding().left - padding().right; }

// The margin in client widths: 20 px on 400 gives 0.05. Before measuring the width can be zero,
// and the result is 0 instead of a division by it.
float ViewPager::marginOffset() const {
    const float cw = clientWidth();
    return cw > 0 ? pageMargin_ / cw : 0;
}

// Sums the widths and margins of the pages before the position: with full-width pages and a margin
// of 0.05, page 2 starts at 2.1, or 840 px on a width of 400. It needs an adapter.
float ViewPager::offsetFor(int position) const {
    float offset = 0;
    const float margin = marginOffset();
    for (int p = 0; p < position; ++p) offset += adapter_->pageWidth(p) + margin;
    return offset;
}

// The scroll offset at which the last page's right edge meets the view's. Three full pages without
// margin give 2, three half-width pages 0.5; pages that fit in one view give 0, so nothing
// scrolls.
float ViewPager::lastOffset() const {
    const int n = adapter_ ? adapter_->count() : 0;
    if (n == 0) return 0;
    return std::max(0.0f, offsetFor(n - 1) + adapter_->pageWidth(n - 1) - 1);
}

// With three half-width pages, item 2 starts at 1 but is clamped to 0.5, which is 200 px on a
// width of 400.
float ViewPager::destXFor(int item) const {
    return clientWidth() * std::clamp(offsetFor(item), 0.0f, lastOffset());
}

bool ViewPager::hasItem(int position) const {
    return std::any_of(items_.begin(), items_.end(), [position](const ItemInfo& ii) { return ii.position == position; });
}

// The result points into items_, so use it before anything adds or removes pages. Null means the
// child belongs to no page.
const ViewPager::ItemInfo* ViewPager::infoForChild(const View& child) const {
    for (const auto& ii : items_) {
        if (adapter_->isViewFromObject(child, ii.key)) return &ii;
    }
    return nullptr;
}

// A margin counts as part of the page before it: on a width of 400 with a margin of 20, page 0
// covers 0 up to but not including 420. A position before the held pages gives the first, any
// other without a match the last; null means no pages are held.
const ViewPager::ItemInfo* ViewPager::infoForCurrentScrollPosition() const {
    if (items_.empty()) return nullptr;
    const float cw = clientWidth();
    const float x = scrollX();
    const float margin = marginOffset();
    for (const auto& ii : items_) {
        if (x >= cw * ii.offset && x < cw * (ii.offset + ii.widthFactor + margin)) return &ii;
    }
    return x < cw * items_.front().offset ? &items_.front() : &items_.back();
}

void ViewPager::setAdapter(PagerAdapterPtr adapter) {
    if (adapter_) {
        adapter_->unregisterDataSetObserver(observer_);
        adapter_->startUpdate(*this);
        auto items = std::move(items_);
        // The list is empty before the pages are destroyed, so a call back into the pager finds
        // none of them.
        items_.clear();
        for (const auto& ii : items) adapter_->destroyItem(*this, ii.position, ii.key);
        adapter_->finishUpdate(*this);
        removeAllViews();
        // Stopped before the scroll is reset, or a running settle could move the pager away from 0
        // again.
        scroller_.abort();
        curItem_ = 0;
        scrollTo(0, 0);
    }
    adapter_ = std::move(adapter);
    if (adapter_) {
        observer_ = adapter_->registerDataSetObserver([this] { dataSetChanged(); });
        const bool wasFirstLayout = firstLayout_;
        // Makes the next layout jump to the current page without animation.
        firstLayout_ = true;
        // A pager laid out before fills its pages at once; otherwise the first measure pass does
        // it.
        if (!wasFirstLayout) {
            populate(curItem_);
        } else {
            requestLayout();
        }
    }
}

void ViewPager::setOffscreenPageLimit(int limit) {
    limit = std::max(1, limit);
    if (limit == offscreenLimit_) return;
    offscreenLimit_ = limit;
    populate(curItem_);
}

void ViewPager::setPageMargin(float px) {
    pageMargin_ = px;
    // Page offsets include the margin, and onLayout computes them anew.
    requestLayout();
}

// Holds the pages within offscreenLimit_ of the current one: with a limit of 1 and 10 pages, item
// 5 keeps 4 to 6 and item 0 keeps 0 and 1. With no pages endPos is -1, so nothing is created.
// Adapter changes stay between startUpdate and finishUpdate.
void ViewPager::populate(int newCurrentItem) {
    curItem_ = newCurrentItem;
    if (!adapter_) return;
    const int n = adapter_->count();
    const int startPos = std::max(0, curItem_ - offscreenLimit_);
    const int endPos = std::min(n - 1, curItem_ + offscreenLimit_);
    adapter_->startUpdate(*this);
    for (std::size_t i = 0; i < items_.size();) {
        const ItemInfo& ii = items_[i];
        // Pages kept for a scroll across several pages go only when that scroll ends.
        if ((ii.position < startPos || ii.position > endPos || ii.position >= n) && !ii.scrolling) {
            // Taken out of the list before destroyItem runs. The index stays put, as the next page
            // has moved into this slot.
            ItemInfo gone = std::move(items_[i]);
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
            adapter_->destroyItem(*this, gone.position, gone.key);
        } else {
            ++i;
        }
    }
    for (int p = startPos; p <= endPos; ++p) {
        if (hasItem(p)) continue;
        ItemInfo ii;
        ii.position = p;
        ii.key = adapter_->instantiateItem(*this, p);
        ii.widthFactor = adapter_->pageWidth(p);
        items_.push_back(std::move(ii));
    }
    // New pages were appended, but other methods read front() and back() as the lowest and highest
    // positions held.
    std::sort(items_.begin(), items_.end(), [](const ItemInfo& a, const ItemInfo& b) { return a.position < b.position; });
    for (auto& ii : items_) {
        // Read again for kept pages too, since the adapter, the margin or the client width may
        // have changed.
        ii.widthFactor = adapter_->pageWidth(ii.position);
        ii.offset = offsetFor(ii.position);
    }
    adapter_->finishUpdate(*this);
}

void ViewPager::dataSetChanged() {
    const int newCount = adapter_->count();
    // True when the window is not full although the adapter has more pages: with a limit of 1, two
    // held pages out of five qualify, three do not.
    bool needPopulate = static_cast<int>(items_.size()) < offscreenLimit_ * 2 + 1 &&
        static_cast<int>(items_.size()) < newCount;
    int newCurrItem = curItem_;
    bool updating = false;
    for (std::size_t i = 0; i < items_.size();) {
        ItemInfo& ii = items_[i];
        const int newPos = adapter_->itemPosition(ii.key);
        if (newPos == PagerAdapter::POSITION_UNCHANGED) {
            ++i;
            continue;
        }
        if (newPos == PagerAdapter::POSITION_NONE) {
            if (!updating) {
                adapter_->startUpdate(*this);
                updating = true;
            }
            ItemInfo gone = std::move(ii);
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
            adapter_->destroyItem(*this, gone.position, gone.key);
            needPopulate = true;
            // If the current page is gone, the same number is kept where possible: from page 4
            // with 3 pages left the choice is 2, and with none left it is 0.
            if (curItem_ == gone.position) newCurrItem = std::max(0, std::min(curItem_, newCount - 1));
            continue;
        }
        if (ii.position != newPos) {
            // Follows the current page to its new number. curItem_ keeps the old number during the
            // loop, so a page renumbered earlier cannot be mistaken for the current one.
            if (ii.position == curItem_) newCurrItem = newPos;
            ii.position = newPos;
            needPopulate = true;
        }
        ++i;
    }
    if (updating) adapter_->finishUpdate(*this);
    std::sort(items_.begin(), items_.end(), [](const ItemInfo& a, const ItemInfo& b) { return a.position < b.position; });
    if (newCount > 0 && curItem_ >= newCount) {
        newCurrItem = newCount - 1;
        needPopulate = true;
    }
    if (needPopulate) {
        // Forced, because the pages may have changed although the current number did not.
        setCurrentItemInternal(newCurrItem, false, true, 0);
        requestLayout();
    }
}

void ViewPager::setCurrentItem(int item) { setCurrentItemInternal(item, !firstLayout_, false, 0); }

void ViewPager::setCurrentItem(int item, bool smoothScroll) { setCurrentItemInternal(item, smoothScroll, false, 0); }

void ViewPager::setCurrentItemInternal(int item, bool smooth, bool always, float velocity) {
    if (!adapter_ || adapter_->count() <= 0) return;
    if (!always && curItem_ == item && !items_.empty()) return;
    item = std::clamp(item, 0, adapter_->count() - 1);
    // On a jump beyond the window the held pages are marked, so populate does not remove them
    // while the scroll still passes over them. completeScroll clears the marks.
    if (std::abs(item - curItem_) > offscreenLimit_) {
        for (auto& ii : items_) ii.scrolling = true;
    }
    // Compared now, since populate overwrites curItem_.
    const bool selectedChanges = curItem_ != item;
    if (firstLayout_) {
        // Not laid out yet: the scroll happens at the first layout.
        curItem_ = item;
        // Reported here, so the first layout scrolls without reporting the selection again.
        if (selectedChanges) dispatchSelected(item);
        requestLayout();
    } else {
        // Must precede the scroll: it creates the target page and sets curItem_, whose page width
        // smoothScrollTo uses for timing.
        populate(item);
        scrollToItem(item, smooth, velocity, selectedChanges);
    }
}

void ViewPager::scrollToItem(int item, bool smooth, float velocity, bool selectedChanges) {
    const float destX = destXFor(item);
    if (smooth) {
        smoothScrollTo(destX, velocity);
        if (selectedChanges) dispatchSelected(item);
    } else {
        if (selectedChanges) dispatchSelected(item);
        // Ends any settle still under way, which could otherwise pull the pager away from destX.
        completeScroll();
        scrollTo(destX, 0);
        pageScrolled(destX);
    }
}

void ViewPager::smoothScrollTo(float x, float velocity) {
    if (childCount() == 0) return;
    float sx = scrollX();
    if (scroller_.isRunning()) {
        // A new target in mid-settle continues from the animated position, so the content does not
        // jump.
        sx = scroller_.currentValue();
        scroller_.abort();
    }
    const float dx = x - sx;
    // Already in place. A drag may end exactly here, and as its state is not settling,
    // completeScroll may leave it alone; idle is therefore set explicitly.
    if (dx == 0) {
        completeScroll();
        populate(curItem_);
        setScrollState(SCROLL_STATE_IDLE);
        return;
    }
    setScrollState(SCROLL_STATE_SETTLING);
    const float width = clientWidth();
    const float halfWidth = width / 2;
    // For a width of 400 and a distance of 200 the ratio is 0.5 and the timing distance 200; a
    // full page of 400 gives only about 247.
    const float distanceRatio = width > 0 ? std::min(1.0f, std::abs(dx) / width) : 1.0f;
    const float distance = halfWidth + halfWidth * distanceInfluenceForSnapDuration(distanceRatio);
    std::int64_t duration = 0;
    velocity = std::abs(velocity);
    if (velocity > 0) {
        // Velocity is in pixels per second, and 1000 turns the result into milliseconds: 200 px at
        // 2000 px per second gives 4 * 100 = 400 ms before the cap.
        duration = 4 * std::lround(1000.0 * std::abs(static_cast<double>(distance / velocity)));
    } else {
        // Without a velocity the time follows the number of pages crossed: one page takes 200 ms,
        // two take 300, before the cap.
        const float pageWidth = width * adapter_->pageWidth(curItem_);
        const float pageDelta = std::abs(dx) / (pageWidth + pageMargin_);
        duration = static_cast<std::int64_t>((pageDelta + 1) * 100);
    }
    duration = std::min(duration, MAX_SETTLE_DURATION_MS);
    scroller_.start(sx, x, duration, settleInterpolation, [this](float value) {
        scrollTo(value, scrollY());
        pageScrolled(value);
    }, [this] { completeScroll(); });
}

// Brings a settle to its end at once, or tidies up after one that has finished. With no settle and
// no marked pages it does nothing, so callers need not check first.
void ViewPager::completeScroll() {
    bool needPopulate = scrollState_ == SCROLL_STATE_SETTLING;
    if (needPopulate && scroller_.isRunning()) {
        const float target = scroller_.to();
        scroller_.abort();
        if (scrollX() != target) {
            scrollTo(target, scrollY());
            pageScrolled(target);
        }
    }
    for (auto& ii : items_) {
        if (ii.scrolling) {
            needPopulate = true;
            ii.scrolling = false;
        }
    }
    if (needPopulate) {
        setScrollState(SCROLL_STATE_IDLE);
        // Runs after the marks are cleared, so pages kept for a long scroll can now be destroyed.
        populate(curItem_);
    }
}

// Reports the page at the scroll position and how far it is scrolled past: on a width of 400
// without margin, 500 gives page 1, offset 0.25 and 100 pixels. With no pages it stays silent
// before the first layout and reports zeros later.
void ViewPager::pageScrolled(float xpos) {
    const ItemInfo* ii = infoForCurrentScrollPosition();
    int position = 0;
    float offset = 0;
    float offsetPixels = 0;
    if (ii == nullptr) {
        if (firstLayout_) return;
    } else {
        const float cw = clientWidth();
        const float span = cw * (ii->widthFactor + marginOffset());
        position = ii->position;
        offset = span > 0 ? (xpos - cw * ii->offset) / span : 0;
        offsetPixels = offset * (cw + pageMargin_);
    }
    // A copy, as a listener may add or remove listeners while it is called.
    auto listeners = listeners_;
    for (auto& [id, l] : listeners) {
        if (l.onPageScrolled) l.onPageScrolled(position, offset, offsetPixels);
    }
}

void ViewPager::setScrollState(int state) {
    // Listeners hear of changes only. The new state is stored first, so a listener that acts on
    // the pager works from it.
    if (scrollState_ == state) return;
    scrollState_ = state;
    auto listeners = listeners_;
    for (auto& [id, l] : listeners) {
        if (l.onPageScrollStateChanged) l.onPageScrollStateChanged(state);
    }
}

void ViewPager::dispatchSelected(int position) {
    auto listeners = listeners_;
    for (auto& [id, l] : listeners) {
        if (l.onPageSelected) l.onPageSelected(position);
    }
}

void ViewPager::onMeasure(MeasureSpec widthSpec, MeasureSpec heightSpec) {
    // Fills what it is offered, like a view without content.
    auto size = [](MeasureSpec spec, float minimum) {
        return spec.mode == MeasureSpec::Mode::Unspecified ? minimum : spec.size;
    };
    setMeasuredDimension(size(widthSpec, suggestedMinimumWidth()), size(heightSpec, suggestedMinimumHeight()));
    // After the measured size, on which page offsets depend, and before the loop, so pages created
    // now are measured in this same pass.
    if (adapter_) populate(curItem_);
    const float cw = clientWidth();
    const float ch = measuredHeight() - padding().top - padding().bottom;
    for (const auto& child : children()) {
        if (child->visibility() == Visibility::Gone) continue;
        const ItemInfo* ii = adapter_ ? infoForChild(*child) : nullptr;
        // A child that belongs to no page gets the full client width; a page width of 0.5 on 400
        // gives exactly 200.
        const float factor = ii ? ii->widthFactor : 1.0f;
        child->measure(MeasureSpec::exactly(cw * factor), MeasureSpec::exactly(ch));
    }
}

void ViewPager::onLayout(bool changed) {
    const float cw = clientWidth();
    for (auto& ii : items_) ii.offset = offsetFor(ii.position);
    for (const auto& child : children()) {
        if (child->visibility() == Visibility::Gone) continue;
        const ItemInfo* ii = adapter_ ? infoForChild(*child) : nullptr;
        if (ii == nullptr) continue;
        // Unscrolled coordinates: with padding 10 and a width of 400, the page at offset 2 starts
        // at 810.
        const float left = padding().left + cw * ii->offset;
        const float top = padding().top;
        child->layout(left, top, left + child->measuredWidth(), top + child->measuredHeight());
    }
    // The first layout with an adapter jumps to the current page; without one the flag stays set
    // for the adapter to come. Later, a size change realigns the scroll, say from 800 to 1200 for
    // page 2 when the width grows from 400 to 600, but not during a settle or drag, which move the
    // scroll themselves.
    if (firstLayout_) {
        if (adapter_) {
            scrollToItem(curItem_, false, 0, false);
            firstLayout_ = false;
        }
    } else if (changed && !scroller_.isRunning() && !beingDragged_) {
        // A new size: stay on the current page.
        scrollTo(destXFor(curItem_), scrollY());
    }
}

std::string ViewPager::describeDetails() const {
    return ViewGroup::describeDetails() + ", current=" + std::to_string(curItem_);
}

bool ViewPager::dispatchTouchEvent(const MotionEvent& event) {
    // A copy, so the function stays alive if the listener replaces itself during its own call.
    TouchListener listener = touchListener();
    if (!isEnabled() || !listener) return ViewGroup::dispatchTouchEvent(event);
    // The listener watches the whole gesture, pages included; it is called here alone.
    if (listener(*this, event)) return true;
    // Taken off while the base class dispatches, so it does not hear the event twice.
    setOnTouchListener(nullptr);
    bool handled = false;
    try {
        handled = ViewGroup::dispatchTouchEvent(event);
    } catch (...) {
        // An exception must not lose the listener, so it is put back on this path as well.
        if (!touchListener()) setOnTouchListener(listener);
        throw;
    }
    if (!touchListener()) setOnTouchListener(listener);  // unless it was replaced meanwhile
    return handled;
}

// initialX_ stays at the start for slop and total distance, while lastMotionX_ follows the finger
// during a drag. Old velocity samples are dropped so that they cannot affect this gesture's fling.
void ViewPager::beginGesture(const MotionEvent& down) {
    initialX_ = lastMotionX_ = down.x;
    initialY_ = down.y;
    velocity_.clear();
    velocity_.add(down.timeMs, down.x);
}

// Past the slop, the horizontal move must be more than twice the vertical one: 40 across and 15
// down starts a drag, as 20 > 15, while 40 and 25 does not. The drag counts from the returned
// origin, and the caller makes the first step with performDrag.
bool ViewPager::startDragIfPastSlop(const MotionEvent& e) {
    const float slop = touchSlop();
    const auto origin = drag_slop::dragOrigin(initialX_, e.x, slop);
    // Only a drag more horizontal than vertical turns pages.
    if (origin && std::abs(e.x - initialX_) * 0.5f > std::abs(e.y - initialY_)) {
        beingDragged_ = true;
        setScrollState(SCROLL_STATE_DRAGGING);
        lastMotionX_ = *origin;
        return true;
    }
    // A mostly vertical move makes onInterceptTouchEvent leave the rest of the gesture to the
    // child.
    if (drag_slop::isPast(initialY_, e.y, slop)) unableToDrag_ = true;
    return false;
}

bool ViewPager::onInterceptTouchEvent(const MotionEvent& event) {
    using A = MotionEvent::Action;
    if (!adapter_ || adapter_->count() == 0) return false;
    switch (event.action) {
        case A::Down: {
            // Recorded even when a child takes the Down, because a later Move may still turn into
            // a drag.
            beginGesture(event);
            unableToDrag_ = false;
            const float closeEnough = context().displayMetrics().dpToPx(CLOSE_ENOUGH_DP);
            // A settle with more than this distance left is caught under the finger and becomes a
            // drag; one nearly done is finished instead, and the Down can reach a page.
            if (scrollState_ == SCROLL_STATE_SETTLING && scroller_.isRunning() &&
                std::abs(scroller_.to() - scroller_.currentValue()) > closeEnough) {
                // Catch the page where it is.
                const float x = scroller_.currentValue();
                scroller_.abort();
                scrollTo(x, scrollY());
                populate(curItem_);
                beingDragged_ = true;
                setScrollState(SCROLL_STATE_DRAGGING);
            } else {
                completeScroll();
                beingDragged_ = false;
            }
            return beingDragged_;
        }
        case A::Move:
            // Sampled before the drag begins, so a quick fling already has its history.
            velocity_.add(event.timeMs, event.x);
            if (beingDragged_) return true;
            if (unableToDrag_) return false;
            if (startDragIfPastSlop(event)) {
                // ViewGroup does not pass on the event that caused the takeover, so its movement
                // is used here.
                performDrag(event.x);
                return true;
            }
            return false;
        case A::Up:
        case A::Cancel:
            // Seen while a child owns the gesture; returning false lets that child have its own
            // ending.
            beingDragged_ = false;
            unableToDrag_ = false;
            return false;
    }
    return false;
}

void ViewPager::performDrag(float x) {
    // A finger moving left from 300 to 280 gives +20 and scrolls forward.
    const float deltaX = lastMotionX_ - x;
    lastMotionX_ = x;
    const float cw = clientWidth();
    float next = scrollX() + deltaX;
    float leftBound = 0;
    float rightBound = cw * lastOffset();
    if (!items_.empty()) {
        // The drag stops at the pages held: with 4 to 6 of 10 full-width pages on a width of 400,
        // the scroll stays between 1600 and 2400.
        if (items_.front().position != 0) leftBound = cw * items_.front().offset;
        if (items_.back().position != adapter_->count() - 1) rightBound = cw * items_.back().offset;
    }
    // std::clamp needs a lower bound not above the upper one, which the inner max ensures.
    next = std::clamp(next, leftBound, std::max(leftBound, rightBound));
    scrollTo(next, scrollY());
    pageScrolled(next);
}

// currentPage is the page at the view's left edge, which is the one before curItem_ when dragging
// back. A fling needs both distance and speed; to the right it picks currentPage, to the left the
// next. Otherwise, from page 2, an offset of 0.7 gives int(1.1) and page 3, while 0.5 gives
// int(0.9) and stays on 2.
int ViewPager::determineTargetPage(int currentPage, float pageOffset, float velocity, float deltaX) const {
    const auto& m = context().displayMetrics();
    int target = 0;
    if (std::abs(deltaX) > m.dpToPx(FLING_DISTANCE_DP) && std::abs(velocity) > m.dpToPx(MIN_PAGE_FLING_VELOCITY_DP)) {
        target = velocity > 0 ? currentPage : currentPage + 1;
    } else {
        // Dragging forward needs 60 % of the next page in view; back, 60 % of the previous one.
        const float truncator = currentPage >= curItem_ ? 0.4f : 0.6f;
        target = currentPage + static_cast<int>(pageOffset + truncator);
    }
    if (!items_.empty()) target = std::clamp(target, items_.front().position, items_.back().position);
    return target;
}

// Leaves the scroll state alone; the settle that follows a drag changes it.
void ViewPager::endDrag() {
    beingDragged_ = false;
    unableToDrag_ = false;
    velocity_.clear();
}

bool ViewPager::onTouchEvent(const MotionEvent& event) {
    using A = MotionEvent::Action;
    if (!adapter_ || adapter_->count() == 0) return false;
    switch (event.action) {
        case A::Down:
            // If onInterceptTouchEvent caught a settling page, the drag has begun and its start is
            // recorded already.
            if (!beingDragged_) {
                scroller_.abort();
                completeScroll();
                beginGesture(event);
            }
            return true;
        case A::Move:
            velocity_.add(event.timeMs, event.x);
            // Still true before the slop is passed, so the pager keeps the gesture.
            if (!beingDragged_ && !startDragIfPastSlop(event)) return true;
            performDrag(event.x);
            return true;
        case A::Up:
            if (beingDragged_) {
                velocity_.add(event.timeMs, event.x);
                // Read before endDrag, which clears the samples.
                const float v = velocity_.velocity();
                const ItemInfo* ii = infoForCurrentScrollPosition();
                if (ii != nullptr) {
                    const float cw = clientWidth();
                    const float span = cw * (ii->widthFactor + marginOffset());
                    const float pageOffset = span > 0 ? (scrollX() - cw * ii->offset) / span : 0;
                    const int next = determineTargetPage(ii->position, pageOffset, v, event.x - initialX_);
                    endDrag();
                    // Forced, so a release that stays on the current page still glides back into
                    // place.
                    setCurrentItemInternal(next, true, true, v);
                } else {
                    endDrag();
                }
            }
            endDrag();
            return true;
        case A::Cancel:
            if (beingDragged_) {
                endDrag();
                // A cancelled drag settles back on the current page, with no selection to report.
                scrollToItem(curItem_, true, 0, false);
            }
            endDrag();
            return true;
    }
    return true;
}

}  // namespace tk
