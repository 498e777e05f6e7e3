/*
 * Drives the viewer's API in-process to check which steps it records from taps, checks,
 * screenshots, dumps and clock moves. Most tests start from the same short store scenario, post
 * one or more actions, then compare the recorded step, its transcript line or the session's state
 * with what is expected. The three loaded steps take indexes 0 to 2, so the first recorded step
 * has index 3, and several expectations depend on that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "viewer/ViewerTestSupport.h"

namespace viewer::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using sim::Json;

// The store scenario copied into the folder with its fixture, opened there with its first three
// steps played: the store on its first card.
class ViewerChecksTest : public ViewerFixture {
protected:
    void openStore() {
        // Keeps the source tree's layout, a scenario beside its fixtures folder, so a relative
        // fixture path still resolves and both files lie inside the viewer's folder.
        fs::create_directories(folder_ / "fixtures");
        fs::copy_file(sourceDir() / "scenarios" / "fixtures" / "card-store.json", folder_ / "fixtures" / "card-store.json");
        Json store = Json::parse(std::ifstream(sourceDir() / "scenarios" / "card-store.json"));
        store["steps"] = Json::array({store["steps"][0], store["steps"][1], store["steps"][2]});
        std::ofstream(folder_ / "store.json") << store.dump();
        post("/api/open", {{"path", "store.json"}});
        post("/api/playTo", {{"count", 3}});
    }
    // Bounds are read as left, top, width and height, so [100, 20, 60, 40] gives x 130 and y 40.
    // The result is a request body that callers may extend, as the expect test does with a kind.
    Json centreOf(const Json& view) {
        const auto& b = view["bounds"];
        return Json{{"x", b[0].get<double>() + b[2].get<double>() / 2}, {"y", b[1].get<double>() + b[3].get<double>() / 2}};
    }
};

TEST_F(ViewerChecksTest, a_tap_on_a_store_tab_is_recorded_as_that_row_not_the_list) {
    openStore();
    // The second tab: row 1 of the tab list, whose rows all carry the id 1018.
    Json tab;
    for (const auto& v : get("/api/views")) {
        // Only the position tells the tabs apart, as they share an id. The null check keeps the
        // first match to the right of x 400; later ones are ignored.
        if (v.value("id", 0) == 1018 && tab.is_null() && v["bounds"][0].get<double>() > 400) tab = v;
    }
    ASSERT_FALSE(tab.is_null());
    const Json answer = post("/api/tap", centreOf(tab));
    const Json target = answer["step"]["step"]["tap"];
    // The default of -1 makes a target without a row fail the comparison with a readable value.
    EXPECT_EQ(target.value("row", -1), 1) << target.dump();
    EXPECT_FALSE(target.contains("x")) << target.dump();
    EXPECT_NE(target.value("id", 0), 1009) << "the list itself: " << target.dump();
    EXPECT_THAT(answer["step"]["line"].get<std::string>(), HasSubstr("row 1"));
}

TEST_F(ViewerChecksTest, a_check_made_from_a_hovered_view_holds_when_played_again) {
    openStore();
    const Json title = viewWhere("id", 901);
    ASSERT_FALSE(title.is_null());
    Json at = centreOf(title);
    at["kind"] = "text";
    const Json text = post("/api/expect", at);
    EXPECT_EQ(text["step"]["step"]["expect"]["text"], Json::parse(R"({"id": 901})"));
    // The expected text is what the view showed before the check was made, so the check must have
    // captured the live text.
    EXPECT_EQ(text["step"]["step"]["expect"]["equals"], title["text"]);
    EXPECT_THAT(text["step"]["line"].get<std::string>(), HasSubstr(": ok"));
    at["kind"] = "shown";
    EXPECT_THAT(post("/api/expect", at)["step"]["line"].get<std::string>(), HasSubstr("expect {\"shown\": {\"id\": 901}}: ok"));
    at["kind"] = "other";
    EXPECT_EQ(request("POST", "/api/expect", at.dump()).status, 400);
}

TEST_F(ViewerChecksTest, a_screenshot_and_a_dump_with_a_golden_write_it_once_then_compare) {
    openStore();
    const Json shot = post("/api/screenshot", {{"golden", true}});
    // The number in the name is the step's index: 3 here, after the three loaded steps, and 4 for
    // the dump that follows.
    EXPECT_EQ(shot["step"]["step"]["golden"], "golden/card-store/screen-3.png");
    EXPECT_TRUE(fs::exists(folder_ / "golden" / "card-store" / "screen-3.png"));
    const Json tree = post("/api/dump", {{"golden", true}});
    EXPECT_EQ(tree["step"]["step"]["golden"], "golden/card-store/dump-4.json");
    EXPECT_TRUE(fs::exists(folder_ / "golden" / "card-store" / "dump-4.json"));
    // Played again, both compare with what they wrote.
    post("/api/playTo", {{"count", 0}});
    // Going back to 0 restarted the session, so this replays three loaded and two recorded steps.
    // The golden files now exist, which turns writing into comparing.
    post("/api/playTo", {{"count", 5}});
    const Json state = get("/api/state");
    EXPECT_THAT(state["steps"][3]["line"].get<std::string>(), HasSubstr("matches golden/card-store/screen-3.png"));
    EXPECT_THAT(state["steps"][4]["line"].get<std::string>(), HasSubstr("matches golden/card-store/dump-4.json"));
}

TEST_F(ViewerChecksTest, a_golden_that_would_lie_outside_the_folder_is_refused) {
    // The panel's scenario lies in the source tree, outside the viewer's folder.
    const ApiResponse r = request("POST", "/api/screenshot", R"({"golden": true})");
    EXPECT_EQ(r.status, 409) << r.body;
    EXPECT_THAT(r.body, HasSubstr("outside the viewer's folder"));
}

TEST_F(ViewerChecksTest, clock_steps_one_after_another_become_one) {
    openStore();
    post("/api/advance", {{"ms", 100}});
    const Json merged = post("/api/advance", {{"ms", 1000}});
    // The second advance extends the step at index 3 instead of adding one at 4: 100 + 1000 gives
    // 1100, and the list stays at 3 + 1 steps.
    EXPECT_EQ(merged["step"]["index"], 3);
    EXPECT_EQ(merged["step"]["step"], Json::parse(R"({"advance": 1100})"));
    EXPECT_EQ(merged["state"]["steps"].size(), 4u);
    EXPECT_EQ(merged["state"]["t"], 500 + 1100);
    // A loaded advance is left as it was, and a step between keeps two apart.
    post("/api/screenshot");
    post("/api/advance", {{"ms", 100}});
    // Four steps after the merge, plus the screenshot and a new advance, make six.
    EXPECT_EQ(get("/api/state")["steps"].size(), 6u);
    // This loaded advance stood directly before the first recorded one; merged with it, it would
    // read 1600.
    EXPECT_EQ(get("/api/state")["steps"][2]["step"], Json::parse(R"({"advance": 500})"));
}

}  // namespace
}  // namespace viewer::testing
