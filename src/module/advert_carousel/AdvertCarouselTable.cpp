/*
 * Describes the carousel's view tree and how its views are released, as data. Entries name members
 * of AdvertCarouselViews, not live views, so one table serves every carousel. The shared table is
 * built on first use and handed out by constant reference.
 */
#include "module/advert_carousel/AdvertCarouselTable.h"

#include "module/advert_carousel/AdvertCarouselViews.h"
#include "module/ids/ViewIds.h"

namespace opsui {

// The table's names are its own: the other screens' tables, compiled with it, use the same ones.
namespace advert_carousel_table {
namespace {

using V = AdvertCarouselViews;

constexpr double PAGER_TOP = 10;
// The row is placed below the pager, so a top margin of -20 starts it 20 above the pager's bottom
// edge, over the picture.
constexpr double DOT_ROW_PULL_UP = -20;

ViewTable makeTable() {
    return ViewTable{
        .root = {.view = handle<&V::root>(),
            .id = layoutPositionID,
            .children =
                {
                    {.view = handle<&V::pager>(), .id = viewPageID, .margins = {.top = PAGER_TOP}},
                    {.view = handle<&V::dotRow>(),
                        .id = viewGroupID,
                        .size = {MATCH_PARENT, WRAP_CONTENT},
                        .rules = {{tk::RelativeRule::BELOW, viewPageID}},
                        .margins = {.top = DOT_ROW_PULL_UP},
                        .gravity = tk::Gravity::CENTER_HORIZONTAL,
                        .orientation = tk::LinearLayout::HORIZONTAL},
                }},
        .release = {
            {handle<&V::root>(), Release::ClearLayoutNinePatch, true},
            {handle<&V::pager>(), Release::ClearLayoutNinePatch, true},
            {handle<&V::dotRow>(), Release::ClearLayoutNinePatch, true},
        }};
}

}  // namespace
}  // namespace advert_carousel_table

const ViewTable& advertCarouselTable() {
    static const ViewTable table = advert_carousel_table::makeTable();
    return table;
}

}  // namespace opsui
