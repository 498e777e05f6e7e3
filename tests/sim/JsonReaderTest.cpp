/*
 * Checks the JSON reader against the library's own parser on documents both accept, and checks the
 * key paths it gives when it refuses one. Large generated inputs then show that long lists and
 * wide objects arrive complete. A helper turns refusals into text for the table of messages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "sim/JsonReader.h"
#include "sim/Limits.h"

namespace sim {
namespace {

using ::testing::HasSubstr;

std::string readerRefusal(const std::string& text) {
    try {
        JsonReader::parse(text);
    } catch (const JsonError& e) {
        return e.what();
    }
    return "(accepted)";
}

// Joins n copies of one into a list: objects(2, "{}") is "[{},{}]".
std::string objects(std::size_t n, const std::string& one) {
    std::string s = "[";
    for (std::size_t i = 0; i < n; ++i) s += (i ? "," : "") + one;
    return s + "]";
}

// For example {"k": 1, "j": 2, "k": 3} reads as {"k": 3, "j": 2}. In the large object the repeated
// a3 inside c0 must not disturb the outer a3.
TEST(JsonReader, reads_documents_as_the_library_would) {
    // Members keep their order; a key given twice keeps its first place and its last value,
    // in small objects and in ones large enough to be indexed.
    const char* texts[] = {
        R"({"b": 1, "a": [true, null, 2.5, -3, 18446744073709551615, "x"], "c": {}})",
        R"({"k": 1, "j": 2, "k": 3})",
        R"({"a0":0,"a1":1,"a2":2,"a3":3,"a4":4,"a5":5,"a6":6,"a7":7,"a8":8,"a9":9,"b0":0,"b1":1,"b2":2,)"
        R"("b3":3,"b4":4,"b5":5,"b6":6,"b7":7,"a3":"again","c0":{"a3":1,"a3":2},"a0":[]})",
        R"([[], [[]], [{}, {"": ""}]])",
        R"("just a text")",
        "17",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(JsonReader::parse(text).dump(), Json::parse(text).dump());
    }
}

TEST(JsonReader, refusals_name_where_they_happened) {
    struct Case {
        std::string text;
        std::string message;
    };
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    const Case cases[] = {
        {R"({"a": [1, 2, {"b": 1e999}]})", "a[2].b: a number out of range"},
        {R"({"a": [1, 2, 3e400]})", "a[2]: a number out of range"},
        {R"({"a": )" + deep + "}", "a" + [] {
             std::string p;
             // The root object is level 1 and the list under a is level 2, so 63 further steps
             // reach level 65, the first one refused.
             for (int i = 0; i < limits::MAX_JSON_DEPTH - 1; ++i) p += "[0]";
             return p;
         }() + ": objects and lists nest deeper than 64 levels"},
        {R"({"a": [1, 2,]})", "not valid JSON: "},
        {"", "not valid JSON: "},
        {R"({"a": 1} trailing)", "not valid JSON: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        EXPECT_THAT(readerRefusal(c.text), ::testing::StartsWith(c.message));
    }
}

TEST(JsonReader, a_long_list_of_objects_and_a_wide_object_are_read_whole) {
    // Both were read in time growing with the square of their length.
    const Json list = JsonReader::parse(objects(200000, R"({"a": {}})"));
    // The reader takes far more entries than a fixture list may have, so that limit is not applied
    // here.
    ASSERT_EQ(list.size(), 200000u);
    EXPECT_TRUE(list.back().at("a").is_object());
    std::string wide = "{";
    for (int i = 0; i < 100000; ++i) wide += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    // k5 comes again after all 100000 keys. The count must stay at 100000 and only its value
    // change.
    wide += ",\"k5\":\"last\"}";
    const Json object = JsonReader::parse(wide);
    ASSERT_EQ(object.size(), 100000u);
    EXPECT_EQ(object.begin().key(), "k0");
    EXPECT_EQ(object.at("k5"), "last");
    EXPECT_EQ(object.at("k99999"), 99999);
}

}  // namespace
}  // namespace sim
