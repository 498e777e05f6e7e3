#include "toolkit/Toast.h"

#include "toolkit/Context.h"
#include "toolkit/TextView.h"
#include "toolkit/ToolkitError.h"

namespace tk {

Toast::Toast(Context& context) : context_(&context) {
    params_.width = WRAP_CONTENT;
    params_.height = WRAP_CONTENT;
    params_.gravity = Gravity::BOTTOM | Gravity::CENTER_HORIZONTAL;
    params_.x = 0;
    params_.y = context.displayMetrics().dpToPx(24);
}

std::shared_ptr<Toast> Toast::makeText(Context& context, std::string text, int duration) {
    auto toast = std::make_shared<Toast>(context);
    // The standard bubble: light text on a dark plate, wrapped to the text.
    const auto& m = context.displayMetrics();
    auto bubble = std::make_shared<TextView>(context);
    bubble->setText(text);
    bubble->setTextSize(14);
    bubble->setTextColor(0xFFFFFFFF);
    bubble->setGravity(Gravity::CENTER);
    bubble->setBackgroundColor(0xE6323232);
    bubble->setPadding(m.dpToPx(16), m.dpToPx(12), m.dpToPx(16), m.dpToPx(12));
    toast->view_ = std::move(bubble);
    toast->text_ = std::move(text);
    toast->duration_ = duration;
    return toast;
}

void Toast::setView(ViewPtr view) {
    view_ = std::move(view);
    customView_ = view_ != nullptr;
}

void Toast::setText(std::string text) {
    text_ = std::move(text);
    if (auto* bubble = dynamic_cast<TextView*>(view_.get()); bubble && !customView_) bubble->setText(text_);
}

void Toast::setGravity(int gravity, float xOffset, float yOffset) {
    params_.gravity = gravity;
    params_.x = xOffset;
    params_.y = yOffset;
}

void Toast::setMargin(float horizontal, float vertical) {
    params_.horizontalMargin = horizontal;
    params_.verticalMargin = vertical;
}

void Toast::show() {
    if (!view_) throw ToolkitError("Toast::show: setView must have been called");
    context_->windowManager().enqueueToast(shared_from_this());
}

void Toast::cancel() { context_->windowManager().cancelToast(this); }

}  // namespace tk
