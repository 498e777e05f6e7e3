#pragma once
// Advert records to the carousel's views: one stretched picture per advert, loaded by the host
// over a packaged fallback, and one indicator dot per page with the current one marked. The
// context, the builder and the views must outlive it.

#include <cstddef>
#include <functional>
#include <vector>

#include "hostapi/ActiveDataController.h"
#include "module/advert_carousel/AdvertCarouselViews.h"
#include "module/views/ViewBuilder.h"
#include "toolkit/View.h"

namespace opsui {

class ScreenContext;

/// The advert records a carousel shows: a host list, read by index from 0.
using AdvertList = host::HostList<host::ResponseActInfoModel>;

class AdvertCarouselBinder {
public:
    /// What a tap on the picture of advert `index` of the list does.
    using PageTapped = std::function<void(const AdvertList& list, std::size_t index)>;

    AdvertCarouselBinder(ScreenContext& ctx, ViewBuilder& builder, AdvertCarouselViews& views)
        : ctx_(&ctx), builder_(builder), views_(views) {}
    // Holds references into its screen: never copied with it.
    AdvertCarouselBinder(const AdvertCarouselBinder&) = delete;
    AdvertCarouselBinder& operator=(const AdvertCarouselBinder&) = delete;

    /// One stretched picture per advert, each reporting its taps; needs a context (ModuleError).
    std::vector<tk::ViewPtr> setPositionImgData(
        tk::Context* context, const AdvertList& list, const PageTapped& pageTapped) const;
    /// A new row of dots, one per page, the first marked.
    void setPositionDots(tk::Context& context, const std::vector<tk::ViewPtr>& pages) const;
    /// Marks the dot of page `index`, the others plain.
    void markDot(int index) const;

private:
    ScreenContext* ctx_;
    ViewBuilder& builder_;        // the carousel's, whose pictures the pages fall back to
    AdvertCarouselViews& views_;  // the carousel's; the dots are made into it
};

}  // namespace opsui
