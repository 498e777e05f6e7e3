/*
 * Serves the rows the host's list adapter asks for. A reused row is refilled in place, while a
 * missing one is first built from the row table and recorded by position; both then pass through
 * the same fill, which finds the row's views by id and hands them to the binder. The record serves
 * the panel's destroy, which must recycle the rows before forgetting them, since the release walks
 * that record.
 */
#include "module/activities_panel/ActivitiesList.h"

#include "module/activities_panel/ActivitiesListTable.h"
#include "module/activities_panel/ActivitiesListViews.h"

#include "module/ScreenContext.h"
#include "module/logging/Log.h"
#include "module/scaling/Scaling.h"
#include "module/base/ModuleError.h"
#include "module/ids/ViewIds.h"
#include "toolkit/ImageView.h"
#include "toolkit/RelativeLayout.h"

namespace opsui {

ActivitiesList::ActivitiesList(ScreenContext& ctx) : ctx_(&ctx), builder_(ctx), binder_(ctx, builder_) {}

tk::ViewPtr ActivitiesList::buildRow(tk::Context& context) {
    // These handles are needed only while building; later fills look the views up by id in the row
    // itself.
    ActivitiesListViews views;
    return builder_.build(activitiesListTable(), context, views);
}

tk::ViewPtr ActivitiesList::initHomeItem(tk::Context* context, int position, tk::ViewPtr convertView,
    host::ResponseActInfoModelPtr data, int selectPosition) {
    tk::ViewPtr row = convertView;
    if (!row) {
        // Checked only on this path: refilling a reused row needs no context.
        if (!context) throw ModuleError("initHomeItem: argument 1 (context) is absent, so no row can be built");
        row = buildRow(*context);
        // The map is made with the first built row, so the destroy can tell from its absence that
        // there is nothing to recycle.
        if (!rows_) rows_.emplace();
        (*rows_)[position] = row;
    }
    // A row that cannot be filled is still shown, so the list goes on with its other rows.
    ctx_->log().plSafeCallHandler(protectedCall([&] { fillRow(*row, data, position, selectPosition); }));
    return row;
}

void ActivitiesList::fillRow(tk::View& row, const host::ResponseActInfoModelPtr& record, int position,
    int selectPosition) {
    // Gives an owning pointer for an id, or null when the row lacks it; the binder turns a null
    // into a ModuleError, which initHomeItem logs.
    auto find = [&row](int id) -> tk::ViewPtr {
        tk::View* view = row.findViewById(id);
        return view ? view->shared_from_this() : nullptr;
    };
    // All the views share one pointer type, so the compiler won't notice two swapped arguments:
    // title and badge come before the record, the other four after the positions.
    binder_.itemSetData(find(activitiesPanelItemContentId), find(activitiesPanelTipIconId), record, position, selectPosition,
        find(activitiesPanelItemLayoutId), find(activitiesPanelIconId), find(activitiesPanelTextId),
        find(activePanelItemRedIconId));
}

void ActivitiesList::recycleRecordedRows() {
    if (!rows_) return;
    for (const auto& entry : *rows_) {
        const auto& row = entry.second;
        // The row's views as the list holds them now: a host may have put its own in their place.
        auto find = [&row](int id) {
            tk::View* view = row->findViewById(id);
            return view ? view->shared_from_this() : nullptr;
        };
        // A view of another type casts to null. The title stays null because the table's release
        // list has no step for it.
        ActivitiesListViews views{.row = std::dynamic_pointer_cast<tk::RelativeLayout>(row),
            .background = std::dynamic_pointer_cast<tk::ImageView>(find(activitiesPanelItemLayoutId)),
            .icon = std::dynamic_pointer_cast<tk::ImageView>(find(activitiesPanelIconId)),
            .caption = std::dynamic_pointer_cast<tk::ImageView>(find(activitiesPanelTextId)),
            .badge = std::dynamic_pointer_cast<tk::ImageView>(find(activitiesPanelTipIconId)),
            .title = nullptr,
            .redPoint = std::dynamic_pointer_cast<tk::ImageView>(find(activePanelItemRedIconId))};
        builder_.release(activitiesListTable(), views);
    }
}

}  // namespace opsui
