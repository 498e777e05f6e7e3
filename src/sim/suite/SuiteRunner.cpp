/*
 * Plays a list of runs and gathers one record for each, in this process or in child processes.
 * run() writes suite.json, prepares a folder per run and plays it. A child gets its run as JSON
 * text from describe(), which readDescription() turns back into the run and its options; its
 * outcome returns through the record file in the run's folder and its exit status. Records are
 * stored at the run's index, so they keep the given order whichever child ends first. The report
 * and summary come last, from those records alone.
 */
#include "sim/suite/SuiteRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <map>
#include <stdexcept>

#include "sim/JsonError.h"
#include "sim/Limits.h"
#include "sim/JsonReader.h"
#include "sim/runner/RunReport.h"
#include "sim/suite/SuiteReport.h"

// POSIX leaves this declaration to the program; spawn() passes it on so that a child inherits the
// environment.
extern char** environ;

namespace sim {

namespace fs = std::filesystem;

namespace {

// A run "login" with 3 of 5 steps done in 1.234 s reads "login: <status> (3 of 5 steps, 1.23 s)".
// Failed steps follow when there are some, and the error text only for a status above 1.
std::string outcomeLine(const RunRecord& r) {
    char time[32];
    std::snprintf(time, sizeof time, "%.2f s", r.seconds);
    std::string line = r.name + ": " + r.statusName();
    if (r.status == RunRecord::NOT_RUN) return line;
    line += " (" + std::to_string(r.stepsRun) + " of " + std::to_string(r.stepsTotal) + " steps, " + time + ")";
    if (const std::string steps = r.failedStepList(); !steps.empty()) line += ", failed steps " + steps;
    if (!r.error.empty() && r.status > 1) line += ": " + r.error;
    return line;
}

// A run's folder starts empty; one left by an earlier run (it has a result.json) is cleared.
void prepare(const fs::path& dir) {
    std::error_code ec;
    // Only a folder that holds a record is removed; another folder that already exists keeps its
    // files.
    if (fs::exists(RunRecord::fileIn(dir), ec)) fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
}

// The keys must match those in readDevice(), where at() throws on a missing one.
Json deviceJson(const DeviceSpec& d) { return {{"width", d.width}, {"height", d.height}, {"scaledDensity", d.scaledDensity}}; }

DeviceSpec readDevice(const Json& j) {
    DeviceSpec d;
    d.width = j.at("width").get<double>();
    d.height = j.at("height").get<double>();
    d.scaledDensity = j.at("scaledDensity").get<double>();
    return d;
}

// waitpid() reports just a process id; this leads from it back to the run's index. The start time
// gives the duration when the child leaves no record.
struct Child {
    pid_t pid = -1;
    std::size_t index = 0;
    std::chrono::steady_clock::time_point started;
};

// Starts the simulator on one run, its output and errors into the run's run.log.
pid_t spawn(const fs::path& program, const std::string& description, const fs::path& dir, std::string& error) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = (dir / "run.log").string();
    // The actions run in this order in the child: output is opened first, then errors become a
    // duplicate of it. Sharing one file offset keeps the two streams from overwriting each other.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const std::string programText = program.string();
    const std::string dirText = dir.string();
    // The pointers refer to the named strings, which must live until posix_spawn() returns. The
    // null ends the list.
    std::vector<char*> argv = {const_cast<char*>(programText.c_str()), const_cast<char*>("play-run"),
        const_cast<char*>(dirText.c_str()), const_cast<char*>(description.c_str()), nullptr};
    pid_t pid = -1;
    // posix_spawn() returns the error number instead of setting errno, and takes the program as a
    // path without searching PATH.
    const int failed = posix_spawn(&pid, programText.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        error = "cannot start " + programText + ": " + std::strerror(failed);
        return -1;
    }
    return pid;
}

}  // namespace

// Only the options named here reach a child. A new one must be added here and in readDescription()
// alike.
std::string SuiteRunner::describe(const SuiteRun& run, const SuiteOptions& options) {
    Json j = {{"name", run.name}, {"file", run.file.string()}, {"root", run.root.string()}, {"variant", run.variant},
        {"pictureGoldens", run.pictureGoldens}, {"tags", run.tags}, {"invalid", run.invalid}, {"record", options.record},
        {"report", options.report}, {"checkLayout", static_cast<int>(options.base.checkLayout)},
        {"minTapSize", options.base.minTapSize}};
    // An absent device is written as null, so the key is there for at() in either case.
    j["device"] = run.device ? Json{{"name", run.device->name}, {"spec", deviceJson(run.device->device)}} : Json();
    j["deviceOverride"] = options.device ? deviceJson(*options.device) : Json();
    return j.dump();
}

// Options that the text does not carry keep the values the caller passed in.
SuiteRun SuiteRunner::readDescription(const std::string& text, SuiteOptions& options) {
    try {
        const Json j = Json::parse(text);
        SuiteRun run;
        run.name = j.at("name").get<std::string>();
        run.file = j.at("file").get<std::string>();
        run.root = j.at("root").get<std::string>();
        run.variant = j.at("variant").get<std::string>();
        run.pictureGoldens = j.at("pictureGoldens").get<bool>();
        run.tags = j.at("tags").get<std::vector<std::string>>();
        run.invalid = j.at("invalid").get<std::string>();
        options.record = j.at("record").get<bool>();
        options.report = j.at("report").get<bool>();
        const int checks = j.at("checkLayout").get<int>();
        // Checked before the cast, so no number outside the enum gets in. Fail is the upper bound:
        // a value added after it would be refused here.
        if (checks < 0 || checks > static_cast<int>(RunOptions::LayoutChecks::Fail)) throw std::invalid_argument("a run's description: checkLayout out of range");
        options.base.checkLayout = static_cast<RunOptions::LayoutChecks>(checks);
        const double minTap = j.at("minTapSize").get<double>();
        // Written as a negated range so that NaN, for which both comparisons are false, is refused
        // too.
        if (!(minTap >= 0 && minTap <= limits::MAX_TAP_SIZE_DP)) throw std::invalid_argument("a run's description: minTapSize out of range");
        options.base.minTapSize = minTap;
        if (!j.at("device").is_null()) run.device = NamedDevice{j["device"].at("name").get<std::string>(), readDevice(j["device"].at("spec"))};
        if (!j.at("deviceOverride").is_null()) options.device = readDevice(j["deviceOverride"]);
        return run;
    } catch (const Json::exception& e) {
        // Turns the JSON library's errors into the one type callers expect; the range errors above
        // already have it and pass through.
        throw std::invalid_argument(std::string("a run's description: ") + e.what());
    }
}

RunRecord SuiteRunner::playOne(const SuiteRun& run, const SuiteOptions& options, const fs::path& dir, std::ostream& out) {
    // Taken before loading, so the run's seconds include reading the scenario.
    const auto started = std::chrono::steady_clock::now();
    RunOptions ro = options.base;
    ro.outDir = dir;
    ro.record = options.record;
    ro.report = options.report;
    ro.junitFile = dir / "junit.xml";
    // The run's own device wins over the suite's; with neither, the one in the base options stays.
    if (run.device) {
        ro.device = run.device->device;
    } else if (options.device) {
        ro.device = options.device;
    }
    RunResult result;
    try {
        const Scenario scenario = SuitePlan::load(run);
        if (!run.pictureGoldens && run.device) {
            ro.notes.push_back("picture goldens are not compared on " + run.device->name +
                ": they are drawn on the scenario's own device; expectations are checked, and view trees against "
                "their goldens for this device (NAME@" + run.device->name + ".json)");
        }
        ScenarioRunner runner(scenario, ro);
        result = runner.run(out);
    } catch (const ScenarioError& e) {
        result.status = RunStatus::ScenarioInvalid;
        result.error = e.what();
        Scenario named;
        named.name = run.name;
        named.fileName = run.file.string();
        // CI still gets the run's JUnit file: one error naming what is wrong with the file.
        std::ofstream junit(ro.junitFile, std::ios::trunc);
        junit << RunReport::junit(named, result, {});
    }
    if (!result.error.empty()) out << result.error << "\n";
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    RunRecord record = RunRecord::of(run, result, seconds);
    if (!record.write(dir)) {
        // The caller still learns of the failure from the returned record, even though none is on
        // disk.
        record.status = static_cast<int>(RunStatus::ProgramFailed);
        record.error = "cannot write " + RunRecord::fileIn(dir).string();
    }
    return record;
}

std::vector<std::string> SuiteRunner::runsIn(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    if (fs::exists(dir / "suite.json", ec)) {
        try {
            const Json j = JsonReader::parse(JsonReader::readFile(dir / "suite.json"));
            for (const auto& n : j.at("runs")) {
                names.push_back(n.get<std::string>());
                // A name becomes a folder inside the suite's: one that leads out of it is refused.
                if (!RunRecord::plainName(names.back())) throw std::invalid_argument("runs: \"" + names.back() + "\" is no run's name");
            }
            return names;
        } catch (const std::exception& e) {
            // Puts the file's path before any error, the refused run name included.
            throw ScenarioError((dir / "suite.json").string() + ": " + e.what());
        }
    }
    // Used without a suite.json. A folder that cannot be opened gives an empty list.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_directory() && fs::exists(RunRecord::fileIn(it->path()))) names.push_back(it->path().filename().string());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

int SuiteRunner::run(const std::vector<SuiteRun>& runs, const SuiteOptions& options, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    fs::create_directories(options.outDir, ec);
    if (ec) {
        err << "cannot make " << options.outDir.string() << ": " << ec.message() << "\n";
        return static_cast<int>(RunStatus::ProgramFailed);
    }
    {
        // Lists every planned run before the first one starts, including those that may end up not
        // run. The block closes the file.
        Json suite = {{"runs", Json::array()}, {"shard", options.shard}};
        for (const auto& r : runs) suite["runs"].push_back(r.name);
        std::ofstream file(options.outDir / "suite.json", std::ios::trunc);
        file << suite.dump(2) << "\n";
        if (!file) {
            err << "cannot write " << (options.outDir / "suite.json").string() << "\n";
            return static_cast<int>(RunStatus::ProgramFailed);
        }
    }
    // One slot per run; a slot still empty at the end marks a run without an outcome.
    std::vector<std::optional<RunRecord>> records(runs.size());
    std::size_t next = 0;
    std::size_t done = 0;
    bool stop = false;
    const std::string total = std::to_string(runs.size());
    // The printed number counts finished runs, not positions: if the third of three ends first, it
    // prints "[1/3]" and fills records[2]. `stop` only prevents new starts.
    auto finished = [&](std::size_t i, RunRecord r) {
        ++done;
        out << "[" << done << "/" << total << "] " << outcomeLine(r) << "\n" << std::flush;
        if (r.failedRun() && options.failFast) stop = true;
        records[i] = std::move(r);
    };
    // With one job the runs stay in this process even when a program is given.
    if (options.program.empty() || options.jobs <= 1) {
        for (; next < runs.size() && !stop; ++next) {
            const fs::path dir = options.outDir / runs[next].name;
            prepare(dir);
            std::ofstream log(dir / "run.log", std::ios::trunc);
            finished(next, playOne(runs[next], options, dir, log));
        }
    } else {
        std::map<pid_t, Child> children;
        // With 5 runs and 2 jobs, runs 0 and 1 start, and run 2 starts once either ends. After a
        // stop the loop goes on until the children already running are collected.
        while ((next < runs.size() && !stop) || !children.empty()) {
            while (next < runs.size() && !stop && static_cast<int>(children.size()) < options.jobs) {
                const fs::path dir = options.outDir / runs[next].name;
                prepare(dir);
                std::string error;
                const pid_t pid = spawn(options.program, describe(runs[next], options), dir, error);
                if (pid < 0) {
                    // A run that could not start is finished at once and takes up no job slot.
                    RunRecord r = RunRecord::of(runs[next], RunResult{}, 0);
                    r.status = static_cast<int>(RunStatus::ProgramFailed);
                    r.error = error;
                    finished(next++, r);
                    continue;
                }
                children[pid] = {pid, next++, std::chrono::steady_clock::now()};
            }
            // Every start may have failed, leaving nothing to wait for.
            if (children.empty()) break;
            int status = 0;
            const pid_t pid = ::waitpid(-1, &status, 0);
            if (pid < 0) {
                // A signal interrupted the wait; the children are still there, so wait again.
                if (errno == EINTR) continue;
                break;
            }
            auto it = children.find(pid);
            if (it == children.end()) continue;
            // Copied because erasing the entry, which frees the job slot, would invalidate a
            // reference.
            const Child child = it->second;
            children.erase(it);
            const SuiteRun& run = runs[child.index];
            const fs::path dir = options.outDir / run.name;
            std::optional<RunRecord> r;
            try {
                // A record refused with a ScenarioError counts as missing.
                r = RunRecord::read(dir);
            } catch (const ScenarioError&) {
            }
            // The exit status has meaning only after a normal exit; -1 for a killed child matches
            // no real status.
            const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            if (!r) {
                // The process ended without a record: it crashed or was killed.
                r = RunRecord::of(run, RunResult{}, std::chrono::duration<double>(std::chrono::steady_clock::now() - child.started).count());
                // A sanitizer's report ends the process with status 4, before any record is written.
                r->status = code == 4 ? 4 : static_cast<int>(RunStatus::ProgramFailed);
                r->error = code == 4 ? "a sanitizer reported a fault; see " + (dir / "run.log").string()
                         : WIFSIGNALED(status) ? "the run's process was killed by signal " + std::to_string(WTERMSIG(status)) +
                        "; see " + (dir / "run.log").string()
                                               : "the run's process ended with status " + std::to_string(code) + " and no result";
            } else if (code == 4) {
                // A sanitizer's report ends the process after its record was written.
                r->status = 4;
            }
            finished(child.index, *r);
        }
    }
    std::vector<RunRecord> all;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (records[i]) {
            all.push_back(*records[i]);
            continue;
        }
        // Written to disk as well, so that each listed run has a record in its folder.
        RunRecord r = RunRecord::of(runs[i], RunResult{}, 0);
        r.status = RunRecord::NOT_RUN;
        r.error = "not run: --fail-fast stopped the suite after a failure";
        const fs::path dir = options.outDir / runs[i].name;
        prepare(dir);
        r.write(dir);
        all.push_back(r);
    }
    std::string error;
    // A report that cannot be written decides the exit status, even if every run passed, and no
    // summary is printed.
    if (!SuiteReport::write(all, options.outDir, options.report, options.junitFile, error)) {
        err << error << "\n";
        return static_cast<int>(RunStatus::ProgramFailed);
    }
    // Calling an empty std::function would throw.
    if (options.beforeSummary) options.beforeSummary(out, runs);
    out << SuiteReport::summary(all);
    if (options.report) out << "report: " << (options.outDir / "report.html").string() << "\n";
    return SuiteReport::status(all);
}

}  // namespace sim
