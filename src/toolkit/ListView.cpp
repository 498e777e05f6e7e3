/*
 * Shows an adapter's items as a scrolling row or column in which only the rows in view are
 * children; the others wait in scrap_, one pool per view type, to be offered back to the adapter.
 * firstPosition_ and firstOffset_ say where the next layout starts, while childFirst_ is the
 * position child 0 holds now. Data changes, selection and scrolling alter the starting point, and
 * layoutRows then fills the visible stretch from there, corrects it at both ends of the data and
 * writes the result back. Touches pass from interception to scrolling, a tap or a fling, and a
 * fling is a series of small scrollListBy steps.
 */
#include "toolkit/ListView.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "toolkit/Context.h"
#include "toolkit/DragSlop.h"
#include "toolkit/DrawableDrawing.h"
#include "toolkit/Looper.h"
#include "toolkit/ToolkitError.h"

namespace tk {
namespace {

// Searches depth first, the view itself included, and stops at the first hit. onTouchEvent gives
// no item click to a row for which this is true.
bool hasFocusableInside(const View& view) {
    if (view.isFocusable()) return true;
    if (const auto* group = dynamic_cast<const ViewGroup*>(&view)) {
        for (const auto& child : group->children()) {
            if (hasFocusableInside(*child)) return true;
        }
    }
    return false;
}

// A release at this speed or slower ends the scroll without a fling.
constexpr float MIN_FLING_VELOCITY_DP = 50;    // dp per second
constexpr float FLING_DECELERATION_DP = 2000;  // dp per second squared

}  // namespace

ListView::ListView(Context& context) : ViewGroup(context), scroller_(context.looper()) {}

ListView::~ListView() {
    // The observer holds a plain `this`, so it must be gone from the adapter before the list is.
    if (adapter_) adapter_->unregisterDataSetObserver(observer_);
}

LayoutParams ListView::generateDefaultLayoutParams() const {
    return vertical() ? LayoutParams{MATCH_PARENT, WRAP_CONTENT, LayoutParams::Kind::List}
                      : LayoutParams{WRAP_CONTENT, MATCH_PARENT, LayoutParams::Kind::List};
}

void ListView::setOrientation(Orientation orientation) {
    if (orientation == orientation_) return;
    orientation_ = orientation;
    scrapAllChildren();
    // The cached sizes run along the old axis and say nothing about the new one.
    sizeCache_.clear();
    requestLayout();
}

void ListView::setAdapter(AdapterPtr adapter) {
    if (adapter_) adapter_->unregisterDataSetObserver(observer_);
    scroller_.abort();
    while (childCount() > 0) removeViewInLayout(childAt(childCount() - 1).get());
    // Rows made by the old adapter are dropped rather than pooled, since the new adapter must not
    // be offered them as convertViews.
    scrap_.clear();
    // The keys are raw pointers; an entry left behind could match a new view created at a freed
    // address.
    rowType_.clear();
    sizeCache_.clear();
    adapter_ = std::move(adapter);
    firstPosition_ = 0;
    firstOffset_ = 0;
    childFirst_ = 0;
    dataChanged_ = false;
    anchorId_.reset();
    if (adapter_) {
        // The view type is the index of the pool, and there is at least one pool whatever the
        // adapter reports.
        scrap_.resize(static_cast<std::size_t>(std::max(1, adapter_->viewTypeCount())));
        observer_ = adapter_->registerDataSetObserver([this] { dataChanged(); });
    }
    requestLayout();
}

void ListView::dataChanged() {
    // Only notes the change. The old rows stay on screen as children until layoutRows replaces
    // them, and onMeasure stops reading them through this flag.
    dataChanged_ = true;
    if (childCount() > 0) {
        firstPosition_ = childFirst_;
        // The offset is relative to the leading padding and negative for a row partly scrolled
        // out: a top of -30 with a padding of 10 gives -40.
        firstOffset_ = (vertical() ? childAt(0)->top() : childAt(0)->left()) - leadingPadding();
    }
    // The adapter already holds the new data: follow the id the first row had when it was laid out.
    anchorId_ = childCount() > 0 ? shownFirstId_ : std::nullopt;
    // Sizes are kept by position, and a position may now hold another item.
    sizeCache_.clear();
    requestLayout();
}

void ListView::setDivider(DrawablePtr divider) {
    divider_ = std::move(divider);
    // The thickness comes from the drawable each time, so a size set through setDividerHeight
    // lasts only if it is set after the divider.
    float size = divider_ ? (vertical() ? divider_->intrinsicHeight() : divider_->intrinsicWidth()) : 0;
    dividerSize_ = std::max(0.0f, size);
    requestLayout();
}

void ListView::setDividerHeight(float px) {
    // Layout leaves this gap between rows even when no divider drawable is set.
    dividerSize_ = std::max(0.0f, px);
    requestLayout();
}

void ListView::setSelection(int position) {
    // Kept until the next layout, which limits it to the positions that exist by then and puts the
    // row at the leading edge, as far as the end of the data allows. An empty list discards it.
    pendingSelection_ = position;
    requestLayout();
}

int ListView::firstVisiblePosition() const { return childCount() > 0 ? childFirst_ : firstPosition_; }

// Without children this is one less than the first position, so -1 for a list at 0.
int ListView::lastVisiblePosition() const { return firstVisiblePosition() + childCount() - 1; }

std::size_t ListView::scrapCount() const {
    std::size_t n = 0;
    for (const auto& pool : scrap_) n += pool.size();
    return n;
}

float ListView::leadingPadding() const { return vertical() ? padding().top : padding().left; }

float ListView::trailingPadding() const { return vertical() ? padding().bottom : padding().right; }

bool ListView::performItemClick(View* row, int position, long id) {
    if (!itemClickListener_) return false;
    View* target = row;
    // Without a row given, the child that shows the position is used, or the list itself when the
    // position is off screen.
    if (target == nullptr) {
        int index = position - childFirst_;
        target = index >= 0 && index < childCount() ? childAt(index).get() : this;
    }
    // The listener may remove the row, release the list or set another listener. The two locks and
    // the copied listener keep everything in this call alive until it returns.
    auto keepList = weak_from_this().lock();
    auto keepRow = target->weak_from_this().lock();
    auto listener = itemClickListener_;
    listener(*this, *target, position, id);
    return true;
}

// Gets a row from the adapter, offering a pooled one of the same type. The row is not yet placed,
// so the caller must either add it as a child or hand it to scrap.
ViewPtr ListView::obtainView(int position) {
    const int type = adapter_->itemViewType(position);
    ViewPtr convert;
    // A type outside the pools, negative ones included, gets no convertView.
    if (type >= 0 && static_cast<std::size_t>(type) < scrap_.size() && !scrap_[static_cast<std::size_t>(type)].empty()) {
        auto& pool = scrap_[static_cast<std::size_t>(type)];
        convert = pool.back();
        // Taken out before the adapter runs, so the same view cannot be offered twice at once.
        pool.pop_back();
    }
    ++adapterViewCalls_;
    ViewPtr row = adapter_->view(position, convert, *this);
    if (!row) throw ToolkitError("ListView: the adapter returned no view for position " + std::to_string(position));
    if (row != convert) {
        ++newRowCount_;
        // rowType_ still holds the view's type, which leads it back to the pool it came from.
        if (convert) scrap(convert);  // not taken: keep it for the next row of its type
    }
    // Remembered per view, because by the time the row is scrapped the adapter may give its
    // position another type.
    rowType_[row.get()] = type;
    return row;
}

void ListView::scrap(const ViewPtr& row) {
    if (row->parent() == this) removeViewInLayout(row.get());
    // A reused row must not carry on with an animation begun for another item.
    row->clearAnimation();
    auto it = rowType_.find(row.get());
    const int type = it == rowType_.end() ? Adapter::IGNORE_ITEM_VIEW_TYPE : it->second;
    // A row with an unknown type or one without a pool is let go, and its entry goes too, so that
    // no raw pointer outlives it in the map.
    if (type < 0 || static_cast<std::size_t>(type) >= scrap_.size()) {
        if (it != rowType_.end()) rowType_.erase(it);
        return;
    }
    scrap_[static_cast<std::size_t>(type)].push_back(row);
}

void ListView::scrapAllChildren() {
    while (childCount() > 0) {
        // Pools hand out the row put in last. Going from the last child to the first leaves the
        // first row on top: A, B, C of one type go in as C, B, A and come out as A, B, C, so items
        // tend to get their former views back.
        ViewPtr row = childAt(childCount() - 1);
        scrap(row);
    }
}

void ListView::measureRow(View& row, MeasureSpec crossParentSpec) {
    // A row without params is measured with the list's defaults, the same ones layoutRows gives it
    // when it is added.
    const LayoutParams lp = row.layoutParams() ? *row.layoutParams() : generateDefaultLayoutParams();
    const Insets& pad = padding();
    if (vertical()) {
        MeasureSpec w = childMeasureSpec(crossParentSpec, pad.left + pad.right, lp.width);
        // Only a size of 0 or more is fixed. Otherwise the row chooses its own length, however
        // little of the list is left, since it can be scrolled.
        MeasureSpec h = lp.height >= 0 ? MeasureSpec::exactly(lp.height) : MeasureSpec::unspecified();
        row.measure(w, h);
    } else {
        MeasureSpec h = childMeasureSpec(crossParentSpec, pad.top + pad.bottom, lp.height);
        MeasureSpec w = lp.width >= 0 ? MeasureSpec::exactly(lp.width) : MeasureSpec::unspecified();
        row.measure(w, h);
    }
}

void ListView::onMeasure(MeasureSpec widthSpec, MeasureSpec heightSpec) {
    using M = MeasureSpec::Mode;
    const MeasureSpec crossSpec = vertical() ? widthSpec : heightSpec;
    const MeasureSpec mainSpec = vertical() ? heightSpec : widthSpec;
    const Insets& pad = padding();
    const float crossPad = vertical() ? pad.left + pad.right : pad.top + pad.bottom;
    const float mainPad = vertical() ? pad.top + pad.bottom : pad.left + pad.right;
    const int count = adapter_ ? adapter_->count() : 0;

    // Rows measured here only for their size go back to the scrap, unless they are on screen.
    auto measuredRowSize = [&](int position, float& cross) {
        int index = position - childFirst_;
        ViewPtr row;
        // After a data change the children still show old items, so sizes must come from the
        // adapter's rows instead.
        bool onScreen = !dataChanged_ && index >= 0 && index < childCount();
        row = onScreen ? childAt(index) : obtainView(position);
        measureRow(*row, crossSpec);
        cross = vertical() ? row->measuredWidth() : row->measuredHeight();
        float size = rowSize(*row);
        // Going back at once lets the next position of that type reuse the view, so measuring many
        // rows need not create many.
        if (!onScreen) scrap(row);
        return size;
    };

    float cross = crossSpec.size;
    float firstRowCross = 0;
    float firstRowMain = 0;
    // The first row stands for all the others when an axis is unbounded: its cross size sets the
    // list's, and its length alone is the list's length.
    if (count > 0 && (crossSpec.mode == M::Unspecified || mainSpec.mode == M::Unspecified)) {
        firstRowMain = measuredRowSize(0, firstRowCross);
    }
    if (crossSpec.mode == M::Unspecified) cross = firstRowCross + crossPad;

    float main = mainSpec.size;
    if (mainSpec.mode == M::Unspecified) {
        main = mainPad + (count > 0 ? firstRowMain : 0);
    } else if (mainSpec.mode == M::AtMost) {
        float total = mainPad;
        for (int i = 0; i < count; ++i) {
            if (i > 0) total += dividerSize_;
            float ignored = 0;
            total += measuredRowSize(i, ignored);
            // Stops as soon as the limit is reached, so a long list measures only what fits. With
            // a limit of 300, rows of 50 and dividers of 1, the sixth row brings 305 and ends the
            // loop at 300.
            if (total >= mainSpec.size) {
                total = mainSpec.size;
                break;
            }
        }
        main = total;
    }
    if (vertical()) {
        setMeasuredDimension(std::max(cross, suggestedMinimumWidth()), std::max(main, suggestedMinimumHeight()));
    } else {
        setMeasuredDimension(std::max(main, suggestedMinimumWidth()), std::max(cross, suggestedMinimumHeight()));
    }
    // An exact spec overrides the suggested minimum applied just above.
    if (widthSpec.mode == M::Exactly) setMeasuredDimension(widthSpec.size, measuredHeight());
    if (heightSpec.mode == M::Exactly) setMeasuredDimension(measuredWidth(), heightSpec.size);
}

void ListView::onLayout(bool /*changed*/) { layoutRows(); }

ViewPtr ListView::rowFor(int position, std::vector<ViewPtr>& active, MeasureSpec crossSpec) {
    ViewPtr row;
    int index = position - childFirst_;
    // Indexes by the old childFirst_, which must therefore stay unchanged until the layout has
    // taken its last row.
    if (index >= 0 && static_cast<std::size_t>(index) < active.size() && active[static_cast<std::size_t>(index)]) {
        // Moving the row out empties its slot. What is still in `active` at the end was not needed
        // and is scrapped.
        row = std::move(active[static_cast<std::size_t>(index)]);
    } else {
        row = obtainView(position);
    }
    measureRow(*row, crossSpec);
    // -1 stands for a size not yet known; scrollOffset fills such gaps with an average.
    if (sizeCache_.size() < static_cast<std::size_t>(position) + 1) sizeCache_.resize(static_cast<std::size_t>(position) + 1, -1);
    sizeCache_[static_cast<std::size_t>(position)] = rowSize(*row);
    return row;
}

void ListView::layoutRows() {
    // The adapter and the rows run code of their own during a layout, and a call back into this
    // method would change the children under the loop.
    if (inLayout_) return;
    inLayout_ = true;
    // Clears the flag on every way out, including the early return for an empty list and the
    // exception thrown by obtainView.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{inLayout_};

    const int count = adapter_ ? adapter_->count() : 0;
    if (dataChanged_) {
        // Every row is asked for again; the old rows are offered back as convertViews.
        scrapAllChildren();
        dataChanged_ = false;
        // With two items inserted above, the row at position 3 is found again at 5 and keeps its
        // offset, so the view does not jump. If the id is gone, the old position stays and is
        // clamped below.
        if (anchorId_ && adapter_) {
            for (int p = 0; p < count; ++p) {
                if (adapter_->itemId(p) == *anchorId_) {
                    firstPosition_ = p;
                    break;
                }
            }
        }
        anchorId_.reset();
    }
    if (count == 0) {
        scrapAllChildren();
        firstPosition_ = 0;
        firstOffset_ = 0;
        childFirst_ = 0;
        pendingSelection_.reset();
        return;
    }
    // Handled after the anchor, so an explicit selection wins over keeping the old place.
    if (pendingSelection_) {
        firstPosition_ = *pendingSelection_;
        firstOffset_ = 0;
        pendingSelection_.reset();
    }
    firstPosition_ = std::clamp(firstPosition_, 0, count - 1);

    const float start = leadingPadding();
    const float end = axisLength() - trailingPadding();
    // Spans the full cross size; measureRow takes the paddings off.
    const MeasureSpec crossSpec = MeasureSpec::exactly(vertical() ? width() : height());
    // A copy that shares ownership, so rows stay alive while they leave the child list. After a
    // data change it is empty.
    std::vector<ViewPtr> active(children().begin(), children().end());
    std::deque<Placed> placed;
    auto size = [this](const Placed& p) { return rowSize(*p.view); };

    int pos = firstPosition_;
    float top = start + firstOffset_;
    ViewPtr pending;
    // Skip rows that lie wholly before the leading edge.
    while (pos < count - 1) {
        ViewPtr row = rowFor(pos, active, crossSpec);
        // With rows of 50, no dividers and a top of -120, two rows are skipped and the third, at
        // -20, is the first to show. It is kept in `pending` so that it is not asked for twice.
        // The last item is never skipped.
        if (top + rowSize(*row) > start) {
            pending = row;
            break;
        }
        scrap(row);
        top += rowSize(*row) + dividerSize_;
        ++pos;
    }
    auto fillForward = [&] {
        while (top < end && pos < count) {
            ViewPtr row = pending ? std::move(pending) : rowFor(pos, active, crossSpec);
            pending.reset();
            placed.push_back({pos, row, top});
            top += rowSize(*row) + dividerSize_;
            ++pos;
        }
    };
    fillForward();
    // Not placed when it starts at or past the trailing edge, as after a large positive offset.
    if (pending) scrap(pending);
    pending.reset();

    if (!placed.empty()) {
        // At the end of the data, no gap after the last row: move everything toward the end.
        if (pos == count) {
            // If the last row ends at 260 and the edge is at 300, all rows move by 40, and the
            // loop below fills the room this opens at the front.
            float lastEnd = placed.back().start + size(placed.back());
            if (lastEnd < end) {
                for (auto& p : placed) p.start += end - lastEnd;
            }
        }
        while (placed.front().start > start && placed.front().position > 0) {
            int p = placed.front().position - 1;
            ViewPtr row = rowFor(p, active, crossSpec);
            // The new start is worked out from the current front row before the new one takes its
            // place.
            placed.push_front({p, row, placed.front().start - dividerSize_ - rowSize(*row)});
        }
        // The first item never starts after the leading edge: when everything fits it sits there.
        if (placed.front().position == 0 && placed.front().start > start) {
            // Three rows of 50 in a 300 px list were first moved to 150 and return to 0 here. The
            // same step undoes a scroll past the first item.
            float shift = start - placed.front().start;
            for (auto& p : placed) p.start += shift;
        }
        // The shift toward the start may have opened room at the end, so filling goes on after the
        // last placed row.
        top = placed.back().start + size(placed.back()) + dividerSize_;
        pos = placed.back().position + 1;
        fillForward();
        // The shifts can also push rows out of view. A row that only touches an edge counts as
        // outside, here and at the front.
        while (!placed.empty() && placed.back().start >= end) {
            scrap(placed.back().view);
            placed.pop_back();
        }
        while (!placed.empty() && placed.front().start + size(placed.front()) <= start) {
            scrap(placed.front().view);
            placed.pop_front();
        }
    }
    for (auto& row : active) {
        if (row) scrap(row);
    }

    // Children in position order; rows that stay keep their place (and any touch on them).
    for (int i = childCount() - 1; i >= 0; --i) {
        const View* child = childAt(i).get();
        bool kept = std::any_of(placed.begin(), placed.end(), [child](const Placed& p) { return p.view.get() == child; });
        if (!kept) scrap(childAt(i));
    }
    const Insets& pad = padding();
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Placed& p = placed[i];
        if (p.view->parent() != this) {
            LayoutParams lp = p.view->layoutParams() ? *p.view->layoutParams() : generateDefaultLayoutParams();
            // Inserting at index i makes child i the row at childFirst_ + i, which taps, drawing
            // and click lookup all rely on.
            addViewInLayout(p.view, static_cast<int>(i), std::move(lp));
        }
        const float w = p.view->measuredWidth();
        const float h = p.view->measuredHeight();
        if (vertical()) {
            p.view->layout(pad.left, p.start, pad.left + w, p.start + h);
        } else {
            p.view->layout(p.start, pad.top, p.start + w, pad.top + h);
        }
    }
    if (!placed.empty()) {
        // Changed only now, since rowFor needed the old value throughout.
        childFirst_ = placed.front().position;
        firstPosition_ = childFirst_;
        // Stores the corrected offset, so scrolling past either end leaves nothing to be undone by
        // a later scroll.
        firstOffset_ = placed.front().start - start;
    }
    shownFirstId_.reset();
    // Without stable ids there is no anchor, and a data change keeps the position instead.
    if (!placed.empty() && adapter_->hasStableIds()) shownFirstId_ = adapter_->itemId(childFirst_);
}

void ListView::dispatchDraw(DisplayList& out, std::int64_t frameTimeMs) {
    const Insets& pad = padding();
    out.save();
    // Keeps rows that are partly scrolled out from drawing over the paddings; the restore at the
    // end lifts the clip.
    out.add(ClipRectOp{{pad.left, pad.top, width() - pad.right, height() - pad.bottom}});
    if (divider_ && dividerSize_ > 0 && adapter_) {
        const int count = adapter_->count();
        const bool allEnabled = adapter_->areAllItemsEnabled();
        const float end = axisLength() - trailingPadding();
        for (int i = 0; i < childCount(); ++i) {
            const View& row = *childAt(i);
            const int position = childFirst_ + i;
            // A divider needs an enabled row on both sides. The last item has no next one to ask
            // about.
            if (!allEnabled && (!adapter_->isEnabled(position) ||
                                   (position + 1 < count && !adapter_->isEnabled(position + 1)))) {
                continue;
            }
            const float rowEnd = vertical() ? row.bottom() : row.right();
            if (rowEnd + dividerSize_ > end && position + 1 >= count) continue;  // no room after the last row
            RectF bounds = vertical() ? RectF{pad.left, rowEnd, width() - pad.right, rowEnd + dividerSize_}
                                      : RectF{rowEnd, pad.top, rowEnd + dividerSize_, height() - pad.bottom};
            drawDrawable(out, *divider_, bounds);
        }
    }
    ViewGroup::dispatchDraw(out, frameTimeMs);
    out.restore();
}

std::string ListView::describeDetails() const {
    return ViewGroup::describeDetails() + ", first=" + std::to_string(firstVisiblePosition()) +
        ", count=" + std::to_string(adapter_ ? adapter_->count() : 0);
}

// A positive delta moves the content toward the start and so brings later items into view.
void ListView::scrollListBy(float delta) {
    if (delta == 0) return;
    if (childCount() == 0) {
        // Nothing is laid out yet, so the distance is added to the offset the next layout starts
        // from.
        firstOffset_ -= delta;
        requestLayout();
        return;
    }
    firstPosition_ = childFirst_;
    // Starts from where child 0 really is: at -20 past the padding, a delta of 30 gives -50.
    firstOffset_ = (vertical() ? childAt(0)->top() : childAt(0)->left()) - leadingPadding() - delta;
    // Runs at once rather than with the next layout pass, so smoothScrollBy can compare positions
    // right after the call.
    layoutRows();
    invalidate();
}

float ListView::scrollOffset() const {
    if (childCount() == 0) return 0;
    float known = 0;
    int knownCount = 0;
    for (float s : sizeCache_) {
        if (s >= 0) {
            known += s;
            ++knownCount;
        }
    }
    // Rows not measured since the cache was cleared count as the mean of the known ones, so the
    // result is an estimate: known sizes of 40 and 60 make an unknown row 50.
    const float average = knownCount > 0 ? known / static_cast<float>(knownCount) : 0;
    float offset = 0;
    for (int p = 0; p < childFirst_; ++p) {
        float s = static_cast<std::size_t>(p) < sizeCache_.size() && sizeCache_[static_cast<std::size_t>(p)] >= 0
            ? sizeCache_[static_cast<std::size_t>(p)]
            : average;
        offset += s + dividerSize_;
    }
    // The part of the first row already scrolled out adds to the total: an offset of -20 adds 20.
    return offset - ((vertical() ? childAt(0)->top() : childAt(0)->left()) - leadingPadding());
}

void ListView::scrollToOffset(float offset) {
    scroller_.abort();
    firstPosition_ = 0;
    // Starts from the first item and lets layoutRows skip forward by real row sizes, so a far
    // offset asks for every row on the way. An offset past the end is pulled back there.
    firstOffset_ = -std::max(0.0f, offset);
    if (childCount() == 0 || axisLength() <= 0) {
        requestLayout();
        return;
    }
    layoutRows();
    invalidate();
}

void ListView::smoothScrollBy(float distance, std::int64_t durationMs) {
    // The scroller reports the distance since its start, not steps: values of 12 and then 20
    // scroll by 12 and then 8.
    scrollerLast_ = 0;
    scroller_.start(0, distance, durationMs, Interpolators::decelerate(), [this](float value) {
        float step = value - scrollerLast_;
        scrollerLast_ = value;
        // Position and edge are both compared, since scrolling by exactly one row can leave the
        // first edge where it was.
        const int before = childFirst_;
        const float beforeStart = childCount() > 0 ? (vertical() ? childAt(0)->top() : childAt(0)->left()) : 0;
        scrollListBy(step);
        const float afterStart = childCount() > 0 ? (vertical() ? childAt(0)->top() : childAt(0)->left()) : 0;
        // At either end the content no longer moves: stop instead of pushing against it.
        if (step != 0 && before == childFirst_ && beforeStart == afterStart) scroller_.abort();
    }, {});
}

void ListView::fling(float velocity) {
    const float decel = context().displayMetrics().dpToPx(FLING_DECELERATION_DP);
    const float v = std::abs(velocity);
    // Constant deceleration gives v² / 2a for the distance and v / a for the time. At 1000 px/s
    // and a deceleration of 2000 px/s² that is 250 px in 500 ms.
    const float distance = v * v / (2 * decel) * (velocity < 0 ? -1.0f : 1.0f);
    const auto duration = static_cast<std::int64_t>(std::lround(1000.0 * static_cast<double>(v / decel)));
    smoothScrollBy(distance, duration);
}

int ListView::positionAt(float x, float y) const {
    for (int i = childCount() - 1; i >= 0; --i) {
        const View& row = *childAt(i);
        if (row.visibility() != Visibility::Visible) continue;
        if (row.frame().contains(x, y)) return childFirst_ + i;
    }
    // Paddings, dividers and rows that are not Visible give -1, and a tap there clicks nothing.
    return -1;
}

void ListView::beginGesture(const MotionEvent& down) {
    downX_ = down.x;
    downY_ = down.y;
    lastMain_ = mainOf(down);
    // Samples of the previous gesture must not count toward the speed of this one.
    velocity_.clear();
    velocity_.add(down.timeMs, mainOf(down));
    motionPosition_ = positionAt(down.x, down.y);
}

bool ListView::startDragIfPastSlop(const MotionEvent& e) {
    const auto origin = drag_slop::dragOrigin(vertical() ? downY_ : downX_, mainOf(e), touchSlop());
    if (!origin) return false;
    if (!touchScrollEnabled_) {
        // A drag is not a tap even where it may not scroll: the gesture ends here for the list.
        touchMode_ = TouchMode::Rest;
        return false;
    }
    touchMode_ = TouchMode::Scrolling;
    // Scrolling is measured from the origin the slop check returns, not from the touch-down point.
    lastMain_ = *origin;
    return true;
}

bool ListView::onInterceptTouchEvent(const MotionEvent& event) {
    using A = MotionEvent::Action;
    switch (event.action) {
        case A::Down: {
            // Read before the abort, which would make it false.
            const bool flinging = scroller_.isRunning();
            scroller_.abort();
            beginGesture(event);
            // A touch that stops a fling is the list's: it neither taps nor reaches a row.
            touchMode_ = flinging && touchScrollEnabled_ ? TouchMode::Scrolling : TouchMode::Down;
            return touchMode_ == TouchMode::Scrolling;
        }
        case A::Move:
            // Recorded even while a row holds the gesture, so the speed is known if the list takes
            // over.
            velocity_.add(event.timeMs, mainOf(event));
            return touchMode_ == TouchMode::Down && startDragIfPastSlop(event);
        case A::Up:
        case A::Cancel:
            touchMode_ = TouchMode::Rest;
            return false;
    }
    return false;
}

bool ListView::onTouchEvent(const MotionEvent& event) {
    using A = MotionEvent::Action;
    if (!isEnabled()) return false;
    switch (event.action) {
        case A::Down:
            // A touch that stopped a fling was set up during interception; starting it anew would
            // turn it into a tap.
            if (touchMode_ != TouchMode::Scrolling) {
                // The list itself takes the gesture (no row consumed it): a tap here clicks an item.
                beginGesture(event);
                touchMode_ = TouchMode::Down;
            }
            return true;
        case A::Move:
            velocity_.add(event.timeMs, mainOf(event));
            if (touchMode_ == TouchMode::Down) startDragIfPastSlop(event);
            // Checked anew rather than as an else, so the move that passes the slop already
            // scrolls.
            if (touchMode_ == TouchMode::Scrolling) {
                const float main = mainOf(event);
                const float moved = main - lastMain_;
                lastMain_ = main;
                // Content follows the finger: from 200 to 185 is a move of -15 and scrolls forward
                // by 15.
                scrollListBy(-moved);
            }
            return true;
        case A::Up: {
            // The data may have changed since the touch went down, so the position is checked
            // against the current count first.
            if (touchMode_ == TouchMode::Down && motionPosition_ >= 0 && adapter_ &&
                motionPosition_ < adapter_->count() && adapter_->isEnabled(motionPosition_)) {
                const int index = motionPosition_ - childFirst_;
                if (index >= 0 && index < childCount() && !hasFocusableInside(*childAt(index))) {
                    // Like a view's click, the item click comes after the release has returned.
                    std::weak_ptr<View> self = weak_from_this();
                    // Weak references let the list or row go before the posted task runs. The
                    // parent check there also drops the click if the row has been scrapped
                    // meanwhile.
                    std::weak_ptr<View> row = childAt(index);
                    const int position = motionPosition_;
                    const long id = adapter_->itemId(position);
                    context().looper().post([self, row, position, id] {
                        auto list = std::static_pointer_cast<ListView>(self.lock());
                        auto r = row.lock();
                        if (list && r && r->parent() == list.get()) list->performItemClick(r.get(), position, id);
                    });
                }
            } else if (touchMode_ == TouchMode::Scrolling) {
                velocity_.add(event.timeMs, mainOf(event));
                const float v = velocity_.velocity();
                // The velocity is the finger's, and the list scrolls the opposite way, hence the
                // minus.
                if (std::abs(v) > context().displayMetrics().dpToPx(MIN_FLING_VELOCITY_DP)) fling(-v);
            }
            touchMode_ = TouchMode::Rest;
            return true;
        }
        case A::Cancel:
            // A cancelled gesture ends with neither a click nor a fling.
            touchMode_ = TouchMode::Rest;
            return true;
    }
    return true;
}

}  // namespace tk
