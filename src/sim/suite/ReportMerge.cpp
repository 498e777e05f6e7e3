/*
 * Joins the run folders of several suite folders into one output folder and builds the reports
 * anew from the runs' records. The input is read and checked first, so a missing folder, a missing
 * record or a repeated name ends the merge with status 2 before the output is touched. Copying
 * follows, then suite.json, then the reports, and the value returned is the status SuiteReport
 * works out from the records.
 */
#include "sim/suite/ReportMerge.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "sim/runner/Scenario.h"
#include "sim/suite/RunRecord.h"
#include "sim/suite/SuiteLimits.h"
#include "sim/suite/SuiteReport.h"
#include "sim/suite/SuiteRunner.h"

namespace sim {

namespace fs = std::filesystem;

int ReportMerge::merge(const std::vector<fs::path>& dirs, const fs::path& outDir, std::ostream& out, std::ostream& err) {
    std::map<std::string, fs::path> from;  // run name -> the shard folder it came from
    std::vector<RunRecord> records;
    try {
        for (const auto& dir : dirs) {
            std::error_code ec;
            if (!fs::is_directory(dir, ec)) {
                err << dir.string() << ": not a folder of a suite's runs\n";
                return 2;
            }
            const auto names = SuiteRunner::runsIn(dir);
            if (names.empty()) {
                err << dir.string() << ": no runs (no suite.json, no folder with a result.json)\n";
                return 2;
            }
            for (const auto& name : names) {
                // emplace leaves an existing entry alone, and the iterator then points to the
                // folder that had the name first, for the message. Runs land side by side in one
                // folder, so two of the same name would collide; giving one folder twice is
                // refused the same way.
                if (auto [it, fresh] = from.emplace(name, dir); !fresh) {
                    err << (dir / name).string() << ": a run of this name is also in " << it->second.string() << "\n";
                    return 2;
                }
                auto record = RunRecord::read(dir / name);
                if (!record) {
                    err << (dir / name).string() << ": no result.json\n";
                    return 2;
                }
                records.push_back(*record);
                // Tested after the push, so exactly MAX_RUNS records pass and the next one is
                // refused.
                if (records.size() > suitelimits::MAX_RUNS) {
                    err << dir.string() << ": more than " << suitelimits::MAX_RUNS << " runs\n";
                    return 2;
                }
            }
        }
    } catch (const ScenarioError& e) {
        err << e.what() << "\n";
        return 2;
    }
    std::error_code ec;
    fs::create_directories(outDir, ec);
    if (ec) {
        err << "cannot make " << outDir.string() << ": " << ec.message() << "\n";
        return 3;
    }
    for (const auto& [name, dir] : from) {
        const fs::path source = dir / name;
        const fs::path target = outDir / name;
        // A shard folder that is itself the output has its runs in place already. Without this
        // skip source and target would be the same folder, and remove_all would delete the run.
        if (fs::equivalent(source.parent_path(), outDir, ec)) continue;
        // Clears what an earlier merge left: stale files would linger, and fs::copy without an
        // overwrite option fails on a file that exists.
        fs::remove_all(target, ec);
        fs::copy(source, target, fs::copy_options::recursive, ec);
        if (ec) {
            err << "cannot copy " << source.string() << " to " << target.string() << ": " << ec.message() << "\n";
            return 3;
        }
    }
    // Makes suite.json and the records passed to the reports independent of the order the folders
    // were given in.
    std::sort(records.begin(), records.end(), [](const RunRecord& a, const RunRecord& b) { return a.name < b.name; });
    {
        Json suite = {{"runs", Json::array()}, {"shard", ""}};
        for (const auto& r : records) suite["runs"].push_back(r.name);
        // The enclosing block closes this stream, so suite.json is flushed before the reports are
        // written.
        std::ofstream file(outDir / "suite.json", std::ios::trunc);
        file << suite.dump(2) << "\n";
    }
    std::string error;
    if (!SuiteReport::write(records, outDir, true, outDir / "junit.xml", error)) {
        err << error << "\n";
        return 3;
    }
    out << SuiteReport::summary(records);
    out << "report: " << (outDir / "report.html").string() << "\njunit: " << (outDir / "junit.xml").string() << "\n";
    return SuiteReport::status(records);
}

}  // namespace sim
