/*
 * Shows the selected activity and decides what its go-to button opens. voPelNoticeInitUI must run
 * first: it builds the views and keeps the context that later dialogs are made with.
 * setNoticeShowData then stores the record, jump address and server time, chooses a layout and
 * fills the views; a tap reads that stored state back. Lucky-bag taps pass the switch, time window
 * and goods checks, which choose between a tip and one of two dialogs. Those dialogs are held by
 * the screen context, made on first need, and bound again and shown on later taps.
 */
#include "module/notice_page/NoticePage.h"

#include "module/notice_page/NoticePageTable.h"

#include "hostapi/HostViews.h"
#include "module/ScreenContext.h"
#include "module/events/StatisticsEvents.h"
#include "module/ids/ResourceIds.h"
#include "module/logging/Log.h"
#include "module/logging/ProtectedCall.h"
#include "module/scaling/Scaling.h"
#include "module/views/ViewFactory.h"
#include "module/base/ModuleError.h"
#include "module/base/HostMade.h"
#include "module/lucky_bag/LuckyBagDetailDialog.h"
#include "module/routes/ScreenRoutes.h"
#include "module/scaling/DesignSizes.h"
#include "module/ids/ViewIds.h"
#include "module/views/ViewVisibility.h"
#include "toolkit/Resources.h"
#include "toolkit/Color.h"
#include "toolkit/Dialog.h"

namespace opsui {

namespace {

constexpr double RICH_TEXT_SIZE = 13;
constexpr float RICH_TEXT_EXTRA_SPACING_PX = 2;
constexpr float RICH_TEXT_SPACING_MULTIPLIER = 1.3f;
const char* const NOTICE_LOG_TAG = "voPelNoticeInitUI";

std::string text(const host::Text& value) { return value.value_or(""); }

}  // namespace

NoticePage::NoticePage(ScreenContext& ctx, LuckyBagDetailDialog& detail)
    : ctx_(&ctx), detail_(&detail), builder_(ctx), binder_(ctx.scaling()) {}

NoticePage::~NoticePage() = default;

// A call on a built page returns the existing root and ignores its context, so dialogs keep using
// the first one until the page is built again.
tk::ViewPtr NoticePage::voPelNoticeInitUI(tk::Context* context, const host::Text& /*dir*/) {
    const Log& log = ctx_->log();
    log.plLogDebug("voPelNoticeInitUI start");
    if (views_.root) {
        log.plLogDebug("voPelNoticeInitUI not is null");
        log.plLogDebug("voPelNoticeInitUI end");
        return views_.root;
    }
    if (!context) throw ModuleError("voPelNoticeInitUI: argument 1 (context) is absent");
    context_ = context;
    const Scaling& s = ctx_->scaling();
    builder_.build(noticePageTable(), *context, views_);

    // The host makes this view, so it is no node of the table: it is added to the scroll area by
    // hand after the build, and destroyTivoranNotice has to drop it by hand.
    views_.richText = hostMade(ctx_->host().views().makeHtmlTextView(*context), "HtmlTextView");
    views_.richText->setId(noticeHtmlViewID);
    views_.richText->setTextSize(static_cast<float>(s.getTextSize(RICH_TEXT_SIZE)));
    views_.richText->setTextColor(tk::Color::parseColor("#F8F8F8"));
    views_.richText->setLineSpacing(RICH_TEXT_EXTRA_SPACING_PX, RICH_TEXT_SPACING_MULTIPLIER);
    views_.richText->setLogReport(true, "noticeLogPort");
    views_.textArea->addView(
        views_.richText, tk::LayoutParams(tk::MATCH_PARENT, tk::WRAP_CONTENT, tk::LayoutParams::Kind::Frame));

    // The listener holds a bare pointer to the page, so the page must outlive any tap on the
    // button.
    views_.goButton->setOnClickListener([this](tk::View&) { goToTapped(); });
    log.plLogDebug("voPelNoticeInitUI end");
    return views_.root;
}

void NoticePage::setNoticeShowData(const host::ResponseActInfoModelPtr& record,
    std::optional<std::int64_t> serverTime) {
    const Log& log = ctx_->log();
    // Stored before the check for a built page, so the new time is kept even when that check
    // throws.
    if (serverTime) serverTime_ = serverTime;
    log.plLogDebug("setNoticeShowData start");
    if (!views_.root) throw ModuleError("setNoticeShowData: the notice page is not built");

    // An earlier absent record may have hidden these views, so they are shown again first. The
    // button is left out because its visibility depends on the jump address.
    showView(views_.title, true);
    showView(views_.richText, true);
    showView(views_.picture, true);
    showView(views_.textArea, true);
    views_.textArea->scrollTo(0, 0);
    log.plLogDebug("voPelNoticeInitUI scrollView ~= null");

    // With an absent record the old jumpUrl_ and layout_ stay, but goToTapped stops on the absent
    // current_ before it jumps.
    current_ = record;
    if (!record) {
        showView(views_.title, false);
        showView(views_.richText, false);
        showView(views_.picture, false);
        showView(views_.textArea, false);
        showView(views_.goButton, false);
    } else {
        log.plLogDebug("voPelNoticeInitUI ActInfos ~= null");
        views_.root->setVisibility(tk::Visibility::Visible);
        views_.title->setText(text(record->getAct_title()));
        const host::Text& picUrl = record->getPic_url();
        const host::Text& content = record->getAct_content();
        jumpUrl_ = record->getJumpurl();
        log.plLogInfo("setNoticeShowData 跳转地址为：" + text(jumpUrl_));

        const bool buttonShown = !host::isEmpty(jumpUrl_);
        showView(views_.goButton, buttonShown);

        // The picture-only and empty layouts never call showContent, so the previous activity's
        // text has to be cleared here.
        views_.richText->setText(std::string());
        NoticeLayout kind = NoticeLayout::Nothing;
        // The cases below dereference picUrl and content without a check; this choice guarantees
        // that the ones they use are present and not empty.
        if (!host::isEmpty(picUrl) && !host::isEmpty(content)) kind = NoticeLayout::PictureWithText;
        else if (!host::isEmpty(content)) kind = NoticeLayout::PlainText;
        else if (!host::isEmpty(picUrl)) kind = NoticeLayout::PictureOnly;
        binder_.applyLayout(views_, kind, buttonShown);
        layout_ = kind;

        switch (kind) {
        case NoticeLayout::PictureWithText:
            log.plLogInfo("setNoticeShowData 为图文混排部分：pic_url=" + *picUrl);
            showContent(*content);
            break;
        case NoticeLayout::PlainText:
            log.plLogDebug("setNoticeShowData 为纯文本部分");
            showContent(*content);
            break;
        case NoticeLayout::PictureOnly:
            log.plLogDebug("setNoticeShowData 为纯图");
            break;
        case NoticeLayout::Nothing:
            break;
        }
        if (kind == NoticeLayout::PictureWithText || kind == NoticeLayout::PictureOnly) {
            ctx_->host().generalUtils().displayImage(picUrl, views_.picture, builder_.pictures().file(pictures::tivoran_timelimit_icon),
                ctx_->resourceIds().tivoran_timelimit_icon, "0");
        }
    }
    // While the lucky-bag dialog exists its panel follows the notice; a failure there is ignored.
    if (ctx_->dialogs().eachPanelDialog) {
        ignoringFailure([&] { ctx_->screens().luckyBagPanel->setEachPanelData(record); });
    }
    log.plLogDebug("setNoticeShowData end");
}

// Markup past the text view's limits is refused there: the notice then shows no text, says why in
// the log and shows the rest of itself.
void NoticePage::showContent(const std::string& html) {
    const ProtectedCall shown = protectedCall([&] { views_.richText->setContent(html); });
    if (!shown.ok) {
        views_.richText->setText(std::string());
        ctx_->log().plLogError("setNoticeShowData the notice's text is not shown: " + shown.error);
    }
}

void NoticePage::setNoticeScrollY() {
    ctx_->log().plLogDebug("setNoticeScrollY");
    // Before the first build there is no scroll area, and the call does nothing.
    if (views_.textArea) views_.textArea->scrollTo(0, 0);
}

// Compares with the server time stored by the last bind that carried one; it does not advance
// between binds. With a window of 100 to 200, a stored 200 is inside and 201 is outside. A missing
// time, record or bound, or a bound that is no number, counts as outside.
bool NoticePage::isInTime() {
    const Log& log = ctx_->log();
    if (serverTime_ && current_ && !current_->getAct_beg_time().isAbsent() && !current_->getAct_end_time().isAbsent()) {
        const host::TextOrNumber& begin = current_->getAct_beg_time();
        const host::TextOrNumber& end = current_->getAct_end_time();
        ctx_->host().logger().d(NOTICE_LOG_TAG, "当前时间：" + std::to_string(*serverTime_) + "开始时间" +
                                                 begin.toText().value_or("") + "结束时间" + end.toText().value_or(""));
        const std::optional<double> from = begin.toNumber();
        const std::optional<double> to = end.toNumber();
        const auto now = static_cast<double>(*serverTime_);
        if (from && to && *from <= now && now <= *to) {
            log.plLogDebug("进入判断是否在时间之内的判断方法");
            return true;
        }
    }
    log.plLogDebug("没有进入是否在时间之内的判断");
    return false;
}

void NoticePage::goToTapped() {
    const Log& log = ctx_->log();
    log.plLogDebug("voPelNoticeInitUI onClick");
    // Reported before the checks, so a tap that leads nowhere is counted too.
    ctx_->host().reportUtil().errorReport("vopel click 前往按钮", host::ReportContants::ERR_UI_CLICK);
    if (host::isEmpty(jumpUrl_) || !current_ || !current_->getInfo_id() || !current_->getAct_style()) return;
    const std::string& style = *current_->getAct_style();
    log.plLogInfo("voPelNoticeInitUI onClick,act_type = " + style);
    if (style == "14") {
        luckyBagTapped();
        return;
    }
    // The result only decides the log line; the jump follows either way.
    if (ctx_->events().noticeGoToJump(current_)) {
        log.plLogDebug("voPelNoticeInitUI notice参加活动点击按钮上报成功");
    }
    ctx_->host().tivoranCallBack().actJumpTwo(jumpUrl_);
}

// The order of the checks decides what the user sees. A switched-off lucky bag shows its tip even
// outside the time window, and an activity without goods shows the detail dialog outside its
// window but a tip inside it. current_ is dereferenced without a test because goToTapped has
// already checked it.
void NoticePage::luckyBagTapped() {
    if (!host::isText(ctx_->switches().mlucky_switch, "1")) {
        luckyBagUnavailable("精彩活动，敬请期待！");
        return;
    }
    if (!isInTime()) {
        openDetailDialog();
        return;
    }
    const host::HostList<host::GoodsModel>& goods = current_->getData();
    if (!goods || goods->empty()) {
        luckyBagUnavailable("精彩活动即将开启");
        return;
    }
    openLuckyBagPanel();
}

void NoticePage::openLuckyBagPanel() {
    if (ctx_->events().luckyBagOpened(current_)) ctx_->host().logger().d(NOTICE_LOG_TAG, "福袋上报完成");
    LuckyBagPanelRoutes& panel = *ctx_->screens().luckyBagPanel;
    // This refers to the context's own pointer, so the assignment below also makes
    // setNoticeShowData bind the panel with each record from then on.
    std::shared_ptr<tk::Dialog>& dialog = ctx_->dialogs().eachPanelDialog;
    if (!dialog) {
        tk::ViewPtr content = panel.eachPanelInitUI(context_, ctx_->panel().dir);
        // Without content the dialog would be an empty window over the game; it is not made.
        if (!content || !context_) return;
        const Scaling& s = ctx_->scaling();
        auto made = std::make_shared<tk::Dialog>(*context_, ctx_->resourceIds().tamvu_translucent.value_or(0));
        made->setContentView(content,
            tk::LayoutParams(static_cast<float>(s.screenWidth()), static_cast<float>(s.screenHeight())));
        // Stored only once it has its content, so a failed build leaves the pointer empty and the
        // next tap tries again.
        dialog = std::move(made);
    }
    // After a failed bind the dialog is kept but not shown; the next tap binds it again.
    const ProtectedCall bound = protectedCall([&] { panel.setEachPanelData(current_); });
    if (bound.ok) dialog->show();
}

void NoticePage::luckyBagUnavailable(const char* tips) {
    ctx_->host().activeDialogUtil().showTipsDialog(context_, tips);
    if (ctx_->panel().actChannelId && ctx_->events().luckyBagUnavailable()) {
        ctx_->host().logger().d(NOTICE_LOG_TAG, "福袋打开失败上报完成");
    }
}

// Opened whenever isInTime is false, so for an activity that has ended or has no readable times as
// well as for one that has not begun.
void NoticePage::openDetailDialog() {
    std::shared_ptr<tk::Dialog>& dialog = ctx_->dialogs().eachNoBegindialog;
    if (!dialog) {
        tk::ViewPtr content = detail_->activeDetialInitUI(context_, ctx_->panel().dir);
        // Without content the dialog would be an empty window over the game; it is not made.
        if (!content || !context_) return;
        const Scaling& s = ctx_->scaling();
        auto made = std::make_shared<tk::Dialog>(*context_, ctx_->resourceIds().tamvu_translucent.value_or(0));
        made->setContentView(content,
            tk::LayoutParams(static_cast<float>(s.screenWidth()), static_cast<float>(s.screenHeight())));
        dialog = std::move(made);
    }
    // The picture is set on each opening because the dialog is kept and the selected activity may
    // have changed since.
    const ProtectedCall picture = protectedCall([&] { detail_->seteachDetialImg(current_); });
    if (picture.ok) dialog->show();
}

void NoticePage::noticeLogPort(const host::Text& url) {
    const Log& log = ctx_->log();
    log.plLogDebug("noticeLogPort url:" + text(url));
    if (ctx_->events().noticeLink(current_, url)) log.plLogDebug("noticeLogPort 富文本中超链接点击上报成功");
    ctx_->host().reportUtil().errorReport("vopel notice 富文本超级链接点击", host::ReportContants::ERR_UI_CLICK);
    log.plLogDebug("noticeLogPort end");
}

// The stored record, jump address, server time and context are not cleared here, so they carry
// over to a page that is built again.
void NoticePage::destroyTivoranNotice() {
    const Log& log = ctx_->log();
    log.plLogDebug("destroyTivoranNotice start");
    builder_.release(noticePageTable(), views_);
    views_.richText.reset();
    log.plLogDebug("destroyTivoranNotice end");
}

}  // namespace opsui
