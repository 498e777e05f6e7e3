#pragma once
// What a run writes for people and for CI besides its step lines: report.html (the summary, then
// one section per step of the scenario: its line, its pictures as thumbnails linking to them, a
// failure in red, its warnings (layout findings), its transcript lines folded under it; steps not
// run say so) and JUnit XML (one test case per step; a failed step a failure, a step not run
// skipped, a run that could not be played an error). Both are well-formed XML as well as HTML.

#include <filesystem>
#include <string>
#include <vector>

#include "sim/runner/Scenario.h"
#include "sim/runner/ScenarioRunner.h"

namespace sim {

class RunReport {
public:
    /// `transcript` holds the transcript's lines in order; picture links are relative to `dir`,
    /// the folder the report goes to.
    static std::string html(const Scenario& scenario, const RunResult& result, const std::vector<std::string>& transcript,
        const std::filesystem::path& dir);
    static std::string junit(const Scenario& scenario, const RunResult& result, const std::vector<std::string>& transcript);
};

}  // namespace sim
