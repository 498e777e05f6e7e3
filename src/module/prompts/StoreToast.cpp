#include "module/prompts/StoreToast.h"

#include <algorithm>

#include "module/ScreenContext.h"
#include "module/base/HostMade.h"
#include "module/ids/ResourceIds.h"
#include "module/logging/Log.h"
#include "module/scaling/Scaling.h"
#include "module/views/ImageBinder.h"
#include "module/views/ViewFactory.h"
#include "toolkit/Color.h"

namespace opsui {

namespace {

constexpr int TOAST_WIDTH = 340;
constexpr int TOAST_HEIGHT = 72;
constexpr int BACKGROUND_DECODE_WIDTH = 335;
constexpr int PADDING_SIDE = 4;
constexpr double MESSAGE_TEXT_SIZE = 10;

}  // namespace

StoreToast::~StoreToast() = default;

tk::ViewPtr StoreToast::bankCardToastCommInitUI(tk::Context* context, const host::Text& resourceDir) {
    if (root_) return root_;
    if (!context || !resourceDir) {
        ctx_->log().plLogDebug("bankCardToastCommInitUI context or dir is nil, nothing is built");
        return nullptr;
    }
    const Scaling& s = ctx_->scaling();
    root_ = ctx_->views().RelativeLayout(*context);
    root_->setLayoutParams(s.getRelaLayoutParams(TOAST_WIDTH, TOAST_HEIGHT));
    root_->setPadding(static_cast<float>(s.marginLeftTen(PADDING_SIDE)), 0,
        static_cast<float>(s.marginLeftTen(PADDING_SIDE)), 0);
    ctx_->images().setBackgroundResource(root_, ImageBinder::imageFile(*resourceDir, "tivoran_bankcard_toastbg"),
        ctx_->resourceIds().tivoran_bankcard_toastbg, BACKGROUND_DECODE_WIDTH, TOAST_HEIGHT);

    message_ = hostMade(ctx_->host().views().makeHtmlTextView(*context), "HtmlTextView");
    message_->setTextColor(tk::Color::WHITE);
    message_->setTextSize(static_cast<float>(s.getTextSize(MESSAGE_TEXT_SIZE)));
    message_->setGravity(tk::Gravity::CENTER);
    root_->addView(message_, s.getRelaLayoutParams(TOAST_WIDTH, TOAST_HEIGHT));
    return root_;
}

void StoreToast::setBankCardToastComm(const host::Text& message) {
    if (!message_) return;
    if (host::isEmpty(message)) message_->setText(std::string());
    else message_->setContent(*message);
}

void StoreToast::showStoreToast(const std::shared_ptr<tk::Toast>& toast) {
    if (!toast) return;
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
    message_.reset();
    ctx_->images().clearLayoutNinePatch(root_, hasChild);
    root_.reset();
}

}  // namespace opsui
