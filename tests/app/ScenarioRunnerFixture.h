#pragma once
// Plays scenarios written inline against the stand-in module, into a fresh output folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "sim/runner/ScenarioRunner.h"
#include "app/FakeScreens.h"

namespace sim::testing {

class ScenarioRunnerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps apart the runs of other builds on the same machine.
        out_ = std::filesystem::temp_directory_path() / ("opsui-app-tests-" + std::to_string(::getpid())) /
               (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(out_);
    }
    void TearDown() override {
        std::filesystem::remove_all(out_);
        std::error_code ignored;
        std::filesystem::remove(out_.parent_path(), ignored);  // only when no other test's folder is left in it
    }

    /// Plays `steps` (a JSON list) on a host made from `fixture`; step lines land in lines_.
    RunResult play(const std::string& steps, const std::string& fixture = "{}") {
        const Json json = Json::parse(R"({"name": "t", "fixture": )" + fixture + R"(, "steps": )" + steps + "}");
        Scenario scenario = parseScenario(json, "t.json", out_);
        RunOptions options = base_;
        options.outDir = out_;
        options.sim.renderFont = false;
        options.loadModule = [this](SimHost& host) {
            return std::make_unique<FakeScreens>(host, lastArgs_);
        };
        std::ostringstream lines;
        ScenarioRunner runner(scenario, options);
        RunResult result = runner.run(lines);
        lines_ = lines.str();
        return result;
    }

    /// The transcript's lines as JSON.
    static std::vector<Json> linesOf(const RunResult& result) {
        std::vector<Json> out;
        std::istringstream in(result.transcriptText());
        for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line));
        return out;
    }

    /// The ids of the views clicked, in order.
    static std::vector<int> clicks(const RunResult& result) {
        std::vector<int> out;
        for (const auto& line : linesOf(result)) {
            if (line.value("host", "") == "Test.clicked") out.push_back(line["args"][0].get<int>());
        }
        return out;
    }

    std::filesystem::path out_;
    /// What play() runs with besides its output folder, font and module (--record, --report).
    RunOptions base_;
    std::string lines_;
    /// The arguments of the stand-in's last call.
    std::vector<opsui::host::Value> lastArgs_;
};

}  // namespace sim::testing
