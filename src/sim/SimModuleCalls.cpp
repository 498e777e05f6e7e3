#include "sim/SimModuleCalls.h"

#include "sim/SimHost.h"

namespace sim {

opsui::host::Value SimModuleCalls::callByName(const std::string& name, std::vector<opsui::host::Value> args) {
    auto result = host_->callModule(name, std::move(args));
    return result ? *result : opsui::host::Value();
}

// Out of line: an inline constructor makes every including file instantiate the destructors of
// the members (and the class's own, through its virtual table).
SimModuleCalls::SimModuleCalls(SimHost& host) : host_(&host) {}

}  // namespace sim
