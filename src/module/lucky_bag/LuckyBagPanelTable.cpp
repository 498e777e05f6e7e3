/*
 * Describes the lucky-bag panel as data: a tree of views with their sizes, rules, margins and
 * texts, and the steps that take it down again. Nodes and release steps name their views by
 * handles to members of LuckyBagPanelViews, so one table serves both building and releasing. It is
 * made on first use and shared by later callers. Sibling order matters, since it decides what is
 * drawn on top and is what LUCKY_BAG_LIST_INDEX counts in.
 */
#include "module/lucky_bag/LuckyBagPanelTable.h"

#include "module/ids/ViewIds.h"
#include "module/lucky_bag/LuckyBagPanelViews.h"

namespace opsui {

// The table's names are its own: the other screens' tables, compiled with it, use the same ones.
namespace lucky_bag_panel_table {
namespace {

using namespace tk::RelativeRule;
using V = LuckyBagPanelViews;

// The background, footer, banner, title and time line are placed against the edges of this frame,
// and the close button against its top-left corner, so a change here moves them all.
constexpr double FRAME_WIDTH = 960;
constexpr double FRAME_HEIGHT = 555;
constexpr double FRAME_BOTTOM = 8;
constexpr double CLOSE_WIDTH = 79;
constexpr double CLOSE_HEIGHT = 85;
// The negative offsets put the button 13 left of and 18 above the frame's corner, so 66 of its 79
// width and 67 of its 85 height still overlap the frame.
constexpr double CLOSE_LEFT = -13;
constexpr double CLOSE_TOP = -18;
constexpr double BACKGROUND_WIDTH = 954;
constexpr double BACKGROUND_HEIGHT = 529;
// Positive here and negated in the margin, which pushes the background past the frame's bottom
// edge. Its top then lies 555 + 4 - 529 = 30 below the frame's top, behind the banner, which
// reaches down to 138 - 4 = 134. LUCKY_BAG_LIST_BOTTOM contains the same 4 as a number of its own,
// so the two have to change together.
constexpr double BACKGROUND_BELOW_FRAME = 4;
constexpr double FOOTER_HEIGHT = 32;
// The footer covers 2 to 34 above the frame's bottom, just under the 36 of LUCKY_BAG_LIST_BOTTOM;
// a footer more than 2 taller would run into the goods list.
constexpr double FOOTER_BOTTOM = 2;
constexpr double FOOTER_TEXT_SIZE = 8;
constexpr double BANNER_WIDTH = 958;
constexpr double BANNER_HEIGHT = 138;
constexpr double BANNER_LEFT = -2;
constexpr double BANNER_TOP = -4;
constexpr double TITLE_HEIGHT = 52;
constexpr double TITLE_TEXT_SIZE = 20;
constexpr double TIME_WIDTH = 454;
constexpr double TIME_HEIGHT = 28;
// The line spans 64 to 92 below the frame's top. The goods list, 422 high and 36 above the frame's
// bottom, starts at 555 - 36 - 422 = 97, which leaves 5 between them.
constexpr double TIME_TOP = 64;
constexpr double TIME_TEXT_SIZE = 9;

// The close button is a child of the root, not of the frame, so its rules find the frame by
// eachPanelOtherID and that id must stay on the frame. Inside the frame the background and the
// footer take places 0 and 1, and the goods list enters at 2, under the banner; a node added
// before the banner means changing LUCKY_BAG_LIST_INDEX. The title and the time line have no text
// here because the binder sets both for each record. Release empties the frame before the root
// that holds it.
ViewTable makeTable() {
    return ViewTable{
        .root =
            {.view = handle<&V::root>(),
                .children =
                    {
                        // Clear, unlike the detail dialog's: it only keeps taps outside the frame
                        // from the game.
                        {.view = handle<&V::backdrop>(), .backgroundColor = "#00000000"},
                        {.view = handle<&V::frame>(),
                            .id = eachPanelOtherID,
                            .size = {FRAME_WIDTH, FRAME_HEIGHT},
                            .rules = {{CENTER_IN_PARENT}},
                            .margins = {.bottom = FRAME_BOTTOM},
                            .children =
                                {
                                    {.view = handle<&V::background>(),
                                        .id = eachPanelBgLayoutID,
                                        .picture = pictures::tivoran_eachpanel_bg,
                                        .size = {BACKGROUND_WIDTH, BACKGROUND_HEIGHT},
                                        .rules = {{ALIGN_PARENT_BOTTOM}, {CENTER_HORIZONTAL}},
                                        .margins = {.bottom = -BACKGROUND_BELOW_FRAME}},
                                    {.view = handle<&V::footer>(),
                                        .size = {WRAP_CONTENT, FOOTER_HEIGHT},
                                        .rules = {{ALIGN_PARENT_BOTTOM}, {CENTER_HORIZONTAL}},
                                        .margins = {.bottom = FOOTER_BOTTOM},
                                        .text = TextStyle{.text = "本活动解释权归Nomirex公司所有",
                                            .size = FOOTER_TEXT_SIZE,
                                            .bold = true,
                                            .color = "#FFFFFFFF"},
                                        .gravity = tk::Gravity::CENTER},
                                    {.view = handle<&V::banner>(),
                                        .picture = pictures::tivoran_eachpanel_topbg,
                                        .size = {BANNER_WIDTH, BANNER_HEIGHT},
                                        .rules = {{ALIGN_PARENT_TOP}},
                                        .margins = {.left = BANNER_LEFT, .top = BANNER_TOP}},
                                    {.view = handle<&V::title>(),
                                        .size = {WRAP_CONTENT, TITLE_HEIGHT},
                                        .rules = {{ALIGN_PARENT_TOP}, {CENTER_HORIZONTAL}},
                                        .text = TextStyle{.size = TITLE_TEXT_SIZE,
                                            .bold = true,
                                            .color = "#FFFFFFFF"},
                                        .gravity = tk::Gravity::CENTER},
                                    {.view = handle<&V::timeLine>(),
                                        .picture = pictures::tivoran_eachpanel_timebg,
                                        .size = {TIME_WIDTH, TIME_HEIGHT},
                                        .rules =
                                            {{ALIGN_PARENT_TOP}, {CENTER_HORIZONTAL}},
                                        .margins = {.top = TIME_TOP},
                                        .text = TextStyle{.size = TIME_TEXT_SIZE,
                                            .bold = true,
                                            .color =
                                                "#FFFFFFFF"},
                                        .gravity = tk::Gravity::CENTER},
                                }},
                        // Over the frame's top-left corner, so after it.
                        {.view = handle<&V::closeButton>(),
                            .id = eachPanelBackID,
                            .picture = pictures::tivoran_each_close,
                            .size = {CLOSE_WIDTH, CLOSE_HEIGHT},
                            .pictureSize = DesignSize{HOME_BACK_WIDTH, HOME_BACK_HEIGHT},
                            .rules = {{ALIGN_LEFT, eachPanelOtherID},
                                {ALIGN_TOP, eachPanelOtherID}},
                            .margins = {.left = CLOSE_LEFT, .top = CLOSE_TOP}},
                    }},
        // The cards and the goods list's adapter go between the pictures and the containers.
        .release = {
            {handle<&V::backdrop>(), Release::ClearLayoutNinePatch},
            {handle<&V::closeButton>(), Release::ClearBitmap},
            {handle<&V::background>(), Release::ClearBitmap},
            {handle<&V::banner>(), Release::ClearBitmap},
            {{}, Release::Screen},
            {handle<&V::frame>(), Release::RemoveAllViews},
            {handle<&V::root>(), Release::RemoveAllViews},
        }};
}

}  // namespace
}  // namespace lucky_bag_panel_table

const ViewTable& luckyBagPanelTable() {
    // The local static is built on the first call, once even if threads race for it, and lives
    // until the program ends, so the returned reference can be kept.
    static const ViewTable table = lucky_bag_panel_table::makeTable();
    return table;
}

}  // namespace opsui
