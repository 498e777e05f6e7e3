#pragma once
// What `opsui-sim views SCENARIO --at STEP` prints: the scenario played up to and including step
// STEP (into a temporary folder), then every shown view, window by window from the topmost down
// and in document order inside each: id, the id's name in the module's table of view ids, type,
// text, visible bounds in device pixels and the list row it lies in.

#include <filesystem>
#include <ostream>

#include "sim/runner/ScenarioRunner.h"
#include "toolkit/WindowManager.h"

namespace sim {

class ViewListing {
public:
    /// One line per shown view, each ending in a line break.
    static std::string table(const tk::WindowManager& windows);
    /// Plays and lists; the status is that of the run (2 also when STEP is not a step of the
    /// scenario). `base` supplies the device and the module.
    static RunStatus atStep(const std::filesystem::path& scenarioFile, int step, std::ostream& out, std::ostream& err,
        RunOptions base = {});
};

}  // namespace sim
