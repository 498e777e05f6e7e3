#pragma once
// The fixture of the runner's tests (ScenarioRunnerTest.cpp: steps, targets and expectations;
// ScenarioRunnerOutputTest.cpp: what a run writes) and the helpers both use.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ScenarioRunnerFixture.h"

namespace sim::testing {

class ScenarioRunnerTest : public ScenarioRunnerFixture {};

inline const char* const BUTTONS = R"({"call": "showButtons"})";

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string text(static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg())), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

/// The JSON list of `items`, each a step's JSON text.
inline std::string steps(const std::vector<std::string>& items) {
    std::string out = "[";
    for (const auto& s : items) out += (out.size() > 1 ? ", " : "") + s;
    return out + "]";
}

}  // namespace sim::testing
