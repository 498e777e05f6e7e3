/*
 * Describes the tip dialog's view tree and its release steps as one constant table. The nodes name
 * their views by member of TipDialogViews, so the table holds no view itself and does not change
 * from one build to the next. Nesting gives the parents, ids give the anchors for the BELOW rules,
 * and the release list has an order of its own. makeTable composes it all and tipDialogTable hands
 * out the single instance.
 */
#include "module/prompts/TipDialogTable.h"

#include "module/ids/ViewIds.h"
#include "module/prompts/TipDialogViews.h"

namespace opsui {

// The table's names are its own: the other screens' tables, compiled with it, use the same ones.
namespace tip_dialog_table {
namespace {

using namespace tk::RelativeRule;
using V = TipDialogViews;

// Panel, gap and button row stacked, so that centring the frame centres panel and buttons as one
// block. A change to the gap or the button height carries over by itself.
constexpr double FRAME_HEIGHT = TIPS_CONTENT_LAYOUT_HEIGHT + TIP_BUTTON_GAP + TIPS_CONFIRM_HEIGHT;
// Negative: the title starts 3 design pixels left of the panel's edge.
constexpr double TITLE_LEFT = -3;
constexpr double TITLE_TEXT_SIZE = 15;
constexpr double TITLE_PADDING_LEFT = 3;
constexpr double TITLE_PADDING_TOP = 2;
constexpr double TITLE_PADDING_RIGHT = 3;
// More than the top padding on purpose of placement: the text is centred in what the padding
// leaves, so it sits (10 - 2) / 2 = 4 design pixels above the title's middle.
constexpr double TITLE_PADDING_BOTTOM = 10;
constexpr double SCROLLER_PADDING_SIDE = 10;
constexpr double SCROLLER_PADDING_TOP = 6;
constexpr double PERIOD_WIDTH = 405;
constexpr double PERIOD_HEIGHT = 37;
// The period line's picture has this size of its own, 300 by 75, while the view is 405 by 37;
// changing one leaves the other as it is.
constexpr double PERIOD_DECODE_WIDTH = 300;
constexpr double PERIOD_DECODE_HEIGHT = 75;
constexpr double PERIOD_TEXT_SIZE = 11;

// The order of children matters: the message goes into the panel at TIP_MESSAGE_INDEX, 1, between
// the title at 0 and the scroller, so a node put before the title would shift it. Ids bind
// siblings: the scroller hangs below the title's id, and cancel here and confirm in
// TipDialogBinder::showButtons hang below the panel's, so an id must change at both ends. The
// scroller starts gone, leaving its place to the message until the rules are set up.
ViewTable makeTable() {
    // Designated initialisers must follow the order in which the fields are declared, so a field
    // added to a node has to go in its place. The release list empties containers from the inside
    // out: rulesContent, then frame, then root. The entries that clear pictures stand ahead of
    // these, and a new view with a picture needs its own entry there.
    return ViewTable{.root =
                         {.view = handle<&V::root>(),
                             .children =
                                 {
                                     {.view = handle<&V::frame>(),
                                         .size = {CONTENT_LAYOUT_WIDTH, FRAME_HEIGHT},
                                         .rules = {{CENTER_IN_PARENT}},
                                         .children =
                                             {
                                                 {.view = handle<&V::panel>(),
                                                     .id = VoPelTipDialogLayoutFirstId,
                                                     .picture = pictures::tivoran_bg,
                                                     .size = {CONTENT_LAYOUT_WIDTH,
                                                         TIPS_CONTENT_LAYOUT_HEIGHT},
                                                     .rules = {{ALIGN_PARENT_TOP}},
                                                     .children =
                                                         {
                                                             {.view = handle<&V::title>(),
                                                                 .id = VoPelTipDialogLayoutTitleId,
                                                                 .picture = pictures::
                                                                     tivoran_show_dialog_up_title,
                                                                 .size = {CONTENT_LAYOUT_WIDTH,
                                                                     HOME_TITLE_UP_HEIGHT},
                                                                 .rules = {{ALIGN_PARENT_TOP},
                                                                     {ALIGN_PARENT_LEFT}},
                                                                 .margins = {.left = TITLE_LEFT},
                                                                 .padding =
                                                                     {TITLE_PADDING_LEFT, TITLE_PADDING_TOP,
                                                                         TITLE_PADDING_RIGHT, TITLE_PADDING_BOTTOM},
                                                                 .text = TextStyle{.text = "提示", .size = TITLE_TEXT_SIZE, .bold = true, .color = "#FFFFFFFF"},
                                                                 .gravity = tk::Gravity::CENTER},
                                                             // In the message's place; one of them
                                                             // shows at a time.
                                                             {
                                                                 .view = handle<&V::scroller>(), .picture = pictures::tivoran_tips_insidebg, .size = {TIPS_INSIDE_CONTENT_WIDTH, TIPS_INSIDE_CONTENT_HEIGHT}, .rules = {{BELOW, VoPelTipDialogLayoutTitleId}, {CENTER_HORIZONTAL}}, .margins = {.top = TIP_TEXT_AREA_TOP}, .padding = {SCROLLER_PADDING_SIDE, SCROLLER_PADDING_TOP, SCROLLER_PADDING_SIDE, 0}, .gone = true, .children = {{.view = handle<&V::rulesContent>(), .size = {MATCH_PARENT, WRAP_CONTENT}, .parent = ParentKind::Frame, .children = {{.view = handle<&V::periodLine>(), .id = VoPelTipDialogTimeId, .picture = pictures::tivoran_bankcard_tipstime, .size = {PERIOD_WIDTH, PERIOD_HEIGHT}, .pictureSize = DesignSize{PERIOD_DECODE_WIDTH, PERIOD_DECODE_HEIGHT}, .rules = {{CENTER_HORIZONTAL}}, .text = TextStyle{.size = PERIOD_TEXT_SIZE, .bold = true, .singleLine = true, .ellipsize = tk::TruncateAt::End, .color = "#b74901"}, .gravity = tk::Gravity::CENTER}}}}},
                                                         }},
                                                 {.view = handle<&V::cancel>(),
                                                     .id = VoPelTipDialogLayoutCancelId,
                                                     .picture = pictures::tivoran_cancel_btn,
                                                     .size = {TIPS_CONFIRM_WIDTH,
                                                         TIPS_CONFIRM_HEIGHT},
                                                     .rules = {{BELOW, VoPelTipDialogLayoutFirstId},
                                                         {ALIGN_PARENT_LEFT}},
                                                     .margins = {.left = TIP_BUTTON_SIDE,
                                                         .top = TIP_BUTTON_GAP}},
                                                 {.view = handle<&V::confirmButton>(),
                                                     .id = VoPelTipDialogLayoutConfirmId,
                                                     .picture = pictures::tivoran_confirm_btn,
                                                     .size = {TIPS_CONFIRM_WIDTH,
                                                         TIPS_CONFIRM_HEIGHT}},
                                             }}}},
        // The message, a view of the host's, is cleared in its turn by the dialog.
        .release = {
            {handle<&V::confirmButton>(), Release::ClearBitmap},
            {handle<&V::cancel>(), Release::ClearBitmap},
            {handle<&V::periodLine>(), Release::ClearBitmap},
            {handle<&V::title>(), Release::ClearBitmap},
            {{}, Release::Screen},
            {handle<&V::scroller>(), Release::ClearBitmap, true},
            {handle<&V::panel>(), Release::ClearLayoutNinePatch, true},
            {handle<&V::rulesContent>(), Release::RemoveAllViews},
            {handle<&V::frame>(), Release::RemoveAllViews},
            {handle<&V::root>(), Release::RemoveAllViews},
        }};
}

}  // namespace
}  // namespace tip_dialog_table

// Built on the first call and alive until the program ends, so callers may keep the reference. The
// language runs the initialisation of a local static once, even when first calls meet.
const ViewTable& tipDialogTable() {
    static const ViewTable table = tip_dialog_table::makeTable();
    return table;
}

}  // namespace opsui
