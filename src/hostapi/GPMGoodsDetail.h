#pragma once
// Goods detail record: one item inside a goods pack (element of a goods record's `detail`).

#include <memory>

#include "hostapi/HostObject.h"

namespace opsui::host {

struct GPMGoodsDetail final : HostObject {
    Text sGoodsPic;   // picture address
    Text sGoodsName;
    Text iPacketNum;  // count in the pack
    Text sItemId;

    std::string typeName() const override { return "GPMGoodsDetail"; }
    std::shared_ptr<GPMGoodsDetail> deepCopy() const { return std::make_shared<GPMGoodsDetail>(*this); }
};

using GPMGoodsDetailPtr = std::shared_ptr<GPMGoodsDetail>;

}  // namespace opsui::host
