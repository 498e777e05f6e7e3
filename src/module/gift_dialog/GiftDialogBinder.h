#pragma once
// Received goods to the gift dialog's cells: up to four, each with its picture (loaded by the
// host, else the packaged default), name and count; the goods area hidden without goods. The
// context, the builder and the views must outlive it.

#include "hostapi/HostObject.h"
#include "hostapi/PrizeModel.h"
#include "module/gift_dialog/GiftDialogViews.h"
#include "module/views/ViewBuilder.h"

namespace opsui {

class ScreenContext;

class GiftDialogBinder {
public:
    using Cell = GiftDialogViews::Cell;
    static constexpr int CELL_COUNT = GiftDialogViews::CELL_COUNT;

    GiftDialogBinder(ScreenContext& ctx, ViewBuilder& builder, GiftDialogViews& views)
        : ctx_(&ctx), builder_(builder), views_(views) {}
    // Holds references into its screen: never copied with it.
    GiftDialogBinder(const GiftDialogBinder&) = delete;
    GiftDialogBinder& operator=(const GiftDialogBinder&) = delete;

    /// Fills the cells from `get_goods` (the first four); `exchange_goods` is not shown.
    /// ModuleError when the screen is not built.
    void setSendGiftData(const host::HostList<host::PrizeModel>& get_goods,
        const host::HostList<host::PrizeModel>& exchange_goods) const;

private:
    void fillCell(const Cell& cell, const host::PrizeModelPtr& good) const;

    ScreenContext* ctx_;
    ViewBuilder& builder_;    // the dialog's, reading the directory it was built with
    GiftDialogViews& views_;  // the dialog's
};

}  // namespace opsui
