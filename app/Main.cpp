// opsui-sim: plays scenarios against the module on the simulated host (see the simulator's
// design page for the file formats and exit statuses).

// GCC 12 at -O2 sees a null dereference in the standard library's vector growth that CLI11's
// option parsing inlines; it is a false positive in code outside this project, so the warning is
// off for that header alone.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#endif
#include <CLI/CLI.hpp>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#include <chrono>
#include <exception>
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
#define OPSUI_SCENARIOS_DIR "scenarios"
#endif

namespace {

namespace fs = std::filesystem;

constexpr int INVALID = static_cast<int>(sim::RunStatus::ScenarioInvalid);

// What `run` and `demo` share: how a suite is played and which runs it plays.
struct SuiteArgs {
    std::string device;
    bool record = false;
    bool report = false;
    std::string junit;
    int jobs = 0;
    std::string shard;
    std::vector<std::string> filters;
    bool failFast = false;
    std::string check;
    double minTapSize = sim::RunOptions::DEFAULT_MIN_TAP_DP;
};

void addSuiteOptions(CLI::App* command, SuiteArgs& a) {
    command->add_option("--device", a.device,
        "display as WIDTHxHEIGHT@DENSITY or a profile (list devices); a list \"a,b\" or \"all\" plays every scenario on each");
    command->add_flag("--record", a.record, "write the goldens that are missing or differ, when every other step passed");
    command->add_flag("--report", a.report, "also write report.html (and the suite's index and review page)");
    command->add_option("--junit", a.junit, "also write JUnit XML to FILE");
    command->add_option("-j,--jobs", a.jobs, "scenarios played at once (default: the cores)");
    command->add_option("--filter", a.filters, "play only the runs whose name holds TEXT or that carry it as a tag");
    command->add_flag("--fail-fast", a.failFast, "start no scenario after one has failed");
    command->add_option("--check", a.check,
               "layout: look over the screen at every screenshot for texts cut, views off the screen or their parent, "
               "overlapping and small tap targets (warnings; layout=fail: failures)")
        ->check(CLI::IsMember({"layout", "layout=fail"}));
    command->add_option("--min-tap-size", a.minTapSize, "the smallest tap target for --check layout, in dp (default 48)")
        ->check(CLI::Range(0.0, sim::limits::MAX_TAP_SIZE_DP));
}

sim::RunOptions::LayoutChecks layoutChecks(const SuiteArgs& a) {
    if (a.check.empty()) return sim::RunOptions::LayoutChecks::Off;
    return a.check == "layout=fail" ? sim::RunOptions::LayoutChecks::Fail : sim::RunOptions::LayoutChecks::Warn;
}

// The program itself, to start a process per run.
fs::path selfProgram(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path(argv0) : self;
}

// Reads the suite's options; false (the message written) when one is bad.
bool suiteOptions(const SuiteArgs& a, const char* argv0, sim::SuiteOptions& options, sim::SuiteSelection& selection,
    std::ostream& err) {
    try {
        if (a.device == "all" || a.device.find(',') != std::string::npos) {
            selection.devices = sim::SuitePlan::parseDevices(a.device);
        } else if (!a.device.empty()) {
            options.device = sim::DeviceProfiles::parse(a.device);
        }
    } catch (const std::invalid_argument& e) {
        err << "--device: " << e.what() << "\n";
        return false;
    }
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
    options.base.checkLayout = layoutChecks(a);
    options.base.minTapSize = a.minTapSize;
    return true;
}

int runCommand(const std::vector<std::string>& paths, const std::string& outDir, const std::string& root,
    const SuiteArgs& a, const char* argv0) {
    sim::SuiteOptions options;
    sim::SuiteSelection selection;
    if (!suiteOptions(a, argv0, options, selection, std::cerr)) return INVALID;
    bool folderOrGlob = false;
    std::vector<sim::SuiteFile> files;
    try {
        if (!root.empty() && !fs::is_directory(root)) throw sim::SuitePathError("--root: " + root + ": not a folder");
        files = sim::SuiteFiles::collect(paths, root, folderOrGlob);
    } catch (const sim::SuitePathError& e) {
        std::cerr << e.what() << "\n";
        return INVALID;
    }
    std::vector<sim::SuiteRun> runs;
    try {
        sim::SuiteSelection all = selection;
        all.shard = all.shards = 0;
        const auto every = sim::SuitePlan::plan(files, all);
        if (every.empty()) {
            std::cerr << "--filter: no run's name or tag matches";
            for (const auto& f : a.filters) std::cerr << " \"" << f << "\"";
            std::cerr << "\n";
            return INVALID;
        }
        runs = selection.shards == 0 ? every : sim::SuitePlan::plan(files, selection);
    } catch (const sim::ScenarioError& e) {
        std::cerr << e.what() << "\n";
        return INVALID;
    }
    const bool oneScenario = files.size() == 1 && !folderOrGlob && selection.shards == 0 && selection.devices.empty() &&
        runs.size() == 1 && runs.front().variant.empty();
    if (oneScenario) {
        // One scenario: its folder is the output folder, its lines printed as it plays.
        sim::RunOptions ro;
        ro.outDir = outDir;
        ro.device = options.device;
        ro.record = a.record;
        ro.report = a.report;
        ro.junitFile = a.junit;
        ro.checkLayout = layoutChecks(a);
        ro.minTapSize = a.minTapSize;
        const auto started = std::chrono::steady_clock::now();
        const sim::RunResult result = sim::ScenarioRunner::runFile(files.front().path, ro, std::cout, std::cerr);
        if (!result.transcriptFile.empty()) {
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            sim::RunRecord::of(runs.front(), result, seconds).write(result.transcriptFile.parent_path());
        }
        return static_cast<int>(result.status);
    }
    options.outDir = outDir.empty() ? fs::path("out") / "suite" : fs::path(outDir);
    return sim::SuiteRunner::run(runs, options, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"opsui-sim: plays scenarios against the operations module on a simulated host"};
    app.require_subcommand(1);

    std::vector<std::string> runPaths;
    std::string runOut;
    std::string runRoot;
    SuiteArgs runArgs;
    CLI::App* run = app.add_subcommand("run", "play scenarios: files, folders (every scenario under them) and globs");
    run->add_option("PATH", runPaths, "scenario files (.json), folders or globs")->required();
    run->add_option("--out", runOut, "output folder (default out/<scenario name>; for a suite out/suite)");
    run->add_option("--shard", runArgs.shard, "play the K-th of N stable shares of the suite, e.g. 2/3");
    run->add_option("--root", runRoot, "the suite's root folder, which shared fixtures and goldens may not leave");
    addSuiteOptions(run, runArgs);

    std::string playDir;
    std::string playDescription;
    CLI::App* play = app.add_subcommand("play-run", "");  // one run of a suite, in a process of its own
    play->group("");
    play->add_option("DIR", playDir)->required();
    play->add_option("RUN", playDescription)->required();

    std::vector<std::string> mergeDirs;
    std::string mergeOut;
    CLI::App* report = app.add_subcommand("report", "work with suites' reports");
    report->require_subcommand(1);
    CLI::App* merge = report->add_subcommand("merge", "join the output folders of a suite's shards into one report and one JUnit file");
    merge->add_option("DIR", mergeDirs, "the shards' output folders")->required();
    merge->add_option("--out", mergeOut, "the merged folder")->required();

    std::string acceptDir;
    std::vector<std::string> acceptNames;
    CLI::App* golden = app.add_subcommand("golden", "work with golden pictures");
    golden->require_subcommand(1);
    CLI::App* accept = golden->add_subcommand("accept", "write the pictures a run found different as the goldens");
    accept->add_option("DIR", acceptDir, "the output folder of a suite or of one run")->required();
    accept->add_option("NAME", acceptNames, "runs (all their pictures) or RUN/SCREENSHOT; none: every one");

    std::string viewsFile;
    int viewsStep = 0;
    std::string device;
    CLI::App* views = app.add_subcommand("views", "list the views shown after a step of a scenario");
    views->add_option("SCENARIO", viewsFile, "scenario file (.json)")->required();
    views->add_option("--at", viewsStep, "the step after which to list, from 0")->required();
    views->add_option("--device", device, "display as WIDTHxHEIGHT@DENSITY or a profile (list devices)");

    std::string listWhat;
    CLI::App* list = app.add_subcommand("list", "print the operations, requests, step kinds or device profiles");
    list->add_option("WHAT", listWhat, "operations, requests, steps or devices")
        ->required()
        ->check(CLI::IsMember({"operations", "requests", "steps", "devices"}));

    std::string demoOut = "out/demo";
    std::string scenariosDir;
    SuiteArgs demoArgs;
    CLI::App* demo = app.add_subcommand("demo", "play the bundled demo scenarios");
    demo->add_option("--out", demoOut, "output folder (default out/demo)");
    demo->add_option("--scenarios", scenariosDir, "folder of demo scenarios (default: the source tree's scenarios/)");
    addSuiteOptions(demo, demoArgs);

    viewer::ServeOptions serveOptions;
    std::string serveDevice;
    CLI::App* serve = app.add_subcommand("serve", "show the screen in a browser, drive it and record the steps");
    serve->add_option("SCENARIO", serveOptions.scenarioFile, "scenario file (.json) to step through");
    serve->add_option("--port", serveOptions.port, "port to listen on (default 8765; 0: any free port)")
        ->check(CLI::Range(0, 65535));
    serve->add_option("--bind", serveOptions.address, "address to listen on (default 127.0.0.1)");
    serve->add_option("--out", serveOptions.outDir, "output folder inside the current folder (default out/<scenario name>)");
    serve->add_option("--device", serveDevice, "display as WIDTHxHEIGHT@DENSITY or a profile (list devices)");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return INVALID;
    }

    try {
        if (run->parsed()) return runCommand(runPaths, runOut, runRoot, runArgs, argv[0]);
        if (play->parsed()) {
            sim::SuiteOptions options;
            sim::SuiteRun one;
            try {
                one = sim::SuiteRunner::readDescription(playDescription, options);
            } catch (const std::invalid_argument& e) {
                std::cerr << e.what() << "\n";
                return INVALID;
            }
            return sim::SuiteRunner::playOne(one, options, playDir, std::cout).status;
        }
        if (merge->parsed()) {
            std::vector<fs::path> dirs(mergeDirs.begin(), mergeDirs.end());
            return sim::ReportMerge::merge(dirs, mergeOut, std::cout, std::cerr);
        }
        if (accept->parsed()) return sim::GoldenAccept::accept(acceptDir, acceptNames, std::cout, std::cerr);
        if (serve->parsed()) {
            if (!serveDevice.empty()) {
                try {
                    serveOptions.device = sim::DeviceProfiles::parse(serveDevice);
                } catch (const std::invalid_argument& e) {
                    std::cerr << "--device: " << e.what() << "\n";
                    return INVALID;
                }
            }
            return viewer::serve(serveOptions, std::cout, std::cerr);
        }
        if (views->parsed()) {
            sim::RunOptions options;
            if (!device.empty()) {
                try {
                    options.device = sim::DeviceProfiles::parse(device);
                } catch (const std::invalid_argument& e) {
                    std::cerr << "--device: " << e.what() << "\n";
                    return INVALID;
                }
            }
            return static_cast<int>(sim::ViewListing::atStep(viewsFile, viewsStep, std::cout, std::cerr, options));
        }
        if (list->parsed()) {
            if (listWhat == "operations") std::cout << sim::Catalog::operations();
            if (listWhat == "requests") std::cout << sim::Catalog::requests();
            if (listWhat == "steps") std::cout << sim::Catalog::steps();
            if (listWhat == "devices") std::cout << sim::DeviceProfiles::listing();
            return 0;
        }
        sim::SuiteOptions options;
        sim::SuiteSelection selection;
        if (!suiteOptions(demoArgs, argv[0], options, selection, std::cerr)) return INVALID;
        const auto dir = scenariosDir.empty() ? sim::DemoRunner::defaultScenariosDir(OPSUI_SCENARIOS_DIR) : fs::path(scenariosDir);
        return static_cast<int>(sim::DemoRunner::run(dir, demoOut, std::cout, std::cerr, options, selection));
    } catch (const std::exception& e) {
        std::cerr << "opsui-sim: " << e.what() << "\n";
        return static_cast<int>(sim::RunStatus::ProgramFailed);
    }
}
