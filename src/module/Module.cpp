/*
 * Builds the module's screens, publishes its operations by name and passes each call to the screen
 * that does the work. The constructor fills the shared screen table and binds the operation table
 * to this instance; callByName() then goes through that table. Switches read from the host are
 * stored in state_ and decide which screens open or take fresh data. Closing and destroying run
 * through bothInOrder(), so a failure in one screen does not stop the steps after it.
 */
#include "module/Module.h"

#include <exception>

#include "module/base/ModuleError.h"
#include "module/activities_panel/ActivitiesPanel.h"
#include "module/card_store/CardStorePanel.h"
#include "module/gift_dialog/GiftDialog.h"
#include "module/lucky_bag/LuckyBagPanel.h"
#include "module/prompts/RewardScreen.h"
#include "module/prompts/StoreToast.h"
#include "module/prompts/TipDialog.h"
#include "module/results/TransactionResults.h"
#include "toolkit/Dialog.h"

namespace opsui {

namespace {

// A switch counts as on when host::isText() matches it with "1"; callers skip their screen
// otherwise.
bool isOn(const host::Text& featureSwitch) { return host::isText(featureSwitch, "1"); }

// Runs `first`, then `second` even when `first` failed; the first failure is then passed on, so
// one screen that cannot close never keeps the other open.
template <class A, class B>
void bothInOrder(A&& first, B&& second) {
    std::exception_ptr failure;
    try {
        first();
    } catch (...) {
        // Held until `second` has run. If `second` throws as well, its own exception leaves from
        // there and this one is not rethrown.
        failure = std::current_exception();
    }
    second();
    if (failure) std::rethrow_exception(failure);
}

// Visitor for forEachOperation() that enters each method in the call table. The argument types are
// deduced from the method pointer, and they fix the length of the name array.
struct Registrar {
    FunctionRegistry& registry;
    template <class R, class... A>
    void operator()(const char* name, R (Module::*method)(A...), std::array<const char*, sizeof...(A)> parameters) {
        registry.addFor(name, method, parameters);
    }
};

// Visitor for the same list that records only parameter descriptions, so it needs no Module. A
// name listed twice would keep the later description.
struct Describer {
    std::map<std::string, std::vector<Parameter>>& out;
    template <class R, class... A>
    void operator()(const char* name, R (Module::*method)(A...), std::array<const char*, sizeof...(A)> parameters) {
        out[name] = FunctionRegistry::describe(method, parameters);
    }
};

}  // namespace

// The context receives pointers to this module's own members, and the results screen gets a
// callback holding `this`, so neither may be used once the module is gone.
Module::Module(host::Host& host)
    : host_(&host),
      switchSource_(&host.moduleLoadFileProxy()),
      log_(host.logger(), console_),
      views_(host.views()),
      images_(host.imageUtil(), log_),
      events_(host, state_.panel, state_.store),
      context_(ScreenServices{&host, &log_, &scaling_, &views_, &images_, &resourceIds_, &events_, &memory_}, state_,
          screens_) {
    auto activities = std::make_shared<ActivitiesPanel>(context_);
    screens_.activitiesPanel = activities;
    // The list and the notice page are parts of the one activities panel, so all three entries
    // work on the same screen. The lucky bag's cards are taken from their panel in the same way.
    screens_.activitiesList = activities->rows();
    screens_.noticePage = activities->notice();
    auto luckyBag = std::make_shared<LuckyBagPanel>(context_);
    screens_.luckyBagPanel = luckyBag;
    screens_.luckyBagItem = luckyBag->cards();
    screens_.giftDialog = std::make_shared<GiftDialog>(context_);
    screens_.bankCard = std::make_shared<CardStorePanel>(context_);
    // Results reach the gift dialog through this callback, which runs the same method that is
    // registered as an operation.
    screens_.results = std::make_shared<TransactionResults>(context_,
        [this](tk::Context* context, const host::Text& resourceDir, const host::HostList<host::PrizeModel>& get_goods,
            const host::HostList<host::PrizeModel>& exchange_goods) {
            setAndshowGiftDetialDialog(context, resourceDir, get_goods, exchange_goods);
        });
    screens_.tipDialog = std::make_shared<TipDialog>(context_);
    screens_.rewardScreen = std::make_shared<RewardScreen>(context_);
    screens_.storeToast = std::make_shared<StoreToast>(context_);
    // The operations are registered once per process: a fuzzer makes a module for every input.
    static const FunctionRegistry operations = [] {
        FunctionRegistry table;
        forEachOperation(Registrar{table});
        return table;
    }();
    // The shared table holds methods without an object; boundTo() ties this instance's copy to
    // `this`.
    registry_ = operations.boundTo(*this);
}

Module::~Module() = default;

// The single list of operations, walked by both Registrar and Describer, so the call table and the
// published signatures cannot drift apart. To add an operation, add one line here with a name for
// each parameter, in order. Too many names do not compile, but too few would leave null names at
// the end.
template <class Visit>
void Module::forEachOperation(Visit&& r) {
    r("switchModule", &Module::switchModule, {"context", "resourceDir"});
    r("saveSwitch", &Module::saveSwitch, {"context", "resourceDir"});
    r("showDialogByFlag", &Module::showDialogByFlag, {"flag", "context", "resourceDir"});
    r("dataBindToView", &Module::dataBindToView, {});
    r("setAndshowGiftDetialDialog", &Module::setAndshowGiftDetialDialog,
        {"context", "resourceDir", "get_goods", "exchange_goods"});
    r("closeAllDialog", &Module::closeAllDialog, {});
    r("onDestory", &Module::onDestory, {});
    r("netWorkBroadcastReceiverBack", &Module::netWorkBroadcastReceiverBack,
        {"funcType", "mod", "result", "context", "resourceDir"});
    r("loadScreenDpiAndResource", &Module::loadScreenDpiAndResource, {"context"});

    // These four share their parameter names, but "data" has a different type in each: an
    // activity, goods, a card and a list of reward flows.
    r("initHomeItem", &Module::initHomeItem, {"context", "position", "convertView", "data", "selectPosition"});
    r("vopelEachItem", &Module::vopelEachItem, {"context", "position", "convertView", "data", "selectPosition"});
    r("initBankCardTopItem", &Module::initBankCardTopItem,
        {"context", "position", "convertView", "data", "selectPosition"});
    r("bankCardItemUI", &Module::bankCardItemUI, {"context", "position", "convertView", "data", "selectPosition"});
    r("bankCardScrollLeft", &Module::bankCardScrollLeft, {"scrollX", "edgeListener", "listView"});
    r("bankCardScrollRight", &Module::bankCardScrollRight,
        {"itemCount", "scrollX", "edgeListener", "listView"});
    r("reportBankCardTableShow", &Module::reportBankCardTableShow, {});
    r("noticeLogPort", &Module::noticeLogPort, {"url"});
    r("setNoticeScrollY", &Module::setNoticeScrollY, {});
}

// Built on the first call and kept in a function-local static, so later calls return the same map
// and no Module has to exist.
const std::map<std::string, std::vector<Parameter>>& Module::operationSignatures() {
    static const std::map<std::string, std::vector<Parameter>> signatures = [] {
        std::map<std::string, std::vector<Parameter>> out;
        forEachOperation(Describer{out});
        return out;
    }();
    return signatures;
}

host::Value Module::callByName(const std::string& name, std::vector<host::Value> args) {
    return registry_.call(name, args);
}

// showDialogByFlag() and dataBindToView() test these stored values rather than the source, so a
// switch changed at the host reaches them after the next switchModule() or saveSwitch().
void Module::readSwitches() {
    state_.switches.mact_switch = switchSource_->main_act_switch();
    state_.switches.mlucky_switch = switchSource_->lucky_act_switch();
    state_.switches.fukubukuro_switch = switchSource_->fukubukuro_switch();
}

// Metrics and resource ids are loaded before any screen is built, because the screens share them
// through the context.
void Module::switchModule(tk::Context* context, const host::Text& resourceDir) {
    readSwitches();
    loadScreenDpiAndResource(context);
    // Not guarded, unlike dataBindToView(): if the activities panel throws, the store is not set
    // up and the caller gets the exception.
    if (isOn(state_.switches.mact_switch)) screens_.activitiesPanel->initMainLayout(context, resourceDir);
    if (isOn(state_.switches.fukubukuro_switch)) screens_.bankCard->initBankCardView(context, resourceDir);
}

// Refreshes the switches without opening anything; both arguments are ignored.
void Module::saveSwitch(tk::Context* /*context*/, const host::Text& /*resourceDir*/) { readSwitches(); }

// Flag "4" needs the main activity switch and flag "5" the fukubukuro switch. With flag "5" and
// that switch at "0", the metrics may be loaded but no screen opens.
void Module::showDialogByFlag(const host::Value& flag, tk::Context* context, const host::Text& resourceDir) {
    loadScreenDpiAndResource(context);
    // Flags are texts: the number 4 opens nothing.
    if (flag.isText("4") && isOn(state_.switches.mact_switch)) {
        screens_.activitiesPanel->loadActivityViewAndData(context, resourceDir);
    }
    if (flag.isText("5") && isOn(state_.switches.fukubukuro_switch)) {
        screens_.bankCard->loadBankCardAndData(context, resourceDir);
    }
}

void Module::dataBindToView() {
    // Each bind is guarded on its own and its failure dropped silently, so a panel that cannot
    // take the fresh data never keeps the store from it.
    if (isOn(state_.switches.mact_switch)) {
        ignoringFailure([this] { screens_.activitiesPanel->dataBindToActivitiesPanelLuck(); });
    }
    if (isOn(state_.switches.fukubukuro_switch)) {
        ignoringFailure([this] { screens_.bankCard->dataBindToBankCard(); });
    }
}

// The dialog is built on the first call and reused from state_ afterwards, so later calls change
// only the goods shown and may come without a context.
void Module::setAndshowGiftDetialDialog(tk::Context* context, const host::Text& resourceDir,
    const host::HostList<host::PrizeModel>& get_goods, const host::HostList<host::PrizeModel>& exchange_goods) {
    std::shared_ptr<tk::Dialog>& dialog = state_.dialogs.sendGiftDialog;
    if (!dialog) {
        if (!context) throw ModuleError("setAndshowGiftDetialDialog: argument 1 (context) is absent");
        tk::ViewPtr content = screens_.giftDialog->sendGiftInitUI(context, resourceDir);
        // A dialog without content would show an empty window over the game; it is not made.
        if (!content) throw ModuleError("setAndshowGiftDetialDialog: the gift dialog's content was not built");
        // Without a loaded style id the dialog is made with style 0. Its content is given the full
        // screen size from scaling_.
        auto made = std::make_shared<tk::Dialog>(*context, resourceIds_.draw_dialog.value_or(0));
        made->setContentView(content, tk::LayoutParams(static_cast<float>(scaling_.screenWidth()),
                                          static_cast<float>(scaling_.screenHeight())));
        // Stored only once the content is set, so a throw on the way leaves the slot empty and the
        // next call builds again.
        dialog = std::move(made);
    }
    const ProtectedCall animation =
        protectedCall([&] { screens_.giftDialog->eachSendGiftAnimation(get_goods, exchange_goods); });
    // When filling in the goods fails, the dialog stays in state_ for the next call but is not
    // shown by this one.
    if (animation.ok) dialog->show();
}

// If closing the activities panel throws, the store is still closed, then the prompts, and only
// then does the exception reach the caller.
void Module::closeAllDialog() {
    // The prompts the screens opened go with them, also when a screen failed to close: a
    // purchase confirmation left over the game would still buy.
    bothInOrder([this] { screens_.activitiesPanel->closeActivityPanel(); },
        [this] { bothInOrder([this] { screens_.bankCard->closeVopelBandCard(); }, [this] { closePrompts(); }); });
}

// Dismisses the reward dialog only while it is showing and leaves it in its slot.
void Module::closePrompts() {
    const std::shared_ptr<tk::Dialog>& reward = state_.dialogs.vopelBankCardGetDialog;
    if (reward && reward->isShowing()) reward->dismiss();
    if (screens_.tipDialog) screens_.tipDialog->closeTipDialog();
}

void Module::onDestory() {
    // The release one screen's close asked for is a destroy of every screen: while it runs it is
    // still counted, so a screen shown since, whichever closed, leaves itself; then it is done.
    const bool releaseDue = state_.releases.releasesDue > 0;
    bothInOrder(
        [this] {
            bothInOrder([this] { screens_.activitiesPanel->onPanelDestory(); },
                [this] { screens_.bankCard->destoryBankCardView(); });
        },
        [this, releaseDue] {
            // Uses up one release only if one was due on entry, even when a destroy threw. Going
            // in with 1 leaves 0; if the destroys add another, 2 becomes 1 and that one stays due.
            // Going in with 0 takes nothing off.
            if (releaseDue) --state_.releases.releasesDue;
        });
}

// Replies go to the results screen, which may come back through the constructor's callback to show
// the gift dialog.
void Module::netWorkBroadcastReceiverBack(const host::Text& funcType, const host::ResponseModelPtr& mod,
    const host::Text& result, tk::Context* context, const host::Text& resourceDir) {
    screens_.results->onReceive(funcType, mod, result, context, resourceDir);
}

// A call without a context changes nothing, so a later call that has one still loads both the
// metrics and the ids.
void Module::loadScreenDpiAndResource(tk::Context* context) {
    // Taken once, by the first call with a context, and kept for the life of the module.
    if (scaling_.hasMetrics() || !context) return;
    getScreenDpi(context);
    loadIdentifierResource(context);
}

void Module::loadIdentifierResource(tk::Context* context) {
    if (context) resourceIds_.load(*context);
}

// The row operations pass the reusable view on by move and return whatever view the screen answers
// with. No switch is tested on this path.
tk::ViewPtr Module::initHomeItem(tk::Context* context, int position, tk::ViewPtr convertView,
    host::ResponseActInfoModelPtr item, int selectPosition) {
    return screens_.activitiesList->initHomeItem(context, position, std::move(convertView), std::move(item), selectPosition);
}

tk::ViewPtr Module::vopelEachItem(tk::Context* context, int position, tk::ViewPtr convertView,
    host::GoodsModelPtr goods, int selectPosition) {
    return screens_.luckyBagItem->vopelEachItem(context, position, std::move(convertView), std::move(goods), selectPosition);
}

tk::ViewPtr Module::initBankCardTopItem(tk::Context* context, int position, tk::ViewPtr convertView,
    host::ResponseActInfoModelPtr card, int selectPosition) {
    return screens_.bankCard->initBankCardTopItem(context, position, std::move(convertView), std::move(card), selectPosition);
}

tk::ViewPtr Module::bankCardItemUI(tk::Context* context, int position, tk::ViewPtr convertView,
    host::HostList<host::FlowModel> rewardGroup, int selectPosition) {
    return screens_.bankCard->bankCardItemUI(context, position, std::move(convertView), std::move(rewardGroup), selectPosition);
}

// The parameters match, in order, what TabHorizontalListView::scrollLeft() passes: offset, edge
// listener and the list itself. That list learns the outcome only through the listener's
// onBianJie().
void Module::bankCardScrollLeft(host::TextOrNumber scrollX, std::shared_ptr<host::EdgeListener> edgeListener,
    tk::ViewPtr listView) {
    screens_.bankCard->bankCardScrollLeft(std::move(scrollX), std::move(edgeListener), std::move(listView));
}

// The item count comes first here, as TabHorizontalListView::scrollRight() sends it.
void Module::bankCardScrollRight(int itemCount, host::TextOrNumber scrollX,
    std::shared_ptr<host::EdgeListener> edgeListener, tk::ViewPtr listView) {
    screens_.bankCard->bankCardScrollRight(itemCount, std::move(scrollX), std::move(edgeListener), std::move(listView));
}

void Module::reportBankCardTableShow() { screens_.bankCard->reportBankCardTableShow(); }

// Takes a single text, the same shape of call that HtmlTextView makes for a tapped link when log
// reporting is on.
void Module::noticeLogPort(const host::Text& url) { screens_.noticePage->noticeLogPort(url); }

void Module::setNoticeScrollY() { screens_.noticePage->setNoticeScrollY(); }

}  // namespace opsui
