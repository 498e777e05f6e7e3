#pragma once
// What the entry operations ask of the activities panel. The Module holds one. User-interface
// thread only.

#include "hostapi/HostObject.h"

namespace tk {
class Context;
}

namespace opsui {

class ActivitiesPanelRoutes {
public:
    virtual ~ActivitiesPanelRoutes() = default;
    /// Builds the panel with its pages, without showing it; a built panel stays as it is.
    virtual void initMainLayout(tk::Context* context, const host::Text& resourceDir) = 0;
    /// Asks for fresh data, builds the panel if needed, binds what the host holds and shows it.
    virtual void loadActivityViewAndData(tk::Context* context, const host::Text& resourceDir) = 0;
    /// Binds the host's current activity data again.
    virtual void dataBindToActivitiesPanelLuck() = 0;
    virtual void closeActivityPanel() = 0;
    /// Releases the panel; the next opening builds it afresh.
    virtual void onPanelDestory() = 0;
};

}  // namespace opsui
