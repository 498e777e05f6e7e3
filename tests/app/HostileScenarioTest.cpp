/*
 * Plays scenario texts with oversized numbers, names, nesting and host data, and checks that they
 * end in an orderly status instead of a crash. The fixture writes a text to a file in a folder of
 * its own, runs it through ScenarioRunner and hands back the status and the message without the
 * file's path. Values past a limit must give ScenarioInvalid with the step and key named first,
 * while a very long clock and very large panels must still end Ok. The device argument is checked
 * apart from this, by calling its parser directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include <unistd.h>

#include "sim/runner/Scenario.h"
#include "sim/runner/ScenarioRunner.h"

namespace sim {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// GoogleTest builds a new fixture object for each test, so dir_ and plays_ start afresh there.
// Plays within one test share the folder: h.json is overwritten and "out" is used again.
class HostileScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // One folder per process: two runs at once (two checkouts, or ctest beside a record) must
        // not write into each other's plays.
        dir_ = std::filesystem::temp_directory_path() / ("opsui-app-tests-" + std::to_string(::getpid())) /
            (std::string("hostile.") + info->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Plays the text as a scenario file, as `opsui-sim run` does; the message is what went to err.
    RunStatus play(const std::string& text, std::string& message) {
        const auto file = dir_ / "h.json";
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before runFile opens it.
        std::ofstream(file, std::ios::binary) << text;
        std::ostringstream out;
        std::ostringstream err;
        RunOptions options;
        options.outDir = dir_ / "out";
        options.sim.renderFont = false;
        const RunResult r = ScenarioRunner::runFile(file, options, out, err);
        message = err.str();
        // Copied at once, before a further play of the same test writes to the same "out" folder.
        keepForRecord();
        const std::string prefix = file.string() + ": ";
        // Without the path a test can match from the step's place on, as in "steps[0].tap.id:
        // ..."; a message that starts otherwise is left whole.
        if (message.starts_with(prefix)) message = message.substr(prefix.size());
        return r.status;
    }

    // scripts/record-behaviour.sh names a folder in OPSUI_RECORD_DIR to keep what each play wrote, so
    // a change of code can be checked against the pictures and transcripts of these hostile plays.
    void keepForRecord() {
        const char* record = std::getenv("OPSUI_RECORD_DIR");
        // A scenario refused while it is read may leave no "out" folder, and then there is nothing
        // to keep.
        if (!record || !std::filesystem::exists(dir_ / "out")) return;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The count goes up only when a play is kept, so the folders of a test run 0, 1, 2 without
        // gaps. The copy below has no overwrite option and throws on a file that is already there,
        // so record into a fresh folder.
        const auto target = std::filesystem::path(record) / info->name() / std::to_string(plays_++);
        std::filesystem::create_directories(target);
        std::filesystem::copy(dir_ / "out", target, std::filesystem::copy_options::recursive);
    }

    std::filesystem::path dir_;
    int plays_ = 0;
};

TEST_F(HostileScenarioTest, numbers_and_names_past_the_limits_are_invalid_naming_the_step_and_the_key) {
    struct Case {
        std::string scenario;
        std::string message;
    };
    // 20,000 lists inside one another, to try the depth of recursion. The expected message pins
    // just the start of the path, args[0][0][0], not the depth at which reading stops.
    const std::string deep = std::string(20000, '[') + std::string(20000, ']');
    const Case cases[] = {
        {R"({"steps": [{"tap": {"text": "a", "index": 3e9}}]})",
            "steps[0].tap.index: expected a whole number, 0 or more, at most 1000000"},
        {R"({"steps": [{"tap": {"id": 3e9}}]})", "steps[0].tap.id: expected a whole number from -2147483647 to 2147483647"},
        {R"({"steps": [{"tap": {"x": 1e300, "y": 1}}]})", "steps[0].tap.x: expected a position from -1000000 to 1000000"},
        {R"({"steps": [{"touch": {"target": {"x": 1, "y": -1e39}, "action": "down"}}]})",
            "steps[0].touch.target.y: expected a position"},
        {R"({"steps": [{"advance": 1}, {"advance": 9e15}]})", "steps[1].advance: expected a whole number, 0 or more, at most 3600000"},
        {R"({"steps": [{"advance": 1e999}]})", "steps[0].advance: a number out of range"},
        {R"({"steps": [{"call": "showDialogByFlag", "args": [)" + std::string(400, '7') + "]}]}",
            "steps[0].args[0]: a number out of range"},
        {R"({"fixture": {"device": {"width": )" + std::string(400, '9') + "}}, \"steps\": []}",
            "fixture.device.width: a number out of range"},
        {R"({"fixture": {"device": {"scaledDensity": 1e3000}}, "steps": []})", "fixture.device.scaledDensity: a number out of range"},
        {R"({"steps": [{"screenshot": ")" + std::string(300, 's') + "\"}]}",
            "steps[0].screenshot: a name of 300 bytes, more than the 100 allowed"},
        {R"({"steps": [{"screenshot": "a\u0000b"}]})", "steps[0].screenshot: expected a file name without a folder"},
        {R"({"steps": [{"dump": "a\u0000b"}]})", "steps[0].dump: expected a file name without a folder"},
        {R"({"name": ")" + std::string(101, 'n') + "\", \"steps\": []}", "name: a name of 101 bytes"},
        {R"({"steps": [{"advance": 1}, {"call": "noticeLogPort", "args": )" + deep + "}]}",
            "steps[1].args[0][0][0]"},
        {R"({"steps": [{"host": {"images": {"u": {"width": 100000, "height": 100000, "color": "#fff"}}}}]})",
            "steps[0].host.images.u.width: expected a number from 1 to 4096, not 100000"},
        {R"({"steps": [{"host": {"resources": {"corruptFiles": ["../../x"]}}}]})",
            "steps[0].host.resources.corruptFiles[0]: expected an image name without a folder"},
    };
    for (const auto& c : cases) {
        // Cut short because the nested case alone is over 40,000 characters.
        SCOPED_TRACE(c.scenario.substr(0, 120));
        std::string message;
        EXPECT_EQ(play(c.scenario, message), RunStatus::ScenarioInvalid);
        EXPECT_THAT(message, StartsWith(c.message));
    }
}

TEST_F(HostileScenarioTest, the_largest_clock_steps_many_times_over_keep_the_clock_counting) {
    // This step and the 1,025 of the loop make 1,026, numbered 0 to 1025. The last begins at 1025
    // x 3,600,000 = 3,690,000,000 ms, more than a signed 32-bit count can hold (2,147,483,647).
    std::string steps = R"({"advance": 3600000})";
    for (int i = 0; i < 1025; ++i) steps += R"(, {"advance": 3600000})";
    std::string message;
    EXPECT_EQ(play(R"({"steps": [)" + steps + "]}", message), RunStatus::Ok) << message;
    std::ifstream in(dir_ / "out" / "transcript.jsonl");
    std::string line;
    std::string last;
    while (std::getline(in, line)) last = line;
    // Step 1025 begins after 1025 full steps.
    EXPECT_THAT(last, HasSubstr("\"t\": 3690000000"));
}

// The activities panel on host data far past what it shows: a title of 10 MB (refused by its text
// view, logged) and 5,000 adverts (a carousel page each). Each run finishes with its steps passed,
// drawing the screen, turning the carousel and destroying the module; bench/ measures their cost.
TEST_F(HostileScenarioTest, a_panel_with_a_10_mb_title_or_5000_adverts_opens_turns_and_closes) {
    const char* source = std::getenv("OPSUI_SOURCE_DIR");
    const std::filesystem::path base = source ? std::filesystem::path(source) : std::filesystem::path(OPSUI_TEST_SOURCE_DIR);
    std::ifstream in(base / "scenarios/fixtures/activities-panel.json");
    const Json panel = Json::parse(in);
    Json longTitle = panel;
    // size() counts bytes, not characters: in UTF-8 the phrase takes 6 x 3 + 1 = 19, so the loop
    // stops at the first multiple of 19 that reaches 10,485,760.
    std::string title;
    while (title.size() < 10 * 1024 * 1024) title += "限时活动标题 ";
    longTitle["host"]["dataMap"]["20112"][0]["act_title"] = title;
    Json manyAdverts = panel;
    Json& adverts = manyAdverts["host"]["dataMap"]["20111"];
    // A copy, taken before the list is emptied through the reference, since the loop goes on
    // reading the original adverts from it. The fixture must hold at least one, or the remainder
    // below divides by zero.
    const Json first = adverts;
    adverts = Json::array();
    for (int i = 0; i < 5000; ++i) {
        Json advert = first[static_cast<std::size_t>(i) % first.size()];
        // The adverts repeat in turn but get ids of their own, 600000 to 604999 and 700000 to
        // 704999, so no two are the same entry.
        advert["act_id"] = std::to_string(600000 + i);
        advert["info_id"] = std::to_string(700000 + i);
        adverts.push_back(advert);
    }
    const Json steps = Json::parse(R"([{"call": "switchModule"}, {"call": "showDialogByFlag", "args": ["4"]},
        {"advance": 500}, {"screenshot": "open"}, {"tap": {"x": 300, "y": 600}}, {"advance": 10000},
        {"call": "onDestory"}, {"advance": 1000}])");
    // The pairs hold references, so the large fixtures are not copied into the list; both outlive
    // the loop.
    for (const auto& [what, fixture] : {std::pair<const char*, const Json&>{"10 MB title", longTitle}, {"5,000 adverts", manyAdverts}}) {
        SCOPED_TRACE(what);
        std::string message;
        const Json scenario = {{"name", "hostile"}, {"fixture", fixture}, {"steps", steps}};
        EXPECT_EQ(play(scenario.dump(), message), RunStatus::Ok) << message;
        EXPECT_TRUE(std::filesystem::exists(dir_ / "out" / "open.png"));
    }
}

TEST_F(HostileScenarioTest, a_device_argument_out_of_range_is_refused_not_a_program_failure) {
    // The parser must turn these into invalid_argument itself: std::out_of_range, which the
    // standard number conversions throw for 400 digits, is not derived from it and would fail the
    // test.
    for (const std::string& bad : {std::string(400, '9') + "x1080@2", "1920x1080@" + std::string(400, '9'),
             std::string("20000x20000@2"), std::string("1920x1080@1000"), std::string("1920x1080@0.01"),
             std::string("0.5x1080@2")}) {
        SCOPED_TRACE(bad.substr(0, 60));
        EXPECT_THROW(parseDeviceArg(bad), std::invalid_argument);
    }
    // The same parser still takes a screen 4096 wide, 1 high and of density 16.
    EXPECT_EQ(parseDeviceArg("4096x1@16").width, 4096);
}

}  // namespace
}  // namespace sim
