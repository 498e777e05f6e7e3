#pragma once
// A loaded module on the simulated host, for the tests of the wealth-card store and of what it
// opens (the tip dialog, the reward-claimed screen, the store toast, the purchase and claim
// results): store cards made from a few members, the store's and the prompts' parts, taps routed
// like a finger's. The device is the 1136 x 640 design screen at density 2 unless a test loads
// another, so design pixels are device pixels.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ActivitiesHarness.h"
#include "module/card_store/CardStorePanel.h"
#include "module/ids/ViewIds.h"
#include "module/prompts/RewardScreen.h"
#include "module/prompts/StoreToast.h"
#include "module/prompts/TipDialog.h"
#include "module/prompts/CommDialogTypeModel.h"
#include "toolkit/Dialog.h"
#include "toolkit/ViewGroup.h"

namespace opsui::test {

/// Noon UTC of 2026-02-01: the same calendar day in every time zone from UTC-11 to UTC+11.
inline constexpr long long FEB_1_NOON = 1769947200;
/// Noon UTC of 2026-03-15.
inline constexpr long long MAR_15_NOON = 1773576000;

/// A daily reward in claim state `state` with one prize, and whatever else `extra` gives.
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

/// A store card of `style` sold for `price` in `currency`, and whatever else `extra` (the card's
/// members) and `goodsExtra` (its goods record's) give.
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

/// The store of the purchase and claim tests: a diamond card ("1", style 25, sold for 300 tenths)
/// with three rewards (claimable, claimed, not yet), then a colour-diamond card ("2", style 27)
/// with one claimed reward; `diamondGoods` and `colourGoods` go over their goods records and
/// `extraHost` over the host's part of the fixture.
inline Json twoCardStore(Json diamondGoods = Json::object(), Json colourGoods = Json::object(),
    Json extraHost = Json::object()) {
    const auto card = [](const std::string& id, const std::string& style, const std::string& titleicon, Json goods,
                          Json flows) {
        Json g = {{"iGoodsId", "78" + id}, {"sGoodsName", "理财卡" + id}, {"iActionId", "89" + id},
            {"sRealPrice", "300"}, {"currency_type", style == "25" ? "1" : "4"}, {"limittype", "0"},
            {"detail", Json::array({{{"sItemId", "AJF1"}, {"iPacketNum", "5"}}, {{"sItemId", "AJF2"}, {"iPacketNum", "2"}}})},
            {"extend", Json::array({{{"value", "1300" + id}}})}, {"dtEndTime", NOW + 30 * 86400}};
        if (goods.is_object()) g.update(goods);
        return storeCard(id, style,
            {{"info_id", "9" + id}, {"act_title", "活动" + id}, {"jumpurl", "jump://" + id}, {"realicon", "0"},
                {"act_beg_time", NOW - 86400}, {"act_end_time", NOW + 86400}, {"titleicon", titleicon},
                {"actTime", "2025.12.25-2026.02.01"}, {"flow_list", std::move(flows)},
                {"act_content", "<p>规则" + id + "</p>"}},
            g);
    };
    const Json hundred = {{"togoods", Json::array({{{"goodname", "钻石"}, {"goodcount", "100"}}})}};
    const auto daily = [&](const std::string& id, const std::string& state) { return reward(id, state, hundred); };
    Json cards = Json::array({
        card("1", "25", "5", std::move(diamondGoods), Json::array({daily("11", "2"), daily("12", "1"), daily("13", "3")})),
        card("2", "27", "7", std::move(colourGoods), Json::array({daily("21", "1")})),
    });
    Json host = {{"dataMap", {{"22034", std::move(cards)}}}};
    if (extraHost.is_object()) host.update(extraHost);
    return {{"switches", {{"fukubukuro_switch", "1"}}}, {"host", host}};
}

class StoreHarness : public ActivitiesHarness {
protected:
    /// A module with metrics and identifiers taken, on a device of that size.
    void loadPrompts(Json fixture = Json::object()) {
        load(fixture);
        call("loadScreenDpiAndResource", {ctx()});
    }
    /// The host's start-up call and the opening with flag "5", each settled, on what is loaded.
    void openStore() {
        call("switchModule", {ctx(), dir()});
        call("showDialogByFlag", {"5", ctx(), dir()});
    }
    /// Loads `fixture` and opens the store on it; the store must then be on screen.
    void openStore(Json fixture) {
        load(fixture);
        openStore();
        if (!store().isAttached()) throw std::logic_error("the store did not open");
    }

    template <class T, class R>
    static T& screen(const std::shared_ptr<R>& route) {
        auto* s = dynamic_cast<T*>(route.get());
        if (!s) throw std::logic_error("the module routes to another class");
        return *s;
    }
    CardStorePanel& store() const { return screen<CardStorePanel>(module_->screens().bankCard); }
    const CardStorePanelViews& views() const { return store().views(); }
    StoreState& state() const { return module_->store(); }
    TipDialog& tip() const { return screen<TipDialog>(module_->screens().tipDialog); }
    RewardScreen& rewardScreen() const { return screen<RewardScreen>(module_->screens().rewardScreen); }
    StoreToast& toast() const { return screen<StoreToast>(module_->screens().storeToast); }
    std::shared_ptr<tk::Dialog>& tipWindow() const { return module_->dialogs().VoPelTipDialog; }
    std::shared_ptr<tk::Dialog>& rewardWindow() const { return module_->dialogs().vopelBankCardGetDialog; }
    std::string& origin() const { return module_->transactions().ATTEND_ACT_TYPE; }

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

    /// The tip dialog made and set up by `setUp`, as a caller does it; settled.
    ProtectedCall showTip(const std::function<void()>& setUp) {
        const ProtectedCall result = tip().showTipDialog(ctx(), dir(), setUp);
        settle();
        return result;
    }
    /// How many windows of `kind` are on screen.
    int windowsOf(tk::WindowManager::Window::Kind kind) const {
        int n = 0;
        for (const tk::WindowManager::Window* w : host_->environment().windowManager().windows()) {
            if (w->kind == kind) ++n;
        }
        return n;
    }
    int dialogsOnScreen() const { return windowsOf(tk::WindowManager::Window::Kind::Dialog); }
    int toastsOnScreen() const { return windowsOf(tk::WindowManager::Window::Kind::Toast); }

    /// The texts written to the game through actJumpTwo since the mark.
    std::vector<std::string> gameTextsSince() const {
        std::vector<std::string> out;
        for (const Json& args : callsSince("TivoranCallBack.actJumpTwo")) out.push_back(args[0].get<std::string>());
        return out;
    }
    static bool shown(const tk::ViewPtr& view) { return view && view->isShown(); }
    static bool visible(const tk::ViewPtr& view) { return view && view->visibility() == tk::Visibility::Visible; }
    static std::string textOf(const tk::ViewPtr& view) {
        auto* text = dynamic_cast<tk::TextView*>(view.get());
        return text ? text->text() : std::string("<no text view>");
    }
};

}  // namespace opsui::test
