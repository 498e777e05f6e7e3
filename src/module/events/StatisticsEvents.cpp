/*
 * Turns what happens on the screens into statistics events. An operation with conditions tests its
 * record and the panel or store state first, and returns false before anything is built or sent if
 * one fails. Otherwise it fills a StatisticsEvent, leaving unnamed fields at their defaults, and
 * hands it to send, which reports success as a bool. Panel, notice, lucky-bag and advert events
 * take their channel from the panel state or a fixed "0"; store events use one constant channel,
 * and several start from storeEvent, which adds the current selection. State is read at the moment
 * of the call, so the selection must be set before a store event is raised.
 */
#include "module/events/StatisticsEvents.h"

#include "hostapi/TextOrNumber.h"

namespace opsui {

namespace {

// Only absence fails this test: an empty text passes. Conditions that must refuse "" as well use
// nonEmpty.
bool present(const host::Text& text) { return text.has_value(); }
bool nonEmpty(const host::Text& text) { return !host::isEmpty(text); }

// The store's channel in its events, written as decimal text.
const char* const kStoreChannel = "22034";

}  // namespace

// An act_style of "3" is sent as 3. Because failure also ends as 0, a condition that only tests
// presence still lets unreadable text through, and it goes out as 0.
double StatisticsEvents::number(const host::Text& text) {
    return host::TextOrNumber(text).toNumber().value_or(0);
}

host::Text StatisticsEvents::purchaseFlowId(const host::GoodsModelPtr& goods) {
    // The tests run left to right, each making the next dereference valid: goods, its list, a
    // first entry, and that entry being non-null. The returned value may itself be absent, so
    // callers test the result and need no separate look at the list.
    if (!goods || !goods->extend || goods->extend->empty() || !goods->extend->front()) return std::nullopt;
    return goods->extend->front()->value;
}

bool StatisticsEvents::send(const StatisticsEvent& event) const {
    // The reporter keeps no state the module relies on, so each event has one of its own; a
    // failing reporter never disturbs the screen's action, and the event counts as not sent.
    try {
        // Fetching the reporter is inside the try too, so a host that throws while supplying it is
        // treated like one that throws while reporting.
        event.sendTo(host_->logReportUtil());
    } catch (...) {
        return false;
    }
    return true;
}

bool StatisticsEvents::activitiesPanelOpened() const {
    // Without a currency type in the panel state there is no event, since that is the one value
    // here not fixed in the code.
    if (!present(panel_->xcurrency_type)) return false;
    return send({.moduleCode = "2", .channelId = "0", .actionCode = "4", .infoId = "0",
        .currencyType = panel_->xcurrency_type});
}

bool StatisticsEvents::activitiesPanelClosed() const {
    if (!present(panel_->xcurrency_type)) return false;
    return send({.moduleCode = "2", .channelId = "0", .actionCode = "5", .infoId = "0",
        .currencyType = panel_->xcurrency_type});
}

bool StatisticsEvents::noticeActivityShown(const host::ResponseActInfoModelPtr& activity) const {
    // The info id is not among the conditions, unlike in the notice's jump events; it is passed on
    // as the record holds it.
    if (!activity || !present(activity->act_style) || !present(panel_->actChannelId) ||
        !present(panel_->xcurrency_type)) {
        return false;
    }
    return send({.moduleCode = "2", .channelId = panel_->actChannelId, .actionCode = "1",
        .infoId = activity->info_id, .currencyType = panel_->xcurrency_type, .actStyle = number(activity->act_style)});
}

bool StatisticsEvents::noticeGoToJump(const host::ResponseActInfoModelPtr& activity) const {
    if (!activity || !present(activity->info_id) || !present(activity->act_style) ||
        !present(panel_->actChannelId) || !present(panel_->xcurrency_type)) {
        return false;
    }
    // Jump kind "1" marks the activity's own address, "2" a link passed in by the caller and "3"
    // an advert. The address is not a condition: what the record holds replaces the default "",
    // even when absent.
    return send({.moduleCode = "2", .channelId = panel_->actChannelId, .actionCode = "3",
        .infoId = activity->info_id, .jumpKind = "1", .jumpAddress = activity->jumpurl,
        .currencyType = panel_->xcurrency_type, .actStyle = number(activity->act_style)});
}

bool StatisticsEvents::noticeLink(const host::ResponseActInfoModelPtr& activity, const host::Text& url) const {
    if (!activity || !present(activity->info_id) || !present(activity->act_style) ||
        !present(panel_->actChannelId) || !present(panel_->xcurrency_type)) {
        return false;
    }
    return send({.moduleCode = "2", .channelId = panel_->actChannelId, .actionCode = "3",
        .infoId = activity->info_id, .jumpKind = "2", .jumpAddress = url,
        .currencyType = panel_->xcurrency_type, .actStyle = number(activity->act_style)});
}

bool StatisticsEvents::luckyBagOpened(const host::ResponseActInfoModelPtr& activity) const {
    if (!activity || !present(activity->info_id) || !present(activity->act_style) ||
        !present(panel_->actChannelId) || !present(panel_->xcurrency_type)) {
        return false;
    }
    return send({.moduleCode = "7", .channelId = panel_->actChannelId, .actionCode = "4",
        .infoId = activity->info_id, .currencyType = panel_->xcurrency_type,
        .actStyle = number(activity->act_style)});
}

bool StatisticsEvents::luckyBagUnavailable() const {
    if (!present(panel_->xcurrency_type)) return false;
    // There is no activity record to name in this case, so the info id is an empty text and the
    // act style stays 0.
    return send({.moduleCode = "7", .channelId = panel_->actChannelId, .actionCode = "1", .infoId = "",
        .currencyType = panel_->xcurrency_type});
}

bool StatisticsEvents::luckyBagClosed(const host::ResponseActInfoModelPtr& activity) const {
    // The currency type is neither required nor sent, so it goes out as "0" and a close can be
    // reported when the matching open was held back for lack of one. The act style must be
    // non-empty here, not merely present.
    if (!activity || !present(panel_->actChannelId) || !nonEmpty(activity->act_style) ||
        !present(activity->info_id)) {
        return false;
    }
    return send({.moduleCode = "7", .channelId = panel_->actChannelId, .actionCode = "5",
        .infoId = activity->info_id, .actStyle = number(activity->act_style)});
}

bool StatisticsEvents::luckyBagPurchase(const host::ResponseActInfoModelPtr& activity,
    const host::GoodsModelPtr& goods) const {
    // Price and currency come from the goods, not from the panel's currency type, so a missing
    // panel value does not stop a purchase event.
    if (!activity || !goods || !present(panel_->actChannelId) || !nonEmpty(goods->currency_type) ||
        !present(goods->iGoodsId) || !present(goods->sRealPrice) || !present(activity->act_style) ||
        !present(activity->info_id)) {
        return false;
    }
    return send({.moduleCode = "7", .channelId = panel_->actChannelId, .actionCode = "8",
        .infoId = activity->info_id, .goodsId = goods->iGoodsId, .goodsCount = "1", .price = goods->sRealPrice,
        .currencyType = goods->currency_type, .actStyle = number(activity->act_style)});
}

bool StatisticsEvents::advertTapped(const host::ResponseActInfoModelPtr& advert) const {
    // Adverts have a channel id of their own in the panel state; the activities' channel plays no
    // part in whether they are sent.
    if (!advert || !present(advert->info_id) || !present(advert->act_style) || !present(panel_->adsChannelId) ||
        !present(panel_->xcurrency_type)) {
        return false;
    }
    return send({.moduleCode = "2", .channelId = panel_->adsChannelId, .actionCode = "3",
        .infoId = advert->info_id, .jumpKind = "3", .jumpAddress = advert->jumpurl,
        .currencyType = panel_->xcurrency_type, .actStyle = number(advert->act_style)});
}

bool StatisticsEvents::advertShown(const host::ResponseActInfoModelPtr& advert) const {
    if (!advert || !present(advert->info_id) || !present(advert->act_style) || !present(panel_->adsChannelId) ||
        !present(panel_->xcurrency_type)) {
        return false;
    }
    return send({.moduleCode = "2", .channelId = panel_->adsChannelId, .actionCode = "1",
        .infoId = advert->info_id, .currencyType = panel_->xcurrency_type, .actStyle = number(advert->act_style)});
}

// Fills the fields shared by events about the selected store entry and returns a copy for the
// caller to complete. It tests nothing: an absent act style becomes 0, and callers that depend on
// the selection's info id check it beforehand.
StatisticsEvent StatisticsEvents::storeEvent(const char* actionCode) const {
    return {.moduleCode = "8", .channelId = kStoreChannel, .actionCode = actionCode,
        .infoId = store_->clickTable.info_id, .actStyle = number(store_->bankCard_ActStyle)};
}

bool StatisticsEvents::storeOpened() const {
    // Needs no state, so the only way to get false is a failing reporter.
    return send({.moduleCode = "8", .channelId = kStoreChannel, .actionCode = "4", .infoId = "0"});
}

bool StatisticsEvents::storeClosed() const {
    return send({.moduleCode = "8", .channelId = kStoreChannel, .actionCode = "5", .infoId = ""});
}

bool StatisticsEvents::cardTabShown(const host::ResponseActInfoModelPtr& card) const {
    // Uses the card passed in rather than the store's selection, so it does not go through
    // storeEvent and does not depend on which card is selected.
    if (!card || !present(card->act_style) || !nonEmpty(card->info_id)) return false;
    return send({.moduleCode = "8", .channelId = kStoreChannel, .actionCode = "1", .infoId = card->info_id,
        .actStyle = number(card->act_style)});
}

bool StatisticsEvents::diamondCardShown(const host::GoodsModelPtr& goods) const {
    if (!goods || !present(store_->clickTable.info_id) || !nonEmpty(goods->iGoodsId)) return false;
    // The goods id travels twice, as text and as a number: "205" gives goodsId "205" and
    // numericGoodsId 205. The count stays "0" because nothing is bought; the purchase events set
    // "1".
    StatisticsEvent event = storeEvent("1");
    event.goodsId = goods->iGoodsId;
    event.price = goods->sRealPrice;
    event.currencyType = "1";
    event.numericGoodsId = number(goods->iGoodsId);
    return send(event);
}

bool StatisticsEvents::colourDiamondCardShown(const host::GoodsModelPtr& goods) const {
    // Safe to call before the null test below, since null goods give an absent id. The flow id
    // stands in for iGoodsId in both id fields, and the currency type is "4" instead of the
    // diamond card's "1".
    const host::Text flowId = purchaseFlowId(goods);
    if (!goods || !present(store_->clickTable.info_id) || !present(flowId)) return false;
    StatisticsEvent event = storeEvent("1");
    event.goodsId = flowId;
    event.price = goods->sRealPrice;
    event.currencyType = "4";
    event.numericGoodsId = number(flowId);
    return send(event);
}

bool StatisticsEvents::storeRules(const host::GoodsModelPtr& goods) const {
    if (!goods || !nonEmpty(store_->clickTable.info_id)) return false;
    // Only the goods' currency type is added; goods id, count and price keep their "0" defaults.
    StatisticsEvent event = storeEvent("12");
    event.currencyType = goods->currency_type;
    return send(event);
}

bool StatisticsEvents::diamondCardPurchase(const host::GoodsModelPtr& goods) const {
    if (!goods || !present(goods->iGoodsId)) return false;
    StatisticsEvent event = storeEvent("8");
    event.goodsId = goods->iGoodsId;
    event.goodsCount = "1";
    event.currencyType = "1";
    event.numericGoodsId = number(goods->iGoodsId);
    return send(event);
}

bool StatisticsEvents::colourDiamondCardPurchase(const host::GoodsModelPtr& goods) const {
    const host::Text flowId = purchaseFlowId(goods);
    // This one test also covers null goods, because purchaseFlowId returns an absent id for them.
    if (!present(flowId)) return false;
    StatisticsEvent event = storeEvent("8");
    event.goodsId = flowId;
    event.goodsCount = "1";
    event.currencyType = "4";
    event.numericGoodsId = number(flowId);
    return send(event);
}

bool StatisticsEvents::dailyRewardClaim(const host::FlowModelPtr& reward) const {
    // The chain on togoods must stay in this order, as the count below is read from its first
    // entry without another check. Later entries are ignored. The act style has to be present
    // here, whereas storeEvent alone would send 0 for it.
    if (!reward || !nonEmpty(reward->flow_id) || !present(store_->clickTable.info_id) ||
        !present(store_->bankCard_ActStyle) || !reward->togoods || reward->togoods->empty() ||
        !reward->togoods->front()) {
        return false;
    }
    StatisticsEvent event = storeEvent("2");
    event.goodsId = reward->flow_id;
    event.goodsCount = reward->togoods->front()->goodcount;
    event.numericGoodsId = number(reward->flow_id);
    return send(event);
}

}  // namespace opsui
