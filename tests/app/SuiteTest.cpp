/*
 * Tests suites of scenarios from the planning of runs to the reports about them. The tests write
 * scenario files under out_/in, SuiteFiles collects them, SuitePlan turns them into named runs,
 * and SuiteRunner plays those into out_/out, where records, logs and reports are read back.
 * playSuite() joins these stages and leaves the plan in runs_ and the printed text in lines_, both
 * replaced by the next call. Goldens, fixture patches and the choice of runs are tested without
 * it, through play(), parseScenario() and SuitePlan directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/ScenarioRunnerFixture.h"
#include "render/PngCodec.h"
#include "sim/runner/Scenario.h"
#include "sim/suite/RunRecord.h"
#include "sim/suite/SuiteFiles.h"
#include "sim/suite/SuitePlan.h"
#include "sim/suite/SuiteReport.h"
#include "sim/suite/SuiteRunner.h"

namespace sim::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

const char* BUTTONS = R"({"call": "showButtons"})";

class SuiteTest : public ScenarioRunnerFixture {
protected:
    // Makes the missing folders first, since a file stream creates none. The unnamed stream closes
    // at the end of its statement, so the text is on disk when this returns.
    void write(const fs::path& relative, const std::string& text) {
        const fs::path p = out_ / relative;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    // A file that cannot be opened reads as an empty string, so a search for text in it fails
    // instead of throwing.
    std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Plays a suite of the files under out_/in in this process against the stand-in module.
    int playSuite(const SuiteSelection& selection, SuiteOptions options) {
        bool folder = false;
        const auto files = SuiteFiles::collect({(out_ / "in").string()}, {}, folder);
        // The plan is kept in the fixture so that names() tells of the same runs that are played
        // here.
        runs_ = SuitePlan::plan(files, selection);
        // The output folder and the module loader are set here over whatever the caller passed. As
        // options is a copy, a test can change one field of its own and play again.
        options.outDir = out_ / "out";
        options.base.sim.renderFont = false;
        options.base.loadModule = [this](SimHost& host) { return std::make_unique<FakeScreens>(host, lastArgs_); };
        std::ostringstream out;
        std::ostringstream err;
        const int status = SuiteRunner::run(runs_, options, out, err);
        // What went to err stands after all of out, whatever the order in which the two were
        // written. A check that spans several lines must therefore stay within one of them.
        lines_ = out.str() + err.str();
        return status;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& r : runs_) out.push_back(r.name);
        return out;
    }
    std::vector<SuiteRun> runs_;
};

TEST_F(SuiteTest, record_writes_only_the_goldens_that_differ_and_none_after_a_failed_step) {
    const std::string shot = R"({"screenshot": "s", "golden": "golden/s.png"})";
    const std::string painted = R"({"screenshot": "p", "golden": "golden/p.png"})";
    // Stays set for all three plays of this test, so each of them is a recording run.
    base_.record = true;
    // BUTTONS is a plain C string, and two of those cannot be joined with +, hence the std::string
    // around it.
    ASSERT_EQ(play("[" + std::string(BUTTONS) + ", " + shot + ", " + painted + "]").status, RunStatus::Ok) << lines_;
    EXPECT_THAT(lines_, HasSubstr("; golden to record: " + (out_ / "golden" / "s.png").string() + " (none yet)"));
    EXPECT_THAT(lines_, HasSubstr("\ngolden recorded: " + (out_ / "golden" / "p.png").string() + "\n"));
    const std::string keptBytes = read(out_ / "golden" / "s.png");
    // The time is kept beside the bytes because a golden rewritten with the same picture would
    // have equal bytes and only a newer time.
    const auto keptTime = fs::last_write_time(out_ / "golden" / "s.png");

    // A change to one picture: only its golden is written again.
    RunResult r = play("[" + std::string(BUTTONS) + ", " + shot + R"(, {"call": "paint"}, )" + painted + "]");
    EXPECT_EQ(r.status, RunStatus::Ok) << lines_;
    EXPECT_THAT(lines_, HasSubstr("; matches golden/s.png, kept"));
    EXPECT_THAT(lines_, HasSubstr("; golden to record: " + (out_ / "golden" / "p.png").string() + " (differs from the golden"));
    EXPECT_EQ(fs::last_write_time(out_ / "golden" / "s.png"), keptTime);
    EXPECT_EQ(read(out_ / "golden" / "s.png"), keptBytes);
    EXPECT_EQ(read(out_ / "golden" / "p.png"), read(out_ / "p.png"));
    // The run compared two goldens but lists one: s.png matched and was kept, so it is no change.
    ASSERT_EQ(r.goldens.size(), 1u);
    EXPECT_EQ(r.goldens[0].state, GoldenChange::State::Recorded);

    // Another step fails: what the run drew is no golden, and the run says so.
    const std::string before = read(out_ / "golden" / "p.png");
    // The steps are counted from 0: showButtons 0, paint 1, dot 2, the screenshot 3 and the
    // expectation 4, which is the "steps [4]" of the message. The screenshot comes before the
    // failure, so its golden can be held back only if recording waits for the end of the run.
    r = play("[" + std::string(BUTTONS) + R"(, {"call": "paint"}, {"call": "dot"}, )" + painted +
        R"(, {"expect": {"shown": {"id": 424242}}}])");
    EXPECT_EQ(r.status, RunStatus::ExpectationFailed);
    EXPECT_THAT(lines_, HasSubstr("goldens not recorded: steps [4] expect failed, so 1 golden that differs is left as they were"));
    EXPECT_EQ(read(out_ / "golden" / "p.png"), before);
    ASSERT_EQ(r.goldens.size(), 1u);
    // The difference is still listed after a failed run, with a state that says the file was left
    // alone.
    EXPECT_EQ(r.goldens[0].state, GoldenChange::State::NotRecorded);
}

TEST_F(SuiteTest, a_fixture_from_a_base_and_a_merge_patch) {
    write("root/fixtures/base.json", R"({"device": {"width": 1280, "height": 720, "scaledDensity": 2},
        "switches": {"main_act_switch": "1", "lucky_act_switch": "1"}, "imageDelayMs": 50})");
    // A fixture file may itself start from a base: patches apply in order, nearest last.
    write("root/fixtures/derived.json", R"({"base": "base.json", "patch": {"imageDelayMs": 70}})");
    // The scenario's folder, from which relative paths start: "../fixtures/derived.json" leads
    // from root/qa to root/fixtures. The root is passed apart from it and bounds how far up such a
    // path may go.
    const fs::path dir = out_ / "root" / "qa";
    fs::create_directories(dir);
    const fs::path root = out_ / "root";
    auto parse = [&](const std::string& fixture) {
        return parseScenario(Json::parse(R"({"fixture": )" + fixture + R"(, "steps": []})"), "s.json", dir, root);
    };
    // The patch goes down into device member by member, so naming the width alone does not drop
    // the height that the base gave.
    const Scenario s = parse(R"({"base": "../fixtures/derived.json",
        "patch": {"device": {"width": 1920}, "switches": {"lucky_act_switch": null}}})");
    ASSERT_TRUE(s.fixture.device.has_value());
    EXPECT_EQ(s.fixture.device->width, 1920);  // replaced
    EXPECT_EQ(s.fixture.device->height, 720);  // kept from the base
    EXPECT_EQ(s.fixture.switches.count("main_act_switch"), 1u);
    EXPECT_EQ(s.fixture.switches.count("lucky_act_switch"), 0u);  // null removes it
    // 50 in base.json becomes 70 through the patch in derived.json. The scenario's own patch comes
    // last but does not name the key, so 70 stands.
    EXPECT_EQ(s.fixture.imageDelayMs, 70);

    struct Case {
        std::string fixture;
        std::string message;
    };
    // Two levels up from root/qa is out_, one above the root. That way out is tried both as the
    // base of a patched fixture and as a fixture named by a plain string.
    const Case refused[] = {
        {R"({"base": "../fixtures/base.json", "patch": [1]})", "s.json: fixture.patch: expected an object (a JSON merge patch)"},
        {R"({"base": "../fixtures/base.json", "pach": {}})", "s.json: fixture.pach: unknown key \"pach\"; did you mean \"patch\"?"},
        {R"({"base": "../../outside.json"})", "s.json: fixture.base: " + (out_ / "outside.json").string() + " lies outside the suite's root"},
        {R"("../../outside.json")", "s.json: fixture: " + (out_ / "outside.json").string() + " lies outside the suite's root"},
        {R"({"base": "../fixtures/base.json", "patch": {"imageDelayMs": "soon"}})", "s.json: fixture: host"},
    };
    // The file does exist, so the refusal is due to where it lies and not to a failed read.
    write("outside.json", "{}");
    for (const auto& c : refused) {
        SCOPED_TRACE(c.fixture);
        try {
            parse(c.fixture);
            ADD_FAILURE() << "accepted";
        } catch (const ScenarioError& e) {
            // The message of the last row serves as a marker: for that row the error must name
            // imageDelayMs, the key whose patched value has the wrong type. The fault shows once
            // the patch is applied, so it is reported under fixture and not under fixture.patch.
            if (c.message != "s.json: fixture: host") {
                EXPECT_THAT(e.what(), HasSubstr(c.message));
            } else {
                EXPECT_THAT(e.what(), HasSubstr("s.json: fixture: imageDelayMs:"));
            }
        }
    }
    // A base that names itself ends at the depth limit instead of recursing for ever.
    write("root/fixtures/loop.json", R"({"base": "loop.json"})");
    EXPECT_THROW(parse(R"("../fixtures/loop.json")"), ScenarioError);
}

TEST_F(SuiteTest, variants_and_devices_name_their_runs_and_goldens) {
    write("in/store.json", R"({"name": "store", "tags": ["smoke"], "fixture": {"device": {"width": 1920, "height": 1080, "scaledDensity": 3}},
        "steps": [{"screenshot": "01", "golden": "golden/store/01.png"}],
        "variants": [{"name": "tablet", "device": "tablet-4x3", "tags": ["wide"]},
                     {"name": "no-switch", "patch": {"switches": {"main_act_switch": "0"}},
                      "answers": [{"request": "GPM_PAY", "funcType": "gpmPropPay"}]}]})");
    write("in/other.json", R"({"steps": []})");
    bool folder = false;
    const auto files = SuiteFiles::collect({(out_ / "in").string()}, {}, folder);
    SuiteSelection selection;
    // The devices multiply the runs of a scenario and of a variant that names no device. A variant
    // with a device of its own runs once, on that one.
    selection.devices = SuitePlan::parseDevices("phone-16x9,design");
    runs_ = SuitePlan::plan(files, selection);
    // Two runs of other, two of store, two of store@no-switch and one of store@tablet make seven.
    // They come in the order of their full names, not grouped by variant.
    EXPECT_THAT(names(), ::testing::ElementsAre("other@design", "other@phone-16x9", "store@design", "store@no-switch@design",
                             "store@no-switch@phone-16x9", "store@phone-16x9", "store@tablet"));
    for (const auto& run : runs_) {
        SCOPED_TRACE(run.name);
        // The other scenario has no steps, so steps[0] below would reach past the end of its list.
        if (run.file.filename() != "store.json") continue;
        const Scenario s = SuitePlan::load(run);
        EXPECT_EQ(s.name, run.name);
        const auto& shot = std::get<ScreenshotStep>(s.steps[0].action);
        // Pictures are compared on the scenario's own device; a variant has goldens of its own.
        const char* golden = run.name == "store@phone-16x9"           ? "golden/store/01.png"
                             : run.name == "store@tablet"              ? "golden/store/01@tablet.png"
                             : run.name == "store@no-switch@phone-16x9" ? "golden/store/01@no-switch.png"
                                                                        : "";
        // The variant's name goes in before the extension, 01.png to 01@no-switch.png, without the
        // device. On the design device the golden is empty, which leaves the picture with nothing
        // to be compared with.
        EXPECT_EQ(shot.golden, golden);
        if (run.variant == "no-switch") {
            EXPECT_EQ(s.fixture.switches.at("main_act_switch"), "0");
            ASSERT_EQ(s.fixture.answers.size(), 1u);
            EXPECT_EQ(s.fixture.answers[0].request, "GPM_PAY");
        }
    }
    // A tag selects the runs that carry it, a text the runs whose name holds it.
    selection.filters = {"wide"};
    runs_ = SuitePlan::plan(files, selection);
    EXPECT_THAT(names(), ::testing::ElementsAre("store@tablet"));
    // Filters add up: a run is taken if one of them fits. The tag smoke stands on the scenario and
    // reaches its variants too, giving five store runs, and "other@d" fits other@design but not
    // other@phone-16x9, so the sum is 6.
    selection.filters = {"smoke", "other@d"};
    EXPECT_EQ(SuitePlan::plan(files, selection).size(), 6u);

    struct Case {
        std::string variants;
        std::string message;
    };
    const Case refused[] = {
        {R"([{"name": "a", "patch": "x"}])", "variants[0].patch: expected an object (a JSON merge patch of the fixture)"},
        {R"([{"name": "a"}, {"name": "a"}])", "variants[1].name: another variant is named \"a\""},
        {R"([{"name": "a", "device": "tablet-3x4"}])", "variants[0].device: unknown device profile \"tablet-3x4\"; did you mean \"tablet-4x3\"?"},
        {R"([{"nam": "a"}])", "variants[0].nam: unknown key \"nam\"; did you mean \"name\"?"},
        {R"([{"name": "a/b"}])", "variants[0].name: expected a file name without a folder"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.variants);
        write("bad/x.json", R"({"steps": [], "variants": )" + c.variants + "}");
        // A scenario that cannot be read does not make plan() throw. It becomes a single run with
        // the reason in invalid, so one bad file does not keep a suite from being planned.
        const auto planned = SuitePlan::plan({{out_ / "bad" / "x.json", {}}}, {});
        ASSERT_EQ(planned.size(), 1u);
        EXPECT_THAT(planned[0].invalid, HasSubstr((out_ / "bad" / "x.json").string() + ": " + c.message));
    }
}

TEST_F(SuiteTest, shares_of_a_suite_are_disjoint_stable_and_together_the_whole) {
    for (int i = 0; i < 10; ++i) write("in/s" + std::to_string(i) + ".json", R"({"steps": []})");
    bool folder = false;
    const auto files = SuiteFiles::collect({(out_ / "in").string()}, {}, folder);
    // A multiset keeps duplicates, so a run that fell into two shares would be counted twice.
    std::multiset<std::string> together;
    for (int k = 1; k <= 3; ++k) {
        SuiteSelection selection;
        selection.shard = k;
        selection.shards = 3;
        const auto share = SuitePlan::plan(files, selection);
        // Ten runs in three shares: the one left over after 3 times 3 goes to the first share.
        EXPECT_EQ(share.size(), k == 1 ? 4u : 3u);
        // Planning again must give the same share, as shares played by separate processes are
        // planned apart and have to fit together.
        EXPECT_EQ(SuitePlan::plan(files, selection).front().name, share.front().name);
        for (const auto& r : share) together.insert(r.name);
    }
    EXPECT_EQ(together.size(), 10u);
    // Ten entries in all and ten different names: no run is missing and none is in two shares.
    EXPECT_EQ(std::set<std::string>(together.begin(), together.end()).size(), 10u);

    // A share is K/N with K from 1 to N, both plain numbers and nothing after them. The last text
    // keeps that order and is still refused, so there is also a limit on the size.
    for (const char* bad : {"0/3", "4/3", "3", "1/0", "a/b", "1/3/4", "-1/3", "99999999/99999999"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(SuitePlan::parseShard(bad), std::invalid_argument);
    }
    EXPECT_EQ(SuitePlan::parseShard("3/3"), std::make_pair(3, 3));
}

TEST_F(SuiteTest, a_suite_over_a_folder_reports_every_run_failures_first) {
    write("in/a-good.json", R"({"steps": [{"call": "showButtons"}, {"advance": 1}]})");
    write("in/sub/b-bad.json", R"({"name": "b-bad", "steps": [{"call": "showButtons"}, {"expect": {"shown": {"id": 424242}}}, {"advance": 1}]})");
    write("in/c-broken.json", R"({"steps": [{"tapp": {"id": 1}}]})");
    // Not scenarios: a fixture and a dump's golden sit beside them and are not played.
    write("in/fixtures/f.json", R"({"switches": {}})");
    write("in/golden/tree.json", R"({"windows": []})");
    SuiteOptions options;
    options.report = true;
    options.junitFile = out_ / "out" / "junit.xml";
    // One run failed and one is invalid, and the suite ends with 2: an invalid scenario outweighs
    // a failed expectation, which alone gives 1, as the second play below shows.
    EXPECT_EQ(playSuite({}, options), 2) << lines_;
    // A run takes the name written in its scenario, or else that of the file. The folder sub is
    // not part of the name b-bad.
    EXPECT_THAT(names(), ::testing::ElementsAre("a-good", "b-bad", "c-broken"));
    EXPECT_THAT(lines_, HasSubstr("suite: 3 runs, 1 passed, 1 failed, 1 invalid, 0 program failed, 0 not run\n"
                                  "  failed: b-bad (steps [1] expect)\n"
                                  "  invalid scenario: c-broken: "));
    EXPECT_THAT(lines_, HasSubstr("unknown step \"tapp\"; did you mean \"tap\"?"));
    const std::string index = read(out_ / "out" / "report.html");
    // By name a-good would stand first, so these two orders show that the failed and the invalid
    // run were moved ahead of it.
    EXPECT_LT(index.find("b-bad/report.html"), index.find("a-good/report.html"));
    EXPECT_LT(index.find("id=\"run-c-broken\""), index.find("id=\"run-a-good\""));
    EXPECT_THAT(index, HasSubstr("b-bad/report.html#step-1"));
    const std::string junit = read(out_ / "out" / "junit.xml");
    EXPECT_THAT(junit, HasSubstr("<testsuite time=\""));
    // The step after the failed expectation is not counted as skipped: a failed expectation,
    // unlike a tap without a target, lets the run go on.
    EXPECT_THAT(junit, HasSubstr("name=\"b-bad\" tests=\"3\" failures=\"1\" errors=\"0\" skipped=\"0\""));
    // The steps are the tests: 2 of a-good and 3 of b-bad. The scenario that could not be parsed
    // has no steps to count and stands as one test with an error, which makes 6.
    EXPECT_THAT(junit, HasSubstr("<testsuites name=\"opsui-sim\" tests=\"6\" failures=\"1\" errors=\"1\" skipped=\"0\""));
    // Each run's folder keeps its record, the report is made again from those alone.
    const auto record = RunRecord::read(out_ / "out" / "b-bad");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->status, 1);
    ASSERT_EQ(record->failed.size(), 1u);
    EXPECT_EQ(record->failed[0].index, 1);
    // The names come from the output folder alone, without the plan, and must be the same ones in
    // the same order.
    EXPECT_EQ(SuiteRunner::runsIn(out_ / "out"), names());

    // --fail-fast: nothing starts after the first failure; the rest are recorded as not run.
    options.failFast = true;
    // The runs start in the order of the plan, so b-bad fails before c-broken has its turn. The
    // broken scenario then counts as not run instead of invalid, and the status drops from 2 to 1.
    EXPECT_EQ(playSuite({}, options), 1) << lines_;
    EXPECT_THAT(lines_, HasSubstr("suite: 3 runs, 1 passed, 1 failed, 0 invalid, 0 program failed, 1 not run\n"));
    // The folder still held the record of the first play, so a run that is not started must have
    // its old record replaced.
    EXPECT_EQ(RunRecord::read(out_ / "out" / "c-broken")->status, RunRecord::NOT_RUN);
    EXPECT_THAT(read(out_ / "out" / "junit.xml"), HasSubstr("<skipped message=\"not run: --fail-fast"));
}

TEST_F(SuiteTest, a_run_whose_process_dies_is_reported_and_the_others_go_on) {
    write("in/a.json", R"({"steps": []})");
    write("in/b.json", R"({"steps": []})");
    write("in/c.json", R"({"steps": []})");
    // Stands in for the simulator: b's process is killed, c's ends as a sanitizer's report ends it.
    write("sim.sh", "#!/bin/sh\ncase \"$2\" in\n*/b) kill -SEGV $$ ;;\n*/c) echo 'ERROR: AddressSanitizer'; exit 4 ;;\nesac\n"
                    "printf '{\"name\": \"a\", \"status\": 0, \"stepsTotal\": 0}' > \"$2/result.json\"\n");
    // The suite starts the script as a program, so it needs the right to execute. The script tells
    // the runs apart by its second argument, the run's folder: for b and c it ends early, and only
    // a gets as far as writing result.json.
    fs::permissions(out_ / "sim.sh", fs::perms::owner_all);
    SuiteOptions options;
    options.jobs = 2;
    // With a program set, the runs are played by processes of that program, so a crash takes down
    // one run and not the test itself.
    options.program = out_ / "sim.sh";
    options.junitFile = out_ / "out" / "junit.xml";
    // The passed run does not soften the status: a program failure in the suite gives 4.
    EXPECT_EQ(playSuite({}, options), 4) << lines_;
    EXPECT_THAT(lines_, HasSubstr("suite: 3 runs, 1 passed, 0 failed, 0 invalid, 2 program failed, 0 not run\n"));
    // 11 is the number of SIGSEGV, the signal the script sends to its own process.
    EXPECT_THAT(lines_, HasSubstr("program failed: b: the run's process was killed by signal 11; see " +
                                  (out_ / "out" / "b" / "run.log").string()));
    EXPECT_THAT(lines_, HasSubstr("sanitizer fault: c: a sanitizer reported a fault; see " + (out_ / "out" / "c" / "run.log").string()));
    // What the process printed ends up in the log of its run, which is where the message above
    // sends the reader.
    EXPECT_THAT(read(out_ / "out" / "c" / "run.log"), HasSubstr("AddressSanitizer"));
    // The scenarios have no steps here, yet each run counts as one test, so a run that died is not
    // lost from the totals.
    EXPECT_THAT(read(out_ / "out" / "junit.xml"), HasSubstr("tests=\"3\" failures=\"0\" errors=\"2\""));
}

}  // namespace
}  // namespace sim::testing
