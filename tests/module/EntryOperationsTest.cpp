/*
 * Drives the module's entry operations against a fake host, with a recorder in place of the
 * screens, and compares the names of the calls that reach it, in order. Switch values are set on
 * the host and take effect in the module only once saveSwitch or switchModule reads them, so most
 * tests set, read and then act. The gift dialog tests also look at the dialog the module keeps
 * between claims, and the last test pins the values a module holds before any call.
 */
#include <gtest/gtest.h>

#include "module/Module.h"
#include "module/base/ModuleError.h"
#include "toolkit/Dialog.h"
#include "module/FakeHost.h"
#include "module/RecordingScreens.h"

namespace opsui {
namespace {

using Calls = std::vector<std::string>;

class EntryOperationsTest : public testing::Test {
protected:
    // One recorder fills all four slots, so calls to different screens land in a single list and
    // their order can be compared.
    EntryOperationsTest() {
        module.screens().activitiesPanel = screens;
        module.screens().bankCard = screens;
        module.screens().giftDialog = screens;
        module.screens().results = screens;
    }

    // Changes the host only; the module keeps its earlier values until the next switch read.
    void setSwitches(host::Text main, host::Text store) {
        host.switches.main = std::move(main);
        host.switches.store = std::move(store);
    }

    // The order of these members matters: the module is built on the host, so the host comes first
    // and is destroyed after it. The recorder is ready before the constructor body hands it out,
    // and ctx points into the host.
    test::FakeHost host;
    Module module{host};
    std::shared_ptr<test::RecordingScreens> screens = std::make_shared<test::RecordingScreens>();
    tk::Context* ctx = &host.context;
    const host::Text dir = "/res";
};

TEST_F(EntryOperationsTest, a_flag_opens_its_screen_only_as_the_exact_text_with_its_switch_on) {
    struct Case {
        const char* name;
        // Held as a host value rather than text, so that the number 4 and the text "4" stay
        // different cases; only the text opens a screen.
        host::Value flag;
        host::Text main, store;
        Calls expected;
    };
    const Case cases[] = {
        {"4 with main on", "4", "1", "0", {"loadActivityViewAndData"}},
        {"5 with store on, main off", "5", "0", "1", {"loadBankCardAndData"}},
        {"4 with main 0", "4", "0", "1", {}},
        {"4 with main absent", "4", std::nullopt, "1", {}},
        {"4 with main \" 1\"", "4", " 1", "1", {}},
        {"4 with main \"1.0\"", "4", "1.0", "1", {}},
        {"number 4", 4, "1", "1", {}},
        {"number 5", 5, "1", "1", {}},
        {"absent flag", host::Value(), "1", "1", {}},
        {"text 6", "6", "1", "1", {}},
        {"text 04", "04", "1", "1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The module and recorder are shared by all the cases, so calls left from the case before
        // would spoil the comparison.
        screens->calls.clear();
        setSwitches(c.main, c.store);
        // A switch read needs neither a context nor a directory.
        module.saveSwitch(nullptr, std::nullopt);
        module.showDialogByFlag(c.flag, ctx, dir);
        EXPECT_EQ(screens->calls, c.expected);
    }
}

// The switches are on at the host but unread, so the module still holds its empty load values and
// the flag matches no open switch. The metrics and identifiers are taken all the same, since that
// step does not depend on the switches.
TEST_F(EntryOperationsTest, before_any_switch_read_a_flag_opens_nothing_but_takes_metrics_and_identifiers) {
    setSwitches("1", "1");
    module.showDialogByFlag("4", ctx, dir);
    EXPECT_TRUE(screens->calls.empty());
    EXPECT_TRUE(module.scaling().hasMetrics());
    EXPECT_TRUE(module.resourceIds().isLoaded());
}

TEST_F(EntryOperationsTest, switches_change_only_at_a_switch_read) {
    setSwitches("1", "1");
    module.saveSwitch(nullptr, std::nullopt);
    // The module still holds "1" from the read above, so the next flag opens the panel although
    // the host now says "0".
    setSwitches("0", "0");
    module.showDialogByFlag("4", ctx, dir);
    EXPECT_EQ(screens->calls, (Calls{"loadActivityViewAndData"}));
    module.saveSwitch(nullptr, std::nullopt);
    module.showDialogByFlag("4", ctx, dir);
    // Still the one call from before: after the second read the flag adds nothing.
    EXPECT_EQ(screens->calls.size(), 1u);
}

TEST_F(EntryOperationsTest, start_up_builds_without_showing_the_screens_whose_switch_is_on) {
    struct Case {
        host::Text main, store;
        Calls expected;
    };
    const Case cases[] = {
        {"1", "1", {"initMainLayout", "initBankCardView"}},
        {"1", "0", {"initMainLayout"}},
        {std::nullopt, "1", {"initBankCardView"}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.main.value_or("<absent>") << "/" << c.store.value_or("<absent>"));
        screens->calls.clear();
        setSwitches(c.main, c.store);
        module.switchModule(ctx, dir);
        EXPECT_EQ(screens->calls, c.expected);
        // The host's value is kept as it came, so an absent switch stays absent and does not
        // become empty text.
        EXPECT_EQ(module.switches().mact_switch, c.main);
    }
    EXPECT_EQ(module.scaling().screenWidth(), 1920);
}

TEST_F(EntryOperationsTest, metrics_are_taken_by_the_first_call_with_a_context_and_then_kept) {
    // A null context takes nothing and does not count as the first call, so the next one can still
    // load both.
    module.loadScreenDpiAndResource(nullptr);
    EXPECT_FALSE(module.scaling().hasMetrics());
    EXPECT_FALSE(module.resourceIds().isLoaded());
    module.loadScreenDpiAndResource(ctx);
    EXPECT_EQ(module.scaling().screenHeight(), 1080);
    // A height of 720 would show if the metrics were taken again; 1080 must survive both the
    // second load and the destroy.
    host.context.setDisplayMetrics({1280, 720, 2, 2, 320, 320});
    module.loadScreenDpiAndResource(ctx);
    module.onDestory();
    EXPECT_EQ(module.scaling().screenHeight(), 1080);
}

TEST_F(EntryOperationsTest, each_data_bind_is_guarded_on_its_own_and_its_failure_is_dropped_silently) {
    setSwitches("1", "1");
    module.saveSwitch(ctx, dir);
    for (const char* failing : {"", "dataBindToActivitiesPanelLuck", "dataBindToBankCard"}) {
        SCOPED_TRACE(failing);
        screens->calls.clear();
        // The empty name matches no call, so the first round is the case where nothing fails.
        screens->failing = {failing};
        host.log.lines.clear();
        EXPECT_NO_THROW(module.dataBindToView());
        // Both names appear even when the first bind fails, which shows that its failure does not
        // stop the second.
        EXPECT_EQ(screens->calls, (Calls{"dataBindToActivitiesPanelLuck", "dataBindToBankCard"}));
        EXPECT_TRUE(host.log.lines.empty());
    }
    screens->failing = {"dataBindToActivitiesPanelLuck", "dataBindToBankCard"};
    EXPECT_NO_THROW(module.dataBindToView());
}

TEST_F(EntryOperationsTest, data_binds_follow_the_switches) {
    setSwitches("0", "1");
    module.saveSwitch(ctx, dir);
    module.dataBindToView();
    EXPECT_EQ(screens->calls, (Calls{"dataBindToBankCard"}));
}

// Unlike the data binds, closing and destroying ignore the switches, so a screen is still taken
// down after its switch has gone off.
TEST_F(EntryOperationsTest, closing_and_destroying_reach_both_screens_panel_first_whatever_the_switches) {
    setSwitches("0", "0");
    module.saveSwitch(ctx, dir);
    module.closeAllDialog();
    module.onDestory();
    EXPECT_EQ(screens->calls,
        (Calls{"closeActivityPanel", "closeVopelBandCard", "onPanelDestory", "destoryBankCardView"}));
}

// The failure is held until the store has had its turn and only then reaches the caller, whereas a
// failed data bind is swallowed.
TEST_F(EntryOperationsTest, a_panel_that_fails_to_close_still_lets_the_store_close_and_reports_the_failure) {
    screens->failing = {"closeActivityPanel", "onPanelDestory"};
    EXPECT_THROW(module.closeAllDialog(), std::runtime_error);
    EXPECT_THROW(module.onDestory(), std::runtime_error);
    // The list is not cleared between the two operations, so it shows the store's call following
    // the panel's failure in each.
    EXPECT_EQ(screens->calls,
        (Calls{"closeActivityPanel", "closeVopelBandCard", "onPanelDestory", "destoryBankCardView"}));
}

TEST_F(EntryOperationsTest, a_network_answer_reaches_the_result_handling_unchanged) {
    module.callByName("netWorkBroadcastReceiverBack",
        {"gpmPropPay", host::Value::record(std::make_shared<host::ResponseModel>()), "{\"ret\":0}", ctx, "/res"});
    EXPECT_EQ(screens->calls, (Calls{"onReceive gpmPropPay {\"ret\":0} /res"}));
}

// Loads the metrics first because the dialog's content is sized from them, and gives the recorder
// a layout to serve as that content.
class GiftDialogTest : public EntryOperationsTest {
protected:
    GiftDialogTest() {
        module.loadScreenDpiAndResource(ctx);
        screens->giftContent = std::make_shared<tk::FrameLayout>(host.context);
    }
};

TEST_F(GiftDialogTest, the_first_claim_makes_a_full_screen_dialog_and_shows_it_after_the_animation) {
    module.setAndshowGiftDetialDialog(ctx, dir, std::nullopt, std::nullopt);
    const auto& dialog = module.dialogs().sendGiftDialog;
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isShowing());
    EXPECT_EQ(dialog->contentView(), screens->giftContent);
    ASSERT_TRUE(dialog->contentView()->layoutParams());
    EXPECT_EQ(dialog->contentView()->layoutParams()->width, 1920);
    EXPECT_EQ(dialog->contentView()->layoutParams()->height, 1080);
    EXPECT_EQ(screens->calls, (Calls{"sendGiftInitUI", "eachSendGiftAnimation"}));
}

TEST_F(GiftDialogTest, a_second_claim_reuses_the_dialog_and_a_dropped_dialog_is_made_anew) {
    module.setAndshowGiftDetialDialog(ctx, dir, std::nullopt, std::nullopt);
    auto first = module.dialogs().sendGiftDialog;
    module.setAndshowGiftDetialDialog(ctx, dir, std::nullopt, std::nullopt);
    EXPECT_EQ(module.dialogs().sendGiftDialog, first);
    // The content is built once, with the dialog; a further claim runs only the animation.
    EXPECT_EQ(screens->calls, (Calls{"sendGiftInitUI", "eachSendGiftAnimation", "eachSendGiftAnimation"}));

    // The local pointer keeps the old dialog alive, so the new one cannot take its address and the
    // inequality proves a new object.
    first->dismiss();
    module.dialogs().sendGiftDialog.reset();
    screens->giftContent = std::make_shared<tk::FrameLayout>(host.context);
    module.setAndshowGiftDetialDialog(ctx, dir, std::nullopt, std::nullopt);
    EXPECT_NE(module.dialogs().sendGiftDialog, first);
}

// The dialog is stored before the animation runs and shown only after it succeeds. A failure
// therefore leaves a hidden dialog that the next claim can use, with nothing thrown or logged.
TEST_F(GiftDialogTest, a_failed_animation_keeps_the_dialog_hidden_silently_and_the_next_claim_reuses_it) {
    screens->failing = {"eachSendGiftAnimation"};
    host.log.lines.clear();
    module.setAndshowGiftDetialDialog(ctx, dir, std::nullopt, std::nullopt);
    auto dialog = module.dialogs().sendGiftDialog;
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->isShowing());
    EXPECT_TRUE(host.log.lines.empty());

    screens->failing.clear();
    module.setAndshowGiftDetialDialog(ctx, dir, std::nullopt, std::nullopt);
    EXPECT_EQ(module.dialogs().sendGiftDialog, dialog);
    EXPECT_TRUE(dialog->isShowing());
}

// Missing content is reported to the caller, unlike a failed animation, and no half-made dialog is
// left for a later claim to reuse.
TEST_F(GiftDialogTest, without_content_no_dialog_is_made_and_the_call_fails) {
    screens->giftContent = nullptr;
    EXPECT_THROW(module.setAndshowGiftDetialDialog(ctx, dir, std::nullopt, std::nullopt), ModuleError);
    EXPECT_FALSE(module.dialogs().sendGiftDialog);
}

// The switches start as empty text, not absent, and neither equals "1", so every screen stays shut
// until the first read. Likewise actChannelId starts empty while xcurrency_type starts absent.
TEST(ModuleLoadTest, a_fresh_module_holds_the_load_values) {
    test::FakeHost host;
    Module module(host);
    EXPECT_EQ(module.switches().mact_switch, "");
    EXPECT_EQ(module.switches().mlucky_switch, "");
    EXPECT_EQ(module.switches().fukubukuro_switch, "");
    EXPECT_EQ(module.channels().act_main_channel_id, 20112);
    EXPECT_EQ(module.channels().ads_act_channel_id, 20111);
    EXPECT_EQ(module.channels().bank_card_channel_id, 22034);
    EXPECT_EQ(module.transactions().ATTEND_ACT_TYPE, "-1");
    EXPECT_FALSE(module.scaling().hasMetrics());
    EXPECT_FALSE(module.panel().xcurrency_type);
    EXPECT_EQ(module.panel().actChannelId, "");
    EXPECT_FALSE(module.dialogs().sendGiftDialog);
}

}  // namespace
}  // namespace opsui
