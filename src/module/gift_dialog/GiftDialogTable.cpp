/*
 * Lays out the gift dialog's view tree as data: nodes with their handles, ids, pictures, sizes and
 * placement, followed by the order in which the views are released. makeTable writes the tree out
 * and calls ring for the centred pictures of the animation layer and cell for the goods columns,
 * so each repeated shape is stated once. Placement inside the panel runs through view ids: the
 * strip is anchored to the confirm button, and the goods area to the title and the strip.
 * giftDialogTable builds the table on its first call and hands out that one constant object from
 * then on.
 */
#include "module/gift_dialog/GiftDialogTable.h"

#include "module/gift_dialog/GiftDialogViews.h"
#include "module/ids/ViewIds.h"

namespace opsui {

// The table's names are its own: the other screens' tables, compiled with it, use the same ones.
namespace gift_dialog_table {
namespace {

using namespace tk::RelativeRule;
using V = GiftDialogViews;

// The animation layer's pictures share one centre, so their sizes alone decide how they nest. The
// middle ring, for example, leaves (743 - 573) / 2 = 85 of the big ring at the left and right, but
// only (640 - 573) / 2 = 33.5 above and below.
constexpr double BIG_RING_WIDTH = 743;
constexpr double BIG_RING_HEIGHT = 640;
constexpr double MIDDLE_RING_SIDE = 573;
// The small ring's size on screen. Its picture size is the middle ring's 573 by 573 instead, about
// 1.9 times as much per side, so a change here leaves that size as it is.
constexpr double SMALL_RING_WIDTH = 303;
constexpr double SMALL_RING_HEIGHT = 301;
constexpr double RAYS_WIDTH = 541;
constexpr double RAYS_HEIGHT = 484;
constexpr double GLOW_WIDTH = 478;
constexpr double GLOW_HEIGHT = 462;
// The bag is the smallest picture of the layer and the last in its list, so it lies over the
// rings, rays and glow.
constexpr double BAG_WIDTH = 114;
constexpr double BAG_HEIGHT = 107;

// The panel's height is shared out from both ends: the title holds the top, the buttons the
// bottom, the strip sits on the buttons, and the goods area gets what is left. With the values
// here that is 105 to 404, so 299 high.
constexpr double PANEL_WIDTH = 960;
constexpr double PANEL_HEIGHT = 600;
constexpr double PANEL_TOP = 30;
constexpr double TITLE_WIDTH = 498;
constexpr double TITLE_HEIGHT = 115;
// Negative, so the goods area, placed below the title, starts at 115 - 10 = 105 and overlaps the
// title's last 10. The goods area comes later among the panel's children and so lies on top there.
constexpr double TITLE_BOTTOM = -10;
constexpr double BUTTON_WIDTH = 285;
constexpr double BUTTON_HEIGHT = 98;
// Across the panel's 960 the mailbox button spans 55 to 340 and the confirm button 605 to 890,
// which keeps 265 free between them. The two side margins differ, so the pair is not symmetric in
// the panel.
constexpr double MAILBOX_LEFT = 55;
constexpr double CONFIRM_RIGHT = 70;
// Negative, which puts the buttons' bottom edge at 608 in a panel 600 high and their top at 510.
// The strip hangs on the confirm button's top, so a change here also moves the strip and resizes
// the goods area.
constexpr double BUTTON_BOTTOM = -8;
constexpr double STRIP_HEIGHT = 98;
// Gap between the strip and the buttons: the strip ends at 510 - 8 = 502 and, being 98 high,
// starts at 404, where the goods area ends.
constexpr double STRIP_BOTTOM = 8;

constexpr double CELL_WIDTH = 188;
// Four cells and three gaps take 4 * 188 + 3 * 50 = 902 of the panel's 960, and the centred row
// leaves 29 at each end. A gap above 69, or a fifth cell at these sizes (1140), would no longer
// fit.
constexpr double CELL_GAP = 50;
// With the picture's side of 138 this gives 10 + 138 + 10 = 158, exactly FRAME_HEIGHT, so the
// picture sits in the middle of its frame. Change the margin, the side and the frame's height
// together.
constexpr double PICTURE_MARGIN = 10;
constexpr double FRAME_WIDTH = 155;
constexpr double FRAME_HEIGHT = 158;
constexpr double NAME_WIDTH = 188;
constexpr double NAME_HEIGHT = 64;
// Counted from the picture's bottom margin at 158, so the name spans 163 to 227 within the cell.
// That leaves 72 of the goods area's 299 for the count below it.
constexpr double NAME_TOP = 5;
// Leaves 188 - 2 * 20 = 148 for the text. The name is a single line, so a longer one is cut with
// an ellipsis at its end instead of wrapping and pushing the count down.
constexpr double NAME_SIDE_PADDING = 20;
constexpr double CELL_TEXT_SIZE = 12;

// The file's name ends in "guang", the packaged drawable's in "guan".
constexpr Picture GLOW{"tivoran_each_dialogguang", &ResourceIds::tivoran_each_dialogguan};

// Makes one picture of the animation layer. The size is what is shown, while decode goes into
// pictureSize, and the two may differ. The node gets no id, as no rule is anchored to it; it is
// reached through its handle.
ViewNode ring(ViewHandle view, const Picture& picture, DesignSize size, DesignSize decode) {
    return {.view = view,
        .picture = picture,
        .size = size,
        .pictureSize = decode,
        .rules = {{CENTER_IN_PARENT}}};
}

// Filled by position in makeTable: five handles, then four ids. Entries of one kind share a type,
// so two swapped ones still compile and end up as a wrong view or a wrong anchor.
struct CellNodes {
    ViewHandle layout, picture, frame, name, count;
    // The frame has no id because nothing is placed by it: the name hangs on the picture and the
    // count on the name. The ids also have to differ between cells, or a search by id from above
    // the cells could not tell them apart.
    int layoutId, pictureId, nameId, countId;
};

// Makes one goods column. Its vertical chain runs by ids from picture to name to count, while the
// frame is pinned to the top on its own. The width is fixed, so a long name cannot widen the row;
// the height follows the content.
ViewNode cell(const CellNodes& c, bool first) {
    // The cell stands in a linear row, hence its parent kind and its lack of relative rules. The
    // gap is a left margin that the first cell leaves out, so the row has no stray space at its
    // start. The picture node names no picture, unlike the frame and the name; FitXY stretches
    // whatever image it gets to the full 138 square without keeping proportions.
    return {.view = c.layout,
        .id = c.layoutId,
        .size = {CELL_WIDTH, WRAP_CONTENT},
        .parent = ParentKind::Linear,
        .margins = {.left = first ? 0 : CELL_GAP},
        .children = {
            {.view = c.picture,
                .id = c.pictureId,
                .size = {GIFT_PICTURE_SIDE, GIFT_PICTURE_SIDE},
                .rules = {{ALIGN_PARENT_TOP}, {CENTER_HORIZONTAL}},
                .margins = {.top = PICTURE_MARGIN, .bottom = PICTURE_MARGIN},
                .scaleType = tk::ScaleType::FitXY},
            // Over the picture, which it frames with 10 above and below.
            {.view = c.frame,
                .picture = pictures::tivoran_eachsend_prizebg,
                .size = {FRAME_WIDTH, FRAME_HEIGHT},
                .rules = {{ALIGN_PARENT_TOP}, {CENTER_HORIZONTAL}}},
            // Below the picture's bottom margin, that is 5 below the frame.
            {.view = c.name,
                .id = c.nameId,
                .picture = pictures::tivoran_active_giftnumber,
                .size = {NAME_WIDTH, NAME_HEIGHT},
                .rules = {{BELOW, c.pictureId}, {CENTER_HORIZONTAL}},
                .margins = {.top = NAME_TOP},
                .padding = {.left = NAME_SIDE_PADDING, .right = NAME_SIDE_PADDING},
                .text = TextStyle{.size = CELL_TEXT_SIZE,
                    .singleLine = true,
                    .ellipsize = tk::TruncateAt::End,
                    .color = "#FFFFFFFF"},
                .gravity = tk::Gravity::CENTER},
            {.view = c.count,
                .id = c.countId,
                .size = {WRAP_CONTENT, WRAP_CONTENT},
                .rules = {{BELOW, c.nameId}, {CENTER_HORIZONTAL}},
                .text = TextStyle{.size = CELL_TEXT_SIZE, .color = "#FFFFFFFF"},
                .gravity = tk::Gravity::CENTER},
        }};
}

// Each handle names a member of GiftDialogViews as a template argument, not a live view, so the
// table is tied to no instance of it. This is why the cells are spelled out through the flat
// members cell1 to cell4. A further cell needs its members and an entry in cells() there, four new
// ids, a call of cell here, and its release entries.
ViewTable makeTable() {
    // The release list runs from the inside out: a cell's frame and name before the cell, the
    // cells before the goods area, and the root last. The entries that carry true are the layouts.
    // Every node given a picture in the table has an entry, so a new one needs its own, placed
    // before its container's. The cells' picture views, which the table gives no picture, are not
    // listed.
    return ViewTable{
        .root =
            {.view = handle<&V::root>(),
                .children =
                    {
                        // Takes every touch outside the panel, so nothing reaches the game while
                        // the dialog shows.
                        {.view = handle<&V::backdrop>(),
                            .id = sendGiftBgImgButtonID,
                            .picture = pictures::tivoran_each_bg.packagedOnly()},
                        // Back to front.
                        {.view = handle<&V::animationLayer>(),
                            .backgroundColor = "#b0000000",
                            .children =
                                {
                                    ring(handle<&V::bigRing>(),
                                        pictures::tivoran_each_dialogbigcircle,
                                        {BIG_RING_WIDTH, BIG_RING_HEIGHT},
                                        {BIG_RING_WIDTH, BIG_RING_HEIGHT}),
                                    ring(handle<&V::middleRing>(),
                                        pictures::tivoran_each_dialogmiddlecircle,
                                        {MIDDLE_RING_SIDE, MIDDLE_RING_SIDE},
                                        {MIDDLE_RING_SIDE, MIDDLE_RING_SIDE}),
                                    ring(handle<&V::smallRing>(),
                                        pictures::tivoran_each_dialogsmallcircle,
                                        {SMALL_RING_WIDTH, SMALL_RING_HEIGHT},
                                        {MIDDLE_RING_SIDE, MIDDLE_RING_SIDE}),
                                    ring(handle<&V::rays>(), pictures::tivoran_each_dialogfangshe,
                                        {RAYS_WIDTH, RAYS_HEIGHT}, {RAYS_WIDTH, RAYS_HEIGHT}),
                                    ring(handle<&V::glow>(), GLOW, {GLOW_WIDTH, GLOW_HEIGHT},
                                        {GLOW_WIDTH, GLOW_HEIGHT}),
                                    ring(handle<&V::luckyBag>(), pictures::tivoran_each_dialogfudai,
                                        {BAG_WIDTH, BAG_HEIGHT}, {BAG_WIDTH, BAG_HEIGHT}),
                                }},
                        {.view = handle<&V::panel>(),
                            .id = sendGiftLayoutID,
                            .size = {PANEL_WIDTH, PANEL_HEIGHT},
                            .rules = {{CENTER_IN_PARENT}},
                            .margins = {.top = PANEL_TOP},
                            .children =
                                {
                                    {.view = handle<&V::title>(),
                                        .id = sendGiftTitleID,
                                        .picture = pictures::tivoran_active_title,
                                        .size = {TITLE_WIDTH, TITLE_HEIGHT},
                                        .rules = {{ALIGN_PARENT_TOP}, {CENTER_HORIZONTAL}},
                                        .margins = {.bottom = TITLE_BOTTOM}},
                                    {.view = handle<&V::mailbox>(),
                                        .id = sendGiftEmailID,
                                        .picture = pictures::tivoran_active_email,
                                        .size = {BUTTON_WIDTH, BUTTON_HEIGHT},
                                        .rules = {{ALIGN_PARENT_BOTTOM}, {ALIGN_PARENT_LEFT}},
                                        .margins = {.left = MAILBOX_LEFT, .bottom = BUTTON_BOTTOM}},
                                    {.view = handle<&V::confirm>(),
                                        .id = sendGiftDefineID,
                                        .picture = pictures::tivoran_confirm_btn,
                                        .size = {BUTTON_WIDTH, BUTTON_HEIGHT},
                                        .rules = {{ALIGN_PARENT_BOTTOM}, {ALIGN_PARENT_RIGHT}},
                                        .margins = {.right = CONFIRM_RIGHT,
                                            .bottom = BUTTON_BOTTOM}},
                                    {.view = handle<&V::noticeStrip>(),
                                        .id = sendGiftTransImgID,
                                        .picture = pictures::tivoran_active_transbg,
                                        .size = {PANEL_WIDTH, STRIP_HEIGHT},
                                        .rules = {{ABOVE, sendGiftDefineID}},
                                        .margins = {.bottom = STRIP_BOTTOM},
                                        .gravity = tk::Gravity::CENTER,
                                        .orientation = tk::LinearLayout::HORIZONTAL,
                                        .children =
                                            {
                                                {.view = handle<&V::noticeLabel>(),
                                                    .size = {WRAP_CONTENT, WRAP_CONTENT},
                                                    .parent = ParentKind::Linear,
                                                    .text = TextStyle{.text = "提示：",
                                                        .size = GIFT_NOTICE_TEXT_SIZE,
                                                        .color = GIFT_NOTICE_COLOUR}}}},
                                    {.view = handle<&V::goodsArea>(),
                                        .id = giftLayoutID,
                                        .size = {PANEL_WIDTH, MATCH_PARENT},
                                        .rules =
                                            {{BELOW, sendGiftTitleID}, {ABOVE, sendGiftTransImgID},
                                                {CENTER_HORIZONTAL}},
                                        .gravity = tk::Gravity::CENTER,
                                        .orientation = tk::LinearLayout::HORIZONTAL,
                                        .children =
                                            {
                                                cell({handle<&V::cell1>(),
                                                         handle<&V::cell1Picture>(),
                                                         handle<&V::cell1Frame>(),
                                                         handle<&V::cell1Name>(),
                                                         handle<&V::cell1Count>(), giftOneLayoutID,
                                                         giftOneImgID, giftOneNameID,
                                                         giftOneNumberID},
                                                    true),
                                                cell({handle<&V::cell2>(),
                                                         handle<&V::cell2Picture>(),
                                                         handle<&V::cell2Frame>(),
                                                         handle<&V::cell2Name>(),
                                                         handle<&V::cell2Count>(), giftTwoLayoutID,
                                                         giftTwoImgID, giftTwoNameID,
                                                         giftTwoNumberID},
                                                    false),
                                                cell({handle<&V::cell3>(),
                                                         handle<&V::cell3Picture>(),
                                                         handle<&V::cell3Frame>(),
                                                         handle<&V::cell3Name>(),
                                                         handle<&V::cell3Count>(),
                                                         giftThreeLayoutID, giftThreeImgID,
                                                         giftThreeNameID, giftThreeNumberID},
                                                    false),
                                                cell({handle<&V::cell4>(),
                                                         handle<&V::cell4Picture>(),
                                                         handle<&V::cell4Frame>(),
                                                         handle<&V::cell4Name>(),
                                                         handle<&V::cell4Count>(), giftFourLayoutID,
                                                         giftFourImgID, giftFourNameID,
                                                         giftFourNumberID},
                                                    false),
                                            }},
                                }},
                    }},
        .release = {
            {handle<&V::bigRing>(), Release::ClearBitmap},
            {handle<&V::middleRing>(), Release::ClearBitmap},
            {handle<&V::smallRing>(), Release::ClearBitmap},
            {handle<&V::rays>(), Release::ClearBitmap},
            {handle<&V::glow>(), Release::ClearBitmap},
            {handle<&V::luckyBag>(), Release::ClearBitmap},
            {handle<&V::backdrop>(), Release::ClearLayoutNinePatch},
            {handle<&V::title>(), Release::ClearBitmap},
            {handle<&V::mailbox>(), Release::ClearBitmap},
            {handle<&V::confirm>(), Release::ClearBitmap},
            {handle<&V::noticeStrip>(), Release::ClearBitmap, true},
            {handle<&V::cell1Frame>(), Release::ClearBitmap},
            {handle<&V::cell1Name>(), Release::ClearBitmap},
            {handle<&V::cell1>(), Release::ClearBitmap, true},
            {handle<&V::cell2Frame>(), Release::ClearBitmap},
            {handle<&V::cell2Name>(), Release::ClearBitmap},
            {handle<&V::cell2>(), Release::ClearBitmap, true},
            {handle<&V::cell3Frame>(), Release::ClearBitmap},
            {handle<&V::cell3Name>(), Release::ClearBitmap},
            {handle<&V::cell3>(), Release::ClearBitmap, true},
            {handle<&V::cell4Frame>(), Release::ClearBitmap},
            {handle<&V::cell4Name>(), Release::ClearBitmap},
            {handle<&V::cell4>(), Release::ClearBitmap, true},
            {handle<&V::goodsArea>(), Release::ClearBitmap, true},
            {handle<&V::animationLayer>(), Release::ClearBitmap, true},
            {handle<&V::panel>(), Release::ClearBitmap, true},
            {handle<&V::root>(), Release::ClearBitmap, true},
        }};
}

}  // namespace
}  // namespace gift_dialog_table

const ViewTable& giftDialogTable() {
    // A function-local static: built on the first call, and only once even if several threads make
    // that call together. It lives until the program ends, so callers may keep the reference.
    static const ViewTable table = gift_dialog_table::makeTable();
    return table;
}

}  // namespace opsui
