#pragma once
// A row of the activities list as a table: the row's background, the kind icon and caption on the
// left, the badge, the title and the red point; released picture by picture, then emptied.

#include "module/views/ViewNode.h"

namespace opsui {

const ViewTable& activitiesListTable();

}  // namespace opsui
