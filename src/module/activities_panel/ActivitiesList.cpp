#include "module/activities_panel/ActivitiesList.h"

#include "module/ScreenContext.h"
#include "module/ids/ResourceIds.h"
#include "module/logging/Log.h"
#include "module/scaling/Scaling.h"
#include "module/views/ImageBinder.h"
#include "module/views/ViewFactory.h"
#include "module/base/ModuleError.h"
#include "module/scaling/DesignSizes.h"
#include "module/ids/ViewIds.h"
#include "toolkit/Color.h"
#include "toolkit/ImageView.h"
#include "toolkit/RelativeLayout.h"
#include "toolkit/TextView.h"

namespace opsui {

namespace {

using tk::RelativeRule::ALIGN_PARENT_BOTTOM;
using tk::RelativeRule::ALIGN_PARENT_RIGHT;
using tk::RelativeRule::CENTER_VERTICAL;
using tk::RelativeRule::RIGHT_OF;

constexpr double TITLE_TEXT_SIZE = 12.1;
constexpr int CAPTION_BOTTOM = 8;

tk::ViewPtr require(const tk::ViewPtr& view, const char* what) {
    if (!view) throw ModuleError(std::string("itemSetData: the row's ") + what + " view is absent");
    return view;
}

}  // namespace

ActivitiesList::ActivitiesList(ScreenContext& ctx) : ctx_(&ctx), images_(ctx) {}

tk::ViewPtr ActivitiesList::buildRow(tk::Context& context) {
    const ViewFactory& views = ctx_->views();
    const Scaling& s = ctx_->scaling();

    auto row = views.RelativeLayout(context);
    row->setLayoutParams(s.getAbsListViewParams(HOME_LEFT_LIST_BG_WIDTH, HOME_LEFT_LIST_ITEM_TIP_HEIGHT));

    auto background = views.ImageView(context);
    background->setId(activitiesPanelItemLayoutId);
    tk::LayoutParams bgParams = s.getRelaLayoutParams(HOME_ITEM_LEFT_ACTIVE_WIDTH, HOME_LEFT_LIST_ITEM_HEIGHT);
    bgParams.addRule(ALIGN_PARENT_BOTTOM);
    bgParams.addRule(ALIGN_PARENT_RIGHT);
    row->addView(background, bgParams);

    auto icon = views.ImageView(context);
    icon->setId(activitiesPanelIconId);
    icon->setScaleType(tk::ScaleType::CenterCrop);
    tk::LayoutParams iconParams = s.getRelaLayoutParams(HOME_LIST_ITEM_ICON_WIDTH, HOME_LIST_ITEM_ICON_HEIGHT);
    iconParams.margins.top = static_cast<float>(s.marginLeftTen(HOME_LIST_ITEM_ICON_TOP));
    iconParams.margins.left = static_cast<float>(s.marginLeftTen(HOME_LIST_ITEM_ICON_LEFT));
    row->addView(icon, iconParams);

    auto caption = views.ImageView(context);
    caption->setId(activitiesPanelTextId);
    caption->setScaleType(tk::ScaleType::CenterCrop);
    tk::LayoutParams captionParams = s.getRelaLayoutParams(HOME_LIST_ITEM_TEXT_WIDTH, HOME_LIST_ITEM_TEXT_HEIGHT);
    captionParams.addRule(ALIGN_PARENT_BOTTOM);
    captionParams.margins.left = static_cast<float>(s.marginLeftTen(HOME_LIST_ITEM_TEXT_LEFT));
    captionParams.margins.bottom = static_cast<float>(s.marginLeftTen(CAPTION_BOTTOM));
    row->addView(caption, captionParams);

    auto badge = views.ImageView(context);
    badge->setId(activitiesPanelTipIconId);
    row->addView(badge, s.getRelaLayoutParams(HOME_LIST_ITEM_TIPS_WIDTH, HOME_LIST_ITEM_TIPS_HEIGHT));

    auto title = views.TextView(context);
    title->setId(activitiesPanelItemContentId);
    title->setBold(true);
    title->setMaxLines(2);
    title->setEllipsize(tk::TruncateAt::End);
    title->setTextSize(static_cast<float>(s.getTextSize(TITLE_TEXT_SIZE)));
    tk::LayoutParams titleParams = s.getRelaLayoutParams(HOME_LIST_ITEM_CONTENT_WIDTH, WRAP_CONTENT);
    titleParams.addRule(RIGHT_OF, activitiesPanelIconId);
    titleParams.addRule(CENTER_VERTICAL);
    titleParams.margins.left = static_cast<float>(s.marginLeftTen(HOME_LIST_ITEM_CONTENT_LEFT));
    row->addView(title, titleParams);

    auto redPoint = views.ImageView(context);
    redPoint->setId(activePanelItemRedIconId);
    redPoint->setScaleType(tk::ScaleType::CenterCrop);
    tk::LayoutParams redParams = s.getRelaLayoutParams(HOME_LIST_ITEM_RED_ICON_WIDTH, HOME_LIST_ITEM_RED_ICON_HEIGHT);
    redParams.addRule(ALIGN_PARENT_RIGHT);
    redParams.margins.top = static_cast<float>(s.marginLeftTen(HOME_LIST_ITEM_ICON_TOP));
    redParams.margins.right = static_cast<float>(s.marginLeftTen(HOME_LIST_ITEM_RED_ICON_RIGHT));
    row->addView(redPoint, redParams);
    return row;
}

tk::ViewPtr ActivitiesList::initHomeItem(tk::Context* context, int position, tk::ViewPtr convertView,
    host::ResponseActInfoModelPtr data, int selectPosition) {
    tk::ViewPtr row = convertView;
    if (!row) {
        if (!context) throw ModuleError("initHomeItem: argument 1 (context) is absent, so no row can be built");
        row = buildRow(*context);
        if (!rows_) rows_.emplace();
        (*rows_)[position] = row;
    }
    // A row that cannot be filled is still shown, so the list goes on with its other rows.
    ctx_->log().plSafeCallHandler(protectedCall([&] { fillRow(*row, data, position, selectPosition); }));
    return row;
}

void ActivitiesList::fillRow(tk::View& row, const host::ResponseActInfoModelPtr& record, int position,
    int selectPosition) {
    auto find = [&row](int id) -> tk::ViewPtr {
        tk::View* view = row.findViewById(id);
        return view ? view->shared_from_this() : nullptr;
    };
    itemSetData(find(activitiesPanelItemContentId), find(activitiesPanelTipIconId), record, position, selectPosition,
        find(activitiesPanelItemLayoutId), find(activitiesPanelIconId), find(activitiesPanelTextId),
        find(activePanelItemRedIconId));
}

void ActivitiesList::itemSetData(const tk::ViewPtr& title, const tk::ViewPtr& badge,
    const host::ResponseActInfoModelPtr& record, int position, int selectPosition, const tk::ViewPtr& background,
    const tk::ViewPtr& icon, const tk::ViewPtr& caption, const tk::ViewPtr& redPoint) {
    if (!record) throw ModuleError("itemSetData: the row's activity record is absent");
    auto* titleText = dynamic_cast<tk::TextView*>(require(title, "title").get());
    if (!titleText) throw ModuleError("itemSetData: the row's title is not a text view");
    require(badge, "badge");
    require(background, "background");
    require(icon, "icon");
    require(caption, "caption");
    require(redPoint, "red point");
    const ResourceIds& ids = ctx_->resourceIds();

    titleText->setText(ctx_->host().commonUtil().ToDBC(record->getAct_title()).value_or(""));

    const host::Text& realicon = record->realicon;
    if (host::isText(realicon, "1")) {
        badge->setVisibility(tk::Visibility::Visible);
        images_.background(badge, "tivoran_hot_icon", ids.tivoran_hot_icon, HOME_LIST_ITEM_TIPS_WIDTH,
            HOME_LIST_ITEM_TIPS_HEIGHT);
    } else if (host::isText(realicon, "2")) {
        badge->setVisibility(tk::Visibility::Visible);
        images_.background(badge, "tivoran_new_icon", ids.tivoran_new_icon, HOME_LIST_ITEM_TIPS_WIDTH,
            HOME_LIST_ITEM_TIPS_HEIGHT);
    } else if (host::isText(realicon, "6")) {
        badge->setVisibility(tk::Visibility::Visible);
        images_.background(badge, "tivoran_timelimit_icon", ids.tivoran_timelimit_icon, HOME_LIST_ITEM_TIPS_WIDTH,
            HOME_LIST_ITEM_TIPS_HEIGHT);
    } else {
        badge->setVisibility(tk::Visibility::Gone);
    }

    const bool highlighted = position == selectPosition;
    const host::Text& kind = record->getTitleicon();
    titleText->setTextColor(tk::Color::parseColor(highlighted ? "#9b3b05" : "#ffffff"));
    if (highlighted) {
        images_.background(background, "tivoran_left_active", ids.tivoran_left_active, HOME_ITEM_LEFT_ACTIVE_WIDTH,
            HOME_ITEM_LEFT_ACTIVE_HEIGHT);
    } else {
        images_.background(background, "tivoran_left_mormal_bg", ids.tivoran_left_mormal_bg,
            HOME_ITEM_LEFT_ACTIVE_WIDTH, HOME_ITEM_LEFT_ACTIVE_HEIGHT);
    }
    // Shown first, so a row reused for an activity or a notice shows its caption again.
    caption->setVisibility(tk::Visibility::Visible);
    if (host::isText(kind, "1")) {
        if (highlighted) {
            images_.background(caption, "tivoran_huodong_text_active", ids.tivoran_huodong_text_active,
                HOME_LIST_ITEM_TEXT_WIDTH, HOME_LIST_ITEM_TEXT_HEIGHT);
        } else {
            images_.background(caption, "tivoran_huodong_text_normal", ids.tivoran_huodong_text_normal,
                HOME_LIST_ITEM_TEXT_WIDTH, HOME_LIST_ITEM_TEXT_HEIGHT);
        }
    } else if (host::isText(kind, "2")) {
        if (highlighted) {
            images_.background(caption, "tivoran_gonggao_text_active", ids.tivoran_gonggao_text_active,
                HOME_LIST_ITEM_TEXT_WIDTH, HOME_LIST_ITEM_TEXT_HEIGHT);
        } else {
            images_.background(caption, "tivoran_gonggao_text", ids.tivoran_gonggao_text, HOME_LIST_ITEM_TEXT_WIDTH,
                HOME_LIST_ITEM_TEXT_HEIGHT);
        }
    } else {
        caption->setVisibility(tk::Visibility::Invisible);
    }

    if (host::isText(kind, "1")) {
        icon->setVisibility(tk::Visibility::Visible);
        images_.background(icon, "tivoran_left_box", ids.tivoran_left_box, HOME_LIST_ITEM_ICON_WIDTH,
            HOME_LIST_ITEM_ICON_HEIGHT);
    } else if (host::isText(kind, "2")) {
        icon->setVisibility(tk::Visibility::Visible);
        images_.background(icon, "tivoran_left_gonggao", ids.tivoran_left_gonggao, HOME_LIST_ITEM_ICON_WIDTH,
            HOME_LIST_ITEM_ICON_HEIGHT);
    } else {
        icon->setVisibility(tk::Visibility::Invisible);
    }

    if (host::isText(record->getUser_finish_time(), "1")) {
        redPoint->setVisibility(tk::Visibility::Visible);
        images_.background(redPoint, "tivoran_point", ids.tivoran_point, HOME_LIST_ITEM_RED_ICON_WIDTH,
            HOME_LIST_ITEM_RED_ICON_HEIGHT);
    } else {
        redPoint->setVisibility(tk::Visibility::Gone);
    }
}

void ActivitiesList::recycleRecordedRows() {
    if (!rows_) return;
    const ImageBinder& images = ctx_->images();
    for (const auto& [position, row] : *rows_) {
        for (int id : {activitiesPanelItemLayoutId, activitiesPanelIconId, activitiesPanelTextId,
                 activitiesPanelTipIconId, activePanelItemRedIconId}) {
            tk::View* view = row->findViewById(id);
            images.clearBitmap(view ? view->shared_from_this() : nullptr, noChild);
        }
        if (auto* group = dynamic_cast<tk::ViewGroup*>(row.get())) group->removeAllViews();
    }
}

}  // namespace opsui
