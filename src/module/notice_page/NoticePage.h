#pragma once
// The notice page on the right of the activities panel: the selected activity's title, picture
// and rich text laid out by what the record holds, and a go-to button that jumps to the
// activity's address or, for a lucky-bag activity, opens what its switch, time window and goods
// allow. Reports rich-text link taps (`noticeLogPort`). Built once per panel, bound again on every
// selection and refresh, released with the panel. Sizes are design pixels. The context and the
// detail dialog must outlive it.

#include <cstdint>
#include <memory>
#include <optional>

#include "module/notice_page/NoticePageBinder.h"
#include "module/notice_page/NoticePageViews.h"
#include "module/views/ViewBuilder.h"
#include "module/routes/NoticePageRoutes.h"
#include "hostapi/HostViews.h"
#include "hostapi/ResponseActInfoModel.h"
#include "toolkit/ImageButton.h"
#include "toolkit/ImageView.h"
#include "toolkit/RelativeLayout.h"
#include "toolkit/ScrollView.h"
#include "toolkit/TextView.h"

namespace opsui {

class LuckyBagDetailDialog;
class ScreenContext;

class NoticePage final : public NoticePageRoutes {
public:
    NoticePage(ScreenContext& ctx, LuckyBagDetailDialog& detail);
    ~NoticePage() override;

    /// Builds the page once and gives its root; a built page is given back as it is. Needs a
    /// context to build (ModuleError without one).
    tk::ViewPtr voPelNoticeInitUI(tk::Context* context, const host::Text& dir);
    /// Binds a record (absent hides the page's views); `serverTime` in seconds, kept when absent.
    /// Only while the page is built.
    void setNoticeShowData(const host::ResponseActInfoModelPtr& record, std::optional<std::int64_t> serverTime);
    /// Whether the stored server time lies within the current record's begin and end (inclusive).
    bool isInTime();
    void setNoticeScrollY() override;
    void noticeLogPort(const host::Text& url) override;
    void destroyTivoranNotice();

    const NoticePageViews& views() const { return views_; }
    const std::shared_ptr<tk::RelativeLayout>& root() const { return views_.root; }
    const std::shared_ptr<tk::TextView>& title() const { return views_.title; }
    const std::shared_ptr<tk::ImageButton>& goButton() const { return views_.goButton; }
    const std::shared_ptr<tk::ImageView>& picture() const { return views_.picture; }
    const std::shared_ptr<tk::ScrollView>& textArea() const { return views_.textArea; }
    const std::shared_ptr<host::HtmlTextView>& richText() const { return views_.richText; }
    const host::ResponseActInfoModelPtr& currentRecord() const { return current_; }
    std::optional<std::int64_t> serverTime() const { return serverTime_; }
    /// The layout of the last bind of a present record.
    std::optional<NoticeLayout> layout() const { return layout_; }

private:
    void showContent(const std::string& html);
    void goToTapped();
    void luckyBagTapped();
    void openDetailDialog();
    void openLuckyBagPanel();
    void luckyBagUnavailable(const char* tips);

    ScreenContext* ctx_;
    LuckyBagDetailDialog* detail_;
    ViewBuilder builder_;
    NoticePageBinder binder_;
    tk::Context* context_ = nullptr;
    NoticePageViews views_;
    host::ResponseActInfoModelPtr current_;
    host::Text jumpUrl_;
    std::optional<std::int64_t> serverTime_;
    std::optional<NoticeLayout> layout_;
};

}  // namespace opsui
