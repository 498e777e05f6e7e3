#pragma once
// The advert carousel on the right of the activities panel: one full-page picture per advert,
// turned by the host's page-turn task every 3000 ms and paused while a finger is on it, with a
// row of indicator dots. Reports each page that settles while it is visible, a lone advert when
// shown, and each picture tap. Sizes are design pixels, except the dots' 5 px margin and inset,
// which are device pixels. The context must outlive it.

#include <memory>
#include <vector>

#include "hostapi/HostViews.h"
#include "module/advert_carousel/AdvertCarouselBinder.h"
#include "module/advert_carousel/AdvertCarouselViews.h"
#include "module/views/ViewBuilder.h"
#include "hostapi/ActiveDataController.h"
#include "toolkit/ImageView.h"
#include "toolkit/LinearLayout.h"
#include "toolkit/RelativeLayout.h"
#include "toolkit/ViewPager.h"

namespace opsui {

class ScreenContext;

class AdvertCarousel {
public:
    static constexpr int TURN_INTERVAL_MS = 3000;

    explicit AdvertCarousel(ScreenContext& ctx);
    ~AdvertCarousel();

    /// Builds a new carousel (every call) and gives its root; needs a context (ModuleError).
    tk::ViewPtr positionInitUI(tk::Context* context, const host::Text& dir);
    /// Shows the adverts from page 0 and restarts the automatic turning.
    void setPositionShowData(tk::Context* context, const AdvertList& list);
    /// Back to page 0 (each opening of the panel).
    void setCurrentPosition();
    /// The exposure of a lone advert: sent only for a list of exactly one.
    void reportSingle(tk::Context* context, const AdvertList& list);
    void destroyTivoranPosition();

    const AdvertCarouselViews& views() const { return views_; }
    const std::shared_ptr<tk::RelativeLayout>& root() const { return views_.root; }
    const std::shared_ptr<tk::ViewPager>& pager() const { return views_.pager; }
    const std::shared_ptr<tk::LinearLayout>& dotRow() const { return views_.dotRow; }
    const std::vector<std::shared_ptr<tk::ImageView>>& dots() const { return views_.dots; }
    const std::shared_ptr<host::ViewPagerTask>& task() const { return task_; }
    int currentPosition() const { return currentPosition_; }

private:
    void installPageChangeListener(const AdvertList& list);
    bool onTouch(const tk::MotionEvent& event);
    void pageTapped(const AdvertList& list, std::size_t index);

    ScreenContext* ctx_;
    ViewBuilder builder_;
    tk::Context* context_ = nullptr;
    AdvertCarouselViews views_;
    AdvertCarouselBinder binder_;
    std::size_t dotCount_ = 0;  // of the dot list last built; outlives a release
    std::shared_ptr<host::ViewPagerTask> task_;
    int currentPosition_ = 0;
};

}  // namespace opsui
