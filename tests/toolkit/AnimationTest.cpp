// Legacy animations on the virtual clock: timing, listeners, fill rules, repeats, pivots, sets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/AlphaAnimation.h"
#include "toolkit/AnimationSet.h"
#include "toolkit/AnimationUtils.h"
#include "toolkit/FrameLayout.h"
#include "toolkit/RotateAnimation.h"
#include "toolkit/ToolkitError.h"
#include "toolkit/View.h"
#include "ToolkitHarness.h"

namespace {

// The key by which drawnState finds the view among what was drawn.
constexpr int VIEW_ID = 7;

class AnimationTest : public ::testing::Test {
protected:
    // The view is laid out at 100 by 60 before a test starts, so sizes are known when an animation
    // resolves its pivot.
    void SetUp() override {
        view = std::make_shared<tk::View>(h.context);
        view->setId(VIEW_ID);
        h.windows.contentView().addView(view, tk::LayoutParams{100, 60, tk::LayoutParams::Kind::Frame});
        h.frame();
    }
    /// The opacity drawn for the view at a frame at `t`; -1 when it was not drawn.
    float alphaAt(std::int64_t t) {
        h.frameAt(t);
        auto s = tktest::drawnState(h.windows, VIEW_ID);
        return s ? s->alpha : -1;
    }
    // The callbacks go in the order start, end, repeat. The time noted is that of the call itself,
    // so a posted call shows when the looper ran it. They capture the fixture and must not run
    // after it is gone.
    tk::Animation::Listener recording() {
        return {[this] { events.push_back("start@" + std::to_string(h.looper.now())); },
            [this] { events.push_back("end@" + std::to_string(h.looper.now())); },
            [this] { events.push_back("repeat@" + std::to_string(h.looper.now())); }};
    }

    tktest::ToolkitHarness h;
    std::shared_ptr<tk::View> view;
    std::vector<std::string> events;
};

TEST_F(AnimationTest, a_delayed_linear_fade_follows_the_virtual_clock_and_snaps_back) {
    auto fade = std::make_shared<tk::AlphaAnimation>(1, 0);
    fade->setDuration(1000);
    fade->setStartOffset(500);
    fade->setInterpolator(tk::Interpolators::linear());
    fade->setAnimationListener(recording());
    view->startAnimation(fade);

    // Draws without running the looper's queue, which lets the test see that the start call is
    // still waiting.
    h.windows.runFrame();  // the first frame, t0 = 0
    EXPECT_TRUE(events.empty()) << "listener calls are posted, not made while drawing";
    h.looper.runDue();
    EXPECT_EQ(events, std::vector<std::string>{"start@0"}) << "start fires before the offset has passed";
    EXPECT_FLOAT_EQ(tktest::drawnState(h.windows, VIEW_ID)->alpha, 1);

    EXPECT_FLOAT_EQ(alphaAt(500), 1);
    // Progress is (1000 - 500) / 1000 = 0.5, since the offset is taken off before dividing by the
    // duration. The fade therefore ends at 1500, not 1000.
    EXPECT_FLOAT_EQ(alphaAt(1000), 0.5f);
    EXPECT_FLOAT_EQ(alphaAt(1500), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"start@0", "end@1500"}));

    // The frames that follow come on their own, FRAME_INTERVAL_MS apart.
    h.looper.advance(tk::FRAME_INTERVAL_MS);
    EXPECT_FLOAT_EQ(tktest::drawnState(h.windows, VIEW_ID)->alpha, 0) << "one more frame with the final value";
    EXPECT_EQ(view->animation(), nullptr);
    h.looper.advance(tk::FRAME_INTERVAL_MS);
    EXPECT_FLOAT_EQ(tktest::drawnState(h.windows, VIEW_ID)->alpha, 1) << "without fillAfter the view snaps back";
    EXPECT_FALSE(h.windows.isFramePending()) << "and the frames stop";
}

TEST_F(AnimationTest, the_default_interpolator_eases_in_and_out) {
    auto fade = std::make_shared<tk::AlphaAnimation>(1, 0);
    fade->setDuration(1000);
    fade->setStartOffset(500);
    view->startAnimation(fade);
    h.frameAt(0);
    // Progress is (750 - 500) / 1000 = 0.25. The cosine easing turns it into cos(1.25 pi) / 2 +
    // 0.5 = 0.146, leaving 0.854, where a linear fade would give 0.75.
    EXPECT_NEAR(alphaAt(750), 0.854f, 0.001f);
    EXPECT_NEAR(alphaAt(1000), 0.5f, 0.001f);
}

TEST_F(AnimationTest, fill_after_keeps_the_final_state_until_cleared) {
    auto fade = std::make_shared<tk::AlphaAnimation>(1, 0.25f);
    fade->setDuration(100);
    fade->setFillAfter(true);
    view->startAnimation(fade);
    h.frameAt(0);
    // The first frame after the end comes 900 ms late, and the opacity still stops at the final
    // value instead of running past it.
    EXPECT_FLOAT_EQ(alphaAt(1000), 0.25f);
    EXPECT_FLOAT_EQ(alphaAt(2000), 0.25f);
    view->clearAnimation();
    // The filled state belongs to the animation, so the next frame after clearing draws the view's
    // own opacity.
    EXPECT_FLOAT_EQ(alphaAt(2016), 1);
}

TEST_F(AnimationTest, the_start_offset_is_waited_again_before_every_repeat) {
    auto fade = std::make_shared<tk::AlphaAnimation>(1, 0);
    fade->setDuration(100);
    fade->setStartOffset(50);
    // Counts the extra runs: 1 means two cycles in all.
    fade->setRepeatCount(1);
    fade->setRepeatMode(tk::Animation::REVERSE);
    fade->setInterpolator(tk::Interpolators::linear());
    fade->setAnimationListener(recording());
    view->startAnimation(fade);

    EXPECT_FLOAT_EQ(alphaAt(0), 1);
    EXPECT_FLOAT_EQ(alphaAt(100), 0.5f);
    EXPECT_FLOAT_EQ(alphaAt(150), 0);  // end of the first cycle
    // The end of the first cycle reports a repeat, not an end.
    EXPECT_EQ(events, (std::vector<std::string>{"start@0", "repeat@150"}));
    // The second cycle starts at the next frame and waits 50 ms again, reversed.
    EXPECT_FLOAT_EQ(alphaAt(160), 0);
    EXPECT_FLOAT_EQ(alphaAt(210), 0);
    // The second cycle began with the frame at 160, not at 150, and waited until 210, so progress
    // is (260 - 210) / 100 = 0.5. Reversed, it climbs from 0 back to 1 and finishes at 310.
    EXPECT_FLOAT_EQ(alphaAt(260), 0.5f);
    EXPECT_FLOAT_EQ(alphaAt(310), 1);
    EXPECT_EQ(events.back(), "end@310");
}

TEST_F(AnimationTest, a_rotation_about_the_view_centre_resolves_its_pivot_at_the_first_frame) {
    // The pivot is given as fractions of the view's own size, which has to be known before they
    // become pixels: half of 100 by 60 is (50, 30).
    auto spin = std::make_shared<tk::RotateAnimation>(0, 180, tk::Animation::RELATIVE_TO_SELF, 0.5f,
        tk::Animation::RELATIVE_TO_SELF, 0.5f);
    spin->setDuration(3000);
    spin->setInterpolator(tk::Interpolators::linear());
    view->startAnimation(spin);
    // The first frame fixes the start time, so 1500 is half of the 3000 ms and the angle is 90
    // degrees.
    h.frameAt(0);
    h.frameAt(1500);
    auto s = tktest::drawnState(h.windows, VIEW_ID);
    ASSERT_TRUE(s && s->rotation);
    EXPECT_FLOAT_EQ(s->rotation->degrees, 90);
    EXPECT_FLOAT_EQ(s->rotation->px, 50);
    EXPECT_FLOAT_EQ(s->rotation->py, 30);
    EXPECT_EQ(view->left(), 0) << "animations change only the drawing";
}

TEST_F(AnimationTest, clearing_a_started_animation_fires_its_end_and_an_unstarted_one_stays_silent) {
    auto fade = std::make_shared<tk::AlphaAnimation>(1, 0);
    fade->setDuration(1000);
    fade->setAnimationListener(recording());
    view->startAnimation(fade);
    // No frame has run since the start, so the animation has no start time and there is nothing to
    // end.
    view->clearAnimation();
    h.frame();
    EXPECT_TRUE(events.empty());

    h.looper.advance(100);
    // The same object can be used again after being cleared.
    view->startAnimation(fade);
    h.frameAt(200);  // the frame asked for at 100 runs first: the start time is 100
    // The end call is posted here, so it needs the looper to run but no further frame.
    view->clearAnimation();
    h.looper.runDue();
    EXPECT_EQ(events, (std::vector<std::string>{"start@100", "end@200"}));
    EXPECT_FLOAT_EQ(alphaAt(216), 1);
}

TEST_F(AnimationTest, starting_the_same_animation_again_replays_it_from_the_next_frame) {
    auto fade = std::make_shared<tk::AlphaAnimation>(0, 1);
    fade->setDuration(100);
    fade->setInterpolator(tk::Interpolators::linear());
    view->startAnimation(fade);
    h.frameAt(0);
    h.frameAt(500);
    // The frame at 500 draws the final value and this one lets the animation go, so the replay
    // begins from a finished state.
    h.frameAt(600);
    h.looper.advance(400);
    // Starting must reset the old start time. With 0 still in place, the frame at 1000 would be
    // long past the 100 ms duration and show 1 instead of 0.
    view->startAnimation(fade);
    EXPECT_FLOAT_EQ(alphaAt(1000), 0);
    EXPECT_FLOAT_EQ(alphaAt(1050), 0.5f);
}

TEST_F(AnimationTest, a_hidden_view_is_drawn_while_it_fades_out) {
    auto fade = std::make_shared<tk::AlphaAnimation>(1, 0);
    fade->setDuration(100);
    // The start and repeat callbacks are left empty; the end callback hides the view for good, as
    // a caller fading a view out would do.
    fade->setAnimationListener({{}, [this] { view->setVisibility(tk::Visibility::Gone); }, {}});
    view->startAnimation(fade);
    view->setVisibility(tk::Visibility::Invisible);
    EXPECT_GE(alphaAt(0), 0) << "drawn although invisible";
    h.frameAt(100);
    // The frame at 100 reaches the final value, and this further one lets the animation finish and
    // go.
    h.frameAt(200);
    EXPECT_EQ(view->visibility(), tk::Visibility::Gone);
    EXPECT_LT(alphaAt(300), 0) << "not drawn once the animation is gone";
}

TEST_F(AnimationTest, a_set_plays_its_children_together_and_ends_with_the_last) {
    auto set = std::make_shared<tk::AnimationSet>(false);
    auto fast = std::make_shared<tk::AlphaAnimation>(1, 0.5f);
    fast->setDuration(100);
    fast->setInterpolator(tk::Interpolators::linear());
    auto slow = std::make_shared<tk::AlphaAnimation>(1, 0.5f);
    slow->setDuration(200);
    slow->setInterpolator(tk::Interpolators::linear());
    set->addAnimation(fast);
    set->addAnimation(slow);
    set->setAnimationListener(recording());
    view->startAnimation(set);

    EXPECT_FLOAT_EQ(alphaAt(0), 1);
    // Opacities multiply: the fast child is done at 0.5 and the slow one is halfway at 0.75,
    // giving 0.375.
    EXPECT_FLOAT_EQ(alphaAt(100), 0.5f * 0.75f);
    // The fast child keeps its final 0.5 until the set ends, so the product is 0.5 * 0.5.
    EXPECT_FLOAT_EQ(alphaAt(200), 0.25f);
    // The set reports one start and one end for the whole group, the end at the longer child's 200
    // ms.
    EXPECT_EQ(events, (std::vector<std::string>{"start@0", "end@200"}));
}

TEST_F(AnimationTest, two_rotations_in_a_set_combine_into_one_about_a_common_pivot) {
    tk::Transformation a;
    a.hasRotation = true;
    a.degrees = 90;
    a.pivotX = 10;
    tk::Transformation b;
    b.hasRotation = true;
    b.degrees = 90;
    b.pivotY = 10;
    // The order matters: a is applied first, then b. Swapped, the origin would map to itself and
    // the pivot would be (0, 0).
    auto c = tk::AnimationSet::compose(a, b);
    // (0, 0) -> about (10, 0) -> (10, -10) -> about (0, 10) -> (20, 20); 180 degrees about (10, 10).
    EXPECT_FLOAT_EQ(c.degrees, 180);
    // A half turn carries the origin to twice the pivot, so (20, 20) means (10, 10). The tolerance
    // allows for rounding in the trigonometry.
    EXPECT_NEAR(c.pivotX, 10, 1e-4);
    EXPECT_NEAR(c.pivotY, 10, 1e-4);
}

TEST_F(AnimationTest, packaged_animations_load_fresh_by_identifier_and_unknown_ones_fail) {
    // Registers a factory, not an instance. An animation carries its own start time, so two views
    // sharing one object would disturb each other.
    int id = h.resources.addAnimation("fudai_animation", [] {
        auto a = std::make_shared<tk::AlphaAnimation>(0, 1);
        a->setDuration(400);
        return a;
    });
    auto first = tk::AnimationUtils::loadAnimation(h.context, id);
    auto second = tk::AnimationUtils::loadAnimation(h.context, id);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->duration(), 400);
    // An identifier that was not registered throws instead of returning null.
    EXPECT_THROW(tk::AnimationUtils::loadAnimation(h.context, 0), tk::ToolkitError);
}

}  // namespace
