#pragma once
// What the lucky-bag panel shares with its cards: the context and resource directory of its
// build, the activity record it last bound (the purchase event reads its id and style) and the
// tip dialog's root once a purchase has built it. Owned by the panel.

#include <string>

#include "hostapi/ResponseActInfoModel.h"
#include "toolkit/View.h"

namespace opsui {

struct LuckyBagShared {
    tk::Context* context = nullptr;
    /// The directory of the panel's build, which the panel, its cards and its prompt read from.
    host::Text dir;
    host::ResponseActInfoModelPtr currentRecord;
    tk::ViewPtr tipLayout;
};

}  // namespace opsui
