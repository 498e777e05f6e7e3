/*
 * Fills one activities row from its record. Presence is checked for the record and all six views
 * before anything is changed, then text, badge, colours, caption, icon and red point are set in
 * turn. Three record fields pick the pictures, and the comparison of position with selectPosition
 * picks the highlighted variants. Each choice has a branch for unknown values, so a reused row
 * can't keep a picture from its former activity.
 */
#include "module/activities_panel/ActivitiesListBinder.h"

#include "module/ScreenContext.h"
#include "module/base/ModuleError.h"
#include "module/ids/ResourceIds.h"
#include "module/scaling/DesignSizes.h"
#include "toolkit/Color.h"
#include "toolkit/TextView.h"

namespace opsui {

namespace {

// Hands the view back so a check can stand inside an expression, as the title's does; `what` names
// the missing view in the error.
tk::ViewPtr require(const tk::ViewPtr& view, const char* what) {
    if (!view) throw ModuleError(std::string("itemSetData: the row's ") + what + " view is absent");
    return view;
}

}  // namespace

void ActivitiesListBinder::itemSetData(const tk::ViewPtr& title, const tk::ViewPtr& badge,
    const host::ResponseActInfoModelPtr& record, int position, int selectPosition, const tk::ViewPtr& background,
    const tk::ViewPtr& icon, const tk::ViewPtr& caption, const tk::ViewPtr& redPoint) const {
    // The checks all come before the first setter, so a row rejected here keeps its former content
    // whole instead of being half changed.
    if (!record) throw ModuleError("itemSetData: the row's activity record is absent");
    auto* titleText = dynamic_cast<tk::TextView*>(require(title, "title").get());
    if (!titleText) throw ModuleError("itemSetData: the row's title is not a text view");
    require(badge, "badge");
    require(background, "background");
    require(icon, "icon");
    require(caption, "caption");
    require(redPoint, "red point");

    // An absent title becomes empty text, which clears whatever a reused row showed before.
    titleText->setText(ctx_->host().commonUtil().ToDBC(record->getAct_title()).value_or(""));

    // The badge follows this field alone: "1" binds the hot picture, "2" the new one, "6" the
    // time-limit one. Anything else, an absent value included, hides it.
    const host::Text& realicon = record->realicon;
    if (host::isText(realicon, "1")) {
        badge->setVisibility(tk::Visibility::Visible);
        builder_.pictures().bind(badge, pictures::tivoran_hot_icon, HOME_LIST_ITEM_TIPS_WIDTH,
            HOME_LIST_ITEM_TIPS_HEIGHT);
    } else if (host::isText(realicon, "2")) {
        badge->setVisibility(tk::Visibility::Visible);
        builder_.pictures().bind(badge, pictures::tivoran_new_icon, HOME_LIST_ITEM_TIPS_WIDTH,
            HOME_LIST_ITEM_TIPS_HEIGHT);
    } else if (host::isText(realicon, "6")) {
        badge->setVisibility(tk::Visibility::Visible);
        builder_.pictures().bind(badge, pictures::tivoran_timelimit_icon, HOME_LIST_ITEM_TIPS_WIDTH,
            HOME_LIST_ITEM_TIPS_HEIGHT);
    } else {
        badge->setVisibility(tk::Visibility::Gone);
    }

    // A selectPosition of -1 highlights no row, as positions count from 0; the panel selects -1
    // while its carousel is up.
    const bool highlighted = position == selectPosition;
    const host::Text& kind = record->getTitleicon();
    titleText->setTextColor(tk::Color::parseColor(highlighted ? "#9b3b05" : "#ffffff"));
    if (highlighted) {
        builder_.pictures().bind(background, pictures::tivoran_left_active, HOME_ITEM_LEFT_ACTIVE_WIDTH,
            HOME_ITEM_LEFT_ACTIVE_HEIGHT);
    } else {
        // Bound at the same size as the highlighted background, so a change of selection swaps the
        // picture without resizing it.
        builder_.pictures().bind(background, pictures::tivoran_left_mormal_bg, HOME_ITEM_LEFT_ACTIVE_WIDTH, HOME_ITEM_LEFT_ACTIVE_HEIGHT);
    }
    // Shown first, so a row reused for an activity or a notice shows its caption again.
    caption->setVisibility(tk::Visibility::Visible);
    // The caption depends on kind and highlight together: kind "1" at position 2 gets the active
    // huodong picture when selectPosition is 2 and the normal one when it is 0.
    if (host::isText(kind, "1")) {
        if (highlighted) {
            builder_.pictures().bind(caption, pictures::tivoran_huodong_text_active, HOME_LIST_ITEM_TEXT_WIDTH, HOME_LIST_ITEM_TEXT_HEIGHT);
        } else {
            builder_.pictures().bind(caption, pictures::tivoran_huodong_text_normal, HOME_LIST_ITEM_TEXT_WIDTH, HOME_LIST_ITEM_TEXT_HEIGHT);
        }
    } else if (host::isText(kind, "2")) {
        if (highlighted) {
            builder_.pictures().bind(caption, pictures::tivoran_gonggao_text_active, HOME_LIST_ITEM_TEXT_WIDTH, HOME_LIST_ITEM_TEXT_HEIGHT);
        } else {
            builder_.pictures().bind(caption, pictures::tivoran_gonggao_text, HOME_LIST_ITEM_TEXT_WIDTH,
                HOME_LIST_ITEM_TEXT_HEIGHT);
        }
    } else {
        caption->setVisibility(tk::Visibility::Invisible);
    }

    if (host::isText(kind, "1")) {
        icon->setVisibility(tk::Visibility::Visible);
        builder_.pictures().bind(icon, pictures::tivoran_left_box, HOME_LIST_ITEM_ICON_WIDTH,
            HOME_LIST_ITEM_ICON_HEIGHT);
    } else if (host::isText(kind, "2")) {
        icon->setVisibility(tk::Visibility::Visible);
        builder_.pictures().bind(icon, pictures::tivoran_left_gonggao, HOME_LIST_ITEM_ICON_WIDTH,
            HOME_LIST_ITEM_ICON_HEIGHT);
    } else {
        // Invisible rather than Gone, because the title is laid out to the right of the icon and
        // needs it to keep its place.
        icon->setVisibility(tk::Visibility::Invisible);
    }

    // The panel changes this value from "1" to "0" when the row is tapped, so the next fill takes
    // the point away.
    if (host::isText(record->getUser_finish_time(), "1")) {
        redPoint->setVisibility(tk::Visibility::Visible);
        builder_.pictures().bind(redPoint, pictures::tivoran_point, HOME_LIST_ITEM_RED_ICON_WIDTH,
            HOME_LIST_ITEM_RED_ICON_HEIGHT);
    } else {
        redPoint->setVisibility(tk::Visibility::Gone);
    }
}

}  // namespace opsui
