/*
 * Checks how two view trees, held as JSON, are compared and how the differences are worded. The
 * first group calls ViewTreeGolden directly: a case alters one copy of a small built-in tree and
 * compares it with an untouched copy. The second group plays scenario steps through the runner,
 * where a dump step writes the tree and holds it against a golden file. That golden must be
 * recorded before it can be compared, so the run test records first, then compares, then edits the
 * file and compares again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "app/ScenarioRunnerFixture.h"
#include "sim/runner/ViewTreeGolden.h"

namespace sim::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A store-like screen in design pixels: a tab list (#1009) of three rows (#1018), each with a
// title, a close button (#900) and a caption.
Json storeTree() {
    // Bounds are left, top, width and height in absolute pixels, not relative to the parent: row 0
    // starts at 100 and is 158 wide, so row 1 starts at 258 and row 2 at 416. A title sits 10 px
    // in from its row on both axes. The tree is parsed anew per call, so a change to one result
    // does not reach the next.
    return Json::parse(R"({"screen": {"width": 1136, "height": 640}, "windows": [{"kind": "content", "root":
      {"type": "FrameLayout", "bounds": [0, 0, 1136, 640], "visibility": "visible", "children": [
        {"type": "ListView", "id": 1009, "name": "tabs", "bounds": [100, 100, 600, 72], "visibility": "visible", "children": [
          {"type": "RelativeLayout", "id": 1018, "row": 0, "bounds": [100, 100, 158, 72], "visibility": "visible", "children": [
            {"type": "TextView", "id": 1019, "bounds": [110, 110, 138, 50], "visibility": "visible", "text": "月卡"}]},
          {"type": "RelativeLayout", "id": 1018, "row": 1, "bounds": [258, 100, 158, 72], "visibility": "visible", "children": [
            {"type": "TextView", "id": 1019, "bounds": [268, 110, 138, 50], "visibility": "visible", "text": "周卡"}]},
          {"type": "RelativeLayout", "id": 1018, "row": 2, "bounds": [416, 100, 158, 72], "visibility": "visible", "children": [
            {"type": "TextView", "id": 1019, "bounds": [426, 110, 138, 50], "visibility": "visible", "text": "季卡"}]}]},
        {"type": "Button", "id": 900, "bounds": [1000, 0, 76, 76], "visibility": "visible", "text": "", "background": "file:close.png"},
        {"type": "TextView", "bounds": [100, 600, 800, 30], "visibility": "visible", "text": "截止时间"}]}}]})");
}

// Returns a reference into the given tree, so writing through it changes that tree. The path
// relies on the list being the root's first child.
Json& row(Json& tree, int r) { return tree["windows"][0]["root"]["children"][0]["children"][r]; }

// The whole vector is compared, so a surplus line, a missing line or another order fails the case
// as much as a wrong word does.
TEST(ViewTreeGoldenCompareTest, each_difference_reads_as_the_view_and_what_became_of_it) {
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"a row moved: one line for it, not one per view inside it",
            [](Json& t) {
                // Row and title both shift by 12 (416 to 428, 426 to 438), so the title keeps its
                // offset of 10 in the row and earns no line of its own.
                row(t, 2)["bounds"][0] = 428;
                row(t, 2)["children"][0]["bounds"][0] = 438;
            },
            {"view #1018 in row 2 of #1009 moved 12 px right with the 1 view inside it"}},
        {"a view moved inside a row that stayed",
            [](Json& t) { row(t, 1)["children"][0]["bounds"][1] = 104; },
            {"view #1019 in row 1 of #1009 moved 6 px up"}},
        {"a view moved against a parent that moved too",
            [](Json& t) {
                // The row goes down from 100 to 110 while the title stays at 110. Its offset in
                // the row falls from 10 to 0, which is why it reads as 10 px up although it has
                // not moved on the screen.
                row(t, 0)["bounds"][1] = 110;
                row(t, 0)["children"][0]["bounds"][1] = 110;
            },
            {"view #1018 in row 0 of #1009 moved 10 px down with the 1 view inside it",
                "view #1019 in row 0 of #1009 moved 10 px up within its parent"}},
        {"within the tolerance nothing moved",
            [](Json& t) { t["windows"][0]["root"]["children"][1]["bounds"][0] = 1000.9; }, {}},
        {"size, text and picture changes on one line",
            [](Json& t) {
                // Child 1 of the root is the close button. Only its width changes (76 to 60), yet
                // the line gives both sides.
                Json& close = t["windows"][0]["root"]["children"][1];
                close["bounds"][2] = 60;
                close["text"] = "关闭";
                close["background"] = "drawable:close";
            },
            {"view #900 is 60 x 76, was 76 x 76, reads \"关闭\", was \"\" and has the background drawable:close, was file:close.png"}},
        {"a view without an id is named by its type and the view with an id around it",
            [](Json& t) { t["windows"][0]["root"]["children"][2]["visibility"] = "gone"; },
            {"a TextView is gone, was visible"}},
        {"a vanished row speaks for what was inside it",
            [](Json& t) { t["windows"][0]["root"]["children"][0]["children"].erase(2); },
            {"view #1018 in row 2 of #1009 vanished with the 1 view inside it (was at 416, 100, 158 x 72)"}},
        {"an appeared dialog is one line",
            [](Json& t) {
                // A second window is added, so its root has no counterpart in the golden; button
                // #6 is counted in the root's line, not listed.
                t["windows"].push_back(Json::parse(R"({"kind": "dialog", "root": {"type": "RelativeLayout", "id": 5,
                    "bounds": [200, 100, 700, 400], "visibility": "visible",
                    "children": [{"type": "Button", "id": 6, "bounds": [300, 400, 100, 50], "visibility": "visible"}]}})"));
            },
            {"view #5 appeared with the 1 view inside it at 200, 100, 700 x 400"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Json now = storeTree();
        c.change(now);
        // The golden comes first and the present tree second; swapped, an appeared view would read
        // as vanished. The 1 is the tolerance in pixels, so the shift from 1000 to 1000.9 gives no
        // line.
        EXPECT_EQ(ViewTreeGolden::compare(storeTree(), now, 1), c.expected);
    }
}

// Three titles change under a limit of 2: two lines are kept and a closing line counts the
// remaining 3 - 2 = 1.
TEST(ViewTreeGoldenCompareTest, a_long_list_of_differences_is_cut_with_a_count) {
    Json now = storeTree();
    for (int r = 0; r < 3; ++r) row(now, r)["children"][0]["text"] = "x";
    const auto lines = ViewTreeGolden::compare(storeTree(), now, 1, 2);
    // Stops the test here on a wrong size, since lines[2] is read next.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "and 1 more difference");
}

// The inputs go wrong at growing depth: the top level, the windows, a bounds array of two numbers,
// then a bounds entry and a child of the wrong type.
TEST(ViewTreeGoldenCompareTest, a_golden_that_is_no_tree_is_refused_naming_where) {
    for (const char* bad : {R"([])", R"({"windows": 3})", R"({"windows": [{"kind": "content", "root": {"bounds": [0, 0]}}]})",
             R"({"windows": [{"kind": "content", "root": {"bounds": [0, 0, 1, "a"], "children": [7]}}]})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ViewTreeGolden::compare(Json::parse(bad), storeTree(), 1), std::invalid_argument);
    }
}

// For 2272 x 1080 the rates are 2272 / 1136 = 2 and 1080 / 640 = 1.6875, and the smaller wins. For
// 1136 x 852 they are 1 and 1.33, so the result is 1.
TEST(ViewTreeGoldenCompareTest, design_pixels_are_the_device_divided_by_the_smaller_rate) {
    EXPECT_DOUBLE_EQ(ViewTreeGolden::designScale(1136, 640), 1.0);
    EXPECT_DOUBLE_EQ(ViewTreeGolden::designScale(2272, 1080), 1080.0 / 640);  // a wide screen: the height sets it
    EXPECT_DOUBLE_EQ(ViewTreeGolden::designScale(1136, 852), 1.0);            // 4:3: the width sets it
}

class ViewTreeGoldenRunTest : public ScenarioRunnerFixture {};

TEST_F(ViewTreeGoldenRunTest, record_then_compare_names_the_view_that_moved_and_writes_the_tree_as_it_is) {
    const std::string steps = R"([{"call": "showButtons"}, {"dump": "tree.json", "golden": "golden/tree.json"}])";
    base_.record = true;
    ASSERT_EQ(play(steps).status, RunStatus::Ok) << lines_;
    EXPECT_THAT(lines_, HasSubstr("golden recorded"));
    base_.record = false;
    RunResult same = play(steps);
    EXPECT_EQ(same.status, RunStatus::Ok) << lines_;
    EXPECT_THAT(lines_, HasSubstr("dump " + (out_ / "tree.json").string() + "; matches golden/tree.json"));

    // The golden lies in the scenario's folder, which is the output folder here: move button 1 in it.
    const auto goldenFile = out_ / "golden" / "tree.json";
    Json golden = Json::parse(std::ifstream(goldenFile));
    for (auto& child : golden["windows"][0]["root"]["children"]) {
        // The golden is shifted 20 px left while the screen stays as it was, so the comparison
        // reports the view as moved 20 px right.
        if (child.value("id", 0) == 1) child["bounds"][0] = child["bounds"][0].get<double>() - 20;
    }
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // next play reads it.
    std::ofstream(goldenFile) << golden.dump();
    RunResult moved = play(steps);
    EXPECT_EQ(moved.status, RunStatus::ExpectationFailed);
    // Step 0 is the call and step 1 the dump, which is the one that carries the failure.
    ASSERT_EQ(moved.steps.size(), 2u);
    EXPECT_THAT(moved.steps[1].failure, HasSubstr("view #1 activitiesPanelfirstId moved 20 px right"));
    EXPECT_THAT(moved.steps[1].failure, HasSubstr("see tree-tree.json"));
    EXPECT_TRUE(std::filesystem::exists(out_ / "tree-tree.json"));
}

TEST_F(ViewTreeGoldenRunTest, a_missing_or_broken_golden_fails_the_step_saying_how_to_write_one) {
    RunResult missing = play(R"([{"dump": "tree", "golden": "golden/none.json"}])");
    EXPECT_EQ(missing.status, RunStatus::ExpectationFailed);
    EXPECT_THAT(missing.steps[0].failure, HasSubstr("write it with --record"));
    // The folder must exist before the stream below can create a file in it; if it already does,
    // this changes nothing.
    std::filesystem::create_directories(out_);
    // The root has a type but no bounds, and the failure must give the path to that very member.
    std::ofstream(out_ / "bad.json") << R"({"windows": [{"kind": "content", "root": {"type": "X"}}]})";
    RunResult broken = play(R"([{"dump": "tree", "golden": "bad.json"}])");
    EXPECT_EQ(broken.status, RunStatus::ExpectationFailed);
    EXPECT_THAT(broken.steps[0].failure, HasSubstr("golden.windows[0].root.bounds"));
}

}  // namespace
}  // namespace sim::testing
