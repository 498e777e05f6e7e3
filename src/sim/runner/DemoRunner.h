#pragma once
// Plays the bundled demo scenarios: every *.json directly inside the scenarios folder (fixtures
// live in its subfolders), in name order, each into <outDir>/<scenario name>, and lists the
// screenshots they wrote.

#include <filesystem>
#include <ostream>

#include "sim/runner/ScenarioRunner.h"

namespace sim {

class DemoRunner {
public:
    /// The scenarios folder: $OPSUI_SCENARIOS_DIR when set, else `builtIn` (the program passes
    /// scenarios/ of the source tree it was built from).
    static std::filesystem::path defaultScenariosDir(const std::filesystem::path& builtIn);

    /// The worst status of all the scenarios (2 also when the folder holds none).
    static RunStatus run(const std::filesystem::path& scenariosDir, const std::filesystem::path& outDir,
        std::ostream& out, std::ostream& err, const RunOptions& base = {});
};

}  // namespace sim
