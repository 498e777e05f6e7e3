#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/ScenarioRunnerFixture.h"

namespace sim::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

class LayoutCheckTest : public ScenarioRunnerFixture {};

// Each finding names its kind and the view (with its id and bounds); the look-alikes that are no
// fault (a button wholly on a tappable panel, a text that fits, rows of a list) are not told.
TEST_F(LayoutCheckTest, each_fault_is_told_once_with_the_view_and_nothing_else_is) {
    RunResult r = play(R"([{"call": "showLayoutFaults"}, {"call": "showButtons"}, {"check": "layout", "minTapSize": 30}])");
    ASSERT_EQ(r.status, RunStatus::Ok) << lines_;
    const auto& found = r.steps[2].warnings;
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"text cut: TextView #40", "shows 1 of its 3 lines"},
        {"text overflows: TextView #41", "px across, has 100"},
        {"text overflows: TextView #42", "px of height, has 20"},
        {"outside its parent: View #46", "sticks out of its parent, 50 px past the right of [600, 300, 100, 100]"},
        {"outside its parent: View #49", "is cut by its parent, 50 px past the right"},
        {"small tap target: Button #45", "is 40 x 40 px, under 60 x 60"},
        {"overlapped: Button #43", "is covered over [400, 40, 100, 50] by tappable Button #44"},
        {"off screen: Button #6", "[5000, 100, 200, 80] lies 4064 px past the right of the screen"},
    };
    for (const auto& [start, detail] : expected) {
        SCOPED_TRACE(start);
        const auto it = std::find_if(found.begin(), found.end(), [&](const std::string& f) { return f.rfind(start, 0) == 0; });
        ASSERT_NE(it, found.end()) << lines_;
        EXPECT_THAT(*it, HasSubstr(detail));
    }
    EXPECT_EQ(found.size(), expected.size()) << lines_;
    EXPECT_THAT(r.steps[2].line, HasSubstr("8 layout findings"));
    EXPECT_FALSE(r.steps[2].failed);
    EXPECT_THAT(lines_, HasSubstr("\n    overlapped: Button #43"));  // under the step's line
}

TEST_F(LayoutCheckTest, on_request_the_findings_fail_the_step_and_a_clean_screen_passes) {
    RunResult failing = play(R"([{"call": "showLayoutFaults"}, {"check": "layout", "fail": true}])");
    EXPECT_EQ(failing.status, RunStatus::ExpectationFailed);
    EXPECT_THAT(failing.steps[1].failure, HasSubstr("layout findings: text cut: TextView #40"));
    RunResult clean = play(R"([{"call": "showDialog"}, {"check": "layout", "fail": true}])");
    EXPECT_EQ(clean.status, RunStatus::Ok) << lines_;
    EXPECT_THAT(clean.steps[1].line, HasSubstr("layout: nothing found"));
}

// Rows the list cuts at its edges are scrolled, not faults. The rows' buy button (250 + 200 px in
// a row 400 wide) is one, in every row shown.
TEST_F(LayoutCheckTest, rows_a_list_scrolled_part_way_out_are_no_fault) {
    RunResult r = play(R"([{"call": "showList"}, {"swipe": {"target": {"id": 20}, "direction": "up"}},
        {"check": "layout", "minTapSize": 0}])");
    EXPECT_EQ(r.status, RunStatus::Ok) << lines_;
    ASSERT_FALSE(r.steps[2].warnings.empty()) << lines_;
    for (const auto& w : r.steps[2].warnings) {
        EXPECT_THAT(w, StartsWith("outside its parent: Button #22 \"买\""));
        EXPECT_THAT(w, HasSubstr("is cut by its parent, 50 px past the right"));
    }
}

TEST_F(LayoutCheckTest, the_run_option_checks_at_every_screenshot_with_its_tap_size_in_dp) {
    base_.checkLayout = RunOptions::LayoutChecks::Warn;
    base_.minTapSize = 50;  // 100 px at the default density of 2: the 80 px tall buttons are small
    base_.report = true;
    RunResult r = play(R"([{"call": "showDialog"}, {"screenshot": "a"}, {"call": "showButtons"}, {"screenshot": "b"}])");
    EXPECT_EQ(r.status, RunStatus::Ok) << lines_;
    EXPECT_TRUE(r.steps[1].warnings.empty()) << lines_;
    EXPECT_THAT(r.steps[3].warnings, ::testing::Contains(StartsWith("small tap target: Button #1 ")));
    // The report lists them under the step too.
    std::ostringstream html;
    html << std::ifstream(out_ / "report.html").rdbuf();
    EXPECT_THAT(html.str(), HasSubstr("<ul class=\"warnings\">\n<li>small tap target: Button #1 "));
    base_.report = false;
    base_.checkLayout = RunOptions::LayoutChecks::Fail;
    EXPECT_EQ(play(R"([{"call": "showButtons"}, {"screenshot": "b"}])").status, RunStatus::ExpectationFailed);
}

}  // namespace
}  // namespace sim::testing
