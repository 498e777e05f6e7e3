#pragma once
// The response record of a purchase or claim, as the host delivers it with the answer.

#include <memory>

#include "hostapi/HostObject.h"
#include "hostapi/PrizeModel.h"

namespace opsui::host {

struct ResponseModel final : HostObject {
    Text iTvrLibRet;  // "0" answered, "-9982" busy, else failure
    Text iTvrLibMsg;
    Text ret;         // "0" success, "-7213" balance too low
    Text err_msg;
    Text msg;
    Text urlParams;   // pay parameters; non-empty when the pay step is needed
    Text flowRet_iRet;
    Text flowRet_sMsg;
    Text modRet_iRet;
    Text modRet_sMsg;
    HostList<PrizeModel> get_goods;
    HostList<PrizeModel> exchange_goods;

    std::string typeName() const override { return "ResponseModel"; }
    /// An independent copy, its prize lists copied too.
    std::shared_ptr<ResponseModel> deepCopy() const;
};

using ResponseModelPtr = std::shared_ptr<ResponseModel>;

}  // namespace opsui::host
