#pragma once
// What the network answer entry asks of the purchase and claim result handling.

#include "hostapi/ResponseModel.h"

namespace tk {
class Context;
}

namespace opsui {

class ResultRoutes {
public:
    virtual ~ResultRoutes() = default;
    /// One answer of the host's network layer, as the host delivered it.
    virtual void onReceive(const host::Text& funcType, const host::ResponseModelPtr& mod, const host::Text& result,
        tk::Context* context, const host::Text& resourceDir) = 0;
};

}  // namespace opsui
