#pragma once
// The store toast's view as the claim results use it: one view, built once and put in every
// store toast. User-interface thread only.

#include <memory>

#include "hostapi/HostObject.h"
#include "toolkit/Toast.h"
#include "toolkit/View.h"

namespace opsui {

class StoreToastRoutes {
public:
    virtual ~StoreToastRoutes() = default;

    /// The toast view, built on the first call; null when the context or directory is absent.
    virtual tk::ViewPtr bankCardToastCommInitUI(tk::Context* context, const host::Text& resourceDir) = 0;
    /// A non-empty message is shown as HTML ("<br/>" breaks the line), else an empty text.
    /// Nothing before the view is built.
    virtual void setBankCardToastComm(const host::Text& message) = 0;
    /// Shows `toast`, which carries the view, and keeps track of it so that the release takes
    /// it off the screen.
    virtual void showStoreToast(const std::shared_ptr<tk::Toast>& toast) = 0;
    /// Takes every toast of the view off the screen and releases the view.
    virtual void destoryCardToastCommUI() = 0;
};

}  // namespace opsui
