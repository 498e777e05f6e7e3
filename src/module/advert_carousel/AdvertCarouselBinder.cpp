/*
 * Turns a list of advert records into the carousel's page pictures and its indicator dots. The
 * pages are only built and returned, for the caller to put in the pager, while the dots go
 * straight into the shared views struct and its dot row. That row must therefore exist before dots
 * are made, and markDot repaints only the dots stored by the last setPositionDots.
 */
#include "module/advert_carousel/AdvertCarouselBinder.h"

#include <memory>

#include "hostapi/Host.h"
#include "module/ScreenContext.h"
#include "module/base/ModuleError.h"
#include "module/ids/ResourceIds.h"
#include "module/logging/Log.h"
#include "module/views/ViewFactory.h"
#include "toolkit/Resources.h"

namespace opsui {

namespace {

constexpr float DOT_MARGIN_RIGHT_PX = 5;
constexpr float DOT_INSET_PX = 5;

}  // namespace

std::vector<tk::ViewPtr> AdvertCarouselBinder::setPositionImgData(
    tk::Context* context, const AdvertList& list, const PageTapped& pageTapped) const {
    const Log& log = ctx_->log();
    log.plLogDebug("setPositionImgData begin");
    if (!context) throw ModuleError("setPositionImgData: argument 1 (context) is absent");
    std::vector<tk::ViewPtr> pages;
    // An absent list gives no pages, just as an empty one does.
    if (list) {
        const ResourceIds& ids = ctx_->resourceIds();
        const std::string fallback = builder_.pictures().file(pictures::tivoran_timelimit_icon);
        // The pages' tap listeners share one copy of the list: a copy each would cost the square
        // of the list's length.
        const auto shared = std::make_shared<const AdvertList>(list);
        for (std::size_t i = 0; i < list->size(); ++i) {
            auto page = ctx_->views().ImageView(*context);
            // The listener runs long after this call returns, so it holds its own copies of the
            // callback and index and a share of the list.
            page->setOnClickListener([pageTapped, shared, i](tk::View&) { pageTapped(*shared, i); });
            const host::ResponseActInfoModelPtr& advert = (*list)[i];
            // Throwing here drops the pages built so far, so the caller never gets a partial set.
            if (!advert) throw ModuleError("setPositionImgData: advert " + std::to_string(i) + " is absent");
            // An advert without a picture address still gets its page, which keeps page i matched
            // to advert i.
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

void AdvertCarouselBinder::setPositionDots(tk::Context& context, const std::vector<tk::ViewPtr>& pages) const {
    const Log& log = ctx_->log();
    views_.dots.clear();
    const ResourceIds& ids = ctx_->resourceIds();
    for (std::size_t j = 0; j < pages.size(); ++j) {
        auto dot = ctx_->views().ImageView(context);
        dot->setPadding(DOT_INSET_PX, DOT_INSET_PX, DOT_INSET_PX, DOT_INSET_PX);
        log.plLogDebug("setPositionShowData 创建原点并添加布局" + std::to_string(j));
        const ResourceIds::Id& id = j == 0 ? ids.vtpage_dian1 : ids.vtpage_dian2;
        // An id the resources lack gives a null background instead of reading an empty optional.
        dot->setBackground(id ? context.resources().getDrawable(*id) : nullptr);
        log.plLogDebug("setPositionShowData viewGroup addView");
        tk::LayoutParams dotParams(tk::WRAP_CONTENT, tk::WRAP_CONTENT, tk::LayoutParams::Kind::Linear);
        dotParams.margins.right = DOT_MARGIN_RIGHT_PX;
        views_.dotRow->addView(dot, dotParams);
        views_.dots.push_back(std::move(dot));
    }
}

// Repaints every dot, so the caller need not know which was marked before: with four dots and
// index 2, dots 0, 1 and 3 turn plain. An index outside the row, such as -1, leaves all plain.
void AdvertCarouselBinder::markDot(int index) const {
    const ResourceIds& ids = ctx_->resourceIds();
    for (std::size_t j = 0; j < views_.dots.size(); ++j) {
        const ResourceIds::Id& id = static_cast<int>(j) == index ? ids.vtpage_dian1 : ids.vtpage_dian2;
        views_.dots[j]->setBackground(id ? views_.dots[j]->context().resources().getDrawable(*id) : nullptr);
    }
}

}  // namespace opsui
