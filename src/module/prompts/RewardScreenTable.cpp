/*
 * Describes the reward screen as data: a backdrop, and over it a panel of 960 by 600 design pixels
 * that holds six views, with the order of their release. The views hang on the panel's top or
 * bottom edge, apart from the card's name, which hangs below the card's picture. Their places
 * follow from the sizes and margins here, so changing one number can make neighbours overlap.
 */
#include "module/prompts/RewardScreenTable.h"

#include "module/ids/ViewIds.h"
#include "module/prompts/RewardScreenViews.h"

namespace opsui {

// The table's names are its own: the other screens' tables, compiled with it, use the same ones.
namespace reward_screen_table {
namespace {

using namespace tk::RelativeRule;
using V = RewardScreenViews;

constexpr double PANEL_WIDTH = 960;
constexpr double PANEL_HEIGHT = 600;
constexpr double TITLE_WIDTH = 473;
constexpr double TITLE_HEIGHT = 114;
// The size the title's picture is decoded at, apart from the 473 by 114 it is laid out at.
// Changing one does not change the other.
constexpr double TITLE_DECODE_WIDTH = 505;
constexpr double TITLE_DECODE_HEIGHT = 122;
constexpr double PICTURE_WIDTH = 204;
constexpr double PICTURE_HEIGHT = 249;
// The picture spans 90 to 90 + 249 = 339 from the panel's top. The title reaches down to 114, so
// the two share a band of 24.
constexpr double PICTURE_TOP = 90;
constexpr double STAR_WIDTH = 232;
constexpr double STAR_HEIGHT = 280;
// Centres the star around the picture: it spans 70 to 70 + 280 = 350, standing out 20 above and 11
// below. In width it stands out (232 - 204) / 2 = 14 on each side. A new picture size or top
// margin needs these three numbers changed with it.
constexpr double STAR_TOP = 70;
constexpr double NAME_WIDTH = 188;
constexpr double NAME_HEIGHT = 64;
// Counted from the picture's lower edge, not from the star's: the name spans 339 + 4 = 343 to 407
// and so covers the star's last 7 design pixels.
constexpr double NAME_TOP = 4;
// Taken off on both sides, which leaves 188 - 2 * 20 = 148 for the card's name.
constexpr double NAME_PADDING_SIDE = 20;
constexpr double NAME_TEXT_SIZE = 12;
// Shared by the pictures behind the card's name and behind the note, though the two views are laid
// out at different sizes.
constexpr double STRIP_DECODE_WIDTH = 960;
constexpr double STRIP_DECODE_HEIGHT = 98;
constexpr double NOTICE_HEIGHT = 60;
// Counted from the panel's bottom: the note spans 600 - 125 - 60 = 415 to 475. That keeps it 8
// below the card's name, which ends at 407, and 18 above the confirm button, which starts at 600 -
// 107 = 493.
constexpr double NOTICE_BOTTOM = 125;
constexpr double NOTICE_TEXT_SIZE = 10;
constexpr double CONFIRM_WIDTH = 271;
constexpr double CONFIRM_HEIGHT = 107;
constexpr double CONFIRM_DECODE_WIDTH = 285;
constexpr double CONFIRM_DECODE_HEIGHT = 98;

// The card's picture has no picture of its own here, because the binder sets it for each showing.
// The star is decoded at the card picture's 204 by 249 and laid out at 232 by 280. Only the card's
// picture is named by another view's rule, so its id must stay the one the card's name refers to.
// Release goes from the inside out: the pictures are cleared first, then the panel lets go of its
// views, and the root comes last.
ViewTable makeTable() {
    return ViewTable{
        .root =
            {.view = handle<&V::root>(),
                .children =
                    {
                        // Takes the taps outside the panel, so that nothing reaches the store
                        // beneath; its picture is decoded at the full screen.
                        {.view = handle<&V::backdrop>(), .picture = pictures::tivoran_active_bg},
                        {.view = handle<&V::panel>(),
                            .size = {PANEL_WIDTH, PANEL_HEIGHT},
                            .rules = {{CENTER_IN_PARENT}},
                            .children =
                                {
                                    {.view = handle<&V::title>(),
                                        .picture = pictures::tivoran_bankcard_gettopbg,
                                        .size = {TITLE_WIDTH, TITLE_HEIGHT},
                                        .pictureSize =
                                            DesignSize{TITLE_DECODE_WIDTH, TITLE_DECODE_HEIGHT},
                                        .rules = {{ALIGN_PARENT_TOP}, {CENTER_HORIZONTAL}}},
                                    {.view = handle<&V::cardPicture>(),
                                        .id = VopelBankCardGetTransImgID,
                                        .size = {PICTURE_WIDTH, PICTURE_HEIGHT},
                                        .rules = {{ALIGN_PARENT_TOP}, {CENTER_HORIZONTAL}},
                                        .margins = {.top = PICTURE_TOP},
                                        .scaleType = tk::ScaleType::FitXY},
                                    {.view = handle<&V::star>(),
                                        .id = VopelBankCardGetGiftStarID,
                                        .picture = pictures::tivoran_bankcard_getimgstar,
                                        .size = {STAR_WIDTH, STAR_HEIGHT},
                                        .pictureSize = DesignSize{PICTURE_WIDTH, PICTURE_HEIGHT},
                                        .rules = {{ALIGN_PARENT_TOP}, {CENTER_HORIZONTAL}},
                                        .margins = {.top = STAR_TOP}},
                                    {.view = handle<&V::cardName>(),
                                        .picture = pictures::tivoran_active_giftnumber,
                                        .size = {NAME_WIDTH, NAME_HEIGHT},
                                        .pictureSize =
                                            DesignSize{STRIP_DECODE_WIDTH, STRIP_DECODE_HEIGHT},
                                        .rules = {{BELOW, VopelBankCardGetTransImgID},
                                            {CENTER_HORIZONTAL}},
                                        .margins = {.top = NAME_TOP},
                                        .padding = {.left = NAME_PADDING_SIDE,
                                            .right = NAME_PADDING_SIDE},
                                        .text =
                                            TextStyle{.size = NAME_TEXT_SIZE, .color = "#FFFFFFFF"},
                                        .gravity = tk::Gravity::CENTER},
                                    {.view = handle<&V::notice>(),
                                        .picture = pictures::tivoran_active_transbg,
                                        .size = {PANEL_WIDTH, NOTICE_HEIGHT},
                                        .pictureSize =
                                            DesignSize{STRIP_DECODE_WIDTH, STRIP_DECODE_HEIGHT},
                                        .rules = {{ALIGN_PARENT_BOTTOM}, {CENTER_HORIZONTAL}},
                                        .margins = {.bottom = NOTICE_BOTTOM},
                                        .text = TextStyle{.text = "提示：首日奖励已发送到邮箱，网络"
                                                                  "异常可能导致延迟，请耐心等待！",
                                            .size = NOTICE_TEXT_SIZE,
                                            .color =
                                                "#ffecaa"},
                                        .gravity = tk::Gravity::CENTER},
                                    {.view = handle<&V::confirm>(),
                                        .picture = pictures::tivoran_bankcard_getsumbit,
                                        .size = {CONFIRM_WIDTH, CONFIRM_HEIGHT},
                                        .pictureSize =
                                            DesignSize{CONFIRM_DECODE_WIDTH, CONFIRM_DECODE_HEIGHT},
                                        .rules = {{ALIGN_PARENT_BOTTOM}, {CENTER_HORIZONTAL}}},
                                }},
                    }},
        .release = {
            {handle<&V::star>(), Release::ClearBitmap},
            {handle<&V::cardPicture>(), Release::ClearBitmap},
            {handle<&V::cardName>(), Release::ClearBitmap},
            {handle<&V::notice>(), Release::ClearBitmap},
            {handle<&V::confirm>(), Release::ClearBitmap},
            {handle<&V::title>(), Release::ClearBitmap},
            {handle<&V::backdrop>(), Release::ClearBitmap},
            {handle<&V::panel>(), Release::RemoveAllViews},
            {handle<&V::root>(), Release::RemoveAllViews},
        }};
}

}  // namespace
}  // namespace reward_screen_table

// One table serves both the build and the release of the screen, so the two work on the same list
// of views. It is made on the first call and lasts until the program ends.
const ViewTable& rewardScreenTable() {
    static const ViewTable table = reward_screen_table::makeTable();
    return table;
}

}  // namespace opsui
