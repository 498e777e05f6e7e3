#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "sim/runner/ScenarioRunner.h"
#include "viewer/ViewerTestSupport.h"

namespace viewer::testing {
namespace {

using sim::Json;

class ViewerDeviceTest : public TestFolder {};

// A session on another display than its fixture's saves that display with the steps, so the
// saved file plays the same without --device.
TEST_F(ViewerDeviceTest, a_session_on_another_device_saves_its_device_in_the_fixture) {
    SessionOptions options;
    options.folder = folder_;
    options.device = sim::DeviceSpec{1280, 720, 2.0};
    ViewerSession session(options);
    session.loadFile(panelScenario());
    session.playTo(4);
    EXPECT_EQ(session.state()["screen"], Json::parse(R"({"width": 1280.0, "height": 720.0})"));
    session.act(Json::parse(R"({"tap": {"text": "限时充值返利"}})"));
    session.save("small.json", false);

    std::ifstream in(folder_ / "small.json");
    std::ostringstream text;
    text << in.rdbuf();
    const Json saved = Json::parse(text.str());
    ASSERT_TRUE(saved["fixture"].is_object());
    EXPECT_EQ(saved["fixture"]["device"], Json::parse(R"({"width": 1280.0, "height": 720.0, "scaledDensity": 2.0})"));
    EXPECT_TRUE(saved["fixture"].contains("host")) << "the rest of the fixture comes along";
    // The goldens show the fixture's screen, not this one: the screenshots keep none.
    for (const auto& step : saved["steps"]) EXPECT_FALSE(step.contains("golden")) << step;
    EXPECT_TRUE(saved["steps"][3].contains("screenshot"));

    sim::RunOptions run;
    run.outDir = folder_ / "replay";
    std::ostringstream out;
    std::ostringstream err;
    const sim::RunResult replay = sim::ScenarioRunner::runFile(folder_ / "small.json", run, out, err);
    EXPECT_EQ(replay.status, sim::RunStatus::Ok) << err.str();
    EXPECT_EQ(replay.transcriptText(), session.transcript());
}

}  // namespace
}  // namespace viewer::testing
