/*
 * Checks the texts that help in writing a scenario: the views on the screen after a given step,
 * and the catalogue of operations, requests and steps. ViewListing::atStep() plays a scenario file
 * up to a step and prints to one stream, with errors on another. The Catalog functions return
 * their text without a host or a scenario being passed in.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/ScenarioRunnerFixture.h"
#include "sim/runner/Catalog.h"
#include "sim/runner/ViewListing.h"

namespace sim::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class ViewListingTest : public ScenarioRunnerFixture {
protected:
    RunOptions fake() {
        RunOptions o;
        o.sim.renderFont = false;
        o.loadModule = [this](SimHost& host) { return std::make_unique<FakeScreens>(host, lastArgs_); };
        return o;
    }
};

TEST_F(ViewListingTest, views_lists_what_is_shown_after_the_step_with_ids_names_texts_bounds_and_rows) {
    // atStep() reads the scenario from disk, and a file stream would not create the folder for it.
    std::filesystem::create_directories(out_);
    std::ofstream(out_ / "s.json") << R"({"steps": [{"call": "showButtons"}, {"call": "showList"}, {"call": "showDialog"}]})";
    std::ostringstream out;
    std::ostringstream err;
    // Steps are counted from 0 and the step named is itself played: at 1 the buttons and the list
    // are there and the dialog is not.
    EXPECT_EQ(ViewListing::atStep(out_ / "s.json", 1, out, err, fake()), RunStatus::Ok) << err.str();
    const std::string text = out.str();
    EXPECT_THAT(text, HasSubstr("views shown after step 1:\n== content window\n"));
    // The id's name comes from the module's table of view ids; a view without one shows "-".
    EXPECT_THAT(text, HasSubstr("#1  activitiesPanelfirstId  Button  \"确定\"  [100, 100, 200, 80]\n"));
    // Bounds are the visible part: the list cuts the rows' buttons at its right edge.
    EXPECT_THAT(text, HasSubstr("#22  -  Button  \"买\"  [250, 130, 150, 80] in row 0 of ListView #20\n"));
    EXPECT_THAT(text, HasSubstr("#21  -  TextView  \"行 4\"  [0, 520, 200, 100] in row 4 of ListView #20\n"));
    EXPECT_THAT(text, Not(HasSubstr("隐藏")));   // gone
    EXPECT_THAT(text, Not(HasSubstr("关闭")));   // the dialog comes at step 2
    EXPECT_THAT(text, Not(HasSubstr("屏幕外")));  // off the screen

    // Empties the stream, as the second listing would otherwise be added behind the first.
    out.str("");
    EXPECT_EQ(ViewListing::atStep(out_ / "s.json", 2, out, err, fake()), RunStatus::Ok);
    // The topmost window comes first, the reverse of the order in a tree dump. The frame has no
    // id, so both its id and its name are "-".
    EXPECT_THAT(out.str(), HasSubstr("== dialog window\n-  -  FrameLayout  [368, 170, 400, 300]\n#10  activitiesPanelItemLayoutId  Button  \"关闭\"  [368, 170, 400, 300]\n== content window\n"));

    // Three steps allow 0 to 2. A step past the end is refused as an invalid scenario instead of
    // being cut down to the last one.
    EXPECT_EQ(ViewListing::atStep(out_ / "s.json", 3, out, err, fake()), RunStatus::ScenarioInvalid);
    EXPECT_THAT(err.str(), HasSubstr("--at 3: " + (out_ / "s.json").string() + " has 3 steps, 0 to 2"));
}

TEST_F(ViewListingTest, list_prints_the_operations_with_their_argument_kinds_the_requests_and_the_steps) {
    const std::string operations = Catalog::operations();
    EXPECT_THAT(operations, HasSubstr("  showDialogByFlag(flag: any, context: context [runner], resourceDir: text [runner])\n"));
    EXPECT_THAT(operations, HasSubstr("  onDestory()\n"));
    EXPECT_THAT(operations, HasSubstr("record ResponseModel"));
    EXPECT_THAT(operations, HasSubstr("records PrizeModel"));
    const std::string requests = Catalog::requests();
    for (const char* r : {"GPM_PAY", "AttendAct", "AmsGpmUionAct", "getActListFromNetwork"}) {
        // The two spaces before and the colon after pin the whole name, so a longer request that
        // merely contains it does not pass.
        EXPECT_THAT(requests, HasSubstr(std::string("  ") + r + ":"));
    }
    const std::string stepsText = Catalog::steps();
    // The kinds come from stepKinds() itself, so a new step that is left out of the printed list
    // fails here without a change to this test.
    for (const auto& kind : stepKinds()) EXPECT_THAT(stepsText, HasSubstr("  " + kind + " "));
}

}  // namespace
}  // namespace sim::testing
