/*
 * Copies the pictures runs drew over the goldens they were compared with, guided by the
 * result.json records. The records are gathered first, from one run's folder or a suite's folder
 * of runs, and the names asked for are checked against them before anything is written. Then each
 * selected golden is copied and marked accepted, and its record is saved back, so that a second
 * call passes over it.
 */
#include "sim/suite/GoldenAccept.h"

#include <set>

#include "sim/NameSuggestion.h"
#include "sim/runner/Scenario.h"
#include "sim/suite/RunRecord.h"
#include "sim/suite/SuiteRunner.h"

namespace sim {

namespace fs = std::filesystem;

int GoldenAccept::accept(const fs::path& dir, const std::vector<std::string>& names, std::ostream& out, std::ostream& err) {
    // A run's own folder, or a suite's folder of runs.
    std::vector<std::pair<fs::path, RunRecord>> runs;
    try {
        // A folder without a result.json gives no record and is then taken as a suite's; a
        // result.json that is there but malformed throws and ends in status 2.
        if (auto one = RunRecord::read(dir)) {
            runs.emplace_back(dir, *one);
        } else {
            std::error_code ec;
            if (!fs::is_directory(dir, ec)) {
                err << dir.string() << ": not the output folder of a run or a suite\n";
                return 2;
            }
            for (const auto& name : SuiteRunner::runsIn(dir)) {
                if (auto r = RunRecord::read(dir / name)) runs.emplace_back(dir / name, *r);
            }
        }
    } catch (const ScenarioError& e) {
        err << e.what() << "\n";
        return 2;
    }
    if (runs.empty()) {
        err << dir.string() << ": no runs (no result.json in it or in its folders)\n";
        return 2;
    }
    // Every name must name something: a slip would quietly accept nothing.
    std::vector<std::string> known;
    // A run home with a picture menu adds home and home/menu, the two forms a name may take.
    for (const auto& [runDir, r] : runs) {
        known.push_back(r.name);
        for (const auto& g : r.goldens) known.push_back(r.name + "/" + g.name);
    }
    for (const auto& name : names) {
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            err << dir.string() << ": " << NameSuggestion::unknown("run or picture", name, known) << "\n";
            return 2;
        }
    }
    const std::set<std::string> wanted(names.begin(), names.end());
    int accepted = 0;
    // Taken by reference, since the state set below must reach the record that r.write saves.
    for (auto& [runDir, r] : runs) {
        bool changed = false;
        for (auto& g : r.goldens) {
            if (!wanted.empty() && !wanted.count(r.name) && !wanted.count(r.name + "/" + g.name)) continue;
            // A golden already recorded or accepted has nothing left to copy, and one without an
            // actual picture has no source.
            if (g.state == "recorded" || g.state == "accepted" || g.actual.empty()) continue;
            // Only the file name of actual is used, so the picture is looked for directly in the
            // run's folder, even after that folder was moved.
            const fs::path source = runDir / fs::path(g.actual).filename();
            const fs::path target = g.goldenFile;
            // The record is a file that may have been edited: a golden is only ever a picture
            // inside the suite's root, or the scenario's folder.
            const fs::path bound = r.root.empty() ? fs::path(r.file).parent_path() : fs::path(r.root);
            // A relative target would depend on the working directory; RunRecord::of stores
            // absolute ones. An empty bound, as from a scenario file named without a folder,
            // stands for the current folder.
            if (target.extension() != ".png" || !target.is_absolute() || !insideFolder(target, bound.empty() ? "." : bound)) {
                err << RunRecord::fileIn(runDir).string() << ": goldens: " << target.string() << " is not a picture inside "
                    << bound.string() << "; not written\n";
                return 2;
            }
            std::error_code ec;
            fs::create_directories(target.parent_path(), ec);
            // Skipped when the folder could not be made, so ec still holds that first error for
            // the one check below.
            if (!ec) fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
            if (ec) {
                err << "cannot write " << target.string() << " from " << source.string() << ": " << ec.message() << "\n";
                return 3;
            }
            out << "accepted " << r.name << "/" << g.name << ": " << target.string() << "\n";
            g.state = "accepted";
            changed = true;
            ++accepted;
        }
        // Saved once for the run, after its goldens; a run with none accepted keeps its file
        // untouched.
        if (changed && !r.write(runDir)) {
            err << "cannot write " << RunRecord::fileIn(runDir).string() << "\n";
            return 3;
        }
    }
    out << accepted << (accepted == 1 ? " golden" : " goldens") << " written\n";
    return 0;
}

}  // namespace sim
