#pragma once
// The notice page's views, one handle per node of its table (NoticePageTable), and the rich text
// view, which the host makes and the page puts into the text area itself.

#include <memory>

#include "hostapi/HostViews.h"
#include "toolkit/ImageButton.h"
#include "toolkit/ImageView.h"
#include "toolkit/RelativeLayout.h"
#include "toolkit/ScrollView.h"
#include "toolkit/TextView.h"

namespace opsui {

struct NoticePageViews {
    std::shared_ptr<tk::RelativeLayout> root;
    std::shared_ptr<tk::TextView> title;
    std::shared_ptr<tk::ImageButton> goButton;
    std::shared_ptr<tk::ImageView> picture;
    std::shared_ptr<tk::ScrollView> textArea;
    std::shared_ptr<host::HtmlTextView> richText;
};

}  // namespace opsui
