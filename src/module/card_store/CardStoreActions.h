#pragma once
// The store's three actions: the rules of the selected card, the purchase of the selected card
// (confirmed in the tip dialog) and the claim of a daily reward. Each asks the host to do the
// work and records its origin in ATTEND_ACT_TYPE for the result handling; a successful purchase
// updates the left summary and opens the reward-claimed screen. The context and the binder must
// outlive it; user-interface thread only.

#include <string>

#include "hostapi/GoodsModel.h"
#include "module/card_store/StoreState.h"

namespace tk {
class Context;
}

namespace opsui {

class ScreenContext;
class SelectedCardBinder;
struct CardStorePanelViews;

class CardStoreActions {
public:
    CardStoreActions(ScreenContext& screen, const SelectedCardBinder& binder, const CardStorePanelViews& views)
        : screen_(&screen), binder_(&binder), views_(&views) {}

    /// The rules strip: the selected card's rules in the tip dialog, and the rules event.
    void onRulesClick();
    /// The buy button: the purchase confirmation, or the unsupported-currency prompt.
    void onBuyClick();
    /// The confirmation's action: the request of the goods' currency with its origin set.
    void confirmPurchase(const host::GoodsModelPtr& goods, const std::string& currency);
    /// A claim button: `slot` 0 claims the column's first reward, 1 its second.
    void onClaimClick(const RewardGroup& group, int slot);
    /// After a fully successful diamond purchase: the summary counts it and the reward-claimed
    /// screen shows the card type.
    void OnBuySuccessCallBack(tk::Context* context, const host::Text& resourceDir);
    /// The left summary as if the purchase count had risen by one; the goods stay as they are.
    void BuySuccessAddOne();

private:
    host::GoodsModelPtr selectedGoods() const;

    ScreenContext* screen_;
    const SelectedCardBinder* binder_;
    const CardStorePanelViews* views_;
};

}  // namespace opsui
