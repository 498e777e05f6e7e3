#pragma once
// The gift dialog's views as a table: the backdrop, the animation layer with its rings, rays,
// glow and bag back to front, and the panel with the title, the two buttons, the notice strip and
// the goods area of four cells. The notice's text goes at the end of the strip; the size a cell's
// default picture is decoded at stands here too.

#include "module/views/ViewNode.h"

namespace opsui {

inline constexpr double GIFT_PICTURE_SIDE = 138;
inline constexpr double GIFT_NOTICE_TEXT_SIZE = 9;
inline constexpr const char* GIFT_NOTICE_COLOUR = "#ffecaa";

const ViewTable& giftDialogTable();

}  // namespace opsui
