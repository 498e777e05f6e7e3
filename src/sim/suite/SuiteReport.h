#pragma once
// The report of a suite, made from its runs' records alone: the summary (runs passed, failed,
// invalid, not run, every failed run and step named), report.html (an index of the runs,
// failures first, each linking its own page), review.html (each golden that differs: the
// picture, the golden and their difference, a blink and a slider, accept or reject) and one JUnit
// file with a test suite per run.

#include <filesystem>
#include <string>
#include <vector>

#include "sim/suite/RunRecord.h"

namespace sim {

class SuiteReport {
public:
    /// The records in report order: failed, invalid or broken runs first, then those not run,
    /// then those that passed, each group by name.
    static std::vector<RunRecord> ordered(std::vector<RunRecord> records);
    /// The lines printed at the end of a suite: "suite: ..." then one "  failed: ..." per failed run.
    static std::string summary(const std::vector<RunRecord>& records);
    /// report.html of a suite folder.
    static std::string html(const std::vector<RunRecord>& records);
    /// review.html; empty when no golden differs.
    static std::string review(const std::vector<RunRecord>& records, const std::filesystem::path& dir);
    /// The JUnit file: each run's own JUnit file (junit.xml in its folder) as one test suite.
    static std::string junit(const std::vector<RunRecord>& records, const std::filesystem::path& dir);
    /// The worst exit status of the runs (not run counts as passed).
    static int status(const std::vector<RunRecord>& records);
    /// Writes report.html and review.html into `dir` (with `html`) and the JUnit file (when
    /// `junitFile` is not empty); false (with `error`) when one cannot be written.
    static bool write(const std::vector<RunRecord>& records, const std::filesystem::path& dir, bool html,
        const std::filesystem::path& junitFile, std::string& error);
};

}  // namespace sim
