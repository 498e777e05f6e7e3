#pragma once
// A lucky-bag card's views as a table (258 x 422 design pixels): the counter lies on the card
// itself, the rows in the contents panel, every other view in the inner layout. The release clears
// every picture first and then detaches the children. The sizes its binder uses stand here too.

#include "module/views/ViewNode.h"

namespace opsui {

inline constexpr double CARD_PRIZE_WIDTH = 240;
inline constexpr double CARD_PRIZE_HEIGHT = 150;
inline constexpr double CARD_NAME_IMAGE_WIDTH = 174;
inline constexpr double CARD_NAME_IMAGE_HEIGHT = 37;
inline constexpr double CARD_BUY_IMAGE_WIDTH = 178;
inline constexpr double CARD_BUY_HEIGHT = 52;
inline constexpr double CARD_ICON_WIDTH = 30;
inline constexpr double CARD_DIAMOND_ICON_WIDTH = 31;
inline constexpr double CARD_ICON_HEIGHT = 25;
inline constexpr double CARD_ICON_TOP = 10;
inline constexpr double CARD_COUNTER_WIDTH = 156;
inline constexpr double CARD_COUNTER_HEIGHT = 36;
inline constexpr double CARD_ROW_ICON_SIDE = 38;

const ViewTable& luckyBagCardTable();

}  // namespace opsui
