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
    /// Words a suite's --filter selects the scenario by.
    std::vector<std::string> tags;
    /// The scenario file as given, as messages name it.
    std::string fileName;
    /// The folder that relative paths of the scenario (goldens) are taken from.
    std::filesystem::path baseDir;
    Fixture fixture;
    std::vector<ScenarioStep> steps;
};

/// Reads a scenario from JSON; a relative fixture path is taken from `baseDir`. With a suite's
/// `root`, fixture and golden paths may climb out of `baseDir` but never out of the root; without
/// one, goldens stay inside `baseDir`. Throws ScenarioError (fixture errors included, their
/// message naming the fixture file).
Scenario parseScenario(const Json& json, const std::string& fileName, const std::filesystem::path& baseDir,
    const std::filesystem::path& root = {});
/// Reads a scenario file; without a "name" the file's stem names it.
Scenario loadScenarioFile(const std::filesystem::path& path, const std::filesystem::path& root = {});
/// Reads one step at key path `path` ("steps[3]"); `goldenMayClimb` lets a golden path hold "..",
/// for a caller that checks it against a root. Throws JsonError.
ScenarioStep parseStep(const Json& json, const std::string& path, const std::string& fileName, bool goldenMayClimb = false);

/// The fixture a scenario's "fixture" value stands for, as one JSON object: a file (relative to
/// `baseDir`), an object written inline, or {"base": FILE-OR-OBJECT, "patch": OBJECT}, the base
/// with a JSON merge patch (RFC 7386) applied; a base file may itself be a base and a patch, up to
/// MAX_FIXTURE_BASES deep. With a `root`, every file must lie inside it. `key` names the value in
/// messages. Throws ScenarioError naming `fileName` (or the fixture file) and the key.
Json resolveFixtureJson(const Json& value, const std::string& fileName, const std::string& key,
    const std::filesystem::path& baseDir, const std::filesystem::path& root);
inline constexpr int MAX_FIXTURE_BASES = 8;

/// True when `path` names a place inside `root` (symbolic links followed as far as they exist).
bool insideFolder(const std::filesystem::path& path, const std::filesystem::path& root);
/// Reads a TARGET at `path`. Throws JsonError.
TargetSpec parseTarget(const Json& json, const std::string& path);
/// The step kinds, as their keys, in the order the format lists them.
const std::vector<std::string>& stepKinds();

}  // namespace sim
