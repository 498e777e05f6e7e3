/*
 * Checks the wording that tells a scenario's writer why an expectation failed. CallsDiagnosis and
 * TargetHints are called directly, on hand-written transcript lines and pairs of texts; the last
 * tests play whole scenarios and read the hints from the steps' failure text. Matches are on parts
 * of the text, so the wording around them can change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ScenarioRunnerFixture.h"
#include "sim/runner/CallsDiagnosis.h"
#include "sim/runner/TargetHints.h"

namespace sim::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A purchase's transcript lines: the request, the answer, then a report.
std::vector<Json> purchaseLines() {
    return {Json::parse(R"({"t": 0, "step": 3, "begin": "tap"})"),
        Json::parse(R"({"t": 0, "step": 3, "host": "DataAllRequest.GPM_PAY", "args": ["1001", "月卡", "77", "1", "1"]})"),
        Json::parse(R"({"t": 200, "step": 4, "deliver": "GPM_PAY"})"),
        Json::parse(R"({"t": 200, "step": 4, "host": "ReportUtil.report", "args": ["ERR_UI_CLICK", "SUCCESS"]})")};
}

// The slips a QA person makes read differently: a wrong argument, a missing one, a misspelt key,
// a wrong order, a misspelt host name.
TEST(CallsDiagnosisTest, each_kind_of_mismatch_says_what_it_is) {
    struct Case {
        const char* entry;
        std::size_t searchFrom;
        std::vector<std::string> said;
    };
    const std::vector<Case> cases = {
        {R"({"host": "DataAllRequest.GPM_PAY", "args": ["1001", "周卡", "77", "1", "1"]})", 0,
            {"nearest: line 12 (step 3)", "args[1] is \"月卡\", not \"周卡\""}},
        {R"({"host": "DataAllRequest.GPM_PAY", "args": ["1001", "月卡", "77"]})", 0, {"args has 5 values, not 3"}},
        {R"({"hots": "DataAllRequest.GPM_PAY"})", 0, {"no line has the key \"hots\" (did you mean \"host\"?)"}},
        {R"({"host": "DataAllRequest.GPM_PAY"})", 3,
            {"it is line 12 (step 3), before line 13 (step 4), which the entry before it matched: the order differs"}},
        {R"({"host": "DataAllRequest.GPM_PAI", "args": ["1001", "月卡", "77", "1", "1"]})", 0,
            {"line 12 (step 3)", "host is \"DataAllRequest.GPM_PAY\", not \"DataAllRequest.GPM_PAI\""}},
        {R"({"console": "nothing like it"})", 0, {"no line is near it"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const std::string text = CallsDiagnosis::explain(Json::parse(c.entry), purchaseLines(), c.searchFrom, 10);
        for (const auto& part : c.said) EXPECT_THAT(text, HasSubstr(part));
    }
}

TEST(CallsDiagnosisTest, the_nearest_line_comes_first) {
    const std::string text = CallsDiagnosis::explain(
        Json::parse(R"({"host": "ReportUtil.report", "args": ["ERR_UI_CLICK", "FAIL"]})"), purchaseLines(), 0, 0);
    EXPECT_THAT(text, HasSubstr("; nearest: line 4 (step 4)"));
    EXPECT_THAT(text, HasSubstr("args[1] is \"SUCCESS\", not \"FAIL\""));
}

TEST(TargetHintsTest, texts_are_as_far_apart_as_the_letters_to_change) {
    EXPECT_EQ(TargetHints::textDistance("确定", "确定"), 0u);
    EXPECT_EQ(TargetHints::textDistance("确定", "确认"), 1u);  // letters, not bytes
    // An added letter costs one, the same as a replaced one.
    EXPECT_EQ(TargetHints::textDistance("领取", "待领取"), 1u);
    EXPECT_EQ(TargetHints::textDistance("", "abc"), 3u);
    EXPECT_EQ(TargetHints::textDistance(std::string(5000, 'a'), std::string(5000, 'b')), 200u);  // only the first 200 count
}

class FailureHintsRunTest : public ScenarioRunnerFixture {};

TEST_F(FailureHintsRunTest, a_failed_calls_expectation_shows_the_nearest_transcript_line_and_how_it_differs) {
    RunResult r = play(R"([{"call": "pay"},
        {"expect": {"calls": [{"host": "DataAllRequest.GPM_PAY", "args": ["1001", "月卡", "7", "1", "1"]}]}}])");
    EXPECT_EQ(r.status, RunStatus::ExpectationFailed);
    EXPECT_THAT(r.steps[1].failure, HasSubstr("no line {\"host\": \"DataAllRequest.GPM_PAY\""));
    EXPECT_THAT(r.steps[1].failure, HasSubstr("; nearest: line 2 (step 0) {\"t\": 0, \"step\": 0, \"host\": \"DataAllRequest.GPM_PAY\""));
    EXPECT_THAT(r.steps[1].failure, HasSubstr("args[2] is \"77\", not \"7\""));
}

TEST_F(FailureHintsRunTest, a_failed_shown_or_not_shown_says_what_is_shown_near_it) {
    // Steps 2, 3 and 5 are checked too, so the run has to go on after step 1 fails.
    RunResult r = play(R"([{"call": "showButtons"}, {"expect": {"shown": {"id": 3}}}, {"expect": {"shown": {"text": "确认"}}},
        {"expect": {"notShown": {"text": "标题"}}}, {"call": "showList"}, {"expect": {"shown": {"id": 21, "row": 7}}}])");
    EXPECT_EQ(r.status, RunStatus::ExpectationFailed);
    EXPECT_THAT(r.steps[1].failure, HasSubstr("not shown; Button #3 activitiesPanelbackId \"隐藏\" [0, 0, 0, 0]: it is gone"));
    // 确认 is one letter from 确定, so that button is offered, while 标题 shares no letter with it.
    EXPECT_THAT(r.steps[2].failure, HasSubstr("no view matches; nearest shown: Button #1 activitiesPanelfirstId \"确定\""));
    EXPECT_THAT(r.steps[2].failure, Not(HasSubstr("标题")));  // nothing alike, not listed
    EXPECT_THAT(r.steps[3].failure, HasSubstr("shown: TextView #2 activitiesPaneltitleId \"标题\" [400, 100, 200, 80]"));
    // Id 21 is shown, but in rows 0 to 4 only, so the hint for row 7 gives the rows instead of
    // similar views.
    EXPECT_THAT(r.steps[5].failure, HasSubstr("it is shown in row 0, 1, 2, 3, 4 instead"));
}

}  // namespace
}  // namespace sim::testing
