#pragma once
// The reward-claimed screen's views as a table: a full-screen backdrop and the panel centred on it
// with the title, the card's picture under its star, the card's name, the note and the confirm
// button. The root is as large as the screen, which the screen sets after the build.

#include "module/views/ViewNode.h"

namespace opsui {

const ViewTable& rewardScreenTable();

}  // namespace opsui
