#include "module/Module.h"
#include "sim/runner/ScenarioRunner.h"

namespace sim {

ModuleLoader defaultModuleLoader() {
    return [](SimHost& host) -> std::unique_ptr<opsui::host::NamedFunctions> {
        auto module = std::make_unique<opsui::Module>(host);
        module->setConsoleSink(host.consoleHook());
        return module;
    };
}

}  // namespace sim
