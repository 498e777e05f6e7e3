#pragma once
// The view constructors the screens build with, and the two toasts. Each constructor makes a new
// view on the host's context and hands it to the caller; the host's own views come through the
// host's view factory. Named as the screens call them.

#include <memory>
#include <string>

#include "hostapi/HostViewFactory.h"
#include "hostapi/Value.h"
#include "toolkit/Button.h"
#include "toolkit/EditText.h"
#include "toolkit/ImageButton.h"
#include "toolkit/ImageView.h"
#include "toolkit/LinearLayout.h"
#include "toolkit/RelativeLayout.h"
#include "toolkit/ScrollView.h"
#include "toolkit/TextView.h"

namespace opsui {

class ViewFactory {
public:
    /// The host's factory must outlive this one.
    explicit ViewFactory(host::HostViewFactory& hostViews) : hostViews_(&hostViews) {}

    std::shared_ptr<tk::RelativeLayout> RelativeLayout(tk::Context& context) const;
    std::shared_ptr<tk::LinearLayout> LinearLayout(tk::Context& context) const;
    std::shared_ptr<tk::TextView> TextView(tk::Context& context) const;
    std::shared_ptr<tk::EditText> EditText(tk::Context& context) const;
    std::shared_ptr<tk::ImageView> ImageView(tk::Context& context) const;
    std::shared_ptr<tk::ImageButton> ImageButton(tk::Context& context) const;
    std::shared_ptr<tk::Button> Button(tk::Context& context) const;
    std::shared_ptr<tk::ScrollView> ScrollView(tk::Context& context) const;

    std::shared_ptr<tk::ImageView> CircularImageView(tk::Context& context) const;
    /// The attributes and the style are accepted and ignored.
    std::shared_ptr<host::HorizontalProgressBar> HorizontalProgressBar(tk::Context& context,
        const host::Value& attributes = {}, const host::Value& style = {}) const;
    /// Null, and no view made, for an absent context; made with the attributes when present.
    std::shared_ptr<tk::TextView> TimerTextView(tk::Context* context, const host::Value& attributes = {}) const;

    /// `text` as a toast on the context, for the toolkit's long / short duration.
    void long_show(tk::Context& context, const std::string& text) const;
    void short_show(tk::Context& context, const std::string& text) const;

private:
    host::HostViewFactory* hostViews_;
};

}  // namespace opsui
