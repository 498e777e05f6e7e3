#pragma once
// Plays a suite's runs, each into its own folder <out>/<run name> (its transcript, pictures,
// run.log with its step lines, result.json, junit.xml and, with --report, report.html), N at
// once in processes of their own (one that crashes takes no other with it), or one after another
// in this process; then writes the suite's report, review page and JUnit file from the runs'
// records and prints the summary. With --fail-fast no run starts after one has failed; those left
// are recorded as not run.

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "sim/runner/ScenarioRunner.h"
#include "sim/suite/RunRecord.h"
#include "sim/suite/SuitePlan.h"

namespace sim {

struct SuiteOptions {
    std::filesystem::path outDir;
    /// The device of every run that has none of its own (a single --device); none: the fixture's.
    std::optional<DeviceSpec> device;
    bool record = false;
    bool report = false;
    /// The suite's JUnit file; empty: none.
    std::filesystem::path junitFile;
    int jobs = 1;
    bool failFast = false;
    /// The simulator to start for each run; empty: every run in this process, one at a time.
    std::filesystem::path program;
    /// What the runs of this process are played with (the module, the host's options).
    RunOptions base;
    /// Written into suite.json, for the report of merged shards: "2/3".
    std::string shard;
    /// Prints what the caller adds between the runs' lines and the summary (the demo's screenshots).
    std::function<void(std::ostream&, const std::vector<SuiteRun>&)> beforeSummary;
};

class SuiteRunner {
public:
    /// Plays `runs`; the exit status is the worst of theirs.
    static int run(const std::vector<SuiteRun>& runs, const SuiteOptions& options, std::ostream& out, std::ostream& err);
    /// Plays one run in this process into `dir`, its step lines to `out`; writes result.json.
    static RunRecord playOne(const SuiteRun& run, const SuiteOptions& options, const std::filesystem::path& dir,
        std::ostream& out);
    /// A run and the options it is played with, as the command line hands them to a process of its own.
    static std::string describe(const SuiteRun& run, const SuiteOptions& options);
    /// Reads describe()'s text back; throws std::invalid_argument.
    static SuiteRun readDescription(const std::string& text, SuiteOptions& options);
    /// The names of the runs a suite folder holds, from its suite.json (else every folder with a
    /// result.json), in the order written.
    static std::vector<std::string> runsIn(const std::filesystem::path& dir);
};

}  // namespace sim
