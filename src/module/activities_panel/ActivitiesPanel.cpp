#include "module/activities_panel/ActivitiesPanel.h"

#include "hostapi/HostViews.h"
#include "module/ScreenContext.h"
#include "module/routes/ScreenRoutes.h"
#include "module/base/ProcessMemory.h"
#include "module/events/StatisticsEvents.h"
#include "module/ids/ResourceIds.h"
#include "module/logging/Log.h"
#include "module/routes/ScreenRoutes.h"
#include "module/scaling/Scaling.h"
#include "module/views/ImageBinder.h"
#include "module/views/ViewFactory.h"
#include "module/base/ModuleError.h"
#include "module/base/HostMade.h"
#include "module/scaling/DesignSizes.h"
#include "module/ids/ViewIds.h"
#include "toolkit/Color.h"
#include "toolkit/Dialog.h"
#include "toolkit/Resources.h"
#include "toolkit/WindowManager.h"

namespace opsui {

namespace {

using namespace tk::RelativeRule;

constexpr int PAGE_AREA_TOP = 60;
constexpr int PAGE_AREA_PADDING_TOP = 5;
constexpr int PAGE_FRAME_TOP = 10;
constexpr int PAGE_OVERLAY_HEIGHT = HOME_LEFT_LIST_BG_HEIGHT - 13;
constexpr int LIST_TOP = 60;
constexpr int TITLE_GROUP_TOP = 2;
constexpr int TITLE_WORD_TOP = 9;
constexpr int CLEAR_MEMORY_DELAY_MS = 30000;
constexpr double SECONDS_TO_MILLIS = 1000;
constexpr double CLOCK_STEP_MS = 1000;

bool isNoticeStyle(const host::Text& style) {
    return host::isText(style, "4") || host::isText(style, "7") || host::isText(style, "14");
}

bool hasEntries(const host::TextList& list) { return list && !list->empty(); }

// The map's list for a channel id; absent for an absent id or a channel the map lacks.
host::HostList<host::ResponseActInfoModel> channelList(const host::DataMap& map, const host::Text& channel) {
    if (!channel) return std::nullopt;
    auto found = map.find(*channel);
    return found == map.end() ? std::nullopt : found->second;
}

}  // namespace

ActivitiesPanel::ActivitiesPanel(ScreenContext& ctx)
    : ctx_(&ctx),
      images_(ctx),
      rows_(std::make_shared<ActivitiesList>(ctx)),
      detail_(ctx),
      notice_(std::make_shared<NoticePage>(ctx, detail_)),
      carousel_(ctx) {}

ActivitiesPanel::~ActivitiesPanel() = default;

void ActivitiesPanel::initMainLayout(tk::Context* context, const host::Text& resourceDir) {
    const Log& log = ctx_->log();
    if (root_) {
        log.plLogDebug("initMainLayout layout not nil");
        return;
    }
    log.plLogDebug("initMainLayout begin");
    if (!context || !resourceDir) return;
    PanelState& panel = ctx_->panel();
    panel.mcontext = context;
    panel.dir = resourceDir;
    buildViews(*context);
    dataBindToActivitiesPanelLuck();
    log.plLogDebug("initMainLayout end");
}

void ActivitiesPanel::buildViews(tk::Context& context) {
    const ViewFactory& views = ctx_->views();
    const Scaling& s = ctx_->scaling();
    const ResourceIds& ids = ctx_->resourceIds();
    auto m = [&s](double n) { return static_cast<float>(s.marginLeftTen(n)); };

    root_ = views.RelativeLayout(context);
    root_->setLayoutParams(s.getRelaLayoutMatchParentParams());

    // Takes every tap that no control of the panel takes, so the game underneath gets none.
    backdrop_ = views.ImageButton(context);
    backdrop_->setBackgroundColor(tk::Color::parseColor("#b0000000"));
    backdrop_->setOnClickListener([](tk::View&) {});
    root_->addView(backdrop_, s.getRelaLayoutMatchParentParams());

    frame_ = views.RelativeLayout(context);
    frame_->setId(activitiesPanelfirstId);
    images_.background(frame_, "tivoran_bg", ids.tivoran_bg, VOPEL_DIALOG_WIDTH, VOPEL_DIALOG_HEIGHT);
    tk::LayoutParams frameParams = s.getRelaLayoutParams(VOPEL_DIALOG_WIDTH, VOPEL_DIALOG_HEIGHT);
    frameParams.margins.left = static_cast<float>((s.screenWidth() - VOPEL_DIALOG_WIDTH * s.widthRate()) / 2);
    frameParams.margins.top = static_cast<float>((s.screenHeight() - VOPEL_DIALOG_HEIGHT * s.widthRate()) / 2);
    root_->addView(frame_, frameParams);

    titleBar_ = views.RelativeLayout(context);
    titleBar_->setId(activitiesPaneltitleId);
    images_.background(titleBar_, "tivoran_show_dialog_up_title", ids.tivoran_show_dialog_up_title,
        HOME_TITLE_UP_WIDTH, HOME_TITLE_UP_HEIGHT);
    tk::LayoutParams titleParams = s.getRelaLayoutParams(HOME_TITLE_UP_WIDTH, HOME_TITLE_UP_HEIGHT);
    titleParams.addRule(ALIGN_LEFT, activitiesPanelfirstId);
    titleParams.addRule(ALIGN_TOP, activitiesPanelfirstId);
    titleParams.margins.left = m(HOME_TITLE_UP_LEFT);
    root_->addView(titleBar_, titleParams);

    titleGroup_ = views.RelativeLayout(context);
    tk::LayoutParams groupParams = s.getRelaLayoutParams(WRAP_CONTENT, HOME_TITLE_ICON_HEIGHT);
    groupParams.addRule(CENTER_HORIZONTAL);
    groupParams.margins.top = m(TITLE_GROUP_TOP);
    titleBar_->addView(titleGroup_, groupParams);

    titleIcon_ = views.ImageView(context);
    titleIcon_->setId(mainLayoutTitleIconId);
    images_.background(titleIcon_, "tivoran_title_icon", ids.tivoran_title_icon, HOME_TITLE_ICON_WIDTH,
        HOME_TITLE_ICON_HEIGHT);
    titleGroup_->addView(titleIcon_, s.getRelaLayoutParams(HOME_TITLE_ICON_WIDTH, HOME_TITLE_ICON_HEIGHT));

    titleWord_ = views.ImageView(context);
    images_.background(titleWord_, "tivoran_title_text", ids.tivoran_title_text, HOME_TITLE_TEXT_WIDTH,
        HOME_TITLE_TEXT_HEIGHT);
    tk::LayoutParams wordParams = s.getRelaLayoutParams(HOME_TITLE_TEXT_WIDTH, HOME_TITLE_TEXT_HEIGHT);
    wordParams.addRule(RIGHT_OF, mainLayoutTitleIconId);
    wordParams.margins.top = m(TITLE_WORD_TOP);
    titleGroup_->addView(titleWord_, wordParams);

    closeButton_ = views.Button(context);
    closeButton_->setId(activitiesPanelbackId);
    images_.background(closeButton_, "tivoran_close", ids.tivoran_close, HOME_BACK_WIDTH, HOME_BACK_HEIGHT);
    tk::LayoutParams closeParams = s.getRelaLayoutParams(HOME_BACK_WIDTH, HOME_BACK_HEIGHT);
    closeParams.addRule(ALIGN_LEFT, activitiesPaneltitleId);
    closeParams.addRule(ALIGN_TOP, activitiesPaneltitleId);
    closeParams.margins.left = m(HOME_BACK_LEFT);
    closeParams.margins.top = m(HOME_BACK_TOP);
    root_->addView(closeButton_, closeParams);
    closeButton_->setOnClickListener([this](tk::View&) { onCloseClick(); });

    pageArea_ = views.RelativeLayout(context);
    pageArea_->setId(activePanelRightID);
    pageArea_->setPadding(0, m(PAGE_AREA_PADDING_TOP), 0, 0);
    tk::LayoutParams areaParams = s.getRelaLayoutParams(HOME_RIGHT_BG_WIDTH, HOME_LEFT_LIST_BG_HEIGHT);
    areaParams.addRule(ALIGN_PARENT_RIGHT);
    areaParams.margins.right = m(HOME_RIGHT_LIST_BG_RIGHT);
    areaParams.margins.top = m(PAGE_AREA_TOP);
    frame_->addView(pageArea_, areaParams);

    pageFrame_ = views.RelativeLayout(context);
    pageFrame_->setBackgroundColor(tk::Color::parseColor("#317ABF"));
    tk::LayoutParams pageFrameParams = s.getRelaLayoutMatchParentParams();
    pageFrameParams.margins.top = m(PAGE_FRAME_TOP);
    pageArea_->addView(pageFrame_, pageFrameParams);

    // Drawn over the page area; it takes no taps, so the pages beneath stay usable.
    pageOverlay_ = views.RelativeLayout(context);
    if (ids.tivoran_right_nullbg) pageOverlay_->setBackground(context.resources().getDrawable(*ids.tivoran_right_nullbg));
    tk::LayoutParams overlayParams = s.getRelaLayoutParams(HOME_RIGHT_BG_WIDTH, PAGE_OVERLAY_HEIGHT);
    overlayParams.addRule(ALIGN_LEFT, activePanelRightID);
    overlayParams.addRule(ALIGN_RIGHT, activePanelRightID);
    overlayParams.addRule(ALIGN_BOTTOM, activePanelRightID);
    frame_->addView(pageOverlay_, overlayParams);

    listContainer_ = views.RelativeLayout(context);
    listContainer_->setId(activitiesPanelleftListId);
    tk::LayoutParams listParams = s.getRelaLayoutParams(HOME_LEFT_LIST_BG_WIDTH, HOME_LEFT_LIST_BG_HEIGHT);
    listParams.margins.left = m(HOME_LEFT_LIST_BG_LEFT);
    listParams.margins.top = m(LIST_TOP);
    frame_->addView(listContainer_, listParams);

    listView_ = std::make_shared<tk::ListView>(context);
    listView_->setId(activitiesPanelleftListViewId);
    adapter_ = hostMade(ctx_->host().views().makeHomeAdapter(&context, "initHomeItem"), "HomeAdapter");
    listView_->setAdapter(adapter_);
    listContainer_->addView(listView_, s.getRelaLayoutMatchParentParams());

    noticeView_ = notice_->voPelNoticeInitUI(&context, ctx_->panel().dir);
    pageArea_->addView(noticeView_);
    carouselView_ = carousel_.positionInitUI(&context, ctx_->panel().dir);
    pageArea_->addView(carouselView_);
    hiddenView();

    listView_->setOnItemClickListener([this](tk::ListView&, tk::View&, int position, long) { onItemClick(position); });
}

void ActivitiesPanel::loadActivityViewAndData(tk::Context* context, const host::Text& resourceDir) {
    const Log& log = ctx_->log();
    log.consoleLine("loadActivityViewAndData begin");
    log.plLogDebug("loadActivityViewAndData begin");
    host::Host& host = ctx_->host();
    // The answer comes later and is bound by the next refresh.
    host.dataAllRequest().getActListFromNetwork();

    host::ActiveDataController& data = host.activeDataController();
    const host::InitModeModelPtr initMode = data.initMode();
    if (initMode && initMode->buyType) {
        log.plLogDebug("loadActivityViewAndData ,用于上报的支付类型buyType的值为:" + *initMode->buyType);
        ctx_->panel().xcurrency_type = initMode->buyType;
    }
    const host::DataMapPtr map = data.dataMap();
    const host::TextList activityChannels = data.sdk_act_id();
    const host::TextList advertChannels = data.sdk_ads_id();
    if (map && !map->empty() && hasEntries(activityChannels) && hasEntries(advertChannels)) {
        log.plLogDebug("loadActivityViewAndData ,datamap not nil");
        initMainLayout(context, resourceDir);
        setActivitiesPanelData(map, activityChannels, advertChannels);
        showActivitiesPanelDialog(context);
    }
    log.plLogDebug("loadActivityViewAndData end");
    log.consoleLine("loadActivityViewAndData end");
}

std::optional<std::int64_t> ActivitiesPanel::serverTime() const {
    if (!clock_) return std::nullopt;
    return clock_->getNowTime();
}

void ActivitiesPanel::bindNotice(const host::ResponseActInfoModelPtr& record) {
    ctx_->log().plSafeCallHandler(protectedCall([&] { notice_->setNoticeShowData(record, serverTime()); }));
}

void ActivitiesPanel::bindCarousel() {
    ctx_->log().plSafeCallHandler(
        protectedCall([&] { carousel_.setPositionShowData(ctx_->panel().mcontext, adverts_); }));
}

void ActivitiesPanel::reportSingle() {
    ctx_->log().plSafeCallHandler(protectedCall([&] { carousel_.reportSingle(ctx_->panel().mcontext, adverts_); }));
}

void ActivitiesPanel::setActivitiesPanelData(const host::DataMapPtr& dataMap, const host::TextList& activityChannels,
    const host::TextList& advertChannels) {
    const Log& log = ctx_->log();
    PanelState& panel = ctx_->panel();
    log.plLogDebug("setActivitiesPanelData begin");
    if (dataMap && !dataMap->empty()) {
        if (host::isText(ctx_->switches().mact_switch, "1")) ctx_->host().tivoranCallBack().actMainIconOpen();

        if (hasEntries(activityChannels) && adapter_) {
            log.plLogDebug("setActivitiesPanelData,adapter not nil");
            panel.actChannelId = activityChannels->front();
            activities_ = channelList(*dataMap, panel.actChannelId);
            if (hasActivities()) {
                const host::ResponseActInfoModelPtr& first = activities_->front();
                const std::optional<double> seconds = first ? first->currentTime.toNumber() : std::nullopt;
                if (!seconds) throw ModuleError("setActivitiesPanelData: the first activity has no currentTime");
                if (clock_) clock_->cancel();
                clock_ = hostMade(ctx_->host().views().makeMyTimerUpTimer(*seconds * SECONDS_TO_MILLIS, CLOCK_STEP_MS),
                    "myTimerUpTimer");
                clock_->start();
            }
            if (activities_ && static_cast<int>(activities_->size()) > itemPosition_ && noticeView_) {
                bindNotice((*activities_)[static_cast<std::size_t>(itemPosition_)]);
                hiddenView();
                noticeView_->setVisibility(tk::Visibility::Visible);
                adapter_->setSelectPosition(itemPosition_);
                log.plLogDebug("setActivitiesPanelData,vopelNotice VISIBLE");
            } else if (noticeView_) {
                // The tapped activity is gone from the list: its notice must not stay up.
                noticeView_->setVisibility(tk::Visibility::Gone);
            }
            adapter_->setData(activities_);
        }
        log.plLogDebug("setActivitiesPanelData begin,clickNumber=" + std::to_string(clickNumber_));

        if (hasEntries(advertChannels) && itemPosition_ < 1 && clickNumber_ < 2) {
            panel.adsChannelId = advertChannels->front();
            if (panel.adsChannelId) adverts_ = channelList(*dataMap, panel.adsChannelId);
            if (hasAdverts()) {
                if (carouselView_) {
                    bindCarousel();
                    hiddenView();
                    carouselView_->setVisibility(tk::Visibility::Visible);
                    if (adapter_) adapter_->setSelectPosition(-1);
                    log.plLogDebug("setActivitiesPanelData,tivoranPosition VISIBLE");
                }
            } else {
                if (carouselView_) carouselView_->setVisibility(tk::Visibility::Gone);
                log.plLogDebug("setActivitiesPanelData,tivoranPosition GONE");
            }
        } else if (carouselView_) {
            carouselView_->setVisibility(tk::Visibility::Gone);
        }
    }
    log.plLogDebug("setActivitiesPanelData end");
}

void ActivitiesPanel::showActivitiesPanelDialog(tk::Context* context) {
    const Log& log = ctx_->log();
    log.plLogDebug("showActivitiesPanelDialog begin");
    itemPosition_ = 0;
    clickNumber_ = 0;
    if (root_) {
        log.plLogDebug("showActivitiesPanelDialog layout not nil");
        if (!context) throw ModuleError("showActivitiesPanelDialog: argument 1 (context) is absent");
        if (tk::ViewGroup* parent = root_->parent()) parent->removeView(root_.get());
        context->windowManager().contentView().addView(root_, ctx_->scaling().getFrameLayoutContentParentParams());
        if (ctx_->events().activitiesPanelOpened()) log.plLogDebug("showActivitiesPanelDialog 活动面板打开上报成功");
    } else {
        ctx_->host().reportUtil().errorReport("activitiesPanel layout is null", host::ReportContants::ERR_UI_ACTIVE);
        log.plLogDebug("showActivitiesPanelDialog activitiesPanel layout is null");
    }
    hiddenView();
    if (listView_) listView_->setSelection(0);
    if (adapter_) adapter_->setSelectPosition(-1);
    ctx_->log().plSafeCallHandler(protectedCall([&] { carousel_.setCurrentPosition(); }));
    log.plLogDebug("showActivitiesPanelDialog setCurrentPosition VISIBLE");
    if (hasActivities() && listView_) {
        log.plLogDebug("showActivitiesPanelDialog,responseActInfoModelList not nil");
        if (hasAdverts() && carouselView_) {
            carouselView_->setVisibility(tk::Visibility::Visible);
            reportSingle();
            ++clickNumber_;
        } else {
            listView_->performItemClick(nullptr, 0, 0);
            listView_->setSelection(0);
        }
    }
    log.plLogDebug("showActivitiesPanelDialog end");
}

void ActivitiesPanel::dataBindToActivitiesPanelLuck() {
    const Log& log = ctx_->log();
    log.consoleLine("dataBindToActivitiesPanelLuck begin");
    host::ActiveDataController& data = ctx_->host().activeDataController();
    const host::DataMapPtr map = data.dataMap();
    if (map && !map->empty()) setActivitiesPanelData(map, data.sdk_act_id(), data.sdk_ads_id());
    log.consoleLine("dataBindToActivitiesPanelLuck end");
}

void ActivitiesPanel::hiddenView() {
    const Log& log = ctx_->log();
    log.plLogDebug("hiddenView start");
    if (noticeView_) noticeView_->setVisibility(tk::Visibility::Gone);
    if (carouselView_) carouselView_->setVisibility(tk::Visibility::Gone);
    log.plLogDebug("hiddenView end");
}

void ActivitiesPanel::onItemClick(int position) {
    const Log& log = ctx_->log();
    log.plLogDebug("initMainLayout homeItemBtn.onItemClick postion:" + std::to_string(position));
    itemPosition_ = position;
    ++clickNumber_;
    hiddenView();
    if (!activities_) return;
    if (position < 0 || static_cast<std::size_t>(position) >= activities_->size()) {
        throw ModuleError("onItemClick: no activity at position " + std::to_string(position));
    }
    const host::ResponseActInfoModelPtr record = (*activities_)[static_cast<std::size_t>(position)];
    ctx_->host().dataAllRequest().setCurrentActInfo(record);
    if (!record) return;

    if (isNoticeStyle(record->getAct_style())) {
        if (adapter_ && position == adapter_->selectPosition() && hasAdverts()) {
            bindCarousel();
            log.plLogDebug("initMainLayout tivoranPosition VISIBLE");
            if (carouselView_) carouselView_->setVisibility(tk::Visibility::Visible);
            reportSingle();
            adapter_->setSelectPosition(-1);
        } else if (noticeView_) {
            bindNotice(record);
            noticeView_->setVisibility(tk::Visibility::Visible);
            if (adapter_) adapter_->setSelectPosition(position);
            if (ctx_->events().noticeActivityShown(record)) log.plLogDebug("initMainLayout 点击上报完成");
        }
    }
    if (host::isText(record->getUser_finish_time(), "1")) {
        // The row's red point goes at the next refresh of the rows.
        record->setUser_finish_time("0");
        ctx_->host().activeDataController().changeStateOfRedPointToNumber();
    }
}

void ActivitiesPanel::onCloseClick() {
    host::Host& host = ctx_->host();
    if (isAttached()) {
        root_->parent()->removeView(root_.get());
        itemPosition_ = 0;
        clickNumber_ = 0;
        ctx_->log().plLogDebug("initMainLayout xcurrency_type=" + ctx_->panel().xcurrency_type.value_or("nil"));
        ctx_->events().activitiesPanelClosed();
        host.reportUtil().errorReport("activitiesPanel 关闭按钮", host::ReportContants::ERR_UI_CLOSE);
        host.tivoranCallBack().actMainClose();
    }
    host.tivoranManager().addTimerClearMemTask(CLEAR_MEMORY_DELAY_MS);
}

void ActivitiesPanel::closeActivityPanel() {
    const Log& log = ctx_->log();
    log.plLogDebug("closeActivityPanel start");
    if (root_) {
        if (isAttached()) {
            root_->parent()->removeView(root_.get());
            itemPosition_ = 0;
            clickNumber_ = 0;
        }
        DialogHandles& dialogs = ctx_->dialogs();
        for (const std::shared_ptr<tk::Dialog>* dialog :
            {&dialogs.sendGiftDialog, &dialogs.eachPanelDialog, &dialogs.eachNoBegindialog}) {
            if (*dialog && (*dialog)->isShowing()) (*dialog)->dismiss();
        }
        ctx_->host().activeDialogUtil().stopLoading();
        ctx_->host().tivoranCallBack().actMainClose();
    }
    log.plLogDebug("closeActivityPanel end");
}

void ActivitiesPanel::onPanelDestory() {
    const Log& log = ctx_->log();
    const ImageBinder& images = ctx_->images();
    log.plLogDebug("onDestory begin");
    itemPosition_ = 0;
    clickNumber_ = 0;

    images.clearLayoutNinePatch(frame_, hasChild);
    frame_.reset();
    images.clearBitmap(titleBar_, hasChild);
    titleBar_.reset();
    if (titleGroup_) titleGroup_->removeAllViews();
    titleGroup_.reset();
    images.clearBitmap(titleIcon_, noChild);
    titleIcon_.reset();
    images.clearBitmap(titleWord_, noChild);
    titleWord_.reset();
    images.clearBitmap(closeButton_, noChild);
    closeButton_.reset();
    images.clearLayoutNinePatch(pageOverlay_, noChild);
    pageOverlay_.reset();
    if (pageArea_) pageArea_->removeAllViews();
    pageArea_.reset();
    if (listContainer_) listContainer_->removeAllViews();
    listContainer_.reset();

    if (rows_->recordedRows()) {
        log.plLogDebug("onDestory,recycle begin");
        rows_->recycleRecordedRows();
        log.plLogDebug("onDestory,recycle end");
    }
    rows_->forgetRecordedRows();

    ctx_->host().generalUtils().clearMemoryCache();

    if (listView_) {
        // The empty adapter lets the old one and its rows go.
        listView_->setAdapter(ctx_->host().views().makeHomeAdapter(nullptr, "initHomeItem"));
        listView_.reset();
        log.plLogDebug("onDestory,recycle adapter");
        adapter_.reset();
    }

    // Taken out of the game's content too when destroyed while shown: an empty root left behind
    // would pile up there, one more with every load and destroy of the module.
    if (root_) {
        root_->removeAllViews();
        if (tk::ViewGroup* content = root_->parent()) content->removeView(root_.get());
    }
    root_.reset();

    if (clock_) clock_->cancel();
    clock_.reset();
    pageFrame_.reset();
    backdrop_.reset();

    ctx_->memory().reclaim();

    notice_->destroyTivoranNotice();
    carousel_.destroyTivoranPosition();
    destroyOtherScreens();
    noticeView_.reset();
    carouselView_.reset();

    ctx_->host().tivoranManager().updateHostClassMethod();

    log.plLogDebug(std::string("onDestory,") + ProcessMemory::LABEL + "前" + std::to_string(ctx_->memory().inUseKb()));
    ctx_->memory().reclaim();
    log.plLogDebug(std::string("onDestory,") + ProcessMemory::LABEL + "后" + std::to_string(ctx_->memory().inUseKb()));
    log.plLogDebug("onDestory end");
}

void ActivitiesPanel::destroyOtherScreens() {
    // Released in this order: lucky-bag panel, gift-received dialog, detail dialog, tip dialog.
    ctx_->screens().luckyBagPanel->destroyVopelEachPanel();
    ctx_->screens().giftDialog->destroyVopelSendGift();
    detail_.destroyVopelActiveDetail();
    ctx_->screens().tipDialog->destroyVoPelTipDialogInitLayout();
}

}  // namespace opsui
