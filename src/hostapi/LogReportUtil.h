#pragma once
// The host's statistics reporter: one staticReport per event, fourteen positional values, the
// first twelve texts and the last two numbers. Nothing comes back.

#include "hostapi/HostObject.h"

namespace opsui::host {

class LogReportUtil {
public:
    virtual ~LogReportUtil() = default;
    virtual void staticReport(const Text& moduleCode, const Text& channelId, const Text& actionCode,
        const Text& infoId, const Text& jumpKind, const Text& jumpAddress, const Text& reserved7,
        const Text& reserved8, const Text& goodsId, const Text& goodsCount, const Text& price,
        const Text& currencyType, double actStyle, double numericGoodsId) = 0;
};

}  // namespace opsui::host
