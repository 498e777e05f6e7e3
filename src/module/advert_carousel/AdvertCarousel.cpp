#include "module/advert_carousel/AdvertCarousel.h"

#include "module/advert_carousel/AdvertCarouselTable.h"

#include <memory>

#include "hostapi/HostViews.h"
#include "module/ScreenContext.h"
#include "module/events/StatisticsEvents.h"
#include "module/ids/ResourceIds.h"
#include "module/logging/Log.h"
#include "module/scaling/Scaling.h"
#include "module/views/ViewFactory.h"
#include "module/base/HostMade.h"
#include "module/base/ModuleError.h"
#include "module/scaling/DesignSizes.h"
#include "module/ids/ViewIds.h"
#include "toolkit/Resources.h"

namespace opsui {

namespace {

constexpr float DOT_MARGIN_RIGHT_PX = 5;
constexpr float DOT_INSET_PX = 5;

host::ResponseActInfoModelPtr advertAt(const AdvertList& list, std::size_t index) {
    if (!list || index >= list->size()) return nullptr;
    return (*list)[index];
}

}  // namespace

AdvertCarousel::AdvertCarousel(ScreenContext& ctx) : ctx_(&ctx), builder_(ctx) {}

AdvertCarousel::~AdvertCarousel() = default;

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

std::vector<tk::ViewPtr> AdvertCarousel::setPositionImgData(tk::Context* context, const AdvertList& list) {
    const Log& log = ctx_->log();
    log.plLogDebug("setPositionImgData begin");
    if (!context) throw ModuleError("setPositionImgData: argument 1 (context) is absent");
    std::vector<tk::ViewPtr> pages;
    if (list) {
        const ResourceIds& ids = ctx_->resourceIds();
        const std::string fallback = builder_.pictures().file(pictures::tivoran_timelimit_icon);
        // The pages' tap listeners share one copy of the list: a copy each would cost the square
        // of the list's length.
        const auto shared = std::make_shared<const AdvertList>(list);
        for (std::size_t i = 0; i < list->size(); ++i) {
            auto page = ctx_->views().ImageView(*context);
            page->setOnClickListener([this, shared, i](tk::View&) { pageTapped(*shared, i); });
            const host::ResponseActInfoModelPtr& advert = (*list)[i];
            if (!advert) throw ModuleError("setPositionImgData: advert " + std::to_string(i) + " is absent");
            if (!host::isEmpty(advert->getPic_url())) {
                log.plLogInfo("setPositionImgData pic_url is " + *advert->getPic_url());
                ctx_->host().generalUtils().displayImage(advert->getPic_url(), page, fallback,
                    ids.tivoran_timelimit_icon, "0");
            }
            page->setScaleType(tk::ScaleType::FitXY);
            pages.push_back(std::move(page));
        }
    }
    log.plLogDebug("setPositionImgData end");
    return pages;
}

void AdvertCarousel::pageTapped(const AdvertList& list, std::size_t index) {
    const Log& log = ctx_->log();
    const host::ResponseActInfoModelPtr advert = advertAt(list, index);
    if (advert && !host::isEmpty(advert->getJumpurl())) {
        log.plLogInfo("setPositionImgData Jumpurl is " + *advert->getJumpurl());
    }
    if (ctx_->events().advertTapped(advert)) log.plLogDebug("setPositionImgData 广告活动类点击上报完成");
}

void AdvertCarousel::setPositionShowData(tk::Context* context, const AdvertList& list) {
    const Log& log = ctx_->log();
    log.plLogDebug("setPositionShowData begin");
    if (!views_.root) throw ModuleError("setPositionShowData: the carousel is not built");
    views_.dotRow->removeAllViews();
    if (list && !list->empty()) {
        views_.dotRow->setVisibility(list->size() == 1 ? tk::Visibility::Gone : tk::Visibility::Visible);
        currentPosition_ = 0;
        views_.pager->setCurrentItem(0, false);
        std::vector<tk::ViewPtr> pages = setPositionImgData(context, list);
        log.plLogDebug("setPositionShowData 创建原点view的集合");
        if (!pages.empty()) {
            log.plLogDebug("setPositionShowData 创建positionArrayView size is " + std::to_string(pages.size()));
            views_.dots.clear();
            dotCount_ = pages.size();
            const ResourceIds& ids = ctx_->resourceIds();
            for (std::size_t j = 0; j < pages.size(); ++j) {
                auto dot = ctx_->views().ImageView(*context_);
                dot->setPadding(DOT_INSET_PX, DOT_INSET_PX, DOT_INSET_PX, DOT_INSET_PX);
                log.plLogDebug("setPositionShowData 创建原点并添加布局" + std::to_string(j));
                const ResourceIds::Id& id = j == 0 ? ids.vtpage_dian1 : ids.vtpage_dian2;
                dot->setBackground(id ? context_->resources().getDrawable(*id) : nullptr);
                log.plLogDebug("setPositionShowData viewGroup addView");
                tk::LayoutParams dotParams(tk::WRAP_CONTENT, tk::WRAP_CONTENT, tk::LayoutParams::Kind::Linear);
                dotParams.margins.right = DOT_MARGIN_RIGHT_PX;
                views_.dotRow->addView(dot, dotParams);
                views_.dots.push_back(std::move(dot));
            }
        }
        views_.pager->setAdapter(hostMade(ctx_->host().views().makeVTPageAdapter(std::move(pages)), "VTPageAdapter"));
        log.plLogDebug("setPositionShowData 创建onPageChangeListenerProxy");
        installPageChangeListener(list);
    } else {
        log.plLogDebug("setPositionShowData 没有获取到轮播广告的值");
    }
    task_->cancel();
    task_->setMaxSize(static_cast<int>(dotCount_));
    task_->start();
    views_.pager->setOnTouchListener([this](tk::View&, const tk::MotionEvent& event) { return onTouch(event); });
    log.plLogDebug("setPositionShowData end");
}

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
    listener.onPageSelected = [this](int index) {
        currentPosition_ = index;
        markDot(index);
    };
    views_.pager->clearOnPageChangeListeners();
    views_.pager->addOnPageChangeListener(std::move(listener));
}

void AdvertCarousel::markDot(int index) {
    const ResourceIds& ids = ctx_->resourceIds();
    for (std::size_t j = 0; j < views_.dots.size(); ++j) {
        const ResourceIds::Id& id = static_cast<int>(j) == index ? ids.vtpage_dian1 : ids.vtpage_dian2;
        views_.dots[j]->setBackground(id ? views_.dots[j]->context().resources().getDrawable(*id) : nullptr);
    }
}

bool AdvertCarousel::onTouch(const tk::MotionEvent& event) {
    ctx_->log().plLogDebug("setPositionShowData button_cb.onClick");
    if (!task_) return false;
    // The task reads "1" while it turns pages: a finger on the carousel holds it until released.
    const bool running = task_->isCancel() == "1";
    switch (event.action) {
    case tk::MotionEvent::Action::Down:
    case tk::MotionEvent::Action::Move:
        if (running) task_->cancel();
        break;
    case tk::MotionEvent::Action::Up:
        if (!running) task_->start();
        break;
    case tk::MotionEvent::Action::Cancel:
        break;
    }
    return false;
}

void AdvertCarousel::setCurrentPosition() {
    const Log& log = ctx_->log();
    log.plLogDebug("setCurrentPosition begin");
    if (views_.pager) {
        currentPosition_ = 0;
        views_.pager->setCurrentItem(0, false);
    }
    log.plLogDebug("setCurrentPosition end");
}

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
        views_.pager->clearOnPageChangeListeners();
        views_.pager->setOnTouchListener(nullptr);
    }
    if (task_) task_->cancel();
    task_.reset();
    builder_.release(advertCarouselTable(), views_);
    // The dots' count stays for the next show; the dot views themselves go with the carousel.
    views_.dots.clear();
    ctx_->host().generalUtils().clearMemoryCache();
    log.plLogDebug("destroyTivoranPosition end");
}

}  // namespace opsui
