/*
 * Pins down how a host value stores a text, number, record or list and how it is read back. The
 * first tests cover kinds: equality, absence, and the error thrown when a value is read as the
 * wrong kind. The list tests then hold a shared host list against a plain list of values and check
 * who keeps its records alive. The last two cover deep copies of an activity and times that arrive
 * as text or as numbers.
 */
#include <gtest/gtest.h>

#include "hostapi/ResponseActInfoModel.h"
#include "hostapi/Value.h"

namespace opsui::host {
namespace {

// The kind counts before the content, so the text "4" and the number 4 differ, and isText converts
// nothing. A literal and a std::string give the same text value.
TEST(HostValue, a_text_never_equals_a_number) {
    EXPECT_FALSE(Value("4") == Value(4));
    EXPECT_TRUE(Value("4").isText("4"));
    EXPECT_FALSE(Value(4).isText("4"));
    EXPECT_FALSE(Value().isText("4"));
    EXPECT_TRUE(Value("4") == Value(std::string("4")));
}

TEST(HostValue, absent_text_null_view_and_null_context_are_all_absent) {
    EXPECT_TRUE(Value(Text()).isAbsent());
    EXPECT_TRUE(Value(tk::ViewPtr()).isAbsent());
    EXPECT_TRUE(Value(static_cast<tk::Context*>(nullptr)).isAbsent());
    EXPECT_TRUE(Value::record(nullptr).isAbsent());
    // Absent and "" both count as empty text, but the number 0 does not.
    EXPECT_TRUE(Value().isEmptyText());
    EXPECT_TRUE(Value("").isEmptyText());
    EXPECT_FALSE(Value(0).isEmptyText());
}

TEST(HostValue, reading_the_wrong_kind_throws_a_clear_error) {
    auto record = std::make_shared<ResponseActInfoModel>();
    struct Case {
        Value value;
        std::function<void(const Value&)> read;
        const char* message;
    };
    // Each entry pairs a value with one read that must throw. For a record of another class the
    // message names the class held, not the one asked for.
    const Case cases[] = {
        {Value(4), [](const Value& v) { v.asText(); }, "expected a text, got number 4"},
        {Value("x"), [](const Value& v) { v.asNumber(); }, "expected a number, got text \"x\""},
        {Value(), [](const Value& v) { v.asList(); }, "expected a list, got absent"},
        {Value::record(record), [](const Value& v) { v.asRecord<FlowModel>(); },
            "expected a record of another class, got ResponseActInfoModel"},
        {Value("12x"), [](const Value& v) { v.toNumber(); }, "expected a number, got text \"12x\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            c.read(c.value);
            // Reached only if the read returned. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "no error";
        } catch (const HostValueError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_EQ(Value::record(record).asRecord<ResponseActInfoModel>(), record);
    // toNumber parses text and accepts blanks around it, while "12x" in the table above is refused
    // because of what follows the digits.
    EXPECT_EQ(Value(" 120 ").toNumber(), 120);
}

TEST(HostValue, host_lists_become_lists_of_records_with_absent_entries_kept) {
    HostList<FlowModel> flows = std::vector<FlowModelPtr>{std::make_shared<FlowModel>(), nullptr};
    Value v = Value::listOf(flows);
    ASSERT_TRUE(v.isList());
    ASSERT_EQ(v.asList().size(), 2u);
    EXPECT_TRUE(v.asList()[0].isRecord());
    EXPECT_TRUE(v.asList()[1].isAbsent());
    // A default host list is absent. One made from an empty vector is a list, as the next test
    // checks.
    EXPECT_TRUE(Value::listOf(HostList<FlowModel>()).isAbsent());
}

TEST(HostValue, a_host_list_in_a_value_is_the_host_list_itself_and_reads_as_its_records) {
    auto first = std::make_shared<FlowModel>();
    auto third = std::make_shared<FlowModel>();
    HostList<FlowModel> flows = std::vector<FlowModelPtr>{first, nullptr, third};
    const Value shared = Value::listOf(flows);
    const Value copied(ValueList{Value::record(first), Value(), Value::record(third)});

    // Both forms read alike, element by element and whole, and compare equal either way round.
    for (const Value* v : {&shared, &copied}) {
        SCOPED_TRACE(v == &shared ? "shared" : "copied");
        ASSERT_EQ(v->listSize(), 3u);
        EXPECT_EQ(v->listAt(0).asRecordObject(), first);
        EXPECT_TRUE(v->listAt(1).isAbsent());
        ASSERT_EQ(v->asList().size(), 3u);
        EXPECT_EQ(v->asList()[2].asRecordObject(), third);
        EXPECT_EQ(v->describe(), "list of 3");
        // Index 3 is one past the last of three entries.
        EXPECT_THROW(v->listAt(3), HostValueError);
    }
    EXPECT_TRUE(shared == copied);
    EXPECT_TRUE(copied == shared);
    EXPECT_FALSE(shared == Value(ValueList{Value::record(first), Value()}));
    // The same three entries in reverse order, so size and members alone do not make lists equal.
    EXPECT_FALSE(shared == Value::listOf(HostList<FlowModel>(std::vector<FlowModelPtr>{third, nullptr, first})));

    // Handed back, it is the same list, not a copy; only a list of that very class is.
    EXPECT_TRUE(shared.sharedHostList<FlowModel>().sameAs(flows));
    // Asking for the wrong class, or asking a value that holds no host list, gives an empty result
    // instead of throwing.
    EXPECT_FALSE(shared.sharedHostList<PrizeModel>());
    EXPECT_FALSE(copied.sharedHostList<FlowModel>());
    EXPECT_FALSE(Value(4).sharedHostList<FlowModel>());
    EXPECT_TRUE(Value::listOf(HostList<FlowModel>(std::vector<FlowModelPtr>{})).isList());
}

TEST(HostValue, a_list_value_keeps_the_host_list_alive_after_the_host_lets_it_go) {
    // A weak pointer sees the record without keeping it alive, so it shows when the last owner
    // lets go.
    std::weak_ptr<FlowModel> watched;
    Value kept;
    {
        auto flow = std::make_shared<FlowModel>();
        flow->flowname = "day 1";
        watched = flow;
        HostList<FlowModel> hosts = std::vector<FlowModelPtr>{flow};
        kept = Value::listOf(hosts);
        hosts = std::vector<FlowModelPtr>{};  // the host replaces its list
    }
    // The local flow and host list are gone by now, which leaves kept as the one owner.
    ASSERT_FALSE(watched.expired());
    EXPECT_EQ(kept.listAt(0).asRecord<FlowModel>()->flowname, Text("day 1"));
    kept = Value();
    EXPECT_TRUE(watched.expired());
}

TEST(HostValue, a_deep_copy_of_an_activity_shares_nothing_with_the_original) {
    auto prize = std::make_shared<PrizeModel>();
    prize->goodcount = "1";
    auto flow = std::make_shared<FlowModel>();
    flow->togoods = std::vector<PrizeModelPtr>{prize};
    auto goods = std::make_shared<GoodsModel>();
    goods->detail = std::vector<GPMGoodsDetailPtr>{std::make_shared<GPMGoodsDetail>()};
    ResponseActInfoModel original;
    // The null entry has to survive the copy at its own index.
    original.flow_list = std::vector<FlowModelPtr>{flow, nullptr};
    original.data = std::vector<GoodsModelPtr>{goods};

    auto copy = original.deepCopy();
    (*copy->flow_list)[0]->togoods->at(0)->goodcount = "2";
    (*copy->data)[0]->detail->at(0)->sGoodsName = "changed";
    copy->data = std::vector<GoodsModelPtr>{};

    // prize and goods belong to the original, so the writes made through the copy must not show in
    // them.
    EXPECT_EQ(prize->goodcount, std::optional<std::string>("1"));
    EXPECT_FALSE(goods->detail->at(0)->sGoodsName.has_value());
    EXPECT_EQ(original.data->size(), 1u);
    EXPECT_EQ(copy->flow_list->at(1), nullptr);
}

TEST(HostValue, times_read_as_numbers_from_text_or_number) {
    EXPECT_EQ(TextOrNumber("1700000000").toNumber(), 1700000000.0);
    EXPECT_EQ(TextOrNumber(12.0).toNumber(), 12.0);
    EXPECT_FALSE(TextOrNumber("soon").toNumber());
    EXPECT_FALSE(TextOrNumber().toNumber());
    // The text has neither decimals nor an exponent.
    EXPECT_EQ(TextOrNumber(1700000000.0).toText(), std::optional<std::string>("1700000000"));
}

}  // namespace
}  // namespace opsui::host
