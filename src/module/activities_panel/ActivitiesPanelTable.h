#pragma once
// The activities panel's views as a table: a dimmed backdrop, the centred frame with the page
// area and the list, the title bar and the close button; released frame first, the list last.

#include "module/views/ViewNode.h"

namespace opsui {

const ViewTable& activitiesPanelTable();

}  // namespace opsui
