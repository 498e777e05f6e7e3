#pragma once
// An activity record to its row of the activities list: the title, the hot/new/time-limit badge,
// the highlighted or normal background, the caption and icon of its kind and the red point. Every
// element is set on every fill. The context and the builder must outlive it.

#include "hostapi/ResponseActInfoModel.h"
#include "module/views/ViewBuilder.h"
#include "toolkit/View.h"

namespace opsui {

class ScreenContext;

class ActivitiesListBinder {
public:
    ActivitiesListBinder(ScreenContext& ctx, ViewBuilder& builder) : ctx_(&ctx), builder_(builder) {}
    // Holds references into its screen: never copied with it.
    ActivitiesListBinder(const ActivitiesListBinder&) = delete;
    ActivitiesListBinder& operator=(const ActivitiesListBinder&) = delete;

    /// Fills one row; throws ModuleError for an absent record or view.
    void itemSetData(const tk::ViewPtr& title, const tk::ViewPtr& badge, const host::ResponseActInfoModelPtr& record,
        int position, int selectPosition, const tk::ViewPtr& background, const tk::ViewPtr& icon,
        const tk::ViewPtr& caption, const tk::ViewPtr& redPoint) const;

private:
    ScreenContext* ctx_;
    ViewBuilder& builder_;  // the list's, whose pictures the rows are bound with
};

}  // namespace opsui
