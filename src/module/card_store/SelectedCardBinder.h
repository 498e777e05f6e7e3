#pragma once
// Binds the selected card into the store: the gifts of the left summary, the card picture, the
// date line, the buy button with its price and currency (or its bought-out look), the reward grid
// and the rules strip; and reports the card's goods as shown while the store is open. Sizes are
// design pixels. The context and the views must outlive it.

#include <functional>

#include "hostapi/ResponseActInfoModel.h"
#include "module/card_store/StoreState.h"
#include "module/views/PictureBinder.h"
#include "module/card_store/CardStorePanelViews.h"

namespace opsui {

class ScreenContext;

class SelectedCardBinder {
public:
    /// `sendMessage` asks the host to report the tabs in view.
    SelectedCardBinder(ScreenContext& screen, const PictureBinder& pictures, CardStorePanelViews& views,
        std::function<void()> sendMessage)
        : screen_(&screen), pictures_(&pictures), views_(&views), sendMessage_(std::move(sendMessage)) {}

    /// Binds `card` with its reward columns; throws ModuleError for an absent card or a store
    /// that is not built.
    void setBankCardTabData(const host::ResponseActInfoModelPtr& card, const RewardGroups& groups) const;

    // The summary's looks, for the binding and for the purchase flow.
    /// The date line for a purchase count: the claim deadline once bought (with the card's end
    /// time), else the purchase deadline, else nothing.
    void setDateLine(const host::ResponseActInfoModelPtr& card, const host::GoodsModelPtr& goods,
        const host::Text& curBuyNum) const;
    /// The buy button as bought out: its own image, no label, icon, divider or price.
    void showBoughtOut() const;
    /// The buy button with its label, icon, divider and price, on the normal image.
    void showBuyable() const;
    /// How a price shows: diamonds in whole diamonds with the diamond icon, colour diamonds as
    /// they are with their icon, a currency the store does not sell in as it is, without an icon.
    enum class PriceLook { Diamonds, ColourDiamonds, Unsupported };
    /// The look of a currency type ("1" diamonds, "4" colour diamonds).
    static PriceLook lookOf(const host::Text& currency);
    void showPrice(PriceLook look, const std::string& sRealPrice) const;

private:
    void bindGifts(const host::HostList<host::GPMGoodsDetail>& gifts, bool hasGoods) const;
    void bindGift(const host::GPMGoodsDetailPtr& gift, const tk::ViewPtr& picture, tk::TextView& count) const;
    void bindGoods(const host::ResponseActInfoModelPtr& card, const host::GoodsModelPtr& goods) const;
    void reportGoodsShown(const host::GoodsModelPtr& goods, bool diamonds) const;
    void bindRewards(const RewardGroups& groups) const;

    ScreenContext* screen_;
    const PictureBinder* pictures_;
    CardStorePanelViews* views_;
    std::function<void()> sendMessage_;
};

}  // namespace opsui
