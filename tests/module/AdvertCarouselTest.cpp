/*
 * Opens the panel with a chosen number of adverts, then drives the carousel with simulated time,
 * swipes and touches, checking the current page, the dots and the events reported. Opening the
 * panel reports events of its own, so the tests that compare events call mark() first and read
 * what came after it. Page turning and reporting are checked apart, because the turning task can
 * go on while the carousel is hidden and then reports nothing.
 */
#include <gtest/gtest.h>

#include "ActivitiesHarness.h"
#include "hostviews/ViewPagerTask.h"

namespace opsui::test {
namespace {

// The event expected when an advert comes into view. The fourth element is "9" followed by the
// advert's id, so shown("a2") carries "9a2".
Json shown(const char* id) {
    return Json::array({"2", "20111", "1", std::string("9") + id, "0", "", "0", "0", "0", "0", "0", "1", 4, 0});
}

class AdvertCarouselTest : public ActivitiesHarness {
protected:
    // Adverts get the ids a1 to aN, with matching picture addresses, and go into the fixture's
    // second list. The first list holds two ordinary activities, which give the notice test a row
    // to tap.
    void openWith(int adverts) {
        Json list = Json::array();
        for (int i = 1; i <= adverts; ++i) {
            const std::string id = "a" + std::to_string(i);
            list.push_back(activity(id, "4", {{"pic_url", "https://img.test/" + id + ".png"}}));
        }
        load(panelFixture(Json::array({activity("1", "4"), activity("2", "7")}), list));
        open();
        ASSERT_TRUE(carousel().root()->isShown());
    }
    // Background names in dot order; "drawable:vtpage_dian1" marks the current page and
    // "drawable:vtpage_dian2" the others.
    std::vector<std::string> dotImages() {
        std::vector<std::string> out;
        for (const auto& dot : carousel().dots()) out.push_back(backgroundOf(*dot));
        return out;
    }
    int page() { return carousel().pager()->currentItem(); }
    // The value reads the other way round from its name: "1" while the pages turn and "0" while
    // they are held.
    const std::string& taskState() { return carousel().task()->isCancel(); }
    // Touches the middle of the pager and sends a single action, so a test can leave the finger
    // down while time passes.
    void touchPager(sim::TouchAction action) {
        const tk::RectF b = carousel().pager()->screenBounds();
        touchAt(action, (b.left + b.right) / 2, (b.top + b.bottom) / 2);
    }
};

TEST_F(AdvertCarouselTest, a_swipe_marks_the_next_dot_and_reports_the_advert_it_settles_on) {
    openWith(3);
    EXPECT_TRUE(carousel().dotRow()->isShown());
    EXPECT_EQ(dotImages(), (std::vector<std::string>{"drawable:vtpage_dian1", "drawable:vtpage_dian2", "drawable:vtpage_dian2"}));
    mark();
    // The one event expected below means that a swipe reports the page it settles on and not the
    // page it leaves.
    swipeLeft(*carousel().pager());
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(carousel().currentPosition(), 1);
    EXPECT_EQ(dotImages(), (std::vector<std::string>{"drawable:vtpage_dian2", "drawable:vtpage_dian1", "drawable:vtpage_dian2"}));
    EXPECT_EQ(eventsSince(), (std::vector<Json>{shown("a2")}));
}

TEST_F(AdvertCarouselTest, pages_turn_every_3000_ms_and_each_settle_is_reported) {
    openWith(3);
    mark();
    // One millisecond short of the interval, counted from the opening; the next millisecond
    // completes the 3000.
    advance(2999);
    EXPECT_EQ(page(), 0);
    advance(1);
    EXPECT_EQ(page(), 1);
    advance(3000);
    // This is the third turn, taking the page through 1 and 2 back to 0, which is why a1 is
    // reported last.
    advance(3000);
    EXPECT_EQ(page(), 0) << "after the last page the turning starts again at the first";
    EXPECT_EQ(eventsSince(), (std::vector<Json>{shown("a2"), shown("a3"), shown("a1")}));
}

TEST_F(AdvertCarouselTest, a_finger_on_the_carousel_holds_the_turning_until_it_is_lifted) {
    openWith(3);
    EXPECT_EQ(taskState(), "1");
    touchPager(sim::TouchAction::Down);
    EXPECT_EQ(taskState(), "0");
    advance(7000);
    EXPECT_EQ(page(), 0);
    touchPager(sim::TouchAction::Up);
    EXPECT_EQ(taskState(), "1");
    // The 7000 ms spent under the finger are not made up for: one interval after the release the
    // page has moved by one.
    advance(3000);
    EXPECT_EQ(page(), 1);

    touchPager(sim::TouchAction::Down);
    // Unlike Up, Cancel does not set the state back to "1", so no turn follows.
    touchPager(sim::TouchAction::Cancel);
    EXPECT_EQ(taskState(), "0") << "a gesture that ends without a release leaves the turning stopped";
    advance(7000);
    EXPECT_EQ(page(), 1);
}

TEST_F(AdvertCarouselTest, turns_behind_a_notice_report_nothing) {
    openWith(3);
    const auto& list = panel().listView();
    // Tapping the first activity puts its notice in place of the carousel, which stays built but
    // is no longer shown.
    tap(*list->childAt(0));
    ASSERT_FALSE(carousel().root()->isShown());
    mark();
    advance(3000);
    EXPECT_EQ(page(), 1) << "the task goes on turning behind the notice";
    EXPECT_TRUE(eventsSince().empty());
}

TEST_F(AdvertCarouselTest, turns_after_the_close_button_report_nothing) {
    openWith(3);
    tap(*panel().closeButton());
    ASSERT_FALSE(carousel().root()->isShown()) << "a panel taken off the screen is not shown";
    mark();
    // Long enough for two turns, so a task still running after the close would have had the chance
    // to report.
    advance(6000);
    EXPECT_TRUE(eventsSince().empty());
}

TEST_F(AdvertCarouselTest, a_lone_advert_has_no_dots_never_turns_and_is_reported_at_each_showing) {
    openWith(1);
    EXPECT_FALSE(carousel().dotRow()->isShown());
    mark();
    advance(7000);
    EXPECT_EQ(page(), 0);
    EXPECT_TRUE(eventsSince().empty());
    tap(*panel().closeButton());
    // Marked after the close and before the reopening, so the events counted below belong to the
    // second showing alone.
    mark();
    call("showDialogByFlag", {"4", ctx(), dir()});
    EXPECT_EQ(eventsSince().back(), shown("a1"));
    EXPECT_EQ(eventsSince().size(), 2u) << "the panel's opening, then the advert";
}

TEST_F(AdvertCarouselTest, a_picture_tap_reports_its_jump_address_and_opens_nothing) {
    openWith(2);
    mark();
    // The tap event differs from a showing in its third element, "3" instead of "1", and it
    // carries the jump address.
    tap(*carousel().pager());
    EXPECT_EQ(eventsSince(), (std::vector<Json>{Json::array(
                                 {"2", "20111", "3", "9a1", "3", "jump://a1", "0", "0", "0", "0", "0", "1", 4, 0})}));
    EXPECT_TRUE(callsSince("TivoranCallBack.actJumpTwo").empty());
}

TEST_F(AdvertCarouselTest, opening_the_panel_again_shows_the_first_page) {
    openWith(3);
    // Moves off the first page, since otherwise the check after reopening would pass without any
    // reset.
    swipeLeft(*carousel().pager());
    ASSERT_EQ(page(), 1);
    tap(*panel().closeButton());
    call("showDialogByFlag", {"4", ctx(), dir()});
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(dotImages().front(), "drawable:vtpage_dian1");
}

}  // namespace
}  // namespace opsui::test
