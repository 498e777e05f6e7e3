#pragma once
// Goods record: one article on sale in an activity (element of an activity record's `data`).

#include <memory>

#include "hostapi/ExtendModel.h"
#include "hostapi/GPMGoodsDetail.h"
#include "hostapi/HostObject.h"
#include "hostapi/TextOrNumber.h"

namespace opsui::host {

struct GoodsModel final : HostObject {
    Text iGoodsId;
    Text sGoodsName;
    Text iActionId;
    Text sRealPrice;     // smallest unit of its currency
    Text currency_type;  // "1" diamonds, "2" RMB, "4" colour diamonds
    Text cur_buy_num;
    Text max_buy_num;
    Text limittype;      // "0" limit in total, "2" limit per day
    Text sGoodsPic;      // picture text, read by ViewGradientUtils::getPicString
    HostList<GPMGoodsDetail> detail;
    HostList<ExtendModel> extend;
    TextOrNumber dtEndTime;  // seconds

    std::string typeName() const override { return "GoodsModel"; }
    /// An independent copy, its detail and extend records copied too.
    std::shared_ptr<GoodsModel> deepCopy() const;
};

using GoodsModelPtr = std::shared_ptr<GoodsModel>;

}  // namespace opsui::host
