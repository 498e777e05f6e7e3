/*
 * Describes an activities row as data: a tree of nodes with sizes, rules and margins, followed by
 * the steps that release it. Each handle ties a node to a field of ActivitiesListViews, which the
 * builder fills when building and reads when releasing. The ids given here are the ones
 * ActivitiesList later searches for to refill or recycle a row, so a node that loses its id can no
 * longer be filled.
 */
#include "module/activities_panel/ActivitiesListTable.h"

#include "module/activities_panel/ActivitiesListViews.h"
#include "module/ids/ViewIds.h"

namespace opsui {

// The table's names are its own: the other screens' tables, compiled with it, use the same ones.
namespace activities_list_table {
namespace {

using namespace tk::RelativeRule;
using V = ActivitiesListViews;

// The title's text size and line limit belong to this table; a title longer than two lines is cut
// with an ellipsis at its end.
constexpr double TITLE_TEXT_SIZE = 12.1;
constexpr int TITLE_MAX_LINES = 2;
// Gap between the caption and the bottom edge of the row, to which the caption is aligned.
constexpr double CAPTION_BOTTOM = 8;

// The background comes first among the children so that the others lie over it. It is aligned to
// the row's bottom with a height of its own, so whatever the row has beyond that height is left
// above it. The badge has neither rules nor margins and sits in the row's top left corner. The
// title's RIGHT_OF rule names the icon's id, so the two must change together.
ViewTable makeTable() {
    // The release steps clear the five pictures before the row drops its children. The title has
    // no step of its own because it holds text, not a bitmap; it goes with the row's children.
    return ViewTable{
        .root = {.view = handle<&V::row>(),
            .size = {HOME_LEFT_LIST_BG_WIDTH, HOME_LEFT_LIST_ITEM_TIP_HEIGHT},
            .parent = ParentKind::List,
            .children =
                {
                    {.view = handle<&V::background>(),
                        .id = activitiesPanelItemLayoutId,
                        .size = {HOME_ITEM_LEFT_ACTIVE_WIDTH, HOME_LEFT_LIST_ITEM_HEIGHT},
                        .rules = {{ALIGN_PARENT_BOTTOM}, {ALIGN_PARENT_RIGHT}}},
                    {.view = handle<&V::icon>(),
                        .id = activitiesPanelIconId,
                        .size = {HOME_LIST_ITEM_ICON_WIDTH, HOME_LIST_ITEM_ICON_HEIGHT},
                        .margins = {.left = HOME_LIST_ITEM_ICON_LEFT,
                            .top = HOME_LIST_ITEM_ICON_TOP},
                        .scaleType = tk::ScaleType::CenterCrop},
                    {.view = handle<&V::caption>(),
                        .id = activitiesPanelTextId,
                        .size = {HOME_LIST_ITEM_TEXT_WIDTH, HOME_LIST_ITEM_TEXT_HEIGHT},
                        .rules = {{ALIGN_PARENT_BOTTOM}},
                        .margins = {.left = HOME_LIST_ITEM_TEXT_LEFT, .bottom = CAPTION_BOTTOM},
                        .scaleType = tk::ScaleType::CenterCrop},
                    {.view = handle<&V::badge>(),
                        .id = activitiesPanelTipIconId,
                        .size = {HOME_LIST_ITEM_TIPS_WIDTH, HOME_LIST_ITEM_TIPS_HEIGHT}},
                    {.view = handle<&V::title>(),
                        .id = activitiesPanelItemContentId,
                        .size = {HOME_LIST_ITEM_CONTENT_WIDTH, WRAP_CONTENT},
                        .rules = {{RIGHT_OF, activitiesPanelIconId}, {CENTER_VERTICAL}},
                        .margins = {.left = HOME_LIST_ITEM_CONTENT_LEFT},
                        .text = TextStyle{.size = TITLE_TEXT_SIZE,
                            .bold = true,
                            .maxLines = TITLE_MAX_LINES,
                            .ellipsize = tk::TruncateAt::End}},
                    {.view = handle<&V::redPoint>(),
                        .id = activePanelItemRedIconId,
                        .size = {HOME_LIST_ITEM_RED_ICON_WIDTH, HOME_LIST_ITEM_RED_ICON_HEIGHT},
                        .rules = {{ALIGN_PARENT_RIGHT}},
                        .margins = {.top = HOME_LIST_ITEM_ICON_TOP,
                            .right = HOME_LIST_ITEM_RED_ICON_RIGHT},
                        .scaleType = tk::ScaleType::CenterCrop},
                }},
        .release = {
            {handle<&V::background>(), Release::ClearBitmap},
            {handle<&V::icon>(), Release::ClearBitmap},
            {handle<&V::caption>(), Release::ClearBitmap},
            {handle<&V::badge>(), Release::ClearBitmap},
            {handle<&V::redPoint>(), Release::ClearBitmap},
            {handle<&V::row>(), Release::RemoveAllViews},
        }};
}

}  // namespace
}  // namespace activities_list_table

// Built on the first call and then shared by reference for the rest of the process, so build and
// release work from the same table and callers may keep the reference.
const ViewTable& activitiesListTable() {
    static const ViewTable table = activities_list_table::makeTable();
    return table;
}

}  // namespace opsui
