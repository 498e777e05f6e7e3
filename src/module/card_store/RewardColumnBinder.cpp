/*
 * Fills a reward column of two slots from a group of rewards and sets what a tap on each claim
 * button does. The public method first checks all views, then hides both slots, shows as many as
 * there are rewards and passes each shown one to bindSlot. That helper picks the button's text,
 * picture and visibility from the claim state, then sets day, count and picture. Since columns are
 * reused, each state sets everything that another state may have changed. Failures are thrown as
 * ModuleError and left to the caller.
 */
#include "module/card_store/RewardColumnBinder.h"

#include "module/base/ModuleError.h"
#include "module/card_store/RewardColumnTable.h"
#include "module/card_store/StoreTexts.h"
#include "toolkit/TextView.h"

namespace opsui {

namespace {

// The cast gives null for an absent view as well as for one of another kind, so both end in the
// same error; the second argument only names the view in it.
tk::TextView& textOf(const tk::ViewPtr& view, const char* what) {
    auto* text = dynamic_cast<tk::TextView*>(view.get());
    if (!text) throw ModuleError(std::string("setBankCardItemData: the slot's ") + what + " is no text view");
    return *text;
}

}  // namespace

void RewardColumnBinder::bindSlot(const host::FlowModelPtr& reward, const Slot& slot) const {
    if (!reward) throw ModuleError("setBankCardItemData: a daily reward of the column is absent");
    const host::Text& state = reward->getShow_type();
    if (host::isText(state, "1")) {
        textOf(slot.button, "claim button").setText("领取");
        // The overlay is hidden again here because a reused slot may come from the claimed state,
        // where it was shown and the button was not.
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
    } else {
        // No state, or one the store does not know: the button as built, saying nothing, and no
        // overlay. A reused column would otherwise offer the claim of the reward it showed before.
        textOf(slot.button, "claim button").setText("");
        slot.button->setVisibility(tk::Visibility::Visible);
        slot.claimed->setVisibility(tk::Visibility::Gone);
        builder_->pictures().bind(slot.button, pictures::tivoran_eachitem_button, REWARD_BUTTON_IMAGE_WIDTH, REWARD_BUTTON_IMAGE_HEIGHT);
    }

    textOf(slot.day, "day text").setText(reward->flowname.value_or(""));
    // Only the first prize of a reward is shown. A missing or empty list leaves it null, which
    // blanks the count and brings the default picture instead of the last reward's.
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

void RewardColumnBinder::setBankCardItemData(int /*position*/, const RewardGroup& group, const Slot& upper,
    const Slot& lower) const {
    // Both slots are checked before anything is changed, even when the group fills only one, so an
    // incomplete column is refused with its old content intact.
    for (const Slot* slot : {&upper, &lower}) {
        if (!slot->container || !slot->button || !slot->claimed || !slot->day || !slot->count || !slot->picture) {
            throw ModuleError("setBankCardItemData: a view of the column is absent");
        }
    }
    upper.container->setVisibility(tk::Visibility::Gone);
    lower.container->setVisibility(tk::Visibility::Gone);
    // An absent group counts as zero and leaves both slots hidden. With one reward the upper slot
    // shows and the lower stays gone; rewards past the second are not shown.
    const std::size_t rewards = group ? group->size() : 0;
    if (rewards >= 1) upper.container->setVisibility(tk::Visibility::Visible);
    if (rewards >= 2) lower.container->setVisibility(tk::Visibility::Visible);
    if (rewards >= 1) bindSlot((*group)[0], upper);
    if (rewards >= 2) bindSlot((*group)[1], lower);

    // One listener per binding, holding this binding's rewards: a reused column claims what it
    // shows now, never what it showed before.
    const ClaimListener onClaim = onClaim_;
    // The lambdas hold copies of the listener and the group and do not capture the binder, so a
    // tap does not depend on the binder still existing.
    const RewardGroup shown = group;
    upper.button->setOnClickListener([onClaim, shown](tk::View&) {
        if (onClaim) onClaim(shown, 0);
    });
    lower.button->setOnClickListener([onClaim, shown](tk::View&) {
        if (onClaim) onClaim(shown, 1);
    });
}

}  // namespace opsui
