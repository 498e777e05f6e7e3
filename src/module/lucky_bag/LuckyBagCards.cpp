#include "module/lucky_bag/LuckyBagCards.h"

#include "module/ScreenContext.h"
#include "module/base/ModuleError.h"
#include "module/base/Price.h"
#include "module/events/StatisticsEvents.h"
#include "module/ids/ViewIds.h"
#include "module/logging/ProtectedCall.h"
#include "module/lucky_bag/LuckyBagCardBinder.h"
#include "module/lucky_bag/LuckyBagCardTable.h"
#include "module/lucky_bag/LuckyBagTexts.h"
#include "module/lucky_bag/PurchaseConfirm.h"
#include "module/prompts/CommDialogTypeModel.h"
#include "module/routes/ScreenRoutes.h"
#include "module/routes/TipDialogRoutes.h"

namespace opsui {

namespace {

const char* const CARDS_LOG_TAG = "eachPanel";

}  // namespace

LuckyBagCards::LuckyBagCards(ScreenContext& ctx, LuckyBagShared& shared)
    : ctx_(&ctx), shared_(&shared), builder_(ctx, shared.dir) {}

std::string LuckyBagCards::lockKey() { return std::to_string(eachBuyButtonID); }

LuckyBagCardViews LuckyBagCards::findCard(const tk::ViewPtr& card) const {
    if (!card) throw ModuleError("vopelEachItem: no card to reuse");
    LuckyBagCardViews views;
    if (!builder_.find(luckyBagCardTable(), card, views))
        throw ModuleError("vopelEachItem: the reused view is no card of this list");
    return views;
}

tk::ViewPtr LuckyBagCards::vopelEachItem(tk::Context* context, int position, tk::ViewPtr convertView,
    host::GoodsModelPtr data, int /*selectPosition*/) {
    LuckyBagCardViews card;
    if (!convertView) {
        if (!context) throw ModuleError("vopelEachItem: argument 1 (context) is absent");
        builder_.build(luckyBagCardTable(), *context, card);
        cards_[position] = card.card;
    } else {
        card = findCard(convertView);
    }
    // A bind that fails leaves the card as far as it was bound.
    ignoringFailure([&] { setEachPanelItemData(context, shared_->dir.value_or(""), position, data, card); });
    return card.card;
}

void LuckyBagCards::setEachPanelItemData(tk::Context* context, const std::string& dir, int /*position*/,
    const host::GoodsModelPtr& data, const LuckyBagCardViews& card) {
    // Until this bind arms it again, the buy button of a reused card must not buy its former goods.
    card.buyButton->setOnClickListener([](tk::View&) {});
    if (!data) throw ModuleError("setEachPanelItemData: the goods record is absent");
    LuckyBagCardBinder(*ctx_, dir).bind(data, card);
    card.buyButton->setOnClickListener([this, context, data](tk::View&) { purchaseTapped(context, data); });
}

void LuckyBagCards::purchaseTapped(tk::Context* context, const host::GoodsModelPtr& goods) {
    if (!goods || !goods->cur_buy_num || !goods->max_buy_num ||
        LuckyBagTexts::sameCount(*goods->cur_buy_num, *goods->max_buy_num)) {
        return;
    }
    host::Host& host = ctx_->host();
    host::ActiveDataController& data = host.activeDataController();
    // One lock for every card: a purchase under way keeps all buy buttons still.
    if (host::isText(data.isClickable(lockKey()), "1")) return;
    host.config().setPAY_TYPE(host::isText(goods->currency_type, "2"));

    const std::shared_ptr<host::RedPointCallback> confirm =
        std::make_shared<PurchaseConfirm>([this, goods] { confirmed(goods); });
    TipDialogRoutes& tip = *ctx_->screens().tipDialog;
    const host::Text& dir = shared_->dir;
    if (!shared_->tipLayout) shared_->tipLayout = tip.VoPelTipDialogInitLayout(context, dir);
    // A prompt whose bind failed stays unshown, and nothing more is said of it.
    [[maybe_unused]] const ProtectedCall shown = tip.showTipDialog(context, dir, [&] {
        const host::Value name = goods->sGoodsName ? host::Value(*goods->sGoodsName) : host::Value();
        tip.VoPelTipDialogSetData(CommDialogTypeModel::OtherBefore, name,
            LuckyBagTexts::priceText(goods->currency_type, goods->sRealPrice), goods->currency_type, confirm);
    });
    // Set whether or not the prompt could be shown; the host clears it.
    data.setTemp(lockKey());
    data.setIsClickable(lockKey(), "1");
}

void LuckyBagCards::confirmed(const host::GoodsModelPtr& goods) {
    host::Host& host = ctx_->host();
    // A price that is no price ("nan", a negative amount) is shown empty and never paid.
    if (!Price::read(goods->sRealPrice)) return;
    if (ctx_->events().luckyBagPurchase(shared_->currentRecord, goods)) {
        host.logger().d(CARDS_LOG_TAG, "福袋面板点击购买上报结束");
    }
    if (host::isEmpty(goods->iGoodsId) || host::isEmpty(goods->sGoodsName) || host::isEmpty(goods->iActionId)) return;
    // The request under way is no longer the store's: its answer must not be taken for a store
    // purchase that went before.
    ctx_->transactions().ATTEND_ACT_TYPE = "-1";
    if (host::isText(goods->currency_type, "2")) {
        host.dataAllRequest().GPM_PAY(goods->iGoodsId, goods->sGoodsName, goods->iActionId, "1", "2");
    } else if (host::isText(goods->currency_type, "1")) {
        host.dataAllRequest().AmsGpmUionAct(goods->iGoodsId, goods->sGoodsName, goods->iActionId, "1");
    }
}

void LuckyBagCards::releaseCards() {
    for (const auto& [position, view] : cards_) {
        LuckyBagCardViews card;
        try {
            card = findCard(view);
        } catch (const ModuleError&) {
            continue;  // a card the host changed beyond recognition is simply let go
        }
        const std::shared_ptr<tk::RelativeLayout> root = card.card;
        builder_.release(luckyBagCardTable(), card);
        root->removeAllViews();
    }
    cards_.clear();
}

}  // namespace opsui
