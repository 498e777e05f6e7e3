#pragma once
// The advert carousel's views as a table: the pager filling the page and the row of dots pulled
// up over its bottom edge.

#include "module/views/ViewNode.h"

namespace opsui {

const ViewTable& advertCarouselTable();

}  // namespace opsui
