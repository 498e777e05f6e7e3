#pragma once
// An activity record to the lucky-bag detail dialog: its picture, loaded by the host over the
// packaged detail background read from the dialog's directory. The context, the views and the
// directory must outlive it.

#include "hostapi/ResponseActInfoModel.h"
#include "module/lucky_bag/LuckyBagDetailViews.h"
#include "module/views/PictureBinder.h"

namespace opsui {

class ScreenContext;

class LuckyBagDetailBinder {
public:
    LuckyBagDetailBinder(ScreenContext& ctx, LuckyBagDetailViews& views, const host::Text& dir)
        : views_(views), pictures_(ctx, dir) {}
    // Holds references into its screen: never copied with it.
    LuckyBagDetailBinder(const LuckyBagDetailBinder&) = delete;
    LuckyBagDetailBinder& operator=(const LuckyBagDetailBinder&) = delete;

    /// Nothing for an absent record or one without a picture address; ModuleError when the
    /// dialog is not built.
    void seteachDetialImg(const host::ResponseActInfoModelPtr& record) const;

private:
    LuckyBagDetailViews& views_;  // the dialog's
    PictureBinder pictures_;      // reading the dialog's directory, set by its build
};

}  // namespace opsui
