#pragma once
// A loaded module on the simulated host, for the wealth-card store's tests: cards made from a few
// members, the store's parts, taps routed like a finger's, and the host calls since a mark. The
// device is the 1136 x 640 design screen at density 2, so design pixels are device pixels.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ActivitiesHarness.h"
#include "module/card_store/CardStorePanel.h"

namespace opsui::test {

/// Noon UTC of 2026-02-01: the same calendar day in every time zone from UTC-11 to UTC+11.
inline constexpr long long FEB_1_NOON = 1769947200;
/// Noon UTC of 2026-03-15.
inline constexpr long long MAR_15_NOON = 1773576000;

/// A daily reward in claim state `state` with one prize.
inline Json reward(const std::string& id, const std::string& state, Json extra = Json::object()) {
    Json f = {{"flow_id", id}, {"show_type", state}, {"flowname", "第" + id + "天"},
        {"togoods", Json::array({{{"goodname", "钻石"}, {"goodcount", "10" + id}, {"good_pic_url", ""}}})}};
    if (extra.is_object()) f.update(extra);
    return f;
}

/// `count` daily rewards, all not yet claimable.
inline Json rewards(int count, const std::string& state = "3") {
    Json list = Json::array();
    for (int i = 1; i <= count; ++i) list.push_back(reward(std::to_string(i), state));
    return list;
}

/// A store card of `style` sold for `price` in `currency`, and whatever else `extra` and
/// `goodsExtra` give.
inline Json storeCard(const std::string& id, const std::string& style = "25", Json extra = Json::object(),
    Json goodsExtra = Json::object()) {
    const bool colour = style == "27";
    Json goods = {{"iGoodsId", "70" + id}, {"sGoodsName", "卡" + id}, {"iActionId", "90" + id},
        {"sRealPrice", colour ? "18" : "60"}, {"currency_type", colour ? "4" : "1"}, {"cur_buy_num", "0"},
        {"max_buy_num", "1"}, {"dtEndTime", FEB_1_NOON}, {"extend", Json::array({{{"value", "80" + id}}})},
        {"detail", Json::array({{{"sItemId", "1"}, {"iPacketNum", "5"}, {"sGoodsPic", ""}},
                       {{"sItemId", "2"}, {"iPacketNum", "7"}, {"sGoodsPic", ""}}})}};
    if (goodsExtra.is_object()) goods.update(goodsExtra);
    Json c = {{"act_id", id}, {"act_style", style}, {"info_id", "50" + id}, {"act_title", "理财卡" + id},
        {"act_end_time", MAR_15_NOON}, {"titleicon", "8"}, {"user_finish_time", "0"}, {"currentTime", NOW},
        {"flow_list", rewards(3)}, {"data", Json::array({goods})}};
    if (extra.is_object()) c.update(extra);
    return c;
}

/// `count` cards "1" to "count", alternately diamond and colour-diamond cards.
inline Json storeCards(int count) {
    Json list = Json::array();
    for (int i = 1; i <= count; ++i) list.push_back(storeCard(std::to_string(i), i % 2 ? "25" : "27"));
    return list;
}

/// A fixture with the store switch on and `cards` in the store's channel.
inline Json storeFixture(Json cards, Json host = Json::object()) {
    Json h = {{"initMode", {{"buyType", "1"}}}, {"dataMap", {{"22034", std::move(cards)}}}};
    h.update(host);
    return {{"switches", {{"fukubukuro_switch", "1"}}}, {"host", h}};
}

class CardStoreHarness : public ActivitiesHarness {
protected:
    /// The host's start-up call and the opening with flag "5", each settled.
    void openStore() {
        call("switchModule", {ctx(), dir()});
        call("showDialogByFlag", {"5", ctx(), dir()});
    }
    CardStorePanel& store() const {
        auto* store = dynamic_cast<CardStorePanel*>(module_->screens().bankCard.get());
        if (!store) throw std::logic_error("the module routes to no card store");
        return *store;
    }
    const CardStorePanelViews& views() const { return store().views(); }
    StoreState& state() const { return module_->store(); }
    /// The tab item on screen at `position`.
    tk::View& tabAt(int position) const {
        const auto& list = views().tabList;
        const int child = position - list->firstVisiblePosition();
        if (!list || child < 0 || child >= list->childCount()) {
            throw std::logic_error("tab " + std::to_string(position) + " is not on screen");
        }
        return *list->childAt(child);
    }
    void tapTab(int position) { tap(tabAt(position)); }
    /// The texts written to the game through actJumpTwo since the mark.
    std::vector<std::string> gameTextsSince() const {
        std::vector<std::string> out;
        for (const Json& args : callsSince("TivoranCallBack.actJumpTwo")) out.push_back(args[0].get<std::string>());
        return out;
    }
    static bool shown(const tk::ViewPtr& view) { return view && view->isShown(); }
    static std::string textOf(const tk::ViewPtr& view) {
        auto* text = dynamic_cast<tk::TextView*>(view.get());
        return text ? text->text() : std::string("<no text view>");
    }
};

}  // namespace opsui::test
