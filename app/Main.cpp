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

#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "sim/runner/Catalog.h"
#include "sim/runner/DemoRunner.h"
#include "sim/runner/ScenarioRunner.h"
#include "sim/runner/ViewListing.h"
#include "viewer/ViewerMain.h"

#ifndef OPSUI_SCENARIOS_DIR
#define OPSUI_SCENARIOS_DIR "scenarios"
#endif

int main(int argc, char** argv) {
    CLI::App app{"opsui-sim: plays scenarios against the operations module on a simulated host"};
    app.require_subcommand(1);

    std::string scenarioFile;
    std::string runOut;
    std::string device;
    CLI::App* run = app.add_subcommand("run", "play one scenario");
    run->add_option("SCENARIO", scenarioFile, "scenario file (.json)")->required();
    run->add_option("--out", runOut, "output folder (default out/<scenario name>)");
    run->add_option("--device", device, "display as WIDTHxHEIGHT@DENSITY, e.g. 1920x1080@3.0");
    bool record = false;
    bool report = false;
    std::string junit;
    run->add_flag("--record", record, "write the golden pictures of screenshot steps instead of comparing");
    run->add_flag("--report", report, "also write report.html into the output folder");
    run->add_option("--junit", junit, "also write JUnit XML to FILE");
    std::string check;
    double minTapSize = sim::RunOptions::DEFAULT_MIN_TAP_DP;
    run->add_option("--check", check,
           "layout: look over the screen at every screenshot for texts cut, views off the screen or their parent, "
           "overlapping and small tap targets (warnings; layout=fail: failures)")
        ->check(CLI::IsMember({"layout", "layout=fail"}));
    run->add_option("--min-tap-size", minTapSize, "the smallest tap target for --check layout, in dp (default 48)")
        ->check(CLI::Range(0.0, 1000.0));

    std::string viewsFile;
    int viewsStep = 0;
    CLI::App* views = app.add_subcommand("views", "list the views shown after a step of a scenario");
    views->add_option("SCENARIO", viewsFile, "scenario file (.json)")->required();
    views->add_option("--at", viewsStep, "the step after which to list, from 0")->required();
    views->add_option("--device", device, "display as WIDTHxHEIGHT@DENSITY, e.g. 1920x1080@3.0");

    std::string listWhat;
    CLI::App* list = app.add_subcommand("list", "print the operations, requests or step kinds a scenario can use");
    list->add_option("WHAT", listWhat, "operations, requests or steps")
        ->required()
        ->check(CLI::IsMember({"operations", "requests", "steps"}));

    std::string demoOut = "out/demo";
    std::string scenariosDir;
    CLI::App* demo = app.add_subcommand("demo", "play the bundled demo scenarios");
    demo->add_option("--out", demoOut, "output folder (default out/demo)");
    demo->add_option("--scenarios", scenariosDir, "folder of demo scenarios (default: the source tree's scenarios/)");

    viewer::ServeOptions serveOptions;
    std::string serveDevice;
    CLI::App* serve = app.add_subcommand("serve", "show the screen in a browser, drive it and record the steps");
    serve->add_option("SCENARIO", serveOptions.scenarioFile, "scenario file (.json) to step through");
    serve->add_option("--port", serveOptions.port, "port to listen on (default 8765; 0: any free port)")
        ->check(CLI::Range(0, 65535));
    serve->add_option("--bind", serveOptions.address, "address to listen on (default 127.0.0.1)");
    serve->add_option("--out", serveOptions.outDir, "output folder inside the current folder (default out/<scenario name>)");
    serve->add_option("--device", serveDevice, "display as WIDTHxHEIGHT@DENSITY, e.g. 1920x1080@3.0");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return static_cast<int>(sim::RunStatus::ScenarioInvalid);
    }

    try {
        sim::RunOptions options;
        if (!device.empty()) {
            try {
                options.device = sim::parseDeviceArg(device);
            } catch (const std::invalid_argument& e) {
                std::cerr << "--device: " << e.what() << "\n";
                return static_cast<int>(sim::RunStatus::ScenarioInvalid);
            }
        }
        if (run->parsed()) {
            options.outDir = runOut;
            options.record = record;
            options.report = report;
            options.junitFile = junit;
            if (!check.empty()) {
                options.checkLayout = check == "layout=fail" ? sim::RunOptions::LayoutChecks::Fail : sim::RunOptions::LayoutChecks::Warn;
            }
            options.minTapSize = minTapSize;
            return static_cast<int>(sim::ScenarioRunner::runFile(scenarioFile, options, std::cout, std::cerr).status);
        }
        if (serve->parsed()) {
            if (!serveDevice.empty()) {
                try {
                    serveOptions.device = sim::parseDeviceArg(serveDevice);
                } catch (const std::invalid_argument& e) {
                    std::cerr << "--device: " << e.what() << "\n";
                    return static_cast<int>(sim::RunStatus::ScenarioInvalid);
                }
            }
            return viewer::serve(serveOptions, std::cout, std::cerr);
        }
        if (views->parsed()) {
            return static_cast<int>(sim::ViewListing::atStep(viewsFile, viewsStep, std::cout, std::cerr, options));
        }
        if (list->parsed()) {
            if (listWhat == "operations") std::cout << sim::Catalog::operations();
            if (listWhat == "requests") std::cout << sim::Catalog::requests();
            if (listWhat == "steps") std::cout << sim::Catalog::steps();
            return 0;
        }
        const auto dir = scenariosDir.empty() ? sim::DemoRunner::defaultScenariosDir(OPSUI_SCENARIOS_DIR) : std::filesystem::path(scenariosDir);
        return static_cast<int>(sim::DemoRunner::run(dir, demoOut, std::cout, std::cerr));
    } catch (const std::exception& e) {
        std::cerr << "opsui-sim: " << e.what() << "\n";
        return static_cast<int>(sim::RunStatus::ProgramFailed);
    }
}
