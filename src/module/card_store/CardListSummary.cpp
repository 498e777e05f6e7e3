#include "module/card_store/CardListSummary.h"

#include <string_view>

namespace opsui {

namespace {

bool isOne(const host::Text& text) { return text && std::string_view(*text) == "1"; }

bool anyClaimable(const host::HostList<host::FlowModel>& flows) {
    if (!flows) return false;
    for (const host::FlowModelPtr& flow : *flows) {
        if (flow && isOne(flow->getShow_type())) return true;
    }
    return false;
}

}  // namespace

CardListSummary::CardListSummary(const Records& list, bool (*sold)(const host::Text& style)) : list_(list.shared()) {
    const std::vector<host::ResponseActInfoModelPtr>& records = *list;
    const std::size_t count = records.size();
    // The positions are written out only from the first record left out: a list the store sells
    // whole needs none.
    std::vector<std::size_t> kept;
    bool skipped = false;
    finish_.assign(count, ABSENT);
    for (std::size_t i = 0; i < count; ++i) {
        const host::ResponseActInfoModel* record = records[i].get();
        if (!record || !sold(record->getAct_style())) {
            if (!skipped) {
                skipped = true;
                for (std::size_t before = 0; before < i; ++before) kept.push_back(before);
            }
            continue;
        }
        if (skipped) kept.push_back(i);
        // The flag is kept as it reads now: the host may change its records after the reading,
        // and a card copied later must carry the red point of this reading.
        const host::Text& own = record->getUser_finish_time();
        std::uint8_t code = OTHER;
        if (!own) {
            code = ABSENT;
        } else if (*own == "0") {
            code = ZERO;
        } else if (*own == "1") {
            code = ONE;
        } else {
            otherFinish_[i] = *own;
        }
        finish_[i] = code;
        // Once a reward is known to wait no flow can change the answer; a card's own claimable
        // rewards are read when it is copied.
        if (!rewardWaiting_) rewardWaiting_ = code == ONE || anyClaimable(record->getFlow_list());
    }
    if (skipped) {
        kept_ = std::make_shared<const std::vector<std::size_t>>(std::move(kept));
    } else {
        all_ = count;
    }
}

bool CardListSummary::describes(const Records& list) const {
    // Held weakly, the list's control block outlives the list: a later list is never taken for it.
    const std::shared_ptr<const Records::Items>& items = list.shared();
    return items && !list_.owner_before(items) && !items.owner_before(list_);
}

host::Text CardListSummary::finishTime(std::size_t hostIndex, const host::ResponseActInfoModel& record) const {
    const std::uint8_t code = hostIndex < finish_.size() ? finish_[hostIndex] : ABSENT;
    // One claimable reward decides: the card's flag is "1" whatever its own flag was. The host
    // never changes a list it handed over, so the flows read now are the flows of the reading.
    if (code == ONE || anyClaimable(record.getFlow_list())) return "1";
    switch (code) {
    case ZERO: return "0";
    case OTHER: return otherFinish_.at(hostIndex);
    default: return std::nullopt;
    }
}

std::optional<int> CardListSummary::positionOf(const std::string& info, const Records& list) const {
    const std::vector<host::ResponseActInfoModelPtr>& records = *list;
    // The last card of an info id is the one a refresh selects.
    if (!positions_ && lookups_++ == 0) {
        // A list is mostly looked up in once, at the refresh that brought it: a scan from the end
        // stops at the card, where an index would read every id and copy it.
        for (std::size_t position = size(); position-- > 0;) {
            const host::Text& id = records[hostIndex(position)]->getInfo_id();
            if (id && *id == info) return static_cast<int>(position);
        }
        return std::nullopt;
    }
    if (!positions_) {
        positions_.emplace();
        positions_->reserve(size());
        for (std::size_t position = 0; position < size(); ++position) {
            const host::Text& id = records[hostIndex(position)]->getInfo_id();
            if (id) (*positions_)[*id] = static_cast<int>(position);
        }
    }
    const auto found = positions_->find(info);
    if (found == positions_->end()) return std::nullopt;
    return found->second;
}

}  // namespace opsui
