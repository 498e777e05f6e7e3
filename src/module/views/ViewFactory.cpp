/*
 * Creates views for the screens and shows short messages. The toolkit's own kinds are constructed
 * directly on the given context, while the circular image, progress bar and timer text are
 * requested from the host's factory. Nothing made here is kept, so a view lives only as long as
 * its caller or its parent holds it.
 */
#include "module/views/ViewFactory.h"

#include "toolkit/Toast.h"

namespace opsui {

std::shared_ptr<tk::RelativeLayout> ViewFactory::RelativeLayout(tk::Context& context) const {
    return std::make_shared<tk::RelativeLayout>(context);
}

std::shared_ptr<tk::LinearLayout> ViewFactory::LinearLayout(tk::Context& context) const {
    return std::make_shared<tk::LinearLayout>(context);
}

std::shared_ptr<tk::TextView> ViewFactory::TextView(tk::Context& context) const {
    return std::make_shared<tk::TextView>(context);
}

std::shared_ptr<tk::EditText> ViewFactory::EditText(tk::Context& context) const {
    return std::make_shared<tk::EditText>(context);
}

std::shared_ptr<tk::ImageView> ViewFactory::ImageView(tk::Context& context) const {
    return std::make_shared<tk::ImageView>(context);
}

std::shared_ptr<tk::ImageButton> ViewFactory::ImageButton(tk::Context& context) const {
    return std::make_shared<tk::ImageButton>(context);
}

std::shared_ptr<tk::Button> ViewFactory::Button(tk::Context& context) const {
    return std::make_shared<tk::Button>(context);
}

std::shared_ptr<tk::ScrollView> ViewFactory::ScrollView(tk::Context& context) const {
    return std::make_shared<tk::ScrollView>(context);
}

// Typed as a plain image view, so callers can use it wherever an image view is expected without
// knowing the host's class.
std::shared_ptr<tk::ImageView> ViewFactory::CircularImageView(tk::Context& context) const {
    return hostViews_->makeCircularImageView(context);
}

std::shared_ptr<host::HorizontalProgressBar> ViewFactory::HorizontalProgressBar(tk::Context& context,
    const host::Value& /*attributes*/, const host::Value& /*style*/) const {
    return hostViews_->makeHorizontalProgressBar(context);
}

std::shared_ptr<tk::TextView> ViewFactory::TimerTextView(tk::Context* context,
    const host::Value& attributes) const {
    // The context comes as a pointer so that it may be absent; it has to be tested before it is
    // dereferenced for the host call.
    if (!context) return nullptr;
    return hostViews_->makeTimerTextView(*context, attributes);
}

void ViewFactory::long_show(tk::Context& context, const std::string& text) const {
    // makeText only prepares the toast; without show() nothing would appear.
    tk::Toast::makeText(context, text, tk::Toast::LENGTH_LONG)->show();
}

void ViewFactory::short_show(tk::Context& context, const std::string& text) const {
    tk::Toast::makeText(context, text, tk::Toast::LENGTH_SHORT)->show();
}

}  // namespace opsui
