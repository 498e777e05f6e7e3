/*
 * Describes the detail dialog's view tree as data: which handle each node fills, how it is laid
 * out, and what is done to each view on release. The dialog passes this one table both to the
 * build and to the release, so a node added to the tree needs its release considered here too.
 */
#include "module/lucky_bag/LuckyBagDetailTable.h"

#include "module/ids/ViewIds.h"
#include "module/lucky_bag/LuckyBagDetailViews.h"

namespace opsui {

// The table's names are its own: the other screens' tables, compiled with it, use the same ones.
namespace lucky_bag_detail_table {
namespace {

using namespace tk::RelativeRule;
using V = LuckyBagDetailViews;

// The card's padding leaves 630 x 434 of its 660 x 454 for the button and the frame (660 - 2 * 15,
// 454 - 2 * 10).
constexpr double CARD_WIDTH = 660;
constexpr double CARD_HEIGHT = 454;
constexpr double CARD_INSET_SIDE = 15;
constexpr double CARD_INSET_TOP_BOTTOM = 10;
constexpr double OK_WIDTH = 208;
constexpr double OK_HEIGHT = 68;
// With the button's height this takes the lowest 78 of those 434, so the frame above it has at
// most 356.
constexpr double OK_BOTTOM = 10;
// White border on each side of the picture, which leaves it at most 610 x 336.
constexpr double FRAME_INSET = 10;

// The backdrop comes before the card among the root's children, so the card is drawn over it. The
// frame is placed by the OK button's id, so the two must keep using the same one. The release list
// names the picture before the frame and card that hold it, and the root last.
ViewTable makeTable() {
    return ViewTable{
        .root = {.view = handle<&V::root>(),
            .children =
                {
                    {.view = handle<&V::backdrop>(), .backgroundColor = "#b0000000"},
                    {.view = handle<&V::card>(),
                        .picture = pictures::tivoran_each_detiabg,
                        .size = {CARD_WIDTH, CARD_HEIGHT},
                        .rules = {{CENTER_IN_PARENT}},
                        .padding = {CARD_INSET_SIDE, CARD_INSET_TOP_BOTTOM, CARD_INSET_SIDE,
                            CARD_INSET_TOP_BOTTOM},
                        .children =
                            {
                                {.view = handle<&V::okButton>(),
                                    .id = eachOkButtonID,
                                    .picture = pictures::tivoran_each_detiabutton,
                                    .size = {OK_WIDTH, OK_HEIGHT},
                                    .rules = {{ALIGN_PARENT_BOTTOM}, {CENTER_HORIZONTAL}},
                                    .margins = {.bottom = OK_BOTTOM}},
                                {.view = handle<&V::frame>(),
                                    .rules = {{ABOVE, eachOkButtonID}},
                                    .padding = {FRAME_INSET, FRAME_INSET, FRAME_INSET, FRAME_INSET},
                                    .backgroundColor = "#FFFFFFFF",
                                    .children = {{.view = handle<&V::picture>(),
                                        .picture = pictures::tivoran_each_detiaimg.packagedOnly(),
                                        .scaleType = tk::ScaleType::FitXY}}},
                            }},
                }},
        .release = {
            {handle<&V::picture>(), Release::ClearBitmap},
            {handle<&V::okButton>(), Release::ClearBitmap},
            {handle<&V::card>(), Release::ClearBitmap, true},
            {handle<&V::backdrop>(), Release::ClearBitmap},
            {handle<&V::frame>(), Release::RemoveAllViews},
            {handle<&V::root>(), Release::ClearBitmap, true},
        }};
}

}  // namespace
}  // namespace lucky_bag_detail_table

const ViewTable& luckyBagDetailTable() {
    // Made on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const ViewTable table = lucky_bag_detail_table::makeTable();
    return table;
}

}  // namespace opsui
