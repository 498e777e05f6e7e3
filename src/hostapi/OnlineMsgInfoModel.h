#pragma once
// The player's stored activity state (`onlineMsgInfoDataContainer` of the data controller).

#include <memory>

#include "hostapi/HostObject.h"
#include "hostapi/ResponseActInfoModel.h"

namespace opsui::host {

struct OnlineMsgInfoModel final : HostObject {
    HostList<ResponseActInfoModel> act_info;

    std::string typeName() const override { return "OnlineMsgInfoModel"; }
};

using OnlineMsgInfoModelPtr = std::shared_ptr<OnlineMsgInfoModel>;

}  // namespace opsui::host
