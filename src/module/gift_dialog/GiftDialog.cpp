#include "module/gift_dialog/GiftDialog.h"

#include "module/ScreenContext.h"
#include "module/base/HostMade.h"
#include "module/base/ModuleError.h"
#include "module/gift_dialog/GiftDialogTable.h"
#include "module/ids/ResourceIds.h"
#include "module/logging/Log.h"
#include "module/scaling/Scaling.h"
#include "module/views/ViewVisibility.h"
#include "toolkit/AlphaAnimation.h"
#include "toolkit/Color.h"
#include "toolkit/Dialog.h"
#include "toolkit/Resources.h"
#include "toolkit/RotateAnimation.h"

namespace opsui {

namespace {

const char* const NOTICE_TEXT =
    "1、网速异常可能会导致邮箱发送延迟，请耐心等待<br/>2、已拥有的角色、坐骑、精灵会被替换成积分<br/>3、已拥有的宝物会被替换成魔法药水";

constexpr std::int64_t RING_FADE_MS = 1000;
constexpr std::int64_t RAYS_MS = 3000;
constexpr float RAYS_DEGREES = 180;

std::shared_ptr<tk::BaseAnimation> fadeIn(std::int64_t delayMs) {
    auto fade = std::make_shared<tk::AlphaAnimation>(0.0f, 1.0f);
    fade->setDuration(RING_FADE_MS);
    fade->setStartOffset(delayMs);
    return fade;
}

// Plays `animation` on the view from its start at the next frame.
void play(const tk::ViewPtr& view, const tk::AnimationPtr& animation) {
    if (view && animation) view->startAnimation(animation);
}

}  // namespace

GiftDialog::GiftDialog(ScreenContext& ctx) : ctx_(&ctx), builder_(ctx, dir_), binder_(ctx, builder_, views_) {}

GiftDialog::~GiftDialog() {
    // Nothing the window manager may still hold calls back into a screen that is gone.
    ++run_;
    if (bigRingAnimation_) bigRingAnimation_->setAnimationListener({});
    if (views_.mailbox) views_.mailbox->setOnClickListener(nullptr);
    if (views_.confirm) views_.confirm->setOnClickListener(nullptr);
}

tk::ViewPtr GiftDialog::sendGiftInitUI(tk::Context* context, const host::Text& resourceDir) {
    if (views_.root) return views_.root;
    if (!context || !resourceDir) return nullptr;
    context_ = context;
    dir_ = resourceDir;
    // A build that fails part way leaves no half-built dialog behind for the next call to return.
    try {
        builder_.build(giftDialogTable(), *context, views_);
        views_.backdrop->setOnClickListener([](tk::View&) {});

        const Scaling& s = ctx_->scaling();
        views_.noticeText = hostMade(ctx_->host().views().makeHtmlTextView(*context), "HtmlTextView");
        views_.noticeText->setTextColor(tk::Color::parseColor(GIFT_NOTICE_COLOUR));
        views_.noticeText->setTextSize(static_cast<float>(s.getTextSize(GIFT_NOTICE_TEXT_SIZE)));
        views_.noticeText->setContent(NOTICE_TEXT);
        views_.noticeStrip->addView(views_.noticeText);

        // One listener serves both buttons.
        views_.mailbox->setOnClickListener([this](tk::View& button) { buttonTapped(button); });
        views_.confirm->setOnClickListener([this](tk::View& button) { buttonTapped(button); });
        makeAnimations(*context);
    } catch (...) {
        builder_.drop(giftDialogTable(), views_);
        views_.noticeText.reset();
        throw;
    }
    return views_.root;
}

void GiftDialog::makeAnimations(tk::Context& context) {
    const std::optional<int>& bagId = ctx_->resourceIds().fudai_animation;
    // A package without the animation leaves the bag still; the rest of the dialog is the same.
    if (!luckyBagAnimation_ && bagId) luckyBagAnimation_ = context.resources().loadAnimation(*bagId);
    if (!raysAnimation_) {
        auto rays = std::make_shared<tk::RotateAnimation>(0.0f, RAYS_DEGREES, tk::Animation::RELATIVE_TO_SELF, 0.5f,
            tk::Animation::RELATIVE_TO_SELF, 0.5f);
        rays->setDuration(RAYS_MS);
        rays->setFillAfter(false);
        raysAnimation_ = rays;
    }
    if (!smallRingAnimation_) smallRingAnimation_ = fadeIn(0);
    if (!middleRingAnimation_) middleRingAnimation_ = fadeIn(RING_FADE_MS);
    if (!bigRingAnimation_) bigRingAnimation_ = fadeIn(2 * RING_FADE_MS);
}

void GiftDialog::showBackdrop(std::optional<int> drawableId) {
    if (drawableId) views_.backdrop->setBackground(views_.backdrop->context().resources().getDrawable(*drawableId));
}

void GiftDialog::eachSendGiftAnimation(const host::HostList<host::PrizeModel>& get_goods,
    const host::HostList<host::PrizeModel>& exchange_goods) {
    if (!views_.root || !context_) throw ModuleError("eachSendGiftAnimation: the gift dialog is not built");
    showView(views_.panel, false);
    showView(views_.animationLayer, true);
    showBackdrop(ctx_->resourceIds().tivoran_each_bg);

    // Stopping a running animation reports its end: all are stopped before the new run's
    // listener is set, and an end that belongs to an earlier run is ignored.
    for (const std::shared_ptr<tk::ImageView>* image :
        {&views_.luckyBag, &views_.rays, &views_.smallRing, &views_.middleRing, &views_.bigRing}) {
        (*image)->clearAnimation();
    }
    const std::uint64_t run = ++run_;
    makeAnimations(*context_);
    bigRingAnimation_->setAnimationListener(
        {{}, [this, run, get_goods, exchange_goods] { animationEnded(run, get_goods, exchange_goods); }, {}});
    play(views_.luckyBag, luckyBagAnimation_);
    play(views_.rays, raysAnimation_);
    play(views_.smallRing, smallRingAnimation_);
    play(views_.middleRing, middleRingAnimation_);
    play(views_.bigRing, bigRingAnimation_);
}

void GiftDialog::animationEnded(std::uint64_t run, const host::HostList<host::PrizeModel>& get_goods,
    const host::HostList<host::PrizeModel>& exchange_goods) {
    if (run != run_ || !views_.root) return;
    showView(views_.panel, true);
    showView(views_.animationLayer, false);
    showBackdrop(ctx_->resourceIds().tivoran_active_bg);
    binder_.setSendGiftData(get_goods, exchange_goods);
}

void GiftDialog::buttonTapped(tk::View& button) {
    if (&button == views_.mailbox.get()) {
        // The game opens the mailbox; the dialog stays.
        ctx_->host().tivoranCallBack().gotoMailDic();
        return;
    }
    const std::shared_ptr<tk::Dialog>& dialog = ctx_->dialogs().sendGiftDialog;
    if (dialog && dialog->isShowing()) dialog->dismiss();
}

void GiftDialog::destroyVopelSendGift() {
    // A run under way must not finish into the released views.
    ++run_;
    // Dropped while still showing, the dialog would stay on screen with nobody left to dismiss
    // it, taking every touch from the game: it is dismissed first.
    std::shared_ptr<tk::Dialog>& dialog = ctx_->dialogs().sendGiftDialog;
    if (dialog && dialog->isShowing()) dialog->dismiss();
    dialog.reset();

    for (const std::shared_ptr<tk::ImageView>* image : {&views_.bigRing, &views_.middleRing, &views_.smallRing,
             &views_.rays, &views_.glow, &views_.luckyBag}) {
        if (*image) (*image)->clearAnimation();
    }
    builder_.release(giftDialogTable(), views_);
    views_.noticeText.reset();

    luckyBagAnimation_.reset();
    raysAnimation_.reset();
    smallRingAnimation_.reset();
    middleRingAnimation_.reset();
    bigRingAnimation_.reset();
    context_ = nullptr;
}

}  // namespace opsui
