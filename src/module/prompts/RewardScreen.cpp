/*
 * Builds the reward screen once, fills it with the current card at each showing and keeps it in a
 * full-screen dialog. showRewardScreen drives the path: views, then dialog, then data, and the
 * dialog is shown only if all of that succeeded. The dialog lives in the context's dialog slot,
 * not in this object, so confirm and release look it up there.
 */
#include "module/prompts/RewardScreen.h"

#include "module/ScreenContext.h"
#include "module/prompts/RewardScreenTable.h"
#include "module/routes/ScreenRoutes.h"
#include "module/base/ModuleError.h"
#include "module/ids/ResourceIds.h"
#include "module/logging/Log.h"
#include "module/scaling/Scaling.h"
#include "toolkit/Dialog.h"

namespace opsui {

RewardScreen::~RewardScreen() = default;

tk::ViewPtr RewardScreen::vopelBankCardGetInitUI(tk::Context* context, const host::Text& resourceDir) {
    // A built screen is handed back as it is, even for a null context or another directory.
    if (views_.root) return views_.root;
    if (!context || !resourceDir) {
        ctx_->log().plLogDebug("vopelBankCardGetInitUI context or dir is nil, nothing is built");
        return nullptr;
    }
    // The binder holds a reference to this member, so the card pictures are later read from the
    // same directory.
    dir_ = resourceDir;
    buildViews(*context);
    return views_.root;
}

void RewardScreen::buildViews(tk::Context& context) {
    const Scaling& s = ctx_->scaling();
    builder_.build(rewardScreenTable(), context, views_);
    views_.root->setLayoutParams(
        tk::LayoutParams(static_cast<float>(s.screenWidth()), static_cast<float>(s.screenHeight())));
    // An empty listener is enough to take the tap; without one it could pass through to what lies
    // beneath.
    views_.backdrop->setOnClickListener([](tk::View&) {});
    views_.confirm->setOnClickListener([this](tk::View&) { onConfirmClick(); });
}

void RewardScreen::setbankCardGetData() { binder_.setbankCardGetData(); }

ProtectedCall RewardScreen::showRewardScreen(tk::Context* context, const host::Text& resourceDir) {
    std::shared_ptr<tk::Dialog>& dialog = ctx_->dialogs().vopelBankCardGetDialog;
    const ProtectedCall call = protectedCall([&] {
        if (!dialog) {
            if (!context) throw ModuleError("vopelBankCardGetDialog: there is no context to make the dialog on");
            tk::ViewPtr content = vopelBankCardGetInitUI(context, resourceDir);
            // A dialog without its views would be an empty window taking every touch; it is not made.
            if (!content) throw ModuleError("vopelBankCardGetDialog: the screen's views were not built");
            const Scaling& s = ctx_->scaling();
            auto made = std::make_shared<tk::Dialog>(*context, ctx_->resourceIds().tamvu_translucent.value_or(0));
            made->setContentView(content,
                tk::LayoutParams(static_cast<float>(s.screenWidth()), static_cast<float>(s.screenHeight())));
            // The slot is filled last: if a step above throws, it stays empty and the next showing
            // starts over.
            dialog = std::move(made);
        }
        // Runs at each showing, since the stored card may have changed while the dialog was kept.
        setbankCardGetData();
    });
    if (call.ok && dialog) dialog->show();
    return call;
}

void RewardScreen::onConfirmClick() {
    const std::shared_ptr<tk::Dialog>& dialog = ctx_->dialogs().vopelBankCardGetDialog;
    if (dialog && dialog->isShowing()) dialog->dismiss();
}

void RewardScreen::destoryBankCardGetUI() {
    // Dropped while showing, the dialog would stay on screen with nothing left to dismiss it.
    std::shared_ptr<tk::Dialog>& dialog = ctx_->dialogs().vopelBankCardGetDialog;
    if (dialog && dialog->isShowing()) dialog->dismiss();
    dialog.reset();

    builder_.release(rewardScreenTable(), views_);
}

}  // namespace opsui
