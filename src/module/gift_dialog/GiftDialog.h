#pragma once
// The gift-received dialog's content: first a short animation (an opening lucky bag with rings,
// rays and a glow over a dimmed screen), then, when the big ring's fade-in ends 3000 ms after the
// start, a panel with up to four received goods, a notice that they go to the mailbox, a mailbox
// button and a confirm button that dismisses `sendGiftDialog`. The dialog itself is made by the
// module's entry operation; the activities panel's destroy releases this content. Sizes are
// design pixels; times are virtual milliseconds. The context must outlive it.

#include <array>
#include <cstdint>
#include <memory>

#include "hostapi/HostViews.h"
#include "module/gift_dialog/GiftDialogBinder.h"
#include "module/gift_dialog/GiftDialogViews.h"
#include "module/routes/GiftDialogRoutes.h"
#include "module/views/ViewBuilder.h"
#include "toolkit/BaseAnimation.h"
#include "toolkit/Button.h"
#include "toolkit/ImageButton.h"
#include "toolkit/ImageView.h"
#include "toolkit/LinearLayout.h"
#include "toolkit/RelativeLayout.h"
#include "toolkit/TextView.h"

namespace opsui {

class ScreenContext;

class GiftDialog final : public GiftDialogRoutes {
public:
    using Cell = GiftDialogViews::Cell;
    static constexpr int CELL_COUNT = GiftDialogViews::CELL_COUNT;
    /// When the big ring's fade-in ends, counted from the first frame of the animation.
    static constexpr std::int64_t ANIMATION_MS = 3000;

    explicit GiftDialog(ScreenContext& ctx);
    ~GiftDialog() override;

    tk::ViewPtr sendGiftInitUI(tk::Context* context, const host::Text& resourceDir) override;
    /// Hides the panel and plays the animation from its start; the goods follow at its end.
    /// ModuleError when the screen is not built.
    void eachSendGiftAnimation(const host::HostList<host::PrizeModel>& get_goods,
        const host::HostList<host::PrizeModel>& exchange_goods) override;
    void destroyVopelSendGift() override;

    // The views, for tests.
    const GiftDialogViews& views() const { return views_; }
    const std::shared_ptr<tk::RelativeLayout>& root() const { return views_.root; }
    const std::shared_ptr<tk::ImageButton>& backdrop() const { return views_.backdrop; }
    const std::shared_ptr<tk::RelativeLayout>& animationLayer() const { return views_.animationLayer; }
    const std::shared_ptr<tk::RelativeLayout>& panel() const { return views_.panel; }
    const std::shared_ptr<tk::LinearLayout>& goodsArea() const { return views_.goodsArea; }
    Cell cell(int index) const { return views_.cells().at(static_cast<std::size_t>(index)); }
    const std::shared_ptr<tk::Button>& mailboxButton() const { return views_.mailbox; }
    const std::shared_ptr<tk::Button>& confirmButton() const { return views_.confirm; }
    const std::shared_ptr<tk::ImageView>& bigRing() const { return views_.bigRing; }
    const std::shared_ptr<tk::ImageView>& rays() const { return views_.rays; }
    const std::shared_ptr<tk::ImageView>& luckyBag() const { return views_.luckyBag; }

private:
    void makeAnimations(tk::Context& context);
    void animationEnded(std::uint64_t run, const host::HostList<host::PrizeModel>& get_goods,
        const host::HostList<host::PrizeModel>& exchange_goods);
    void showBackdrop(std::optional<int> drawableId);
    void buttonTapped(tk::View& button);

    ScreenContext* ctx_;
    tk::Context* context_ = nullptr;
    /// The directory of the build, which the pictures are read from.
    host::Text dir_;
    // Each run of the animation has its number; the end of a run that was stopped or replaced
    // (stopping a running animation reports its end too) is not the end of the current one.
    std::uint64_t run_ = 0;

    ViewBuilder builder_;
    GiftDialogViews views_;
    GiftDialogBinder binder_;
    tk::AnimationPtr luckyBagAnimation_;
    std::shared_ptr<tk::BaseAnimation> raysAnimation_;
    std::shared_ptr<tk::BaseAnimation> smallRingAnimation_;
    std::shared_ptr<tk::BaseAnimation> middleRingAnimation_;
    std::shared_ptr<tk::BaseAnimation> bigRingAnimation_;
};

}  // namespace opsui
