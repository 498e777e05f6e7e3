#include "sim/SimHandlerUtil.h"

#include "sim/SimHost.h"

namespace sim {

void SimHandlerUtil::sendMessage() {
    host_->record("HandlerUtil.sendMessage", [&] { return Json::array(); });
    SimHost* host = host_;
    std::string name = function_;
    host_->environment().looper().post([host, name] { host->callModule(name, {}); });
}

}  // namespace sim
