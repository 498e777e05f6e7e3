#pragma once
// Plays a scenario against a module on the simulated host: one step after another, each run to
// completion (its action, then everything due at the current virtual time, then layout), writing
// the transcript, screenshots and dumps into the output folder and one line per step to `out`.
//
// How steps act: a tap is a DOWN and an UP at the centre of the target's visible bounds (at the
// point itself for an {"x", "y"} target), at the same virtual time; a swipe is a drag of ten moves
// 16 ms apart (160 ms in all) across 80 % of the target. Without "index" a step acts on the first
// shown match in document order, "shown" holds when any match is shown and "notShown" when none
// is. An error that escapes the module outside an entry call (a click, a posted task) is recorded
// with the step's kind as its "call". Transcripts write the generated resource directory as
// "<resourceDir>".
//
// How steps fail: a failed expectation, an error escaping the module (unless the step has
// "expectError": true, which fails when none escapes) and a golden mismatch fail their step and
// the scenario goes on; a target that is not on the screen fails its step and stops the scenario.
// Any failed step makes the exit status 1. A call of an operation the module does not have, like
// any malformed step, is found before the first step runs (status 2).

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "hostapi/NamedFunctions.h"
#include "sim/SimHost.h"
#include "sim/runner/DeviceArg.h"
#include "sim/runner/Scenario.h"

namespace sim {

/// Makes the module the host calls by name, bound to `host` (console lines included); it is
/// dropped before the host.
using ModuleLoader = std::function<std::unique_ptr<opsui::host::NamedFunctions>(SimHost& host)>;

/// The module of this project, its console writing into the host's transcript.
ModuleLoader defaultModuleLoader();

/// Exit statuses of a run, as the simulator's command line returns them.
/// A sanitizer's report (in a sanitized build) ends the program with status 4, set in app/.
enum class RunStatus : int { Ok = 0, ExpectationFailed = 1, ScenarioInvalid = 2, ProgramFailed = 3 };

struct RunOptions {
    std::filesystem::path outDir;
    /// Replaces the fixture's device.
    std::optional<DeviceSpec> device;
    /// Played in place of the scenario's fixture when set (not copied: it must outlive the run).
    const Fixture* fixture = nullptr;
    /// Null: the project's module.
    ModuleLoader loadModule;
    SimOptions sim;
    /// Screenshot and dump steps whose golden is missing or differs beyond the tolerance write it
    /// (folders made as needed) at the end of the run, and only when every other step passed.
    bool record = false;
    /// Screenshot and dump steps write a golden that is not there yet at once, and compare with
    /// one that is (the viewer, where a check is made from the screen as it is).
    bool recordMissingGoldens = false;
    /// Write transcript.jsonl as the run goes. Without it the transcript is only held in memory,
    /// each step's lines let go as the next begins, and a "calls" expectation finds no line: for
    /// runs that check no calls and whose transcript nobody reads (a fuzzer's random sessions,
    /// where writing each line took a quarter of the time).
    bool writeTranscript = true;
    /// Also write report.html into the output folder.
    bool report = false;
    /// Also write JUnit XML to this file; empty: none.
    std::filesystem::path junitFile;
    /// What the caller says about the run (a suite: goldens not compared on this device), shown
    /// with the run's own notes.
    std::vector<std::string> notes;
    /// Look over the screen for layout faults at every screenshot step (--check layout):
    /// Off, Warn (warnings under the step's line) or Fail (the findings fail the step).
    enum class LayoutChecks { Off, Warn, Fail };
    LayoutChecks checkLayout = LayoutChecks::Off;
    /// The smallest tap target's side for layout checks, in density-independent pixels.
    double minTapSize = DEFAULT_MIN_TAP_DP;
    static constexpr double DEFAULT_MIN_TAP_DP = 48;
};

/// A screenshot matches its golden when at most GOLDEN_SPARE_PER_MILLION of every million pixels
/// differ by more than GOLDEN_TOLERANCE in some colour channel: room for a few edge pixels that
/// another version of the font library moves, and none for a changed digit (a few hundred pixels
/// on a 1920 x 1080 screen). The same build draws a screen the same, pixel for pixel, on every run.
inline constexpr int GOLDEN_TOLERANCE = 8;
inline constexpr int GOLDEN_SPARE_PER_MILLION = 10;

/// What one step did, as its line, the report and the JUnit file show it.
struct StepOutcome {
    int index = 0;
    std::string kind;
    /// The step's line as printed, without its "[i] ".
    std::string line;
    bool failed = false;
    /// Why it failed; empty when it did not.
    std::string failure;
    /// What it found that does not fail it (layout findings as warnings), one line each.
    std::vector<std::string> warnings;
    /// The pictures it wrote: the screenshot, and on a golden mismatch the golden, the actual and
    /// the difference picture.
    std::vector<std::filesystem::path> pictures;
    /// Its transcript lines: [firstLine, firstLine + lineCount) of the transcript.
    std::size_t firstLine = 0;
    std::size_t lineCount = 0;
};

/// A screenshot whose golden differs from it beyond the tolerance, or is missing: what the review
/// shows and --record or an accept writes.
struct GoldenChange {
    enum class State { Differs, Missing, Recorded, NotRecorded };
    State state = State::Differs;
    int step = 0;
    /// The screenshot's name.
    std::string name;
    /// The golden's path as the scenario wrote it, and as a file.
    std::string golden;
    std::filesystem::path goldenFile;
    /// What was drawn; the golden's copy and the difference picture beside it (empty when missing).
    std::filesystem::path actual;
    std::filesystem::path goldenCopy;
    std::filesystem::path diff;
    std::string why;
};

struct RunResult {
    RunStatus status = RunStatus::Ok;
    int stepsRun = 0;
    /// The scenario's steps, run or not.
    int stepsTotal = 0;
    /// Failed steps, whatever failed in them (an expectation, an escaped error, a golden picture,
    /// a missing target).
    int expectationsFailed = 0;
    /// Steps run that check something: expectations, screenshots and dumps compared with a golden,
    /// layout checks (a check step, or a screenshot under --check layout).
    int checksRun = 0;
    /// One per step run, in order.
    std::vector<StepOutcome> steps;
    /// What the run says about itself before the steps (a portrait device drawn landscape).
    std::vector<std::string> notes;
    /// Why the run stopped early (status 2 or 3, or 1 for a target not on the screen); empty otherwise.
    std::string error;
    std::vector<std::filesystem::path> screenshots;
    std::vector<std::filesystem::path> dumps;
    /// transcript.jsonl, written line by line as the run went (empty when the run never began).
    std::filesystem::path transcriptFile;
    /// report.html when one was written.
    std::filesystem::path report;
    /// Every screenshot that differs from its golden or has none, in step order.
    std::vector<GoldenChange> goldens;
    /// What --record did at the end of the run: the goldens written, or why none was.
    std::vector<std::string> recorded;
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
    /// lines to `out`, a stopping error to `err`. An empty outDir means out/<scenario name>.
    static RunResult runFile(const std::filesystem::path& scenarioFile, RunOptions options, std::ostream& out,
        std::ostream& err);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// The summary of a run that precedes its last line: the counts of steps passed, failed and not
/// run, with each failed step named.
std::string summaryLine(const RunResult& result);
/// The run's last line: "N steps, M expectations failed (of E checked; failed: [3] expect,
/// [7] tap)", M counting the failed steps and E the steps that check something.
std::string lastLine(const RunResult& result);

}  // namespace sim
