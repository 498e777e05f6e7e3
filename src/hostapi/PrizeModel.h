#pragma once
// Prize record: one reward of a flow's `togoods` list or of a response's goods lists.

#include <memory>

#include "hostapi/HostObject.h"

namespace opsui::host {

struct PrizeModel final : HostObject {
    Text goodname;
    Text goodcount;
    Text good_pic_url;

    std::string typeName() const override { return "PrizeModel"; }
    const Text& getGoodcount() const { return goodcount; }
    std::shared_ptr<PrizeModel> deepCopy() const { return std::make_shared<PrizeModel>(*this); }
};

using PrizeModelPtr = std::shared_ptr<PrizeModel>;

}  // namespace opsui::host
