#pragma once
// A scrolling list fed by an Adapter that holds only the rows in view: rows that scroll wholly
// out of the content area are kept in a scrap pool per view type and offered back to the adapter
// as convertView. Vertical by default; Horizontal lays rows out left to right (the same rules
// with the axes swapped, so "row height" reads "column width"). Sizes are device pixels.
// Measuring: EXACTLY takes the size; AT_MOST the rows and dividers up to the limit; UNSPECIFIED
// one row (so inside a scroll view a list is one row tall). Rows default to MATCH x WRAP; a row
// is measured UNSPECIFIED along the axis unless its size there is fixed.
// Choices: no divider by default; a divider also follows the last row when it fits; dividers
// next to disabled items are skipped. Headers, footers and choice modes are not provided.

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "toolkit/Adapter.h"
#include "toolkit/ScrollAnimator.h"
#include "toolkit/VelocityTracker.h"
#include "toolkit/ViewGroup.h"

namespace tk {

class ListView : public ViewGroup {
public:
    enum class Orientation { Vertical, Horizontal };
    using OnItemClickListener = std::function<void(ListView& list, View& row, int position, long id)>;

    explicit ListView(Context& context);
    ~ListView() override;
    std::string typeName() const override { return "ListView"; }
    LayoutParams generateDefaultLayoutParams() const override;

    Orientation orientation() const { return orientation_; }
    void setOrientation(Orientation orientation);

    const AdapterPtr& adapter() const { return adapter_; }
    /// Drops every row and the scrap, and starts again at position 0.
    void setAdapter(AdapterPtr adapter);

    /// Resets the divider size to the drawable's intrinsic size along the axis (none for a
    /// colour): set the size after the drawable.
    void setDivider(DrawablePtr divider);
    const DrawablePtr& divider() const { return divider_; }
    /// The gap between rows along the axis, in px; the divider is drawn in it.
    void setDividerHeight(float px);
    /// The same gap, named for horizontal lists.
    void setDividerWidth(float px) { setDividerHeight(px); }
    float dividerHeight() const { return dividerSize_; }

    /// At the next layout, row `position` starts at the leading padding edge (near the end the
    /// rows move back so the last one ends at the trailing edge). Only scrolls: nothing is
    /// selected and no callback runs.
    void setSelection(int position);
    int firstVisiblePosition() const;
    /// The last row on screen; firstVisiblePosition() - 1 when there are none.
    int lastVisiblePosition() const;

    void setOnItemClickListener(OnItemClickListener listener) { itemClickListener_ = std::move(listener); }
    /// Calls the item-click listener; false when there is none. A null row stands for the row on
    /// screen at the position, or the list itself when the position is not on screen.
    bool performItemClick(View* row, int position, long id);

    /// Moves the content by `delta` px along the axis (positive shows later items), clamped at
    /// both ends. Rows are added, scrapped and reused as needed.
    void scrollListBy(float delta);
    /// The same as an animation over `durationMs` on the looper.
    void smoothScrollBy(float distance, std::int64_t durationMs = 250);
    /// Content offset along the axis from the first item's leading edge, in px; rows never
    /// shown are estimated from the average size of those measured.
    float scrollOffset() const;
    /// Scrolls so that the content offset is `offset` (clamped).
    void scrollToOffset(float offset);
    /// Off: dragging does not scroll (taps still click items).
    void setTouchScrollEnabled(bool enabled) { touchScrollEnabled_ = enabled; }
    bool isTouchScrollEnabled() const { return touchScrollEnabled_; }

    /// Rows the adapter returned as other views than the convertView offered: the views the
    /// list ever had made for it.
    long newRowCount() const { return newRowCount_; }
    /// Calls of Adapter::view so far.
    long adapterViewCalls() const { return adapterViewCalls_; }
    /// Scrapped rows waiting for reuse.
    std::size_t scrapCount() const;

    bool onInterceptTouchEvent(const MotionEvent& event) override;
    bool onTouchEvent(const MotionEvent& event) override;

protected:
    void onMeasure(MeasureSpec widthSpec, MeasureSpec heightSpec) override;
    void onLayout(bool changed) override;
    void dispatchDraw(DisplayList& out, std::int64_t frameTimeMs) override;
    std::string describeDetails() const override;

private:
    struct Placed {
        int position;
        ViewPtr view;
        float start;
    };
    enum class TouchMode { Rest, Down, Scrolling };

    bool vertical() const { return orientation_ == Orientation::Vertical; }
    float leadingPadding() const;
    float trailingPadding() const;
    float axisLength() const { return vertical() ? height() : width(); }
    float mainOf(const MotionEvent& e) const { return vertical() ? e.y : e.x; }
    float rowSize(const View& row) const { return vertical() ? row.measuredHeight() : row.measuredWidth(); }

    void dataChanged();
    ViewPtr obtainView(int position);
    void measureRow(View& row, MeasureSpec crossParentSpec);
    void scrap(const ViewPtr& row);
    void scrapAllChildren();
    void layoutRows();
    /// The row for a position during a layout: one on screen, else from the adapter.
    ViewPtr rowFor(int position, std::vector<ViewPtr>& active, MeasureSpec crossSpec);
    int positionAt(float x, float y) const;
    void fling(float velocity);
    /// Remembers where a gesture went down and starts its velocity afresh.
    void beginGesture(const MotionEvent& down);
    bool startDragIfPastSlop(const MotionEvent& e);

    Orientation orientation_ = Orientation::Vertical;
    AdapterPtr adapter_;
    Adapter::ObserverId observer_ = 0;
    DrawablePtr divider_;
    float dividerSize_ = 0;

    int firstPosition_ = 0;   // anchor: the row the next layout starts from
    float firstOffset_ = 0;   // its leading edge, relative to the leading padding edge
    int childFirst_ = 0;      // position of child 0
    std::optional<int> pendingSelection_;
    bool dataChanged_ = false;
    std::optional<long> anchorId_;
    std::optional<long> shownFirstId_;  // the first row's id at the last layout, with stable ids
    bool inLayout_ = false;

    std::vector<std::vector<ViewPtr>> scrap_;
    std::unordered_map<const View*, int> rowType_;
    std::vector<float> sizeCache_;
    long newRowCount_ = 0;
    long adapterViewCalls_ = 0;

    OnItemClickListener itemClickListener_;
    bool touchScrollEnabled_ = true;
    TouchMode touchMode_ = TouchMode::Rest;
    float downX_ = 0;
    float downY_ = 0;
    float lastMain_ = 0;
    int motionPosition_ = -1;
    VelocityTracker velocity_;
    ScrollAnimator scroller_;
    float scrollerLast_ = 0;
};

}  // namespace tk
