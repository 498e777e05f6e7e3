#pragma once
// The host's own small dialogs (host singleton).

#include "hostapi/HostObject.h"

namespace tk {
class Context;
}

namespace opsui::host {

class ActiveDialogUtil {
public:
    virtual ~ActiveDialogUtil() = default;
    /// Shows the host's tips box with the text.
    virtual void showTipsDialog(tk::Context* context, const Text& text) = 0;
    /// Hides the host's loading indicator.
    virtual void stopLoading() = 0;
};

}  // namespace opsui::host
