/*
 * Drives the card store through its buttons and callbacks and checks what the player sees and what
 * the host receives. A test opens a two-card store from a JSON fixture, calls mark(), acts, and
 * then reads the prompts, requests, events, log and origin. Buying takes two steps, a prompt and
 * its confirm button, while a daily reward is claimed with one tap. The last tests cover the
 * purchase-success callback and the release of the store. mark() has to follow the set-up, or the
 * calls made while opening the store would be counted too.
 */
#include <gtest/gtest.h>

#include "StoreHarness.h"
#include "module/card_store/StoreTexts.h"

namespace opsui::test {
namespace {

class StoreActionsTest : public StoreHarness {
protected:
    // The window pointer is empty once the store has been released, so it is tested before it is
    // used.
    bool tipShowing() const { return tipWindow() && tipWindow()->isShowing(); }
    // Each request becomes a one-entry object of name and arguments. Payments are listed before
    // AttendAct calls whatever order they were made in, so the result cannot show the order
    // between the two kinds.
    std::vector<Json> requestsSince() const {
        std::vector<Json> out;
        for (const char* name : {"DataAllRequest.GPM_PAY", "DataAllRequest.AttendAct"}) {
            for (const Json& args : callsSince(name)) out.push_back({{name, args}});
        }
        return out;
    }
};

// The fixture's first card supplies info id 91 and style 25 for the event, and its HTML paragraph
// must arrive as plain text followed by two line breaks.
TEST_F(StoreActionsTest, the_rules_strip_shows_the_selected_cards_rules_and_reports_the_tap) {
    openStore(twoCardStore());
    mark();
    tapRules();
    ASSERT_TRUE(tipShowing());
    EXPECT_EQ(tip().kind(), CommDialogTypeModel::NoviceRule);
    EXPECT_EQ(tip().title()->text(), "活动规则");
    EXPECT_EQ(tip().periodLine()->text(), "活动时间：2025.12.25-2026.02.01");
    EXPECT_EQ(tip().rulesBody()->text(), "规则1\n\n");
    EXPECT_EQ(eventsSince(),
        (std::vector<Json>{Json::array({"8", "22034", "12", "91", "0", "", "0", "0", "0", "0", "0", "1", 25, 0})}));
    EXPECT_EQ(logSince().back(), "newRule onclick report is success");

    tap(*tip().confirmButton());
    EXPECT_FALSE(tipShowing());
    selectCard(1);
    tapRules();
    EXPECT_EQ(tip().rulesBody()->text(), "规则2\n\n") << "the rules follow the selected card";
}

// A count or limit that cannot be used is logged and stops the tap, an unsupported currency gets a
// notice of its own, and an empty currency or unusable price brings no prompt. The message shows a
// tenth of the stored price: sRealPrice 300 is asked for as 30 diamonds.
TEST_F(StoreActionsTest, the_buy_button_asks_for_confirmation_only_of_a_card_that_can_be_bought) {
    struct Case {
        const char* name;
        // Merged over the fixture's goods; an empty value leaves them as they are, with 0 bought
        // of 1 allowed.
        Json goods;
        std::string style;
        const char* kind;  // nullptr: no prompt
        std::string message;
        const char* log;
    };
    const Case cases[] = {
        {"a diamond card", {}, "25", CommDialogTypeModel::BuyPromit, "花费30钻石购买钻石理财卡，确定吗？", nullptr},
        {"bought as often as allowed", {{"cur_buy_num", "2"}, {"max_buy_num", "2"}}, "25", nullptr, "",
            "Can not meet the needs of Click"},
        {"no count", {{"cur_buy_num", nullptr}}, "25", nullptr, "", "Can not meet the needs of Click"},
        {"an empty limit", {{"max_buy_num", ""}}, "25", nullptr, "", "Can not meet the needs of Click"},
        {"counts that are no numbers", {{"cur_buy_num", "一"}}, "25", nullptr, "", "Can not meet the needs of Click"},
        {"diamonds on a colour-diamond style", {{"currency_type", "1"}}, "27", CommDialogTypeModel::IllegalTypePurchase,
            "暂不支持的支付类型", nullptr},
        {"money", {{"currency_type", "2"}}, "25", CommDialogTypeModel::IllegalTypePurchase, "暂不支持的支付类型", nullptr},
        {"no currency", {{"currency_type", ""}}, "25", nullptr, "", nullptr},
        // A price that is no price is shown empty and never asked for.
        {"a negative price", {{"sRealPrice", "-60"}}, "25", nullptr, "", nullptr},
        {"a price that is no number", {{"sRealPrice", "nan"}}, "25", nullptr, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The style decides which card gets the altered goods. The colour-diamond card is second
        // in the list, so it must be selected before the buy button applies to it.
        openStore(c.style == "25" ? twoCardStore(c.goods) : twoCardStore({}, c.goods));
        if (c.style == "27") selectCard(1);
        mark();
        tapBuy();
        EXPECT_EQ(tipShowing(), c.kind != nullptr);
        if (c.kind) {
            EXPECT_EQ(tip().kind(), c.kind);
            EXPECT_EQ(tip().message()->text(), c.message);
        }
        // A null log means that the case does not check the log, not that nothing was logged.
        if (c.log) {
            EXPECT_EQ(logSince().back(), c.log);
        }
        EXPECT_TRUE(requestsSince().empty()) << "nothing is asked before the confirmation";
        // The origin stays at -1 until a purchase is confirmed; opening the prompt must not change
        // it.
        EXPECT_EQ(origin(), "-1");
    }
}

// The origin is set at different moments for the two currencies. Diamonds without an action id or
// goods name leave it at -1, while colour diamonds set it to 4 even if the flow id then turns out
// to be missing. In these failing cases neither a request nor an event goes out.
TEST_F(StoreActionsTest, confirming_a_purchase_sets_the_origin_and_sends_the_request_and_the_event) {
    struct Case {
        const char* name;
        int card;
        Json goods;
        std::string origin;
        std::vector<Json> requests;
        std::vector<Json> events;
        const char* log;
    };
    // For the second card the fixture joins 1300 and 2 to flow id 13002. The request carries it
    // with card id 2 and style 27, and the event carries it twice, as text and as a number.
    const Case cases[] = {
        {"diamonds", 0, {}, "1", {{{"DataAllRequest.GPM_PAY", {"781", "理财卡1", "891", "1", "1"}}}},
            {Json::array({"8", "22034", "8", "91", "0", "", "0", "0", "781", "1", "0", "1", 25, 781})},
            "left buy click report  is success"},
        {"diamonds without an action id", 0, {{"iActionId", nullptr}}, "-1", {}, {}, nullptr},
        {"diamonds with an empty goods name", 0, {{"sGoodsName", ""}}, "-1", {}, {}, nullptr},
        {"colour diamonds", 1, {}, "4", {{{"DataAllRequest.AttendAct", {"2", "13002", "27", ""}}}},
            {Json::array({"8", "22034", "8", "92", "0", "", "0", "0", "13002", "1", "0", "4", 27, 13002})},
            "left buy click report  is success"},
        {"colour diamonds without extend", 1, {{"extend", nullptr}}, "4", {}, {},
            "flowid is nil or ‘’ in click buy colorDiamal"},
        {"colour diamonds with an empty flow id", 1, {{"extend", Json::array({{{"value", ""}}})}}, "4", {}, {},
            "flowid is nil or ‘’ in click buy colorDiamal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openStore(c.card == 0 ? twoCardStore(c.goods) : twoCardStore({}, c.goods));
        if (c.card == 1) selectCard(1);
        tapBuy();
        ASSERT_TRUE(tipShowing());
        // Marked only once the prompt is up, so that what follows is the work of the confirm
        // button alone.
        mark();
        tap(*tip().confirmButton());
        EXPECT_FALSE(tipShowing());
        EXPECT_EQ(origin(), c.origin);
        EXPECT_EQ(requestsSince(), c.requests);
        EXPECT_EQ(eventsSince(), c.events);
        if (c.log) {
            EXPECT_EQ(logSince().back(), c.log);
        }
        // Confirming does not release the button, unlike cancelling, which makes this call once.
        EXPECT_TRUE(callsSince("ActiveDataController.setButtonClickable").empty());
    }
}

TEST_F(StoreActionsTest, cancelling_the_confirmation_asks_for_nothing_and_releases_the_button) {
    openStore(twoCardStore());
    tapBuy();
    mark();
    tap(*tip().cancelButton());
    EXPECT_FALSE(tipShowing());
    EXPECT_TRUE(requestsSince().empty());
    EXPECT_EQ(callsSince("ActiveDataController.setButtonClickable").size(), 1u);
    EXPECT_EQ(origin(), "-1");
}

// Only the state "1" can be claimed. The first card's rewards have the states 2, 1 and 3, so index
// 1 is the one button here that may send anything.
TEST_F(StoreActionsTest, a_claimable_reward_is_claimed_on_every_tap_and_others_do_nothing) {
    openStore(twoCardStore({}, {}, {}));
    mark();
    tap(claimButton(1));  // "1": claimable
    EXPECT_EQ(origin(), "5");
    EXPECT_EQ(requestsSince(), (std::vector<Json>{{{"DataAllRequest.AttendAct", {"1", "12", "25", ""}}}}));
    // The ninth value is flow id 12, repeated as a number at the end, and the tenth is the prize
    // count, 100.
    EXPECT_EQ(eventsSince(),
        (std::vector<Json>{Json::array({"8", "22034", "2", "91", "0", "", "0", "0", "12", "100", "0", "0", 25, 12})}));
    EXPECT_EQ(logSince().back(), "bottomgridiview report  is success");

    tap(claimButton(1));
    EXPECT_EQ(callsSince("DataAllRequest.AttendAct").size(), 2u) << "taps are not locked while a claim is under way";

    // The claims above left the origin at 5; putting it back by hand makes a change by the next
    // two taps visible.
    origin() = "-1";
    mark();
    claimButton(0).performClick();  // "2": claimed, its button is invisible
    tap(claimButton(2));            // "3": not yet
    EXPECT_TRUE(requestsSince().empty());
    EXPECT_EQ(origin(), "-1");
}

// The event takes its count from a prize and the request does not, so an empty togoods drops the
// event but not the claim.
TEST_F(StoreActionsTest, a_claim_without_a_prize_is_asked_for_but_not_reported) {
    Json fixture = twoCardStore();
    fixture["host"]["dataMap"]["22034"][0]["flow_list"] = Json::array({reward("11", "1", {{"togoods", Json::array()}})});
    openStore(fixture);
    mark();
    tap(claimButton(0));
    EXPECT_EQ(requestsSince(), (std::vector<Json>{{{"DataAllRequest.AttendAct", {"1", "11", "25", ""}}}}));
    EXPECT_TRUE(eventsSince().empty());
}

// The callback adds one purchase for display: 0 of 1 becomes bought out, 0 of 3 stays on sale, and
// so does a card with a null limit.
TEST_F(StoreActionsTest, a_purchase_success_counts_the_purchase_and_shows_the_card_type) {
    struct Case {
        const char* name;
        Json goods;
        bool boughtOut;
        std::string price;
        bool claimDeadline;  // else the purchase deadline
    };
    const Case cases[] = {
        {"the last allowed purchase", {{"cur_buy_num", "0"}, {"max_buy_num", "1"}}, true, "", true},
        {"purchases left", {{"cur_buy_num", "0"}, {"max_buy_num", "3"}}, false, "30", true},
        {"no limit", {{"cur_buy_num", "1"}, {"max_buy_num", nullptr}}, false, "30", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openStore(twoCardStore(c.goods));
        const CardStorePanelViews& v = store().views();
        mark();
        store().OnBuySuccessCallBack(ctx(), dir());
        settle();
        const host::ResponseActInfoModelPtr& card = state().wholeActInfo;
        // The two cases with a limit switch the date line to the claim deadline; without a limit
        // it shows the purchase deadline.
        EXPECT_EQ(v.dateLine->text(), c.claimDeadline ? StoreTexts::claimDeadline(card->getAct_end_time())
                                                      : StoreTexts::purchaseDeadline(card->getData()->front()->dtEndTime));
        EXPECT_EQ(visible(v.price), !c.boughtOut);
        EXPECT_EQ(backgroundOf(*v.buyButton),
            c.boughtOut ? "file:tivoran_bankcard_isbuy.png" : "file:tivoran_eachitem_button.png");
        if (!c.boughtOut) {
            EXPECT_EQ(v.price->text(), c.price);
        }
        // The raised count must not be written into the goods record. Each case has to name
        // cur_buy_num, because operator[] on a const Json requires the key to exist.
        EXPECT_EQ(state().wholeActInfo->getData()->front()->cur_buy_num, c.goods["cur_buy_num"].get<std::string>())
            << "the goods wait for the fresh data";
        ASSERT_TRUE(rewardWindow() && rewardWindow()->isShowing());
        EXPECT_EQ(rewardScreen().cardName()->text(), "钻石理财卡");
        EXPECT_TRUE(eventsSince().empty()) << "no exposure is sent here";
        EXPECT_TRUE(callsSince("HandlerUtil.sendMessage").empty());
    }
}

// Without a directory no reward screen appears, but the purchase still counts: 0 of 1 becomes 1 of
// 1, so the price is hidden.
TEST_F(StoreActionsTest, a_purchase_success_without_a_directory_only_counts) {
    openStore(twoCardStore());
    store().OnBuySuccessCallBack(ctx(), "");
    settle();
    EXPECT_FALSE(rewardWindow());
    EXPECT_FALSE(visible(store().views().price));
}

// The panel object can still be called after its views are gone, so a late success must cope with
// a missing root.
TEST_F(StoreActionsTest, a_purchase_success_after_the_store_was_released_changes_nothing_it_cannot_reach) {
    openStore(twoCardStore());
    call("onDestory");
    store().OnBuySuccessCallBack(ctx(), dir());
    settle();
    EXPECT_TRUE(rewardWindow() && rewardWindow()->isShowing()) << "the reward-claimed screen still shows";
    EXPECT_FALSE(store().views().root);
}

// Two dialogs, the buy prompt and the reward screen, and one toast are up at the release; the
// windows and the view roots must all be gone afterwards.
TEST_F(StoreActionsTest, releasing_the_store_while_its_prompts_show_leaves_nothing_on_screen) {
    openStore(twoCardStore());
    tapBuy();
    ASSERT_TRUE(tipShowing());
    store().OnBuySuccessCallBack(ctx(), dir());
    auto toastView = toast().bankCardToastCommInitUI(ctx(), dir());
    auto t = std::make_shared<tk::Toast>(*ctx());
    t->setView(toastView);
    toast().showStoreToast(t);
    settle();
    ASSERT_EQ(dialogsOnScreen(), 2);
    ASSERT_EQ(toastsOnScreen(), 1);

    call("onDestory");
    EXPECT_EQ(dialogsOnScreen(), 0);
    EXPECT_EQ(toastsOnScreen(), 0);
    EXPECT_FALSE(tipWindow());
    EXPECT_FALSE(rewardWindow());
    EXPECT_FALSE(tip().root());
    EXPECT_FALSE(rewardScreen().root());
    EXPECT_FALSE(toast().root());
    // Moving the clock on shows that nothing scheduled for the toast brings it back after the
    // release.
    advance(10000);
    EXPECT_EQ(toastsOnScreen(), 0);
}

}  // namespace
}  // namespace opsui::test
