// Windows: modal dialogs and their listeners, toast queueing and placement, frame scheduling.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/Dialog.h"
#include "toolkit/FrameLayout.h"
#include "toolkit/TextView.h"
#include "toolkit/Toast.h"
#include "toolkit/View.h"
#include "ToolkitHarness.h"

namespace {

using A = tk::MotionEvent::Action;
using Kind = tk::WindowManager::Window::Kind;

class WindowTest : public ::testing::Test {
protected:
    // The view behind logs its clicks, so a touch that gets past a dialog or toast shows up in the
    // log. The frame gives it its bounds, without which no tap could hit it, and settles the
    // pending layout before a test counts frames.
    void SetUp() override {
        behind = std::make_shared<tk::View>(h.context);
        behind->setOnClickListener([this](tk::View&) { log.push_back("behind clicked"); });
        h.windows.contentView().addView(behind);  // fills the screen
        h.frame();
    }
    // The content is a fixed 300 x 200, from which the tests work out the dialog's bounds. The
    // three listeners write to the same log as the view behind, so one comparison checks both
    // which calls came and their order.
    std::shared_ptr<tk::Dialog> makeDialog(int styleId = 0) {
        auto d = std::make_shared<tk::Dialog>(h.context, styleId);
        auto content = std::make_shared<tk::View>(h.context);
        content->setId(42);
        d->setContentView(content, tk::LayoutParams{300, 200});
        d->setOnShowListener([this](tk::Dialog&) { log.push_back("show"); });
        d->setOnCancelListener([this](tk::Dialog&) { log.push_back("cancel"); });
        d->setOnDismissListener([this](tk::Dialog&) { log.push_back("dismiss"); });
        return d;
    }
    // Lists the windows from bottom to top: the content first, then dialogs in the order shown,
    // with a toast at the back.
    std::vector<Kind> kinds() const {
        std::vector<Kind> out;
        for (const auto* w : h.windows.windows()) out.push_back(w->kind);
        return out;
    }

    tktest::ToolkitHarness h;
    std::shared_ptr<tk::View> behind;
    std::vector<std::string> log;
};

// The window comes and goes inside the call, but the listeners wait on the looper. A test has to
// run it before looking for "show" or "dismiss", and a repeated call must not post a second one.
TEST_F(WindowTest, show_and_dismiss_act_at_once_and_post_their_listeners) {
    auto d = makeDialog();
    d->show();
    EXPECT_TRUE(d->isShowing());
    EXPECT_TRUE(log.empty());
    d->show();  // already showing: nothing more
    h.looper.runDue();
    EXPECT_EQ(log, std::vector<std::string>{"show"});
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Content, Kind::Dialog}));

    d->dismiss();
    EXPECT_FALSE(d->isShowing());
    EXPECT_EQ(kinds(), std::vector<Kind>{Kind::Content});
    d->dismiss();  // not showing: nothing
    h.looper.runDue();
    EXPECT_EQ(log, (std::vector<std::string>{"show", "dismiss"}));
}

// Cancelling also dismisses, so both listeners run, cancel first. The log is emptied beforehand to
// leave out "show".
TEST_F(WindowTest, cancel_posts_the_cancel_listener_before_the_dismiss_listener) {
    auto d = makeDialog();
    d->show();
    h.looper.runDue();
    log.clear();
    d->cancel();
    EXPECT_FALSE(d->isShowing());
    h.looper.runDue();
    EXPECT_EQ(log, (std::vector<std::string>{"cancel", "dismiss"}));
}

TEST_F(WindowTest, a_floating_dialog_wraps_its_content_and_background_padding_and_is_centred) {
    tk::DialogStyle style;
    // The second insets are the padding around the content: 300 + 10 + 10 = 320 wide and 200 + 20
    // + 20 = 240 high. Centred on 1136 x 640 the window starts at (408, 200), and the content at
    // (418, 220).
    style.windowBackground = std::make_shared<tk::NinePatchDrawable>(
        std::make_shared<tk::Bitmap>(), tk::Insets{}, tk::Insets{10, 20, 10, 20});
    style.dimAmount = 0.5f;
    auto d = makeDialog(h.resources.addStyle("panel", style));
    d->show();
    h.frame();
    const auto* w = h.windows.windows().back();
    EXPECT_EQ(w->frame, (tk::RectF{(1136 - 320) / 2.0f, (640 - 240) / 2.0f, (1136 + 320) / 2.0f, (640 + 240) / 2.0f}));
    EXPECT_FLOAT_EQ(w->dimAmount, 0.5f);
    EXPECT_EQ(d->contentView()->screenBounds(), (tk::RectF{418, 220, 718, 420}));

    // Matching the parent replaces the wrapped size, and the new bounds are there after the next
    // frame.
    d->setLayout(tk::MATCH_PARENT, tk::MATCH_PARENT);
    h.frame();
    EXPECT_EQ(h.windows.windows().back()->frame, (tk::RectF{0, 0, 1136, 640}));
}

// The whole log is compared, so a "behind clicked" would fail any of the cases. That is how the
// test shows that the dialog swallows the touch even when it stays open.
TEST_F(WindowTest, a_modal_dialog_takes_touches_outside_it_and_the_window_behind_gets_none) {
    struct Case {
        const char* name;
        bool cancelable;
        bool outside;
        bool expectCancel;
    };
    const Case cases[] = {
        {"outside touches swallowed by default", true, false, false},
        {"canceled on touch outside", true, true, true},
        {"not cancelable wins over touch outside", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        auto d = makeDialog();
        d->setCanceledOnTouchOutside(c.outside);
        // Set after the outside flag, so in the last case a dialog that was told to cancel on
        // outside touches is then made not cancelable, and stays.
        d->setCancelable(c.cancelable);
        d->show();
        h.frame();
        log.clear();
        h.touch(A::Down, 10, 10);  // far outside the 300 x 200 dialog
        EXPECT_EQ(d->isShowing(), !c.expectCancel) << "cancelled on the DOWN already";
        h.touch(A::Up, 10, 10);
        h.looper.runDue();
        EXPECT_EQ(log, c.expectCancel ? (std::vector<std::string>{"cancel", "dismiss"}) : std::vector<std::string>{});
        // Closes a dialog that survived the touch, and does nothing to one already cancelled. Left
        // open, it would lie under the next case's dialog; its "dismiss" entry is dropped by the
        // clear at the top of the loop.
        d->dismiss();
        h.looper.runDue();
    }
}

TEST_F(WindowTest, touches_inside_a_dialog_reach_its_views) {
    auto d = makeDialog();
    int clicks = 0;
    d->contentView()->setOnClickListener([&](tk::View&) { ++clicks; });
    d->show();
    h.frame();
    h.tap(1136 / 2.0f, 640 / 2.0f);
    EXPECT_EQ(clicks, 1);
    // Whether the posted "show" has run by now doesn't matter here, so both logs pass; a click on
    // the view behind would not.
    EXPECT_TRUE(log.empty() || log == std::vector<std::string>{"show"});
}

// Hiding takes the window off the screen, so the tap at (10, 10) reaches the view behind, but it
// posts no "dismiss". Showing it again brings the window back without a second "show", and the log
// stays at two entries.
TEST_F(WindowTest, a_hidden_dialog_leaves_the_screen_until_shown_again) {
    auto d = makeDialog();
    d->show();
    h.looper.runDue();
    d->hide();
    EXPECT_FALSE(d->isShowing());
    EXPECT_EQ(kinds(), std::vector<Kind>{Kind::Content});
    h.frame();
    h.tap(10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"show", "behind clicked"}));
    d->show();
    EXPECT_TRUE(d->isShowing());
    h.looper.runDue();
    EXPECT_EQ(log.size(), 2u) << "showing a hidden dialog again is no new show";
}

TEST_F(WindowTest, dialogs_stack_in_show_order_and_the_back_key_cancels_the_top_one) {
    auto first = makeDialog();
    auto second = makeDialog();
    first->show();
    second->show();
    h.frame();
    ASSERT_EQ(h.windows.windows().size(), 3u);
    EXPECT_EQ(h.windows.windows()[1]->root, first->decorViewPtr());
    EXPECT_EQ(h.windows.windows()[2]->root, second->decorViewPtr());
    // The key goes to the topmost dialog and leaves the one below open. Once that one is on top
    // and not cancelable, the key no longer closes it.
    EXPECT_TRUE(h.windows.dispatchBackKey());
    EXPECT_FALSE(second->isShowing());
    EXPECT_TRUE(first->isShowing());
    first->setCancelable(false);
    h.windows.dispatchBackKey();
    EXPECT_TRUE(first->isShowing());
    first->dismiss();
}

TEST_F(WindowTest, toasts_show_one_at_a_time_for_their_duration) {
    struct Case {
        int duration;
        std::int64_t ms;
    };
    // A duration that is neither constant, such as 5000, is shown for the short time. With all
    // three queued at time 0 they start at 0, 2000 and 5500 ms.
    const Case cases[] = {{tk::Toast::LENGTH_SHORT, 2000}, {tk::Toast::LENGTH_LONG, 3500}, {5000, 2000}};
    std::vector<std::shared_ptr<tk::Toast>> toasts;
    for (const auto& c : cases) {
        toasts.push_back(tk::Toast::makeText(h.context, "t" + std::to_string(c.duration), c.duration));
        toasts.back()->show();
    }
    std::int64_t t = 0;
    for (std::size_t i = 0; i < toasts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(h.windows.currentToast(), toasts[i].get());
        EXPECT_EQ(kinds().back(), Kind::Toast);
        EXPECT_EQ(h.windows.toastHistory().at(i).shownAtMs, t);
        EXPECT_EQ(h.windows.toastHistory().at(i).text, toasts[i]->text());
        auto* bubble = dynamic_cast<tk::TextView*>(h.windows.windows().back()->root.get());
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->text(), toasts[i]->text());
        // Stops 1 ms before the end to show that the toast is still up; the next millisecond must
        // bring on the following toast, or none after the last.
        h.looper.advance(cases[i].ms - 1);
        EXPECT_EQ(h.windows.currentToast(), toasts[i].get());
        h.looper.advance(1);
        t += cases[i].ms;
    }
    EXPECT_EQ(h.windows.currentToast(), nullptr);
    EXPECT_EQ(kinds(), std::vector<Kind>{Kind::Content});
}

TEST_F(WindowTest, cancelling_a_toast_hides_it_now_or_drops_it_from_the_queue) {
    auto a = tk::Toast::makeText(h.context, "a", tk::Toast::LENGTH_LONG);
    auto b = tk::Toast::makeText(h.context, "b", tk::Toast::LENGTH_LONG);
    auto c = tk::Toast::makeText(h.context, "c", tk::Toast::LENGTH_LONG);
    a->show();
    b->show();
    c->show();
    // b goes first, while it still waits, so it never reaches the screen or the history.
    // Cancelling a then brings up c at once without the looper, and the history holds a and c.
    b->cancel();
    a->cancel();
    EXPECT_EQ(h.windows.currentToast(), c.get());
    ASSERT_EQ(h.windows.toastHistory().size(), 2u);
    EXPECT_EQ(h.windows.toastHistory()[1].text, "c");
}

TEST_F(WindowTest, toast_gravity_offsets_count_from_the_named_edge) {
    auto custom = std::make_shared<tk::View>(h.context);
    custom->setLayoutParams(tk::LayoutParams{100, 40});
    auto fixedView = std::make_shared<tk::FrameLayout>(h.context);
    fixedView->addView(custom);
    struct Case {
        const char* name;
        bool setGravity;
        int gravity;
        float x;
        float y;
        tk::PointF topLeft;
    };
    namespace G = tk::Gravity;
    // The toast is 100 x 40 on a 1136 x 640 screen. By default it is centred at x = 518, and 24 dp
    // is 48 px, so y is 640 - 40 - 48 = 552. In the last case -50 is held at 0 and 9999 at 640 -
    // 40 = 600.
    const Case cases[] = {
        {"default: bottom centre, 24 dp up", false, 0, 0, 0, {(1136 - 100) / 2.0f, 640 - 40 - 48}},
        {"top left", true, G::TOP | G::LEFT, 30, 20, {30, 20}},
        {"bottom right moves inward", true, G::BOTTOM | G::RIGHT, 30, 20, {1136 - 100 - 30, 640 - 40 - 20}},
        {"centre moves right and down", true, G::CENTER, 30, 20, {(1136 - 100) / 2.0f + 30, (640 - 40) / 2.0f + 20}},
        {"kept on screen", true, G::TOP | G::LEFT, -50, 9999, {0, 600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto toast = std::make_shared<tk::Toast>(h.context);
        toast->setView(fixedView);
        if (c.setGravity) toast->setGravity(c.gravity, c.x, c.y);
        toast->show();
        // The record already has its frame when show returns, so no looper run is needed. It
        // refers to the view weakly, which is why the view is locked before it is compared.
        const auto& record = h.windows.toastHistory().back();
        EXPECT_TRUE(record.customView);
        EXPECT_EQ(record.view.lock(), fixedView);
        EXPECT_FLOAT_EQ(record.frame.left, c.topLeft.x);
        EXPECT_FLOAT_EQ(record.frame.top, c.topLeft.y);
        // Frees the screen for the next case: a toast shown while this one is up would wait in the
        // queue, and back() would still give the old record.
        toast->cancel();
    }
}

TEST_F(WindowTest, toasts_take_no_touches) {
    auto toast = tk::Toast::makeText(h.context, "over everything", tk::Toast::LENGTH_SHORT);
    toast->setGravity(tk::Gravity::CENTER, 0, 0);
    toast->show();
    h.frame();
    h.tap(1136 / 2.0f, 640 / 2.0f);
    EXPECT_EQ(log, std::vector<std::string>{"behind clicked"});
}

// Three changes in a row mark the view and ask for a frame, but one is run for them together. The
// count is taken relative to before because SetUp has already run a frame.
TEST_F(WindowTest, layout_requests_coalesce_into_one_frame_on_the_looper) {
    const auto before = h.windows.frameCount();
    behind->requestLayout();
    behind->invalidate();
    behind->setPadding(1, 1, 1, 1);
    EXPECT_TRUE(h.windows.isFramePending());
    EXPECT_TRUE(behind->isLayoutRequested());
    h.looper.runDue();
    EXPECT_EQ(h.windows.frameCount(), before + 1);
    EXPECT_FALSE(behind->isLayoutRequested());
    EXPECT_FALSE(h.windows.isFramePending());
}

// The size change schedules the layout by itself: the test asks for none and just runs what is
// due.
TEST_F(WindowTest, a_new_screen_size_lays_every_window_out_again) {
    h.windows.setScreenSize(1920, 1080);
    h.looper.runDue();
    EXPECT_EQ(behind->frame(), (tk::RectF{0, 0, 1920, 1080}));
}

}  // namespace
