#include <gtest/gtest.h>

#include <memory>

#include "HostViewsTestSupport.h"
#include "hostviews/HomeAdapter.h"
#include "hostviews/HostViewError.h"
#include "hostviews/TabHorizontalListView.h"

namespace hostviews {
namespace {

using opsui::host::EdgeListener;
using opsui::host::Value;
using opsui::host::ValueList;
using test::FakeModule;
using test::TestScreen;

constexpr float kWidth = 500;

// A tab list 500 px wide whose tabs are a fifth of it, with paging callbacks that page by the
// list's width as the store does: left to 0 or one width back, right one width on or to the end.
class TabHorizontalListViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        module.define("tab", [this](const std::vector<Value>& args) -> Value {
            tk::ViewPtr view = args[2].asViewOrNull();
            if (!view) {
                view = std::make_shared<tk::View>(screen.context);
                view->setLayoutParams(tk::LayoutParams(kWidth / 5, tk::MATCH_PARENT));
            }
            return view;
        });
        module.define("left", [](const std::vector<Value>& args) -> Value {
            const double x = args[0].toNumber();
            auto edge = std::dynamic_pointer_cast<EdgeListener>(args[1].asObject());
            auto tabs = std::dynamic_pointer_cast<TabHorizontalListView>(args[2].asView());
            if (!tabs || !edge) throw std::runtime_error("left: bad arguments");
            const float w = tabs->getWidth();
            if (x < w) {
                tabs->scrollTo(Value(0));
                edge->onBianJie(1);
            } else {
                tabs->scrollTo(Value(std::to_string(x - w)));
                edge->onBianJie(5);
            }
            return {};
        });
        module.define("right", [](const std::vector<Value>& args) -> Value {
            const double n = args[0].asNumber();
            const double x = args[1].toNumber();
            auto edge = std::dynamic_pointer_cast<EdgeListener>(args[2].asObject());
            auto tabs = std::dynamic_pointer_cast<TabHorizontalListView>(args[3].asView());
            if (!tabs || !edge) throw std::runtime_error("right: bad arguments");
            const double w = tabs->getWidth();
            const double m = n * w / 5;
            if (w < m - (x + w)) {
                tabs->scrollTo(Value(x + w));
                edge->onBianJie(5);
            } else {
                tabs->scrollTo(Value(m));
                edge->onBianJie(2);
            }
            return {};
        });
        list = std::make_shared<TabHorizontalListView>(screen.context, &module);
        adapter = std::make_shared<HomeAdapter>(&screen.context, "tab", module);
        list->setAdapter(adapter);
    }
    void show(int tabs) {
        ValueList data(static_cast<std::size_t>(tabs), Value("card"));
        adapter->setData(Value(data));
        TestScreen::layOut(*list, kWidth, 72);
    }

    TestScreen screen;
    FakeModule module;
    std::shared_ptr<TabHorizontalListView> list;
    std::shared_ptr<HomeAdapter> adapter;
};

TEST_F(TabHorizontalListViewTest, paging_goes_through_the_two_named_functions_with_their_arguments) {
    show(12);
    list->setUserModule(true, "left", "right");

    list->scrollRight();
    list->scrollLeft();

    const auto right = module.callsOf("right");
    ASSERT_EQ(right.size(), 1u);
    ASSERT_EQ(right[0].args.size(), 4u);
    EXPECT_EQ(right[0].args[0], Value(12));
    EXPECT_EQ(right[0].args[1], Value(0.0));
    EXPECT_EQ(right[0].args[2].asObject(), list->edgeListener());
    EXPECT_EQ(right[0].args[3].asView(), list);

    const auto left = module.callsOf("left");
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(left[0].args.size(), 3u);
    EXPECT_EQ(left[0].args[0], Value(static_cast<double>(kWidth)));
    EXPECT_EQ(left[0].args[1].asObject(), list->edgeListener());
    EXPECT_EQ(left[0].args[2].asView(), list);
}

TEST_F(TabHorizontalListViewTest, the_edge_listener_hears_start_between_and_end) {
    // 12 tabs of 100 px: the content is 1200 px, so the offset runs from 0 to 700.
    struct Step {
        bool right;
        float offset;
        int code;
    };
    const Step steps[] = {
        {true, 500, TabHorizontalListView::EDGE_BETWEEN},
        {true, 700, TabHorizontalListView::EDGE_END},  // asked for 1200, held at the end
        {false, 200, TabHorizontalListView::EDGE_BETWEEN},
        {false, 0, TabHorizontalListView::EDGE_START},
    };
    show(12);
    list->setUserModule(true, "left", "right");
    EXPECT_EQ(list->edgeCode(), TabHorizontalListView::EDGE_NONE);
    int i = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(i++);
        if (step.right) {
            list->scrollRight();
        } else {
            list->scrollLeft();
        }
        EXPECT_FLOAT_EQ(list->getScrollOffset(), step.offset);
        EXPECT_EQ(list->edgeCode(), step.code);
    }
}

TEST_F(TabHorizontalListViewTest, six_tabs_reach_the_end_in_one_page) {
    show(6);
    list->setUserModule(true, "left", "right");
    list->scrollRight();
    EXPECT_EQ(list->edgeCode(), TabHorizontalListView::EDGE_END);
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 100);
    EXPECT_EQ(list->getLastVisiblePosition(), 5);
    EXPECT_EQ(list->getFirstVisiblePosition(), 1);
}

TEST_F(TabHorizontalListViewTest, without_the_module_paging_scrolls_a_page_itself) {
    show(12);
    list->scrollRight();
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 500);
    EXPECT_EQ(list->edgeCode(), TabHorizontalListView::EDGE_BETWEEN);
    list->scrollRight();
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 700);
    EXPECT_EQ(list->edgeCode(), TabHorizontalListView::EDGE_END);
    list->scrollLeft();
    list->scrollLeft();
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 0);
    EXPECT_EQ(list->edgeCode(), TabHorizontalListView::EDGE_START);
    EXPECT_TRUE(module.callsOf("left").empty());
    EXPECT_TRUE(module.callsOf("right").empty());
}

TEST_F(TabHorizontalListViewTest, handed_over_paging_with_no_module_is_an_error) {
    auto alone = std::make_shared<TabHorizontalListView>(screen.context);
    alone->setUserModule(true, "left", "right");
    EXPECT_THROW(alone->scrollLeft(), HostViewError);
    EXPECT_THROW(alone->scrollRight(), HostViewError);
}

TEST_F(TabHorizontalListViewTest, the_offset_may_come_as_text_or_number) {
    show(12);
    list->scrollTo(Value("250"));
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 250);
    list->scrollTo(Value(120));
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 120);
    EXPECT_EQ(list->getFirstVisiblePosition(), 1);
    EXPECT_THROW(list->scrollTo(Value("far")), opsui::host::HostValueError);
}

TEST_F(TabHorizontalListViewTest, perform_item_click_reaches_the_listener_as_a_tap_would) {
    show(6);
    struct Click {
        tk::View* parent;
        tk::View* view;
        int position;
        long id;
    };
    std::vector<Click> clicks;
    list->setOnItemClickListener(
        [&](tk::ListView& parent, tk::View& view, int position, long id) { clicks.push_back({&parent, &view, position, id}); });

    list->performItemClick(list.get(), 0, 77);
    screen.tap(*list, 250, 30);

    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0].parent, list.get());
    EXPECT_EQ(clicks[0].view, list.get());
    EXPECT_EQ(clicks[0].position, 0);
    EXPECT_EQ(clicks[0].id, 77);
    EXPECT_EQ(clicks[1].view, list->childAt(2).get());
    EXPECT_EQ(clicks[1].position, 2);
}

TEST_F(TabHorizontalListViewTest, without_touch_scrolling_a_drag_stays_put_and_clicks_nothing_while_a_tap_still_clicks) {
    show(12);
    int clicks = 0;
    list->setOnItemClickListener([&](tk::ListView&, tk::View&, int, long) { ++clicks; });
    list->disableTouchWithoutClick();

    TestScreen::touch(*list, tk::MotionEvent::Action::Down, 400, 30);
    TestScreen::touch(*list, tk::MotionEvent::Action::Move, 250, 30);
    TestScreen::touch(*list, tk::MotionEvent::Action::Move, 100, 30);
    TestScreen::touch(*list, tk::MotionEvent::Action::Up, 100, 30);
    screen.looper.runDue();
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 0);
    EXPECT_EQ(clicks, 0) << "a drag is not a tap on the tab under the finger";

    screen.tap(*list, 150, 30);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace hostviews
