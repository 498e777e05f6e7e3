#pragma once
// The wealth-card store opened on the simulated host, for the tests of its actions and of the
// answers to them: a diamond card (style 25) and a colour-diamond card (style 27), each with
// daily rewards, and helpers to change their goods, open the store and find its views.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "PromptsHarness.h"
#include "module/card_store/CardStorePanel.h"
#include "module/ids/ViewIds.h"
#include "toolkit/ViewGroup.h"

namespace opsui::test {

/// A daily reward of `show_type`, with one prize of that count.
inline Json dailyReward(const std::string& flowId, const std::string& showType, Json togoods = nullptr) {
    if (togoods.is_null()) togoods = Json::array({{{"goodname", "钻石"}, {"goodcount", "100"}}});
    return {{"flow_id", flowId}, {"show_type", showType}, {"flowname", "第" + flowId + "天"}, {"togoods", togoods}};
}

/// A store card of `style` whose goods record is `goods` over a few defaults.
inline Json storeCard(const std::string& id, const std::string& style, const std::string& titleicon, Json goods,
    Json flows) {
    Json g = {{"iGoodsId", "78" + id}, {"sGoodsName", "理财卡" + id}, {"iActionId", "89" + id}, {"sRealPrice", "300"},
        {"currency_type", style == "25" ? "1" : "4"}, {"cur_buy_num", "0"}, {"max_buy_num", "1"},
        {"limittype", "0"},
        {"detail", Json::array({{{"sItemId", "AJF1"}, {"iPacketNum", "5"}}, {{"sItemId", "AJF2"}, {"iPacketNum", "2"}}})},
        {"extend", Json::array({{{"value", "1300" + id}}})}, {"dtEndTime", NOW + 30 * 86400}};
    if (!goods.is_null()) g.update(goods);
    return activity(id, style,
        {{"titleicon", titleicon}, {"actTime", "2025.12.25-2026.02.01"}, {"data", Json::array({g})},
            {"flow_list", std::move(flows)}, {"act_content", "<p>规则" + id + "</p>"}});
}

class StoreHarness : public PromptsHarness {
protected:
    /// The store's fixture: the diamond card first, the colour-diamond card second.
    static Json storeFixture(Json diamondGoods = Json::object(), Json colourGoods = Json::object(),
        Json extraHost = Json::object()) {
        Json cards = Json::array({
            storeCard("1", "25", "5", std::move(diamondGoods),
                Json::array({dailyReward("11", "2"), dailyReward("12", "1"), dailyReward("13", "3")})),
            storeCard("2", "27", "7", std::move(colourGoods), Json::array({dailyReward("21", "1")})),
        });
        Json host = {{"dataMap", {{"22034", std::move(cards)}}}};
        if (!extraHost.is_null()) host.update(extraHost);
        return {{"switches", {{"fukubukuro_switch", "1"}}}, {"host", host}};
    }
    void openStore(Json fixture = storeFixture()) {
        load(fixture);
        call("switchModule", {ctx(), dir()});
        call("showDialogByFlag", {"5", ctx(), dir()});
        if (!store().isAttached()) throw std::logic_error("the store did not open");
    }
    CardStorePanel& store() const { return screen<CardStorePanel>(module_->screens().bankCard); }
    StoreState& state() const { return module_->store(); }
    /// Selects tab `position` as a tap on it would.
    void selectCard(int position) {
        store().onTabClick(position);
        settle();
    }
    void tapBuy() { tap(*store().views().buyButton); }
    void tapRules() { tap(*store().views().rulesStrip); }
    /// The claim button of reward `index` of the selected card (two to a column).
    tk::View& claimButton(int index) {
        const auto& columns = store().rewardColumns().columns();
        auto it = columns.find(index / 2);
        if (it == columns.end()) throw std::logic_error("no column for that reward");
        tk::View* button = find(*it->second.column, index % 2 == 0 ? VopelBankCardItemButtonID : VopelBankItemCardButtonID);
        if (!button) throw std::logic_error("no claim button there");
        return *button;
    }
    static tk::View* find(tk::View& view, int id) {
        if (view.id() == id) return &view;
        auto* group = dynamic_cast<tk::ViewGroup*>(&view);
        if (!group) return nullptr;
        for (int i = 0; i < group->childCount(); ++i) {
            if (tk::View* found = find(*group->childAt(i), id)) return found;
        }
        return nullptr;
    }
};

}  // namespace opsui::test
