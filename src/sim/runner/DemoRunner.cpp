/*
 * Runs the scenario files of a folder one after another through ScenarioRunner and sums up their
 * results. A failing scenario does not stop the ones after it: its status only raises the overall
 * one, and its name is kept for the list printed last. Counts and screenshots are gathered in the
 * same loop.
 */
#include "sim/runner/DemoRunner.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace sim {

namespace fs = std::filesystem;

fs::path DemoRunner::defaultScenariosDir(const fs::path& builtIn) {
    // A variable that is set but empty counts as unset, so it cannot turn into an empty path.
    if (const char* dir = std::getenv("OPSUI_SCENARIOS_DIR"); dir != nullptr && *dir != '\0') return dir;
    return builtIn;
}

RunStatus DemoRunner::run(const fs::path& scenariosDir, const fs::path& outDir, std::ostream& out, std::ostream& err,
    const RunOptions& base) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(scenariosDir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    }
    // An error while listing refuses the whole run, even when some files were already found, so a
    // partial list is not reported as a full demo.
    if (ec || files.empty()) {
        err << scenariosDir.string() << ": no demo scenarios found"
            << (ec ? " (" + ec.message() + ")" : std::string()) << "\n";
        return RunStatus::ScenarioInvalid;
    }
    // Directory iteration has no promised order; sorting makes the runs and the report repeatable.
    std::sort(files.begin(), files.end());

    RunStatus worst = RunStatus::Ok;
    std::vector<fs::path> screenshots;
    std::vector<std::string> failed;
    int steps = 0;
    int stepsFailed = 0;
    for (const auto& file : files) {
        out << "== " << file.filename().string() << "\n";
        // A fresh copy for each scenario, so that only outDir differs between them: "a.json"
        // writes into outDir/a.
        RunOptions options = base;
        options.outDir = outDir / file.stem();
        RunResult r = ScenarioRunner::runFile(file, options, out, err);
        // The statuses compare by their numeric value, so a worse outcome must have the larger
        // number.
        worst = std::max(worst, r.status);
        steps += r.stepsRun;
        stepsFailed += r.expectationsFailed;
        if (r.status != RunStatus::Ok) {
            failed.push_back(file.filename().string() + " (exit " + std::to_string(static_cast<int>(r.status)) + ", " +
                std::to_string(r.expectationsFailed) + " of " + std::to_string(r.stepsTotal) + " steps failed)");
        }
        screenshots.insert(screenshots.end(), r.screenshots.begin(), r.screenshots.end());
    }
    out << "screenshots:\n";
    for (const auto& s : screenshots) out << "  " << s.string() << "\n";
    out << "demo: " << files.size() << " scenarios, " << files.size() - failed.size() << " passed, " << failed.size()
        << " failed; " << steps << " steps run, " << stepsFailed << " failed\n";
    for (const auto& f : failed) out << "  failed: " << f << "\n";
    return worst;
}

}  // namespace sim
