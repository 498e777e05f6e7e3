/*
 * Runs the scenarios under scenarios/ through ScenarioRunner and DemoRunner and checks the status,
 * the transcript and the pictures that come out. Tests that write files share a fixture that gives
 * each its own folder under the system's temporary one, emptied before and after. The golden check
 * writes nothing: it loads the scenario files and looks at their screenshot steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <variant>

#include <unistd.h>

#include "TestSourceDir.h"
#include "sim/suite/DemoRunner.h"
#include "sim/runner/Scenario.h"
#include "sim/runner/ScenarioRunner.h"

namespace sim {
namespace {

namespace fs = std::filesystem;

class DemoScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps apart the runs of other builds on the same machine.
        out_ = fs::temp_directory_path() / ("opsui-app-tests-" + std::to_string(::getpid())) /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A folder left by an aborted run could make the file checks pass on old output. The
        // folder is not created here; a missing one is no error for remove_all.
        fs::remove_all(out_);
    }
    void TearDown() override {
        fs::remove_all(out_);
        // Removing a folder that is not empty fails; the error_code overload reports that here
        // instead of throwing out of TearDown.
        std::error_code ignored;
        fs::remove(out_.parent_path(), ignored);  // only when no other test's folder is left in it
    }
    fs::path out_;
};

TEST_F(DemoScenarioTest, the_real_module_writes_the_same_transcript_on_every_run) {
    const fs::path scenario = testSourceDir() / "scenarios" / "startup.json";
    std::ostringstream out;
    std::ostringstream err;
    RunOptions options;
    options.outDir = out_ / "first";
    const RunResult first = ScenarioRunner::runFile(scenario, options, out, err);
    options.outDir = out_ / "second";
    const RunResult second = ScenarioRunner::runFile(scenario, options, out, err);
    ASSERT_EQ(first.status, RunStatus::Ok) << err.str();
    // Two empty transcripts would be equal too, so the comparison below means something only after
    // this.
    EXPECT_FALSE(first.transcriptText().empty());
    EXPECT_EQ(first.transcriptText(), second.transcriptText());
}

TEST_F(DemoScenarioTest, the_demo_plays_every_bundled_scenario_and_lists_its_screenshots) {
    std::ostringstream out;
    std::ostringstream err;
    const RunStatus status = DemoRunner::run(testSourceDir() / "scenarios", out_, out, err);
    EXPECT_EQ(status, RunStatus::Ok) << err.str() << out.str();
    EXPECT_THAT(out.str(), ::testing::HasSubstr("] startup: passed ("));
    EXPECT_TRUE(fs::exists(out_ / "startup" / "transcript.jsonl"));
    EXPECT_THAT(out.str(), ::testing::HasSubstr((out_ / "startup" / "01-game-screen.png").string()));
    EXPECT_TRUE(fs::exists(out_ / "startup" / "01-game-screen.png"));

    // A folder that is not there has to be answered with a status and a message on err, not with
    // an exception.
    EXPECT_EQ(DemoRunner::run(out_ / "no-such-folder", out_, out, err), RunStatus::ScenarioInvalid);
    EXPECT_THAT(err.str(), ::testing::HasSubstr("no demo scenarios found"));
}

TEST(BundledScenarioTest, every_screenshot_of_a_screen_scenario_is_compared_with_its_golden) {
    // A drawing or layout change shows in CI only where a golden is named. The start-up tour
    // passes through screens whose own scenarios carry their goldens.
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(testSourceDir() / "scenarios")) {
        if (entry.path().extension() != ".json" || entry.path().filename() == "startup.json") continue;
        const Scenario scenario = loadScenarioFile(entry.path());
        for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
            const auto* shot = std::get_if<ScreenshotStep>(&scenario.steps[i].action);
            if (!shot) continue;
            ++checked;
            EXPECT_FALSE(shot->golden.empty())
                << entry.path().filename().string() << ": steps[" << i << "] (" << shot->name << ") names no golden";
        }
    }
    // With no scenario files or no screenshot steps the loops check nothing and would pass, so at
    // least one screenshot is required.
    EXPECT_GT(checked, 0) << "no screenshots found under scenarios/";
}

TEST_F(DemoScenarioTest, a_demo_with_a_failing_scenario_ends_with_an_overall_summary) {
    fs::create_directories(out_ / "in");
    // The temporary stream is closed at the end of its statement, so the file is complete before
    // the demo reads it.
    std::ofstream(out_ / "in" / "a-good.json") << R"({"steps": [{"advance": 1}]})";
    std::ofstream(out_ / "in" / "b-bad.json") << R"({"steps": [{"advance": 1}, {"expect": {"shown": {"id": 999}}}]})";
    std::ostringstream out;
    std::ostringstream err;
    const RunStatus status = DemoRunner::run(out_ / "in", out_ / "out", out, err);
    EXPECT_EQ(status, RunStatus::ExpectationFailed);
    const std::string text = out.str();
    // The summary comes last and names the failed scenario and its step.
    EXPECT_THAT(text, ::testing::EndsWith("suite: 2 runs, 1 passed, 1 failed, 0 invalid, 0 program failed, 0 not run\n"
                                          "  failed: b-bad (steps [1] expect)\n"));
    // Step indexes count from 0 while the progress counts steps: the failing expect is steps [1]
    // and also the second of 2.
    EXPECT_THAT(text, ::testing::HasSubstr("] b-bad: failed (2 of 2 steps, "));
}

}  // namespace
}  // namespace sim
