/*
 * Runs the advert carousel: a pager with a row of dots, turned by a timed host task and held while
 * a finger rests on it. positionInitUI must come first, as it makes the views and the task;
 * setPositionShowData then binds a list, installs the listeners and starts the turning. The page
 * listener keeps the dots in step and reports adverts as they are shown, while taps are reported
 * through pageTapped. After destroyTivoranPosition the carousel has to be built again before it
 * can show anything.
 */
#include "module/advert_carousel/AdvertCarousel.h"

#include "module/advert_carousel/AdvertCarouselTable.h"

#include <memory>

#include "hostapi/HostViews.h"
#include "module/ScreenContext.h"
#include "module/events/StatisticsEvents.h"
#include "module/logging/Log.h"
#include "module/scaling/Scaling.h"
#include "module/views/ViewFactory.h"
#include "module/base/HostMade.h"
#include "module/base/ModuleError.h"
#include "module/ids/ViewIds.h"

namespace opsui {

namespace {

// Gives null for an absent list or an index past the end. A negative pager position cast to size_t
// becomes a huge number and so fails the same check.
host::ResponseActInfoModelPtr advertAt(const AdvertList& list, std::size_t index) {
    if (!list || index >= list->size()) return nullptr;
    return (*list)[index];
}

}  // namespace

AdvertCarousel::AdvertCarousel(ScreenContext& ctx) : ctx_(&ctx), builder_(ctx), binder_(ctx, builder_, views_) {}

AdvertCarousel::~AdvertCarousel() = default;

// The build has to come before the task, which is given the new pager. An absent context throws
// before anything is changed; a present one is kept for making the dots later.
tk::ViewPtr AdvertCarousel::positionInitUI(tk::Context* context, const host::Text& /*dir*/) {
    const Log& log = ctx_->log();
    log.plLogDebug("positionInitUI begin");
    if (!context) throw ModuleError("positionInitUI: argument 1 (context) is absent");
    context_ = context;
    builder_.build(advertCarouselTable(), *context, views_);

    log.plLogDebug("positionInitUI layoutPosition = " + views_.root->describe());
    log.plLogDebug("positionInitUI viewPage " + views_.pager->describe());
    task_ = hostMade(ctx_->host().views().makeViewPagerTask(TURN_INTERVAL_MS, views_.pager), "ViewPagerTask");
    log.plLogDebug("positionInitUI viewGroup " + views_.dotRow->describe());
    return views_.root;
}


// An advert without a jump address is still reported; the address only decides whether it is
// logged.
void AdvertCarousel::pageTapped(const AdvertList& list, std::size_t index) {
    const Log& log = ctx_->log();
    const host::ResponseActInfoModelPtr advert = advertAt(list, index);
    if (advert && !host::isEmpty(advert->getJumpurl())) {
        log.plLogInfo("setPositionImgData Jumpurl is " + *advert->getJumpurl());
    }
    if (ctx_->events().advertTapped(advert)) log.plLogDebug("setPositionImgData 广告活动类点击上报完成");
}

// Throws until the views are built. The old dots are removed first, or a second bind would add its
// dots to those of the first.
void AdvertCarousel::setPositionShowData(tk::Context* context, const AdvertList& list) {
    const Log& log = ctx_->log();
    log.plLogDebug("setPositionShowData begin");
    if (!views_.root) throw ModuleError("setPositionShowData: the carousel is not built");
    views_.dotRow->removeAllViews();
    if (list && !list->empty()) {
        // One advert needs no dots, so the row takes no room; with three adverts it is visible.
        views_.dotRow->setVisibility(list->size() == 1 ? tk::Visibility::Gone : tk::Visibility::Visible);
        currentPosition_ = 0;
        views_.pager->setCurrentItem(0, false);
        std::vector<tk::ViewPtr> pages = binder_.setPositionImgData(
            context, list, [this](const AdvertList& shown, std::size_t i) { pageTapped(shown, i); });
        log.plLogDebug("setPositionShowData 创建原点view的集合");
        if (!pages.empty()) {
            log.plLogDebug("setPositionShowData 创建positionArrayView size is " + std::to_string(pages.size()));
            // The count must be read here, because the pages are moved into the adapter below and
            // the vector's size cannot be relied on afterwards.
            dotCount_ = pages.size();
            binder_.setPositionDots(*context_, pages);
        }
        views_.pager->setAdapter(hostMade(ctx_->host().views().makeVTPageAdapter(std::move(pages)), "VTPageAdapter"));
        log.plLogDebug("setPositionShowData 创建onPageChangeListenerProxy");
        installPageChangeListener(list);
    } else {
        log.plLogDebug("setPositionShowData 没有获取到轮播广告的值");
    }
    // Stopped before its page count changes, then started again with the new one.
    task_->cancel();
    task_->setMaxSize(static_cast<int>(dotCount_));
    task_->start();
    views_.pager->setOnTouchListener([this](tk::View&, const tk::MotionEvent& event) { return onTouch(event); });
    log.plLogDebug("setPositionShowData end");
}

// The listener holds its own copy of the list handle, so a reported position is looked up in the
// list its pages were made from.
void AdvertCarousel::installPageChangeListener(const AdvertList& list) {
    tk::ViewPager::OnPageChangeListener listener;
    listener.onPageScrollStateChanged = [this, list](int state) {
        if (state != tk::ViewPager::SCROLL_STATE_SETTLING) return;
        // Only a page the player can see counts as shown; a turn behind the notice page does not.
        if (!views_.root || !views_.root->isShown() || !views_.pager->adapter() || views_.pager->adapter()->count() == 0) return;
        const host::ResponseActInfoModelPtr advert = advertAt(list, static_cast<std::size_t>(views_.pager->currentItem()));
        if (ctx_->events().advertShown(advert)) {
            ctx_->log().plLogDebug("setPositionShowData 广告类活动_展示上报完成");
        }
    };
    // Runs for swipes and timed turns alike, so the marked dot follows both.
    listener.onPageSelected = [this](int index) {
        currentPosition_ = index;
        binder_.markDot(index);
    };
    // Without the clearing, each new bind would add another listener and one settling page would
    // be reported several times.
    views_.pager->clearOnPageChangeListeners();
    views_.pager->addOnPageChangeListener(std::move(listener));
}


bool AdvertCarousel::onTouch(const tk::MotionEvent& event) {
    ctx_->log().plLogDebug("setPositionShowData button_cb.onClick");
    if (!task_) return false;
    // The task reads "1" while it turns pages: a finger on the carousel holds it until released.
    const bool running = task_->isCancel() == "1";
    switch (event.action) {
    // The first event stops the task; the moves that follow find it stopped and do nothing.
    case tk::MotionEvent::Action::Down:
    case tk::MotionEvent::Action::Move:
        if (running) task_->cancel();
        break;
    case tk::MotionEvent::Action::Up:
        // Starts the task only if it is stopped, so a release never starts it twice.
        if (!running) task_->start();
        break;
    case tk::MotionEvent::Action::Cancel:
        break;
    }
    // False leaves the event unconsumed, so the pager can still swipe and its pages can still be
    // tapped.
    return false;
}

// Jumps to the first page without animation; does nothing when there is no pager.
void AdvertCarousel::setCurrentPosition() {
    const Log& log = ctx_->log();
    log.plLogDebug("setCurrentPosition begin");
    if (views_.pager) {
        currentPosition_ = 0;
        views_.pager->setCurrentItem(0, false);
    }
    log.plLogDebug("setCurrentPosition end");
}

// Visibility is not checked here, unlike in the page listener, so call it only when the advert is
// on view. Lists of two or more are left to that listener.
void AdvertCarousel::reportSingle(tk::Context* /*context*/, const AdvertList& list) {
    // A lone page never settles, so its exposure is sent here instead.
    if (!list || list->size() != 1) return;
    ctx_->events().advertShown((*list)[0]);
}

void AdvertCarousel::destroyTivoranPosition() {
    const Log& log = ctx_->log();
    log.plLogDebug("destroyTivoranPosition start");
    if (views_.pager) {
        // The pages go with the adapter once the viewer lets go of it.
        const tk::PagerAdapterPtr adapter = views_.pager->adapter();
        // The listeners hold this carousel's address, so they are taken off before the views are
        // let go.
        views_.pager->clearOnPageChangeListeners();
        views_.pager->setOnTouchListener(nullptr);
    }
    // Cancelled before the reset, since dropping this pointer alone would not stop a task that is
    // also held elsewhere.
    if (task_) task_->cancel();
    task_.reset();
    builder_.release(advertCarouselTable(), views_);
    // The dots' count stays for the next show; the dot views themselves go with the carousel.
    views_.dots.clear();
    ctx_->host().generalUtils().clearMemoryCache();
    log.plLogDebug("destroyTivoranPosition end");
}

}  // namespace opsui
