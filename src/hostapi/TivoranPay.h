#pragma once
// The host's payment step of an RMB purchase (host singleton).

#include "hostapi/ResponseModel.h"

namespace tk {
class Context;
}

namespace opsui::host {

class TivoranPay {
public:
    virtual ~TivoranPay() = default;
    /// Starts the payment from the response record (it carries `urlParams`); nothing comes back.
    virtual void korvaPay(const ResponseModelPtr& record, tk::Context* context) = 0;
};

}  // namespace opsui::host
