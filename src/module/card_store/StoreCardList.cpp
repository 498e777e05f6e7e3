#include "module/card_store/StoreCardList.h"

#include "module/card_store/CardReader.h"

namespace opsui {

StoreCardList::StoreCardList(host::HostList<host::ResponseActInfoModel> source,
    std::shared_ptr<const std::vector<std::size_t>> kept, Copier copy)
    : source_(std::move(source)), kept_(std::move(kept)), copy_(std::move(copy)) {}

std::shared_ptr<const StoreCardList> StoreCardList::of(std::vector<host::ResponseActInfoModelPtr> cards) {
    return std::make_shared<const StoreCardList>(std::move(cards), nullptr, nullptr);
}

host::ResponseActInfoModelPtr StoreCardList::operator[](std::size_t position) const {
    if (position >= size()) return nullptr;
    const std::size_t index = kept_ ? (*kept_)[position] : position;
    const host::ResponseActInfoModelPtr& record = (*source_)[index];
    if (!copy_) return record;
    // Made once: the store changes its copy (red points), and every reader must see that one.
    auto found = cards_.find(position);
    if (found == cards_.end()) found = cards_.emplace(position, copy_(record, index)).first;
    return found->second;
}

const RewardGroups& StoreCardList::groupsAt(std::size_t position) const {
    static const RewardGroups none;
    if (position >= size()) return none;
    auto found = groups_.find(position);
    if (found == groups_.end()) {
        const host::ResponseActInfoModelPtr card = (*this)[position];
        found = groups_.emplace(position, card ? CardReader::rewardGroups(card->getFlow_list()) : RewardGroups{}).first;
    }
    return found->second;
}

host::Value StoreCardList::asValue() const {
    auto self = shared_from_this();
    return host::Value::sharedList(std::make_shared<const host::SharedRecords>(self, size(),
        [](const void* list, std::size_t position) -> host::HostObjectPtr {
            return (*static_cast<const StoreCardList*>(list))[position];
        }));
}

}  // namespace opsui
