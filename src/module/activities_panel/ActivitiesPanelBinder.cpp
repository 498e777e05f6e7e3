/*
 * Each bind runs inside a protected call, so a page that throws ends up in the log and the caller
 * carries on.
 */
#include "module/activities_panel/ActivitiesPanelBinder.h"

#include "module/ScreenContext.h"
#include "module/logging/Log.h"

namespace opsui {

void ActivitiesPanelBinder::bindNotice(
    const host::ResponseActInfoModelPtr& record, std::optional<std::int64_t> serverTime) const {
    ctx_->log().plSafeCallHandler(protectedCall([&] { notice_->setNoticeShowData(record, serverTime); }));
}

// The panel's context is read at each bind rather than kept here.
void ActivitiesPanelBinder::bindCarousel(const AdvertList& adverts) const {
    ctx_->log().plSafeCallHandler(
        protectedCall([&] { carousel_.setPositionShowData(ctx_->panel().mcontext, adverts); }));
}

}  // namespace opsui
