// Reading the store's cards from the host: the styles it sells, copies that leave the host's
// records alone, the gift filter, the reward columns, the selection kept across refreshes, and
// the red-point and icon texts the game is told.

#include <gtest/gtest.h>

#include "StoreHarness.h"
#include "module/card_store/CardReader.h"
#include "sim/RecordJson.h"

namespace opsui::test {
namespace {

// The exact texts sent to the game. They are compared as ordered lists: the red point goes out
// first and the icon state second, once for each reading that finds cards.
const std::string RED_POINT_ON = R"({"type":"financial_redpoint","content":"1"})";
const std::string RED_POINT_OFF = R"({"type":"financial_redpoint","content":"0"})";
const std::string ICON_OPEN = R"({"type":"financial_iconstate","content":"open"})";

class CardStoreDataTest : public StoreHarness {
protected:
    // Lists the ids of the cards the store has read, in store order. A card without an id shows as
    // "nil", and a store that has read nothing gives an empty list.
    std::vector<std::string> cardIds() const {
        std::vector<std::string> out;
        if (state().bankingCardData) {
            for (const auto& card : *state().bankingCardData) out.push_back(card->act_id.value_or("nil"));
        }
        return out;
    }
    // Replaces the host's list under "22034" without telling the store. The tests call
    // dataBindToView afterwards when the store is meant to take up the new list.
    void replaceCards(Json cards) {
        host_->applyFixture(sim::parseFixture({{"host", {{"dataMap", {{"22034", std::move(cards)}}}}}}, "patch.json"));
    }
    // Looks into the list the host holds at the time of the call, so a test that needs the old
    // records must copy the pointers before replaceCards.
    const host::ResponseActInfoModelPtr& hostCard(std::size_t i) const {
        return (*host_->dataController().dataMap()->at("22034"))[i];
    }
};

TEST_F(CardStoreDataTest, only_diamond_and_colour_diamond_cards_are_read_in_order_and_only_they_count_for_the_red_point) {
    struct Case {
        const char* name;
        Json channel;
        std::vector<std::string> ids;
        std::vector<std::string> texts;
    };
    // Styles "25" and "27" are kept and compared as exact text, so " 25" and "25.0" match neither.
    // In the first case card a has its flag up, but its style "14" drops it, and the red point
    // stays off; the null entry is dropped as well.
    const Case cases[] = {
        {"styles 14, 25 and 27: the two cards, and the lucky bag's waiting reward is not the store's",
            Json::array({storeCard("a", "14", {{"user_finish_time", "1"}}), storeCard("b", "25"), nullptr,
                storeCard("c", "4"), storeCard("d", "27")}),
            {"b", "d"}, {RED_POINT_OFF, ICON_OPEN}},
        {"a claimable reward of a kept card lights the red point",
            Json::array({storeCard("b", "25"), storeCard("d", "27", {{"flow_list", {reward("1", "2"), reward("2", "1")}}})}),
            {"b", "d"}, {RED_POINT_ON, ICON_OPEN}},
        {"the card's own flag lights it too", Json::array({storeCard("b", "25", {{"user_finish_time", "1"}})}), {"b"},
            {RED_POINT_ON, ICON_OPEN}},
        {"a style given as a number-like text with blanks is no style the store sells",
            Json::array({storeCard("b", " 25"), storeCard("c", "25.0")}), {}, {}},
        {"no cards of the store's styles: nothing is sent and the store stays closed",
            Json::array({storeCard("a", "14"), storeCard("b", "4")}), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(storeFixture(c.channel));
        // Marked after loading, so the texts compared are those of this opening.
        mark();
        openStore();
        EXPECT_EQ(cardIds(), c.ids);
        EXPECT_EQ(gameTextsSince(), c.texts);
        // The store comes on screen exactly when at least one card was kept.
        EXPECT_EQ(store().isAttached(), !c.ids.empty());
    }
}

TEST_F(CardStoreDataTest, the_gifts_shown_leave_out_points_and_account_items) {
    struct Gift {
        host::Text itemId;
        bool kept;
    };
    // Ids that begin with "JF" are left out, as are the exact id "ams" and empty or absent ids.
    // Case and position matter: "jf01", "AJF" and "ams2" stay.
    const Gift gifts[] = {{"JF01", false}, {"ams", false}, {"", false}, {std::nullopt, false}, {"JF", false},
        {"AJF", true}, {"jf01", true}, {"ams2", true}, {"10001", true}};
    std::vector<host::GPMGoodsDetailPtr> list;
    for (const Gift& g : gifts) {
        auto detail = std::make_shared<host::GPMGoodsDetail>();
        detail->sItemId = g.itemId;
        list.push_back(detail);
    }
    // A null entry must be skipped without being read.
    list.push_back(nullptr);
    const host::HostList<host::GPMGoodsDetail> shown = CardReader::shownGifts(list);
    ASSERT_TRUE(shown);
    std::vector<std::string> kept;
    for (const auto& gift : *shown) kept.push_back(*gift->sItemId);
    EXPECT_EQ(kept, (std::vector<std::string>{"AJF", "jf01", "ams2", "10001"}));
    // An absent list stays absent and does not turn into an empty one.
    EXPECT_FALSE(CardReader::shownGifts(std::nullopt));
}

TEST_F(CardStoreDataTest, the_cards_are_copies_and_the_hosts_records_stay_as_they_were) {
    // Two of the three gifts are of kinds the filter removes, so a filter working on the host's
    // own record would show up as a shorter list there.
    Json card = storeCard("1", "25", {{"flow_list", {reward("1", "3"), reward("2", "1"), reward("3", "3")}}},
        {{"detail", Json::array({{{"sItemId", "JF01"}}, {{"sItemId", "1"}}, {{"sItemId", "ams"}}})}});
    load(storeFixture(Json::array({card})));
    openStore();
    const host::ResponseActInfoModelPtr& original = hostCard(0);
    const host::ResponseActInfoModelPtr& copy = state().bankingCardData->front();
    EXPECT_NE(original.get(), copy.get());
    EXPECT_EQ(original->flow_list->size(), 3u);
    EXPECT_EQ(original->data->front()->detail->size(), 3u);
    EXPECT_EQ(original->user_finish_time, "0");
    EXPECT_EQ(copy->data->front()->detail->size(), 1u);
    ASSERT_EQ(state().bankingCardData->size(), 1u);
    // Three rewards at two to a column make two columns, 2 and 1.
    EXPECT_EQ(state().bankingCardData->groupsAt(0).size(), 2u);
}

TEST_F(CardStoreDataTest, the_cards_read_stay_as_read_when_the_host_replaces_its_list_or_changes_a_record_after) {
    // The default cards have flag "0" and two reward columns. The changes below cover a raised
    // flag, a flag of "5" without a claimable reward, and a flag of "5" with one.
    Json cards = storeCards(12);
    cards[10]["user_finish_time"] = "1";
    cards[11]["flow_list"] = {reward("1", "1")};
    cards[11]["user_finish_time"] = "5";
    cards[9]["user_finish_time"] = "5";
    load(storeFixture(cards));
    openStore();
    // After the reading, the host changes records of the first page and beyond, then replaces the list.
    std::vector<host::ResponseActInfoModelPtr> read;
    // Pointers to the host's records are collected before the list is replaced, so that the very
    // records the store read can be changed.
    for (std::size_t i = 0; i < 12; ++i) read.push_back(hostCard(i));
    for (const host::ResponseActInfoModelPtr& record : read) record->user_finish_time = "0";
    // A weak pointer watches the last record without keeping it alive. Once the test's own
    // pointers are cleared and the host has a new list, the store must be the one still holding
    // it.
    std::weak_ptr<host::ResponseActInfoModel> last = read.back();
    read.clear();
    replaceCards(storeCards(2));
    ASSERT_FALSE(last.expired()) << "the store holds the list it read";

    const StoreCardList& shown = *state().bankingCardData;
    ASSERT_EQ(shown.size(), 12u);
    struct Case {
        std::size_t position;
        const char* id;
        host::Text finish;
    };
    // The values are those at reading time, although every host record was set to "0" since. Card
    // 10 keeps its "5", while card 12 turns from "5" to "1" because one of its rewards is
    // claimable.
    const Case expected[] = {{0, "1", "0"}, {9, "10", "5"}, {10, "11", "1"}, {11, "12", "1"}};
    for (const Case& c : expected) {
        SCOPED_TRACE(c.id);
        const host::ResponseActInfoModelPtr card = shown[c.position];
        ASSERT_TRUE(card);
        EXPECT_EQ(card->act_id, host::Text(c.id));
        EXPECT_EQ(card->user_finish_time, c.finish);
        // Indexing twice must give the same object, or a change made to a card through one access
        // would be lost to the next.
        EXPECT_EQ(shown[c.position], card) << "one copy a card";
        EXPECT_EQ(shown.groupsAt(c.position).size(), c.position == 11 ? 1u : 2u);
    }
    // One past the end gives a null card and no groups instead of an error.
    EXPECT_FALSE(shown[12]);
    EXPECT_TRUE(shown.groupsAt(12).empty());
}

TEST_F(CardStoreDataTest, a_card_read_after_the_store_cleared_its_records_flag_keeps_the_flag_it_was_read_with) {
    // The host's online records are the list's own. Cards 1 and 7 share an activity, both flagged
    // and none of their rewards claimable: the first display clears the flag of both records,
    // while card 7, off the first page, is not yet read.
    Json cards = storeCards(7);
    cards[0]["user_finish_time"] = "1";
    // Card 7 takes the activity id of card 1, so clearing the flag for activity "1" touches both
    // records.
    cards[6]["act_id"] = "1";
    cards[6]["user_finish_time"] = "1";
    load(storeFixture(cards));
    auto online = std::make_shared<host::OnlineMsgInfoModel>();
    // The online data shares the list itself and not a copy, which makes a flag cleared there
    // visible in the store's source records.
    online->act_info = host_->dataController().dataMap()->at("22034");
    sim::HostPatch patch;
    patch.onlineMsgInfo = online;
    host_->dataController().apply(patch);

    openStore();
    ASSERT_EQ(hostCard(6)->user_finish_time, "0") << "the first display cleared the shared activity's flag";
    const StoreCardList& shown = *state().bankingCardData;
    ASSERT_EQ(shown.size(), 7u);
    // The host's record already says "0", so the "1" here can only come from what was kept at the
    // time of reading.
    EXPECT_EQ(shown[6]->user_finish_time, "1");
    // Card 6 never had its flag up, which shows that the kept "1" belongs to card 7 and not to all
    // cards read late.
    EXPECT_EQ(shown[5]->user_finish_time, "0");
}

TEST_F(CardStoreDataTest, a_list_read_before_is_read_afresh_only_after_the_store_cleared_a_red_point_in_it) {
    // The first card's own flag is up and none of its rewards is claimable: selecting it clears
    // the flag in the host's online records. Whether those are the very records of the store's
    // list decides what the next opening of the same list tells the game.
    struct Case {
        const char* name;
        bool onlineIsTheList;
        const char* hostFlagAfter;
        std::string redPointAtReopening;
    };
    const Case cases[] = {
        {"online records of their own: the list's records keep their flag", false, "1", RED_POINT_ON},
        {"the online records are the list's: the flag the store cleared is read", true, "0", RED_POINT_OFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json cards = Json::array({storeCard("1", "25", {{"user_finish_time", "1"}}), storeCard("2", "27")});
        load(storeFixture(cards));
        // Kept so that the test can later prove the reopening met the same list and not a new one
        // with equal contents.
        const host::HostList<host::ResponseActInfoModel> list = host_->dataController().dataMap()->at("22034");
        auto online = std::make_shared<host::OnlineMsgInfoModel>();
        if (c.onlineIsTheList) {
            online->act_info = list;
        } else {
            // Builds separate records from the same data: clearing a flag in them leaves the
            // list's records at "1".
            online->act_info = sim::recordListFromJson<host::ResponseActInfoModel>(cards, "online");
        }
        sim::HostPatch patch;
        patch.onlineMsgInfo = online;
        host_->dataController().apply(patch);

        mark();
        openStore();
        // The red point is on in both cases, since the text is worked out from the cards before
        // the first display clears the flag.
        EXPECT_EQ(gameTextsSince(), (std::vector<std::string>{RED_POINT_ON, ICON_OPEN}));
        EXPECT_EQ((*online->act_info)[0]->user_finish_time, "0") << "the first display selected the card";

        // Closing and opening again makes the store go back to the host for its cards; the mark
        // leaves the first opening's texts out of the comparison.
        call("closeAllDialog");
        mark();
        call("showDialogByFlag", {"5", ctx(), dir()});
        ASSERT_TRUE(host_->dataController().dataMap()->at("22034").sameAs(list)) << "the same list is read again";
        EXPECT_EQ((*list)[0]->user_finish_time, host::Text(c.hostFlagAfter));
        EXPECT_EQ(gameTextsSince(), (std::vector<std::string>{c.redPointAtReopening, ICON_OPEN}));
    }
}

TEST_F(CardStoreDataTest, refreshes_of_one_list_keep_the_selection_on_the_last_card_of_its_info_id) {
    // Cards "2" and "2" share the info id 502: a refresh selects the later one, and so does every
    // refresh after it on the same list.
    load(storeFixture(Json::array({storeCard("1"), storeCard("2"), storeCard("3", "14"), storeCard("3"),
        storeCard("2", "27")})));
    openStore();
    // The style "14" card is dropped, so the store holds ids 1, 2, 3, 2 at positions 0 to 3. Tab 1
    // is the first card with info id 502, and the refresh moves the selection to the second one,
    // at position 3.
    tapTab(1);
    EXPECT_EQ(state().clickTable.info_id, "502");
    // The second pass starts from position 3 and must stay there, so repeating a refresh changes
    // nothing more.
    for (int refresh = 0; refresh < 2; ++refresh) {
        SCOPED_TRACE(refresh);
        call("dataBindToView");
        EXPECT_EQ(state().clickTable.position, 3);
        EXPECT_EQ(state().clickTable.info_id, "502");
        EXPECT_EQ(state().selectPosition, 3);
        ASSERT_TRUE(state().wholeActInfo);
        // Both cards have the same id and info id; the style "27" tells that the later one was
        // taken.
        EXPECT_EQ(state().wholeActInfo->act_style, "27");
    }
    // Position 2 counts the kept cards. In the host's list the same card stands at index 3.
    tapTab(2);
    call("dataBindToView");
    EXPECT_EQ(state().clickTable.position, 2) << "the card of style 14 is not one of the store's positions";
    EXPECT_EQ(state().clickTable.info_id, "503");
}

TEST_F(CardStoreDataTest, daily_rewards_go_two_to_a_column_and_the_rules_strip_counts_the_days) {
    struct Case {
        int flows;
        std::vector<std::size_t> columns;
        const char* rules;
    };
    // Five rewards give columns of 2, 2 and 1, and the rules text names 5 days. Without rewards
    // there are no columns and the strip is hidden.
    const Case cases[] = {
        {1, {1}, " 1天内可以领取以下奖励(直接发放到邮箱)"},
        {4, {2, 2}, " 4天内可以领取以下奖励(直接发放到邮箱)"},
        {5, {2, 2, 1}, " 5天内可以领取以下奖励(直接发放到邮箱)"},
        {0, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flows);
        load(storeFixture(Json::array({storeCard("1", "25", {{"flow_list", rewards(c.flows)}})})));
        openStore();
        std::vector<std::size_t> columns;
        for (const RewardGroup& group : state().bankingCardData->groupsAt(0)) columns.push_back(group->size());
        EXPECT_EQ(columns, c.columns);
        // The grid adapter counts columns and not rewards: 3 for five rewards.
        EXPECT_EQ(views().gridAdapter->count(), static_cast<int>(c.columns.size()));
        EXPECT_EQ(shown(views().rulesStrip), c.flows > 0);
        // A hidden strip has its text left unchecked.
        if (c.flows > 0) {
            EXPECT_EQ(textOf(views().rulesStrip), c.rules);
        }
    }
}

TEST_F(CardStoreDataTest, a_refresh_keeps_the_selected_card_where_it_moved_and_falls_back_to_the_first) {
    load(storeFixture(Json::array({storeCard("1"), storeCard("2"), storeCard("3")})));
    openStore();
    tapTab(2);
    EXPECT_EQ(state().clickTable.info_id, "503");

    // Card 3 moves from position 2 to 0. As 0 is also where the fallback lands, it is the info id
    // 503 that shows the selection followed its card.
    replaceCards(Json::array({storeCard("3"), storeCard("1"), storeCard("2")}));
    call("dataBindToView");
    EXPECT_EQ(state().clickTable.position, 0);
    EXPECT_EQ(state().clickTable.info_id, "503");
    EXPECT_EQ(state().selectPosition, 0);
    EXPECT_EQ(state().wholeActInfo->act_id, "3");
    EXPECT_EQ(views().tabAdapter->selectPosition(), 0);

    // Card 3 is gone now, so the selection falls back to position 0, which holds card 1 with info
    // id 501.
    replaceCards(Json::array({storeCard("1"), storeCard("2")}));
    call("dataBindToView");
    EXPECT_EQ(state().clickTable.position, 0);
    EXPECT_EQ(state().clickTable.info_id, "501");
    EXPECT_EQ(state().wholeActInfo->act_id, "1");
}

TEST_F(CardStoreDataTest, a_refresh_without_cards_keeps_the_store_as_it_shows) {
    load(storeFixture(Json::array({storeCard("1"), storeCard("2")})));
    openStore();
    tapTab(1);
    // An empty list, unlike one that merely lacks the selected card, must not reach the views:
    // cards, tabs and selection stay as they were.
    replaceCards(Json::array());
    mark();
    call("dataBindToView");
    EXPECT_EQ(cardIds(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(views().tabAdapter->count(), 2);
    EXPECT_EQ(state().wholeActInfo->act_id, "2");
    EXPECT_EQ(gameTextsSince(), std::vector<std::string>{});
    const std::vector<std::string> log = logSince();
    EXPECT_NE(std::find(log.begin(), log.end(), "setBankCardViewData function split is failed，failedMsg is：[]"), log.end());
    // The binding ends with its usual success line even when the reading found no cards, so the
    // failure shows in the line searched for above.
    EXPECT_EQ(log.back(), "dataBindToBankCard is success");
}

TEST_F(CardStoreDataTest, with_the_store_switch_off_nothing_is_read_or_told) {
    load(storeFixture(Json::array({storeCard("1", "25", {{"user_finish_time", "1"}})})));
    // Switched off after loading and before the reader runs. The card has its flag up, so a reader
    // that ignored the switch would return it and send a red point.
    module_->switches().fukubukuro_switch = "0";
    mark();
    // Calls the reader directly, which keeps the opening of the store out of the result.
    const StoreCards cards = CardReader(module_->screenContext()).getBankDataFromHost();
    EXPECT_TRUE(cards.empty());
    EXPECT_EQ(gameTextsSince(), std::vector<std::string>{});
    // The position -1 means no card is selected, so the refused reading has not chosen one either.
    EXPECT_EQ(state().clickTable.position, -1);
}

TEST_F(CardStoreDataTest, the_icon_is_opened_at_each_binding_even_before_the_store_is_built) {
    load(storeFixture(Json::array({storeCard("1")})));
    module_->switches().fukubukuro_switch = "1";
    mark();
    // Binds without opening the store first. Reading the cards and telling the game come before
    // the views are needed, so both texts go out while the root is still null.
    call("dataBindToView");
    EXPECT_EQ(gameTextsSince(), (std::vector<std::string>{RED_POINT_OFF, ICON_OPEN}));
    EXPECT_FALSE(views().root);
    const std::vector<std::string> log = logSince();
    // Filling the views is the step that stops here, and it logs a message that names the missing
    // layout among its possible causes.
    EXPECT_NE(std::find(log.begin(), log.end(),
                  "setBankCardViewData gets data is failed,gets datas time bankingCardData==nil or "
                  "bankingCardData.size<=0 or bankCardLayout==nil"),
        log.end());
}

}  // namespace
}  // namespace opsui::test
