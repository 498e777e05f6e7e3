#include "module/card_store/CardReader.h"

#include <string>

#include "module/base/ModuleError.h"
#include "module/ScreenContext.h"
#include "module/logging/Log.h"

namespace opsui {

namespace {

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
    out.cards = std::vector<host::ResponseActInfoModelPtr>{};
    if (!host::isText(screen_->switches().fukubukuro_switch, "1")) return out;

    host::Host& host = screen_->host();
    const host::DataMapPtr map = host.activeDataController().dataMap();
    host::HostList<host::ResponseActInfoModel> channel;
    if (map) {
        const auto found = map->find(std::to_string(screen_->channels().bank_card_channel_id));
        if (found != map->end()) channel = found->second;
    }

    bool rewardWaiting = false;
    std::optional<int> remembered;
    host::Text rememberedInfo;
    std::vector<host::ResponseActInfoModelPtr> cards;
    if (channel && !channel->empty()) {
        // A list of our own, so that a host list replaced while we walk it cannot move under us.
        const std::vector<host::ResponseActInfoModelPtr> records = *channel;
        for (const host::ResponseActInfoModelPtr& record : records) {
            if (!record || !isSoldStyle(record->getAct_style())) continue;
            host::ResponseActInfoModelPtr card = host.jsonUtilTools().createNewModel(record);
            if (!card) throw ModuleError("getBankDataFromHost: the host gave no copy of card " + record->act_id.value_or("nil"));
            const int position = static_cast<int>(cards.size());
            cards.push_back(card);

            if (!store.topIsFirstClick && !host::isEmpty(store.clickTable.info_id) &&
                card->getInfo_id() == store.clickTable.info_id) {
                remembered = position;
                rememberedInfo = card->getInfo_id();
            }
            if (host::isText(card->getUser_finish_time(), "1")) rewardWaiting = true;

            if (card->data && !card->data->empty()) {
                const host::GoodsModelPtr& goods = card->data->front();
                if (goods && goods->detail && !goods->detail->empty()) goods->detail = shownGifts(goods->detail);
            }

            RewardGroups groups;
            const host::HostList<host::FlowModel>& flows = card->getFlow_list();
            if (flows && !flows->empty()) {
                groups = rewardGroups(flows);
                for (const host::FlowModelPtr& flow : *flows) {
                    if (flow && host::isText(flow->getShow_type(), "1")) {
                        rewardWaiting = true;
                        card->setUser_finish_time("1");
                    }
                }
            }
            out.groups.push_back(std::move(groups));
        }
    }
    out.cards = std::move(cards);

    if (!out.empty()) {
        if (remembered) {
            store.clickTable = {*remembered, rememberedInfo};
        } else {
            store.clickTable = {0, out.cards->front()->getInfo_id()};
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
