/*
 * Fills the built tip dialog for one showing and words the purchase questions. The rules and
 * credit-low set-ups check that the views are built, set the title, show either the message or the
 * scroller, and place the buttons through showButtons. The purchase texts come back as strings and
 * touch no view, while showMessage puts a given title and text on show and leaves the buttons
 * alone. The same views serve one showing after another, so a set-up has to overwrite what the
 * last one left.
 */
#include "module/prompts/TipDialogBinder.h"

#include "module/ScreenContext.h"
#include "module/base/BankingCardTypeModel.h"
#include "module/base/ModuleError.h"
#include "module/base/Price.h"
#include "module/ids/ViewIds.h"
#include "module/logging/Log.h"
#include "module/prompts/TipDialogTable.h"
#include "module/scaling/DesignSizes.h"
#include "module/scaling/Scaling.h"
#include "module/views/ViewVisibility.h"

namespace opsui {

namespace {

using tk::RelativeRule::ALIGN_PARENT_RIGHT, tk::RelativeRule::BELOW, tk::RelativeRule::CENTER_HORIZONTAL;

constexpr double DIAMOND_TENTHS = 10;

// The shortest decimal form with at most 14 significant digits, whole values without a point.
std::string number14(double value) { return Price::write(value); }

// Throws on text that does not read as a price, so no question goes out with a made-up amount.
double priceNumber(const std::string& price) {
    const std::optional<double> number = Price::read(price);
    if (!number) throw ModuleError("VoPelTipDialogSetData: the price \"" + price + "\" is not a price");
    return *number;
}

}  // namespace

// Fresh parameters are made on each call, so a centring or right-hand rule from the last showing
// cannot linger beside the new one. The table gives the confirm button a size but no rules, so its
// place comes from here.
void TipDialogBinder::showButtons(bool cancelShown, bool confirmCentred) {
    const Scaling& s = ctx_->scaling();
    showView(views_.cancel, cancelShown);
    tk::LayoutParams params = s.getRelaLayoutParams(TIPS_CONFIRM_WIDTH, TIPS_CONFIRM_HEIGHT);
    params.addRule(BELOW, VoPelTipDialogLayoutFirstId);
    params.margins.top = static_cast<float>(s.marginLeftTen(TIP_BUTTON_GAP));
    if (confirmCentred) {
        params.addRule(CENTER_HORIZONTAL);
    } else {
        params.addRule(ALIGN_PARENT_RIGHT);
        params.margins.right = static_cast<float>(s.marginLeftTen(TIP_BUTTON_SIDE));
    }
    views_.confirmButton->setLayoutParams(params);
    confirmCentred_ = confirmCentred;
}

void TipDialogBinder::requireViews(const char* operation) const {
    if (!views_.root) throw ModuleError(std::string(operation) + ": the tip dialog is not built");
}

void TipDialogBinder::showMessage(const std::string& title, const std::string& text) const {
    views_.title->setText(title);
    showView(views_.message, true);
    showView(views_.scroller, false);
    views_.message->setText(text);
}

void TipDialogBinder::setUpRules(const host::ResponseActInfoModelPtr& card) {
    const Log& log = ctx_->log();
    log.plLogDebug("进入了新手规则部分");
    requireViews("setBankCardCommonData");
    views_.title->setText("活动规则");
    showView(views_.message, false);
    showView(views_.scroller, true);
    // The scroller is kept between showings; without this the rules could open where the last
    // reader stopped.
    views_.scroller->scrollTo(0, 0);
    showButtons(false, true);
    std::string period;
    std::string rules;
    if (card) {
        // Needs both ends of the period. Otherwise the line is set to empty text, which also
        // clears an earlier card's period.
        if (!card->getAct_beg_time().isAbsent() && !card->getAct_end_time().isAbsent() && card->getActTime()) {
            period = "活动时间：" + *card->getActTime();
        }
        if (!host::isEmpty(card->getAct_content())) rules = *card->getAct_content();
    }
    views_.periodLine->setText(period);
    if (rules.empty()) views_.rulesBody->setText(std::string());
    else views_.rulesBody->setContent(rules);
    log.plLogDebug("新手规则设置成功");
}

void TipDialogBinder::setUpCreditLow() {
    requireViews("setBankCardCommonData");
    const std::string& origin = ctx_->transactions().ATTEND_ACT_TYPE;
    views_.title->setText("余额不足");
    showView(views_.message, true);
    showView(views_.scroller, false);
    if (origin == "1") {
        views_.message->setText("钻石不足，去商店逛逛吧！");
        showButtons(true, false);
    } else if (origin == "4") {
        views_.message->setText("您的七彩石数量不足，无法购买哦！");
        showButtons(false, true);
    }
}

std::string TipDialogBinder::buyPromitText(const host::GoodsModelPtr& goods) const {
    const std::string cardName = BankingCardTypeModel::byNumberOf(ctx_->store().BankCardTypeModel_Type).name();
    if (!goods || host::isEmpty(goods->currency_type) || host::isEmpty(goods->sRealPrice)) return {};
    const std::string& currency = *goods->currency_type;
    if (currency == "1") {
        // A price of "25" in currency "1" is 25 / 10 = 2.5 and reads "花费2.5钻石购买"; currency "4"
        // takes the price undivided.
        return "花费" + number14(priceNumber(*goods->sRealPrice) / DIAMOND_TENTHS) + "钻石购买" + cardName + "，确定吗？";
    }
    if (currency == "4") {
        return "花费" + number14(priceNumber(*goods->sRealPrice)) + "彩钻购买" + cardName + "，确定吗？";
    }
    return {};
}

std::string TipDialogBinder::otherBeforeText(const host::Text& goodsName, const host::Text& priceText,
    const host::Text& payType) {
    // Stays empty for another pay type, so the question then gives the amount without a unit.
    std::string currency;
    if (host::isText(payType, "2")) currency = "人民币";
    else if (host::isText(payType, "1")) currency = "钻石";
    return "花费" + priceText.value_or("") + currency + "购买" + goodsName.value_or("") + ",确定吗?";
}

}  // namespace opsui
