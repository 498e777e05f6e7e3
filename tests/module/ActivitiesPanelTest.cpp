#include <gtest/gtest.h>

#include "ActivitiesHarness.h"
#include "hostviews/HomeAdapter.h"
#include "module/ids/ViewIds.h"
#include "toolkit/Dialog.h"

namespace opsui::test {
namespace {

class ActivitiesPanelTest : public ActivitiesHarness {
protected:
    bool noticeShown() const { return shown(panel().noticeView()); }
    bool carouselShown() const { return shown(panel().carouselView()); }
    static bool shown(const tk::ViewPtr& view) { return view && view->visibility() == tk::Visibility::Visible; }
    int highlight() const { return panel().adapter() ? panel().adapter()->selectPosition() : -2; }
    void tapRow(int position) {
        const auto& list = panel().listView();
        ASSERT_TRUE(list);
        tap(*list->childAt(position - list->firstVisiblePosition()));
    }
    void replaceHostData(const Json& host) { host_->applyFixture(sim::parseFixture({{"host", host}}, "patch.json")); }
};

TEST_F(ActivitiesPanelTest, opening_chooses_the_page_by_the_page_rules) {
    struct Case {
        const char* name;
        Json adverts;
        const char* firstStyle;
        bool carousel;
        bool notice;
        int highlight;
    };
    const Case cases[] = {
        {"adverts show the carousel, no row highlighted", Json::array({activity("a1", "4")}), "4", true, false, -1},
        {"without adverts the first row's notice", Json::array(), "14", false, true, 0},
        {"without adverts a first row of style 25 shows no page", Json::array(), "25", false, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(panelFixture(Json::array({activity("1", c.firstStyle), activity("2", "7")}), c.adverts));
        mark();
        open();
        ASSERT_TRUE(panel().root()->parent());
        EXPECT_EQ(carouselShown(), c.carousel);
        EXPECT_EQ(noticeShown(), c.notice);
        EXPECT_EQ(highlight(), c.highlight);
        EXPECT_EQ(callsSince("DataAllRequest.getActListFromNetwork").size(), 1u);
    }
}

TEST_F(ActivitiesPanelTest, opening_with_adverts_reports_the_panel_and_the_lone_advert) {
    load(panelFixture(Json::array({activity("1", "4")}), Json::array({activity("a1", "4")})));
    call("switchModule", {ctx(), dir()});
    mark();
    call("showDialogByFlag", {"4", ctx(), dir()});
    EXPECT_EQ(eventsSince(), (std::vector<Json>{
                                 Json::array({"2", "0", "4", "0", "0", "", "0", "0", "0", "0", "0", "1", 0, 0}),
                                 Json::array({"2", "20111", "1", "9a1", "0", "", "0", "0", "0", "0", "0", "1", 4, 0}),
                             }));
    EXPECT_EQ(panel().clickNumber(), 1);
}

TEST_F(ActivitiesPanelTest, refresh_keeps_the_page_and_a_second_tap_on_the_highlighted_row_brings_back_the_adverts) {
    load(panelFixture(Json::array({activity("1", "4"), activity("2", "14")}),
        Json::array({activity("a1", "4"), activity("a2", "4")})));
    open();
    call("dataBindToView");
    EXPECT_TRUE(carouselShown()) << "right after opening itemPosition is 0 and clickNumber 1";

    mark();
    tapRow(0);
    EXPECT_TRUE(noticeShown());
    EXPECT_FALSE(carouselShown());
    EXPECT_EQ(highlight(), 0);
    EXPECT_EQ(eventsSince(),
        (std::vector<Json>{Json::array({"2", "20112", "1", "91", "0", "", "0", "0", "0", "0", "0", "1", 4, 0})}));
    EXPECT_EQ(callsSince("DataAllRequest.setCurrentActInfo").at(0)[0]["act_id"], "1");

    call("dataBindToView");
    EXPECT_TRUE(noticeShown()) << "clickNumber is 2 now, so the adverts do not take the page back";
    EXPECT_FALSE(carouselShown());

    tapRow(0);
    EXPECT_TRUE(carouselShown());
    EXPECT_FALSE(noticeShown());
    EXPECT_EQ(highlight(), -1);
}

TEST_F(ActivitiesPanelTest, a_refresh_after_the_list_shrank_below_the_tapped_row_shows_no_notice) {
    load(panelFixture(Json::array({activity("1", "4"), activity("2", "4"), activity("3", "4")}), Json::array()));
    open();
    tapRow(2);
    ASSERT_TRUE(noticeShown());
    replaceHostData({{"dataMap", {{"20112", Json::array({activity("1", "4"), activity("2", "4")})}, {"20111", Json::array()}}}});
    call("dataBindToView");
    EXPECT_FALSE(noticeShown());
    EXPECT_FALSE(carouselShown());
}

TEST_F(ActivitiesPanelTest, opening_without_an_advert_channel_opens_nothing_but_asks_for_fresh_data) {
    load(panelFixture(Json::array({activity("1", "4")}), Json::array(), {{"sdk_ads_id", Json::array()}}));
    call("saveSwitch", {ctx(), dir()});
    mark();
    call("showDialogByFlag", {"4", ctx(), dir()});
    EXPECT_FALSE(panel().root());
    EXPECT_EQ(windows().contentView().childCount(), 0);
    EXPECT_EQ(callsSince("DataAllRequest.getActListFromNetwork").size(), 1u);
    EXPECT_TRUE(eventsSince().empty());
}

TEST_F(ActivitiesPanelTest, showing_an_unbuilt_panel_files_its_error_report_and_goes_on_without_a_page) {
    load(panelFixture(Json::array({activity("1", "4")}), Json::array()));
    call("saveSwitch", {ctx(), dir()});
    mark();
    panel().showActivitiesPanelDialog(ctx());
    EXPECT_EQ(callsSince("ReportUtil.errorReport"),
        (std::vector<Json>{Json::array({"activitiesPanel layout is null", "ERR_UI_ACTIVE"})}));
    EXPECT_TRUE(eventsSince().empty());
    EXPECT_EQ(windows().contentView().childCount(), 0);
    const std::vector<std::string> log = logSince();
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "showActivitiesPanelDialog begin");
    EXPECT_EQ(log[1], "showActivitiesPanelDialog activitiesPanel layout is null");
    EXPECT_EQ(log.back(), "showActivitiesPanelDialog end");
}

TEST_F(ActivitiesPanelTest, a_row_of_another_style_hides_both_pages_and_still_clears_its_red_point) {
    load(panelFixture(Json::array({activity("1", "4"), activity("2", "25", {{"user_finish_time", "1"}})}), Json::array()));
    open();
    auto redPointOf = [&](int position) {
        return panel().listView()->childAt(position)->findViewById(activePanelItemRedIconId)->visibility();
    };
    ASSERT_EQ(redPointOf(1), tk::Visibility::Visible);
    mark();
    tapRow(1);
    EXPECT_FALSE(noticeShown());
    EXPECT_FALSE(carouselShown());
    EXPECT_EQ(callsSince("DataAllRequest.setCurrentActInfo").at(0)[0]["act_id"], "2");
    EXPECT_EQ(callsSince("ActiveDataController.changeStateOfRedPointToNumber").size(), 1u);
    EXPECT_TRUE(eventsSince().empty());
    EXPECT_EQ(panel().activityList()->at(1)->user_finish_time, "0");
    call("dataBindToView");
    EXPECT_EQ(redPointOf(1), tk::Visibility::Gone) << "the red point goes at the next refresh of the rows";
}

TEST_F(ActivitiesPanelTest, the_close_button_reports_only_while_attached_and_always_schedules_the_memory_task) {
    load(panelFixture(Json::array({activity("1", "4")}), Json::array({activity("a1", "4")})));
    open();
    mark();
    tap(*panel().closeButton());
    EXPECT_FALSE(panel().root()->parent());
    EXPECT_EQ(hostCallsSince(), (std::vector<std::string>{"LogReportUtil.staticReport", "ReportUtil.errorReport",
                                    "TivoranCallBack.actMainClose", "TivoranManager.addTimerClearMemTask"}));
    EXPECT_EQ(eventsSince().at(0), Json::array({"2", "0", "5", "0", "0", "", "0", "0", "0", "0", "0", "1", 0, 0}));
    EXPECT_EQ(callsSince("ReportUtil.errorReport").at(0), Json::array({"activitiesPanel 关闭按钮", "ERR_UI_CLOSE"}));
    EXPECT_EQ(callsSince("TivoranManager.addTimerClearMemTask").at(0), Json::array({30000}));
    EXPECT_EQ(panel().itemPosition(), 0);
    EXPECT_EQ(panel().clickNumber(), 0);

    mark();
    panel().onCloseClick();
    EXPECT_EQ(hostCallsSince(), (std::vector<std::string>{"TivoranManager.addTimerClearMemTask"}));
}

TEST_F(ActivitiesPanelTest, closing_by_the_host_detaches_dismisses_the_detail_dialog_and_reports_nothing) {
    load(panelFixture(Json::array({activity("1", "4")}), Json::array()));
    mark();
    call("closeAllDialog");
    EXPECT_TRUE(callsSince("TivoranCallBack.actMainClose").empty()) << "a panel never built tells the host nothing";

    open();
    auto dialog = std::make_shared<tk::Dialog>(*ctx(), 0);
    dialog->setContentView(std::make_shared<tk::View>(*ctx()));
    dialog->show();
    module_->dialogs().eachNoBegindialog = dialog;
    mark();
    call("closeAllDialog");
    EXPECT_FALSE(panel().root()->parent());
    EXPECT_FALSE(dialog->isShowing());
    // The store's close follows, which reports and schedules the release whether or not it was shown.
    EXPECT_EQ(hostCallsSince(), (std::vector<std::string>{"ActiveDialogUtil.stopLoading", "TivoranCallBack.actMainClose",
                                    "LogReportUtil.staticReport", "TivoranManager.addTimerClearMemTask"}));
}

TEST_F(ActivitiesPanelTest, a_destroyed_panel_leaves_no_live_views_and_builds_afresh) {
    load(panelFixture(Json::array({activity("1", "4"), activity("2", "14"), activity("3", "7")}),
        Json::array({activity("a1", "4"), activity("a2", "4")})));
    const long before = tk::View::liveCount();
    open();
    tapRow(1);
    tap(*panel().closeButton());
    ASSERT_GT(tk::View::liveCount(), before);
    mark();
    call("onDestory");
    EXPECT_EQ(tk::View::liveCount(), before);
    EXPECT_FALSE(panel().root());
    EXPECT_FALSE(panel().rows()->recordedRows());

    const std::vector<std::string> log = logSince();
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log.front(), "onDestory begin");
    EXPECT_EQ(log.back(), "onDestory end");
    EXPECT_NE(std::find(log.begin(), log.end(), "onDestory,recycle end"), log.end());
    EXPECT_EQ(log[log.size() - 3].rfind("onDestory,heap前", 0), 0u);
    EXPECT_EQ(log[log.size() - 2].rfind("onDestory,heap后", 0), 0u);
    const std::vector<std::string> calls = hostCallsSince();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "GeneralUtils.clearMemoryCache"), 2);
    EXPECT_EQ(calls.at(calls.size() - 1), "TivoranManager.updateHostClassMethod");

    call("showDialogByFlag", {"4", ctx(), dir()});
    ASSERT_TRUE(panel().root());
    EXPECT_TRUE(panel().root()->parent());
    EXPECT_TRUE(carouselShown());
}

TEST_F(ActivitiesPanelTest, a_panel_destroyed_while_shown_leaves_nothing_in_the_content_however_often) {
    load(panelFixture(Json::array({activity("1", "4")}), Json::array()));
    tk::FrameLayout& content = windows().contentView();
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        open();
        ASSERT_EQ(content.childCount(), 1);
        call("onDestory");
        EXPECT_EQ(content.childCount(), 0);
    }
}

TEST_F(ActivitiesPanelTest, the_panel_is_centred_and_its_parts_keep_their_design_boxes) {
    load(panelFixture(Json::array({activity("1", "4")}), Json::array()));
    open();
    const tk::RectF frame = panel().root()->findViewById(activitiesPanelfirstId)->screenBounds();
    EXPECT_FLOAT_EQ(frame.left, (1136 - 935) / 2.0f);
    EXPECT_FLOAT_EQ(frame.top, (640 - 574) / 2.0f);
    EXPECT_FLOAT_EQ(frame.width(), 935);
    EXPECT_FLOAT_EQ(frame.height(), 574);
    const tk::RectF close = panel().closeButton()->screenBounds();
    EXPECT_FLOAT_EQ(close.left, frame.left + 4 - 15);
    EXPECT_FLOAT_EQ(close.top, frame.top - 5);
    const tk::RectF pages = panel().root()->findViewById(activePanelRightID)->screenBounds();
    EXPECT_FLOAT_EQ(pages.right, frame.right - 21);
    EXPECT_FLOAT_EQ(pages.top, frame.top + 60);
    const tk::RectF list = panel().listView()->screenBounds();
    EXPECT_FLOAT_EQ(list.left, frame.left + 12);
    EXPECT_FLOAT_EQ(list.width(), 365);
    EXPECT_FLOAT_EQ(list.height(), 475);
}

}  // namespace
}  // namespace opsui::test
