#pragma once
// What a screen may touch: the host, the module's services (log, scaling, view making, image
// binding, resource ids, statistics events, the heap measure), the module-wide values the screens
// share, and the other screens it opens. The Module makes one and hands it to every screen it
// owns; a test makes one over fakes. Everything it names outlives the screens.

#include "hostapi/Host.h"
#include "module/base/ModuleState.h"

namespace opsui {

class Log;
class Scaling;
class ViewFactory;
class ImageBinder;
struct ResourceIds;
class StatisticsEvents;
class ProcessMemory;
struct ScreenRoutes;

/// The module-wide values, one set per Module.
struct ModuleState {
    FeatureSwitches switches;
    ChannelConstants channels;
    PanelState panel;
    StoreState store;
    DialogHandles dialogs;
    TransactionState transactions;
    ReleaseState releases;
    HostEdits hostEdits;
};

/// The module's services, as the screens build with them.
struct ScreenServices {
    host::Host* host = nullptr;
    const Log* log = nullptr;
    const Scaling* scaling = nullptr;
    const ViewFactory* views = nullptr;
    const ImageBinder* images = nullptr;
    const ResourceIds* resourceIds = nullptr;
    const StatisticsEvents* events = nullptr;
    ProcessMemory* memory = nullptr;
};

class ScreenContext {
public:
    /// Every service must be given; `state` and `screens` outlive the context.
    ScreenContext(const ScreenServices& services, ModuleState& state, ScreenRoutes& screens)
        : services_(services), state_(&state), screens_(&screens) {}

    host::Host& host() const { return *services_.host; }
    const Log& log() const { return *services_.log; }
    const Scaling& scaling() const { return *services_.scaling; }
    const ViewFactory& views() const { return *services_.views; }
    const ImageBinder& images() const { return *services_.images; }
    const ResourceIds& resourceIds() const { return *services_.resourceIds; }
    const StatisticsEvents& events() const { return *services_.events; }
    /// The heap figure the panel's destroy reports.
    ProcessMemory& memory() const { return *services_.memory; }

    FeatureSwitches& switches() const { return state_->switches; }
    const ChannelConstants& channels() const { return state_->channels; }
    PanelState& panel() const { return state_->panel; }
    StoreState& store() const { return state_->store; }
    DialogHandles& dialogs() const { return state_->dialogs; }
    TransactionState& transactions() const { return state_->transactions; }
    ReleaseState& releases() const { return state_->releases; }
    HostEdits& hostEdits() const { return state_->hostEdits; }

    /// The other screens, each behind the interface its callers use.
    ScreenRoutes& screens() const { return *screens_; }

private:
    ScreenServices services_;
    ModuleState* state_;
    ScreenRoutes* screens_;
};

}  // namespace opsui
