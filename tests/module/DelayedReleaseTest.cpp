// The memory release a close asks the host for, which comes back some time later as a destroy:
// it must leave a screen opened again in the meantime as the player sees it, and the opening
// after a release must show the screen in full, as the first opening did.

#include <gtest/gtest.h>

#include "ActivitiesHarness.h"
#include "SeenViews.h"

namespace opsui::test {
namespace {

class DelayedReleaseTest : public ActivitiesHarness {
protected:
    /// The activities panel as the player sees it; "<not shown>" when it is not on the screen.
    std::string panelShown() const {
        const auto& root = panel().root();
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

}  // namespace
}  // namespace opsui::test
