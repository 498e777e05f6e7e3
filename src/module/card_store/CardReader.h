#pragma once
// Reads the store's cards from the host's data map: the cards of the store's channel whose style
// the store sells (diamond cards "25", colour-diamond cards "27"), each an independent copy with
// its gift list filtered, made when the card is first read. Keeps the selection record in step
// and tells the game whether a reward is waiting, from a summary of the host's list made once
// for that list. The host's own records are never changed. User-interface thread only; the
// context must outlive the reader.

#include <cstdint>
#include <memory>
#include <vector>

#include "hostapi/GPMGoodsDetail.h"
#include "hostapi/ResponseActInfoModel.h"
#include "module/card_store/CardListSummary.h"
#include "module/card_store/StoreCardList.h"
#include "module/card_store/StoreState.h"

namespace opsui {

class ScreenContext;

/// The cards read (null before a reading), each with its reward columns.
struct StoreCards {
    StoreCardListPtr cards;
    bool empty() const { return !cards || cards->empty(); }
    std::size_t size() const { return cards ? cards->size() : 0; }
};

class CardReader {
public:
    explicit CardReader(ScreenContext& screen) : screen_(&screen) {}

    /// The store's cards (possibly none); with the store switch off, none and nothing sent.
    /// A card the host gives no copy of reads as absent.
    StoreCards getBankDataFromHost();

    /// Only the gifts the summary shows: an item id that is not empty, begins not with "JF" and
    /// is not "ams". An absent list stays absent.
    static host::HostList<host::GPMGoodsDetail> shownGifts(const host::HostList<host::GPMGoodsDetail>& gifts);
    /// Flows 2k and 2k + 1 in column k; an odd last flow has a column of its own.
    static RewardGroups rewardGroups(const host::HostList<host::FlowModel>& flows);
    /// True when the style is one the store sells.
    static bool isSoldStyle(const host::Text& style);

private:
    ScreenContext* screen_;
    // The last list read, summarised, and the count of the module's edits of host records then.
    std::shared_ptr<const CardListSummary> summary_;
    std::uint64_t summaryEdits_ = 0;
};

}  // namespace opsui
