/*
 * Checks the JSON that a dump step writes: the tree of views in its windows, and the form of the
 * numbers and drawables in it. dumpAfter() plays steps and parses the written file, and findNode()
 * then picks views out of the tree by id. The format tests at the end need no run and call
 * ViewTreeDump directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "app/ScenarioRunnerFixture.h"
#include "sim/runner/ViewTreeDump.h"

namespace sim::testing {
namespace {

class ViewTreeDumpTest : public ScenarioRunnerFixture {
protected:
    // The steps must hold a dump named "tree", as that name makes the file read here. The status
    // is checked with EXPECT because gtest's ASSERT cannot be used in a function that returns a
    // value.
    Json dumpAfter(const std::string& steps) {
        RunResult r = play(steps);
        EXPECT_EQ(r.status, RunStatus::Ok) << r.error;
        std::ifstream in(out_ / "tree.json");
        return Json::parse(in);
    }

    // Looks at a node before its children and returns the first match, or null. The pointer leads
    // into the tree passed in, so the dump has to stay alive while it is used. A node without an
    // id counts as NO_ID and is passed over in a search for a real one.
    static const Json* findNode(const Json& node, int id) {
        if (node.value("id", tk::NO_ID) == id) return &node;
        auto children = node.find("children");
        if (children == node.end()) return nullptr;
        for (const auto& child : *children) {
            if (const Json* found = findNode(child, id)) return found;
        }
        return nullptr;
    }
};

TEST_F(ViewTreeDumpTest, a_node_carries_what_applies_to_its_view) {
    const Json dump = dumpAfter(R"([{"call": "showButtons"}, {"advance": 40}, {"dump": "tree"}])");
    EXPECT_EQ(dump["t"], 40);
    const Json& root = dump["windows"][0]["root"];
    EXPECT_FALSE(root.contains("id"));  // a view without an id leaves it out
    EXPECT_FALSE(root.contains("clickable"));
    // All six are listed, among them the one that is gone and the one off the screen, which the
    // checks below rely on finding.
    EXPECT_EQ(root["children"].size(), 6u);

    const Json* button = findNode(root, 1);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ((*button)["type"], "Button");
    EXPECT_EQ((*button)["visibility"], "visible");
    EXPECT_EQ((*button)["shown"], true);
    EXPECT_EQ((*button)["bounds"], Json::parse("[100, 100, 200, 80]"));
    EXPECT_EQ((*button)["text"], "确定");
    EXPECT_THAT((*button)["textColor"].get<std::string>(), ::testing::MatchesRegex("#[0-9A-F]{8}"));
    EXPECT_EQ((*button)["textSize"], 28);  // 14 sp at a scaled density of 2
    EXPECT_EQ((*button)["clickable"], true);

    const Json* title = findNode(root, 2);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ((*title)["type"], "TextView");
    // Colours are written with alpha first, so this is opaque black.
    EXPECT_EQ((*title)["textColor"], "#FF000000");
    EXPECT_FALSE(title->contains("clickable"));
    EXPECT_FALSE(title->contains("children"));

    const Json* gone = findNode(root, 3);
    EXPECT_EQ((*gone)["visibility"], "gone");
    EXPECT_EQ((*gone)["shown"], false);
    const Json* offScreen = findNode(root, 6);
    EXPECT_EQ((*offScreen)["visibility"], "visible");
    EXPECT_EQ((*offScreen)["shown"], false);  // visible, but nothing of it is on the screen
    // The bounds are the whole view, not cut to the screen, so a view that is out of sight can
    // still be located.
    EXPECT_EQ((*offScreen)["bounds"], Json::parse("[5000, 100, 200, 80]"));
}

TEST_F(ViewTreeDumpTest, windows_are_listed_bottom_to_top_in_screen_pixels) {
    const Json dump = dumpAfter(R"([{"call": "showButtons"}, {"call": "showDialog"}, {"dump": "tree"}])");
    ASSERT_EQ(dump["windows"].size(), 2u);
    // The list runs from bottom to top, so the dialog, opened last, is at index 1.
    EXPECT_EQ(dump["windows"][1]["kind"], "dialog");
    const Json* close = findNode(dump["windows"][1]["root"], 10);
    ASSERT_NE(close, nullptr);
    // A child's bounds include the place of its window on the screen, so they can be compared
    // across windows.
    EXPECT_EQ((*close)["bounds"], Json::parse("[368, 170, 400, 300]"));
}

TEST(ViewTreeDumpFormatTest, numbers_are_rounded_to_two_decimals) {
    struct Case {
        float value;
        const char* json;
    };
    // A whole number is written without a decimal point, and a small negative one as 0, not -0.
    // 1577.8f is stored as slightly more than 1577.8, and rounding keeps that tail out of the
    // dump.
    const Case cases[] = {{12.0f, "12"}, {12.345f, "12.35"}, {1577.8f, "1577.8"}, {-0.001f, "0"}, {0.004f, "0"},
        {2.676f, "2.68"}, {33.333332f, "33.33"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ViewTreeDump::rounded(c.value).dump(), c.json);
    }
}

TEST(ViewTreeDumpFormatTest, drawables_name_their_kind_and_source) {
    // The source is all eight hex digits of the colour, so the alpha of 80 is not lost.
    EXPECT_EQ(ViewTreeDump::drawable(tk::ColorDrawable(0x80FF8800)), Json::parse(R"({"kind": "color", "source": "#80FF8800"})"));
    auto bitmap = std::make_shared<tk::Bitmap>();
    bitmap->source = "file:tivoran_bg.png";
    EXPECT_EQ(ViewTreeDump::drawable(tk::BitmapDrawable(bitmap)), Json::parse(R"({"kind": "bitmap", "source": "file:tivoran_bg.png"})"));
    // Both drawables share one bitmap, so the kind has to come from the type of the drawable and
    // not from the picture.
    EXPECT_EQ(ViewTreeDump::drawable(tk::NinePatchDrawable(bitmap, {2, 2, 2, 2}, {2, 2, 2, 2}))["kind"], "ninepatch");
}

}  // namespace
}  // namespace sim::testing
