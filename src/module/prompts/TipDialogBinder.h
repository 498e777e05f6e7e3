#pragma once
// What the tip dialog shows for each kind: the title and message, the rules with their period
// line, the credit-low texts by currency, the purchase messages, and where the buttons stand. The
// context and the views must outlive it.

#include <string>

#include "hostapi/GoodsModel.h"
#include "hostapi/ResponseActInfoModel.h"
#include "module/prompts/TipDialogViews.h"

namespace opsui {

class ScreenContext;

class TipDialogBinder {
public:
    TipDialogBinder(ScreenContext& ctx, TipDialogViews& views) : ctx_(&ctx), views_(views) {}
    // Holds references into its screen: never copied with it.
    TipDialogBinder(const TipDialogBinder&) = delete;
    TipDialogBinder& operator=(const TipDialogBinder&) = delete;

    /// The rules of `card` (absent: empty rules) under "活动规则", the confirm button alone.
    /// ModuleError when the dialog is not built.
    void setUpRules(const host::ResponseActInfoModelPtr& card);
    /// "余额不足" with the text for the currency being paid in. ModuleError when not built.
    void setUpCreditLow();
    /// The title and a message in place of the rules.
    void showMessage(const std::string& title, const std::string& text) const;
    /// The cancel button shown or gone; the confirm button centred or at the right.
    void showButtons(bool cancelShown, bool confirmCentred);

    /// The message of a store card purchase; ModuleError for a card type without an entry or a
    /// price that is no price (see Price).
    std::string buyPromitText(const host::GoodsModelPtr& goods) const;
    /// The message of a lucky-bag purchase.
    static std::string otherBeforeText(const host::Text& goodsName, const host::Text& priceText,
        const host::Text& payType);

    /// True when the confirm button stands alone, centred under the panel.
    bool confirmCentred() const { return confirmCentred_; }
    /// The views are released: no button placement is held any more.
    void forgetLayout() { confirmCentred_ = false; }

private:
    void requireViews(const char* operation) const;

    ScreenContext* ctx_;
    TipDialogViews& views_;  // the dialog's
    bool confirmCentred_ = false;
};

}  // namespace opsui
