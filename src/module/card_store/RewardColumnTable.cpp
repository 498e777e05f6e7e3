/*
 * Describes a reward column as static layout data: a list row with an upper and a lower slot of
 * the same design. One function produces the node of either slot from its handles and ids, so a
 * change to the design reaches both. The handles point into RewardColumnViews, which the builder
 * fills and the release steps read again. The steps are appended in the order they are to run:
 * lower slot, upper slot, then the column itself.
 */
#include "module/card_store/RewardColumnTable.h"

#include "module/card_store/RewardColumnViews.h"
#include "module/ids/ViewIds.h"

namespace opsui {

// The table's names are its own: the other screens' tables, compiled with it, use the same ones.
namespace reward_column_table {
namespace {

using namespace tk::RelativeRule;
using V = RewardColumnViews;

constexpr double COLUMN_WIDTH = 186;
// Two slots and the gap between them make up this height: 179 + 6 + 179 = 364. A change to the
// slot or the gap has to be carried over here.
constexpr double COLUMN_HEIGHT = 364;
constexpr double SLOT_HEIGHT = 179;
constexpr double SLOT_GAP = 6;
// Height of the background and the claimed overlay, 7 less than the slot. The claim button is
// aligned to the slot's bottom, so it reaches 7 below the background's edge.
constexpr double ITEM_HEIGHT = 172;
// The size the background and overlay pictures are decoded at, apart from the 186 by 172 the views
// take up.
constexpr DesignSize ITEM_IMAGE = {198, 183};
constexpr double DAY_HEIGHT = 34;
// Applied on both sides of a text as wide as its parent, which leaves 186 - 16 - 16 = 154 for the
// day.
constexpr double DAY_SIDE = 16;
constexpr double PICTURE_WIDTH = 130;
constexpr double PICTURE_HEIGHT = 100;
constexpr DesignInsets PICTURE_MARGINS = {.top = 40, .bottom = 50};
constexpr DesignSize COUNT_IMAGE = {77, 35};
constexpr double COUNT_WIDTH = 70;
constexpr double COUNT_HEIGHT = 32;
constexpr double COUNT_TOP = 4;
constexpr DesignInsets COUNT_PADDING = {9, 0, 4, 6};
constexpr double BUTTON_WIDTH = 131;
constexpr double BUTTON_HEIGHT = 42;
constexpr DesignInsets BUTTON_PADDING = {.bottom = 8};
constexpr double TEXT_SIZE = 9;
constexpr std::string_view TEXT_COLOUR = "#ffffff";

// A slot's handles and view ids: container, background, day, picture, claimed overlay, count,
// claim button.
struct Slot {
    // The two arrays run in parallel: the same index means the same view in both, and slotNode and
    // releaseSlot address them by bare number. A view inserted in the middle shifts the numbers in
    // both functions.
    ViewHandle views[7];
    int ids[7];
};

// Only the placement differs between the slots, so the rules and margins come from the caller. The
// children go from back to front: the background first, the claimed overlay over the day and the
// picture, and the count and button after it. Moving an entry changes what covers what.
ViewNode slotNode(const Slot& slot, std::vector<PlacementRule> rules, DesignInsets margins) {
    const TextStyle label{.size = TEXT_SIZE, .bold = true, .color = TEXT_COLOUR};
    return {.view = slot.views[0],
        .id = slot.ids[0],
        .size = {COLUMN_WIDTH, SLOT_HEIGHT},
        .rules = std::move(rules),
        .margins = margins,
        .children = {
            {.view = slot.views[1],
                .id = slot.ids[1],
                .picture = pictures::tivoran_bankcard_itembg,
                .size = {COLUMN_WIDTH, ITEM_HEIGHT},
                .pictureSize = ITEM_IMAGE},
            {.view = slot.views[2],
                .id = slot.ids[2],
                .size = {MATCH_PARENT, DAY_HEIGHT},
                .margins = {.left = DAY_SIDE, .right = DAY_SIDE},
                .text = TextStyle{.size = TEXT_SIZE, .color = TEXT_COLOUR},
                .gravity = tk::Gravity::CENTER_VERTICAL},
            {.view = slot.views[3],
                .id = slot.ids[3],
                .picture = pictures::tivoran_bankcard_default,
                .pictureAs = PictureAs::Image,
                .size = {PICTURE_WIDTH, PICTURE_HEIGHT},
                .rules = {{CENTER_HORIZONTAL}},
                .margins = PICTURE_MARGINS,
                .scaleType = tk::ScaleType::FitXY},
            {.view = slot.views[4],
                .id = slot.ids[4],
                .picture = pictures::tivoran_bankcard_itemgivebg,
                .size = {COLUMN_WIDTH, ITEM_HEIGHT},
                .pictureSize = ITEM_IMAGE,
                .gone = true},
            {.view = slot.views[5],
                .id = slot.ids[5],
                .picture = pictures::tivoran_bankcard_itemnumber,
                .size = {COUNT_WIDTH, COUNT_HEIGHT},
                .pictureSize = COUNT_IMAGE,
                .rules = {{ALIGN_PARENT_TOP}, {ALIGN_PARENT_RIGHT}},
                .margins = {.top = COUNT_TOP},
                .padding = COUNT_PADDING,
                .text = label,
                .gravity = tk::Gravity::CENTER},
            {.view = slot.views[6],
                .id = slot.ids[6],
                .picture = pictures::tivoran_eachitem_button,
                .size = {BUTTON_WIDTH, BUTTON_HEIGHT},
                .pictureSize = DesignSize{REWARD_BUTTON_IMAGE_WIDTH, REWARD_BUTTON_IMAGE_HEIGHT},
                .rules = {{ALIGN_PARENT_BOTTOM}, {CENTER_HORIZONTAL}},
                .padding = BUTTON_PADDING,
                .text = label,
                .gravity = tk::Gravity::CENTER},
        }};
}

// A slot's pictures go first, then its views are detached.
void releaseSlot(const Slot& slot, std::vector<ReleaseStep>& steps) {
    // By the order of Slot these are the claim button, the claimed overlay, the picture and the
    // background, taken from front to back.
    for (int view : {6, 4, 3, 1}) steps.push_back({slot.views[view], Release::ClearBitmap});
    steps.push_back({slot.views[0], Release::RemoveAllViews});
}

ViewTable makeTable() {
    const Slot upper{{handle<&V::upper>(), handle<&V::upperBackground>(), handle<&V::upperDay>(),
                         handle<&V::upperPicture>(), handle<&V::upperClaimed>(),
                         handle<&V::upperCount>(), handle<&V::upperButton>()},
        {VopelBankCardItemLayoutID, VopelBankCardItemBgID, VopelBankCardItemDayID,
            VopelBankCardItemImgID, VopelBankCardItemGiveBgID, VopelBankCardItemNumberID,
            VopelBankCardItemButtonID}};
    // The lower slot's ids differ from the upper's only in word order, ItemCard against CardItem.
    // Each slot needs its own set, because views are later looked up by id within the whole column
    // and a shared id could yield the other slot's view.
    const Slot lower{{handle<&V::lower>(), handle<&V::lowerBackground>(), handle<&V::lowerDay>(),
                         handle<&V::lowerPicture>(), handle<&V::lowerClaimed>(),
                         handle<&V::lowerCount>(), handle<&V::lowerButton>()},
        {VopelBankItemCardLayoutID, VopelBankItemCardBgID, VopelBankItemCardDayID,
            VopelBankItemCardImgID, VopelBankItemCardGiveBgID, VopelBankItemCardNumberID,
            VopelBankItemCardButtonID}};
    // The lower slot is placed relative to the upper container's id, so that container has to be a
    // sibling carrying exactly this id. The 6 of margin above it forms the gap.
    ViewTable table{
        .root = {.view = handle<&V::column>(),
            .id = VopelBankCardLayoutItemID,
            .size = {COLUMN_WIDTH, COLUMN_HEIGHT},
            .parent = ParentKind::List,
            .children = {
                slotNode(upper, {{ALIGN_PARENT_TOP}}, {}),
                slotNode(lower, {{BELOW, VopelBankCardItemLayoutID}}, {.top = SLOT_GAP}),
            }}};
    // Each call appends five steps, four pictures and one detaching, and the column's own step
    // follows as the eleventh. The column goes last so that the slots are emptied while they still
    // hang in it.
    releaseSlot(lower, table.release);
    releaseSlot(upper, table.release);
    table.release.push_back({handle<&V::column>(), Release::RemoveAllViews});
    return table;
}

}  // namespace
}  // namespace reward_column_table

const ViewTable& rewardColumnTable() {
    // Made once, on first use, and then shared by all columns; nothing in it may belong to a
    // single position or group.
    static const ViewTable table = reward_column_table::makeTable();
    return table;
}

}  // namespace opsui
