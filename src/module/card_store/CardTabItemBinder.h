#pragma once
// A card to its tab of the store: the tab's image (highlighted when selected), the card's type
// image and the red point while a reward is waiting. The builder must outlive it.

#include "hostapi/ResponseActInfoModel.h"
#include "module/views/ViewBuilder.h"
#include "toolkit/View.h"

namespace opsui {

class CardTabItemBinder {
public:
    explicit CardTabItemBinder(const ViewBuilder& builder) : builder_(&builder) {}

    /// Binds one tab; throws ModuleError for an absent card or view.
    void setBankCardTitleItem(int position, int selectPosition, const host::ResponseActInfoModelPtr& card,
        const tk::ViewPtr& item, const tk::ViewPtr& typeImage, const tk::ViewPtr& redPoint) const;

private:
    const ViewBuilder* builder_;  // the store's, whose pictures the tabs are bound with
};

}  // namespace opsui
