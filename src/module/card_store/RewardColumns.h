#pragma once
// The columns of the store's reward grid, asked for by the grid's adapter through
// `bankCardItemUI`: each shows one or two daily rewards stacked, with the day, the picture, the
// count and the claim button in the reward's claim state. A column's claim buttons act on the
// rewards it shows at the time of the tap. Every column built is kept, by position, until the
// release. Sizes are design pixels. The context must outlive it.

#include <functional>
#include <map>

#include "module/card_store/StoreState.h"
#include "module/card_store/RewardColumnViews.h"
#include "module/views/ViewBuilder.h"
#include "toolkit/View.h"

namespace opsui {

class ScreenContext;

class RewardColumns {
public:
    /// A tap on a claim button: the column's rewards and the slot tapped (0 upper, 1 lower).
    using ClaimListener = std::function<void(const RewardGroup& group, int slot)>;

    /// The views of one slot of a column, as `setBankCardItemData` binds them.
    struct Slot {
        tk::ViewPtr container;
        tk::ViewPtr button;
        tk::ViewPtr claimed;
        tk::ViewPtr day;
        tk::ViewPtr count;
        tk::ViewPtr picture;
    };

    RewardColumns(ScreenContext& screen, const ViewBuilder& builder, ClaimListener onClaim)
        : screen_(&screen), builder_(&builder), onClaim_(std::move(onClaim)) {}

    /// Always gives the column: a binding that fails is logged and the column returned as far as
    /// it was bound. Building a new column needs a context (ModuleError without one).
    tk::ViewPtr bankCardItemUI(tk::Context* context, int position, tk::ViewPtr convertView, const RewardGroup& group);
    /// Binds one column; throws ModuleError for an absent view or an absent reward to show.
    void setBankCardItemData(int position, const RewardGroup& group, const Slot& upper, const Slot& lower) const;

    /// The columns built so far, by the position they were built for.
    const std::map<int, RewardColumnViews>& columns() const { return columns_; }
    /// Frees every column's images and detaches its views, lower slot first; forgets them all.
    void release();

private:
    tk::ViewPtr build(tk::Context& context, int position);
    static Slot slotOf(tk::View& column, bool upper);
    void bindSlot(const host::FlowModelPtr& reward, const Slot& slot) const;

    ScreenContext* screen_;
    const ViewBuilder* builder_;
    ClaimListener onClaim_;
    std::map<int, RewardColumnViews> columns_;
};

}  // namespace opsui
