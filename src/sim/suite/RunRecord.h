#pragma once
// What one run of a suite left behind, as result.json in its output folder: its name, where it
// came from, its status, steps, failures, time and the goldens it found different. The suite's
// report, JUnit file and `report merge` are made from these records alone, so shards merged give
// what one run gives.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sim/RecordJson.h"
#include "sim/runner/ScenarioRunner.h"
#include "sim/suite/SuitePlan.h"

namespace sim {

struct RunRecord {
    /// A run --fail-fast left out.
    static constexpr int NOT_RUN = -1;

    struct FailedStep {
        int index = 0;
        std::string kind;
        std::string failure;
    };
    struct Golden {
        std::string state;  // "differs", "missing", "recorded", "not recorded"
        int step = 0;
        std::string name;
        std::string golden;  // as the scenario wrote it
        std::string goldenFile;  // absolute
        std::string actual;  // file names in the run's folder; empty when there is none
        std::string goldenCopy;
        std::string diff;
        std::string why;
    };

    std::string name;
    /// The run's folder as the run named it in its lines, so that a report made elsewhere (a
    /// merge) can write those paths from the suite's folder.
    std::string dir;
    std::string file;
    std::string root;
    std::string variant;
    std::string device;
    std::vector<std::string> tags;
    /// The exit status `run` gives for this run alone (0 to 4), or NOT_RUN.
    int status = 0;
    int stepsTotal = 0;
    int stepsRun = 0;
    std::vector<FailedStep> failed;
    std::string error;
    std::vector<std::string> notes;
    std::vector<std::string> recorded;
    double seconds = 0;
    bool report = false;
    std::vector<Golden> goldens;

    static RunRecord of(const SuiteRun& run, const RunResult& result, double seconds);
    Json toJson() const;
    /// Throws JsonError naming the key.
    static RunRecord fromJson(const Json& json);
    /// "passed", "failed", "invalid scenario", "program failed", "sanitizer fault", "not run".
    std::string statusName() const;
    /// The failed steps as "[index] kind", joined by ", "; empty when none failed.
    std::string failedStepList() const;
    bool failedRun() const { return status > 0; }

    /// Whether `name` can name a run's folder inside a suite's: a file name, no folder, no "..".
    static bool plainName(const std::string& name);
    /// result.json of the run folder `folder`.
    static std::filesystem::path fileIn(const std::filesystem::path& folder);
    /// Writes result.json into `folder`; false when it cannot be written.
    bool write(const std::filesystem::path& folder) const;
    /// Reads result.json of `folder`; none when the folder has none. Throws ScenarioError when it
    /// holds no record.
    static std::optional<RunRecord> read(const std::filesystem::path& folder);
};

}  // namespace sim
