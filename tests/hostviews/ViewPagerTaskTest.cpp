#include <gtest/gtest.h>

#include <memory>

#include "HostViewsTestSupport.h"
#include "hostviews/HostViewError.h"
#include "hostviews/VTPageAdapter.h"
#include "hostviews/ViewPagerTask.h"
#include "toolkit/ViewPager.h"

namespace hostviews {
namespace {

using test::TestScreen;

// A 300 x 100 page viewer showing three page views through a VTPageAdapter.
class ViewPagerTaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        pager = std::make_shared<tk::ViewPager>(screen.context);
        for (int i = 0; i < 3; ++i) pages.push_back(std::make_shared<tk::View>(screen.context));
        pager->setAdapter(std::make_shared<VTPageAdapter>(pages));
        TestScreen::layOut(*pager, 300, 100);
    }
    /// Moves the clock on and lets the settle finish, then lays the pager out again.
    void advance(std::int64_t ms) {
        screen.looper.advance(ms);
        TestScreen::layOut(*pager, 300, 100);
    }

    TestScreen screen;
    std::shared_ptr<tk::ViewPager> pager;
    std::vector<tk::ViewPtr> pages;
};

TEST_F(ViewPagerTaskTest, the_page_adapter_shows_the_views_in_list_order) {
    EXPECT_EQ(pages[0]->parent(), pager.get());
    EXPECT_EQ(pages[0]->left(), 0);
    EXPECT_EQ(pages[1]->parent(), pager.get());
    EXPECT_EQ(pages[1]->left(), 300);
    EXPECT_EQ(pages[2]->parent(), nullptr) << "beyond the kept pages";

    pager->setCurrentItem(2, false);
    TestScreen::layOut(*pager, 300, 100);
    EXPECT_EQ(pages[2]->parent(), pager.get());
    EXPECT_EQ(pages[0]->parent(), nullptr);
}

TEST_F(ViewPagerTaskTest, the_task_turns_a_page_each_period_and_wraps_at_its_size) {
    ViewPagerTask task(3000, pager);
    task.setMaxSize(3);
    task.start();

    const std::pair<std::int64_t, int> steps[] = {{2999, 0}, {1, 1}, {3000, 2}, {3000, 0}, {3000, 1}};
    for (const auto& [ms, page] : steps) {
        SCOPED_TRACE(screen.looper.now() + ms);
        advance(ms);
        EXPECT_EQ(pager->currentItem(), page);
    }
}

TEST_F(ViewPagerTaskTest, is_cancel_reads_one_only_while_running_and_cancel_stops_the_turning) {
    ViewPagerTask task(3000, pager);
    task.setMaxSize(3);
    EXPECT_EQ(task.isCancel(), "0") << "not started";

    task.start();
    EXPECT_EQ(task.isCancel(), "1");
    advance(3000);
    ASSERT_EQ(pager->currentItem(), 1);

    task.cancel();
    EXPECT_EQ(task.isCancel(), "0");
    advance(9000);
    EXPECT_EQ(pager->currentItem(), 1);

    advance(1000);
    task.start();  // a full period from the restart, not from the old schedule
    advance(2999);
    EXPECT_EQ(pager->currentItem(), 1);
    advance(1);
    EXPECT_EQ(pager->currentItem(), 2);
}

TEST_F(ViewPagerTaskTest, restarting_a_running_task_does_not_turn_twice) {
    ViewPagerTask task(3000, pager);
    task.setMaxSize(3);
    task.start();
    task.cancel();
    task.start();
    task.start();
    advance(3000);
    EXPECT_EQ(pager->currentItem(), 1);
}

TEST_F(ViewPagerTaskTest, a_single_page_never_turns_and_a_swiped_page_is_turned_from) {
    ViewPagerTask task(3000, pager);
    task.setMaxSize(1);
    task.start();
    advance(9000);
    EXPECT_EQ(pager->currentItem(), 0);

    task.setMaxSize(3);
    pager->setCurrentItem(2, false);
    advance(3000);
    EXPECT_EQ(pager->currentItem(), 0);
}

TEST_F(ViewPagerTaskTest, a_dropped_task_or_pager_leaves_nothing_to_run) {
    {
        ViewPagerTask task(3000, pager);
        task.setMaxSize(3);
        task.start();
    }
    EXPECT_EQ(screen.looper.pendingCount(), 0u);

    ViewPagerTask task(3000, pager);
    task.setMaxSize(3);
    task.start();
    pager.reset();
    screen.looper.advance(6000);
    EXPECT_EQ(task.isCancel(), "1");
}

TEST_F(ViewPagerTaskTest, a_period_that_is_not_positive_is_refused) {
    EXPECT_THROW(ViewPagerTask(0, pager), HostViewError);
    EXPECT_THROW(ViewPagerTask(3000, nullptr), HostViewError);
}

}  // namespace
}  // namespace hostviews
