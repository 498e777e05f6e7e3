// The commands of opsui-sim: each over the values Main.cpp read from its command line.

#include "Commands.h"

#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "sim/Limits.h"
#include "sim/runner/Catalog.h"
#include "sim/suite/DemoRunner.h"
#include "sim/runner/ScenarioRunner.h"
#include "sim/runner/ViewListing.h"
#include "sim/suite/DeviceProfiles.h"
#include "sim/suite/GoldenAccept.h"
#include "sim/suite/ReportMerge.h"
#include "sim/suite/SuiteFiles.h"
#include "sim/suite/SuiteLimits.h"
#include "sim/suite/SuitePlan.h"
#include "sim/suite/SuiteRunner.h"
#include "viewer/ViewerMain.h"

#ifndef OPSUI_SCENARIOS_DIR
// Fallback for a build that defines no scenarios folder. It is a relative path, and demoCommand
// uses it only when --scenarios is left out.
#define OPSUI_SCENARIOS_DIR "scenarios"
#endif

namespace cli {

// Commands.h repeats these values as plain constants so that Main.cpp can use them without the
// simulator's headers. The commands return a run's status cast to int, so a renumbered RunStatus
// has to stop the build here rather than change what an exit status means.
static_assert(EXIT_INVALID == static_cast<int>(sim::RunStatus::ScenarioInvalid));
static_assert(EXIT_PROGRAM_FAILED == static_cast<int>(sim::RunStatus::ProgramFailed));
static_assert(DEFAULT_MIN_TAP_DP == sim::RunOptions::DEFAULT_MIN_TAP_DP);

namespace {

namespace fs = std::filesystem;

// Any text other than empty and "layout=fail" counts as Warn. That holds because the command line
// accepts just "layout" and "layout=fail"; a new value there needs its own case here.
sim::RunOptions::LayoutChecks layoutChecks(const SuiteArgs& a) {
    if (a.check.empty()) return sim::RunOptions::LayoutChecks::Off;
    return a.check == "layout=fail" ? sim::RunOptions::LayoutChecks::Fail : sim::RunOptions::LayoutChecks::Warn;
}

// The program itself, to start a process per run.
fs::path selfProgram(const char* argv0) {
    // The error_code overload keeps a failed read from throwing. Where /proc/self/exe cannot be
    // read, argv[0] stands in, which may be a bare name or a path relative to the current folder.
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path(argv0) : self;
}

// Reads the suite's options; false (the message written) when one is bad.
bool suiteOptions(const SuiteArgs& a, const char* argv0, sim::SuiteOptions& options, sim::SuiteSelection& selection,
    std::ostream& err) {
    try {
        // One device goes into the options and several go into the selection, so "a,b" fills
        // selection.devices while a single profile leaves it empty. runCommand relies on that to
        // tell a single run from a suite. With no --device both keep their defaults.
        if (a.device == "all" || a.device.find(',') != std::string::npos) {
            selection.devices = sim::SuitePlan::parseDevices(a.device);
        } else if (!a.device.empty()) {
            options.device = sim::DeviceProfiles::parse(a.device);
        }
    } catch (const std::invalid_argument& e) {
        err << "--device: " << e.what() << "\n";
        return false;
    }
    // Without --shard, selection.shards keeps its default, which runCommand reads as 0, meaning
    // the whole suite. With "2/3" the selection gets the parsed pair and options.shard keeps the
    // text as given.
    if (!a.shard.empty()) {
        try {
            std::tie(selection.shard, selection.shards) = sim::SuitePlan::parseShard(a.shard);
        } catch (const std::invalid_argument& e) {
            err << "--shard: " << e.what() << "\n";
            return false;
        }
        options.shard = a.shard;
    }
    for (const auto& f : a.filters) {
        if (f.empty()) {
            err << "--filter: an empty text would keep every run\n";
            return false;
        }
    }
    selection.filters = a.filters;
    int jobs = a.jobs;
    // 0 stands for "not given". hardware_concurrency may itself return 0 when the count is
    // unknown, hence at least 1. A negative number is not replaced and fails the range check
    // below.
    if (jobs == 0) jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (jobs < 1 || jobs > sim::suitelimits::MAX_JOBS) {
        err << "-j: expected 1 to " << sim::suitelimits::MAX_JOBS << " scenarios at once, not " << a.jobs << "\n";
        return false;
    }
    options.jobs = jobs;
    options.program = selfProgram(argv0);
    options.record = a.record;
    options.report = a.report;
    options.junitFile = a.junit;
    options.failFast = a.failFast;
    // The layout settings go into the base run options. runCommand sets the same two again for a
    // scenario played alone, so a change here belongs there too.
    options.base.checkLayout = layoutChecks(a);
    options.base.minTapSize = a.minTapSize;
    return true;
}

}  // namespace

// Checks the options, collects the files, plans the runs and then takes one of two paths: a lone
// scenario plays in this process, anything else goes to SuiteRunner. Bad options, paths or
// scenarios found on the way return EXIT_INVALID before anything is played.
int runCommand(const std::vector<std::string>& paths, const std::string& outDir, const std::string& root,
    const SuiteArgs& a, const char* argv0) {
    sim::SuiteOptions options;
    sim::SuiteSelection selection;
    if (!suiteOptions(a, argv0, options, selection, std::cerr)) return EXIT_INVALID;
    // Handed to collect along with the paths and read again below: a folder or glob is played as a
    // suite even if it yields a single file.
    bool folderOrGlob = false;
    std::vector<sim::SuiteFile> files;
    try {
        // Thrown as the same error type collect uses, so one handler prints both and returns the
        // same status.
        if (!root.empty() && !fs::is_directory(root)) throw sim::SuitePathError("--root: " + root + ": not a folder");
        files = sim::SuiteFiles::collect(paths, root, folderOrGlob);
    } catch (const sim::SuitePathError& e) {
        std::cerr << e.what() << "\n";
        return EXIT_INVALID;
    }
    std::vector<sim::SuiteRun> runs;
    try {
        // Planned first without the shard, to tell a filter that matches nothing from a share that
        // happens to be empty. With 2 runs in 3 shares some share has no run; that is no error,
        // and the empty list goes on to SuiteRunner.
        sim::SuiteSelection all = selection;
        all.shard = all.shards = 0;
        const auto every = sim::SuitePlan::plan(files, all);
        if (every.empty()) {
            std::cerr << "--filter: no run's name or tag matches";
            for (const auto& f : a.filters) std::cerr << " \"" << f << "\"";
            std::cerr << "\n";
            return EXIT_INVALID;
        }
        // Without shards the plan just made is already the answer, so the files are planned a
        // second time only for a share.
        runs = selection.shards == 0 ? every : sim::SuitePlan::plan(files, selection);
    } catch (const sim::ScenarioError& e) {
        std::cerr << e.what() << "\n";
        return EXIT_INVALID;
    }
    // The order of the tests matters: runs.front() is reached only once runs.size() == 1 holds,
    // since a share's list may be empty. A single file still plays as a suite when devices were
    // listed or its one run carries a variant.
    const bool oneScenario = files.size() == 1 && !folderOrGlob && selection.shards == 0 && selection.devices.empty() &&
        runs.size() == 1 && runs.front().variant.empty();
    if (oneScenario) {
        // One scenario: its folder is the output folder, its lines printed as it plays.
        sim::RunOptions ro;
        // An empty outDir is passed on as it is; the suite's default folder, set further down,
        // does not apply here. These options are filled from scratch rather than from
        // options.base, and the job count and fail-fast have no part in a lone run.
        ro.outDir = outDir;
        ro.device = options.device;
        ro.record = a.record;
        ro.report = a.report;
        ro.junitFile = a.junit;
        ro.checkLayout = layoutChecks(a);
        ro.minTapSize = a.minTapSize;
        // A steady clock, so that a change of the system time during the run cannot distort the
        // measured seconds.
        const auto started = std::chrono::steady_clock::now();
        const sim::RunResult result = sim::ScenarioRunner::runFile(files.front().path, ro, std::cout, std::cerr);
        // The record is written beside the transcript. A run that names no transcript has no such
        // folder, so it gets no record.
        if (!result.transcriptFile.empty()) {
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            sim::RunRecord::of(runs.front(), result, seconds).write(result.transcriptFile.parent_path());
        }
        return static_cast<int>(result.status);
    }
    options.outDir = outDir.empty() ? fs::path("out") / "suite" : fs::path(outDir);
    return sim::SuiteRunner::run(runs, options, std::cout, std::cerr);
}

// Plays one run described by a single text, from which readDescription fills both the run and the
// options. A description it refuses gives EXIT_INVALID; otherwise the run's own status becomes the
// exit status.
int playRunCommand(const std::string& dir, const std::string& description) {
    sim::SuiteOptions options;
    sim::SuiteRun one;
    try {
        one = sim::SuiteRunner::readDescription(description, options);
    } catch (const std::invalid_argument& e) {
        std::cerr << e.what() << "\n";
        return EXIT_INVALID;
    }
    return sim::SuiteRunner::playOne(one, options, dir, std::cout).status;
}

int mergeCommand(const std::vector<std::string>& dirs, const std::string& out) {
    std::vector<fs::path> paths(dirs.begin(), dirs.end());
    return sim::ReportMerge::merge(paths, out, std::cout, std::cerr);
}

int acceptCommand(const std::string& dir, const std::vector<std::string>& names) {
    return sim::GoldenAccept::accept(dir, names, std::cout, std::cerr);
}

// Copies the values field by field, as the command line is read without the viewer's header. The
// device is set only when one was given, so otherwise the viewer's own default stays.
int serveCommand(const ServeArgs& args) {
    viewer::ServeOptions options;
    options.scenarioFile = args.scenarioFile;
    options.port = args.port;
    options.address = args.address;
    options.outDir = args.outDir;
    if (!args.device.empty()) {
        try {
            options.device = sim::DeviceProfiles::parse(args.device);
        } catch (const std::invalid_argument& e) {
            std::cerr << "--device: " << e.what() << "\n";
            return EXIT_INVALID;
        }
    }
    return viewer::serve(options, std::cout, std::cerr);
}

// Parses the device as serveCommand does, before the scenario is touched, so a bad one returns
// EXIT_INVALID without listing anything.
int viewsCommand(const std::string& scenarioFile, int step, const std::string& device) {
    sim::RunOptions options;
    if (!device.empty()) {
        try {
            options.device = sim::DeviceProfiles::parse(device);
        } catch (const std::invalid_argument& e) {
            std::cerr << "--device: " << e.what() << "\n";
            return EXIT_INVALID;
        }
    }
    return static_cast<int>(sim::ViewListing::atStep(scenarioFile, step, std::cout, std::cerr, options));
}

// An unknown word prints nothing and still returns 0; the command line's own check keeps such
// words out. A new listing has to be added both here and there.
int listCommand(const std::string& what) {
    if (what == "operations") std::cout << sim::Catalog::operations();
    if (what == "requests") std::cout << sim::Catalog::requests();
    if (what == "steps") std::cout << sim::Catalog::steps();
    if (what == "devices") std::cout << sim::DeviceProfiles::listing();
    return 0;
}

// Takes the suite options through the same checks as runCommand, so device lists and filters work
// here too. demo offers no --shard, so the selection stays unsharded.
int demoCommand(const std::string& out, const std::string& scenariosDir, const SuiteArgs& args, const char* argv0) {
    sim::SuiteOptions options;
    sim::SuiteSelection selection;
    if (!suiteOptions(args, argv0, options, selection, std::cerr)) return EXIT_INVALID;
    const auto dir = scenariosDir.empty() ? sim::DemoRunner::defaultScenariosDir(OPSUI_SCENARIOS_DIR) : fs::path(scenariosDir);
    return static_cast<int>(sim::DemoRunner::run(dir, out, std::cout, std::cerr, options, selection));
}

}  // namespace cli
