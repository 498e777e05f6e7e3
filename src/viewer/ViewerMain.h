#pragma once
// `opsui-sim serve`: makes the session in the current folder, loads the scenario given, prints
// the page's address with its token and serves until interrupted (SIGINT, SIGTERM).

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "sim/Fixture.h"

namespace viewer {

struct ServeOptions {
    std::string scenarioFile;
    int port = 8765;
    std::string address = "127.0.0.1";
    std::filesystem::path outDir;
    std::optional<sim::DeviceSpec> device;
};

/// The exit status: 0 after an interrupt, 2 for a scenario that cannot be read, 3 when the
/// server cannot start.
int serve(const ServeOptions& options, std::ostream& out, std::ostream& err);

}  // namespace viewer
