#pragma once
// An activity record to the lucky-bag panel's views: the title, the period line and the goods
// list's width and divider for the number of bags. The context and the views must outlive it.

#include <cstddef>

#include "hostapi/GoodsModel.h"
#include "hostapi/ResponseActInfoModel.h"
#include "module/lucky_bag/LuckyBagPanelViews.h"

namespace opsui {

class ScreenContext;

class LuckyBagPanelBinder {
public:
    /// The goods list's width and divider in design pixels for a number of bags: up to three
    /// the cards sit centred without scrolling; four or more scroll at the full width. A
    /// divider of 0 leaves the divider as it is.
    struct ListWidth {
        int width;
        int divider;
    };
    static ListWidth listWidthFor(std::size_t goods);

    LuckyBagPanelBinder(ScreenContext& ctx, LuckyBagPanelViews& views) : ctx_(&ctx), views_(views) {}
    // Holds references into its screen: never copied with it.
    LuckyBagPanelBinder(const LuckyBagPanelBinder&) = delete;
    LuckyBagPanelBinder& operator=(const LuckyBagPanelBinder&) = delete;

    /// Binds a present record on the built panel and gives its goods, the list's data.
    host::HostList<host::GoodsModel> setEachPanelData(const host::ResponseActInfoModelPtr& record) const;

private:
    ScreenContext* ctx_;
    LuckyBagPanelViews& views_;  // the panel's
};

}  // namespace opsui
