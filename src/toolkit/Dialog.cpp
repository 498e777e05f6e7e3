/*
 * Shows a content view inside a decor frame as a window of the window manager. The flags carry the
 * state: `created_` latches at the first show, `added_` follows the window, and `hidden_` is set
 * only while the window is added. Outside touches and the back key arrive through window callbacks
 * and can lead to cancel(), which ends in dismiss(). Size, gravity and position are kept in
 * `params_`, which goes straight to an added window and otherwise waits for the next show().
 */
#include "toolkit/Dialog.h"

#include "toolkit/Context.h"
#include "toolkit/Looper.h"

namespace tk {

Dialog::Dialog(Context& context, int styleId)
    : context_(&context), decor_(std::make_shared<FrameLayout>(context)) {
    if (const DialogStyle* s = context.resources().getStyle(styleId)) style_ = *s;
    if (style_.windowBackground) decor_->setBackground(style_.windowBackground);
    canceledOnTouchOutside_ = style_.closeOnTouchOutside;
    params_.width = style_.windowIsFloating ? WRAP_CONTENT : MATCH_PARENT;
    params_.height = style_.windowIsFloating ? WRAP_CONTENT : MATCH_PARENT;
    params_.gravity = Gravity::CENTER;
    params_.dimAmount = style_.backgroundDimEnabled ? style_.dimAmount : 0;
}

void Dialog::setContentView(ViewPtr view) {
    setContentView(std::move(view), LayoutParams{MATCH_PARENT, MATCH_PARENT, LayoutParams::Kind::Frame});
}

void Dialog::setContentView(ViewPtr view, LayoutParams params) {
    // The old content is removed first, so the frame holds one content view at most; passing null
    // just empties it.
    decor_->removeAllViews();
    content_ = std::move(view);
    if (content_) decor_->addView(content_, std::move(params));
}

void Dialog::postListener(const Listener& listener) {
    if (!listener) return;
    // Keep the dialog alive until its listener has run, if it is shared; the caller keeps it otherwise.
    std::shared_ptr<Dialog> self = weak_from_this().lock();
    Dialog* raw = this;
    // The listener is captured by value, so replacing it later does not change a call already
    // posted.
    context_->looper().post([self, raw, listener] { listener(self ? *self : *raw); });
}

void Dialog::show() {
    if (added_) {
        if (hidden_) {
            hidden_ = false;
            context_->windowManager().setWindowHidden(decor_.get(), false);
        }
        return;
    }
    if (!created_) {
        created_ = true;
        // Runs before the window is added, so content and layout set in onCreate are part of the
        // window from the start.
        onCreate();
    }
    canceled_ = false;
    // The callbacks hold the dialog weakly and do nothing once it is gone; the owning reference is
    // passed to addWindow separately.
    std::weak_ptr<Dialog> weak = weak_from_this();
    WindowManager::WindowCallbacks callbacks;
    callbacks.onTouchOutside = [weak] {
        if (auto d = weak.lock()) d->touchedOutside();
    };
    callbacks.onBackKey = [weak] {
        if (auto d = weak.lock()) d->onBackPressed();
    };
    context_->windowManager().addWindow(
        WindowManager::Window::Kind::Dialog, decor_, params_, std::move(callbacks), weak.lock());
    added_ = true;
    postListener(showListener_);
}

void Dialog::dismiss() {
    if (!added_) return;
    // Removing the window drops the window manager's reference, which may be the last one.
    auto keep = weak_from_this().lock();
    // The flags are cleared before the removal, so a nested dismiss() returns at the check above.
    added_ = false;
    hidden_ = false;
    context_->windowManager().removeWindow(decor_.get());
    postListener(dismissListener_);
}

void Dialog::cancel() {
    // `canceled_` is cleared only when show() adds the window again, so repeated cancels post the
    // listener once. It is posted ahead of the dismiss listener.
    if (!canceled_) {
        canceled_ = true;
        postListener(cancelListener_);
    }
    dismiss();
}

void Dialog::hide() {
    if (!added_ || hidden_) return;
    hidden_ = true;
    context_->windowManager().setWindowHidden(decor_.get(), true);
}

void Dialog::setCanceledOnTouchOutside(bool cancel) {
    canceledOnTouchOutside_ = cancel;
    if (cancel) cancelable_ = true;
}

void Dialog::touchedOutside() {
    // A hidden dialog ignores outside touches, because isShowing() is false for it.
    if (isShowing() && cancelable_ && canceledOnTouchOutside_) cancel();
}

void Dialog::onBackPressed() {
    if (cancelable_) cancel();
}

void Dialog::setLayout(float width, float height) {
    params_.width = width;
    params_.height = height;
    updateWindow();
}

void Dialog::setGravity(int gravity) {
    params_.gravity = gravity;
    updateWindow();
}

void Dialog::setPosition(float x, float y) {
    params_.x = x;
    params_.y = y;
    updateWindow();
}

void Dialog::updateWindow() {
    if (added_) context_->windowManager().updateWindow(decor_.get(), params_);
}

}  // namespace tk
