#pragma once
// What the notice page and the activities panel ask of the lucky-bag panel, the purchase page
// that the notice page shows in the dialog `eachPanelDialog`. User-interface thread only.

#include "hostapi/HostObject.h"
#include "hostapi/ResponseActInfoModel.h"
#include "toolkit/View.h"

namespace opsui {

class LuckyBagPanelRoutes {
public:
    virtual ~LuckyBagPanelRoutes() = default;
    /// Builds the panel once and gives its root; null when it was never built (an absent context
    /// or directory builds nothing).
    virtual tk::ViewPtr eachPanelInitUI(tk::Context* context, const host::Text& dir) = 0;
    /// Binds an activity record's goods (an absent record keeps the banner and empties the list).
    /// Callers run it guarded: ModuleError when the panel is not built.
    virtual void setEachPanelData(const host::ResponseActInfoModelPtr& record) = 0;
    /// Releases the panel and its cards and drops `eachPanelDialog`; the next opening builds afresh.
    virtual void destroyVopelEachPanel() = 0;
};

}  // namespace opsui
