#pragma once
// The tip dialog's views, one handle per node of its table (TipDialogTable), and the message and
// the rules text, which the host makes and the dialog puts into the panel and the rules itself.

#include <memory>

#include "hostapi/HostViews.h"
#include "toolkit/Button.h"
#include "toolkit/RelativeLayout.h"
#include "toolkit/ScrollView.h"
#include "toolkit/TextView.h"

namespace opsui {

struct TipDialogViews {
    std::shared_ptr<tk::RelativeLayout> root;
    std::shared_ptr<tk::RelativeLayout> frame;
    std::shared_ptr<tk::RelativeLayout> panel;
    std::shared_ptr<tk::TextView> title;
    std::shared_ptr<host::HtmlTextView> message;
    std::shared_ptr<tk::ScrollView> scroller;
    std::shared_ptr<tk::RelativeLayout> rulesContent;
    std::shared_ptr<tk::TextView> periodLine;
    std::shared_ptr<host::HtmlTextView> rulesBody;
    std::shared_ptr<tk::Button> cancel;
    std::shared_ptr<tk::Button> confirmButton;
};

}  // namespace opsui
