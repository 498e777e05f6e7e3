/*
 * Feeds the fixture parser values that are too large, too long, too deep or not plain names, and
 * checks that each is refused with the file and key at fault. Most cases go through a helper that
 * turns the refusal into text, so that a table can compare messages. A second test sits exactly on
 * the limits to show that they are inclusive. The last one writes a real oversized file, because
 * the size check belongs to loading and not to parsing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "sim/Fixture.h"
#include "sim/JsonReader.h"
#include "sim/Limits.h"

namespace sim {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Returns the refusal message, or a marker that matches none of the expected ones, since those
// begin with "f.json: ". An exception of another type is not caught and fails the calling test.
std::string fixtureRefusal(const std::string& text) {
    try {
        parseFixtureText(text, "f.json");
    } catch (const FixtureError& e) {
        return e.what();
    }
    return "(accepted)";
}

// Lists inside one another, the innermost empty: nested(2) is "[[]]".
std::string nested(int depth) { return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']'); }

TEST(HostileFixture, values_past_the_limits_are_refused_naming_the_file_and_the_key) {
    struct Case {
        std::string text;
        const char* message;
    };
    const std::string many = "[" + [] {
        std::string s;
        // The loop includes the limit itself, so with a limit of 10000 it writes 10001 entries,
        // one too many.
        for (std::size_t i = 0; i <= limits::MAX_LIST_LENGTH; ++i) s += i == 0 ? "\"1\"" : ",\"1\"";
        return s;
    }() + "]";
    const Case cases[] = {
        {R"({"device": {"width": 1e999}})", "f.json: device.width: a number out of range"},
        {R"({"device": {"width": )" + std::string(400, '9') + "}}", "f.json: device.width: a number out of range"},
        {R"({"device": {"scaledDensity": 1e3000}})", "f.json: device.scaledDensity: a number out of range"},
        {R"({"device": {"width": 20000}})", "f.json: device.width: expected a number from 1 to 4096, not 20000"},
        {R"({"device": {"height": 0.5}})", "f.json: device.height: expected a number from 1 to 4096"},
        {R"({"device": {"scaledDensity": 1000}})", "f.json: device.scaledDensity: expected a number from 0.1 to 16"},
        {R"({"device": {"scaledDensity": 0.001}})", "f.json: device.scaledDensity: expected a number from 0.1 to 16"},
        {R"({"images": {"a": {"width": 100000, "height": 100000, "color": "#fff"}}})",
            "f.json: images.a.width: expected a number from 1 to 4096, not 100000"},
        {R"({"images": {"a": {"width": 2, "height": 2.5, "color": "#fff"}}})",
            "f.json: images.a.height: expected a whole number of pixels"},
        {R"({"imageDelayMs": 9e18})", "f.json: imageDelayMs: expected a number of milliseconds from 0 to 3600000"},
        {R"({"answers": [{"request": "GPM_PAY", "after": 1e300}]})", "f.json: answers[0].after: expected a number of milliseconds"},
        {R"({"resources": {"missingFiles": ["../../etc/passwd"]}})",
            "f.json: resources.missingFiles[0]: expected an image name without a folder"},
        {R"({"resources": {"corruptFiles": ["/tmp/x"]}})", "f.json: resources.corruptFiles[0]: expected an image name without a folder"},
        {R"({"resources": {"corruptFiles": ["a\\b"]}})", "f.json: resources.corruptFiles[0]: expected an image name without a folder"},
        {R"({"resources": {"corruptFiles": [".."]}})", "f.json: resources.corruptFiles[0]: expected an image name without a folder"},
        {R"({"resources": {"missingFiles": ["a\u0000b"]}})", "f.json: resources.missingFiles[0]: expected an image name without a folder"},
        {R"({"resources": {"missingDrawables": [""]}})", "f.json: resources.missingDrawables[0]: expected an image name"},
        {R"({"resources": {"missingFiles": [")" + std::string(101, 'a') + "\"]}}",
            "f.json: resources.missingFiles[0]: a name of 101 bytes, more than the 100 allowed"},
        {R"({"host": {"sdk_act_id": )" + many + "}}", "f.json: host.sdk_act_id: a list of 10001 entries, more than the 10000 allowed"},
        {R"({"host": {"dataMap": {"1": [)" + std::string(1, '{') + "}" + [] {
             std::string s;
             // One object is already written before this loop, so counting to just below the limit
             // still gives 10001 entries.
             for (std::size_t i = 0; i < limits::MAX_LIST_LENGTH; ++i) s += ",{}";
             return s;
         }() + "]}}}",
            "f.json: host.dataMap.1: a list of 10001 entries"},
        {"{\"host\": {\"dataMap\": {\"1\": " + nested(20000) + "}}}",
            "f.json: host.dataMap.1[0][0]"},
        {R"({"host": {"dataMap": {"1": [{"act_id": "1"}, {"act_id": 1e400}]}}})",
            "f.json: host.dataMap.1[1].act_id: a number out of range"},
        {R"({"device": {"width": 10,})", "f.json: not valid JSON: "},
    };
    for (const auto& c : cases) {
        // Some texts run to tens of thousands of characters, so the trace shows only their start.
        SCOPED_TRACE(c.text.substr(0, 120));
        EXPECT_THAT(fixtureRefusal(c.text), StartsWith(c.message));
    }
    // The message opens with a long key path of repeated [0], so the reason is looked for inside
    // it.
    EXPECT_THAT(fixtureRefusal("{\"host\": " + nested(20000) + "}"), HasSubstr("nest deeper than 64 levels"));
}

// Width and height take the two ends of their range, 4096 and 1. A dot within a name passes,
// although ".." is refused. In the nesting check the root, host and dataMap objects make 3 levels
// and the lists 61, which is 64 in all, so the refusal concerns the type and not the depth.
TEST(HostileFixture, values_at_the_limits_are_taken) {
    const Fixture f = parseFixtureText(R"({
        "device": {"width": 4096, "height": 1, "scaledDensity": 16},
        "images": {"a": {"width": 4096, "height": 4096, "color": "#ff8800"}},
        "imageDelayMs": 3600000,
        "resources": {"missingFiles": ["tivoran_point", "a.b"]}
    })", "f.json");
    EXPECT_EQ(f.device->width, 4096);
    EXPECT_EQ(f.images.at("a").height, 4096);
    EXPECT_EQ(f.imageDelayMs, 3600000);
    // 63 levels of lists below the root object are within the nesting limit.
    EXPECT_EQ(fixtureRefusal("{\"host\": {\"dataMap\": {\"1\": " + nested(61) + "}}}"),
        "f.json: host.dataMap.1[0]: expected an object");
}

TEST(HostileFixture, a_file_larger_than_the_limit_is_refused_before_it_is_read_whole) {
    const auto dir = std::filesystem::temp_directory_path() / "opsui-sim-tests" / "large-file";
    std::filesystem::create_directories(dir);
    const auto path = dir / "big.json";
    {
        // The stream lives in its own block, so it is flushed and closed before the file is
        // loaded.
        std::ofstream out(path, std::ios::binary);
        out << "{\"host\": \"";
        const std::string block(1 << 20, 'a');
        // 16777216 >> 20 is 16, and the loop runs from 0 to 16 inclusive. That writes 17 blocks of
        // 1 MiB, one more than allowed.
        for (std::size_t mb = 0; mb <= limits::MAX_FILE_BYTES >> 20; ++mb) out << block;
        out << "\"}";
    }
    try {
        loadFixtureFile(path);
        ADD_FAILURE() << "accepted";
    } catch (const FixtureError& e) {
        EXPECT_THAT(e.what(), HasSubstr("big.json: the file has"));
        EXPECT_THAT(e.what(), HasSubstr("more than the 16777216 allowed"));
    }
    try {
        // A folder has to end in the same error type as an unreadable file.
        loadFixtureFile(dir);
        ADD_FAILURE() << "a folder was accepted";
    } catch (const FixtureError& e) {
        EXPECT_THAT(e.what(), HasSubstr("cannot be read"));
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sim
