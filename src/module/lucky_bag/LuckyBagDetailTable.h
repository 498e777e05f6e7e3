#pragma once
// The lucky-bag detail dialog's views as a table: a dimming backdrop, and centred on it a card
// holding the OK button at the bottom and, above it, a white frame around the picture.

#include "module/views/ViewNode.h"

namespace opsui {

const ViewTable& luckyBagDetailTable();

}  // namespace opsui
