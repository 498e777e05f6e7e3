#pragma once
// An activity record to the lucky-bag detail dialog: its picture, loaded by the host over the
// packaged detail background read from the dialog's directory. The context, the views and the
// directory must outlive it.

#include "hostapi/ResponseActInfoModel.h"
#include "module/lucky_bag/LuckyBagDetailViews.h"

namespace opsui {

class ScreenContext;

class LuckyBagDetailBinder {
public:
    LuckyBagDetailBinder(ScreenContext& ctx, LuckyBagDetailViews& views, const host::Text& dir)
        : ctx_(&ctx), views_(views), dir_(dir) {}

    /// Nothing for an absent record or one without a picture address.
    void seteachDetialImg(const host::ResponseActInfoModelPtr& record) const;

private:
    ScreenContext* ctx_;
    LuckyBagDetailViews& views_;  // the dialog's
    const host::Text& dir_;       // the dialog's, set by its build
};

}  // namespace opsui
