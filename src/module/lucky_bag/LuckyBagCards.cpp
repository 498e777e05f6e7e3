#include "module/lucky_bag/LuckyBagCards.h"

#include <algorithm>

#include "module/ScreenContext.h"
#include "module/base/ModuleError.h"
#include "module/events/StatisticsEvents.h"
#include "module/ids/ResourceIds.h"
#include "module/ids/ViewIds.h"
#include "module/logging/ProtectedCall.h"
#include "module/lucky_bag/LuckyBagCardTable.h"
#include "module/lucky_bag/LuckyBagTexts.h"
#include "module/lucky_bag/PurchaseConfirm.h"
#include "module/routes/CommDialogTypeModel.h"
#include "module/routes/ScreenRoutes.h"
#include "module/routes/TipDialogRoutes.h"
#include "module/scaling/Scaling.h"
#include "module/views/ImageBinder.h"
#include "toolkit/Color.h"
#include "toolkit/SpannedText.h"

namespace opsui {

namespace {

using namespace tk::RelativeRule;

const char* const LOG_TAG = "eachPanel";
constexpr int PRIZE_WIDTH = 240;
constexpr int PRIZE_HEIGHT = 150;
constexpr int NAME_IMAGE_WIDTH = 174;
constexpr int NAME_IMAGE_HEIGHT = 37;
constexpr int MONEY_ICON_WIDTH = 18;
constexpr int MONEY_ICON_HEIGHT = 22;
constexpr int MONEY_ICON_TOP = 13;
constexpr int DIAMOND_ICON_WIDTH = 31;
constexpr int DIAMOND_ICON_HEIGHT = 25;
constexpr int DIAMOND_ICON_TOP = 10;
constexpr int TOTAL_COUNTER_WIDTH = 118;
constexpr int DAILY_COUNTER_WIDTH = 156;
constexpr int COUNTER_HEIGHT = 36;
constexpr int BUY_IMAGE_WIDTH = 178;
constexpr int BUY_IMAGE_HEIGHT = 52;
constexpr int ROW_ICON_SIDE = 38;

/// The two looks of the buy button.
struct Look {
    const char* button;
    const char* label;
    const char* separator;
    const char* price;
};
constexpr Look AVAILABLE = {"tivoran_eachitem_button", LuckyBagCards::AVAILABLE_LABEL, "#D9A454", "#954009"};
constexpr Look SOLD_OUT = {"tivoran_eachitem_huibutton", LuckyBagCards::SOLD_OUT_LABEL, "#a4a4a4", "#5B5B5B"};

void show(const tk::ViewPtr& view, bool shown) {
    view->setVisibility(shown ? tk::Visibility::Visible : tk::Visibility::Gone);
}

host::Text entry(const std::shared_ptr<const host::TextMap>& map, const char* key) {
    if (!map) return std::nullopt;
    auto it = map->find(key);
    return it == map->end() ? std::nullopt : it->second;
}

}  // namespace

LuckyBagCards::LuckyBagCards(ScreenContext& ctx, LuckyBagShared& shared)
    : ctx_(&ctx), shared_(&shared), builder_(ctx) {}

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
    protectedCall([&] { setEachPanelItemData(context, shared_->dir, position, data, card); });
    return card.card;
}

void LuckyBagCards::setEachPanelItemData(tk::Context* context, const std::string& dir, int /*position*/,
    const host::GoodsModelPtr& data, const LuckyBagCardViews& card) {
    // Until this bind arms it again, the buy button of a reused card must not buy its former goods.
    card.buyButton->setOnClickListener([](tk::View&) {});
    if (!data) throw ModuleError("setEachPanelItemData: the goods record is absent");
    bindPictures(data, card, dir);
    bindPrice(data, card, dir);
    bindCounter(data, card, dir);
    bindRows(data, card, dir);
    card.buyButton->setOnClickListener([this, context, data](tk::View&) { purchaseTapped(context, data); });
}

void LuckyBagCards::bindPictures(const host::GoodsModelPtr& data, const LuckyBagCardViews& card, const std::string& dir) {
    const ResourceIds& ids = ctx_->resourceIds();
    const std::shared_ptr<const host::TextMap> pictures = ctx_->host().viewGradientUtils().getPicString(data->sGoodsPic);
    const host::Text prize = entry(pictures, "pic_url");
    const host::Text name = entry(pictures, "fudai_img");
    const std::string prizeFile = ImageBinder::imageFile(dir, "tivoran_eachitem_prizeimg");
    const std::string nameFile = ImageBinder::imageFile(dir, "tivoran_eachitem_title");
    host::GeneralUtils& loader = ctx_->host().generalUtils();
    if (!host::isEmpty(prize)) {
        loader.displayImage(prize, card.prize, prizeFile, ids.tivoran_eachitem_prizeimg, "1");
    } else {
        ctx_->images().setImageResource(card.prize, prizeFile, ids.tivoran_eachitem_prizeimg, PRIZE_WIDTH, PRIZE_HEIGHT);
    }
    if (!host::isEmpty(name)) {
        loader.displayImage(name, card.nameImage, nameFile, ids.tivoran_eachitem_title, "1");
    } else {
        ctx_->images().setImageResource(card.nameImage, nameFile, ids.tivoran_eachitem_title, NAME_IMAGE_WIDTH,
            NAME_IMAGE_HEIGHT);
    }
}

void LuckyBagCards::bindPrice(const host::GoodsModelPtr& data, const LuckyBagCardViews& card, const std::string& dir) {
    const Scaling& s = ctx_->scaling();
    const ResourceIds& ids = ctx_->resourceIds();
    card.price->setText(LuckyBagTexts::priceText(data->currency_type, data->sRealPrice));
    if (host::isEmpty(data->currency_type) || host::isEmpty(data->sRealPrice)) return;
    auto icon = [&](const char* name, std::optional<int> id, int width, int height, int top) {
        tk::LayoutParams params = card.currencyIcon->layoutParamsOrDefault();
        params.width = static_cast<float>(s.marginLeftTen(width));
        params.height = static_cast<float>(s.marginLeftTen(height));
        params.margins.top = static_cast<float>(s.marginLeftTen(top));
        card.currencyIcon->setLayoutParams(params);
        ctx_->images().setBackgroundResource(card.currencyIcon, ImageBinder::imageFile(dir, name), id, width, height);
    };
    if (*data->currency_type == "2") {
        icon("tivoran_eachitem_moneyyuan", ids.tivoran_eachitem_moneyyuan, MONEY_ICON_WIDTH, MONEY_ICON_HEIGHT,
            MONEY_ICON_TOP);
    } else if (*data->currency_type == "1") {
        icon("tivoran_eachitem_zhuanshi", ids.tivoran_eachitem_zhuanshi, DIAMOND_ICON_WIDTH, DIAMOND_ICON_HEIGHT,
            DIAMOND_ICON_TOP);
    }
}

void LuckyBagCards::bindCounter(const host::GoodsModelPtr& data, const LuckyBagCardViews& card, const std::string& dir) {
    const Scaling& s = ctx_->scaling();
    const ResourceIds& ids = ctx_->resourceIds();
    if (!data->cur_buy_num || !data->max_buy_num || !data->limittype) {
        card.count->setText(std::string());
        show(card.counter, false);
        return;
    }
    const std::string& bought = *data->cur_buy_num;
    const std::string& limitType = *data->limittype;
    tk::SpannedText count(bought + "/" + *data->max_buy_num);
    // The host counts the bought part; a length past the text (or below 0) is kept inside it.
    const int end = std::clamp(ctx_->host().viewGradientUtils().getStringLenght(bought), 0, count.length());
    if (end > 0) count.setForegroundColor(0, end, tk::Color::parseColor(limitType == "0" ? "#FF4E00" : "#FFF660"));
    card.count->setText(std::move(count));

    auto counterLook = [&](const char* name, std::optional<int> id, int width) {
        tk::LayoutParams params = card.counter->layoutParamsOrDefault();
        params.width = static_cast<float>(s.marginLeftTen(width));
        card.counter->setLayoutParams(params);
        ctx_->images().setBackgroundResource(card.counter, ImageBinder::imageFile(dir, name), id, width, COUNTER_HEIGHT);
    };
    if (limitType == "0") {
        show(card.dayMark, false);
        counterLook("tivoran_eachitem_purchase", ids.tivoran_eachitem_purchase, TOTAL_COUNTER_WIDTH);
    } else if (limitType == "2") {
        show(card.dayMark, true);
        counterLook("tivoran_eachitem_unpurchase", ids.tivoran_eachitem_unpurchase, DAILY_COUNTER_WIDTH);
    }
    show(card.counter, true);

    // Sold out only at the limit exactly: a count above it still sells.
    const bool soldOut = LuckyBagTexts::sameCount(bought, *data->max_buy_num);
    const Look& look = soldOut ? SOLD_OUT : AVAILABLE;
    const std::optional<int> buttonId = soldOut ? ids.tivoran_eachitem_huibutton : ids.tivoran_eachitem_button;
    ctx_->images().setBackgroundResource(card.buyButton, ImageBinder::imageFile(dir, look.button), buttonId,
        BUY_IMAGE_WIDTH, BUY_IMAGE_HEIGHT);
    card.label->setTextColor(tk::Color::parseColor(look.label));
    card.separator->setBackgroundColor(tk::Color::parseColor(look.separator));
    card.price->setTextColor(tk::Color::parseColor(look.price));
    if (soldOut) card.banner->setText(limitType == "0" ? "已达购买上限" : "今日已达购买上限");
    show(card.banner, soldOut);
}

void LuckyBagCards::bindRows(const host::GoodsModelPtr& data, const LuckyBagCardViews& card, const std::string& dir) {
    const ResourceIds& ids = ctx_->resourceIds();
    const std::string fallback = ImageBinder::imageFile(dir, "tivoran_eachitem_listimg");
    const std::array<LuckyBagCardViews::Row, LuckyBagCardViews::ROW_COUNT> rows = card.rows();
    for (const LuckyBagCardViews::Row& row : rows) show(row.layout, false);
    if (!data->detail) return;
    const std::size_t shown = std::min(data->detail->size(), rows.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const host::GPMGoodsDetailPtr& content = (*data->detail)[i];
        if (!content) continue;
        const LuckyBagCardViews::Row& row = rows.at(i);
        show(row.layout, true);
        // A reused card shows nothing of the goods it showed before: without an icon or a name
        // the row shows the default icon and no name.
        if (!host::isEmpty(content->sGoodsPic)) {
            ctx_->host().generalUtils().displayImage(content->sGoodsPic, row.icon, fallback, ids.tivoran_eachitem_listimg,
                "1");
        } else {
            ctx_->images().setImageResource(row.icon, fallback, ids.tivoran_eachitem_listimg, ROW_ICON_SIDE, ROW_ICON_SIDE);
        }
        row.name->setText(content->sGoodsName.value_or(""));
    }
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
    const std::string& dir = shared_->dir;
    if (!shared_->tipLayout) shared_->tipLayout = tip.VoPelTipDialogInitLayout(context, dir);
    tip.showTipDialog(context, dir, [&] {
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
    if (ctx_->events().luckyBagPurchase(shared_->currentRecord, goods)) {
        host.logger().d(LOG_TAG, "福袋面板点击购买上报结束");
    }
    if (host::isEmpty(goods->iGoodsId) || host::isEmpty(goods->sGoodsName) || host::isEmpty(goods->iActionId)) return;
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
