#include "module/card_store/CardReader.h"

#include <string>
#include <string_view>

#include "module/ScreenContext.h"
#include "module/logging/Log.h"

namespace opsui {

namespace {

const char* const RED_POINT_ON = R"({"type":"financial_redpoint","content":"1"})";
const char* const RED_POINT_OFF = R"({"type":"financial_redpoint","content":"0"})";

}  // namespace

bool CardReader::isSoldStyle(const host::Text& style) {
    // Asked of every record of the store's channel at each new list: no text is made for it.
    if (!style) return false;
    const std::string_view text = *style;
    return text == "25" || text == "27";
}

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
        const std::size_t end = i + 1 < all.size() ? i + 2 : i + 1;
        std::vector<host::FlowModelPtr> group(all.begin() + i, all.begin() + end);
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

    if (!channel || channel->empty()) {
        summary_.reset();
    } else if (!summary_ || !summary_->describes(channel) || summaryEdits_ != screen_->hostEdits().count) {
        // A list the host handed over is not changed after; only the module's own edits of its
        // records (the red points it clears) make a list read before read afresh.
        summary_ = std::make_shared<const CardListSummary>(channel, &CardReader::isSoldStyle);
        summaryEdits_ = screen_->hostEdits().count;
    }

    bool rewardWaiting = false;
    std::optional<int> remembered;
    host::Text firstInfo;
    if (summary_ && summary_->size() > 0) {
        const std::shared_ptr<const CardListSummary> summary = summary_;
        rewardWaiting = summary->rewardWaiting();
        firstInfo = (*channel)[summary->hostIndex(0)]->getInfo_id();
        if (!store.topIsFirstClick && !host::isEmpty(store.clickTable.info_id)) {
            remembered = summary->positionOf(*store.clickTable.info_id, channel);
        }
        host::JsonUtilTools* copier = &host.jsonUtilTools();
        out.cards = std::make_shared<const StoreCardList>(channel, summary->kept(),
            [copier, summary](const host::ResponseActInfoModelPtr& record, std::size_t index) {
                // Read while a tab is bound: a card the host gives no copy of is read as absent,
                // which that tab's binding reports, and the store goes on with its other tabs.
                host::ResponseActInfoModelPtr card = copier->createNewModel(record);
                if (!card) return card;
                // The copy carries its red point as the list was read.
                card->user_finish_time = summary->finishTime(index, *record);
                if (card->data && !card->data->empty()) {
                    const host::GoodsModelPtr& goods = card->data->front();
                    if (goods && goods->detail && !goods->detail->empty()) goods->detail = shownGifts(goods->detail);
                }
                return card;
            });
    }

    if (!out.empty()) {
        if (remembered) {
            store.clickTable = {*remembered, store.clickTable.info_id};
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
