#include "module/card_store/RewardColumns.h"

#include "module/ScreenContext.h"
#include "module/base/ModuleError.h"
#include "module/card_store/StoreTexts.h"
#include "module/ids/ViewIds.h"
#include "module/logging/Log.h"
#include "module/scaling/DesignSizes.h"
#include "module/scaling/Scaling.h"
#include "module/views/ImageBinder.h"
#include "module/views/ViewFactory.h"
#include "toolkit/Color.h"
#include "toolkit/RelativeLayout.h"
#include "toolkit/TextView.h"
#include "toolkit/ViewGroup.h"

namespace opsui {

namespace {

using namespace tk::RelativeRule;

constexpr int COLUMN_WIDTH = 186;
constexpr int COLUMN_HEIGHT = 364;
constexpr int SLOT_HEIGHT = 179;
constexpr int SLOT_GAP = 6;
constexpr int ITEM_HEIGHT = 172;
constexpr int ITEM_IMAGE_WIDTH = 198;
constexpr int ITEM_IMAGE_HEIGHT = 183;
constexpr int BUTTON_IMAGE_WIDTH = 140;
constexpr int BUTTON_IMAGE_HEIGHT = 45;
constexpr const char* TEXT_COLOUR = "#ffffff";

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

void RewardColumns::buildSlot(tk::Context& context, tk::View& columnView, int containerId, int below,
    const int (&ids)[6]) const {
    const ViewFactory& views = screen_->views();
    const Scaling& s = screen_->scaling();
    auto m = [&s](double n) { return static_cast<float>(s.marginLeftTen(n)); };
    auto textSize = static_cast<float>(s.getTextSize(9));
    auto& column = static_cast<tk::RelativeLayout&>(columnView);

    auto slot = views.RelativeLayout(context);
    slot->setId(containerId);
    tk::LayoutParams slotParams = s.getRelaLayoutParams(COLUMN_WIDTH, SLOT_HEIGHT);
    if (below == 0) {
        slotParams.addRule(ALIGN_PARENT_TOP);
    } else {
        slotParams.addRule(BELOW, below);
        slotParams.margins.top = m(SLOT_GAP);
    }
    column.addView(slot, slotParams);

    auto background = views.ImageView(context);
    background->setId(ids[BACKGROUND]);
    pictures_->bind(background, pictures::tivoran_bankcard_itembg, ITEM_IMAGE_WIDTH, ITEM_IMAGE_HEIGHT);
    slot->addView(background, s.getRelaLayoutParams(COLUMN_WIDTH, ITEM_HEIGHT));

    auto day = views.TextView(context);
    day->setId(ids[DAY]);
    day->setTextSize(textSize);
    day->setTextColor(tk::Color::parseColor(TEXT_COLOUR));
    day->setGravity(tk::Gravity::CENTER_VERTICAL);
    tk::LayoutParams dayParams = s.getRelaLayoutParams(MATCH_PARENT, 34);
    dayParams.margins.left = m(16);
    dayParams.margins.right = m(16);
    slot->addView(day, dayParams);

    auto picture = views.ImageView(context);
    picture->setId(ids[PICTURE]);
    picture->setScaleType(tk::ScaleType::FitXY);
    pictures_->bind(picture, pictures::tivoran_bankcard_default, 130, 100, PictureAs::Image);
    tk::LayoutParams pictureParams = s.getRelaLayoutParams(130, 100);
    pictureParams.addRule(CENTER_HORIZONTAL);
    pictureParams.margins.top = m(40);
    pictureParams.margins.bottom = m(50);
    slot->addView(picture, pictureParams);

    auto claimed = views.ImageView(context);
    claimed->setId(ids[CLAIMED]);
    pictures_->bind(claimed, pictures::tivoran_bankcard_itemgivebg, ITEM_IMAGE_WIDTH, ITEM_IMAGE_HEIGHT);
    claimed->setVisibility(tk::Visibility::Gone);
    slot->addView(claimed, s.getRelaLayoutParams(COLUMN_WIDTH, ITEM_HEIGHT));

    auto count = views.TextView(context);
    count->setId(ids[COUNT]);
    pictures_->bind(count, pictures::tivoran_bankcard_itemnumber, 77, 35);
    count->setPadding(m(9), 0, m(4), m(6));
    count->setTextSize(textSize);
    count->setBold(true);
    count->setGravity(tk::Gravity::CENTER);
    count->setTextColor(tk::Color::parseColor(TEXT_COLOUR));
    tk::LayoutParams countParams = s.getRelaLayoutParams(70, 32);
    countParams.addRule(ALIGN_PARENT_TOP);
    countParams.addRule(ALIGN_PARENT_RIGHT);
    countParams.margins.top = m(4);
    slot->addView(count, countParams);

    auto button = views.TextView(context);
    button->setId(ids[BUTTON]);
    pictures_->bind(button, pictures::tivoran_eachitem_button, BUTTON_IMAGE_WIDTH, BUTTON_IMAGE_HEIGHT);
    button->setPadding(0, 0, 0, m(8));
    button->setTextSize(textSize);
    button->setBold(true);
    button->setGravity(tk::Gravity::CENTER);
    button->setTextColor(tk::Color::parseColor(TEXT_COLOUR));
    tk::LayoutParams buttonParams = s.getRelaLayoutParams(131, 42);
    buttonParams.addRule(ALIGN_PARENT_BOTTOM);
    buttonParams.addRule(CENTER_HORIZONTAL);
    slot->addView(button, buttonParams);
}

tk::ViewPtr RewardColumns::build(tk::Context& context) const {
    const Scaling& s = screen_->scaling();
    auto column = screen_->views().RelativeLayout(context);
    column->setId(VopelBankCardLayoutItemID);
    column->setLayoutParams(s.getAbsListViewParams(COLUMN_WIDTH, COLUMN_HEIGHT));
    buildSlot(context, *column, VopelBankCardItemLayoutID, 0, UPPER_IDS);
    buildSlot(context, *column, VopelBankItemCardLayoutID, VopelBankCardItemLayoutID, LOWER_IDS);
    return column;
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
        tk::ViewPtr column = build(*context);
        columns_[position] = column;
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
        pictures_->bind(slot.button, pictures::tivoran_eachitem_button, BUTTON_IMAGE_WIDTH, BUTTON_IMAGE_HEIGHT);
    } else if (host::isText(state, "2")) {
        textOf(slot.button, "claim button").setText("已领取");
        // Keeps its place, so the slot does not move under the overlay.
        slot.button->setVisibility(tk::Visibility::Invisible);
        slot.claimed->setVisibility(tk::Visibility::Visible);
    } else if (host::isText(state, "3")) {
        textOf(slot.button, "claim button").setText("待领取");
        slot.button->setVisibility(tk::Visibility::Visible);
        slot.claimed->setVisibility(tk::Visibility::Gone);
        pictures_->bind(slot.button, pictures::tivoran_bankcard_buttonclick, BUTTON_IMAGE_WIDTH, BUTTON_IMAGE_HEIGHT);
    }

    textOf(slot.day, "day text").setText(reward->flowname.value_or(""));
    const host::PrizeModelPtr prize =
        reward->togoods && !reward->togoods->empty() ? reward->togoods->front() : nullptr;
    textOf(slot.count, "count badge").setText(prize ? StoreTexts::rewardCount(prize->getGoodcount()) : std::string());
    if (prize && !host::isEmpty(prize->good_pic_url)) {
        pictures_->display(prize->good_pic_url, slot.picture, pictures::tivoran_bankcard_default, "1");
    } else {
        pictures_->bind(slot.picture, pictures::tivoran_bankcard_default, 104, 104, PictureAs::Image);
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
    const ImageBinder& images = screen_->images();
    for (const auto& [position, column] : columns_) {
        for (bool upper : {false, true}) {
            const Slot slot = slotOf(*column, upper);
            if (!slot.container) continue;
            const int(&ids)[6] = upper ? UPPER_IDS : LOWER_IDS;
            for (int id : {ids[BUTTON], ids[CLAIMED], ids[PICTURE], ids[BACKGROUND]}) {
                images.clearBitmap(found(*slot.container, id), noChild);
            }
            if (auto* group = dynamic_cast<tk::ViewGroup*>(slot.container.get())) group->removeAllViews();
        }
        if (auto* group = dynamic_cast<tk::ViewGroup*>(column.get())) group->removeAllViews();
    }
    columns_.clear();
}

}  // namespace opsui
