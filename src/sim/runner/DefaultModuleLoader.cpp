#include "module/Module.h"
#include "sim/runner/ScenarioRunner.h"

namespace sim {

ModuleLoader defaultModuleLoader() {
    return [](SimHost& host) -> std::unique_ptr<opsui::host::NamedFunctions> {
        // The allocator's figures differ from run to run; a transcript must not. The simulated
        // device reports no heap in use.
        auto module = std::make_unique<opsui::Module>(host);
        module->memory().setMeasure([] { return 0L; });
        module->setConsoleSink(host.consoleHook());
        return module;
    };
}

}  // namespace sim
