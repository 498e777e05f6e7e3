#pragma once
// The reward-claimed screen as the store's purchase success uses it: the picture and name of the
// card type just bought, in the module-wide dialog `vopelBankCardGetDialog`. User-interface
// thread only.

#include "hostapi/HostObject.h"
#include "module/logging/ProtectedCall.h"
#include "toolkit/View.h"

namespace opsui {

class RewardScreenRoutes {
public:
    virtual ~RewardScreenRoutes() = default;

    /// The screen's root, built on the first call; null when the context or directory is absent.
    virtual tk::ViewPtr vopelBankCardGetInitUI(tk::Context* context, const host::Text& resourceDir) = 0;
    /// Binds the selected card type; nothing before the screen is built. ModuleError for a card
    /// type without an entry in the card type table.
    virtual void setbankCardGetData() = 0;
    /// Makes `vopelBankCardGetDialog` on `context` when absent, binds the screen guarded and shows
    /// the dialog only when that succeeded; gives the guarded call's outcome.
    virtual ProtectedCall showRewardScreen(tk::Context* context, const host::Text& resourceDir) = 0;
    /// Takes the dialog off the screen and releases the views; the next use builds afresh.
    virtual void destoryBankCardGetUI() = 0;
};

}  // namespace opsui
