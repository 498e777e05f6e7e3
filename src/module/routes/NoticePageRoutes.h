#pragma once
// The notice page's link callback, called by the host's rich-text view by name.

#include "hostapi/HostObject.h"

namespace opsui {

class NoticePageRoutes {
public:
    virtual ~NoticePageRoutes() = default;
    /// A link with address `url` was tapped in the notice's rich text.
    virtual void noticeLogPort(const host::Text& url) = 0;
    /// Scrolls the notice's rich text back to its top.
    virtual void setNoticeScrollY() = 0;
};

}  // namespace opsui
