#pragma once
// The lucky-bag panel's views as a table: a clear backdrop, the frame centred on it with its
// background, footer, banner, title and time line, and the close button over the frame's top-left
// corner. The goods list goes into the frame between the footer and the banner
// (`LUCKY_BAG_LIST_INDEX`), with the placement and sizes that stand here.

#include "module/views/ViewNode.h"

namespace opsui {

inline constexpr int LUCKY_BAG_LIST_INDEX = 2;
inline constexpr double LUCKY_BAG_LIST_WIDTH = 936;
inline constexpr double LUCKY_BAG_LIST_HEIGHT = 422;
/// Above the frame's bottom: the background reaches 4 below it.
inline constexpr double LUCKY_BAG_LIST_BOTTOM = 32 + 4;
inline constexpr double LUCKY_BAG_LIST_SIDE_PADDING = 15;
inline constexpr double LUCKY_BAG_LIST_DIVIDER = 8;

const ViewTable& luckyBagPanelTable();

}  // namespace opsui
