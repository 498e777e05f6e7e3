// The vertical scroll view: one child measured without a height limit, clamped offsets that need
// a layout first, dragging that takes the gesture from the child, and smooth scrolling on the
// looper's clock.

#include <gtest/gtest.h>

#include "toolkit/LinearLayout.h"
#include "toolkit/ScrollView.h"
#include "toolkit/ToolkitError.h"
#include "toolkit/ToolkitTestContext.h"

namespace tk {
namespace {

using A = MotionEvent::Action;

// Two rows of 300 px make 600 px of content in a 220 px view with 10 px of padding above and
// below, so 200 px show and the offset can reach 400. SetUp leaves the layout to the tests, as one
// of them scrolls before it.
class ScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        scroll = std::make_shared<ScrollView>(env.context);
        scroll->setPadding(0, 10, 0, 10);
        column = std::make_shared<LinearLayout>(env.context, LinearLayout::VERTICAL);
        for (int i = 0; i < 2; ++i) {
            auto row = std::make_shared<View>(env.context);
            column->addView(row, LayoutParams(MATCH_PARENT, 300, LayoutParams::Kind::Linear));
        }
        scroll->addView(column, LayoutParams(MATCH_PARENT, MATCH_PARENT, LayoutParams::Kind::Frame));
    }
    void layout() {
        scroll->measure(MeasureSpec::exactly(100), MeasureSpec::exactly(220));
        scroll->layout(0, 0, 100, 220);
    }
    // Declared first so that it is destroyed last, after the views built on its context.
    test::ToolkitTestContext env;
    std::shared_ptr<ScrollView> scroll;
    std::shared_ptr<LinearLayout> column;
};

TEST_F(ScrollViewTest, the_child_is_as_tall_as_its_content_even_when_it_asks_to_fill) {
    layout();
    EXPECT_FLOAT_EQ(column->height(), 600);
    EXPECT_FLOAT_EQ(column->width(), 100);
    EXPECT_FLOAT_EQ(scroll->maxScrollY(), 400);
}

TEST_F(ScrollViewTest, scroll_offsets_are_clamped_and_lost_before_the_first_layout) {
    // No extent is known before a layout, so the 100 is lost and the later layout does not bring
    // it back.
    scroll->scrollTo(0, 100);
    layout();
    EXPECT_FLOAT_EQ(scroll->scrollY(), 0);
    struct Row {
        float asked;
        float got;
    } rows[] = {{100, 100}, {1000, 400}, {-5, 0}, {400, 400}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.asked);
        scroll->scrollTo(0, r.asked);
        EXPECT_FLOAT_EQ(scroll->scrollY(), r.got);
    }
    // The loop left the offset at 400. With 300 px of content and 200 visible, the layout has to
    // pull it back to 100.
    column->removeViewAt(1);
    layout();
    EXPECT_FLOAT_EQ(scroll->scrollY(), 100) << "re-clamped after the content shrank";
}

TEST_F(ScrollViewTest, fill_viewport_stretches_a_short_child) {
    column->removeViewAt(1);
    column->childAt(0)->layoutParamsOrDefault().height = 50;
    scroll->setFillViewport(true);
    layout();
    // 220 less 20 of padding: the child fills what is visible, not the whole view.
    EXPECT_FLOAT_EQ(column->height(), 200);
    scroll->setFillViewport(false);
    layout();
    EXPECT_FLOAT_EQ(column->height(), 50);
}

TEST_F(ScrollViewTest, a_second_child_is_refused) {
    EXPECT_THROW(scroll->addView(std::make_shared<View>(env.context)), ToolkitError);
    EXPECT_EQ(scroll->childCount(), 1);
    EXPECT_EQ(scroll->childAt(0), column);
}

TEST_F(ScrollViewTest, a_drag_past_the_slop_scrolls_and_cancels_the_childs_click) {
    auto row = column->childAt(0);
    std::vector<A> seen;
    int clicks = 0;
    // Returning false lets the row handle the event itself, so its click stays possible.
    row->setOnTouchListener([&](View&, const MotionEvent& e) {
        seen.push_back(e.action);
        return false;
    });
    row->setOnClickListener([&](View&) { ++clicks; });
    layout();
    const float slop = 8 * env.context.displayMetrics().density;
    scroll->dispatchTouchEvent({A::Down, 50, 100});
    scroll->dispatchTouchEvent({A::Move, 50, 100 - slop / 2});
    EXPECT_FLOAT_EQ(scroll->scrollY(), 0) << "within the slop nothing scrolls";
    // This move crosses the slop and is spent on taking the gesture from the row, which sees it as
    // Cancel. Scrolling counts from here, so the next move, 30 px further, gives 30.
    scroll->dispatchTouchEvent({A::Move, 50, 100 - slop - 10});
    scroll->dispatchTouchEvent({A::Move, 50, 100 - slop - 40});
    EXPECT_FLOAT_EQ(scroll->scrollY(), 30);
    scroll->dispatchTouchEvent({A::Up, 50, 100 - slop - 40});
    env.looper.runDue();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(seen, (std::vector<A>{A::Down, A::Move, A::Cancel}));

    // After 30 px of scrolling, y 100 is still within the 300 px first row, so the tap lands on
    // the same listener.
    scroll->dispatchTouchEvent({A::Down, 50, 100});
    scroll->dispatchTouchEvent({A::Up, 50, 100});
    env.looper.runDue();
    EXPECT_EQ(clicks, 1) << "a tap reaches the child";
}

TEST_F(ScrollViewTest, content_that_takes_no_touches_still_drags) {
    layout();
    scroll->dispatchTouchEvent({A::Down, 50, 150});
    scroll->dispatchTouchEvent({A::Move, 50, 50});
    // No child holds the touch here, so there is nothing to cancel and the crossing move scrolls
    // at once by what exceeds the slop.
    EXPECT_FLOAT_EQ(scroll->scrollY(), 100 - 8 * env.context.displayMetrics().density);
}

TEST_F(ScrollViewTest, smooth_scrolling_moves_over_time_and_ends_on_the_clamped_target) {
    layout();
    scroll->smoothScrollTo(0, 1000);
    EXPECT_TRUE(scroll->isScrolling());
    env.looper.advance(100);
    EXPECT_GT(scroll->scrollY(), 0);
    EXPECT_LT(scroll->scrollY(), 400);
    // With the 100 ms before, this goes past the end of the animation, which stops at 400 and not
    // at the 1000 asked for.
    env.looper.advance(ScrollView::SCROLL_DURATION_MS);
    EXPECT_FLOAT_EQ(scroll->scrollY(), 400);
    EXPECT_FALSE(scroll->isScrolling());

    scroll->smoothScrollTo(0, 0);
    env.looper.advance(50);
    scroll->dispatchTouchEvent({A::Down, 50, 100});
    // Read after the Down, so that the comparison covers just what happens once the touch has
    // landed.
    const float caught = scroll->scrollY();
    env.looper.advance(500);
    EXPECT_FLOAT_EQ(scroll->scrollY(), caught) << "a touch stops the animation";
}

}  // namespace
}  // namespace tk
