#include "module/card_store/RewardColumns.h"

#include "module/ScreenContext.h"
#include "module/base/ModuleError.h"
#include "module/card_store/RewardColumnTable.h"
#include "module/card_store/RewardColumnViews.h"
#include "module/card_store/StoreTexts.h"
#include "module/ids/ViewIds.h"
#include "module/logging/Log.h"
#include "toolkit/RelativeLayout.h"
#include "toolkit/TextView.h"
#include "toolkit/ViewGroup.h"

namespace opsui {

namespace {

using namespace tk::RelativeRule;

// The ids of a slot's views: container, background, day, picture, claimed overlay, count, button.
enum SlotView { BACKGROUND, DAY, PICTURE, CLAIMED, COUNT, BUTTON };
constexpr int UPPER_IDS[6] = {VopelBankCardItemBgID, VopelBankCardItemDayID, VopelBankCardItemImgID,
    VopelBankCardItemGiveBgID, VopelBankCardItemNumberID, VopelBankCardItemButtonID};
constexpr int LOWER_IDS[6] = {VopelBankItemCardBgID, VopelBankItemCardDayID, VopelBankItemCardImgID,
    VopelBankItemCardGiveBgID, VopelBankItemCardNumberID, VopelBankItemCardButtonID};

tk::ViewPtr found(tk::View& parent, int id) {
    tk::View* view = parent.findViewById(id);
    return view ? view->shared_from_this() : nullptr;
}

tk::TextView& textOf(const tk::ViewPtr& view, const char* what) {
    auto* text = dynamic_cast<tk::TextView*>(view.get());
    if (!text) throw ModuleError(std::string("setBankCardItemData: the slot's ") + what + " is no text view");
    return *text;
}

}  // namespace

tk::ViewPtr RewardColumns::build(tk::Context& context, int position) {
    RewardColumnViews& views = columns_[position];
    // A position built again (a list that reuses no rows) keeps only its newest column.
    views = RewardColumnViews{};
    return builder_->build(rewardColumnTable(), context, views);
}

RewardColumns::Slot RewardColumns::slotOf(tk::View& column, bool upper) {
    const int(&ids)[6] = upper ? UPPER_IDS : LOWER_IDS;
    return {found(column, upper ? VopelBankCardItemLayoutID : VopelBankItemCardLayoutID), found(column, ids[BUTTON]),
        found(column, ids[CLAIMED]), found(column, ids[DAY]), found(column, ids[COUNT]), found(column, ids[PICTURE])};
}

tk::ViewPtr RewardColumns::bankCardItemUI(tk::Context* context, int position, tk::ViewPtr convertView,
    const RewardGroup& group) {
    const Log& log = screen_->log();
    if (!convertView) {
        if (!context) throw ModuleError("bankCardItemUI: argument 1 (context) is absent, so no column can be built");
        tk::ViewPtr column = build(*context, position);
        const ProtectedCall bound =
            protectedCall([&] { setBankCardItemData(position, group, slotOf(*column, true), slotOf(*column, false)); });
        if (!bound.ok) log.plLogError("gridview view writ ui times setData is failed,faile message is:" + bound.error);
        return column;
    }
    const ProtectedCall bound = protectedCall(
        [&] { setBankCardItemData(position, group, slotOf(*convertView, true), slotOf(*convertView, false)); });
    if (!bound.ok) log.plLogError("gridview view ruserable ui times setData is failed,faile message is:" + bound.error);
    return convertView;
}

void RewardColumns::bindSlot(const host::FlowModelPtr& reward, const Slot& slot) const {
    if (!reward) throw ModuleError("setBankCardItemData: a daily reward of the column is absent");
    const host::Text& state = reward->getShow_type();
    if (host::isText(state, "1")) {
        textOf(slot.button, "claim button").setText("领取");
        slot.button->setVisibility(tk::Visibility::Visible);
        slot.claimed->setVisibility(tk::Visibility::Gone);
        builder_->pictures().bind(slot.button, pictures::tivoran_eachitem_button, REWARD_BUTTON_IMAGE_WIDTH, REWARD_BUTTON_IMAGE_HEIGHT);
    } else if (host::isText(state, "2")) {
        textOf(slot.button, "claim button").setText("已领取");
        // Keeps its place, so the slot does not move under the overlay.
        slot.button->setVisibility(tk::Visibility::Invisible);
        slot.claimed->setVisibility(tk::Visibility::Visible);
    } else if (host::isText(state, "3")) {
        textOf(slot.button, "claim button").setText("待领取");
        slot.button->setVisibility(tk::Visibility::Visible);
        slot.claimed->setVisibility(tk::Visibility::Gone);
        builder_->pictures().bind(slot.button, pictures::tivoran_bankcard_buttonclick, REWARD_BUTTON_IMAGE_WIDTH, REWARD_BUTTON_IMAGE_HEIGHT);
    }

    textOf(slot.day, "day text").setText(reward->flowname.value_or(""));
    const host::PrizeModelPtr prize =
        reward->togoods && !reward->togoods->empty() ? reward->togoods->front() : nullptr;
    textOf(slot.count, "count badge").setText(prize ? StoreTexts::rewardCount(prize->getGoodcount()) : std::string());
    if (prize && !host::isEmpty(prize->good_pic_url)) {
        builder_->pictures().display(prize->good_pic_url, slot.picture, pictures::tivoran_bankcard_default, "1");
    } else {
        builder_->pictures().bind(slot.picture, pictures::tivoran_bankcard_default, REWARD_DEFAULT_PICTURE_SIZE,
            REWARD_DEFAULT_PICTURE_SIZE, PictureAs::Image);
    }
}

void RewardColumns::setBankCardItemData(int /*position*/, const RewardGroup& group, const Slot& upper,
    const Slot& lower) const {
    for (const Slot* slot : {&upper, &lower}) {
        if (!slot->container || !slot->button || !slot->claimed || !slot->day || !slot->count || !slot->picture) {
            throw ModuleError("setBankCardItemData: a view of the column is absent");
        }
    }
    upper.container->setVisibility(tk::Visibility::Gone);
    lower.container->setVisibility(tk::Visibility::Gone);
    const std::size_t rewards = group ? group->size() : 0;
    if (rewards >= 1) upper.container->setVisibility(tk::Visibility::Visible);
    if (rewards >= 2) lower.container->setVisibility(tk::Visibility::Visible);
    if (rewards >= 1) bindSlot((*group)[0], upper);
    if (rewards >= 2) bindSlot((*group)[1], lower);

    // One listener per binding, holding this binding's rewards: a reused column claims what it
    // shows now, never what it showed before.
    const ClaimListener onClaim = onClaim_;
    const RewardGroup shown = group;
    upper.button->setOnClickListener([onClaim, shown](tk::View&) {
        if (onClaim) onClaim(shown, 0);
    });
    lower.button->setOnClickListener([onClaim, shown](tk::View&) {
        if (onClaim) onClaim(shown, 1);
    });
}

void RewardColumns::release() {
    for (auto& [position, views] : columns_) builder_->release(rewardColumnTable(), views);
    columns_.clear();
}

}  // namespace opsui
