/*
 * Feeds purchase answers ("gpmPropPay") and claim answers ("attendAct") to a module with an open
 * store, then checks the host calls, prompts, toasts and gift dialog that follow. Each test sets
 * the origin before delivering, since the follow-ups depend on it, and calls mark() where it
 * compares host calls, because reported() reads from there. Expected rows come from small builders
 * such as error() and answered(), which give them the shape reported() produces.
 */
#include <gtest/gtest.h>

#include "TransactionResultsFixture.h"

namespace opsui::test {
namespace {

// The store is opened once for all cases, so the gift dialog's record grows across them. Only the
// last case, a success without lists, may reach it, hence the single -1 at the end.
TEST_F(TransactionResultsTest, odd_records_take_the_row_of_what_they_hold_and_never_break) {
    openWithGifts();
    // 1 << 20 is 1,048,576 characters, used once as a message and once as a return code.
    const std::string huge(1 << 20, 'x');
    struct Case {
        const char* name;
        std::string kind;
        Json record;
        Json firstReport;
    };
    // The return code is compared as text: "0.0" and " 0" are numerically zero but do not count as
    // success. A null `firstReport` means the first row is not compared, only that there is one.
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
        // The last transcript line belongs to the delivery just made; an error recorded there
        // would mean that the call itself had failed.
        EXPECT_TRUE(host_->transcript().lines().back().value("error", "").empty());
    }
    EXPECT_EQ(gifts_->shown, std::vector<int>{-1}) << "absent lists reach the gift dialog as absent";
}

// Origin "1" makes this a purchase from the store. The exact list of calls also guards against a
// follow-up running twice.
TEST_F(TransactionResultsTest, a_successful_purchase_runs_its_follow_ups_in_order_and_once) {
    openWithGifts();
    origin() = "1";
    mark();
    deliver("gpmPropPay", answered({{"ret", "0"}, {"urlParams", "order=1"}}));
    std::vector<std::string> order;
    for (const std::string& name : hostCallsSince()) {
        // Keeps four kinds of host call and drops the rest, so other calls may come between them
        // without breaking the test. The report appears twice: before the payment follow-up and
        // again after the refresh.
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

// The answer may arrive when the panel is already gone. The buttons must still become clickable,
// and that release has to be the last row.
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
    // The rate is the smaller of the two ratios: for 1920 x 1080, 1080 / 640 = 1.6875 against 1920
    // / 1136, about 1.69. The offset from the centre is then 125.5 * 1.6875 = 211.78125, which
    // gives a left edge of 878.15625.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // The device size has to be in the fixture before the module is loaded, so every case
        // opens a new store.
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

// Both answers arrive at once, but only one toast may be on screen. Since both share one view, the
// second message may go in only when its turn comes, after the 2000 ms.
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
    // Calls the module directly because deliver() passes a directory, and here the last argument
    // must be empty so that the prompt has nothing to build its views from. The failure is still
    // reported and the buttons released.
    call("netWorkBroadcastReceiverBack",
        {"gpmPropPay", host::Value::record(sim::recordFromJson<host::ResponseModel>(answered({{"ret", "-7213"}}), "r")),
            "R", ctx(), host::Value()});
    EXPECT_EQ(dialogsOnScreen(), 0);
    const std::vector<Json> reports = reported();
    // Stops the test before the index below could wrap round on a short list.
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports[reports.size() - 2], error(PAY_FAIL, "ERR_DATA_GPM_PAY"));
    EXPECT_EQ(reports.back(), RELEASE);
}

}  // namespace
}  // namespace opsui::test
