#pragma once
// A scenario file: its name, the host's starting state (a fixture file beside it or inline) and
// its steps. Reading checks every step before any runs, so a bad file runs nothing.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "sim/Fixture.h"
#include "sim/runner/ScenarioStep.h"

namespace sim {

/// A scenario or fixture that cannot be read or run; what() names the file, the step index and
/// the key ("demo.json: steps[3].tap.id: expected a whole number").
class ScenarioError : public std::runtime_error {
public:
    explicit ScenarioError(const std::string& what) : std::runtime_error(what) {}
};

struct Scenario {
    std::string name;
    /// The scenario file as given, as messages name it.
    std::string fileName;
    /// The folder that relative paths of the scenario (goldens) are taken from.
    std::filesystem::path baseDir;
    Fixture fixture;
    std::vector<ScenarioStep> steps;
};

/// Reads a scenario from JSON; a relative fixture path is taken from `baseDir`. Throws
/// ScenarioError (fixture errors included, their message naming the fixture file).
Scenario parseScenario(const Json& json, const std::string& fileName, const std::filesystem::path& baseDir);
/// Reads a scenario file; without a "name" the file's stem names it.
Scenario loadScenarioFile(const std::filesystem::path& path);
/// Reads one step at key path `path` ("steps[3]"). Throws JsonError.
ScenarioStep parseStep(const Json& json, const std::string& path, const std::string& fileName);
/// Reads a TARGET at `path`. Throws JsonError.
TargetSpec parseTarget(const Json& json, const std::string& path);
/// The step kinds, as their keys, in the order the format lists them.
const std::vector<std::string>& stepKinds();

}  // namespace sim
