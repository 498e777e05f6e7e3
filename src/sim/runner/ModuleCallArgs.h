#pragma once
// Turns a scenario's call step into the arguments of a call by name: the runner's context and
// resource directory go where the operation takes them, the step's args fill the other places in
// order (null absent, numbers, texts, booleans, lists, objects as host records).

#include <string>
#include <vector>

#include "hostapi/Value.h"
#include "sim/runner/ScenarioStep.h"

namespace sim {

class ModuleCallArgs {
public:
    /// The arguments for `step`; `context` and `resourceDir` are used unless the step asks for
    /// them absent. Throws JsonError (key path below `path`) for an object that is no host record.
    static std::vector<opsui::host::Value> build(const CallStep& step, tk::Context* context,
        const std::string& resourceDir, const std::string& path = "args");
    /// Whether the runner knows where `name` takes its context and directory.
    static bool knows(const std::string& name);
};

}  // namespace sim
