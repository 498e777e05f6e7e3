#include "module/notice_page/NoticePage.h"

#include "hostapi/HostViews.h"
#include "module/ScreenContext.h"
#include "module/events/StatisticsEvents.h"
#include "module/ids/ResourceIds.h"
#include "module/logging/Log.h"
#include "module/logging/ProtectedCall.h"
#include "module/scaling/Scaling.h"
#include "module/views/ImageBinder.h"
#include "module/views/ViewFactory.h"
#include "module/base/ModuleError.h"
#include "module/base/HostMade.h"
#include "module/lucky_bag/LuckyBagDetailDialog.h"
#include "module/routes/ScreenRoutes.h"
#include "module/scaling/DesignSizes.h"
#include "module/ids/ViewIds.h"
#include "toolkit/Resources.h"
#include "toolkit/Color.h"
#include "toolkit/Dialog.h"

namespace opsui {

namespace {

using namespace tk::RelativeRule;

constexpr int TITLE_WIDTH = 476;
constexpr int TITLE_HEIGHT = 51;
constexpr double TITLE_TEXT_SIZE = 14;
constexpr int BUTTON_WIDTH = 204;
constexpr int BUTTON_HEIGHT = 68;
constexpr int BUTTON_MARGIN = 6;
constexpr int PICTURE_HEIGHT = 190;
constexpr int PICTURE_TOP = 10;
constexpr int TEXT_SIDE = 30;
constexpr int TEXT_TOP = 10;
constexpr int TEXT_BOTTOM_WITHOUT_BUTTON = 15;
constexpr double RICH_TEXT_SIZE = 13;
constexpr float RICH_TEXT_EXTRA_SPACING_PX = 2;
constexpr float RICH_TEXT_SPACING_MULTIPLIER = 1.3f;
const char* const LOG_TAG = "voPelNoticeInitUI";

void show(const tk::ViewPtr& view, bool shown) {
    if (view) view->setVisibility(shown ? tk::Visibility::Visible : tk::Visibility::Gone);
}

std::string text(const host::Text& value) { return value.value_or(""); }

}  // namespace

NoticePage::NoticePage(ScreenContext& ctx, LuckyBagDetailDialog& detail)
    : ctx_(&ctx), detail_(&detail), images_(ctx) {}

NoticePage::~NoticePage() = default;

tk::ViewPtr NoticePage::voPelNoticeInitUI(tk::Context* context, const host::Text& /*dir*/) {
    const Log& log = ctx_->log();
    log.plLogDebug("voPelNoticeInitUI start");
    if (root_) {
        log.plLogDebug("voPelNoticeInitUI not is null");
        log.plLogDebug("voPelNoticeInitUI end");
        return root_;
    }
    if (!context) throw ModuleError("voPelNoticeInitUI: argument 1 (context) is absent");
    context_ = context;
    const ViewFactory& views = ctx_->views();
    const Scaling& s = ctx_->scaling();
    const ResourceIds& ids = ctx_->resourceIds();
    auto m = [&s](int n) { return static_cast<float>(s.marginLeftTen(n)); };

    root_ = views.RelativeLayout(*context);
    root_->setLayoutParams(s.getRelaLayoutMatchParentParams());

    title_ = views.TextView(*context);
    title_->setId(noticeADTitleID);
    title_->setText("累计登陆送黄金礼券");
    title_->setTextSize(static_cast<float>(s.getTextSize(TITLE_TEXT_SIZE)));
    title_->setBold(true);
    title_->setSingleLine(true);
    title_->setEllipsize(tk::TruncateAt::End);
    title_->setGravity(tk::Gravity::CENTER);
    images_.background(title_, "tivoran_notice_title", ids.tivoran_notice_title, TITLE_WIDTH, TITLE_HEIGHT);
    title_->setVisibility(tk::Visibility::Gone);
    tk::LayoutParams titleParams = s.getRelaLayoutParams(TITLE_WIDTH, TITLE_HEIGHT);
    titleParams.addRule(ALIGN_PARENT_TOP);
    titleParams.addRule(CENTER_HORIZONTAL);
    root_->addView(title_, titleParams);

    goButton_ = views.ImageButton(*context);
    goButton_->setId(noticeExchangeBtnID);
    images_.background(goButton_, "tivoran_notice_button", ids.tivoran_notice_button, BUTTON_WIDTH, BUTTON_HEIGHT);
    goButton_->setVisibility(tk::Visibility::Gone);
    tk::LayoutParams buttonParams = s.getRelaLayoutParams(BUTTON_WIDTH, BUTTON_HEIGHT);
    buttonParams.addRule(ALIGN_PARENT_BOTTOM);
    buttonParams.addRule(CENTER_HORIZONTAL);
    buttonParams.margins.top = m(BUTTON_MARGIN);
    buttonParams.margins.bottom = m(BUTTON_MARGIN);
    root_->addView(goButton_, buttonParams);

    picture_ = views.ImageView(*context);
    picture_->setId(noticeImageID);
    picture_->setScaleType(tk::ScaleType::FitXY);
    picture_->setVisibility(tk::Visibility::Gone);
    tk::LayoutParams pictureParams = s.getRelaLayoutParams(MATCH_PARENT, PICTURE_HEIGHT);
    pictureParams.addRule(BELOW, noticeADTitleID);
    root_->addView(picture_, pictureParams);

    textArea_ = views.ScrollView(*context);
    textArea_->setId(noticeScrollViewID);
    tk::LayoutParams areaParams = s.getRelaLayoutMatchParentParams();
    areaParams.addRule(BELOW, noticeImageID);
    areaParams.addRule(ABOVE, noticeExchangeBtnID);
    root_->addView(textArea_, areaParams);

    richText_ = hostMade(ctx_->host().views().makeHtmlTextView(*context), "HtmlTextView");
    richText_->setId(noticeHtmlViewID);
    richText_->setTextSize(static_cast<float>(s.getTextSize(RICH_TEXT_SIZE)));
    richText_->setTextColor(tk::Color::parseColor("#F8F8F8"));
    richText_->setLineSpacing(RICH_TEXT_EXTRA_SPACING_PX, RICH_TEXT_SPACING_MULTIPLIER);
    richText_->setLogReport(true, "noticeLogPort");
    textArea_->addView(richText_, tk::LayoutParams(tk::MATCH_PARENT, tk::WRAP_CONTENT, tk::LayoutParams::Kind::Frame));

    goButton_->setOnClickListener([this](tk::View&) { goToTapped(); });
    log.plLogDebug("voPelNoticeInitUI end");
    return root_;
}

void NoticePage::setNoticeShowData(const host::ResponseActInfoModelPtr& record,
    std::optional<std::int64_t> serverTime) {
    const Log& log = ctx_->log();
    if (serverTime) serverTime_ = serverTime;
    log.plLogDebug("setNoticeShowData start");
    if (!root_) throw ModuleError("setNoticeShowData: the notice page is not built");

    show(title_, true);
    show(richText_, true);
    show(picture_, true);
    show(textArea_, true);
    textArea_->scrollTo(0, 0);
    log.plLogDebug("voPelNoticeInitUI scrollView ~= null");

    current_ = record;
    if (!record) {
        show(title_, false);
        show(richText_, false);
        show(picture_, false);
        show(textArea_, false);
        show(goButton_, false);
    } else {
        log.plLogDebug("voPelNoticeInitUI ActInfos ~= null");
        root_->setVisibility(tk::Visibility::Visible);
        title_->setText(text(record->getAct_title()));
        const host::Text& picUrl = record->getPic_url();
        const host::Text& content = record->getAct_content();
        jumpUrl_ = record->getJumpurl();
        log.plLogInfo("setNoticeShowData 跳转地址为：" + text(jumpUrl_));

        const bool buttonShown = !host::isEmpty(jumpUrl_);
        show(goButton_, buttonShown);

        richText_->setText(std::string());
        NoticeLayout kind = NoticeLayout::Nothing;
        if (!host::isEmpty(picUrl) && !host::isEmpty(content)) kind = NoticeLayout::PictureWithText;
        else if (!host::isEmpty(content)) kind = NoticeLayout::PlainText;
        else if (!host::isEmpty(picUrl)) kind = NoticeLayout::PictureOnly;
        applyLayout(kind, buttonShown);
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
            ctx_->host().generalUtils().displayImage(picUrl, picture_, images_.file("tivoran_timelimit_icon"),
                ctx_->resourceIds().tivoran_timelimit_icon, "0");
        }
    }
    // While the lucky-bag dialog exists its panel follows the notice; a failure there is ignored.
    if (ctx_->dialogs().eachPanelDialog) {
        protectedCall([&] { ctx_->screens().luckyBagPanel->setEachPanelData(record); });
    }
    log.plLogDebug("setNoticeShowData end");
}

// Markup past the text view's limits is refused there: the notice then shows no text, says why in
// the log and shows the rest of itself.
void NoticePage::showContent(const std::string& html) {
    const ProtectedCall shown = protectedCall([&] { richText_->setContent(html); });
    if (!shown.ok) {
        richText_->setText(std::string());
        ctx_->log().plLogError("setNoticeShowData the notice's text is not shown: " + shown.error);
    }
}

void NoticePage::applyLayout(NoticeLayout kind, bool buttonShown) {
    const Scaling& s = ctx_->scaling();
    auto m = [&s](int n) { return static_cast<float>(s.marginLeftTen(n)); };

    show(title_, kind == NoticeLayout::PlainText);
    show(picture_, kind == NoticeLayout::PictureWithText || kind == NoticeLayout::PictureOnly);
    show(richText_, kind == NoticeLayout::PictureWithText || kind == NoticeLayout::PlainText);
    show(textArea_, kind != NoticeLayout::Nothing);

    tk::LayoutParams picture = kind == NoticeLayout::PictureOnly ? s.getRelaLayoutParams(MATCH_PARENT, MATCH_PARENT)
                                                                 : s.getRelaLayoutParams(MATCH_PARENT, PICTURE_HEIGHT);
    picture.addRule(ALIGN_PARENT_TOP);
    picture.margins.top = m(PICTURE_TOP);
    if (kind == NoticeLayout::PictureOnly) {
        if (buttonShown) picture.addRule(ABOVE, noticeExchangeBtnID);
        else picture.addRule(ALIGN_PARENT_BOTTOM);
    }
    picture_->setLayoutParams(picture);

    // The text area sits below whatever is above it and, with the button shown, right on the
    // button: it is drawn over the button, so it must never reach into the button's place.
    tk::LayoutParams area = s.getRelaLayoutMatchParentParams();
    area.margins.left = m(TEXT_SIDE);
    area.margins.right = m(TEXT_SIDE);
    area.margins.top = m(TEXT_TOP);
    area.addRule(BELOW, kind == NoticeLayout::PlainText ? noticeADTitleID : noticeImageID);
    if (buttonShown) {
        area.addRule(ABOVE, noticeExchangeBtnID);
    } else {
        area.addRule(ALIGN_PARENT_BOTTOM);
        area.margins.bottom = m(TEXT_BOTTOM_WITHOUT_BUTTON);
    }
    textArea_->setLayoutParams(area);
}

void NoticePage::setNoticeScrollY() {
    ctx_->log().plLogDebug("setNoticeScrollY");
    if (textArea_) textArea_->scrollTo(0, 0);
}

bool NoticePage::isInTime() {
    const Log& log = ctx_->log();
    if (serverTime_ && current_ && !current_->getAct_beg_time().isAbsent() && !current_->getAct_end_time().isAbsent()) {
        const host::TextOrNumber& begin = current_->getAct_beg_time();
        const host::TextOrNumber& end = current_->getAct_end_time();
        ctx_->host().logger().d(LOG_TAG, "当前时间：" + std::to_string(*serverTime_) + "开始时间" +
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
    ctx_->host().reportUtil().errorReport("vopel click 前往按钮", host::ReportContants::ERR_UI_CLICK);
    if (host::isEmpty(jumpUrl_) || !current_ || !current_->getInfo_id() || !current_->getAct_style()) return;
    const std::string& style = *current_->getAct_style();
    log.plLogInfo("voPelNoticeInitUI onClick,act_type = " + style);
    if (style == "14") {
        luckyBagTapped();
        return;
    }
    if (ctx_->events().noticeGoToJump(current_)) {
        log.plLogDebug("voPelNoticeInitUI notice参加活动点击按钮上报成功");
    }
    ctx_->host().tivoranCallBack().actJumpTwo(jumpUrl_);
}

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
    if (ctx_->events().luckyBagOpened(current_)) ctx_->host().logger().d(LOG_TAG, "福袋上报完成");
    LuckyBagPanelRoutes& panel = *ctx_->screens().luckyBagPanel;
    std::shared_ptr<tk::Dialog>& dialog = ctx_->dialogs().eachPanelDialog;
    if (!dialog) {
        tk::ViewPtr content = panel.eachPanelInitUI(context_, ctx_->panel().dir);
        // Without content the dialog would be an empty window over the game; it is not made.
        if (!content || !context_) return;
        const Scaling& s = ctx_->scaling();
        auto made = std::make_shared<tk::Dialog>(*context_, ctx_->resourceIds().tamvu_translucent.value_or(0));
        made->setContentView(content,
            tk::LayoutParams(static_cast<float>(s.screenWidth()), static_cast<float>(s.screenHeight())));
        dialog = std::move(made);
    }
    const ProtectedCall bound = protectedCall([&] { panel.setEachPanelData(current_); });
    if (bound.ok) dialog->show();
}

void NoticePage::luckyBagUnavailable(const char* tips) {
    ctx_->host().activeDialogUtil().showTipsDialog(context_, tips);
    if (ctx_->panel().actChannelId && ctx_->events().luckyBagUnavailable()) {
        ctx_->host().logger().d(LOG_TAG, "福袋打开失败上报完成");
    }
}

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

void NoticePage::destroyTivoranNotice() {
    const Log& log = ctx_->log();
    const ImageBinder& images = ctx_->images();
    log.plLogDebug("destroyTivoranNotice start");
    images.clearBitmap(title_, noChild);
    title_.reset();
    images.clearBitmap(goButton_, noChild);
    goButton_.reset();
    images.clearBitmap(picture_, noChild);
    picture_.reset();
    images.clearBitmap(textArea_, hasChild);
    textArea_.reset();
    richText_.reset();
    if (root_) root_->removeAllViews();
    root_.reset();
    log.plLogDebug("destroyTivoranNotice end");
}

}  // namespace opsui
