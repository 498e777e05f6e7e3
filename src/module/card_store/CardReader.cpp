#include "module/card_store/CardReader.h"

#include <cstdint>
#include <map>
#include <string>

#include "module/ScreenContext.h"
#include "module/logging/Log.h"

namespace opsui {

namespace {

// Each card's user_finish_time as read, by position in the host's list: a byte a card for the
// usual values, the rare other texts kept aside.
class FinishTimes {
public:
    void put(std::size_t index, const host::Text& value) {
        if (codes_.size() <= index) codes_.resize(index + 1, ABSENT);
        std::uint8_t code = OTHER;
        if (!value) code = ABSENT;
        else if (*value == "0") code = ZERO;
        else if (*value == "1") code = ONE;
        else others_[index] = *value;
        codes_[index] = code;
    }
    host::Text at(std::size_t index) const {
        switch (index < codes_.size() ? codes_[index] : ABSENT) {
        case ZERO: return "0";
        case ONE: return "1";
        case OTHER: return others_.at(index);
        default: return std::nullopt;
        }
    }

private:
    static constexpr std::uint8_t ABSENT = 0, ZERO = 1, ONE = 2, OTHER = 3;
    std::vector<std::uint8_t> codes_;
    std::map<std::size_t, std::string> others_;
};

const char* const RED_POINT_ON = R"({"type":"financial_redpoint","content":"1"})";
const char* const RED_POINT_OFF = R"({"type":"financial_redpoint","content":"0"})";

}  // namespace

bool CardReader::isSoldStyle(const host::Text& style) { return host::isText(style, "25") || host::isText(style, "27"); }

host::HostList<host::GPMGoodsDetail> CardReader::shownGifts(const host::HostList<host::GPMGoodsDetail>& gifts) {
    if (!gifts) return std::nullopt;
    std::vector<host::GPMGoodsDetailPtr> kept;
    for (const host::GPMGoodsDetailPtr& gift : *gifts) {
        if (!gift || host::isEmpty(gift->sItemId)) continue;
        const std::string& item = *gift->sItemId;
        // Points and account items are not goods the player sees in the pack.
        if (item.rfind("JF", 0) == 0 || item == "ams") continue;
        kept.push_back(gift);
    }
    return kept;
}

RewardGroups CardReader::rewardGroups(const host::HostList<host::FlowModel>& flows) {
    RewardGroups groups;
    if (!flows) return groups;
    const std::vector<host::FlowModelPtr>& all = *flows;
    groups.reserve(all.size() / 2 + 1);
    for (std::size_t i = 0; i < all.size(); i += 2) {
        std::vector<host::FlowModelPtr> group{all[i]};
        if (i + 1 < all.size()) group.push_back(all[i + 1]);
        groups.emplace_back(std::move(group));
    }
    return groups;
}

StoreCards CardReader::getBankDataFromHost() {
    const Log& log = screen_->log();
    StoreState& store = screen_->store();
    log.plLogDebug("getBankDataFromHost begin");
    StoreCards out;
    out.cards = StoreCardList::of({});
    if (!host::isText(screen_->switches().fukubukuro_switch, "1")) return out;

    host::Host& host = screen_->host();
    const host::DataMapPtr map = host.activeDataController().dataMap();
    // The host's list itself, held: a list the host replaces while the store shows it stays ours.
    host::HostList<host::ResponseActInfoModel> channel;
    if (map) {
        const auto found = map->find(std::to_string(screen_->channels().bank_card_channel_id));
        if (found != map->end()) channel = found->second;
    }

    bool rewardWaiting = false;
    std::optional<int> remembered;
    host::Text rememberedInfo;
    host::Text firstInfo;
    std::vector<std::size_t> kept;
    // A card's copy is made when the card is first read, but carries its red point as it is now.
    auto finishTimes = std::make_shared<FinishTimes>();
    if (channel && !channel->empty()) {
        const std::vector<host::ResponseActInfoModelPtr>& records = *channel;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const host::ResponseActInfoModelPtr& record = records[i];
            if (!record || !isSoldStyle(record->getAct_style())) continue;
            const int position = static_cast<int>(kept.size());
            kept.push_back(i);
            if (position == 0) firstInfo = record->getInfo_id();

            if (!store.topIsFirstClick && !host::isEmpty(store.clickTable.info_id) &&
                record->getInfo_id() == store.clickTable.info_id) {
                remembered = position;
                rememberedInfo = record->getInfo_id();
            }
            host::Text finish = record->getUser_finish_time();
            if (host::isText(finish, "1")) rewardWaiting = true;

            const host::HostList<host::FlowModel>& flows = record->getFlow_list();
            if (flows && !flows->empty()) {
                for (const host::FlowModelPtr& flow : *flows) {
                    if (flow && host::isText(flow->getShow_type(), "1")) {
                        rewardWaiting = true;
                        finish = "1";
                    }
                }
            }
            finishTimes->put(i, finish);
        }
    }
    if (!kept.empty()) {
        const bool all = kept.size() == channel->size();
        host::JsonUtilTools* copier = &host.jsonUtilTools();
        out.cards = std::make_shared<const StoreCardList>(channel, all ? std::nullopt : std::optional(std::move(kept)),
            [copier, finishTimes](const host::ResponseActInfoModelPtr& record, std::size_t index) {
                // Read while a tab is bound: a card the host gives no copy of is read as absent,
                // which that tab's binding reports, and the store goes on with its other tabs.
                host::ResponseActInfoModelPtr card = copier->createNewModel(record);
                if (!card) return card;
                card->user_finish_time = finishTimes->at(index);
                if (card->data && !card->data->empty()) {
                    const host::GoodsModelPtr& goods = card->data->front();
                    if (goods && goods->detail && !goods->detail->empty()) goods->detail = shownGifts(goods->detail);
                }
                return card;
            });
    }

    if (!out.empty()) {
        if (remembered) {
            store.clickTable = {*remembered, rememberedInfo};
        } else {
            store.clickTable = {0, firstInfo};
        }
        log.plLogDebug("刷新获取到的position数据是：" + std::to_string(store.clickTable.position) + "对应的act——id为：" +
            store.clickTable.info_id.value_or("nil"));
        if (rewardWaiting) {
            host.tivoranCallBack().actJumpTwo(RED_POINT_ON);
            log.plLogDebug("No data can be received, the little red point sent to game is 1");
        } else {
            host.tivoranCallBack().actJumpTwo(RED_POINT_OFF);
            log.plLogDebug("No data can be received, the little red point sent to game is 0");
        }
    } else {
        store.clickTable = {-1, ""};
    }
    return out;
}

}  // namespace opsui
