#pragma once
// What the player sees and the host hears after each answer to a purchase or a claim: the host's
// tips box, the balance-too-low prompt, the gift-received dialog or the store toast, the interface
// logs and reports, and the follow-ups of a successful purchase. Reads the origin ATTEND_ACT_TYPE
// of the request and never changes it; every answer to a purchase ends the buy buttons' lock.
// The context must outlive it; user-interface thread only.

#include <functional>
#include <string>

#include "hostapi/PrizeModel.h"
#include "module/routes/ResultRoutes.h"

namespace opsui {

class ScreenContext;

class TransactionResults final : public ResultRoutes {
public:
    /// The gift-received dialog's entry operation, as the host would call it.
    using ShowGifts = std::function<void(tk::Context* context, const host::Text& resourceDir,
        const host::HostList<host::PrizeModel>& get_goods, const host::HostList<host::PrizeModel>& exchange_goods)>;

    /// The toast's duration value, passed to the toolkit as it stands.
    static constexpr int TOAST_DURATION = 5000;
    /// "网络异常，奖励领取失败，请稍后重试！" and "网络异常，相应奖品将于24小时之内直接发送到您的邮箱，请注意查收!".
    static const char* const M1;
    static const char* const M2;

    TransactionResults(ScreenContext& ctx, ShowGifts showGifts) : ctx_(&ctx), showGifts_(std::move(showGifts)) {}

    /// "gpmPropPay" to gpmPropPay, "attendAct" to attendAct; any other type is ignored.
    void onReceive(const host::Text& funcType, const host::ResponseModelPtr& mod, const host::Text& result,
        tk::Context* context, const host::Text& resourceDir) override;
    /// A goods purchase answered; the store's success follows only a purchase of the store
    /// (origin "1" or "4"). Whatever the answer, the buy buttons' lock is released last.
    void gpmPropPay(const host::ResponseModelPtr& record, const host::Text& result, tk::Context* context,
        const host::Text& resourceDir);
    /// An activity flow answered: a colour-diamond card, a daily claim or a lucky-bag purchase.
    /// An answer outside the store (origin "-1", a lucky bag bought for diamonds) releases the
    /// buy buttons' lock last, whatever it says.
    void attendAct(const host::ResponseModelPtr& record, const host::Text& result, tk::Context* context,
        const host::Text& resourceDir);
    /// The store toast with `message` ("<br/>" breaks the line), placed over the store.
    void bankCardToast(tk::Context* context, const host::Text& resourceDir, const host::Text& message);
    /// The tip dialog saying that the balance is too low, in the words of the origin.
    void creditLowPrompt(tk::Context* context, const host::Text& resourceDir);

private:
    void payAnswered(const host::ResponseModelPtr& record, const host::Text& result, tk::Context* context,
        const host::Text& resourceDir);
    void actAnswered(const host::ResponseModelPtr& record, const host::Text& result, tk::Context* context,
        const host::Text& resourceDir);
    /// Runs `handle`, then releases the lock, also when `handle` throws.
    template <class Handle>
    void thenRelease(Handle&& handle);
    void tips(tk::Context* context, const host::Text& text) const;
    /// The store toast for a claim (origin "5"), the tips box for every other origin.
    void answer(bool claim, tk::Context* context, const host::Text& resourceDir, const host::Text& toastText,
        const host::Text& tipsText);

    ScreenContext* ctx_;
    ShowGifts showGifts_;
};

}  // namespace opsui
