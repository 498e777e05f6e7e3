#include "module/prompts/StoreToastTable.h"

#include "module/prompts/StoreToastViews.h"

namespace opsui {

// The table's names are its own: the other screens' tables, compiled with it, use the same ones.
namespace store_toast_table {
namespace {

using V = StoreToastViews;

constexpr double BACKGROUND_DECODE_WIDTH = 335;
constexpr double PADDING_SIDE = 4;

ViewTable makeTable() {
    return ViewTable{.root = {.view = handle<&V::root>(),
                         .picture = pictures::tivoran_bankcard_toastbg,
                         .size = {STORE_TOAST_WIDTH, STORE_TOAST_HEIGHT},
                         .pictureSize = DesignSize{BACKGROUND_DECODE_WIDTH, STORE_TOAST_HEIGHT},
                         .padding = {.left = PADDING_SIDE, .right = PADDING_SIDE}},
        .release = {
            {handle<&V::root>(), Release::ClearLayoutNinePatch, true},
        }};
}

}  // namespace
}  // namespace store_toast_table

const ViewTable& storeToastTable() {
    static const ViewTable table = store_toast_table::makeTable();
    return table;
}

}  // namespace opsui
