/*
 * Plays the lucky-bag panel from host data to purchase request. A test loads a fixture, opens the
 * activities panel and taps the notice's go-to button, which brings up the dialog with one card
 * for each goods entry. A buy tap opens a tip prompt, and confirming it sends the host a request
 * chosen by currency, while a lock keeps other buy buttons still in the meantime. Host calls and
 * events are counted from the last mark(), so the mark has to come after the set-up and before the
 * taps under test.
 */
#include <gtest/gtest.h>

#include "module/ActivitiesHarness.h"
#include "module/lucky_bag/LuckyBagPanel.h"
#include "module/lucky_bag/LuckyBagTexts.h"
#include "module/ids/ViewIds.h"
#include "toolkit/Dialog.h"

namespace opsui {
namespace {

using test::backgroundOf;
using test::Json;

// Makes goods that can be bought: 0 of 3 taken, currency "1", price "600" and one content entry.
// The id runs through the name and the action, so "2" gives "福袋2" and "a2". Members in extra
// replace the defaults whole, so a "detail" given there replaces the entire list.
Json goods(const std::string& id, Json extra = Json::object()) {
    Json g = {{"iGoodsId", id}, {"sGoodsName", "福袋" + id}, {"iActionId", "a" + id}, {"sRealPrice", "600"},
        {"currency_type", "1"}, {"cur_buy_num", "0"}, {"max_buy_num", "3"}, {"limittype", "2"},
        {"detail", Json::array({{{"sGoodsPic", "https://img.test/i.png"}, {"sGoodsName", "金币"}}})}};
    g.update(extra);
    return g;
}

// Ids start at 1 while card positions start at 0, so card(0) shows goods "1".
Json bags(int count) {
    Json out = Json::array();
    for (int i = 0; i < count; ++i) out.push_back(goods(std::to_string(i + 1)));
    return out;
}

class LuckyBagTest : public test::ActivitiesHarness {
protected:
    /// Opens the panel with a lucky-bag activity holding `goodsList`; its notice's go-to button is tapped.
    void openWith(const Json& goodsList) {
        // Loading comes first because it sets up the module that the helpers below read. Loops
        // call this again for each case and so start from a fresh panel.
        load(test::panelFixture(Json::array({test::activity("1", "14", {{"data", goodsList}})}), Json::array()));
        open();
        tap(*notice().goButton());
    }
    // The cast is to a reference, so a screen of another type throws instead of giving null.
    LuckyBagPanel& bag() const { return dynamic_cast<LuckyBagPanel&>(*module_->screens().luckyBagPanel); }
    // Refers to the module's own slot, so it follows a later rebuild and is null once the panel is
    // destroyed.
    const std::shared_ptr<tk::Dialog>& dialog() const { return module_->dialogs().eachPanelDialog; }
    // Throws when no card exists at that position. The result is a copy of the set of view
    // handles, which a test may keep while it taps other cards.
    LuckyBagCardViews card(int position) const { return bag().cards()->findCard(bag().cards()->cards().at(position)); }
    // The prompt may not exist yet, so its presence is checked before its state.
    bool tipShowing() const {
        const auto& tip = module_->dialogs().VoPelTipDialog;
        return tip && tip->isShowing();
    }
    // Call this only while tipShowing() holds; neither the dialog nor the button is checked for
    // null.
    tk::View& tipButton(int id) { return *module_->dialogs().VoPelTipDialog->decorView().findViewById(id); }
};

TEST_F(LuckyBagTest, the_goods_list_is_as_wide_as_its_cards_up_to_three_and_full_width_beyond) {
    struct Case {
        int count;
        float width;
    };
    for (const Case& c : {Case{1, 288}, Case{2, 602}, Case{3, 820}, Case{5, 936}}) {
        SCOPED_TRACE(c.count);
        openWith(bags(c.count));
        ASSERT_TRUE(dialog() && dialog()->isShowing());
        EXPECT_NEAR(bag().goodsList()->width(), c.width, 0.01);
        // Whatever its width, the list must stay centred in the frame, with a gap of 32 below it.
        const tk::RectF frame = bag().frame()->screenBounds();
        const tk::RectF list = bag().goodsList()->screenBounds();
        EXPECT_NEAR((list.left + list.right) / 2, (frame.left + frame.right) / 2, 0.5);
        EXPECT_NEAR(frame.bottom - list.bottom, 32, 0.01);
    }
}

TEST_F(LuckyBagTest, prices_show_in_their_currency_unit) {
    struct Case {
        const char* currency;
        const char* price;
        std::string shown;
    };
    // A text that is no price (no number, not finite, below 0) shows as the empty price; a round
    // or a tiny one is written as the tip dialog writes it, without an exponent.
    const Case cases[] = {{"2", "600", "6"}, {"2", "650", "6.50"}, {"2", "655", "6.55"}, {"1", "600", "60"},
        {"1", "605", "60.5"}, {"4", "600", ""}, {"1", "", ""}, {"", "600", ""}, {"2", "六元", ""}, {"1", "nan", ""},
        {"2", "inf", ""}, {"1", "-inf", ""}, {"1", "-60", ""}, {"2", "-600", ""}, {"1", "-0", "0"},
        {"1", "1000000", "100000"}, {"1", "1e-320", "0." + std::string(320, '0') + "1"}};
    // Currency "2" divides by 100 and writes two decimals unless the result is whole, so 650 gives
    // "6.50" and 600 gives "6". Currency "1" divides by 10, so 605 gives "60.5". Any other
    // currency tried here gives the empty price, and "-0" still passes as zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.currency) + " " + c.price);
        EXPECT_EQ(LuckyBagTexts::priceText(std::string(c.currency), std::string(c.price)), c.shown);
    }
    // 1e300 is finite and not negative, so it counts as a price, but it is refused with an error
    // instead of being shown as empty.
    EXPECT_THROW(LuckyBagTexts::priceText(std::string("1"), std::string("1e300")), ModuleError);
}

TEST_F(LuckyBagTest, counts_below_zero_that_are_equal_leave_the_card_sold_out) {
    // "-1/-1" is no count a host means; kept on the side where nothing can be bought.
    openWith(Json::array({goods("1", {{"cur_buy_num", "-1"}, {"max_buy_num", "-1"}})}));
    // Sold out means that bought equals limit, so -1 of -1 gets the same button picture as 3 of 3.
    EXPECT_EQ(backgroundOf(*card(0).buyButton), "file:tivoran_eachitem_huibutton.png");
    mark();
    tap(*card(0).buyButton);
    EXPECT_FALSE(tipShowing());
}

TEST_F(LuckyBagTest, a_price_that_is_no_price_shows_empty_and_is_never_paid) {
    // A negative price went on, once confirmed, to ask the host to pay it.
    for (const char* currency : {"1", "2"}) {
        for (const char* price : {"-60", "nan", "inf"}) {
            SCOPED_TRACE(std::string(currency) + " " + price);
            openWith(Json::array({goods("1", {{"currency_type", currency}, {"sRealPrice", price}})}));
            EXPECT_EQ(card(0).price->text(), "");
            mark();
            tap(*card(0).buyButton);
            // The prompt may open or not for such a price; if it does, it is confirmed, so that
            // the whole way to a payment is covered.
            if (tipShowing()) tap(tipButton(VoPelTipDialogLayoutConfirmId));
            // Both requests are checked because currency "2" would use the first and "1" the
            // second.
            EXPECT_TRUE(callsSince("DataAllRequest.GPM_PAY").empty());
            EXPECT_TRUE(callsSince("DataAllRequest.AmsGpmUionAct").empty());
        }
    }
}

TEST_F(LuckyBagTest, a_card_is_sold_out_only_at_its_limit_exactly) {
    // Three cards: 3 of 3 with limit type "0", 3 of 3 with limit type "2", and 4 of 3, which is
    // past the limit but not equal to it.
    openWith(Json::array({goods("1", {{"cur_buy_num", "3"}, {"limittype", "0"}}),
        goods("2", {{"cur_buy_num", "3"}, {"limittype", "2"}}), goods("3", {{"cur_buy_num", "4"}})}));
    const LuckyBagCardViews total = card(0);
    EXPECT_EQ(backgroundOf(*total.buyButton), "file:tivoran_eachitem_huibutton.png");
    EXPECT_TRUE(total.banner->isShown());
    EXPECT_EQ(total.banner->text(), "已达购买上限");
    EXPECT_FALSE(total.dayMark->isShown()) << "a limit over the whole activity has no day mark";
    EXPECT_NEAR(total.counter->width(), 118, 0.01);
    EXPECT_EQ(total.count->text(), "3/3");
    // The one span ends at 1, so of "3/3" only the bought count is styled. A count of two digits
    // would need a longer span.
    ASSERT_EQ(total.count->spannedText().spans().size(), 1u);
    EXPECT_EQ(total.count->spannedText().spans()[0].end, 1);

    EXPECT_EQ(card(1).banner->text(), "今日已达购买上限");
    EXPECT_TRUE(card(1).dayMark->isShown());
    // The counter is 156 wide with the day mark and 118 without it, so its width has to be set
    // anew whenever a card is bound.
    EXPECT_NEAR(card(1).counter->width(), 156, 0.01);

    const LuckyBagCardViews above = card(2);
    EXPECT_EQ(backgroundOf(*above.buyButton), "file:tivoran_eachitem_button.png");
    EXPECT_FALSE(above.banner->isShown());

    mark();
    tap(*total.buyButton);
    EXPECT_FALSE(tipShowing()) << "a sold-out card ignores its buy button";
    tap(*above.buyButton);
    EXPECT_TRUE(tipShowing()) << "a count above the limit still sells";
}

TEST_F(LuckyBagTest, the_contents_show_the_first_four_entries_and_a_reused_card_forgets_the_last_goods) {
    Json six = Json::array();
    for (int i = 0; i < 6; ++i) six.push_back({{"sGoodsPic", "https://img.test/i.png"}, {"sGoodsName", "物品" + std::to_string(i)}});
    openWith(Json::array({goods("1", {{"detail", six}}), goods("2", {{"detail", Json::array()}})}));
    int shownRows = 0;
    for (const auto& row : card(0).rows()) shownRows += row.layout->isShown() ? 1 : 0;
    // Six entries meet four rows: entries 0 to 3 are shown and the last two are dropped.
    EXPECT_EQ(shownRows, 4);
    EXPECT_EQ(card(0).rows()[3].name->text(), "物品3");
    // An empty content list must hide all the rows, not leave them standing blank.
    for (const auto& row : card(1).rows()) EXPECT_FALSE(row.layout->isShown());

    // The list hands card 0 back for goods without counter values and with a nameless entry.
    const tk::ViewPtr reused = bag().cards()->cards().at(0);
    // Goods with neither a bought count nor a limit, and one content entry without a name. Each
    // gap must overwrite what the card showed before.
    auto odd = std::make_shared<host::GoodsModel>();
    odd->detail = std::vector<host::GPMGoodsDetailPtr>{std::make_shared<host::GPMGoodsDetail>()};
    module_->vopelEachItem(ctx(), 0, reused, odd, -1);
    settle();
    EXPECT_FALSE(card(0).counter->isShown());
    EXPECT_EQ(card(0).count->text(), "");
    EXPECT_EQ(card(0).rows()[0].name->text(), "") << "never the name of the goods the card showed before";
    mark();
    tap(*card(0).buyButton);
    EXPECT_FALSE(tipShowing()) << "without a bought count and a limit nothing can be bought";

    // Binding the first goods again brings the counter back, which shows that hiding it was no
    // lasting change to the card.
    module_->vopelEachItem(ctx(), 0, reused, module_->host().activeDataController().dataMap()->at("20112")->front()->data->at(0), -1);
    settle();
    EXPECT_TRUE(card(0).counter->isShown());
}

TEST_F(LuckyBagTest, the_purchase_lock_keeps_every_buy_button_still_until_the_host_clears_it) {
    openWith(bags(2));
    mark();
    tap(*card(0).buyButton);
    ASSERT_TRUE(tipShowing());
    // A tap that gets through asks the host once and sets PAY_TYPE to false, as these goods use
    // currency "1".
    EXPECT_EQ(callsSince("ActiveDataController.isClickable"), (std::vector<Json>{Json::array({"303", "1"})}));
    EXPECT_EQ(callsSince("Config.PAY_TYPE"), (std::vector<Json>{Json::array({false})}));

    // A second tap while the prompt is open reaches the prompt's modal window, not the card;
    // called directly, the lock still stops it.
    mark();
    bag().cards()->purchaseTapped(ctx(), module_->host().activeDataController().dataMap()->at("20112")->front()->data->at(1));
    // No question to the host means the call stopped at the lock before doing anything else.
    EXPECT_TRUE(callsSince("ActiveDataController.isClickable").empty());

    tap(tipButton(VoPelTipDialogLayoutCancelId));
    EXPECT_FALSE(tipShowing());
    // Cancelling gives the lock back with exactly one host call; without it, the tap on card 1
    // below would do nothing.
    EXPECT_EQ(callsSince("ActiveDataController.setButtonClickable").size(), 1u);
    tap(*card(1).buyButton);
    EXPECT_TRUE(tipShowing()) << "the cancel freed the lock";

    tap(tipButton(VoPelTipDialogLayoutConfirmId));
    // The mark still dates from before the direct call, so this also shows that the blocked
    // purchase and the cancelled prompt sent no request.
    EXPECT_EQ(callsSince("DataAllRequest.AmsGpmUionAct"), (std::vector<Json>{Json::array({"2", "福袋2", "a2", "1"})}));
    const std::vector<Json> events = eventsSince();
    // Of the blocked call, the cancel, the second buy tap and the confirmation, just one sends an
    // event. It carries the raw price "600", not the "60" shown on the card.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0][2], "8");
    EXPECT_EQ(events[0][8], "2");
    EXPECT_EQ(events[0][10], "600");

    // The diamond purchase leaves the lock set: the next tap does nothing.
    mark();
    tap(*card(0).buyButton);
    EXPECT_FALSE(tipShowing());
    EXPECT_TRUE(hostCallsSince().empty());
}

TEST_F(LuckyBagTest, each_currency_sends_its_own_request_and_another_sends_none) {
    struct Case {
        const char* currency;
        const char* request;
        Json args;
    };
    // Null arguments mark the currency that sends no request. Its prompt opens all the same, so
    // the choice is made at the confirmation and not at the buy tap.
    const Case cases[] = {
        {"2", "DataAllRequest.GPM_PAY", Json::array({"1", "福袋1", "a1", "1", "2"})},
        {"1", "DataAllRequest.AmsGpmUionAct", Json::array({"1", "福袋1", "a1", "1"})},
        {"4", "", Json()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currency);
        openWith(Json::array({goods("1", {{"currency_type", c.currency}})}));
        if (std::string(c.currency) == "4") {
            EXPECT_EQ(card(0).price->text(), "");
        }
        mark();
        tap(*card(0).buyButton);
        ASSERT_TRUE(tipShowing());
        tap(tipButton(VoPelTipDialogLayoutConfirmId));
        // Adding up both requests also catches a purchase sent under the wrong name or sent twice.
        EXPECT_TRUE(callsSince("DataAllRequest.GPM_PAY").size() + callsSince("DataAllRequest.AmsGpmUionAct").size() ==
                    (c.args.is_null() ? 0u : 1u));
        if (!c.args.is_null()) {
            EXPECT_EQ(callsSince(c.request), (std::vector<Json>{c.args}));
        }
        // PAY_TYPE is set for each of the currencies, "4" included, and is true for "2" alone.
        EXPECT_EQ(callsSince("Config.PAY_TYPE"), (std::vector<Json>{Json::array({std::string(c.currency) == "2"})}));
    }
}

TEST_F(LuckyBagTest, the_banner_the_time_line_and_an_absent_record) {
    openWith(bags(2));
    EXPECT_EQ(bag().title()->text(), "福袋感恩回馈");
    EXPECT_EQ(bag().timeLine()->text().rfind("活动时间：", 0), 0u);
    const host::ResponseActInfoModelPtr current = bag().shared().currentRecord;

    // An absent record empties the goods list but leaves the title and the shared current record
    // as they were.
    bag().setEachPanelData(nullptr);
    settle();
    EXPECT_EQ(bag().title()->text(), "福袋感恩回馈");
    EXPECT_EQ(bag().shared().currentRecord, current);
    EXPECT_EQ(bag().goodsList()->childCount(), 0);

    // A copy, so that clearing its start time does not alter the record the panel holds as
    // current.
    auto timeless = std::make_shared<host::ResponseActInfoModel>(*current);
    timeless->act_beg_time = host::TextOrNumber();
    bag().setEachPanelData(timeless);
    EXPECT_EQ(bag().timeLine()->text(), "");
    // Only the length is compared, which settles the layout but not the dates. The two times are
    // noon UTC on 1 January and 1 February 2026, one given as a number and the other as text.
    EXPECT_EQ(LuckyBagTexts::setEachTitle(host::TextOrNumber(1767268800.0), host::TextOrNumber("1769947200")).size(),
        std::string("活动时间：2026.01.01 - 2026.02.01").size());
}

TEST_F(LuckyBagTest, the_close_button_sends_its_event_and_a_tap_outside_the_frame_changes_nothing) {
    openWith(bags(1));
    mark();
    // A full press and release at a point outside the frame must neither close the dialog nor
    // reach the host.
    touchAt(sim::TouchAction::Down, 5, 5);
    touchAt(sim::TouchAction::Up, 5, 5);
    EXPECT_TRUE(dialog()->isShowing());
    EXPECT_TRUE(hostCallsSince().empty());
    tap(*bag().closeButton());
    EXPECT_FALSE(dialog()->isShowing());
    const std::vector<Json> events = eventsSince();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0][0], "7");
    EXPECT_EQ(events[0][2], "5");
}

TEST_F(LuckyBagTest, fresh_data_while_the_dialog_exists_binds_the_panel_again) {
    openWith(bags(1));
    const std::shared_ptr<tk::Dialog> first = dialog();
    tap(*bag().closeButton());
    Json fresh = test::panelFixture(Json::array({test::activity("1", "14", {{"data", bags(3)}})}), Json::array());
    // Applies the new host data to the running host, so the module and its existing dialog stay in
    // place.
    host_->applyFixture(sim::parseFixture({{"host", fresh["host"]}}, "fresh.json"));
    call("dataBindToView");
    // The dialog is closed here, so the width asked for in the layout parameters is checked and
    // not a measured one; 820 is the width for three cards.
    EXPECT_NEAR(bag().goodsList()->layoutParams()->width, 820, 0.01);
    tap(*notice().goButton());
    EXPECT_EQ(dialog(), first) << "the dialog of the first tap is reused";
}

TEST_F(LuckyBagTest, a_destroyed_panel_leaves_no_live_views_and_the_next_tap_builds_afresh) {
    load(test::panelFixture(Json::array({test::activity("1", "14", {{"data", bags(5)}})}), Json::array()));
    // One round of building and destroying comes before the count, so views that outlast a destroy
    // are on both sides of the comparison.
    call("switchModule", {ctx(), dir()});
    call("onDestory");
    const long before = tk::View::liveCount();
    open();
    tap(*notice().goButton());
    tap(*card(0).buyButton);
    ASSERT_TRUE(tipShowing());
    // Makes sure views were really built; otherwise the equal counts at the end would prove
    // nothing.
    ASSERT_GT(tk::View::liveCount(), before);
    // Destroys with the prompt still open over the panel, so the prompt's views must be released
    // too.
    call("onDestory");
    EXPECT_FALSE(dialog());
    EXPECT_FALSE(bag().root());
    EXPECT_TRUE(bag().cards()->cards().empty());
    EXPECT_EQ(tk::View::liveCount(), before);

    // Released without a card ever drawn, then built again.
    open();
    // Released on its own, before the go-to button was tapped, the panel must cope with having no
    // cards and still be ready for the next tap to build it.
    bag().destroyVopelEachPanel();
    EXPECT_FALSE(bag().root());
    tap(*notice().goButton());
    ASSERT_TRUE(dialog() && dialog()->isShowing());
    EXPECT_TRUE(bag().root());
}

}  // namespace
}  // namespace opsui
