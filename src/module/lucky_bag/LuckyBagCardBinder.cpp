#include "module/lucky_bag/LuckyBagCardBinder.h"

#include <algorithm>

#include "module/ScreenContext.h"
#include "module/ids/ResourceIds.h"
#include "module/lucky_bag/LuckyBagCardTable.h"
#include "module/lucky_bag/LuckyBagCards.h"
#include "module/lucky_bag/LuckyBagTexts.h"
#include "module/scaling/Scaling.h"
#include "module/views/ViewVisibility.h"
#include "toolkit/Color.h"
#include "toolkit/SpannedText.h"

namespace opsui {

namespace {

constexpr double MONEY_ICON_WIDTH = 18;
constexpr double MONEY_ICON_HEIGHT = 22;
constexpr double MONEY_ICON_TOP = 13;
constexpr double TOTAL_COUNTER_WIDTH = 118;

/// The two looks of the buy button.
struct Look {
    Picture button;
    const char* label;
    const char* separator;
    const char* price;
};
constexpr Look AVAILABLE = {
    pictures::tivoran_eachitem_button, LuckyBagCards::AVAILABLE_LABEL, "#D9A454", "#954009"};
constexpr Look SOLD_OUT = {
    pictures::tivoran_eachitem_huibutton, LuckyBagCards::SOLD_OUT_LABEL, "#a4a4a4", "#5B5B5B"};

host::Text entry(const std::shared_ptr<const host::TextMap>& map, const char* key) {
    if (!map) return std::nullopt;
    auto it = map->find(key);
    return it == map->end() ? std::nullopt : it->second;
}

}  // namespace

LuckyBagCardBinder::LuckyBagCardBinder(const ScreenContext& ctx, const std::string& dir)
    : ctx_(&ctx), dir_(dir), pictures_(ctx, dir_) {}

void LuckyBagCardBinder::bind(
    const host::GoodsModelPtr& data, const LuckyBagCardViews& card) const {
    bindPictures(data, card);
    bindPrice(data, card);
    bindCounter(data, card);
    bindRows(data, card);
}

void LuckyBagCardBinder::display(
    const host::Text& url, const tk::ViewPtr& view, const Picture& fallback) const {
    ctx_->host().generalUtils().displayImage(
        url, view, pictures_.file(fallback), ctx_->resourceIds().*fallback.drawable, "1");
}

void LuckyBagCardBinder::bindPictures(
    const host::GoodsModelPtr& data, const LuckyBagCardViews& card) const {
    const std::shared_ptr<const host::TextMap> urls =
        ctx_->host().viewGradientUtils().getPicString(data->sGoodsPic);
    const host::Text prize = entry(urls, "pic_url");
    const host::Text name = entry(urls, "fudai_img");
    if (!host::isEmpty(prize)) {
        display(prize, card.prize, pictures::tivoran_eachitem_prizeimg);
    } else {
        pictures_.bind(card.prize, pictures::tivoran_eachitem_prizeimg, CARD_PRIZE_WIDTH,
            CARD_PRIZE_HEIGHT, PictureAs::Image);
    }
    if (!host::isEmpty(name)) {
        display(name, card.nameImage, pictures::tivoran_eachitem_title);
    } else {
        pictures_.bind(card.nameImage, pictures::tivoran_eachitem_title, CARD_NAME_IMAGE_WIDTH,
            CARD_NAME_IMAGE_HEIGHT, PictureAs::Image);
    }
}

void LuckyBagCardBinder::bindPrice(
    const host::GoodsModelPtr& data, const LuckyBagCardViews& card) const {
    const Scaling& s = ctx_->scaling();
    card.price->setText(LuckyBagTexts::priceText(data->currency_type, data->sRealPrice));
    // The picture is decoded at `pictureWidth` x `height` (the view's width unless given).
    auto icon = [&](const Picture& picture, double width, double height, double top, double pictureWidth = 0) {
        tk::LayoutParams params = card.currencyIcon->layoutParamsOrDefault();
        params.width = static_cast<float>(s.marginLeftTen(width));
        params.height = static_cast<float>(s.marginLeftTen(height));
        params.margins.top = static_cast<float>(s.marginLeftTen(top));
        card.currencyIcon->setLayoutParams(params);
        pictures_.bind(card.currencyIcon, picture, pictureWidth > 0 ? pictureWidth : width, height);
    };
    const bool priced = !host::isEmpty(data->currency_type) && !host::isEmpty(data->sRealPrice);
    if (priced && *data->currency_type == "2") {
        icon(pictures::tivoran_eachitem_moneyyuan, MONEY_ICON_WIDTH, MONEY_ICON_HEIGHT,
            MONEY_ICON_TOP);
    } else if (priced && *data->currency_type == "1") {
        icon(pictures::tivoran_eachitem_zhuanshi, CARD_DIAMOND_ICON_WIDTH, CARD_ICON_HEIGHT,
            CARD_ICON_TOP);
    } else {
        // No price to show: the icon as the card was built, not the one of the goods a reused
        // card showed before.
        icon(pictures::tivoran_eachitem_zhuanshi, CARD_ICON_WIDTH, CARD_ICON_HEIGHT, CARD_ICON_TOP,
            CARD_DIAMOND_ICON_WIDTH);
    }
}

void LuckyBagCardBinder::bindCounter(
    const host::GoodsModelPtr& data, const LuckyBagCardViews& card) const {
    const Scaling& s = ctx_->scaling();
    // The buy button's look: sold out or available, the banner only when sold out.
    auto look = [&](bool soldOut, const std::string& limitType) {
        const Look& shown = soldOut ? SOLD_OUT : AVAILABLE;
        pictures_.bind(card.buyButton, shown.button, CARD_BUY_IMAGE_WIDTH, CARD_BUY_HEIGHT);
        card.label->setTextColor(tk::Color::parseColor(shown.label));
        card.separator->setBackgroundColor(tk::Color::parseColor(shown.separator));
        card.price->setTextColor(tk::Color::parseColor(shown.price));
        if (soldOut) card.banner->setText(limitType == "0" ? "已达购买上限" : "今日已达购买上限");
        showView(card.banner, soldOut);
    };
    if (!data->cur_buy_num || !data->max_buy_num || !data->limittype) {
        card.count->setText(std::string());
        showView(card.counter, false);
        // Nothing says the goods are sold out: a reused card must not keep the grey button and
        // the banner of the goods it showed before.
        look(false, std::string());
        return;
    }
    const std::string& bought = *data->cur_buy_num;
    const std::string& limitType = *data->limittype;
    tk::SpannedText count(bought + "/" + *data->max_buy_num);
    // The host counts the bought part; a length past the text (or below 0) is kept inside it.
    const int end =
        std::clamp(ctx_->host().viewGradientUtils().getStringLenght(bought), 0, count.length());
    if (end > 0)
        count.setForegroundColor(
            0, end, tk::Color::parseColor(limitType == "0" ? "#FF4E00" : "#FFF660"));
    card.count->setText(std::move(count));

    auto counterLook = [&](const Picture& picture, double width) {
        tk::LayoutParams params = card.counter->layoutParamsOrDefault();
        params.width = static_cast<float>(s.marginLeftTen(width));
        card.counter->setLayoutParams(params);
        pictures_.bind(card.counter, picture, width, CARD_COUNTER_HEIGHT);
    };
    if (limitType == "0") {
        showView(card.dayMark, false);
        counterLook(pictures::tivoran_eachitem_purchase, TOTAL_COUNTER_WIDTH);
    } else {
        // A daily limit, and any type the card does not know: the counter as built, day mark
        // included, not the one of the goods a reused card showed before.
        showView(card.dayMark, true);
        counterLook(pictures::tivoran_eachitem_unpurchase, CARD_COUNTER_WIDTH);
    }
    showView(card.counter, true);

    // Sold out only at the limit exactly: a count above it still sells.
    look(LuckyBagTexts::sameCount(bought, *data->max_buy_num), limitType);
}

void LuckyBagCardBinder::bindRows(
    const host::GoodsModelPtr& data, const LuckyBagCardViews& card) const {
    const std::array<LuckyBagCardViews::Row, LuckyBagCardViews::ROW_COUNT> rows = card.rows();
    for (const LuckyBagCardViews::Row& row : rows) showView(row.layout, false);
    if (!data->detail) return;
    const std::size_t shown = std::min(data->detail->size(), rows.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const host::GPMGoodsDetailPtr& content = (*data->detail)[i];
        if (!content) continue;
        const LuckyBagCardViews::Row& row = rows.at(i);
        showView(row.layout, true);
        // A reused card shows nothing of the goods it showed before: without an icon or a name
        // the row shows the default icon and no name.
        if (!host::isEmpty(content->sGoodsPic)) {
            display(content->sGoodsPic, row.icon, pictures::tivoran_eachitem_listimg);
        } else {
            pictures_.bind(row.icon, pictures::tivoran_eachitem_listimg, CARD_ROW_ICON_SIDE,
                CARD_ROW_ICON_SIDE, PictureAs::Image);
        }
        row.name->setText(content->sGoodsName.value_or(""));
    }
}

}  // namespace opsui
