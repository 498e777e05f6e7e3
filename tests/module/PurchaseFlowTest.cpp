#include <gtest/gtest.h>

#include "StoreHarness.h"
#include "TransactionResultsFixture.h"
#include "module/ids/ViewIds.h"
#include "module/lucky_bag/LuckyBagCardViews.h"
#include "module/lucky_bag/LuckyBagCards.h"
#include "module/lucky_bag/LuckyBagPanel.h"
#include "toolkit/Dialog.h"

// A purchase from its tap to its answer: the prompts a close leaves behind, the buy buttons' lock
// and which purchases the store's success screen follows.

namespace opsui::test {
namespace {

Json bag(const std::string& id, const std::string& currency) {
    return {{"iGoodsId", id}, {"sGoodsName", "福袋" + id}, {"iActionId", "a" + id}, {"sRealPrice", "600"},
        {"currency_type", currency}, {"cur_buy_num", "0"}, {"max_buy_num", "3"}, {"limittype", "2"},
        {"detail", Json::array({{{"sGoodsPic", "https://img.test/i.png"}, {"sGoodsName", "金币"}}})}};
}

/// The activities panel with one lucky-bag activity of two bags, one sold for money and one for
/// diamonds; `store` also switches the store on with its two cards.
Json luckyBagFixture(bool store = false) {
    Json fixture = panelFixture(
        Json::array({activity("1", "14", {{"data", Json::array({bag("1", "2"), bag("2", "1")})}})}), Json::array());
    if (store) {
        const Json cards = twoCardStore();
        fixture["switches"]["fukubukuro_switch"] = "1";
        fixture["host"]["dataMap"]["22034"] = cards["host"]["dataMap"]["22034"];
    }
    return fixture;
}

class PurchaseFlowTest : public StoreHarness {
protected:
    /// Opens the panel and the lucky-bag page behind its notice.
    void openLuckyBag() {
        open();
        tap(*notice().goButton());
        if (!bagPanel().cards()) throw std::logic_error("the lucky-bag page did not open");
    }
    LuckyBagPanel& bagPanel() const { return dynamic_cast<LuckyBagPanel&>(*module_->screens().luckyBagPanel); }
    tk::View& buyButtonOf(int position) const {
        const std::shared_ptr<LuckyBagCards>& cards = bagPanel().cards();
        return *cards->findCard(cards->cards().at(position)).buyButton;
    }
    bool tipShowing() const { return tipWindow() && tipWindow()->isShowing(); }
    bool rewardShowing() const { return rewardWindow() && rewardWindow()->isShowing(); }
    tk::View& tipButton(int id) const { return *tipWindow()->decorView().findViewById(id); }
    bool locked() const {
        return host::isText(module_->host().activeDataController().isClickable(LuckyBagCards::lockKey()), "1");
    }
    void deliver(const std::string& funcType, const Json& record) {
        const host::Value mod = record.is_null()
                                    ? host::Value()
                                    : host::Value::record(sim::recordFromJson<host::ResponseModel>(record, "record"));
        call("netWorkBroadcastReceiverBack", {funcType, mod, "R", ctx(), dir()});
    }
    /// Taps bag `position`'s buy button and confirms the prompt; the purchase is then under way.
    void buyBag(int position) {
        tap(buyButtonOf(position));
        if (!tipShowing()) throw std::logic_error("no purchase prompt");
        tap(tipButton(VoPelTipDialogLayoutConfirmId));
    }
};

TEST_F(PurchaseFlowTest, closing_all_takes_an_open_store_purchase_prompt_away_and_its_confirm_buys_nothing) {
    openStore(twoCardStore());
    tapBuy();
    ASSERT_TRUE(tipShowing());
    call("closeAllDialog");
    EXPECT_FALSE(tipShowing()) << "the prompt must not stay over the game";
    EXPECT_EQ(dialogsOnScreen(), 0);

    mark();
    tip().onConfirmClick();
    settle();
    EXPECT_TRUE(callsSince("DataAllRequest.GPM_PAY").empty());
    EXPECT_TRUE(callsSince("DataAllRequest.AttendAct").empty());

    // The store opened again asks again, and its confirm buys.
    openStore();
    tapBuy();
    ASSERT_TRUE(tipShowing());
    mark();
    tap(tipButton(VoPelTipDialogLayoutConfirmId));
    EXPECT_EQ(callsSince("DataAllRequest.GPM_PAY").size(), 1u);
}

TEST_F(PurchaseFlowTest, closing_all_lets_go_of_a_lucky_bag_purchase_it_was_asking_to_confirm) {
    load(luckyBagFixture());
    openLuckyBag();
    tap(buyButtonOf(0));
    ASSERT_TRUE(tipShowing());
    ASSERT_TRUE(locked());
    call("closeAllDialog");
    EXPECT_FALSE(tipShowing());
    EXPECT_FALSE(locked()) << "an unconfirmed purchase must not keep the buy buttons dead";

    openLuckyBag();
    tap(buyButtonOf(1));
    EXPECT_TRUE(tipShowing());
}

TEST_F(PurchaseFlowTest, closing_all_takes_the_reward_screen_away) {
    openStore(twoCardStore());
    origin() = "1";
    deliver("gpmPropPay", answered({{"ret", "0"}}));
    ASSERT_TRUE(rewardShowing());
    call("closeAllDialog");
    EXPECT_FALSE(rewardShowing());
    EXPECT_EQ(dialogsOnScreen(), 0);
}

TEST_F(PurchaseFlowTest, any_answer_to_a_lucky_bag_purchase_frees_the_buy_buttons) {
    struct Case {
        const char* name;
        int bag;  // 0: money, 1: diamonds
        const char* funcType;
        Json record;
    };
    const Json granted = answered({{"ret", "0"}, {"flowRet_iRet", "0"}, {"modRet_iRet", "0"}});
    const Case cases[] = {
        {"paid", 0, "gpmPropPay", answered({{"ret", "0"}})},
        {"payment refused", 0, "gpmPropPay", answered({{"ret", "12"}, {"err_msg", "E"}})},
        {"payment request failed", 0, "gpmPropPay", {{"iTvrLibRet", "-1"}, {"iTvrLibMsg", "LIB"}}},
        {"payment busy", 0, "gpmPropPay", {{"iTvrLibRet", "-9982"}}},
        {"no payment record", 0, "gpmPropPay", nullptr},
        {"payment without a code", 0, "gpmPropPay", answered()},
        {"diamonds granted", 1, "attendAct", granted},
        {"diamonds refused", 1, "attendAct", answered({{"ret", "9"}, {"err_msg", "E"}})},
        {"diamonds too low", 1, "attendAct", answered({{"ret", "-7213"}})},
        {"diamond request failed", 1, "attendAct", {{"iTvrLibRet", "7"}}},
        {"no diamond record", 1, "attendAct", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(luckyBagFixture());
        openLuckyBag();
        buyBag(c.bag);
        ASSERT_TRUE(locked()) << "the purchase under way holds the lock";
        deliver(c.funcType, c.record);
        EXPECT_FALSE(locked());
        EXPECT_FALSE(rewardShowing()) << "a lucky bag is no store purchase";
    }
}

TEST_F(PurchaseFlowTest, a_lucky_bag_paid_for_with_money_neither_opens_the_reward_screen_nor_counts_the_store_up) {
    for (const bool storeOn : {false, true}) {
        SCOPED_TRACE(storeOn ? "with the store open" : "with the store switched off");
        load(luckyBagFixture(storeOn));
        std::string dateLine;
        if (storeOn) {
            openStore();
            ASSERT_TRUE(store().isAttached());
            // An earlier purchase in the store leaves its origin behind.
            tapBuy();
            tap(tipButton(VoPelTipDialogLayoutConfirmId));
            ASSERT_EQ(origin(), "1");
            dateLine = views().dateLine->text();
        }
        openLuckyBag();
        buyBag(0);
        mark();
        deliver("gpmPropPay", answered({{"ret", "0"}}));
        EXPECT_FALSE(rewardShowing());
        EXPECT_EQ(callsSince("DataAllRequest.getActListFromNetwork").size(), 1u) << "the fresh data is still asked for";
        const std::vector<std::string> log = logSince();
        EXPECT_EQ(std::count(log.begin(), log.end(), "购买成功执行的回调方法"), 0);
        if (storeOn) {
            EXPECT_EQ(views().dateLine->text(), dateLine) << "the store's count stays as it was";
        }
    }
}

}  // namespace
}  // namespace opsui::test
