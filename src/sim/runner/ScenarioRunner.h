#pragma once
// Plays a scenario against a module on the simulated host: one step after another, each run to
// completion (its action, then everything due at the current virtual time, then layout), writing
// the transcript, screenshots and dumps into the output folder and one line per step to `out`.
//
// How steps act: a tap is a DOWN and an UP at the centre of the target's visible bounds (at the
// point itself for an {"x", "y"} target), at the same virtual time; a swipe is a drag of ten moves
// 16 ms apart (160 ms in all) across 80 % of the target. Without "index" a step acts on the first
// shown match, "shown" holds when any match is shown and "notShown" when none is. An error that
// escapes the module outside an entry call (a click, a posted task) is recorded with the step's
// kind as its "call". Transcripts write the generated resource directory as "<resourceDir>".

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "hostapi/NamedFunctions.h"
#include "sim/SimHost.h"
#include "sim/runner/Scenario.h"

namespace sim {

/// Makes the module the host calls by name, bound to `host` (console lines included); it is
/// dropped before the host.
using ModuleLoader = std::function<std::unique_ptr<opsui::host::NamedFunctions>(SimHost& host)>;

/// The module of this project, its console writing into the host's transcript.
ModuleLoader defaultModuleLoader();

/// Exit statuses of a run, as the simulator's command line returns them.
enum class RunStatus : int { Ok = 0, ExpectationFailed = 1, ScenarioInvalid = 2, ProgramFailed = 3 };

struct RunOptions {
    std::filesystem::path outDir;
    /// Replaces the fixture's device.
    std::optional<DeviceSpec> device;
    /// Null: the project's module.
    ModuleLoader loadModule;
    SimOptions sim;
};

struct RunResult {
    RunStatus status = RunStatus::Ok;
    int stepsRun = 0;
    int expectationsFailed = 0;
    /// Why the run stopped early (status 2 or 3); empty otherwise.
    std::string error;
    std::vector<std::filesystem::path> screenshots;
    std::vector<std::filesystem::path> dumps;
    /// transcript.jsonl, written line by line as the run went (empty when the run never began).
    std::filesystem::path transcriptFile;
    /// The file's text as written.
    std::string transcriptText() const;
};

class ScenarioRunner {
public:
    ScenarioRunner(const Scenario& scenario, RunOptions options);
    ~ScenarioRunner();
    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;

    /// Plays every step; step lines go to `out`. Never throws: failures are in the result.
    RunResult run(std::ostream& out);

    // Step by step, as the viewer plays a scenario whose steps grow while it runs: start(), then
    // playStep() for each step in order, then finish(). run() is these three. None throws.
    /// Makes the output folder, the host and the module; false (status and error in result())
    /// when they cannot be made.
    bool start();
    /// Plays the scenario's next step (index stepsRun) and writes its line to `out`; false when
    /// there is none or the run has stopped (a bad step, a failed program: see result()).
    bool playStep(std::ostream& out);
    /// Closes transcript.jsonl and writes the summary line; the host and the module are dropped.
    RunResult finish(std::ostream& out);
    const RunResult& result() const;

    // What a started, unfinished run shows; only between start() and finish().
    SimHost& host();
    opsui::host::NamedFunctions& module();
    /// The transcript's line `index` as transcript.jsonl writes it (resource directory replaced).
    Json transcriptLine(std::size_t index);
    /// The whole transcript as transcript.jsonl will hold it.
    std::string transcriptText();

    /// Reads and plays one scenario file, as `opsui-sim run` does: step lines and the summary
    /// line to `out`, a stopping error to `err`. An empty outDir means out/<scenario name>.
    static RunResult runFile(const std::filesystem::path& scenarioFile, RunOptions options, std::ostream& out,
        std::ostream& err);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// "1920x1080@3.0" as a device; throws std::invalid_argument naming what is wrong.
DeviceSpec parseDeviceArg(const std::string& text);

}  // namespace sim
