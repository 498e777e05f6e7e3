#pragma once
// The host's records to the activities panel's two pages: an activity to the notice page (with
// the server's time for its countdown), the adverts to the carousel. A page that cannot show its
// records is logged at error level and left as far as it was bound. The context and the pages
// must outlive it.

#include <cstdint>
#include <memory>
#include <optional>

#include "module/advert_carousel/AdvertCarousel.h"
#include "module/notice_page/NoticePage.h"

namespace opsui {

class ScreenContext;

class ActivitiesPanelBinder {
public:
    ActivitiesPanelBinder(ScreenContext& ctx, const std::shared_ptr<NoticePage>& notice, AdvertCarousel& carousel)
        : ctx_(&ctx), notice_(notice), carousel_(carousel) {}
    // Holds references into its screen: never copied with it.
    ActivitiesPanelBinder(const ActivitiesPanelBinder&) = delete;
    ActivitiesPanelBinder& operator=(const ActivitiesPanelBinder&) = delete;

    void bindNotice(const host::ResponseActInfoModelPtr& record, std::optional<std::int64_t> serverTime) const;
    /// Shows the adverts from page 0 with the panel's context.
    void bindCarousel(const AdvertList& adverts) const;

private:
    ScreenContext* ctx_;
    const std::shared_ptr<NoticePage>& notice_;  // the panel's
    AdvertCarousel& carousel_;                   // the panel's
};

}  // namespace opsui
