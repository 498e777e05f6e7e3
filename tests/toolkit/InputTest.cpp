// Touch input: clicks, touch listeners, visibility and alpha, long press, focus by touch.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/FrameLayout.h"
#include "toolkit/View.h"
#include "ToolkitHarness.h"

namespace {

using tk::MotionEvent;
using A = tk::MotionEvent::Action;

// GoogleTest builds a new fixture for each test, so the window, the looper and the click counter
// start afresh every time.
class InputTest : public ::testing::Test {
protected:
    // A 200 x 100 view at (100, 50) in the content frame.
    std::shared_ptr<tk::View> addView(int id = 1) {
        // Repeated calls use the same rectangle, so a second view covers the first completely. The
        // one added later is offered a touch first, which the tests with a back and a front view
        // depend on.
        auto v = std::make_shared<tk::View>(h.context);
        v->setId(id);
        tk::LayoutParams lp{200, 100, tk::LayoutParams::Kind::Frame};
        // With these margins the view spans x 100 to 300 and y 50 to 150, so the usual touch at
        // (150, 80) is inside it.
        lp.setMargins(100, 50, 0, 0);
        h.windows.contentView().addView(v, lp);
        // The frame gives the view its position; touches sent before it would have no laid-out
        // target.
        h.frame();
        return v;
    }

    tktest::ToolkitHarness h;
    int clicks = 0;
};

TEST_F(InputTest, a_click_is_posted_after_the_release_of_a_down_and_up_on_the_same_view) {
    auto v = addView();
    v->setOnClickListener([this](tk::View&) { ++clicks; });
    h.touch(A::Down, 150, 80);
    h.touch(A::Up, 150, 80);
    EXPECT_EQ(clicks, 0) << "the click comes after the UP has returned";
    // Runs the click that the release queued.
    h.looper.runDue();
    EXPECT_EQ(clicks, 1);
}

// The click survives only if the listener declines both events. Consuming DOWN keeps the view from
// starting a press, and consuming UP keeps it from finishing one.
TEST_F(InputTest, touch_listeners_decide_whether_the_click_survives) {
    struct Case {
        const char* name;
        bool consumeDown;
        bool consumeOthers;
        int expectedClicks;
    };
    const Case cases[] = {
        {"listener returns false throughout", false, false, 1},
        {"listener consumes only DOWN", true, false, 0},
        {"listener consumes everything", true, true, 0},
        {"listener consumes only UP", false, true, 0},
    };
    // One view serves all rows. Both listeners are set again in each pass, which matters for the
    // touch listener: it refers to the row's own event list, and that list ends with the pass.
    auto v = addView();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        std::vector<A> seen;
        v->setOnClickListener([this](tk::View&) { ++clicks; });
        v->setOnTouchListener([&](tk::View&, const MotionEvent& e) {
            seen.push_back(e.action);
            return e.action == A::Down ? c.consumeDown : c.consumeOthers;
        });
        // The count is read straight after the tap, so the tap has to run the queued click as well
        // as send DOWN and UP.
        h.tap(150, 80);
        EXPECT_EQ(clicks, c.expectedClicks);
        // UP arrives even where the listener declined DOWN, because the view is clickable and
        // takes the gesture itself.
        EXPECT_EQ(seen, (std::vector<A>{A::Down, A::Up}));
    }
}

TEST_F(InputTest, a_non_clickable_view_whose_listener_declines_down_loses_the_rest_of_the_gesture) {
    auto back = addView(1);
    auto front = addView(2);
    back->setOnClickListener([this](tk::View&) { ++clicks; });
    std::vector<A> seen;
    // The front view has no click listener, so nothing claims the DOWN once this returns false.
    // The view beneath claims it and receives the UP, which is why only DOWN is recorded here.
    front->setOnTouchListener([&](tk::View&, const MotionEvent& e) {
        seen.push_back(e.action);
        return false;
    });
    h.tap(150, 80);
    EXPECT_EQ(seen, std::vector<A>{A::Down});
    EXPECT_EQ(clicks, 1) << "the DOWN fell through to the clickable view beneath";
}

TEST_F(InputTest, leaving_the_view_beyond_the_slop_cancels_the_click_for_good) {
    auto v = addView();
    v->setOnClickListener([this](tk::View&) { ++clicks; });
    h.touch(A::Down, 150, 80);
    // The right edge is at 100 + 200 = 300. A point at 315 is 15 px outside and still counts as a
    // press; 317 in the second gesture is 17 px outside and ends it.
    h.touch(A::Move, 100 + 200 + 15, 80);  // inside the 16 px slop
    h.touch(A::Up, 100 + 200 + 15, 80);
    h.looper.runDue();
    EXPECT_EQ(clicks, 1);

    h.touch(A::Down, 150, 80);
    h.touch(A::Move, 100 + 200 + 17, 80);  // out
    h.touch(A::Move, 150, 80);             // back in does not restore it
    h.touch(A::Up, 150, 80);
    h.looper.runDue();
    // Still the one click from the first gesture.
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, invisible_views_get_no_touches_but_transparent_ones_do) {
    auto back = addView(1);
    auto front = addView(2);
    int backClicks = 0;
    int frontClicks = 0;
    back->setOnClickListener([&](tk::View&) { ++backClicks; });
    front->setOnClickListener([&](tk::View&) { ++frontClicks; });

    front->setVisibility(tk::Visibility::Invisible);
    // Runs a frame after the change so that the tap meets the updated tree.
    h.frame();
    h.tap(150, 80);
    EXPECT_EQ(backClicks, 1);
    EXPECT_EQ(frontClicks, 0);

    front->setVisibility(tk::Visibility::Visible);
    // Alpha affects drawing alone: the front view takes this tap, and the back view keeps its
    // count of 1 from the tap before.
    front->setAlpha(0);
    h.frame();
    h.tap(150, 80);
    EXPECT_EQ(backClicks, 1);
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(InputTest, a_disabled_clickable_view_swallows_the_touch_without_listener_or_click) {
    auto back = addView(1);
    auto front = addView(2);
    int backClicks = 0;
    bool listenerCalled = false;
    back->setOnClickListener([&](tk::View&) { ++backClicks; });
    front->setOnClickListener([this](tk::View&) { ++clicks; });
    // The comma expression records the call and then returns false, so the listener could not be
    // what swallows the touch.
    front->setOnTouchListener([&](tk::View&, const MotionEvent&) { return listenerCalled = true, false; });
    // The click listener has already made the view clickable; disabled, it still claims the DOWN,
    // so the view beneath gets nothing.
    front->setEnabled(false);
    h.tap(150, 80);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(backClicks, 0);
    EXPECT_FALSE(listenerCalled);
}

TEST_F(InputTest, a_consumed_long_press_replaces_the_click) {
    auto v = addView();
    v->setOnClickListener([this](tk::View&) { ++clicks; });
    int longClicks = 0;
    // Captured by reference, so changing it later alters the answer of the listener already
    // installed.
    bool consume = true;
    v->setOnLongClickListener([&](tk::View&) {
        ++longClicks;
        return consume;
    });
    h.touch(A::Down, 150, 80);
    // The long press fires while the finger is still down, exactly when the timeout is reached.
    h.looper.advance(tk::LONG_PRESS_TIMEOUT_MS);
    h.touch(A::Up, 150, 80);
    h.looper.runDue();
    EXPECT_EQ(longClicks, 1);
    EXPECT_EQ(clicks, 0);

    // A short press is a click; a declined long press keeps the click too.
    h.touch(A::Down, 150, 80);
    // One millisecond short of the timeout. The release must cancel the pending long press, and
    // the 10 ms that follow carry the clock past the old deadline to prove it, while also running
    // the queued click.
    h.looper.advance(tk::LONG_PRESS_TIMEOUT_MS - 1);
    h.touch(A::Up, 150, 80);
    h.looper.advance(10);
    consume = false;
    h.touch(A::Down, 150, 80);
    h.looper.advance(tk::LONG_PRESS_TIMEOUT_MS);
    h.touch(A::Up, 150, 80);
    h.looper.runDue();
    // The long clicks come from the first and third presses, the clicks from the second and third.
    EXPECT_EQ(longClicks, 2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(InputTest, the_first_tap_on_a_view_focusable_in_touch_mode_only_focuses_it) {
    auto a = addView(1);
    auto b = addView(2);
    // Moves the second view to x 400 to 600, so that each tap can hit only one of the two.
    b->setLayoutParams([] {
        tk::LayoutParams lp{200, 100, tk::LayoutParams::Kind::Frame};
        lp.setMargins(400, 50, 0, 0);
        return lp;
    }());
    h.frame();
    int bClicks = 0;
    a->setOnClickListener([this](tk::View&) { ++clicks; });
    b->setOnClickListener([&](tk::View&) { ++bClicks; });
    a->setFocusableInTouchMode(true);
    b->setFocusableInTouchMode(true);

    // This tap is spent on taking focus; the next one finds the view focused and clicks.
    h.tap(150, 80);
    EXPECT_TRUE(a->isFocused());
    EXPECT_EQ(clicks, 0);
    h.tap(150, 80);
    EXPECT_EQ(clicks, 1);

    // The other view lacks focus, so its first tap moves the focus there and gives no click.
    h.tap(450, 80);
    EXPECT_TRUE(b->isFocused());
    EXPECT_FALSE(a->isFocused()) << "one focused view per window";
    EXPECT_EQ(bClicks, 0);
}

}  // namespace
