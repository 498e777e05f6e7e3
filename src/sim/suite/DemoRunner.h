#pragma once
// Plays the bundled demo scenarios as a suite: every *.json directly inside the scenarios folder
// (fixtures live in its subfolders), each into <outDir>/<scenario name>, and lists the
// screenshots they wrote, then the suite's summary naming every failed scenario and step.

#include <filesystem>
#include <ostream>

#include "sim/runner/ScenarioRunner.h"
#include "sim/suite/SuitePlan.h"
#include "sim/suite/SuiteRunner.h"

namespace sim {

class DemoRunner {
public:
    /// The scenarios folder: $OPSUI_SCENARIOS_DIR when set, else `builtIn` (the program passes
    /// scenarios/ of the source tree it was built from).
    static std::filesystem::path defaultScenariosDir(const std::filesystem::path& builtIn);

    /// The worst status of all the scenarios (2 also when the folder holds none). `options`
    /// says how the suite is played (its outDir is replaced by `outDir`).
    static RunStatus run(const std::filesystem::path& scenariosDir, const std::filesystem::path& outDir, std::ostream& out,
        std::ostream& err, SuiteOptions options = {}, const SuiteSelection& selection = {});
};

}  // namespace sim
