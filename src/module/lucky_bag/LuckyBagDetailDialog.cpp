/*
 * Builds the detail dialog's content once from its view table, has the binder put an activity's
 * picture into it, and releases it on destroy. The dialog around that content lives in the screen
 * context, so the OK tap and the destroy look it up there when they run.
 */
#include "module/lucky_bag/LuckyBagDetailDialog.h"

#include "module/ScreenContext.h"
#include "module/lucky_bag/LuckyBagDetailTable.h"
#include "module/logging/Log.h"
#include "toolkit/Dialog.h"

namespace opsui {

LuckyBagDetailDialog::LuckyBagDetailDialog(ScreenContext& ctx) : ctx_(&ctx), builder_(ctx), binder_(ctx, views_, dir_) {}

tk::ViewPtr LuckyBagDetailDialog::activeDetialInitUI(tk::Context* context, const host::Text& dir) {
    const Log& log = ctx_->log();
    log.plLogDebug("activeDetialInitUI start");
    // The root doubles as the built mark: once it is set, a later call's context and directory are
    // ignored.
    if (views_.root) {
        log.plLogDebug("activeDetialInitUI not is null");
        return views_.root;
    }
    // Leaves before any member is set, so a later call with both arguments can still build.
    if (!context || !dir) {
        log.plLogDebug("activeDetialInitUI context or dir passed in is nil, nothing is built");
        log.plLogDebug("activeDetialInitUI end");
        return nullptr;
    }
    context_ = context;
    // The binder was handed this member at construction, so pictures load from the directory set
    // here.
    dir_ = dir;
    builder_.build(luckyBagDetailTable(), *context, views_);

    views_.okButton->setOnClickListener([this](tk::View&) { okTapped(); });
    log.plLogDebug("activeDetialInitUI end");
    return views_.root;
}

void LuckyBagDetailDialog::okTapped() {
    ctx_->log().plLogDebug("activeDetialInitUI onClick() start");
    const std::shared_ptr<tk::Dialog>& dialog = ctx_->dialogs().eachNoBegindialog;
    // Only dismisses: the dialog and its views are kept for another showing.
    if (dialog && dialog->isShowing()) dialog->dismiss();
}

void LuckyBagDetailDialog::seteachDetialImg(const host::ResponseActInfoModelPtr& record) {
    binder_.seteachDetialImg(record);
}

void LuckyBagDetailDialog::destroyVopelActiveDetail() {
    const Log& log = ctx_->log();
    log.plLogDebug("destroyVopelActiveDetail start");
    // Dropped while still showing, the dialog would stay on screen with nobody left to dismiss
    // it, taking every touch from the game: it is dismissed first.
    std::shared_ptr<tk::Dialog>& dialog = ctx_->dialogs().eachNoBegindialog;
    if (dialog && dialog->isShowing()) dialog->dismiss();
    // The reference makes this empty the context's own slot, not a local copy.
    dialog.reset();
    builder_.release(luckyBagDetailTable(), views_);
    log.plLogDebug("destroyVopelActiveDetail end");
}

}  // namespace opsui
