#pragma once
// The module as the simulator sees it, reached through the C interface: every call by name goes
// in as JSON through opsui_call, and every host service comes out through the C table, which
// hands it to the simulated host's own services (recorded in its transcript). The instance runs
// on the simulated host's platform, so the runner's taps, clock and screenshots act on it as on
// the module linked directly.

#include <memory>

#include "sim/runner/ScenarioRunner.h"

namespace capi_test {

/// A loader for RunOptions::loadModule.
sim::ModuleLoader cPathModuleLoader();

}  // namespace capi_test
