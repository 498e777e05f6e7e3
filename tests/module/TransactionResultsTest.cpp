#include <gtest/gtest.h>

#include "StoreHarness.h"
#include "module/results/TransactionResults.h"
#include "module/routes/GiftDialogRoutes.h"

namespace opsui::test {
namespace {

const char* const M1 = "网络异常，奖励领取失败，请稍后重试！";
const char* const M2 = "网络异常，相应奖品将于24小时之内直接发送到您的邮箱，请注意查收!";
const char* const CLAIMED = "奖励已经发放到邮箱！\n网络异常可能导致延迟，请耐心等待";

/// A gift-received screen that only counts its showings and the goods it was given.
struct CountingGifts final : GiftDialogRoutes {
    explicit CountingGifts(tk::Context& context) : context_(&context) {}
    tk::ViewPtr sendGiftInitUI(tk::Context*, const host::Text&) override {
        if (!root) root = std::make_shared<tk::RelativeLayout>(*context_);
        return root;
    }
    void eachSendGiftAnimation(const host::HostList<host::PrizeModel>& get_goods,
        const host::HostList<host::PrizeModel>&) override {
        shown.push_back(get_goods ? static_cast<int>(get_goods->size()) : -1);
        last = get_goods;
    }
    void destroyVopelSendGift() override { root.reset(); }
    tk::Context* context_;
    tk::ViewPtr root;
    std::vector<int> shown;
    host::HostList<host::PrizeModel> last;
};

class TransactionResultsTest : public StoreHarness {
protected:
    void openWithGifts(Json fixture = twoCardStore()) {
        openStore(std::move(fixture));
        gifts_ = std::make_shared<CountingGifts>(*ctx());
        module_->screens().giftDialog = gifts_;
    }
    /// The host's answer, delivered as the host delivers it.
    void deliver(const std::string& funcType, const Json& record, const std::string& result = "R") {
        const host::Value mod = record.is_null()
                                    ? host::Value()
                                    : host::Value::record(sim::recordFromJson<host::ResponseModel>(record, "record"));
        call("netWorkBroadcastReceiverBack", {funcType, mod, result, ctx(), dir()});
    }
    /// The reports, tips boxes and follow-ups since the mark, each its name and arguments.
    std::vector<Json> reported() const {
        static const std::vector<std::string> names = {"ReportUtil.sdkReport", "ReportUtil.errorReport",
            "ReportUtil.writeUserLog", "ActiveDialogUtil.showTipsDialog", "TivoranPay.korvaPay",
            "DataAllRequest.getActListFromNetwork", "ActiveDataController.setButtonClickable"};
        std::vector<Json> out;
        const auto& lines = host_->transcript().lines();
        for (std::size_t i = mark_; i < lines.size(); ++i) {
            const std::string name = lines[i].value("host", "");
            if (std::find(names.begin(), names.end(), name) == names.end()) continue;
            Json row = Json::array({name});
            for (const Json& a : lines[i]["args"]) {
                if (name == "TivoranPay.korvaPay") break;  // the record itself is not compared
                if (a != "context") row.push_back(a);
            }
            out.push_back(row);
        }
        return out;
    }
    /// What the player sees now: the prompt, the store toast, the gift dialog, the reward screen.
    std::string shown(std::size_t toastsBefore, std::size_t giftsBefore) const {
        std::string out;
        if (tipWindow() && tipWindow()->isShowing()) out += "prompt:" + tip().message()->text() + ";";
        if (host_->toastsShown().size() > toastsBefore) out += "toast:" + toast().message()->text() + ";";
        if (gifts_ && gifts_->shown.size() > giftsBefore) out += "gifts:" + std::to_string(gifts_->shown.back()) + ";";
        if (rewardWindow() && rewardWindow()->isShowing()) out += "reward:" + rewardScreen().cardName()->text() + ";";
        return out;
    }
    struct Row {
        const char* name;
        const char* origin;
        Json record;
        std::vector<Json> reports;
        std::string shown;
    };
    void play(const std::string& funcType, const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.name) + " with origin " + r.origin);
            openWithGifts();
            origin() = r.origin;
            const std::size_t toasts = host_->toastsShown().size();
            mark();
            deliver(funcType, r.record);
            EXPECT_EQ(reported(), r.reports);
            EXPECT_EQ(shown(toasts, 0), r.shown);
            EXPECT_EQ(origin(), r.origin) << "a result never changes the origin";
        }
    }

    std::shared_ptr<CountingGifts> gifts_;
};

Json sdk(const std::string& text, const char* result) {
    return Json::array({"ReportUtil.sdkReport", text, "INTERFACE_LOG", result});
}
Json error(const std::string& text, Json code) { return Json::array({"ReportUtil.errorReport", text, code}); }
Json userLog(const std::string& text) { return Json::array({"ReportUtil.writeUserLog", text, "TYPE_STRING"}); }
Json tips(const std::string& text) { return Json::array({"ActiveDialogUtil.showTipsDialog", text}); }
const Json KORVA = Json::array({"TivoranPay.korvaPay"});
const Json REFRESH = Json::array({"DataAllRequest.getActListFromNetwork"});
const Json RELEASE = Json::array({"ActiveDataController.setButtonClickable"});

const std::string PAY_OK = "NetWorkBroadcastReceiver::SUCCESS GPM_PROP_PAY, iTvrLibMsg:LIB";
const std::string PAY_FAIL = "NetWorkBroadcastReceiver::FAIL gpm prop pay:R";
const std::string ACT_OK = "NetWorkBroadcastReceiver::Attend act success -iTvrLibMsg:LIB";
const std::string ACT_FAIL = "NetWorkBroadcastReceiver::ATTEND_ACT FAIL R";

Json answered(Json more = Json::object()) {
    Json r = {{"iTvrLibRet", "0"}, {"iTvrLibMsg", "LIB"}};
    r.update(more);
    return r;
}

TEST_F(TransactionResultsTest, every_purchase_answer_is_shown_and_reported_as_its_row_says) {
    play("gpmPropPay",
        {
            {"P1 no record", "1", nullptr, {sdk("NetWorkBroadcastReceiver::FAIL GPM_PROP_PAY,err:mod == null", "FAIL"), RELEASE},
                ""},
            {"P2 busy", "1", {{"iTvrLibRet", "-9982"}, {"iTvrLibMsg", "LIB"}},
                {tips("当前活动参与人数过多，请稍后再试"),
                    error("NetWorkBroadcastReceiver::FAIL GPM_PROP_PAY, iTvrLibMsg:LIB", "-9982"), RELEASE},
                ""},
            {"P3 request failed", "1", {{"iTvrLibRet", "-1"}, {"iTvrLibMsg", "LIB"}},
                {tips("请求失败，请稍后再试"), error("NetWorkBroadcastReceiver::FAIL GPM_PROP_PAY, iTvrLibMsg:LIB", "-1"),
                    RELEASE},
                ""},
            {"P3 no return code", "1", {{"ret", "0"}},
                {tips("请求失败，请稍后再试"), error("NetWorkBroadcastReceiver::FAIL GPM_PROP_PAY, iTvrLibMsg:", nullptr),
                    RELEASE},
                ""},
            {"P4 no ret", "1", answered(), {sdk(PAY_OK, "SUCCESS"), RELEASE}, ""},
            {"P5 paid with the pay step", "1", answered({{"ret", "0"}, {"urlParams", "order=9"}}),
                {sdk(PAY_OK, "SUCCESS"), KORVA, REFRESH, sdk("NetWorkBroadcastReceiver::SUCCESS gpm prop pay:R", "SUCCESS"),
                    RELEASE},
                "reward:钻石理财卡;"},
            {"P5 paid", "1", answered({{"ret", "0"}, {"urlParams", ""}}),
                {sdk(PAY_OK, "SUCCESS"), REFRESH, sdk("NetWorkBroadcastReceiver::SUCCESS gpm prop pay:R", "SUCCESS"),
                    RELEASE},
                "reward:钻石理财卡;"},
            {"P5 a colour-diamond card paid", "4", answered({{"ret", "0"}}),
                {sdk(PAY_OK, "SUCCESS"), REFRESH, sdk("NetWorkBroadcastReceiver::SUCCESS gpm prop pay:R", "SUCCESS"),
                    RELEASE},
                "reward:钻石理财卡;"},
            // A lucky bag bought with money: no store screen, no count, the rest as for the store.
            {"P5 paid outside the store", "-1", answered({{"ret", "0"}, {"urlParams", "order=9"}}),
                {sdk(PAY_OK, "SUCCESS"), KORVA, REFRESH, sdk("NetWorkBroadcastReceiver::SUCCESS gpm prop pay:R", "SUCCESS"),
                    RELEASE},
                ""},
            {"P5 paid during a claim", "5", answered({{"ret", "0"}}),
                {sdk(PAY_OK, "SUCCESS"), REFRESH, sdk("NetWorkBroadcastReceiver::SUCCESS gpm prop pay:R", "SUCCESS"),
                    RELEASE},
                ""},
            {"P6 balance too low", "1", answered({{"ret", "-7213"}, {"err_msg", "E"}}),
                {sdk(PAY_OK, "SUCCESS"), error(PAY_FAIL, "ERR_DATA_GPM_PAY"), RELEASE}, "prompt:钻石不足，去商店逛逛吧！;"},
            {"P7 balance too low outside the store", "-1", answered({{"ret", "-7213"}, {"err_msg", "E"}}),
                {sdk(PAY_OK, "SUCCESS"), tips("E"), error(PAY_FAIL, "ERR_DATA_GPM_PAY"), RELEASE}, ""},
            {"P7 failed with a message", "1", answered({{"ret", "12"}, {"err_msg", "E"}, {"msg", "M"}}),
                {sdk(PAY_OK, "SUCCESS"), tips("E"), error(PAY_FAIL, "ERR_DATA_GPM_PAY"), RELEASE}, ""},
            {"P8 failed with a further message", "4", answered({{"ret", "12"}, {"err_msg", ""}, {"msg", "M"}}),
                {sdk(PAY_OK, "SUCCESS"), tips("M"), error(PAY_FAIL, "ERR_DATA_GPM_PAY"), RELEASE}, ""},
            {"P9 failed silently", "5", answered({{"ret", "-7213"}}),
                {sdk(PAY_OK, "SUCCESS"), error(PAY_FAIL, "ERR_DATA_GPM_PAY"), RELEASE}, ""},
        });
}

TEST_F(TransactionResultsTest, every_activity_answer_is_shown_and_reported_as_its_row_says) {
    const Json granted = answered({{"ret", "0"}, {"flowRet_iRet", "0"}, {"modRet_iRet", "0"},
        {"get_goods", Json::array({{{"goodname", "宠物粮"}, {"goodcount", "30"}}})}});
    const Json grantFailed = answered({{"ret", "0"}, {"flowRet_iRet", "0"}, {"modRet_iRet", "3"}, {"modRet_sMsg", "MS"}});
    const Json grantFailedSilently = answered({{"ret", "0"}, {"flowRet_iRet", "0"}});
    const Json flowFailed = answered({{"ret", "0"}, {"flowRet_iRet", "2"}, {"flowRet_sMsg", "FS"}});
    const Json flowFailedSilently = answered({{"ret", "0"}, {"flowRet_iRet", "2"}, {"flowRet_sMsg", ""}});
    const Json refused = answered({{"ret", "9"}, {"err_msg", "E"}, {"flowRet_sMsg", "FS"}});
    const Json refusedByFlow = answered({{"ret", "9"}, {"flowRet_sMsg", "FS"}});
    const Json tooLow = answered({{"ret", "-7213"}});
    const Json tooLowWithMessage = answered({{"ret", "-7213"}, {"err_msg", "E"}});
    const std::string busy = "NetWorkBroadcastReceiver::Attend act fail -iTvrLibMsg: LIB,iTvrLibRet=-9982";
    const std::string failedRequest = "NetWorkBroadcastReceiver::Attend act fail -iTvrLibMsg: LIB,iTvrLibRet=7";
    const Json claimFailLog = userLog("NetWorkBroadcastReceiver:Attend act fail-R");
    play("attendAct",
        {
            {"A1 no record", "5", nullptr, {sdk("NetWorkBroadcastReceiver::Attend act fail -mod == null", "FAIL")},
                std::string("toast:") + M1 + ";"},
            {"A1 no record", "-1", nullptr,
                {sdk("NetWorkBroadcastReceiver::Attend act fail -mod == null", "FAIL"), tips("操作失败"), RELEASE}, ""},
            {"A2 busy", "5", {{"iTvrLibRet", "-9982"}, {"iTvrLibMsg", "LIB"}}, {error(busy, "-9982")},
                std::string("toast:") + M2 + ";"},
            {"A2 busy", "4", {{"iTvrLibRet", "-9982"}, {"iTvrLibMsg", "LIB"}}, {error(busy, "-9982"), tips(M2)}, ""},
            {"A3 request failed", "5", {{"iTvrLibRet", "7"}, {"iTvrLibMsg", "LIB"}}, {error(failedRequest, "7")},
                std::string("toast:") + M1 + ";"},
            {"A3 request failed", "-1", {{"iTvrLibRet", "7"}, {"iTvrLibMsg", "LIB"}},
                {error(failedRequest, "7"), tips("请求失败，请稍后再试"), RELEASE}, ""},
            {"A4 no ret", "5", answered(), {userLog(ACT_OK)}, ""},
            {"A5 no flow code", "-1", answered({{"ret", "0"}}), {userLog(ACT_OK), RELEASE}, ""},
            {"A6 claimed", "5", granted, {userLog(ACT_OK), REFRESH}, std::string("toast:") + CLAIMED + ";"},
            {"A6 goods outside the store", "-1", granted,
                {userLog(ACT_OK), sdk("NetWorkBroadcastReceiver::ATTEND_ACT SUCCESS R", "SUCCESS"), REFRESH, RELEASE}, "gifts:1;"},
            {"A6 a diamond card", "1", granted, {userLog(ACT_OK)}, ""},
            {"A6 a colour-diamond card", "4", granted, {userLog(ACT_OK)}, ""},
            {"A7 the grant failed", "5", grantFailed, {userLog(ACT_OK), sdk(ACT_FAIL, "FAIL")}, "toast:MS;"},
            {"A7 the grant failed", "4", grantFailed, {userLog(ACT_OK), tips("MS"), sdk(ACT_FAIL, "FAIL")}, ""},
            {"A8 the grant failed silently", "5", grantFailedSilently, {userLog(ACT_OK), sdk(ACT_FAIL, "FAIL")},
                std::string("toast:") + M1 + ";"},
            {"A8 the grant failed silently", "-1", grantFailedSilently,
                {userLog(ACT_OK), tips("操作失败"), sdk(ACT_FAIL, "FAIL"), RELEASE}, ""},
            {"A9 the flow failed", "5", flowFailed, {userLog(ACT_OK), sdk(ACT_FAIL, "FAIL")},
                std::string("toast:") + M1 + ";"},
            {"A9 the flow failed", "-1", flowFailed, {userLog(ACT_OK), sdk(ACT_FAIL, "FAIL"), tips("FS"), RELEASE}, ""},
            {"A10 the flow failed silently", "5", flowFailedSilently, {userLog(ACT_OK), sdk(ACT_FAIL, "FAIL")}, ""},
            {"A11 colour diamonds too low", "4", tooLow, {userLog(ACT_OK)}, "prompt:您的七彩石数量不足，无法购买哦！;"},
            {"A12 a claim refused as too low", "5", tooLowWithMessage, {userLog(ACT_OK), claimFailLog},
                std::string("toast:") + M1 + ";"},
            {"A12 refused", "5", refused, {userLog(ACT_OK), claimFailLog}, std::string("toast:") + M1 + ";"},
            {"A12 refused", "-1", refused, {userLog(ACT_OK), claimFailLog, tips("E"), RELEASE}, ""},
            {"A13 refused by the flow", "5", refusedByFlow, {userLog(ACT_OK)}, std::string("toast:") + M1 + ";"},
            {"A13 refused by the flow", "1", refusedByFlow, {userLog(ACT_OK), tips("FS")}, ""},
            {"A14 refused silently", "5", tooLow, {userLog(ACT_OK)}, ""},
            {"A14 refused silently", "-1", answered({{"ret", "9"}}), {userLog(ACT_OK), RELEASE}, ""},
        });
}

TEST_F(TransactionResultsTest, an_answer_of_another_kind_changes_nothing_and_sends_nothing) {
    openWithGifts();
    origin() = "5";
    mark();
    for (const char* kind : {"AttendAct", "GPMPROPPAY", "", "amsGpmUionAct"}) {
        deliver(kind, answered({{"ret", "0"}, {"flowRet_iRet", "0"}, {"modRet_iRet", "0"}}));
    }
    call("netWorkBroadcastReceiverBack", {host::Value(), host::Value(), host::Value(), ctx(), dir()});
    EXPECT_TRUE(hostCallsSince().empty());
    EXPECT_EQ(shown(0, 0), "");
}

TEST_F(TransactionResultsTest, odd_records_take_the_row_of_what_they_hold_and_never_break) {
    openWithGifts();
    const std::string huge(1 << 20, 'x');
    struct Case {
        const char* name;
        std::string kind;
        Json record;
        Json firstReport;
    };
    const Case cases[] = {
        {"a code with decimals is no success", "gpmPropPay", {{"iTvrLibRet", "0.0"}, {"ret", "0"}},
            tips("请求失败，请稍后再试")},
        {"a code with blanks is no success", "gpmPropPay", {{"iTvrLibRet", " 0"}, {"ret", "0"}}, tips("请求失败，请稍后再试")},
        {"an empty record", "gpmPropPay", Json::object(), tips("请求失败，请稍后再试")},
        {"an empty record", "attendAct", Json::object(),
            error("NetWorkBroadcastReceiver::Attend act fail -iTvrLibMsg: ,iTvrLibRet=", nullptr)},
        {"a huge message", "gpmPropPay", answered({{"ret", "3"}, {"err_msg", huge}}), sdk(PAY_OK, "SUCCESS")},
        {"a huge return code", "attendAct", {{"iTvrLibRet", huge}}, Json()},
        {"no goods lists", "attendAct", answered({{"ret", "0"}, {"flowRet_iRet", "0"}, {"modRet_iRet", "0"}}),
            userLog(ACT_OK)},
    };
    origin() = "-1";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mark();
        EXPECT_NO_THROW(deliver(c.kind, c.record));
        const std::vector<Json> reports = reported();
        ASSERT_FALSE(reports.empty());
        if (!c.firstReport.is_null()) {
            EXPECT_EQ(reports.front(), c.firstReport);
        }
        EXPECT_TRUE(host_->transcript().lines().back().value("error", "").empty());
    }
    EXPECT_EQ(gifts_->shown, std::vector<int>{-1}) << "absent lists reach the gift dialog as absent";
}

TEST_F(TransactionResultsTest, a_successful_purchase_runs_its_follow_ups_in_order_and_once) {
    openWithGifts();
    origin() = "1";
    mark();
    deliver("gpmPropPay", answered({{"ret", "0"}, {"urlParams", "order=1"}}));
    std::vector<std::string> order;
    for (const std::string& name : hostCallsSince()) {
        if (name == "TivoranPay.korvaPay" || name == "DataAllRequest.getActListFromNetwork" ||
            name == "ActiveDataController.setButtonClickable" || name == "ReportUtil.sdkReport") {
            order.push_back(name);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"ReportUtil.sdkReport", "TivoranPay.korvaPay",
                         "DataAllRequest.getActListFromNetwork", "ReportUtil.sdkReport",
                         "ActiveDataController.setButtonClickable"}));
    EXPECT_EQ(logSince().front(), "购买成功执行的回调方法") << "the store's success runs between refresh and report";
    EXPECT_FALSE(visible(store().views().price)) << "the last allowed purchase shows the bought-out button";
}

TEST_F(TransactionResultsTest, a_purchase_answer_after_the_store_was_released_still_reports_and_releases) {
    openWithGifts();
    call("onDestory");
    origin() = "1";
    mark();
    deliver("gpmPropPay", answered({{"ret", "0"}}));
    EXPECT_EQ(reported().back(), RELEASE);
}

TEST_F(TransactionResultsTest, the_store_toast_sits_over_the_store_at_every_screen_size) {
    struct Case {
        double width, height;
        float left, top, w;
    };
    // The toast wraps its view: the 340 wide message and the 4 inset on each side. Rate 1: x
    // 125.5 from the centre, y 163.5. Rate 1.6875 (limited by the height): x = 540 - 194.5 *
    // 1.6875, y = 540 - 156.5 * 1.6875, the toast 348 * 1.6875 wide.
    const Case cases[] = {
        {1136, 640, (1136 - 348) / 2.0f + 125.5f, 163.5f, 348},
        {1920, 1080, (1920 - 587.25f) / 2 + 211.78125f, 275.90625f, 587.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Json fixture = twoCardStore();
        fixture["device"] = {{"width", c.width}, {"height", c.height}, {"scaledDensity", 2}};
        openWithGifts(fixture);
        origin() = "5";
        deliver("attendAct", answered({{"ret", "0"}, {"flowRet_iRet", "0"}, {"modRet_iRet", "0"}}));
        ASSERT_EQ(host_->toastsShown().size(), 1u);
        const tk::WindowManager::ToastRecord& record = host_->toastsShown().back();
        EXPECT_NEAR(record.frame.left, c.left, 0.01);
        EXPECT_NEAR(record.frame.top, c.top, 0.01);
        EXPECT_NEAR(record.frame.width(), c.w, 0.01);
        EXPECT_EQ(record.durationMs, tk::Toast::SHORT_DURATION_MS) << "5000 is no toolkit length; it shows short";
        EXPECT_EQ(toast().message()->text(), CLAIMED);
    }
}

TEST_F(TransactionResultsTest, every_toast_shows_the_same_view_with_its_own_message_in_turn) {
    openWithGifts();
    origin() = "5";
    deliver("attendAct", nullptr);
    deliver("attendAct", answered({{"ret", "0"}, {"flowRet_iRet", "0"}, {"modRet_iRet", "3"}, {"modRet_sMsg", "MS"}}));
    EXPECT_EQ(toastsOnScreen(), 1);
    advance(2000);
    ASSERT_EQ(host_->toastsShown().size(), 2u);
    EXPECT_EQ(host_->toastsShown()[0].view.lock(), host_->toastsShown()[1].view.lock());
    EXPECT_EQ(toast().message()->text(), "MS");
}

TEST_F(TransactionResultsTest, a_balance_too_low_prompt_that_cannot_be_built_shows_nothing) {
    openWithGifts();
    origin() = "1";
    mark();
    call("netWorkBroadcastReceiverBack",
        {"gpmPropPay", host::Value::record(sim::recordFromJson<host::ResponseModel>(answered({{"ret", "-7213"}}), "r")),
            "R", ctx(), host::Value()});
    EXPECT_EQ(dialogsOnScreen(), 0);
    const std::vector<Json> reports = reported();
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports[reports.size() - 2], error(PAY_FAIL, "ERR_DATA_GPM_PAY"));
    EXPECT_EQ(reports.back(), RELEASE);
}

TEST_F(TransactionResultsTest, prizes_handed_over_by_name_reach_the_gift_dialog_as_the_hosts_own_list) {
    openWithGifts();
    const host::HostList<host::PrizeModel> prizes =
        std::vector<host::PrizeModelPtr>{std::make_shared<host::PrizeModel>(), nullptr, std::make_shared<host::PrizeModel>()};
    call("setAndshowGiftDetialDialog", {ctx(), dir(), host::Value::listOf(prizes), host::Value()});
    ASSERT_EQ(gifts_->shown, std::vector<int>{3});
    EXPECT_TRUE(gifts_->last.sameAs(prizes)) << "the list itself, not a copy of it";
}

}  // namespace
}  // namespace opsui::test
