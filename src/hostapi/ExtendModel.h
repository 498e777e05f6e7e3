#pragma once
// An entry of a goods record's `extend` list; the first entry's `value` is the flow id of a
// colour-diamond purchase.

#include <memory>

#include "hostapi/HostObject.h"

namespace opsui::host {

struct ExtendModel final : HostObject {
    Text value;

    std::string typeName() const override { return "ExtendModel"; }
    std::shared_ptr<ExtendModel> deepCopy() const { return std::make_shared<ExtendModel>(*this); }
};

using ExtendModelPtr = std::shared_ptr<ExtendModel>;

}  // namespace opsui::host
