#pragma once
// The store toast's views as a table: one strip with its picture; the message fills it at the
// strip's size.

#include "module/views/ViewNode.h"

namespace opsui {

inline constexpr double STORE_TOAST_WIDTH = 340;
inline constexpr double STORE_TOAST_HEIGHT = 72;
inline constexpr double STORE_TOAST_TEXT_SIZE = 10;

const ViewTable& storeToastTable();

}  // namespace opsui
