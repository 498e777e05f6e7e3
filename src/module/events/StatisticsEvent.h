#pragma once
// One statistics event: the fourteen positional values of the host's staticReport, the first
// twelve texts and the last two numbers. The two reserved values are always "0".

#include "hostapi/HostObject.h"
#include "hostapi/LogReportUtil.h"

namespace opsui {

struct StatisticsEvent {
    host::Text moduleCode;    // "2" panel, notice, adverts; "7" lucky bag; "8" store
    host::Text channelId;
    host::Text actionCode;    // "1" shown, "2" claim, "3" jump, "4" open, "5" close, "8" purchase, "12" rules
    host::Text infoId;
    host::Text jumpKind = "0";
    host::Text jumpAddress = "";
    host::Text reserved7 = "0";
    host::Text reserved8 = "0";
    host::Text goodsId = "0";
    host::Text goodsCount = "0";
    host::Text price = "0";
    host::Text currencyType = "0";
    double actStyle = 0;
    double numericGoodsId = 0;

    void sendTo(host::LogReportUtil& reporter) const {
        reporter.staticReport(moduleCode, channelId, actionCode, infoId, jumpKind, jumpAddress, reserved7, reserved8,
            goodsId, goodsCount, price, currencyType, actStyle, numericGoodsId);
    }
};

}  // namespace opsui
