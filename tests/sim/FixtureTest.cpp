/*
 * Feeds JSON to the fixture parser and checks both what it yields and how it refuses. Good input
 * is read back field by field, including the difference between a key that is absent, one that is
 * null and one that has a value. Bad input must throw a `FixtureError` whose text starts with the
 * file's name, followed by the key path where there is one and then the problem. Apart from the
 * test of a missing file, the JSON is given inline.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "sim/Fixture.h"

namespace sim {
namespace {

TEST(Fixture, a_full_fixture_loads_every_part) {
    Fixture f = parseFixtureText(R"({
        "device": {"width": 1080, "height": 1920, "scaledDensity": 3.0},
        "switches": {"main_act_switch": "1", "lucky_act_switch": null},
        "resources": {"missingFiles": ["tivoran_point"], "ninePatchDrawables": ["tivoran_bg"]},
        "host": {"sdk_act_id": ["20112", null], "initMode": {"buyType": "1"},
                 "dataMap": {"22034": [{"act_id": "1", "act_style": "25"}], "20111": null},
                 "onlineMsgInfo": {"act_info": []}},
        "images": {"https://img.test/a.png": {"width": 200, "height": 100, "color": "#ff8800"}},
        "imageDelayMs": 50,
        "answers": [{"request": "GPM_PAY", "after": 200, "funcType": "gpmPropPay",
                     "record": {"iTvrLibRet": "0", "ret": "0"}, "result": "{\"ret\":0}"},
                    {"request": "getActListFromNetwork", "repeat": true, "host": {"dataMap": {}}}]
    })", "store.json");
    // Asserted rather than expected, because the next line dereferences it; the same holds for the
    // later asserts before nested or indexed access.
    ASSERT_TRUE(f.device);
    EXPECT_EQ(f.device->width, 1080);
    EXPECT_EQ(f.switches.at("main_act_switch"), std::optional<std::string>("1"));
    // A null switch stays in the map with no value, so `at` finds it, while a switch that was not
    // given has no entry at all, as the count of 0 below shows.
    EXPECT_FALSE(f.switches.at("lucky_act_switch").has_value());
    EXPECT_EQ(f.switches.count("fukubukuro_switch"), 0u);
    EXPECT_EQ(f.resources.missingFiles, std::vector<std::string>{"tivoran_point"});
    // Its sibling `missingFiles` was given, yet this list stays unset: each list in `resources` is
    // optional by itself.
    EXPECT_FALSE(f.resources.corruptFiles);
    // Two levels are tested: the outer one says that the key was given, the inner one that it was
    // not null. Only then can the list be reached with two dereferences, and its own elements may
    // be null too, as the second one is.
    ASSERT_TRUE(f.host.sdk_act_id && *f.host.sdk_act_id);
    EXPECT_FALSE((**f.host.sdk_act_id)[1].has_value());
    EXPECT_FALSE(f.host.sdk_ads_id);  // not given
    ASSERT_TRUE(f.host.dataMap && *f.host.dataMap);
    EXPECT_FALSE((**f.host.dataMap).at("20111").has_value());
    EXPECT_EQ((**f.host.dataMap).at("22034")->at(0)->act_style, std::optional<std::string>("25"));
    // Six hex digits carry no alpha, so the parser puts an opaque 0xFF in front: "#ff8800" becomes
    // 0xFFFF8800.
    EXPECT_EQ(f.images.at("https://img.test/a.png").color, 0xFFFF8800u);
    EXPECT_EQ(f.imageDelayMs, 50);
    ASSERT_EQ(f.answers.size(), 2u);
    EXPECT_EQ(f.answers[0].after, 200);
    // The result stays text even though it looks like JSON; only the string escapes of the outer
    // document are undone.
    EXPECT_EQ(f.answers[0].result, std::optional<std::string>("{\"ret\":0}"));
    EXPECT_TRUE(f.answers[1].repeat);
    // The second answer gives no `after`, which then counts as 0.
    EXPECT_EQ(f.answers[1].after, 0);
}

TEST(Fixture, an_empty_object_is_a_fixture_with_everything_at_its_default) {
    Fixture f = parseFixtureText("{}", "empty.json");
    EXPECT_FALSE(f.device);
    EXPECT_TRUE(f.switches.empty());
    // `host` can be read without a check even when the text has none; it is its members that are
    // unset.
    EXPECT_FALSE(f.host.dataMap);
    EXPECT_TRUE(f.answers.empty());
}

// Messages are compared whole, so a change to the wording, to the order of the allowed names or to
// a numeric range must be repeated in this table.
TEST(Fixture, a_bad_file_is_refused_with_the_file_and_the_key_path) {
    struct Case {
        const char* text;
        const char* message;
    };
    // A path joins keys with dots and puts list positions in brackets, counted from 0, as in
    // `answers[0].record.ret`. A missing key is reported at the path it would have had, and a
    // fault in the root itself has no path, only the file's name. Suggestions reach beyond
    // one-letter slips: "PAY" still leads to "GPM_PAY", while "sound" is near nothing and gets the
    // allowed list alone.
    const Case cases[] = {
        {R"({"host": {"dataMap": {"22034": [{"act_style": 25}]}}})",
            "store.json: host.dataMap.22034[0].act_style: expected a string"},
        // An unknown name lists what is allowed there and suggests the nearest.
        {R"({"hosts": {}})",
            "store.json: hosts: unknown key \"hosts\"; did you mean \"host\"? Allowed: $schema, device, switches, resources, "
            "host, images, imageDelayMs, answers"},
        {R"({"switches": {"main_switch": "1"}})",
            "store.json: switches.main_switch: unknown key \"main_switch\"; did you mean \"main_act_switch\"? Allowed: "
            "main_act_switch, lucky_act_switch, fukubukuro_switch"},
        {R"({"switches": {"sound": "1"}})",
            "store.json: switches.sound: unknown key \"sound\". Allowed: main_act_switch, lucky_act_switch, "
            "fukubukuro_switch"},
        {R"({"switches": {"main_act_switch": 1}})", "store.json: switches.main_act_switch: expected a string"},
        {R"({"device": {"width": "wide"}})", "store.json: device.width: expected a number"},
        {R"({"device": {"height": 0}})", "store.json: device.height: expected a number from 1 to 4096, not 0"},
        {R"({"resources": {"missingFiles": "tivoran_point"}})", "store.json: resources.missingFiles: expected a list"},
        {R"({"resources": {"corruptFiles": [3]}})", "store.json: resources.corruptFiles[0]: expected a string"},
        {R"({"images": {"a": {"width": 2, "height": 2, "color": "orange-ish"}}})",
            "store.json: images.a.color: expected a colour such as \"#ff8800\""},
        {R"({"images": {"a": {"width": 2, "color": "#fff000"}}})", "store.json: images.a.height: missing"},
        {R"({"imageDelayMs": -5})", "store.json: imageDelayMs: expected a number of milliseconds from 0 to 3600000, not -5"},
        {R"({"answers": {}})", "store.json: answers: expected a list"},
        {R"({"answers": [{"after": 5}]})", "store.json: answers[0].request: missing"},
        {R"({"answers": [{"request": "GPM_PAYY"}]})",
            "store.json: answers[0].request: unknown request \"GPM_PAYY\"; did you mean \"GPM_PAY\"? Allowed: GPM_PAY, "
            "AttendAct, AmsGpmUionAct, getActListFromNetwork"},
        {R"({"answers": [{"request": "PAY"}]})",
            "store.json: answers[0].request: unknown request \"PAY\"; did you mean \"GPM_PAY\"? Allowed: GPM_PAY, "
            "AttendAct, AmsGpmUionAct, getActListFromNetwork"},
        {R"({"answers": [{"request": "GPM_PAY", "record": {"ret": 0}}]})",
            "store.json: answers[0].record.ret: expected a string"},
        {R"({"answers": [{"request": "getActListFromNetwork", "host": {"dataMap": []}}]})",
            "store.json: answers[0].host.dataMap: expected an object"},
        {R"({"answers": [{"request": "GPM_PAY", "repeat": "yes"}]})",
            "store.json: answers[0].repeat: expected true or false"},
        {R"({"host": {"onlineMsgInfo": {"act_info": [{"flow_list": [{"togoods": [{"goodcount": 1}]}]}]}}})",
            "store.json: host.onlineMsgInfo.act_info[0].flow_list[0].togoods[0].goodcount: expected a string"},
        {R"([])", "store.json: expected an object"},
    };
    for (const auto& c : cases) {
        // The message alone may not tell which row failed, so the trace adds its JSON.
        SCOPED_TRACE(c.text);
        try {
            parseFixtureText(c.text, "store.json");
            // Records the failure and goes on to the remaining rows, where `FAIL` would leave the
            // test at the first one accepted.
            ADD_FAILURE() << "accepted";
        } catch (const FixtureError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(Fixture, text_that_is_not_json_is_refused_naming_the_file) {
    try {
        parseFixtureText(R"({"host": )", "store.json");
        FAIL() << "accepted";
    } catch (const FixtureError& e) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. What follows the prefix is left open, and is printed if the test fails.
        EXPECT_EQ(std::string(e.what()).rfind("store.json: not valid JSON: ", 0), 0u) << e.what();
    }
}

TEST(Fixture, a_missing_file_is_refused_naming_it) {
    const auto path = std::filesystem::temp_directory_path() / "opsui-no-such-fixture.json";
    try {
        loadFixtureFile(path);
        FAIL() << "accepted";
    } catch (const FixtureError& e) {
        // The whole path is named here, not just the file's last part, and no key path follows
        // because nothing was parsed.
        EXPECT_EQ(std::string(e.what()), path.string() + ": cannot be read");
    }
}

TEST(Fixture, a_partial_fixture_names_its_place_inside_the_scenario) {
    try {
        // Takes JSON that is already parsed, along with the place where it sits in the larger
        // file; that place is put in front of each key path.
        parseFixture(Json::parse(R"({"host": {"initMode": {"buyType": 1}}})"), "shop.json", "steps[3].host");
        FAIL() << "accepted";
    } catch (const FixtureError& e) {
        // `host` appears twice because the given place ends in it and the object's own first key
        // is `host` as well.
        EXPECT_STREQ(e.what(), "shop.json: steps[3].host.host.initMode.buyType: expected a string");
    }
}

}  // namespace
}  // namespace sim
