#pragma once
// The reward-claimed screen: over a dimmed backdrop, a panel with the title, the picture and the
// name of the card type just bought, the note that the first day's reward is in the mailbox and
// a confirm button that dismisses `vopelBankCardGetDialog`. Built once, bound per showing. Sizes
// are design pixels. The context must outlive it; user-interface thread only.

#include <memory>

#include "module/prompts/RewardScreenBinder.h"
#include "module/prompts/RewardScreenViews.h"
#include "module/routes/RewardScreenRoutes.h"
#include "module/views/ViewBuilder.h"
#include "toolkit/ImageButton.h"
#include "toolkit/ImageView.h"
#include "toolkit/RelativeLayout.h"
#include "toolkit/TextView.h"

namespace opsui {

class ScreenContext;

class RewardScreen final : public RewardScreenRoutes {
public:
    explicit RewardScreen(ScreenContext& ctx) : ctx_(&ctx), builder_(ctx, dir_), binder_(ctx, views_, dir_) {}
    ~RewardScreen() override;

    tk::ViewPtr vopelBankCardGetInitUI(tk::Context* context, const host::Text& resourceDir) override;
    void setbankCardGetData() override;
    ProtectedCall showRewardScreen(tk::Context* context, const host::Text& resourceDir) override;
    void destoryBankCardGetUI() override;

    /// What a tap on the confirm button does.
    void onConfirmClick();

    // The views, for tests.
    const RewardScreenViews& views() const { return views_; }
    const std::shared_ptr<tk::RelativeLayout>& root() const { return views_.root; }
    const std::shared_ptr<tk::ImageView>& cardPicture() const { return views_.cardPicture; }
    const std::shared_ptr<tk::TextView>& cardName() const { return views_.cardName; }
    const std::shared_ptr<tk::TextView>& notice() const { return views_.notice; }
    const std::shared_ptr<tk::ImageButton>& confirmButton() const { return views_.confirm; }

private:
    void buildViews(tk::Context& context);

    ScreenContext* ctx_;
    /// The directory of the first build, which the pictures are read from.
    host::Text dir_;
    ViewBuilder builder_;
    RewardScreenViews views_;
    RewardScreenBinder binder_;
};

}  // namespace opsui
