/*
 * Checks how the adapter turns list data into row views by calling a module function by name, and
 * when the list offers it an old row for reuse. The fixture joins a real list and adapter to a
 * fake module that records its calls, so a test sets data, lays the list out and then reads the
 * recorded arguments. These are the context, the position, the old row or nothing, the element and
 * the selected position. Tests that look at a later step clear the recorded calls first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "HostViewsTestSupport.h"
#include "hostviews/HomeAdapter.h"
#include "hostviews/HorizontalListView.h"
#include "hostviews/HostViewError.h"

namespace hostviews {
namespace {

using opsui::host::Value;
using opsui::host::ValueList;
using test::FakeModule;
using test::TestScreen;

// The number equals the card's position in the data, which lets a test see that the element handed
// over belongs to the position beside it.
struct Card final : opsui::host::HostObject {
    explicit Card(int n) : number(n) {}
    std::string typeName() const override { return "Card"; }
    int number;
};

ValueList cards(int n) {
    ValueList out;
    for (int i = 0; i < n; ++i) out.push_back(Value::record(std::make_shared<Card>(i)));
    return out;
}

// A list 500 px wide with item views 100 px wide: five columns are in view at a time.
class HomeAdapterTest : public ::testing::Test {
protected:
    void SetUp() override {
        module.define("initHomeItem", [this](const std::vector<Value>& args) -> Value {
            // An offered row is returned as it is, and a view is built only when none is offered.
            // The width of 100 set here is what makes five columns fill the list.
            tk::ViewPtr view = args[2].asViewOrNull();
            if (!view) {
                view = std::make_shared<tk::View>(screen.context);
                view->setLayoutParams(tk::LayoutParams(100, tk::MATCH_PARENT));
            }
            return view;
        });
        list = std::make_shared<HorizontalListView>(screen.context);
        adapter = std::make_shared<HomeAdapter>(&screen.context, "initHomeItem", module);
        list->setAdapter(adapter);
    }
    void layOut() { TestScreen::layOut(*list, 500, 80); }
    std::vector<FakeModule::Call> rowCalls() const { return module.callsOf("initHomeItem"); }

    // Members are destroyed in reverse order, so the adapter and the list go before the module and
    // the screen they were given.
    TestScreen screen;
    FakeModule module;
    std::shared_ptr<HorizontalListView> list;
    std::shared_ptr<HomeAdapter> adapter;
};

TEST_F(HomeAdapterTest, only_the_items_in_view_are_built_with_all_five_arguments) {
    adapter->setData(cards(20));
    layOut();

    const auto calls = rowCalls();
    // 500 px divided by 100 px gives five rows, although the data holds 20 cards.
    ASSERT_EQ(calls.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const auto& args = calls[static_cast<std::size_t>(i)].args;
        ASSERT_EQ(args.size(), 5u);
        EXPECT_EQ(args[0].asContext(), &screen.context);
        EXPECT_EQ(args[1], Value(i));
        // Nothing has been shown yet, so there is no old row to offer.
        EXPECT_TRUE(args[2].isAbsent());
        EXPECT_EQ(args[3].asRecord<Card>()->number, i);
        // The selected position is -1 until one is set.
        EXPECT_EQ(args[4], Value(-1));
    }
    EXPECT_EQ(list->newRowCount(), 5);
}

TEST_F(HomeAdapterTest, scrolling_hands_the_function_a_row_it_returned_before) {
    adapter->setData(cards(20));
    layOut();
    std::set<const tk::View*> built;
    for (int i = 0; i < list->childCount(); ++i) built.insert(list->childAt(i).get());
    module.calls.clear();

    // Moving by 300 px pushes columns 0 to 2 out and brings 5 to 7 in, hence three calls, each
    // with a row that was built for the first screen.
    list->scrollListBy(300);

    const auto calls = rowCalls();
    ASSERT_EQ(calls.size(), 3u);
    for (const auto& c : calls) {
        SCOPED_TRACE(c.args[1].asNumber());
        EXPECT_GE(c.args[1].asNumber(), 5);
        ASSERT_TRUE(c.args[2].isView());
        EXPECT_TRUE(built.count(c.args[2].asView().get())) << "a row the list had shown";
    }
    EXPECT_EQ(list->newRowCount(), 5) << "no row beyond the first screen's";
}

TEST_F(HomeAdapterTest, a_new_selection_binds_every_shown_item_again_with_it) {
    adapter->setData(cards(20));
    layOut();
    module.calls.clear();

    // The selection goes to the function as its fifth argument, so the rows in view must be bound
    // again to show it. They are reused, which leaves the count of new rows at 5.
    adapter->setSelectPosition(2);
    layOut();

    EXPECT_EQ(adapter->selectPosition(), 2);
    const auto calls = rowCalls();
    ASSERT_EQ(calls.size(), 5u);
    for (const auto& c : calls) {
        SCOPED_TRACE(c.args[1].asNumber());
        EXPECT_EQ(c.args[4], Value(2));
        EXPECT_TRUE(c.args[2].isView()) << "the row on screen is offered back";
    }
    EXPECT_EQ(list->newRowCount(), 5);
}

// With no data the count is 0, so the missing context is never handed to the function.
TEST_F(HomeAdapterTest, an_adapter_with_no_context_and_no_data_shows_nothing) {
    auto empty = std::make_shared<HomeAdapter>(nullptr, "initHomeItem", module);
    list->setAdapter(empty);
    layOut();
    empty->setSelectPosition(-1);
    layOut();

    EXPECT_EQ(empty->count(), 0);
    EXPECT_EQ(list->childCount(), 0);
    EXPECT_TRUE(module.calls.empty());
}

TEST_F(HomeAdapterTest, absent_data_clears_the_list) {
    adapter->setData(cards(3));
    layOut();
    ASSERT_EQ(list->childCount(), 3);

    // An absent value counts as an empty list, whereas a value of another kind, such as text, is
    // refused with an error.
    adapter->setData(Value());
    layOut();

    EXPECT_EQ(adapter->count(), 0);
    EXPECT_EQ(list->childCount(), 0);
}

// The outer list alone sets the number of rows: two inner lists with three cards between them give
// two calls, not three.
TEST_F(HomeAdapterTest, a_list_of_lists_hands_each_inner_list_over_as_the_element) {
    ValueList columns;
    columns.push_back(ValueList{Value::record(std::make_shared<Card>(0)), Value::record(std::make_shared<Card>(1))});
    columns.push_back(ValueList{Value::record(std::make_shared<Card>(2))});
    adapter->setData(Value(columns));
    layOut();

    const auto calls = rowCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args[3].asList().size(), 2u);
    EXPECT_EQ(calls[1].args[3].asList().size(), 1u);
    EXPECT_EQ(calls[1].args[3].asList()[0].asRecord<Card>()->number, 2);
}

TEST_F(HomeAdapterTest, bad_data_and_a_function_without_a_view_are_errors) {
    EXPECT_THROW(adapter->setData(Value("not a list")), opsui::host::HostValueError);

    module.define("noView", [](const std::vector<Value>&) { return Value(); });
    HomeAdapter broken(&screen.context, "noView", module);
    broken.setData(cards(1));
    // Position 0 exists, but the function returns no view for it. Position 1 on the next line lies
    // past the single card.
    EXPECT_THROW(broken.view(0, nullptr, *list), HostViewError);
    EXPECT_THROW(broken.view(1, nullptr, *list), HostViewError);
}

}  // namespace
}  // namespace hostviews
