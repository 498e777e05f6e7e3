/*
 * Drives the tip dialog of a loaded module and checks its texts, buttons, window and confirm
 * action. Set-ups reach the dialog either directly, after VoPelTipDialogInitLayout has built its
 * views, or through showTip, which also puts the window on screen and lets it settle. One dialog
 * object serves a whole test, so what an earlier set-up left in it carries over unless the test
 * destroys it. The module's origin and card type are shared state that some texts and buttons
 * depend on, so tests set them before the set-up. Host calls are counted from the last mark().
 */
#include <gtest/gtest.h>

#include "StoreHarness.h"
#include "hostapi/RedPointCallback.h"
#include "module/ids/ViewIds.h"

namespace opsui::test {
namespace {

using K = CommDialogTypeModel;

// Only the currency code and the price are filled in. In the texts below, currency "1" is diamonds
// with the price in tenths ("100" reads as 10), while "4" is colour diamonds with the price taken
// as it is.
host::GoodsModelPtr goods(const host::Text& currency, const host::Text& price) {
    auto g = std::make_shared<host::GoodsModel>();
    g->currency_type = currency;
    g->sRealPrice = price;
    return g;
}

// Members in `extra` go over the defaults, and a null there stands for an absent member, as in the
// case without an end time. The default rules text of this card is "内容40101".
host::ResponseActInfoModelPtr card(Json extra = Json::object()) {
    return sim::recordFromJson<host::ResponseActInfoModel>(activity("40101", "25", std::move(extra)), "card");
}

class TipDialogTest : public StoreHarness {
protected:
    // Loads the module without opening the store or building the dialog, so each test decides when
    // the views come into being.
    void SetUp() override { loadPrompts(); }

    // `g` is a goods record for BuyPromit but a plain goods name for OtherBefore, which takes its
    // price and currency from `price` and `pay` instead. Leaving out `action` passes an empty one.
    void setData(const std::string& kind, const host::Value& g = {}, const host::Text& price = std::nullopt,
        const host::Text& pay = std::nullopt, TipConfirmAction action = {}) {
        tip().VoPelTipDialogSetData(kind, g, price, pay, std::move(action));
    }
    /// What the player sees: title, which text area, which buttons and where the confirm sits.
    struct Look {
        // In every look expected here `cancel` and `centred` are opposites: the confirm is centred
        // exactly when the cancel button is hidden.
        std::string title;
        bool message;
        bool rules;
        bool cancel;
        bool centred;
    };
    Look look() const {
        TipDialog& t = tip();
        return {t.title()->text(), visible(t.message()), visible(t.rulesScroller()), visible(t.cancelButton()),
            t.confirmCentred()};
    }
    // Compares member by member so that a failure names the part that differs.
    void expectLook(const Look& want) const {
        const Look got = look();
        EXPECT_EQ(got.title, want.title);
        EXPECT_EQ(got.message, want.message);
        EXPECT_EQ(got.rules, want.rules);
        EXPECT_EQ(got.cancel, want.cancel);
        EXPECT_EQ(got.centred, want.centred);
    }
};

// The two balance prompts differ only by origin: "1" offers both buttons, "4" the confirm alone
// with another text.
TEST_F(TipDialogTest, each_kind_sets_up_its_title_text_and_buttons) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        Look look;
        std::string message;
    };
    const Case cases[] = {
        {"rules", [this] { tip().setBankCardCommonData(K::NoviceRule, card()); },
            {"活动规则", false, true, false, true}, ""},
        {"balance too low for diamonds",
            [this] {
                origin() = "1";
                tip().setBankCardCommonData(K::CreditLow, nullptr);
            },
            {"余额不足", true, false, true, false}, "钻石不足，去商店逛逛吧！"},
        {"balance too low for colour diamonds",
            [this] {
                origin() = "4";
                tip().setBankCardCommonData(K::CreditLow, nullptr);
            },
            {"余额不足", true, false, false, true}, "您的七彩石数量不足，无法购买哦！"},
        {"store purchase", [this] { setData(K::BuyPromit, host::Value::record(goods("1", "100"))); },
            {"提示", true, false, true, false}, "花费10钻石购买通用理财卡，确定吗？"},
        {"lucky-bag purchase", [this] { setData(K::OtherBefore, "超值福袋", "6", "2"); },
            {"提示", true, false, true, false}, "花费6人民币购买超值福袋,确定吗?"},
        {"unsupported currency", [this] { setData(K::IllegalTypePurchase); },
            {"提示", true, false, true, false}, "暂不支持的支付类型"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh build for each case, because a kind may leave parts untouched. The unsupported
        // currency, for one, sets no buttons, so its two buttons here are those of a new dialog.
        tip().destroyVoPelTipDialogInitLayout();
        ASSERT_TRUE(tip().VoPelTipDialogInitLayout(ctx(), dir()));
        c.setUp();
        expectLook(c.look);
        // The rules case hides the message area, so its empty `message` is a filler and is not
        // compared.
        if (c.look.message) {
            EXPECT_EQ(tip().message()->text(), c.message);
        }
    }
}

// Works on one dialog without rebuilding it, so the order of the set-ups is the point of the test.
// The SCOPED_TRACE texts pile up until the end of the test; a late failure prints the earlier ones
// too, and the newest is the one that applies.
TEST_F(TipDialogTest, a_kind_that_leaves_a_part_as_it_was_keeps_what_the_previous_kind_set) {
    ASSERT_TRUE(tip().VoPelTipDialogInitLayout(ctx(), dir()));
    tip().setBankCardCommonData(K::NoviceRule, card());
    setData(K::OtherBefore, "福袋", "60", "1");
    SCOPED_TRACE("after the rules a lucky-bag confirmation has both buttons, the confirm at the right");
    expectLook({"提示", true, false, true, false});

    // The rules are set again to put the confirm alone in the middle. Without this the two buttons
    // of the lucky-bag prompt would still be there and nothing would show that the next kind keeps
    // them.
    tip().setBankCardCommonData(K::NoviceRule, card());
    setData(K::IllegalTypePurchase);
    SCOPED_TRACE("after the rules the unsupported currency shows its message and keeps the rules' buttons");
    expectLook({"提示", true, false, false, true});
    EXPECT_EQ(tip().message()->text(), "暂不支持的支付类型");

    // Gives the dialog a text and buttons that can be recognised afterwards. Origin "-1" matches
    // neither balance prompt, so CreditLow then changes the title and nothing else.
    setData(K::BuyPromit, host::Value::record(goods("1", "100")));
    origin() = "-1";
    tip().setBankCardCommonData(K::CreditLow, nullptr);
    SCOPED_TRACE("balance too low with another origin keeps the text and the buttons");
    expectLook({"余额不足", true, false, true, false});
    EXPECT_EQ(tip().message()->text(), "花费10钻石购买通用理财卡，确定吗？");
}

// The cases share one dialog, so the empty strings expected after a filled case also show that old
// text is cleared and not just left unset.
TEST_F(TipDialogTest, the_rules_show_the_cards_period_and_rules_text) {
    ASSERT_TRUE(tip().VoPelTipDialogInitLayout(ctx(), dir()));
    struct Case {
        const char* name;
        host::ResponseActInfoModelPtr card;
        std::string period;
        std::string body;
    };
    // The period line needs both the activity time text and an end time: with `act_end_time` null
    // it stays empty although `actTime` is "x". In the body, markup is dropped and a paragraph
    // ends in two line feeds, so "<p>每日<b>领取</b></p>" becomes "每日领取\n\n".
    const Case cases[] = {
        {"a whole card", card({{"actTime", "2025.12.25-2026.02.01"}, {"act_content", "<p>每日<b>领取</b></p>"}}),
            "活动时间：2025.12.25-2026.02.01", "每日领取\n\n"},
        {"no activity time text", card({{"actTime", nullptr}}), "", "内容40101\n\n"},
        {"no end time", card({{"act_end_time", nullptr}, {"actTime", "x"}}), "", "内容40101\n\n"},
        {"empty rules text", card({{"act_content", ""}, {"actTime", "x"}}), "活动时间：x", ""},
        {"no card", nullptr, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tip().setBankCardCommonData(K::NoviceRule, c.card);
        EXPECT_EQ(tip().periodLine()->text(), c.period);
        EXPECT_EQ(tip().rulesBody()->text(), c.body);
    }
}

// Covers the store's purchase text, built from a goods record, and the lucky-bag text, built from
// loose strings. Their punctuation differs: full-width comma and question mark in the first,
// half-width in the second.
TEST_F(TipDialogTest, purchase_texts_name_the_price_currency_and_card_or_goods) {
    ASSERT_TRUE(tip().VoPelTipDialogInitLayout(ctx(), dir()));
    struct Case {
        const char* name;
        std::string cardType;
        host::GoodsModelPtr goods;
        std::string text;
    };
    // Diamond prices are divided by ten and kept to fourteen significant digits:
    // "12345678901234567" becomes 1234567890123456.7 and is written 1234567890123500. Numbers are
    // written out without an exponent, so "1e-320" in tenths is 1e-321: "0.", 320 zeros and a 1.
    const Case cases[] = {
        {"diamond price in tenths", "8", goods("1", "100"), "花费10钻石购买通用理财卡，确定吗？"},
        {"a fraction of a diamond", "5", goods("1", "65"), "花费6.5钻石购买钻石理财卡，确定吗？"},
        {"colour diamonds as they are", "7", goods("4", "18"), "花费18彩钻购买宠物理财卡，确定吗？"},
        {"no card type is the general card", "", goods("4", "18"), "花费18彩钻购买通用理财卡，确定吗？"},
        {"another currency says nothing", "8", goods("2", "600"), ""},
        {"no price says nothing", "8", goods("1", ""), ""},
        {"no goods says nothing", "8", nullptr, ""},
        {"fourteen digits at most", "8", goods("1", "12345678901234567"), "花费1234567890123500钻石购买通用理财卡，确定吗？"},
        {"a round price has no exponent", "8", goods("1", "1000000"), "花费100000钻石购买通用理财卡，确定吗？"},
        {"nor has a round colour-diamond price", "7", goods("4", "100000"), "花费100000彩钻购买宠物理财卡，确定吗？"},
        // Written as the store's buy button writes it (it read 9.8813129168249e-322 here).
        {"a tiny price", "8", goods("1", "1e-320"), "花费0." + std::string(320, '0') + "1钻石购买通用理财卡，确定吗？"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The card's name in the text comes from this shared member and not from the goods: "8"
        // and the empty string give the general card, "5" the diamond card, "7" the pet card.
        module_->store().BankCardTypeModel_Type = c.cardType;
        setData(K::BuyPromit, host::Value::record(c.goods), std::nullopt, std::nullopt,
            TipConfirmAction([](const host::Text&) {}));
        EXPECT_EQ(tip().message()->text(), c.text);
        EXPECT_TRUE(tip().hasConfirmAction()) << "the action is armed whatever the text";
    }
    // The lucky-bag text copies the price as it is given: "60" stays 60 with no tenths, and "6.50"
    // keeps its last zero. When the price is empty or absent the currency name is left out as
    // well.
    EXPECT_EQ(TipDialogBinder::otherBeforeText("福袋", "60", "1"), "花费60钻石购买福袋,确定吗?");
    EXPECT_EQ(TipDialogBinder::otherBeforeText("福袋", "6.50", "2"), "花费6.50人民币购买福袋,确定吗?");
    EXPECT_EQ(TipDialogBinder::otherBeforeText("福袋", "", "4"), "花费购买福袋,确定吗?");
    EXPECT_EQ(TipDialogBinder::otherBeforeText(std::nullopt, std::nullopt, std::nullopt), "花费购买,确定吗?");
}

// A set-up that throws inside showTip must come back as a failed call and must not leave a
// half-filled window on screen.
TEST_F(TipDialogTest, a_set_up_that_fails_keeps_the_dialog_hidden) {
    struct Case {
        const char* name;
        std::string cardType;
        host::GoodsModelPtr goods;
    };
    // The first two cases fail on looking up the card's name, the last two on the price; "1e999"
    // is written as a number but overflows a double.
    const Case cases[] = {
        {"a card type without an entry", "12", goods("1", "100")},
        {"a card type that is no number", "钻石", goods("1", "100")},
        {"a price that is no number", "8", goods("1", "十元")},
        {"a price beyond every number", "8", goods("4", "1e999")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        module_->store().BankCardTypeModel_Type = c.cardType;
        // The window object exists even though the set-up failed, which is why it can be asked
        // whether it is showing.
        const ProtectedCall result = showTip([&] { setData(K::BuyPromit, host::Value::record(c.goods)); });
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(tipWindow()->isShowing());
        EXPECT_EQ(dialogsOnScreen(), 0);
    }
    module_->store().BankCardTypeModel_Type = "8";
    EXPECT_TRUE(showTip([&] { setData(K::BuyPromit, host::Value::record(goods("1", "100"))); }).ok);
    EXPECT_EQ(dialogsOnScreen(), 1) << "the same dialog shows once a set-up succeeds";
}

// Before the views are built the set-ups behave differently: setBankCardCommonData throws
// ModuleError, while VoPelTipDialogSetData returns quietly and does not even keep the action.
TEST_F(TipDialogTest, without_views_no_dialog_is_made_and_set_ups_before_the_build_are_refused_or_ignored) {
    EXPECT_FALSE(tip().VoPelTipDialogInitLayout(ctx(), std::nullopt));
    EXPECT_FALSE(tip().VoPelTipDialogInitLayout(nullptr, dir()));
    EXPECT_THROW(tip().setBankCardCommonData(K::NoviceRule, card()), ModuleError);
    origin() = "1";
    EXPECT_THROW(tip().setBankCardCommonData(K::CreditLow, nullptr), ModuleError);
    setData(K::BuyPromit, host::Value::record(goods("1", "100")), std::nullopt, std::nullopt,
        TipConfirmAction([](const host::Text&) {}));
    EXPECT_FALSE(tip().hasConfirmAction()) << "a set-up before the build does nothing";

    // The set-up passed here is empty and cannot fail, so the refusal comes from the missing
    // directory alone. No window object may be left behind either.
    const ProtectedCall result = tip().showTipDialog(ctx(), std::nullopt, [] {});
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(tipWindow()) << "an empty window would take every touch";
    EXPECT_EQ(dialogsOnScreen(), 0);
}

// Each case sets up, shows, confirms and closes the same dialog. The purchase without an action
// follows two that had one, so it also shows that an earlier action does not survive into the next
// set-up.
TEST_F(TipDialogTest, confirm_runs_the_kinds_action_and_closes) {
    std::vector<std::string> bought;
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::vector<std::string> bought;
        std::size_t diamondShop;
    };
    // Records the text handed to the action; "<absent>" keeps a missing text apart from an empty
    // one.
    auto action = [&bought](const host::Text& t) { bought.push_back(t.value_or("<absent>")); };
    const Case cases[] = {
        {"store purchase", [&] { setData(K::BuyPromit, host::Value::record(goods("1", "1")), {}, {}, action); },
            {"购买"}, 0},
        {"lucky-bag purchase", [&] { setData(K::OtherBefore, "福袋", "6", "2", action); }, {"购买"}, 0},
        {"purchase without an action", [this] { setData(K::OtherBefore, "福袋", "6", "2"); }, {}, 0},
        {"diamonds too low opens the shop",
            [this] {
                origin() = "1";
                tip().setBankCardCommonData(K::CreditLow, nullptr);
            },
            {}, 1},
        {"colour diamonds too low only closes",
            [this] {
                origin() = "4";
                tip().setBankCardCommonData(K::CreditLow, nullptr);
            },
            {}, 0},
        {"rules only close", [this] { tip().setBankCardCommonData(K::NoviceRule, nullptr); }, {}, 0},
        {"unsupported currency only closes, even with an action held",
            [&] { setData(K::IllegalTypePurchase, {}, {}, {}, action); }, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bought.clear();
        ASSERT_TRUE(showTip([&] { c.setUp(); }).ok);
        ASSERT_TRUE(tipWindow()->isShowing());
        // Marks after the dialog is shown, so that only host calls made by the tap are counted.
        mark();
        tap(*tip().confirmButton());
        EXPECT_EQ(bought, c.bought);
        EXPECT_EQ(callsSince("TivoranCallBack.gotoDiamondDic").size(), c.diamondShop);
        EXPECT_TRUE(callsSince("ActiveDataController.setButtonClickable").empty()) << "a confirm keeps the lock";
        EXPECT_FALSE(tipWindow()->isShowing());
        EXPECT_EQ(dialogsOnScreen(), 0);
    }
}

// TipConfirmAction also takes a host callback object in place of a function, and must hand it the
// same text, "购买".
TEST_F(TipDialogTest, a_host_callback_is_called_with_the_button_text) {
    struct Callback : host::RedPointCallback {
        void onActNumCallback(const host::Text& text) override { texts.push_back(text.value_or("<absent>")); }
        std::vector<std::string> texts;
    };
    auto callback = std::make_shared<Callback>();
    ASSERT_TRUE(showTip([&] { setData(K::OtherBefore, "福袋", "60", "1", TipConfirmAction(callback)); }).ok);
    tap(*tip().confirmButton());
    EXPECT_EQ(callback->texts, std::vector<std::string>{"购买"});
}

// Cancel makes the buttons clickable again through exactly one host call and leaves the action
// unrun. Confirm, by contrast, makes no such call.
TEST_F(TipDialogTest, cancel_releases_the_purchase_under_way_and_closes) {
    bool bought = false;
    ASSERT_TRUE(showTip([&] { setData(K::OtherBefore, "福袋", "60", "1", [&](const host::Text&) { bought = true; }); }).ok);
    mark();
    tap(*tip().cancelButton());
    EXPECT_FALSE(bought);
    EXPECT_EQ(callsSince("ActiveDataController.setButtonClickable").size(), 1u);
    EXPECT_EQ(dialogsOnScreen(), 0);

    mark();
    // Calls the handler directly, since the dialog is gone and its button can no longer be tapped.
    // A second release here would come from a dialog that is not showing.
    tip().onCancelClick();
    EXPECT_TRUE(callsSince("ActiveDataController.setButtonClickable").empty()) << "only while the dialog shows";
}

// The frame's corner is (1136 - 776) / 2 = 180 and (640 - 518) / 2 = 61, and the buttons' top is
// 61 + 421 + 5 = 487. Side by side, each button stands 30 in from its edge of the frame: 180 + 30
// = 210 and 956 - 30 - 289 = 637.
TEST_F(TipDialogTest, the_buttons_stand_side_by_side_or_the_confirm_alone_in_the_middle) {
    ASSERT_TRUE(showTip([&] { setData(K::OtherBefore, "福袋", "60", "1"); }).ok);
    // The 776 x 518 frame is centred on the 1136 x 640 screen: left 180, top 61; the buttons sit
    // 5 below the 421 high panel.
    auto box = [](const tk::ViewPtr& v) {
        const tk::RectF b = v->screenBounds();
        return std::vector<float>{b.left, b.top, b.width(), b.height()};
    };
    EXPECT_EQ(box(tip().cancelButton()), (std::vector<float>{210, 487, 289, 92}));
    EXPECT_EQ(box(tip().confirmButton()), (std::vector<float>{637, 487, 289, 92}));
    EXPECT_EQ(box(tip().message()), (std::vector<float>{217.5f, 61 + 70 + 10, 701, 284}));

    tip().setBankCardCommonData(K::NoviceRule, card());
    // Bounds change only with a layout pass, so the screen must settle first. The lone confirm
    // then starts at 180 + (776 - 289) / 2 = 423.5, and the rules take the very box the message
    // had.
    settle();
    EXPECT_EQ(box(tip().confirmButton()), (std::vector<float>{423.5f, 487, 289, 92}));
    EXPECT_EQ(box(tip().rulesScroller()), (std::vector<float>{217.5f, 141, 701, 284}));
}

TEST_F(TipDialogTest, destroying_while_showing_takes_the_dialog_away_and_the_next_use_builds_afresh) {
    ASSERT_TRUE(showTip([&] { tip().setBankCardCommonData(K::NoviceRule, card()); }).ok);
    // Holding the first root keeps it alive after the release. Its emptied children can then be
    // checked, and a new root cannot turn up at the same address and pass for the old one.
    const std::shared_ptr<tk::RelativeLayout> firstRoot = tip().root();
    ASSERT_EQ(dialogsOnScreen(), 1);

    tip().destroyVoPelTipDialogInitLayout();
    settle();
    EXPECT_EQ(dialogsOnScreen(), 0);
    EXPECT_FALSE(tipWindow());
    EXPECT_FALSE(tip().root());
    EXPECT_FALSE(tip().confirmButton());
    EXPECT_EQ(firstRoot->childCount(), 0);
    EXPECT_EQ(tip().kind(), "");
    tip().destroyVoPelTipDialogInitLayout();  // twice is harmless

    // Picks a kind that leaves the buttons alone. The old dialog had only a centred confirm from
    // the rules, so two buttons here can only come from a new build.
    ASSERT_TRUE(showTip([&] { setData(K::IllegalTypePurchase); }).ok);
    EXPECT_NE(tip().root(), firstRoot);
    EXPECT_EQ(tip().title()->text(), "提示");
    EXPECT_TRUE(visible(tip().cancelButton())) << "a fresh dialog starts with both buttons";
    EXPECT_FALSE(tip().confirmCentred());
}

// Goes through the module's own release call instead of the dialog's, to show that the one leads
// to the other.
TEST_F(TipDialogTest, the_activities_panels_release_also_releases_the_tip_dialog) {
    ASSERT_TRUE(showTip([&] { setData(K::IllegalTypePurchase); }).ok);
    call("onDestory");
    EXPECT_EQ(dialogsOnScreen(), 0);
    EXPECT_FALSE(tip().root());
}

}  // namespace
}  // namespace opsui::test
