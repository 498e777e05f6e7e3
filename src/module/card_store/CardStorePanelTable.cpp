/*
 * Describes the store's screen as data: small functions return nodes or subtrees, makeTable joins
 * them under the root, and the result is built once and shared. Handles tie the nodes to members
 * of CardStorePanelViews rather than to live views, so one table can serve any store. Siblings are
 * positioned against each other by view id, so an id and the rules that name it have to change
 * together. After a build, placeOnScreen adds the offsets that depend on the screen, and two
 * placement functions position the host's tab list and grid against ids from the table. Release is
 * split in two lists, the content first and the frame after it.
 */
#include "module/card_store/CardStorePanelTable.h"

#include "module/ids/ViewIds.h"
#include "module/scaling/DesignSizes.h"
#include "module/scaling/Scaling.h"

namespace opsui {

// The table's names are its own: the other screens' tables, compiled with it, use the same ones.
namespace card_store_panel_table {
namespace {

using namespace tk::RelativeRule;
using V = CardStorePanelViews;

// The panel and its placement on the design screen.
constexpr DesignSize PANEL = {883, 529};
// The distance from the panel's bottom edge to the top of the background, 45 + 470, not the
// panel's full height of 529. placeOnScreen centres by it, so the upper 14 of the title bar stay
// out of the sum.
constexpr double PANEL_TOP_SPAN = 515;
constexpr double CLOSE_SPAN = 886;
// The frame: the date line at the bottom, the background above it, the title bar on top. Their
// images are wider than the views that show them and are decoded at their own size.
constexpr DesignSize FRAME_IMAGE = {938, 551};
constexpr double FRAME_WIDTH = 880;
constexpr double DATE_LINE_HEIGHT = 35;
constexpr double DATE_LINE_BOTTOM = 10;
constexpr double DATE_TEXT_SIZE = 9;
constexpr double BACKGROUND_HEIGHT = 470;
// The date line's bottom margin plus its height, 10 + 35, so that the background stands directly
// on the date line. A change to either needs the same change here.
constexpr double BACKGROUND_BOTTOM = 45;
constexpr DesignSize TITLE_IMAGE = {939, 67};
constexpr DesignSize ARROW_IMAGE = {51, 56};
constexpr double ARROW_SIZE = 56;
// The summary on the left.
constexpr DesignSize SUMMARY = {293, 418};
constexpr DesignInsets SUMMARY_MARGINS = {.left = 26, .bottom = 48};
constexpr DesignSize BUY_IMAGE = {260, 75};
constexpr DesignSize BUY = {236, 64};
// With the height of 64 the button's top lies at 418 - 45 - 64 = 309 in the summary, which leaves
// 57 for the gift counts that start at 252.
constexpr double BUY_BOTTOM = 45;
constexpr DesignInsets BUY_PADDING = {10, 2, 10, 12};
constexpr double BUY_LABEL_WIDTH = 76;
constexpr double BUY_TEXT_SIZE = 13;
constexpr DesignSize CURRENCY_IMAGE = {60, 56};
constexpr DesignSize CURRENCY = {55, 51};
constexpr double DIVIDER_WIDTH = 2;
constexpr double DIVIDER_INSET = 7;
constexpr double PRICE_TEXT_SIZE = 14;
// Two gifts side by side take 234 of the summary's 293, leaving 59 between them.
constexpr DesignSize GIFT = {117, 90};
constexpr DesignSize FIRST_GIFT_IMAGE = {115, 88};
// Clears the card picture, which ends at 4 + 110 = 114. The gifts then end at 160 + 90 = 250.
constexpr double GIFT_TOP = 160;
constexpr double GIFT_COUNT_TOP = 2;
constexpr double GIFT_COUNT_TEXT_SIZE = 10;
constexpr DesignSize CARD_PICTURE = {299, 110};
constexpr double CARD_PICTURE_TOP = 4;
// The reward area on the right.
constexpr DesignSize REWARD_AREA_IMAGE = {572, 447};
constexpr DesignSize REWARD_AREA = {536, 419};
// Matched to the summary: both tops lie 466 above the panel's bottom (419 + 47 here, 418 + 48
// there), and the area's left edge at 883 - 26 - 536 = 321 clears the summary's right edge at 319
// by 2.
constexpr DesignInsets REWARD_AREA_MARGINS = {.right = 26, .bottom = 47};
constexpr DesignSize STRIP_IMAGE = {474, 40};
// The shade covers 518 to 536 of the reward area's width. The grid ends at 15 + 508 = 523, so its
// last 5 lie under the shade.
constexpr double SHADE_WIDTH = 18;
constexpr DesignSize RULES = {450, 38};
// The top margin and the strip's height add up to 8 + 38 = 46, which is STORE_GRID_TOP: the grid
// starts exactly where the strip ends. Moving or resizing the strip means moving the grid too.
constexpr DesignInsets RULES_MARGINS = {.top = 8, .right = 10};
// The wide right padding of 83 pushes the centred text towards the left of the strip.
constexpr DesignInsets RULES_PADDING = {15, 7, 83, 10};
constexpr double RULES_TEXT_SIZE = 7;

constexpr std::string_view TEXT_COLOUR = "#ffffff";
constexpr std::string_view DIVIDER_COLOUR = "#a35a1a";

// One gift picture, held to the summary's left or right edge by the rule passed as `side`. It
// starts invisible with the default picture, and nothing in the table shows it. The designated
// initialisers here and below must keep the order in which ViewNode declares its fields, or the
// code does not compile.
ViewNode giftNode(ViewHandle view, int id, int side, std::optional<DesignSize> image) {
    return {.view = view,
        .id = id,
        .picture = pictures::tivoran_bankcard_default,
        .pictureAs = PictureAs::Image,
        .size = GIFT,
        .pictureSize = image,
        .rules = {{ALIGN_PARENT_TOP}, {side}},
        .margins = {.top = GIFT_TOP},
        .scaleType = tk::ScaleType::FitXY,
        .invisible = true};
}

// The count under a gift. It takes the gift's width and left edge, so centring the text in this
// view centres it under the picture. `giftId` must belong to a sibling in the summary.
ViewNode giftCountNode(ViewHandle view, int giftId) {
    return {.view = view,
        .size = {GIFT.width, WRAP_CONTENT},
        .rules = {{BELOW, giftId}, {ALIGN_LEFT, giftId}},
        .margins = {.top = GIFT_COUNT_TOP},
        .text = TextStyle{.size = GIFT_COUNT_TEXT_SIZE,
            .bold = true,
            .singleLine = true,
            .ellipsize = tk::TruncateAt::End,
            .color = TEXT_COLOUR},
        .gravity = tk::Gravity::CENTER,
        .invisible = true};
}

// A paging arrow at one end of the title bar: passing ALIGN_LEFT or ALIGN_RIGHT as `side` lines it
// up with that edge of the bar. Both arrows start invisible, so a page without neighbours needs no
// extra step to hide them after the build.
ViewNode arrowNode(ViewHandle view, int id, Picture picture, int side) {
    return {.view = view,
        .id = id,
        .picture = picture,
        .size = {ARROW_SIZE, ARROW_SIZE},
        .pictureSize = ARROW_IMAGE,
        .rules = {{ALIGN_TOP, VopelBankCardLayoutTitleID}, {side, VopelBankCardLayoutTitleID}},
        .invisible = true};
}

// The content is laid out from both ends: the icon on the left, the label on the right, the
// divider against the label, and the price in what remains. The price's right margin is 76 + 2 =
// 78, so a long price is cut with an ellipsis instead of running under the divider or the label.
ViewNode buyButtonNode() {
    return {.view = handle<&V::buyButton>(),
        .id = VopelBankCardLeftButtonID,
        .picture = pictures::tivoran_eachitem_button,
        .size = BUY,
        .pictureSize = BUY_IMAGE,
        .rules = {{ALIGN_PARENT_BOTTOM}, {CENTER_HORIZONTAL}},
        .margins = {.bottom = BUY_BOTTOM},
        .padding = BUY_PADDING,
        .children = {
            {.view = handle<&V::buyLabel>(),
                .id = VopelBankCardLeftTextID,
                .size = {BUY_LABEL_WIDTH, MATCH_PARENT},
                .rules = {{ALIGN_PARENT_RIGHT}},
                .text =
                    TextStyle{
                        .text = "购买", .size = BUY_TEXT_SIZE, .bold = true, .color = TEXT_COLOUR},
                .gravity = tk::Gravity::CENTER},
            {.view = handle<&V::currencyIcon>(),
                .id = VopelBankCardLeftDiamondID,
                .picture = pictures::tivoran_bankcard_leftdiamond,
                .size = CURRENCY,
                .pictureSize = CURRENCY_IMAGE,
                .rules = {{ALIGN_PARENT_LEFT}, {CENTER_VERTICAL}}},
            {.view = handle<&V::divider>(),
                .size = {DIVIDER_WIDTH, MATCH_PARENT},
                .rules = {{LEFT_OF, VopelBankCardLeftTextID}},
                .margins = {.top = DIVIDER_INSET, .bottom = DIVIDER_INSET},
                .backgroundColor = DIVIDER_COLOUR},
            // Between the icon and the divider: the divider has no id of its own, so the price
            // keeps the label's and the divider's width free on its right.
            {.view = handle<&V::price>(),
                .rules = {{RIGHT_OF, VopelBankCardLeftDiamondID}, {ALIGN_PARENT_RIGHT}},
                .margins = {.right = BUY_LABEL_WIDTH + DIVIDER_WIDTH},
                .text = TextStyle{.size = PRICE_TEXT_SIZE,
                    .bold = true,
                    .singleLine = true,
                    .ellipsize = tk::TruncateAt::End,
                    .color = TEXT_COLOUR},
                .gravity = tk::Gravity::CENTER},
        }};
}

// Places its children from the summary's own edges: the picture and gifts from the top, the buy
// button from the bottom. A change to the summary's height therefore moves only the button
// relative to the rest.
ViewNode summaryNode() {
    return {.view = handle<&V::summary>(),
        .picture = pictures::tivoran_bankcard_leftbg,
        .size = SUMMARY,
        .rules = {{ALIGN_PARENT_BOTTOM}, {ALIGN_PARENT_LEFT}},
        .margins = SUMMARY_MARGINS,
        .children = {
            buyButtonNode(),
            giftNode(handle<&V::giftOne>(), VopelBankCardLeftGiftOneID, ALIGN_PARENT_LEFT,
                FIRST_GIFT_IMAGE),
            giftCountNode(handle<&V::giftOneCount>(), VopelBankCardLeftGiftOneID),
            giftNode(handle<&V::giftTwo>(), VopelBankCardLeftGiftTwoID, ALIGN_PARENT_RIGHT,
                std::nullopt),
            giftCountNode(handle<&V::giftTwoCount>(), VopelBankCardLeftGiftTwoID),
            {.view = handle<&V::cardPicture>(),
                .size = CARD_PICTURE,
                .rules = {{ALIGN_PARENT_TOP}, {CENTER_HORIZONTAL}},
                .margins = {.top = CARD_PICTURE_TOP},
                .scaleType = tk::ScaleType::FitXY},
        }};
}

// The order of the children matters, since later ones lie over earlier ones. The tab list belongs
// at index 3, behind the arrows, and the grid directly after the reward area, at index 8 once the
// tab list is in, behind the shade and the rules strip. Adding or moving a child shifts these
// places. The panel has no vertical rule, as its top margin comes from placeOnScreen.
ViewNode frameNodes() {
    return {.view = handle<&V::panel>(),
        .size = PANEL,
        .rules = {{CENTER_HORIZONTAL}},
        .children = {
            {.view = handle<&V::dateLine>(),
                .picture = pictures::tivoran_bankcard_bgbottom,
                .size = {FRAME_WIDTH, DATE_LINE_HEIGHT},
                .pictureSize = FRAME_IMAGE,
                .rules = {{ALIGN_PARENT_BOTTOM}, {CENTER_HORIZONTAL}},
                .margins = {.bottom = DATE_LINE_BOTTOM},
                .text = TextStyle{.size = DATE_TEXT_SIZE, .bold = true, .color = TEXT_COLOUR},
                .gravity = tk::Gravity::CENTER},
            {.view = handle<&V::panelBackground>(),
                .picture = pictures::tivoran_bankcard_bg,
                .size = {FRAME_WIDTH, BACKGROUND_HEIGHT},
                .pictureSize = FRAME_IMAGE,
                .rules = {{ALIGN_PARENT_BOTTOM}, {CENTER_HORIZONTAL}},
                .margins = {.bottom = BACKGROUND_BOTTOM}},
            {.view = handle<&V::titleBar>(),
                .id = VopelBankCardLayoutTitleID,
                .picture = pictures::tivoran_bankcard_titlebg,
                .size = {PANEL.width, STORE_TITLE_HEIGHT},
                .pictureSize = TITLE_IMAGE,
                .rules = {{ALIGN_PARENT_TOP}}},
            // The host's tab list goes here, over the title bar.
            arrowNode(handle<&V::previousArrow>(), VopelBankCardFontID,
                pictures::tivoran_bankcard_font, ALIGN_LEFT),
            arrowNode(handle<&V::nextArrow>(), VopelBankCardArrowID,
                pictures::tivoran_bankcard_arrow, ALIGN_RIGHT),
            summaryNode(),
            {.view = handle<&V::rewardArea>(),
                .id = VopelBankCardRightLayoutID,
                .picture = pictures::tivoran_bankcard_rightbg,
                .size = REWARD_AREA,
                .pictureSize = REWARD_AREA_IMAGE,
                .rules = {{ALIGN_PARENT_BOTTOM}, {ALIGN_PARENT_RIGHT}},
                .margins = REWARD_AREA_MARGINS},
            // The host's grid goes here, in the reward area.
            {.view = handle<&V::shade>(),
                .picture = pictures::tivoran_bankcard_rightghostbg,
                .size = {SHADE_WIDTH, REWARD_AREA.height},
                .pictureSize = STRIP_IMAGE,
                .rules = {{ALIGN_RIGHT, VopelBankCardRightLayoutID},
                    {ALIGN_TOP, VopelBankCardRightLayoutID}}},
            {.view = handle<&V::rulesStrip>(),
                .id = VopelBankCardRightTopLayoutID,
                .picture = pictures::tivoran_bankcard_righttop,
                .size = RULES,
                .pictureSize = STRIP_IMAGE,
                .rules = {{ALIGN_TOP, VopelBankCardRightLayoutID},
                    {ALIGN_RIGHT, VopelBankCardRightLayoutID}},
                .margins = RULES_MARGINS,
                .padding = RULES_PADDING,
                .text = TextStyle{.size = RULES_TEXT_SIZE, .color = TEXT_COLOUR},
                .gravity = tk::Gravity::CENTER},
        }};
}

// The catcher comes first, so the close button and the panel lie above it. The release steps cover
// only the frame and take children before their containers, with the root last. A node added to
// the table needs a step either here or in cardStoreContentRelease.
ViewTable makeTable() {
    return ViewTable{
        .root = {.view = handle<&V::root>(),
            .children =
                {
                    {.view = handle<&V::catcher>(), .picture = pictures::tivoran_bankcard_getbg},
                    {.view = handle<&V::closeButton>(),
                        .id = VopelBankCardBackID,
                        .picture = pictures::tivoran_close,
                        .size = {HOME_BACK_WIDTH, HOME_BACK_HEIGHT},
                        .rules = {{ALIGN_PARENT_TOP}}},
                    frameNodes(),
                }},
        .release = {
            {handle<&V::titleBar>(), Release::ClearBitmap},
            {handle<&V::dateLine>(), Release::ClearBitmap},
            {handle<&V::panelBackground>(), Release::ClearBitmap},
            {handle<&V::panel>(), Release::ClearBitmap, true},
            {handle<&V::closeButton>(), Release::ClearBitmap},
            {handle<&V::catcher>(), Release::ClearBitmap},
            {handle<&V::root>(), Release::ClearBitmap, true},
        }};
}

}  // namespace
}  // namespace card_store_panel_table

// Built on the first call and kept until the program ends, so callers may hold the reference.
const ViewTable& cardStorePanelTable() {
    static const ViewTable table = card_store_panel_table::makeTable();
    return table;
}

const std::vector<ReleaseStep>& cardStoreContentRelease() {
    using namespace card_store_panel_table;
    // Pictures inside the buy button go before the button, and the button before the summary that
    // contains it. The steps with `true` are those for layouts with children. The text views that
    // have no picture are just dropped, at the end.
    static const std::vector<ReleaseStep> steps = {
        {handle<&V::shade>(), Release::ClearBitmap},
        {handle<&V::rulesStrip>(), Release::ClearBitmap},
        {handle<&V::rewardArea>(), Release::ClearLayoutNinePatch},
        {handle<&V::cardPicture>(), Release::ClearBitmap},
        {handle<&V::giftOne>(), Release::ClearBitmap},
        {handle<&V::giftTwo>(), Release::ClearBitmap},
        {handle<&V::currencyIcon>(), Release::ClearBitmap},
        {handle<&V::divider>(), Release::ClearBitmap},
        {handle<&V::buyButton>(), Release::ClearBitmap, true},
        {handle<&V::summary>(), Release::ClearBitmap, true},
        {handle<&V::previousArrow>(), Release::ClearBitmap},
        {handle<&V::nextArrow>(), Release::ClearBitmap},
        {handle<&V::giftOneCount>(), Release::Drop},
        {handle<&V::giftTwoCount>(), Release::Drop},
        {handle<&V::price>(), Release::Drop},
        {handle<&V::buyLabel>(), Release::Drop},
    };
    return steps;
}

// Needs a finished build, because it dereferences the close button and the panel. It sets one
// margin on each and leaves the rest of their layout parameters alone.
void placeOnScreen(const Scaling& s, const CardStorePanelViews& views) {
    using namespace card_store_panel_table;
    // Centres a span 3 wider than the panel. At a scale of one on a screen 1280 wide, the button
    // starts at (1280 - 886) / 2 = 197 and the panel at 198.5.
    views.closeButton->layoutParamsOrDefault().margins.left =
        static_cast<float>((s.screenWidth() - s.marginLeftTen(CLOSE_SPAN)) / 2);
    const double closeHeight = s.marginLeftTen(HOME_BACK_HEIGHT);
    // Centres the span in the height left below the close button, then adds that button's height
    // back. With a scaled button height of 65, a scaled span of 515 and a screen height of 720,
    // the margin is (720 - 65 - 515) / 2 + 65 = 135.
    views.panel->layoutParamsOrDefault().margins.top = static_cast<float>(
        (s.screenHeight() - closeHeight - s.marginLeftTen(PANEL_TOP_SPAN)) / 2 + closeHeight);
}

// The rule names the title bar's id, so the list has to be added to the panel, as the bar's
// sibling. Centred, it leaves (883 - 788) / 2 = 47.5 on each side, and the arrows, 56 wide,
// overlap its ends by 8.5.
tk::LayoutParams tabListPlacement(const Scaling& s) {
    using namespace card_store_panel_table;
    tk::LayoutParams params = s.getRelaLayoutParams(STORE_TAB_LIST_WIDTH, STORE_TITLE_HEIGHT);
    params.addRule(ALIGN_TOP, VopelBankCardLayoutTitleID);
    params.addRule(CENTER_HORIZONTAL);
    return params;
}

// Offsets count from the reward area's top left corner, so the grid also has to be a child of the
// panel. The reward area is an image view beside it, not its container. The grid ends at 46 + 364
// = 410 of the area's 419.
tk::LayoutParams gridPlacement(const Scaling& s) {
    using namespace card_store_panel_table;
    tk::LayoutParams params = s.getRelaLayoutParams(STORE_GRID_WIDTH, STORE_GRID_HEIGHT);
    params.addRule(ALIGN_LEFT, VopelBankCardRightLayoutID);
    params.addRule(ALIGN_TOP, VopelBankCardRightLayoutID);
    params.margins.left = static_cast<float>(s.marginLeftTen(STORE_GRID_LEFT));
    params.margins.top = static_cast<float>(s.marginLeftTen(STORE_GRID_TOP));
    return params;
}

}  // namespace opsui
