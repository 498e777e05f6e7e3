#pragma once
// What the wealth-card store keeps between its calls: the cards read from the host with their
// reward columns, the selected card, the tab paging and whether the store is open. One lives in
// each Module's state; a fresh one starts from these load values.

#include <memory>
#include <string>
#include <vector>

#include "hostapi/FlowModel.h"
#include "hostapi/HostObject.h"
#include "hostapi/ResponseActInfoModel.h"

namespace tk {
class Context;
}  // namespace tk

namespace opsui {

class StoreCardList;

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
    /// The cards with their reward columns (a card's own flow list stays the host's flat list);
    /// null before a reading.
    std::shared_ptr<const StoreCardList> bankingCardData;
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

}  // namespace opsui
