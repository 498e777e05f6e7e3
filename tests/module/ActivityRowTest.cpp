/*
 * Builds single rows of the activities list by calling the module's initHomeItem directly, lays
 * them out at a fixed size, and checks pictures, visibility, title and frames. Apart from the
 * failure case, the tests hand an earlier row back in as the convert view, since a recycled row
 * must have its parts set again for the new activity. The panel's own lists are empty, so the rows
 * under test come from these calls alone. A row counts as highlighted when its position equals the
 * selected index passed along with it.
 */
#include <gtest/gtest.h>

#include "ActivitiesHarness.h"
#include "module/ids/ViewIds.h"
#include "toolkit/Color.h"
#include "toolkit/TextView.h"

namespace opsui::test {
namespace {

class ActivityRowTest : public ActivitiesHarness {
protected:
    // Resources are loaded before a row is made. The panel is not opened here, so the directory
    // that showDialogByFlag is given in other tests is set on the panel by hand.
    void SetUp() override {
        load(panelFixture(Json::array(), Json::array()));
        call("loadScreenDpiAndResource", {ctx()});
        module_->panel().dir = dir();
    }
    // Sets just the four fields these tests vary. A finish of "1" shows the red point and "0"
    // hides it; a kind of "0" leaves the row without caption and icon.
    static host::ResponseActInfoModelPtr record(const char* title, const char* kind, const char* realicon,
        const char* finish) {
        auto r = std::make_shared<host::ResponseActInfoModel>();
        r->act_title = title;
        r->titleicon = kind;
        r->realicon = realicon;
        r->user_finish_time = finish;
        return r;
    }
    // A null convertView makes a new row, while passing an earlier one refills it. With position
    // 3, selected 3 highlights the row and -1 highlights nothing.
    tk::ViewPtr row(int position, tk::ViewPtr convertView, const host::ResponseActInfoModelPtr& item, int selected) {
        tk::ViewPtr made = module_->callByName("initHomeItem",
                                      {ctx(), position, convertView, host::Value::record(item), selected})
                               .asView();
        // The row hangs in no list that would lay it out, so it is measured and placed here; the
        // frame comparisons further down depend on it.
        made->measure(tk::MeasureSpec::exactly(365), tk::MeasureSpec::exactly(98));
        made->layout(0, 0, 365, 98);
        return made;
    }
    /// The element's background when it is visible, "invisible" or "gone" otherwise.
    static std::string look(const tk::ViewPtr& row, int id) {
        const tk::View* view = row->findViewById(id);
        // Visibility is looked at before the background, so a picture left on a hidden view cannot
        // pass for one on display.
        if (view->visibility() == tk::Visibility::Gone) return "gone";
        if (view->visibility() == tk::Visibility::Invisible) return "invisible";
        return backgroundOf(*view);
    }
    // Gives the form backgroundOf reports for a picture loaded from a file, so "tivoran_point"
    // becomes "file:tivoran_point.png".
    std::string file(const char* name) { return std::string("file:") + name + ".png"; }
    // Throws instead of using an assertion because it must return a reference; the exception fails
    // the calling test.
    static const tk::TextView& title(const tk::ViewPtr& row) {
        auto* text = row->findViewByIdAs<tk::TextView>(activitiesPanelItemContentId);
        if (!text) throw std::logic_error("the row has no title");
        return *text;
    }
};

TEST_F(ActivityRowTest, a_row_reused_for_another_activity_shows_nothing_of_the_former_one) {
    // Badge, red point and highlight are all switched on here, so that the refill below has
    // something to clear in each of them.
    const tk::ViewPtr first = row(0, nullptr, record("Hot 1", "1", "1", "1"), 0);
    EXPECT_EQ(look(first, activitiesPanelTipIconId), file("tivoran_hot_icon"));
    EXPECT_EQ(look(first, activePanelItemRedIconId), file("tivoran_point"));
    EXPECT_EQ(look(first, activitiesPanelItemLayoutId), file("tivoran_left_active"));

    // Position 1 with selected 0 takes the highlight away, and the record's zeros take away the
    // badge and the red point.
    const tk::ViewPtr reused = row(1, first, record("公告", "2", "0", "0"), 0);
    EXPECT_EQ(reused, first);
    EXPECT_EQ(look(reused, activitiesPanelTipIconId), "gone");
    EXPECT_EQ(look(reused, activePanelItemRedIconId), "gone");
    EXPECT_EQ(look(reused, activitiesPanelItemLayoutId), file("tivoran_left_mormal_bg"));
    EXPECT_EQ(look(reused, activitiesPanelIconId), file("tivoran_left_gonggao"));
    EXPECT_EQ(look(reused, activitiesPanelTextId), file("tivoran_gonggao_text"));
    EXPECT_EQ(title(reused).text(), "公告");
    EXPECT_EQ(title(reused).currentTextColor(), tk::Color::parseColor("#ffffff"));
    ASSERT_TRUE(module_->screens().activitiesList);
    // Rows are recorded when they are made. Were the refill to record its row as well, the list
    // would hold the same view twice.
    const auto& recorded = panel().rows()->recordedRows();
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->size(), 1u) << "a reused row is not recorded again";
    EXPECT_EQ(recorded->at(0), first);
}

TEST_F(ActivityRowTest, the_highlight_and_the_kind_choose_background_caption_icon_and_title_colour) {
    struct Case {
        const char* kind;
        bool highlighted;
        std::string background, caption, icon, colour;
    };
    // The highlight decides the background and the title colour, and the kind decides the icon.
    // The caption depends on both, which is why kinds "1" and "2" appear with and without the
    // highlight.
    const Case cases[] = {
        {"1", true, file("tivoran_left_active"), file("tivoran_huodong_text_active"), file("tivoran_left_box"), "#9b3b05"},
        {"1", false, file("tivoran_left_mormal_bg"), file("tivoran_huodong_text_normal"), file("tivoran_left_box"), "#ffffff"},
        {"2", true, file("tivoran_left_active"), file("tivoran_gonggao_text_active"), file("tivoran_left_gonggao"), "#9b3b05"},
        {"2", false, file("tivoran_left_mormal_bg"), file("tivoran_gonggao_text"), file("tivoran_left_gonggao"), "#ffffff"},
        {"0", true, file("tivoran_left_active"), "invisible", "invisible", "#9b3b05"},
    };
    // Null for the first case, which makes the row; the later cases refill it.
    tk::ViewPtr reused;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("kind ") + c.kind + (c.highlighted ? ", highlighted" : ""));
        // The same row each time: a caption hidden for one kind shows again for the next.
        reused = row(3, reused, record("活动", c.kind, "0", "0"), c.highlighted ? 3 : -1);
        EXPECT_EQ(look(reused, activitiesPanelItemLayoutId), c.background);
        EXPECT_EQ(look(reused, activitiesPanelTextId), c.caption);
        EXPECT_EQ(look(reused, activitiesPanelIconId), c.icon);
        EXPECT_EQ(title(reused).currentTextColor(), tk::Color::parseColor(c.colour));
    }
}

TEST_F(ActivityRowTest, badges_follow_realicon_and_an_unknown_one_moves_nothing) {
    // The code "3" stands for a realicon without a badge. This row gives the reference frames for
    // the rest of the test.
    const tk::ViewPtr plain = row(0, nullptr, record("活动", "1", "3", "0"), -1);
    // The frames are copied by value, because the calls below lay out the same views again.
    const tk::RectF titleBox = title(plain).frame();
    const tk::RectF iconBox = plain->findViewById(activitiesPanelIconId)->frame();
    EXPECT_FLOAT_EQ(titleBox.left, 30 + 82 + 10);
    EXPECT_EQ(look(plain, activitiesPanelTipIconId), "gone");

    for (auto [code, image] : {std::pair{"1", "tivoran_hot_icon"}, std::pair{"2", "tivoran_new_icon"},
             std::pair{"6", "tivoran_timelimit_icon"}}) {
        SCOPED_TRACE(code);
        // Refilling the plain row shows that a badge can appear on it without shifting the title.
        const tk::ViewPtr badged = row(0, plain, record("活动", "1", code, "0"), -1);
        EXPECT_EQ(look(badged, activitiesPanelTipIconId), file(image));
        EXPECT_EQ(title(badged).frame(), titleBox);
    }
    // An invisible view still takes part in layout while a gone one does not, so the title stays
    // at 122 even without an icon to show.
    const tk::ViewPtr noKind = row(0, plain, record("活动", "0", "0", "0"), -1);
    EXPECT_EQ(title(noKind).frame(), titleBox) << "the icon keeps its room when invisible";
    EXPECT_EQ(noKind->findViewById(activitiesPanelIconId)->frame(), iconBox);
}

TEST_F(ActivityRowTest, a_row_that_cannot_be_filled_is_still_returned_and_the_failure_logged) {
    mark();
    // Both the convert view and the record are empty values. The result is read with asViewOrNull
    // so that a missing row fails the assertion below instead of the conversion.
    const tk::ViewPtr made =
        module_->callByName("initHomeItem", {ctx(), 0, host::Value(), host::Value(), -1}).asViewOrNull();
    ASSERT_TRUE(made);
    const std::vector<std::string> errors = logSince("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("the row's activity record is absent"), std::string::npos);
}

}  // namespace
}  // namespace opsui::test
