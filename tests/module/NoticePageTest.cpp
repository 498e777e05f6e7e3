#include <gtest/gtest.h>

#include <optional>

#include "ActivitiesHarness.h"
#include "hostviews/HtmlTextView.h"
#include "toolkit/Dialog.h"

namespace opsui::test {
namespace {

struct Box {
    float left, top, width, height;
};

class NoticePageTest : public ActivitiesHarness {
protected:
    /// The panel opened on a notice of `first` (no adverts), with the lucky switch `lucky`.
    void openOn(const Json& first, const char* lucky = "1") {
        Json fixture = panelFixture(Json::array({first, activity("2", "7")}), Json::array());
        fixture["switches"]["lucky_act_switch"] = lucky;
        load(fixture);
        open();
        ASSERT_TRUE(notice().root()->isShown());
    }
    /// Where the view lies in the notice page, or nullopt when it is not shown.
    std::optional<Box> boxOf(const tk::View& view) {
        if (!view.isShown()) return std::nullopt;
        const tk::RectF page = notice().root()->screenBounds();
        const tk::RectF b = view.screenBounds();
        return Box{b.left - page.left, b.top - page.top, b.width(), b.height()};
    }
    static host::ResponseActInfoModelPtr record(const char* picUrl, const char* content, const char* jumpurl) {
        auto r = std::make_shared<host::ResponseActInfoModel>();
        r->act_id = "5";
        r->act_style = "4";
        r->info_id = "95";
        r->act_title = "公告标题";
        r->pic_url = picUrl;
        r->act_content = content;
        r->jumpurl = jumpurl;
        return r;
    }
};

void expectBox(const std::optional<Box>& actual, const std::optional<Box>& expected) {
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (!expected) return;
    EXPECT_FLOAT_EQ(actual->left, expected->left);
    EXPECT_FLOAT_EQ(actual->top, expected->top);
    EXPECT_FLOAT_EQ(actual->width, expected->width);
    EXPECT_FLOAT_EQ(actual->height, expected->height);
}

TEST_F(NoticePageTest, each_layout_places_title_picture_text_and_button_as_boxes) {
    openOn(activity("1", "4"));
    // The page is 552 x 470 (the page area's top padding is 5); the button, when shown, lies
    // at 174, 396 (6 above the bottom) and the text area ends 6 above it (the button's margin).
    const Box button{174, 396, 204, 68};
    struct Case {
        const char* name;
        const char* pic;
        const char* content;
        const char* jump;
        NoticeLayout layout;
        std::optional<Box> title, picture, textArea, goButton;
        bool richText;
    };
    const Case cases[] = {
        {"picture with text", "https://img.test/p.png", "<p>正文</p>", "jump://5", NoticeLayout::PictureWithText,
            std::nullopt, Box{0, 10, 552, 190}, Box{30, 210, 492, 180}, button, true},
        {"picture with text, no jump", "https://img.test/p.png", "<p>正文</p>", "", NoticeLayout::PictureWithText,
            std::nullopt, Box{0, 10, 552, 190}, Box{30, 210, 492, 245}, std::nullopt, true},
        {"plain text", "", "<p>正文</p>", "jump://5", NoticeLayout::PlainText, Box{38, 0, 476, 51}, std::nullopt,
            Box{30, 61, 492, 329}, button, true},
        {"picture only", "https://img.test/p.png", "", "jump://5", NoticeLayout::PictureOnly, std::nullopt,
            Box{0, 10, 552, 380}, std::nullopt, button, false},
        {"picture only, no jump", "https://img.test/p.png", "", "", NoticeLayout::PictureOnly, std::nullopt,
            Box{0, 10, 552, 460}, std::nullopt, std::nullopt, false},
        {"nothing but the button", "", "", "jump://5", NoticeLayout::Nothing, std::nullopt, std::nullopt, std::nullopt,
            button, false},
        {"nothing at all", "", "", "", NoticeLayout::Nothing, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
            false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notice().setNoticeShowData(record(c.pic, c.content, c.jump), NOW);
        settle();
        EXPECT_EQ(notice().layout(), c.layout);
        expectBox(boxOf(*notice().title()), c.title);
        expectBox(boxOf(*notice().picture()), c.picture);
        // The text area of a picture-only page is squeezed to nothing below the picture.
        if (c.layout != NoticeLayout::PictureOnly) expectBox(boxOf(*notice().textArea()), c.textArea);
        expectBox(boxOf(*notice().goButton()), c.goButton);
        EXPECT_EQ(notice().richText()->isShown(), c.richText);
    }
}

TEST_F(NoticePageTest, a_text_past_the_html_limit_is_left_out_and_logged_while_the_rest_shows) {
    openOn(activity("1", "4"));
    notice().richText()->setContent("<p>earlier</p>");
    const std::string huge(300 * 1024, 'a');
    mark();
    notice().setNoticeShowData(record("https://img.test/p.png", huge.c_str(), "jump://5"), NOW);
    settle();
    EXPECT_EQ(notice().layout(), NoticeLayout::PictureWithText);
    EXPECT_EQ(notice().richText()->text(), "");
    ASSERT_EQ(logSince("error").size(), 1u);
    EXPECT_NE(logSince("error")[0].find("more than the 262144 allowed"), std::string::npos) << logSince("error")[0];
    EXPECT_EQ(callsSince("GeneralUtils.displayImage").size(), 1u);
    EXPECT_TRUE(notice().goButton()->isShown());
}

TEST_F(NoticePageTest, an_absent_record_hides_every_view_and_a_bind_without_time_keeps_the_last) {
    openOn(activity("1", "4"));
    ASSERT_EQ(notice().serverTime(), NOW);
    notice().setNoticeShowData(nullptr, std::nullopt);
    settle();
    EXPECT_EQ(notice().serverTime(), NOW);
    const std::vector<tk::ViewPtr> views{notice().title(), notice().picture(), notice().textArea(), notice().goButton()};
    for (const tk::ViewPtr& view : views) {
        EXPECT_FALSE(view->isShown()) << view->describe();
    }
}

TEST_F(NoticePageTest, the_go_to_button_acts_by_style_switch_time_window_and_goods) {
    const Json goods = Json::array({{{"iGoodsId", "7701"}, {"sGoodsName", "小福袋"}}});
    const Json unavailable = Json::array({"7", "20112", "1", "", "0", "", "0", "0", "0", "0", "0", "1", 0, 0});
    struct Case {
        const char* name;
        Json record;
        const char* lucky;
        const char* tips;  // the tips box's text, or none
        bool detail;       // the detail dialog shows
        bool jump;
        bool panel;        // the lucky-bag panel shows
        std::vector<Json> events;
    };
    const Case cases[] = {
        {"a notice jumps and reports the tap", activity("1", "7"), "1", nullptr, false, true, false,
            {Json::array({"2", "20112", "3", "91", "1", "jump://1", "0", "0", "0", "0", "0", "1", 7, 0})}},
        {"a lucky bag in its window with goods opens its panel", activity("1", "14", {{"data", goods}}), "1",
            nullptr, false, false, true, {Json::array({"7", "20112", "4", "91", "0", "", "0", "0", "0", "0", "0", "1", 14, 0})}},
        {"a lucky bag in its window without goods", activity("1", "14"), "1", "精彩活动即将开启", false, false, false,
            {unavailable}},
        {"a begin time equal to now is inside", activity("1", "14", {{"act_beg_time", NOW}}), "1", "精彩活动即将开启",
            false, false, false, {unavailable}},
        {"an end time equal to now is inside", activity("1", "14", {{"act_end_time", NOW}}), "1", "精彩活动即将开启",
            false, false, false, {unavailable}},
        {"one second before the begin is outside", activity("1", "14", {{"act_beg_time", NOW + 1}, {"data", goods}}),
            "1", nullptr, true, false, false, {}},
        {"one second after the end is outside", activity("1", "14", {{"act_end_time", NOW - 1}}), "1", nullptr, true,
            false, false, {}},
        {"no begin time is outside", activity("1", "14", {{"act_beg_time", nullptr}}), "1", nullptr, true, false,
            false, {}},
        {"the lucky switch off", activity("1", "14", {{"data", goods}}), "0", "精彩活动，敬请期待！", false, false, false,
            {unavailable}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openOn(c.record, c.lucky);
        mark();
        tap(*notice().goButton());
        EXPECT_EQ(callsSince("ReportUtil.errorReport").at(0), Json::array({"vopel click 前往按钮", "ERR_UI_CLICK"}));
        const std::vector<Json> tips = callsSince("ActiveDialogUtil.showTipsDialog");
        if (c.tips) {
            ASSERT_EQ(tips.size(), 1u);
            EXPECT_EQ(tips[0][1], c.tips);
        } else {
            EXPECT_TRUE(tips.empty());
        }
        const auto& dialog = module_->dialogs().eachNoBegindialog;
        EXPECT_EQ(dialog && dialog->isShowing(), c.detail);
        EXPECT_EQ(callsSince("TivoranCallBack.actJumpTwo"),
            c.jump ? std::vector<Json>{Json::array({"jump://1"})} : std::vector<Json>{});
        const auto& panelDialog = module_->dialogs().eachPanelDialog;
        EXPECT_EQ(panelDialog && panelDialog->isShowing(), c.panel);
        EXPECT_TRUE(logSince("warning").empty());
        EXPECT_EQ(eventsSince(), c.events);
    }
}

TEST_F(NoticePageTest, the_detail_dialog_is_built_once_closes_only_by_its_button_and_shows_the_current_picture) {
    openOn(activity("1", "14", {{"act_end_time", NOW - 1}, {"pic_url", "https://img.test/detail.png"}}));
    tap(*notice().goButton());
    const std::shared_ptr<tk::Dialog> dialog = module_->dialogs().eachNoBegindialog;
    ASSERT_TRUE(dialog && dialog->isShowing());
    LuckyBagDetailDialog& detail = panel().detail();
    const tk::ViewPtr content = detail.root();
    EXPECT_EQ(backgroundOf(*detail.picture()), "drawable:tivoran_each_detiaimg");

    tap(*panel().detail().root()->childAt(0));  // the dimmed area beside the card
    EXPECT_TRUE(dialog->isShowing());
    tap(*detail.okButton());
    EXPECT_FALSE(dialog->isShowing());

    mark();
    tap(*notice().goButton());
    EXPECT_EQ(module_->dialogs().eachNoBegindialog, dialog);
    EXPECT_EQ(detail.root(), content);
    EXPECT_TRUE(dialog->isShowing());
    const std::vector<Json> loads = callsSince("GeneralUtils.displayImage");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0][0], "https://img.test/detail.png");
    EXPECT_EQ(loads[0][2], dir() + "/tivoran_each_detiabg.png");
    EXPECT_EQ(loads[0][4], "0");
}

TEST_F(NoticePageTest, a_detail_record_without_picture_keeps_the_default_picture) {
    openOn(activity("1", "14", {{"act_end_time", NOW - 1}, {"pic_url", ""}}));
    mark();
    tap(*notice().goButton());
    EXPECT_TRUE(module_->dialogs().eachNoBegindialog->isShowing());
    EXPECT_TRUE(callsSince("GeneralUtils.displayImage").empty());
    EXPECT_EQ(backgroundOf(*panel().detail().picture()), "drawable:tivoran_each_detiaimg");
}

TEST_F(NoticePageTest, a_link_tap_reports_the_address_then_files_its_error_report) {
    openOn(activity("1", "4"));
    mark();
    call("noticeLogPort", {"https://act.test/rule"});
    EXPECT_EQ(eventsSince(),
        (std::vector<Json>{Json::array({"2", "20112", "3", "91", "2", "https://act.test/rule", "0", "0", "0", "0", "0", "1", 4, 0})}));
    EXPECT_EQ(callsSince("ReportUtil.errorReport"),
        (std::vector<Json>{Json::array({"vopel notice 富文本超级链接点击", "ERR_UI_CLICK"})}));
    EXPECT_EQ(logSince(), (std::vector<std::string>{"noticeLogPort url:https://act.test/rule",
                              "noticeLogPort 富文本中超链接点击上报成功", "noticeLogPort end"}));
}

}  // namespace
}  // namespace opsui::test
