/*
 * Describes one store tab as static layout data that a ViewBuilder turns into views and later
 * takes apart. Each node names a member of CardTabItemViews as its handle, so building fills that
 * struct and the release steps find the same views through it. The type image is released before
 * the item that holds it.
 */
#include "module/card_store/CardTabItemTable.h"

#include "module/card_store/CardTabItemViews.h"
#include "module/ids/ViewIds.h"

namespace opsui {

// The table's names are its own: the other screens' tables, compiled with it, use the same ones.
namespace card_tab_item_table {
namespace {

using namespace tk::RelativeRule;
using V = CardTabItemViews;

constexpr double TAB_WIDTH = 158;
constexpr double TAB_HEIGHT = 72;
// With the side margins below, the image fills the tab's width exactly: 3 + 151 + 4 = 158. Change
// one of these and the others must follow.
constexpr double TYPE_WIDTH = 151;
constexpr double TYPE_HEIGHT = 62;
constexpr DesignInsets TYPE_MARGINS = {.left = 3, .right = 4, .bottom = 16};

ViewTable makeTable() {
    return ViewTable{.root = {.view = handle<&V::item>(),
                         .id = VopelBankCardTitleItemID,
                         .size = {TAB_WIDTH, TAB_HEIGHT},
                         .parent = ParentKind::List,
                         .children =
                             {
                                 {.view = handle<&V::typeImage>(),
                                     .id = VopelBankCardTitleItemImgID,
                                     .size = {TYPE_WIDTH, TYPE_HEIGHT},
                                     .rules = {{ALIGN_PARENT_BOTTOM}},
                                     .margins = TYPE_MARGINS},
                                 {.view = handle<&V::redPoint>(),
                                     .id = VopelBankCardTitleItemRedIconID,
                                     .size = {TAB_RED_POINT_SIZE, TAB_RED_POINT_SIZE},
                                     .rules = {{ALIGN_PARENT_RIGHT}},
                                     .scaleType = tk::ScaleType::CenterCrop},
                             }},
        .release = {
            {handle<&V::typeImage>(), Release::ClearBitmap},
            {handle<&V::item>(), Release::ClearBitmap, true},
        }};
}

}  // namespace
}  // namespace card_tab_item_table

const ViewTable& cardTabItemTable() {
    // Built on the first call and shared by every tab after that; callers hold a reference that
    // stays valid, so the table must not depend on a position or a card.
    static const ViewTable table = card_tab_item_table::makeTable();
    return table;
}

}  // namespace opsui
