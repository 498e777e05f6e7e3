#include "sim/runner/ScenarioRunner.h"

namespace sim {

ModuleLoader defaultModuleLoader() {
    return [](SimHost&) -> std::unique_ptr<opsui::host::NamedFunctions> { return nullptr; };
}

}  // namespace sim
