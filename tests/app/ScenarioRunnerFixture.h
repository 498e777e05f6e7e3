#pragma once
// Plays scenarios written inline against the stand-in module, into a fresh output folder. The
// fixture's code is compiled once, in ScenarioRunnerFixture.cpp.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sim/runner/ScenarioRunner.h"
#include "app/FakeScreens.h"

namespace sim::testing {

class ScenarioRunnerFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Plays `steps` (a JSON list) on a host made from `fixture`; step lines land in lines_.
    RunResult play(const std::string& steps, const std::string& fixture = "{}");

    /// The transcript's lines as JSON.
    static std::vector<Json> linesOf(const RunResult& result);

    /// The ids of the views clicked, in order.
    static std::vector<int> clicks(const RunResult& result);

    std::filesystem::path out_;
    /// What play() runs with besides its output folder, font and module (--record, --report).
    RunOptions base_;
    std::string lines_;
    /// The arguments of the stand-in's last call.
    std::vector<opsui::host::Value> lastArgs_;
};

}  // namespace sim::testing
