#pragma once
// The tip dialog as its callers use it: the store (rules, purchase confirmation, unsupported
// currency), the lucky-bag purchase and the result handling (balance too low). One view tree in
// the module-wide dialog `VoPelTipDialog`; the caller picks a kind (CommDialogTypeModel) and sets
// it up before each showing. User-interface thread only.

#include <functional>
#include <string>

#include "hostapi/ResponseActInfoModel.h"
#include "hostapi/Value.h"
#include "module/logging/ProtectedCall.h"
#include "module/routes/TipConfirmAction.h"
#include "toolkit/View.h"

namespace opsui {

class TipDialogRoutes {
public:
    virtual ~TipDialogRoutes() = default;

    /// Builds the views once and gives the root; later calls give the same root. Null, and
    /// nothing built, when the context or the directory is absent.
    virtual tk::ViewPtr VoPelTipDialogInitLayout(tk::Context* context, const host::Text& resourceDir) = 0;
    /// Sets up NoviceRule with the card (null: empty rules) or CreditLow (text by the origin of
    /// the request); any other kind is only stored. ModuleError before the views are built.
    virtual void setBankCardCommonData(const std::string& kind, const host::ResponseActInfoModelPtr& card) = 0;
    /// Sets up BuyPromit (goods: the card's goods record), OtherBefore (goods: the goods name as
    /// text; the price as shown and the goods' currency) or IllegalTypePurchase, and keeps the kind
    /// and the confirm action (an empty one too). Nothing before the views are built; ModuleError
    /// when the purchase text cannot be made.
    virtual void VoPelTipDialogSetData(const std::string& kind, const host::Value& goods, const host::Text& priceText,
        const host::Text& payType, TipConfirmAction confirm) = 0;
    /// The callers' common road: makes `VoPelTipDialog` on `context` when it is absent (the
    /// module's dialog style, these views at the full screen), runs `setUp` guarded and shows the
    /// dialog only when it succeeded. A dialog whose views could not be built is not made, and
    /// that is a failed set-up.
    virtual ProtectedCall showTipDialog(tk::Context* context, const host::Text& resourceDir,
        const std::function<void()>& setUp) = 0;
    /// Takes a showing dialog off the screen as its cancel does: a purchase it asked to confirm
    /// is let go (the buy buttons' lock released) and its confirm no longer acts. Views are kept.
    virtual void closeTipDialog() = 0;
    /// Takes the dialog off the screen and releases its views; the next caller builds afresh.
    virtual void destroyVoPelTipDialogInitLayout() = 0;
};

}  // namespace opsui
