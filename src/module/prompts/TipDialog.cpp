/*
 * Builds one dialog and refits it for each kind of prompt. showTipDialog makes the views and the
 * dialog if they are not there yet, runs the caller's setUp, and shows the dialog only when both
 * went through. The two data methods fill the views through the binder and record the kind in
 * kind_; a later tap on confirm acts by that record and by confirmAction_. Closing and releasing
 * clear both, so that a prompt leaves nothing behind for the next tap.
 */
#include "module/prompts/TipDialog.h"


#include "module/ScreenContext.h"
#include "module/base/HostMade.h"
#include "module/base/ModuleError.h"
#include "module/ids/ViewIds.h"
#include "module/logging/Log.h"
#include "module/prompts/TipDialogTable.h"
#include "module/prompts/CommDialogTypeModel.h"
#include "module/scaling/DesignSizes.h"
#include "module/scaling/Scaling.h"
#include "module/views/ImageBinder.h"
#include "toolkit/Color.h"
#include "toolkit/Dialog.h"

namespace opsui {

namespace {

using tk::RelativeRule::BELOW, tk::RelativeRule::CENTER_HORIZONTAL;

// Handed to the confirm action as its argument.
const char* const BUTTON_TEXT = "购买";

}  // namespace

TipDialog::TipDialog(ScreenContext& ctx) : ctx_(&ctx), builder_(ctx, dir_), binder_(ctx, views_) {}

TipDialog::~TipDialog() = default;

tk::ViewPtr TipDialog::VoPelTipDialogInitLayout(tk::Context* context, const host::Text& resourceDir) {
    const Log& log = ctx_->log();
    // Views already built are returned before the arguments are looked at, so a repeated call may
    // pass null.
    if (views_.root) return views_.root;
    if (!context || !resourceDir) {
        log.plLogDebug("VoPelTipDialogInitLayout context or dir is nil, nothing is built");
        return nullptr;
    }
    dir_ = resourceDir;
    buildViews(*context);
    return views_.root;
}

void TipDialog::buildViews(tk::Context& context) {
    const Scaling& s = ctx_->scaling();
    const float messageSize = static_cast<float>(s.getTextSize(TIP_MESSAGE_TEXT_SIZE));
    // The build comes first, because the panel, the rules content and the buttons used below are
    // handles it fills in.
    builder_.build(tipDialogTable(), context, views_);

    views_.message = hostMade(ctx_->host().views().makeHtmlTextView(context), "HtmlTextView");
    views_.message->setTextColor(tk::Color::parseColor(TIP_MESSAGE_COLOR));
    views_.message->setBold(true);
    views_.message->setTextSize(messageSize);
    views_.message->setGravity(tk::Gravity::CENTER);
    // The picture is bound at the same size the message is laid out with below; the two must
    // change together.
    builder_.pictures().bind(views_.message, pictures::tivoran_tips_insidebg, TIPS_INSIDE_CONTENT_WIDTH,
        TIPS_INSIDE_CONTENT_HEIGHT);
    tk::LayoutParams messageParams = s.getRelaLayoutParams(TIPS_INSIDE_CONTENT_WIDTH, TIPS_INSIDE_CONTENT_HEIGHT);
    messageParams.addRule(BELOW, VoPelTipDialogLayoutTitleId);
    messageParams.addRule(CENTER_HORIZONTAL);
    messageParams.margins.top = static_cast<float>(s.marginLeftTen(TIP_TEXT_AREA_TOP));
    // Put in at a fixed place among the panel's children instead of at the end, so the order of
    // the panel's views in the table matters here.
    views_.panel->addView(views_.message, TIP_MESSAGE_INDEX, messageParams);

    views_.rulesBody = hostMade(ctx_->host().views().makeHtmlTextView(context), "HtmlTextView");
    views_.rulesBody->setTextColor(tk::Color::parseColor(TIP_MESSAGE_COLOR));
    views_.rulesBody->setBold(true);
    views_.rulesBody->setTextSize(messageSize);
    // Unlike the message with its fixed size, the rules grow in height with their text.
    tk::LayoutParams bodyParams = s.getRelaLayoutParams(MATCH_PARENT, WRAP_CONTENT);
    bodyParams.addRule(BELOW, VoPelTipDialogTimeId);
    bodyParams.margins.top = static_cast<float>(s.marginLeftTen(TIP_RULES_TOP));
    views_.rulesContent->addView(views_.rulesBody, bodyParams);
    binder_.showButtons(true, false);

    // One listener for both buttons, told apart by id.
    auto clicked = [this](tk::View& view) {
        if (view.id() == VoPelTipDialogLayoutConfirmId) onConfirmClick();
        else if (view.id() == VoPelTipDialogLayoutCancelId) onCancelClick();
    };
    views_.cancel->setOnClickListener(clicked);
    views_.confirmButton->setOnClickListener(clicked);
}

// Any other kind is recorded but changes no view. The confirm action is left as it was, which does
// no harm to these two kinds: confirm calls it only for the purchase kinds.
void TipDialog::setBankCardCommonData(const std::string& kind, const host::ResponseActInfoModelPtr& card) {
    kind_ = kind;
    if (kind == CommDialogTypeModel::NoviceRule) {
        binder_.setUpRules(card);
    } else if (kind == CommDialogTypeModel::CreditLow) {
        binder_.setUpCreditLow();
    }
}

// Without a built layout nothing is recorded either, so the earlier kind and action stay. The
// goods value is read according to the kind: as a goods record for BuyPromit, as plain text for
// OtherBefore.
void TipDialog::VoPelTipDialogSetData(const std::string& kind, const host::Value& goods, const host::Text& priceText,
    const host::Text& payType, TipConfirmAction confirm) {
    if (!views_.root) return;
    const Log& log = ctx_->log();
    kind_ = kind;
    confirmAction_ = std::move(confirm);
    if (kind == CommDialogTypeModel::BuyPromit) {
        log.plLogDebug("VoPelTipDialogLayout view is buy is begin");
        binder_.showMessage("提示", binder_.buyPromitText(goods.asRecordOrNull<host::GoodsModel>()));
        binder_.showButtons(true, false);
        log.plLogDebug("VoPelTipDialogLayout view is buy is success");
    } else if (kind == CommDialogTypeModel::OtherBefore) {
        binder_.showMessage("提示", TipDialogBinder::otherBeforeText(goods.asOptionalText(), priceText, payType));
        binder_.showButtons(true, false);
    } else if (kind == CommDialogTypeModel::IllegalTypePurchase) {
        binder_.showMessage("提示", "暂不支持的支付类型");
    }
}

void TipDialog::onConfirmClick() {
    const std::string& origin = ctx_->transactions().ATTEND_ACT_TYPE;
    // Only these two kinds may run the confirm action. An empty kind_, as closing leaves it,
    // matches neither, so a late tap buys nothing.
    const bool purchase = kind_ == CommDialogTypeModel::OtherBefore || kind_ == CommDialogTypeModel::BuyPromit;
    // The dialog goes in every case, also when the purchase could not be asked for.
    struct DismissAfter {
        ScreenContext* ctx;
        // Runs on each way out of the method, also when the action throws. The slot is read only
        // at this point, so a dialog the action has already dropped or dismissed is left alone.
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
    // A second cancel tap finds the dialog gone and ends here, so the host is told once per
    // showing.
    if (!dialog || !dialog->isShowing()) return;
    ctx_->host().activeDataController().setButtonClickable();
    dialog->dismiss();
}

void TipDialog::closeTipDialog() {
    const std::shared_ptr<tk::Dialog>& dialog = ctx_->dialogs().VoPelTipDialog;
    // Worked out before kind_ is cleared below; afterwards it would be false in every case and the
    // host's button would not be released.
    const bool purchase = kind_ == CommDialogTypeModel::OtherBefore || kind_ == CommDialogTypeModel::BuyPromit;
    // A late confirm, from a tap already queued, must not buy what the player never saw again.
    kind_.clear();
    confirmAction_ = TipConfirmAction();
    // The kind and the action are cleared by now even if the dialog is not on screen; the host is
    // told only when a purchase prompt was really taken down.
    if (!dialog || !dialog->isShowing()) return;
    dialog->dismiss();
    if (purchase) ctx_->host().activeDataController().setButtonClickable();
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
            // Without the translucent style among the resource ids, 0 is passed as the theme.
            auto made = std::make_shared<tk::Dialog>(*context, ctx_->resourceIds().tamvu_translucent.value_or(0));
            made->setContentView(content,
                tk::LayoutParams(static_cast<float>(s.screenWidth()), static_cast<float>(s.screenHeight())));
            // Stored only once its content is set, so a throw before this leaves the slot empty
            // and the next call tries again.
            dialog = std::move(made);
        }
        // Runs at each showing, after the views exist: VoPelTipDialogSetData would do nothing
        // before that. An empty function throws std::bad_function_call here.
        setUp();
    });
    // A failed setUp keeps the dialog in its slot but does not show it, so half-filled content is
    // not put on screen.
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

    // The message was made outside the table, so its picture is cleared through this callback,
    // while its handle still exists.
    builder_.release(tipDialogTable(), views_, [&] { images.clearBitmap(views_.message, noChild); });
    // The two host-made views are dropped by hand after the release, for which the message was
    // still needed.
    views_.rulesBody.reset();
    views_.message.reset();
    kind_.clear();
    confirmAction_ = TipConfirmAction();
    binder_.forgetLayout();
}

}  // namespace opsui
