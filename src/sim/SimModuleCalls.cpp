#include "sim/SimModuleCalls.h"

#include "sim/SimHost.h"

namespace sim {

opsui::host::Value SimModuleCalls::callByName(const std::string& name, std::vector<opsui::host::Value> args) {
    auto result = host_->callModule(name, std::move(args));
    return result ? *result : opsui::host::Value();
}

}  // namespace sim
