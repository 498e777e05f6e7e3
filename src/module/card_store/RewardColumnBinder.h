#pragma once
// A column's daily rewards to its views in the store's reward grid: one or two slots, each with
// the day, the picture (loaded by the host over the default), the count and the claim button in
// the reward's claim state, and the claim listeners of this binding. The builder must outlive it.

#include <functional>

#include "module/card_store/StoreState.h"
#include "module/views/ViewBuilder.h"
#include "toolkit/View.h"

namespace opsui {

class RewardColumnBinder {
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

    RewardColumnBinder(const ViewBuilder& builder, ClaimListener onClaim)
        : builder_(&builder), onClaim_(std::move(onClaim)) {}

    /// Binds one column; throws ModuleError for an absent view or an absent reward to show.
    void setBankCardItemData(int position, const RewardGroup& group, const Slot& upper, const Slot& lower) const;

private:
    void bindSlot(const host::FlowModelPtr& reward, const Slot& slot) const;

    const ViewBuilder* builder_;  // the store's, whose pictures the columns are bound with
    ClaimListener onClaim_;
};

}  // namespace opsui
