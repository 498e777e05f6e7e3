/*
 * Lays out ten columns of 100 px with dividers of 10 px in a list 500 px wide, then scrolls to a
 * position, by a distance, past the end and back to the start. The module function returns the row
 * it is offered and builds one otherwise.
 */
#include <gtest/gtest.h>

#include <memory>

#include "HostViewsTestSupport.h"
#include "hostviews/HomeAdapter.h"
#include "hostviews/HorizontalListView.h"

namespace hostviews {
namespace {

using opsui::host::Value;
using opsui::host::ValueList;
using test::FakeModule;
using test::TestScreen;

TEST(HorizontalListViewTest, columns_sit_a_divider_apart_and_scrolling_moves_the_content) {
    TestScreen screen;
    FakeModule module;
    module.define("column", [&](const std::vector<Value>& args) -> Value {
        if (args[2].isView()) return args[2];
        auto view = std::make_shared<tk::View>(screen.context);
        view->setLayoutParams(tk::LayoutParams(100, tk::MATCH_PARENT));
        return tk::ViewPtr(view);
    });
    auto list = std::make_shared<HorizontalListView>(screen.context);
    auto adapter = std::make_shared<HomeAdapter>(&screen.context, "column", module);
    list->setAdapter(adapter);
    list->setDividerWidth(10);
    adapter->setData(Value(ValueList(10, Value("group"))));
    TestScreen::layOut(*list, 500, 80);

    ASSERT_EQ(list->childCount(), 5);  // lefts 0, 110, 220, 330, 440
    EXPECT_FLOAT_EQ(list->childAt(1)->left(), 110);
    EXPECT_FLOAT_EQ(list->childAt(0)->height(), 80);

    // A column and its divider take 110 px, so offset 330 is exactly where column 3 begins.
    list->scrollTo(330);
    EXPECT_EQ(list->firstVisiblePosition(), 3);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 330);
    list->scrollBy(-110, 0);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 220);
    list->scrollTo(5000);
    // Ten columns and the nine dividers between them make 1090 px, so the offset can go no further
    // than 590.
    EXPECT_FLOAT_EQ(list->scrollOffset(), 1090 - 500) << "held at the end";

    list->Initscroll();
    EXPECT_EQ(list->firstVisiblePosition(), 0);
    EXPECT_FLOAT_EQ(list->childAt(0)->left(), 0);
}

}  // namespace
}  // namespace hostviews
