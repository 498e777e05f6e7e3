#pragma once
// A tab of the store as a table: a list row holding the type image at the bottom and the red point
// in the top right corner. The sizes the binding decodes the tab's pictures at stand here too.

#include "module/views/ViewNode.h"

namespace opsui {

inline constexpr double TAB_IMAGE_WIDTH = 474;
inline constexpr double TAB_IMAGE_HEIGHT = 40;
inline constexpr double TAB_RED_POINT_SIZE = 26;

const ViewTable& cardTabItemTable();

}  // namespace opsui
