/*
 * Checks how scenario JSON becomes a Scenario: which texts are refused and with what message, and
 * what the steps hold once read. Most tests hand parsed JSON straight to parseScenario under a
 * made-up file name; one writes real files, to cover finding the fixture and reporting files that
 * are broken or missing. The device argument, a small text format of its own, is checked at the
 * end. The messages are part of what is tested, so a change of wording or of the allowed keys has
 * to be made in the table here too.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "sim/runner/Scenario.h"
#include "sim/runner/ScenarioRunner.h"

namespace sim {
namespace {

using ::testing::HasSubstr;

// Gives back the refusal as text, so the table can compare messages. An accepted scenario yields
// "(accepted)", which matches no expected message and shows plainly in the failure. Only
// ScenarioError is caught: another exception, such as one for a slip in the test's own JSON,
// escapes and fails the test.
std::string refusal(const std::string& text) {
    try {
        // No file t.json is needed; the name is what the messages begin with. The folder is an
        // existing one in which no-such-fixture.json is not expected to be found.
        parseScenario(Json::parse(text), "t.json", std::filesystem::temp_directory_path());
    } catch (const ScenarioError& e) {
        return e.what();
    }
    return "(accepted)";
}

TEST(ScenarioParseTest, a_bad_scenario_is_refused_naming_the_file_the_step_and_the_key) {
    struct Case {
        const char* scenario;
        const char* message;
    };
    // The messages start with the file and the path of the key, as in "t.json: steps[1].extra",
    // where steps count from 0. Some stop early, at "fixture.device.width:" for one, so that the
    // rest of the wording stays free. A suggestion is expected for a near miss ("tapp" gives
    // "tap", "idnex" gives "index") but not for "clickk", "extra" or "size", whose expected text
    // goes straight on to the allowed keys. The id 3000000000 is a whole number but too large for
    // a 32-bit int.
    const Case cases[] = {
        {R"({"steps": 3})", "t.json: steps: expected a list"},
        {R"({"nme": "x", "steps": []})",
            "t.json: nme: unknown key \"nme\"; did you mean \"name\"? Allowed: $schema, name, fixture, steps, note"},
        {R"({})", "t.json: steps: missing"},
        {R"({"fixture": 3, "steps": []})", "t.json: fixture: expected a file path or a fixture object"},
        {R"({"fixture": {"device": {"width": 0}}, "steps": []})", "t.json: fixture.device.width:"},
        {R"({"fixture": "no-such-fixture.json", "steps": []})", "t.json: fixture: "},
        {R"({"steps": [{"tapp": {"id": 1}}]})",
            "t.json: steps[0].tapp: unknown step \"tapp\"; did you mean \"tap\"? Allowed: call, host, tap, touch, swipe, "
            "advance, screenshot, dump, expect"},
        {R"({"steps": [{"clickk": {"id": 1}}]})", "t.json: steps[0].clickk: unknown step \"clickk\". Allowed: call, host"},
        {R"({"steps": [{"note": "only a note"}]})", "t.json: steps[0]: a step needs one of"},
        {R"({"steps": [7]})", "t.json: steps[0]: expected a step object"},
        {R"({"steps": [{"advance": 1}, {"tap": {"id": 1}, "extra": 1}]})",
            "t.json: steps[1].extra: unknown key \"extra\". Allowed: tap, note, expectError"},
        {R"({"steps": [{"tap": {"id": 1}, "advance": 5}]})", "t.json: steps[0].advance: a step has one action"},
        {R"({"steps": [{"tap": {"id": "1"}}]})", "t.json: steps[0].tap.id: expected a number"},
        {R"({"steps": [{"tap": {"id": 1, "text": "a"}}]})", "t.json: steps[0].tap: expected one of id, name, text, picture, or x and y"},
        {R"({"steps": [{"tap": {"picture": "tivoran_bg.png"}}]})", "t.json: steps[0].tap.picture: expected a picture's source as a dump writes it"},
        {R"({"steps": [{"tap": {"name": "activitiesPanelBackId"}}]})",
            "t.json: steps[0].tap.name: unknown view id name \"activitiesPanelBackId\"; did you mean \"activitiesPanelbackId\"?"},
        {R"({"steps": [{"tap": {"id": 1, "row": 1.5}}]})", "t.json: steps[0].tap.row: expected a whole number, 0 or more"},
        {R"({"steps": [{"tap": {"id": 3000000000}}]})", "t.json: steps[0].tap.id: expected a whole number"},
        {R"({"steps": [{"advance": 1, "expectError": "yes"}]})", "t.json: steps[0].expectError: expected true or false"},
        {R"({"steps": [{"screenshot": "a", "golde": "a.png"}]})",
            "t.json: steps[0].golde: unknown key \"golde\"; did you mean \"golden\"? Allowed: screenshot, overlay, golden"},
        {R"({"steps": [{"screenshot": "a", "golden": "../a.png"}]})", "t.json: steps[0].golden: expected a .png path inside"},
        {R"({"steps": [{"screenshot": "a", "golden": "/tmp/a.png"}]})", "t.json: steps[0].golden: expected a .png path inside"},
        {R"({"steps": [{"screenshot": "a", "golden": "a.jpg"}]})", "t.json: steps[0].golden: expected a .png path inside"},
        {R"({"steps": [{"tap": {"x": 1}}]})", "t.json: steps[0].tap.y: missing"},
        {R"({"steps": [{"tap": {"id": 1, "index": -1}}]})", "t.json: steps[0].tap.index: expected a whole number, 0 or more"},
        {R"({"steps": [{"tap": {"id": 1, "size": 2}}]})",
            "t.json: steps[0].tap.size: unknown key \"size\". Allowed: id, name, text, picture, x, y, row, index"},
        {R"({"steps": [{"tap": {"id": 1, "idnex": 2}}]})", "t.json: steps[0].tap.idnex: unknown key \"idnex\"; did you mean \"index\"?"},
        {R"({"steps": [{"touch": {"target": {"id": 1}, "action": "press"}}]})",
            "t.json: steps[0].touch.action: expected one of down, move, up, cancel"},
        {R"({"steps": [{"swipe": {"target": {"id": 1}, "direction": "lfet"}}]})",
            "t.json: steps[0].swipe.direction: expected one of left, right, up, down; did you mean \"left\"?"},
        {R"({"steps": [{"expect": {"shwn": {"id": 1}}}]})",
            "t.json: steps[0].expect.shwn: unknown key \"shwn\"; did you mean \"shown\"? Allowed: shown, notShown, text, equals, calls"},
        {R"({"steps": [{"touch": {"action": "down"}}]})", "t.json: steps[0].touch.target: missing"},
        {R"({"steps": [{"swipe": {"target": {"id": 1}}}]})", "t.json: steps[0].swipe.direction: missing"},
        {R"({"steps": [{"advance": -5}]})", "t.json: steps[0].advance: expected a whole number, 0 or more"},
        {R"({"steps": [{"advance": 1.5}]})", "t.json: steps[0].advance: expected a whole number"},
        {R"({"steps": [{"screenshot": "../x"}]})", "t.json: steps[0].screenshot: expected a file name without a folder"},
        {R"({"steps": [{"screenshot": "a", "overlay": "yes"}]})", "t.json: steps[0].overlay: expected true or false"},
        {R"({"steps": [{"dump": ""}]})", "t.json: steps[0].dump: expected a file name without a folder"},
        {R"({"steps": [{"dump": "a", "golden": "a.png"}]})", "t.json: steps[0].golden: expected a .json path inside"},
        {R"({"steps": [{"dump": "a", "golden": "../a.json"}]})", "t.json: steps[0].golden: expected a .json path inside"},
        {R"({"steps": [{"dump": "a", "golden": "a.json", "tolerance": -1}]})",
            "t.json: steps[0].tolerance: expected design pixels from 0 to 100"},
        {R"({"steps": [{"dump": "a", "tolerance": 2}]})", "t.json: steps[0].tolerance: only with golden"},
        {R"({"steps": [{"check": "layot"}]})", "t.json: steps[0].check: expected \"layout\""},
        {R"({"steps": [{"check": "layout", "minTapSize": -1}]})", "t.json: steps[0].minTapSize: expected density-independent pixels"},
        {R"({"steps": [{"check": "layout", "fail": 1}]})", "t.json: steps[0].fail: expected true or false"},
        {R"({"steps": [{"expect": {}}]})", "t.json: steps[0].expect: expected exactly one of"},
        {R"({"steps": [{"expect": {"text": {"id": 1}}}]})", "t.json: steps[0].expect.equals: missing"},
        {R"({"steps": [{"expect": {"shown": {"id": 1}, "equals": "a"}}]})", "t.json: steps[0].expect.equals: only with text"},
        {R"({"steps": [{"expect": {"calls": [{}]}}]})", "t.json: steps[0].expect.calls[0]: expected an object"},
        {R"({"steps": [{"call": 4}]})", "t.json: steps[0].call: expected a string"},
        {R"({"steps": [{"call": "switchModule", "context": 1}]})", "t.json: steps[0].context: expected null"},
        {R"({"steps": [{"call": "switchModule", "args": "x"}]})", "t.json: steps[0].args: expected a list"},
        {R"({"steps": [{"call": "netWorkBroadcastReceiverBack", "args": ["f", {"bogus": "1"}]}]})",
            "t.json: steps[0].args[1].bogus"},
        {R"({"steps": [{"call": "noticeLogPort", "args": [{"bogus": "1"}]}]})", "t.json: steps[0].args[0]: expected a host record"},
        {R"({"steps": [{"host": {"switches": {"bad_switch": "1"}}}]})", "t.json: steps[0].host.switches.bad_switch: unknown key"},
        {R"({"steps": [{"host": {"answers": [{"request": "PAY"}]}}]})",
            "t.json: steps[0].host.answers[0].request: unknown request \"PAY\"; did you mean \"GPM_PAY\"?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        // HasSubstr lets the real message go on after the expected part, for example with the rest
        // of a list of allowed keys.
        EXPECT_THAT(refusal(c.scenario), HasSubstr(c.message));
    }
}

TEST(ScenarioParseTest, every_step_kind_is_read) {
    // The order of the steps matters: the checks below reach them by index, and the list of kinds
    // at the end follows the same order.
    const Scenario s = parseScenario(Json::parse(R"({"name": "all", "steps": [
        {"call": "showDialogByFlag", "args": ["5"], "resourceDir": null, "note": "store"},
        {"host": {"switches": {"main_act_switch": "0"}, "answers": [{"request": "GPM_PAY", "after": 5}]}},
        {"tap": {"text": "购买", "index": 1}},
        {"touch": {"target": {"x": 10.5, "y": 20}, "action": "move"}},
        {"swipe": {"target": {"id": 7}, "direction": "up"}},
        {"advance": 3000},
        {"screenshot": "store", "overlay": true},
        {"dump": "store"},
        {"expect": {"text": {"id": 3}, "equals": "月卡"}}
    ]})"), "all.json", ".");
    // ASSERT rather than EXPECT, because the lines below index up to steps[8] and would read past
    // the end of a shorter list.
    ASSERT_EQ(s.steps.size(), 9u);
    // std::get throws if the step was read as another kind, so these lines check the type of the
    // action as well as its fields.
    const auto& call = std::get<CallStep>(s.steps[0].action);
    EXPECT_EQ(call.name, "showDialogByFlag");
    // A key given as null marks the argument as absent, while a key left out does not: the step
    // has "resourceDir": null and no "context".
    EXPECT_TRUE(call.resourceDirAbsent);
    EXPECT_FALSE(call.contextAbsent);
    EXPECT_EQ(s.steps[0].note, "store");
    EXPECT_EQ(std::get<HostStep>(s.steps[1].action).change.answers.size(), 1u);
    const auto& tap = std::get<TapStep>(s.steps[2].action).target;
    // The target's kind follows from the key that was used, here "text"; the index picks among
    // several matches and counts from 0, as the parser allows 0 or more.
    EXPECT_EQ(tap.kind, TargetSpec::Kind::Text);
    EXPECT_EQ(tap.index, 1);
    const auto& touch = std::get<TouchStep>(s.steps[3].action);
    EXPECT_EQ(touch.action, TouchAction::Move);
    // 10.5 has an exact binary form, so nothing is lost when the position is stored as a float.
    EXPECT_FLOAT_EQ(touch.target.x, 10.5f);
    EXPECT_EQ(std::get<SwipeStep>(s.steps[4].action).direction, SwipeDirection::Up);
    EXPECT_EQ(std::get<AdvanceStep>(s.steps[5].action).ms, 3000);
    EXPECT_TRUE(std::get<ScreenshotStep>(s.steps[6].action).overlay);
    EXPECT_EQ(std::get<DumpStep>(s.steps[7].action).name, "store");
    EXPECT_EQ(std::get<ExpectStep>(s.steps[8].action).equals, "月卡");
    for (std::size_t i = 0; i < s.steps.size(); ++i) {
        // The kind is the step's action key as written in the JSON, even where other keys such as
        // "note" stand beside it.
        EXPECT_EQ(s.steps[i].kind, std::vector<std::string>({"call", "host", "tap", "touch", "swipe", "advance",
                                                                "screenshot", "dump", "expect"})[i]);
    }
}

TEST(ScenarioParseTest, an_output_name_given_with_its_suffix_is_not_given_it_twice) {
    // The dump has both a name and a golden with a suffix, to show that they are treated
    // differently: the name loses its suffix, the golden is a path and keeps it.
    const Scenario s = parseScenario(Json::parse(R"({"steps": [
        {"screenshot": "01-panel.png"}, {"dump": "01-panel.json", "golden": "g/01.json", "tolerance": 2.5},
        {"screenshot": "01.json"}, {"dump": "panel"}
    ]})"), "t.json", ".");
    EXPECT_EQ(std::get<ScreenshotStep>(s.steps[0].action).name, "01-panel");
    const auto& dump = std::get<DumpStep>(s.steps[1].action);
    EXPECT_EQ(dump.name, "01-panel");
    EXPECT_EQ(dump.golden, "g/01.json");
    EXPECT_DOUBLE_EQ(dump.tolerance, 2.5);
    // A screenshot drops ".png" and a dump ".json", so "01.json" stays whole as the name of a
    // screenshot.
    EXPECT_EQ(std::get<ScreenshotStep>(s.steps[2].action).name, "01.json");  // only its own suffix goes
    // The default when the key is left out. Written out without a golden, a tolerance is refused,
    // as the table of bad scenarios shows.
    EXPECT_DOUBLE_EQ(std::get<DumpStep>(s.steps[3].action).tolerance, 1);
}

TEST(ScenarioParseTest, a_scenario_file_takes_its_fixture_from_beside_it) {
    // The process id keeps two runs at once apart.
    const auto dir = std::filesystem::temp_directory_path() / ("opsui-app-tests-" + std::to_string(::getpid())) / "parse-files";
    std::filesystem::create_directories(dir / "fixtures");
    // Each of these temporary streams closes at the end of its statement, so the files are
    // complete before they are loaded.
    std::ofstream(dir / "fixtures" / "f.json") << R"({"switches": {"fukubukuro_switch": "1"}})";
    // The path is relative to the scenario's folder, not to the working directory, which the test
    // leaves alone; the fixture is found only if it is looked up from there.
    std::ofstream(dir / "s.json") << R"({"fixture": "fixtures/f.json", "steps": []})";
    // Cut off inside the list, so the JSON itself is at fault and no key can be named.
    std::ofstream(dir / "broken.json") << R"({"steps": [)";
    const Scenario s = loadScenarioFile(dir / "s.json");
    // The file has no "name" key, so the scenario takes the file's name without its suffix.
    EXPECT_EQ(s.name, "s");
    EXPECT_EQ(s.fixture.switches.at("fukubukuro_switch"), "1");

    // Both plays write to the same streams, so err still holds the first message at the second
    // check. That does no harm, as each check looks for its own file's name.
    std::ostringstream out;
    std::ostringstream err;
    // Goes through the runner, not loadScenarioFile, to see the failure as a status and a line on
    // err instead of an exception.
    RunResult r = ScenarioRunner::runFile(dir / "broken.json", {}, out, err);
    EXPECT_EQ(r.status, RunStatus::ScenarioInvalid);
    EXPECT_THAT(err.str(), HasSubstr((dir / "broken.json").string() + ": not valid JSON"));
    r = ScenarioRunner::runFile(dir / "missing.json", {}, out, err);
    // A file that cannot be read counts as an invalid scenario too, not as a failure of the
    // program.
    EXPECT_EQ(r.status, RunStatus::ScenarioInvalid);
    EXPECT_THAT(err.str(), HasSubstr("missing.json: cannot be read"));
    // Removes the whole folder of this process, not just parse-files, so nothing another test
    // still needs may be kept there.
    std::filesystem::remove_all(dir.parent_path());
}

TEST(ScenarioParseTest, a_device_argument_is_width_by_height_at_density) {
    // The number before the x is the width, the one after it the height, and the one after the @
    // the density, which may have a fraction.
    const DeviceSpec d = parseDeviceArg("1920x1080@3.0");
    EXPECT_EQ(d.width, 1920);
    EXPECT_EQ(d.height, 1080);
    EXPECT_EQ(d.scaledDensity, 3.0);
    EXPECT_EQ(parseDeviceArg("1080x2340@2.75").height, 2340);  // portrait order is allowed
    // In turn: no density, a wrong separator, a width of zero, a density of zero, letters for
    // numbers, and nothing at all. Zero is refused although it is a readable number.
    for (const char* bad : {"1920x1080", "1920*1080@3", "0x1080@2", "1920x1080@0", "axb@c", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(parseDeviceArg(bad), std::invalid_argument);
    }
}

}  // namespace
}  // namespace sim
