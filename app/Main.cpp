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
#include <string>
#include <vector>

#include "Commands.h"
#include "sim/Limits.h"

// The command line is read here into plain values and each command runs in Commands.cpp, so the
// command-line library and the simulator's headers are never compiled together: together they
// took one compiler over 700 MB.

namespace {

using cli::SuiteArgs;

// Binds the options that run and demo share to the caller's SuiteArgs. CLI11 keeps references and
// fills them while parsing, so the struct must outlive the parse. --shard is left to run alone.
void addSuiteOptions(CLI::App* command, SuiteArgs& a) {
    // Taken as plain text: suiteOptions parses it later and reports a bad device itself.
    command->add_option("--device", a.device,
        "display as WIDTHxHEIGHT@DENSITY or a profile (list devices); a list \"a,b\" or \"all\" plays every scenario on each");
    command->add_flag("--record", a.record, "write the goldens that are missing or differ, when every other step passed");
    command->add_flag("--report", a.report, "also write report.html (and the suite's index and review page)");
    command->add_option("--junit", a.junit, "also write JUnit XML to FILE");
    // Left out, the value stays 0, which suiteOptions turns into the number of cores.
    command->add_option("-j,--jobs", a.jobs, "scenarios played at once (default: the cores)");
    // A vector, so the option can be repeated: --filter a --filter b gives two entries. An empty
    // entry gets past the parser and is refused by suiteOptions.
    command->add_option("--filter", a.filters, "play only the runs whose name holds TEXT or that carry it as a tag");
    command->add_flag("--fail-fast", a.failFast, "start no scenario after one has failed");
    // The allowed words are enforced here because layoutChecks treats any other non-empty text as
    // a plain warning level.
    command->add_option("--check", a.check,
               "layout: look over the screen at every screenshot for texts cut, views off the screen or their parent, "
               "overlapping and small tap targets (warnings; layout=fail: failures)")
        ->check(CLI::IsMember({"layout", "layout=fail"}));
    // Both ends of the range are accepted. The default comes from SuiteArgs, and the 48 in the
    // help text is a copy that must be changed along with DEFAULT_MIN_TAP_DP.
    command->add_option("--min-tap-size", a.minTapSize, "the smallest tap target for --check layout, in dp (default 48)")
        ->check(CLI::Range(0.0, sim::limits::MAX_TAP_SIZE_DP));
}

}  // namespace

// Declares the commands with the variables they fill, parses, then runs the one command that was
// given. The variables are locals of main because the options refer to them until the parse is
// done and the commands read them afterwards.
int main(int argc, char** argv) {
    CLI::App app{"opsui-sim: plays scenarios against the operations module on a simulated host"};
    // Exactly one command must be given. The chain of tests at the end depends on it: whatever
    // matches none of them can only be demo.
    app.require_subcommand(1);

    std::vector<std::string> runPaths;
    std::string runOut;
    std::string runRoot;
    SuiteArgs runArgs;
    CLI::App* run = app.add_subcommand("run", "play scenarios: files, folders (every scenario under them) and globs");
    run->add_option("PATH", runPaths, "scenario files (.json), folders or globs")->required();
    // No default is set, so runCommand sees an empty text and can choose the folder by whether it
    // plays one scenario or a suite.
    run->add_option("--out", runOut, "output folder (default out/<scenario name>; for a suite out/suite)");
    run->add_option("--shard", runArgs.shard, "play the K-th of N stable shares of the suite, e.g. 2/3");
    run->add_option("--root", runRoot, "the suite's root folder, which shared fixtures and goldens may not leave");
    addSuiteOptions(run, runArgs);

    std::string playDir;
    std::string playDescription;
    CLI::App* play = app.add_subcommand("play-run", "");  // one run of a suite, in a process of its own
    // An empty group name hides the command from the help while it still parses, as it is meant
    // for the program's own use.
    play->group("");
    play->add_option("DIR", playDir)->required();
    play->add_option("RUN", playDescription)->required();

    std::vector<std::string> mergeDirs;
    std::string mergeOut;
    CLI::App* report = app.add_subcommand("report", "work with suites' reports");
    // report is only a holder for its own commands: given alone it is a usage error, and the
    // dispatch below asks merge, not report, whether it was parsed.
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
    // Not required: an empty list is passed on and stands for every picture.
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
    // listCommand would print nothing and succeed on an unknown word, so a mistyped one has to be
    // turned away here.
    list->add_option("WHAT", listWhat, "operations, requests, steps or devices")
        ->required()
        ->check(CLI::IsMember({"operations", "requests", "steps", "devices"}));

    // Unlike run, demo has its default folder in the variable itself, so demoCommand gets a usable
    // path when --out is left out.
    std::string demoOut = "out/demo";
    std::string scenariosDir;
    SuiteArgs demoArgs;
    CLI::App* demo = app.add_subcommand("demo", "play the bundled demo scenarios");
    demo->add_option("--out", demoOut, "output folder (default out/demo)");
    demo->add_option("--scenarios", scenariosDir, "folder of demo scenarios (default: the source tree's scenarios/)");
    addSuiteOptions(demo, demoArgs);

    // The defaults for port and address live in ServeArgs; the help texts below repeat them and
    // must follow a change. SCENARIO is not required, so the file name may reach serveCommand
    // empty.
    cli::ServeArgs serveOptions;
    CLI::App* serve = app.add_subcommand("serve", "show the screen in a browser, drive it and record the steps");
    serve->add_option("SCENARIO", serveOptions.scenarioFile, "scenario file (.json) to step through");
    // 0 is let through on purpose: it asks for any free port.
    serve->add_option("--port", serveOptions.port, "port to listen on (default 8765; 0: any free port)")
        ->check(CLI::Range(0, 65535));
    serve->add_option("--bind", serveOptions.address, "address to listen on (default 127.0.0.1)");
    serve->add_option("--out", serveOptions.outDir, "output folder inside the current folder (default out/<scenario name>)");
    serve->add_option("--device", serveOptions.device, "display as WIDTHxHEIGHT@DENSITY or a profile (list devices)");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Called for the message it prints. CLI11's own code is dropped, so that a bad command
        // line gives the same status 2 as an invalid scenario.
        app.exit(e);
        return cli::EXIT_INVALID;
    }

    try {
        // argv[0] goes to the commands that set up a suite, as the fallback path for starting this
        // program again.
        if (run->parsed()) return cli::runCommand(runPaths, runOut, runRoot, runArgs, argv[0]);
        if (play->parsed()) return cli::playRunCommand(playDir, playDescription);
        if (merge->parsed()) return cli::mergeCommand(mergeDirs, mergeOut);
        if (accept->parsed()) return cli::acceptCommand(acceptDir, acceptNames);
        if (serve->parsed()) return cli::serveCommand(serveOptions);
        if (views->parsed()) return cli::viewsCommand(viewsFile, viewsStep, device);
        if (list->parsed()) return cli::listCommand(listWhat);
        // Reached when no test above matched. A command added later needs its own test before this
        // line, or it would play the demo.
        return cli::demoCommand(demoOut, scenariosDir, demoArgs, argv[0]);
    } catch (const std::exception& e) {
        // The commands answer the input errors they expect with status 2 themselves; any other
        // standard exception that escapes them ends here as status 3.
        std::cerr << "opsui-sim: " << e.what() << "\n";
        return cli::EXIT_PROGRAM_FAILED;
    }
}
