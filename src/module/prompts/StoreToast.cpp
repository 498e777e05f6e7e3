/*
 * Builds the toast's strip once, puts the host's HTML text view into it and reuses both for later
 * messages. Each toast shown is remembered by a weak pointer, so the list keeps none of them
 * alive. Release cancels those still existing before the views go.
 */
#include "module/prompts/StoreToast.h"

#include <algorithm>

#include "module/ScreenContext.h"
#include "module/base/HostMade.h"
#include "module/logging/Log.h"
#include "module/prompts/StoreToastTable.h"
#include "module/scaling/Scaling.h"
#include "toolkit/Color.h"

namespace opsui {

StoreToast::~StoreToast() = default;

tk::ViewPtr StoreToast::bankCardToastCommInitUI(tk::Context* context, const host::Text& resourceDir) {
    if (views_.root) return views_.root;
    if (!context || !resourceDir) {
        ctx_->log().plLogDebug("bankCardToastCommInitUI context or dir is nil, nothing is built");
        return nullptr;
    }
    const Scaling& s = ctx_->scaling();
    dir_ = resourceDir;
    builder_.build(storeToastTable(), *context, views_);

    // The table knows only the strip, so the message is made and styled here, after the build has
    // given it a root to hang in.
    views_.message = hostMade(ctx_->host().views().makeHtmlTextView(*context), "HtmlTextView");
    views_.message->setTextColor(tk::Color::WHITE);
    views_.message->setTextSize(static_cast<float>(s.getTextSize(STORE_TOAST_TEXT_SIZE)));
    views_.message->setGravity(tk::Gravity::CENTER);
    views_.root->addView(views_.message, s.getRelaLayoutParams(STORE_TOAST_WIDTH, STORE_TOAST_HEIGHT));
    return views_.root;
}

void StoreToast::setBankCardToastComm(const host::Text& message) { binder_.setBankCardToastComm(message); }

void StoreToast::showStoreToast(const std::shared_ptr<tk::Toast>& toast) {
    if (!toast) return;
    // Toasts already gone are dropped at each showing, which keeps the list from growing without
    // end.
    std::erase_if(toasts_, [](const std::weak_ptr<tk::Toast>& t) { return t.expired(); });
    toasts_.push_back(toast);
    toast->show();
}

void StoreToast::destoryCardToastCommUI() {
    // A toast still on screen or waiting would show a view that is being taken apart.
    for (const std::weak_ptr<tk::Toast>& weak : toasts_) {
        if (const std::shared_ptr<tk::Toast> toast = weak.lock()) toast->cancel();
    }
    toasts_.clear();
    // Not a node of the table, so its handle is dropped by hand.
    views_.message.reset();
    builder_.release(storeToastTable(), views_);
}

}  // namespace opsui
