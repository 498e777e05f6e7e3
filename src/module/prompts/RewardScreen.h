#pragma once
// The reward-claimed screen: over a dimmed backdrop, a panel with the title, the picture and the
// name of the card type just bought, the note that the first day's reward is in the mailbox and
// a confirm button that dismisses `vopelBankCardGetDialog`. Built once, bound per showing. Sizes
// are design pixels. The context must outlive it; user-interface thread only.

#include <memory>

#include "module/routes/RewardScreenRoutes.h"
#include "toolkit/ImageButton.h"
#include "toolkit/ImageView.h"
#include "toolkit/RelativeLayout.h"
#include "toolkit/TextView.h"

namespace opsui {

class ScreenContext;

class RewardScreen final : public RewardScreenRoutes {
public:
    explicit RewardScreen(ScreenContext& ctx) : ctx_(&ctx) {}
    ~RewardScreen() override;

    tk::ViewPtr vopelBankCardGetInitUI(tk::Context* context, const host::Text& resourceDir) override;
    void setbankCardGetData() override;
    ProtectedCall showRewardScreen(tk::Context* context, const host::Text& resourceDir) override;
    void destoryBankCardGetUI() override;

    /// What a tap on the confirm button does.
    void onConfirmClick();

    // The views, for tests.
    const std::shared_ptr<tk::RelativeLayout>& root() const { return root_; }
    const std::shared_ptr<tk::ImageView>& cardPicture() const { return cardPicture_; }
    const std::shared_ptr<tk::TextView>& cardName() const { return cardName_; }
    const std::shared_ptr<tk::TextView>& notice() const { return notice_; }
    const std::shared_ptr<tk::ImageButton>& confirmButton() const { return confirm_; }

private:
    void buildViews(tk::Context& context);
    void background(const tk::ViewPtr& view, const char* name, std::optional<int> drawableId, int width,
        int height) const;

    ScreenContext* ctx_;
    host::Text dir_;
    std::shared_ptr<tk::RelativeLayout> root_;
    std::shared_ptr<tk::ImageButton> backdrop_;
    std::shared_ptr<tk::RelativeLayout> panel_;
    std::shared_ptr<tk::ImageView> title_;
    std::shared_ptr<tk::ImageView> cardPicture_;
    std::shared_ptr<tk::ImageView> star_;
    std::shared_ptr<tk::TextView> cardName_;
    std::shared_ptr<tk::TextView> notice_;
    std::shared_ptr<tk::ImageButton> confirm_;
};

}  // namespace opsui
