// The adapter-fed list: measuring, filling only what is in view, recycling, selection, dividers,
// taps and drags, and the horizontal form.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/FrameLayout.h"
#include "toolkit/ListView.h"
#include "ToolkitHarness.h"

namespace {

using A = tk::MotionEvent::Action;

/// Rows of a fixed size; odd positions are view type 1 when `twoTypes`. Records every call.
class RowAdapter : public tk::Adapter {
public:
    // The pointers are strong, so a recorded row stays alive and a later comparison cannot match a
    // new row at a reused address.
    struct Call {
        int position;
        tk::ViewPtr convert;
        tk::ViewPtr returned;
        int convertWasPosition;  // the position the convertView showed before, or -1
    };
    RowAdapter(tk::Context& context, int count, float rowSize, bool twoTypes = false)
        : context_(context), count_(count), rowSize_(rowSize), twoTypes_(twoTypes) {}

    int count() const override { return count_; }
    // With an idShift of 3, position 13 gets 1000 + 13 - 3 = 1010, the id position 10 had before,
    // as if three items had been put in ahead of it.
    long itemId(int position) const override { return 1000 + position - idShift; }
    bool hasStableIds() const override { return stableIds; }
    int viewTypeCount() const override { return twoTypes_ ? 2 : 1; }
    int itemViewType(int position) const override { return twoTypes_ ? position % 2 : 0; }
    tk::ViewPtr view(int position, tk::ViewPtr convertView, tk::ViewGroup&) override {
        tk::ViewPtr row = convertView;
        // Read before setTag below overwrites it: the tag still holds the position the row showed
        // last. A convert view without an int tag would throw here.
        const int previous = convertView ? std::any_cast<int>(convertView->tag()) : -1;
        if (!row) {
            row = std::make_shared<tk::View>(context_);
            // Size and click listener are set when a row is created and not on reuse, so
            // horizontal and clickableRows must be set before the list first asks for a row.
            row->setLayoutParams(horizontal ? tk::LayoutParams{rowSize_, tk::MATCH_PARENT}
                                            : tk::LayoutParams{tk::MATCH_PARENT, rowSize_});
            if (clickableRows) row->setOnClickListener([this](tk::View&) { ++rowClicks; });
        }
        row->setTag(position);
        row->setId(position);
        calls.push_back({position, convertView, row, previous});
        return row;
    }
    void setCount(int count) { count_ = count; }

    std::vector<Call> calls;
    bool horizontal = false;
    bool clickableRows = false;
    bool stableIds = false;
    int idShift = 0;
    int rowClicks = 0;

private:
    tk::Context& context_;
    int count_;
    float rowSize_;
    bool twoTypes_;
};

int positionOf(const tk::View& row) { return std::any_cast<int>(row.tag()); }

class ListViewTest : public ::testing::Test {
protected:
    /// A list of `height` px (or `spec`) at the content's top-left, 300 wide.
    std::shared_ptr<tk::ListView> makeList(std::shared_ptr<RowAdapter> adapter, float height = 500) {
        auto list = std::make_shared<tk::ListView>(h.context);
        list->setAdapter(adapter);
        h.windows.contentView().addView(list, tk::LayoutParams{300, height, tk::LayoutParams::Kind::Frame});
        h.frame();
        return list;
    }
    std::vector<int> shownPositions(const tk::ListView& list) const {
        std::vector<int> out;
        for (const auto& row : list.children()) out.push_back(positionOf(*row));
        return out;
    }

    // Lists and adapters in a test body are locals and go before this member, which matters
    // because RowAdapter keeps a plain reference to the context.
    tktest::ToolkitHarness h;
};

TEST_F(ListViewTest, a_list_of_ten_thousand_items_creates_only_the_rows_in_view) {
    auto adapter = std::make_shared<RowAdapter>(h.context, 10000, 100);
    auto list = std::make_shared<tk::ListView>(h.context);
    list->setDividerHeight(2);
    list->setAdapter(adapter);
    h.windows.contentView().addView(list, tk::LayoutParams{300, 500, tk::LayoutParams::Kind::Frame});
    h.frame();

    // Rows repeat every 102 px. The fifth spans 408 to 508 and so crosses the 500 px edge, while a
    // sixth would start at 510, out of view.
    EXPECT_EQ(list->childCount(), 5);  // tops 0, 102, 204, 306, 408; the last one partly shown
    EXPECT_EQ(list->firstVisiblePosition(), 0);
    EXPECT_EQ(list->lastVisiblePosition(), 4);
    EXPECT_EQ(list->newRowCount(), 5);
    std::vector<float> tops;
    for (const auto& row : list->children()) tops.push_back(row->top());
    EXPECT_EQ(tops, (std::vector<float>{0, 102, 204, 306, 408}));

    const auto calls = adapter->calls.size();
    list->requestLayout();
    h.frame();
    EXPECT_EQ(adapter->calls.size(), calls) << "a plain re-layout reuses the rows on screen";
}

TEST_F(ListViewTest, rows_scrolled_off_come_back_as_convert_views_of_their_own_type) {
    auto adapter = std::make_shared<RowAdapter>(h.context, 10000, 100, /*twoTypes=*/true);
    auto list = makeList(adapter);
    adapter->calls.clear();
    // Steps shorter than a row make rows leave and enter one at a time. 40 x 95 = 3800 px puts row
    // 38 exactly at the top, with 38 to 42 filling the 500 px.
    for (int i = 0; i < 40; ++i) list->scrollListBy(95);
    h.frame();

    EXPECT_EQ(list->firstVisiblePosition(), 38);
    EXPECT_LE(list->newRowCount(), 5 + 4) << "a few extra rows at most, whatever the distance";
    int recycled = 0;
    for (const auto& call : adapter->calls) {
        if (!call.convert) continue;
        ++recycled;
        SCOPED_TRACE(call.position);
        EXPECT_EQ(call.convert, call.returned);
        // Types follow the parity of the position, so a row that showed an odd position may come
        // back just for an odd one.
        EXPECT_EQ(adapter->itemViewType(call.position), adapter->itemViewType(call.convertWasPosition));
    }
    // Positions 5 to 42 come into view, 38 in all. With at most four new rows allowed above, at
    // least 34 have to be recycled.
    EXPECT_GT(recycled, 30);
}

TEST_F(ListViewTest, the_list_height_follows_its_measure_mode) {
    struct Case {
        const char* name;
        tk::MeasureSpec spec;
        int items;
        float expected;
    };
    // Dividers count between rows and not after the last: three rows of 100 with two dividers of 2
    // and 20 of padding make 324. An unspecified height takes one row and no divider, 120.
    const Case cases[] = {
        {"exactly", tk::MeasureSpec::exactly(450), 3, 450},
        {"at most: rows, dividers and padding", tk::MeasureSpec::atMost(1000), 3, 10 + 300 + 4 + 10},
        {"at most: capped at the limit", tk::MeasureSpec::atMost(250), 3, 250},
        {"unspecified: one row only", tk::MeasureSpec::unspecified(), 3, 10 + 100 + 10},
        {"unspecified and empty: the padding", tk::MeasureSpec::unspecified(), 0, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto list = std::make_shared<tk::ListView>(h.context);
        list->setPadding(0, 10, 0, 10);
        list->setDividerHeight(2);
        list->setAdapter(std::make_shared<RowAdapter>(h.context, c.items, 100));
        list->measure(tk::MeasureSpec::exactly(300), c.spec);
        EXPECT_FLOAT_EQ(list->measuredHeight(), c.expected);
        EXPECT_FLOAT_EQ(list->measuredWidth(), 300);
    }
}

TEST_F(ListViewTest, set_selection_puts_the_row_at_the_top_and_near_the_end_leaves_no_gap) {
    auto adapter = std::make_shared<RowAdapter>(h.context, 50, 100);
    auto list = makeList(adapter);
    list->setSelection(20);
    h.frame();
    EXPECT_EQ(list->firstVisiblePosition(), 20);
    EXPECT_FLOAT_EQ(list->childAt(0)->top(), 0);

    // Rows 48 and 49 would fill 200 of the 500 px, so the last row is set against the bottom edge
    // instead and 45 to 49 show.
    list->setSelection(48);
    h.frame();
    EXPECT_EQ(list->lastVisiblePosition(), 49);
    EXPECT_FLOAT_EQ(list->children().back()->bottom(), 500);
    EXPECT_EQ(list->firstVisiblePosition(), 45);

    auto shortAdapter = std::make_shared<RowAdapter>(h.context, 3, 100);
    list->setAdapter(shortAdapter);
    list->setSelection(2);
    h.frame();
    EXPECT_EQ(shownPositions(*list), (std::vector<int>{0, 1, 2})) << "everything fits: it stays at the top";
    EXPECT_FLOAT_EQ(list->childAt(0)->top(), 0);
}

TEST_F(ListViewTest, scrolling_is_clamped_at_both_ends) {
    auto adapter = std::make_shared<RowAdapter>(h.context, 8, 100);
    auto list = makeList(adapter);
    list->scrollListBy(-50);
    EXPECT_FLOAT_EQ(list->childAt(0)->top(), 0);
    // Eight rows make 800 px in a 500 px list, so the offset stops at 300. The checks need no
    // frame in between, as scrolling moves the rows at once.
    list->scrollListBy(10000);
    EXPECT_EQ(list->lastVisiblePosition(), 7);
    EXPECT_FLOAT_EQ(list->children().back()->bottom(), 500);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 300);
    // Offset 120 is past row 0, which ends at 100, and 20 px into row 1.
    list->scrollToOffset(120);
    EXPECT_EQ(list->firstVisiblePosition(), 1);
    EXPECT_FLOAT_EQ(list->childAt(0)->top(), -20);
}

TEST_F(ListViewTest, a_data_change_asks_again_for_every_visible_row_and_keeps_the_first_position) {
    auto adapter = std::make_shared<RowAdapter>(h.context, 100, 100);
    auto list = makeList(adapter);
    list->setSelection(10);
    h.frame();
    const auto created = list->newRowCount();
    // From here on the log holds just what the data change asks for: five rows, with existing
    // views offered for reuse.
    adapter->calls.clear();
    adapter->notifyDataSetChanged();
    h.frame();
    EXPECT_EQ(list->firstVisiblePosition(), 10);
    ASSERT_EQ(adapter->calls.size(), 5u);
    for (const auto& call : adapter->calls) EXPECT_NE(call.convert, nullptr);
    EXPECT_EQ(list->newRowCount(), created);

    // With stable ids the first item is followed to its new position.
    adapter->stableIds = true;
    // A layout with stable ids on while the ids are still unshifted, so the list can learn that
    // its first row has id 1010 before the data moves.
    list->requestLayout();
    h.frame();
    adapter->idShift = 3;  // every item moved three places down
    adapter->notifyDataSetChanged();
    h.frame();
    EXPECT_EQ(list->firstVisiblePosition(), 13);
}

TEST_F(ListViewTest, a_tap_on_a_plain_row_is_an_item_click_after_the_release) {
    auto adapter = std::make_shared<RowAdapter>(h.context, 20, 100);
    auto list = makeList(adapter);
    std::vector<std::pair<int, long>> clicks;
    list->setOnItemClickListener([&](tk::ListView&, tk::View& row, int position, long id) {
        EXPECT_EQ(positionOf(row), position);
        clicks.emplace_back(position, id);
    });
    h.touch(A::Down, 50, 250);
    h.touch(A::Up, 50, 250);
    // The click is posted to the looper and not run inside the release, so it shows up after
    // runDue. y 250 lies in row 2, which spans 200 to 300 and has id 1000 + 2.
    EXPECT_TRUE(clicks.empty());
    h.looper.runDue();
    EXPECT_EQ(clicks, (std::vector<std::pair<int, long>>{{2, 1002}}));
}

TEST_F(ListViewTest, a_row_that_consumes_the_touch_gets_the_click_instead_of_the_list) {
    auto adapter = std::make_shared<RowAdapter>(h.context, 20, 100);
    adapter->clickableRows = true;
    auto list = makeList(adapter);
    int itemClicks = 0;
    list->setOnItemClickListener([&](tk::ListView&, tk::View&, int, long) { ++itemClicks; });
    h.tap(50, 250);
    EXPECT_EQ(adapter->rowClicks, 1);
    EXPECT_EQ(itemClicks, 0);
}

TEST_F(ListViewTest, dragging_past_the_slop_scrolls_and_cancels_the_row_touch) {
    auto adapter = std::make_shared<RowAdapter>(h.context, 100, 100);
    // Clickable rows would take a click on release, so the zero counts below show that the cancel
    // took effect.
    adapter->clickableRows = true;
    auto list = makeList(adapter);
    std::vector<A> rowEvents;
    // The drag starts at y 350, inside row 3 (300 to 400). Returning false leaves the event to the
    // row's own touch handling.
    list->childAt(3)->setOnTouchListener([&](tk::View&, const tk::MotionEvent& e) {
        rowEvents.push_back(e.action);
        return false;
    });
    int itemClicks = 0;
    list->setOnItemClickListener([&](tk::ListView&, tk::View&, int, long) { ++itemClicks; });
    // 16 px slop at density 2; the content then follows the finger.
    h.drag(50, 350, 50, 150, 10, 2000);
    h.looper.runDue();
    EXPECT_EQ(rowEvents.front(), A::Down);
    EXPECT_EQ(rowEvents.back(), A::Cancel);
    EXPECT_EQ(adapter->rowClicks, 0);
    EXPECT_EQ(itemClicks, 0);
    // The content moved 184 px: row 0 is gone and row 1 starts at 100 - 184 = -84. A fling after
    // the release would spoil the exact value, so the drag is slow.
    EXPECT_EQ(list->firstVisiblePosition(), 1);
    EXPECT_FLOAT_EQ(list->childAt(0)->top(), -84);  // 200 moved, less the 16 px slop
}

TEST_F(ListViewTest, a_fling_keeps_scrolling_on_the_looper_and_a_touch_stops_it) {
    auto adapter = std::make_shared<RowAdapter>(h.context, 1000, 100);
    auto list = makeList(adapter);
    h.drag(50, 400, 50, 100, 3, 48);  // fast
    const int afterDrag = list->firstVisiblePosition();
    h.looper.advance(100);
    const int during = list->firstVisiblePosition();
    EXPECT_GT(during, afterDrag);
    h.touch(A::Down, 50, 250);
    h.touch(A::Up, 50, 250);
    h.looper.advance(2000);
    // Two seconds more would carry a live fling on, so an unchanged position means the touch ended
    // it.
    EXPECT_EQ(list->firstVisiblePosition(), during);
}

TEST_F(ListViewTest, dividers_are_drawn_between_rows_and_after_the_last_when_it_fits) {
    auto adapter = std::make_shared<RowAdapter>(h.context, 3, 100);
    auto list = makeList(adapter);
    list->setDivider(std::make_shared<tk::ColorDrawable>(0xFF00FF00));
    EXPECT_FLOAT_EQ(list->dividerHeight(), 0) << "a colour has no height of its own";
    // The height has to be given here, since a colour drawable supplies none.
    list->setDividerHeight(4);
    h.frame();
    std::vector<float> dividerTops;
    for (const auto& op : h.windows.windows().front()->displayList.ops) {
        if (const auto* f = std::get_if<tk::FillRectOp>(&op); f && f->color == 0xFF00FF00) {
            dividerTops.push_back(f->rect.top);
            EXPECT_FLOAT_EQ(f->rect.height(), 4);
        }
    }
    // Rows start at 0, 104 and 208, and each divider at its row's bottom. The last one, 308 to
    // 312, is drawn since it still fits in 500 px.
    EXPECT_EQ(dividerTops, (std::vector<float>{100, 204, 308}));
}

TEST_F(ListViewTest, a_horizontal_list_lays_columns_out_left_to_right_and_recycles_them) {
    auto adapter = std::make_shared<RowAdapter>(h.context, 100, 150);
    adapter->horizontal = true;
    auto list = std::make_shared<tk::ListView>(h.context);
    list->setOrientation(tk::ListView::Orientation::Horizontal);
    list->setDividerWidth(8);
    list->setAdapter(adapter);
    h.windows.contentView().addView(list, tk::LayoutParams{936, 422, tk::LayoutParams::Kind::Frame});
    h.frame();
    std::vector<float> lefts;
    for (const auto& col : list->children()) {
        lefts.push_back(col->left());
        EXPECT_FLOAT_EQ(col->height(), 422);
    }
    // Columns repeat every 158 px (150 + 8). The sixth spans 790 to 940 and crosses the 936 px
    // edge; a seventh would start at 948.
    EXPECT_EQ(lefts, (std::vector<float>{0, 158, 316, 474, 632, 790}));

    h.drag(800, 200, 100, 200, 10, 2000);
    EXPECT_GT(list->firstVisiblePosition(), 2);
    // Six columns filled the list at first, which leaves room for two more new ones however many
    // scroll by.
    EXPECT_LE(list->newRowCount(), 8);
    list->setSelection(10);
    h.frame();
    EXPECT_FLOAT_EQ(list->childAt(0)->left(), 0);
    EXPECT_EQ(positionOf(*list->childAt(0)), 10);
}

}  // namespace
