#include "module/prompts/RewardScreen.h"

#include "module/ScreenContext.h"
#include "module/base/BankingCardTypeModel.h"
#include "module/routes/ScreenRoutes.h"
#include "module/base/ModuleError.h"
#include "module/ids/ResourceIds.h"
#include "module/ids/ViewIds.h"
#include "module/logging/Log.h"
#include "module/scaling/DesignSizes.h"
#include "module/scaling/Scaling.h"
#include "module/views/ImageBinder.h"
#include "module/views/ViewFactory.h"
#include "toolkit/Color.h"
#include "toolkit/Dialog.h"

namespace opsui {

namespace {

using namespace tk::RelativeRule;

constexpr int PANEL_WIDTH = 960;
constexpr int PANEL_HEIGHT = 600;
constexpr int TITLE_WIDTH = 473;
constexpr int TITLE_HEIGHT = 114;
constexpr int TITLE_DECODE_WIDTH = 505;
constexpr int TITLE_DECODE_HEIGHT = 122;
constexpr int PICTURE_WIDTH = 204;
constexpr int PICTURE_HEIGHT = 249;
constexpr int PICTURE_TOP = 90;
constexpr int STAR_WIDTH = 232;
constexpr int STAR_HEIGHT = 280;
constexpr int STAR_TOP = 70;
constexpr int NAME_WIDTH = 188;
constexpr int NAME_HEIGHT = 64;
constexpr int NAME_TOP = 4;
constexpr int NAME_PADDING_SIDE = 20;
constexpr double NAME_TEXT_SIZE = 12;
constexpr int STRIP_DECODE_WIDTH = 960;
constexpr int STRIP_DECODE_HEIGHT = 98;
constexpr int NOTICE_HEIGHT = 60;
constexpr int NOTICE_BOTTOM = 125;
constexpr double NOTICE_TEXT_SIZE = 10;
constexpr int CONFIRM_WIDTH = 271;
constexpr int CONFIRM_HEIGHT = 107;
constexpr int CONFIRM_DECODE_WIDTH = 285;
constexpr int CONFIRM_DECODE_HEIGHT = 98;
constexpr int FULL_SCREEN_DECODE = -1;

}  // namespace

RewardScreen::~RewardScreen() = default;

void RewardScreen::background(const tk::ViewPtr& view, const char* name, std::optional<int> drawableId, int width,
    int height) const {
    ctx_->images().setBackgroundResource(view, ImageBinder::imageFile(dir_.value_or(""), name), drawableId, width,
        height);
}

tk::ViewPtr RewardScreen::vopelBankCardGetInitUI(tk::Context* context, const host::Text& resourceDir) {
    if (root_) return root_;
    if (!context || !resourceDir) {
        ctx_->log().plLogDebug("vopelBankCardGetInitUI context or dir is nil, nothing is built");
        return nullptr;
    }
    dir_ = resourceDir;
    buildViews(*context);
    return root_;
}

void RewardScreen::buildViews(tk::Context& context) {
    const ViewFactory& views = ctx_->views();
    const Scaling& s = ctx_->scaling();
    const ResourceIds& ids = ctx_->resourceIds();
    auto m = [&s](double n) { return static_cast<float>(s.marginLeftTen(n)); };

    root_ = views.RelativeLayout(context);
    root_->setLayoutParams(
        tk::LayoutParams(static_cast<float>(s.screenWidth()), static_cast<float>(s.screenHeight())));

    // Takes the taps outside the panel, so that nothing reaches the store beneath.
    backdrop_ = views.ImageButton(context);
    background(backdrop_, "tivoran_active_bg", ids.tivoran_active_bg, FULL_SCREEN_DECODE, FULL_SCREEN_DECODE);
    backdrop_->setOnClickListener([](tk::View&) {});
    root_->addView(backdrop_, s.getRelaLayoutMatchParentParams());

    panel_ = views.RelativeLayout(context);
    tk::LayoutParams panelParams = s.getRelaLayoutParams(PANEL_WIDTH, PANEL_HEIGHT);
    panelParams.addRule(CENTER_IN_PARENT);
    root_->addView(panel_, panelParams);

    title_ = views.ImageView(context);
    background(title_, "tivoran_bankcard_gettopbg", ids.tivoran_bankcard_gettopbg, TITLE_DECODE_WIDTH,
        TITLE_DECODE_HEIGHT);
    tk::LayoutParams titleParams = s.getRelaLayoutParams(TITLE_WIDTH, TITLE_HEIGHT);
    titleParams.addRule(ALIGN_PARENT_TOP);
    titleParams.addRule(CENTER_HORIZONTAL);
    panel_->addView(title_, titleParams);

    cardPicture_ = views.ImageView(context);
    cardPicture_->setId(VopelBankCardGetTransImgID);
    cardPicture_->setScaleType(tk::ScaleType::FitXY);
    tk::LayoutParams pictureParams = s.getRelaLayoutParams(PICTURE_WIDTH, PICTURE_HEIGHT);
    pictureParams.addRule(ALIGN_PARENT_TOP);
    pictureParams.addRule(CENTER_HORIZONTAL);
    pictureParams.margins.top = m(PICTURE_TOP);
    panel_->addView(cardPicture_, pictureParams);

    star_ = views.ImageView(context);
    star_->setId(VopelBankCardGetGiftStarID);
    background(star_, "tivoran_bankcard_getimgstar", ids.tivoran_bankcard_getimgstar, PICTURE_WIDTH, PICTURE_HEIGHT);
    tk::LayoutParams starParams = s.getRelaLayoutParams(STAR_WIDTH, STAR_HEIGHT);
    starParams.addRule(ALIGN_PARENT_TOP);
    starParams.addRule(CENTER_HORIZONTAL);
    starParams.margins.top = m(STAR_TOP);
    panel_->addView(star_, starParams);

    cardName_ = views.TextView(context);
    cardName_->setTextColor(tk::Color::WHITE);
    cardName_->setTextSize(static_cast<float>(s.getTextSize(NAME_TEXT_SIZE)));
    cardName_->setGravity(tk::Gravity::CENTER);
    cardName_->setPadding(m(NAME_PADDING_SIDE), 0, m(NAME_PADDING_SIDE), 0);
    background(cardName_, "tivoran_active_giftnumber", ids.tivoran_active_giftnumber, STRIP_DECODE_WIDTH,
        STRIP_DECODE_HEIGHT);
    tk::LayoutParams nameParams = s.getRelaLayoutParams(NAME_WIDTH, NAME_HEIGHT);
    nameParams.addRule(BELOW, VopelBankCardGetTransImgID);
    nameParams.addRule(CENTER_HORIZONTAL);
    nameParams.margins.top = m(NAME_TOP);
    panel_->addView(cardName_, nameParams);

    notice_ = views.TextView(context);
    notice_->setText("提示：首日奖励已发送到邮箱，网络异常可能导致延迟，请耐心等待！");
    notice_->setTextColor(tk::Color::parseColor("#ffecaa"));
    notice_->setTextSize(static_cast<float>(s.getTextSize(NOTICE_TEXT_SIZE)));
    notice_->setGravity(tk::Gravity::CENTER);
    background(notice_, "tivoran_active_transbg", ids.tivoran_active_transbg, STRIP_DECODE_WIDTH, STRIP_DECODE_HEIGHT);
    tk::LayoutParams noticeParams = s.getRelaLayoutParams(PANEL_WIDTH, NOTICE_HEIGHT);
    noticeParams.addRule(ALIGN_PARENT_BOTTOM);
    noticeParams.addRule(CENTER_HORIZONTAL);
    noticeParams.margins.bottom = m(NOTICE_BOTTOM);
    panel_->addView(notice_, noticeParams);

    confirm_ = views.ImageButton(context);
    background(confirm_, "tivoran_bankcard_getsumbit", ids.tivoran_bankcard_getsumbit, CONFIRM_DECODE_WIDTH,
        CONFIRM_DECODE_HEIGHT);
    tk::LayoutParams confirmParams = s.getRelaLayoutParams(CONFIRM_WIDTH, CONFIRM_HEIGHT);
    confirmParams.addRule(ALIGN_PARENT_BOTTOM);
    confirmParams.addRule(CENTER_HORIZONTAL);
    panel_->addView(confirm_, confirmParams);
    confirm_->setOnClickListener([this](tk::View&) { onConfirmClick(); });
}

void RewardScreen::setbankCardGetData() {
    if (!root_) return;
    const std::string& stored = ctx_->store().BankCardTypeModel_Type;
    const std::string type = stored.empty() ? BankingCardTypeModel::DEFAULT_TYPE : stored;
    cardName_->setText(BankingCardTypeModel::byNumberOf(type).name());
    ctx_->screens().bankCard->getBankingCardTypePic(type, cardPicture_, dir_);
}

ProtectedCall RewardScreen::showRewardScreen(tk::Context* context, const host::Text& resourceDir) {
    std::shared_ptr<tk::Dialog>& dialog = ctx_->dialogs().vopelBankCardGetDialog;
    const ProtectedCall call = protectedCall([&] {
        if (!dialog) {
            if (!context) throw ModuleError("vopelBankCardGetDialog: there is no context to make the dialog on");
            tk::ViewPtr content = vopelBankCardGetInitUI(context, resourceDir);
            // A dialog without its views would be an empty window taking every touch; it is not made.
            if (!content) throw ModuleError("vopelBankCardGetDialog: the screen's views were not built");
            const Scaling& s = ctx_->scaling();
            auto made = std::make_shared<tk::Dialog>(*context, ctx_->resourceIds().tamvu_translucent.value_or(0));
            made->setContentView(content,
                tk::LayoutParams(static_cast<float>(s.screenWidth()), static_cast<float>(s.screenHeight())));
            dialog = std::move(made);
        }
        setbankCardGetData();
    });
    if (call.ok && dialog) dialog->show();
    return call;
}

void RewardScreen::onConfirmClick() {
    const std::shared_ptr<tk::Dialog>& dialog = ctx_->dialogs().vopelBankCardGetDialog;
    if (dialog && dialog->isShowing()) dialog->dismiss();
}

void RewardScreen::destoryBankCardGetUI() {
    const ImageBinder& images = ctx_->images();
    // Dropped while showing, the dialog would stay on screen with nothing left to dismiss it.
    std::shared_ptr<tk::Dialog>& dialog = ctx_->dialogs().vopelBankCardGetDialog;
    if (dialog && dialog->isShowing()) dialog->dismiss();
    dialog.reset();

    images.clearBitmap(star_, noChild);
    images.clearBitmap(cardPicture_, noChild);
    images.clearBitmap(cardName_, noChild);
    images.clearBitmap(notice_, noChild);
    images.clearBitmap(confirm_, noChild);
    images.clearBitmap(title_, noChild);
    images.clearBitmap(backdrop_, noChild);
    if (panel_) panel_->removeAllViews();
    if (root_) root_->removeAllViews();

    star_.reset();
    cardPicture_.reset();
    cardName_.reset();
    notice_.reset();
    confirm_.reset();
    title_.reset();
    backdrop_.reset();
    panel_.reset();
    root_.reset();
}

}  // namespace opsui
