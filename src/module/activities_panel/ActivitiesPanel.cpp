/*
 * Runs the activities panel: a list of activities beside a page area that shows either the tapped
 * activity's notice or the advert carousel. Loading builds the views once, binds the host's data
 * to them and then attaches the root to the window's content. The tapped position, the click count
 * and the adapter's selected position together decide which page is up, both on a tap and on a
 * data refresh. Closing only detaches the root, so the views can be shown again; the destroy
 * releases pictures, rows, clock and pages, and needs its steps in the order given.
 */
#include "module/activities_panel/ActivitiesPanel.h"

#include "module/activities_panel/ActivitiesPanelTable.h"

#include "hostapi/HostViews.h"
#include "module/ScreenContext.h"
#include "module/base/ProcessMemory.h"
#include "module/events/StatisticsEvents.h"
#include "module/logging/Log.h"
#include "module/routes/ScreenRoutes.h"
#include "module/scaling/Scaling.h"
#include "module/base/ModuleError.h"
#include "module/base/HostMade.h"
#include "toolkit/Dialog.h"
#include "toolkit/WindowManager.h"

namespace opsui {

namespace {

// Time between a tap on the close button and the release it asks for: 30000 ms, or 30 seconds.
constexpr int CLEAR_MEMORY_DELAY_MS = 30000;
// The records give currentTime in seconds and the clock takes milliseconds: 1700000000 becomes
// 1700000000000, which a double still holds exactly.
constexpr double SECONDS_TO_MILLIS = 1000;
constexpr double CLOCK_STEP_MS = 1000;

// The styles whose tap opens a page here. A tap on another style still makes the record current
// and clears its red point, but leaves both pages hidden.
bool isNoticeStyle(const host::Text& style) {
    return host::isText(style, "4") || host::isText(style, "7") || host::isText(style, "14");
}

// Treats an absent list and an empty one alike, so front() may be called after it.
bool hasEntries(const host::TextList& list) { return list && !list->empty(); }

// The map's list for a channel id; absent for an absent id or a channel the map lacks.
host::HostList<host::ResponseActInfoModel> channelList(const host::DataMap& map, const host::Text& channel) {
    // Absence is passed on instead of an empty list, so callers test for the list before reading
    // it.
    if (!channel) return std::nullopt;
    auto found = map.find(*channel);
    return found == map.end() ? std::nullopt : found->second;
}

}  // namespace

// Members are initialised in the order the class declares them, not the order written here, so
// notice_ has to be declared before binder_, which is handed the finished page. The notice page
// also works with this panel's own detail dialog.
ActivitiesPanel::ActivitiesPanel(ScreenContext& ctx)
    : ctx_(&ctx),
      builder_(ctx),
      rows_(std::make_shared<ActivitiesList>(ctx)),
      detail_(ctx),
      notice_(std::make_shared<NoticePage>(ctx, detail_)),
      carousel_(ctx),
      binder_(ctx, notice_, carousel_) {}

ActivitiesPanel::~ActivitiesPanel() = default;

// Builds the panel at most once while a root is held; a later call returns at once. Without a
// context or resource directory it returns with nothing built, and the caller has to cope with a
// panel that has no root.
void ActivitiesPanel::initMainLayout(tk::Context* context, const host::Text& resourceDir) {
    const Log& log = ctx_->log();
    if (views_.root) {
        log.plLogDebug("initMainLayout layout not nil");
        return;
    }
    log.plLogDebug("initMainLayout begin");
    if (!context || !resourceDir) return;
    PanelState& panel = ctx_->panel();
    // Stored before the views are built, because buildViews reads the directory back from the
    // panel state and the advert report later uses the context.
    panel.mcontext = context;
    panel.dir = resourceDir;
    buildViews(*context);
    // Binds the data the host already holds. When loadActivityViewAndData made the call it binds
    // the same data once more, which restarts the clock.
    dataBindToActivitiesPanelLuck();
    log.plLogDebug("initMainLayout end");
}

// The listeners set here capture this panel, so it must outlive the views it builds.
void ActivitiesPanel::buildViews(tk::Context& context) {
    builder_.build(activitiesPanelTable(), context, views_);
    // An empty listener makes the backdrop take the taps that land on it, so they don't reach the
    // content underneath.
    views_.backdrop->setOnClickListener([](tk::View&) {});
    views_.closeButton->setOnClickListener([this](tk::View&) { onCloseClick(); });

    // The adapter is given the name of the operation through which it asks for its rows.
    adapter_ = hostMade(ctx_->host().views().makeHomeAdapter(&context, "initHomeItem"), "HomeAdapter");
    views_.listView->setAdapter(adapter_);

    // Both pages live in the same area. They are added, then hidden, and from here on code that
    // shows one hides both first.
    noticeView_ = notice_->voPelNoticeInitUI(&context, ctx_->panel().dir);
    views_.pageArea->addView(noticeView_);
    carouselView_ = carousel_.positionInitUI(&context, ctx_->panel().dir);
    views_.pageArea->addView(carouselView_);
    hiddenView();

    views_.listView->setOnItemClickListener(
        [this](tk::ListView&, tk::View&, int position, long) { onItemClick(position); });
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
    // A missing buyType leaves the earlier value in place; the close button logs that value.
    if (initMode && initMode->buyType) {
        log.plLogDebug("loadActivityViewAndData ,用于上报的支付类型buyType的值为:" + *initMode->buyType);
        ctx_->panel().xcurrency_type = initMode->buyType;
    }
    const host::DataMapPtr map = data.dataMap();
    const host::TextList activityChannels = data.sdk_act_id();
    const host::TextList advertChannels = data.sdk_ads_id();
    // The panel opens only when the map and both channel lists have entries. With no adverts
    // channel, for instance, nothing is shown even if there are activities.
    if (map && !map->empty() && hasEntries(activityChannels) && hasEntries(advertChannels)) {
        log.plLogDebug("loadActivityViewAndData ,datamap not nil");
        // The order matters: the views and adapter must exist before data is bound to them, and
        // the opening step reads the activity and advert lists which that binding stores.
        initMainLayout(context, resourceDir);
        setActivitiesPanelData(map, activityChannels, advertChannels);
        showActivitiesPanelDialog(context);
    }
    log.plLogDebug("loadActivityViewAndData end");
    log.consoleLine("loadActivityViewAndData end");
}

// Absent until a first activity has started the clock, and again after the destroy.
std::optional<std::int64_t> ActivitiesPanel::serverTime() const {
    if (!clock_) return std::nullopt;
    return clock_->getNowTime();
}

// A failed report is logged and goes no further, so it can't keep the carousel from being shown.
void ActivitiesPanel::reportSingle() {
    ctx_->log().plSafeCallHandler(protectedCall([&] { carousel_.reportSingle(ctx_->panel().mcontext, adverts_); }));
}

// Binds activities first and adverts second, so the carousel wins when both apply. On a fresh
// panel with both lists, the notice for position 0 is shown, then hidden again by the carousel,
// and the selection ends at -1. After a tap on position 3 the notice for 3 stays up and the
// carousel is hidden. An absent or empty map changes nothing.
void ActivitiesPanel::setActivitiesPanelData(const host::DataMapPtr& dataMap, const host::TextList& activityChannels,
    const host::TextList& advertChannels) {
    const Log& log = ctx_->log();
    PanelState& panel = ctx_->panel();
    log.plLogDebug("setActivitiesPanelData begin");
    if (dataMap && !dataMap->empty()) {
        if (host::isText(ctx_->switches().mact_switch, "1")) ctx_->host().tivoranCallBack().actMainIconOpen();

        if (hasEntries(activityChannels) && adapter_) {
            log.plLogDebug("setActivitiesPanelData,adapter not nil");
            // Only the first channel id of the list is used; any further ones are ignored.
            panel.actChannelId = activityChannels->front();
            activities_ = channelList(*dataMap, panel.actChannelId);
            if (hasActivities()) {
                const host::ResponseActInfoModelPtr& first = activities_->front();
                // The clock takes its starting time from the first activity, so a null record or
                // one without a numeric time stops the binding with an error.
                const std::optional<double> seconds = first ? first->currentTime.toNumber() : std::nullopt;
                if (!seconds) throw ModuleError("setActivitiesPanelData: the first activity has no currentTime");
                // The old clock is cancelled before its handle is replaced, as nothing here could
                // stop it afterwards.
                if (clock_) clock_->cancel();
                clock_ = hostMade(ctx_->host().views().makeMyTimerUpTimer(*seconds * SECONDS_TO_MILLIS, CLOCK_STEP_MS),
                    "myTimerUpTimer");
                clock_->start();
            }
            // Keeps the tapped activity's notice up across a refresh if its position still exists.
            // With itemPosition_ 2, a list of three rebinds the notice, while a list of two fails
            // the test (2 > 2) and hides it.
            if (activities_ && static_cast<int>(activities_->size()) > itemPosition_ && noticeView_) {
                binder_.bindNotice((*activities_)[static_cast<std::size_t>(itemPosition_)], serverTime());
                hiddenView();
                noticeView_->setVisibility(tk::Visibility::Visible);
                adapter_->setSelectPosition(itemPosition_);
                log.plLogDebug("setActivitiesPanelData,vopelNotice VISIBLE");
            } else if (noticeView_) {
                // The tapped activity is gone from the list: its notice must not stay up.
                noticeView_->setVisibility(tk::Visibility::Gone);
            }
            // Reached for an absent list too, so the adapter also learns that the channel has no
            // activities now.
            adapter_->setData(activities_);
        }
        log.plLogDebug("setActivitiesPanelData begin,clickNumber=" + std::to_string(clickNumber_));

        // The carousel may come up on a refresh only while position 0 is current and fewer than
        // two clicks are counted. Opening with adverts counts one, so a refresh right afterwards
        // keeps the carousel; a tap on row 0 makes it two, and the next refresh leaves that row's
        // notice up.
        if (hasEntries(advertChannels) && itemPosition_ < 1 && clickNumber_ < 2) {
            panel.adsChannelId = advertChannels->front();
            if (panel.adsChannelId) adverts_ = channelList(*dataMap, panel.adsChannelId);
            if (hasAdverts()) {
                if (carouselView_) {
                    binder_.bindCarousel(adverts_);
                    hiddenView();
                    carouselView_->setVisibility(tk::Visibility::Visible);
                    // No row is highlighted beside the carousel, and a following tap on row 0
                    // counts as a first tap, not a repeated one.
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
    // Reset before the first page is chosen below, so that choice counts as the first click.
    itemPosition_ = 0;
    clickNumber_ = 0;
    if (views_.root) {
        log.plLogDebug("showActivitiesPanelDialog layout not nil");
        if (!context) throw ModuleError("showActivitiesPanelDialog: argument 1 (context) is absent");
        // A view can have only one parent, so a root still attached from an earlier opening is
        // taken out before it is added again.
        if (tk::ViewGroup* parent = views_.root->parent()) parent->removeView(views_.root.get());
        context->windowManager().contentView().addView(views_.root, ctx_->scaling().getFrameLayoutContentParentParams());
        if (ctx_->events().activitiesPanelOpened()) log.plLogDebug("showActivitiesPanelDialog 活动面板打开上报成功");
    } else {
        // Without a root the failure is reported and the method goes on; the null checks on the
        // views below allow for that.
        ctx_->host().reportUtil().errorReport("activitiesPanel layout is null", host::ReportContants::ERR_UI_ACTIVE);
        log.plLogDebug("showActivitiesPanelDialog activitiesPanel layout is null");
    }
    hiddenView();
    if (views_.listView) views_.listView->setSelection(0);
    if (adapter_) adapter_->setSelectPosition(-1);
    // A carousel that can't go back to its start is logged, and the panel still opens.
    ctx_->log().plSafeCallHandler(protectedCall([&] { carousel_.setCurrentPosition(); }));
    log.plLogDebug("showActivitiesPanelDialog setCurrentPosition VISIBLE");
    if (hasActivities() && views_.listView) {
        log.plLogDebug("showActivitiesPanelDialog,responseActInfoModelList not nil");
        // Opens on the carousel when there are adverts, counting it as a click; otherwise the
        // first activity is opened.
        if (hasAdverts() && carouselView_) {
            carouselView_->setVisibility(tk::Visibility::Visible);
            reportSingle();
            ++clickNumber_;
        } else {
            // Takes the same path as a player's tap: onItemClick makes the record current, shows
            // its notice if the style has one, and counts the click.
            views_.listView->performItemClick(nullptr, 0, 0);
            views_.listView->setSelection(0);
        }
    }
    log.plLogDebug("showActivitiesPanelDialog end");
}

// Channel lists are passed on unchecked because setActivitiesPanelData tests each of them before
// use.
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

// A tap shows the activity's notice, and a second tap on the same row goes back to the adverts if
// there are any. Tapping row 2 selects 2 and shows its notice; tapping it again shows the carousel
// and selects -1; a third tap brings the notice back.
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
    // Held as its own shared pointer, so the record stays alive through the host calls below even
    // if the list is replaced meanwhile.
    const host::ResponseActInfoModelPtr record = (*activities_)[static_cast<std::size_t>(position)];
    ctx_->host().dataAllRequest().setCurrentActInfo(record);
    if (!record) return;

    if (isNoticeStyle(record->getAct_style())) {
        if (adapter_ && position == adapter_->selectPosition() && hasAdverts()) {
            binder_.bindCarousel(adverts_);
            log.plLogDebug("initMainLayout tivoranPosition VISIBLE");
            if (carouselView_) carouselView_->setVisibility(tk::Visibility::Visible);
            reportSingle();
            // Dropping the selection is what lets the next tap on this row open the notice again.
            adapter_->setSelectPosition(-1);
        } else if (noticeView_) {
            binder_.bindNotice(record, serverTime());
            noticeView_->setVisibility(tk::Visibility::Visible);
            if (adapter_) adapter_->setSelectPosition(position);
            if (ctx_->events().noticeActivityShown(record)) log.plLogDebug("initMainLayout 点击上报完成");
        }
    }
    if (host::isText(record->getUser_finish_time(), "1")) {
        // The row's red point goes at the next refresh of the rows.
        record->setUser_finish_time("0");
        // The record is shared with the host's data, so the change is noted as an edit and the
        // host is told to refresh its red-point state.
        ctx_->hostEdits().changed();
        ctx_->host().activeDataController().changeStateOfRedPointToNumber();
    }
}

// Detaches the root but keeps the views. The reports and the close callback are sent only if the
// panel was attached, whereas the delayed release is asked for either way.
void ActivitiesPanel::onCloseClick() {
    host::Host& host = ctx_->host();
    if (isAttached()) {
        views_.root->parent()->removeView(views_.root.get());
        itemPosition_ = 0;
        clickNumber_ = 0;
        ctx_->log().plLogDebug("initMainLayout xcurrency_type=" + ctx_->panel().xcurrency_type.value_or("nil"));
        ctx_->events().activitiesPanelClosed();
        host.reportUtil().errorReport("activitiesPanel 关闭按钮", host::ReportContants::ERR_UI_CLOSE);
        host.tivoranCallBack().actMainClose();
    }
    // Counted before the task is set, so the destroy it leads to finds a release due and can tell
    // itself from a real one.
    ++ctx_->releases().releasesDue;
    host.tivoranManager().addTimerClearMemTask(CLEAR_MEMORY_DELAY_MS);
}

// Closes the panel without asking for a delayed release. Unlike the close button, it also
// dismisses the open dialogs and stops the loading display, and it sends the close callback
// whenever a root exists, attached or not.
void ActivitiesPanel::closeActivityPanel() {
    const Log& log = ctx_->log();
    log.plLogDebug("closeActivityPanel start");
    if (views_.root) {
        if (isAttached()) {
            views_.root->parent()->removeView(views_.root.get());
            itemPosition_ = 0;
            clickNumber_ = 0;
        }
        DialogHandles& dialogs = ctx_->dialogs();
        // Goes over pointers to the handles, so no dialog's ownership is copied; a dismissed
        // dialog keeps its handle here.
        for (const std::shared_ptr<tk::Dialog>* dialog :
            {&dialogs.sendGiftDialog, &dialogs.eachPanelDialog, &dialogs.eachNoBegindialog}) {
            if (*dialog && (*dialog)->isShowing()) (*dialog)->dismiss();
        }
        ctx_->host().activeDialogUtil().stopLoading();
        ctx_->host().tivoranCallBack().actMainClose();
    }
    log.plLogDebug("closeActivityPanel end");
}

// Releases everything the panel holds unless a delayed release meets a reopened panel. One release
// due and an attached root returns early; one due and a detached root goes on; none due goes on
// even while the panel is shown.
void ActivitiesPanel::onPanelDestory() {
    const Log& log = ctx_->log();
    // The release a close asked for comes as a destroy some time later; a panel opened in the
    // meantime is the player's and is left alone. A destroy with no release due is a real one.
    if (ctx_->releases().releasesDue > 0 && isAttached()) {
        log.plLogDebug("onDestory: the panel was opened again, the delayed release leaves it");
        return;
    }
    log.plLogDebug("onDestory begin");
    itemPosition_ = 0;
    clickNumber_ = 0;

    // Kept past the table's release: the list's adapter and the root's place in the game's content
    // are let go of below.
    const std::shared_ptr<tk::ListView> listView = views_.listView;
    const std::shared_ptr<tk::RelativeLayout> root = views_.root;
    builder_.release(activitiesPanelTable(), views_);

    // Rows are recycled while the record still lists them and before the adapter is replaced;
    // forgetting them first would leave their pictures unreleased.
    if (rows_->recordedRows()) {
        log.plLogDebug("onDestory,recycle begin");
        rows_->recycleRecordedRows();
        log.plLogDebug("onDestory,recycle end");
    }
    rows_->forgetRecordedRows();

    ctx_->host().generalUtils().clearMemoryCache();

    if (listView) {
        // The empty adapter lets the old one and its rows go.
        listView->setAdapter(ctx_->host().views().makeHomeAdapter(nullptr, "initHomeItem"));
        log.plLogDebug("onDestory,recycle adapter");
        adapter_.reset();
    }

    // Taken out of the game's content too when destroyed while shown: an empty root left behind
    // would pile up there, one more with every load and destroy of the module.
    if (root) {
        root->removeAllViews();
        if (tk::ViewGroup* content = root->parent()) content->removeView(root.get());
    }

    // Cancelled before the handle is dropped, since nothing here could stop it afterwards.
    if (clock_) clock_->cancel();
    clock_.reset();

    ctx_->memory().reclaim();

    // The pages release their own contents before the panel lets go of its handles to their views.
    notice_->destroyTivoranNotice();
    carousel_.destroyTivoranPosition();
    destroyOtherScreens();
    noticeView_.reset();
    carouselView_.reset();

    ctx_->host().tivoranManager().updateHostClassMethod();

    // This line and the one after the reclaim give the heap in use in kilobytes: a measure of 2048
    // is logged as "onDestory,heap前2048", then with 后 for the later figure.
    log.plLogDebug(std::string("onDestory,").append(ProcessMemory::LABEL).append("前") + std::to_string(ctx_->memory().inUseKb()));
    ctx_->memory().reclaim();
    log.plLogDebug(std::string("onDestory,").append(ProcessMemory::LABEL).append("后") + std::to_string(ctx_->memory().inUseKb()));
    log.plLogDebug("onDestory end");
}

// The detail dialog belongs to this panel and is destroyed directly; the other three are reached
// through the shared screen routes.
void ActivitiesPanel::destroyOtherScreens() {
    // Released in this order: lucky-bag panel, gift-received dialog, detail dialog, tip dialog.
    ctx_->screens().luckyBagPanel->destroyVopelEachPanel();
    ctx_->screens().giftDialog->destroyVopelSendGift();
    detail_.destroyVopelActiveDetail();
    ctx_->screens().tipDialog->destroyVoPelTipDialogInitLayout();
}

}  // namespace opsui
