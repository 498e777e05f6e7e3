/*
 * Drives the reward screen and the store toast through the module's own calls and compares what
 * ends up on the simulated screen. The reward tests put a card type in the store record, show the
 * screen, let pending work settle, then read its views and the number of open dialogs. The toast
 * tests build the shared toast view first, since a message set before that has nowhere to go. Both
 * parts are also released while showing, to prove that nothing stays visible and that the next use
 * builds new views.
 */
#include <gtest/gtest.h>

#include "StoreHarness.h"
#include "toolkit/ImageView.h"
#include "toolkit/Toast.h"

namespace opsui::test {
namespace {

class RewardScreenAndToastTest : public StoreHarness {
protected:
    void SetUp() override { loadPrompts(); }
    // Takes the result of the protected call before settling, so a test can check both the outcome
    // and the screen after pending work has run. The card type must be set in the store before
    // this call.
    ProtectedCall showReward() {
        const ProtectedCall result = rewardScreen().showRewardScreen(ctx(), dir());
        settle();
        return result;
    }
    // A missing view, or a view with no drawable, gives an empty string, so a test can compare
    // against "" to say that no picture is shown.
    std::string pictureOf(const std::shared_ptr<tk::ImageView>& view) const {
        return view && view->drawable() ? view->drawable()->source() : std::string();
    }
    // Each call makes a new toast, but the view inside is the one root that the toast part builds
    // once and returns again, so two toasts from here share their content.
    std::shared_ptr<tk::Toast> makeToast() {
        auto t = std::make_shared<tk::Toast>(*ctx());
        t->setView(toast().bankCardToastCommInitUI(ctx(), dir()));
        return t;
    }
};

TEST_F(RewardScreenAndToastTest, the_reward_screen_shows_the_name_and_picture_of_the_card_type) {
    struct Case {
        const char* type;
        const char* name;
        const char* picture;
    };
    const Case cases[] = {
        {"", "通用理财卡", "file:tivoran_bankcard_jp6.png"},
        {"6", "宝物理财卡", "file:tivoran_bankcard_jp4.png"},
        {"3", "活跃理财卡", "file:tivoran_bankcard_jp1.png"},
        {"9", "回流理财卡", "file:tivoran_bankcard_jp7.png"},
    };
    // Keeps the root of the first success alive across the loop, so later rounds are compared with
    // that same view object.
    std::shared_ptr<tk::RelativeLayout> firstRoot;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        module_->store().BankCardTypeModel_Type = c.type;
        ASSERT_TRUE(showReward().ok);
        EXPECT_TRUE(rewardWindow()->isShowing());
        EXPECT_EQ(rewardScreen().cardName()->text(), c.name);
        EXPECT_EQ(pictureOf(rewardScreen().cardPicture()), c.picture);
        if (!firstRoot) firstRoot = rewardScreen().root();
        EXPECT_EQ(rewardScreen().root(), firstRoot) << "every success shows the same screen";
        // Closing through the confirm handler brings the dialog count back to zero, so the next
        // card type starts from an empty screen.
        rewardScreen().onConfirmClick();
        settle();
        EXPECT_EQ(dialogsOnScreen(), 0);
    }
}

TEST_F(RewardScreenAndToastTest, a_card_type_without_an_entry_keeps_the_reward_screen_hidden) {
    // None of these ids has an entry: two are numbers and one is not a number at all. The call
    // reports failure and must not leave a dialog open.
    for (const char* type : {"12", "通用", "2"}) {
        SCOPED_TRACE(type);
        module_->store().BankCardTypeModel_Type = type;
        EXPECT_FALSE(showReward().ok);
        EXPECT_EQ(dialogsOnScreen(), 0);
    }
    // "08" reads as the number 8 and so finds a name, but the picture lookup uses the text "08",
    // which matches nothing. The screen therefore opens with a name and no picture.
    module_->store().BankCardTypeModel_Type = "08";
    ASSERT_TRUE(showReward().ok) << "the name is looked up by number";
    EXPECT_EQ(rewardScreen().cardName()->text(), "通用理财卡");
    EXPECT_EQ(pictureOf(rewardScreen().cardPicture()), "") << "the picture follows the id as written";
}

TEST_F(RewardScreenAndToastTest, the_reward_screen_takes_the_taps_outside_its_panel_and_closes_by_its_button) {
    module_->store().BankCardTypeModel_Type = "8";
    ASSERT_TRUE(showReward().ok);
    const tk::RectF panel = rewardScreen().notice()->screenBounds();
    EXPECT_EQ(panel.width(), 960);
    // The point 5,5 lies outside the panel. Down and Up together make a full tap, which the dialog
    // must swallow without closing.
    touchAt(sim::TouchAction::Down, 5, 5);
    touchAt(sim::TouchAction::Up, 5, 5);
    EXPECT_EQ(dialogsOnScreen(), 1) << "a tap on the backdrop does nothing";
    tap(*rewardScreen().confirmButton());
    EXPECT_EQ(dialogsOnScreen(), 0);
    EXPECT_TRUE(rewardWindow()) << "the dialog is kept for the next success";
}

TEST_F(RewardScreenAndToastTest, without_a_directory_no_reward_dialog_is_made) {
    // Called directly because the helper passes a directory each time.
    const ProtectedCall result = rewardScreen().showRewardScreen(ctx(), std::nullopt);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(rewardWindow());
    rewardScreen().setbankCardGetData();  // nothing built: nothing done
    EXPECT_FALSE(rewardScreen().root());
}

TEST_F(RewardScreenAndToastTest, releasing_the_reward_screen_while_it_shows_leaves_nothing_on_screen) {
    ASSERT_TRUE(showReward().ok);
    // Holding the old root lets the test look at its children after the release. It also keeps
    // that address in use, so the later comparison with the new root cannot match by chance.
    auto oldRoot = rewardScreen().root();
    rewardScreen().destoryBankCardGetUI();
    settle();
    EXPECT_EQ(dialogsOnScreen(), 0);
    EXPECT_FALSE(rewardWindow());
    EXPECT_FALSE(rewardScreen().root());
    EXPECT_EQ(oldRoot->childCount(), 0);
    // A second release with nothing built must do no harm, and the screen must still open
    // afterwards.
    rewardScreen().destoryBankCardGetUI();
    ASSERT_TRUE(showReward().ok);
    EXPECT_NE(rewardScreen().root(), oldRoot) << "the next use builds afresh";
}

TEST_F(RewardScreenAndToastTest, the_toast_message_is_html_and_an_empty_one_leaves_an_empty_text) {
    toast().setBankCardToastComm("before the build");  // nothing to put it in
    EXPECT_FALSE(toast().message());
    EXPECT_FALSE(toast().bankCardToastCommInitUI(nullptr, dir()));
    EXPECT_FALSE(toast().bankCardToastCommInitUI(ctx(), std::nullopt));
    ASSERT_TRUE(toast().bankCardToastCommInitUI(ctx(), dir()));
    EXPECT_EQ(toast().bankCardToastCommInitUI(ctx(), dir()), toast().root()) << "built once";

    toast().setBankCardToastComm("奖励已经发放到邮箱！<br/>网络异常可能导致延迟，请耐心等待");
    EXPECT_EQ(toast().message()->text(), "奖励已经发放到邮箱！\n网络异常可能导致延迟，请耐心等待");
    toast().setBankCardToastComm("");
    EXPECT_EQ(toast().message()->text(), "");
    // Puts text back first; otherwise the message would already be empty and the absent value
    // would prove nothing.
    toast().setBankCardToastComm("x");
    toast().setBankCardToastComm(std::nullopt);
    EXPECT_EQ(toast().message()->text(), "");
}

TEST_F(RewardScreenAndToastTest, releasing_the_toast_takes_its_toasts_off_the_screen_and_out_of_the_queue) {
    auto first = makeToast();
    auto second = makeToast();
    toast().setBankCardToastComm("M1");
    toast().showStoreToast(first);
    toast().showStoreToast(second);
    settle();
    // Two toasts were shown but one is up, so the second is waiting its turn. The release below
    // has to deal with both.
    ASSERT_EQ(toastsOnScreen(), 1);
    toast().destoryCardToastCommUI();
    settle();
    EXPECT_EQ(toastsOnScreen(), 0);
    // Moves the clock on to give a toast still in the queue its chance to appear.
    advance(10000);
    EXPECT_EQ(toastsOnScreen(), 0) << "the waiting toast does not come up either";
    EXPECT_FALSE(toast().root());
    EXPECT_TRUE(toast().bankCardToastCommInitUI(ctx(), dir())) << "the next toast builds afresh";
}

}  // namespace
}  // namespace opsui::test
