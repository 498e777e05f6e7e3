/*
 * Collects the scenario files of one folder, has SuitePlan turn them into runs, and hands those to
 * SuiteRunner with a hook that lists each run's screenshots. The folder comes from the environment
 * or from the caller's default. A folder that cannot be read or holds no scenarios, or a plan that
 * is refused, returns ScenarioInvalid before anything is played.
 */
#include "sim/suite/DemoRunner.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "sim/suite/SuiteFiles.h"

namespace sim {

namespace fs = std::filesystem;

fs::path DemoRunner::defaultScenariosDir(const fs::path& builtIn) {
    // A variable set to an empty string counts as unset.
    if (const char* dir = std::getenv("OPSUI_SCENARIOS_DIR"); dir != nullptr && *dir != '\0') return dir;
    return builtIn;
}

RunStatus DemoRunner::run(const fs::path& scenariosDir, const fs::path& outDir, std::ostream& out, std::ostream& err,
    SuiteOptions options, const SuiteSelection& selection) {
    std::vector<SuiteFile> files;
    std::error_code ec;
    // With the error_code overloads a folder that cannot be opened ends the loop, and the test
    // after it reports why.
    for (fs::directory_iterator it(scenariosDir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back({it->path(), scenariosDir});
    }
    if (ec || files.empty()) {
        err << scenariosDir.string() << ": no demo scenarios found"
            << (ec ? " (" + ec.message() + ")" : std::string()) << "\n";
        return RunStatus::ScenarioInvalid;
    }
    // Directory order is unspecified; sorting gives the plan a repeatable one.
    std::sort(files.begin(), files.end(), [](const SuiteFile& a, const SuiteFile& b) { return a.path < b.path; });
    std::vector<SuiteRun> runs;
    try {
        runs = SuitePlan::plan(files, selection);
    } catch (const ScenarioError& e) {
        err << e.what() << "\n";
        return RunStatus::ScenarioInvalid;
    }
    options.outDir = outDir;
    // Holds outDir by reference, which outlives the call to SuiteRunner::run below.
    options.beforeSummary = [&outDir](std::ostream& o, const std::vector<SuiteRun>& played) {
        // The pictures drawn, not the goldens' copies and differences beside them.
        o << "screenshots:\n";
        for (const auto& r : played) {
            std::vector<fs::path> pictures;
            std::error_code ignored;
            // A run without a folder lists no pictures and raises no error.
            for (fs::directory_iterator it(outDir / r.name, ignored), end; !ignored && it != end; it.increment(ignored)) {
                const std::string stem = it->path().stem().string();
                const auto endsWith = [&](const std::string& tail) {
                    // For the stem menu-diff and the tail -diff the comparison starts at 9 - 5 =
                    // 4; the size test keeps that subtraction from wrapping below zero.
                    return stem.size() > tail.size() && stem.compare(stem.size() - tail.size(), tail.size(), tail) == 0;
                };
                if (it->path().extension() == ".png" && !endsWith("-golden") && !endsWith("-diff")) pictures.push_back(it->path());
            }
            std::sort(pictures.begin(), pictures.end());
            for (const auto& p : pictures) o << "  " << p.string() << "\n";
        }
    };
    const int status = SuiteRunner::run(runs, options, out, err);
    // A status above ProgramFailed is lowered to it before the cast.
    return static_cast<RunStatus>(std::min(status, static_cast<int>(RunStatus::ProgramFailed)));
}

}  // namespace sim
