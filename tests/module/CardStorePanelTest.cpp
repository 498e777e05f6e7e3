// The wealth-card store as the player and the host see it: opening and its events, tab paging
// and exposures, the summary of the selected card, the claim states of the reward grid, close and
// release.

#include <gtest/gtest.h>

#include "StoreHarness.h"
#include "module/ids/ViewIds.h"
#include "toolkit/FrameLayout.h"

namespace opsui::test {
namespace {

// The fourteen arguments of one reported event, in the order the host receives them. In these
// tests action "4" goes with opening, "1" with a tab or goods shown and "5" with closing. The
// defaults describe an event without goods; a goods report also fills in id, price and currency
// and repeats the id as a number at the end. Json compares numbers by value, so the double 25
// equals an integer 25.
Json storeEvent(const std::string& action, const std::string& info, double style = 0, Json goods = "0",
    Json price = "0", Json currency = "0", double numericGoods = 0) {
    return Json::array({"8", "22034", action, info, "0", "", "0", "0", goods, "0", price, currency, style, numericGoods});
}

class CardStorePanelTest : public StoreHarness {
protected:
    // An absent view yields a marker text, so a failed comparison says what was missing and the
    // test does not stop on a null pointer.
    std::string backgroundName(const tk::ViewPtr& view) const { return view ? backgroundOf(*view) : "<absent>"; }
    // Reads back the edge code that the list's listener stored last; -1 stands for a store without
    // a tab list.
    int editCount() const { return views().tabList ? views().tabList->edgeCode() : -1; }
};

// Tabs and goods are reported separately. Opening sends the store event and one event per visible
// tab, but no goods of the first card, although that card is selected.
TEST_F(CardStorePanelTest, opening_reports_the_store_then_each_tab_in_view_and_a_second_tab_its_goods) {
    load(storeFixture(storeCards(6)));
    call("switchModule", {ctx(), dir()});
    mark();
    call("showDialogByFlag", {"5", ctx(), dir()});
    ASSERT_TRUE(store().isAttached());
    std::vector<Json> expected = {storeEvent("4", "0")};
    // Five tabs fit on the screen, so the sixth card, "506", must not appear yet. Odd cards are
    // diamond cards of style 25, even ones colour-diamond cards of style 27.
    for (int i = 1; i <= 5; ++i) expected.push_back(storeEvent("1", "50" + std::to_string(i), i % 2 ? 25 : 27));
    EXPECT_EQ(eventsSince(), expected);
    EXPECT_EQ(callsSince("DataAllRequest.getActListFromNetwork").size(), 1u);
    EXPECT_EQ(callsSince("HandlerUtil.sendMessage").size(), 1u);
    EXPECT_EQ(state().isShowing, StoreExposure::Open);

    mark();
    tapTab(1);
    // Card 2 is a colour-diamond card, so its goods id is the "802" from `extend`, not the
    // iGoodsId "702". Card 3, a diamond card, reports its iGoodsId "703". The price goes out as
    // the host gave it, "60", although the summary shows 6.
    EXPECT_EQ(eventsSince(), (std::vector<Json>{storeEvent("1", "502", 27, "802", "18", "4", 802)}));
    mark();
    tapTab(2);
    EXPECT_EQ(eventsSince(), (std::vector<Json>{storeEvent("1", "503", 25, "703", "60", "1", 703)}));
    mark();
    tapTab(2);
    EXPECT_EQ(eventsSince(), std::vector<Json>{}) << "the selected tab again binds nothing";
}

// Binding and reporting are separate steps: dataBindToView may run at any time, and isShowing
// decides whether the bound goods are reported. The mark is set before switchModule, so the
// start-up call is covered too.
TEST_F(CardStorePanelTest, goods_are_reported_only_while_the_store_is_open) {
    load(storeFixture(storeCards(2)));
    mark();
    call("switchModule", {ctx(), dir()});
    call("dataBindToView");
    EXPECT_EQ(eventsSince(), std::vector<Json>{}) << "bound before it is shown";
    EXPECT_EQ(state().isShowing, StoreExposure::Closed);

    call("showDialogByFlag", {"5", ctx(), dir()});
    mark();
    call("dataBindToView");
    EXPECT_EQ(eventsSince(), (std::vector<Json>{storeEvent("1", "501", 25, "701", "60", "1", 701)}))
        << "a refresh of the open store binds the selected card again";

    // Closing leaves the cards in place, so the refresh after it still has data to work with and
    // the silence comes from the closed state.
    call("closeAllDialog");
    mark();
    call("dataBindToView");
    EXPECT_EQ(eventsSince(), std::vector<Json>{}) << "closed";
}

// The two kinds of card lack different ids: the diamond card has an empty iGoodsId, the
// colour-diamond card has no `extend` to take its id from.
TEST_F(CardStorePanelTest, a_goods_report_without_its_ids_is_left_out_and_logged) {
    load(storeFixture(Json::array({storeCard("1", "25", {}, {{"iGoodsId", ""}}), storeCard("2", "27", {}, {{"extend", nullptr}})})));
    openStore();
    mark();
    // Tab 1 comes first because tab 0 is already selected after opening, and tapping the selected
    // tab binds nothing. Going back to tab 0 then binds the first card while the store is open.
    tapTab(1);
    tapTab(0);
    EXPECT_EQ(eventsSince(), std::vector<Json>{});
    const std::vector<std::string> log = logSince();
    // The line for the colour-diamond card prints iGoodsId, here "702", although the id that
    // stopped the report is the one missing from `extend`.
    EXPECT_NE(std::find(log.begin(), log.end(), "不满足彩钻可购买展示上报需求，当前参数有为nil的情况：info_id：502,igoodsId：702"),
        log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "不满足钻石可购买展示上报需求，当前参数有为nil的情况：info_id：501,igoodsId："),
        log.end());
}

// Each row changes one card and follows it through price, icon, buy button, date line and report.
// The icon and the report need a currency that fits the style: "1" with style 25, "4" with style
// 27.
TEST_F(CardStorePanelTest, the_summary_shows_price_currency_purchase_state_and_date_of_the_selected_card) {
    struct Case {
        const char* name;
        Json card;
        // True when the bought count has reached the allowed count, as with 1 of 1. The button
        // then changes its background, and label and price are gone.
        bool boughtOut;
        const char* price;
        const char* icon;  // "" for an invisible icon
        const char* dateLine;
        bool reported;
    };
    // A diamond price is in tenths, so "60" shows as 6 and "65" as 6.5, while a price in another
    // currency is shown unchanged. The date is the goods' dtEndTime before a purchase and the
    // card's act_end_time after one. It needs a bought count: null gives no line, and without an
    // allowed count the purchase deadline stays even after one purchase.
    const Case cases[] = {
        {"a diamond card shows its price in diamonds", storeCard("1", "25"), false, "6",
            "file:tivoran_bankcard_leftdiamond.png", "理财卡购买截止时间：2026.02.01", true},
        {"a colour-diamond card shows its price as it is", storeCard("1", "27", {}, {{"sRealPrice", "60"}}), false, "60",
            "file:tivoran_bankcard_colordiamond.png", "理财卡购买截止时间：2026.02.01", true},
        {"a price in tenths", storeCard("1", "25", {}, {{"sRealPrice", "65"}}), false, "6.5",
            "file:tivoran_bankcard_leftdiamond.png", "理财卡购买截止时间：2026.02.01", true},
        {"colour diamonds on a diamond card: the price without an icon and no report",
            storeCard("1", "25", {}, {{"currency_type", "4"}}), false, "60", "", "理财卡购买截止时间：2026.02.01", false},
        {"an unknown currency", storeCard("1", "27", {}, {{"currency_type", "2"}}), false, "18", "",
            "理财卡购买截止时间：2026.02.01", false},
        {"bought out: its own look and the claim deadline from the card's end",
            storeCard("1", "25", {}, {{"cur_buy_num", "1"}, {"max_buy_num", "1"}}), true, "", "",
            "返利领取截止时间：2026.03.15别忘了每天来领取哦", false},
        {"bought once of two: the claim deadline and a price",
            storeCard("1", "25", {}, {{"cur_buy_num", "1"}, {"max_buy_num", "2"}}), false, "6",
            "file:tivoran_bankcard_leftdiamond.png", "返利领取截止时间：2026.03.15别忘了每天来领取哦", true},
        {"no count bought: no date", storeCard("1", "25", {}, {{"cur_buy_num", nullptr}}), false, "6",
            "file:tivoran_bankcard_leftdiamond.png", "", true},
        {"bought without an allowed count: the purchase deadline",
            storeCard("1", "25", {}, {{"cur_buy_num", "1"}, {"max_buy_num", nullptr}}), false, "6",
            "file:tivoran_bankcard_leftdiamond.png", "理财卡购买截止时间：2026.02.01", true},
        {"a sale end that is no time", storeCard("1", "25", {}, {{"dtEndTime", "2026-02-01 23:59:59"}}), false, "6",
            "file:tivoran_bankcard_leftdiamond.png", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second card is selected by a tap, so the first card's goods are reported while open.
        load(storeFixture(Json::array({storeCard("0"), c.card})));
        openStore();
        mark();
        tapTab(1);
        const CardStorePanelViews& v = views();
        EXPECT_EQ(backgroundName(v.buyButton),
            c.boughtOut ? "file:tivoran_bankcard_isbuy.png" : "file:tivoran_eachitem_button.png");
        EXPECT_EQ(v.buyLabel->visibility(), c.boughtOut ? tk::Visibility::Gone : tk::Visibility::Visible);
        EXPECT_EQ(v.price->visibility(), c.boughtOut ? tk::Visibility::Gone : tk::Visibility::Visible);
        // A bought-out card has no visible price, so whatever text the view still holds is not
        // checked, and the empty strings in that row are only fillers.
        if (!c.boughtOut) {
            EXPECT_EQ(textOf(v.price), c.price);
            // Wrapping the literal in std::string compares its characters; two plain char pointers
            // would be compared by address.
            EXPECT_EQ(shown(v.currencyIcon), std::string(c.icon) != "");
            if (*c.icon) {
                EXPECT_EQ(backgroundName(v.currencyIcon), c.icon);
            }
        }
        EXPECT_TRUE(shown(v.buyButton));
        EXPECT_EQ(textOf(v.dateLine), c.dateLine);
        // The mark was set after opening, so the one event that can appear here is the goods
        // report of the tapped card. A bought-out card or one with an unfitting currency sends
        // none.
        EXPECT_EQ(eventsSince().size(), c.reported ? 1u : 0u);
    }
}

// The number of usable gifts picks the layout: two stand 28.5 from their sides, a single one moves
// to a left margin of 88. A null list, or one whose gifts are all filtered out, shows no gift and
// leaves both margins at 0.
TEST_F(CardStorePanelTest, the_gifts_are_laid_out_by_their_number) {
    struct Case {
        const char* name;
        Json detail;
        bool first, second, buyButton;
        float firstLeft, secondRight;
    };
    // The second gift has an empty count, which must give an empty text and not an "x " with
    // nothing behind it.
    const Json two = Json::array({{{"sItemId", "1"}, {"iPacketNum", "5"}}, {{"sItemId", "2"}, {"iPacketNum", ""}}});
    const Case cases[] = {
        {"two gifts side by side", two, true, true, true, 28.5f, 28.5f},
        {"one gift in the middle; the buy button comes back with a price", Json::array({{{"sItemId", "1"}}}), true, false,
            true, 88, 0},
        {"no gift list", nullptr, false, false, true, 0, 0},
        {"gifts that are all filtered out leave the build's look", Json::array({{{"sItemId", "JF01"}}}), false, false, true,
            0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(storeFixture(Json::array({storeCard("1", "25", {}, {{"detail", c.detail}})})));
        openStore();
        const CardStorePanelViews& v = views();
        EXPECT_EQ(shown(v.giftOne), c.first);
        EXPECT_EQ(shown(v.giftOneCount), c.first);
        EXPECT_EQ(shown(v.giftTwo), c.second);
        EXPECT_EQ(shown(v.buyButton), c.buyButton);
        EXPECT_FLOAT_EQ(v.giftOne->layoutParams()->margins.left, c.firstLeft);
        EXPECT_FLOAT_EQ(v.giftTwo->layoutParams()->margins.right, c.secondRight);
        // The count texts are checked in the row with two gifts only, as the other rows give no
        // count.
        if (c.second) {
            EXPECT_EQ(textOf(v.giftOneCount), "x 5");
            EXPECT_EQ(textOf(v.giftTwoCount), "");
        }
    }
}

// The layout for one gift takes the buy button away and a price in a fitting currency brings it
// back. Currency "2" never gets that far, so the button stays hidden. With two gifts the same
// currency leaves the button visible, as the summary test shows.
TEST_F(CardStorePanelTest, a_single_gift_on_a_card_the_store_cannot_sell_leaves_no_buy_button) {
    load(storeFixture(Json::array({storeCard("1", "25", {}, {{"currency_type", "2"}, {"detail", {{{"sItemId", "1"}}}}})})));
    openStore();
    EXPECT_FALSE(shown(views().buyButton));
    EXPECT_TRUE(shown(views().giftOne));
}

// One column holds two rewards, and the ids of its slots differ only in word order: BankCardItem
// is the upper slot, BankItemCard the lower one. Mixing them up still compiles but checks the
// wrong reward.
TEST_F(CardStorePanelTest, each_reward_shows_its_claim_state_and_a_reused_column_forgets_the_old_one) {
    Json claimed = storeCard("1", "25", {{"flow_list", {reward("1", "2"), reward("2", "2")}}});
    Json claimable = storeCard("2", "25", {{"flow_list", {reward("1", "1"), reward("2", "3")}}});
    load(storeFixture(Json::array({claimed, claimable})));
    openStore();
    ASSERT_EQ(store().rewardColumns().columns().size(), 1u);
    // The column is held across the tap on purpose: the later checks read the same view object, so
    // anything left over from the claimed card would show up in them.
    tk::ViewPtr column = store().rewardColumns().columns().begin()->second.column;
    // Looks the id up in the held column at the time of the call, so the same lambda serves both
    // cards. The id has to exist there, as the result is used without a null check.
    auto view = [&](int id) { return column->findViewById(id)->shared_from_this(); };
    EXPECT_EQ(textOf(view(VopelBankCardItemButtonID)), "已领取");
    // A claimed reward has its button Invisible, not Gone, and the claimed background shows in its
    // slot.
    EXPECT_EQ(view(VopelBankCardItemButtonID)->visibility(), tk::Visibility::Invisible);
    EXPECT_TRUE(shown(view(VopelBankCardItemGiveBgID)));
    EXPECT_TRUE(shown(view(VopelBankItemCardGiveBgID)));

    tapTab(1);
    ASSERT_EQ(store().rewardColumns().columns().size(), 1u) << "the grid reuses its column";
    // From the first card to the second the upper slot goes from claimed to claimable and the
    // lower one from claimed to waiting. Button, background and text all have to be set again, as
    // the old card had hidden both buttons.
    EXPECT_EQ(textOf(view(VopelBankCardItemButtonID)), "领取");
    EXPECT_TRUE(shown(view(VopelBankCardItemButtonID)));
    EXPECT_EQ(backgroundName(view(VopelBankCardItemButtonID)), "file:tivoran_eachitem_button.png");
    EXPECT_FALSE(shown(view(VopelBankCardItemGiveBgID)));
    EXPECT_EQ(textOf(view(VopelBankItemCardButtonID)), "待领取");
    EXPECT_EQ(backgroundName(view(VopelBankItemCardButtonID)), "file:tivoran_bankcard_buttonclick.png");
    EXPECT_FALSE(shown(view(VopelBankItemCardGiveBgID)));
    // The count is goodcount with an x in front: reward "1" has "10" + "1" = "101", hence x101.
    EXPECT_EQ(textOf(view(VopelBankCardItemNumberID)), "x101");
    EXPECT_EQ(textOf(view(VopelBankCardItemDayID)), "第1天");
}

TEST_F(CardStorePanelTest, a_reward_without_state_count_or_picture_keeps_the_button_and_shows_the_defaults) {
    // The extra members overwrite those that reward() filled in, so state and day name are null
    // and the prize list is empty, while the record itself is still there and takes up the upper
    // slot.
    Json odd = reward("1", "", {{"show_type", nullptr}, {"togoods", Json::array()}, {"flowname", nullptr}});
    load(storeFixture(Json::array({storeCard("1", "25", {{"flow_list", {odd}}})})));
    openStore();
    tk::ViewPtr column = store().rewardColumns().columns().at(0).column;
    auto view = [&](int id) { return column->findViewById(id)->shared_from_this(); };
    EXPECT_TRUE(shown(view(VopelBankCardItemLayoutID)));
    EXPECT_FALSE(shown(view(VopelBankItemCardLayoutID))) << "one reward: the lower slot is hidden";
    EXPECT_TRUE(shown(view(VopelBankCardItemButtonID)));
    EXPECT_EQ(textOf(view(VopelBankCardItemButtonID)), "");
    EXPECT_EQ(textOf(view(VopelBankCardItemNumberID)), "");
    EXPECT_EQ(textOf(view(VopelBankCardItemDayID)), "");
    auto* picture = dynamic_cast<tk::ImageView*>(view(VopelBankCardItemImgID).get());
    ASSERT_TRUE(picture && picture->drawable());
    EXPECT_EQ(picture->drawable()->source(), "file:tivoran_bankcard_default.png");
}

// The loop leaves its last fixture loaded, and the paging below it plays on those six cards.
// Case{6, true} therefore has to stay the last entry.
TEST_F(CardStorePanelTest, the_arrows_page_the_tabs_and_report_the_tabs_now_in_view) {
    struct Case {
        int cards;
        bool next;
    };
    for (const Case& c : {Case{5, false}, Case{6, true}}) {
        SCOPED_TRACE(c.cards);
        load(storeFixture(storeCards(c.cards)));
        openStore();
        EXPECT_FALSE(shown(views().previousArrow));
        EXPECT_EQ(shown(views().nextArrow), c.next);
        // The first display counts 0 pages for five cards and 2 for six.
        EXPECT_EQ(state().bankCardPageAll, c.next ? 2 : 0);
    }
    mark();
    tap(*views().nextArrow);
    EXPECT_EQ(state().bankCardPage, 1);
    EXPECT_TRUE(shown(views().previousArrow));
    EXPECT_FALSE(shown(views().nextArrow));
    EXPECT_EQ(editCount(), host::TabHorizontalListView::EDGE_END);
    EXPECT_GT(views().tabList->getScrollOffset(), 0);
    // Positions start at 0, so 5 is the sixth and last tab, the one that was out of view before
    // the tap.
    EXPECT_EQ(views().tabList->getLastVisiblePosition(), 5);
    const std::vector<Json> shownTabs = eventsSince();
    ASSERT_FALSE(shownTabs.empty());
    // Paging brings tabs into view without selecting one, so the event of the sixth tab carries
    // its info id and style but no goods.
    EXPECT_EQ(shownTabs.back(), storeEvent("1", "506", 27));

    tap(*views().previousArrow);
    EXPECT_EQ(state().bankCardPage, 0);
    EXPECT_FLOAT_EQ(views().tabList->getScrollOffset(), 0);
    EXPECT_EQ(editCount(), host::TabHorizontalListView::EDGE_START);
    EXPECT_TRUE(shown(views().nextArrow));
}

// The selection and the page shown can drift apart, because the arrows page without selecting. The
// steps below build that state: page 1, select card 6, back to page 0.
TEST_F(CardStorePanelTest, a_refresh_moves_to_the_page_of_the_selected_card) {
    load(storeFixture(storeCards(12)));
    openStore();
    tap(*views().nextArrow);
    // A tab can be tapped only while it is on screen, since tabAt throws otherwise; that is why
    // the next arrow comes first.
    tapTab(6);
    tap(*views().previousArrow);
    ASSERT_EQ(state().bankCardPage, 0);
    ASSERT_EQ(state().selectPosition, 6);
    mark();
    call("dataBindToView");
    // Position 6 gives page 6 / 5 = 1, and 12 cards make 3 pages. Page 1 has a page on either
    // side, so both arrows show.
    EXPECT_EQ(state().bankCardPage, 1);
    EXPECT_EQ(state().bankCardPageAll, 3);
    EXPECT_FLOAT_EQ(views().tabList->getScrollOffset(), 790);
    EXPECT_TRUE(shown(views().previousArrow));
    EXPECT_TRUE(shown(views().nextArrow));
    const std::vector<std::string> log = logSince();
    EXPECT_NE(std::find(log.begin(), log.end(), "当前页数：0,总的页数为:3刷新后的总页数：3刷新后的当前页数：1"), log.end());
}

TEST_F(CardStorePanelTest, the_paging_callbacks_take_offsets_as_text_or_number_and_skip_an_absent_listener) {
    load(storeFixture(storeCards(11)));
    openStore();
    const tk::ViewPtr list = views().tabList;
    // Wraps the list's own edge listener as a host value, so a code passed to it can be read back
    // through editCount.
    const host::Value edge = host::Value::object(views().tabList->edgeListener());
    mark();
    // The offset arrives here as the text "0" and in the next call as the number 788.0; both forms
    // have to work.
    call("bankCardScrollRight", {11, "0", edge, list});
    EXPECT_FLOAT_EQ(views().tabList->getScrollOffset(), 788);
    EXPECT_EQ(editCount(), host::TabHorizontalListView::EDGE_BETWEEN);
    call("bankCardScrollLeft", {788.0, host::Value(), list});
    EXPECT_FLOAT_EQ(views().tabList->getScrollOffset(), 0);
    EXPECT_EQ(editCount(), host::TabHorizontalListView::EDGE_BETWEEN) << "no listener told";
    EXPECT_EQ(callsSince("HandlerUtil.sendMessage").size(), 2u);
    // An offset that is no finite number must raise an error and not scroll to a made-up place;
    // "nan" is listed apart from "soon" because number parsers commonly accept it. A missing list
    // raises an error as well, unlike a missing listener.
    EXPECT_THROW(module_->callByName("bankCardScrollLeft", {"soon", edge, list}), std::exception);
    EXPECT_THROW(module_->callByName("bankCardScrollLeft", {"nan", edge, list}), std::exception);
    EXPECT_THROW(module_->callByName("bankCardScrollLeft", {"0", edge, host::Value()}), std::exception);
}

// The close button and the host's closeAllDialog must leave the same state behind, so both run
// through one list of checks on a freshly loaded store.
TEST_F(CardStorePanelTest, closing_resets_the_store_state_reports_and_schedules_the_release) {
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "the close button" : "closeVopelBandCard");
        load(storeFixture(storeCards(7)));
        openStore();
        // Moves page, selection and scroll offset away from their starting values, and the next
        // lines do the same for two type fields. Without that the checks after closing would also
        // pass if nothing were reset.
        tap(*views().nextArrow);
        tapTab(6);
        module_->transactions().ATTEND_ACT_TYPE = "5";
        ASSERT_EQ(state().BankCardTypeModel_Type, "8");
        state().BankCardTypeModel_Type = "5";
        mark();
        if (byButton) {
            tap(*views().closeButton);
        } else {
            call("closeAllDialog");
        }
        EXPECT_FALSE(store().isAttached());
        EXPECT_EQ(state().BankCardTypeModel_Type, "8");
        EXPECT_TRUE(state().topIsFirstClick);
        EXPECT_FALSE(state().isRefushData);
        EXPECT_EQ(state().bankCardPage, 0);
        EXPECT_EQ(state().bankCardPageAll, 0);
        // -1 means that no card is selected; the next opening turns it into 0.
        EXPECT_EQ(state().selectPosition, -1);
        EXPECT_EQ(state().isShowing, StoreExposure::Closed);
        EXPECT_EQ(module_->transactions().ATTEND_ACT_TYPE, "-1");
        EXPECT_FLOAT_EQ(views().tabList->getScrollOffset(), 0);
        EXPECT_TRUE(state().bankingCardData) << "the cards stay for the next opening";
        EXPECT_EQ(gameTextsSince(), std::vector<std::string>{R"({"type":"close","content":"financial_iconstate"})"});
        EXPECT_EQ(eventsSince(), std::vector<Json>{storeEvent("5", "")});
        EXPECT_EQ(callsSince("TivoranManager.addTimerClearMemTask"), std::vector<Json>{Json::array({30000})});
    }
    // A second close on the store that is already closed still reports the close event and
    // schedules the release again. Just the message to the game depends on the store being
    // attached.
    mark();
    call("closeAllDialog");
    EXPECT_EQ(gameTextsSince(), std::vector<std::string>{}) << "not attached: the game is not told";
    EXPECT_EQ(eventsSince(), std::vector<Json>{storeEvent("5", "")});
    EXPECT_EQ(callsSince("TivoranManager.addTimerClearMemTask").size(), 1u);

    mark();
    call("showDialogByFlag", {"5", ctx(), dir()});
    EXPECT_EQ(state().selectPosition, 0) << "the next opening starts at the first card again";
    EXPECT_FLOAT_EQ(views().tabList->getScrollOffset(), 0);
}

TEST_F(CardStorePanelTest, a_destroyed_store_leaves_no_live_views_and_builds_afresh) {
    load(storeFixture(storeCards(7)));
    // Counted after loading, so the views of the simulated host belong to the baseline and the
    // difference is the store's own views.
    const long before = tk::View::liveCount();
    openStore();
    tapTab(1);
    tap(*views().nextArrow);
    tap(*views().closeButton);
    // Closing takes the store off the screen but keeps its views alive. The views go with
    // onDestory, which the checks below rely on.
    ASSERT_GT(tk::View::liveCount(), before);
    mark();
    call("onDestory");
    EXPECT_EQ(tk::View::liveCount(), before);
    EXPECT_FALSE(views().root);
    EXPECT_TRUE(store().tabItems().items().empty());
    EXPECT_TRUE(store().rewardColumns().columns().empty());
    EXPECT_EQ(hostCallsSince().back(), "TivoranManager.updateHostClassMethod");

    mark();
    call("onDestory");
    EXPECT_EQ(tk::View::liveCount(), before) << "a second release finds nothing to release";

    call("showDialogByFlag", {"5", ctx(), dir()});
    ASSERT_TRUE(views().root);
    EXPECT_TRUE(store().isAttached());
    EXPECT_EQ(state().selectPosition, 0);
}

// Unlike the test above, nothing closes the store first, so onDestory itself has to take the
// attached root out of the game's content view before the views can go.
TEST_F(CardStorePanelTest, a_store_destroyed_while_shown_leaves_nothing_in_the_game_content) {
    load(storeFixture(storeCards(2)));
    const long before = tk::View::liveCount();
    openStore();
    call("onDestory");
    EXPECT_EQ(windows().contentView().childCount(), 0);
    EXPECT_EQ(tk::View::liveCount(), before);
}

// The red point comes from the card's user_finish_time, but whether it goes is decided by the
// rewards in the online state. Act "1" has its one reward claimed, act "2" still has one in state
// "1".
TEST_F(CardStorePanelTest, the_selected_tabs_red_point_goes_only_when_no_reward_of_its_card_waits) {
    Json online = {{"act_info", Json::array({
                                    {{"act_id", "1"}, {"flow_list", {reward("1", "2")}}},
                                    {{"act_id", "2"}, {"flow_list", {reward("1", "1")}}},
                                })}};
    // With "1" the tab starts with a red point; storeCard's own value is "0".
    Json waiting = {{"user_finish_time", "1"}};
    load(storeFixture(Json::array({storeCard("0"), storeCard("1", "25", waiting), storeCard("2", "25", waiting)}),
        {{"onlineMsgInfo", online}}));
    openStore();
    auto redPoint = [&](int position) { return shown(tabAt(position).findViewById(VopelBankCardTitleItemRedIconID)->shared_from_this()); };
    EXPECT_TRUE(redPoint(1));
    EXPECT_TRUE(redPoint(2));
    mark();
    tapTab(1);
    EXPECT_FALSE(redPoint(1));
    tapTab(2);
    EXPECT_TRUE(redPoint(2));
    // One write per tapped tab, also for the one whose red point stays.
    EXPECT_EQ(callsSince("ActiveDataController.setPlayerOnlineMsgInfoToFile").size(), 2u);
    // The online list has no record for card "0", so its index 0 belongs to the tab at position 1
    // and its index 1 to the tab at position 2. The fixture gives these records no
    // user_finish_time; both values are written by the taps.
    const auto& act_info = *host_->dataController().onlineMsgInfoDataContainer()->act_info;
    EXPECT_EQ(act_info[0]->user_finish_time, "0");
    EXPECT_EQ(act_info[1]->user_finish_time, "1");
}

// An absent id has a picture of its own, jp6, whereas an id outside the table has none. One image
// view serves all rows, and "10" stands last so that a picture is there to be cleared.
TEST_F(CardStorePanelTest, the_card_type_picture_comes_from_the_given_directory) {
    load(storeFixture(storeCards(1)));
    openStore();
    auto image = std::make_shared<tk::ImageView>(*ctx());
    struct Case {
        host::Text id;
        const char* source;
    };
    for (const Case& c : {Case{"3", "file:tivoran_bankcard_jp1.png"}, Case{std::nullopt, "file:tivoran_bankcard_jp6.png"},
             Case{"9", "file:tivoran_bankcard_jp7.png"}, Case{"10", ""}}) {
        SCOPED_TRACE(c.id.value_or("absent"));
        store().getBankingCardTypePic(c.id, image, dir());
        // An id outside the table shows no picture, not the one set before.
        EXPECT_EQ(image->drawable() ? image->drawable()->source() : std::string(), c.source);
    }
    // There is nothing to compare: the call passes if it returns without an error when no image
    // view is given.
    store().getBankingCardTypePic("3", nullptr, dir());
}

// Closing schedules a release 30000 later and does not cancel it by itself when the player
// returns. The texts of the first opening are kept as the reference for the later ones, so a
// partly bound store shows up as a difference.
TEST_F(CardStorePanelTest, the_release_after_a_close_leaves_a_store_opened_again_and_the_next_opening_binds_in_full) {
    openStore(twoCardStore());
    const std::string price = textOf(views().price);
    const std::string date = textOf(views().dateLine);
    ASSERT_FALSE(price.empty());

    // Opened again within the release's delay: the release comes and the store stays as shown.
    call("closeAllDialog");
    // The release is due 30000 after the close. Reopening at 10000 and waiting another 30000
    // passes that moment while the store is on screen.
    advance(10000);
    openStore();
    advance(30000);
    ASSERT_TRUE(store().isAttached()) << "the release took the store away under the player";
    EXPECT_EQ(textOf(views().price), price);
    EXPECT_EQ(textOf(views().dateLine), date);

    // A destroy with no release due is a real one; the next opening binds the first card in full.
    call("onDestory");
    EXPECT_FALSE(store().isAttached());
    openStore();
    ASSERT_TRUE(store().isAttached());
    EXPECT_EQ(textOf(views().price), price);
    EXPECT_EQ(textOf(views().dateLine), date);
    EXPECT_TRUE(visible(views().buyButton));

    // Closed and released, then opened: the same.
    call("closeAllDialog");
    // The wait is exactly the release delay, so this time the release falls due while the store is
    // closed.
    advance(30000);
    openStore();
    ASSERT_TRUE(store().isAttached());
    EXPECT_EQ(textOf(views().price), price);
    EXPECT_EQ(textOf(views().dateLine), date);
}

TEST_F(CardStorePanelTest, a_reused_tab_of_an_unknown_card_type_shows_no_type_picture) {
    openStore(twoCardStore());
    // Makes a record like the host's from a full store card in which titleicon alone varies, so a
    // changed picture can have no other cause.
    auto card = [](const Json& titleicon) {
        return sim::recordFromJson<host::ResponseActInfoModel>(storeCard("9", "25", {{"titleicon", titleicon}}), "card");
    };
    // A null old view makes the call build a new tab; passing `tab` further down makes it bind
    // that same one again and return it.
    const tk::ViewPtr tab = module_->initBankCardTopItem(ctx(), 0, nullptr, card("5"), 0);
    ASSERT_TRUE(tab);
    // A plain pointer is enough, since `tab` keeps the view tree alive to the end of the test.
    tk::View* image = find(*tab, VopelBankCardTitleItemImgID);
    ASSERT_TRUE(image);
    ASSERT_TRUE(image->background()) << "a known type shows its picture";
    for (const Json& unknown : {Json("0"), Json("99"), Json("x"), Json("3.5")}) {
        SCOPED_TRACE(unknown.dump());
        // Binds the known type again before each unknown one. Otherwise the first unknown type
        // would clear the picture and the later values would have nothing left to remove.
        ASSERT_EQ(module_->initBankCardTopItem(ctx(), 0, tab, card("5"), 0), tab);
        ASSERT_TRUE(image->background());
        EXPECT_EQ(module_->initBankCardTopItem(ctx(), 0, tab, card(unknown), 0), tab);
        EXPECT_FALSE(image->background()) << "the picture of the card shown before stays";
    }
}

}  // namespace
}  // namespace opsui::test
