// Dropping a screen frees every view it made: lists with scrapped rows, pagers, dialogs, toasts.

#include <gtest/gtest.h>

#include <vector>

#include "toolkit/AlphaAnimation.h"
#include "toolkit/Dialog.h"
#include "toolkit/FrameLayout.h"
#include "toolkit/ListView.h"
#include "toolkit/Toast.h"
#include "toolkit/ViewPager.h"
#include "ToolkitHarness.h"

namespace {

// Each row is a frame with a child inside, so a leaked row shows up as two live views. A convert
// view goes back unchanged, as the rows carry nothing that depends on the position.
class FramedRows : public tk::Adapter {
public:
    explicit FramedRows(tk::Context& context) : context_(context) {}
    int count() const override { return 500; }
    tk::ViewPtr view(int, tk::ViewPtr convertView, tk::ViewGroup&) override {
        if (convertView) return convertView;
        auto row = std::make_shared<tk::FrameLayout>(context_);
        row->setLayoutParams(tk::LayoutParams{tk::MATCH_PARENT, 80});
        row->addView(std::make_shared<tk::View>(context_));
        return row;
    }

private:
    tk::Context& context_;
};

// The adapter itself owns its four pages for as long as it lives. Removing a page from the
// container drops just the container's reference, so the pages go when the adapter does, and the
// pager has to release that in turn.
class PageViews : public tk::PagerAdapter {
public:
    explicit PageViews(tk::Context& context) {
        for (int i = 0; i < 4; ++i) views.push_back(std::make_shared<tk::View>(context));
    }
    int count() const override { return static_cast<int>(views.size()); }
    std::any instantiateItem(tk::ViewGroup& container, int position) override {
        container.addView(views.at(static_cast<std::size_t>(position)));
        return position;
    }
    void destroyItem(tk::ViewGroup& container, int position, const std::any&) override {
        container.removeView(views.at(static_cast<std::size_t>(position)).get());
    }
    bool isViewFromObject(const tk::View& view, const std::any& key) const override {
        return views.at(static_cast<std::size_t>(std::any_cast<int>(key))).get() == &view;
    }
    std::vector<tk::ViewPtr> views;
};

TEST(LifetimeTest, a_dropped_screen_with_list_pager_dialog_and_toast_leaves_no_view_alive) {
    tktest::ToolkitHarness h;
    // Taken after the harness is built, so the views it has made by then are part of the baseline.
    const long baseline = tk::View::liveCount();
    {
        auto screen = std::make_shared<tk::FrameLayout>(h.context);
        auto list = std::make_shared<tk::ListView>(h.context);
        list->setAdapter(std::make_shared<FramedRows>(h.context));
        screen->addView(list, tk::LayoutParams{400, 600, tk::LayoutParams::Kind::Frame});
        auto pager = std::make_shared<tk::ViewPager>(h.context);
        pager->setAdapter(std::make_shared<PageViews>(h.context));
        tk::LayoutParams pagerParams{600, 400, tk::LayoutParams::Kind::Frame};
        pagerParams.setMargins(450, 0, 0, 0);
        screen->addView(pager, pagerParams);
        // The pager owns this listener, so the capture is weak: a shared pointer here would make
        // the pager keep itself alive, and the final count would stay above the baseline.
        pager->setOnTouchListener([pagerRef = std::weak_ptr<tk::View>(pager)](tk::View&, const tk::MotionEvent&) {
            return false;
        });
        h.windows.contentView().addView(screen);
        h.frame();

        list->scrollListBy(2000);
        h.drag(900, 200, 500, 200, 8, 400);
        auto fade = std::make_shared<tk::AlphaAnimation>(1, 0);
        // At 10000 ms the fade outlasts the 100 and 5000 ms advanced below, so the row is dropped
        // with its animation unfinished.
        fade->setDuration(10000);
        list->childAt(0)->startAnimation(fade);

        auto dialog = std::make_shared<tk::Dialog>(h.context, 0);
        auto content = std::make_shared<tk::FrameLayout>(h.context);
        content->addView(std::make_shared<tk::View>(h.context));
        dialog->setContentView(content, tk::LayoutParams{300, 200});
        dialog->show();
        tk::Toast::makeText(h.context, "saved", tk::Toast::LENGTH_SHORT)->show();
        h.looper.advance(100);
        // Without this the equality at the end could pass because nothing had been created.
        EXPECT_GT(tk::View::liveCount(), baseline + 10);

        // A showing dialog and an attached screen are held by more than the locals, so both are
        // taken down before the block ends.
        dialog->dismiss();
        h.windows.contentView().removeView(screen.get());
    }
    h.looper.advance(5000);  // the toast runs out
    EXPECT_EQ(tk::View::liveCount(), baseline);
}

TEST(LifetimeTest, a_showing_dialog_lives_on_without_its_owner_until_dismissed) {
    tktest::ToolkitHarness h;
    const long baseline = tk::View::liveCount();
    {
        // This local is the test's one reference to the dialog; after the block, being shown is
        // what keeps it alive.
        auto dialog = std::make_shared<tk::Dialog>(h.context, 0);
        dialog->setContentView(std::make_shared<tk::View>(h.context), tk::LayoutParams{100, 100});
        dialog->show();
    }
    h.frame();
    ASSERT_EQ(h.windows.windows().size(), 2u);
    // One is the view set as content above, the other is made by the toolkit.
    EXPECT_EQ(tk::View::liveCount(), baseline + 2);
    h.windows.dispatchBackKey();
    h.looper.runDue();
    EXPECT_EQ(tk::View::liveCount(), baseline);
}

}  // namespace
