#pragma once
// The notice page's views as a table: the title on top, the go-to button at the bottom, the
// picture and the scrolling text area between them, all but the text area hidden until bound.
// The sizes the binder lays the picture and the text area out with stand here too.

#include "module/views/ViewNode.h"

namespace opsui {

inline constexpr double NOTICE_PICTURE_HEIGHT = 190;
inline constexpr double NOTICE_PICTURE_TOP = 10;
inline constexpr double NOTICE_TEXT_SIDE = 30;
inline constexpr double NOTICE_TEXT_TOP = 10;
inline constexpr double NOTICE_TEXT_BOTTOM_WITHOUT_BUTTON = 15;

const ViewTable& noticePageTable();

}  // namespace opsui
