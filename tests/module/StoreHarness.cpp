// Out of line so that the JSON and the simulated host's code the harness runs is compiled once,
// not in every test file that derives from it.

#include "StoreHarness.h"

#include <stdexcept>

#include "toolkit/TextView.h"

namespace opsui::test {

// The count is joined as text, so id 3 gives 103 and not 13. Extra keys replace whole entries:
// passing togoods swaps the full prize list. An extra that is no object is ignored.
Json reward(const std::string& id, const std::string& state, Json extra) {
    Json f = {{"flow_id", id}, {"show_type", state}, {"flowname", "第" + id + "天"},
        {"togoods", Json::array({{{"goodname", "钻石"}, {"goodcount", "10" + id}, {"good_pic_url", ""}}})}};
    if (extra.is_object()) f.update(extra);
    return f;
}

// Ids count from 1 and all rewards share the given state; a count of 0 gives an empty list.
Json rewards(int count, const std::string& state) {
    Json list = Json::array();
    for (int i = 1; i <= count; ++i) list.push_back(reward(std::to_string(i), state));
    return list;
}

// The style picks price and currency together: 27 costs 18 in currency 4, any other style 60 in
// currency 1. Ids are joined from a prefix and the card id, so card 1 has goods 701, action 901
// and flow 801.
Json storeCard(const std::string& id, const std::string& style, Json extra, Json goodsExtra) {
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
    // Merged after the goods are in place, so an extra with a data key replaces them, and whatever
    // goodsExtra changed is lost.
    if (extra.is_object()) c.update(extra);
    return c;
}

// Odd ids get style 25 and even ids 27, so three cards come out as 25, 27, 25.
Json storeCards(int count) {
    Json list = Json::array();
    for (int i = 1; i <= count; ++i) list.push_back(storeCard(std::to_string(i), i % 2 ? "25" : "27"));
    return list;
}

Json storeFixture(Json cards, Json host) {
    Json h = {{"initMode", {{"buyType", "1"}}}, {"dataMap", {{"22034", std::move(cards)}}}};
    // The argument must be an object, since update() throws on anything else. Its keys win over
    // those above: a dataMap in it discards the cards passed in.
    h.update(host);
    return {{"switches", {{"fukubukuro_switch", "1"}}}, {"host", h}};
}

// The goods are built in three layers: storeCard's defaults, the values here, then the caller's.
// The purchase count therefore stays at 0 of 1 unless a test names it, while the price becomes 300
// for both cards.
Json twoCardStore(Json diamondGoods, Json colourGoods, Json extraHost) {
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
    // Gives these rewards a fixed count of 100 in place of the one that reward() derives from the
    // id.
    const Json hundred = {{"togoods", Json::array({{{"goodname", "钻石"}, {"goodcount", "100"}}})}};
    const auto daily = [&](const std::string& id, const std::string& state) { return reward(id, state, hundred); };
    // The first card has one reward in each of the states 2, 1 and 3, which puts a claimable one
    // beside two that are not.
    Json cards = Json::array({
        card("1", "25", "5", std::move(diamondGoods), Json::array({daily("11", "2"), daily("12", "1"), daily("13", "3")})),
        card("2", "27", "7", std::move(colourGoods), Json::array({daily("21", "1")})),
    });
    Json host = {{"dataMap", {{"22034", std::move(cards)}}}};
    if (extraHost.is_object()) host.update(extraHost);
    return {{"switches", {{"fukubukuro_switch", "1"}}}, {"host", host}};
}

namespace {

// An empty route fails the cast just as a wrong class does, so the test stops with an exception
// instead of using a null pointer.
template <class T, class R>
T& screen(const std::shared_ptr<R>& route) {
    auto* s = dynamic_cast<T*>(route.get());
    if (!s) throw std::logic_error("the module routes to another class");
    return *s;
}

}  // namespace

// Loads the resources without opening the store, for tests that show a prompt on its own.
void StoreHarness::loadPrompts(Json fixture) {
    load(fixture);
    call("loadScreenDpiAndResource", {ctx()});
}

// The result is not checked here, so a test can also examine a store that stays closed.
void StoreHarness::openStore() {
    call("switchModule", {ctx(), dir()});
    call("showDialogByFlag", {"5", ctx(), dir()});
}

// Fails at once if the store is not attached, before a later tap can trip over views that do not
// exist.
void StoreHarness::openStore(Json fixture) {
    load(fixture);
    openStore();
    if (!store().isAttached()) throw std::logic_error("the store did not open");
}

CardStorePanel& StoreHarness::store() const { return screen<CardStorePanel>(module_->screens().bankCard); }
const CardStorePanelViews& StoreHarness::views() const { return store().views(); }
StoreState& StoreHarness::state() const { return module_->store(); }
TipDialog& StoreHarness::tip() const { return screen<TipDialog>(module_->screens().tipDialog); }
RewardScreen& StoreHarness::rewardScreen() const { return screen<RewardScreen>(module_->screens().rewardScreen); }
StoreToast& StoreHarness::toast() const { return screen<StoreToast>(module_->screens().storeToast); }
std::shared_ptr<tk::Dialog>& StoreHarness::tipWindow() const { return module_->dialogs().VoPelTipDialog; }
std::shared_ptr<tk::Dialog>& StoreHarness::rewardWindow() const { return module_->dialogs().vopelBankCardGetDialog; }
// Returned by reference, so a test can also set it, for instance back to -1 between two actions.
std::string& StoreHarness::origin() const { return module_->transactions().ATTEND_ACT_TYPE; }

// The list holds only the rows on screen, so a position is counted from the first visible one:
// with row 3 first, position 5 is child 2. A position outside the visible rows throws.
tk::View& StoreHarness::tabAt(int position) const {
    const auto& list = views().tabList;
    const int child = position - list->firstVisiblePosition();
    if (!list || child < 0 || child >= list->childCount()) {
        throw std::logic_error("tab " + std::to_string(position) + " is not on screen");
    }
    return *list->childAt(child);
}

void StoreHarness::tapTab(int position) { tap(tabAt(position)); }

// Calls the panel directly instead of tapping the row, so unlike with tapTab() the card need not
// be on screen.
void StoreHarness::selectCard(int position) {
    store().onTabClick(position);
    settle();
}

void StoreHarness::tapBuy() { tap(*store().views().buyButton); }
void StoreHarness::tapRules() { tap(*store().views().rulesStrip); }

// Rewards sit two to a column: index 3 is in column 1 and, being odd, has the second button id.
// The search starts at the column because both ids recur in other columns.
tk::View& StoreHarness::claimButton(int index) {
    const auto& columns = store().rewardColumns().columns();
    auto it = columns.find(index / 2);
    if (it == columns.end()) throw std::logic_error("no column for that reward");
    tk::View* button = find(*it->second.column, index % 2 == 0 ? VopelBankCardItemButtonID : VopelBankItemCardButtonID);
    if (!button) throw std::logic_error("no claim button there");
    return *button;
}

// Searches depth first, a view before its children, and the first match wins; null means that the
// id occurs nowhere in the tree.
tk::View* StoreHarness::find(tk::View& view, int id) {
    if (view.id() == id) return &view;
    auto* group = dynamic_cast<tk::ViewGroup*>(&view);
    if (!group) return nullptr;
    for (int i = 0; i < group->childCount(); ++i) {
        if (tk::View* found = find(*group->childAt(i), id)) return found;
    }
    return nullptr;
}

// The result is kept from the call itself and returned after settle(), so callers can check the
// window without settling again.
ProtectedCall StoreHarness::showTip(const std::function<void()>& setUp) {
    const ProtectedCall result = tip().showTipDialog(ctx(), dir(), setUp);
    settle();
    return result;
}

int StoreHarness::windowsOf(tk::WindowManager::Window::Kind kind) const {
    int n = 0;
    for (const tk::WindowManager::Window* w : host_->environment().windowManager().windows()) {
        if (w->kind == kind) ++n;
    }
    return n;
}
int StoreHarness::dialogsOnScreen() const { return windowsOf(tk::WindowManager::Window::Kind::Dialog); }
int StoreHarness::toastsOnScreen() const { return windowsOf(tk::WindowManager::Window::Kind::Toast); }

// Keeps the first argument of each call, in the order recorded; get() throws if it is not a
// string.
std::vector<std::string> StoreHarness::gameTextsSince() const {
    std::vector<std::string> out;
    for (const Json& args : callsSince("TivoranCallBack.actJumpTwo")) out.push_back(args[0].get<std::string>());
    return out;
}

bool StoreHarness::shown(const tk::ViewPtr& view) { return view && view->isShown(); }
// A null view counts as not visible instead of being dereferenced.
bool StoreHarness::visible(const tk::ViewPtr& view) { return view && view->visibility() == tk::Visibility::Visible; }
// A null view or one of another class yields a marker, so it cannot pass for a text view whose
// text is empty.
std::string StoreHarness::textOf(const tk::ViewPtr& view) {
    auto* text = dynamic_cast<tk::TextView*>(view.get());
    return text ? text->text() : std::string("<no text view>");
}

}  // namespace opsui::test
