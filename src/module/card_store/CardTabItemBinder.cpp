#include "module/card_store/CardTabItemBinder.h"

#include "module/base/ModuleError.h"
#include "module/card_store/CardTabItemTable.h"
#include "module/card_store/StoreTexts.h"

namespace opsui {

namespace {

// Type ids 3 to 9 show the type images 1 to 7.
constexpr int FIRST_TYPE = 3;
constexpr int LAST_TYPE = 9;

// The type images 1 to 7, plain and highlighted for the selected tab.
constexpr Picture TYPE_PICTURES[] = {pictures::tivoran_bankcard_manage1, pictures::tivoran_bankcard_manage2,
    pictures::tivoran_bankcard_manage3, pictures::tivoran_bankcard_manage4, pictures::tivoran_bankcard_manage5,
    pictures::tivoran_bankcard_manage6, pictures::tivoran_bankcard_manage7};
constexpr Picture SELECTED_TYPE_PICTURES[] = {pictures::tivoran_bankcard_manageclick1,
    pictures::tivoran_bankcard_manageclick2, pictures::tivoran_bankcard_manageclick3,
    pictures::tivoran_bankcard_manageclick4, pictures::tivoran_bankcard_manageclick5,
    pictures::tivoran_bankcard_manageclick6, pictures::tivoran_bankcard_manageclick7};

}  // namespace

void CardTabItemBinder::setBankCardTitleItem(int position, int selectPosition, const host::ResponseActInfoModelPtr& card,
    const tk::ViewPtr& item, const tk::ViewPtr& typeImage, const tk::ViewPtr& redPoint) const {
    if (!card) throw ModuleError("setBankCardTitleItem: the card at position " + std::to_string(position) + " is absent");
    if (!item || !typeImage || !redPoint) throw ModuleError("setBankCardTitleItem: a view of the tab is absent");
    const bool selected = position == selectPosition;
    if (selected) {
        builder_->pictures().bind(item, pictures::tivoran_bankcard_click, TAB_IMAGE_WIDTH, TAB_IMAGE_HEIGHT);
    } else {
        builder_->pictures().bind(item, pictures::tivoran_bankcard_unclick, TAB_IMAGE_WIDTH, TAB_IMAGE_HEIGHT);
    }

    const std::optional<double> type =
        host::isEmpty(card->getTitleicon()) ? std::optional<double>(8) : StoreTexts::number(card->getTitleicon());
    if (type && *type >= FIRST_TYPE && *type <= LAST_TYPE && *type == static_cast<int>(*type)) {
        const auto index = static_cast<std::size_t>(*type - FIRST_TYPE);
        builder_->pictures().bind(typeImage, (selected ? SELECTED_TYPE_PICTURES : TYPE_PICTURES)[index], TAB_IMAGE_WIDTH,
            TAB_IMAGE_HEIGHT);
    } else {
        // An id outside the table, or no number at all, shows no type picture: a reused tab view
        // would otherwise show the picture of the card it showed before.
        typeImage->setBackground(nullptr);
    }

    if (host::isText(card->getUser_finish_time(), "1")) {
        redPoint->setVisibility(tk::Visibility::Visible);
        builder_->pictures().bind(redPoint, pictures::tivoran_red_point, TAB_RED_POINT_SIZE, TAB_RED_POINT_SIZE);
    } else {
        redPoint->setVisibility(tk::Visibility::Gone);
    }
}

}  // namespace opsui
