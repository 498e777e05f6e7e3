#include <gtest/gtest.h>

#include "TransactionResultsFixture.h"

namespace opsui::test {
namespace {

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
