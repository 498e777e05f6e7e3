// The memory release a close asks the host for, which comes back some time later as a destroy:
// it must leave a screen opened again in the meantime as the player sees it, and the opening
// after a release must show the screen in full, as the first opening did.

#include <gtest/gtest.h>

#include "SeenViews.h"
#include "StoreHarness.h"

namespace opsui::test {
namespace {

class DelayedReleaseTest : public StoreHarness {
protected:
    /// The activities panel as the player sees it; "<not shown>" when it is not on the screen.
    std::string panelShown() const {
        const auto& root = panel().root();
        return root && root->parent() ? seen(*root) : std::string("<not shown>");
    }
    /// The store as the player sees it; "<not shown>" when it is not on the screen.
    std::string storeShown() const {
        const auto& root = views().root;
        return root && root->parent() ? seen(*root) : std::string("<not shown>");
    }
    void tapClose() {
        if (!panel().closeButton()) throw std::logic_error("the panel has no close button");
        tap(*panel().closeButton());
    }
};

TEST_F(DelayedReleaseTest, the_activities_panel_opened_again_before_its_release_stays_and_after_it_opens_in_full) {
    struct Case {
        const char* what;
        Json adverts;
    };
    // One advert only, so that the carousel shows the same page however long it turns.
    const Case cases[] = {{"the notice page", Json::array()}, {"the carousel", Json::array({activity("a1", "4")})}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(panelFixture(Json::array({activity("1", "14"), activity("2", "7")}), c.adverts));
        open();
        const std::string first = panelShown();
        ASSERT_NE(first, "<not shown>");

        // Opened again within the release's delay: the release comes and the panel stays.
        tapClose();
        advance(10000);
        open();
        EXPECT_EQ(panelShown(), first);
        advance(30000);
        ASSERT_EQ(panelShown(), first) << "the release took the panel away under the player";

        // Closed and released, then opened: all of it again.
        tapClose();
        advance(30000);
        EXPECT_FALSE(panel().root()) << "the release of a closed panel frees it";
        open();
        EXPECT_EQ(panelShown(), first);

        // A destroy with no release due is a real one, shown or not; the next opening is whole.
        call("onDestory");
        EXPECT_EQ(panelShown(), "<not shown>");
        open();
        EXPECT_EQ(panelShown(), first);
    }
}

TEST_F(DelayedReleaseTest, the_release_one_screen_asked_for_leaves_the_other_screen_shown) {
    // The host's release is one destroy of every screen: the one a close asked for must not take
    // the other screen, opened since, from under the player.
    Json fixture = panelFixture(Json::array({activity("1", "14")}), Json::array());
    fixture["switches"]["fukubukuro_switch"] = "1";
    fixture["host"]["dataMap"]["22034"] = Json::array({storeCard("1", "25")});

    // Each screen as its first opening shows it.
    load(fixture);
    open();
    const std::string panel = panelShown();
    ASSERT_NE(panel, "<not shown>");
    load(fixture);
    openStore();
    const std::string store = storeShown();
    ASSERT_NE(store, "<not shown>");

    // The store closed, the panel opened: the store's release leaves the panel.
    load(fixture);
    openStore();
    tap(*views().closeButton);
    ASSERT_EQ(storeShown(), "<not shown>");
    advance(10000);
    open();
    advance(30000);
    EXPECT_EQ(panelShown(), panel);

    // The panel closed, the store opened: the panel's release leaves the store.
    load(fixture);
    open();
    tapClose();
    ASSERT_EQ(panelShown(), "<not shown>");
    advance(10000);
    openStore();
    advance(30000);
    EXPECT_EQ(storeShown(), store);
}

}  // namespace
}  // namespace opsui::test
