#pragma once
// The activities panel: a centred panel over the dimmed game with a title bar, a close button,
// the list of live activities on the left and, on the right, the selected activity's notice page
// or the advert carousel, never both. Builds once (kept until destroyed), binds the host's
// activity data, decides the visible page, shows, closes and destroys itself, and sends its
// events and reports. Owns its rows, pages and the lucky-bag detail dialog's content. Sizes are
// design pixels. The context must outlive it; user-interface thread only.

#include <memory>

#include "module/activities_panel/ActivitiesList.h"
#include "module/activities_panel/ActivitiesPanelBinder.h"
#include "module/advert_carousel/AdvertCarousel.h"
#include "module/lucky_bag/LuckyBagDetailDialog.h"
#include "module/notice_page/NoticePage.h"
#include "module/activities_panel/ActivitiesPanelViews.h"
#include "module/views/ViewBuilder.h"
#include "module/routes/ActivitiesPanelRoutes.h"
#include "hostapi/HostViews.h"
#include "hostapi/ActiveDataController.h"
#include "toolkit/Button.h"
#include "toolkit/ImageButton.h"
#include "toolkit/ImageView.h"
#include "toolkit/ListView.h"
#include "toolkit/RelativeLayout.h"

namespace opsui {

class ScreenContext;

class ActivitiesPanel final : public ActivitiesPanelRoutes {
public:
    explicit ActivitiesPanel(ScreenContext& ctx);
    ~ActivitiesPanel() override;

    void initMainLayout(tk::Context* context, const host::Text& resourceDir) override;
    void loadActivityViewAndData(tk::Context* context, const host::Text& resourceDir) override;
    /// Binds the lists and chooses the visible page; nothing without an entry in the map.
    void setActivitiesPanelData(const host::DataMapPtr& dataMap, const host::TextList& activityChannels,
        const host::TextList& advertChannels);
    /// Puts the built panel over the game's content and chooses the first page. Needs a context
    /// when the panel is built (ModuleError without one).
    void showActivitiesPanelDialog(tk::Context* context);
    void dataBindToActivitiesPanelLuck() override;
    /// Hides both pages (each that exists), taking no room.
    void hiddenView();
    void closeActivityPanel() override;
    void onPanelDestory() override;

    /// What a tap on row `position` does (the list's row tap).
    void onItemClick(int position);
    /// What a tap on the close button does.
    void onCloseClick();

    // The parts, for the Module's routes and for tests.
    const std::shared_ptr<ActivitiesList>& rows() const { return rows_; }
    const std::shared_ptr<NoticePage>& notice() const { return notice_; }
    AdvertCarousel& carousel() { return carousel_; }
    LuckyBagDetailDialog& detail() { return detail_; }

    const ActivitiesPanelViews& views() const { return views_; }
    const std::shared_ptr<tk::RelativeLayout>& root() const { return views_.root; }
    const std::shared_ptr<tk::ListView>& listView() const { return views_.listView; }
    const std::shared_ptr<host::HomeAdapter>& adapter() const { return adapter_; }
    const std::shared_ptr<tk::Button>& closeButton() const { return views_.closeButton; }
    const tk::ViewPtr& noticeView() const { return noticeView_; }
    const tk::ViewPtr& carouselView() const { return carouselView_; }
    const std::shared_ptr<host::myTimerUpTimer>& serverClock() const { return clock_; }
    const host::HostList<host::ResponseActInfoModel>& activityList() const { return activities_; }
    const host::HostList<host::ResponseActInfoModel>& advertList() const { return adverts_; }
    int itemPosition() const { return itemPosition_; }
    int clickNumber() const { return clickNumber_; }

private:
    void buildViews(tk::Context& context);
    bool isAttached() const { return views_.root && views_.root->parent() != nullptr; }
    bool hasActivities() const { return activities_ && !activities_->empty(); }
    bool hasAdverts() const { return adverts_ && !adverts_->empty(); }
    std::optional<std::int64_t> serverTime() const;
    void reportSingle();
    void destroyOtherScreens();

    ScreenContext* ctx_;
    ViewBuilder builder_;
    std::shared_ptr<ActivitiesList> rows_;
    LuckyBagDetailDialog detail_;
    std::shared_ptr<NoticePage> notice_;
    AdvertCarousel carousel_;
    ActivitiesPanelBinder binder_;

    ActivitiesPanelViews views_;
    std::shared_ptr<host::HomeAdapter> adapter_;
    tk::ViewPtr noticeView_;
    tk::ViewPtr carouselView_;

    host::HostList<host::ResponseActInfoModel> activities_;
    host::HostList<host::ResponseActInfoModel> adverts_;
    int itemPosition_ = 0;
    int clickNumber_ = 0;
    std::shared_ptr<host::myTimerUpTimer> clock_;
};

}  // namespace opsui
