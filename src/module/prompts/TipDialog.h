#pragma once
// The tip dialog: a panel with a title, a message (or, for the rules, a scroller with the period
// line and the rules text) and a confirm button, with a cancel button beside it for the kinds
// that ask. Built once, set up per showing, shown in `VoPelTipDialog`; it keeps the current kind
// and the confirm action until the next set-up. Sizes are design pixels. The context must
// outlive it; user-interface thread only.

#include <memory>
#include <string>

#include "hostapi/GoodsModel.h"
#include "hostapi/HostViews.h"
#include "module/prompts/TipDialogBinder.h"
#include "module/prompts/TipDialogViews.h"
#include "module/routes/TipDialogRoutes.h"
#include "module/views/ViewBuilder.h"
#include "toolkit/Button.h"
#include "toolkit/RelativeLayout.h"
#include "toolkit/ScrollView.h"
#include "toolkit/TextView.h"

namespace opsui {

class ScreenContext;

class TipDialog final : public TipDialogRoutes {
public:
    explicit TipDialog(ScreenContext& ctx);
    ~TipDialog() override;

    tk::ViewPtr VoPelTipDialogInitLayout(tk::Context* context, const host::Text& resourceDir) override;
    void setBankCardCommonData(const std::string& kind, const host::ResponseActInfoModelPtr& card) override;
    void VoPelTipDialogSetData(const std::string& kind, const host::Value& goods, const host::Text& priceText,
        const host::Text& payType, TipConfirmAction confirm) override;
    ProtectedCall showTipDialog(tk::Context* context, const host::Text& resourceDir,
        const std::function<void()>& setUp) override;
    void closeTipDialog() override;
    void destroyVoPelTipDialogInitLayout() override;

    /// What a tap on the confirm and on the cancel button does.
    void onConfirmClick();
    void onCancelClick();

    // The state and the views, for tests.
    const std::string& kind() const { return kind_; }
    bool hasConfirmAction() const { return static_cast<bool>(confirmAction_); }
    /// True when the confirm button stands alone, centred under the panel.
    bool confirmCentred() const { return binder_.confirmCentred(); }
    const TipDialogViews& views() const { return views_; }
    const std::shared_ptr<tk::RelativeLayout>& root() const { return views_.root; }
    const std::shared_ptr<tk::TextView>& title() const { return views_.title; }
    const std::shared_ptr<host::HtmlTextView>& message() const { return views_.message; }
    const std::shared_ptr<tk::ScrollView>& rulesScroller() const { return views_.scroller; }
    const std::shared_ptr<tk::TextView>& periodLine() const { return views_.periodLine; }
    const std::shared_ptr<host::HtmlTextView>& rulesBody() const { return views_.rulesBody; }
    const std::shared_ptr<tk::Button>& cancelButton() const { return views_.cancel; }
    const std::shared_ptr<tk::Button>& confirmButton() const { return views_.confirmButton; }

private:
    void buildViews(tk::Context& context);

    ScreenContext* ctx_;
    /// The directory of the first build, which the pictures are read from.
    host::Text dir_;
    ViewBuilder builder_;
    TipDialogViews views_;
    TipDialogBinder binder_;

    std::string kind_;
    TipConfirmAction confirmAction_;
};

}  // namespace opsui
