/*
 * Fills the built lucky-bag panel from one activity record and hands the record's goods back to
 * the caller. The title and the period line are written for each record, while the list is resized
 * only when there are goods to show. Design widths chosen by the bag count pass through the
 * screen's scaling before they reach the list.
 */
#include "module/lucky_bag/LuckyBagPanelBinder.h"

#include "module/ScreenContext.h"
#include "module/logging/ProtectedCall.h"
#include "module/lucky_bag/LuckyBagPanelTable.h"
#include "module/lucky_bag/LuckyBagTexts.h"
#include "module/scaling/Scaling.h"

namespace opsui {

namespace {

const char* const BINDER_LOG_TAG = "eachPanel";
constexpr int LIST_WIDTH = static_cast<int>(LUCKY_BAG_LIST_WIDTH);
constexpr int LIST_DIVIDER = static_cast<int>(LUCKY_BAG_LIST_DIVIDER);

}  // namespace

LuckyBagPanelBinder::ListWidth LuckyBagPanelBinder::listWidthFor(std::size_t goods) {
    switch (goods) {
        case 1: return {288, 0};
        case 2: return {602, 56};
        case 3: return {820, LIST_DIVIDER};
        default: return {LIST_WIDTH, LIST_DIVIDER};
    }
}

host::HostList<host::GoodsModel> LuckyBagPanelBinder::setEachPanelData(
    const host::ResponseActInfoModelPtr& record) const {
    host::HostList<host::GoodsModel> goods;
    views_.goodsList->Initscroll();
    views_.title->setText("福袋感恩回馈");
    std::string time;
    // A time that cannot be read makes setEachTitle throw; the protected call turns that into an
    // empty period line, so the goods are still bound.
    const ProtectedCall formatted = protectedCall(
        [&] { time = LuckyBagTexts::setEachTitle(record->getAct_beg_time(), record->getAct_end_time()); });
    views_.timeLine->setText(formatted.ok ? time : std::string());
    goods = record->getData();
    if (goods && !goods->empty()) {
        const Scaling& s = ctx_->scaling();
        const ListWidth size = listWidthFor(goods->size());
        // Starting from the list's present parameters keeps its other settings; only the width is
        // replaced.
        tk::LayoutParams params = views_.goodsList->layoutParamsOrDefault();
        params.width = static_cast<float>(s.marginLeftTen(size.width));
        views_.goodsList->setLayoutParams(params);
        if (size.divider > 0) views_.goodsList->setDividerWidth(static_cast<float>(s.marginLeftTen(size.divider)));
    } else {
        ctx_->host().logger().d(BINDER_LOG_TAG, "eachPaneldata获取到的礼包内容为null");
    }
    return goods;
}

}  // namespace opsui
