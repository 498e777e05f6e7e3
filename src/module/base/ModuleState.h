#pragma once
// The module-wide values that the screens share, grouped by the part of the module that owns
// them. One set lives in each Module; a fresh Module starts from these load values.

#include <memory>
#include <string>
#include <vector>

#include "hostapi/FlowModel.h"
#include "hostapi/HostObject.h"
#include "hostapi/ResponseActInfoModel.h"

namespace tk {
class Context;
class Dialog;
}  // namespace tk

namespace opsui {

/// The three feature switches, read from the host's switch object; a switch is on only when it
/// is the text "1". Empty at load.
struct FeatureSwitches {
    host::Text mact_switch = "";        // main activities (host field main_act_switch)
    host::Text mlucky_switch = "";      // lucky activities (lucky_act_switch)
    host::Text fukubukuro_switch = "";  // wealth-card store (fukubukuro_switch)
};

/// Channel numbers set at load; the store's is used as the text "22034".
struct ChannelConstants {
    int act_main_channel_id = 20112;
    int ads_act_channel_id = 20111;
    int bank_card_channel_id = 22034;
};

/// What the activities panel keeps for its pages and its statistics events.
struct PanelState {
    tk::Context* mcontext = nullptr;  // context of the build
    host::Text dir;                    // resource directory of the build
    host::Text actChannelId = "";      // first entry of the host's activity channel list
    host::Text adsChannelId = "";      // first entry of the host's advert channel list
    host::Text xcurrency_type;         // buy type carried by statistics events; absent at load
};

/// The selected card of the store: its position and info id, kept across data refreshes.
struct ClickTable {
    int position = -1;
    host::Text info_id = "";
};

/// The store's exposure state: closed, just opened, open with the opening exposure sent.
enum class StoreExposure { Closed, JustOpened, Open };

/// One column of the store's reward grid: one or two daily rewards.
using RewardGroup = host::HostList<host::FlowModel>;
/// A card's daily rewards as the grid shows them, two to a column, in order.
using RewardGroups = std::vector<RewardGroup>;

/// The store's shared state (its views are the store's own).
struct StoreState {
    tk::Context* mcontext = nullptr;  // context of the build
    host::Text dir;                    // resource directory of the build
    host::HostList<host::ResponseActInfoModel> bankingCardData;
    /// The reward columns of each card of bankingCardData, in the same order; a card's own flow
    /// list stays the host's flat list.
    std::vector<RewardGroups> rewardGroups;
    int selectPosition = -1;
    ClickTable clickTable;
    host::ResponseActInfoModelPtr wholeActInfo;
    host::Text bankCard_ActStyle = "";
    bool topIsFirstClick = true;
    bool isRefushData = false;
    StoreExposure isShowing = StoreExposure::Closed;
    int bankCardPage = 0;
    int bankCardPageAll = 0;
    std::string BankCardTypeModel_Type = "8";
};

/// One handle per modal dialog; each is created by the screen that first needs it.
struct DialogHandles {
    std::shared_ptr<tk::Dialog> sendGiftDialog;
    std::shared_ptr<tk::Dialog> eachPanelDialog;
    std::shared_ptr<tk::Dialog> eachNoBegindialog;
    std::shared_ptr<tk::Dialog> VoPelTipDialog;
    std::shared_ptr<tk::Dialog> vopelBankCardGetDialog;
};

/// The origin of the outstanding store request: "-1" none, "1" diamond card, "4" colour diamonds.
struct TransactionState {
    std::string ATTEND_ACT_TYPE = "-1";
};

}  // namespace opsui
