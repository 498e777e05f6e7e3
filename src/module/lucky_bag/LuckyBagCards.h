#pragma once
// The cards of the lucky-bag panel's goods list, asked for by the host's list adapter through
// `vopelEachItem`: a new card when the list has none to reuse, else the reused card bound again.
// A bind shows the prize and name pictures, the contents rows, the purchase counter, the price
// and the available or sold-out look, and arms the buy button. A tap on it runs the purchase:
// the host's purchase lock, the pay type, the confirmation through the tip dialog and, on
// confirm, the purchase event and the host's purchase request. Keeps the card last built for
// each position until the panel's release frees them. The context and the shared state outlive it.

#include <map>
#include <memory>

#include "hostapi/GoodsModel.h"
#include "module/lucky_bag/LuckyBagCardViews.h"
#include "module/lucky_bag/LuckyBagShared.h"
#include "module/routes/LuckyBagItemRoutes.h"
#include "module/views/ViewBuilder.h"

namespace opsui {

class ScreenContext;

class LuckyBagCards final : public LuckyBagItemRoutes {
public:
    /// Colours of the two looks of a card's buy button.
    static constexpr const char* AVAILABLE_LABEL = "#A13E00";
    static constexpr const char* SOLD_OUT_LABEL = "#636363";

    LuckyBagCards(ScreenContext& ctx, LuckyBagShared& shared);

    /// Always gives a card; a bind that fails stops where it failed and the card is returned as
    /// far as it was bound, its buy button then doing nothing. Building needs a context
    /// (ModuleError without one), reusing a card built here.
    tk::ViewPtr vopelEachItem(tk::Context* context, int position, tk::ViewPtr convertView, host::GoodsModelPtr data,
        int selectPosition) override;
    /// Binds one goods record to one card's views; throws where a value cannot be shown.
    void setEachPanelItemData(tk::Context* context, const std::string& dir, int position,
        const host::GoodsModelPtr& data, const LuckyBagCardViews& card);
    /// What a tap on a card's buy button does for its goods record.
    void purchaseTapped(tk::Context* context, const host::GoodsModelPtr& goods);
    /// Frees every remembered card's images and children and forgets them.
    void releaseCards();

    const std::map<int, tk::ViewPtr>& cards() const { return cards_; }
    /// The views of a card built here, found again by their ids; ModuleError when the view is
    /// absent or not such a card.
    LuckyBagCardViews findCard(const tk::ViewPtr& card) const;
    /// The text of the host lock entry every card's buy button uses.
    static std::string lockKey();

private:
    void confirmed(const host::GoodsModelPtr& goods);

    ScreenContext* ctx_;
    LuckyBagShared* shared_;
    ViewBuilder builder_;
    std::map<int, tk::ViewPtr> cards_;
};

}  // namespace opsui
