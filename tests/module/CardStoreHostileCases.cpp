/*
 * Builds the table of odd host fixtures that the hostile-data test loads and plays one after
 * another, each row pairing a name for the failure trace with a whole Json fixture. Many rows go
 * through firstCard or firstGoods, which overwrite members of the first card or of its goods, so
 * the other six cards stay ordinary beside the odd one. Other rows build the channel from scratch
 * or spoil what surrounds it: the switch, the data map, the online state or the picture files. The
 * helpers return Json by value and share no state, so a row can be added or moved without changing
 * another.
 */
#include "CardStoreHostileCases.h"

#include "render/DefaultImageSet.h"

namespace opsui::test::hostile_store {

// Counts pieces, not bytes: a piece such as 长 takes several bytes in UTF-8, so the result can be
// longer than `times`. Zero or a negative count gives an empty string.
std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Reads the names from the default image set itself, so a picture added there is covered by the
// rows with missing and corrupt files without a change here.
Json allImageNames() {
    Json names = Json::array();
    for (const auto& spec : render::defaultImageSet()) names.push_back(spec.name);
    return names;
}

/// The sane channel every case starts from: seven cards on two pages, with rewards to claim.
Json saneCards() {
    // Seven is more than the five tabs of one page, so the next arrow appears and the play reaches
    // the paging code as well.
    Json cards = storeCards(7);
    // One reward in each of the states claimed ("2"), claimable ("1") and waiting ("3"). storeCard
    // gives its rewards state "3", so without this line no card of the channel would have a reward
    // to claim.
    cards[0]["flow_list"] = Json::array({reward("1", "2"), reward("2", "1"), reward("3", "3")});
    return cards;
}

/// A fixture of the sane cards with the first card's members replaced by `members`.
Json firstCard(Json members) {
    // update replaces whole members and does not merge into them: {"flow_list", nullptr} leaves a
    // null flow_list and none of the three rewards, while members that are not named keep their
    // values.
    Json cards = saneCards();
    cards[0].update(members);
    return storeFixture(cards);
}

/// The same with the first card's goods members replaced.
Json firstGoods(Json members) {
    // Relies on storeCard giving a card exactly one goods record at data[0]. Cases that change the
    // record list itself, such as an empty or null "data", have to go through firstCard.
    Json cards = saneCards();
    cards[0]["data"][0].update(members);
    return storeFixture(cards);
}


// The names are string literals, so the pointers in Case stay valid after the vector is returned.
std::vector<Case> cases() {
    // Six hundred characters without a space, half of them Chinese and half the wide letter W. The
    // rows below use it as a reward name, a picture address and a price.
    const std::string longText = repeated("长", 300) + repeated("W", 300);
    Json manyFlows = Json::array();
    // Every third reward is claimable, starting with i = 0, which makes 334 claimable and 666
    // waiting ones.
    for (int i = 0; i < 1000; ++i) manyFlows.push_back(reward(std::to_string(i), i % 3 ? "3" : "1"));
    Json manyGifts = Json::array();
    // These gifts carry no sGoodsPic member at all, unlike storeCard's own gifts, where it is
    // present but empty.
    for (int i = 0; i < 1000; ++i) manyGifts.push_back({{"sItemId", std::to_string(i)}, {"iPacketNum", "1"}});
    Json manyCards = storeCards(500);
    // A card of each style with nothing but that style, then a null entry, so both the diamond and
    // the colour-diamond paths meet missing members.
    Json everyMemberAbsent = Json::array({{{"act_style", "25"}}, {{"act_style", "27"}}, nullptr});
    // Rows without the switch or without the store's channel spell out the whole fixture, because
    // storeFixture sets both. A bare {} passed to storeCard as `extra` is a null Json, which is
    // skipped there, so such a card differs in its goods only.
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
             // Built in a lambda that is called on the spot, because "resources" sits beside
             // "host" at the top of the fixture, where the host argument of storeFixture cannot
             // put it.
             Json f = storeFixture(saneCards());
             f["resources"] = {{"missingFiles", allImageNames()}};
             return f;
         }()},
        {"missing drawables and files", [] {
             Json f = storeFixture(saneCards());
             // With both lists filled, a picture can be found neither as a file nor as a drawable,
             // so falling back from one to the other does not help either.
             f["resources"] = {{"missingFiles", allImageNames()}, {"missingDrawables", allImageNames()}};
             return f;
         }()},
        {"picture files that are no pictures", [] {
             Json f = storeFixture(saneCards());
             // Here the files are found but do not hold pictures, so the failure comes at a later
             // step than with a missing file.
             f["resources"] = {{"corruptFiles", allImageNames()}};
             return f;
         }()},
    };
}

}  // namespace opsui::test::hostile_store
