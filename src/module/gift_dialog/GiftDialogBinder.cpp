/*
 * Puts received goods into the gift dialog's fixed cells. Each call first clears what an earlier
 * showing left visible, then shows and fills one cell per usable good, so the views can be reused.
 * The dialog must have been built beforehand.
 */
#include "module/gift_dialog/GiftDialogBinder.h"

#include "module/ScreenContext.h"
#include "module/base/ModuleError.h"
#include "module/gift_dialog/GiftDialogTable.h"
#include "module/ids/ResourceIds.h"
#include "module/views/ViewVisibility.h"

namespace opsui {

void GiftDialogBinder::setSendGiftData(const host::HostList<host::PrizeModel>& get_goods,
    const host::HostList<host::PrizeModel>& /*exchange_goods*/) const {
    if (!views_.goodsArea) throw ModuleError("setSendGiftData: the gift dialog is not built");
    if (!get_goods) {
        showView(views_.goodsArea, false);
        return;
    }
    const std::array<Cell, CELL_COUNT> cells = views_.cells();
    // Hidden before filling, so a shorter list leaves no cell from a longer earlier one.
    for (const Cell& cell : cells) showView(cell.layout, false);
    if (get_goods->empty()) {
        showView(views_.goodsArea, false);
        return;
    }
    showView(views_.goodsArea, true);
    // From the last cell to the first; goods after the fourth are not shown.
    for (int position = CELL_COUNT - 1; position >= 0; --position) {
        const auto index = static_cast<std::size_t>(position);
        // A null good leaves its own cell hidden and the others do not move up: with goods at 0
        // and 2 and null at 1, cells 0 and 2 show.
        if (index >= get_goods->size() || !(*get_goods)[index]) continue;
        const Cell& cell = cells.at(index);
        showView(cell.layout, true);
        fillCell(cell, (*get_goods)[index]);
    }
}

void GiftDialogBinder::fillCell(const Cell& cell, const host::PrizeModelPtr& good) const {
    const Picture& fallback = pictures::tivoran_timelimit_icon;
    if (!host::isEmpty(good->good_pic_url)) {
        ctx_->host().generalUtils().displayImage(good->good_pic_url, cell.picture, builder_.pictures().file(fallback),
            ctx_->resourceIds().tivoran_timelimit_icon, "0");
    } else {
        // A good without a picture shows the default one, never the picture of an earlier
        // showing's good in this cell.
        builder_.pictures().bind(cell.picture, fallback, GIFT_PICTURE_SIDE, GIFT_PICTURE_SIDE, PictureAs::Image);
    }
    cell.name->setText(good->goodname.value_or(""));
    const host::Text& count = good->getGoodcount();
    // A count of "5" reads "x5"; an empty one clears the old text.
    cell.count->setText(host::isEmpty(count) ? std::string() : "x" + *count);
}

}  // namespace opsui
