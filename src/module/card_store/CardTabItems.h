#pragma once
// The store's tabs, one per card, asked for by the tab list's adapter through
// `initBankCardTopItem`: a new tab item when the list has none to reuse, else the reused one bound
// again. A tab shows its card's type image (highlighted when selected) and a red point while a
// reward of the card is waiting. Every item built is kept, by position, until the release.
// Sizes are design pixels. The context must outlive it.

#include <map>

#include "hostapi/ResponseActInfoModel.h"
#include "module/card_store/CardTabItemBinder.h"
#include "module/card_store/CardTabItemViews.h"
#include "module/views/ViewBuilder.h"
#include "toolkit/View.h"

namespace opsui {

class ScreenContext;

class CardTabItems {
public:
    CardTabItems(ScreenContext& screen, const ViewBuilder& builder)
        : screen_(&screen), builder_(&builder), binder_(builder) {}

    /// Always gives the item: a binding that fails is logged and the item returned as far as it
    /// was bound. Building a new item needs a context (ModuleError without one).
    tk::ViewPtr initBankCardTopItem(tk::Context* context, int position, tk::ViewPtr convertView,
        const host::ResponseActInfoModelPtr& card, int selectPosition);

    /// The items built so far, by the position they were built for.
    const std::map<int, CardTabItemViews>& items() const { return items_; }
    /// Frees every item's type image and background and detaches its children; forgets them all.
    void release();

private:
    tk::ViewPtr build(tk::Context& context, int position);

    ScreenContext* screen_;
    const ViewBuilder* builder_;
    CardTabItemBinder binder_;
    std::map<int, CardTabItemViews> items_;
};

}  // namespace opsui
