/*
 * Answers the taps on the rules strip, the buy button and the claim buttons, and brings the left
 * summary up to date after a purchase. Goods and act ids come from wholeActInfo, the card the
 * panel last bound, so a tab must have been bound before a purchase or a claim report has anything
 * to work on. A buy tap only opens the tip dialog; its confirmation calls back into
 * confirmPurchase, which sends the request. ATTEND_ACT_TYPE is written before each request, and a
 * successful purchase returns through OnBuySuccessCallBack.
 */
#include "module/card_store/CardStoreActions.h"

#include "module/ScreenContext.h"
#include "module/base/Price.h"
#include "module/card_store/SelectedCardBinder.h"
#include "module/card_store/StoreCardList.h"
#include "module/card_store/StoreTexts.h"
#include "module/card_store/CardStorePanelViews.h"
#include "module/events/StatisticsEvents.h"
#include "module/logging/Log.h"
#include "module/prompts/CommDialogTypeModel.h"
#include "module/routes/ScreenRoutes.h"

namespace opsui {

namespace {

// Counts are written as prices are: a large one never with an exponent.
std::string wholeOrDecimal(double n) { return Price::write(n); }

}  // namespace

// Takes the first goods record of the bound card. Null means no card, no data or an empty list,
// and that first record can itself be null, so each caller checks the result.
host::GoodsModelPtr CardStoreActions::selectedGoods() const {
    const host::ResponseActInfoModelPtr& card = screen_->store().wholeActInfo;
    if (!card || !card->getData() || card->getData()->empty()) return nullptr;
    return card->getData()->front();
}

void CardStoreActions::onRulesClick() {
    const Log& log = screen_->log();
    StoreState& store = screen_->store();
    const auto& cards = store.bankingCardData;
    if (!cards || store.selectPosition < 0 || static_cast<std::size_t>(store.selectPosition) >= cards->size()) return;
    const host::ResponseActInfoModelPtr card = (*cards)[static_cast<std::size_t>(store.selectPosition)];
    TipDialogRoutes& tip = *screen_->screens().tipDialog;
    const ProtectedCall shown = tip.showTipDialog(store.mcontext, store.dir,
        [&] { tip.setBankCardCommonData(CommDialogTypeModel::NoviceRule, card); });
    // A dialog that fails is only logged; the rules event below is sent all the same.
    if (!shown.ok) log.plLogDebug("newrule dialog set data is failed ，failed message is：" + shown.error);

    const host::GoodsModelPtr goods = selectedGoods();
    if (!host::isEmpty(store.clickTable.info_id) && goods) {
        // The "0" is written into the shared state and stays there after the event. In onBuyClick
        // it matches neither "25" nor "27".
        if (host::isEmpty(store.bankCard_ActStyle)) store.bankCard_ActStyle = "0";
        if (screen_->events().storeRules(goods)) log.plLogDebug("newRule onclick report is success");
    }
}

// The limit is tested before any dialog opens: bought "0" of "1" goes on, bought "1" of "1" stops
// at the log line.
void CardStoreActions::onBuyClick() {
    const Log& log = screen_->log();
    StoreState& store = screen_->store();
    const host::GoodsModelPtr goods = selectedGoods();
    if (!goods) return;
    const std::optional<double> cur = StoreTexts::number(goods->cur_buy_num);
    const std::optional<double> max = StoreTexts::number(goods->max_buy_num);
    // Counts that are missing or no numbers cannot show that another purchase is allowed.
    if (!cur || !max || *cur >= *max) {
        log.plLogDebug("Can not meet the needs of Click");
        return;
    }
    if (host::isEmpty(goods->currency_type)) return;
    const std::string currency = *goods->currency_type;
    // Currency and style must agree: "1" goes with "25" and "4" with "27". Currency "1" on a card
    // of style "27" gets the IllegalTypePurchase prompt, which has no confirm action.
    const bool sold = (currency == "1" && host::isText(store.bankCard_ActStyle, "25")) ||
                      (currency == "4" && host::isText(store.bankCard_ActStyle, "27"));
    TipDialogRoutes& tip = *screen_->screens().tipDialog;
    const ProtectedCall shown = tip.showTipDialog(store.mcontext, store.dir, [&] {
        if (sold) {
            // The callback holds the goods and currency of the tap, so choosing another tab does
            // not swap them. It also holds this object, which must still exist when the player
            // confirms.
            tip.VoPelTipDialogSetData(CommDialogTypeModel::BuyPromit, host::Value::record(goods), std::nullopt,
                std::nullopt, [this, goods, currency](const host::Text&) { confirmPurchase(goods, currency); });
        } else {
            tip.VoPelTipDialogSetData(CommDialogTypeModel::IllegalTypePurchase, {}, std::nullopt, std::nullopt, {});
        }
    });
    if (!shown.ok) log.plLogDebug("vopelTipDialog show if failde，failed message is " + shown.error);
}

// Currency "1" pays through GPM_PAY and "4" through AttendAct with a flow id; another currency
// sends nothing and leaves the origin as it was.
void CardStoreActions::confirmPurchase(const host::GoodsModelPtr& goods, const std::string& currency) {
    const Log& log = screen_->log();
    const host::ResponseActInfoModelPtr card = screen_->store().wholeActInfo;
    std::string& origin = screen_->transactions().ATTEND_ACT_TYPE;
    host::DataAllRequest& requests = screen_->host().dataAllRequest();
    // A price that is no price ("nan", a negative amount) is never paid.
    if (!goods || !Price::read(goods->sRealPrice)) return;
    if (currency == "1") {
        // All three fields go into the payment request. With one missing, the method returns
        // before the origin is touched.
        if (host::isEmpty(goods->iGoodsId) || host::isEmpty(goods->sGoodsName) || host::isEmpty(goods->iActionId)) return;
        origin = "1";
        requests.GPM_PAY(goods->iGoodsId, goods->sGoodsName, goods->iActionId, "1", "1");
        // Reported once the request has been handed over; nothing here waits for the payment's
        // result.
        if (screen_->events().diamondCardPurchase(goods)) log.plLogDebug("left buy click report  is success");
    } else if (currency == "4") {
        origin = "4";
        const host::Text flowId = StatisticsEvents::purchaseFlowId(goods);
        if (host::isEmpty(flowId)) {
            log.plLogDebug("flowid is nil or ‘’ in click buy colorDiamal");
            return;
        }
        requests.AttendAct(card ? card->getAct_id() : std::nullopt, flowId, card ? card->getAct_style() : std::nullopt,
            "");
        if (screen_->events().colourDiamondCardPurchase(goods)) log.plLogDebug("left buy click report  is success");
    }
}

// The slot indexes the column's flows. Five flows make columns of 2, 2 and 1, so slot 1 of the
// last column is refused here.
void CardStoreActions::onClaimClick(const RewardGroup& group, int slot) {
    const Log& log = screen_->log();
    if (!group || slot < 0 || static_cast<std::size_t>(slot) >= group->size()) return;
    const host::FlowModelPtr reward = (*group)[static_cast<std::size_t>(slot)];
    if (!reward || !host::isText(reward->getShow_type(), "1")) return;
    const host::ResponseActInfoModelPtr card = screen_->store().wholeActInfo;
    screen_->transactions().ATTEND_ACT_TYPE = "5";
    screen_->host().dataAllRequest().AttendAct(card ? card->getAct_id() : std::nullopt, reward->getFlow_id(),
        card ? card->getAct_style() : std::nullopt, "");
    if (screen_->events().dailyRewardClaim(reward)) {
        log.plLogDebug(slot == 0 ? "topgridiview report  is success" : "bottomgridiview report  is success");
    }
}

void CardStoreActions::OnBuySuccessCallBack(tk::Context* context, const host::Text& resourceDir) {
    const Log& log = screen_->log();
    log.plLogDebug("购买成功执行的回调方法");
    // The count is raised before the context is checked, so the summary is updated even when no
    // reward screen can be opened.
    BuySuccessAddOne();
    if (!context || host::isEmpty(resourceDir)) return;
    StoreState& store = screen_->store();
    if (store.BankCardTypeModel_Type.empty()) store.BankCardTypeModel_Type = "8";
    const ProtectedCall shown = screen_->screens().rewardScreen->showRewardScreen(context, resourceDir);
    if (!shown.ok) log.plLogDebug("获取礼包 页面失败，失败原因：" + shown.error);
}

// Works on a number of its own, one above cur_buy_num: bought "0" of "1" gives 1, the date line
// shows "1", and 1 >= 1 marks the card bought out.
void CardStoreActions::BuySuccessAddOne() {
    const Log& log = screen_->log();
    const host::GoodsModelPtr goods = selectedGoods();
    if (!goods) return;
    const std::optional<double> bought = StoreTexts::number(goods->cur_buy_num);
    // The summary belongs to a built store; a count that is no number cannot be raised.
    if (!views_->root || !bought) {
        log.plLogDebug("购买成功并且+1 skipped: the store is not built or the count is no number: " +
                       orNil(goods->cur_buy_num));
        return;
    }
    const double n = *bought + 1;
    const std::string count = wholeOrDecimal(n);
    log.plLogDebug("购买成功并且+1,当前购买的次数为：" + count + "最大购买次数：" + orNil(goods->max_buy_num));
    binder_->setDateLine(screen_->store().wholeActInfo, goods, count);

    const std::optional<double> max = StoreTexts::number(goods->max_buy_num);
    // Only a limit that reads as a number can mark the card bought out. With "1" bought of "3" the
    // new count is 2 and the card stays buyable.
    if (!host::isEmpty(goods->max_buy_num) && max && n >= *max) {
        binder_->showBoughtOut();
        return;
    }
    binder_->showBuyable();
    if (!host::isEmpty(goods->currency_type) && !host::isEmpty(goods->sRealPrice)) {
        binder_->showPrice(SelectedCardBinder::lookOf(goods->currency_type), *goods->sRealPrice);
    }
}

}  // namespace opsui
