/*
 * Describes the panel as nested nodes, each tied to a handle in ActivitiesPanelViews, and lists
 * how the views are emptied again. Inner nodes are made first and then placed in their parents, so
 * the root comes last. Rules point at other views by id, so an id and the rules that use it must
 * change together. The table itself creates no views.
 */
#include "module/activities_panel/ActivitiesPanelTable.h"

#include "module/activities_panel/ActivitiesPanelViews.h"
#include "module/ids/ViewIds.h"

namespace opsui {

// The table's names are its own: the other screens' tables, compiled with it, use the same ones.
namespace activities_panel_table {
namespace {

using namespace tk::RelativeRule;
using V = ActivitiesPanelViews;

constexpr double PAGE_AREA_TOP = 60;
constexpr double PAGE_AREA_PADDING_TOP = 5;
constexpr double PAGE_FRAME_TOP = 10;
// The overlay is 13 shorter than the page area and shares its bottom edge, so its top lies at 60 +
// 13 = 73 in the frame, just above the coloured page frame at 60 + 5 + 10 = 75.
constexpr double PAGE_OVERLAY_HEIGHT = HOME_LEFT_LIST_BG_HEIGHT - 13;
// Equal to PAGE_AREA_TOP; as both columns also share one height, they stay level at top and
// bottom.
constexpr double LIST_TOP = 60;
constexpr double TITLE_GROUP_TOP = 2;
constexpr double TITLE_WORD_TOP = 9;

ViewTable makeTable() {
    ViewNode pageArea{.view = handle<&V::pageArea>(),
        .id = activePanelRightID,
        .size = {HOME_RIGHT_BG_WIDTH, HOME_LEFT_LIST_BG_HEIGHT},
        .rules = {{ALIGN_PARENT_RIGHT}},
        .margins = {.top = PAGE_AREA_TOP, .right = HOME_RIGHT_LIST_BG_RIGHT},
        .padding = {.top = PAGE_AREA_PADDING_TOP},
        .children = {{.view = handle<&V::pageFrame>(),
            .margins = {.top = PAGE_FRAME_TOP},
            .backgroundColor = "#317ABF"}}};
    // Drawn over the page area; it takes no taps, so the pages beneath stay usable.
    ViewNode pageOverlay{.view = handle<&V::pageOverlay>(),
        .picture = pictures::tivoran_right_nullbg.packagedOnly(),
        .size = {HOME_RIGHT_BG_WIDTH, PAGE_OVERLAY_HEIGHT},
        .rules = {{ALIGN_LEFT, activePanelRightID}, {ALIGN_RIGHT, activePanelRightID},
            {ALIGN_BOTTOM, activePanelRightID}}};
    ViewNode list{.view = handle<&V::listContainer>(),
        .id = activitiesPanelleftListId,
        .size = {HOME_LEFT_LIST_BG_WIDTH, HOME_LEFT_LIST_BG_HEIGHT},
        .margins = {.left = HOME_LEFT_LIST_BG_LEFT, .top = LIST_TOP},
        .children = {{.view = handle<&V::listView>(), .id = activitiesPanelleftListViewId}}};
    // Later children are drawn over earlier ones, so the overlay has to follow the page area it
    // covers.
    ViewNode frame{.view = handle<&V::frame>(),
        .id = activitiesPanelfirstId,
        .picture = pictures::tivoran_bg,
        .size = {VOPEL_DIALOG_WIDTH, VOPEL_DIALOG_HEIGHT},
        .centredOnScreen = true,
        .children = {pageArea, pageOverlay, list}};
    // Wraps its content so that icon and word are centred as one block. The word hangs on the
    // icon's id, and its top lies at 2 + 9 = 11 in the title bar.
    ViewNode titleGroup{.view = handle<&V::titleGroup>(),
        .size = {WRAP_CONTENT, HOME_TITLE_ICON_HEIGHT},
        .rules = {{CENTER_HORIZONTAL}},
        .margins = {.top = TITLE_GROUP_TOP},
        .children = {
            {.view = handle<&V::titleIcon>(),
                .id = mainLayoutTitleIconId,
                .picture = pictures::tivoran_title_icon,
                .size = {HOME_TITLE_ICON_WIDTH, HOME_TITLE_ICON_HEIGHT}},
            {.view = handle<&V::titleWord>(),
                .picture = pictures::tivoran_title_text,
                .size = {HOME_TITLE_TEXT_WIDTH, HOME_TITLE_TEXT_HEIGHT},
                .rules = {{RIGHT_OF, mainLayoutTitleIconId}},
                .margins = {.top = TITLE_WORD_TOP}},
        }};
    // Aligned to the frame by id, so it follows the frame wherever centring puts it. Such rules
    // work between siblings, which is why both sit directly under the root.
    ViewNode titleBar{.view = handle<&V::titleBar>(),
        .id = activitiesPaneltitleId,
        .picture = pictures::tivoran_show_dialog_up_title,
        .size = {HOME_TITLE_UP_WIDTH, HOME_TITLE_UP_HEIGHT},
        .rules = {{ALIGN_LEFT, activitiesPanelfirstId}, {ALIGN_TOP, activitiesPanelfirstId}},
        .margins = {.left = HOME_TITLE_UP_LEFT},
        .children = {titleGroup}};
    ViewNode closeButton{.view = handle<&V::closeButton>(),
        .id = activitiesPanelbackId,
        .picture = pictures::tivoran_close,
        .size = {HOME_BACK_WIDTH, HOME_BACK_HEIGHT},
        .rules = {{ALIGN_LEFT, activitiesPaneltitleId}, {ALIGN_TOP, activitiesPaneltitleId}},
        .margins = {.left = HOME_BACK_LEFT, .top = HOME_BACK_TOP}};

    // The backdrop comes first so that it lies beneath everything else; placed later, it would
    // cover the controls and take their taps.
    return ViewTable{
        .root = {.view = handle<&V::root>(),
            .children = {{.view = handle<&V::backdrop>(), .backgroundColor = "#b0000000"}, frame,
                titleBar, closeButton}},
        .release = {
            {handle<&V::frame>(), Release::ClearLayoutNinePatch, true},
            {handle<&V::titleBar>(), Release::ClearBitmap, true},
            {handle<&V::titleGroup>(), Release::RemoveAllViews},
            {handle<&V::titleIcon>(), Release::ClearBitmap},
            {handle<&V::titleWord>(), Release::ClearBitmap},
            {handle<&V::closeButton>(), Release::ClearBitmap},
            {handle<&V::pageOverlay>(), Release::ClearLayoutNinePatch},
            {handle<&V::pageArea>(), Release::RemoveAllViews},
            {handle<&V::listContainer>(), Release::RemoveAllViews},
        }};
}

}  // namespace
}  // namespace activities_panel_table

// Made on the first call and kept until the program ends, so the reference stays valid.
const ViewTable& activitiesPanelTable() {
    static const ViewTable table = activities_panel_table::makeTable();
    return table;
}

}  // namespace opsui
