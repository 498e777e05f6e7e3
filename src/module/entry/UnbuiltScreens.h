#pragma once
// The stand-in for every screen that has not been built yet: each operation only logs, at
// warning level, that its screen does not exist, and does nothing else; view operations give
// null. The Module routes to it until a screen's own class takes its place.

#include "module/routes/ActivitiesListRoutes.h"
#include "module/routes/ActivitiesPanelRoutes.h"
#include "module/routes/LuckyBagItemRoutes.h"
#include "module/routes/NoticePageRoutes.h"
#include "module/routes/ResultRoutes.h"
#include "module/logging/Log.h"

namespace opsui {

class UnbuiltScreens final : public ActivitiesPanelRoutes,
                             public ActivitiesListRoutes,
                             public NoticePageRoutes,
                             public LuckyBagItemRoutes,
                             public ResultRoutes {
public:
    /// The log must outlive the stand-in.
    explicit UnbuiltScreens(const Log& log) : log_(&log) {}

    void initMainLayout(tk::Context* context, const host::Text& resourceDir) override;
    void loadActivityViewAndData(tk::Context* context, const host::Text& resourceDir) override;
    void dataBindToActivitiesPanelLuck() override;
    void closeActivityPanel() override;
    void onPanelDestory() override;

    tk::ViewPtr initHomeItem(tk::Context* context, int position, tk::ViewPtr convertView,
        host::ResponseActInfoModelPtr item, int selectPosition) override;
    void noticeLogPort(const host::Text& url) override;
    void setNoticeScrollY() override;
    tk::ViewPtr vopelEachItem(tk::Context* context, int position, tk::ViewPtr convertView, host::GoodsModelPtr goods,
        int selectPosition) override;


    void onReceive(const host::Text& funcType, const host::ResponseModelPtr& mod, const host::Text& result,
        tk::Context* context, const host::Text& resourceDir) override;

private:
    void notBuilt(const char* operation, const char* screen) const;

    const Log* log_;
};

}  // namespace opsui
