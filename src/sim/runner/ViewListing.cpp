/*
 * Replays a scenario up to a chosen step and prints the views then on the screen as text. The
 * scenario is loaded and the step checked before anything runs; the runner then plays step by
 * step, the live windows are listed while it still exists, and finishing it yields the status. The
 * throwaway output folder goes last.
 */
#include "sim/runner/ViewListing.h"

#include <unistd.h>

#include <sstream>

#include "sim/Transcript.h"
#include "sim/runner/ViewFinder.h"
#include "sim/runner/ViewIdNames.h"
#include "sim/runner/WindowKindName.h"
#include "toolkit/TextView.h"

namespace sim {

namespace fs = std::filesystem;

std::string ViewListing::table(const tk::WindowManager& windows) {
    std::string out;
    const tk::WindowManager::Window* window = nullptr;
    for (const auto& m : ViewFinder(windows).shownViews()) {
        // Shown views come grouped by window, so a change of pointer marks the start of a new
        // group and its heading.
        if (m.window != window) {
            window = m.window;
            out += "== " + std::string(windowKindName(window->kind)) + " window\n";
        }
        const tk::View& view = *m.view;
        std::string line = view.id() == tk::NO_ID ? "-" : "#" + std::to_string(view.id());
        const std::string name = view.id() == tk::NO_ID ? "" : ViewIdNames::nameOf(view.id());
        line += "  " + (name.empty() ? std::string("-") : name) + "  " + view.typeName();
        if (auto* text = dynamic_cast<const tk::TextView*>(&view); text != nullptr && !text->text().empty()) {
            line += "  " + Transcript::format(Json(text->text()));
        }
        out += line + "  " + ViewFinder::boundsText(m.visibleBounds) + ViewFinder::describePlace(m.place) + "\n";
    }
    if (out.empty()) out = "no view is shown\n";
    return out;
}

RunStatus ViewListing::atStep(const fs::path& scenarioFile, int step, std::ostream& out, std::ostream& err, RunOptions base) {
    Scenario scenario;
    try {
        scenario = loadScenarioFile(scenarioFile);
    } catch (const ScenarioError& e) {
        err << e.what() << "\n";
        return RunStatus::ScenarioInvalid;
    }
    // The negative test comes first, as the cast would turn -1 into a huge number.
    if (step < 0 || static_cast<std::size_t>(step) >= scenario.steps.size()) {
        err << "--at " << step << ": " << scenarioFile.string() << " has " << scenario.steps.size() << " steps"
            << (scenario.steps.empty() ? "" : ", 0 to " + std::to_string(scenario.steps.size() - 1)) << "\n";
        return RunStatus::ScenarioInvalid;
    }
    // The steps' screenshots and dumps are of no use here: they go to a folder removed afterwards.
    const fs::path dir = fs::temp_directory_path() / ("opsui-sim-views-" + std::to_string(::getpid()));
    // `base` is the function's own copy, so these overrides do not reach the caller.
    base.outDir = dir;
    base.report = false;
    base.junitFile.clear();
    base.record = false;
    RunStatus status = RunStatus::Ok;
    {
        // The block ends the runner's life before the folder it writes to is removed.
        ScenarioRunner runner(scenario, base);
        std::ostringstream stepLines;
        if (runner.start()) {
            // `stepsRun` counts the steps done: for step 3 the loop goes on until it is 4, or
            // until playStep returns false.
            while (runner.result().stepsRun <= step && runner.playStep(stepLines)) {
            }
            out << stepLines.str();
            if (runner.result().stepsRun <= step) {
                err << "the scenario stopped before step " << step << ": " << runner.result().error << "\n";
            }
            out << "views shown after step " << runner.result().stepsRun - 1 << ":\n";
            out << table(runner.host().environment().windowManager());
        }
        std::ostringstream ignored;
        const RunResult r = runner.finish(ignored);
        // Covers a failed start, for which nothing has been printed yet.
        if (!r.error.empty() && r.stepsRun == 0) err << r.error << "\n";
        status = r.status;
    }
    // With an error code a failed removal neither throws nor alters the status.
    std::error_code ec;
    fs::remove_all(dir, ec);
    return status;
}

}  // namespace sim
