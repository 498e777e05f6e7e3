#include "module/card_store/CardListSummary.h"

namespace opsui {

CardListSummary::CardListSummary(const Records& list, bool (*sold)(const host::Text& style)) : list_(list.shared()) {
    const std::vector<host::ResponseActInfoModelPtr>& records = *list;
    std::vector<std::size_t> kept;
    finish_.assign(records.size(), ABSENT);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const host::ResponseActInfoModelPtr& record = records[i];
        if (!record || !sold(record->getAct_style())) continue;
        kept.push_back(i);
        const host::Text& own = record->getUser_finish_time();
        // One claimable reward decides: the card's flag is "1" whatever the others are, and so it
        // is when its own flag is "1" already.
        bool claimable = false;
        const host::HostList<host::FlowModel>& flows = record->getFlow_list();
        if (flows && !host::isText(own, "1")) {
            for (const host::FlowModelPtr& flow : *flows) {
                if (flow && host::isText(flow->getShow_type(), "1")) {
                    claimable = true;
                    break;
                }
            }
        }
        if (claimable || host::isText(own, "1")) rewardWaiting_ = true;
        std::uint8_t code = OTHER;
        if (claimable) code = ONE;
        else if (!own) code = ABSENT;
        else if (*own == "0") code = ZERO;
        else if (*own == "1") code = ONE;
        else otherFinish_[i] = *own;
        finish_[i] = code;
    }
    if (kept.size() == records.size()) {
        all_ = records.size();
    } else {
        kept_ = std::make_shared<const std::vector<std::size_t>>(std::move(kept));
    }
}

bool CardListSummary::describes(const Records& list) const {
    // Held weakly, the list's control block outlives the list: a later list is never taken for it.
    const std::shared_ptr<const Records::Items>& items = list.shared();
    return items && !list_.owner_before(items) && !items.owner_before(list_);
}

host::Text CardListSummary::finishTime(std::size_t hostIndex) const {
    switch (hostIndex < finish_.size() ? finish_[hostIndex] : ABSENT) {
    case ZERO: return "0";
    case ONE: return "1";
    case OTHER: return otherFinish_.at(hostIndex);
    default: return std::nullopt;
    }
}

std::optional<int> CardListSummary::positionOf(const std::string& info, const Records& list) const {
    if (!positions_) {
        positions_.emplace();
        const std::vector<host::ResponseActInfoModelPtr>& records = *list;
        for (std::size_t position = 0; position < size(); ++position) {
            const host::Text& id = records[hostIndex(position)]->getInfo_id();
            // The last card of an info id is the one a refresh selects.
            if (id) (*positions_)[*id] = static_cast<int>(position);
        }
    }
    const auto found = positions_->find(info);
    if (found == positions_->end()) return std::nullopt;
    return found->second;
}

}  // namespace opsui
