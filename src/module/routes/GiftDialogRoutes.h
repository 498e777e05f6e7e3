#pragma once
// What the gift dialog entry and the activities panel's destroy ask of the gift-received screen.

#include "hostapi/HostObject.h"
#include "hostapi/PrizeModel.h"
#include "toolkit/View.h"

namespace opsui {

class GiftDialogRoutes {
public:
    virtual ~GiftDialogRoutes() = default;
    /// The screen's root, built on the first call; null when the context or directory is absent.
    virtual tk::ViewPtr sendGiftInitUI(tk::Context* context, const host::Text& resourceDir) = 0;
    /// Plays the animation, then shows the goods; throws when it cannot.
    virtual void eachSendGiftAnimation(const host::HostList<host::PrizeModel>& get_goods,
        const host::HostList<host::PrizeModel>& exchange_goods) = 0;
    /// Releases the screen and drops `sendGiftDialog`; the next showing builds afresh. Safe in
    /// every state.
    virtual void destroyVopelSendGift() = 0;
};

}  // namespace opsui
