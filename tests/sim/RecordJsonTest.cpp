/*
 * Converts host records from JSON and back and checks that nothing is lost or confused on the way.
 * The round trip covers nested records, null list entries and times given as text or number.
 * Further tests keep absent apart from empty, fix the order of written members and require the
 * full key path in each refusal.
 */
#include <gtest/gtest.h>

#include "sim/RecordJson.h"

namespace opsui::host {
namespace {

using sim::Json;
using sim::JsonError;
using sim::recordFromJson;
using sim::recordToJson;

TEST(RecordJson, an_activity_with_nested_records_comes_back_unchanged) {
    const Json in = Json::parse(R"({
        "act_id": "9", "act_style": "25", "info_id": "", "act_beg_time": 1700000000, "act_end_time": "1700086400",
        "flow_list": [{"flow_id": "1", "show_type": "1", "togoods": [{"goodname": "金币", "goodcount": "10"}, null]}],
        "data": [{"iGoodsId": "1001", "sRealPrice": "60", "detail": [], "extend": [{"value": "77"}],
                  "dtEndTime": 1700000000.5}],
        "currentTime": 1700000100
    })");
    // The second argument is the key path put before member names in errors. It is empty here and
    // "rec" in the refusal test.
    auto record = recordFromJson<ResponseActInfoModel>(in, "");
    ASSERT_TRUE(record);
    EXPECT_EQ(recordToJson(*record), in);
    EXPECT_TRUE(record->act_beg_time.isNumber());
    EXPECT_TRUE(record->act_end_time.isText());
    ASSERT_TRUE(record->flow_list);
    EXPECT_EQ((*record->flow_list)[0]->togoods->size(), 2u);
    // A null in a list keeps its place, so later entries do not move up.
    EXPECT_EQ((*record->flow_list)[0]->togoods->at(1), nullptr);
}

TEST(RecordJson, absent_and_empty_members_stay_apart) {
    auto record = recordFromJson<ResponseModel>(
        Json::parse(R"({"iTvrLibRet": "0", "ret": "", "err_msg": null, "get_goods": null, "exchange_goods": []})"), "");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->ret, std::optional<std::string>(""));
    EXPECT_FALSE(record->err_msg.has_value());
    EXPECT_FALSE(record->msg.has_value());
    EXPECT_FALSE(record->get_goods.has_value());
    // An empty list is present with no entries, whereas null leaves the member without a value.
    ASSERT_TRUE(record->exchange_goods.has_value());
    EXPECT_TRUE(record->exchange_goods->empty());
    // null and missing both read as absent, and absent is written by leaving the member out.
    EXPECT_EQ(recordToJson(*record), Json::parse(R"({"iTvrLibRet": "0", "ret": "", "exchange_goods": []})"));
}

// good_pic_url is set first but written second, so the order comes from the record and not from
// the assignments. Unset members are left out.
TEST(RecordJson, members_are_written_in_the_host_record_order) {
    PrizeModel prize;
    prize.good_pic_url = "u";
    prize.goodname = "n";
    EXPECT_EQ(recordToJson(prize).dump(), R"({"goodname":"n","good_pic_url":"u"})");
}

TEST(RecordJson, bad_members_are_refused_with_their_key_path) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Messages are compared whole. The unknown key case spells out the allowed members in order,
    // so a change to the members of the record has to be repeated here.
    const Case cases[] = {
        {R"({"act_style": 25})", "rec.act_style: expected a string"},
        {R"({"act_beg_time": true})", "rec.act_beg_time: expected a string or a number"},
        {R"({"actid": "1"})",
            "rec.actid: unknown key \"actid\"; did you mean \"act_id\"? Allowed: act_id, act_style, info_id, act_title, "
            "act_content, act_beg_time, act_end_time, actTime, pic_url, jumpurl, titleicon, realicon, user_finish_time, "
            "flow_list, data, currentTime"},
        {R"({"data": {}})", "rec.data: expected a list"},
        {R"({"data": [{"detail": [{"sGoodsPic": 3}]}]})", "rec.data[0].detail[0].sGoodsPic: expected a string"},
        {R"({"flow_list": ["x"]})", "rec.flow_list[0]: expected an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            recordFromJson<ResponseActInfoModel>(Json::parse(c.json), "rec");
            ADD_FAILURE() << "accepted";
        } catch (const JsonError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// The JSON library writes a floating 25 as 25.0, so whole values must become integers before they
// are written.
TEST(RecordJson, whole_numbers_are_written_without_decimals) {
    EXPECT_EQ(sim::numberToJson(25).dump(), "25");
    EXPECT_EQ(sim::numberToJson(-3).dump(), "-3");
    EXPECT_EQ(sim::numberToJson(1.5).dump(), "1.5");
}

}  // namespace
}  // namespace opsui::host
