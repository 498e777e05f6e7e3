/*
 * Turns the answers to purchase and activity requests into prompts, toasts, reports and follow-up
 * requests. onReceive sorts them by function type, and the entry for each type decides whether the
 * buy buttons are freed afterwards. payAnswered or actAnswered then works through the answer from
 * the outside in: the record, the library code, ret, and for activities the flow and mod codes.
 * ATTEND_ACT_TYPE, shared through the transactions, steers which prompt or follow-up applies. A
 * claim's failure goes to a toast, that of another activity request to the tips dialog.
 */
#include "module/results/TransactionResults.h"

#include <memory>
#include <stdexcept>

#include "module/ScreenContext.h"
#include "module/logging/Log.h"
#include "module/prompts/CommDialogTypeModel.h"
#include "module/routes/ScreenRoutes.h"
#include "module/scaling/DesignSizes.h"
#include "module/scaling/Scaling.h"
#include "toolkit/Toast.h"

namespace opsui {

namespace {

using RC = host::ReportContants;

// Report texts join the host's values as texts; an absent one is written as nothing.
std::string t(const host::Text& text) { return text.value_or(""); }

// The toast's place over the store, in design pixels, as it follows the store's panel.
constexpr double TOAST_X_PANEL_HALF = 441.5;
constexpr double TOAST_X_REWARDS = 587;
constexpr double TOAST_X_WIDTH = 340;
constexpr double TOAST_Y_PANEL = 515;
constexpr double TOAST_Y_TITLE = 46;
constexpr double TOAST_Y_GAP = 12;
constexpr double TOAST_Y_HEIGHT = 71;

}  // namespace

// M1 goes out here only as the toast text of a claim; M2 is passed for both ways of showing when
// the library code is "-9982".
const char* const TransactionResults::M1 = "网络异常，奖励领取失败，请稍后重试！";
const char* const TransactionResults::M2 = "网络异常，相应奖品将于24小时之内直接发送到您的邮箱，请注意查收!";

// A function type other than these two is dropped without a report.
void TransactionResults::onReceive(const host::Text& funcType, const host::ResponseModelPtr& mod,
    const host::Text& result, tk::Context* context, const host::Text& resourceDir) {
    if (host::isText(funcType, "gpmPropPay")) gpmPropPay(mod, result, context, resourceDir);
    else if (host::isText(funcType, "attendAct")) attendAct(mod, result, context, resourceDir);
}

void TransactionResults::tips(tk::Context* context, const host::Text& text) const {
    ctx_->host().activeDialogUtil().showTipsDialog(context, text);
}

// Takes both texts so that callers need not branch: a claim can get a general toast where another
// request gets the answer's own message.
void TransactionResults::answer(bool claim, tk::Context* context, const host::Text& resourceDir,
    const host::Text& toastText, const host::Text& tipsText) {
    if (claim) bankCardToast(context, resourceDir, toastText);
    else tips(context, tipsText);
}

// Frees the buttons whether handle returns or throws, and passes the exception on. An early return
// in the handling ends only the lambda's call, so it reaches the release too.
template <class Handle>
void TransactionResults::thenRelease(Handle&& handle) {
    try {
        handle();
    } catch (...) {
        ctx_->host().activeDataController().setButtonClickable();
        throw;
    }
    ctx_->host().activeDataController().setButtonClickable();
}

// The lock is set when a lucky bag's prompt opens and guards that purchase until it is answered:
// a failed answer, or one that comes by the activity flow, must free the buy buttons as a success
// does, or they stay dead for the rest of the session.
void TransactionResults::gpmPropPay(const host::ResponseModelPtr& record, const host::Text& result,
    tk::Context* context, const host::Text& resourceDir) {
    thenRelease([&] { payAnswered(record, result, context, resourceDir); });
}

void TransactionResults::attendAct(const host::ResponseModelPtr& record, const host::Text& result,
    tk::Context* context, const host::Text& resourceDir) {
    // The store's own requests (its cards and claims) are not guarded by the lock.
    if (ctx_->transactions().ATTEND_ACT_TYPE != "-1") {
        actAnswered(record, result, context, resourceDir);
        return;
    }
    thenRelease([&] { actAnswered(record, result, context, resourceDir); });
}

// Stops at the first layer that fails. A null record is reported without a prompt; a library code
// other than "0" gets a tip and an error report; an empty ret ends after the success report, as
// there is no purchase outcome to act on.
void TransactionResults::payAnswered(const host::ResponseModelPtr& record, const host::Text& result,
    tk::Context* context, const host::Text& resourceDir) {
    host::Host& host = ctx_->host();
    host::ReportUtil& report = host.reportUtil();
    if (!record) {
        report.sdkReport("NetWorkBroadcastReceiver::FAIL GPM_PROP_PAY,err:mod == null", RC::INTERFACE_LOG, RC::FAIL);
        return;
    }
    const host::ResponseModel& r = *record;
    if (!host::isText(r.iTvrLibRet, "0")) {
        tips(context, host::isText(r.iTvrLibRet, "-9982") ? "当前活动参与人数过多，请稍后再试" : "请求失败，请稍后再试");
        report.errorReport("NetWorkBroadcastReceiver::FAIL GPM_PROP_PAY, iTvrLibMsg:" + t(r.iTvrLibMsg), r.iTvrLibRet);
        return;
    }
    report.sdkReport("NetWorkBroadcastReceiver::SUCCESS GPM_PROP_PAY, iTvrLibMsg:" + t(r.iTvrLibMsg),
        RC::INTERFACE_LOG, RC::SUCCESS);
    if (host::isEmpty(r.ret)) return;

    // The empty case has returned above, so ret can be dereferenced here and in the branches
    // below.
    if (*r.ret == "0") {
        // The payment step runs only when the answer carries parameters for it; the activity list
        // is asked for either way.
        if (!host::isEmpty(r.urlParams)) host.tivoranPay().korvaPay(record, context);
        host.dataAllRequest().getActListFromNetwork();
        // The reward screen and the count belong to the store's purchases; a lucky bag paid for
        // with money answers here too and must not open the store's screen or count it up.
        const std::string& origin = ctx_->transactions().ATTEND_ACT_TYPE;
        if (origin == "1" || origin == "4") {
            // The store's update cannot keep the report and the button's release from following.
            const ProtectedCall stored =
                protectedCall([&] { ctx_->screens().bankCard->OnBuySuccessCallBack(context, resourceDir); });
            if (!stored.ok) ctx_->log().plLogError("OnBuySuccessCallBack failed: " + stored.error);
        }
        report.sdkReport("NetWorkBroadcastReceiver::SUCCESS gpm prop pay:" + t(result), RC::INTERFACE_LOG, RC::SUCCESS);
        return;
    }
    // The type is tested along with the code because setUpCreditLow picks its text by
    // ATTEND_ACT_TYPE, and "1" is the diamond text. For "-7213" with another type, err_msg is
    // shown, or msg when that is empty.
    if (*r.ret == "-7213" && ctx_->transactions().ATTEND_ACT_TYPE == "1") {
        creditLowPrompt(context, resourceDir);
    } else if (!host::isEmpty(r.err_msg)) {
        tips(context, r.err_msg);
    } else if (!host::isEmpty(r.msg)) {
        tips(context, r.msg);
    }
    report.errorReport("NetWorkBroadcastReceiver::FAIL gpm prop pay:" + t(result), RC::ERR_DATA_GPM_PAY);
}

void TransactionResults::actAnswered(const host::ResponseModelPtr& record, const host::Text& result,
    tk::Context* context, const host::Text& resourceDir) {
    host::Host& host = ctx_->host();
    host::ReportUtil& report = host.reportUtil();
    // A copy, where payAnswered holds a reference: the later branches keep to the type read here
    // even if a call on the way changes the shared one.
    const std::string origin = ctx_->transactions().ATTEND_ACT_TYPE;
    const bool claim = origin == "5";
    if (!record) {
        report.sdkReport("NetWorkBroadcastReceiver::Attend act fail -mod == null", RC::INTERFACE_LOG, RC::FAIL);
        answer(claim, context, resourceDir, M1, "操作失败");
        return;
    }
    const host::ResponseModel& r = *record;
    if (!host::isText(r.iTvrLibRet, "0")) {
        report.errorReport("NetWorkBroadcastReceiver::Attend act fail -iTvrLibMsg: " + t(r.iTvrLibMsg) +
                               ",iTvrLibRet=" + t(r.iTvrLibRet),
            r.iTvrLibRet);
        if (host::isText(r.iTvrLibRet, "-9982")) answer(claim, context, resourceDir, M2, M2);
        else answer(claim, context, resourceDir, M1, "请求失败，请稍后再试");
        return;
    }
    report.writeUserLog("NetWorkBroadcastReceiver::Attend act success -iTvrLibMsg:" + t(r.iTvrLibMsg),
        host::ReportUtil::TYPE_STRING);
    if (host::isEmpty(r.ret)) return;

    const std::string failed = "NetWorkBroadcastReceiver::ATTEND_ACT FAIL " + t(result);
    if (*r.ret == "0") {
        if (host::isEmpty(r.flowRet_iRet)) return;
        // Success takes three zeros: ret, flowRet_iRet and modRet_iRet. With "0", "0" and a mod
        // code of "1", a modRet_sMsg is shown to claims and others alike; with a flow code of "1",
        // a claim gets M1 where others get flowRet_sMsg.
        if (*r.flowRet_iRet == "0") {
            if (host::isText(r.modRet_iRet, "0")) {
                if (claim) {
                    bankCardToast(context, resourceDir, "奖励已经发放到邮箱！<br/>网络异常可能导致延迟，请耐心等待");
                    host.dataAllRequest().getActListFromNetwork();
                } else if (origin == "-1") {
                    report.sdkReport("NetWorkBroadcastReceiver::ATTEND_ACT SUCCESS " + t(result), RC::INTERFACE_LOG,
                        RC::SUCCESS);
                    // A dialog that cannot be made must not keep the fresh data from being asked for.
                    const ProtectedCall gifts =
                        protectedCall([&] { showGifts_(context, resourceDir, r.get_goods, r.exchange_goods); });
                    if (!gifts.ok) ctx_->log().plLogError("setAndshowGiftDetialDialog failed: " + gifts.error);
                    host.dataAllRequest().getActListFromNetwork();
                }
                return;
            }
            if (!host::isEmpty(r.modRet_sMsg)) answer(claim, context, resourceDir, r.modRet_sMsg, r.modRet_sMsg);
            else answer(claim, context, resourceDir, M1, "操作失败");
            report.sdkReport(failed, RC::INTERFACE_LOG, RC::FAIL);
            return;
        }
        report.sdkReport(failed, RC::INTERFACE_LOG, RC::FAIL);
        if (!host::isEmpty(r.flowRet_sMsg)) answer(claim, context, resourceDir, M1, r.flowRet_sMsg);
        return;
    }
    // The counterpart of the test in payAnswered, for type "4", which has its own text in
    // setUpCreditLow.
    if (*r.ret == "-7213" && origin == "4") {
        creditLowPrompt(context, resourceDir);
    } else if (!host::isEmpty(r.err_msg)) {
        report.writeUserLog("NetWorkBroadcastReceiver:Attend act fail-" + t(result), host::ReportUtil::TYPE_STRING);
        answer(claim, context, resourceDir, M1, r.err_msg);
    } else if (!host::isEmpty(r.flowRet_sMsg)) {
        answer(claim, context, resourceDir, M1, r.flowRet_sMsg);
    }
}

// The set-up is handed over for showTipDialog to run, since setting up a dialog whose views are
// not built throws. A failure comes back in the result and is logged, so the caller still gets to
// its remaining steps.
void TransactionResults::creditLowPrompt(tk::Context* context, const host::Text& resourceDir) {
    TipDialogRoutes& tip = *ctx_->screens().tipDialog;
    const ProtectedCall shown = tip.showTipDialog(
        context, resourceDir, [&] { tip.setBankCardCommonData(CommDialogTypeModel::CreditLow, nullptr); });
    if (!shown.ok) ctx_->log().consoleLine("vopelTipDialog show if failde，failed message is " + shown.error);
}

// The steps depend on each other: the context is checked before it is dereferenced for the toast,
// the view is built before its text is set, and the showing comes last, once view, duration and
// place are settled.
void TransactionResults::bankCardToast(tk::Context* context, const host::Text& resourceDir,
    const host::Text& message) {
    if (!context) {
        ctx_->log().consoleLine("open commToast failed ，failed msg is：there is no context for the toast");
        return;
    }
    StoreToastRoutes& storeToast = *ctx_->screens().storeToast;
    auto toast = std::make_shared<tk::Toast>(*context);
    tk::ViewPtr view;
    const ProtectedCall built = protectedCall([&] {
        view = storeToast.bankCardToastCommInitUI(context, resourceDir);
        // Puts a null view on the same path as an exception: either is logged and ends the call
        // before a toast is shown.
        if (!view) throw std::runtime_error("the toast view was not built");
    });
    if (!built.ok) {
        ctx_->log().consoleLine("open commToast failed ，failed msg is：" + built.error);
        return;
    }
    storeToast.setBankCardToastComm(message);
    toast->setView(view);
    toast->setDuration(TOAST_DURATION);
    const Scaling& s = ctx_->scaling();
    const double screenHeight = s.screenHeight();
    auto m = [&s](double v) { return s.marginLeftTen(v); };
    // The x offset is taken from the screen's height, as the store's toast has always been placed.
    const double x = screenHeight / 2 - m(TOAST_X_PANEL_HALF) + m(TOAST_X_REWARDS) - m(TOAST_X_WIDTH);
    // The halved term is the space above a panel centred below the back bar. If marginLeftTen gave
    // its argument back unchanged, a screen height of 1000 and a bar of 100 would make 100 + (1000
    // - 100 - 515) / 2 + 100 + 46 + 12 - 71 = 379.5.
    const double y = m(HOME_BACK_HEIGHT) + (screenHeight - m(HOME_BACK_HEIGHT) - m(TOAST_Y_PANEL)) / 2 +
                     m(HOME_BACK_HEIGHT) + m(TOAST_Y_TITLE) + m(TOAST_Y_GAP) - m(TOAST_Y_HEIGHT);
    toast->setGravity(tk::Gravity::TOP, static_cast<float>(x), static_cast<float>(y));
    storeToast.showStoreToast(toast);
}

}  // namespace opsui
