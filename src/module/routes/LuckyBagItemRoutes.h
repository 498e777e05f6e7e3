#pragma once
// The lucky-bag goods card operation, called by the host's list adapter by name.

#include "hostapi/GoodsModel.h"
#include "toolkit/View.h"

namespace opsui {

class LuckyBagItemRoutes {
public:
    virtual ~LuckyBagItemRoutes() = default;
    /// A new card when `convertView` is null, else `convertView` bound again to `goods`.
    virtual tk::ViewPtr vopelEachItem(tk::Context* context, int position, tk::ViewPtr convertView,
        host::GoodsModelPtr goods, int selectPosition) = 0;
};

}  // namespace opsui
