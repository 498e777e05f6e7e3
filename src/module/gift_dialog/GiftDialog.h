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
#include "module/routes/GiftDialogRoutes.h"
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
    /// One goods cell: picture, the frame over it, name and count.
    struct Cell {
        std::shared_ptr<tk::RelativeLayout> layout;
        std::shared_ptr<tk::ImageView> picture;
        std::shared_ptr<tk::ImageView> frame;
        std::shared_ptr<tk::TextView> name;
        std::shared_ptr<tk::TextView> count;
    };
    static constexpr int CELL_COUNT = 4;
    /// When the big ring's fade-in ends, counted from the first frame of the animation.
    static constexpr std::int64_t ANIMATION_MS = 3000;

    explicit GiftDialog(ScreenContext& ctx);
    ~GiftDialog() override;

    tk::ViewPtr sendGiftInitUI(tk::Context* context, const host::Text& resourceDir) override;
    /// Hides the panel and plays the animation from its start; the goods follow at its end.
    /// ModuleError when the screen is not built.
    void eachSendGiftAnimation(const host::HostList<host::PrizeModel>& get_goods,
        const host::HostList<host::PrizeModel>& exchange_goods) override;
    /// Fills the cells from `get_goods` (the first four); `exchange_goods` is not shown.
    /// ModuleError when the screen is not built.
    void setSendGiftData(const host::HostList<host::PrizeModel>& get_goods,
        const host::HostList<host::PrizeModel>& exchange_goods);
    void destroyVopelSendGift() override;

    // The views, for tests.
    const std::shared_ptr<tk::RelativeLayout>& root() const { return root_; }
    const std::shared_ptr<tk::ImageButton>& backdrop() const { return backdrop_; }
    const std::shared_ptr<tk::RelativeLayout>& animationLayer() const { return animationLayer_; }
    const std::shared_ptr<tk::RelativeLayout>& panel() const { return panel_; }
    const std::shared_ptr<tk::LinearLayout>& goodsArea() const { return goodsArea_; }
    const Cell& cell(int index) const { return cells_.at(static_cast<std::size_t>(index)); }
    const std::shared_ptr<tk::Button>& mailboxButton() const { return mailbox_; }
    const std::shared_ptr<tk::Button>& confirmButton() const { return confirm_; }
    const std::shared_ptr<tk::ImageView>& bigRing() const { return bigRing_; }
    const std::shared_ptr<tk::ImageView>& rays() const { return rays_; }
    const std::shared_ptr<tk::ImageView>& luckyBag() const { return luckyBag_; }

private:
    void buildAnimationLayer(tk::Context& context);
    void buildPanel(tk::Context& context);
    void buildNoticeStrip(tk::Context& context);
    Cell buildCell(tk::Context& context, int index);
    void makeAnimations(tk::Context& context);
    void animationEnded(std::uint64_t run, const host::HostList<host::PrizeModel>& get_goods,
        const host::HostList<host::PrizeModel>& exchange_goods);
    void showBackdrop(std::optional<int> drawableId);
    void buttonTapped(tk::View& button);
    void fillCell(const Cell& cell, const host::PrizeModelPtr& good);
    /// The image NAME.png of the screen's resource directory as the view's background.
    void background(const tk::ViewPtr& view, const std::string& file, std::optional<int> drawableId, int width,
        int height) const;
    std::shared_ptr<tk::ImageView> animationImage(tk::Context& context, const std::string& file,
        std::optional<int> drawableId, int width, int height, int decodeWidth, int decodeHeight);

    ScreenContext* ctx_;
    tk::Context* context_ = nullptr;
    std::string dir_;
    // Each run of the animation has its number; the end of a run that was stopped or replaced
    // (stopping a running animation reports its end too) is not the end of the current one.
    std::uint64_t run_ = 0;

    std::shared_ptr<tk::RelativeLayout> root_;
    std::shared_ptr<tk::ImageButton> backdrop_;
    std::shared_ptr<tk::RelativeLayout> animationLayer_;
    std::shared_ptr<tk::ImageView> bigRing_;
    std::shared_ptr<tk::ImageView> middleRing_;
    std::shared_ptr<tk::ImageView> smallRing_;
    std::shared_ptr<tk::ImageView> rays_;
    std::shared_ptr<tk::ImageView> glow_;
    std::shared_ptr<tk::ImageView> luckyBag_;
    std::shared_ptr<tk::RelativeLayout> panel_;
    std::shared_ptr<tk::ImageView> title_;
    std::shared_ptr<tk::Button> mailbox_;
    std::shared_ptr<tk::Button> confirm_;
    std::shared_ptr<tk::LinearLayout> noticeStrip_;
    std::shared_ptr<tk::TextView> noticeLabel_;
    std::shared_ptr<host::HtmlTextView> noticeText_;
    std::shared_ptr<tk::LinearLayout> goodsArea_;
    std::array<Cell, CELL_COUNT> cells_;

    tk::AnimationPtr luckyBagAnimation_;
    std::shared_ptr<tk::BaseAnimation> raysAnimation_;
    std::shared_ptr<tk::BaseAnimation> smallRingAnimation_;
    std::shared_ptr<tk::BaseAnimation> middleRingAnimation_;
    std::shared_ptr<tk::BaseAnimation> bigRingAnimation_;
};

}  // namespace opsui
