/*
 * Plays the gift dialog inside a loaded module: goods go in through setAndshowGiftDetialDialog, an
 * opening animation runs for 3000 ms, and then a panel with up to four goods cells replaces it.
 * The tests step the clock to either side of that end and read the views through the dialog the
 * module holds. They cover a replay during a run, reuse of the same cells for other goods, layout,
 * taps, and release of the views when the dialog or the activities panel is destroyed.
 */
#include <gtest/gtest.h>

#include "module/ActivitiesHarness.h"
#include "module/gift_dialog/GiftDialog.h"
#include "toolkit/Dialog.h"

namespace opsui {
namespace {

using test::backgroundOf;
using test::Json;

// The default picture address is not empty, so a test of the default picture has to pass an empty
// one. For name and count, std::nullopt means absent, which is distinct from an empty text.
host::PrizeModelPtr prize(host::Text name, host::Text count, host::Text picture = "https://img.test/p.png") {
    auto p = std::make_shared<host::PrizeModel>();
    p->goodname = std::move(name);
    p->goodcount = std::move(count);
    p->good_pic_url = std::move(picture);
    return p;
}

// Numbering starts at 1 while cells start at 0: cell 2 shows 礼物3 with count 3. A count of 0 gives
// an empty list, which is not the same input as an absent one.
host::HostList<host::PrizeModel> goodsNamed(int count) {
    std::vector<host::PrizeModelPtr> goods;
    for (int i = 1; i <= count; ++i) goods.push_back(prize("礼物" + std::to_string(i), std::to_string(i)));
    return goods;
}

// A null view counts as hidden. Only the view's own visibility is read, so the answer says nothing
// about a hidden parent.
bool shown(const tk::ViewPtr& view) { return view && view->visibility() == tk::Visibility::Visible; }

class GiftReceivedDialogTest : public test::ActivitiesHarness {
protected:
    void SetUp() override {
        load(test::panelFixture(Json::array({test::activity("1", "14")}), Json::array()));
        call("switchModule", {ctx(), dir()});
    }
    void showGifts(const host::HostList<host::PrizeModel>& goods) {
        module_->setAndshowGiftDetialDialog(ctx(), dir(), goods, std::nullopt);
        settle();
    }
    // The cast throws std::bad_cast if the module holds another kind of gift dialog, so the test
    // fails instead of reading a wrong type.
    GiftDialog& gift() const { return dynamic_cast<GiftDialog&>(*module_->screens().giftDialog); }
    // Returns a reference to the module's own pointer, which changes when the module replaces or
    // drops the dialog. Copy it to compare an earlier dialog with a later one.
    const std::shared_ptr<tk::Dialog>& dialog() const { return module_->dialogs().sendGiftDialog; }
    bool panelShown() const { return shown(gift().panel()); }
};

TEST_F(GiftReceivedDialogTest, the_goods_show_only_when_the_big_ring_has_faded_in_3000_ms_after_the_start) {
    showGifts(goodsNamed(2));
    ASSERT_TRUE(dialog() && dialog()->isShowing());
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(shown(gift().animationLayer()));
    EXPECT_EQ(backgroundOf(*gift().backdrop()), "drawable:tivoran_each_bg");
    EXPECT_TRUE(gift().bigRing()->animation());
    EXPECT_TRUE(gift().rays()->animation());
    EXPECT_TRUE(gift().luckyBag()->animation()) << "the packaged lucky-bag animation plays";

    // Steps of 2999 and 1 pin the end to exactly 3000 ms: one millisecond earlier the panel is
    // still hidden and the cells, which already exist, are still blank.
    advance(2999);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(gift().cell(0).name->text(), "") << "the cells are filled at the end, not before";

    advance(1);
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(shown(gift().animationLayer()));
    EXPECT_EQ(backgroundOf(*gift().backdrop()), "drawable:tivoran_active_bg");
    EXPECT_EQ(gift().cell(0).name->text(), "礼物1");
    EXPECT_EQ(gift().cell(1).count->text(), "x2");
}

TEST_F(GiftReceivedDialogTest, a_second_result_while_the_dialog_shows_replays_the_animation_in_the_same_dialog) {
    showGifts(goodsNamed(1));
    // This has to be a copy. Held as a reference, it would follow the module's pointer, and the
    // comparison below would pass even for a new dialog.
    const std::shared_ptr<tk::Dialog> first = dialog();
    advance(1500);
    showGifts(goodsNamed(3));
    EXPECT_EQ(dialog(), first);
    EXPECT_TRUE(dialog()->isShowing());

    // The first run was stopped: its end, at 3000 ms, shows nothing.
    advance(1500);
    EXPECT_FALSE(panelShown());
    // The second run began at 1500 ms, so it ends at 4500: this step reaches 4499 and the next one
    // reaches the end.
    advance(1499);
    EXPECT_FALSE(panelShown());
    advance(1);
    EXPECT_TRUE(panelShown());
    EXPECT_TRUE(shown(gift().cell(2).layout));
    EXPECT_EQ(gift().cell(2).name->text(), "礼物3");

    // After the panel showed, another result hides it again for a whole animation.
    showGifts(goodsNamed(1));
    EXPECT_FALSE(panelShown());
    advance(GiftDialog::ANIMATION_MS);
    EXPECT_TRUE(panelShown());
    // The same cells serve every result, so a cell filled by the three goods before must be hidden
    // again for a single one.
    EXPECT_FALSE(shown(gift().cell(2).layout));
}

TEST_F(GiftReceivedDialogTest, the_cells_show_the_first_four_goods_with_their_names_and_counts) {
    struct Case {
        const char* name;
        host::HostList<host::PrizeModel> goods;
        bool areaShown;
        std::vector<bool> cells;
        std::vector<std::string> counts;
    };
    // The cases run in order in one dialog, so the empty list must also hide the four cells of the
    // case before it. An absent element hides its own cell and the later goods do not move up: c
    // stays in cell 2 with x3. A good with an empty or absent count keeps its cell but shows no
    // lone x.
    std::vector<Case> cases = {
        {"one good", goodsNamed(1), true, {true, false, false, false}, {"x1"}},
        {"five goods: the first four", goodsNamed(5), true, {true, true, true, true}, {"x1", "x2", "x3", "x4"}},
        {"an empty list", std::vector<host::PrizeModelPtr>{}, false, {false, false, false, false}, {}},
        {"an absent element", std::vector<host::PrizeModelPtr>{prize("a", "1"), nullptr, prize("c", "3")}, true,
            {true, false, true, false}, {"x1", "", "x3"}},
        {"an empty and an absent count", std::vector<host::PrizeModelPtr>{prize("a", ""), prize("b", std::nullopt)},
            true, {true, true, false, false}, {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showGifts(c.goods);
        advance(GiftDialog::ANIMATION_MS);
        ASSERT_TRUE(panelShown());
        EXPECT_EQ(shown(gift().goodsArea()), c.areaShown);
        for (int i = 0; i < GiftDialog::CELL_COUNT; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(shown(gift().cell(i).layout), c.cells[static_cast<std::size_t>(i)]);
            // The counts list may be shorter than the number of cells, so the index is checked
            // first. Hidden cells are skipped, which makes the empty text beside the absent
            // element a mere placeholder.
            if (i < static_cast<int>(c.counts.size()) && c.cells[static_cast<std::size_t>(i)]) {
                EXPECT_EQ(gift().cell(i).count->text(), c.counts[static_cast<std::size_t>(i)]);
            }
        }
    }
    // An absent list shows the panel without its goods area.
    showGifts(std::nullopt);
    advance(GiftDialog::ANIMATION_MS);
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(shown(gift().goodsArea()));
    EXPECT_TRUE(gift().confirmButton()->isShown());
    EXPECT_TRUE(gift().mailboxButton()->isShown());
}

TEST_F(GiftReceivedDialogTest, one_good_sits_centred_in_the_goods_area) {
    showGifts(goodsNamed(1));
    advance(GiftDialog::ANIMATION_MS);
    const tk::RectF area = gift().goodsArea()->screenBounds();
    const tk::RectF cell = gift().cell(0).layout->screenBounds();
    EXPECT_NEAR((cell.left + cell.right) / 2, (area.left + area.right) / 2, 0.5);
    EXPECT_NEAR(cell.width(), 188, 0.01);
    // The frame is 155 x 158 over the 138 x 138 picture, 10 from its top; the name 5 below it.
    const tk::RectF picture = gift().cell(0).picture->screenBounds();
    const tk::RectF name = gift().cell(0).name->screenBounds();
    EXPECT_NEAR(picture.top - cell.top, 10, 0.01);
    // The frame is 158 high and the gap 5, so the name starts at 163. The picture's 10 above is
    // half of 158 less 138.
    EXPECT_NEAR(name.top - cell.top, 163, 0.01);
}

TEST_F(GiftReceivedDialogTest, a_good_without_a_picture_shows_the_default_picture_not_an_earlier_one) {
    showGifts(std::vector<host::PrizeModelPtr>{prize("a", "1", "https://img.test/a.png")});
    advance(GiftDialog::ANIMATION_MS);
    // Calls are counted from here, so loading a.png for the first good does not disturb the check
    // that the second good loads nothing.
    mark();
    showGifts(std::vector<host::PrizeModelPtr>{prize("b", "1", "")});
    advance(GiftDialog::ANIMATION_MS);
    EXPECT_TRUE(callsSince("GeneralUtils.displayImage").empty());
    const auto* picture = gift().cell(0).picture.get();
    ASSERT_TRUE(picture->drawable());
    EXPECT_EQ(picture->drawable()->source(), "file:tivoran_timelimit_icon.png");
}

TEST_F(GiftReceivedDialogTest, the_mailbox_button_opens_the_mailbox_and_confirm_closes_the_dialog) {
    showGifts(goodsNamed(1));
    mark();
    tap(*gift().backdrop());
    EXPECT_TRUE(dialog()->isShowing()) << "taps during the animation do nothing";
    EXPECT_TRUE(hostCallsSince().empty());

    advance(GiftDialog::ANIMATION_MS);
    tap(*gift().mailboxButton());
    EXPECT_EQ(hostCallsSince(), (std::vector<std::string>{"TivoranCallBack.gotoMailDic"}));
    EXPECT_TRUE(dialog()->isShowing());
    tap(*gift().confirmButton());
    EXPECT_FALSE(dialog()->isShowing());
}

TEST_F(GiftReceivedDialogTest, a_destroyed_dialog_leaves_no_live_views_and_the_next_result_builds_afresh) {
    // The count covers every live view, so it is taken after the set-up and before the gift dialog
    // exists; the test must come back to the same number.
    const long before = tk::View::liveCount();
    showGifts(goodsNamed(4));
    advance(1000);
    ASSERT_GT(tk::View::liveCount(), before);
    // The copy keeps the dialog object alive after the module lets go, so that its state can still
    // be asked.
    std::shared_ptr<tk::Dialog> first = dialog();

    gift().destroyVopelSendGift();
    settle();
    EXPECT_FALSE(dialog());
    EXPECT_FALSE(first->isShowing()) << "a dialog nobody holds any more must not stay over the game";
    // Held any longer, this last handle could keep the dialog's views alive and raise the count
    // checked below.
    first.reset();
    advance(GiftDialog::ANIMATION_MS);  // the stopped animation finishes into nothing
    EXPECT_FALSE(gift().root());
    EXPECT_EQ(tk::View::liveCount(), before);

    showGifts(goodsNamed(1));
    ASSERT_TRUE(dialog() && dialog()->isShowing());
    advance(GiftDialog::ANIMATION_MS);
    EXPECT_TRUE(panelShown());
}

TEST_F(GiftReceivedDialogTest, the_activities_panel_destroy_releases_the_gift_dialog) {
    // Measured without the panel, which the fixture's start-up built.
    call("onDestory");
    const long before = tk::View::liveCount();
    call("switchModule", {ctx(), dir()});
    showGifts(goodsNamed(2));
    // At 500 ms the animation is still running, so the destroy has to stop it. The later advance
    // passes its former end, and the count then shows that neither the panel nor the dialog left
    // views behind.
    advance(500);
    call("onDestory");
    EXPECT_FALSE(dialog());
    EXPECT_FALSE(gift().root());
    advance(GiftDialog::ANIMATION_MS);
    EXPECT_EQ(tk::View::liveCount(), before);
}

}  // namespace
}  // namespace opsui
