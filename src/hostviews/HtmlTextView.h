#pragma once
// A text view that shows HTML (see Html for the subset). A tap on a link (a press and a release
// on the same link) goes to the link listener, the host's own handling, and, with log reporting
// on, to the named module function with the link's address as its one text argument.
// `functions` (not owned, may be null) must outlive the view. User-interface thread only.

#include <functional>
#include <optional>
#include <string>

#include "hostapi/NamedFunctions.h"
#include "hostapi/HostViews.h"

namespace hostviews {

class HtmlTextView final : public opsui::host::HtmlTextView {
public:

    explicit HtmlTextView(tk::Context& context, opsui::host::NamedFunctions* functions = nullptr);
    std::string typeName() const override { return "HtmlTextView"; }

    /// Shows the HTML text.
    void setContent(const std::string& html) override;
    /// Plain text (no markup) replaces the content.
    using tk::TextView::setText;

    /// With `enabled`, a link tap calls the module function `functionName` with the address.
    void setLogReport(bool enabled, std::string functionName) override;
    void setNamedFunctions(opsui::host::NamedFunctions* functions) { functions_ = functions; }
    void setOnLinkClickListener(LinkListener listener) override { linkListener_ = std::move(listener); }

    /// The address of the link under (x, y), in view coordinates, as last laid out.
    std::optional<std::string> linkAt(float x, float y) const;

    bool onTouchEvent(const tk::MotionEvent& event) override;

private:
    float textTop() const;
    void linkTapped(const std::string& url);

    opsui::host::NamedFunctions* functions_;
    bool logReport_ = false;
    std::string logFunction_;
    LinkListener linkListener_;
    std::optional<std::string> pressedLink_;
};

}  // namespace hostviews
