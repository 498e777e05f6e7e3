#pragma once
// The store toast's view: a small strip with an HTML message, built once and shown in every
// store toast. It keeps the toasts it is shown in, so that its release takes them off the screen.
// Sizes are design pixels. The context must outlive it; user-interface thread only.

#include <memory>
#include <vector>

#include "hostapi/HostViews.h"
#include "module/prompts/StoreToastBinder.h"
#include "module/prompts/StoreToastViews.h"
#include "module/routes/StoreToastRoutes.h"
#include "module/views/ViewBuilder.h"
#include "toolkit/RelativeLayout.h"

namespace opsui {

class ScreenContext;

class StoreToast final : public StoreToastRoutes {
public:
    explicit StoreToast(ScreenContext& ctx) : ctx_(&ctx), builder_(ctx, dir_), binder_(views_) {}
    ~StoreToast() override;

    tk::ViewPtr bankCardToastCommInitUI(tk::Context* context, const host::Text& resourceDir) override;
    void setBankCardToastComm(const host::Text& message) override;
    void showStoreToast(const std::shared_ptr<tk::Toast>& toast) override;
    void destoryCardToastCommUI() override;

    // The views, for tests.
    const std::shared_ptr<tk::RelativeLayout>& root() const { return views_.root; }
    const std::shared_ptr<host::HtmlTextView>& message() const { return views_.message; }

private:
    ScreenContext* ctx_;
    /// The directory of the build, which the strip's picture is read from.
    host::Text dir_;
    ViewBuilder builder_;
    StoreToastViews views_;
    StoreToastBinder binder_;
    std::vector<std::weak_ptr<tk::Toast>> toasts_;
};

}  // namespace opsui
