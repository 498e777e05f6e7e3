// The pager: kept pages, setCurrentItem before and after layout, smooth and immediate changes,
// swipes that pass or fail, flings, and touch listeners that watch the whole gesture.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "toolkit/FrameLayout.h"
#include "toolkit/ViewPager.h"
#include "ToolkitHarness.h"

namespace {

using A = tk::MotionEvent::Action;

/// One view per page, in order, like an adapter over a list of page views.
class ViewsAdapter : public tk::PagerAdapter {
public:
    // The views are made once and kept here, so a page that is destroyed and made again is the
    // same object. The click listeners hold a plain pointer to the adapter, which must therefore
    // outlive any click.
    ViewsAdapter(tk::Context& context, int count, bool clickable = false) {
        for (int i = 0; i < count; ++i) {
            auto v = std::make_shared<tk::View>(context);
            v->setId(100 + i);
            if (clickable) v->setOnClickListener([this, i](tk::View&) { clicked.push_back(i); });
            views.push_back(v);
        }
    }
    int count() const override { return static_cast<int>(views.size()); }
    std::any instantiateItem(tk::ViewGroup& container, int position) override {
        container.addView(views.at(static_cast<std::size_t>(position)));
        instantiated.push_back(position);
        // The position doubles as the page's key. isViewFromObject casts it back to int, so the
        // two must keep the same type or the cast throws.
        return position;
    }
    void destroyItem(tk::ViewGroup& container, int position, const std::any&) override {
        // Takes the view off the container only; the vector still owns it, ready for a later
        // instantiateItem.
        container.removeView(views.at(static_cast<std::size_t>(position)).get());
        destroyed.push_back(position);
    }
    bool isViewFromObject(const tk::View& view, const std::any& key) const override {
        return views.at(static_cast<std::size_t>(std::any_cast<int>(key))).get() == &view;
    }

    std::vector<tk::ViewPtr> views;
    // Both logs keep call order and repeats, so tests can compare them with exact lists.
    std::vector<int> instantiated;
    std::vector<int> destroyed;
    std::vector<int> clicked;
};

class ViewPagerTest : public ::testing::Test {
protected:
    // The pager is 1000 px wide, which makes a resting scroll position the page number times 1000.
    // The listener is in place before any adapter, so events from attaching one are recorded too.
    // No frame runs here: tests choose whether to act before or after the first layout.
    void SetUp() override {
        pager = std::make_shared<tk::ViewPager>(h.context);
        pager->addOnPageChangeListener({
            [this](int p, float offset, float px) {
                char buf[64];
                std::snprintf(buf, sizeof buf, "scrolled %d %.2f %.0f", p, static_cast<double>(offset),
                    static_cast<double>(px));
                events.push_back(buf);
            },
            [this](int p) {
                // Writes down currentItem as it stands inside the callback, which proves that the
                // pager has already moved on when it reports the selection.
                events.push_back("selected " + std::to_string(p) + " current " + std::to_string(pager->currentItem()));
            },
            [this](int s) { events.push_back("state " + std::to_string(s)); },
        });
        h.windows.contentView().addView(pager, tk::LayoutParams{1000, 400, tk::LayoutParams::Kind::Frame});
    }
    void attach(int pages, bool clickable = false) {
        adapter = std::make_shared<ViewsAdapter>(h.context, pages, clickable);
        pager->setAdapter(adapter);
    }
    /// The events without the "scrolled" lines between the first and the last of a run.
    std::vector<std::string> outline() const {
        // A run of two or more scrolled lines shrinks to "scrolled..." and its last line, and a
        // lone one stays as it is. Five scroll events between "state 2" and "state 0" thus become
        // two entries, whatever the number of animation frames.
        std::vector<std::string> out;
        for (std::size_t i = 0; i < events.size(); ++i) {
            bool scrolled = events[i].rfind("scrolled", 0) == 0;
            bool nextScrolled = i + 1 < events.size() && events[i + 1].rfind("scrolled", 0) == 0;
            bool prevScrolled = i > 0 && events[i - 1].rfind("scrolled", 0) == 0;
            if (scrolled && prevScrolled && nextScrolled) continue;
            if (scrolled && prevScrolled && !nextScrolled) {
                out.push_back(events[i]);
                continue;
            }
            if (scrolled && !prevScrolled && nextScrolled) {
                out.push_back("scrolled...");
                continue;
            }
            out.push_back(events[i]);
        }
        return out;
    }

    // Declared first and so destroyed last: the fixture lets go of the pager and adapter before
    // the context they were built with goes away.
    tktest::ToolkitHarness h;
    std::shared_ptr<tk::ViewPager> pager;
    std::shared_ptr<ViewsAdapter> adapter;
    std::vector<std::string> events;
};

// Without a layout there is no width to scroll by, so the selection is reported now and the scroll
// with the first frame. Page 0 is not created on the way: the pages made are 2 and its neighbours,
// and page 3 lies at 3 * 1000.
TEST_F(ViewPagerTest, before_the_first_layout_the_page_is_selected_at_once_and_scrolled_at_layout) {
    attach(5);
    pager->setCurrentItem(2);
    EXPECT_EQ(events, std::vector<std::string>{"selected 2 current 2"});
    h.frame();
    EXPECT_EQ(events, (std::vector<std::string>{"selected 2 current 2", "scrolled 2 0.00 0"}));
    EXPECT_FLOAT_EQ(pager->scrollX(), 2000);
    EXPECT_EQ(adapter->instantiated, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(adapter->views[3]->left(), 3000);
}

// The first frame made pages 0 and 1. Moving to 3 needs 2, 3 and 4, so the two old pages go and
// three new ones come, before the looper runs again.
TEST_F(ViewPagerTest, an_immediate_change_selects_then_scrolls_without_state_callbacks) {
    attach(5);
    h.frame();
    events.clear();
    pager->setCurrentItem(3, false);
    EXPECT_EQ(events, (std::vector<std::string>{"selected 3 current 3", "scrolled 3 0.00 0"}));
    EXPECT_EQ(adapter->destroyed, (std::vector<int>{0, 1}));
    EXPECT_EQ(adapter->instantiated, (std::vector<int>{0, 1, 2, 3, 4}));
}

// State 2 is the animated settle and state 0 rest. The selection is reported as the animation
// starts, so a listener can't take it as a sign that the page has stopped.
TEST_F(ViewPagerTest, a_smooth_change_settles_within_600_ms_and_selects_before_it_ends) {
    attach(5);
    h.frame();
    events.clear();
    pager->setCurrentItem(1);
    EXPECT_EQ(events, (std::vector<std::string>{"state 2", "selected 1 current 1"}));
    h.looper.advance(tk::ViewPager::MAX_SETTLE_DURATION_MS);
    EXPECT_EQ(outline(), (std::vector<std::string>{"state 2", "selected 1 current 1", "scrolled...",
                             "scrolled 1 0.00 0", "state 0"}));
    EXPECT_FLOAT_EQ(pager->scrollX(), 1000);
}

TEST_F(ViewPagerTest, setting_the_current_item_again_or_without_pages_does_nothing) {
    // Called with no adapter set, then again below with an empty one; neither may leave an event
    // behind.
    pager->setCurrentItem(1);
    attach(0);
    pager->setCurrentItem(1);
    h.frame();
    EXPECT_TRUE(events.empty());
    attach(3);
    h.frame();
    events.clear();
    pager->setCurrentItem(0);
    EXPECT_TRUE(events.empty());
    pager->setCurrentItem(99, false);
    EXPECT_EQ(pager->currentItem(), 2) << "clamped to the last page";
}

// The drag loses 16 px to the touch slop, leaving 634 of 1000 px, or 63%. The third outline entry
// is where the finger let go, which is left unchecked.
TEST_F(ViewPagerTest, a_swipe_past_sixty_percent_turns_the_page) {
    attach(3);
    h.frame();
    events.clear();
    // Slowly: 650 px over 2 s, no fling.
    h.drag(900, 200, 250, 200, 20, 2000);
    h.looper.advance(1000);
    auto o = outline();
    ASSERT_GE(o.size(), 7u);
    EXPECT_EQ(o[0], "state 1");
    EXPECT_EQ(o[1], "scrolled...");
    EXPECT_EQ(o[3], "state 2");
    EXPECT_EQ(o[4], "selected 1 current 1");
    EXPECT_EQ(o.back(), "state 0");
    EXPECT_EQ(o[o.size() - 2], "scrolled 1 0.00 0");
    EXPECT_EQ(pager->currentItem(), 1);
}

// Here 534 px remain, or 53%, so the page returns. Going back is also a settle: state 2 is still
// reported once, and the scroll ends on page 0 without a selection.
TEST_F(ViewPagerTest, a_slow_swipe_short_of_sixty_percent_goes_back_without_selecting) {
    attach(3);
    h.frame();
    events.clear();
    h.drag(900, 200, 350, 200, 20, 2000);  // 550 px, less the 16 px slop
    h.looper.advance(1000);
    auto o = outline();
    ASSERT_GE(o.size(), 4u);
    EXPECT_EQ(o.front(), "state 1");
    EXPECT_EQ(std::count(o.begin(), o.end(), "state 2"), 1);
    EXPECT_EQ(o.back(), "state 0");
    EXPECT_EQ(o[o.size() - 2], "scrolled 0 0.00 0");
    for (const auto& e : events) EXPECT_EQ(e.rfind("selected", 0), std::string::npos);
    EXPECT_EQ(pager->currentItem(), 0);
}

// The drag covers a tenth of the page, so speed decides: 100 px in 64 ms is about 1560 px/s. The
// wait between the drags lets the first settle end, so the second starts from page 1 at rest.
TEST_F(ViewPagerTest, a_short_fast_fling_turns_the_page_either_way) {
    attach(3);
    h.frame();
    h.drag(600, 200, 500, 200, 4, 64);  // 100 px in 64 ms
    h.looper.advance(1000);
    EXPECT_EQ(pager->currentItem(), 1);
    h.drag(500, 200, 600, 200, 4, 64);
    h.looper.advance(1000);
    EXPECT_EQ(pager->currentItem(), 0);
}

// The 20 px sideways is more than the 16 px slop by itself, but 250 px downwards outweighs it, and
// the pager must not even report a drag.
TEST_F(ViewPagerTest, a_vertical_drag_leaves_the_pager_idle) {
    attach(3);
    h.frame();
    events.clear();
    h.drag(500, 100, 520, 350, 10, 500);
    h.looper.advance(1000);
    EXPECT_TRUE(events.empty());
}

TEST_F(ViewPagerTest, the_pager_touch_listener_sees_every_event_even_when_a_page_takes_it) {
    attach(3, /*clickable=*/true);
    h.frame();
    std::vector<A> seen;
    pager->setOnTouchListener([&](tk::View&, const tk::MotionEvent& e) {
        seen.push_back(e.action);
        // Returning false leaves the event unconsumed, so it goes on to the page and the click
        // still happens.
        return false;
    });
    h.tap(500, 200);
    EXPECT_EQ(seen, (std::vector<A>{A::Down, A::Up}));
    EXPECT_EQ(adapter->clicked, std::vector<int>{0}) << "the listener does not consume: the page still clicks";

    seen.clear();
    h.drag(900, 200, 200, 200, 10, 2000);
    h.looper.advance(1000);
    EXPECT_EQ(seen.front(), A::Down);
    EXPECT_EQ(seen.back(), A::Up);
    EXPECT_EQ(adapter->clicked, std::vector<int>{0}) << "the drag cancelled the page's touch";
    EXPECT_EQ(pager->currentItem(), 1);
}

TEST_F(ViewPagerTest, a_touch_during_the_settle_catches_the_page) {
    attach(3);
    h.frame();
    pager->setCurrentItem(1);
    // 48 ms is well short of the longest settle, so the DOWN below lands while the page is moving.
    // It must switch to dragging at once, without waiting for the finger to move past the slop.
    h.looper.advance(48);
    events.clear();
    h.touch(A::Down, 500, 200);
    EXPECT_EQ(events, std::vector<std::string>{"state 1"});
    EXPECT_EQ(pager->scrollState(), tk::ViewPager::SCROLL_STATE_DRAGGING);
    h.touch(A::Up, 500, 200);
    h.looper.advance(1000);
    EXPECT_EQ(pager->scrollState(), tk::ViewPager::SCROLL_STATE_IDLE);
    EXPECT_EQ(events.back(), "state 0");
}

// A limit of 0 is raised to 1, which keeps pages 3 to 5 around page 4. With a limit of 2 the range
// would be 2 to 6 but ends at the last page, 5, hence four children. Page 2 is added at once, but
// its position is read after a frame has laid it out.
TEST_F(ViewPagerTest, pages_outside_the_offscreen_limit_are_destroyed_and_come_back) {
    attach(6);
    pager->setOffscreenPageLimit(0);
    EXPECT_EQ(pager->offscreenPageLimit(), 1);
    h.frame();
    pager->setCurrentItem(4, false);
    EXPECT_EQ(adapter->destroyed, (std::vector<int>{0, 1}));
    EXPECT_EQ(pager->childCount(), 3);
    pager->setOffscreenPageLimit(2);
    EXPECT_EQ(pager->childCount(), 4);  // 2..5
    h.frame();
    EXPECT_FLOAT_EQ(adapter->views[2]->left(), 2000);
}

}  // namespace
