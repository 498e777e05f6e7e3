/*
 * Plays scenarios one step at a time through ScenarioRunner and holds the outcome against play(),
 * the fixture's way of playing a scenario whole. A stepped run goes start(), then playStep() for
 * the next step, then finish(), which hands over the result. Sameness is judged by the transcript
 * text, the printed lines and the status, so a change that reorders either output shows up here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/ScenarioRunnerFixture.h"

namespace sim::testing {
namespace {

class ScenarioSteppingTest : public ScenarioRunnerFixture {
protected:
    // The loader captures this, so these options must not outlive the fixture. The stepped run
    // writes to a folder of its own, apart from what play() leaves in out_.
    RunOptions options() {
        RunOptions o;
        o.outDir = out_ / "stepped";
        o.sim.renderFont = false;
        o.loadModule = [this](SimHost& host) { return std::make_unique<FakeScreens>(host, lastArgs_); };
        return o;
    }
};

// The viewer adds steps while the run goes on; played so, a scenario writes what it writes when
// played whole.
TEST_F(ScenarioSteppingTest, steps_added_while_running_play_as_the_whole_scenario_does) {
    const char* all = R"([{"call": "showButtons"}, {"tap": {"id": 1}}, {"advance": 100}, {"tap": {"text": "确定"}}])";
    const RunResult whole = play(all);
    ASSERT_EQ(whole.status, RunStatus::Ok) << whole.error;

    // The runner must go on seeing this very object: the steps pushed onto it below, after the
    // runner was built, are the ones it plays.
    Scenario scenario = parseScenario(Json::parse(R"({"name": "t", "steps": []})"), "t.json", out_);
    ScenarioRunner runner(scenario, options());
    ASSERT_TRUE(runner.start());
    std::ostringstream lines;
    // False here means that nothing is waiting, not that the run is over: the same runner plays on
    // once a step is added.
    EXPECT_FALSE(runner.playStep(lines)) << "no step yet";
    const Json steps = Json::parse(all);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        scenario.steps.push_back(parseStep(steps[i], "steps[" + std::to_string(i) + "]", "t.json"));
        ASSERT_TRUE(runner.playStep(lines)) << i;
        EXPECT_EQ(runner.result().stepsRun, static_cast<int>(i) + 1);
    }
    EXPECT_EQ(runner.transcriptText(), whole.transcriptText());
    EXPECT_EQ(runner.transcriptLine(0)["begin"], "call");
    const RunResult stepped = runner.finish(lines);
    EXPECT_EQ(stepped.status, RunStatus::Ok);
    EXPECT_EQ(stepped.transcriptText(), whole.transcriptText());
    EXPECT_EQ(lines.str(), lines_);
    EXPECT_THROW(runner.host(), std::logic_error) << "a finished run shows nothing";
}

// A fuzzer's sessions keep no transcript file: the steps play and fail as they do with one.
TEST_F(ScenarioSteppingTest, a_run_without_its_transcript_file_plays_as_one_with_it) {
    const char* steps = R"([{"call": "showButtons"}, {"tap": {"id": 1}}, {"expect": {"shown": {"id": 2}}},
        {"advance": 100}, {"tap": {"id": 5}}, {"expect": {"notShown": {"id": 1}}}])";
    const RunResult with = play(steps);
    // The second play() replaces lines_, so the first text is copied. Removing out_ then makes the
    // last check speak of the second run's files alone.
    const std::string linesWith = lines_;
    std::filesystem::remove_all(out_);
    base_.writeTranscript = false;
    const RunResult without = play(steps);
    EXPECT_EQ(without.status, with.status) << without.error;
    EXPECT_EQ(without.expectationsFailed, with.expectationsFailed);
    EXPECT_EQ(lines_, linesWith);
    EXPECT_TRUE(without.transcriptFile.empty());
    EXPECT_FALSE(std::filesystem::exists(out_ / "transcript.jsonl"));
}

TEST_F(ScenarioSteppingTest, a_step_whose_target_is_missing_fails_and_stops_the_run) {
    Scenario scenario = parseScenario(
        Json::parse(R"({"steps": [{"call": "showButtons"}, {"tap": {"id": 999}}, {"advance": 10}]})"), "t.json", out_);
    ScenarioRunner runner(scenario, options());
    ASSERT_TRUE(runner.start());
    std::ostringstream lines;
    EXPECT_TRUE(runner.playStep(lines));
    // The tap on id 999 does run, which is why stepsRun is 2, but playStep answers false since the
    // run cannot go on. The advance behind it is never played.
    EXPECT_FALSE(runner.playStep(lines));
    EXPECT_FALSE(runner.playStep(lines)) << "the run stays stopped";
    EXPECT_EQ(runner.result().stepsRun, 2);  // the tap ran and failed
    EXPECT_EQ(runner.result().status, RunStatus::ExpectationFailed);
    EXPECT_TRUE(runner.result().steps.back().failed);
    EXPECT_NE(runner.result().error.find("steps[1]"), std::string::npos) << runner.result().error;
}

}  // namespace
}  // namespace sim::testing
