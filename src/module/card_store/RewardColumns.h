#pragma once
// The columns of the store's reward grid, asked for by the grid's adapter through
// `bankCardItemUI`: each shows one or two daily rewards stacked, with the day, the picture, the
// count and the claim button in the reward's claim state. A column's claim buttons act on the
// rewards it shows at the time of the tap. Every column built is kept, by position, until the
// release. Sizes are design pixels. The context must outlive it.

#include <map>

#include "module/card_store/StoreState.h"
#include "module/card_store/RewardColumnBinder.h"
#include "module/card_store/RewardColumnViews.h"
#include "module/views/ViewBuilder.h"
#include "toolkit/View.h"

namespace opsui {

class ScreenContext;

class RewardColumns {
public:
    using ClaimListener = RewardColumnBinder::ClaimListener;
    using Slot = RewardColumnBinder::Slot;

    RewardColumns(ScreenContext& screen, const ViewBuilder& builder, ClaimListener onClaim)
        : screen_(&screen), builder_(&builder), binder_(builder, std::move(onClaim)) {}

    /// Always gives the column: a binding that fails is logged and the column returned as far as
    /// it was bound. Building a new column needs a context (ModuleError without one).
    tk::ViewPtr bankCardItemUI(tk::Context* context, int position, tk::ViewPtr convertView, const RewardGroup& group);

    /// The columns built so far, by the position they were built for.
    const std::map<int, RewardColumnViews>& columns() const { return columns_; }
    /// Frees every column's images and detaches its views, lower slot first; forgets them all.
    void release();

private:
    tk::ViewPtr build(tk::Context& context, int position);
    static Slot slotOf(tk::View& column, bool upper);

    ScreenContext* screen_;
    const ViewBuilder* builder_;
    RewardColumnBinder binder_;
    std::map<int, RewardColumnViews> columns_;
};

}  // namespace opsui
