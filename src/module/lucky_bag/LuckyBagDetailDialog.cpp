#include "module/lucky_bag/LuckyBagDetailDialog.h"

#include "module/ScreenContext.h"
#include "module/ids/ResourceIds.h"
#include "module/logging/Log.h"
#include "module/scaling/Scaling.h"
#include "module/views/ImageBinder.h"
#include "module/views/ViewFactory.h"
#include "module/scaling/DesignSizes.h"
#include "module/ids/ViewIds.h"
#include "toolkit/Resources.h"
#include "toolkit/Color.h"
#include "toolkit/Dialog.h"

namespace opsui {

namespace {

constexpr int CARD_WIDTH = 660;
constexpr int CARD_HEIGHT = 454;
constexpr int CARD_INSET_SIDE = 15;
constexpr int CARD_INSET_TOP_BOTTOM = 10;
constexpr int OK_WIDTH = 208;
constexpr int OK_HEIGHT = 68;
constexpr int OK_BOTTOM = 10;
constexpr int FRAME_INSET = 10;

}  // namespace

LuckyBagDetailDialog::LuckyBagDetailDialog(ScreenContext& ctx) : ctx_(&ctx), images_(ctx) {}

tk::ViewPtr LuckyBagDetailDialog::activeDetialInitUI(tk::Context* context, const host::Text& dir) {
    const Log& log = ctx_->log();
    log.plLogDebug("activeDetialInitUI start");
    if (root_) {
        log.plLogDebug("activeDetialInitUI not is null");
        return root_;
    }
    if (!context || !dir) {
        log.plLogDebug("activeDetialInitUI context or dir passed in is nil, nothing is built");
        log.plLogDebug("activeDetialInitUI end");
        return nullptr;
    }
    context_ = context;
    dir_ = dir;
    const ViewFactory& views = ctx_->views();
    const Scaling& s = ctx_->scaling();
    const ResourceIds& ids = ctx_->resourceIds();
    auto m = [&s](int n) { return static_cast<float>(s.marginLeftTen(n)); };

    root_ = views.RelativeLayout(*context);
    root_->setLayoutParams(s.getRelaLayoutMatchParentParams());

    backdrop_ = views.ImageButton(*context);
    backdrop_->setBackgroundColor(tk::Color::parseColor("#b0000000"));
    root_->addView(backdrop_, s.getRelaLayoutMatchParentParams());

    card_ = views.RelativeLayout(*context);
    card_->setPadding(m(CARD_INSET_SIDE), m(CARD_INSET_TOP_BOTTOM), m(CARD_INSET_SIDE), m(CARD_INSET_TOP_BOTTOM));
    images_.background(card_, "tivoran_each_detiabg", ids.tivoran_each_detiabg, CARD_WIDTH, CARD_HEIGHT);
    tk::LayoutParams cardParams = s.getRelaLayoutParams(CARD_WIDTH, CARD_HEIGHT);
    cardParams.addRule(tk::RelativeRule::CENTER_IN_PARENT);
    root_->addView(card_, cardParams);

    okButton_ = views.ImageButton(*context);
    okButton_->setId(eachOkButtonID);
    images_.background(okButton_, "tivoran_each_detiabutton", ids.tivoran_each_detiabutton, OK_WIDTH, OK_HEIGHT);
    tk::LayoutParams okParams = s.getRelaLayoutParams(OK_WIDTH, OK_HEIGHT);
    okParams.addRule(tk::RelativeRule::ALIGN_PARENT_BOTTOM);
    okParams.addRule(tk::RelativeRule::CENTER_HORIZONTAL);
    okParams.margins.bottom = m(OK_BOTTOM);
    card_->addView(okButton_, okParams);

    frame_ = views.RelativeLayout(*context);
    frame_->setBackgroundColor(tk::Color::WHITE);
    frame_->setPadding(m(FRAME_INSET), m(FRAME_INSET), m(FRAME_INSET), m(FRAME_INSET));
    tk::LayoutParams frameParams = s.getRelaLayoutMatchParentParams();
    frameParams.addRule(tk::RelativeRule::ABOVE, eachOkButtonID);
    card_->addView(frame_, frameParams);

    picture_ = views.ImageView(*context);
    picture_->setScaleType(tk::ScaleType::FitXY);
    if (ids.tivoran_each_detiaimg) {
        picture_->setBackground(context->resources().getDrawable(*ids.tivoran_each_detiaimg));
    }
    frame_->addView(picture_, s.getRelaLayoutMatchParentParams());

    okButton_->setOnClickListener([this](tk::View&) { okTapped(); });
    log.plLogDebug("activeDetialInitUI end");
    return root_;
}

void LuckyBagDetailDialog::okTapped() {
    ctx_->log().plLogDebug("activeDetialInitUI onClick() start");
    const std::shared_ptr<tk::Dialog>& dialog = ctx_->dialogs().eachNoBegindialog;
    if (dialog && dialog->isShowing()) dialog->dismiss();
}

void LuckyBagDetailDialog::seteachDetialImg(const host::ResponseActInfoModelPtr& record) {
    if (!record || host::isEmpty(record->getPic_url())) return;
    const ResourceIds& ids = ctx_->resourceIds();
    ctx_->host().generalUtils().displayImage(record->getPic_url(), picture_,
        ImageBinder::imageFile(dir_.value_or(""), "tivoran_each_detiabg"), ids.tivoran_each_detiabg, "0");
}

void LuckyBagDetailDialog::destroyVopelActiveDetail() {
    const Log& log = ctx_->log();
    const ImageBinder& images = ctx_->images();
    log.plLogDebug("destroyVopelActiveDetail start");
    // Dropped while still showing, the dialog would stay on screen with nobody left to dismiss
    // it, taking every touch from the game: it is dismissed first.
    std::shared_ptr<tk::Dialog>& dialog = ctx_->dialogs().eachNoBegindialog;
    if (dialog && dialog->isShowing()) dialog->dismiss();
    dialog.reset();
    images.clearBitmap(picture_, noChild);
    picture_.reset();
    images.clearBitmap(okButton_, noChild);
    okButton_.reset();
    images.clearBitmap(card_, hasChild);
    card_.reset();
    images.clearBitmap(backdrop_, noChild);
    backdrop_.reset();
    if (frame_) frame_->removeAllViews();
    frame_.reset();
    images.clearBitmap(root_, hasChild);
    root_.reset();
    log.plLogDebug("destroyVopelActiveDetail end");
}

}  // namespace opsui
