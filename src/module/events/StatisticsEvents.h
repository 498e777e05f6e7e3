#pragma once
// Every statistics event of the module, one operation each: it checks the event's sending
// conditions and, when they hold, sends the event through a fresh LogReportUtil of the host. The
// channel ids, buy type and store selection come from the module's state; the screens pass only
// the records the event is about. Each returns whether the event was sent.

#include "module/base/ModuleState.h"
#include "hostapi/FlowModel.h"
#include "hostapi/GoodsModel.h"
#include "hostapi/Host.h"
#include "hostapi/ResponseActInfoModel.h"
#include "module/events/StatisticsEvent.h"

namespace opsui {

class StatisticsEvents {
public:
    /// All three must outlive the events.
    StatisticsEvents(host::Host& host, const PanelState& panel, const StoreState& store)
        : host_(&host), panel_(&panel), store_(&store) {}

    // Activities panel, notice page and lucky bag.
    bool activitiesPanelOpened() const;
    bool activitiesPanelClosed() const;
    bool noticeActivityShown(const host::ResponseActInfoModelPtr& activity) const;
    bool noticeGoToJump(const host::ResponseActInfoModelPtr& activity) const;
    bool noticeLink(const host::ResponseActInfoModelPtr& activity, const host::Text& url) const;
    bool luckyBagOpened(const host::ResponseActInfoModelPtr& activity) const;
    bool luckyBagUnavailable() const;
    bool luckyBagClosed(const host::ResponseActInfoModelPtr& activity) const;
    bool luckyBagPurchase(const host::ResponseActInfoModelPtr& activity, const host::GoodsModelPtr& goods) const;
    // Advert carousel.
    bool advertTapped(const host::ResponseActInfoModelPtr& advert) const;
    bool advertShown(const host::ResponseActInfoModelPtr& advert) const;
    // Wealth-card store; "selected" values come from the store's selection.
    bool storeOpened() const;
    bool storeClosed() const;
    bool cardTabShown(const host::ResponseActInfoModelPtr& card) const;
    bool diamondCardShown(const host::GoodsModelPtr& goods) const;
    bool colourDiamondCardShown(const host::GoodsModelPtr& goods) const;
    bool storeRules(const host::GoodsModelPtr& goods) const;
    bool diamondCardPurchase(const host::GoodsModelPtr& goods) const;
    bool colourDiamondCardPurchase(const host::GoodsModelPtr& goods) const;
    bool dailyRewardClaim(const host::FlowModelPtr& reward) const;

    /// The purchase flow id of a colour-diamond card: `value` of the goods' first `extend` entry.
    static host::Text purchaseFlowId(const host::GoodsModelPtr& goods);
    /// A text read as a number for values 13 and 14; 0 when absent or not a number.
    static double number(const host::Text& text);

private:
    bool send(const StatisticsEvent& event) const;
    StatisticsEvent storeEvent(const char* actionCode) const;

    host::Host* host_;
    const PanelState* panel_;
    const StoreState* store_;
};

}  // namespace opsui
