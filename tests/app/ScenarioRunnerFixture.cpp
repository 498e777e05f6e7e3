// Out of line so that the scenario reading and the JSON it needs are compiled once, not in every
// runner test.

#include "app/ScenarioRunnerFixture.h"

#include <unistd.h>

#include <sstream>

namespace sim::testing {

void ScenarioRunnerFixture::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps apart the runs of other builds on the same machine.
    out_ = std::filesystem::temp_directory_path() / ("opsui-app-tests-" + std::to_string(::getpid())) /
           (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(out_);
}

void ScenarioRunnerFixture::TearDown() {
    std::filesystem::remove_all(out_);
    std::error_code ignored;
    std::filesystem::remove(out_.parent_path(), ignored);  // only when no other test's folder is left in it
}

RunResult ScenarioRunnerFixture::play(const std::string& steps, const std::string& fixture) {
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

std::vector<Json> ScenarioRunnerFixture::linesOf(const RunResult& result) {
    std::vector<Json> out;
    std::istringstream in(result.transcriptText());
    for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line));
    return out;
}

std::vector<int> ScenarioRunnerFixture::clicks(const RunResult& result) {
    std::vector<int> out;
    for (const auto& line : linesOf(result)) {
        if (line.value("host", "") == "Test.clicked") out.push_back(line["args"][0].get<int>());
    }
    return out;
}

}  // namespace sim::testing
