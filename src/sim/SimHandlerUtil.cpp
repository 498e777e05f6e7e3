#include "sim/SimHandlerUtil.h"

#include "sim/SimHost.h"

namespace sim {

void SimHandlerUtil::sendMessage() {
    host_->record("HandlerUtil.sendMessage", [&] { return Json::array(); });
    SimHost* host = host_;
    std::string name = function_;
    host_->environment().looper().post([host, name] { host->callModule(name, {}); });
}

// Out of line: an inline constructor makes every including file instantiate the destructors of
// the members (and the class's own, through its virtual table).
SimHandlerUtil::SimHandlerUtil(SimHost& host, std::string functionName) : host_(&host), function_(std::move(functionName)) {}

}  // namespace sim
