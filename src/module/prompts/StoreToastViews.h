#pragma once
// The store toast's views: the strip of its table (StoreToastTable) and the message, which the
// host makes and the toast puts into the strip itself.

#include <memory>

#include "hostapi/HostViews.h"
#include "toolkit/RelativeLayout.h"

namespace opsui {

struct StoreToastViews {
    std::shared_ptr<tk::RelativeLayout> root;
    std::shared_ptr<host::HtmlTextView> message;
};

}  // namespace opsui
