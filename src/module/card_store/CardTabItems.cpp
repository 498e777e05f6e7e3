/*
 * Hands the tab list its items: without a view to reuse it builds one from the tab table,
 * otherwise it takes the one given, and both ways end in the same binding. The binding runs inside
 * a protected call, so a failure there is logged and the item is still returned. Built views are
 * kept in a map by position, which the release walks and then empties.
 */
#include "module/card_store/CardTabItems.h"

#include "module/ScreenContext.h"
#include "module/base/ModuleError.h"
#include "module/card_store/CardTabItemTable.h"
#include "module/card_store/CardTabItemViews.h"
#include "module/ids/ViewIds.h"
#include "module/logging/Log.h"
#include "toolkit/ViewGroup.h"

namespace opsui {

namespace {

// The view of this id inside a tab, shared as the binder keeps it;
// null where the tab has no such view.
tk::ViewPtr itemChild(tk::View& item, int id) {
    tk::View* view = item.findViewById(id);
    // Joins the ownership the view already has; a new shared pointer made from the raw one would
    // delete it a second time.
    return view ? view->shared_from_this() : nullptr;
}

}  // namespace

tk::ViewPtr CardTabItems::build(tk::Context& context, int position) {
    // Creates an empty entry for a new position. Only building writes here, so a reused item stays
    // under the position it was first built for.
    CardTabItemViews& views = items_[position];
    // A position built again keeps only its newest item.
    views = CardTabItemViews{};
    return builder_->build(cardTabItemTable(), context, views);
}

tk::ViewPtr CardTabItems::initBankCardTopItem(tk::Context* context, int position, tk::ViewPtr convertView,
    const host::ResponseActInfoModelPtr& card, int selectPosition) {
    const Log& log = screen_->log();
    if (!convertView) {
        // Thrown outside the protected call, so unlike a binding failure it reaches the caller.
        if (!context) throw ModuleError("initBankCardTopItem: argument 1 (context) is absent, so no tab can be built");
        tk::ViewPtr item = build(*context, position);
        const ProtectedCall bound = protectedCall([&] {
            binder_.setBankCardTitleItem(position, selectPosition, card, item, itemChild(*item, VopelBankCardTitleItemImgID),
                itemChild(*item, VopelBankCardTitleItemRedIconID));
        });
        if (!bound.ok) log.plLogError("topTitleListview write ui time set data is faile,faile is:" + bound.error);
        return item;
    }
    log.plLogDebug("topTitleListview reuseable ui");
    const ProtectedCall bound = protectedCall([&] {
        binder_.setBankCardTitleItem(position, selectPosition, card, convertView,
            itemChild(*convertView, VopelBankCardTitleItemImgID), itemChild(*convertView, VopelBankCardTitleItemRedIconID));
    });
    if (!bound.ok) log.plLogError("topTitleListview reuseable ui time set data is faile,faile is:" + bound.error);
    return convertView;
}

void CardTabItems::release() {
    for (auto& [position, views] : items_) builder_->release(cardTabItemTable(), views);
    items_.clear();
}

}  // namespace opsui
