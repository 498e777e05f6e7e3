/*
 * Describes a lucky-bag card as data: a tree of nodes, each tying a member of LuckyBagCardViews to
 * a view id, size, placement rules, margins and starting look, followed by the steps that release
 * the views. The tree is put together on the first call of the accessor at the end, and later
 * calls get the same object. Four alike rows come from one helper, the rest is written out in
 * place. Siblings place themselves by each other's ids, and LuckyBagCardBinder later fills in the
 * goods and switches between the looks, so ids, starting values and binder have to stay in step.
 */
#include "module/lucky_bag/LuckyBagCardTable.h"

#include "module/ids/ViewIds.h"
#include "module/lucky_bag/LuckyBagCardViews.h"

namespace opsui {

// The table's names are its own: the other screens' tables, compiled with it, use the same ones.
namespace lucky_bag_card_table {
namespace {

using namespace tk::RelativeRule;
using V = LuckyBagCardViews;

// Sizes here are design pixels, before scaling. Those the binder sets as well, such as
// CARD_ICON_WIDTH or CARD_COUNTER_WIDTH, are shared with it and not defined in this list: the
// binder returns a reused card to the same values the table starts from.
constexpr double CARD_WIDTH = 258;
constexpr double CARD_HEIGHT = 422;
// Keeps the inner layout off the card's right edge. Views centred by CENTER_HORIZONTAL are centred
// in the inner layout, not in the card, while the counter hangs on the card and ignores this
// margin.
constexpr double INNER_RIGHT = 10;
constexpr double PRIZE_TOP = 18;
// The panel's padding takes 15 on each side, so a row is 227 - 2 * 15 = 197 wide.
constexpr double CONTENTS_WIDTH = 227;
constexpr double CONTENTS_HEIGHT = 210;
// Measured from the bottom of the inner layout, as is the buy button's margin of -2, so the panel
// ends 32 + 2 = 34 above the button's lower edge.
constexpr double CONTENTS_BOTTOM = 32;
constexpr double CONTENTS_SIDE = 15;
// Has to stay larger than PLATE_OVERLAP: the plate covers the panel's top 26, so the first row,
// starting at 28, clears it by 2.
constexpr double CONTENTS_TOP = 28;
constexpr double CONTENTS_INNER_BOTTOM = 25;
constexpr double PLATE_WIDTH = 233;
constexpr double PLATE_HEIGHT = 74;
// Used as a negative bottom margin on a view placed ABOVE the panel, which pushes it down over the
// panel: of the plate's 74, 48 stand above the panel's top edge and 26 lie on it.
constexpr double PLATE_OVERLAP = 26;
constexpr double NAME_IMAGE_TOP = 16;
// Width of the button view only. Its picture is decoded at CARD_BUY_IMAGE_WIDTH, the width the
// binder uses too when it swaps the available and sold-out pictures.
constexpr double BUY_WIDTH = 182;
// Also applied as a negative margin: the button's lower edge lies 2 below the bottom of the inner
// layout.
constexpr double BUY_BELOW_CARD = 2;
// Of the 182, this padding leaves 172. The label takes 70 and the separator 2, so icon and price
// share 100; with the binder's 18 wide money icon the price gets 82.
constexpr double BUY_PADDING_LEFT = 10;
constexpr double BUY_PADDING_BOTTOM = 7;
constexpr double SEPARATOR_WIDTH = 2;
// Kept free above and below the separator, which otherwise fills the button's height inside its
// padding, so the line is 14 shorter than that space.
constexpr double SEPARATOR_INSET = 7;
// The label is fixed in width and anchored at the right, and separator and price are placed from
// it leftwards. Widening it takes the room from the price, which is then cut with an ellipsis
// sooner.
constexpr double LABEL_WIDTH = 70;
constexpr double LABEL_HEIGHT = 45;
constexpr double BUY_TEXT_SIZE = 12;
constexpr double BANNER_WIDTH = 178;
constexpr double BANNER_HEIGHT = 32;
// Counted from the button's lower edge, not its top, because the banner uses ALIGN_BOTTOM. That
// edge is 34 below the panel's, so the banner ends 40 - 34 = 6 above the panel's lower edge and,
// being 32 high, covers the strip from 6 to 38 above it.
constexpr double BANNER_ABOVE_BUY = 40;
constexpr double BANNER_TEXT_SIZE = 8;
constexpr double COUNTER_TOP = 22;
constexpr double COUNTER_RIGHT = 2;
// With the 3 on the right this takes 18 of the counter's width. For a total limit the binder sets
// the width to 118, leaving 100.
constexpr double COUNTER_PADDING_LEFT = 15;
constexpr double COUNTER_PADDING_RIGHT = 3;
constexpr double COUNTER_PADDING_BOTTOM = 8;
// Used for the day mark and the limit mark alike. In the 118 wide counter the day mark is hidden,
// so the count gets 100 - 34 - 21 = 45; showing the day mark costs another 34, which is why the
// binder changes the width together with that mark.
constexpr double MARK_WIDTH = 34;
constexpr double MARK_HEIGHT = 24;
constexpr double TIMES_WIDTH = 21;
constexpr double MARK_TOP = 4;
constexpr double COUNT_TEXT_SIZE = 8;
constexpr double ROW_HEIGHT = 38;
// Space above a row, left out for the first one, so the rows start at 0, 41, 82 and 123 inside the
// panel's padding.
constexpr double ROW_GAP = 3;
constexpr double ROW_TEXT_SIZE = 9;
// Limits how wide a goods name may grow. No rule ties the name to the icon, so this cap is what
// keeps a long name from running left into it; the rest is replaced by an ellipsis.
constexpr int ROW_TEXT_EMS = 6;

// The parts in which one contents row differs from the next. It is filled by position, and the
// three handles share one type as the three ids do, so a swapped pair still compiles and ties a
// view to the wrong id.
struct RowNodes {
    ViewHandle layout, icon, name;
    int layoutId, iconId, nameId;
};

// As wide as the panel inside its padding: a row of the panel's full 227 would reach past the
// right padding, where the panel cuts off the right-aligned name.
ViewNode row(const RowNodes& r, bool first) {
    // The icon has no picture and the name no text here: the binder supplies both, with a default
    // icon and an empty name where the goods have none. ParentKind::Linear is needed because the
    // contents panel is a LinearLayout, unlike the parents of the other nodes below the card.
    return {.view = r.layout,
        .id = r.layoutId,
        .size = {MATCH_PARENT, ROW_HEIGHT},
        .parent = ParentKind::Linear,
        .margins = {.top = first ? 0 : ROW_GAP},
        .children = {
            {.view = r.icon,
                .id = r.iconId,
                .size = {CARD_ROW_ICON_SIDE, CARD_ROW_ICON_SIDE},
                .rules = {{ALIGN_PARENT_LEFT}, {CENTER_VERTICAL}},
                .scaleType = tk::ScaleType::FitXY},
            {.view = r.name,
                .id = r.nameId,
                .size = {WRAP_CONTENT, WRAP_CONTENT},
                .rules = {{ALIGN_PARENT_RIGHT}, {CENTER_VERTICAL}},
                .text = TextStyle{.size = ROW_TEXT_SIZE,
                    .singleLine = true,
                    .ellipsize = tk::TruncateAt::End,
                    .color = "#FFFFFFFF",
                    .maxEms = ROW_TEXT_EMS,
                    .wholeSize = true},
                .gravity = tk::Gravity::RIGHT | tk::Gravity::CENTER_VERTICAL},
        }};
}

// Children are listed from back to front: the plate and the banner come after the panel they
// overlap, and the counter after the inner layout. An id named in a rule must belong to a sibling,
// so moving a view to another parent means revising the rules that point at it. Price, label and
// separator get no colour here; the binder sets them with the button's look.
ViewTable makeTable() {
    return ViewTable{
        .root =
            {.view = handle<&V::card>(),
                .id = eachItemBgLayoutID,
                .picture = pictures::tivoran_eachitem_bg,
                .size = {CARD_WIDTH, CARD_HEIGHT},
                .parent = ParentKind::List,
                .children =
                    {
                        {.view = handle<&V::inner>(),
                            .id = eachItemLayoutID,
                            .margins = {.right = INNER_RIGHT},
                            .children =
                                {
                                    {.view = handle<&V::prize>(),
                                        .id = eachPrizeImgID,
                                        .size = {CARD_PRIZE_WIDTH, CARD_PRIZE_HEIGHT},
                                        .rules = {{ALIGN_PARENT_TOP}, {CENTER_HORIZONTAL}},
                                        .margins = {.top = PRIZE_TOP},
                                        .scaleType = tk::ScaleType::FitXY},
                                    {.view = handle<&V::contents>(),
                                        .id = eachItemListID,
                                        .picture = pictures::tivoran_eachitem_detailbg,
                                        .size = {CONTENTS_WIDTH, CONTENTS_HEIGHT},
                                        .rules = {{ALIGN_PARENT_BOTTOM}, {CENTER_HORIZONTAL}},
                                        .margins = {.bottom = CONTENTS_BOTTOM},
                                        .padding = {CONTENTS_SIDE, CONTENTS_TOP, CONTENTS_SIDE,
                                            CONTENTS_INNER_BOTTOM},
                                        .orientation = tk::LinearLayout::VERTICAL,
                                        .children =
                                            {
                                                row({handle<&V::row1>(), handle<&V::row1Icon>(),
                                                        handle<&V::row1Name>(), eachItemListOneID,
                                                        eachItemOneImgID, eachItemOneTextID},
                                                    true),
                                                row({handle<&V::row2>(), handle<&V::row2Icon>(),
                                                        handle<&V::row2Name>(), eachItemListTwoID,
                                                        eachItemTwoImgID, eachItemTwoTextID},
                                                    false),
                                                row({handle<&V::row3>(), handle<&V::row3Icon>(),
                                                        handle<&V::row3Name>(), eachItemListThreeID,
                                                        eachItemThreeImgID, eachItemThreeTextID},
                                                    false),
                                                row({handle<&V::row4>(), handle<&V::row4Icon>(),
                                                        handle<&V::row4Name>(), eachItemListFourID,
                                                        eachItemFourImgID, eachItemFourTextID},
                                                    false),
                                            }},
                                    // Over the top of the contents panel, overlapping it.
                                    {.view = handle<&V::plate>(),
                                        .id = eachItemTitleBgID,
                                        .picture = pictures::tivoran_eachitem_titlebg,
                                        .size = {PLATE_WIDTH, PLATE_HEIGHT},
                                        .rules = {{ABOVE, eachItemListID}, {CENTER_HORIZONTAL}},
                                        .margins = {.bottom = -PLATE_OVERLAP},
                                        .children = {{.view = handle<&V::nameImage>(),
                                            .id = eachItemTitleID,
                                            .picture =
                                                pictures::tivoran_eachitem_title.packagedOnly(),
                                            .pictureAs = PictureAs::Image,
                                            .size = {CARD_NAME_IMAGE_WIDTH, CARD_NAME_IMAGE_HEIGHT},
                                            .rules = {{ALIGN_PARENT_TOP}, {CENTER_HORIZONTAL}},
                                            .margins = {.top = NAME_IMAGE_TOP}}}},
                                    {.view = handle<&V::buyButton>(),
                                        .id = eachBuyButtonID,
                                        .picture = pictures::tivoran_eachitem_button,
                                        .size = {BUY_WIDTH, CARD_BUY_HEIGHT},
                                        .pictureSize =
                                            DesignSize{CARD_BUY_IMAGE_WIDTH, CARD_BUY_HEIGHT},
                                        .rules = {{ALIGN_PARENT_BOTTOM}, {CENTER_HORIZONTAL}},
                                        .margins = {.bottom = -BUY_BELOW_CARD},
                                        .padding = {.left = BUY_PADDING_LEFT,
                                            .bottom = BUY_PADDING_BOTTOM},
                                        .clickable = true,
                                        .children =
                                            {
                                                {.view = handle<&V::currencyIcon>(),
                                                    .id = eachBuyZhuanshiID,
                                                    .picture = pictures::tivoran_eachitem_zhuanshi,
                                                    .size = {CARD_ICON_WIDTH, CARD_ICON_HEIGHT},
                                                    .pictureSize =
                                                        DesignSize{CARD_DIAMOND_ICON_WIDTH,
                                                            CARD_ICON_HEIGHT},
                                                    .rules =
                                                        {{ALIGN_PARENT_LEFT}, {ALIGN_PARENT_TOP}},
                                                    .margins = {.top = CARD_ICON_TOP}},
                                                {.view = handle<&V::label>(),
                                                    .id = eachBuyTextID,
                                                    .size = {LABEL_WIDTH, LABEL_HEIGHT},
                                                    .rules =
                                                        {{ALIGN_PARENT_RIGHT}, {CENTER_VERTICAL}},
                                                    .text = TextStyle{.text = "购买", .size = BUY_TEXT_SIZE},
                                                    .gravity = tk::Gravity::CENTER},
                                                {.view = handle<&V::separator>(),
                                                    .id = eachBuyLineID,
                                                    .size = {SEPARATOR_WIDTH, MATCH_PARENT},
                                                    .rules = {{LEFT_OF, eachBuyTextID}},
                                                    .margins =
                                                        {.top = SEPARATOR_INSET,
                                                            .bottom = SEPARATOR_INSET}},
                                                {.view = handle<&V::price>(),
                                                    .id = eachBuyMoneyID,
                                                    .rules =
                                                        {{RIGHT_OF, eachBuyZhuanshiID},
                                                            {LEFT_OF, eachBuyLineID}},
                                                    .text = TextStyle{.size = BUY_TEXT_SIZE, .bold = true, .singleLine = true, .ellipsize = tk::TruncateAt::End},
                                                    .gravity = tk::Gravity::CENTER},
                                            }},
                                    {.view = handle<&V::banner>(),
                                        .id = eachBuyPurchaseButtonID,
                                        .picture = pictures::tivoran_eachitem_purchasebutton,
                                        .size = {BANNER_WIDTH, BANNER_HEIGHT},
                                        .rules = {{ALIGN_BOTTOM, eachBuyButtonID},
                                            {CENTER_HORIZONTAL}},
                                        .margins = {.bottom = BANNER_ABOVE_BUY},
                                        .text = TextStyle{.text = "今日已达购买上限",
                                            .size = BANNER_TEXT_SIZE,
                                            .color = "#fffeef"},
                                        .gravity = tk::Gravity::CENTER,
                                        .gone = true},
                                }},
                        // On the card itself, over the inner layout.
                        {.view = handle<&V::counter>(),
                            .id = eachItemBuyNumID,
                            .picture = pictures::tivoran_eachitem_unpurchase,
                            .size = {CARD_COUNTER_WIDTH, CARD_COUNTER_HEIGHT},
                            .rules = {{ALIGN_PARENT_TOP}, {ALIGN_PARENT_RIGHT}},
                            .margins = {.top = COUNTER_TOP, .right = COUNTER_RIGHT},
                            .padding = {.left = COUNTER_PADDING_LEFT,
                                .right = COUNTER_PADDING_RIGHT,
                                .bottom = COUNTER_PADDING_BOTTOM},
                            .children =
                                {
                                    {.view = handle<&V::dayMark>(),
                                        .id = eachItemBuyDayID,
                                        .picture = pictures::tivoran_eachitem_purchaseday,
                                        .size = {MARK_WIDTH, MARK_HEIGHT},
                                        .rules = {{ALIGN_PARENT_LEFT}, {ALIGN_PARENT_TOP}},
                                        .margins = {.top = MARK_TOP}},
                                    // At the left when the day mark is gone.
                                    {.view = handle<&V::limitMark>(),
                                        .id = eachItemBuyPurcheID,
                                        .picture = pictures::tivoran_eachitem_purchasepurchase,
                                        .size = {MARK_WIDTH, MARK_HEIGHT},
                                        .rules = {{RIGHT_OF, eachItemBuyDayID}, {ALIGN_PARENT_TOP}},
                                        .alignWithParentIfMissing = true,
                                        .margins = {.top = MARK_TOP}},
                                    {.view = handle<&V::timesMark>(),
                                        .id = eachItemBuyCiID,
                                        .picture = pictures::tivoran_eachitem_purchaseci,
                                        .size = {TIMES_WIDTH, MARK_HEIGHT},
                                        .rules = {{ALIGN_PARENT_RIGHT}, {ALIGN_PARENT_TOP}},
                                        .margins = {.top = MARK_TOP}},
                                    {.view = handle<&V::count>(),
                                        .id = eachItemBuyNumberID,
                                        .rules = {{RIGHT_OF, eachItemBuyPurcheID},
                                            {LEFT_OF, eachItemBuyCiID}},
                                        .text = TextStyle{.size = COUNT_TEXT_SIZE, .bold = true, .color = "#822F0E"},
                                        .gravity = tk::Gravity::CENTER},
                                }},
                    }},
        // Every picture first, then the children; the card's own children go last, by its screen.
        .release = {
            {handle<&V::card>(), Release::ClearBitmap},
            {handle<&V::prize>(), Release::ClearBitmap},
            {handle<&V::contents>(), Release::ClearBitmap},
            {handle<&V::plate>(), Release::ClearBitmap},
            {handle<&V::nameImage>(), Release::ClearBitmap},
            {handle<&V::currencyIcon>(), Release::ClearBitmap},
            {handle<&V::separator>(), Release::ClearBitmap},
            {handle<&V::buyButton>(), Release::ClearBitmap, true},
            {handle<&V::dayMark>(), Release::ClearBitmap},
            {handle<&V::limitMark>(), Release::ClearBitmap},
            {handle<&V::timesMark>(), Release::ClearBitmap},
            {handle<&V::counter>(), Release::ClearBitmap, true},
            {handle<&V::banner>(), Release::ClearBitmap},
            {handle<&V::row1Icon>(), Release::ClearBitmap},
            {handle<&V::row2Icon>(), Release::ClearBitmap},
            {handle<&V::row3Icon>(), Release::ClearBitmap},
            {handle<&V::row4Icon>(), Release::ClearBitmap},
            {handle<&V::row1>(), Release::RemoveAllViews},
            {handle<&V::row2>(), Release::RemoveAllViews},
            {handle<&V::row3>(), Release::RemoveAllViews},
            {handle<&V::row4>(), Release::RemoveAllViews},
            {handle<&V::inner>(), Release::RemoveAllViews},
        }};
}

}  // namespace
}  // namespace lucky_bag_card_table

// The table refers to members of LuckyBagCardViews rather than to the views of one card, so a
// single constant table serves them all. The reference stays valid until the program ends.
const ViewTable& luckyBagCardTable() {
    // Built when first asked for, not at program start, and the language guarantees that this
    // happens once even if several threads call at the same time.
    static const ViewTable table = lucky_bag_card_table::makeTable();
    return table;
}

}  // namespace opsui
