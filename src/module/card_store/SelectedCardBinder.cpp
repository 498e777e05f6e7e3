/*
 * Shows the selected card in the store panel: its picture, up to two gifts, the deadline, the buy
 * button with its price, and the rewards with their rules strip. The entry method lays out the
 * gifts first, then notes the card's type and style in the screen's store state, binds pictures
 * and goods, and ends with the rewards. The order matters, because the gift layout may hide the
 * buy button and the goods step may show it again. The panel's views are reused from card to card,
 * so branches also clear what an earlier card left. Showing goods at a supported price also
 * reports the exposure, governed by the store's isShowing state.
 */
#include "module/card_store/SelectedCardBinder.h"

#include "module/ScreenContext.h"
#include "module/base/ModuleError.h"
#include "module/card_store/StoreTexts.h"
#include "module/events/StatisticsEvents.h"
#include "module/logging/Log.h"
#include "module/scaling/Scaling.h"
#include "toolkit/Color.h"
#include "toolkit/SpannedText.h"

namespace opsui {

namespace {

constexpr int DEFAULT_GIFT_SIZE = 74;
// Distance of each of two gifts from its own side, the first from the left and the second from the
// right; the next value is the left margin of a gift standing alone.
constexpr double TWO_GIFTS_MARGIN = 28.5;
constexpr double ONE_GIFT_MARGIN = 88;
// The highlighted start of the rules strip: the blank and the first digit.
constexpr int RULES_HIGHLIGHT_LENGTH = 2;

// Skips a view that is null, unlike the direct calls elsewhere in this class, which need the view
// to exist.
void setVisibility(const tk::ViewPtr& view, tk::Visibility visibility) {
    if (view) view->setVisibility(visibility);
}

}  // namespace

void SelectedCardBinder::setBankCardTabData(const host::ResponseActInfoModelPtr& card, const RewardGroups& groups) const {
    CardStorePanelViews& v = *views_;
    if (!v.root) throw ModuleError("setBankCardTabData: the store is not built");
    // Only the first entry of the card's data is shown. An absent card, absent data and an empty
    // list all end as null, which the steps below treat as a card without goods.
    const host::GoodsModelPtr goods = card && card->data && !card->data->empty() ? card->data->front() : nullptr;
    const host::HostList<host::GPMGoodsDetail> gifts = goods ? goods->detail : std::nullopt;

    // Runs before the check for an absent card, so in that case the gifts and the buy button of
    // the previous card are hidden before the error is thrown.
    bindGifts(gifts, goods != nullptr);
    if (!card) throw ModuleError("setBankCardTabData: the card is absent");

    StoreState& store = screen_->store();
    // An empty title icon is stored as "8", so the type is replaced for each card; the style on
    // the next line is replaced only when the card has one.
    store.BankCardTypeModel_Type = host::isEmpty(card->getTitleicon()) ? "8" : *card->getTitleicon();
    if (card->getAct_style()) store.bankCard_ActStyle = card->getAct_style();

    if (!host::isEmpty(card->getPic_url())) {
        pictures_->display(card->getPic_url(), v.cardPicture, pictures::tivoran_bankcard_lefttop, "1");
    } else {
        pictures_->bind(v.cardPicture, pictures::tivoran_bankcard_lefttop, 326, 120, PictureAs::Image);
    }

    // Asks for the same count as the two-gift layout, so only a gift that was made visible is
    // filled. With three or more gifts the first two are shown. A null gift makes bindGift throw,
    // which skips the steps after it.
    if (gifts && gifts->size() >= 2) bindGift((*gifts)[1], v.giftTwo, *v.giftTwoCount);
    if (goods) {
        bindGoods(card, goods);
        if (gifts && !gifts->empty()) bindGift(gifts->front(), v.giftOne, *v.giftOneCount);
    } else {
        // Without goods there is no deadline to tell; the card viewed before had its own.
        v.dateLine->setText(std::string());
    }
    // Reached with or without goods, since the rewards come from the groups and not from the
    // card's data.
    bindRewards(groups);
}

// Decides only visibility and margins; texts and pictures follow in bindGift. Absent goods or an
// absent list hide the buy button too, while an empty list shows it. With a single gift the button
// is hidden here, and bindGoods shows it again if the card is bought out or has a supported price.
// This therefore has to run before bindGoods.
void SelectedCardBinder::bindGifts(const host::HostList<host::GPMGoodsDetail>& gifts, bool hasGoods) const {
    CardStorePanelViews& v = *views_;
    const Scaling& s = screen_->scaling();
    if (!hasGoods || !gifts) {
        for (const tk::ViewPtr& view : {tk::ViewPtr(v.giftOne), tk::ViewPtr(v.giftTwo), tk::ViewPtr(v.giftOneCount),
                 tk::ViewPtr(v.giftTwoCount), tk::ViewPtr(v.buyButton)}) {
            setVisibility(view, tk::Visibility::Invisible);
        }
        return;
    }
    if (gifts->size() >= 2) {
        // The buy button as built: shown, whatever the card viewed before left it.
        for (const tk::ViewPtr& view : {tk::ViewPtr(v.giftOne), tk::ViewPtr(v.giftTwo), tk::ViewPtr(v.giftOneCount),
                 tk::ViewPtr(v.giftTwoCount), tk::ViewPtr(v.buyButton)}) {
            setVisibility(view, tk::Visibility::Visible);
        }
        // Written on each pass because the first gift's margin depends on the count: it may still
        // be 88 from a card with one gift. The parameters are edited in place, so a layout has to
        // be requested for the new values to take effect.
        v.giftOne->layoutParamsOrDefault().margins.left = static_cast<float>(s.marginLeftTen(TWO_GIFTS_MARGIN));
        v.giftTwo->layoutParamsOrDefault().margins.right = static_cast<float>(s.marginLeftTen(TWO_GIFTS_MARGIN));
        v.giftOne->requestLayout();
        v.giftTwo->requestLayout();
    } else if (gifts->size() == 1) {
        setVisibility(v.giftOne, tk::Visibility::Visible);
        setVisibility(v.giftOneCount, tk::Visibility::Visible);
        for (const tk::ViewPtr& view : {tk::ViewPtr(v.giftTwo), tk::ViewPtr(v.giftTwoCount), tk::ViewPtr(v.buyButton)}) {
            setVisibility(view, tk::Visibility::Invisible);
        }
        // Centres the single gift in the summary.
        v.giftOne->layoutParamsOrDefault().margins.left = static_cast<float>(s.marginLeftTen(ONE_GIFT_MARGIN));
        v.giftOne->requestLayout();
    } else {
        // No gifts: none shown and the buy button as built, not what the card viewed before left.
        for (const tk::ViewPtr& view :
            {tk::ViewPtr(v.giftOne), tk::ViewPtr(v.giftTwo), tk::ViewPtr(v.giftOneCount), tk::ViewPtr(v.giftTwoCount)}) {
            setVisibility(view, tk::Visibility::Invisible);
        }
        setVisibility(v.buyButton, tk::Visibility::Visible);
    }
}

void SelectedCardBinder::bindGift(const host::GPMGoodsDetailPtr& gift, const tk::ViewPtr& picture,
    tk::TextView& count) const {
    if (!gift) throw ModuleError("setBankCardTabData: a gift of the card is absent");
    // Set before the picture is chosen, so the count belongs to this gift whichever of the two
    // picture branches follows.
    count.setText(StoreTexts::giftCount(gift->iPacketNum));
    if (!host::isEmpty(gift->sGoodsPic)) {
        pictures_->display(gift->sGoodsPic, picture, pictures::tivoran_bankcard_default, "1");
    } else {
        pictures_->bind(picture, pictures::tivoran_bankcard_default, DEFAULT_GIFT_SIZE, DEFAULT_GIFT_SIZE, PictureAs::Image);
    }
}

// Chooses between two deadlines by the number bought. With "1" bought, a purchase limit and an end
// time on the card, it is the claim deadline; with "0" it is the purchase deadline, if the goods
// have an end time. A bought card without an end time of its own also falls to the purchase
// deadline. The line is blank if the number is empty.
void SelectedCardBinder::setDateLine(const host::ResponseActInfoModelPtr& card, const host::GoodsModelPtr& goods,
    const host::Text& curBuyNum) const {
    std::string line;
    const std::optional<double> bought = StoreTexts::number(curBuyNum);
    if (!host::isEmpty(curBuyNum) && goods->max_buy_num && bought && *bought >= 1 &&
        !StoreTexts::isEmpty(card->getAct_end_time())) {
        line = StoreTexts::claimDeadline(card->getAct_end_time());
    } else if (!host::isEmpty(curBuyNum) && !StoreTexts::isEmpty(goods->dtEndTime)) {
        line = StoreTexts::purchaseDeadline(goods->dtEndTime);
    }
    // Also set when nothing applied, which clears the deadline of the card viewed before.
    views_->dateLine->setText(line);
}

// The button itself carries the bought-out picture, so its label, icon, divider and price are
// taken away. The button is shown explicitly because bindGifts may have hidden it. The next
// buyable card reverses this through showBuyable.
void SelectedCardBinder::showBoughtOut() const {
    CardStorePanelViews& v = *views_;
    v.buyButton->setVisibility(tk::Visibility::Visible);
    for (const tk::ViewPtr& view :
        {tk::ViewPtr(v.buyLabel), tk::ViewPtr(v.currencyIcon), tk::ViewPtr(v.divider), tk::ViewPtr(v.price)}) {
        setVisibility(view, tk::Visibility::Gone);
    }
    pictures_->bind(v.buyButton, pictures::tivoran_bankcard_isbuy, DEFAULT_GIFT_SIZE, DEFAULT_GIFT_SIZE);
}

// Brings back the four views that the bought-out look removes, including a currency icon hidden
// for an unsupported currency. It leaves the button's own visibility as bindGifts set it.
void SelectedCardBinder::showBuyable() const {
    CardStorePanelViews& v = *views_;
    for (const tk::ViewPtr& view :
        {tk::ViewPtr(v.buyLabel), tk::ViewPtr(v.currencyIcon), tk::ViewPtr(v.divider), tk::ViewPtr(v.price)}) {
        setVisibility(view, tk::Visibility::Visible);
    }
    pictures_->bind(v.buyButton, pictures::tivoran_eachitem_button, 260, 75);
}

SelectedCardBinder::PriceLook SelectedCardBinder::lookOf(const host::Text& currency) {
    if (host::isText(currency, "1")) return PriceLook::Diamonds;
    if (host::isText(currency, "4")) return PriceLook::ColourDiamonds;
    return PriceLook::Unsupported;
}

// The two supported currencies differ in both text format and icon. The icon's visibility is
// touched only in the unsupported case, so showBuyable has to run first to make it visible for the
// others.
void SelectedCardBinder::showPrice(PriceLook look, const std::string& sRealPrice) const {
    CardStorePanelViews& v = *views_;
    switch (look) {
        case PriceLook::Diamonds:
            v.price->setText(StoreTexts::diamondPrice(sRealPrice));
            pictures_->bind(v.currencyIcon, pictures::tivoran_bankcard_leftdiamond, 60, 56);
            break;
        case PriceLook::ColourDiamonds:
            v.price->setText(StoreTexts::plainPrice(sRealPrice));
            pictures_->bind(v.currencyIcon, pictures::tivoran_bankcard_colordiamond, 18, 22);
            break;
        case PriceLook::Unsupported:
            v.price->setText(StoreTexts::plainPrice(sRealPrice));
            // Invisible keeps the icon's space, so the rest of the button does not shift.
            v.currencyIcon->setVisibility(tk::Visibility::Invisible);
            break;
    }
}

// Needs both the card and the goods to be present. It ends in one of four ways: bought out,
// buyable without a price, buyable at a supported price, or showing a price in a currency that
// does not fit the card. Only the third is reported as an exposure.
void SelectedCardBinder::bindGoods(const host::ResponseActInfoModelPtr& card, const host::GoodsModelPtr& goods) const {
    const Log& log = screen_->log();
    log.plLogDebug("当前购买的次数为：" + orNil(goods->cur_buy_num) + "最大的购买次数为：" + orNil(goods->max_buy_num));
    setDateLine(card, goods, goods->cur_buy_num);
    log.plLogDebug("可购买类型：" + orNil(goods->currency_type));

    const std::optional<double> bought = StoreTexts::number(goods->cur_buy_num);
    const std::optional<double> allowed = StoreTexts::number(goods->max_buy_num);
    // Compared as numbers, not as text: "10" bought of "9" allowed counts as bought out, though as
    // text "10" sorts before "9". Reaching the limit is enough, so "1" of "1" is bought out and
    // "0" of "1" is not. If either value is missing or gives no number, the card stays buyable.
    if (!host::isEmpty(goods->cur_buy_num) && !host::isEmpty(goods->max_buy_num) && bought && allowed &&
        *bought >= *allowed) {
        showBoughtOut();
        return;
    }
    showBuyable();
    if (host::isEmpty(goods->currency_type) || host::isEmpty(goods->sRealPrice)) {
        // No price to show: the price and its icon as built, not those of the card viewed before.
        views_->price->setText(std::string());
        pictures_->bind(views_->currencyIcon, pictures::tivoran_bankcard_leftdiamond, 60, 56);
        return;
    }
    const host::Text& style = card->getAct_style();
    // Currency and card style have to agree: "1" goes with "25" and "4" with "27", so currency "1"
    // on a card of style "27" counts as unsupported. Both flags cannot be true at once, which lets
    // the code below tell the two apart by the first alone.
    const bool diamonds = host::isText(goods->currency_type, "1") && host::isText(style, "25");
    const bool colourDiamonds = host::isText(goods->currency_type, "4") && host::isText(style, "27");
    if (diamonds || colourDiamonds) {
        views_->buyButton->setVisibility(tk::Visibility::Visible);
        showPrice(diamonds ? PriceLook::Diamonds : PriceLook::ColourDiamonds, *goods->sRealPrice);
        reportGoodsShown(goods, diamonds);
    } else {
        // A currency the card is not sold in: the price alone; a tap says so (purchase flow).
        showPrice(PriceLook::Unsupported, *goods->sRealPrice);
    }
}

// Reports nothing while the store is closed. The first report after opening also sends the message
// and moves the state to Open; later bindings in the open store report again but send no message.
void SelectedCardBinder::reportGoodsShown(const host::GoodsModelPtr& goods, bool diamonds) const {
    StoreState& store = screen_->store();
    switch (store.isShowing) {
        case StoreExposure::Closed:
            return;
        case StoreExposure::JustOpened:
            if (sendMessage_) sendMessage_();
            break;
        case StoreExposure::Open:
            break;
    }
    const Log& log = screen_->log();
    const StatisticsEvents& events = screen_->events();
    const bool sent = diamonds ? events.diamondCardShown(goods) : events.colourDiamondCardShown(goods);
    // The state is read again instead of relying on the switch above, so a change made during the
    // callback or the report is not overwritten. It advances whether or not the report was sent.
    if (store.isShowing == StoreExposure::JustOpened) store.isShowing = StoreExposure::Open;
    if (sent) {
        log.plLogDebug(diamonds ? "diamal message show report is success" : "cloordiamal message show report is success");
    } else {
        log.plLogDebug(std::string(diamonds ? "不满足钻石可购买展示上报需求，当前参数有为nil的情况：info_id："
                                            : "不满足彩钻可购买展示上报需求，当前参数有为nil的情况：info_id：") +
            orNil(store.clickTable.info_id) + ",igoodsId：" + orNil(goods->iGoodsId));
    }
}

// Each group becomes one column of the grid, in the order given. Without groups the adapter gets
// an empty value, so the columns of the card viewed before do not remain.
void SelectedCardBinder::bindRewards(const RewardGroups& groups) const {
    CardStorePanelViews& v = *views_;
    if (groups.empty()) {
        v.rulesStrip->setVisibility(tk::Visibility::Invisible);
        if (v.gridAdapter) v.gridAdapter->setData(host::Value());
        return;
    }
    host::ValueList columns;
    columns.reserve(groups.size());
    for (const RewardGroup& group : groups) columns.push_back(host::Value::listOf(group));
    if (v.gridAdapter) v.gridAdapter->setData(host::Value(std::move(columns)));

    const RewardGroup& last = groups.back();
    // The day count is worked out from the number of columns and whether the last one holds two
    // rewards: four groups ending in a single reward pass 4 and false. An absent last group also
    // passes false.
    const long long days = StoreTexts::dayCount(groups.size(), last && last->size() >= 2);
    tk::SpannedText text(StoreTexts::rulesText(days));
    text.setForegroundColor(0, RULES_HIGHLIGHT_LENGTH, tk::Color::parseColor(StoreTexts::RULES_HIGHLIGHT));
    v.rulesStrip->setText(std::move(text));
    // The strip may still be hidden from a card without rewards, so it is shown again once its new
    // text is in place.
    v.rulesStrip->setVisibility(tk::Visibility::Visible);
}

}  // namespace opsui
