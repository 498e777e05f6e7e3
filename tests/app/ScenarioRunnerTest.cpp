#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "render/PngCodec.h"
#include "app/ScenarioRunnerTest.h"

namespace sim::testing {
namespace {

using ::testing::HasSubstr;

// The text 确定 is on buttons 1 and 4, so index 0 gives 1 and index 1 gives 4. A tap that no view
// takes still leaves the run Ok: it prints "no view" and records no click.
TEST_F(ScenarioRunnerTest, a_tap_reaches_the_view_its_target_names_in_document_order) {
    struct Case {
        // Pasted unchanged into the step and looked for again in the printed line, so its spacing
        // has to be the one the runner prints, with a blank after each colon and comma.
        const char* target;
        std::vector<int> clicked;
        // What the printed line names after the arrow: the view that took the touch, which can
        // differ from the view the target names.
        const char* receiver;
    };
    const Case cases[] = {
        {R"({"id": 1})", {1}, "Button #1"},
        {R"({"text": "确定"})", {1}, "Button #1"},  // without an index, the first shown in document order
        {R"({"text": "确定", "index": 0})", {1}, "Button #1"},
        {R"({"text": "确定", "index": 1})", {4}, "Button #4"},
        {R"({"x": 150, "y": 110})", {1}, "Button #1"},
        {R"({"x": 450, "y": 140})", {}, "no view"},  // plain text takes no touch
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        RunResult r = play(steps({BUTTONS, std::string(R"({"tap": )") + c.target + "}"}));
        EXPECT_EQ(r.status, RunStatus::Ok) << r.error;
        EXPECT_EQ(clicks(r), c.clicked);
        // The closing line break ends the match, so an expected "Button #1" is not satisfied by
        // "Button #10".
        EXPECT_THAT(lines_, HasSubstr(std::string("[1] tap ") + c.target + " -> " + c.receiver + "\n"));
    }
    // A view without id or text is named by the picture it shows; before it shows it, nothing is.
    RunResult r = play(steps({BUTTONS, R"({"call": "paint"})", R"({"tap": {"picture": "#FF0000FF"}})"}));
    EXPECT_EQ(clicks(r), std::vector<int>{1}) << lines_;
    EXPECT_THAT(lines_, HasSubstr(R"([2] tap {"picture": "#FF0000FF"} -> Button #1)"));
    r = play(steps({BUTTONS, R"({"tap": {"picture": "#FF0000FF"}})"}));
    // Without the paint step no view shows the picture, so the same target now fails the run.
    EXPECT_EQ(r.status, RunStatus::ExpectationFailed);
    EXPECT_THAT(r.error, HasSubstr(R"(no view matches {"picture": "#FF0000FF"})"));
}

// Buttons are step 0 and the dialog step 1, so the three taps are steps 2, 3 and 4. The middle one
// aims at the centre of a dialog placed at [368, 170] and sized 400 x 300: 368 + 200 = 568 and 170
// + 150 = 320.
TEST_F(ScenarioRunnerTest, a_dialog_on_top_takes_every_tap_until_it_is_dismissed) {
    RunResult r = play(steps({BUTTONS, R"({"call": "showDialog"})", R"({"tap": {"id": 1}})",
        R"({"tap": {"x": 568, "y": 320}})", R"({"tap": {"id": 1}})"}));
    // A tap swallowed by the dialog is no failure, so the run has to be Ok although step 2 clicks
    // nothing.
    ASSERT_EQ(r.status, RunStatus::Ok) << r.error;
    // The first tap on the button under the dialog reaches nothing; the dialog's own button
    // closes it, after which the same tap clicks.
    EXPECT_EQ(clicks(r), (std::vector<int>{10, 1}));
    EXPECT_THAT(lines_, HasSubstr("[2] tap {\"id\": 1} -> no view (outside the dialog)"));
    EXPECT_THAT(lines_, HasSubstr("[3] tap {\"x\": 568, \"y\": 320} -> Button #10"));
    for (const auto& line : linesOf(r)) {
        if (line.value("host", "") == "Test.clicked") {
            // Ties a click to the tap that caused it: button 10 to step 3, button 1 to step 4. The
            // list of ids alone would not show a click booked under the wrong step.
            EXPECT_EQ(line["step"], line["args"][0] == 10 ? 3 : 4);
        }
    }
}

// View id 22 occurs once per row, and its click reports 2200 plus the row, so 2203 proves that row
// 3 was reached. An index counts matches over the whole list, while "row" limits the search to one
// row; both can lead to the same kind of view.
TEST_F(ScenarioRunnerTest, a_tap_in_a_list_names_the_row_it_reached_and_a_target_may_keep_to_a_row) {
    struct Case {
        const char* target;
        const char* line;
        Json clicked;  // the transcript's click lines
    };
    const Case cases[] = {
        // The first row is row 0 and comes first in document order.
        {R"({"id": 22})", R"(tap {"id": 22} -> Button #22 in row 0 of ListView #20)",
            Json::parse(R"([{"host": "Test.clicked", "args": [2200]}])")},
        {R"({"id": 22, "index": 2})", R"(tap {"id": 22, "index": 2} -> Button #22 in row 2 of ListView #20)",
            Json::parse(R"([{"host": "Test.clicked", "args": [2202]}])")},
        {R"({"id": 22, "row": 3})", R"(tap {"id": 22, "row": 3} -> Button #22 in row 3 of ListView #20)",
            Json::parse(R"([{"host": "Test.clicked", "args": [2203]}])")},
        // The title takes no touch: the list does, on row 1 (which holds a button, so no item click).
        {R"({"text": "行 1"})", R"(tap {"text": "行 1"} -> ListView #20, row 1)", Json::array()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        RunResult r = play(steps({R"({"call": "showList"})", std::string(R"({"tap": )") + c.target + "}"}));
        EXPECT_EQ(r.status, RunStatus::Ok) << lines_;
        EXPECT_THAT(lines_, HasSubstr(std::string("[1] ") + c.line + "\n"));
        // Has to start as an empty array: a default Json is null, which would not equal the []
        // expected when the tap causes no click.
        Json clicked = Json::array();
        for (const auto& line : linesOf(r)) {
            // Keeps the host calls made during the tap, step 1. Step markers have no "host" and
            // what showList does belongs to step 0. Any other host call during the tap would also
            // land here and break the comparison.
            if (line.value("step", -1) == 1 && line.contains("host")) clicked.push_back({{"host", line["host"]}, {"args", line["args"]}});
        }
        EXPECT_EQ(clicked, c.clicked);
    }
    // A row off the screen holds nothing shown: the list holds rows 0 to 4.
    RunResult r = play(steps({R"({"call": "showList"})", R"({"expect": {"shown": {"id": 22, "row": 4}}})",
        R"({"expect": {"notShown": {"id": 22, "row": 7}}})", R"({"expect": {"text": {"id": 21, "row": 4}, "equals": "行 4"}})"}));
    EXPECT_EQ(r.status, RunStatus::Ok) << lines_;
}

// A missing target ends the scenario, unlike an error escaping the module, after which the later
// steps still run. The trailing "later" step is there to be left out: it is the one counted as not
// run.
TEST_F(ScenarioRunnerTest, a_target_that_is_not_on_the_screen_fails_its_step_and_stops_the_scenario) {
    // Each message says why the target is not there and leads with the shown views nearest to it.
    struct Case {
        const char* step;
        const char* message;
        // Null where the message already holds the nearest view, where nothing is near, or where
        // the case does not look at it.
        const char* nearest;
    };
    const Case cases[] = {
        {R"({"tap": {"id": 99}})", "[1] tap {\"id\": 99}: FAILED, no view matches {\"id\": 99}; nearest shown: Button #5 ", nullptr},
        {R"({"tap": {"id": 3}})", "[1] tap {\"id\": 3}: FAILED, {\"id\": 3} is not shown; Button #3 activitiesPanelbackId \"隐藏\" [0, 0, 0, 0]: it is gone",
            "nearest shown: Button #1 "},
        {R"({"tap": {"id": 6}})", "{\"id\": 6} is not shown; Button #6 \"屏幕外\" [5000, 100, 0, 0]: it lies off the screen at [5000, 100, 200, 80]",
            nullptr},
        {R"({"tap": {"text": "确定", "index": 2}})", "FAILED, no view matches {\"text\": \"确定\", \"index\": 2}; it names 2 views, index 0 to 1",
            "nearest shown: Button #1 activitiesPanelfirstId \"确定\" [100, 100, 200, 80]; Button #4 "},
        {R"({"tap": {"text": "确认"}})", "FAILED, no view matches", "nearest shown: Button #1 activitiesPanelfirstId \"确定\""},
        {R"({"tap": {"x": 5000, "y": 10}})", "FAILED, no view matches", "nearest shown: Button #4 mainLayoutTitleIconId \"确定\" [700, 100, 200, 80]"},
        {R"({"touch": {"target": {"text": "无"}, "action": "down"}})",
            "[1] touch {\"target\": {\"text\": \"无\"}, \"action\": \"down\"}: FAILED, no view matches {\"text\": \"无\"}; nothing shown is near it",
            nullptr},
        {R"({"swipe": {"target": {"id": 3}, "direction": "up"}})", "FAILED, {\"id\": 3} is not shown", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        RunResult r = play(steps({BUTTONS, c.step, R"({"call": "later"})"}));
        EXPECT_EQ(r.status, RunStatus::ExpectationFailed);
        EXPECT_THAT(lines_, HasSubstr(c.message));
        // HasSubstr makes a string of its argument, which a null pointer does not allow.
        if (c.nearest) {
            EXPECT_THAT(lines_, HasSubstr(c.nearest));
        }
        // The failing step counts as run: buttons and the failing step make 2, and the third is
        // not reached.
        EXPECT_EQ(r.stepsRun, 2);
        EXPECT_THAT(lines_, HasSubstr("summary: 3 steps, 1 passed, 1 failed, 1 not run (failed: [1] "));
        // The failed step counts as a failed expectation although no expect step was checked,
        // hence 1 failed of 0.
        EXPECT_THAT(lines_, HasSubstr("\n2 steps, 1 expectations failed (of 0 checked; failed: [1] "));
        // What ran up to the failing step is still written, and the screen as the step met it.
        EXPECT_TRUE(std::filesystem::exists(out_ / "transcript.jsonl"));
        EXPECT_THAT(lines_, HasSubstr("; see step-1-failed.png\n"));
        // Stops here on a wrong size, since the next line reads element 1.
        ASSERT_EQ(r.steps.size(), 2u);
        EXPECT_EQ(r.steps[1].pictures, std::vector<std::filesystem::path>{out_ / "step-1-failed.png"});
        EXPECT_TRUE(std::filesystem::exists(out_ / "step-1-failed.png"));
    }
}

// The first call is a known one, yet stepsRun stays 0: the names of all steps are checked before
// the first step runs. No loadModule is set, so the outcome does not depend on a module made by
// the test.
TEST_F(ScenarioRunnerTest, a_call_the_module_does_not_have_is_an_invalid_scenario_and_runs_nothing) {
    const Json json = Json::parse(R"({"steps": [{"call": "switchModule"}, {"call": "onDestroy"}]})");
    Scenario scenario = parseScenario(json, "t.json", out_);
    RunOptions options;
    options.outDir = out_;
    options.sim.renderFont = false;
    std::ostringstream lines;
    const RunResult r = ScenarioRunner(scenario, options).run(lines);
    EXPECT_EQ(r.status, RunStatus::ScenarioInvalid);
    EXPECT_THAT(r.error, HasSubstr("t.json: steps[1].call: unknown operation \"onDestroy\"; did you mean \"onDestory\"? "
                                   "Allowed: bankCardItemUI, "));
    EXPECT_EQ(r.stepsRun, 0);
}

// An error and expectError have to agree. An error without the flag fails the step, and so does
// the flag without an error, as the noop case shows; with both, the step passes.
TEST_F(ScenarioRunnerTest, an_error_escaping_the_module_fails_its_step_unless_the_step_expects_it) {
    struct Case {
        const char* step;
        bool fails;
        const char* line;
    };
    const Case cases[] = {
        {R"({"call": "throw"})", true, "[1] call throw; error in throw: 失败了: FAILED, an error escaped the module\n"},
        {R"({"call": "throw", "expectError": true})", false, "[1] call throw; error in throw: 失败了 (expected)\n"},
        {R"({"tap": {"id": 5}})", true, "[1] tap {\"id\": 5} -> Button #5; error in tap: 点击处理失败: FAILED, an error escaped"},
        {R"({"tap": {"id": 5}, "expectError": true})", false, "(expected)\n"},
        {R"({"call": "noop", "expectError": true})", true, "[1] call noop: FAILED, expected an error to escape, none did\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        RunResult r = play(steps({BUTTONS, c.step, R"({"tap": {"id": 1}})"}));
        EXPECT_EQ(r.status, c.fails ? RunStatus::ExpectationFailed : RunStatus::Ok);
        EXPECT_EQ(r.expectationsFailed, c.fails ? 1 : 0);
        // Buttons, the step under test and the last tap make 3, whether or not the middle one
        // failed.
        EXPECT_EQ(r.stepsRun, 3);  // the scenario goes on
        EXPECT_THAT(lines_, HasSubstr(c.line));
    }
}

// The buttons are made at step 1 here, after the first error, so the failing tap is step 2 and the
// working one step 3. Both errors count, and the click on button 1 shows that the module still
// answers after them.
TEST_F(ScenarioRunnerTest, errors_escaping_the_module_are_recorded_and_the_scenario_goes_on) {
    RunResult r = play(steps({R"({"call": "throw"})", BUTTONS, R"({"tap": {"id": 5}})", R"({"tap": {"id": 1}})"}));
    ASSERT_EQ(r.status, RunStatus::ExpectationFailed) << r.error;
    EXPECT_EQ(r.expectationsFailed, 2);
    EXPECT_EQ(r.stepsRun, 4);
    std::vector<Json> errors;
    for (const auto& line : linesOf(r)) {
        if (line.contains("error")) errors.push_back(line);
    }
    ASSERT_EQ(errors.size(), 2u);
    // Compared as a whole object, so a key added to error lines has to be added here too.
    EXPECT_EQ(errors[0], Json::parse(R"({"t": 0, "step": 0, "error": "失败了", "call": "throw"})"));
    EXPECT_EQ(errors[1]["error"], "点击处理失败");
    EXPECT_EQ(errors[1]["step"], 2);
    EXPECT_EQ(clicks(r), std::vector<int>{1});
    EXPECT_THAT(lines_, HasSubstr("[0] call throw; error in throw: 失败了: FAILED"));
}

// The work falls due at 100: advancing 99 leaves it waiting and 1 more runs it. Its line carries
// step 2, the advance that ran it, not step 0, which asked for it.
TEST_F(ScenarioRunnerTest, advance_runs_what_falls_due_and_it_belongs_to_that_step) {
    RunResult r = play(steps({R"({"call": "later"})", R"({"advance": 99})", R"({"advance": 1})",
        R"({"expect": {"calls": [{"host": "Test.later", "t": 100, "step": 2}]}})"}));
    ASSERT_EQ(r.status, RunStatus::Ok) << lines_;
    const auto lines = linesOf(r);
    // The marker of a step is written as it begins, and checking an expectation adds no line after
    // it.
    EXPECT_EQ(lines.back(), Json::parse(R"({"t": 100, "step": 3, "begin": "expect"})"));
}

// Button 1 gets down and cancel, button 4 down and up, so 4 alone is clicked.
TEST_F(ScenarioRunnerTest, single_touch_events_make_a_click_only_from_down_and_up) {
    RunResult r = play(steps({BUTTONS, R"({"touch": {"target": {"id": 1}, "action": "down"}})",
        R"({"touch": {"target": {"id": 1}, "action": "cancel"}})", R"({"touch": {"target": {"id": 4}, "action": "down"}})",
        R"({"touch": {"target": {"id": 4}, "action": "up"}})"}));
    ASSERT_EQ(r.status, RunStatus::Ok) << r.error;
    EXPECT_EQ(clicks(r), std::vector<int>{4});
    EXPECT_THAT(lines_, HasSubstr("[2] touch cancel {\"id\": 1} -> Button #1"));
    EXPECT_THAT(lines_, HasSubstr("[4] touch up {\"id\": 4} -> Button #4"));
}

TEST_F(ScenarioRunnerTest, a_swipe_is_a_drag_that_takes_virtual_time) {
    RunResult r = play(steps({BUTTONS, R"({"swipe": {"target": {"id": 1}, "direction": "left"}})", R"({"dump": "after"})"}));
    ASSERT_EQ(r.status, RunStatus::Ok) << r.error;
    EXPECT_THAT(lines_, HasSubstr("[1] swipe left {\"id\": 1} -> Button #1"));
    // The last line belongs to the dump. With no advance step in the list, the time it carries is
    // what the swipe took.
    EXPECT_EQ(linesOf(r).back()["t"], 160);
}

// Both taps come first, so the expectation is step 3 and has two clicks to look back on. A target
// that matches nothing, such as id 42, makes "shown" fail.
TEST_F(ScenarioRunnerTest, expectations_are_checked_and_counted) {
    struct Case {
        const char* expect;
        bool holds;
    };
    // Text has to be equal as a whole, so 标 does not match 标题. Calls have to come in the order
    // given: 1 then 4 holds, 4 then 1 does not. A call entry compares just the keys it names and
    // can also match a step marker.
    const Case cases[] = {
        {R"({"shown": {"id": 1}})", true},
        {R"({"shown": {"id": 3}})", false},
        {R"({"shown": {"id": 42}})", false},
        {R"({"notShown": {"id": 3}})", true},
        {R"({"notShown": {"id": 6}})", true},
        {R"({"notShown": {"text": "确定"}})", false},
        {R"({"shown": {"x": 450, "y": 140}})", true},
        {R"({"text": {"id": 2}, "equals": "标题"})", true},
        {R"({"text": {"id": 2}, "equals": "标"})", false},
        {R"({"text": {"text": "确定", "index": 1}, "equals": "确定"})", true},
        {R"({"calls": [{"host": "Test.clicked", "args": [1]}, {"host": "Test.clicked", "args": [4]}]})", true},
        {R"({"calls": [{"host": "Test.clicked", "args": [4]}, {"host": "Test.clicked", "args": [1]}]})", false},
        {R"({"calls": [{"begin": "tap", "step": 1}]})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expect);
        RunResult r = play(steps({BUTTONS, R"({"tap": {"id": 1}})", R"({"tap": {"id": 4}})",
            std::string(R"({"expect": )") + c.expect + "}"}));
        EXPECT_EQ(r.expectationsFailed, c.holds ? 0 : 1);
        EXPECT_EQ(r.status, c.holds ? RunStatus::Ok : RunStatus::ExpectationFailed);
        EXPECT_THAT(lines_, HasSubstr(c.holds ? ": ok\n" : ": FAILED, "));
    }
}

// Step 2 uses up the click of step 1. Step 3 asks for the same click, but looks only at what came
// after step 2 and fails.
TEST_F(ScenarioRunnerTest, a_calls_expectation_looks_at_the_lines_since_the_previous_calls_expectation) {
    RunResult r = play(steps({BUTTONS, R"({"tap": {"id": 1}})", R"({"expect": {"calls": [{"host": "Test.clicked"}]}})",
        R"({"expect": {"calls": [{"host": "Test.clicked"}]}})"}));
    EXPECT_EQ(r.expectationsFailed, 1);
    EXPECT_THAT(lines_, HasSubstr("[2] expect {\"calls\": [{\"host\": \"Test.clicked\"}]}: ok"));
    EXPECT_THAT(lines_, HasSubstr("[3] expect {\"calls\": [{\"host\": \"Test.clicked\"}]}: FAILED"));
    EXPECT_THAT(lines_, HasSubstr("\n4 steps, 1 expectations failed (of 2 checked; failed: [3] expect)\n"));

    // Other expectations in between do not move where it looks from.
    r = play(steps({BUTTONS, R"({"tap": {"id": 1}})", R"({"expect": {"shown": {"id": 1}}})",
        R"({"expect": {"text": {"id": 2}, "equals": "标题"}})", R"({"expect": {"calls": [{"host": "Test.clicked", "args": [1]}]}})"}));
    EXPECT_EQ(r.status, RunStatus::Ok) << lines_;
}

// The answer without "repeat" serves one request. The payments are steps 0, 2 and 3: the first
// comes before the host step and gets the fixture's answer, the second takes the step's, and the
// third falls back to the fixture's.
TEST_F(ScenarioRunnerTest, a_host_steps_answers_take_precedence_over_the_fixtures_from_that_step_on) {
    const std::string fixture =
        R"({"answers": [{"request": "GPM_PAY", "funcType": "fixture", "repeat": true}]})";
    RunResult r = play(steps({R"({"call": "pay"})", R"({"host": {"answers": [{"request": "GPM_PAY", "funcType": "step"}]}})",
        R"({"call": "pay"})", R"({"call": "pay"})"}), fixture);
    ASSERT_EQ(r.status, RunStatus::Ok) << lines_;
    std::vector<std::string> answered;
    for (const auto& line : linesOf(r)) {
        // Step markers have no "host", so the empty default skips them instead of throwing.
        if (line.value("host", "") == "Test.answered") answered.push_back(line["args"][0].get<std::string>());
    }
    // The scenario's answer is taken once, then the fixture's repeating one again.
    EXPECT_EQ(answered, (std::vector<std::string>{"fixture", "step", "fixture"}));
}

// The sides are swapped, 640 x 1136 to 1136 x 640, and the written picture has to agree with the
// note.
TEST_F(ScenarioRunnerTest, a_portrait_device_is_said_to_be_drawn_landscape) {
    RunResult r = play(steps({R"({"screenshot": "s"})"}), R"({"device": {"width": 640, "height": 1136, "scaledDensity": 2}})");
    ASSERT_EQ(r.status, RunStatus::Ok) << lines_;
    EXPECT_THAT(lines_, HasSubstr("note: the device 640 x 1136 is portrait; the game runs in landscape, so the screen is "
                                  "drawn 1136 x 640\n"));
    auto png = render::decodePngFile(out_ / "s.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 1136);
    // Plays again with the default fixture; lines_ then holds this run alone, so the absence of
    // the note is judged on it.
    play(steps({R"({"screenshot": "s"})"}));
    EXPECT_THAT(lines_, ::testing::Not(HasSubstr("note:")));
}

// Scenario authors write only an operation's own arguments; the runner puts the context and the
// directory where that operation takes them. For showDialogByFlag, ["4"] becomes text, context,
// directory, while switchModule gets context and directory alone. An explicit null leaves the
// place in the list but makes it Absent, so later arguments do not move up.
TEST_F(ScenarioRunnerTest, a_call_gets_the_context_and_directory_in_their_places) {
    struct Case {
        const char* step;
        // The kinds in call order. Empty means the operation gets no arguments at all, which also
        // shows that none remain from the case before.
        std::vector<opsui::host::ValueKind> kinds;
    };
    using K = opsui::host::ValueKind;
    const Case cases[] = {
        {R"({"call": "showDialogByFlag", "args": ["4"]})", {K::String, K::Context, K::String}},
        {R"({"call": "showDialogByFlag", "args": [4], "context": null})", {K::Number, K::Absent, K::String}},
        {R"({"call": "switchModule", "resourceDir": null})", {K::Context, K::Absent}},
        {R"({"call": "netWorkBroadcastReceiverBack", "args": ["gpmPropPay", {"ret": "0"}, "{}"]})",
            {K::String, K::Record, K::String, K::Context, K::String}},
        {R"({"call": "setAndshowGiftDetialDialog", "args": [[{"goodname": "钻石"}], null]})",
            {K::Context, K::String, K::List, K::Absent}},
        {R"({"call": "dataBindToView"})", {}},
        {R"({"call": "noticeLogPort", "args": ["https://act.test", true]})", {K::String, K::Boolean}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // The stand-in keeps the arguments of every call, names it does not know included.
        play(steps({c.step}));
        std::vector<K> kinds;
        for (const auto& v : lastArgs_) kinds.push_back(v.kind());
        EXPECT_EQ(kinds, c.kinds);
    }
    play(steps({R"({"call": "netWorkBroadcastReceiverBack", "args": ["f", {"ret": "-7213"}, "r"]})"}));
    // The record at place 1 is the JSON object turned into a ResponseModel, with "ret" kept as
    // text. at() throws if the call passed fewer arguments.
    auto mod = lastArgs_.at(1).asRecord<opsui::host::ResponseModel>();
    EXPECT_EQ(mod->ret, "-7213");
}

}  // namespace
}  // namespace sim::testing
