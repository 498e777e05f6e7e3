#pragma once
// The store's cards: the host's records it sells, in the host's order, each made the store's own
// copy when it is first read, so that an opening costs the tabs it shows, not the cards the host
// holds. Holds the host's list, so a list the host replaces stays readable. User-interface thread.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "hostapi/ResponseActInfoModel.h"
#include "hostapi/Value.h"
#include "module/card_store/StoreState.h"

namespace opsui {

class StoreCardList : public std::enable_shared_from_this<StoreCardList> {
public:
    /// Makes the store's copy of a record, given with its position in the host's list.
    using Copier =
        std::function<host::ResponseActInfoModelPtr(const host::ResponseActInfoModelPtr& record, std::size_t index)>;

    /// The cards `kept` (positions in `source`, in order, shared; null for all of them), each
    /// copied by `copy` on first read.
    StoreCardList(host::HostList<host::ResponseActInfoModel> source,
        std::shared_ptr<const std::vector<std::size_t>> kept, Copier copy);
    /// Cards that are the store's already, read as they are.
    static std::shared_ptr<const StoreCardList> of(std::vector<host::ResponseActInfoModelPtr> cards);

    std::size_t size() const { return kept_ ? kept_->size() : (source_ ? source_->size() : 0); }
    bool empty() const { return size() == 0; }
    /// The card at `position` (< size()); the same object on every call.
    host::ResponseActInfoModelPtr operator[](std::size_t position) const;
    host::ResponseActInfoModelPtr front() const { return (*this)[0]; }
    /// The card's daily rewards as the grid shows them, made from its flows on first read.
    const RewardGroups& groupsAt(std::size_t position) const;
    /// The cards as a list value for an adapter: the list itself, each card read when asked.
    host::Value asValue() const;

    /// Reads every card in order.
    class Iterator {
    public:
        Iterator(const StoreCardList* list, std::size_t at) : list_(list), at_(at) {}
        host::ResponseActInfoModelPtr operator*() const { return (*list_)[at_]; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return at_ != other.at_; }

    private:
        const StoreCardList* list_;
        std::size_t at_;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

private:
    host::HostList<host::ResponseActInfoModel> source_;
    std::shared_ptr<const std::vector<std::size_t>> kept_;
    Copier copy_;
    mutable std::map<std::size_t, host::ResponseActInfoModelPtr> cards_;
    mutable std::map<std::size_t, RewardGroups> groups_;
};

using StoreCardListPtr = std::shared_ptr<const StoreCardList>;

}  // namespace opsui
