#include "module/Module.h"
#include "module/activities/ProcessMemory.h"
#include "sim/runner/ScenarioRunner.h"

namespace sim {

ModuleLoader defaultModuleLoader() {
    return [](SimHost& host) -> std::unique_ptr<opsui::host::NamedFunctions> {
        // The allocator's figures differ from run to run; a transcript must not. The simulated
        // device reports no heap in use.
        opsui::ProcessMemory::setMeasure([] { return 0L; });
        auto module = std::make_unique<opsui::Module>(host);
        module->setConsoleSink(host.consoleHook());
        return module;
    };
}

}  // namespace sim
