#pragma once
// The commands of opsui-sim over the plain values its command line was read into (Main.cpp), so
// that the command-line library and the simulator's headers compile apart. Each returns the exit
// status of the program.

#include <filesystem>
#include <string>
#include <vector>

namespace cli {

/// Exit statuses the command line itself gives (the same as a run's).
inline constexpr int EXIT_INVALID = 2;
inline constexpr int EXIT_PROGRAM_FAILED = 3;
/// The smallest tap target for layout checks unless --min-tap-size says otherwise, in dp.
inline constexpr double DEFAULT_MIN_TAP_DP = 48;

/// What `run` and `demo` share: how a suite is played and which runs it plays.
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
    double minTapSize = DEFAULT_MIN_TAP_DP;
};

/// `serve`: the viewer's options as given (the viewer's defaults for those left out).
struct ServeArgs {
    std::string scenarioFile;
    int port = 8765;
    std::string address = "127.0.0.1";
    std::filesystem::path outDir;
    std::string device;
};

int runCommand(const std::vector<std::string>& paths, const std::string& outDir, const std::string& root,
    const SuiteArgs& args, const char* argv0);
int playRunCommand(const std::string& dir, const std::string& description);
int mergeCommand(const std::vector<std::string>& dirs, const std::string& out);
int acceptCommand(const std::string& dir, const std::vector<std::string>& names);
int serveCommand(const ServeArgs& args);
int viewsCommand(const std::string& scenarioFile, int step, const std::string& device);
int listCommand(const std::string& what);
int demoCommand(const std::string& out, const std::string& scenariosDir, const SuiteArgs& args, const char* argv0);

}  // namespace cli
