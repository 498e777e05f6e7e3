#include "module/card_store/RewardColumns.h"

#include "module/ScreenContext.h"
#include "module/base/ModuleError.h"
#include "module/card_store/RewardColumnTable.h"
#include "module/card_store/RewardColumnViews.h"
#include "module/ids/ViewIds.h"
#include "module/logging/Log.h"
#include "toolkit/ViewGroup.h"

namespace opsui {

namespace {

// A column holds two slots, the upper and the lower, one reward each; a slot's views are found
// by their ids in the column the grid built.
// The ids of a slot's views: container, background, day, picture, claimed overlay, count, button.
enum SlotView { BACKGROUND, DAY, PICTURE, CLAIMED, COUNT, BUTTON };
constexpr int UPPER_IDS[6] = {VopelBankCardItemBgID, VopelBankCardItemDayID, VopelBankCardItemImgID,
    VopelBankCardItemGiveBgID, VopelBankCardItemNumberID, VopelBankCardItemButtonID};
constexpr int LOWER_IDS[6] = {VopelBankItemCardBgID, VopelBankItemCardDayID, VopelBankItemCardImgID,
    VopelBankItemCardGiveBgID, VopelBankItemCardNumberID, VopelBankItemCardButtonID};

tk::ViewPtr child(tk::View& parent, int id) {
    tk::View* view = parent.findViewById(id);
    return view ? view->shared_from_this() : nullptr;
}

}  // namespace

tk::ViewPtr RewardColumns::build(tk::Context& context, int position) {
    RewardColumnViews& views = columns_[position];
    // A position built again (a list that reuses no rows) keeps only its newest column.
    views = RewardColumnViews{};
    return builder_->build(rewardColumnTable(), context, views);
}

RewardColumnBinder::Slot RewardColumns::slotOf(tk::View& column, bool upper) {
    const int(&ids)[6] = upper ? UPPER_IDS : LOWER_IDS;
    return {child(column, upper ? VopelBankCardItemLayoutID : VopelBankItemCardLayoutID), child(column, ids[BUTTON]),
        child(column, ids[CLAIMED]), child(column, ids[DAY]), child(column, ids[COUNT]), child(column, ids[PICTURE])};
}

tk::ViewPtr RewardColumns::bankCardItemUI(tk::Context* context, int position, tk::ViewPtr convertView,
    const RewardGroup& group) {
    const Log& log = screen_->log();
    if (!convertView) {
        if (!context) throw ModuleError("bankCardItemUI: argument 1 (context) is absent, so no column can be built");
        tk::ViewPtr column = build(*context, position);
        const ProtectedCall bound =
            protectedCall([&] { binder_.setBankCardItemData(position, group, slotOf(*column, true), slotOf(*column, false)); });
        if (!bound.ok) log.plLogError("gridview view writ ui times setData is failed,faile message is:" + bound.error);
        return column;
    }
    const ProtectedCall bound = protectedCall(
        [&] { binder_.setBankCardItemData(position, group, slotOf(*convertView, true), slotOf(*convertView, false)); });
    if (!bound.ok) log.plLogError("gridview view ruserable ui times setData is failed,faile message is:" + bound.error);
    return convertView;
}

void RewardColumns::release() {
    for (auto& [position, views] : columns_) builder_->release(rewardColumnTable(), views);
    columns_.clear();
}

}  // namespace opsui
