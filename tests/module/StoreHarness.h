#pragma once
// A loaded module on the simulated host, for the tests of the wealth-card store and of what it
// opens (the tip dialog, the reward-claimed screen, the store toast, the purchase and claim
// results): store cards made from a few members, the store's and the prompts' parts, taps routed
// like a finger's. The device is the 1136 x 640 design screen at density 2 unless a test loads
// another, so design pixels are device pixels. The harness's code is compiled once, in
// StoreHarness.cpp.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ActivitiesHarness.h"
#include "module/card_store/CardStorePanel.h"
#include "module/ids/ViewIds.h"
#include "module/prompts/RewardScreen.h"
#include "module/prompts/StoreToast.h"
#include "module/prompts/TipDialog.h"
#include "module/prompts/CommDialogTypeModel.h"
#include "toolkit/Dialog.h"
#include "toolkit/ViewGroup.h"

namespace opsui::test {

/// Noon UTC of 2026-02-01: the same calendar day in every time zone from UTC-11 to UTC+11.
inline constexpr long long FEB_1_NOON = 1769947200;
/// Noon UTC of 2026-03-15.
inline constexpr long long MAR_15_NOON = 1773576000;

/// A daily reward in claim state `state` with one prize, and whatever else `extra` gives.
Json reward(const std::string& id, const std::string& state, Json extra = Json::object());

/// `count` daily rewards, all not yet claimable.
Json rewards(int count, const std::string& state = "3");

/// A store card of `style` sold for `price` in `currency`, and whatever else `extra` (the card's
/// members) and `goodsExtra` (its goods record's) give.
Json storeCard(const std::string& id, const std::string& style = "25", Json extra = Json::object(),
    Json goodsExtra = Json::object());

/// `count` cards "1" to "count", alternately diamond and colour-diamond cards.
Json storeCards(int count);

/// A fixture with the store switch on and `cards` in the store's channel.
Json storeFixture(Json cards, Json host = Json::object());

/// The store of the purchase and claim tests: a diamond card ("1", style 25, sold for 300 tenths)
/// with three rewards (claimable, claimed, not yet), then a colour-diamond card ("2", style 27)
/// with one claimed reward; `diamondGoods` and `colourGoods` go over their goods records and
/// `extraHost` over the host's part of the fixture.
Json twoCardStore(Json diamondGoods = Json::object(), Json colourGoods = Json::object(),
    Json extraHost = Json::object());

class StoreHarness : public ActivitiesHarness {
protected:
    /// A module with metrics and identifiers taken, on a device of that size.
    void loadPrompts(Json fixture = Json::object());
    /// The host's start-up call and the opening with flag "5", each settled, on what is loaded.
    void openStore();
    /// Loads `fixture` and opens the store on it; the store must then be on screen.
    void openStore(Json fixture);

    CardStorePanel& store() const;
    const CardStorePanelViews& views() const;
    StoreState& state() const;
    TipDialog& tip() const;
    RewardScreen& rewardScreen() const;
    StoreToast& toast() const;
    std::shared_ptr<tk::Dialog>& tipWindow() const;
    std::shared_ptr<tk::Dialog>& rewardWindow() const;
    std::string& origin() const;

    /// The tab item on screen at `position`.
    tk::View& tabAt(int position) const;
    void tapTab(int position);
    /// Selects tab `position` as a tap on it would.
    void selectCard(int position);
    void tapBuy();
    void tapRules();
    /// The claim button of reward `index` of the selected card (two to a column).
    tk::View& claimButton(int index);
    /// The view `id` in the tree under `view`, itself included; null when there is none.
    static tk::View* find(tk::View& view, int id);

    /// The tip dialog made and set up by `setUp`, as a caller does it; settled.
    ProtectedCall showTip(const std::function<void()>& setUp);
    /// How many windows of `kind` are on screen.
    int windowsOf(tk::WindowManager::Window::Kind kind) const;
    int dialogsOnScreen() const;
    int toastsOnScreen() const;

    /// The texts written to the game through actJumpTwo since the mark.
    std::vector<std::string> gameTextsSince() const;
    static bool shown(const tk::ViewPtr& view);
    static bool visible(const tk::ViewPtr& view);
    static std::string textOf(const tk::ViewPtr& view);
};

}  // namespace opsui::test
