#pragma once
// Flow record: one claimable step of an activity (for a store card, one day).

#include <memory>

#include "hostapi/HostObject.h"
#include "hostapi/PrizeModel.h"

namespace opsui::host {

struct FlowModel final : HostObject {
    Text flow_id;
    Text show_type;  // "1" claimable, "2" claimed, "3" not yet claimable
    Text flowname;
    HostList<PrizeModel> togoods;

    std::string typeName() const override { return "FlowModel"; }
    const Text& getFlow_id() const { return flow_id; }
    const Text& getShow_type() const { return show_type; }
    /// An independent copy, its prize records copied too.
    std::shared_ptr<FlowModel> deepCopy() const;
};

using FlowModelPtr = std::shared_ptr<FlowModel>;

}  // namespace opsui::host
