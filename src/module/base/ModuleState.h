#pragma once
// The module-wide values that the screens share, grouped by the part of the module that owns
// them. One set lives in each Module; a fresh Module starts from these load values.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hostapi/HostObject.h"
#include "module/card_store/StoreState.h"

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

/// One handle per modal dialog; each is created by the screen that first needs it.
struct DialogHandles {
    std::shared_ptr<tk::Dialog> sendGiftDialog;
    std::shared_ptr<tk::Dialog> eachPanelDialog;
    std::shared_ptr<tk::Dialog> eachNoBegindialog;
    std::shared_ptr<tk::Dialog> VoPelTipDialog;
    std::shared_ptr<tk::Dialog> vopelBankCardGetDialog;
};

/// The host's memory release: a close asks for it, and it comes back later as a destroy of every
/// screen.
struct ReleaseState {
    /// Releases asked for whose destroy has not come yet. While the destroy that is one of them
    /// runs, it is still counted, so that each screen can tell it from a real destroy.
    int releasesDue = 0;
};

/// The module's own changes to records the host handed over (the red points a tap clears). The
/// host changes no list or record it has handed over; these are the only changes, and a
/// screen that summarised a host list before one of them reads the list afresh.
struct HostEdits {
    std::uint64_t count = 0;
    /// Called after each change of a host record.
    void changed() { ++count; }
};

/// The origin of the outstanding store request: "-1" none, "1" diamond card, "4" colour diamonds.
struct TransactionState {
    std::string ATTEND_ACT_TYPE = "-1";
};

}  // namespace opsui
