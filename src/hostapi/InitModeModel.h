#pragma once
// The data controller's `initMode` record; `buyType` is the currency type statistics carry.

#include <memory>

#include "hostapi/HostObject.h"

namespace opsui::host {

struct InitModeModel final : HostObject {
    Text buyType;

    std::string typeName() const override { return "InitModeModel"; }
};

using InitModeModelPtr = std::shared_ptr<InitModeModel>;

}  // namespace opsui::host
