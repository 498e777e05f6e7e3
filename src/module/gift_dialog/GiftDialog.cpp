#include "module/gift_dialog/GiftDialog.h"

#include "module/ScreenContext.h"
#include "module/base/HostMade.h"
#include "module/base/ModuleError.h"
#include "module/ids/ResourceIds.h"
#include "module/ids/ViewIds.h"
#include "module/logging/Log.h"
#include "module/scaling/DesignSizes.h"
#include "module/scaling/Scaling.h"
#include "module/views/ImageBinder.h"
#include "module/views/ViewFactory.h"
#include "toolkit/AlphaAnimation.h"
#include "toolkit/Color.h"
#include "toolkit/Dialog.h"
#include "toolkit/Resources.h"
#include "toolkit/RotateAnimation.h"

namespace opsui {

namespace {

using namespace tk::RelativeRule;

constexpr int BIG_RING_WIDTH = 743;
constexpr int BIG_RING_HEIGHT = 640;
constexpr int MIDDLE_RING_SIDE = 573;
constexpr int SMALL_RING_WIDTH = 303;
constexpr int SMALL_RING_HEIGHT = 301;
constexpr int RAYS_WIDTH = 541;
constexpr int RAYS_HEIGHT = 484;
constexpr int GLOW_WIDTH = 478;
constexpr int GLOW_HEIGHT = 462;
constexpr int BAG_WIDTH = 114;
constexpr int BAG_HEIGHT = 107;

constexpr int PANEL_WIDTH = 960;
constexpr int PANEL_HEIGHT = 600;
constexpr int PANEL_TOP = 30;
constexpr int TITLE_WIDTH = 498;
constexpr int TITLE_HEIGHT = 115;
constexpr int TITLE_BOTTOM = -10;
constexpr int BUTTON_WIDTH = 285;
constexpr int BUTTON_HEIGHT = 98;
constexpr int MAILBOX_LEFT = 55;
constexpr int CONFIRM_RIGHT = 70;
constexpr int BUTTON_BOTTOM = -8;
constexpr int STRIP_HEIGHT = 98;
constexpr int STRIP_BOTTOM = 8;
constexpr double NOTICE_TEXT_SIZE = 9;
const char* const NOTICE_COLOUR = "#ffecaa";
const char* const NOTICE_LABEL = "提示：";
const char* const NOTICE_TEXT =
    "1、网速异常可能会导致邮箱发送延迟，请耐心等待<br/>2、已拥有的角色、坐骑、精灵会被替换成积分<br/>3、已拥有的宝物会被替换成魔法药水";

constexpr int CELL_WIDTH = 188;
constexpr int CELL_GAP = 50;
constexpr int PICTURE_SIDE = 138;
constexpr int PICTURE_MARGIN = 10;
constexpr int FRAME_WIDTH = 155;
constexpr int FRAME_HEIGHT = 158;
constexpr int NAME_WIDTH = 188;
constexpr int NAME_HEIGHT = 64;
constexpr int NAME_TOP = 5;
constexpr int NAME_SIDE_PADDING = 20;
constexpr double CELL_TEXT_SIZE = 12;

constexpr std::int64_t RING_FADE_MS = 1000;
constexpr std::int64_t RAYS_MS = 3000;
constexpr float RAYS_DEGREES = 180;

struct CellIds {
    int layout, picture, name, count;
};
constexpr std::array<CellIds, GiftDialog::CELL_COUNT> CELL_IDS = {{
    {giftOneLayoutID, giftOneImgID, giftOneNameID, giftOneNumberID},
    {giftTwoLayoutID, giftTwoImgID, giftTwoNameID, giftTwoNumberID},
    {giftThreeLayoutID, giftThreeImgID, giftThreeNameID, giftThreeNumberID},
    {giftFourLayoutID, giftFourImgID, giftFourNameID, giftFourNumberID},
}};

void show(const tk::ViewPtr& view, bool shown) {
    if (view) view->setVisibility(shown ? tk::Visibility::Visible : tk::Visibility::Gone);
}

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

GiftDialog::GiftDialog(ScreenContext& ctx) : ctx_(&ctx) {}

GiftDialog::~GiftDialog() {
    // Nothing the window manager may still hold calls back into a screen that is gone.
    ++run_;
    if (bigRingAnimation_) bigRingAnimation_->setAnimationListener({});
    if (mailbox_) mailbox_->setOnClickListener(nullptr);
    if (confirm_) confirm_->setOnClickListener(nullptr);
}

void GiftDialog::background(const tk::ViewPtr& view, const std::string& file, std::optional<int> drawableId,
    int width, int height) const {
    ctx_->images().setBackgroundResource(view, ImageBinder::imageFile(dir_, file), drawableId, width, height);
}

tk::ViewPtr GiftDialog::sendGiftInitUI(tk::Context* context, const host::Text& resourceDir) {
    if (root_) return root_;
    if (!context || !resourceDir) return nullptr;
    context_ = context;
    dir_ = *resourceDir;
    const Scaling& s = ctx_->scaling();

    root_ = ctx_->views().RelativeLayout(*context);
    // A build that fails part way leaves no half-built dialog behind for the next call to return.
    try {
        root_->setLayoutParams(s.getRelaLayoutMatchParentParams());

        // Takes every touch outside the panel, so nothing reaches the game while the dialog shows.
        backdrop_ = ctx_->views().ImageButton(*context);
        backdrop_->setId(sendGiftBgImgButtonID);
        backdrop_->setOnClickListener([](tk::View&) {});
        root_->addView(backdrop_, s.getRelaLayoutMatchParentParams());
        showBackdrop(ctx_->resourceIds().tivoran_each_bg);

        buildAnimationLayer(*context);
        buildPanel(*context);
        makeAnimations(*context);
    } catch (...) {
        root_.reset();
        throw;
    }
    return root_;
}

std::shared_ptr<tk::ImageView> GiftDialog::animationImage(tk::Context& context, const std::string& file,
    std::optional<int> drawableId, int width, int height, int decodeWidth, int decodeHeight) {
    const Scaling& s = ctx_->scaling();
    auto image = ctx_->views().ImageView(context);
    background(image, file, drawableId, decodeWidth, decodeHeight);
    tk::LayoutParams params = s.getRelaLayoutParams(width, height);
    params.addRule(CENTER_IN_PARENT);
    animationLayer_->addView(image, params);
    return image;
}

void GiftDialog::buildAnimationLayer(tk::Context& context) {
    const ResourceIds& ids = ctx_->resourceIds();
    animationLayer_ = ctx_->views().RelativeLayout(context);
    animationLayer_->setBackgroundColor(tk::Color::parseColor("#b0000000"));
    root_->addView(animationLayer_, ctx_->scaling().getRelaLayoutMatchParentParams());

    // Back to front.
    bigRing_ = animationImage(context, "tivoran_each_dialogbigcircle", ids.tivoran_each_dialogbigcircle,
        BIG_RING_WIDTH, BIG_RING_HEIGHT, BIG_RING_WIDTH, BIG_RING_HEIGHT);
    middleRing_ = animationImage(context, "tivoran_each_dialogmiddlecircle", ids.tivoran_each_dialogmiddlecircle,
        MIDDLE_RING_SIDE, MIDDLE_RING_SIDE, MIDDLE_RING_SIDE, MIDDLE_RING_SIDE);
    smallRing_ = animationImage(context, "tivoran_each_dialogsmallcircle", ids.tivoran_each_dialogsmallcircle,
        SMALL_RING_WIDTH, SMALL_RING_HEIGHT, MIDDLE_RING_SIDE, MIDDLE_RING_SIDE);
    rays_ = animationImage(context, "tivoran_each_dialogfangshe", ids.tivoran_each_dialogfangshe, RAYS_WIDTH,
        RAYS_HEIGHT, RAYS_WIDTH, RAYS_HEIGHT);
    // The file's name ends in "guang", the packaged drawable's in "guan".
    glow_ = animationImage(context, "tivoran_each_dialogguang", ids.tivoran_each_dialogguan, GLOW_WIDTH, GLOW_HEIGHT,
        GLOW_WIDTH, GLOW_HEIGHT);
    luckyBag_ = animationImage(context, "tivoran_each_dialogfudai", ids.tivoran_each_dialogfudai, BAG_WIDTH,
        BAG_HEIGHT, BAG_WIDTH, BAG_HEIGHT);
}

void GiftDialog::buildPanel(tk::Context& context) {
    const ViewFactory& views = ctx_->views();
    const Scaling& s = ctx_->scaling();
    const ResourceIds& ids = ctx_->resourceIds();
    auto m = [&s](int n) { return static_cast<float>(s.marginLeftTen(n)); };

    panel_ = views.RelativeLayout(context);
    panel_->setId(sendGiftLayoutID);
    tk::LayoutParams panelParams = s.getRelaLayoutParams(PANEL_WIDTH, PANEL_HEIGHT);
    panelParams.addRule(CENTER_IN_PARENT);
    panelParams.margins.top = m(PANEL_TOP);
    root_->addView(panel_, panelParams);

    title_ = views.ImageView(context);
    title_->setId(sendGiftTitleID);
    background(title_, "tivoran_active_title", ids.tivoran_active_title, TITLE_WIDTH, TITLE_HEIGHT);
    tk::LayoutParams titleParams = s.getRelaLayoutParams(TITLE_WIDTH, TITLE_HEIGHT);
    titleParams.addRule(ALIGN_PARENT_TOP);
    titleParams.addRule(CENTER_HORIZONTAL);
    titleParams.margins.bottom = m(TITLE_BOTTOM);
    panel_->addView(title_, titleParams);

    mailbox_ = views.Button(context);
    mailbox_->setId(sendGiftEmailID);
    background(mailbox_, "tivoran_active_email", ids.tivoran_active_email, BUTTON_WIDTH, BUTTON_HEIGHT);
    tk::LayoutParams mailboxParams = s.getRelaLayoutParams(BUTTON_WIDTH, BUTTON_HEIGHT);
    mailboxParams.addRule(ALIGN_PARENT_BOTTOM);
    mailboxParams.addRule(ALIGN_PARENT_LEFT);
    mailboxParams.margins.left = m(MAILBOX_LEFT);
    mailboxParams.margins.bottom = m(BUTTON_BOTTOM);
    panel_->addView(mailbox_, mailboxParams);

    confirm_ = views.Button(context);
    confirm_->setId(sendGiftDefineID);
    background(confirm_, "tivoran_confirm_btn", ids.tivoran_confirm_btn, BUTTON_WIDTH, BUTTON_HEIGHT);
    tk::LayoutParams confirmParams = s.getRelaLayoutParams(BUTTON_WIDTH, BUTTON_HEIGHT);
    confirmParams.addRule(ALIGN_PARENT_BOTTOM);
    confirmParams.addRule(ALIGN_PARENT_RIGHT);
    confirmParams.margins.right = m(CONFIRM_RIGHT);
    confirmParams.margins.bottom = m(BUTTON_BOTTOM);
    panel_->addView(confirm_, confirmParams);

    buildNoticeStrip(context);

    goodsArea_ = views.LinearLayout(context);
    goodsArea_->setId(giftLayoutID);
    goodsArea_->setOrientation(tk::LinearLayout::HORIZONTAL);
    goodsArea_->setGravity(tk::Gravity::CENTER);
    tk::LayoutParams areaParams = s.getRelaLayoutParams(PANEL_WIDTH, MATCH_PARENT);
    areaParams.addRule(BELOW, sendGiftTitleID);
    areaParams.addRule(ABOVE, sendGiftTransImgID);
    areaParams.addRule(CENTER_HORIZONTAL);
    panel_->addView(goodsArea_, areaParams);
    for (int i = 0; i < CELL_COUNT; ++i) cells_.at(static_cast<std::size_t>(i)) = buildCell(context, i);

    // One listener serves both buttons.
    mailbox_->setOnClickListener([this](tk::View& button) { buttonTapped(button); });
    confirm_->setOnClickListener([this](tk::View& button) { buttonTapped(button); });
}

void GiftDialog::buildNoticeStrip(tk::Context& context) {
    const Scaling& s = ctx_->scaling();
    auto m = [&s](int n) { return static_cast<float>(s.marginLeftTen(n)); };
    const tk::ColorInt colour = tk::Color::parseColor(NOTICE_COLOUR);
    const auto textSize = static_cast<float>(s.getTextSize(NOTICE_TEXT_SIZE));

    noticeStrip_ = ctx_->views().LinearLayout(context);
    noticeStrip_->setId(sendGiftTransImgID);
    noticeStrip_->setOrientation(tk::LinearLayout::HORIZONTAL);
    noticeStrip_->setGravity(tk::Gravity::CENTER);
    background(noticeStrip_, "tivoran_active_transbg", ctx_->resourceIds().tivoran_active_transbg, PANEL_WIDTH,
        STRIP_HEIGHT);
    tk::LayoutParams stripParams = s.getRelaLayoutParams(PANEL_WIDTH, STRIP_HEIGHT);
    stripParams.addRule(ABOVE, sendGiftDefineID);
    stripParams.margins.bottom = m(STRIP_BOTTOM);
    panel_->addView(noticeStrip_, stripParams);

    noticeLabel_ = ctx_->views().TextView(context);
    noticeLabel_->setText(NOTICE_LABEL);
    noticeLabel_->setTextColor(colour);
    noticeLabel_->setTextSize(textSize);
    noticeStrip_->addView(noticeLabel_);

    noticeText_ = hostMade(ctx_->host().views().makeHtmlTextView(context), "HtmlTextView");
    noticeText_->setTextColor(colour);
    noticeText_->setTextSize(textSize);
    noticeText_->setContent(NOTICE_TEXT);
    noticeStrip_->addView(noticeText_);
}

GiftDialog::Cell GiftDialog::buildCell(tk::Context& context, int index) {
    const ViewFactory& views = ctx_->views();
    const Scaling& s = ctx_->scaling();
    const ResourceIds& ids = ctx_->resourceIds();
    auto m = [&s](int n) { return static_cast<float>(s.marginLeftTen(n)); };
    const CellIds& cellIds = CELL_IDS.at(static_cast<std::size_t>(index));
    const auto textSize = static_cast<float>(s.getTextSize(CELL_TEXT_SIZE));
    Cell cell;

    cell.layout = views.RelativeLayout(context);
    cell.layout->setId(cellIds.layout);
    tk::LayoutParams layoutParams(m(CELL_WIDTH), tk::WRAP_CONTENT, tk::LayoutParams::Kind::Linear);
    if (index > 0) layoutParams.margins.left = m(CELL_GAP);
    goodsArea_->addView(cell.layout, layoutParams);

    cell.picture = views.ImageView(context);
    cell.picture->setId(cellIds.picture);
    cell.picture->setScaleType(tk::ScaleType::FitXY);
    tk::LayoutParams pictureParams = s.getRelaLayoutParams(PICTURE_SIDE, PICTURE_SIDE);
    pictureParams.addRule(ALIGN_PARENT_TOP);
    pictureParams.addRule(CENTER_HORIZONTAL);
    pictureParams.margins.top = m(PICTURE_MARGIN);
    pictureParams.margins.bottom = m(PICTURE_MARGIN);
    cell.layout->addView(cell.picture, pictureParams);

    // Over the picture, which it frames with 10 above and below.
    cell.frame = views.ImageView(context);
    background(cell.frame, "tivoran_eachsend_prizebg", ids.tivoran_eachsend_prizebg, FRAME_WIDTH, FRAME_HEIGHT);
    tk::LayoutParams frameParams = s.getRelaLayoutParams(FRAME_WIDTH, FRAME_HEIGHT);
    frameParams.addRule(ALIGN_PARENT_TOP);
    frameParams.addRule(CENTER_HORIZONTAL);
    cell.layout->addView(cell.frame, frameParams);

    cell.name = views.TextView(context);
    cell.name->setId(cellIds.name);
    cell.name->setTextColor(tk::Color::WHITE);
    cell.name->setTextSize(textSize);
    cell.name->setGravity(tk::Gravity::CENTER);
    cell.name->setSingleLine(true);
    cell.name->setEllipsize(tk::TruncateAt::End);
    background(cell.name, "tivoran_active_giftnumber", ids.tivoran_active_giftnumber, NAME_WIDTH, NAME_HEIGHT);
    cell.name->setPadding(m(NAME_SIDE_PADDING), 0, m(NAME_SIDE_PADDING), 0);
    // Below the picture's bottom margin, that is 5 below the frame.
    tk::LayoutParams nameParams = s.getRelaLayoutParams(NAME_WIDTH, NAME_HEIGHT);
    nameParams.addRule(BELOW, cellIds.picture);
    nameParams.addRule(CENTER_HORIZONTAL);
    nameParams.margins.top = m(NAME_TOP);
    cell.layout->addView(cell.name, nameParams);

    cell.count = views.TextView(context);
    cell.count->setId(cellIds.count);
    cell.count->setTextColor(tk::Color::WHITE);
    cell.count->setTextSize(textSize);
    cell.count->setGravity(tk::Gravity::CENTER);
    tk::LayoutParams countParams = s.getRelaLayoutWrapContentParams();
    countParams.addRule(BELOW, cellIds.name);
    countParams.addRule(CENTER_HORIZONTAL);
    cell.layout->addView(cell.count, countParams);
    return cell;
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
    if (drawableId) backdrop_->setBackground(backdrop_->context().resources().getDrawable(*drawableId));
}

void GiftDialog::eachSendGiftAnimation(const host::HostList<host::PrizeModel>& get_goods,
    const host::HostList<host::PrizeModel>& exchange_goods) {
    if (!root_ || !context_) throw ModuleError("eachSendGiftAnimation: the gift dialog is not built");
    show(panel_, false);
    show(animationLayer_, true);
    showBackdrop(ctx_->resourceIds().tivoran_each_bg);

    // Stopping a running animation reports its end: all are stopped before the new run's
    // listener is set, and an end that belongs to an earlier run is ignored.
    for (const std::shared_ptr<tk::ImageView>* image : {&luckyBag_, &rays_, &smallRing_, &middleRing_, &bigRing_}) {
        (*image)->clearAnimation();
    }
    const std::uint64_t run = ++run_;
    makeAnimations(*context_);
    bigRingAnimation_->setAnimationListener(
        {{}, [this, run, get_goods, exchange_goods] { animationEnded(run, get_goods, exchange_goods); }, {}});
    play(luckyBag_, luckyBagAnimation_);
    play(rays_, raysAnimation_);
    play(smallRing_, smallRingAnimation_);
    play(middleRing_, middleRingAnimation_);
    play(bigRing_, bigRingAnimation_);
}

void GiftDialog::animationEnded(std::uint64_t run, const host::HostList<host::PrizeModel>& get_goods,
    const host::HostList<host::PrizeModel>& exchange_goods) {
    if (run != run_ || !root_) return;
    show(panel_, true);
    show(animationLayer_, false);
    showBackdrop(ctx_->resourceIds().tivoran_active_bg);
    setSendGiftData(get_goods, exchange_goods);
}

void GiftDialog::setSendGiftData(const host::HostList<host::PrizeModel>& get_goods,
    const host::HostList<host::PrizeModel>& /*exchange_goods*/) {
    if (!goodsArea_) throw ModuleError("setSendGiftData: the gift dialog is not built");
    if (!get_goods) {
        show(goodsArea_, false);
        return;
    }
    for (const Cell& cell : cells_) show(cell.layout, false);
    if (get_goods->empty()) {
        show(goodsArea_, false);
        return;
    }
    show(goodsArea_, true);
    // From the last cell to the first; goods after the fourth are not shown.
    for (int position = CELL_COUNT - 1; position >= 0; --position) {
        const auto index = static_cast<std::size_t>(position);
        if (index >= get_goods->size() || !(*get_goods)[index]) continue;
        const Cell& cell = cells_.at(index);
        show(cell.layout, true);
        fillCell(cell, (*get_goods)[index]);
    }
}

void GiftDialog::fillCell(const Cell& cell, const host::PrizeModelPtr& good) {
    const ResourceIds& ids = ctx_->resourceIds();
    const std::string fallback = ImageBinder::imageFile(dir_, "tivoran_timelimit_icon");
    if (!host::isEmpty(good->good_pic_url)) {
        ctx_->host().generalUtils().displayImage(good->good_pic_url, cell.picture, fallback, ids.tivoran_timelimit_icon,
            "0");
    } else {
        // A good without a picture shows the default one, never the picture of an earlier
        // showing's good in this cell.
        ctx_->images().setImageResource(cell.picture, fallback, ids.tivoran_timelimit_icon, PICTURE_SIDE, PICTURE_SIDE);
    }
    cell.name->setText(good->goodname.value_or(""));
    const host::Text& count = good->getGoodcount();
    cell.count->setText(host::isEmpty(count) ? std::string() : "x" + *count);
}

void GiftDialog::buttonTapped(tk::View& button) {
    if (&button == mailbox_.get()) {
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

    for (const std::shared_ptr<tk::ImageView>* image : {&bigRing_, &middleRing_, &smallRing_, &rays_, &glow_, &luckyBag_}) {
        if (*image) (*image)->clearAnimation();
    }

    const ImageBinder& images = ctx_->images();
    for (const std::shared_ptr<tk::ImageView>* image : {&bigRing_, &middleRing_, &smallRing_, &rays_, &glow_, &luckyBag_}) {
        images.clearBitmap(*image, noChild);
    }
    images.clearLayoutNinePatch(backdrop_, noChild);
    images.clearBitmap(title_, noChild);
    images.clearBitmap(mailbox_, noChild);
    images.clearBitmap(confirm_, noChild);
    images.clearBitmap(noticeStrip_, hasChild);
    for (Cell& cell : cells_) {
        images.clearBitmap(cell.frame, noChild);
        images.clearBitmap(cell.name, noChild);
        images.clearBitmap(cell.layout, hasChild);
        cell = Cell{};
    }
    images.clearBitmap(goodsArea_, hasChild);
    images.clearBitmap(animationLayer_, hasChild);
    images.clearBitmap(panel_, hasChild);
    images.clearBitmap(root_, hasChild);

    luckyBagAnimation_.reset();
    raysAnimation_.reset();
    smallRingAnimation_.reset();
    middleRingAnimation_.reset();
    bigRingAnimation_.reset();
    bigRing_.reset();
    middleRing_.reset();
    smallRing_.reset();
    rays_.reset();
    glow_.reset();
    luckyBag_.reset();
    noticeLabel_.reset();
    noticeText_.reset();
    noticeStrip_.reset();
    title_.reset();
    mailbox_.reset();
    confirm_.reset();
    goodsArea_.reset();
    panel_.reset();
    animationLayer_.reset();
    backdrop_.reset();
    root_.reset();
    context_ = nullptr;
}

}  // namespace opsui
