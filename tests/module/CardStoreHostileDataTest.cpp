// Odd host data played through the wealth-card store the way a player meets it: each case is a
// small change to a sane channel of cards, and the whole run (start-up, opening, a refresh, every
// tab, both arrows, every claim button, buy and rules, closing, destroying and opening again) must
// finish with no error escaping anywhere and with every view released once the module is dropped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreHarness.h"
#include "CardStoreHostileCases.h"
#include "GuardedPlay.h"
#include "module/ids/ViewIds.h"

namespace opsui::test {
namespace {

class CardStoreHostileDataTest : public GuardedPlay<StoreHarness> {
protected:
    static bool isShown(const tk::ViewPtr& view) { return view && view->isShown(); }

    void tapEveryClaimButton() {
        for (const auto& [position, views] : store().rewardColumns().columns()) {
            const auto& column = views.column;
            for (int id : {VopelBankCardItemButtonID, VopelBankItemCardButtonID}) {
                tk::View* button = column->findViewById(id);
                if (button && button->isShown()) tapView(*button);
            }
        }
    }
    void tapEveryTab() {
        const auto& list = views().tabList;
        if (!list || !list->adapter()) return;
        const int count = list->adapter()->count();
        for (int position = 0; position < count && position < 12; ++position) {
            const int child = position - list->firstVisiblePosition();
            if (child >= list->childCount()) {
                if (isShown(views().nextArrow)) tapView(*views().nextArrow);
                continue;
            }
            if (child >= 0) tapView(*list->childAt(child));
            tapEveryClaimButton();
        }
        if (isShown(views().previousArrow)) tapView(*views().previousArrow);
    }
    void playTheStore() {
        entry("switchModule", {ctx(), dir()});
        entry("showDialogByFlag", {"5", ctx(), dir()});
        entry("dataBindToView");
        if (views().root && views().root->parent()) {
            tapEveryTab();
            if (isShown(views().buyButton)) tapView(*views().buyButton);
            if (isShown(views().rulesStrip)) tapView(*views().rulesStrip);
            entry("dataBindToView");
            looper().advance(1000);
            settleGuarded();
            if (isShown(views().closeButton)) tapView(*views().closeButton);
        }
        entry("closeAllDialog");
        entry("onDestory");
        entry("showDialogByFlag", {"5", ctx(), dir()});
        entry("closeAllDialog");
        entry("onDestory");
        entry("onDestory");
    }
};

TEST_F(CardStoreHostileDataTest, odd_host_data_never_breaks_the_store_and_every_view_is_released) {
    for (const hostile_store::Case& c : hostile_store::cases()) {
        SCOPED_TRACE(c.name);
        outsideErrors_.clear();
        runaway_ = false;
        const long before = tk::View::liveCount();
        load(c.fixture);
        playTheStore();
        EXPECT_FALSE(runaway_) << "work kept falling due without the clock moving on";
        EXPECT_EQ(outsideErrors_, std::vector<std::string>{});
        EXPECT_EQ(errorLines(), "");
        module_->closeAllDialog();
        module_.reset();
        touch_.reset();
        host_.reset();
        EXPECT_EQ(tk::View::liveCount(), before);
    }
}

}  // namespace
}  // namespace opsui::test
