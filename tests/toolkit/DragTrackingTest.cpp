// What the scrolling containers share about a drag: the release speed from the last 100 ms of
// samples, and the slop a pointer must pass before its movement is a drag.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/DragSlop.h"
#include "toolkit/FrameLayout.h"
#include "toolkit/ListView.h"
#include "toolkit/VelocityTracker.h"
#include "toolkit/ViewPager.h"
#include "ToolkitHarness.h"

namespace {

using A = tk::MotionEvent::Action;

// The speed is the distance between the oldest counted sample and the newest, divided by the time
// between them. The window is measured back from the newest sample, and the last two count even
// when they are further apart.
TEST(VelocityTrackerTest, the_speed_comes_from_the_samples_of_the_last_100_ms) {
    struct Case {
        std::string name;
        std::vector<std::pair<std::int64_t, float>> samples;
        float expected;  // px per second
    };
    // In the pause case the newest sample is at 120, so the window opens at 20: (120 - 60) px over
    // 100 ms is 600. In the case of a sample exactly 100 ms old, dropping it would leave 10 px
    // over 50 ms, or 200 instead of 1000.
    const std::vector<Case> cases = {
        {"no samples", {}, 0},
        {"one sample", {{0, 50}}, 0},
        {"two samples at the same time", {{10, 0}, {10, 40}}, 0},
        {"a steady move", {{0, 0}, {16, 16}, {32, 32}, {48, 48}}, 1000},
        {"toward smaller positions", {{0, 300}, {50, 250}, {100, 200}}, -1000},
        {"a slow start older than 100 ms is forgotten", {{0, 0}, {100, 1}, {200, 2}, {250, 52}, {300, 102}}, 1000},
        {"the last two samples count however far apart", {{0, 0}, {500, 100}}, 200},
        {"a sample exactly 100 ms old still counts", {{0, 0}, {50, 90}, {100, 100}}, 1000},
        {"a pause before the release slows it", {{0, 0}, {20, 60}, {40, 120}, {120, 120}}, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tk::VelocityTracker tracker;
        // If clear left this sample behind, the case with one sample would give (50 - 999) px over
        // 1000 ms, or -949, instead of 0.
        tracker.add(-1000, 999);  // cleared away below
        tracker.clear();
        for (auto [t, position] : c.samples) tracker.add(t, position);
        EXPECT_FLOAT_EQ(tracker.velocity(), c.expected);
    }
}

TEST(DragSlopTest, a_drag_starts_only_past_the_slop_and_runs_from_its_edge) {
    struct Case {
        float down;
        float now;
        // Where the drag is measured from: the down position moved by the slop toward the pointer.
        // Empty while the movement is still within the slop.
        std::optional<float> origin;
    };
    const std::vector<Case> cases = {
        {100, 100, std::nullopt},
        {100, 116, std::nullopt},  // exactly the slop: still a tap
        {100, 84, std::nullopt},
        {100, 116.5f, 116},
        {100, 83, 84},
        {100, 400, 116},
        {-20, -60, -36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.down) + " -> " + std::to_string(c.now));
        // From 100 to 83 the origin is 100 - 16 = 84, so the drag begins with 1 px of movement and
        // does not jump by 17.
        EXPECT_EQ(tk::drag_slop::dragOrigin(c.down, c.now, 16), c.origin);
        // Both functions must agree on the limit, or a container could begin a drag that has no
        // origin.
        EXPECT_EQ(tk::drag_slop::isPast(c.down, c.now, 16), c.origin.has_value());
    }
}

/// Rows of 100 px that take no touches themselves, so the list sees the whole gesture.
class PlainRows : public tk::Adapter {
public:
    explicit PlainRows(tk::Context& context) : context_(context) {}
    // 50 rows of 100 px make 5000 px, far more than the 500 px list, so there is room to scroll.
    int count() const override { return 50; }
    long itemId(int position) const override { return position; }
    tk::ViewPtr view(int, tk::ViewPtr convertView, tk::ViewGroup&) override {
        // The rows are all alike, so a recycled one needs no rebinding.
        if (convertView) return convertView;
        auto row = std::make_shared<tk::View>(context_);
        row->setLayoutParams(tk::LayoutParams{tk::MATCH_PARENT, 100});
        return row;
    }

private:
    // Not owned: the context must outlive the adapter. In the test below the harness is declared
    // first and so destroyed last.
    tk::Context& context_;
};

/// Pages that take no touches either.
class PlainPages : public tk::PagerAdapter {
public:
    // The pages are made once and kept here, so taking one out of the pager does not destroy it
    // and it can be added again.
    explicit PlainPages(tk::Context& context) {
        for (int i = 0; i < 3; ++i) views_.push_back(std::make_shared<tk::View>(context));
    }
    int count() const override { return static_cast<int>(views_.size()); }
    std::any instantiateItem(tk::ViewGroup& container, int position) override {
        container.addView(views_.at(static_cast<std::size_t>(position)));
        // The key is the position, stored as an int. isViewFromObject casts it back to exactly
        // that type, and std::any_cast throws on any other.
        return position;
    }
    void destroyItem(tk::ViewGroup& container, int position, const std::any&) override {
        container.removeView(views_.at(static_cast<std::size_t>(position)).get());
    }
    bool isViewFromObject(const tk::View& view, const std::any& key) const override {
        return views_.at(static_cast<std::size_t>(std::any_cast<int>(key))).get() == &view;
    }

private:
    std::vector<tk::ViewPtr> views_;
};

// The harness runs at density 2: a 16 px slop. Along the drag axis the list and the pager both
// stay put until the pointer is more than the slop away, then follow it from the slop's edge.
TEST(DragSlopTest, list_and_pager_start_dragging_at_the_same_point) {
    tktest::ToolkitHarness h;
    auto list = std::make_shared<tk::ListView>(h.context);
    list->setAdapter(std::make_shared<PlainRows>(h.context));
    h.windows.contentView().addView(list, tk::LayoutParams{300, 500, tk::LayoutParams::Kind::Frame});
    h.frame();
    h.touch(A::Down, 50, 300);
    // Exactly 16 px from the down position, which does not yet count as a drag.
    h.touch(A::Move, 50, 284);
    EXPECT_FLOAT_EQ(list->childAt(0)->top(), 0);
    // One pixel further starts the drag from 284, so the content moves by 1 px. At 250 it has
    // moved 284 - 250 = 34.
    h.touch(A::Move, 50, 283);
    EXPECT_FLOAT_EQ(list->childAt(0)->top(), -1);
    h.touch(A::Move, 50, 250);
    EXPECT_FLOAT_EQ(list->childAt(0)->top(), -34);
    h.touch(A::Up, 50, 250);
    // The list is taken out so that it does not share the content view with the pager and its
    // touches.
    h.windows.contentView().removeView(list.get());

    auto pager = std::make_shared<tk::ViewPager>(h.context);
    std::vector<int> states;
    // The first two callbacks are left empty; the third receives the scroll state.
    pager->addOnPageChangeListener({{}, {}, [&](int s) { states.push_back(s); }});
    pager->setAdapter(std::make_shared<PlainPages>(h.context));
    h.windows.contentView().addView(pager, tk::LayoutParams{1000, 400, tk::LayoutParams::Kind::Frame});
    h.frame();
    h.touch(A::Down, 900, 200);
    // Again exactly the slop: no state is reported and nothing scrolls.
    h.touch(A::Move, 884, 200);
    EXPECT_TRUE(states.empty());
    EXPECT_FLOAT_EQ(pager->scrollX(), 0);
    h.touch(A::Move, 883, 200);
    EXPECT_EQ(states, std::vector<int>{tk::ViewPager::SCROLL_STATE_DRAGGING});
    // The pager's own scroll offset grows as the pointer moves left, so the sign is opposite to
    // the list's row position: 884 - 883 = 1, and later 884 - 850 = 34.
    EXPECT_FLOAT_EQ(pager->scrollX(), 1);
    h.touch(A::Move, 850, 200);
    EXPECT_FLOAT_EQ(pager->scrollX(), 34);
    // Ends the gesture without a release, so the pager is not left in the middle of a touch.
    h.touch(A::Cancel, 850, 200);
}

}  // namespace
