// Views that lists and screens bind again for another record: a view bound with record A and then
// with record B shows what a fresh view bound with B shows, whatever field B lacks. Each family
// compares the two as view trees (what is shown: texts, colours, pictures, visibility, bounds),
// for a table of records B that each lack one field of a full record A.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SeenViews.h"
#include "StoreHarness.h"
#include "module/gift_dialog/GiftDialog.h"
#include "module/ids/ViewIds.h"
#include "module/lucky_bag/LuckyBagPanel.h"
#include "toolkit/Dialog.h"
#include "toolkit/TextView.h"

namespace opsui::test {
namespace {

/// `base` without the members named in `lacking` and with those of `over` set.
Json without(Json base, const std::vector<std::string>& lacking, const Json& over = Json::object()) {
    for (const std::string& key : lacking) base.erase(key);
    if (over.is_object()) base.update(over);
    return base;
}

/// `fixture` with the network pictures of these tests, each loaded at once.
Json withPictures(Json fixture) {
    for (const char* name : {"prize", "name", "1", "2", "3", "4", "r", "g1", "g2", "card", "p", "n", "ad1", "ad2"}) {
        fixture["images"][std::string("https://img.test/") + name + ".png"] = {{"width", 40}, {"height", 40}, {"color", "#ff8800"}};
    }
    fixture["imageDelayMs"] = 0;
    return fixture;
}

/// One record B: a name for the trace, the members it lacks and the ones it has otherwise.
struct Lacking {
    const char* what;
    std::vector<std::string> lacking;
    Json over = Json::object();
};

class StaleViewsTest : public StoreHarness {
protected:
    /// Lays an item view out at `width` x `height` at the origin, as a list would.
    static tk::ViewPtr laidOut(tk::ViewPtr view, float width, float height) {
        if (!view) throw std::logic_error("no item view was returned");
        view->measure(tk::MeasureSpec::exactly(width), tk::MeasureSpec::exactly(height));
        view->layout(0, 0, width, height);
        return view;
    }
    /// For each record B: what `bindInto(B, fresh view)` shows must be what
    /// `bindInto(B, bindInto(A, fresh view))` shows. `bindInto` returns the bound view.
    void expectReuseForgetsA(const Json& a, const std::vector<Lacking>& cases,
        const std::function<tk::ViewPtr(const Json& record, tk::ViewPtr convertView)>& bindInto) {
        for (const Lacking& c : cases) {
            SCOPED_TRACE(c.what);
            const Json b = without(a, c.lacking, c.over);
            const std::string fresh = seen(*bindInto(b, nullptr));
            const tk::ViewPtr reused = bindInto(a, nullptr);
            const std::string aShown = seen(*reused);
            ASSERT_EQ(bindInto(b, reused), reused) << "the list's view is reused";
            EXPECT_EQ(seen(*reused), fresh);
            EXPECT_NE(aShown, fresh) << "record B is meant to look unlike record A";
        }
    }
};

// ---- Activities rows ----

TEST_F(StaleViewsTest, an_activities_row_bound_again_shows_only_its_new_activity) {
    load(panelFixture(Json::array(), Json::array()));
    call("loadScreenDpiAndResource", {ctx()});
    module_->panel().dir = dir();
    const Json a = activity("1", "14", {{"act_title", "全部都有"}, {"titleicon", "1"}, {"realicon", "1"},
                                             {"user_finish_time", "1"}});
    const std::vector<Lacking> cases = {
        {"no title", {"act_title"}},
        {"no badge code", {"realicon"}},
        {"an unknown badge code", {}, {{"realicon", "3"}}},
        {"no kind", {"titleicon"}},
        {"another kind", {}, {{"titleicon", "2"}}},
        {"no red point flag", {"user_finish_time"}},
        {"nothing of them", {"act_title", "realicon", "titleicon", "user_finish_time"}},
    };
    for (int selected : {0, -1}) {
        SCOPED_TRACE(selected == 0 ? "highlighted" : "not highlighted");
        expectReuseForgetsA(a, cases, [&](const Json& record, tk::ViewPtr convertView) {
            return laidOut(module_->initHomeItem(ctx(), 0, convertView,
                               sim::recordFromJson<host::ResponseActInfoModel>(record, "row"), selected),
                365, 98);
        });
    }
}

// ---- Activities panel's pages ----

TEST_F(StaleViewsTest, the_notice_page_bound_again_shows_only_its_new_activity) {
    const Json a = activity("1", "14", {{"act_title", "全部都有"}, {"pic_url", "https://img.test/n.png"}});
    const std::vector<Lacking> cases = {
        {"no picture", {"pic_url"}},
        {"no picture and no title", {"pic_url", "act_title"}},
        {"no content", {"act_content"}},
        {"no picture and no content", {"pic_url", "act_content"}},
        {"no jump address", {"jumpurl"}},
        {"nothing of them", {"act_title", "pic_url", "act_content", "jumpurl"}},
    };
    const auto noticeShown = [&] { return seen(*notice().root()); };
    for (const Lacking& c : cases) {
        SCOPED_TRACE(c.what);
        // B first: the opening binds it into the fresh page; then A, then B again.
        const Json b = without(a, c.lacking, c.over);
        load(withPictures(panelFixture(Json::array({without(b, {}, {{"act_id", "2"}}), a}), Json::array())));
        open();
        const std::string fresh = noticeShown();
        const auto& list = panel().listView();
        tap(*list->childAt(1));
        ASSERT_NE(noticeShown(), fresh) << "record B is meant to look unlike record A";
        tap(*list->childAt(0));
        EXPECT_EQ(noticeShown(), fresh);
    }
}

TEST_F(StaleViewsTest, the_carousel_bound_again_shows_only_its_new_adverts) {
    const Json first = activity("a1", "4", {{"pic_url", "https://img.test/ad1.png"}});
    const Json second = activity("a2", "4", {{"pic_url", "https://img.test/ad2.png"}});
    const Json a = Json::array({first, second});
    const struct {
        const char* what;
        Json b;
    } cases[] = {
        {"one advert", Json::array({first})},
        {"an advert without picture", Json::array({without(second, {"pic_url"})})},
        {"two adverts, the first without picture", Json::array({without(first, {"pic_url"}), second})},
    };
    const Json activities = Json::array({activity("1", "14")});
    const auto carouselShown = [&] { return seen(*carousel().root()); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        load(withPictures(panelFixture(activities, c.b)));
        open();
        const std::string fresh = carouselShown();
        load(withPictures(panelFixture(activities, a)));
        open();
        ASSERT_NE(carouselShown(), fresh) << "adverts B are meant to look unlike adverts A";
        // A refresh right after the opening binds the carousel again: the panel keeps it for a refresh.
        host_->applyFixture(sim::parseFixture({{"host", {{"dataMap", {{"20111", c.b}}}}}}, "patch.json"));
        call("dataBindToView");
        EXPECT_EQ(carouselShown(), fresh);
    }
}

TEST_F(StaleViewsTest, the_lucky_bag_detail_dialog_opened_again_shows_only_its_new_activity) {
    // Lucky bags outside their time window open the detail dialog with the activity's picture.
    const Json later = {{"act_beg_time", NOW + 86400}, {"act_end_time", NOW + 2 * 86400}};
    const Json a = activity("1", "14", without(later, {}, {{"pic_url", "https://img.test/n.png"}}));
    const Json b = activity("2", "14", later);
    const auto detailShown = [&] {
        const auto& dialog = module_->dialogs().eachNoBegindialog;
        if (!dialog || !dialog->isShowing()) throw std::logic_error("the detail dialog is not shown");
        return seen(dialog->decorView());
    };
    load(withPictures(panelFixture(Json::array({b, a}), Json::array())));
    open();
    tap(*notice().goButton());
    const std::string fresh = detailShown();
    const auto tapOk = [&] { tap(*module_->dialogs().eachNoBegindialog->decorView().findViewById(eachOkButtonID)); };

    tapOk();
    const auto& list = panel().listView();
    tap(*list->childAt(1));
    tap(*notice().goButton());
    ASSERT_NE(detailShown(), fresh) << "record B is meant to look unlike record A";
    tapOk();
    tap(*list->childAt(0));
    tap(*notice().goButton());
    EXPECT_EQ(detailShown(), fresh) << "the picture of the activity shown before stays";
}

// ---- Lucky-bag cards ----

TEST_F(StaleViewsTest, a_lucky_bag_card_bound_again_shows_only_its_new_goods) {
    load(withPictures(panelFixture(Json::array({activity("1", "14")}), Json::array())));
    call("switchModule", {ctx(), dir()});
    ASSERT_TRUE(module_->screens().luckyBagPanel->eachPanelInitUI(ctx(), dir()));
    // Sold out in money, a total limit, four contents, both pictures.
    const Json a = {{"iGoodsId", "1"}, {"sGoodsName", "福袋"}, {"iActionId", "a1"}, {"sRealPrice", "650"},
        {"currency_type", "2"}, {"cur_buy_num", "3"}, {"max_buy_num", "3"}, {"limittype", "0"},
        {"sGoodsPic", R"({"pic_url":"https://img.test/prize.png","fudai_img":"https://img.test/name.png"})"},
        {"detail", Json::array({{{"sGoodsPic", "https://img.test/1.png"}, {"sGoodsName", "金币"}},
                       {{"sGoodsPic", "https://img.test/2.png"}, {"sGoodsName", "钻石"}},
                       {{"sGoodsPic", "https://img.test/3.png"}, {"sGoodsName", "宝石"}},
                       {{"sGoodsPic", "https://img.test/4.png"}, {"sGoodsName", "坐骑"}}})}};
    const std::vector<Lacking> cases = {
        {"no pictures", {"sGoodsPic"}},
        {"no currency", {"currency_type"}},
        {"an unknown currency", {}, {{"currency_type", "4"}}},
        {"no price", {"sRealPrice"}},
        {"no bought count", {"cur_buy_num"}},
        {"no limit", {"max_buy_num"}},
        {"no limit type", {"limittype"}},
        {"an unknown limit type, not sold out", {}, {{"limittype", "5"}, {"cur_buy_num", "1"}}},
        {"no contents", {"detail"}},
        {"contents without icon or name", {}, {{"detail", Json::array({Json::object(), Json::object()})}}},
    };
    expectReuseForgetsA(a, cases, [&](const Json& record, tk::ViewPtr convertView) {
        tk::ViewPtr card = module_->vopelEachItem(ctx(), 0, convertView, sim::recordFromJson<host::GoodsModel>(record, "goods"), -1);
        settle();
        return laidOut(card, 258, 422);
    });
}

TEST_F(StaleViewsTest, the_lucky_bag_panel_opened_again_shows_only_its_new_activity) {
    const Json bag = {{"iGoodsId", "1"}, {"sGoodsName", "福袋"}, {"iActionId", "a1"}, {"sRealPrice", "600"},
        {"currency_type", "1"}, {"cur_buy_num", "0"}, {"max_buy_num", "3"}, {"limittype", "2"}};
    const Json a = activity("1", "14", {{"data", Json::array({bag, bag, bag})}});
    const std::vector<Lacking> cases = {
        // Only a lucky bag within its dates opens the panel: other dates, never none.
        {"other dates", {}, {{"act_beg_time", NOW - 40 * 86400}, {"act_end_time", NOW + 40 * 86400}}},
        {"one lucky bag", {}, {{"data", Json::array({bag})}}},
        {"two lucky bags", {}, {{"data", Json::array({bag, bag})}}},
        {"five lucky bags", {}, {{"data", Json::array({bag, bag, bag, bag, bag})}}},
    };
    const auto panelShown = [&] {
        const auto& dialog = module_->dialogs().eachPanelDialog;
        if (!dialog || !dialog->isShowing()) throw std::logic_error("the lucky-bag panel is not shown");
        return seen(dialog->decorView());
    };
    const auto& bagPanel = [&]() -> LuckyBagPanel& { return dynamic_cast<LuckyBagPanel&>(*module_->screens().luckyBagPanel); };
    for (const Lacking& c : cases) {
        SCOPED_TRACE(c.what);
        // B first: its opening builds the panel; then A, then B again.
        const Json b = without(a, c.lacking, without(c.over, {}, {{"act_id", "2"}}));
        load(panelFixture(Json::array({b, a}), Json::array()));
        open();
        tap(*notice().goButton());
        const std::string fresh = panelShown();
        const auto& list = panel().listView();
        tap(*bagPanel().closeButton());
        tap(*list->childAt(1));
        tap(*notice().goButton());
        ASSERT_NE(panelShown(), fresh) << "record B is meant to look unlike record A";
        tap(*bagPanel().closeButton());
        tap(*list->childAt(0));
        tap(*notice().goButton());
        EXPECT_EQ(panelShown(), fresh);
    }
}

// ---- Card store: tabs, reward columns and the selected card's summary ----

TEST_F(StaleViewsTest, a_store_tab_bound_again_shows_only_its_new_card) {
    openStore(twoCardStore());
    const Json a = storeCard("9", "25", {{"titleicon", "5"}, {"user_finish_time", "1"}});
    const std::vector<Lacking> cases = {
        {"no card type", {"titleicon"}},
        {"an unknown card type", {}, {{"titleicon", "12"}}},
        {"no reward waiting", {"user_finish_time"}},
    };
    for (int selected : {0, -1}) {
        SCOPED_TRACE(selected == 0 ? "selected" : "not selected");
        expectReuseForgetsA(a, cases, [&](const Json& record, tk::ViewPtr convertView) {
            return laidOut(module_->initBankCardTopItem(ctx(), 0, convertView,
                               sim::recordFromJson<host::ResponseActInfoModel>(record, "card"), selected),
                158, 72);
        });
    }
}

TEST_F(StaleViewsTest, a_reward_column_bound_again_shows_only_its_new_rewards) {
    openStore(withPictures(twoCardStore()));
    const Json full = reward("1", "2",
        {{"togoods", Json::array({{{"goodname", "钻石"}, {"goodcount", "100"}, {"good_pic_url", "https://img.test/r.png"}}})}});
    // The column's record is its group: the upper reward is varied, the lower one stays claimed.
    const Json a = {{"upper", full}, {"lower", reward("2", "2")}};
    const std::vector<Lacking> cases = {
        {"a claimable reward", {}, {{"upper", without(full, {}, {{"show_type", "1"}})}}},
        {"a reward not yet claimable", {}, {{"upper", without(full, {}, {{"show_type", "3"}})}}},
        {"no claim state", {}, {{"upper", without(full, {"show_type"})}}},
        {"an empty claim state", {}, {{"upper", without(full, {}, {{"show_type", ""}})}}},
        {"an unknown claim state", {}, {{"upper", without(full, {}, {{"show_type", "7"}})}}},
        {"no day name", {}, {{"upper", without(full, {"flowname"})}}},
        {"no prize", {}, {{"upper", without(full, {"togoods"})}}},
        {"a prize without count or picture", {}, {{"upper", without(full, {}, {{"togoods", Json::array({Json::object()})}})}}},
        {"one reward only", {"lower"}},
    };
    expectReuseForgetsA(a, cases, [&](const Json& record, tk::ViewPtr convertView) {
        Json group = Json::array({record["upper"]});
        if (record.contains("lower")) group.push_back(record["lower"]);
        tk::ViewPtr column = module_->bankCardItemUI(ctx(), 0, convertView, sim::recordListFromJson<host::FlowModel>(group, "group"), -1);
        settle();
        return laidOut(column, 186, 364);
    });
}

TEST_F(StaleViewsTest, a_claim_button_without_a_claim_state_offers_no_claim) {
    // The column showed a claimable reward; the reward it shows now has no state, and its button
    // must not say "领取" when a tap claims nothing.
    openStore(twoCardStore());
    const auto column = [&](const Json& state, tk::ViewPtr convertView) {
        Json r = reward("1", "1");
        if (state.is_null()) r.erase("show_type");
        else r["show_type"] = state;
        return module_->bankCardItemUI(ctx(), 0, convertView, sim::recordListFromJson<host::FlowModel>(Json::array({r}), "group"), -1);
    };
    const auto viewIn = [](const tk::ViewPtr& in, int id) {
        tk::View* view = in ? find(*in, id) : nullptr;
        if (!view) throw std::logic_error("no such view in the column");
        return view->shared_from_this();
    };
    const tk::ViewPtr reused = column("1", nullptr);
    ASSERT_EQ(textOf(viewIn(reused, VopelBankCardItemButtonID)), "领取");
    for (const Json& state : {Json(nullptr), Json(""), Json("0")}) {
        SCOPED_TRACE(state.dump());
        column("1", reused);
        column(state, reused);
        const tk::ViewPtr button = viewIn(reused, VopelBankCardItemButtonID);
        EXPECT_EQ(textOf(button), "");
        EXPECT_FALSE(shown(viewIn(reused, VopelBankCardItemGiveBgID)));
        mark();
        button->performClick();
        settle();
        EXPECT_TRUE(callsSince("DataAllRequest.AttendAct").empty());
    }
}

/// The summary's views of the store as the player sees them: the left summary, the date line and
/// the rules strip.
class StoreSummaryTest : public StaleViewsTest {
protected:
    std::string summaryShown() const {
        return seen(*views().summary) + seen(*views().dateLine) + seen(*views().rulesStrip);
    }
    /// The store opened on `first` and `second`, with the second card selected.
    std::string secondShown(const Json& first, const Json& second) {
        openStore(withPictures(storeFixture(Json::array({first, second}))));
        selectCard(1);
        return summaryShown();
    }
};

TEST_F(StoreSummaryTest, the_summary_of_a_card_selected_after_another_shows_only_the_new_card) {
    // A full card: two gifts with pictures, a card picture, bought once of two, in diamonds.
    const Json gifts = Json::array({{{"sItemId", "1"}, {"iPacketNum", "5"}, {"sGoodsPic", "https://img.test/g1.png"}},
        {{"sItemId", "2"}, {"iPacketNum", "7"}, {"sGoodsPic", "https://img.test/g2.png"}}});
    const Json a = storeCard("1", "25", {{"pic_url", "https://img.test/card.png"}},
        {{"cur_buy_num", "1"}, {"max_buy_num", "2"}, {"detail", gifts}});
    const Json goods = a["data"][0];
    const auto card = [&](Json cardOver, Json goodsOver, const std::vector<std::string>& goodsLacking = {}) {
        const bool ownData = cardOver.contains("data");
        Json c = without(a, {}, cardOver);
        c["act_id"] = "2";
        c["info_id"] = "502";
        if (!ownData) c["data"] = Json::array({without(goods, goodsLacking, goodsOver)});
        return c;
    };
    const Json oneGift = Json::array({gifts[0]});
    struct Case {
        const char* what;
        Json b;
    };
    const Case cases[] = {
        {"no card picture", card({{"pic_url", ""}}, {})},
        {"no goods record", card({{"data", Json::array()}}, {})},
        {"no gift list", card({}, {}, {"detail"})},
        {"an empty gift list", card({}, {{"detail", Json::array()}})},
        {"one gift", card({}, {{"detail", oneGift}})},
        {"gifts without count or picture", card({}, {{"detail", Json::array({{{"sItemId", "1"}}, {{"sItemId", "2"}}})}})},
        {"a currency the store does not sell for", card({}, {{"currency_type", "2"}})},
        {"one gift in a currency the store does not sell for", card({}, {{"currency_type", "2"}, {"detail", oneGift}})},
        {"no currency", card({}, {}, {"currency_type"})},
        {"no price", card({}, {}, {"sRealPrice"})},
        {"bought out", card({}, {{"cur_buy_num", "2"}})},
        {"no bought count", card({}, {}, {"cur_buy_num"})},
        {"no purchase deadline", card({}, {{"cur_buy_num", "0"}}, {"dtEndTime"})},
        {"no rewards", card({{"flow_list", Json::array()}}, {})},
    };
    // Every card viewed before B, not only the full one: each leaves other views behind. B is
    // the first card, so the store's opening binds it into fresh views.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json cards = Json::array({c.b, a});
        for (const Case& before : cases) cards.push_back(before.b);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            cards[i]["act_id"] = std::to_string(i + 1);
            cards[i]["info_id"] = "50" + std::to_string(i + 1);
        }
        openStore(withPictures(storeFixture(cards)));
        const std::string fresh = summaryShown();
        for (int i = 1; i < static_cast<int>(cards.size()); ++i) {
            SCOPED_TRACE("viewed before: " + std::string(i == 1 ? "the full card" : cases[i - 2].what));
            selectCard(i);
            selectCard(0);
            EXPECT_EQ(summaryShown(), fresh);
        }
    }
}

TEST_F(StoreSummaryTest, a_two_gift_card_in_a_currency_the_store_does_not_sell_for_offers_its_buy_button) {
    // The buy button then tells the player the currency is not sold here; before, it kept what
    // the card viewed before left: hidden after a card of one gift or of no goods.
    const Json unsold = storeCard("2", "25", {}, {{"currency_type", "2"}});
    const Json oneGift = storeCard("1", "27", {}, {{"detail", Json::array({{{"sItemId", "1"}, {"iPacketNum", "5"}}})}, {"currency_type", "2"}});
    const Json noGoods = storeCard("1", "25", {{"data", Json::array()}});
    for (const Json& before : {oneGift, noGoods}) {
        SCOPED_TRACE(before.dump());
        secondShown(before, unsold);
        EXPECT_TRUE(shown(views().buyButton));
        EXPECT_TRUE(shown(views().giftTwo));
        EXPECT_FALSE(shown(views().currencyIcon));
        tapBuy();
        ASSERT_TRUE(tipWindow() && tipWindow()->isShowing());
        EXPECT_EQ(tip().message()->text(), "暂不支持的支付类型");
    }
}

// ---- Gift-received dialog ----

TEST_F(StaleViewsTest, the_gift_cells_shown_again_show_only_the_new_goods) {
    const auto gifts = [](const Json& goods) { return sim::recordListFromJson<host::PrizeModel>(goods, "goods"); };
    const auto shownAfter = [&](const std::vector<Json>& showings) {
        load(withPictures(panelFixture(Json::array({activity("1", "14")}), Json::array())));
        call("switchModule", {ctx(), dir()});
        for (const Json& goods : showings) {
            module_->setAndshowGiftDetialDialog(ctx(), dir(), gifts(goods), std::nullopt);
            advance(3000);
        }
        return seen(*dynamic_cast<GiftDialog&>(*module_->screens().giftDialog).panel());
    };
    const Json full = {{"goodname", "钻石"}, {"goodcount", "3"}, {"good_pic_url", "https://img.test/p.png"}};
    const Json a = Json::array({full, full, full, full});
    const std::vector<Lacking> cases = {
        {"no picture", {"good_pic_url"}},
        {"no name", {"goodname"}},
        {"no count", {"goodcount"}},
        {"an empty count", {}, {{"goodcount", ""}}},
    };
    for (const Lacking& c : cases) {
        SCOPED_TRACE(c.what);
        const Json b = Json::array({without(full, c.lacking, c.over), without(full, c.lacking, c.over)});
        EXPECT_EQ(shownAfter({a, b}), shownAfter({b}));
    }
    EXPECT_EQ(shownAfter({a, Json::array()}), shownAfter({Json::array()})) << "no goods";
}

// ---- Reward-claimed screen ----

TEST_F(StaleViewsTest, the_reward_screen_shown_again_shows_only_the_new_card_type) {
    // Ids whose name is found by number but whose picture is looked up as written.
    for (const char* type : {"08", "5.0"}) {
        SCOPED_TRACE(type);
        const auto shownAfter = [&](const std::vector<std::string>& types) {
            loadPrompts();
            for (const std::string& t : types) {
                module_->store().BankCardTypeModel_Type = t;
                EXPECT_TRUE(rewardScreen().showRewardScreen(ctx(), dir()).ok);
                settle();
            }
            return seen(rewardWindow()->decorView());
        };
        const std::string fresh = shownAfter({type});
        ASSERT_NE(shownAfter({"6"}), fresh) << "the card type B is meant to look unlike card type A";
        EXPECT_EQ(shownAfter({"6", type}), fresh);
    }
}

}  // namespace
}  // namespace opsui::test
