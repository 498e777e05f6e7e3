#include "module/prompts/TipDialog.h"

#include <cmath>
#include <cstdio>

#include "module/ScreenContext.h"
#include "module/base/BankingCardTypeModel.h"
#include "module/base/HostMade.h"
#include "module/base/ModuleError.h"
#include "module/base/Price.h"
#include "module/ids/ResourceIds.h"
#include "module/ids/ViewIds.h"
#include "module/logging/Log.h"
#include "module/routes/CommDialogTypeModel.h"
#include "module/scaling/DesignSizes.h"
#include "module/scaling/Scaling.h"
#include "module/views/ImageBinder.h"
#include "module/views/ViewFactory.h"
#include "toolkit/Color.h"
#include "toolkit/Dialog.h"

namespace opsui {

namespace {

using namespace tk::RelativeRule;

constexpr int BUTTON_GAP = 5;
constexpr int FRAME_HEIGHT = TIPS_CONTENT_LAYOUT_HEIGHT + BUTTON_GAP + TIPS_CONFIRM_HEIGHT;
constexpr int TITLE_LEFT = -3;
constexpr double TITLE_TEXT_SIZE = 15;
constexpr int TITLE_PADDING_LEFT = 3;
constexpr int TITLE_PADDING_TOP = 2;
constexpr int TITLE_PADDING_RIGHT = 3;
constexpr int TITLE_PADDING_BOTTOM = 10;
constexpr int MESSAGE_TOP = 10;
constexpr double MESSAGE_TEXT_SIZE = 13;
constexpr int SCROLLER_PADDING_SIDE = 10;
constexpr int SCROLLER_PADDING_TOP = 6;
constexpr int PERIOD_WIDTH = 405;
constexpr int PERIOD_HEIGHT = 37;
constexpr int PERIOD_DECODE_WIDTH = 300;
constexpr int PERIOD_DECODE_HEIGHT = 75;
constexpr double PERIOD_TEXT_SIZE = 11;
constexpr int RULES_TOP = 20;
constexpr int BUTTON_SIDE = 30;
constexpr double DIAMOND_TENTHS = 10;
const char* const MESSAGE_COLOR = "#1a85c5";
const char* const PERIOD_COLOR = "#b74901";
const char* const BUTTON_TEXT = "购买";

void show(const tk::ViewPtr& view, bool shown) {
    if (view) view->setVisibility(shown ? tk::Visibility::Visible : tk::Visibility::Gone);
}

// The shortest decimal form with at most 14 significant digits, whole values without a point.
std::string number14(double value) { return Price::write(value); }

double priceNumber(const std::string& price) {
    const std::optional<double> number = Price::read(price);
    if (!number) throw ModuleError("VoPelTipDialogSetData: the price \"" + price + "\" is not a price");
    return *number;
}

}  // namespace

TipDialog::~TipDialog() = default;

void TipDialog::background(const tk::ViewPtr& view, const char* name, std::optional<int> drawableId, int width,
    int height) const {
    ctx_->images().setBackgroundResource(view, ImageBinder::imageFile(dir_.value_or(""), name), drawableId, width,
        height);
}

tk::ViewPtr TipDialog::VoPelTipDialogInitLayout(tk::Context* context, const host::Text& resourceDir) {
    const Log& log = ctx_->log();
    if (root_) return root_;
    if (!context || !resourceDir) {
        log.plLogDebug("VoPelTipDialogInitLayout context or dir is nil, nothing is built");
        return nullptr;
    }
    dir_ = resourceDir;
    buildViews(*context);
    return root_;
}

void TipDialog::buildViews(tk::Context& context) {
    const ViewFactory& views = ctx_->views();
    const Scaling& s = ctx_->scaling();
    const ResourceIds& ids = ctx_->resourceIds();
    auto m = [&s](double n) { return static_cast<float>(s.marginLeftTen(n)); };
    auto textSize = [&s](double size) { return static_cast<float>(s.getTextSize(size)); };

    root_ = views.RelativeLayout(context);
    root_->setLayoutParams(s.getRelaLayoutMatchParentParams());

    frame_ = views.RelativeLayout(context);
    tk::LayoutParams frameParams = s.getRelaLayoutParams(CONTENT_LAYOUT_WIDTH, FRAME_HEIGHT);
    frameParams.addRule(CENTER_IN_PARENT);
    root_->addView(frame_, frameParams);

    panel_ = views.RelativeLayout(context);
    panel_->setId(VoPelTipDialogLayoutFirstId);
    background(panel_, "tivoran_bg", ids.tivoran_bg, CONTENT_LAYOUT_WIDTH, TIPS_CONTENT_LAYOUT_HEIGHT);
    tk::LayoutParams panelParams = s.getRelaLayoutParams(CONTENT_LAYOUT_WIDTH, TIPS_CONTENT_LAYOUT_HEIGHT);
    panelParams.addRule(ALIGN_PARENT_TOP);
    frame_->addView(panel_, panelParams);

    title_ = views.TextView(context);
    title_->setId(VoPelTipDialogLayoutTitleId);
    title_->setText("提示");
    title_->setTextColor(tk::Color::WHITE);
    title_->setBold(true);
    title_->setGravity(tk::Gravity::CENTER);
    title_->setTextSize(textSize(TITLE_TEXT_SIZE));
    title_->setPadding(m(TITLE_PADDING_LEFT), m(TITLE_PADDING_TOP), m(TITLE_PADDING_RIGHT), m(TITLE_PADDING_BOTTOM));
    background(title_, "tivoran_show_dialog_up_title", ids.tivoran_show_dialog_up_title, CONTENT_LAYOUT_WIDTH,
        HOME_TITLE_UP_HEIGHT);
    tk::LayoutParams titleParams = s.getRelaLayoutParams(CONTENT_LAYOUT_WIDTH, HOME_TITLE_UP_HEIGHT);
    titleParams.addRule(ALIGN_PARENT_TOP);
    titleParams.addRule(ALIGN_PARENT_LEFT);
    titleParams.margins.left = m(TITLE_LEFT);
    panel_->addView(title_, titleParams);

    // The message and the rules scroller take the same place; one of them shows at a time.
    auto textAreaParams = [&] {
        tk::LayoutParams p = s.getRelaLayoutParams(TIPS_INSIDE_CONTENT_WIDTH, TIPS_INSIDE_CONTENT_HEIGHT);
        p.addRule(BELOW, VoPelTipDialogLayoutTitleId);
        p.addRule(CENTER_HORIZONTAL);
        p.margins.top = m(MESSAGE_TOP);
        return p;
    };
    message_ = hostMade(ctx_->host().views().makeHtmlTextView(context), "HtmlTextView");
    message_->setTextColor(tk::Color::parseColor(MESSAGE_COLOR));
    message_->setBold(true);
    message_->setTextSize(textSize(MESSAGE_TEXT_SIZE));
    message_->setGravity(tk::Gravity::CENTER);
    background(message_, "tivoran_tips_insidebg", ids.tivoran_tips_insidebg, TIPS_INSIDE_CONTENT_WIDTH,
        TIPS_INSIDE_CONTENT_HEIGHT);
    panel_->addView(message_, textAreaParams());

    scroller_ = views.ScrollView(context);
    scroller_->setPadding(m(SCROLLER_PADDING_SIDE), m(SCROLLER_PADDING_TOP), m(SCROLLER_PADDING_SIDE), 0);
    background(scroller_, "tivoran_tips_insidebg", ids.tivoran_tips_insidebg, TIPS_INSIDE_CONTENT_WIDTH,
        TIPS_INSIDE_CONTENT_HEIGHT);
    scroller_->setVisibility(tk::Visibility::Gone);
    panel_->addView(scroller_, textAreaParams());

    rulesContent_ = views.RelativeLayout(context);
    scroller_->addView(rulesContent_, tk::LayoutParams(tk::MATCH_PARENT, tk::WRAP_CONTENT, tk::LayoutParams::Kind::Frame));

    periodLine_ = views.TextView(context);
    periodLine_->setId(VoPelTipDialogTimeId);
    periodLine_->setTextColor(tk::Color::parseColor(PERIOD_COLOR));
    periodLine_->setBold(true);
    periodLine_->setTextSize(textSize(PERIOD_TEXT_SIZE));
    periodLine_->setSingleLine(true);
    periodLine_->setEllipsize(tk::TruncateAt::End);
    periodLine_->setGravity(tk::Gravity::CENTER);
    background(periodLine_, "tivoran_bankcard_tipstime", ids.tivoran_bankcard_tipstime, PERIOD_DECODE_WIDTH,
        PERIOD_DECODE_HEIGHT);
    tk::LayoutParams periodParams = s.getRelaLayoutParams(PERIOD_WIDTH, PERIOD_HEIGHT);
    periodParams.addRule(CENTER_HORIZONTAL);
    rulesContent_->addView(periodLine_, periodParams);

    rulesBody_ = hostMade(ctx_->host().views().makeHtmlTextView(context), "HtmlTextView");
    rulesBody_->setTextColor(tk::Color::parseColor(MESSAGE_COLOR));
    rulesBody_->setBold(true);
    rulesBody_->setTextSize(textSize(MESSAGE_TEXT_SIZE));
    tk::LayoutParams bodyParams = s.getRelaLayoutParams(MATCH_PARENT, WRAP_CONTENT);
    bodyParams.addRule(BELOW, VoPelTipDialogTimeId);
    bodyParams.margins.top = m(RULES_TOP);
    rulesContent_->addView(rulesBody_, bodyParams);

    cancel_ = views.Button(context);
    cancel_->setId(VoPelTipDialogLayoutCancelId);
    background(cancel_, "tivoran_cancel_btn", ids.tivoran_cancel_btn, TIPS_CONFIRM_WIDTH, TIPS_CONFIRM_HEIGHT);
    tk::LayoutParams cancelParams = s.getRelaLayoutParams(TIPS_CONFIRM_WIDTH, TIPS_CONFIRM_HEIGHT);
    cancelParams.addRule(BELOW, VoPelTipDialogLayoutFirstId);
    cancelParams.addRule(ALIGN_PARENT_LEFT);
    cancelParams.margins.top = m(BUTTON_GAP);
    cancelParams.margins.left = m(BUTTON_SIDE);
    frame_->addView(cancel_, cancelParams);

    confirmButton_ = views.Button(context);
    confirmButton_->setId(VoPelTipDialogLayoutConfirmId);
    background(confirmButton_, "tivoran_confirm_btn", ids.tivoran_confirm_btn, TIPS_CONFIRM_WIDTH, TIPS_CONFIRM_HEIGHT);
    frame_->addView(confirmButton_);
    showButtons(true, false);

    // One listener for both buttons, told apart by id.
    auto clicked = [this](tk::View& view) {
        if (view.id() == VoPelTipDialogLayoutConfirmId) onConfirmClick();
        else if (view.id() == VoPelTipDialogLayoutCancelId) onCancelClick();
    };
    cancel_->setOnClickListener(clicked);
    confirmButton_->setOnClickListener(clicked);
}

void TipDialog::showButtons(bool cancelShown, bool confirmCentred) {
    const Scaling& s = ctx_->scaling();
    show(cancel_, cancelShown);
    tk::LayoutParams params = s.getRelaLayoutParams(TIPS_CONFIRM_WIDTH, TIPS_CONFIRM_HEIGHT);
    params.addRule(BELOW, VoPelTipDialogLayoutFirstId);
    params.margins.top = static_cast<float>(s.marginLeftTen(BUTTON_GAP));
    if (confirmCentred) {
        params.addRule(CENTER_HORIZONTAL);
    } else {
        params.addRule(ALIGN_PARENT_RIGHT);
        params.margins.right = static_cast<float>(s.marginLeftTen(BUTTON_SIDE));
    }
    confirmButton_->setLayoutParams(params);
    confirmCentred_ = confirmCentred;
}

void TipDialog::requireViews(const char* operation) const {
    if (!root_) throw ModuleError(std::string(operation) + ": the tip dialog is not built");
}

void TipDialog::showMessage(const std::string& title, const std::string& text) {
    title_->setText(title);
    show(message_, true);
    show(scroller_, false);
    message_->setText(text);
}

void TipDialog::setBankCardCommonData(const std::string& kind, const host::ResponseActInfoModelPtr& card) {
    kind_ = kind;
    if (kind == CommDialogTypeModel::NoviceRule) {
        setUpRules(card);
    } else if (kind == CommDialogTypeModel::CreditLow) {
        setUpCreditLow();
    }
}

void TipDialog::setUpRules(const host::ResponseActInfoModelPtr& card) {
    const Log& log = ctx_->log();
    log.plLogDebug("进入了新手规则部分");
    requireViews("setBankCardCommonData");
    title_->setText("活动规则");
    show(message_, false);
    show(scroller_, true);
    scroller_->scrollTo(0, 0);
    showButtons(false, true);
    std::string period;
    std::string rules;
    if (card) {
        if (!card->getAct_beg_time().isAbsent() && !card->getAct_end_time().isAbsent() && card->getActTime()) {
            period = "活动时间：" + *card->getActTime();
        }
        if (!host::isEmpty(card->getAct_content())) rules = *card->getAct_content();
    }
    periodLine_->setText(period);
    if (rules.empty()) rulesBody_->setText(std::string());
    else rulesBody_->setContent(rules);
    log.plLogDebug("新手规则设置成功");
}

void TipDialog::setUpCreditLow() {
    requireViews("setBankCardCommonData");
    const std::string& origin = ctx_->transactions().ATTEND_ACT_TYPE;
    title_->setText("余额不足");
    show(message_, true);
    show(scroller_, false);
    if (origin == "1") {
        message_->setText("钻石不足，去商店逛逛吧！");
        showButtons(true, false);
    } else if (origin == "4") {
        message_->setText("您的七彩石数量不足，无法购买哦！");
        showButtons(false, true);
    }
}

std::string TipDialog::buyPromitText(const host::GoodsModelPtr& goods) const {
    const std::string cardName = BankingCardTypeModel::byNumberOf(ctx_->store().BankCardTypeModel_Type).name();
    if (!goods || host::isEmpty(goods->currency_type) || host::isEmpty(goods->sRealPrice)) return {};
    const std::string& currency = *goods->currency_type;
    if (currency == "1") {
        return "花费" + number14(priceNumber(*goods->sRealPrice) / DIAMOND_TENTHS) + "钻石购买" + cardName + "，确定吗？";
    }
    if (currency == "4") {
        return "花费" + number14(priceNumber(*goods->sRealPrice)) + "彩钻购买" + cardName + "，确定吗？";
    }
    return {};
}

std::string TipDialog::otherBeforeText(const host::Text& goodsName, const host::Text& priceText,
    const host::Text& payType) {
    std::string currency;
    if (host::isText(payType, "2")) currency = "人民币";
    else if (host::isText(payType, "1")) currency = "钻石";
    return "花费" + priceText.value_or("") + currency + "购买" + goodsName.value_or("") + ",确定吗?";
}

void TipDialog::VoPelTipDialogSetData(const std::string& kind, const host::Value& goods, const host::Text& priceText,
    const host::Text& payType, TipConfirmAction confirm) {
    if (!root_) return;
    const Log& log = ctx_->log();
    kind_ = kind;
    confirmAction_ = std::move(confirm);
    if (kind == CommDialogTypeModel::BuyPromit) {
        log.plLogDebug("VoPelTipDialogLayout view is buy is begin");
        showMessage("提示", buyPromitText(goods.asRecordOrNull<host::GoodsModel>()));
        showButtons(true, false);
        log.plLogDebug("VoPelTipDialogLayout view is buy is success");
    } else if (kind == CommDialogTypeModel::OtherBefore) {
        showMessage("提示", otherBeforeText(goods.asOptionalText(), priceText, payType));
        showButtons(true, false);
    } else if (kind == CommDialogTypeModel::IllegalTypePurchase) {
        showMessage("提示", "暂不支持的支付类型");
    }
}

void TipDialog::onConfirmClick() {
    const std::string& origin = ctx_->transactions().ATTEND_ACT_TYPE;
    const bool purchase = kind_ == CommDialogTypeModel::OtherBefore || kind_ == CommDialogTypeModel::BuyPromit;
    // The dialog goes in every case, also when the purchase could not be asked for.
    struct DismissAfter {
        ScreenContext* ctx;
        ~DismissAfter() {
            const std::shared_ptr<tk::Dialog>& dialog = ctx->dialogs().VoPelTipDialog;
            if (dialog && dialog->isShowing()) dialog->dismiss();
        }
    } dismissAfter{ctx_};
    if (purchase && confirmAction_) {
        // A copy: the action may set the dialog up again, replacing the one held.
        const TipConfirmAction action = confirmAction_;
        action(std::string(BUTTON_TEXT));
    } else if (kind_ == CommDialogTypeModel::CreditLow && origin == "1") {
        ctx_->host().tivoranCallBack().gotoDiamondDic();
    }
}

void TipDialog::onCancelClick() {
    const std::shared_ptr<tk::Dialog>& dialog = ctx_->dialogs().VoPelTipDialog;
    if (!dialog || !dialog->isShowing()) return;
    ctx_->host().activeDataController().setButtonClickable();
    dialog->dismiss();
}

ProtectedCall TipDialog::showTipDialog(tk::Context* context, const host::Text& resourceDir,
    const std::function<void()>& setUp) {
    std::shared_ptr<tk::Dialog>& dialog = ctx_->dialogs().VoPelTipDialog;
    const ProtectedCall call = protectedCall([&] {
        if (!dialog) {
            if (!context) throw ModuleError("VoPelTipDialog: there is no context to make the dialog on");
            tk::ViewPtr content = VoPelTipDialogInitLayout(context, resourceDir);
            // A dialog without its views would be an empty window taking every touch; it is not made.
            if (!content) throw ModuleError("VoPelTipDialog: the dialog's views were not built");
            const Scaling& s = ctx_->scaling();
            auto made = std::make_shared<tk::Dialog>(*context, ctx_->resourceIds().tamvu_translucent.value_or(0));
            made->setContentView(content,
                tk::LayoutParams(static_cast<float>(s.screenWidth()), static_cast<float>(s.screenHeight())));
            dialog = std::move(made);
        }
        setUp();
    });
    if (call.ok && dialog) dialog->show();
    return call;
}

void TipDialog::destroyVoPelTipDialogInitLayout() {
    const ImageBinder& images = ctx_->images();
    // Dropped while showing, the dialog would stay on screen with nothing left to dismiss it,
    // taking every touch from the game: it is taken off first.
    std::shared_ptr<tk::Dialog>& dialog = ctx_->dialogs().VoPelTipDialog;
    if (dialog && dialog->isShowing()) dialog->dismiss();
    dialog.reset();

    images.clearBitmap(confirmButton_, noChild);
    images.clearBitmap(cancel_, noChild);
    images.clearBitmap(periodLine_, noChild);
    images.clearBitmap(title_, noChild);
    images.clearBitmap(message_, noChild);
    images.clearBitmap(scroller_, hasChild);
    images.clearLayoutNinePatch(panel_, hasChild);
    if (rulesContent_) rulesContent_->removeAllViews();
    if (frame_) frame_->removeAllViews();
    if (root_) root_->removeAllViews();

    confirmButton_.reset();
    cancel_.reset();
    rulesBody_.reset();
    periodLine_.reset();
    rulesContent_.reset();
    scroller_.reset();
    message_.reset();
    title_.reset();
    panel_.reset();
    frame_.reset();
    root_.reset();
    kind_.clear();
    confirmAction_ = TipConfirmAction();
    confirmCentred_ = false;
}

}  // namespace opsui
