#pragma once
// The host's request service. Every call returns at once; answers come later through the
// module's entry operations (netWorkBroadcastReceiverBack, dataBindToView).

#include "hostapi/HostObject.h"
#include "hostapi/ResponseActInfoModel.h"

namespace opsui::host {

class DataAllRequest {
public:
    virtual ~DataAllRequest() = default;
    /// Fetches the activity lists again; the host then calls dataBindToView.
    virtual void getActListFromNetwork() = 0;
    /// Buys goods (currency "1" store card, "2" RMB lucky bag); answered as "gpmPropPay".
    virtual void GPM_PAY(const Text& goodsId, const Text& goodsName, const Text& actionId, const Text& count,
        const Text& currency) = 0;
    /// Buys lucky-bag goods priced in diamonds; answered as "attendAct".
    virtual void AmsGpmUionAct(const Text& goodsId, const Text& goodsName, const Text& actionId, const Text& count) = 0;
    /// Takes part in one flow of an activity; answered as "attendAct".
    virtual void AttendAct(const Text& actId, const Text& flowId, const Text& actStyle, const Text& extra) = 0;
    /// Tells the host which activity the player opened in the activities panel.
    virtual void setCurrentActInfo(const ResponseActInfoModelPtr& record) = 0;
};

}  // namespace opsui::host
