// Odd host data played through the wealth-card store the way a player meets it: each case is a
// small change to a sane channel of cards, and the whole run (start-up, opening, a refresh, every
// tab, both arrows, every claim button, buy and rules, closing, destroying and opening again) must
// finish with no error escaping anywhere and with every view released once the module is dropped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreHarness.h"
#include "GuardedPlay.h"
#include "module/ids/ViewIds.h"
#include "render/DefaultImageSet.h"

namespace opsui::test {
namespace {

std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

Json allImageNames() {
    Json names = Json::array();
    for (const auto& spec : render::defaultImageSet()) names.push_back(spec.name);
    return names;
}

/// The sane channel every case starts from: seven cards on two pages, with rewards to claim.
Json saneCards() {
    Json cards = storeCards(7);
    cards[0]["flow_list"] = Json::array({reward("1", "2"), reward("2", "1"), reward("3", "3")});
    return cards;
}

/// A fixture of the sane cards with the first card's members replaced by `members`.
Json firstCard(Json members) {
    Json cards = saneCards();
    cards[0].update(members);
    return storeFixture(cards);
}

/// The same with the first card's goods members replaced.
Json firstGoods(Json members) {
    Json cards = saneCards();
    cards[0]["data"][0].update(members);
    return storeFixture(cards);
}

struct Case {
    const char* name;
    Json fixture;
};

std::vector<Case> cases() {
    const std::string longText = repeated("长", 300) + repeated("W", 300);
    Json manyFlows = Json::array();
    for (int i = 0; i < 1000; ++i) manyFlows.push_back(reward(std::to_string(i), i % 3 ? "3" : "1"));
    Json manyGifts = Json::array();
    for (int i = 0; i < 1000; ++i) manyGifts.push_back({{"sItemId", std::to_string(i)}, {"iPacketNum", "1"}});
    Json manyCards = storeCards(500);
    Json everyMemberAbsent = Json::array({{{"act_style", "25"}}, {{"act_style", "27"}}, nullptr});
    return {
        {"the sane channel", storeFixture(saneCards())},
        {"absent cards among the cards", storeFixture(Json::array({nullptr, storeCard("1"), nullptr, storeCard("2", "27")}))},
        {"only absent cards", storeFixture(Json::array({nullptr, nullptr}))},
        {"cards with every member absent but the style", storeFixture(everyMemberAbsent)},
        {"an empty channel", storeFixture(Json::array())},
        {"an absent channel", storeFixture(nullptr)},
        {"no channel of the store", {{"switches", {{"fukubukuro_switch", "1"}}}, {"host", {{"dataMap", {{"1", Json::array()}}}}}}},
        {"an absent data map", {{"switches", {{"fukubukuro_switch", "1"}}}, {"host", {{"dataMap", nullptr}}}}},
        {"no switches", {{"host", {{"dataMap", {{"22034", saneCards()}}}}}}},
        {"absent goods", firstCard({{"data", nullptr}})},
        {"empty goods", firstCard({{"data", Json::array()}})},
        {"an absent goods record", firstCard({{"data", Json::array({nullptr})}})},
        {"goods with every member absent", firstCard({{"data", Json::array({Json::object()})}})},
        {"absent gifts", firstGoods({{"detail", nullptr}})},
        {"absent gift entries", firstGoods({{"detail", Json::array({nullptr, {{"sItemId", "1"}}, nullptr})}})},
        {"gifts with every member absent", firstGoods({{"detail", Json::array({Json::object(), Json::object()})}})},
        {"a thousand gifts", firstGoods({{"detail", manyGifts}})},
        {"absent rewards", firstCard({{"flow_list", nullptr}})},
        {"absent reward entries", firstCard({{"flow_list", Json::array({nullptr, reward("1", "1"), nullptr})}})},
        {"rewards with every member absent", firstCard({{"flow_list", Json::array({Json::object(), Json::object(), Json::object()})}})},
        {"rewards with empty and absent prizes",
            firstCard({{"flow_list", Json::array({reward("1", "1", {{"togoods", Json::array()}}),
                                         reward("2", "1", {{"togoods", Json::array({nullptr})}}),
                                         reward("3", "1", {{"togoods", nullptr}})})}})},
        {"a thousand rewards", firstCard({{"flow_list", manyFlows}})},
        {"odd claim states", firstCard({{"flow_list", Json::array({reward("1", "0"), reward("2", "4"), reward("3", " 1"),
                                                        reward("4", "")})}})},
        {"odd card types", storeFixture(Json::array({storeCard("1", "25", {{"titleicon", "x"}}),
                               storeCard("2", "25", {{"titleicon", "3.5"}}), storeCard("3", "25", {{"titleicon", "1e400"}}),
                               storeCard("4", "25", {{"titleicon", "-3"}}), storeCard("5", "25", {{"titleicon", nullptr}}),
                               storeCard("6", "25", {{"titleicon", "99999999999999999999"}})}))},
        {"odd counts", firstGoods({{"cur_buy_num", "abc"}, {"max_buy_num", ""}})},
        {"huge counts", firstGoods({{"cur_buy_num", "99999999999999999999999"}, {"max_buy_num", "1e400"}})},
        {"counts that are no numbers", firstGoods({{"cur_buy_num", "nan"}, {"max_buy_num", "inf"}})},
        {"odd prices", storeFixture(Json::array({storeCard("1", "25", {}, {{"sRealPrice", "abc"}}),
                           storeCard("2", "25", {}, {{"sRealPrice", "1e400"}}), storeCard("3", "25", {}, {{"sRealPrice", "-5"}}),
                           storeCard("4", "25", {}, {{"sRealPrice", ""}}), storeCard("5", "27", {}, {{"sRealPrice", longText}})}))},
        {"odd currencies", storeFixture(Json::array({storeCard("1", "25", {}, {{"currency_type", nullptr}}),
                               storeCard("2", "25", {}, {{"currency_type", "2"}}), storeCard("3", "27", {}, {{"currency_type", "1"}})}))},
        {"odd times", storeFixture(Json::array({storeCard("1", "25", {{"act_end_time", "x"}}, {{"cur_buy_num", "1"}}),
                          storeCard("2", "25", {{"act_end_time", 1e300}}, {{"cur_buy_num", "1"}}),
                          storeCard("3", "25", {{"act_end_time", -1e300}}, {{"cur_buy_num", "1"}}),
                          storeCard("4", "25", {}, {{"dtEndTime", "1e400"}}), storeCard("5", "25", {}, {{"dtEndTime", ""}}),
                          storeCard("6", "25", {}, {{"dtEndTime", -62135596800.0 * 2}})}))},
        {"odd ids", storeFixture(Json::array({storeCard("1", "25", {{"info_id", nullptr}, {"act_id", nullptr}}),
                        storeCard("2", "25", {{"info_id", ""}}), storeCard("3", "27", {}, {{"extend", Json::array({nullptr})}}),
                        storeCard("4", "27", {}, {{"extend", Json::array({Json::object()})}}),
                        storeCard("5", "25", {}, {{"iGoodsId", "x"}})}))},
        {"duplicate info ids", storeFixture(Json::array({storeCard("1", "25", {{"info_id", "same"}}),
                                   storeCard("2", "25", {{"info_id", "same"}})}))},
        {"long texts", firstCard({{"flow_list", Json::array({reward("1", "1", {{"flowname", longText}})})},
                           {"pic_url", longText}})},
        {"picture addresses that fail", firstCard({{"pic_url", "https://img.test/missing.png"}})},
        {"five hundred cards", storeFixture(manyCards)},
        {"an odd online state",
            storeFixture(saneCards(), {{"onlineMsgInfo", {{"act_info", Json::array({nullptr, Json::object(),
                                                                             {{"act_id", "1"}, {"flow_list", {nullptr}}},
                                                                             {{"act_id", "1"}, {"flow_list", nullptr}}})}}}})},
        {"an absent online state", storeFixture(saneCards(), {{"onlineMsgInfo", nullptr}})},
        {"online records without a list", storeFixture(saneCards(), {{"onlineMsgInfo", {{"act_info", nullptr}}}})},
        {"missing picture files", [] {
             Json f = storeFixture(saneCards());
             f["resources"] = {{"missingFiles", allImageNames()}};
             return f;
         }()},
        {"missing drawables and files", [] {
             Json f = storeFixture(saneCards());
             f["resources"] = {{"missingFiles", allImageNames()}, {"missingDrawables", allImageNames()}};
             return f;
         }()},
        {"picture files that are no pictures", [] {
             Json f = storeFixture(saneCards());
             f["resources"] = {{"corruptFiles", allImageNames()}};
             return f;
         }()},
    };
}

class CardStoreHostileDataTest : public GuardedPlay<StoreHarness> {
protected:
    static bool isShown(const tk::ViewPtr& view) { return view && view->isShown(); }

    void tapEveryClaimButton() {
        for (const auto& [position, views] : store().rewardColumns().columns()) {
            const auto& column = views.column;
            for (int id : {VopelBankCardItemButtonID, VopelBankItemCardButtonID}) {
                tk::View* button = column->findViewById(id);
                if (button && button->isShown()) tapView(*button);
            }
        }
    }
    void tapEveryTab() {
        const auto& list = views().tabList;
        if (!list || !list->adapter()) return;
        const int count = list->adapter()->count();
        for (int position = 0; position < count && position < 12; ++position) {
            const int child = position - list->firstVisiblePosition();
            if (child >= list->childCount()) {
                if (isShown(views().nextArrow)) tapView(*views().nextArrow);
                continue;
            }
            if (child >= 0) tapView(*list->childAt(child));
            tapEveryClaimButton();
        }
        if (isShown(views().previousArrow)) tapView(*views().previousArrow);
    }
    void playTheStore() {
        entry("switchModule", {ctx(), dir()});
        entry("showDialogByFlag", {"5", ctx(), dir()});
        entry("dataBindToView");
        if (views().root && views().root->parent()) {
            tapEveryTab();
            if (isShown(views().buyButton)) tapView(*views().buyButton);
            if (isShown(views().rulesStrip)) tapView(*views().rulesStrip);
            entry("dataBindToView");
            looper().advance(1000);
            settleGuarded();
            if (isShown(views().closeButton)) tapView(*views().closeButton);
        }
        entry("closeAllDialog");
        entry("onDestory");
        entry("showDialogByFlag", {"5", ctx(), dir()});
        entry("closeAllDialog");
        entry("onDestory");
        entry("onDestory");
    }
};

TEST_F(CardStoreHostileDataTest, odd_host_data_never_breaks_the_store_and_every_view_is_released) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        outsideErrors_.clear();
        runaway_ = false;
        const long before = tk::View::liveCount();
        load(c.fixture);
        playTheStore();
        EXPECT_FALSE(runaway_) << "work kept falling due without the clock moving on";
        EXPECT_EQ(outsideErrors_, std::vector<std::string>{});
        EXPECT_EQ(errorLines(), "");
        module_->closeAllDialog();
        module_.reset();
        touch_.reset();
        host_.reset();
        EXPECT_EQ(tk::View::liveCount(), before);
    }
}

}  // namespace
}  // namespace opsui::test
