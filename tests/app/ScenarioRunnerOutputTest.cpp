#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "render/PngCodec.h"
#include "toolkit/Color.h"
#include "app/ScenarioRunnerTest.h"

namespace sim::testing {
namespace {

using ::testing::HasSubstr;

TEST_F(ScenarioRunnerTest, screenshots_and_dumps_land_in_the_output_folder) {
    RunResult r = play(steps({BUTTONS, R"({"call": "showDialog"})", R"({"screenshot": "plain"})",
        R"({"screenshot": "marked", "overlay": true})", R"({"dump": "tree"})"}));
    ASSERT_EQ(r.status, RunStatus::Ok) << r.error;
    ASSERT_EQ(r.screenshots.size(), 2u);
    auto plain = render::decodePngFile(out_ / "plain.png");
    auto marked = render::decodePngFile(out_ / "marked.png");
    ASSERT_TRUE(plain && marked);
    EXPECT_EQ(plain->width, 1136);
    EXPECT_EQ(plain->height, 640);
    EXPECT_NE(plain->pixels, marked->pixels);  // the overlay outlines the views

    std::ifstream in(out_ / "tree.json");
    const Json dump = Json::parse(in);
    EXPECT_EQ(dump["screen"], Json::parse(R"({"width": 1136, "height": 640})"));
    ASSERT_EQ(dump["windows"].size(), 2u);
    EXPECT_EQ(dump["windows"][0]["kind"], "content");
    EXPECT_EQ(dump["windows"][1]["kind"], "dialog");
    EXPECT_EQ(dump["windows"][1]["root"]["bounds"], Json::parse("[368, 170, 400, 300]"));
}

TEST_F(ScenarioRunnerTest, a_screenshot_is_compared_with_its_golden_and_a_mismatch_writes_three_pictures_and_fails) {
    const std::string shot = R"({"screenshot": "s", "golden": "golden/s.png"})";
    base_.record = true;
    RunResult r = play(steps({BUTTONS, shot}));
    ASSERT_EQ(r.status, RunStatus::Ok) << lines_;
    EXPECT_THAT(lines_, HasSubstr("\ngolden recorded: " + (out_ / "golden" / "s.png").string()));
    // The golden lives beside the scenario, which play() puts in the output folder; keep it.
    const auto golden = out_.parent_path() / (out_.filename().string() + "-golden.png");
    std::filesystem::copy_file(out_ / "golden" / "s.png", golden, std::filesystem::copy_options::overwrite_existing);
    auto restore = [&] {
        std::filesystem::create_directories(out_ / "golden");
        std::filesystem::copy_file(golden, out_ / "golden" / "s.png", std::filesystem::copy_options::overwrite_existing);
    };
    base_.record = false;

    struct Case {
        std::string steps;
        std::string fixture;
        bool matches;
        const char* line;
    };
    const Case cases[] = {
        {steps({BUTTONS, shot}), "{}", true, "; matches golden/s.png\n"},
        {steps({BUTTONS, R"({"call": "paint"})", shot}), "{}", false,
            " pixels differ by more than 8 (worst 255); see s-golden.png and s-diff.png"},
        // A change as small as a digit of a text: 256 of the 1136 x 640 screen's pixels.
        {steps({BUTTONS, R"({"call": "dot"})", shot}), "{}", false,
            ": 256 pixels differ by more than 8 (worst 255); see s-golden.png and s-diff.png"},
        {steps({BUTTONS, shot}), R"({"device": {"width": 1280, "height": 720}})", false,
            ": FAILED, the screen is 1280 x 720, the golden golden/s.png 1136 x 640; see s-golden.png and s-diff.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps + c.fixture);
        restore();
        r = play(c.steps, c.fixture);
        EXPECT_EQ(r.status, c.matches ? RunStatus::Ok : RunStatus::ExpectationFailed);
        EXPECT_THAT(lines_, HasSubstr(c.line));
        EXPECT_TRUE(std::filesystem::exists(out_ / "s.png"));
        EXPECT_EQ(std::filesystem::exists(out_ / "s-golden.png"), !c.matches);
        EXPECT_EQ(std::filesystem::exists(out_ / "s-diff.png"), !c.matches);
        EXPECT_EQ(r.steps.back().pictures.size(), c.matches ? 1u : 3u);
    }
    // The difference picture marks what changed: the painted button's area in red.
    restore();
    play(steps({BUTTONS, R"({"call": "paint"})", shot}));
    auto diff = render::decodePngFile(out_ / "s-diff.png");
    ASSERT_TRUE(diff);
    EXPECT_EQ(diff->at(200, 140), tk::Color::argb(255, 255, 0, 0));
    EXPECT_THAT(lines_, HasSubstr(": FAILED, differs from the golden golden/s.png: "));
    EXPECT_NE(diff->at(20, 600), tk::Color::argb(255, 255, 0, 0));
    // Other bytes for nearly the same pixels (one pixel's alpha off by one, so the file is RGBA):
    // the pictures are compared, not only the files.
    restore();
    const auto recorded = render::decodePngFile(out_ / "golden" / "s.png");
    ASSERT_TRUE(recorded);
    tk::Bitmap nearly = *recorded;
    nearly.pixels[0] = (nearly.pixels[0] & 0x00FFFFFFu) | 0xFE000000u;
    ASSERT_TRUE(render::writePng(nearly, out_ / "golden" / "s.png"));
    r = play(steps({BUTTONS, shot}));
    EXPECT_EQ(r.status, RunStatus::Ok);
    EXPECT_THAT(lines_, HasSubstr("; matches golden/s.png\n"));
    // No golden yet: the step fails and says how to make one.
    r = play(steps({BUTTONS, R"({"screenshot": "s", "golden": "golden/none.png"})"}));
    EXPECT_EQ(r.status, RunStatus::ExpectationFailed);
    EXPECT_THAT(lines_, HasSubstr("golden/none.png can be read (write it with --record)"));
    std::filesystem::remove(golden);
}

TEST_F(ScenarioRunnerTest, the_transcript_is_the_same_on_every_run) {
    // Each run generates its resource directory afresh, under a new name; the transcript names it
    // by a fixed token so that runs compare equal.
    const std::string s = steps({BUTTONS, R"({"call": "later"})", R"({"tap": {"text": "确定"}})",
        R"({"call": "throw", "expectError": true})", R"({"call": "logDir"})", R"({"advance": 250})", R"({"screenshot": "s"})",
        R"({"expect": {"calls": [{"host": "Test.dir", "args": ["<resourceDir>/x.png"]}]}})"});
    const RunResult firstRun = play(s);
    EXPECT_EQ(firstRun.status, RunStatus::Ok) << lines_;
    const std::string first = firstRun.transcriptText();
    const std::string second = play(s).transcriptText();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    EXPECT_EQ(readFile(out_ / "transcript.jsonl"), second);
}

TEST_F(ScenarioRunnerTest, an_output_folder_that_cannot_be_made_is_a_program_failure) {
    std::filesystem::create_directories(out_);
    std::ofstream(out_ / "taken") << "a file where the folder should go";
    Scenario scenario = parseScenario(Json::parse(R"({"steps": [{"advance": 1}]})"), "t.json", out_);
    RunOptions options;
    options.outDir = out_ / "taken";
    options.sim.renderFont = false;
    options.loadModule = [this](SimHost& host) { return std::make_unique<FakeScreens>(host, lastArgs_); };
    std::ostringstream lines;
    const RunResult r = ScenarioRunner(scenario, options).run(lines);
    EXPECT_EQ(r.status, RunStatus::ProgramFailed);
    EXPECT_THAT(r.error, HasSubstr("taken"));
}

TEST_F(ScenarioRunnerTest, a_transcript_that_cannot_be_written_is_a_program_failure) {
    // The transcript goes to its file as the run goes: a file that cannot be made, or a disk that
    // refuses the lines, fails the run instead of leaving a short transcript behind unnoticed.
    const std::string s = steps({R"({"call": "later"})", R"({"advance": 250})"});
    {
        SCOPED_TRACE("the file's place is taken by a folder");
        std::filesystem::create_directories(out_ / "transcript.jsonl");
        const RunResult r = play(s);
        EXPECT_EQ(r.status, RunStatus::ProgramFailed);
        EXPECT_THAT(r.error, HasSubstr("transcript.jsonl"));
        std::filesystem::remove_all(out_);
    }
    if (std::filesystem::exists("/dev/full")) {
        SCOPED_TRACE("every write fails");
        std::filesystem::create_directories(out_);
        std::filesystem::create_symlink("/dev/full", out_ / "transcript.jsonl");
        const RunResult r = play(s);
        EXPECT_EQ(r.status, RunStatus::ProgramFailed);
        EXPECT_THAT(r.error, HasSubstr("transcript.jsonl"));
    }
}

TEST_F(ScenarioRunnerTest, a_screenshot_that_cannot_be_written_is_a_program_failure_naming_it) {
    // Screenshots are written while later steps run; one whose file cannot be made still fails
    // the run, and the others are complete when it ends.
    std::filesystem::create_directories(out_ / "02-taken.png");
    const RunResult r = play(steps({R"({"screenshot": "01-first"})", R"({"screenshot": "02-taken"})",
        R"({"advance": 10})", R"({"screenshot": "03-third"})"}));
    EXPECT_EQ(r.status, RunStatus::ProgramFailed);
    EXPECT_THAT(r.error, HasSubstr("cannot write"));
    EXPECT_THAT(r.error, HasSubstr("02-taken.png"));
    for (const char* name : {"01-first.png", "03-third.png"}) {
        EXPECT_NE(render::decodePngFile(out_ / name), nullptr) << name;
    }
}

TEST_F(ScenarioRunnerTest, a_calls_expectation_far_down_the_scenario_still_reads_every_line_since_the_last) {
    // Lines go to the file and memory lets go of what no later expectation reads; the lines that
    // a later calls expectation reads stay, however many steps lie between.
    std::vector<std::string> list{R"({"call": "logDir"})"};
    for (int i = 0; i < 50; ++i) list.push_back(R"({"advance": 10})");
    list.push_back(R"({"expect": {"calls": [{"host": "Test.dir", "args": ["<resourceDir>/x.png"]}]}})");
    list.push_back(R"({"call": "logDir"})");
    for (int i = 0; i < 50; ++i) list.push_back(R"({"advance": 10})");
    list.push_back(R"({"expect": {"calls": [{"host": "Test.dir"}, {"host": "Test.dir"}]}})");
    const RunResult r = play(steps(list));
    EXPECT_EQ(r.status, RunStatus::ExpectationFailed) << lines_;
    EXPECT_EQ(r.expectationsFailed, 1) << lines_;
    EXPECT_THAT(lines_, HasSubstr("[51] expect {\"calls\": [{\"host\": \"Test.dir\", \"args\": [\"<resourceDir>/x.png\"]}]}: ok"));
    EXPECT_EQ(linesOf(r).size(), 104u + 2u);  // every step marker and both calls
}

}  // namespace
}  // namespace sim::testing
