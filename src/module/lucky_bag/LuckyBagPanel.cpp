#include "module/lucky_bag/LuckyBagPanel.h"

#include "module/ScreenContext.h"
#include "module/base/HostMade.h"
#include "module/base/ModuleError.h"
#include "module/events/StatisticsEvents.h"
#include "module/ids/ResourceIds.h"
#include "module/ids/ViewIds.h"
#include "module/logging/ProtectedCall.h"
#include "module/lucky_bag/LuckyBagTexts.h"
#include "module/scaling/DesignSizes.h"
#include "module/scaling/Scaling.h"
#include "module/views/ImageBinder.h"
#include "module/views/ViewFactory.h"
#include "toolkit/Color.h"
#include "toolkit/Dialog.h"

namespace opsui {

namespace {

using namespace tk::RelativeRule;

const char* const LOG_TAG = "eachPanel";
const char* const ITEM_FUNCTION = "vopelEachItem";
constexpr int FRAME_WIDTH = 960;
constexpr int FRAME_HEIGHT = 555;
constexpr int FRAME_BOTTOM = 8;
constexpr int CLOSE_WIDTH = 79;
constexpr int CLOSE_HEIGHT = 85;
constexpr int CLOSE_LEFT = -13;
constexpr int CLOSE_TOP = -18;
constexpr int BACKGROUND_WIDTH = 954;
constexpr int BACKGROUND_HEIGHT = 529;
constexpr int BACKGROUND_BELOW_FRAME = 4;
constexpr int FOOTER_HEIGHT = 32;
constexpr int FOOTER_BOTTOM = 2;
constexpr double FOOTER_TEXT_SIZE = 8;
constexpr int LIST_WIDTH = 936;
constexpr int LIST_HEIGHT = 422;
constexpr int LIST_BOTTOM = 32;
constexpr int LIST_SIDE_PADDING = 15;
constexpr int LIST_DIVIDER = 8;
constexpr int BANNER_WIDTH = 958;
constexpr int BANNER_HEIGHT = 138;
constexpr int BANNER_LEFT = -2;
constexpr int BANNER_TOP = -4;
constexpr int TITLE_HEIGHT = 52;
constexpr double TITLE_TEXT_SIZE = 20;
constexpr int TIME_WIDTH = 454;
constexpr int TIME_HEIGHT = 28;
constexpr int TIME_TOP = 64;
constexpr double TIME_TEXT_SIZE = 9;

}  // namespace

LuckyBagPanel::ListWidth LuckyBagPanel::listWidthFor(std::size_t goods) {
    switch (goods) {
        case 1: return {288, 0};
        case 2: return {602, 56};
        case 3: return {820, LIST_DIVIDER};
        default: return {LIST_WIDTH, LIST_DIVIDER};
    }
}

LuckyBagPanel::LuckyBagPanel(ScreenContext& ctx)
    : ctx_(&ctx), cards_(std::make_shared<LuckyBagCards>(ctx, shared_)) {}

LuckyBagPanel::~LuckyBagPanel() {
    // The window manager may still hold the dialog; its buttons must not reach a panel that is gone.
    if (closeButton_) closeButton_->setOnClickListener(nullptr);
}

tk::ViewPtr LuckyBagPanel::eachPanelInitUI(tk::Context* context, const host::Text& dir) {
    if (!root_ && context && dir) {
        shared_.context = context;
        shared_.dir = *dir;
        build(*context);
    }
    return root_;
}

void LuckyBagPanel::build(tk::Context& context) {
    const ViewFactory& views = ctx_->views();
    const Scaling& s = ctx_->scaling();
    const ResourceIds& ids = ctx_->resourceIds();
    auto m = [&s](int n) { return static_cast<float>(s.marginLeftTen(n)); };
    auto background = [&](const tk::ViewPtr& view, const char* name, std::optional<int> id, int w, int h) {
        ctx_->images().setBackgroundResource(view, ImageBinder::imageFile(shared_.dir, name), id, w, h);
    };

    root_ = views.RelativeLayout(context);
    root_->setLayoutParams(s.getRelaLayoutMatchParentParams());

    // Clear, unlike the detail dialog's: it only keeps taps outside the frame from the game.
    backdrop_ = views.ImageButton(context);
    backdrop_->setBackgroundColor(tk::Color::parseColor("#00000000"));
    backdrop_->setOnClickListener([](tk::View&) {});
    root_->addView(backdrop_, s.getRelaLayoutMatchParentParams());

    frame_ = views.RelativeLayout(context);
    frame_->setId(eachPanelOtherID);
    tk::LayoutParams frameParams = s.getRelaLayoutParams(FRAME_WIDTH, FRAME_HEIGHT);
    frameParams.addRule(CENTER_IN_PARENT);
    frameParams.margins.bottom = m(FRAME_BOTTOM);
    root_->addView(frame_, frameParams);

    // Over the frame's top-left corner, so added to the root after it.
    closeButton_ = views.Button(context);
    closeButton_->setId(eachPanelBackID);
    background(closeButton_, "tivoran_each_close", ids.tivoran_each_close, HOME_BACK_WIDTH, HOME_BACK_HEIGHT);
    tk::LayoutParams closeParams = s.getRelaLayoutParams(CLOSE_WIDTH, CLOSE_HEIGHT);
    closeParams.addRule(ALIGN_LEFT, eachPanelOtherID);
    closeParams.addRule(ALIGN_TOP, eachPanelOtherID);
    closeParams.margins.left = m(CLOSE_LEFT);
    closeParams.margins.top = m(CLOSE_TOP);
    root_->addView(closeButton_, closeParams);

    background_ = views.ImageView(context);
    background_->setId(eachPanelBgLayoutID);
    background(background_, "tivoran_eachpanel_bg", ids.tivoran_eachpanel_bg, BACKGROUND_WIDTH, BACKGROUND_HEIGHT);
    tk::LayoutParams backgroundParams = s.getRelaLayoutParams(BACKGROUND_WIDTH, BACKGROUND_HEIGHT);
    backgroundParams.addRule(ALIGN_PARENT_BOTTOM);
    backgroundParams.addRule(CENTER_HORIZONTAL);
    backgroundParams.margins.bottom = m(-BACKGROUND_BELOW_FRAME);
    frame_->addView(background_, backgroundParams);

    footer_ = views.TextView(context);
    footer_->setText("本活动解释权归Nomirex公司所有");
    footer_->setTextColor(tk::Color::WHITE);
    footer_->setBold(true);
    footer_->setTextSize(static_cast<float>(s.getTextSize(FOOTER_TEXT_SIZE)));
    footer_->setGravity(tk::Gravity::CENTER);
    tk::LayoutParams footerParams = s.getRelaLayoutParams(WRAP_CONTENT, FOOTER_HEIGHT);
    footerParams.addRule(ALIGN_PARENT_BOTTOM);
    footerParams.addRule(CENTER_HORIZONTAL);
    footerParams.margins.bottom = m(FOOTER_BOTTOM);
    frame_->addView(footer_, footerParams);

    goodsList_ = hostMade(ctx_->host().views().makeHorizontalListView(context), "HorizontalListView");
    goodsList_->setPadding(m(LIST_SIDE_PADDING), 0, m(LIST_SIDE_PADDING), 0);
    goodsList_->setDividerWidth(m(LIST_DIVIDER));
    tk::LayoutParams listParams = s.getRelaLayoutParams(LIST_WIDTH, LIST_HEIGHT);
    listParams.addRule(ALIGN_BOTTOM, eachPanelBgLayoutID);
    listParams.addRule(CENTER_HORIZONTAL);
    // 32 above the frame's bottom: the background reaches 4 below it.
    listParams.margins.bottom = m(LIST_BOTTOM + BACKGROUND_BELOW_FRAME);
    frame_->addView(goodsList_, listParams);
    adapter_ = hostMade(ctx_->host().views().makeHomeAdapter(&context, ITEM_FUNCTION), "HomeAdapter");
    goodsList_->setAdapter(adapter_);

    banner_ = views.ImageView(context);
    background(banner_, "tivoran_eachpanel_topbg", ids.tivoran_eachpanel_topbg, BANNER_WIDTH, BANNER_HEIGHT);
    tk::LayoutParams bannerParams = s.getRelaLayoutParams(BANNER_WIDTH, BANNER_HEIGHT);
    bannerParams.addRule(ALIGN_PARENT_TOP);
    bannerParams.margins.left = m(BANNER_LEFT);
    bannerParams.margins.top = m(BANNER_TOP);
    frame_->addView(banner_, bannerParams);

    title_ = views.TextView(context);
    title_->setTextColor(tk::Color::WHITE);
    title_->setBold(true);
    title_->setTextSize(static_cast<float>(s.getTextSize(TITLE_TEXT_SIZE)));
    title_->setGravity(tk::Gravity::CENTER);
    tk::LayoutParams titleParams = s.getRelaLayoutParams(WRAP_CONTENT, TITLE_HEIGHT);
    titleParams.addRule(ALIGN_PARENT_TOP);
    titleParams.addRule(CENTER_HORIZONTAL);
    frame_->addView(title_, titleParams);

    timeLine_ = views.TextView(context);
    timeLine_->setTextColor(tk::Color::WHITE);
    timeLine_->setBold(true);
    timeLine_->setTextSize(static_cast<float>(s.getTextSize(TIME_TEXT_SIZE)));
    timeLine_->setGravity(tk::Gravity::CENTER);
    background(timeLine_, "tivoran_eachpanel_timebg", ids.tivoran_eachpanel_timebg, TIME_WIDTH, TIME_HEIGHT);
    tk::LayoutParams timeParams = s.getRelaLayoutParams(TIME_WIDTH, TIME_HEIGHT);
    timeParams.addRule(ALIGN_PARENT_TOP);
    timeParams.addRule(CENTER_HORIZONTAL);
    timeParams.margins.top = m(TIME_TOP);
    frame_->addView(timeLine_, timeParams);

    closeButton_->setOnClickListener([this](tk::View&) { closeTapped(); });
}

void LuckyBagPanel::closeTapped() {
    const std::shared_ptr<tk::Dialog>& dialog = ctx_->dialogs().eachPanelDialog;
    if (!dialog || !dialog->isShowing()) return;
    if (ctx_->events().luckyBagClosed(shared_.currentRecord)) {
        ctx_->host().logger().d(LOG_TAG, "福袋面板的关闭上报结束");
    }
    dialog->dismiss();
}

void LuckyBagPanel::setEachPanelData(const host::ResponseActInfoModelPtr& record) {
    if (!root_) throw ModuleError("setEachPanelData: the lucky-bag panel is not built");
    host::HostList<host::GoodsModel> goods;
    if (record) {
        shared_.currentRecord = record;
        goodsList_->Initscroll();
        title_->setText("福袋感恩回馈");
        std::string time;
        const ProtectedCall formatted = protectedCall(
            [&] { time = LuckyBagTexts::setEachTitle(record->getAct_beg_time(), record->getAct_end_time()); });
        timeLine_->setText(formatted.ok ? time : std::string());
        goods = record->getData();
        if (goods && !goods->empty()) {
            const Scaling& s = ctx_->scaling();
            const ListWidth size = listWidthFor(goods->size());
            tk::LayoutParams params = goodsList_->layoutParamsOrDefault();
            params.width = static_cast<float>(s.marginLeftTen(size.width));
            goodsList_->setLayoutParams(params);
            if (size.divider > 0) goodsList_->setDividerWidth(static_cast<float>(s.marginLeftTen(size.divider)));
        } else {
            ctx_->host().logger().d(LOG_TAG, "eachPaneldata获取到的礼包内容为null");
        }
    }
    adapter_->setData(goods);
}

void LuckyBagPanel::destroyVopelEachPanel() {
    const ImageBinder& images = ctx_->images();
    // Dropped while still showing, the dialog would stay on screen with nobody left to dismiss
    // it, taking every touch from the game: it is dismissed first.
    std::shared_ptr<tk::Dialog>& dialog = ctx_->dialogs().eachPanelDialog;
    if (dialog && dialog->isShowing()) dialog->dismiss();
    dialog.reset();
    // The tip dialog's own release, which the activities panel's destroy runs next, frees its views.
    shared_.tipLayout.reset();

    images.clearLayoutNinePatch(backdrop_, noChild);
    images.clearBitmap(closeButton_, noChild);
    images.clearBitmap(background_, noChild);
    images.clearBitmap(banner_, noChild);
    footer_.reset();
    title_.reset();
    timeLine_.reset();

    cards_->releaseCards();

    if (goodsList_) {
        // The empty adapter lets the old one and its cards go.
        goodsList_->setAdapter(ctx_->host().views().makeHomeAdapter(nullptr, ITEM_FUNCTION));
    }
    goodsList_.reset();
    adapter_.reset();
    if (frame_) frame_->removeAllViews();
    frame_.reset();
    if (root_) root_->removeAllViews();
    root_.reset();
    backdrop_.reset();
    closeButton_.reset();
    background_.reset();
    banner_.reset();
    shared_.context = nullptr;
}

}  // namespace opsui
